#pragma once

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/table/table.h"
#include "game/text/talk_text.h"

namespace drevik::test {

// A table without a screen. It keeps what the game shows on each card and
// control so tests can look, writes every effect to `log` in order (what it
// only reads back is not an effect), and lets a test act in the windows it
// opens through hooks.
class FakeTable : public Table {
 public:
  struct CardView {
    bool exists = true;
    bool clickable = false;
    bool hotMouse = false;
    int state = 2;
    int left = 0;
    int top = 0;
  };
  struct ButtonView {
    bool visible = false;
    bool enabled = true;
    std::string caption;
  };
  struct TrumpView {
    int suit = 0;
    int left = 0;
    int top = 0;
  };
  struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
  };

  // Cards.
  bool CardExists(int num) const override { return Valid(num) && cards[Index(num)].exists; }
  void BringToFront(int num) override {
    zOrder.push_back(num);
    Log("front " + std::to_string(num));
  }
  void SetClickable(int num, bool clickable) override {
    cards[Index(num)].clickable = clickable;
    Log("clickable " + std::to_string(num) + (clickable ? " 1" : " 0"));
  }
  bool IsClickable(int num) const override { return cards[Index(num)].clickable; }
  void SetHotMouse(int num, bool on) override {
    cards[Index(num)].hotMouse = on;
    Log("hot " + std::to_string(num) + (on ? " 1" : " 0"));
  }
  void SetCardState(int num, int state) override {
    cards[Index(num)].state = state;
    Log("state " + std::to_string(num) + " " + std::to_string(state));
  }
  int CardState(int num) const override { return cards[Index(num)].state; }
  void SetCardPos(int num, int left, int top) override {
    Place(num, left, top);
    Log("pos " + std::to_string(num) + " " + Point(left, top));
  }
  int CardLeft(int num) const override { return cards[Index(num)].left; }
  int CardTop(int num) const override { return cards[Index(num)].top; }
  void MoveTo(int num, int left, int top, int step, bool flip) override {
    Log("move " + std::to_string(num) + " " + Point(left, top) + " step " + std::to_string(step) +
        (flip ? " flip" : ""));
    if (flip)
      TurnOver(num);
    Place(num, left, top);
  }
  void FlipTo(int num, int left, int top, int step) override {
    Log("flipto " + std::to_string(num) + " " + Point(left, top) + " step " + std::to_string(step));
    TurnOver(num);
    Place(num, left, top);
  }

  // The table area.
  int TableWidth() const override { return width; }
  int TableHeight() const override { return height; }
  void PlaceDeskFrame(int left, int top, int w, int h) override {
    deskFrame = {left, top, w, h};
    Log("deskframe " + Point(left, top));
  }
  void PlaceScorePanel(int left, int top) override {
    scorePanel = {left, top, 0, 0};
    Log("scorepanel " + Point(left, top));
  }
  void RetileBackground(int deskTop) override { Log("background " + std::to_string(deskTop)); }
  void ShowTrump(int suit, int left, int top) override {
    trump = {suit, left, top};
    Log("trump " + std::to_string(suit) + " " + Point(left, top));
  }

  // Texts.
  void SetText(TextId id, const Talk& words) override {
    const std::string text = TalkText(words);
    texts[id] = text;
    Log("text " + Name(id) + " " + text);
  }
  void ShowText(TextId id, bool visible) override {
    textVisible[id] = visible;
    Log("visible " + Name(id) + (visible ? " 1" : " 0"));
  }
  void PlaceText(TextId id, int left, int top) override {
    textPos[id] = {left, top, 0, 0};
    Log("place " + Name(id) + " " + Point(left, top));
  }
  int TextHeight(TextId) const override { return textHeight; }

