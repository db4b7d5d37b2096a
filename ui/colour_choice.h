#pragma once

#include <QColor>
#include <optional>

class QColorDialog;
class QWidget;

namespace drevik {

// The one colour dialog of the program. It opens with the colour last chosen
// in it, whatever that colour was chosen for.
class ColourChoice {
 public:
  ColourChoice();
  ~ColourChoice();
  ColourChoice(const ColourChoice&) = delete;
  ColourChoice& operator=(const ColourChoice&) = delete;

  // Runs the dialog modally over parent; the chosen colour, or nothing when cancelled.
  std::optional<QColor> Pick(QWidget* parent);
  QColor Last() const { return last_; }
  // The open dialog while Pick runs, else nullptr.
  QColorDialog* Dialog() const { return open_; }

 private:
  QColor last_ = Qt::black;
  QColorDialog* open_ = nullptr;
};

}  // namespace drevik
