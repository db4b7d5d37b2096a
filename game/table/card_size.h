#pragma once

namespace drevik {

// A card's size on the table at scale 1, in pixels: every face, back and place
// for a card is this size.
inline constexpr int CardWidth = 59, CardHeight = 80;

}  // namespace drevik
