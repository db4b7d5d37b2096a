#include "deal.h"

#include <string>
#include <utility>

#include "auction.h"
#include "card_list.h"
#include "human_play.h"
#include "layout.h"
#include "prikup.h"
#include "refusal.h"
#include "trick_play.h"

namespace drevik {

namespace {

constexpr int HandSize = 7;
constexpr int GoldenBid = 120;
constexpr int GoldenRounds = 3;
constexpr int PricupShowMs = 1000;

void EmptyLists(Game& g) {
  g.DeskCards.clear();
  g.MyCards.clear();
  g.LeftCards.clear();
  g.PricupCards.clear();
  g.RightCards.clear();
}

void ShowPoints(Game& g, Table& t) {
  t.SetText(TextId::Label3, std::to_string(g.LeftPoints));
  t.SetText(TextId::Label5, std::to_string(g.RightPoints));
  t.SetText(TextId::Label6, std::to_string(g.MyPoints));
}

bool IsGolden(const Game& g) {
  return g.GoldenRound != 0 && g.Rules.test(RuleGoldenRound);
}

// Refusals of the dealt hands, by the rules in force: true when thrown in.
bool DealtRefused(Session& s) {
  Game& g = s.game;
  if (g.Rules.test(RuleFourNines)) {
    for (int seat = 0; seat < SeatCount; ++seat) {
      if (CheckIfLo(s, g.Hand(seat), 0, 6 + seat) || Stopped(g))
        return true;
    }
  }
  if (g.Rules.test(RuleUnder14)) {
    for (int seat = 0; seat < SeatCount; ++seat) {
      if (CheckIfLo(s, g.Hand(seat), DealtPointsLimit, seat) || Stopped(g))
        return true;
    }
  }
  return false;
}

// Refusals of the prikup by the declarer: true when thrown in.
bool PricupRefused(Session& s) {
  Game& g = s.game;
  if (g.Rules.test(RuleTwoNinesPricup) &&
      (CheckIfLo(s, g.PricupCards, 4, g.Declarer + 3) || Stopped(g)))
    return true;
  return g.Rules.test(RulePricupUnder5) &&
         (CheckIfLo(s, g.PricupCards, PricupPointsLimit, g.Declarer + 9) || Stopped(g));
}

void GoldenDeclarer(Session& s) {
  Game& g = s.game;
  g.Bid = GoldenBid;
  // Golden deals 1, 2, 3 are played by left, right, human.
  g.Declarer = static_cast<std::uint8_t>(g.GoldenRound % GoldenRounds);
  for (int seat = 0; seat < SeatCount; ++seat)
    s.table.SetText(TalkLabel(seat), seat == g.Declarer ? "Мой золотой" : "Пас");
}

// The prikup turned face up in the middle of the desk frame.
void ShowPricup(Game& g, Table& t) {
  const TPoint desk = DeskFramePos(t);
  PlaceCards(t, desk.X + TableMargin, DeskWidth - 2 * TableMargin,
             desk.Y + (DeskHeight - CardHeight) / 2, CardFace, g.PricupCards, false);
}

}  // namespace

void Shuffle(std::span<std::uint8_t> deck, Random& random) {
  const int size = static_cast<int>(deck.size());
  for (int i = 0; i < size; ++i)
    deck[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  for (int k = 0; k < ShuffleSwaps; ++k) {
    const auto a = static_cast<std::size_t>(random.Below(size));
    const auto b = static_cast<std::size_t>(random.Below(size));
    std::swap(deck[a], deck[b]);
  }
}

void NewGame(Game& game, Table& table) {
  game.Dealer = 0;
  table.ShowButton(ButtonId::Button4, false);
  table.ShowButton(ButtonId::Button3, false);
  table.ShowButton(ButtonId::Button2, true);
  // A game started during the pass leaves the button as the pass made it.
  table.EnableButton(ButtonId::Button4, true);
  table.SetButtonCaption(ButtonId::Button4, NextCaption);
  game.MyScore = game.LeftScore = game.RightScore = TPlayerScore{};
  game.TableScore.clear();
  game.MyPoints = game.LeftPoints = game.RightPoints = 0;
  ShowPoints(game, table);
  game.Trump = 0;
  ShowHval(game, table);
  game.GameOver = true;
  game.GoldenRound = 1;
  for (int num = 1; num <= CardCount; ++num) {
    if (table.CardExists(num))
      table.SetCardPos(num, OffTable, table.CardTop(num));
  }
  EmptyLists(game);
  if (game.Rules.test(RuleNoSettingsAtNew)) {
    table.SetText(TextId::StatusBar1, "Начали с начала. В настройках можно поменять условия (F5)");
  } else {
    table.SetText(TextId::StatusBar1, "Начали с начала.");
    table.ShowSettings();
  }
  for (TextId id :
       {TextId::Label21, TextId::Label2, TextId::Label4, TextId::Label1, TextId::Label8})
    table.SetText(id, "");
}

void IniTHotCard(Session& s) {
  Game& g = s.game;
  Table& t = s.table;
  for (TextId id : {TextId::Label2, TextId::Label4, TextId::Label1, TextId::Label8})
    t.SetText(id, "");
  t.ShowText(TextId::Label2, true);
  t.SetText(TextId::Label21, "");
  t.ShowText(TextId::Label21, true);
  t.SetText(TextId::StatusBar1, "");

  Shuffle(g.Deck, s.random);
  g.TrickNo = 0;
  g.Trump = 0;
  g.Voids = {};
  EmptyLists(g);

  for (int i = 0; i < CardCount; ++i) {
    const int num = g.Deck[static_cast<std::size_t>(i)];
    const int block = i / HandSize;
    g.CardClick[static_cast<std::size_t>(num)] = CardHandler::None;
    if (block < SeatCount)
      ArrAdd(g, t, num, g.Hand(block), block == Human);
    else
      ArrAdd(g, t, num, g.PricupCards, false);
  }
  ColodaPaint(g, t);

  g.LeftPoints = g.RightPoints = g.MyPoints = 0;
  ShowPoints(g, t);
  g.Dealer = g.Dealer + 1 >= SeatCount ? 0 : g.Dealer + 1;
  g.GameOver = false;
}

void Button2Click(Session& s) {
  Game& g = s.game;
  Table& t = s.table;
  t.ShowButton(ButtonId::Button2, false);
  IniTHotCard(s);
  if (s.observer)
    s.observer->Dealt();
  g.UserDone = true;
  g.PassCount = 0;
  if (DealtRefused(s))
    return;

  if (IsGolden(g))
    GoldenDeclarer(s);
  else
    Torgovla(s);
  if (Stopped(g))
    return;
  if (s.observer)
    s.observer->DeclarerFixed(g.Declarer, g.Bid);

  ShowPricup(g, t);
  t.HandlePending();
  t.Sleep(PricupShowMs);
  if (Stopped(g) || PricupRefused(s))
    return;

  GetPricup(g, t);
  Vik2Cards(s, g.Declarer);
  if (Stopped(g))
    return;

  if (IsGolden(g))
    t.SetText(TalkLabel(g.Declarer), ContractText(GoldenBid));
  else
    Objavl(s);
  if (Stopped(g))
    return;
  if (s.observer)
    s.observer->Contract(g.Bid);

  g.Turn = g.Declarer;
  Igra(s);
  if (Stopped(g))
    return;
  if (g.GoldenRound != 0 && ++g.GoldenRound > GoldenRounds)
    g.GoldenRound = 0;
  t.ShowButton(ButtonId::Button2, true);
}

void Button4Click(Game& game, Table& table) {
  if (game.PassCount <= 1)
    return;
  game.UserDone = true;
  table.ShowButton(ButtonId::Button4, false);
}

void CardClicked(Session& s, int num) {
  if (num < 1 || num > CardCount)
    return;
  switch (s.game.CardClick[static_cast<std::size_t>(num)]) {
    case CardHandler::Card1Click:
      Card1Click(s, num);
      break;
    case CardHandler::Card2Click:
      Card2Click(s, num);
      break;
    case CardHandler::Button4Click:
      Button4Click(s.game, s.table);
      break;
    case CardHandler::None:
      break;
  }
}

}  // namespace drevik
