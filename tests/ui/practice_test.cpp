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
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/practice_panel.h"
#include "ui/work/work_form.h"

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

}  // namespace

DUGOMER_GUI_TEST_MAIN()
