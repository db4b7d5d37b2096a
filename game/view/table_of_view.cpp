#include "game/view/table_of_view.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/table/chair.h"
#include "game/view/view_hint.h"

namespace drevik {

namespace {

// The cards the view shows somewhere on the table or in the pile, by number.
std::array<bool, CardCount + 1> SeenCards(const SeatView& v) {
  std::array<bool, CardCount + 1> seen{};
  for (const CardList* list : {&v.Hand, &v.Desk, &v.Played, &v.Prikup}) {
    for (const Card& k : *list)
      seen[k.Num] = true;
  }
  return seen;
}

// The unseen cards, lowest number first, handed out one by one.
class StandIns {
 public:
  explicit StandIns(const SeatView& v) {
    const std::array<bool, CardCount + 1> seen = SeenCards(v);
    for (int num = 1; num <= CardCount; ++num) {
      if (!seen[static_cast<std::size_t>(num)])
        free_.push_back(CardOfNum(num));
    }
  }
  bool Empty() const { return next_ == free_.size(); }
  std::size_t Left() const { return free_.size() - next_; }
  Card Take(int seat) {
    Card k = free_[next_++];
    k.Seat = static_cast<std::uint8_t>(seat);
    return k;
  }

 private:
  CardList free_;
  std::size_t next_ = 0;
};

bool Holds(const CardList& list, int num) {
  return std::any_of(list.begin(), list.end(), [num](const Card& k) { return k.Num == num; });
}

// The deck as dealt, as far as the table lays it out from it (the declarer's row in the pass):
// each seat's block holds its cards, the declarer's beyond seven and the prikup in the last.
void DealDeck(const SeatView& v, GameState& g) {
  const bool passing = g.TrickNo == 0 && (g.Waiting == Wait::Pass || g.Waiting == Wait::TakeCards);
  CardList prikup;
  for (int seat = 0; seat < SeatCount; ++seat) {
    CardList held = g.Hand(seat);
    if (passing && seat == g.Declarer) {
      for (const Card& k : g.DeskCards)
        held.push_back(k);
    }
    std::size_t at = static_cast<std::size_t>(seat) * HandSize;
    for (const Card& k : held) {
      // The declarer's own prikup cards lie in the prikup's block, as they were dealt.
      if (seat == v.Seat && Holds(v.ShownPrikup, k.Num))
        prikup.push_back(k);
      else if (at < static_cast<std::size_t>(seat + 1) * HandSize)
        g.Deck[at++] = k.Num;
      else
        prikup.push_back(k);
    }
  }
  for (const Card& k : g.Prikup)
    prikup.push_back(k);
  std::size_t at = static_cast<std::size_t>(SeatCount) * HandSize;
  for (const Card& k : prikup) {
    if (at < g.Deck.size())
      g.Deck[at++] = k.Num;
  }
}

}  // namespace

TableOfView TableFromView(const SeatView& v) {
  TableOfView table;
  GameState g = StateSeenIn(v);
  StandIns standIns(v);
  // The desk keeps its order: a face-down card stays where it lies.
  g.DeskCards.clear();
  for (const Card& k : v.Desk) {
    if (k.Num != 0 || standIns.Empty()) {
      if (k.Num != 0)
        g.DeskCards.push_back(k);
      continue;
    }
    const Card down = standIns.Take(k.Seat);
    g.DeskCards.push_back(down);
    table.DownOnDesk.push_back(down);
  }
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (seat == v.Seat)
      continue;
    CardList& hand = g.Hand(seat);
    for (int i = 0; i < v.HandSizes[static_cast<std::size_t>(seat)] && !standIns.Empty(); ++i)
      hand.push_back(standIns.Take(seat));
  }
  // Before the declarer takes it, the prikup lies face down with what is left.
  if (g.Prikup.empty() && v.ShownPrikup.empty() && v.TrickNo == 0 &&
      standIns.Left() == PrikupSize) {
    while (!standIns.Empty())
      g.Prikup.push_back(standIns.Take(0));
  }
  DealDeck(v, g);
  table.Game = TurnedGame(g, v.Seat);
  return table;
}

}  // namespace drevik
