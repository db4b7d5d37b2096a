#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "club/club_message.h"
#include "club/club_window.h"
#include "club/password_dialog.h"
#include "club/record.h"
#include "club/records.h"
#include "common/cp1251.h"
#include "common/dialog_look.h"
#include "tests/club/bytes.h"
#include "tests/club/modal_script.h"
#include "tests/idle_pipe.h"

namespace drevik {
namespace {

using test::Bytes;
using test::ModalScript;
using test::ReadBytes;

std::string Cp(const std::string& utf8) {
  return *ToCp1251(utf8).Bytes;
}

MemberRecord Member(const std::string& name, const std::string& password, std::int32_t result = 0,
                    std::int32_t games = 0, std::int32_t rating = 0) {
  MemberRecord r = NewMember(Cp(name), Cp(password));
  r.Result = result;
  r.Games = games;
  r.Rating = rating;
  return r;
}

Bytes FileOf(const std::vector<MemberRecord>& members) {
  Bytes bytes;
  for (const MemberRecord& r : members) {
    const RecordBytes packed = PackRecord(r);
    bytes.insert(bytes.end(), packed.begin(), packed.end());
  }
  return bytes;
}

QPushButton* Button(QWidget* w, const char* name) {
  auto* button = w->findChild<QPushButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

QLineEdit* Edit(QWidget* w, const char* name) {
  auto* edit = w->findChild<QLineEdit*>(name);
  EXPECT_NE(edit, nullptr) << name;
  return edit;
}

QTableWidget* Grid(QWidget* w) {
  return w->findChild<QTableWidget*>("memberGrid");
}

// The grid's rows as "name result games rating".
std::vector<std::string> Rows(QWidget* window) {
  std::vector<std::string> rows;
  QTableWidget* grid = Grid(window);
  for (int r = 0; r < grid->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) {
      cells << grid->item(r, c)->text();
    }
    rows.push_back(cells.join(' ').toStdString());
  }
  return rows;
}

int SelectedRow(QWidget* window) {
  const QModelIndexList rows = Grid(window)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void SelectRow(QWidget* window, int row) {
  Grid(window)->selectRow(row);
}

// Types a new member into the password dialog and presses "Готово".
std::function<void(PasswordDialog*)> Join(const std::string& name, const std::string& password,
                                          const std::string& again) {
  return [=](PasswordDialog* dlg) {
    EXPECT_TRUE(Edit(dlg, "nameEdit")->isEnabled());
    EXPECT_TRUE(Edit(dlg, "repeatEdit")->isVisible());
    Edit(dlg, "nameEdit")->setText(QString::fromStdString(name));
    Edit(dlg, "passwordEdit")->setText(QString::fromStdString(password));
    Edit(dlg, "repeatEdit")->setText(QString::fromStdString(again));
    Button(dlg, "okButton")->click();
  };
}

// Gives a chosen member's password and presses "Готово".
std::function<void(PasswordDialog*)> GivePassword(const std::string& expectedName,
                                                  const std::string& password) {
  return [=](PasswordDialog* dlg) {
    EXPECT_EQ(Edit(dlg, "nameEdit")->text().toStdString(), expectedName);
    EXPECT_FALSE(Edit(dlg, "nameEdit")->isEnabled());
    EXPECT_FALSE(Edit(dlg, "repeatEdit")->isVisible());
    EXPECT_TRUE(Edit(dlg, "passwordEdit")->text().isEmpty());
    Edit(dlg, "passwordEdit")->setText(QString::fromStdString(password));
    Button(dlg, "okButton")->click();
  };
}

std::function<void(ClubWindow*)> Press(const char* button) {
  return [button](ClubWindow* window) { Button(window, button)->click(); };
}

std::function<void(ClubWindow*)> PressOnRow(int row, const char* button) {
  return [row, button](ClubWindow* window) {
    SelectRow(window, row);
    Button(window, button)->click();
  };
}

class ClubWindowTest : public ::testing::Test {
 protected:
  void WriteClub(const std::vector<MemberRecord>& members) {
    test::WriteBytes(RecordsFile, FileOf(members));
  }

  test::TempCwd cwd_;
  GameState game_;
  // Opens the window in mode_ and runs the event loop until it closes; true on OK.
  bool Shown() {
    std::optional<bool> ok;
    window_.Open(mode_, [&ok](bool closedOk) { ok = closedOk; });
    while (!ok)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return *ok;
  }
  ClubWindow window_{game_};
  ClubMode mode_ = ClubMode::LogIn;
  ModalScript script_;
};

TEST_F(ClubWindowTest, FirstStartJoinsAndLogsInWithPasswordInAnyCase) {
  script_
      .On<ClubWindow>([](ClubWindow* window) {
        EXPECT_EQ(window->windowTitle().toStdString(), "Клуб \"DREVIK\"");
        EXPECT_TRUE(Rows(window).empty());
        EXPECT_EQ(std::filesystem::file_size(RecordsFile), 0u);
        Button(window, "nextButton")->click();  // "Дальше" with nobody to log in says so
      })
      .Message()
      .On<ClubWindow>([](ClubWindow* window) {
        EXPECT_TRUE(window->isVisible());
        Button(window, "newMemberButton")->click();  // "Новый"
      })
      .On<PasswordDialog>(Join("Иван", "Пароль", "пароль"))
      .On<ClubWindow>([this](ClubWindow* window) {
        EXPECT_EQ(Rows(window), std::vector<std::string>{"Иван 0 0 0"});
        EXPECT_EQ(SelectedRow(window), 0);
        EXPECT_EQ(ReadBytes(RecordsFile), FileOf({Member("Иван", "Пароль")}));
        EXPECT_EQ(ReadBytes(RecordsFile).size(), 44u);
        EXPECT_EQ(game_.Player, Member("Иван", "Пароль"));
        Button(window, "nextButton")->click();
      })
      .On<PasswordDialog>(GivePassword("Иван", "пАРОЛЬ"));
  script_.Start();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(script_.messages,
            std::vector<std::string>{"В клубе еще никого нет. Нажми «Новый», чтобы записаться."});
  EXPECT_EQ(game_.Player, Member("Иван", "Пароль"));
}

TEST_F(ClubWindowTest, WrongPasswordChangesNothingAndKeepsTheWindowOpen) {
  const std::vector<MemberRecord> club{Member("Петр", "сыр", 300, 2, 150),
                                       Member("Иван", "Пароль")};
  WriteClub(club);
  game_.Player = Member("Кто-то", "x");
  const MemberRecord before = game_.Player;
  script_.On<ClubWindow>(PressOnRow(1, "nextButton"))
      .On<PasswordDialog>(GivePassword("Иван", "Парол"))
      .Message()
      .On<ClubWindow>([&](ClubWindow* window) {
        EXPECT_TRUE(window->isVisible());
        window->close();  // the close box is refused after a failed login
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Rows(window), (std::vector<std::string>{"Петр 300 2 150", "Иван 0 0 0"}));
        Button(window, "closeButton")->click();  // "Закрыть" always closes
      });
  script_.Start();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(script_.messages, std::vector<std::string>{"Пароль не верен"});
  EXPECT_EQ(game_.Player, before);
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf(club));
}

TEST_F(ClubWindowTest, PasswordDialogForgottenDropsTheLogin) {
  WriteClub({Member("Иван", "Пароль")});
  script_.On<ClubWindow>(PressOnRow(0, "nextButton"))
      .On<PasswordDialog>([](PasswordDialog* dlg) { Button(dlg, "cancelButton")->click(); })
      .On<ClubWindow>([](ClubWindow* window) {
        EXPECT_TRUE(window->isVisible());
        Button(window, "closeButton")->click();
      });
  script_.Start();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(script_.messages.empty());
}

TEST_F(ClubWindowTest, CloseBoxWorksUntilALoginFails) {
  WriteClub({Member("Иван", "Пароль")});
  script_.On<ClubWindow>([](ClubWindow* window) { window->close(); });
  script_.Start();
  EXPECT_FALSE(Shown());
}

TEST_F(ClubWindowTest, DoubleClickOnARowLogsIn) {
  WriteClub({Member("Петр", "сыр", 300, 2, 150), Member("Иван", "Пароль")});
  script_
      .On<ClubWindow>([](ClubWindow* window) {
        QTableWidget* grid = Grid(window);
        emit grid->cellDoubleClicked(0, 0);
      })
      .On<PasswordDialog>(GivePassword("Петр", "СЫР"));
  script_.Start();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(game_.Player, Member("Петр", "сыр", 300, 2, 150));
}

TEST_F(ClubWindowTest, NameTakenInOtherLetterCaseIsRefused) {
  const std::vector<MemberRecord> club{Member("Иван", "1"), Member("АБВГДЕЖЗИЙКЛМНОПРСТУ", "2")};
  const char* taken[] = {"иВАН", "ИВАН", "абвгдежзийклмнопрстуфх"};
  for (const char* name : taken) {
    WriteClub(club);
    ModalScript script;
    script.On<ClubWindow>(Press("newMemberButton"))
        .On<PasswordDialog>(Join(name, "new", "new"))
        .Message()
        .On<ClubWindow>(Press("closeButton"));
    script.Start();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(script.messages, std::vector<std::string>{"Такой уже ЕСТЬ."}) << name;
    EXPECT_EQ(ReadBytes(RecordsFile), FileOf(club)) << name;
  }
}

TEST_F(ClubWindowTest, DifferentPasswordsKeepTheDialogOpen) {
  script_.On<ClubWindow>(Press("newMemberButton"))
      .On<PasswordDialog>(Join("Иван", "Пароль", "Пароли"))
      .Message()
      .On<PasswordDialog>([](PasswordDialog* dlg) {
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(Edit(dlg, "nameEdit")->text().toStdString(), "Иван");
        EXPECT_EQ(Edit(dlg, "repeatEdit")->text().toStdString(), "Пароли");
        dlg->close();  // refused while the passwords disagree
        EXPECT_TRUE(dlg->isVisible());
        Button(dlg, "cancelButton")->click();
      })
      .On<ClubWindow>([](ClubWindow* window) {
        EXPECT_TRUE(Rows(window).empty());
        Button(window, "closeButton")->click();
      });
  script_.Start();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(script_.messages, std::vector<std::string>{"Пароли не совпадают"});
  EXPECT_EQ(std::filesystem::file_size(RecordsFile), 0u);
}

TEST_F(ClubWindowTest, CharactersOutsideTheCodePageAreRefusedWhenTyped) {
  script_.On<ClubWindow>(Press("newMemberButton"))
      .On<PasswordDialog>(Join("Ivan☺", "p", "p"))
      .Message()
      .On<PasswordDialog>([](PasswordDialog* dlg) {
        EXPECT_TRUE(dlg->isVisible());
        Edit(dlg, "nameEdit")->setText(QStringLiteral("Ivan"));
        Button(dlg, "okButton")->click();
      })
      .On<ClubWindow>(Press("closeButton"));
  script_.Start();
  EXPECT_FALSE(Shown());
  ASSERT_EQ(script_.messages.size(), 1u);
  EXPECT_NE(script_.messages[0].find("«☺»"), std::string::npos) << script_.messages[0];
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf({Member("Ivan", "p")}));
}

