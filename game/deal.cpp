#include "game/deal.h"

#include <string>
#include <utility>

#include "game/auction.h"
#include "game/card_list.h"
#include "game/human_play.h"
#include "game/layout.h"
#include "game/prikup.h"
#include "game/scoring.h"
#include "game/throw_in.h"
#include "game/trick_play.h"

namespace drevik {

namespace {

constexpr int GoldenBid = 120;
constexpr int PrikupShowMs = 1000;

void ShowPoints(GameState& g, Table& t) {
  t.SetText(TextId::LeftPoints, std::to_string(g.Points(LeftSeat)));
  t.SetText(TextId::RightPoints, std::to_string(g.Points(RightSeat)));
  t.SetText(TextId::HumanPoints, std::to_string(g.Points(Human)));
}

bool IsGolden(const GameState& g) {
  return g.GoldenRound != 0 && g.Rules.test(RuleGoldenRound);
}

// Refusals of the dealt hands, by the rules in force: true when thrown in.
bool DealtRefused(Session& s) {
  const RuleSwitches& rules = s.game.Rules;
  for (const auto& [rule, reason] : {std::pair{RuleFourNines, ThrowInReason::FourNinesDealt},
                                     std::pair{RuleUnder14, ThrowInReason::DealtUnder14}}) {
    if (!rules.test(rule))
      continue;
    for (std::uint8_t seat = 0; seat < SeatCount; ++seat) {
      if (OfferThrowIn(s, {reason, seat}) || Stopped(s.driver))
        return true;
    }
  }
  return false;
}

// Refusals of the prikup by the declarer: true when thrown in.
bool PrikupRefused(Session& s) {
  const RuleSwitches& rules = s.game.Rules;
  const std::uint8_t declarer = s.game.Declarer;
  for (const auto& [rule, reason] : {std::pair{RuleTwoNinesPrikup, ThrowInReason::TwoNinesInPrikup},
                                     std::pair{RulePrikupUnder5, ThrowInReason::PrikupUnder5}}) {
    if (rules.test(rule) && (OfferThrowIn(s, {reason, declarer}) || Stopped(s.driver)))
      return true;
  }
  return false;
}

void GoldenDeclarer(Session& s) {
  GameState& g = s.game;
  g.Bid = GoldenBid;
  // Golden deals 1, 2, 3 are played by left, right, human.
  g.Declarer = static_cast<std::uint8_t>(g.GoldenRound % GoldenRounds);
  for (int seat = 0; seat < SeatCount; ++seat)
    s.table.SetText(TalkLabel(seat), seat == g.Declarer ? "Мой золотой" : "Пас");
}

// The member's result takes the game; the club shows the standing and may start
// a new game.
void EndOfGame(Session& s) {
  UpdatePlayer(s.game);
  if (s.table.ShowClub(ClubMode::GameEnd))
    NewGame(s);
  else
    s.table.Quit();
}

// The prikup turned face up in the middle of the desk frame.
void ShowPrikup(GameState& g, Table& t) {
  const Point desk = DeskFramePos(t);
  LayOutRow(t, desk.X + TableMargin, DeskWidth - 2 * TableMargin,
            desk.Y + (DeskHeight - CardHeight) / 2, CardFace, g.Prikup, false);
}

}  // namespace

void NewGame(Session& s) {
  GameState& game = s.game;
  Table& table = s.table;
  game.Dealer = 0;
  table.ShowButton(ButtonId::Next, false);
  table.ShowButton(ButtonId::TakeBack, false);
  table.ShowButton(ButtonId::Deal, true);
  // A game started during the pass leaves the button as the pass made it.
  table.EnableButton(ButtonId::Next, true);
  table.SetButtonCaption(ButtonId::Next, NextCaption);
  game.Score(Human) = game.Score(LeftSeat) = game.Score(RightSeat) = Standing{};
  game.Sheet.clear();
  game.Points(Human) = game.Points(LeftSeat) = game.Points(RightSeat) = 0;
  ShowPoints(game, table);
  game.Trump = 0;
  ShowTrumpPicture(game, table);
  game.GameOver = true;
  s.driver.StopDeal = true;
  game.GoldenRound = 1;
  for (int num = 1; num <= CardCount; ++num) {
    if (table.CardExists(num))
      table.SetCardPos(num, OffTable, table.CardTop(num));
  }
  game.ClearCards();
  if (game.Rules.test(RuleNoSettingsAtNew)) {
    table.SetText(TextId::Status, "Начали с начала. В настройках можно поменять условия (F5)");
  } else {
    table.SetText(TextId::Status, "Начали с начала.");
    table.ShowSettings();
  }
  for (TextId id :
       {TextId::Message2, TextId::Message, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk})
    table.SetText(id, "");
}

void DealCards(Session& s) {
  GameState& g = s.game;
  Table& t = s.table;
  for (TextId id : {TextId::Message, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk})
    t.SetText(id, "");
  t.ShowText(TextId::Message, true);
  t.SetText(TextId::Message2, "");
  t.ShowText(TextId::Message2, true);
  t.SetText(TextId::Status, "");

  Shuffle(g.Deck, s.random);
  g.TrickNo = 0;
  g.Trump = 0;
  g.Voids = {};
  g.ClearCards();

  for (int i = 0; i < CardCount; ++i) {
    const int num = g.Deck[static_cast<std::size_t>(i)];
    const int block = i / HandSize;
    s.driver.CardClick[static_cast<std::size_t>(num)] = CardHandler::None;
    if (block < SeatCount)
      AddCard(s, num, g.Hand(block), block == Human);
    else
      AddCard(s, num, g.Prikup, false);
  }
  LayOutTable(s);

  g.Points(LeftSeat) = g.Points(RightSeat) = g.Points(Human) = 0;
  ShowPoints(g, t);
  g.Dealer = g.Dealer + 1 >= SeatCount ? 0 : g.Dealer + 1;
  g.GameOver = false;
  s.driver.StopDeal = false;
}

void PlayDeal(Session& s) {
  GameState& g = s.game;
  Table& t = s.table;
  t.ShowButton(ButtonId::Deal, false);
  DealCards(s);
  if (s.observer)
    s.observer->Dealt();
  s.driver.UserDone = true;
  g.PassCount = 0;
  if (DealtRefused(s))
    return;

  if (IsGolden(g))
    GoldenDeclarer(s);
  else
    RunAuction(s);
  if (Stopped(s.driver))
    return;
  if (s.observer)
    s.observer->DeclarerFixed(g.Declarer, g.Bid);

  ShowPrikup(g, t);
  t.HandlePending();
  t.Sleep(PrikupShowMs);
  if (Stopped(s.driver) || PrikupRefused(s))
    return;

  GivePrikupToDeclarer(s);
  PassTwoCards(s, g.Declarer);
  if (Stopped(s.driver))
    return;

  if (IsGolden(g))
    t.SetText(TalkLabel(g.Declarer), ContractText(GoldenBid));
  else
    DeclareContract(s);
  if (Stopped(s.driver))
    return;
  if (s.observer)
    s.observer->Contract(g.Bid);

  g.Turn = g.Declarer;
  const TricksOutcome outcome = PlayTricks(s);
  if (outcome == TricksOutcome::GameWon) {
    EndOfGame(s);
    t.ShowButton(ButtonId::Deal, true);
    return;
  }
  if (outcome == TricksOutcome::Stopped || Stopped(s.driver))
    return;
  if (g.GoldenRound != 0 && ++g.GoldenRound > GoldenRounds)
    g.GoldenRound = 0;
  t.ShowButton(ButtonId::Deal, true);
}

void Next(Session& s) {
  if (s.game.PassCount <= 1)
    return;
  s.driver.UserDone = true;
  s.table.ShowButton(ButtonId::Next, false);
}

void CardClicked(Session& s, int num) {
  if (num < 1 || num > CardCount)
    return;
  switch (s.driver.CardClick[static_cast<std::size_t>(num)]) {
    case CardHandler::Play:
      HumanPlaysCard(s, num);
      break;
    case CardHandler::Pass:
      HumanPassesCard(s, num);
      break;
    case CardHandler::Next:
      Next(s);
      break;
    case CardHandler::None:
      break;
  }
}

}  // namespace drevik
