#pragma once

#include <cstdint>

namespace drevik {

// What the game says on the table, as an id with its arguments: the screen puts
// it into words (the core holds no sentence of any language).
enum class Say : std::uint8_t {
  Nothing,        // an empty line
  Number,         // Value: running points
  Pass,           // a seat passes in the auction
  Bid,            // a seat bids Value
  MyGolden,       // the declarer of a golden deal
  Contract,       // the declarer plays Value
  AuctionWon,     // Seat won the auction at Value
  GiveLeftFirst,  // the human declarer is to pass to the left first
  NowRight,       // ... and now to the right
  PressGive,      // both cards given: press "Берите"
  PressTake,      // a computer declarer passed: press "Берем"
  TookTrick,      // Seat took the trick
  YourMove,       // table talk on the human's turn; Value is the draw 0..99
  FollowSuit,     // the human offered a card off the suit led; Value the draw
  PlayTrump,      // the human offered a card that is not a trump when one is due; Value the draw
  NewGame,        // a new game has begun
  NewGameHint,    // the same, with where the rules can be changed
  FirstLook,      // the very first start: where the table's look is changed
  NextDeal,       // the deal is scored: the deal button deals the next
  ThrownIn,       // Seat threw the deal in for the ThrowInReason in Value
  NoCardByRule    // a computer player's rules found no card (a message box)
};

// The table talk's lines are chosen by a draw from this many numbers.
inline constexpr int TalkDraws = 100;

struct Talk {
  Say Id = Say::Nothing;
  std::uint8_t Seat = 0;
  std::int32_t Value = 0;
  friend bool operator==(const Talk&, const Talk&) = default;
};

// The caption of the button under the table.
enum class Caption : std::uint8_t {
  Next,  // "Дальше"
  Take,  // "Берем": take the card a computer declarer passed
  Give   // "Берите": the human's two cards go to their seats
};

}  // namespace drevik
