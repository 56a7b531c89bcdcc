// Reading and writing .tgr files: the exact bytes of the writer, the leniencies of the
// reader, refused files that leave the graph untouched, and saves that fail safely.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/graph_state.h"
#include "model/poly_graph.h"
#include "model/tgr_format.h"
#include "support/test_files.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t N = NoEdge;
using Matrix = std::vector<std::vector<std::int32_t>>;

Matrix ToMatrix(const ContMatrix& m) {
  Matrix out;
  for (int i = 0; i < m.Size(); ++i) {
    out.push_back(m[i]);
  }
  return out;
}

std::vector<Point> Positions(const PolyGraph& g) {
  std::vector<Point> out;
  for (int v = 0; v < g.VertexCount; ++v) {
    out.push_back(Point{g.Vertices[v].X, g.Vertices[v].Y});
  }
  return out;
}

// The directed three-vertex graph with three costed arcs.
PolyGraph ExampleGraph(bool undirected) {
  PolyGraph g(nullptr);
  g.Undirected = undirected;
  g.AddVertex(40, 50);
  g.AddVertex(300, 20);
  g.AddVertex(150, 200);
  g.ComputeExtents();
  g.FillMatrix(g.Weights, NoEdge);
  g.SetEdge(0, 1, 5, 2);
  g.SetEdge(0, 2, 3, 4);
  g.SetEdge(1, 2, 7, 1);
  g.HasCosts = true;
  return g;
}

TEST(TgrFile, WritesTheDirectedExampleByteForByteAndReadsItBack) {
  const std::string folder = ScratchFolder("tgr-directed");
  const std::string name = folder + "/example.tgr";
  PolyGraph g = ExampleGraph(false);
  std::string error = "untouched";
  ASSERT_TRUE(g.SaveToFile(name, &error));
  EXPECT_EQ(error, "untouched");

  const std::string expected =
      "FALSE\r\n3\r\n40 50\r\n300 20\r\n150 200\r\n0 5 3 \r\n0 0 7 \r\n0 0 0 \r\n\r\nTRUE\r\n"
      "0 2 4 0 0 1 0 0 0 ";
  EXPECT_EQ(ReadBytes(name), expected);
  EXPECT_EQ(ReadBytes(FixturePath("directed.tgr")), expected);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"example.tgr"});

  PolyGraph back(nullptr);
  ASSERT_TRUE(back.LoadFromFile(FixturePath("directed.tgr"), &error));
  EXPECT_FALSE(back.Undirected);
  EXPECT_EQ(back.VertexCount, 3);
  EXPECT_EQ(ToMatrix(back.Weights), (Matrix{{N, 5, 3}, {N, N, 7}, {N, N, N}}));
  EXPECT_EQ(ToMatrix(back.Costs), (Matrix{{0, 2, 4}, {0, 0, 1}, {0, 0, 0}}));
  EXPECT_EQ(back.EdgeCount, 3);
  EXPECT_TRUE(back.HasCosts);
  EXPECT_TRUE(back.Ready);
  EXPECT_EQ(back.PictureWidth, 331);
  EXPECT_EQ(back.PictureHeight, 231);
  EXPECT_EQ(Positions(back), (std::vector<Point>{{40, 50}, {300, 20}, {150, 200}}));
}

TEST(TgrFile, UndirectedExampleCountsOnlyTheCellsAboveTheDiagonal) {
  const std::string name = ScratchFolder("tgr-undirected") + "/example.tgr";
  PolyGraph g = ExampleGraph(true);
  ASSERT_TRUE(g.SaveToFile(name));
  EXPECT_EQ(ReadBytes(name), ReadBytes(FixturePath("undirected.tgr")));
  EXPECT_EQ(ReadBytes(name).substr(0, 6), "TRUE\r\n");

  PolyGraph back(nullptr);
  ASSERT_TRUE(back.LoadFromFile(name));
  EXPECT_TRUE(back.Undirected);
  EXPECT_EQ(ToMatrix(back.Weights), (Matrix{{N, 5, 3}, {5, N, 7}, {3, 7, N}}));
  EXPECT_EQ(back.EdgeCount, 3);
}

