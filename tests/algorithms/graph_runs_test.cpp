// The traversals, components, all-pairs distances, Euler trails and the topological order
// with its critical path, on worked examples as a student works them by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algorithm_graphs.h"
#include "algorithms/all_distances.h"
#include "algorithms/breadth_first.h"
#include "algorithms/components.h"
#include "algorithms/critical_path.h"
#include "algorithms/depth_first.h"
#include "algorithms/euler_trail.h"

namespace {

// Two pieces: a square 1-2-4-3 and the edge 5-6.
const std::vector<Arc> TwoPieces = {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}, {5, 6, 1}};

// Per vertex numbered from 1, 0 for none.
std::vector<int> ShownPred(const std::vector<int>& pred) {
  // Adding 1 covers both kinds of entry: index 0 becomes vertex 1, and the -1 that marks a missing
  // predecessor becomes 0, so no branch is needed.
  std::vector<int> shown;
  for (const int p : pred) {
    shown.push_back(p + 1);
  }
  return shown;
}

TEST(BreadthFirst, WorkedExamples) {
  struct Case {
    const char* name;
    int vertices;
    bool undirected;
    std::vector<Arc> arcs;
    // Numbered from 1 like the rest of the table; the call below passes start - 1, because the
    // algorithms index vertices from 0.
    int start;
    std::vector<int> order;
    std::vector<int> pred;
    std::vector<int> level;
    // In the square, step 2 takes 2 and enters 4; step 3 takes 3 and enters nothing, since 4 is
    // already waiting. The last queue is empty because the search ends there.
    std::vector<std::vector<int>> queues;  // after each step
  };
  // In the second case 1 -> 3 is listed before 1 -> 2, yet 2 is visited first: neighbours are
  // taken by number, not in the order the arcs were added.
  const Case cases[] = {
      {"a disconnected graph leaves the other piece unreached",
       6,
       true,
       TwoPieces,
       1,
       {1, 2, 3, 4},
       {0, 1, 1, 2, 0, 0},
       {0, 1, 1, 2, -1, -1},
       {{2, 3}, {3, 4}, {4}, {}}},
      {"arcs only in their direction",
       4,
       false,
       {{1, 3, 1}, {1, 2, 1}, {2, 4, 1}, {3, 4, 1}, {4, 1, 1}},
       4,
       {4, 1, 2, 3},
       {4, 1, 1, 0},
       {1, 2, 2, 0},
       {{1}, {2, 3}, {3}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, c.undirected, c.arcs);
    const BreadthFirstResult r = BreadthFirst(g, c.start - 1);
    EXPECT_EQ(Shown(r.Order), c.order);
    EXPECT_EQ(ShownPred(r.Pred), c.pred);
    // Levels are compared unshifted: 0 belongs to the start alone and -1 marks an unreached
    // vertex, so adding 1 would only blur the two.
    EXPECT_EQ(r.Level, c.level);
    // The loop below indexes c.queues by the number of steps, so a differing count has to end the
    // test here before it reads past the table.
    ASSERT_EQ(r.Steps.size(), c.queues.size());
    for (std::size_t i = 0; i < r.Steps.size(); ++i) {
      EXPECT_EQ(Shown(r.Steps[i].Queue), c.queues[i]) << "step " << i + 1;
    }
  }
}

TEST(DepthFirst, WorkedExamples) {
  struct Case {
    const char* name;
    int vertices;
    bool undirected;
    std::vector<Arc> arcs;
    int start;
    std::vector<int> order;
    std::vector<int> finish;
    std::vector<int> pred;
    // One clock counts both discoveries and finishes. In the square 1, 2, 4, 3 are found at 1 to 4
    // and finished in reverse at 5 to 8, so vertex 3 reads 4/5 and vertex 4 reads 3/6.
    std::string times;  // d/f per reached vertex in number order
  };
  const Case cases[] = {
      {"the square goes round before it comes back",
       6,
       true,
       TwoPieces,
       1,
       {1, 2, 4, 3},
       {3, 4, 2, 1},
       {0, 1, 4, 2, 0, 0},
       "1/8 2/7 4/5 3/6"},
      {"a digraph's arc against the search is not followed",
       4,
       false,
       {{1, 2, 1}, {3, 1, 1}, {2, 4, 1}, {1, 4, 1}},
       1,
       {1, 2, 4},
       {4, 2, 1},
       {0, 1, 0, 2},
       "1/6 2/5 3/4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, c.undirected, c.arcs);
    const DepthFirstResult r = DepthFirst(g, c.start - 1);
    EXPECT_EQ(Shown(r.Order), c.order);
    EXPECT_EQ(Shown(r.Finish), c.finish);
    EXPECT_EQ(ShownPred(r.Pred), c.pred);
    std::string times;
    for (std::size_t v = 0; v < r.Discovered.size(); ++v) {
      // The clock starts at 1, so a value that is not positive means the vertex was never reached,
      // and it gets no entry in the text.
      if (r.Discovered[v] > 0) {
        times += (times.empty() ? "" : " ") + std::to_string(r.Discovered[v]) + "/" +
                 std::to_string(r.Finished[v]);
      }
    }
    EXPECT_EQ(times, c.times);
    // A reached vertex gives one step when it is found and one when it is finished: 4 vertices
    // make 8 steps, which is also the last time on the clock.
    EXPECT_EQ(r.Steps.size(), 2 * r.Order.size());
  }
}

TEST(Components, WorkedExamples) {
  struct Case {
    const char* name;
    int vertices;
    bool undirected;
    std::vector<Arc> arcs;
    int count;
    std::vector<int> component;  // numbered from 1
    // Components with arc directions ignored. In an undirected graph it equals count; in a digraph
    // it can be smaller.
    int weakCount;
  };
  // In the second case 1, 2 and 3 form a cycle, while 4 and 5 have no way back and stand alone,
  // giving 3 strong components; 3 -> 4 and 5 -> 4 still tie everything into one weak piece. In the
  // third, 2 and 5 reach each other, but 4 -> 1 runs one way, so 4 strong components shrink to 3
  // weak ones.
  const Case cases[] = {
      {"a disconnected graph", 6, true, TwoPieces, 2, {1, 1, 1, 1, 2, 2}, 2},
      {"strong and weak components differ",
       5,
       false,
       {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {3, 4, 1}, {5, 4, 1}},
       3,
       {1, 1, 1, 2, 3},
       1},
      {"numbered by their smallest vertex",
       5,
       false,
       {{5, 2, 1}, {2, 5, 1}, {4, 1, 1}},
       4,
       {1, 2, 3, 4, 2},
       3},
      {"no edges: every vertex alone", 3, true, {}, 3, {1, 2, 3}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, c.undirected, c.arcs);
    const ComponentsResult r = Components(g);
    EXPECT_EQ(r.Strong, !c.undirected);
    EXPECT_EQ(r.Count, c.count);
    EXPECT_EQ(Shown(r.Component), c.component);
    EXPECT_EQ(r.WeakCount, c.weakCount);
    // One step is recorded per component, not per vertex. The cast keeps the comparison between
    // signed values.
    EXPECT_EQ(static_cast<int>(r.Steps.size()), c.count);
  }
}

std::string MatrixText(const DistanceMatrix& m) {
  std::string text;
  for (const auto& row : m) {
    // The separator depends on the text so far, so the first row gets none and an empty matrix
    // gives an empty string.
    text += text.empty() ? "" : " | ";
    for (std::size_t j = 0; j < row.size(); ++j) {
      // NoPath is printed as a sign of its own so that it cannot pass for a distance. The explicit
      // std::string gives both branches of the conditional the same type.
      text += (j == 0 ? "" : " ") + (row[j] == NoPath ? std::string("∞") : std::to_string(row[j]));
    }
  }
  return text;
}

TEST(AllDistances, ImprovesCellsThroughEachIntermediateVertex) {
  const PolyGraph g = MakeGraph(4, false, {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}, {2, 4, 1}});
  const AllDistancesResult r = AllDistances(g);
  EXPECT_EQ(MatrixText(r.Initial), "0 4 1 ∞ | ∞ 0 ∞ 1 | ∞ 2 0 ∞ | ∞ ∞ ∞ 0");
  // 1 → 2 drops from 4 to 3 by way of 3 (1 + 2), and 1 → 4 becomes 4 by adding the arc 2 → 4.
  EXPECT_EQ(MatrixText(r.Matrix), "0 3 1 4 | ∞ 0 ∞ 1 | ∞ 2 0 3 | ∞ ∞ ∞ 0");
  using Cells = std::vector<std::pair<int, int>>;
  ASSERT_EQ(r.Steps.size(), 4u);
  // Steps[k] belongs to intermediate vertex k + 1, and the improved cells are pairs of row and
  // column counted from 0. No arc enters vertex 1, so nothing can pass through it.
  EXPECT_EQ(r.Steps[0].Improved, Cells{});
  // Through 2: 1 → 4 at 5 and 3 → 4 at 3; through 3: 1 → 2 at 3, and 1 → 4 again at 4.
  EXPECT_EQ(r.Steps[1].Improved, (Cells{{0, 3}, {2, 3}}));
  // An intermediate state: 1 → 4 stands at 4 + 1 = 5 and 1 → 2 is still 4, because vertex 3 has
  // not been tried yet.
  EXPECT_EQ(MatrixText(r.MatrixAfter(2)), "0 4 1 5 | ∞ 0 ∞ 1 | ∞ 2 0 3 | ∞ ∞ ∞ 0");
  EXPECT_EQ(r.Steps[2].Improved, (Cells{{0, 1}, {0, 3}}));
  // No arc leaves vertex 4, so it improves nothing.
  EXPECT_EQ(r.Steps[3].Improved, Cells{});
  EXPECT_EQ(r.MatrixAfter(0), r.Initial);
  EXPECT_EQ(r.MatrixAfter(AllSteps), r.Matrix);
}

TEST(AllDistances, AnUndirectedEdgeCountsBothWays) {
  // The way from 1 to 3 costs more than the largest single weight and must still count as a
  // distance, not as a missing path. The expected sum is widened to 64 bits before 5 is added.
  const PolyGraph g = MakeGraph(3, true, {{1, 2, 5}, {2, 3, MaxWeight}});
  EXPECT_EQ(MatrixText(AllDistances(g).Matrix),
            "0 5 " + std::to_string(std::int64_t{MaxWeight} + 5) + " | 5 0 " +
                std::to_string(MaxWeight) + " | " + std::to_string(std::int64_t{MaxWeight} + 5) +
                " " + std::to_string(MaxWeight) + " 0");
}

TEST(EulerTrail, WorkedExamples) {
  struct Case {
    const char* name;
    int vertices;
    bool undirected;
    std::vector<Arc> arcs;
    EulerKind kind;
    EulerReason reason;
    // Its meaning follows the reason: the number of odd vertices, or of vertices whose in- and
    // out-degree differ, and 0 otherwise. With arcs 1 -> 2 and 1 -> 3 all three vertices are out
    // of balance.
    int count;
    std::vector<int> trail;
  };
  // The edges 1-2 and 3-4 also leave four odd vertices, but the expected reason is NotConnected
  // with count 0, so connectedness takes precedence over degrees.
  const Case cases[] = {
      {"a triangle is a cycle from the start",
       3,
       true,
       {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}},
       EulerKind::Cycle,
       EulerReason::Exists,
       0,
       {1, 2, 3, 1}},
      {"two odd vertices: a path from the smaller",
       4,
       true,
       {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}, {1, 3, 1}},
       EulerKind::Path,
       EulerReason::Exists,
       0,
       {1, 2, 3, 1, 4, 3}},
      {"two odd vertices, neither of them the start",
       4,
       true,
       {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {3, 4, 1}},
       EulerKind::Path,
       EulerReason::Exists,
       0,
       {3, 1, 2, 3, 4}},
      {"four odd vertices",
       4,
       true,
       {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 3, 1}, {2, 4, 1}, {3, 4, 1}},
       EulerKind::None,
       EulerReason::OddVertices,
       4,
       {}},
      {"a digraph's path from where out exceeds in",
       4,
       false,
       {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {3, 4, 1}},
       EulerKind::Path,
       EulerReason::Exists,
       0,
       {3, 1, 2, 3, 4}},
      {"a digraph's cycle",
       3,
       false,
       {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}, {3, 2, 1}},
       EulerKind::Cycle,
       EulerReason::Exists,
       0,
       {1, 2, 3, 2, 1}},
      {"a digraph out of balance",
       3,
       false,
       {{1, 2, 1}, {1, 3, 1}},
       EulerKind::None,
       EulerReason::Unbalanced,
       3,
       {}},
      {"edges in two pieces",
       4,
       true,
       {{1, 2, 1}, {3, 4, 1}},
       EulerKind::None,
       EulerReason::NotConnected,
       0,
       {}},
      {"no edges", 3, true, {}, EulerKind::None, EulerReason::NoEdges, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, c.undirected, c.arcs);
    // The requested start is vertex 1 in each case. A cycle begins there, but a path must begin at
    // one of its two ends: with 3 and 4 odd, the trail starts at 3.
    const EulerTrailResult r = EulerTrail(g, 0);
    EXPECT_EQ(r.Kind, c.kind);
    EXPECT_EQ(r.Reason, c.reason);
    EXPECT_EQ(r.Count, c.count);
    EXPECT_EQ(Shown(r.Trail), c.trail);
    // For the triangle, 3 edges and 4 trail entries make 7 steps. Cases without a trail are left
    // out of this count.
    if (!c.trail.empty()) {
      // Every edge walked once and every vertex stepped back from once.
      EXPECT_EQ(r.Steps.size(), c.arcs.size() + c.trail.size());
    }
  }
}

