// The protocol panel in the real window: "Протокол" (Ctrl+T) lists the last run's steps, the
// arrow keys, "Назад", "Вперёд" and a click on a row replay the run on the picture, the last
// step is the command's own picture, the maximum flow ends with its minimum cut, and the run
// ends where the window says it does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "paint/painter_surface.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/protocol_panel.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"
#include "view/shown_picture.h"
#include "view/step_reasons.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// Vertices 1, 2, 3 as shown: the path 1 - 2 - 3 (2 + 3) beats the direct edge of 7.
const std::vector<QPoint> Triangle = {{60, 60}, {240, 80}, {150, 220}};
const std::vector<Arc> TriangleEdges = {{0, 1, 2}, {1, 2, 3}, {0, 2, 7}};
// The digraph 1 -> 2 (3), 2 -> 4 (2), 1 -> 3 (2), 3 -> 4 (3): a flow of 4 in two paths, cut by
// 1 -> 3 and 2 -> 4.
const std::vector<QPoint> Diamond = {{40, 140}, {160, 50}, {160, 230}, {300, 140}};
const std::vector<Arc> DiamondArcs = {{0, 1, 3, 1}, {1, 3, 2, 1}, {0, 2, 2, 2}, {2, 3, 3, 2}};

class ProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(true, Triangle, TriangleEdges); }

  void Open(bool undirected, const std::vector<QPoint>& places, const std::vector<Arc>& arcs) {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    // Narrow, so that the screen (800 pixels wide offscreen) has room for the panel beside
    // the picture.
    Window->resize(Window->minimumWidth(), Window->height());
    PolyGraph graph = GraphOf(undirected, places, arcs);
    graph.HasCosts = true;
    Window.Put(graph);
  }

  ProtocolPanel* Panel() const { return Named<ProtocolPanel>(Window.get(), "ProtocolPanel"); }
  QTableWidget* Steps() const { return Named<QTableWidget>(Window.get(), "ProtocolSteps"); }
  QPushButton* Back() const { return Named<QPushButton>(Window.get(), "ProtocolBack"); }
  QPushButton* Forward() const { return Named<QPushButton>(Window.get(), "ProtocolForward"); }
  QPushButton* Copy() const { return Named<QPushButton>(Window.get(), "ProtocolCopy"); }
  QString Position() const { return Named<QLabel>(Window.get(), "ProtocolPosition")->text(); }
  QString Heading() const { return Named<QLabel>(Window.get(), "ProtocolHeading")->text(); }
  QLabel* Reason() const { return Named<QLabel>(Window.get(), "ProtocolReason"); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window.get();
    QTest::keyClick(target, key, modifiers);
  }

  // What the graph looks like with the run shown after the steps, painted apart from the
  // window.
  QImage Expected(const ShownPicture& shown) {
    QImage image(Window->OffscreenPicture().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    PainterSurface surface(&image);
    DrawShownPicture(Window.Graph(), shown, surface);
    return image;
  }
  QImage AtStep(std::size_t step) {
    ShownPicture shown = Window->PictureShown();
    shown.Step = step;
    return Expected(shown);
  }
  // The picture drawn anew by a repaint the window system asks for. A copy of the picture
  // onto the screen that is still due is painted first.
  void Repaint() {
    Window.Picture()->repaint();
    Window.Picture()->repaint();
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

// F5, then Ctrl+T: the panel lists the three permanent vertices; the arrows, Home and End
// replay the search on the picture, and the last step is what F5 drew.
TEST_F(ProtocolTest, TheArrowKeysReplayTheRunOnThePicture) {
  ASSERT_FALSE(Panel()->isVisible());
  Window->setFocus();
  Key(Qt::Key_F5);
  ASSERT_EQ(Window.Status(1), "5");
  const QImage commandPicture = Window->OffscreenPicture().copy();

  Key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(Panel()->isVisible());
  EXPECT_TRUE(Window.Action("mProtocol")->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), Steps()) << "the panel takes the keyboard";
  EXPECT_EQ(Heading(), U("Дейкстра: Путь min веса = 5"));
  ASSERT_EQ(Steps()->rowCount(), 3);
  EXPECT_EQ(Steps()->currentRow(), 2);
  EXPECT_EQ(Position(), U("Шаг 3 из 3"));
  EXPECT_EQ(Window->OffscreenPicture(), commandPicture) << "opening the panel keeps the picture";

  struct Row {
    Qt::Key Key;
    std::size_t Step;  // afterwards
  };
  const Row table[] = {
      {Qt::Key_Left, 2}, {Qt::Key_Up, 1},    {Qt::Key_Up, 0},
      {Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 2},
      {Qt::Key_Home, 0}, {Qt::Key_End, 3},   {Qt::Key_Right, 3},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(testing::Message()
                 << QKeySequence(row.Key).toString().toStdString() << " to " << row.Step);
    Key(row.Key);
    EXPECT_EQ(Window->PictureShown().Step, row.Step);
    EXPECT_EQ(Panel()->Step(), row.Step);
    EXPECT_EQ(Window->OffscreenPicture(), AtStep(row.Step));
    EXPECT_EQ(Steps()->currentRow(), static_cast<int>(row.Step) - 1);
    EXPECT_EQ(Position(), U("Шаг %1 из 3").arg(row.Step));
    EXPECT_EQ(Back()->isEnabled(), row.Step > 0);
    EXPECT_EQ(Forward()->isEnabled(), row.Step < 3);
    // Under the table, why the step shown was taken; nothing before the first.
    const std::vector<std::string> reasons = StepReasons(*Window->PictureShown().Run);
    EXPECT_EQ(Reason()->isHidden(), row.Step == 0);
    EXPECT_EQ(Reason()->text(),
              row.Step == 0 ? QString() : QString::fromStdString(reasons[row.Step - 1]));
    // What the window shows is the picture drawn.
    WAIT_UNTIL(Window.Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
               Window->OffscreenPicture());
  }
  EXPECT_EQ(Window->OffscreenPicture(), commandPicture) << "the last step is the command's";
  EXPECT_NE(AtStep(1), commandPicture);
}

// The buttons and a click on a row replay the run too; a repaint keeps the step shown while
// the panel is open.
TEST_F(ProtocolTest, TheButtonsAndTheRowsReplayTheRun) {
  Window.Trigger("mPrim");
  Window.Trigger("mProtocol");
  ASSERT_EQ(Steps()->rowCount(), 2);  // 1-2 and 2-3 taken, the tree is complete
  EXPECT_EQ(Heading(), U("Прим-Краскал: Остов min веса = 5"));
  QTest::mouseClick(Back(), Qt::LeftButton);
  EXPECT_EQ(Window->PictureShown().Step, 1u);
  QTest::mouseClick(Back(), Qt::LeftButton);
  EXPECT_EQ(Window->PictureShown().Step, 0u);
  EXPECT_FALSE(Back()->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Steps()) << "the button that went off gave it back";
  Repaint();
  EXPECT_EQ(Window->OffscreenPicture(), AtStep(0));

  QTableWidget& steps = *Steps();
  QTest::mouseClick(steps.viewport(), Qt::LeftButton, Qt::NoModifier,
                    steps.visualItemRect(steps.item(1, 1)).center());
  EXPECT_EQ(Window->PictureShown().Step, 2u);
  EXPECT_EQ(Position(), U("Шаг 2 из 2"));
  QTest::mouseClick(steps.viewport(), Qt::LeftButton, Qt::NoModifier,
                    steps.visualItemRect(steps.item(0, 2)).center());
  EXPECT_EQ(Window->PictureShown().Step, 1u);
  Repaint();
  EXPECT_EQ(Window->OffscreenPicture(), AtStep(1));
  QTest::mouseClick(Forward(), Qt::LeftButton);
  EXPECT_EQ(Window->PictureShown().Step, 2u);
  // On a focused button the arrows still step.
  Back()->setFocus();
  QTest::keyClick(Back(), Qt::Key_Left);
  EXPECT_EQ(Window->PictureShown().Step, 1u);
  QTest::keyClick(Back(), Qt::Key_Return);
  EXPECT_EQ(Window->PictureShown().Step, 0u) << "Enter presses the focused button";
}

// After F8 the picture marks the minimum cut; the replay shows the flow after each path, and
// its last step is the marked cut again. The panel opens without closing the flows.
TEST_F(ProtocolTest, TheMaximumFlowEndsWithItsMinimumCut) {
  Open(false, Diamond, DiamondArcs);
  Window.Trigger("mFF");
  ASSERT_EQ(Window.Status(0), U("Максимальный поток = "));
  ASSERT_EQ(Window.Status(1), "4");
  const MaxFlowResult flow = MaxFlow(Window.Graph(), 0, 3);
  ShownPicture cut{FlowView, std::make_shared<const AlgorithmRun>(flow), AllSteps};
  EXPECT_EQ(Window->OffscreenPicture(), Expected(cut));
  // Red dashes on the cut arc 1 -> 3, none on 1 -> 2.
  const auto redBetween = [this](QPoint a, QPoint b) {
    int red = 0;
    for (int k = 1; k < 20; ++k) {
      const QPoint p = a + (b - a) * k / 20;
      const QRgb pixel = Window->OffscreenPicture().pixel(p);
      red += qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80 ? 1 : 0;
    }
    return red;
  };
  EXPECT_GT(redBetween(Diamond[0], Diamond[2]), 5);
  EXPECT_EQ(redBetween(Diamond[0], Diamond[1]), 0);
  const QImage commandPicture = Window->OffscreenPicture().copy();

  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(Window.Panel()->isVisible()) << "the flow matrix stays";
  EXPECT_EQ(Window.Graph().DisplayMode, FlowView);
  EXPECT_EQ(Heading(), U("Форд-Фалкерсон: Максимальный поток = 4"));
  ASSERT_EQ(Steps()->rowCount(), 2);
  EXPECT_EQ(Named<QLabel>(Window.get(), "ProtocolNotes")->text(),
            U("Минимальный разрез\nсторона истока: 1, 2\nдуги разреза: 1→3 = 2, 2→4 = 2\n"
              "пропускная способность разреза = 4"));
  Key(Qt::Key_Left);
  EXPECT_EQ(Window->OffscreenPicture(), AtStep(1));
  EXPECT_EQ(redBetween(Diamond[0], Diamond[2]), 0) << "no cut before the flow is maximal";
  Key(Qt::Key_Right);
  EXPECT_EQ(Window->OffscreenPicture(), commandPicture);
  EXPECT_EQ(Window.Status(1), "4") << "the status panels keep the result";
}

// Without the panel a path, a tree or a colouring lasts until the next repaint and a flow
// while its view lasts; with the panel open the step shown stays; closing the panel ends the
// replay.
TEST_F(ProtocolTest, WhenAShownResultEnds) {
  struct Case {
    const char* Name;
    const char* Command;
    bool Lasts;  // through a repaint without the panel
  };
  const Case cases[] = {
      {"path", "mDejkstra", false},
      {"tree", "mPrim", false},
      {"colouring", "mColors", false},
      {"maximum flow", "mFF", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Open(false, Diamond, DiamondArcs);
    Window.Trigger(c.Command);
    ASSERT_NE(Window->PictureShown().Run, nullptr);
    Repaint();
    EXPECT_EQ(Window->PictureShown().Run != nullptr, c.Lasts);

    Window.Trigger(c.Command);
    Window.Trigger("mProtocol");
    Key(Qt::Key_Home);
    Repaint();
    EXPECT_EQ(Window->PictureShown().Step, 0u) << "the replay stays through a repaint";
    EXPECT_EQ(Window->OffscreenPicture(), AtStep(0));

    // Closing the panel ends the replay: the picture is as the command left it, and a repaint
    // keeps only a flow.
    Window.Trigger("mProtocol");
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_FALSE(Window.Action("mProtocol")->isChecked());
    EXPECT_EQ(Window->PictureShown().Run != nullptr, c.Lasts);
    if (c.Lasts) {
      EXPECT_EQ(Window->PictureShown().Step, StepCount(*Window->PictureShown().Run));
      // "Готово" ends the flow view, and the flow with it.
      QTest::mouseClick(Window.Done(), Qt::LeftButton);
      EXPECT_EQ(Window->PictureShown().Run, nullptr);
    }
    // Opened again, the panel still lists the run and brings its picture back.
    Window.Trigger("mProtocol");
    ASSERT_NE(Window->PictureShown().Run, nullptr);
    EXPECT_EQ(Steps()->rowCount(), static_cast<int>(StepCount(*Window->PictureShown().Run)));
    EXPECT_EQ(Window->PictureShown().Step, StepCount(*Window->PictureShown().Run));
    Window.Trigger("mProtocol");
  }
}

// Any change of the document ends the run: its protocol and its picture. A new run takes the
// place of the last; what changes nothing leaves it.
TEST_F(ProtocolTest, AChangeOfTheDocumentEndsTheRun) {
  struct Case {
    const char* Name;
    std::function<void(WorkWindow&)> Change;
    bool Directed = false;  // the triangle of arcs 1 -> 2 -> 3 and 1 -> 3
  };
  const Case cases[] = {
      {"applied matrix",
       [](WorkWindow& w) {
         w.Trigger("mEditProp");
         MatrixGrid& grid = *w.Grid();
         QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                           grid.visualRect(grid.model()->index(1, 3)).center());
         grid.Editor()->selectAll();
         QTest::keyClicks(grid.Editor(), "4");
         QTest::mouseClick(w.Apply(), Qt::LeftButton);
       }},
      {"undone", [](WorkWindow& w) { w.Trigger("mUndo"); }},
      {"orientation", [](WorkWindow& w) { w.Trigger("mOrient"); }},
      {"orientation removed", [](WorkWindow& w) { w.Trigger("mUnOrient"); }, true},
      {"picture editing", [](WorkWindow& w) { w.Trigger("mEditOn"); }},
      {"new graph",
       [](WorkWindow& w) {
         w.Trigger("mNew");
         w.Answer("3");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Open(!c.Directed, Triangle, TriangleEdges);
    Window.Trigger("mProtocol");
    EXPECT_EQ(Heading(), Text(ProtocolPanelTexts::NoRun));
    EXPECT_FALSE(Steps()->isVisible());
    EXPECT_FALSE(Copy()->isEnabled());
    Window.Trigger("mDejkstra");
    EXPECT_EQ(Steps()->rowCount(), 3) << "a run with the panel open shows at once";
    EXPECT_EQ(Position(), U("Шаг 3 из 3"));
    Window.Trigger("mColors");
    EXPECT_EQ(Heading(), U("Минимальная раскраска: Количество цветов = 3"));
    Key(Qt::Key_Left);  // two vertices coloured
    ASSERT_NE(Window->OffscreenPicture(),
              Expected(ShownPicture{Window.Graph().DisplayMode, nullptr, AllSteps}));
    if (std::string(c.Name) == "undone") {
      // Something to undo: the orientation, then a run on the graph as it is now.
      Window.Trigger("mOrient");
      Window.Trigger("mEditOff");
      Window.Trigger("mColors");
      ASSERT_NE(Window->PictureShown().Run, nullptr);
    }
    c.Change(Window);
    EXPECT_EQ(Window->PictureShown().Run, nullptr);
    EXPECT_EQ(Heading(), Text(ProtocolPanelTexts::NoRun));
    EXPECT_FALSE(Back()->isEnabled());
    EXPECT_FALSE(Forward()->isEnabled());
    // The picture as the change left it: the graph alone.
    EXPECT_EQ(Window->OffscreenPicture(),
              Expected(ShownPicture{Window.Graph().DisplayMode, nullptr, AllSteps}))
        << "the graph alone";
  }
}

// Applying the grid unchanged, or a view of the graph, is no change: the run stays.
TEST_F(ProtocolTest, WhatChangesNothingLeavesTheRun) {
  Window.Trigger("mProtocol");
  Window.Trigger("mDejkstra");
  Key(Qt::Key_Left);
  Window.Trigger("mEditProp");
  QTest::mouseClick(Window.Apply(), Qt::LeftButton);
  EXPECT_EQ(Steps()->rowCount(), 3);
  EXPECT_EQ(Window->PictureShown().Step, 2u);
  Window.Trigger("mDraw");
  EXPECT_EQ(Window->PictureShown().Step, 2u) << "the replay keeps the picture";
  EXPECT_EQ(Window->OffscreenPicture(), AtStep(2));
}

// "Копировать" puts the protocol on the clipboard as text: the heading, the legend and the
// table with its cells apart by tabs, then the minimum cut.
TEST_F(ProtocolTest, TheProtocolIsCopiedAsText) {
  Open(false, Diamond, DiamondArcs);
  Window.Trigger("mFF");
  Window.Trigger("mProtocol");
  Key(Qt::Key_Home);
  QTest::mouseClick(Copy(), Qt::LeftButton);
  EXPECT_EQ(Desk.ClipboardText,
            U("Форд-Фалкерсон: Максимальный поток = 4\n"
              "Шаги: увеличивающие пути\n"
              "№\tПуть\tПоток\tВсего\tПричина\n"
              "1\t1 → 2 → 4\t2\t2\tПуть 1 → 2 → 4 — кратчайший увеличивающий путь в остаточной "
              "сети (поиск в ширину); узкое место — шаг 2→4, по пути идёт 2\n"
              "2\t1 → 3 → 4\t2\t4\tПуть 1 → 3 → 4 — кратчайший увеличивающий путь в остаточной "
              "сети (поиск в ширину); узкое место — шаг 1→3, по пути идёт 2\n"
              "Минимальный разрез\n"
              "сторона истока: 1, 2\n"
              "дуги разреза: 1→3 = 2, 2→4 = 2\n"
              "пропускная способность разреза = 4\n"));
  EXPECT_EQ(Window->PictureShown().Step, 0u) << "copying leaves the replay where it was";
}

// The docked panel takes its room beside the picture: the window grows by it and its limits
// with it; hidden or floating it gives the room back.
TEST_F(ProtocolTest, ThePanelLiesBesideThePicture) {
  const int width = Window->width();
  const int pictureWidth = Window.Picture()->width();
  const int maximum = Window->maximumWidth();
  Window.Trigger("mDejkstra");
  Window.Trigger("mProtocol");
  WAIT_UNTIL(Window.Picture()->width() == pictureWidth);
  EXPECT_GT(Window->width(), width);
  EXPECT_EQ(Window->width() - width, Window->maximumWidth() - maximum);
  EXPECT_FALSE(Panel()->geometry().intersects(Window.Picture()->geometry()));

  Panel()->setFloating(true);
  WAIT_UNTIL(Window->width() == width);
  EXPECT_EQ(Window->maximumWidth(), maximum);
  Panel()->setFloating(false);
  WAIT_UNTIL(Window.Picture()->width() == pictureWidth && Window->width() > width);

  // Closed by its own button.
  Panel()->close();
  WAIT_UNTIL(Window->width() == width);
  EXPECT_EQ(Window->maximumWidth(), maximum);
  EXPECT_FALSE(Window.Action("mProtocol")->isChecked());
}

// A floating panel belongs to its window: it goes when the window closes.
TEST_F(ProtocolTest, AFloatingPanelClosesWithItsWindow) {
  Window.Trigger("mDejkstra");
  Window.Trigger("mProtocol");
  Panel()->setFloating(true);
  WAIT_UNTIL(Panel()->isVisible() && Panel()->isWindow());
  Window.Trigger("mExiter");
  WAIT_UNTIL(!Window->isVisible());
  EXPECT_FALSE(Panel()->isVisible());
}

// "Протокол" sits in the Algorithms menu; chosen there, after the menu closed the flows.
TEST_F(ProtocolTest, ChosenFromTheAlgorithmsMenu) {
  Window.Trigger("mDejkstra");
  QMenu* algorithms = Window.Menu("mAlgor");
  QMenuBar* bar = Window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(algorithms->menuAction()).center());
  WAIT_UNTIL(algorithms->isVisible());
  QTest::mouseClick(algorithms, Qt::LeftButton, Qt::NoModifier,
                    algorithms->actionGeometry(Window.Action("mProtocol")).center());
  WAIT_UNTIL(Panel()->isVisible());
  EXPECT_EQ(Steps()->rowCount(), 3);
  EXPECT_TRUE(Window.Action("mProtocol")->isChecked());
}

// Every control of the panel carries its name; those that show no text of their own have a
// Russian name for a screen reader, and a label is read as what it shows.
TEST_F(ProtocolTest, EveryControlIsNamed) {
  Window.Trigger("mDejkstra");
  Window.Trigger("mProtocol");
  EXPECT_EQ(Panel()->accessibleName(), U("Протокол"));
  EXPECT_EQ(Panel()->windowTitle(), U("Протокол"));
  EXPECT_EQ(Steps()->accessibleName(), U("Шаги алгоритма"));
  for (QPushButton* button : {Back(), Forward(), Copy()}) {
    EXPECT_EQ(button->accessibleName(), button->text());
  }
  EXPECT_EQ(Back()->text(), U("Назад"));
  EXPECT_EQ(Forward()->text(), U("Вперёд"));
  EXPECT_EQ(Copy()->text(), U("Копировать"));
  for (QLabel* label : Panel()->findChildren<QLabel*>()) {
    EXPECT_FALSE(label->objectName().isEmpty());
    EXPECT_EQ(label->accessibleName(), label->text()) << label->objectName().toStdString();
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
