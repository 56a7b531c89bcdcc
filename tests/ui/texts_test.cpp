// Every text the user reads, spelled out here letter by letter, in Russian and (InEnglish) in
// English: a typo in the program's own tables or in the translation fails this test, so the
// other tests may name the texts by their constants.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <memory>
#include <vector>

#include "algorithms/breadth_first.h"
#include "algorithms/shortest_path.h"
#include "practice/practice_run.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/desktop/desktop_texts.h"
#include "ui/files/file_texts.h"
#include "ui/language/language.h"
#include "ui/shell/main_form.h"
#include "ui/shell/shell_texts.h"
#include "ui/work/exchange_texts.h"
#include "ui/work/graph_run_menu_texts.h"
#include "ui/work/teaching_texts.h"
#include "ui/work/texts.h"
#include "view/graph_run_texts.h"
#include "view/protocol_texts.h"
#include "view/protocol_words.h"
#include "view/reason_texts.h"
#include "view/step_reasons.h"

namespace {

// Decodes a UTF-8 literal into a QString. Both sides of a comparison must pass through the same
// decoding, since one Cyrillic letter is two bytes in the source but one QChar in the text shown.
// Applied to one of the program's own constants, U gives that constant as written, which is
// Russian, whatever language is in force; Text, ShellText, DesktopText and FileText look up the
// language first.
QString U(const char* text) {
  return QString::fromUtf8(text);
}

// One comparison: a label for the failure message, the text the program gives, and the text
// expected. Where and Literal are plain pointers and must outlive the row, which string literals
// do; Shown owns its text, so it may be built from temporaries such as a caption joined to a file
// name.
struct Spelled {
  const char* Where;
  // Filled while the table is being built, not when it is compared. A translated text therefore
  // has the language that was in force at that moment, and a text read from a widget is the one it
  // had then.
  QString Shown;
  // UTF-8 bytes as typed in the table; ExpectSpelled decodes them. It is spelled out by hand and
  // never built from the program's constants, or a typo would agree with itself.
  const char* Literal;
};

// Compares row by row with EXPECT, not ASSERT, so a table with three typos reports three failures
// in one run. A failure gives the line inside this function, not the line of the row, so the row's
// Where is what leads back to the text; keep those labels telling within their table.
void ExpectSpelled(const std::vector<Spelled>& table) {
  for (const Spelled& row : table) {
    // The comparison is exact: a trailing space, a line break, "…" in place of "..." or "ё" in
    // place of "е" all count as differences.
    EXPECT_EQ(row.Shown, U(row.Literal)) << row.Where;
  }
}

// Texts that a number follows keep their closing space or "= ", because the number is put straight
// after them: five vertices read as "Кол-во вершин = " plus "5". Without that space the status bar
// would run the two together. The row for the edited cell fills both markers in one call, the row
// first and the column second. Like the other Russian tests, this one relies on Russian being the
// language in force.
TEST(Texts, StatusResultAndMatrixTexts) {
  ExpectSpelled({
      {"costs given", Text(StatusLabels::HasCosts), "Матрица стоимостей задана; "},
      {"no costs", Text(StatusLabels::NoCosts), "Нет матрицы стоимостей; "},
      {"undirected", Text(StatusLabels::UndirectedKind), "Граф"},
      {"directed", Text(StatusLabels::DirectedKind), "Орграф"},
      {"vertices", Text(StatusLabels::VertexCount), "Кол-во вершин = "},
      {"edges", Text(StatusLabels::EdgeCount), "Кол-во ребер = "},
      {"arcs", Text(StatusLabels::ArcCount), "Количество дуг = "},
      {"vertex selected", Text(StatusLabels::VertexSelected), "Выделена вершина №"},
      {"edge selected", Text(StatusLabels::EdgeSelected), "Выделено ребро "},
      {"arc selected", Text(StatusLabels::ArcSelected), "Выделена дуга "},
      {"panel 0 at first", Text(StatusLabels::Design[0]), "Дугомер"},
      {"panel 1 at first", Text(StatusLabels::Design[1]), "v. 1.5."},
      {"panel 3 at first", Text(StatusLabels::Design[3]), "2005"},
      {"shortest path", Text(ResultLabels::ShortestPath), "Путь min веса = "},
      {"spanning tree", Text(ResultLabels::SpanningTree), "Остов min веса = "},
      {"colours", Text(ResultLabels::Colours), "Количество цветов = "},
      {"maximum flow", Text(ResultLabels::MaxFlow), "Максимальный поток = "},
      {"flow cost", Text(ResultLabels::FlowCost), "Стоимость потока = "},
      {"matrix at first", Text(MatrixTitles::Design), "Матрица весов дуг "},
      {"capacities", Text(MatrixTitles::Capacities), "Матрица пропускных способностей"},
      {"costs", Text(MatrixTitles::Costs), "Матрица стоимостей дуг"},
      {"flows", Text(MatrixTitles::Flows), "Матрица потоков по дугам"},
      {"edited cell", Text(AccessibleNames::CellPlace).arg("X1", "X3"), "Строка X1, столбец X3"},
  });
}

// The two arrays are indexed by named constants, so this test also pins which text sits in which
// slot: if the texts of QuitQuestion and HeaderPrompt changed places, the rows "prompt 4" and
// "prompt 5" would both fail. Texts ending in a space or "= " stop where a limit is to follow, as
// in "Число вершин должно быть от 2 до ". The line breaks inside the error texts are part of them.
TEST(Texts, PromptsAndErrors) {
  ExpectSpelled({
      {"prompt 1", Text(PromptTexts[EndVertexPrompt]), "Введите № конечной вершины"},
      {"prompt 2", Text(PromptTexts[VertexCountPrompt]), "Введите количество вершин"},
      {"prompt 3", Text(PromptTexts[RequiredFlowPrompt]), "Введите требуемый поток"},
      {"prompt 4", Text(PromptTexts[QuitQuestion]), "Завершить РАБОТУ всего приложения ?"},
      {"prompt 5", Text(PromptTexts[HeaderPrompt]), "Введите заголовок документа:"},
      {"prompt 6", Text(PromptTexts[CapacityPrompt]), "Введите пропускную способность"},
      {"error 0", Text(ErrorTexts[NotANumberError]),
       "Строка должна содержать одно\nцелое положительное число!"},
      {"error 1", Text(ErrorTexts[VertexTotalError]), "Кол-во вершин в графе всего "},
      {"error 2", Text(ErrorTexts[VertexCountError]), "Число вершин должно быть от 2 до "},
      {"error 3", Text(ErrorTexts[RequiredFlowError]), "Требуемый поток превышает максимальный = "},
      {"error 4", Text(ErrorTexts[NoCostsError]),
       "Матрица стоимостей не задана!\nНет всех данных для решения задачи."},
      {"error 5", Text(ErrorTexts[FlowNotFinishedError]),
       "Ошибка в данных.\nПоток не был досчитан."},
      {"error 6", Text(ErrorTexts[CapacityError]),
       "Максимальное значение для\nпропускной способности = "},
      {"too small", Text(NumberTooSmallText), "Введите число, больше чем "},
  });
}

// Texts that surround a file name are kept as a start and an end. The rows join them around a
// sample name and add nothing of their own, so the spaces at both joints are checked: a start that
// lost its last space would give "Файлnew.tgr уже существует". The file filter is one string of
// captions and masks in turn, divided by "|", so the bars count as much as the words.
TEST(Texts, WindowQuestionsMessagesAndFiles) {
  ExpectSpelled({
      {"design caption", Text(WindowTexts::DesignCaption), "Дугомер. Рабочее окно"},
      {"caption", Text(WindowTexts::Caption), "Дугомер. Окно №"},
      {"orientation", Text(WindowTexts::OrientQuestion),
       "Граф не ориентирован. Задать ориентацию по умолчанию?"},
      {"save question",
       Text(WindowTexts::SaveQuestionStart) + "doc.tgr" + Text(WindowTexts::SaveQuestionEnd),
       "Сохранить изменения в файле \ndoc.tgr ?"},
      {"replace question",
       Text(WindowTexts::ReplaceQuestionStart) + "new.tgr" + Text(WindowTexts::ReplaceQuestionEnd),
       "Файл new.tgr уже существует. Заменить его?"},
      {"new file", Text(WindowTexts::NewFileName), "new.tgr"},
      {"scratch file", Text(WindowTexts::ScratchFileName), "newgraph.tgr.bak"},
      {"graph bitmap", Text(WindowTexts::GraphBitmapName), "graph.bmp"},
      {"matrix bitmap", Text(WindowTexts::MatrixBitmapName), "matrix.bmp"},
      {"print job", Text(WindowTexts::JobTitleStart) + "doc.tgr" + Text(WindowTexts::JobTitleEnd),
       "Дугомер (doc.tgr)"},
      {"print aborted", Text(WindowTexts::PrintAborted), "Печать была прервана!"},
      {"file filter", QString::fromUtf8(DesktopTexts::FileFilter),
       "Текстовые GRaph файлы|*.tgr|Все файлы|*.*"},
  });
}

// The program's own texts beyond the window: the printer, the bitmap files, the command line,
// opening named files and the help's own window.
TEST(Texts, TheDesktopTheCommandLineAndOpenedFiles) {
  // Markers such as %1 stay unfilled here, which pins their number and their place in the
  // sentence; a text that lost its %1 would drop the printer or file name from the message. The
  // command line's texts are joined around a sample option, as in "у ключа " with "--help" and "
  // не бывает значения". These rows read the constants directly, so they hold the Russian wording
  // in any language.
  ExpectSpelled({
      {"program", QString::fromUtf8(FileTexts::ProgramName), "Дугомер"},
      {"no printer", QString::fromUtf8(DesktopTexts::NoPrinter),
       "Принтер не установлен.\nУстановите принтер по умолчанию и повторите печать."},
      {"job failed", QString::fromUtf8(DesktopTexts::JobFailed),
       "Не удалось начать печать на принтере «%1»."},
      {"job held", QString::fromUtf8(DesktopTexts::JobHeld),
       "Принтер «%1» остановлен: задание ждёт в очереди и будет напечатано, когда принтер "
       "снова включат."},
      {"no bitmap", QString::fromUtf8(FileTexts::NoBitmap),
       "Не удалось записать файл «%1»: картинку не удалось представить в формате BMP."},
      {"recent file gone",
       QString::fromUtf8(DesktopTexts::RecentGoneStart) + "a.tgr" +
           QString::fromUtf8(DesktopTexts::RecentGoneEnd),
       "Файла «a.tgr» больше нет. Он убран из списка последних файлов."},
      {"too many files", U(ShellTexts::TooManyFiles),
       "Рабочих окон не больше десяти, поэтому не открыты файлы (%1):"},
      {"more files", U(ShellTexts::MoreFiles), "и ещё %1"},
      {"help window", U(ShellTexts::HelpWindowTitle), "Дугомер. Справка"},
      {"help hint", U(CommandLineTexts::HelpHint), "Подробнее: dugomer --help\n"},
      {"unknown option", U(CommandLineTexts::UnknownOption) + "--x", "неизвестный ключ --x"},
      {"option without value",
       U(CommandLineTexts::NoValueStart) + "--help" + U(CommandLineTexts::NoValueEnd),
       "у ключа --help не бывает значения"},
      {"value missing",
       U(CommandLineTexts::ValueMissingStart) + "-style" + U(CommandLineTexts::ValueMissingEnd),
       "после ключа -style нужно значение"},
  });
}

// The menu as the window shows it: every caption with the & of its key, and the hints.
TEST(Texts, MenuCaptionsAndHints) {
  // Declared before the form that is built on it, so that it is destroyed after the form. The same
  // order holds in each test below that makes a form or a shell.
  ScriptedDesktop desktop;
  // The test does not show the form or run events: captions, hints and titles are read straight
  // from its actions and widgets. No file has been opened in it, so its title is still the plain
  // "Дугомер. Рабочее окно" that the last row of this test expects.
  TWorkForm form(desktop, 1);
  const WorkWindow window(&form);
  // Name is the key that finds the action in the window, not a text the user sees. Caption
  // includes the "&" before the letter that serves as its key, so "Зак&рыть окно" also pins "р".
  // An empty Hint means that the hint is not compared at all, not that the action must have none.
  struct Item {
    const char* Name;
    const char* Caption;
    const char* Hint;
  };
  // The captions are compared as QAction holds them, so a closing space, as in the item for
  // mEditOn, belongs to the expected text. Trimming the literal here without changing the
  // program's table breaks the row.
  const Item items[] = {
      {"mNew", "&Новый граф", ""},
      {"mLoad", "&Загрузить", ""},
      {"mRecentItem", "&Последние файлы", ""},
      {"mSave", "&Сохранить", ""},
      {"mSaveAs", "Сохранить &как...", ""},
      {"mExiter", "Зак&рыть окно", ""},
      {"mExitAll", "Выход из программы", ""},
      {"mUndo", "Отменить", ""},
      {"mRedo", "Повторить", ""},
      {"mEditProp", "Изменить пропусные способности", ""},
      {"mEditPrice", "Изменить матрицу стоимостей", ""},
      {"mOrient", "Задать ориентацию", ""},
      {"mUnOrient", "Убрать ориентацию", ""},
      {"mEditOn", "Начать внешнее редактирование ", ""},
      {"mEditOff", "Принять изменения", ""},
      {"mDejkstra", "Дейкстра (путь min веса)", "Наименьший путь"},
      {"mPrim", "Прим-Краскал (остов min веса)", "Наименьший остов"},
      {"mColors", "Минимальная Раскраска", ""},
      {"mFF", "Форд-Фалкерсон (max поток)", "Max Поток"},
      {"mMinFlow", "Басакер-Гоуэн (поток min стоимости)", "Min Поток"},
      {"mProtocol", "Протокол", "Шаги последнего алгоритма"},
      {"mDraw", "Отобразить веь граф", ""},
      {"mCopy", "Скопировать граф в буфер", ""},
      {"mCopyMatr", "Скопировать матрицу в буфер", ""},
      {"mPrint", "Печать изображения графа", ""},
      {"MtrPrint", "Печать изображения матрицы", ""},
      {"mHelp", "Справка", ""},
  };
  for (const Item& item : items) {
    // The checks in the loop carry no message of their own; this trace is what names the menu item
    // when one of them fails.
    SCOPED_TRACE(item.Name);
    QAction* action = window.Action(item.Name);
    // An ASSERT because the next lines use the pointer. A name the window does not know ends the
    // whole test here, so the items after it, the menus and the panel captions are not compared in
    // that run.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), U(item.Caption));
    // QAction::toolTip falls back to the action's own text when no tooltip was set, so for "mNew"
    // it would give the caption, not an empty string. Comparing an empty Hint would fail for that
    // reason alone, hence the skip.
    if (*item.Hint != '\0') {
      EXPECT_EQ(action->toolTip(), U(item.Hint));
      // The status tip has no such fallback and is set apart from the tooltip, so both are
      // checked: a hint given to only one of them fails.
      EXPECT_EQ(action->statusTip(), U(item.Hint));
    }
  }
  // Menus have a title where actions have a text, and they are looked up by a call of their own,
  // so they get a table apart from the items. The "&" of the menu's key is part of the title too.
  const std::vector<std::pair<const char*, const char*>> menus = {
      {"mFile", "&Файл"}, {"mEdit", "&Правка"}, {"mAlgor", "&Алгоритмы"}, {"mImg", "&Изображение"}};
  for (const auto& [name, caption] : menus) {
    EXPECT_EQ(window.Menu(name)->title(), U(caption)) << name;
  }
  // The panels' own captions.
  ExpectSpelled({
      {"prompt caption", window.Vopros()->text(), "Добро пожаловать!"},
      {"accept", window.Go()->text(), "Принять"},
      {"cancel", window.NotGo()->text(), "Отмена"},
      {"apply", window.Apply()->text(), "Применить"},
      {"done", window.Done()->text(), "Готово"},
      {"window", form.windowTitle(), "Дугомер. Рабочее окно"},
  });
}

// The names of the steps of the undo history, as undo and redo quote them.
TEST(Texts, UndoStepNames) {
  // The pieces are joined here with nothing between them, so the space before the opening quote
  // and both quotes have to come from the constants: caption, QuoteStart, step name, QuoteEnd give
  // "Отменить «Перемещение вершины»". The accessible names are rows of their own because they are
  // separate constants and stay a single word without the name of a step.
  ExpectSpelled({
      {"undo a step",
       Text(MenuTexts::Undo.Caption) + Text(StepNames::QuoteStart) + Text(StepNames::MoveVertex) +
           Text(StepNames::QuoteEnd),
       "Отменить «Перемещение вершины»"},
      {"redo a step",
       Text(MenuTexts::Redo.Caption) + Text(StepNames::QuoteStart) + Text(StepNames::NewArc) +
           Text(StepNames::QuoteEnd),
       "Повторить «Новая дуга»"},
      {"new edge", Text(StepNames::NewEdge), "Новое ребро"},
      {"reversed arc", Text(StepNames::ReverseArc), "Разворот дуги"},
      {"deleted arc", Text(StepNames::DeleteArc), "Удаление дуги"},
      {"deleted edge", Text(StepNames::DeleteEdge), "Удаление ребра"},
      {"capacities", Text(StepNames::Capacities), "Изменение пропускных способностей"},
      {"costs", Text(StepNames::Costs), "Изменение стоимостей дуг"},
      {"flows' orientation", Text(StepNames::DefaultOrientation), "Ориентация по умолчанию"},
      {"undo accessible", Text(MenuTexts::Undo.Accessible), "Отменить"},
      {"redo accessible", Text(MenuTexts::Redo.Accessible), "Повторить"},
  });
}

// The protocol panel and the words of the protocols, which the console report writes too.
TEST(Texts, TheProtocol) {
  // The panel's captions are read from the widgets of a real form, while the words of the protocol
  // come from the constants, so this test needs both a form and the namespace of texts.
  ScriptedDesktop desktop;
  TWorkForm form(desktop, 1);
  // Searches the form's whole tree of children by object name and gives null when nothing matches.
  // The callers use the result at once, so a name passed here has to exist in the form; a renamed
  // widget needs its name changed here as well.
  const auto shown = [&form](const char* name) {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
  };
  // The static_cast takes the widget for a push button without a check at run time, so only names
  // of push buttons may be passed. It is needed because text() belongs to the button, not to
  // QWidget.
  const auto button = [&shown](const char* name) {
    return static_cast<QPushButton*>(shown(name))->text();
  };
  // Decodes the constant as it stands, which is Russian. The lambda of the same name in InEnglish
  // goes through Word and follows the language, so the two are not interchangeable.
  const auto word = [](const char* text) { return QString::fromUtf8(text); };
  namespace P = ProtocolTexts;
  // Position is filled by two chained calls: the first arg replaces the lowest marker with 2 and
  // the second replaces the next with 5, which gives "Шаг 2 из 5". The colour rows go by index
  // from 0 to 9, so they pin the order of the names as well as their spelling: two names that
  // changed places would fail in both rows.
  ExpectSpelled({
      {"panel", shown("ProtocolPanel")->windowTitle(), "Протокол"},
      {"back", button("ProtocolBack"), "Назад"},
      {"forward", button("ProtocolForward"), "Вперёд"},
      {"copy", button("ProtocolCopy"), "Копировать"},
      {"copy hint", shown("ProtocolCopy")->toolTip(), "Скопировать протокол в буфер обмена"},
      {"steps table", shown("ProtocolSteps")->accessibleName(), "Шаги алгоритма"},
      {"no run", Text(ProtocolPanelTexts::NoRun),
       "Здесь появятся шаги алгоритма, запущенного из меню «Алгоритмы». После изменения графа "
       "протокол начинается заново."},
      {"position", Text(ProtocolPanelTexts::Position).arg(2).arg(5), "Шаг 2 из 5"},
      {"steps", word(P::Steps), "шаги"},
      {"path legend", word(P::PathLegend),
       "вершина становится постоянной; метки: расстояние (предшественник), * — постоянная"},
      {"tree legend", word(P::TreeLegend), "рёбра по возрастанию веса"},
      {"colouring legend", word(P::ColouringLegend), "порядок раскраски"},
      {"augmenting legend", word(P::AugmentingLegend), "увеличивающие пути"},
      {"cheapest legend", word(P::CheapestLegend), "пути наименьшей стоимости"},
      {"step number", word(P::StepNumber), "№"},
      {"vertex", word(P::Vertex), "вершина"},
      {"distance", word(P::Distance), "расстояние"},
      {"pred", word(P::Pred), "предшественник"},
      {"labels", word(P::Labels), "метки"},
      {"edge", word(P::Edge), "ребро"},
      {"weight", word(P::Weight), "вес"},
      {"decision", word(P::Decision), "решение"},
      {"tree weight", word(P::TreeWeight), "вес остова"},
      {"colour", word(P::Colour), "цвет"},
      {"path", word(P::Path), "путь"},
      {"flow", word(P::Flow), "поток"},
      {"total", word(P::Total), "всего"},
      {"unit cost", word(P::UnitCost), "стоимость единицы"},
      {"cost", word(P::Cost), "стоимость"},
      {"no distance", word(P::NoDistance), "∞"},
      {"no pred", word(P::NoPred), "—"},
      {"taken", word(P::Taken), "взято"},
      {"refused", word(P::Refused), "отвергнуто (замкнуло бы цикл)"},
      {"none", word(P::None), "нет"},
      {"minimum cut", word(P::MinCut), "минимальный разрез"},
      {"source side", word(P::CutSourceSide), "сторона истока"},
      {"cut arcs", word(P::CutArcs), "дуги разреза"},
      {"cut capacity", word(P::CutCapacity), "пропускная способность разреза"},
      {"colour 0", word(P::ColourNames[0]), "чёрный"},
      {"colour 1", word(P::ColourNames[1]), "красный"},
      {"colour 2", word(P::ColourNames[2]), "зелёный"},
      {"colour 3", word(P::ColourNames[3]), "синий"},
      {"colour 4", word(P::ColourNames[4]), "фуксия"},
      {"colour 5", word(P::ColourNames[5]), "морская волна"},
      {"colour 6", word(P::ColourNames[6]), "голубой"},
      {"colour 7", word(P::ColourNames[7]), "светло-зелёный"},
      {"colour 8", word(P::ColourNames[8]), "серо-бирюзовый"},
      {"colour 9", word(P::ColourNames[9]), "жёлтый"},
  });
}

// The shell: the splash, the tray menu and tip, the About box, the exit and help messages.
TEST(Texts, TheShell) {
  // A start directory without a help document.
  const QString previous = QDir::currentPath();
  // The shell's constructor has to run while this folder is the current one, so the change comes
  // first. The current directory belongs to the whole process, which is why the old one was kept
  // in previous.
  QDir::setCurrent(QString::fromStdString(ScratchFolder("texts-shell")));
  ScriptedDesktop desktop;
  // The test opens no work window itself, yet the table expects "WindowItem1" and the help check
  // uses shell.Window(1): the shell comes with its first window already made. That is also why the
  // item New reads "Создать новое окно" below, while the constant NewWindow, its wording at first,
  // is "&Новое окно".
  TMainForm shell(desktop, false);
  // Put back as soon as the shell exists, so that a relative path used later in this test program
  // is not resolved against the scratch folder.
  QDir::setCurrent(previous);
  // Finds an action anywhere under the shell by its object name, or gives null. The results are
  // used without a check, so a renamed action has to be renamed in the calls below too.
  const auto item = [&shell](const char* name) {
    return shell.findChild<QAction*>(QString::fromLatin1(name));
  };
  // The rows that go through the shell read live widgets and actions, so they show what was really
  // put on them; the rows with U check constants whose text is not on a widget at this moment. The
  // table comes before anything is triggered, so it describes the shell as it starts.
  ExpectSpelled({
      {"splash window", shell.windowTitle(), "Дугомер 1.5"},
      {"splash", shell.findChild<QLabel*>("ScrPanel")->text(), "Дугомер 2005"},
      {"window list", shell.findChild<QMenu*>("mWinUp")->title(), "Показать окно"},
      {"new window, once one is open", item("New")->text(), "Создать новое окно"},
      {"about", item("About")->text(), "&О программе"},
      {"exit", item("Exiter")->text(), "&Выход"},
      {"window item", item("WindowItem1")->text(), "Окно №1"},
      {"tray tip", shell.findChild<QSystemTrayIcon*>("TrayIcon")->toolTip(),
       "Дугомер от\nкоманды разработчиков Дугомера\nВерсия 1.8"},
      {"new window at first", U(ShellTexts::NewWindow), "&Новое окно"},
      {"application title", U(ShellTexts::ApplicationTitle),
       "Дугомер от команды разработчиков Дугомера"},
      {"closing title", U(ShellTexts::ClosingTitle), "I\"l be back..."},
  });

  // The scripted desktop records the message instead of showing a box, so trigger returns without
  // anyone to press a button and the title and text can be read from Messages straight away.
  item("About")->trigger();
  // Exactly one message must have come: this guards the index 0 used below and also fails if the
  // command showed a second box.
  ASSERT_EQ(desktop.Messages.size(), 1u);
  ExpectSpelled({
      {"about title", desktop.Messages[0].Title, "О программе"},
      {"about text", desktop.Messages[0].Text,
       "Дугомер 1.5\n"
       "Графовый редактор для практикума по компьютерному\n"
       "моделированию графов и сетей.\n"
       "\n"
       "Разработка: команда разработчиков Дугомера.\n"
       "\n"
       "Лицензия: GPL-3.0-or-later (GNU GPL версии 3 или более поздней).\n"
       "Это свободная программа, она поставляется без каких-либо гарантий."},
  });

  // Emptied before each command, so that the count of 1 and the index 0 speak of that command's
  // message and not of the one before.
  desktop.Messages.clear();
  // The answer has to be queued before the command runs, because the question is asked and
  // answered inside trigger. It is No, so the application goes on and the shell's window can still
  // be used for the help check further down.
  desktop.Answers = {Answer::No};
  item("Exiter")->trigger();
  ASSERT_EQ(desktop.Messages.size(), 1u);
  ExpectSpelled({{"exit question", desktop.Messages[0].Text,
                  "Вы действительно хотите ЗАКРЫТЬ приложение ?"}});

  desktop.Messages.clear();
  // The start directory held no help document, and this path names none either, so the command is
  // left with nothing to open and has to report it. Both steps are needed: a document found in
  // either place would bring no message and the count below would be 0.
  shell.SetInstalledHelp(QStringLiteral("/nonexistent/help.html"));
  // The command is given in the work window, yet its message arrives at the desktop handed to the
  // shell, since the window was made by that shell. The WorkWindow is a temporary that only gives
  // access to the form by name; the form outlives it.
  WorkWindow(shell.Window(1)).Trigger("mHelp");
  ASSERT_EQ(desktop.Messages.size(), 1u);
  ExpectSpelled({{"help title", desktop.Messages[0].Title, "Ошибка:"},
                 {"help missing", desktop.Messages[0].Text, "Файл справки не найден!"}});
}

// Pictures for reports and prints with a choice of printer: the picture menu's items as the
// window shows them, with the names a screen reader speaks (which also caption the export
// dialogs), the export dialog's file types and the messages.
TEST(Texts, PicturesForReportsAndPrintsWithAChoiceOfPrinter) {
  ScriptedDesktop desktop;
  TWorkForm form(desktop, 1);
  const WorkWindow window(&form);
  // Reads the caption as the menu has it, dots included. The action is not checked for null, so
  // the name has to be one the window knows.
  const auto caption = [&window](const char* name) { return window.Action(name)->text(); };
  // QAction has no accessible name of its own, so the program keeps it as a dynamic property. If
  // the property was never set, the QVariant is invalid and toString gives an empty string, which
  // fails the row and does not crash. Menus are widgets and have accessibleName() itself, so their
  // rows do not use this lambda.
  const auto spoken = [&window](const char* name) {
    return window.Action(name)->property("accessibleName").toString();
  };
  // Captions and spoken names are paired because they differ on purpose of use: "Предварительный
  // просмотр печати…" is the caption of both previews, and only the spoken names say whether the
  // graph or the matrix is meant. The spoken ones also drop the closing "…". In the message for a
  // picture that could not be made, %1 and %2 stay unfilled, so their order in the sentence is
  // pinned.
  ExpectSpelled({
      {"export graph", caption("mExportGraph"), "Экспорт изображения графа…"},
      {"export graph, spoken", spoken("mExportGraph"), "Экспорт изображения графа"},
      {"export matrix", caption("mExportMatr"), "Экспорт изображения матрицы…"},
      {"export matrix, spoken", spoken("mExportMatr"), "Экспорт изображения матрицы"},
      {"graph prints", window.Menu("mGraphPrinting")->title(), "Печать графа с выбором принтера"},
      {"graph prints, spoken", window.Menu("mGraphPrinting")->accessibleName(),
       "Печать графа с выбором принтера"},
      {"graph preview", caption("mGraphPreview"), "Предварительный просмотр печати…"},
      {"graph preview, spoken", spoken("mGraphPreview"), "Предварительный просмотр печати графа"},
      {"graph print", caption("mGraphPrintTo"), "Печать…"},
      {"graph print, spoken", spoken("mGraphPrintTo"), "Печать графа на выбранном принтере"},
      {"matrix prints", window.Menu("MtrPrinting")->title(), "Печать матрицы с выбором принтера"},
      {"matrix prints, spoken", window.Menu("MtrPrinting")->accessibleName(),
       "Печать матрицы с выбором принтера"},
      {"matrix preview", caption("MtrPreview"), "Предварительный просмотр печати…"},
      {"matrix preview, spoken", spoken("MtrPreview"), "Предварительный просмотр печати матрицы"},
      {"matrix print", caption("MtrPrintTo"), "Печать…"},
      {"matrix print, spoken", spoken("MtrPrintTo"), "Печать матрицы на выбранном принтере"},
      {"matrix picture's name", Text(ExportTexts::MatrixFileEnd), "-matrix"},
      {"unnamed picture", Text(ExportTexts::UnnamedFile), "graph"},
      {"png", U(FileTexts::PngFilter), "Рисунок PNG (*.png)"},
      {"png twice", U(FileTexts::PngTwiceFilter), "Рисунок PNG, 2× (*.png)"},
      {"svg", U(FileTexts::SvgFilter), "Рисунок SVG (*.svg)"},
      {"pdf", U(FileTexts::PdfFilter), "Документ PDF (*.pdf)"},
      {"no picture", U(FileTexts::NoPicture),
       "Не удалось записать файл «%1»: картинку не удалось представить в формате %2."},
      {"print file failed", U(DesktopTexts::PrintFileFailed), "Не удалось напечатать в файл «%1»."},
  });
}

// The menu items are read from a form, the rest from the constants and from EulerReasonText, which
// words its answer in the language in force. This test therefore needs Russian to be set when it
// runs.
TEST(Texts, TheRunsOverTheGraphsStructure) {
  ScriptedDesktop desktop;
  TWorkForm form(desktop, 1);
  // Joins the caption and the tooltip with " | ", so that one row checks both: "Обход в ширину |
  // Порядок обхода в ширину". An unknown name gives an empty string, which fails its row while the
  // other rows are still compared. As toolTip falls back to the caption, an item without a hint
  // would show its caption twice.
  const auto item = [&form](const char* name) {
    QAction* action = form.findChild<QAction*>(QString::fromLatin1(name));
    return action != nullptr ? action->text() + " | " + action->toolTip() : QString();
  };
  // Takes a std::string because some rows pass a finished std::string, from EulerReasonText or
  // from a join; plain constants convert to one by themselves.
  const auto word = [](const std::string& text) { return QString::fromStdString(text); };
  namespace G = GraphRunTexts;
  // Texts that begin with "; " or ", " continue a line already begun, so that opening is part of
  // them. EulerReasonText puts its count into the sentence for two of the reasons, 4 for odd
  // vertices and 3 for unbalanced ones; the other two are given 0 and show no number. The row
  // "unreached" starts from a std::string since two character pointers cannot be added, and gives
  // "; нет пути из вершины 1 в вершину 5".
  ExpectSpelled({
      {"breadth-first item", item("mBreadthFirst"), "Обход в ширину | Порядок обхода в ширину"},
      {"depth-first item", item("mDepthFirst"), "Обход в глубину | Порядок обхода в глубину"},
      {"components item", item("mComponents"), "Компоненты связности | Компоненты связности графа"},
      {"distances item", item("mDistances"),
       "Расстояния между всеми вершинами | Матрица расстояний"},
      {"euler item", item("mEuler"), "Эйлеров цикл или путь | Путь по всем рёбрам по разу"},
      {"topological item", item("mTopological"),
       "Топологический порядок и критический путь | Критический путь сетевого графика"},
      {"order", word(G::BreadthStatus), "Порядок обхода: "},
      {"finish", word(G::FinishStatus), "; завершения: "},
      {"components", word(G::ComponentsStatus), "Компонент связности = "},
      {"strong", word(G::StrongStatus), "Компонент сильной связности = "},
      {"weak", word(G::WeakStatus), ", слабой = "},
      {"pairs apart", word(G::DistancesStatus), "Пар вершин без пути = "},
      {"matrix title", word(G::DistancesTitle), "Матрица расстояний"},
      {"no path", word(G::NoPathCell), "∞"},
      {"cycle", word(G::EulerCycleStatus), "Эйлеров цикл: "},
      {"path", word(G::EulerPathStatus), "Эйлеров путь: "},
      {"no edges", word(G::EulerReasonText(EulerReason::NoEdges, 0)),
       "Эйлерова пути нет: в графе нет рёбер"},
      {"not connected", word(G::EulerReasonText(EulerReason::NotConnected, 0)),
       "Эйлерова пути нет: рёбра графа не связны"},
      {"odd", word(G::EulerReasonText(EulerReason::OddVertices, 4)),
       "Эйлерова пути нет: вершин нечётной степени — 4"},
      {"unbalanced", word(G::EulerReasonText(EulerReason::Unbalanced, 3)),
       "Эйлерова пути нет: вершин с неравными полустепенями захода и исхода — 3"},
      {"topological", word(G::TopologicalStatus), "Топологический порядок: "},
      {"critical", word(G::CriticalStatus), "; критический путь = "},
      {"contour", word(G::CycleStatus), "Есть контур: "},
      {"undirected", word(G::UndirectedRefused), "Топологический порядок есть только у орграфа"},
      {"unreached", word(std::string(G::EndUnreachedStatus) + "1" + G::EndUnreachedTo + "5"),
       "; нет пути из вершины 1 в вершину 5"},
      {"breadth legend", word(G::BreadthLegend), "вершина берётся из очереди"},
      {"depth legend", word(G::DepthLegend), "вход в вершину и выход из неё"},
      {"distances legend", word(G::DistancesLegend), "промежуточная вершина; улучшенные клетки"},
      {"euler legend", word(G::EulerLegend), "ход по ребру или возврат (вершина ложится в путь)"},
      {"topological legend", word(G::TopologicalLegend),
       "вершина без входящих дуг с наименьшим номером; раннее время"},
  });
}

// The teaching aids: the ends of the runs, the reasons of the steps.
TEST(Texts, TheTeachingAids) {
  // Most of this test's rows are constants; the form is there for the captions, hints and spoken
  // names that are read from its menus.
  ScriptedDesktop desktop;
  TWorkForm form(desktop, 1);
  WorkWindow window(&form);
  const auto caption = [&window](const char* name) { return window.Action(name)->text(); };
  namespace E = TeachingTexts;
  namespace R = ReasonTexts;
  // The reasons are fragments that the program joins around numbers, so their outer spaces,
  // brackets and colons matter. "Вершина " + 3 + PathPermanent + 2 + PathLeast + PathThrough + 1 +
  // ")" reads "Вершина 3 становится постоянной: её метка 2 — наименьшая среди временных (путь
  // через вершину 1)". A fragment may serve in several sentences, so a change to its edges has to
  // be tried in each of them. In the texts shown through Text, the markers %1 and %2 are left
  // unfilled to pin their places.
  ExpectSpelled({
      {"ends", caption("mEnds"), "Начало и конец…"},
      {"ends, spoken", window.Action("mEnds")->property("accessibleName").toString(),
       "Начало и конец"},
      {"ends hint", window.Action("mEnds")->toolTip(), "Начало и конец пути и потоков"},
      {"make source", caption("mMakeSource"), "Сделать началом"},
      {"make sink", caption("mMakeSink"), "Сделать концом"},
      {"picture menu", window.Menu("PictureMenu")->accessibleName(), "Вершина"},
      {"ends question", Text(E::EndsQuestion), "Начало и конец (два номера вершин через пробел):"},
      {"ends refused", Text(E::EndsRefused), "Начало и конец — две разные вершины от 1 до %1"},
      {"ends chosen", Text(E::EndsChosen), "Начало — вершина %1, конец — вершина %2"},
      {"ends fell back", Text(E::EndsFellBack),
       "Вершины начала или конца больше нет: начало и конец снова 1 и %1"},
      {"ends reset", Text(E::EndsReset),
       "Другой граф: начало и конец — снова первая и последняя вершины"},
      {"ends suffix", Text(E::EndsSuffix), " (%1→%2)"},
      {"play", Text(E::Play), "Пуск"},
      {"pause", Text(E::Pause), "Пауза"},
      {"play hint", Text(E::PlayHint), "Показать шаги один за другим (пробел)"},
      {"speed", Text(E::SpeedName), "Скорость показа"},
      {"speed 0", Text(E::SpeedNames[0]), "0,5 шага/с"},
      {"speed 1", Text(E::SpeedNames[1]), "1 шаг/с"},
      {"speed 2", Text(E::SpeedNames[2]), "2 шага/с"},
      {"speed 3", Text(E::SpeedNames[3]), "4 шага/с"},
      {"practice", window.Menu("mPractice")->title(), "Тренажёр"},
      {"practice path", caption("mPracticePath"), "Кратчайший путь"},
      {"practice tree", caption("mPracticeTree"), "Остов min веса"},
      {"practice colours", caption("mPracticeColours"), "Раскраска"},
      {"practice flow", caption("mPracticeFlow"), "Максимальный поток"},
      {"practice caption", Text(E::PracticeCaption), "Тренажёр"},
      {"ask vertex", Text(E::AskVertex), "Щёлкните вершину, которая станет постоянной следующей."},
      {"ask edge", Text(E::AskEdge), "Щёлкните два конца ребра, которое войдёт в остов следующим."},
      {"ask edge second", Text(E::AskEdgeSecond), "Первый конец — вершина %1; щёлкните второй."},
      {"ask colour", Text(E::AskColour), "Выберите цвет вершины %1 в строке цветов."},
      {"ask path", Text(E::AskPath),
       "Щёлкайте вершины увеличивающего пути от истока к стоку, затем «Путь готов»: %1"},
      {"ask amount", Text(E::AskAmount),
       "Путь %1: сколько по нему пройдёт? Введите число и «Принять»."},
      {"right", Text(E::Right), "Верно."},
      {"finished", Text(E::Finished), "Готово! "},
      {"hint", Text(E::HintButton), "Подсказка"},
      {"path done", Text(E::PathDone), "Путь готов"},
      {"amount accept", Text(E::AmountAccept), "Принять"},
      {"amount", Text(E::AmountName), "Количество по пути"},
      {"palette", Text(E::PaletteName), "Строка цветов"},
      {"student steps", Text(E::StudentSteps), "Шаги ученика"},
      {"step column", Text(E::StepColumn), "№"},
      {"answer column", Text(E::AnswerColumn), "Ответ"},
      {"vertex answer", Text(E::VertexAnswer), "вершина %1"},
      {"edge answer", Text(E::EdgeAnswer), "ребро %1"},
      {"colour answer", Text(E::ColourAnswer), "вершина %1 — %2"},
      {"flow answer", Text(E::FlowAnswer), "путь %1, поток %2"},
      {"export steps", caption("mExportSteps"), "Экспорт шагов алгоритма…"},
      {"export steps, spoken", window.Action("mExportSteps")->property("accessibleName").toString(),
       "Экспорт шагов алгоритма"},
      {"export steps hint", window.Action("mExportSteps")->toolTip(),
       "Каждый шаг последнего алгоритма картинкой: PDF или PNG и SVG"},
      {"no run to export", Text(E::NoRunToExport),
       "Сначала запустите алгоритм из меню «Алгоритмы»."},
      {"step caption", U(R::StepCaption), "Шаг "},
      {"step of", U(R::StepOf), " из "},
      {"before first", U(R::BeforeFirst), ": до первого шага"},
      {"reason column", U(R::Column), "причина"},
      {"path start", U(R::PathStart), " — начало: её метка 0 постоянна с самого начала"},
      {"path permanent", U(R::PathPermanent), " становится постоянной: её метка "},
      {"path least", U(R::PathLeast), " — наименьшая среди временных"},
      {"path through", U(R::PathThrough), " (путь через вершину "},
      {"path tie", U(R::PathTie), "; такая же у вершины "},
      {"path tie rule", U(R::PathTieRule), ", берётся меньший номер"},
      {"tree edge", U(R::TreeEdge), "Ребро "},
      {"tree weight", U(R::TreeWeight), " (вес "},
      {"tree taken", U(R::TreeTaken),
       ") взято: самое лёгкое из оставшихся, соединяет два разных дерева"},
      {"tree refused", U(R::TreeRefused), ") отвергнуто: вершины "},
      {"tree same tree", U(R::TreeSameTree), " уже в одном дереве, оно замкнуло бы цикл"},
      {"colour gets", U(R::ColourGets), " получает цвет "},
      {"colour no pairs", U(R::ColourNoPairs), ": никакие две вершины не соединены"},
      {"colour first", U(R::ColourFirst),
       ": начинает пару соединённых вершин, чьи окрестности пересекаются больше всего"},
      {"colour second", U(R::ColourSecond), ": вторая вершина начальной пары, соседка вершины "},
      {"colour most", U(R::ColourMost), ": у неё больше всего окрашенных соседей ("},
      {"colour least", U(R::ColourLeast),
       "), и это наименьший цвет, которого нет ни у одного из них"},
      {"colour neighbours", U(R::ColourNeighbours), " (у них: "},
      {"path", U(R::Path), "Путь "},
      {"augmenting", U(R::Augmenting),
       " — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); узкое место — "},
      {"step", U(R::Step), "шаг "},
      {"sends", U(R::Sends), ", по пути идёт "},
      {"cheapest", U(R::Cheapest), " — самый дешёвый путь в остаточной сети: стоимость единицы "},
      {"cheapest least", U(R::CheapestLeast), " — наименьшая; по нему идёт "},
      {"cheapest bound", U(R::CheapestBound), ", столько пропускает шаг "},
      {"cheapest required", U(R::CheapestRequired), ", столько ещё требуется"},
      {"vertex", U(R::Vertex), "Вершина "},
      {"and", U(R::And), " и "},
      {"bfs start", U(R::BfsStart), " — начало обхода: она одна в очереди"},
      {"bfs taken", U(R::BfsTaken), " берётся из очереди: она стоит в ней первой"},
      {"bfs new one", U(R::BfsNewOne), "; её новый сосед "},
      {"bfs joins one", U(R::BfsJoinsOne), " встаёт в конец очереди"},
      {"bfs new many", U(R::BfsNewMany), "; её новые соседи "},
      {"bfs join many", U(R::BfsJoinMany), " встают в конец очереди, меньший номер раньше"},
      {"bfs no new", U(R::BfsNoNew), "; новых соседей у неё нет"},
      {"dfs enter", U(R::DfsEnter), "Входим в вершину "},
      {"dfs start", U(R::DfsStart), " — начало обхода"},
      {"dfs least", U(R::DfsLeast), " — наименьший непосещённый сосед вершины "},
      {"dfs leave", U(R::DfsLeave), "Выходим из вершины "},
      {"dfs none left", U(R::DfsNoneLeft), ": у неё не осталось непосещённых соседей"},
      {"return", U(R::Return), "; возвращаемся в вершину "},
      {"dfs done", U(R::DfsDone), "; обход окончен"},
      {"component", U(R::Component), "Компонента "},
      {"component vertex", U(R::ComponentVertex), ": вершина "},
      {"component least", U(R::ComponentLeast),
       " — наименьшая из вершин, не вошедших ни в одну компоненту"},
      {"component reached", U(R::ComponentReached),
       "; в компоненту с ней входит всё, до чего от неё можно дойти: "},
      {"component both ways", U(R::ComponentBothWays),
       "; в компоненту с ней входит всё, с чем у неё есть пути в обе стороны: "},
      {"component alone", U(R::ComponentAlone), "; ни до одной другой вершины от неё не дойти"},
      {"component alone strong", U(R::ComponentAloneStrong),
       "; ни с одной другой вершиной у неё нет путей в обе стороны"},
      {"intermediate", U(R::Intermediate), "Промежуточная вершина "},
      {"shorter one", U(R::ShorterOne), ": путь через неё короче в клетке "},
      {"shorter many", U(R::ShorterMany), ": путь через неё короче в клетках "},
      {"instead", U(R::Instead), " вместо "},
      {"no shorter", U(R::NoShorter),
       " не улучшает ни одной клетки: путь через неё нигде не короче"},
      {"euler along", U(R::EulerAlong), "Идём по ребру "},
      {"euler least", U(R::EulerLeast), ": из неиспользованных рёбер вершины "},
      {"euler least end", U(R::EulerLeastEnd), " оно ведёт к наименьшему номеру"},
      {"euler joins", U(R::EulerJoins),
       " ложится в начало пути: у неё не осталось неиспользованных рёбер"},
      {"euler done", U(R::EulerDone), "; путь готов"},
      {"topo no arcs", U(R::TopoNoArcs), ": у неё не осталось входящих дуг"},
      {"topo least", U(R::TopoLeast), ", и её номер наименьший среди готовых (готовы также "},
      {"topo alone", U(R::TopoAlone), ", и других готовых нет"},
      {"topo earliest", U(R::TopoEarliest), "; раннее время "},
      {"topo along", U(R::TopoAlong), " по дуге "},
      {"topo longest", U(R::TopoLongest), ", наибольшее по входящим дугам"},
      {"topo start", U(R::TopoStart), "; раннее время 0: с неё начинается путь"},
      {"topo unreached", U(R::TopoUnreached), "; раннего времени нет: начало до неё не доходит"},
  });
}

// The same tables in English (--lang en), spelled out: the menus with their own keys, the
// questions and messages, the status and results, the matrices, the protocol's words, the
// shell's and the desktop's texts.
TEST(Texts, InEnglish) {
  // Sets the language for the whole process. It has to come before anything below, because texts
  // are looked up when they are asked for and the reasons of steps are worded when they are built;
  // a list of reasons made earlier would stay Russian.
  UseLanguage(Language::English);
  // Looks the constant up through Word at each call, so the same lambda gives "steps" now and
  // "шаги" once the language is set back, which the last check of this test uses.
  const auto word = [](const char* w) { return QString::fromStdString(Word(w)); };
  // Only converts the type: its argument has been put into the language already, by the Word of
  // its own namespace or by the run that worded it.
  const auto run = [](const std::string& text) { return QString::fromStdString(text); };
  // 1 -> 2 (7), 1 -> 3 (3), 3 -> 4 (6), 2 -> 4 (1): after 1 and 3, vertex 2 has 7, vertex 4 has 9.
  const PolyGraph digraph = GraphOf(false, {{40, 40}, {200, 40}, {40, 200}, {200, 200}},
                                    {{0, 1, 7}, {0, 2, 3}, {2, 3, 6}, {1, 3, 1}});
  // Vertices are counted from 0 in calls and from 1 in texts, so 0 and 3 are the vertices 1 and 4.
  // Vertex 1 is permanent first, with the labels 7 for vertex 2 and 3 for vertex 3; the smaller is
  // 3, so element 1 of the list speaks of vertex 3 reached through vertex 1.
  const std::vector<std::string> pathReasons = StepReasons(ShortestPath(digraph, 0, 3));
  // The search begins with vertex 1 alone in the queue. Its arcs lead to 2 and 3, so element 0
  // names both as new neighbours, and with two of them the plural wording is used.
  const std::vector<std::string> breadthReasons = StepReasons(BreadthFirst(digraph, 0));
  // These two checks guard the indexes used in the table, pathReasons[1] and breadthReasons[0];
  // reading past the end of a vector would be undefined behaviour, not a failed row.
  ASSERT_GE(pathReasons.size(), 2u);
  ASSERT_GE(breadthReasons.size(), 1u);
  // A learner's run on the same graph with the same ends. It keeps its state from answer to
  // answer, so the calls below have to stay in this order.
  PracticeRun practice(digraph, PracticeKind::ShortestPath, 0, 3);
  // Vertex 1, the start with label 0, is the first right answer.
  practice.Answer(PracticeAnswer{0});
  // Vertex 3 is the second right answer, 3 being less than 7. Making it permanent gives vertex 4
  // the label 3 + 6 = 9, while vertex 2 keeps 7, and the table's wrong answer builds on these two
  // labels.
  practice.Answer(PracticeAnswer{2});
  // Not a plain lookup: it gives the run another answer and returns the explanation. Answering 3,
  // that is vertex 4, is wrong as its label 9 is greater than the 7 of vertex 2, and it adds one
  // mistake. The elements of a braced list are evaluated in order, so the row "practice summary"
  // must stay after "practice label" to count "Steps: 2, mistakes: 1, hints: 0".
  const auto practiceWhy = [&practice](const PracticeAnswer& answer) {
    return practice.Answer(answer).Why;
  };
  // The same constants as in the Russian tables, reached through the lookup of their own part of
  // the program: Text, DesktopText, ShellText, FileText, and Word for the protocol, the runs and
  // the reasons. English captions have their own "&" letters. The row "capacity refused" joins
  // seven pieces and the sample "«x»", whose quotes come from the row and not from the
  // translation. The licence is compared as the constant holds it, with "\n\r" pairs, unlike the
  // About message of the shell's test, which has plain "\n".
  ExpectSpelled({
      {"file menu", Text(MenuTexts::File.Caption), "&File"},
      {"new", Text(MenuTexts::New.Caption), "&New graph"},
      {"load", Text(MenuTexts::Load.Caption), "&Load"},
      {"recent", Text(MenuTexts::Recent.Caption), "&Recent files"},
      {"save", Text(MenuTexts::Save.Caption), "&Save"},
      {"save as", Text(MenuTexts::SaveAs.Caption), "Save &as..."},
      {"close", Text(MenuTexts::Exiter.Caption), "&Close window"},
      {"exit all", Text(MenuTexts::ExitAll.Caption), "Quit the program"},
      {"edit menu", Text(MenuTexts::Edit.Caption), "&Edit"},
      {"capacities", Text(MenuTexts::EditProp.Caption), "Change capacities"},
      {"costs", Text(MenuTexts::EditPrice.Caption), "Change the cost matrix"},
      {"orient", Text(MenuTexts::Orient.Caption), "Set orientation"},
      {"unorient", Text(MenuTexts::UnOrient.Caption), "Remove orientation"},
      {"edit on", Text(MenuTexts::EditOn.Caption), "Start picture editing"},
      {"edit off", Text(MenuTexts::EditOff.Caption), "Accept changes"},
      {"algorithms", Text(MenuTexts::Algor.Caption), "&Algorithms"},
      {"dijkstra", Text(MenuTexts::Dejkstra.Caption), "Dijkstra (shortest path)"},
      {"dijkstra hint", Text(MenuTexts::Dejkstra.Hint), "Shortest path"},
      {"prim", Text(MenuTexts::Prim.Caption), "Prim–Kruskal (minimum spanning tree)"},
      {"colours", Text(MenuTexts::Colors.Caption), "Minimum Colouring"},
      {"max flow", Text(MenuTexts::FF.Caption), "Ford–Fulkerson (max flow)"},
      {"min-cost flow", Text(MenuTexts::MinFlow.Caption), "Busacker–Gowen (min-cost flow)"},
      {"protocol", Text(MenuTexts::Protocol.Caption), "Protocol"},
      {"image menu", Text(MenuTexts::Img.Caption), "&Image"},
      {"draw", Text(MenuTexts::Draw.Caption), "Show the whole graph"},
      {"help", Text(MenuTexts::Help.Caption), "Help"},
      {"undo", Text(MenuTexts::Undo.Caption), "Undo"},
      {"undo step",
       Text(MenuTexts::Undo.Caption) + Text(StepNames::QuoteStart) + Text(StepNames::MoveVertex) +
           Text(StepNames::QuoteEnd),
       "Undo “Move Vertex”"},
      {"export", Text(ExportTexts::ExportGraph.Caption), "Export the graph picture…"},
      {"preview", Text(ExportTexts::GraphPreview.Caption), "Print preview…"},
      {"import graph", Text(ExchangeTexts::Import.Caption), "&Import graph…"},
      {"add vertex", Text(ExchangeTexts::AddVertex.Caption), "Add &vertex"},
      {"circle layout", Text(ExchangeTexts::CircleLayout.Caption), "Arrange in a &circle"},
      {"force layout", Text(ExchangeTexts::SpringLayout.Caption), "&Force layout"},
      {"undo new vertex",
       Text(MenuTexts::Undo.Caption) + Text(StepNames::QuoteStart) +
           Text(ExchangeTexts::AddVertexStep) + Text(StepNames::QuoteEnd),
       "Undo “New Vertex”"},
      {"vertex limit", Text(ExchangeTexts::VertexLimit),
       "The graph already has 10 vertices: no more can be added."},
      {"breadth-first item", Text(GraphRunMenuTexts::Breadth.Caption), "Breadth-first search"},
      {"ends item", Text(TeachingTexts::Ends.Caption), "Source and sink…"},
      {"ends chosen", Text(TeachingTexts::EndsChosen).arg(2).arg(5),
       "Source: vertex 2, sink: vertex 5"},
      {"play", Text(TeachingTexts::Play), "Play"},
      {"pause", Text(TeachingTexts::Pause), "Pause"},
      {"speed", Text(TeachingTexts::SpeedNames[0]), "0.5 steps/s"},
      {"practice", Text(TeachingTexts::Practice), "Practice"},
      {"practice edge", Text(TeachingTexts::AskEdgeSecond).arg(3),
       "The first end is vertex 3; click the second."},
      {"export steps", Text(TeachingTexts::ExportSteps.Caption), "Export algorithm steps…"},
      {"capacity refused",
       Text(GridTexts::CapacityKind) + Text(GridTexts::Row) + "X1" + Text(GridTexts::Column) +
           "X3" + Text(GridTexts::NotTaken) + "«x»" + Text(GridTexts::CapacityEnd),
       "The capacity in row X1, column X3 was not accepted: «x».\n"},
      {"cost refused", Text(GridTexts::CostStart) + "1000" + Text(GridTexts::CostEnd),
       ".\nA cost is a whole number from 0 to 1000; an empty cell is a cost of 0."},
      {"mended", Text(WindowTexts::MendedStart) + "a.tgr" + Text(WindowTexts::MendedEnd),
       "The file “a.tgr” was read with corrections:\n"},
      {"job held", DesktopText(DesktopTexts::JobHeldByScheduler).arg("PDF"),
       "The job on the printer “PDF” is held: it is waiting in the queue and will be printed "
       "once it is released."},
      {"picture type", DesktopText(DesktopTexts::PictureTypeRefused).arg("a.bmp"),
       "The picture cannot be saved as “a.bmp”: the file name’s extension sets the picture "
       "type, and only PNG (*.png), SVG (*.svg) or PDF (*.pdf) pictures can be saved."},
      {"prompt 2", Text(PromptTexts[VertexCountPrompt]), "Enter the number of vertices"},
      {"prompt 3", Text(PromptTexts[RequiredFlowPrompt]), "Enter the required flow"},
      {"prompt 4", Text(PromptTexts[QuitQuestion]), "QUIT the whole application?"},
      {"prompt 5", Text(PromptTexts[HeaderPrompt]), "Enter the document title:"},
      {"prompt 6", Text(PromptTexts[CapacityPrompt]), "Enter the capacity"},
      {"error 0", Text(ErrorTexts[NotANumberError]),
       "The line must hold one\npositive whole number!"},
      {"error 2", Text(ErrorTexts[VertexCountError]), "The number of vertices must be from 2 to "},
      {"error 3", Text(ErrorTexts[RequiredFlowError]), "The required flow exceeds the maximum = "},
      {"error 4", Text(ErrorTexts[NoCostsError]),
       "No cost matrix is given!\nNot all the data for the problem are there."},
      {"too small", Text(NumberTooSmallText), "Enter a number greater than "},
      {"costs given", Text(StatusLabels::HasCosts), "Cost matrix given; "},
      {"directed", Text(StatusLabels::DirectedKind), "Digraph"},
      {"arcs", Text(StatusLabels::ArcCount), "Arcs = "},
      {"vertex selected", Text(StatusLabels::VertexSelected), "Selected vertex #"},
      {"shortest path", Text(ResultLabels::ShortestPath), "Shortest path weight = "},
      {"spanning tree", Text(ResultLabels::SpanningTree), "Min spanning tree weight = "},
      {"maximum flow", Text(ResultLabels::MaxFlow), "Maximum flow = "},
      {"flow cost", Text(ResultLabels::FlowCost), "Flow cost = "},
      {"weights", Text(MatrixTitles::Design), "Arc weight matrix "},
      {"flows", Text(MatrixTitles::Flows), "Arc flow matrix"},
      {"accept", Text(ControlTexts::Accept), "Accept"},
      {"done", Text(ControlTexts::Done), "Done"},
      {"cell", Text(AccessibleNames::CellPlace).arg("X1", "X3"), "Row X1, column X3"},
      {"caption", Text(WindowTexts::Caption), "Dugomer. Window #"},
      {"orient question", Text(WindowTexts::OrientQuestion),
       "The graph is undirected. Set the default orientation?"},
      {"save question",
       Text(WindowTexts::SaveQuestionStart) + "a.tgr" + Text(WindowTexts::SaveQuestionEnd),
       "Save the changes to the file\na.tgr?"},
      {"position", Text(ProtocolPanelTexts::Position).arg(2).arg(5), "Step 2 of 5"},
      {"steps", word(ProtocolTexts::Steps), "steps"},
      {"number column", word(ProtocolTexts::StepNumber), "#"},
      {"refused", word(ProtocolTexts::Refused), "rejected (would close a cycle)"},
      {"cut", word(ProtocolTexts::CutCapacity), "cut capacity"},
      {"colour 7", word(ProtocolTexts::ColourNames[7]), "light green"},
      {"run name", run(GraphRunTexts::Word(GraphRunTexts::TopologicalName)),
       "Topological order and critical path"},
      {"run legend", run(GraphRunTexts::Word(GraphRunTexts::StrongLegend)),
       "strongly connected components by their least vertex"},
      {"distance matrix", run(GraphRunTexts::Word(GraphRunTexts::DistancesTitle)),
       "Distance matrix"},
      {"slack", run(GraphRunTexts::Word(GraphRunTexts::Slack)), "slack"},
      {"euler odd", run(GraphRunTexts::EulerReasonText(EulerReason::OddVertices, 4)),
       "No Euler trail: vertices of odd degree: 4"},
      {"euler unbalanced", run(GraphRunTexts::EulerReasonText(EulerReason::Unbalanced, 2)),
       "No Euler trail: vertices whose in-degree and out-degree differ: 2"},
      {"practice label", run(practiceWhy(PracticeAnswer{3})),
       "Vertex 4 is not the right choice: its label 9 is greater than the label 7 of vertex 2"},
      {"practice summary", run(practice.Summary()), "Steps: 2, mistakes: 1, hints: 0"},
      {"path reason", run(pathReasons[1]),
       "Vertex 3 becomes permanent: its label 3 is the least among the temporary ones (the path "
       "through vertex 1)"},
      {"breadth-first reason", run(breadthReasons[0]),
       "Vertex 1 starts the search: it is alone in the queue; its new neighbours 2, 3 join the "
       "back of the queue, the lower number first"},
      {"reason column", run(ReasonTexts::Word(ReasonTexts::Column)), "reason"},
      {"tray new", ShellText(ShellTexts::NewWindow), "&New window"},
      {"tray about", ShellText(ShellTexts::About), "&About"},
      {"tray exit", ShellText(ShellTexts::Exit), "&Quit"},
      {"tray language", ShellText(ShellTexts::Language), "Language/Язык"},
      {"exit question", ShellText(ShellTexts::ExitQuestion),
       "Do you really want to CLOSE the application?"},
      {"licence", ShellText(ShellTexts::AboutLicence),
       "\n\r\n\rLicence: GPL-3.0-or-later (GNU GPL version 3 or later).\n\r"
       "This is free software; it comes with absolutely no warranty."},
      {"help missing", ShellText(ShellTexts::HelpMissing), "The help file was not found!"},
      {"file filter", DesktopText(DesktopTexts::FileFilter),
       "Text graph files|*.tgr|All files|*.*"},
      {"no printer", DesktopText(DesktopTexts::NoPrinter),
       "No printer is installed.\nSet up a default printer and print again."},
      {"png", FileText(FileTexts::PngFilter), "PNG image (*.png)"},
  });
  // Only the beginning of the help is compared, up to the end of the usage line, so the options
  // listed after it can change without touching this test.
  EXPECT_TRUE(ShellText(CommandLineTexts::Help).startsWith("Usage: dugomer [OPTION] [FILE...]\n"));
  // The language is shared by the tests of this program, and the others expect Russian captions,
  // so it has to be set back before this test ends.
  UseLanguage(Language::Russian);
  EXPECT_EQ(Text(MenuTexts::File.Caption), U("&Файл")) << "back in Russian";
  // The second check asks the protocol's words through the lambda that gave English above.
  // Together the two checks show that both lookups, Text and Word, follow the change back and keep
  // no English text from before.
  EXPECT_EQ(word(ProtocolTexts::Steps), U("шаги"));
}

}  // namespace

