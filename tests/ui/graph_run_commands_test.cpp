// The runs over the graph's structure in the real window: the six items of the Algorithms
// menu after the flows and their keys Ctrl+1 to Ctrl+6, the result in the status bar, the
// picture drawn from the result, the distances read-only in the matrix panel, and the replay
// and copy of each run's protocol.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "paint/painter_surface.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/work_window.h"
#include "ui/work/work_form.h"
#include "view/shown_picture.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// The square 1 - 2 - 4 - 3 - 1 and the lone vertex 5.
const std::vector<QPoint> Places = {{60, 60}, {240, 60}, {60, 220}, {240, 220}, {330, 140}};
const std::vector<Arc> Square = {{0, 1, 2}, {0, 2, 3}, {1, 3, 4}, {2, 3, 1}};
// The same places as a plan: 1 -> 2 (2), 1 -> 3 (3), 2 -> 4 (4), 3 -> 4 (1), 4 -> 5 (2).
const std::vector<Arc> Plan = {{0, 1, 2}, {0, 2, 3}, {1, 3, 4}, {2, 3, 1}, {3, 4, 2}};

class GraphRunTest : public ::testing::Test {
 protected:
  void Open(bool undirected, const std::vector<Arc>& arcs) {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    Window->resize(Window->minimumWidth(), Window->height());
    Window.Put(GraphOf(undirected, Places, arcs));
  }
  void SetUp() override { Open(true, Square); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window.get();
    QTest::keyClick(target, key, modifiers);
  }

