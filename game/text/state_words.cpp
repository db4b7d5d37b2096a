#include "game/text/state_words.h"

#include <iterator>

namespace drevik {

namespace {

constexpr int LowestRank = 9;

}  // namespace

std::string CardName(const Card& card) {
  std::string name(RankNames[RankOfNum(card.Num) - LowestRank]);
  name += SuitLetters[static_cast<std::size_t>(card.Suit - 1)];
  return name;
}

std::string_view WaitName(Wait wait) {
  const auto i = static_cast<std::size_t>(wait);
  return i < std::size(WaitNames) ? WaitNames[i] : "?";
}

}  // namespace drevik
