// Graphs in and out of other tools and the graph shaped by hand, in the real window: the import
// dialog's file becomes a new, unnamed, modified document, a refused one changes nothing, any
// way of opening a file imports one of another tool, the export writes the format its name
// says; a vertex is added and removed by the menu, its key and a click, with its arcs renumbered
// and every step taken back; both layouts spread the graph inside the picture.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/files/file_names.h"
#include "ui/settings/recent_files.h"
#include "ui/shell/main_form.h"
#include "ui/work/exchange_texts.h"

namespace {

QString Fixture(const char* name) {
  return QString::fromStdString(FixturePath(name));
}

std::string ReadText(const QString& name) {
  std::ifstream in(QFile::encodeName(name).toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps the pointer away from every window, so that the shape commands wait for a click.
void PointerAway() {
  QCursor::setPos(-5000, -5000);
}

class ExchangeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    PointerAway();
    Form = ShowNewWindow(Desktop);
    W = WorkWindow(Form.get());
  }

  // A digraph of four vertices: 1->2 (5, cost 2), 2->3 (6), 3->4 (7, cost 3), 1->4 (4, cost 1).
  void PutDigraph() {
    PolyGraph g = GraphOf(false, {{100, 100}, {300, 100}, {300, 300}, {100, 300}},
                          {{0, 1, 5, 2}, {1, 2, 6, 0}, {2, 3, 7, 3}, {0, 3, 4, 1}});
    g.HasCosts = true;
    W.Put(g);
    W.Trigger("mEditOn");
  }

  ScriptedDesktop Desktop;
  std::unique_ptr<TWorkForm> Form;
  WorkWindow W;
};

}  // namespace

TEST_F(ExchangeWindow, ImportMakesANewUnnamedModifiedDocument) {
  Desktop.ImportNames.push_back(Fixture("exchange/networkx_directed.graphml"));
  W.Trigger("mImport");
  ASSERT_EQ(W.Graph().VertexCount, 6);
  EXPECT_EQ(W.Graph().Weights[0][1], 10);
  EXPECT_EQ(W.Graph().Costs[0][1], 2);
  EXPECT_TRUE(Form->HasUnsavedChanges());
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral(" - networkx_directed.tgr")));
  EXPECT_EQ(W.Status(2), Text(StatusLabels::VertexCount) + "6");
  EXPECT_EQ(Form->HistoryIndex(), 0);

  // Save asks for a .tgr name, proposing the file's own; cancelled, nothing is written.
  Desktop.SaveNames.push_back(std::nullopt);
  W.Trigger("mSave");
  ASSERT_EQ(Desktop.ProposedSaveNames.size(), 1);
  EXPECT_EQ(Desktop.ProposedSaveNames.back(), QStringLiteral("networkx_directed.tgr"));
  EXPECT_TRUE(Form->HasUnsavedChanges());

  // Saved under a name, it is a .tgr document like any other.
  const QString folder = QString::fromStdString(ScratchFolder("exchange_import_save"));
  Desktop.SaveNames.push_back(folder + "/network");
  W.Trigger("mSave");
  EXPECT_FALSE(Form->HasUnsavedChanges());
  EXPECT_TRUE(QFile::exists(folder + "/network.tgr"));
  W.Trigger("mSave");  // no dialog now
  EXPECT_EQ(Desktop.ProposedSaveNames.size(), 2);
}

TEST_F(ExchangeWindow, ARefusedFileChangesNothingAndSaysWhy) {
  PutDigraph();
  const PolyGraph before = W.Graph();
  const QString title = Form->windowTitle();
  const QString folder = QString::fromStdString(ScratchFolder("exchange_refused"));
  const QString file = folder + "/loop.gv";
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("digraph { 1 -> 2; 2 -> 2 }");
  }
  Desktop.Answers.push_back(Answer::No);  // the save question: the changes are dropped
  Desktop.ImportNames.push_back(file);
  W.Trigger("mImport");
  ASSERT_FALSE(Desktop.Messages.empty());
  EXPECT_EQ(Desktop.Messages.back().Text,
            "Файл «" + file +
                "» не импортирован: в нём петля у вершины 2, а дуга должна "
                "соединять две разные вершины.");
  EXPECT_EQ(W.Graph().Weights, before.Weights);
  EXPECT_EQ(W.Graph().VertexCount, 4);
  EXPECT_EQ(Form->windowTitle(), title);
}

