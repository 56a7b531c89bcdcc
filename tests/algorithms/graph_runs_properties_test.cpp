// The traversals, components, all-pairs distances, Euler trails and the topological order
// against computations of the tests' own on generated graphs: directed and undirected, sparse
// and dense, with capacities over the whole legal range and cells outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "algorithm_graphs.h"
#include "algorithms/all_distances.h"
#include "algorithms/breadth_first.h"
#include "algorithms/components.h"
#include "algorithms/critical_path.h"
#include "algorithms/depth_first.h"
#include "algorithms/euler_trail.h"

namespace {

constexpr int GraphsPerTest = 2000;
constexpr std::int64_t Far = std::numeric_limits<std::int64_t>::max();

// A graph of 1 to 10 vertices; a third of the digraphs have arcs only from lower to higher
// numbers, so that acyclic ones are common; a fifth of the cells hold a huge capacity, a few
// a value that is no arc.
PolyGraph RandomGraph(std::mt19937& random) {
  std::uniform_int_distribution<int> size(1, MaxVertices);
  std::uniform_int_distribution<int> percent(0, 99);
  const int n = size(random);
  const bool undirected = percent(random) < 40;
  const bool forward = !undirected && percent(random) < 35;
  const int density = 10 + percent(random) / 2;
  std::vector<Arc> arcs;
  for (int i = 1; i <= n; ++i) {
    for (int j = undirected || forward ? i + 1 : 1; j <= n; ++j) {
      if (i == j || percent(random) >= density) {
        continue;
      }
      const int kind = percent(random);
      std::int32_t weight = std::uniform_int_distribution<std::int32_t>(1, 9)(random);
      if (kind >= 95) {
        weight = kind % 2 == 0 ? 0 : NoEdge;
      } else if (kind >= 80) {
        weight = std::uniform_int_distribution<std::int32_t>(MaxWeight / 2, MaxWeight)(random);
      }
      arcs.push_back({i, j, weight, 0});
    }
  }
  return MakeGraph(n, undirected, arcs);
}

// The tests' own reading of the graph: arc[v][u] is the capacity of v → u, 0 for none.
std::vector<std::vector<std::int64_t>> ArcTable(const PolyGraph& g) {
  const auto n = static_cast<std::size_t>(g.VertexCount);
  std::vector<std::vector<std::int64_t>> arc(n, std::vector<std::int64_t>(n, 0));
  for (std::size_t v = 0; v < n; ++v) {
    for (std::size_t u = 0; u < n; ++u) {
      const std::int32_t w = g.Weights[static_cast<int>(v)][u];
      if (v != u && w >= 1 && w <= MaxWeight) {
        arc[v][u] = w;
      }
    }
  }
  return arc;
}

// Reachability by repeated squaring of the arc relation (Warshall).
std::vector<std::vector<bool>> Closure(const std::vector<std::vector<std::int64_t>>& arc) {
  const std::size_t n = arc.size();
  std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
  for (std::size_t v = 0; v < n; ++v) {
    for (std::size_t u = 0; u < n; ++u) {
      reach[v][u] = v == u || arc[v][u] > 0;
    }
  }
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t v = 0; v < n; ++v) {
      for (std::size_t u = 0; u < n; ++u) {
        reach[v][u] = reach[v][u] || (reach[v][k] && reach[k][u]);
      }
    }
  }
  return reach;
}

template <typename Check>
void ForRandomGraphs(unsigned seed, Check check) {
  std::mt19937 random(seed);
  for (int round = 0; round < GraphsPerTest; ++round) {
    const PolyGraph g = RandomGraph(random);
    SCOPED_TRACE("graph " + std::to_string(round));
    check(g, ArcTable(g), std::uniform_int_distribution<int>(0, g.VertexCount - 1)(random));
    if (::testing::Test::HasFailure()) {
      return;
    }
  }
}

using Table = std::vector<std::vector<std::int64_t>>;

