// Checking a student's steps of a run against the algorithm's rule; the explanations in the
// language in use.
#include "practice/practice_run.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "algorithms/path_walk.h"
#include "practice/practice_texts.h"
#include "view/protocol.h"

namespace T = PracticeTexts;

namespace {

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

// A length of NoEdge or more is no path, as the search keeps it.
std::int32_t CapLength(std::int64_t length) {
  // The sum comes in 64 bits, so a long arc added to a long label cannot wrap before it is brought
  // back into the 32-bit range.
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(length, lowest, NoEdge));
}

std::string LabelValue(std::int32_t dist) {
  return dist >= NoEdge ? "∞" : Number(dist);
}

// Edges are kept and compared as pairs with the lower vertex first, so an answer of (5, 2) has to
// become (2, 5) before it is looked up.
std::pair<int, int> LowerFirst(std::pair<int, int> edge) {
  return edge.first <= edge.second ? edge : std::pair{edge.second, edge.first};
}

}  // namespace

// Sets up the state before the first step. Where the graph or the chosen vertices do not allow a
// path or tree run, its labels or components stay empty; Finished then holds at once and no answer
// is taken.
PracticeRun::PracticeRun(const PolyGraph& graph, PracticeKind kind, int source, int sink)
    : Graph(graph), Which(kind), Source(source), Sink(sink) {
  const int n = Graph.VertexCount;
  switch (kind) {
    case PracticeKind::ShortestPath:
      Path.Target = sink;
      if (Graph.Ready && n >= 2 && source >= 0 && source < n && sink >= 0 && sink < n) {
        // Before the first step only the start has a label: 0.
        Path.Labels.assign(static_cast<std::size_t>(n), PathLabel{});
        Path.Labels[static_cast<std::size_t>(source)].Dist = 0;
      }
      break;
    case PracticeKind::SpanningTree:
      if (Graph.Ready && n > 1) {
        for (int v = 0; v < n; ++v) {
          // Each vertex starts as a component of its own, named by its index. Two vertices with
          // the same name are already joined by tree edges.
          Tree.Component.push_back(v);
        }
      }
      break;
    case PracticeKind::Colouring:
      // The whole colouring is worked out in advance and its steps serve as the expected answers.
      // The colours themselves are wiped to -1 and filled in again as answers are accepted.
      Colours = ColourVertices(Graph);
      Colours.Colour.assign(Colours.Colour.size(), -1);
      break;
    case PracticeKind::MaxFlow:
      Flow.Flows.Resize(n);
      break;
  }
}

// The end is worked out from the state on every call, not stored. For the flow, a chosen path
// still waits for its amount, so the run goes on and the search is skipped.
bool PracticeRun::Finished() const {
  switch (Which) {
    case PracticeKind::ShortestPath:
      return LeastOpen().empty();
    case PracticeKind::SpanningTree:
      return LightestJoining().empty();
    case PracticeKind::Colouring:
      return Coloured >= Colours.Steps.size();
    case PracticeKind::MaxFlow:
      return !PathChosen && ShortestAugmenting(nullptr) == 0;
  }
  return true;
}

int PracticeRun::VertexAsked() const {
  return Which == PracticeKind::Colouring && Coloured < Colours.Steps.size()
             ? Colours.Steps[Coloured].Vertex
             : -1;
}

// Counts the mistake and changes nothing else. The answer methods call it before they touch the
// run, so after a refusal the same step is asked again.
PracticeVerdict PracticeRun::Wrong(std::string why) {
  ++MistakesMade;
  return PracticeVerdict{false, std::move(why)};
}

// An answer after the end is refused with no text and is not counted as a mistake. This check also
// guards the methods below, which take the front of LeastOpen or LightestJoining, or the step at
// Coloured, without testing that there is one.
PracticeVerdict PracticeRun::Answer(const PracticeAnswer& answer) {
  if (Finished()) {
    return PracticeVerdict{false, {}};
  }
  switch (Which) {
    case PracticeKind::ShortestPath:
      return PathAnswer(answer.Vertex);
    case PracticeKind::SpanningTree:
      return TreeAnswer(answer.Edge);
    case PracticeKind::Colouring:
      return ColourAnswer(answer.Colour);
    case PracticeKind::MaxFlow:
      // A flow step takes two answers: first the path, then the amount to send along it.
      // PathChosen tells which one is due.
      return PathChosen ? FlowAmountAnswer(answer.Amount) : FlowPathAnswer(answer.Path);
  }
  return PracticeVerdict{false, {}};
}

