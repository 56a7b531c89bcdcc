// Where a key goes in the work window, as a table: the key, what has the focus, and what the
// user sees happen. The window shows an undirected graph with the matrix panel open, a grid
// cell typed but not applied, picture editing on and a capacity question waiting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/protocol_panel.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

enum class Focus { Answer, Accept, Cancel, CellEditor, Apply, Done, Window };

const char* FocusName(Focus focus) {
  switch (focus) {
    case Focus::Answer:
      return "Otvet";
    case Focus::Accept:
      return "Go";
    case Focus::Cancel:
      return "NotGo";
    case Focus::CellEditor:
      return "the grid's editor";
    case Focus::Apply:
      return "MtrSetNew";
    case Focus::Done:
      return "MtrGotovo";
    case Focus::Window:
      return "the window";
  }
  return "";
}

class KeyTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    // Four vertices; the edge 1 - 2 of weight 4 is held under the mouse.
    Window.Put(GraphOf(true, {{60, 60}, {200, 60}, {60, 200}, {200, 200}}, {{0, 1, 4}}));
    Window.Trigger("mEditProp");
    Window.Trigger("mEditOn");
    ASSERT_TRUE(Window.Panel()->isVisible());
    ASSERT_TRUE(Window.Graph().Editing);
  }

  // Types 7 into the cell of the edge 1 - 3, not applied.
  void TypeIntoGrid() {
    MatrixGrid& grid = *Window.Grid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualRect(grid.model()->index(1, 3)).center());
    grid.Editor()->selectAll();
    QTest::keyClicks(grid.Editor(), "7");
  }

  void AskCapacity() {
    Answered.reset();
    Window.Prompt()->AskNumber(CapacityPrompt, 0, MaxWeight, true, [this](int n) { Answered = n; });
    Window.Otvet()->setText("9");
  }

  QWidget* Target(Focus focus) {
    switch (focus) {
      case Focus::Answer:
        return Window.Otvet();
      case Focus::Accept:
        return Window.Go();
      case Focus::Cancel:
        return Window.NotGo();
      case Focus::CellEditor:
        return Window.Grid()->Editor();
      case Focus::Apply:
        return Window.Apply();
      case Focus::Done:
        return Window.Done();
      case Focus::Window:
        return Window.get();
    }
    return nullptr;
  }

  // Gives the control the focus, as a click or the keyboard would, and presses the key there.
  void Press(Focus focus, Qt::Key key) {
    QWidget* target = Target(focus);
    target->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), target) << FocusName(focus);
    QTest::keyClick(target, key);
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
  std::optional<int> Answered;
};

