#include "ui/score_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace drevik {

namespace {

constexpr int Pitch = ScoreGrid::RowHeight + ScoreGrid::LineWidth;
constexpr int WheelNotch = 120;

}  // namespace

ScoreGrid::ScoreGrid(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScoreGrid::SetColumnWidth(int width) {
  colWidth_ = std::max(width, 1);
  update();
}

void ScoreGrid::SetRowCount(int rows) {
  rowCount_ = std::max(rows, 2);
  if (selectedRow_ >= rowCount_)
    selectedRow_ = NoRow;
  SetTopRow(topRow_);
  update();
}

void ScoreGrid::SetTopRow(int row) {
  // The last row may come up to the top but never leave the view.
  topRow_ = std::clamp(row, 1, rowCount_ - 1);
  update();
}

void ScoreGrid::SelectRow(int row) {
  selectedRow_ = (row >= 1 && row < rowCount_) ? row : NoRow;
  update();
}

int ScoreGrid::VisibleRowCount() const {
  return std::max((height() - Pitch) / Pitch, 1);
}

QRect ScoreGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= Columns || row < 0 || (row > 0 && row < topRow_))
    return {};
  const int slot = row == 0 ? 0 : row - topRow_ + 1;
  const QRect rect(col * (colWidth_ + LineWidth), slot * Pitch, colWidth_, RowHeight);
  return rect.top() < height() ? rect : QRect();
}

void ScoreGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const int lastSlot = height() / Pitch;
  for (int slot = 0; slot <= lastSlot; ++slot) {
    const int row = slot == 0 ? 0 : topRow_ + slot - 1;
    if (row >= rowCount_)
      break;
    for (int col = 0; col < Columns; ++col) {
      const QRect cell = CellRect(col, row);
      painter.fillRect(cell.adjusted(0, 0, LineWidth, LineWidth), palette().color(QPalette::Mid));
      painter.fillRect(cell, row == 0 ? palette().color(QPalette::Button) : QColor(Qt::white));
      if (!draw_)
        continue;
      painter.save();
      painter.setClipRect(cell);
      draw_(painter, col, row, cell, row == selectedRow_);
      painter.restore();
    }
  }
}

void ScoreGrid::MoveSelection(int row) {
  if (selectedRow_ == NoRow)
    return;
  SelectRow(std::clamp(row, 1, rowCount_ - 1));
  if (selectedRow_ < topRow_)
    SetTopRow(selectedRow_);
  else if (selectedRow_ >= topRow_ + VisibleRowCount())
    SetTopRow(selectedRow_ - VisibleRowCount() + 1);
}

void ScoreGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      MoveSelection(selectedRow_ - 1);
      break;
    case Qt::Key_Down:
      MoveSelection(selectedRow_ + 1);
      break;
    case Qt::Key_PageUp:
      MoveSelection(selectedRow_ - VisibleRowCount());
      break;
    case Qt::Key_PageDown:
      MoveSelection(selectedRow_ + VisibleRowCount());
      break;
    case Qt::Key_Home:
      MoveSelection(1);
      break;
    case Qt::Key_End:
      MoveSelection(rowCount_ - 1);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

int ScoreGrid::RowAt(int y) const {
  const int slot = y / Pitch;
  if (slot == 0)
    return 0;
  const int row = topRow_ + slot - 1;
  return row < rowCount_ ? row : NoRow;
}

void ScoreGrid::mousePressEvent(QMouseEvent* event) {
  const int row = RowAt(event->position().toPoint().y());
  // An empty sheet has nothing to pick.
  if (row >= 1 && selectedRow_ != NoRow)
    SelectRow(row);
}

void ScoreGrid::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / WheelNotch;
  if (notches != 0)
    SetTopRow(topRow_ - notches);
  event->accept();
}

}  // namespace drevik
