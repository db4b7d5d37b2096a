#include "game/table/show_event.h"

#include "game/table/layout.h"

namespace drevik {

namespace {

// Where the prikup lands in the human's hand, above the table's bottom.
constexpr int PrikupHumanRise = 80;
// How far past the bottom or the right edge a taken trick disappears.
constexpr int PastTheEdge = 100;
constexpr int SweepStepFactor = 5;
constexpr int ClearStepFactor = 10;

// A card joins a list: it comes to the front, and a card of the human's hand
// can be clicked (and lights up under the mouse while that is on).
void Join(Table& t, const TableView& view, int num, bool clickable) {
  t.BringToFront(num);
  t.SetClickable(num, clickable);
  if (view.HighlightPlayable)
    t.SetHotMouse(num, clickable);
}

void SayText(Table& t, TextId label, Talk words) {
  t.SetText(label, words);
}

void ShowPoints(Table& t, const GameState& g) {
  for (const auto& [label, seat] :
       {std::pair{TextId::LeftPoints, LeftSeat}, std::pair{TextId::RightPoints, RightSeat},
        std::pair{TextId::HumanPoints, Human}})
    SayText(t, label, {.Id = Say::Number, .Value = g.Points(seat)});
}

void SetCaption(Table& t, Caption caption) {
  t.SetButtonCaption(ButtonId::Next, caption);
}

void GameStarted(Table& t, const Event& e, const GameState& g) {
  t.ShowButton(ButtonId::Next, false);
  t.ShowButton(ButtonId::TakeBack, false);
  t.ShowButton(ButtonId::Deal, true);
  // A game started during the pass leaves the button as the pass made it.
  t.EnableButton(ButtonId::Next, true);
  SetCaption(t, Caption::Next);
  ShowPoints(t, g);
  ShowTrumpPicture(g, t);
  for (int num = 1; num <= CardCount; ++num) {
    if (t.CardExists(num))
      t.SetCardPos(num, OffTable, t.CardTop(num));
  }
  SayText(t, TextId::Status, {.Id = e.Flag ? Say::NewGame : Say::NewGameHint});
  if (e.Flag)
    t.ShowSettings();
  for (TextId id :
       {TextId::Message2, TextId::Message, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk})
    t.SetText(id, {});
}

void DealStarted(Table& t, TableView& view, const GameState& g) {
  t.ShowButton(ButtonId::Deal, false);
  for (TextId id : {TextId::Message, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk})
    t.SetText(id, {});
  t.ShowText(TextId::Message, true);
  t.SetText(TextId::Message2, {});
  t.ShowText(TextId::Message2, true);
  t.SetText(TextId::Status, {});
  for (int i = 0; i < CardCount; ++i)
    Join(t, view, g.Deck[static_cast<std::size_t>(i)], i / HandSize == Human);
  LayOutTable(t, view, g);
  ShowPoints(t, g);
}

void PrikupTaken(Table& t, const TableView& view, const Event& e, const GameState& g) {
  const int w = t.TableWidth();
  const int h = t.TableHeight();
  const int step = AnimStep(view);
  for (int i = 0; i < e.CardCount; ++i) {
    const int num = e.Cards[static_cast<std::size_t>(i)];
    Join(t, view, num, e.Seat == Human);
    if (e.Seat == Human)
      t.MoveTo(num, w / 2, h - PrikupHumanRise, step, false);
    else if (e.Seat == LeftSeat)
      t.FlipTo(num, view.SideWidth / 2 + TableMargin, SideRowTop, step);
    else
      t.FlipTo(num, w - view.SideWidth / 2 - TableMargin, SideRowTop, step);
  }
  LayOutHand(t, view, g, e.Seat, SeatDefaultState);
}

void PassStarted(Table& t, const TableView& view, const Event& e) {
  if (e.Seat == Human) {
    SetCaption(t, Caption::Give);
    t.EnableButton(ButtonId::Next, false);
    t.ShowButton(ButtonId::TakeBack, true);
    SayText(t, TextId::Message, {.Id = Say::GiveLeftFirst});
  } else {
    SetCaption(t, Caption::Take);
    for (std::size_t i = 0; i < e.CardCount; ++i) {
      const Point to = view.DeskPos[e.Seats[i]];
      t.FlipTo(e.Cards[i], to.X, to.Y, AnimStep(view));
      Join(t, view, e.Cards[i], e.Seats[i] == Human);
    }
    SayText(t, TextId::Message, {.Id = Say::PressTake});
  }
  t.ShowButton(ButtonId::Next, true);
}

void CardPassed(Table& t, const TableView& view, const Event& e, const GameState& g) {
  Join(t, view, e.Num, false);
  const Point at = view.DeskPos[e.Seat];
  t.MoveTo(e.Num, at.X, at.Y, AnimStep(view), false);
  SayText(t, TextId::Message, {.Id = e.Seat == LeftSeat ? Say::NowRight : Say::PressGive});
  t.EnableButton(ButtonId::Next, g.PassCount == 2);
}

void PassTakenBack(Table& t, TableView& view, const Event& e, const GameState& g) {
  const int h = t.TableHeight();
  for (std::size_t i = 0; i < e.CardCount; ++i) {
    Join(t, view, e.Cards[i], true);
    t.MoveTo(e.Cards[i], TableMargin, h - HumanRowRise, AnimStep(view), false);
  }
  LayOutHand(t, view, g, Human, SeatDefaultState);
  SayText(t, TextId::Message, {.Id = Say::GiveLeftFirst});
  t.EnableButton(ButtonId::Next, false);
}

void PassedCardJoined(Table& t, const TableView& view, const Event& e, const GameState& g) {
  const int w = t.TableWidth();
  const int h = t.TableHeight();
  Join(t, view, e.Num, e.Seat == Human);
  if (e.Seat == Human)
    t.MoveTo(e.Num, TableMargin, h - HumanRowRise, AnimStep(view), false);
  else if (e.Seat == LeftSeat)
    t.FlipTo(e.Num, TableMargin, SideRowTop, AnimStep(view));
  else
    t.FlipTo(e.Num, w - view.SideWidth - TableMargin, SideRowTop, AnimStep(view));
  LayOutHand(t, view, g, e.Seat, SeatDefaultState);
}

void PassClosed(Table& t) {
  t.ShowButton(ButtonId::TakeBack, false);
  t.ShowButton(ButtonId::Next, false);
  t.EnableButton(ButtonId::Next, true);
  SetCaption(t, Caption::Next);
  t.SetText(TextId::Message, {});
  t.SetText(TextId::Message2, {});
}

void CardPlayed(Table& t, const TableView& view, const Event& e, const GameState& g) {
  Join(t, view, e.Num, false);
  const Point to = view.DeskPos[e.Seat];
  if (e.Seat == Human)
    t.MoveTo(e.Num, to.X, to.Y, AnimStep(view), false);
  else
    t.FlipTo(e.Num, to.X, to.Y, AnimStep(view));
  t.SetCardPos(e.Num, to.X, to.Y);
  t.SetCardState(e.Num, CardFace);
  if (e.Value != 0)
    ShowTrumpPicture(g, t);
}

void CardSwept(Table& t, const TableView& view, const Event& e, const GameState& g) {
  Join(t, view, e.Num, false);
  int x = OffTable;
  int y = OffTable;
  if (e.Seat == Human) {
    // Straight down from where the card lies on the desk.
    for (const Card& k : g.Played) {
      if (k.Num == e.Num && k.Seat < SeatCount)
        x = view.DeskPos[k.Seat].X;
    }
    y = t.TableHeight() + PastTheEdge;
  } else if (e.Seat == RightSeat) {
    x = t.TableWidth() + PastTheEdge;
  }
  t.MoveTo(e.Num, x, y, AnimStep(view, SweepStepFactor), false);
  t.SetCardPos(e.Num, OffTable, OffTable);
}

void TableCleared(Table& t, const TableView& view, const Event& e) {
  SayText(t, TextId::Status,
          {.Id = Say::ThrownIn, .Seat = e.Offer.Seat, .Value = static_cast<int>(e.Offer.Reason)});
  for (int num = 1; num <= CardCount; ++num) {
    if (t.CardExists(num))
      t.MoveTo(num, OffTable, OffTable, AnimStep(view, ClearStepFactor), false);
  }
  t.ShowButton(ButtonId::Deal, true);
}

void DeclarerFixed(Table& t, const Event& e) {
  if (!e.Flag) {
    SayText(t, TextId::Message, {.Id = Say::AuctionWon, .Seat = e.Seat, .Value = e.Value});
    return;
  }
  for (int seat = 0; seat < SeatCount; ++seat)
    SayText(t, TalkLabel(seat), {.Id = seat == e.Seat ? Say::MyGolden : Say::Pass});
}

void PrikupShown(Table& t, const GameState& g) {
  const Point desk = DeskFramePos(t);
  LayOutRow(t, desk.X + TableMargin, DeskWidth - 2 * TableMargin,
            desk.Y + (DeskHeight - CardHeight) / 2, CardFace, g.Prikup, false);
}

bool IsPrikupOffer(const GameState& g) {
  return g.Waiting == Wait::ThrowIn && (g.Offer.Reason == ThrowInReason::TwoNinesInPrikup ||
                                        g.Offer.Reason == ThrowInReason::PrikupUnder5);
}

// The line under the table that goes with the wait.
Talk WaitLine(const GameState& g) {
  switch (g.Waiting) {
    case Wait::Pass:
      return {.Id = g.PassCount == 0   ? Say::GiveLeftFirst
                    : g.PassCount == 1 ? Say::NowRight
                                       : Say::PressGive};
    case Wait::TakeCards:
      return {.Id = Say::PressTake};
    case Wait::NextTrick:
      return {.Id = Say::TookTrick, .Seat = g.Turn};
    case Wait::Bid:
    case Wait::ThrowIn:
    case Wait::Contract:
    case Wait::Card:
    case Wait::Marriage:
    case Wait::Deal:
      break;
  }
  return {};
}

void PositionButtons(Table& t, const GameState& g) {
  const bool passing = g.Waiting == Wait::Pass;
  t.ShowButton(ButtonId::Deal, g.Waiting == Wait::Deal);
  t.ShowButton(ButtonId::TakeBack, passing);
  t.ShowButton(ButtonId::Next,
               passing || g.Waiting == Wait::TakeCards || g.Waiting == Wait::NextTrick);
  t.EnableButton(ButtonId::Next, !passing || g.PassCount == 2);
  SetCaption(t, passing                        ? Caption::Give
                : g.Waiting == Wait::TakeCards ? Caption::Take
                                               : Caption::Next);
}

}  // namespace

void ShowEvent(Table& t, TableView& view, const Event& e, const GameState& g) {
  using enum Event::Kind;
  switch (e.What) {
    case GameStarted:
      drevik::GameStarted(t, e, g);
      break;
    case DealStarted:
      drevik::DealStarted(t, view, g);
      break;
    case Text:
      SayText(t, e.Label, e.Words);
      break;
    case ButtonShown:
      t.ShowButton(e.Button, e.Flag);
      break;
    case ThrowInAnswered:
      if (!e.Flag)
        t.ShowButton(ButtonId::Deal, false);
      break;
    case ThrowInShown:
      if (e.Flag)
        LayOutHand(t, view, g, e.Seat, CardFace);
      t.Announce(e.Offer.Mode());
      break;
    case TableCleared:
      drevik::TableCleared(t, view, e);
      break;
    case BidMade:
      SayText(t, TalkLabel(e.Seat), {.Id = e.Value > 0 ? Say::Bid : Say::Pass, .Value = e.Value});
      break;
    case DeclarerFixed:
      drevik::DeclarerFixed(t, e);
      break;
    case PrikupShown:
      drevik::PrikupShown(t, g);
      break;
    case Pause:
      t.Sleep(e.Value);
      break;
    case PrikupTaken:
      drevik::PrikupTaken(t, view, e, g);
      break;
    case HandLaidOut:
      LayOutHand(t, view, g, e.Seat, SeatDefaultState);
      break;
    case PassStarted:
      drevik::PassStarted(t, view, e);
      break;
    case CardPassed:
      drevik::CardPassed(t, view, e, g);
      break;
    case PassTakenBack:
      drevik::PassTakenBack(t, view, e, g);
      break;
    case PassFinished:
      break;
    case PassedCardJoined:
      drevik::PassedCardJoined(t, view, e, g);
      break;
    case PassClosed:
      drevik::PassClosed(t);
      break;
    case ContractDeclared:
      SayText(t, TalkLabel(e.Seat), {.Id = Say::Contract, .Value = e.Value});
      break;
    case TrickStarted:
      t.SetText(TextId::Message, {});
      break;
    case CardPlayed:
      drevik::CardPlayed(t, view, e, g);
      break;
    case TrickTaken:
      t.ShowButton(ButtonId::Next, true);
      SayText(t, TextId::Message, {.Id = Say::TookTrick, .Seat = e.Seat});
      break;
    case CardSwept:
      drevik::CardSwept(t, view, e, g);
      break;
    case PointsShown:
      ShowPoints(t, g);
      break;
    case TrumpShown:
      ShowTrumpPicture(g, t);
      break;
    case DealScored:
      t.ShowScoreSheet();
      break;
    case GameWon:
      t.ShowClub();
      break;
    case MessageShown:
      t.ShowMessage(e.Words);
      break;
  }
}

}  // namespace drevik