TEST_F(ClubWindowTest, LongPasswordIsStoredAsItsFirstTen) {
  script_.On<ClubWindow>(Press("newMemberButton"))
      .On<PasswordDialog>(Join("Иван", "абвгдежзийкл", "АБВГДЕЖЗИЙКЛ"))
      .On<ClubWindow>(Press("nextButton"))
      .On<PasswordDialog>(GivePassword("Иван", "абвгдежзийкл"))
      .Message()
      .On<ClubWindow>(Press("nextButton"))
      .On<PasswordDialog>(GivePassword("Иван", "АбвгдежзиЙ"));
  script_.Start();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(script_.messages, std::vector<std::string>{"Пароль не верен"});
  EXPECT_EQ(game_.Player, Member("Иван", "абвгдежзий"));
}

TEST_F(ClubWindowTest, GridShowsRatingOrderWhileTheFileKeepsItsOrder) {
  const std::vector<MemberRecord> club{Member("Десять", "1", 20, 2, 10),
                                       Member("Тридцать", "2", 90, 3, 30)};
  WriteClub(club);
  script_.On<ClubWindow>([](ClubWindow* window) {
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"Тридцать 90 3 30", "Десять 20 2 10"}));
    Button(window, "closeButton")->click();
  });
  script_.Start();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf(club));
}

