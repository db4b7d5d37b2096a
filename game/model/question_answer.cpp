/*
 * Settles the button first, then the position, so even a cancelled answer carries a position in
 * range.
 */
#include "game/model/question_answer.h"

#include <algorithm>

namespace drevik {

QuestionAnswer OfferedAnswer(const QuestionRequest& request, QuestionAnswer answer) {
  if (answer.Ok && !request.OkEnabled)
    answer.Ok = false;
  else if (!answer.Ok && !request.CancelEnabled)
    answer.Ok = true;
  // std::clamp needs ordered bounds, so a TrackMin of 10 with a TrackMax of 5 gives 10 for both.
  const int top =
      request.TrackVisible ? std::max(request.TrackMin, request.TrackMax) : request.TrackMin;
  answer.Position = std::clamp(answer.Position, request.TrackMin, top);
  return answer;
}

}  // namespace drevik
