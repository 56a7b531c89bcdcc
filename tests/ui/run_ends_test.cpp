// The ends of the window's runs: chosen on the picture's menu of a vertex or through the
// prompt, used by the shortest path and the flows, named after the results and in the
// protocol's heading, marked on the picture, and back to 1 and the last vertex with another
// document.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <memory>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/work_window.h"
#include "ui/work/teaching_texts.h"
#include "ui/work/work_form.h"
#include "view/shown_picture.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// The digraph 1 -> 2 (3), 2 -> 4 (2), 1 -> 3 (2), 3 -> 4 (3), 3 -> 2 (4).
const std::vector<QPoint> Diamond = {{40, 140}, {160, 50}, {160, 230}, {300, 140}};
const std::vector<Arc> DiamondArcs = {
    {0, 1, 3, 1}, {1, 3, 2, 1}, {0, 2, 2, 2}, {2, 3, 3, 2}, {2, 1, 4, 1}};

class RunEndsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    PolyGraph graph = GraphOf(false, Diamond, DiamondArcs);
    graph.HasCosts = true;
    Window.Put(graph);
  }
  // The picture's menu on vertex v (from 0), and one of its items chosen.
  void ChooseOnPicture(int v, const char* item) {
    const QPoint at = Window.Place(v);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Window.Picture()->mapToGlobal(at));
    QApplication::sendEvent(Window.Picture(), &event);
    QMenu* menu = Named<QMenu>(Window.get(), "PictureMenu");
    ASSERT_TRUE(menu->isVisible()) << "the menu opens on a vertex";
    Window.Action(item)->trigger();
    menu->close();
  }
  QString Word() const { return Named<QStatusBar>(Window.get(), "Status")->currentMessage(); }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

// Until chosen the runs go from 1 to the last vertex and say nothing of it; once chosen the
// path and the flow go between the chosen ones, and the result and the heading name them.
TEST_F(RunEndsTest, TheChosenEndsAreTheRunsEnds) {
  Window.Trigger("mDejkstra");
  EXPECT_EQ(Window.Status(1), "5");
  const QImage unmarked = Window->OffscreenPicture().copy();

  ChooseOnPicture(2, "mMakeSource");
  EXPECT_EQ(Word(), U("Начало — вершина 3, конец — вершина 4"));
  ChooseOnPicture(1, "mMakeSink");
  EXPECT_EQ(Word(), U("Начало — вершина 3, конец — вершина 2"));
  Window.Trigger("mDejkstra");
  EXPECT_EQ(Window.Status(0), U("Путь min веса = "));
  EXPECT_EQ(Window.Status(1), U("4 (3→2)"));
  const auto* path = std::get_if<ShortestPathResult>(Window->PictureShown().Run.get());
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->Path, (std::vector<int>{2, 1}));
  EXPECT_EQ(Window->PictureShown().SourceMark, 2);
  EXPECT_EQ(Window->PictureShown().SinkMark, 1);
  EXPECT_NE(Window->OffscreenPicture(), unmarked) << "the ends are marked";

  Window.Trigger("mProtocol");
  EXPECT_EQ(Named<QLabel>(Window.get(), "ProtocolHeading")->text(),
            U("Дейкстра: Путь min веса = 4 (3→2)"));
  Window.Trigger("mProtocol");

  // The flow from 3 to 2 takes the one arc 3 -> 2.
  Window.Trigger("mFF");
  EXPECT_EQ(Window.Status(1), U("4 (3→2)"));
}

// "Начало и конец…" asks both in the prompt; two different vertices of the graph are taken,
// anything else is refused with a word and changes nothing.
TEST_F(RunEndsTest, ThePromptAsksBothEnds) {
  struct Case {
    const char* Answer;
    const char* Word;
    int Source;
    int Sink;
  };
  const Case cases[] = {
      {"2 3", "Начало — вершина 2, конец — вершина 3", 1, 2},
      {"3 3", "Начало и конец — две разные вершины от 1 до 4", 1, 2},
      {"1 5", "Начало и конец — две разные вершины от 1 до 4", 1, 2},
      {"x", "Начало и конец — две разные вершины от 1 до 4", 1, 2},
      {"4, 1", "Начало — вершина 4, конец — вершина 1", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Answer);
    Window.Trigger("mEnds");
    ASSERT_TRUE(Window.Asking());
    EXPECT_EQ(Window.Vopros()->text(), Text(TeachingTexts::EndsQuestion));
    Window.Answer(U(c.Answer));
    EXPECT_EQ(Word(), U(c.Word));
    Window.Trigger("mDejkstra");
    const auto* path = std::get_if<ShortestPathResult>(Window->PictureShown().Run.get());
    ASSERT_NE(path, nullptr);
    ASSERT_FALSE(path->Steps.empty());
    EXPECT_EQ(path->Steps.front().Vertex, c.Source);
    EXPECT_EQ(path->Target, c.Sink);
  }
}

// Edits keep the ends; another document brings back 1 and the last vertex, with a word.
TEST_F(RunEndsTest, AnotherDocumentBringsBackTheFirstAndTheLast) {
  // The start chosen on the end: the two change places.
  ChooseOnPicture(3, "mMakeSource");
  EXPECT_EQ(Word(), U("Начало — вершина 4, конец — вершина 1"));
  Window.Trigger("mUnOrient");
  Window.Trigger("mDejkstra");
  EXPECT_EQ(Window.Status(1), U("5 (4→1)")) << "an edit keeps the ends";

  Desk.Answers = {Answer::No};  // no saving of the changed graph
  Window.Trigger("mNew");
  ASSERT_TRUE(Window.Asking());
  Window.Answer("3");
  EXPECT_EQ(Word(), U("Другой граф: начало и конец — снова первая и последняя вершины"));
  EXPECT_EQ(Window->PictureShown().SourceMark, -1);
  EXPECT_EQ(Window->PictureShown().SinkMark, -1);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
