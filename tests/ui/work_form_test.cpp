// The work window as the user meets it: its menu, caption and status bar, the picture that
// follows the window's size, and the path, tree and colouring commands run by their keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <vector>

#include "model/poly_graph.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "ui/shell/main_form.h"
#include "ui/work/picture_widget.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

struct Arc {
  int Tail;
  int Head;
  std::int32_t Weight;
};

// Puts a graph into the window as loading a file would leave it.
void PutGraph(TWorkForm& window, bool undirected, const std::vector<QPoint>& places,
              const std::vector<Arc>& arcs) {
  PolyGraph& graph = *window.Graph;
  graph.Undirected = undirected;
  for (const QPoint& p : places) {
    graph.AddVertex(p.x(), p.y());
  }
  graph.FillMatrix(graph.Weights, NoEdge);
  for (const Arc& arc : arcs) {
    graph.SetEdge(arc.Tail, arc.Head, arc.Weight, 0);
  }
  graph.ComputeExtents();
  graph.EdgeCount = static_cast<int>(arcs.size());
  window.GraphPresent = true;
  window.Modified = false;
  window.CurrentFileName = "graph.tgr";
  window.UpdateMenus();
  window.RedrawGraph();
  window.UpdateCaptionAndStatus();
}

QString U(const char* text) {
  return QString::fromUtf8(text);
}

class WorkFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell = std::make_unique<TMainForm>(Desktop, false);
    Window = Shell->Window(1);
    ASSERT_NE(Window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    Window->activateWindow();
  }

  ScriptedDesktop Desktop;
  std::unique_ptr<TMainForm> Shell;
  TWorkForm* Window = nullptr;
};

TEST_F(WorkFormTest, NewWindowHasDesignTitleNoDocumentMenusAndAnEmptyPicture) {
  EXPECT_EQ(Window->windowTitle(), U("Дугомер. Рабочее окно"));
  EXPECT_FALSE(Window->mEdit->isEnabled());
  EXPECT_FALSE(Window->mImg->isEnabled());
  EXPECT_FALSE(Window->mAlgor->isEnabled());
  EXPECT_FALSE(Window->mSave->isEnabled());
  EXPECT_FALSE(Window->mSaveAs->isEnabled());
  EXPECT_TRUE(Window->mNew->isEnabled());
  EXPECT_TRUE(Window->mLoad->isEnabled());
  EXPECT_FALSE(Window->VprPanel->isVisible());

  const QImage picture = Window->Scr;
  ASSERT_FALSE(picture.isNull());
  int coloured = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      coloured += picture.pixel(x, y) != qRgb(255, 255, 255);
    }
  }
  EXPECT_EQ(coloured, 0);

  // The client area below the menu bar is 787 x 445, status bar included.
  EXPECT_EQ(Window->Picture->width(), 787);
  EXPECT_EQ(Window->Picture->height() + Window->StatusBarHeight(), 445);
  EXPECT_EQ(Window->Scr.size(), Window->Picture->size());

  const char* const designTexts[6] = {"Дугомер", "v. 1.5.", nullptr, "2005", nullptr, ""};
  const int widths[6] = {200, 80, 130, 130, 200, 50};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Window->StatusPanels[i]->width(), widths[i]) << i;
    if (designTexts[i] != nullptr) {
      EXPECT_EQ(Window->StatusText(i), U(designTexts[i])) << i;
    }
  }
  // The team, not a person, stands where the design named its author.
  EXPECT_FALSE(Window->StatusText(2).isEmpty());
  EXPECT_FALSE(Window->StatusText(4).isEmpty());
}