// The order holds each reached vertex once and the tree arcs are arcs of the graph.
void ExpectReachedOnce(const std::vector<int>& order, const std::vector<int>& pred,
                       const Table& arc, const std::vector<bool>& reached, int start) {
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected;
  for (std::size_t v = 0; v < reached.size(); ++v) {
    if (reached[v]) {
      expected.push_back(static_cast<int>(v));
    }
  }
  EXPECT_EQ(sorted, expected);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), start);
  for (const int v : order) {
    const int p = pred[static_cast<std::size_t>(v)];
    if (v != start) {
      ASSERT_GE(p, 0);
      EXPECT_GT(arc[static_cast<std::size_t>(p)][static_cast<std::size_t>(v)], 0);
    }
  }
}

TEST(GraphRunProperties, BreadthFirstVisitsByLevelsAndTheSmallestFirst) {
  ForRandomGraphs(26001, [](const PolyGraph& g, const Table& arc, int start) {
    const BreadthFirstResult r = BreadthFirst(g, start);
    const auto reach = Closure(arc);
    ExpectReachedOnce(r.Order, r.Pred, arc, reach[static_cast<std::size_t>(start)], start);
    // The levels are the fewest arcs from the start (Bellman-Ford with unit lengths).
    const std::size_t n = arc.size();
    std::vector<std::int64_t> hops(n, Far);
    hops[static_cast<std::size_t>(start)] = 0;
    for (std::size_t round = 0; round < n; ++round) {
      for (std::size_t v = 0; v < n; ++v) {
        for (std::size_t u = 0; u < n; ++u) {
          if (arc[v][u] > 0 && hops[v] != Far) {
            hops[u] = std::min(hops[u], hops[v] + 1);
          }
        }
      }
    }
    std::vector<int> position(n, -1);
    for (std::size_t i = 0; i < r.Order.size(); ++i) {
      position[static_cast<std::size_t>(r.Order[i])] = static_cast<int>(i);
    }
    for (std::size_t v = 0; v < n; ++v) {
      EXPECT_EQ(r.Level[v], hops[v] == Far ? -1 : hops[v]);
    }
    // The predecessor is the first visited vertex of the level above with an arc to it; the
    // order goes by level, then by the predecessor's place, then by number.
    for (std::size_t i = 1; i < r.Order.size(); ++i) {
      const auto v = static_cast<std::size_t>(r.Order[i]);
      for (std::size_t w = 0; w < n; ++w) {
        if (arc[w][v] > 0 && r.Level[w] == r.Level[v] - 1) {
          EXPECT_LE(position[static_cast<std::size_t>(r.Pred[v])], position[w]);
        }
      }
      const auto u = static_cast<std::size_t>(r.Order[i - 1]);
      const auto key = [&](std::size_t x) {
        return std::tuple(r.Level[x],
                          x == static_cast<std::size_t>(start)
                              ? -1
                              : position[static_cast<std::size_t>(r.Pred[x])],
                          x);
      };
      EXPECT_LT(key(u), key(v));
    }
  });
}

TEST(GraphRunProperties, DepthFirstMatchesARecursiveSearch) {
  ForRandomGraphs(26002, [](const PolyGraph& g, const Table& arc, int start) {
    const DepthFirstResult r = DepthFirst(g, start);
    const auto reach = Closure(arc);
    ExpectReachedOnce(r.Order, r.Pred, arc, reach[static_cast<std::size_t>(start)], start);
    const std::size_t n = arc.size();
    std::vector<int> d(n, 0);
    std::vector<int> f(n, 0);
    std::vector<int> finish;
    int time = 0;
    std::function<void(std::size_t)> visit = [&](std::size_t v) {
      d[v] = ++time;
      for (std::size_t u = 0; u < n; ++u) {
        if (arc[v][u] > 0 && d[u] == 0) {
          visit(u);
        }
      }
      f[v] = ++time;
      finish.push_back(static_cast<int>(v));
    };
    visit(static_cast<std::size_t>(start));
    EXPECT_EQ(r.Discovered, d);
    EXPECT_EQ(r.Finished, f);
    EXPECT_EQ(r.Finish, finish);
    // A tree arc's interval nests inside its predecessor's.
    for (const auto& [p, v] : r.TreeArcs()) {
      EXPECT_LT(d[static_cast<std::size_t>(p)], d[static_cast<std::size_t>(v)]);
      EXPECT_GT(f[static_cast<std::size_t>(p)], f[static_cast<std::size_t>(v)]);
    }
  });
}

