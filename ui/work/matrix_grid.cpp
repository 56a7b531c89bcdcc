#include "ui/work/matrix_grid.h"

#include <QAccessible>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "paint/painter_surface.h"
#include "ui/work/texts.h"

namespace {

constexpr TColor HeaderColour = 0xAFBFCF;
constexpr TColor EditableColour = 0x99AA99;
constexpr TColor RefusedColour = 0xC0C0C0;  // silver
constexpr TColor GridColour = 0xAABBCC;

// A cell of the grid: it tells a screen reader the text the grid draws in it, so that the
// headers, which are drawn and not stored, read X1, X2, and so on.
class GridCell : public QTableWidgetItem {
 public:
  explicit GridCell(const QString& text = QString()) : QTableWidgetItem(text) {
    setFlags(Qt::ItemIsEnabled);
  }
  QVariant data(int role) const override {
    if (role == Qt::AccessibleTextRole) {
      if (const auto* grid = qobject_cast<const MatrixGrid*>(tableWidget())) {
        return grid->ShownText(column(), row());
      }
    }
    return QTableWidgetItem::data(role);
  }
  QTableWidgetItem* clone() const override { return new GridCell(*this); }
};

// Every cell is painted by the grid itself, over whatever the view would draw.
class CellPainter : public QStyledItemDelegate {
 public:
  explicit CellPainter(MatrixGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    Grid->DrawCell(*painter, index.column(), index.row(), option.rect);
  }

 private:
  MatrixGrid* Grid;
};

}  // namespace

MatrixGrid::MatrixGrid(CellTest cellEditable, QWidget* parent)
    : QTableWidget(parent), CellEditable(std::move(cellEditable)) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
  verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setItemDelegate(new CellPainter(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setFrameShape(QFrame::NoFrame);
  setShowGrid(true);
  setFocusPolicy(Qt::ClickFocus);
  setCornerButtonEnabled(false);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setMouseTracking(true);

  QPalette colours = palette();
  colours.setColor(QPalette::Base, ToQColor(GridColour));
  colours.setColor(QPalette::Window, ToQColor(GridColour));
  colours.setColor(QPalette::Text, ToQColor(clNavy));
  setPalette(colours);

  // The editor lies over its cell but is the grid's sibling: a screen reader finds it among the
  // panel's controls, where a table's own children are only its cells.
  CellEditor = new QLineEdit(parentWidget() != nullptr ? parentWidget() : viewport());
  CellEditor->setObjectName("MatrixEditor");
  CellEditor->setAccessibleName(Text(AccessibleNames::CellEditor));
  CellEditor->setFrame(false);
  // A file dropped onto the editor is dropped onto the window, which loads it.
  CellEditor->setAcceptDrops(false);
  CellEditor->installEventFilter(this);
  // While the editor is closed the grid itself holds the keyboard and moves between cells.
  installEventFilter(this);
  connect(CellEditor, &QLineEdit::textEdited, this, &MatrixGrid::EditorEdited);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });

  setColumnCount(11);
  setRowCount(11);
  LabelHeaders();
  setColumnWidth(10, 32);
  PlaceEditor();
}

void MatrixGrid::SetColCount(int count) {
  setColumnCount(std::max(count, 0));
  LabelHeaders();
  KeepCurrentInside();
}

void MatrixGrid::SetRowCount(int count) {
  setRowCount(std::max(count, 0));
  LabelHeaders();
  KeepCurrentInside();
}

void MatrixGrid::LabelHeaders() {
  // The header cells that the grid draws, as cells a screen reader can read.
  const auto keepCell = [this](int col, int row) {
    if (item(row, col) == nullptr) {
      setItem(row, col, new GridCell);
    }
  };
  for (int col = 0; col < columnCount() && rowCount() > 0; ++col) {
    keepCell(col, 0);
  }
  for (int row = 1; row < rowCount() && columnCount() > 0; ++row) {
    keepCell(0, row);
  }
  // The view's own headers are hidden; they carry the same names, so that a screen reader
  // names the row and the column of a cell as the grid's header cells do.
  for (int col = 0; col < columnCount(); ++col) {
    setHorizontalHeaderItem(col, new QTableWidgetItem(ShownText(col, 0)));
  }
  for (int row = 0; row < rowCount(); ++row) {
    setVerticalHeaderItem(row, new QTableWidgetItem(ShownText(0, row)));
  }
}

QString MatrixGrid::CellText(int col, int row) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell ? cell->text() : QString();
}

std::string MatrixGrid::Cell(int col, int row) const {
  return CellText(col, row).toStdString();
}

void MatrixGrid::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) {
    return;
  }
  const QString value = QString::fromStdString(text);
  QTableWidgetItem* cell = item(row, col);
  if (cell) {
    cell->setText(value);
  } else {
    setItem(row, col, new GridCell(value));
  }
  if (col == CurrentCol && row == CurrentRow && CellEditor->text() != value) {
    CellEditor->setText(value);
  }
}

