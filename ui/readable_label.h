#pragma once

#include <QLabel>
#include <functional>

namespace drevik {

// A label over a background the player chooses (the table's colour or picture). Its
// text colour (the palette's, which the settings store) is drawn while it stands out
// against what lies behind the label; else the text is drawn in black or white, so
// that nobody's talk is ever black on black. The stored colour stays as chosen.
class ReadableLabel : public QLabel {
  Q_OBJECT

 public:
  // The colour behind an area given in the parent's coordinates.
  using Backdrop = std::function<QColor(const QRect& area)>;

  ReadableLabel(QWidget* parent, Backdrop backdrop);

  // The colour the text is drawn in now.
  QColor ShownColour() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Backdrop backdrop_;
};

}  // namespace drevik
