// The matrix panel's part of the window and the Edit menu: which cells may be edited, how an
// edit is mirrored, the panel's keys, applying and closing the grid, and the commands that
// open and close the panel, switch picture editing on and off and change the orientation.
// "Применить" refuses a grid holding a number the graph cannot hold, naming its cell.
#include <QAction>
#include <QMenu>

#include "model/file_messages.h"
#include "model/grid.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/prompt_panel.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

// A refused cell's text is quoted up to this many characters.
constexpr std::size_t MaxQuotedCell = 40;

}  // namespace

void TWorkForm::ShowMatrixPanel() {
  RedrawGraph();
  UpdateCaptionAndStatus();
  Graph->FillGrid(MtrPanel->Grid());
  MtrPanel->ShowEditable();
  KeepPanelsInside();
  UpdateMenus();
  // The keyboard goes to the grid, unless a question waits for its answer.
  SettleFocus();
}

void TWorkForm::SelectMatrixCell(int row, int column) {
  // Row first, keeping the column, then the column; either step may be refused.
  MatrixGrid& grid = MtrPanel->Grid();
  grid.MoveTo(grid.Col(), row);
  grid.MoveTo(column, grid.Row());
}

bool TWorkForm::CellEditable(int column, int row) const {
  if (!Doc->Present() || !Graph) {
    return true;
  }
  const bool inTriangle = Graph->Undirected ? column > row : column != row;
  if (!inTriangle) {
    return false;
  }
  return Graph->DisplayMode != CostView || Graph->IsArc(row - 1, column - 1);
}

void TWorkForm::MatrixSetEditText(int column, int row, const QString& text) {
  MatrixGrid& grid = MtrPanel->Grid();
  if (Graph->Undirected) {
    // The triangle left of the diagonal always mirrors the editable one.
    grid.SetCell(row, column, text.toStdString());
  } else if (Graph->DisplayMode == WeightsView && IsDigitString(text.toStdString()) &&
             text != QStringLiteral("0")) {
    // An arc typed one way clears the opposite arc; a cost typed leaves the opposite one.
    grid.SetCell(row, column, "0");
  }
}

