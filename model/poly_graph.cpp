// The structural operations of a graph: sizing, vertices, arcs, orientation and extents.
#include "model/poly_graph.h"

#include <algorithm>

// Cells that survive the resize keep their values and new ones start at 0, which IsMissingWeight
// counts as no arc only in strict mode. A negative n gives an empty matrix.
void ContMatrix::Resize(int n) {
  const auto size = static_cast<std::size_t>(std::max(n, 0));
  Rows.resize(size);
  for (IntArray& row : Rows) {
    row.resize(size, 0);
  }
}

// An empty text, a sign or a space gives false, so "-5" is refused. The length is not limited, so
// true does not mean that the number fits an int.
bool IsDigitString(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

bool InTable(int v) {
  return v >= VertexTable::First && v <= VertexTable::Last;
}

}  // namespace

PolyGraph::PolyGraph() {
  Ready = false;
  BackColor = clWhite;
  FrameColor = clBlue;
  VertexRadius = 13;
  VertexFont = FontSpec{"", 0, true, false, clNavy};
  LabelFont = FontSpec{"", 0, true, true, clBlue};
  PictureWidth = 120;
  PictureHeight = 100;
  DisplayMode = WeightsView;
  // -1 stands for no vertex, since 0 is a valid index.
  SelFirst = -1;
  SelSecond = -1;
  SetVertexCount(0);
}

bool PolyGraph::IsMissingWeight(std::int32_t w, bool strict) {
  return w < 0 || w > MaxWeight || (strict && w == 0);
}

void PolyGraph::SetVertexCount(int n) {
  VertexCount = n;
  EdgeCount = 0;
  Weights.Resize(n);
  Flows.Resize(n);
  Costs.Resize(n);
}

void PolyGraph::FillMatrix(ContMatrix& m, std::int32_t value) {
  // Bounded by both sizes, so a matrix smaller than the graph is not overrun.
  for (int i = 0; i < VertexCount && i < m.Size(); ++i) {
    for (int j = 0; j < VertexCount && j < m.Size(); ++j) {
      m[i][j] = value;
    }
  }
}

bool PolyGraph::AddVertex(int x, int y) {
  if (VertexCount >= MaxVertices) {
    return false;
  }
  // The count grows before the coordinates are stored because UpdateExtents measures only vertices
  // below VertexCount.
  SetVertexCount(VertexCount + 1);
  Vertices[VertexCount - 1].X = x;
  Vertices[VertexCount - 1].Y = y;
  UpdateExtents();
  return true;
}

Point PolyGraph::VertexPoint(int v) const {
  // Checks the table's range, not VertexCount, so a slot past the last vertex in use is accepted
  // too.
  if (!InTable(v)) {
    return Point{};
  }
  return Point{Vertices[v].X, Vertices[v].Y};
}

void PolyGraph::MoveVertex(int x, int y, int v) {
  if (!InTable(v)) {
    return;
  }
  Vertices[v].X = x;
  Vertices[v].Y = y;
  UpdateExtents();
}

bool PolyGraph::SetEdge(int i, int j, std::int32_t weight, std::int32_t cost) {
  // Loops and indices outside the graph are refused before anything changes. The weight itself is
  // not checked.
  if (i < 0 || j < 0 || i >= VertexCount || j >= VertexCount || i == j) {
    return false;
  }
  Weights[i][j] = weight;
  Costs[i][j] = cost;
  if (Undirected) {
    Weights[j][i] = weight;
    Costs[j][i] = cost;
  }
  return true;
}

bool PolyGraph::DeleteEdge(int i, int j) {
  return SetEdge(i, j, NoEdge, 0);
}

void PolyGraph::MakeDirected() {
  if (!Undirected || !Ready) {
    return;
  }
  Undirected = false;
  // Only the cells above the diagonal keep their weights, so an edge between 1 and 3 becomes the
  // arc from 1 to 3.
  for (int i = 1; i < VertexCount; ++i) {
    for (int j = 0; j < i; ++j) {
      Weights[i][j] = NoEdge;
    }
  }
}

void PolyGraph::MakeUndirected() {
  if (Undirected || !Ready) {
    return;
  }
  Undirected = true;
  // Each pair is visited once, and the cell below the diagonal wins: with 5 in [3][1] and 7 in
  // [1][3] both become 5, but with 0 in [3][1] both become 7.
  for (int i = 1; i < VertexCount; ++i) {
    for (int j = 0; j < i; ++j) {
      // The cost goes with the weight taken, so that each edge has one weight and one cost,
      // as a graph file read back gives them.
      if (IsMissingWeight(Weights[i][j], true)) {
        Weights[i][j] = Weights[j][i];
        Costs[i][j] = Costs[j][i];
      } else {
        Weights[j][i] = Weights[i][j];
        Costs[j][i] = Costs[i][j];
      }
    }
  }
}

bool PolyGraph::IsArc(int row, int col) const {
  if (row < 0 || col < 0 || row >= VertexCount || col >= VertexCount) {
    return false;
  }
  // An undirected edge fills two mirrored cells. In the weights view only the one below the
  // diagonal counts, so (2, 1) can be an arc while (1, 2) is not.
  if (Undirected && DisplayMode == WeightsView && row <= col) {
    return false;
  }
  return !IsMissingWeight(Weights[row][col], true);
}

void PolyGraph::ReverseEdge(int i, int j) {
  if (i < 0 || j < 0 || i >= VertexCount || j >= VertexCount || !Ready || Undirected) {
    return;
  }
  std::swap(Weights[i][j], Weights[j][i]);
}

void PolyGraph::ComputeExtents() {
  // MakeDirected, MakeUndirected and ReverseEdge do nothing until this is set.
  Ready = true;
  UpdateExtents();
}

void PolyGraph::UpdateExtents() {
  std::int64_t width = 0;
  std::int64_t height = 0;
  for (int v = 0; v < VertexCount; ++v) {
    Vertices[v].X = std::max(Vertices[v].X, 0);
    Vertices[v].Y = std::max(Vertices[v].Y, 0);
    width = std::max<std::int64_t>(width, Vertices[v].X);
    height = std::max<std::int64_t>(height, Vertices[v].Y);
  }
  // Computed wide and clamped, so that a coordinate near the 32-bit limit cannot wrap.
  constexpr std::int64_t limit = INT32_MAX;
  // With radius 13 and the farthest X at 100 the width is 100 + 13 + 18 = 131; a graph without
  // vertices gets 31.
  PictureWidth = static_cast<std::int32_t>(std::min(width + VertexRadius + 18, limit));
  PictureHeight = static_cast<std::int32_t>(std::min(height + VertexRadius + 18, limit));
}

void PolyGraph::SetImageSize(int width, int height) {
  ImageWidth = width;
  ImageHeight = height;
}
