// The shell's icon in a real notification area: a tray host (trayer) on an X server, the icon
// clicked with the real pointer through xdotool.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "ui/startup/application_setup.h"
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
    Tray = Shell->findChild<QSystemTrayIcon*>("TrayIcon");
    Menu = Shell->findChild<QMenu*>("TrayMenu");
    ASSERT_NE(Tray, nullptr);
    ASSERT_NE(Menu, nullptr);
    WAIT_UNTIL(Tray->isVisible());
    // The icon is embedded once the host has given it a place.
    WAIT_UNTIL(Tray->geometry().isValid() && Tray->geometry().width() > 0);
    // The icon's own window is mapped into the host and shown before it takes clicks.
    WAIT_UNTIL(IconExposed());
  }

  static bool IconExposed() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (QLatin1String(widget->metaObject()->className()) == QLatin1String("QSystemTrayIconSys") &&
          widget->windowHandle() != nullptr && widget->windowHandle()->isExposed()) {
        return true;
      }
    }
    return false;
  }

  QPoint IconCentre() const { return Tray->geometry().center(); }
  void NewWindow() { Shell->findChild<QAction*>("New")->trigger(); }

  ScriptedDesktop Desktop;
  std::unique_ptr<TMainForm> Shell;
  QSystemTrayIcon* Tray = nullptr;
  QMenu* Menu = nullptr;
};

TEST_F(TrayTest, RightClickOpensTheMenuWithTheWindowList) {
  NewWindow();
  NewWindow();
  Desktop.Answers = {Answer::No};
  Shell->Window(2)->close();
  ASSERT_TRUE(Click(IconCentre(), 3, 1));
  WAIT_UNTIL(Menu->isVisible());
  QStringList items;
  for (QAction* item : Shell->findChild<QMenu*>("mWinUp")->actions()) {
    items << item->text();
  }
  EXPECT_EQ(items, QStringList({U("Окно №1"), U("Окно №3")}));
  Menu->hide();
}

TEST_F(TrayTest, DoubleClickMaximisesTheOpenWindows) {
  NewWindow();
  NewWindow();
  Desktop.Answers = {Answer::No};
  Shell->Window(2)->close();
  ASSERT_TRUE(Click(IconCentre(), 1, 2));
  WAIT_UNTIL(Shell->Window(1)->isMaximized());
  WAIT_UNTIL(Shell->Window(3)->isMaximized());
  EXPECT_FALSE(Shell->Window(2)->isVisible());
}

TEST_F(TrayTest, WithTheIconTheProgramOutlivesItsLastWindow) {
  ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
  // "No" to the quit question: the window goes, the program stays in the notification area.
  Desktop.Answers = {Answer::No};
  Shell->Window(1)->close();
  EXPECT_EQ(Shell->WindowCount(), 0);
  // Nothing ends the program afterwards either: a posted event runs with the program live.
  bool handled = false;
  QTimer::singleShot(0, Shell.get(), [&handled] { handled = true; });
  WAIT_UNTIL(handled);
  EXPECT_FALSE(Shell->IsEnding());
  EXPECT_TRUE(Tray->isVisible());
  EXPECT_FALSE(Shell->findChild<QMenu*>("mWinUp")->isEnabled());
  NewWindow();
  EXPECT_EQ(Shell->WindowCount(), 1);
  EXPECT_EQ(Shell->Current()->Tag(), 1);
  EXPECT_TRUE(Shell->findChild<QMenu*>("mWinUp")->isEnabled());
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
  const bool trayCameUp =
      QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000);
  int result = 77;
  if (trayCameUp) {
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
