#include "game/table/show_event.h"

#include <array>
#include <utility>
#include <variant>

#include "game/model/deal_log.h"
#include "game/model/player_kind.h"
#include "game/table/layout.h"
#include "game/table/turn.h"
#include "game/text/talk.h"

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

// The table an event is shown on, with the game as it stands right after it.
struct Scene {
  Table& t;
  TableView& view;
  const GameState& g;
};

void Show(const Scene& s, const GameStarted& e) {
  Table& t = s.t;
  t.ShowButton(ButtonId::Next, false);
  t.ShowButton(ButtonId::TakeBack, false);
  t.ShowButton(ButtonId::Deal, true);
  // A game started during the pass leaves the button as the pass made it.
  t.EnableButton(ButtonId::Next, true);
  SetCaption(t, Caption::Next);
  ShowPoints(t, s.g);
  ShowTrumpPicture(s.g, t);
  for (int num = 1; num <= CardCount; ++num) {
    if (t.CardExists(num))
      t.SetCardPos(num, OffTable, t.CardTop(num));
  }
  SayText(t, TextId::Status, {.Id = e.SettingsOpen ? Say::NewGame : Say::NewGameHint});
  if (e.SettingsOpen)
    t.ShowSettings();
  for (TextId id :
       {TextId::Message2, TextId::Message, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk})
    t.SetText(id, {});
  if (std::exchange(s.view.FirstLook, false))
    SayText(t, TextId::Message2, {.Id = Say::FirstLook});
}

void Show(const Scene& s, const DealStarted&) {
  Table& t = s.t;
  t.ShowButton(ButtonId::Deal, false);
  for (TextId id : {TextId::Message, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk})
    t.SetText(id, {});
  t.ShowText(TextId::Message, true);
  t.SetText(TextId::Message2, {});
  t.ShowText(TextId::Message2, true);
  t.SetText(TextId::Status, {});
  for (int i = 0; i < CardCount; ++i)
    Join(t, s.view, s.g.Deck[static_cast<std::size_t>(i)], i / HandSize == Human);
  LayOutTable(t, s.view, s.g);
  ShowPoints(t, s.g);
}

void Show(const Scene& s, const TextShown& e) {
  SayText(s.t, e.Label, e.Words);
}

void Show(const Scene& s, const ButtonShown& e) {
  s.t.ShowButton(e.Button, e.Shown);
}

void Show(const Scene& s, const ThrowInAnswered& e) {
  if (!e.Thrown)
    s.t.ShowButton(ButtonId::Deal, false);
}

void Show(const Scene& s, const ThrowInShown& e) {
  if (e.HandShown)
    LayOutHand(s.t, s.view, s.g, e.Offer.Seat, CardFace);
  s.t.Announce(e.Offer.Mode());
}

void Show(const Scene& s, const TableCleared& e) {
  Table& t = s.t;
  // The bids and the auction's outcome went with the deal: the status line says what happened.
  for (TextId id :
       {TextId::Message, TextId::Message2, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk})
    t.SetText(id, {});
  SayText(t, TextId::Status,
          {.Id = Say::ThrownIn, .Seat = e.Offer.Seat, .Value = static_cast<int>(e.Offer.Reason)});
  for (int num = 1; num <= CardCount; ++num) {
    if (t.CardExists(num))
      t.MoveTo(num, OffTable, OffTable, AnimStep(s.view, ClearStepFactor), false);
  }
  t.ShowButton(ButtonId::Deal, true);
}

void Show(const Scene& s, const BidMade& e) {
  SayText(s.t, TalkLabel(e.Seat), {.Id = e.Bid > 0 ? Say::Bid : Say::Pass, .Value = e.Bid});
}

