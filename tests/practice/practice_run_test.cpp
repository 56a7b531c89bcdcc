// The practice of a run: answered with the command's own steps it finds no mistake and ends
// with the command's picture; another of equal candidates is taken and the run goes on from
// it; every wrong kind of answer is refused, explained, and leaves the run where it was.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "algorithms/algorithm_graphs.h"
#include "practice/practice_run.h"
#include "view/recording_surface.h"
#include "view/shown_picture.h"

namespace {

// A graph of 2 to 10 vertices with small weights, so that ties occur; some pairs are missing.
PolyGraph RandomGraph(std::mt19937& random, bool undirected) {
  // The size starts at 2, so vertex 0 as source and VertexCount - 1 as sink, which the tests below
  // pass to every run, are always two different vertices.
  std::uniform_int_distribution<int> size(2, MaxVertices);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<std::int32_t> weight(1, 6);
  const int n = size(random);
  std::vector<Arc> arcs;
  for (int i = 1; i <= n; ++i) {
    // An undirected pair is drawn once, from its smaller end. In a directed graph both orders are
    // tried, so i -> j and j -> i can exist together with different weights.
    for (int j = undirected ? i + 1 : 1; j <= n; ++j) {
      // The draw is 0 to 99, so 45 of its 100 values keep the pair. Nothing forces the graph to be
      // connected: the sink may be out of reach and a spanning tree may fall into several parts.
      if (i != j && percent(random) < 45) {
        // Arcs number vertices from 1, while runs and answers number them from 0: the arc {1, 2}
        // is the edge {0, 1} in an answer.
        arcs.push_back({i, j, weight(random), 0});
      }
    }
  }
  return MakeGraph(n, undirected, arcs);
}

// What DrawShownPicture puts on a surface for the run, as its command would show it.
std::vector<std::string> Picture(PolyGraph graph, const AlgorithmRun& run, std::uint8_t view) {
  RecordingSurface surface;
  // The picture holds its own copy of the run, so drawing does not depend on how long the caller's
  // run lives.
  const ShownPicture shown{view, std::make_shared<const AlgorithmRun>(run), AllSteps};
  DrawShownPicture(graph, shown, surface);
  std::vector<std::string> calls;
  for (const SurfaceCall& call : surface.Calls()) {
    // Calls are kept as text, so two pictures compare as lists of strings and a failed comparison
    // prints the calls that differ.
    calls.push_back(call.Describe());
  }
  return calls;
}

// The command's own steps as answers.
std::vector<PracticeAnswer> CommandAnswers(const AlgorithmRun& run) {
  std::vector<PracticeAnswer> answers;
  if (const auto* r = std::get_if<ShortestPathResult>(&run)) {
    for (const ShortestPathStep& step : r->Steps) {
      answers.push_back(PracticeAnswer{step.Vertex});
    }
  } else if (const auto* r = std::get_if<SpanningTreeResult>(&run)) {
    for (const TreeStep& step : r->Steps) {
      // The command also records edges it turned down, but the practice only asks for edges that
      // join the tree, so the others give no answer.
      if (step.Taken) {
        // The members of an answer are, in order, vertex, edge, colour, path and amount. A value
        // of -1 or {-1, -1} fills the places before the one being answered.
        answers.push_back(PracticeAnswer{-1, step.Edge});
      }
    }
  } else if (const auto* r = std::get_if<ColouringResult>(&run)) {
    for (const ColouringStep& step : r->Steps) {
      answers.push_back(PracticeAnswer{-1, {-1, -1}, step.Colour});
    }
  } else if (const auto* r = std::get_if<MaxFlowResult>(&run)) {
    for (const AugmentingPath& path : r->Paths) {
      // One augmenting path takes two answers, the path and then the amount sent along it. The
      // order matters, because the practice asks for the amount only after it has accepted the
      // path.
      answers.push_back(PracticeAnswer{-1, {-1, -1}, -1, path.Path});
      answers.push_back(PracticeAnswer{-1, {-1, -1}, -1, {}, path.Amount});
    }
  }
  return answers;
}

TEST(PracticeRun, TheCommandsOwnStepsAreRightAndEndWithItsPicture) {
  // A fixed seed lets a failing round be repeated. All graphs come from this one generator, so
  // changing the order of the kinds or adding a draw changes every later graph.
  std::mt19937 random(20270102);
  const PracticeKind kinds[] = {PracticeKind::ShortestPath, PracticeKind::SpanningTree,
                                PracticeKind::Colouring, PracticeKind::MaxFlow};
  for (int round = 0; round < 200; ++round) {
    for (const PracticeKind kind : kinds) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", kind " << static_cast<int>(kind));
      // Spanning trees always get an undirected graph. The other kinds alternate: undirected in
      // round 0, directed in round 1, and so on.
      const bool undirected = kind == PracticeKind::SpanningTree || round % 2 == 0;
      const PolyGraph graph = RandomGraph(random, undirected);
      const int sink = graph.VertexCount - 1;
      AlgorithmRun command;
      std::uint8_t view = WeightsView;
      switch (kind) {
        case PracticeKind::ShortestPath:
          command = ShortestPath(graph, 0, sink);
          break;
        case PracticeKind::SpanningTree:
          command = SpanningTree(graph);
          break;
        case PracticeKind::Colouring:
          command = ColourVertices(graph);
          break;
        case PracticeKind::MaxFlow:
          command = MaxFlow(graph, 0, sink);
          view = FlowView;
          break;
      }
      PracticeRun practice(graph, kind, 0, sink);
      // The list is a temporary that the loop keeps alive to its end. If it is empty, the body
      // never runs and the practice must already be finished when it is built.
      for (const PracticeAnswer& answer : CommandAnswers(command)) {
        // Together with the check after the loop this fixes the length of the run: the practice
        // may end neither before the command's last step nor after it. The assertion stops the
        // test, since later answers would no longer fit the state.
        ASSERT_FALSE(practice.Finished());
        const PracticeVerdict verdict = practice.Answer(answer);
        ASSERT_TRUE(verdict.Right) << verdict.Why;
      }
      EXPECT_TRUE(practice.Finished());
      EXPECT_EQ(practice.Mistakes(), 0);
      // Turned-down edges are subtracted because the student never answers them: a command of four
      // steps with one edge not taken must match 4 - 1 = 3 steps of practice.
      EXPECT_EQ(practice.Steps(),
                static_cast<int>(StepCount(command)) -
                    (kind == PracticeKind::SpanningTree
                         ? static_cast<int>(
                               std::count_if(std::get<SpanningTreeResult>(command).Steps.begin(),
                                             std::get<SpanningTreeResult>(command).Steps.end(),
                                             [](const TreeStep& s) { return !s.Taken; }))
                         : 0));
      // The two runs are compared by what they draw, so the practice must rebuild everything the
      // picture shows, not just the final result.
      EXPECT_EQ(Picture(graph, practice.RunSoFar(), view), Picture(graph, command, view));
    }
  }
}

