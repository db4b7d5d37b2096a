// Renders every dialog to PNG files, to look at them: dialog_shots DIR. It speaks the
// desktop's language as the program does: LANG=en_US.UTF-8 dialog_shots DIR for English.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSlider>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "ui/about_dialog.h"
#include "ui/appearance.h"
#include "ui/bid_dialog.h"
#include "ui/colour_choice.h"
#include "ui/qt_translations.h"
#include "ui/score_sheet_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/stored_colour.h"

namespace {

using namespace drevik;

// Stands in for the table that the settings dialog speaks to. It reports a fixed blue as the
// message colour and drops every change, so the shots need no main window.
struct QuietTable : Appearance {
  QColor MessageColor() const override { return QColor(0, 0, 255); }
  void SetMessageColor(const QColor&) override {}
  void SetCardBacks(int) override {}
  void SetHotMouseOfClickable(bool) override {}
  void SetHotColour(const QColor&) override {}
};

// Events are processed between show and grab so that layout and pending updates are done before
// the picture is taken. The window is hidden again, so the next call shows it anew. A failed save
// is printed and returned as false.
bool Save(QWidget& window, const QDir& dir, const QString& name) {
  window.show();
  QApplication::processEvents();
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  const bool ok = window.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  window.hide();
  return ok;
}

// Appends seven deals to the sheet. The cells of a row run left, human, right, as the last row
// shows: 1001, 160 and 880 are the scores that main later gives to LeftSeat, Human and RightSeat.
void SampleGame(GameState& game) {
  const char name[] = "\xC2\xE0\xF1\xFF";  // "Вася" in code page 1251
  game.Player.Name.Length = 4;
  std::memcpy(game.Player.Name.Chars.data(), name, 4);
  const ScoreRow rows[] = {
      {{{120, KindScore}, {-120, KindScore}, {35, KindScore}}},
      {{{120, KindBolt}, {0, KindScore}, {155, KindScore}}},
      {{{260, KindScore}, {60, KindScore}, {0, KindBarrel1}}},
      {{{375, KindScore}, {-5, KindScore}, {880, KindOnBarrel}}},
      {{{0, KindBarrel2}, {40, KindScore}, {760, KindScore}}},
      {{{880, KindOnBarrel}, {120, KindScore}, {0, KindBarrel3}}},
      {{{1001, KindFinished}, {160, KindScore}, {880, KindOnBarrel}}},
  };
  // Declarers and results run parallel to the rows. The loop is bounded by rows alone, so a row
  // added there needs an entry in both.
  const int declarers[] = {Human, RightSeat, Human, LeftSeat, RightSeat, Human, Human};
  constexpr ContractResult Made = ContractResult::Made, Failed = ContractResult::Failed;
  const ContractResult results[] = {Failed, Made, Made, Made, Failed, Made, Made};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    game.Sheet.push_back(rows[i]);
    game.Sheet.back().Declarer = static_cast<std::int8_t>(declarers[i]);
    game.Sheet.back().Contract = 120 + 5 * static_cast<int>(i);
    game.Sheet.back().Result = results[i];
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Checked after QApplication is made, since Qt takes its own options out of argc and argv: with
  // -platform offscreen before DIR, argc is 2 again here.
  if (argc != 2) {
    std::fprintf(stderr, "usage: dialog_shots DIR\n");
    return 2;
  }
  QTranslator gameTexts;
  QTranslator qtTexts;
  // Installed before any dialog is built, so that texts translated in a constructor are found. Qt
  // does not own the translators, which is why they live as long as main.
  InstallTranslations(DesktopLanguage(), {&gameTexts, &qtTexts});
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(dir.path()))
    return 1;

