// The report as plain Russian text, with the result captions of the window's status bar.
#include <string>

#include "tools/tgr_report/report_output.h"
#include "tools/tgr_report/report_texts.h"
#include "view/protocol.h"
#include "view/protocol_texts.h"
#include "view/step_reasons.h"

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
  return text.empty() ? P::None : text;
}

// ", word value": one part of a step's sentence.
std::string Part(const char* word, const std::string& value) {
  return std::string(", ") + word + " " + value;
}

// A numbered table of steps under its title, one a line, each with its reason on the line
// below, or "нет" when there are none.
template <typename Steps, typename StepText>
void WriteSteps(std::ostream& out, const std::string& title, const Steps& steps,
                const std::vector<std::string>& reasons, StepText stepText) {
  out << "  " << title << ":\n";
  if (steps.empty()) {
    out << "    " << P::None << '\n';
  }
  std::size_t number = 0;
  for (const auto& step : steps) {
    out << "    " << ++number << ". " << stepText(step) << '\n';
    if (number <= reasons.size()) {
      out << "       " << reasons[number - 1] << '\n';
    }
  }
}

// "шаги (what the steps are)".
std::string StepsTitle(const char* legend) {
  return std::string(P::Steps) + " (" + legend + ")";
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
  WriteSteps(out, StepsTitle(P::PathLegend), r.Steps, StepReasons(AlgorithmRun(r)),
             [](const ShortestPathStep& step) {
               std::string text = std::string(P::Vertex) + " " + VertexNumber(step.Vertex) +
                                  Part(P::Distance, std::to_string(step.Distance));
               if (step.Pred >= 0) {
                 text += Part(P::Pred, VertexNumber(step.Pred));
               }
               return text + "; " + P::Labels + ": " + LabelsText(step.Labels);
             });
}

void WriteTreeSteps(std::ostream& out, const SpanningTreeResult& r) {
  WriteSteps(out, StepsTitle(P::TreeLegend), r.Steps, StepReasons(AlgorithmRun(r)),
             [](const TreeStep& step) {
               return std::string(P::Edge) + " " + EdgeText(step.Edge) +
                      Part(P::Weight, std::to_string(step.Weight)) + ": " +
                      (step.Taken ? P::Taken : P::Refused) +
                      Part(P::TreeWeight, std::to_string(step.RunningWeight));
             });
}

void WriteColouringSteps(std::ostream& out, const ColouringResult& r) {
  WriteSteps(out, StepsTitle(P::ColouringLegend), r.Steps, StepReasons(AlgorithmRun(r)),
             [](const ColouringStep& step) {
               return std::string(P::Vertex) + " " + VertexNumber(step.Vertex) + " — " +
                      ColourText(step.Colour);
             });
}

void WriteMaxFlowSteps(std::ostream& out, const MaxFlowResult& r) {
  WriteSteps(out, P::AugmentingLegend, r.Paths, StepReasons(AlgorithmRun(r)),
             [](const AugmentingPath& path) {
               return VertexList(path.Path, " → ") + ": " + P::Flow + " " +
                      std::to_string(path.Amount) + Part(P::Total, std::to_string(path.Total));
             });
  // The minimum cut as the protocol gives it.
  out << "  " << P::MinCut << ":\n";
  for (const std::string& note : ProtocolOf(AlgorithmRun(r)).Notes) {
    out << "    " << note << '\n';
  }
}

void WriteMinCostFlowSteps(std::ostream& out, const MinCostFlowResult& r) {
  WriteSteps(out, P::CheapestLegend, r.Paths, StepReasons(AlgorithmRun(r)),
             [](const CheapestPath& path) {
               return VertexList(path.Path, " → ") + ": " + P::UnitCost + " " +
                      std::to_string(path.UnitCost) + Part(P::Flow, std::to_string(path.Amount)) +
                      Part(P::Total, std::to_string(path.TotalAmount)) +
                      Part(P::Cost, std::to_string(path.TotalCost));
             });
}

}  // namespace

void WriteText(std::ostream& out, const GraphReport& r, bool steps) {
  namespace T = ReportTexts;
  out << T::File << r.File << '\n';
  out << (r.Undirected ? T::UndirectedKind : T::DirectedKind) << "; " << T::VertexCount
      << r.VertexCount << "; " << (r.Undirected ? T::EdgeCount : T::ArcCount) << r.EdgeCount << "; "
      << (r.HasCosts ? T::HasCosts : T::NoCosts) << '\n';

  if (r.EndsGiven) {
    out << T::Ends << VertexNumber(r.Source) << T::EndsSink << VertexNumber(r.Sink) << '\n';
  }
  if (r.Runs.Path) {
    out << T::ShortestPath << r.ShortestPath.Length << '\n';
    out << T::Path;
    if (r.VertexCount < 2) {
      out << T::TooFewVertices;
    } else if (r.ShortestPath.Path.empty()) {
      out << (r.EndsGiven ? T::EndNotReached : T::NotReached);
    } else {
      out << VertexList(r.ShortestPath.Path, " → ");
    }
    out << '\n' << T::ReachedVertices << VertexList(r.ShortestPath.Reached, ", ") << '\n';
    if (steps) {
      WritePathSteps(out, r.ShortestPath);
    }
  }

  if (r.Runs.Tree) {
    out << T::SpanningTree << r.SpanningTree.Weight << '\n' << T::TreeEdges;
    std::string edges;
    for (const auto& [a, b] : r.SpanningTree.Edges) {
      edges += (edges.empty() ? "" : ", ") + EdgeText({a, b});
    }
    out << (edges.empty() ? P::None : edges) << '\n';
    if (steps) {
      WriteTreeSteps(out, r.SpanningTree);
    }
  }

  if (r.Runs.Colouring) {
    out << T::Colours << r.Colouring.Colours << '\n' << T::VertexColours;
    std::string colours;
    for (std::size_t v = 0; v < r.Colouring.Colour.size(); ++v) {
      const int colour = r.Colouring.Colour[v];
      colours += (colours.empty() ? "" : ", ") + VertexNumber(static_cast<int>(v)) + " — " +
                 ColourText(colour);
    }
    out << (colours.empty() ? P::None : colours) << '\n';
    if (steps) {
      WriteColouringSteps(out, r.Colouring);
    }
  }

  if (r.Runs.Flow) {
    out << T::MaxFlow << r.MaxFlow.Value << '\n'
        << T::ArcFlows << FlowList(r.MaxFlow.Flows) << '\n';
    if (steps) {
      WriteMaxFlowSteps(out, r.MaxFlow);
    }
  }

  if (r.Runs.CostFlow) {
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
  WriteGraphRunsText(out, r.Structure, steps);
}
