// DOT files (.gv, .dot) of Graphviz: "graph" or "digraph", node pos="x,y!", edge capacity, cost
// and a label as the picture shows it ("5(2)"). Graph data is kept out of "weight", which
// Graphviz takes for a weight of its layout; reading takes "weight" only where an edge has no
// "capacity" (files of other tools). Read with Graphviz's own graph library (libcgraph).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/exchange_graph.h"

class PolyGraph;

std::string FormatDot(const PolyGraph& graph);

// An edge without capacity or weight weighs 1. Positions Graphviz laid out (without "!") are
// turned upright within the graph's bounding box. On refusal nothing, with a Russian
// description in problem.
std::optional<ExchangeGraph> ParseDot(std::string_view bytes, std::string& problem);
