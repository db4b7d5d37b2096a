#pragma once

#include <string>

#include "game/session.h"
#include "tools/selfplay/headless_table.h"

namespace drevik::selfplay {

// Follows the deals: counts thrown-in deals and ended games and, when asked,
// writes each deal as one line of JSON.
class Recorder : public DealObserver, public EndWatcher {
 public:
  Recorder(const GameState& game, bool transcript) : game_(game), transcript_(transcript) {}

  // Before the deal button: the standings the deal starts from.
  void StartDeal(int gameNo, int dealNo);
  // After the deal button: the deal's line, empty without a transcript.
  std::string FinishDeal();

  bool thrownIn() const { return thrown_ >= 0; }
  bool gameEnded() const { return ended_; }

  void Dealt() override;
  void Refusal(ThrowInOffer offer, bool thrown) override;
  void BidMade(int seat, int value) override;
  void DeclarerFixed(int seat, int bid) override;
  void Passed(int first, int second) override;
  void Contract(int bid) override;
  void CardPlayed(int seat, int num, int marriageSuit) override;
  void TrickTaken(int winner, int points) override;
  void ScoreSheetShown() override;
  void ClubShown() override;

 private:
  void Action(std::initializer_list<int> values, const char* name);

  const GameState& game_;
  bool transcript_;
  std::string head_, actions_, end_;
  std::string points_;
  int thrown_ = -1;
  bool ended_ = false;
};

}  // namespace drevik::selfplay
