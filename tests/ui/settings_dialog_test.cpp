#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <optional>
#include <vector>

#include "appearance.h"
#include "click_label.h"
#include "colour_choice.h"
#include "modal.h"
#include "settings_dialog.h"
#include "tcolor.h"

namespace drevik {
namespace {

using test::WhenModal;

// The table as the settings dialog sees it; remembers what it was told.
struct RecordingTable : Appearance {
  QColor MessageColor() const override { return message; }
  void SetMessageColor(const QColor& color) override {
    message = color;
    messageSets++;
  }
  void SetBgAll(int back) override { backs.push_back(back); }
  void SetHotMouseOfClickable(bool on) override { hotMouse.push_back(on); }
  void SetHotAll(const QColor& color) override { hotColours.push_back(color); }

  QColor message = Qt::blue;
  int messageSets = 0;
  std::vector<int> backs;
  std::vector<bool> hotMouse;
  std::vector<QColor> hotColours;
};

const QColor Red(255, 0, 0), Green(0, 128, 0), Yellow(255, 255, 0);

class Settings : public testing::Test {
 protected:
  Settings() {
    game.Rules = IntToRules(DefaultRules);
    game.ASpeed = 20;
    game.BGround = 0;
    game.HotCards = true;
    game.HotColor = TFromColor(Red);
  }

  // Runs the dialog; act drives it while it is open.
  bool Run(const std::function<void()>& act) {
    WhenModal([&](QWidget* open) {
      EXPECT_EQ(open, &dialog);
      act();
    });
    return dialog.Execute();
  }
  // Confirms `colour` in the colour dialog that the next step opens.
  void PickColourNext(const QColor& colour) {
    WhenModal([this, colour](QWidget*) {
      ASSERT_NE(colours.Dialog(), nullptr);
      colours.Dialog()->setCurrentColor(colour);
      colours.Dialog()->accept();
    });
  }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  Game game;
  RecordingTable table;
  ColourChoice colours;
  TRubDlg dialog{game, table, colours};
};

TEST_F(Settings, DuringAGameTheRulesAreShownButLocked) {
  game.GameOver = false;
  const TRules before = game.Rules;
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.ARBox->title(), QStringLiteral("Адищенал рулез (Посмотреть) "));
    EXPECT_FALSE(dialog.ARBox->isEnabled());
    EXPECT_EQ(dialog.RBox1->isChecked(), before.test(RuleFourNines));
    Click(dialog.RBox1);
    Click(dialog.BGr125);
    Click(dialog.BitBtn1);
  }));
  EXPECT_EQ(game.Rules, before);
}

TEST_F(Settings, WhetherToOpenBeforeANewGameCanChangeDuringAGame) {
  game.GameOver = false;
  EXPECT_TRUE(Run([&] {
    EXPECT_TRUE(dialog.RBox10->isEnabled());
    Click(dialog.RBox10);
    Click(dialog.BitBtn1);
  }));
  EXPECT_EQ(game.Rules, IntToRules(DefaultRules).set(RuleNoSettingsAtNew));
}

TEST_F(Settings, BetweenGamesTheRulesCanChange) {
  game.GameOver = true;
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.ARBox->title(), QStringLiteral("Адищенал рулез "));
    EXPECT_TRUE(dialog.ARBox->isEnabled());
    Click(dialog.RBox1);
    Click(dialog.RBox10);
    Click(dialog.BitBtn1);
  }));
  EXPECT_EQ(game.Rules.test(RuleFourNines), !IntToRules(DefaultRules).test(RuleFourNines));
  EXPECT_TRUE(game.Rules.test(RuleNoSettingsAtNew));
}

