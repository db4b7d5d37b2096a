/*
 * Runs the main window with the fixture's recording commands and checks its geometry, menus,
 * colours, stored settings and input handling. A test that needs stored settings or a player's
 * name sets them before Start, which shows the window and then runs the start-up; closing the
 * window frees the cards and writes drevik.ini, whose text is then compared. The game's side is
 * reached through the fixture's table, which changes the same widgets that the tests read from the
 * form. Colour commands open a dialog, which AnswerColourDialog must answer before the result is
 * checked.
 */
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <vector>

#include "card/hot_card.h"
#include "club/record.h"
#include "game/model/random.h"
#include "resources/bitmaps.h"
#include "tests/file_size_limit.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/label_colour.h"
#include "ui/readable_colour.h"
#include "ui/settings_dialog.h"
#include "ui/stored_colour.h"

namespace drevik::test {
namespace {

// The table's plain colour is the Window role of its panel's palette, so it can be read even while
// a background picture covers the panel.
QColor TableColour(const MainWindow& form) {
  return form.tablePanel()->palette().color(QPalette::Window);
}

TEST_F(MainWindowTest, ControlsStandAtTheirDesignPlaces) {
  Start();
  EXPECT_EQ(form.windowTitle(), "Drevik");
  // What the window's frame adds, zero where the platform draws none. The minimum size is set for
  // the inside, so the frame is added to compare with the outer 560 x 430.
  const QSize frame = form.frameGeometry().size() - form.size();
  EXPECT_EQ(form.minimumSize() + frame, QSize(560, 430)) << "the least outer size";
  // The bounds are relative to the control's own parent. The points frame, for example, ends at 2
  // + 213 = 215 and 28 + 27 = 55, which leaves 2 pixels inside the score panel of 217 x 57.
  const struct {
    QWidget* control;
    QRect bounds;
  } places[] = {
      {form.dealButton(), {3, 2, 98, 37}},       {form.nextButton(), {63, 2, 90, 37}},
      {form.takeBackButton(), {155, 2, 90, 37}}, {form.message(), {269, 2, 331, 20}},
      {form.message2(), {269, 20, 404, 20}},     {form.playerName(), {68, 6, 81, 16}},
      {form.leftNameFrame(), {2, 1, 63, 55}},    {form.rightNameFrame(), {152, 1, 63, 55}},
      {form.pointsFrame(), {2, 28, 213, 27}},
  };
  for (const auto& place : places) {
    EXPECT_EQ(place.control->geometry(), place.bounds) << place.control->objectName().toStdString();
  }
  EXPECT_EQ(form.leftName()->pos(), QPoint(16, 6));
  EXPECT_EQ(form.rightName()->pos(), QPoint(163, 6));
  // The points are centred where the placeholder "0000" stands, in their columns.
  EXPECT_EQ(form.leftPoints()->geometry().center().x(), 33);
  // The three columns are 75 apart: 33, 108, 183.
  EXPECT_EQ(form.humanPoints()->geometry().center().x(), 108);
  EXPECT_EQ(form.rightPoints()->geometry().center().x(), 183);
  for (const QLabel* points : {form.leftPoints(), form.humanPoints(), form.rightPoints()}) {
    EXPECT_EQ(points->y(), 29);
    // Measured with the label's own font, so that three digits fit whichever font the machine
    // supplies.
    EXPECT_GE(points->width(), QFontMetrics(points->font()).horizontalAdvance("000"));
  }
  EXPECT_EQ(form.bottomPanel()->height(), 39);
  EXPECT_EQ(form.statusBar()->height(), 21);
  EXPECT_EQ(form.scorePanel()->size(), QSize(217, 57));
  EXPECT_EQ(form.trumpPanel()->size(), QSize(41, 40));
  EXPECT_EQ(form.trumpPicture()->size(), QSize(35, 34));
  EXPECT_EQ(form.leftName()->text(), "Левый");
  EXPECT_EQ(form.rightName()->text(), "Правый");
  EXPECT_EQ(form.message()->font().pixelSize(), 16);
  EXPECT_TRUE(form.message2()->font().bold());
  EXPECT_EQ(form.humanPoints()->font().pixelSize(), 21);
  EXPECT_EQ(form.status()->font().pixelSize(), 15);
  EXPECT_FALSE(form.trumpPanel()->isVisible());
  EXPECT_FALSE(form.nextButton()->isVisible());
  EXPECT_FALSE(form.takeBackButton()->isVisible());
  EXPECT_TRUE(form.dealButton()->isVisible()) << "a new game shows the deal button";
}

TEST_F(MainWindowTest, DesignSizeLayoutMatchesTheTable) {
  Start();
  SizeTable({591, 324});
  // An ASSERT, because the numbers below hold for this size only.
  ASSERT_EQ(form.tablePanel()->size(), QSize(591, 324));
  EXPECT_EQ(view.SideWidth, 167);
  // Centred across the table: (591 - 177) / 2 = 207.
  EXPECT_EQ(form.deskFrame()->geometry(), QRect(207, 70, 177, 160));
  // The human's card, 59 wide, is centred at (591 - 59) / 2 = 266; the other two stand 25 to
  // either side of it, at 241 and 291, and 60 higher.
  EXPECT_EQ(view.DeskPos[0], (Point{266, 140}));
  EXPECT_EQ(view.DeskPos[1], (Point{241, 80}));
  EXPECT_EQ(view.DeskPos[2], (Point{291, 80}));
  EXPECT_EQ(form.scorePanel()->pos(), QPoint(187, 2));
  // The picture leaves a border of 2 pixels on every side: 591 - 4 = 587 and 324 - 4 = 320.
  EXPECT_EQ(form.tablePicture()->geometry(), QRect(2, 2, 587, 320));
  EXPECT_EQ(form.leftTalk()->pos(), QPoint(10, 110));
  // The right side mirrors the left one: 591 - 10 - 167 = 414, with 167 as the side width.
  EXPECT_EQ(form.rightTalk()->pos(), QPoint(414, 110));
  // Counted up from the table's lower edge by the text's height, which depends on the font and so
  // is asked of the table.
  EXPECT_EQ(form.humanTalk()->y(), 324 - 100 - table.TextHeight(TextId::HumanTalk));
}

TEST_F(MainWindowTest, ADealAtTheDesignSizeLaysTheCardsOutByTheNumbers) {
  Start();
  SizeTable({591, 324});
  // A fixed seed makes the deal the same on every run. The checks below look at places, so they do
  // not depend on which card went to whom.
  game.Chance = Random(7);
  Step(Decision::NewGame());
  Step(Decision::Deal());
  // Collects the left edges of a row's cards in ascending order, since the order of the list need
  // not be the order on the table.
  const auto lefts = [&](const CardList& row) {
    std::vector<int> xs;
    for (const Card& k : row) {
      xs.push_back(form.CardWidget(k.Num)->x());
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  // A step of 49 about the middle card, which is centred at (591 - 59) / 2 = 266.
  EXPECT_EQ(lefts(game.Prikup), (std::vector<int>{217, 266, 315}));
  // Seven cards at a step of 18: the last starts at 10 + 6 * 18 = 118 and ends at 118 + 59 = 177,
  // which is the margin of 10 plus the side width of 167.
  EXPECT_EQ(lefts(game.Hand(LeftSeat)), (std::vector<int>{10, 28, 46, 64, 82, 100, 118}));
  // The same step from 414: the last card ends at 522 + 59 = 581, 10 short of the table's right
  // edge.
  EXPECT_EQ(lefts(game.Hand(RightSeat)), (std::vector<int>{414, 432, 450, 468, 486, 504, 522}));
  EXPECT_EQ(lefts(game.Hand(Human)).front(), 10);
  for (const Card& k : game.Prikup) {
    EXPECT_EQ(form.CardWidget(k.Num)->y(), 110);
    EXPECT_EQ(form.CardWidget(k.Num)->CardState(), CardBack);
  }
  for (const Card& k : game.Hand(Human)) {
    // The row keeps 10 pixels from the lower edge: 324 - 80 - 10 = 234.
    EXPECT_EQ(form.CardWidget(k.Num)->y(), 234);
    EXPECT_EQ(form.CardWidget(k.Num)->CardState(), CardFace);
    EXPECT_EQ((form.CardWidget(k.Num)->x() - 10) % 56, 0) << "a step of 56 for seven cards";
  }
  for (const Card& k : game.Hand(LeftSeat)) {
    EXPECT_EQ(form.CardWidget(k.Num)->y(), 20);
  }
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts) {
  Start();
  // An empty key sequence means that the item must have no shortcut. Both the menus themselves,
  // through their menuAction, and plain items are compared.
  const struct {
    QAction* item;
    const char* caption;
    QKeySequence keys;
  } items[] = {
      {form.fileMenu()->menuAction(), "Файл", Qt::Key_F4},
      {form.scoreSheetAction(), "Показать таблицу игры", Qt::Key_F6},
      {form.clubAction(), "Чемпионы", Qt::Key_F3},
      {form.newGameAction(), "Ноая игра", Qt::Key_F2},
      {form.exitAction(), "Выход", QKeySequence(Qt::CTRL | Qt::Key_F4)},
      {form.optionsMenu()->menuAction(), "Параметры", {}},
      {form.settingsAction(), "Настройки...", Qt::Key_F5},
      {form.talkColourAction(), "Цвет букв на столе...", {}},
      {form.pictureMenu()->menuAction(), "Картинка", {}},
      {form.aboutAction(), "О программе", Qt::Key_F1},
      {form.quitAction(), "Выход !!!", {}},
      {form.backgroundActions()[0], "Цвет ...", {}},
      {form.backgroundActions()[7], "Фон 7", {}},
      {form.tableMenuBackgrounds()[0], "Цвет...", {}},
      {form.tableMenuBackgrounds()[3], "Фон 3", {}},
      {form.tableMenuTalkColour(), "Цвет шрифта", {}},
  };
  for (const auto& item : items) {
    EXPECT_EQ(item.item->text(), QString::fromUtf8(item.caption));
    EXPECT_EQ(item.item->shortcut(), item.keys) << item.caption;
  }
  EXPECT_TRUE(form.menuBar()->actions().contains(form.quitAction()));
  // The tag in an action's data is its index in both menus, so the pop-up item and the main menu
  // item of one background carry the same number.
  for (int tag = 0; tag < BackgroundCount; ++tag) {
    EXPECT_EQ(form.backgroundActions()[static_cast<std::size_t>(tag)]->objectName(),
              QStringLiteral("background%1").arg(tag));
    EXPECT_EQ(form.backgroundActions()[static_cast<std::size_t>(tag)]->data().toInt(), tag);
    EXPECT_EQ(form.tableMenuBackgrounds()[static_cast<std::size_t>(tag)]->data().toInt(), tag);
  }
  EXPECT_EQ(form.tableMenuBackgrounds()[1]->objectName(), "tableBackground1");
  EXPECT_EQ(form.tableMenuBackgrounds()[7]->objectName(), "tableBackground7");
}

// Where the very first start opens the window of 600 x 450 on the primary screen, which shows
// it without a frame in these tests.
QPoint FirstPlace() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Half of the room left over goes before the window: an area of 800 x 600 at the origin gives
  // (800 - 600) / 2 = 100 and (600 - 450) / 2 = 75.
  return {area.left() + (area.width() - 600) / 2, area.top() + (area.height() - 450) / 2};
}

TEST_F(MainWindowTest, FirstStartWithoutSettingsUsesEveryDefault) {
  // The steps of Start are run apart here, so that FirstLook is seen as ShowAsStored leaves it,
  // before the start-up can touch it.
  form.ShowAsStored();
  EXPECT_TRUE(view.FirstLook) << "the first game will say where the look is changed";
  form.StartUp();
  QApplication::processEvents();
  EXPECT_EQ(TableColour(form), QColor(Qt::black));
  EXPECT_TRUE(form.backgroundActions()[0]->isChecked());
  EXPECT_TRUE(form.tablePicture()->pixmap().isNull());
  EXPECT_EQ(view.CardBack, 1);
  EXPECT_TRUE(view.HighlightPlayable);
  // The stored number keeps red in its lowest byte: 13434794 is 0xCCFFAA, that is red 170, green
  // 255, blue 204, the colour checked on the cards below.
  EXPECT_EQ(view.HighlightColour, 13434794u);
  EXPECT_EQ(view.AnimationStep, 20);
  EXPECT_EQ(RulesToInt(game.Rules), 367);
  EXPECT_EQ(form.pos(), FirstPlace()) << "the usual size, centred on the screen";
  EXPECT_EQ(form.size(), QSize(600, 450));
  EXPECT_EQ(settingsShown, 1) << "a new game opens the settings dialog";
  // The bitmap's number is one above the stored back: CardBack 1 shows BK2. It is loaded at the
  // window's pixel ratio, as images of another scale would not compare equal.
  const QImage back = LoadBitmapImage(u"BK2", form.devicePixelRatioF());
  for (int num = 1; num <= CardCount; ++num) {
    ASSERT_NE(form.CardWidget(num), nullptr);
    EXPECT_EQ(form.CardWidget(num)->BackBitmap(), back) << num;
    EXPECT_EQ(form.CardWidget(num)->HotMouseColor(), QColor(170, 255, 204)) << num;
  }
}

TEST_F(MainWindowTest, TheTwentyFourCardsAreMadeOnTheTable) {
  Start();
  for (int num = 1; num <= CardCount; ++num) {
    HotCard* card = form.CardWidget(num);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parentWidget(), form.tablePanel());
    EXPECT_EQ(card->objectName(), QStringLiteral("card%1").arg(num));
    EXPECT_EQ(card->Tag(), num);
    // Cards are numbered from 1 to 24 and their codes follow at a fixed distance, so they run from
    // 29 to 52.
    EXPECT_EQ(card->Code(), num + 28);
    EXPECT_EQ(card->size(), QSize(59, 80));
    EXPECT_FALSE(card->Stretch());
    // Parked beyond the table's left edge until dealt: a card 59 wide at -100 ends at -41, wholly
    // out of sight.
    EXPECT_EQ(card->x(), -100);
  }
  // The numbers just outside 1 to 24 give null and not a neighbouring card.
  EXPECT_EQ(form.CardWidget(0), nullptr);
  EXPECT_EQ(form.CardWidget(25), nullptr);
}

TEST_F(MainWindowTest, SettingsFromTheFileAreApplied) {
  // The file mixes hexadecimal and decimal numbers, and both must be read. Red is the lowest byte:
  // 0xFF is red, 65280 (0xFF00) green, 16711680 (0xFF0000) blue and 0x00FFFF yellow.
  WriteText("drevik.ini",
            "[Settings]\nDeskColor=0xFF\nBGround=3\nHoTHotCards=0\nMyWords=65280\n"
            "DFColor=16711680\nDeskTop=2\nASpeed=50\nRules=1024\nHotColor=0x00FFFF\n"
            "[Position]\nLeft=30\nTop=40\nWidth=700\nHeight=500\n");
  Start();
  EXPECT_EQ(TableColour(form), QColor(255, 0, 0));
  EXPECT_EQ(TextColour(form.message()), QColor(0, 255, 0));
  for (const QLabel* label : {form.leftTalk(), form.rightTalk(), form.humanTalk()}) {
    EXPECT_EQ(TextColour(label), QColor(0, 0, 255));
  }
  EXPECT_TRUE(form.backgroundActions()[2]->isChecked());
  // Compared in device-independent pixels, because on a dense screen the pixmap itself holds more
  // pixels than the label's size says.
  EXPECT_EQ(form.tablePicture()->pixmap().deviceIndependentSize().toSize(),
            form.tablePicture()->size())
      << "the picture covers the table at its restored size";
  EXPECT_FALSE(view.HighlightPlayable);
  EXPECT_EQ(view.AnimationStep, 50);
  EXPECT_EQ(form.CardWidget(1)->HotMouseColor(), QColor(255, 255, 0));
  // BGround chooses the card back and DeskTop the table's background: BGround=3 gives BK4, while
  // DeskTop=2 checks background 2 above.
  EXPECT_EQ(form.CardWidget(1)->BackBitmap(), LoadBitmapImage(u"BK4", form.devicePixelRatioF()));
  EXPECT_EQ(settingsShown, 0) << "rules 1024 start a game without the settings dialog";
  EXPECT_EQ(form.pos(), QPoint(30, 40));
  EXPECT_EQ(form.size(), QSize(700, 500));
  EXPECT_FALSE(view.FirstLook) << "a settings file: no first start";
}

TEST_F(MainWindowTest, AnEmptySettingsFileIsNoFirstStart) {
  // The file exists but holds no key, so each value falls back to its default; its mere presence
  // decides that this is not a first start.
  WriteText("drevik.ini", "");
  form.ShowAsStored();
  EXPECT_EQ(form.pos(), QPoint(100, 50)) << "the stored default, not the centre";
  EXPECT_FALSE(view.FirstLook);
}

TEST_F(MainWindowTest, StoredSystemColoursShowTheDesktopsColours) {
  // The top bit names a colour of the desktop's scheme by the index in the low byte.
  WriteText("drevik.ini",
            "[Settings]\nDeskColor=-2147483633\nMyWords=0x80000008\nDFColor=0x800000FF\n"
            "HotColor=0x80000018\n");
  Start();
  const QPalette desktop = QApplication::palette();
  // -2147483633 is 0x8000000F read as a signed number: the top bit marks a desktop colour and 0x0F
  // is index 15.
  EXPECT_EQ(TableColour(form), desktop.color(QPalette::Button)) << "index 15, button face";
  EXPECT_EQ(TextColour(form.message()), desktop.color(QPalette::Text)) << "index 8, window text";
  EXPECT_EQ(TextColour(form.leftTalk()), QColor(Qt::black)) << "an unknown index";
  // The view keeps the number as stored, so it goes through ColourFromStored before it can be
  // compared with a palette colour.
  EXPECT_EQ(ColourFromStored(view.HighlightColour), desktop.color(QPalette::ToolTipBase))
      << "index 24";
  EXPECT_EQ(form.CardWidget(1)->HotMouseColor(), desktop.color(QPalette::ToolTipBase));
}

TEST_F(MainWindowTest, OutOfRangeBackAndBackgroundStartPlainly) {
  // One value past each end and one that is no number: all three have to give the defaults, with
  // the start-up still reaching the making of the cards.
  WriteText("drevik.ini", "[Settings]\nDeskTop=9\nBGround=7\nASpeed=garbage\n");
  Start();
  EXPECT_TRUE(form.backgroundActions()[0]->isChecked());
  EXPECT_EQ(view.TableBackground, 0);
  EXPECT_EQ(view.CardBack, 1);
  EXPECT_EQ(view.AnimationStep, 20);
  EXPECT_TRUE(form.HasCards());
}

TEST_F(MainWindowTest, ARefusedLogInReadsAndWritesNothing) {
  // Set before Start, since the fixture's log-in command reads it at the moment the window asks.
  loginAnswer = false;
  WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
  Start();
  EXPECT_FALSE(form.HasCards());
  // Neither the file's 45 nor the default of 20: the view still has its initial value, so no
  // settings were applied to it.
  EXPECT_EQ(view.AnimationStep, 0);
  form.close();
  // The text is compared whole, so even a rewrite with the same values but more keys would show.
  EXPECT_EQ(ReadText("drevik.ini"), "[Settings]\nASpeed=45\n");
}

TEST_F(MainWindowTest, ClosingFreesTheCardsAndWritesTheSettings) {
  Start();
  // The view is the source of what is written on closing, so a change made here must turn up in
  // the file.
  view.AnimationStep = 35;
  form.close();
  EXPECT_TRUE(form.IsShutDown());
  for (int num = 1; num <= CardCount; ++num) {
    // Asked through the table, as the game would ask, and not through the form.
    EXPECT_FALSE(table.CardExists(num));
  }
  EXPECT_TRUE(form.SettingsWritten());
  const std::string text = ReadText("drevik.ini");
  EXPECT_NE(text.find("ASpeed=35"), std::string::npos);
  const std::string place = "Left=" + std::to_string(FirstPlace().x()) +
                            "\nTop=" + std::to_string(FirstPlace().y()) + "\n";
  // One search for the joined lines checks the order of the keys as well as their values.
  EXPECT_NE(text.find(place + "Width=600\nHeight=450\nState=0"), std::string::npos);
  // Delivers what is still queued after the cards have been freed; such an event must not reach
  // one of them.
  QApplication::processEvents();
}

// "Язык / Language" under "Параметры": the language in use checked, the one chosen kept in
// the settings file for the next start, which a message says in both languages.
TEST_F(MainWindowTest, TheLanguageChosenInTheMenuIsKeptForTheNextStart) {
  WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
  Start();
  LanguageMenu& languages = *form.languageMenu();
  EXPECT_TRUE(form.optionsMenu()->actions().contains(languages.menu()->menuAction()));
  EXPECT_EQ(languages.menu()->title(), QStringLiteral("Язык / Language"));
  EXPECT_TRUE(languages.action(Language::Russian)->isChecked()) << "the tests speak Russian";
  EXPECT_FALSE(languages.action(Language::English)->isChecked());
  languages.action(Language::English)->trigger();
  // Gives the message time to appear; it is then looked for among the window's children.
  QApplication::processEvents();
  QMessageBox* said = form.findChild<QMessageBox*>();
  ASSERT_NE(said, nullptr);
  EXPECT_TRUE(said->text().contains(QStringLiteral("next start"))) << said->text().toStdString();
  EXPECT_TRUE(said->text().contains(QStringLiteral("при следующем запуске")));
  said->close();
  form.close();
  // The key is checked as text and then read back, so that writing and reading have to agree on
  // the same code.
  EXPECT_NE(ReadText("drevik.ini").find("Language=en\n"), std::string::npos);
  EXPECT_EQ(ReadSettings("drevik.ini").Language, Language::English);
}

TEST_F(MainWindowTest, AFileWithoutTheLanguageKeyKeepsNone) {
  WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
  Start();
  form.close();
  // A language that nobody chose must not be written down on closing.
  EXPECT_EQ(ReadText("drevik.ini").find("Language"), std::string::npos);
}

TEST_F(MainWindowTest, AMaximisedCloseWritesStateTwoAndNoBounds) {
  WriteText("drevik.ini", "[Position]\nLeft=12\nTop=34\nWidth=640\nHeight=480\nState=2\n");
  Start();
  EXPECT_TRUE(form.isMaximized());
  form.close();
  const std::string text = ReadText("drevik.ini");
  // The place from before the maximising is kept: the size of the maximised window must not
  // overwrite 640 x 480, or there would be nothing to restore to.
  EXPECT_NE(text.find("[Position]\nLeft=12\nTop=34\nWidth=640\nHeight=480\nState=2\n"),
            std::string::npos)
      << text;
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenDoesNotStopTheClosing) {
  Start();
  {
    // The limit covers the closing only and is lifted at the end of the block. Ten bytes are too
    // few for the settings, so the write fails, yet close has to return true.
    FileSizeLimit full(10);  // as a full disk
    EXPECT_TRUE(form.close());
  }
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.SettingsWritten());
  EXPECT_TRUE(form.IsShutDown());
}

TEST_F(MainWindowTest, AReadOnlySettingsFileIsSaidOnceAtTheStartAndLeftAsItIs) {
  WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
  // Replaces all permission bits by the owner's right to read, after the text is written and
  // before the window looks at the file.
  std::filesystem::permissions("drevik.ini", std::filesystem::perms::owner_read);
  Start();
  EXPECT_EQ(view.AnimationStep, 45);
  const QList<QMessageBox*> boxes = form.findChildren<QMessageBox*>();
  // Exactly one box: the trouble is reported once, not for each thing that touches the file.
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes.front()->isVisible());
  EXPECT_NE(boxes.front()->text().toStdString().find("только для чтения"), std::string::npos);
  EXPECT_TRUE(form.HasCards()) << "the start goes on behind the message";
  boxes.front()->accept();
  // A changed value gives the closing something to write, so the unchanged text below shows that
  // the file was left alone.
  view.AnimationStep = 30;
  form.close();
  EXPECT_FALSE(form.SettingsWritten());
  EXPECT_EQ(ReadText("drevik.ini"), "[Settings]\nASpeed=45\n");
}

