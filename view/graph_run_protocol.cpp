// The protocols of the runs over the graph's structure: one row per step, the result in the
// notes below; in the language in use.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "view/graph_run_texts.h"
#include "view/graph_runs.h"
#include "view/protocol.h"
#include "view/protocol_texts.h"
#include "view/protocol_words.h"

namespace G = GraphRunTexts;
namespace T = ProtocolTexts;

namespace {

// The columns, each with a capital, from the words in the language in use.
std::vector<std::string> Headings(std::initializer_list<std::string> words) {
  std::vector<std::string> columns;
  for (const std::string& word : words) {
    columns.push_back(Capitalised(word));
  }
  return columns;
}

// Starts a protocol with its legend and headings but no rows, so that RowNumber begins at 1. The
// order of the columns given here has to match the order of the cells each RunProtocol puts into
// its rows.
ProtocolTable Table(const std::string& legend, std::initializer_list<std::string> columns) {
  ProtocolTable table;
  table.Legend = Capitalised(Word(T::Steps)) + ": " + legend;
  table.Columns = Headings(columns);
  return table;
}

// The number of the row about to be added: with two rows in the table it gives "3". It has to be
// called before the row is pushed, as happens when it is a cell of that row.
std::string RowNumber(const ProtocolTable& table) {
  return std::to_string(table.Rows.size() + 1);
}

// A negative predecessor means there is none, as for a vertex a search starts from.
std::string Pred(int p) {
  return p >= 0 ? VertexNumber(p) : T::NoPred;
}

// NoPath is a marker, not a length, and has to be caught before the number is turned into text.
std::string Distance(std::int64_t d) {
  return d == NoPath ? G::NoPathCell : std::to_string(d);
}

// An empty value gets its own text, which keeps it apart from a real time of 0.
std::string Time(const std::optional<std::int64_t>& t) {
  return t ? std::to_string(*t) : G::Unreached;
}

std::string Note(const std::string& what, const std::string& value) {
  return what + ": " + value;
}

}  // namespace

ProtocolTable RunProtocol(const BreadthFirstResult& r) {
  ProtocolTable table =
      Table(G::Word(G::BreadthLegend), {Word(T::StepNumber), Word(T::Vertex), G::Word(G::Level),
                                        Word(T::Pred), G::Word(G::Discovered), G::Word(G::Queue)});
  for (const BreadthFirstStep& step : r.Steps) {
    // The discovered vertices and the queue are those recorded with this step, so each row shows
    // the state at its own moment; the order of the whole run goes into the notes.
    table.Rows.push_back({RowNumber(table), VertexNumber(step.Vertex), std::to_string(step.Level),
                          Pred(step.Pred), VertexList(step.Discovered, ", "),
                          VertexList(step.Queue, ", ")});
  }
  table.NotesTitle = Capitalised(G::Word(G::Result));
  table.Notes = {Note(G::Word(G::Order), VertexList(r.Order, ", "))};
  return table;
}

ProtocolTable RunProtocol(const DepthFirstResult& r) {
  ProtocolTable table =
      Table(G::Word(G::DepthLegend), {Word(T::StepNumber), G::Word(G::Event), Word(T::Vertex),
                                      G::Word(G::Time), Word(T::Pred), G::Word(G::Stack)});
  for (const DepthFirstStep& step : r.Steps) {
    // One row per event: a vertex gets one when it is entered and another when it is left, each
    // with the time of that event.
    table.Rows.push_back({RowNumber(table), step.Finished ? G::Word(G::Leave) : G::Word(G::Enter),
                          VertexNumber(step.Vertex), std::to_string(step.Time), Pred(step.Pred),
                          VertexList(step.Stack, ", ")});
  }
  table.NotesTitle = Capitalised(G::Word(G::Result));
  table.Notes = {Note(G::Word(G::Order), VertexList(r.Order, ", ")),
                 Note(G::Word(G::FinishOrder), VertexList(r.Finish, ", "))};
  return table;
}

ProtocolTable RunProtocol(const ComponentsResult& r) {
  ProtocolTable table = Table(r.Strong ? G::Word(G::StrongLegend) : G::Word(G::ComponentsLegend),
                              {Word(T::StepNumber), G::Word(G::Component), G::Word(G::Vertices)});
  for (const ComponentStep& step : r.Steps) {
    // Components are stored from 0 and shown from 1.
    table.Rows.push_back(
        {RowNumber(table), std::to_string(step.Component + 1), VertexList(step.Vertices, ", ")});
  }
  // Only a run for strong components reports the number of weak ones; otherwise the table has
  // neither notes nor a title for them.
  if (r.Strong) {
    table.NotesTitle = Capitalised(G::Word(G::Result));
    table.Notes = {std::string(G::Word(G::WeakCount)) + " = " + std::to_string(r.WeakCount)};
  }
  return table;
}

