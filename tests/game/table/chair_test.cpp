// The table from any seat's chair, and the events each seat may see.
#include "game/table/chair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <iostream>
#include <random>
#include <variant>
#include <vector>

#include "tests/game/random_deals.h"
#include "tests/game/table_fixture.h"

namespace drevik::test {
namespace {

TEST(TurnedSeat, PutsTheChairAtTheBottomAndTheNextToPlayOnItsLeft) {
  const struct {
    int seat, chair, turned;
  } cases[] = {{0, 0, Human}, {1, 0, LeftSeat}, {2, 0, RightSeat},
               {1, 1, Human}, {2, 1, LeftSeat}, {0, 1, RightSeat},
               {2, 2, Human}, {0, 2, LeftSeat}, {1, 2, RightSeat}};
  for (const auto& c : cases) {
    EXPECT_EQ(TurnedSeat(c.seat, c.chair), c.turned) << c.seat << " from " << c.chair;
    EXPECT_EQ(SeatOfTurned(c.turned, c.chair), c.seat) << c.seat << " from " << c.chair;
  }
}

// Trick 2 under way: the left seat led, the right seat followed; a marriage of
// the right seat's made hearts trump.
GameState TrickUnderWay() {
  GameState g;
  g.Hand(Human) = Cards("9S JS QC KC 10D AD");
  g.Hand(LeftSeat) = Cards("AS 10S KS QS 9C JC");
  g.Hand(RightSeat) = Cards("9D JD QD KD 9H JH");
  g.DeskCards = {CardNamed("AC", LeftSeat), CardNamed("10C", RightSeat)};
  g.Played = {CardNamed("KH", RightSeat), CardNamed("QH", Human), CardNamed("AH", LeftSeat)};
  g.Declarer = RightSeat;
  g.Bid = 120;
  g.Trump = Hearts;
  g.MarriageSeat = RightSeat;
  g.TrickNo = 2;
  g.Turn = Human;
  g.Waiting = Wait::Card;
  g.DealPoints = {10, 25, 140};
  return g;
}

// The same game with the seats renumbered by hand: seat 0 holds what chair holds.
GameState SeatedBy(const GameState& g, int chair) {
  GameState h = g;
  for (int seat = 0; seat < SeatCount; ++seat) {
    const int from = (seat + chair) % SeatCount;
    h.Hand(seat) = g.Hand(from);
    h.Points(seat) = g.Points(from);
  }
  for (CardList* cards : {&h.DeskCards, &h.Played}) {
    for (Card& k : *cards)
      k.Seat = static_cast<std::uint8_t>((k.Seat + SeatCount - chair) % SeatCount);
  }
  h.Declarer = static_cast<std::uint8_t>((g.Declarer + SeatCount - chair) % SeatCount);
  h.MarriageSeat = static_cast<std::uint8_t>((g.MarriageSeat + SeatCount - chair) % SeatCount);
  h.Turn = static_cast<std::uint8_t>((g.Turn + SeatCount - chair) % SeatCount);
  return h;
}

TEST(TableFromAChair, HasSeat0sLayoutForTheSameViewTurned) {
  const GameState g = TrickUnderWay();
  for (int chair : {LeftSeat, RightSeat}) {
    TableFixture turned;
    TableFixture seat0;
    LayOutTable(turned.table, turned.view, TurnedGame(g, chair));
    LayOutTable(seat0.table, seat0.view, SeatedBy(g, chair));
    for (int num = 1; num <= CardCount; ++num) {
      const FakeTable::CardView& a = turned.table.card(num);
      const FakeTable::CardView& b = seat0.table.card(num);
      EXPECT_EQ(a.left, b.left) << num << " from chair " << chair;
      EXPECT_EQ(a.top, b.top) << num << " from chair " << chair;
      EXPECT_EQ(a.state, b.state) << num << " from chair " << chair;
    }
    // The chair's own hand lies face up in the bottom row, the others' face down.
    for (const Card& k : g.Hand(chair)) {
      EXPECT_EQ(turned.table.card(k.Num).top, 234) << k.Num;
      EXPECT_EQ(turned.table.card(k.Num).state, CardFace) << k.Num;
    }
    for (const Card& k : g.Hand(NextSeat(chair))) {
      EXPECT_LT(turned.table.card(k.Num).left, turned.table.width / 2) << "on the left";
      EXPECT_EQ(turned.table.card(k.Num).state, CardBack) << k.Num;
    }
    // The desk cards lie in front of the seats that played them.
    for (const Card& k : g.DeskCards) {
      const Point at = turned.view.DeskPos[static_cast<std::size_t>(TurnedSeat(k.Seat, chair))];
      EXPECT_EQ(turned.table.card(k.Num).left, at.X);
      EXPECT_EQ(turned.table.card(k.Num).top, at.Y);
    }
    const GameState t = TurnedGame(g, chair);
    EXPECT_EQ(t.Points(Human), g.Points(chair));
    EXPECT_EQ(t.Declarer, TurnedSeat(RightSeat, chair));
    EXPECT_EQ(t.Turn, TurnedSeat(Human, chair));
  }
}

TEST(TableFromAChair, TurnedThreeTimesIsTheGameAgain) {
  const GameState g = TrickUnderWay();
  const GameState back = TurnedGame(TurnedGame(TurnedGame(g, 1), 1), 1);
  EXPECT_EQ(back.Hands, g.Hands);
  EXPECT_EQ(back.DeskCards, g.DeskCards);
  EXPECT_EQ(back.DealPoints, g.DealPoints);
  EXPECT_EQ(TurnedGame(TurnedGame(g, 1), 2).Hands, g.Hands);
}

// A whole deal shown from each chair, turned: every card played lands in front of
// its player's place, and the chair's own hand is the one that can be clicked.
TEST(TableFromAChair, ShowsAWholeDealFromEachChair) {
  for (int chair = 0; chair < SeatCount; ++chair) {
    TableFixture f(7);
    f.PlainHuman();
    FakeTable table = f.table;
    TableView view = f.view;
    int played = 0;
    f.onEvent = [&](const Event& e) {
      const GameState now = TurnedGame(f.shown, chair);
      ShowEvent(table, view, TurnedEvent(e, chair), now);
      if (std::holds_alternative<DealStarted>(e)) {
        for (const Card& k : f.shown.Hand(chair))
          EXPECT_TRUE(table.IsClickable(k.Num)) << "chair " << chair;
        for (const Card& k : f.shown.Hand(NextSeat(chair)))
          EXPECT_FALSE(table.IsClickable(k.Num)) << "chair " << chair;
      }
      if (const auto* card = std::get_if<CardPlayed>(&e)) {
        const Point at = view.DeskPos[static_cast<std::size_t>(TurnedSeat(card->Seat, chair))];
        EXPECT_EQ(table.card(card->Card).left, at.X) << "chair " << chair;
        EXPECT_EQ(table.card(card->Card).top, at.Y) << "chair " << chair;
        ++played;
      }
    };
    f.Step(Decision::NewGame());
    f.PlayDeal();
    EXPECT_EQ(played % 24, 0) << "chair " << chair;
    EXPECT_GT(played, 0) << "chair " << chair;
  }
}

// What each seat has been shown, kept from the game itself as it goes: its own
// hand, the prikup once it lies face up, a thrown-in hand laid out, the cards of
// the tricks; of the pass, the declarer the cards it passes and each seat the
// card passed to it once it is given (a computer's at once, face up).
struct Ledger {
  std::array<std::bitset<CardCount + 1>, SeatCount> seen;

