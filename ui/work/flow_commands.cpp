// The two flow commands of the Algorithms menu: the maximum flow and the flow of a required
// size at least cost. Both show their flows on the picture and, read-only, in the matrix
// panel until the panel is closed.
#include <utility>

#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "model/scratch_file.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

bool TWorkForm::AgreeOnOrientation() {
  if (!Graph->Undirected) {
    return true;
  }
  // Yes makes the graph directed for good, No goes on with every edge acting as two opposite
  // arcs.
  const Answer answer =
      Dialogs.Message(this, MessageIcon::Question, QString(), Text(WindowTexts::OrientQuestion),
                      MessageButtons::YesNoCancel);
  if (answer == Answer::Cancel) {
    return false;
  }
  if (answer == Answer::Yes) {
    const WorkState before = TakeWorkState();
    Graph->MakeDirected();
    // The document has changed and must not close unasked. The status bar is written again
    // only with the flow.
    DocumentEdited(StepNames::DefaultOrientation, before);
  }
  return true;
}

void TWorkForm::ShowFlowMatrix() {
  MtrPanel->SetTitle(Text(MatrixTitles::Flows));
  Graph->FillGrid(MtrPanel->Grid());
  SelectMatrixCell(1, 1);
  MtrPanel->ShowReadOnly();
  KeepPanelsInside();
  TakeKeysFromFloatingPanel();
  UpdateMenus();
}

void TWorkForm::mFFClick() {
  if (!AgreeOnOrientation()) {
    return;
  }
  SavedMode = Graph->DisplayMode;
  Graph->DisplayMode = FlowView;
  SetStatusText(0, Text(ResultLabels::MaxFlow));
  MaxFlowResult result = MaxFlow(*Graph, RunSource(), RunSink());
  Graph->Flows = result.Flows;
  SetStatusText(1, QString::number(result.Value) + EndsSuffix());
  // The flow with its minimum cut marked.
  ShowRun(std::move(result));
  ShowFlowMatrix();
}

void TWorkForm::mMinFlowClick() {
  if (!Graph->HasCosts) {
    Dialogs.Message(this, MessageIcon::None, QString(), Text(ErrorTexts[NoCostsError]),
                    MessageButtons::Ok);
    return;
  }
  if (!AgreeOnOrientation()) {
    return;
  }
  const int maximum = MaxFlow(*Graph, RunSource(), RunSink()).Value;
  if (maximum <= 0) {
    // No amount could be accepted: say so instead of a prompt that no answer can leave.
    Dialogs.Message(this, MessageIcon::None, QString(),
                    Text(ErrorTexts[RequiredFlowError]) + QString::number(0), MessageButtons::Ok);
    return;
  }
  AskNumber(RequiredFlowPrompt, 0, maximum, false,
            [this](int required) { SendRequiredFlow(required); });
}

void TWorkForm::SendRequiredFlow(int required) {
  SavedMode = Graph->DisplayMode;
  Graph->DisplayMode = CostFlowView;

  // The computation leaves the graph as it is; the scratch file of the graph is still written
  // where it can be.
  SaveScratchFile(*Graph, Text(WindowTexts::ScratchFileName).toStdString());
  MinCostFlowResult result = MinCostFlow(*Graph, RunSource(), RunSink(), required);
  Graph->Flows = result.Flows;
  if (!result.Complete) {
    Dialogs.Message(this, MessageIcon::None, QString(), Text(ErrorTexts[FlowNotFinishedError]),
                    MessageButtons::Ok);
  }

  SetStatusText(0, Text(ResultLabels::FlowCost));
  SetStatusText(1, QString::number(result.Cost) + EndsSuffix());
  ShowRun(std::move(result));
  ShowFlowMatrix();
}
