#include "app/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/friend_game.h"
#include "app/quit_signals.h"
#include "app/window_table_game.h"
#include "card/hot_card.h"
#include "club/club_window.h"
#include "club/record.h"
#include "common/cp1251.h"
#include "common/dialog_look.h"
#include "files/data_folder.h"
#include "files/saved_games.h"
#include "game/analysis/deal_record.h"
#include "game/flow/decision_pump.h"
#include "game/flow/flow.h"
#include "game/flow/hint.h"
#include "game/table/layout.h"
#include "game/text/state_text.h"
#include "game/view/seat_view.h"
#include "game/view/view_hint.h"
#include "history/club_menu.h"
#include "history/history_db.h"
#include "history/statistics_window.h"
#include "net/host_session.h"
#include "net/open_table.h"
#include "net/protocol.h"
#include "ui/about_dialog.h"
#include "ui/analysis_window.h"
#include "ui/bid_dialog.h"
#include "ui/deal_log_text.h"
#include "ui/deal_log_window.h"
#include "ui/host_dialog.h"
#include "ui/join_dialog.h"
#include "ui/key_play.h"
#include "ui/last_trick_view.h"
#include "ui/main_window.h"
#include "ui/pass_turn_curtain.h"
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
  MakePump();
  dealLogWindow_ = std::make_unique<DealLogWindow>(mainWindow_.get());
  rulesWindow_ = std::make_unique<RulesWindow>(mainWindow_.get());
  statisticsWindow_ = std::make_unique<StatisticsWindow>(DataFile(HistoryFile), mainWindow_.get());
  AddClubMenu(*mainWindow_, *mainWindow_->helpMenu(),
              [this] { ShowStatistics(*mainWindow_, HistoryName(game_.Player)); });
  historyWriter_ = std::make_unique<HistoryWriter>(
      DataFile(HistoryFile), [window = mainWindow_.get(), this](const std::string& message) {
        // Told on the writer's thread; shown on the window's, unless it has closed.
        QMetaObject::invokeMethod(
            window, [this, message] { Warn(message); }, Qt::QueuedConnection);
      });
  analysisWindow_ = std::make_unique<AnalysisWindow>(
      mainWindow_.get(), [this](const RecordedDeal& record) { PlayAgain(record); });
  QObject::connect(scoreSheetDialog_.get(), &ScoreSheetDialog::analysisAsked, analysisWindow_.get(),
                   [this] { OpenAnalysis(); });
  MakeJoinDialog();
  MakeTableHelp();
  hostDialog_ = std::make_unique<HostDialog>(net::kDefaultPort, mainWindow_.get());
  QObject::connect(hostDialog_.get(), &HostDialog::chosen, hostDialog_.get(),
                   [this](const HostChoices& choices) { OpenTable(choices); });
  QObject::connect(hostDialog_.get(), &HostDialog::startAsked, hostDialog_.get(),
                   [this] { BeginTableGame(); });
  QObject::connect(hostDialog_.get(), &HostDialog::closeAsked, hostDialog_.get(),
                   [this] { CloseTable(); });
  Wire();
}

Program::~Program() = default;

void Program::MakeTableHelp() {
  standings_ = new StandingsStrip(*mainWindow_->scorePanel());
  notice_ = new TableNotice(*mainWindow_->tablePanel());
  curtain_ = new PassTurnCurtain(*mainWindow_->tablePanel());
  lastTrickView_ = new LastTrickView(mainWindow_->tablePanel());
  playMenu_ = new PlayMenu(*mainWindow_, *mainWindow_->fileMenu(), *mainWindow_->helpMenu(),
                           *mainWindow_->tableMenu(),
                           {.Undo = [this] { AskUndo(); },
                            .LastTrick = [this] { ShowLastTrick(); },
                            .DealLog =
                                [this] {
                                  dealLogWindow_->ShowLog(shown().Log, shown().Said);
                                  dealLogWindow_->show();
                                  dealLogWindow_->raise();
                                },
                            .Hint = [this] { ShowHint(); },
                            .Analysis = [this] { OpenAnalysis(); },
                            .Rules = [this] { rulesWindow_->ShowRules(game_.Rules); },
                            .PlayForAll = [this](bool on) { AskNewGame(on); },
                            .OpenTable = [this] { AskOpenTable(); },
                            .Join = [this] { OpenJoin(); },
                            .Leave = [this] { LeaveTable(); }});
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
}

