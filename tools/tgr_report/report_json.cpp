// The report as one JSON object on one line.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/utf8.h"
#include "tools/tgr_report/report_output.h"
#include "view/protocol_words.h"
#include "view/step_reasons.h"

namespace {

// A JSON string. A file name is bytes: what is not UTF-8 in it becomes U+FFFD, byte by byte,
// so the line stays valid JSON.
void WriteString(std::ostream& out, std::string_view text) {
  out << '"';
  // Each pass writes one character and then drops the bytes it took, at least one, so the loop
  // ends for any input. A byte that starts no valid sequence counts as one, and reading goes on at
  // the very next byte.
  while (!text.empty()) {
    const char c = text.front();
    // Where char is signed, a byte from 0x80 up would be negative and pass the test for control
    // characters below; the unsigned copy keeps the ranges apart.
    const auto byte = static_cast<unsigned char>(c);
    std::size_t taken = 1;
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
    } else if (byte < 0x80) {
      out << c;
    } else if (const std::size_t length = Utf8SequenceLength(text); length > 0) {
      out << text.substr(0, length);
      taken = length;
    } else {
      out << "\\ufffd";
    }
    text.remove_prefix(taken);
  }
  out << '"';
}

const char* Bool(bool value) {
  return value ? "true" : "false";
}

// Puts the brackets and commas; writeItem writes the item itself to the same stream. No items give
// "[]".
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

void WriteArc(std::ostream& out, const std::pair<int, int>& arc) {
  // Ends are held from 0 and written from 1: the pair (0, 2) becomes [1, 3].
  out << '[' << arc.first + 1 << ", " << arc.second + 1 << ']';
}

// The reasons of a run's steps as written: the JSON reads the same in every language.
std::vector<std::string> ReasonsAsWritten(const AlgorithmRun& run) {
  // Never used by name, but it has to live until StepReasons returns: it is what keeps the reasons
  // in the words as written rather than in the desktop's language.
  const WordsAsWritten russian;
  return StepReasons(run);
}

// The reasons of a run's steps, written one after another as ", \"reason\": ..." inside each
// step's object.
class Reasons {
 public:
  // All the reasons are worked out once, here; WriteNext then hands them out by position.
  explicit Reasons(const AlgorithmRun& run) : Texts(ReasonsAsWritten(run)) {}
  void WriteNext(std::ostream& out) {
    out << ", \"reason\": ";
    // When there are fewer reasons than steps, the remaining steps get an empty string, so the key
    // is present in each step.
    WriteString(out, Next < Texts.size() ? Texts[Next] : std::string());
    ++Next;
  }

 private:
  std::vector<std::string> Texts;
  std::size_t Next = 0;
};

// The protocol of each algorithm; each writes the keys it adds inside its result's object.
void WritePathSteps(std::ostream& out, const ShortestPathResult& r) {
  out << ", \"steps\": ";
  // Made before the array and asked once per step, in the order of r.Steps; a skipped or doubled
  // WriteNext would shift each later reason to the wrong step. The braces matter too: with round
  // brackets the line would declare a function.
  Reasons reasons{AlgorithmRun(r)};
  WriteArray(out, r.Steps, [&](const ShortestPathStep& step) {
    // The predecessor is shifted like any vertex number, so a Pred of -1 comes out as 0, which is
    // no vertex.
    out << "{\"vertex\": " << step.Vertex + 1 << ", \"distance\": " << step.Distance
        << ", \"pred\": " << step.Pred + 1;
    reasons.WriteNext(out);
    out << '}';
  });
}

void WriteTreeSteps(std::ostream& out, const SpanningTreeResult& r) {
  out << ", \"steps\": ";
  Reasons reasons{AlgorithmRun(r)};
  WriteArray(out, r.Steps, [&](const TreeStep& step) {
    out << "{\"edge\": ";
    WriteArc(out, step.Edge);
    out << ", \"weight\": " << step.Weight << ", \"taken\": " << Bool(step.Taken);
    reasons.WriteNext(out);
    out << '}';
  });
}

void WriteColouringSteps(std::ostream& out, const ColouringResult& r) {
  out << ", \"steps\": ";
  Reasons reasons{AlgorithmRun(r)};
  WriteArray(out, r.Steps, [&](const ColouringStep& step) {
    // The vertex is shifted to count from 1, while the colour is written just as the result holds
    // it.
    out << "{\"vertex\": " << step.Vertex + 1 << ", \"colour\": " << step.Colour;
    reasons.WriteNext(out);
    out << '}';
  });
}