namespace drevik {

void ShowPosition(Table& t, TableView& view, const GameState& g) {
  for (int num = 1; num <= CardCount; ++num) {
    if (t.CardExists(num))
      t.SetCardPos(num, OffTable, OffTable);
  }
  for (int seat = 0; seat < SeatCount; ++seat) {
    for (const Card& k : g.Hand(seat))
      Join(t, view, k.Num, seat == Human);
  }
  for (const Card& k : g.Prikup)
    Join(t, view, k.Num, false);
  for (const Card& k : g.DeskCards) {
    // The card a computer declarer passes to the human takes the pass like "Берем".
    Join(t, view, k.Num, g.Waiting == Wait::TakeCards && k.Seat == Human);
  }
  LayOutTable(t, view, g);
  for (const Card& k : g.DeskCards)
    t.SetCardState(k.Num, CardFace);
  if (IsPrikupOffer(g))
    PrikupShown(t, g);
  PositionButtons(t, g);
  ShowPoints(t, g);
  for (TextId id :
       {TextId::Message2, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk, TextId::Status})
    t.SetText(id, {});
  SayText(t, TextId::Message, WaitLine(g));
  const bool declared = g.TrickNo > 0 || g.Waiting == Wait::Pass || g.Waiting == Wait::TakeCards ||
                        g.Waiting == Wait::Contract;
  if (declared && g.Waiting != Wait::Deal) {
    const bool contract = g.TrickNo > 0;
    SayText(t, TalkLabel(g.Declarer), {.Id = contract ? Say::Contract : Say::Bid, .Value = g.Bid});
  }
  if (g.Waiting == Wait::Deal && !g.Sheet.empty() && !g.GameOver)
    SayText(t, TextId::Status, {.Id = Say::NextDeal});
}

}  // namespace drevik
