// The prompt panel: answers typed into the real edit box and confirmed with Enter, Escape or
// the buttons. A question never waits: the asking command states what to do with the answer,
// which reaches it once accepted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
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
#include "view/picking.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

class PromptPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell = std::make_unique<TMainForm>(Desktop, false);
    Window = WorkWindow(Shell->Window(1));
    ASSERT_NE(Window.get(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->activateWindow();
    WAIT_UNTIL(Window->isActiveWindow());
  }

  // The number a question accepted, if it did.
  struct NumberAnswer {
    std::optional<int> Value;
    int Calls = 0;
  };
  void AskNumber(WorkWindow& window, PromptIndex index, int lowerBound, int upperBound,
                 bool keepText, NumberAnswer& answer) {
    window.Prompt()->AskNumber(index, lowerBound, upperBound, keepText, [&answer](int n) {
      answer.Value = n;
      ++answer.Calls;
    });
  }

  ScriptedDesktop Desktop;
  std::unique_ptr<TMainForm> Shell;
  WorkWindow Window;
};

TEST_F(PromptPanelTest, PanelLooksAsDesigned) {
  EXPECT_FALSE(Window.Prompt()->isVisible());
  EXPECT_EQ(Window.Prompt()->geometry(), QRect(8, 208, 345, 129));
  EXPECT_EQ(Window.Prompt()->parentWidget(), Window.Picture());
  EXPECT_EQ(Window.Prompt()->palette().color(QPalette::Window), QColor(0x66, 0x99, 0xCC));
  EXPECT_EQ(Window.Vopros()->text(), U("Добро пожаловать!"));
  EXPECT_EQ(Window.Vopros()->height(), 24);
  EXPECT_EQ(Window.Vopros()->palette().color(QPalette::Window), QColor(0, 0, 0x80));
  EXPECT_EQ(Window.Otvet()->geometry(), QRect(24, 46, 297, 32));
  EXPECT_EQ(Window.Otvet()->text(), "5");
  EXPECT_EQ(Window.Otvet()->maxLength(), 9);
  EXPECT_EQ(Window.Go()->geometry(), QRect(60, 92, 113, 25));
  EXPECT_EQ(Window.Go()->text(), U("Принять"));
  EXPECT_EQ(Window.NotGo()->geometry(), QRect(190, 92, 95, 25));
  EXPECT_EQ(Window.NotGo()->text(), U("Отмена"));
  // Each face the panel names is stood in for by one that has Cyrillic letters.
  for (QWidget* control :
       {static_cast<QWidget*>(Window.Vopros()), static_cast<QWidget*>(Window.Otvet()),
        static_cast<QWidget*>(Window.Go())}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(QFontMetrics(control->font()).inFont(QChar(0x0414)));
    EXPECT_TRUE(QFontInfo(control->font()).bold());
    EXPECT_FALSE(control->accessibleName().isEmpty());
  }
  // The caption is read as what it shows.
  NumberAnswer answer;
  AskNumber(Window, VertexCountPrompt, 1, 10, false, answer);
  EXPECT_EQ(Window.Vopros()->accessibleName(), U("Введите количество вершин"));
  Window.Prompt()->Cancel();
}

