#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "modal.h"
#include "score_sheet.h"
#include "torg_dialog.h"

namespace drevik {
namespace {

using test::WhenModal;

constexpr QRect MainRect{100, 50, 700, 500};
constexpr QRect Desk{261, 70, 177, 160};

class TorgDialog : public testing::Test {
 protected:
  TorgDialog() { main.setGeometry(MainRect); }

  Game game;
  QWidget main;
  TTabl sheet{game, &main};
  TTorgDlg dialog{sheet, &main, [] { return Desk; }};
};

enum class Side { Middle, LeftOfDesk, RightOfDesk };

struct ModeCase {
  int mode;
  const char* caption;
  const char* label1;
  const char* label2;
  const char* ok;
  bool cancelShown;
  const char* cancel;
  bool trackShown;
  Side side;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << "Mode" << c.mode;
}

// Every mode the game uses, with the hint a caller may have left on the dialog.
const ModeCase ModeCases[] = {
    {0, "Моя ставка будет...", "Ставлю 100", "hint", "Ставлю", true, "Пас", true, Side::Middle},
    {1, "Заявление игры.", "Играю 100", "", "Погнали", false, nullptr, true, Side::Middle},
    {4, "Вопрос такой", "Пересдать ?", "У тебя меньше 14 очков", "Аха", true, "Не стоит", false,
     Side::Middle},
    {5, "Вопрос такой", "Пересдать ?", "В прикупе 2 девятки", "Аха", true, "Не стоит", false,
     Side::RightOfDesk},
    {6, "Вопрос такой", "Пересдать ?", "У тебя 4 девятки", "Аха", true, "Не стоит", false,
     Side::Middle},
    {7, "Левый: Не хочу играть !", "", "У меня меньше 14 очков", "Аха", false, nullptr, false,
     Side::Middle},
    {8, "Правый: Не буду играть !", "", "У меня меньше 14 очков", "Аха", false, nullptr, false,
     Side::Middle},
    {9, "Левый: Не хочу играть !", "", "В прикупе 2 девятки", "Аха", false, nullptr, false,
     Side::LeftOfDesk},
    {10, "Правый: Не буду играть !", "", "В прикупе 2 девятки", "Аха", false, nullptr, false,
     Side::RightOfDesk},
    {11, "Левый: Не хочу играть !", "", "У меня 4 девятки", "Аха", false, nullptr, false,
     Side::Middle},
    {12, "Правый: Не буду играть !", "", "У меня 4 девятки", "Аха", false, nullptr, false,
     Side::Middle},
    {13, "Вопрос такой", "Ответь мне.", "Хваль не нужная, да ?", "Нужная", true, "Плевать", false,
     Side::Middle},
    {14, "Вопрос такой", "Пересдать ?", "Прикуп меньше 5 очков", "Аха", true, "Не стоит", false,
     Side::RightOfDesk},
    {15, "Левый: Не хочу играть !", "", "Прикуп меньше 5 очков", "Аха", false, nullptr, false,
     Side::LeftOfDesk},
    {16, "Правый: Не буду играть !", "", "Прикуп меньше 5 очков", "Аха", false, nullptr, false,
     Side::RightOfDesk},
};

class TorgModes : public TorgDialog, public testing::WithParamInterface<ModeCase> {};

TEST_P(TorgModes, ShowsTheTextsButtonsAndPlaceOfTheMode) {
  const ModeCase& c = GetParam();
  TorgRequest request;
  request.Mode = static_cast<std::uint8_t>(c.mode);
  request.Hint = "hint";
  // A question after a refusal with everything switched off must still be answerable.
  request.OkEnabled = c.mode == 0;
  dialog.Prepare(request);
  dialog.FormShow();

  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
  EXPECT_EQ(dialog.Label1->text(), QString::fromUtf8(c.label1));
  EXPECT_EQ(dialog.Label2->text(), QString::fromUtf8(c.label2));
  EXPECT_EQ(dialog.OKBtn->text(), QString::fromUtf8(c.ok));
  EXPECT_TRUE(dialog.OKBtn->isEnabled());
  EXPECT_EQ(dialog.CancelBtn->isVisibleTo(&dialog), c.cancelShown);
  if (c.cancelShown) {
    EXPECT_EQ(dialog.CancelBtn->text(), QString::fromUtf8(c.cancel));
    EXPECT_TRUE(dialog.CancelBtn->isEnabled());
  }
  EXPECT_EQ(dialog.TrackBar1->isVisibleTo(&dialog), c.trackShown);
  EXPECT_TRUE(dialog.Button1->isVisibleTo(&dialog));

  // The dialog is 240 x 135; its bottom stands 160 above the main window's bottom.
  EXPECT_EQ(dialog.y(), 50 + 500 - 160 - 135);
  const int deskLeft = MainRect.left() + (MainRect.width() - Desk.width()) / 2;
  const int deskRight = deskLeft + Desk.width();
  switch (c.side) {
    case Side::LeftOfDesk:
      EXPECT_EQ(dialog.x(), 100 + 350 - 240 - 88);
      EXPECT_LE(dialog.x() + dialog.width(), deskLeft + 1);
      break;
    case Side::RightOfDesk:
      EXPECT_EQ(dialog.x(), 100 + (700 + 177) / 2);
      EXPECT_GE(dialog.x(), deskRight);
      break;
    case Side::Middle:
      EXPECT_EQ(dialog.x(), 100 + (700 - 240) / 2 - 5);
      break;
  }
}

TEST_P(TorgModes, TableOpensTheScoreSheetWithoutClosingTheDialog) {
  TorgRequest request;
  request.Mode = static_cast<std::uint8_t>(GetParam().mode);
  bool sheetSeen = false, stillOpen = false;
  WhenModal([&](QWidget*) {
    WhenModal([&](QWidget* open) {
      sheetSeen = open == &sheet;
      QTest::keyClick(&sheet, Qt::Key_Escape);
    });
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    stillOpen = dialog.isVisible();
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(dialog.Ask(request).Ok);
  EXPECT_TRUE(sheetSeen);
  EXPECT_TRUE(stillOpen);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, TorgModes, testing::ValuesIn(ModeCases),
                         [](const auto& param_info) {
                           return "Mode" + std::to_string(param_info.param.mode);
                         });

TEST_F(TorgDialog, QuestionAfterBidShowsNoTrackBarAndTheNextBidShowsItAgain) {
  TorgRequest question;
  question.Mode = 4;
  dialog.Prepare(question);
  dialog.FormShow();
  ASSERT_FALSE(dialog.TrackBar1->isVisibleTo(&dialog));

  TorgRequest bid;
  bid.Mode = 0;
  bid.TrackMin = 3;
  bid.TrackPos = 3;
  dialog.Prepare(bid);
  dialog.FormShow();
  EXPECT_TRUE(dialog.TrackBar1->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.CancelBtn->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Ставлю 115"));
}

TEST_F(TorgDialog, ReadoutFollowsTheThumb) {
  TorgRequest bid;
  dialog.Prepare(bid);
  dialog.FormShow();
  EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Ставлю 100"));
  dialog.TrackBar1->setValue(4);
  EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Ставлю 120"));

  TorgRequest declare;
  declare.Mode = 1;
  declare.TrackMin = 4;
  declare.TrackPos = 4;
  dialog.Prepare(declare);
  dialog.FormShow();
  EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Играю 120"));
  dialog.TrackBar1->setValue(9);
  EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Играю 145"));

  // Other modes leave the read-out alone.
  TorgRequest question;
  question.Mode = 13;
  dialog.Prepare(question);
  dialog.FormShow();
  dialog.TrackBar1->setValue(2);
  EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Ответь мне."));
}

TEST_F(TorgDialog, AskAnswersOkWithThePositionOfTheThumb) {
  TorgRequest bid;
  bid.TrackMin = 1;
  bid.TrackMax = 8;
  bid.TrackPos = 1;
  WhenModal([this](QWidget* open) {
    ASSERT_EQ(open, &dialog);
    QTest::keyClick(dialog.TrackBar1, Qt::Key_Right);
    QTest::keyClick(dialog.TrackBar1, Qt::Key_Right);
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Ставлю 115"));
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  const TorgAnswer answer = dialog.Ask(bid);
  EXPECT_TRUE(answer.Ok);
  EXPECT_EQ(answer.Position, 3);
}

TEST_F(TorgDialog, PressPassLeavesOnlyPassToPress) {
  TorgRequest bid;
  bid.TrackVisible = false;
  bid.ReadoutVisible = false;
  bid.OkEnabled = false;
  bid.Hint = "Дави \"ПАС\"";
  WhenModal([this](QWidget* open) {
    ASSERT_EQ(open, &dialog);
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Дави \"ПАС\""));
    EXPECT_FALSE(dialog.TrackBar1->isVisible());
    EXPECT_FALSE(dialog.Label1->isVisible());
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    EXPECT_TRUE(dialog.CancelBtn->isVisible());
    EXPECT_TRUE(dialog.CancelBtn->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  });
  EXPECT_FALSE(dialog.Ask(bid).Ok);
}

struct EscCase {
  const char* name;
  std::uint8_t mode;
  bool cancelEnabled;
  bool escCloses;
};

void PrintTo(const EscCase& c, std::ostream* os) {
  *os << c.name;
}

const EscCase EscCases[] = {
    {"BidWithPass", 0, true, true},    {"OpenerMayNotPass", 0, false, false},
    {"Declaration", 1, true, false},   {"Redeal", 4, false, true},
    {"Marriage", 13, true, true},      {"LeftRefuses", 7, true, false},
    {"RightRefuses", 16, true, false},
};

class TorgEsc : public TorgDialog, public testing::WithParamInterface<EscCase> {};

TEST_P(TorgEsc, EscAndCloseActOnlyWhileCancelIsOffered) {
  const EscCase& c = GetParam();
  TorgRequest request;
  request.Mode = c.mode;
  request.CancelEnabled = c.cancelEnabled;
  bool stillOpen = false;
  WhenModal([&](QWidget*) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    if (!dialog.isVisible())
      return;
    dialog.close();
    stillOpen = dialog.isVisible();
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  const TorgAnswer answer = dialog.Ask(request);
  EXPECT_EQ(stillOpen, !c.escCloses);
  EXPECT_EQ(answer.Ok, !c.escCloses);
}

INSTANTIATE_TEST_SUITE_P(Modes, TorgEsc, testing::ValuesIn(EscCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TorgDialog, HasNoCloseBox) {
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(TorgDialog, TableOpensTheScoreSheetAndTheDialogStaysOpen) {
  TorgRequest question;
  question.Mode = 9;
  bool sheetSeen = false, dialogOpenUnderSheet = false, dialogOpenAfter = false;
  WhenModal([&](QWidget*) {
    WhenModal([&](QWidget* open) {
      sheetSeen = open == &sheet;
      dialogOpenUnderSheet = dialog.isVisible();
      QTest::mouseClick(sheet.OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    dialogOpenAfter = dialog.isVisible();
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(dialog.Ask(question).Ok);
  EXPECT_TRUE(sheetSeen);
  EXPECT_TRUE(dialogOpenUnderSheet);
  EXPECT_TRUE(dialogOpenAfter);
}

}  // namespace
}  // namespace drevik
