#include "game/card_list.h"

#include <cassert>

namespace drevik {

void AddCard(Session& s, int num, CardList& list, bool clickable) {
  assert(num >= 1 && num <= CardCount);
  list.push_back(CardOfNum(num));
  Table& table = s.table;
  table.BringToFront(num);
  table.SetClickable(num, clickable);
  if (s.view.HotCards)
    table.SetHotMouse(num, clickable);
}

void RemoveCard(Session& s, int num, CardList& list) {
  assert(num >= 1 && num <= CardCount);
  if (list.empty())
    return;
  s.driver.CardClick[static_cast<std::size_t>(num)] = CardHandler::None;
  RemoveCard(list, num);
}

}  // namespace drevik
