#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "game/table/table.h"
#include "game/table/table_pace.h"
#include "ui/turn_marks.h"

namespace drevik {

class MainWindow;

// The windows the game opens over the table, wired by the program once they
// exist. Each runs its done once the window has closed.
struct TableDialogs {
  using Done = std::function<void()>;
  std::function<void(const QuestionRequest&, Done)> Announce;
  std::function<void(Done)> ScoreSheet;
  std::function<void(Done)> Club;
  std::function<void(Done)> Settings;
};

// The table the game is shown on, realised on the main window's widgets. Its
// effects take place in order: behind a card that moves, a pause or a window
// the later ones wait, while the event loop runs on, so the window keeps
// answering. What it reads back is the widgets as they stand.
class WidgetTable : public Table, public TablePace {
 public:
  explicit WidgetTable(MainWindow& form) : form_(form) {}

  void SetDialogs(TableDialogs dialogs) { dialogs_ = std::move(dialogs); }

  bool CardExists(int num) const override;
  void BringToFront(int num) override;
  void SetClickable(int num, bool clickable) override;
  bool IsClickable(int num) const override;
  void SetHotMouse(int num, bool on) override;
  void SetCardState(int num, int state) override;
  int CardState(int num) const override;
  void SetCardPos(int num, int left, int top) override;
  int CardLeft(int num) const override;
  int CardTop(int num) const override;
  void MoveTo(int num, int left, int top, int step, bool flip) override;
  void FlipTo(int num, int left, int top, int step) override;

  int TableWidth() const override;
  int TableHeight() const override;
  void PlaceDeskFrame(int left, int top, int width, int height) override;
  void PlaceScorePanel(int left, int top) override;
  void RetileBackground(int deskTop) override;
  void ShowTrump(int suit, int left, int top) override;
  void ShowTurn(int seat) override;
  void MarkLedCard(int num) override;
  void ShowThinking(int seats) override;
  // The marks of the seat to act, the seats thinking and the card that led.
  TurnMarks& Marks();

  void SetText(TextId id, const Talk& words) override;
  void ShowText(TextId id, bool visible) override;
  void PlaceText(TextId id, int left, int top) override;
  int TextHeight(TextId id) const override;

  void ShowButton(ButtonId id, bool visible) override;
  void EnableButton(ButtonId id, bool enabled) override;
  void SetButtonCaption(ButtonId id, Caption caption) override;

  void ShowMessage(const Talk& words) override;
  void Announce(Question mode) override;
  void ShowScoreSheet() override;
  void ShowClub() override;
  void ShowSettings() override;

  void Sleep(int milliseconds) override;

  bool Busy() const override;
  void Then(std::function<void()> effect) override;
  void WhenIdle(std::function<void()> idle) override;

 private:
  using Done = std::function<void()>;
  void ThenWait(std::function<void(Done)> step);
  // A step that opens a window: it waits for a message already over the table.
  void ThenOpen(std::function<void(Done)> open);
  void Run();

  MainWindow& form_;
  std::unique_ptr<TurnMarks> marks_;
  TableDialogs dialogs_;
  std::deque<std::function<void(Done)>> queue_;
  bool busy_ = false;
  bool running_ = false;
  std::function<void()> idle_;
};

}  // namespace drevik
