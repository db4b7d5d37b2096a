#pragma once

#include <QDialog>
#include <QRect>
#include <functional>

#include "game/table/table.h"

class QLabel;
class QPushButton;
class QSlider;

namespace drevik {

class ScoreSheetDialog;

// Where the bidding dialog stands for a mode: beside the desk frame while the
// face-up prikup lies there, else centred a little left under the middle.
QPoint QuestionPlace(Question mode, const QRect& mainWindow, const QSize& dialog, int deskWidth);

// The one window for the player's bid and declaration, the redeal questions,
// the computer players' refusals and the marriage question.
class BidDialog : public QDialog {
  Q_OBJECT

 public:
  // The desk frame of the main window, in its coordinates.
  using DeskFrame = std::function<QRect()>;

  BidDialog(ScoreSheetDialog& sheet, QWidget* mainWindow, DeskFrame deskFrame);

  // What the dialog asks or announces now.
  Question mode() const { return mode_; }

  // Prepares the dialog as the caller asks and opens it over the main window,
  // returning at once; answered gets the answer when the dialog closes.
  void Open(const QuestionRequest& request, std::function<void(QuestionAnswer)> answered);

  // Closes the dialog without an answer: the question it asked is withdrawn.
  void Withdraw();

  // Sets the controls a caller prepares; Open does it before showing.
  void Prepare(const QuestionRequest& request);
  // Places the window and fills its texts by mode; runs on every showing.
  void PlaceAndFill();

  QSlider* bidSlider() const { return bidSlider_; }
  QLabel* valueReadout() const { return valueReadout_; }
  QLabel* hint() const { return hint_; }
  // Why the hand can bid no higher, under the hint that says to pass.
  QLabel* ceilingReason() const { return ceilingReason_; }
  QPushButton* okButton() const { return okButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* scoreSheetButton() const { return scoreSheetButton_; }

 signals:
  // Ctrl+Z and F9 while the dialog is open: the player wants the last decision
  // back, or a hint for this one.
  void undoAsked();
  void hintAsked();

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowBid(int position);
  void ShowScoreSheet();
  void ShowQuestion();
  bool CanCancel() const;

  std::function<void(QuestionAnswer)> answered_;

  ScoreSheetDialog& sheet_;
  QWidget* mainWindow_;
  DeskFrame deskFrame_;
  Question mode_ = Question::Bid;

  QSlider* bidSlider_;
  QLabel* valueReadout_;
  QLabel* hint_;
  QLabel* ceilingReason_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* scoreSheetButton_;
};

}  // namespace drevik
