// The reasons of the steps of every run: the five of the menu's first group and the runs over
// the graph's structure.
#include "view/step_reasons.h"

#include <type_traits>

#include "view/graph_run_texts.h"
#include "view/protocol.h"
#include "view/reason_texts.h"

namespace R = ReasonTexts;

namespace {

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

// Step 0 only names the start vertex. Each later step explains why its vertex became permanent by
// looking back at the labels the previous step left.
std::vector<std::string> PathReasons(const ShortestPathResult& r) {
  std::vector<std::string> reasons;
  for (std::size_t i = 0; i < r.Steps.size(); ++i) {
    const ShortestPathStep& step = r.Steps[i];
    std::string text = R::Word(R::Vertex) + VertexNumber(step.Vertex);
    if (i == 0) {
      reasons.push_back(text + R::Word(R::PathStart));
      continue;
    }
    text += R::Word(R::PathPermanent) + Number(step.Distance) + R::Word(R::PathLeast);
    // The other temporary vertices whose label was as small before this step.
    std::vector<int> tied;
    // The labels are taken from before the step, since the step may itself change them. Index i -
    // 1 is valid because step 0 has already left the loop body.
    const std::vector<PathLabel>& before = r.Steps[i - 1].Labels;
    for (std::size_t v = 0; v < before.size(); ++v) {
      // If vertex index 2 becomes permanent at distance 5 while index 4 is still temporary with 5,
      // tied holds 4 and the line gains the rule that settled the tie.
      if (static_cast<int>(v) != step.Vertex && !before[v].Permanent &&
          before[v].Dist == step.Distance) {
        tied.push_back(static_cast<int>(v));
      }
    }
    // A negative predecessor stands for none, and the line then names no vertex the path came
    // through.
    if (step.Pred >= 0) {
      text += R::Word(R::PathThrough) + VertexNumber(step.Pred) + ")";
    }
    if (!tied.empty()) {
      text += R::Word(R::PathTie) + VertexList(tied, ", ") + R::Word(R::PathTieRule);
    }
    reasons.push_back(text);
  }
  return reasons;
}

// Refused edges get a line as well as taken ones, so the lines match the recorded steps one to
// one.
std::vector<std::string> TreeReasons(const SpanningTreeResult& r) {
  std::vector<std::string> reasons;
  for (const TreeStep& step : r.Steps) {
    std::string text =
        R::Word(R::TreeEdge) + EdgeText(step.Edge) + R::Word(R::TreeWeight) + Number(step.Weight);
    if (step.Taken) {
      text += R::Word(R::TreeTaken);
    } else {
      // A refusal names both ends of the edge, because the reason concerns the two of them
      // together: they are already in the same tree.
      text += R::Word(R::TreeRefused) + VertexNumber(step.Edge.first) + R::Word(R::And) +
              VertexNumber(step.Edge.second) + R::Word(R::TreeSameTree);
    }
    reasons.push_back(text);
  }
  return reasons;
}

// The wording depends on the position of the step: the first two vertices have fixed reasons, and
// from the third on the reason is built from the coloured neighbours recorded in the step.
std::vector<std::string> ColouringReasons(const ColouringResult& r) {
  std::vector<std::string> reasons;
  for (std::size_t i = 0; i < r.Steps.size(); ++i) {
    const ColouringStep& step = r.Steps[i];
    std::string text = R::Word(R::Vertex) + VertexNumber(step.Vertex) + R::Word(R::ColourGets) +
                       ColourText(step.Colour);
    // Tested before the position, so that a colouring with at most one colour gives this same
    // reason on every line, the first two included.
    if (r.Colours <= 1) {
      text += R::Word(R::ColourNoPairs);
    } else if (i == 0) {
      text += R::Word(R::ColourFirst);
    } else if (i == 1) {
      // Refers back to the vertex of step 0, which exists whenever i is 1.
      text += R::Word(R::ColourSecond) + VertexNumber(r.Steps[0].Vertex);
    } else {
      text += R::Word(R::ColourMost) + Number(step.ColouredNeighbours) + R::Word(R::ColourLeast);
      std::string colours;
      // Joins the neighbours' colours with commas; with no coloured neighbour the list stays empty
      // and the whole bracket is left out.
      for (const int colour : step.NeighbourColours) {
        colours += (colours.empty() ? "" : ", ") + ColourText(colour);
      }
      if (!colours.empty()) {
        text += R::Word(R::ColourNeighbours) + colours + ")";
      }
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::string StepText(std::pair<int, int> step) {
  return R::Word(R::Step) + ArcText(step.first, step.second);
}

// Each augmenting path is one step. Its line gives the vertices in order, the arc that limits the
// path and the amount sent along it.
std::vector<std::string> MaxFlowReasons(const MaxFlowResult& r) {
  std::vector<std::string> reasons;
  for (const AugmentingPath& path : r.Paths) {
    reasons.push_back(R::Word(R::Path) + VertexList(path.Path, " → ") + R::Word(R::Augmenting) +
                      StepText(path.Bottleneck) + R::Word(R::Sends) + Number(path.Amount));
  }
  return reasons;
}

std::vector<std::string> MinCostFlowReasons(const MinCostFlowResult& r) {
  std::vector<std::string> reasons;
  for (const CheapestPath& path : r.Paths) {
    std::string text = R::Word(R::Path) + VertexList(path.Path, " → ") + R::Word(R::Cheapest) +
                       Number(path.UnitCost) + R::Word(R::CheapestLeast) + Number(path.Amount);
    // A negative first vertex means that no arc limited the amount. The line then gives the
    // required flow as the bound, and ArcText is not called with a vertex that does not exist.
    if (path.Bottleneck.first >= 0) {
      text += R::Word(R::CheapestBound) + ArcText(path.Bottleneck.first, path.Bottleneck.second);
    } else {
      text += R::Word(R::CheapestRequired);
    }
    reasons.push_back(text);
  }
  return reasons;
}

// A vertex without a predecessor is worded as a start, any other as taken in its turn; the
// vertices it discovered follow.
std::vector<std::string> BreadthFirstReasons(const BreadthFirstResult& r) {
  std::vector<std::string> reasons;
  for (const BreadthFirstStep& step : r.Steps) {
    std::string text = R::Word(R::Vertex) + VertexNumber(step.Vertex) +
                       (step.Pred < 0 ? R::Word(R::BfsStart) : R::Word(R::BfsTaken));
    // None, one and several discoveries have separate wordings, since the sentence around the
    // numbers differs between singular and plural.
    if (step.Discovered.empty()) {
      text += R::Word(R::BfsNoNew);
    } else if (step.Discovered.size() == 1) {
      text +=
          R::Word(R::BfsNewOne) + VertexNumber(step.Discovered.front()) + R::Word(R::BfsJoinsOne);
    } else {
      text += R::Word(R::BfsNewMany) + VertexList(step.Discovered, ", ") + R::Word(R::BfsJoinMany);
    }
    reasons.push_back(text);
  }
  return reasons;
}

// A step either enters a vertex or leaves it, as Finished tells. Pred serves both: on entering it
// is the vertex the search came from, on leaving the one it returns to. A negative Pred marks the
// root, whose leaving line says the search is done instead of naming a return.
std::vector<std::string> DepthFirstReasons(const DepthFirstResult& r) {
  std::vector<std::string> reasons;
  for (const DepthFirstStep& step : r.Steps) {
    std::string text;
    if (!step.Finished) {
      text = R::Word(R::DfsEnter) + VertexNumber(step.Vertex) +
             (step.Pred < 0 ? std::string(R::Word(R::DfsStart))
                            : R::Word(R::DfsLeast) + VertexNumber(step.Pred));
    } else {
      text = R::Word(R::DfsLeave) + VertexNumber(step.Vertex) + R::Word(R::DfsNoneLeft) +
             (step.Pred < 0 ? std::string(R::Word(R::DfsDone))
                            : R::Word(R::Return) + VertexNumber(step.Pred));
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::vector<std::string> ComponentsReasons(const ComponentsResult& r) {
  std::vector<std::string> reasons;
  for (const ComponentStep& step : r.Steps) {
    // Components are counted from 0 in the result and from 1 in the text.
    std::string text = R::Word(R::Component) + Number(step.Component + 1);
    // A step without vertices gives only the component's number; the check also guards front() and
    // begin() + 1 below.
    if (!step.Vertices.empty()) {
      text += R::Word(R::ComponentVertex) + VertexNumber(step.Vertices.front()) +
              R::Word(R::ComponentLeast);
      if (step.Vertices.size() == 1) {
        text += r.Strong ? R::Word(R::ComponentAloneStrong) : R::Word(R::ComponentAlone);
      } else {
        // The first vertex is already named as the one the component grew from, so only the rest
        // are listed: vertices 0, 3, 4 leave 3 and 4. Strong selects the wording for reachability
        // in both directions.
        const std::vector<int> others(step.Vertices.begin() + 1, step.Vertices.end());
        text += (r.Strong ? R::Word(R::ComponentBothWays) : R::Word(R::ComponentReached)) +
                VertexList(others, ", ");
      }
    }
    reasons.push_back(text);
  }
  return reasons;
}

// NoPath is a marker and not a length, so it is shown as the table's cell for no path instead of
// as a number.
std::string DistanceText(std::int64_t d) {
  return d == NoPath ? GraphRunTexts::NoPathCell : Number(d);
}

// One line per intermediate vertex, listing each pair whose distance it shortened together with
// the sum that proves it.
std::vector<std::string> DistancesReasons(const AllDistancesResult& r) {
  std::vector<std::string> reasons;
  for (std::size_t s = 0; s < r.Steps.size(); ++s) {
    const DistanceStep& step = r.Steps[s];
    std::string text = R::Word(R::Intermediate) + VertexNumber(step.Intermediate);
    // A step that improved nothing still gives a line, which keeps the reasons level with the
    // steps.
    if (step.Improved.empty()) {
      reasons.push_back(text + R::Word(R::NoShorter));
      continue;
    }
    // The row and the column of the intermediate vertex stay as they were during its step.
    const DistanceMatrix& before = r.MatrixAfter(s);
    const auto k = static_cast<std::size_t>(step.Intermediate);
    text += step.Improved.size() == 1 ? R::Word(R::ShorterOne) : R::Word(R::ShorterMany);
    std::string cells;
    for (const auto& [from, to] : step.Improved) {
      const auto i = static_cast<std::size_t>(from);
      const auto j = static_cast<std::size_t>(to);
      // If the way from i to k was 3, from k to j was 4 and the pair stood at 9, the cell reads 3
      // + 4 = 7 in place of 9. Only the old value goes through DistanceText, since it may be
      // NoPath; a pair can improve only when both parts of its sum exist.
      cells += (cells.empty() ? "" : ", ") + ArcText(from, to) + " (" + Number(before[i][k]) +
               " + " + Number(before[k][j]) + " = " + Number(step.Matrix[i][j]) +
               R::Word(R::Instead) + DistanceText(before[i][j]) + ")";
    }
    reasons.push_back(text + cells);
  }
  return reasons;
}

// For steps 0 to 1, 1 to 0 and then three moves back, the stack grows to 0, 1, 0. The moves back
// return to 1, then to 0, and the last one empties the stack, which is worded as the end.
std::vector<std::string> EulerReasons(const EulerTrailResult& r) {
  std::vector<std::string> reasons;
  // The method's stack, replayed: a move along an edge goes on to its far end, a move back
  // returns to the vertex below.
  std::vector<int> stack;
  for (const EulerStep& step : r.Steps) {
    // The starting vertex is not a step of its own, so it is put on the stack from the first
    // step's From. A lone move back thus has something to pop.
    if (stack.empty()) {
      stack.push_back(step.From);
    }
    if (!step.Back) {
      reasons.push_back(R::Word(R::EulerAlong) + ArcText(step.From, step.To) +
                        R::Word(R::EulerLeast) + VertexNumber(step.From) +
                        R::Word(R::EulerLeastEnd));
      stack.push_back(step.To);
      continue;
    }
    // Popped before the text is built, so that back() is the vertex returned to and an empty stack
    // means the trail is complete.
    stack.pop_back();
    reasons.push_back(R::Word(R::Vertex) + VertexNumber(step.From) + R::Word(R::EulerJoins) +
                      (stack.empty() ? std::string(R::Word(R::EulerDone))
                                     : R::Word(R::Return) + VertexNumber(stack.back())));
  }
  return reasons;
}

std::vector<std::string> TopologicalReasons(const TopologicalResult& r) {
  std::vector<std::string> reasons;
  for (const TopologicalStep& step : r.Steps) {
    std::string text = R::Word(R::Vertex) + VertexNumber(step.Vertex) + R::Word(R::TopoNoArcs);
    std::vector<int> others;
    // ReadyBefore may contain the chosen vertex itself; it is skipped, so that the line lists just
    // the ones it was preferred to.
    for (const int v : step.ReadyBefore) {
      if (v != step.Vertex) {
        others.push_back(v);
      }
    }
    text += others.empty() ? std::string(R::Word(R::TopoAlone))
                           : R::Word(R::TopoLeast) + VertexList(others, ", ") + ")";
    // Earliest times are explained only when the result has a start vertex. The start is tested
    // first and gets its own wording; Earliest is read only after it is known to hold a value.
    if (r.Start >= 0) {
      if (step.Vertex == r.Start) {
        text += R::Word(R::TopoStart);
      } else if (!step.Earliest) {
        text += R::Word(R::TopoUnreached);
      } else if (step.EarliestFrom >= 0) {
        // Subtracting the duration gives back the time of the vertex the arc leaves: an earliest
        // time of 12 over a duration of 5 is shown as 12 = 7 + 5.
        text += R::Word(R::TopoEarliest) + Number(*step.Earliest) + " = " +
                Number(*step.Earliest - step.Duration) + " + " + Number(step.Duration) +
                R::Word(R::TopoAlong) + ArcText(step.EarliestFrom, step.Vertex) +
                R::Word(R::TopoLongest);
      }
    }
    reasons.push_back(text);
  }
  return reasons;
}

}  // namespace

// Picks the writer for the result the run holds. The writers share one pattern: they walk the
// recorded steps in order and add exactly one line for each, so reason i belongs to step i. They
// compute nothing of the algorithm anew beyond what the wording needs.
std::vector<std::string> StepReasons(const AlgorithmRun& run) {
  return std::visit(
      [](const auto& r) -> std::vector<std::string> {
        using Result = std::decay_t<decltype(r)>;
        // if constexpr drops the branches of other types while compiling; with a plain if, each
        // writer would have to accept every result type. A result type added to AlgorithmRun
        // without a branch here gives no reasons.
        if constexpr (std::is_same_v<Result, ShortestPathResult>) {
          return PathReasons(r);
        } else if constexpr (std::is_same_v<Result, SpanningTreeResult>) {
          return TreeReasons(r);
        } else if constexpr (std::is_same_v<Result, ColouringResult>) {
          return ColouringReasons(r);
        } else if constexpr (std::is_same_v<Result, MaxFlowResult>) {
          return MaxFlowReasons(r);
        } else if constexpr (std::is_same_v<Result, MinCostFlowResult>) {
          return MinCostFlowReasons(r);
        } else if constexpr (std::is_same_v<Result, BreadthFirstResult>) {
          return BreadthFirstReasons(r);
        } else if constexpr (std::is_same_v<Result, DepthFirstResult>) {
          return DepthFirstReasons(r);
        } else if constexpr (std::is_same_v<Result, ComponentsResult>) {
          return ComponentsReasons(r);
        } else if constexpr (std::is_same_v<Result, AllDistancesResult>) {
          return DistancesReasons(r);
        } else if constexpr (std::is_same_v<Result, EulerTrailResult>) {
          return EulerReasons(r);
        } else if constexpr (std::is_same_v<Result, TopologicalResult>) {
          return TopologicalReasons(r);
        } else {
          return {};
        }
      },
      run);
}
