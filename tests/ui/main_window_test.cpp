#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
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

#include "bitmaps.h"
#include "file_size_limit.h"
#include "hot_card.h"
#include "main_window_fixture.h"
#include "random.h"
#include "record.h"
#include "session.h"
#include "settings_dialog.h"
#include "tcolor.h"

namespace drevik::test {
namespace {

QColor TextColour(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

QColor TableColour(const TForm1& form) {
  return form.Panel3->palette().color(QPalette::Window);
}

TEST_F(MainWindowTest, ControlsStandAtTheirDesignPlaces) {
  Start();
  EXPECT_EQ(form.windowTitle(), "Drevik");
  const QSize frame = form.frameGeometry().size() - form.size();
  EXPECT_EQ(form.minimumSize() + frame, QSize(560, 430)) << "the least outer size";
  const struct {
    QWidget* control;
    QRect bounds;
  } places[] = {
      {form.Button2, {3, 2, 98, 37}},     {form.Button4, {63, 2, 90, 37}},
      {form.Button3, {155, 2, 90, 37}},   {form.Label2, {269, 2, 331, 20}},
      {form.Label21, {269, 20, 404, 20}}, {form.Label7, {68, 6, 81, 16}},
      {form.Bevel2, {2, 1, 63, 55}},      {form.Bevel3, {152, 1, 63, 55}},
      {form.Bevel4, {2, 28, 213, 27}},
  };
  for (const auto& place : places) {
    EXPECT_EQ(place.control->geometry(), place.bounds) << place.control->objectName().toStdString();
  }
  EXPECT_EQ(form.Label9->pos(), QPoint(16, 6));
  EXPECT_EQ(form.Label11->pos(), QPoint(163, 6));
  // The points are centred where the design's "0000" stands, in their columns.
  EXPECT_EQ(form.Label3->geometry().center().x(), 33);
  EXPECT_EQ(form.Label6->geometry().center().x(), 108);
  EXPECT_EQ(form.Label5->geometry().center().x(), 183);
  for (const QLabel* points : {form.Label3, form.Label6, form.Label5}) {
    EXPECT_EQ(points->y(), 29);
    EXPECT_GE(points->width(), QFontMetrics(points->font()).horizontalAdvance("000"));
  }
  EXPECT_EQ(form.Panel1->height(), 39);
  EXPECT_EQ(form.statusBar()->height(), 21);
  EXPECT_EQ(form.Panel2->size(), QSize(217, 57));
  EXPECT_EQ(form.Panel4->size(), QSize(41, 40));
  EXPECT_EQ(form.Image1->size(), QSize(35, 34));
  EXPECT_EQ(form.Label9->text(), "Левый");
  EXPECT_EQ(form.Label11->text(), "Правый");
  EXPECT_EQ(form.Label2->font().pixelSize(), 16);
  EXPECT_TRUE(form.Label21->font().bold());
  EXPECT_EQ(form.Label6->font().pixelSize(), 21);
  EXPECT_EQ(form.StatusBar1->font().pixelSize(), 15);
  EXPECT_FALSE(form.Panel4->isVisible());
  EXPECT_FALSE(form.Button4->isVisible());
  EXPECT_FALSE(form.Button3->isVisible());
  EXPECT_TRUE(form.Button2->isVisible()) << "a new game shows the deal button";
}

TEST_F(MainWindowTest, DesignSizeLayoutMatchesTheTable) {
  Start();
  SizeTable({591, 324});
  ASSERT_EQ(form.Panel3->size(), QSize(591, 324));
  EXPECT_EQ(game.SideWidth, 167);
  EXPECT_EQ(form.Bevel1->geometry(), QRect(207, 70, 177, 160));
  EXPECT_EQ(game.DeskPos[0], (TPoint{266, 140}));
  EXPECT_EQ(game.DeskPos[1], (TPoint{241, 80}));
  EXPECT_EQ(game.DeskPos[2], (TPoint{291, 80}));
  EXPECT_EQ(form.Panel2->pos(), QPoint(187, 2));
  EXPECT_EQ(form.Image4->geometry(), QRect(2, 2, 587, 320));
  EXPECT_EQ(form.Label4->pos(), QPoint(10, 110));
  EXPECT_EQ(form.Label8->pos(), QPoint(414, 110));
  EXPECT_EQ(form.Label1->y(), 324 - 100 - table.TextHeight(TextId::Label1));
}

TEST_F(MainWindowTest, ADealAtTheDesignSizeLaysTheCardsOutByTheNumbers) {
  Start();
  SizeTable({591, 324});
  Random random(7);
  Session session{game, table, random};
  IniTHotCard(session);
  const auto lefts = [&](const TKarts& row) {
    std::vector<int> xs;
    for (const TKarta& k : row) {
      xs.push_back(form.Card(k.Num)->x());
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  EXPECT_EQ(lefts(game.PricupCards), (std::vector<int>{217, 266, 315}));
  EXPECT_EQ(lefts(game.LeftCards), (std::vector<int>{10, 28, 46, 64, 82, 100, 118}));
  EXPECT_EQ(lefts(game.RightCards), (std::vector<int>{414, 432, 450, 468, 486, 504, 522}));
  EXPECT_EQ(lefts(game.MyCards).front(), 10);
  for (const TKarta& k : game.PricupCards) {
    EXPECT_EQ(form.Card(k.Num)->y(), 110);
    EXPECT_EQ(form.Card(k.Num)->CardState(), CardBack);
  }
  for (const TKarta& k : game.MyCards) {
    EXPECT_EQ(form.Card(k.Num)->y(), 234);
    EXPECT_EQ(form.Card(k.Num)->CardState(), CardFace);
    EXPECT_EQ((form.Card(k.Num)->x() - 10) % 56, 0) << "a step of 56 for seven cards";
  }
  for (const TKarta& k : game.LeftCards) {
    EXPECT_EQ(form.Card(k.Num)->y(), 20);
  }
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts) {
  Start();
  const struct {
    QAction* item;
    const char* caption;
    QKeySequence keys;
  } items[] = {
      {form.File1->menuAction(), "Файл", Qt::Key_F4},
      {form.N10, "Показать таблицу игры", Qt::Key_F6},
      {form.N9, "Чемпионы", Qt::Key_F3},
      {form.N8, "Ноая игра", Qt::Key_F2},
      {form.N2, "Выход", QKeySequence(Qt::CTRL | Qt::Key_F4)},
      {form.Options1->menuAction(), "Параметры", {}},
      {form.N3, "Настройки...", Qt::Key_F5},
      {form.N14, "Цвет букв на столе...", {}},
      {form.N4->menuAction(), "Картинка", {}},
      {form.N5, "О программе", Qt::Key_F1},
      {form.Exit1, "Выход !!!", {}},
      {form.F[0], "Цвет ...", {}},
      {form.F[7], "Фон 7", {}},
      {form.PopupF[0], "Цвет...", {}},
      {form.PopupF[3], "Фон 3", {}},
      {form.N13, "Цвет шрифта", {}},
  };
  for (const auto& item : items) {
    EXPECT_EQ(item.item->text(), QString::fromUtf8(item.caption));
    EXPECT_EQ(item.item->shortcut(), item.keys) << item.caption;
  }
  EXPECT_TRUE(form.menuBar()->actions().contains(form.Exit1));
  for (int tag = 0; tag < BackgroundCount; ++tag) {
    EXPECT_EQ(form.F[static_cast<std::size_t>(tag)]->objectName(), QStringLiteral("F%1").arg(tag));
    EXPECT_EQ(form.F[static_cast<std::size_t>(tag)]->data().toInt(), tag);
    EXPECT_EQ(form.PopupF[static_cast<std::size_t>(tag)]->data().toInt(), tag);
  }
  EXPECT_EQ(form.PopupF[1]->objectName(), "N11");
  EXPECT_EQ(form.PopupF[7]->objectName(), "N71");
}

TEST_F(MainWindowTest, FirstStartWithoutSettingsUsesEveryDefault) {
  Start();
  EXPECT_EQ(TableColour(form), QColor(Qt::black));
  EXPECT_TRUE(form.F[0]->isChecked());
  EXPECT_TRUE(form.Image4->pixmap().isNull());
  EXPECT_EQ(game.BGround, 1);
  EXPECT_TRUE(game.HotCards);
  EXPECT_EQ(game.HotColor, 13434794u);
  EXPECT_EQ(game.ASpeed, 20);
  EXPECT_EQ(RulesToInt(game.Rules), 367);
  EXPECT_EQ(form.pos(), QPoint(100, 50));
  EXPECT_EQ(form.size(), QSize(600, 450));
  EXPECT_EQ(settingsShown, 1) << "a new game opens the settings dialog";
  const QImage back = LoadBitmapImage(u"BK2", form.devicePixelRatioF());
  for (int num = 1; num <= CardCount; ++num) {
    ASSERT_NE(form.Card(num), nullptr);
    EXPECT_EQ(form.Card(num)->BackBitmap(), back) << num;
    EXPECT_EQ(form.Card(num)->HotMouseColor(), QColor(170, 255, 204)) << num;
  }
}

TEST_F(MainWindowTest, TheTwentyFourCardsAreMadeOnTheTable) {
  Start();
  for (int num = 1; num <= CardCount; ++num) {
    THotCard* card = form.Card(num);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parentWidget(), form.Panel3);
    EXPECT_EQ(card->objectName(), QStringLiteral("Card%1").arg(num));
    EXPECT_EQ(card->Tag(), num);
    EXPECT_EQ(card->Code(), num + 28);
    EXPECT_EQ(card->size(), QSize(59, 80));
    EXPECT_FALSE(card->Stretch());
    EXPECT_EQ(card->x(), -100);
  }
  EXPECT_EQ(form.Card(0), nullptr);
  EXPECT_EQ(form.Card(25), nullptr);
}

TEST_F(MainWindowTest, SettingsFromTheFileAreApplied) {
  WriteText("drevik.ini",
            "[Settings]\nDeskColor=0xFF\nBGround=3\nHoTHotCards=0\nMyWords=65280\n"
            "DFColor=16711680\nDeskTop=2\nASpeed=50\nRules=1024\nHotColor=0x00FFFF\n"
            "[Position]\nLeft=30\nTop=40\nWidth=700\nHeight=500\n");
  Start();
  EXPECT_EQ(TableColour(form), QColor(255, 0, 0));
  EXPECT_EQ(TextColour(form.Label2), QColor(0, 255, 0));
  for (const QLabel* label : {form.Label4, form.Label8, form.Label1}) {
    EXPECT_EQ(TextColour(label), QColor(0, 0, 255));
  }
  EXPECT_TRUE(form.F[2]->isChecked());
  EXPECT_EQ(form.Image4->pixmap().deviceIndependentSize().toSize(), form.Image4->size())
      << "the picture covers the table at its restored size";
  EXPECT_FALSE(game.HotCards);
  EXPECT_EQ(game.ASpeed, 50);
  EXPECT_EQ(form.Card(1)->HotMouseColor(), QColor(255, 255, 0));
  EXPECT_EQ(form.Card(1)->BackBitmap(), LoadBitmapImage(u"BK4", form.devicePixelRatioF()));
  EXPECT_EQ(settingsShown, 0) << "rules 1024 start a game without the settings dialog";
  EXPECT_EQ(form.pos(), QPoint(30, 40));
  EXPECT_EQ(form.size(), QSize(700, 500));
}

TEST_F(MainWindowTest, StoredSystemColoursShowTheDesktopsColours) {
  // The top bit names a colour of the desktop's scheme by the index in the low byte.
  WriteText("drevik.ini",
            "[Settings]\nDeskColor=-2147483633\nMyWords=0x80000008\nDFColor=0x800000FF\n"
            "HotColor=0x80000018\n");
  Start();
  const QPalette desktop = QApplication::palette();
  EXPECT_EQ(TableColour(form), desktop.color(QPalette::Button)) << "index 15, button face";
  EXPECT_EQ(TextColour(form.Label2), desktop.color(QPalette::Text)) << "index 8, window text";
  EXPECT_EQ(TextColour(form.Label4), QColor(Qt::black)) << "an unknown index";
  EXPECT_EQ(ColorFromT(game.HotColor), desktop.color(QPalette::ToolTipBase)) << "index 24";
  EXPECT_EQ(form.Card(1)->HotMouseColor(), desktop.color(QPalette::ToolTipBase));
}

TEST_F(MainWindowTest, OutOfRangeBackAndBackgroundStartPlainly) {
  WriteText("drevik.ini", "[Settings]\nDeskTop=9\nBGround=7\nASpeed=garbage\n");
  Start();
  EXPECT_TRUE(form.F[0]->isChecked());
  EXPECT_EQ(game.DeskTop, 0);
  EXPECT_EQ(game.BGround, 1);
  EXPECT_EQ(game.ASpeed, 20);
  EXPECT_TRUE(form.HasCards());
}

TEST_F(MainWindowTest, ARefusedLogInReadsAndWritesNothing) {
  loginAnswer = false;
  WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
  Start();
  EXPECT_FALSE(form.HasCards());
  EXPECT_EQ(game.ASpeed, 0);
  form.close();
  EXPECT_EQ(ReadText("drevik.ini"), "[Settings]\nASpeed=45\n");
}

TEST_F(MainWindowTest, ClosingSetsTheFlagsFreesTheCardsAndWritesTheSettings) {
  Start();
  game.ASpeed = 35;
  form.close();
  EXPECT_TRUE(game.UserDone);
  EXPECT_TRUE(game.Quitting);
  EXPECT_TRUE(game.GameOver);
  for (int num = 1; num <= CardCount; ++num) {
    EXPECT_FALSE(table.CardExists(num));
  }
  EXPECT_TRUE(form.SettingsWritten());
  const std::string text = ReadText("drevik.ini");
  EXPECT_NE(text.find("ASpeed=35"), std::string::npos);
  EXPECT_NE(text.find("Left=100\nTop=50\nWidth=600\nHeight=450\nState=0"), std::string::npos);
  QApplication::processEvents();
}

TEST_F(MainWindowTest, EndingTheProgramFromTheGameClosesTheWindowAndSavesTheSettings) {
  Start();
  game.ASpeed = 15;
  table.Quit();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(game.Quitting);
  EXPECT_FALSE(table.CardExists(1));
  EXPECT_EQ(ReadSettings("drevik.ini").ASpeed, 15);
}

TEST_F(MainWindowTest, AMaximisedCloseWritesStateTwoAndNoBounds) {
  WriteText("drevik.ini", "[Position]\nLeft=12\nTop=34\nWidth=640\nHeight=480\nState=2\n");
  Start();
  EXPECT_TRUE(form.isMaximized());
  form.close();
  const std::string text = ReadText("drevik.ini");
  EXPECT_NE(text.find("[Position]\nLeft=12\nTop=34\nWidth=640\nHeight=480\nState=2\n"),
            std::string::npos)
      << text;
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenDoesNotStopTheClosing) {
  Start();
  {
    FileSizeLimit full(10);  // as a full disk
    EXPECT_TRUE(form.close());
  }
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.SettingsWritten());
  EXPECT_TRUE(game.Quitting);
}

TEST_F(MainWindowTest, AReadOnlySettingsFileIsSaidOnceAtTheStartAndLeftAsItIs) {
  WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
  std::filesystem::permissions("drevik.ini", std::filesystem::perms::owner_read);
  Start();
  EXPECT_EQ(game.ASpeed, 45);
  const QList<QMessageBox*> boxes = form.findChildren<QMessageBox*>();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes.front()->isVisible());
  EXPECT_NE(boxes.front()->text().toStdString().find("только для чтения"), std::string::npos);
  EXPECT_TRUE(form.HasCards()) << "the start goes on behind the message";
  boxes.front()->accept();
  game.ASpeed = 30;
  form.close();
  EXPECT_FALSE(form.SettingsWritten());
  EXPECT_EQ(ReadText("drevik.ini"), "[Settings]\nASpeed=45\n");
}

TEST_F(MainWindowTest, AWritableSettingsFileGivesNoMessage) {
  WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
  Start();
  EXPECT_TRUE(form.findChildren<QMessageBox*>().isEmpty());
}

TEST_F(MainWindowTest, ThePlayersNameIsShownAsTyped) {
  const QString name = QStringLiteral("<h1>XX</h1>");
  game.Player = NewMember(name.toStdString(), "p");
  Start();
  EXPECT_EQ(form.Label7->text(), name);
  const QFontMetrics metrics(form.Label7->font());
  EXPECT_GE(form.Label7->sizeHint().width(), metrics.horizontalAdvance(name))
      << "every character of the name is drawn";
  EXPECT_LT(form.Label7->sizeHint().height(), 2 * metrics.height()) << "no large heading";
}

// Stored window bounds no screen can show, from a hand-edited or damaged file.
class WindowPlaceTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowPlaceTest, TheWindowComesUpOnTheScreenAndIsStoredAsShown) {
  WriteText("drevik.ini", std::string("[Position]\n") + GetParam());
  Start();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect shown = form.frameGeometry();
  EXPECT_TRUE(area.contains(shown)) << "shown at " << shown.x() << "," << shown.y() << " "
                                    << shown.width() << "x" << shown.height();
  EXPECT_GE(form.width(), form.minimumWidth());
  EXPECT_GE(form.height(), form.minimumHeight());
  const QRect bounds(form.pos(), form.size());
  form.close();
  const Settings stored = ReadSettings("drevik.ini");
  EXPECT_EQ(QRect(stored.Left, stored.Top, stored.Width, stored.Height), bounds);
}

INSTANTIATE_TEST_SUITE_P(
    OutOfReach, WindowPlaceTest,
    ::testing::Values("Top=2147483640\n", "Left=2147483640\n", "Left=2147483647\nTop=2147483647\n",
                      "Width=2147483647\nHeight=2147483647\n",
                      "Left=-2147483648\nTop=-2147483648\nWidth=-2147483648\nHeight=-2147483648\n",
                      "Left=2000000000\nWidth=2147483647\n", "Width=0\nHeight=0\n"));

TEST_F(MainWindowTest, BackgroundThreeTilesTheDesignTableWithPartialTiles) {
  Start();
  SizeTable({591, 324});
  form.F[3]->trigger();
  EXPECT_EQ(game.DeskTop, 3);
  EXPECT_TRUE(form.F[3]->isChecked());
  const qreal dpr = form.devicePixelRatioF();
  const QImage picture = form.Image4->pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(587, 320) * dpr);
  const QImage tile = LoadBitmapImage(u"DT3", dpr);
  // The last column starts at 4 × 128 and the last row at 2 × 128.
  const struct {
    int x, y;
  } points[] = {{0, 0}, {127, 127}, {130, 5}, {512, 256}, {586, 319}, {586, 0}, {0, 319}};
  for (const auto& p : points) {
    EXPECT_EQ(picture.pixel(static_cast<int>(p.x * dpr), static_cast<int>(p.y * dpr)),
              tile.pixel(static_cast<int>((p.x % 128) * dpr), static_cast<int>((p.y % 128) * dpr)))
        << p.x << "," << p.y;
  }
}

