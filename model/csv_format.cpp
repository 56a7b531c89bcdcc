// The CSV reader and writer. The reader takes what spreadsheets write: quoted cells, a BOM,
// any line ends, rows of separators only standing for an empty line, decimal commas.
#include "model/csv_format.h"

#include <charconv>
#include <vector>

#include "model/csv_texts.h"
#include "model/file_messages.h"
#include "model/poly_graph.h"

namespace {

constexpr std::size_t MaxQuoted = 40;
// More rows or columns than this are no graph a .tgr can hold; the reader stops counting.
constexpr std::size_t MaxCells = 1000;

using Row = std::vector<std::string>;

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  std::string cell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A quote inside a quoted cell is written twice.
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
      ++i;
    }
    cell += text[i];
  }
  return cell;
}

std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r') {
      lines.push_back(bytes.substr(start, i - start));
      if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos) {
    lines.pop_back();
  }
  return lines;
}

Row Cells(std::string_view line, char separator) {
  Row row;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size() && row.size() < MaxCells; ++i) {
    if (i < line.size() && line[i] == '"') {
      quoted = !quoted;
    } else if (i == line.size() || (line[i] == separator && !quoted)) {
      row.push_back(Trimmed(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  return row;
}

bool Empty(const Row& row) {
  for (const std::string& cell : row) {
    if (!cell.empty()) {
      return false;
    }
  }
  return true;
}

// A number of a cell; a decimal comma is a point.
bool ReadNumber(std::string cell, double& value) {
  for (char& c : cell) {
    if (c == ',') {
      c = '.';
    }
  }
  if (!cell.empty() && cell.front() == '+') {
    cell.erase(0, 1);
  }
  const char* end = cell.data() + cell.size();
  const auto [stop, error] = std::from_chars(cell.data(), end, value);
  return !cell.empty() && error == std::errc() && stop == end;
}

bool IsNumberOrEmpty(const std::string& cell) {
  double value = 0;
  return cell.empty() || ReadNumber(cell, value);
}

bool IsHeader(const Row& row) {
  for (const std::string& cell : row) {
    if (!IsNumberOrEmpty(cell)) {
      return true;
    }
  }
  return false;
}

struct Block {
  std::vector<Row> Rows;
  std::vector<int> LineNumbers;
};

// How many columns of numbers the block's first row promises: a header's corner cell above a
// column of names is none of them.
std::size_t BlockWidth(const Block& block) {
  if (block.Rows.empty()) {
    return 0;
  }
  const Row& first = block.Rows.front();
  if (IsHeader(first) && first.size() > 1 && first.front().empty()) {
    return first.size() - 1;
  }
  return first.size();
}

// One block of rows as numbers: a header row and a first column of names are left out.
bool ReadBlock(const Block& block, std::vector<std::vector<std::optional<double>>>& matrix,
               std::string& problem) {
  std::size_t first = 0;
  if (!block.Rows.empty() && IsHeader(block.Rows[0])) {
    first = 1;
  }
  // Row names stand in the first column when every row has a name there.
  bool named = first < block.Rows.size();
  for (std::size_t r = first; r < block.Rows.size(); ++r) {
    named = named && !block.Rows[r].empty() && !IsNumberOrEmpty(block.Rows[r][0]);
  }
  const std::size_t rows = block.Rows.size() - first;
  for (std::size_t r = first; r < block.Rows.size(); ++r) {
    const Row& row = block.Rows[r];
    const int line = block.LineNumbers[r];
    std::vector<std::optional<double>> numbers;
    for (std::size_t c = named ? 1 : 0; c < row.size(); ++c) {
      if (row[c].empty()) {
        numbers.emplace_back();
        continue;
      }
      double value = 0;
      if (!ReadNumber(row[c], value)) {
        problem = Said(CsvTexts::NotANumber, {std::to_string(line), QuotedText(row[c], MaxQuoted)});
        return false;
      }
      numbers.emplace_back(value);
    }
    // A spreadsheet may leave a separator at the end of a row.
    while (numbers.size() > rows && !numbers.back()) {
      numbers.pop_back();
    }
    if (numbers.size() != rows) {
      problem = Said(CsvTexts::NotSquare,
                     {std::to_string(rows), std::to_string(line), std::to_string(numbers.size())});
      return false;
    }
    matrix.push_back(std::move(numbers));
  }
  return true;
}

}  // namespace

char CsvSeparatorFor(char decimalPoint) {
  return decimalPoint == ',' ? ';' : ',';
}

std::string FormatCsv(const PolyGraph& graph, char separator) {
  const int n = graph.VertexCount;
  std::string out;
  const auto header = [&] {
    for (int j = 0; j < n; ++j) {
      out += (j > 0 ? std::string(1, separator) : std::string()) + "X" + std::to_string(j + 1);
    }
    out += "\r\n";
  };
  const auto block = [&](const ContMatrix& values) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (j > 0) {
          out += separator;
        }
        if (!PolyGraph::IsMissingWeight(graph.Weights[i][j], true)) {
          out += std::to_string(values[i][j]);
        }
      }
      // The one cell of a single vertex ends with a separator, so that its row is no empty
      // line.
      if (n == 1) {
        out += separator;
      }
      out += "\r\n";
    }
  };
  header();
  block(graph.Weights);
  if (graph.HasCosts) {
    out += "\r\n";
    header();
    block(graph.Costs);
  }
  return out;
}