std::vector<std::optional<std::int64_t>> Times(std::initializer_list<int> times) {
  std::vector<std::optional<std::int64_t>> shown;
  for (const int t : times) {
    // Zero is a real time, so a negative number stands for "no time" in the short lists. The
    // optional is spelled out because nullopt and a plain int have no common type.
    shown.push_back(t < 0 ? std::nullopt : std::optional<std::int64_t>(t));
  }
  return shown;
}

TEST(TopologicalOrder, ACycleIsNamedThroughItsSmallestVertex) {
  const PolyGraph g =
      MakeGraph(5, false, {{1, 2, 1}, {2, 4, 1}, {4, 3, 1}, {3, 2, 1}, {3, 5, 1}});
  const TopologicalResult r = TopologicalOrder(g, 0, 4);
  EXPECT_FALSE(r.Refused);
  EXPECT_FALSE(r.Acyclic);
  // Only 1 has no arc coming in. After it, 2 still waits for 3, so the order stops; 5 hangs behind
  // the cycle and appears neither in the order nor in the cycle, which repeats its first vertex at
  // the end.
  EXPECT_EQ(Shown(r.Order), (std::vector<int>{1}));
  EXPECT_EQ(Shown(r.Cycle), (std::vector<int>{2, 4, 3, 2}));
  EXPECT_FALSE(r.Critical.has_value());
}

