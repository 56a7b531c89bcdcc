// The runs over the graph's structure as the picture and the protocol show them: what stands
// out after each step and when finished, that drawing leaves the graph as it was, and the
// protocols' rows and notes in the system's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/algorithm_graphs.h"
#include "model/document_state.h"
#include "view/protocol.h"
#include "view/recording_surface.h"
#include "view/shown_picture.h"

namespace {

// Runs graph algorithms on small graphs and checks three ways of showing the results: the drawn
// picture, the protocol table and the status text. For pictures, Drawn paints a run at a chosen
// step onto a recording surface, and Shaft and Outline then look up the recorded lines and circles
// by vertex position. The protocol and status tests skip drawing and compare strings. Edges,
// shafts and outlines are numbered from 1 here, while the algorithms take start and end vertices
// from 0, so BreadthFirst(g, 0) starts at vertex 1.
Point Centre(const PolyGraph& g, int v) {
  return Point{g.Vertices[v - 1].X, g.Vertices[v - 1].Y};
}

// The shaft between two vertices (numbered from 1) as drawn, or nullptr.
const SurfaceCall* Shaft(const RecordingSurface& s, const PolyGraph& g, int a, int b) {
  return s.FindLine(Centre(g, a), Centre(g, b));
}

// The outline colour of a vertex: the pen of the last circle drawn round it.
TColor Outline(const RecordingSurface& s, const PolyGraph& g, int v) {
  const auto circles = s.EllipsesCentredAt(Centre(g, v));
  // A vertex with no circle gives 0xFFFFFFFF, because back() on an empty list is undefined.
  return circles.empty() ? 0xFFFFFFFF : circles.back().Pen.Color;
}

// A concrete result such as BreadthFirstResult converts to AlgorithmRun at the call, and
// make_shared then copies it, so the picture holds its own run. Leaving out the step draws the
// finished run.
RecordingSurface Drawn(PolyGraph& g, const AlgorithmRun& run, std::size_t step = AllSteps) {
  RecordingSurface surface;
  DrawShownPicture(g, ShownPicture{WeightsView, std::make_shared<const AlgorithmRun>(run), step},
                   surface);
  return surface;
}

TEST(GraphRunPicture, EveryStepOfEveryRunDrawsAndLeavesTheGraphAsItWas) {
  PolyGraph g = MakeGraph(5, false,
                          {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {3, 4, 5}, {4, 5, 1}, {2, 5, 9}});
  const DocumentState before = g.State();
  // The cycle 1 → 2 → 3 → 1 blocks a topological order, and vertex 5 has two arcs in and none out,
  // which rules out an Euler trail. Runs that end without an answer are therefore drawn too.
  const AlgorithmRun runs[] = {BreadthFirst(g, 0), DepthFirst(g, 0), Components(g),
                               AllDistances(g),    EulerTrail(g, 0), TopologicalOrder(g, 0, 4)};
  for (const AlgorithmRun& run : runs) {
    // Starts at 0, before the first step, and goes one past the last step, so a step number beyond
    // the run must draw as well.
    for (std::size_t step = 0; step <= StepCount(run) + 1; ++step) {
      const RecordingSurface s = Drawn(g, run, step);
      EXPECT_EQ(s.EllipsesCentredAt(Centre(g, 1)).size(), 2u) << s.Dump();
    }
    EXPECT_TRUE(g.State() == before);
  }
}

TEST(GraphRunPicture, TheBreadthFirstTreeAndTheVisitNumbers) {
  // Both 2 and 3 lead to 4, but 2 leaves the queue first and claims it. That makes 2–4 a tree
  // edge, drawn with width 2, and leaves 3–4 at width 1.
  PolyGraph g = MakeGraph(4, true, {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}});
  const BreadthFirstResult r = BreadthFirst(g, 0);
  const RecordingSurface done = Drawn(g, r);
  ASSERT_NE(Shaft(done, g, 1, 2), nullptr);
  EXPECT_EQ(Shaft(done, g, 1, 2)->Pen.Width, 2);
  EXPECT_EQ(Shaft(done, g, 2, 4)->Pen.Width, 2);
  EXPECT_EQ(Shaft(done, g, 3, 4)->Pen.Width, 1);  // not a tree edge
  EXPECT_NE(done.FindText("4"), nullptr);
  // After the first step: 1 visited, 2 and 3 in the queue, 4 unseen.
  const RecordingSurface first = Drawn(g, r, 1);
  EXPECT_EQ(Outline(first, g, 1), clNavy);
  EXPECT_EQ(Outline(first, g, 2), g.FrameColor);
  EXPECT_EQ(Outline(first, g, 4), clGray);
}