TEST_F(MainWindowTest, AResizeRetilesTheBackgroundButLeavesAPlainColour) {
  Start();
  form.F[5]->trigger();
  form.resize(form.size() + QSize(50, 30));
  QApplication::processEvents();
  EXPECT_EQ(form.Image4->pixmap().deviceIndependentSize().toSize(), form.Image4->size());

  AnswerColourDialog(colours, QColor(10, 20, 30));
  form.F[0]->trigger();
  ASSERT_EQ(TableColour(form), QColor(10, 20, 30));
  form.resize(form.size() - QSize(20, 10));
  QApplication::processEvents();
  EXPECT_TRUE(form.Image4->pixmap().isNull());
  EXPECT_EQ(colours.Dialog(), nullptr);
  EXPECT_EQ(TableColour(form), QColor(10, 20, 30));
}

TEST_F(MainWindowTest, ThePopUpBackgroundRunsTheMainMenuCommand) {
  Start();
  form.PopupF[5]->trigger();
  EXPECT_TRUE(form.F[5]->isChecked());
  EXPECT_FALSE(form.F[0]->isChecked());
  EXPECT_EQ(game.DeskTop, 5);
  EXPECT_FALSE(form.Image4->pixmap().isNull());
}

TEST_F(MainWindowTest, ChoosingATableColourReplacesThePopUpImage) {
  Start();
  form.F[4]->trigger();
  AnswerColourDialog(colours, QColor(200, 0, 100));
  form.PopupF[0]->trigger();
  EXPECT_TRUE(form.F[0]->isChecked());
  EXPECT_EQ(game.DeskTop, 0);
  EXPECT_TRUE(form.Image4->pixmap().isNull());
  EXPECT_EQ(TableColour(form), QColor(200, 0, 100));
  const QImage image = form.ImageList1[0].toImage();
  EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 0, 100));
  for (const QFrame* panel : {form.Panel1, form.Panel2, form.Panel4}) {
    EXPECT_NE(panel->palette().color(QPalette::Window), QColor(200, 0, 100))
        << "panels keep their own colour";
  }
}

