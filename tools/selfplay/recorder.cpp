/*
 * Builds each deal's JSON line from strings that grow as events arrive: a head with the starting
 * position, the actions in order, and an end. StartDeal comes first, since it clears the deal's
 * state; Happened then sends each event to the Note overload for its type, and FinishDeal joins
 * the pieces. Without a transcript the strings stay empty, while thrown-in deals, ended games and
 * messages are still tracked.
 */
#include "tools/selfplay/recorder.h"

#include <variant>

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

// Read twice in a deal: after the last trick for "points", and after scoring for "values".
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

// The two marks are reset ahead of the transcript check because thrownIn() and gameEnded() answer
// without one too. The message count is not reset and runs on over the deals.
void Recorder::StartDeal(int gameNo, int dealNo, const GameState& game) {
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

// An empty list means this is the first action, so no comma goes before it: a bid of 100 by seat 1
// gives ["bid",1,100], and the next entry starts with a comma. The name is written unescaped, so
// it must need no escaping in JSON.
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

void Recorder::Note(const DealStarted&, const GameState& game) {
  if (!transcript_)
    return;
  // The dealer follows the golden counter in the line, the deck the standings.
  const std::size_t before = head_.find(",\"before\":");
  // Needs the head StartDeal wrote: without its "before" key the insert would throw.
  std::string dealer = ",\"dealer\":" + std::to_string(game.Dealer);
  head_.insert(before, dealer);
  head_ += ",\"deck\":[";
  for (std::size_t i = 0; i < game.Deck.size(); ++i) {
    if (i)
      head_ += ',';
    Append(head_, game.Deck[i]);
  }
  head_ += ']';
}

// Doesn't go through Action, which writes only integers, because the last element here is true or
// false.
void Recorder::Note(const ThrowInAnswered& e, const GameState&) {
  const int code = e.Offer.Code();
  if (e.Thrown)
    thrown_ = code;
  if (!transcript_)
    return;
  actions_ += actions_.empty() ? "[\"refuse\"," : ",[\"refuse\",";
  Append(actions_, code);
  actions_ += e.Thrown ? ",true]" : ",false]";
}

void Recorder::Note(const BidMade& e, const GameState&) {
  Action({e.Seat, e.Bid}, "bid");
}

void Recorder::Note(const DeclarerFixed& e, const GameState&) {
  Action({e.Seat, e.Bid}, "declarer");
}

void Recorder::Note(const PassFinished& e, const GameState&) {
  Action({e.Passed[0].Card, e.Passed[1].Card}, "pass");
}

void Recorder::Note(const ContractDeclared& e, const GameState&) {
  Action({e.Contract}, "contract");
}

void Recorder::Note(const CardPlayed& e, const GameState&) {
  Action({e.Seat, e.Card, e.MarriageSuit}, "play");
}

void Recorder::Note(const TrickTaken& e, const GameState& game) {
  Action({e.Seat, e.Points}, "trick");
  // After the eighth trick the deal points are complete.
  if (transcript_ && game.TrickNo == TricksPerDeal)
    points_ = SeatPoints(game);
}

// Leaves the object open, so that GameWon can still add to it; FinishDeal writes the closing
// brace. The deal's row must already be the last on the sheet.
void Recorder::Note(const DealScored&, const GameState& game) {
  ended_ = game.GameOver;
  if (!transcript_)
    return;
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
  end_ += game.GameOver ? "],\"over\":true" : "],\"over\":false";
}

void Recorder::Note(const GameWon&, const GameState& game) {
  if (!transcript_)
    return;
  end_ += ",\"player\":[" + std::to_string(game.Player.Result) + "," +
          std::to_string(game.Player.Games) + "," + std::to_string(game.Player.Rating) + "]";
}

void Recorder::Note(const MessageShown&, const GameState&) {
  ++messages_;
}

// A Note for the exact type wins over the template, so a new kind of event compiles and is passed
// over until it gets its own Note.
void Recorder::Happened(const Event& event, const GameState& now) {
  std::visit([&](const auto& e) { Note(e, now); }, event);
}

// A thrown-in deal ends with the offer's code in place of scores, whatever end_ holds.
std::string Recorder::FinishDeal() {
  if (!transcript_)
    return {};
  std::string end = thrown_ >= 0 ? "{\"thrown\":" + std::to_string(thrown_) + "}" : end_ + "}";
  return head_ + ",\"actions\":[" + actions_ + "],\"end\":" + end + "}\n";
}

}  // namespace drevik::selfplay
