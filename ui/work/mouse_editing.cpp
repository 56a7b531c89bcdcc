// Editing the picture with the mouse: while editing is on, a press on a vertex selects it and
// the pointer drags it until the release; a press on an edge picks it (the grid's current cell
// follows, the right button reverses an arc of a digraph); with Shift held, a left press on one
// vertex and a right or middle press on another draw a new arc once its capacity is answered.
#include <QString>
#include <optional>

#include "paint/painter_surface.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/picture_widget.h"
#include "ui/work/work_form.h"
#include "view/graph_drawing.h"
#include "view/picking.h"

namespace {

// Selected vertices and picked edges are drawn in this blue.
constexpr TColor SelectionColour = 0xFF0000;

QString VertexPair(int first, int second) {
  return QStringLiteral("(%1, %2)").arg(first + 1).arg(second + 1);
}

}  // namespace

void TWorkForm::ScrMouseDown(Qt::MouseButton button, bool shift, int x, int y) {
  // A command waiting to be pointed takes the press (shape_commands.cpp).
  if (PendingShapeClick(button, x, y)) {
    return;
  }
  // Every press starts a gesture of the mouse, and a step of it starts from the state before
  // the press; only the press on the head of a new arc goes on with what its tail began.
  ++MouseGesture;
  if (!shift || button == Qt::LeftButton) {
    MouseStepStart = TakeWorkState();
  }
  if (!Graph->Editing || ChangeRefused()) {
    return;
  }
  // Only the three buttons of a mouse edit; any further button does nothing.
  if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) {
    return;
  }
  if (shift && button == Qt::LeftButton) {
    // The tail of a new arc, or -1 when the press hit no vertex.
    Graph->SelFirst = PickVertex(*Graph, x, y);
  } else if (shift) {
    // The head of a new arc from the vertex selected before.
    const int tail = Graph->SelFirst;
    Graph->SelFirst = -1;
    const int head = PickVertex(*Graph, x, y);
    if (head < 0) {
      return;
    }
    // Every legal weight 1..MaxWeight may be answered (NoEdge would mean no arc at all); the
    // edit box opens with the previous answer, so Enter repeats it.
    AskNumber(CapacityPrompt, 0, MaxWeight, true,
              [this, tail, head](int capacity) { DrawNewArc(tail, head, capacity); });
    return;
  } else {
    Graph->SelFirst = PickVertex(*Graph, x, y);
    if (Graph->SelFirst < 0) {
      EdgeClick(button, x, y);
      return;
    }
  }
  SetStatusText(0, Text(StatusLabels::VertexSelected));
  SetStatusText(1, QString::number(Graph->SelFirst + 1));
  // With editing on, the edges at the selected vertex come out highlighted, the others dimmed.
  DrawGraph(*Graph, *ScrSurface);
  DrawVertex(*Graph, *ScrSurface, Graph->SelFirst, SelectionColour);
  ShowPicture();
}

void TWorkForm::DrawNewArc(int tail, int head, int capacity) {
  const WorkState before = MouseStepBefore();
  // An arc drawn again keeps its cost; only its capacity changes.
  const bool exists = tail >= 0 && tail < Graph->VertexCount && head >= 0 &&
                      head < Graph->VertexCount &&
                      !PolyGraph::IsMissingWeight(Graph->Weights[tail][head], true);
  const std::int32_t cost = exists ? Graph->Costs[tail][head] : 0;
  // Refused without a word when no tail was chosen or tail and head are one vertex.
  if (Graph->SetEdge(tail, head, capacity, cost)) {
    // An open grid shows the new arc, so that applying it keeps the arc.
    Graph->FillGrid(MtrPanel->Grid());
  }
  DrawGraph(*Graph, *ScrSurface);
  ShowPicture();
  DocumentEdited(Graph->Undirected ? StepNames::NewEdge : StepNames::NewArc, before);
}

