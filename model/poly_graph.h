// PolyGraph: one graph document with everything that drawing, picking, the algorithms and
// the work window read and write. Its operations are defined in the folder of their
// subsystem: structure in model/poly_graph.cpp, files in model/tgr_file.cpp, grid transfer in
// model/grid_transfer.cpp, drawing in view/rendering.cpp, picking in view/picking.cpp, and each
// algorithm in algorithms/.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/graph_types.h"

class DrawingSurface;
class StringGrid;

class PolyGraph {
 public:
  // Create: an empty graph (no vertices, not Ready) that draws on the given surface.
  explicit PolyGraph(DrawingSurface* surface);

  // ---- Structure (model/poly_graph.cpp) ----
  // True when w < 0 or w > MaxWeight; with strict also when w = 0.
  static bool IsMissingWeight(std::int32_t w, bool strict);
  void SetVertexCount(int n);
  void FillMatrix(ContMatrix& m, std::int32_t value);
  bool AddVertex(int x, int y);
  bool SetEdge(int i, int j, std::int32_t weight, std::int32_t cost);
  bool DeleteEdge(int i, int j);
  void MakeDirected();
  void MakeUndirected();
  bool IsArc(int row, int col) const;
  void ReverseEdge(int i, int j);
  void ComputeExtents();
  void SetImageSize(int width, int height);

  // ---- .tgr files (model/tgr_file.cpp) ----
  // Writes the graph; never destroys an existing file on failure. On failure returns false
  // and, when errorText is given, puts a Russian message there.
  bool SaveToFile(const std::string& fileName, std::string* errorText = nullptr);
  // Reads the whole file first; a refused file leaves the graph exactly as it was. Returns
  // false when the file cannot be opened or its content is refused (with a Russian message).
  bool LoadFromFile(const std::string& fileName, std::string* errorText = nullptr);

  // ---- Matrix grid (model/grid_transfer.cpp) ----
  void FillGrid(StringGrid& grid) const;
  void ReadGrid(const StringGrid& grid);

  // ---- Drawing (view/rendering.cpp) ----
  void ClearPicture();
  void DrawFrame(TColor colour);
  void DrawGraph();
  bool DrawEdge(bool highlight, int a, int b);
  void DrawVertex(int v, TColor colour);
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawArrow(int x1, int y1, int x2, int y2, int barbLength, int angle);

  // ---- Picking (view/picking.cpp) ----
  Point VertexPoint(int v) const;
  int PickVertex(int x, int y) const;
  void MoveVertex(int x, int y, int v);
  bool PickEdge(Point q);

  // ---- Algorithms (algorithms/*.cpp) ----
  std::int32_t ArcLength(int row, int col) const;
  int ShortestPath(int start, int target);
  void DrawPath();
  int SpanningTree();
  int ColourVertices();
  void DrawColouring();
  void QueuePush(int v);
  int QueuePop();
  bool FindAugmentingPath(int source, int sink);
  int MaxFlow(int source, int sink);
  // amount: the required flow on entry, the exact total cost of what was sent on return.
  bool MinCostFlow(int source, int sink, std::int64_t& amount);

  // ---- Fields, in declaration order ----
  DrawingSurface* Canvas = nullptr;
  VertexTable Vertices;
  ContMatrix Weights;
  IntArray Queue;
  ContMatrix Flows;
  ContMatrix Costs;
  std::uint8_t VertexRadius = 0;
  std::int32_t ImageWidth = 0;
  std::int32_t ImageHeight = 0;
  std::int32_t Remaining = 0;
  std::int32_t PassMin = 0;
  std::int32_t Target = 0;
  std::int32_t QueueHead = 0;
  std::int32_t VertexCount = 0;
  std::int32_t EdgeCount = 0;
  std::int32_t Total = 0;
  std::int32_t SelFirst = 0;
  std::int32_t SelSecond = 0;
  bool Undirected = false;
  bool Editing = false;
  std::uint8_t DisplayMode = 0;
  bool Ready = false;
  bool HasCosts = false;
  std::int32_t PictureWidth = 0;
  std::int32_t PictureHeight = 0;
  FontSpec VertexFont;
  FontSpec LabelFont;
  TColor BackColor = 0;
  TColor FrameColor = 0;

  // Results kept beside the fields so that the window and the report read the same
  // computation: the edges chosen by the last SpanningTree, in the order chosen.
  std::vector<std::pair<int, int>> TreeEdges;
};

// The signed distance from q to the segment a-b, measured to an end near the ends.
double SegmentDistance(Point a, Point b, Point q);
