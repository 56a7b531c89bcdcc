// GraphML files (.graphml), read and written with Qt's XML stream classes: nodes with their "x"
// and "y" data, edges with "weight" (the capacity) and "cost" data, the graph's edgedefault
// directed or undirected.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/exchange_graph.h"

class PolyGraph;

std::string FormatGraphml(const PolyGraph& graph);

// Also takes "capacity" where an edge has no "weight"; an edge without either weighs 1. On
// refusal nothing, with a Russian description in problem.
std::optional<ExchangeGraph> ParseGraphml(std::string_view bytes, std::string& problem);