TEST(GraphRunProperties, ComponentsPartitionTheVerticesByMutualReach) {
  ForRandomGraphs(26003, [](const PolyGraph& g, const Table& arc, int) {
    const ComponentsResult r = Components(g);
    const std::size_t n = arc.size();
    const auto reach = Closure(arc);
    ASSERT_EQ(r.Component.size(), n);
    int highest = -1;
    for (std::size_t v = 0; v < n; ++v) {
      // Numbered in the order of their smallest vertex: each vertex opens the next number
      // or joins one already open.
      EXPECT_LE(r.Component[v], highest + 1);
      highest = std::max(highest, r.Component[v]);
      for (std::size_t u = 0; u < n; ++u) {
        EXPECT_EQ(r.Component[v] == r.Component[u], reach[v][u] && reach[u][v]);
      }
    }
    EXPECT_EQ(r.Count, highest + 1);
    std::size_t listed = 0;
    for (const ComponentStep& step : r.Steps) {
      listed += step.Vertices.size();
      for (const int v : step.Vertices) {
        EXPECT_EQ(r.Component[static_cast<std::size_t>(v)], step.Component);
      }
    }
    EXPECT_EQ(listed, n);
    // The weak components by union-find over the arcs.
    std::vector<std::size_t> root(n);
    std::iota(root.begin(), root.end(), 0);
    const std::function<std::size_t(std::size_t)> find = [&](std::size_t x) {
      return root[x] == x ? x : root[x] = find(root[x]);
    };
    int weak = static_cast<int>(n);
    for (std::size_t v = 0; v < n; ++v) {
      for (std::size_t u = 0; u < n; ++u) {
        if (arc[v][u] > 0 && find(v) != find(u)) {
          root[find(v)] = find(u);
          --weak;
        }
      }
    }
    EXPECT_EQ(r.WeakCount, weak);
    EXPECT_EQ(r.Strong, !g.Undirected);
  });
}

TEST(GraphRunProperties, DistancesAreTheShortestPaths) {
  ForRandomGraphs(26004, [](const PolyGraph& g, const Table& arc, int) {
    const AllDistancesResult r = AllDistances(g);
    const std::size_t n = arc.size();
    ASSERT_EQ(r.Matrix.size(), n);
    for (std::size_t s = 0; s < n; ++s) {
      // Dijkstra over the tests' own table, by scanning.
      std::vector<std::int64_t> dist(n, Far);
      std::vector<bool> done(n, false);
      dist[s] = 0;
      for (std::size_t pass = 0; pass < n; ++pass) {
        std::size_t v = n;
        for (std::size_t x = 0; x < n; ++x) {
          if (!done[x] && dist[x] != Far && (v == n || dist[x] < dist[v])) {
            v = x;
          }
        }
        if (v == n) {
          break;
        }
        done[v] = true;
        for (std::size_t u = 0; u < n; ++u) {
          if (arc[v][u] > 0) {
            dist[u] = std::min(dist[u], dist[v] + arc[v][u]);
          }
        }
      }
      for (std::size_t t = 0; t < n; ++t) {
        EXPECT_EQ(r.Matrix[s][t], dist[t] == Far ? NoPath : dist[t]);
        for (std::size_t k = 0; k < n; ++k) {
          if (r.Matrix[s][k] != NoPath && r.Matrix[k][t] != NoPath) {
            EXPECT_LE(r.Matrix[s][t], r.Matrix[s][k] + r.Matrix[k][t]);
          }
        }
      }
    }
    // Each step lists exactly the cells it lowered.
    for (std::size_t k = 0; k < r.Steps.size(); ++k) {
      const DistanceMatrix& before = r.MatrixAfter(k);
      const DistanceMatrix& after = r.MatrixAfter(k + 1);
      std::vector<std::pair<int, int>> lowered;
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
          EXPECT_LE(after[i][j], before[i][j]);
          if (after[i][j] < before[i][j]) {
            lowered.emplace_back(static_cast<int>(i), static_cast<int>(j));
          }
        }
      }
      EXPECT_EQ(r.Steps[k].Improved, lowered);
    }
  });
}