TEST_F(MainWindowTest, AWritableSettingsFileGivesNoMessage) {
  WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
  Start();
  // The counterpart of the read-only case: the same file with its usual permissions must open no
  // box.
  EXPECT_TRUE(form.findChildren<QMessageBox*>().isEmpty());
}

TEST_F(MainWindowTest, ThePlayersNameIsShownAsTyped) {
  const QString name = QStringLiteral("<h1>XX</h1>");
  // Given before Start, so that the start-up finds the player already there when it names the
  // seats.
  game.Player = NewMember(name.toStdString(), "p");
  Start();
  EXPECT_EQ(form.playerName()->text(), name);
  const QFontMetrics metrics(form.playerName()->font());
  // text() returns the tags however the label draws them, so the size has to tell: as rich text
  // only XX would be drawn, narrower than the whole string and as tall as a heading.
  EXPECT_GE(form.playerName()->sizeHint().width(), metrics.horizontalAdvance(name))
      << "every character of the name is drawn";
  EXPECT_LT(form.playerName()->sizeHint().height(), 2 * metrics.height()) << "no large heading";
}

TEST_F(MainWindowTest, TheNamesOverTheScoresTurnWithTheChair) {
  game.Player = NewMember("Vasya", "p");
  Start();
  // Reads the labels anew at each call, in the order left, own, right.
  const auto names = [this] {
    return std::vector<QString>{form.leftName()->text(), form.playerName()->text(),
                                form.rightName()->text()};
  };
  const std::vector<QString> fromSeat0 = names();
  EXPECT_EQ(fromSeat0, (std::vector<QString>{QStringLiteral("Левый"), QStringLiteral("Vasya"),
                                             QStringLiteral("Правый")}));
  form.NameSeats(RightSeat);
  // From the right seat the names move round by one: seat 0 is on the left, the right player in
  // the middle and the left player on the right. The order round the table stays the same.
  EXPECT_EQ(names(), (std::vector<QString>{QStringLiteral("Vasya"), QStringLiteral("Правый"),
                                           QStringLiteral("Левый")}))
      << "the right player's chair: seat 0 sits on its left";
  // Turning back must restore the first view exactly, so the turn is counted from seat 0 and not
  // from the chair shown last.
  form.NameSeats(Human);
  EXPECT_EQ(names(), fromSeat0);
}

