// The algorithms against independent computations on a few thousand generated graphs, directed
// and undirected, with weights and costs over the whole stored range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "algorithm_graphs.h"

namespace {

constexpr int GraphsPerTest = 3000;
constexpr std::int64_t Unreachable = std::numeric_limits<std::int64_t>::max();

bool IsLegal(std::int32_t weight) {
  return weight >= 1 && weight <= MaxWeight;
}

// A graph of 2 to 10 vertices. Most weights are small so that ties and rerouting occur; some
// are huge or lie outside the legal range, which means "no arc".
PolyGraph RandomGraph(std::mt19937& random, DrawingSurface* surface) {
  std::uniform_int_distribution<int> size(2, MaxVertices);
  std::uniform_int_distribution<int> percent(0, 99);
  const int n = size(random);
  const bool undirected = percent(random) < 40;
  const int density = 15 + percent(random) * 3 / 4;
  auto value = [&](bool isCost) -> std::int32_t {
    const int kind = percent(random);
    if (kind < 80) {
      return std::uniform_int_distribution<std::int32_t>(isCost ? 0 : 1, 9)(random);
    }
    if (kind < 90) {
      return std::uniform_int_distribution<std::int32_t>(MaxWeight / 3, MaxWeight)(random);
    }
    if (isCost) {
      return std::numeric_limits<std::int32_t>::max() - percent(random);
    }
    const std::int32_t outside[] = {0, NoEdge, NoEdge + 1,
                                    std::numeric_limits<std::int32_t>::max()};
    return outside[percent(random) % 4];
  };
  std::vector<Arc> arcs;
  for (int i = 1; i <= n; ++i) {
    for (int j = undirected ? i + 1 : 1; j <= n; ++j) {
      if (i != j && percent(random) < density) {
        const std::int32_t weight = value(false);
        arcs.push_back({i, j, weight, value(true)});
      }
    }
  }
  return MakeGraph(surface, n, undirected, arcs);
}

// Bellman-Ford over 64-bit sums: the least length from vertex 0 to every vertex.
std::vector<std::int64_t> ReferenceDistances(const PolyGraph& g, bool byCost) {
  const int n = g.VertexCount;
  std::vector<std::int64_t> dist(static_cast<std::size_t>(n), Unreachable);
  dist[0] = 0;
  for (int round = 0; round < n; ++round) {
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        const std::int64_t from = dist[static_cast<std::size_t>(u)];
        if (u == v || from == Unreachable || !IsLegal(g.Weights[u][v])) {
          continue;
        }
        const std::int64_t length = byCost ? g.Costs[u][v] : g.Weights[u][v];
        std::int64_t& to = dist[static_cast<std::size_t>(v)];
        to = std::min(to, from + length);
      }
    }
  }
  return dist;
}

// The weight of a least spanning forest over the cells above the diagonal, by Prim's method
// from every vertex not yet spanned.
std::int64_t ReferenceForestWeight(const PolyGraph& g) {
  const int n = g.VertexCount;
  auto edge = [&](int a, int b) {
    const std::int32_t w = a < b ? g.Weights[a][b] : g.Weights[b][a];
    return w < NoEdge ? std::int64_t{w} : Unreachable;
  };
  std::vector<bool> inTree(static_cast<std::size_t>(n), false);
  std::int64_t total = 0;
  for (int root = 0; root < n; ++root) {
    if (inTree[static_cast<std::size_t>(root)]) {
      continue;
    }
    inTree[static_cast<std::size_t>(root)] = true;
    std::vector<int> tree{root};
    for (;;) {
      std::int64_t best = Unreachable;
      int next = -1;
      for (int t : tree) {
        for (int v = 0; v < n; ++v) {
          if (!inTree[static_cast<std::size_t>(v)] && edge(t, v) < best) {
            best = edge(t, v);
            next = v;
          }
        }
      }
      if (next < 0) {
        break;
      }
      inTree[static_cast<std::size_t>(next)] = true;
      tree.push_back(next);
      total += best;
    }
  }
  return total;
}

// The least capacity of a cut between vertex 0 and the last vertex, over every cut: by the
// max-flow min-cut theorem this is the value of the maximum flow.
std::int64_t ReferenceMinCut(const PolyGraph& g) {
  const int n = g.VertexCount;
  const int inner = n - 2;
  std::int64_t best = Unreachable;
  for (unsigned mask = 0; mask < (1u << inner); ++mask) {
    auto sourceSide = [&](int v) { return v == 0 || (v < n - 1 && ((mask >> (v - 1)) & 1u)); };
    std::int64_t cut = 0;
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        if (sourceSide(u) && !sourceSide(v) && IsLegal(g.Weights[u][v])) {
          cut += g.Weights[u][v];
        }
      }
    }
    best = std::min(best, cut);
  }
  return best;
}

bool Joined(const PolyGraph& g, int a, int b) {
  return IsLegal(g.Weights[a][b]) || IsLegal(g.Weights[b][a]);
}