TEST(TgrFile, WritesAGraphWithoutCostsAndAnEmptyGraph) {
  const std::string folder = ScratchFolder("tgr-no-costs");
  PolyGraph g = ExampleGraph(false);
  g.HasCosts = false;
  g.Weights[2][0] = MaxWeight;  // the largest weight is written as it is
  g.Weights[2][1] = -4;         // missing weights of every kind are written as 0
  g.Weights[1][0] = 0;
  ASSERT_TRUE(g.SaveToFile(folder + "/a.tgr"));
  EXPECT_EQ(ReadBytes(folder + "/a.tgr"),
            "FALSE\r\n3\r\n40 50\r\n300 20\r\n150 200\r\n0 5 3 \r\n0 0 7 \r\n214748363 0 0 "
            "\r\n\r\nFALSE\r\n");

  PolyGraph empty(nullptr);
  empty.Undirected = true;
  ASSERT_TRUE(empty.SaveToFile(folder + "/empty.tgr"));
  EXPECT_EQ(ReadBytes(folder + "/empty.tgr"), "TRUE\r\n0\r\n\r\nFALSE\r\n");
  empty.HasCosts = true;
  ASSERT_TRUE(empty.SaveToFile(folder + "/empty-costs.tgr"));
  PolyGraph back(nullptr);
  ASSERT_TRUE(back.LoadFromFile(folder + "/empty-costs.tgr"));
  EXPECT_EQ(back.VertexCount, 0);
  EXPECT_TRUE(back.HasCosts);
  EXPECT_EQ(back.PictureWidth, 31);
}

struct LenientCase {
  const char* Name;
  std::string Bytes;
  bool Undirected;
  std::vector<Point> Positions;
  Matrix Weights;
  int EdgeCount;
  bool HasCosts;
  Matrix Costs;
};