TEST_F(MainWindowTest, CancellingTheTableColourKeepsTheLastColourWithoutPicture) {
  Start();
  const QColor before = TableColour(form);
  form.F[6]->trigger();
  AnswerColourDialog(colours, std::nullopt);
  form.F[0]->trigger();
  EXPECT_TRUE(form.F[0]->isChecked());
  EXPECT_EQ(game.DeskTop, 0);
  EXPECT_TRUE(form.Image4->pixmap().isNull());
  EXPECT_EQ(TableColour(form), before);
}

TEST_F(MainWindowTest, ThePopUpMenuHasNineImages) {
  Start();
  for (const QPixmap& image : form.ImageList1) {
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(32, 32));
  }
  EXPECT_EQ(form.ImageList1[0].toImage().pixelColor(0, 0), TableColour(form));
  const QImage dt1 = LoadBitmapImage(u"DT1", 1.0);
  const QImage image1 = form.ImageList1[1].toImage();
  EXPECT_EQ(image1.pixelColor(7, 9), dt1.pixelColor(7, 9));
  EXPECT_EQ(image1.pixelColor(31, 31).alpha(), 0) << "the corner is 31 × 31";
  EXPECT_FALSE(form.N13->icon().isNull());
  EXPECT_FALSE(form.PopupF[7]->icon().isNull());
}