// Each switch shows one bit: toggling it and confirming flips that bit alone.
struct SwitchCase {
  const char* name;
  QCheckBox* TRubDlg::*box;
  RuleBit bit;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsSwitch : public Settings, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitch, ShowsAndStoresItsBit) {
  const SwitchCase& c = GetParam();
  game.GameOver = true;
  for (const int rules : {DefaultRules, 0, 0xFFFF}) {
    game.Rules = IntToRules(rules);
    EXPECT_TRUE(Run([&] {
      EXPECT_EQ((dialog.*c.box)->isChecked(), game.Rules.test(c.bit));
      Click(dialog.*c.box);
      Click(dialog.BitBtn1);
    }));
    EXPECT_EQ(game.Rules, IntToRules(rules).flip(c.bit)) << rules;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsSwitch,
    testing::Values(SwitchCase{"FourNines", &TRubDlg::RBox1, RuleFourNines},
                    SwitchCase{"Under14", &TRubDlg::RBox2, RuleUnder14},
                    SwitchCase{"TwoNinesPricup", &TRubDlg::RBox3, RuleTwoNinesPricup},
                    SwitchCase{"NoFirstHval", &TRubDlg::RBox4, RuleNoFirstHval},
                    SwitchCase{"GoldenRound", &TRubDlg::RBox5, RuleGoldenRound},
                    SwitchCase{"ThreeBolts", &TRubDlg::RBox8, RuleThreeBolts},
                    SwitchCase{"PricupUnder5", &TRubDlg::RBox9, RulePricupUnder5},
                    SwitchCase{"NoSettingsAtNew", &TRubDlg::RBox10, RuleNoSettingsAtNew}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(Settings, Choosing125ClearsBit8And120SetsIt) {
  game.GameOver = true;
  ASSERT_TRUE(game.Rules.test(RuleFinish120));
  EXPECT_TRUE(Run([&] {
    EXPECT_TRUE(dialog.BGr120->isChecked());
    EXPECT_EQ(dialog.BGr120->text(), QStringLiteral("120 "));
    Click(dialog.BGr125);
    Click(dialog.BitBtn1);
  }));
  EXPECT_FALSE(game.Rules.test(RuleFinish120));
  EXPECT_TRUE(Run([&] {
    EXPECT_TRUE(dialog.BGr125->isChecked());
    Click(dialog.BGr120);
    Click(dialog.BitBtn1);
  }));
  EXPECT_EQ(game.Rules, IntToRules(DefaultRules));
}

TEST_F(Settings, FixedRulesAreAlwaysTickedAndTheirBitsNeverChange) {
  game.GameOver = true;
  for (const int rules : {0, DefaultRules, 1 << RuleThirdFall}) {
    game.Rules = IntToRules(rules);
    EXPECT_TRUE(Run([&] {
      EXPECT_TRUE(dialog.RBox6->isChecked());
      EXPECT_TRUE(dialog.RBox7->isChecked());
      EXPECT_FALSE(dialog.GroupBox3->isEnabled());
      Click(dialog.RBox6);
      Click(dialog.RBox7);
      Click(dialog.BitBtn1);
    }));
    EXPECT_EQ(game.Rules, IntToRules(rules)) << rules;
  }
}

TEST_F(Settings, CancelKeepsTheRules) {
  game.GameOver = true;
  EXPECT_FALSE(Run([&] {
    Click(dialog.RBox2);
    Click(dialog.BGr125);
    Click(dialog.BitBtn2);
  }));
  EXPECT_EQ(game.Rules, IntToRules(DefaultRules));
}

TEST_F(Settings, OkAppliesBackColourSpeedAndHighlight) {
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.ShapeColor(), QColor(Qt::blue));
    EXPECT_EQ(dialog.TrackBar2->value(), 20);
    Click(dialog.Images[2]);
    PickColourNext(Green);
    Click(dialog.Button1);
    EXPECT_EQ(dialog.ShapeColor(), Green);
    dialog.TrackBar2->setValue(45);
    PickColourNext(Yellow);
    Click(dialog.Label2);
    EXPECT_EQ(game.HotColor, TFromColor(Yellow)) << "written at once";
    Click(dialog.CheckBox1);
    EXPECT_FALSE(game.HotCards) << "written at once";
    Click(dialog.BitBtn1);
  }));
  EXPECT_EQ(game.BGround, 2);
  EXPECT_EQ(table.backs, std::vector<int>{2});
  EXPECT_EQ(table.message, Green);
  EXPECT_EQ(game.ASpeed, 45);
  EXPECT_EQ(table.hotMouse, std::vector<bool>{false});
  EXPECT_EQ(table.hotColours, std::vector<QColor>{Yellow});
}

TEST_F(Settings, OkWithNothingChangedTouchesNoCard) {
  EXPECT_TRUE(Run([&] {
    Click(dialog.Images[0]);
    Click(dialog.CheckBox1);
    Click(dialog.CheckBox1);
    Click(dialog.BitBtn1);
  }));
  EXPECT_TRUE(table.backs.empty());
  EXPECT_TRUE(table.hotMouse.empty());
  EXPECT_TRUE(table.hotColours.empty());
  EXPECT_EQ(table.message, QColor(Qt::blue));
}