TEST(GraphRunPicture, TheCriticalPathRedWithItsTimesAndACycleRed) {
  // The path 1 → 2 → 4 takes 3 + 2 = 5 and 1 → 3 → 4 takes 1 + 1 = 2, so the first is critical.
  // Vertex 4 is both early and late at 5. Vertex 3 may wait until 5 - 1 = 4.
  PolyGraph g = MakeGraph(4, false, {{1, 2, 3}, {1, 3, 1}, {2, 4, 2}, {3, 4, 1}});
  const RecordingSurface s = Drawn(g, TopologicalOrder(g, 0, 3));
  EXPECT_EQ(Shaft(s, g, 1, 2)->Pen.Color, clRed);
  EXPECT_EQ(Shaft(s, g, 2, 4)->Pen.Color, clRed);
  EXPECT_NE(Shaft(s, g, 1, 3)->Pen.Color, clRed);
  EXPECT_EQ(Outline(s, g, 4), clRed);
  EXPECT_NE(s.FindText("5/5"), nullptr) << s.Dump();
  EXPECT_NE(s.FindText("1/4"), nullptr);  // vertex 3: early at 1, late at 4
  // The cycle is 2 → 3 → 2. Vertex 1 leads into it without lying on it, so its outline must not
  // turn red.
  PolyGraph cyclic = MakeGraph(3, false, {{1, 2, 1}, {2, 3, 1}, {3, 2, 1}});
  const RecordingSurface c = Drawn(cyclic, TopologicalOrder(cyclic, 0, 2));
  EXPECT_EQ(Outline(c, cyclic, 2), clRed);
  EXPECT_NE(Outline(c, cyclic, 1), clRed);
}

TEST(GraphRunPicture, TheEulerTrailNumbersItsEdges) {
  // All weights are 7, a number that is neither a vertex nor a position in the trail, so finding
  // no "7" shows that the trail numbers replace the weights.
  PolyGraph g = MakeGraph(3, true, {{1, 2, 7}, {2, 3, 7}, {1, 3, 7}});
  const RecordingSurface s = Drawn(g, EulerTrail(g, 0));
  for (const char* number : {"1", "2", "3"}) {
    // The vertex's own number and the edge's.
    EXPECT_EQ(s.TextsOf(number).size(), 2u) << number;
  }
  EXPECT_EQ(s.FindText("7"), nullptr);
}

