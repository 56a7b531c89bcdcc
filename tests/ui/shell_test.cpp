// The shell: the splash and its fade, the registry of up to ten work windows with the tray
// menu's window list, bringing windows forward and maximising them, help, and ending the
// program. Offscreen there is no notification area.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/wait.h"
#include "ui/shell/main_form.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

QStringList WindowList(const TMainForm& shell) {
  QStringList items;
  for (QAction* item : shell.findChild<QMenu*>("mWinUp")->actions()) {
    items << item->text();
  }
  return items;
}

QAction* ShellItem(const TMainForm& shell, const char* name) {
  return shell.findChild<QAction*>(QString::fromLatin1(name));
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFolder = QDir::currentPath();
    Shell = std::make_unique<TMainForm>(Desktop, false);
  }
  void TearDown() override {
    Shell.reset();
    QDir::setCurrent(StartFolder);
  }

  void NewWindow() { ShellItem(*Shell, "New")->trigger(); }
  QAction* Item(const char* name) const { return ShellItem(*Shell, name); }
  QSystemTrayIcon* Tray() const { return Shell->findChild<QSystemTrayIcon*>("TrayIcon"); }

  // Closes a work window as its close box would; no question is expected to be asked but the
  // quit question of the last window, which the answer given here takes.
  void CloseWindow(int number, Answer quitAnswer = Answer::No) {
    Desktop.Answers = {quitAnswer};
    Shell->Window(number)->close();
    Desktop.Answers.clear();
  }

  QString StartFolder;
  ScriptedDesktop Desktop;
  std::unique_ptr<TMainForm> Shell;
};

TEST_F(ShellTest, StartOpensWindowOneCentred) {
  ASSERT_EQ(Shell->WindowCount(), 1);
  TWorkForm* first = Shell->Window(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Shell->Current(), first);
  EXPECT_EQ(first->Tag(), 1);
  EXPECT_TRUE(first->isVisible());
  const QRect screen = first->screen()->geometry();
  const QRect frame = first->frameGeometry();
  EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.top(), (screen.height() - frame.height()) / 2);
  EXPECT_EQ(WindowList(*Shell), QStringList({U("Окно №1")}));
  EXPECT_EQ(Item("New")->text(), U("Создать новое окно"));
  EXPECT_TRUE(Shell->findChild<QMenu*>("mWinUp")->isEnabled());
  // The tray menu's items in their order.
  QStringList menu;
  for (QAction* item : Shell->findChild<QMenu*>("TrayMenu")->actions()) {
    menu << (item->isSeparator() ? QString("-") : item->text());
  }
  EXPECT_EQ(menu, QStringList({U("Показать окно"), U("Создать новое окно"), "-", U("&О программе"),
                               "-", U("&Выход")}));
  EXPECT_FALSE(Shell->isVisible());
  EXPECT_EQ(Shell->findChild<QTimer*>("Timer1"), nullptr);
}

TEST_F(ShellTest, TenWindowsAtMostAndAClosedOneFreesItsNumber) {
  for (int i = 2; i <= 10; ++i) {
    NewWindow();
    ASSERT_EQ(Shell->WindowCount(), i);
    EXPECT_EQ(Shell->Current()->Tag(), i);
    EXPECT_EQ(Shell->Current()->windowTitle(), U("Дугомер. Рабочее окно"));
  }
  EXPECT_TRUE(Item("New")->isEnabled());
  TWorkForm* tenth = Shell->Current();

  NewWindow();  // the eleventh is refused
  EXPECT_EQ(Shell->WindowCount(), 10);
  EXPECT_FALSE(Item("New")->isEnabled());
  EXPECT_EQ(Shell->Current(), tenth);
  int windows = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    windows += qobject_cast<TWorkForm*>(widget) != nullptr;
  }
  EXPECT_EQ(windows, 10);

  TWorkForm* fifth = Shell->Window(5);
  CloseWindow(5);
  EXPECT_EQ(Shell->WindowCount(), 9);
  EXPECT_TRUE(Item("New")->isEnabled());
  EXPECT_FALSE(Shell->IsWindowUsed(5));
  EXPECT_FALSE(fifth->isVisible());  // hidden, not destroyed
  EXPECT_EQ(Shell->Window(5), fifth);
  EXPECT_FALSE(WindowList(*Shell).contains(U("Окно №5")));
  EXPECT_TRUE(Desktop.Messages.empty());
}

