// The report as plain Russian text, with the result captions of the window's status bar.
#include <string>

#include "tools/tgr_report/report_output.h"
#include "tools/tgr_report/report_texts.h"
#include "view/protocol.h"
#include "view/protocol_texts.h"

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

// A numbered list of the run's steps, one sentence a line with its reason below, under its title,
// or "нет" when there are none; then the protocol's notes under theirs (the minimum cut).
void WriteSteps(std::ostream& out, const std::string& title, const AlgorithmRun& run) {
  const ProtocolTable protocol = ProtocolOf(run);
  out << "  " << title << ":\n";
  if (protocol.Sentences.empty()) {
    out << "    " << P::None << '\n';
  }
  std::size_t number = 0;
  for (const std::string& sentence : protocol.Sentences) {
    out << "    " << ++number << ". " << sentence << '\n';
    // The reason of the step on the line below it.
    if (number <= protocol.Reasons.size() && !protocol.Reasons[number - 1].empty()) {
      out << "       " << protocol.Reasons[number - 1] << '\n';
    }
  }
  if (!protocol.Notes.empty()) {
    out << "  " << P::MinCut << ":\n";
    for (const std::string& note : protocol.Notes) {
      out << "    " << note << '\n';
    }
  }
}

// "шаги (what the steps are)".
std::string StepsTitle(const char* legend) {
  return std::string(P::Steps) + " (" + legend + ")";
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
      WriteSteps(out, StepsTitle(P::PathLegend), r.ShortestPath);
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
      WriteSteps(out, StepsTitle(P::TreeLegend), r.SpanningTree);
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
      WriteSteps(out, StepsTitle(P::ColouringLegend), r.Colouring);
    }
  }

  if (r.Runs.Flow) {
    out << T::MaxFlow << r.MaxFlow.Value << '\n'
        << T::ArcFlows << FlowList(r.MaxFlow.Flows) << '\n';
    if (steps) {
      WriteSteps(out, P::AugmentingLegend, r.MaxFlow);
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
        WriteSteps(out, P::CheapestLegend, m);
      }
    } else {
      out << (r.HasCosts ? T::NoCostFlowAmount : T::NoCostFlowCosts) << '\n';
    }
  }
  WriteGraphRunsText(out, r.Structure, steps);
}
