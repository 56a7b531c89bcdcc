// The weight matrix as a spreadsheet's CSV file: one row per vertex, a cell per arc with its
// capacity and an empty cell for no arc; after one empty line a second block with the costs
// when the graph has them. A header row "X1…Xn" names the columns of each block.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/exchange_graph.h"

class PolyGraph;

// The separator a spreadsheet expects where numbers are written with decimalPoint: ';' where
// the decimal point is a comma (a Russian locale), ',' elsewhere.
char CsvSeparatorFor(char decimalPoint);

// The file: the header row and the weights, and after an empty line the header row and the
// costs when the graph has them; CR LF line ends.
std::string FormatCsv(const PolyGraph& graph, char separator);

// Reads a matrix written with ';', ',' or a tab, with or without a header row and a column of
// row names. 0 and an empty cell are no arc. A symmetric matrix (costs included) is an
// undirected graph. On refusal nothing, with a Russian description in problem.
std::optional<ExchangeGraph> ParseCsv(std::string_view bytes, std::string& problem);
