// The report as plain text in the language in use, with the result captions of the window's status
// bar.
#include <string>

#include "tools/tgr_report/report_language.h"
#include "tools/tgr_report/report_output.h"
#include "tools/tgr_report/report_texts.h"
#include "view/protocol.h"
#include "view/protocol_texts.h"
#include "view/protocol_words.h"

namespace {

namespace P = ProtocolTexts;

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
  return text.empty() ? Word(P::None) : text;
}

// ", word value": one part of a step's sentence.
std::string Part(const std::string& word, const std::string& value) {
  return std::string(", ") + word + " " + value;
}

// A numbered table of steps under its title, one a line, or "нет" when there are none.
template <typename Steps, typename StepText>
void WriteSteps(std::ostream& out, const std::string& title, const Steps& steps,
                StepText stepText) {
  out << "  " << title << ":\n";
  if (steps.empty()) {
    out << "    " << Word(P::None) << '\n';
  }
  int number = 0;
  for (const auto& step : steps) {
    out << "    " << ++number << ". " << stepText(step) << '\n';
  }
}

// "шаги (what the steps are)".
std::string StepsTitle(const std::string& legend) {
  return Word(P::Steps) + " (" + legend + ")";
}

// The labels of every vertex: "1: 0*, 2: 5 (1), 3: ∞".
std::string LabelsText(const std::vector<PathLabel>& labels) {
  std::string text;
  for (std::size_t v = 0; v < labels.size(); ++v) {
    text += (text.empty() ? "" : ", ") + VertexNumber(static_cast<int>(v)) + ": " +
            LabelText(labels[v]);
  }
  return text;
}

void WritePathSteps(std::ostream& out, const ShortestPathResult& r) {
  WriteSteps(out, StepsTitle(Word(P::PathLegend)), r.Steps, [](const ShortestPathStep& step) {
    std::string text = std::string(Word(P::Vertex)) + " " + VertexNumber(step.Vertex) +
                       Part(Word(P::Distance), std::to_string(step.Distance));
    if (step.Pred >= 0) {
      text += Part(Word(P::Pred), VertexNumber(step.Pred));
    }
    return text + "; " + Word(P::Labels) + ": " + LabelsText(step.Labels);
  });
}

void WriteTreeSteps(std::ostream& out, const SpanningTreeResult& r) {
  WriteSteps(out, StepsTitle(Word(P::TreeLegend)), r.Steps, [](const TreeStep& step) {
    return std::string(Word(P::Edge)) + " " + EdgeText(step.Edge) +
           Part(Word(P::Weight), std::to_string(step.Weight)) + ": " +
           (step.Taken ? Word(P::Taken) : Word(P::Refused)) +
           Part(Word(P::TreeWeight), std::to_string(step.RunningWeight));
  });
}

void WriteColouringSteps(std::ostream& out, const ColouringResult& r) {
  WriteSteps(out, StepsTitle(Word(P::ColouringLegend)), r.Steps, [](const ColouringStep& step) {
    return std::string(Word(P::Vertex)) + " " + VertexNumber(step.Vertex) + " — " +
           ColourText(step.Colour);
  });
}

void WriteMaxFlowSteps(std::ostream& out, const MaxFlowResult& r) {
  WriteSteps(out, Word(P::AugmentingLegend), r.Paths, [](const AugmentingPath& path) {
    return VertexList(path.Path, " → ") + ": " + Word(P::Flow) + " " + std::to_string(path.Amount) +
           Part(Word(P::Total), std::to_string(path.Total));
  });
  // The minimum cut as the protocol gives it.
  out << "  " << Word(P::MinCut) << ":\n";
  for (const std::string& note : ProtocolOf(AlgorithmRun(r)).Notes) {
    out << "    " << note << '\n';
  }
}

void WriteMinCostFlowSteps(std::ostream& out, const MinCostFlowResult& r) {
  WriteSteps(out, Word(P::CheapestLegend), r.Paths, [](const CheapestPath& path) {
    return VertexList(path.Path, " → ") + ": " + Word(P::UnitCost) + " " +
           std::to_string(path.UnitCost) + Part(Word(P::Flow), std::to_string(path.Amount)) +
           Part(Word(P::Total), std::to_string(path.TotalAmount)) +
           Part(Word(P::Cost), std::to_string(path.TotalCost));
  });
}

}  // namespace

void WriteText(std::ostream& out, const GraphReport& r, bool steps) {
  namespace T = ReportTexts;
  out << ReportText(T::File) << r.File << '\n';
  out << (r.Undirected ? ReportText(T::UndirectedKind) : ReportText(T::DirectedKind)) << "; "
      << ReportText(T::VertexCount) << r.VertexCount << "; "
      << (r.Undirected ? ReportText(T::EdgeCount) : ReportText(T::ArcCount)) << r.EdgeCount << "; "
      << (r.HasCosts ? ReportText(T::HasCosts) : ReportText(T::NoCosts)) << '\n';

  out << ReportText(T::ShortestPath) << r.ShortestPath.Length << '\n';
  out << ReportText(T::Path);
  if (r.VertexCount < 2) {
    out << ReportText(T::TooFewVertices);
  } else if (r.ShortestPath.Path.empty()) {
    out << ReportText(T::NotReached);
  } else {
    out << VertexList(r.ShortestPath.Path, " → ");
  }
  out << '\n' << ReportText(T::ReachedVertices) << VertexList(r.ShortestPath.Reached, ", ") << '\n';
  if (steps) {
    WritePathSteps(out, r.ShortestPath);
  }

  out << ReportText(T::SpanningTree) << r.SpanningTree.Weight << '\n' << ReportText(T::TreeEdges);
  std::string edges;
  for (const auto& [a, b] : r.SpanningTree.Edges) {
    edges += (edges.empty() ? "" : ", ") + EdgeText({a, b});
  }
  out << (edges.empty() ? Word(P::None) : edges) << '\n';
  if (steps) {
    WriteTreeSteps(out, r.SpanningTree);
  }

  out << ReportText(T::Colours) << r.Colouring.Colours << '\n' << ReportText(T::VertexColours);
  std::string colours;
  for (std::size_t v = 0; v < r.Colouring.Colour.size(); ++v) {
    const int colour = r.Colouring.Colour[v];
    colours += (colours.empty() ? "" : ", ") + VertexNumber(static_cast<int>(v)) + " — " +
               ColourText(colour);
  }
  out << (colours.empty() ? Word(P::None) : colours) << '\n';
  if (steps) {
    WriteColouringSteps(out, r.Colouring);
  }

  out << ReportText(T::MaxFlow) << r.MaxFlow.Value << '\n'
      << ReportText(T::ArcFlows) << FlowList(r.MaxFlow.Flows) << '\n';
  if (steps) {
    WriteMaxFlowSteps(out, r.MaxFlow);
  }

  if (r.MinCostFlow) {
    const MinCostFlowResult& m = *r.MinCostFlow;
    out << ReportText(T::FlowCost) << m.Cost << '\n'
        << ReportText(T::RequiredFlow) << m.Required
        << (m.Complete ? ReportText(T::FlowComplete) : ReportText(T::FlowIncomplete)) << '\n'
        << ReportText(T::ArcFlows) << FlowList(m.Flows) << '\n';
    if (steps) {
      WriteMinCostFlowSteps(out, m);
    }
  } else {
    out << (r.HasCosts ? ReportText(T::NoCostFlowAmount) : ReportText(T::NoCostFlowCosts)) << '\n';
  }
}
