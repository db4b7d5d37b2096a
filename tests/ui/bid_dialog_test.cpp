#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <optional>

#include "common/dialog_look.h"
#include "game/model/question_answer.h"
#include "tests/ui/modal.h"
#include "ui/bid_dialog.h"
#include "ui/score_sheet_dialog.h"

namespace drevik {
namespace {

using test::WhenModal;

constexpr QRect MainRect{100, 50, 700, 500};
constexpr QRect Desk{261, 70, 177, 160};

// Opens the dialog and runs the event loop until it is answered (by the test's
// WhenModal hooks).
QuestionAnswer AnswerOf(BidDialog& dialog, const QuestionRequest& request) {
  std::optional<QuestionAnswer> answer;
  dialog.Open(request, [&answer](QuestionAnswer a) { answer = a; });
  while (!answer)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return *answer;
}

class BidDialogTest : public testing::Test {
 protected:
  BidDialogTest() { main.setGeometry(MainRect); }

  GameState game;
  QWidget main;
  ScoreSheetDialog sheet{game, &main};
  BidDialog dialog{sheet, &main, [] { return Desk; }};
};

enum class Side { Middle, LeftOfDesk, RightOfDesk };

struct ModeCase {
  int mode;
  const char* caption;
  const char* readout;
  const char* hint;
  const char* ok;
  bool cancelShown;
  const char* cancel;
  bool sliderShown;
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
    {7, "Левый: Не хочу играть !", "Левый: Не хочу играть !", "У меня меньше 14 очков", "Аха",
     false, nullptr, false, Side::Middle},
    {8, "Правый: Не буду играть !", "Правый: Не буду играть !", "У меня меньше 14 очков", "Аха",
     false, nullptr, false, Side::Middle},
    {9, "Левый: Не хочу играть !", "Левый: Не хочу играть !", "В прикупе 2 девятки", "Аха", false,
     nullptr, false, Side::LeftOfDesk},
    {10, "Правый: Не буду играть !", "Правый: Не буду играть !", "В прикупе 2 девятки", "Аха",
     false, nullptr, false, Side::RightOfDesk},
    {11, "Левый: Не хочу играть !", "Левый: Не хочу играть !", "У меня 4 девятки", "Аха", false,
     nullptr, false, Side::Middle},
    {12, "Правый: Не буду играть !", "Правый: Не буду играть !", "У меня 4 девятки", "Аха", false,
     nullptr, false, Side::Middle},
    {13, "Вопрос такой", "Ответь мне.", "Хваль не нужная, да ?", "Нужная", true, "Плевать", false,
     Side::Middle},
    {14, "Вопрос такой", "Пересдать ?", "Прикуп меньше 5 очков", "Аха", true, "Не стоит", false,
     Side::RightOfDesk},
    {15, "Левый: Не хочу играть !", "Левый: Не хочу играть !", "Прикуп меньше 5 очков", "Аха",
     false, nullptr, false, Side::LeftOfDesk},
    {16, "Правый: Не буду играть !", "Правый: Не буду играть !", "Прикуп меньше 5 очков", "Аха",
     false, nullptr, false, Side::RightOfDesk},
};

class BidDialogModes : public BidDialogTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(BidDialogModes, ShowsTheTextsButtonsAndPlaceOfTheMode) {
  const ModeCase& c = GetParam();
  QuestionRequest request;
  request.Mode = static_cast<Question>(c.mode);
  request.Hint = "hint";
  // A question after a refusal with everything switched off must still be answerable.
  request.OkEnabled = c.mode == 0;
  dialog.Prepare(request);
  dialog.PlaceAndFill();

  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
  EXPECT_EQ(dialog.valueReadout()->text(), QString::fromUtf8(c.readout));
  EXPECT_EQ(dialog.hint()->text(), QString::fromUtf8(c.hint));
  EXPECT_EQ(dialog.okButton()->text(), QString::fromUtf8(c.ok));
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  EXPECT_EQ(dialog.cancelButton()->isVisibleTo(&dialog), c.cancelShown);
  if (c.cancelShown) {
    EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8(c.cancel));
    EXPECT_TRUE(dialog.cancelButton()->isEnabled());
  }
  EXPECT_EQ(dialog.bidSlider()->isVisibleTo(&dialog), c.sliderShown);
  EXPECT_TRUE(dialog.scoreSheetButton()->isVisibleTo(&dialog));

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

TEST_P(BidDialogModes, TheTitleShowsWholeOrIsSaidInside) {
  QuestionRequest request;
  request.Mode = static_cast<Question>(GetParam().mode);
  dialog.Prepare(request);
  dialog.show();
  QApplication::processEvents();
  const QString title = dialog.windowTitle();
  if (dialog.width() >= TitleFitWidth(dialog))
    return;
  // Too narrow for its title: the title's words stand whole in a label, or the dialog
  // says what the title says in its own words.
  const QStringList said = {QStringLiteral("Ставлю"), QStringLiteral("Играю"),
                            QStringLiteral("Пересдать ?"), QStringLiteral("Ответь мне.")};
  bool shown = false;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->isVisible())
      continue;
    const bool whole =
        label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text());
    const bool same = label->text() == title;
    const bool sameMeaning = std::any_of(said.begin(), said.end(), [&](const QString& words) {
      return label->text().startsWith(words);
    });
    shown = shown || (whole && (same || (sameMeaning && !title.contains(':'))));
  }
  EXPECT_TRUE(shown) << title.toStdString();
  dialog.hide();
}

