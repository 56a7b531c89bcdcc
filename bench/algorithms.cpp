// The five algorithms on a complete graph of ten vertices, drawing onto a surface that paints
// nothing; and the runs over the graph's structure on ten vertices, each with its drawing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "algorithms/colouring.h"
#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "model/poly_graph.h"
#include "view/graph_drawing.h"
#include "view/graph_runs.h"
#include "view/null_surface.h"
#include "view/shown_picture.h"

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

// The complete graph without the five edges 1-2, 3-4, ..., 9-10: every vertex has degree 8, so
// the Euler cycle walks all 40 edges.
PolyGraph EvenGraph() {
  PolyGraph g = CompleteGraph(true);
  for (int i = 0; i < MaxVertices; i += 2) {
    g.Weights[i][i + 1] = NoEdge;
    g.Weights[i + 1][i] = NoEdge;
  }
  return g;
}

// The complete graph's arcs from lower to higher numbers only: acyclic, with every vertex on
// some path from the first to the last.
PolyGraph ForwardGraph() {
  PolyGraph g = CompleteGraph(false);
  for (int i = 0; i < MaxVertices; ++i) {
    for (int j = 0; j < i; ++j) {
      g.Weights[i][j] = NoEdge;
    }
  }
  return g;
}

void BM_BreadthFirst(benchmark::State& state) {
  const PolyGraph g = CompleteGraph(false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(BreadthFirst(g, 0));
  }
}
BENCHMARK(BM_BreadthFirst);

void BM_DepthFirst(benchmark::State& state) {
  const PolyGraph g = CompleteGraph(false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DepthFirst(g, 0));
  }
}
BENCHMARK(BM_DepthFirst);

void BM_Components(benchmark::State& state) {
  const PolyGraph g = ForwardGraph();  // ten strong components, one weak
  for (auto _ : state) {
    benchmark::DoNotOptimize(Components(g));
  }
}
BENCHMARK(BM_Components);

void BM_AllDistances(benchmark::State& state) {
  const PolyGraph g = CompleteGraph(false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(AllDistances(g));
  }
}
BENCHMARK(BM_AllDistances);

void BM_EulerTrail(benchmark::State& state) {
  const PolyGraph g = EvenGraph();
  for (auto _ : state) {
    benchmark::DoNotOptimize(EulerTrail(g, 0));
  }
}
BENCHMARK(BM_EulerTrail);

void BM_TopologicalOrder(benchmark::State& state) {
  const PolyGraph g = ForwardGraph();
  for (auto _ : state) {
    benchmark::DoNotOptimize(TopologicalOrder(g, 0, MaxVertices - 1));
  }
}
BENCHMARK(BM_TopologicalOrder);

// Each run with the picture of its finished result, as its command draws it.
void BM_GraphRunsAndDrawing(benchmark::State& state) {
  NullSurface surface;
  // The Euler trail on the even graph, the components and the critical path on the acyclic
  // one, the others on the complete digraph.
  const auto which = state.range(0);
  PolyGraph g = which == 4                 ? EvenGraph()
                : which == 2 || which == 5 ? ForwardGraph()
                                           : CompleteGraph(false);
  for (auto _ : state) {
    AlgorithmRun run = BreadthFirst(g, 0);
    switch (state.range(0)) {
      case 1:
        run = DepthFirst(g, 0);
        break;
      case 2:
        run = Components(g);
        break;
      case 3:
        run = AllDistances(g);
        break;
      case 4:
        run = EulerTrail(g, 0);
        break;
      case 5:
        run = TopologicalOrder(g, 0, MaxVertices - 1);
        break;
      default:
        break;
    }
    DrawShownPicture(
        g,
        ShownPicture{WeightsView, std::make_shared<const AlgorithmRun>(std::move(run)), AllSteps},
        surface);
  }
}
// 0 breadth-first, 1 depth-first, 2 components, 3 distances, 4 Euler trail, 5 critical path.
BENCHMARK(BM_GraphRunsAndDrawing)->DenseRange(0, 5);

}  // namespace

BENCHMARK_MAIN();
