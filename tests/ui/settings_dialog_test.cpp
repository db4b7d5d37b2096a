#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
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

#include "tests/ui/colour_answer.h"
#include "tests/ui/colours.h"
#include "tests/ui/modal.h"
#include "ui/appearance.h"
#include "ui/click_label.h"
#include "ui/colour_choice.h"
#include "ui/readable_colour.h"
#include "ui/settings_dialog.h"
#include "ui/stored_colour.h"

namespace drevik {
namespace {

using test::AnswerColourDialog;
using test::Green;
using test::Red;
using test::WhenModal;
using test::Yellow;

// The table as the settings dialog sees it; remembers what it was told.
struct RecordingTable : Appearance {
  QColor MessageColor() const override { return message; }
  void SetMessageColor(const QColor& color) override {
    message = color;
    messageSets++;
  }
  void SetCardBacks(int back) override { backs.push_back(back); }
  void SetHotMouseOfClickable(bool on) override { hotMouse.push_back(on); }
  void SetHotColour(const QColor& color) override { hotColours.push_back(color); }

  QColor message = Qt::blue;
  int messageSets = 0;
  std::vector<int> backs;
  std::vector<bool> hotMouse;
  std::vector<QColor> hotColours;
};

class Settings : public testing::Test {
 protected:
  Settings() {
    game.Rules = IntToRules(DefaultRules);
    view.AnimationStep = 20;
    view.CardBack = 0;
    view.HighlightPlayable = true;
    view.HighlightColour = StoredFromColour(Red);
  }

  // Runs the dialog; act drives it while it is open.
  bool Run(const std::function<void()>& act) {
    WhenModal([&](QWidget* open) {
      EXPECT_EQ(open, &dialog);
      act();
    });
    std::optional<bool> confirmed;
    dialog.Open([&confirmed](bool ok) { confirmed = ok; });
    while (!confirmed)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return *confirmed;
  }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  GameState game;
  TableView view;
  RecordingTable table;
  ColourChoice colours;
  SettingsDialog dialog{game, view, table, colours};
};

TEST_F(Settings, DuringAGameTheRulesAreShownButLocked) {
  game.GameOver = false;
  const RuleSwitches before = game.Rules;
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.rulesBox()->title(), QStringLiteral("Адищенал рулез (Посмотреть) "));
    EXPECT_FALSE(dialog.rulesBox()->isEnabled());
    EXPECT_EQ(dialog.ruleFourNines()->isChecked(), before.test(RuleFourNines));
    Click(dialog.ruleFourNines());
    Click(dialog.finish125());
    Click(dialog.okButton());
  }));
  EXPECT_EQ(game.Rules, before);
}

TEST_F(Settings, WhetherToOpenBeforeANewGameCanChangeDuringAGame) {
  game.GameOver = false;
  EXPECT_TRUE(Run([&] {
    EXPECT_TRUE(dialog.ruleNoSettingsAtNew()->isEnabled());
    Click(dialog.ruleNoSettingsAtNew());
    Click(dialog.okButton());
  }));
  EXPECT_EQ(game.Rules, IntToRules(DefaultRules).set(RuleNoSettingsAtNew));
}

TEST_F(Settings, BetweenGamesTheRulesCanChange) {
  game.GameOver = true;
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.rulesBox()->title(), QStringLiteral("Адищенал рулез "));
    EXPECT_TRUE(dialog.rulesBox()->isEnabled());
    Click(dialog.ruleFourNines());
    Click(dialog.ruleNoSettingsAtNew());
    Click(dialog.okButton());
  }));
  EXPECT_EQ(game.Rules.test(RuleFourNines), !IntToRules(DefaultRules).test(RuleFourNines));
  EXPECT_TRUE(game.Rules.test(RuleNoSettingsAtNew));
}

