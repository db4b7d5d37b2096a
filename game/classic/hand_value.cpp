/*
 * Estimates in game points what a hand can win, suit by suit. Summarize reduces the cards to a
 * set, a count and a point sum for each suit, and the valuation works from that summary. HandValue
 * adds up the points of the cards expected to win, a bonus for the number of tricks and, if the
 * hand holds an ace, something for its marriages. MaxBid stands apart: it gives the limit on
 * bidding, not an estimate.
 */
#include "game/classic/hand_value.h"

#include <array>

#include "game/model/bid.h"

namespace drevik {

namespace {

// A suit outside 1..4 is held by no hand.
SuitSummary SuitOf(const CardList& hand, int suit) {
  if (suit < 1 || suit > 4)
    return {};
  return Summarize(hand)[static_cast<std::size_t>(suit)];
}

bool Has(const SuitSummary& s, int points) {
  return (s.set & PointBit(points)) != 0;
}

}  // namespace

HandSummary Summarize(const CardList& hand) {
  HandSummary s{};
  for (const Card& k : hand) {
    // Such a suit number would index past the array or fill entry 0, which must stay empty.
    if (k.Suit < Spades || k.Suit > Hearts)
      continue;
    SuitSummary& suit = s[k.Suit];
    suit.set |= PointBit(k.Points);
    ++suit.count;
    suit.points += k.Points;
  }
  return s;
}

// Sure means the top cards held are enough to draw those outside. A suit has six cards, so with
// four held the ace and ten draw the other two, and with five the ace draws the last. Counts of 0
// and 6 reach the default, so an empty suit is sure as well.
bool IsSure(const SuitSummary& s) {
  const PointSet aceTen = PointSetOf({Ten, Ace});
  switch (s.count) {
    case 1:
      return s.set == PointSetOf({Ace});
    case 2:
      return s.set == aceTen;
    case 3:
      return s.set == PointSetOf({King, Ten, Ace});
    case 4:
      return (s.set & aceTen) == aceTen;
    case 5:
      return Has(s, Ace);
    default:
      return true;
  }
}

namespace {

// A suit that is not sure counts only its ace, or its ace and ten together; without the ace it is
// worth 0, even if it holds the ten.
int Value(const SuitSummary& s) {
  if (IsSure(s))
    return s.points;
  if (!Has(s, Ace))
    return 0;
  return Has(s, Ten) ? 21 : 11;
}

bool HasPair(const SuitSummary& s) {
  return Has(s, Queen) && Has(s, King);
}

// Extra value by the number of tricks the hand expects to take.
int TrickBonus(int tricks, int value) {
  switch (tricks) {
    case 3:
      return value + 4;
    case 4:
      return value + 8;
    case 5:
      return value + 14;
    case 6:
      return value + 20;
    // Seven and eight tricks replace the value instead of adding to it.
    case 7:
      return 93;
    case 8:
      return 120;
    default:
      return value;
  }
}

}  // namespace

bool SuitIsSure(const CardList& hand, int suit) {
  if (hand.empty())
    return true;
  return IsSure(SuitOf(hand, suit));
}

int SuitValue(const CardList& hand, int suit) {
  if (hand.empty())
    return 0;
  return Value(SuitOf(hand, suit));
}

int CountPoints(const CardList& hand, int points) {
  int n = 0;
  for (const Card& k : hand) {
    if (k.Points == points)
      ++n;
  }
  return n;
}

bool HasCard(int suit, int points, const CardList& hand) {
  return (SuitSetOf(hand, suit) & PointBit(points)) != 0;
}

int MaxBid(const CardList& hand) {
  if (hand.empty())
    return 0;
  const SuitSets sets = SuitSetsOf(hand);
  int bid = MaxBidWithoutMarriage;
  for (int suit = Spades; suit <= Hearts; ++suit) {
    if (HasMarriage(sets[static_cast<std::size_t>(suit)]))
      bid += MarriageValue(suit);
  }
  return bid;
}

namespace {

// The hand's value from its card points and its tricks, marriages aside.
int TrickValue(const HandSummary& summary) {
  int tricks = 0;
  int value = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    const SuitSummary& s = summary[static_cast<std::size_t>(suit)];
    const int sp = Value(s);
    if (sp > 0) {
      if (IsSure(s) || s.count == 1 || s.count == 5 || s.count == 6) {
        tricks += s.count;
      } else {
        tricks += sp >= 21 ? 2 : 1;
      }
    }
    value += sp;
  }
  // Ace and ten alone in one suit and a lone ace in another give 2 + 1 tricks and 21 + 11 points,
  // so 32 becomes 36.
  return TrickBonus(tricks, value);
}

bool AnySuit(const HandSummary& summary, bool (*holds)(const SuitSummary&)) {
  for (int suit = 1; suit <= 4; ++suit) {
    if (holds(summary[static_cast<std::size_t>(suit)]))
      return true;
  }
  return false;
}

// What the marriages add to a hand that holds an ace.
int MarriageBonus(const HandSummary& summary) {
  int value = 0;
  int backed = 0, unbacked = 0, lowest = 5, highest = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    const SuitSummary& s = summary[static_cast<std::size_t>(suit)];
    if (!HasPair(s))
      continue;
    if (Has(s, Ace)) {
      value += MarriageValue(suit);
      ++backed;
      if (suit < lowest)
        lowest = suit;
    } else {
      ++unbacked;
      if (suit > highest)
        highest = suit;
    }
  }
  // The dearest marriage without its ace takes the place of the cheapest one with it.
  if (unbacked > 0 && backed > 0 && highest > lowest)
    value += 20 * (highest - lowest);
  // With no marriage backed by its own ace, only the dearest one counts, however many there are.
  if (unbacked > 0 && backed == 0)
    value += MarriageValue(highest);
  return value;
}

}  // namespace

int HandValue(const CardList& hand) {
  if (hand.empty())
    return 0;
  const HandSummary summary = Summarize(hand);
  const int value = TrickValue(summary);
  // A one-card hand holds no marriage, whatever it is.
  const bool anyAce = AnySuit(summary, [](const SuitSummary& s) { return Has(s, Ace); });
  // Without an ace in any suit the marriages add nothing here, though MaxBid still counts them.
  if (hand.size() < 2 || !AnySuit(summary, HasPair) || !anyAce)
    return value;
  return value + MarriageBonus(summary);
}

}  // namespace drevik
