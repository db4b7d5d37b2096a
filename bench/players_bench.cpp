// Time per decision of the computer players: a card to play, a bid, a pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "game/classic/bidding.h"
#include "game/classic/card_choice.h"
#include "game/classic/pass_choice.h"
#include "game/model/trick.h"

namespace drevik {
namespace {

constexpr std::size_t PositionCount = 4096;
constexpr int HandSize = 8;

struct Position {
  GameState game;
  int seat = 0;
};

std::vector<int> ShuffledDeck(std::mt19937& rng) {
  std::vector<int> deck(CardCount);
  std::iota(deck.begin(), deck.end(), 1);
  std::shuffle(deck.begin(), deck.end(), rng);
  return deck;
}

void Play(GameState& g, int seat, int num) {
  CardList& hand = g.Hand(seat);
  auto it = std::find_if(hand.begin(), hand.end(), [num](const Card& k) { return k.Num == num; });
  Card card = *it;
  if (!g.DeskCards.empty() && card.Suit != g.DeskCards.front().Suit)
    g.Voids[static_cast<std::size_t>(seat)][g.DeskCards.front().Suit] = true;
  *it = hand.back();
  hand.pop_back();
  card.Seat = static_cast<std::uint8_t>(seat);
  g.DeskCards.push_back(card);
}

int RandomLegal(const GameState& g, std::mt19937& rng) {
  CardList legal;
  for (const Card& k : g.Hand(Human)) {
    if (IsLegalCard(g.Hand(Human), k, g.DeskCards, g.Trump))
      legal.push_back(k);
  }
  return legal[rng() % legal.size()].Num;
}

// Every computer decision of whole random deals, in the state it was taken.
std::vector<Position> TrickPositions() {
  std::mt19937 rng(2026);
  std::vector<Position> positions;
  while (positions.size() < PositionCount) {
    const std::vector<int> deck = ShuffledDeck(rng);
    GameState g;
    g.Rules = IntToRules(DefaultRules);
    for (int i = 0; i < CardCount; ++i)
      g.Hand(i / HandSize).push_back(CardOfNum(deck[static_cast<std::size_t>(i)]));
    int leader = static_cast<int>(rng() % SeatCount);
    g.Declarer = static_cast<std::uint8_t>(leader);
    for (int trick = 1; trick <= HandSize; ++trick) {
      g.TrickNo = static_cast<std::uint8_t>(trick);
      g.DeskCards.clear();
      for (int i = 0; i < SeatCount; ++i) {
        const int seat = (leader + i) % SeatCount;
        if (seat != Human)
          positions.push_back({g, seat});
        Play(g, seat, seat == Human ? RandomLegal(g, rng) : ChooseCard(g, seat).Num);
      }
      leader = *TrickWinner(g);
      for (const Card& k : g.DeskCards)
        g.Played.push_back(k);
    }
  }
  positions.resize(PositionCount);
  return positions;
}

void BM_ChooseCard(benchmark::State& state) {
  std::vector<Position> positions = TrickPositions();
  std::size_t i = 0;
  for (auto _ : state) {
    Position& p = positions[i++ % PositionCount];
    // A declared marriage changes the state; put it back for the next round.
    const std::uint8_t trump = p.game.Trump;
    const std::int32_t points = p.game.Points(p.seat);
    benchmark::DoNotOptimize(ChooseCard(p.game, p.seat).Num);
    p.game.Trump = trump;
    p.game.Points(p.seat) = points;
  }
}
BENCHMARK(BM_ChooseCard);

std::vector<GameState> BiddingGames() {
  std::mt19937 rng(880);
  std::vector<GameState> games(PositionCount);
  for (GameState& g : games) {
    const std::vector<int> deck = ShuffledDeck(rng);
    g.Rules = IntToRules(DefaultRules);
    for (int i = 0; i < 21; ++i)
      g.Hand(i / 7).push_back(CardOfNum(deck[static_cast<std::size_t>(i)]));
    // Now and then someone sits on the barrel.
    if (rng() % 4 == 0)
      g.Score(static_cast<int>(rng() % SeatCount)).Score = 880;
  }
  return games;
}

void BM_ClassicSeatBid(benchmark::State& state) {
  const std::vector<GameState> games = BiddingGames();
  std::size_t i = 0;
  for (auto _ : state) {
    const GameState& g = games[i % PositionCount];
    const int turn = static_cast<int>(i % 3);
    const int cur = 100 + 5 * static_cast<int>(i % 9);
    benchmark::DoNotOptimize(ClassicSeatBid(g, turn, cur, LeftSeat + static_cast<int>(i % 2)));
    ++i;
  }
}
BENCHMARK(BM_ClassicSeatBid);

void BM_ChoosePassCards(benchmark::State& state) {
  std::mt19937 rng(10);
  std::vector<CardList> hands(PositionCount);
  for (CardList& hand : hands) {
    const std::vector<int> deck = ShuffledDeck(rng);
    for (int i = 0; i < 10; ++i)
      hand.push_back(CardOfNum(deck[static_cast<std::size_t>(i)]));
  }
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(ChoosePassCards(hands[i++ % PositionCount]));
}
BENCHMARK(BM_ChoosePassCards);

}  // namespace
}  // namespace drevik