  void Saw(int seat, const CardList& cards) {
    for (const Card& k : cards)
      seen[static_cast<std::size_t>(seat)].set(k.Num);
  }
  void After(const Event& e, const GameState& now) {
    if (std::holds_alternative<DealStarted>(e) || std::holds_alternative<GameStarted>(e)) {
      for (auto& cards : seen)
        cards.reset();
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
      Saw(seat, now.Hand(seat));
      Saw(seat, now.Played);
      if (std::holds_alternative<PrikupShown>(e))
        Saw(seat, now.Prikup);
      if (const auto* thrown = std::get_if<ThrowInShown>(&e); thrown && thrown->HandShown)
        Saw(seat, now.Hand(thrown->Offer.Seat));
      for (const Card& k : now.DeskCards) {
        // A person's pass lies face down until given; a computer's is laid face up.
        const bool passed = now.TrickNo == 0;
        const bool given =
            now.Waiting == Wait::TakeCards || std::holds_alternative<PassFinished>(e);
        const bool faceUp = given && seat == k.Seat;
        if (!passed || seat == now.Declarer || faceUp)
          seen[static_cast<std::size_t>(seat)].set(k.Num);
      }
    }
  }
};

// Every card number an event names.
std::vector<int> CardsNamed(const Event& event) {
  std::vector<int> cards;
  const auto add = [&cards](int num) { cards.push_back(num); };
  if (const auto* e = std::get_if<CardPlayed>(&event))
    add(e->Card);
  if (const auto* e = std::get_if<CardSwept>(&event))
    add(e->Card);
  if (const auto* e = std::get_if<PrikupTaken>(&event))
    std::for_each(e->Cards.begin(), e->Cards.end(), add);
  if (const auto* e = std::get_if<PassTakenBack>(&event))
    std::for_each(e->Cards.begin(), e->Cards.end(), add);
  if (const auto* e = std::get_if<PassStarted>(&event)) {
    for (const CardTo& to : e->Given)
      add(to.Card);
  }
  if (const auto* e = std::get_if<PassFinished>(&event)) {
    for (const CardTo& to : e->Passed)
      add(to.Card);
  }
  if (const auto* e = std::get_if<CardPassed>(&event))
    add(e->Passed.Card);
  if (const auto* e = std::get_if<PassedCardJoined>(&event))
    add(e->Joined.Card);
  return cards;
}

// Checks each seat's events against the ledger as the game goes.
struct SeatEventsCheck : EventSink {
  Ledger ledger;
  long events = 0;
  long hidden = 0;
  void Happened(const Event& e, const GameState& now) override {
    ledger.After(e, now);
    for (int seat = 0; seat < SeatCount; ++seat) {
      const Event seen = EventSeenBy(e, now, seat);
      ASSERT_EQ(seen.index(), e.index());
      ++events;
      for (int num : CardsNamed(seen)) {
        if (num == NoCard) {
          ++hidden;
          continue;
        }
        ASSERT_TRUE(ledger.seen[static_cast<std::size_t>(seat)].test(static_cast<std::size_t>(num)))
            << "seat " << seat << " is told of card " << num << " it was not shown, in event "
            << e.index() << "\n"
            << StateText(now);
      }
      // Nothing is hidden from a seat that may see it: the same cards, once turned.
      if (seat == now.Declarer)
        ASSERT_EQ(CardsNamed(seen), CardsNamed(e));
    }
  }
};

// Games with people in random seats (one to three), each played at random.
TEST(SeatEvents, NeverNameACardTheSeatWasNotShown) {
  SeatEventsCheck check;
  constexpr int Games = 40, Deals = 50;
  int deals = 0;
  long decisions = 0;
  for (std::uint32_t seed = 1; seed <= Games; ++seed) {
    std::mt19937 rng(seed);
    GameState g;
    g.Rules = IntToRules(DefaultRules);
    g.Chance = Random(seed);
    g.Players.People = static_cast<std::uint8_t>(1 + rng() % 7);
    const auto decide = [&](Decision d) {
      ++decisions;
      return Apply(g, AskedSeat(g), d, &check);
    };
    decide(Decision::NewGame());
    for (int deal = 0; deal < Deals && !testing::Test::HasFailure(); ++deal, ++deals) {
      if (g.GameOver)
        decide(Decision::NewGame());
      decide(Decision::Deal());
      while (g.Waiting != Wait::Deal && !testing::Test::HasFailure())
        ASSERT_EQ(decide(RandomDecision(g, rng)), Refusal::None) << StateText(g);
    }
  }
  EXPECT_GT(check.hidden, 0) << "some pass was hidden from a third seat";
  std::cout << Games << " games, " << deals << " deals, " << decisions << " decisions, "
            << check.events << " events checked for each of the three seats, " << check.hidden
            << " cards hidden\n";
}

}  // namespace
}  // namespace drevik::test
