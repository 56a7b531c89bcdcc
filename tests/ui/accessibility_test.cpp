// What a screen reader gets from the work window, read through Qt's accessibility interfaces
// (which the desktop's bridge, AT-SPI on Linux, passes on): the status panels and the result
// labels say what they show, the prompt says its question, and the matrix grid gives its
// header cells X1 ... Xn, which it draws rather than stores.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(iface, nullptr);
  return iface;
}

// The interface of the object as a screen reader starting now would find it. Offscreen no
// bridge listens, so Qt does not bring the interfaces it has made up to date with the
// controls' changes (a table keeps its cells); a fresh one reads the controls as they are.
QAccessibleInterface* Fresh(QObject* object) {
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  return Accessible(object);
}

QString Name(QObject* object) {
  QAccessibleInterface* iface = Accessible(object);
  return iface ? iface->text(QAccessible::Name) : QString();
}

// The names of a cell's header cells. Qt makes these interfaces anew for each call; like the
// desktop's bridge, the test gives them to Qt's register, which then lets them go.
QStringList HeaderNames(const QList<QAccessibleInterface*>& headers) {
  QStringList names;
  for (QAccessibleInterface* header : headers) {
    names << header->text(QAccessible::Name);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
  }
  return names;
}

QString Name(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name) : QString("(none)");
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = QDir(QString::fromStdString(
        ScratchFolder(std::string("accessibility_") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    Form = ShowNewWindow(Desk);
    Window = WorkWindow(Form.get());
  }
  void TearDown() override { Form.reset(); }

  void Load(const QString& file) {
    if (Window->HasUnsavedChanges()) {
      Desk.Answers.push_back(Answer::No);
    }
    Desk.OpenNames.push_back(file);
    Window.Trigger("mLoad");
    ASSERT_TRUE(Window->windowTitle().endsWith(file));
  }

  // A graph file: vertices on a row, the given arcs.
  QString GraphFile(const char* name, bool undirected, int count, const std::vector<Arc>& arcs) {
    std::vector<QPoint> places;
    for (int i = 0; i < count; ++i) {
      places.emplace_back(40 + 60 * i, 80);
    }
    PolyGraph g = GraphOf(undirected, places, arcs);
    const QString path = Folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(g.SaveToFile(path.toStdString()));
    return path;
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Form;
  WorkWindow Window;
  QDir Folder;
};

TEST_F(AccessibilityTest, TheStatusPanelsAndResultsSayWhatTheyShow) {
  Load(QStringLiteral(DUGOMER_SOURCE_DIR "/docs/examples/network.tgr"));
  // Each command's result as the eye reads it: the caption in panel 0 and the value in panel 1.
  const struct {
    Qt::Key Key;
    const char* Caption;
    const char* Value;
  } results[] = {
      {Qt::Key_F5, "Путь min веса = ", "18"},
      {Qt::Key_F8, "Максимальный поток = ", "13"},
      {Qt::Key_F7, "Количество цветов = ", "3"},
  };
  for (const auto& result : results) {
    SCOPED_TRACE(result.Caption);
    QTest::keyClick(Window.get(), result.Key);
    ASSERT_EQ(Window.Status(0), U(result.Caption));
    ASSERT_EQ(Window.Status(1), U(result.Value));
    EXPECT_EQ(Name(Window.StatusPanel(0)), U(result.Caption));
    EXPECT_EQ(Name(Window.StatusPanel(1)), U(result.Value));
    Window.Trigger("mEditOff");  // closes the flow matrix, if any
  }

  // The document's state, panel by panel; the empty last panel has a name of its own.
  Window.Trigger("mDraw");
  Window->ShowDocumentState();
  const char* const shown[6] = {"Матрица стоимостей задана; ", "Орграф", "Кол-во вершин = 6",
                                "Количество дуг = 9",          nullptr,  nullptr};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    QAccessibleInterface* panel = Accessible(Window.StatusPanel(i));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role(), QAccessible::StaticText);
    if (shown[i] != nullptr) {
      EXPECT_EQ(Window.Status(i), U(shown[i]));
    }
    EXPECT_EQ(Name(panel), i == 5 ? U("Пустая панель") : Window.Status(i));
  }
}

