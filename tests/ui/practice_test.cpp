// Practising a run in the real window: the answers are clicks on the picture, on the palette
// row and on the panel's buttons; a wrong one is explained, counted and drawn apart for a
// moment; at the end the counts, the student's steps on the clipboard and the command's own
// picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/practice_panel.h"
#include "ui/work/work_form.h"
#include "view/graph_drawing.h"
#include "view/recording_surface.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// The digraph 1 -> 2 (7), 1 -> 3 (3), 3 -> 4 (6), 2 -> 4 (1).
const std::vector<QPoint> Places = {{40, 140}, {160, 50}, {160, 230}, {300, 140}};
const std::vector<Arc> Arcs = {{0, 1, 7}, {0, 2, 3}, {2, 3, 6}, {1, 3, 1}};

class PracticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    Window.Put(GraphOf(false, Places, Arcs));
  }
  PracticePanel* Panel() const { return Named<PracticePanel>(Window.get(), "PracticePanel"); }
  QString Label(const char* name) const { return Named<QLabel>(Window.get(), name)->text(); }
  QPushButton* Button(const char* name) const { return Named<QPushButton>(Window.get(), name); }
  void Click(int v) {
    Window.Press(Qt::LeftButton, Window.Place(v));
    Window.Release(Qt::LeftButton, Window.Place(v));
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

TEST_F(PracticeTest, TheShortestPathStepByStepOnThePicture) {
  Window.Trigger("mPracticePath");
  ASSERT_TRUE(Panel()->isVisible());
  EXPECT_EQ(Label("PracticeTask"), U("Щёлкните вершину, которая станет постоянной следующей."));
  Click(0);
  Click(2);
  EXPECT_EQ(Label("PracticeWord"), U("Верно."));
  const QImage before = Window->OffscreenPicture().copy();
  // Vertex 4 has 9, vertex 2 has 7: refused, drawn apart, then the picture as it was.
  Click(3);
  EXPECT_EQ(Label("PracticeWord"),
            U("Вершина 4 не годится: её метка 9 больше, чем метка 7 вершины 2"));
  EXPECT_EQ(Label("PracticeCounts"), U("Шагов: 2, ошибок: 1, подсказок: 0"));
  EXPECT_NE(Window->OffscreenPicture(), before) << "the wrong answer drawn apart";
  WAIT_UNTIL(Window->OffscreenPicture() == before);
  QTest::mouseClick(Button("PracticeHint"), Qt::LeftButton);
  Click(3);
  EXPECT_EQ(Label("PracticeTask"), U("Готово! Шагов: 4, ошибок: 1, подсказок: 1"));
  const QImage practised = Window->OffscreenPicture().copy();

  QTest::mouseClick(Button("PracticeCopy"), Qt::LeftButton);
  EXPECT_EQ(Desk.ClipboardText, U("Тренажёр: Кратчайший путь\n"
                                  "Шагов: 4, ошибок: 1, подсказок: 1\n"
                                  "№\tОтвет\n"
                                  "1\tвершина 1\n"
                                  "2\tвершина 3\n"
                                  "3\tвершина 2\n"
                                  "4\tвершина 4\n"));
  // The command draws the same picture, and its run ends the practice.
  Window.Trigger("mDejkstra");
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_EQ(Window->OffscreenPicture(), practised);
}

TEST_F(PracticeTest, TheColouringFromThePaletteRow) {
  Window.Trigger("mPracticeColours");
  ASSERT_TRUE(Named<QWidget>(Window.get(), "PracticePalette")->isVisible());
  int answered = 0;
  while (!Label("PracticeTask").startsWith(U("Готово")) && answered < 20) {
    // Black first: right for the first vertex, refused later where a neighbour has it.
    QTest::mouseClick(Button("PracticeColour0"), Qt::LeftButton);
    if (Label("PracticeWord") != U("Верно.")) {
      QTest::mouseClick(Button("PracticeHint"), Qt::LeftButton);
    }
    ++answered;
  }
  EXPECT_TRUE(Label("PracticeTask").startsWith(U("Готово! Шагов: 4")));
  const QImage practised = Window->OffscreenPicture().copy();
  Window.Trigger("mColors");
  EXPECT_EQ(Window->OffscreenPicture(), practised);
}

TEST_F(PracticeTest, TheMaximumFlowByPathsAndAmounts) {
  Window.Trigger("mPracticeFlow");
  auto* amount = Named<QLineEdit>(Window.get(), "PracticeAmount");
  for (const std::vector<int>& path : {std::vector<int>{0, 2, 3}, std::vector<int>{0, 1, 3}}) {
    for (const int v : path) {
      Click(v);
    }
    QTest::mouseClick(Button("PracticePathDone"), Qt::LeftButton);
    EXPECT_EQ(Label("PracticeWord"), U("Верно."));
    ASSERT_TRUE(amount->isEnabled());
    amount->setText("99");
    QTest::keyClick(amount, Qt::Key_Return);
    EXPECT_TRUE(Label("PracticeWord").contains(U("больше узкого места")));
    QTest::mouseClick(Button("PracticeHint"), Qt::LeftButton);
  }
  EXPECT_EQ(Label("PracticeTask"), U("Готово! Шагов: 2, ошибок: 2, подсказок: 2"));
  const QImage practised = Window->OffscreenPicture().copy();
  Window.Trigger("mFF");
  EXPECT_EQ(Window->OffscreenPicture(), practised);
}

bool HasPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == colour) {
        return true;
      }
    }
  }
  return false;
}

