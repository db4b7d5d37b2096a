#pragma once

#include <array>
#include <string>
#include <vector>

#include "table.h"

namespace drevik::test {

// A table without a screen: it keeps what the core sets on each card so tests can look.
class FakeTable : public Table {
 public:
  struct CardView {
    bool exists = true;
    bool clickable = false;
    bool hotMouse = false;
  };

  bool CardExists(int num) const override { return Valid(num) && cards[Index(num)].exists; }
  void BringToFront(int num) override { zOrder.push_back(num); }
  void SetClickable(int num, bool clickable) override { cards[Index(num)].clickable = clickable; }
  bool IsClickable(int num) const override { return cards[Index(num)].clickable; }
  void SetHotMouse(int num, bool on) override { cards[Index(num)].hotMouse = on; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  CardView& card(int num) { return cards[Index(num)]; }

  std::array<CardView, 25> cards{};
  std::vector<int> zOrder;            // every BringToFront, in order
  std::vector<std::string> messages;  // every message box, in order

 private:
  static bool Valid(int num) { return num >= 1 && num <= 24; }
  static std::size_t Index(int num) { return static_cast<std::size_t>(num); }
};

}  // namespace drevik::test
