// The algorithms against independent computations on a few thousand generated graphs, directed
// and undirected, with weights and costs over the whole stored range; and their protocols
// against their results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "algorithm_graphs.h"
#include "algorithms/colouring.h"
#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "model/graph_state.h"

namespace {

constexpr int GraphsPerTest = 3000;
constexpr std::int64_t Unreachable = std::numeric_limits<std::int64_t>::max();

bool IsLegal(std::int32_t weight) {
  return weight >= 1 && weight <= MaxWeight;
}

// A graph of 2 to 10 vertices. Most weights are small so that ties and rerouting occur; some
// are huge or lie outside the legal range, which means "no arc".
PolyGraph RandomGraph(std::mt19937& random) {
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
  return MakeGraph(n, undirected, arcs);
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

// The arcs a minimum-cost flow may use: a legal capacity and a legal cost.
struct CostArc {
  int From;
  int To;
  std::int64_t Capacity;
  std::int64_t Cost;
};

std::vector<CostArc> CostArcs(const PolyGraph& g) {
  std::vector<CostArc> arcs;
  for (int u = 0; u < g.VertexCount; ++u) {
    for (int v = 0; v < g.VertexCount; ++v) {
      const std::int32_t cost = g.Costs[u][v];
      if (u != v && IsLegal(g.Weights[u][v]) && cost >= 0 && cost <= MaxWeight) {
        arcs.push_back({u, v, g.Weights[u][v], cost});
      }
    }
  }
  return arcs;
}

// A step of the residual network over single arcs: forward along arc Arc, or back against it.
struct ResidualEdge {
  int Arc;
  bool Forward;
};

// The least cost of a flow of the given amount (or of the maximum flow, when that is less),
// found independently of the program's method: any flow of that size by depth-first
// augmenting paths, then every cycle of negative cost in its residual network cancelled until
// none is left, which makes it a cheapest one. Returns the amount sent and its cost.
std::pair<std::int64_t, std::int64_t> ReferenceMinCostFlow(const PolyGraph& g,
                                                           std::int64_t required) {
  const int n = g.VertexCount;
  const std::vector<CostArc> arcs = CostArcs(g);
  std::vector<std::int64_t> flow(arcs.size(), 0);
  auto residual = [&](const ResidualEdge& e) {
    const std::size_t a = static_cast<std::size_t>(e.Arc);
    return e.Forward ? arcs[a].Capacity - flow[a] : flow[a];
  };
  auto edgesFrom = [&](int u) {
    std::vector<std::pair<ResidualEdge, int>> edges;  // the edge and its head
    for (std::size_t a = 0; a < arcs.size(); ++a) {
      if (arcs[a].From == u) {
        edges.push_back({{static_cast<int>(a), true}, arcs[a].To});
      }
      if (arcs[a].To == u) {
        edges.push_back({{static_cast<int>(a), false}, arcs[a].From});
      }
    }
    return edges;
  };
  auto push = [&](const ResidualEdge& e, std::int64_t amount) {
    flow[static_cast<std::size_t>(e.Arc)] += e.Forward ? amount : -amount;
  };

  // Any flow of the amount, one depth-first path at a time.
  std::int64_t sent = 0;
  while (sent < required) {
    std::vector<int> seen(static_cast<std::size_t>(n), 0);
    std::vector<ResidualEdge> path;
    std::function<bool(int)> dfs = [&](int u) {
      if (u == n - 1) {
        return true;
      }
      seen[static_cast<std::size_t>(u)] = 1;
      for (const auto& [edge, head] : edgesFrom(u)) {
        if (!seen[static_cast<std::size_t>(head)] && residual(edge) > 0) {
          path.push_back(edge);
          if (dfs(head)) {
            return true;
          }
          path.pop_back();
        }
      }
      return false;
    };
    if (!dfs(0)) {
      break;
    }
    std::int64_t amount = required - sent;
    for (const ResidualEdge& e : path) {
      amount = std::min(amount, residual(e));
    }
    for (const ResidualEdge& e : path) {
      push(e, amount);
    }
    sent += amount;
  }

  // Cancel cycles of negative cost, found by Bellman-Ford from every vertex at once.
  for (;;) {
    std::vector<std::int64_t> dist(static_cast<std::size_t>(n), 0);
    std::vector<std::pair<ResidualEdge, int>> pred(static_cast<std::size_t>(n), {{-1, true}, -1});
    int last = -1;
    for (int round = 0; round < n; ++round) {
      last = -1;
      for (int u = 0; u < n; ++u) {
        for (const auto& [edge, head] : edgesFrom(u)) {
          const std::size_t a = static_cast<std::size_t>(edge.Arc);
          const std::int64_t cost = edge.Forward ? arcs[a].Cost : -arcs[a].Cost;
          if (residual(edge) > 0 &&
              dist[static_cast<std::size_t>(u)] + cost < dist[static_cast<std::size_t>(head)]) {
            dist[static_cast<std::size_t>(head)] = dist[static_cast<std::size_t>(u)] + cost;
            pred[static_cast<std::size_t>(head)] = {edge, u};
            last = head;
          }
        }
      }
    }
    if (last < 0) {
      break;
    }
    for (int k = 0; k < n; ++k) {
      last = pred[static_cast<std::size_t>(last)].second;  // onto the cycle
    }
    std::vector<ResidualEdge> cycle;
    int v = last;
    do {
      cycle.push_back(pred[static_cast<std::size_t>(v)].first);
      v = pred[static_cast<std::size_t>(v)].second;
    } while (v != last);
    std::int64_t amount = std::numeric_limits<std::int64_t>::max();
    for (const ResidualEdge& e : cycle) {
      amount = std::min(amount, residual(e));
    }
    for (const ResidualEdge& e : cycle) {
      push(e, amount);
    }
  }
  std::int64_t cost = 0;
  for (std::size_t a = 0; a < arcs.size(); ++a) {
    cost += flow[a] * arcs[a].Cost;
  }
  return {sent, cost};
}

bool Joined(const PolyGraph& g, int a, int b) {
  return IsLegal(g.Weights[a][b]) || IsLegal(g.Weights[b][a]);
}

TEST(AlgorithmProperties, ShortestDistancesMatchBellmanFordAndNeverFall) {
  std::mt19937 random(20261222);
  for (int round = 0; round < GraphsPerTest; ++round) {
    SCOPED_TRACE("graph " + std::to_string(round));
    PolyGraph g = RandomGraph(random);
    const bool byCost = round % 2 == 1;
    g.DisplayMode = byCost ? CostFlowView : WeightsView;
    const int n = g.VertexCount;
    const std::vector<std::int64_t> expected = ReferenceDistances(g, byCost);
    const PolyGraph before = g;
    const ShortestPathResult r = ShortestPath(g, 0, n - 1);
    ASSERT_TRUE(SameGraph(g, before));
    const std::int64_t last = expected[static_cast<std::size_t>(n - 1)];
    ASSERT_EQ(r.Length, last < NoEdge ? last : 0);
    std::vector<int> reached;
    for (int v = 0; v < n; ++v) {
      SCOPED_TRACE("vertex " + std::to_string(v));
      const PathLabel& label = r.Labels[static_cast<std::size_t>(v)];
      const std::int64_t d = expected[static_cast<std::size_t>(v)];
      if (d < NoEdge) {
        reached.push_back(v);
        ASSERT_TRUE(label.Permanent);
        ASSERT_EQ(label.Dist, d);
        if (v != 0) {
          // The recorded predecessor lies on a shortest path.
          ASSERT_EQ(r.Labels[static_cast<std::size_t>(label.Pred)].Dist +
                        std::int64_t{ArcLength(g, label.Pred, v)},
                    d);
        }
      } else {
        ASSERT_FALSE(label.Permanent);
        ASSERT_EQ(label.Dist, NoEdge);
        ASSERT_EQ(label.Pred, 0);
      }
    }
    ASSERT_EQ(r.Reached, reached);
    // Each reached vertex becomes permanent once, at its final distance, and the distances
    // made permanent never fall.
    ASSERT_EQ(r.Steps.size(), reached.size());
    ASSERT_EQ(r.Steps[0].Vertex, 0);
    for (std::size_t k = 0; k < r.Steps.size(); ++k) {
      const ShortestPathStep& step = r.Steps[k];
      const PathLabel& label = r.Labels[static_cast<std::size_t>(step.Vertex)];
      ASSERT_EQ(step.Distance, label.Dist);
      ASSERT_EQ(step.Pred, label.Pred);
      ASSERT_TRUE(step.Labels[static_cast<std::size_t>(step.Vertex)].Permanent);
      if (k > 0) {
        ASSERT_GE(step.Distance, r.Steps[k - 1].Distance);
      }
    }
  }
}

TEST(AlgorithmProperties, SpanningForestWeightMatchesPrimAndTheTakenEdges) {
  std::mt19937 random(1522);
  for (int round = 0; round < GraphsPerTest; ++round) {
    SCOPED_TRACE("graph " + std::to_string(round));
    const PolyGraph g = RandomGraph(random);
    const std::int64_t expected = ReferenceForestWeight(g);
    const SpanningTreeResult r = SpanningTree(g);
    ASSERT_EQ(r.Weight, expected);
    std::int64_t sum = 0;
    for (auto [a, b] : r.Edges) {
      ASSERT_LT(a, b);
      sum += g.Weights[a][b];
    }
    ASSERT_EQ(sum, expected);
    // The edges considered rise in weight; the taken ones are the tree's, in its order, and
    // add up to its weight.
    std::vector<std::pair<int, int>> taken;
    std::int64_t running = 0;
    for (std::size_t k = 0; k < r.Steps.size(); ++k) {
      const TreeStep& step = r.Steps[k];
      ASSERT_EQ(step.Weight, g.Weights[step.Edge.first][step.Edge.second]);
      if (k > 0) {
        ASSERT_GE(step.Weight, r.Steps[k - 1].Weight);
      }
      if (step.Taken) {
        taken.push_back(step.Edge);
        running += step.Weight;
      }
      ASSERT_EQ(step.RunningWeight, running);
    }
    ASSERT_EQ(taken, r.Edges);
    ASSERT_EQ(running, r.Weight);
  }
}

TEST(AlgorithmProperties, MaxFlowEqualsTheLeastCutAndItsOwnCut) {
  std::mt19937 random(4242);
  for (int round = 0; round < GraphsPerTest; ++round) {
    SCOPED_TRACE("graph " + std::to_string(round));
    const PolyGraph g = RandomGraph(random);
    const int n = g.VertexCount;
    const MaxFlowResult r = MaxFlow(g, 0, n - 1);
    ASSERT_EQ(r.Value, ReferenceMinCut(g));
    auto capacity = [&](int u, int v) -> std::int64_t {
      return IsLegal(g.Weights[u][v]) ? g.Weights[u][v] : 0;
    };
    for (int u = 0; u < n; ++u) {
      std::int64_t balance = 0;
      for (int v = 0; v < n; ++v) {
        ASSERT_EQ(r.Flows[u][v], -r.Flows[v][u]);
        ASSERT_LE(r.Flows[u][v], capacity(u, v));
        balance += r.Flows[u][v];
      }
      if (u != 0 && u != n - 1) {
        ASSERT_EQ(balance, 0) << "vertex " << u;
      }
    }
    // The augmenting amounts add up to the flow, and replaying them gives it.
    std::int64_t total = 0;
    for (const AugmentingPath& path : r.Paths) {
      ASSERT_EQ(path.Path.front(), 0);
      ASSERT_EQ(path.Path.back(), n - 1);
      ASSERT_GT(path.Amount, 0);
      total += path.Amount;
      ASSERT_EQ(path.Total, total);
    }
    ASSERT_EQ(total, r.Value);
    ASSERT_EQ(r.FlowsAfter(r.Paths.size()), r.Flows);
    // The cut: the source on its side, the sink not; every arc leaving it is listed and
    // saturated, and their capacities add up to the flow.
    const std::vector<int>& side = r.Cut.SourceSide;
    auto onSourceSide = [&](int v) { return std::find(side.begin(), side.end(), v) != side.end(); };
    ASSERT_TRUE(onSourceSide(0));
    ASSERT_FALSE(onSourceSide(n - 1));
    std::vector<std::pair<int, int>> leaving;
    std::int64_t cutCapacity = 0;
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        if (onSourceSide(u) && !onSourceSide(v) && capacity(u, v) > 0) {
          leaving.emplace_back(u, v);
          cutCapacity += capacity(u, v);
          ASSERT_EQ(r.Flows[u][v], capacity(u, v)) << u << " -> " << v;
        }
      }
    }
    ASSERT_EQ(r.Cut.Arcs, leaving);
    ASSERT_EQ(r.Cut.Capacity, cutCapacity);
    ASSERT_EQ(r.Cut.Capacity, r.Value);
  }
}

