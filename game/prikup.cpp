#include "prikup.h"

#include <string>

#include "card_list.h"
#include "hand_value.h"
#include "layout.h"
#include "pass_choice.h"
#include "torg_answer.h"

namespace drevik {

namespace {

// Where the prikup lands in the human's hand, above the table's bottom.
constexpr int PricupHumanRise = 80;
constexpr std::uint8_t ContractMode = 1;

constexpr const char* GiveLeftFirst = "Отдай карту сперва левому";

void SetHandler(Game& g, int num, CardHandler handler) {
  g.CardClick[static_cast<std::size_t>(num)] = handler;
}

// A computer declarer puts its two cards face up on the desk for the human to take.
void ComputerPass(Session& s, int declarer) {
  Game& g = s.game;
  Table& t = s.table;
  TKarts& hand = g.Hand(declarer);
  const PassCards pass = ChoosePassCards(hand);
  g.PassCount = 2;
  t.SetButtonCaption(ButtonId::Button4, "Берем");

  const TPoint toHuman = g.DeskPos[Human];
  t.FlipTo(pass.ToHuman, toHuman.X, toHuman.Y, AnimStep(g));
  ArrDel(g, t, pass.ToHuman, hand);
  ArrAdd(g, t, pass.ToHuman, g.DeskCards, true);
  g.DeskCards.back().Mark = Human;
  SetHandler(g, pass.ToHuman, CardHandler::Button4Click);

  const int other = declarer == LeftSeat ? RightSeat : LeftSeat;
  const TPoint toOther = g.DeskPos[static_cast<std::size_t>(other)];
  t.FlipTo(pass.ToOther, toOther.X, toOther.Y, AnimStep(g));
  ArrDel(g, t, pass.ToOther, hand);
  ArrAdd(g, t, pass.ToOther, g.DeskCards, false);
  g.DeskCards.back().Mark = static_cast<std::uint8_t>(other);

  t.SetText(TextId::Label2, "Дави \"Берем\"");
}

// The passed cards go from the desk to their new owners.
void DeliverPassed(Session& s) {
  Game& g = s.game;
  Table& t = s.table;
  const int w = t.TableWidth();
  const int h = t.TableHeight();
  for (const TKarta& k : g.DeskCards) {
    const int num = k.Num;
    switch (k.Mark) {
      case Human:
        ArrAdd(g, t, num, g.MyCards, true);
        SetHandler(g, num, CardHandler::Card1Click);
        t.MoveTo(num, TableMargin, h - HumanRowRise, AnimStep(g), false);
        break;
      case LeftSeat:
        ArrAdd(g, t, num, g.LeftCards, false);
        SetHandler(g, num, CardHandler::None);
        t.FlipTo(num, TableMargin, SideRowTop, AnimStep(g));
        break;
      case RightSeat:
        ArrAdd(g, t, num, g.RightCards, false);
        SetHandler(g, num, CardHandler::None);
        t.FlipTo(num, w - g.SideWidth - TableMargin, SideRowTop, AnimStep(g));
        break;
      default:
        continue;
    }
    PlaceSingleRow(g, t, k.Mark, SeatDefaultState);
  }
}

}  // namespace

void GetPricup(Game& game, Table& table) {
  const int w = table.TableWidth();
  const int h = table.TableHeight();
  const int declarer = game.Declarer;
  for (const TKarta& k : game.PricupCards) {
    const int num = k.Num;
    switch (declarer) {
      case Human:
        ArrAdd(game, table, num, game.MyCards, true);
        SetHandler(game, num, CardHandler::Card1Click);
        table.MoveTo(num, w / 2, h - PricupHumanRise, AnimStep(game), false);
        break;
      case LeftSeat:
        SetHandler(game, num, CardHandler::None);
        ArrAdd(game, table, num, game.LeftCards, false);
        table.FlipTo(num, game.SideWidth / 2 + TableMargin, SideRowTop, AnimStep(game));
        break;
      case RightSeat:
        SetHandler(game, num, CardHandler::None);
        ArrAdd(game, table, num, game.RightCards, false);
        table.FlipTo(num, w - game.SideWidth / 2 - TableMargin, SideRowTop, AnimStep(game));
        break;
      default:
        break;
    }
  }
  game.PricupCards.clear();
  PlaceSingleRow(game, table, declarer, SeatDefaultState);
}

void Vik2Cards(Session& s, int declarer) {
  Game& g = s.game;
  Table& t = s.table;
  g.UserDone = false;
  if (declarer == Human) {
    for (const TKarta& k : g.MyCards)
      SetHandler(g, k.Num, CardHandler::Card2Click);
    t.SetButtonCaption(ButtonId::Button4, "Берите");
    t.EnableButton(ButtonId::Button4, false);
    t.ShowButton(ButtonId::Button3, true);
    t.SetText(TextId::Label2, GiveLeftFirst);
  } else {
    ComputerPass(s, declarer);
  }
  t.ShowButton(ButtonId::Button4, true);
  t.WaitUntil([&g] { return g.UserDone || g.GameOver; });
  if (Stopped(g))
    return;

  PlaceSingleRow(g, t, declarer, SeatDefaultState);
  if (s.observer && g.DeskCards.size() == 2)
    s.observer->Passed(g.DeskCards[0].Num, g.DeskCards[1].Num);
  DeliverPassed(s);
  g.DeskCards.clear();
  t.ShowButton(ButtonId::Button3, false);
  t.ShowButton(ButtonId::Button4, false);
  t.EnableButton(ButtonId::Button4, true);
  t.SetButtonCaption(ButtonId::Button4, NextCaption);
  t.SetText(TextId::Label2, "");
  t.SetText(TextId::Label21, "");
}

void Card2Click(Session& s, int num) {
  Game& g = s.game;
  Table& t = s.table;
  if (g.PassCount > 1)
    return;
  ++g.PassCount;
  ArrDel(g, t, num, g.MyCards);
  ArrAdd(g, t, num, g.DeskCards, false);
  const int to = g.PassCount == 1 ? LeftSeat : RightSeat;
  g.DeskCards.back().Mark = static_cast<std::uint8_t>(to);
  const TPoint at = g.DeskPos[static_cast<std::size_t>(to)];
  t.MoveTo(num, at.X, at.Y, AnimStep(g), false);
  t.SetText(TextId::Label2, to == LeftSeat ? "А теперь правому" : "Дави \"Берите\"");
  SetHandler(g, num, CardHandler::None);
  t.EnableButton(ButtonId::Button4, g.PassCount == 2);
}

void Button3Click(Session& s) {
  Game& g = s.game;
  Table& t = s.table;
  if (g.DeskCards.empty())
    return;
  const int h = t.TableHeight();
  for (const TKarta& k : g.DeskCards) {
    ArrAdd(g, t, k.Num, g.MyCards, true);
    t.MoveTo(k.Num, TableMargin, h - HumanRowRise, AnimStep(g), false);
    SetHandler(g, k.Num, CardHandler::Card2Click);
  }
  PlaceSingleRow(g, t, Human, SeatDefaultState);
  g.DeskCards.clear();
  g.PassCount = 0;
  t.SetText(TextId::Label2, GiveLeftFirst);
  t.EnableButton(ButtonId::Button4, false);
}

TorgRequest HumanContractRequest(int bid, const TKarts& hand) {
  const int max = MaxBid(hand);
  TorgRequest r;
  r.Mode = ContractMode;
  r.TrackMax = TrackTopPosition;
  r.CancelEnabled = false;
  r.TrackMin = TrackPosition(bid);
  r.TrackPos = r.TrackMin;
  r.TrackVisible = bid < max;
  if (r.TrackVisible)
    r.TrackMax = TrackPosition(max);
  return r;
}

std::string ContractText(int bid) {
  return "Играю " + std::to_string(bid);
}

void Objavl(Session& s) {
  Game& g = s.game;
  const int declarer = g.Declarer;
  if (declarer == Human) {
    const TorgRequest request = HumanContractRequest(g.Bid, g.MyCards);
    g.TorgMode = request.Mode;
    const TorgAnswer answer = OfferedAnswer(request, s.table.ShowTorg(request));
    if (Stopped(g))
      return;
    g.Bid = TrackValue(answer.Position);
  } else {
    g.Bid = ComputerContract(g, declarer);
  }
  s.table.SetText(TalkLabel(declarer), ContractText(g.Bid));
}

}  // namespace drevik
