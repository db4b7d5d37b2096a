#pragma once

#include <cstdint>
#include <optional>

#include "game_state.h"

namespace drevik {

bool HasMast(int suit, const TKarts& list);

// The Mark of the card that takes the trick; first is the lead.
std::uint8_t TrickCompare(const TKarta& first, const TKarta& second, const TKarta& third,
                          int trump);

// Credits the trick on the desk to its winner and returns the winner's seat;
// with fewer than three cards on the desk it credits nothing and names no seat.
std::optional<int> TrickWinner(Game& game);

// The suit a card from hand onto desk must be of now: the lead's, else the
// trump, when the hand holds it; 0 when any card may be played.
int SuitToPlay(const TKarts& hand, const TKarts& desk, int trump);

// May card be played from hand onto desk now? (No duty to beat.)
bool IsLegalCard(const TKarts& hand, const TKarta& card, const TKarts& desk, int trump);

// Does playing card from hand onto desk now declare a marriage?
bool DeclaresHval(const TKarts& hand, const TKarta& card, const TKarts& desk, int trickNo,
                  TRules rules);

// The marriage of suit is declared by seat: it becomes the trump and the
// seat's deal points grow by its value.
void DeclareHval(Game& game, int seat, int suit);

}  // namespace drevik
