// The work window as the user meets it: its menu, caption and status bar, the picture that
// follows the window's size, and the path, tree and colouring commands run by their keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <map>
#include <memory>
#include <vector>

#include "model/poly_graph.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/shell/main_form.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

class WorkFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell = std::make_unique<TMainForm>(Desktop, false);
    Window = WorkWindow(Shell->Window(1));
    ASSERT_NE(Window.get(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->activateWindow();
  }

  // Puts a graph into the window as loading the file "graph.tgr" leaves it: the graph is
  // written there and read back through the File menu.
  void PutGraph(bool undirected, const std::vector<QPoint>& places, const std::vector<Arc>& arcs) {
    const QString name = QString::fromStdString(ScratchFolder("work_form")) + "/graph.tgr";
    PolyGraph graph = GraphOf(undirected, places, arcs);
    ASSERT_TRUE(graph.SaveToFile(name.toStdString()));
    if (Window->HasUnsavedChanges()) {
      Desktop.Answers.push_back(Answer::No);
    }
    Desktop.OpenNames.push_back(name);
    Window.Trigger("mLoad");
    ASSERT_EQ(Window->windowTitle(), U("Дугомер. Окно №1 - ") + name);
    ASSERT_FALSE(Window->HasUnsavedChanges());
  }

  ScriptedDesktop Desktop;
  std::unique_ptr<TMainForm> Shell;
  WorkWindow Window;
};

TEST_F(WorkFormTest, NewWindowHasDesignTitleNoDocumentMenusAndAnEmptyPicture) {
  EXPECT_EQ(Window->windowTitle(), U("Дугомер. Рабочее окно"));
  EXPECT_FALSE(Window.Menu("mEdit")->isEnabled());
  EXPECT_FALSE(Window.Menu("mImg")->isEnabled());
  EXPECT_FALSE(Window.Menu("mAlgor")->isEnabled());
  EXPECT_FALSE(Window.Action("mSave")->isEnabled());
  EXPECT_FALSE(Window.Action("mSaveAs")->isEnabled());
  EXPECT_TRUE(Window.Action("mNew")->isEnabled());
  EXPECT_TRUE(Window.Action("mLoad")->isEnabled());
  EXPECT_FALSE(Window.Prompt()->isVisible());

  const QImage picture = Window->OffscreenPicture();
  ASSERT_FALSE(picture.isNull());
  int coloured = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      coloured += picture.pixel(x, y) != qRgb(255, 255, 255);
    }
  }
  EXPECT_EQ(coloured, 0);

  // The client area below the menu bar is 787 x 445, status bar included.
  EXPECT_EQ(Window.Picture()->width(), 787);
  EXPECT_EQ(Window.Picture()->height() + Window->StatusBarHeight(), 445);
  EXPECT_EQ(Window->OffscreenPicture().size(), Window.Picture()->size());

  const char* const designTexts[6] = {"Дугомер", "v. 1.5.", nullptr, "2005", nullptr, ""};
  const int widths[6] = {200, 80, 130, 130, 200, 50};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Window.StatusPanel(i)->width(), widths[i]) << i;
    if (designTexts[i] != nullptr) {
      EXPECT_EQ(Window.Status(i), U(designTexts[i])) << i;
    }
  }
  // The team, not a person, stands where the design named its author.
  EXPECT_FALSE(Window.Status(2).isEmpty());
  EXPECT_FALSE(Window.Status(4).isEmpty());
}

