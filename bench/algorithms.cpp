// The five algorithms on a complete graph of ten vertices, drawing onto a surface that paints
// nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "model/poly_graph.h"
#include "view/null_surface.h"

namespace {

// Every ordered pair of the ten vertices is an arc, with weights and costs that differ so
// that the searches have work to do.
PolyGraph CompleteGraph(DrawingSurface* surface, bool undirected) {
  PolyGraph g(surface);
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
  PolyGraph g = CompleteGraph(&surface, false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.ShortestPath(0, MaxVertices - 1));
  }
}
BENCHMARK(BM_ShortestPath);

void BM_ShortestPathAndDrawing(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(&surface, false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.ShortestPath(0, MaxVertices - 1));
    g.ClearPicture();
    g.DrawPath();
  }
}
BENCHMARK(BM_ShortestPathAndDrawing);

void BM_SpanningTree(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(&surface, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.SpanningTree());
  }
}
BENCHMARK(BM_SpanningTree);

void BM_ColourVertices(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(&surface, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.ColourVertices());
  }
}
BENCHMARK(BM_ColourVertices);

void BM_ColourVerticesAndDrawing(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(&surface, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.ColourVertices());
    g.DrawColouring();
  }
}
BENCHMARK(BM_ColourVerticesAndDrawing);

void BM_MaxFlow(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(&surface, false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.MaxFlow(0, MaxVertices - 1));
  }
}
BENCHMARK(BM_MaxFlow);

// The graph's capacities and costs are put back before every run, as the window does by
// reading its backup; that copy is part of the figure.
void BM_MinCostFlow(benchmark::State& state) {
  NullSurface surface;
  PolyGraph g = CompleteGraph(&surface, false);
  const int maximum = g.MaxFlow(0, MaxVertices - 1);
  g.DisplayMode = CostFlowView;
  const ContMatrix weights = g.Weights;
  const ContMatrix costs = g.Costs;
  for (auto _ : state) {
    g.Weights = weights;
    g.Costs = costs;
    std::int64_t amount = maximum;
    benchmark::DoNotOptimize(g.MinCostFlow(0, MaxVertices - 1, amount));
    benchmark::DoNotOptimize(amount);
  }
}
BENCHMARK(BM_MinCostFlow);

}  // namespace

BENCHMARK_MAIN();
