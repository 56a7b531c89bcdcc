// The runs over the graph's structure for the report, as JSON and as text.
#include "tools/tgr_report/graph_runs_report.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "view/graph_run_texts.h"
#include "view/protocol.h"
#include "view/protocol_texts.h"
#include "view/protocol_words.h"
#include "view/step_reasons.h"

namespace {

namespace G = GraphRunTexts;

// The separator goes before each item but the first, so an empty list gives "[]" and no comma
// trails. writeItem gets only the item and writes to the stream it has captured, which lets calls
// nest for a matrix.
template <typename Items, typename WriteItem>
void WriteArray(std::ostream& out, const Items& items, WriteItem writeItem) {
  out << '[';
  bool first = true;
  for (const auto& item : items) {
    out << (first ? "" : ", ");
    first = false;
    writeItem(item);
  }
  out << ']';
}

void WriteVertices(std::ostream& out, const std::vector<int>& vertices) {
  WriteArray(out, vertices, [&](int v) { out << v + 1; });
}

// A predecessor from 1, 0 for none.
void WritePreds(std::ostream& out, const std::vector<int>& pred) {
  // No predecessor is held as -1, so the shift that turns vertex 0 into 1 also turns it into 0.
  WriteArray(out, pred, [&](int p) { out << p + 1; });
}

// The texts written are the system's own, free of control characters.
void WriteText(std::ostream& out, std::string_view text) {
  out << '"';
  for (const char c : text) {
    // Only the quote and the backslash need escaping here, because control characters do not
    // occur; a"b becomes a\"b. Other bytes, those of UTF-8 letters included, pass through
    // unchanged.
    if (c == '"' || c == '\\') {
      out << '\\';
    }
    out << c;
  }
  out << '"';
}

void WriteTime(std::ostream& out, const std::optional<std::int64_t>& t) {
  if (t) {
    out << *t;
  } else {
    out << "null";
  }
}

void WriteDistance(std::ostream& out, std::int64_t d) {
  // NoPath is a marker inside the number range; printed as it is, it would read as a real
  // distance.
  if (d == NoPath) {
    out << "null";
  } else {
    out << d;
  }
}

// The reasons of a run's steps as written: the JSON reads the same in every language.
std::vector<std::string> ReasonsAsWritten(const AlgorithmRun& run) {
  // Never read, but it needs a name: it must live until StepReasons has built the texts, and an
  // unnamed temporary would be gone before that call.
  const WordsAsWritten russian;
  return StepReasons(run);
}

// The reasons of a run's steps, written one after another as ", \"reason\": ..." inside each
// step's object.
class Reasons {
 public:
  // All texts are built at once, before the first step is written, so the change of language is
  // over by the time the writing starts.
  explicit Reasons(const AlgorithmRun& run) : Texts(ReasonsAsWritten(run)) {}
  // The nth call gives the nth reason, so a writer must call this exactly once for each step, in
  // step order; a skipped call would shift all later reasons to the wrong steps. When the texts
  // run out, an empty string is written and the key is still there.
  void WriteNext(std::ostream& out) {
    out << ", \"reason\": ";
    WriteText(out, Next < Texts.size() ? Texts[Next] : std::string());
    ++Next;
  }

