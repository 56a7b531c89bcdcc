// Running the five algorithms for the report.
#include "tools/tgr_report/graph_report.h"

namespace {

// The report copies the graph's state here because the run can change the graph itself later:
// MakeDirected works on the same object, and these fields must still show what was read.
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
  int source = 0;
  int sink = graph.VertexCount - 1;
  EndsFit(options, graph.VertexCount, source, sink);
  report.EndsGiven = options.EndsGiven();
  report.Source = source;
  report.Sink = sink;
  report.Runs = options.Runs;
  report.Structure = RunGraphRuns(graph, options.Runs, source, sink);

  report.ShortestPath = ShortestPath(graph, source, sink);
  report.SpanningTree = SpanningTree(graph);
  report.Colouring = ColourVertices(graph);

  // Turned only after the path, tree and colouring, which have to see the undirected edges; the
  // two flows below see the result, and the caller's graph stays directed.
  if (options.Orient) {
    graph.MakeDirected();
  }
  report.MaxFlow = MaxFlow(graph, source, sink);

  // Without a requested amount the maximum flow is required: a maximum of 7 asks for 7, while 0
  // leaves MinCostFlow empty.
  const std::int64_t required = options.Flow.value_or(report.MaxFlow.Value);
  if (graph.HasCosts && required != 0) {
    report.MinCostFlow = MinCostFlow(graph, source, sink, required);
  }
  return report;
}

// Both ends are filled in even when the answer is false, so a caller can name them in its message.
bool EndsFit(const ReportOptions& options, int vertexCount, int& source, int& sink) {
  source = options.Source.value_or(0);
  sink = options.Sink.value_or(vertexCount - 1);
  return source < vertexCount && sink < vertexCount && source != sink;
}