const GameState& Program::shown() const {
  // A friend's table is drawn from its view, already turned to the friend's chair.
  return seated_ ? game_ : pump_->shown();
}

int Program::chair() const {
  return seated_ ? Human : pump_->chair();
}

void Program::MakePump() {
  pump_ = std::make_unique<DecisionPump>(
      game_, *table_, *table_, view_,
      PumpHooks{
          .Closed = [this] { return mainWindow_->IsShutDown(); },
          .Changed = [this] { UpdateCommands(); },
          .EventShown =
              [this](const Event& event) {
                const std::optional<QString> notice = NoticeFor(event);
                if (!notice)
                  return;
                table_->Then([this, text = *notice] {
                  // Under the standings, which the desk's top edge runs behind.
                  notice_->Announce(text, mainWindow_->deskFrame()->geometry(),
                                    standings_->geometry().bottom() + 1);
                });
              },
          .Ask =
              [this](const QuestionRequest& question, std::function<void(QuestionAnswer)> answer) {
                AfterMessages(*mainWindow_, [this, question, answer = std::move(answer)] {
                  bidDialog_->Open(question, [this, answer](QuestionAnswer given) {
                    EndHint();
                    answer(given);
                  });
                });
              },
          .Withdraw = [this] { bidDialog_->Withdraw(); },
          .Save = [this] { SaveGame(); },
          .Undone =
              [this] {
                lastTrickView_->hide();
                // The deal had ended: it is played again, and kept when it ends again.
                if (std::exchange(dealEnded_, false))
                  historyWriter_->TakeBackDeal(HistoryName(game_.Player));
              },
          .Happened = [this](const Event& event,
                             const GameState& now) { EventHappened(event, now); },
          .Post =
              [this](std::function<void()> task) {
                QMetaObject::invokeMethod(mainWindow_.get(), std::move(task), Qt::QueuedConnection);
              },
          .PassTurn = [this](
                          int seat,
                          std::function<void()> ready) { curtain_->Cover(seat, std::move(ready)); },
          .People = [this] { return NewGamePeople(); },
          .Elsewhere = [this] { return PeopleElsewhere(); },
      });
}

void Program::EventHappened(const Event& event, const GameState& now) {
  // The friends at the table see what happened, each from their seat.
  if (net::HostSession* session = openTable_ ? openTable_->Session() : nullptr)
    session->Happened(event, now);
  // A practice deal is in no one's history.
  if (practice_.Active())
    return;
  if (std::holds_alternative<DealStarted>(event) || std::holds_alternative<GameStarted>(event))
    dealEnded_ = false;
  std::optional<HistoryRecord> record = HistoryRecordOf(event, now, SecondsNow());
  if (!record)
    return;
  dealEnded_ = std::holds_alternative<DealRecord>(*record);
  historyWriter_->Add(std::move(*record));
}

namespace {

// The cards the person in the chair may choose now: to play, or to give in the pass.
CardList ChoosableCards(const GameState& game, int chair) {
  if (AskedSeat(game) != chair)
    return {};
  if (game.Waiting == Wait::Card)
    return PlayableCards(game);
  if (game.Waiting == Wait::Pass && game.PassCount < 2)
    return game.Hand(AskedSeat(game));
  return {};
}

}  // namespace

std::vector<int> Program::KeyCandidates() const {
  std::vector<int> nums;
  for (const Card& k : ChoosableCards(game_, pump_->chair())) {
    if (mainWindow_->CardWidget(k.Num) != nullptr)
      nums.push_back(k.Num);
  }
  std::sort(nums.begin(), nums.end(), [this](int a, int b) {
    return mainWindow_->CardWidget(a)->x() < mainWindow_->CardWidget(b)->x();
  });
  return nums;
}

