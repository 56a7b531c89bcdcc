// Arbitrary bytes as a CSV weights matrix: refused with a reason, or a graph within every limit
// that writes and reads back as itself, with either separator.
#include <cstddef>
#include <cstdint>

#include "fuzz/exchange_checks.h"
#include "model/csv_format.h"

namespace {

std::string WriteWithSemicolons(const PolyGraph& graph) {
  return FormatCsv(graph, ';');
}

std::string WriteWithCommas(const PolyGraph& graph) {
  return FormatCsv(graph, ',');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckReader(bytes, ParseCsv, WriteWithSemicolons, false);
  CheckReader(bytes, ParseCsv, WriteWithCommas, false);
  return 0;
}
