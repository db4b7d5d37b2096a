#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/flow.h"
#include "game/model/shuffle.h"
#include "game/model/trick.h"
#include "game/table/layout.h"
#include "game/table/show_event.h"
#include "game/text/state_text.h"
#include "tests/card_text.h"
#include "tests/fake_table.h"
#include "tests/game/event_kinds.h"

namespace drevik::test {

// A game with a fixed chance, its events shown on the fake table as they come.
// The human's questions go to the table's onQuestion hook (and are listed in
// its questions, as the announcements are); the other waits to act.
struct TableFixture : EventSink {
  explicit TableFixture(std::uint32_t seed = 1) {
    game.Rules = IntToRules(DefaultRules);
    game.Chance = Random(seed);
    view.AnimationStep = 10;
  }

  void Happened(const Event& event, const GameState& now) override {
    events.push_back(event);
    shown = now;
    ShowEvent(table, view, event, shown);
    if (onEvent)
      onEvent(event);
  }

  // A step leaves a state as consistent as it found it: one that play reaches stays one, a
  // consistent position set up by hand stays consistent.
  bool Step(Decision decision) {
    const std::optional<Reach> reach = ReachOf(game);
    const bool taken = Changed(Apply(game, Human, decision, this));
    if (reach)
      EXPECT_EQ(CheckState(game, *reach), std::nullopt) << StateText(game);
    return taken;
  }

  // What the human does in the present wait.
  Decision Decide() {
    if (const auto question = PendingQuestion(game)) {
      table.questions.push_back(*question);
      if (!table.onQuestion)
        throw std::logic_error("a question without an answer");
      const QuestionAnswer a = table.onQuestion(*question);
      return Decision::Answer(a.Ok, a.Position);
    }
    if (!act)
      throw std::logic_error("a wait that nothing ends");
    return act();
  }

  // Acts for the human until the game waits for the deal button again.
  void Finish() {
    for (int steps = 0; game.Waiting != Wait::Deal; ++steps) {
      if (steps == MaxSteps)
        throw std::logic_error("a deal that the human's decisions never ended");
      Step(Decide());
    }
  }

  void PlayDeal() {
    Step(Decision::Deal());
    Finish();
  }

  // The human's side played plainly: passes where allowed, plays the first legal
  // card, passes the first two cards, presses "Дальше", never asks for a redeal.
  void PlainHuman() {
    table.onQuestion = [](const QuestionRequest& r) {
      QuestionAnswer a;
      a.Position = r.TrackMin;
      a.Ok = (r.Mode == Question::Bid && !r.CancelEnabled) || r.Mode == Question::Declare;
      return a;
    };
    act = [this] { return PlainHumanAct(); };
  }

  Decision PlainHumanAct() const {
    if (game.Waiting == Wait::Pass && game.PassCount < 2)
      return Decision::Card(game.Hand(Human)[0].Num);
    if (game.Waiting == Wait::Card)
      return Decision::Card(PlayableCards(game)[0].Num);
    return Decision::Next();
  }

  // Gives the seats exactly these cards, as a deal would, and lays the table out.
  void SetHands(const std::string& my, const std::string& left, const std::string& right,
                const std::string& prikup = "") {
    game.Hand(Human) = Cards(my);
    game.Hand(LeftSeat) = Cards(left);
    game.Hand(RightSeat) = Cards(right);
    game.Prikup = Cards(prikup);
    LayOutTable(table, view, game);
  }

  // A seed whose first shuffle satisfies the test.
  static std::uint32_t SeedWhere(const std::function<bool(const GameState&)>& wanted) {
    constexpr std::uint32_t MaxSeed = 1000000;
    for (std::uint32_t seed = 1; seed <= MaxSeed; ++seed) {
      Random r(seed);
      GameState g;
      Shuffle(g.Deck, r);
      const auto hand = [&g](int from) {
        CardList list;
        for (int i = from; i < from + (from == 21 ? 3 : 7); ++i)
          list.push_back(CardOfNum(g.Deck[static_cast<std::size_t>(i)]));
        return list;
      };
      g.Hand(Human) = hand(0);
      g.Hand(LeftSeat) = hand(7);
      g.Hand(RightSeat) = hand(14);
      g.Prikup = hand(21);
      if (wanted(g))
        return seed;
    }
    throw std::logic_error("no deal of the first million seeds fits the test");
  }

  // Events of a kind (EventKind) seen so far.
  int Count(std::size_t kind) const {
    int n = 0;
    for (const Event& e : events)
      n += e.index() == kind;
    return n;
  }

  static constexpr int MaxSteps = 10000;

  GameState game;
  GameState shown;
  FakeTable table;
  TableView view;
  std::vector<Event> events;
  std::function<Decision()> act;
  std::function<void(const Event&)> onEvent;  // after the event is shown
};

}  // namespace drevik::test