TEST_F(PromptPanelTest, VertexCountAnswers) {
  struct Case {
    const char* Typed;
    std::optional<int> Accepted;  // else refused with the message
    const char* Message;
  };
  const std::vector<Case> cases = {
      {"1", std::nullopt, "Введите число, больше чем 1"},
      {"11", std::nullopt, "Число вершин должно быть от 2 до 10"},
      {"007", 7, ""},
      {"2", 2, ""},
      {"10", 10, ""},
      {"", std::nullopt, "Строка должна содержать одно\nцелое положительное число!"},
      {" 5", std::nullopt, "Строка должна содержать одно\nцелое положительное число!"},
      {"+5", std::nullopt, "Строка должна содержать одно\nцелое положительное число!"},
      {"-5", std::nullopt, "Строка должна содержать одно\nцелое положительное число!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    Desktop.Messages.clear();
    NumberAnswer answer;
    AskNumber(Window, VertexCountPrompt, 1, 10, false, answer);
    ASSERT_TRUE(Window.Asking());
    EXPECT_EQ(Window.Otvet()->text(), "") << "the vertex count opens with an empty box";
    Window.Answer(U(c.Typed));
    if (c.Accepted) {
      EXPECT_EQ(answer.Value, c.Accepted);
      EXPECT_EQ(answer.Calls, 1);
      EXPECT_FALSE(Window.Asking());
      EXPECT_TRUE(Desktop.Messages.empty());
    } else {
      EXPECT_EQ(answer.Calls, 0);
      ASSERT_EQ(Desktop.Messages.size(), 1u);
      EXPECT_EQ(Desktop.Messages[0].Text, U(c.Message));
      EXPECT_EQ(Desktop.Messages[0].Icon, MessageIcon::None);
      EXPECT_EQ(Desktop.Messages[0].Buttons, MessageButtons::Ok);
      // The question stays, with the rejected text, for correction.
      EXPECT_TRUE(Window.Asking());
      EXPECT_EQ(Window.Vopros()->text(), U("Введите количество вершин"));
      EXPECT_EQ(Window.Otvet()->text(), U(c.Typed));
      EXPECT_TRUE(Window.Otvet()->hasFocus());
      QTest::keyClick(Window.Otvet(), Qt::Key_Escape);
      EXPECT_FALSE(Window.Asking());
      EXPECT_EQ(answer.Calls, 0);
    }
  }
}

TEST_F(PromptPanelTest, ARefusedAnswerStaysForCorrection) {
  // "11" is refused; the panel stays open with the text, and the corrected answer is taken.
  NumberAnswer answer;
  AskNumber(Window, VertexCountPrompt, 1, 10, false, answer);
  WorkWindow::TypeText(Window.Otvet(), "11");
  QTest::keyClick(Window.Otvet(), Qt::Key_Return);
  ASSERT_EQ(Desktop.Messages.size(), 1u);
  EXPECT_TRUE(Window.Asking());
  EXPECT_EQ(Window.Otvet()->text(), "11");
  QTest::keyClick(Window.Otvet(), Qt::Key_Backspace);
  QTest::keyClick(Window.Otvet(), Qt::Key_Backspace);
  WorkWindow::TypeText(Window.Otvet(), "8");
  QTest::mouseClick(Window.Go(), Qt::LeftButton);
  EXPECT_EQ(answer.Value, 8);
  EXPECT_EQ(answer.Calls, 1);
  EXPECT_FALSE(Window.Asking());
}

TEST_F(PromptPanelTest, EscapeAndTheCancelButtonDropTheQuestion) {
  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton);
    NumberAnswer answer;
    AskNumber(Window, VertexCountPrompt, 1, 10, false, answer);
    WorkWindow::TypeText(Window.Otvet(), "4");
    if (byButton) {
      QTest::mouseClick(Window.NotGo(), Qt::LeftButton);
    } else {
      QTest::keyClick(Window.Otvet(), Qt::Key_Escape);
    }
    EXPECT_EQ(answer.Calls, 0);
    EXPECT_FALSE(Window.Asking());
    EXPECT_FALSE(Window.Prompt()->IsAsking());
    EXPECT_TRUE(Desktop.Messages.empty());
    // A later "Принять" finds no question to answer.
    Window.Prompt()->Accept();
    EXPECT_EQ(answer.Calls, 0);
  }
}