bool MatrixGrid::MoveTo(int col, int row) {
  if (col < FixedCols() || row < FixedRows() || col >= columnCount() || row >= rowCount()) {
    return false;
  }
  if (!CellEditable(col, row)) {
    return false;
  }
  if (col == CurrentCol && row == CurrentRow) {
    return true;
  }
  CurrentCol = col;
  CurrentRow = row;
  setCurrentCell(row, col, QItemSelectionModel::NoUpdate);
  PlaceEditor();
  viewport()->update();
  return true;
}

void MatrixGrid::TakeFocus() {
  if (CellEditor->isVisible()) {
    CellEditor->setFocus();
  } else {
    setFocus();
  }
}

void MatrixGrid::SettleOnAllowedCell() {
  if (CurrentCol >= FixedCols() && CurrentRow >= FixedRows() && CurrentCol < columnCount() &&
      CurrentRow < rowCount() && CellEditable(CurrentCol, CurrentRow)) {
    return;
  }
  for (int row = FixedRows(); row < rowCount(); ++row) {
    for (int col = FixedCols(); col < columnCount(); ++col) {
      if (MoveTo(col, row)) {
        return;
      }
    }
  }
}

void MatrixGrid::KeepCurrentInside() {
  if (columnCount() <= FixedCols() || rowCount() <= FixedRows()) {
    CurrentCol = -1;
    CurrentRow = -1;
  } else {
    CurrentCol = std::clamp(CurrentCol, FixedCols(), columnCount() - 1);
    CurrentRow = std::clamp(CurrentRow, FixedRows(), rowCount() - 1);
  }
  PlaceEditor();
}

void MatrixGrid::PlaceEditor() {
  // A read-only grid (the flows) shows its current cell like every other cell, and a cell
  // that the view now refuses (after a change of view or orientation) takes no typing.
  if (!isEnabled() || CurrentCol < FixedCols() || CurrentRow < FixedRows() ||
      CurrentCol >= columnCount() || CurrentRow >= rowCount() ||
      !CellEditable(CurrentCol, CurrentRow)) {
    const bool hadFocus = CellEditor->hasFocus();
    CellEditor->hide();
    if (hadFocus) {
      setFocus();  // typing then reaches no cell
    }
    return;
  }
  QRect cell = visualRect(model()->index(CurrentRow, CurrentCol)).adjusted(0, 0, -1, -1);
  if (CellEditor->parentWidget() != viewport()) {
    cell.moveTopLeft(viewport()->mapTo(CellEditor->parentWidget(), cell.topLeft()));
  }
  CellEditor->setGeometry(cell);
  CellEditor->raise();
  CellEditor->setFont(font());
  CellEditor->setPalette(palette());
  const QString text = CellText(CurrentCol, CurrentRow);
  if (CellEditor->text() != text) {
    CellEditor->setText(text);
  }
  // A screen reader names the edited cell by its headers, as the eye finds it.
  // Qt sends no event of its own for the description: the reader is told, and, while the editor
  // keeps the keyboard from cell to cell, told again that it has it, so that it reads the new
  // place instead of the one it read first.
  const QString place =
      Text(AccessibleNames::CellPlace).arg(ShownText(0, CurrentRow), ShownText(CurrentCol, 0));
  const bool moved = CellEditor->accessibleDescription() != place;
  CellEditor->setAccessibleDescription(place);
  CellEditor->selectAll();
  CellEditor->show();
  if (moved) {
    QAccessibleEvent described(CellEditor, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
  if (hasFocus()) {
    CellEditor->setFocus();
  } else if (moved && CellEditor->hasFocus()) {
    QAccessibleEvent focused(CellEditor, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
  }
}

void MatrixGrid::EditorEdited(const QString& text) {
  if (CurrentCol < 0 || CurrentRow < 0) {
    return;
  }
  if (!CellEditable(CurrentCol, CurrentRow)) {
    // A refused cell keeps its text.
    CellEditor->setText(CellText(CurrentCol, CurrentRow));
    return;
  }
  const int col = CurrentCol;
  const int row = CurrentRow;
  SetCell(col, row, text.toStdString());
  emit TextEdited(col, row, text);
}

QString MatrixGrid::ShownText(int col, int row) const {
  QString text = QStringLiteral("X");
  if (col >= FixedCols() && row >= FixedRows() && col != row) {
    text = CellText(col, row);
  } else if (col == 0 && row > 0) {
    text += QString::number(row);
  } else if (row == 0 && col > 0) {
    text += QString::number(col);
  }
  return text;
}

void MatrixGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect) const {
  const QString text = ShownText(col, row);

  TColor background = RefusedColour;
  if (Printing) {
    background = clWhite;
  } else if (col < FixedCols() || row < FixedRows()) {
    background = HeaderColour;
  } else if (col == row) {
    background = clNavy;
  } else if (CellEditable(col, row)) {
    background = EditableColour;
  }

  painter.save();
  painter.fillRect(rect, ToQColor(background));
  painter.setFont(font());
  painter.setPen(ToQColor(clNavy));
  const QFontMetrics metrics(font());
  const int x = rect.left() + (DefaultColWidth - metrics.horizontalAdvance(text)) / 2;
  const int y = rect.top() + (DefaultRowHeight - metrics.height()) / 2;
  painter.drawText(x, y + metrics.ascent(), text);
  painter.restore();
}

void MatrixGrid::SetPrintColours(bool on) {
  Printing = on;
  viewport()->update();
}

bool MatrixGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CellEditor) {
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* keyEvent = static_cast<QKeyEvent*>(event);
      const int key = keyEvent->key();
      // The grid's keys belong to the grid, not to a shortcut of the window.
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
          key == Qt::Key_Home || key == Qt::Key_Delete) {
        event->accept();
        return true;
      }
      // The window's menu keys (Ctrl+X copies the matrix, Ctrl+C the graph, Ctrl+A opens the
      // Algorithms menu) come before the editor's own meaning of them; a key that no menu
      // item takes still reaches the editor.
      if (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        event->ignore();
        return true;
      }
    } else if (event->type() == QEvent::KeyPress) {
      const auto* keyEvent = static_cast<QKeyEvent*>(event);
      // Undo and redo are the document's (the window's menu takes them first): the editor
      // never takes back typing of its own.
      if (keyEvent->matches(QKeySequence::Undo) || keyEvent->matches(QKeySequence::Redo) ||
          keyEvent->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        return true;
      }
      return EditorKeyPress(static_cast<QKeyEvent*>(event));
    }
  }
  if (watched == this && event->type() == QEvent::KeyPress) {
    return GridKeyPress(static_cast<QKeyEvent*>(event));
  }
  return QTableWidget::eventFilter(watched, event);
}

