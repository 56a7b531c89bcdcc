// Running the five algorithms for the report.
#include "tools/tgr_report/graph_report.h"

#include <algorithm>

#include "algorithms/path_walk.h"

namespace {

void Describe(const PolyGraph& graph, GraphReport& report) {
  report.Undirected = graph.Undirected;
  report.VertexCount = graph.VertexCount;
  report.EdgeCount = graph.EdgeCount;
  report.HasCosts = graph.HasCosts;
  for (int v = 0; v < graph.VertexCount; ++v) {
    report.Vertices.push_back(Point{graph.Vertices[v].X, graph.Vertices[v].Y});
  }
  report.Weights = graph.Weights;
  report.Costs = graph.Costs;
  report.PictureWidth = graph.PictureWidth;
  report.PictureHeight = graph.PictureHeight;
}

ShortestPathResult FindShortestPath(PolyGraph& graph) {
  ShortestPathResult result;
  const int last = graph.VertexCount - 1;
  result.Length = graph.ShortestPath(0, last);
  for (int v = 0; v < graph.VertexCount; ++v) {
    if (graph.Vertices[v].Mark == 0) {
      result.Reached.push_back(v);
    }
  }
  if (graph.VertexCount >= 2 && graph.Vertices[last].Mark == 0) {
    result.Path = WalkBack(graph, last);
    std::reverse(result.Path.begin(), result.Path.end());
  }
  return result;
}

ColouringResult Colour(PolyGraph& graph) {
  ColouringResult result;
  result.Colours = graph.ColourVertices();
  for (int v = 0; v < graph.VertexCount; ++v) {
    result.Colour.push_back(graph.Vertices[v].Pred);
  }
  return result;
}

}  // namespace

GraphReport RunReport(const std::string& file, PolyGraph& graph, const ReportOptions& options) {
  GraphReport report;
  report.File = file;
  Describe(graph, report);
  const int last = graph.VertexCount - 1;

  report.ShortestPath = FindShortestPath(graph);
  report.SpanningTree.Weight = graph.SpanningTree();
  report.SpanningTree.Edges = graph.TreeEdges;
  report.Colouring = Colour(graph);

  if (options.Orient) {
    graph.MakeDirected();
  }
  report.MaxFlow.Value = graph.MaxFlow(0, last);
  report.MaxFlow.Flows = graph.Flows;

  const std::int64_t required = options.Flow.value_or(report.MaxFlow.Value);
  if (graph.HasCosts && required != 0) {
    MinCostFlowResult result;
    result.Amount = required;
    const std::uint8_t mode = graph.DisplayMode;
    graph.DisplayMode = CostFlowView;  // cheapest paths are measured by cost
    const PolyGraph saved = graph;
    std::int64_t amount = required;
    result.Complete = graph.MinCostFlow(0, last, amount);
    result.Cost = amount;
    result.Flows = graph.Flows;
    graph = saved;
    graph.Flows = result.Flows;
    graph.DisplayMode = mode;
    report.MinCostFlow = result;
  }
  return report;
}
