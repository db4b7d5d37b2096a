#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "bytes.h"
#include "club_window.h"
#include "cp1251.h"
#include "idle_pipe.h"
#include "modal_script.h"
#include "pass_dlg.h"
#include "record.h"
#include "records.h"

namespace drevik {
namespace {

using test::Bytes;
using test::ModalScript;
using test::ReadBytes;

std::string Cp(const std::string& utf8) {
  return *ToCp1251(utf8).Bytes;
}

TClubRecord Member(const std::string& name, const std::string& password, std::int32_t result = 0,
                   std::int32_t games = 0, std::int32_t rating = 0) {
  TClubRecord r = NewMember(Cp(name), Cp(password));
  r.Result = result;
  r.Games = games;
  r.Rating = rating;
  return r;
}

Bytes FileOf(const std::vector<TClubRecord>& members) {
  Bytes bytes;
  for (const TClubRecord& r : members) {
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
  return w->findChild<QTableWidget*>("StringGrid1");
}

// The grid's rows as "name result games rating".
std::vector<std::string> Rows(QWidget* form) {
  std::vector<std::string> rows;
  QTableWidget* grid = Grid(form);
  for (int r = 0; r < grid->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) {
      cells << grid->item(r, c)->text();
    }
    rows.push_back(cells.join(' ').toStdString());
  }
  return rows;
}

int SelectedRow(QWidget* form) {
  const QModelIndexList rows = Grid(form)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void SelectRow(QWidget* form, int row) {
  Grid(form)->selectRow(row);
}

// Types a new member into the password dialog and presses "Готово".
std::function<void(TPassDlg*)> Join(const std::string& name, const std::string& password,
                                    const std::string& again) {
  return [=](TPassDlg* dlg) {
    EXPECT_TRUE(Edit(dlg, "Edit1")->isEnabled());
    EXPECT_TRUE(Edit(dlg, "MaskEdit2")->isVisible());
    Edit(dlg, "Edit1")->setText(QString::fromStdString(name));
    Edit(dlg, "MaskEdit1")->setText(QString::fromStdString(password));
    Edit(dlg, "MaskEdit2")->setText(QString::fromStdString(again));
    Button(dlg, "OKBtn")->click();
  };
}

// Gives a chosen member's password and presses "Готово".
std::function<void(TPassDlg*)> GivePassword(const std::string& expectedName,
                                            const std::string& password) {
  return [=](TPassDlg* dlg) {
    EXPECT_EQ(Edit(dlg, "Edit1")->text().toStdString(), expectedName);
    EXPECT_FALSE(Edit(dlg, "Edit1")->isEnabled());
    EXPECT_FALSE(Edit(dlg, "MaskEdit2")->isVisible());
    EXPECT_TRUE(Edit(dlg, "MaskEdit1")->text().isEmpty());
    Edit(dlg, "MaskEdit1")->setText(QString::fromStdString(password));
    Button(dlg, "OKBtn")->click();
  };
}

std::function<void(TForm5*)> Press(const char* button) {
  return [button](TForm5* form) { Button(form, button)->click(); };
}

std::function<void(TForm5*)> PressOnRow(int row, const char* button) {
  return [row, button](TForm5* form) {
    SelectRow(form, row);
    Button(form, button)->click();
  };
}

class ClubWindowTest : public ::testing::Test {
 protected:
  void WriteClub(const std::vector<TClubRecord>& members) {
    test::WriteBytes(RecordsFile, FileOf(members));
  }

  test::TempCwd cwd_;
  Game game_;
  TForm5 form_{game_};
  ModalScript script_;
};

TEST_F(ClubWindowTest, FirstStartJoinsAndLogsInWithPasswordInAnyCase) {
  script_
      .On<TForm5>([this](TForm5* form) {
        EXPECT_EQ(form->windowTitle().toStdString(), "Клуб \"DREVIK\"");
        EXPECT_TRUE(Rows(form).empty());
        EXPECT_EQ(std::filesystem::file_size(RecordsFile), 0u);
        Button(form, "BitBtn4")->click();  // "Дальше" with nobody to log in: nothing
        EXPECT_TRUE(form->isVisible());
        Button(form, "BitBtn1")->click();  // "Новый"
      })
      .On<TPassDlg>(Join("Иван", "Пароль", "пароль"))
      .On<TForm5>([this](TForm5* form) {
        EXPECT_EQ(Rows(form), std::vector<std::string>{"Иван 0 0 0"});
        EXPECT_EQ(SelectedRow(form), 0);
        EXPECT_EQ(ReadBytes(RecordsFile), FileOf({Member("Иван", "Пароль")}));
        EXPECT_EQ(ReadBytes(RecordsFile).size(), 44u);
        EXPECT_EQ(game_.Player, Member("Иван", "Пароль"));
        Button(form, "BitBtn4")->click();
      })
      .On<TPassDlg>(GivePassword("Иван", "пАРОЛЬ"));
  script_.Start();
  EXPECT_TRUE(form_.ShowModal());
  EXPECT_TRUE(script_.messages.empty());
  EXPECT_EQ(game_.Player, Member("Иван", "Пароль"));
}

TEST_F(ClubWindowTest, WrongPasswordChangesNothingAndKeepsTheWindowOpen) {
  const std::vector<TClubRecord> club{Member("Петр", "сыр", 300, 2, 150), Member("Иван", "Пароль")};
  WriteClub(club);
  game_.Player = Member("Кто-то", "x");
  const TClubRecord before = game_.Player;
  script_.On<TForm5>(PressOnRow(1, "BitBtn4"))
      .On<TPassDlg>(GivePassword("Иван", "Парол"))
      .Message()
      .On<TForm5>([&](TForm5* form) {
        EXPECT_TRUE(form->isVisible());
        form->close();  // the close box is refused after a failed login
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Rows(form), (std::vector<std::string>{"Петр 300 2 150", "Иван 0 0 0"}));
        Button(form, "BitBtn2")->click();  // "Закрыть" always closes
      });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
  EXPECT_EQ(script_.messages, std::vector<std::string>{"Пароль не верен"});
  EXPECT_EQ(game_.Player, before);
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf(club));
}

TEST_F(ClubWindowTest, PasswordDialogForgottenDropsTheLogin) {
  WriteClub({Member("Иван", "Пароль")});
  script_.On<TForm5>(PressOnRow(0, "BitBtn4"))
      .On<TPassDlg>([](TPassDlg* dlg) { Button(dlg, "CancelBtn")->click(); })
      .On<TForm5>([](TForm5* form) {
        EXPECT_TRUE(form->isVisible());
        Button(form, "BitBtn2")->click();
      });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
  EXPECT_TRUE(script_.messages.empty());
}

TEST_F(ClubWindowTest, CloseBoxWorksUntilALoginFails) {
  WriteClub({Member("Иван", "Пароль")});
  script_.On<TForm5>([](TForm5* form) { form->close(); });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
}

TEST_F(ClubWindowTest, DoubleClickOnARowLogsIn) {
  WriteClub({Member("Петр", "сыр", 300, 2, 150), Member("Иван", "Пароль")});
  script_
      .On<TForm5>([](TForm5* form) {
        QTableWidget* grid = Grid(form);
        emit grid->cellDoubleClicked(0, 0);
      })
      .On<TPassDlg>(GivePassword("Петр", "СЫР"));
  script_.Start();
  EXPECT_TRUE(form_.ShowModal());
  EXPECT_EQ(game_.Player, Member("Петр", "сыр", 300, 2, 150));
}

TEST_F(ClubWindowTest, NameTakenInOtherLetterCaseIsRefused) {
  const std::vector<TClubRecord> club{Member("Иван", "1"), Member("АБВГДЕЖЗИЙКЛМНОПРСТУ", "2")};
  const char* taken[] = {"иВАН", "ИВАН", "абвгдежзийклмнопрстуфх"};
  for (const char* name : taken) {
    WriteClub(club);
    ModalScript script;
    script.On<TForm5>(Press("BitBtn1"))
        .On<TPassDlg>(Join(name, "new", "new"))
        .Message()
        .On<TForm5>(Press("BitBtn2"));
    script.Start();
    EXPECT_FALSE(form_.ShowModal());
    EXPECT_EQ(script.messages, std::vector<std::string>{"Такой уже ЕСТЬ."}) << name;
    EXPECT_EQ(ReadBytes(RecordsFile), FileOf(club)) << name;
  }
}

TEST_F(ClubWindowTest, DifferentPasswordsKeepTheDialogOpen) {
  script_.On<TForm5>(Press("BitBtn1"))
      .On<TPassDlg>(Join("Иван", "Пароль", "Пароли"))
      .Message()
      .On<TPassDlg>([](TPassDlg* dlg) {
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(Edit(dlg, "Edit1")->text().toStdString(), "Иван");
        EXPECT_EQ(Edit(dlg, "MaskEdit2")->text().toStdString(), "Пароли");
        dlg->close();  // refused while the passwords disagree
        EXPECT_TRUE(dlg->isVisible());
        Button(dlg, "CancelBtn")->click();
      })
      .On<TForm5>([](TForm5* form) {
        EXPECT_TRUE(Rows(form).empty());
        Button(form, "BitBtn2")->click();
      });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
  EXPECT_EQ(script_.messages, std::vector<std::string>{"Пароли не совпадают"});
  EXPECT_EQ(std::filesystem::file_size(RecordsFile), 0u);
}

TEST_F(ClubWindowTest, CharactersOutsideTheCodePageAreRefusedWhenTyped) {
  script_.On<TForm5>(Press("BitBtn1"))
      .On<TPassDlg>(Join("Ivan☺", "p", "p"))
      .Message()
      .On<TPassDlg>([](TPassDlg* dlg) {
        EXPECT_TRUE(dlg->isVisible());
        Edit(dlg, "Edit1")->setText(QStringLiteral("Ivan"));
        Button(dlg, "OKBtn")->click();
      })
      .On<TForm5>(Press("BitBtn2"));
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
  ASSERT_EQ(script_.messages.size(), 1u);
  EXPECT_NE(script_.messages[0].find("«☺»"), std::string::npos) << script_.messages[0];
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf({Member("Ivan", "p")}));
}