void WriteMaxFlowSteps(std::ostream& out, const MaxFlowResult& r) {
  out << ", \"augmentingPaths\": ";
  Reasons reasons{AlgorithmRun(r)};
  WriteArray(out, r.Paths, [&](const AugmentingPath& path) {
    out << "{\"path\": ";
    WriteVertexList(out, path.Path);
    out << ", \"amount\": " << path.Amount;
    reasons.WriteNext(out);
    out << '}';
  });
  // The cut belongs to the whole run, so it follows the array of paths once, beside it and not
  // inside a step.
  out << ", \"minCut\": {\"sourceSide\": ";
  WriteVertexList(out, r.Cut.SourceSide);
  out << ", \"arcs\": ";
  WriteArray(out, r.Cut.Arcs, [&](const std::pair<int, int>& arc) { WriteArc(out, arc); });
  out << ", \"capacity\": " << r.Cut.Capacity << '}';
}

void WriteMinCostFlowSteps(std::ostream& out, const MinCostFlowResult& r) {
  out << ", \"paths\": ";
  Reasons reasons{AlgorithmRun(r)};
  WriteArray(out, r.Paths, [&](const CheapestPath& path) {
    out << "{\"path\": ";
    WriteVertexList(out, path.Path);
    out << ", \"unitCost\": " << path.UnitCost << ", \"amount\": " << path.Amount;
    reasons.WriteNext(out);
    out << '}';
  });
}

}  // namespace

// The object stays open from the first line to the last, and each later part starts with its own
// comma, so "file" has to come first. Each algorithm's block closes its own object after the
// optional steps, which add their keys inside it. An algorithm that was not run leaves no key.
void WriteJson(std::ostream& out, const GraphReport& r, bool steps) {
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
  // Without ends given, both keys are absent; a reader can't expect them in each object.
  if (r.EndsGiven) {
    out << ", \"source\": " << r.Source + 1 << ", \"sink\": " << r.Sink + 1;
  }
  out << ", \"mended\": {\"loops\": " << r.Mending.Loops << ", \"mirrored\": " << r.Mending.Mirrored
      << ", \"differing\": " << r.Mending.Differing << "}";

  if (r.Runs.Path) {
    out << ", \"shortestPath\": {\"length\": " << r.ShortestPath.Length << ", \"path\": ";
    WriteVertexList(out, r.ShortestPath.Path);
    out << ", \"reached\": ";
    WriteVertexList(out, r.ShortestPath.Reached);
    if (steps) {
      WritePathSteps(out, r.ShortestPath);
    }
    out << '}';
  }

  if (r.Runs.Tree) {
    out << ", \"spanningTree\": {\"weight\": " << r.SpanningTree.Weight << ", \"edges\": ";
    WriteArray(out, r.SpanningTree.Edges, [&](const std::pair<int, int>& e) { WriteArc(out, e); });
    if (steps) {
      WriteTreeSteps(out, r.SpanningTree);
    }
    out << '}';
  }

  if (r.Runs.Colouring) {
    out << ", \"colouring\": {\"colours\": " << r.Colouring.Colours << ", \"colour\": ";
    // Colours stand in vertex order: the first entry belongs to vertex 1.
    WriteArray(out, r.Colouring.Colour, [&](int c) { out << c; });
    if (steps) {
      WriteColouringSteps(out, r.Colouring);
    }
    out << '}';
  }

  if (r.Runs.Flow) {
    out << ", \"maxFlow\": {\"value\": " << r.MaxFlow.Value << ", \"flows\": ";
    WriteMatrix(out, r.MaxFlow.Flows);
    if (steps) {
      WriteMaxFlowSteps(out, r.MaxFlow);
    }
    out << '}';
  }

  if (r.Runs.CostFlow) {
    out << ", \"minCostFlow\": ";
    // Three outcomes can be told apart: no key when the run was not asked for, null when it was
    // but has no result, and an object otherwise.
    if (r.MinCostFlow) {
      const MinCostFlowResult& m = *r.MinCostFlow;
      out << "{\"amount\": " << m.Required << ", \"complete\": " << Bool(m.Complete)
          << ", \"cost\": " << m.Cost << ", \"flows\": ";
      WriteMatrix(out, m.Flows);
      if (steps) {
        WriteMinCostFlowSteps(out, m);
      }
      out << '}';
    } else {
      out << "null";
    }
  }

  // Writes into the object that is still open, so it must come before the closing brace. The
  // newline after the brace ends this graph's line, which keeps one object to a line.
  WriteGraphRunsJson(out, r.Structure, steps);
  out << "}\n";
}
