#include "game/prikup.h"

#include <string>

#include "game/card_list.h"
#include "game/hand_value.h"
#include "game/layout.h"
#include "game/pass_choice.h"
#include "game/question_answer.h"

namespace drevik {

namespace {

// Where the prikup lands in the human's hand, above the table's bottom.
constexpr int PrikupHumanRise = 80;

constexpr const char* GiveLeftFirst = "Отдай карту сперва левому";

void SetHandler(DriverState& driver, int num, CardHandler handler) {
  driver.CardClick[static_cast<std::size_t>(num)] = handler;
}

// A computer declarer puts its two cards face up on the desk for the human to take.
void ComputerPass(Session& s, int declarer) {
  GameState& g = s.game;
  Table& t = s.table;
  CardList& hand = g.Hand(declarer);
  const PassCards pass = ChoosePassCards(hand);
  g.PassCount = 2;
  t.SetButtonCaption(ButtonId::Next, "Берем");

  const Point toHuman = s.view.DeskPos[Human];
  t.FlipTo(pass.ToHuman, toHuman.X, toHuman.Y, AnimStep(s.view));
  RemoveCard(s, pass.ToHuman, hand);
  AddCard(s, pass.ToHuman, g.DeskCards, true);
  g.DeskCards.back().Seat = Human;
  SetHandler(s.driver, pass.ToHuman, CardHandler::Next);

  const int other = declarer == LeftSeat ? RightSeat : LeftSeat;
  const Point toOther = s.view.DeskPos[static_cast<std::size_t>(other)];
  t.FlipTo(pass.ToOther, toOther.X, toOther.Y, AnimStep(s.view));
  RemoveCard(s, pass.ToOther, hand);
  AddCard(s, pass.ToOther, g.DeskCards, false);
  g.DeskCards.back().Seat = static_cast<std::uint8_t>(other);

  t.SetText(TextId::Message, "Дави \"Берем\"");
}

// The passed cards go from the desk to their new owners.
void DeliverPassed(Session& s) {
  GameState& g = s.game;
  Table& t = s.table;
  const int w = t.TableWidth();
  const int h = t.TableHeight();
  for (const Card& k : g.DeskCards) {
    const int num = k.Num;
    switch (k.Seat) {
      case Human:
        AddCard(s, num, g.Hand(Human), true);
        SetHandler(s.driver, num, CardHandler::Play);
        t.MoveTo(num, TableMargin, h - HumanRowRise, AnimStep(s.view), false);
        break;
      case LeftSeat:
        AddCard(s, num, g.Hand(LeftSeat), false);
        SetHandler(s.driver, num, CardHandler::None);
        t.FlipTo(num, TableMargin, SideRowTop, AnimStep(s.view));
        break;
      case RightSeat:
        AddCard(s, num, g.Hand(RightSeat), false);
        SetHandler(s.driver, num, CardHandler::None);
        t.FlipTo(num, w - s.view.SideWidth - TableMargin, SideRowTop, AnimStep(s.view));
        break;
      default:
        continue;
    }
    LayOutHand(s, k.Seat, SeatDefaultState);
  }
}

}  // namespace

void GivePrikupToDeclarer(Session& s) {
  GameState& game = s.game;
  Table& table = s.table;
  const int w = table.TableWidth();
  const int h = table.TableHeight();
  const int declarer = game.Declarer;
  for (const Card& k : game.Prikup) {
    const int num = k.Num;
    switch (declarer) {
      case Human:
        AddCard(s, num, game.Hand(Human), true);
        SetHandler(s.driver, num, CardHandler::Play);
        table.MoveTo(num, w / 2, h - PrikupHumanRise, AnimStep(s.view), false);
        break;
      case LeftSeat:
        SetHandler(s.driver, num, CardHandler::None);
        AddCard(s, num, game.Hand(LeftSeat), false);
        table.FlipTo(num, s.view.SideWidth / 2 + TableMargin, SideRowTop, AnimStep(s.view));
        break;
      case RightSeat:
        SetHandler(s.driver, num, CardHandler::None);
        AddCard(s, num, game.Hand(RightSeat), false);
        table.FlipTo(num, w - s.view.SideWidth / 2 - TableMargin, SideRowTop, AnimStep(s.view));
        break;
      default:
        break;
    }
  }
  game.Prikup.clear();
  LayOutHand(s, declarer, SeatDefaultState);
}

void PassTwoCards(Session& s, int declarer) {
  GameState& g = s.game;
  Table& t = s.table;
  s.driver.UserDone = false;
  if (declarer == Human) {
    for (const Card& k : g.Hand(Human))
      SetHandler(s.driver, k.Num, CardHandler::Pass);
    t.SetButtonCaption(ButtonId::Next, "Берите");
    t.EnableButton(ButtonId::Next, false);
    t.ShowButton(ButtonId::TakeBack, true);
    t.SetText(TextId::Message, GiveLeftFirst);
  } else {
    ComputerPass(s, declarer);
  }
  t.ShowButton(ButtonId::Next, true);
  t.WaitUntil([&s] { return s.driver.UserDone || s.driver.StopDeal; });
  if (Stopped(s.driver))
    return;

  LayOutHand(s, declarer, SeatDefaultState);
  if (s.observer && g.DeskCards.size() == 2)
    s.observer->Passed(g.DeskCards[0].Num, g.DeskCards[1].Num);
  DeliverPassed(s);
  g.DeskCards.clear();
  t.ShowButton(ButtonId::TakeBack, false);
  t.ShowButton(ButtonId::Next, false);
  t.EnableButton(ButtonId::Next, true);
  t.SetButtonCaption(ButtonId::Next, NextCaption);
  t.SetText(TextId::Message, "");
  t.SetText(TextId::Message2, "");
}

void HumanPassesCard(Session& s, int num) {
  GameState& g = s.game;
  Table& t = s.table;
  if (g.PassCount > 1)
    return;
  ++g.PassCount;
  RemoveCard(s, num, g.Hand(Human));
  AddCard(s, num, g.DeskCards, false);
  const int to = g.PassCount == 1 ? LeftSeat : RightSeat;
  g.DeskCards.back().Seat = static_cast<std::uint8_t>(to);
  const Point at = s.view.DeskPos[static_cast<std::size_t>(to)];
  t.MoveTo(num, at.X, at.Y, AnimStep(s.view), false);
  t.SetText(TextId::Message, to == LeftSeat ? "А теперь правому" : "Дави \"Берите\"");
  SetHandler(s.driver, num, CardHandler::None);
  t.EnableButton(ButtonId::Next, g.PassCount == 2);
}

void TakeBackPassedCards(Session& s) {
  GameState& g = s.game;
  Table& t = s.table;
  if (g.DeskCards.empty())
    return;
  const int h = t.TableHeight();
  for (const Card& k : g.DeskCards) {
    AddCard(s, k.Num, g.Hand(Human), true);
    t.MoveTo(k.Num, TableMargin, h - HumanRowRise, AnimStep(s.view), false);
    SetHandler(s.driver, k.Num, CardHandler::Pass);
  }
  LayOutHand(s, Human, SeatDefaultState);
  g.DeskCards.clear();
  g.PassCount = 0;
  t.SetText(TextId::Message, GiveLeftFirst);
  t.EnableButton(ButtonId::Next, false);
}

std::string ContractText(int bid) {
  return "Играю " + std::to_string(bid);
}

void DeclareContract(Session& s) {
  GameState& g = s.game;
  const int declarer = g.Declarer;
  if (declarer == Human) {
    const QuestionRequest request = HumanContractRequest(g.Bid, g.Hand(Human));
    const QuestionAnswer answer = OfferedAnswer(request, s.table.AskQuestion(request));
    if (Stopped(s.driver))
      return;
    g.Bid = TrackValue(answer.Position);
  } else {
    g.Bid = ComputerContract(g, declarer);
  }
  s.table.SetText(TalkLabel(declarer), ContractText(g.Bid));
}

}  // namespace drevik