 private:
  std::vector<std::string> Texts;
  std::size_t Next = 0;
};

// Like the other writers here, it starts with a comma and a key, closes its own object, and adds
// "steps" only on request; without steps the key is absent, not an empty array.
void WriteBfs(std::ostream& out, const BreadthFirstResult& r, bool steps) {
  out << ", \"bfs\": {\"start\": " << r.Start + 1 << ", \"order\": ";
  WriteVertices(out, r.Order);
  out << ", \"pred\": ";
  WritePreds(out, r.Pred);
  out << ", \"level\": ";
  WriteArray(out, r.Level, [&](int l) {
    // A negative level marks a vertex without one; null keeps its place, so the later levels stay
    // at their vertices' positions.
    if (l < 0) {
      out << "null";
    } else {
      out << l;
    }
  });
  if (steps) {
    out << ", \"steps\": ";
    // Declared outside the lambda, which captures it by reference: the position in the reasons has
    // to carry over from one step to the next.
    Reasons reasons{AlgorithmRun(r)};
    WriteArray(out, r.Steps, [&](const BreadthFirstStep& s) {
      out << "{\"vertex\": " << s.Vertex + 1 << ", \"level\": " << s.Level
          << ", \"pred\": " << s.Pred + 1 << ", \"discovered\": ";
      WriteVertices(out, s.Discovered);
      out << ", \"queue\": ";
      WriteVertices(out, s.Queue);
      reasons.WriteNext(out);
      out << '}';
    });
  }
  out << '}';
}

void WriteDfs(std::ostream& out, const DepthFirstResult& r, bool steps) {
  out << ", \"dfs\": {\"start\": " << r.Start + 1 << ", \"order\": ";
  WriteVertices(out, r.Order);
  out << ", \"finish\": ";
  WriteVertices(out, r.Finish);
  out << ", \"pred\": ";
  WritePreds(out, r.Pred);
  if (steps) {
    out << ", \"steps\": ";
    Reasons reasons{AlgorithmRun(r)};
    WriteArray(out, r.Steps, [&](const DepthFirstStep& s) {
      // Finished tells the two kinds of event apart; both have the same keys, so a reader needs no
      // separate case for them.
      out << "{\"event\": \"" << (s.Finished ? "leave" : "enter")
          << "\", \"vertex\": " << s.Vertex + 1 << ", \"time\": " << s.Time
          << ", \"pred\": " << s.Pred + 1 << ", \"stack\": ";
      WriteVertices(out, s.Stack);
      reasons.WriteNext(out);
      out << '}';
    });
  }
  out << '}';
}

void WriteComponents(std::ostream& out, const ComponentsResult& r, bool steps) {
  out << ", \"components\": {\"strong\": " << (r.Strong ? "true" : "false")
      << ", \"count\": " << r.Count << ", \"component\": ";
  WriteArray(out, r.Component, [&](int c) { out << c + 1; });
  // The key exists only when "strong" is true, so a reader must look at that first.
  if (r.Strong) {
    out << ", \"weakCount\": " << r.WeakCount;
  }
  if (steps) {
    out << ", \"steps\": ";
    Reasons reasons{AlgorithmRun(r)};
    WriteArray(out, r.Steps, [&](const ComponentStep& s) {
      out << "{\"component\": " << s.Component + 1 << ", \"vertices\": ";
      WriteVertices(out, s.Vertices);
      reasons.WriteNext(out);
      out << '}';
    });
  }
  out << '}';
}

void WriteDistances(std::ostream& out, const AllDistancesResult& r, bool steps) {
  out << ", \"distances\": {\"matrix\": ";
  WriteArray(out, r.Matrix, [&](const std::vector<std::int64_t>& row) {
    WriteArray(out, row, [&](std::int64_t d) { WriteDistance(out, d); });
  });
  if (steps) {
    out << ", \"steps\": ";
    Reasons reasons{AlgorithmRun(r)};
    WriteArray(out, r.Steps, [&](const DistanceStep& s) {
      out << "{\"through\": " << s.Intermediate + 1 << ", \"improved\": ";
      WriteArray(out, s.Improved, [&](const std::pair<int, int>& cell) {
        out << "{\"from\": " << cell.first + 1 << ", \"to\": " << cell.second + 1
            << ", \"distance\": ";
        // The distance comes from the step's own matrix, not from the final r.Matrix, since a
        // later step may improve the same cell again. Cell (0, 2) with 7 there is written as from
        // 1, to 3, distance 7.
        WriteDistance(
            out,
            s.Matrix[static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)]);
        out << '}';
      });
      reasons.WriteNext(out);
      out << '}';
    });
  }
  out << '}';
}

