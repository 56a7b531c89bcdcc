// What the five algorithms give for one graph, computed by the graph's own operations in the
// order and with the settings of the window's commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/poly_graph.h"

struct ReportOptions {
  // Make an undirected graph directed before the flows (the answer Yes to the window's
  // orientation question); otherwise its edges act as two opposite arcs (the answer No).
  bool Orient = false;
  // The required amount of the minimum-cost flow; the maximum flow when not given.
  std::optional<std::int64_t> Flow;
};

// Vertex numbers here are 0-based, as in the graph.
struct ShortestPathResult {
  int Length = 0;
  std::vector<int> Path;     // from the first to the last vertex; empty when not reached
  std::vector<int> Reached;  // vertices with Mark 0 after the search
};

struct SpanningTreeResult {
  int Weight = 0;
  std::vector<std::pair<int, int>> Edges;  // in the order chosen
};

struct ColouringResult {
  int Colours = 0;
  std::vector<int> Colour;  // colour number of each vertex
};

struct MaxFlowResult {
  int Value = 0;
  ContMatrix Flows;
};

struct MinCostFlowResult {
  std::int64_t Amount = 0;  // the required flow
  bool Complete = false;    // the whole amount was sent
  std::int64_t Cost = 0;    // exact total cost of what was sent
  ContMatrix Flows;
};

struct GraphReport {
  std::string File;
  // The graph as it was read, before any algorithm ran.
  bool Undirected = false;
  int VertexCount = 0;
  int EdgeCount = 0;
  bool HasCosts = false;
  std::vector<Point> Vertices;
  ContMatrix Weights;
  ContMatrix Costs;
  int PictureWidth = 0;
  int PictureHeight = 0;

  ShortestPathResult ShortestPath;
  SpanningTreeResult SpanningTree;
  ColouringResult Colouring;
  MaxFlowResult MaxFlow;
  // Absent when the graph has no costs or the required amount is 0.
  std::optional<MinCostFlowResult> MinCostFlow;
};

// Runs the five algorithms on a graph that was just read. The graph keeps the algorithms'
// working fields afterwards; the minimum-cost flow's lowered capacities are undone, as the
// window undoes them by reading its backup.
GraphReport RunReport(const std::string& file, PolyGraph& graph, const ReportOptions& options);
