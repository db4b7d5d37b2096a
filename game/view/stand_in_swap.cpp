#include "game/view/stand_in_swap.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <variant>

#include "game/model/seat.h"

namespace drevik {

namespace {

using Rows = std::array<std::vector<int>, SeatCount>;

Rows RowsOf(const GameState& drawn) {
  Rows rows;
  for (int seat = 0; seat < SeatCount; ++seat) {
    for (const Card& card : drawn.Hand(seat))
      rows[static_cast<std::size_t>(seat)].push_back(card.Num);
  }
  return rows;
}

void SwapPlaces(Table& table, int a, int b) {
  const int left = table.CardLeft(a);
  const int top = table.CardTop(a);
  table.SetCardPos(a, table.CardLeft(b), table.CardTop(b));
  table.SetCardPos(b, left, top);
}

// Takes the card played out of the rows, first putting it in its player's row in place of one
// of that row's cards when it lies in another's.
void TakePlayed(Table& table, Rows& rows, int seat, int num) {
  std::vector<int>& own = rows[static_cast<std::size_t>(seat)];
  if (const auto held = std::find(own.begin(), own.end(), num); held != own.end()) {
    own.erase(held);
    return;
  }
  if (own.empty())
    return;
  for (std::vector<int>& other : rows) {
    const auto lying = std::find(other.begin(), other.end(), num);
    if (lying == other.end())
      continue;
    const int standIn = own.back();
    own.pop_back();
    *lying = standIn;
    if (table.CardExists(num) && table.CardExists(standIn))
      SwapPlaces(table, num, standIn);
    return;
  }
}

}  // namespace

void SwapStandInsForPlays(Table& table, const GameState& drawn, const std::vector<Event>& events) {
  Rows rows = RowsOf(drawn);
  for (const Event& event : events) {
    if (const auto* played = std::get_if<CardPlayed>(&event); played && played->Card != 0)
      TakePlayed(table, rows, played->Seat % SeatCount, played->Card);
  }
}

}  // namespace drevik
