#include "app/program.h"

#include <QApplication>
#include <QFrame>
#include <QTimer>

#include "app/quit_signals.h"
#include "club/club_window.h"
#include "game/flow.h"
#include "game/layout.h"
#include "game/show_event.h"
#include "ui/about_dialog.h"
#include "ui/bid_dialog.h"
#include "ui/main_window.h"
#include "ui/score_sheet_dialog.h"
#include "ui/settings_dialog.h"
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
  Wire();
}

Program::~Program() = default;

void Program::Wire() {
  table_->SetDialogs({
      .Announce = [this](const QuestionRequest& request) { bidDialog_->Ask(request); },
      .ScoreSheet = [this] { scoreSheetDialog_->exec(); },
      .Club =
          [this] {
            // OK starts the next game; closing the club ends the program.
            if (clubWindow_->ShowModal(ClubMode::GameEnd))
              held_.push_front(Decision::NewGame());
            else
              mainWindow_->close();
          },
      .Settings = [this] { settingsDialog_->Execute(); },
  });
  mainWindow_->SetLayout([this] { LayOutTable(*table_, view_, shown_); });
  mainWindow_->SetCommands({
      .Login = [this] { return clubWindow_->ShowModal(ClubMode::LogIn); },
      .ShowClubMenu = [this] { clubWindow_->ShowModal(ClubMode::Standing); },
      .ShowAbout = [this] { aboutDialog_->exec(); },
      .NewGame = [this] { Decide(Decision::NewGame()); },
      .Deal = [this] { Decide(Decision::Deal()); },
      .Next = [this] { Decide(Decision::Next()); },
      .TakeBack = [this] { Decide(Decision::TakeBack()); },
      .CardClick = [this](int num) { Decide(Decision::Card(num)); },
      .Settings = [this] { settingsDialog_->Execute(); },
      .ScoreSheet = [this] { scoreSheetDialog_->exec(); },
  });
}

void Program::Happened(const Event& event, const GameState& now) {
  events_.emplace_back(event, now);
}

void Program::Decide(Decision decision) {
  // Without card controls there is nothing to play with.
  if (!mainWindow_->HasCards() || mainWindow_->IsShutDown())
    return;
  held_.push_back(decision);
  Run();
}

void Program::Run() {
  // Decisions taken while the table is busy wait below; this call shows them.
  if (running_)
    return;
  running_ = true;
  while (!mainWindow_->IsShutDown()) {
    if (!events_.empty()) {
      const auto [event, now] = events_.front();
      events_.pop_front();
      shown_ = now;
      ShowEvent(*table_, view_, event, shown_);
    } else if (!held_.empty()) {
      const Decision decision = held_.front();
      held_.pop_front();
      Apply(game_, decision, this);
    } else if (const auto question = PendingQuestion(game_)) {
      const QuestionAnswer answer = bidDialog_->Ask(*question);
      if (!mainWindow_->IsShutDown())
        held_.push_back(Decision::Answer(answer.Ok, answer.Position));
    } else {
      break;
    }
  }
  running_ = false;
}

void Program::Start() {
  mainWindow_->show();
}

int RunProgram(std::uint32_t seed) {
  Program program(seed);
  const QuitSignals quitSignals([&program] { program.mainWindow().close(); });
  program.Start();
  return QApplication::exec();
}

}  // namespace drevik
