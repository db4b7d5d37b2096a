#include "game/text/state_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "game/model/bid.h"
#include "game/model/scoring.h"
#include "game/text/state_text.h"
#include "game/text/state_words.h"

namespace drevik {

namespace {

constexpr std::size_t MaxHandSize = HandSize + PrikupSize;
constexpr int MaxPassCount = 2;
constexpr int BidCeiling = 400;  // every card point and every marriage
// Once scored, a deal's points are the bid won or lost, doubled in a golden deal.
constexpr int MaxDealPoints = 2 * BidCeiling;
constexpr int MaxBarrels = 3;                // the third climb is the last
constexpr std::int32_t ScoreLimit = 100000;  // far beyond any game played
constexpr int LastKind = KindOnBarrel;       // the highest score-sheet cell kind
constexpr int ScoreStep = 5;                 // every deal's value is rounded to it

using Fault = std::optional<std::string>;

bool IsSeat(int seat) {
  return seat >= 0 && seat < SeatCount;
}

std::string Number(std::size_t n) {
  return std::to_string(n);
}

// A list entry exactly as AddCard makes it, apart from the seat where it has one.
bool IsPlainCard(const Card& k, bool withSeat) {
  if (k.Num < 1 || k.Num > CardCount)
    return false;
  Card plain = CardOfNum(k.Num);
  if (withSeat)
    plain.Seat = k.Seat;
  return k == plain;
}

Fault CheckList(const CardList& list, std::string_view name, bool withSeat) {
  for (const Card& k : list) {
    if (!IsPlainCard(k, withSeat))
      return std::string(name) + " holds a malformed card (number " + std::to_string(k.Num) + ")";
    if (withSeat && !IsSeat(k.Seat))
      return std::string(name) + ": card " + CardName(k) + " has seat " + std::to_string(k.Seat);
  }
  return std::nullopt;
}

Fault Range(std::string_view name, long value, long low, long high) {
  if (value >= low && value <= high)
    return std::nullopt;
  return std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
         ".." + std::to_string(high);
}

// Each card in at most one place: the given lists hold distinct cards.
Fault CheckDistinct(std::initializer_list<const CardList*> lists, std::string_view where) {
  std::array<bool, CardCount + 1> seen{};
  for (const CardList* list : lists) {
    for (const Card& k : *list) {
      if (seen[k.Num])
        return "card " + CardName(k) + " appears twice in " + std::string(where);
      seen[k.Num] = true;
    }
  }
  return std::nullopt;
}

// The desk holds at most one card from each seat, or for each seat a passed card goes to.
Fault CheckDeskSeats(const CardList& desk) {
  std::array<bool, SeatCount> seen{};
  for (const Card& k : desk) {
    if (seen[k.Seat])
      return "desk holds two cards of seat " + std::to_string(k.Seat);
    seen[k.Seat] = true;
  }
  return std::nullopt;
}

Fault CheckCards(const GameState& g) {
  const char* handNames[SeatCount] = {"hand 0", "hand 1", "hand 2"};
  for (int seat = 0; seat < SeatCount; ++seat) {
    const CardList& hand = g.Hand(seat);
    if (auto e = CheckList(hand, handNames[seat], false))
      return e;
    if (hand.size() > MaxHandSize)
      return std::string(handNames[seat]) + " holds " + Number(hand.size()) + " cards";
  }
  if (auto e = CheckList(g.Prikup, "prikup", false))
    return e;
  if (auto e = CheckList(g.Played, "played pile", true))
    return e;
  if (auto e = CheckList(g.DeskCards, "desk", true))
    return e;
  if (auto e = CheckList(g.LastTrick, "last trick", true))
    return e;
  if (g.Prikup.size() > static_cast<std::size_t>(PrikupSize))
    return "prikup holds " + Number(g.Prikup.size()) + " cards";
  if (g.DeskCards.size() > static_cast<std::size_t>(SeatCount))
    return "desk holds " + Number(g.DeskCards.size()) + " cards";
  if (g.Played.size() % SeatCount != 0)
    return "played pile holds " + Number(g.Played.size()) + " cards, not whole tricks";
  if (!g.LastTrick.empty() && g.LastTrick.size() != static_cast<std::size_t>(SeatCount))
    return "last trick holds " + Number(g.LastTrick.size()) + " cards";
  if (auto e =
          CheckDistinct({&g.Hands[0], &g.Hands[1], &g.Hands[2], &g.Prikup, &g.DeskCards, &g.Played},
                        "hands, prikup, desk and played pile"))
    return e;
  return CheckDistinct({&g.LastTrick}, "last trick");
}

bool Unshuffled(const GameState& g) {
  return std::all_of(g.Deck.begin(), g.Deck.end(), [](std::uint8_t num) { return num == 0; });
}

Fault CheckDeck(const GameState& g) {
  if (Unshuffled(g))
    return std::nullopt;
  std::array<bool, CardCount + 1> seen{};
  for (std::uint8_t num : g.Deck) {
    if (num < 1 || num > CardCount || seen[num])
      return std::string("deck is not a shuffle of all the cards");
    seen[num] = true;
  }
  return std::nullopt;
}

// A seat's points in the deal, its score and its barrels within what play reaches; its
// voids name suits only.
Fault CheckSeat(const GameState& g, int seat) {
  const std::string s = " of seat " + std::to_string(seat);
  if (auto e = Range("deal points" + s, g.Points(seat), -MaxDealPoints, MaxDealPoints))
    return e;
  if (auto e = Range("score" + s, g.Score(seat).Score, -ScoreLimit, ScoreLimit))
    return e;
  if (auto e = Range("barrels" + s, g.Score(seat).Barrels, 0, MaxBarrels))
    return e;
  if (g.Voids[static_cast<std::size_t>(seat)][0])
    return "voids" + s + " name suit 0";
  return std::nullopt;
}

// A row of the score sheet: each cell's value and kind, and the declarer and contract of
// the deal it scores, where it has one.
Fault CheckSheetRow(const ScoreRow& row) {
  for (const ScoreCell& cell : row.Cells) {
    if (auto e = Range("score sheet value", cell.Value, -ScoreLimit, ScoreLimit))
      return e;
    if (auto e = Range("score sheet kind", cell.Kind, KindScore, LastKind))
      return e;
  }
  if (row.Declarer == ScoreRow::NoDeclarer)
    return std::nullopt;
  if (auto e = Range("score sheet declarer", row.Declarer, 0, SeatCount - 1))
    return e;
  return Range("score sheet contract", row.Contract, OpeningBid, BidCeiling);
}

Fault CheckScores(const GameState& g) {
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (auto e = CheckSeat(g, seat))
      return e;
  }
  for (const ScoreRow& row : g.Sheet) {
    if (auto e = CheckSheetRow(row))
      return e;
  }
  return std::nullopt;
}

bool OnBidStep(long bid) {
  return (bid - OpeningBid) % BidStep == 0;
}

Fault CheckDeal(const GameState& g) {
  const struct {
    std::string_view name;
    int seat;
  } seats[] = {{"dealer", g.Dealer},
               {"declarer", g.Declarer},
               {"marriage seat", g.MarriageSeat},
               {"turn", g.Turn},
               {"last trick's winner", g.LastTrickWinner}};
  for (const auto& s : seats) {
    if (auto e = Range(s.name, s.seat, 0, SeatCount - 1))
      return e;
  }
  if (auto e = Range("trump", g.Trump, 0, Hearts))
    return e;
  if (auto e = Range("trick number", g.TrickNo, 0, TricksPerDeal))
    return e;
  if (auto e = Range("pass count", g.PassCount, 0, MaxPassCount))
    return e;
  if (auto e = Range("golden round", g.GoldenRound, 0, GoldenRounds))
    return e;
  if (auto e = Range("auction seat", g.AuctionSeat, 0, SeatCount - 1))
    return e;
  if (auto e = Range("seats in the auction", g.InAuction, 0, (1 << SeatCount) - 1))
    return e;
  if (g.Bid != 0) {
    if (auto e = Range("bid", g.Bid, OpeningBid, BidCeiling))
      return e;
    if (!OnBidStep(g.Bid))
      return "bid " + std::to_string(g.Bid) + " is not a multiple of " + std::to_string(BidStep);
  }
  return std::nullopt;
}

// What the table saw of the deal: the prikup shown, the two cards passed, and marriages of
// the four suits.
Fault CheckMemory(const GameState& g) {
  const DealMemory& m = g.Memory;
  if (auto e = CheckList(m.ShownPrikup, "prikup shown", false))
    return e;
  if (auto e = CheckList(m.Passed, "cards given", true))
    return e;
  if (auto e = Range("prikup shown", static_cast<long>(m.ShownPrikup.size()), 0, PrikupSize))
    return e;
  if (auto e = Range("cards given", static_cast<long>(m.Passed.size()), 0, MaxPassCount))
    return e;
  if (auto e = CheckDistinct({&m.ShownPrikup}, "the prikup shown"))
    return e;
  if (auto e = CheckDistinct({&m.Passed}, "the cards given"))
    return e;
  constexpr int AllSuits = 1 << Spades | 1 << Clubs | 1 << Diamonds | 1 << Hearts;
  for (const std::uint8_t suits : m.Marriages) {
    if ((suits & ~AllSuits) != 0)
      return "marriages " + std::to_string(suits) + " name no suit";
  }
  return std::nullopt;
}

// What the wait needs of the rest of the state, so that the decision it asks
// for can be taken.
Fault CheckWait(const GameState& g) {
  const auto needs = [&g](bool holds, std::string_view what) -> Fault {
    if (holds)
      return std::nullopt;
    return "wait " + std::string(WaitName(g.Waiting)) + " without " + std::string(what);
  };
  const auto person = [&g](int seat) { return IsSeat(seat) && IsPerson(g.Players, seat); };
  if (auto e = Range("people", g.Players.People, 0, (1 << SeatCount) - 1))
    return e;
  switch (g.Waiting) {
    case Wait::Deal:
      return std::nullopt;
    case Wait::ThrowIn:
      return needs(person(g.Offer.Seat), "an offer to a person");
    case Wait::Bid:
      return needs(person(g.AuctionSeat) && (g.InAuction >> g.AuctionSeat & 1) != 0,
                   "a person's turn to bid");
    case Wait::Pass:
      return needs(person(g.Declarer) && g.TrickNo == 0, "a person declaring before the tricks");
    case Wait::TakeCards:
      return needs(!person(g.Declarer) && g.DeskCards.size() == 2, "two cards passed to take");
    case Wait::Contract:
      return needs(person(g.Declarer) && g.TrickNo == 0, "a person declaring before the tricks");
    case Wait::Card:
      return needs(person(g.Turn) && g.TrickNo >= 1 && g.DeskCards.size() < SeatCount &&
                       !g.Hand(g.Turn).empty(),
                   "a person's turn in a trick");
    case Wait::Marriage:
      return needs(person(g.Turn) && g.DeskCards.empty() && HoldsCard(g.Hand(g.Turn), g.LedCard),
                   "a person's lead in hand");
    case Wait::NextTrick:
      return needs(g.DeskCards.size() == SeatCount, "a full trick on the desk");
  }
  return "unknown wait " + std::to_string(static_cast<int>(g.Waiting));
}

// ---- What only play reaches

// How many cards each place holds at a wait.
struct Shape {
  int trick = 0;
  std::size_t prikup = 0, desk = 0, played = 0;
  std::array<std::size_t, SeatCount> hands{};
};

bool OnDesk(const GameState& g, int seat) {
  return std::any_of(g.DeskCards.begin(), g.DeskCards.end(),
                     [seat](const Card& k) { return k.Seat == seat; });
}

// The shape of a dealt deal at its wait: the trick, the desk and the passes taken as they are,
// so that the rest must fit them.
Shape ShapeAt(const GameState& g) {
  Shape s;
  s.desk = g.DeskCards.size();
  switch (g.Waiting) {
    case Wait::Deal:  // the deal played out
      s.trick = TricksPerDeal;
      s.desk = 0;
      s.played = CardCount;
      break;
    case Wait::ThrowIn:
    case Wait::Bid:
      s.prikup = PrikupSize;
      s.desk = 0;
      s.hands.fill(HandSize);
      break;
    case Wait::Pass:
    case Wait::TakeCards:
      // Each card passed lies on the desk until the pass is over.
      s.hands.fill(HandSize);
      s.hands[g.Declarer] = HandSize + PrikupSize - s.desk;
      break;
    case Wait::Contract:
      s.desk = 0;
      s.hands.fill(TricksPerDeal);
      break;
    case Wait::Card:
    case Wait::Marriage:
    case Wait::NextTrick:
      s.trick = std::max<int>(g.TrickNo, 1);
      s.played = static_cast<std::size_t>(SeatCount * (s.trick - 1));
      for (int seat = 0; seat < SeatCount; ++seat)
        s.hands[static_cast<std::size_t>(seat)] =
            static_cast<std::size_t>(TricksPerDeal + 1 - s.trick) - (OnDesk(g, seat) ? 1 : 0);
      break;
  }
  return s;
}

Fault Holds(std::string_view what, std::size_t held, std::size_t wanted, const GameState& g) {
  if (held == wanted)
    return std::nullopt;
  return std::string(what) + " holds " + Number(held) + " cards where wait " +
         std::string(WaitName(g.Waiting)) + " at trick " + std::to_string(g.TrickNo) + " has " +
         Number(wanted);
}

// Every card of a dealt deal where the wait and the trick put it.
Fault CheckDealtCards(const GameState& g) {
  std::size_t total = g.Prikup.size() + g.DeskCards.size() + g.Played.size();
  for (const CardList& hand : g.Hands)
    total += hand.size();
  if (total == 0) {
    if (g.Waiting != Wait::Deal)
      return "wait " + std::string(WaitName(g.Waiting)) + " without cards dealt";
    return std::nullopt;
  }
  if (total != CardCount)
    return "the deal holds " + Number(total) + " cards, not " + Number(CardCount);
  if (Unshuffled(g))
    return std::string("cards are dealt from a deck never shuffled");
  if (g.GameOver && g.Waiting != Wait::Deal)
    return "wait " + std::string(WaitName(g.Waiting)) + " in a game that is over";
  const Shape s = ShapeAt(g);
  if (g.TrickNo != s.trick)
    return "trick " + std::to_string(g.TrickNo) + " at wait " + std::string(WaitName(g.Waiting));
  const char* handNames[SeatCount] = {"hand 0", "hand 1", "hand 2"};
  for (int seat = 0; seat < SeatCount; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    if (auto e = Holds(handNames[i], g.Hand(seat).size(), s.hands[i], g))
      return e;
  }
  if (auto e = Holds("prikup", g.Prikup.size(), s.prikup, g))
    return e;
  if (auto e = Holds("desk", g.DeskCards.size(), s.desk, g))
    return e;
  return Holds("played pile", g.Played.size(), s.played, g);
}

// Whether each card of list from first on was played by the seat after the one before it.
bool InTurn(const CardList& list, std::size_t first, std::size_t count) {
  for (std::size_t i = first + 1; i < first + count; ++i) {
    if (list[i].Seat != NextSeat(list[i - 1].Seat))
      return false;
  }
  return true;
}

// Tricks played in turn, each led by whoever leads it by the rules: the declarer the first,
// the winner of the last trick the next; the seat to play leads when the desk is empty.
Fault CheckTurns(const GameState& g) {
  for (std::size_t at = 0; at < g.Played.size(); at += SeatCount) {
    if (!InTurn(g.Played, at, SeatCount))
      return "trick " + Number(at / SeatCount + 1) + " of the played pile is not played in turn";
  }
  if (!g.Played.empty() && !(g.LastTrick == CardList(g.Played.end() - SeatCount, g.Played.end())))
    return std::string("last trick is not the played pile's last");
  if (g.Played.empty() && !g.LastTrick.empty())
    return std::string("a last trick before any trick is played");
  const bool tricks =
      g.Waiting == Wait::Card || g.Waiting == Wait::Marriage || g.Waiting == Wait::NextTrick;
  if (!tricks)
    return std::nullopt;
  if (!InTurn(g.DeskCards, 0, g.DeskCards.size()))
    return std::string("desk is not played in turn");
  const int leader = g.DeskCards.empty() ? g.Turn : g.DeskCards.front().Seat;
  const int leads = g.TrickNo == 1 ? g.Declarer : g.LastTrickWinner;
  if (leader != leads)
    return "seat " + std::to_string(leader) + " leads trick " + std::to_string(g.TrickNo) +
           " that seat " + std::to_string(leads) + " leads";
  if (g.Waiting == Wait::Card && !g.DeskCards.empty() &&
      NextSeat(g.DeskCards.back().Seat) != g.Turn)
    return "desk is not seat " + std::to_string(g.Turn) + "'s to play to";
  return std::nullopt;
}

// The cards passed lie on the desk, one for each opponent; none is passed before the pass.
Fault CheckPassed(const GameState& g) {
  if ((g.Waiting == Wait::Bid || g.Waiting == Wait::ThrowIn) && g.PassCount != 0)
    return "pass count " + std::to_string(g.PassCount) + " before the pass";
  if (g.Waiting != Wait::Pass && g.Waiting != Wait::TakeCards)
    return std::nullopt;
  if (g.Waiting == Wait::Pass && g.PassCount != g.DeskCards.size())
    return "pass count " + std::to_string(g.PassCount) + " with " + Number(g.DeskCards.size()) +
           " cards passed";
  for (const Card& k : g.DeskCards) {
    if (k.Seat == g.Declarer)
      return "card " + CardName(k) + " passed to the declarer";
  }
  return std::nullopt;
}

bool InFives(std::int32_t score, const GameState& g) {
  // Leaving the barrel by 125 ends on 1001, the one score off the step.
  return score % ScoreStep == 0 || score == FinishScore(g.Rules);
}

Fault CheckSteps(const GameState& g) {
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (!InFives(g.Score(seat).Score, g))
      return "score " + std::to_string(g.Score(seat).Score) + " of seat " + std::to_string(seat) +
             " is not a multiple of " + std::to_string(ScoreStep);
  }
  for (const ScoreRow& row : g.Sheet) {
    for (const ScoreCell& cell : row.Cells) {
      if (!InFives(cell.Value, g))
        return "score sheet value " + std::to_string(cell.Value) + " is not a multiple of " +
               std::to_string(ScoreStep);
    }
    if (row.Declarer != ScoreRow::NoDeclarer && !OnBidStep(row.Contract))
      return "score sheet contract " + std::to_string(row.Contract) + " is off the bid's step";
  }
  for (const LogEntry& entry : g.Log) {
    const bool bid = entry.What == LogEntry::Kind::Bid || entry.What == LogEntry::Kind::Declarer ||
                     entry.What == LogEntry::Kind::Contract;
    if (bid && entry.Value != 0 && (entry.Value < OpeningBid || !OnBidStep(entry.Value)))
      return "log holds bid " + std::to_string(entry.Value) + " off the bid's step";
  }
  return std::nullopt;
}

