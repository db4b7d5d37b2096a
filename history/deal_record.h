#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/model/game_state.h"

namespace drevik {

// The kinds of opponents a deal or a game was played against, by the numbers
// the history keeps.
enum class Opponents : std::uint8_t {
  Classic = 0,  // both computer seats played by the classic players
  Strong = 1,   // both by the strong players
  Mixed = 2,    // one of each, or a game whose deals had different opponents
  Master = 3,   // both by the masters
  Novice = 4,   // both by the novices
  People = 5    // another seat a person's: a table with friends, or three at one screen
};
inline constexpr int OpponentKinds = 6;

// The opponents a kept number stands for; one the history never writes (a
// damaged file) reads as Mixed, opponents it cannot name.
Opponents StoredOpponents(std::int64_t value);

// One seat's part in a finished deal, as the member's history keeps it.
struct SeatResult {
  std::int32_t Points = 0;  // the deal's value for the seat, golden doubling included
  std::int32_t Score = 0;   // the standing after the deal
  std::uint8_t Kind = 0;    // the score-sheet cell's ScoreKind
  bool Bolt = false;        // scored nothing below the barrel
  bool Reached = false;     // climbed onto the barrel
  bool Finished = false;    // left the barrel upwards: won the game
  bool Fell = false;        // was on the barrel and is below it now
  friend bool operator==(const SeatResult&, const SeatResult&) = default;
};

// A finished deal: scored, or thrown in.
struct DealRecord {
  std::string Member;      // the club member at the human's seat, in UTF-8
  std::int64_t When = 0;   // seconds since 1970, UTC
  std::int32_t Rules = 0;  // the rule switches as one number
  Opponents Against = Opponents::Classic;
  std::uint8_t Dealer = 0;
  // The bids in order, "seat:value" separated by spaces; a pass is value 0.
  std::string Auction;
  bool ThrownIn = false;
  std::uint8_t ThrowInSeat = 0;
  std::uint8_t ThrowInReason = 0;
  bool Golden = false;
  std::uint8_t Declarer = 0;
  std::int32_t Contract = 0;
  bool Made = false;
  std::array<SeatResult, SeatCount> Seats{};
  // The score sheet's rows after this deal: which game of the member it belongs to.
  std::int32_t SheetRows = 0;
  friend bool operator==(const DealRecord&, const DealRecord&) = default;
};

// A finished game, for the member at the human's seat.
struct GameRecord {
  std::string Member;
  std::int64_t When = 0;
  std::int32_t SheetRows = 0;  // the scored deals of the game
  bool Won = false;
  std::int32_t Result = 0;  // as the club adds it to the member's result
  std::int32_t Rating = 0;  // the member's rating after the game
  std::array<std::int32_t, SeatCount> Scores{};
  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The member's name as the history keys it: the club record's name in UTF-8.
std::string HistoryName(const MemberRecord& member);

// The deal just scored, from the game right after scoring it.
DealRecord ScoredDeal(const GameState& now, std::int64_t when);

// The deal just thrown in, from the game right after its cards left the table.
DealRecord ThrownInDeal(const GameState& now, ThrowInOffer offer, std::int64_t when);

// The game just won, from the game once the member's record holds it.
GameRecord FinishedGame(const GameState& now, std::int64_t when);

// Seconds since 1970 now, UTC.
std::int64_t SecondsNow();

}  // namespace drevik
