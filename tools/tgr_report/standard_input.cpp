/*
 * Gathers standard input into one string up to its end, parses it, and only then touches the
 * caller's graph and mending, so each failure returns before either changes.
 */
#include "tools/tgr_report/standard_input.h"

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "model/file_messages.h"
#include "model/poly_graph.h"
#include "model/tgr_format.h"
#include "tools/tgr_report/standard_input_texts.h"

bool LoadFromStandardInput(PolyGraph& graph, std::string& error, MatrixMending& mending) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // A signal interrupted the read before it gave any bytes; nothing is lost by asking again.
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      error = Said(StandardInputTexts::NotRead, {FailureReason(errno)});
      return false;
    }
    if (got == 0) {
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
    // Checked after each chunk, so endless input stops within one buffer of the limit; exactly the
    // limit still passes.
    if (bytes.size() > MaxTgrFileSize) {
      error = Said(StandardInputTexts::TooLong, {std::to_string(MaxTgrFileSize / 1024)});
      return false;
    }
  }
  std::string problem;
  const std::optional<TgrContents> contents = ParseTgr(bytes, problem);
  if (!contents) {
    error = Said(StandardInputTexts::NotRead, {problem});
    return false;
  }
  ApplyTgr(*contents, graph);
  mending = contents->Mending;
  return true;
}
