// tgr-report: prints for each graph file what the five algorithms give, as plain text
// or as one JSON object per file, and with --picture writes the graph's picture beside. A file
// that cannot be read (or whose picture cannot be written) is reported on standard error, the
// others are still reported, and the exit status is 1.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_messages.h"
#include "model/poly_graph.h"
#include "tools/tgr_report/graph_report.h"
#include "tools/tgr_report/report_language.h"
#include "tools/tgr_report/report_output.h"
#include "tools/tgr_report/report_pictures.h"
#include "tools/tgr_report/report_texts.h"
#include "tools/tgr_report/standard_input.h"
#include "view/null_surface.h"

namespace {

constexpr int ExitUnreadFile = 1;
constexpr int ExitBadCommandLine = 2;

bool ParseAmount(std::string_view text, std::int64_t& amount) {
  if (text.empty() || text.front() < '0' || text.front() > '9') {
    return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  return error == std::errc() && end == text.data() + text.size() && amount >= 1;
}

// One line for what is wrong, and where the whole usage is.
int CommandLineError(const std::string& text) {
  std::cerr << ReportText(ReportTexts::Program) << text << '\n'
            << ReportText(ReportTexts::HelpHint);
  return ExitBadCommandLine;
}

}  // namespace

int main(int argc, char** argv) {
  UseReportLanguage();
  ReportOptions options;
  bool json = false;
  bool steps = false;
  std::optional<std::string> pictureFolder;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg == StandardInputName || arg.empty() || arg.front() != '-') {
      files.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << ReportText(ReportTexts::Usage);
      return 0;
    } else if (arg == "--version" || arg == "-v") {
      std::cout << ReportVersion();
      return 0;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--orient") {
      options.Orient = true;
    } else if (arg == "--steps") {
      steps = true;
    } else if (arg == "--picture" || arg.substr(0, 10) == "--picture=") {
      std::string_view value;
      if (arg == "--picture") {
        if (i + 1 >= argc) {
          return CommandLineError(ReportText(ReportTexts::BadPicture));
        }
        value = argv[++i];
      } else {
        value = arg.substr(10);
      }
      if (value.empty()) {
        return CommandLineError(ReportText(ReportTexts::BadPicture));
      }
      pictureFolder = std::string(value);
    } else if (arg == "--flow" || arg.substr(0, 7) == "--flow=") {
      std::string_view value;
      if (arg == "--flow") {
        if (i + 1 >= argc) {
          return CommandLineError(ReportText(ReportTexts::BadFlow));
        }
        value = argv[++i];
      } else {
        value = arg.substr(7);
      }
      std::int64_t amount = 0;
      if (!ParseAmount(value, amount)) {
        return CommandLineError(ReportText(ReportTexts::BadFlow));
      }
      options.Flow = amount;
    } else {
      return CommandLineError(std::string(ReportText(ReportTexts::UnknownOption)) +
                              std::string(arg));
    }
  }
  if (files.empty()) {
    return CommandLineError(ReportText(ReportTexts::NoFiles));
  }

  std::unique_ptr<PictureDrawing> drawing;
  // Which file each picture name was written for.
  std::map<std::string, std::string> pictured;
  if (pictureFolder) {
    drawing = std::make_unique<PictureDrawing>(argv[0]);
    std::string error;
    if (!PictureDrawing::MakeFolder(*pictureFolder, error)) {
      std::cerr << ReportText(ReportTexts::Program) << error << '\n';
      return ExitUnreadFile;
    }
  }

  int status = 0;
  bool firstText = true;
  NullSurface surface;
  for (const std::string& file : files) {
    PolyGraph graph(&surface);
    std::string error;
    const bool loaded = file == StandardInputName ? LoadFromStandardInput(graph, error)
                                                  : graph.LoadFromFile(file, &error);
    if (!loaded) {
      std::cout.flush();
      // The message names the file itself.
      std::cerr << ReportText(ReportTexts::Program)
                << (error.empty() ? file + ": " + ReportText(ReportTexts::CannotRead) : error)
                << '\n';
      status = ExitUnreadFile;
      continue;
    }
    if (pictureFolder) {
      const std::string name = PictureName(file);
      const auto [earlier, fresh] = pictured.emplace(name, file);
      std::string error;
      if (!fresh) {
        error = ReportText(ReportTexts::SameNameStart) + QuotedFileName(file) +
                ReportText(ReportTexts::SameNameMiddle) +
                QuotedFileName(PicturePath(*pictureFolder, name, ".png")) +
                ReportText(ReportTexts::SameNameEnd) + QuotedFileName(earlier->second);
      }
      if (!fresh || !WriteGraphPictures(graph, *pictureFolder, name, error)) {
        std::cout.flush();
        std::cerr << ReportText(ReportTexts::Program) << error << '\n';
        status = ExitUnreadFile;
      }
    }
    const GraphReport report = RunReport(file, graph, options);
    if (json) {
      WriteJson(std::cout, report, steps);
    } else {
      if (!firstText) {
        std::cout << '\n';
      }
      firstText = false;
      WriteText(std::cout, report, steps);
    }
  }
  std::cout.flush();
  return status;
}
