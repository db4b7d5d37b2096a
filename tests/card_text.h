#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "game/model/card.h"

namespace drevik::test {

// Card number from a short name: rank 9, 10, J, Q, K, A then suit S, C, D, H ("10H", "QS").
inline int Num(const std::string& name) {
  const std::string rank = name.substr(0, name.size() - 1);
  const std::string suits = "SCDH";
  const auto suit = suits.find(name.back());
  int r = 0;
  if (rank == "9")
    r = 9;
  else if (rank == "10")
    r = 10;
  else if (rank == "J")
    r = 11;
  else if (rank == "Q")
    r = 12;
  else if (rank == "K")
    r = 13;
  else if (rank == "A")
    r = 14;
  if (r == 0 || suit == std::string::npos)
    throw std::invalid_argument("bad card " + name);
  return (r - 9) * 4 + static_cast<int>(suit) + 1;
}

// The card, played by `seat` when it lies on the desk.
inline Card CardNamed(const std::string& name, int seat = 0) {
  Card k = CardOfNum(Num(name));
  k.Seat = static_cast<std::uint8_t>(seat);
  return k;
}

// A list from space-separated names, in the given order.
inline CardList Cards(const std::string& names) {
  CardList list;
  std::istringstream in(names);
  for (std::string name; in >> name;)
    list.push_back(CardNamed(name));
  return list;
}

}  // namespace drevik::test
