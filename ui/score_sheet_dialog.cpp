#include "ui/score_sheet_dialog.h"

#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>
#include <string_view>

#include "common/cp1251.h"
#include "game/model/game_summary.h"
#include "resources/bitmaps.h"
#include "ui/readable_colour.h"
#include "ui/score_grid.h"

namespace drevik {

namespace {

constexpr QSize SheetSize{268, 334};
constexpr QRect OkRect{10, 287, 160, 39}, AnalysisRect{176, 287, 81, 39};
// A finished game's summary stands between the sheet and OK, the window growing for it.
constexpr QRect SummaryRect{11, 281, 246, 60};
constexpr int SummaryRoom = 62;
constexpr QRect PanelRect{11, 10, 246, 267};
constexpr int PanelBorder = 1;
constexpr int FromMainTop = 100;
// Rows of the latest deals kept in view below the top row.
constexpr int LatestRows = 6;
constexpr int HeaderPointSize = 8, ScorePointSize = 14;
constexpr int PointsPerInch = 72, PixelsPerInch = 96;

const QColor Green(0, 128, 0), Red(255, 0, 0), Blue(0, 0, 255), Teal(0, 128, 128);
const QColor Selection(255, 255, 0);
const QColor DeclarerMark(0, 0, 128);
constexpr int DeclarerMarkSize = 8;

// The declarer's contract in the corner of its cell, and whether it was made.
const QColor Made(0, 100, 0), Failed(176, 0, 0);
constexpr int ContractMargin = 3;

enum TextStyle { StyleHeader, StylePlus, StyleMinus, StyleFinish };

// A figure's colour as it stands out on the cell: the sheet's colours where they reach the
// contrast of small text on white and on the selection, darkened where they do not.
QColor FigureColour(const QColor& colour, bool selected) {
  return DarkenedFor(colour, selected ? Selection : QColor(Qt::white), SmallTextContrast);
}

QFont SizedFont(QFont font, int points) {
  // Sizes are given in points at the classic 96 pixels per inch, rounded to the
  // nearest pixel as the classic desktop does (size 8 is 11 pixels, 14 is 19).
  font.setPixelSize((points * PixelsPerInch + PointsPerInch / 2) / PointsPerInch);
  return font;
}

// Text centred both ways in the rectangle, clipped to it.
void DrawCentredText(QPainter& painter, const QRect& rect, const QString& text, TextStyle style,
                     bool selected = false) {
  painter.save();
  if (style == StyleHeader) {
    painter.setFont(SizedFont(painter.font(), HeaderPointSize));
  } else {
    painter.setFont(SizedFont(painter.font(), ScorePointSize));
    painter.setPen(FigureColour(style == StylePlus    ? Green
                                : style == StyleMinus ? Red
                                                      : Blue,
                                selected));
  }
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.drawText(rect, Qt::AlignCenter, text);
  painter.restore();
}

// The picture at the top of the cell, centred across it; its left edge.
int DrawTopCentred(QPainter& painter, const QRect& rect, const QPixmap& picture) {
  const QSize size = picture.deviceIndependentSize().toSize();
  const int left = rect.left() + (rect.width() - size.width()) / 2;
  painter.drawPixmap(left, rect.top(), picture);
  return left;
}

void DrawBolt(QPainter& painter, const QRect& rect, bool golden) {
  const qreal dpr = painter.device()->devicePixelRatioF();
  DrawTopCentred(painter, rect, LoadBitmap(golden ? u"BOLTG" : u"BOLT", dpr));
}

void DrawBarrel(QPainter& painter, const QRect& rect, int number, bool selected) {
  static const QString Numerals[] = {
      {}, QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III")};
  const QString label = number >= 1 && number <= 3 ? Numerals[number] : QString();
  const QPixmap barrel = LoadBitmap(u"BOCHKA", painter.device()->devicePixelRatioF());
  const int left = DrawTopCentred(painter, rect, barrel);
  const int right = left + barrel.deviceIndependentSize().toSize().width();
  // The numeral stands right of the barrel.
  const QRect beside(QPoint(right, rect.top()), rect.bottomRight());
  painter.save();
  painter.setFont(SizedFont(painter.font(), ScorePointSize));
  painter.setPen(FigureColour(Teal, selected));
  painter.drawText(beside, Qt::AlignCenter, label);
  painter.restore();
}

void DrawScoreCell(QPainter& painter, const QRect& rect, const ScoreCell& cell, bool selected) {
  switch (cell.Kind) {
    case KindScore:
      DrawCentredText(painter, rect, QString::number(cell.Value),
                      cell.Value >= 0 ? StylePlus : StyleMinus, selected);
      break;
    case KindBolt:
      DrawBolt(painter, rect, false);
      break;
    case KindBarrel1:
    case KindBarrel2:
    case KindBarrel3:
      DrawBarrel(painter, rect, cell.Kind - KindBarrel1 + 1, selected);
      break;
    case KindFinished:
      DrawCentredText(painter, rect, QString::number(cell.Value), StyleFinish, selected);
      break;
    case KindOnBarrel:
      DrawBolt(painter, rect, true);
      break;
    default:
      break;
  }
}

// A small corner flag on the cell of the player who declared the deal.
void DrawDeclarerMark(QPainter& painter, const QRect& rect) {
  const QPoint corner = rect.topLeft();
  const QPoint flag[] = {corner, corner + QPoint(DeclarerMarkSize, 0),
                         corner + QPoint(0, DeclarerMarkSize)};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(DeclarerMark);
  painter.drawPolygon(flag, 3);
  painter.restore();
}

// The contract at the left of the declarer's cell, with a tick when it was made and a cross
// when it failed; the rest of the cell, right of it, for the score.
QRect DrawContract(QPainter& painter, const QRect& rect, const ScoreRow& row, bool selected) {
  const QString mark = row.Result == ContractResult::Made     ? QStringLiteral("\u2713")
                       : row.Result == ContractResult::Failed ? QStringLiteral("\u2717")
                                                              : QString();
  const QColor colour = row.Result == ContractResult::Made     ? Made
                        : row.Result == ContractResult::Failed ? Failed
                                                               : DeclarerMark;
  painter.save();
  painter.setFont(SizedFont(painter.font(), HeaderPointSize));
  painter.setPen(FigureColour(colour, selected));
  const QString text = QString::number(row.Contract) + mark;
  const QRect left = rect.adjusted(ContractMargin, 0, 0, 0);
  QRect used;
  painter.drawText(left, Qt::AlignLeft | Qt::AlignVCenter, text, &used);
  painter.restore();
  return rect.adjusted(used.right() + 1 - rect.left(), 0, 0, 0);
}

}  // namespace

ScoreSheetDialog::ScoreSheetDialog(const GameState& game, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      game_(game),
      mainWindow_(mainWindow) {
  setWindowTitle(tr("Роспись"));
  setFixedSize(SheetSize);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  auto* panel = new QFrame(this);
  panel->setGeometry(PanelRect);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(PanelBorder);
  panel->setAutoFillBackground(true);
  panel->setPalette(QWidget::palette());

  grid_ = new ScoreGrid(panel);
  grid_->setObjectName(QStringLiteral("grid"));
  grid_->setGeometry(panel->contentsRect());
  grid_->SetDrawCell([this](QPainter& painter, int col, int row, const QRect& rect, bool selected) {
    DrawCell(painter, col, row, rect, selected);
  });
  grid_->SetColumnWidth(grid_->width() / ScoreGrid::Columns - 2);
  grid_->installEventFilter(this);

  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(OkRect);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  analysisButton_ = new QPushButton(tr("Разбор"), this);
  analysisButton_->setObjectName(QStringLiteral("analysisButton"));
  analysisButton_->setGeometry(AnalysisRect);
  analysisButton_->setAutoDefault(false);
  connect(analysisButton_, &QPushButton::clicked, this, [this] {
    accept();
    emit analysisAsked();
  });

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setGeometry(SummaryRect);
  summary_->setWordWrap(true);
  summary_->setAlignment(Qt::AlignCenter);
  summary_->setStyleSheet(QStringLiteral("color: white"));
  summary_->hide();
}

void ScoreSheetDialog::showEvent(QShowEvent* event) {
  ShowSummary();
  PlaceOverMainWindow();
  ShowLatestDeals();
  QDialog::showEvent(event);
}

void ScoreSheetDialog::PlaceOverMainWindow() {
  if (!mainWindow_)
    return;
  const QRect main = mainWindow_->frameGeometry();
  move(main.left() + (main.width() - frameGeometry().width()) / 2, main.top() + FromMainTop);
}

void ScoreSheetDialog::ShowSummary() {
  const QString text = SummaryText();
  summary_->setText(text);
  summary_->setVisible(!text.isEmpty());
  const int room = text.isEmpty() ? 0 : SummaryRoom;
  setFixedSize(SheetSize + QSize(0, room));
  okButton_->setGeometry(OkRect.translated(0, room));
  analysisButton_->setGeometry(AnalysisRect.translated(0, room));
}

QString ScoreSheetDialog::SummaryText() const {
  const std::optional<GameSummary> s = SummaryOf(game_);
  if (!s)
    return {};
  const auto name = [this](int seat) { return SeatName(seat); };
  QString text = tr("Партию выиграл %1: %2, на %3 больше, чем %4.")
                     .arg(name(s->Winner))
                     .arg(s->WinnerScore)
                     .arg(s->Margin)
                     .arg(name(s->RunnerUp));
  if (s->Member) {
    const auto signedNumber = [](int value) {
      return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
    };
    text += QLatin1Char('\n') + tr("В клуб: %1; рейтинг, средний итог партии: %2 → %3.")
                                    .arg(signedNumber(s->Member->Result))
                                    .arg(s->Member->RatingBefore)
                                    .arg(s->Member->RatingAfter);
  }
  return text;
}

void ScoreSheetDialog::ShowLatestDeals() {
  const int n = static_cast<int>(game_.Sheet.size());
  grid_->SetRowCount(n > 0 ? n + 1 : 2);
  grid_->SelectRow(n > 0 ? n : ScoreGrid::NoRow);
  grid_->SetTopRow(n > LatestRows + 1 ? n - LatestRows : 1);
  if (n > 0)
    grid_->setFocus();
}

int ScoreSheetDialog::SeatOfColumn(int col) const {
  // The chair's seat in the middle, the seat on its left in the left column.
  return col == 1 ? chair_ : col == 0 ? NextSeat(chair_) : NextSeat(NextSeat(chair_));
}

QString ScoreSheetDialog::HeaderText(int col) const {
  return SeatName(SeatOfColumn(col));
}

QString ScoreSheetDialog::SeatName(int seat) const {
  if (seat == LeftSeat)
    return tr("Левый");
  if (seat == RightSeat)
    return tr("Правый");
  // A damaged length must not read past the name.
  const auto& name = game_.Player.Name;
  const std::size_t length = std::min<std::size_t>(name.Length, name.Chars.size());
  return QString::fromStdString(FromCp1251(std::string_view(name.Chars.data(), length)));
}

void ScoreSheetDialog::DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                                bool selected) {
  if (selected)
    painter.fillRect(rect, Selection);
  if (row == 0) {
    DrawCentredText(painter, rect, HeaderText(col), StyleHeader);
    return;
  }
  const int n = static_cast<int>(game_.Sheet.size());
  if (row > n || col >= ScoreGrid::Columns)
    return;
  const ScoreRow& scored = game_.Sheet[static_cast<std::size_t>(row - 1)];
  const int seat = SeatOfColumn(col);
  const bool declared = scored.Declarer != ScoreRow::NoDeclarer && scored.Declarer == seat;
  DrawScoreCell(painter, declared ? DrawContract(painter, rect, scored, selected) : rect,
                scored.Cells[ScoreColumn(seat)], selected);
  if (declared)
    DrawDeclarerMark(painter, rect);
}

QString ScoreSheetDialog::ContractText(int row) const {
  if (row < 1 || row > static_cast<int>(game_.Sheet.size()))
    return {};
  const ScoreRow& scored = game_.Sheet[static_cast<std::size_t>(row - 1)];
  if (scored.Declarer < 0 || scored.Declarer >= SeatCount)
    return {};
  const QString text = tr("Играл %1: %2").arg(SeatName(scored.Declarer)).arg(scored.Contract);
  if (scored.Result == ContractResult::Made)
    return text + tr(", сыграл");
  if (scored.Result == ContractResult::Failed)
    return text + tr(", не сыграл");
  return text;
}

bool ScoreSheetDialog::eventFilter(QObject* watched, QEvent* event) {
  // The row under the mouse says who declared its deal and for how much.
  if (watched == grid_ && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ContractText(grid_->RowAt(help->pos().y()));
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, grid_);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace drevik