void Show(const Scene& s, const DeclarerFixed& e) {
  if (!e.Golden) {
    SayText(s.t, TextId::Message, {.Id = Say::AuctionWon, .Seat = e.Seat, .Value = e.Bid});
    return;
  }
  for (int seat = 0; seat < SeatCount; ++seat)
    SayText(s.t, TalkLabel(seat), {.Id = seat == e.Seat ? Say::MyGolden : Say::Pass});
}

void LayOutPrikup(Table& t, const GameState& g) {
  const Point desk = DeskFramePos(t);
  LayOutRow(t, desk.X + TableMargin, DeskWidth - 2 * TableMargin,
            desk.Y + (DeskHeight - CardHeight) / 2, CardFace, g.Prikup, false);
}

void Show(const Scene& s, const PrikupShown&) {
  LayOutPrikup(s.t, s.g);
}

void Show(const Scene& s, const Pause& e) {
  s.t.Sleep(e.Ms);
}

void Show(const Scene& s, const PrikupTaken& e) {
  Table& t = s.t;
  const int w = t.TableWidth();
  const int h = t.TableHeight();
  const int step = AnimStep(s.view);
  for (const int num : e.Cards) {
    Join(t, s.view, num, e.Seat == Human);
    if (e.Seat == Human)
      t.MoveTo(num, w / 2, h - PrikupHumanRise, step, false);
    else if (e.Seat == LeftSeat)
      t.FlipTo(num, s.view.SideWidth / 2 + TableMargin, SideRowTop, step);
    else
      t.FlipTo(num, w - s.view.SideWidth / 2 - TableMargin, SideRowTop, step);
  }
  LayOutHand(t, s.view, s.g, e.Seat, SeatDefaultState);
}

void Show(const Scene& s, const HandLaidOut& e) {
  LayOutHand(s.t, s.view, s.g, e.Seat, SeatDefaultState);
}

void Show(const Scene& s, const PassStarted& e) {
  Table& t = s.t;
  if (e.Declarer == Human) {
    SetCaption(t, Caption::Give);
    t.EnableButton(ButtonId::Next, false);
    t.ShowButton(ButtonId::TakeBack, true);
    SayText(t, TextId::Message, {.Id = Say::GiveLeftFirst});
  } else {
    SetCaption(t, Caption::Take);
    for (const CardTo& given : e.Given) {
      const Point to = s.view.DeskPos[given.Seat];
      t.FlipTo(given.Card, to.X, to.Y, AnimStep(s.view));
      Join(t, s.view, given.Card, given.Seat == Human);
    }
    SayText(t, TextId::Message, {.Id = Say::PressTake});
  }
  t.ShowButton(ButtonId::Next, true);
}

void Show(const Scene& s, const CardPassed& e) {
  Table& t = s.t;
  Join(t, s.view, e.Passed.Card, false);
  const Point at = s.view.DeskPos[e.Passed.Seat];
  t.MoveTo(e.Passed.Card, at.X, at.Y, AnimStep(s.view), false);
  SayText(t, TextId::Message, {.Id = e.Passed.Seat == LeftSeat ? Say::NowRight : Say::PressGive});
  t.EnableButton(ButtonId::Next, s.g.PassCount == 2);
}

void Show(const Scene& s, const PassTakenBack& e) {
  Table& t = s.t;
  const int h = t.TableHeight();
  for (const int num : e.Cards) {
    Join(t, s.view, num, true);
    t.MoveTo(num, TableMargin, h - HumanRowRise, AnimStep(s.view), false);
  }
  LayOutHand(t, s.view, s.g, Human, SeatDefaultState);
  SayText(t, TextId::Message, {.Id = Say::GiveLeftFirst});
  t.EnableButton(ButtonId::Next, false);
}

// The passed cards join their hands one by one (PassedCardJoined).
void Show(const Scene&, const PassFinished&) {}

