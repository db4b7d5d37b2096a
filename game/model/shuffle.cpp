#include "game/model/shuffle.h"

#include <utility>

namespace drevik {

void Shuffle(std::span<std::uint8_t> deck, Random& random) {
  const int size = static_cast<int>(deck.size());
  for (int i = 0; i < size; ++i)
    deck[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  for (int k = 0; k < ShuffleSwaps; ++k) {
    const auto a = static_cast<std::size_t>(random.Below(size));
    const auto b = static_cast<std::size_t>(random.Below(size));
    std::swap(deck[a], deck[b]);
  }
}

}  // namespace drevik
