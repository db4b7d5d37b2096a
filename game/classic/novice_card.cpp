#include "game/classic/novice_card.h"

#include <cstdint>

#include "game/model/trick.h"

namespace drevik {

namespace {

std::uint64_t Mixed(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  return h ^ (h >> 33);
}

// A number that names the position for seat: its hand, the cards on the desk
// and the cards gone, which differ from one decision of a deal to the next.
std::uint64_t PositionHash(const GameState& game, int seat) {
  std::uint64_t h = static_cast<std::uint64_t>(seat) + 1;
  const auto add = [&h](const CardList& cards, std::uint64_t salt) {
    for (const Card& c : cards)
      h = Mixed(h ^ (salt << 8 | c.Num));
  };
  add(game.Hand(seat), 1);
  add(game.DeskCards, 2);
  add(game.Played, 3);
  return h;
}

// What a card weighs in a trick.
int TrickWeight(const Card& card, int trump) {
  return card.Points + (card.Suit == trump ? TrumpBonus : 0);
}

}  // namespace

int NoviceCard(const GameState& game, int seat, int classicNum) {
  if (PositionHash(game, seat) % NoviceSlipOdds != 0)
    return classicNum;
  const CardList& hand = game.Hand(seat);
  const int classic = TrickWeight(CardOfNum(classicNum), game.Trump);
  int weaker = classicNum, weight = -1;
  for (const Card& c : hand) {
    const int w = TrickWeight(c, game.Trump);
    if (w < classic && w > weight && IsLegalCard(hand, c, game.DeskCards, game.Trump)) {
      weaker = c.Num;
      weight = w;
    }
  }
  return weaker;
}

}  // namespace drevik
