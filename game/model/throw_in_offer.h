#pragma once

#include <cstdint>

#include "game/model/question.h"

namespace drevik {

// Why a seat may throw the deal in.
enum class ThrowInReason : std::uint8_t {
  DealtUnder14 = 0,      // a dealt hand worth fewer than 14 points
  TwoNinesInPrikup = 1,  // two nines or more in the prikup, for its declarer
  FourNinesDealt = 2,    // all four nines dealt to one hand
  PrikupUnder5 = 3,      // a prikup worth fewer than 5 points, for its declarer
};

inline constexpr int ThrowInReasons = 4;

// One chance to throw the deal in: the reason and the seat it is offered to.
struct ThrowInOffer {
  ThrowInReason Reason = ThrowInReason::DealtUnder14;
  std::uint8_t Seat = 0;

  // The offer as one number, three seats to a reason: how a transcript records it.
  constexpr int Code() const { return static_cast<int>(Reason) * 3 + Seat; }
  // The bidding dialog's mode: the human's question, or a computer's announcement.
  constexpr Question Mode() const {
    constexpr Question modes[ThrowInReasons][3] = {
        {Question::Under14, Question::LeftUnder14, Question::RightUnder14},
        {Question::TwoNines, Question::LeftTwoNines, Question::RightTwoNines},
        {Question::FourNines, Question::LeftFourNines, Question::RightFourNines},
        {Question::PrikupUnder5, Question::LeftPrikupUnder5, Question::RightPrikupUnder5}};
    return modes[static_cast<int>(Reason)][Seat];
  }
  friend bool operator==(const ThrowInOffer&, const ThrowInOffer&) = default;
};

}  // namespace drevik
