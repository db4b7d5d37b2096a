/*
 * Builds deal and game records whose figures follow by simple rules from the arguments, so that a
 * test can tell in advance what should be read back. The score-sheet row drives the rest: it sets
 * the time, the dealer and the running scores.
 */
#pragma once

#include <string>

#include "history/deal_record.h"

namespace drevik::test {

// A scored deal of the member's game at the given score-sheet row: the declarer's
// contract made or failed, the other two seats' points as given.
inline DealRecord SampleDeal(const std::string& member, int sheetRows, int declarer, int contract,
                             bool made, std::int32_t when = 1'700'000'000) {
  // The fields must be named in the order they are declared. Row 2 is stamped 120 seconds after
  // the given time and has dealer 2.
  DealRecord deal{.Member = member,
                  .When = when + sheetRows * 60,
                  .Rules = 367,
                  .Dealer = static_cast<std::uint8_t>(sheetRows % 3),
                  .Auction = "1:100 2:0 0:" + std::to_string(contract),
                  .Declarer = static_cast<std::uint8_t>(declarer),
                  .Contract = contract,
                  .Made = made,
                  .SheetRows = sheetRows};
  for (int seat = 0; seat < 3; ++seat) {
    SeatResult& s = deal.Seats[static_cast<std::size_t>(seat)];
    // With declarer 0 and a contract of 100 made, the seats get 100, 25 and 30; if it failed,
    // -100, 25 and 30.
    s.Points = seat == declarer ? (made ? contract : -contract) : 20 + 5 * seat;
    // As if each row so far had brought the same points: 25 points at row 3 make 75.
    s.Score = s.Points * sheetRows;
  }
  return deal;
}

inline DealRecord SampleThrowIn(const std::string& member, int sheetRows) {
  DealRecord deal = SampleDeal(member, sheetRows, 1, 0, false);
  deal.ThrownIn = true;
  deal.ThrowInSeat = 2;
  deal.ThrowInReason = 1;
  deal.Auction.clear();
  // Clears all but the running score.
  for (SeatResult& s : deal.Seats)
    s = {.Score = s.Score};
  return deal;
}

inline GameRecord SampleGame(const std::string& member, int sheetRows, bool won, int result,
                             int rating) {
  // Stamped 30 seconds after the deal of the same row, so before the next row's.
  return {.Member = member,
          .When = 1'700'000'000 + sheetRows * 60 + 30,
          .SheetRows = sheetRows,
          .Won = won,
          .Result = result,
          .Rating = rating,
          .Scores = {won ? 1000 : 500, won ? 300 : 1000, 200}};
}

}  // namespace drevik::test
