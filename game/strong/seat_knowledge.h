#pragma once

#include <array>
#include <cstdint>

#include "game/model/game_state.h"
#include "game/strong/card_mask.h"
#include "game/strong/deal_solver.h"

namespace drevik {

// All a seat may know of the cards during the play of a deal: its own hand,
// the cards gone, how many cards each seat holds, which cards a seat cannot
// hold (voids shown) and which it must hold (the partner of a marriage it
// declared, a card passed to it that this seat saw, the prikup's cards with the
// declarer). Built from what the seat was shown and nothing else, so that
// re-dealing the hidden cards never changes it.
struct SeatKnowledge {
  std::uint8_t Seat = 0;
  // The open deal with every hand but the seat's own empty.
  OpenDeal Public;
  // The cards in the other two hands, as a whole.
  CardMask Unseen = 0;
  std::array<std::uint8_t, SeatCount> Counts{};
  std::array<CardMask, SeatCount> May{};
  std::array<CardMask, SeatCount> Holds{};
  // A defender's view of the prikup: its unseen cards are the declarer's, but
  // for at most one that may have been passed to the other defender.
  CardMask PrikupLeft = 0;
  friend bool operator==(const SeatKnowledge&, const SeatKnowledge&) = default;
};

// What seat knows in the game's card play (Wait::Card, or the seat to move).
SeatKnowledge KnowledgeOf(const GameState& game, int seat);

// A number that names the knowledge, to seed the seat's sampling with.
std::uint64_t KnowledgeSeed(const SeatKnowledge& known);

}  // namespace drevik