TEST_F(AccessibilityTest, ThePromptSaysItsQuestion) {
  EXPECT_EQ(Name(Window.Vopros()), U("Добро пожаловать!"));
  Window.Trigger("mNew");
  ASSERT_TRUE(Window.Asking());
  const QString question = U("Введите количество вершин");
  EXPECT_EQ(Name(Window.Vopros()), question);
  // The answer's box, which holds the keyboard, names itself and tells the question.
  QAccessibleInterface* answer = Accessible(Window.Otvet());
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->role(), QAccessible::EditableText);
  EXPECT_EQ(Name(answer), U("Ответ"));
  EXPECT_EQ(answer->text(QAccessible::Description), question);
  EXPECT_EQ(Accessible(Window.get())->focusChild(), answer);

  Window.Answer("4");
  ASSERT_FALSE(Window.Asking());
  QTest::keyClick(Window.get(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_TRUE(Window.Asking());
  EXPECT_EQ(Name(Window.Vopros()), U("Введите заголовок документа:"));
  EXPECT_EQ(answer->text(QAccessible::Description), U("Введите заголовок документа:"));
}

TEST_F(AccessibilityTest, TheGridGivesItsHeaderCells) {
  Load(GraphFile("three.tgr", false, 3, {{0, 1, 5}, {1, 2, 7}, {2, 0, 9}}));
  QTest::keyClick(Window.get(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(Window.Panel()->isVisible());
  EXPECT_EQ(Name(Window.MatrixLabel()), U("Матрица пропускных способностей"));

  QAccessibleInterface* grid = Accessible(Window.Grid());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Name(grid), U("Матрица"));
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 4);
  ASSERT_EQ(table->columnCount(), 4);
  // What each cell shows: the headers, X on the diagonal and in the corner, the weights.
  const char* const shown[4][4] = {
      {"X", "X1", "X2", "X3"},
      {"X1", "X", "5", "0"},
      {"X2", "0", "X", "7"},
      {"X3", "9", "0", "X"},
  };
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
      QAccessibleInterface* cell = table->cellAt(row, col);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(Name(cell), U(shown[row][col]));
      // Every cell names its row and column by the grid's headers.
      QAccessibleTableCellInterface* place = cell->tableCellInterface();
      ASSERT_NE(place, nullptr);
      EXPECT_EQ(HeaderNames(place->columnHeaderCells()), QStringList({U(shown[0][col])}));
      EXPECT_EQ(HeaderNames(place->rowHeaderCells()), QStringList({U(shown[row][0])}));
      EXPECT_EQ(table->columnDescription(col), U(shown[0][col]));
      EXPECT_EQ(table->rowDescription(row), U(shown[row][0]));
    }
  }
  // The cell being edited is named by its headers too.
  QTest::mouseClick(Window.Grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    Window.Grid()->visualRect(Window.Grid()->model()->index(3, 1)).center());
  ASSERT_EQ(Window.Grid()->Row(), 3);
  ASSERT_EQ(Window.Grid()->Col(), 1);
  QAccessibleInterface* editor = Accessible(Window.Grid()->Editor());
  EXPECT_EQ(Name(editor), U("Значение ячейки матрицы"));
  EXPECT_EQ(editor->text(QAccessible::Description), U("Строка X3, столбец X1"));
  EXPECT_EQ(editor->text(QAccessible::Value), U("9"));

  // Another graph, larger: the headers follow.
  Load(GraphFile("five.tgr", true, 5, {{0, 4, 2}}));
  QTest::keyClick(Window.get(), Qt::Key_N, Qt::ControlModifier);
  table = Fresh(Window.Grid())->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 6);
  ASSERT_EQ(table->columnCount(), 6);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(Name(table->cellAt(0, n)), QString("X%1").arg(n));
    EXPECT_EQ(Name(table->cellAt(n, 0)), QString("X%1").arg(n));
  }
  EXPECT_EQ(Name(table->cellAt(1, 5)), U("2"));
  EXPECT_EQ(Name(table->cellAt(5, 1)), U("2"));
  // The header cells are what the grid stores nothing for: reading the grid back is unchanged.
  EXPECT_EQ(Window.Grid()->CellText(0, 1), QString());
  EXPECT_EQ(Window.Grid()->CellText(1, 0), QString());
}

// The protocol panel reads as it shows: its table's cells under their column headings, the
// selected row, and the heading and position labels as they change with the replay.
TEST_F(AccessibilityTest, TheProtocolReadsItsStepsAndWhereTheReplayIs) {
  Load(GraphFile("path.tgr", true, 3, {{0, 1, 2}, {1, 2, 3}, {0, 2, 7}}));
  QTest::keyClick(Window.get(), Qt::Key_F5);
  QTest::keyClick(Window.get(), Qt::Key_T, Qt::ControlModifier);
  QWidget* steps = Named<QWidget>(Window.get(), "ProtocolSteps");
  QAccessibleInterface* grid = Fresh(steps);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Name(grid), U("Шаги алгоритма"));
  // The table has the keyboard; a screen reader is at its current cell, the last step.
  QAccessibleInterface* focused = Accessible(Window.get())->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(focused == grid || focused->parent() == grid) << Name(focused).toStdString();
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 3);
  ASSERT_EQ(table->columnCount(), 7);
  const char* const headings[7] = {"№", "Вершина", "Расстояние", "Предшественник", "1", "2", "3"};
  const char* const last[7] = {"3", "3", "5", "2", "0*", "2 (1)*", "5 (2)*"};
  for (int col = 0; col < 7; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(table->columnDescription(col), U(headings[col]));
    EXPECT_EQ(Name(table->cellAt(2, col)), U(last[col]));
  }
  EXPECT_EQ(table->selectedRows(), QList<int>({2}));
  const auto label = [this](const char* name) { return Name(Named<QWidget>(Window.get(), name)); };
  EXPECT_EQ(label("ProtocolHeading"), U("Дейкстра: Путь min веса = 5"));
  EXPECT_EQ(label("ProtocolPosition"), U("Шаг 3 из 3"));
  QTest::keyClick(steps, Qt::Key_Up);
  EXPECT_EQ(label("ProtocolPosition"), U("Шаг 2 из 3"));
  EXPECT_EQ(Fresh(steps)->tableInterface()->selectedRows(), QList<int>({1}));
  for (const char* button : {"ProtocolBack", "ProtocolForward", "ProtocolCopy"}) {
    EXPECT_EQ(label(button), Named<QPushButton>(Window.get(), button)->text()) << button;
  }
}

// Each work window is named as its caption: a reader switching windows hears which graph is in
// front.
TEST_F(AccessibilityTest, TheWindowIsNamedAsItsCaption) {
  EXPECT_EQ(Name(Form.get()), U("Дугомер. Рабочее окно"));
  const QString file = GraphFile("named.tgr", false, 3, {{0, 1, 5}});
  Load(file);
  EXPECT_EQ(Form->windowTitle(), U("Дугомер. Окно №1 - ") + file);
  EXPECT_EQ(Name(Form.get()), Form->windowTitle());
  TWorkForm other(Desk, 2);
  EXPECT_NE(Name(&other), Name(Form.get()));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