void TWorkForm::MatrixKeyDown(int key) {
  MatrixGrid& grid = MtrPanel->Grid();
  const int column = grid.Col();
  const int row = grid.Row();
  switch (key) {
    case Qt::Key_Return:
      // A hidden or read-only grid is never read back by the key.
      if (MtrPanel->IsApplicable()) {
        MatrixApplied();
      }
      break;
    case Qt::Key_Escape:
      MatrixDone();
      break;
    case Qt::Key_Tab:
      if (Graph->Undirected && column >= 0 && column >= grid.ColCount() - 1) {
        SelectMatrixCell(row < grid.RowCount() - 2 ? row + 1 : 1, column);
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
      if (!ChangeRefused() && Doc->Modified() && Graph->SelFirst >= 0 && Graph->SelSecond >= 0) {
        const WorkState before = MouseStepBefore();
        Graph->DeleteEdge(Graph->SelFirst, Graph->SelSecond);
        Graph->FillGrid(grid);
        DocumentEdited(Graph->Undirected ? StepNames::DeleteEdge : StepNames::DeleteArc, before);
      }
      break;
    default:
      break;
  }
}

void TWorkForm::MatrixApplied() {
  if (const std::optional<RefusedCell> refused = FirstRefusedCell(*Graph, MtrPanel->Grid())) {
    // The grid stays as typed, for correction, with the refused cell current; the graph and
    // a waiting question stay as they were.
    RefuseCell(*refused);
    return;
  }
  // A question waiting in the prompt panel takes "Применить" as its own acceptance; the grid
  // is read once the question has had its answer, into the same document and only while the
  // grid may still be applied.
  if (ChangeRefused()) {
    const unsigned document = Doc->Number();
    VprPanel->Accept();
    if (ChangeRefused() || document != Doc->Number() || !MtrPanel->IsApplicable()) {
      return;
    }
  }
  const WorkState before = TakeWorkState();
  Graph->ReadGrid(MtrPanel->Grid());
  RedrawGraph();
  UpdateCaptionAndStatus();
  DocumentEdited(Graph->DisplayMode == CostView ? StepNames::Costs : StepNames::Capacities, before);
}

void TWorkForm::RefuseCell(const RefusedCell& cell) {
  QString text = Text(cell.Cost ? GridTexts::CostKind : GridTexts::CapacityKind) +
                 Text(GridTexts::Row) + "X" + QString::number(cell.Row + 1) +
                 Text(GridTexts::Column) + "X" + QString::number(cell.Col + 1) +
                 Text(GridTexts::NotTaken) +
                 QString::fromStdString(QuotedText(cell.Text, MaxQuotedCell));
  if (cell.Cost) {
    text += Text(GridTexts::CostStart) + QString::number(MaxWeight) + Text(GridTexts::CostEnd);
  } else {
    text +=
        Text(GridTexts::CapacityEnd) + Text(ErrorTexts[CapacityError]) + QString::number(MaxWeight);
  }
  Dialogs.Message(this, MessageIcon::None, QString(), text, MessageButtons::Ok);
  MtrPanel->Grid().MoveTo(cell.Col + 1, cell.Row + 1);
}

void TWorkForm::MatrixDone() {
  EndMatrixEditing();
}

void TWorkForm::EndMatrixEditing() {
  VprPanel->Cancel();
  mEditOffClick();
}

void TWorkForm::mAlgorClick() {
  EndMatrixEditing();
}

void TWorkForm::mEditOffClick() {
  mAlgor->setEnabled(true);
  mImg->setEnabled(true);
  Graph->Editing = false;
  HideMatrixPanel();
  Graph->DisplayMode = SavedMode;
  RedrawGraph();
  UpdateCaptionAndStatus();
}

void TWorkForm::HideMatrixPanel() {
  const bool hadFocus = MtrPanel->isAncestorOf(focusWidget());
  MtrPanel->Close();
  if (hadFocus) {
    SettleFocus();
  }
  MtrPrint->setEnabled(false);
  mCopyMatr->setEnabled(false);
  // The matrix picture's export and prints go with them.
  mExportMatr->setEnabled(false);
  MtrPrinting->menuAction()->setEnabled(false);
}

void TWorkForm::mEditPropClick() {
  // The capacities show in the weights view: a run shown in another view ends with it.
  const bool otherView = Graph->DisplayMode != WeightsView;
  EndMatrixEditing();
  if (otherView) {
    EndRun();
  }
  ShowMatrixPanel();
}

void TWorkForm::mEditPriceClick() {
  // The costs are a view of their own: the run shown ends, as an edit ends it.
  EndMatrixEditing();
  EndRun();
  SavedMode = Graph->DisplayMode;
  Graph->DisplayMode = CostView;
  ShowMatrixPanel();
  MtrPanel->SetTitle(Text(MatrixTitles::Costs));
}

void TWorkForm::mEditOnClick() {
  if (ChangeRefused()) {
    return;
  }
  EndRun();  // the picture now shows the graph being edited
  Graph->Editing = true;
  Doc->MarkModified();
  mAlgor->setEnabled(false);
  Graph->SelFirst = -1;
  RedrawGraph();
  UpdateCaptionAndStatus();
}

void TWorkForm::FormDblClick() {
  mEditOnClick();
}

void TWorkForm::mOrientClick() {
  if (ChangeRefused()) {
    return;
  }
  EndRun();  // picture editing begins, even where the graph was directed already
  const WorkState before = TakeWorkState();
  // The command starts picture editing, which marks the document even when the graph was
  // directed already.
  Graph->Editing = true;
  Doc->MarkModified();
  mAlgor->setEnabled(false);
  mImg->setEnabled(false);
  Graph->MakeDirected();
  // Filling and reading the grid in the current view recounts the arcs.
  Graph->FillGrid(MtrPanel->Grid());
  Graph->ReadGrid(MtrPanel->Grid());
  RedrawGraph();
  UpdateCaptionAndStatus();
  DocumentEdited(MenuTexts::Orient.Caption, before);
}

void TWorkForm::mUnOrientClick() {
  if (ChangeRefused()) {
    return;
  }
  const WorkState before = TakeWorkState();
  Graph->MakeUndirected();
  Graph->FillGrid(MtrPanel->Grid());
  Graph->ReadGrid(MtrPanel->Grid());
  // A current cell left of the diagonal is one no more.
  MtrPanel->Grid().SettleOnAllowedCell();
  RedrawGraph();
  UpdateCaptionAndStatus();
  DocumentEdited(MenuTexts::UnOrient.Caption, before);
}