TEST_F(MainWindowTest, ThePopUpMenuShowsItsPicturesAtFullSize) {
  Start();
  form.PopupMenu1->popup(form.Image4->mapToGlobal(QPoint(20, 20)));
  for (QAction* item : {form.PopupF[0], form.PopupF[7], form.N13}) {
    EXPECT_GE(form.PopupMenu1->actionGeometry(item).height(), 32) << item->text().toStdString();
  }
  EXPECT_EQ(
      form.PopupMenu1->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, form.PopupMenu1),
      32);
  form.PopupMenu1->hide();
}

TEST_F(MainWindowTest, BothFontColourCommandsColourTheThreeSeatLabels) {
  Start();
  AnswerColourDialog(colours, QColor(1, 2, 3));
  form.N13->trigger();
  for (const QLabel* label : {form.Label4, form.Label8, form.Label1}) {
    EXPECT_EQ(TextColour(label), QColor(1, 2, 3));
  }
  AnswerColourDialog(colours, QColor(200, 100, 0));
  form.N14->trigger();
  for (const QLabel* label : {form.Label4, form.Label8, form.Label1}) {
    EXPECT_EQ(TextColour(label), QColor(200, 100, 0));
  }
  AnswerColourDialog(colours, std::nullopt);
  form.N14->trigger();
  EXPECT_EQ(TextColour(form.Label8), QColor(200, 100, 0));
}