TEST_F(ClubWindowTest, DeletingTheSecondOfFourMovesTheFourthIntoItsPlace) {
  const MemberRecord a = Member("А", "a", 400, 1, 400), b = Member("Б", "b", 300, 1, 300),
                     c = Member("В", "c", 200, 1, 200), d = Member("Г", "d", 100, 1, 100);
  WriteClub({a, b, c, d});
  script_.On<ClubWindow>(PressOnRow(1, "deleteButton"))
      .On<PasswordDialog>(GivePassword("Б", "B"))
      .On<ClubWindow>([&](ClubWindow* window) {
        EXPECT_EQ(ReadBytes(RecordsFile), FileOf({a, d, c}));
        EXPECT_EQ(Rows(window),
                  (std::vector<std::string>{"А 400 1 400", "В 200 1 200", "Г 100 1 100"}));
        Button(window, "closeButton")->click();
      });
  script_.Start();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(script_.messages.empty());
}

TEST_F(ClubWindowTest, ResetZeroesTheMemberAndWritesInRatingOrder) {
  const MemberRecord low = Member("Низ", "n", -200, 2, -100),
                     top = Member("Верх", "v", 500, 1, 500);
  WriteClub({low, top});
  script_
      .On<ClubWindow>(PressOnRow(1, "resetButton"))  // the sorted grid shows "Низ" second
      .On<PasswordDialog>(GivePassword("Низ", "N"))
      .On<ClubWindow>([&](ClubWindow* window) {
        const MemberRecord zeroed = Member("Низ", "n");
        EXPECT_EQ(game_.Player, zeroed);
        EXPECT_EQ(ReadBytes(RecordsFile), FileOf({top, zeroed}));
        EXPECT_EQ(SelectedRow(window), 1);
        Button(window, "closeButton")->click();
      });
  script_.Start();
  EXPECT_FALSE(Shown());
}