TEST(TgrFile, ReaderToleratesWhatHandWrittenFilesDo) {
  const Matrix noCosts(3, std::vector<std::int32_t>(3, 0));
  const std::vector<Point> example{{40, 50}, {300, 20}, {150, 200}};
  const std::string vertices = "40 50\r\n300 20\r\n150 200\r\n";
  const std::string matrix = "0 5 3 \r\n0 0 7 \r\n0 0 0 \r\n";
  const Matrix exampleWeights{{N, 5, 3}, {N, N, 7}, {N, N, N}};
  const std::vector<LenientCase> cases = {
      {"count on the first line",
       ReadBytes(FixturePath("count_first.tgr")),
       true,
       example,
       {{N, 5, 3}, {5, N, 7}, {3, 7, N}},
       3,
       false,
       noCosts},
      {"blanks, signs, rows spread over lines, text after a position",
       ReadBytes(FixturePath("hand_written.tgr")),
       false,
       {{0, 12}, {300, 20}, {150, 200}},
       exampleWeights,
       3,
       false,
       noCosts},
      {"ends right after the weights", "FALSE\r\n3\r\n" + vertices + matrix, false, example,
       exampleWeights, 3, false, noCosts},
      {"ends after the empty line", "FALSE\r\n3\r\n" + vertices + matrix + "\r\n", false, example,
       exampleWeights, 3, false, noCosts},
      {"cost header FALSE", "FALSE\r\n3\r\n" + vertices + matrix + "\r\nFALSE\r\n0 9 9 0 0 9 0 0 0",
       false, example, exampleWeights, 3, false, noCosts},
      {"cost header with a trailing space is no header",
       "FALSE\r\n3\r\n" + vertices + matrix + "\r\nTRUE \r\n0 9 9 0 0 9 0 0 0", false, example,
       exampleWeights, 3, false, noCosts},
      {"zero and negative weights, negative and huge costs, a weight above the limit",
       "FALSE\r\n3\r\n" + vertices + "0 -5 3\r\n-2147483648 0 300000000\r\n2 0 0\r\n\r\nTRUE\r\n" +
           "0 -1 2 0 0 214748364 5 0 0",
       false,
       example,
       {{N, N, 3}, {N, N, 300000000}, {2, N, N}},
       2,
       true,
       {{0, 0, 2}, {0, 0, 0}, {5, 0, 0}}},
      {"early end inside the positions",
       "FALSE\r\n3\r\n40 50\r\n300",
       false,
       {{40, 50}, {300, 0}, {0, 0}},
       Matrix(3, std::vector<std::int32_t>(3, N)),
       0,
       false,
       noCosts},
      {"early end inside the costs",
       "FALSE\r\n3\r\n" + vertices + matrix + "\r\nTRUE\r\n0 2 4 0",
       false,
       example,
       exampleWeights,
       3,
       true,
       {{0, 2, 4}, {0, 0, 0}, {0, 0, 0}}},
      {"negative coordinates move to 0",
       "TRUE\r\n2\r\n-7 12\r\n-2147483648 -1\r\n0 1\r\n1 0\r\n",
       true,
       {{0, 12}, {0, 0}},
       {{N, 1}, {1, N}},
       1,
       false,
       Matrix(2, {0, 0})},
      {"LF line ends and a byte order mark",
       "\xEF\xBB\xBF"
       "FALSE\n3\n40 50\n300 20\n150 200\n"
       "0 5 3\n0 0 7\n0 0 0\n\nTRUE\n0 2 4 0 0 1 0 0 0\n",
       false,
       example,
       exampleWeights,
       3,
       true,
       {{0, 2, 4}, {0, 0, 1}, {0, 0, 0}}},
      {"no vertices", "FALSE\r\n0\r\n\r\nTRUE\r\n", false, {}, {}, 0, true, {}},
      {"only the orientation", "FALSE", false, {}, {}, 0, false, {}},
      {"a token of more than 32 characters is read as two numbers",
       "TRUE\r\n1\r\n" + std::string(32, '0') + "7 5\r\n0\r\n",
       true,
       {{0, 7}},
       {{N}},
       0,
       false,
       {{0}}},
  };
  const std::string folder = ScratchFolder("tgr-lenient");
  for (const LenientCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string name = folder + "/case.tgr";
    WriteBytes(name, c.Bytes);
    PolyGraph g = BusyGraph();
    std::string error;
    ASSERT_TRUE(g.LoadFromFile(name, &error)) << error;
    EXPECT_EQ(g.Undirected, c.Undirected);
    EXPECT_EQ(g.VertexCount, static_cast<int>(c.Positions.size()));
    EXPECT_EQ(Positions(g), c.Positions);
    EXPECT_EQ(ToMatrix(g.Weights), c.Weights);
    EXPECT_EQ(g.EdgeCount, c.EdgeCount);
    EXPECT_EQ(g.HasCosts, c.HasCosts);
    EXPECT_EQ(ToMatrix(g.Costs), c.Costs);
    EXPECT_TRUE(g.Ready);
  }
}