void TWorkForm::FollowInGrid(int row, int column) {
  // The grid takes the row first and then the column, refusing each step on its own; when
  // that way crosses a refused cell (from row 1, column 2 to row 2, column 1 it crosses the
  // diagonal) the grid moves to the arc's cell directly, which is a cell the user may edit.
  SelectMatrixCell(row, column);
  MatrixGrid& grid = MtrPanel->Grid();
  if (grid.Row() != row || grid.Col() != column) {
    grid.MoveTo(column, row);
  }
}

void TWorkForm::EdgeClick(Qt::MouseButton button, int x, int y) {
  const std::optional<PickedArc> picked = PickEdge(*Graph, Point{x, y});
  if (!picked) {
    return;  // a miss keeps the earlier selection
  }
  PolyGraph& g = *Graph;
  g.SelFirst = picked->Tail;
  g.SelSecond = picked->Head;
  const WorkState before = MouseStepBefore();
  if (g.Undirected) {
    FollowInGrid(g.SelSecond + 1, g.SelFirst + 1);
  } else if (button == Qt::RightButton) {
    g.ReverseEdge(g.SelFirst, g.SelSecond);
    g.FillGrid(MtrPanel->Grid());
    // The cell that now holds the arc.
    FollowInGrid(g.SelSecond + 1, g.SelFirst + 1);
  } else {
    FollowInGrid(g.SelFirst + 1, g.SelSecond + 1);
  }
  // On top of the current picture; after a reversal the arc shows its new direction.
  DrawEdge(g, *ScrSurface, true, g.SelFirst, g.SelSecond);
  DrawVertex(g, *ScrSurface, g.SelFirst, SelectionColour);
  DrawVertex(g, *ScrSurface, g.SelSecond, SelectionColour);
  ShowPicture();
  if (g.Undirected) {
    SetStatusText(0, Text(StatusLabels::EdgeSelected));
    SetStatusText(1, VertexPair(g.SelSecond, g.SelFirst));
  } else {
    // After a reversal the pair reads as picked.
    SetStatusText(0, Text(StatusLabels::ArcSelected));
    SetStatusText(1, VertexPair(g.SelFirst, g.SelSecond));
  }
  DocumentEdited(StepNames::ReverseArc, before);
}

void TWorkForm::ScrMouseUp(bool shift) {
  // With Shift held the vertex stays selected: the tail of a new arc.
  if (!shift) {
    Graph->SelFirst = -1;
  }
  Graph->SelSecond = -1;
  const WorkState before = MouseStepBefore();
  if (Graph->Editing) {
    RedrawGraph();
  }
  // The release ends the drag: a vertex dragged past the picture's edge was moved inside, and
  // its step keeps that place. The movements after it make a step of their own.
  DocumentEdited(StepNames::MoveVertex, before, MouseGesture);
  ++MouseGesture;
}

void TWorkForm::ScrMouseMove(bool shift, int x, int y) {
  if (!Doc->Present() || shift) {
    return;
  }
  PolyGraph& g = *Graph;
  // The picture is redrawn without being shown: the window goes on showing what it showed.
  Picture->HoldShownPicture();
  DrawPictureOn(*ScrSurface);
  if (g.SelFirst < 0 || g.SelSecond >= 0) {
    return;
  }
  // The window cannot be made smaller than the picture just drawn.
  FitMinimumSizeToPicture();
  std::optional<WorkState> before;  // set when the vertex moves
  if (g.Editing && !ChangeRefused()) {
    // The picture just drawn still shows the vertex where it was, so the shown picture
    // trails the pointer by one movement; the release redraws the final place.
    const Point old = g.VertexPoint(g.SelFirst);
    if (old.x != x || old.y != y) {
      before = MouseStepBefore();
      g.MoveVertex(x, y, g.SelFirst);
    }
  } else {
    // Editing ended while a vertex stayed selected: the vertex under the pointer is lit until
    // the pointer leaves it.
    g.SelFirst = PickVertex(g, x, y);
    if (g.SelFirst >= 0) {
      DrawVertex(g, *ScrSurface, g.SelFirst, SelectionColour);
    }
  }
  ShowPicture();
  if (before) {
    // However many movements, one gesture moves the vertex in one step.
    DocumentEdited(StepNames::MoveVertex, *before, MouseGesture);
  }
}