  // Buttons.
  void ShowButton(ButtonId id, bool visible) override {
    button(id).visible = visible;
    Log("button " + Name(id) + (visible ? " show" : " hide"));
  }
  void EnableButton(ButtonId id, bool enabled) override {
    button(id).enabled = enabled;
    Log("enable " + Name(id) + (enabled ? " 1" : " 0"));
  }
  void SetButtonCaption(ButtonId id, Caption caption) override {
    button(id).caption = std::string(CaptionText(caption));
    Log("caption " + Name(id) + " " + button(id).caption);
  }

  // Modal windows.
  void ShowMessage(const Talk& words) override {
    const std::string text = TalkText(words);
    messages.push_back(text);
    Log("message " + text);
  }
  void Announce(Question mode) override {
    QuestionRequest request;
    request.Mode = mode;
    questions.push_back(request);
    Log("question " + std::to_string(static_cast<int>(mode)));
    if (onQuestion)
      onQuestion(request);
  }
  void ShowScoreSheet() override {
    ++scoreSheets;
    Log("sheet");
    if (onScoreSheet)
      onScoreSheet();
  }
  void ShowClub() override {
    ++clubShown;
    Log("club");
    if (onClub)
      onClub();
  }
  void ShowSettings() override {
    ++settingsShown;
    Log("settings");
    if (onSettings)
      onSettings();
  }
  void Sleep(int milliseconds) override { Log("sleep " + std::to_string(milliseconds)); }
  // The marks say where the game stands; they are kept, not logged.
  void ShowTurn(int seat) override { turn = seat; }
  void MarkLedCard(int num) override { led = num; }
  void ShowThinking(int seats) override { thinking = seats; }

  CardView& card(int num) { return cards[Index(num)]; }
  ButtonView& button(ButtonId id) { return buttons[static_cast<std::size_t>(id)]; }
  const std::string& text(TextId id) { return texts[id]; }

  // How many entries of the log start with prefix.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : log) {
      if (line.rfind(prefix, 0) == 0)
        ++n;
    }
    return n;
  }

  static std::string Name(TextId id) {
    static const char* const names[] = {"HumanTalk",   "Message",   "Message2",
                                        "LeftPoints",  "LeftTalk",  "RightPoints",
                                        "HumanPoints", "RightTalk", "Status"};
    return names[static_cast<std::size_t>(id)];
  }
  static std::string Name(ButtonId id) {
    static const char* const names[] = {"Deal", "TakeBack", "Next"};
    return names[static_cast<std::size_t>(id)];
  }

  std::array<CardView, 25> cards{};
  std::array<ButtonView, 3> buttons{};
  std::map<TextId, std::string> texts;
  std::map<TextId, bool> textVisible;
  std::map<TextId, Rect> textPos;
  int textHeight = 20;
  int width = 591;
  int height = 324;
  Rect deskFrame, scorePanel;
  TrumpView trump;
  int turn = -1, led = 0, thinking = 0;

  std::vector<int> zOrder;            // every BringToFront, in order
  std::vector<std::string> messages;  // every message box, in order
  // Every bidding dialog: the questions the game asked (see tests/game/table_fixture.h)
  // and the announcements it made, in order.
  std::vector<QuestionRequest> questions;
  std::vector<std::string> log;  // every effect, in order
  int scoreSheets = 0, clubShown = 0, settingsShown = 0;

  // Answers a question (an announcement's answer is not used).
  std::function<QuestionAnswer(const QuestionRequest&)> onQuestion;
  std::function<void()> onScoreSheet;
  std::function<void()> onClub;
  std::function<void()> onSettings;

 private:
  static bool Valid(int num) { return num >= 1 && num <= 24; }
  static std::size_t Index(int num) { return static_cast<std::size_t>(num); }
  static std::string Point(int left, int top) {
    return std::to_string(left) + "," + std::to_string(top);
  }
  void TurnOver(int num) { card(num).state = card(num).state == 0 ? 1 : 0; }
  void Place(int num, int left, int top) {
    card(num).left = left;
    card(num).top = top;
  }
  void Log(std::string line) { log.push_back(std::move(line)); }
};

}  // namespace drevik::test
