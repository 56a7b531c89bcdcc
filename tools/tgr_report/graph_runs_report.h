// The runs over the graph's structure in the report: traversals, components, distances, the
// Euler trail, the topological order with its critical path; each only where --algorithms
// names it, from vertex 1 to the last vertex.
#pragma once

#include <optional>
#include <ostream>

#include "model/poly_graph.h"
#include "tools/tgr_report/run_selection.h"
#include "view/graph_runs.h"

struct GraphRunsReport {
  std::optional<BreadthFirstResult> Bfs;
  std::optional<DepthFirstResult> Dfs;
  std::optional<ComponentsResult> Components;
  std::optional<AllDistancesResult> Distances;
  std::optional<EulerTrailResult> Euler;
  std::optional<TopologicalResult> Topological;
};

// On the graph as it was read, from the start (from 0) to the end where a run has them.
GraphRunsReport RunGraphRuns(const PolyGraph& graph, const RunSelection& selection, int start,
                             int end);

// Each run present as a key of the report's object (", \"bfs\": {...}"), vertices from 1.
void WriteGraphRunsJson(std::ostream& out, const GraphRunsReport& report, bool steps);
// Each run present as its name and its result as the status bar says it; with steps its
// protocol below.
void WriteGraphRunsText(std::ostream& out, const GraphRunsReport& report, bool steps);
