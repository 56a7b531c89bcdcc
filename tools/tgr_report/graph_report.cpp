// Running the five algorithms for the report.
#include "tools/tgr_report/graph_report.h"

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

}  // namespace

GraphReport RunReport(const std::string& file, PolyGraph& graph, const ReportOptions& options) {
  GraphReport report;
  report.File = file;
  Describe(graph, report);
  const int last = graph.VertexCount - 1;

  report.ShortestPath = ShortestPath(graph, 0, last);
  report.SpanningTree = SpanningTree(graph);
  report.Colouring = ColourVertices(graph);

  if (options.Orient) {
    graph.MakeDirected();
  }
  report.MaxFlow = MaxFlow(graph, 0, last);

  const std::int64_t required = options.Flow.value_or(report.MaxFlow.Value);
  if (graph.HasCosts && required != 0) {
    report.MinCostFlow = MinCostFlow(graph, 0, last, required);
  }
  return report;
}
