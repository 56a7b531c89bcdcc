// Parsing and formatting of the .tgr text. The reader is lenient where hand-written files
// differ harmlessly from what the writer produces (row layout, blanks, signs, a missing cost
// section, an early end), mends matrices that are no graph of this program by the rule of
// MendMatrices (one triangle of an undirected graph, a loop), and refuses whatever it cannot
// read as a graph.
#include "model/tgr_format.h"

#include <cstdint>
#include <limits>

#include "model/file_messages.h"
#include "model/poly_graph.h"
#include "model/tgr_texts.h"

namespace {

// Text from the file quoted in a message is cut after this many characters.
constexpr std::size_t MaxQuoted = 40;
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// Converts a decimal integer with an optional sign. False when the text is not one or when
// it does not fit into 32 bits (tooLarge then says which).
bool ParseInt32(std::string_view text, std::int32_t& value, bool& tooLarge) {
  tooLarge = false;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) {
    return false;
  }
  std::int64_t n = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') {
      return false;
    }
    if (!tooLarge) {
      n = n * 10 + (c - '0');
      if (n > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
        tooLarge = true;
      }
    }
  }
  if (negative) {
    n = -n;
  }
  if (tooLarge || n > std::numeric_limits<std::int32_t>::max()) {
    tooLarge = true;
    return false;
  }
  value = static_cast<std::int32_t>(n);
  return true;
}

// What is wrong with a token that is not a 32-bit integer.
std::string NotANumber(int line, std::string_view token, bool tooLarge) {
  return Said(tooLarge ? TgrTexts::OutOfRange : TgrTexts::NotAnInteger,
              {std::to_string(line), QuotedText(token, MaxQuoted)});
}

// Walks through the bytes of a file as the reader of a text file does: whole lines, or
// numbers separated by blanks. A line ends with CR LF, LF or CR.
class TgrReader {
 public:
  explicit TgrReader(std::string_view bytes) : Bytes(bytes) {
    if (Bytes.substr(0, Utf8Bom.size()) == Utf8Bom) {
      Pos = Utf8Bom.size();
    }
  }

  bool AtEnd() const { return Pos >= Bytes.size(); }

  // The rest of the current line without its line end; moves to the next line.
  std::string_view ReadLine() {
    const std::size_t start = Pos;
    while (Pos < Bytes.size() && Bytes[Pos] != '\r' && Bytes[Pos] != '\n') {
      ++Pos;
    }
    const std::string_view line = Bytes.substr(start, Pos - start);
    SkipLineEnd();
    return line;
  }

  void SkipLine() { ReadLine(); }

  // The next number; 0 when the file ends first. A token is read whole, however long. False
  // with a problem text when the next token is not a 32-bit integer.
  bool ReadNumber(std::int32_t& value, std::string& problem) {
    while (Pos < Bytes.size() && IsBlank(Bytes[Pos])) {
      ++Pos;
    }
    if (AtEnd()) {
      value = 0;
      return true;
    }
    const std::size_t start = Pos;
    while (Pos < Bytes.size() && !IsBlank(Bytes[Pos])) {
      ++Pos;
    }
    const std::string_view token = Bytes.substr(start, Pos - start);
    bool tooLarge = false;
    if (!ParseInt32(token, value, tooLarge)) {
      problem = NotANumber(LineOf(start), token, tooLarge);
      return false;
    }
    LastTokenStart = start;
    return true;
  }

  // The line (from 1) of the number read last.
  int LastLine() const { return LineOf(LastTokenStart); }

 private:
  void SkipLineEnd() {
    if (Pos < Bytes.size() && Bytes[Pos] == '\r') {
      ++Pos;
    }
    if (Pos < Bytes.size() && Bytes[Pos] == '\n') {
      ++Pos;
    }
  }

  int LineOf(std::size_t offset) const {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < Bytes.size(); ++i) {
      if (Bytes[i] == '\n' ||
          (Bytes[i] == '\r' && (i + 1 >= Bytes.size() || Bytes[i + 1] != '\n'))) {
        ++line;
      }
    }
    return line;
  }

  std::string_view Bytes;
  std::size_t Pos = 0;
  std::size_t LastTokenStart = 0;
};

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

bool CheckCoordinate(std::int32_t value, const TgrReader& reader, std::string& problem) {
  if (value <= MaxTgrCoordinate) {
    return true;
  }
  problem = Said(
      TgrTexts::CoordinateTooLarge,
      {std::to_string(reader.LastLine()), std::to_string(value), std::to_string(MaxTgrCoordinate)});
  return false;
}