TEST(AlgorithmProperties, ShortestDistancesMatchBellmanFord) {
  std::mt19937 random(20261222);
  BlankSurface surface;
  for (int round = 0; round < GraphsPerTest; ++round) {
    PolyGraph g = RandomGraph(random, &surface);
    const bool byCost = round % 2 == 1;
    g.DisplayMode = byCost ? CostFlowView : WeightsView;
    const int n = g.VertexCount;
    const std::vector<std::int64_t> expected = ReferenceDistances(g, byCost);
    const int result = g.ShortestPath(0, n - 1);
    const std::int64_t last = expected[static_cast<std::size_t>(n - 1)];
    ASSERT_EQ(result, last < NoEdge ? last : 0) << "graph " << round;
    for (int v = 0; v < n; ++v) {
      const VertexRec& r = g.Vertices[v];
      const std::int64_t d = expected[static_cast<std::size_t>(v)];
      if (d < NoEdge) {
        ASSERT_EQ(r.Mark, 0) << "graph " << round << ", vertex " << v;
        ASSERT_EQ(r.Dist, d) << "graph " << round << ", vertex " << v;
        if (v != 0) {
          // The recorded predecessor lies on a shortest path.
          ASSERT_EQ(g.Vertices[r.Pred].Dist + std::int64_t{g.ArcLength(r.Pred, v)}, d)
              << "graph " << round << ", vertex " << v;
        }
      } else {
        ASSERT_EQ(r.Mark, 2) << "graph " << round << ", vertex " << v;
        ASSERT_EQ(r.Dist, NoEdge) << "graph " << round << ", vertex " << v;
        ASSERT_EQ(r.Pred, 0) << "graph " << round << ", vertex " << v;
      }
    }
  }
}

TEST(AlgorithmProperties, SpanningForestWeightMatchesPrim) {
  std::mt19937 random(1522);
  BlankSurface surface;
  for (int round = 0; round < GraphsPerTest; ++round) {
    PolyGraph g = RandomGraph(random, &surface);
    const std::int64_t expected = ReferenceForestWeight(g);
    ASSERT_EQ(g.SpanningTree(), expected) << "graph " << round;
    std::int64_t sum = 0;
    for (auto [a, b] : g.TreeEdges) {
      ASSERT_LT(a, b);
      sum += g.Weights[a][b];
    }
    ASSERT_EQ(sum, expected) << "graph " << round;
  }
}

TEST(AlgorithmProperties, MaxFlowEqualsTheLeastCut) {
  std::mt19937 random(4242);
  BlankSurface surface;
  for (int round = 0; round < GraphsPerTest; ++round) {
    PolyGraph g = RandomGraph(random, &surface);
    const int n = g.VertexCount;
    ASSERT_EQ(g.MaxFlow(0, n - 1), ReferenceMinCut(g)) << "graph " << round;
    for (int u = 0; u < n; ++u) {
      std::int64_t balance = 0;
      for (int v = 0; v < n; ++v) {
        ASSERT_EQ(g.Flows[u][v], -g.Flows[v][u]);
        const std::int64_t capacity = IsLegal(g.Weights[u][v]) ? g.Weights[u][v] : 0;
        ASSERT_LE(g.Flows[u][v], capacity) << "graph " << round;
        balance += g.Flows[u][v];
      }
      if (u != 0 && u != n - 1) {
        ASSERT_EQ(balance, 0) << "graph " << round << ", vertex " << u;
      }
    }
  }
}

TEST(AlgorithmProperties, NoArcJoinsTwoVerticesOfOneColour) {
  std::mt19937 random(777);
  BlankSurface surface;
  for (int round = 0; round < GraphsPerTest; ++round) {
    PolyGraph g = RandomGraph(random, &surface);
    const int n = g.VertexCount;
    const int colours = g.ColourVertices();
    int largest = 0;
    for (int v = 0; v < n; ++v) {
      const int colour = g.Vertices[v].Pred;
      ASSERT_GE(colour, 0);
      largest = std::max(largest, colour);
      for (int u = 0; u < v; ++u) {
        if (Joined(g, u, v)) {
          ASSERT_NE(g.Vertices[u].Pred, colour)
              << "graph " << round << ", vertices " << u + 1 << " and " << v + 1;
        }
      }
    }
    ASSERT_EQ(colours, largest + 1) << "graph " << round;
  }
}

TEST(AlgorithmProperties, MinCostFlowIsAFeasibleFlowAtTheCostItReports) {
  std::mt19937 random(99);
  BlankSurface surface;
  for (int round = 0; round < GraphsPerTest; ++round) {
    PolyGraph g = RandomGraph(random, &surface);
    const int n = g.VertexCount;
    const PolyGraph original = g;
    const std::int64_t maximum = g.MaxFlow(0, n - 1);
    g.DisplayMode = CostFlowView;
    const std::int64_t required = 1 + round % 5;
    std::int64_t amount = required;
    const bool complete = g.MinCostFlow(0, n - 1, amount);

    std::int64_t cost = 0;
    std::int64_t outOfSource = 0;
    for (int u = 0; u < n; ++u) {
      std::int64_t balance = 0;
      for (int v = 0; v < n; ++v) {
        const std::int32_t flow = g.Flows[u][v];
        ASSERT_GE(flow, 0);
        if (flow > 0) {
          ASSERT_TRUE(IsLegal(original.Weights[u][v])) << "graph " << round;
          ASSERT_LE(flow, original.Weights[u][v]) << "graph " << round;
          ASSERT_EQ(g.Weights[u][v], original.Weights[u][v] - flow) << "graph " << round;
          cost += std::int64_t{flow} * original.Costs[u][v];
        }
        balance += flow - g.Flows[v][u];
      }
      if (u == 0) {
        outOfSource = balance;
      } else if (u != n - 1) {
        ASSERT_EQ(balance, 0) << "graph " << round << ", vertex " << u;
      }
    }
    ASSERT_EQ(amount, cost) << "graph " << round;
    ASSERT_EQ(complete, outOfSource == required) << "graph " << round;
    ASSERT_LE(outOfSource, std::min(required, maximum)) << "graph " << round;
  }
}

}  // namespace
