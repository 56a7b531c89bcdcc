// The report as plain Russian text, with the result captions of the window's status bar.
#include <string>

#include "tools/tgr_report/report_output.h"
#include "tools/tgr_report/report_texts.h"

namespace {

std::string Number(int v) {
  return std::to_string(v + 1);
}

std::string VertexList(const std::vector<int>& vertices, const char* separator) {
  std::string text;
  for (const int v : vertices) {
    if (!text.empty()) {
      text += separator;
    }
    text += Number(v);
  }
  return text.empty() ? ReportTexts::None : text;
}

// "1→2" for the arc between two vertices.
std::string ArcText(int u, int v) {
  return Number(u) + "→" + Number(v);
}

// The arcs that carry flow, "1→2 = 5"; the mirrored negative entries are left out.
std::string FlowList(const ContMatrix& flows) {
  std::string text;
  for (int u = 0; u < flows.Size(); ++u) {
    for (int v = 0; v < flows.Size(); ++v) {
      if (flows[u][v] > 0) {
        if (!text.empty()) {
          text += ", ";
        }
        text += ArcText(u, v) + " = " + std::to_string(flows[u][v]);
      }
    }
  }
  return text.empty() ? ReportTexts::None : text;
}

std::string ColourName(int colour) {
  constexpr int count = static_cast<int>(std::size(ReportTexts::ColourNames));
  return colour >= 0 && colour < count ? ReportTexts::ColourNames[colour] : "?";
}

std::string ColourText(int colour) {
  return ColourName(colour) + " (" + std::to_string(colour) + ")";
}

// A numbered table of steps, one a line, or "нет" when there are none.
template <typename Steps, typename StepText>
void WriteSteps(std::ostream& out, const char* title, const Steps& steps, StepText stepText) {
  out << title << '\n';
  if (steps.empty()) {
    out << ReportTexts::NoSteps << '\n';
  }
  int number = 0;
  for (const auto& step : steps) {
    out << "    " << ++number << ". " << stepText(step) << '\n';
  }
}

// The labels of every vertex: "1: 0*, 2: 5 (1), 3: ∞".
std::string LabelsText(const std::vector<PathLabel>& labels) {
  std::string text;
  for (std::size_t v = 0; v < labels.size(); ++v) {
    const PathLabel& label = labels[v];
    text += (text.empty() ? "" : ", ") + Number(static_cast<int>(v)) + ": ";
    if (label.Dist >= NoEdge) {
      text += ReportTexts::NoDistance;
      continue;
    }
    text += std::to_string(label.Dist);
    if (label.Pred >= 0) {
      text += " (" + Number(label.Pred) + ")";
    }
    if (label.Permanent) {
      text += "*";
    }
  }
  return text;
}

void WritePathSteps(std::ostream& out, const ShortestPathResult& r) {
  namespace T = ReportTexts;
  WriteSteps(out, T::PathSteps, r.Steps, [](const ShortestPathStep& step) {
    std::string text =
        T::StepVertex + Number(step.Vertex) + T::StepDistance + std::to_string(step.Distance);
    if (step.Pred >= 0) {
      text += T::StepPred + Number(step.Pred);
    }
    return text + T::StepLabels + LabelsText(step.Labels);
  });
}

void WriteTreeSteps(std::ostream& out, const SpanningTreeResult& r) {
  namespace T = ReportTexts;
  WriteSteps(out, T::TreeSteps, r.Steps, [](const TreeStep& step) {
    return T::StepEdge + Number(step.Edge.first) + "–" + Number(step.Edge.second) + T::StepWeight +
           std::to_string(step.Weight) + (step.Taken ? T::EdgeTaken : T::EdgeRefused) +
           T::StepTreeWeight + std::to_string(step.RunningWeight);
  });
}

void WriteColouringSteps(std::ostream& out, const ColouringResult& r) {
  WriteSteps(out, ReportTexts::ColouringSteps, r.Steps, [](const ColouringStep& step) {
    return ReportTexts::StepVertex + Number(step.Vertex) + " — " + ColourText(step.Colour);
  });
}

void WriteMaxFlowSteps(std::ostream& out, const MaxFlowResult& r) {
  namespace T = ReportTexts;
  WriteSteps(out, T::AugmentingPaths, r.Paths, [](const AugmentingPath& path) {
    return VertexList(path.Path, " → ") + T::StepFlow + std::to_string(path.Amount) + T::StepTotal +
           std::to_string(path.Total);
  });
  std::string arcs;
  for (const auto& [u, v] : r.Cut.Arcs) {
    arcs += (arcs.empty() ? "" : ", ") + ArcText(u, v) + " = " + std::to_string(r.Flows[u][v]);
  }
  out << T::MinCut << '\n'
      << T::CutSourceSide << VertexList(r.Cut.SourceSide, ", ") << '\n'
      << T::CutArcs << (arcs.empty() ? T::None : arcs) << '\n'
      << T::CutCapacity << r.Cut.Capacity << '\n';
}

void WriteMinCostFlowSteps(std::ostream& out, const MinCostFlowResult& r) {
  namespace T = ReportTexts;
  WriteSteps(out, T::CheapestPaths, r.Paths, [](const CheapestPath& path) {
    return VertexList(path.Path, " → ") + T::StepUnitCost + std::to_string(path.UnitCost) +
           T::StepSentFlow + std::to_string(path.Amount) + T::StepTotal +
           std::to_string(path.TotalAmount) + T::StepTotalCost + std::to_string(path.TotalCost);
  });
}

}  // namespace

