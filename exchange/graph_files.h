// Graph files of other tools, chosen by their suffix: GraphML (.graphml), DOT (.gv, .dot) and CSV
// (.csv) are read and written, TikZ (.tex) only written. An imported file becomes what a .tgr
// holds or is refused whole, with a message naming the file and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/message_words.h"
#include "model/tgr_format.h"

class PolyGraph;
struct ShownPicture;

enum class GraphFormat { Graphml, Dot, Csv, Tikz };

struct GraphFormatInfo {
  GraphFormat Format;
  const char* Name;    // as tgr-report --to names it: "graphml", "gv", "csv", "tex"
  const char* Suffix;  // the suffix written, without the dot
  MessageText Filter;  // the file dialog's filter
  bool Importable;
};

// Every format, in the order the dialogs offer them.
const std::vector<GraphFormatInfo>& GraphFormats();
const GraphFormatInfo& InfoOf(GraphFormat format);
// The format a file's suffix names (case ignored), or nothing.
std::optional<GraphFormat> FormatOfFile(const std::string& fileName);
// The format tgr-report's --to names ("graphml", "gv" or "dot", "csv", "tex").
std::optional<GraphFormat> FormatNamed(const std::string& name);
// A file of a format that can be imported.
bool IsImportableFile(const std::string& fileName);

// Reads the file in the format of its suffix. On refusal nothing, with errorText
// "Файл «…» не импортирован: …." (the file's name made absolute).
std::optional<TgrContents> ImportGraphFile(const std::string& fileName, std::string* errorText);

// The file's contents in the format: the picture as shown for TikZ, the graph for the others;
// CSV cells apart by csvSeparator.
std::string FormatGraphFile(PolyGraph& graph, const ShownPicture& shown, GraphFormat format,
                            char csvSeparator);
// Writes it safely; on failure false with a Russian message in errorText.
bool ExportGraphFile(PolyGraph& graph, const ShownPicture& shown, GraphFormat format,
                     char csvSeparator, const std::string& fileName, std::string* errorText);