TEST_P(BidDialogModes, TableOpensTheScoreSheetWithoutClosingTheDialog) {
  QuestionRequest request;
  request.Mode = static_cast<Question>(GetParam().mode);
  bool sheetSeen = false, stillOpen = false;
  WhenModal([&](QWidget*) {
    // The sheet opens without a loop of its own: it is the modal window at once. Asked
    // here, not from a later timer, which a busy machine may let the dialog's answer overtake.
    QTest::mouseClick(dialog.scoreSheetButton(), Qt::LeftButton);
    sheetSeen = QApplication::activeModalWidget() == &sheet;
    stillOpen = dialog.isVisible();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(AnswerOf(dialog, request).Ok);
  EXPECT_TRUE(sheetSeen);
  EXPECT_TRUE(stillOpen);
}

// Enter presses the default button and Space the focused one, in the window the player sees:
// the dialog, made the active window.
TEST_P(BidDialogModes, EnterAndSpaceAnswerAsOkDoes) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    QuestionRequest request;
    request.Mode = static_cast<Question>(GetParam().mode);
    request.TrackVisible = GetParam().sliderShown;
    bool sheetOpened = false;
    WhenModal([&](QWidget*) {
      dialog.activateWindow();
      QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
      QTest::keyClick(focus, key);
      sheetOpened = sheet.isVisible();
      if (sheetOpened)
        sheet.reject();
      // Space on the slider moves nothing and answers nothing: OK then takes it.
      if (dialog.isVisible())
        QTest::keyClick(focus, Qt::Key_Return);
    });
    EXPECT_TRUE(AnswerOf(dialog, request).Ok) << key;
    EXPECT_FALSE(sheetOpened) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, BidDialogModes, testing::ValuesIn(ModeCases),
                         [](const auto& param_info) {
                           return "Mode" + std::to_string(param_info.param.mode);
                         });

TEST_F(BidDialogTest, QuestionAfterBidHidesTheSliderAndTheNextBidShowsItAgain) {
  QuestionRequest question;
  question.Mode = Question::Under14;
  dialog.Prepare(question);
  dialog.PlaceAndFill();
  ASSERT_FALSE(dialog.bidSlider()->isVisibleTo(&dialog));

  QuestionRequest bid;
  bid.Mode = Question::Bid;
  bid.TrackMin = 3;
  bid.TrackPos = 3;
  dialog.Prepare(bid);
  dialog.PlaceAndFill();
  EXPECT_TRUE(dialog.bidSlider()->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.cancelButton()->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.valueReadout()->text(), QStringLiteral("Ставлю 115"));
}

TEST_F(BidDialogTest, ReadoutFollowsTheThumb) {
  QuestionRequest bid;
  dialog.Prepare(bid);
  dialog.PlaceAndFill();
  EXPECT_EQ(dialog.valueReadout()->text(), QStringLiteral("Ставлю 100"));
  dialog.bidSlider()->setValue(4);
  EXPECT_EQ(dialog.valueReadout()->text(), QStringLiteral("Ставлю 120"));

  QuestionRequest declare;
  declare.Mode = Question::Declare;
  declare.TrackMin = 4;
  declare.TrackPos = 4;
  dialog.Prepare(declare);
  dialog.PlaceAndFill();
  EXPECT_EQ(dialog.valueReadout()->text(), QStringLiteral("Играю 120"));
  dialog.bidSlider()->setValue(9);
  EXPECT_EQ(dialog.valueReadout()->text(), QStringLiteral("Играю 145"));

  // Other modes leave the read-out alone.
  QuestionRequest question;
  question.Mode = Question::Marriage;
  dialog.Prepare(question);
  dialog.PlaceAndFill();
  dialog.bidSlider()->setValue(2);
  EXPECT_EQ(dialog.valueReadout()->text(), QStringLiteral("Ответь мне."));
}

// The handle of the slider, in the dialog's coordinates.
QRect HandleRect(const BidDialog& dialog) {
  QSlider* slider = dialog.bidSlider();
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.tickPosition = slider->tickPosition();
  option.tickInterval = slider->tickInterval();
  option.subControls = QStyle::SC_SliderHandle | QStyle::SC_SliderGroove;
  const QRect handle =
      slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
  return handle.translated(slider->pos());
}

class BidDialogMouse : public BidDialogTest, public testing::WithParamInterface<Question> {
 protected:
  // Shows the dialog with the thumb at 2 of 0..10; the mouse goes through the
  // window, so it reaches whatever widget lies under it, as a player's does.
  void ShowAtTwo() {
    QuestionRequest request;
    request.Mode = GetParam();
    request.TrackMax = 10;
    request.TrackPos = 2;
    dialog.Prepare(request);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
};

TEST_P(BidDialogMouse, DraggingTheHandleByItsMiddleMovesTheThumb) {
  ShowAtTwo();
  const QPoint grip = HandleRect(dialog).center();
  const int step = dialog.bidSlider()->width() / 10;
  QWindow* window = dialog.windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, grip);
  for (int dx = step / 2; dx <= 4 * step; dx += step / 2)
    QTest::mouseMove(window, grip + QPoint(dx, 0));
  QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(4 * step, 0));
  EXPECT_GE(dialog.bidSlider()->value(), 5);
  EXPECT_EQ(dialog.valueReadout()->text().right(3),
            QString::number(TrackValue(dialog.bidSlider()->value())));
}

