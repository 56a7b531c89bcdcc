// Thousands of random model operations, as the window could apply them in any order: vertices,
// arcs, orientation, views, grid edits, saves and loads of good and bad files. After every
// operation the model must still be within its limits.
#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/graph_state.h"
#include "model/grid.h"
#include "model/poly_graph.h"
#include "support/test_paths.h"
#include "tests/support/table_grid.h"

namespace {

// Drives one graph through a long random run of operations and checks it after each one. The
// Sequence object owns the random source and the input files, and its Step applies one operation
// and checks that operation's own promises. The test then calls WithinLimits, which holds the
// rules that must be true whatever came before. The graph carries over from step to step, so each
// operation meets whatever state the earlier ones left.
testing::AssertionResult WithinLimits(const PolyGraph& g) {
  const int n = g.VertexCount;
  if (n < 0 || n > MaxVertices) {
    return testing::AssertionFailure() << "VertexCount " << n;
  }
  for (const ContMatrix* m : {&g.Weights, &g.Flows, &g.Costs}) {
    if (m->Size() != n) {
      return testing::AssertionFailure() << "a matrix has " << m->Size() << " rows";
    }
    for (int i = 0; i < n; ++i) {
      if (static_cast<int>((*m)[i].size()) != n) {
        return testing::AssertionFailure() << "row " << i << " has " << (*m)[i].size() << " cells";
      }
    }
  }
  for (int sel : {g.SelFirst, g.SelSecond}) {
    if (sel != -1 && (sel < 0 || sel >= n)) {
      return testing::AssertionFailure() << "selection " << sel << " of " << n << " vertices";
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // 0 after a resize, NoEdge for a missing arc, a weight, or a larger value taken as read.
      if (g.Weights[i][j] < 0) {
        return testing::AssertionFailure() << "weight " << g.Weights[i][j];
      }
      if (g.Costs[i][j] < 0) {
        return testing::AssertionFailure() << "cost " << g.Costs[i][j];
      }
    }
  }
  if (g.EdgeCount < 0 || g.EdgeCount > n * n) {
    return testing::AssertionFailure() << "EdgeCount " << g.EdgeCount;
  }
  if (g.Ready && (g.PictureWidth < 0 || g.PictureHeight < 0)) {
    return testing::AssertionFailure() << "picture size";
  }
  return testing::AssertionSuccess();
}

// Ten vertices, every pair joined.
std::string CompleteGraphFile() {
  // The header says 10 while the loops run to MaxVertices, so the two must agree.
  std::string file = "TRUE\r\n10\r\n";
  for (int v = 0; v < MaxVertices; ++v) {
    file += std::to_string(30 + 60 * v) + " " + std::to_string(400 - 30 * v) + "\r\n";
  }
  for (int i = 0; i < MaxVertices; ++i) {
    for (int j = 0; j < MaxVertices; ++j) {
      // The sum makes the matrix symmetric, as the undirected header needs: cells (2, 5) and (5,
      // 2) both hold 8. The diagonal is 0, no arc.
      file += std::to_string(i == j ? 0 : 1 + i + j) + " ";
    }
    file += "\r\n";
  }
  return file;
}

// Applies random operations to a graph the caller owns. The generator, the file paths and the last
// operation's name live here, so one object must serve the whole run for its random sequence to
// continue.
class Sequence {
 public:
  explicit Sequence(const std::string& folder) : Folder(folder) {
    // The mix covers files with and without costs, one that starts with the count, and one with a
    // weight above MaxWeight. Step does not insist on which of them load, only on what each
    // outcome leaves behind.
    const std::vector<std::string> files = {
        "FALSE\r\n3\r\n40 50\r\n300 20\r\n150 200\r\n0 5 3 \r\n0 0 7 \r\n0 0 0 \r\n\r\nTRUE\r\n"
        "0 2 4 0 0 1 0 0 0 ",
        "2\r\n-5 7\r\n9 9\r\n0 300000000\r\n-1 0\r\n",
        CompleteGraphFile(),
        "TRUE\r\n1\r\n10000 10000\r\n5\r\n",
        "TRUE\r\n0\r\n\r\nTRUE\r\n",
        "FALSE\r\n4\r\n1 1\r\n2 2\r\n3 3\r\n4 4\r\n0 1 1 1 1 0 1 1 1 1 0 1 1 1 1 0",
        "FALSE\r\n11\r\n",           // refused: too many vertices
        "graph\r\n",                 // refused: no orientation
        "TRUE\r\n2\r\n1 x\r\n",      // refused: not a number
        "TRUE\r\n1\r\n99999 0\r\n",  // refused: too far out
    };
    for (std::size_t k = 0; k < files.size(); ++k) {
      Files.push_back(Folder + "/file" + std::to_string(k) + ".tgr");
      // The temporary stream closes at the end of the statement, so the content is on disk before
      // a step loads it.
      std::ofstream(Files.back(), std::ios::binary) << files[k];
    }
  }

