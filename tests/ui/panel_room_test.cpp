// Room for the panels: a panel that shows lies wholly inside the picture area however the
// window is resized, the smallest window leaves room for the largest panel, the docked
// protocol panel never covers the picture, a command that opens a panel gives it the
// keyboard, the floating protocol panel comes back where it was, and the panels' titles and
// columns fit them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "model/poly_graph.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

class PanelRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    Window.Put(GraphOf(false, {{40, 140}, {160, 50}, {160, 230}, {300, 140}},
                       {{0, 1, 3}, {1, 3, 2}, {0, 2, 2}, {2, 3, 3}}));
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : Window.get(), key, modifiers);
  }

  // Drags the panel by its caption as far as the pointer goes towards the point of the
  // picture.
  void DragCaption(QWidget* caption, QPoint to) {
    const QPoint grip(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), QPointF(caption->mapToGlobal(grip)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &press);
    const QPoint global = Window.Picture()->mapToGlobal(to);
    QMouseEvent move(QEvent::MouseMove, QPointF(caption->mapFromGlobal(global)), QPointF(global),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(caption->mapFromGlobal(global)),
                        QPointF(global), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &release);
  }

  // Resizes the window and waits until the picture has followed.
  void ResizeTo(QSize size) {
    Window->resize(size);
    WAIT_UNTIL(Window->OffscreenPicture().size() == Window.Picture()->size());
    QApplication::processEvents();
  }

  bool Inside(QWidget* panel) const {
    return QRect(QPoint(0, 0), Window.Picture()->size()).contains(panel->geometry());
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

// The matrix panel dragged to the far corner and the question panel stay wholly inside the
// picture as the window shrinks, and show there again; the smallest window has room for the
// matrix panel, and keys reach only what shows.
TEST_F(PanelRoomTest, APanelStaysInsideThePictureAsTheWindowShrinks) {
  ResizeTo(QSize(1024, 768));
  Window->setFocus();
  Key(Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(Window.Panel()->isVisible());
  DragCaption(Window.MatrixLabel(), QPoint(1020, 700));
  ASSERT_GT(Window.Panel()->x(), 500);
  ResizeTo(QSize(410, 600));
  EXPECT_TRUE(Inside(Window.Panel())) << Window.Panel()->x() << ", " << Window.Panel()->y();
  // Closed and opened again, it shows where it can be seen.
  Key(Qt::Key_Escape);
  ResizeTo(QSize(1024, 768));
  Key(Qt::Key_N, Qt::ControlModifier);
  DragCaption(Window.MatrixLabel(), QPoint(1020, 700));
  Key(Qt::Key_Escape);
  ResizeTo(QSize(500, 400));
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Inside(Window.Panel()));

  // The smallest window: the picture has room for the matrix panel, and the question shows
  // whole.
  ResizeTo(QSize(100, 100));
  EXPECT_GE(Window.Picture()->width(), Window.Panel()->width());
  EXPECT_GE(Window.Picture()->height(), Window.Panel()->height());
  EXPECT_TRUE(Inside(Window.Panel()));
  Key(Qt::Key_Escape);
  Desk.Answers.push_back(Answer::No);
  Key(Qt::Key_F4);
  ASSERT_TRUE(Window.Prompt()->IsAsking());
  EXPECT_TRUE(Inside(Window.Prompt()));
  // The question dragged to the corner of a large window comes inside as it shrinks.
  ResizeTo(QSize(1024, 768));
  DragCaption(Window.Vopros(), QPoint(1020, 700));
  ResizeTo(QSize(410, 400));
  EXPECT_TRUE(Inside(Window.Prompt()));
}

// The docked protocol panel lies beside the picture: the window cannot be made so small that
// the panel covers the picture, which keeps room for the largest panel.
TEST_F(PanelRoomTest, TheDockedProtocolPanelNeverCoversThePicture) {
  Window->setFocus();
  Key(Qt::Key_F5);
  Key(Qt::Key_T, Qt::ControlModifier);
  auto* protocol = Named<QDockWidget>(Window.get(), "ProtocolPanel");
  ASSERT_TRUE(protocol->isVisible());
  ASSERT_FALSE(protocol->isFloating());
  ResizeTo(QSize(100, 100));
  QWidget* picture = Window.Picture();
  EXPECT_GE(picture->width(), Window.Panel()->width());
  EXPECT_GE(picture->x(), 0);
  EXPECT_LE(picture->geometry().right(), protocol->geometry().left());
  EXPECT_LE(protocol->geometry().right(), Window->width() - 1);
  // Closed, the panel gives its room back.
  Key(Qt::Key_T, Qt::ControlModifier);
  ResizeTo(QSize(100, 100));
  EXPECT_EQ(Window->width(), Window->minimumWidth());
  EXPECT_EQ(Window.Picture()->width(), Window->width());
}

// A command started from the floating protocol panel that opens another panel gives that
// panel the keyboard; the floating panel hidden and shown again by Ctrl+T comes back where it
// was.
TEST_F(PanelRoomTest, TheFloatingProtocolPanelGivesUpTheKeyboardAndKeepsItsPlace) {
  const struct {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    std::function<QWidget*(WorkWindow&)> Keyboard;  // where the keys go afterwards
  } commands[] = {
      {"Ctrl+N", Qt::Key_N, Qt::ControlModifier,
       [](WorkWindow& w) -> QWidget* { return w.Grid()->Editor(); }},
      {"Ctrl+Alt+C", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier,
       [](WorkWindow& w) -> QWidget* { return w.Otvet(); }},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.Name);
    SetUp();
    Window->setFocus();
    Key(Qt::Key_F5);
    Key(Qt::Key_T, Qt::ControlModifier);
    auto* protocol = Named<QDockWidget>(Window.get(), "ProtocolPanel");
    protocol->setFloating(true);
    WAIT_UNTIL(protocol->isVisible() && protocol->isWindow());
    protocol->move(Window->geometry().topLeft() + QPoint(300, 200));
    const QPoint place = protocol->pos();
    protocol->activateWindow();
    WAIT_UNTIL(protocol->isActiveWindow());
    auto* table = Named<QWidget>(Window.get(), "ProtocolSteps");
    table->setFocus();
    QTest::keyClick(table, command.Key, command.Modifiers);
    QWidget* keyboard = command.Keyboard(Window);
    ASSERT_TRUE(keyboard->isVisible());
    WAIT_UNTIL(Window->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), keyboard);
    WorkWindow::TypeText(QApplication::focusWidget(), "7");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(keyboard)->text().endsWith("7"));
    // Hidden and shown again, it is where it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Window->setFocus();
    Key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(protocol->isVisible());
    Key(Qt::Key_T, Qt::ControlModifier);
    WAIT_UNTIL(protocol->isVisible());
    EXPECT_TRUE(protocol->isFloating());
    EXPECT_EQ(protocol->pos(), place);
  }
}

