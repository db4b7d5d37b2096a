#include "app/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "app/quit_signals.h"
#include "card/hot_card.h"
#include "club/club_window.h"
#include "common/dialog_look.h"
#include "files/saved_games.h"
#include "game/flow/flow.h"
#include "game/flow/hint.h"
#include "game/table/layout.h"
#include "game/table/show_event.h"
#include "game/text/state_text.h"
#include "ui/about_dialog.h"
#include "ui/bid_dialog.h"
#include "ui/deal_log_text.h"
#include "ui/deal_log_window.h"
#include "ui/key_play.h"
#include "ui/last_trick_view.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"
#include "ui/rules_window.h"
#include "ui/score_sheet_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/standings_strip.h"
#include "ui/table_notice.h"
#include "ui/widget_table.h"

namespace drevik {

Program::Program(std::uint32_t seed) {
  game_.Chance = Random(seed);
  mainWindow_ = std::make_unique<MainWindow>(game_, view_, colours_);
  settingsDialog_ =
      std::make_unique<SettingsDialog>(game_, view_, *mainWindow_, colours_, mainWindow_.get());
  aboutDialog_ = std::make_unique<AboutDialog>(mainWindow_.get());
  // The club window makes its password dialog as it is created.
  clubWindow_ = std::make_unique<ClubWindow>(game_, mainWindow_.get());
  scoreSheetDialog_ = std::make_unique<ScoreSheetDialog>(game_, mainWindow_.get());
  bidDialog_ = std::make_unique<BidDialog>(*scoreSheetDialog_, mainWindow_.get(), [this] {
    const QFrame* desk = mainWindow_->deskFrame();
    return QRect(desk->mapTo(mainWindow_.get(), QPoint(0, 0)), desk->size());
  });
  table_ = std::make_unique<WidgetTable>(*mainWindow_);
  dealLogWindow_ = std::make_unique<DealLogWindow>(mainWindow_.get());
  rulesWindow_ = std::make_unique<RulesWindow>(mainWindow_.get());
  standings_ = new StandingsStrip(*mainWindow_->scorePanel());
  notice_ = new TableNotice(*mainWindow_->tablePanel());
  lastTrickView_ = new LastTrickView(mainWindow_->tablePanel());
  playMenu_ = new PlayMenu(*mainWindow_, *mainWindow_->fileMenu(), *mainWindow_->helpMenu(),
                           *mainWindow_->tableMenu(),
                           {.Undo = [this] { AskUndo(); },
                            .LastTrick = [this] { ShowLastTrick(); },
                            .DealLog =
                                [this] {
                                  dealLogWindow_->ShowLog(shown_.Log);
                                  dealLogWindow_->show();
                                  dealLogWindow_->raise();
                                },
                            .Hint = [this] { ShowHint(); },
                            .Rules = [this] { rulesWindow_->ShowRules(game_.Rules); }});
  keys_ = new KeyPlay(*mainWindow_, {.Candidates = [this] { return KeyCandidates(); },
                                     .CardWidget = [this](int num) -> QWidget* {
                                       return mainWindow_->CardWidget(num);
                                     },
                                     .PlayCard = [this](int num) { Decide(Decision::Card(num)); },
                                     .GoOn =
                                         [this] {
                                           if (game_.Waiting != Wait::Deal)
                                             Decide(Decision::Next());
                                           else if (mainWindow_->dealButton()->isVisible())
                                             Decide(Decision::Deal());
                                         },
                                     .TakeBack = [this] { Decide(Decision::TakeBack()); }});
  Wire();
}

Program::~Program() = default;

std::vector<int> Program::KeyCandidates() const {
  CardList cards;
  if (game_.Waiting == Wait::Card)
    cards = PlayableCards(game_);
  else if (game_.Waiting == Wait::Pass && game_.PassCount < 2)
    cards = game_.Hand(Human);
  std::vector<int> nums;
  for (const Card& k : cards) {
    if (mainWindow_->CardWidget(k.Num) != nullptr)
      nums.push_back(k.Num);
  }
  std::sort(nums.begin(), nums.end(), [this](int a, int b) {
    return mainWindow_->CardWidget(a)->x() < mainWindow_->CardWidget(b)->x();
  });
  return nums;
}

void Program::Wire() {
  QObject::connect(bidDialog_.get(), &BidDialog::undoAsked, bidDialog_.get(), [this] {
    // Only a question of the game's gives way; an announcement plays on.
    if (!asking_ || !history_.CanUndo())
      return;
    bidDialog_->Withdraw();
    asking_ = false;
    AskUndo();
  });
  QObject::connect(bidDialog_.get(), &BidDialog::hintAsked, bidDialog_.get(),
                   [this] { ShowHint(); });
  table_->SetDialogs({
      .Announce =
          [this](const QuestionRequest& request, TableDialogs::Done done) {
            bidDialog_->Open(request, [done = std::move(done)](QuestionAnswer) { done(); });
          },
      .ScoreSheet =
          [this](TableDialogs::Done done) {
            QObject::connect(scoreSheetDialog_.get(), &QDialog::finished, scoreSheetDialog_.get(),
                             std::move(done), Qt::SingleShotConnection);
            scoreSheetDialog_->open();
          },
      .Club =
          [this](TableDialogs::Done done) {
            clubWindow_->Open(ClubMode::GameEnd, [this, done = std::move(done)](bool ok) {
              // OK starts the next game; closing the club ends the program.
              if (ok)
                held_.push_front({Decision::NewGame()});
              else
                mainWindow_->close();
              done();
            });
          },
      .Settings =
          [this](TableDialogs::Done done) {
            settingsDialog_->Open([done = std::move(done)](bool) { done(); });
          },
  });
  mainWindow_->SetLayout([this] { LayOutTable(*table_, view_, shown_); });
  mainWindow_->SetCommands({
      .Login =
          [this](std::function<void(bool)> loggedIn) {
            clubWindow_->Open(ClubMode::LogIn, std::move(loggedIn));
          },
      .ShowClubMenu = [this] { clubWindow_->Open(ClubMode::Standing); },
      .ShowAbout = [this] { aboutDialog_->open(); },
      .NewGame = [this] { AskNewGame(); },
      .StartGame = [this] { StartGame(); },
      .Deal = [this] { Decide(Decision::Deal()); },
      .Next = [this] { Decide(Decision::Next()); },
      .TakeBack = [this] { Decide(Decision::TakeBack()); },
      .CardClick = [this](int num) { Decide(Decision::Card(num)); },
      .Settings = [this] { settingsDialog_->Open(); },
      .ScoreSheet = [this] { scoreSheetDialog_->open(); },
  });
}

void Program::Happened(const Event& event, const GameState& now) {
  events_.emplace_back(event, now);
}

void Program::Decide(Decision decision) {
  // Without card controls there is nothing to play with.
  if (!mainWindow_->HasCards() || mainWindow_->IsShutDown())
    return;
  held_.push_back({decision});
  Run();
}

void Program::AskNewGame() {
  if (game_.GameOver || !mainWindow_->HasCards()) {
    Decide(Decision::NewGame());
    return;
  }
  // A game under way is not thrown away by a slip of the key.
  auto* box = new QMessageBox(
      QMessageBox::Question, QCoreApplication::translate("Program", "Ноая игра"),
      QCoreApplication::translate("Program", "Партия еще не закончена. Начать новую игру?"),
      QMessageBox::Yes | QMessageBox::No, mainWindow_.get());
  box->setObjectName(QStringLiteral("newGameQuestion"));
  box->setDefaultButton(QMessageBox::No);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QMessageBox::finished, box, [this, box] {
    if (box->clickedButton() == box->button(QMessageBox::Yes))
      Decide(Decision::NewGame());
  });
  box->open();
}

