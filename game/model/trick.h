#pragma once

#include <cstdint>
#include <optional>

#include "game/model/game_state.h"

namespace drevik {

// What a trump adds to its points when the cards of a trick are compared: any trump
// beats any card of another suit.
inline constexpr int TrumpBonus = 20;

bool HasSuit(int suit, const CardList& list);

// The Seat of the card that takes the trick; first is the lead.
std::uint8_t TrickCompare(const Card& first, const Card& second, const Card& third, int trump);

// Credits the trick on the desk to its winner and returns the winner's seat;
// with fewer than three cards on the desk it credits nothing and names no seat.
std::optional<int> TrickWinner(GameState& game);

// The suit a card from hand onto desk must be of now: the lead's, else the
// trump, when the hand holds it; 0 when any card may be played.
int SuitToPlay(const CardList& hand, const CardList& desk, int trump);

// May card be played from hand onto desk now? (No duty to beat.)
bool IsLegalCard(const CardList& hand, const Card& card, const CardList& desk, int trump);

// Does playing card from hand onto desk now declare a marriage?
bool DeclaresMarriage(const CardList& hand, const Card& card, const CardList& desk, int trickNo,
                      RuleSwitches rules);

// The marriage of suit is declared by seat: it becomes the trump and the
// seat's deal points grow by its value.
void DeclareMarriage(GameState& game, int seat, int suit);

}  // namespace drevik