void Show(const Scene& s, const PassedCardJoined& e) {
  Table& t = s.t;
  const int w = t.TableWidth();
  const int h = t.TableHeight();
  const int num = e.Joined.Card;
  const int seat = e.Joined.Seat;
  Join(t, s.view, num, seat == Human);
  if (seat == Human)
    t.MoveTo(num, TableMargin, h - HumanRowRise, AnimStep(s.view), false);
  else if (seat == LeftSeat)
    t.FlipTo(num, TableMargin, SideRowTop, AnimStep(s.view));
  else
    t.FlipTo(num, w - s.view.SideWidth - TableMargin, SideRowTop, AnimStep(s.view));
  LayOutHand(t, s.view, s.g, seat, SeatDefaultState);
}

void Show(const Scene& s, const PassClosed&) {
  Table& t = s.t;
  t.ShowButton(ButtonId::TakeBack, false);
  t.ShowButton(ButtonId::Next, false);
  t.EnableButton(ButtonId::Next, true);
  SetCaption(t, Caption::Next);
  t.SetText(TextId::Message, {});
  t.SetText(TextId::Message2, {});
}

void Show(const Scene& s, const ContractDeclared& e) {
  SayText(s.t, TalkLabel(e.Seat), {.Id = Say::Contract, .Value = e.Contract});
}

void Show(const Scene& s, const TrickStarted&) {
  s.t.SetText(TextId::Message, {});
  s.t.MarkLedCard(0);
}

void Show(const Scene& s, const CardPlayed& e) {
  Table& t = s.t;
  Join(t, s.view, e.Card, false);
  const Point to = s.view.DeskPos[e.Seat];
  if (e.Seat == Human)
    t.MoveTo(e.Card, to.X, to.Y, AnimStep(s.view), false);
  else
    t.FlipTo(e.Card, to.X, to.Y, AnimStep(s.view));
  t.SetCardPos(e.Card, to.X, to.Y);
  t.SetCardState(e.Card, CardFace);
  if (s.g.DeskCards.size() == 1)
    t.MarkLedCard(e.Card);
  if (e.MarriageSuit != 0)
    ShowTrumpPicture(s.g, t);
  if (!IsPerson(s.g.Players, e.Seat) && s.view.CardPauseMs > 0)
    t.Sleep(s.view.CardPauseMs);
}

void Show(const Scene& s, const TrickTaken& e) {
  s.t.ShowButton(ButtonId::Next, true);
  SayText(s.t, TextId::Message, {.Id = Say::TookTrick, .Seat = e.Seat});
}

void Show(const Scene& s, const CardSwept& e) {
  Table& t = s.t;
  Join(t, s.view, e.Card, false);
  int x = OffTable;
  int y = OffTable;
  if (e.Winner == Human) {
    // Straight down from where the card lies on the desk.
    for (const Card& k : s.g.Played) {
      if (k.Num == e.Card && k.Seat < SeatCount)
        x = s.view.DeskPos[k.Seat].X;
    }
    y = t.TableHeight() + PastTheEdge;
  } else if (e.Winner == RightSeat) {
    x = t.TableWidth() + PastTheEdge;
  }
  t.MoveTo(e.Card, x, y, AnimStep(s.view, SweepStepFactor), false);
  t.SetCardPos(e.Card, OffTable, OffTable);
}

void Show(const Scene& s, const PointsShown&) {
  ShowPoints(s.t, s.g);
}

void Show(const Scene& s, const TrumpShown&) {
  ShowTrumpPicture(s.g, s.t);
}

void Show(const Scene& s, const DealScored&) {
  s.t.ShowScoreSheet();
}

void Show(const Scene& s, const GameWon&) {
  s.t.ShowClub();
}

void Show(const Scene& s, const MessageShown& e) {
  s.t.ShowMessage(e.Words);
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
    case Wait::Card:
      // The table talk drawn as the turn came: the game's chance has drawn nothing since.
      return {.Id = Say::YourMove, .Value = g.Chance.Back().Below(TalkDraws)};
    case Wait::Bid:
    case Wait::ThrowIn:
    case Wait::Contract:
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

void ShowEvent(Table& t, TableView& view, const Event& event, const GameState& g) {
  std::visit([&](const auto& e) { Show({.t = t, .view = view, .g = g}, e); }, event);
  if (const std::optional<int> seat = SeatToActAfter(event, g))
    t.ShowTurn(*seat);
}

}  // namespace drevik

