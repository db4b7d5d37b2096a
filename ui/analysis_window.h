#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "game/analysis/deal_analysis.h"
#include "game/analysis/deal_course.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class QVBoxLayout;

namespace drevik {

class AnalysisBoard;

// "Разбор сдачи": a deal stepped through with every hand open, from the cards as
// dealt through the auction, the prikup and the pass to each card played; each
// card of the person at the table judged with every hand open and on what the
// person could see, the contract against what the cards made, and a summary.
// The analysis runs on its own threads while the window shows what is known;
// closing the window stops it. It never blocks the game.
class AnalysisWindow : public QDialog {
  Q_OBJECT

 public:
  // What the window asks of the program: to play a deal again for practice.
  using PlayAgain = std::function<void(const RecordedDeal&)>;
  AnalysisWindow(QWidget* mainWindow, PlayAgain playAgain);
  ~AnalysisWindow() override;

  // Shows record's deal at its first step and starts its analysis.
  void ShowDeal(RecordedDeal record);
  // The deal as text on the clipboard.
  void CopyDeal();
  // Asks for a deal as text; opens it here or plays it again.
  void OpenDeal();
  // A deal as text: opened here, or played again when play is set; a text that
  // holds no deal gets a message with the reason, and nothing changes.
  bool TakeDealText(const QString& text, bool play);

  void GoTo(int step);
  int step() const { return step_; }
  int stepCount() const { return static_cast<int>(course_.size()); }
  // The step of the person's costliest card, once known.
  std::optional<int> CostliestStep() const;
  const DealAnalysis* analysis() const { return analysis_.get(); }
  const RecordedDeal& record() const { return record_; }

  QLabel* summary() const { return summary_; }
  QLabel* verdict() const { return verdict_; }
  QListWidget* decisions() const { return decisions_; }
  QProgressBar* progress() const { return progress_; }
  QSlider* slider() const { return slider_; }
  AnalysisBoard* board() const { return board_; }
  QPushButton* playAgainButton() const { return playAgain_; }
  QPushButton* copyButton() const { return copy_; }
  QPushButton* openButton() const { return open_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The steps of building the window: the board and the texts, the buttons, where
  // each stands (the side column: the step's caption, its verdict and the
  // person's decisions), and what each control does.
  void BuildViews();
  void BuildButtons();
  QVBoxLayout* SideColumn();
  void LayOut();
  void Connect();
  // Reads what the analysis has found since; stops polling once it is done.
  void Refresh();
  void ShowStep();
  QString StepText() const;
  // What StepText says of the deal as dealt, of the auction and the pass, and of a card.
  QStringList DealtLines() const;
  QStringList AuctionLines() const;
  QStringList BidTexts() const;
  QStringList PassedTexts() const;
  QStringList PassLines(const PassVerdict& pass) const;
  QStringList CardLines(const CourseStep& s) const;
  QString CardVerdictText(const CardVerdict& v) const;
  QString ContractText() const;
  QString SummaryText() const;
  void FillDecisions();
  Mark MarkAt(int step) const;
  void StopAnalysis();

  PlayAgain playAgainCommand_;
  RecordedDeal record_;
  std::vector<CourseStep> course_;
  std::unique_ptr<DealAnalysis> analysis_;
  // Analyses stopped for another deal, kept until their last position ends, so
  // that opening a deal never waits for one.
  std::vector<std::unique_ptr<DealAnalysis>> retired_;
  int step_ = 0;
  QLabel* summary_;
  QLabel* caption_;
  QLabel* verdict_;
  QListWidget* decisions_;
  QProgressBar* progress_;
  QSlider* slider_;
  AnalysisBoard* board_;
  QPushButton* playAgain_;
  QPushButton* copy_;
  QPushButton* open_;
  QPushButton* back_;
  QPushButton* forth_;
  QPushButton* close_;
  QTimer* poll_;
};

}  // namespace drevik
