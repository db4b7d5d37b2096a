#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>

#include "resources/bitmaps.h"
#include "tests/case_name.h"
#include "tests/ui/colours.h"
#include "tests/ui/modal.h"
#include "ui/score_grid.h"
#include "ui/score_sheet_dialog.h"

namespace drevik {
namespace {

using test::Blue;
using test::Green;
using test::Red;
using test::SelectedSheetRed;
using test::SheetRed;
using test::Teal;
using test::WhenModal;
using test::Yellow;

ScoreRow Row(ScoreCell left, ScoreCell me, ScoreCell right) {
  return ScoreRow{{left, me, right}};
}

ScoreRow Numbers(int value) {
  return Row({value, KindScore}, {value, KindScore}, {value, KindScore});
}

class ScoreSheetDialogTest : public testing::Test {
 protected:
  ScoreSheetDialogTest() { main.setGeometry(100, 50, 700, 500); }

  void Deals(int count) {
    for (int i = 1; i <= count; ++i)
      game.Sheet.push_back(Numbers(i * 10));
  }
  // The cell as the grid paints it.
  QImage Cell(int col, int row) {
    const QRect rect = sheet.grid()->CellRect(col, row);
    return sheet.grid()->grab().toImage().copy(rect);
  }

  GameState game;
  QWidget main;
  ScoreSheetDialog sheet{game, &main};
};

int CountColour(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixelColor(x, y).rgb() == colour.rgb();
  return count;
}

bool OnlyColour(const QImage& image, const QColor& colour) {
  return CountColour(image, colour) == image.width() * image.height();
}

TEST_F(ScoreSheetDialogTest, EmptySheetShowsTheHeaderAndOneEmptyRowWithNoSelection) {
  QWidget other;
  sheet.ShowLatestDeals();
  EXPECT_EQ(sheet.grid()->RowCount(), 2);
  EXPECT_EQ(sheet.grid()->SelectedRow(), ScoreGrid::NoRow);
  EXPECT_EQ(sheet.grid()->TopRow(), 1);
  EXPECT_NE(sheet.focusWidget(), sheet.grid());
  for (int col = 0; col < ScoreGrid::Columns; ++col)
    EXPECT_TRUE(OnlyColour(Cell(col, 1), Qt::white)) << col;
  EXPECT_FALSE(OnlyColour(Cell(0, 0), Cell(0, 0).pixelColor(0, 0))) << "header text";
}

TEST_F(ScoreSheetDialogTest, HeaderNamesTheLeftPlayerTheMemberAndTheRightPlayer) {
  // "Вася" in code page 1251.
  const char name[] = "\xC2\xE0\xF1\xFF";
  game.Player.Name.Length = 4;
  std::copy(name, name + 4, game.Player.Name.Chars.begin());
  EXPECT_EQ(sheet.HeaderText(0), QStringLiteral("Левый"));
  EXPECT_EQ(sheet.HeaderText(1), QStringLiteral("Вася"));
  EXPECT_EQ(sheet.HeaderText(2), QStringLiteral("Правый"));
}

TEST_F(ScoreSheetDialogTest, DamagedNameLengthReadsNoFurtherThanTheName) {
  game.Player.Name.Length = 255;
  game.Player.Name.Chars.fill('A');
  EXPECT_EQ(sheet.HeaderText(1), QString(20, QLatin1Char('A')));
}

TEST_F(ScoreSheetDialogTest, AfterOneDealItsRowIsSelectedAndYellow) {
  Deals(1);
  sheet.ShowLatestDeals();
  EXPECT_EQ(sheet.grid()->RowCount(), 2);
  EXPECT_EQ(sheet.grid()->SelectedRow(), 1);
  const QImage cell = Cell(0, 1);
  EXPECT_EQ(cell.pixelColor(1, 1), Yellow);
  EXPECT_EQ(cell.pixelColor(cell.width() - 2, cell.height() - 2), Yellow);
  EXPECT_GT(CountColour(cell, Green), 0) << "the score over the yellow";
}

TEST_F(ScoreSheetDialogTest, TheDeclarersCellIsFlaggedAndItsRowSaysTheContract) {
  const char name[] = "\xC2\xE0\xF1\xFF";  // "Вася" in code page 1251
  game.Player.Name.Length = 4;
  std::copy(name, name + 4, game.Player.Name.Chars.begin());
  Deals(3);
  game.Sheet[1].Declarer = LeftSeat;
  game.Sheet[1].Contract = 120;
  game.Sheet[2].Declarer = Human;
  game.Sheet[2].Contract = 155;
  sheet.ShowLatestDeals();
  const QColor flag(0, 0, 128);
  EXPECT_EQ(Cell(0, 2).pixelColor(1, 1), flag) << "the left player's cell";
  EXPECT_EQ(Cell(1, 2).pixelColor(1, 1), Qt::white);
  EXPECT_EQ(Cell(1, 3).pixelColor(1, 1), flag) << "the member's cell, over the selection";
  for (int col = 0; col < ScoreGrid::Columns; ++col)
    EXPECT_EQ(Cell(col, 1).pixelColor(1, 1), Qt::white) << "a row that does not say";
  EXPECT_EQ(sheet.ContractText(2), QStringLiteral("Играл Левый: 120"));
  EXPECT_EQ(sheet.ContractText(3), QStringLiteral("Играл Вася: 155"));
  EXPECT_EQ(sheet.ContractText(1), QString());
  EXPECT_EQ(sheet.ContractText(4), QString());
}

TEST_F(ScoreSheetDialogTest, TheDeclarersCellSaysTheContractAndWhetherItWasMade) {
  Deals(3);
  game.Sheet[0].Declarer = LeftSeat;
  game.Sheet[0].Contract = 120;
  game.Sheet[0].Result = ContractResult::Made;
  game.Sheet[1].Declarer = RightSeat;
  game.Sheet[1].Contract = 150;
  game.Sheet[1].Result = ContractResult::Failed;
  game.Sheet[1].Cells[2] = {-150, KindScore};
  sheet.ShowLatestDeals();
  const QColor made(0, 100, 0), failed(176, 0, 0);
  EXPECT_GT(CountColour(Cell(0, 1), made), 0) << "120 and a tick, left in the cell";
  EXPECT_EQ(CountColour(Cell(0, 1).copy(40, 0, 40, 25), made), 0) << "the score keeps the right";
  EXPECT_GT(CountColour(Cell(0, 1), Green), 10) << "and the score beside it";
  EXPECT_EQ(CountColour(Cell(1, 1), made), 0) << "only in the declarer's cell";
  EXPECT_GT(CountColour(Cell(2, 2), failed), 0);
  EXPECT_GT(CountColour(Cell(2, 2), SheetRed), 10) << "the lost contract's score";
  EXPECT_EQ(CountColour(Cell(2, 2), made), 0);
  EXPECT_EQ(sheet.ContractText(1), QStringLiteral("Играл Левый: 120, сыграл"));
  EXPECT_EQ(sheet.ContractText(2), QStringLiteral("Играл Правый: 150, не сыграл"));
}

TEST_F(ScoreSheetDialogTest, TheSelectedRowsFiguresAreDarkenedToStandOutOnTheYellow) {
  game.Sheet.push_back(Row({-20, KindScore}, {40, KindScore}, {1000, KindFinished}));
  sheet.ShowLatestDeals();
  EXPECT_GT(CountColour(Cell(0, 1), SelectedSheetRed), 10);
  EXPECT_EQ(CountColour(Cell(0, 1), SheetRed), 0);
  EXPECT_GT(CountColour(Cell(1, 1), Green), 10) << "green reaches 4.78 on the yellow";
  EXPECT_GT(CountColour(Cell(2, 1), Blue), 10);
}

TEST_F(ScoreSheetDialogTest, AFinishedGameIsSummedUpUnderTheSheet) {
  const char name[] = "\xC2\xE0\xF1\xFF";  // "Вася" in code page 1251
  game.Player.Name.Length = 4;
  std::copy(name, name + 4, game.Player.Name.Chars.begin());
  Deals(2);
  sheet.show();
  EXPECT_FALSE(sheet.summary()->isVisible()) << "a game that goes on";
  const int okTop = sheet.okButton()->y();
  const int height = sheet.height();
  sheet.hide();

  game.Score(Human).Score = 640;
  game.Score(LeftSeat).Score = 1001;
  game.Score(RightSeat).Score = 420;
  game.Player.Result = -110;  // the member's record with this game: -50, then -360
  game.Player.Games = 2;
  game.Player.Rating = -55;
  game.GameOver = true;
  sheet.show();
  ASSERT_TRUE(sheet.summary()->isVisible());
  EXPECT_EQ(sheet.summary()->text(),
            QStringLiteral("Партию выиграл Левый: 1001, на 361 больше, чем Вася.\n"
                           "В клуб: -360; рейтинг, средний итог партии: 250 → -55."));
  EXPECT_GT(sheet.height(), height);
  EXPECT_GT(sheet.okButton()->y(), okTop);
  EXPECT_GE(sheet.okButton()->y(), sheet.summary()->geometry().bottom()) << "under the summary";
  EXPECT_LE(sheet.okButton()->geometry().bottom(), sheet.height());
  sheet.hide();

  game.GameOver = false;  // a new game
  sheet.show();
  EXPECT_FALSE(sheet.summary()->isVisible());
  EXPECT_EQ(sheet.height(), height);
  EXPECT_EQ(sheet.okButton()->y(), okTop);
}

TEST_F(ScoreSheetDialogTest, FromAnotherChairTheColumnsTurnWithTheTable) {
  const char name[] = "\xC2\xE0\xF1\xFF";  // "Вася" in code page 1251
  game.Player.Name.Length = 4;
  std::copy(name, name + 4, game.Player.Name.Chars.begin());
  game.Sheet.push_back(Row({120, KindScore}, {-120, KindScore}, {35, KindScore}));
  game.Sheet[0].Declarer = LeftSeat;
  game.Sheet[0].Contract = 120;
  sheet.SetChair(LeftSeat);
  sheet.ShowLatestDeals();
  EXPECT_EQ(sheet.HeaderText(0), QStringLiteral("Правый")) << "the seat on the left's left";
  EXPECT_EQ(sheet.HeaderText(1), QStringLiteral("Левый")) << "the chair's own, in the middle";
  EXPECT_EQ(sheet.HeaderText(2), QStringLiteral("Вася"));
  const QColor flag(0, 0, 128);
  EXPECT_EQ(Cell(1, 1).pixelColor(1, 1), flag) << "the left player declared: the middle now";
  EXPECT_NE(Cell(0, 1).pixelColor(1, 1), flag);
  EXPECT_EQ(sheet.ContractText(1), QStringLiteral("Играл Левый: 120"));
  sheet.SetChair(0);
  EXPECT_EQ(sheet.HeaderText(0), QStringLiteral("Левый")) << "seat 0's chair as always";
  EXPECT_EQ(sheet.HeaderText(1), QStringLiteral("Вася"));
}

struct ScrollCase {
  int deals;
  int topRow;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
  *os << c.deals << " deals, top row " << c.topRow;
}

class ScoreSheetScroll : public ScoreSheetDialogTest,
                         public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScoreSheetScroll, LatestDealIsSelectedAndInView) {
  const ScrollCase& c = GetParam();
  Deals(c.deals);
  sheet.ShowLatestDeals();
  EXPECT_EQ(sheet.grid()->RowCount(), c.deals + 1);
  EXPECT_EQ(sheet.grid()->SelectedRow(), c.deals);
  EXPECT_EQ(sheet.grid()->TopRow(), c.topRow);
  EXPECT_FALSE(sheet.grid()->CellRect(1, c.deals).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Deals, ScoreSheetScroll,
                         testing::Values(ScrollCase{1, 1}, ScrollCase{7, 1}, ScrollCase{8, 2},
                                         ScrollCase{9, 3}, ScrollCase{30, 24}),
                         test::CaseName());

TEST_F(ScoreSheetDialogTest, NewGameAfterALongOneShowsTheEmptySheetFromTheTop) {
  Deals(12);
  sheet.ShowLatestDeals();
  game.Sheet.clear();
  sheet.ShowLatestDeals();
  EXPECT_EQ(sheet.grid()->RowCount(), 2);
  EXPECT_EQ(sheet.grid()->TopRow(), 1);
  EXPECT_EQ(sheet.grid()->SelectedRow(), ScoreGrid::NoRow);
}

TEST_F(ScoreSheetDialogTest, ArrowKeysMoveTheSelectionAndKeepItInView) {
  Deals(9);
  sheet.ShowLatestDeals();
  QTest::keyClick(sheet.grid(), Qt::Key_Home);
  EXPECT_EQ(sheet.grid()->SelectedRow(), 1);
  EXPECT_EQ(sheet.grid()->TopRow(), 1);
  QTest::keyClick(sheet.grid(), Qt::Key_Up);
  EXPECT_EQ(sheet.grid()->SelectedRow(), 1);
  QTest::keyClick(sheet.grid(), Qt::Key_End);
  EXPECT_EQ(sheet.grid()->SelectedRow(), 9);
  EXPECT_FALSE(sheet.grid()->CellRect(0, 9).isEmpty());
}

TEST_F(ScoreSheetDialogTest, WheelScrollsWithinTheRowsAndAClickPicksADeal) {
  Deals(20);
  sheet.ShowLatestDeals();
  ASSERT_EQ(sheet.grid()->TopRow(), 14);
  const auto wheel = [this](int notches) {
    QWheelEvent event(QPointF(10, 40), sheet.grid()->mapToGlobal(QPointF(10, 40)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(sheet.grid(), &event);
  };
  wheel(3);
  EXPECT_EQ(sheet.grid()->TopRow(), 11);
  wheel(100);
  EXPECT_EQ(sheet.grid()->TopRow(), 1);
  wheel(-100);
  EXPECT_EQ(sheet.grid()->TopRow(), 20) << "the last row stays in view";

  wheel(100);
  const QRect third = sheet.grid()->CellRect(1, 3);
  QTest::mouseClick(sheet.grid(), Qt::LeftButton, {}, third.center());
  EXPECT_EQ(sheet.grid()->SelectedRow(), 3);
  QTest::mouseClick(sheet.grid(), Qt::LeftButton, {}, sheet.grid()->CellRect(1, 0).center());
  EXPECT_EQ(sheet.grid()->SelectedRow(), 3) << "the header is not a deal";
}

TEST_F(ScoreSheetDialogTest, ClickOnTheEmptySheetSelectsNothing) {
  sheet.ShowLatestDeals();
  QTest::mouseClick(sheet.grid(), Qt::LeftButton, {}, sheet.grid()->CellRect(0, 1).center());
  EXPECT_EQ(sheet.grid()->SelectedRow(), ScoreGrid::NoRow);
  QTest::keyClick(sheet.grid(), Qt::Key_Down);
  EXPECT_EQ(sheet.grid()->SelectedRow(), ScoreGrid::NoRow);
}

struct ColourCase {
  const char* name;
  ScoreCell cell;
  QColor colour;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << c.name;
}

class ScoreColours : public ScoreSheetDialogTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ScoreColours, NumbersAreColouredBySignAndTheFinishIsBlue) {
  const ColourCase& c = GetParam();
  game.Sheet.push_back(Row(c.cell, c.cell, c.cell));
  game.Sheet.push_back(Numbers(0));  // keeps the selection off the row looked at
  sheet.ShowLatestDeals();
  const QImage cell = Cell(2, 1);
  EXPECT_GT(CountColour(cell, c.colour), 10);
  for (const QColor& other : {Green, Red, SheetRed, Blue}) {
    if (other != c.colour) {
      EXPECT_EQ(CountColour(cell, other), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Values, ScoreColours,
                         testing::Values(ColourCase{"Zero", {0, KindScore}, Green},
                                         ColourCase{"Positive", {415, KindScore}, Green},
                                         ColourCase{"MinusFive", {-5, KindScore}, SheetRed},
                                         ColourCase{"Finish1001", {1001, KindFinished}, Blue},
                                         ColourCase{"Finish1000", {1000, KindFinished}, Blue}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The picture as the cell shows it: at the top, centred across, over white.
QImage Expected(const QString& name, const QSize& cellSize) {
  QImage image(cellSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QPixmap picture = LoadBitmap(name);
  painter.drawPixmap((cellSize.width() - picture.width()) / 2, 0, picture);
  return image;
}

TEST_F(ScoreSheetDialogTest, BoltsArePicturesAndTheGoldenOneMarksADealOnTheBarrel) {
  game.Sheet.push_back(Row({120, KindBolt}, {880, KindOnBarrel}, {0, 99}));
  game.Sheet.push_back(Numbers(0));
  sheet.ShowLatestDeals();
  const QImage bolt = Cell(0, 1), golden = Cell(1, 1), unknown = Cell(2, 1);
  EXPECT_EQ(bolt.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            Expected(QStringLiteral("BOLT"), bolt.size()));
  EXPECT_EQ(golden.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            Expected(QStringLiteral("BOLTG"), golden.size()));
  EXPECT_TRUE(OnlyColour(unknown, Qt::white)) << "an unknown kind draws nothing";
}

// Some pixel is this colour or nearly, as a thin antialiased stroke shows it.
bool HasNear(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <=
          60)
        return true;
    }
  return false;
}

// How much teal ink the image holds: antialiased strokes count by their darkness.
int TealInk(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < c.green() && std::abs(c.green() - c.blue()) <= 10)
        ink += 255 - c.red();
    }
  return ink;
}

TEST_F(ScoreSheetDialogTest, BarrelShowsItsNumeralInTealRightOfThePicture) {
  game.Sheet.push_back(Row({0, KindBarrel1}, {0, KindBarrel2}, {0, KindBarrel3}));
  game.Sheet.push_back(Numbers(0));
  sheet.ShowLatestDeals();
  const QSize barrel = BitmapSize(u"BOCHKA");
  int ink[3];
  for (int col = 0; col < 3; ++col) {
    const QImage cell = Cell(col, 1);
    const int right = (cell.width() - barrel.width()) / 2 + barrel.width();
    EXPECT_EQ(cell.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                  .copy(0, 0, right, barrel.height()),
              Expected(QStringLiteral("BOCHKA"), cell.size()).copy(0, 0, right, barrel.height()));
    const QImage beside = cell.copy(right, 0, cell.width() - right, cell.height());
    EXPECT_TRUE(HasNear(beside, Teal)) << col;
    ink[col] = TealInk(beside);
  }
  // "I", "II", "III": each numeral has one stroke more.
  EXPECT_GT(ink[1], ink[0] + ink[0] / 2);
  EXPECT_GT(ink[2], ink[1] + ink[0] / 2);
}

// A text cell as it should look: the grid's font at the pixel height that the
// point size has on a 96 dpi screen, rounded, centred both ways over the ground.
QImage ExpectedText(const ScoreGrid& grid, const QString& text, int pixels, const QColor& ink,
                    const QColor& ground, const QSize& cellSize) {
  QPixmap pixmap(cellSize);
  pixmap.fill(ground);
  QPainter painter(&pixmap);
  QFont font = grid.font();
  font.setPixelSize(pixels);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QRect(QPoint(0, 0), cellSize), Qt::AlignCenter, text);
  painter.end();
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct TextSizeCase {
  const char* name;
  int row;
  int col;
  const char* text;
  int pixels;  // size 8 is 11 pixels, size 14 is 19
  QColor ink;  // invalid: the grid's own text colour
};

void PrintTo(const TextSizeCase& c, std::ostream* os) {
  *os << c.name;
}

class ScoreTextSizes : public ScoreSheetDialogTest,
                       public testing::WithParamInterface<TextSizeCase> {};

TEST_P(ScoreTextSizes, PointSizesAreRoundedToWholePixels) {
  const TextSizeCase& c = GetParam();
  game.Sheet.push_back(Row({415, KindScore}, {-20, KindScore}, {1000, KindFinished}));
  game.Sheet.push_back(Numbers(0));  // keeps the selection off the row looked at
  sheet.ShowLatestDeals();
  const ScoreGrid& grid = *sheet.grid();
  const QColor ink = c.ink.isValid() ? c.ink : grid.palette().color(grid.foregroundRole());
  const QColor ground = c.row == 0 ? grid.palette().color(QPalette::Button) : QColor(Qt::white);
  const QImage cell = Cell(c.col, c.row).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(cell,
            ExpectedText(grid, QString::fromUtf8(c.text), c.pixels, ink, ground, cell.size()));
}

INSTANTIATE_TEST_SUITE_P(Cells, ScoreTextSizes,
                         testing::Values(TextSizeCase{"Header", 0, 0, "Левый", 11, QColor()},
                                         TextSizeCase{"Score", 1, 0, "415", 19, Green},
                                         TextSizeCase{"Negative", 1, 1, "-20", 19, SheetRed},
                                         TextSizeCase{"Finish", 1, 2, "1000", 19, Blue}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ScoreSheetDialogTest, StandsUnderTheTopOfTheMainWindowCentredAcrossIt) {
  sheet.PlaceOverMainWindow();
  EXPECT_EQ(sheet.pos(), QPoint(100 + (700 - 268) / 2, 50 + 100));
}

TEST_F(ScoreSheetDialogTest, OkAndEscCloseIt) {
  for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
    Deals(2);
    bool focused = false;
    WhenModal([&](QWidget* open) {
      ASSERT_EQ(open, &sheet);
      focused = sheet.focusWidget() == sheet.grid();
      QTest::keyClick(sheet.grid(), key);
    });
    sheet.exec();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(focused);
  }
}

}  // namespace
}  // namespace drevik
