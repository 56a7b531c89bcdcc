// The program under --lang en: the window's menus with their own keys, a prompt, a refusal, a
// result, the matrix and the protocol in English, the shortcuts unchanged; the tray menu
// switches the language of the windows opened afterwards and keeps it.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTableWidget>
#include <memory>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/settings/program_settings.h"
#include "ui/shell/command_line.h"
#include "ui/shell/main_form.h"
#include "ui/work/work_form.h"
#include "view/recording_surface.h"
#include "view/run_ends.h"

namespace {

// The language in use is one setting for the whole process, so each test sets English before its
// window exists and puts Russian back afterwards. The plain tests further down do not use this
// fixture and rely on finding Russian in force.
class EnglishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The arguments go through the program's own parser, with the program's name first, so the
    // spelling of the option is tested too. Lang is an optional: if the check below fails, SetUp
    // returns before the value is dereferenced, and the test body does not run.
    const CommandLine command = ParseCommandLine({"dugomer", "--lang", "en"});
    ASSERT_EQ(command.Lang, Language::English);
    // This has to come before the window is made: a window keeps the language it was opened in.
    UseLanguage(*command.Lang);
    Form = ShowNewWindow(Desk);
    Window = WorkWindow(Form.get());
  }
  void TearDown() override {
    Form.reset();
    UseLanguage(Language::Russian);
  }

  // Declared before Form, because members are destroyed in reverse order and the window must not
  // outlive the desktop it was given.
  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Form;
  WorkWindow Window;
};

// The menu's items, each with its caption, by object name.
QString Caption(const WorkWindow& w, const char* name) {
  // The text still holds its ampersand, so comparing captions also checks which letter is the key.
  return w.Action(name)->text();
}

