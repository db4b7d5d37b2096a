#include "app/program.h"

#include <QApplication>
#include <QFrame>
#include <QTimer>

#include "app/quit_signals.h"
#include "club/club_window.h"
#include "game/deal.h"
#include "game/layout.h"
#include "game/prikup.h"
#include "ui/about_dialog.h"
#include "ui/bid_dialog.h"
#include "ui/main_window.h"
#include "ui/score_sheet_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/widget_table.h"

namespace drevik {

Program::Program(std::uint32_t seed) : random_(seed) {
  mainWindow_ = std::make_unique<MainWindow>(game_, driver_, view_, colours_);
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
  session_ = std::make_unique<Session>(Session{game_, driver_, view_, *table_, random_});
  Wire();
}

Program::~Program() = default;

void Program::Wire() {
  table_->SetDialogs({
      .Ask = [this](const QuestionRequest& request) { return bidDialog_->Ask(request); },
      .ScoreSheet = [this] { scoreSheetDialog_->exec(); },
      .Club = [this](ClubMode mode) { return clubWindow_->ShowModal(mode); },
      .Settings = [this] { settingsDialog_->Execute(); },
  });
  mainWindow_->SetLayout([this] { LayOutTable(*session_); });
  mainWindow_->SetCommands({
      .Login = [this] { return clubWindow_->ShowModal(ClubMode::LogIn); },
      .ShowClubMenu = [this] { clubWindow_->ShowModal(ClubMode::Standing); },
      .ShowAbout = [this] { aboutDialog_->exec(); },
      .NewGame =
          [this] {
            // Without card controls there is nothing to play with.
            if (mainWindow_->HasCards()) {
              NewGame(*session_);
            }
          },
      .Deal = [this] { Deal(); },
      .Next = [this] { Next(*session_); },
      .TakeBack = [this] { TakeBackPassedCards(*session_); },
      .CardClick = [this](int num) { CardClicked(*session_, num); },
      .Settings = [this] { settingsDialog_->Execute(); },
      .ScoreSheet = [this] { scoreSheetDialog_->exec(); },
  });
}

void Program::Deal() {
  if (!mainWindow_->HasCards() || driver_.Quitting) {
    return;
  }
  if (dealing_) {
    // A new game was started inside the running deal, which has yet to return:
    // start the next deal once it has.
    QTimer::singleShot(0, mainWindow_.get(), [this] { Deal(); });
    return;
  }
  dealing_ = true;
  PlayDeal(*session_);
  dealing_ = false;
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