void WriteText(std::ostream& out, const GraphReport& r, bool steps) {
  namespace T = ReportTexts;
  out << T::File << r.File << '\n';
  out << (r.Undirected ? T::UndirectedKind : T::DirectedKind) << "; " << T::VertexCount
      << r.VertexCount << "; " << (r.Undirected ? T::EdgeCount : T::ArcCount) << r.EdgeCount << "; "
      << (r.HasCosts ? T::HasCosts : T::NoCosts) << '\n';

  out << T::ShortestPath << r.ShortestPath.Length << '\n';
  out << T::Path;
  if (r.VertexCount < 2) {
    out << T::TooFewVertices;
  } else if (r.ShortestPath.Path.empty()) {
    out << T::NotReached;
  } else {
    out << VertexList(r.ShortestPath.Path, " → ");
  }
  out << '\n' << T::ReachedVertices << VertexList(r.ShortestPath.Reached, ", ") << '\n';
  if (steps) {
    WritePathSteps(out, r.ShortestPath);
  }

  out << T::SpanningTree << r.SpanningTree.Weight << '\n' << T::TreeEdges;
  std::string edges;
  for (const auto& [a, b] : r.SpanningTree.Edges) {
    edges += (edges.empty() ? "" : ", ") + Number(a) + "–" + Number(b);
  }
  out << (edges.empty() ? T::None : edges) << '\n';
  if (steps) {
    WriteTreeSteps(out, r.SpanningTree);
  }

  out << T::Colours << r.Colouring.Colours << '\n' << T::VertexColours;
  std::string colours;
  for (std::size_t v = 0; v < r.Colouring.Colour.size(); ++v) {
    const int colour = r.Colouring.Colour[v];
    colours +=
        (colours.empty() ? "" : ", ") + Number(static_cast<int>(v)) + " — " + ColourText(colour);
  }
  out << (colours.empty() ? T::None : colours) << '\n';
  if (steps) {
    WriteColouringSteps(out, r.Colouring);
  }

  out << T::MaxFlow << r.MaxFlow.Value << '\n' << T::ArcFlows << FlowList(r.MaxFlow.Flows) << '\n';
  if (steps) {
    WriteMaxFlowSteps(out, r.MaxFlow);
  }

  if (r.MinCostFlow) {
    const MinCostFlowResult& m = *r.MinCostFlow;
    out << T::FlowCost << m.Cost << '\n'
        << T::RequiredFlow << m.Required << (m.Complete ? T::FlowComplete : T::FlowIncomplete)
        << '\n'
        << T::ArcFlows << FlowList(m.Flows) << '\n';
    if (steps) {
      WriteMinCostFlowSteps(out, m);
    }
  } else {
    out << (r.HasCosts ? T::NoCostFlowAmount : T::NoCostFlowCosts) << '\n';
  }
}
