// The document of a work window on its own: unsaved changes follow the undo history's clean
// state (and a change marked without a step until the next step, save or load), load and save
// go through it, and it says what changed by its signals.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>

#include "support/gui_test_main.h"
#include "support/test_paths.h"
#include "ui/work/graph_document.h"

namespace {

WorkState StateOf(const PolyGraph& graph) {
  WorkState state;
  state.Document = graph.State();
  return state;
}

// Adds a vertex to the document's graph as one named step.
void AddVertexStep(GraphDocument& doc, int x, int y) {
  const WorkState before = StateOf(doc.Graph());
  doc.Graph().AddVertex(x, y);
  doc.Edit(QStringLiteral("step"), before, StateOf(doc.Graph()), 0);
}

TEST(GraphDocument, ModifiedFollowsTheHistorysCleanState) {
  GraphDocument doc;
  doc.NewGraph();
  doc.Replace();
  QSignalSpy modified(&doc, &GraphDocument::modifiedChanged);
  QSignalSpy changed(&doc, &GraphDocument::graphChanged);
  EXPECT_FALSE(doc.Modified());

  AddVertexStep(doc, 40, 40);
  EXPECT_TRUE(doc.Modified());
  EXPECT_EQ(doc.Steps().index(), 1);
  ASSERT_EQ(modified.count(), 1);
  EXPECT_TRUE(modified.takeFirst().at(0).toBool());
  EXPECT_EQ(changed.count(), 1);

  // A change that leaves the graph as it was is no step.
  const WorkState same = StateOf(doc.Graph());
  doc.Edit(QStringLiteral("nothing"), same, same, 0);
  EXPECT_EQ(doc.Steps().index(), 1);

  doc.Steps().undo();
  EXPECT_FALSE(doc.Modified()) << "back at the clean state";
  ASSERT_EQ(modified.count(), 1);
  EXPECT_FALSE(modified.takeFirst().at(0).toBool());

  // A marked change holds until the history moves.
  doc.MarkModified();
  EXPECT_TRUE(doc.Modified());
  doc.Steps().redo();
  doc.Steps().undo();
  EXPECT_FALSE(doc.Modified());

  // A new graph's history has no clean state until it is saved.
  doc.Steps().resetClean();
  EXPECT_TRUE(doc.Modified());
}

TEST(GraphDocument, SaveMakesTheStateCleanAndLoadStartsAfresh) {
  const QString folder = QString::fromStdString(ScratchFolder("graph_document"));
  const QString file = folder + "/saved.tgr";
  GraphDocument doc;
  doc.NewGraph();
  doc.Graph().Undirected = true;
  doc.Replace();
  AddVertexStep(doc, 40, 40);
  AddVertexStep(doc, 140, 40);
  doc.MarkModified();
  QString error;
  ASSERT_TRUE(doc.Save(file, &error)) << error.toStdString();
  EXPECT_FALSE(doc.Modified());
  doc.Steps().undo();
  EXPECT_TRUE(doc.Modified()) << "the saved state is the clean one";

  const unsigned number = doc.Number();
  doc.SetLastRun(ColouringResult{});
  ASSERT_TRUE(doc.Load(file, &error)) << error.toStdString();
  EXPECT_EQ(doc.Graph().VertexCount, 2);
  EXPECT_FALSE(doc.Modified());
  EXPECT_EQ(doc.Steps().count(), 0);
  EXPECT_NE(doc.Number(), number) << "an answer asked for the old document never reaches it";
  EXPECT_EQ(doc.LastRun(), nullptr);

  // A refused file leaves the document as it was and says why.
  EXPECT_FALSE(doc.Load(folder + "/missing.tgr", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(doc.Graph().VertexCount, 2);
}

TEST(GraphDocument, TellsTheNewFileNameOnce) {
  GraphDocument doc;
  QSignalSpy named(&doc, &GraphDocument::fileNameChanged);
  doc.SetFileName(QStringLiteral("a.tgr"));
  doc.SetFileName(QStringLiteral("a.tgr"));
  ASSERT_EQ(named.count(), 1);
  EXPECT_EQ(named.takeFirst().at(0).toString(), QStringLiteral("a.tgr"));
  EXPECT_EQ(doc.FileName(), QStringLiteral("a.tgr"));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