TEST_F(WorkFormTest, EveryMenuItemHasItsCaptionKeyHintAndPlace) {
  struct Item {
    const char* Name;
    const char* Menu;
    const char* Caption;
    QKeySequence Key;
    const char* Hint;
  };
  const std::vector<Item> items = {
      {"mNew", "mFile", "&Новый граф", QKeySequence(Qt::Key_F4), ""},
      {"mLoad", "mFile", "&Загрузить", QKeySequence(Qt::Key_F3), ""},
      {"mSave", "mFile", "&Сохранить", QKeySequence(Qt::Key_F2), ""},
      {"mSaveAs", "mFile", "Сохранить &как...", QKeySequence(Qt::CTRL | Qt::Key_S), ""},
      {"mExiter", "mFile", "Зак&рыть окно", QKeySequence(Qt::Key_F10), ""},
      {"mExitAll", "mFile", "Выход из программы", QKeySequence(Qt::CTRL | Qt::Key_Q), ""},
      {"mEditProp", "mEdit", "Изменить пропусные способности", QKeySequence(Qt::CTRL | Qt::Key_N),
       ""},
      {"mEditPrice", "mEdit", "Изменить матрицу стоимостей", QKeySequence(Qt::CTRL | Qt::Key_M),
       ""},
      {"mOrient", "mEdit", "Задать ориентацию", QKeySequence(Qt::CTRL | Qt::Key_O), ""},
      {"mUnOrient", "mEdit", "Убрать ориентацию", QKeySequence(Qt::CTRL | Qt::Key_U), ""},
      {"mEditOn", "mEdit", "Начать внешнее редактирование ", QKeySequence(Qt::CTRL | Qt::Key_L),
       ""},
      {"mEditOff", "mEdit", "Принять изменения", QKeySequence(Qt::CTRL | Qt::Key_P), ""},
      {"mDejkstra", "mAlgor", "Дейкстра (путь min веса)", QKeySequence(Qt::Key_F5),
       "Наименьший путь"},
      {"mPrim", "mAlgor", "Прим-Краскал (остов min веса)", QKeySequence(Qt::Key_F6),
       "Наименьший остов"},
      {"mColors", "mAlgor", "Минимальная Раскраска", QKeySequence(Qt::Key_F7), ""},
      {"mFF", "mAlgor", "Форд-Фалкерсон (max поток)", QKeySequence(Qt::Key_F8), "Max Поток"},
      {"mMinFlow", "mAlgor", "Басакер-Гоуэн (поток min стоимости)", QKeySequence(Qt::Key_F9),
       "Min Поток"},
      {"mDraw", "mImg", "Отобразить веь граф", QKeySequence(Qt::CTRL | Qt::Key_V), ""},
      {"mCopy", "mImg", "Скопировать граф в буфер", QKeySequence(Qt::CTRL | Qt::Key_C), ""},
      {"mCopyMatr", "mImg", "Скопировать матрицу в буфер", QKeySequence(Qt::CTRL | Qt::Key_X), ""},
      {"mPrint", "mImg", "Печать изображения графа", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
       ""},
      {"MtrPrint", "mImg", "Печать изображения матрицы",
       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), ""},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.Name);
    auto* menu = Window->findChild<QMenu*>(item.Menu);
    ASSERT_NE(menu, nullptr);
    QAction* action = nullptr;
    for (QAction* candidate : menu->actions()) {
      if (candidate->objectName() == item.Name) {
        action = candidate;
      }
    }
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), U(item.Caption));
    EXPECT_EQ(action->shortcut(), item.Key);
    if (*item.Hint != '\0') {
      EXPECT_EQ(action->toolTip(), U(item.Hint));
    }
    EXPECT_FALSE(action->property("accessibleName").toString().isEmpty());
    EXPECT_FALSE(action->icon().isNull());
  }
  // The submenus in their order on the bar, then "Справка" as a command of the bar itself.
  QStringList bar;
  for (QAction* action : Window->menuBar()->actions()) {
    bar << action->text();
  }
  EXPECT_EQ(bar, QStringList(
                     {U("&Файл"), U("&Правка"), U("&Алгоритмы"), U("&Изображение"), U("Справка")}));
  EXPECT_EQ(Window->mHelp->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(Window->mHelp->menu(), nullptr);
}