TEST_F(MainWindowTest, HotCardsOffAndOkRemoveTheHighlightFromClickableCards) {
  Start();
  TRubDlg settings(game, form, colours, &form);
  for (int num : {3, 4}) {
    table.SetClickable(num, true);
    table.SetHotMouse(num, true);
  }
  table.SetHotMouse(5, true);  // lit but not clickable: left alone
  QTimer::singleShot(0, &settings, [&settings] {
    settings.CheckBox1->click();
    settings.accept();
  });
  settings.Execute();
  EXPECT_FALSE(game.HotCards);
  EXPECT_FALSE(form.Card(3)->HotMouse());
  EXPECT_FALSE(form.Card(4)->HotMouse());
  EXPECT_TRUE(form.Card(5)->HotMouse());
}

TEST_F(MainWindowTest, TheTrumpPictureFollowsTheTable) {
  Start();
  table.ShowTrump(4, 540, 184);
  EXPECT_TRUE(form.Panel4->isVisible());
  EXPECT_EQ(form.Panel4->pos(), QPoint(540, 184));
  EXPECT_FALSE(form.Image1->pixmap().isNull());
  table.ShowTrump(0, 0, 0);
  EXPECT_FALSE(form.Panel4->isVisible());
  EXPECT_TRUE(form.Image1->pixmap().isNull());
}

