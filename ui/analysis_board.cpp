/*
 * Paints one step of a deal from the step and mark last given to ShowStep, which stores them and
 * asks for a repaint. A paint fills the ground, draws the three hands and then puts either the
 * prikup or the trick between them, by the step's kind. Places are worked out afresh from the
 * widget's size and the number of cards, so a resize needs no stored state. The minimum size comes
 * from the same constants as the places.
 */
#include "ui/analysis_board.h"

#include <QPainter>

#include "game/model/card.h"
#include "game/table/card_size.h"
#include "resources/card_res_name.h"
#include "ui/deal_log_text.h"
#include "ui/table_scale.h"

namespace drevik {

namespace {

constexpr int Margin = 10;
constexpr int Overlap = 22;  // of a hand's cards, what shows of each but the last
constexpr int NameHeight = 18;
constexpr int Gap = 14;
constexpr int MostCards = HandSize + PrikupSize;
// The last card shows whole and those before it 22 pixels each, so three cards take CardWidth +
// 44. This is the width of the fullest hand the board allows for.
constexpr int HandWidth = CardWidth + (MostCards - 1) * Overlap;
const QColor Felt(0, 110, 60);
const QColor Ring(255, 215, 0);
const QColor MistakeRing(230, 40, 40);

// The cards of mask by suit and rank, as the human's hand is laid out.
std::vector<int> Ordered(CardMask mask) {
  CardList list;
  // m & (m - 1) clears the lowest set bit, so the loop runs once for each card: 0b1010 becomes
  // 0b1000, then 0. An empty mask gives an empty list.
  for (CardMask m = mask; m != 0; m &= m - 1)
    list.push_back(CardOfNum(NumOfBit(LowestBit(m))));
  SortBySuit(list);
  std::vector<int> nums;
  for (const Card& k : list)
    nums.push_back(k.Num);
  return nums;
}

}  // namespace

AnalysisBoard::AnalysisBoard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analysisBoard"));
  // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize AnalysisBoard::minimumSizeHint() const {
  // The width holds the two upper hands side by side at their fullest; the height holds an upper
  // hand, the desk and the human's hand, with two rows for names.
  return {2 * Margin + 2 * HandWidth + Gap, 2 * Margin + 3 * CardHeight + 2 * NameHeight + 2 * Gap};
}

QSize AnalysisBoard::sizeHint() const {
  return minimumSizeHint();
}

void AnalysisBoard::ShowStep(const CourseStep& step, Mark mark) {
  // A copy is kept, so the caller may replace its course while the board still paints this step.
  step_ = step;
  mark_ = mark;
  update();
}

QRect AnalysisBoard::HandPlace(int seat, int i, int count) const {
  // The width is that of the whole fan and shrinks as cards are played: the left hand keeps its
  // left edge, the right hand its right edge, and the human's stays centred.
  const int w = CardWidth + std::max(0, count - 1) * Overlap;
  int x = 0, y = Margin + NameHeight;
  if (seat == LeftSeat) {
    x = Margin;
  } else if (seat == RightSeat) {
    x = width() - Margin - w;
  } else {
    x = (width() - w) / 2;
    y = height() - Margin - CardHeight;
  }
  return {x + i * Overlap, y, CardWidth, CardHeight};
}

QRect AnalysisBoard::DeskPlace(int seat) const {
  // The desk's three places, as the seats sit: left, the human's lower, right.
  const int column = seat == LeftSeat ? 0 : seat == Human ? 1 : 2;
  const int x = width() / 2 - CardWidth / 2 + (column - 1) * (CardWidth + Gap);
  // Halfway between the bottom of the upper hands and the top of the human's hand.
  const int middle = (Margin + NameHeight + CardHeight + height() - Margin - CardHeight) / 2;
  // The human's card goes 14 pixels down and the other two 7 up, so the trick points towards its
  // players.
  const int y = middle - CardHeight / 2 + (seat == Human ? Gap : -Gap / 2);
  return {x, y, CardWidth, CardHeight};
}