TEST_F(WorkFormTest, CaptionAndStatusFollowTheGraph) {
  struct Case {
    bool Undirected;
    int Vertices;
    std::vector<Arc> Arcs;
    const char* Kind;
    const char* Count;
  };
  const std::vector<Case> cases = {
      {true, 4, {{0, 1, 3}, {1, 2, 4}, {2, 3, 5}}, "Граф", "Кол-во ребер = 3"},
      {false,
       4,
       {{0, 1, 3}, {1, 2, 4}, {2, 3, 5}, {3, 0, 1}, {0, 2, 2}},
       "Орграф",
       "Количество дуг = 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    Window->CreateGraph();
    std::vector<QPoint> places;
    for (int v = 0; v < c.Vertices; ++v) {
      places.push_back(QPoint(40 + 60 * v, 60 + 30 * (v % 2)));
    }
    PutGraph(*Window, c.Undirected, places, c.Arcs);
    EXPECT_EQ(Window->windowTitle(), U("Дугомер. Окно №1 - graph.tgr"));
    EXPECT_EQ(Window->StatusText(0), U("Нет матрицы стоимостей; "));
    EXPECT_EQ(Window->StatusText(1), U(c.Kind));
    EXPECT_EQ(Window->StatusText(2), U("Кол-во вершин = ") + QString::number(c.Vertices));
    EXPECT_EQ(Window->StatusText(3), U(c.Count));
    EXPECT_TRUE(Window->mEdit->isEnabled());
    EXPECT_TRUE(Window->mAlgor->isEnabled());
    EXPECT_TRUE(Window->mSave->isEnabled());
  }
  Window->Graph->HasCosts = true;
  Window->UpdateCaptionAndStatus();
  EXPECT_EQ(Window->StatusText(0), U("Матрица стоимостей задана; "));
}

TEST_F(WorkFormTest, ResizingResizesAndRedrawsThePicture) {
  PutGraph(*Window, true, {{40, 40}, {200, 120}}, {{0, 1, 7}});
  Window->Scr.fill(Qt::red);  // anything the redraw must paint over
  Window->resize(600, 400);
  WAIT_UNTIL(Window->Scr.size() == Window->Picture->size());
  EXPECT_EQ(Window->Picture->width(), 600);
  EXPECT_EQ(Window->Graph->ImageWidth, Window->Scr.width());
  EXPECT_EQ(Window->Graph->ImageHeight, Window->Scr.height());
  EXPECT_NE(Window->Scr.pixel(Window->Scr.width() - 2, Window->Scr.height() - 2), qRgb(255, 0, 0));
  EXPECT_NE(Window->Scr.pixel(2, 2), qRgb(255, 0, 0));

  // The outer size stays within 410 x 300 .. 1024 x 768.
  Window->resize(200, 100);
  WAIT_UNTIL(Window->size() == QSize(410, 300));
  Window->resize(2000, 2000);
  WAIT_UNTIL(Window->size() == QSize(1024, 768));
  WAIT_UNTIL(Window->Scr.size() == Window->Picture->size());
}

TEST_F(WorkFormTest, AlgorithmKeysWriteTheirResultIntoTheStatusBar) {
  struct Case {
    Qt::Key Key;
    std::vector<Arc> Arcs;
    const char* Label;
    const char* Value;
  };
  // Vertices 1, 2, 3 as shown: the path 1-2-3 (2 + 3) beats the direct edge of 7; the
  // triangle's tree takes 2-3 and 1-3; a triangle needs three colours.
  const std::vector<Case> cases = {
      {Qt::Key_F5, {{0, 1, 2}, {1, 2, 3}, {0, 2, 7}}, "Путь min веса = ", "5"},
      {Qt::Key_F6, {{0, 1, 4}, {1, 2, 1}, {0, 2, 2}}, "Остов min веса = ", "3"},
      {Qt::Key_F7, {{0, 1, 4}, {1, 2, 1}, {0, 2, 2}}, "Количество цветов = ", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Window->CreateGraph();
    PutGraph(*Window, true, {{40, 40}, {200, 60}, {120, 180}}, c.Arcs);
    const ContMatrix weights = Window->Graph->Weights;
    QTest::keyClick(Window, c.Key);
    EXPECT_EQ(Window->StatusText(0), U(c.Label));
    EXPECT_EQ(Window->StatusText(1), U(c.Value));
    // The commands change nothing of the document.
    EXPECT_FALSE(Window->Modified);
    EXPECT_EQ(Window->Graph->DisplayMode, WeightsView);
    EXPECT_EQ(Window->Graph->Weights, weights);
    EXPECT_TRUE(Window->Graph->Undirected);
  }
}

TEST_F(WorkFormTest, AResultPictureStaysUntilTheWindowIsRepainted) {
  PutGraph(*Window, true, {{40, 40}, {200, 60}, {120, 180}}, {{0, 1, 4}, {1, 2, 1}, {0, 2, 2}});
  QTest::qWait(50);
  QTest::keyClick(Window, Qt::Key_F7);
  const QImage drawn = Window->Scr.copy();
  QTest::qWait(100);  // the copy onto the screen has been painted
  EXPECT_EQ(Window->Scr, drawn);
  // A repaint the window system asks for draws the graph anew, without the colouring.
  Window->Picture->repaint();
  EXPECT_NE(Window->Scr, drawn);
}

TEST_F(WorkFormTest, DisabledMenusSwitchOffTheirKeys) {
  PutGraph(*Window, true, {{40, 40}, {200, 60}}, {{0, 1, 4}});
  // Picture editing keeps the Algorithms menu and its keys off.
  Window->Graph->Editing = true;
  Window->UpdateMenus();
  EXPECT_FALSE(Window->mAlgor->isEnabled());
  Window->SetStatusText(0, "-");
  QTest::keyClick(Window, Qt::Key_F5);
  EXPECT_EQ(Window->StatusText(0), "-");

  // "Отобразить веь граф" (Ctrl+V) brings back the weights view, but not while its menu is off.
  Window->Graph->DisplayMode = FlowView;
  Window->SavedMode = CostView;
  Window->mImg->setEnabled(false);
  QTest::keyClick(Window, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Window->Graph->DisplayMode, FlowView);
  Window->mImg->setEnabled(true);
  QTest::keyClick(Window, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Window->Graph->DisplayMode, WeightsView);
  EXPECT_EQ(Window->SavedMode, WeightsView);
}

TEST_F(WorkFormTest, AnAlgorithmKeyClosesTheMatrixPanelFirst) {
  // The key passes through the Algorithms menu: the panel closes and the view saved before a
  // flow command comes back before the path is sought.
  PutGraph(*Window, true, {{40, 40}, {200, 60}, {120, 180}}, {{0, 1, 2}, {1, 2, 3}, {0, 2, 7}});
  Window->ShowMatrixPanel();
  ASSERT_TRUE(Window->MtrPanel->isVisible());
  Window->SavedMode = WeightsView;
  Window->Graph->DisplayMode = FlowView;
  QTest::keyClick(Window, Qt::Key_F5);
  EXPECT_FALSE(Window->MtrPanel->isVisible());
  EXPECT_EQ(Window->Graph->DisplayMode, WeightsView);
  EXPECT_EQ(Window->StatusText(0), U("Путь min веса = "));
  EXPECT_EQ(Window->StatusText(1), "5");
}

TEST_F(WorkFormTest, OpeningTheAlgorithmsMenuClosesThePanelAndItsItemsRun) {
  PutGraph(*Window, true, {{40, 40}, {200, 60}, {120, 180}}, {{0, 1, 4}, {1, 2, 1}, {0, 2, 2}});
  Window->ShowMatrixPanel();
  QTest::keyClick(Window, Qt::Key_A, Qt::ControlModifier);  // Ctrl+A opens the menu
  WAIT_UNTIL(Window->mAlgor->isVisible());
  EXPECT_FALSE(Window->MtrPanel->isVisible());
  QTest::mouseClick(Window->mAlgor, Qt::LeftButton, Qt::NoModifier,
                    Window->mAlgor->actionGeometry(Window->mPrim).center());
  WAIT_UNTIL(Window->StatusText(1) == "3");
  EXPECT_EQ(Window->StatusText(0), U("Остов min веса = "));
  EXPECT_FALSE(Window->mAlgor->isVisible());
}

TEST_F(WorkFormTest, DeleteOnTheWindowReachesTheMatrixKeys) {
  // Delete removes the edge held under the mouse; the window hands the key on.
  PutGraph(*Window, true, {{40, 40}, {200, 60}, {120, 180}}, {{0, 1, 4}, {1, 2, 1}});
  Window->Modified = true;
  Window->Graph->SelFirst = 0;
  Window->Graph->SelSecond = 1;
  Window->setFocus();
  QTest::keyClick(Window, Qt::Key_Delete);
  EXPECT_EQ(Window->Graph->Weights[0][1], NoEdge);
  EXPECT_EQ(Window->Graph->Weights[1][2], 1);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
