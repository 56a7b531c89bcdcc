// The shell's icon in a real notification area: a tray host (trayer) on an X server, the icon
// clicked with the real pointer through xdotool.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <cstdio>
#include <memory>

#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "ui/application_setup.h"
#include "ui/shell/main_form.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// Clicks with the real pointer at a point of the screen.
bool Click(QPoint at, int button, int repeat) {
  QStringList arguments = {
      "mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click"};
  if (repeat > 1) {
    arguments << "--repeat" << QString::number(repeat) << "--delay"
              << "80";
  }
  arguments << QString::number(button);
  return QProcess::execute("xdotool", arguments) == 0;
}

class TrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell = std::make_unique<TMainForm>(Desktop, false);
    ASSERT_NE(Shell->TrayIcon, nullptr);
    WAIT_UNTIL_WITHIN(Shell->TrayIcon->isVisible(), 5000);
    // The icon is embedded once the host has given it a place.
    WAIT_UNTIL_WITHIN(Shell->TrayIcon->geometry().isValid(), 5000);
    QTest::qWait(200);
  }

  QPoint IconCentre() const { return Shell->TrayIcon->geometry().center(); }

  ScriptedDesktop Desktop;
  std::unique_ptr<TMainForm> Shell;
};

TEST_F(TrayTest, RightClickOpensTheMenuWithTheWindowList) {
  Shell->NewClick();
  Shell->NewClick();
  Desktop.Answers = {Answer::No};
  Shell->Window(2)->close();
  ASSERT_TRUE(Click(IconCentre(), 3, 1));
  WAIT_UNTIL_WITHIN(Shell->TrayMenu->isVisible(), 5000);
  QStringList items;
  for (QAction* item : Shell->mWinUp->actions()) {
    items << item->text();
  }
  EXPECT_EQ(items, QStringList({U("Окно №1"), U("Окно №3")}));
  Shell->TrayMenu->hide();
}

TEST_F(TrayTest, DoubleClickMaximisesTheOpenWindows) {
  Shell->NewClick();
  Shell->NewClick();
  Desktop.Answers = {Answer::No};
  Shell->Window(2)->close();
  ASSERT_TRUE(Click(IconCentre(), 1, 2));
  WAIT_UNTIL_WITHIN(Shell->Window(1)->isMaximized(), 5000);
  WAIT_UNTIL_WITHIN(Shell->Window(3)->isMaximized(), 5000);
  EXPECT_FALSE(Shell->Window(2)->isVisible());
}

TEST_F(TrayTest, WithTheIconTheProgramOutlivesItsLastWindow) {
  ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
  // "No" to the quit question: the window goes, the program stays in the notification area.
  Desktop.Answers = {Answer::No};
  Shell->Window(1)->close();
  QTest::qWait(100);
  EXPECT_EQ(Shell->WindowCount(), 0);
  EXPECT_FALSE(Shell->Ending);
  EXPECT_TRUE(Shell->TrayIcon->isVisible());
  EXPECT_FALSE(Shell->mWinUp->isEnabled());
  Shell->New->trigger();
  EXPECT_EQ(Shell->WindowCount(), 1);
  EXPECT_EQ(Shell->CurrentWindow->Tag(), 1);
  EXPECT_TRUE(Shell->mWinUp->isEnabled());
}

}  // namespace

// Starts a tray host on the X server of DISPLAY; without one (or without xdotool) the test is
// skipped.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") ||
      QStandardPaths::findExecutable("trayer").isEmpty() ||
      QStandardPaths::findExecutable("xdotool").isEmpty()) {
    std::fprintf(stderr, "no X server, trayer or xdotool: skipped\n");
    return 77;
  }
  QApplication app(argc, argv);
  SetUpApplication(app);
  QProcess trayer;
  trayer.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request", "--height",
                          "32", "--transparent", "false"});
  if (!trayer.waitForStarted(5000)) {
    std::fprintf(stderr, "trayer did not start: skipped\n");
    return 77;
  }
  QElapsedTimer waited;
  waited.start();
  while (!QSystemTrayIcon::isSystemTrayAvailable() && waited.elapsed() < 10000) {
    QTest::qWait(50);
  }
  int result = 77;
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  } else {
    std::fprintf(stderr, "the tray host did not come up: skipped\n");
  }
  trayer.terminate();
  if (!trayer.waitForFinished(3000)) {
    trayer.kill();
    trayer.waitForFinished(1000);
  }
  return result;
}
