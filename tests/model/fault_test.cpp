// Saves that fail on a full or read-only file system keep the old file, a save killed at any
// moment leaves a whole file and nothing else, and a load of any truncated file either
// succeeds or leaves the graph as it was.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/graph_state.h"
#include "model/poly_graph.h"
#include "model/tgr_format.h"
#include "support/small_file_system.h"
#include "support/test_files.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

PolyGraph SavedGraph() {
  PolyGraph g;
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

// Fills every block that is left on the file system of folder.
void FillUp(const std::string& folder) {
  std::ofstream filler(folder + "/filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    filler.flush();
  }
}

// A full disk refuses the save before anything changes: the old file keeps its content under
// every name it has (a hard-linked file is written in place), a new file is not made, and the
// message speaks of a previous file only where there was one. With room again the save goes
// through, the hard link still shared.
TEST(FaultTest, FullFileSystemKeepsTheOldFile) {
  struct Case {
    const char* Name;
    std::vector<std::string> Names;  // the file's names, none for a new file
    std::string Old;
  };
  const std::string example = ReadBytes(FixturePath("directed.tgr"));
  const std::vector<Case> cases = {
      {"a file", {"graph.tgr"}, example},
      // Empty, so that writing it in place needs room too (a graph fits in one page).
      {"an empty file with two names", {"graph.tgr", "other-name.tgr"}, ""},
      {"a new file", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SmallFileSystem disk("fault-full");
    if (!disk.Mounted) {
      GTEST_SKIP() << disk.Problem;
    }
    const std::string name = disk.Folder + "/graph.tgr";
    const std::string& old = c.Old;
    std::vector<std::string> entries = {"filler"};
    for (std::size_t i = 0; i < c.Names.size(); ++i) {
      if (i == 0) {
        WriteBytes(name, old);
      } else {
        fs::create_hard_link(name, disk.Folder + "/" + c.Names[i]);
      }
      entries.push_back(c.Names[i]);
    }
    std::sort(entries.begin(), entries.end());
    FillUp(disk.Folder);
    PolyGraph g = SavedGraph();
    std::string error;
    EXPECT_FALSE(g.SaveToFile(name, &error));
    EXPECT_NE(error.find("на диске нет места"), std::string::npos) << error;
    EXPECT_NE(error.find("«" + name + "»"), std::string::npos) << error;
    EXPECT_EQ(error.find("Прежний файл не изменён") != std::string::npos, !c.Names.empty())
        << error;
    for (const std::string& each : c.Names) {
      EXPECT_EQ(ReadBytes(disk.Folder + "/" + each), old) << each;
    }
    EXPECT_EQ(FolderEntries(disk.Folder), entries);

    // With room again, the same save goes through.
    fs::remove(disk.Folder + "/filler");
    EXPECT_TRUE(g.SaveToFile(name, &error)) << error;
    PolyGraph back;
    ASSERT_TRUE(back.LoadFromFile(name));
    EXPECT_EQ(back.VertexCount, 10);
    EXPECT_EQ(back.Weights[3][4], MaxWeight);
    for (const std::string& each : c.Names) {
      EXPECT_EQ(ReadBytes(disk.Folder + "/" + each), FormatTgr(g)) << each;
    }
  }
}

// Saves killed at random moments, one after another: the file always holds one whole graph,
// the old one or one of the new ones; a kill in the instant before the rename leaves at most
// one temporary file, and once the next save has run none is left.
TEST(FaultTest, AKilledSaveLeavesAWholeFileAndNoTemporary) {
  SmallFileSystem disk("fault-killed", "1m");
  if (!disk.Mounted) {
    GTEST_SKIP() << disk.Problem;
  }
  const std::string name = disk.Folder + "/doc.tgr";
  PolyGraph first = SavedGraph();
  PolyGraph second = SavedGraph();
  second.Undirected = true;
  second.HasCosts = false;
  const std::string old = ReadBytes(FixturePath("directed.tgr"));
  WriteBytes(name, old);
  const std::vector<std::string> whole = {old, FormatTgr(first), FormatTgr(second)};
  std::mt19937 random(20240521);
  int leftBehind = 0;
  constexpr int Kills = 300;
  for (int kill = 0; kill < Kills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int round = 0;; ++round) {
        (round % 2 == 0 ? first : second).SaveToFile(name);
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string now = ReadBytes(name);
    ASSERT_NE(std::find(whole.begin(), whole.end(), now), whole.end())
        << "kill " << kill << " left " << now.size() << " bytes";
    // Each save first removes what a killed one left, so they never pile up.
    const int temporaries = static_cast<int>(FolderEntries(disk.Folder).size()) - 1;
    ASSERT_LE(temporaries, 1) << "after kill " << kill;
    leftBehind += temporaries;
  }
  RecordProperty("KillsThatLeftATemporaryForTheNextSave", leftBehind);
  std::string error;
  ASSERT_TRUE(first.SaveToFile(name, &error)) << error;
  EXPECT_EQ(FolderEntries(disk.Folder), std::vector<std::string>{"doc.tgr"});
}

// A file with two names is written in place, and a kill at any moment of that still leaves it
// holding one whole graph: never the new graph followed by the tail of a longer old one. What
// the save started is finished before the file is looked at (the kill ends the saving process;
// whatever that process left running is waited for).
TEST(FaultTest, AKilledSaveOfAFileWithTwoNamesLeavesAWholeFile) {
  SmallFileSystem disk("fault-killed-in-place", "1m");
  if (!disk.Mounted) {
    GTEST_SKIP() << disk.Problem;
  }
  // Processes the killed saves leave behind become this test's to wait for.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const std::string name = disk.Folder + "/doc.tgr";
  const std::string other = disk.Folder + "/other-name.tgr";
  // A long graph and a short one, so that each save of the short one cuts the file.
  PolyGraph longer = SavedGraph();
  PolyGraph shorter;
  shorter.AddVertex(10, 10);
  shorter.AddVertex(20, 20);
  shorter.ComputeExtents();
  shorter.FillMatrix(shorter.Weights, NoEdge);
  shorter.SetEdge(0, 1, 1, 0);
  WriteBytes(name, FormatTgr(longer));
  fs::create_hard_link(name, other);
  const std::vector<std::string> whole = {FormatTgr(longer), FormatTgr(shorter)};
  std::mt19937 random(20270102);
  constexpr int Kills = 600;
  int mixed = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int round = 0;; ++round) {
        (round % 2 == 0 ? shorter : longer).SaveToFile(name);
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    while (::waitpid(-1, &status, 0) > 0) {
    }
    const std::string now = ReadBytes(name);
    EXPECT_EQ(ReadBytes(other), now);
    if (std::find(whole.begin(), whole.end(), now) == whole.end()) {
      ++mixed;
      // The next save must start from a whole file again.
      WriteBytes(name, FormatTgr(longer));
    }
  }
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  EXPECT_EQ(mixed, 0) << "of " << Kills << " kills";
  struct stat a {};
  struct stat b {};
  ASSERT_EQ(::stat(name.c_str(), &a), 0);
  ASSERT_EQ(::stat(other.c_str(), &b), 0);
  EXPECT_EQ(a.st_ino, b.st_ino);
  std::string error;
  ASSERT_TRUE(longer.SaveToFile(name, &error)) << error;
  EXPECT_EQ(FolderEntries(disk.Folder), (std::vector<std::string>{"doc.tgr", "other-name.tgr"}));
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
  PolyGraph back;
  ASSERT_TRUE(back.LoadFromFile(name));
  EXPECT_EQ(back.EdgeCount, 3);
}

// Every prefix of a real file: a refused one leaves the graph exactly as it was; a read one
// holds the file's own values or what an early end reads as (no arc, no cost).
TEST(FaultTest, EveryTruncatedPrefixLoadsOrLeavesTheGraphAlone) {
  const std::string folder = ScratchFolder("fault-prefixes");
  for (const char* fixture : {"directed.tgr", "hand_written.tgr", "count_first.tgr"}) {
    const std::string whole = ReadBytes(FixturePath(fixture));
    PolyGraph full;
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
