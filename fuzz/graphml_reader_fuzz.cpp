// Arbitrary bytes as a GraphML file, read with Qt's XML stream reader: refused with a reason, or
// a graph within every limit that writes and reads back as itself.
#include <cstddef>
#include <cstdint>

#include "exchange/graphml_format.h"
#include "fuzz/exchange_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckReader(std::string_view(reinterpret_cast<const char*>(data), size), ParseGraphml,
              FormatGraphml, true);
  return 0;
}