TEST_F(ClubWindowTest, ViewModeHidesTheButtonsAndWritesNothing) {
  const std::vector<MemberRecord> club{Member("Десять", "1", 20, 2, 10),
                                       Member("Тридцать", "2", 90, 3, 30)};
  WriteClub(club);
  script_.On<ClubWindow>(Press("closeButton"));
  script_.Start();
  ASSERT_FALSE(Shown());  // the club is read at the log-in window

  test::WriteBytes(RecordsFile, Bytes{1, 2, 3});  // the view must not touch the file
  mode_ = ClubMode::Standing;
  ModalScript view;
  view.On<ClubWindow>([](ClubWindow* window) {
    for (const char* hidden : {"newMemberButton", "resetButton", "deleteButton", "nextButton"}) {
      EXPECT_FALSE(Button(window, hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(Button(window, "closeButton")->isVisible());
    EXPECT_FALSE(Grid(window)->isEnabled());
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"Тридцать 90 3 30", "Десять 20 2 10"}));
    Button(window, "closeButton")->click();
  });
  view.Start();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(ReadBytes(RecordsFile), (Bytes{1, 2, 3}));
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(ClubWindowTest, FinishedGameIsStoredWithTheGrownGames) {
  const MemberRecord ivan = Member("Иван", "Пароль", 100, 1, 100);
  const MemberRecord petr = Member("Петр", "сыр", 300, 2, 150);
  WriteClub({ivan, petr});
  script_.On<ClubWindow>(PressOnRow(1, "nextButton"))
      .On<PasswordDialog>(GivePassword("Иван", "пароль"));
  script_.Start();
  ASSERT_TRUE(Shown());

  game_.Player.Result += 400;
  game_.Player.Games += 1;
  game_.Player.Rating = 250;
  mode_ = ClubMode::GameEnd;
  ModalScript end;
  end.On<ClubWindow>([](ClubWindow* window) {
    for (const char* hidden : {"newMemberButton", "resetButton", "deleteButton"}) {
      EXPECT_FALSE(Button(window, hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(Button(window, "nextButton")->isVisible());
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"Иван 500 2 250", "Петр 300 2 150"}));
    EXPECT_EQ(SelectedRow(window), 0);
    Button(window, "nextButton")->click();
  });
  end.Start();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(end.messages.empty());
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf({Member("Иван", "Пароль", 500, 2, 250), petr}));
}