bool MatrixGrid::EditorKeyPress(QKeyEvent* event) {
  // Left and right move the caret inside the text first.
  const bool noSelection = !CellEditor->hasSelectedText();
  return MoveKey(event->key(), noSelection && CellEditor->cursorPosition() == 0,
                 noSelection && CellEditor->cursorPosition() == CellEditor->text().size());
}

bool MatrixGrid::GridKeyPress(QKeyEvent* event) {
  if (MoveKey(event->key(), true, true)) {
    return true;
  }
  // Nothing else is the grid's: a typed character edits no cell.
  const int key = event->key();
  return key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape &&
         key != Qt::Key_Home && key != Qt::Key_Delete &&
         !(event->modifiers() & Qt::ControlModifier);
}

bool MatrixGrid::MoveKey(int key, bool leftLeaves, bool rightLeaves) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      TabMove(key == Qt::Key_Backtab);
      return true;
    case Qt::Key_Up:
      MoveTo(CurrentCol, CurrentRow - 1);
      return true;
    case Qt::Key_Down:
      MoveTo(CurrentCol, CurrentRow + 1);
      return true;
    case Qt::Key_Left:
      if (leftLeaves) {
        MoveTo(CurrentCol - 1, CurrentRow);
      }
      return leftLeaves;
    case Qt::Key_Right:
      if (rightLeaves) {
        MoveTo(CurrentCol + 1, CurrentRow);
      }
      return rightLeaves;
    default:
      return false;
  }
}

void MatrixGrid::TabMove(bool backwards) {
  if (CurrentCol < 0 || CurrentRow < 0) {
    return;
  }
  int col = CurrentCol;
  int row = CurrentRow;
  if (backwards) {
    if (--col < FixedCols()) {
      col = columnCount() - 1;
      if (--row < FixedRows()) {
        row = rowCount() - 1;
      }
    }
  } else if (++col >= columnCount()) {
    col = FixedCols();
    if (++row >= rowCount()) {
      row = FixedRows();
    }
  }
  MoveTo(col, row);
}

int MatrixGrid::ColumnEdgeAt(const QPoint& pos) const {
  if (rowCount() == 0 || rowAt(pos.y()) != 0) {
    return -1;
  }
  for (int c = 0; c < columnCount(); ++c) {
    const int right = columnViewportPosition(c) + columnWidth(c);
    if (std::abs(pos.x() - right) <= 3) {
      return c;
    }
  }
  return -1;
}

void MatrixGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  ResizedColumn = ColumnEdgeAt(pos);
  if (ResizedColumn >= 0) {
    return;
  }
  const QModelIndex cell = indexAt(pos);
  if (cell.isValid()) {
    MoveTo(cell.column(), cell.row());
  }
  if (CellEditor->isVisible()) {
    CellEditor->setFocus(Qt::MouseFocusReason);
  }
}

void MatrixGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (ResizedColumn >= 0) {
    setColumnWidth(ResizedColumn, std::max(1, pos.x() - columnViewportPosition(ResizedColumn)));
    return;
  }
  viewport()->setCursor(ColumnEdgeAt(pos) >= 0 ? Qt::SplitHCursor : Qt::IBeamCursor);
}

void MatrixGrid::mouseReleaseEvent(QMouseEvent*) {
  ResizedColumn = -1;
}

void MatrixGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void MatrixGrid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    PlaceEditor();
  }
}

void MatrixGrid::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  PlaceEditor();
}

void MatrixGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  PlaceEditor();
}

void MatrixGrid::moveEvent(QMoveEvent* event) {
  QTableWidget::moveEvent(event);
  PlaceEditor();  // the editor, the grid's sibling, goes along
}
