/*
 * Drives the host dialog as a player would: it finds the widgets by object name, sets or clicks
 * them, and listens to the dialog's signals with spies. AskChoices brings up the choices, a click
 * on openTable reports them through the chosen signal, and ShowTable and RefuseChoices switch
 * between the open table and the choices. The tests play the program's part by calling these
 * methods themselves.
 */
#include "ui/host_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <optional>
#include <string>

namespace drevik {
namespace {

constexpr quint16 kDefaultPort = 41000;

// Finds a widget by type and object name together. EXPECT is used because ASSERT needs a function
// returning void; a missing widget is reported by its name and null is returned.
template <class T>
T* Child(const HostDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// The choices the dialog gives on «Открыть стол» after these clicks, or none when the button
// does not let the table open.
struct DialogCase {
  const char* name;
  int left, right;  // the seats' items: 0 a friend, 1 the classic computer, 2 the strong one
  const char* password;
  int port;
  // Empty when the button has to stay disabled, so that no signal is expected.
  std::optional<HostChoices> chosen;
};

// Builds the expected choices. Seat 0 is fixed as no friend and Classic, and the cases pass
// Classic for a friend's seat as well, so that a kind nobody chose still has a definite value to
// compare with.
HostChoices Table(bool leftFriend, PlayerKind left, bool rightFriend, PlayerKind right,
                  quint16 port) {
  HostChoices choices;
  choices.ForFriend = {false, leftFriend, rightFriend};
  choices.Kinds = {PlayerKind::Classic, left, right};
  choices.Password = QStringLiteral("липа");
  choices.Port = port;
  return choices;
}

TEST(HostDialog, TheChoicesMadeInItsWidgetsAreTheTablesSetup) {
  const PlayerKind classic = PlayerKind::Classic, strong = PlayerKind::Strong;
  // The third case sets the spin box to 1023 and expects port 0, which leaves the choice of a free
  // port to the system; 41234 in the second comes through unchanged.
  const DialogCase cases[] = {
      {"two friends", 0, 0, "липа", kDefaultPort,
       Table(true, classic, true, classic, kDefaultPort)},
      {"a friend and the strong computer", 0, 2, "липа", 41234,
       Table(true, classic, false, strong, 41234)},
      {"the classic computer and a friend, any port", 1, 0, "липа", 1023,
       Table(false, classic, true, classic, 0)},
      {"no friend: nothing to open", 1, 2, "липа", kDefaultPort, std::nullopt},
      {"no password", 0, 0, "", kDefaultPort, std::nullopt},
  };
  for (const DialogCase& c : cases) {
    HostDialog dialog(kDefaultPort, nullptr);
    dialog.AskChoices({});
    EXPECT_EQ(Child<QSpinBox>(dialog, "port")->value(), kDefaultPort) << "the default port";
    // isHidden looks at the widget's own flag and so does not depend on whether the dialog itself
    // is on the screen, as isVisible does.
    EXPECT_TRUE(Child<QCheckBox>(dialog, "takeUpSaved")->isHidden()) << "no saved game";
    Child<QComboBox>(dialog, "seat1")->setCurrentIndex(c.left);
    Child<QComboBox>(dialog, "seat2")->setCurrentIndex(c.right);
    Child<QLineEdit>(dialog, "password")->setText(QString::fromUtf8(c.password));
    Child<QSpinBox>(dialog, "port")->setValue(c.port);
    QSignalSpy chosen(&dialog, &HostDialog::chosen);
    auto* open = Child<QPushButton>(dialog, "openTable");
    EXPECT_EQ(open->isEnabled(), c.chosen.has_value()) << c.name;
    EXPECT_EQ(open->toolTip().isEmpty(), c.chosen.has_value()) << "the reason: " << c.name;
    // A click on a disabled button emits nothing, so the spy stays empty for the cases without
    // choices.
    open->click();
    ASSERT_EQ(chosen.size(), c.chosen ? 1 : 0) << c.name;
    if (c.chosen) {
      EXPECT_EQ(chosen.at(0).at(0).value<HostChoices>(), *c.chosen) << c.name;
    }
  }
}

TEST(HostDialog, ASavedGameOfTheTableIsOfferedToGoOnWithItsOwnSeats) {
  HostDialog dialog(kDefaultPort, nullptr);
  dialog.AskChoices(QStringLiteral("Аня и Борис, счёт 120 : 45 : -60"));
  auto* saved = Child<QCheckBox>(dialog, "takeUpSaved");
  EXPECT_FALSE(saved->isHidden());
  EXPECT_TRUE(saved->isChecked()) << "going on is the default";
  EXPECT_TRUE(saved->text().contains(QStringLiteral("Аня и Борис")));
  EXPECT_FALSE(Child<QComboBox>(dialog, "seat1")->isEnabled()) << "the saved game's seats";
  Child<QLineEdit>(dialog, "password")->setText(QStringLiteral("липа"));
  // One spy hears both clicks: entry 0 is the saved game taken up, entry 1 the new game after the
  // box is cleared.
  QSignalSpy chosen(&dialog, &HostDialog::chosen);
  Child<QPushButton>(dialog, "openTable")->click();
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_TRUE(chosen.at(0).at(0).value<HostChoices>().TakeUpSaved);

  saved->setChecked(false);
  EXPECT_TRUE(Child<QComboBox>(dialog, "seat1")->isEnabled()) << "a new game: new seats";
  Child<QPushButton>(dialog, "openTable")->click();
  ASSERT_EQ(chosen.size(), 2);
  EXPECT_FALSE(chosen.at(1).at(0).value<HostChoices>().TakeUpSaved);
}

TEST(HostDialog, TheOpenTableShowsItsAddressesAndSeatsAndStartsOrClosesOnAsking) {
  HostDialog dialog(kDefaultPort, nullptr);
  dialog.AskChoices({});
  dialog.ShowTable({QStringLiteral("192.168.1.5:41000"), QStringLiteral("127.0.0.1:41000")},
                   {QStringLiteral("Вы: Хозяин"), QStringLiteral("Левое место: Аня, за столом"),
                    QStringLiteral("Правое место: свободно, ждём друга")},
                   false);
  EXPECT_TRUE(dialog.ShowsTable());
  EXPECT_EQ(Child<QLabel>(dialog, "addresses")->text(),
            QStringLiteral("192.168.1.5:41000\n127.0.0.1:41000"));
  EXPECT_TRUE(Child<QLabel>(dialog, "seated")->text().contains(QStringLiteral("ждём друга")));
  auto* start = Child<QPushButton>(dialog, "startTable");
  EXPECT_FALSE(start->isHidden()) << "«Начать» before the game";
  QSignalSpy started(&dialog, &HostDialog::startAsked);
  QSignalSpy closed(&dialog, &HostDialog::closeAsked);
  start->click();
  Child<QPushButton>(dialog, "closeTable")->click();
  EXPECT_EQ(started.size(), 1);
  EXPECT_EQ(closed.size(), 1);
  // The last argument tells that the game has begun: the same dialog is updated in place and the
  // start button goes.
  dialog.ShowTable({}, {}, true);
  EXPECT_TRUE(start->isHidden()) << "the game has begun";

  // Called after ShowTable, so that the switch back to the choices is seen and not just the
  // starting state.
  dialog.RefuseChoices(QStringLiteral("Стол не открыт: порт 41000 не слушается."));
  EXPECT_FALSE(dialog.ShowsTable()) << "back to the choices, with why";
  EXPECT_EQ(Child<QLabel>(dialog, "hostTrouble")->text(),
            QStringLiteral("Стол не открыт: порт 41000 не слушается."));
}

}  // namespace
}  // namespace drevik
