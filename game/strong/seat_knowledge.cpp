/*
 * Works out what one seat can tell about the hidden cards, and hashes that into a seed.
 * KnowledgeOf takes the unseen cards as a whole, then narrows them for each other seat: May loses
 * cards with every void shown, while Holds gains those the seat must have. Additions to Holds are
 * masked by Unseen, so a marriage partner or passed card drops out once played. The other hands
 * contribute only their sizes.
 */
#include "game/strong/seat_knowledge.h"

namespace drevik {

namespace {

bool Declared(const GameState& g, int seat, int suit) {
  return (g.Memory.Marriages[static_cast<std::size_t>(seat)] >> suit & 1) != 0;
}

// A follower who neither followed the lead nor trumped holds no trump. The
// trumps of the tricks gone are found again from the marriages declared: a
// seat's first lead of a married queen or king where marriages were allowed.
void NoteTrumpVoids(const GameState& g, SeatKnowledge& k) {
  int trump = 0;
  std::array<std::uint8_t, SeatCount> declared{};
  const auto follow = [&](const Card& lead, const Card& card, int trumpNow) {
    if (card.Suit != lead.Suit && trumpNow != 0 && card.Suit != trumpNow && card.Seat != k.Seat &&
        card.Seat < SeatCount)
      k.May[card.Seat] &= ~SuitMask(trumpNow);
  };
  const bool firstRule = g.Rules.test(RuleNoFirstMarriage);
  for (std::size_t at = 0; at + SeatCount <= g.Played.size(); at += SeatCount) {
    const Card& lead = g.Played[at];
    const int trickNo = static_cast<int>(at / SeatCount) + 1;
    const bool court = lead.Points == Queen || lead.Points == King;
    // The declared bit lets only a seat's first such lead in a suit set the trump. If seat 0 leads
    // a married queen and seat 1 later makes another suit trump, seat 0's king then leaves that
    // trump alone. The trump is set before the followers are checked, as it already binds them in
    // this trick.
    if (court && lead.Seat < SeatCount && Declared(g, lead.Seat, lead.Suit) &&
        (declared[lead.Seat] >> lead.Suit & 1) == 0 && (trickNo > 1 || !firstRule)) {
      declared[lead.Seat] |= static_cast<std::uint8_t>(1 << lead.Suit);
      trump = lead.Suit;
    }
    for (std::size_t i = 1; i < SeatCount; ++i)
      follow(lead, g.Played[at + i], trump);
  }
  // With an empty desk the loop doesn't run, so DeskCards[0] is not read.
  for (std::size_t i = 1; i < g.DeskCards.size(); ++i)
    follow(g.DeskCards[0], g.DeskCards[i], g.Trump);
}

}  // namespace

SeatKnowledge KnowledgeOf(const GameState& g, int seat) {
  SeatKnowledge k;
  k.Seat = static_cast<std::uint8_t>(seat);
  k.Public = OpenDealOf(g);
  const CardMask own = MaskOf(g.Hand(seat));
  // OpenDealOf fills in the hands, so they are cleared before the seat's own is put back.
  k.Public.Hands = {};
  k.Public.Hands[static_cast<std::size_t>(seat)] = own;
  const CardMask gone = MaskOf(g.Played) | MaskOf(g.DeskCards);
  k.Unseen = WholeDeck & ~own & ~gone;
  for (int x = 0; x < SeatCount; ++x) {
    const auto i = static_cast<std::size_t>(x);
    k.Counts[i] = static_cast<std::uint8_t>(g.Hand(x).size());
    if (x == seat) {
      k.May[i] = k.Holds[i] = own;
      continue;
    }
    k.May[i] = k.Unseen;
    for (int suit = Spades; suit <= Hearts; ++suit) {
      if (g.Voids[i][static_cast<std::size_t>(suit)])
        k.May[i] &= ~SuitMask(suit);
      if (Declared(g, x, suit))
        k.Holds[i] |= MarriageMask(suit) & k.Unseen;
    }
  }
  // Must come after May is filled, since it only takes cards away, and after k.Seat is set, which
  // keeps the seat's own exact hand untouched.
  NoteTrumpVoids(g, k);
  if (seat == g.Declarer) {
    for (const Card& p : g.Memory.Passed) {
      if (p.Seat < SeatCount && p.Seat != seat)
        k.Holds[p.Seat] |= (1u << BitOfNum(p.Num)) & k.Unseen;
    }
  } else {
    k.PrikupLeft = MaskOf(g.Memory.ShownPrikup) & k.Unseen;
  }
  return k;
}

std::uint64_t KnowledgeSeed(const SeatKnowledge& k) {
  std::uint64_t h = 0x2545F4914F6CDD1DULL;
  // Each step mixes in the hash so far, so reordering the adds below changes the seeds.
  const auto add = [&h](std::uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2); };
  add(k.Seat);
  add(k.Unseen);
  add(k.PrikupLeft);
  for (int x = 0; x < SeatCount; ++x) {
    const auto i = static_cast<std::size_t>(x);
    add(k.Public.Hands[i]);
    add(k.May[i]);
    add(k.Holds[i]);
    add(k.Counts[i]);
    add(static_cast<std::uint64_t>(k.Public.Points[i]));
    add(k.Public.Desk[i]);
  }
  add(k.Public.DeskCount);
  add(k.Public.Leader);
  add(k.Public.Trump);
  add(k.Public.TrickNo);
  return h;
}

}  // namespace drevik
