#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace drevik {
class Program;
}

namespace drevik::test {

// Plays the real program the way a person would: it looks at what is on the
// screen every few milliseconds, inside whatever modal window or wait the game
// is in, and presses what a player would press. Every press is posted, so that
// the deal it starts runs in its own call and the robot keeps watching.
class Robot : public QObject {
 public:
  struct Plan {
    std::string name = "Тестер";
    std::string password = "qwe";
    bool bid = true;           // answer the bidding dialog with a bid, else "Пас"
    int dealsToFinish = 1;     // deals played to the score sheet
    bool refuseLogin = false;  // "Закрыть" in the club window
    // After the log-in, plays the table and answers the game's windows by keys alone.
    bool keys = false;
    // Once the deals are finished, closes the main window at the first moment this holds.
    std::function<bool(Program&)> closeWhen;
    int maxTicks = 200000;  // a stuck game ends the run
    // Looks at the program before every move.
    std::function<void(Program&)> watch;
    // While this holds the robot presses nothing.
    std::function<bool(Program&)> pauseWhen;
  };

  Robot(Program& program, Plan plan);

  int scoreSheetsSeen() const { return scoreSheets_; }
  int bidsAnswered() const { return bids_; }
  int cardClicks() const { return cardClicks_; }
  int passesMade() const { return passes_; }
  bool tookPassedCards() const { return took_; }
  bool closed() const { return closed_; }
  bool stuck() const { return stuck_; }
  int tricksSeen() const { return tricks_; }
  int curtainsPassed() const { return curtains_; }
  const std::vector<std::string>& log() const { return log_; }

 private:
  void Tick();
  bool ActOnModal(QWidget* modal);
  void ActOnTable();
  void Post(const char* what, std::function<void()> action);
  void Close(const char* when);

  Program& program_;
  Plan plan_;
  QTimer timer_;
  bool busy_ = false;  // a posted press has not run yet
  int ticks_ = 0;
  int scoreSheets_ = 0;
  int bids_ = 0;
  int cardClicks_ = 0;
  int passes_ = 0;
  int tricks_ = 0;
  int curtains_ = 0;
  int nextCard_ = 1;
  bool took_ = false;
  bool closed_ = false;
  bool stuck_ = false;
  std::vector<std::string> log_;
};

}  // namespace drevik::test