// Stored window bounds no screen can show, from a hand-edited or damaged file.
class WindowPlaceTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowPlaceTest, TheWindowComesUpOnTheScreenAndIsStoredAsShown) {
  // The parameter holds only the lines of [Position]; a key it leaves out takes its default, so
  // most cases have one or two bad values among good ones.
  WriteText("drevik.ini", std::string("[Position]\n") + GetParam());
  Start();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect shown = form.frameGeometry();
  // The frame is included, so that the title bar too can be reached.
  EXPECT_TRUE(area.contains(shown)) << "shown at " << shown.x() << "," << shown.y() << " "
                                    << shown.width() << "x" << shown.height();
  EXPECT_GE(form.width(), form.minimumWidth());
  EXPECT_GE(form.height(), form.minimumHeight());
  // Taken before the closing, to compare with what is written: the corrected place must replace
  // the one in the file.
  const QRect bounds(form.pos(), form.size());
  form.close();
  const Settings stored = ReadSettings("drevik.ini");
  EXPECT_EQ(QRect(stored.Left, stored.Top, stored.Width, stored.Height), bounds);
}

// The values lie at or near the limits of a 32-bit int, where a plain sum of place and size
// overflows: 2000000000 + 2147483647 is 4147483647, above the greatest int 2147483647. Zero sizes
// must be raised to the minimum.
INSTANTIATE_TEST_SUITE_P(
    OutOfReach, WindowPlaceTest,
    ::testing::Values("Top=2147483640\n", "Left=2147483640\n", "Left=2147483647\nTop=2147483647\n",
                      "Width=2147483647\nHeight=2147483647\n",
                      "Left=-2147483648\nTop=-2147483648\nWidth=-2147483648\nHeight=-2147483648\n",
                      "Left=2000000000\nWidth=2147483647\n", "Width=0\nHeight=0\n"));

