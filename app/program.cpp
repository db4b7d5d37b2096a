#include "app/program.h"

#include <QApplication>
#include <QFrame>
#include <QTimer>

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
  form1_ = std::make_unique<MainWindow>(game_, colours_);
  rubDlg_ = std::make_unique<SettingsDialog>(game_, *form1_, colours_, form1_.get());
  aboutBox_ = std::make_unique<AboutDialog>(form1_.get());
  // The club window makes its password dialog as it is created.
  form5_ = std::make_unique<ClubWindow>(game_, form1_.get());
  tabl_ = std::make_unique<ScoreSheetDialog>(game_, form1_.get());
  torgDlg_ = std::make_unique<BidDialog>(*tabl_, form1_.get(), [this] {
    const QFrame* desk = form1_->Bevel1;
    return QRect(desk->mapTo(form1_.get(), QPoint(0, 0)), desk->size());
  });
  table_ = std::make_unique<WidgetTable>(*form1_);
  session_ = std::make_unique<Session>(Session{game_, *table_, random_});
  Wire();
}

Program::~Program() = default;

void Program::Wire() {
  table_->SetDialogs({
      .Torg = [this](const QuestionRequest& request) { return torgDlg_->Ask(request); },
      .ScoreSheet = [this] { tabl_->exec(); },
      .Club = [this] { return form5_->ShowModal(); },
      .Settings = [this] { rubDlg_->Execute(); },
  });
  form1_->SetLayout([this] { LayOutTable(game_, *table_); });
  form1_->SetCommands({
      .Login =
          [this] {
            game_.ClubMode = 0;
            return form5_->ShowModal();
          },
      .ShowClubMenu =
          [this] {
            game_.ClubMode = 1;
            form5_->ShowModal();
          },
      .ShowAbout = [this] { aboutBox_->exec(); },
      .NewGame =
          [this] {
            // Without card controls there is nothing to play with.
            if (form1_->HasCards()) {
              NewGame(game_, *table_);
            }
          },
      .Deal = [this] { Deal(); },
      .Next = [this] { Next(game_, *table_); },
      .TakeBack = [this] { TakeBackPassedCards(*session_); },
      .CardClick = [this](int num) { CardClicked(*session_, num); },
      .Settings = [this] { rubDlg_->Execute(); },
      .ScoreSheet = [this] { tabl_->exec(); },
  });
}

void Program::Deal() {
  if (!form1_->HasCards() || game_.Quitting) {
    return;
  }
  if (dealing_) {
    // A new game was started inside the running deal, which has yet to return:
    // start the next deal once it has.
    QTimer::singleShot(0, form1_.get(), [this] { Deal(); });
    return;
  }
  dealing_ = true;
  PlayDeal(*session_);
  dealing_ = false;
}

void Program::Start() {
  form1_->show();
}

int RunProgram(std::uint32_t seed) {
  Program program(seed);
  program.Start();
  return QApplication::exec();
}

}  // namespace drevik