TEST(AlgorithmProperties, NoArcJoinsTwoVerticesOfOneColour) {
  std::mt19937 random(777);
  for (int round = 0; round < GraphsPerTest; ++round) {
    SCOPED_TRACE("graph " + std::to_string(round));
    const PolyGraph g = RandomGraph(random);
    const int n = g.VertexCount;
    const ColouringResult r = ColourVertices(g);
    int largest = 0;
    for (int v = 0; v < n; ++v) {
      const int colour = r.Colour[static_cast<std::size_t>(v)];
      ASSERT_GE(colour, 0);
      largest = std::max(largest, colour);
      for (int u = 0; u < v; ++u) {
        if (Joined(g, u, v)) {
          ASSERT_NE(r.Colour[static_cast<std::size_t>(u)], colour)
              << "vertices " << u + 1 << " and " << v + 1;
        }
      }
    }
    ASSERT_EQ(r.Colours, largest + 1);
    // Every vertex is coloured once, with the colour it ends with.
    std::vector<int> order;
    for (const ColouringStep& step : r.Steps) {
      ASSERT_EQ(step.Colour, r.Colour[static_cast<std::size_t>(step.Vertex)]);
      order.push_back(step.Vertex);
    }
    std::sort(order.begin(), order.end());
    std::vector<int> all(static_cast<std::size_t>(n));
    std::iota(all.begin(), all.end(), 0);
    ASSERT_EQ(order, all);
  }
}

