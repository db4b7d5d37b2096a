#pragma once

#include <QDialog>

#include "game/model/game_state.h"

class QLabel;
class QPushButton;

namespace drevik {

class ScoreGrid;

// The score sheet of the game: one row per scored deal, each player's score or
// the picture of a bolt or the barrel. It only reads the game.
class ScoreSheetDialog : public QDialog {
  Q_OBJECT

 public:
  ScoreSheetDialog(const GameState& game, QWidget* mainWindow);

  // Stands under the top of the main window, centred across it.
  void PlaceOverMainWindow();
  // Sizes the grid to the sheet and brings the latest deal into view.
  void ShowLatestDeals();
  // The columns as a seat sees them from its chair: its own in the middle, the seat on its
  // left in the left column; seat 0's chair, the member's, unless told.
  void SetChair(int chair) { chair_ = chair; }
  int SeatOfColumn(int col) const;
  // The header of a column: the name of its seat.
  QString HeaderText(int col) const;
  // The left and the right player, and the member who plays seat 0.
  QString SeatName(int seat) const;
  // Who declared the deal of a row and for how much; empty where the sheet does not say.
  QString ContractText(int row) const;
  // What the finished game came to, under the sheet; empty while the game goes on.
  QString SummaryText() const;

  ScoreGrid* grid() const { return grid_; }
  QPushButton* okButton() const { return okButton_; }
  QLabel* summary() const { return summary_; }
  QPushButton* analysisButton() const { return analysisButton_; }

 signals:
  // "Разбор": the sheet closes and the latest deal's analysis is asked for.
  void analysisAsked();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
  // The summary shown, and the window sized for it, as the game stands.
  void ShowSummary();

  const GameState& game_;
  QWidget* mainWindow_;
  ScoreGrid* grid_;
  QPushButton* okButton_;
  QLabel* summary_;
  int chair_ = 0;
  QPushButton* analysisButton_;
};

}  // namespace drevik
