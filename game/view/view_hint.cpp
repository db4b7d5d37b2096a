#include "game/view/view_hint.h"

#include <utility>

#include "game/view/seen_fields.h"
#include "game/view/view_text.h"

namespace drevik {

GameState StateSeenIn(const SeatView& v) {
  GameState g;
  ForEachSeenField(v, g, [](const auto& from, auto& to) { to = from; });
  g.Players.Chosen = v.Kinds;
  for (const Card& k : v.Desk) {
    if (k.Num != 0)
      g.DeskCards.push_back(k);
  }
  return g;
}

SeatView ViewFromSeen(const GameState& g, int seat, const CardList& desk,
                      const std::array<std::uint8_t, SeatCount>& handSizes, int asked,
                      std::vector<Decision> choices) {
  SeatView v;
  v.Seat = static_cast<std::uint8_t>(seat);
  ForEachSeenField(v, g, [](auto& to, const auto& from) { to = from; });
  v.HandSizes = handSizes;
  v.Desk = desk;
  v.Asked = static_cast<std::uint8_t>(asked);
  v.Choices = std::move(choices);
  return v;
}

std::optional<Hint> HintFromView(const SeatView& v) {
  // A view from elsewhere is worked on only when it holds together.
  if (v.Asked != v.Seat || CheckView(v))
    return std::nullopt;
  return HintFor(StateSeenIn(v));
}

}  // namespace drevik