TEST_F(PromptPanelTest, TheCapacityQuestionProposesTheLastAnswerAndTakesEveryLegalWeight) {
  // The program asks a new arc's capacity as (6, 0, MaxWeight) and keeps the edit box's
  // text: "5" in a fresh window, so Enter repeats it.
  NumberAnswer answer;
  AskNumber(Window, CapacityPrompt, 0, MaxWeight, true, answer);
  EXPECT_EQ(Window.Vopros()->text(), U("Введите пропускную способность"));
  EXPECT_EQ(Window.Otvet()->text(), "5");
  QTest::keyClick(Window.Otvet(), Qt::Key_Return);
  EXPECT_EQ(answer.Value, 5);

  struct Case {
    const char* Typed;
    std::optional<int> Accepted;
    const char* Message;
  };
  const Case cases[] = {
      {"1", 1, ""},
      {"214748363", MaxWeight, ""},
      {"214748364", std::nullopt, "Максимальное значение для\nпропускной способности = 214748363"},
      {"0", std::nullopt, "Введите число, больше чем 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    Desktop.Messages.clear();
    NumberAnswer typed;
    AskNumber(Window, CapacityPrompt, 0, MaxWeight, true, typed);
    Window.Answer(U(c.Typed));
    EXPECT_EQ(typed.Value, c.Accepted);
    if (c.Accepted) {
      EXPECT_TRUE(Desktop.Messages.empty());
    } else {
      ASSERT_EQ(Desktop.Messages.size(), 1u);
      EXPECT_EQ(Desktop.Messages[0].Text, U(c.Message));
      Window.Prompt()->Cancel();
    }
  }
  // The last text stays for the next capacity question.
  NumberAnswer again;
  AskNumber(Window, CapacityPrompt, 0, MaxWeight, true, again);
  EXPECT_EQ(Window.Otvet()->text(), "0");
  Window.Prompt()->Cancel();
}

TEST_F(PromptPanelTest, TextPromptTakesTheWholeLineAndRestoresTheLimit) {
  const QString title = U("Граф задачи № 3 о потоке, вариант для группы 12 (весна)");
  std::optional<QString> answer;
  Window.Prompt()->AskText(U(PromptTexts[HeaderPrompt]), std::nullopt,
                           [&answer](const QString& text) { answer = text; });
  EXPECT_EQ(Window.Vopros()->text(), U("Введите заголовок документа:"));
  Window.Otvet()->clear();
  Window.Answer(title);
  EXPECT_EQ(answer, title);
  // Typing stops at 80 characters.
  answer.reset();
  Window.Prompt()->AskText(U(PromptTexts[HeaderPrompt]), QString(),
                           [&answer](const QString& text) { answer = text; });
  WorkWindow::TypeText(Window.Otvet(), QString(100, QChar(0x0428)));
  QTest::keyClick(Window.Otvet(), Qt::Key_Return);
  EXPECT_EQ(answer, QString(80, QChar(0x0428)));

  // The next number question keeps the long text whole, but typing lengthens no text beyond
  // 9 characters, also after a cancelled text question.
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled);
    Window.Prompt()->AskText(U(PromptTexts[HeaderPrompt]), title, [](const QString&) {});
    if (cancelled) {
      QTest::keyClick(Window.Otvet(), Qt::Key_Escape);
    } else {
      QTest::keyClick(Window.Otvet(), Qt::Key_Return);
    }
    NumberAnswer number;
    AskNumber(Window, CapacityPrompt, 0, MaxWeight, true, number);
    EXPECT_EQ(Window.Otvet()->text(), title);
    Window.Otvet()->end(false);
    WorkWindow::TypeText(Window.Otvet(), "1");
    EXPECT_EQ(Window.Otvet()->text(), title);
    Window.Otvet()->selectAll();
    WorkWindow::TypeText(Window.Otvet(), "123456789012");
    EXPECT_EQ(Window.Otvet()->text(), "123456789");
    Window.Prompt()->Cancel();
  }
}

// The title a matrix print proposes comes back whole in the next question that keeps the edit
// box's text.
TEST_F(PromptPanelTest, AProposedTitleIsKeptWhole) {
  Window.Put(GraphOf(true, {{60, 60}, {200, 100}}, {{0, 1, 3}}));
  Window.Trigger("mEditProp");
  Window.Trigger("MtrPrint");
  ASSERT_TRUE(Window.Asking());
  EXPECT_EQ(Window.Otvet()->text(), U("Матрица пропускных способностей"));
  QTest::keyClick(Window.Otvet(), Qt::Key_Escape);
  NumberAnswer number;
  AskNumber(Window, CapacityPrompt, 0, MaxWeight, true, number);
  EXPECT_EQ(Window.Otvet()->text(), U("Матрица пропускных способностей"));
  // Accepted as it stands, it is no number.
  QTest::keyClick(Window.Otvet(), Qt::Key_Return);
  ASSERT_EQ(Desktop.Messages.size(), 1u);
  EXPECT_EQ(Desktop.Messages[0].Text, U(ErrorTexts[NotANumberError]));
  EXPECT_FALSE(number.Value);
  Window.Prompt()->Cancel();
}

