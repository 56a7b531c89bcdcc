// Reading and writing .tgr files: the exact bytes of the writer, the leniencies of the
// reader, refused files that leave the graph untouched, and saves that fail safely.
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <acl/libacl.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/max_flow.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "model/file_messages.h"
#include "model/graph_state.h"
#include "model/matrix_mending.h"
#include "model/poly_graph.h"
#include "model/scratch_file.h"
#include "model/tgr_format.h"
#include "model/utf8.h"
#include "support/test_files.h"
#include "support/test_paths.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

// Short name for the missing-arc marker, so that expected matrices line up as tables. It is not 0:
// the file stores a missing arc as 0, and the reader turns that 0 back into NoEdge.
constexpr std::int32_t N = NoEdge;
using Matrix = std::vector<std::vector<std::int32_t>>;

// Copies the matrix row by row into plain nested vectors, so that a whole matrix can be compared
// with a literal in one EXPECT_EQ and a mismatch prints every cell.
Matrix ToMatrix(const ContMatrix& m) {
  Matrix out;
  for (int i = 0; i < m.Size(); ++i) {
    out.push_back(m[i]);
  }
  return out;
}

// Walks only the first VertexCount entries of Vertices, so whatever lies past the count does not
// take part in a comparison.
std::vector<Point> Positions(const PolyGraph& g) {
  std::vector<Point> out;
  for (int v = 0; v < g.VertexCount; ++v) {
    out.push_back(Point{g.Vertices[v].X, g.Vertices[v].Y});
  }
  return out;
}

// The directed three-vertex graph with three costed arcs.
PolyGraph ExampleGraph(bool undirected) {
  PolyGraph g;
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

  PolyGraph back;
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

  PolyGraph back;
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

  PolyGraph empty;
  empty.Undirected = true;
  ASSERT_TRUE(empty.SaveToFile(folder + "/empty.tgr"));
  EXPECT_EQ(ReadBytes(folder + "/empty.tgr"), "TRUE\r\n0\r\n\r\nFALSE\r\n");
  empty.HasCosts = true;
  ASSERT_TRUE(empty.SaveToFile(folder + "/empty-costs.tgr"));
  PolyGraph back;
  ASSERT_TRUE(back.LoadFromFile(folder + "/empty-costs.tgr"));
  EXPECT_EQ(back.VertexCount, 0);
  EXPECT_TRUE(back.HasCosts);
  EXPECT_EQ(back.PictureWidth, 31);
}

// One input file and the complete state expected after loading it. Costs is compared even when
// HasCosts is false; it is then a zero matrix of the new vertex count.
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
       // A weight above the largest is no arc, held as NoEdge like a missing one.
       {{N, N, 3}, {N, N, N}, {2, N, N}},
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
      {"a token of more than 32 characters is read whole",
       "TRUE\r\n1\r\n" + std::string(32, '0') + "7 5\r\n0\r\n",
       true,
       {{7, 5}},
       {{N}},
       0,
       false,
       {{0}}},
      {"a row with a token of 600 digits reads it as one number",
       "FALSE\r\n2\r\n10 10\r\n50 50\r\n0 " + std::string(597, '0') + "250\r\n3 0\r\n",
       false,
       {{10, 10}, {50, 50}},
       {{N, 250}, {3, N}},
       2,
       false,
       Matrix(2, {0, 0})},
      {"33 zeros and 10 are the one number 10, and the later values stay in their cells",
       "FALSE\r\n2\r\n10 10\r\n50 50\r\n0 " + std::string(33, '0') + "10\r\n3 0\r\n",
       false,
       {{10, 10}, {50, 50}},
       {{N, 10}, {3, N}},
       2,
       false,
       Matrix(2, {0, 0})},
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

// A hand-written file of an undirected graph often fills one triangle of the matrix only, or
// two different numbers for one edge; and a number on the diagonal would be a loop. The reader
// makes the matrix the graph every part of the program sees: an edge given on one side only is
// taken for both, where both sides differ the cell above the diagonal (row < column) holds, and
// a loop is dropped. The counts, the algorithms and a save then all see that one graph.
struct MendCase {
  const char* Name;
  std::string Bytes;
  Matrix Weights;
  Matrix Costs;
  int EdgeCount;
  int PathLength;  // from the first vertex to the last
  int TreeWeight;
  int MaxFlow;  // from the first vertex to the last
  int Loops;
  int Mirrored;
  int Differing;
};