TEST_F(EnglishTest, TheMenusSpeakEnglishWithTheirOwnKeys) {
  const struct {
    const char* Name;
    const char* Caption;
  } items[] = {
      {"mNew", "&New graph"},
      {"mLoad", "&Load"},
      {"mSave", "&Save"},
      {"mSaveAs", "Save &as..."},
      {"mExiter", "&Close window"},
      {"mExitAll", "Quit the program"},
      {"mEditProp", "Change capacities"},
      {"mOrient", "Set orientation"},
      {"mDejkstra", "Dijkstra (shortest path)"},
      {"mPrim", "Prim–Kruskal (minimum spanning tree)"},
      {"mColors", "Minimum Colouring"},
      {"mFF", "Ford–Fulkerson (max flow)"},
      {"mMinFlow", "Busacker–Gowen (min-cost flow)"},
      {"mProtocol", "Protocol"},
      {"mDraw", "Show the whole graph"},
      {"mCopy", "Copy the graph to the clipboard"},
      {"mPrint", "Print the graph picture"},
      {"mHelp", "Help"},
      {"mUndo", "Undo"},
      {"mRedo", "Redo"},
      {"mImport", "&Import graph…"},
      {"mAddVertex", "Add &vertex"},
      {"mBreadthFirst", "Breadth-first search"},
      {"mEnds", "Source and sink…"},
      {"mPracticePath", "Shortest path"},
  };
  for (const auto& item : items) {
    // Some captions hold an en dash or a one-character ellipsis, hence the UTF-8 conversion. The
    // object name tells which row failed.
    EXPECT_EQ(Caption(Window, item.Name), QString::fromUtf8(item.Caption)) << item.Name;
  }
  EXPECT_EQ(Window.Menu("mFile")->title(), "&File");
  EXPECT_EQ(Window.Menu("mEdit")->title(), "&Edit");
  EXPECT_EQ(Window.Menu("mAlgor")->title(), "&Algorithms");
  EXPECT_EQ(Window.Menu("mImg")->title(), "&Image");
  EXPECT_EQ(Window.Menu("mPractice")->title(), "Practice");
  // The shortcuts are those of the Russian menu.
  EXPECT_EQ(Window.Action("mNew")->shortcut(), QKeySequence(Qt::Key_F4));
  EXPECT_EQ(Window.Action("mDejkstra")->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(Window.Action("mAddVertex")->shortcut(), QKeySequence(Qt::Key_Insert));
  EXPECT_EQ(Window.Action("mBreadthFirst")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
  // Within each menu of the bar, and along the bar, no two items share a key.
  const QMenuBar* bar = Form->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // Holds the letter after each title's ampersand in lower case, as case makes no difference to a
  // menu key: "&File" gives f, "&Edit" gives e. A title without an ampersand, such as "Practice",
  // adds nothing.
  QSet<QChar> barKeys;
  for (QAction* top : bar->actions()) {
    const QString title = top->text();
    if (const qsizetype amp = title.indexOf('&'); amp >= 0) {
      EXPECT_FALSE(barKeys.contains(title[amp + 1].toLower())) << title.toStdString();
      barKeys.insert(title[amp + 1].toLower());
    }
    if (top->menu() == nullptr) {
      continue;
    }
    // A fresh set for each menu, as a letter need only be unique among the items shown together:
    // "Save &as..." may use a although "&Algorithms" has it on the bar. Only the menu's direct
    // items are walked, not those of a submenu.
    QSet<QChar> keys;
    for (QAction* item : top->menu()->actions()) {
      const QString text = item->text();
      // An ampersand at the very end has no letter after it; the size check keeps the index inside
      // the text.
      if (const qsizetype amp = text.indexOf('&'); amp >= 0 && amp + 1 < text.size()) {
        EXPECT_FALSE(keys.contains(text[amp + 1].toLower()))
            << title.toStdString() << ": " << text.toStdString();
        keys.insert(text[amp + 1].toLower());
      }
    }
  }
}

TEST_F(EnglishTest, APromptARefusalAndAResult) {
  Window.Trigger("mNew");
  ASSERT_TRUE(Window.Asking());
  EXPECT_EQ(Window.Vopros()->text(), "Enter the number of vertices");
  EXPECT_EQ(Window.Go()->text(), "Accept");
  EXPECT_EQ(Window.NotGo()->text(), "Cancel");
  // Three refusals in a row: below the range, above it, and not a number. Each adds one message
  // and leaves the prompt open, so the valid 3 can still be given afterwards.
  Window.Answer("1");
  Window.Answer("11");
  Window.Answer("x");
  ASSERT_EQ(Desk.Messages.size(), 3u);
  EXPECT_EQ(Desk.Messages[0].Text, "Enter a number greater than 1");
  EXPECT_EQ(Desk.Messages[1].Text, "The number of vertices must be from 2 to 10");
  EXPECT_EQ(Desk.Messages[2].Text, "The line must hold one\npositive whole number!");
  Window.Answer("3");
  EXPECT_FALSE(Window.Asking());
  EXPECT_TRUE(Form->windowTitle().startsWith("Dugomer. Window #1"))
      << Form->windowTitle().toStdString();

  // The arcs count vertices from 0. The way through the middle vertex weighs 5 + 4 = 9 and beats
  // the direct arc of 11, so the 9 expected below has to come from a real search.
  Window.Put(GraphOf(true, {{40, 40}, {200, 40}, {120, 160}}, {{0, 1, 5}, {1, 2, 4}, {0, 2, 11}}));
  EXPECT_EQ(Window.Status(0), QString("No cost matrix; "));
  EXPECT_EQ(Window.Status(1), QString("Graph"));
  EXPECT_EQ(Window.Status(2), QString("Vertices = 3"));
  EXPECT_EQ(Window.MatrixLabel()->text(), QString("Capacity matrix"));
  // The run takes over the first two status cells: the label replaces the note on costs, and the
  // weight replaces "Graph".
  Window.Trigger("mDejkstra");
  EXPECT_EQ(Window.Status(0), "Shortest path weight = ");
  EXPECT_EQ(Window.Status(1), "9");
  Window.Trigger("mProtocol");
  const auto* steps = Named<QTableWidget>(Form.get(), "ProtocolSteps");
  ASSERT_NE(steps, nullptr);
  // A header item past the last column would be a null pointer, so the count is checked before the
  // texts are read.
  ASSERT_GE(steps->columnCount(), 4);
  EXPECT_EQ(steps->horizontalHeaderItem(0)->text(), "#");
  EXPECT_EQ(steps->horizontalHeaderItem(1)->text(), "Vertex");
  EXPECT_EQ(steps->horizontalHeaderItem(2)->text(), "Distance");
  EXPECT_EQ(steps->horizontalHeaderItem(3)->text(), "Predecessor");
  // The protocol opens at its last step, not its first.
  EXPECT_EQ(Named<QLabel>(Form.get(), "ProtocolPosition")->text(), "Step 3 of 3");
}

// What the model says of a file, as the window shows it: a file that cannot be opened and a
// graph an import cannot hold, each in English with the file's name in English quotes.
TEST_F(EnglishTest, TheFileMessagesSpeakEnglish) {
  const QString folder = QString::fromStdString(ScratchFolder("english_file_messages"));
  const QString missing = folder + "/missing.tgr";
  // The scripted desktop answers the open dialog with this name. The file is never created, so the
  // load fails at opening it.
  Desk.OpenNames.push_back(missing);
  Window.Trigger("mLoad");
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages[0].Text,
            "Could not open the file “" + missing + "”: no such file or folder.");

  const QString loop = folder + "/loop.gv";
  {
    // The inner block closes the file, and so writes out its bytes, before the import reads it.
    QFile out(loop);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The arc 1 -> 2 is valid, which leaves the loop 2 -> 2 as the one reason to refuse.
    out.write("digraph { 1 -> 2; 2 -> 2 }");
  }
  Desk.ImportNames.push_back(loop);
  Window.Trigger("mImport");
  // Messages pile up over the test, so the import's is the second, at index 1.
  ASSERT_EQ(Desk.Messages.size(), 2u);
  EXPECT_EQ(Desk.Messages[1].Text,
            "The file “" + loop +
                "” was not imported: it has a loop at vertex 2, but an arc must join two "
                "different vertices.");

  // The caption names a loaded file as it is, without the messages' quotes.
  const QString graph = folder + "/graph.tgr";
  // QFile::copy does not overwrite, so a copy left by an earlier run would make it fail.
  QFile::remove(graph);
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(DUGOMER_SOURCE_DIR "/tests/fixtures/directed.tgr"), graph));
  ASSERT_TRUE(Form->LoadFile(graph));
  EXPECT_EQ(Form->windowTitle(), "Dugomer. Window #1 - " + graph);
}

