// The prompt panel: answers typed into the real edit box and confirmed with Enter, Escape or
// the buttons, while the asking command waits and the program stays live.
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
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "model/poly_graph.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/test_paths.h"
#include "ui/shell/main_form.h"
#include "ui/work/picture_widget.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// Types text into a widget as key events (Cyrillic included).
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Runs the action as soon as the window's prompt is waiting.
void WhenWaiting(TWorkForm* window, std::function<void()> action) {
  auto* timer = new QTimer(window);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, window, [window, timer, action] {
    if (window->VprPanel->isVisible() && window->focusWidget() == window->Otvet) {
      timer->deleteLater();
      timer->stop();
      action();
    }
  });
  timer->start();
}

class PromptPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell = std::make_unique<TMainForm>(Desktop, false);
    Window = Shell->Window(1);
    ASSERT_NE(Window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    Window->activateWindow();
    WAIT_UNTIL(Window->isActiveWindow());
  }

  // Clears the edit box, types the answer and presses Enter; every rejection is answered by
  // Escape, which cancels the prompt.
  void Answer(TWorkForm* window, const QString& text) {
    WhenWaiting(window, [window, text] {
      window->Otvet->clear();
      Type(window->Otvet, text);
      QTest::keyClick(window->Otvet, Qt::Key_Return);
    });
    Desktop.OnMessage = [window](const ShownMessage&) {
      WhenWaiting(window, [window] { QTest::keyClick(window->Otvet, Qt::Key_Escape); });
    };
  }

  ScriptedDesktop Desktop;
  std::unique_ptr<TMainForm> Shell;
  TWorkForm* Window = nullptr;
};

TEST_F(PromptPanelTest, PanelLooksAsDesigned) {
  EXPECT_FALSE(Window->VprPanel->isVisible());
  EXPECT_EQ(Window->VprPanel->geometry(), QRect(8, 208, 345, 129));
  EXPECT_EQ(Window->VprPanel->parentWidget(), Window->Picture);
  EXPECT_EQ(Window->VprPanel->palette().color(QPalette::Window), QColor(0x66, 0x99, 0xCC));
  EXPECT_EQ(Window->Vopros->text(), U("Добро пожаловать!"));
  EXPECT_EQ(Window->Vopros->height(), 24);
  EXPECT_EQ(Window->Vopros->palette().color(QPalette::Window), QColor(0, 0, 0x80));
  EXPECT_EQ(Window->Otvet->geometry(), QRect(24, 46, 297, 32));
  EXPECT_EQ(Window->Otvet->text(), "5");
  EXPECT_EQ(Window->Otvet->maxLength(), 9);
  EXPECT_EQ(Window->Go->geometry(), QRect(60, 92, 113, 25));
  EXPECT_EQ(Window->Go->text(), U("Принять"));
  EXPECT_EQ(Window->NotGo->geometry(), QRect(190, 92, 95, 25));
  EXPECT_EQ(Window->NotGo->text(), U("Отмена"));
  // Each face the panel names is stood in for by one that has Cyrillic letters.
  for (QWidget* control :
       {static_cast<QWidget*>(Window->Vopros), static_cast<QWidget*>(Window->Otvet),
        static_cast<QWidget*>(Window->Go)}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(QFontMetrics(control->font()).inFont(QChar(0x0414)));
    EXPECT_TRUE(QFontInfo(control->font()).bold());
    EXPECT_FALSE(control->accessibleName().isEmpty());
  }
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
    Answer(Window, U(c.Typed));
    int value = 10;
    const bool accepted = Window->AskNumber(2, 1, value);
    EXPECT_FALSE(Window->VprPanel->isVisible());
    if (c.Accepted) {
      EXPECT_TRUE(accepted);
      EXPECT_EQ(value, *c.Accepted);
      EXPECT_TRUE(Desktop.Messages.empty());
    } else {
      EXPECT_FALSE(accepted);
      EXPECT_EQ(value, 10);
      ASSERT_EQ(Desktop.Messages.size(), 1u);
      EXPECT_EQ(Desktop.Messages[0].Text, U(c.Message));
      EXPECT_EQ(Desktop.Messages[0].Icon, MessageIcon::None);
      EXPECT_EQ(Desktop.Messages[0].Buttons, MessageButtons::Ok);
      EXPECT_EQ(Window->Vopros->text(), U("Введите количество вершин"));
    }
  }
}

TEST_F(PromptPanelTest, ARefusedAnswerStaysForCorrection) {
  // "11" is refused; the panel stays open with the text, and the corrected answer is taken.
  QStringList seen;
  WhenWaiting(Window, [this] {
    Type(Window->Otvet, "11");
    QTest::keyClick(Window->Otvet, Qt::Key_Return);
  });
  Desktop.OnMessage = [this, &seen](const ShownMessage&) {
    WhenWaiting(Window, [this, &seen] {
      seen << Window->Otvet->text();
      EXPECT_TRUE(Window->VprPanel->isVisible());
      QTest::keyClick(Window->Otvet, Qt::Key_Backspace);
      QTest::keyClick(Window->Otvet, Qt::Key_Backspace);
      Type(Window->Otvet, "8");
      QTest::mouseClick(Window->Go, Qt::LeftButton);
    });
  };
  int value = 10;
  EXPECT_TRUE(Window->AskNumber(2, 1, value));
  EXPECT_EQ(value, 8);
  EXPECT_EQ(seen, QStringList({"11"}));
}