TEST(TgrFile, TheReaderMendsAnUnsymmetricMatrixAndDropsLoops) {
  const std::string four = "4\r\n10 10\r\n60 10\r\n110 10\r\n160 10\r\n";
  const std::string two = "2\r\n10 10\r\n60 10\r\n";
  const Matrix noCosts4(4, std::vector<std::int32_t>(4, 0));
  const Matrix noCosts2(2, std::vector<std::int32_t>(2, 0));
  // The path 1 - 3 - 2 - 4 of weights 1, 2 and 3.
  const Matrix path{{N, N, 1, N}, {N, N, 2, 3}, {1, 2, N, N}, {N, 3, N, N}};
  const std::vector<MendCase> cases = {
      {"the upper triangle only",
       "TRUE\r\n" + four + "0 0 1 0\r\n0 0 2 3\r\n0 0 0 0\r\n0 0 0 0\r\n", path, noCosts4, 3, 6, 6,
       1, 0, 3, 0},
      {"the lower triangle only",
       "TRUE\r\n" + four + "0 0 0 0\r\n0 0 0 0\r\n1 2 0 0\r\n0 3 0 0\r\n", path, noCosts4, 3, 6, 6,
       1, 0, 3, 0},
      {"the count on the first line and both triangles, one edge twice",
       four + "0 0 1 0\r\n0 0 2 3\r\n1 0 0 0\r\n0 3 0 0\r\n", path, noCosts4, 3, 6, 6, 1, 0, 1, 0},
      {"two weights for one edge: the one above the diagonal",
       "TRUE\r\n" + two + "0 4\r\n7 0\r\n",
       {{N, 4}, {4, N}},
       noCosts2,
       1,
       4,
       4,
       4,
       0,
       0,
       1},
      {"costs on one side only and two costs for one edge",
       "TRUE\r\n3\r\n10 10\r\n60 10\r\n110 10\r\n0 5 6\r\n5 0 0\r\n6 0 0\r\n\r\nTRUE\r\n"
       "0 2 9 0 0 0 8 0 0 ",
       {{N, 5, 6}, {5, N, N}, {6, N, N}},
       {{0, 2, 9}, {2, 0, 0}, {9, 0, 0}},
       2,
       6,
       11,
       6,
       0,
       1,
       1},
      {"a loop in an undirected graph",
       "TRUE\r\n" + two + "9 5\r\n5 0\r\n",
       {{N, 5}, {5, N}},
       noCosts2,
       1,
       5,
       5,
       5,
       1,
       0,
       0},
      {"a loop in a digraph",
       "FALSE\r\n" + two + "9 5\r\n0 3\r\n",
       {{N, 5}, {N, N}},
       noCosts2,
       1,
       5,
       0,
       5,
       2,
       0,
       0},
      {"a digraph keeps its two directions",
       "FALSE\r\n" + two + "0 4\r\n7 0\r\n",
       {{N, 4}, {7, N}},
       noCosts2,
       2,
       4,
       4,
       4,
       0,
       0,
       0},
  };
  const std::string folder = ScratchFolder("tgr-mended");
  for (const MendCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string name = folder + "/case.tgr";
    WriteBytes(name, c.Bytes);
    PolyGraph g;
    std::string error;
    MatrixMending mending;
    ASSERT_TRUE(g.LoadFromFile(name, &error, &mending)) << error;
    EXPECT_EQ(mending.Loops, c.Loops);
    EXPECT_EQ(mending.Mirrored, c.Mirrored);
    EXPECT_EQ(mending.Differing, c.Differing);
    EXPECT_EQ(mending.Any(), c.Loops + c.Mirrored + c.Differing > 0);
    EXPECT_EQ(ToMatrix(g.Weights), c.Weights);
    EXPECT_EQ(ToMatrix(g.Costs), c.Costs);
    EXPECT_EQ(g.EdgeCount, c.EdgeCount);
    const int last = g.VertexCount - 1;
    EXPECT_EQ(ShortestPath(g, 0, last).Length, c.PathLength);
    if (g.Undirected) {
      EXPECT_EQ(SpanningTree(g).Weight, c.TreeWeight);
    }
    EXPECT_EQ(MaxFlow(g, 0, last).Value, c.MaxFlow);
    // What is saved is what was used.
    const std::string again = folder + "/again.tgr";
    ASSERT_TRUE(g.SaveToFile(again));
    PolyGraph back;
    MatrixMending none;
    ASSERT_TRUE(back.LoadFromFile(again, &error, &none)) << error;
    EXPECT_FALSE(none.Any()) << "a saved graph needs no mending";
    EXPECT_EQ(ToMatrix(back.Weights), c.Weights);
    EXPECT_EQ(ToMatrix(back.Costs), c.Costs);
    EXPECT_EQ(back.EdgeCount, c.EdgeCount);
  }
}