// Each switch shows one bit: toggling it and confirming flips that bit alone.
struct SwitchCase {
  const char* name;
  QCheckBox* (SettingsDialog::*box)() const;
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
      EXPECT_EQ((dialog.*c.box)()->isChecked(), game.Rules.test(c.bit));
      Click((dialog.*c.box)());
      Click(dialog.okButton());
    }));
    EXPECT_EQ(game.Rules, IntToRules(rules).flip(c.bit)) << rules;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsSwitch,
    testing::Values(
        SwitchCase{"FourNines", &SettingsDialog::ruleFourNines, RuleFourNines},
        SwitchCase{"Under14", &SettingsDialog::ruleUnder14, RuleUnder14},
        SwitchCase{"TwoNinesPrikup", &SettingsDialog::ruleTwoNinesPrikup, RuleTwoNinesPrikup},
        SwitchCase{"NoFirstMarriage", &SettingsDialog::ruleNoFirstMarriage, RuleNoFirstMarriage},
        SwitchCase{"GoldenRound", &SettingsDialog::ruleGoldenRound, RuleGoldenRound},
        SwitchCase{"ThreeBolts", &SettingsDialog::ruleThreeBolts, RuleThreeBolts},
        SwitchCase{"PrikupUnder5", &SettingsDialog::rulePrikupUnder5, RulePrikupUnder5},
        SwitchCase{"NoSettingsAtNew", &SettingsDialog::ruleNoSettingsAtNew, RuleNoSettingsAtNew}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(Settings, Choosing125ClearsBit8And120SetsIt) {
  game.GameOver = true;
  ASSERT_TRUE(game.Rules.test(RuleFinish120));
  EXPECT_TRUE(Run([&] {
    EXPECT_TRUE(dialog.finish120()->isChecked());
    EXPECT_EQ(dialog.finish120()->text(), QStringLiteral("120 "));
    Click(dialog.finish125());
    Click(dialog.okButton());
  }));
  EXPECT_FALSE(game.Rules.test(RuleFinish120));
  EXPECT_TRUE(Run([&] {
    EXPECT_TRUE(dialog.finish125()->isChecked());
    Click(dialog.finish120());
    Click(dialog.okButton());
  }));
  EXPECT_EQ(game.Rules, IntToRules(DefaultRules));
}

TEST_F(Settings, FixedRulesAreAlwaysTickedAndTheirBitsNeverChange) {
  game.GameOver = true;
  for (const int rules : {0, DefaultRules, 1 << RuleThirdFall}) {
    game.Rules = IntToRules(rules);
    EXPECT_TRUE(Run([&] {
      EXPECT_TRUE(dialog.ruleBarrelBolts()->isChecked());
      EXPECT_TRUE(dialog.ruleThirdFall()->isChecked());
      EXPECT_FALSE(dialog.fixedRulesBox()->isEnabled());
      Click(dialog.ruleBarrelBolts());
      Click(dialog.ruleThirdFall());
      Click(dialog.okButton());
    }));
    EXPECT_EQ(game.Rules, IntToRules(rules)) << rules;
  }
}

// Picks an opponents' level from the list by the keys, as a person may: to
// the first, then down to it.
void Choose(QComboBox* choice, int index) {
  QTest::keyClick(choice, Qt::Key_Home);
  for (int i = 0; i < index; ++i)
    QTest::keyClick(choice, Qt::Key_Down);
}

TEST_F(Settings, TheOpponentsCanChangeDuringAGameForTheNextDeal) {
  game.GameOver = false;
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.opponentsChoice()->currentText(), "Обычные");
    EXPECT_TRUE(dialog.opponentsChoice()->isEnabled());
    Choose(dialog.opponentsChoice(), 2);
    EXPECT_EQ(dialog.opponentsChoice()->currentText(), "Сильные");
    Click(dialog.okButton());
  }));
  EXPECT_EQ(game.Players.Chosen, OpponentsOf(PlayerKind::Strong));
  EXPECT_EQ(game.Players.Kinds, OpponentsOf(PlayerKind::Classic)) << "this deal's players stay";
  EXPECT_FALSE(Run([&] {
    EXPECT_EQ(dialog.opponentsChoice()->currentText(), "Сильные");
    Choose(dialog.opponentsChoice(), 1);
    Click(dialog.closeButton());
  }));
  EXPECT_EQ(game.Players.Chosen, OpponentsOf(PlayerKind::Strong)) << "closing keeps the choice";
}

