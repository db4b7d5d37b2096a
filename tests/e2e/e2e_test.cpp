/*
 * Runs the whole program with a robot at its controls and checks what is left on the screen, in
 * the game and in the files. A test fills in a Robot::Plan and hands it to Run, which builds a
 * Program, starts it, spins the event loop until it ends and copies the results into an Outcome.
 * The predicates over Program name the moments at which a plan closes the window. The fixture's
 * temporary current directory is what successive runs of one test share: the second finds the
 * club, settings and saved games of the first. Tests therefore prepare or alter those files
 * between runs, never during one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "app/quit_signals.h"
#include "card/frame_pacer.h"
#include "club/club_window.h"
#include "club/record.h"
#include "common/cp1251.h"
#include "files/data_folder.h"
#include "files/saved_games.h"
#include "game/model/player_kind.h"
#include "game/text/state_text.h"
#include "tests/e2e/robot.h"
#include "tests/scoped_variable.h"
#include "tests/temp_cwd.h"
#include "ui/bid_dialog.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"
#include "ui/score_sheet_dialog.h"
#include "ui/settings_file.h"

namespace drevik::test {
namespace {

namespace fs = std::filesystem;

// One seed for every Program here, so that a failure can be repeated.
constexpr std::uint32_t Seed = 20261215;
// The size of one member's record in the club file. Inside this namespace the name hides the type
// drevik::RecordBytes, which has to be written in full.
constexpr std::uintmax_t RecordBytes = 44;

// Moments at which a player may close the window.
bool HumanToPlay(Program& program) {
  // Under a modal window the game may still be waiting for a card while the player cannot reach
  // the table, so that does not count.
  if (QApplication::activeModalWidget() != nullptr) {
    return false;
  }
  return program.game().Waiting == Wait::Card;
}

bool InsideBiddingDialog(Program&) {
  // With no modal window the cast gets null and gives null, so the answer is simply no.
  return qobject_cast<BidDialog*>(QApplication::activeModalWidget()) != nullptr;
}

bool InsideClubWindow(Program&) {
  return qobject_cast<ClubWindow*>(QApplication::activeModalWidget()) != nullptr;
}

// What the robot saw and what the program left behind.
// The settings a first start leaves: every default, the window of the usual size centred on
// the primary screen, which shows it without a frame here.
Settings FirstStart() {
  Settings s;
  // With an available area of 800 by 600 at the origin and a window of 600 by 450, Left is (800 -
  // 600) / 2 = 100 and Top is (600 - 450) / 2 = 75.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  s.Left = area.left() + (area.width() - s.Width) / 2;
  s.Top = area.top() + (area.height() - s.Height) / 2;
  return s;
}

// Holds copies only, since the program and the robot are gone by the time a test looks at it.
struct Outcome {
  int exitCode = -1;
  int scoreSheets = 0, bids = 0, passes = 0, tricks = 0, cardsLeft = 0, curtains = 0;
  bool playForAll = false;  // "Играть за всех" checked at the end
  bool took = false, closed = false, stuck = false, quitting = false;
  // The players of the deal's computer seats.
  std::array<PlayerKind, SeatCount> kinds{};
  std::string lastAction;
  std::string member;    // the name over the human's points
  std::size_t rows = 0;  // deals on the score sheet
  std::string log;
  std::string state;  // the game when the program ended, as text
};

// The whole program in a fresh current directory, run as main() runs it, with the
// robot at the controls.
class EndToEndTest : public ::testing::Test {
 protected:
  // The setting is static, so it holds for each Program the test builds, not for one window.
  EndToEndTest() { FramePacer::SetEnabled(false); }

  static Outcome Run(Robot::Plan plan, const std::function<void(Program&)>& setUp = {}) {
    Outcome out;
    Program program(Seed);
    // setUp sees a built program that has not started, the place for choices that must precede the
    // first deal. Left out, it is an empty function, which must not be called.
    if (setUp)
      setUp(program);
    // The robot is made before Start, to be at hand for whatever the start opens.
    Robot robot(program, std::move(plan));
    program.Start();
    out.exitCode = QApplication::exec();
    out.scoreSheets = robot.scoreSheetsSeen();
    out.bids = robot.bidsAnswered();
    out.passes = robot.passesMade();
    out.took = robot.tookPassedCards();
    out.tricks = robot.tricksSeen();
    out.curtains = robot.curtainsPassed();
    // Everything from here on is read after the event loop has ended but while the program still
    // lives, so the figures describe the state after its shutdown.
    out.playForAll = program.playMenu().playForAllAction()->isChecked();
    out.closed = robot.closed();
    out.stuck = robot.stuck();
    out.quitting = program.mainWindow().IsShutDown();
    out.member = program.mainWindow().playerName()->text().toStdString();
    out.rows = program.game().Sheet.size();
    out.kinds = program.game().Players.Kinds;
    out.state = StateText(program.game());
    // Cards are numbered from 1. A card whose widget is gone gives null, so after a proper
    // shutdown the sum is 0.
    for (int num = 1; num <= CardCount; ++num) {
      out.cardsLeft += program.mainWindow().CardWidget(num) != nullptr ? 1 : 0;
    }
    for (const std::string& line : robot.log()) {
      out.log += line + "\n";
    }
    // back() on an empty log would be undefined, so a robot that did nothing gives an empty
    // action.
    out.lastAction = robot.log().empty() ? "" : robot.log().back();
    return out;
  }

  // Made anew for each test and entered before its body runs; all runs within the test work in it
  // unless the test nests another.
  TempCwd cwd_;
};

TEST_F(EndToEndTest, ANewMemberBidsPlaysADealAndClosesWhileToPlayACard) {
  Robot::Plan plan;
  plan.bid = true;
  plan.dealsToFinish = 1;
  plan.closeWhen = HumanToPlay;
  const Outcome out = Run(std::move(plan));
  EXPECT_EQ(out.exitCode, 0);
  ASSERT_FALSE(out.stuck) << out.log;
  EXPECT_EQ(out.lastAction, "close as planned") << "nothing happens after the closing\n" << out.log;
  EXPECT_GE(out.bids, 1) << out.log;
  EXPECT_GE(out.tricks, 8) << "eight tricks, each ended with \"Дальше\"\n" << out.log;
  // Who declares is up to the auction, so either outcome will do: a human declarer passes two
  // cards, one to each opponent, and otherwise the human takes the card passed to them.
  EXPECT_TRUE(out.passes >= 2 || out.took) << "the declarer's pass or \"Берем\"\n" << out.log;
  EXPECT_GE(out.scoreSheets, 1) << out.log;
  EXPECT_GE(out.rows, 1u) << "the deal is on the score sheet";
  EXPECT_TRUE(out.quitting);
  EXPECT_EQ(out.cardsLeft, 0);
  // The size is exact: the file holds one record, with no header and no second member.
  EXPECT_EQ(fs::file_size("drevik.re"), RecordBytes) << "the new member is in the club";
  EXPECT_EQ(out.member, "Тестер");
  // The whole file is compared, so the order of the keys and the decimal form of Rules count too.
  // Only Left and Top are computed, as they depend on the screen the test runs on.
  EXPECT_EQ(ReadText("drevik.ini"),
            "[Settings]\nBGround=1\nDeskColor=0\nHotColor=13434794\nMyWords=0\nDFColor=0\n"
            "DeskTop=0\nHoTHotCards=1\nASpeed=20\nRules=367\n\n"
            "[Position]\nLeft=" +
                std::to_string(FirstStart().Left) + "\nTop=" + std::to_string(FirstStart().Top) +
                "\nWidth=600\nHeight=450\nState=0\n");
}

TEST_F(EndToEndTest, EachLevelOfOpponentsChosenInTheSettingsPlaysADealAndTheChoiceIsKept) {
  const struct {
    const char* ini;
    PlayerKind kind;
  } levels[] = {{"[Settings]\nOpponents=1\n", PlayerKind::Strong},
                {"[Settings]\nOpponents=2\n", PlayerKind::Master},
                {"[Settings]\nOpponents=3\n", PlayerKind::Novice}};
  for (const auto& level : levels) {
    // A new game each time: a deal taken up again keeps the players it was dealt to.
    fs::remove("drevik.sav");
    // Only the one key is given; the others are absent and fall to their defaults.
    WriteText("drevik.ini", level.ini);
    Robot::Plan plan;
    plan.bid = true;
    plan.dealsToFinish = 1;
    plan.closeWhen = HumanToPlay;
    // Few worlds: the searches run under the sanitizers too.
    const Outcome out = Run(std::move(plan), [](Program& p) { p.game().Players.Samples = 4; });
    EXPECT_EQ(out.exitCode, 0) << level.ini;
    ASSERT_FALSE(out.stuck) << out.log;
    EXPECT_EQ(out.kinds, OpponentsOf(level.kind)) << level.ini;
    EXPECT_GE(out.tricks, 8) << out.log;
    EXPECT_GE(out.rows, 1u);
    EXPECT_EQ(out.cardsLeft, 0);
    // The closing writes the settings anew, so this finds a level that was played but lost on the
    // way back to the file.
    EXPECT_EQ(ReadSettings("drevik.ini").Opponents, level.kind) << level.ini;
  }
}

TEST_F(EndToEndTest, PassingInTheAuctionTakesThePassedCardAndClosesInsideTheBiddingDialog) {
  Robot::Plan plan;
  // A human who does not bid never declares, so a computer does, and the human is on the receiving
  // side: a card taken and none passed.
  plan.bid = false;
  plan.dealsToFinish = 1;
  // One deal is to be finished first, so the dialog closed in is that of the deal after it.
  plan.closeWhen = InsideBiddingDialog;
  const Outcome out = Run(std::move(plan));
  EXPECT_EQ(out.exitCode, 0);
  ASSERT_FALSE(out.stuck) << out.log;
  EXPECT_TRUE(out.took) << "a computer declarer passes the human a card\n" << out.log;
  EXPECT_EQ(out.passes, 0);
  EXPECT_GE(out.tricks, 8) << out.log;
  EXPECT_GE(out.scoreSheets, 1);
  EXPECT_EQ(out.cardsLeft, 0);
  EXPECT_EQ(ReadSettings("drevik.ini"), FirstStart());
}

bool AwaitingNext(Program& program) {
  // Three cards on the desk make a full trick, and the visible button shows that it waits for the
  // player to send it away.
  return QApplication::activeModalWidget() == nullptr && program.game().DeskCards.size() == 3 &&
         program.mainWindow().nextButton()->isVisible();
}

bool PassingCards(Program& program) {
  if (QApplication::activeModalWidget() != nullptr) {
    return false;
  }
  return program.game().Waiting == Wait::Pass;
}

bool InsideScoreSheet(Program&) {
  return qobject_cast<ScoreSheetDialog*>(QApplication::activeModalWidget()) != nullptr;
}

bool OneCardPassed(Program& program) {
  // The moment between the two cards of the declarer's pass, when one hand has already changed and
  // the other has not.
  return PassingCards(program) && program.game().PassCount == 1;
}

bool AfterTheEighthTrick(Program& program) {
  // The trick number still stands at the last trick while its cards lie on the desk, so this is
  // the end of the play just before the scoring.
  return AwaitingNext(program) && program.game().TrickNo == TricksPerDeal;
}

bool AskedForTheContract(Program&) {
  const auto* dialog = qobject_cast<BidDialog*>(QApplication::activeModalWidget());
  // The same dialog serves several questions; its mode tells the contract apart from a bid.
  return dialog != nullptr && dialog->mode() == Question::Declare;
}

bool TakingThePassedCard(Program& program) {
  return QApplication::activeModalWidget() == nullptr && program.game().Waiting == Wait::TakeCards;
}

TEST_F(EndToEndTest, ClosingAtAnyMomentOfADealEndsCleanly) {
  const struct {
    const char* moment;
    bool (*when)(Program&);
  } moments[] = {
      {"while \"Дальше\" is awaited after a trick", AwaitingNext},
      {"while the declarer passes cards", PassingCards},
      {"inside the score sheet", InsideScoreSheet},
  };
  for (const auto& m : moments) {
    // Each round must write its own settings file, or the check for it below would be met by the
    // former round's. The saved game stays, so later rounds go on from it.
    fs::remove("drevik.ini");
    Robot::Plan plan;
    // With no deal to finish first, the window is closed the first time the moment comes.
    plan.dealsToFinish = 0;
    plan.closeWhen = m.when;
    const Outcome out = Run(std::move(plan));
    EXPECT_EQ(out.exitCode, 0) << m.moment;
    ASSERT_FALSE(out.stuck) << m.moment << "\n" << out.log;
    EXPECT_EQ(out.lastAction, "close as planned") << m.moment;
    EXPECT_EQ(out.cardsLeft, 0) << m.moment;
    EXPECT_EQ(ReadSettings("drevik.ini"), FirstStart()) << m.moment;
    EXPECT_TRUE(fs::exists("drevik.ini")) << m.moment;
  }
}

// Closed at any moment, the game is taken up again by its member where it stopped;
// the saved game is the one after the last decision, so a program killed at that
// moment gives the same.
TEST_F(EndToEndTest, AGameClosedAtAnyMomentIsTakenUpAgainWhereItStopped) {
  const struct {
    const char* moment;
    bool (*when)(Program&);
    bool bid;  // the human bids, and so declares now and then, or passes
  } moments[] = {
      {"while the human is to play", HumanToPlay, true},
      {"inside the bidding dialog", InsideBiddingDialog, true},
      {"while the trick awaits Дальше", AwaitingNext, true},
      {"while the declarer passes cards", PassingCards, true},
      {"with one card passed", OneCardPassed, true},
      {"asked for the contract", AskedForTheContract, true},
      {"after the eighth trick", AfterTheEighthTrick, true},
      {"inside the score sheet", InsideScoreSheet, true},
      {"before taking the card a computer passed", TakingThePassedCard, false},
  };
  for (const auto& m : moments) {
    // A directory for each moment, shared by its two runs: the second must find the first one's
    // game, and the next moment must not.
    const TempCwd fresh;
    Robot::Plan plan;
    plan.bid = m.bid;
    plan.dealsToFinish = 0;
    plan.closeWhen = m.when;
    const Outcome first = Run(std::move(plan));
    ASSERT_FALSE(first.stuck) << m.moment << "\n" << first.log;
    ASSERT_TRUE(fs::exists("drevik.sav")) << m.moment;

    Robot::Plan again;
    again.dealsToFinish = 0;
    // Closes as soon as cards are on the table. Any play beyond that would change the state and
    // spoil the comparison with the first run.
    again.closeWhen = [](Program& p) { return p.mainWindow().HasCards(); };
    const Outcome second = Run(std::move(again));
    EXPECT_EQ(second.exitCode, 0) << m.moment;
    EXPECT_EQ(second.state, first.state) << m.moment << "\n" << second.log;
  }
}

// A deal taken up again goes on with the players it was dealt to, and with what they saw of
// it, whatever is chosen for the next deal meanwhile.
TEST_F(EndToEndTest, ADealTakenUpAgainKeepsItsStrongOpponents) {
  WriteText("drevik.ini", "[Settings]\nOpponents=1\n");
  // Given to both runs, so that the second is set up as the first was.
  const auto fewWorlds = [](Program& p) { p.game().Players.Samples = 4; };
  Robot::Plan plan;
  plan.bid = true;
  plan.dealsToFinish = 0;
  plan.closeWhen = HumanToPlay;
  const Outcome first = Run(std::move(plan), fewWorlds);
  ASSERT_FALSE(first.stuck) << first.log;
  // The spaces at both ends make this match the whole field, not the beginning of a longer list.
  // Without strong opponents in the first run the rest would prove nothing.
  ASSERT_NE(first.state.find(" players=rules,strong,strong "), std::string::npos) << first.state;

  // Written between the runs: the saved deal now says strong while the settings say classic, and
  // each must keep its own.
  WriteText("drevik.ini", "[Settings]\nOpponents=0\n");
  Robot::Plan again;
  again.dealsToFinish = 0;
  again.closeWhen = [](Program& p) { return p.mainWindow().HasCards(); };
  const Outcome second = Run(std::move(again), fewWorlds);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.state, first.state) << second.log;
  EXPECT_EQ(ReadSettings("drevik.ini").Opponents, PlayerKind::Classic);
}

// The game goes on to the score sheet from where it was taken up.
TEST_F(EndToEndTest, AGameTakenUpAgainIsPlayedToTheEndOfTheDeal) {
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = HumanToPlay;
  const Outcome first = Run(std::move(plan));
  ASSERT_FALSE(first.stuck) << first.log;
  Robot::Plan again;
  // The interrupted deal counts as the one to finish, so the second run ends in the deal after it,
  // with one row on the sheet.
  again.dealsToFinish = 1;
  again.closeWhen = HumanToPlay;
  const Outcome second = Run(std::move(again));
  ASSERT_FALSE(second.stuck) << second.log;
  EXPECT_EQ(second.scoreSheets, 1) << second.log;
  EXPECT_EQ(second.rows, 1u) << "the deal begun before the closing is scored";
}

// A game saved before any seat but seat 0 could be a person's: taken up as it was, written
// back byte for byte, and played on to the end of its deal.
TEST_F(EndToEndTest, AGameSavedByThePreviousVersionIsTakenUpAndPlayedOn) {
  // A position in the middle of the third trick: seats 1 and 2 have played and hold five cards,
  // seat 0 holds six and is to play. With 6 played cards and 2 on the desk the 16 in the hands
  // make 24. Seat 1 took the first two tricks, worth 13 and 15, hence its 28 points. An edit must
  // keep such sums and the spaces that part the fields where the literals join.
  const std::string saved =
      "drevik4 hands=9C,KC,9D,KH,QD,KD|10C,QH,10H,QC,9H|10D,KS,AC,AD,JC prikup=- "
      "played=AH1,9S2,JH0,AS1,JS2,JD0 desk=10S1,QS2 last=AS1,JS2,JD0@1 "
      "deck=KD,QD,JH,JD,KC,KH,9C,10C,QH,10S,AH,9H,9D,10H,10D,KS,AC,AD,9S,JC,JS,QC,QS,AS "
      "dealer=1 declarer=1 bid=100 trump=- marriage=0 turn=0 trick=3 passed=0 golden=1 "
      "points=0,28,0 voids=S|-|H scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=card "
      "offer=0 auction=1/3/2 led=- chance=9318097438c49cc6 "
      "log=bid:1:0:100:-,bid:2:0:0:-,bid:0:0:0:-,declarer:1:0:100:-,prikup:1:0:0:QC+QS+AS,"
      "passed:0:1:0:9D,contract:1:0:100:-,trick:1:1:13:AH+9S+JH,trick:1:1:15:AS+JS+JD "
      "players=rules,rules,rules shown=QC,QS,AS given=9D0,QS2 married=0,0,0";
  // Saved games are kept by the member's name in cp1251, so the entry is made for the name the
  // robot logs in with by default.
  const std::string member = *ToCp1251(Robot::Plan{}.name).Bytes;
  WriteText("drevik.sav", FormatSavedGames({{member, saved}}));
  // The first run only looks: it closes once the cards are there, so what it writes back must
  // equal what it read.
  Robot::Plan look;
  look.dealsToFinish = 0;
  look.closeWhen = [](Program& p) { return p.mainWindow().HasCards(); };
  const Outcome taken = Run(std::move(look));
  EXPECT_EQ(taken.state, saved) << taken.log;
  ASSERT_EQ(ReadSavedGames().games.size(), 1u);
  // The game is taken out of the stored entry with GameOfState, so the comparison is of the game's
  // own text.
  EXPECT_EQ(GameOfState(ReadSavedGames().games[0].state), saved);

  Robot::Plan play;
  play.dealsToFinish = 1;
  play.closeWhen = HumanToPlay;
  const Outcome played = Run(std::move(play));
  ASSERT_FALSE(played.stuck) << played.log;
  EXPECT_EQ(played.rows, 1u) << "the deal taken up is scored";
  // A search backwards from position 0 can match only there, so this asks whether the text begins
  // with the format's name.
  EXPECT_EQ(played.state.rfind("drevik4 ", 0), 0u) << played.state;
}

// "Играть за всех" before the first game: three people at one screen, each
// seated behind the curtain in turn, play a deal to the score sheet; closed in the
// next deal, the game is taken up again as a game for three.
TEST_F(EndToEndTest, AGameForThreeAtOneScreenIsPlayedAndTakenUpAgain) {
  // Triggered before the start, so the very first game is already one for three.
  const auto playForAll = [](Program& p) { p.playMenu().playForAllAction()->trigger(); };
  Robot::Plan plan;
  plan.bid = false;
  plan.dealsToFinish = 1;
  plan.closeWhen = HumanToPlay;
  const Outcome first = Run(std::move(plan), playForAll);
  ASSERT_FALSE(first.stuck) << first.log;
  EXPECT_GE(first.scoreSheets, 1) << first.log;
  EXPECT_GE(first.tricks, 8) << first.log;
  EXPECT_GT(first.curtains, 8) << "the turn passes at least once a trick\n" << first.log;
  EXPECT_NE(first.state.find(" people=7"), std::string::npos) << first.state;
  EXPECT_TRUE(first.playForAll);

  Robot::Plan again;
  again.dealsToFinish = 0;
  again.closeWhen = [](Program& p) { return p.mainWindow().HasCards(); };
  // No set-up this time: the check mark found at the end can come only from the game taken up, not
  // from a click.
  const Outcome second = Run(std::move(again));
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.state, first.state) << second.log;
  EXPECT_TRUE(second.playForAll) << "the menu says what the game taken up is";
}

TEST_F(EndToEndTest, AnotherMembersSavedGameIsLeftForThem) {
  const std::string other = *ToCp1251("Другой").Bytes;
  // The text of an untouched game is enough here; it is to be carried along, not played.
  const std::string theirs = StateText(GameState{});
  WriteText("drevik.sav", FormatSavedGames({{other, theirs}}));
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = HumanToPlay;
  const Outcome out = Run(std::move(plan));
  ASSERT_FALSE(out.stuck) << out.log;
  EXPECT_NE(out.state, theirs) << "the new member plays a game of their own";
  const SavedGames saved = ReadSavedGames();
  ASSERT_EQ(saved.games.size(), 2u);
  // The other member's entry keeps its place and its bytes, and the new member's is added after
  // it.
  EXPECT_EQ(saved.games[0], (SavedGame{other, theirs}));
  EXPECT_EQ(GameOfState(saved.games[1].state), out.state);
}

// The message boxes the robot saw, each a line.
std::vector<std::string> Messages(const Outcome& out) {
  // The log has a line for each message box and one for the press of its button, "message OK",
  // which is left out. "message " is 8 characters long, so "message Hello" gives "Hello". Of a
  // text with line breaks only the first line is kept.
  std::vector<std::string> said;
  std::istringstream lines(out.log);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("message ") && line != "message OK")
      said.push_back(line.substr(8));
  }
  return said;
}

// The robot's member closes the program while to play; the game is saved.
Outcome SavedWhileToPlay(const std::function<Outcome(Robot::Plan)>& run) {
  // Run is a protected member of the fixture, out of reach for a free function, so each test hands
  // it in through a lambda of its own. The lambda may also change the plan.
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = HumanToPlay;
  return run(std::move(plan));
}

TEST_F(EndToEndTest, AMembersDamagedGameIsKeptAsideAndSaidOnceInWords) {
  const Outcome first = SavedWhileToPlay([](Robot::Plan p) { return Run(std::move(p)); });
  ASSERT_FALSE(first.stuck) << first.log;
  std::vector<SavedGame> games = ReadSavedGames().games;
  ASSERT_EQ(games.size(), 1u);
  // Replacing no characters inserts: " hands=" is 7 long, so " hands=9C" becomes " hands=XX,9C".
  // The file itself still parses as a list of games; only this member's game cannot be read.
  games[0].state.replace(games[0].state.find(" hands=") + 7, 0, "XX,");
  WriteText("drevik.sav", FormatSavedGames(games));
  // A backup already there takes the plain name, so the new one must get a number and leave the
  // old one as it is.
  WriteText("drevik.sav.bak", "an older damaged file");

  const Outcome second = SavedWhileToPlay([](Robot::Plan p) { return Run(std::move(p)); });
  ASSERT_FALSE(second.stuck) << second.log;
  const std::vector<std::string> said = Messages(second);
  ASSERT_EQ(said.size(), 1u) << second.log;
  EXPECT_EQ(said[0],
            "Сохранённую игру не удалось продолжить: её запись повреждена. Она отложена в файл "
            "\"drevik.sav.bak.2\", начинается новая игра.");
  EXPECT_EQ(ReadText("drevik.sav.bak"), "an older damaged file");
  // The entry is set aside with the damage in it, equal to the list written above.
  EXPECT_EQ(ParseSavedGames(ReadText("drevik.sav.bak.2")).games, games) << "kept as it was";
  ASSERT_EQ(ReadSavedGames().games.size(), 1u);
  EXPECT_EQ(GameOfState(ReadSavedGames().games[0].state), second.state) << "the new game is saved";
}

// A member deleted while the file kept their game (or a club file from elsewhere): the new
// member of that name starts afresh, and the game is kept aside.
TEST_F(EndToEndTest, AnEarlierMemberOfTheNameKeepsTheirGame) {
  const Outcome first = SavedWhileToPlay([](Robot::Plan p) { return Run(std::move(p)); });
  ASSERT_FALSE(first.stuck) << first.log;
  // Taken before the second run, which replaces the file's contents with the new member's game.
  const std::vector<SavedGame> games = ReadSavedGames().games;
  // The same name with another password makes a different member, though the log-in looks the same
  // to the player. The club file is overwritten with this one record, so the earlier member is
  // gone from it.
  const MemberRecord later = NewMember(*ToCp1251("Тестер").Bytes, *ToCp1251("asd").Bytes);
  const drevik::RecordBytes bytes = PackRecord(later);
  WriteText("drevik.re", std::string(bytes.begin(), bytes.end()));

  const Outcome second = SavedWhileToPlay([](Robot::Plan p) {
    // The plan must give the new password, or the robot could not log in as the later member.
    p.password = "asd";
    return Run(std::move(p));
  });
  ASSERT_FALSE(second.stuck) << second.log;
  const std::vector<std::string> said = Messages(second);
  ASSERT_EQ(said.size(), 1u) << second.log;
  EXPECT_NE(said[0].find("её начал прежний член клуба с тем же именем"), std::string::npos)
      << said[0];
  EXPECT_EQ(ParseSavedGames(ReadText("drevik.sav.bak")).games, games);
  ASSERT_EQ(ReadSavedGames().games.size(), 1u);
  // The key stored with the new game is that of the later member, so the next start will know the
  // game as theirs.
  EXPECT_EQ(ReadSavedGames().games[0].member, MemberKey(later));
}

TEST_F(EndToEndTest, ADeletedMembersSavedGameGoesWithThem) {
  const Outcome first = SavedWhileToPlay([](Robot::Plan p) { return Run(std::move(p)); });
  ASSERT_FALSE(first.stuck) << first.log;
  const std::string other = *ToCp1251("Другой").Bytes;
  // The result is an error if there is one, so an empty one means the game was stored.
  ASSERT_FALSE(StoreSavedGame({other, "theirs"}));
  ASSERT_EQ(ReadSavedGames().games.size(), 2u);
  // The program is built but never started: the signal's connection has to exist from construction
  // on. The signal is emitted directly, with no window opened.
  Program program(Seed);
  emit program.clubWindow().memberDeleted(QStringLiteral("Тестер"));
  EXPECT_EQ(ReadSavedGames().games, (std::vector<SavedGame>{{other, "theirs"}}));
}

// The settings' rules are the next new game's; a game taken up plays by its own.
TEST_F(EndToEndTest, AGameTakenUpUnderOtherRulesLeavesTheChosenRulesAlone) {
  const Outcome first = SavedWhileToPlay([](Robot::Plan p) { return Run(std::move(p)); });
  ASSERT_FALSE(first.stuck) << first.log;
  ASSERT_NE(first.state.find(" rules=367 "), std::string::npos);
  // 366 differs from the 367 of the saved game in the lowest bit only, which is enough to tell the
  // two sets of rules apart.
  WriteText("drevik.ini", "[Settings]\nRules=366\n");
  const Outcome second = SavedWhileToPlay([](Robot::Plan p) { return Run(std::move(p)); });
  ASSERT_FALSE(second.stuck) << second.log;
  EXPECT_EQ(second.state, first.state) << "taken up with its own rules";
  // Taking up the game must not copy its rules into the settings written at the closing.
  EXPECT_EQ(ReadSettings("drevik.ini").Rules, IntToRules(366));
}

TEST_F(EndToEndTest, ADamagedSavedGamesFileIsKeptAsBackupAndANewGameBegins) {
  // Here the file as a whole cannot be read, unlike a good file with one damaged game in it, so
  // all of it goes to the backup unchanged.
  WriteText("drevik.sav", "not a saved game\n");
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = HumanToPlay;
  const Outcome out = Run(std::move(plan));
  ASSERT_FALSE(out.stuck) << out.log;
  EXPECT_NE(out.log.find("message "), std::string::npos) << "the damage is said\n" << out.log;
  EXPECT_EQ(ReadText("drevik.sav.bak"), "not a saved game\n");
  EXPECT_TRUE(fs::exists("drevik.sav")) << "the new game is kept";
}

// A file's trouble said at the start is over every window opened after it: the settings of a new
// game, the bidding dialog of a game taken up again.
TEST_F(EndToEndTest, AWarningAtTheStartStaysOverTheWindowsOpenedAfterIt) {
  const struct {
    const char* what;
    bool settingsReadOnly;
    bool savedGameDamaged;
    bool resumedAtTheBid;
  } cases[] = {
      {"a read-only settings file, a new game", true, false, false},
      {"a damaged saved games file, a new game", false, true, false},
      {"a read-only settings file, a game taken up at the bid", true, false, true},
  };
  for (const auto& c : cases) {
    const TempCwd fresh;
    if (c.resumedAtTheBid) {
      // The game to take up is made before the settings file is replaced and locked, because this
      // run writes settings of its own.
      Robot::Plan first;
      first.dealsToFinish = 0;
      first.closeWhen = InsideBiddingDialog;
      ASSERT_FALSE(Run(std::move(first)).stuck) << c.what;
    }
    if (c.settingsReadOnly) {
      WriteText("drevik.ini", "[Settings]\nASpeed=45\n");
      // The permissions are replaced, not added to, so the owner can read the file but not write
      // it.
      fs::permissions("drevik.ini", fs::perms::owner_read);
    }
    if (c.savedGameDamaged)
      WriteText("drevik.sav", "not a saved game\n");
    // What the watch below finds, gathered over the whole run. The lambdas hold these by
    // reference, so they are declared outside the plan, which is moved into Run.
    bool warned = false, hidden = false, laterWindowShown = false;
    Robot::Plan plan;
    plan.dealsToFinish = 0;
    plan.watch = [&](Program& p) {
      QWidget* modal = QApplication::activeModalWidget();
      const QList<QMessageBox*> boxes = p.mainWindow().findChildren<QMessageBox*>();
      const bool warning =
          std::any_of(boxes.begin(), boxes.end(), [](QMessageBox* b) { return b->isVisible(); });
      // Once set, each flag stays set. A visible warning with another window as the active modal
      // one, or with none, counts as hidden. A modal window seen after the warning has gone counts
      // as the later window.
      warned = warned || warning;
      hidden = hidden || (warning && qobject_cast<QMessageBox*>(modal) == nullptr);
      laterWindowShown = laterWindowShown || (warned && !warning && modal != nullptr);
    };
    // The run ends only after the warning has been dismissed and a further window has opened, so
    // both halves of the order have been observed.
    plan.closeWhen = [&](Program&) { return laterWindowShown; };
    const Outcome out = Run(std::move(plan));
    ASSERT_FALSE(out.stuck) << c.what << "\n" << out.log;
    EXPECT_TRUE(warned) << c.what;
    EXPECT_FALSE(hidden) << c.what << ": a window opened over the warning\n" << out.log;
    EXPECT_TRUE(laterWindowShown) << c.what;
  }
}

TEST_F(EndToEndTest, RefusingTheLogInEndsTheProgramAndLeavesTheSettingsAlone) {
  // The number is in hexadecimal, 0x16F being 367, and most keys are missing. A program that
  // rewrote the file would leave different text even with the same settings.
  const std::string settings = "[Settings]\nASpeed=45\nRules=0x16F\n";
  WriteText("drevik.ini", settings);
  Robot::Plan plan;
  plan.refuseLogin = true;
  const Outcome out = Run(std::move(plan));
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_FALSE(out.stuck) << out.log;
  // The end came from the refused log-in, not from the robot closing the window.
  EXPECT_FALSE(out.closed);
  EXPECT_EQ(out.cardsLeft, 0) << "no cards without a log-in";
  EXPECT_EQ(ReadText("drevik.ini"), settings);
}

TEST_F(EndToEndTest, ClosingTheWindowDuringTheLogInEndsTheProgram) {
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = InsideClubWindow;
  const Outcome out = Run(std::move(plan));
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_TRUE(out.closed);
  EXPECT_EQ(out.cardsLeft, 0);
  EXPECT_FALSE(fs::exists("drevik.ini")) << "nothing was read, so nothing is written";
}

// The folder chosen from the command line as main() chooses it.
TEST_F(EndToEndTest, WithADataFolderTheFilesAreThereAndNothingInTheCurrentDirectory) {
  for (const std::string_view option : {"--data-dir", "--user-data"}) {
    const TempCwd data;
    // The arguments are views, so the string behind this one is kept in a variable that outlives
    // them.
    const std::string named = (data.Dir() / "games").string();
    const ScopedVariable xdg("XDG_DATA_HOME", (data.Dir() / "xdg").c_str());
    // Made last, so this is the current directory during the run, while the data directory lies
    // elsewhere.
    const TempCwd here;
    std::vector<std::string_view> args{option};
    if (option == "--data-dir") {
      args.emplace_back(named);
    }
    // An empty result means the folder was chosen without trouble. This has to come before Run, as
    // the program looks for its files at the start.
    ASSERT_EQ(ChooseDataFolder(ParseCommandLine(args)), std::nullopt) << option;
    Robot::Plan plan;
    plan.dealsToFinish = 0;
    plan.closeWhen = HumanToPlay;
    const Outcome out = Run(std::move(plan));
    // The folder is a setting of the process, so it is put back ahead of the checks: a failed
    // ASSERT leaves the test at once and later tests would use the wrong folder.
    UseDataFolder({});
    EXPECT_EQ(out.exitCode, 0) << option;
    ASSERT_FALSE(out.stuck) << option << "\n" << out.log;
    const fs::path folder = option == "--data-dir" ? fs::path(named) : data.Dir() / "xdg/drevik";
    EXPECT_EQ(fs::file_size(folder / "drevik.re"), RecordBytes) << option;
    EXPECT_EQ(ReadSettings(folder / "drevik.ini"), FirstStart()) << option;
    // Catches a file that was written to the current directory as well as to the folder, which the
    // checks above would not notice.
    EXPECT_TRUE(fs::is_empty(here.Dir())) << option;
  }
}

// As RunProgram wires it: a signal to end the process closes the main window.
TEST_F(EndToEndTest, ASignalToEndClosesTheProgramAsItsWindowDoes) {
  // The handling in force before the loop, to compare with what is left after it.
  struct sigaction before {};
  ::sigaction(SIGTERM, nullptr, &before);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    fs::remove("drevik.ini");
    Program program(Seed);
    // Declared after the program, so it is destroyed first and its callback never refers to a
    // program that is gone.
    const QuitSignals quitSignals([&program] { program.mainWindow().close(); });
    bool raised = false;
    Robot::Plan plan;
    plan.dealsToFinish = 0;
    plan.watch = [&](Program& watched) {
      // The flag is set before the signal is raised, so that it is sent once even though the
      // moment may be seen again while the window closes.
      if (!raised && HumanToPlay(watched)) {
        raised = true;
        std::raise(signal);
      }
    };
    // Run has no place for the signal handling between the program and the loop, so its steps are
    // repeated here. The plan has no closeWhen: the signal alone is to end the loop.
    Robot robot(program, std::move(plan));
    program.Start();
    EXPECT_EQ(QApplication::exec(), 0) << signal;
    EXPECT_TRUE(raised) << signal;
    EXPECT_FALSE(robot.closed()) << signal << ": closed by the signal, not the robot";
    // Card 1 stands for the whole pack here.
    EXPECT_EQ(program.mainWindow().CardWidget(1), nullptr) << signal << ": the cards are freed";
    EXPECT_TRUE(fs::exists("drevik.ini")) << signal;
    EXPECT_EQ(ReadSettings("drevik.ini"), FirstStart()) << signal;
  }
  struct sigaction after {};
  ::sigaction(SIGTERM, nullptr, &after);
  // Each round's QuitSignals has gone by now. A handler left behind would call into a destroyed
  // object at the next signal.
  EXPECT_EQ(after.sa_handler, before.sa_handler) << "the former handling is back";
}

}  // namespace
}  // namespace drevik::test
