#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "club/records.h"
#include "game/model/game_state.h"
#include "game/table/table.h"

class QPushButton;
class QTableWidget;

namespace drevik {

// What the club window is shown for.
enum class ClubMode : std::uint8_t {
  LogIn = 0,     // program start: a member logs in, joins, resets or leaves
  Standing = 1,  // the standing, read only
  GameEnd = 2    // a finished game: the member's updated record is stored
};

class PasswordDialog;

// The club window: the members sorted by rating, where a player logs in, joins,
// resets his result or leaves the club. It works on the game's Player,
// owns the club's table and the password dialog, and is created once and shown
// again whenever needed.
class ClubWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ClubWindow(GameState& game, QWidget* parent = nullptr);

  // Opens the window over its parent, returning at once; closed runs when it has
  // closed, told true when it closed with OK ("Дальше"):
  //  LogIn - program start: the member logs in, joins, resets or leaves. True only
  //      after a login, and then game.Player holds the member's record; false ends
  //      the program.
  //  Standing - read only; the result means nothing.
  //  GameEnd - the already updated game.Player replaces the member's record and the
  //      file is written. True asks for a new game, false ends the program.
  // A records file that cannot be read whole or written is reported in a message box;
  // the club keeps what it has.
  void Open(ClubMode mode, std::function<void(bool)> closed = {});
  // The mode of the latest showing.
  ClubMode mode() const { return mode_; }

 signals:
  // «Статистика» for the member chosen in the grid, or the player; the name in UTF-8.
  void statisticsAsked(const QString& member);
  // The member, name in UTF-8, has left the club after the password was given.
  void memberDeleted(const QString& member);

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Which row the grid selects once the members are shown again.
  enum class Selection { Kept, Player };

  void Build();
  void BuildMemberGrid();
  void BuildButtons();
  void PrepareForMode();
  void LoadMembers(Selection selection);
  void SaveMembers();
  void ShowMembers(Selection selection);
  void FillGrid();
  void SelectRow(std::optional<std::size_t> row);
  std::optional<std::size_t> SelectedMember() const;
  // Asks the selected member's password; checked runs with his row once it is right.
  void CheckPassword(std::function<void(std::size_t)> checked);
  bool MayClose() const;

  void OnNext();
  void OnNewMember();
  void OnReset();
  void OnDeleteMember();

  GameState& game_;
  ClubMode mode_ = ClubMode::LogIn;
  ClubTable club_;
  PasswordDialog* passwordDialog_;
  // False from a login attempt until it succeeds or the player presses "Закрыть".
  bool mayClose_ = true;

  QTableWidget* memberGrid_;
  QPushButton* newMemberButton_;
  QPushButton* resetButton_;
  QPushButton* deleteButton_;
  QPushButton* statisticsButton_;
  QPushButton* closeButton_;
  QPushButton* nextButton_;
};

}  // namespace drevik
