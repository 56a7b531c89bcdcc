#include "tools/tgr_report/standard_input.h"

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "model/file_messages.h"
#include "model/poly_graph.h"
#include "model/tgr_format.h"

namespace {

const char* const NotRead = "Стандартный ввод не прочитан: ";

}  // namespace

bool LoadFromStandardInput(PolyGraph& graph, std::string& error, MatrixMending& mending) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      error = std::string(NotRead) + FailureReason(errno) + ".";
      return false;
    }
    if (got == 0) {
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > MaxTgrFileSize) {
      error = std::string(NotRead) + "в нём больше " + std::to_string(MaxTgrFileSize / 1024) +
              " КиБ, это не граф.";
      return false;
    }
  }
  std::string problem;
  const std::optional<TgrContents> contents = ParseTgr(bytes, problem);
  if (!contents) {
    error = std::string(NotRead) + problem + ".";
    return false;
  }
  ApplyTgr(*contents, graph);
  mending = contents->Mending;
  return true;
}