TEST_F(WorkFormTest, TheStatusPanelsLieSideBySideAtTheirWidths) {
  // Each panel starts where the one before it ends, so that a right-justified text never runs
  // into its neighbour; the last one is cut by the window's edge at the design width.
  const int widths[6] = {200, 80, 130, 130, 200, 50};
  const int left = Window.StatusPanel(0)->mapTo(Window.get(), QPoint(0, 0)).x();
  int x = left;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const QLabel* panel = Window.StatusPanel(i);
    const QPoint place = panel->mapTo(Window.get(), QPoint(0, 0));
    EXPECT_EQ(place.x(), x);
    EXPECT_EQ(panel->width(), widths[i]);
    EXPECT_EQ(place.y(), Window.StatusPanel(0)->mapTo(Window.get(), QPoint(0, 0)).y());
    EXPECT_GT(panel->height(), 0);
    x += widths[i];
  }
  EXPECT_LE(left, 2);
  // Panel 0's own text fits inside it.
  const QLabel* first = Window.StatusPanel(0);
  EXPECT_LE(first->fontMetrics().horizontalAdvance(first->text()), first->contentsRect().width());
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
      // With nothing to take back or make again the two captions name no step.
      {"mUndo", "mEdit", "Отменить", QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
      {"mRedo", "mEdit", "Повторить", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ""},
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
      {"mProtocol", "mAlgor", "Протокол", QKeySequence(Qt::CTRL | Qt::Key_T),
       "Шаги последнего алгоритма"},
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
    QMenu* menu = Window.Menu(item.Menu);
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
  EXPECT_EQ(Window.Action("mHelp")->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(Window.Action("mHelp")->menu(), nullptr);

  // No two commands of the window share a key.
  QStringList keys;
  for (QAction* action : Window->findChildren<QAction*>()) {
    if (!action->shortcut().isEmpty()) {
      keys << action->shortcut().toString();
    }
  }
  keys.sort();
  for (qsizetype k = 1; k < keys.size(); ++k) {
    EXPECT_NE(keys[k], keys[k - 1]) << "two commands on " << keys[k].toStdString();
  }
}

// Every key of the window starts one command: the menu items' keys and the submenus' own.
TEST_F(WorkFormTest, NoTwoCommandsShareAKey) {
  std::map<QString, QString> owners;
  for (const QAction* action : Window->findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      const QString text = key.toString();
      const auto [place, fresh] = owners.emplace(text, action->objectName());
      EXPECT_TRUE(fresh) << text.toStdString() << " of " << action->objectName().toStdString()
                         << " and " << place->second.toStdString();
    }
  }
  EXPECT_EQ(owners[QStringLiteral("Ctrl+Z")], QStringLiteral("mUndo"));
  EXPECT_EQ(owners[QStringLiteral("Ctrl+Shift+Z")], QStringLiteral("mRedo"));
  EXPECT_EQ(owners[QStringLiteral("Ctrl+Y")], QStringLiteral("mRedo"));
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
    std::vector<QPoint> places;
    for (int v = 0; v < c.Vertices; ++v) {
      places.push_back(QPoint(40 + 60 * v, 60 + 30 * (v % 2)));
    }
    PutGraph(c.Undirected, places, c.Arcs);
    EXPECT_TRUE(Window->windowTitle().endsWith("/graph.tgr"));
    EXPECT_EQ(Window.Status(0), U("Нет матрицы стоимостей; "));
    EXPECT_EQ(Window.Status(1), U(c.Kind));
    EXPECT_EQ(Window.Status(2), U("Кол-во вершин = ") + QString::number(c.Vertices));
    EXPECT_EQ(Window.Status(3), U(c.Count));
    EXPECT_TRUE(Window.Menu("mEdit")->isEnabled());
    EXPECT_TRUE(Window.Menu("mAlgor")->isEnabled());
    EXPECT_TRUE(Window.Action("mSave")->isEnabled());
  }
  // Costs applied from the grid turn the first panel.
  Window.Trigger("mEditPrice");
  QTest::mouseClick(Window.Apply(), Qt::LeftButton);
  EXPECT_EQ(Window.Status(0), U("Матрица стоимостей задана; "));
}

TEST_F(WorkFormTest, ResizingResizesAndRedrawsThePicture) {
  // A small picture, which raises no limit of the window's size.
  PutGraph(true, {{40, 40}, {200, 60}, {120, 100}}, {{0, 1, 7}, {1, 2, 3}});
  const QRect area(0, 0, Window.Graph().PictureWidth, Window.Graph().PictureHeight);
  const QImage plain = Window->OffscreenPicture().copy(area);
  QTest::keyClick(Window.get(), Qt::Key_F7);  // a colouring over the picture
  ASSERT_NE(Window->OffscreenPicture().copy(area), plain);
  Window->resize(600, 400);
  WAIT_UNTIL(Window->OffscreenPicture().size() == Window.Picture()->size());
  EXPECT_EQ(Window.Picture()->width(), 600);
  EXPECT_EQ(Window.Graph().ImageWidth, Window->OffscreenPicture().width());
  EXPECT_EQ(Window.Graph().ImageHeight, Window->OffscreenPicture().height());
  // Redrawn from the graph: the colouring is gone.
  EXPECT_EQ(Window->OffscreenPicture().copy(area), plain);

  // The outer size stays within 410 x 300 .. 1024 x 768, and the smallest picture has room for
  // the matrix panel (410 x 300).
  Window->resize(200, 100);
  WAIT_UNTIL(Window->size() ==
             QSize(410, Window->MenuBarHeight() + 300 + Window->StatusBarHeight()));
  Window->resize(2000, 2000);
  WAIT_UNTIL(Window->size() == QSize(1024, 768));
  WAIT_UNTIL(Window->OffscreenPicture().size() == Window.Picture()->size());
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
    PutGraph(true, {{40, 40}, {200, 60}, {120, 180}}, c.Arcs);
    const ContMatrix weights = Window.Graph().Weights;
    QTest::keyClick(Window.get(), c.Key);
    EXPECT_EQ(Window.Status(0), U(c.Label));
    EXPECT_EQ(Window.Status(1), U(c.Value));
    // The commands change nothing of the document.
    EXPECT_FALSE(Window->HasUnsavedChanges());
    EXPECT_EQ(Window.Graph().DisplayMode, WeightsView);
    EXPECT_EQ(Window.Graph().Weights, weights);
    EXPECT_TRUE(Window.Graph().Undirected);
  }
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    Paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

