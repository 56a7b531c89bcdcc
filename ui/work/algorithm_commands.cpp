// The commands of the Algorithms menu that draw a path, a tree or a colouring over the
// picture. The drawing lasts until the next repaint, unless the protocol panel replays the
// run; none of them changes the document.
#include <utility>

#include "algorithms/colouring.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

void TWorkForm::mDejkstraClick() {
  ShortestPathResult result = ShortestPath(*Graph, RunSource(), RunSink());
  SetStatusText(0, Text(ResultLabels::ShortestPath));
  SetStatusText(1, QString::number(result.Length) + EndsSuffix());
  ShowRun(std::move(result));
}

void TWorkForm::mPrimClick() {
  SetStatusText(0, Text(ResultLabels::SpanningTree));
  SpanningTreeResult result = SpanningTree(*Graph);
  SetStatusText(1, QString::number(result.Weight));
  ShowRun(std::move(result));
}

void TWorkForm::mColorsClick() {
  SetStatusText(0, Text(ResultLabels::Colours));
  ColouringResult result = ColourVertices(*Graph);
  SetStatusText(1, QString::number(result.Colours));
  ShowRun(std::move(result));
}