TEST(GraphRunProtocol, TheWorkedExamplesInTheSystemsWords) {
  // Vertex 5 has no edges and is never reached from 1, which is why the breadth-first table has
  // four rows rather than five.
  const PolyGraph square = MakeGraph(5, true, {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}});
  const ProtocolTable bfs = ProtocolOf(BreadthFirst(square, 0));
  EXPECT_EQ(bfs.Columns, (std::vector<std::string>{"№", "Вершина", "Уровень", "Предшественник",
                                                   "Новые вершины", "Очередь"}));
  ASSERT_EQ(bfs.Rows.size(), 4u);
  EXPECT_EQ(bfs.Rows[0], (std::vector<std::string>{"1", "1", "0", "—", "2, 3", "2, 3"}));
  EXPECT_EQ(bfs.Rows[3], (std::vector<std::string>{"4", "4", "2", "2", "нет", "нет"}));
  EXPECT_EQ(bfs.Notes, (std::vector<std::string>{"порядок обхода: 1, 2, 3, 4"}));

  const ProtocolTable dfs = ProtocolOf(DepthFirst(square, 0));
  // The search enters 1, 2, 4 and 3 in turn, so the fifth event is the exit from 3. It was entered
  // from 4, and 1, 2, 4 are still open afterwards.
  EXPECT_EQ(dfs.Rows[4], (std::vector<std::string>{"5", "выход", "3", "5", "4", "1, 2, 4"}));

  // Each vertex of the complete graph on four vertices has degree 3. A trail allows at most two
  // odd vertices, and here there are four.
  const PolyGraph k4 = MakeGraph(
      4, true, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 3, 1}, {2, 4, 1}, {3, 4, 1}});
  EXPECT_EQ(ProtocolOf(EulerTrail(k4, 0)).Notes,
            (std::vector<std::string>{"Эйлерова пути нет: вершин нечётной степени — 4"}));

  const PolyGraph cyclic =
      MakeGraph(5, false, {{1, 2, 1}, {2, 4, 1}, {4, 3, 1}, {3, 2, 1}, {3, 5, 1}});
  EXPECT_EQ(ProtocolOf(TopologicalOrder(cyclic, 0, 4)).Notes,
            (std::vector<std::string>{"Есть контур: 2 → 4 → 3 → 2"}));

  // Going through vertex 2 gives 1 → 3 the length 4 + 1 = 5. No arc leads backwards, so the cells
  // below the diagonal stay infinite.
  const PolyGraph chain = MakeGraph(3, false, {{1, 2, 4}, {2, 3, 1}});
  const ProtocolTable distances = ProtocolOf(AllDistances(chain));
  EXPECT_EQ(distances.Rows[1], (std::vector<std::string>{"2", "2", "1→3 = 5"}));
  EXPECT_EQ(distances.NotesTitle, "Матрица расстояний");
  EXPECT_EQ(distances.Notes,
            (std::vector<std::string>{"\t1\t2\t3", "1\t0\t4\t5", "2\t∞\t0\t1", "3\t∞\t∞\t0"}));

  // Vertices 2, 3 and 4 reach one another round the cycle. Vertex 1 only leads in and 5 is only
  // led to, so each stands alone, yet ignoring directions joins all five.
  const ProtocolTable strong = ProtocolOf(Components(cyclic));
  EXPECT_EQ(strong.Rows[1], (std::vector<std::string>{"2", "2", "2, 3, 4"}));
  EXPECT_EQ(strong.Notes, (std::vector<std::string>{"компонент слабой связности = 1"}));
}

// The results as the status bar says them, where the run finds its answer and where it finds
// none.
TEST(GraphRunStatus, SaysTheResultOrWhyThereIsNone) {
  const PolyGraph apart = MakeGraph(3, false, {{2, 1, 1}, {2, 3, 1}});
  const PolyGraph pair = MakeGraph(2, true, {{1, 2, 4}});
  const PolyGraph lone = MakeGraph(2, true, {});
  struct Case {
    RunStatusText Shown;
    const char* Label;
    const char* Value;
  };
  // In the first graph only 2 has no incoming arc; once it is placed, 1 and 3 are both free and
  // the lower number goes first. The two vertices without edges count as two pairs, one for each
  // direction. DepthFirst(pair, 1) starts at vertex 2. Where the label already says everything,
  // the value is empty.
  const Case cases[] = {
      {RunStatus(TopologicalOrder(apart, 0, 2)),
       "Топологический порядок: ", "2, 1, 3; нет пути из вершины 1 в вершину 3"},
      {RunStatus(Components(apart)), "Компонент сильной связности = ", "3, слабой = 1"},
      {RunStatus(EulerTrail(pair, 0)), "Эйлеров путь: ", "1 → 2"},
      {RunStatus(EulerTrail(lone, 0)), "Эйлерова пути нет: в графе нет рёбер", ""},
      {RunStatus(AllDistances(lone)), "Пар вершин без пути = ", "2"},
      {RunStatus(DepthFirst(pair, 1)), "Порядок обхода: ", "2, 1; завершения: 1, 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.Shown.first, c.Label);
    EXPECT_EQ(c.Shown.second, c.Value);
  }
}

}  // namespace
