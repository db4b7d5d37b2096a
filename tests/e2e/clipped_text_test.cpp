// No text of any window is cut by its control, at the scale the test runs at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTranslator>
#include <string>
#include <vector>

#include "app/program.h"
#include "club/club_window.h"
#include "club/password_dialog.h"
#include "game/model/question.h"
#include "tests/temp_cwd.h"
#include "ui/about_dialog.h"
#include "ui/bid_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"
#include "ui/score_sheet_dialog.h"
#include "ui/settings_dialog.h"

namespace drevik::test {
namespace {

// Falls back to the class name when a control has no object name, so a failure line still says
// what kind of control it is.
std::string Name(const QWidget* w) {
  const QString text = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                 : w->objectName();
  return text.toStdString();
}

// Every visible control of window whose text does not fit it, with why.
std::vector<std::string> Clipped(const QWidget& window) {
  std::vector<std::string> cut;
  const auto say = [&](const QWidget* w, const QString& text, const std::string& why) {
    cut.push_back(window.windowTitle().toStdString() + ": " + Name(w) + " \"" + text.toStdString() +
                  "\" " + why);
  };
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    // isVisible is false while the window is hidden, so a window checked before it is shown would
    // pass with nothing measured. Controls of child dialogs are found too, but belong to another
    // window() and are skipped.
    if (!w->isVisible() || w->window() != &window)
      continue;
    const QFontMetrics metrics(w->font());
    // A control reaching past its parent is cut there, whatever its text.
    if (w->parentWidget() != &window &&
        !qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) &&
        !w->parentWidget()->rect().contains(w->geometry()) &&
        (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)))
      say(w, w->property("text").toString(), "reaches past its parent");
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      // A wrapped label may use more lines and rich text is laid out differently, so neither is
      // held to its one-line size.
      if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
        continue;
      const QSize need = label->sizeHint();
      if (need.width() > label->width())
        say(w, label->text(), "is wider than its label");
      if (need.height() > label->height())
        say(w, label->text(), "is taller than its label");
      // findChildren also reaches nested edits; the parent check below keeps the siblings, whose
      // geometry is in the label's own coordinates.
      for (const QLineEdit* edit : w->parentWidget()->findChildren<QLineEdit*>()) {
        // The part the text takes up, counted from the label's left edge. A label at x 10, 100
        // wide and needing 60, is drawn from 10 to 69; with the 2 pixels added below, an edit box
        // at 71 in the same row touches it and one at 72 does not.
        const QRect drawn(label->pos(),
                          QSize(std::min(need.width(), label->width()), label->height()));
        if (edit->isVisible() && edit->parentWidget() == w->parentWidget() &&
            drawn.adjusted(0, 0, 2, 0).intersects(edit->geometry()))
          say(w, label->text(),
              qPrintable(QStringLiteral("ends at %1, touching an edit box at %2")
                             .arg(drawn.right())
                             .arg(edit->x())));
      }
    } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
      if (box->sizeHint().width() > box->width() || box->sizeHint().height() > box->height())
        say(w, box->text(), "does not fit its check box");
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
      if (radio->sizeHint().width() > radio->width())
        say(w, radio->text(), "does not fit its radio button");
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      // The need is summed by hand, not taken from sizeHint. Text 50 wide, a style margin of 6 and
      // a 16 pixel icon need 50 + 12 + 20 = 82.
      const int margin = 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      const int need = metrics.horizontalAdvance(button->text()) + margin + icon;
      if (need > button->width())
        say(w, button->text(),
            qPrintable(
                QStringLiteral("needs %1 of its button's %2").arg(need).arg(button->width())));
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
      if (metrics.horizontalAdvance(group->title()) + 16 > group->width())
        say(w, group->title(), "is wider than its frame");
    } else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
      const QHeaderView* header = table->horizontalHeader();
      for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(column);
        // A column without a header item has no text to cut, and a hidden one shows none.
        if (!item || header->isSectionHidden(column))
          continue;
        // The position follows the horizontal scroll, and right is one past the last pixel: a
        // column at 200 that is 80 wide ends at 280 and just fits a viewport of 280.
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        if (right > table->viewport()->width())
          say(w, item->text(), "runs under the scroll bar");
        if (QFontMetrics(header->font()).horizontalAdvance(item->text()) + 8 >
            header->sectionSize(column))
          say(w, item->text(),
              qPrintable(QStringLiteral("needs %1 of its column's %2; columns end at %3 of %4")
                             .arg(QFontMetrics(header->font()).horizontalAdvance(item->text()) + 8)
                             .arg(header->sectionSize(column))
                             .arg(header->length())
                             .arg(table->viewport()->width())));
      }
    }
  }
  return cut;
}

// Joined into one string, so that a comparison with the empty string prints each cut text in a
// single failure.
std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines)
    all += line + "\n";
  return all;
}

void ExpectWhole(QWidget& window) {
  // Showing the window and running the pending events lets the layouts settle; sizes read earlier
  // need not be the ones on screen.
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(Lines(Clipped(window)), "");
  window.hide();
}

// In each language the program speaks: the English texts are often longer.
class ClippedText : public testing::TestWithParam<Language> {};

TEST_P(ClippedText, NoWindowCutsItsTexts) {
  const TempCwd cwd;
  // Both translators are declared before the program, so they outlive it, and are installed before
  // it is built, so texts translated during its construction are in the chosen language already.
  QTranslator game;  // removed again when they go
  QTranslator qt;
  ASSERT_TRUE(InstallTranslations(GetParam(), {&game, &qt}));
  Program program(1);
  ExpectWhole(program.aboutDialog());
  ExpectWhole(program.settingsDialog());
  ExpectWhole(program.scoreSheetDialog());
  // The grid's headers come with a mode.
  program.clubWindow().Open(ClubMode::LogIn);
  // Open has shown the window in its mode, so the steps of ExpectWhole are done by hand around it.
  QApplication::processEvents();
  EXPECT_EQ(Lines(Clipped(program.clubWindow())), "");
  program.clubWindow().hide();
  // The password dialog is a child of the club window but a window of its own, so the check above
  // passed over its controls.
  ExpectWhole(*program.clubWindow().findChild<PasswordDialog*>());
  for (const Question mode : {Question::Bid, Question::Declare, Question::Under14,
                              Question::RightFourNines, Question::Marriage}) {
    // One dialog serves every question, so it is prepared anew before each showing and measured
    // once per mode.
    QuestionRequest request;
    request.Mode = mode;
    request.Hint = "Подвинь движок";
    program.bidDialog().Prepare(request);
    ExpectWhole(program.bidDialog());
  }
  program.mainWindow().ShowAsStored();
  EXPECT_EQ(Lines(Clipped(program.mainWindow())), "");
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, ClippedText,
                         testing::Values(Language::Russian, Language::English),
                         [](const testing::TestParamInfo<Language>& param) {
                           // The names must be unique within the suite. Whatever is not English is
                           // called Russian here, so a third language needs a name of its own.
                           return param.param == Language::English ? "English" : "Russian";
                         });

}  // namespace
}  // namespace drevik::test