  GameState game;
  TableView view;
  SampleGame(game);
  game.Rules = IntToRules(DefaultRules);
  view.AnimationStep = 25;
  view.HighlightPlayable = true;
  view.HighlightColour = StoredFromColour(QColor(255, 0, 0));
  view.CardBack = 1;
  // Declared before the dialogs it is parent to: locals are destroyed in reverse order, so the
  // dialogs go first and the parent does not delete objects on the stack.
  QWidget main;
  main.setGeometry(100, 50, 700, 500);
  ScoreSheetDialog sheet(game, &main);
  // The rectangle is 177 wide and centred in the parent's 700: (700 - 177) / 2 = 261.
  BidDialog bidDialog(sheet, &main, [] { return QRect(261, 70, 177, 160); });
  QuietTable table;
  ColourChoice colours;
  SettingsDialog settings(game, view, table, colours);
  AboutDialog about;

  bool ok = true;
  const std::pair<int, const char*> modes[] = {{0, "bid-dialog-mode0-bid"},
                                               {1, "bid-dialog-mode1-declare"},
                                               {5, "bid-dialog-mode5-two-nines"},
                                               {11, "bid-dialog-mode11-left"},
                                               {13, "bid-dialog-mode13-marriage"}};
  for (const auto& [mode, name] : modes) {
    QuestionRequest request;
    request.Mode = static_cast<Question>(mode);
    request.TrackMax = 8;
    request.TrackPos = mode == 0 ? 0 : 4;
    // The minimum equals the position, so the track starts at its lowest value: 0 of 0 to 8 for
    // mode 0, 4 of 4 to 8 for the others.
    request.TrackMin = request.TrackPos;
    bidDialog.Prepare(request);
    // &= does not short-circuit, so after a failed shot the later ones are still made.
    ok &= Save(bidDialog, dir, QString::fromLatin1(name));
  }
  // The last offer, 120: no track bar, the hint in its place.
  QuestionRequest last;
  last.TrackMin = last.TrackPos = 4;
  last.TrackVisible = false;
  last.Hint = "Ставишь ?";
  bidDialog.Prepare(last);
  ok &= Save(bidDialog, dir, QStringLiteral("bid-dialog-mode0-last-offer"));
  QuestionRequest pass;
  pass.TrackVisible = pass.ReadoutVisible = pass.OkEnabled = false;
  pass.Hint = "Дави \"ПАС\"";
  pass.Ceiling = 120;
  bidDialog.Prepare(pass);
  ok &= Save(bidDialog, dir, QStringLiteral("bid-dialog-mode0-press-pass"));

  ok &= Save(sheet, dir, QStringLiteral("score-sheet"));
  // Two deals more: the first rows scroll away so that the latest stay in view.
  const ScoreSheet firstRows(game.Sheet.begin(), game.Sheet.begin() + 2);
  // The two rows are copied out first, since insert must not be given iterators into the container
  // it changes. The sheet then has 7 + 2 = 9 rows.
  game.Sheet.insert(game.Sheet.begin(), firstRows.begin(), firstRows.end());
  ok &= Save(sheet, dir, QStringLiteral("score-sheet-nine-deals"));
  // The last row's scores: the left player has finished; the member's record counts the game.
  game.Score(LeftSeat).Score = 1001;
  game.Score(Human).Score = 160;
  game.Score(RightSeat).Score = 880;
  game.Player.Result = 460;
  game.Player.Games = 6;
  game.Player.Rating = 77;
  game.GameOver = true;
  ok &= Save(sheet, dir, QStringLiteral("score-sheet-game-over"));
  game.GameOver = true;
  ok &= Save(settings, dir, QStringLiteral("settings-between-games"));
  game.GameOver = false;
  view.HighlightPlayable = false;
  ok &= Save(settings, dir, QStringLiteral("settings-during-game"));
  ok &= Save(about, dir, QStringLiteral("about-ace-of-diamonds"));
  // Save has hidden the window, so it is shown before the picture is changed. The show inside Save
  // then finds it visible and sends no second show event.
  about.show();
  about.ShowNextPicture();
  ok &= Save(about, dir, QStringLiteral("about-back"));
  return ok ? 0 : 1;
}
