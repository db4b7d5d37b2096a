// The table drawn larger than its design: everything on it grows by the same
// factor, nothing overlaps that did not, and no card leaves the table.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <cmath>
#include <map>
#include <vector>

#include "card/hot_card.h"
#include "game/flow/hint.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/table_scale.h"

namespace drevik::test {
namespace {

TEST(TableScaleOf, GrowsInQuarterStepsWithTheSmallerSideAndNeverShrinks) {
  const struct {
    QSize table;
    double factor;
  } cases[] = {{{591, 324}, 1.0},  {{300, 200}, 1.0},  {{700, 700}, 1.0},  {{739, 405}, 1.25},
               {{887, 486}, 1.5},  {{887, 485}, 1.25}, {{1182, 648}, 2.0}, {{1270, 880}, 2.0},
               {{2000, 700}, 2.0}, {{1920, 1000}, 3.0}};
  for (const auto& c : cases) {
    EXPECT_EQ(TableScale::ForTable(c.table).Factor(), c.factor)
        << c.table.width() << " x " << c.table.height();
  }
}

TEST(TableScaleOf, UnitsComeBackFromTheirPixels) {
  for (const QSize table : {QSize(739, 405), QSize(887, 486), QSize(1182, 648)}) {
    const TableScale scale = TableScale::ForTable(table);
    for (int units = -100; units <= 600; ++units)
      ASSERT_EQ(scale.Units(scale.Pixels(units)), units) << scale.Factor();
    EXPECT_EQ(scale.UnitsWithin(table.width()), 591);
  }
}

// The human passes, plays the cards the hint names and takes nothing.
Decision Passing(const GameState& g) {
  switch (g.Waiting) {
    case Wait::Bid:
    case Wait::Contract: {
      const QuestionRequest r = *PendingQuestion(g);
      return Decision::Answer(!r.CancelEnabled, r.TrackMin);
    }
    case Wait::Pass:
      return g.PassCount >= 2
                 ? Decision::Next()
                 : Decision::Card(g.PassCount == 0 ? HintFor(g)->ToLeft : HintFor(g)->ToRight);
    case Wait::Card:
      return Decision::Card(HintFor(g)->Card);
    case Wait::ThrowIn:
    case Wait::Marriage:
      return Decision::Answer(false);
    default:
      return Decision::Next();
  }
}

class ScaledTable : public MainWindowTest, public ::testing::WithParamInterface<double> {
 protected:
  QSize Table() const {
    const double k = GetParam();
    return {static_cast<int>(std::ceil(591 * k)), static_cast<int>(std::ceil(324 * k))};
  }
  std::map<int, QRect> CardBounds() const {
    std::map<int, QRect> bounds;
    for (int num = 1; num <= CardCount; ++num)
      bounds[num] = form.CardWidget(num)->geometry();
    return bounds;
  }
  QRect Around(const CardList& cards) const {
    QRect around;
    for (const Card& k : cards)
      around |= form.CardWidget(k.Num)->geometry();
    return around;
  }
  // What lies on the table apart from one another: each seat's row, the desk
  // with what lies on it, the score panel and the seats' talk.
  std::vector<std::pair<const char*, QRect>> Areas() const {
    std::vector<std::pair<const char*, QRect>> areas = {
        {"left row", Around(game.Hand(LeftSeat))},
        {"right row", Around(game.Hand(RightSeat))},
        {"human row", Around(game.Hand(Human))},
        {"desk", form.deskFrame()->geometry() | Around(game.DeskCards)},
        {"score panel", form.scorePanel()->geometry()}};
    for (QLabel* talk : {form.leftTalk(), form.rightTalk(), form.humanTalk()}) {
      if (talk->isVisible() && !talk->text().isEmpty())
        areas.emplace_back("talk", talk->geometry());
    }
    if (form.trumpPanel()->isVisible())
      areas.emplace_back("trump", form.trumpPanel()->geometry());
    return areas;
  }
  void ExpectApartAndOnTheTable() const {
    const QRect onTable = form.tablePanel()->rect();
    for (int num = 1; num <= CardCount; ++num) {
      const QRect card = form.CardWidget(num)->geometry();
      EXPECT_TRUE(onTable.contains(card) || !onTable.intersects(card))
          << "card " << num << " half on the table";
    }
    const auto areas = Areas();
    for (std::size_t i = 0; i < areas.size(); ++i) {
      EXPECT_TRUE(form.tablePanel()->rect().contains(areas[i].second)) << areas[i].first;
      for (std::size_t j = i + 1; j < areas.size(); ++j)
        EXPECT_FALSE(areas[i].second.intersects(areas[j].second))
            << areas[i].first << " and " << areas[j].first;
    }
  }
};

TEST_P(ScaledTable, EverythingGrowsByTheFactorApartAndOnTheTable) {
  Start();
  SizeTable({591, 324});
  game.Chance = Random(7);
  Step(Decision::NewGame());
  Step(Decision::Deal());
  const std::map<int, QRect> design = CardBounds();
  const QRect desk = form.deskFrame()->geometry();
  const QRect panel = form.scorePanel()->geometry();
  const QRect points = form.humanPoints()->geometry();
  const int talkPixels = form.leftTalk()->font().pixelSize();

  SizeTable(Table());
  ASSERT_EQ(form.tablePanel()->size(), Table());
  const TableScale& scale = form.Scale();
  ASSERT_EQ(scale.Factor(), GetParam());
  EXPECT_EQ(table.TableWidth(), 591);
  EXPECT_EQ(table.TableHeight(), 324);
  for (const auto& [num, bounds] : design)
    EXPECT_EQ(form.CardWidget(num)->geometry(), scale.Pixels(bounds)) << "card " << num;
  EXPECT_EQ(form.deskFrame()->geometry(), scale.Pixels(desk));
  EXPECT_EQ(form.scorePanel()->geometry(), scale.Pixels(panel));
  EXPECT_EQ(form.humanPoints()->geometry(), scale.Pixels(points));
  EXPECT_EQ(form.leftTalk()->font().pixelSize(), scale.Pixels(talkPixels));
  const HotCard* card = form.CardWidget(game.Hand(Human).front().Num);
  EXPECT_EQ(card->FaceBitmap().deviceIndependentSize().toSize(), card->size())
      << "the face is drawn at the card's size, not stretched";
  ExpectApartAndOnTheTable();

  // Through the bidding and a trick, with its three cards on the desk.
  for (int i = 0; i < 40 && game.Waiting != Wait::NextTrick; ++i)
    Step(Passing(game));
  ASSERT_EQ(game.Waiting, Wait::NextTrick);
  for (const Card& k : game.DeskCards)
    EXPECT_TRUE(form.deskFrame()->geometry().contains(form.CardWidget(k.Num)->geometry()));
  ExpectApartAndOnTheTable();

  // The trick, taken at the design size, lies off the table; it stays off as the table grows.
  SizeTable({591, 324});
  Step(Decision::Next());
  SizeTable(Table());
  ExpectApartAndOnTheTable();
}

// Maximised and restored, the table grows and comes back to its design size: the names in the
// score panel stand where they stood before, at the top of their cells.
TEST_F(MainWindowTest, TheScorePanelsNamesComeBackWithTheDesignSize) {
  Start();
  SizeTable({591, 324});
  std::vector<std::pair<QLabel*, QRect>> names;
  for (const char* name : {"leftName", "rightName", "playerName"}) {
    auto* label = form.scorePanel()->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    names.emplace_back(label, label->geometry());
  }
  SizeTable({591 * 2, 324 * 2});
  SizeTable({591, 324});
  for (const auto& [label, before] : names)
    EXPECT_EQ(label->geometry(), before) << label->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(OneAndAHalfAndTwice, ScaledTable, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& factor) {
                           return std::to_string(static_cast<int>(factor.param * 10)) + "tenths";
                         });

}  // namespace
}  // namespace drevik::test
