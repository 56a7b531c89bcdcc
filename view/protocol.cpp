// The protocol of each kind of run as a table and as sentences, and the values in its words.
#include "view/protocol.h"

#include <iterator>

#include "view/protocol_texts.h"
#include "view/protocol_words.h"
#include "view/reason_texts.h"
#include "view/step_reasons.h"

namespace T = ProtocolTexts;

namespace {

// Joins several lambdas into one callable: it inherits from each, and the using declaration puts
// their call operators into one overload set for std::visit. There is no deduction guide, so
// writing Overloaded{...} without template arguments relies on C++20 aggregate deduction.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

// The headings, each with a capital.
std::vector<std::string> Headings(std::initializer_list<const char*> words) {
  // Each word is translated first and capitalised after, because the lower-case text is the lookup
  // key; a capitalised key would not match.
  std::vector<std::string> columns;
  for (const char* word : words) {
    columns.push_back(Capitalised(Word(word)));
  }
  return columns;
}

std::string Legend(const char* what) {
  return Capitalised(Word(T::Steps)) + ": " + Word(what);
}

// ", word value": one part of a step's sentence.
std::string Part(const char* word, const std::string& value) {
  return std::string(", ") + Word(word) + " " + value;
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

ProtocolTable PathProtocol(const ShortestPathResult& r) {
  // The braces fill the members by position: Legend, Columns, Rows, Sentences, NotesTitle, Notes.
  // Reordering ProtocolTable's fields breaks every such initialiser here. Reasons keeps its
  // default until ProtocolOf sets it.
  ProtocolTable table{Legend(T::PathLegend),
                      Headings({T::StepNumber, T::Vertex, T::Distance, T::Pred}),
                      {},
                      {},
                      {},
                      {}};
  // One more column per vertex follows the four fixed ones, and each row adds one cell per label
  // of its step. The two line up only while a step holds as many labels as r.Labels: three
  // vertices make seven columns and seven cells.
  for (std::size_t v = 0; v < r.Labels.size(); ++v) {
    table.Columns.push_back(VertexNumber(static_cast<int>(v)));
  }
  for (const ShortestPathStep& step : r.Steps) {
    // The step number is the count of rows already stored plus one, so it must be read before this
    // row is pushed: the first step sees 0 and gets 1.
    std::vector<std::string> row = {Number(static_cast<std::int64_t>(table.Rows.size()) + 1),
                                    VertexNumber(step.Vertex), Number(step.Distance),
                                    step.Pred >= 0 ? VertexNumber(step.Pred) : Word(T::NoPred)};
    for (const PathLabel& label : step.Labels) {
      row.push_back(LabelText(label));
    }
    table.Rows.push_back(std::move(row));
    std::string sentence = (Word(T::Vertex)) + " " + VertexNumber(step.Vertex) +
                           Part(T::Distance, Number(step.Distance));
    // A step without a predecessor just leaves this part out of the sentence, while the table
    // needs a cell there and shows the NoPred dash.
    if (step.Pred >= 0) {
      sentence += Part(T::Pred, VertexNumber(step.Pred));
    }
    table.Sentences.push_back(sentence + "; " + Word(T::Labels) + ": " + LabelsText(step.Labels));
  }
  return table;
}

ProtocolTable TreeProtocol(const SpanningTreeResult& r) {
  ProtocolTable table{Legend(T::TreeLegend),
                      Headings({T::StepNumber, T::Edge, T::Weight, T::Decision, T::TreeWeight}),
                      {},
                      {},
                      {},
                      {}};
  // Refused edges get a row and a sentence as well as the taken ones, so the table shows the whole
  // course of decisions and not just the tree.
  for (const TreeStep& step : r.Steps) {
    table.Rows.push_back({Number(static_cast<std::int64_t>(table.Rows.size()) + 1),
                          EdgeText(step.Edge), Number(step.Weight),
                          step.Taken ? Word(T::Taken) : Word(T::Refused),
                          Number(step.RunningWeight)});
    table.Sentences.push_back((Word(T::Edge)) + " " + EdgeText(step.Edge) +
                              Part(T::Weight, Number(step.Weight)) + ": " +
                              (step.Taken ? Word(T::Taken) : Word(T::Refused)) +
                              Part(T::TreeWeight, Number(step.RunningWeight)));
  }
  return table;
}

ProtocolTable ColouringProtocol(const ColouringResult& r) {
  ProtocolTable table{
      Legend(T::ColouringLegend), Headings({T::StepNumber, T::Vertex, T::Colour}), {}, {}, {}, {}};
  for (const ColouringStep& step : r.Steps) {
    table.Rows.push_back({Number(static_cast<std::int64_t>(table.Rows.size()) + 1),
                          VertexNumber(step.Vertex), ColourText(step.Colour)});
    // The sentence reads "вершина 2 — красный (1)" for Vertex 1 and Colour 1: vertices are shifted
    // to count from 1, colour numbers are not.
    table.Sentences.push_back((Word(T::Vertex)) + " " + VertexNumber(step.Vertex) + " — " +
                              ColourText(step.Colour));
  }
  return table;
}

ProtocolTable MaxFlowProtocol(const MaxFlowResult& r) {
  ProtocolTable table{Legend(T::AugmentingLegend),
                      Headings({T::StepNumber, T::Path, T::Flow, T::Total}),
                      {},
                      {},
                      {},
                      {}};
  for (const AugmentingPath& path : r.Paths) {
    table.Rows.push_back({Number(static_cast<std::int64_t>(table.Rows.size()) + 1),
                          VertexList(path.Path, " → "), Number(path.Amount), Number(path.Total)});
    table.Sentences.push_back(VertexList(path.Path, " → ") + ": " + Word(T::Flow) + " " +
                              Number(path.Amount) + Part(T::Total, Number(path.Total)));
  }
  std::string arcs;
  for (const auto& [u, v] : r.Cut.Arcs) {
    // An arc with an end outside the flow matrix is written with flow 0 instead of indexing past
    // it. With a 3×3 matrix the arc (1, 3) fails the test, since the valid indices are 0 to 2.
    const bool inside = u >= 0 && v >= 0 && u < r.Flows.Size() && v < r.Flows.Size();
    arcs += (arcs.empty() ? "" : ", ") + ArcText(u, v) + " = " + Number(inside ? r.Flows[u][v] : 0);
  }
  table.NotesTitle = Capitalised(Word(T::MinCut));
  // The notes are written even when no augmenting path was found, since the cut exists without
  // one. An empty arc list is spelled out as "нет", matching what VertexList writes for an empty
  // source side.
  table.Notes = {
      Word(T::CutSourceSide) + ": " + VertexList(r.Cut.SourceSide, ", "),
      Word(T::CutArcs) + ": " + (arcs.empty() ? Word(T::None) : arcs),
      Word(T::CutCapacity) + " = " + Number(r.Cut.Capacity),
  };
  return table;
}

ProtocolTable MinCostFlowProtocol(const MinCostFlowResult& r) {
  ProtocolTable table{Legend(T::CheapestLegend),
                      Headings({T::StepNumber, T::Path, T::UnitCost, T::Flow, T::Total, T::Cost}),
                      {},
                      {},
                      {},
                      {}};
  // A row pairs the path's own unit cost and amount with the step's total amount and total cost.
  // No notes are set, so ProtocolText ends such a table at its last row.
  for (const CheapestPath& path : r.Paths) {
    table.Rows.push_back({Number(static_cast<std::int64_t>(table.Rows.size()) + 1),
                          VertexList(path.Path, " → "), Number(path.UnitCost), Number(path.Amount),
                          Number(path.TotalAmount), Number(path.TotalCost)});
    table.Sentences.push_back(VertexList(path.Path, " → ") + ": " + Word(T::UnitCost) + " " +
                              Number(path.UnitCost) + Part(T::Flow, Number(path.Amount)) +
                              Part(T::Total, Number(path.TotalAmount)) +
                              Part(T::Cost, Number(path.TotalCost)));
  }
  return table;
}

// A tab goes in only once the line has text, so the first cell must not be empty or the later
// cells shift left. The tables built above start each row with the step number, which keeps to
// this.
std::string TabbedLine(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) {
    line += (line.empty() ? "" : "\t") + cell;
  }
  return line + '\n';
}

}  // namespace

