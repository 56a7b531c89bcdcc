// The commands of the Algorithms menu that draw a path, a tree or a colouring over the
// picture. The drawing lasts until the next repaint; none of them changes the document.
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

void TWorkForm::mDejkstraClick() {
  const int result = Graph->ShortestPath(0, Graph->VertexCount - 1);
  SetStatusText(0, Text(ResultLabels::ShortestPath));
  SetStatusText(1, QString::number(result));
  Graph->ClearPicture();
  Graph->DrawPath();
  ShowPicture();
}

void TWorkForm::mPrimClick() {
  Graph->ClearPicture();
  SetStatusText(0, Text(ResultLabels::SpanningTree));
  const int result = Graph->SpanningTree();
  SetStatusText(1, QString::number(result));
  ShowPicture();
}

void TWorkForm::mColorsClick() {
  SetStatusText(0, Text(ResultLabels::Colours));
  const int result = Graph->ColourVertices();
  SetStatusText(1, QString::number(result));
  Graph->DrawColouring();
  ShowPicture();
}
