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

void Recorder::StartDeal(int gameNo, int dealNo) {
  thrown_ = -1;
  ended_ = false;
  if (!transcript_)
    return;
  head_ = "{\"game\":" + std::to_string(gameNo) + ",\"deal\":" + std::to_string(dealNo) +
          ",\"rules\":" + std::to_string(RulesToInt(game_.Rules)) +
          ",\"golden\":" + std::to_string(game_.GoldenRound);
  head_ += ",\"before\":" + Standings(game_);
  actions_.clear();
  end_.clear();
  points_.clear();
}

void Recorder::Dealt() {
  if (!transcript_)
    return;
  // The dealer follows the golden counter in the line, the deck the standings.
  const std::size_t before = head_.find(",\"before\":");
  std::string dealer = ",\"dealer\":" + std::to_string(game_.Dealer);
  head_.insert(before, dealer);
  head_ += ",\"deck\":[";
  for (std::size_t i = 0; i < game_.Deck.size(); ++i) {
    if (i)
      head_ += ',';
    Append(head_, game_.Deck[i]);
  }
  head_ += ']';
}

void Recorder::Action(std::initializer_list<int> values, const char* name) {
  if (!transcript_)
    return;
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
  actions_ += actions_.empty() ? "[\"refuse\"," : ",[\"refuse\",";
  Append(actions_, code);
  actions_ += thrown ? ",true]" : ",false]";
}

void Recorder::BidMade(int seat, int value) {
  Action({seat, value}, "bid");
}
void Recorder::DeclarerFixed(int seat, int bid) {
  Action({seat, bid}, "declarer");
}
void Recorder::Passed(int first, int second) {
  Action({first, second}, "pass");
}
void Recorder::Contract(int bid) {
  Action({bid}, "contract");
}
void Recorder::CardPlayed(int seat, int num, int marriageSuit) {
  Action({seat, num, marriageSuit}, "play");
}

void Recorder::TrickTaken(int winner, int points) {
  Action({winner, points}, "trick");
  // After the eighth trick the deal points are complete.
  if (transcript_ && game_.TrickNo == 8)
    points_ = SeatPoints(game_);
}

void Recorder::ScoreSheetShown() {
  ended_ = game_.GameOver;
  if (!transcript_)
    return;
  end_ = "{\"points\":" + points_ + ",\"values\":" + SeatPoints(game_) +
         ",\"after\":" + Standings(game_) + ",\"row\":[";
  const ScoreRow& row = game_.Sheet.back();
  for (int col = 0; col < SeatCount; ++col) {
    end_ += col ? ",[" : "[";
    Append(end_, row.Cells[col].Value);
    end_ += ',';
    Append(end_, row.Cells[col].Kind);
    end_ += ']';
  }
  end_ += game_.GameOver ? "],\"over\":true" : "],\"over\":false";
}

void Recorder::ClubShown() {
  if (!transcript_)
    return;
  end_ += ",\"player\":[" + std::to_string(game_.Player.Result) + "," +
          std::to_string(game_.Player.Games) + "," + std::to_string(game_.Player.Rating) + "]";
}

std::string Recorder::FinishDeal() {
  if (!transcript_)
    return {};
  std::string end = thrown_ >= 0 ? "{\"thrown\":" + std::to_string(thrown_) + "}" : end_ + "}";
  return head_ + ",\"actions\":[" + actions_ + "],\"end\":" + end + "}\n";
}

}  // namespace drevik::selfplay