// What the reader mended is told in words, vertices numbered from 1.
TEST(TgrFile, TheMendingIsToldInWords) {
  const struct {
    const char* Bytes;
    const char* Text;
  } cases[] = {
      {"TRUE\r\n2\r\n10 10\r\n60 10\r\n0 4\r\n7 0\r\n",
       "у ребра с двух сторон диагонали разные числа — взято число над диагональю (рёбер: 1; "
       "первое 1–2: вес 4 и 7, взят 4)"},
      {"TRUE\r\n3\r\n10 10\r\n60 10\r\n110 10\r\n0 5 0\r\n0 0 0\r\n0 2 6\r\n\r\nTRUE\r\n"
       "0 3 0 1 0 0 0 0 0 ",
       "у ребра неориентированного графа число (вес или стоимость) стоит только с одной стороны "
       "диагонали — взято для обеих (рёбер: 1) | у ребра с двух сторон диагонали разные числа — "
       "взято число над диагональю "
       "(рёбер: 1; первое 1–2: стоимость 3 и 1, взята 3) | число на диагонали — петля, а петля "
       "не дуга: отброшено (петель: 1; первая у вершины 3)"},
      {"FALSE\r\n2\r\n10 10\r\n60 10\r\n0 4\r\n7 0\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bytes);
    std::string problem;
    const std::optional<TgrContents> contents = ParseTgr(c.Bytes, problem);
    ASSERT_TRUE(contents) << problem;
    EXPECT_EQ(MendingText(contents->Mending, " | "), c.Text);
    EXPECT_EQ(contents->Mending.Any(), std::string(c.Text) != "");
  }
}

TEST(TgrFile, LoadKeepsTheFieldsTheFileDoesNotMention) {
  PolyGraph g = BusyGraph();
  // The copy has to be taken before the load, as the load changes g in place.
  const PolyGraph before = g;
  ASSERT_TRUE(g.LoadFromFile(FixturePath("directed.tgr")));
  EXPECT_EQ(g.DisplayMode, before.DisplayMode);
  EXPECT_EQ(g.Editing, before.Editing);
  // The loaded file has three vertices, so the valid indexes are 0 to 2 and a selection of 2 is
  // the last one that can be kept.
  EXPECT_EQ(g.SelFirst, 2);
  EXPECT_EQ(g.SelSecond, -1);  // vertex 3 is gone: nothing stays selected past the table
  EXPECT_EQ(g.VertexFont, before.VertexFont);
  EXPECT_EQ(g.LabelFont, before.LabelFont);
  // Flows are resized to the new count, keeping the overlap.
  EXPECT_EQ(ToMatrix(g.Flows), (Matrix{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
}

TEST(TgrFile, SavingAFreshLayoutAndReadingItBackMakesItsZerosMissingArcs) {
  PolyGraph g;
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

// An input that must be refused. Fragment is only part of the message, since the file name in it
// differs from run to run.
struct RefusedCase {
  const char* Name;
  std::string Bytes;
  const char* Fragment;  // part of the message that says what is wrong
};

TEST(TgrFile, RefusedFilesLeaveTheGraphExactlyAsItWas) {
  // A valid start of four lines, so that the cases built on it fail at the weights or later.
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
      {"a count beyond 32 bits on the first line", "2147483648\r\n",
       "в строке 1 «2147483648» — число вне 32-битного диапазона"},
      {"a long token beyond 32 bits", head + "0 " + std::string(33, '0') + "2147483648\r\n",
       "вне 32-битного диапазона"},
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
    // The error may come as late as the costs, when positions and weights have already been read.
    // The reader must therefore accept the whole file before it changes anything in the graph.
    EXPECT_TRUE(SameGraph(g, before));
    // A message has to carry both the file's name in quotes and the particular cause; either one
    // alone would not pass.
    EXPECT_NE(error.find("«" + name + "»"), std::string::npos) << error;
    EXPECT_NE(error.find(c.Fragment), std::string::npos) << error;
  }
}

struct QuoteCase {
  const char* Name;
  std::string Bytes;
  std::string Quote;  // how the refusal quotes what it found
};

// Text from the file is quoted as far as it is printable; bytes that are not show their values,
// and a long quote is cut between characters.
TEST(TgrFile, RefusalsQuoteOnlyPrintableText) {
  const std::string utf16 = std::string("\xFF\xFET\0R\0U\0E\0\r\0\n\0", 14);
  std::string zeros40;
  for (int i = 0; i < 40; ++i) {
    zeros40 += "\\x00";
  }
  const std::vector<QuoteCase> cases = {
      {"a UTF-16 file", utf16 + std::string("3\0", 2), "«\\xFF\\xFET\\x00R\\x00U\\x00E\\x00»"},
      {"a file of NUL bytes", std::string(100, '\0'), "«" + zeros40 + "…»"},
      {"a long Cyrillic line cut between characters", std::string(39, 'a') + "жжж\r\n",
       "«" + std::string(39, 'a') + "ж…»"},
      {"a tab and a control character", "TRUE\t\x07\r\n", "«TRUE\\x09\\x07»"},
      {"a character that turns the text around", "\xE2\x80\xAEgraph\r\n", "«\\xE2\\x80\\xAEgraph»"},
      {"Cyrillic text as it is", "граф\r\n", "«граф»"},
      {"a broken sequence in a number", "FALSE\r\n2\r\n10 1\xD0\r\n", "«1\\xD0»"},
      {"a long token cut at 40 characters", "FALSE\r\n1\r\n1 " + std::string(50, 'x'),
       "«" + std::string(40, 'x') + "…»"},
  };
  const std::string folder = ScratchFolder("tgr-quotes");
  for (const QuoteCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string name = folder + "/bad.tgr";
    WriteBytes(name, c.Bytes);
    PolyGraph g = BusyGraph();
    std::string error;
    ASSERT_FALSE(g.LoadFromFile(name, &error));
    EXPECT_TRUE(IsWellFormedUtf8(error)) << error;
    EXPECT_NE(error.find(c.Quote), std::string::npos) << error;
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
  PolyGraph g;
  EXPECT_FALSE(g.LoadFromFile(folder + "/missing.tgr"));  // no message wanted: no crash
}

// A file of the system that says it is regular and yet waits for what it will hold (the kernel's
// message log, readable by root) is given up after a short wait: the load says it cannot be read.
// The test would hang without that wait; the program's own time limit fails it instead.
TEST(TgrFile, AFileWhoseReadWaitsIsGivenUp) {
  const std::string name = "/proc/kmsg";
  struct stat info {};
  const int probe = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
  if (probe < 0 || ::fstat(probe, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (probe >= 0) {
      ::close(probe);
    }
    GTEST_SKIP() << name << " cannot be opened here as a regular file";
  }
  ::close(probe);
  PolyGraph g = BusyGraph();
  const PolyGraph before = g;
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The load runs in a child, so that a load that hangs is killed and fails the test.
    const bool loaded = g.LoadFromFile(name, &error);
    const bool said = error == "Не удалось прочитать файл «/proc/kmsg»: файл не отдаёт данные.";
    ::_exit(loaded ? 1 : said ? 0 : 2);
  }
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (::waitpid(child, &status, WNOHANG) == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "the load of " << name << " still waits after 10 s";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: loaded; 2: another message";
  // And the same in this process, for the message itself.
  EXPECT_FALSE(g.LoadFromFile(name, &error));
  EXPECT_EQ(error, "Не удалось прочитать файл «/proc/kmsg»: файл не отдаёт данные.");
  EXPECT_TRUE(SameGraph(g, before));
}

// Opens a FIFO for writing once the test has waited long enough, so that a reader blocked on it
// gets the end of the file instead of hanging the test.
class FifoUnblocker {
 public:
  // The thread sleeps on Done until the destructor sets Finished or three seconds pass. In the
  // usual case the reader returns at once, the object goes out of scope and the FIFO is never
  // touched.
  explicit FifoUnblocker(std::string name)
      : Name(std::move(name)), Thread([this] {
          std::unique_lock<std::mutex> lock(Mutex);
          // With a predicate, wait_for returns the predicate's last value, so spurious wake-ups
          // are ignored and false means that the time ran out with the test still busy.
          if (!Done.wait_for(lock, std::chrono::seconds(3), [this] { return Finished; })) {
            Unblocked = true;
            // Opening for writing releases a reader that is blocked in its own open, and closing
            // at once gives it the end of the file. O_NONBLOCK matters when no reader is there:
            // the open then fails instead of blocking this thread, and the join in the destructor
            // with it.
            const int fd = ::open(Name.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
              ::close(fd);
            }
          }
        }) {}
  // Finished is set under the mutex so that the thread cannot miss it between testing the
  // predicate and going to sleep. The inner block releases the mutex before the notification, and
  // the join keeps the members alive until the thread has stopped using them.
  ~FifoUnblocker() {
    {
      std::lock_guard<std::mutex> lock(Mutex);
      Finished = true;
    }
    Done.notify_all();
    Thread.join();
  }
  // True only when the three seconds ran out, which means that the call under test was still
  // waiting.
  bool Unblocked = false;

 private:
  std::string Name;
  std::mutex Mutex;
  std::condition_variable Done;
  bool Finished = false;
  // Must stay the last member. Members are initialised in the order of their declaration and the
  // thread starts running at once, so the name, the mutex, the condition and both flags have to
  // exist before it.
  std::thread Thread;
};

// A unix socket bound at name, for as long as the object lives.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& name) : Fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; the address was zeroed above, so the path
    // stays terminated.
    name.copy(address.sun_path, sizeof address.sun_path - 1);
    // A name that does not fit was cut by the copy and would bind the socket at some other path,
    // so the length is tested before bind is called. Any failure leaves Bound false for the test
    // to report.
    Bound = Fd >= 0 && name.size() < sizeof address.sun_path &&
            ::bind(Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() {
    if (Fd >= 0) {
      ::close(Fd);
    }
  }
  int Fd;
  bool Bound = false;
};

// The working folder for one test, put back at its end.
class InFolder {
 public:
  // Previous is filled in the initialiser list, before the body changes folder; the other way
  // round the destructor would return to the new folder. The working folder belongs to the whole
  // process, so every thread sees the change.
  explicit InFolder(const std::string& folder) : Previous(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() { fs::current_path(Previous); }

 private:
  fs::path Previous;
};

// One call and the cause it must report: Save chooses SaveToFile when true and LoadFromFile when
// false.
struct CauseCase {
  const char* Name;  // relative to the test's folder
  bool Save;
  const char* Cause;
};

// Whatever stands at the name, a load or a save that cannot go on says which file it means, in
// full, and why; neither waits on a FIFO, and a failed save speaks of a previous file only
// when there was one.
TEST(TgrFile, EveryRefusalNamesTheFullPathAndTheCause) {
  const std::string folder = ScratchFolder("tgr-causes");
  // Names are passed relative to this folder, so a message with the full path shows that the path
  // was completed and not merely repeated.
  InFolder here(folder);
  // A link to itself: following it never ends, and the system gives up with ELOOP.
  fs::create_symlink("loop.tgr", "loop.tgr");
  ASSERT_EQ(::mkfifo("fifo.tgr", 0644), 0);
  fs::create_directory("sub.tgr");
  // A device of the test's own (the null device, as root may make one), so that a save gone
  // wrong can replace nothing but it; otherwise a link to the system's, only read from.
  const bool ownDevice = ::mknod("device.tgr", S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  if (!ownDevice) {
    fs::create_symlink("/dev/null", "device.tgr");
  }
  // Stays in scope to the end of the test, so the socket remains bound through all the cases.
  const BoundSocket socket(folder + "/socket.tgr");
  ASSERT_TRUE(socket.Bound) << std::strerror(errno);
  std::vector<CauseCase> cases = {
      {"missing.tgr", false, "нет такого файла или папки"},
      {"loop.tgr", false, "символические ссылки на пути зациклены"},
      {"fifo.tgr", false, "это канал (FIFO), а не обычный файл"},
      {"socket.tgr", false, "это сокет, а не обычный файл"},
      {"device.tgr", false, "это устройство, а не обычный файл"},
      {"sub.tgr", false, "это папка, а не файл"},
      {"missing/graph.tgr", true, "нет такого файла или папки"},
      {"loop.tgr", true, "символические ссылки на пути зациклены"},
      {"fifo.tgr", true, "это канал (FIFO), а не обычный файл"},
      {"socket.tgr", true, "это сокет, а не обычный файл"},
      {"sub.tgr", true, "это папка, а не файл"},
  };
  // Saving is tried only on the test's own node. With the fallback, the name leads to the system's
  // device, and a save must not be aimed at that.
  if (ownDevice) {
    cases.push_back({"device.tgr", true, "это устройство, а не обычный файл"});
  }
  for (const CauseCase& c : cases) {
    SCOPED_TRACE(std::string(c.Save ? "save " : "load ") + c.Name);
    PolyGraph g = BusyGraph();
    const PolyGraph before = g;
    std::string error;
    bool done = false;
    {
      // Every case gets its own three seconds, and the inner scope joins the thread before the
      // next case starts. The absolute path is independent of how the call under test names the
      // file.
      FifoUnblocker unblocker(folder + "/fifo.tgr");
      done = c.Save ? g.SaveToFile(c.Name, &error) : g.LoadFromFile(c.Name, &error);
      EXPECT_FALSE(unblocker.Unblocked) << "waited on the FIFO";
    }
    EXPECT_FALSE(done);
    EXPECT_TRUE(SameGraph(g, before));
    EXPECT_NE(error.find("«" + folder + "/" + c.Name + "»"), std::string::npos) << error;
    EXPECT_NE(error.find(c.Cause), std::string::npos) << error;
    // None of these names leads to an existing regular file, so the sentence about the previous
    // file would be untrue here.
    EXPECT_EQ(error.find("Прежний файл"), std::string::npos) << error;
  }
  struct stat info {};
  // A save that renamed a new file over the FIFO would have left a regular file at this name; the
  // type shows that the FIFO itself is still there.
  ASSERT_EQ(::stat("fifo.tgr", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO stays";
  EXPECT_TRUE(fs::is_directory("sub.tgr"));
  EXPECT_TRUE(ownDevice ? fs::is_character_file("device.tgr") : fs::is_symlink("device.tgr"));
  // The list also shows that the save to missing/graph.tgr did not create the folder and that no
  // temporary file was left by any refused save.
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"device.tgr", "fifo.tgr", "loop.tgr",
                                                             "socket.tgr", "sub.tgr"}));
}

// Every cause the file layer can meet is named in Russian, not by its number.
TEST(TgrFile, EveryCauseOfAFailureHasItsRussianName) {
  const int causes[] = {ENOENT,  EACCES,       EPERM,     EROFS,     ENOSPC,    EDQUOT, EISDIR,
                        ENOTDIR, ENAMETOOLONG, ELOOP,     EMFILE,    ENFILE,    EIO,    ENXIO,
                        ENODEV,  ETXTBSY,      EFBIG,     EOVERFLOW, EBUSY,     EXDEV,  EMLINK,
                        EEXIST,  ENOTEMPTY,    EAGAIN,    EINTR,     ENOMEM,    EINVAL, EOPNOTSUPP,
                        ENOSYS,  ESTALE,       ETIMEDOUT, ENOTCONN,  EHOSTDOWN, EUCLEAN};
  for (const int cause : causes) {
    SCOPED_TRACE(std::strerror(cause));
    const std::string reason = FailureReason(cause);
    // That phrase marks the general wording for a cause without a name of its own, so finding it
    // means the table has a gap.
    EXPECT_EQ(reason.find("системная ошибка"), std::string::npos) << reason;
    // 0xD0 leads the UTF-8 form of Cyrillic capitals and of the letters а to п, so a Russian
    // phrase of any length practically has one, while the English text of strerror has none.
    EXPECT_NE(reason.find("\xD0"), std::string::npos) << "Cyrillic: " << reason;
  }
}

// Another hard link of a file sees the new content; a symbolic link stays a link to the file
// it names, which a save through a dangling link creates.
TEST(TgrFile, ASaveWritesThroughHardAndSymbolicLinks) {
  const std::string folder = ScratchFolder("tgr-links");
  const std::string expected = ReadBytes(FixturePath("directed.tgr"));
  // Longer or shorter old text makes no difference here; what matters is that the two names share
  // one file before the save.
  WriteBytes(folder + "/a.tgr", "old contents of a file with two names");
  fs::create_hard_link(folder + "/a.tgr", folder + "/b.tgr");
  fs::create_symlink("target.tgr", folder + "/dangling.tgr");
  fs::create_directory(folder + "/sub");
  WriteBytes(folder + "/sub/real.tgr", "old");
  // A relative link is resolved from the folder that holds it: chain.tgr leads to sub/hop.tgr, and
  // real.tgr in that link means sub/real.tgr, not a file beside chain.tgr.
  fs::create_symlink("sub/hop.tgr", folder + "/chain.tgr");
  fs::create_symlink("real.tgr", folder + "/sub/hop.tgr");
  fs::create_symlink("missing/graph.tgr", folder + "/nowhere.tgr");

  PolyGraph g = ExampleGraph(false);
  std::string error;
  ASSERT_TRUE(g.SaveToFile(folder + "/b.tgr", &error)) << error;
  // Saved through b.tgr and read through a.tgr. Replacing b.tgr by a renamed copy would give it a
  // new inode and leave the old text under a.tgr, which the inode and link count below also rule
  // out.
  EXPECT_EQ(ReadBytes(folder + "/a.tgr"), expected);
  struct stat a {};
  struct stat b {};
  ASSERT_EQ(::stat((folder + "/a.tgr").c_str(), &a), 0);
  ASSERT_EQ(::stat((folder + "/b.tgr").c_str(), &b), 0);
  EXPECT_EQ(a.st_ino, b.st_ino);
  EXPECT_EQ(a.st_nlink, 2u);

  ASSERT_TRUE(g.SaveToFile(folder + "/dangling.tgr", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(folder + "/dangling.tgr"));
  EXPECT_EQ(ReadBytes(folder + "/target.tgr"), expected);

  ASSERT_TRUE(g.SaveToFile(folder + "/chain.tgr", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(folder + "/chain.tgr"));
  // The link in the middle of the chain must survive too; stopping after one step would replace it
  // with a regular file.
  EXPECT_TRUE(fs::is_symlink(folder + "/sub/hop.tgr"));
  EXPECT_EQ(ReadBytes(folder + "/sub/real.tgr"), expected);

  // The link's target lies in a folder that does not exist. A save creates a missing file but not
  // a missing folder, and the link is left as it was.
  EXPECT_FALSE(g.SaveToFile(folder + "/nowhere.tgr", &error));
  EXPECT_NE(error.find("нет такого файла или папки"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(folder + "/nowhere.tgr"));

  EXPECT_EQ(FolderEntries(folder),
            (std::vector<std::string>{"a.tgr", "b.tgr", "chain.tgr", "dangling.tgr", "nowhere.tgr",
                                      "sub", "target.tgr"}));
  EXPECT_EQ(FolderEntries(folder + "/sub"), (std::vector<std::string>{"hop.tgr", "real.tgr"}));
}

// A process that has ended, for names its saves would have left.
pid_t EndedProcess() {
  // The child leaves through _exit, so it runs none of the exit handlers and flushes none of the
  // buffers it inherited from the test program. Waiting for it matters as well: until it is
  // reaped, an ended process still holds its number and would look alive.
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// The temporary files of saves killed before they finished are removed by the next save of the
// same file; those of a save still running, or of other files, stay.
TEST(TgrFile, TheNextSaveRemovesWhatAKilledSaveLeft) {
  const std::string folder = ScratchFolder("tgr-leftovers");
  const std::string ended = std::to_string(EndedProcess());
  // The parent of the test program serves as a process that is certainly not the one saving and is
  // expected to be running still.
  const std::string running = std::to_string(::getppid());
  // Temporary names consist of the file's name, .tmp, a process number, a dash and a counter. The
  // last name has no number after .tmp, so it is not such a file. It is spelled as a std::string
  // because all elements of the list must have one type.
  for (const std::string& name : {"graph.tgr.tmp" + ended + "-0", "graph.tgr.tmp" + ended + "-3",
                                  "graph.tgr.tmp" + running + "-0", "other.tgr.tmp" + ended + "-0",
                                  std::string("graph.tgr.tmpnotes")}) {
    WriteBytes(folder + "/" + name, "half a graph");
  }
  PolyGraph g = ExampleGraph(false);
  ASSERT_TRUE(g.SaveToFile(folder + "/graph.tgr"));
  // Of the five files two are gone, numbers 0 and 3 of the ended process. Kept are the one of the
  // running process, the one that only looks similar and the one belonging to other.tgr.
  EXPECT_EQ(FolderEntries(folder),
            (std::vector<std::string>{"graph.tgr", "graph.tgr.tmp" + running + "-0",
                                      "graph.tgr.tmpnotes", "other.tgr.tmp" + ended + "-0"}));
}

// The scratch copy goes under its own name whatever stands there: a link of that name never
// sends it into another file.
TEST(TgrFile, AScratchCopyReplacesWhateverStandsAtItsName) {
  const std::string folder = ScratchFolder("tgr-scratch");
  const std::string scratch = folder + "/newgraph.tgr.bak";
  const std::string expected = ReadBytes(FixturePath("directed.tgr"));
  PolyGraph g = ExampleGraph(false);
  const std::vector<std::function<void()>> setups = {
      [] {},
      [&] { fs::create_symlink("victim.txt", scratch); },
      [&] { fs::create_hard_link(folder + "/victim.txt", scratch); },
      [&] { fs::create_symlink("missing.txt", scratch); },
  };
  for (std::size_t i = 0; i < setups.size(); ++i) {
    SCOPED_TRACE(i);
    fs::remove(scratch);
    WriteBytes(folder + "/victim.txt", "the user's own text");
    setups[i]();
    EXPECT_TRUE(SaveScratchFile(g, scratch));
    EXPECT_FALSE(fs::is_symlink(scratch));
    EXPECT_EQ(ReadBytes(scratch), expected);
    EXPECT_EQ(ReadBytes(folder + "/victim.txt"), "the user's own text");
    EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"newgraph.tgr.bak", "victim.txt"}));
  }
  // A folder of that name stays; the copy is not made.
  fs::remove(scratch);
  fs::create_directory(scratch);
  EXPECT_FALSE(SaveScratchFile(g, scratch));
  EXPECT_TRUE(fs::is_directory(scratch));
  EXPECT_TRUE(FolderEntries(scratch).empty());
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"newgraph.tgr.bak", "victim.txt"}));
}

TEST(TgrFile, ASaveReplacesTheOldFileKeepingItsPermissionsAndLinks) {
  const std::string folder = ScratchFolder("tgr-replace");
  const std::string name = folder + "/graph.tgr";
  // Longer than the new content on purpose: writing over it without cutting the file would leave a
  // tail of the old text.
  WriteBytes(name, "old contents, longer than the new ones will be ......................");
  ::chmod(name.c_str(), 0640);
  fs::create_symlink("graph.tgr", folder + "/link.tgr");

  PolyGraph g = ExampleGraph(false);
  // Saved through the link, so that the permissions checked below are those of the file behind it.
  ASSERT_TRUE(g.SaveToFile(folder + "/link.tgr"));
  EXPECT_EQ(ReadBytes(name), ReadBytes(FixturePath("directed.tgr")));
  EXPECT_TRUE(fs::is_symlink(folder + "/link.tgr"));
  struct stat info {};
  ASSERT_EQ(::stat(name.c_str(), &info), 0);
  // st_mode also holds the file type; the mask keeps the permission bits together with the
  // set-user, set-group and sticky bits.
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
  // Four different obstacles: an absent folder, a regular file used as a folder, a folder at the
  // target's own name, and a name of 304 bytes, where Linux file systems commonly allow 255.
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
    EXPECT_EQ(error.find("Прежний файл"), std::string::npos) << "there was none: " << error;
  }
  // No temporary file is left and the absent folder has not been created; the folder at taken.tgr
  // still has its content.
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"plain-file", "taken.tgr"}));
  EXPECT_EQ(ReadBytes(folder + "/taken.tgr/inside"), "kept");
}

// What a save as the unprivileged user said: "saved", or "refused" and the message.
std::string SaveAsUser(const std::string& name) {
  PolyGraph g = ExampleGraph(false);
  std::string error;
  const bool saved = g.SaveToFile(name, &error);
  return (saved ? "saved\n" : "refused\n") + error;
}

struct Owner {
  uid_t Uid;
  gid_t Gid;
  mode_t Mode;
  // Lets EXPECT_EQ compare owner, group and mode in one step.
  bool operator==(const Owner&) const = default;
};

// Uses EXPECT and not ASSERT, since a fatal assertion returns without a value and so needs a void
// function. After a failed stat the zeroed struct is returned and the failure has already been
// recorded.
Owner OwnerOf(const std::string& name) {
  struct stat info {};
  EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
  return Owner{info.st_uid, info.st_gid, info.st_mode & 07777};
}

void MakeFile(const std::string& name, const std::string& bytes, uid_t uid, gid_t gid,
              mode_t mode) {
  WriteBytes(name, bytes);
  // The owner is changed before the mode, because chown may clear the set-user and set-group bits.
  // In the other order a mode of 02660 could end up as 0660.
  ASSERT_EQ(::chown(name.c_str(), uid, gid), 0) << name;
  ASSERT_EQ(::chmod(name.c_str(), mode), 0) << name;
}

// A folder that the user cannot write (root's, 0555) keeps both a file the user may not write
// and the place of a new one; the message says why.
TEST(TgrFile, ASaveIntoAReadOnlyFolderKeepsTheOldFile) {
  const TestUser& user = UnprivilegedUser();
  const std::string folder = ScratchFolder("tgr-read-only");
  MakeFile(folder + "/readonly.tgr", "old", user.Uid, user.Gid, 0444);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  struct Case {
    const char* Name;
    std::vector<std::string> Fragments;
    bool Previous;  // whether the message speaks of a previous file
  };
  const std::vector<Case> cases = {
      {"new.tgr", {"нет прав доступа", "в папку «" + folder + "» нельзя записывать"}, false},
      {"readonly.tgr", {"нет прав доступа"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string name = folder + "/" + c.Name;
    const ChildResult saved = RunUnprivileged([&] { return SaveAsUser(name); });
    if (saved.NoUser) {
      GTEST_SKIP() << saved.Why;
    }
    ASSERT_TRUE(saved.Ran) << saved.Why;
    EXPECT_TRUE(saved.Output.starts_with("refused\n")) << saved.Output;
    EXPECT_NE(saved.Output.find("«" + name + "»"), std::string::npos) << saved.Output;
    for (const std::string& fragment : c.Fragments) {
      EXPECT_NE(saved.Output.find(fragment), std::string::npos) << saved.Output;
    }
    EXPECT_EQ(saved.Output.find("Прежний файл не изменён") != std::string::npos, c.Previous)
        << saved.Output;
  }
  // A bare name's folder is the current one, named as it is.
  const ChildResult bare = RunUnprivileged([&] {
    return ::chdir(folder.c_str()) == 0 ? SaveAsUser("new.tgr") : std::string("no chdir");
  });
  ASSERT_TRUE(bare.Ran) << bare.Why;
  EXPECT_EQ(bare.Output, "refused\nНе удалось записать файл «" + folder +
                             "/new.tgr»: нет прав доступа: в папку «" + folder +
                             "» нельзя записывать.");
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(ReadBytes(folder + "/readonly.tgr"), "old");
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"readonly.tgr"});
}

// The folder's rule, not the file's, stops a new copy: the file the user may write is written
// in place and stays the user's.
TEST(TgrFile, AWritableFileInAFolderTheUserCannotWriteIsWrittenInPlace) {
  const TestUser& user = UnprivilegedUser();
  const std::string folder = ScratchFolder("tgr-in-place");
  const std::string name = folder + "/doc.tgr";
  MakeFile(name,
           "old contents, longer than the new ones will be ......................................"
           "..............................................................................",
           user.Uid, user.Gid, 0640);
  // Taken before the save, to tell a file written in place from a new one under the same name.
  struct stat before {};
  ASSERT_EQ(::stat(name.c_str(), &before), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  // The folder's mode is given back right after the child ends and before any check can leave the
  // test early.
  const ChildResult saved = RunUnprivileged([&] { return SaveAsUser(name); });
  ::chmod(folder.c_str(), 0755);
  if (saved.NoUser) {
    GTEST_SKIP() << saved.Why;
  }
  ASSERT_TRUE(saved.Ran) << saved.Why;
  EXPECT_EQ(saved.Output, "saved\n");
  EXPECT_EQ(ReadBytes(name), ReadBytes(FixturePath("directed.tgr")));
  struct stat after {};
  ASSERT_EQ(::stat(name.c_str(), &after), 0);
  // The same inode means the file itself was rewritten. A copy renamed over it would have another
  // inode, and the folder does not let the user create one.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(OwnerOf(name), (Owner{user.Uid, user.Gid, 0640}));
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"doc.tgr"});
}