// The window's look as it first shows and once logged in: it must not change between.
class FirstLookTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The parts of the look that are compared: place and size without the frame, the table's plain
  // colour and the text of the human's points.
  struct Look {
    QRect bounds;
    QColor table;
    QString points;
  };
  Look Now() const {
    return {QRect(form.pos(), form.size()), TableColour(form), form.humanPoints()->text()};
  }
};

TEST_P(FirstLookTest, TheWindowFirstShowsAsItStaysOnTheScreen) {
  WriteText("drevik.ini", GetParam());
  std::optional<Look> first;
  // Calls seen at the first Show event. The exchange empties it before the call, so later shows do
  // not overwrite the first look, and returning false lets the window handle the event as usual.
  struct FirstShow : QObject {
    std::function<void()> seen;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Show && seen)
        std::exchange(seen, nullptr)();
      return false;
    }
  } filter;
  filter.seen = [&] { first = Now(); };
  // Installed before Start, because ShowAsStored is what shows the window.
  form.installEventFilter(&filter);
  loginAnswer = false;  // the look before log-in, and nothing started after it
  Start();
  // Stops here if no Show event came, since first is dereferenced below.
  ASSERT_TRUE(first.has_value());
  const QRect area = form.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(form.frameGeometry()))
      << "shown at " << form.x() << "," << form.y() << " " << form.frameGeometry().width() << "x"
      << form.frameGeometry().height() << " on " << area.width() << "x" << area.height();
  EXPECT_EQ(first->bounds, Now().bounds);
  EXPECT_EQ(first->table, TableColour(form));
  // Red only for the case that stores DeskColor=0xFF; the other cases leave the default black.
  EXPECT_EQ(first->table,
            ReadSettings("drevik.ini").TableColour == 0xFF ? QColor(255, 0, 0) : QColor(Qt::black));
  EXPECT_TRUE(first->points.isEmpty()) << "no placeholder before the first deal";
}