TEST_P(BidDialogMouse, ClickingTheGrooveMovesTheThumbTowardsTheClick) {
  ShowAtTwo();
  const QRect handle = HandleRect(dialog);
  // Three quarters along, where the hint's line crosses the groove.
  const QRect track = dialog.bidSlider()->geometry();
  const QPoint groove(track.left() + track.width() * 3 / 4, handle.center().y());
  QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, groove);
  EXPECT_GT(dialog.bidSlider()->value(), 2);
}

INSTANTIATE_TEST_SUITE_P(BidAndDeclaration, BidDialogMouse,
                         testing::Values(Question::Bid, Question::Declare),
                         [](const auto& param_info) {
                           return param_info.param == Question::Bid ? "Bid" : "Declaration";
                         });

TEST_F(BidDialogTest, AskAnswersOkWithThePositionOfTheThumb) {
  QuestionRequest bid;
  bid.TrackMin = 1;
  bid.TrackMax = 8;
  bid.TrackPos = 1;
  WhenModal([this](QWidget* open) {
    ASSERT_EQ(open, &dialog);
    QTest::keyClick(dialog.bidSlider(), Qt::Key_Right);
    QTest::keyClick(dialog.bidSlider(), Qt::Key_Right);
    EXPECT_EQ(dialog.valueReadout()->text(), QStringLiteral("Ставлю 115"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  const QuestionAnswer answer = AnswerOf(dialog, bid);
  EXPECT_TRUE(answer.Ok);
  EXPECT_EQ(answer.Position, 3);
}

TEST_F(BidDialogTest, PressPassLeavesOnlyPassToPress) {
  QuestionRequest bid;
  bid.TrackVisible = false;
  bid.ReadoutVisible = false;
  bid.OkEnabled = false;
  bid.Hint = "Дави \"ПАС\"";
  WhenModal([this](QWidget* open) {
    ASSERT_EQ(open, &dialog);
    EXPECT_EQ(dialog.hint()->text(), QStringLiteral("Дави \"ПАС\""));
    EXPECT_FALSE(dialog.bidSlider()->isVisible());
    EXPECT_FALSE(dialog.valueReadout()->isVisible());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.cancelButton()->isVisible());
    EXPECT_TRUE(dialog.cancelButton()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(AnswerOf(dialog, bid).Ok);
}

TEST_F(BidDialogTest, PressPassSaysWhyTheHandCanGoNoHigher) {
  const struct {
    int ceiling;
    const char* reason;
  } cases[] = {
      {120, "Без хвали — не выше 120"},
      {160, "С хвалями — не выше 160"},
  };
  for (const auto& c : cases) {
    QuestionRequest bid;
    bid.TrackVisible = false;
    bid.ReadoutVisible = false;
    bid.OkEnabled = false;
    bid.Hint = "Дави \"ПАС\"";
    bid.Ceiling = c.ceiling;
    dialog.Prepare(bid);
    dialog.show();
    EXPECT_EQ(dialog.hint()->text(), QStringLiteral("Дави \"ПАС\"")) << "the words kept";
    EXPECT_EQ(dialog.ceilingReason()->text(), QString::fromUtf8(c.reason));
    EXPECT_TRUE(dialog.ceilingReason()->isVisible());
    EXPECT_FALSE(dialog.ceilingReason()->geometry().intersects(dialog.okButton()->geometry()));
    dialog.hide();
  }
  dialog.Prepare(QuestionRequest{});
  dialog.show();
  EXPECT_FALSE(dialog.ceilingReason()->isVisible()) << "a bid the hand allows says no reason";
  dialog.hide();
}

struct EscCase {
  const char* name;
  std::uint8_t mode;
  bool cancelEnabled;
  bool escCloses;
  bool answersOk;  // what closing answers
};

void PrintTo(const EscCase& c, std::ostream* os) {
  *os << c.name;
}

// A computer player's refusal has OK alone: closing it is taking it as read.
const EscCase EscCases[] = {
    {"BidWithPass", 0, true, true, false},
    {"OpenerMayNotPass", 0, false, false, true},
    {"Declaration", 1, true, false, true},
    {"Redeal", 4, false, true, false},
    {"Marriage", 13, true, true, false},
    {"LeftRefuses", 7, true, true, true},
    {"RightRefusesOverNines", 10, true, true, true},
    {"RightRefuses", 16, true, true, true},
};

class BidDialogEsc : public BidDialogTest, public testing::WithParamInterface<EscCase> {};

TEST_P(BidDialogEsc, EscAndCloseActAsCancelOrAsTheOnlyAnswer) {
  const EscCase& c = GetParam();
  QuestionRequest request;
  request.Mode = static_cast<Question>(c.mode);
  request.CancelEnabled = c.cancelEnabled;
  bool stillOpen = false;
  WhenModal([&](QWidget*) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    if (!dialog.isVisible())
      return;
    dialog.close();
    stillOpen = dialog.isVisible();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  const QuestionAnswer answer = AnswerOf(dialog, request);
  EXPECT_EQ(stillOpen, !c.escCloses);
  EXPECT_EQ(answer.Ok, c.answersOk);
}

INSTANTIATE_TEST_SUITE_P(Modes, BidDialogEsc, testing::ValuesIn(EscCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(BidDialogTest, TheBidIsChosenWithTheKeys) {
  QuestionRequest request;
  request.Mode = Question::Bid;
  request.TrackMin = 0;
  request.TrackMax = 20;
  request.TrackPos = 0;
  request.TrackVisible = request.ReadoutVisible = true;
  request.OkEnabled = request.CancelEnabled = true;
  WhenModal([&](QWidget*) {
    // The focus within the dialog: the window itself may not be active here.
    QWidget* focus = dialog.focusWidget();
    EXPECT_EQ(focus, dialog.bidSlider()) << "the slider takes the keys";
    if (focus == nullptr)
      focus = &dialog;
    QTest::keyClick(focus, Qt::Key_Right);
    QTest::keyClick(focus, Qt::Key_Right);
    QTest::keyClick(focus, Qt::Key_PageUp);
    QTest::keyClick(focus, Qt::Key_Left);
    QTest::keyClick(focus, Qt::Key_Return);
  });
  const QuestionAnswer answer = AnswerOf(dialog, request);
  EXPECT_TRUE(answer.Ok);
  EXPECT_EQ(answer.Position, 2);
}

TEST_F(BidDialogTest, HasNoCloseBox) {
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(BidDialogTest, TableOpensTheScoreSheetAndTheDialogStaysOpen) {
  QuestionRequest question;
  question.Mode = Question::LeftTwoNines;
  bool sheetOverDialog = false, sheetClosed = false, dialogOpenAfter = false;
  WhenModal([&](QWidget*) {
    // The sheet opens over the dialog and the click returns at once.
    QTest::mouseClick(dialog.scoreSheetButton(), Qt::LeftButton);
    sheetOverDialog =
        QApplication::activeModalWidget() == &sheet && sheet.isVisible() && dialog.isVisible();
    QTest::mouseClick(sheet.okButton(), Qt::LeftButton);
    sheetClosed = !sheet.isVisible();
    dialogOpenAfter = dialog.isVisible();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(AnswerOf(dialog, question).Ok);
  EXPECT_TRUE(sheetOverDialog);
  EXPECT_TRUE(sheetClosed);
  EXPECT_TRUE(dialogOpenAfter);
}

}  // namespace
}  // namespace drevik
