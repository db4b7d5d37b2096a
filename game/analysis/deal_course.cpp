/*
 * Rebuilds the hands of a recorded deal from its deck and its actions, without running the game's
 * flow. PlayStartOf gives the position at the first lead, or nothing while no contract is
 * declared; CourseOf shows the cards as dealt, takes that position as its second step and plays
 * the record's cards on it one by one. Each card is checked against the position the earlier ones
 * left, so the actions must stand in the order they were played.
 */
#include "game/analysis/deal_course.h"

#include <algorithm>
#include <optional>

namespace drevik {

namespace {

CardMask Bit(int num) {
  return 1u << BitOfNum(num);
}

// The hands as dealt: seven to each seat in turn, then the prikup.
std::array<CardMask, SeatCount> DealtHands(const RecordedDeal& r, CardMask& prikup) {
  std::array<CardMask, SeatCount> hands{};
  prikup = 0;
  for (int i = 0; i < CardCount; ++i) {
    // With 24 cards and hands of seven, places 0 to 6 give block 0, 7 to 13 block 1, 14 to 20
    // block 2, and 21 to 23 block 3, which is past the seats and so the prikup.
    const int block = i / HandSize;
    (block < SeatCount ? hands[static_cast<std::size_t>(block)] : prikup) |=
        Bit(r.Deck[static_cast<std::size_t>(i)]);
  }
  return hands;
}

}  // namespace

std::optional<OpenDeal> PlayStartOf(const RecordedDeal& r) {
  const auto contract = std::find_if(r.Actions.begin(), r.Actions.end(), [](const DealAction& a) {
    return a.What == DealAction::Kind::Contract;
  });
  if (contract == r.Actions.end())
    return std::nullopt;
  OpenDeal d;
  CardMask prikup = 0;
  d.Hands = DealtHands(r, prikup);
  d.Declarer = contract->Seat;
  d.Bid = static_cast<std::int16_t>(contract->Value);
  d.Hands[d.Declarer] |= prikup;
  // The prikup is in the declarer's hand by now, so a card from it can be passed on too: ten cards
  // less two passed leave eight, as in the other hands.
  for (auto a = r.Actions.begin(); a != contract; ++a) {
    if (a->What == DealAction::Kind::Pass) {
      d.Hands[d.Declarer] &= ~Bit(a->Value);
      d.Hands[a->To] |= Bit(a->Value);
    }
  }
  d.Leader = d.Declarer;
  d.TrickNo = 1;
  d.NoFirstMarriage = r.Start.Rules.test(RuleNoFirstMarriage);
  return d;
}

std::vector<CourseStep> CourseOf(const RecordedDeal& r) {
  std::vector<CourseStep> steps;
  CourseStep dealt;
  dealt.Hands = DealtHands(r, dealt.Prikup);
  steps.push_back(dealt);
  std::optional<OpenDeal> d = PlayStartOf(r);
  if (!d)
    return steps;
  CourseStep passed;
  passed.What = CourseStep::Kind::Passed;
  passed.Hands = d->Hands;
  passed.Leader = d->Leader;
  passed.TrickNo = 1;
  steps.push_back(passed);
  for (std::size_t i = 0; i < r.Actions.size(); ++i) {
    const DealAction& a = r.Actions[i];
    if (a.What != DealAction::Kind::Card)
      continue;
    // A record's card the hand does not hold ends the course there.
    if (a.Seat != d->ToMove() || (d->Hands[a.Seat] & Bit(a.Value)) == 0)
      break;
    CourseStep s;
    s.What = CourseStep::Kind::Card;
    s.Action = i;
    s.Leader = d->Leader;
    s.TrickNo = d->TrickNo;
    s.DeskCount = d->DeskCount;
    // The desk is copied before PlayCard, which leaves it empty when the card completes a trick;
    // the step still shows the whole trick.
    for (int k = 0; k < d->DeskCount; ++k)
      s.Desk[static_cast<std::size_t>(k)] =
          static_cast<std::uint8_t>(NumOfBit(d->Desk[static_cast<std::size_t>(k)]));
    s.Desk[s.DeskCount++] = static_cast<std::uint8_t>(a.Value);
    PlayCard(*d, BitOfNum(a.Value));
    if (d->DeskCount == 0)
      s.Taker = d->Leader;
    s.Hands = d->Hands;
    s.Trump = d->Trump;
    s.Points = d->Points;
    steps.push_back(s);
  }
  return steps;
}

}  // namespace drevik