TEST_F(PromptPanelTest, EscapeAndTheCancelButtonLeaveTheValue) {
  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton);
    WhenWaiting(Window, [this, byButton] {
      Type(Window->Otvet, "4");
      if (byButton) {
        QTest::mouseClick(Window->NotGo, Qt::LeftButton);
      } else {
        QTest::keyClick(Window->Otvet, Qt::Key_Escape);
      }
    });
    int value = 10;
    EXPECT_FALSE(Window->AskNumber(2, 1, value));
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(Window->AnswerCancelled);
    EXPECT_FALSE(Window->VprPanel->isVisible());
    EXPECT_TRUE(Desktop.Messages.empty());
  }
}

TEST_F(PromptPanelTest, CapacityPromptProposesTheLastAnswer) {
  // With the bound NoEdge the box keeps its text: "5" in a fresh window, so Enter repeats it.
  WhenWaiting(Window, [this] {
    EXPECT_EQ(Window->Otvet->text(), "5");
    QTest::keyClick(Window->Otvet, Qt::Key_Return);
  });
  int value = NoEdge;
  EXPECT_TRUE(Window->AskNumber(6, 1, value));
  EXPECT_EQ(value, 5);

  Answer(Window, "214748364");
  value = NoEdge;
  EXPECT_TRUE(Window->AskNumber(6, 1, value));
  EXPECT_EQ(value, NoEdge);

  Answer(Window, "214748365");
  value = NoEdge;
  EXPECT_FALSE(Window->AskNumber(6, 1, value));
  ASSERT_EQ(Desktop.Messages.size(), 1u);
  EXPECT_EQ(Desktop.Messages[0].Text,
            U("Максимальное значение для\nпропускной способности = 214748364"));

  // The vertex-count prompt opens with an empty box.
  WhenWaiting(Window, [this] {
    EXPECT_EQ(Window->Otvet->text(), "");
    QTest::keyClick(Window->Otvet, Qt::Key_Escape);
  });
  value = 10;
  EXPECT_FALSE(Window->AskNumber(2, 1, value));
}

TEST_F(PromptPanelTest, TextPromptTakesTheWholeLineAndRestoresTheLimit) {
  const QString title = U("Граф задачи № 3 о потоке, вариант для группы 12 (весна)");
  WhenWaiting(Window, [this, title] {
    EXPECT_EQ(Window->Vopros->text(), U("Введите заголовок документа:"));
    EXPECT_EQ(Window->Otvet->maxLength(), 80);
    Window->Otvet->clear();
    Type(Window->Otvet, title);
    QTest::keyClick(Window->Otvet, Qt::Key_Return);
  });
  QString text = U(PromptTexts[5]);
  EXPECT_TRUE(Window->AskText(text));
  EXPECT_EQ(text, title);
  EXPECT_EQ(Window->Otvet->maxLength(), 9);

  WhenWaiting(Window, [this] { QTest::keyClick(Window->Otvet, Qt::Key_Escape); });
  text = U(PromptTexts[5]);
  EXPECT_FALSE(Window->AskText(text));
  EXPECT_EQ(text, U(PromptTexts[5]));
  EXPECT_EQ(Window->Otvet->maxLength(), 9);
}

TEST_F(PromptPanelTest, ACancelInAnotherWindowLeavesThisPromptWaiting) {
  Shell->NewClick();
  TWorkForm* other = Shell->Window(2);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(other));
  bool otherAsked = false;
  WhenWaiting(Window, [&] {
    // While window 1 waits, window 2 asks and its user cancels.
    other->activateWindow();
    WhenWaiting(other, [other] { QTest::keyClick(other->Otvet, Qt::Key_Escape); });
    int otherValue = 10;
    otherAsked = !other->AskNumber(2, 1, otherValue);
    EXPECT_TRUE(Window->VprPanel->isVisible());
    EXPECT_FALSE(Window->AnswerCancelled);
    Window->activateWindow();
    Window->Otvet->setFocus();
    WhenWaiting(Window, [this] {
      Type(Window->Otvet, "3");
      QTest::keyClick(Window->Otvet, Qt::Key_Return);
    });
  });
  int value = 10;
  EXPECT_TRUE(Window->AskNumber(2, 1, value));
  EXPECT_TRUE(otherAsked);
  EXPECT_EQ(value, 3);
}

TEST_F(PromptPanelTest, ACancelOfALaterPromptInTheSameWindowEndsTheEarlierOneToo) {
  bool innerCancelled = false;
  WhenWaiting(Window, [&] {
    WhenWaiting(Window, [this] { QTest::keyClick(Window->Otvet, Qt::Key_Escape); });
    int capacity = NoEdge;
    innerCancelled = !Window->AskNumber(6, 1, capacity);
  });
  int value = 10;
  EXPECT_FALSE(Window->AskNumber(2, 1, value));
  EXPECT_TRUE(innerCancelled);
}

