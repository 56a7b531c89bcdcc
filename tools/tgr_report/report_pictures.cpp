// The console report's pictures: the graph drawn as a work window draws it, into PNG and SVG
// files in the folder given.
#include "tools/tgr_report/report_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cerrno>
#include <filesystem>

#include "model/file_messages.h"
#include "model/poly_graph.h"
#include "paint/graph_picture.h"
#include "paint/step_pages.h"
#include "tools/tgr_report/graph_report.h"
#include "tools/tgr_report/report_language.h"
#include "tools/tgr_report/report_texts.h"
#include "tools/tgr_report/standard_input.h"
#include "ui/files/picture_file.h"
#include "view/graph_drawing.h"

namespace {

// Turns a file name's bytes into Qt's string by the file system's encoding, so that names with
// Russian letters keep their letters.
QString FromLocal(const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string Joined(const std::string& folder, const std::string& file) {
  return (std::filesystem::path(folder) / file).string();
}

// Qt's own messages go to standard error as always, except its note that a console session has
// no runtime folder, which says nothing about the pictures.
QtMessageHandler QtMessages = nullptr;

// Stands in front of the earlier handler, which the constructor keeps in QtMessages. The test is
// on the start of the message, so whatever Qt adds after those words does not matter.
void ReportQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
    return;
  }
  QtMessages(type, context, text);
}

}  // namespace

PictureDrawing::PictureDrawing(const char* program) {
  // No display is needed, whatever the session offers: the pictures are drawn off screen.
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  // The platform and this handler are set before the application is made: Qt picks its platform
  // while constructing it, and messages from that moment should already pass through the filter.
  QtMessages = qInstallMessageHandler(ReportQtMessage);
  // QGuiApplication keeps referring to the count and the array it is given, so both are members
  // and live as long as it does. The second entry stays null and ends the list.
  Argv[0] = const_cast<char*>(program);
  Application = std::make_unique<QGuiApplication>(Argc, Argv);
}

PictureDrawing::~PictureDrawing() {
  // The application goes while the filter is still in place; only then does the earlier handler
  // return.
  Application.reset();
  qInstallMessageHandler(QtMessages);
}

bool PictureDrawing::MakeFolder(const std::string& folder, std::string& error) {
  const QString path = FromLocal(folder);
  // mkpath is tried only when nothing stands at the path. A plain file there goes straight to the
  // error, and a folder that exists is accepted as it is.
  if (QFileInfo(path).isDir() || (!QFileInfo::exists(path) && QDir().mkpath(path))) {
    return true;
  }
  // Taken at once, because the calls that build the message may change errno.
  const int cause = errno;
  error = ReportText(ReportTexts::NoPictureFolder) + QuotedFileName(folder) + ": " +
          (QFileInfo::exists(path) ? std::string(ReportText(ReportTexts::NotAFolder))
                                   : FailureReason(cause));
  return false;
}

// Cuts only ".tgr", in either case, unlike ExchangeName, which cuts any suffix: "b/X.TGR" gives
// "X", but "x.csv" stays "x.csv" and its picture is x.csv.png. A file called just ".tgr" keeps its
// name, since the cut would leave nothing.
std::string PictureName(const std::string& file) {
  if (file == StandardInputName) {
    return ReportTexts::StandardInputPicture;
  }
  std::string name = std::filesystem::path(file).filename().string();
  constexpr std::string_view suffix = ".tgr";
  if (name.size() > suffix.size() &&
      QString::fromStdString(name.substr(name.size() - suffix.size())).toLower() ==
          QLatin1String(suffix.data())) {
    name.resize(name.size() - suffix.size());
  }
  return name;
}

std::string PicturePath(const std::string& folder, const std::string& name, const char* suffix) {
  return Joined(folder, name + suffix);
}

bool WriteGraphPictures(const PolyGraph& graph, const std::string& folder, const std::string& name,
                        std::string& error) {
  // The graph drawn as a work window draws it, in the window's font size.
  const PicturePainting paint = [&graph](QPainter& painter) {
    // The style comes by value, so the font sizes are changed for this drawing only and the graph
    // keeps its own.
    PaintGraphPicture(graph, painter, [&graph](DrawingSurface& surface, PictureStyle style) {
      style.VertexFont.Size = WindowFontSize;
      style.LabelFont.Size = WindowFontSize;
      DrawGraph(graph, surface, style);
    });
  };
  const QString title = FromLocal(name);
  const QSize size = GraphPictureSize(graph);
  QString message;
  bool written = true;
  // PNG comes first, and the first failure ends the loop: when the SVG fails, the PNG already
  // written stays in the folder.
  for (const auto& [format, suffix] :
       {std::pair{PictureFormat::Png, ".png"}, std::pair{PictureFormat::Svg, ".svg"}}) {
    const PictureChoice choice{FromLocal(PicturePath(folder, name, suffix)), format, 1};
    if (!WritePictureFile(choice, size, title, paint, &message)) {
      error = message.toStdString();
      written = false;
      break;
    }
  }
  return written;
}

bool WriteStepPictureFiles(PolyGraph& graph, const GraphReport& report, const std::string& folder,
                           const std::string& name, std::string& error) {
  namespace T = ReportTexts;
  // Part goes into the file names, Heading is the result's caption with its number, and Value is a
  // copy of the result.
  struct Run {
    const char* Part;
    std::string Heading;
    AlgorithmRun Value;
  };
  std::vector<Run> runs = {
      {"path", ReportText(T::ShortestPath) + std::to_string(report.ShortestPath.Length),
       report.ShortestPath},
      {"tree", ReportText(T::SpanningTree) + std::to_string(report.SpanningTree.Weight),
       report.SpanningTree},
      {"colours", ReportText(T::Colours) + std::to_string(report.Colouring.Colours),
       report.Colouring},
      {"flow", ReportText(T::MaxFlow) + std::to_string(report.MaxFlow.Value), report.MaxFlow},
  };
  if (report.MinCostFlow) {
    runs.push_back({"costflow", ReportText(T::FlowCost) + std::to_string(report.MinCostFlow->Cost),
                    *report.MinCostFlow});
  }
  // Here the sizes are set on the graph itself, which is why it is not const, and they stay set
  // after the return.
  graph.VertexFont.Size = WindowFontSize;
  graph.LabelFont.Size = WindowFontSize;
  bool written = true;
  for (const Run& run : runs) {
    ShownPicture shown;
    shown.Run = std::make_shared<const AlgorithmRun>(run.Value);
    const std::uint8_t view = ViewOf(run.Value);
    // A run with no view of its own is shown over the weights.
    shown.View = view != 0 ? view : WeightsView;
    // For the name "x" and the part "path" this is FOLDER/x-path.png; the step numbers are put
    // into the names made from it.
    const PictureChoice choice{FromLocal(PicturePath(folder, name + "-" + run.Part, ".png")),
                               PictureFormat::Png, 1};
    QString message;
    if (!WriteStepPictures(graph, shown, run.Heading, choice, FromLocal(name), &message)) {
      error = message.toStdString();
      written = false;
      break;
    }
  }
  return written;
}