// The matrix panel's titles fit its title bar.
TEST_F(PanelRoomTest, TheMatrixPanelsTitlesFit) {
  for (const char* title : {MatrixTitles::Capacities, MatrixTitles::Costs, MatrixTitles::Flows}) {
    SCOPED_TRACE(Text(title).toStdString());
    QLabel* label = Window.MatrixLabel();
    Window.Panel()->SetTitle(Text(title));
    EXPECT_EQ(label->text(), Text(title));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
              label->contentsRect().width());
  }
}

// The protocol's table shows every column whole, docked beside the picture of the window at
// its design size and floating, for the largest graphs.
TEST_F(PanelRoomTest, TheProtocolsColumnsFit) {
  for (const int count : {6, 10}) {
    for (const bool floating : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << count << " vertices, " << (floating ? "floating" : "docked"));
      SetUp();
      // A path through every vertex.
      std::vector<QPoint> places;
      std::vector<Arc> arcs;
      for (int v = 0; v < count; ++v) {
        places.push_back(QPoint(40 + 60 * v, 60 + 40 * (v % 2)));
        if (v > 0) {
          arcs.push_back({v - 1, v, 10 + v});
        }
      }
      Window.Put(GraphOf(true, places, arcs));
      Window->setFocus();
      Key(Qt::Key_F5);
      Key(Qt::Key_T, Qt::ControlModifier);
      auto* protocol = Named<QDockWidget>(Window.get(), "ProtocolPanel");
      // Floating, the panel is a window of its own in the desktop's face, here a larger one
      // than the work window's.
      const QFont desktopFont = QApplication::font();
      if (floating) {
        QFont larger = desktopFont;
        larger.setPixelSize(16);
        QApplication::setFont(larger);
        protocol->setFloating(true);
        WAIT_UNTIL(protocol->isVisible() && protocol->isWindow());
        QTest::qWait(20);
      }
      auto* table = Named<QTableWidget>(Window.get(), "ProtocolSteps");
      QApplication::processEvents();
      ASSERT_GT(table->columnCount(), count);
      int columns = 0;
      for (int c = 0; c < table->columnCount(); ++c) {
        columns += table->columnWidth(c);
        for (int r = 0; r < table->rowCount(); ++r) {
          EXPECT_GT(table->columnWidth(c),
                    table->fontMetrics().horizontalAdvance(table->item(r, c)->text()))
              << "column " << c << ", row " << r;
        }
      }
      // Docked, the panel has all the room the screen leaves beside the picture kept at its
      // least width, where that is too little for the table.
      const int screen = Window->screen()->availableGeometry().width();
      // Floating, it has the screen's whole width, where that is too little.
      const bool crowded = floating ? protocol->frameGeometry().width() >= screen - 10
                                    : Window->width() >= screen - 10 &&
                                          Window.Picture()->width() <= Window.Panel()->width() + 10;
      if (!crowded) {
        EXPECT_LE(columns, table->viewport()->width());
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
      }
      EXPECT_GE(Window.Picture()->width(), Window.Panel()->width());
      QApplication::setFont(desktopFont);
    }
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
