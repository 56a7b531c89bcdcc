// The five algorithms on a complete graph of ten vertices, drawing onto a surface that paints
// nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "algorithms/colouring.h"
#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "model/poly_graph.h"
#include "view/graph_drawing.h"
#include "view/null_surface.h"

namespace {

// Every ordered pair of the ten vertices is an arc, with weights and costs that differ so
// that the searches have work to do.
PolyGraph CompleteGraph(bool undirected) {
  PolyGraph g;
  g.Undirected = undirected;
  g.SetVertexCount(MaxVertices);
  for (int i = 0; i < MaxVertices; ++i) {
    g.Vertices[i].X = 40 + 60 * i;
    g.Vertices[i].Y = 40 + 35 * ((i * 7) % MaxVertices);
    for (int j = 0; j < MaxVertices; ++j) {
      const int low = i < j ? i : j;
      const int high = i < j ? j : i;
      g.Weights[i][j] = i == j ? NoEdge : 1 + (low * 7 + high * 3) % 11;
      g.Costs[i][j] = i == j ? 0 : 1 + (low * 5 + high * 2) % 9;
    }
  }
  g.HasCosts = true;
  g.ComputeExtents();
  return g;
}

void BM_ShortestPath(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShortestPath(g, 0, MaxVertices - 1));
  }
}
BENCHMARK(BM_ShortestPath);

void BM_ShortestPathAndDrawing(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(false);
  for (auto _ : state) {
    DrawPath(g, surface, ShortestPath(g, 0, MaxVertices - 1));
  }
}
BENCHMARK(BM_ShortestPathAndDrawing);

void BM_SpanningTree(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SpanningTree(g));
  }
}
BENCHMARK(BM_SpanningTree);

void BM_SpanningTreeAndDrawing(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(true);
  for (auto _ : state) {
    DrawSpanningTree(g, surface, SpanningTree(g));
  }
}
BENCHMARK(BM_SpanningTreeAndDrawing);

void BM_ColourVertices(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ColourVertices(g));
  }
}
BENCHMARK(BM_ColourVertices);

void BM_ColourVerticesAndDrawing(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(true);
  for (auto _ : state) {
    DrawColouring(g, surface, ColourVertices(g));
  }
}
BENCHMARK(BM_ColourVerticesAndDrawing);

void BM_MaxFlow(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MaxFlow(g, 0, MaxVertices - 1));
  }
}
BENCHMARK(BM_MaxFlow);

// The maximum flow is required, so that every cheapest path up to the last is sent.
void BM_MinCostFlow(benchmark::State& state) {
  NullSurface surface;
  const PolyGraph g = CompleteGraph(false);
  const int maximum = MaxFlow(g, 0, MaxVertices - 1).Value;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MinCostFlow(g, 0, MaxVertices - 1, maximum));
  }
}
BENCHMARK(BM_MinCostFlow);

}  // namespace

BENCHMARK_MAIN();