// Gives an answer that would be accepted now, without making the step, so asking twice at the same
// step counts two hints. Where several answers are right it gives the first one found, such as the
// lowest vertex among equal labels.
PracticeAnswer PracticeRun::Hint() {
  PracticeAnswer answer;
  if (Finished()) {
    return answer;
  }
  ++HintsTaken;
  switch (Which) {
    case PracticeKind::ShortestPath:
      answer.Vertex = LeastOpen().front();
      break;
    case PracticeKind::SpanningTree:
      answer.Edge = LightestJoining().front();
      break;
    case PracticeKind::Colouring:
      answer.Colour = Colours.Steps[Coloured].Colour;
      break;
    case PracticeKind::MaxFlow:
      if (PathChosen) {
        answer.Amount = Bottleneck(ChosenPath, nullptr);
      } else {
        ShortestAugmenting(&answer.Path);
      }
      break;
  }
  return answer;
}

std::string PracticeRun::Summary() const {
  return T::Word(T::StepsCount) + Number(StepsDone) + T::Word(T::MistakesCount) +
         Number(MistakesMade) + T::Word(T::HintsCount) + Number(HintsTaken);
}

// ---- The shortest path ----

std::vector<int> PracticeRun::LeastOpen() const {
  // One pass keeps all vertices that share the least label. Open labels 7, 4, 4, 9 give first {0},
  // then {1} when 4 clears the list, then {1, 2}; the 9 is passed over. Vertices without a path
  // are left out, so the run ends when only they remain open.
  std::vector<int> least;
  std::int32_t best = NoEdge;
  for (std::size_t v = 0; v < Path.Labels.size(); ++v) {
    const PathLabel& label = Path.Labels[v];
    if (label.Permanent || label.Dist >= NoEdge || label.Dist > best) {
      continue;
    }
    if (label.Dist < best) {
      least.clear();
      best = label.Dist;
    }
    least.push_back(static_cast<int>(v));
  }
  return least;
}

PracticeVerdict PracticeRun::PathAnswer(int v) {
  const int n = static_cast<int>(Path.Labels.size());
  if (v < 0 || v >= n) {
    return Wrong(T::Word(T::Vertex) + VertexNumber(v) + T::Word(T::NotFit) + T::Word(T::Outside));
  }
  const PathLabel& label = Path.Labels[static_cast<std::size_t>(v)];
  const std::string head = T::Word(T::Vertex) + VertexNumber(v) + T::Word(T::NotFit);
  if (label.Permanent) {
    return Wrong(head + T::Word(T::AlreadyPermanent));
  }
  // Any vertex of the tie is right, not just the one a hint would give. The list is not empty
  // here, because Answer has checked Finished.
  const std::vector<int> least = LeastOpen();
  if (std::find(least.begin(), least.end(), v) == least.end()) {
    const int best = least.front();
    if (label.Dist >= NoEdge) {
      return Wrong(head + T::Word(T::NoLabel));
    }
    return Wrong(head + T::Word(T::ItsLabel) + LabelValue(label.Dist) +
                 T::Word(T::LargerThanLabel) +
                 LabelValue(Path.Labels[static_cast<std::size_t>(best)].Dist) +
                 T::Word(T::OfVertex) + VertexNumber(best));
  }
  // Made permanent, and the open vertices relaxed from it, as the search does.
  std::vector<PathLabel>& labels = Path.Labels;
  const std::int32_t dist = labels[static_cast<std::size_t>(v)].Dist;
  // Marked before the loop, so that the loop passes over v itself.
  labels[static_cast<std::size_t>(v)].Permanent = true;
  if (!StartTaken) {
    labels[static_cast<std::size_t>(v)].Pred = -1;
  }
  for (int k = 0; k < n; ++k) {
    PathLabel& other = labels[static_cast<std::size_t>(k)];
    if (other.Permanent) {
      continue;
    }
    const std::int32_t d = CapLength(std::int64_t{ArcLength(Graph, v, k)} + dist);
    // The first step writes every other label straight from the start's arcs, with the start as
    // predecessor even where there is no arc. Later steps change a label only for a strictly
    // shorter path: with v at 3 and an arc of 4, a label of 9 becomes 7, but a label of 7 keeps
    // its old predecessor.
    if (!StartTaken) {
      other = PathLabel{CapLength(ArcLength(Graph, v, k)), v, false};
    } else if (d < other.Dist) {
      other.Dist = d;
      other.Pred = v;
    }
  }
  StartTaken = true;
  // Recorded after the loop, so the step carries the labels as they stand once v has been dealt
  // with.
  Path.Steps.push_back(ShortestPathStep{v, dist, labels[static_cast<std::size_t>(v)].Pred, labels});
  ++StepsDone;
  return PracticeVerdict{true, {}};
}