// No stored values, an ordinary place, a large window and impossible sizes: in each, any
// correction of the bounds has to be done before the first show.
INSTANTIATE_TEST_SUITE_P(
    StoredOrNot, FirstLookTest,
    ::testing::Values("", "[Settings]\nDeskColor=0xFF\n[Position]\nLeft=30\nTop=40\n",
                      "[Position]\nLeft=100\nTop=50\nWidth=1200\nHeight=900\n",
                      "[Position]\nWidth=2147483647\nHeight=2147483647\n"));

TEST_F(MainWindowTest, BackgroundThreeTilesTheDesignTableWithPartialTiles) {
  Start();
  SizeTable({591, 324});
  form.backgroundActions()[3]->trigger();
  EXPECT_EQ(view.TableBackground, 3);
  EXPECT_TRUE(form.backgroundActions()[3]->isChecked());
  const qreal dpr = form.devicePixelRatioF();
  const QImage picture = form.tablePicture()->pixmap().toImage();
  // The pixmap is counted in device pixels, so the logical size of 587 x 320 is multiplied by the
  // pixel ratio.
  ASSERT_EQ(picture.size(), QSize(587, 320) * dpr);
  const QImage tile = LoadBitmapImage(u"DT3", dpr);
  // The last column starts at 4 × 128 and the last row at 2 × 128.
  const struct {
    int x, y;
  } points[] = {{0, 0}, {127, 127}, {130, 5}, {512, 256}, {586, 319}, {586, 0}, {0, 319}};
  for (const auto& p : points) {
    // A place in the picture must equal the place in the tile at the remainder by 128: (586, 319)
    // is (74, 63) of the tile, inside the partial tile at the lower right corner.
    EXPECT_EQ(picture.pixel(static_cast<int>(p.x * dpr), static_cast<int>(p.y * dpr)),
              tile.pixel(static_cast<int>((p.x % 128) * dpr), static_cast<int>((p.y % 128) * dpr)))
        << p.x << "," << p.y;
  }
}

