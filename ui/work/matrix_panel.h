// MatrixPanel (MtrPanel): the floating panel that shows one matrix of the graph in its grid
// under a title, with "Применить" and "Готово". It says what the user did by signals; what the
// grid shows and what applying it means is the window's business.
#pragma once

#include <QFrame>
#include <QString>

#include "ui/work/caption_drag.h"
#include "ui/work/matrix_grid.h"

class QLabel;
class QPushButton;

class MatrixPanel : public QFrame {
  Q_OBJECT

 public:
  MatrixPanel(MatrixGrid::CellTest cellEditable, QWidget* parent);

  // The grid the graph is filled into and read from.
  MatrixGrid& Grid() { return *Matrix; }

  QString Title() const;
  void SetTitle(const QString& title);

  // Shows the panel with the grid and "Применить" taking input.
  void ShowEditable();
  // Shows the panel read-only (the flows): the grid and "Применить" are off and "Готово" has
  // the focus.
  void ShowReadOnly();
  // Hides the panel; the grid and "Применить" take input again and the title becomes the one
  // of the weights, the view the panel opens in next.
  void Close();

  bool IsShown() const { return isVisible(); }
  // Gives the keyboard to the grid, or to "Готово" while the panel is read-only.
  void TakeFocus();
  // Shown, and the grid may be applied.
  bool IsApplicable() const;

 signals:
  void Applied();  // "Применить"
  void Done();     // "Готово"
  // The panel was dragged to another place by its title.
  void Moved();
  // A command key of the grid (Enter, Esc, Tab, Home, Delete, MatrixKeyDown) pressed on the
  // grid, its editor or a button; the grid's and the button's own handling follow as the key
  // table says.
  void CommandKey(int key);

 private slots:
  void MtrSetNewClick();
  void MtrGotovoClick();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The key table's route of a key pressed on one of the panel's controls; true when used up.
  bool KeyPressed(QObject* watched, int key);

  QLabel* MatrixLabel = nullptr;
  MatrixGrid* Matrix = nullptr;
  QPushButton* MtrSetNew = nullptr;
  QPushButton* MtrGotovo = nullptr;

  // Some of the title stays inside the window, so the panel can always be caught again.
  CaptionDrag Drag{QPoint(24, 24)};
};
