/*
 * Plays deals and compares the log kept in the game with independent records of the same deal: the
 * emitted events, the pile of played cards and the score sheet. The log belongs to one deal and is
 * started again by the next, so it has to be examined after a deal ends and before another is
 * dealt. Further tests cover marriages, throw-ins and lines said by players; the last works on a
 * bare GameState through Apply, without a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/flow.h"
#include "game/flow/record_in_log.h"
#include "game/model/deal_log.h"
#include "game/view/seat_view.h"
#include "tests/game/table_fixture.h"

namespace drevik::test {
namespace {

using Kind = LogEntry::Kind;

std::vector<LogEntry> EntriesOf(const DealLog& log, Kind kind) {
  std::vector<LogEntry> found;
  for (const LogEntry& entry : log) {
    if (entry.What == kind)
      found.push_back(entry);
  }
  return found;
}

// What the log of a finished deal must say, checked against the game and its events.
void ExpectLogOfDeal(const TableFixture& f, const std::vector<Event>& dealEvents) {
  const DealLog& log = f.game.Log;
  std::vector<LogEntry> bids;
  for (const Event& e : dealEvents) {
    if (const auto* bid = std::get_if<BidMade>(&e))
      bids.push_back({.What = Kind::Bid, .Seat = bid->Seat, .Value = bid->Bid});
  }
  // EntriesOf keeps the log's order, so this compares the sequence of bids as well as their seats
  // and values.
  EXPECT_EQ(EntriesOf(log, Kind::Bid), bids);
  // A thrown-in deal never reaches a contract, so the checks below would have nothing to match.
  if (!EntriesOf(log, Kind::ThrowIn).empty()) {
    EXPECT_TRUE(EntriesOf(log, Kind::Trick).empty());
    return;
  }
  const std::vector<LogEntry> contract = EntriesOf(log, Kind::Contract);
  ASSERT_EQ(contract.size(), 1u);
  EXPECT_EQ(contract[0].Seat, f.game.Declarer);
  EXPECT_EQ(contract[0].Value, f.game.Bid);
  ASSERT_EQ(EntriesOf(log, Kind::Prikup).size(), 1u);

  // The human sees both passed cards as declarer, else only the one passed to him.
  const std::vector<LogEntry> passed = EntriesOf(log, Kind::Passed);
  // For a passed card, Seat is the receiver and Detail the declarer. When a computer player
  // declares, the card it gives to the other computer player must not appear, which leaves one
  // entry.
  EXPECT_EQ(passed.size(), f.game.Declarer == Human ? 2u : 1u);
  for (const LogEntry& p : passed) {
    EXPECT_EQ(p.Detail, f.game.Declarer);
    EXPECT_TRUE(p.Seat == Human || p.Detail == Human) << "a card the human never saw";
  }

  // Eight tricks as they were played, each led by the previous one's winner.
  const std::vector<LogEntry> tricks = EntriesOf(log, Kind::Trick);
  ASSERT_EQ(tricks.size(), static_cast<std::size_t>(TricksPerDeal));
  ASSERT_EQ(f.game.Played.size(), static_cast<std::size_t>(TricksPerDeal * SeatCount));
  // Played holds the cards in the order they fell, three to a trick, so trick t starts at t * 3:
  // for t = 2 these are cards 6, 7 and 8. In a trick entry Detail is the leader, Seat the winner
  // and Value the points of its cards alone.
  for (std::size_t t = 0; t < tricks.size(); ++t) {
    int points = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const Card& k = f.game.Played[t * 3 + i];
      EXPECT_EQ(tricks[t].Cards[i], k.Num) << "trick " << t;
      points += k.Points;
    }
    EXPECT_EQ(tricks[t].Value, points);
    EXPECT_EQ(tricks[t].Detail, f.game.Played[t * 3].Seat);
    if (t + 1 < tricks.size()) {
      EXPECT_EQ(tricks[t].Seat, f.game.Played[(t + 1) * 3].Seat);
    }
  }
  EXPECT_EQ(tricks.back().Seat, f.game.LastTrickWinner);

  const std::vector<LogEntry> results = EntriesOf(log, Kind::Result);
  ASSERT_EQ(results.size(), 3u);
  for (const LogEntry& r : results) {
    const ScoreCell& cell = f.game.Sheet.back().Cells[ScoreColumn(r.Seat)];
    EXPECT_EQ(r.Value, cell.Value);
    EXPECT_EQ(r.Detail, cell.Kind);
  }
  EXPECT_EQ(log.back().What, Kind::Result);
}

TEST(DealLog, RecordsEveryDealAsItWasPlayed) {
  for (const bool humanBids : {false, true}) {
    SCOPED_TRACE(humanBids ? "the human bids" : "the human passes");
    TableFixture f(7);
    f.PlainHuman();
    if (humanBids) {
      // Raises whenever asked, so that the human declares some deals.
      f.table.onQuestion = [](const QuestionRequest& r) {
        return QuestionAnswer{.Ok = r.Mode == Question::Bid || r.Mode == Question::Declare,
                              .Position = r.TrackMin};
      };
    }
    f.Step(Decision::NewGame());
    int humanDeclared = 0, marriages = 0;
    for (int deal = 0; deal < 12; ++deal) {
      SCOPED_TRACE(deal);
      // Events pile up over the whole game, so this mark cuts out those of the coming deal.
      const std::size_t from = f.events.size();
      f.PlayDeal();
      ExpectLogOfDeal(f, {f.events.begin() + static_cast<std::ptrdiff_t>(from), f.events.end()});
      // Declarer alone is not enough: a thrown-in deal has no contract entry and must not be
      // counted.
      humanDeclared +=
          EntriesOf(f.game.Log, Kind::Contract).size() == 1 && f.game.Declarer == Human;
      marriages += static_cast<int>(EntriesOf(f.game.Log, Kind::Marriage).size());
      if (f.game.GameOver)
        break;
    }
    if (humanBids) {
      EXPECT_GT(humanDeclared, 0);
    }
    // Guards against a run in which the case of interest never came up and the test proved nothing
    // about it.
    EXPECT_GT(marriages, 0);
  }
}

// A marriage is logged when it is led and the trick when it is complete, so the two entries are
// neighbours. The first marriage found is checked, and the test ends there.
TEST(DealLog, AMarriageIsLoggedWithItsSuitAndValueBeforeItsTrick) {
  TableFixture f(3);
  f.PlainHuman();
  f.Step(Decision::NewGame());
  for (int deal = 0; deal < 20; ++deal) {
    f.PlayDeal();
    const DealLog& log = f.game.Log;
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (log[i].What != Kind::Marriage)
        continue;
      EXPECT_EQ(log[i].Value, MarriageValue(log[i].Detail));
      ASSERT_LT(i + 1, log.size());
      // The trick it was led in follows, led by the marriage's seat.
      EXPECT_EQ(log[i + 1].What, Kind::Trick);
      EXPECT_EQ(log[i + 1].Detail, log[i].Seat);
      EXPECT_EQ(CardOfNum(log[i + 1].Cards[0]).Suit, log[i].Detail);
      return;
    }
  }
  FAIL() << "no marriage in twenty deals";
}

TEST(DealLog, AThrowInIsLoggedAndTheNextDealStartsAfresh) {
  TableFixture f;
  f.PlainHuman();
  f.table.onQuestion = [](const QuestionRequest& r) {
    // Throws in whenever offered; passes otherwise.
    return QuestionAnswer{.Ok = r.Mode != Question::Bid && r.Mode != Question::Declare &&
                                r.Mode != Question::Marriage,
                          .Position = r.TrackMin};
  };
  f.Step(Decision::NewGame());
  // Throw-ins depend on the cards dealt, so deals are played until one occurs, with a bound that
  // turns a missing one into a failure.
  for (int deal = 0; deal < 60; ++deal) {
    f.PlayDeal();
    const std::vector<LogEntry> thrown = EntriesOf(f.game.Log, Kind::ThrowIn);
    if (thrown.empty())
      continue;
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_LT(thrown[0].Seat, SeatCount);
    EXPECT_LT(thrown[0].Detail, ThrowInReasons);
    f.Step(Decision::Deal());
    for (const LogEntry& entry : f.game.Log)
      EXPECT_NE(entry.What, Kind::ThrowIn);
    return;
  }
  FAIL() << "no throw-in in sixty deals";
}

TEST(DealLog, LinesSaidAreKeptUpToTheDealsRoomAndGoWithTheDeal) {
  GameState game;
  game.Chance = Random(3);
  Apply(game, Human, Decision::NewGame());
  Apply(game, Human, Decision::Deal());
  const std::size_t before = game.Log.size();
  // The seats take turns, i % SeatCount. The last line accepted is number 23, so a deal has room
  // for 24, and that line belongs to seat 23 % 3 = 2.
  for (int i = 0; i < MostSaidInDeal; ++i)
    EXPECT_TRUE(AddSaid(game, i % SeatCount, "строка " + std::to_string(i)));
  EXPECT_FALSE(AddSaid(game, 0, "one too many"));
  EXPECT_FALSE(AddSaid(game, SeatCount, "no such seat"));
  ASSERT_EQ(game.Log.size(), before + MostSaidInDeal);
  EXPECT_EQ(game.Log.back().What, LogEntry::Kind::Said);
  EXPECT_EQ(game.Log.back().Seat, (MostSaidInDeal - 1) % SeatCount);
  // The entry does not hold the words: its Value is an index into game.Said, so both must be
  // cleared together.
  EXPECT_EQ(game.Said.at(static_cast<std::size_t>(game.Log.back().Value)), "строка 23");
  // The game plays on as if nothing were said, and the next deal starts with none.
  while (game.Waiting != Wait::Deal || game.Log.empty()) {
    const std::vector<Decision> choices = ChoicesOf(game);
    // Also keeps front() from being called on an empty vector.
    if (choices.empty())
      break;
    Apply(game, AskedSeat(game), choices.front());
  }
  Apply(game, Human, Decision::Deal());
  EXPECT_TRUE(game.Said.empty());
  EXPECT_TRUE(std::none_of(game.Log.begin(), game.Log.end(), [](const LogEntry& entry) {
    return entry.What == LogEntry::Kind::Said;
  }));
}

}  // namespace
}  // namespace drevik::test