void WriteEuler(std::ostream& out, const EulerTrailResult& r, bool steps) {
  const char* kind = r.Kind == EulerKind::Cycle  ? "cycle"
                     : r.Kind == EulerKind::Path ? "path"
                                                 : "none";
  out << ", \"euler\": {\"kind\": \"" << kind << "\", \"trail\": ";
  WriteVertices(out, r.Trail);
  out << ", \"reason\": ";
  if (r.Kind == EulerKind::None) {
    // Lives only in this branch, so the language is switched just for the one text.
    const WordsAsWritten russian;  // the JSON reads the same in every language
    WriteText(out, G::EulerReasonText(r.Reason, r.Count));
  } else {
    out << "null";
  }
  if (steps) {
    out << ", \"steps\": ";
    Reasons reasons{AlgorithmRun(r)};
    WriteArray(out, r.Steps, [&](const EulerStep& s) {
      // A step back has one vertex and no "to"; "move" tells a reader which keys follow.
      if (s.Back) {
        out << "{\"move\": \"back\", \"vertex\": " << s.From + 1;
      } else {
        out << "{\"move\": \"edge\", \"from\": " << s.From + 1 << ", \"to\": " << s.To + 1;
      }
      reasons.WriteNext(out);
      out << '}';
    });
  }
  out << '}';
}

// An undirected graph has no topological order: the value is null.
void WriteTopological(std::ostream& out, const TopologicalResult& r, bool steps) {
  // The key is written even here, so that a refused run differs from one not asked for, which has
  // no key at all. No steps follow.
  if (r.Refused) {
    out << ", \"topological\": null";
    return;
  }
  out << ", \"topological\": {\"acyclic\": " << (r.Acyclic ? "true" : "false") << ", \"order\": ";
  WriteVertices(out, r.Order);
  out << ", \"cycle\": ";
  WriteVertices(out, r.Cycle);
  // Three cases for a reader: no key when there is a cycle, null when the order exists without a
  // critical path, otherwise the object.
  if (r.Acyclic) {
    out << ", \"criticalPath\": ";
    if (r.Critical) {
      const CriticalPath& c = *r.Critical;
      out << "{\"start\": " << c.Start + 1 << ", \"end\": " << c.End + 1
          << ", \"length\": " << c.Length << ", \"path\": ";
      WriteVertices(out, c.Path);
      out << ", \"earliest\": ";
      WriteArray(out, c.Earliest, [&](const std::optional<std::int64_t>& t) { WriteTime(out, t); });
      out << ", \"latest\": ";
      WriteArray(out, c.Latest, [&](const std::optional<std::int64_t>& t) { WriteTime(out, t); });
      out << '}';
    } else {
      out << "null";
    }
  }
  if (steps) {
    out << ", \"steps\": ";
    Reasons reasons{AlgorithmRun(r)};
    WriteArray(out, r.Steps, [&](const TopologicalStep& s) {
      out << "{\"vertex\": " << s.Vertex + 1 << ", \"ready\": ";
      WriteVertices(out, s.Ready);
      out << ", \"earliest\": ";
      WriteTime(out, s.Earliest);
      reasons.WriteNext(out);
      out << '}';
    });
  }
  out << '}';
}