void Program::Wire() {
  WireSignals();
  WireTableDialogs();
  WireMainWindow();
}

void Program::WireSignals() {
  QObject::connect(
      clubWindow_.get(), &ClubWindow::statisticsAsked, clubWindow_.get(),
      [this](const QString& member) { ShowStatistics(*clubWindow_, member.toStdString()); });
  QObject::connect(
      clubWindow_.get(), &ClubWindow::memberDeleted, clubWindow_.get(),
      [this](const QString& member) {
        historyWriter_->DeleteMember(member.toStdString());
        // A later member of the name starts afresh.
        if (const std::optional<std::string> name = ToCp1251(member.toStdString()).Bytes) {
          if (const std::optional<std::string> trouble = RemoveSavedGame(*name))
            WarnOnce(*trouble);
        }
      });
  QObject::connect(bidDialog_.get(), &BidDialog::undoAsked, bidDialog_.get(), [this] {
    if (pump_->WithdrawQuestion())
      EndHint();
  });
  QObject::connect(bidDialog_.get(), &BidDialog::hintAsked, bidDialog_.get(),
                   [this] { ShowHint(); });
}

void Program::WireTableDialogs() {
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
            // A practice game's end is no one's result.
            if (practice_.Active()) {
              done();
              return;
            }
            clubWindow_->Open(ClubMode::GameEnd, [this, done = std::move(done)](bool ok) {
              // OK starts the next game; closing the club ends the program.
              if (ok) {
                game_.Rules = mainWindow_->ChosenRules();
                pump_->DecideFirst(Decision::NewGame());
              } else
                mainWindow_->close();
              done();
            });
          },
      .Settings = [this](TableDialogs::Done done) { OpenSettings(std::move(done)); },
  });
}

void Program::WireMainWindow() {
  mainWindow_->SetLayout([this] { LayOutTable(*table_, view_, shown()); });
  mainWindow_->SetCommands({
      .Login =
          [this](std::function<void(bool)> loggedIn) {
            clubWindow_->Open(ClubMode::LogIn, std::move(loggedIn));
          },
      .ShowClubMenu = [this] { clubWindow_->Open(ClubMode::Standing); },
      .ShowAbout = [this] { aboutDialog_->open(); },
      .NewGame = [this] { AskNewGame(playForAll_); },
      .StartGame = [this] { StartGame(); },
      .Deal = [this] { Decide(Decision::Deal()); },
      .Next = [this] { Decide(Decision::Next()); },
      .TakeBack = [this] { Decide(Decision::TakeBack()); },
      .CardClick = [this](int num) { Decide(Decision::Card(num)); },
      .Settings = [this] { OpenSettings({}); },
      .ScoreSheet = [this] { scoreSheetDialog_->open(); },
  });
}

void Program::Decide(Decision decision) {
  // Without card controls there is nothing to play with.
  if (!mainWindow_->HasCards() || mainWindow_->IsShutDown())
    return;
  // The deal button after a practice deal brings the game back instead.
  if (practice_.Active() && decision.What == Decision::Kind::Deal && game_.Waiting == Wait::Deal) {
    EndPractice();
    return;
  }
  if (seated_) {
    // The host's game decides; it is sent when the view asks for it.
    EndHint();
    friend_->Decide(decision);
    return;
  }
  if (decision.What == Decision::Kind::NewGame)
    game_.Rules = mainWindow_->ChosenRules();
  EndHint();
  pump_->Decide(decision);
}

