#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "game/card_list.h"
#include "game/deal.h"
#include "game/session.h"
#include "game/trick.h"
#include "tests/card_text.h"
#include "tests/fake_table.h"

namespace drevik::test {

// A game on the fake table with a fixed chance.
struct DriverFixture {
  explicit DriverFixture(std::uint32_t seed = 1) : random(seed) {
    game.Rules = IntToRules(DefaultRules);
    view.ASpeed = 10;
  }

  // Gives the seats exactly these cards, as a deal would, and lays the table out.
  void SetHands(const std::string& my, const std::string& left, const std::string& right,
                const std::string& prikup = "") {
    AddAll(my, game.Hand(Human), true);
    AddAll(left, game.Hand(LeftSeat), false);
    AddAll(right, game.Hand(RightSeat), false);
    AddAll(prikup, game.Prikup, false);
  }

  void AddAll(const std::string& names, CardList& list, bool clickable) {
    for (const Card& k : Cards(names))
      AddCard(session, k.Num, list, clickable);
  }

  // The human's side played plainly: passes where allowed, plays the first legal
  // card, passes the first two cards, presses "Дальше", never asks for a redeal.
  void PlainHuman() {
    table.onQuestion = [](const QuestionRequest& r) {
      QuestionAnswer a;
      a.Position = r.TrackMin;
      a.Ok = (r.Mode == Question::Bid && !r.CancelEnabled) || r.Mode == Question::Declare ||
             (r.Mode >= Question::LeftUnder14 && r.Mode != Question::Marriage &&
              r.Mode != Question::PrikupUnder5);
      return a;
    };
    table.onWait = [this] { PlainHumanAct(); };
  }

  void PlainHumanAct() {
    if (game.PassCount >= 2) {
      Next(session);
      return;
    }
    for (const Card& k : game.Hand(Human)) {
      const CardHandler h = driver.CardClick[k.Num];
      if (h == CardHandler::Pass ||
          (h == CardHandler::Play &&
           IsLegalCard(game.Hand(Human), k, game.DeskCards, game.Trump))) {
        CardClicked(session, k.Num);
        return;
      }
    }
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

  GameState game;
  FakeTable table;
  Random random;
  DriverState driver;
  TableView view;
  Session session{game, driver, view, table, random};
};

}  // namespace drevik::test