TEST(TopologicalOrder, TwoEqualCriticalPathsTakeTheSmallerNumbers) {
  // 1-2-4-5 and 1-3-4-5 both last 6; 1 → 4 directly has slack 4; 6 stands apart.
  const PolyGraph g = MakeGraph(6, false,
                                {{1, 2, 3}, {1, 3, 2}, {2, 4, 2}, {3, 4, 3}, {4, 5, 1}, {1, 4, 1}});
  const TopologicalResult r = TopologicalOrder(g, 0, 4);
  ASSERT_TRUE(r.Acyclic);
  EXPECT_EQ(Shown(r.Order), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(r.Steps.size(), 6u);
  // Vertex 6 has no arcs and is ready from the outset, yet it comes last in the order because the
  // smallest ready number is taken first.
  EXPECT_EQ(Shown(r.Steps[0].Ready), (std::vector<int>{2, 3, 6}));
  EXPECT_EQ(Shown(r.Steps[2].Ready), (std::vector<int>{4, 6}));
  ASSERT_TRUE(r.Critical.has_value());
  const CriticalPath& c = *r.Critical;
  EXPECT_EQ(c.Length, 6);
  EXPECT_EQ(Shown(c.Path), (std::vector<int>{1, 2, 4, 5}));
  // Vertex 4 waits for the longest way in: max(3 + 2, 2 + 3, 0 + 1) = 5. Vertex 6 is not reached
  // from the start and has no time.
  EXPECT_EQ(c.Earliest, Times({0, 3, 2, 5, 6, -1}));
  EXPECT_EQ(c.Latest, Times({0, 3, 2, 5, 6, -1}));
  // Slack is the latest time of the head minus the earliest time of the tail minus the weight, so
  // 1 → 4 gives 5 - 0 - 1 = 4. The expected text also fixes the order of the arcs, by tail and
  // then by head.
  std::string slacks;
  for (const ArcSlack& s : c.Slacks) {
    slacks += std::to_string(s.From + 1) + "-" + std::to_string(s.To + 1) + ":" +
              std::to_string(s.Slack) + " ";
  }
  EXPECT_EQ(slacks, "1-2:0 1-3:0 1-4:4 2-4:0 3-4:0 4-5:0 ");
}

TEST(TopologicalOrder, LatestTimesCountOnlyTheWaysToTheEnd) {
  // 2 → 4 leads past the end 3; 5 → 3 does not start at the start.
  const PolyGraph g =
      MakeGraph(5, false, {{1, 2, 2}, {2, 3, 3}, {2, 4, 7}, {5, 3, 1}, {1, 3, 4}});
  const TopologicalResult r = TopologicalOrder(g, 0, 2);
  ASSERT_TRUE(r.Critical.has_value());
  EXPECT_EQ(r.Critical->Length, 5);
  EXPECT_EQ(Shown(r.Critical->Path), (std::vector<int>{1, 2, 3}));
  // Vertex 4 has an earliest time, 2 + 7 = 9, but no latest one, as it never leads to the end;
  // vertex 5 is the reverse, with 5 - 1 = 4 as its latest.
  EXPECT_EQ(r.Critical->Earliest, Times({0, 2, 5, 9, -1}));
  EXPECT_EQ(r.Critical->Latest, Times({0, 2, 5, -1, 4}));
}

TEST(TopologicalOrder, RefusesAnUndirectedGraphAndSaysWhenTheEndIsUnreached) {
  const PolyGraph undirected = MakeGraph(3, true, {{1, 2, 1}});
  EXPECT_TRUE(TopologicalOrder(undirected, 0, 2).Refused);
  const PolyGraph apart = MakeGraph(3, false, {{2, 1, 1}, {2, 3, 1}});
  const TopologicalResult r = TopologicalOrder(apart, 0, 2);
  EXPECT_TRUE(r.Acyclic);
  // An unreachable end does not spoil the order: 2 precedes both others, and only the critical
  // path is missing.
  EXPECT_EQ(Shown(r.Order), (std::vector<int>{2, 1, 3}));
  EXPECT_TRUE(r.EndUnreached);
  EXPECT_FALSE(r.Critical.has_value());
}

TEST(GraphRuns, NothingIsComputedOutsideTheGraph) {
  // With three vertices the valid indices are 0 to 2, so 3 and -1 lie just outside on either side.
  // In the empty graph even index 0 is outside.
  const PolyGraph g = MakeGraph(3, true, {{1, 2, 1}});
  EXPECT_TRUE(BreadthFirst(g, 3).Order.empty());
  EXPECT_TRUE(DepthFirst(g, -1).Order.empty());
  PolyGraph empty;
  EXPECT_EQ(Components(empty).Count, 0);
  EXPECT_TRUE(AllDistances(empty).Matrix.empty());
  EXPECT_EQ(EulerTrail(empty, 0).Kind, EulerKind::None);
  EXPECT_TRUE(TopologicalOrder(empty, 0, 0).Refused);
}

}  // namespace
