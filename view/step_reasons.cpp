// The reasons of the steps of the five runs.
#include "view/step_reasons.h"

#include <type_traits>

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
        } else {
          return {};
        }
      },
      run);
}