// A read-only file in a folder the user may write is not replaced behind its back.
TEST(TgrFile, ASaveRefusesAFileItsUserMayNotWrite) {
  const TestUser& user = UnprivilegedUser();
  const std::string folder = ScratchFolder("tgr-read-only-file");
  // The user owns the folder and could therefore rename a new file over the old one. Only the
  // file's own mode 0444 speaks against the save, and it has to be respected.
  ASSERT_EQ(::chown(folder.c_str(), user.Uid, user.Gid), 0);
  const std::string name = folder + "/target.tgr";
  MakeFile(name, "old", user.Uid, user.Gid, 0444);
  const ChildResult saved = RunUnprivileged([&] { return SaveAsUser(name); });
  if (saved.NoUser) {
    GTEST_SKIP() << saved.Why;
  }
  ASSERT_TRUE(saved.Ran) << saved.Why;
  // The whole text is compared here, with the name, the cause and the sentence about the previous
  // file in their order and punctuation.
  EXPECT_EQ(saved.Output, "refused\nНе удалось записать файл «" + name +
                              "»: нет прав доступа. Прежний файл не изменён.");
  EXPECT_EQ(ReadBytes(name), "old");
  EXPECT_EQ(OwnerOf(name), (Owner{user.Uid, user.Gid, 0444}));
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"target.tgr"});
}

