#include "game/auction.h"

#include <array>
#include <string>

#include "game/bidding.h"
#include "game/hand_value.h"
#include "game/layout.h"
#include "game/question_answer.h"

namespace drevik {

namespace {

constexpr std::array<const char*, SeatCount> BidUpTo = {
    "Ты доторговался до ", "Левый доторговался до ", "Правый доторговался до "};

std::string BidText(int value) {
  return "Ставлю " + std::to_string(value);
}

// The human's turn: the new bid, or 0 for a pass.
int HumanBid(Session& s, int limit, int turn) {
  GameState& g = s.game;
  const QuestionRequest request = HumanBidRequest(g.Bid, limit, turn, g.Dealer);
  const QuestionAnswer answer = OfferedAnswer(request, s.table.AskQuestion(request));
  return answer.Ok ? TrackValue(answer.Position) : 0;
}

}  // namespace

void RunAuction(Session& s) {
  GameState& g = s.game;
  const int limit = MaxBid(g.Hand(Human));
  g.Bid = OpeningBid;
  std::array<bool, SeatCount> in = {true, true, true};
  int seat = g.Dealer >= 0 && g.Dealer < SeatCount ? g.Dealer : 0;
  int turn = 0;
  const auto seatsIn = [&in] { return static_cast<int>(in[0]) + in[1] + in[2]; };
  while (seatsIn() > 1) {
    if (in[static_cast<std::size_t>(seat)]) {
      const int value =
          seat == Human ? HumanBid(s, limit, turn) : ComputerBid(g, turn, g.Bid, seat);
      if (Stopped(s.driver))
        return;
      const TextId label = TalkLabel(seat);
      if (value <= 0) {
        in[static_cast<std::size_t>(seat)] = false;
        s.table.SetText(label, "Пас");
      } else {
        g.Bid = value;
        s.table.SetText(label, BidText(value));
      }
      if (s.observer)
        s.observer->BidMade(seat, value > 0 ? value : 0);
    }
    seat = NextSeat(seat);
    ++turn;
  }
  g.Declarer = static_cast<std::uint8_t>(in[LeftSeat]    ? LeftSeat
                                         : in[RightSeat] ? RightSeat
                                                         : Human);
  s.table.SetText(TextId::Message, BidUpTo[g.Declarer] + std::to_string(g.Bid));
}

}  // namespace drevik
