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
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/shell/help_window.h"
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
  EXPECT_EQ(menu, QStringList({U("Показать окно"), U("Создать новое окно"), "-", U("Язык/Language"),
                               U("&О программе"), "-", U("&Выход")}));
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

  // Each item's tip is its window's caption, and follows it.
  EXPECT_EQ(Item("WindowItem2")->toolTip(), U("Дугомер. Рабочее окно"));
  // A double click starts editing, and the caption names the window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Shell->Window(2)));
  QTest::mouseDClick(WorkWindow(Shell->Window(2)).Picture(), Qt::LeftButton);
  EXPECT_EQ(Item("WindowItem2")->toolTip(), U("Дугомер. Окно №2 - "));
  EXPECT_EQ(Item("WindowItem2")->toolTip(), Shell->Window(2)->windowTitle());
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

TEST_F(ShellTest, WithoutANotificationAreaNoKeepsTheLastWindowOpen) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  NewWindow();
  CloseWindow(2);
  EXPECT_FALSE(Shell->IsEnding());
  // The last window asks whether to end the program. With nowhere for the program to live
  // on, "Нет" keeps the window open; so does "Отмена".
  for (const Answer answer : {Answer::No, Answer::Cancel}) {
    Desktop.Messages.clear();
    CloseWindow(1, answer);
    ASSERT_EQ(Desktop.Messages.size(), 1u);
    EXPECT_EQ(Desktop.Messages[0].Text, U("Завершить РАБОТУ всего приложения ?"));
    EXPECT_TRUE(Shell->Window(1)->isVisible());
    EXPECT_EQ(Shell->WindowCount(), 1);
    EXPECT_FALSE(Shell->IsEnding());
  }
  // "Да" ends it.
  CloseWindow(1, Answer::Yes);
  EXPECT_TRUE(Shell->IsEnding());
  EXPECT_FALSE(Shell->Window(1)->isVisible());
  EXPECT_EQ(qApp->property("applicationTitle").toString(), "I\"l be back...");
  EXPECT_FALSE(Tray()->isVisible());
}