std::optional<ExchangeGraph> ParseCsv(std::string_view bytes, std::string& problem) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
  }
  const std::vector<std::string_view> lines = Lines(bytes);
  if (lines.empty()) {
    problem = Said(CsvTexts::Empty);
    return std::nullopt;
  }
  char separator = ',';
  for (const char candidate : {';', '\t'}) {
    if (bytes.find(candidate) != std::string_view::npos) {
      separator = candidate;
      break;
    }
  }
  std::vector<Block> blocks(1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Row row = Cells(lines[i], separator);
    Block& block = blocks.back();
    // A row of separators only is a vertex without arcs while its block lacks rows, and the
    // empty line after the block once the block is square; a line without any is always that.
    const bool square =
        block.Rows.empty() ||
        block.Rows.size() >= BlockWidth(block) + (IsHeader(block.Rows.front()) ? 1 : 0);
    if (Empty(row) && (row.size() <= 1 || square)) {
      if (!block.Rows.empty()) {
        blocks.emplace_back();
      }
      continue;
    }
    if (blocks.size() > 2) {
      problem = Said(CsvTexts::ThirdBlock, {std::to_string(i + 1)});
      return std::nullopt;
    }
    if (blocks.back().Rows.size() > MaxCells) {
      problem = Said(CsvTexts::TooManyRows, {std::to_string(MaxCells)});
      return std::nullopt;
    }
    blocks.back().Rows.push_back(row);
    blocks.back().LineNumbers.push_back(static_cast<int>(i + 1));
  }
  if (blocks.back().Rows.empty()) {
    blocks.pop_back();
  }
  std::vector<std::vector<std::optional<double>>> weights;
  std::vector<std::vector<std::optional<double>>> costs;
  if (!ReadBlock(blocks[0], weights, problem) ||
      (blocks.size() > 1 && !ReadBlock(blocks[1], costs, problem))) {
    return std::nullopt;
  }
  const std::size_t n = weights.size();
  if (n == 0) {
    problem = Said(CsvTexts::NoWeights);
    return std::nullopt;
  }
  if (blocks.size() > 1 && costs.size() != n) {
    problem = Said(CsvTexts::CostRows, {std::to_string(costs.size()), std::to_string(n)});
    return std::nullopt;
  }
  ExchangeGraph graph;
  graph.VertexCount = static_cast<int>(n);
  graph.HasCosts = blocks.size() > 1;
  if (n > static_cast<std::size_t>(MaxVertices)) {
    return graph;  // refused with its count
  }
  const auto arc = [&](std::size_t i, std::size_t j) {
    return weights[i][j] && *weights[i][j] != 0;
  };
  const auto cost = [&](std::size_t i, std::size_t j) {
    return graph.HasCosts ? costs[i][j].value_or(0) : 0.0;
  };
  bool symmetric = true;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (arc(i, j) != arc(j, i) ||
          (arc(i, j) && (*weights[i][j] != *weights[j][i] || cost(i, j) != cost(j, i)))) {
        symmetric = false;
      }
    }
  }
  graph.Undirected = symmetric;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = symmetric ? i : 0; j < n; ++j) {
      if (arc(i, j)) {
        ExchangeArc a;
        a.Tail = static_cast<int>(i);
        a.Head = static_cast<int>(j);
        a.Capacity = *weights[i][j];
        if (graph.HasCosts) {
          a.Cost = cost(i, j);
        }
        graph.Arcs.push_back(a);
      }
    }
  }
  return graph;
}