TEST(AlgorithmProperties, MinCostFlowIsTheCheapestFlowOfItsSize) {
  std::mt19937 random(99);
  for (int round = 0; round < GraphsPerTest; ++round) {
    SCOPED_TRACE("graph " + std::to_string(round));
    const PolyGraph g = RandomGraph(random);
    const int n = g.VertexCount;
    // Small amounts, and now and then the maximum flow itself or more than it.
    std::int64_t required = 1 + round % 5;
    // The largest flow over the arcs it may use.
    PolyGraph usable = g;
    for (int u = 0; u < n; ++u) {
      for (int v = 0; v < n; ++v) {
        if (g.Costs[u][v] < 0 || g.Costs[u][v] > MaxWeight) {
          usable.Weights[u][v] = NoEdge;
        }
      }
    }
    const std::int64_t maximum = ReferenceMinCut(usable);
    if (round % 7 == 0 && maximum < 200) {
      required = maximum + round % 3;
    }
    const MinCostFlowResult r = MinCostFlow(g, 0, n - 1, required);
    const auto [sent, leastCost] = ReferenceMinCostFlow(g, required);
    ASSERT_EQ(r.Sent, std::min(required, maximum));
    ASSERT_EQ(r.Sent, sent);
    ASSERT_EQ(r.Cost, leastCost);
    ASSERT_EQ(r.Complete, r.Sent == required);

    // A feasible flow, only on arcs it may use, costing what it reports.
    std::int64_t cost = 0;
    std::int64_t outOfSource = 0;
    for (int u = 0; u < n; ++u) {
      std::int64_t balance = 0;
      for (int v = 0; v < n; ++v) {
        const std::int32_t flow = r.Flows[u][v];
        ASSERT_GE(flow, 0);
        if (flow > 0) {
          ASSERT_TRUE(IsLegal(g.Weights[u][v]));
          ASSERT_LE(flow, g.Weights[u][v]);
          ASSERT_TRUE(g.Costs[u][v] >= 0 && g.Costs[u][v] <= MaxWeight);
          cost += std::int64_t{flow} * g.Costs[u][v];
        }
        balance += flow - r.Flows[v][u];
      }
      if (u == 0) {
        outOfSource = balance;
      } else if (u != n - 1) {
        ASSERT_EQ(balance, 0) << "vertex " << u;
      }
    }
    ASSERT_EQ(r.Cost, cost);
    ASSERT_EQ(outOfSource, r.Sent);

    // The paths add up to the amount and the cost, their unit costs never falling.
    std::int64_t amount = 0;
    std::int64_t pathCost = 0;
    for (std::size_t k = 0; k < r.Paths.size(); ++k) {
      const CheapestPath& path = r.Paths[k];
      ASSERT_EQ(path.Path.front(), 0);
      ASSERT_EQ(path.Path.back(), n - 1);
      ASSERT_GT(path.Amount, 0);
      if (k > 0) {
        ASSERT_GE(path.UnitCost, r.Paths[k - 1].UnitCost);
      }
      amount += path.Amount;
      pathCost += path.UnitCost * path.Amount;
      ASSERT_EQ(path.TotalAmount, amount);
      ASSERT_EQ(path.TotalCost, pathCost);
    }
    ASSERT_EQ(amount, r.Sent);
    ASSERT_EQ(pathCost, r.Cost);
    ASSERT_EQ(r.FlowsAfter(r.Paths.size()), r.Flows);
  }
}

TEST(AlgorithmProperties, TheAlgorithmsLeaveTheGraphAsItIs) {
  std::mt19937 random(1717);
  for (int round = 0; round < GraphsPerTest / 10; ++round) {
    SCOPED_TRACE("graph " + std::to_string(round));
    PolyGraph g = RandomGraph(random);
    g.DisplayMode = round % 2 == 0 ? WeightsView : CostView;
    const PolyGraph before = g;
    const int last = g.VertexCount - 1;
    ShortestPath(g, 0, last);
    SpanningTree(g);
    ColourVertices(g);
    MaxFlow(g, 0, last);
    MinCostFlow(g, 0, last, 1 + round % 4);
    ASSERT_TRUE(SameGraph(g, before));
  }
}

}  // namespace