TEST_F(MainWindowTest, AResizeRetilesTheBackgroundButLeavesAPlainColour) {
  Start();
  form.backgroundActions()[5]->trigger();
  form.resize(form.size() + QSize(50, 30));
  QApplication::processEvents();
  EXPECT_EQ(form.tablePicture()->pixmap().deviceIndependentSize().toSize(),
            form.tablePicture()->size());

  // Background 0 is the plain colour, and its command opens the colour dialog, which has to be
  // answered before the resize.
  form.backgroundActions()[0]->trigger();
  AnswerColourDialog(colours, QColor(10, 20, 30));
  ASSERT_EQ(TableColour(form), QColor(10, 20, 30));
  form.resize(form.size() - QSize(20, 10));
  QApplication::processEvents();
  EXPECT_TRUE(form.tablePicture()->pixmap().isNull());
  // The resize must only lay the table out again; running the command of background 0 once more
  // would ask for a colour.
  EXPECT_EQ(colours.Dialog(), nullptr);
  EXPECT_EQ(TableColour(form), QColor(10, 20, 30));
}

TEST_F(MainWindowTest, ThePopUpBackgroundRunsTheMainMenuCommand) {
  Start();
  form.tableMenuBackgrounds()[5]->trigger();
  // The mark is read in the main menu though the pop-up item was triggered, and the old mark must
  // have gone: one background is checked at a time.
  EXPECT_TRUE(form.backgroundActions()[5]->isChecked());
  EXPECT_FALSE(form.backgroundActions()[0]->isChecked());
  EXPECT_EQ(view.TableBackground, 5);
  EXPECT_FALSE(form.tablePicture()->pixmap().isNull());
}

TEST_F(MainWindowTest, ChoosingATableColourReplacesThePopUpImage) {
  Start();
  // Starts from a picture, so that the change to a plain colour has something to remove.
  form.backgroundActions()[4]->trigger();
  form.tableMenuBackgrounds()[0]->trigger();
  AnswerColourDialog(colours, QColor(200, 0, 100));
  EXPECT_TRUE(form.backgroundActions()[0]->isChecked());
  EXPECT_EQ(view.TableBackground, 0);
  EXPECT_TRUE(form.tablePicture()->pixmap().isNull());
  EXPECT_EQ(TableColour(form), QColor(200, 0, 100));
  const QImage image = form.menuImages()[0].toImage();
  // The menu's image 0 is a sample of the table's colour and has to be painted again when the
  // colour changes.
  EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 0, 100));
  // Qt hands a parent's palette down to its children, so without a colour of their own these
  // panels would take the table's.
  for (const QFrame* panel : {form.bottomPanel(), form.scorePanel(), form.trumpPanel()}) {
    EXPECT_NE(panel->palette().color(QPalette::Window), QColor(200, 0, 100))
        << "panels keep their own colour";
  }
}

TEST_F(MainWindowTest, CancellingTheTableColourKeepsTheLastColourWithoutPicture) {
  Start();
  const QColor before = TableColour(form);
  // Picture first, then the plain colour cancelled: the picture goes all the same, and the colour
  // is the one from before it.
  form.backgroundActions()[6]->trigger();
  form.backgroundActions()[0]->trigger();
  AnswerColourDialog(colours, std::nullopt);
  EXPECT_TRUE(form.backgroundActions()[0]->isChecked());
  EXPECT_EQ(view.TableBackground, 0);
  EXPECT_TRUE(form.tablePicture()->pixmap().isNull());
  EXPECT_EQ(TableColour(form), before);
}

TEST_F(MainWindowTest, ThePopUpMenuHasNineImages) {
  Start();
  for (const QPixmap& image : form.menuImages()) {
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(32, 32));
  }
  EXPECT_EQ(form.menuImages()[0].toImage().pixelColor(0, 0), TableColour(form));
  const QImage dt1 = LoadBitmapImage(u"DT1", 1.0);
  const QImage image1 = form.menuImages()[1].toImage();
  // The same pixel in both shows that the image is cut from the bitmap's upper left corner and not
  // scaled down.
  EXPECT_EQ(image1.pixelColor(7, 9), dt1.pixelColor(7, 9));
  EXPECT_EQ(image1.pixelColor(31, 31).alpha(), 0) << "the corner is 31 × 31";
  EXPECT_FALSE(form.tableMenuTalkColour()->icon().isNull());
  EXPECT_FALSE(form.tableMenuBackgrounds()[7]->icon().isNull());
}

TEST_F(MainWindowTest, ThePopUpMenuShowsItsPicturesAtFullSize) {
  Start();
  // popup returns at once, so the open menu can be measured; exec would wait for a choice.
  form.tableMenu()->popup(form.tablePicture()->mapToGlobal(QPoint(20, 20)));
  for (QAction* item : {form.tableMenuBackgrounds()[0], form.tableMenuBackgrounds()[7],
                        form.tableMenuTalkColour()}) {
    EXPECT_GE(form.tableMenu()->actionGeometry(item).height(), 32) << item->text().toStdString();
  }
  // The size is asked with the menu as the widget, because a style may answer differently for one
  // widget than in general.
  EXPECT_EQ(
      form.tableMenu()->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, form.tableMenu()),
      32);
  form.tableMenu()->hide();
}

TEST_F(MainWindowTest, BothFontColourCommandsColourTheThreeSeatLabels) {
  Start();
  // First the pop-up's command, then the one in the main menu, with another colour each time, so
  // that the second is seen to work by itself.
  form.tableMenuTalkColour()->trigger();
  AnswerColourDialog(colours, QColor(1, 2, 3));
  for (const QLabel* label : {form.leftTalk(), form.rightTalk(), form.humanTalk()}) {
    EXPECT_EQ(TextColour(label), QColor(1, 2, 3));
  }
  form.talkColourAction()->trigger();
  AnswerColourDialog(colours, QColor(200, 100, 0));
  for (const QLabel* label : {form.leftTalk(), form.rightTalk(), form.humanTalk()}) {
    EXPECT_EQ(TextColour(label), QColor(200, 100, 0));
  }
  form.talkColourAction()->trigger();
  // Cancelling keeps the colour chosen last.
  AnswerColourDialog(colours, std::nullopt);
  EXPECT_EQ(TextColour(form.rightTalk()), QColor(200, 100, 0));
}