// ---- The spanning tree ----

std::vector<std::pair<int, int>> PracticeRun::LightestJoining() const {
  std::vector<std::pair<int, int>> lightest;
  // A tree on n vertices has n - 1 edges, so with 4 vertices the search stops at 3. The list also
  // comes out empty when no remaining edge joins two components, which ends the run with a forest.
  if (Tree.Component.empty() ||
      Tree.Edges.size() + 1 >= static_cast<std::size_t>(Graph.VertexCount)) {
    return lightest;
  }
  std::int32_t best = NoEdge;
  for (int i = 0; i < Graph.VertexCount; ++i) {
    for (int j = i + 1; j < Graph.VertexCount; ++j) {
      const std::int32_t w = Graph.Weights[i][j];
      if (w >= NoEdge || w > best ||
          Tree.Component[static_cast<std::size_t>(i)] ==
              Tree.Component[static_cast<std::size_t>(j)]) {
        continue;
      }
      if (w < best) {
        lightest.clear();
        best = w;
      }
      lightest.emplace_back(i, j);
    }
  }
  return lightest;
}

PracticeVerdict PracticeRun::TreeAnswer(std::pair<int, int> edge) {
  const auto [a, b] = LowerFirst(edge);
  const int n = Graph.VertexCount;
  const std::string name = T::Word(T::Edge) + EdgeText({a, b});
  // With the lower vertex in a, these two bounds cover both ends. They must stand before the
  // weight, which is indexed by them.
  if (a < 0 || b >= n || a == b || Graph.Weights[a][b] >= NoEdge) {
    return Wrong(T::Word(T::NoEdgeBetween) + VertexNumber(a) + T::Word(T::And) + VertexNumber(b) +
                 T::Word(T::NoEdgeEnd));
  }
  // Tested before the components: the ends of a tree edge share a component, so the edge would
  // otherwise be reported as closing a cycle.
  if (std::find(Tree.Edges.begin(), Tree.Edges.end(), std::pair{a, b}) != Tree.Edges.end()) {
    return Wrong(name + T::Word(T::NotFit) + T::Word(T::InTree));
  }
  std::vector<int>& component = Tree.Component;
  if (component[static_cast<std::size_t>(a)] == component[static_cast<std::size_t>(b)]) {
    return Wrong(name + T::Word(T::NotFit) + T::Word(T::ClosesCycle));
  }
  const std::vector<std::pair<int, int>> lightest = LightestJoining();
  if (std::find(lightest.begin(), lightest.end(), std::pair{a, b}) == lightest.end()) {
    const auto [c, d] = lightest.front();
    return Wrong(name + T::Word(T::NotFit) + T::Word(T::ItsWeight) + Number(Graph.Weights[a][b]) +
                 T::Word(T::LargerThanWeight) + Number(Graph.Weights[c][d]) + T::Word(T::OfEdge) +
                 EdgeText({c, d}));
  }
  // The edges lighter than this one that were passed over close cycles: the protocol lists
  // them as refused before it, as the method does.
  const std::int32_t weight = Graph.Weights[a][b];
  std::int64_t running = Tree.Steps.empty() ? 0 : Tree.Steps.back().RunningWeight;
  // This must come before the merge. Say 0 and 1 are joined, (0, 2) and (1, 2) weigh the same and
  // (1, 2) is chosen: (0, 2) still joins two components now, so it is not refused yet. After the
  // merge it would be listed ahead of the edge that makes it close a cycle.
  RefusePassedEdges(std::tuple{weight, a, b}, running);
  // Both names are copied out first. std::replace takes them by reference, and references into the
  // list would change while it is being rewritten. Components 0, 0, 2, 3 with edge (1, 2) become
  // 0, 0, 0, 3.
  const int old = component[static_cast<std::size_t>(b)];
  const int merged = component[static_cast<std::size_t>(a)];
  std::replace(component.begin(), component.end(), old, merged);
  Tree.Edges.emplace_back(a, b);
  Tree.Weight += weight;
  running += weight;
  Considered.emplace_back(a, b);
  Tree.Steps.push_back(TreeStep{{a, b}, weight, true, running});
  ++StepsDone;
  return PracticeVerdict{true, {}};
}