TEST_F(MainWindowTest, TextsButtonsAndCardsGoThroughTheTable) {
  Start();
  table.SetText(TextId::Label4, "Пас");
  EXPECT_EQ(form.Label4->text(), "Пас");
  EXPECT_GT(form.Label4->width(), 0);
  table.SetText(TextId::StatusBar1, "Начали");
  EXPECT_EQ(form.StatusBar1->text(), "Начали");
  table.SetButtonCaption(ButtonId::Button4, "Берем");
  table.ShowButton(ButtonId::Button4, true);
  table.EnableButton(ButtonId::Button4, false);
  EXPECT_EQ(form.Button4->text(), "Берем");
  EXPECT_TRUE(form.Button4->isVisible());
  EXPECT_FALSE(form.Button4->isEnabled());

  table.SetCardState(7, CardFace);
  table.SetCardPos(7, 100, 60);
  EXPECT_EQ(table.CardState(7), CardFace);
  EXPECT_EQ(table.CardLeft(7), 100);
  EXPECT_EQ(table.CardTop(7), 60);
  table.MoveTo(7, 40, 20, 20, true);
  EXPECT_EQ(form.Card(7)->pos(), QPoint(40, 20));
  EXPECT_EQ(table.CardState(7), CardBack);
  table.FlipTo(7, 200, 100, 20);
  EXPECT_EQ(form.Card(7)->geometry(), QRect(200, 100, 59, 80));
  EXPECT_EQ(table.CardState(7), CardFace);
  table.SetClickable(7, true);
  EXPECT_TRUE(table.IsClickable(7));
  EXPECT_FALSE(table.IsClickable(8));
}

