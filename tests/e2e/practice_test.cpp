// "Сыграть снова" in the real program: the practice deal is played to its end
// and writes nothing to the club or the saved game; the game then goes on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <array>

#include "app/program.h"
#include "card/frame_pacer.h"
#include "files/saved_games.h"
#include "game/text/state_text.h"
#include "tests/e2e/robot.h"
#include "tests/temp_cwd.h"
#include "ui/analysis_window.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"

namespace drevik::test {
namespace {

constexpr std::uint32_t PracticeSeed = 20261229;

bool WaitsForTheDealButton(Program& program) {
  return QApplication::activeModalWidget() == nullptr && program.game().Waiting == Wait::Deal &&
         program.shown().Waiting == Wait::Deal;
}

TEST(PracticeDeal, CountsNowhereAndTheGameGoesOnAfterIt) {
  FramePacer::SetEnabled(false);
  TempCwd cwd;
  Program program(PracticeSeed);
  std::string club, saved, before;  // the files and the game as the practice began
  bool practised = false, scored = false;
  std::size_t practiceRows = 0;
  std::array<std::uint8_t, CardCount> deck{}, practiceDeck{};
  std::string clubAfter, savedAfter;  // the files once the practice deal was scored
  Robot::Plan plan;
  plan.dealsToFinish = 2;
  plan.watch = [&](Program& p) {
    if (!WaitsForTheDealButton(p))
      return;
    if (!practised && p.game().Sheet.size() == 1) {
      practised = true;
      club = ReadText("drevik.re");
      saved = ReadText(SavedGamesFile);
      before = StateText(p.game());
      deck = p.game().Deck;
      p.playMenu().analysisAction()->trigger();
      p.analysisWindow().playAgainButton()->click();
    } else if (p.Practising() && !scored) {
      scored = true;
      practiceRows = p.game().Sheet.size();
      practiceDeck = p.game().Deck;
      clubAfter = ReadText("drevik.re");
      savedAfter = ReadText(SavedGamesFile);
    }
  };
  // The deal button after the practice deal brings the game back: close then.
  plan.closeWhen = [&](Program& p) {
    return scored && !p.Practising() && WaitsForTheDealButton(p);
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  ASSERT_FALSE(robot.stuck());
  ASSERT_TRUE(scored);
  EXPECT_EQ(robot.scoreSheetsSeen(), 2);
  // The practice deal was scored in a game of its own, from the standings before
  // the deal it repeats: the game's first.
  EXPECT_EQ(practiceRows, 1u);
  EXPECT_EQ(practiceDeck, deck) << "the same cards";
  EXPECT_EQ(clubAfter, club);
  EXPECT_EQ(savedAfter, saved);
  // Then the game in progress came back as it was, and is kept as it was.
  EXPECT_FALSE(program.Practising());
  EXPECT_EQ(StateText(program.game()), before);
  EXPECT_EQ(ReadText("drevik.re"), club);
  const SavedGames kept = ReadSavedGames();
  ASSERT_EQ(kept.games.size(), 1u);
  EXPECT_EQ(GameOfState(kept.games[0].state), before);
}

}  // namespace
}  // namespace drevik::test