// Adds a refused step for each edge that comes before the given one, lies inside one component and
// has not been listed yet. The running weight is passed through unchanged, since refused edges add
// nothing.
void PracticeRun::RefusePassedEdges(std::tuple<std::int32_t, int, int> below,
                                    std::int64_t running) {
  std::vector<std::tuple<std::int32_t, int, int>> refused;
  for (int i = 0; i < Graph.VertexCount; ++i) {
    for (int j = i + 1; j < Graph.VertexCount; ++j) {
      const std::int32_t w = Graph.Weights[i][j];
      // Tuples compare by weight, then by the two vertices, so (3, 0, 4) comes before (3, 1, 2).
      // The bound itself is left out.
      if (w >= NoEdge || std::tuple{w, i, j} >= below ||
          std::find(Considered.begin(), Considered.end(), std::pair{i, j}) != Considered.end()) {
        continue;
      }
      // A passed edge that still joins two components is not marked as considered, so a later call
      // can list it once its ends have been joined.
      if (Tree.Component[static_cast<std::size_t>(i)] ==
          Tree.Component[static_cast<std::size_t>(j)]) {
        refused.emplace_back(w, i, j);
      }
    }
  }
  // The scan meets edges in vertex order, while the steps must follow weight order.
  std::sort(refused.begin(), refused.end());
  for (const auto& [w, i, j] : refused) {
    Considered.emplace_back(i, j);
    Tree.Steps.push_back(TreeStep{{i, j}, w, false, running});
  }
}

// ---- The colouring ----

PracticeVerdict PracticeRun::ColourAnswer(int colour) {
  // Vertices are coloured in the fixed order of the prepared steps, and only the prepared colour
  // is accepted. What follows a wrong one just finds the reason to show.
  const ColouringStep& step = Colours.Steps[Coloured];
  const int v = step.Vertex;
  const std::string head = T::Word(T::Colour) + ColourText(colour) + T::Word(T::NotFit);
  if (colour != step.Colour) {
    // A neighbour coloured before that has it.
    for (int u = 0; u < Graph.VertexCount; ++u) {
      // An edge in either direction makes two vertices neighbours.
      const bool joined = Graph.Weights[u][v] < NoEdge || Graph.Weights[v][u] < NoEdge;
      if (u != v && joined && Colours.Colour[static_cast<std::size_t>(u)] == colour) {
        return Wrong(head + T::Word(T::NeighbourHas) + VertexNumber(u));
      }
    }
    return Wrong(head + T::Word(T::LessFree) + ColourText(step.Colour) + T::Word(T::ForVertex) +
                 VertexNumber(v));
  }
  Colours.Colour[static_cast<std::size_t>(v)] = colour;
  ++Coloured;
  ++StepsDone;
  return PracticeVerdict{true, {}};
}

// ---- The maximum flow ----

std::int64_t PracticeRun::Residual(int u, int v) const {
  // Flows are kept with opposite signs in the two directions. After 3 units go over an arc of
  // capacity 5 with no arc back, 2 are left forwards, and backwards 0 - (-3) = 3, which lets a
  // later path take them back.
  const std::int32_t weight = Graph.Weights[u][v];
  const std::int64_t capacity = PolyGraph::IsMissingWeight(weight, true) ? 0 : weight;
  return capacity - Flow.Flows[u][v];
}

// Breadth-first search over arcs with something left. Returns the number of arcs on a shortest
// path, or 0 when there is none or the ends do not fit; equal ends are ruled out, so 0 has no
// other meaning. The path is written only when one is found.
std::size_t PracticeRun::ShortestAugmenting(std::vector<int>* path) const {
  const int n = Graph.VertexCount;
  if (!Graph.Ready || n < 2 || Source == Sink || Source < 0 || Sink < 0 || Source >= n ||
      Sink >= n) {
    return 0;
  }
  std::vector<int> pred(static_cast<std::size_t>(n), -1);
  std::vector<bool> found(static_cast<std::size_t>(n), false);
  std::vector<int> queue{Source};
  found[static_cast<std::size_t>(Source)] = true;
  // The queue grows while it is read, so it is walked by index; push_back may move its storage.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int u = queue[head];
    for (int v = 0; v < n; ++v) {
      if (!found[static_cast<std::size_t>(v)] && Residual(u, v) > 0) {
        // Marked when queued, not when read, so each vertex enters once and keeps the predecessor
        // that reached it with the fewest arcs.
        found[static_cast<std::size_t>(v)] = true;
        pred[static_cast<std::size_t>(v)] = u;
        queue.push_back(v);
      }
    }
  }
  if (!found[static_cast<std::size_t>(Sink)]) {
    return 0;
  }
  const std::vector<int> shortest = PathTo(pred, Sink);
  if (path != nullptr) {
    *path = shortest;
  }
  return shortest.size() - 1;
}