TEST_F(MainWindowTest, ClicksOnTheTablePictureAndOnCardsReachTheGame) {
  Start();
  QTest::mouseClick(form.Image4, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseClick(form.Image4, Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_EQ(nextPressed, 1) << "a left click on the picture acts as \"Дальше\"";
  form.Button4->show();
  form.Button4->click();
  EXPECT_EQ(nextPressed, 2);
  table.SetCardPos(9, 50, 50);
  QTest::mouseClick(form.Card(9), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(form.Card(24), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(cardsClicked, (std::vector<int>{9, 24}));
}

TEST_F(MainWindowTest, FunctionKeysRunTheirMenuCommands) {
  Start();
  commandsRun.clear();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (Qt::Key key : {Qt::Key_F6, Qt::Key_F3, Qt::Key_F5, Qt::Key_F1, Qt::Key_F2}) {
    QTest::keyClick(&form, key);
  }
  EXPECT_EQ(commandsRun,
            (std::vector<std::string>{"score sheet", "club", "settings", "about", "new game"}));
  QTest::keyClick(&form, Qt::Key_F4, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible()) << "Ctrl+F4 closes the window";
  EXPECT_TRUE(game.Quitting);
}

TEST_F(MainWindowTest, ARightClickOnTheTableOpensItsPopUpMenu) {
  Start();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50),
                          form.Image4->mapToGlobal(QPoint(50, 50)));
  QApplication::sendEvent(form.Image4, &event);
  EXPECT_TRUE(form.PopupMenu1->isVisible());
  form.PopupMenu1->hide();
}

TEST_F(MainWindowTest, NoCardIsTouchedAfterClosing) {
  Start();
  form.close();
  table.SetCardPos(3, 10, 10);
  table.MoveTo(3, 50, 50, 20, false);
  table.SetCardState(3, CardFace);
  table.BringToFront(3);
  EXPECT_FALSE(table.CardExists(3));
  EXPECT_FALSE(table.IsClickable(3));
  form.FormResize();  // the layout returns at once while quitting
  QApplication::processEvents();
}

}  // namespace
}  // namespace drevik::test
