#pragma once

#include <QColor>
#include <QColorDialog>
#include <QPointer>
#include <functional>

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

  // Opens the dialog over parent's window; chosen runs with the colour unless it is cancelled.
  void Pick(QWidget* parent, std::function<void(const QColor&)> chosen);
  QColor Last() const { return last_; }
  // The dialog while it is open, else nullptr.
  QColorDialog* Dialog() const { return open_; }

 private:
  QColor last_ = Qt::black;
  QPointer<QColorDialog> open_;
};

}  // namespace drevik
