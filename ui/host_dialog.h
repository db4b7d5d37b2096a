#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

#include "game/model/player_kind.h"
#include "game/model/seat.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace drevik {

// What the host chose for a table: a friend or a computer in each of the other two seats (the
// host plays seat 0), the table password and the port.
struct HostChoices {
  std::array<bool, SeatCount> ForFriend{};
  std::array<PlayerKind, SeatCount> Kinds{};  // the computers' at the seats not for friends
  QString Password;
  quint16 Port = 0;
  bool TakeUpSaved = false;  // the table's saved game goes on, with its own seats
  friend bool operator==(const HostChoices&, const HostChoices&) = default;
};

// «Открыть стол»: first the choices, then the open table: the addresses friends can use, who
// has sat down, «Начать» until the game begins and «Закрыть стол». The program does the rest.
class HostDialog : public QDialog {
  Q_OBJECT

 public:
  HostDialog(quint16 defaultPort, QWidget* parent);

  // The choices for a new table. savedGame, when not empty, says what the table's saved game
  // is: it is offered to go on.
  void AskChoices(const QString& savedGame);
  // The choices again, with why the table could not open.
  void RefuseChoices(const QString& why);
  // The open table: where friends connect, each seat's line, and whether the game has begun.
  void ShowTable(const QStringList& addresses, const QStringList& seats, bool started);
  bool ShowsTable() const;

 signals:
  void chosen(const drevik::HostChoices& choices);
  void startAsked();  // «Начать»: the empty seats to computers, the game at once
  void closeAsked();  // «Закрыть стол»

 private:
  QWidget* MakeChoicesPage();
  QWidget* MakeTablePage();
  HostChoices Choices() const;
  // The choices can open a table: a password, and a friend or a saved game.
  void Check();

  QStackedWidget* pages_;
  std::array<QComboBox*, SeatCount> seats_{};  // seats 1 and 2
  QLineEdit* password_;
  QSpinBox* port_;
  QCheckBox* takeUpSaved_;
  QLabel* trouble_;
  QPushButton* open_;
  QLabel* addresses_;
  QLabel* seated_;
  QLabel* state_;
  QPushButton* start_;
};

}  // namespace drevik
