#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <filesystem>
#include <set>

#include "app/program.h"
#include "card/frame_pacer.h"
#include "card/hot_card.h"
#include "files/saved_games.h"
#include "game/flow/flow.h"
#include "game/flow/hint.h"
#include "game/table/layout.h"
#include "game/text/state_text.h"
#include "tests/e2e/robot.h"
#include "tests/temp_cwd.h"
#include "ui/bid_dialog.h"
#include "ui/deal_log_text.h"
#include "ui/deal_log_window.h"
#include "ui/key_play.h"
#include "ui/last_trick_view.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"
#include "ui/rules_window.h"
#include "ui/standings_strip.h"
#include "ui/table_notice.h"

namespace drevik::test {
namespace {

// Nothing is moving, no window is open and the game waits for the human.
bool Settled(Program& p) {
  return QApplication::activeModalWidget() == nullptr &&
         StateText(p.shown()) == StateText(p.game());
}

// The game's text without its random source, which a card the rules refuse draws from
// for the table talk: the robot may try one before the card it plays.
std::string Position(std::string text) {
  const std::size_t chance = text.find(" chance=");
  const std::size_t end = text.find(' ', chance + 1);
  return text.erase(chance, end - chance);
}

// The saved game without the games before the decisions that can be taken back.
std::string SavedState() {
  const SavedGames saved = ReadSavedGames();
  if (saved.games.empty())
    return {};
  return std::string(GameOfState(saved.games.front().state));
}

std::string Tail(const std::vector<std::string>& log) {
  std::string text;
  for (std::size_t i = log.size() > 15 ? log.size() - 15 : 0; i < log.size(); ++i)
    text += log[i] + "\n";
  return text;
}

class TableHelpTest : public ::testing::Test {
 protected:
  TableHelpTest() { FramePacer::SetEnabled(false); }
  TempCwd cwd_;
};

// In the second trick: the hint, the last trick, the log; then a card played and taken back.
TEST_F(TableHelpTest, HintLastTrickLogAndUndoInARealDeal) {
  Program program(20261215);
  int step = 0;
  std::string before;
  std::size_t handBefore = 0;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = [&step](Program& p) { return step == 3 || !p.game().Sheet.empty(); };
  // The card taken back is looked at before the robot plays again.
  plan.pauseWhen = [&step](Program&) { return step == 2; };
  plan.watch = [&](Program& p) {
    if (!Settled(p))
      return;
    PlayMenu& menu = p.playMenu();
    const GameState& g = p.game();
    if (step == 0 && g.Waiting == Wait::Card && g.TrickNo >= 2) {
      ASSERT_TRUE(menu.hintAction()->isEnabled());
      menu.hintAction()->trigger();
      const std::optional<Hint> hint = HintFor(g);
      ASSERT_TRUE(hint);
      EXPECT_EQ(p.mainWindow().status()->text(),
                QStringLiteral("Подсказка: ходи ") + CardShortName(hint->Card));

      ASSERT_TRUE(menu.lastTrickAction()->isEnabled());
      menu.lastTrickAction()->trigger();
      LastTrickView& view = p.lastTrickView();
      EXPECT_TRUE(view.isVisible());
      EXPECT_TRUE(view.Caption().startsWith(QStringLiteral("Последняя взятка: взял")));
      const std::string unchanged = StateText(g);
      QTest::mouseClick(&view, Qt::LeftButton);
      EXPECT_FALSE(view.isVisible()) << "a click closes it";
      EXPECT_EQ(StateText(p.game()), unchanged) << "and does nothing else";

      menu.dealLogAction()->trigger();
      const QListWidget* lines = p.dealLogWindow().lines();
      EXPECT_TRUE(p.dealLogWindow().isVisible());
      ASSERT_GT(lines->count(), 1);
      EXPECT_EQ(lines->findItems(QStringLiteral("Взятка 1:"), Qt::MatchStartsWith).size(), 1);

      ASSERT_TRUE(menu.undoAction()->isEnabled()) << "the human has bid or played";
      before = StateText(g);
      handBefore = g.Hand(Human).size();
      step = 1;
    } else if (step == 1 && p.game().Hand(Human).size() < handBefore) {
      // The robot played; the card goes back.
      menu.undoAction()->trigger();
      step = 2;
    } else if (step == 2) {
      EXPECT_EQ(Position(StateText(p.game())), Position(before)) << "the game before the card";
      EXPECT_EQ(SavedState(), StateText(p.game())) << "and the saved game follows";
      step = 3;
    }
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(robot.stuck()) << Tail(robot.log());
  EXPECT_EQ(step, 3);
}

// A game taken up again keeps the decisions saved with it: the last card played in the deal is
// taken back as it would have been before the restart; a damaged one of them takes nothing away.
TEST_F(TableHelpTest, UndoStaysAfterARestartForTheDecisionsSavedWithIt) {
  std::vector<std::string> asked;  // the game each time the human was asked for a card
  {
    Program program(20261215);
    Robot::Plan plan;
    plan.dealsToFinish = 0;
    plan.watch = [&](Program& p) {
      if (Settled(p) && p.game().Waiting == Wait::Card &&
          (asked.empty() || asked.back() != Position(StateText(p.game()))))
        asked.push_back(Position(StateText(p.game())));
    };
    plan.closeWhen = [](Program& p) {
      return Settled(p) && p.game().Waiting == Wait::Card && p.game().TrickNo >= 3;
    };
    Robot robot(program, std::move(plan));
    program.Start();
    ASSERT_EQ(QApplication::exec(), 0);
    ASSERT_FALSE(robot.stuck()) << Tail(robot.log());
  }
  ASSERT_GE(asked.size(), 2u);
  for (const bool damaged : {false, true}) {
    if (damaged) {
      SavedGames saved = ReadSavedGames();
      ASSERT_EQ(saved.games.size(), 1u);
      saved.games[0].state += std::string(1, UndoSeparator) + "not a game";
      WriteText("drevik.sav", FormatSavedGames(saved.games));
    }
    Program program(20261215);
    bool undone = false, offered = false;
    Robot::Plan plan;
    plan.dealsToFinish = 0;
    // Once logged in the robot only looks.
    plan.pauseWhen = [](Program& p) { return p.mainWindow().HasCards(); };
    plan.watch = [&](Program& p) {
      if (undone || !p.mainWindow().HasCards() || !Settled(p))
        return;
      offered = p.playMenu().undoAction()->isEnabled();
      if (offered) {
        p.playMenu().undoAction()->trigger();
        EXPECT_EQ(Position(StateText(p.game())), asked[asked.size() - 2]) << "the card before";
      }
      undone = true;
      p.mainWindow().close();
    };
    Robot robot(program, std::move(plan));
    program.Start();
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(undone);
    EXPECT_EQ(offered, !damaged) << "undo after the restart";
  }
}

// A hint stands until the decision it was for: once the human has bid or played, the status line
// is as it was before the hint.
TEST_F(TableHelpTest, TheHintGoesOnceThePlayerHasDecided) {
  Program program(20261215);
  int step = 0;
  std::string before;
  std::size_t handBefore = 0;
  const auto hinted = [](Program& p) {
    return p.mainWindow().status()->text().startsWith(QStringLiteral("Подсказка"));
  };
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = [&step](Program& p) { return step == 4 || !p.game().Sheet.empty(); };
  plan.watch = [&](Program& p) {
    auto* dialog = qobject_cast<BidDialog*>(QApplication::activeModalWidget());
    const GameState& g = p.game();
    if (step == 0 && dialog && g.Waiting == Wait::Bid) {
      before = StateText(g);
      // Without a window manager the dialog must be made the active window by hand.
      dialog->activateWindow();
      QApplication::setActiveWindow(dialog);
      QTest::keyClick(dialog, Qt::Key_F9);
      EXPECT_TRUE(hinted(p)) << "F9 in the bidding dialog";
      step = 1;
    } else if (step == 1 && StateText(g) != before) {
      EXPECT_FALSE(hinted(p)) << p.mainWindow().status()->text().toStdString();
      step = 2;
    } else if (step == 2 && Settled(p) && g.Waiting == Wait::Card) {
      p.playMenu().hintAction()->trigger();
      EXPECT_TRUE(hinted(p)) << "the hint for the card";
      handBefore = g.Hand(Human).size();
      step = 3;
    } else if (step == 3 && g.Hand(Human).size() < handBefore) {
      EXPECT_FALSE(hinted(p)) << p.mainWindow().status()->text().toStdString();
      step = 4;
    }
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(robot.stuck()) << Tail(robot.log());
  EXPECT_EQ(step, 4);
}

// Under the mouse only a card the game takes now lights up and shows the hand: in a trick the
// cards that follow suit, in the auction none; the keyboard's frame goes to the same cards.
TEST_F(TableHelpTest, OnlyTheCardsTheGameTakesLightUnderTheMouse) {
  Program program(20261215);
  int unplayableSeen = 0, auctionsSeen = 0;
  Robot::Plan plan;
  plan.closeWhen = [](Program&) { return true; };
  plan.watch = [&](Program& p) {
    const GameState& g = p.game();
    const bool asked = qobject_cast<BidDialog*>(QApplication::activeModalWidget()) != nullptr;
    if (!(Settled(p) && g.Waiting == Wait::Card) && !(asked && g.Waiting == Wait::Bid))
      return;
    const CardList playable = g.Waiting == Wait::Card ? PlayableCards(g) : CardList{};
    auctionsSeen += g.Waiting == Wait::Bid ? 1 : 0;
    for (const Card& k : g.Hand(Human)) {
      HotCard* card = p.mainWindow().CardWidget(k.Num);
      const bool takes = std::find(playable.begin(), playable.end(), k) != playable.end();
      EXPECT_EQ(card->HotMouse(), takes) << k.Num << " waiting " << static_cast<int>(g.Waiting);
      EXPECT_EQ(card->cursor().shape() == Qt::PointingHandCursor, takes) << k.Num;
      if (takes || g.Waiting != Wait::Card)
        continue;
      // The mouse over a card that does not follow suit leaves its face as it is.
      ++unplayableSeen;
      const QImage face = card->Picture();
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), card->mapToGlobal(QPointF(5, 5)));
      QApplication::sendEvent(card, &enter);
      EXPECT_EQ(card->Picture(), face) << k.Num;
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(card, &leave);
    }
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(robot.stuck()) << Tail(robot.log());
  EXPECT_GT(unplayableSeen, 0) << "a trick where the hand has cards that may not be played";
  EXPECT_GT(auctionsSeen, 0);
}

// Once a trick is taken and the next card awaited, the table has caught up with the game:
// the hint is offered for every card the human plays in a deal.
TEST_F(TableHelpTest, TheHintIsOfferedForEveryCardOfADeal) {
  Program program(20261215);
  std::set<int> hinted;
  Robot::Plan plan;
  plan.closeWhen = [](Program&) { return true; };
  plan.watch = [&hinted](Program& p) {
    if (p.game().Waiting == Wait::Card && Settled(p) && p.playMenu().hintAction()->isEnabled())
      hinted.insert(p.game().TrickNo);
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(robot.stuck()) << Tail(robot.log());
  EXPECT_EQ(hinted.size(), 8u) << "a hint for each of the eight tricks";
}

// Ctrl+Z inside the bidding dialog takes the human's bid back and asks again.
TEST_F(TableHelpTest, UndoFromTheBiddingDialogTakesTheBidBack) {
  Program program(20261215);
  int step = 0;
  std::string before;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = [&step](Program& p) { return step == 3 || !p.game().Sheet.empty(); };
  plan.watch = [&](Program& p) {
    auto* dialog = qobject_cast<BidDialog*>(QApplication::activeModalWidget());
    if (step == 0 && dialog && p.game().Waiting == Wait::Bid) {
      before = StateText(p.game());
      step = 1;
    } else if (step == 1 && dialog && p.game().Waiting == Wait::Bid &&
               StateText(p.game()) != before) {
      // Asked again after the robot's bid and the computers' answers.
      // Without a window manager the dialog must be made the active window by hand.
      dialog->activateWindow();
      QApplication::setActiveWindow(dialog);
      QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
      // The bid is taken back at once and the first question asked again.
      EXPECT_EQ(StateText(p.game()), before);
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_EQ(QApplication::activeModalWidget(), dialog);
      step = 3;
    }
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(robot.stuck());
  EXPECT_EQ(step, 3) << "the human is asked twice in this deal's auction";
}

// "Ноая игра" during a game asks first: "Нет" keeps the game, "Да" starts afresh.
TEST_F(TableHelpTest, ANewGameDuringAGameAsksFirst) {
  Program program(20261215);
  int step = 0;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = [&step](Program&) { return step == 2; };
  plan.watch = [&](Program& p) {
    if (step > 1 || !Settled(p) || p.game().Waiting != Wait::Card)
      return;
    const std::string before = StateText(p.game());
    p.mainWindow().newGameAction()->trigger();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QStringLiteral("newGameQuestion"));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    if (step == 0) {
      box->button(QMessageBox::No)->click();
      EXPECT_EQ(StateText(p.game()), before);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    } else {
      box->button(QMessageBox::Yes)->click();
      EXPECT_TRUE(p.game().Hand(Human).empty()) << "a new game, not yet dealt";
      EXPECT_TRUE(p.game().Sheet.empty());
    }
    ++step;
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(robot.stuck());
  EXPECT_EQ(step, 2);
}

// After the log-in, a whole deal with the keys alone: the bidding, the pass, the cards,
// "Дальше" and the score sheet.
TEST_F(TableHelpTest, AWholeDealIsPlayedWithTheKeysAlone) {
  for (const bool bid : {true, false}) {
    const TempCwd fresh;
    Program program(20261215);
    Robot::Plan plan;
    plan.keys = true;
    plan.bid = bid;
    plan.dealsToFinish = 1;
    plan.closeWhen = [](Program& p) { return !p.game().Sheet.empty(); };
    Robot robot(program, std::move(plan));
    program.Start();
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(robot.stuck()) << Tail(robot.log());
    EXPECT_EQ(robot.scoreSheetsSeen(), 1);
    EXPECT_GT(robot.bidsAnswered(), 0);
    EXPECT_EQ(program.game().Sheet.size(), 1u);
    EXPECT_EQ(program.game().Played.size(), static_cast<std::size_t>(TricksPerDeal * SeatCount))
        << "every card played";
  }
}

// The keyboard's frame stays around its card as the table grows and the card with it.
TEST_F(TableHelpTest, TheKeyFocusFollowsItsCardAsTheTableGrows) {
  Program program(20261215);
  bool checked = false;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.closeWhen = [&checked](Program&) { return checked; };
  plan.watch = [&checked](Program& p) {
    if (checked || !Settled(p) || p.game().Waiting != Wait::Card)
      return;
    MainWindow& form = p.mainWindow();
    QTest::keyClick(&form, Qt::Key_Right);
    ASSERT_NE(p.keyPlay().Focused(), 0);
    const QWidget* card = form.CardWidget(p.keyPlay().Focused());
    const auto* frame = card->findChild<QWidget*>(QStringLiteral("keyFocus"));
    ASSERT_NE(frame, nullptr);
    form.resize(form.size() + form.tablePanel()->size());
    QApplication::processEvents();
    ASSERT_EQ(form.Scale().Factor(), 2.0);
    EXPECT_EQ(card->width(), 2 * CardWidth);
    EXPECT_EQ(frame->geometry(), card->rect());
    checked = true;
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(checked) << Tail(robot.log());
}

TEST(NoticeFor, SaysWhatThePlayerMightMiss) {
  const ThrowInOffer leftUnder14{ThrowInReason::DealtUnder14, LeftSeat};
  const ThrowInOffer humanNines{ThrowInReason::FourNinesDealt, Human};
  const struct {
    Event event;
    const char* notice;  // nullptr: nothing to announce
  } cases[] = {
      {ContractDeclared{.Seat = LeftSeat, .Contract = 120}, "Левый играет 120"},
      {ContractDeclared{.Seat = Human, .Contract = 120}, nullptr},
      {CardPlayed{.Seat = RightSeat, .Card = 5, .MarriageSuit = Hearts},
       "Правый: марьяж ♥, +100, козыри ♥"},
      {CardPlayed{.Seat = Human, .Card = 5, .MarriageSuit = Spades}, "Ты: марьяж ♠, +40, козыри ♠"},
      {CardPlayed{.Seat = RightSeat, .Card = 5}, nullptr},
      {DeclarerFixed{.Seat = Human, .Bid = 120, .Golden = true},
       "Золотая сдача: ты играешь 120, очки вдвойне"},
      {DeclarerFixed{.Seat = RightSeat, .Bid = 120, .Golden = true},
       "Золотая сдача: Правый играет 120, очки вдвойне"},
      {DeclarerFixed{.Seat = RightSeat, .Bid = 105}, nullptr},
      {ThrowInAnswered{.Offer = leftUnder14, .Thrown = true},
       "Левый бросил сдачу: на руках меньше 14 очков"},
      {ThrowInAnswered{.Offer = humanNines, .Thrown = true},
       "Ты бросил сдачу: на руках четыре девятки"},
      {ThrowInAnswered{.Offer = leftUnder14}, nullptr},
      {TrickTaken{.Seat = LeftSeat, .Points = 20}, nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<QString> notice = NoticeFor(c.event);
    if (c.notice == nullptr) {
      EXPECT_FALSE(notice) << notice->toStdString();
    } else {
      ASSERT_TRUE(notice) << c.notice;
      EXPECT_EQ(*notice, QString::fromUtf8(c.notice));
    }
  }
}

// A computer's contract is announced over the desk; clicks pass through the notice.
TEST_F(TableHelpTest, AComputersContractIsAnnouncedOverTheDesk) {
  Program program(20261215);
  QString seen;
  Robot::Plan plan;
  plan.bid = false;
  plan.dealsToFinish = 0;
  plan.closeWhen = [&seen](Program&) { return !seen.isEmpty(); };
  plan.watch = [&](Program& p) {
    // At the design size the desk's top edge runs behind the standings.
    MainWindow& form = p.mainWindow();
    const QSize design(591, 324);
    if (form.isVisible() && form.tablePanel()->size() != design)
      form.resize(form.size() + design - form.tablePanel()->size());
    const TableNotice& notice = p.tableNotice();
    if (notice.isVisible() && notice.text().contains(QStringLiteral("играет"))) {
      seen = notice.text();
      const QRect desk = p.mainWindow().deskFrame()->geometry();
      EXPECT_EQ(notice.geometry().center().x(), desk.center().x());
      EXPECT_FALSE(notice.geometry().intersects(p.standingsStrip().geometry()))
          << "the standings stay in view";
      EXPECT_TRUE(notice.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(robot.stuck()) << Tail(robot.log());
  EXPECT_TRUE(seen.startsWith(QStringLiteral("Левый играет")) ||
              seen.startsWith(QStringLiteral("Правый играет")))
      << seen.toStdString();
}

// "Правила игры" under "Справка": the rules, with the switches in force marked.
TEST(ProgramRules, TheRulesWindowMarksTheSwitchesInForce) {
  Program program(1);
  program.game().Rules = IntToRules(DefaultRules);
  QAction* rules = program.playMenu().rulesAction();
  EXPECT_EQ(rules->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
  EXPECT_TRUE(program.mainWindow().helpMenu()->actions().contains(rules));
  rules->trigger();
  const RulesWindow& window = program.rulesWindow();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal()) << "read beside the table";
  QString text = window.text()->toPlainText();
  for (const char* part : {"Торговля", "Хвали и козырь", "Бочка и конец партии", "Клуб и рейтинг",
                           "✔ 4 девятки с раздачи", "○ Золотой кон",
                           "✔ Чтоб закончить, надо сыграть 120", "○ 3 болта подряд минус 120"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
  program.game().Rules.set(RuleGoldenRound);
  rules->trigger();
  text = window.text()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("✔ Золотой кон")));
}

TEST(StandingText, MarksBoltsAndTheBarrel) {
  const struct {
    Standing standing;
    const char* text;
  } cases[] = {{{0, 0, 0}, "0"},
               {{240, 0, 0}, "240"},
               {{-120, 2, 0}, "-120 ••"},
               {{880, 1, 1}, "880 бочка"}};
  for (const auto& c : cases)
    EXPECT_EQ(StandingText(c.standing), QString::fromUtf8(c.text));
}

// After a deal the strip under the score panel shows the new standings, above the cards.
TEST_F(TableHelpTest, TheStandingsShowUnderTheScorePanel) {
  Program program(20261215);
  Robot::Plan plan;
  plan.dealsToFinish = 1;
  plan.closeWhen = [](Program& p) {
    return QApplication::activeModalWidget() == nullptr && !p.shown().Sheet.empty();
  };
  Robot robot(program, std::move(plan));
  program.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  ASSERT_FALSE(robot.stuck());
  const StandingsStrip& strip = program.standingsStrip();
  const QFrame* panel = program.mainWindow().scorePanel();
  EXPECT_EQ(strip.geometry().top(), panel->geometry().bottom() + 1);
  EXPECT_EQ(strip.width(), panel->width());
  bool someScore = false;
  for (int seat = 0; seat < SeatCount; ++seat) {
    EXPECT_EQ(strip.label(seat)->text(), StandingText(program.game().Score(seat)));
    someScore = someScore || program.game().Score(seat).Score != 0;
  }
  EXPECT_TRUE(someScore);
  const QObjectList& stack = panel->parentWidget()->children();
  for (int num = 1; num <= CardCount; ++num) {
    if (const HotCard* card = program.mainWindow().CardWidget(num)) {
      EXPECT_GT(stack.indexOf(&strip), stack.indexOf(card)) << "card " << num;
    }
  }
}

}  // namespace
}  // namespace drevik::test
