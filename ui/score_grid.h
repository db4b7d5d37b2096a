#pragma once

#include <QWidget>
#include <functional>

namespace drevik {

// A grid of owner-drawn cells with one fixed header row, whole-row selection and
// no scroll bars: the wheel and the arrow keys scroll it.
class ScoreGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Columns = 3;
  static constexpr int RowHeight = 25;
  static constexpr int LineWidth = 1;
  static constexpr int NoRow = -1;

  using DrawCell = std::function<void(QPainter&, int col, int row, const QRect&, bool selected)>;

  explicit ScoreGrid(QWidget* parent);

  void SetDrawCell(DrawCell draw) { draw_ = std::move(draw); }
  void SetColumnWidth(int width);
  int ColumnWidth() const { return colWidth_; }

  // Rows count the header row 0.
  void SetRowCount(int rows);
  int RowCount() const { return rowCount_; }
  // The first data row in view, below the header.
  void SetTopRow(int row);
  int TopRow() const { return topRow_; }
  // The selected row, or NoRow.
  void SelectRow(int row);
  int SelectedRow() const { return selectedRow_; }
  // Data rows that fit below the header.
  int VisibleRowCount() const;
  // Where a cell is drawn; an empty rectangle when it is out of view.
  QRect CellRect(int col, int row) const;
  // The row drawn at height y, the header 0; NoRow below the last row.
  int RowAt(int y) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void MoveSelection(int row);

  DrawCell draw_;
  int colWidth_ = 64;
  int rowCount_ = 2;
  int topRow_ = 1;
  int selectedRow_ = NoRow;
};

}  // namespace drevik
