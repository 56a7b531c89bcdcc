// tgr-report: prints for each graph file what the five algorithms give, as plain text
// or as one JSON object per file, and with --picture writes the graph's picture beside. A file
// that cannot be read (or whose picture cannot be written) is reported on standard error, the
// others are still reported, and the exit status is 1. A file whose matrices the reader mended
// is reported as mended, with one warning line on standard error.
// A report that cannot be written (a full disk, a closed standard output) is said on standard
// error, and the exit status is 1.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_messages.h"
#include "model/matrix_mending.h"
#include "model/poly_graph.h"
#include "tools/tgr_report/graph_report.h"
#include "tools/tgr_report/report_exchange.h"
#include "tools/tgr_report/report_language.h"
#include "tools/tgr_report/report_output.h"
#include "tools/tgr_report/report_pictures.h"
#include "tools/tgr_report/report_texts.h"
#include "tools/tgr_report/run_selection.h"
#include "tools/tgr_report/standard_input.h"

namespace {

// Also returned when the picture folder cannot be made.
constexpr int ExitUnreadFile = 1;
constexpr int ExitBadCommandLine = 2;

// Accepts only a whole decimal number from 1 up. The first character must be a digit because
// from_chars would take a minus sign. "12x" fails since parsing stops before the end, "0" fails
// the last test, and a number too large for 64 bits comes back as an error.
bool ParseAmount(std::string_view text, std::int64_t& amount) {
  if (text.empty() || text.front() < '0' || text.front() > '9') {
    return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  return error == std::errc() && end == text.data() + text.size() && amount >= 1;
}

// A vertex number of --source or --sink, 1 to MaxVertices, kept from 0.
bool ParseVertex(std::string_view text, std::optional<int>& vertex) {
  std::int64_t number = 0;
  if (!ParseAmount(text, number) || number > MaxVertices) {
    return false;
  }
  vertex = static_cast<int>(number - 1);
  return true;
}

// One line for what is wrong, and where the whole usage is.
int CommandLineError(const std::string& text) {
  std::cerr << ReportText(ReportTexts::Program) << text << '\n'
            << ReportText(ReportTexts::HelpHint);
  return ExitBadCommandLine;
}

// Writes text to standard output as it comes, so that its order with standard error stays;
// false with errno when it cannot be written whole.
bool WriteOut(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int OutputError(int error) {
  std::cerr << ReportTexts::Program << ReportText(ReportTexts::CannotWriteReport)
            << (error == EBADF ? ReportText(ReportTexts::OutputClosed) : FailureReason(error))
            << '\n';
  return ExitUnreadFile;
}

// A closed standard output gets a stand-in that refuses every write, so that no file the
// report opens takes its place and the report's lines go into it.
void HoldClosedOutput() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) >= 0 || errno != EBADF) {
    return;
  }
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd >= 0 && fd != STDOUT_FILENO) {
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
  }
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedOutput();
  UseReportLanguage();
  ReportOptions options;
  bool json = false;
  bool steps = false;
  std::optional<std::string> pictureFolder;
  std::optional<GraphFormat> exchangeFormat;
  std::string exchangeFolder;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg == StandardInputName || arg.empty() || arg.front() != '-') {
      files.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      return WriteOut(ReportText(ReportTexts::Usage)) ? 0 : OutputError(errno);
    } else if (arg == "--version" || arg == "-v") {
      return WriteOut(ReportVersion()) ? 0 : OutputError(errno);
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--orient") {
      options.Orient = true;
    } else if (arg == "--steps") {
      steps = true;
    } else if (arg == "--algorithms" || arg.substr(0, 13) == "--algorithms=") {
      std::string_view value;
      if (arg == "--algorithms") {
        if (i + 1 >= argc) {
          return CommandLineError(ReportText(ReportTexts::BadAlgorithms));
        }
        value = argv[++i];
      } else {
        value = arg.substr(13);
      }
      if (!ParseRunSelection(value, options.Runs)) {
        return CommandLineError(ReportText(ReportTexts::BadAlgorithms));
      }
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
    } else if (arg == "--to") {
      // Each file read is written again in another tool's format.
      if (i + 2 >= argc || !FormatNamed(argv[i + 1])) {
        return CommandLineError(ReportText(ReportTexts::BadTo));
      }
      exchangeFormat = FormatNamed(argv[i + 1]);
      exchangeFolder = std::string(argv[i + 2]);
      i += 2;
    } else if (arg == "--source" || arg.substr(0, 9) == "--source=" || arg == "--sink" ||
               arg.substr(0, 7) == "--sink=") {
      const bool source = arg.substr(0, 8) == "--source";
      const std::size_t name = source ? 8 : 6;
      std::string_view value;
      if (arg.size() == name) {
        value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
      } else {
        value = arg.substr(name + 1);
      }
      if (!ParseVertex(value, source ? options.Source : options.Sink)) {
        return CommandLineError(ReportText(source ? ReportTexts::BadSource : ReportTexts::BadSink));
      }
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
  if (options.Source && options.Sink && *options.Source == *options.Sink) {
    return CommandLineError(ReportText(ReportTexts::SameEnds));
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

  if (exchangeFormat) {
    std::string error;
    if (!PictureDrawing::MakeFolder(exchangeFolder, error)) {
      std::cerr << ReportTexts::Program << error << '\n';
      return ExitUnreadFile;
    }
  }

  int status = 0;
  bool firstText = true;
  for (const std::string& file : files) {
    PolyGraph graph;
    std::string error;
    MatrixMending mending;
    const bool loaded = file == StandardInputName ? LoadFromStandardInput(graph, error, mending)
                                                  : LoadReportFile(file, graph, error, &mending);
    if (!loaded) {
      // The message names the file itself.
      std::cerr << ReportText(ReportTexts::Program)
                << (error.empty() ? file + ": " + ReportText(ReportTexts::CannotRead) : error)
                << '\n';
      status = std::max(status, ExitUnreadFile);
      continue;
    }
    // Ends the graph does not have, or that fall on one vertex: the file is not reported.
    if (int source = 0, sink = 0;
        options.EndsGiven() && !EndsFit(options, graph.VertexCount, source, sink)) {
      std::cout.flush();
      std::cerr << ReportText(ReportTexts::Program) << file << ReportText(ReportTexts::EndsOutside)
                << graph.VertexCount << ReportText(ReportTexts::EndsOutsideMiddle) << source + 1
                << ReportText(ReportTexts::EndsOutsideAnd) << sink + 1
                << ReportText(ReportTexts::EndsOutsideEnd) << '\n';
      status = ExitBadCommandLine;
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
    if (mending.Any()) {
      // One line, as the window says it once: the report is of the mended graph.
      std::cout.flush();
      std::cerr << ReportTexts::Program << ReportText(ReportTexts::MendedStart)
                << (file == StandardInputName
                        ? ReportText(ReportTexts::StandardInput)
                        : ReportText(ReportTexts::MendedFile) + QuotedFileName(file))
                << ReportText(ReportTexts::MendedEnd) << MendingText(mending, "; ") << '\n';
    }
    if (exchangeFormat) {
      std::string error;
      if (!WriteExchangeFile(graph, *exchangeFormat, exchangeFolder, ExchangeName(file), error)) {
        std::cout.flush();
        std::cerr << ReportTexts::Program << error << '\n';
        status = std::max(status, ExitUnreadFile);
      }
    }
    GraphReport report = RunReport(file, graph, options);
    report.Mending = mending;
    if (pictureFolder && steps) {
      std::string error;
      if (!WriteStepPictureFiles(graph, report, *pictureFolder, PictureName(file), error)) {
        std::cout.flush();
        std::cerr << ReportTexts::Program << error << '\n';
        status = std::max(status, ExitUnreadFile);
      }
    }
    std::ostringstream out;
    if (json) {
      WriteJson(out, report, steps);
    } else {
      if (!firstText) {
        out << '\n';
      }
      firstText = false;
      WriteText(out, report, steps);
    }
    // A report that cannot be written ends the run: the next ones could not be either.
    if (!WriteOut(out.view())) {
      return OutputError(errno);
    }
  }
  return status;
}