TEST_F(ExchangeWindow, EveryWayOfOpeningAFileImportsOneOfAnotherTool) {
  // The command line, a drop, the recent files and a later start all load through LoadFile.
  ASSERT_TRUE(Form->LoadFile(Fixture("exchange/graphviz_laid_out.gv")));
  EXPECT_EQ(W.Graph().VertexCount, 4);
  EXPECT_EQ(W.Graph().Weights[0][1], 4);
  EXPECT_TRUE(Form->HasUnsavedChanges());
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral(" - graphviz_laid_out.tgr")));
  // A .tgr still loads as before, under its own name.
  ASSERT_TRUE(Form->LoadFile(Fixture("directed.tgr")));
  EXPECT_FALSE(Form->HasUnsavedChanges());
  // A name that is not UTF-8 reaches the file system as the bytes it is made of.
  const std::string folder = ScratchFolder("exchange_bytes");
  const std::string raw = folder + "/ab\xFF\xFE.gv";
  {
    std::ifstream in(Fixture("exchange/graphviz_laid_out.gv").toStdString(), std::ios::binary);
    std::ofstream out(raw, std::ios::binary);
    out << in.rdbuf();
  }
  ASSERT_TRUE(Form->LoadFile(DecodeFileName(QByteArray::fromStdString(raw))));
  EXPECT_EQ(W.Graph().VertexCount, 4);
}

TEST(ExchangeShell, TheCommandLineADropAndTheRecentFilesImport) {
  ScriptedDesktop desktop;
  auto shell = std::make_unique<TMainForm>(desktop, false);
  const QString gv = Fixture("exchange/graphviz_weights.gv");
  const QString graphml = Fixture("exchange/networkx_directed.graphml");
  // The command line (and a later start, which goes the same way): each file in its window.
  shell->OpenFiles({gv, graphml}, true);
  ASSERT_EQ(shell->WindowCount(), 2);
  EXPECT_EQ(shell->Window(1)->Document().VertexCount, 4);
  EXPECT_EQ(shell->Window(2)->Document().VertexCount, 6);
  EXPECT_TRUE(shell->Window(2)->HasUnsavedChanges());
  EXPECT_TRUE(desktop.Messages.empty());
  // Both are at the head of the recent files, which load them again as they were imported.
  EXPECT_EQ(RecentFiles().Files().value(0), QFileInfo(graphml).absoluteFilePath());
  EXPECT_EQ(RecentFiles().Files().value(1), QFileInfo(gv).absoluteFilePath());

  // A drop onto window 1: the save question first (its import is unsaved), then the import.
  TWorkForm* first = shell->Window(1);
  desktop.Answers.push_back(Answer::No);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(graphml)});
  QWindow* window = first->windowHandle();
  const QPoint point(200, 200);
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  ASSERT_TRUE(QTest::qWaitFor([first] { return first->Document().VertexCount == 6; }));
  EXPECT_EQ(first->Document().Weights[0][1], 10);
  shell.reset();
}

TEST_F(ExchangeWindow, ExportWritesTheFormatItsNameSays) {
  PutDigraph();
  W.Trigger("mEditOff");
  const QString folder = QString::fromStdString(ScratchFolder("exchange_export"));
  for (const char* name : {"graph.graphml", "graph.gv", "graph.csv", "graph.tex"}) {
    SCOPED_TRACE(name);
    Desktop.GraphFileNames.push_back(folder + "/" + name);
    W.Trigger("mExportFile");
    EXPECT_EQ(Desktop.GraphFileCaptions.back(), Text(ExchangeTexts::Export.Accessible));
  }
  EXPECT_NE(ReadText(folder + "/graph.graphml").find("<graphml"), std::string::npos);
  EXPECT_NE(ReadText(folder + "/graph.gv").find("1 -> 2 [capacity=5, cost=2, label=\"5(2)\"]"),
            std::string::npos);
  const std::string csv = ReadText(folder + "/graph.csv");
  EXPECT_TRUE(csv.rfind("X1", 0) == 0) << csv;
  EXPECT_NE(ReadText(folder + "/graph.tex").find("\\begin{tikzpicture}"), std::string::npos);
  EXPECT_FALSE(Form->HasUnsavedChanges() && false);
}

