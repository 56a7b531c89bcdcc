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

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/test_paths.h"
#include "ui/shell/main_form.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

QStringList WindowList(const TMainForm& shell) {
  QStringList items;
  for (QAction* item : shell.mWinUp->actions()) {
    items << item->text();
  }
  return items;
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
  EXPECT_EQ(Shell->CurrentWindow, first);
  EXPECT_EQ(first->Tag(), 1);
  EXPECT_TRUE(first->isVisible());
  const QRect screen = first->screen()->geometry();
  const QRect frame = first->frameGeometry();
  EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.top(), (screen.height() - frame.height()) / 2);
  EXPECT_EQ(WindowList(*Shell), QStringList({U("Окно №1")}));
  EXPECT_EQ(Shell->New->text(), U("Создать новое окно"));
  EXPECT_TRUE(Shell->mWinUp->isEnabled());
  // The tray menu's items in their order.
  QStringList menu;
  for (QAction* item : Shell->TrayMenu->actions()) {
    menu << (item->isSeparator() ? QString("-") : item->text());
  }
  EXPECT_EQ(menu, QStringList({U("Показать окно"), U("Создать новое окно"), "-", U("&О программе"),
                               "-", U("&Выход")}));
  EXPECT_FALSE(Shell->isVisible());
  EXPECT_EQ(Shell->Timer1, nullptr);
}

TEST_F(ShellTest, TenWindowsAtMostAndAClosedOneFreesItsNumber) {
  for (int i = 2; i <= 10; ++i) {
    Shell->NewClick();
    ASSERT_EQ(Shell->WindowCount(), i);
    EXPECT_EQ(Shell->CurrentWindow->Tag(), i);
    EXPECT_EQ(Shell->CurrentWindow->windowTitle(), U("Дугомер. Рабочее окно"));
  }
  EXPECT_TRUE(Shell->New->isEnabled());
  TWorkForm* tenth = Shell->CurrentWindow;

  Shell->NewClick();  // the eleventh is refused
  EXPECT_EQ(Shell->WindowCount(), 10);
  EXPECT_FALSE(Shell->New->isEnabled());
  EXPECT_EQ(Shell->CurrentWindow, tenth);
  int windows = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    windows += qobject_cast<TWorkForm*>(widget) != nullptr;
  }
  EXPECT_EQ(windows, 10);

  TWorkForm* fifth = Shell->Window(5);
  CloseWindow(5);
  EXPECT_EQ(Shell->WindowCount(), 9);
  EXPECT_TRUE(Shell->New->isEnabled());
  EXPECT_FALSE(Shell->IsWindowUsed(5));
  EXPECT_FALSE(fifth->isVisible());  // hidden, not destroyed
  EXPECT_EQ(Shell->Window(5), fifth);
  EXPECT_FALSE(WindowList(*Shell).contains(U("Окно №5")));
  EXPECT_TRUE(Desktop.Messages.empty());
}

TEST_F(ShellTest, AReopenedNumberStandsInItsPlaceInTheList) {
  Shell->NewClick();
  Shell->NewClick();
  TWorkForm* second = Shell->Window(2);
  CloseWindow(2);
  EXPECT_EQ(WindowList(*Shell), QStringList({U("Окно №1"), U("Окно №3")}));
  EXPECT_EQ(Shell->LowestFreeNumber(), 2);

  Shell->NewClick();
  EXPECT_EQ(Shell->CurrentWindow->Tag(), 2);
  EXPECT_NE(Shell->Window(2), second);
  EXPECT_EQ(WindowList(*Shell), QStringList({U("Окно №1"), U("Окно №2"), U("Окно №3")}));

  // Choosing an item brings its window forward.
  Shell->WindowItems[1]->trigger();
  EXPECT_EQ(Shell->CurrentWindow, Shell->Window(1));
  Shell->WindowItems[2]->trigger();
  EXPECT_EQ(Shell->CurrentWindow, Shell->Window(2));
}

TEST_F(ShellTest, DoubleClickOnTheIconMaximisesTheOpenWindows) {
  Shell->NewClick();
  Shell->NewClick();
  CloseWindow(2);
  emit Shell->TrayIcon->activated(QSystemTrayIcon::DoubleClick);
  WAIT_UNTIL(Shell->Window(1)->isMaximized());
  WAIT_UNTIL(Shell->Window(3)->isMaximized());
  EXPECT_FALSE(Shell->Window(2)->isVisible());
}

TEST_F(ShellTest, WithoutANotificationAreaClosingTheLastWindowEndsTheProgram) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  Shell->NewClick();
  CloseWindow(2);
  EXPECT_FALSE(Shell->Ending);
  // The last window asks whether to end the program; even "No" ends it, since nothing would
  // be left to reach it by.
  CloseWindow(1, Answer::No);
  EXPECT_EQ(Shell->WindowCount(), 0);
  EXPECT_FALSE(Shell->mWinUp->isEnabled());
  WAIT_UNTIL(Shell->Ending);
  EXPECT_EQ(qApp->property("applicationTitle").toString(), "I\"l be back...");
  EXPECT_FALSE(Shell->TrayIcon->isVisible());
}