struct ReadableCase {
  // Also used as the end of the test's name, so it may hold only letters, digits and underscores
  // and must not repeat.
  const char* name;
  const char* settings;  // the [Settings] lines of the stored file
  TextId text;
  bool sameAsBehind;  // the text takes the colour behind it, as if the player chose it
  // Whether pixels in the label's own colour are expected, that is, whether the text is drawn
  // without an adjusted colour.
  bool ownColourKept;
};

// GoogleTest finds this through the type's namespace and prints the name in place of the struct's
// bytes.
void PrintTo(const ReadableCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadableTextTest : public MainWindowTest, public testing::WithParamInterface<ReadableCase> {};

// The text's pixels are told from the table's by drawing the place once without it.
TEST_P(ReadableTextTest, TextStandsOutAgainstWhatLiesBehindItAndItsColourStaysStored) {
  const ReadableCase& c = GetParam();
  WriteText("drevik.ini", std::string("[Settings]\n") + c.settings);
  Start();
  QLabel* label = form.textLabel(c.text);
  if (c.text != TextId::Message) {
    table.PlaceText(c.text, 120, 100);  // the message line has its own place
  }
  table.SetText(c.text, {.Id = Say::Bid, .Value = 115});
  table.ShowText(c.text, true);
  QWidget* behind = label->parentWidget();
  // Hidden for the first grab, so that ground holds only what lies behind the text. The second
  // grab covers the same rectangle, which lets the two be compared pixel by pixel.
  label->hide();
  const QImage ground = behind->grab(label->geometry()).toImage();
  // Scaling the ground smoothly down to one pixel gives its mean colour, the hardest one to read
  // on it.
  if (c.sameAsBehind) {
    SetTextColour(
        label,
        ground.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0));
  }
  // Taken after the colour may have been changed and before the label is shown, so the checks at
  // the end reveal whether drawing altered it.
  const QColor own = TextColour(label);
  const Settings stored = form.CurrentSettings();
  label->show();
  const QImage written = behind->grab(label->geometry()).toImage();
  ASSERT_EQ(written.size(), ground.size());
  ASSERT_FALSE(ground.isNull());

  int standingOut = 0, inOwnColour = 0;
  for (int y = 0; y < ground.height(); ++y) {
    for (int x = 0; x < ground.width(); ++x) {
      const QColor pixel = written.pixelColor(x, y);
      // Each pixel is measured against the ground at its own place, because a background picture
      // is not of one colour.
      standingOut += ContrastRatio(pixel, ground.pixelColor(x, y)) >= ReadableContrast;
      // Pixels equal to the ground do not count: with text in the table's own grey, every bare
      // pixel would otherwise pass as text.
      inOwnColour += pixel.rgb() == own.rgb() && pixel != ground.pixelColor(x, y);
    }
  }
  // "Ставлю 115" in bold has some 300 to 500 pixels, depending on the font.
  EXPECT_GE(standingOut, 150) << "pixels of the text that stand out";
  EXPECT_EQ(inOwnColour > 0, c.ownColourKept);
  // The readable colour is for the drawing only: the label's colour and the stored settings must
  // stay what the player chose.
  EXPECT_EQ(TextColour(label), own);
  EXPECT_EQ(form.CurrentSettings().TalkColour, stored.TalkColour);
  EXPECT_EQ(form.CurrentSettings().MessageColour, stored.MessageColour);
}

// In the last case red is again the lowest byte: 0x008000 is the green (0, 128, 0) and 0xFFFF00
// the cyan (0, 255, 255), which is to be drawn unchanged.
const ReadableCase ReadableCases[] = {
    {"FirstRunBlackTalkOnBlack", "", TextId::LeftTalk, false, false},
    {"TalkInTheTablesOwnGrey", "DeskColor=0x808080\n", TextId::RightTalk, true, false},
    {"TalkOnABackgroundPicture", "DeskTop=3\n", TextId::HumanTalk, true, false},
    {"MessageInItsPanelsColour", "", TextId::Message, true, false},
    {"ReadableTalkKeepsItsColour", "DeskColor=0x008000\nDFColor=0xFFFF00\n", TextId::LeftTalk,
     false, true},
};

