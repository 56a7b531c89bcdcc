// PolyGraph: one graph document with everything that drawing, picking and the work window
// read and write. Its operations are defined in the folder of their subsystem: structure in
// model/poly_graph.cpp, files in model/tgr_file.cpp, grid transfer in model/grid_transfer.cpp,
// the state kept for undo in model/document_state.cpp, drawing in view/rendering.cpp and
// view/result_drawing.cpp, picking in view/picking.cpp, and each algorithm in algorithms/. An
// algorithm changes nothing in the graph: it returns its result as a value (declared in its
// header in algorithms/), which the window and the console report read and view/ draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/graph_types.h"

class DrawingSurface;
class StringGrid;
struct DocumentState;
struct MatrixMending;
struct ShortestPathResult;
struct SpanningTreeResult;
struct ColouringResult;
struct MaxFlowResult;
struct MinCostFlowResult;

// Asks a result drawing for the picture of the finished run.
inline constexpr std::size_t AllSteps = static_cast<std::size_t>(-1);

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
  // What the reader mended in the matrices goes into mending when it is given.
  bool LoadFromFile(const std::string& fileName, std::string* errorText = nullptr,
                    MatrixMending* mending = nullptr);

  // ---- Matrix grid (model/grid_transfer.cpp) ----
  void FillGrid(StringGrid& grid) const;
  void ReadGrid(const StringGrid& grid);

  // ---- Undo (model/document_state.cpp) ----
  // The document as a step of the undo history keeps it, and putting such a state back.
  DocumentState State() const;
  void RestoreState(const DocumentState& state);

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

  // ---- Results drawn (view/result_drawing.cpp) ----
  // Each draws a whole picture: the state after the first `steps` steps of the run, or, with
  // AllSteps or any count from the number of steps up, what the command draws for the
  // finished run.
  // The permanent vertices with the arcs from their predecessors, and the current distance
  // beside every vertex; finished: the path, reached vertices navy, the others gray.
  void DrawPath(const ShortestPathResult& result, std::size_t steps = AllSteps);
  // The edges taken so far and, dimmed, the last one refused; then the vertices.
  void DrawSpanningTree(const SpanningTreeResult& result, std::size_t steps = AllSteps);
  // The whole graph, the vertices coloured so far in their palette colours, the others gray.
  void DrawColouring(const ColouringResult& result, std::size_t steps = AllSteps);
  // The flow after the first `steps` augmenting paths, in the flow view.
  void DrawMaxFlow(const MaxFlowResult& result, std::size_t steps = AllSteps);
  // The finished flow with its minimum cut marked: the cut arcs dashed red, the vertices of
  // the source side red.
  void DrawMinimumCut(const MaxFlowResult& result);
  // The flow after the first `steps` cheapest paths, in the cost flow view.
  void DrawMinCostFlow(const MinCostFlowResult& result, std::size_t steps = AllSteps);

  // ---- Algorithms (algorithms/*.cpp) ----
  std::int32_t ArcLength(int row, int col) const;
  // From start to target, arcs measured by ArcLength.
  ShortestPathResult ShortestPath(int start, int target) const;
  SpanningTreeResult SpanningTree() const;
  ColouringResult ColourVertices() const;
  MaxFlowResult MaxFlow(int source, int sink) const;
  // A flow of the required amount at least cost, or the maximum flow at its least cost when
  // the required amount is more.
  MinCostFlowResult MinCostFlow(int source, int sink, std::int64_t required) const;

  // ---- Fields, in declaration order ----
  DrawingSurface* Canvas = nullptr;
  VertexTable Vertices;
  ContMatrix Weights;
  ContMatrix Flows;
  ContMatrix Costs;
  std::uint8_t VertexRadius = 0;
  std::int32_t ImageWidth = 0;
  std::int32_t ImageHeight = 0;
  std::int32_t VertexCount = 0;
  std::int32_t EdgeCount = 0;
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
};

// The signed distance from q to the segment a-b, measured to an end near the ends.
double SegmentDistance(Point a, Point b, Point q);