TEST_F(Settings, TheOpponentsComeInFourLevelsFromTheWeakest) {
  const struct {
    const char* name;
    PlayerKind kind;
  } levels[] = {{"Новичок", PlayerKind::Novice},
                {"Обычные", PlayerKind::Classic},
                {"Сильные", PlayerKind::Strong},
                {"Мастер", PlayerKind::Master}};
  ASSERT_EQ(dialog.opponentsChoice()->count(), 4);
  for (int i = 0; i < 4; ++i) {
    const auto& level = levels[i];
    EXPECT_EQ(dialog.opponentsChoice()->itemText(i), level.name);
    EXPECT_FALSE(dialog.opponentsChoice()->itemData(i, Qt::ToolTipRole).toString().isEmpty());
    // Chosen and confirmed, the level seats both computer seats; shown again, it is the one shown.
    EXPECT_TRUE(Run([&] {
      Choose(dialog.opponentsChoice(), i);
      Click(dialog.okButton());
    }));
    EXPECT_EQ(game.Players.Chosen, OpponentsOf(level.kind)) << level.name;
    EXPECT_TRUE(Run([&] {
      EXPECT_EQ(dialog.opponentsChoice()->currentText(), level.name);
      Click(dialog.okButton());
    }));
    EXPECT_EQ(game.Players.Chosen, OpponentsOf(level.kind)) << level.name;
  }
}

TEST_F(Settings, CancelKeepsTheRules) {
  game.GameOver = true;
  EXPECT_FALSE(Run([&] {
    Click(dialog.ruleUnder14());
    Click(dialog.finish125());
    Click(dialog.closeButton());
  }));
  EXPECT_EQ(game.Rules, IntToRules(DefaultRules));
}

TEST_F(Settings, OkAppliesBackColourSpeedAndHighlight) {
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.MessageColor(), QColor(Qt::blue));
    EXPECT_EQ(dialog.speedSlider()->value(), 20);
    Click(dialog.backPicture(2));
    Click(dialog.messageColourButton());
    AnswerColourDialog(colours, Green);
    EXPECT_EQ(dialog.MessageColor(), Green);
    dialog.speedSlider()->setValue(45);
    Click(dialog.hotColourLink());
    AnswerColourDialog(colours, Yellow);
    EXPECT_EQ(view.HighlightColour, StoredFromColour(Yellow)) << "written at once";
    Click(dialog.hotCardsBox());
    EXPECT_FALSE(view.HighlightPlayable) << "written at once";
    Click(dialog.okButton());
  }));
  EXPECT_EQ(view.CardBack, 2);
  EXPECT_EQ(table.backs, std::vector<int>{2});
  EXPECT_EQ(table.message, Green);
  EXPECT_EQ(view.AnimationStep, 45);
  EXPECT_EQ(table.hotMouse, std::vector<bool>{false});
  EXPECT_EQ(table.hotColours, std::vector<QColor>{Yellow});
}

TEST_F(Settings, ThePaceIsAppliedOnOkAndDiscardedOnClose) {
  view.CardPauseMs = 300;
  EXPECT_FALSE(Run([&] {
    EXPECT_EQ(dialog.cardPauseSlider()->value(), 3);
    EXPECT_FALSE(dialog.takeTrickBox()->isChecked());
    dialog.cardPauseSlider()->setValue(15);
    Click(dialog.takeTrickBox());
    Click(dialog.closeButton());
  }));
  EXPECT_EQ(view.CardPauseMs, 300);
  EXPECT_FALSE(view.TakeTrickItself);
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.cardPauseSlider()->value(), 3) << "starts again from the settings";
    EXPECT_EQ(dialog.cardPauseSlider()->maximum(), 15);
    dialog.cardPauseSlider()->setValue(15);
    Click(dialog.takeTrickBox());
    Click(dialog.okButton());
  }));
  EXPECT_EQ(view.CardPauseMs, 1500);
  EXPECT_TRUE(view.TakeTrickItself);
}

TEST_F(Settings, OkWithNothingChangedTouchesNoCard) {
  EXPECT_TRUE(Run([&] {
    Click(dialog.backPicture(0));
    Click(dialog.hotCardsBox());
    Click(dialog.hotCardsBox());
    Click(dialog.okButton());
  }));
  EXPECT_TRUE(table.backs.empty());
  EXPECT_TRUE(table.hotMouse.empty());
  EXPECT_TRUE(table.hotColours.empty());
  EXPECT_EQ(table.message, QColor(Qt::blue));
}