void Program::AskUndo() {
  if (!mainWindow_->HasCards() || mainWindow_->IsShutDown() || !history_.CanUndo())
    return;
  held_.push_back({.undo = true});
  Run();
}

void Program::Undo() {
  std::optional<GameState> earlier = history_.Undo();
  if (!earlier)
    return;
  game_ = std::move(*earlier);
  shown_ = game_;
  lastTrickView_->hide();
  ShowPosition(*table_, view_, shown_);
  SaveGame();
  UpdateCommands();
}

void Program::ShowHint() {
  const std::optional<Hint> hint = HintFor(game_);
  if (!hint)
    return;
  QString text;
  switch (hint->For) {
    case Wait::Card:
      text = QCoreApplication::translate("Program", "Подсказка: ходите %1")
                 .arg(CardShortName(hint->Card));
      break;
    case Wait::Pass:
      text = QCoreApplication::translate("Program", "Подсказка: Левому %1, Правому %2")
                 .arg(CardShortName(hint->ToLeft), CardShortName(hint->ToRight));
      break;
    case Wait::Bid:
      text = hint->Bid == 0
                 ? QCoreApplication::translate("Program", "Подсказка: пас")
                 : QCoreApplication::translate("Program", "Подсказка: ставьте %1").arg(hint->Bid);
      break;
    case Wait::Contract:
      text = QCoreApplication::translate("Program", "Подсказка: играйте %1").arg(hint->Bid);
      break;
    case Wait::ThrowIn:
      text = hint->Yes ? QCoreApplication::translate("Program", "Подсказка: пересдать")
                       : QCoreApplication::translate("Program", "Подсказка: играть эту сдачу");
      break;
    default:
      return;
  }
  mainWindow_->textLabel(TextId::Status)->setText(text);
}