TEST_F(ShellTest, AReopenedNumberStandsInItsPlaceInTheList) {
  NewWindow();
  NewWindow();
  TWorkForm* second = Shell->Window(2);
  CloseWindow(2);
  EXPECT_EQ(WindowList(*Shell), QStringList({U("Окно №1"), U("Окно №3")}));

  NewWindow();
  EXPECT_EQ(Shell->Current()->Tag(), 2);
  EXPECT_NE(Shell->Window(2), second);
  EXPECT_EQ(WindowList(*Shell), QStringList({U("Окно №1"), U("Окно №2"), U("Окно №3")}));

  // Choosing an item brings its window forward.
  Item("WindowItem1")->trigger();
  EXPECT_EQ(Shell->Current(), Shell->Window(1));
  Item("WindowItem2")->trigger();
  EXPECT_EQ(Shell->Current(), Shell->Window(2));
}

TEST_F(ShellTest, DoubleClickOnTheIconMaximisesTheOpenWindows) {
  NewWindow();
  NewWindow();
  CloseWindow(2);
  emit Tray()->activated(QSystemTrayIcon::DoubleClick);
  WAIT_UNTIL(Shell->Window(1)->isMaximized());
  WAIT_UNTIL(Shell->Window(3)->isMaximized());
  EXPECT_FALSE(Shell->Window(2)->isVisible());
}

TEST_F(ShellTest, WithoutANotificationAreaClosingTheLastWindowEndsTheProgram) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  NewWindow();
  CloseWindow(2);
  EXPECT_FALSE(Shell->IsEnding());
  // The last window asks whether to end the program; even "No" ends it, since nothing would
  // be left to reach it by.
  CloseWindow(1, Answer::No);
  EXPECT_EQ(Shell->WindowCount(), 0);
  EXPECT_FALSE(Shell->findChild<QMenu*>("mWinUp")->isEnabled());
  WAIT_UNTIL(Shell->IsEnding());
  EXPECT_EQ(qApp->property("applicationTitle").toString(), "I\"l be back...");
  EXPECT_FALSE(Tray()->isVisible());
}