  void Step(PolyGraph& g) {
    // Taken before the operation, so the checks below compare with the old vertex count even where
    // the operation changes it.
    const int n = g.VertexCount;
    const int op = Pick(0, 13);
    Log = "operation " + std::to_string(op);
    switch (op) {
      case 0:
        EXPECT_EQ(g.AddVertex(Pick(-50, 1200), Pick(-50, 900)), n < MaxVertices);
        break;
      case 1:
      case 2: {
        // The range reaches one past each end on purpose, so refusals are exercised too. With no
        // vertices the picks are -1 or 0, both out of range.
        const int i = Pick(-1, n);
        const int j = Pick(-1, n);
        const bool inRange = i >= 0 && j >= 0 && i < n && j < n && i != j;
        // About one call in four writes NoEdge, which must succeed like any other weight when the
        // indices are valid.
        EXPECT_EQ(
            g.SetEdge(i, j, Pick(0, 3) == 0 ? NoEdge : Pick(1, MaxWeight), Pick(0, MaxWeight)),
            inRange);
        break;
      }
      case 3: {
        const int i = Pick(-1, n);
        const int j = Pick(-1, n);
        const bool inRange = i >= 0 && j >= 0 && i < n && j < n && i != j;
        // Success depends on the indices alone: deleting between two valid vertices that have no
        // arc still returns true.
        EXPECT_EQ(g.DeleteEdge(i, j), inRange);
        if (inRange) {
          EXPECT_EQ(g.Weights[i][j], NoEdge);
        }
        break;
      }
      case 4: {
        // Worked out before the call, which may change the flags it reads. Only an undirected,
        // ready graph is held to the result: for vertices 1 and 3, Weights[3][1] must then be
        // NoEdge.
        const bool acts = g.Undirected && g.Ready;
        g.MakeDirected();
        if (acts) {
          for (int i = 1; i < n; ++i) {
            for (int j = 0; j < i; ++j) {
              EXPECT_EQ(g.Weights[i][j], NoEdge);
            }
          }
        }
        break;
      }
      case 5: {
        const bool acts = !g.Undirected && g.Ready;
        g.MakeUndirected();
        if (acts) {
          for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
              EXPECT_EQ(g.Weights[i][j], g.Weights[j][i]);
              EXPECT_EQ(g.Costs[i][j], g.Costs[j][i]);
            }
          }
        }
        break;
      }
      case 6:
        // The indices may equal each other or n, and no result is checked here; WithinLimits
        // judges the graph afterwards.
        g.ReverseEdge(Pick(0, n), Pick(0, n));
        break;
      case 7:
        g.ComputeExtents();
        break;
      case 8: {
        // A selection as the mouse makes it: a vertex or none.
        g.SelFirst = Pick(-1, n - 1);
        // With no vertices both picks can only be -1. Otherwise they may name the same vertex.
        g.SelSecond = Pick(-1, n - 1);
        break;
      }
      case 9: {
        const std::uint8_t views[] = {WeightsView, FlowView, CostView, CostFlowView};
        g.DisplayMode = views[Pick(0, 3)];
        break;
      }
      case 10: {
        // The panel fills the grid, the user types into some cells, Apply reads it back.
        TableGrid grid;
        g.FillGrid(grid);
        const char* texts[] = {"",          "0",          "1",           "7",  "214748363",
                               "214748364", "2147483647", "99999999999", "-3", "+4",
                               " 5",        "abc",        "007"};
        // Row and column 0 are headers, so edits start at 1, and a graph without vertices has no
        // cell to edit. The diagonal may be hit as well.
        for (int k = Pick(0, 6); k > 0 && n > 0; --k) {
          grid.SetCell(Pick(1, n), Pick(1, n), texts[Pick(0, 12)]);
        }
        // Read without asking FirstRefusedCell first, so texts that would be refused must also
        // leave the model within its limits.
        g.ReadGrid(grid);
        EXPECT_EQ(g.VertexCount, n);
        break;
      }
      case 11: {
        const std::string& file = Files[static_cast<std::size_t>(Pick(0, Files.size() - 1))];
        // A full copy, because a refused load must leave every field unchanged, not just the
        // document.
        const PolyGraph before = g;
        std::string error;
        if (!g.LoadFromFile(file, &error)) {
          EXPECT_TRUE(SameGraph(g, before)) << file;
          EXPECT_FALSE(error.empty());
        } else {
          EXPECT_TRUE(g.Ready);
        }
        break;
      }
      // Two of fourteen operations lead here and one in ten of those goes on, about 1 step in 70,
      // or some 286 of the 20000.
      case 12:
      case 13: {
        // A save and a load of the same graph keep every arc, cost and position.
        if (Pick(0, 9) != 0) {
          break;  // saves reach the disk; a few of them are enough
        }
        // Runs before the copy, so whatever it updates is part of what the reloaded graph is
        // compared with.
        g.ComputeExtents();
        const PolyGraph before = g;
        const std::string file = Folder + "/saved.tgr";
        std::string error;
        ASSERT_TRUE(g.SaveToFile(file, &error)) << error;
        ASSERT_TRUE(g.LoadFromFile(file, &error)) << error;
        EXPECT_EQ(g.Vertices, before.Vertices);
        for (int i = 0; i < n; ++i) {
          for (int j = 0; j < n; ++j) {
            // Missing arcs are compared as missing rather than by value, since a cell without an
            // arc may hold 0 or NoEdge and need not come back as the same one.
            EXPECT_EQ(PolyGraph::IsMissingWeight(g.Weights[i][j], true),
                      PolyGraph::IsMissingWeight(before.Weights[i][j], true));
            if (!PolyGraph::IsMissingWeight(before.Weights[i][j], true)) {
              EXPECT_EQ(g.Weights[i][j], before.Weights[i][j]);
            }
            // Costs are compared only if the loaded graph has them.
            if (g.HasCosts && !PolyGraph::IsMissingWeight(before.Costs[i][j], true)) {
              EXPECT_EQ(g.Costs[i][j], before.Costs[i][j]);
            }
          }
        }
        break;
      }
    }
  }

  std::string Log;

 private:
  // Both ends are included. The distribution requires low <= high, so a high below low is raised
  // to low.
  int Pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, std::max(low, high))(Random);
  }
  int Pick(int low, std::size_t high) { return Pick(low, static_cast<int>(high)); }

  std::string Folder;
  std::vector<std::string> Files;
  // A fixed seed, so a failing step number can be reached again by rerunning the same build.
  std::mt19937 Random{20261222};
};

TEST(OperationSequence, RandomOperationsKeepTheModelWithinItsLimits) {
  Sequence sequence(ScratchFolder("operation-sequence"));
  PolyGraph g;
  g.Undirected = true;
  for (int step = 0; step < 20000; ++step) {
    sequence.Step(g);
    ASSERT_TRUE(WithinLimits(g)) << "step " << step << ", " << sequence.Log;
    // A failed check inside Step does not end this loop, and even an ASSERT there returns only
    // from Step. Stopping here names the first bad operation before later ones bury it.
    if (testing::Test::HasFailure()) {
      FAIL() << "step " << step << ", " << sequence.Log;
    }
  }
}

}  // namespace