void Program::ShowLastTrick() {
  if (shown_.LastTrick.size() != SeatCount)
    return;
  lastTrickView_->ShowTrick(shown_.LastTrick, shown_.LastTrickWinner);
}

void Program::UpdateCommands() {
  const bool idle = shown_.Waiting == game_.Waiting;
  playMenu_->Enable(history_.CanUndo(), shown_.LastTrick.size() == SeatCount,
                    idle && HintFor(game_).has_value());
  if (dealLogWindow_->isVisible())
    dealLogWindow_->ShowLog(shown_.Log);
  standings_->ShowStandings(shown_.Standings);
  keys_->Refresh();
}

void Program::Run() {
  // A decision taken while this runs (inside a window it opened) waits for the loop;
  // while the bidding dialog asks, the answer comes first.
  if (running_ || asking_ || thinking_)
    return;
  running_ = true;
  while (!mainWindow_->IsShutDown()) {
    if (!events_.empty()) {
      const Event event = events_.front().first;
      const GameState now = std::move(events_.front().second);
      events_.pop_front();
      // What the table shows follows the events as their effects take place.
      table_->Then([this, now] {
        shown_ = now;
        UpdateCommands();
      });
      ShowEvent(*table_, view_, event, now);
      if (const std::optional<QString> notice = NoticeFor(event)) {
        table_->Then([this, text = *notice] {
          // Under the standings, which the desk's top edge runs behind.
          notice_->Announce(text, mainWindow_->deskFrame()->geometry(),
                            standings_->geometry().bottom() + 1);
        });
      }
    } else if (table_->Busy()) {
      // Cards still move: what the human does meanwhile is acted on after them.
      table_->WhenIdle([this] { Run(); });
      break;
    } else if (!held_.empty()) {
      const Held held = held_.front();
      held_.pop_front();
      if (held.undo) {
        Undo();
        continue;
      }
      if (Searches(held.decision)) {
        ApplyOnWorker(held.decision);
        break;
      }
      const GameState before = game_;
      if (Changed(Apply(game_, Human, held.decision, this))) {
        history_.Applied(before, held.decision, game_);
        SaveGame();
        UpdateCommands();
      }
    } else {
      // All is shown and acted on: the table stands where the game does, its wait
      // included, which the game may set after its last event.
      shown_ = game_;
      UpdateCommands();
      if (const auto question = PendingQuestion(game_)) {
        asking_ = true;
        bidDialog_->Open(*question, [this](QuestionAnswer answer) {
          asking_ = false;
          held_.push_back({Decision::Answer(answer.Ok, answer.Position)});
          Run();
        });
      }
      break;
    }
  }
  running_ = false;
}