// Picks the builder by the type of result the run holds, then adds the reasons in one place for
// all types. The generic lambda takes the types without a lambda of their own; for the five named
// ones the non-template lambda wins the tie. A new result type therefore needs a RunProtocol
// overload or a lambda here, or the visit does not compile.
ProtocolTable ProtocolOf(const AlgorithmRun& run) {
  ProtocolTable table =
      std::visit(Overloaded{
                     [](const ShortestPathResult& r) { return PathProtocol(r); },
                     [](const SpanningTreeResult& r) { return TreeProtocol(r); },
                     [](const ColouringResult& r) { return ColouringProtocol(r); },
                     [](const MaxFlowResult& r) { return MaxFlowProtocol(r); },
                     [](const MinCostFlowResult& r) { return MinCostFlowProtocol(r); },
                     [](const auto& r) { return RunProtocol(r); },
                 },
                 run);
  // Set after the visit and by assignment, so it replaces any Reasons a builder may have filled
  // in.
  table.Reasons = StepReasons(run);
  return table;
}

std::string ProtocolText(const std::string& heading, const ProtocolTable& table) {
  // The reason column appears only if there is at least one reason; otherwise neither the heading
  // nor the cells are added. Columns and rows are copied before being extended, because the table
  // itself is const.
  const bool reasons = !table.Reasons.empty();
  std::vector<std::string> columns = table.Columns;
  if (reasons) {
    columns.push_back(Capitalised(ReasonTexts::Word(ReasonTexts::Column)));
  }
  std::string text = heading + '\n' + table.Legend + '\n' + TabbedLine(columns);
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    std::vector<std::string> row = table.Rows[r];
    if (reasons) {
      // With fewer reasons than rows, the rest get an empty last cell and so keep the heading's
      // number of cells. Reasons beyond the last row are not written.
      row.push_back(r < table.Reasons.size() ? table.Reasons[r] : "");
    }
    text += TabbedLine(row);
  }
  // The title and the notes are tested separately, so notes without a title are still printed.
  if (!table.NotesTitle.empty()) {
    text += table.NotesTitle + '\n';
  }
  for (const std::string& note : table.Notes) {
    text += note + '\n';
  }
  return text;
}