TEST_F(Settings, CloseDiscardsBackColourAndSpeedButKeepsTheHotColour) {
  EXPECT_FALSE(Run([&] {
    Click(dialog.backPicture(3));
    Click(dialog.messageColourButton());
    AnswerColourDialog(colours, Green);
    dialog.speedSlider()->setValue(50);
    Click(dialog.hotColourLink());
    AnswerColourDialog(colours, Yellow);
    EXPECT_EQ(dialog.closeButton()->text(), QStringLiteral("Закройся"));
    Click(dialog.closeButton());
  }));
  EXPECT_EQ(view.CardBack, 0);
  EXPECT_EQ(view.AnimationStep, 20);
  EXPECT_EQ(table.messageSets, 0);
  EXPECT_TRUE(table.backs.empty());
  EXPECT_EQ(view.HighlightColour, StoredFromColour(Yellow));
  EXPECT_TRUE(table.hotColours.empty()) << "the cards follow only a later OK";

  // The next opening starts again from the settings.
  EXPECT_FALSE(Run([&] {
    EXPECT_EQ(dialog.BackChoice(), 0);
    EXPECT_EQ(dialog.MessageColor(), QColor(Qt::blue));
    EXPECT_EQ(dialog.speedSlider()->value(), 20);
    Click(dialog.closeButton());
  }));
}

TEST_F(Settings, HotColourLinkDoesNothingWhileHotCardsAreOff) {
  view.HighlightPlayable = false;
  bool colourDialogOpened = false;
  EXPECT_TRUE(Run([&] {
    EXPECT_EQ(dialog.hotColourLink()->cursor().shape(), Qt::ArrowCursor);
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
    Click(dialog.hotColourLink());
    Click(dialog.okButton());
  }));
  EXPECT_FALSE(colourDialogOpened);
  EXPECT_EQ(view.HighlightColour, StoredFromColour(Red));
}

TEST_F(Settings, HotCardsSwitchColoursTheLink) {
  dialog.FillFromSettings();
  EXPECT_EQ(dialog.hotColourLink()->palette().color(QPalette::WindowText), Red);
  EXPECT_EQ(dialog.hotColourLink()->cursor().shape(), Qt::PointingHandCursor);
  dialog.hotCardsBox()->click();
  EXPECT_FALSE(view.HighlightPlayable);
  EXPECT_NE(dialog.hotColourLink()->palette().color(QPalette::WindowText), Red);
  EXPECT_EQ(dialog.hotColourLink()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Settings, TheHotColourLinkIsReadableInAnyColour) {
  for (const QColor hot : {QColor(170, 255, 204), QColor(Qt::red), QColor(Qt::white),
                           QColor(Qt::black), QColor(Qt::yellow), QColor(40, 40, 60)}) {
    view.HighlightColour = StoredFromColour(hot);
    dialog.FillFromSettings();
    const QLabel* link = dialog.hotColourLink();
    const QColor behind = link->autoFillBackground() ? link->palette().color(QPalette::Window)
                                                     : dialog.palette().color(QPalette::Window);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), hot) << "the link shows the colour";
    EXPECT_GE(ContrastRatio(hot, behind), ReadableContrast) << hot.name().toStdString();
  }
}

TEST_F(Settings, OneFrameMarksTheChosenBack) {
  const auto framed = [this] {
    std::vector<int> shown;
    for (int back = 0; back < 4; ++back)
      if (dialog.backFrame(back)->isVisibleTo(&dialog))
        shown.push_back(back);
    return shown;
  };
  view.CardBack = 1;
  dialog.FillFromSettings();
  EXPECT_EQ(framed(), std::vector<int>{1});
  for (int back = 0; back < 4; ++back)
    EXPECT_FALSE(dialog.backPicture(back)->pixmap().isNull());
  dialog.ChooseBack(1);
  EXPECT_EQ(framed(), std::vector<int>{1});
  dialog.ChooseBack(3);
  EXPECT_EQ(framed(), std::vector<int>{3});
  EXPECT_EQ(dialog.BackChoice(), 3);
  EXPECT_EQ(view.CardBack, 1) << "only OK applies the back";
}

TEST_F(Settings, GarbageBackFromTheSettingsFileFramesAValidOne) {
  view.CardBack = 9;
  dialog.FillFromSettings();
  EXPECT_LT(dialog.BackChoice(), 4);
}

TEST_F(Settings, StandsInTheMiddleOfTheScreen) {
  dialog.show();
  const QPoint centre = dialog.screen()->availableGeometry().center();
  EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 2);
  dialog.hide();
}

TEST_F(Settings, SpeedBarRunsFrom5To50) {
  EXPECT_EQ(dialog.speedSlider()->minimum(), 5);
  EXPECT_EQ(dialog.speedSlider()->maximum(), 50);
  view.AnimationStep = 500;
  dialog.FillFromSettings();
  EXPECT_EQ(dialog.speedSlider()->value(), 50);
}

}  // namespace
}  // namespace drevik