// The new content keeps the file's owner, group and mode, whoever saves it: a new copy gets
// them where the user may give them, the file is written in place where not.
TEST(TgrFile, ASaveKeepsTheFilesOwnerGroupAndMode) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "giving the files another owner and group needs root";
  }
  const TestUser& user = UnprivilegedUser();
  // The group is optional, so it has to be tested before it is read below.
  if (!user.SharedGroup) {
    GTEST_SKIP() << "the system has no group \"users\" for the unprivileged user";
  }
  const gid_t shared = *user.SharedGroup;
  const std::string folder = ScratchFolder("tgr-owner");
  ASSERT_EQ(::chown(folder.c_str(), user.Uid, user.Gid), 0);
  const std::string expected = ReadBytes(FixturePath("directed.tgr"));
  struct Case {
    const char* Name;
    Owner Before;
    bool ByUser;  // saved by the unprivileged user, else by root
  };
  // Only root may give a file to another owner. So the user saving root's file cannot make a copy
  // that belongs to root and has to write in place, which group write permission in 0664 allows.
  // The set-group case guards the order of steps for a new copy: changing the owner after the mode
  // may drop the bit, leaving 0660 instead of 02660.
  const std::vector<Case> cases = {
      {"the user's file in a shared group, saved by the user", {user.Uid, shared, 0660}, true},
      {"the same file saved by root", {user.Uid, shared, 0660}, false},
      {"root's file in the shared group, saved by the user", {0, shared, 0664}, true},
      {"a set-group file of the user's, saved by root", {user.Uid, shared, 02660}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string name = folder + "/shared.tgr";
    // Every case uses the same name and sets content, owner, group and mode anew, so nothing
    // carries over from the case before.
    MakeFile(name, "old", c.Before.Uid, c.Before.Gid, c.Before.Mode);
    if (c.ByUser) {
      const ChildResult saved = RunUnprivileged([&] { return SaveAsUser(name); });
      ASSERT_TRUE(saved.Ran) << saved.Why;
      EXPECT_EQ(saved.Output, "saved\n");
    } else {
      EXPECT_EQ(SaveAsUser(name), "saved\n");
    }
    EXPECT_EQ(ReadBytes(name), expected);
    // One comparison for all three properties, against the values the file was given before the
    // save and not against those of whoever saved it.
    EXPECT_EQ(OwnerOf(name), c.Before);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"shared.tgr"});
  }
}