TEST_F(WorkFormTest, AResultPictureStaysUntilTheWindowIsRepainted) {
  PutGraph(true, {{40, 40}, {200, 60}, {120, 180}}, {{0, 1, 4}, {1, 2, 1}, {0, 2, 2}});
  PaintCounter counter(Window.Picture());
  QTest::keyClick(Window.get(), Qt::Key_F7);
  const QImage drawn = Window->OffscreenPicture().copy();
  const int before = counter.Paints;
  // The copy onto the screen is painted without drawing the graph anew.
  WAIT_UNTIL(counter.Paints > before);
  EXPECT_EQ(Window->OffscreenPicture(), drawn);
  // A repaint the window system asks for draws the graph anew, without the colouring.
  Window.Picture()->repaint();
  EXPECT_NE(Window->OffscreenPicture(), drawn);
}

TEST_F(WorkFormTest, DisabledMenusSwitchOffTheirKeys) {
  PutGraph(true, {{40, 40}, {200, 60}}, {{0, 1, 4}});
  // Picture editing keeps the Algorithms menu and its keys off.
  Window.Trigger("mEditOn");
  EXPECT_FALSE(Window.Menu("mAlgor")->isEnabled());
  const QString before = Window.Status(0);
  QTest::keyClick(Window.get(), Qt::Key_F5);
  EXPECT_EQ(Window.Status(0), before);

  // "Отобразить веь граф" (Ctrl+V) brings back the weights view, but not while its menu is off:
  // orienting the graph switches the picture menu off.
  Window.Trigger("mOrient");
  ASSERT_FALSE(Window.Menu("mImg")->isEnabled());
  Window.Graph().DisplayMode = FlowView;
  QTest::keyClick(Window.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Window.Graph().DisplayMode, FlowView);
  Window.Trigger("mEditOff");
  Window.Graph().DisplayMode = FlowView;
  QTest::keyClick(Window.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Window.Graph().DisplayMode, WeightsView);
  EXPECT_EQ(Window->SavedView(), WeightsView);
}

TEST_F(WorkFormTest, AnAlgorithmKeyClosesTheMatrixPanelFirst) {
  // The key passes through the Algorithms menu: the panel closes and the view saved before a
  // flow command comes back before the path is sought.
  PutGraph(true, {{40, 40}, {200, 60}, {120, 180}}, {{0, 1, 2}, {1, 2, 3}, {0, 2, 7}});
  Desktop.Answers = {Answer::No};  // F8 asks whether to orient the graph
  QTest::keyClick(Window.get(), Qt::Key_F8);
  ASSERT_TRUE(Window.Panel()->isVisible());
  ASSERT_EQ(Window.Graph().DisplayMode, FlowView);
  QTest::keyClick(Window.get(), Qt::Key_F5);
  EXPECT_FALSE(Window.Panel()->isVisible());
  EXPECT_EQ(Window.Graph().DisplayMode, WeightsView);
  EXPECT_EQ(Window.Status(0), U("Путь min веса = "));
  EXPECT_EQ(Window.Status(1), "5");
}

TEST_F(WorkFormTest, OpeningTheAlgorithmsMenuClosesThePanelAndItsItemsRun) {
  PutGraph(true, {{40, 40}, {200, 60}, {120, 180}}, {{0, 1, 4}, {1, 2, 1}, {0, 2, 2}});
  Window.Trigger("mEditProp");
  ASSERT_TRUE(Window.Panel()->isVisible());
  QMenu* algorithms = Window.Menu("mAlgor");
  // Opened on the menu bar; Ctrl+A runs the opening's handler alone.
  QMenuBar* bar = Window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(algorithms->menuAction()).center());
  WAIT_UNTIL(algorithms->isVisible());
  EXPECT_FALSE(Window.Panel()->isVisible());
  QTest::mouseClick(algorithms, Qt::LeftButton, Qt::NoModifier,
                    algorithms->actionGeometry(Window.Action("mPrim")).center());
  WAIT_UNTIL(Window.Status(1) == "3");
  EXPECT_EQ(Window.Status(0), U("Остов min веса = "));
  EXPECT_FALSE(algorithms->isVisible());
}

TEST_F(WorkFormTest, DeleteOnTheWindowReachesTheMatrixKeys) {
  // Delete removes the edge held under the mouse; the window hands the key on.
  PutGraph(true, {{40, 40}, {200, 60}, {120, 180}}, {{0, 1, 4}, {1, 2, 1}});
  Window.Trigger("mEditOn");
  Window.Graph().SelFirst = 0;
  Window.Graph().SelSecond = 1;
  Window->setFocus();
  QTest::keyClick(Window.get(), Qt::Key_Delete);
  EXPECT_EQ(Window.Graph().Weights[0][1], NoEdge);
  EXPECT_EQ(Window.Graph().Weights[1][2], 1);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
