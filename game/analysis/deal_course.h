#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/analysis/deal_record.h"
#include "game/strong/deal_solver.h"

namespace drevik {

// One picture of a deal as it went, to step through: the cards as dealt, then
// the hands after the auction, the prikup and the pass, then after each card.
struct CourseStep {
  enum class Kind : std::uint8_t { Dealt, Passed, Card };
  Kind What = Kind::Dealt;
  // Card: the action of the record it shows.
  std::size_t Action = 0;
  std::array<CardMask, SeatCount> Hands{};
  CardMask Prikup = 0;
  // The trick on the desk, in order of play, and who led it.
  std::array<std::uint8_t, SeatCount> Desk{};  // card numbers
  std::uint8_t DeskCount = 0;
  std::uint8_t Leader = 0;
  std::uint8_t Trump = 0;
  std::uint8_t TrickNo = 0;
  // Card: the seat that took the trick this card completed.
  std::optional<std::uint8_t> Taker;
  std::array<std::int16_t, SeatCount> Points{};
};

// The card play's start from the record alone: the hands after the pass, the
// declarer to lead, the contract; nothing before the contract is declared.
std::optional<OpenDeal> PlayStartOf(const RecordedDeal& record);

// The steps of the deal in record, as far as it goes.
std::vector<CourseStep> CourseOf(const RecordedDeal& record);

}  // namespace drevik
