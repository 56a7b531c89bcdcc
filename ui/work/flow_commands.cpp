// The two flow commands of the Algorithms menu: the maximum flow and the flow of a required
// size at least cost. Both show their flows on the picture and, read-only, in the matrix
// panel until the panel is closed.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "model/scratch_file.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

// Asks whether an undirected graph should get its default orientation. False when the user
// cancelled; Yes makes the graph directed for good, No goes on with every edge acting as two
// opposite arcs.
bool AgreeOnOrientation(TWorkForm& form) {
  if (!form.Graph->Undirected) {
    return true;
  }
  const Answer answer =
      form.Dialogs.Message(&form, MessageIcon::Question, QString(),
                           Text(WindowTexts::OrientQuestion), MessageButtons::YesNoCancel);
  if (answer == Answer::Cancel) {
    return false;
  }
  if (answer == Answer::Yes) {
    form.Graph->MakeDirected();
    form.Modified = true;  // the document has changed and must not close unasked
  }
  return true;
}

// The flows, read-only, in the matrix panel, with "Готово" ready to close it.
void ShowFlowMatrix(TWorkForm& form) {
  form.MatrixLabel->setText(Text(MatrixTitles::Flows));
  form.Graph->FillGrid(*form.Matrix);
  form.MtrSetNew->setEnabled(false);
  form.Matrix->setEnabled(false);
  form.SelectMatrixCell(1, 1);
  form.MtrPanel->show();
  form.MtrPanel->raise();
  form.MtrGotovo->setFocus();
  form.UpdateMenus();
}

}  // namespace

void TWorkForm::mFFClick() {
  if (!AgreeOnOrientation(*this)) {
    return;
  }
  Graph->ClearPicture();
  SavedMode = Graph->DisplayMode;
  Graph->DisplayMode = FlowView;
  SetStatusText(0, Text(ResultLabels::MaxFlow));
  const MaxFlowResult result = Graph->MaxFlow(0, Graph->VertexCount - 1);
  Graph->Flows = result.Flows;
  SetStatusText(1, QString::number(result.Value));
  Graph->DrawMaxFlow(result);
  ShowPicture();
  ShowFlowMatrix(*this);
}

void TWorkForm::mMinFlowClick() {
  if (!Graph->HasCosts) {
    Dialogs.Message(this, MessageIcon::None, QString(), Text(ErrorTexts[4]), MessageButtons::Ok);
    return;
  }
  if (!AgreeOnOrientation(*this)) {
    return;
  }
  const int maximum = Graph->MaxFlow(0, Graph->VertexCount - 1).Value;
  if (maximum <= 0) {
    // No amount could be accepted: say so instead of a prompt that no answer can leave.
    Dialogs.Message(this, MessageIcon::None, QString(), Text(ErrorTexts[3]) + QString::number(0),
                    MessageButtons::Ok);
    return;
  }
  int required = maximum;
  if (!AskNumber(3, 0, required)) {
    return;
  }
  SavedMode = Graph->DisplayMode;
  Graph->DisplayMode = CostFlowView;

  // The computation leaves the graph as it is; the scratch file of the graph is still written
  // where it can be.
  SaveScratchFile(*Graph, Text(WindowTexts::ScratchFileName).toStdString());
  const MinCostFlowResult result = Graph->MinCostFlow(0, Graph->VertexCount - 1, required);
  Graph->Flows = result.Flows;
  if (!result.Complete) {
    Dialogs.Message(this, MessageIcon::None, QString(), Text(ErrorTexts[5]), MessageButtons::Ok);
  }

  SetStatusText(0, Text(ResultLabels::FlowCost));
  SetStatusText(1, QString::number(result.Cost));
  Graph->ClearPicture();
  Graph->DrawMinCostFlow(result);
  ShowPicture();
  ShowFlowMatrix(*this);
}
