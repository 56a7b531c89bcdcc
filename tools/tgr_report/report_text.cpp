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

// The arcs that carry flow, "1→2 = 5"; the mirrored negative entries are left out.
std::string FlowList(const ContMatrix& flows) {
  std::string text;
  for (int u = 0; u < flows.Size(); ++u) {
    for (int v = 0; v < flows.Size(); ++v) {
      if (flows[u][v] > 0) {
        if (!text.empty()) {
          text += ", ";
        }
        text += Number(u) + "→" + Number(v) + " = " + std::to_string(flows[u][v]);
      }
    }
  }
  return text.empty() ? ReportTexts::None : text;
}

std::string ColourName(int colour) {
  constexpr int count = static_cast<int>(std::size(ReportTexts::ColourNames));
  return colour >= 0 && colour < count ? ReportTexts::ColourNames[colour] : "?";
}

}  // namespace

void WriteText(std::ostream& out, const GraphReport& r) {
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

  out << T::SpanningTree << r.SpanningTree.Weight << '\n' << T::TreeEdges;
  std::string edges;
  for (const auto& [a, b] : r.SpanningTree.Edges) {
    edges += (edges.empty() ? "" : ", ") + Number(a) + "–" + Number(b);
  }
  out << (edges.empty() ? T::None : edges) << '\n';

  out << T::Colours << r.Colouring.Colours << '\n' << T::VertexColours;
  std::string colours;
  for (std::size_t v = 0; v < r.Colouring.Colour.size(); ++v) {
    const int colour = r.Colouring.Colour[v];
    colours += (colours.empty() ? "" : ", ") + Number(static_cast<int>(v)) + " — " +
               ColourName(colour) + " (" + std::to_string(colour) + ")";
  }
  out << (colours.empty() ? T::None : colours) << '\n';

  out << T::MaxFlow << r.MaxFlow.Value << '\n' << T::ArcFlows << FlowList(r.MaxFlow.Flows) << '\n';

  if (r.MinCostFlow) {
    const MinCostFlowResult& m = *r.MinCostFlow;
    out << T::FlowCost << m.Cost << '\n'
        << T::RequiredFlow << m.Amount << (m.Complete ? T::FlowComplete : T::FlowIncomplete) << '\n'
        << T::ArcFlows << FlowList(m.Flows) << '\n';
  } else {
    out << (r.HasCosts ? T::NoCostFlowAmount : T::NoCostFlowCosts) << '\n';
  }
}