TEST(GraphRunProperties, AnEulerTrailUsesEveryEdgeOnceWhereTheDegreesAllowOne) {
  ForRandomGraphs(26005, [](const PolyGraph& g, const Table& arc, int start) {
    const EulerTrailResult r = EulerTrail(g, start);
    const std::size_t n = arc.size();
    std::multiset<std::pair<std::size_t, std::size_t>> edges;
    std::vector<int> out(n, 0);
    std::vector<int> in(n, 0);
    for (std::size_t v = 0; v < n; ++v) {
      for (std::size_t u = 0; u < n; ++u) {
        if (arc[v][u] > 0 && (!g.Undirected || v < u)) {
          edges.insert({v, u});
          ++out[v];
          ++in[u];
        }
      }
    }
    // Whether a trail exists, from the degrees and the pieces of the edges.
    Table both = arc;
    for (std::size_t v = 0; v < n; ++v) {
      for (std::size_t u = 0; u < n; ++u) {
        both[v][u] = std::max(arc[v][u], arc[u][v]);
      }
    }
    const auto reach = Closure(both);
    bool connected = !edges.empty();
    const std::size_t first = edges.empty() ? 0 : edges.begin()->first;
    for (std::size_t v = 0; v < n; ++v) {
      if (out[v] + in[v] > 0 && !reach[first][v]) {
        connected = false;
      }
    }
    int odd = 0;
    for (std::size_t v = 0; v < n; ++v) {
      odd += g.Undirected ? (out[v] + in[v]) % 2 : (out[v] != in[v] ? 1 : 0);
    }
    bool balanced = g.Undirected ? odd <= 2 : odd == 0;
    if (!g.Undirected && odd == 2) {
      int up = 0;
      int down = 0;
      for (std::size_t v = 0; v < n; ++v) {
        up += out[v] - in[v] == 1 ? 1 : 0;
        down += in[v] - out[v] == 1 ? 1 : 0;
      }
      balanced = up == 1 && down == 1;
    }
    const bool exists = connected && balanced;
    EXPECT_EQ(r.Kind != EulerKind::None, exists);
    if (!exists) {
      EXPECT_TRUE(r.Trail.empty());
      return;
    }
    EXPECT_EQ(r.Kind == EulerKind::Cycle, odd == 0);
    ASSERT_EQ(r.Trail.size(), edges.size() + 1);
    for (const auto& [v, u] : r.Edges()) {
      const auto a = static_cast<std::size_t>(g.Undirected ? std::min(v, u) : v);
      const auto b = static_cast<std::size_t>(g.Undirected ? std::max(v, u) : u);
      const auto it = edges.find({a, b});
      ASSERT_NE(it, edges.end()) << "an edge walked twice or not in the graph";
      edges.erase(it);
    }
    if (r.Kind == EulerKind::Cycle) {
      EXPECT_EQ(r.Trail.front(), r.Trail.back());
    } else {
      EXPECT_NE(r.Trail.front(), r.Trail.back());
      EXPECT_LT(g.Undirected ? r.Trail.front() : 0, g.Undirected ? r.Trail.back() : 1);
    }
  });
}

// The longest path from s to t by trying every simple path; -1 when t is unreached.
std::int64_t LongestPath(const Table& arc, std::size_t s, std::size_t t) {
  std::vector<bool> on(arc.size(), false);
  std::int64_t best = -1;
  const std::function<void(std::size_t, std::int64_t)> walk = [&](std::size_t v,
                                                                  std::int64_t length) {
    if (v == t) {
      best = std::max(best, length);
      return;
    }
    on[v] = true;
    for (std::size_t u = 0; u < arc.size(); ++u) {
      if (arc[v][u] > 0 && !on[u]) {
        walk(u, length + arc[v][u]);
      }
    }
    on[v] = false;
  };
  walk(s, 0);
  return best;
}

