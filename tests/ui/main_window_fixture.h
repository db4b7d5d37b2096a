#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFrame>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "card/frame_pacer.h"
#include "game/flow/flow.h"
#include "game/model/game_state.h"
#include "game/table/layout.h"
#include "game/table/show_event.h"
#include "tests/temp_cwd.h"
#include "tests/ui/colour_answer.h"
#include "ui/colour_choice.h"
#include "ui/main_window.h"
#include "ui/widget_table.h"

namespace drevik::test {

// The main window with its table, logged in without the club window, so that
// its start-up, menus and layout can be checked on their own.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    FramePacer::SetEnabled(false);
    table.SetDialogs({.Announce = nullptr,
                      .ScoreSheet = nullptr,
                      .Club = nullptr,
                      .Settings = [this](TableDialogs::Done done) {
                        ++settingsShown;
                        done();
                      }});
    form.SetLayout([this] { LayOutTable(table, view, game); });
    form.SetCommands({.Login = [this](auto loggedIn) { loggedIn(loginAnswer); },
                      .ShowClubMenu = [this] { commandsRun.push_back("club"); },
                      .ShowAbout = [this] { commandsRun.push_back("about"); },
                      .NewGame =
                          [this] {
                            commandsRun.push_back("new game");
                            Step(Decision::NewGame());
                          },
                      .StartGame = [this] { Step(Decision::NewGame()); },
                      .Deal = [] {},
                      .Next = [this] { ++nextPressed; },
                      .TakeBack = [] {},
                      .CardClick = [this](int num) { cardsClicked.push_back(num); },
                      .Settings = [this] { commandsRun.push_back("settings"); },
                      .ScoreSheet = [this] { commandsRun.push_back("score sheet"); }});
  }

  // Shows the window as the program does and runs its start-up.
  void Start() {
    form.ShowAsStored();
    form.StartUp();
    QApplication::processEvents();
  }

  // Sizes the window so that the table has the given size.
  void SizeTable(QSize size) {
    form.setMinimumSize(0, 0);
    for (int i = 0; i < 3 && form.tablePanel()->size() != size; ++i) {
      form.resize(form.size() + size - form.tablePanel()->size());
      QApplication::processEvents();
    }
  }

  // Steps the game, showing its events on the window's table at once.
  bool Step(Decision decision) {
    struct Shown : EventSink {
      explicit Shown(MainWindowTest& test) : t(test) {}
      void Happened(const Event& event, const GameState& now) override {
        ShowEvent(t.table, t.view, event, now);
      }
      MainWindowTest& t;
    } shown(*this);
    return Changed(Apply(game, Human, decision, &shown));
  }

  TempCwd dir;
  GameState game;
  TableView view;
  ColourChoice colours;
  MainWindow form{game, view, colours};
  WidgetTable table{form};
  bool loginAnswer = true;
  int settingsShown = 0;
  int nextPressed = 0;
  std::vector<int> cardsClicked;
  std::vector<std::string> commandsRun;  // menu commands, in order
};

}  // namespace drevik::test
