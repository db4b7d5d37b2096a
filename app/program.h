#pragma once

#include <cstdint>
#include <memory>

#include "colour_choice.h"
#include "game_state.h"
#include "random.h"
#include "session.h"

namespace drevik {

class TAboutBox;
class TForm1;
class TForm5;
class TRubDlg;
class TTabl;
class TTorgDlg;
class WidgetTable;

// The running program: the game, its windows and the wiring between them. The
// windows are created once, in a fixed order, and live as long as the program;
// none of them deletes itself on closing.
class Program {
 public:
  explicit Program(std::uint32_t seed);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window; start-up continues from the event loop.
  void Start();

  Game& game() { return game_; }
  TForm1& Form1() { return *form1_; }
  TRubDlg& RubDlg() { return *rubDlg_; }
  TAboutBox& AboutBox() { return *aboutBox_; }
  TForm5& Form5() { return *form5_; }
  TTabl& Tabl() { return *tabl_; }
  TTorgDlg& TorgDlg() { return *torgDlg_; }

 private:
  void Wire();
  void Deal();

  Game game_;
  ColourChoice colours_;
  Random random_;
  // Declared in creation order, so they are released in the reverse order.
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TRubDlg> rubDlg_;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TTabl> tabl_;
  std::unique_ptr<TTorgDlg> torgDlg_;
  std::unique_ptr<WidgetTable> table_;
  std::unique_ptr<Session> session_;
  bool dealing_ = false;
};

// Runs the program in the current directory until its main window closes or the
// log-in is refused; the exit code.
int RunProgram(std::uint32_t seed);

}  // namespace drevik