// "Обход в ширину: Порядок обхода: 1, 2, 4, 3", then with steps the protocol's rows, each
// cell under its column's name, and its notes.
template <typename R>
void WriteRunText(std::ostream& out, const std::string& name, const R& r, bool steps) {
  const RunStatusText status = RunStatus(r);
  out << name << ": " << status.first << status.second << '\n';
  // Built even without steps, because the distances take their matrix from its notes.
  const ProtocolTable table = ProtocolOf(AlgorithmRun(r));
  if (!steps) {
    // The choice is made by type at compile time; for the other runs the status line is the whole
    // text.
    if constexpr (std::is_same_v<R, AllDistancesResult>) {
      for (const std::string& note : table.Notes) {
        out << "    " << note << '\n';  // the matrix
      }
    }
    return;
  }
  out << "  " << table.Legend << ":\n";
  if (table.Rows.empty()) {
    out << "    " << Word(ProtocolTexts::None) << '\n';
  }
  // From here to the end of the loop r is the row's index and hides the run's result of the same
  // name.
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    const std::vector<std::string>& row = table.Rows[r];
    std::string line;
    // Cell 0 is left out because it becomes the number before the full stop. Columns N, Vertex,
    // Queue with the cells 1, 2 and "3, 4" give "1. Vertex 2; Queue 3, 4". The second bound drops
    // cells that have no column name.
    for (std::size_t k = 1; k < row.size() && k < table.Columns.size(); ++k) {
      line += (line.empty() ? "" : "; ") + table.Columns[k] + " " + row[k];
    }
    out << "    " << (row.empty() ? "" : row.front()) << ". " << line << '\n';
    // Each step's reason on the line below it.
    if (r < table.Reasons.size()) {
      out << "       " << table.Reasons[r] << '\n';
    }
  }
  if (!table.NotesTitle.empty()) {
    out << "  " << table.NotesTitle << ":\n";
  }
  for (const std::string& note : table.Notes) {
    out << "    " << note << '\n';
  }
}

}  // namespace

// A run not selected stays empty, and the writers go by that alone, without seeing the selection.
// The graph is const, so no run can change what the next one sees; end matters only to the
// topological order.
GraphRunsReport RunGraphRuns(const PolyGraph& graph, const RunSelection& selection, int start,
                             int end) {
  GraphRunsReport report;
  if (selection.Bfs) {
    report.Bfs = BreadthFirst(graph, start);
  }
  if (selection.Dfs) {
    report.Dfs = DepthFirst(graph, start);
  }
  if (selection.Components) {
    report.Components = Components(graph);
  }
  if (selection.Distances) {
    report.Distances = AllDistances(graph);
  }
  if (selection.Euler) {
    report.Euler = EulerTrail(graph, start);
  }
  if (selection.Topological) {
    report.Topological = TopologicalOrder(graph, start, end);
  }
  return report;
}

// Every run begins with ", ", so the caller must already have written a key into an open object,
// and must close it afterwards. With no run present nothing is written.
void WriteGraphRunsJson(std::ostream& out, const GraphRunsReport& r, bool steps) {
  if (r.Bfs) {
    WriteBfs(out, *r.Bfs, steps);
  }
  if (r.Dfs) {
    WriteDfs(out, *r.Dfs, steps);
  }
  if (r.Components) {
    WriteComponents(out, *r.Components, steps);
  }
  if (r.Distances) {
    WriteDistances(out, *r.Distances, steps);
  }
  if (r.Euler) {
    WriteEuler(out, *r.Euler, steps);
  }
  if (r.Topological) {
    WriteTopological(out, *r.Topological, steps);
  }
}

// The runs come in the same order as in the JSON, but no WordsAsWritten is set up here: the texts
// follow the language in force.
void WriteGraphRunsText(std::ostream& out, const GraphRunsReport& r, bool steps) {
  if (r.Bfs) {
    WriteRunText(out, G::Word(G::BreadthName), *r.Bfs, steps);
  }
  if (r.Dfs) {
    WriteRunText(out, G::Word(G::DepthName), *r.Dfs, steps);
  }
  if (r.Components) {
    WriteRunText(out, G::Word(G::ComponentsName), *r.Components, steps);
  }
  if (r.Distances) {
    WriteRunText(out, G::Word(G::DistancesName), *r.Distances, steps);
  }
  if (r.Euler) {
    WriteRunText(out, G::Word(G::EulerName), *r.Euler, steps);
  }
  if (r.Topological) {
    WriteRunText(out, G::Word(G::TopologicalName), *r.Topological, steps);
  }
}