std::int32_t Encoded(std::int32_t value) {
  return PolyGraph::IsMissingWeight(value, true) ? 0 : value;
}

}  // namespace

std::optional<TgrContents> ParseTgr(std::string_view bytes, std::string& problem) {
  TgrReader reader(bytes);
  TgrContents file;
  std::int32_t count = 0;
  if (reader.AtEnd()) {
    problem = Said(TgrTexts::Empty);
    return std::nullopt;
  }

  const std::string_view first = reader.ReadLine();
  if (first == "FALSE" || first == "TRUE") {
    file.Undirected = first == "TRUE";
    if (!reader.ReadNumber(count, problem)) {
      return std::nullopt;
    }
    reader.SkipLine();
  } else {
    // The count itself on the first line: the graph is undirected.
    file.Undirected = true;
    bool tooLarge = false;
    const std::string_view number = TrimBlanks(first);
    if (!ParseInt32(number, count, tooLarge)) {
      problem = tooLarge ? NotANumber(1, number, true)
                         : Said(TgrTexts::BadFirstLine, {QuotedText(first, MaxQuoted)});
      return std::nullopt;
    }
  }
  if (count < 0 || count > MaxVertices) {
    problem = Said(TgrTexts::BadVertexCount, {std::to_string(count), std::to_string(MaxVertices)});
    return std::nullopt;
  }
  const int n = count;
  file.VertexCount = n;

  file.Positions.resize(static_cast<std::size_t>(n));
  for (Point& p : file.Positions) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!reader.ReadNumber(x, problem) || !CheckCoordinate(x, reader, problem) ||
        !reader.ReadNumber(y, problem) || !CheckCoordinate(y, reader, problem)) {
      return std::nullopt;
    }
    p = Point{x, y};
    reader.SkipLine();
  }

  file.Weights.Resize(n);
  file.Costs.Resize(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      std::int32_t d = 0;
      if (!reader.ReadNumber(d, problem)) {
        return std::nullopt;
      }
      file.Weights[i][j] = d <= 0 ? NoEdge : d;
    }
  }
  if (n > 0) {
    reader.SkipLine();
  }

  // The empty line, then the header of the cost section.
  bool header = false;
  std::string_view headerText;
  if (!reader.AtEnd()) {
    reader.SkipLine();
    if (!reader.AtEnd()) {
      headerText = reader.ReadLine();
      header = true;
    }
  }
  file.HasCosts = header && headerText == "TRUE";
  if (file.HasCosts) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        std::int32_t c = 0;
        if (!reader.ReadNumber(c, problem)) {
          return std::nullopt;
        }
        file.Costs[i][j] = c < 0 || c > MaxWeight ? 0 : c;
      }
    }
  }
  file.Mending = MendMatrices(file.Undirected, file.Weights, file.Costs);
  file.EdgeCount = CountArcs(file.Undirected, file.Weights);
  return file;
}

void ApplyTgr(const TgrContents& file, PolyGraph& graph) {
  graph.Undirected = file.Undirected;
  graph.SetVertexCount(file.VertexCount);
  for (int v = 0; v < file.VertexCount; ++v) {
    graph.Vertices[v].X = file.Positions[static_cast<std::size_t>(v)].x;
    graph.Vertices[v].Y = file.Positions[static_cast<std::size_t>(v)].y;
  }
  graph.Weights = file.Weights;
  graph.Costs = file.Costs;
  graph.EdgeCount = file.EdgeCount;
  graph.HasCosts = file.HasCosts;
  // A selection of a vertex the loaded graph does not have would point past its tables.
  if (graph.SelFirst >= file.VertexCount) {
    graph.SelFirst = -1;
  }
  if (graph.SelSecond >= file.VertexCount) {
    graph.SelSecond = -1;
  }
  graph.Ready = true;
  graph.ComputeExtents();
}

std::string FormatTgr(const PolyGraph& graph) {
  const int n = graph.VertexCount;
  std::string out;
  out += graph.Undirected ? "TRUE\r\n" : "FALSE\r\n";
  out += std::to_string(n) + "\r\n";
  for (int v = 0; v < n; ++v) {
    out += std::to_string(graph.Vertices[v].X) + " " + std::to_string(graph.Vertices[v].Y) + "\r\n";
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      out += std::to_string(Encoded(graph.Weights[i][j])) + " ";
    }
    out += "\r\n";
  }
  out += "\r\n";
  out += graph.HasCosts ? "TRUE\r\n" : "FALSE\r\n";
  if (graph.HasCosts) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        out += std::to_string(Encoded(graph.Costs[i][j])) + " ";
      }
    }
  }
  return out;
}
