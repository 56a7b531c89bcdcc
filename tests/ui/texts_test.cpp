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

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/desktop/desktop_texts.h"
#include "ui/files/file_texts.h"
#include "ui/language/language.h"
#include "ui/shell/main_form.h"
#include "ui/shell/shell_texts.h"
#include "ui/work/texts.h"
#include "view/protocol_texts.h"
#include "view/protocol_words.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

struct Spelled {
  const char* Where;
  QString Shown;
  const char* Literal;
};

void ExpectSpelled(const std::vector<Spelled>& table) {
  for (const Spelled& row : table) {
    EXPECT_EQ(row.Shown, U(row.Literal)) << row.Where;
  }
}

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
  ScriptedDesktop desktop;
  TWorkForm form(desktop, 1);
  const WorkWindow window(&form);
  struct Item {
    const char* Name;
    const char* Caption;
    const char* Hint;
  };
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
    SCOPED_TRACE(item.Name);
    QAction* action = window.Action(item.Name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), U(item.Caption));
    if (*item.Hint != '\0') {
      EXPECT_EQ(action->toolTip(), U(item.Hint));
      EXPECT_EQ(action->statusTip(), U(item.Hint));
    }
  }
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
  ScriptedDesktop desktop;
  TWorkForm form(desktop, 1);
  const auto shown = [&form](const char* name) {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
  };
  const auto button = [&shown](const char* name) {
    return static_cast<QPushButton*>(shown(name))->text();
  };
  const auto word = [](const char* text) { return QString::fromUtf8(text); };
  namespace P = ProtocolTexts;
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
  QDir::setCurrent(QString::fromStdString(ScratchFolder("texts-shell")));
  ScriptedDesktop desktop;
  TMainForm shell(desktop, false);
  QDir::setCurrent(previous);
  const auto item = [&shell](const char* name) {
    return shell.findChild<QAction*>(QString::fromLatin1(name));
  };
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

  item("About")->trigger();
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

  desktop.Messages.clear();
  desktop.Answers = {Answer::No};
  item("Exiter")->trigger();
  ASSERT_EQ(desktop.Messages.size(), 1u);
  ExpectSpelled({{"exit question", desktop.Messages[0].Text,
                  "Вы действительно хотите ЗАКРЫТЬ приложение ?"}});

  desktop.Messages.clear();
  shell.SetInstalledHelp(QStringLiteral("/nonexistent/help.html"));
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
  const auto caption = [&window](const char* name) { return window.Action(name)->text(); };
  const auto spoken = [&window](const char* name) {
    return window.Action(name)->property("accessibleName").toString();
  };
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

// The same tables in English (--lang en), spelled out: the menus with their own keys, the
// questions and messages, the status and results, the matrices, the protocol's words, the
// shell's and the desktop's texts.
TEST(Texts, InEnglish) {
  UseLanguage(Language::English);
  const auto word = [](const char* w) { return QString::fromStdString(Word(w)); };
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
  EXPECT_TRUE(ShellText(CommandLineTexts::Help).startsWith("Usage: dugomer [OPTION] [FILE...]\n"));
  UseLanguage(Language::Russian);
  EXPECT_EQ(Text(MenuTexts::File.Caption), U("&Файл")) << "back in Russian";
  EXPECT_EQ(word(ProtocolTexts::Steps), U("шаги"));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