// Enter and Esc, with the question waiting and a typed cell: what becomes of the question,
// the matrix panel, the typed cell and picture editing.
TEST_F(KeyTableTest, EnterAndEscape) {
  enum class Question { Accepted, Cancelled };
  struct Row {
    Qt::Key Key;
    Focus Where;
    Question Prompt;
    bool PanelShown;
    bool Applied;
    bool Editing;
  };
  using Q = Question;
  const Row table[] = {
      // key           focus              question      panel  applied editing
      {Qt::Key_Return, Focus::Answer, Q::Accepted, true, false, true},
      {Qt::Key_Enter, Focus::Answer, Q::Accepted, true, false, true},
      {Qt::Key_Escape, Focus::Answer, Q::Cancelled, true, false, true},
      {Qt::Key_Return, Focus::Accept, Q::Accepted, true, false, true},
      {Qt::Key_Return, Focus::Cancel, Q::Cancelled, true, false, true},
      // Esc on a prompt button cancels the question only.
      {Qt::Key_Escape, Focus::Accept, Q::Cancelled, true, false, true},
      {Qt::Key_Escape, Focus::Cancel, Q::Cancelled, true, false, true},
      // "Применить" (Enter) applies the grid and accepts the waiting question; "Готово" (Esc)
      // closes the panel, ends editing and cancels the question.
      {Qt::Key_Return, Focus::CellEditor, Q::Accepted, true, true, true},
      {Qt::Key_Escape, Focus::CellEditor, Q::Cancelled, false, false, false},
      {Qt::Key_Return, Focus::Apply, Q::Accepted, true, true, true},
      {Qt::Key_Return, Focus::Done, Q::Cancelled, false, false, false},
      {Qt::Key_Escape, Focus::Apply, Q::Cancelled, false, false, false},
      {Qt::Key_Escape, Focus::Done, Q::Cancelled, false, false, false},
      {Qt::Key_Return, Focus::Window, Q::Accepted, true, true, true},
      {Qt::Key_Escape, Focus::Window, Q::Cancelled, false, false, false},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(testing::Message() << QKeySequence(row.Key).toString().toStdString() << " on "
                                    << FocusName(row.Where));
    SetUp();
    TypeIntoGrid();
    AskCapacity();
    Press(row.Where, row.Key);
    EXPECT_EQ(Answered, row.Prompt == Q::Accepted ? std::optional<int>(9) : std::nullopt);
    EXPECT_FALSE(Window.Prompt()->IsAsking());
    EXPECT_EQ(Window.Panel()->isVisible(), row.PanelShown);
    EXPECT_EQ(Window.Graph().Weights[0][2], row.Applied ? 7 : NoEdge);
    EXPECT_EQ(Window.Graph().Editing, row.Editing);
  }
}

// Home, Delete and Tab, without a question: the grid's current cell and the held edge.
TEST_F(KeyTableTest, HomeDeleteAndTab) {
  struct Row {
    Qt::Key Key;
    Focus Where;
    QPoint Cell;  // the current cell afterwards (column, row), from column 4, row 2
    bool Deleted;
  };
  const Row table[] = {
      // Home goes just right of the diagonal.
      {Qt::Key_Home, Focus::CellEditor, {3, 2}, false},
      {Qt::Key_Home, Focus::Apply, {3, 2}, false},
      {Qt::Key_Home, Focus::Window, {3, 2}, false},
      // Delete removes the edge held under the mouse.
      {Qt::Key_Delete, Focus::CellEditor, {4, 2}, true},
      {Qt::Key_Delete, Focus::Done, {4, 2}, true},
      {Qt::Key_Delete, Focus::Window, {4, 2}, true},
      // Tab in the last column of an undirected graph goes one row down; on a button it only
      // moves the focus.
      {Qt::Key_Tab, Focus::CellEditor, {4, 3}, false},
      {Qt::Key_Tab, Focus::Apply, {4, 2}, false},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(testing::Message() << QKeySequence(row.Key).toString().toStdString() << " on "
                                    << FocusName(row.Where));
    SetUp();
    MatrixGrid& grid = *Window.Grid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualRect(grid.model()->index(2, 4)).center());
    ASSERT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(4, 2));
    Window.Graph().SelFirst = 0;
    Window.Graph().SelSecond = 1;
    Press(row.Where, row.Key);
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), row.Cell);
    EXPECT_EQ(Window.Graph().Weights[0][1], row.Deleted ? NoEdge : 4);
    EXPECT_TRUE(Window.Panel()->isVisible());
  }
}

// Delete, wherever the matrix keys take it, removes nothing while a question waits: the
// answer belongs to the graph as it was asked about. The question goes on waiting.
TEST_F(KeyTableTest, DeleteWaitsWithAQuestion) {
  for (const Focus where : {Focus::Accept, Focus::Cancel, Focus::CellEditor, Focus::Apply,
                            Focus::Done, Focus::Window}) {
    SCOPED_TRACE(FocusName(where));
    SetUp();
    Window.Graph().SelFirst = 0;
    Window.Graph().SelSecond = 1;
    AskCapacity();
    Press(where, Qt::Key_Delete);
    EXPECT_EQ(Window.Graph().Weights[0][1], 4);
    EXPECT_TRUE(Window.Prompt()->IsAsking());
  }
}

