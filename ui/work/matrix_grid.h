// The matrix panel's string grid. Row 0 and column 0 are the fixed headers, drawn rather than
// stored; the data cell in column c, row r holds the arc from vertex r to vertex c. The
// in-place editor is always open on the current cell. Whether a cell may become current is
// asked of the function the grid is given (as Qt's item models answer flags()); a refused cell
// never becomes current. The grid is also the string grid that the graph fills and reads.
#pragma once

#include <QTableWidget>
#include <functional>

#include "model/grid.h"

class QLineEdit;
class QPainter;

class MatrixGrid : public QTableWidget, public StringGrid {
  Q_OBJECT

 public:
  static constexpr int DefaultColWidth = 34;
  static constexpr int DefaultRowHeight = 19;

  // cellEditable(column, row): may the data cell become the current, edited cell.
  using CellTest = std::function<bool(int col, int row)>;
  MatrixGrid(CellTest cellEditable, QWidget* parent);

  // ---- The string grid ----
  int ColCount() const override { return columnCount(); }
  int RowCount() const override { return rowCount(); }
  void SetColCount(int count) override;
  void SetRowCount(int count) override;
  int FixedCols() const override { return 1; }
  int FixedRows() const override { return 1; }
  std::string Cell(int col, int row) const override;
  void SetCell(int col, int row, const std::string& text) override;

  // The current cell; -1 while the grid has no data cell.
  int Col() const { return CurrentCol; }
  int Row() const { return CurrentRow; }
  // Makes the cell current unless it is a header, lies outside the grid or the window refuses
  // it (MatrixSelectCell); true when the cell is current afterwards.
  bool MoveTo(int col, int row);
  // When the current cell is refused in the view now shown, moves to the first cell that is
  // allowed, row by row; with none allowed the editor stays closed.
  void SettleOnAllowedCell();

  // The in-place editor, always open on the current cell.
  QLineEdit* Editor() const { return CellEditor; }
  // Gives the keyboard to the editor, or to the grid itself while the editor is closed.
  void TakeFocus();
  QString CellText(int col, int row) const;

  // The text drawn in a cell: a data cell's own, X followed by the vertex number in a header,
  // X in the corner and on the diagonal. A screen reader reads the same.
  QString ShownText(int col, int row) const;
  // Paints one cell over the grid's own drawing (MatrixDrawCell).
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect) const;
  // While the grid is printed every cell is drawn on white.
  void SetPrintColours(bool on);
  bool PrintColours() const { return Printing; }

 signals:
  // The user changed the text of the current cell (col, row) to text (MatrixSetEditText).
  void TextEdited(int col, int row, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The editor's keys; true when the key was used up here.
  bool EditorKeyPress(QKeyEvent* event);
  // The grid's own keys while it holds the keyboard itself.
  bool GridKeyPress(QKeyEvent* event);
  // Tab and the arrows move between cells; left and right only where they leave the cell.
  bool MoveKey(int key, bool leftLeaves, bool rightLeaves);
  // The grid's own Tab: the next cell to the right, on to the next row, back to the first.
  void TabMove(bool backwards);
  void KeepCurrentInside();
  // Gives the header row and column cells to read, and the view's hidden headers the same
  // names.
  void LabelHeaders();
  void PlaceEditor();
  void EditorEdited(const QString& text);
  // The column whose right edge lies under x in the header row, or -1.
  int ColumnEdgeAt(const QPoint& pos) const;

  CellTest CellEditable;
  bool Printing = false;
  QLineEdit* CellEditor = nullptr;
  int CurrentCol = 1;
  int CurrentRow = 1;
  int ResizedColumn = -1;  // the column whose width follows the mouse
};