TEST_F(PromptPanelTest, APromptGivesUpWhenItsWindowClosesOrTheProgramEnds) {
  // Closed by its close box, the window is hidden; its prompt does not wait on.
  Shell->NewClick();
  TWorkForm* second = Shell->Window(2);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
  WhenWaiting(second, [second] { second->close(); });
  int value = 10;
  EXPECT_FALSE(second->AskNumber(2, 1, value));
  EXPECT_FALSE(second->isVisible());
  EXPECT_EQ(value, 10);

  // Ending the program ends a prompt waiting in any window.
  WhenWaiting(Window, [this] { Shell->CloseProgram(); });
  EXPECT_FALSE(Window->AskNumber(2, 1, value));
  EXPECT_TRUE(Shell->Ending);
}

TEST_F(PromptPanelTest, ThePanelIsDraggedByItsCaption) {
  WhenWaiting(Window, [this] {
    const QPoint start = Window->VprPanel->pos();
    QTest::mousePress(Window->Vopros, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(160, 40),
                     Window->Vopros->mapToGlobal(QPointF(160, 40)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Window->Vopros, &move);
    QTest::mouseRelease(Window->Vopros, Qt::LeftButton, Qt::NoModifier, QPoint(160, 40));
    EXPECT_EQ(Window->VprPanel->pos(), start + QPoint(60, 30));
    // It stays inside the window however far the pointer goes.
    QTest::mousePress(Window->Vopros, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QMouseEvent away(QEvent::MouseMove, QPointF(5000, 5000),
                     Window->Vopros->mapToGlobal(QPointF(5000, 5000)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Window->Vopros, &away);
    QTest::mouseRelease(Window->Vopros, Qt::LeftButton, Qt::NoModifier, QPoint(5000, 5000));
    EXPECT_TRUE(Window->Picture->rect().contains(Window->VprPanel->geometry()));
    EXPECT_TRUE(Window->VprPanel->isVisible());
    QTest::keyClick(Window->Otvet, Qt::Key_Escape);
  });
  int value = 10;
  EXPECT_FALSE(Window->AskNumber(2, 1, value));
}

TEST_F(PromptPanelTest, ClicksOnThePanelStayOnThePanel) {
  // Vertex 1 lies under the panel's bottom margin, below its buttons.
  Window->CreateGraph();
  Window->Graph->AddVertex(48, 328);
  Window->Graph->AddVertex(200, 100);
  Window->Graph->ComputeExtents();
  Window->UpdateMenus();
  const Point vertex = Window->Graph->VertexPoint(0);
  ASSERT_EQ(Window->Graph->PickVertex(vertex.x, vertex.y), 0);
  WhenWaiting(Window, [this, vertex] {
    QFrame* panel = Window->VprPanel;
    const QPoint onPanel = panel->mapFrom(Window->Picture, QPoint(vertex.x, vertex.y));
    ASSERT_TRUE(panel->rect().contains(onPanel));
    ASSERT_EQ(panel->childAt(onPanel), nullptr) << "the panel's own background";
    // A double click on the panel does not switch picture editing on.
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
    QTest::mouseDClick(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
    EXPECT_FALSE(Window->Graph->Editing);
    // With editing on, a press there picks nothing under the panel.
    Window->Graph->Editing = true;
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
    EXPECT_EQ(Window->Graph->SelFirst, -1);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, onPanel);
    QTest::keyClick(Window->Otvet, Qt::Key_Escape);
  });
  int value = 10;
  EXPECT_FALSE(Window->AskNumber(2, 1, value));
}

TEST_F(PromptPanelTest, MenuKeysOfTheWindowPassTheEditBox) {
  const QString folder = QString::fromStdString(ScratchFolder("prompt_panel_menu_keys"));
  struct CurrentFolder {
    QString Previous = QDir::currentPath();
    ~CurrentFolder() { QDir::setCurrent(Previous); }
  } restore;
  ASSERT_TRUE(QDir::setCurrent(folder));
  Window->CreateGraph();
  Window->Graph->AddVertex(60, 60);
  Window->Graph->AddVertex(200, 100);
  Window->Graph->ComputeExtents();
  Window->UpdateMenus();
  WhenWaiting(Window, [this, folder] {
    Window->Otvet->setText(QStringLiteral("12"));
    Window->Otvet->selectAll();
    // Ctrl+C is the graph copy of the Image menu, not a copy of the edit box's text.
    QTest::keyClick(Window->Otvet, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Desktop.ClipboardWrites, 1);
    EXPECT_TRUE(QFileInfo::exists(folder + "/graph.bmp"));
    EXPECT_TRUE(Window->VprPanel->isVisible());
    // Ctrl+X copies the matrix only while the matrix panel is shown; now it is the edit box's.
    ASSERT_FALSE(Window->mCopyMatr->isEnabled());
    QTest::keyClick(Window->Otvet, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Window->Otvet->text(), QString());
    QTest::keyClick(Window->Otvet, Qt::Key_Escape);
  });
  int value = 10;
  EXPECT_FALSE(Window->AskNumber(2, 1, value));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