TEST_F(ClubWindowTest, LongPasswordIsStoredAsItsFirstTen) {
  script_.On<TForm5>(Press("BitBtn1"))
      .On<TPassDlg>(Join("Иван", "абвгдежзийкл", "АБВГДЕЖЗИЙКЛ"))
      .On<TForm5>(Press("BitBtn4"))
      .On<TPassDlg>(GivePassword("Иван", "абвгдежзийкл"))
      .Message()
      .On<TForm5>(Press("BitBtn4"))
      .On<TPassDlg>(GivePassword("Иван", "АбвгдежзиЙ"));
  script_.Start();
  EXPECT_TRUE(form_.ShowModal());
  EXPECT_EQ(script_.messages, std::vector<std::string>{"Пароль не верен"});
  EXPECT_EQ(game_.Player, Member("Иван", "абвгдежзий"));
}

TEST_F(ClubWindowTest, GridShowsRatingOrderWhileTheFileKeepsItsOrder) {
  const std::vector<TClubRecord> club{Member("Десять", "1", 20, 2, 10),
                                      Member("Тридцать", "2", 90, 3, 30)};
  WriteClub(club);
  script_.On<TForm5>([](TForm5* form) {
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Тридцать 90 3 30", "Десять 20 2 10"}));
    Button(form, "BitBtn2")->click();
  });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf(club));
}