TEST_F(ShellTest, ExitAsksAndEndsTheProgramWithEveryWindow) {
  NewWindow();
  Shell->Window(2)->findChild<QAction*>("mEditOn")->trigger();  // unsaved, yet no question
  Desktop.Answers = {Answer::No};
  Item("Exiter")->trigger();
  ASSERT_EQ(Desktop.Messages.size(), 1u);
  EXPECT_EQ(Desktop.Messages[0].Text, U("Вы действительно хотите ЗАКРЫТЬ приложение ?"));
  EXPECT_EQ(Desktop.Messages[0].Icon, MessageIcon::Warning);
  EXPECT_EQ(Desktop.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_FALSE(Shell->IsEnding());
  EXPECT_TRUE(Shell->Window(1)->isVisible());

  Desktop.Answers = {Answer::Yes};
  Item("Exiter")->trigger();
  EXPECT_TRUE(Shell->IsEnding());
  EXPECT_EQ(Desktop.Messages.size(), 2u);
  EXPECT_FALSE(Shell->Window(1)->isVisible());
  EXPECT_FALSE(Shell->Window(2)->isVisible());
  EXPECT_EQ(qApp->property("applicationTitle").toString(), "I\"l be back...");
}

TEST_F(ShellTest, HelpIsLookedForInTheStartDirectoryThenTheInstalledCopy) {
  const QString folder = QString::fromStdString(ScratchFolder("shell-help"));
  const QString installed = QString::fromStdString(ScratchFolder("shell-help-installed"));
  // The copy installed with the program, wherever the machine has or has not one.
  Shell->SetInstalledHelp(installed + "/help/help.html");
  QDir::setCurrent(folder);
  NewWindow();  // a new window takes the current directory as the start directory
  TWorkForm* window = Shell->Current();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->activateWindow();
  WAIT_UNTIL(window->isActiveWindow());
  const auto writeHelp = [](const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
  };

  // Nowhere: the message.
  QTest::keyClick(window, Qt::Key_F1);
  EXPECT_TRUE(Desktop.OpenedDocuments.isEmpty());
  ASSERT_EQ(Desktop.Messages.size(), 1u);
  EXPECT_EQ(Desktop.Messages[0].Title, U("Ошибка:"));
  EXPECT_EQ(Desktop.Messages[0].Text, U("Файл справки не найден!"));
  EXPECT_EQ(Desktop.Messages[0].Icon, MessageIcon::Error);

  // The installed copy, then help.html beside the program before it, and help.chm before both.
  Desktop.Messages.clear();
  const QStringList places = {installed + "/help/help.html", QDir(folder).filePath("help.html"),
                              QDir(folder).filePath("help.chm")};
  for (const QString& place : places) {
    writeHelp(place);
    QTest::keyClick(window, Qt::Key_F1);
    ASSERT_FALSE(Desktop.OpenedDocuments.isEmpty());
    EXPECT_EQ(Desktop.OpenedDocuments.last(), place);
  }
  EXPECT_TRUE(Desktop.Messages.empty());

  // A viewer that cannot open any of them leaves the message.
  Desktop.OpenDocumentSucceeds = false;
  QTest::keyClick(window, Qt::Key_F1);
  EXPECT_EQ(Desktop.Messages.size(), 1u);
}

TEST(SplashTest, FadesInFortyStepsAndThenHides) {
  ScriptedDesktop desktop;
  TMainForm shell(desktop, true);
  auto* panel = shell.findChild<QLabel*>("ScrPanel");
  auto* timer = shell.findChild<QTimer*>("Timer1");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(shell.isVisible());
  EXPECT_EQ(shell.size(), QSize(336, 88));
  EXPECT_TRUE(shell.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(shell.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(shell.windowTitle(), U("Дугомер 1.5"));
  EXPECT_EQ(panel->geometry(), QRect(6, 6, 323, 76));
  EXPECT_EQ(panel->text(), U("Дугомер 2005"));
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(timer->interval(), 100);
  EXPECT_TRUE(shell.Window(1)->isVisible());

  // Each step as the splash shows it after the step.
  struct Step {
    QColor Panel;
    QColor Border;
    QColor Caption;
    int Interval;
  };
  std::vector<Step> steps;
  QElapsedTimer clock;
  clock.start();
  qint64 lastStep = -1;
  bool liveInPause = false;
  QObject::connect(timer, &QTimer::timeout, [&] {
    steps.push_back(Step{panel->palette().color(QPalette::Window),
                         shell.palette().color(QPalette::Window),
                         panel->palette().color(QPalette::WindowText), timer->interval()});
    if (!timer->isActive()) {
      lastStep = clock.elapsed();
      // The program stays live while the splash lingers: an event posted now is handled.
      QTimer::singleShot(0, &shell, [&] { liveInPause = shell.isVisible(); });
    }
  });
  WAIT_UNTIL_WITHIN(lastStep >= 0, 5000);
  // From grey 120 down by 3: 40 steps, levels 120, 117, ..., 3; the border lightens from 135
  // to 252 and the caption's colour follows it (d div 4, d div 3, d).
  ASSERT_EQ(steps.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    const int level = 120 - 3 * i;
    const int d = 255 - level;
    EXPECT_EQ(steps[static_cast<std::size_t>(i)].Panel, QColor(level, level, level));
    EXPECT_EQ(steps[static_cast<std::size_t>(i)].Border, QColor(d, d, d));
    EXPECT_EQ(steps[static_cast<std::size_t>(i)].Caption, QColor(d / 4, d / 3, d));
    // Only the first step waits 100 ms; the others follow every 10 ms.
    EXPECT_EQ(steps[static_cast<std::size_t>(i)].Interval, 10);
  }
  EXPECT_EQ(steps.back().Panel, QColor(3, 3, 3));
  EXPECT_EQ(steps.back().Border, QColor(252, 252, 252));
  EXPECT_EQ(steps.back().Caption, QColor(63, 84, 252));
  // The splash lingers 200 ms, while the program stays live, then goes for good.
  WAIT_UNTIL_WITHIN(!shell.isVisible(), 2000);
  EXPECT_GE(clock.elapsed() - lastStep, 180);
  EXPECT_TRUE(liveInPause);
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(shell.Window(1)->isVisible());
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
