// Graph files of other tools: every format read back gives the graph written; files written by
// a well-known graph library and by Graphviz import with the weights and costs they hold; what
// a .tgr cannot hold is refused with its message; the TikZ picture compiles and shows the
// vertex numbers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "exchange/dot_format.h"
#include "exchange/graph_files.h"
#include "model/csv_format.h"
#include "model/poly_graph.h"
#include "support/test_paths.h"
#include "view/null_surface.h"
#include "view/shown_picture.h"

namespace {

// Binary mode keeps bytes such as "\r\n" and a leading byte order mark exactly as given. The
// temporary stream closes at the end of the statement, so the file is complete before the next
// line reads it.
void WriteText(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

// Returns the whole file in one string. A file that cannot be opened gives an empty string, so a
// search in it fails as an ordinary expectation.
std::string ReadText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A digraph with costs and a graph without, both with arcs to and from every kind of vertex.
PolyGraph Network() {
  PolyGraph g;
  g.Undirected = false;
  const Point places[] = {{40, 200}, {200, 60}, {200, 340}, {420, 60}, {420, 340}, {600, 200}};
  for (const Point& p : places) {
    g.AddVertex(p.x, p.y);
  }
  // Every pair must be cleared to NoEdge before the arcs are set: filling afterwards would erase
  // them, and pairs not named below have to read as no arc.
  g.FillMatrix(g.Weights, NoEdge);
  g.FillMatrix(g.Costs, 0);
  // The fixture sets HasCosts and EdgeCount itself, because the round trip compares both with what
  // the import finds.
  g.HasCosts = true;
  // Arguments are from, to, weight and cost, with vertices counted from 0; this is the arc that
  // the Graphviz test expects to be labelled "10(2)".
  g.SetEdge(0, 1, 10, 2);
  // An arc of cost 0 in a graph with costs: it must come back as an existing arc that costs
  // nothing.
  g.SetEdge(0, 2, 8, 0);
  // The largest legal value in both matrices, so a format that rounds or shortens numbers fails
  // the round trip.
  g.SetEdge(1, 3, MaxWeight, MaxWeight);
  g.SetEdge(3, 1, 1, 7);  // both ways between two vertices
  g.SetEdge(2, 4, 9, 3);
  g.SetEdge(4, 5, 10, 5);
  g.SetEdge(3, 5, 7, 2);
  // The two arcs between vertices 1 and 3 (counted from 0) count separately, which makes seven.
  g.EdgeCount = 7;
  g.ComputeExtents();
  return g;
}

// An undirected graph without costs. Each edge is set once, yet it shows in both directions: the
// CSV test below expects 4 in row 1, column 2 and also in row 2, column 1.
PolyGraph Roads() {
  PolyGraph g;
  g.Undirected = true;
  for (int v = 0; v < 4; ++v) {
    g.AddVertex(50 + 100 * v, 300 - 60 * v);
  }
  g.FillMatrix(g.Weights, NoEdge);
  g.FillMatrix(g.Costs, 0);
  g.SetEdge(0, 1, 4, 0);
  g.SetEdge(1, 2, 7, 0);
  g.SetEdge(0, 3, 12, 0);
  g.EdgeCount = 3;
  g.ComputeExtents();
  return g;
}

// Imports a file and applies it to a fresh graph. A fatal assertion cannot be used in a function
// that returns a value, so a refused file is recorded as a failure and the graph comes back as
// constructed. Callers assert VertexCount before they index vertices for that reason.
PolyGraph Imported(const std::string& file) {
  PolyGraph g;
  std::string error;
  const std::optional<TgrContents> contents = ImportGraphFile(file, &error);
  EXPECT_TRUE(contents) << error;
  if (contents) {
    ApplyTgr(*contents, g);
  }
  return g;
}

}  // namespace

// Writes each importable format and reads it back, for a digraph with costs and an undirected
// graph without, and compares the matrices, the flags and the edge count.
TEST(GraphFiles, EachFormatGivesBackTheGraphWritten) {
  const std::string folder = ScratchFolder("graph_files_round_trip");
  for (const bool directed : {true, false}) {
    PolyGraph original = directed ? Network() : Roads();
    for (const GraphFormatInfo& info : GraphFormats()) {
      // Some formats are only written. TikZ is one: the refusal cases below expect a .tex file to
      // be turned away.
      if (!info.Importable) {
        continue;
      }
      SCOPED_TRACE(std::string(info.Name) + (directed ? " digraph" : " graph"));
      // The suffix matters, since the import tells the format from the file name's extension.
      const std::string file = folder + "/graph." + info.Suffix;
      std::string error;
      // Fatal, because going on after a failed export would import a missing file or one left by
      // an earlier run.
      ASSERT_TRUE(ExportGraphFile(original, ShownPicture{}, info.Format, ';', file, &error))
          << error;
      const PolyGraph back = Imported(file);
      EXPECT_EQ(back.Undirected, original.Undirected);
      ASSERT_EQ(back.VertexCount, original.VertexCount);
      EXPECT_EQ(back.Weights, original.Weights);
      EXPECT_EQ(back.Costs, original.Costs);
      EXPECT_EQ(back.HasCosts, original.HasCosts);
      EXPECT_EQ(back.EdgeCount, original.EdgeCount);
      // CSV carries the matrices but no positions, so its vertices cannot return to their old
      // places.
      if (info.Format != GraphFormat::Csv) {
        EXPECT_EQ(back.Vertices, original.Vertices);
      }
    }
  }
}

// Where the comma is the decimal sign it cannot also separate cells, so the separator is ';'; with
// a decimal point it is ','.
TEST(GraphFiles, CsvIsWrittenForTheSpreadsheetOfTheLocale) {
  PolyGraph g = Roads();
  EXPECT_EQ(CsvSeparatorFor(','), ';');
  EXPECT_EQ(CsvSeparatorFor('.'), ',');
  // A header without a corner cell, then one row for each vertex, with an empty cell for no edge.
  // Row 2, "4;;7;", reads: 4 to vertex 1, nothing to itself, 7 to vertex 3, nothing to vertex 4.
  // No cost block follows, as the graph has no costs.
  EXPECT_EQ(FormatGraphFile(g, ShownPicture{}, GraphFormat::Csv, ';'),
            "X1;X2;X3;X4\r\n"
            ";4;;12\r\n"
            "4;;7;\r\n"
            ";7;;\r\n"
            "12;;;\r\n");
}

TEST(GraphFiles, FilesOfAGraphLibraryImportWithTheirWeightsAndCosts) {
  const PolyGraph network = Imported(FixturePath("exchange/networkx_directed.graphml"));
  EXPECT_FALSE(network.Undirected);
  ASSERT_EQ(network.VertexCount, 6);
  EXPECT_TRUE(network.HasCosts);
  EXPECT_EQ(network.EdgeCount, 8);
  EXPECT_EQ(network.Weights[0][1], 10);
  EXPECT_EQ(network.Costs[0][1], 2);
  EXPECT_EQ(network.Weights[4][3], 3);
  EXPECT_EQ(network.Costs[4][5], 5);
  // The arc 0 -> 1 exists with weight 10, but a digraph must not gain its reverse.
  EXPECT_EQ(network.Weights[1][0], NoEdge);
  EXPECT_EQ(network.Vertices[0], (VertexRec{60, 200}));
  EXPECT_EQ(network.Vertices[5], (VertexRec{580, 200}));

  // Without positions the vertices go on a circle, the first at the top.
  const PolyGraph roads = Imported(FixturePath("exchange/networkx_undirected.graphml"));
  EXPECT_TRUE(roads.Undirected);
  ASSERT_EQ(roads.VertexCount, 4);
  EXPECT_FALSE(roads.HasCosts);
  EXPECT_EQ(roads.EdgeCount, 5);
  EXPECT_EQ(roads.Weights[0][2], 12);  // a-c
  EXPECT_EQ(roads.Weights[2][0], 12);
  EXPECT_EQ(roads.Weights[2][3], 1);  // c-d
  // Four vertices on a circle stand a quarter turn apart, so the third is opposite the first: the
  // same X, and a larger Y because Y grows downwards.
  EXPECT_EQ(roads.Vertices[0].X, roads.Vertices[2].X);
  EXPECT_LT(roads.Vertices[0].Y, roads.Vertices[2].Y);
}

TEST(GraphFiles, FilesGraphvizLaidOutImportWithTheirCapacitiesAndCosts) {
  const PolyGraph network = Imported(FixturePath("exchange/graphviz_laid_out.gv"));
  EXPECT_FALSE(network.Undirected);
  ASSERT_EQ(network.VertexCount, 4);  // s, a, b, t in the order the file names them
  EXPECT_TRUE(network.HasCosts);
  EXPECT_EQ(network.Weights[0][1], 4);
  EXPECT_EQ(network.Costs[0][1], 1);
  // In that order, index 2 is b and 1 is a, so this is the arc b -> a; the next line is the cost
  // of b -> t.
  EXPECT_EQ(network.Weights[2][1], 2);
  EXPECT_EQ(network.Costs[2][3], 4);
  // Graphviz's y grows upwards in its bounding box 297 high: s at the top.
  EXPECT_EQ(network.Vertices[0], (VertexRec{39, 18}));
  // The last vertex, t, is 297 - 279 = 18 above the bottom edge, as far as s is below the top one.
  EXPECT_EQ(network.Vertices[3], (VertexRec{59, 279}));

  // Another tool's "weight" is the capacity where no "capacity" is given.
  const PolyGraph roads = Imported(FixturePath("exchange/graphviz_weights.gv"));
  EXPECT_TRUE(roads.Undirected);
  ASSERT_EQ(roads.VertexCount, 4);
  EXPECT_FALSE(roads.HasCosts);
  EXPECT_EQ(roads.Weights[0][2], 9);
  // Read from the higher vertex to the lower one, which works because an undirected edge fills
  // both cells.
  EXPECT_EQ(roads.Weights[3][2], 2);
  EXPECT_EQ(roads.EdgeCount, 4);
}

TEST(GraphFiles, GraphmlKeysWithDefaultsAndForAllEdges) {
  const std::string folder = ScratchFolder("graph_files_graphml_keys");
  const std::string file = folder + "/keys.graphml";
  // A key without "for" is for everything; a key's default stands where an edge has no data;
  // "capacity" stands in for "weight"; an edge without either weighs 1.
  WriteText(file,
            "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
            "<key id=\"c\" attr.name=\"cost\"><default>5</default></key>"
            "<key id=\"k\" for=\"edge\" attr.name=\"capacity\"/>"
            "<graph edgedefault=\"undirected\"><edge source=\"p\" target=\"q\"><data "
            "key=\"k\">8</data></edge><node id=\"p\"/><node id=\"q\"/><node id=\"r\"/>"
            "<edge source=\"q\" target=\"r\"><data key=\"c\">2</data></edge></graph>"
            "</graphml>");
  // The first edge stands before the nodes it names, so the reader must accept vertices that are
  // declared later.
  const PolyGraph g = Imported(file);
  ASSERT_EQ(g.VertexCount, 3);
  EXPECT_TRUE(g.Undirected);
  EXPECT_TRUE(g.HasCosts);
  // Edge p-q has capacity 8 and no cost of its own, so it takes the default 5. Edge q-r has no
  // capacity and weighs 1, while its own cost 2 overrides the default.
  EXPECT_EQ(g.Weights[0][1], 8);
  EXPECT_EQ(g.Costs[0][1], 5);
  EXPECT_EQ(g.Weights[2][1], 1);
  EXPECT_EQ(g.Costs[2][1], 2);
}

TEST(GraphFiles, DotWrittenIsDrawnByGraphviz) {
  // The shell's "command -v" fails when the program is absent; the test is then skipped, so a
  // machine without Graphviz does not report a failure.
  if (std::system("command -v dot >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Graphviz's dot is not installed";
  }
  const std::string folder = ScratchFolder("graph_files_dot");
  PolyGraph g = Network();
  WriteText(folder + "/graph.gv", FormatDot(g));
  // A zero exit status shows that dot accepted the syntax; the labels are then looked up in the
  // picture it drew.
  ASSERT_EQ(std::system(("dot -Tsvg " + folder + "/graph.gv -o " + folder + "/graph.svg").c_str()),
            0);
  const std::string svg = ReadText(folder + "/graph.svg");
  // The angle brackets belong to the surrounding SVG tags, so the label must be exactly this text
  // and not part of a longer one.
  EXPECT_NE(svg.find(">10(2)<"), std::string::npos);
  EXPECT_NE(svg.find(">214748363(214748363)<"), std::string::npos);
}

TEST(GraphFiles, CsvOfSpreadsheetsImports) {
  const std::string folder = ScratchFolder("graph_files_csv");
  struct Case {
    const char* Name;
    const char* Text;
    bool Undirected;
    int Weight01;
    int Cost01;
    bool HasCosts;
  };
  // In the first case "5,0" is one number, 5, because ';' separates the cells; in the second the
  // comma itself separates. The first matrix has 1 -> 2 but no 2 -> 1, so it is a digraph. Its
  // second block has neither header nor row names, and its first row gives 1 -> 2 the cost 3.
  const Case cases[] = {
      // A Russian spreadsheet: ';', a header with a corner cell and row names, a decimal
      // comma, a separator left at the ends, costs after an empty row of separators.
      {"russian",
       "\xEF\xBB\xBF;X1;X2;X3\r\nX1;;5,0;\r\nX2;;;2;\r\nX3;1;;\r\n;;;\r\n;3;\r\n;;1\r\n1;;\r\n",
       false, 5, 3, true},
      // Commas, no header, 0 for no arc: symmetric, so undirected.
      {"plain", "0,4,1\n4,0,0\n1,0,0\n", true, 4, 0, false},
      {"quoted", "\"X1\",\"X2\"\n\"\",\"7\"\n\"7\",\"\"\n", true, 7, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = folder + "/" + c.Name + ".csv";
    WriteText(file, c.Text);
    const PolyGraph g = Imported(file);
    EXPECT_EQ(g.Undirected, c.Undirected);
    EXPECT_EQ(g.Weights[0][1], c.Weight01);
    EXPECT_EQ(g.Costs[0][1], c.Cost01);
    EXPECT_EQ(g.HasCosts, c.HasCosts);
  }
}

TEST(GraphFiles, WhatATgrCannotHoldIsRefusedWithItsReason) {
  const std::string folder = ScratchFolder("graph_files_refused");
  // Eleven node statements, "0; 1; ... 10; ", one more than a graph may hold.
  std::string eleven;
  for (int i = 0; i < 11; ++i) {
    eleven += std::to_string(i) + "; ";
  }
  // Eleven rows of eleven cells, each with 1 in the last. The last row therefore also holds a loop
  // at vertex 11, and the expected message shows that the size is checked first.
  std::string elevenCsv;
  for (int i = 0; i < 11; ++i) {
    elevenCsv += ";;;;;;;;;;1\n";
  }
  // The opening shared by the GraphML cases: it declares the keys w, c, x and y and leaves the
  // root element open, so each case adds its own graph and, except in the unclosed one, the
  // closing tag.
  const std::string graphml =
      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
      "<key id=\"w\" for=\"edge\" attr.name=\"weight\"/><key id=\"c\" for=\"edge\" "
      "attr.name=\"cost\"/><key id=\"x\" for=\"node\" attr.name=\"x\"/><key id=\"y\" "
      "for=\"node\" attr.name=\"y\"/>";
  struct Case {
    const char* File;
    std::string Text;
    // A fragment of the expected message, not the whole: the common beginning and the final full
    // stop are checked separately.
    const char* Said;
  };
  const Case cases[] = {
      {"big.gv", "graph { " + eleven + "}", "в нём 11 вершин, а в графе может быть не больше 10"},
      {"loop.gv", "digraph { 1 -> 1 }", "петля у вершины 1"},
      {"parallel.gv", "graph { 1 -- 2; 2 -- 1 }", "между вершинами 1 и 2 больше одного ребра"},
      {"parallel_arcs.gv", "digraph { 1 -> 2 [capacity=3]; 1 -> 2 [capacity=4] }",
       "из вершины 1 в вершину 2 ведёт больше одной дуги"},
      {"zero.gv", "digraph { 1 -> 2 [capacity=0] }", "вес дуги (1, 2) равен 0, а допускается"},
      {"huge.gv", "digraph { 1 -> 2 [capacity=214748364] }", "вес дуги (1, 2) равен 214748364"},
      {"fraction.gv", "digraph { 1 -> 2 [capacity=2.5] }", "равен 2.5"},
      {"word.gv", "digraph { 1 -> 2 [capacity=many] }", "вес ребра (1, 2) «many» не число"},
      {"cost.gv", "digraph { 1 -> 2 [capacity=2, cost=-1] }", "стоимость дуги (1, 2) равна -1"},
      {"outside.gv", "digraph { 1 [pos=\"-50,20!\"]; 2 [pos=\"5,5!\"] }",
       "вершина 1 лежит вне рисунка, в точке (-50, 20)"},
      {"far.gv", "digraph { 1 [pos=\"10,20000!\"] }", "вершина 1 лежит вне рисунка"},
      {"broken.gv", "digraph { 1 -> }", "это не граф DOT: «"},
      {"empty.gv", "", "в нём нет графа DOT"},
      {"two.gv", "digraph { 1 -> 2 } digraph { 3 }", "в нём после графа есть ещё текст"},
      {"trailing.gv", "digraph { 1 -> 2 }ight=2];\n}", "в нём после графа есть ещё текст"},
      {"header.csv", "X1;X2;X3\n", "в нём нет ни одной строки матрицы весов"},
      {"mixed.graphml",
       graphml + "<graph edgedefault=\"directed\"><node id=\"a\"/><node id=\"b\"/><node "
                 "id=\"c\"/><edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\" "
                 "directed=\"false\"/></graph></graphml>",
       "в нём есть и ориентированные, и неориентированные рёбра"},
      {"loop.graphml",
       graphml + "<graph edgedefault=\"undirected\"><node id=\"a\"/><edge source=\"a\" "
                 "target=\"a\"/></graph></graphml>",
       "петля у вершины 1"},
      {"nan.graphml",
       graphml + "<graph edgedefault=\"directed\"><node id=\"a\"/><node id=\"b\"/><edge "
                 "source=\"a\" target=\"b\"><data key=\"w\">nan</data></edge></graph></graphml>",
       "вес дуги (1, 2) равен не число"},
      {"costly.graphml",
       graphml + "<graph edgedefault=\"directed\"><node id=\"a\"/><node id=\"b\"/><edge "
                 "source=\"a\" target=\"b\"><data key=\"c\">300000000</data></edge></graph>"
                 "</graphml>",
       "стоимость дуги (1, 2) равна 300000000"},
      {"stranger.graphml",
       graphml + "<graph edgedefault=\"directed\"><node id=\"a\"/><edge source=\"a\" "
                 "target=\"z\"/></graph></graphml>",
       "ребро ведёт к вершине «z», которой в нём нет"},
      {"negative.graphml",
       graphml + "<graph edgedefault=\"directed\"><node id=\"a\"><data key=\"x\">-1</data><data "
                 "key=\"y\">3</data></node></graph></graphml>",
       "вершина 1 лежит вне рисунка, в точке (-1, 3)"},
      {"two.graphml",
       graphml + "<graph edgedefault=\"directed\"/><graph edgedefault=\"directed\"/></graphml>",
       "в нём больше одного графа"},
      {"kind.graphml", graphml + "<graph edgedefault=\"sideways\"/></graphml>",
       "у графа edgedefault «sideways»"},
      {"unclosed.graphml", graphml + "<graph edgedefault=\"directed\">", "это не XML: строка 1"},
      {"hyper.graphml", graphml + "<graph edgedefault=\"directed\"><hyperedge/></graph></graphml>",
       "в нём гиперребро"},
      {"text.graphml", "just text", "это не XML"},
      {"big.csv", elevenCsv, "в нём 11 вершин"},
      {"ragged.csv", "1;2\n3\n", "матрица не квадратная: в ней 2 строк, а в строке 2 1 чисел"},
      {"word.csv", "X1;X2\n;abc\n1;\n", "в строке 2 «abc» не число"},
      {"diagonal.csv", ";1\n1;5\n", "петля у вершины 2"},
      {"negative.csv", ";-3\n;\n", "вес дуги (1, 2) равен -3"},
      {"costs.csv", ";1\n;\n\n;1;\n", "матрица не квадратная"},
      {"third.csv", ";1\n;\n\n;1\n;\n\n;1\n;\n", "в строке 7 начинается третий блок"},
      {"nothing.csv", "\n\n", "файл пуст"},
      {"picture.tex", "\\begin{tikzpicture}", "по его расширению не понять"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    const std::string file = folder + "/" + c.File;
    WriteText(file, c.Text);
    std::string error;
    EXPECT_FALSE(ImportGraphFile(file, &error));
    // A backward search from position 0 can match only there, so the message must begin with this
    // text.
    EXPECT_EQ(error.rfind("Файл «" + file + "» не импортирован: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.Said), std::string::npos) << error;
    EXPECT_EQ(error.back(), '.');
  }
}

// The refused texts stop in different places: in the middle of an edge, after a finished graph,
// and inside a second graph. Nothing of them may remain in the parser when it reads the next text.
TEST(GraphFiles, DotReadsOnAfterARefusedFile) {
  std::string problem;
  EXPECT_FALSE(ParseDot("digraph { a -> ", problem));
  EXPECT_FALSE(ParseDot("graph { a } b -- c", problem));
  EXPECT_FALSE(ParseDot("graph { a } graph { b -- c", problem));
  const std::optional<ExchangeGraph> graph = ParseDot("digraph { a -> b }", problem);
  ASSERT_TRUE(graph) << problem;
  // Just a and b: vertices left over from the refused texts would raise the count.
  EXPECT_EQ(graph->VertexCount, 2);
}

TEST(GraphFiles, TikzCompilesAndShowsTheVertexNumbers) {
  // Both programs are needed, one to compile the picture and one to read its text back; if either
  // is absent the test is skipped.
  if (std::system("command -v pdflatex >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") !=
      0) {
    GTEST_SKIP() << "pdflatex or pdftotext is not installed";
  }
  const std::string folder = ScratchFolder("graph_files_tikz");
  PolyGraph g = Network();
  // The maximum flow as the window shows it, its cut marked in red.
  ShownPicture shown;
  shown.View = FlowView;
  // The flow runs from the first vertex to the last, numbers 1 and 6 in the picture.
  shown.Run = std::make_shared<const AlgorithmRun>(MaxFlow(g, 0, 5));
  WriteText(folder + "/graph.tex", FormatGraphFile(g, shown, GraphFormat::Tikz, ';'));
  // Changing the folder first puts the output of pdflatex beside its source, where pdftotext looks
  // for graph.pdf. The options keep pdflatex from waiting for input and make the first error fail
  // the command; the log is then printed with the failure.
  ASSERT_EQ(std::system(("cd " + folder +
                         " && pdflatex -interaction=nonstopmode -halt-on-error graph.tex "
                         ">latex.log 2>&1 && pdftotext graph.pdf graph.txt")
                            .c_str()),
            0)
      << ReadText(folder + "/latex.log");
  const std::string text = ReadText(folder + "/graph.txt");
  for (int v = 1; v <= 6; ++v) {
    EXPECT_NE(text.find(std::to_string(v)), std::string::npos) << v << " in " << text;
  }
  // The extracted text has no colours, so the cut's marking is looked for in the TikZ source.
  const std::string tex = ReadText(folder + "/graph.tex");
  EXPECT_NE(tex.find("\\definecolor"), std::string::npos);
  EXPECT_NE(tex.find("{RGB}{255,0,0}"), std::string::npos);  // the cut's red
}