TEST_F(Settings, CloseDiscardsBackColourAndSpeedButKeepsTheHotColour) {
  EXPECT_FALSE(Run([&] {
    Click(dialog.Images[3]);
    PickColourNext(Green);
    Click(dialog.Button1);
    dialog.TrackBar2->setValue(50);
    PickColourNext(Yellow);
    Click(dialog.Label2);
    EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("Закройся"));
    Click(dialog.BitBtn2);
  }));
  EXPECT_EQ(game.BGround, 0);
  EXPECT_EQ(game.ASpeed, 20);
  EXPECT_EQ(table.messageSets, 0);
  EXPECT_TRUE(table.backs.empty());
  EXPECT_EQ(game.HotColor, TFromColor(Yellow));
  EXPECT_TRUE(table.hotColours.empty()) << "the cards follow only a later OK";

  // The next opening starts again from the settings.
  EXPECT_FALSE(Run([&] {
    EXPECT_EQ(dialog.BackChoice(), 0);
    EXPECT_EQ(dialog.ShapeColor(), QColor(Qt::blue));
    EXPECT_EQ(dialog.TrackBar2->value(), 20);
    Click(dialog.BitBtn2);
  }));
}

TEST_F(Settings, HotColourLinkDoesNothingWhileHotCardsAreOff) {
  game.HotCards = false;
  bool colourDialogOpened = false;
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.Label2->cursor().shape(), Qt::ArrowCursor);
    // Would the link open the colour dialog, this closes it and tells; it dies
    // with this scope, so it cannot fire later into another test.
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* open = QApplication::activeModalWidget();
      colourDialogOpened = open != &dialog;
      if (colourDialogOpened)
        open->close();
    });
    watch.start(0);
    Click(dialog.Label2);
    Click(dialog.BitBtn1);
  }));
  EXPECT_FALSE(colourDialogOpened);
  EXPECT_EQ(game.HotColor, TFromColor(Red));
}

TEST_F(Settings, HotCardsSwitchColoursTheLink) {
  dialog.FormActivate();
  EXPECT_EQ(dialog.Label2->palette().color(QPalette::WindowText), Red);
  EXPECT_EQ(dialog.Label2->cursor().shape(), Qt::PointingHandCursor);
  dialog.CheckBox1->click();
  EXPECT_FALSE(game.HotCards);
  EXPECT_NE(dialog.Label2->palette().color(QPalette::WindowText), Red);
  EXPECT_EQ(dialog.Label2->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Settings, OneFrameMarksTheChosenBack) {
  const auto framed = [this] {
    std::vector<int> shown;
    for (int tag = 0; tag < 4; ++tag)
      if (dialog.Frames[static_cast<std::size_t>(tag)]->isVisibleTo(&dialog))
        shown.push_back(tag);
    return shown;
  };
  game.BGround = 1;
  dialog.FormActivate();
  EXPECT_EQ(framed(), std::vector<int>{1});
  for (const auto* image : dialog.Images)
    EXPECT_FALSE(image->pixmap().isNull());
  dialog.Image3Click(1);
  EXPECT_EQ(framed(), std::vector<int>{1});
  dialog.Image3Click(3);
  EXPECT_EQ(framed(), std::vector<int>{3});
  EXPECT_EQ(dialog.BackChoice(), 3);
  EXPECT_EQ(game.BGround, 1) << "only OK applies the back";
}

TEST_F(Settings, GarbageBackFromTheSettingsFileFramesAValidOne) {
  game.BGround = 9;
  dialog.FormActivate();
  EXPECT_LT(dialog.BackChoice(), 4);
}

TEST_F(Settings, StandsInTheMiddleOfTheScreen) {
  dialog.show();
  const QPoint centre = dialog.screen()->availableGeometry().center();
  EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 2);
  dialog.hide();
}

TEST_F(Settings, SpeedBarRunsFrom5To50) {
  EXPECT_EQ(dialog.TrackBar2->minimum(), 5);
  EXPECT_EQ(dialog.TrackBar2->maximum(), 50);
  game.ASpeed = 500;
  dialog.FormActivate();
  EXPECT_EQ(dialog.TrackBar2->value(), 50);
}

}  // namespace
}  // namespace drevik
