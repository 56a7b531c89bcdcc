// The graph files of other tools in the report: files of the importable formats (GraphML, DOT,
// CSV) are read as a .tgr is, and --to FORMAT FOLDER writes each file read as FOLDER/NAME.graphml,
// .gv, .csv or .tex.
#pragma once

#include <string>

#include "exchange/graph_files.h"

class PolyGraph;
struct MatrixMending;

// Reads a .tgr, or imports a file of another tool by its suffix; false with a Russian message.
bool LoadReportFile(const std::string& file, PolyGraph& graph, std::string& error,
                    MatrixMending* mending = nullptr);

// The name the written file gets: the file's name without its folder and its suffix ("stdin"
// for standard input).
std::string ExchangeName(const std::string& file);

// Writes the graph as it was read into FOLDER/NAME.SUFFIX (the weights view for TikZ; CSV cells
// apart as a spreadsheet of the user's locale expects); false with a Russian message.
bool WriteExchangeFile(PolyGraph& graph, GraphFormat format, const std::string& folder,
                       const std::string& name, std::string& error);
