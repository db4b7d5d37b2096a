#include "game/model/trick.h"

namespace drevik {

namespace {

int FollowValue(const Card& card, int leadSuit, int trump) {
  if (card.Suit == trump)
    return card.Points + TrumpBonus;
  return card.Suit == leadSuit ? card.Points : 0;
}

}  // namespace

bool HasSuit(int suit, const CardList& list) {
  for (const Card& k : list) {
    if (k.Suit == suit)
      return true;
  }
  return false;
}

std::uint8_t TrickCompare(const Card& first, const Card& second, const Card& third, int trump) {
  const Card* cards[SeatCount] = {&first, &second, &third};
  const int lead = first.Suit;
  int best = 0;
  int bestValue = FollowValue(first, lead, trump);
  for (int i = 1; i < SeatCount; ++i) {
    const int v = FollowValue(*cards[i], lead, trump);
    if (v > bestValue) {
      best = i;
      bestValue = v;
    }
  }
  return cards[best]->Seat;
}

std::optional<int> TrickWinner(GameState& game) {
  const CardList& desk = game.DeskCards;
  if (desk.size() < 3)
    return std::nullopt;
  const int seat = TrickCompare(desk[0], desk[1], desk[2], game.Trump);
  if (seat < 0 || seat >= SeatCount)
    return std::nullopt;
  game.Points(seat) += SumPoints(desk, 0);
  return seat;
}

int SuitToPlay(const CardList& hand, const CardList& desk, int trump) {
  if (desk.empty())
    return 0;
  const int lead = desk.front().Suit;
  if (HasSuit(lead, hand))
    return lead;
  if (trump != 0 && HasSuit(trump, hand))
    return trump;
  return 0;
}

bool IsLegalCard(const CardList& hand, const Card& card, const CardList& desk, int trump) {
  const int suit = SuitToPlay(hand, desk, trump);
  return suit == 0 || card.Suit == suit;
}

bool DeclaresMarriage(const CardList& hand, const Card& card, const CardList& desk, int trickNo,
                      RuleSwitches rules) {
  if (!desk.empty())
    return false;
  if (card.Points != Queen && card.Points != King)
    return false;
  if (!HasMarriage(hand, card.Suit))
    return false;
  return trickNo > 1 || !rules.test(RuleNoFirstMarriage);
}

void DeclareMarriage(GameState& game, int seat, int suit) {
  game.Trump = static_cast<std::uint8_t>(suit);
  game.Points(seat) += MarriageValue(suit);
}

}  // namespace drevik
