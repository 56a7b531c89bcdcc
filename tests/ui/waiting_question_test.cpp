// A question waiting in the prompt panel and the commands around it: nothing changes the graph
// while a question waits for an answer about it (the commands of every kind tried against each
// kind of question), the offered answer is replaced by what is typed, and the menu keys run
// their menu's handler without leaving a menu open to catch the typing that follows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

#include "model/poly_graph.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// An undirected network with costs: 1 - 2 - 3 of capacity 5 and 1 - 3 of capacity 3.
PolyGraph Network() {
  PolyGraph g =
      GraphOf(true, {{60, 60}, {220, 60}, {140, 200}}, {{0, 1, 5, 1}, {1, 2, 5, 1}, {0, 2, 3, 4}});
  g.HasCosts = true;
  return g;
}

void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(target, key, modifiers);
}

// Drops the file onto the picture as a file manager drags it; true when the window took it.
bool DropFile(WorkWindow& window, const QString& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  QWindow* handle = window->windowHandle();
  const QPoint point = window.Picture()->mapTo(window.get(), QPoint(300, 300));
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &enter);
  if (!enter.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(handle, &leave);
    return false;
  }
  QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &drop);
  QTest::qWait(50);  // the load follows the drop's end
  return drop.isAccepted();
}

class WaitingQuestionTest : public ::testing::Test {
 public:
  void SetUp() override {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    Window.Put(Network());
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
  DocumentState Before;
};

// Every command that would change the graph, against each question a command asks about the
// graph: the command does nothing, the question still waits, and its answer is taken for the
// graph as it was asked about. A file dropped puts another document in, which the question
// leaves with the old one.
TEST_F(WaitingQuestionTest, NothingChangesTheGraphWhileAQuestionWaits) {
  enum class Question { VertexCount, RequiredFlow, Capacity };
  struct Command {
    const char* Name;
    std::function<void(WaitingQuestionTest&)> Run;
    // The command puts another document in, as "Загрузить" does: the question goes with the
    // document it was asked about, after the save question.
    bool Replaces = false;
  };
  const auto drag = [](WaitingQuestionTest& t) {
    WorkWindow& w = t.Window;
    const QPoint from = w.Place(1);
    w.Press(Qt::LeftButton, from);
    w.Move(from + QPoint(30, 40), Qt::LeftButton);
    w.Move(from + QPoint(60, 80), Qt::LeftButton);
    w.Release(Qt::LeftButton, from + QPoint(60, 80));
  };
  const Command commands[] = {
      {"Ctrl+O",
       [](WaitingQuestionTest& t) { Key(t.Window.Otvet(), Qt::Key_O, Qt::ControlModifier); }},
      {"Ctrl+U",
       [](WaitingQuestionTest& t) {
         t.Window.Graph().MakeDirected();  // so that there is an orientation to take away
         t.Before = t.Window.Graph().State();
         Key(t.Window.Otvet(), Qt::Key_U, Qt::ControlModifier);
       }},
      {"Ctrl+L and a vertex dragged",
       [drag](WaitingQuestionTest& t) {
         Key(t.Window.Otvet(), Qt::Key_L, Qt::ControlModifier);
         drag(t);
       }},
      {"a double click and a vertex dragged",
       [drag](WaitingQuestionTest& t) {
         QTest::mouseDClick(t.Window.Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
         drag(t);
       }},
      {"Delete of the edge held",
       [](WaitingQuestionTest& t) {
         t.Window.Graph().SelFirst = 0;
         t.Window.Graph().SelSecond = 1;
         t.Window->setFocus();
         Key(t.Window.get(), Qt::Key_Delete);
       }},
      {"the grid's Enter",
       [](WaitingQuestionTest& t) {
         MatrixGrid& grid = *t.Window.Grid();
         if (!t.Window.Panel()->isVisible()) {
           return;
         }
         QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                           grid.visualRect(grid.model()->index(1, 3)).center());
         grid.Editor()->selectAll();
         QTest::keyClicks(grid.Editor(), "77");
         Key(grid.Editor(), Qt::Key_Return);
       }},
      {"Insert: a vertex added where the pointer is",
       [](WaitingQuestionTest& t) {
         QCursor::setPos(t.Window.Picture()->mapToGlobal(QPoint(300, 250)));
         Key(t.Window.get(), Qt::Key_Insert);
         QTest::mouseClick(t.Window.Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
       }},
      {"Ctrl+Delete: a vertex removed",
       [](WaitingQuestionTest& t) {
         Key(t.Window.get(), Qt::Key_Delete, Qt::ControlModifier);
         QTest::mouseClick(t.Window.Picture(), Qt::LeftButton, Qt::NoModifier, t.Window.Place(1));
       }},
      {"Ctrl+Shift+K: the vertices on a circle",
       [](WaitingQuestionTest& t) {
         Key(t.Window.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
       }},
      {"Ctrl+Shift+L: the force layout",
       [](WaitingQuestionTest& t) {
         Key(t.Window.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
       }},
      {"a graph file dropped",
       [](WaitingQuestionTest& t) {
         const QString file =
             QString::fromStdString(ScratchFolder("waiting_question_drop") + "/other.tgr");
         PolyGraph other = GraphOf(true, {{50, 50}, {150, 50}}, {{0, 1, 9}});
         ASSERT_TRUE(other.SaveToFile(file.toStdString()));
         t.Desk.Answers.push_back(Answer::No);
         EXPECT_TRUE(DropFile(t.Window, file));
         WAIT_UNTIL(t.Window.Graph().VertexCount == 2);
       },
       true},
  };
  const Question questions[] = {Question::VertexCount, Question::RequiredFlow, Question::Capacity};
  const char* const questionNames[] = {"the vertex count", "the required flow", "a capacity"};
  for (const Question question : questions) {
    for (const Command& command : commands) {
      SCOPED_TRACE(testing::Message() << command.Name << " while "
                                      << questionNames[static_cast<int>(question)] << " waits");
      SetUp();
      // The matrix panel shows and the document has changes.
      Key(Window.get(), Qt::Key_N, Qt::ControlModifier);
      ASSERT_TRUE(Window.Panel()->isVisible());
      Key(Window.get(), Qt::Key_L, Qt::ControlModifier);
      switch (question) {
        case Question::VertexCount:
          Key(Window.get(), Qt::Key_P, Qt::ControlModifier);
          Desk.Answers.push_back(Answer::No);  // the changes are not saved
          Key(Window.get(), Qt::Key_F4);
          break;
        case Question::RequiredFlow:
          Key(Window.get(), Qt::Key_P, Qt::ControlModifier);
          Desk.Answers.push_back(Answer::No);  // no orientation is set
          Key(Window.get(), Qt::Key_F9);       // which closes the matrix panel
          break;
        case Question::Capacity:
          Window.Press(Qt::LeftButton, Window.Place(0), Qt::ShiftModifier);
          Window.Release(Qt::LeftButton, Window.Place(0), Qt::ShiftModifier);
          Window.Press(Qt::RightButton, Window.Place(2), Qt::ShiftModifier);
          Window.Release(Qt::RightButton, Window.Place(2), Qt::ShiftModifier);
          break;
      }
      ASSERT_TRUE(Window.Prompt()->IsAsking());
      Window.Otvet()->clear();  // an Enter that reaches the question is refused as no number
      Before = Window.Graph().State();
      const bool editing = Window.Graph().Editing;
      const int steps = Window->HistoryIndex();
      command.Run(*this);
      if (command.Replaces) {
        EXPECT_FALSE(Window.Prompt()->IsAsking());
        EXPECT_EQ(Window->HistoryIndex(), 0);
        continue;
      }
      EXPECT_TRUE(Window.Prompt()->IsAsking());
      EXPECT_TRUE(Window.Graph().State() == Before);
      EXPECT_EQ(Window.Graph().Editing, editing);
      EXPECT_EQ(Window->HistoryIndex(), steps);
      // The answer is taken for the graph it was asked about.
      Desk.Messages.clear();
      if (question == Question::RequiredFlow) {
        const int maximum = MaxFlow(Window.Graph(), 0, 2).Value;
        Window.Answer(QString::number(maximum));
        EXPECT_TRUE(Desk.Messages.empty()) << Desk.Messages.front().Text.toStdString();
        EXPECT_EQ(Window.Graph().DisplayMode, CostFlowView);
      } else if (question == Question::VertexCount) {
        Window.Answer("3");
        EXPECT_EQ(Window.Graph().VertexCount, 3);
      } else {
        Window.Answer("4");
        EXPECT_EQ(Window.Graph().Weights[0][2], 4);
      }
      EXPECT_FALSE(Window.Prompt()->IsAsking());
    }
  }
}

// The answer offered in the edit box is selected as the question opens: typing replaces it,
// and Enter alone repeats it.
TEST_F(WaitingQuestionTest, TypingReplacesTheOfferedAnswer) {
  Key(Window.get(), Qt::Key_L, Qt::ControlModifier);
  const auto newArc = [this](int tail, int head) {
    Window.Press(Qt::LeftButton, Window.Place(tail), Qt::ShiftModifier);
    Window.Release(Qt::LeftButton, Window.Place(tail), Qt::ShiftModifier);
    Window.Press(Qt::RightButton, Window.Place(head), Qt::ShiftModifier);
    Window.Release(Qt::RightButton, Window.Place(head), Qt::ShiftModifier);
    ASSERT_TRUE(Window.Prompt()->IsAsking());
    ASSERT_EQ(QApplication::focusWidget(), Window.Otvet());
  };
  newArc(0, 1);
  Window.Answer("5");
  // The next arc's question offers 5.
  newArc(1, 2);
  EXPECT_EQ(Window.Otvet()->text(), "5");
  WorkWindow::TypeText(Window.Otvet(), "12");
  Key(Window.Otvet(), Qt::Key_Return);
  EXPECT_EQ(Window.Graph().Weights[1][2], 12);
  // Enter alone takes the offer.
  newArc(0, 2);
  Key(Window.Otvet(), Qt::Key_Return);
  EXPECT_EQ(Window.Graph().Weights[0][2], 12);

  // The header of a print offers the matrix panel's title.
  Key(Window.get(), Qt::Key_P, Qt::ControlModifier);
  Key(Window.get(), Qt::Key_N, Qt::ControlModifier);
  Key(Window.get(), Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_TRUE(Window.Prompt()->IsAsking());
  EXPECT_EQ(Window.Otvet()->text(), Window.Panel()->Title());
  WorkWindow::TypeText(QApplication::focusWidget(), U("Отчёт"));
  EXPECT_EQ(Window.Otvet()->text(), U("Отчёт"));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
