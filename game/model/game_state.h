#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/card.h"
#include "game/model/deal_log.h"
#include "game/model/deal_memory.h"
#include "game/model/decision.h"
#include "game/model/member_record.h"
#include "game/model/player_kind.h"
#include "game/model/random.h"
#include "game/model/rules.h"
#include "game/model/score_types.h"
#include "game/model/seat.h"
#include "game/model/throw_in_offer.h"

namespace drevik {

// The shape of a deal: seven cards to each seat, three to the prikup, eight
// tricks once the declarer has passed two; a game opens with three golden deals.
inline constexpr int HandSize = 7;
inline constexpr int PrikupSize = 3;
inline constexpr int TricksPerDeal = 8;
inline constexpr int GoldenRounds = 3;

// The game itself: what the rules and the players act on. Everything starts at
// zero, as at program start.
struct GameState {
  // Cards, by seat where they belong to one.
  std::array<CardList, SeatCount> Hands;
  CardList Prikup;
  // Every card that has left the desk with its trick, in order; each card's Seat
  // is the seat that played it.
  CardList Played;
  // The trick being played, in order of play; each card's Seat as in Played.
  CardList DeskCards;
  // The last trick taken, and by whom.
  CardList LastTrick;
  std::uint8_t LastTrickWinner = 0;
  std::array<std::uint8_t, CardCount> Deck{};

  // The deal.
  std::int32_t Dealer = 0;
  std::uint8_t Declarer = 0;
  std::int32_t Bid = 0;
  std::uint8_t Trump = 0;
  std::uint8_t MarriageSeat = 0;
  std::uint8_t Turn = 0;
  std::uint8_t TrickNo = 0;
  std::uint8_t PassCount = 0;
  std::uint8_t GoldenRound = 0;
  std::array<std::int32_t, SeatCount> DealPoints{};
  // [seat][suit 1..4]: the seat is known to hold no card of the suit.
  std::array<std::array<bool, 5>, SeatCount> Voids{};
  // What seat 0 has seen happen in this deal (each seat's own: ViewOf).
  DealLog Log;
  // The lines said at the table in this deal, in order, as UTF-8: the log's Said entries.
  std::vector<std::string> Said;
  // What the table has seen of the deal, for the strong players.
  DealMemory Memory;

  // The game.
  std::array<Standing, SeatCount> Standings{};
  ScoreSheet Sheet;
  RuleSwitches Rules;
  MemberRecord Player;
  SeatPlayers Players;
  // No game is under way: none has been dealt since the last new game, or the
  // last one has been won.
  bool GameOver = false;

  // Where the game stands between two decisions of the human.
  Wait Waiting = Wait::Deal;
  ThrowInOffer Offer;             // Wait::ThrowIn: the offer the human is asked about
  std::uint8_t AuctionSeat = 0;   // Wait::Bid: the seat whose turn it is (the human's)
  std::uint16_t AuctionTurn = 0;  // turns taken in the auction, passed seats included
  std::uint8_t InAuction = 0;     // seats still bidding, bit 1 << seat
  std::uint8_t LedCard = 0;       // Wait::Marriage: the card the human wants to lead
  // The shuffle's and the table talk's chance, drawn at fixed points of the game.
  Random Chance{0};

  // Every card list emptied: no card in any hand, the prikup, the desk or the pile.
  void ClearCards() {
    for (CardList& hand : Hands)
      hand.clear();
    Prikup.clear();
    Played.clear();
    DeskCards.clear();
    LastTrick.clear();
  }

  CardList& Hand(int seat) { return Hands[static_cast<std::size_t>(seat)]; }
  const CardList& Hand(int seat) const { return Hands[static_cast<std::size_t>(seat)]; }
  std::int32_t& Points(int seat) { return DealPoints[static_cast<std::size_t>(seat)]; }
  std::int32_t Points(int seat) const { return DealPoints[static_cast<std::size_t>(seat)]; }
  Standing& Score(int seat) { return Standings[static_cast<std::size_t>(seat)]; }
  const Standing& Score(int seat) const { return Standings[static_cast<std::size_t>(seat)]; }
};

// A golden deal: no auction, the declarer plays 120, the results count double.
inline bool IsGolden(const GameState& g) {
  return g.GoldenRound != 0 && g.Rules.test(RuleGoldenRound);
}

}  // namespace drevik