void Program::AskNewGame(bool playForAll) {
  // At a friend's table the host begins the games.
  if (seated_) {
    playMenu_->playForAllAction()->setChecked(playForAll_);
    return;
  }
  EndPractice();
  const auto begin = [this, playForAll] {
    playForAll_ = playForAll;
    Decide(Decision::NewGame());
  };
  if (game_.GameOver || !mainWindow_->HasCards()) {
    begin();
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
  QObject::connect(box, &QMessageBox::finished, box, [this, box, begin] {
    if (box->clickedButton() == box->button(QMessageBox::Yes))
      begin();
    // The game goes on as it was: so does the menu's check.
    playMenu_->playForAllAction()->setChecked(playForAll_);
  });
  box->open();
}

void Program::AskUndo() {
  if (!mainWindow_->HasCards() || mainWindow_->IsShutDown() || seated_)
    return;
  EndHint();
  pump_->Undo();
}

std::optional<Hint> Program::HintNow() const {
  // From what the person may see, as every person's hint is.
  if (seated_)
    return friend_->Asked() ? HintFromView(friend_->view()) : std::nullopt;
  return HintFromView(ViewOf(game_, pump_->chair()));
}

void Program::ShowHint() {
  const std::optional<Hint> hint = HintNow();
  if (!hint)
    return;
  QString text;
  switch (hint->For) {
    case Wait::Card:
      text = QCoreApplication::translate("Program", "Подсказка: ходи %1")
                 .arg(CardShortName(hint->Card));
      break;
    case Wait::Pass:
      text = QCoreApplication::translate("Program", "Подсказка: Левому %1, Правому %2")
                 .arg(CardShortName(hint->ToLeft), CardShortName(hint->ToRight));
      break;
    case Wait::Bid:
      text = hint->Bid == 0
                 ? QCoreApplication::translate("Program", "Подсказка: пас")
                 : QCoreApplication::translate("Program", "Подсказка: ставь %1").arg(hint->Bid);
      break;
    case Wait::Contract:
      text = QCoreApplication::translate("Program", "Подсказка: играй %1").arg(hint->Bid);
      break;
    case Wait::ThrowIn:
      text = hint->Yes ? QCoreApplication::translate("Program", "Подсказка: пересдать")
                       : QCoreApplication::translate("Program", "Подсказка: играть эту сдачу");
      break;
    default:
      return;
  }
  QLabel* status = mainWindow_->textLabel(TextId::Status);
  if (hint_.isEmpty())
    statusBeforeHint_ = status->text();
  hint_ = text;
  status->setText(text);
}

void Program::EndHint() {
  QLabel* status = mainWindow_->textLabel(TextId::Status);
  if (!hint_.isEmpty() && status->text() == hint_)
    status->setText(statusBeforeHint_);
  hint_.clear();
}

void Program::ShowLastTrick() {
  const GameState& shown = this->shown();
  if (shown.LastTrick.size() != SeatCount)
    return;
  lastTrickView_->ShowTrick(shown.LastTrick, shown.LastTrickWinner);
}

void Program::UpdateCommands() {
  const GameState& shown = this->shown();
  const bool idle = shown.Waiting == game_.Waiting;
  playMenu_->Enable(!seated_ && pump_->CanUndo(), shown.LastTrick.size() == SeatCount,
                    idle && HintNow().has_value());
  if (dealLogWindow_->isVisible())
    dealLogWindow_->ShowLog(shown.Log, shown.Said);
  standings_->ShowStandings(shown.Standings);
  if (seated_)
    NameFriendSeats();
  else
    mainWindow_->NameSeats(pump_->chair());
  if (Hosting())
    PlaceChatLine();
  ShowWhoDecides();
  scoreSheetDialog_->SetChair(chair());
  keys_->Refresh();
  if (!table_->Busy())
    MarkChoosable();
}

void Program::MarkChoosable() {
  // With everything shown: the mouse finds what the keys find, a card the game takes now.
  const CardList choosable = ChoosableCards(game_, pump_->chair());
  for (const Card& k : game_.Hand(Human)) {
    HotCard* card = mainWindow_->CardWidget(k.Num);
    if (card == nullptr)
      continue;
    const bool takes = std::find(choosable.begin(), choosable.end(), k) != choosable.end();
    card->setCursor(takes ? Qt::PointingHandCursor : Qt::ArrowCursor);
    card->SetHotMouse(takes && view_.HighlightPlayable);
  }
}

namespace {

std::string MemberName(const MemberRecord& member) {
  return {member.Name.Chars.data(),
          std::min<std::size_t>(member.Name.Length, member.Name.Chars.size())};
}

}  // namespace

namespace {

// The room a saved game's line leaves for the game and those before: the name and the key
// take the rest.
constexpr std::size_t SavedGameRoom = MaxSavedGameLine - 256;

// The game, then the games before the decisions that can be taken back, the earliest first,
// each after a tab: as many of the latest as the line has room for.
std::string SavedText(const GameState& game, const std::vector<GameState>& undoable) {
  std::string text = StateText(game);
  std::vector<std::string> before;
  std::size_t size = text.size();
  for (auto it = undoable.rbegin(); it != undoable.rend(); ++it) {
    std::string state = StateText(*it);
    if (size + 1 + state.size() > SavedGameRoom)
      break;
    size += 1 + state.size();
    before.push_back(std::move(state));
  }
  for (auto it = before.rbegin(); it != before.rend(); ++it)
    text += UndoSeparator + *it;
  return text;
}

// A saved game's text read back: the game, or why not; and the games before the decisions that
// can be taken back, none when one of them is not a game.
struct SavedPlay {
  std::optional<GameState> game;
  std::vector<GameState> undoable;
};

SavedPlay ReadSavedText(std::string_view text, std::string* why) {
  SavedPlay play;
  const std::size_t end = text.find(UndoSeparator);
  play.game = ReadStateText(GameOfState(text), why);
  for (std::size_t at = end; play.game && at != std::string_view::npos;) {
    const std::size_t next = text.find(UndoSeparator, at + 1);
    std::optional<GameState> before = ReadStateText(text.substr(at + 1, next - at - 1), nullptr);
    if (!before) {
      play.undoable.clear();
      break;
    }
    play.undoable.push_back(std::move(*before));
    at = next;
  }
  return play;
}

}  // namespace

void Program::StartGame() {
  if (!mainWindow_->HasCards() || mainWindow_->IsShutDown())
    return;
  const std::string name = MemberName(game_.Player);
  const std::string member = MemberKey(game_.Player);
  savingHeld_ = false;
  const SavedGames saved = ReadSavedGames();
  if (saved.message)
    WarnOnce(*saved.message);
  for (const SavedGame& entry : saved.games) {
    if (entry.name != name)
      continue;
    std::string why;
    SavedPlay play;
    std::optional<GameState>& state = play.game;
    if (!BelongsTo(entry, name, member)) {
      why = QCoreApplication::translate("Program", "её начал прежний член клуба с тем же именем")
                .toStdString();
    } else if (!(play = ReadSavedText(entry.state, &why)).game) {
      // The reader's reason is for whoever mends the file; the player is told in words.
      std::cerr << "drevik: the saved game in " << SavedGamesFile << " is refused: " << why << "\n";
      why = QCoreApplication::translate("Program", "её запись повреждена").toStdString();
    }
    if (state) {
      // The club's record of the member and the opponents chosen for the next deal stand;
      // the rest is the game as it was left, its rules, the deal with the players it was
      // dealt to and the people at the table.
      const MemberRecord record = game_.Player;
      SeatPlayers players = game_.Players;
      players.Kinds = state->Players.Kinds;
      players.People = state->Players.People;
      playForAll_ = players.People == PersonAtEverySeat;
      playMenu_->playForAllAction()->setChecked(playForAll_);
      game_ = std::move(*state);
      game_.Player = record;
      game_.Players = players;
      pump_->TakeUp(std::move(play.undoable));
      OpenTableAtStart();
      return;
    }
    // Kept aside, never written over by the new game.
    const KeptAside aside = SetAsideSavedGame(entry, why);
    savingHeld_ = !aside.kept;
    WarnOnce(aside.message);
    break;
  }
  Decide(Decision::NewGame());
  OpenTableAtStart();
}

void Program::SaveGame() {
  if (Hosting()) {
    TableTaken();
    return;
  }
  // The game put aside was kept before; a friend's table is its host's to keep.
  if (practice_.Active() || savingHeld_ || seated_)
    return;
  const std::string name = MemberName(game_.Player);
  if (name.empty())
    return;
  const std::optional<std::string> trouble =
      game_.GameOver
          ? RemoveSavedGame(name)
          : StoreSavedGame({name, SavedText(game_, pump_->Undoable()), MemberKey(game_.Player)});
  // Said once: the game goes on, unsaved, rather than a message at every card.
  if (trouble)
    WarnOnce(*trouble);
}

void Program::OpenSettings(std::function<void()> done) {
  settingsDialog_->Open([this, done = std::move(done)](bool confirmed) {
    // Between games the rules are open, and those chosen are the next games' too.
    if (confirmed && game_.GameOver)
      mainWindow_->ChooseRules(game_.Rules);
    if (done)
      done();
  });
}

void Program::WarnOnce(const std::string& text) {
  if (told_.insert(text).second)
    Warn(text);
}

void Program::OpenAnalysis() {
  // A friend's table holds no deal of its own to take apart: the others' cards are not here.
  if (seated_)
    return;
  // The friends' hands stay theirs until the deal is over.
  if (Hosting() && game_.Waiting != Wait::Deal) {
    OpenMessage(mainWindow_.get(), QMessageBox::Information,
                QCoreApplication::translate("Program", "Разбор сдачи"),
                QCoreApplication::translate("Program",
                                            "За столом с друзьями сдачу разбирают, когда она "
                                            "сыграна."));
    return;
  }
  const GameState* start = practice_.Active()   ? practice_.Start()
                           : pump_->DealStart() ? &*pump_->DealStart()
                                                : nullptr;
  std::optional<RecordedDeal> record = RecordOfDeal(game_, start);
  if (!record) {
    OpenMessage(mainWindow_.get(), QMessageBox::Information,
                QCoreApplication::translate("Program", "Разбор сдачи"),
                QCoreApplication::translate("Program", "Разбирать пока нечего: сдача не сыграна."));
    return;
  }
  analysisWindow_->ShowDeal(std::move(*record));
  analysisWindow_->show();
  analysisWindow_->raise();
}

void Program::PlayAgain(const RecordedDeal& record) {
  if (Hosting()) {
    OpenMessage(
        analysisWindow_.get(), QMessageBox::Information,
        QCoreApplication::translate("Program", "Сыграть снова"),
        QCoreApplication::translate("Program", "За столом с друзьями тренировочных сдач нет."));
    return;
  }
  // Between deals only: nothing of a deal under way is thrown away or half shown.
  if (game_.Waiting != Wait::Deal || shown().Waiting != Wait::Deal || pump_->Searching()) {
    OpenMessage(analysisWindow_.get(), QMessageBox::Information,
                QCoreApplication::translate("Program", "Сыграть снова"),
                QCoreApplication::translate("Program",
                                            "Сыграть сдачу снова можно между сдачами: доиграй "
                                            "эту."));
    return;
  }
  if (!practice_.Begin(game_, record)) {
    Warn(QCoreApplication::translate("Program", "Эту сдачу не удалось сдать снова.").toStdString());
    return;
  }
  mainWindow_->setWindowTitle(
      QCoreApplication::translate("Program", "Drevik — тренировочная сдача (не в зачет)"));
  analysisWindow_->hide();
  mainWindow_->raise();
  pump_->TakeUp();
}

void Program::EndPractice() {
  if (!practice_.Active())
    return;
  practice_.End(game_);
  mainWindow_->setWindowTitle(QStringLiteral("Drevik"));
  pump_->TakeUp();
}

void Program::Warn(const std::string& text) {
  OpenMessage(mainWindow_.get(), QMessageBox::Warning, QStringLiteral("Drevik"),
              QString::fromStdString(text));
}

void Program::ShowStatistics(QWidget& over, const std::string& member) {
  // Over a modal club window the statistics must be its own to take any clicks.
  if (statisticsWindow_->parentWidget() != &over)
    statisticsWindow_->setParent(&over, Qt::Dialog);
  statisticsWindow_->Open(member);
}

void Program::Start() {
  mainWindow_->ShowAsStored();
}

int RunProgram(std::uint32_t seed, const TableHosting& hosting) {
  Program program(seed);
  program.HostTables(hosting);
  const QuitSignals quitSignals([&program] { program.mainWindow().close(); });
  program.Start();
  return QApplication::exec();
}

}  // namespace drevik