bool Program::Searches(Decision decision) const {
  // A deal takes the players chosen for it.
  const auto& kinds =
      decision.What == Decision::Kind::Deal ? game_.Players.Chosen : game_.Players.Kinds;
  return std::find(kinds.begin(), kinds.end(), PlayerKind::Strong) != kinds.end();
}

namespace {

// The events of a step taken on the worker, in order.
struct Collected : EventSink {
  std::deque<std::pair<Event, GameState>> events;
  void Happened(const Event& event, const GameState& now) override {
    events.emplace_back(event, now);
  }
};

}  // namespace

void Program::ApplyOnWorker(Decision decision) {
  thinking_ = true;
  if (worker_.joinable())
    worker_.join();
  worker_ = std::jthread([this, decision, game = game_, before = game_]() mutable {
    auto collected = std::make_shared<Collected>();
    const bool taken = Changed(Apply(game, Human, decision, collected.get()));
    QMetaObject::invokeMethod(
        mainWindow_.get(),
        [this, decision, game = std::move(game), before = std::move(before), collected,
         taken]() mutable {
          thinking_ = false;
          // What the player changed meanwhile stands: the opponents for the next deal.
          game.Players.Chosen = game_.Players.Chosen;
          game.Player = game_.Player;
          game_ = std::move(game);
          for (auto& event : collected->events)
            events_.push_back(std::move(event));
          if (taken) {
            history_.Applied(before, decision, game_);
            SaveGame();
            UpdateCommands();
          }
          Run();
        },
        Qt::QueuedConnection);
  });
}

namespace {

std::string MemberName(const MemberRecord& member) {
  return {member.Name.Chars.data(),
          std::min<std::size_t>(member.Name.Length, member.Name.Chars.size())};
}

}  // namespace

void Program::StartGame() {
  if (!mainWindow_->HasCards() || mainWindow_->IsShutDown())
    return;
  const std::string name = MemberName(game_.Player);
  const SavedGames saved = ReadSavedGames();
  if (saved.message)
    Warn(*saved.message);
  for (const SavedGame& entry : saved.games) {
    if (entry.name != name)
      continue;
    std::string why;
    if (std::optional<GameState> state = ReadStateText(entry.state, &why)) {
      // The club's record of the member and the opponents chosen for the next deal stand;
      // the rest is the game as it was left, the deal with the players it was dealt to.
      const MemberRecord member = game_.Player;
      SeatPlayers players = game_.Players;
      players.Kinds = state->Players.Kinds;
      game_ = std::move(*state);
      game_.Player = member;
      game_.Players = players;
      shown_ = game_;
      history_.Clear();
      ShowPosition(*table_, view_, shown_);
      UpdateCommands();
      Run();
      return;
    }
    Warn(QCoreApplication::translate("Program",
                                     "Сохраненную игру не удалось прочитать (%1). Начинаем новую "
                                     "игру.")
             .arg(QString::fromStdString(why))
             .toStdString());
  }
  Decide(Decision::NewGame());
}

void Program::SaveGame() {
  const std::string name = MemberName(game_.Player);
  if (name.empty())
    return;
  const std::optional<std::string> trouble =
      game_.GameOver ? RemoveSavedGame(name) : StoreSavedGame({name, StateText(game_)});
  // Said once: the game goes on, unsaved, rather than a message at every card.
  if (trouble && !saveTroubleSaid_) {
    saveTroubleSaid_ = true;
    Warn(*trouble);
  }
}

void Program::Warn(const std::string& text) {
  OpenMessage(mainWindow_.get(), QMessageBox::Warning, QStringLiteral("Drevik"),
              QString::fromStdString(text));
}

void Program::Start() {
  mainWindow_->ShowAsStored();
}

int RunProgram(std::uint32_t seed) {
  Program program(seed);
  const QuitSignals quitSignals([&program] { program.mainWindow().close(); });
  program.Start();
  return QApplication::exec();
}

}  // namespace drevik