// Hints alone finish every run, each counted.
TEST(PracticeRun, HintsAreRightAnswers) {
  std::mt19937 random(7);
  for (int round = 0; round < 100; ++round) {
    // One graph serves all four kinds here, so in odd rounds the spanning tree too is practised on
    // a directed graph.
    const PolyGraph graph = RandomGraph(random, round % 2 == 0);
    for (const PracticeKind kind : {PracticeKind::ShortestPath, PracticeKind::SpanningTree,
                                    PracticeKind::Colouring, PracticeKind::MaxFlow}) {
      PracticeRun practice(graph, kind, 0, graph.VertexCount - 1);
      int hints = 0;
      // The limit of 100 keeps the loop from running forever if a run does not end.
      while (!practice.Finished() && hints < 100) {
        ++hints;
        // A hint is itself an answer and moves the run only when passed to Answer. For a flow, the
        // path and its amount each take a hint of their own.
        ASSERT_TRUE(practice.Answer(practice.Hint()).Right);
      }
      EXPECT_EQ(practice.Hints(), hints);
      EXPECT_EQ(practice.Mistakes(), 0);
    }
  }
}

// 1 - 2 (2), 1 - 3 (2), 2 - 4 (5), 3 - 4 (1): vertices 2 and 3 tie at 2; from 3, vertex 4
// gets 3. Taking 3 before 2 is as right as the program's 2 first.
TEST(PracticeRun, ATiedChoiceIsTakenAndTheRunGoesOnFromIt) {
  const PolyGraph graph =
      MakeGraph(4, true, {{1, 2, 2}, {1, 3, 2}, {2, 4, 5}, {3, 4, 1}});
  PracticeRun path(graph, PracticeKind::ShortestPath, 0, 3);
  // These are vertices 1, 3, 2, 4 counted from 1. Once 3 is permanent, vertex 4 has 2 + 1 = 3, so
  // vertex 2 with its 2 must still come before it. Vertex 2 then offers 2 + 5 = 7, which changes
  // nothing.
  for (const int v : {0, 2, 1, 3}) {
    const PracticeVerdict verdict = path.Answer(PracticeAnswer{v});
    EXPECT_TRUE(verdict.Right) << v << ": " << verdict.Why;
  }
  EXPECT_TRUE(path.Finished());
  const auto result = std::get<ShortestPathResult>(path.RunSoFar());
  EXPECT_EQ(result.Length, 3);
  EXPECT_EQ(result.Path, (std::vector<int>{0, 2, 3}));
  // Steps[0] is the source, so Steps[1] is the first real choice. It must hold the vertex the
  // student took, not the 1 that the program would take.
  EXPECT_EQ(result.Steps[1].Vertex, 2) << "the student's order";

  // The edges 1 - 2 and 1 - 3 of weight 2 tie after 3 - 4; either goes next.
  PracticeRun tree(graph, PracticeKind::SpanningTree, 0, 3);
  // The pair {2, 0} names the edge 1 - 3 with its larger end first, so the ends may come in either
  // order. Three edges join all four vertices and end the run with weight 1 + 2 + 2 = 5; the edge
  // 2 - 4 is never asked about.
  for (const auto& edge : {std::pair{2, 3}, std::pair{2, 0}, std::pair{0, 1}}) {
    const PracticeVerdict verdict = tree.Answer(PracticeAnswer{-1, edge});
    EXPECT_TRUE(verdict.Right) << verdict.Why;
  }
  EXPECT_TRUE(tree.Finished());
  EXPECT_EQ(std::get<SpanningTreeResult>(tree.RunSoFar()).Weight, 5);

  // Two shortest augmenting paths in a digraph: 1 -> 2 -> 4 and 1 -> 3 -> 4.
  const PolyGraph net = MakeGraph(4, false, {{1, 2, 3}, {2, 4, 2}, {1, 3, 2}, {3, 4, 3}});
  PracticeRun flow(net, PracticeKind::MaxFlow, 0, 3);
  // This is 1 -> 3 -> 4, whose narrowest arc lets min(2, 3) = 2 through. The other path, 1 -> 2 ->
  // 4, then carries min(3, 2) = 2, giving the value 4.
  EXPECT_TRUE(flow.Answer(PracticeAnswer{-1, {-1, -1}, -1, {0, 2, 3}}).Right);
  EXPECT_TRUE(flow.AsksAmount());
  EXPECT_TRUE(flow.Answer(PracticeAnswer{-1, {-1, -1}, -1, {}, 2}).Right);
  EXPECT_TRUE(flow.Answer(PracticeAnswer{-1, {-1, -1}, -1, {0, 1, 3}}).Right);
  EXPECT_TRUE(flow.Answer(PracticeAnswer{-1, {-1, -1}, -1, {}, 2}).Right);
  // No further answer is needed to end the run: 1 -> 3 is full, and the 1 still free on 1 -> 2
  // leads nowhere because 2 -> 4 is full.
  EXPECT_TRUE(flow.Finished());
  EXPECT_EQ(std::get<MaxFlowResult>(flow.RunSoFar()).Value, 4);
}

