// A graph read from standard input, for the file name "-": the same parse and the same limits
// as a graph file.
#pragma once

#include <string>

class PolyGraph;
struct MatrixMending;

// The name that stands for standard input on the command line.
inline constexpr const char* StandardInputName = "-";

// Replaces the graph's contents with what standard input holds; false with a Russian message
// in error when it cannot be read or is no graph (the graph is then unchanged). What the reader
// mended goes into mending.
bool LoadFromStandardInput(PolyGraph& graph, std::string& error, MatrixMending& mending);
