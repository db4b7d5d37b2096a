#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/card.h"
#include "game/model/deal_log.h"
#include "game/model/decision.h"
#include "game/model/game_state.h"

namespace drevik {

// What one seat may know of the game at a moment: the value a person's screen,
// its hint and a network peer are given, never the game itself. Every card in it
// is one the seat has been shown:
// - its own hand (in the hand's order) and how many cards each seat holds;
// - the desk: in a trick every card; in the declarer's pass the declarer sees
//   both cards it gives, a seat a card is given to sees its own once it lies
//   face up (a computer declarer's pass), and every other card lies face down
//   (Num 0, Seat the seat it goes to);
// - the played cards and the last trick, with who played them;
// - the prikup from the moment it is shown: Prikup while it lies open (its
//   throw-in offers), ShownPrikup as it was shown once the declarer took it;
// - Given: the cards passed to the seat, or all of them when it declared, each
//   with the seat it went to;
// - the bids, the contract, the trump, the marriages, the voids play showed,
//   the deal points, the standings and the score sheet;
// - the wait, the seat it asks, and when that is this seat the decisions Apply
//   takes from it (Choices; a new game is a table command, not among them) and
//   what the question is about (the throw-in offer, the card held back by the
//   marriage question).
// Never another seat's hand, the prikup before it is shown, the cards the
// declarer gave another seat, the deck or the random source.
struct SeatView {
  std::uint8_t Seat = 0;
  std::uint8_t People = PersonAtSeat0;
  std::array<PlayerKind, SeatCount> Kinds{};

  CardList Hand;
  std::array<std::uint8_t, SeatCount> HandSizes{};
  CardList Desk;
  CardList Played;
  CardList LastTrick;
  std::uint8_t LastTrickWinner = 0;
  CardList Prikup;
  CardList ShownPrikup;
  CardList Given;

  std::int32_t Dealer = 0;
  std::uint8_t Declarer = 0;
  std::int32_t Bid = 0;
  std::uint8_t Trump = 0;
  std::uint8_t MarriageSeat = 0;
  std::uint8_t Turn = 0;
  std::uint8_t PassCount = 0;
  std::uint8_t TrickNo = 0;
  std::uint8_t GoldenRound = 0;
  std::uint8_t AuctionSeat = 0;
  std::uint16_t AuctionTurn = 0;
  std::uint8_t InAuction = 0;
  std::array<std::int32_t, SeatCount> DealPoints{};
  std::array<std::array<bool, 5>, SeatCount> Voids{};
  std::array<std::uint8_t, SeatCount> Marriages{};  // a bit 1 << suit per marriage declared
  std::array<Standing, SeatCount> Standings{};
  ScoreSheet Sheet;
  RuleSwitches Rules;
  bool GameOver = false;
  // This seat's part of the deal's log: every entry but the cards passed to others.
  DealLog Log;
  // The lines said at the table in the deal, which the log's Said entries name.
  std::vector<std::string> Said;

  Wait Waiting = Wait::Deal;
  std::uint8_t Asked = 0;    // the seat the wait asks
  ThrowInOffer Offer;        // Wait::ThrowIn asking this seat: the offer
  std::uint8_t LedCard = 0;  // Wait::Marriage asking this seat: the card it would lead
  std::vector<Decision> Choices;

  friend bool operator==(const SeatView&, const SeatView&) = default;
};

// What seat may know of game now.
SeatView ViewOf(const GameState& game, int seat);

// The decisions Apply takes from the seat the wait asks, each once: a bid or a
// contract for every track position offered (Answer(true, position)), a pass as
// Answer(false, 0), yes and no as Answer(true, 0) and Answer(false, 0), cards as
// Card(num) in hand order, and the buttons shown. Empty for a won game.
std::vector<Decision> ChoicesOf(const GameState& game);

}  // namespace drevik
