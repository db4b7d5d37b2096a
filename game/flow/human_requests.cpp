#include "game/flow/human_requests.h"

#include "game/classic/hand_value.h"
#include "game/model/game_state.h"
#include "game/model/question_answer.h"
#include "game/text/words.h"

namespace drevik {

QuestionRequest HumanBidRequest(int bid, int limit, int turn, int dealer) {
  const int next = bid + BidStep;
  QuestionRequest r;
  r.Mode = Question::Bid;
  r.TrackMax = TrackTopPosition;
  r.TrackMin = turn == 0 ? 0 : TrackPosition(next);
  r.TrackPos = r.TrackMin;
  r.CancelEnabled = !(turn == 0 && dealer == Human);
  r.OkEnabled = next <= limit;
  r.ReadoutVisible = next <= limit;
  r.TrackVisible = next < limit;
  if (r.TrackVisible)
    r.TrackMax = TrackPosition(limit);
  if (next == limit)
    r.Hint = DREVIK_WORDS("Talk", "Ставишь ?");
  else if (next > limit) {
    r.Hint = DREVIK_WORDS("Talk", "Дави \"ПАС\"");
    r.Ceiling = limit;
  }
  return r;
}

QuestionRequest HumanContractRequest(int bid, const CardList& hand) {
  const int max = MaxBid(hand);
  QuestionRequest r;
  r.Mode = Question::Declare;
  r.TrackMax = TrackTopPosition;
  r.CancelEnabled = false;
  r.TrackMin = TrackPosition(bid);
  r.TrackPos = r.TrackMin;
  r.TrackVisible = bid < max;
  if (r.TrackVisible)
    r.TrackMax = TrackPosition(max);
  return r;
}

}  // namespace drevik
