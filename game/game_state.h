#pragma once

#include <array>
#include <cstdint>

#include "game/card.h"
#include "game/member_record.h"
#include "game/rules.h"
#include "game/score_types.h"

namespace drevik {

// Which handler a card's click runs.
enum class CardHandler : std::uint8_t {
  None,
  Play,  // play the card (trick play)
  Pass,  // pass the card (declarer's pass)
  Next   // act as "Дальше" (the card a computer declarer passes to the human)
};

// A point on the table, in pixels.
struct Point {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int SeatCount = 3;
inline constexpr int Human = 0, LeftSeat = 1, RightSeat = 2;

constexpr int NextSeat(int seat) {
  return seat == 2 ? 0 : seat + 1;
}

// The whole state of a game. Everything starts at zero, as at program start.
struct Game {
  // Card lists.
  CardList MyCards, LeftCards, Prikup, RightCards, DeskCards;
  std::array<std::uint8_t, CardCount> Deck{};

  // The deal.
  std::int32_t Dealer = 0;
  std::uint8_t Declarer = 0;
  std::int32_t Bid = 0;
  std::uint8_t Trump = 0;
  std::uint8_t MarriageSeat = 0;
  std::uint8_t Turn = 0;
  std::uint8_t TrickNo = 0;
  std::uint8_t PassCount = 0;
  std::uint8_t GoldenRound = 0;
  std::int32_t MyPoints = 0, LeftPoints = 0, RightPoints = 0;
  // [seat][suit 1..4]: the seat is known to hold no card of the suit.
  std::array<std::array<bool, 5>, SeatCount> Voids{};

  // The game.
  Standing MyScore, LeftScore, RightScore;
  ScoreSheet Sheet;
  RuleSwitches Rules;
  MemberRecord Player;

  // Flags between the deal driver and the handlers that run inside its waits.
  bool UserDone = false;
  bool Quitting = false;
  bool GameOver = false;

  // Dialog selectors and start-up guard.
  std::uint8_t TorgMode = 0;
  std::uint8_t ClubMode = 0;
  std::int32_t ShowCount = 0;

  // Appearance.
  std::int32_t ASpeed = 0;     // animation step, 5..50 pixels
  bool HotCards = false;       // highlight clickable cards under the mouse
  std::uint32_t HotColor = 0;  // highlight colour, 0x00BBGGRR
  std::int32_t BGround = 0;    // card back 0..3
  std::int32_t DeskTop = 0;    // table background 0..7

  // Layout, written by LayOutTable.
  std::int32_t SideWidth = 0;              // width of a computer player's row
  std::array<Point, SeatCount> DeskPos{};  // where each seat's card lies on the desk
  bool Resized = false;                    // the table changed size since the last layout

  // Which handler each card number's click runs; index 0 is unused.
  std::array<CardHandler, CardCount + 1> CardClick{};

  CardList& Hand(int seat) { return seat == 0 ? MyCards : seat == 1 ? LeftCards : RightCards; }
  const CardList& Hand(int seat) const {
    return seat == 0 ? MyCards : seat == 1 ? LeftCards : RightCards;
  }
  std::int32_t& Points(int seat) {
    return seat == 0 ? MyPoints : seat == 1 ? LeftPoints : RightPoints;
  }
  std::int32_t Points(int seat) const {
    return seat == 0 ? MyPoints : seat == 1 ? LeftPoints : RightPoints;
  }
  Standing& Score(int seat) { return seat == 0 ? MyScore : seat == 1 ? LeftScore : RightScore; }
  const Standing& Score(int seat) const {
    return seat == 0 ? MyScore : seat == 1 ? LeftScore : RightScore;
  }
};

}  // namespace drevik
