#pragma once

#include <cstdint>
#include <span>

#include "game/model/random.h"

namespace drevik {

// Swaps made by a shuffle.
inline constexpr int ShuffleSwaps = 251;

// Fills deck with the card numbers 1..size and mixes them by random swaps.
void Shuffle(std::span<std::uint8_t> deck, Random& random);

}  // namespace drevik