// On equal residuals the first arc is kept: 5, 2, 2 gives 2 and the second arc of the path. The
// step is written only when a residual below NoEdge turns up, so the caller gives it a starting
// value.
std::int64_t PracticeRun::Bottleneck(const std::vector<int>& path,
                                     std::pair<int, int>* step) const {
  std::int64_t least = NoEdge;
  for (std::size_t k = 1; k < path.size(); ++k) {
    const std::int64_t residual = Residual(path[k - 1], path[k]);
    if (residual < least) {
      least = residual;
      if (step != nullptr) {
        *step = {path[k - 1], path[k]};
      }
    }
  }
  return least;
}

PracticeVerdict PracticeRun::FlowPathAnswer(const std::vector<int>& path) {
  const int n = Graph.VertexCount;
  const std::string head = T::Word(T::Path) + VertexList(path, " → ") + T::Word(T::NotFit);
  if (path.size() < 2 || path.front() != Source || path.back() != Sink) {
    return Wrong(head + T::Word(T::NotFromSource) + VertexNumber(Source) + T::Word(T::ToSink) +
                 VertexNumber(Sink));
  }
  // The range is checked before a vertex is used as an index here, and for the whole path before
  // Residual reads the weights below.
  std::vector<bool> seen(static_cast<std::size_t>(n), false);
  for (const int v : path) {
    if (v < 0 || v >= n) {
      return Wrong(head + T::Word(T::Vertex) + VertexNumber(v) + ": " + T::Word(T::Outside));
    }
    if (seen[static_cast<std::size_t>(v)]) {
      return Wrong(head + T::Word(T::Repeats));
    }
    seen[static_cast<std::size_t>(v)] = true;
  }
  for (std::size_t k = 1; k < path.size(); ++k) {
    if (Residual(path[k - 1], path[k]) <= 0) {
      return Wrong(head + T::Word(T::NoResidual) + ArcText(path[k - 1], path[k]) +
                   T::Word(T::NoResidualEnd));
    }
  }
  // The path has passed every other test, so at least one augmenting path exists. Any path with
  // the fewest arcs is accepted, not only the one a hint gives.
  const std::size_t fewest = ShortestAugmenting(nullptr);
  if (path.size() - 1 > fewest) {
    return Wrong(head + T::Word(T::Longer) + Number(static_cast<std::int64_t>(path.size() - 1)) +
                 T::Word(T::ShorterExists) + Number(static_cast<std::int64_t>(fewest)));
  }
  // Only remembered for now; the flows change once the amount is right too.
  ChosenPath = path;
  PathChosen = true;
  return PracticeVerdict{true, {}};
}

PracticeVerdict PracticeRun::FlowAmountAnswer(std::int64_t amount) {
  std::pair<int, int> step{-1, -1};
  const std::int64_t bottleneck = Bottleneck(ChosenPath, &step);
  // Exactly the bottleneck is wanted: a smaller amount is refused as well, though it would fit.
  // The chosen path stays, so only the amount is asked again.
  if (amount != bottleneck) {
    return Wrong(T::Word(T::Amount) + Number(amount) + T::Word(T::NotFit) +
                 (amount > bottleneck ? T::Word(T::AboveBottleneck) : T::Word(T::BelowBottleneck)) +
                 Number(bottleneck));
  }
  for (std::size_t k = 1; k < ChosenPath.size(); ++k) {
    // Both directions change together, which keeps the flows opposite in sign as Residual needs.
    Flow.Flows[ChosenPath[k - 1]][ChosenPath[k]] += static_cast<std::int32_t>(amount);
    Flow.Flows[ChosenPath[k]][ChosenPath[k - 1]] -= static_cast<std::int32_t>(amount);
  }
  // The total in 64 bits, as the method keeps it.
  const std::int64_t total = (Flow.Paths.empty() ? 0 : Flow.Paths.back().Total) + amount;
  Flow.Value = static_cast<int>(total);
  Flow.Paths.push_back(AugmentingPath{ChosenPath, static_cast<std::int32_t>(amount), total, step});
  // Turns the next question back to a path.
  PathChosen = false;
  ChosenPath.clear();
  ++StepsDone;
  return PracticeVerdict{true, {}};
}

