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
  // Goes row by row, so the arcs are ordered by their tail and then by their head. Zero entries
  // are dropped together with the negative ones.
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

// A numbered list of the run's steps, one sentence a line with its reason below, under its title,
// or "нет" when there are none; then the protocol's notes under theirs (the minimum cut).
void WriteSteps(std::ostream& out, const std::string& title, const AlgorithmRun& run) {
  // Sentences and reasons are matched by position; notes belong to the run as a whole.
  const ProtocolTable protocol = ProtocolOf(run);
  out << "  " << title << ":\n";
  if (protocol.Sentences.empty()) {
    out << "    " << Word(P::None) << '\n';
  }
  std::size_t number = 0;
  for (const std::string& sentence : protocol.Sentences) {
    // The number is raised before it is printed, so the list starts at 1, and the reason of the
    // sentence just written is at number - 1. The list of reasons may be shorter than the
    // sentences or hold empty ones; then no line follows.
    out << "    " << ++number << ". " << sentence << '\n';
    // The reason of the step on the line below it.
    if (number <= protocol.Reasons.size() && !protocol.Reasons[number - 1].empty()) {
      out << "       " << protocol.Reasons[number - 1] << '\n';
    }
  }
  // Without notes the heading is left out as well, so the minimum cut appears only for a run that
  // has one.
  if (!protocol.Notes.empty()) {
    out << "  " << Word(P::MinCut) << ":\n";
    for (const std::string& note : protocol.Notes) {
      out << "    " << note << '\n';
    }
  }
}

// "шаги (what the steps are)".
std::string StepsTitle(const std::string& legend) {
  // Used for the path, the tree and the colouring; the two flows pass their legend to WriteSteps
  // alone, as the whole title.
  return Word(P::Steps) + " (" + legend + ")";
}

}  // namespace

void WriteText(std::ostream& out, const GraphReport& r, bool steps) {
  namespace T = ReportTexts;
  out << ReportText(T::File) << r.File << '\n';
  // One flag picks both the kind and the noun for the count, so an undirected graph has edges and
  // a directed one arcs, before the same EdgeCount.
  out << (r.Undirected ? ReportText(T::UndirectedKind) : ReportText(T::DirectedKind)) << "; "
      << ReportText(T::VertexCount) << r.VertexCount << "; "
      << (r.Undirected ? ReportText(T::EdgeCount) : ReportText(T::ArcCount)) << r.EdgeCount << "; "
      << (r.HasCosts ? ReportText(T::HasCosts) : ReportText(T::NoCosts)) << '\n';

  if (r.EndsGiven) {
    out << ReportText(T::Ends) << VertexNumber(r.Source) << ReportText(T::EndsSink) << VertexNumber(r.Sink) << '\n';
  }
  if (r.Runs.Path) {
    out << ReportText(T::ShortestPath) << r.ShortestPath.Length << '\n';
    out << ReportText(T::Path);
    // Asked first, because a graph with fewer than two vertices may have an empty path too and
    // would otherwise be reported as having an end out of reach.
    if (r.VertexCount < 2) {
      out << ReportText(T::TooFewVertices);
    } else if (r.ShortestPath.Path.empty()) {
      // With ends given, the text speaks of the start and the end; without them, of the first and
      // the last vertex.
      out << (r.EndsGiven ? ReportText(T::EndNotReached) : ReportText(T::NotReached));
    } else {
      out << VertexList(r.ShortestPath.Path, " → ");
    }
    out << '\n' << ReportText(T::ReachedVertices) << VertexList(r.ShortestPath.Reached, ", ") << '\n';
    if (steps) {
      WriteSteps(out, StepsTitle(Word(P::PathLegend)), r.ShortestPath);
    }
  }

  if (r.Runs.Tree) {
    out << ReportText(T::SpanningTree) << r.SpanningTree.Weight << '\n' << ReportText(T::TreeEdges);
    std::string edges;
    for (const auto& [a, b] : r.SpanningTree.Edges) {
      // The comma goes before each edge but the first, so none is left at the end.
      edges += (edges.empty() ? "" : ", ") + EdgeText({a, b});
    }
    // A tree without edges, as for a single vertex, still gets a word after its caption instead of
    // a blank.
    out << (edges.empty() ? Word(P::None) : edges) << '\n';
    if (steps) {
      WriteSteps(out, StepsTitle(Word(P::TreeLegend)), r.SpanningTree);
    }
  }

  if (r.Runs.Colouring) {
    out << ReportText(T::Colours) << r.Colouring.Colours << '\n' << ReportText(T::VertexColours);
    std::string colours;
    // The position in the list is the vertex, counted from 0, and VertexNumber turns it into the
    // number shown.
    for (std::size_t v = 0; v < r.Colouring.Colour.size(); ++v) {
      const int colour = r.Colouring.Colour[v];
      colours += (colours.empty() ? "" : ", ") + VertexNumber(static_cast<int>(v)) + " — " +
                 ColourText(colour);
    }
    out << (colours.empty() ? Word(P::None) : colours) << '\n';
    if (steps) {
      WriteSteps(out, StepsTitle(Word(P::ColouringLegend)), r.Colouring);
    }
  }

  if (r.Runs.Flow) {
    // Only the arcs with a positive flow are listed, while the JSON writes the whole flow matrix.
    out << ReportText(T::MaxFlow) << r.MaxFlow.Value << '\n'
        << ReportText(T::ArcFlows) << FlowList(r.MaxFlow.Flows) << '\n';
    if (steps) {
      WriteSteps(out, Word(P::AugmentingLegend), r.MaxFlow);
    }
  }

  if (r.Runs.CostFlow) {
    // The result is optional even when the run was asked for. When it is there, the required
    // amount is followed by whether it was fully reached.
    if (r.MinCostFlow) {
      const MinCostFlowResult& m = *r.MinCostFlow;
      out << ReportText(T::FlowCost) << m.Cost << '\n'
          << ReportText(T::RequiredFlow) << m.Required << (m.Complete ? ReportText(T::FlowComplete) : ReportText(T::FlowIncomplete))
          << '\n'
          << ReportText(T::ArcFlows) << FlowList(m.Flows) << '\n';
      if (steps) {
        WriteSteps(out, Word(P::CheapestLegend), m);
      }
    } else {
      // A missing cost matrix is named before the amount: only a graph that has costs can be told
      // that its required flow is 0.
      out << (r.HasCosts ? ReportText(T::NoCostFlowAmount) : ReportText(T::NoCostFlowCosts)) << '\n';
    }
  }
  // Called whatever runs were chosen above, and last, so its results follow those of the five
  // algorithms.
  WriteGraphRunsText(out, r.Structure, steps);
}