std::string VertexNumber(int v) {
  // Widened before adding 1, so the largest int does not overflow. A vertex of -1 would read "0",
  // which is why callers test for a missing predecessor first.
  return std::to_string(std::int64_t{v} + 1);
}

std::string VertexList(const std::vector<int>& vertices, const char* separator) {
  std::string text;
  for (const int v : vertices) {
    if (!text.empty()) {
      text += separator;
    }
    text += VertexNumber(v);
  }
  return text.empty() ? Word(T::None) : text;
}

std::string ArcText(int tail, int head) {
  return VertexNumber(tail) + "→" + VertexNumber(head);
}

std::string EdgeText(std::pair<int, int> edge) {
  return VertexNumber(edge.first) + "–" + VertexNumber(edge.second);
}

std::string LabelText(const PathLabel& label) {
  // Any distance from NoEdge up means unreached and is tested first, so neither a predecessor nor
  // a star can follow the "∞".
  if (label.Dist >= NoEdge) {
    return Word(T::NoDistance);
  }
  std::string text = Number(label.Dist);
  if (label.Pred >= 0) {
    text += " (" + VertexNumber(label.Pred) + ")";
  }
  // The star goes after the bracket: distance 5 by way of vertex index 0 gives "5 (1)", and "5
  // (1)*" once permanent.
  return label.Permanent ? text + "*" : text;
}

std::string ColourText(int colour) {
  // Taken from the table itself, so adding a name widens the range. A number outside it is still
  // shown: with ten names, colour 10 reads "? (10)".
  constexpr int count = static_cast<int>(std::size(T::ColourNames));
  const std::string name = colour >= 0 && colour < count ? Word(T::ColourNames[colour]) : "?";
  return name + " (" + Number(colour) + ")";
}

std::string Capitalised(std::string text) {
  if (text.empty()) {
    return text;
  }
  // Cast to unsigned because plain char may be signed, and a lead byte such as 0xD0 would then
  // compare as negative and match nothing below.
  const auto first = static_cast<unsigned char>(text[0]);
  if (first >= 'a' && first <= 'z') {
    text[0] = static_cast<char>(first - 'a' + 'A');
    return text;
  }
  // A Cyrillic letter takes two bytes, so a lone byte is returned before the second one is read.
  if (text.size() < 2) {
    return text;
  }
  // Two bytes in UTF-8: а..п are D0 B0..BF, р..я are D1 80..8F, ё is D1 91.
  const auto second = static_cast<unsigned char>(text[1]);
  // The capitals of this half share the lead byte and lie 0x20 lower: "в" is D0 B2 and becomes D0
  // 92, "В".
  if (first == 0xD0 && second >= 0xB0 && second <= 0xBF) {
    text[1] = static_cast<char>(second - 0x20);  // А..П: D0 90..9F
  } else if (first == 0xD1 && second >= 0x80 && second <= 0x8F) {
    // Here the capital has another lead byte, so both bytes change: "р", D1 80, becomes D0 A0,
    // "Р".
    text[0] = static_cast<char>(0xD0);  // Р..Я: D0 A0..AF
    text[1] = static_cast<char>(second + 0x20);
  } else if (first == 0xD1 && second == 0x91) {
    text[0] = static_cast<char>(0xD0);  // Ё: D0 81
    text[1] = static_cast<char>(0x81);
  }
  // Text that starts with anything else comes back as it was, such as the "№" heading or a word
  // already capitalised.
  return text;
}