void AnalysisBoard::PaintCard(QPainter& p, int num, const QRect& place) const {
  p.drawPixmap(place.topLeft(),
               TableScale().Picture(CardResName(CardOfNum(num).Code), devicePixelRatioF()));
}

void AnalysisBoard::PaintHand(QPainter& p, int seat) const {
  const std::vector<int> nums = Ordered(step_.Hands[static_cast<std::size_t>(seat)]);
  const int count = static_cast<int>(nums.size());
  // The name lines up with the first card, so it moves along when a shrinking hand shifts its left
  // edge.
  const QRect first = HandPlace(seat, 0, std::max(1, count));
  const QRect name = seat == Human ? QRect(first.left(), first.top() - NameHeight, 200, NameHeight)
                                   : QRect(first.left(), Margin, 200, NameHeight);
  // The points each seat has taken so far, marriages included, once the play is on.
  const int points = step_.Points[static_cast<std::size_t>(seat)];
  p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
             step_.What == CourseStep::Kind::Card ? tr("%1: %2").arg(SeatName(seat)).arg(points)
                                                  : SeatName(seat));
  for (int i = 0; i < count; ++i)
    PaintCard(p, nums[static_cast<std::size_t>(i)], HandPlace(seat, i, count));
}

void AnalysisBoard::PaintPrikup(QPainter& p) const {
  const std::vector<int> prikup = Ordered(step_.Prikup);
  for (std::size_t i = 0; i < prikup.size(); ++i) {
    const int seat = i == 0 ? LeftSeat : i == 1 ? Human : RightSeat;
    // Cancels the shifts DeskPlace makes, -14 against +14 and +7 against -7, so the prikup lies in
    // a level row.
    PaintCard(p, prikup[i], DeskPlace(seat).translated(0, seat == Human ? -Gap : Gap / 2));
  }
  const QRect under = DeskPlace(LeftSeat);
  p.drawText(QRect(0, under.top() - NameHeight - Gap / 2, width(), NameHeight), Qt::AlignCenter,
             tr("Прикуп"));
}

void AnalysisBoard::PaintDesk(QPainter& p) const {
  std::optional<int> played;
  // Cards lie on the desk in order of play, so the last is the one just played. A Card step must
  // therefore have a DeskCount of at least 1.
  if (step_.What == CourseStep::Kind::Card)
    played = step_.Desk[static_cast<std::size_t>(step_.DeskCount - 1)];
  for (int i = 0; i < step_.DeskCount; ++i) {
    // Card i belongs to the seat i places after the leader, wrapping round: with three seats and
    // leader 2, card 1 is seat 0's.
    const int seat = (step_.Leader + i) % SeatCount;
    const int num = step_.Desk[static_cast<std::size_t>(i)];
    const QRect place = DeskPlace(seat);
    PaintCard(p, num, place);
    if (played && num == *played)
      PaintRing(p, place);
  }
}

void AnalysisBoard::PaintRing(QPainter& p, const QRect& place) const {
  const int ring = 3;
  p.setPen(QPen(mark_ == Mark::Mistake ? MistakeRing : Ring, ring));
  // The outline runs 3 pixels outside the card with a pen 3 wide, so it hides none of the picture.
  p.drawRoundedRect(place.adjusted(-ring, -ring, ring, ring), 2 * ring, 2 * ring);
  // Puts back the white that paintEvent chose for the texts, so that later drawing does not take
  // on the ring's colour.
  p.setPen(Qt::white);
}

void AnalysisBoard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Felt);
  p.setPen(Qt::white);
  for (int seat = 0; seat < SeatCount; ++seat)
    PaintHand(p, seat);
  if (step_.What == CourseStep::Kind::Dealt)
    PaintPrikup(p);
  else
    PaintDesk(p);
}

}  // namespace drevik