// The matrix panel opened (Ctrl+N) takes the keyboard: typing goes into the current cell.
TEST_F(KeyTableTest, TheOpenedMatrixPanelTakesTheKeyboard) {
  Window.Trigger("mEditOff");
  Window->setFocus();
  QTest::keyClick(Window.get(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(Window.Panel()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Window.Grid()->Editor());
  WorkWindow::TypeText(QApplication::focusWidget(), "5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Window.Graph().Weights[0][1], 5);
}

// After a question closes, the keys go where the user looks: to the grid while the matrix panel
// shows, to the window otherwise. Nothing hidden keeps the keyboard.
TEST_F(KeyTableTest, AfterAQuestionTheFocusGoesWhereTheUserLooks) {
  for (bool panelShown : {true, false}) {
    for (bool accepted : {true, false}) {
      SCOPED_TRACE(testing::Message() << "panel " << panelShown << ", accepted " << accepted);
      SetUp();
      if (!panelShown) {
        Window.Trigger("mEditOff");
        Window.Trigger("mEditOn");
      }
      AskCapacity();
      QTest::keyClick(Window.Otvet(), accepted ? Qt::Key_Return : Qt::Key_Escape);
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      EXPECT_TRUE(focused->isVisible()) << focused->objectName().toStdString();
      EXPECT_EQ(focused, panelShown ? static_cast<QWidget*>(Window.Grid()->Editor())
                                    : static_cast<QWidget*>(Window.get()))
          << focused->objectName().toStdString();
      // Typing goes nowhere near the next capacity question's proposed answer, and Esc
      // reaches the matrix keys: editing ends.
      WorkWindow::TypeText(focused, "3");
      QTest::keyClick(focused, Qt::Key_Escape);
      EXPECT_FALSE(Window.Graph().Editing);
      EXPECT_FALSE(Window.Panel()->isVisible());
      // The closed panel leaves the keyboard to the window.
      EXPECT_EQ(QApplication::focusWidget(), Window.get());
      Window.Prompt()->AskNumber(CapacityPrompt, 0, MaxWeight, true, [](int) {});
      EXPECT_EQ(Window.Otvet()->text(), "9");
      Window.Prompt()->Cancel();
    }
  }
}

// The menu keys Ctrl+A, Ctrl+F, Ctrl+E and Ctrl+I run their menu's own handler and open no
// menu, wherever the focus is: only the Algorithms menu has a handler, which closes the matrix
// panel and cancels the waiting question. What is typed next reaches no menu.
TEST_F(KeyTableTest, TheMenuKeysOpenNoMenu) {
  struct Row {
    Qt::Key Key;
    Focus Where;
    bool Asking;  // afterwards
    bool PanelShown;
  };
  const Row table[] = {
      // key        focus             asking panel
      {Qt::Key_A, Focus::Answer, false, false},   {Qt::Key_A, Focus::CellEditor, false, false},
      {Qt::Key_A, Focus::Window, false, false},   {Qt::Key_F, Focus::Answer, true, true},
      {Qt::Key_F, Focus::CellEditor, true, true}, {Qt::Key_E, Focus::Answer, true, true},
      {Qt::Key_E, Focus::Window, true, true},     {Qt::Key_I, Focus::Answer, true, true},
      {Qt::Key_I, Focus::CellEditor, true, true},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(testing::Message() << QKeySequence(Qt::CTRL | row.Key).toString().toStdString()
                                    << " on " << FocusName(row.Where));
    SetUp();
    Window.Trigger("mEditOff");  // the Algorithms menu is on again
    Window.Trigger("mEditProp");
    AskCapacity();
    QWidget* target = Target(row.Where);
    target->setFocus();
    QTest::keyClick(target, row.Key, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Window->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(Window.Prompt()->IsAsking(), row.Asking);
    EXPECT_EQ(Window.Panel()->isVisible(), row.PanelShown);
    // The first letters of "Дейкстра" and Enter run no algorithm.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    WorkWindow::TypeText(focused, U("Дейк"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_NE(Window.Status(0), U("Путь min веса = "));
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
  }
}

// The protocol panel's keys, from the second of two augmenting paths with the flow matrix open:
// the arrows, Home and End replay the run wherever the panel has the keyboard, Enter presses a
// focused button, and Esc reaches the matrix keys as on the window.
TEST(ProtocolKeys, ReplayTheRunAndLeaveTheMatrixKeysToTheWindow) {
  enum class Place { Table, Back, Forward, Copy };
  struct Row {
    Qt::Key Key;
    Place Where;
    std::size_t Step;  // afterwards, from 1 of 2
    bool FlowsShown;
    bool Copied;
  };
  using P = Place;
  const Row table[] = {
      // key            focus        step  flows  copied
      {Qt::Key_Left, P::Table, 0, true, false},
      {Qt::Key_Up, P::Table, 0, true, false},
      {Qt::Key_Right, P::Table, 2, true, false},
      {Qt::Key_Down, P::Table, 2, true, false},
      {Qt::Key_Home, P::Table, 0, true, false},
      {Qt::Key_End, P::Table, 2, true, false},
      {Qt::Key_Left, P::Forward, 0, true, false},
      {Qt::Key_Right, P::Back, 2, true, false},
      {Qt::Key_Home, P::Copy, 0, true, false},
      {Qt::Key_End, P::Copy, 2, true, false},
      {Qt::Key_Return, P::Back, 0, true, false},
      {Qt::Key_Return, P::Forward, 2, true, false},
      {Qt::Key_Return, P::Copy, 1, true, true},
      // Space plays the run from the step shown (its first step comes later) and presses no
      // button.
      {Qt::Key_Space, P::Table, 1, true, false},
      {Qt::Key_Space, P::Back, 1, true, false},
      {Qt::Key_Space, P::Copy, 1, true, false},
      // Enter reaches the matrix keys, which never read back the read-only flows; Esc is
      // "Готово".
      {Qt::Key_Return, P::Table, 1, true, false},
      {Qt::Key_Escape, P::Table, 1, false, false},
      {Qt::Key_Escape, P::Back, 1, false, false},
  };
  const char* const names[] = {"ProtocolSteps", "ProtocolBack", "ProtocolForward", "ProtocolCopy"};
  for (const Row& row : table) {
    SCOPED_TRACE(testing::Message() << QKeySequence(row.Key).toString().toStdString() << " on "
                                    << names[static_cast<int>(row.Where)]);
    ScriptedDesktop desk;
    const std::unique_ptr<TWorkForm> form = ShowNewWindow(desk);
    WorkWindow window(form.get());
    // 1 -> 2 -> 4 and 1 -> 3 -> 4.
    window.Put(GraphOf(false, {{40, 140}, {160, 50}, {160, 230}, {300, 140}},
                       {{0, 1, 3}, {1, 3, 2}, {0, 2, 2}, {2, 3, 3}}));
    window.Trigger("mFF");
    window.Trigger("mProtocol");
    auto* target = Named<QWidget>(form.get(), names[static_cast<int>(row.Where)]);
    QTest::keyClick(target, Qt::Key_Left);  // the second path: every button takes input
    ASSERT_EQ(form->PictureShown().Step, 1u);
    target->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), target);
    QTest::keyClick(target, row.Key);
    EXPECT_EQ(form->PictureShown().Step, row.Step);
    EXPECT_EQ(window.Panel()->isVisible(), row.FlowsShown);
    EXPECT_EQ(!desk.ClipboardText.isEmpty(), row.Copied);
    EXPECT_EQ(Named<ProtocolPanel>(form.get(), "ProtocolPanel")->Playing(),
              row.Key == Qt::Key_Space);
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
