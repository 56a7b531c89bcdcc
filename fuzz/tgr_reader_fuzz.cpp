// Arbitrary bytes as a graph file: the load either refuses with a message and leaves the graph
// alone, or gives a graph within every limit; writing that graph and reading it back gives the
// same graph, and writing it again gives the same bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/poly_graph.h"
#include "model/tgr_format.h"

namespace {

// The load goes through a real file name: an in-memory file seen through /proc.
const std::string& InputFileName() {
  // The descriptor is made once and stays open for the whole run, because a name such as
  // /proc/self/fd/5 works only while descriptor 5 is open.
  static const std::string name = [] {
    const int fd = ::memfd_create("fuzz.tgr", 0);
    Require(fd >= 0, "memfd_create");
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return name;
}

void WriteInput(const std::uint8_t* data, std::size_t size) {
  // sizeof counts the literal's closing null, so the minus 1 gives the prefix length of 14, and
  // "/proc/self/fd/5" yields "5".
  const int fd = std::stoi(InputFileName().substr(sizeof "/proc/self/fd/" - 1));
  // The file is reused between inputs: without the cut, a 10-byte input after a 100-byte one would
  // keep 90 old bytes at its end.
  Require(::ftruncate(fd, 0) == 0, "ftruncate");
  std::size_t done = 0;
  while (done < size) {
    // pwrite may store fewer bytes than asked, so the loop goes on from done. An empty input skips
    // the loop and leaves an empty file.
    const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    Require(n > 0, "pwrite");
    done += static_cast<std::size_t>(n);
  }
}

// Run both on the graph loaded by name and on the one ApplyTgr fills, so the derived fields (edge
// count, picture size, Ready) must be right on either path.
void CheckLimits(const PolyGraph& g) {
  const int n = g.VertexCount;
  Require(n >= 0 && n <= MaxVertices, "vertex count");
  Require(g.Weights.Size() == n && g.Costs.Size() == n && g.Flows.Size() == n, "matrix sizes");
  int edges = 0;
  // Starting from 0 means a graph without vertices is still expected to have a picture of
  // VertexRadius + 18 each way.
  std::int64_t widest = 0;
  std::int64_t highest = 0;
  for (int i = 0; i < n; ++i) {
    Require(static_cast<int>(g.Weights[i].size()) == n && static_cast<int>(g.Costs[i].size()) == n,
            "row sizes");
    Require(g.Vertices[i].X >= 0 && g.Vertices[i].X <= MaxTgrCoordinate, "x");
    Require(g.Vertices[i].Y >= 0 && g.Vertices[i].Y <= MaxTgrCoordinate, "y");
    widest = std::max<std::int64_t>(widest, g.Vertices[i].X);
    highest = std::max<std::int64_t>(highest, g.Vertices[i].Y);
    for (int j = 0; j < n; ++j) {
      Require(g.Weights[i][j] > 0 && (g.Weights[i][j] <= MaxWeight || g.Weights[i][j] == NoEdge),
              "weights are arcs or NoEdge");
      Require(i != j || g.Weights[i][j] == NoEdge, "no loops");
      Require(!g.Undirected || g.Weights[i][j] == g.Weights[j][i], "one weight for an edge");
      // Where there is no edge the two costs may differ; they have to agree only when the pair is
      // joined.
      Require(!g.Undirected || g.Weights[i][j] == NoEdge || g.Costs[i][j] == g.Costs[j][i],
              "one cost for an edge");
      Require(g.Costs[i][j] >= 0 && g.Costs[i][j] <= MaxWeight, "costs");
      Require(g.HasCosts || g.Costs[i][j] == 0, "no costs without a cost section");
      // NoEdge lies above MaxWeight, so this one comparison leaves out missing arcs.
      if (g.Weights[i][j] <= MaxWeight && (!g.Undirected || j > i)) {
        ++edges;
      }
    }
  }
  Require(g.EdgeCount == edges, "edge count");
  Require(g.PictureWidth == widest + g.VertexRadius + 18, "picture width");
  Require(g.PictureHeight == highest + g.VertexRadius + 18, "picture height");
  // StartingGraph selects vertex 1, so a loaded file with a single vertex must not keep that
  // selection (1 < 1 fails). Negative values pass.
  Require(g.SelFirst < n && g.SelSecond < n, "selection");
  Require(g.Ready, "ready");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteInput(data, size);
  PolyGraph first = StartingGraph();
  std::string error;
  const bool loaded = first.LoadFromFile(InputFileName(), &error);

  // The file and the bytes give the same verdict.
  std::string problem;
  // The same bytes are parsed directly as well, which gives a second verdict to hold the file load
  // against and fills problem separately from error.
  const auto parsed =
      ParseTgr(std::string_view(reinterpret_cast<const char*>(data), size), problem);
  Require(loaded == parsed.has_value(), "file and bytes agree");
  if (!loaded) {
    Require(StillStartingGraph(first), "a refused file leaves the graph alone");
    Require(error.find(InputFileName()) != std::string::npos && !problem.empty(),
            "a refusal says what is wrong");
    return 0;
  }
  CheckLimits(first);
  // StartingGraph sets CostView, so a load that reset the whole graph would be caught here.
  Require(first.DisplayMode == CostView, "fields the file does not hold stay");

  const std::string written = FormatTgr(first);
  const auto reread = ParseTgr(written, problem);
  Require(reread.has_value(), "a written file reads back");
  // Mending is allowed for the arbitrary input, but the writer's own output must already follow
  // the reader's rules.
  Require(!reread->Mending.Any(), "a written file needs no mending");
  // Filled over the starting graph and not an empty one, so that leftovers, such as its edge of
  // weight 5, would show up in the comparisons below.
  PolyGraph second = StartingGraph();
  ApplyTgr(*reread, second);
  CheckLimits(second);
  Require(second.Undirected == first.Undirected && second.VertexCount == first.VertexCount,
          "same orientation and count");
  Require(second.Vertices == first.Vertices, "same positions");
  Require(second.Costs == first.Costs && second.HasCosts == first.HasCosts, "same costs");
  Require(second.EdgeCount == first.EdgeCount, "same edge count");
  for (int i = 0; i < first.VertexCount; ++i) {
    for (int j = 0; j < first.VertexCount; ++j) {
      // A weight above MaxWeight means no arc; it is written as 0 and comes back as NoEdge.
      const std::int32_t expected = first.Weights[i][j] > MaxWeight ? NoEdge : first.Weights[i][j];
      Require(second.Weights[i][j] == expected, "same weights");
    }
  }
  Require(FormatTgr(second) == written, "writing again gives the same bytes");
  return 0;
}