TEST_F(PromptPanelTest, AQuestionInOneWindowCancelsTheOneWaitingThere) {
  NumberAnswer first;
  NumberAnswer second;
  AskNumber(Window, VertexCountPrompt, 1, 10, false, first);
  AskNumber(Window, CapacityPrompt, 0, MaxWeight, true, second);
  EXPECT_EQ(Window.Vopros()->text(), U("Введите пропускную способность"));
  Window.Answer("7");
  EXPECT_EQ(first.Calls, 0) << "the earlier question was dropped";
  EXPECT_EQ(second.Value, 7);
  EXPECT_FALSE(Window.Asking());
}

// Questions waiting in two windows, answered in either order: each answer reaches the
// question of its own window at once, whatever waits in the other.
TEST_F(PromptPanelTest, QuestionsInTwoWindowsAreAnsweredEachOnItsOwn) {
  Shell->findChild<QAction*>("New")->trigger();
  WorkWindow other(Shell->Window(2));
  ASSERT_NE(other.get(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
  struct Case {
    const char* Name;
    bool FirstWindowFirst;
    bool FirstCancelled;
    bool SecondCancelled;
  };
  const Case cases[] = {
      {"first then second", true, false, false}, {"second then first", false, false, false},
      {"first cancelled", true, true, false},    {"second cancelled first", false, false, true},
      {"both cancelled", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    NumberAnswer capacity;
    NumberAnswer count;
    AskNumber(Window, CapacityPrompt, 0, MaxWeight, true, capacity);
    AskNumber(other, VertexCountPrompt, 1, 10, false, count);
    const auto answerFirst = [&] {
      Window->activateWindow();
      if (c.FirstCancelled) {
        QTest::mouseClick(Window.NotGo(), Qt::LeftButton);
      } else {
        Window.Answer("40");
      }
      // At once, while the other window's question still waits.
      EXPECT_EQ(capacity.Value, c.FirstCancelled ? std::nullopt : std::optional<int>(40));
      EXPECT_FALSE(Window.Asking());
    };
    const auto answerSecond = [&] {
      other->activateWindow();
      if (c.SecondCancelled) {
        QTest::keyClick(other.Otvet(), Qt::Key_Escape);
      } else {
        other.Answer("3");
      }
      EXPECT_EQ(count.Value, c.SecondCancelled ? std::nullopt : std::optional<int>(3));
      EXPECT_FALSE(other.Asking());
    };
    if (c.FirstWindowFirst) {
      answerFirst();
      EXPECT_TRUE(other.Asking());
      EXPECT_EQ(count.Calls, 0);
      answerSecond();
    } else {
      answerSecond();
      EXPECT_TRUE(Window.Asking());
      EXPECT_EQ(capacity.Calls, 0);
      answerFirst();
    }
    EXPECT_EQ(capacity.Calls, c.FirstCancelled ? 0 : 1);
    EXPECT_EQ(count.Calls, c.SecondCancelled ? 0 : 1);
  }
}

TEST_F(PromptPanelTest, AQuestionIsDroppedWhenItsWindowClosesOrTheProgramEnds) {
  // Closed by its close box, the window is hidden; its question goes with it.
  Shell->findChild<QAction*>("New")->trigger();
  WorkWindow second(Shell->Window(2));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
  NumberAnswer closed;
  AskNumber(second, VertexCountPrompt, 1, 10, false, closed);
  second->close();
  EXPECT_FALSE(second->isVisible());
  EXPECT_FALSE(second.Prompt()->IsAsking());
  second.Prompt()->Accept();
  EXPECT_EQ(closed.Calls, 0);

  // Ending the program drops the question waiting in any window.
  NumberAnswer ended;
  AskNumber(Window, VertexCountPrompt, 1, 10, false, ended);
  Window.Answer("");  // refused: the question stays
  ASSERT_TRUE(Window.Prompt()->IsAsking());
  Desktop.Answers = {Answer::Yes};
  Shell->findChild<QAction*>("Exiter")->trigger();
  EXPECT_TRUE(Shell->IsEnding());
  EXPECT_FALSE(Window.Prompt()->IsAsking());
  Window.Prompt()->Accept();
  EXPECT_EQ(ended.Calls, 0);
}

TEST_F(PromptPanelTest, ThePanelIsDraggedByItsCaption) {
  NumberAnswer answer;
  AskNumber(Window, VertexCountPrompt, 1, 10, false, answer);
  QFrame* panel = Window.Prompt();
  QLabel* caption = Window.Vopros();
  const QPoint start = panel->pos();
  QTest::mousePress(caption, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(160, 40), caption->mapToGlobal(QPointF(160, 40)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(caption, &move);
  QTest::mouseRelease(caption, Qt::LeftButton, Qt::NoModifier, QPoint(160, 40));
  EXPECT_EQ(panel->pos(), start + QPoint(60, 30));
  // It stays inside the window however far the pointer goes.
  QTest::mousePress(caption, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  QMouseEvent away(QEvent::MouseMove, QPointF(5000, 5000),
                   caption->mapToGlobal(QPointF(5000, 5000)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(caption, &away);
  QTest::mouseRelease(caption, Qt::LeftButton, Qt::NoModifier, QPoint(5000, 5000));
  EXPECT_TRUE(Window.Picture()->rect().contains(panel->geometry()));
  EXPECT_TRUE(Window.Asking());
  QTest::keyClick(Window.Otvet(), Qt::Key_Escape);
}

TEST_F(PromptPanelTest, ClicksOnThePanelStayOnThePanel) {
  // Vertex 1 lies under the panel's bottom margin, below its buttons.
  Window.Put(GraphOf(true, {{48, 328}, {200, 100}}, {}));
  const Point vertex = Window.Graph().VertexPoint(0);
  ASSERT_EQ(PickVertex(Window.Graph(), vertex.x, vertex.y), 0);
  NumberAnswer answer;
  AskNumber(Window, VertexCountPrompt, 1, 10, false, answer);
  QFrame* panel = Window.Prompt();
  const QPoint onPanel = panel->mapFrom(Window.Picture(), QPoint(vertex.x, vertex.y));
  ASSERT_TRUE(panel->rect().contains(onPanel));
  ASSERT_EQ(panel->childAt(onPanel), nullptr) << "the panel's own background";
  // A double click on the panel does not switch picture editing on.
  QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
  QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
  QTest::mouseDClick(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
  QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
  EXPECT_FALSE(Window.Graph().Editing);
  // With editing on, a press there picks nothing under the panel.
  Window.Graph().Editing = true;
  QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
  EXPECT_EQ(Window.Graph().SelFirst, -1);
  QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
  QTest::keyClick(Window.Otvet(), Qt::Key_Escape);
}

TEST_F(PromptPanelTest, MenuKeysOfTheWindowPassTheEditBox) {
  const QString folder = QString::fromStdString(ScratchFolder("prompt_panel_menu_keys"));
  struct CurrentFolder {
    QString Previous = QDir::currentPath();
    ~CurrentFolder() { QDir::setCurrent(Previous); }
  } restore;
  ASSERT_TRUE(QDir::setCurrent(folder));
  Window.Put(GraphOf(true, {{60, 60}, {200, 100}}, {}));
  NumberAnswer answer;
  AskNumber(Window, VertexCountPrompt, 1, 10, false, answer);
  Window.Otvet()->setText(QStringLiteral("12"));
  Window.Otvet()->selectAll();
  // Ctrl+C is the graph copy of the Image menu, not a copy of the edit box's text.
  QTest::keyClick(Window.Otvet(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Desktop.ClipboardWrites, 1);
  EXPECT_TRUE(QFileInfo::exists(folder + "/graph.bmp"));
  EXPECT_TRUE(Window.Asking());
  // Ctrl+X copies the matrix only while the matrix panel is shown; now it is the edit box's.
  ASSERT_FALSE(Window.Action("mCopyMatr")->isEnabled());
  QTest::keyClick(Window.Otvet(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Window.Otvet()->text(), QString());
  QTest::keyClick(Window.Otvet(), Qt::Key_Escape);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
