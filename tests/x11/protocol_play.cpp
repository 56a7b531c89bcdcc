// Playing a run on a real X display: the window's own keys start the shortest path and open the
// protocol, the pace is set on the list of speeds, Space plays a four-step run at 4 steps a
// second to its end, and Space pauses it on the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/protocol_panel.h"
#include "ui/work/work_form.h"

namespace {

TEST(ProtocolPlay, AFourStepRunPlaysToItsEndAndSpacePausesIt) {
  ScriptedDesktop desk;
  const std::unique_ptr<TWorkForm> form = ShowNewWindow(desk);
  WorkWindow window(form.get());
  window.Put(GraphOf(false, {{40, 140}, {160, 50}, {160, 230}, {300, 140}},
                     {{0, 1, 3}, {1, 3, 2}, {0, 2, 2}, {2, 3, 3}}));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->setFocus();
  QTest::keyClick(form.get(), Qt::Key_F5);
  QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
  auto* panel = Named<ProtocolPanel>(form.get(), "ProtocolPanel");
  auto* steps = Named<QTableWidget>(form.get(), "ProtocolSteps");
  auto* speed = Named<QComboBox>(form.get(), "ProtocolSpeed");
  ASSERT_TRUE(panel->isVisible());
  ASSERT_EQ(steps->rowCount(), 4);
  speed->setFocus();
  QTest::keyClick(speed, Qt::Key_End);
  ASSERT_EQ(speed->currentIndex(), 3);
  steps->setFocus();
  WAIT_UNTIL(steps->hasFocus());

  QTest::keyClick(steps, Qt::Key_Home);
  ASSERT_EQ(form->PictureShown().Step, 0u);
  QTest::keyClick(steps, Qt::Key_Space);
  ASSERT_TRUE(panel->Playing());
  WAIT_UNTIL_WITHIN(!panel->Playing(), 5000);
  EXPECT_EQ(form->PictureShown().Step, 4u);
  // What the screen shows is the last step's picture.
  WAIT_UNTIL(window.Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
             form->OffscreenPicture());

  QTest::keyClick(steps, Qt::Key_Home);
  QTest::keyClick(steps, Qt::Key_Space);
  WAIT_UNTIL_WITHIN(form->PictureShown().Step >= 1u, 3000);
  QTest::keyClick(steps, Qt::Key_Space);
  EXPECT_FALSE(panel->Playing());
  const std::size_t paused = form->PictureShown().Step;
  EXPECT_LT(paused, 4u);
  QTest::qWait(600);
  EXPECT_EQ(form->PictureShown().Step, paused);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
