// PracticeRun: a student does a run of an algorithm step by step and is checked. Each answer is
// right when it is a right next step by the algorithm's rule (any of equal candidates, not only
// the one the program would take), and the run goes on from the student's choice; a wrong one
// changes nothing and is explained in one line. A hint gives a right answer. What the student
// did so far is a run of the algorithm as a value, drawn as the command draws its own. No Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "algorithms/colouring.h"
#include "algorithms/max_flow.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "model/poly_graph.h"
#include "view/shown_picture.h"

enum class PracticeKind { ShortestPath, SpanningTree, Colouring, MaxFlow };

// One answer: the vertex made permanent next (shortest path), the edge taken next (spanning
// tree), the colour of the vertex asked (colouring), the augmenting path and then its amount
// (maximum flow).
struct PracticeAnswer {
  int Vertex = -1;
  std::pair<int, int> Edge{-1, -1};
  int Colour = -1;
  std::vector<int> Path = {};
  std::int64_t Amount = 0;
};

struct PracticeVerdict {
  bool Right = false;
  std::string Why = {};  // for a wrong answer: one line saying what is wrong with it
};

class PracticeRun {
 public:
  // The graph is copied: the practice runs on the graph as it was at the start.
  PracticeRun(const PolyGraph& graph, PracticeKind kind, int source, int sink);

  PracticeKind Kind() const { return Which; }
  bool Finished() const;
  // The maximum flow asks the path first, then its amount.
  bool AsksAmount() const { return PathChosen; }
  // The colouring's vertex to be coloured next, -1 when none.
  int VertexAsked() const;

  // Checks an answer; a right one is taken as the next step.
  PracticeVerdict Answer(const PracticeAnswer& answer);
  // A right answer for the step asked, counted as a hint; the caller gives it as an answer.
  PracticeAnswer Hint();

  int Steps() const { return StepsDone; }
  int Mistakes() const { return MistakesMade; }
  int Hints() const { return HintsTaken; }
  // "Шагов: 9, ошибок: 2, подсказок: 1".
  std::string Summary() const;

  // The run as far as the student did it, as the algorithm's own result: at the end the same
  // value the command computes for the same choices (the maximum flow's cut only then).
  AlgorithmRun RunSoFar() const;

 private:
  PracticeVerdict PathAnswer(int v);
  PracticeVerdict TreeAnswer(std::pair<int, int> edge);
  PracticeVerdict ColourAnswer(int colour);
  PracticeVerdict FlowPathAnswer(const std::vector<int>& path);
  PracticeVerdict FlowAmountAnswer(std::int64_t amount);
  PracticeVerdict Wrong(std::string why);

  // The shortest path: open vertices with the least label.
  std::vector<int> LeastOpen() const;
  // The spanning tree: the lightest edges left that join two trees.
  std::vector<std::pair<int, int>> LightestJoining() const;
  // Lists as refused every edge not yet gone past that comes before `below` in the method's
  // order (weight, lower vertex, higher vertex): each closes a cycle.
  void RefusePassedEdges(std::tuple<std::int32_t, int, int> below, std::int64_t running);
  // The maximum flow.
  std::int64_t Residual(int u, int v) const;
  // The fewest arcs of an augmenting path, 0 when the sink cannot be reached, and one such path.
  std::size_t ShortestAugmenting(std::vector<int>* path) const;
  std::int64_t Bottleneck(const std::vector<int>& path, std::pair<int, int>* step) const;

  PolyGraph Graph;
  PracticeKind Which;
  int Source;
  int Sink;
  int StepsDone = 0;
  int MistakesMade = 0;
  int HintsTaken = 0;

  ShortestPathResult Path;  // the labels so far and the steps taken
  bool StartTaken = false;
  SpanningTreeResult Tree;
  std::vector<std::pair<int, int>> Considered;  // every edge the steps so far went past
  ColouringResult Colours;                      // the command's own: the order and the rule
  std::size_t Coloured = 0;
  MaxFlowResult Flow;
  bool PathChosen = false;
  std::vector<int> ChosenPath;
};
