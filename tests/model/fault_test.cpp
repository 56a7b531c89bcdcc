// Saves that fail on a full or read-only file system keep the old file, and a load of any
// truncated file either succeeds or leaves the graph as it was.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/graph_state.h"
#include "model/poly_graph.h"
#include "support/test_files.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Mounts made by these tests live in a mount namespace of the test process alone, so they
// vanish with it even when a test dies half way. Empty when the machine allows no mounts.
std::string PrivateMountsProblem() {
  static const std::string problem = []() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0) {
      return std::string("cannot make a private mount namespace: ") + std::strerror(errno);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("cannot make mounts private: ") + std::strerror(errno);
    }
    return {};
  }();
  return problem;
}

// A small tmpfs over a fresh scratch folder, unmounted at the end of the test.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::string& name) : Folder(ScratchFolder(name)) {
    Problem = PrivateMountsProblem();
    if (Problem.empty() && ::mount("tmpfs", Folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
      Problem = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    Mounted = Problem.empty();
  }
  ~SmallFileSystem() {
    if (Mounted) {
      ::umount2(Folder.c_str(), MNT_DETACH);
    }
  }
  bool MakeReadOnly() {
    return ::mount(nullptr, Folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
  }

  std::string Folder;
  std::string Problem;
  bool Mounted = false;
};

PolyGraph SavedGraph() {
  PolyGraph g(nullptr);
  g.Undirected = false;
  for (int v = 0; v < 10; ++v) {
    g.AddVertex(1000 + v, 2000 + v);
  }
  g.ComputeExtents();
  g.FillMatrix(g.Weights, MaxWeight);
  g.FillMatrix(g.Costs, MaxWeight);
  g.HasCosts = true;
  return g;
}

TEST(FaultTest, FullFileSystemKeepsTheOldFile) {
  SmallFileSystem disk("fault-full");
  if (!disk.Mounted) {
    GTEST_SKIP() << disk.Problem;
  }
  const std::string name = disk.Folder + "/graph.tgr";
  const std::string old = ReadBytes(FixturePath("directed.tgr"));
  WriteBytes(name, old);
  {
    // Fill every block that is left.
    std::ofstream filler(disk.Folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      filler.flush();
    }
  }
  PolyGraph g = SavedGraph();
  std::string error;
  EXPECT_FALSE(g.SaveToFile(name, &error));
  EXPECT_NE(error.find("на диске нет места"), std::string::npos) << error;
  EXPECT_NE(error.find("«" + name + "»"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(name), old);
  EXPECT_EQ(FolderEntries(disk.Folder), (std::vector<std::string>{"filler", "graph.tgr"}));

  // With room again, the same save goes through.
  fs::remove(disk.Folder + "/filler");
  EXPECT_TRUE(g.SaveToFile(name, &error)) << error;
  PolyGraph back(nullptr);
  ASSERT_TRUE(back.LoadFromFile(name));
  EXPECT_EQ(back.VertexCount, 10);
  EXPECT_EQ(back.Weights[3][4], MaxWeight);
}

TEST(FaultTest, ReadOnlyMountKeepsTheOldFile) {
  SmallFileSystem disk("fault-read-only");
  if (!disk.Mounted) {
    GTEST_SKIP() << disk.Problem;
  }
  const std::string name = disk.Folder + "/graph.tgr";
  const std::string old = ReadBytes(FixturePath("undirected.tgr"));
  WriteBytes(name, old);
  ASSERT_TRUE(disk.MakeReadOnly()) << std::strerror(errno);

  PolyGraph g = SavedGraph();
  std::string error;
  EXPECT_FALSE(g.SaveToFile(name, &error));
  EXPECT_NE(error.find("только для чтения"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(name), old);
  EXPECT_EQ(FolderEntries(disk.Folder), std::vector<std::string>{"graph.tgr"});
  // The old file still loads as it was.
  PolyGraph back(nullptr);
  ASSERT_TRUE(back.LoadFromFile(name));
  EXPECT_EQ(back.EdgeCount, 3);
}

// Every prefix of a real file: a refused one leaves the graph exactly as it was; a read one
// holds the file's own values or what an early end reads as (no arc, no cost).
TEST(FaultTest, EveryTruncatedPrefixLoadsOrLeavesTheGraphAlone) {
  const std::string folder = ScratchFolder("fault-prefixes");
  for (const char* fixture : {"directed.tgr", "hand_written.tgr", "count_first.tgr"}) {
    const std::string whole = ReadBytes(FixturePath(fixture));
    PolyGraph full(nullptr);
    ASSERT_TRUE(full.LoadFromFile(FixturePath(fixture)));
    int refused = 0;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
      SCOPED_TRACE(std::string(fixture) + " cut at " + std::to_string(length));
      const std::string name = folder + "/prefix.tgr";
      WriteBytes(name, whole.substr(0, length));
      PolyGraph g = BusyGraph();
      const PolyGraph before = g;
      std::string error;
      if (!g.LoadFromFile(name, &error)) {
        ++refused;
        EXPECT_TRUE(SameGraph(g, before));
        EXPECT_FALSE(error.empty());
        continue;
      }
      ASSERT_TRUE(g.VertexCount == 0 || g.VertexCount == full.VertexCount) << g.VertexCount;
      EXPECT_EQ(g.Undirected, full.Undirected);
      for (int i = 0; i < g.VertexCount; ++i) {
        for (int j = 0; j < g.VertexCount; ++j) {
          EXPECT_TRUE(
              g.Weights[i][j] == full.Weights[i][j] || g.Weights[i][j] == NoEdge ||
              std::to_string(full.Weights[i][j]).starts_with(std::to_string(g.Weights[i][j])));
          EXPECT_TRUE(g.Costs[i][j] == full.Costs[i][j] || g.Costs[i][j] == 0 ||
                      std::to_string(full.Costs[i][j]).starts_with(std::to_string(g.Costs[i][j])));
        }
      }
      EXPECT_LE(g.EdgeCount, full.EdgeCount);
      EXPECT_TRUE(g.Ready);
    }
    // The cut inside the first word is refused; the full file is read.
    EXPECT_GT(refused, 0);
  }
}

}  // namespace