ProtocolTable RunProtocol(const AllDistancesResult& r) {
  ProtocolTable table =
      Table(G::Word(G::DistancesLegend),
            {Word(T::StepNumber), G::Word(G::Intermediate), G::Word(G::Improved)});
  for (const DistanceStep& step : r.Steps) {
    std::string cells;
    for (const auto& [i, j] : step.Improved) {
      // The distance is read from the matrix stored with this step, not from the final one, so a
      // pair improved again later shows its value at this point. The separator is left out before
      // the first entry.
      cells += (cells.empty() ? "" : ", ") + ArcText(i, j) + " = " +
               Distance(step.Matrix[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    }
    // A step that improved nothing still gets its row, with the word for none in place of an empty
    // cell.
    table.Rows.push_back(
        {RowNumber(table), VertexNumber(step.Intermediate), cells.empty() ? Word(T::None) : cells});
  }
  // The matrix itself below, a line per row with its cells apart by tabs, so that a copy
  // pastes as a table.
  table.NotesTitle = G::Word(G::DistancesTitle);
  std::string heading;
  for (std::size_t j = 0; j < r.Matrix.size(); ++j) {
    // Each number follows a tab, so the heading starts with an empty cell above the column of row
    // numbers and the columns line up with the lines below.
    heading += "\t" + VertexNumber(static_cast<int>(j));
  }
  table.Notes.push_back(heading);
  // For an empty matrix the loop adds nothing, and the notes hold just the empty heading.
  for (std::size_t i = 0; i < r.Matrix.size(); ++i) {
    std::string line = VertexNumber(static_cast<int>(i));
    for (const std::int64_t d : r.Matrix[i]) {
      line += "\t" + Distance(d);
    }
    table.Notes.push_back(line);
  }
  return table;
}

ProtocolTable RunProtocol(const EulerTrailResult& r) {
  ProtocolTable table =
      Table(G::Word(G::EulerLegend), {Word(T::StepNumber), G::Word(G::Move), Word(T::Edge)});
  for (const EulerStep& step : r.Steps) {
    // A step back names only the vertex it leaves from; a step along an edge names both ends.
    table.Rows.push_back({RowNumber(table), step.Back ? G::Word(G::Back) : Word(T::Edge),
                          step.Back ? VertexNumber(step.From) : ArcText(step.From, step.To)});
  }
  table.NotesTitle = Capitalised(G::Word(G::Result));
  // Without a trail the note gives the reason instead, worded with the count that goes with it.
  table.Notes = {r.Kind == EulerKind::None ? G::EulerReasonText(r.Reason, r.Count)
                                           : Note(G::Word(G::Trail), VertexList(r.Trail, " → "))};
  return table;
}

ProtocolTable RunProtocol(const TopologicalResult& r) {
  ProtocolTable table =
      Table(G::Word(G::TopologicalLegend),
            {Word(T::StepNumber), Word(T::Vertex), G::Word(G::Ready), G::Word(G::Earliest)});
  for (const TopologicalStep& step : r.Steps) {
    table.Rows.push_back({RowNumber(table), VertexNumber(step.Vertex), VertexList(step.Ready, ", "),
                          Time(step.Earliest)});
  }
  table.NotesTitle = Capitalised(G::Word(G::Result));
  // The cases are tried in this order: a refused run is reported as such whatever Acyclic says,
  // and an order is listed only when neither a refusal nor a cycle stands in the way.
  if (r.Refused) {
    table.Notes = {G::Word(G::UndirectedRefused)};
  } else if (!r.Acyclic) {
    // The list follows the status text directly, without the ": " that Note would put between
    // them, so any separator has to be part of that text.
    table.Notes = {G::Word(G::CycleStatus) + VertexList(r.Cycle, " → ")};
  } else {
    table.Notes = {Note(G::Word(G::TopologicalOrder), VertexList(r.Order, ", "))};
    // The lines on the critical path follow the order and are added only when the run computed
    // one.
    if (r.Critical) {
      const CriticalPath& c = *r.Critical;
      table.Notes.push_back(Note(G::Word(G::CriticalPath), VertexList(c.Path, " → ")) + ", " +
                            G::Word(G::Length) + " = " + std::to_string(c.Length));
      std::string times;
      // One entry per vertex, its number and then earliest/latest, in the order the last part of
      // this note's heading names them. Latest is read with Earliest's index and has to be as
      // long.
      for (std::size_t v = 0; v < c.Earliest.size(); ++v) {
        times += (times.empty() ? "" : ", ") + VertexNumber(static_cast<int>(v)) + ": " +
                 Time(c.Earliest[v]) + "/" + Time(c.Latest[v]);
      }
      table.Notes.push_back(std::string(G::Word(G::Earliest)) + "/" + G::Word(G::Latest) + ": " +
                            times);
      std::string slacks;
      // Each arc is listed with its slack as recorded, zero included; a path result without arcs
      // gives the word for none.
      for (const ArcSlack& s : c.Slacks) {
        slacks +=
            (slacks.empty() ? "" : ", ") + ArcText(s.From, s.To) + " = " + std::to_string(s.Slack);
      }
      table.Notes.push_back(Note(G::Word(G::Slack), slacks.empty() ? Word(T::None) : slacks));
    }
  }
  return table;
}
