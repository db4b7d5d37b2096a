#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "history/history_load.h"
#include "history/history_reader.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QDialogButtonBox;
class QHBoxLayout;
class QVBoxLayout;
class QDateEdit;
class QFileDialog;
class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace drevik {

// «Статистика»: a member's games and deals counted, the rating over the games and one
// game's standings deal by deal, for a period and kind of opponents; the deals exported
// as CSV. The history is read and counted on a thread of its own, so the window opens at
// once however long the history; it shows what it has when the count comes back.
class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  StatisticsWindow(std::filesystem::path path, QWidget* parent = nullptr);
  ~StatisticsWindow() override;

  // Shows the window for the member (UTF-8), over its parent, and reads their history.
  void Open(const std::string& member);
  // Writes the deals shown as CSV; the trouble, when there is one, is told in a message.
  bool ExportTo(const std::filesystem::path& file);
  // The history and its count as shown now.
  const LoadedHistory& Shown() const { return shown_; }

 signals:
  // The count asked for last is shown.
  void shown();

 private:
  void Build();
  QHBoxLayout* BuildFilters();
  QVBoxLayout* BuildNumbers();
  void BuildCharts();
  QHBoxLayout* BuildBottom(QDialogButtonBox*& buttons);
  // What the filters, the game's number and the buttons do.
  void Connect(QDialogButtonBox& buttons);
  void Reload();
  void Show(LoadedHistory loaded);
  void ShowNumbers();
  void ShowGame();
  HistoryFilter Filter() const;

  std::filesystem::path path_;
  std::string member_;
  LoadedHistory shown_;
  unsigned asked_ = 0;    // the count last asked for; an older one coming back is dropped
  bool filling_ = false;  // the member's list is being filled: its choice is not the player's

  QComboBox* memberChoice_;
  QCheckBox* periodCheck_;
  QDateEdit* fromDate_;
  QDateEdit* toDate_;
  QComboBox* opponentsChoice_;
  QLabel* status_;
  QFormLayout* numbers_;
  QTableWidget* contractGrid_;
  QTabWidget* charts_;
  QChartView* ratingView_;
  QChartView* gameView_;
  QSpinBox* gameNumber_;
  QLabel* gameLabel_;
  QPushButton* exportButton_;
  QFileDialog* exportDialog_ = nullptr;
  HistoryReader reader_;  // last: stopped before the rest goes
};

}  // namespace drevik