// Builds the result the algorithm would have given had it stopped here. It works on copies, so it
// can be asked for between any two steps without changing the practice.
AlgorithmRun PracticeRun::RunSoFar() const {
  switch (Which) {
    case PracticeKind::ShortestPath: {
      ShortestPathResult result = Path;
      // No labels means the run could not start. Every vertex is then listed as reached, and the
      // length is -1 for a ready graph of two or more vertices, otherwise 0.
      if (result.Labels.empty()) {
        for (int v = 0; v < Graph.VertexCount; ++v) {
          result.Reached.push_back(v);
        }
        result.Length = Graph.Ready && Graph.VertexCount >= 2 ? -1 : 0;
        return result;
      }
      std::vector<int> pred;
      for (std::size_t v = 0; v < result.Labels.size(); ++v) {
        pred.push_back(result.Labels[v].Pred);
        if (result.Labels[v].Permanent) {
          result.Reached.push_back(static_cast<int>(v));
        }
      }
      const PathLabel& target = result.Labels[static_cast<std::size_t>(Sink)];
      // An open label may still shrink, so the length and the path are filled in only once the
      // sink's label is permanent.
      if (target.Permanent) {
        result.Length = target.Dist;
        result.Path = PathTo(pred, Sink);
      }
      return result;
    }
    case PracticeKind::SpanningTree: {
      // A forest: the method goes on past every edge left, each closing a cycle.
      if (Finished() && !Tree.Component.empty() &&
          Tree.Edges.size() + 1 < static_cast<std::size_t>(Graph.VertexCount)) {
        // RefusePassedEdges writes to the run, so the closing refusals are added to a copy. The
        // bound of NoEdge lies above every real edge, so all those left are listed.
        PracticeRun rest = *this;
        rest.RefusePassedEdges(std::tuple{NoEdge, 0, 0},
                               Tree.Steps.empty() ? 0 : Tree.Steps.back().RunningWeight);
        return rest.Tree;
      }
      return Tree;
    }
    case PracticeKind::Colouring: {
      ColouringResult result = Colours;
      // Drops the prepared steps that are still ahead, which hold the answers to come.
      result.Steps.resize(Coloured);
      if (Coloured < Colours.Steps.size()) {
        return result;
      }
      // For a finished run the colours are rebuilt from the steps, and a vertex that has no step
      // gets 0 in place of -1.
      result.Colour.assign(result.Colour.size(), 0);
      for (const ColouringStep& step : result.Steps) {
        result.Colour[static_cast<std::size_t>(step.Vertex)] = step.Colour;
      }
      return result;
    }
    case PracticeKind::MaxFlow: {
      MaxFlowResult result = Flow;
      // Once no augmenting path is left, the minimum cut: what the source still reaches in
      // the residual network, and the arcs leaving it.
      const int n = Graph.VertexCount;
      // While the run goes on, the source may still reach the sink, so no cut is given.
      if (!Finished() || n < 2 || Source < 0 || Source >= n) {
        return result;
      }
      std::vector<bool> found(static_cast<std::size_t>(n), false);
      std::vector<int> queue{Source};
      found[static_cast<std::size_t>(Source)] = true;
      for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int v = 0; v < n; ++v) {
          if (!found[static_cast<std::size_t>(v)] && Residual(queue[head], v) > 0) {
            found[static_cast<std::size_t>(v)] = true;
            queue.push_back(v);
          }
        }
      }
      for (int u = 0; u < n; ++u) {
        if (!found[static_cast<std::size_t>(u)]) {
          continue;
        }
        result.Cut.SourceSide.push_back(u);
        for (int v = 0; v < n; ++v) {
          const std::int32_t w = Graph.Weights[u][v];
          const std::int64_t capacity = PolyGraph::IsMissingWeight(w, true) ? 0 : w;
          // The search has ended, so an arc from a found vertex to one not found has nothing left
          // and is full. The cut adds up whole capacities, not residuals.
          if (!found[static_cast<std::size_t>(v)] && capacity > 0) {
            result.Cut.Arcs.emplace_back(u, v);
            result.Cut.Capacity += capacity;
          }
        }
      }
      return result;
    }
  }
  return ShortestPathResult{};
}
