// The matrix panel and the Edit menu: the floating panel with the grid of weights, costs or
// flows, its two buttons and keys, and the commands that open and close it, switch picture
// editing on and off and change the orientation of the graph.
#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "ui/application_setup.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/painter_surface.h"
#include "ui/work/picture_widget.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QFont PixelFont(const char* face, int pixels, bool bold) {
  return DesignFont(QString::fromUtf8(face), pixels, bold);
}

void SetColours(QWidget* widget, TColor background, TColor text) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Window, ToQColor(background));
  colours.setColor(QPalette::WindowText, ToQColor(text));
  colours.setColor(QPalette::ButtonText, ToQColor(text));
  widget->setPalette(colours);
  widget->setAutoFillBackground(true);
}

void Enable(QAction* action, bool on) {
  if (action) {
    action->setEnabled(on);
  }
}

void Enable(QMenu* menu, bool on) {
  if (menu) {
    menu->setEnabled(on);
  }
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setAccessibleName(QString::fromUtf8(caption));
  button->setGeometry(place);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::ClickFocus);  // not a tab stop, but it can hold the focus
  button->setFont(PixelFont("Courier New", 19, true));
  QPalette colours = button->palette();
  // A disabled button turns grey, so that a read-only panel shows it.
  colours.setColor(QPalette::Active, QPalette::ButtonText, ToQColor(clBlue));
  colours.setColor(QPalette::Inactive, QPalette::ButtonText, ToQColor(clBlue));
  colours.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGray));
  button->setPalette(colours);
  return button;
}

// The panel follows the mouse while its title is held; one mouse, so one drag at a time.
struct PanelDrag {
  TWorkForm* Form = nullptr;
  QPoint Grip;  // where the title was grabbed, in the panel's coordinates
};
PanelDrag Drag;

constexpr TColor PanelColour = 0xAABBCC;

}  // namespace

void TWorkForm::BuildMatrixPanel() {
  QWidget* client = Picture ? static_cast<QWidget*>(Picture) : static_cast<QWidget*>(this);
  MtrPanel = new QFrame(client);
  MtrPanel->setObjectName("MtrPanel");
  MtrPanel->setAccessibleName(QString::fromUtf8("Панель матрицы"));
  MtrPanel->setGeometry(368, 96, 410, 300);
  SetColours(MtrPanel, PanelColour, clBlack);
  // Presses and double clicks on the panel belong to the panel, not to the picture under it.
  MtrPanel->setAttribute(Qt::WA_NoMousePropagation);
  MtrPanel->hide();

  MatrixLabel = new QLabel(Text(MatrixTitles::Design), MtrPanel);
  MatrixLabel->setObjectName("MatrixLabel");
  MatrixLabel->setAccessibleName(QString::fromUtf8("Заголовок панели матрицы"));
  MatrixLabel->setGeometry(0, 0, 410, 24);
  MatrixLabel->setAlignment(Qt::AlignCenter);
  MatrixLabel->setFont(PixelFont("Comic Sans MS", 20, true));
  SetColours(MatrixLabel, clNavy, clWhite);
  MatrixLabel->installEventFilter(this);

  Matrix = new MatrixGrid(this, MtrPanel);
  Matrix->setObjectName("Matrix");
  Matrix->setAccessibleName(QString::fromUtf8("Матрица"));
  Matrix->setGeometry(14, 37, 387, 224);
  Matrix->setFont(PixelFont("Tahoma", 13, true));

  MtrSetNew = MakeButton(MtrPanel, "MtrSetNew", "Применить", QRect(86, 267, 117, 25));
  MtrGotovo = MakeButton(MtrPanel, "MtrGotovo", "Готово", QRect(223, 267, 101, 25));
  MtrSetNew->installEventFilter(this);
  MtrGotovo->installEventFilter(this);
  connect(MtrSetNew, &QPushButton::clicked, this, [this] { MtrSetNewClick(); });
  connect(MtrGotovo, &QPushButton::clicked, this, [this] { MtrGotovoClick(); });
}

bool TWorkForm::MatrixEventFilter(QObject* watched, QEvent* event) {
  if (!MtrPanel) {
    return false;
  }
  if (watched == MatrixLabel) {
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) {
      return false;
    }
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        Drag.Grip = MatrixLabel->mapTo(MtrPanel, mouse->position().toPoint());
        MatrixLabelMouseDown();
        return true;
      case QEvent::MouseMove:
        if (Drag.Form == this) {
          QWidget* client = MtrPanel->parentWidget();
          QPoint place = client->mapFromGlobal(mouse->globalPosition().toPoint()) - Drag.Grip;
          // Keep some of the title inside the window, so the panel can always be caught again.
          place.setX(std::clamp(place.x(), 24 - MtrPanel->width(), client->width() - 24));
          place.setY(std::clamp(place.y(), 0, std::max(0, client->height() - 24)));
          MtrPanel->move(place);
        }
        return true;
      case QEvent::MouseButtonRelease:
        if (Drag.Form == this) {
          Drag.Form = nullptr;
          RedrawGraph();
        }
        return true;
      default:
        return false;
    }
  }
  if (watched == MtrSetNew || watched == MtrGotovo) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
      return false;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    int key = keyEvent->key();
    switch (key) {
      case Qt::Key_Enter:
        key = Qt::Key_Return;
        break;
      case Qt::Key_Return:
      case Qt::Key_Escape:
      case Qt::Key_Home:
      case Qt::Key_Delete:
        break;
      default:
        return false;  // Tab moves the focus as usual
    }
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    if (key == Qt::Key_Return) {
      static_cast<QPushButton*>(watched)->click();  // Enter on a button is its own click
    } else {
      MatrixKeyDown(key);
    }
    return true;
  }
  return false;
}