namespace drevik {

namespace {

// Each seat's talk as the deal's events leave it, from the deal's log: its last bid, the golden
// deal's words, the declarer's contract; nothing once the deal is thrown in. The log is the last
// deal's until the next is dealt.
void SayTalkOfTheDeal(Table& t, const GameState& g) {
  for (const LogEntry& e : g.Log) {
    switch (e.What) {
      case LogEntry::Kind::Bid:
        SayText(t, TalkLabel(e.Seat), {.Id = e.Value > 0 ? Say::Bid : Say::Pass, .Value = e.Value});
        break;
      case LogEntry::Kind::Declarer:
        if (e.Detail != 0) {
          for (int seat = 0; seat < SeatCount; ++seat)
            SayText(t, TalkLabel(seat), {.Id = seat == e.Seat ? Say::MyGolden : Say::Pass});
        }
        break;
      case LogEntry::Kind::Contract:
        SayText(t, TalkLabel(e.Seat), {.Id = Say::Contract, .Value = e.Value});
        break;
      case LogEntry::Kind::ThrowIn:
        for (int seat = 0; seat < SeatCount; ++seat)
          t.SetText(TalkLabel(seat), {});
        break;
      default:
        break;
    }
  }
}

// The running points as the table last showed them, which is after each trick has gone from
// the desk: the tricks swept and the marriages declared before, from the deal's log. A trick
// awaiting "Дальше", and a marriage declared in the trick under way, are not counted yet.
std::array<std::int32_t, SeatCount> ShownPoints(const GameState& g) {
  std::array<std::int32_t, SeatCount> shown{}, pending{};
  bool taken = false;  // a trick was taken: whatever comes next, it has been swept
  const auto sweep = [&] {
    for (std::size_t seat = 0; seat < SeatCount; ++seat)
      shown[seat] += std::exchange(pending[seat], 0);
    taken = false;
  };
  for (const LogEntry& e : g.Log) {
    if (taken)
      sweep();
    const bool counts = e.What == LogEntry::Kind::Trick || e.What == LogEntry::Kind::Marriage;
    if (counts && e.Seat < SeatCount)
      pending[e.Seat] += e.Value;
    taken = e.What == LogEntry::Kind::Trick;
  }
  if (taken && g.Waiting != Wait::NextTrick)
    sweep();
  return shown;
}

}  // namespace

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
    LayOutPrikup(t, g);
  PositionButtons(t, g);
  const std::array<std::int32_t, SeatCount> points = ShownPoints(g);
  for (const auto& [label, seat] :
       {std::pair{TextId::LeftPoints, LeftSeat}, std::pair{TextId::RightPoints, RightSeat},
        std::pair{TextId::HumanPoints, Human}})
    SayText(t, label, {.Id = Say::Number, .Value = points[static_cast<std::size_t>(seat)]});
  for (TextId id :
       {TextId::Message2, TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk, TextId::Status})
    t.SetText(id, {});
  // The message lines show from the first deal on: a game taken up has had one.
  if (g.Waiting != Wait::Deal || !g.Log.empty() || !g.Sheet.empty()) {
    t.ShowText(TextId::Message, true);
    t.ShowText(TextId::Message2, true);
  }
  SayText(t, TextId::Message, WaitLine(g));
  t.ShowTurn(SeatToAct(g));
  t.MarkLedCard(LedCard(g));
  SayTalkOfTheDeal(t, g);
  if (g.Waiting == Wait::Deal && !g.Sheet.empty() && !g.GameOver)
    SayText(t, TextId::Status, {.Id = Say::NextDeal});
}

}  // namespace drevik
