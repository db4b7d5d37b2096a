#pragma once

#include <array>
#include <cstdint>

#include "game/card.h"

namespace drevik {

// Which handler a card's click runs.
enum class CardHandler : std::uint8_t {
  None,
  Play,  // play the card (trick play)
  Pass,  // pass the card (declarer's pass)
  Next   // act as "Дальше" (the card a computer declarer passes to the human)
};

// What the deal driver and the handlers that run inside its waits tell each other.
struct DriverState {
  // The human has answered what the deal waits for.
  bool UserDone = false;
  // The window is closing: everything returns without touching the table again.
  bool Quitting = false;
  // The deal in progress ends at once: a new game began or the window closed.
  bool StopDeal = false;
  // Which handler each card number's click runs; index 0 is unused.
  std::array<CardHandler, CardCount + 1> CardClick{};
};

}  // namespace drevik