TEST_F(ClubWindowTest, DeletingTheSecondOfFourMovesTheFourthIntoItsPlace) {
  const TClubRecord a = Member("А", "a", 400, 1, 400), b = Member("Б", "b", 300, 1, 300),
                    c = Member("В", "c", 200, 1, 200), d = Member("Г", "d", 100, 1, 100);
  WriteClub({a, b, c, d});
  script_.On<TForm5>(PressOnRow(1, "Button2"))
      .On<TPassDlg>(GivePassword("Б", "B"))
      .On<TForm5>([&](TForm5* form) {
        EXPECT_EQ(ReadBytes(RecordsFile), FileOf({a, d, c}));
        EXPECT_EQ(Rows(form),
                  (std::vector<std::string>{"А 400 1 400", "В 200 1 200", "Г 100 1 100"}));
        Button(form, "BitBtn2")->click();
      });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
  EXPECT_TRUE(script_.messages.empty());
}

TEST_F(ClubWindowTest, ResetZeroesTheMemberAndWritesInRatingOrder) {
  const TClubRecord low = Member("Низ", "n", -200, 2, -100), top = Member("Верх", "v", 500, 1, 500);
  WriteClub({low, top});
  script_
      .On<TForm5>(PressOnRow(1, "BitBtn3"))  // the sorted grid shows "Низ" second
      .On<TPassDlg>(GivePassword("Низ", "N"))
      .On<TForm5>([&](TForm5* form) {
        const TClubRecord zeroed = Member("Низ", "n");
        EXPECT_EQ(game_.Player, zeroed);
        EXPECT_EQ(ReadBytes(RecordsFile), FileOf({top, zeroed}));
        EXPECT_EQ(SelectedRow(form), 1);
        Button(form, "BitBtn2")->click();
      });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
}