// The labels the window's picture draws in the faint graph's colour, and all it draws.
std::multiset<std::string> FaintLabels(TWorkForm* window) {
  RecordingSurface surface;
  window->DrawPictureOn(surface);
  std::multiset<std::string> labels;
  for (const SurfaceCall& call : surface.Texts()) {
    if (call.Font.Color == UnderlayTextColour) {
      labels.insert(call.Text);
    }
  }
  return labels;
}

std::multiset<std::string> AllLabels(TWorkForm* window) {
  RecordingSurface surface;
  window->DrawPictureOn(surface);
  std::multiset<std::string> labels;
  for (const SurfaceCall& call : surface.Texts()) {
    labels.insert(call.Text);
  }
  return labels;
}

// From the start the student sees the whole graph: every arc with its weight (with its flow
// and capacity for the flow), faint beneath what the run drew so far, after the first answer
// too; the colouring draws every edge of its own. The window shows what it draws.
TEST_F(PracticeTest, TheWholeGraphLiesFaintlyBeneathThePractice) {
  const std::multiset<std::string> weights = {"7", "3", "6", "1"};
  struct Case {
    const char* Item;
    bool Undirected;
    std::multiset<std::string> Start;
    std::multiset<std::string> AfterFirst;
  };
  const Case cases[] = {
      {"mPracticePath", false, weights, weights},
      {"mPracticeTree", true, weights, weights},
      {"mPracticeFlow", false, {"0/7", "0/3", "0/6", "0/1"}, {"0/7", "3/3", "3/6", "0/1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Item);
    Window.Put(GraphOf(c.Undirected, Places, Arcs));
    Window.Trigger(c.Item);
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(FaintLabels(Window.get()), c.Start);
    const QImage start = Window->OffscreenPicture().copy();
    // The first answer: the start, the lightest edge, the path 1 -> 3 -> 4 and its amount.
    if (c.Item == std::string("mPracticePath")) {
      Click(0);
    } else if (c.Item == std::string("mPracticeTree")) {
      Click(3);
      Click(1);
    } else {
      Click(0);
      Click(2);
      Click(3);
      QTest::mouseClick(Button("PracticePathDone"), Qt::LeftButton);
      auto* amount = Named<QLineEdit>(Window.get(), "PracticeAmount");
      amount->setText("3");
      QTest::keyClick(amount, Qt::Key_Return);
    }
    EXPECT_EQ(Label("PracticeWord"), U("Верно."));
    EXPECT_EQ(FaintLabels(Window.get()), c.AfterFirst);
    EXPECT_NE(Window->OffscreenPicture(), start);
    Named<PracticePanel>(Window.get(), "PracticePanel")->close();
  }

  Window.Put(GraphOf(false, Places, Arcs));
  Window.Trigger("mPracticeColours");
  EXPECT_TRUE(FaintLabels(Window.get()).empty());
  // The weights that are no vertex's number.
  const std::multiset<std::string> drawn = AllLabels(Window.get());
  EXPECT_EQ(drawn.count("7"), 1u);
  EXPECT_EQ(drawn.count("6"), 1u);
}

// The practice's picture is the window's: the faint graph is on the window, and closing the
// panel ends it with the practice.
TEST_F(PracticeTest, TheFaintGraphIsOnTheWindowAndGoesWithThePractice) {
  const QImage graph = Window->OffscreenPicture().copy();
  Window.Trigger("mPracticePath");
  const QImage practice = Window->OffscreenPicture().copy();
  EXPECT_TRUE(HasPixel(practice, qRgb(0xD0, 0xD0, 0xD0))) << "the arcs' faint lines";
  EXPECT_TRUE(HasPixel(practice, qRgb(0xA0, 0xA0, 0xA0))) << "their faint labels";
  Named<PracticePanel>(Window.get(), "PracticePanel")->close();
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_TRUE(FaintLabels(Window.get()).empty());
  // The panel took room from the picture's image; the graph's own part is as it was.
  const QRect drawn(0, 0, 340, 270);
  EXPECT_EQ(Window->OffscreenPicture().copy(drawn), graph.copy(drawn));
}

// A vertex clicked for the next answer while a wrong one is still drawn apart stays green
// when the moment is over.
TEST_F(PracticeTest, TheNextAnswersVertexOutlastsTheWrongOnesMoment) {
  Window.Put(GraphOf(true, Places, Arcs));
  Window.Trigger("mPracticeTree");
  Click(0);
  Click(3);  // 1 - 4 is no edge
  EXPECT_NE(Label("PracticeWord"), U("Верно."));
  Click(1);
  QTest::qWait(1500);
  EXPECT_TRUE(HasPixel(Window->OffscreenPicture(), qRgb(0x00, 0xA0, 0x00))) << "vertex 2 green";
  Click(3);
  EXPECT_EQ(Label("PracticeWord"), U("Верно."));
}

// A refused edge is drawn red for its moment, not as the edges taken are.
TEST_F(PracticeTest, ARefusedEdgeIsDrawnRed) {
  Window.Put(GraphOf(true, Places, Arcs));
  Window.Trigger("mPracticeTree");
  Click(0);
  Click(1);  // 1 - 2 weighs 7; 2 - 4 weighs 1
  ASSERT_NE(Label("PracticeWord"), U("Верно."));
  // A quarter of the way from vertex 1 to vertex 2.
  const QImage picture = Window->OffscreenPicture();
  bool red = false;
  for (int y = 114; y <= 121; ++y) {
    for (int x = 66; x <= 74; ++x) {
      const QColor c = picture.pixelColor(x, y);
      red = red || (c.red() > 180 && c.green() < 100 && c.blue() < 100);
    }
  }
  EXPECT_TRUE(red);
}

// An edit ends the practice: the panel goes, the picture is the graph's again, and a click on
// a vertex answers nothing.
TEST_F(PracticeTest, AnEditEndsThePractice) {
  for (const char* edit : {"mEditOn", "mOrient"}) {
    SCOPED_TRACE(edit);
    Window.Put(GraphOf(false, Places, Arcs));
    Window.Trigger("mPracticePath");
    Click(0);
    ASSERT_EQ(Label("PracticeWord"), U("Верно."));
    Window.Trigger(edit);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_TRUE(FaintLabels(Window.get()).empty());
    Window.Trigger("mEditOn");  // picture editing ends with its own item again
    Click(2);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_TRUE(FaintLabels(Window.get()).empty());
  }
}

// "Копировать" in the middle of a practice copies the counts so far with the steps.
TEST_F(PracticeTest, CopyingInTheMiddleHasTheCountsSoFar) {
  Window.Trigger("mPracticePath");
  Click(0);
  Click(3);  // vertex 4 is not reached yet
  QTest::mouseClick(Button("PracticeCopy"), Qt::LeftButton);
  EXPECT_EQ(Desk.ClipboardText, U("Тренажёр: Кратчайший путь\n"
                                  "Шагов: 1, ошибок: 1, подсказок: 0\n"
                                  "№\tОтвет\n"
                                  "1\tвершина 1\n"));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