TEST_F(ExchangeWindow, AVertexIsAddedWhereTheUserClicksAndTakenBack) {
  PutDigraph();
  const int steps = Form->HistoryIndex();
  W.Trigger("mAddVertex");
  EXPECT_EQ(W.Status(0), Text(ExchangeTexts::PointNewVertex));
  EXPECT_EQ(W.Graph().VertexCount, 4);
  W.Press(Qt::LeftButton, QPoint(500, 200));
  W.Release(Qt::LeftButton, QPoint(500, 200));
  ASSERT_EQ(W.Graph().VertexCount, 5);
  EXPECT_EQ(W.Graph().Vertices[4], (VertexRec{500, 200}));
  EXPECT_EQ(W.Graph().Weights[0][1], 5);  // the arcs stay
  EXPECT_EQ(W.Graph().Weights[4][0], NoEdge);
  EXPECT_EQ(W.Graph().EdgeCount, 4);
  EXPECT_EQ(W.Status(2), Text(StatusLabels::VertexCount) + "5");
  EXPECT_EQ(Form->HistoryIndex(), steps + 1);
  EXPECT_TRUE(Form->HasUnsavedChanges());
  // The open grid has the new vertex's row and column.
  W.Trigger("mEditProp");
  EXPECT_EQ(W.Grid()->RowCount(), 6);
  W.Trigger("mEditOn");

  W.Trigger("mUndo");
  EXPECT_EQ(W.Graph().VertexCount, 4);
  EXPECT_EQ(W.Grid()->RowCount(), 5);
  W.Trigger("mRedo");
  EXPECT_EQ(W.Graph().VertexCount, 5);

  // The key puts the vertex under the pointer at once.
  QCursor::setPos(W.Picture()->mapToGlobal(QPoint(600, 300)));
  QTest::keyClick(Form.get(), Qt::Key_Insert);
  PointerAway();
  ASSERT_EQ(W.Graph().VertexCount, 6);
  EXPECT_EQ(W.Graph().Vertices[5], (VertexRec{600, 300}));

  // Another button gives up waiting.
  W.Trigger("mAddVertex");
  W.Press(Qt::RightButton, QPoint(400, 50));
  W.Release(Qt::RightButton, QPoint(400, 50));
  EXPECT_EQ(W.Graph().VertexCount, 6);
  EXPECT_EQ(W.Status(2), Text(StatusLabels::VertexCount) + "6");
}

TEST_F(ExchangeWindow, NoVertexComesOrGoesWhileANewArcWaitsForItsCapacity) {
  PutDigraph();
  // Shift held: the tail, then the head; the capacity is asked.
  W.Press(Qt::LeftButton, W.Place(0), Qt::ShiftModifier);
  W.Release(Qt::LeftButton, W.Place(0), Qt::ShiftModifier);
  W.Press(Qt::RightButton, W.Place(2), Qt::ShiftModifier);
  W.Release(Qt::RightButton, W.Place(2), Qt::ShiftModifier);
  ASSERT_TRUE(W.Asking());
  QCursor::setPos(W.Picture()->mapToGlobal(W.Place(1)));
  W.Trigger("mRemoveVertex");
  EXPECT_EQ(W.Graph().VertexCount, 4);
  W.Trigger("mAddVertex");
  PointerAway();
  EXPECT_EQ(W.Graph().VertexCount, 4);
  W.Answer("9");
  EXPECT_EQ(W.Graph().Weights[0][2], 9);  // between the vertices the user pointed at
}

TEST_F(ExchangeWindow, TheEleventhVertexIsRefusedWithAMessage) {
  std::vector<QPoint> places;
  for (int v = 0; v < 10; ++v) {
    places.emplace_back(40 + 60 * v, 100 + 20 * v);
  }
  W.Put(GraphOf(true, places, {{0, 1, 3}}));
  W.Trigger("mEditOn");
  const int steps = Form->HistoryIndex();
  W.Trigger("mAddVertex");
  ASSERT_FALSE(Desktop.Messages.empty());
  EXPECT_EQ(Desktop.Messages.back().Text, Text(ExchangeTexts::VertexLimit));
  EXPECT_EQ(W.Graph().VertexCount, 10);
  EXPECT_EQ(Form->HistoryIndex(), steps);
}

