#pragma once

#include <cstdint>

namespace drevik {

// What the human does at the table. The game decides what it means in the wait
// it is in; a decision that means nothing there changes nothing.
struct Decision {
  enum class Kind : std::uint8_t {
    Deal,      // "Замесить"
    Answer,    // closes the bidding dialog: Ok, and the track's position in Value
    Card,      // a click on card number Value
    Next,      // "Дальше", "Берем", "Берите", or a click on the table's picture
    TakeBack,  // "Взад": the passed cards come back
    NewGame    // starts a new game at any moment
  };
  Kind What = Kind::Next;
  bool Ok = false;
  int Value = 0;

  static constexpr Decision Deal() { return {Kind::Deal}; }
  static constexpr Decision Answer(bool ok, int position = 0) {
    return {Kind::Answer, ok, position};
  }
  static constexpr Decision Card(int num) { return {Kind::Card, false, num}; }
  static constexpr Decision Next() { return {Kind::Next}; }
  static constexpr Decision TakeBack() { return {Kind::TakeBack}; }
  static constexpr Decision NewGame() { return {Kind::NewGame}; }
  friend bool operator==(const Decision&, const Decision&) = default;
};

// What the game waits for from the human.
enum class Wait : std::uint8_t {
  Deal,       // the deal button: between deals, and before a game's first
  ThrowIn,    // yes or no to throwing the deal in (the offer is in the state)
  Bid,        // a bid or a pass in the auction
  Pass,       // the declarer's cards to pass, "Взад", and "Берите" once both are given
  TakeCards,  // "Берем": a computer declarer has passed a card to the human
  Contract,   // the contract to play
  Card,       // a card to play
  Marriage,   // yes or no to leading half of a marriage on the first trick without it
  NextTrick   // "Дальше" after a trick
};

}  // namespace drevik