// Every wrong kind of answer: refused, explained, counted, and the step is asked again.
TEST(PracticeRun, WrongAnswersAreRefusedAndExplained) {
  // 1 -> 2 (7), 1 -> 3 (3), 3 -> 4 (6), 2 -> 4 (1): after 1 and 3, vertex 2 has 7, vertex 4 has 9.
  const PolyGraph digraph =
      MakeGraph(4, false, {{1, 2, 7}, {1, 3, 3}, {3, 4, 6}, {2, 4, 1}});
  // The triangle 1 - 2 - 3 (1, 2, 3) with 3 - 4 (4).
  const PolyGraph triangle =
      MakeGraph(4, true, {{1, 2, 1}, {2, 3, 2}, {1, 3, 3}, {3, 4, 4}});
  // A case refers to its graph without copying it, so both graphs must be declared before the list
  // and outlive it.
  struct Case {
    const char* Name;
    const PolyGraph& Graph;
    PracticeKind Kind;
    std::vector<PracticeAnswer> Before;  // right answers first
    PracticeAnswer Wrong;
    std::string Why;
  };
  using A = PracticeAnswer;
  // Answers count vertices from 0 and the messages from 1, but colours keep their number in both.
  // Label 9 is 3 + 6 through vertex 3. In the colouring cases vertices 1 and 2 already have
  // colours 0 and 1, so vertex 3, next to both, has 2 as its least free colour. The refused flow
  // path fails at 3→2, where there is neither an arc nor flow to take back. The path 1 → 2 → 4
  // lets min(7, 1) = 1 through, so 5 is too much.
  const std::vector<Case> cases = {
      {"a vertex already permanent",
       digraph,
       PracticeKind::ShortestPath,
       {A{0}, A{2}},
       A{0},
       "Вершина 1 не годится: её метка уже постоянна"},
      {"a vertex with a larger label",
       digraph,
       PracticeKind::ShortestPath,
       {A{0}, A{2}},
       A{3},
       "Вершина 4 не годится: её метка 9 больше, чем метка 7 вершины 2"},
      {"a vertex without a label",
       digraph,
       PracticeKind::ShortestPath,
       {A{0}},
       A{3},
       "Вершина 4 не годится: до неё ещё нет пути, её метка ∞"},
      {"no such edge",
       triangle,
       PracticeKind::SpanningTree,
       {},
       A{-1, {0, 3}},
       "Между вершинами 1 и 4 нет ребра"},
      {"a heavier edge",
       triangle,
       PracticeKind::SpanningTree,
       {},
       A{-1, {1, 2}},
       "Ребро 2–3 не годится: его вес 2 больше, чем вес 1 ребра 1–2"},
      {"an edge in the tree",
       triangle,
       PracticeKind::SpanningTree,
       {A{-1, {0, 1}}},
       A{-1, {1, 0}},
       "Ребро 1–2 не годится: оно уже в остове"},
      {"an edge closing a cycle",
       triangle,
       PracticeKind::SpanningTree,
       {A{-1, {0, 1}}, A{-1, {1, 2}}},
       A{-1, {0, 2}},
       "Ребро 1–3 не годится: его концы уже в одном дереве, оно замкнуло бы цикл"},
      {"a colour a neighbour has",
       triangle,
       PracticeKind::Colouring,
       {A{-1, {-1, -1}, 0}, A{-1, {-1, -1}, 1}},
       A{-1, {-1, -1}, 1},
       "Цвет красный (1) не годится: он уже у соседки — вершины 2"},
      {"a colour above the least free",
       triangle,
       PracticeKind::Colouring,
       {A{-1, {-1, -1}, 0}, A{-1, {-1, -1}, 1}},
       A{-1, {-1, -1}, 5},
       "Цвет морская волна (5) не годится: свободен меньший цвет зелёный (2) для вершины 3"},
      {"a path that is not augmenting",
       digraph,
       PracticeKind::MaxFlow,
       {},
       A{-1, {-1, -1}, -1, {0, 2, 1, 3}},
       "Путь 1 → 3 → 2 → 4 не годится: по шагу 3→2 в остаточной сети ничего не пройдёт"},
      {"a path not to the sink",
       digraph,
       PracticeKind::MaxFlow,
       {},
       A{-1, {-1, -1}, -1, {0, 2}},
       "Путь 1 → 3 не годится: он должен идти от истока 1 к стоку 4"},
      {"an amount above the bottleneck",
       digraph,
       PracticeKind::MaxFlow,
       {A{-1, {-1, -1}, -1, {0, 1, 3}}},
       A{-1, {-1, -1}, -1, {}, 5},
       "Количество 5 не годится: больше узкого места пути: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PracticeRun practice(c.Graph, c.Kind, 0, c.Graph.VertexCount - 1);
    for (const PracticeAnswer& answer : c.Before) {
      // The preparing answers must all be accepted; otherwise the wrong answer would meet a
      // different step and its explanation would not fit.
      ASSERT_TRUE(practice.Answer(answer).Right);
    }
    // The step count and the picture are taken after the preparing answers and before the wrong
    // one, so any trace the refused answer leaves in them shows up below.
    const int steps = practice.Steps();
    const std::vector<std::string> before = Picture(c.Graph, practice.RunSoFar(), WeightsView);
    const PracticeVerdict verdict = practice.Answer(c.Wrong);
    EXPECT_FALSE(verdict.Right);
    EXPECT_EQ(verdict.Why, c.Why);
    EXPECT_EQ(practice.Mistakes(), 1);
    EXPECT_EQ(practice.Steps(), steps) << "no step taken";
    EXPECT_EQ(Picture(c.Graph, practice.RunSoFar(), WeightsView), before);
    EXPECT_TRUE(practice.Answer(practice.Hint()).Right) << "the step is asked again";
  }
}

TEST(PracticeRun, TheSummaryCountsStepsMistakesAndHints) {
  const PolyGraph graph = MakeGraph(3, true, {{1, 2, 1}, {2, 3, 1}});
  PracticeRun practice(graph, PracticeKind::ShortestPath, 0, 2);
  // At the start only the source can be chosen, so vertex 3 is refused and counted as the one
  // mistake. The hint then takes the source, and vertices 2 and 3 follow with labels 1 and 2. The
  // hinted step counts as a step too, which makes three.
  practice.Answer(PracticeAnswer{2});
  practice.Answer(practice.Hint());
  practice.Answer(PracticeAnswer{1});
  practice.Answer(PracticeAnswer{2});
  EXPECT_TRUE(practice.Finished());
  EXPECT_EQ(practice.Summary(), "Шагов: 3, ошибок: 1, подсказок: 1");
}

}  // namespace