TEST_F(ShellTest, ExitAsksAndEndsTheProgramWithEveryWindow) {
  NewWindow();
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

// Every way out of the program first asks the save question of each window with unsaved
// changes, that window brought to the front: Cancel stops the exit with every window as it was,
// No drops that window's changes, Yes saves them; then the exit goes on as it always does.
TEST_F(ShellTest, EveryExitAsksAboutEachWindowsUnsavedChanges) {
  enum class Path { ExitKeyInWindow1, ExitKeyInWindow2, TrayExit };
  struct Case {
    const char* Name;
    Path Way;
    std::vector<int> Modified;    // windows with unsaved changes
    std::vector<Answer> Answers;  // to the save questions, in the order asked
    std::vector<int> Asked;       // the windows asked about, in order
    bool Ends;
    std::vector<int> Saved;  // the windows whose files hold the changes
  };
  const Case cases[] = {
      {"key, none modified", Path::ExitKeyInWindow1, {}, {}, {}, true, {}},
      {"key, the other modified: yes", Path::ExitKeyInWindow1, {2}, {Answer::Yes}, {2}, true, {2}},
      {"key, the other modified: no", Path::ExitKeyInWindow1, {2}, {Answer::No}, {2}, true, {}},
      {"key, the other modified: cancel",
       Path::ExitKeyInWindow1,
       {2},
       {Answer::Cancel},
       {2},
       false,
       {}},
      {"key, both: own first",
       Path::ExitKeyInWindow2,
       {1, 2},
       {Answer::No, Answer::Yes},
       {2, 1},
       true,
       {1}},
      {"key, both: cancel the second",
       Path::ExitKeyInWindow1,
       {1, 2},
       {Answer::Yes, Answer::Cancel},
       {1, 2},
       false,
       {1}},
      {"tray, none modified", Path::TrayExit, {}, {}, {}, true, {}},
      {"tray, both: yes and no",
       Path::TrayExit,
       {1, 2},
       {Answer::Yes, Answer::No},
       {1, 2},
       true,
       {1}},
      {"tray, the first cancelled", Path::TrayExit, {1, 2}, {Answer::Cancel}, {1}, false, {}},
  };
  const QString folder = QString::fromStdString(ScratchFolder("shell-exit"));
  const auto file = [&folder](int window) {
    return QDir(folder).filePath(QStringLiteral("doc%1.tgr").arg(window));
  };
  const auto vertices = [](const QString& name) {
    PolyGraph g;
    return g.LoadFromFile(name.toStdString()) ? g.VertexCount : -1;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Shell = std::make_unique<TMainForm>(Desktop, false);
    NewWindow();
    for (int n : {1, 2}) {
      PolyGraph graph = GraphOf(true, {{40, 40}, {120, 40}}, {});
      ASSERT_TRUE(graph.SaveToFile(file(n).toStdString()));
      WorkWindow window(Shell->Window(n));
      Desktop.OpenNames = {file(n)};
      window.Trigger("mLoad");
      ASSERT_FALSE(window->HasUnsavedChanges());
    }
    for (int n : c.Modified) {
      WorkWindow window(Shell->Window(n));
      window.Graph().AddVertex(200, 200);
      window.Trigger("mEditOn");
    }
    Desktop.Messages.clear();
    Desktop.Answers.assign(c.Answers.begin(), c.Answers.end());
    Desktop.Answers.push_back(Answer::Yes);  // the exit question
    // The window whose command asks is in front already; the shell brings each other window
    // it asks about to the front.
    const int keyWindow = c.Way == Path::ExitKeyInWindow1   ? 1
                          : c.Way == Path::ExitKeyInWindow2 ? 2
                                                            : 0;
    Desktop.OnMessage = [&](const ShownMessage& message) {
      for (int n : {1, 2}) {
        if (n != keyWindow && message.Text.contains(file(n))) {
          ASSERT_NE(Shell->Current(), nullptr);
          EXPECT_EQ(Shell->Current()->Tag(), n) << "the window asked about is in front";
        }
      }
    };
    switch (c.Way) {
      case Path::ExitKeyInWindow1:
      case Path::ExitKeyInWindow2: {
        TWorkForm* window = Shell->Window(keyWindow);
        window->activateWindow();
        WorkWindow(window).Trigger("mExitAll");
        break;
      }
      case Path::TrayExit:
        Item("Exiter")->trigger();
        break;
    }
    Desktop.OnMessage = nullptr;
    // The save questions name their windows' files, in the order asked.
    std::vector<int> named;
    for (const ShownMessage& message : Desktop.Messages) {
      for (int n : {1, 2}) {
        if (message.Text == U("Сохранить изменения в файле \n") + file(n) + U(" ?")) {
          named.push_back(n);
        }
      }
    }
    EXPECT_EQ(named, c.Asked);
    const bool exitAsked =
        !Desktop.Messages.empty() &&
        Desktop.Messages.back().Text == U("Вы действительно хотите ЗАКРЫТЬ приложение ?");
    EXPECT_EQ(exitAsked, c.Ends) << "the exit question comes only after every save question";
    EXPECT_EQ(Shell->IsEnding(), c.Ends);
    for (int n : {1, 2}) {
      const bool saved = std::find(c.Saved.begin(), c.Saved.end(), n) != c.Saved.end();
      EXPECT_EQ(vertices(file(n)), saved ? 3 : 2) << "window " << n;
      if (!c.Ends) {
        EXPECT_TRUE(Shell->Window(n)->isVisible()) << "window " << n;
        const bool modified =
            std::find(c.Modified.begin(), c.Modified.end(), n) != c.Modified.end();
        EXPECT_EQ(Shell->Window(n)->HasUnsavedChanges(), modified && !saved) << "window " << n;
      }
    }
  }
}

// A minimised window comes back when it is chosen in the tray menu, and when its save
// question is asked: the question never stands without its window.
TEST_F(ShellTest, AMinimisedWindowComesBackToBeChosenOrAsked) {
  TWorkForm* window = Shell->Window(1);
  ASSERT_NE(window, nullptr);
  WorkWindow(window).Trigger("mNew");
  WorkWindow(window).Answer("3");
  ASSERT_TRUE(window->HasUnsavedChanges());
  window->showMinimized();
  WAIT_UNTIL(window->isMinimized());
  QMenu* list = Shell->findChild<QMenu*>("mWinUp");
  ASSERT_FALSE(list->actions().isEmpty());
  list->actions().front()->trigger();
  WAIT_UNTIL(!window->isMinimized());
  EXPECT_TRUE(window->isVisible());

  window->showMinimized();
  WAIT_UNTIL(window->isMinimized());
  bool shownWhenAsked = false;
  Desktop.OnMessage = [&](const ShownMessage& message) {
    if (message.Text.startsWith(U("Сохранить изменения"))) {
      shownWhenAsked = window->isVisible() && !window->isMinimized();
    }
  };
  Desktop.Answers = {Answer::Cancel};
  EXPECT_EQ(window->ConfirmSaveChanges(), Answer::Cancel);
  Desktop.OnMessage = nullptr;
  EXPECT_TRUE(shownWhenAsked);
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

  // A desktop whose viewer fails on every document: the program's own help window shows the
  // first HTML one, beside the program, instead of nothing.
  Desktop.OpenDocumentSucceeds = false;
  Desktop.OpenedDocuments.clear();
  QTest::keyClick(window, Qt::Key_F1);
  const auto helpWindow = [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* help = qobject_cast<HelpWindow*>(widget)) {
        return help;
      }
    }
    return static_cast<HelpWindow*>(nullptr);
  };
  WAIT_UNTIL(helpWindow() != nullptr && helpWindow()->isVisible());
  EXPECT_EQ(Desktop.OpenedDocuments,
            QStringList({QDir(folder).filePath("help.chm"), QDir(folder).filePath("help.html"),
                         installed + "/help/help.html"}));
  EXPECT_EQ(helpWindow()->windowTitle(), U("Дугомер. Справка"));
  EXPECT_EQ(helpWindow()->Browser->source(),
            QUrl::fromLocalFile(QDir(folder).filePath("help.html")));
  EXPECT_TRUE(Desktop.Messages.empty());

  // With only a document the window cannot show, the message says that there is no help.
  helpWindow()->close();
  QFile::remove(QDir(folder).filePath("help.html"));
  QFile::remove(installed + "/help/help.html");
  window->activateWindow();
  WAIT_UNTIL(window->isActiveWindow());
  QTest::keyClick(window, Qt::Key_F1);
  WAIT_UNTIL(!Desktop.Messages.empty());
  EXPECT_EQ(Desktop.Messages[0].Text, U("Файл справки не найден!"));
  EXPECT_FALSE(helpWindow()->isVisible());
}

TEST(HelpWindowTest, ShowsTheProgramsHelpWithItsPictures) {
  HelpWindow window;
  const QString help = QStringLiteral(DUGOMER_SOURCE_DIR "/docs/help/help.html");
  window.ShowDocument(help);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.Browser->objectName(), "HelpBrowser");
  EXPECT_EQ(window.Browser->documentTitle(), U("Дугомер — справка"));
  EXPECT_TRUE(window.Browser->toPlainText().contains(U("Запуск и значок в области уведомлений")));
  // The pictures are found beside the document.
  const QVariant icon = window.Browser->loadResource(QTextDocument::ImageResource,
                                                     QUrl(QStringLiteral("dugomer-icon.png")));
  EXPECT_FALSE(icon.isNull());
  // Escape closes the window.
  QTest::keyClick(window.Browser, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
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