// Each line the log names is one the deal holds, and no more than a deal keeps.
Fault CheckSaid(const GameState& g) {
  for (const LogEntry& entry : g.Log) {
    if (entry.What == LogEntry::Kind::Said &&
        (entry.Value < 0 || static_cast<std::size_t>(entry.Value) >= g.Said.size()))
      return "log names line " + std::to_string(entry.Value) + " said, of " +
             std::to_string(g.Said.size());
  }
  if (g.Said.size() > static_cast<std::size_t>(MostSaidInDeal))
    return std::to_string(g.Said.size()) + " lines said in a deal";
  return std::nullopt;
}

Fault CheckReached(const GameState& g) {
  if (auto e = CheckDeskSeats(g.DeskCards))
    return e;
  if (auto e = CheckDealtCards(g))
    return e;
  if (auto e = CheckPassed(g))
    return e;
  if (auto e = CheckTurns(g))
    return e;
  return CheckSteps(g);
}

}  // namespace

std::optional<std::string> CheckState(const GameState& game, Reach reach) {
  if (auto e = CheckCards(game))
    return e;
  if (auto e = CheckDeck(game))
    return e;
  if (auto e = CheckDeal(game))
    return e;
  if (auto e = CheckMemory(game))
    return e;
  if (auto e = CheckScores(game))
    return e;
  if (auto e = CheckSaid(game))
    return e;
  if (auto e = CheckWait(game))
    return e;
  return reach == Reach::Play ? CheckReached(game) : std::nullopt;
}

std::optional<Reach> ReachOf(const GameState& game) {
  for (const Reach reach : {Reach::Play, Reach::Position}) {
    if (!CheckState(game, reach))
      return reach;
  }
  return std::nullopt;
}

void AssertChecked(const GameState& game, Reach reach) {
  if (const auto why = CheckState(game, reach)) {
    std::fprintf(stderr, "drevik: a step left a state that fails its check: %s\n%s\n", why->c_str(),
                 StateText(game).c_str());
    std::abort();
  }
}

}  // namespace drevik