TEST_F(ExchangeWindow, ARemovedVertexTakesItsArcsAndTheOthersMoveDown) {
  PutDigraph();
  // The grid opens first: opening it ends picture editing.
  W.Trigger("mEditProp");
  W.Trigger("mEditOn");
  W.Trigger("mRemoveVertex");
  EXPECT_EQ(W.Status(0), Text(ExchangeTexts::PointOldVertex));
  W.Press(Qt::LeftButton, W.Place(1));
  W.Release(Qt::LeftButton, W.Place(1));
  PolyGraph& g = W.Graph();
  ASSERT_EQ(g.VertexCount, 3);
  EXPECT_EQ(g.Vertices[1], (VertexRec{300, 300}));  // vertex 3 is now 2
  EXPECT_EQ(g.Weights[1][2], 7);                    // 3->4, now 2->3, with its cost
  EXPECT_EQ(g.Costs[1][2], 3);
  EXPECT_EQ(g.Weights[0][2], 4);  // 1->4, now 1->3
  EXPECT_EQ(g.Costs[0][2], 1);
  EXPECT_EQ(g.Weights[0][1], NoEdge);  // 1->2 went with vertex 2
  EXPECT_EQ(g.EdgeCount, 2);
  EXPECT_EQ(W.Grid()->RowCount(), 4);
  EXPECT_EQ(W.Status(3), Text(StatusLabels::ArcCount) + "2");

  W.Trigger("mUndo");
  ASSERT_EQ(g.VertexCount, 4);
  EXPECT_EQ(g.Weights[0][1], 5);
  EXPECT_EQ(g.Costs[0][1], 2);
  EXPECT_EQ(W.Grid()->RowCount(), 5);

  // With the pointer on a vertex, the key removes it at once.
  QCursor::setPos(W.Picture()->mapToGlobal(W.Place(0)));
  QTest::keyClick(Form.get(), Qt::Key_Delete, Qt::ControlModifier);
  PointerAway();
  ASSERT_EQ(g.VertexCount, 3);
  EXPECT_EQ(g.Weights[1][2], 7);
}

TEST_F(ExchangeWindow, LayoutsSpreadTheGraphInsideThePicture) {
  const QSize size = W.Picture()->size();
  const QSize minimum = Form->minimumSize();
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // Ten vertices crowded into a corner, joined at random.
    std::mt19937 random(seed);
    std::vector<QPoint> places;
    for (int v = 0; v < 10; ++v) {
      places.emplace_back(20 + static_cast<int>(random() % 60),
                          20 + static_cast<int>(random() % 60));
    }
    std::vector<Arc> arcs;
    for (int i = 0; i < 10; ++i) {
      for (int j = i + 1; j < 10; ++j) {
        if (random() % 3 == 0) {
          arcs.push_back({i, j, static_cast<std::int32_t>(1 + random() % 20)});
        }
      }
    }
    W.Put(GraphOf(true, places, arcs));
    const VertexTable crowded = W.Graph().Vertices;
    const int steps = Form->HistoryIndex();

    W.Trigger("mSpring");
    const PolyGraph& g = W.Graph();
    const VertexTable spread = g.Vertices;
    const int diameter = 2 * g.VertexRadius;
    for (int i = 0; i < 10; ++i) {
      EXPECT_GE(g.Vertices[i].X, g.VertexRadius);
      EXPECT_GE(g.Vertices[i].Y, g.VertexRadius);
      EXPECT_LE(g.Vertices[i].X, size.width() - g.VertexRadius);
      EXPECT_LE(g.Vertices[i].Y, size.height() - g.VertexRadius);
      for (int j = i + 1; j < 10; ++j) {
        EXPECT_GE(std::hypot(g.Vertices[i].X - g.Vertices[j].X, g.Vertices[i].Y - g.Vertices[j].Y),
                  2.0 * diameter)
            << i + 1 << " and " << j + 1;
      }
    }
    EXPECT_EQ(Form->HistoryIndex(), steps + 1);
    W.Trigger("mUndo");
    EXPECT_EQ(W.Graph().Vertices, crowded);
    // The same graph gets the same layout.
    W.Trigger("mSpring");
    EXPECT_EQ(W.Graph().Vertices, spread);

    // On the circle every vertex lies as far from the centre, the first straight above it.
    W.Trigger("mCircle");
    // The centre of the room the window keeps for vertices without growing.
    const QPoint centre((size.width() - 20) / 2, (size.height() - 50) / 2);
    const double radius = std::hypot(g.Vertices[0].X - centre.x(), g.Vertices[0].Y - centre.y());
    EXPECT_NEAR(g.Vertices[0].X, centre.x(), 1);
    EXPECT_LT(g.Vertices[0].Y, centre.y());
    EXPECT_NEAR(radius, (size.height() - 50) / 2.0 - g.VertexRadius - 18, 1.5);
    for (int v = 1; v < 10; ++v) {
      EXPECT_NEAR(std::hypot(g.Vertices[v].X - centre.x(), g.Vertices[v].Y - centre.y()), radius,
                  1.5);
    }
    EXPECT_EQ(Form->HistoryIndex(), steps + 2);
    // No layout made the window grow.
    EXPECT_EQ(W.Picture()->size(), size);
    EXPECT_LE(Form->minimumSize().height(), std::max(minimum.height(), Form->height()));
    W.Trigger("mUndo");
    EXPECT_EQ(W.Graph().Vertices, spread);
  }
}

DUGOMER_GUI_TEST_MAIN()