// The chosen ends are marked S and T on the picture in English (Н and К in Russian).
TEST_F(EnglishTest, TheEndsAreMarkedInEnglish) {
  ASSERT_TRUE(Form->LoadFile(QStringLiteral(DUGOMER_SOURCE_DIR "/tests/fixtures/directed.tgr")));
  RecordingSurface surface;
  // The ends are vertex indices from 0. The surface records the texts drawn, so each mark can be
  // counted: once, neither missing nor doubled.
  DrawRunEnds(Window.Graph(), 0, 1, surface);
  EXPECT_EQ(surface.TextsOf("S").size(), 1u) << surface.Dump();
  EXPECT_EQ(surface.TextsOf("T").size(), 1u) << surface.Dump();
}

// The tray menu's choice: the windows opened afterwards speak it, those open keep theirs, the
// tray menu speaks it at once, and the settings keep it.
TEST(LanguageChoice, TheTrayMenuSwitchesTheWindowsOpenedAfterwards) {
  ScriptedDesktop desk;
  TMainForm shell(desk, false);
  QAction* english = Named<QAction>(&shell, "LanguageEn");
  QAction* russian = Named<QAction>(&shell, "LanguageRu");
  ASSERT_NE(english, nullptr);
  ASSERT_NE(russian, nullptr);
  // The title names both languages with the one in use first, so the halves change places after
  // the switch.
  EXPECT_EQ(Named<QMenu>(&shell, "mLanguage")->title(), QString::fromUtf8("Язык/Language"));
  EXPECT_TRUE(russian->isChecked());
  // The shell has opened this window by itself; nothing has triggered New yet.
  TWorkForm* first = shell.Window(1);
  ASSERT_NE(first, nullptr);
  const QString firstTitle = first->windowTitle();

  // The notice that follows is already in the language just chosen, here English, and in Russian
  // after the switch back.
  english->trigger();
  EXPECT_TRUE(english->isChecked());
  EXPECT_EQ(ChosenLanguage(), Language::English);
  ASSERT_EQ(desk.Messages.size(), 1u);
  EXPECT_EQ(desk.Messages[0].Text,
            "Windows opened from now on will use the language chosen; the windows already open "
            "keep their language.");
  EXPECT_EQ(Named<QAction>(&shell, "About")->text(), "&About");
  EXPECT_EQ(Named<QMenu>(&shell, "mLanguage")->title(), QString::fromUtf8("Language/Язык"));
  EXPECT_EQ(first->windowTitle(), firstTitle) << "an open window keeps its language";
  Named<QAction>(&shell, "New")->trigger();
  TWorkForm* second = shell.Window(2);
  ASSERT_NE(second, nullptr);
  // A window without a graph has this plain title; the number appears once it has a document.
  EXPECT_EQ(second->windowTitle(), QString("Dugomer. Work window"));

  // Besides testing the other direction, this leaves Russian in force for the tests that follow.
  russian->trigger();
  EXPECT_EQ(ChosenLanguage(), Language::Russian);
  EXPECT_EQ(Named<QAction>(&shell, "About")->text(), QString::fromUtf8("&О программе"));
  ASSERT_EQ(desk.Messages.size(), 2u);
  EXPECT_EQ(desk.Messages[1].Text,
            QString::fromUtf8("Окна, открытые после этого, будут на выбранном языке; уже "
                              "открытые окна остаются на прежнем."));
}

// F1 opens the page of the language in use: help_en.html beside the Russian help.html.
TEST(LanguageChoice, HelpOpensThePageOfTheLanguage) {
  const QString installed = QString::fromStdString(ScratchFolder("english-help"));
  // Both pages exist, so the language alone decides which one opens, not a missing file.
  for (const char* page : {"/help/help.html", "/help/help_en.html"}) {
    QDir().mkpath(installed + "/help");
    QFile file(installed + page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
  }
  // Russian comes last, so the process ends the test in its usual language.
  for (const Language language : {Language::English, Language::Russian}) {
    UseLanguage(language);
    ScriptedDesktop desk;
    TMainForm shell(desk, false);
    // Both rounds give the path of the Russian page; in the English round the program has to work
    // out the name help_en.html itself.
    shell.SetInstalledHelp(installed + "/help/help.html");
    shell.Window(1)->findChild<QAction*>("mHelp")->trigger();
    // The desktop is new in each round, so the first document is this round's; first() must not be
    // called on an empty list.
    ASSERT_FALSE(desk.OpenedDocuments.isEmpty());
    EXPECT_EQ(
        desk.OpenedDocuments.first(),
        installed + (language == Language::English ? "/help/help_en.html" : "/help/help.html"));
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