INSTANTIATE_TEST_SUITE_P(Colours, ReadableTextTest, testing::ValuesIn(ReadableCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(MainWindowTest, HotCardsOffAndOkRemoveTheHighlightFromClickableCards) {
  Start();
  SettingsDialog settings(game, view, form, colours, &form);
  for (int num : {3, 4}) {
    table.SetClickable(num, true);
    table.SetHotMouse(num, true);
  }
  table.SetHotMouse(5, true);  // lit but not clickable: left alone
  // Queued before Open, so that it runs once the events are processed, with the dialog open,
  // whether or not Open itself waits.
  QTimer::singleShot(0, &settings, [&settings] {
    settings.hotCardsBox()->click();
    settings.accept();
  });
  bool closed = false;
  settings.Open([&closed](bool) { closed = true; });
  // Runs the events until the callback reports that the dialog has closed.
  while (!closed)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_FALSE(view.HighlightPlayable);
  EXPECT_FALSE(form.CardWidget(3)->HotMouse());
  EXPECT_FALSE(form.CardWidget(4)->HotMouse());
  EXPECT_TRUE(form.CardWidget(5)->HotMouse());
}

TEST_F(MainWindowTest, TheTrumpPictureFollowsTheTable) {
  Start();
  table.ShowTrump(4, 540, 184);
  EXPECT_TRUE(form.trumpPanel()->isVisible());
  EXPECT_EQ(form.trumpPanel()->pos(), QPoint(540, 184));
  EXPECT_FALSE(form.trumpPicture()->pixmap().isNull());
  // Trump 0 stands for none: the panel is hidden and its picture cleared, whatever the place.
  table.ShowTrump(0, 0, 0);
  EXPECT_FALSE(form.trumpPanel()->isVisible());
  EXPECT_TRUE(form.trumpPicture()->pixmap().isNull());
}

TEST_F(MainWindowTest, TextsButtonsAndCardsGoThroughTheTable) {
  Start();
  table.SetText(TextId::LeftTalk, {.Id = Say::Pass});
  EXPECT_EQ(form.leftTalk()->text(), "Пас");
  // The label takes its width from the text, so it must not stay empty after SetText.
  EXPECT_GT(form.leftTalk()->width(), 0);
  table.SetText(TextId::Status, {.Id = Say::NewGame});
  EXPECT_EQ(form.status()->text(), "Начали с начала.");
  table.SetButtonCaption(ButtonId::Next, Caption::Take);
  table.ShowButton(ButtonId::Next, true);
  table.EnableButton(ButtonId::Next, false);
  EXPECT_EQ(form.nextButton()->text(), "Берем");
  EXPECT_TRUE(form.nextButton()->isVisible());
  EXPECT_FALSE(form.nextButton()->isEnabled());

  table.SetCardState(7, CardFace);
  table.SetCardPos(7, 100, 60);
  EXPECT_EQ(table.CardState(7), CardFace);
  EXPECT_EQ(table.CardLeft(7), 100);
  EXPECT_EQ(table.CardTop(7), 60);
  // Card 7 was face up, and the last argument true turns it over on the way. The place is checked
  // straight after the call, as the fixture has switched the FramePacer off.
  table.MoveTo(7, 40, 20, 20, true);
  EXPECT_EQ(form.CardWidget(7)->pos(), QPoint(40, 20));
  EXPECT_EQ(table.CardState(7), CardBack);
  table.FlipTo(7, 200, 100, 20);
  // The size is part of the check: after the turn the card must be back to its full 59 x 80.
  EXPECT_EQ(form.CardWidget(7)->geometry(), QRect(200, 100, 59, 80));
  EXPECT_EQ(table.CardState(7), CardFace);
  table.SetClickable(7, true);
  EXPECT_TRUE(table.IsClickable(7));
  EXPECT_FALSE(table.IsClickable(8));
}

TEST_F(MainWindowTest, ClicksOnTheTablePictureAndOnCardsReachTheGame) {
  Start();
  QTest::mouseClick(form.tablePicture(), Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseClick(form.tablePicture(), Qt::RightButton, {}, QPoint(100, 100));
  // Two clicks but one step: the right button must not act as the left one does.
  EXPECT_EQ(nextPressed, 1) << "a left click on the picture acts as \"Дальше\"";
  form.nextButton()->show();
  form.nextButton()->click();
  EXPECT_EQ(nextPressed, 2);
  table.SetCardPos(9, 50, 50);
  QTest::mouseClick(form.CardWidget(9), Qt::LeftButton, {}, QPoint(5, 5));
  // Card 24 still lies parked outside the table; the click is sent to the widget itself, so it
  // arrives all the same.
  QTest::mouseClick(form.CardWidget(24), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(cardsClicked, (std::vector<int>{9, 24}));
}

// One place for a double click, with the cards and the count of steps it should give. A double
// click is to act as a single click there.
struct DoubleClickCase {
  const char* name;
  bool onCard;
  bool cardMovesAway;  // as a played card does, leaving the table under the mouse
  std::vector<int> cards;
  int nexts;
};

void PrintTo(const DoubleClickCase& c, std::ostream* os) {
  *os << c.name;
}

class DoubleClickTest : public MainWindowTest,
                        public testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, ADoubleClickCountsAsOneClick) {
  const DoubleClickCase& c = GetParam();
  Start();
  table.SetCardState(9, CardFace);
  table.SetCardPos(9, 50, 50);
  if (c.cardMovesAway) {
    // Moves the card inside its own click handler, so that the second press of the double click
    // finds the table picture under the mouse.
    QObject::connect(form.CardWidget(9), &CardControl::clicked, &form,
                     [this] { table.SetCardPos(9, 300, 200); });
  }
  // The card covers 50 to 108 across and 50 to 129 down, so (60, 60) lies on it and (150, 150) on
  // the bare table.
  const QPoint onTable = c.onCard ? QPoint(60, 60) : QPoint(150, 150);
  // Through the window, so that Qt itself makes the double click of the two presses.
  QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {},
                     form.tablePanel()->mapTo(&form, onTable));
  EXPECT_EQ(cardsClicked, c.cards);
  // With the card gone, the second press falls on the table; counted as a click of its own it
  // would make this 1 and not 0.
  EXPECT_EQ(nextPressed, c.nexts);
}

const DoubleClickCase DoubleClickCases[] = {
    {"OnACardThatIsPlayed", true, true, {9}, 0},
    {"OnACardThatStays", true, false, {9}, 0},
    {"OnTheTablePicture", false, false, {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Places, DoubleClickTest, testing::ValuesIn(DoubleClickCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(MainWindowTest, TwoClicksApartAfterADoubleClickStayTwo) {
  Start();
  const QPoint onTable = form.tablePanel()->mapTo(&form, QPoint(150, 150));
  QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, onTable);
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, onTable);
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, onTable);
  // One for the double click and one for each of the two clicks after it, so the second press is
  // the only one left out.
  EXPECT_EQ(nextPressed, 3);
}

TEST_F(MainWindowTest, FunctionKeysRunTheirMenuCommands) {
  Start();
  // Drops whatever the start-up ran, so that the list holds only the commands of the keys.
  commandsRun.clear();
  form.activateWindow();
  // Shortcuts work only in the active window, and becoming active takes a while, so the test waits
  // for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (Qt::Key key : {Qt::Key_F6, Qt::Key_F3, Qt::Key_F5, Qt::Key_F1, Qt::Key_F2}) {
    QTest::keyClick(&form, key);
  }
  EXPECT_EQ(commandsRun,
            (std::vector<std::string>{"score sheet", "club", "settings", "about", "new game"}));
  // Comes last, because it closes the window. F4 alone belongs to the file menu; with Ctrl it is
  // the exit command.
  QTest::keyClick(&form, Qt::Key_F4, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible()) << "Ctrl+F4 closes the window";
  EXPECT_TRUE(form.IsShutDown());
}

TEST_F(MainWindowTest, ARightClickOnTheTableOpensItsPopUpMenu) {
  Start();
  // The event carries the same point twice, relative to the picture and to the screen, since the
  // menu is placed by screen coordinates.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50),
                          form.tablePicture()->mapToGlobal(QPoint(50, 50)));
  QApplication::sendEvent(form.tablePicture(), &event);
  EXPECT_TRUE(form.tableMenu()->isVisible());
  form.tableMenu()->hide();
}

TEST_F(MainWindowTest, NoCardIsTouchedAfterClosing) {
  Start();
  form.close();
  // The table outlives the cards, so each of these calls must notice that card 3 is gone and do
  // nothing.
  table.SetCardPos(3, 10, 10);
  table.MoveTo(3, 50, 50, 20, false);
  table.SetCardState(3, CardFace);
  table.BringToFront(3);
  EXPECT_FALSE(table.CardExists(3));
  EXPECT_FALSE(table.IsClickable(3));
  form.OnTableResized();  // the layout returns at once while quitting
  QApplication::processEvents();
}

}  // namespace
}  // namespace drevik::test