TEST_F(ClubWindowTest, ByteWithoutCharacterShowsAsReplacementAndIsKept) {
  MemberRecord damaged = Member("AB", "p", 10, 1, 10);
  damaged.Name.Chars[1] = '\x98';
  damaged.Name.Chars[2] = 'B';
  damaged.Name.Length = 3;
  WriteClub({damaged});
  game_.Player = damaged;
  script_.On<ClubWindow>([](ClubWindow* window) {
    EXPECT_EQ(Rows(window), std::vector<std::string>{"A\uFFFDB 10 1 10"});
    Button(window, "closeButton")->click();
  });
  script_.Start();
  EXPECT_FALSE(Shown());

  mode_ = ClubMode::GameEnd;  // a finished game writes the damaged name back as it was
  game_.Player.Games = 2;
  ModalScript end;
  end.On<ClubWindow>(Press("nextButton"));
  end.Start();
  EXPECT_TRUE(Shown());
  MemberRecord stored = damaged;
  stored.Games = 2;
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf({stored}));
}

TEST_F(ClubWindowTest, TruncatedFileIsReportedAndBackedUpBeforeTheFirstWrite) {
  Bytes original = FileOf({Member("Иван", "Пароль", 100, 1, 100)});
  original.insert(original.end(), {7, 'x', 'y'});
  test::WriteBytes(RecordsFile, original);
  script_.Message()
      .On<ClubWindow>([&](ClubWindow* window) {
        EXPECT_EQ(Rows(window), std::vector<std::string>{"Иван 100 1 100"});
        EXPECT_EQ(ReadBytes(RecordsFile), original);
        Button(window, "newMemberButton")->click();
      })
      .On<PasswordDialog>(Join("Петр", "сыр", "сыр"))
      .On<ClubWindow>(Press("closeButton"));
  script_.Start();
  EXPECT_FALSE(Shown());
  ASSERT_EQ(script_.messages.size(), 1u);
  EXPECT_NE(script_.messages[0].find("drevik.re.bak"), std::string::npos);
  EXPECT_EQ(ReadBytes(RecordsBackup), original);
  EXPECT_EQ(ReadBytes(RecordsFile),
            FileOf({Member("Иван", "Пароль", 100, 1, 100), Member("Петр", "сыр")}));
}

