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

std::vector<std::string> PathReasons(const ShortestPathResult& r) {
  std::vector<std::string> reasons;
  for (std::size_t i = 0; i < r.Steps.size(); ++i) {
    const ShortestPathStep& step = r.Steps[i];
    std::string text = R::Vertex + VertexNumber(step.Vertex);
    if (i == 0) {
      reasons.push_back(text + R::PathStart);
      continue;
    }
    text += R::PathPermanent + Number(step.Distance) + R::PathLeast;
    // The other temporary vertices whose label was as small before this step.
    std::vector<int> tied;
    const std::vector<PathLabel>& before = r.Steps[i - 1].Labels;
    for (std::size_t v = 0; v < before.size(); ++v) {
      if (static_cast<int>(v) != step.Vertex && !before[v].Permanent &&
          before[v].Dist == step.Distance) {
        tied.push_back(static_cast<int>(v));
      }
    }
    if (step.Pred >= 0) {
      text += R::PathThrough + VertexNumber(step.Pred) + ")";
    }
    if (!tied.empty()) {
      text += R::PathTie + VertexList(tied, ", ") + R::PathTieRule;
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::vector<std::string> TreeReasons(const SpanningTreeResult& r) {
  std::vector<std::string> reasons;
  for (const TreeStep& step : r.Steps) {
    std::string text = R::TreeEdge + EdgeText(step.Edge) + R::TreeWeight + Number(step.Weight);
    if (step.Taken) {
      text += R::TreeTaken;
    } else {
      text += R::TreeRefused + VertexNumber(step.Edge.first) + R::And +
              VertexNumber(step.Edge.second) + R::TreeSameTree;
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::vector<std::string> ColouringReasons(const ColouringResult& r) {
  std::vector<std::string> reasons;
  for (std::size_t i = 0; i < r.Steps.size(); ++i) {
    const ColouringStep& step = r.Steps[i];
    std::string text =
        R::Vertex + VertexNumber(step.Vertex) + R::ColourGets + ColourText(step.Colour);
    if (r.Colours <= 1) {
      text += R::ColourNoPairs;
    } else if (i == 0) {
      text += R::ColourFirst;
    } else if (i == 1) {
      text += R::ColourSecond + VertexNumber(r.Steps[0].Vertex);
    } else {
      text += R::ColourMost + Number(step.ColouredNeighbours) + R::ColourLeast;
      std::string colours;
      for (const int colour : step.NeighbourColours) {
        colours += (colours.empty() ? "" : ", ") + ColourText(colour);
      }
      if (!colours.empty()) {
        text += R::ColourNeighbours + colours + ")";
      }
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::string StepText(std::pair<int, int> step) {
  return R::Step + ArcText(step.first, step.second);
}

std::vector<std::string> MaxFlowReasons(const MaxFlowResult& r) {
  std::vector<std::string> reasons;
  for (const AugmentingPath& path : r.Paths) {
    reasons.push_back(R::Path + VertexList(path.Path, " → ") + R::Augmenting +
                      StepText(path.Bottleneck) + R::Sends + Number(path.Amount));
  }
  return reasons;
}

std::vector<std::string> MinCostFlowReasons(const MinCostFlowResult& r) {
  std::vector<std::string> reasons;
  for (const CheapestPath& path : r.Paths) {
    std::string text = R::Path + VertexList(path.Path, " → ") + R::Cheapest +
                       Number(path.UnitCost) + R::CheapestLeast + Number(path.Amount);
    if (path.Bottleneck.first >= 0) {
      text += R::CheapestBound + ArcText(path.Bottleneck.first, path.Bottleneck.second);
    } else {
      text += R::CheapestRequired;
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::vector<std::string> BreadthFirstReasons(const BreadthFirstResult& r) {
  std::vector<std::string> reasons;
  for (const BreadthFirstStep& step : r.Steps) {
    std::string text =
        R::Vertex + VertexNumber(step.Vertex) + (step.Pred < 0 ? R::BfsStart : R::BfsTaken);
    if (step.Discovered.empty()) {
      text += R::BfsNoNew;
    } else if (step.Discovered.size() == 1) {
      text += R::BfsNewOne + VertexNumber(step.Discovered.front()) + R::BfsJoinsOne;
    } else {
      text += R::BfsNewMany + VertexList(step.Discovered, ", ") + R::BfsJoinMany;
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::vector<std::string> DepthFirstReasons(const DepthFirstResult& r) {
  std::vector<std::string> reasons;
  for (const DepthFirstStep& step : r.Steps) {
    std::string text;
    if (!step.Finished) {
      text = R::DfsEnter + VertexNumber(step.Vertex) +
             (step.Pred < 0 ? std::string(R::DfsStart) : R::DfsLeast + VertexNumber(step.Pred));
    } else {
      text = R::DfsLeave + VertexNumber(step.Vertex) + R::DfsNoneLeft +
             (step.Pred < 0 ? std::string(R::DfsDone) : R::Return + VertexNumber(step.Pred));
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::vector<std::string> ComponentsReasons(const ComponentsResult& r) {
  std::vector<std::string> reasons;
  for (const ComponentStep& step : r.Steps) {
    std::string text = R::Component + Number(step.Component + 1);
    if (!step.Vertices.empty()) {
      text += R::ComponentVertex + VertexNumber(step.Vertices.front()) + R::ComponentLeast;
      if (step.Vertices.size() == 1) {
        text += r.Strong ? R::ComponentAloneStrong : R::ComponentAlone;
      } else {
        const std::vector<int> others(step.Vertices.begin() + 1, step.Vertices.end());
        text += (r.Strong ? R::ComponentBothWays : R::ComponentReached) + VertexList(others, ", ");
      }
    }
    reasons.push_back(text);
  }
  return reasons;
}

std::string DistanceText(std::int64_t d) {
  return d == NoPath ? GraphRunTexts::NoPathCell : Number(d);
}

std::vector<std::string> DistancesReasons(const AllDistancesResult& r) {
  std::vector<std::string> reasons;
  for (std::size_t s = 0; s < r.Steps.size(); ++s) {
    const DistanceStep& step = r.Steps[s];
    std::string text = R::Intermediate + VertexNumber(step.Intermediate);
    if (step.Improved.empty()) {
      reasons.push_back(text + R::NoShorter);
      continue;
    }
    // The row and the column of the intermediate vertex stay as they were during its step.
    const DistanceMatrix& before = r.MatrixAfter(s);
    const auto k = static_cast<std::size_t>(step.Intermediate);
    text += step.Improved.size() == 1 ? R::ShorterOne : R::ShorterMany;
    std::string cells;
    for (const auto& [from, to] : step.Improved) {
      const auto i = static_cast<std::size_t>(from);
      const auto j = static_cast<std::size_t>(to);
      cells += (cells.empty() ? "" : ", ") + ArcText(from, to) + " (" + Number(before[i][k]) +
               " + " + Number(before[k][j]) + " = " + Number(step.Matrix[i][j]) + R::Instead +
               DistanceText(before[i][j]) + ")";
    }
    reasons.push_back(text + cells);
  }
  return reasons;
}

std::vector<std::string> EulerReasons(const EulerTrailResult& r) {
  std::vector<std::string> reasons;
  // The method's stack, replayed: a move along an edge goes on to its far end, a move back
  // returns to the vertex below.
  std::vector<int> stack;
  for (const EulerStep& step : r.Steps) {
    if (stack.empty()) {
      stack.push_back(step.From);
    }
    if (!step.Back) {
      reasons.push_back(R::EulerAlong + ArcText(step.From, step.To) + R::EulerLeast +
                        VertexNumber(step.From) + R::EulerLeastEnd);
      stack.push_back(step.To);
      continue;
    }
    stack.pop_back();
    reasons.push_back(
        R::Vertex + VertexNumber(step.From) + R::EulerJoins +
        (stack.empty() ? std::string(R::EulerDone) : R::Return + VertexNumber(stack.back())));
  }
  return reasons;
}

std::vector<std::string> TopologicalReasons(const TopologicalResult& r) {
  std::vector<std::string> reasons;
  for (const TopologicalStep& step : r.Steps) {
    std::string text = R::Vertex + VertexNumber(step.Vertex) + R::TopoNoArcs;
    std::vector<int> others;
    for (const int v : step.ReadyBefore) {
      if (v != step.Vertex) {
        others.push_back(v);
      }
    }
    text +=
        others.empty() ? std::string(R::TopoAlone) : R::TopoLeast + VertexList(others, ", ") + ")";
    if (r.Start >= 0) {
      if (step.Vertex == r.Start) {
        text += R::TopoStart;
      } else if (!step.Earliest) {
        text += R::TopoUnreached;
      } else if (step.EarliestFrom >= 0) {
        text += R::TopoEarliest + Number(*step.Earliest) + " = " +
                Number(*step.Earliest - step.Duration) + " + " + Number(step.Duration) +
                R::TopoAlong + ArcText(step.EarliestFrom, step.Vertex) + R::TopoLongest;
      }
    }
    reasons.push_back(text);
  }
  return reasons;
}

}  // namespace

std::vector<std::string> StepReasons(const AlgorithmRun& run) {
  return std::visit(
      [](const auto& r) -> std::vector<std::string> {
        using Result = std::decay_t<decltype(r)>;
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