TEST(GraphRunProperties, TheTopologicalOrderRespectsEveryArcAndTheCriticalPathIsLongest) {
  ForRandomGraphs(26006, [](const PolyGraph& g, const Table& arc, int start) {
    const int end = g.VertexCount - 1;
    const TopologicalResult r = TopologicalOrder(g, start, end);
    EXPECT_EQ(r.Refused, g.Undirected);
    if (g.Undirected) {
      return;
    }
    const std::size_t n = arc.size();
    const auto reach = Closure(arc);
    bool cyclic = false;
    for (std::size_t v = 0; v < n; ++v) {
      for (std::size_t u = 0; u < n; ++u) {
        cyclic = cyclic || (arc[v][u] > 0 && reach[u][v]);
      }
    }
    EXPECT_EQ(r.Acyclic, !cyclic);
    if (cyclic) {
      ASSERT_GE(r.Cycle.size(), 3u);
      EXPECT_EQ(r.Cycle.front(), r.Cycle.back());
      for (std::size_t i = 1; i < r.Cycle.size(); ++i) {
        EXPECT_GT(
            arc[static_cast<std::size_t>(r.Cycle[i - 1])][static_cast<std::size_t>(r.Cycle[i])], 0);
      }
      return;
    }
    ASSERT_EQ(r.Order.size(), n);
    std::vector<std::size_t> position(n, n);
    for (std::size_t i = 0; i < n; ++i) {
      position[static_cast<std::size_t>(r.Order[i])] = i;
    }
    for (std::size_t v = 0; v < n; ++v) {
      for (std::size_t u = 0; u < n; ++u) {
        if (arc[v][u] > 0) {
          EXPECT_LT(position[v], position[u]);
        }
      }
    }
    // The smallest order: each place takes the smallest vertex whose arcs in all come from
    // vertices already placed.
    std::vector<bool> placed(n, false);
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t smallest = n;
      for (std::size_t v = 0; v < n && smallest == n; ++v) {
        bool free = !placed[v];
        for (std::size_t w = 0; w < n && free; ++w) {
          free = arc[w][v] == 0 || placed[w];
        }
        smallest = free ? v : n;
      }
      EXPECT_EQ(static_cast<std::size_t>(r.Order[i]), smallest);
      placed[static_cast<std::size_t>(r.Order[i])] = true;
    }
    const std::int64_t longest =
        LongestPath(arc, static_cast<std::size_t>(start), static_cast<std::size_t>(end));
    EXPECT_EQ(r.EndUnreached, longest < 0);
    ASSERT_EQ(r.Critical.has_value(), longest >= 0);
    if (longest < 0) {
      return;
    }
    const CriticalPath& c = *r.Critical;
    EXPECT_EQ(c.Length, longest);
    EXPECT_EQ(c.Latest[static_cast<std::size_t>(end)], longest);
    EXPECT_EQ(c.Earliest[static_cast<std::size_t>(end)], longest);
    std::int64_t along = 0;
    ASSERT_FALSE(c.Path.empty());
    EXPECT_EQ(c.Path.front(), start);
    EXPECT_EQ(c.Path.back(), end);
    for (std::size_t i = 1; i < c.Path.size(); ++i) {
      along += arc[static_cast<std::size_t>(c.Path[i - 1])][static_cast<std::size_t>(c.Path[i])];
    }
    EXPECT_EQ(along, longest);
    for (std::size_t v = 0; v < n; ++v) {
      const std::int64_t from = LongestPath(arc, static_cast<std::size_t>(start), v);
      EXPECT_EQ(c.Earliest[v].value_or(-1), from);
      if (c.Earliest[v] && c.Latest[v]) {
        EXPECT_LE(*c.Earliest[v], *c.Latest[v]);
      }
    }
    for (const ArcSlack& s : c.Slacks) {
      EXPECT_GE(s.Slack, 0);
    }
  });
}

}  // namespace