TEST_F(ClubWindowTest, AReadOnlyClubSaysSoOnceAndANewMemberStillPlays) {
  const Bytes original = FileOf({Member("Петр", "сыр", 300, 2, 150)});
  test::WriteBytes(RecordsFile, original);
  std::filesystem::permissions(RecordsFile, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
  script_.On<ClubWindow>(Press("newMemberButton"))
      .On<PasswordDialog>(Join("Иван", "Пароль", "Пароль"))
      .Message()
      .On<ClubWindow>([](ClubWindow* form) {
        EXPECT_EQ(Rows(form), (std::vector<std::string>{"Петр 300 2 150", "Иван 0 0 0"}));
        EXPECT_EQ(SelectedRow(form), 1);
        Button(form, "nextButton")->click();
      })
      .On<PasswordDialog>(GivePassword("Иван", "Пароль"));
  script_.Start();
  EXPECT_TRUE(Shown());
  ASSERT_EQ(script_.messages.size(), 1u);
  EXPECT_NE(script_.messages[0].find("только для чтения"), std::string::npos)
      << script_.messages[0];
  EXPECT_EQ(game_.Player, Member("Иван", "Пароль"));
  EXPECT_EQ(ReadBytes(RecordsFile), original);
}

TEST_F(ClubWindowTest, ANamedPipeForAClubFileIsReportedAtOnce) {
  test::IdlePipe pipe(RecordsFile);
  script_.Message().On<ClubWindow>([](ClubWindow* form) {
    EXPECT_TRUE(Rows(form).empty());
    Button(form, "closeButton")->click();
  });
  script_.Start();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(pipe.ReaderWaited()) << "the window waited for a writer";
  ASSERT_EQ(script_.messages.size(), 1u);
  EXPECT_NE(script_.messages[0].find("именованный канал"), std::string::npos)
      << script_.messages[0];
}

void PressKey(QWidget* w, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

TEST_F(ClubWindowTest, KeysActAsTheDefaultAndCancelButtons) {
  WriteClub({Member("Иван", "Пароль")});
  script_.On<ClubWindow>(PressOnRow(0, "nextButton"))
      .On<PasswordDialog>([](PasswordDialog* dlg) {
        Edit(dlg, "passwordEdit")->setText(QStringLiteral("нет"));
        PressKey(dlg, Qt::Key_Return);  // "Готово"
      })
      .Message()
      .On<ClubWindow>(Press("newMemberButton"))
      .On<PasswordDialog>(Join("Петр", "a", "b"))
      .Message()
      .On<PasswordDialog>([](PasswordDialog* dlg) {
        PressKey(dlg, Qt::Key_Escape);  // "Не помню" closes even now
        EXPECT_FALSE(dlg->isVisible());
      })
      .On<ClubWindow>([](ClubWindow* window) {
        PressKey(window, Qt::Key_Escape);  // "Закрыть" closes even after a failed login
      });
  script_.Start();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(script_.messages, (std::vector<std::string>{"Пароль не верен", "Пароли не совпадают"}));
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf({Member("Иван", "Пароль")}));
}

TEST(ClubMessages, AreWideEnoughForTheirWholeTitle) {
  GameState game;
  ClubWindow window(game);
  for (const auto& show : {ShowClubMessage, ShowClubWarning}) {
    show(&window, QStringLiteral("Ок"));
    QPointer<QMessageBox> box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    box->show();
    QApplication::processEvents();
    EXPECT_EQ(box->windowTitle(), window.windowTitle());
    EXPECT_GE(box->width(), TitleFitWidth(*box));
    box->close();
    QApplication::processEvents();
    delete box.data();  // closed, it may still wait for its deferred deletion
  }
}

TEST(ClubWindowLayout, GridColumnsAndCaptions) {
  GameState game;
  ClubWindow window(game);
  QTableWidget* grid = Grid(&window);
  ASSERT_NE(grid, nullptr);
  window.show();
  QApplication::processEvents();
  // The name, the result and the games take 32, 30 and 13 per cent of the inside, the
  // rating the rest: together they fill it, none under the scroll bar.
  const int inside = grid->viewport()->width();
  const int widths[] = {inside * 32 / 100, inside * 30 / 100, inside * 13 / 100};
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(grid->columnWidth(c), widths[c], 1) << c;
  }
  EXPECT_EQ(grid->horizontalHeader()->length(), inside);
  window.hide();
  EXPECT_EQ(window.size(), QSize(351, 211));
  const std::pair<const char*, const char*> captions[] = {{"newMemberButton", "Новый"},
                                                          {"resetButton", "Обнулить"},
                                                          {"deleteButton", "Удалить"},
                                                          {"closeButton", "Закрыть"},
                                                          {"nextButton", "Дальше"}};
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(Button(&window, name)->text().toStdString(), caption);
  }
  auto* pass = window.findChild<PasswordDialog*>();
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->windowTitle().toStdString(), "Пароль");
  EXPECT_EQ(Button(pass, "okButton")->text().toStdString(), "Готово");
  EXPECT_EQ(Button(pass, "cancelButton")->text().toStdString(), "Не помню");
  EXPECT_EQ(Edit(pass, "passwordEdit")->echoMode(), QLineEdit::Password);
}

}  // namespace
}  // namespace drevik