TEST_F(ClubWindowTest, ViewModeHidesTheButtonsAndWritesNothing) {
  const std::vector<TClubRecord> club{Member("Десять", "1", 20, 2, 10),
                                      Member("Тридцать", "2", 90, 3, 30)};
  WriteClub(club);
  script_.On<TForm5>(Press("BitBtn2"));
  script_.Start();
  ASSERT_FALSE(form_.ShowModal());  // the club is read at the log-in window

  test::WriteBytes(RecordsFile, Bytes{1, 2, 3});  // the view must not touch the file
  game_.ClubMode = 1;
  ModalScript view;
  view.On<TForm5>([](TForm5* form) {
    for (const char* hidden : {"BitBtn1", "BitBtn3", "Button2", "BitBtn4"}) {
      EXPECT_FALSE(Button(form, hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(Button(form, "BitBtn2")->isVisible());
    EXPECT_FALSE(Grid(form)->isEnabled());
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Тридцать 90 3 30", "Десять 20 2 10"}));
    Button(form, "BitBtn2")->click();
  });
  view.Start();
  EXPECT_FALSE(form_.ShowModal());
  EXPECT_EQ(ReadBytes(RecordsFile), (Bytes{1, 2, 3}));
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(ClubWindowTest, FinishedGameIsStoredWithTheGrownGames) {
  const TClubRecord ivan = Member("Иван", "Пароль", 100, 1, 100);
  const TClubRecord petr = Member("Петр", "сыр", 300, 2, 150);
  WriteClub({ivan, petr});
  script_.On<TForm5>(PressOnRow(1, "BitBtn4")).On<TPassDlg>(GivePassword("Иван", "пароль"));
  script_.Start();
  ASSERT_TRUE(form_.ShowModal());

  game_.Player.Result += 400;
  game_.Player.Games += 1;
  game_.Player.Rating = 250;
  game_.ClubMode = 2;
  ModalScript end;
  end.On<TForm5>([](TForm5* form) {
    for (const char* hidden : {"BitBtn1", "BitBtn3", "Button2"}) {
      EXPECT_FALSE(Button(form, hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(Button(form, "BitBtn4")->isVisible());
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Иван 500 2 250", "Петр 300 2 150"}));
    EXPECT_EQ(SelectedRow(form), 0);
    Button(form, "BitBtn4")->click();
  });
  end.Start();
  EXPECT_TRUE(form_.ShowModal());
  EXPECT_TRUE(end.messages.empty());
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf({Member("Иван", "Пароль", 500, 2, 250), petr}));
}

TEST_F(ClubWindowTest, ByteWithoutCharacterShowsAsReplacementAndIsKept) {
  TClubRecord damaged = Member("AB", "p", 10, 1, 10);
  damaged.Name.Chars[1] = '\x98';
  damaged.Name.Chars[2] = 'B';
  damaged.Name.Length = 3;
  WriteClub({damaged});
  game_.Player = damaged;
  script_.On<TForm5>([](TForm5* form) {
    EXPECT_EQ(Rows(form), std::vector<std::string>{"A\uFFFDB 10 1 10"});
    Button(form, "BitBtn2")->click();
  });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());

  game_.ClubMode = 2;  // a finished game writes the damaged name back as it was
  game_.Player.Games = 2;
  ModalScript end;
  end.On<TForm5>(Press("BitBtn4"));
  end.Start();
  EXPECT_TRUE(form_.ShowModal());
  TClubRecord stored = damaged;
  stored.Games = 2;
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf({stored}));
}

TEST_F(ClubWindowTest, TruncatedFileIsReportedAndBackedUpBeforeTheFirstWrite) {
  Bytes original = FileOf({Member("Иван", "Пароль", 100, 1, 100)});
  original.insert(original.end(), {7, 'x', 'y'});
  test::WriteBytes(RecordsFile, original);
  script_.Message()
      .On<TForm5>([&](TForm5* form) {
        EXPECT_EQ(Rows(form), std::vector<std::string>{"Иван 100 1 100"});
        EXPECT_EQ(ReadBytes(RecordsFile), original);
        Button(form, "BitBtn1")->click();
      })
      .On<TPassDlg>(Join("Петр", "сыр", "сыр"))
      .On<TForm5>(Press("BitBtn2"));
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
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
  script_.On<TForm5>(Press("BitBtn1"))
      .On<TPassDlg>(Join("Иван", "Пароль", "Пароль"))
      .Message()
      .On<TForm5>([](TForm5* form) {
        EXPECT_EQ(Rows(form), (std::vector<std::string>{"Петр 300 2 150", "Иван 0 0 0"}));
        EXPECT_EQ(SelectedRow(form), 1);
        Button(form, "BitBtn4")->click();
      })
      .On<TPassDlg>(GivePassword("Иван", "Пароль"));
  script_.Start();
  EXPECT_TRUE(form_.ShowModal());
  ASSERT_EQ(script_.messages.size(), 1u);
  EXPECT_NE(script_.messages[0].find("только для чтения"), std::string::npos)
      << script_.messages[0];
  EXPECT_EQ(game_.Player, Member("Иван", "Пароль"));
  EXPECT_EQ(ReadBytes(RecordsFile), original);
}

TEST_F(ClubWindowTest, ANamedPipeForAClubFileIsReportedAtOnce) {
  test::IdlePipe pipe(RecordsFile);
  script_.Message().On<TForm5>([](TForm5* form) {
    EXPECT_TRUE(Rows(form).empty());
    Button(form, "BitBtn2")->click();
  });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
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
  script_.On<TForm5>(PressOnRow(0, "BitBtn4"))
      .On<TPassDlg>([](TPassDlg* dlg) {
        Edit(dlg, "MaskEdit1")->setText(QStringLiteral("нет"));
        PressKey(dlg, Qt::Key_Return);  // "Готово"
      })
      .Message()
      .On<TForm5>(Press("BitBtn1"))
      .On<TPassDlg>(Join("Петр", "a", "b"))
      .Message()
      .On<TPassDlg>([](TPassDlg* dlg) {
        PressKey(dlg, Qt::Key_Escape);  // "Не помню" closes even now
        EXPECT_FALSE(dlg->isVisible());
      })
      .On<TForm5>([](TForm5* form) {
        PressKey(form, Qt::Key_Escape);  // "Закрыть" closes even after a failed login
      });
  script_.Start();
  EXPECT_FALSE(form_.ShowModal());
  EXPECT_EQ(script_.messages, (std::vector<std::string>{"Пароль не верен", "Пароли не совпадают"}));
  EXPECT_EQ(ReadBytes(RecordsFile), FileOf({Member("Иван", "Пароль")}));
}

TEST(ClubWindowLayout, GridColumnsAndCaptions) {
  Game game;
  TForm5 form(game);
  QTableWidget* grid = Grid(&form);
  ASSERT_NE(grid, nullptr);
  const int widths[] = {83, 61, 32, 61};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(grid->columnWidth(c), widths[c]) << c;
  }
  EXPECT_EQ(form.size(), QSize(351, 211));
  const std::pair<const char*, const char*> captions[] = {{"BitBtn1", "Новый"},
                                                          {"BitBtn3", "Обнулить"},
                                                          {"Button2", "Удалить"},
                                                          {"BitBtn2", "Закрыть"},
                                                          {"BitBtn4", "Дальше"}};
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(Button(&form, name)->text().toStdString(), caption);
  }
  auto* pass = form.findChild<TPassDlg*>();
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->windowTitle().toStdString(), "Пароль");
  EXPECT_EQ(Button(pass, "OKBtn")->text().toStdString(), "Готово");
  EXPECT_EQ(Button(pass, "CancelBtn")->text().toStdString(), "Не помню");
  EXPECT_EQ(Edit(pass, "MaskEdit1")->echoMode(), QLineEdit::Password);
}

}  // namespace
}  // namespace drevik
