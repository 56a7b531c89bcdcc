// The report as one JSON object on one line.
#include <cstdio>
#include <string>

#include "tools/tgr_report/report_output.h"

namespace {

void WriteString(std::ostream& out, const std::string& text) {
  out << '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (c == '\n') {
      out << "\\n";
    } else if (c == '\t') {
      out << "\\t";
    } else if (c == '\r') {
      out << "\\r";
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out << escaped;
    } else {
      out << c;  // UTF-8 passes through
    }
  }
  out << '"';
}

const char* Bool(bool value) {
  return value ? "true" : "false";
}

template <typename Items, typename WriteItem>
void WriteArray(std::ostream& out, const Items& items, WriteItem writeItem) {
  out << '[';
  bool first = true;
  for (const auto& item : items) {
    if (!first) {
      out << ", ";
    }
    first = false;
    writeItem(item);
  }
  out << ']';
}

// Vertex numbers from 1.
void WriteVertexList(std::ostream& out, const std::vector<int>& vertices) {
  WriteArray(out, vertices, [&](int v) { out << v + 1; });
}

// A matrix as an array of rows, row = tail.
void WriteMatrix(std::ostream& out, const ContMatrix& m) {
  out << '[';
  for (int row = 0; row < m.Size(); ++row) {
    if (row > 0) {
      out << ", ";
    }
    WriteArray(out, m[row], [&](std::int32_t value) { out << value; });
  }
  out << ']';
}

}  // namespace

void WriteJson(std::ostream& out, const GraphReport& r) {
  const int n = r.VertexCount;
  out << "{\"file\": ";
  WriteString(out, r.File);
  out << ", \"undirected\": " << Bool(r.Undirected) << ", \"vertexCount\": " << n
      << ", \"edgeCount\": " << r.EdgeCount << ", \"hasCosts\": " << Bool(r.HasCosts)
      << ", \"vertices\": ";
  WriteArray(out, r.Vertices, [&](const Point& p) { out << '[' << p.x << ", " << p.y << ']'; });
  out << ", \"weights\": ";
  WriteMatrix(out, r.Weights);
  out << ", \"costs\": ";
  WriteMatrix(out, r.Costs);
  out << ", \"pictureWidth\": " << r.PictureWidth << ", \"pictureHeight\": " << r.PictureHeight;

  out << ", \"shortestPath\": {\"length\": " << r.ShortestPath.Length << ", \"path\": ";
  WriteVertexList(out, r.ShortestPath.Path);
  out << ", \"reached\": ";
  WriteVertexList(out, r.ShortestPath.Reached);
  out << '}';

  out << ", \"spanningTree\": {\"weight\": " << r.SpanningTree.Weight << ", \"edges\": ";
  WriteArray(out, r.SpanningTree.Edges, [&](const std::pair<int, int>& e) {
    out << '[' << e.first + 1 << ", " << e.second + 1 << ']';
  });
  out << '}';

  out << ", \"colouring\": {\"colours\": " << r.Colouring.Colours << ", \"colour\": ";
  WriteArray(out, r.Colouring.Colour, [&](int c) { out << c; });
  out << '}';

  out << ", \"maxFlow\": {\"value\": " << r.MaxFlow.Value << ", \"flows\": ";
  WriteMatrix(out, r.MaxFlow.Flows);
  out << '}';

  out << ", \"minCostFlow\": ";
  if (r.MinCostFlow) {
    const MinCostFlowResult& m = *r.MinCostFlow;
    out << "{\"amount\": " << m.Amount << ", \"complete\": " << Bool(m.Complete)
        << ", \"cost\": " << m.Cost << ", \"flows\": ";
    WriteMatrix(out, m.Flows);
    out << '}';
  } else {
    out << "null";
  }
  out << "}\n";
}
