// The protocol of a run: what each step did, as a table of Russian texts, numbered from 1 like
// the vertices, and each step as a sentence. The protocol panel shows the table and copies it;
// the console report writes the sentences. Both are written here, once.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "view/shown_picture.h"

struct ProtocolTable {
  std::string Legend;                          // what the rows list, a line of its own above them
  std::vector<std::string> Columns;            // the headings, the step's number first
  std::vector<std::vector<std::string>> Rows;  // one per step, in order
  // Each step as the console report writes it: "вершина 3, расстояние 3, предшественник 1; …".
  std::vector<std::string> Sentences;
  // Lines below the table, under their heading (the minimum cut); none for most runs.
  std::string NotesTitle;
  std::vector<std::string> Notes;
  // Why each step was taken, one line per row (view/step_reasons.h).
  std::vector<std::string> Reasons = {};
};

ProtocolTable ProtocolOf(const AlgorithmRun& run);

// The table as plain text to paste into a report: the heading line, the legend, the headings
// and each row with their cells apart by tabs (each row's reason its last cell), then the
// notes; every line ends with '\n'.
std::string ProtocolText(const std::string& heading, const ProtocolTable& table);

// ---- The values as the protocols write them (vertices numbered from 1) ----
std::string VertexNumber(int v);
// The vertices apart by the separator ("1 → 2 → 4"), or "нет" for none.
std::string VertexList(const std::vector<int>& vertices, const char* separator);
// "1→2" for the arc from 1 to 2.
std::string ArcText(int tail, int head);
// "1–3" for an edge.
std::string EdgeText(std::pair<int, int> edge);
// A label of the shortest path: "5 (1)", with "*" once permanent; "∞" while no distance is
// known; the start has no predecessor: "0*".
std::string LabelText(const PathLabel& label);
// "красный (1)" for a colour number.
std::string ColourText(int colour);
// The text with its first letter a capital (Latin or Cyrillic).
std::string Capitalised(std::string text);
