// Choosing the format by suffix, reading a whole file before anything is made of it, and
// writing through the safe writer.
#include "exchange/graph_files.h"

#include <algorithm>
#include <cctype>

#include "exchange/dot_format.h"
#include "exchange/graph_file_texts.h"
#include "exchange/graphml_format.h"
#include "model/csv_format.h"
#include "model/exchange_graph.h"
#include "model/file_messages.h"
#include "model/safe_file.h"
#include "view/shown_picture.h"
#include "view/tikz_picture.h"

namespace {

// The files of other tools are longer than a .tgr, yet a graph of ten vertices stays small.
constexpr std::size_t MaxImportSize = 1 << 20;

// Works byte by byte. The cast in the lambda's parameter matters: std::tolower is undefined for a
// negative char, which bytes of a UTF-8 name can be.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The text after the last dot, in lower case and without the dot: "a/Graph.GV" gives "gv". A dot
// before the last slash belongs to a directory, so "set.v2/graph" has no suffix and gives an empty
// string, as does a name with no dot.
std::string SuffixOf(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return std::string();
  }
  return Lower(fileName.substr(dot + 1));
}

}  // namespace

// The one table behind the lookups by suffix, by name and by format. Names and suffixes must stand
// in lower case, since they are compared with text that Lower has already changed. The vector is
// static, so references into it stay valid after the call.
const std::vector<GraphFormatInfo>& GraphFormats() {
  static const std::vector<GraphFormatInfo> formats = {
      {GraphFormat::Graphml, "graphml", "graphml", GraphFileTexts::GraphmlFilter, true},
      {GraphFormat::Dot, "gv", "gv", GraphFileTexts::DotFilter, true},
      {GraphFormat::Csv, "csv", "csv", GraphFileTexts::CsvFilter, true},
      {GraphFormat::Tikz, "tex", "tex", GraphFileTexts::TikzFilter, false},
  };
  return formats;
}

const GraphFormatInfo& InfoOf(GraphFormat format) {
  for (const GraphFormatInfo& info : GraphFormats()) {
    if (info.Format == format) {
      return info;
    }
  }
  // Reached only by a value that is not in the table; the first entry is returned so that the
  // reference always refers to something.
  return GraphFormats().front();
}

std::optional<GraphFormat> FormatOfFile(const std::string& fileName) {
  const std::string suffix = SuffixOf(fileName);
  // The table holds one suffix per format, the one written, so the second DOT suffix is matched
  // here by hand. FormatNamed does the same for the name.
  if (suffix == "dot") {
    return GraphFormat::Dot;
  }
  for (const GraphFormatInfo& info : GraphFormats()) {
    if (suffix == info.Suffix) {
      return info.Format;
    }
  }
  return std::nullopt;
}

std::optional<GraphFormat> FormatNamed(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "dot") {
    return GraphFormat::Dot;
  }
  for (const GraphFormatInfo& info : GraphFormats()) {
    if (lower == info.Name) {
      return info.Format;
    }
  }
  return std::nullopt;
}

// The suffix must be known and its format readable: "a.tex" is recognised as TikZ, yet gives
// false.
bool IsImportableFile(const std::string& fileName) {
  const std::optional<GraphFormat> format = FormatOfFile(fileName);
  return format && InfoOf(*format).Importable;
}

// Goes from suffix to bytes, from bytes to an ExchangeGraph, and from that to the contents of a
// .tgr; the first step that fails ends it. The caller may pass a null errorText, so each message
// written here is guarded.
std::optional<TgrContents> ImportGraphFile(const std::string& fileName, std::string* errorText) {
  const std::optional<GraphFormat> format = FormatOfFile(fileName);
  if (!format || !InfoOf(*format).Importable) {
    if (errorText) {
      *errorText = Said(GraphFileTexts::UnknownFormat, {QuotedFileName(fileName)});
    }
    return std::nullopt;
  }
  std::string bytes;
  // errorText is handed on, so the Failed branch adds no message of its own. Too long a file is
  // worded below, because that text names the limit: 1048576 / 1024 = 1024 KiB.
  const ReadResult read = ReadRegularFile(fileName, MaxImportSize, bytes, errorText);
  if (read == ReadResult::Failed) {
    return std::nullopt;
  }
  if (read == ReadResult::TooLong) {
    if (errorText) {
      *errorText = Said(GraphFileTexts::TooLong,
                        {QuotedFileName(fileName), std::to_string(MaxImportSize / 1024)});
    }
    return std::nullopt;
  }
  // Takes the reason from whichever step refuses, the parser or MakeTgrContents; it is put into
  // the NotImported message at the end.
  std::string problem;
  std::optional<ExchangeGraph> graph;
  switch (*format) {
    case GraphFormat::Graphml:
      graph = ParseGraphml(bytes, problem);
      break;
    case GraphFormat::Dot:
      graph = ParseDot(bytes, problem);
      break;
    case GraphFormat::Csv:
      graph = ParseCsv(bytes, problem);
      break;
    // Not reached, as TikZ is turned away above for not being importable; the case keeps the
    // switch complete.
    case GraphFormat::Tikz:
      break;
  }
  std::optional<TgrContents> contents;
  if (graph) {
    // A parser may succeed with only a vertex count when there are too many vertices, so a parsed
    // graph can still be refused here.
    contents = MakeTgrContents(*graph, problem);
  }
  if (!contents && errorText) {
    *errorText = Said(GraphFileTexts::NotImported, {QuotedFileName(fileName), problem});
  }
  return contents;
}

std::string FormatGraphFile(PolyGraph& graph, const ShownPicture& shown, GraphFormat format,
                            char csvSeparator) {
  // No default label, so a compiler that checks switches over enums can point out a format added
  // without a writer.
  switch (format) {
    case GraphFormat::Graphml:
      return FormatGraphml(graph);
    case GraphFormat::Dot:
      return FormatDot(graph);
    case GraphFormat::Csv:
      return FormatCsv(graph, csvSeparator);
    case GraphFormat::Tikz:
      return TikzPicture(graph, shown);
  }
  return std::string();
}

bool ExportGraphFile(PolyGraph& graph, const ShownPicture& shown, GraphFormat format,
                     char csvSeparator, const std::string& fileName, std::string* errorText) {
  // The text is complete in memory before the writer is called, so the file is not touched while
  // the graph is being formatted.
  return WriteFileSafely(fileName, FormatGraphFile(graph, shown, format, csvSeparator), errorText);
}
