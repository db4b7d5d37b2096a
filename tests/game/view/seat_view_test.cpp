// A seat's view holds only what the seat has been shown, lists exactly the
// decisions the game takes from it, reads back from its text, and gives the
// hint the game gives.
#include "game/view/seat_view.h"

#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <ostream>
#include <random>
#include <string>
#include <variant>

#include "game/flow/flow.h"
#include "game/flow/hint.h"
#include "game/text/state_text.h"
#include "game/view/view_hint.h"
#include "game/view/view_text.h"

namespace drevik {
namespace {

using Seen = std::bitset<CardCount + 1>;

// What each seat has been shown this deal, kept from the events alone: its dealt
// hand, the prikup when it is shown, a card given to it, every card played, a
// hand thrown in face up. The view is checked against it, not against itself.
struct Ledger : EventSink {
  std::array<Seen, SeatCount> seen;
  long events = 0;

  void All(int num) {
    for (Seen& s : seen)
      s.set(static_cast<std::size_t>(num));
  }
  void Happened(const Event& event, const GameState& now) override {
    ++events;
    if (std::holds_alternative<DealStarted>(event)) {
      for (int seat = 0; seat < SeatCount; ++seat) {
        seen[static_cast<std::size_t>(seat)].reset();
        for (const Card& k : now.Hand(seat))
          seen[static_cast<std::size_t>(seat)].set(k.Num);
      }
    } else if (std::holds_alternative<PrikupShown>(event)) {
      for (const Card& k : now.Prikup)
        All(k.Num);
    } else if (const auto* given = std::get_if<PassStarted>(&event)) {
      for (const CardTo& k : given->Given)
        seen[k.Seat].set(k.Card);
    } else if (const auto* joined = std::get_if<PassedCardJoined>(&event)) {
      seen[joined->Joined.Seat].set(joined->Joined.Card);
    } else if (const auto* played = std::get_if<CardPlayed>(&event)) {
      All(played->Card);
    } else if (const auto* thrown = std::get_if<ThrowInShown>(&event)) {
      if (thrown->HandShown) {
        for (const Card& k : now.Hand(thrown->Offer.Seat))
          All(k.Num);
      }
    }
  }
};

// Every card the view names anywhere.
Seen Named(const SeatView& v) {
  Seen named;
  for (const CardList* list :
       {&v.Hand, &v.Desk, &v.Played, &v.LastTrick, &v.Prikup, &v.ShownPrikup, &v.Given}) {
    for (const Card& k : *list)
      named.set(k.Num);
  }
  for (const LogEntry& entry : v.Log) {
    for (std::uint8_t num : entry.Cards)
      named.set(num);
  }
  named.set(v.LedCard);
  for (const Decision& d : v.Choices) {
    if (d.What == Decision::Kind::Card)
      named.set(static_cast<std::size_t>(d.Value));
  }
  named.reset(0);  // a card face down, or none
  return named;
}

bool Takes(const GameState& g, int seat, Decision d) {
  GameState copy = g;
  return Apply(copy, seat, d) == Refusal::None;
}

bool Listed(const std::vector<Decision>& choices, Decision d) {
  return std::find(choices.begin(), choices.end(), d) != choices.end();
}

// The game's text, written only when a check fails.
struct At {
  const GameState& game;
  friend std::ostream& operator<<(std::ostream& out, const At& at) {
    return out << StateText(at.game);
  }
};

void ExpectSameHint(const std::optional<Hint>& a, const std::optional<Hint>& b, At where) {
  ASSERT_EQ(a.has_value(), b.has_value()) << where;
  if (!a)
    return;
  EXPECT_EQ(a->For, b->For) << where;
  EXPECT_EQ(a->Card, b->Card) << where;
  EXPECT_EQ(a->ToLeft, b->ToLeft) << where;
  EXPECT_EQ(a->ToRight, b->ToRight) << where;
  EXPECT_EQ(a->Bid, b->Bid) << where;
  EXPECT_EQ(a->Yes, b->Yes) << where;
}

struct Counts {
  long games = 0, decisions = 0, exhaustive = 0, views = 0, events = 0;
};

// Checks every seat's view of g and the asked seat's choices; returns a choice to play.
// Exhaustive: every decision Apply might be given is tried, and the views go
// through their text and back.
Decision CheckAndChoose(const GameState& g, const Ledger& ledger, std::mt19937& rng, Counts& n,
                        bool exhaustive) {
  const At where{g};
  const int asked = AskedSeat(g);
  for (int seat = 0; seat < SeatCount; ++seat) {
    const SeatView v = ViewOf(g, seat);
    ++n.views;
    const Seen leaked = Named(v) & ~ledger.seen[static_cast<std::size_t>(seat)];
    EXPECT_TRUE(leaked.none()) << "seat " << seat << " sees cards it was not shown: " << where
                               << "\n"
                               << ViewText(v);
    EXPECT_EQ(v.Hand, g.Hand(seat));
    EXPECT_EQ(v.Asked, asked);
    EXPECT_EQ(v.Choices.empty(), seat != asked || ChoicesOf(g).empty()) << where;
    EXPECT_EQ(CheckView(v), std::nullopt) << where;
    if (exhaustive) {
      std::string error;
      const std::optional<SeatView> read = ReadViewText(ViewText(v), &error);
      EXPECT_TRUE(read && *read == v) << error << "\n" << ViewText(v);
    }
    if (seat == 0)
      EXPECT_TRUE(v.Log == g.Log) << "the game's log is seat 0's: " << where;
  }
  const SeatView mine = ViewOf(g, asked);
  ExpectSameHint(HintFromView(mine), HintFor(g), where);
  // Exactly the cards and buttons listed are taken; every answer listed is taken.
  if (exhaustive) {
    ++n.exhaustive;
    std::vector<Decision> all = {Decision::Deal(), Decision::Next(), Decision::TakeBack()};
    for (int num = 1; num <= CardCount; ++num)
      all.push_back(Decision::Card(num));
    for (const Decision& d : all)
      EXPECT_EQ(Takes(g, asked, d), Listed(mine.Choices, d))
          << "decision " << static_cast<int>(d.What) << " " << d.Value << " at " << where;
    for (const Decision& d : mine.Choices)
      EXPECT_TRUE(Takes(g, asked, d)) << where;
  }
  if (mine.Choices.empty()) {
    ADD_FAILURE() << "a wait with no choice: " << where;
    return Decision::Next();
  }
  ++n.decisions;
  return mine.Choices[rng() % mine.Choices.size()];
}

// Thousands of short games with people in random seats, every decision drawn
// from the asked seat's view: 2000 games in blocks, so that shards run them side
// by side. The first 400 have the one person in seat 0; half use random rules.
constexpr int GamesPerBlock = 250, Blocks = 8, PlainTableGames = 400;

class SeatViewGames : public ::testing::TestWithParam<int> {};

TEST_P(SeatViewGames, ShowOnlyWhatEachSeatWasShownAndListExactlyItsChoices) {
  const int block = GetParam();
  std::mt19937 rng(2029u + static_cast<unsigned>(block));
  Counts n;
  for (int gameNo = block * GamesPerBlock; gameNo < (block + 1) * GamesPerBlock; ++gameNo) {
    GameState g;
    g.Rules = IntToRules(gameNo % 2 == 0 ? DefaultRules : static_cast<int>(rng() % 2048));
    g.Chance = Random(static_cast<std::uint64_t>(gameNo) + 1);
    g.Players.People =
        static_cast<std::uint8_t>(gameNo < PlainTableGames ? PersonAtSeat0 : 1 + rng() % 7);
    Ledger ledger;
    ASSERT_EQ(Apply(g, FirstPerson(g.Players), Decision::NewGame(), &ledger), Refusal::None);
    for (int deal = 0; deal < 2; ++deal) {
      ASSERT_EQ(Apply(g, FirstPerson(g.Players), Decision::Deal(), &ledger), Refusal::None);
      while (g.Waiting != Wait::Deal) {
        const Decision d = CheckAndChoose(g, ledger, rng, n, rng() % 8 == 0);
        ASSERT_EQ(Apply(g, AskedSeat(g), d, &ledger), Refusal::None) << StateText(g);
        if (testing::Test::HasFailure())
          return;
      }
    }
    ++n.games;
    n.events += ledger.events;
  }
  std::printf(
      "[ seat view ] block %d: games %ld, decisions %ld (%ld tried against every "
      "decision), views %ld, events %ld\n",
      block, n.games, n.decisions, n.exhaustive, n.views, n.events);
  EXPECT_GT(n.decisions, 8000);
}

INSTANTIATE_TEST_SUITE_P(Blocks, SeatViewGames, ::testing::Range(0, Blocks));

// The view's text reads back, and a garbled one is refused with a reason.
TEST(ViewText, RefusesAGarbledLineWithAReason) {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Chance = Random(4);
  g.Players.People = 0b011;
  ASSERT_EQ(Apply(g, 0, Decision::NewGame()), Refusal::None);
  ASSERT_EQ(Apply(g, 0, Decision::Deal()), Refusal::None);
  const std::string line = ViewText(ViewOf(g, AskedSeat(g)));
  ASSERT_TRUE(ReadViewText(line)) << line;
  const auto replaced = [&line](const std::string& from, const std::string& to) {
    std::string changed = line;
    const std::size_t at = changed.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? changed : changed.replace(at, from.size(), to);
  };
  struct Case {
    std::string text;
    const char* because;
  } cases[] = {
      {"view9" + line.substr(5), "unknown tag 'view9'"},
      {line.substr(0, line.rfind(' ')), "expected 35 fields"},
      {replaced("seat=", "seat=3"), "is not a seat"},
      {replaced("sizes=", "sizes=9,"), "sizes"},
      {replaced("choices=", "choices=jump,"), "unknown choice 'jump'"},
      {replaced("down=-", "down=7:1"), "not position:seat"},
      {replaced("played=-", "played=AS0"), "whole tricks"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadViewText(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.because), std::string::npos) << error << "\n for " << c.text;
  }
}

}  // namespace
}  // namespace drevik
