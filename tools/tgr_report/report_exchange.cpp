/*
 * Passes the report's graph files to the readers and writers. A file goes to the .tgr reader or,
 * when its suffix is importable, through the importer and ApplyTgr into the same graph, which can
 * then be written in another format under the name ExchangeName gives.
 */
#include "tools/tgr_report/report_exchange.h"

#include <QLocale>
#include <filesystem>

#include "model/csv_format.h"
#include "model/poly_graph.h"
#include "tools/tgr_report/report_texts.h"
#include "tools/tgr_report/standard_input.h"
#include "view/shown_picture.h"

bool LoadReportFile(const std::string& file, PolyGraph& graph, std::string& error,
                    MatrixMending* mending) {
  if (!IsImportableFile(file)) {
    return graph.LoadFromFile(file, &error, mending);
  }
  // The graph is touched only after the import has succeeded; mending is not filled on this path.
  const std::optional<TgrContents> contents = ImportGraphFile(file, &error);
  if (!contents) {
    return false;
  }
  ApplyTgr(*contents, graph);
  return true;
}

std::string ExchangeName(const std::string& file) {
  if (file == StandardInputName) {
    return ReportTexts::StandardInputPicture;
  }
  const std::filesystem::path path(file);
  // Only the last suffix goes: "b/x.y.csv" gives "x.y".
  std::string name = path.stem().string();
  return name.empty() ? path.filename().string() : name;
}

bool WriteExchangeFile(PolyGraph& graph, GraphFormat format, const std::string& folder,
                       const std::string& name, std::string& error) {
  const std::string target =
      (std::filesystem::path(folder) / (name + "." + InfoOf(format).Suffix)).string();
  const QString point = QLocale::system().decimalPoint();
  // The decimal sign of the system locale decides what parts the cells.
  const char separator = CsvSeparatorFor(point == QStringLiteral(",") ? ',' : '.');
  return ExportGraphFile(graph, ShownPicture{}, format, separator, target, &error);
}