// Stands after the anonymous namespace has closed but uses its U and ExpectSpelled, which are
// visible to the end of this source file. Each menu item is checked in three forms that come from
// different places on the action: the caption, the spoken name and the hint.
TEST(Texts, GraphFilesOfOtherToolsAndTheGraphShapedByHand) {
  ScriptedDesktop desktop;
  TWorkForm form(desktop, 1);
  const WorkWindow window(&form);
  // The caption with its "&" and, for the commands that ask for a file, the closing "…".
  const auto caption = [&window](const char* name) { return window.Action(name)->text(); };
  // Reads the dynamic property that holds the spoken name; an action without it gives an empty
  // string and fails its row.
  const auto spoken = [&window](const char* name) {
    return window.Action(name)->property("accessibleName").toString();
  };
  // The rows expect a hint of its own for every item here. An action left without one would give
  // its caption instead, by the fallback of toolTip, and the row would fail.
  const auto hint = [&window](const char* name) { return window.Action(name)->toolTip(); };
  // A spoken name is the caption without the "&" and the "…": "Удалить верши&ну" is spoken as
  // "Удалить вершину", since a mark inside a word must not reach a screen reader. The six captions
  // use six different keys, И, Э, в, н, к and п; a caption added here should keep clear of them.
  // The step names stand without quotes because these are added when undo or redo quotes them, as
  // in “New Vertex” of the English table.
  ExpectSpelled({
      {"import", caption("mImport"), "&Импорт графа…"},
      {"import, spoken", spoken("mImport"), "Импорт графа"},
      {"import, hint", hint("mImport"), "Открыть граф из файла GraphML, DOT или CSV"},
      {"export", caption("mExportFile"), "&Экспорт графа…"},
      {"export, spoken", spoken("mExportFile"), "Экспорт графа"},
      {"export, hint", hint("mExportFile"),
       "Записать граф в файл GraphML, DOT, CSV или рисунок TikZ"},
      {"add vertex", caption("mAddVertex"), "Добавить &вершину"},
      {"add vertex, spoken", spoken("mAddVertex"), "Добавить вершину"},
      {"add vertex, hint", hint("mAddVertex"), "Поставить новую вершину там, где указатель"},
      {"remove vertex", caption("mRemoveVertex"), "Удалить верши&ну"},
      {"remove vertex, spoken", spoken("mRemoveVertex"), "Удалить вершину"},
      {"remove vertex, hint", hint("mRemoveVertex"),
       "Удалить вершину под указателем вместе с её дугами"},
      {"circle", caption("mCircle"), "Расставить по &кругу"},
      {"circle, spoken", spoken("mCircle"), "Расставить по кругу"},
      {"circle, hint", hint("mCircle"), "Расставить вершины по кругу в порядке номеров"},
      {"spring", caption("mSpring"), "Рас&править граф"},
      {"spring, spoken", spoken("mSpring"), "Расправить граф"},
      {"spring, hint", hint("mSpring"), "Раздвинуть вершины, стянув концы дуг"},
      {"step: new vertex", U(ExchangeTexts::AddVertexStep), "Новая вершина"},
      {"step: removed vertex", U(ExchangeTexts::RemoveVertexStep), "Удаление вершины"},
      {"step: circle", U(ExchangeTexts::CircleStep), "Расстановка по кругу"},
      {"step: spring", U(ExchangeTexts::SpringStep), "Расправление графа"},
      {"point a place", U(ExchangeTexts::PointNewVertex), "Щёлкните, где поставить вершину"},
      {"point a vertex", U(ExchangeTexts::PointOldVertex), "Щёлкните вершину, которую удалить"},
      {"ten vertices", U(ExchangeTexts::VertexLimit), "В графе уже 10 вершин: больше нельзя."},
      {"import filter", U(ExchangeTexts::AllImportable), "Графы других программ"},
      {"all files", U(ExchangeTexts::AllFiles), "Все файлы (*)"},
  });
}

DUGOMER_GUI_TEST_MAIN()
