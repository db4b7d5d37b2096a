// Whole deals of random legal play: every decision of a computer seat is checked
// against the trick rules, and against a copy of the deal in which the cards the
// seat cannot see have been dealt differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/classic/bidding.h"
#include "game/classic/card_choice.h"
#include "game/classic/pass_choice.h"
#include "game/classic/suit_knowledge.h"
#include "game/model/trick.h"
#include "tests/game/others_redealt.h"

namespace drevik {
namespace {

using test::WithOthersRedealt;

// Serves both as the number of cards dealt to each seat and as the number of tricks in a deal,
// because each trick takes one card from each hand.
constexpr int HandSize = 8;
constexpr int Deals = 400;

bool InHand(const CardList& hand, int num) {
  return std::any_of(hand.begin(), hand.end(), [num](const Card& k) { return k.Num == num; });
}

// The card must be in the hand, as the iterator is dereferenced without a test. ComputerTurn calls
// InHand first for that reason.
Card Find(const CardList& hand, int num) {
  return *std::find_if(hand.begin(), hand.end(), [num](const Card& k) { return k.Num == num; });
}

// The card goes from the seat's hand to the desk, and the voids it reveals are noted.
void PlayCard(GameState& g, int seat, int num) {
  CardList& hand = g.Hand(seat);
  // Copied before the removal below, which overwrites its slot in the hand.
  const Card card = Find(hand, num);
  CardList& desk = g.DeskCards;
  // The desk does not hold this card yet, so its own bit is added by hand. Once the pile, the desk
  // and this card make up the full suit, no seat can have a card of it left.
  PointSet gone = static_cast<PointSet>(SuitSetOf(g.Played, card.Suit) |
                                        SuitSetOf(desk, card.Suit) | PointBit(card.Points));
  if (gone == FullSuit) {
    for (auto& voids : g.Voids)
      voids[card.Suit] = true;
  }
  // A card of another suit than the lead shows that the seat has none of the led suit, since
  // following is compulsory.
  if (!desk.empty() && card.Suit != desk.front().Suit)
    g.Voids[static_cast<std::size_t>(seat)][desk.front().Suit] = true;
  auto it = std::find_if(hand.begin(), hand.end(), [num](const Card& k) { return k.Num == num; });
  *it = hand.back();
  // Moving the last card into the gap changes the hand's order, so later turns also meet hands in
  // orders other than the dealt one.
  hand.pop_back();
  Card onDesk = card;
  // The trick comparison answers with a seat, which it takes from the card, so the mark must be
  // set before the card reaches the desk.
  onDesk.Seat = static_cast<std::uint8_t>(seat);
  desk.push_back(onDesk);
}

int HumanCard(GameState& g, std::mt19937& rng) {
  CardList legal;
  for (const Card& k : g.Hand(Human)) {
    if (IsLegalCard(g.Hand(Human), k, g.DeskCards, g.Trump))
      legal.push_back(k);
  }
  // At least one card has to be legal: with an empty list, size() - 1 would wrap round to a huge
  // upper bound.
  const Card card = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
  // Has to happen while the card is still in the hand, because a marriage needs both partners
  // there. PlayCard removes it afterwards.
  if (DeclaresMarriage(g.Hand(Human), card, g.DeskCards, g.TrickNo, g.Rules))
    DeclareMarriage(g, Human, card.Suit);
  return card.Num;
}

// Totals over all deals. They let the test prove at the end that the interesting situations did
// occur.
struct Tally {
  int decisions = 0;
  int thirdHands = 0;
  int marriages = 0;
};

// Lets the seat decide in g and checks the decision; returns the card, 0 on failure.
int ComputerTurn(GameState& g, int seat, std::mt19937& rng, Tally& tally) {
  const CardList hand = g.Hand(seat);
  const CardList& desk = g.DeskCards;
  if (desk.size() == 2) {
    ++tally.thirdHands;
    // In third place nothing is left to guess, so SureWinner must agree with the real comparison
    // for each card held, even those that may not legally be played.
    for (const Card& k : hand) {
      Card mine = k;
      mine.Seat = static_cast<std::uint8_t>(seat);
      EXPECT_EQ(SureWinner(g, k, seat), TrickCompare(desk[0], desk[1], mine, g.Trump) == seat);
    }
  }
  // Both copies are made before ChooseCard runs, since it may change the trump and points in g.
  // The redealt game must start from the same visible state.
  GameState other = WithOthersRedealt(g, seat, rng);
  const GameState before = g;
  const CardChoice choice = ChooseCard(g, seat);
  const int num = choice.Num;
  ++tally.decisions;

  if (!InHand(hand, num)) {
    ADD_FAILURE() << "card " << num << " is not in the hand";
    return 0;
  }
  const Card card = Find(hand, num);
  // Legality is judged by the trump before the decision. A marriage declared with this very card
  // sets a new one.
  EXPECT_TRUE(IsLegalCard(hand, card, desk, before.Trump));
  const bool declares = DeclaresMarriage(hand, card, desk, before.TrickNo, before.Rules);
  tally.marriages += declares;
  EXPECT_EQ(g.Trump, declares ? card.Suit : before.Trump);
  EXPECT_EQ(g.Points(seat), before.Points(seat) + (declares ? MarriageValue(card.Suit) : 0));
  EXPECT_EQ(g.Hand(seat), hand);

  const CardChoice otherChoice = ChooseCard(other, seat);
  EXPECT_EQ(otherChoice.Num, num) << "the decision read a hidden card";
  EXPECT_EQ(otherChoice.ByRule, choice.ByRule);
  return num;
}

void PlayOneDeal(std::mt19937& rng, Tally& tally) {
  std::vector<int> deck(CardCount);
  for (int i = 0; i < CardCount; ++i)
    deck[static_cast<std::size_t>(i)] = i + 1;
  std::shuffle(deck.begin(), deck.end(), rng);
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  // Drawn for each deal, so first leads are tried both with and without the ban on marriages.
  g.Rules.set(RuleNoFirstMarriage, rng() % 2 == 0);
  for (int i = 0; i < CardCount; ++i)
    g.Hand(i / HandSize).push_back(CardOfNum(deck[static_cast<std::size_t>(i)]));
  g.Declarer = static_cast<std::uint8_t>(rng() % SeatCount);
  int leader = g.Declarer;
  for (int trick = 1; trick <= HandSize; ++trick) {
    g.TrickNo = static_cast<std::uint8_t>(trick);
    g.DeskCards.clear();
    for (int i = 0; i < SeatCount; ++i) {
      const int seat = (leader + i) % SeatCount;
      int num = 0;
      if (seat == Human) {
        num = HumanCard(g, rng);
      } else {
        num = ComputerTurn(g, seat, rng, tally);
        if (num == 0)
          return;
      }
      PlayCard(g, seat, num);
    }
    // The winner is read while the three cards are still on the desk; they join the pile only
    // afterwards.
    const auto winner = TrickWinner(g);
    ASSERT_TRUE(winner.has_value());
    for (const Card& k : g.DeskCards)
      g.Played.push_back(k);
    leader = *winner;
  }
  EXPECT_EQ(g.Played.size(), static_cast<std::size_t>(CardCount));
}

TEST(ClassicPlayProperty, RandomDealsGiveLegalDecisionsFromVisibleCardsOnly) {
  std::mt19937 rng(20261215);
  Tally tally;
  for (int deal = 0; deal < Deals; ++deal) {
    PlayOneDeal(rng, tally);
    // A fatal assertion or an early return leaves only PlayOneDeal, so the loop needs its own
    // check to stop at the first bad deal.
    if (HasFailure())
      return;
  }
  // Every computer turn of every deal was decided: two seats, eight tricks.
  EXPECT_EQ(tally.decisions, Deals * 2 * HandSize);
  // Without these two checks the test could pass without ever having compared a third hand or
  // declared a marriage.
  EXPECT_GT(tally.thirdHands, 0);
  EXPECT_GT(tally.marriages, 0);
}

TEST(ClassicSeatBidProperty, ReadsNoHiddenCard) {
  std::mt19937 rng(1215);
  std::vector<int> deck(CardCount);
  for (int i = 0; i < CardCount; ++i)
    deck[static_cast<std::size_t>(i)] = i + 1;
  for (int round = 0; round < 300; ++round) {
    std::shuffle(deck.begin(), deck.end(), rng);
    GameState g;
    g.Rules = IntToRules(DefaultRules);
    // Seven cards go to each of the three seats; the rest of the deck becomes the prikup.
    for (int i = 0; i < 21; ++i)
      g.Hand(i / 7).push_back(CardOfNum(deck[static_cast<std::size_t>(i)]));
    for (int i = 21; i < CardCount; ++i)
      g.Prikup.push_back(CardOfNum(deck[static_cast<std::size_t>(i)]));
    g.Score(static_cast<int>(rng() % SeatCount)).Score = 880;
    for (int seat : {LeftSeat, RightSeat}) {
      GameState other = WithOthersRedealt(g, seat, rng);
      // Trades a prikup card for one held by the next seat, so hidden cards cross between the two.
      // The deciding seat's own hand is not touched.
      std::swap(other.Prikup[0], other.Hand(NextSeat(seat))[0]);
      for (int cur = 100; cur <= 200; cur += 5) {
        EXPECT_EQ(ClassicSeatBid(g, 0, cur, seat), ClassicSeatBid(other, 0, cur, seat));
        EXPECT_EQ(ClassicSeatBid(g, 1, cur, seat), ClassicSeatBid(other, 1, cur, seat));
      }
    }
  }
}

}  // namespace
}  // namespace drevik
