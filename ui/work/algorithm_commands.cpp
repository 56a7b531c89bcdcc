// The commands of the Algorithms menu that draw a path, a tree or a colouring over the
// picture. The drawing lasts until the next repaint; none of them changes the document.
#include "algorithms/colouring.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

void TWorkForm::mDejkstraClick() {
  const ShortestPathResult result = Graph->ShortestPath(0, Graph->VertexCount - 1);
  SetStatusText(0, Text(ResultLabels::ShortestPath));
  SetStatusText(1, QString::number(result.Length));
  Graph->DrawPath(result);
  ShowPicture();
}

void TWorkForm::mPrimClick() {
  Graph->ClearPicture();  // also makes the graph Ready
  SetStatusText(0, Text(ResultLabels::SpanningTree));
  const SpanningTreeResult result = Graph->SpanningTree();
  SetStatusText(1, QString::number(result.Weight));
  Graph->DrawSpanningTree(result);
  ShowPicture();
}

void TWorkForm::mColorsClick() {
  SetStatusText(0, Text(ResultLabels::Colours));
  const ColouringResult result = Graph->ColourVertices();
  SetStatusText(1, QString::number(result.Colours));
  Graph->DrawColouring(result);
  ShowPicture();
}
