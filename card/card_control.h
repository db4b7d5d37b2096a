#pragma once

#include <QImage>
#include <QWidget>

namespace drevik {

// A windowless control that shows one picture at its top-left corner, or scaled
// to its size while Stretch is on. It paints on its parent's surface (no native
// window); the picture's transparent rounded corners let the table show through.
class CardControl : public QWidget {
  Q_OBJECT

 public:
  explicit CardControl(QWidget* parent = nullptr);

  // What is drawn: a copy of the face or the back, the highlighted face, or one
  // of these with a caption. Empty until the card is first shown.
  const QImage& Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  virtual void SetStretch(bool on);

  // The number the owner gives the card (1..24 on the table).
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // Moves and resizes the card and repaints at once, without waiting for the
  // event loop, everything of the parent that is invalid: the vacated and the
  // newly covered area.
  void SetBoundsAndUpdate(const QRect& bounds);

 signals:
  // A left-button press and release over the card.
  void clicked(drevik::CardControl* card);

 protected:
  void SetPicture(const QImage& picture);
  QImage& MutablePicture() { return picture_; }
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool stretch_ = false;
  bool pressed_ = false;
  int tag_ = 0;
};

}  // namespace drevik