TEST(TgrFile, LoadKeepsTheFieldsTheFileDoesNotMention) {
  PolyGraph g = BusyGraph();
  const PolyGraph before = g;
  ASSERT_TRUE(g.LoadFromFile(FixturePath("directed.tgr")));
  EXPECT_EQ(g.DisplayMode, before.DisplayMode);
  EXPECT_EQ(g.Editing, before.Editing);
  EXPECT_EQ(g.SelFirst, 2);
  EXPECT_EQ(g.SelSecond, -1);  // vertex 3 is gone: nothing stays selected past the table
  EXPECT_EQ(g.VertexFont, before.VertexFont);
  EXPECT_EQ(g.LabelFont, before.LabelFont);
  // Flows are resized to the new count, keeping the overlap.
  EXPECT_EQ(ToMatrix(g.Flows), (Matrix{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
}

TEST(TgrFile, SavingAFreshLayoutAndReadingItBackMakesItsZerosMissingArcs) {
  PolyGraph g(nullptr);
  g.Undirected = true;
  g.AddVertex(10, 10);
  g.AddVertex(80, 10);
  g.AddVertex(40, 70);
  g.ComputeExtents();
  ASSERT_EQ(g.Weights[0][1], 0);
  const std::string name = ScratchFolder("tgr-fresh") + "/newgraph.tgr.bak";
  ASSERT_TRUE(g.SaveToFile(name));
  ASSERT_TRUE(g.LoadFromFile(name));
  EXPECT_EQ(ToMatrix(g.Weights), Matrix(3, std::vector<std::int32_t>(3, N)));
  EXPECT_EQ(g.EdgeCount, 0);
  EXPECT_FALSE(g.HasCosts);
}

struct RefusedCase {
  const char* Name;
  std::string Bytes;
  const char* Fragment;  // part of the message that says what is wrong
};

TEST(TgrFile, RefusedFilesLeaveTheGraphExactlyAsItWas) {
  const std::string head = "FALSE\r\n2\r\n10 10\r\n50 50\r\n";
  const std::vector<RefusedCase> cases = {
      {"empty file", "", "файл пуст"},
      {"empty first line", "\r\n3\r\n", "первая строка"},
      {"lower-case orientation", "true\r\n2\r\n10 10\r\n50 50\r\n0 1 1 0\r\n", "«true»"},
      {"orientation with a trailing space", "TRUE \r\n2\r\n", "«TRUE »"},
      {"first line neither orientation nor count", "graph\r\n", "«graph»"},
      {"count too large on the first line", "11\r\n", "число вершин 11"},
      {"count too large", "TRUE\r\n11\r\n", "от 0 до 10"},
      {"negative count", "FALSE\r\n-1\r\n", "число вершин -1"},
      {"count not a number", "FALSE\r\n2x\r\n", "«2x» не целое число"},
      {"count beyond 32 bits", "TRUE\r\n99999999999\r\n", "вне 32-битного"},
      {"position not a number", "FALSE\r\n2\r\n10 1O\r\n", "в строке 3 «1O»"},
      {"position above the limit", "FALSE\r\n2\r\n10 10\r\n10001 5\r\n", "координата 10001"},
      {"position at the 32-bit limit", "FALSE\r\n1\r\n2147483647 0\r\n", "координата"},
      {"weight with a decimal point", head + "0 5.0\r\n0 0\r\n", "«5.0»"},
      {"weight in hexadecimal", head + "0 $10\r\n0 0\r\n", "«$10»"},
      {"weight beyond 32 bits", head + "0 2147483648\r\n0 0\r\n", "«2147483648»"},
      {"negative weight beyond 32 bits", head + "0 -2147483649\r\n0 0\r\n", "«-2147483649»"},
      {"a lone sign", head + "0 -\r\n0 0\r\n", "«-»"},
      {"cost not a number", head + "0 5\r\n0 0\r\n\r\nTRUE\r\n0 x 0 0 ", "в строке 9 «x»"},
      {"a byte above ASCII", head + "0 5\xC3\xA9\r\n0 0\r\n", "не целое число"},
      {"far too long", "TRUE\r\n0\r\n" + std::string(MaxTgrFileSize, ' '), "длиннее"},
  };
  const std::string folder = ScratchFolder("tgr-refused");
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string name = folder + "/bad.tgr";
    WriteBytes(name, c.Bytes);
    PolyGraph g = BusyGraph();
    const PolyGraph before = g;
    std::string error;
    EXPECT_FALSE(g.LoadFromFile(name, &error));
    EXPECT_TRUE(SameGraph(g, before));
    EXPECT_NE(error.find("«" + name + "»"), std::string::npos) << error;
    EXPECT_NE(error.find(c.Fragment), std::string::npos) << error;
  }
}

TEST(TgrFile, AFileThatCannotBeOpenedIsRefusedWithItsName) {
  const std::string folder = ScratchFolder("tgr-unopened");
  for (const std::string& name : {folder + "/missing.tgr", folder}) {
    PolyGraph g = BusyGraph();
    const PolyGraph before = g;
    std::string error;
    EXPECT_FALSE(g.LoadFromFile(name, &error));
    EXPECT_TRUE(SameGraph(g, before));
    EXPECT_NE(error.find("«" + name + "»"), std::string::npos) << error;
  }
  PolyGraph g(nullptr);
  EXPECT_FALSE(g.LoadFromFile(folder + "/missing.tgr"));  // no message wanted: no crash
}

TEST(TgrFile, ASaveReplacesTheOldFileKeepingItsPermissionsAndLinks) {
  const std::string folder = ScratchFolder("tgr-replace");
  const std::string name = folder + "/graph.tgr";
  WriteBytes(name, "old contents, longer than the new ones will be ......................");
  ::chmod(name.c_str(), 0640);
  fs::create_symlink("graph.tgr", folder + "/link.tgr");

  PolyGraph g = ExampleGraph(false);
  ASSERT_TRUE(g.SaveToFile(folder + "/link.tgr"));
  EXPECT_EQ(ReadBytes(name), ReadBytes(FixturePath("directed.tgr")));
  EXPECT_TRUE(fs::is_symlink(folder + "/link.tgr"));
  struct stat info {};
  ASSERT_EQ(::stat(name.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"graph.tgr", "link.tgr"}));
}

TEST(TgrFile, AFailedSaveReturnsFalseWithAMessageAndLeavesNoTrace) {
  const std::string folder = ScratchFolder("tgr-save-fails");
  WriteBytes(folder + "/plain-file", "not a folder");
  fs::create_directory(folder + "/taken.tgr");
  WriteBytes(folder + "/taken.tgr/inside", "kept");
  struct FailCase {
    std::string Name;
    const char* Fragment;
  };
  const std::vector<FailCase> cases = {
      {folder + "/no-such-folder/graph.tgr", "нет такого файла или папки"},
      {folder + "/plain-file/graph.tgr", "не является папкой"},
      {folder + "/taken.tgr", "папка"},
      {folder + "/" + std::string(300, 'n') + ".tgr", "слишком длинное имя"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.Name);
    PolyGraph g = ExampleGraph(false);
    std::string error;
    EXPECT_FALSE(g.SaveToFile(c.Name, &error));
    EXPECT_NE(error.find("«" + c.Name + "»"), std::string::npos) << error;
    EXPECT_NE(error.find(c.Fragment), std::string::npos) << error;
  }
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"plain-file", "taken.tgr"}));
  EXPECT_EQ(ReadBytes(folder + "/taken.tgr/inside"), "kept");
}

// Where permissions apply (not as root), a folder without write permission refuses the save
// and keeps the old file; as root the fault tests use a read-only mount instead.
TEST(TgrFile, ASaveIntoAReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root ignores folder permissions; see FaultTest.ReadOnlyMountKeepsTheOldFile";
  }
  const std::string folder = ScratchFolder("tgr-read-only");
  const std::string name = folder + "/graph.tgr";
  WriteBytes(name, "old");
  ::chmod(folder.c_str(), 0555);
  PolyGraph g = ExampleGraph(false);
  std::string error;
  EXPECT_FALSE(g.SaveToFile(name, &error));
  ::chmod(folder.c_str(), 0755);
  EXPECT_NE(error.find("нет прав доступа"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(name), "old");
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"graph.tgr"});
}

}  // namespace
