// Undo and redo: every change to the document is one step of the window's history, named in
// Russian. Taking a step back shows the document and the window as they were before it, making
// it again as they were after it; a new graph or a loaded file starts the history afresh.
// The document is unmodified exactly when the history stands where it was last saved or
// loaded (a new graph, until it is saved, never is).
#include <QAction>
#include <QMenu>
#include <QUndoStack>

#include "ui/work/matrix_panel.h"
#include "ui/work/prompt_panel.h"
#include "ui/work/work_form.h"

WorkState TWorkForm::TakeWorkState() const {
  WorkState state;
  state.Document = Graph->State();
  state.Editing = Graph->Editing;
  state.ImagesOn = mImg->isEnabled();
  state.MinimumSize = LeastSize;
  return state;
}

WorkState TWorkForm::MouseStepBefore() {
  // Anything recorded since the gesture began has left its own state there; a document
  // changed otherwise starts from what it is now.
  if (!MouseStepStart || !(MouseStepStart->Document == Graph->State())) {
    MouseStepStart = TakeWorkState();
  }
  return *MouseStepStart;
}

void TWorkForm::mUndoClick() {
  // Nothing is taken back while a question waits: its answer belongs to the graph as asked.
  if (VprPanel->IsAsking() || !History->canUndo()) {
    return;
  }
  const auto* step = static_cast<const DocumentStep*>(History->command(History->index() - 1));
  History->undo();
  ShowWorkState(step->Before(), step->After());
}

void TWorkForm::mRedoClick() {
  if (VprPanel->IsAsking() || !History->canRedo()) {
    return;
  }
  const auto* step = static_cast<const DocumentStep*>(History->command(History->index()));
  History->redo();
  ShowWorkState(step->After(), step->Before());
}

void TWorkForm::ShowWorkState(const WorkState& shown, const WorkState& other) {
  // The last run belongs to the graph it ran on: its protocol and its picture end.
  EndRun();
  Graph->RestoreState(shown.Document);
  FollowRunEnds();
  // A vertex held or chosen on the picture is let go, as a release without Shift lets it go.
  Graph->SelFirst = -1;
  Graph->SelSecond = -1;
  // Picture editing and the Image menu go back only where the step itself switched them.
  if (shown.Editing != other.Editing) {
    Graph->Editing = shown.Editing;
    mAlgor->setEnabled(!shown.Editing);
  }
  if (shown.ImagesOn != other.ImagesOn) {
    mImg->setEnabled(shown.ImagesOn);
  }
  // An algorithm's result is no part of the document: the graph shows in its own view.
  if (Graph->DisplayMode == FlowView || Graph->DisplayMode == CostFlowView) {
    HideMatrixPanel();
    Graph->DisplayMode = SavedMode;
  }
  // The grid shows the graph again; typing not yet applied is dropped.
  Graph->FillGrid(MtrPanel->Grid());
  // An orientation taken back may refuse the current cell.
  MtrPanel->Grid().SettleOnAllowedCell();
  SetLeastSize(shown.MinimumSize);
  RedrawGraph();
  UpdateCaptionAndStatus();

  ++MouseGesture;
  MouseStepStart = TakeWorkState();
}

void TWorkForm::StartHistory() {
  History->clear();
  ++MouseGesture;
  MouseStepStart.reset();
  UpdateUndoMenu();
}

void TWorkForm::DocumentSaved() {
  Doc->Saved();
  MouseStepStart = TakeWorkState();
}

void TWorkForm::UpdateUndoMenu() {
  const bool free = !VprPanel->IsAsking();
  const auto show = [free](QAction* action, const MenuText& text, bool possible,
                           const QString& step) {
    const QString caption = possible ? Text(text.Caption) + Text(StepNames::QuoteStart) + step +
                                           Text(StepNames::QuoteEnd)
                                     : Text(text.Caption);
    action->setText(caption);
    action->setProperty("accessibleName", caption);
    action->setEnabled(free && possible);
  };
  show(mUndo, MenuTexts::Undo, History->canUndo(), History->undoText());
  show(mRedo, MenuTexts::Redo, History->canRedo(), History->redoText());
  // The Edit menu's changes of the graph wait with them.
  for (QAction* change : {mOrient, mUnOrient, mEditOn}) {
    change->setEnabled(free);
  }
}

int TWorkForm::HistoryIndex() const {
  return History->index();
}