void TWorkForm::ShowMatrixPanel() {
  RedrawGraph();
  UpdateCaptionAndStatus();
  Graph->FillGrid(*Matrix);
  MtrPanel->show();
  MtrPanel->raise();
  Matrix->setEnabled(true);
  Matrix->SettleOnAllowedCell();
  AnswerAccepted = false;
  AnswerCancelled = false;
  UpdateMenus();
}

void TWorkForm::SelectMatrixCell(int row, int column) {
  // Row first, keeping the column, then the column; either step may be refused.
  Matrix->MoveTo(Matrix->Col(), row);
  Matrix->MoveTo(column, Matrix->Row());
}

bool TWorkForm::CellEditable(int column, int row) const {
  if (!GraphPresent || !Graph) {
    return true;
  }
  const bool inTriangle = Graph->Undirected ? column > row : column != row;
  if (!inTriangle) {
    return false;
  }
  return Graph->DisplayMode != CostView || Graph->IsArc(row - 1, column - 1);
}

bool TWorkForm::MatrixSelectCell(int column, int row) const {
  return CellEditable(column, row);
}

void TWorkForm::MatrixSetEditText(int column, int row, const QString& text) {
  if (Graph->Undirected) {
    // The triangle left of the diagonal always mirrors the editable one.
    Matrix->SetCell(row, column, text.toStdString());
  } else if (IsDigitString(text.toStdString()) && text != QStringLiteral("0")) {
    // An arc typed one way clears the opposite arc.
    Matrix->SetCell(row, column, "0");
  }
}

void TWorkForm::MatrixKeyDown(int key) {
  const int column = Matrix->Col();
  const int row = Matrix->Row();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A hidden or read-only grid is never read back by the key.
      if (MtrPanel->isVisible() && MtrSetNew->isEnabled()) {
        MtrSetNewClick();
      }
      break;
    case Qt::Key_Escape:
      MtrGotovoClick();
      break;
    case Qt::Key_Tab:
      if (Graph->Undirected && column >= 0 && column >= Matrix->ColCount() - 1) {
        SelectMatrixCell(row < Matrix->RowCount() - 2 ? row + 1 : 1, column);
      }
      break;
    case Qt::Key_Home:
      if (row >= 0) {
        // On the last row of an undirected graph there is no cell right of the diagonal, and
        // the move is refused like any move outside the grid.
        SelectMatrixCell(row, Graph->Undirected ? row + 1 : 1);
      }
      break;
    case Qt::Key_Delete:
      // Deletes the edge held under the mouse on the picture.
      if (Modified && Graph->SelFirst >= 0 && Graph->SelSecond >= 0) {
        Graph->DeleteEdge(Graph->SelFirst, Graph->SelSecond);
        Graph->FillGrid(*Matrix);
      }
      break;
    default:
      break;
  }
}

void TWorkForm::MatrixLabelMouseDown() {
  Drag.Form = this;
}

void TWorkForm::MtrSetNewClick() {
  AnswerAccepted = true;
  Graph->ReadGrid(*Matrix);
  Modified = true;
  RedrawGraph();
  UpdateCaptionAndStatus();
}

void TWorkForm::MtrGotovoClick() {
  AnswerCancelled = true;
  mEditOffClick();
}

void TWorkForm::mAlgorClick() {
  MtrGotovoClick();
}

void TWorkForm::mEditOffClick() {
  Enable(mAlgor, true);
  Enable(mImg, true);
  Graph->Editing = false;
  MtrPanel->hide();
  MtrSetNew->setEnabled(true);
  Matrix->setEnabled(true);
  Enable(MtrPrint, false);
  Enable(mCopyMatr, false);
  MatrixLabel->setText(Text(MatrixTitles::Capacities));
  Graph->DisplayMode = SavedMode;
  RedrawGraph();
  UpdateCaptionAndStatus();
}

void TWorkForm::mEditPropClick() {
  MtrGotovoClick();
  ShowMatrixPanel();
}

void TWorkForm::mEditPriceClick() {
  MtrGotovoClick();
  SavedMode = Graph->DisplayMode;
  Graph->DisplayMode = CostView;
  ShowMatrixPanel();
  MatrixLabel->setText(Text(MatrixTitles::Costs));
}

void TWorkForm::mEditOnClick() {
  Graph->Editing = true;
  Modified = true;
  Enable(mAlgor, false);
  Graph->SelFirst = -1;
  RedrawGraph();
  UpdateCaptionAndStatus();
}

void TWorkForm::FormDblClick() {
  mEditOnClick();
}

void TWorkForm::mOrientClick() {
  Graph->Editing = true;
  Modified = true;
  Enable(mAlgor, false);
  Enable(mImg, false);
  Graph->MakeDirected();
  // Filling and reading the grid in the current view recounts the arcs.
  Graph->FillGrid(*Matrix);
  Graph->ReadGrid(*Matrix);
  RedrawGraph();
  UpdateCaptionAndStatus();
}

void TWorkForm::mUnOrientClick() {
  Modified = true;
  Graph->MakeUndirected();
  Graph->FillGrid(*Matrix);
  Graph->ReadGrid(*Matrix);
  RedrawGraph();
  UpdateCaptionAndStatus();
}
