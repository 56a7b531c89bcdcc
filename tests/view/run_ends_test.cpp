// The ends of a window's runs: the first and the last vertex until chosen, a choice refused
// where it leaves the graph or puts both on one vertex, and chosen ends that follow their
// vertices through a change or fall back when one goes.
#include <gtest/gtest.h>

#include "algorithms/algorithm_graphs.h"
#include "view/run_ends.h"

namespace {

TEST(RunEnds, ChosenRefusedAndSwapped) {
  const PolyGraph graph = MakeGraph(4, true, {});
  RunEnds ends;
  EXPECT_FALSE(ends.Chosen());
  EXPECT_EQ(ends.Source(4), 0);
  EXPECT_EQ(ends.Sink(4), 3);
  struct Case {
    const char* Name;
    int Source;
    int Sink;
    bool Taken;
    int SourceAfter;
    int SinkAfter;
  };
  const Case cases[] = {
      {"the start", 1, -1, true, 1, 3},
      {"the end", -1, 2, true, 1, 2},
      {"the start on the end swaps them", 2, -1, true, 2, 1},
      {"the end on the start swaps them", -1, 2, true, 1, 2},
      {"both on one vertex", 3, 3, false, 1, 2},
      {"outside the graph", 0, 4, false, 1, 2},
      {"both", 3, 0, true, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ends.Choose(graph, c.Source, c.Sink), c.Taken);
    EXPECT_EQ(ends.Source(4), c.SourceAfter);
    EXPECT_EQ(ends.Sink(4), c.SinkAfter);
  }
}

TEST(RunEnds, TheEndsFollowTheirVertices) {
  struct Case {
    const char* Name;
    int Count;    // vertices after the change
    int Removed;  // the vertex that went, -1: none
    bool Lost;
    int Source;
    int Sink;
  };
  // Chosen: start 2, end 3 (from 0) of five vertices.
  const Case cases[] = {
      {"vertices added", 6, -1, false, 2, 3},
      {"a vertex before both went", 4, 0, false, 1, 2},
      {"a vertex after both went", 4, 4, false, 2, 3},
      {"the start went", 4, 2, true, 0, 3},
      {"the end went", 4, 3, true, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PolyGraph graph = MakeGraph(5, true, {});
    RunEnds ends;
    ASSERT_TRUE(ends.Choose(graph, 2, 3));
    PolyGraph changed = MakeGraph(6, true, {});
    // The same places, without the vertex that went.
    std::vector<VertexRec> places;
    for (int v = 0; v < 6; ++v) {
      if (v != c.Removed) {
        places.push_back(changed.Vertices[v]);
      }
    }
    changed.SetVertexCount(c.Count);
    for (int v = 0; v < c.Count; ++v) {
      changed.Vertices[v] = places[static_cast<std::size_t>(v)];
    }
    EXPECT_EQ(ends.Follow(changed), c.Lost);
    EXPECT_EQ(ends.Chosen(), !c.Lost);
    EXPECT_EQ(ends.Source(changed.VertexCount), c.Source);
    EXPECT_EQ(ends.Sink(changed.VertexCount), c.Lost ? c.Count - 1 : c.Sink);
  }
}

}  // namespace
