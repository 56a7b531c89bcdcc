// What the five algorithms give for one graph, computed by the graph's own operations in the
// order and with the settings of the window's commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algorithms/colouring.h"
#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "model/matrix_mending.h"
#include "model/poly_graph.h"
#include "tools/tgr_report/graph_runs_report.h"
#include "tools/tgr_report/run_selection.h"

struct ReportOptions {
  // Make an undirected graph directed before the flows (the answer Yes to the window's
  // orientation question); otherwise its edges act as two opposite arcs (the answer No).
  bool Orient = false;
  // The required amount of the minimum-cost flow; the maximum flow when not given.
  std::optional<std::int64_t> Flow;
  // The runs the report gives (--algorithms).
  RunSelection Runs;
  // The start and the end of the path and the flows, from 0; the first and the last vertex
  // when not given.
  std::optional<int> Source;
  std::optional<int> Sink;
  bool EndsGiven() const { return Source.has_value() || Sink.has_value(); }
};

// Vertex numbers in the results are 0-based, as in the graph.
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
  // What the reader mended in the file's matrices; the graph above is the mended one.
  MatrixMending Mending;
  // The ends the path and the flows ran between, and whether they were given.
  bool EndsGiven = false;
  int Source = 0;
  int Sink = 0;

  ShortestPathResult ShortestPath;
  SpanningTreeResult SpanningTree;
  ColouringResult Colouring;
  MaxFlowResult MaxFlow;
  // Absent when the graph has no costs or the required amount is 0.
  std::optional<MinCostFlowResult> MinCostFlow;

  // Which runs are written, and those over the graph's structure that were asked for.
  RunSelection Runs;
  GraphRunsReport Structure;
};

// Runs the five algorithms on a graph that was just read. With Orient the graph is left
// directed, as the window leaves it.
GraphReport RunReport(const std::string& file, PolyGraph& graph, const ReportOptions& options);
// The ends for a graph of so many vertices; false when one lies outside it or both are one.
bool EndsFit(const ReportOptions& options, int vertexCount, int& source, int& sink);
