// Playing a run in the protocol panel: "Пуск" or Space shows the steps one after another at
// the chosen pace from the step shown and stops at the last; Space or "Пауза" pauses; another
// step chosen, an edit, another view and closing the panel stop it; the pace is remembered.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/protocol_panel.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// The digraph 1 -> 2 (3), 2 -> 4 (2), 1 -> 3 (2), 3 -> 4 (3): the shortest path makes its
// four vertices permanent in four steps.
const std::vector<QPoint> Diamond = {{40, 140}, {160, 50}, {160, 230}, {300, 140}};
const std::vector<Arc> DiamondArcs = {{0, 1, 3}, {1, 3, 2}, {0, 2, 2}, {2, 3, 3}};

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
    Window->resize(Window->minimumWidth(), Window->height());
    Window.Put(GraphOf(false, Diamond, DiamondArcs));
    Window.Trigger("mDejkstra");
    Window.Trigger("mProtocol");
    ASSERT_EQ(Steps()->rowCount(), 4);
    ASSERT_EQ(QApplication::focusWidget(), Steps());
  }
  ProtocolPanel* Panel() const { return Named<ProtocolPanel>(Window.get(), "ProtocolPanel"); }
  QTableWidget* Steps() const { return Named<QTableWidget>(Window.get(), "ProtocolSteps"); }
  QPushButton* Play() const { return Named<QPushButton>(Window.get(), "ProtocolPlay"); }
  QComboBox* Speed() const { return Named<QComboBox>(Window.get(), "ProtocolSpeed"); }
  // The fastest pace, chosen with the keys on the list of speeds.
  void Fastest() {
    Speed()->setFocus();
    QTest::keyClick(Speed(), Qt::Key_End);
    ASSERT_EQ(Speed()->currentText(), U("4 шага/с"));
    Steps()->setFocus();
  }
  std::size_t Shown() const { return Window->PictureShown().Step; }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

// At 4 steps a second the four steps follow one another from the start and the playing stops
// at the last; each step shown is the picture of that step.
TEST_F(PlayTest, ARunPlaysToItsEnd) {
  Fastest();
  QTest::keyClick(Steps(), Qt::Key_Home);
  ASSERT_EQ(Shown(), 0u);
  QTest::keyClick(Steps(), Qt::Key_Space);
  EXPECT_TRUE(Panel()->Playing());
  EXPECT_EQ(Play()->text(), U("Пауза"));
  std::vector<std::size_t> seen;
  WAIT_UNTIL_WITHIN(
      [&] {
        if (seen.empty() || seen.back() != Shown()) {
          seen.push_back(Shown());
        }
        return !Panel()->Playing();
      }(),
      5000);
  EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << "one step at a time";
  EXPECT_EQ(Shown(), 4u);
  EXPECT_EQ(Panel()->Step(), 4u);
  EXPECT_EQ(Play()->text(), U("Пуск"));

  // From the finished run "Пуск" plays it again from before the first step.
  QTest::mouseClick(Play(), Qt::LeftButton);
  EXPECT_EQ(Shown(), 0u);
  WAIT_UNTIL_WITHIN(!Panel()->Playing(), 5000);
  EXPECT_EQ(Shown(), 4u);
}

// Space pauses the playing where it is, and goes on from there.
TEST_F(PlayTest, SpacePausesIt) {
  Fastest();
  QTest::keyClick(Steps(), Qt::Key_Home);
  QTest::keyClick(Steps(), Qt::Key_Space);
  WAIT_UNTIL_WITHIN(Shown() >= 1u, 3000);
  QTest::keyClick(Steps(), Qt::Key_Space);
  EXPECT_FALSE(Panel()->Playing());
  const std::size_t paused = Shown();
  ASSERT_LT(paused, 4u);
  QTest::qWait(700);
  EXPECT_EQ(Shown(), paused) << "a paused run stays";
  // On the panel's buttons too, Space plays.
  auto* forward = Named<QPushButton>(Window.get(), "ProtocolForward");
  forward->setFocus();
  QTest::keyClick(forward, Qt::Key_Space);
  EXPECT_EQ(Shown(), paused) << "Space is not a click on the button";
  WAIT_UNTIL_WITHIN(!Panel()->Playing(), 5000);
  EXPECT_EQ(Shown(), 4u);
}

// Whatever else moves the picture stops the playing.
TEST_F(PlayTest, AnotherStepAnEditAViewOrClosingStopsIt) {
  struct Case {
    const char* Name;
    std::function<void()> Action;
  };
  const std::vector<Case> cases = {
      {"another step", [this] { QTest::keyClick(Steps(), Qt::Key_End); }},
      {"an edit", [this] { Window.Trigger("mUnOrient"); }},
      {"another view", [this] { Window.Trigger("mEditPrice"); }},
      {"closing the panel", [this] { Window.Trigger("mProtocol"); }},
  };
  Fastest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!Panel()->IsOpen()) {
      Window.Trigger("mProtocol");
    }
    if (Window.Panel()->isVisible()) {
      QTest::mouseClick(Window.Done(), Qt::LeftButton);
    }
    Window.Trigger("mDejkstra");
    Steps()->setFocus();
    QTest::keyClick(Steps(), Qt::Key_Home);
    QTest::keyClick(Steps(), Qt::Key_Space);
    ASSERT_TRUE(Panel()->Playing());
    c.Action();
    // At the latest by the next step due.
    QTest::qWait(400);
    EXPECT_FALSE(Panel()->Playing());
  }
}

// The pace chosen is the pace of the next window, and of the next start of the program.
TEST_F(PlayTest, ThePaceIsRemembered) {
  Speed()->setCurrentIndex(2);
  {
    ScriptedDesktop desk;
    const std::unique_ptr<TWorkForm> other = ShowNewWindow(desk);
    EXPECT_EQ(Named<QComboBox>(other.get(), "ProtocolSpeed")->currentText(), U("2 шага/с"));
  }
  Speed()->setCurrentIndex(0);
  ScriptedDesktop desk;
  const std::unique_ptr<TWorkForm> other = ShowNewWindow(desk);
  EXPECT_EQ(Named<QComboBox>(other.get(), "ProtocolSpeed")->currentText(), U("0,5 шага/с"));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
