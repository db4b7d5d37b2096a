#include "game/card_list.h"

namespace drevik {

void AddCard(Game& game, Table& table, int num, CardList& list, bool clickable) {
  if (!table.CardExists(num))
    return;
  table.BringToFront(num);
  list.push_back(CardOfNum(num));
  table.SetClickable(num, clickable);
  if (game.HotCards)
    table.SetHotMouse(num, clickable);
}

void RemoveCard(Game& game, Table& table, int num, CardList& list) {
  if (list.empty() || !table.CardExists(num))
    return;
  game.CardClick[static_cast<std::size_t>(num)] = CardHandler::None;
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i].Num == num) {
      list[i] = list.back();
      list.pop_back();
      return;
    }
  }
}

}  // namespace drevik
