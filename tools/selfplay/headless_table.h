#pragma once

#include <array>
#include <functional>

#include "game/table.h"

namespace drevik::selfplay {

// The human's side of a headless game: answers the dialogs and acts in the waits.
class HumanSeat {
 public:
  virtual ~HumanSeat() = default;
  virtual QuestionAnswer Answer(const QuestionRequest& request) = 0;
  // One thing the human does while the game waits for him.
  virtual void Act() = 0;
};

// What the end of a deal and of a game shows, for the record.
class EndWatcher {
 public:
  virtual ~EndWatcher() = default;
  virtual void ScoreSheetShown() = 0;
  virtual void ClubShown() = 0;
};

// A table without a screen whose movements and waits cost nothing: it keeps
// only what the core reads back, and hands every question to the human's seat.
class HeadlessTable : public Table {
 public:
  HeadlessTable(HumanSeat& human, EndWatcher& watcher) : human_(human), watcher_(watcher) {}

  bool CardExists(int num) const override { return num >= 1 && num <= 24; }
  void BringToFront(int) override {}
  void SetClickable(int num, bool clickable) override { At(num).clickable = clickable; }
  bool IsClickable(int num) const override { return At(num).clickable; }
  void SetHotMouse(int, bool) override {}
  void SetCardState(int num, int state) override { At(num).state = state; }
  int CardState(int num) const override { return At(num).state; }
  void SetCardPos(int num, int left, int top) override {
    At(num).left = left;
    At(num).top = top;
  }
  int CardLeft(int num) const override { return At(num).left; }
  int CardTop(int num) const override { return At(num).top; }
  void MoveTo(int num, int left, int top, int, bool flip) override {
    if (flip)
      TurnOver(num);
    SetCardPos(num, left, top);
  }
  void FlipTo(int num, int left, int top, int) override {
    TurnOver(num);
    SetCardPos(num, left, top);
  }

  int TableWidth() const override { return 591; }
  int TableHeight() const override { return 324; }
  void PlaceDeskFrame(int, int, int, int) override {}
  void PlaceScorePanel(int, int) override {}
  void RetileBackground(int) override {}
  void ShowTrump(int, int, int) override {}

  void SetText(TextId, std::string_view) override {}
  void ShowText(TextId, bool) override {}
  void PlaceText(TextId, int, int) override {}
  int TextHeight(TextId) const override { return 20; }

  void ShowButton(ButtonId, bool) override {}
  void EnableButton(ButtonId, bool) override {}
  void SetButtonCaption(ButtonId, std::string_view) override {}

  void ShowMessage(const std::string&) override { ++messages; }
  QuestionAnswer AskQuestion(const QuestionRequest& request) override {
    return human_.Answer(request);
  }
  void ShowScoreSheet() override { watcher_.ScoreSheetShown(); }
  bool ShowClub(ClubMode) override {
    watcher_.ClubShown();
    return true;
  }
  void ShowSettings() override {}

  // Lets the human act until done() holds; throws when he cannot end the wait.
  void WaitUntil(const std::function<bool()>& done) override;
  void HandlePending() override {}
  void Sleep(int) override {}
  void Quit() override {}

  int messages = 0;  // message boxes the core showed

 private:
  struct Card {
    bool clickable = false;
    int state = 2;
    int left = 0, top = 0;
  };
  Card& At(int num) { return cards_[static_cast<std::size_t>(num)]; }
  const Card& At(int num) const { return cards_[static_cast<std::size_t>(num)]; }
  void TurnOver(int num) { At(num).state = At(num).state == 0 ? 1 : 0; }

  HumanSeat& human_;
  EndWatcher& watcher_;
  std::array<Card, 25> cards_{};
};

}  // namespace drevik::selfplay
