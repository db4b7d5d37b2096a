#pragma once

#include <cstdint>
#include <string>

namespace drevik {

// What the bidding dialog asks or announces, one mode each; 2 and 3 are unused.
enum class Question : std::uint8_t {
  Bid = 0,                 // the human's bid in the auction
  Declare = 1,             // the human declarer's contract
  Under14 = 4,             // the human may throw in a dealt hand under 14 points
  TwoNines = 5,            // the human declarer may throw in over two nines in the prikup
  FourNines = 6,           // the human may throw in four dealt nines
  LeftUnder14 = 7,         // the left player throws in a hand under 14 points
  RightUnder14 = 8,        // the right player, the same
  LeftTwoNines = 9,        // the left declarer throws in over two nines in the prikup
  RightTwoNines = 10,      // the right declarer, the same
  LeftFourNines = 11,      // the left player throws in four nines
  RightFourNines = 12,     // the right player, the same
  Marriage = 13,           // the human leads half of a marriage on the first trick
  PrikupUnder5 = 14,       // the human declarer may throw in a prikup under 5 points
  LeftPrikupUnder5 = 15,   // the left declarer throws in a prikup under 5 points
  RightPrikupUnder5 = 16,  // the right declarer, the same
};

// What a caller prepares on the bidding dialog before showing it; the dialog
// fills in its captions and texts by mode. Track position p stands for 100 + 5p.
struct QuestionRequest {
  Question Mode = Question::Bid;
  int TrackMin = 0;
  int TrackMax = 50;
  int TrackPos = 0;
  bool TrackVisible = true;
  bool ReadoutVisible = true;  // the read-out of the value the track stands for
  bool OkEnabled = true;
  bool CancelEnabled = true;
  std::string Hint;  // the line under the track, as the auction sets it (context "Talk")
  // The highest bid the hand allows, where it stops the bidding; 0 where it does not.
  int Ceiling = 0;
};

struct QuestionAnswer {
  bool Ok = false;
  int Position = 0;
};

}  // namespace drevik
