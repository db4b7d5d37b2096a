#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/model/game_state.h"
#include "game/strong/card_mask.h"

namespace drevik {

// What the other seats did in the deal, as one seat saw it: their bids, the
// declarer's pass and contract, the cards played. A world of hidden cards is
// weighed by how likely those deeds were in it. A classic computer seat's
// rules are known, so a world where it would have acted otherwise is ruled
// out; a person's or a searching seat's choice is only likelier where it is
// the one the classic rules would have made, and nothing it does rules a
// world out. Built from what the seat was shown and nothing else.
class TableReading {
 public:
  TableReading(const GameState& game, int seat);

  // The weight of a world, by seat the hands held now: 0 when a classic seat
  // would have acted otherwise in it. Where the world leaves open which card
  // the other defender was given, the weights of the cards it can have been
  // add up. Asks the rules in a game of its own: one thread at a time.
  double Weight(const std::array<CardMask, SeatCount>& hands);

  // The weight of a choice a person or a searching seat made that the classic
  // rules would not have made.
  static constexpr double OtherChoiceWeight = 0.5;

  struct AuctionBid {
    std::uint8_t Seat = 0;
    std::uint16_t Turn = 0;
    std::int32_t Current = 0;  // the bid standing before it
    std::int32_t Value = 0;    // 0 for a pass
  };
  struct Play {
    std::uint8_t Seat = 0;
    std::uint8_t Num = 0;
  };

 private:
  // By seat, the card number it was given (0 where not known).
  using Given = std::array<std::uint8_t, SeatCount>;
  double Deeds(const std::array<CardMask, SeatCount>& held, const Given& given);
  double AuctionWeight(const std::array<CardMask, SeatCount>& dealt, int known);
  // hand: the declarer's ten cards with the prikup.
  double PassWeight(CardMask hand, const Given& given);
  // hand: the declarer's eight cards after the pass.
  double ContractWeight(CardMask hand);
  // held: the cards each seat began the play with.
  double PlayWeight(std::array<CardMask, SeatCount> held);
  // The weight of the choice for seat: 1 where the rules choose it, 0 where
  // a classic seat's would not, else OtherChoiceWeight.
  double ChoiceWeight(int seat, bool asTheRules) const;

  std::uint8_t seat_ = 0;
  std::uint8_t declarer_ = 0;
  // The public part of the game (standings, rules, contract) that the rules
  // are asked in, with the hands and the tricks of the world being weighed.
  GameState table_;
  std::array<bool, SeatCount> classic_{};
  std::vector<AuctionBid> auction_;
  std::int32_t auctionBid_ = 0;
  bool golden_ = false;
  CardList prikup_;
  // The cards passed, by seat given to, that this seat saw (0 where not).
  Given passed_{};
  std::array<std::uint8_t, SeatCount> marriages_{};
  std::vector<Play> plays_;
  std::array<CardMask, SeatCount> playedBy_{};
  CardMask own_ = 0;
};

}  // namespace drevik
