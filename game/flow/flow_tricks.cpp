// The eight tricks and the end of the deal.
#include "game/flow/flow_steps.h"
#include "game/flow/seat_players.h"
#include "game/model/scoring.h"
#include "game/model/trick.h"
#include "game/text/talk.h"

namespace drevik::flow {

namespace {

constexpr int RankQueen = 12, RankKing = 13;

void SayAtRandom(Steps& s, Say id) {
  s.Text(TextId::Message, {.Id = id, .Value = s.game.Chance.Below(TalkDraws)});
}

// Moves card num from seat's hand to the desk, noting which suits a seat is
// known to be void in.
void PutOnDesk(GameState& g, int num, int seat) {
  const Card card = CardOfNum(num);
  const int m = card.Suit;
  const CardList& desk = g.DeskCards;
  PointSet gone = SuitSetOf(g.Played, m) | PointBit(card.Points);
  for (std::size_t i = 0; i < desk.size() && i < 2; ++i) {
    if (desk[i].Suit == m)
      gone |= PointBit(desk[i].Points);
  }
  if (gone == FullSuit) {
    for (auto& voids : g.Voids)
      voids[static_cast<std::size_t>(m)] = true;
  }
  if (!desk.empty() && m != desk.front().Suit)
    g.Voids[static_cast<std::size_t>(seat)][desk.front().Suit] = true;
  RemoveCard(g.Hand(seat), num);
  Card k = card;
  k.Seat = static_cast<std::uint8_t>(seat);
  g.DeskCards.push_back(k);
}

// The card reaches the desk: a marriage its lead declared shows the new trump.
void PutCard(Steps& s, int num, std::uint8_t trumpBefore) {
  GameState& g = s.game;
  const int seat = g.Turn;
  PutOnDesk(g, num, seat);
  int marriageSuit = 0;
  if (g.Trump != trumpBefore) {
    g.MarriageSeat = g.Turn;
    marriageSuit = g.Trump;
    g.Memory.Marriages[static_cast<std::size_t>(seat)] |=
        static_cast<std::uint8_t>(1 << marriageSuit);
  }
  s.Emit(CardPlayed{.Seat = static_cast<std::uint8_t>(seat),
                    .Card = static_cast<std::uint8_t>(num),
                    .MarriageSuit = static_cast<std::uint8_t>(marriageSuit)});
  g.Turn = static_cast<std::uint8_t>(NextSeat(g.Turn));
}

void EndOfDeal(Steps& s) {
  GameState& g = s.game;
  g.Trump = 0;
  s.Emit(TrumpShown{});
  ScoreDeal(g);
  s.Emit(DealScored{});
  g.Waiting = Wait::Deal;
  if (g.GameOver) {
    // The club's member plays seat 0: a table whose seat 0 a computer plays has no member.
    if (PersonAt(g, Human))
      UpdatePlayer(g);
    s.Emit(GameWon{});
    s.Button(ButtonId::Deal, true);
    return;
  }
  s.Text(TextId::Status, {.Id = Say::NextDeal});
  s.Button(ButtonId::Deal, true);
  if (g.GoldenRound != 0 && ++g.GoldenRound > GoldenRounds)
    g.GoldenRound = 0;
}

// Cards from the seats in turn until a person is to play or the trick is full.
void ContinueTrick(Steps& s) {
  GameState& g = s.game;
  while (g.DeskCards.size() < SeatCount) {
    const int seat = g.Turn;
    if (PersonAt(g, seat)) {
      SayAtRandom(s, Say::YourMove);
      g.Waiting = Wait::Card;
      return;
    }
    const std::uint8_t trump = g.Trump;
    const CardChoice choice = PlayerCard(g, seat);
    if (!choice.ByRule)
      s.Emit(MessageShown{.Words = {.Id = Say::NoCardByRule}});
    // Only a hand that cannot arise in a deal has no card to give; the deal cannot go on.
    if (!HoldsCard(g.Hand(seat), choice.Num)) {
      g.Waiting = Wait::Deal;
      return;
    }
    PutCard(s, choice.Num, trump);
  }
  g.PassCount = 2;
  const int points = SumPoints(g.DeskCards, 0);
  const std::optional<int> winner = TrickWinner(g);
  g.Turn = static_cast<std::uint8_t>(*winner);
  g.Waiting = Wait::NextTrick;
  s.Emit(TrickTaken{.Seat = g.Turn, .Points = points});
}

void StartTrick(Steps& s) {
  GameState& g = s.game;
  g.DeskCards.clear();
  ++g.TrickNo;
  g.PassCount = 0;
  s.Emit(TrickStarted{});
  ContinueTrick(s);
}

// The person's card goes to the desk and the trick goes on.
void PersonPlays(Steps& s, int num, bool declares) {
  GameState& g = s.game;
  const std::uint8_t trump = g.Trump;
  s.Text(TextId::Message, {});
  if (declares)
    DeclareMarriage(g, g.Turn, SuitOfNum(num));
  PutCard(s, num, trump);
  ContinueTrick(s);
}

}  // namespace

void StartTricks(Steps& s) {
  s.game.Turn = s.game.Declarer;
  StartTrick(s);
}

Refusal PlayCard(Steps& s, int num) {
  GameState& g = s.game;
  const CardList& hand = g.Hand(g.Turn);
  if (!HoldsCard(hand, num))
    return Refusal::NoSuchCard;
  const int m = SuitOfNum(num);
  const int rank = RankOfNum(num);
  const bool married = HasMarriage(hand, m);
  const bool court = rank == RankQueen || rank == RankKing;
  const bool leads = g.DeskCards.empty();
  const bool firstLead = g.TrickNo == 1 && g.Rules.test(RuleNoFirstMarriage);
  if (leads) {
    if (firstLead && married && court) {
      g.LedCard = static_cast<std::uint8_t>(num);
      g.Waiting = Wait::Marriage;
      return Refusal::None;
    }
  } else {
    const int lead = g.DeskCards.front().Suit;
    const bool hasLead = HasSuit(lead, hand);
    if (hasLead && m != lead) {
      SayAtRandom(s, Say::FollowSuit);
      return Refusal::AgainstRules;
    }
    if (!hasLead && g.Trump != 0 && HasSuit(g.Trump, hand) && m != g.Trump) {
      SayAtRandom(s, Say::PlayTrump);
      return Refusal::AgainstRules;
    }
  }
  PersonPlays(s, num, married && court && leads && !firstLead);
  return Refusal::None;
}

void AnswerMarriage(Steps& s, bool wanted) {
  GameState& g = s.game;
  const int num = g.LedCard;
  g.LedCard = 0;
  // Yes keeps the marriage for later: the person chooses another card.
  g.Waiting = Wait::Card;
  if (!wanted)
    PersonPlays(s, num, false);
}

Refusal NextTrick(Steps& s) {
  GameState& g = s.game;
  if (g.PassCount <= 1)
    return Refusal::NotInWait;
  s.Button(ButtonId::Next, false);
  s.Text(TextId::Message, {});
  const int winner = g.Turn;
  for (const Card& k : g.DeskCards) {
    g.Played.push_back(k);
    s.Emit(CardSwept{.Card = k.Num, .Winner = static_cast<std::uint8_t>(winner)});
  }
  g.LastTrick = g.DeskCards;
  g.LastTrickWinner = static_cast<std::uint8_t>(winner);
  g.DeskCards.clear();
  s.Emit(PointsShown{});
  if (g.TrickNo < TricksPerDeal)
    StartTrick(s);
  else
    EndOfDeal(s);
  return Refusal::None;
}

}  // namespace drevik::flow