// The access list of a file as text ("user::rw-,user:12345:rw-,..."), empty where it has none.
std::string AccessList(const std::string& name) {
  acl_t list = ::acl_get_file(name.c_str(), ACL_TYPE_ACCESS);
  if (!list) {
    return {};
  }
  char* text = ::acl_to_any_text(list, nullptr, ',', 0);
  std::string result = text ? std::string(text) : std::string();
  ::acl_free(text);
  ::acl_free(list);
  return result;
}

void SetAccessList(const std::string& name, const char* text) {
  acl_t list = ::acl_from_text(text);
  ASSERT_NE(list, nullptr) << text;
  ASSERT_EQ(::acl_set_file(name.c_str(), ACL_TYPE_ACCESS, list), 0) << std::strerror(errno);
  ::acl_free(list);
}

std::string Attribute(const std::string& name, const char* attribute) {
  char value[256];
  const ssize_t length = ::getxattr(name.c_str(), attribute, value, sizeof value);
  return length < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(length));
}

// A save keeps who else may use the file and what was noted on it: a new copy gets the file's
// access list and extended attributes; a file with an attribute its user may not give to a new
// copy is written in place. A file without an access list gains none from the folder's default.
TEST(TgrFile, ASaveKeepsTheFilesAccessListAndExtendedAttributes) {
  const TestUser& user = UnprivilegedUser();
  const std::string folder = ScratchFolder("tgr-access-list");
  ASSERT_EQ(::chown(folder.c_str(), user.Uid, user.Gid), 0);
  const std::string name = folder + "/shared.tgr";
  const std::string expected = ReadBytes(FixturePath("directed.tgr"));
  struct Case {
    const char* Name;
    const char* List;               // the file's access list, or none
    const char* Default;            // the folder's default access list, or none
    const char* SecurityAttribute;  // one only root may set, or none
    bool InPlace;
  };
  const std::vector<Case> cases = {
      {"a named user's entry and a note", "u::rw,u:12345:rw,g::r,m::rw,o::-", nullptr, nullptr,
       false},
      {"an attribute the user may not set", "u::rw,u:12345:r,g::r,m::r,o::r", nullptr,
       "security.dugomer-test", true},
      {"no list, in a folder with a default one", nullptr, "u::rw,u:12345:rwx,g::rx,m::rwx,o::-",
       nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.SecurityAttribute && ::geteuid() != 0) {
      continue;
    }
    ::acl_delete_def_file(folder.c_str());
    fs::remove(name);
    MakeFile(name, "old", user.Uid, user.Gid, 0640);
    if (c.List) {
      SetAccessList(name, c.List);
    }
    if (c.Default) {
      acl_t list = ::acl_from_text(c.Default);
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(::acl_set_file(folder.c_str(), ACL_TYPE_DEFAULT, list), 0) << std::strerror(errno);
      ::acl_free(list);
    }
    ASSERT_EQ(::setxattr(name.c_str(), "user.note", "lab 3", 5, 0), 0) << std::strerror(errno);
    if (c.SecurityAttribute) {
      ASSERT_EQ(::setxattr(name.c_str(), c.SecurityAttribute, "1", 1, 0), 0)
          << std::strerror(errno);
    }
    const std::string list = AccessList(name);
    const Owner owner = OwnerOf(name);
    struct stat before {};
    ASSERT_EQ(::stat(name.c_str(), &before), 0);
    const ChildResult saved = RunUnprivileged([&] { return SaveAsUser(name); });
    if (saved.NoUser) {
      GTEST_SKIP() << saved.Why;
    }
    ASSERT_TRUE(saved.Ran) << saved.Why;
    EXPECT_EQ(saved.Output, "saved\n");
    EXPECT_EQ(ReadBytes(name), expected);
    EXPECT_EQ(AccessList(name), list);
    EXPECT_EQ(OwnerOf(name), owner);
    EXPECT_EQ(Attribute(name, "user.note"), "lab 3");
    if (c.SecurityAttribute) {
      EXPECT_EQ(Attribute(name, c.SecurityAttribute), "1");
    }
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino == before.st_ino, c.InPlace);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"shared.tgr"});
  }
  ::acl_delete_def_file(folder.c_str());
}

}  // namespace
