// Shaping the graph by hand while picture editing is on: "Добавить вершину" puts a new vertex
// where the user points, "Удалить вершину" removes the vertex pointed at with its arcs; the
// command runs at the pointer when the pointer is over the picture, and otherwise waits for the
// next left click on it (any other button gives up). "Расставить по кругу" and "Расправить
// граф" lay the whole graph out. Each change is one step of the undo history.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <algorithm>

#include "model/graph_layout.h"
#include "model/vertex_editing.h"
#include "ui/work/exchange_texts.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/picture_widget.h"
#include "ui/work/prompt_panel.h"
#include "ui/work/work_form.h"
#include "view/picking.h"

namespace {

// Where a layout may put the vertices: the picture less what the window's minimum size keeps
// beyond the picture's extents (FitMinimumSizeToPicture), so that no layout makes the window
// grow.
QSize LayoutArea(const QWidget* picture) {
  return QSize(std::max(picture->width() - 20, 1), std::max(picture->height() - 50, 1));
}

}  // namespace

std::optional<QPoint> TWorkForm::PointerOnPicture() const {
  const QPoint point = Picture->mapFromGlobal(QCursor::pos());
  if (!Picture->rect().contains(point)) {
    return std::nullopt;
  }
  return point;
}

void TWorkForm::UpdateShapeMenus() {
  const bool editing = Doc->Present() && Graph->Editing;
  // At ten vertices the command stays, to say why it adds none.
  mAddVertex->setEnabled(editing);
  mRemoveVertex->setEnabled(editing && Graph->VertexCount > 0);
}

void TWorkForm::mAddVertexClick() {
  PendingShape = ShapeGesture::None;
  // A waiting question (the capacity of a new arc) belongs to the vertices as they are numbered.
  if (!Doc->Present() || !Graph->Editing || ChangeRefused()) {
    return;
  }
  if (Graph->VertexCount >= MaxVertices) {
    Dialogs.Message(this, MessageIcon::None, QString(), Text(ExchangeTexts::VertexLimit),
                    MessageButtons::Ok);
    return;
  }
  if (const std::optional<QPoint> point = PointerOnPicture()) {
    AddVertexAt(point->x(), point->y());
    return;
  }
  PendingShape = ShapeGesture::AddVertex;
  SetStatusText(0, Text(ExchangeTexts::PointNewVertex));
  SetStatusText(1, QString());
}

void TWorkForm::mRemoveVertexClick() {
  PendingShape = ShapeGesture::None;
  if (!Doc->Present() || !Graph->Editing || Graph->VertexCount == 0 || ChangeRefused()) {
    return;
  }
  if (const std::optional<QPoint> point = PointerOnPicture()) {
    if (PickVertex(*Graph, point->x(), point->y()) >= 0) {
      RemoveVertexAt(point->x(), point->y());
      return;
    }
  }
  PendingShape = ShapeGesture::RemoveVertex;
  SetStatusText(0, Text(ExchangeTexts::PointOldVertex));
  SetStatusText(1, QString());
}

bool TWorkForm::PendingShapeClick(Qt::MouseButton button, int x, int y) {
  const ShapeGesture pending = PendingShape;
  PendingShape = ShapeGesture::None;
  if (pending == ShapeGesture::None || !Graph->Editing || ChangeRefused()) {
    return false;
  }
  if (button != Qt::LeftButton) {
    UpdateCaptionAndStatus();
  } else if (pending == ShapeGesture::AddVertex) {
    AddVertexAt(x, y);
  } else if (PickVertex(*Graph, x, y) >= 0) {
    RemoveVertexAt(x, y);
  } else {
    UpdateCaptionAndStatus();
  }
  return true;
}

void TWorkForm::ShapeChanged(const char* stepName, const WorkState& before) {
  Graph->SelFirst = -1;
  Graph->SelSecond = -1;
  Graph->ComputeExtents();
  // An open grid shows the graph as it now is, its size included.
  Graph->FillGrid(MtrPanel->Grid());
  FitMinimumSizeToPicture();
  RedrawGraph();
  UpdateCaptionAndStatus();
  DocumentEdited(stepName, before);
  UpdateShapeMenus();
}

void TWorkForm::AddVertexAt(int x, int y) {
  if (Graph->VertexCount >= MaxVertices) {
    return;
  }
  const WorkState before = TakeWorkState();
  const int edges = Graph->EdgeCount;
  // The centre stays far enough from the edges for the whole vertex to show.
  const QSize size = LayoutArea(Picture);
  const int margin = LayoutMargin(Graph->VertexRadius);
  x = std::clamp(x, margin, std::max(margin, size.width() - margin));
  y = std::clamp(y, margin, std::max(margin, size.height() - margin));
  Graph->AddVertex(x, y);
  const int v = Graph->VertexCount - 1;
  for (int u = 0; u <= v; ++u) {
    Graph->Weights[u][v] = NoEdge;
    Graph->Weights[v][u] = NoEdge;
    Graph->Costs[u][v] = 0;
    Graph->Costs[v][u] = 0;
  }
  Graph->EdgeCount = edges;
  ShapeChanged(ExchangeTexts::AddVertexStep, before);
}

void TWorkForm::RemoveVertexAt(int x, int y) {
  const int v = PickVertex(*Graph, x, y);
  if (v < 0) {
    return;
  }
  const WorkState before = TakeWorkState();
  RemoveVertex(*Graph, v);
  ShapeChanged(ExchangeTexts::RemoveVertexStep, before);
}

void TWorkForm::mCircleClick() {
  // A waiting question belongs to the picture as it stands.
  if (!Doc->Present() || ChangeRefused()) {
    return;
  }
  const WorkState before = TakeWorkState();
  const QSize size = LayoutArea(Picture);
  ApplyLayout(*Graph,
              CircleLayout(Graph->VertexCount, size.width(), size.height(), Graph->VertexRadius));
  ShapeChanged(ExchangeTexts::CircleStep, before);
}

void TWorkForm::mSpringClick() {
  // A waiting question belongs to the picture as it stands.
  if (!Doc->Present() || ChangeRefused()) {
    return;
  }
  const WorkState before = TakeWorkState();
  const QSize size = LayoutArea(Picture);
  ApplyLayout(*Graph, ForceLayout(*Graph, size.width(), size.height()));
  ShapeChanged(ExchangeTexts::SpringStep, before);
}
