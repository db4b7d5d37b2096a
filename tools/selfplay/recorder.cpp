/*
 * Builds a deal's JSON line from pieces that grow as events arrive: a head, a list of actions and
 * an end. StartDeal resets them and must come before the deal's events; FinishDeal joins them
 * after the last. The throw-in code, the end of the game and the message count are kept even
 * without a transcript, since callers read them either way.
 */
#include "tools/selfplay/recorder.h"

namespace drevik::selfplay {

namespace {

void Append(std::string& out, int value) {
  out += std::to_string(value);
}

std::string Standings(const GameState& g) {
  std::string out = "[";
  for (int seat = 0; seat < SeatCount; ++seat) {
    const Standing& s = g.Score(seat);
    out += seat ? ",[" : "[";
    Append(out, s.Score);
    out += ',';
    Append(out, s.Bolts);
    out += ',';
    Append(out, s.Barrels);
    out += ']';
  }
  return out + "]";
}

std::string SeatPoints(const GameState& g) {
  std::string out = "[";
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (seat)
      out += ',';
    Append(out, g.Points(seat));
  }
  return out + "]";
}

}  // namespace

void Recorder::StartDeal(int gameNo, int dealNo, const GameState& game) {
  // -1 means no throw-in, because any code from 0 up counts as one.
  thrown_ = -1;
  ended_ = false;
  if (!transcript_)
    return;
  head_ = "{\"game\":" + std::to_string(gameNo) + ",\"deal\":" + std::to_string(dealNo) +
          ",\"rules\":" + std::to_string(RulesToInt(game.Rules)) +
          ",\"golden\":" + std::to_string(game.GoldenRound);
  head_ += ",\"before\":" + Standings(game);
  actions_.clear();
  end_.clear();
  points_.clear();
}

void Recorder::Dealt(const GameState& game) {
  if (!transcript_)
    return;
  // The dealer follows the golden counter in the line, the deck the standings.
  const std::size_t before = head_.find(",\"before\":");
  std::string dealer = ",\"dealer\":" + std::to_string(game.Dealer);
  // StartDeal must have written the head by now: without the "before" key, insert would throw
  // std::out_of_range.
  head_.insert(before, dealer);
  head_ += ",\"deck\":[";
  for (std::size_t i = 0; i < game.Deck.size(); ++i) {
    if (i)
      head_ += ',';
    Append(head_, game.Deck[i]);
  }
  head_ += ']';
}

void Recorder::Action(std::initializer_list<int> values, const char* name) {
  if (!transcript_)
    return;
  // Only the first action goes without a comma; a bid of 100 by seat 1 becomes ["bid",1,100]. The
  // name is not escaped, so it must hold no quotes or backslashes.
  actions_ += actions_.empty() ? "[\"" : ",[\"";
  actions_ += name;
  actions_ += '"';
  for (int v : values) {
    actions_ += ',';
    Append(actions_, v);
  }
  actions_ += ']';
}

void Recorder::Refusal(ThrowInOffer offer, bool thrown) {
  const int code = offer.Code();
  if (thrown)
    thrown_ = code;
  if (!transcript_)
    return;
  // Written here and not through Action, whose values are all integers, as the last one is a JSON
  // boolean.
  actions_ += actions_.empty() ? "[\"refuse\"," : ",[\"refuse\",";
  Append(actions_, code);
  actions_ += thrown ? ",true]" : ",false]";
}

void Recorder::Happened(const Event& e, const GameState& now) {
  using enum Event::Kind;
  switch (e.What) {
    case DealStarted:
      Dealt(now);
      break;
    case ThrowInAnswered:
      Refusal(e.Offer, e.Flag);
      break;
    case BidMade:
      Action({e.Seat, e.Value}, "bid");
      break;
    case DeclarerFixed:
      Action({e.Seat, e.Value}, "declarer");
      break;
    case PassFinished:
      Action({e.Cards[0], e.Cards[1]}, "pass");
      break;
    case ContractDeclared:
      Action({e.Value}, "contract");
      break;
    case CardPlayed:
      Action({e.Seat, e.Num, e.Value}, "play");
      break;
    case TrickTaken:
      // Needs this->, since using enum brings in an enumerator of the same name that hides the
      // method.
      this->TrickTaken(e, now);
      break;
    case DealScored:
      ScoreSheetShown(now);
      break;
    case GameWon:
      ClubShown(now);
      break;
    case MessageShown:
      ++messages_;
      break;
    default:
      break;
  }
}

void Recorder::TrickTaken(const Event& e, const GameState& game) {
  Action({e.Seat, e.Value}, "trick");
  // After the eighth trick the deal points are complete.
  if (transcript_ && game.TrickNo == TricksPerDeal)
    points_ = SeatPoints(game);
}

void Recorder::ScoreSheetShown(const GameState& game) {
  ended_ = game.GameOver;
  if (!transcript_)
    return;
  // "points" was saved after the last trick and "values" is read now, from the same Points().
  // Without that earlier save the line would have nothing after "points" and not be valid JSON.
  end_ = "{\"points\":" + points_ + ",\"values\":" + SeatPoints(game) +
         ",\"after\":" + Standings(game) + ",\"row\":[";
  const ScoreRow& row = game.Sheet.back();
  for (int col = 0; col < SeatCount; ++col) {
    end_ += col ? ",[" : "[";
    Append(end_, row.Cells[col].Value);
    end_ += ',';
    Append(end_, row.Cells[col].Kind);
    end_ += ']';
  }
  // The object stays open so that ClubShown can still add the player; FinishDeal closes it.
  end_ += game.GameOver ? "],\"over\":true" : "],\"over\":false";
}

void Recorder::ClubShown(const GameState& game) {
  if (!transcript_)
    return;
  // Must follow ScoreSheetShown, which assigns end_ afresh and would wipe out this addition.
  end_ += ",\"player\":[" + std::to_string(game.Player.Result) + "," +
          std::to_string(game.Player.Games) + "," + std::to_string(game.Player.Rating) + "]";
}

std::string Recorder::FinishDeal() {
  if (!transcript_)
    return {};
  // A thrown-in deal has no score to show, so its end is just the code, such as {"thrown":2}.
  std::string end = thrown_ >= 0 ? "{\"thrown\":" + std::to_string(thrown_) + "}" : end_ + "}";
  return head_ + ",\"actions\":[" + actions_ + "],\"end\":" + end + "}\n";
}

}  // namespace drevik::selfplay
