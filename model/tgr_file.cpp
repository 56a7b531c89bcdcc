// Reading and writing .tgr files. A load reads and parses the whole file before it touches
// the graph; a save goes through the safe writer, so a failure never destroys the previous
// file.
#include <string>

#include "model/file_messages.h"
#include "model/poly_graph.h"
#include "model/safe_file.h"
#include "model/scratch_file.h"
#include "model/tgr_format.h"
#include "model/tgr_texts.h"

namespace {

// Both writers pass through here because FormatTgr walks Weights and Costs as VertexCount by
// VertexCount tables; with a smaller matrix it would index past the end. The count range is the
// one ParseTgr accepts.
bool CheckSize(const PolyGraph& graph, const std::string& fileName, std::string* errorText) {
  if (graph.VertexCount >= 0 && graph.VertexCount <= MaxVertices &&
      graph.Weights.Size() == graph.VertexCount && graph.Costs.Size() == graph.VertexCount) {
    return true;
  }
  if (errorText) {
    *errorText = Said(TgrTexts::Damaged, {QuotedFileName(fileName)});
  }
  return false;
}

}  // namespace

bool PolyGraph::SaveToFile(const std::string& fileName, std::string* errorText) {
  // The short circuit matters: the graph is formatted only after the check passes, and a refused
  // graph leaves the file on disk alone.
  return CheckSize(*this, fileName, errorText) &&
         WriteFileSafely(fileName, FormatTgr(*this), errorText);
}

bool PolyGraph::LoadFromFile(const std::string& fileName, std::string* errorText,
                             MatrixMending* mending) {
  std::string bytes;
  const ReadResult read = ReadRegularFile(fileName, MaxTgrFileSize, bytes, errorText);
  if (read == ReadResult::Failed) {
    return false;
  }
  if (read == ReadResult::TooLong) {
    // For the limit of 1 << 20 bytes the message says 1024 KiB.
    if (errorText) {
      *errorText = Said(TgrTexts::TooLong,
                        {QuotedFileName(fileName), std::to_string(MaxTgrFileSize / 1024)});
    }
    return false;
  }
  std::string problem;
  // Parsing fills a separate TgrContents, so a refusal at any point, even in the last matrix row,
  // leaves the graph as it was.
  const std::optional<TgrContents> contents = ParseTgr(bytes, problem);
  if (!contents) {
    if (errorText) {
      *errorText = Said(TgrTexts::NotRead, {QuotedFileName(fileName), problem});
    }
    return false;
  }
  ApplyTgr(*contents, *this);
  // Set only on success; after a failed load the caller's value is unchanged.
  if (mending) {
    *mending = contents->Mending;
  }
  return true;
}

bool SaveScratchFile(const PolyGraph& graph, const std::string& fileName) {
  // The null errorText makes both steps silent, leaving the result as the sole sign of failure.
  return CheckSize(graph, fileName, nullptr) &&
         ReplaceNameWithFile(fileName, FormatTgr(graph), nullptr);
}
