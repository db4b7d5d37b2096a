#pragma once

#include <initializer_list>
#include <string>

#include "game/model/game_state.h"
#include "game/table/event.h"

namespace drevik::selfplay {

// Follows the deals through their events: counts thrown-in deals, ended games
// and message boxes and, when asked, writes each deal as one line of JSON.
class Recorder : public EventSink {
 public:
  explicit Recorder(bool transcript) : transcript_(transcript) {}

  // Before the deal button: the standings the deal starts from.
  void StartDeal(int gameNo, int dealNo, const GameState& game);
  // After the deal button: the deal's line, empty without a transcript.
  std::string FinishDeal();

  bool thrownIn() const { return thrown_ >= 0; }
  bool gameEnded() const { return ended_; }
  int messages() const { return messages_; }

  void Happened(const Event& event, const GameState& now) override;

 private:
  // What each kind of event adds; the kinds not named here add nothing.
  void Note(const DealStarted&, const GameState& g);
  void Note(const ThrowInAnswered& e, const GameState&);
  void Note(const BidMade& e, const GameState&);
  void Note(const DeclarerFixed& e, const GameState&);
  void Note(const PassFinished& e, const GameState&);
  void Note(const ContractDeclared& e, const GameState&);
  void Note(const CardPlayed& e, const GameState&);
  void Note(const TrickTaken& e, const GameState& g);
  void Note(const DealScored&, const GameState& g);
  void Note(const GameWon&, const GameState& g);
  void Note(const MessageShown&, const GameState&);
  template <typename Other>
  void Note(const Other&, const GameState&) {}

  void Action(std::initializer_list<int> values, const char* name);

  bool transcript_;
  int messages_ = 0;
  std::string head_, actions_, end_;
  std::string points_;
  int thrown_ = -1;
  bool ended_ = false;
};

}  // namespace drevik::selfplay