  QImage Expected(std::size_t step) {
    ShownPicture shown = Window->PictureShown();
    shown.Step = step;
    QImage image(Window->OffscreenPicture().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    PainterSurface surface(&image);
    DrawShownPicture(Window.Graph(), shown, surface);
    return image;
  }

  QTableWidget* Steps() const { return Named<QTableWidget>(Window.get(), "ProtocolSteps"); }
  QString Heading() const { return Named<QLabel>(Window.get(), "ProtocolHeading")->text(); }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

// The six follow the flows after a separator, before the protocol; no two commands of the
// window share a key.
TEST_F(GraphRunTest, TheItemsFollowTheFlowsOnKeysOfTheirOwn) {
  const QList<QAction*> items = Window.Menu("mAlgor")->actions();
  QStringList names;
  for (const QAction* a : items) {
    names << a->objectName();
  }
  const QStringList expected = {"mDejkstra",    "mPrim",       "mColors",       "N4",
                                "mFF",          "mMinFlow",    "NGraphRuns",    "mBreadthFirst",
                                "mDepthFirst",  "mComponents", "mDistances",    "mEuler",
                                "mTopological", "mEnds",       "mPracticeItem", "N6",
                                "mProtocol",    "mExportSteps"};
  EXPECT_EQ(names, expected);
  const char* captions[][2] = {
      {"mBreadthFirst", "Обход в ширину"},
      {"mDepthFirst", "Обход в глубину"},
      {"mComponents", "Компоненты связности"},
      {"mDistances", "Расстояния между всеми вершинами"},
      {"mEuler", "Эйлеров цикл или путь"},
      {"mTopological", "Топологический порядок и критический путь"},
  };
  int digit = 1;
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(Window.Action(name)->text(), U(caption));
    EXPECT_EQ(Window.Action(name)->shortcut(), QKeySequence(Qt::CTRL | (Qt::Key_0 + digit++)));
  }
  QSet<QString> keys;
  for (const QAction* a : Window->findChildren<QAction*>()) {
    for (const QKeySequence& key : a->shortcuts()) {
      EXPECT_FALSE(keys.contains(key.toString())) << key.toString().toStdString();
      keys.insert(key.toString());
    }
  }
}

// Each key gives its result in the status bar and the picture drawn from it.
TEST_F(GraphRunTest, EachKeyShowsItsResult) {
  struct Case {
    bool Undirected;
    Qt::Key Key;
    const char* Label;
    const char* Value;
  };
  const Case cases[] = {
      {true, Qt::Key_1, "Порядок обхода: ", "1, 2, 3, 4"},
      {true, Qt::Key_2, "Порядок обхода: ", "1, 2, 4, 3; завершения: 3, 4, 2, 1"},
      {true, Qt::Key_3, "Компонент связности = ", "2"},
      {false, Qt::Key_3, "Компонент сильной связности = ", "5, слабой = 1"},
      {true, Qt::Key_5, "Эйлеров цикл: ", "1 → 2 → 4 → 3 → 1"},
      {false, Qt::Key_5, "Эйлерова пути нет: вершин с неравными полустепенями захода и исхода — 3",
       ""},
      {true, Qt::Key_6, "Топологический порядок есть только у орграфа", ""},
      {false, Qt::Key_6,
       "Топологический порядок: ", "1, 2, 3, 4, 5; критический путь = 8 (1 → 2 → 4 → 5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Label) + c.Value);
    Open(c.Undirected, c.Undirected ? Square : Plan);
    Window->setFocus();
    Key(c.Key, Qt::ControlModifier);
    EXPECT_EQ(Window.Status(0), U(c.Label));
    EXPECT_EQ(Window.Status(1), U(c.Value));
    EXPECT_EQ(Window->OffscreenPicture(), Expected(AllSteps));
  }
}

// The distances stand read-only in the matrix panel under their title, "∞" where no path
// leads; "Готово" closes it and the graph keeps its capacities.
TEST_F(GraphRunTest, TheDistancesStandReadOnlyInTheMatrixPanel) {
  const ContMatrix weights = Window.Graph().Weights;
  Window.Trigger("mDistances");
  ASSERT_TRUE(Window.Panel()->isVisible());
  EXPECT_EQ(Window.MatrixLabel()->text(), U("Матрица расстояний"));
  EXPECT_EQ(Window.Status(0), U("Пар вершин без пути = "));
  EXPECT_EQ(Window.Status(1), "8");
  EXPECT_FALSE(Window.Apply()->isEnabled());
  // Row 1: 0, 2, 3, 4 (through 3), ∞ to 5.
  const char* row[] = {"0", "2", "3", "4", "∞"};
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(QString::fromStdString(Window.Grid()->Cell(1 + j, 1)), U(row[j])) << j;
  }
  QTest::mouseClick(Window.Done(), Qt::LeftButton);
  EXPECT_FALSE(Window.Panel()->isVisible());
  EXPECT_EQ(Window.Graph().Weights, weights);
}

// Replayed, the matrix panel shows the distances after each step, the cells that step improved
// in brackets; the last step is the finished matrix.
TEST_F(GraphRunTest, TheReplayShowsTheDistancesAfterEachStep) {
  Window->setFocus();
  Key(Qt::Key_4, Qt::ControlModifier);
  Key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_EQ(Steps()->rowCount(), 5);
  const auto cell = [this](int row, int col) {
    return QString::fromStdString(Window.Grid()->Cell(col, row));
  };
  struct Row {
    Qt::Key Key;
    int Row;
    int Col;
    const char* Text;
  };
  // Through 1: 2 - 3 at 5; through 2: 1 - 4 at 6; through 3: 1 - 4 at 4.
  const Row table[] = {
      {Qt::Key_Home, 1, 4, "∞"},    {Qt::Key_Right, 2, 3, "[5]"}, {Qt::Key_Right, 1, 4, "[6]"},
      {Qt::Key_Right, 1, 4, "[4]"}, {Qt::Key_Right, 2, 3, "5"},   {Qt::Key_End, 1, 4, "4"},
  };
  for (const Row& row : table) {
    Key(row.Key);
    EXPECT_EQ(cell(row.Row, row.Col), U(row.Text)) << Window->PictureShown().Step;
  }
  // Closed on a step, the protocol leaves the finished matrix behind.
  Key(Qt::Key_Home);
  Key(Qt::Key_Right);
  ASSERT_EQ(cell(2, 3), U("[5]"));
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(Named<QWidget>(Window.get(), "ProtocolPanel")->isVisible());
  EXPECT_EQ(cell(2, 3), U("5"));
  EXPECT_EQ(cell(1, 4), U("4"));
}

// The protocol panel replays a run step by step and copies it as a table.
TEST_F(GraphRunTest, TheProtocolReplaysAndCopiesTheRun) {
  Window->setFocus();
  Key(Qt::Key_1, Qt::ControlModifier);
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(Heading(), U("Обход в ширину: Порядок обхода: 1, 2, 3, 4"));
  ASSERT_EQ(Steps()->rowCount(), 4);
  Key(Qt::Key_Home);
  EXPECT_EQ(Window->PictureShown().Step, 0u);
  EXPECT_EQ(Window->OffscreenPicture(), Expected(0));
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  EXPECT_EQ(Window->OffscreenPicture(), Expected(2));
  EXPECT_NE(Expected(2), Expected(AllSteps));

  Window.Trigger("mDistances");
  QTest::mouseClick(Named<QPushButton>(Window.get(), "ProtocolCopy"), Qt::LeftButton);
  EXPECT_TRUE(Desk.ClipboardText.startsWith(
      U("Расстояния между всеми вершинами: Пар вершин без пути = 8\n")))
      << Desk.ClipboardText.toStdString();
  EXPECT_TRUE(
      Desk.ClipboardText.contains(U("Матрица расстояний\n\t1\t2\t3\t4\t5\n1\t0\t2\t3\t4\t∞\n")))
      << Desk.ClipboardText.toStdString();
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
