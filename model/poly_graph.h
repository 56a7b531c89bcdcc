// PolyGraph: one graph document, what a .tgr file holds and what the work window shows of it
// (its view, picture editing, the selection, the picture's size, fonts and colours). Its
// operations are defined in the folder of their subsystem: structure in model/poly_graph.cpp,
// files in model/tgr_file.cpp, grid transfer in model/grid_transfer.cpp, the state kept for undo
// in model/document_state.cpp. Drawing (view/graph_drawing.h), picking (view/picking.h) and the
// algorithms (algorithms/) are free functions that only read the graph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/graph_types.h"

class StringGrid;
struct DocumentState;
struct MatrixMending;

class PolyGraph {
 public:
  // Create: an empty graph (no vertices, not Ready).
  PolyGraph();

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
  Point VertexPoint(int v) const;
  // Stored as given, negative values moved to 0; the extents follow.
  void MoveVertex(int x, int y, int v);
  // Makes the graph Ready and measures the picture it needs (PictureWidth, PictureHeight);
  // adding and moving vertices keep that measure up to date.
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
  // The same with other flows in the flow views (a step of a run's replay).
  void FillGrid(StringGrid& grid, const ContMatrix& flows) const;
  void ReadGrid(const StringGrid& grid);

  // ---- Undo (model/document_state.cpp) ----
  // The document as a step of the undo history keeps it, and putting such a state back.
  DocumentState State() const;
  void RestoreState(const DocumentState& state);

  // ---- Fields, in declaration order ----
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

 private:
  // Moves negative coordinates to 0 and measures the picture.
  void UpdateExtents();
};