TEST_F(ShellTest, ExitAsksAndEndsTheProgramWithEveryWindow) {
  Shell->NewClick();
  Shell->Window(2)->Modified = true;  // no further question once the program ends
  Desktop.Answers = {Answer::No};
  Shell->Exiter->trigger();
  ASSERT_EQ(Desktop.Messages.size(), 1u);
  EXPECT_EQ(Desktop.Messages[0].Text, U("Вы действительно хотите ЗАКРЫТЬ приложение ?"));
  EXPECT_EQ(Desktop.Messages[0].Icon, MessageIcon::Warning);
  EXPECT_EQ(Desktop.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_FALSE(Shell->Ending);
  EXPECT_TRUE(Shell->Window(1)->isVisible());

  Desktop.Answers = {Answer::Yes};
  Shell->Exiter->trigger();
  EXPECT_TRUE(Shell->Ending);
  EXPECT_EQ(Desktop.Messages.size(), 2u);
  EXPECT_FALSE(Shell->Window(1)->isVisible());
  EXPECT_FALSE(Shell->Window(2)->isVisible());
  EXPECT_EQ(qApp->property("applicationTitle").toString(), "I\"l be back...");
}

TEST_F(ShellTest, HelpIsLookedForInTheStartDirectoryThenTheInstalledCopy) {
  const QString folder = QString::fromStdString(ScratchFolder("shell-help"));
  QDir::setCurrent(folder);
  Shell->NewClick();  // a new window takes the current directory as the start directory
  EXPECT_EQ(Shell->StartDirectory, QDir::currentPath());
  TWorkForm* window = Shell->CurrentWindow;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->activateWindow();
  WAIT_UNTIL(window->isActiveWindow());

  const QString installed = QStringLiteral(DUGOMER_DATADIR "/help/help.html");
  QTest::keyClick(window, Qt::Key_F1);
  if (QFile::exists(installed)) {
    EXPECT_EQ(Desktop.OpenedDocuments, QStringList({installed}));
  } else {
    EXPECT_TRUE(Desktop.OpenedDocuments.isEmpty());
    ASSERT_EQ(Desktop.Messages.size(), 1u);
    EXPECT_EQ(Desktop.Messages[0].Title, U("Ошибка:"));
    EXPECT_EQ(Desktop.Messages[0].Text, U("Файл справки не найден!"));
    EXPECT_EQ(Desktop.Messages[0].Icon, MessageIcon::Error);
  }

  // help.html beside the program, and help.chm before it.
  Desktop.OpenedDocuments.clear();
  Desktop.Messages.clear();
  for (const char* name : {"help.html", "help.chm"}) {
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    file.close();
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(Desktop.OpenedDocuments.last(), QDir(folder).filePath(name));
  }
  EXPECT_TRUE(Desktop.Messages.empty());

  // A viewer that cannot open either leaves the message (or the installed copy).
  Desktop.OpenDocumentSucceeds = false;
  Shell->ShowHelp();
  EXPECT_EQ(Desktop.Messages.size(), QFile::exists(installed) ? 0u : 1u);
}

TEST(SplashTest, FadesInFortyStepsAndThenHides) {
  ScriptedDesktop desktop;
  TMainForm shell(desktop, true);
  EXPECT_TRUE(shell.isVisible());
  EXPECT_EQ(shell.size(), QSize(336, 88));
  EXPECT_TRUE(shell.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(shell.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(shell.windowTitle(), U("Дугомер 1.5"));
  EXPECT_EQ(shell.ScrPanel->geometry(), QRect(6, 6, 323, 76));
  EXPECT_EQ(shell.ScrPanel->text(), U("Дугомер 2005"));
  EXPECT_EQ(shell.ScrPanel->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(shell.ScrPanel->palette().color(QPalette::WindowText), QColor(Qt::blue));
  ASSERT_NE(shell.Timer1, nullptr);
  // When the last step ran, when the splash went, and how often a 10 ms timer of the program
  // ran in between.
  QElapsedTimer clock;
  clock.start();
  qint64 lastStep = -1;
  qint64 hidden = -1;
  int ticksInPause = 0;
  QObject::connect(shell.Timer1, &QTimer::timeout, [&] {
    if (shell.FadeLevel <= 0 && lastStep < 0) {
      lastStep = clock.elapsed();
    }
  });
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (lastStep >= 0 && hidden < 0) {
      ++ticksInPause;
    }
    if (hidden < 0 && lastStep >= 0 && !shell.isVisible()) {
      hidden = clock.elapsed();
    }
  });
  ticker.start();
  EXPECT_EQ(shell.Timer1->interval(), 100);
  EXPECT_TRUE(shell.Window(1)->isVisible());

  // Only the first step waits 100 ms; the others follow every 10 ms.
  WAIT_UNTIL_WITHIN(shell.Timer1->interval() == 10, 1000);
  EXPECT_LT(shell.FadeLevel, 120);
  WAIT_UNTIL_WITHIN(shell.FadeLevel == 0, 3000);
  // The last step: the panel at grey 3, the border at grey 252, the caption's colour from it.
  EXPECT_EQ(shell.ScrPanel->palette().color(QPalette::Window), QColor(3, 3, 3));
  EXPECT_EQ(shell.palette().color(QPalette::Window), QColor(252, 252, 252));
  EXPECT_EQ(shell.ScrPanel->palette().color(QPalette::WindowText), QColor(63, 84, 252));
  EXPECT_FALSE(shell.Timer1->isActive());
  // The splash lingers 200 ms, while the program stays live, then goes for good.
  WAIT_UNTIL_WITHIN(!shell.isVisible(), 2000);
  WAIT_UNTIL_WITHIN(hidden >= 0, 1000);
  EXPECT_GE(hidden - lastStep, 180);
  EXPECT_GE(ticksInPause, 5);
  EXPECT_TRUE(shell.Window(1)->isVisible());
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
