#include "game/strong/table_reading.h"

#include "game/classic/card_choice.h"
#include "game/classic/classic_choice.h"
#include "game/classic/classic_limits.h"
#include "game/model/bid.h"
#include "game/model/trick.h"
#include "game/strong/classic_moves.h"

namespace drevik {

namespace {

constexpr std::size_t At(int seat) {
  return static_cast<std::size_t>(seat);
}

CardMask BitOfCard(int num) {
  return num == 0 ? 0 : 1u << BitOfNum(num);
}

// A computer's hand: cards in an order this seat cannot know, which its rules
// break ties by. The cards named first lead, so that they win every tie they
// are in: the rules choose them in this order if in any.
CardList HandOf(CardMask cards, std::initializer_list<int> first) {
  CardList hand;
  for (const int num : first) {
    hand.push_back(CardOfNum(num));
    cards &= ~BitOfCard(num);
  }
  for (; cards != 0; cards &= cards - 1)
    hand.push_back(CardOfNum(NumsByBit[At(LowestBit(cards))]));
  return hand;
}

// The auction as the log tells it, turn by turn from the dealer; empty when
// the log does not tell a whole auction (a golden deal has none).
std::vector<TableReading::AuctionBid> AuctionOf(const GameState& g) {
  std::vector<TableReading::AuctionBid> bids;
  int seat = g.Dealer >= 0 && g.Dealer < SeatCount ? g.Dealer : 0;
  int in = 0b111, current = OpeningBid;
  std::uint16_t turn = 0;
  for (const LogEntry& entry : g.Log) {
    if (entry.What != LogEntry::Kind::Bid)
      continue;
    while ((in >> seat & 1) == 0) {
      seat = NextSeat(seat);
      ++turn;
    }
    if (entry.Seat != seat || in == (1 << seat))
      return {};
    bids.push_back({entry.Seat, turn, current, entry.Value});
    if (entry.Value <= 0)
      in &= ~(1 << seat);
    else
      current = entry.Value;
    seat = NextSeat(seat);
    ++turn;
  }
  return bids;
}

// Where the card is put on the desk, as the table notes the suits a seat has
// shown it lacks.
void PutOnDesk(GameState& g, int seat, int num) {
  Card card = CardOfNum(num);
  PointSet gone = SuitSetOf(g.Played, card.Suit) | PointBit(card.Points);
  for (std::size_t i = 0; i < g.DeskCards.size() && i < 2; ++i) {
    if (g.DeskCards[i].Suit == card.Suit)
      gone |= PointBit(g.DeskCards[i].Points);
  }
  if (gone == FullSuit) {
    for (auto& voids : g.Voids)
      voids[At(card.Suit)] = true;
  }
  if (!g.DeskCards.empty() && card.Suit != g.DeskCards.front().Suit)
    g.Voids[At(seat)][At(g.DeskCards.front().Suit)] = true;
  card.Seat = static_cast<std::uint8_t>(seat);
  g.DeskCards.push_back(card);
  if (g.DeskCards.size() == SeatCount) {
    for (const Card& k : g.DeskCards)
      g.Played.push_back(k);
    g.DeskCards.clear();
    ++g.TrickNo;
  }
}

// The card the classic rules play for seat; what they declare is undone.
int RulesCard(GameState& g, int seat) {
  const std::uint8_t trump = g.Trump;
  const std::int32_t points = g.Points(seat);
  const int num = classic::IsComputer(seat) ? ChooseCard(g, seat).Num : ClassicCard(g, seat);
  g.Trump = trump;
  g.Points(seat) = points;
  return num;
}

}  // namespace

TableReading::TableReading(const GameState& g, int seat)
    : seat_(static_cast<std::uint8_t>(seat)),
      declarer_(g.Declarer),
      auction_(AuctionOf(g)),
      golden_(IsGolden(g)),
      prikup_(g.Memory.ShownPrikup),
      marriages_(g.Memory.Marriages) {
  table_.Rules = g.Rules;
  table_.Standings = g.Standings;
  table_.Players = g.Players;
  table_.Dealer = g.Dealer;
  table_.Declarer = g.Declarer;
  table_.Bid = g.Bid;
  const std::uint8_t classic = ClassicMoves::SeatsOf(g, seat);
  for (int x = 0; x < SeatCount; ++x)
    classic_[At(x)] = (classic >> x & 1) != 0;
  auctionBid_ = auction_.empty() ? g.Bid : OpeningBid;
  for (const AuctionBid& bid : auction_)
    auctionBid_ = std::max(auctionBid_, bid.Value);
  for (const Card& p : g.Memory.Passed) {
    if (p.Seat < SeatCount && (seat == g.Declarer || p.Seat == seat))
      passed_[p.Seat] = p.Num;
  }
  for (const CardList* cards : {&g.Played, &g.DeskCards}) {
    for (const Card& k : *cards) {
      if (k.Seat >= SeatCount)
        continue;
      plays_.push_back({k.Seat, static_cast<std::uint8_t>(k.Num)});
      playedBy_[k.Seat] |= BitOfCard(k.Num);
    }
  }
  own_ = MaskOf(g.Hand(seat)) | playedBy_[At(seat)];
}

double TableReading::ChoiceWeight(int seat, bool asTheRules) const {
  if (asTheRules || seat == seat_)
    return 1;
  return classic_[At(seat)] ? 0 : OtherChoiceWeight;
}

double TableReading::Weight(const std::array<CardMask, SeatCount>& hands) {
  std::array<CardMask, SeatCount> held{};
  for (int x = 0; x < SeatCount; ++x)
    held[At(x)] = x == seat_ ? own_ : hands[At(x)] | playedBy_[At(x)];
  if (seat_ == declarer_ || !classic_[declarer_] || prikup_.empty() || passed_[seat_] == 0)
    return Deeds(held, passed_);
  // A defender does not see the card the other defender was given: any the
  // other holds or has played (the prikup's, if he has one of them), as far
  // as the classic declarer's pass allows.
  const int other = NextSeat(declarer_) == seat_ ? NextSeat(seat_) : NextSeat(declarer_);
  CardMask candidates = held[At(other)] & MaskOf(prikup_);
  if (candidates == 0)
    candidates = held[At(other)];
  double weight = 0;
  for (CardMask m = candidates; m != 0; m &= m - 1) {
    Given given = passed_;
    given[At(other)] = NumsByBit[At(LowestBit(m))];
    weight += Deeds(held, given);
  }
  return weight;
}

double TableReading::Deeds(const std::array<CardMask, SeatCount>& held, const Given& given) {
  // The dealt hands the world tells: a defender's without the card he was
  // given, the declarer's with the two he passed and without the prikup.
  std::array<CardMask, SeatCount> dealt{};
  int known = 0;  // a bit for each seat whose dealt hand is told
  CardMask passed = 0;
  for (int x = 0; x < SeatCount; ++x) {
    const auto i = At(x);
    if (x == declarer_ || given[i] == 0)
      continue;
    passed |= BitOfCard(given[i]);
    dealt[i] = held[i] & ~BitOfCard(given[i]);
    known |= 1 << x;
  }
  // The declarer passes one card to each defender.
  if (!prikup_.empty() && CountCards(passed) == SeatCount - 1) {
    dealt[declarer_] = (held[declarer_] | passed) & ~MaskOf(prikup_);
    known |= 1 << declarer_;
  }
  double weight = 1;
  if (declarer_ != seat_ && (known >> declarer_ & 1) != 0)
    weight *= PassWeight(held[declarer_] | passed, given);
  if (weight > 0)
    weight *= ContractWeight(held[declarer_]);
  if (weight > 0)
    weight *= AuctionWeight(dealt, known);
  if (weight > 0)
    weight *= PlayWeight(held);
  return weight;
}

double TableReading::PassWeight(CardMask hand, const Given& given) {
  const int left = NextSeat(declarer_), right = NextSeat(left);
  const int a = given[At(left)], b = given[At(right)];
  bool asTheRules = false;
  for (const auto& first : {HandOf(hand, {a, b}), HandOf(hand, {b, a})}) {
    table_.Hand(declarer_) = first;
    const std::array<int, SeatCount> pass = ClassicPass(table_, declarer_);
    asTheRules = asTheRules || (pass[At(left)] == a && pass[At(right)] == b);
  }
  return ChoiceWeight(declarer_, asTheRules);
}

double TableReading::ContractWeight(CardMask hand) {
  if (golden_ || declarer_ == seat_)
    return 1;
  table_.Hand(declarer_) = HandOf(hand, {});
  const std::int32_t contract = table_.Bid;
  table_.Bid = auctionBid_;
  const bool asTheRules = ClassicContract(table_, declarer_) == contract;
  table_.Bid = contract;
  return ChoiceWeight(declarer_, asTheRules);
}

double TableReading::AuctionWeight(const std::array<CardMask, SeatCount>& dealt, int known) {
  double weight = 1;
  for (const AuctionBid& bid : auction_) {
    if (bid.Seat == seat_ || (known >> bid.Seat & 1) == 0)
      continue;
    table_.Hand(bid.Seat) = HandOf(dealt[bid.Seat], {});
    const int rules = ClassicBid(table_, bid.Turn, bid.Current, bid.Seat);
    weight *= ChoiceWeight(bid.Seat, std::max(rules, 0) == std::max(bid.Value, 0));
    if (weight == 0)
      return 0;
  }
  return weight;
}

double TableReading::PlayWeight(std::array<CardMask, SeatCount> left) {
  GameState& g = table_;
  const std::uint8_t trumpNow = g.Trump;
  g.Played.clear();
  g.DeskCards.clear();
  g.Voids = {};
  g.DealPoints = {};
  g.Trump = 0;
  g.TrickNo = 1;
  double weight = 1;
  for (const Play& play : plays_) {
    const int x = play.Seat;
    const auto i = At(x);
    if (x != seat_) {
      g.Hand(x) = HandOf(left[i], {play.Num});
      weight *= ChoiceWeight(x, RulesCard(g, x) == play.Num);
      if (weight == 0)
        break;
    }
    const Card card = CardOfNum(play.Num);
    const CardMask pair = MarriageMask(card.Suit);
    if (g.DeskCards.empty() && (marriages_[i] >> card.Suit & 1) != 0 && (left[i] & pair) == pair &&
        (pair & BitOfCard(play.Num)) != 0 && (g.TrickNo > 1 || !g.Rules.test(RuleNoFirstMarriage)))
      DeclareMarriage(g, x, card.Suit);
    left[i] &= ~BitOfCard(play.Num);
    PutOnDesk(g, x, play.Num);
  }
  g.Trump = trumpNow;
  return weight;
}

}  // namespace drevik
