// The user's texts of the work window, all of them here, one table each (UTF-8). The prompt
// panel's two tables are addressed by the named indices below.
#pragma once

#include <QCoreApplication>
#include <QString>

// Questions of the prompt panel; entry 0 is empty. AskNumber takes the error message of the
// same index from ErrorTexts.
enum PromptIndex : int {
  EndVertexPrompt = 1,  // "Введите № конечной вершины" (no command asks it)
  VertexCountPrompt = 2,   // the new graph
  RequiredFlowPrompt = 3,  // the minimum-cost flow
  QuitQuestion = 4,        // the last window's close, asked in a message box
  HeaderPrompt = 5,        // the header line of a print
  CapacityPrompt = 6,      // a new arc drawn with the mouse
};
extern const char* const PromptTexts[7];

// Messages of the prompt panel and of the minimum-cost flow ('\n' breaks a line).
enum ErrorIndex : int {
  NotANumberError = 0,  // the answer is not a string of digits
  VertexTotalError = 1,  // "Кол-во вершин в графе всего " (no command shows it)
  VertexCountError = 2,      // + the largest vertex count
  RequiredFlowError = 3,     // + the maximum flow
  NoCostsError = 4,          // the minimum-cost flow without a cost matrix
  FlowNotFinishedError = 5,  // the required flow could not be sent
  CapacityError = 6,         // + the largest capacity
};
extern const char* const ErrorTexts[7];
// "Введите число, больше чем " + the lower bound.
extern const char* const NumberTooSmallText;

namespace StatusLabels {
extern const char* const HasCosts;        // "Матрица стоимостей задана; "
extern const char* const NoCosts;         // "Нет матрицы стоимостей; "
extern const char* const UndirectedKind;  // "Граф"
extern const char* const DirectedKind;    // "Орграф"
extern const char* const VertexCount;     // "Кол-во вершин = "
extern const char* const EdgeCount;       // "Кол-во ребер = "
extern const char* const ArcCount;        // "Количество дуг = "
extern const char* const VertexSelected;  // "Выделена вершина №"
extern const char* const EdgeSelected;    // "Выделено ребро "
extern const char* const ArcSelected;     // "Выделена дуга "
// The six panels' texts before the first document: "Дугомер", "v. 1.5.", the team's town,
// "2005", the team, and an empty panel.
extern const char* const Design[6];
}  // namespace StatusLabels

namespace ResultLabels {
extern const char* const ShortestPath;  // "Путь min веса = "
extern const char* const SpanningTree;  // "Остов min веса = "
extern const char* const Colours;       // "Количество цветов = "
extern const char* const MaxFlow;       // "Максимальный поток = "
extern const char* const FlowCost;      // "Стоимость потока = "
}  // namespace ResultLabels

namespace MatrixTitles {
extern const char* const Design;      // "Матрица весов дуг "
extern const char* const Capacities;  // "Матрица пропускных способностей"
extern const char* const Costs;       // "Матрица стоимостей дуг"
extern const char* const Flows;       // "Матрица потоков по дугам"
}  // namespace MatrixTitles

// Captions of the panels' controls.
namespace ControlTexts {
extern const char* const Welcome;  // "Добро пожаловать!", the prompt's caption before a question
extern const char* const Accept;        // "Принять"
extern const char* const Cancel;        // "Отмена"
extern const char* const Apply;         // "Применить"
extern const char* const Done;          // "Готово"
extern const char* const Back;          // "Назад", the protocol's step back
extern const char* const Forward;       // "Вперёд"
extern const char* const CopyProtocol;  // "Копировать"
}  // namespace ControlTexts

// One item of the main menu: its caption (with the & of its key), the name a screen reader
// speaks, and its hint (empty for none).
struct MenuText {
  const char* Caption;
  const char* Accessible;
  const char* Hint;
};
namespace MenuTexts {
extern const MenuText File, New, Load, Save, SaveAs, Exiter, ExitAll;
extern const MenuText Recent;  // "&Последние файлы", beside "&Загрузить"
extern const MenuText Edit, EditProp, EditPrice, Orient, UnOrient, EditOn, EditOff;
extern const MenuText Algor, Dejkstra, Prim, Colors, FF, MinFlow, Protocol;
extern const MenuText Img, Draw, Copy, CopyMatr, Print, MtrPrint;
extern const MenuText Help;
// Undo and redo, at the head of the Edit menu; while a step is there to take back or make
// again, the caption names it: "Отменить «" + the step's name + "»".
extern const MenuText Undo, Redo;
}  // namespace MenuTexts

// The names of the steps of the undo history, as the captions of undo and redo quote them.
namespace StepNames {
extern const char* const QuoteStart;  // " «"
extern const char* const QuoteEnd;    // "»"
extern const char* const MoveVertex;  // "Перемещение вершины"
extern const char* const NewArc;      // "Новая дуга"
extern const char* const NewEdge;     // "Новое ребро", in an undirected graph
extern const char* const ReverseArc;  // "Разворот дуги"
extern const char* const DeleteArc;   // "Удаление дуги"
extern const char* const DeleteEdge;  // "Удаление ребра"
extern const char* const Capacities;  // "Изменение пропускных способностей"
extern const char* const Costs;  // "Изменение стоимостей дуг"
extern const char* const DefaultOrientation;  // "Ориентация по умолчанию", asked by the flows
// "Задать ориентацию" and "Убрать ориентацию" are named as their menu items.
}  // namespace StepNames

// Names a screen reader speaks for controls that show no text of their own.
namespace AccessibleNames {
extern const char* const Window;       // "Рабочее окно"
extern const char* const Picture;      // "Изображение графа"
extern const char* const MainMenu;     // "Главное меню"
extern const char* const StatusBar;    // "Строка состояния"
extern const char* const EmptyPanel;   // "Пустая панель", status panel 5
extern const char* const PromptPanel;  // "Панель вопроса"
extern const char* const Answer;       // "Ответ"
extern const char* const MatrixPanel;  // "Панель матрицы"
extern const char* const Grid;         // "Матрица"
extern const char* const CellEditor;   // "Значение ячейки матрицы"
// The cell editor's description: %1 the row's header, %2 the column's ("X1", "X3").
extern const char* const CellPlace;      // "Строка %1, столбец %2"
extern const char* const ProtocolSteps;  // "Шаги алгоритма", the protocol's table
}  // namespace AccessibleNames

// The protocol panel; its table's words are those of the protocols (view/protocol_texts.h).
namespace ProtocolPanelTexts {
extern const char* const Caption;   // "Протокол"
extern const char* const NoRun;     // what the panel says before a run and after a change
extern const char* const Position;  // "Шаг %1 из %2"
extern const char* const CopyHint;  // the hint of "Копировать"
}  // namespace ProtocolPanelTexts

namespace WindowTexts {
extern const char* const DesignCaption;   // "Дугомер. Рабочее окно"
extern const char* const Caption;         // "Дугомер. Окно №"
extern const char* const OrientQuestion;  // "Граф не ориентирован. Задать ориентацию по умолчанию?"
// The save question: start + the file name + end.
extern const char* const SaveQuestionStart;  // "Сохранить изменения в файле \n"
extern const char* const SaveQuestionEnd;  // " ?"
// Asked before a file that did not come from the document is replaced: start + name + end.
extern const char* const ReplaceQuestionStart;  // "Файл "
extern const char* const ReplaceQuestionEnd;  // " уже существует. Заменить его?"
extern const char* const NewFileName;         // "new.tgr"
extern const char* const ScratchFileName;   // "newgraph.tgr.bak"
extern const char* const GraphBitmapName;   // "graph.bmp"
extern const char* const MatrixBitmapName;  // "matrix.bmp"
// The print job's title: start + the file name + end.
extern const char* const JobTitleStart;  // "Дугомер ("
extern const char* const JobTitleEnd;    // ")"
extern const char* const PrintAborted;   // "Печать была прервана!"
// Said once after a load that mended the file's matrices: start + the file name + end + what
// was changed, one part a line.
extern const char* const MendedStart;  // "Файл «"
extern const char* const MendedEnd;    // "» прочитан с поправками:\n"
}  // namespace WindowTexts

// "Применить" refusing a cell: start + the kind + row + the row header + column + the column
// header + quoted text + end + the largest value.
namespace GridTexts {
extern const char* const CapacityKind;  // "Пропускная способность"
extern const char* const CostKind;      // "Стоимость"
extern const char* const Row;           // " в строке "
extern const char* const Column;        // ", столбце "
extern const char* const NotTaken;      // " не принята: "
// After the quoted text of a capacity: ErrorTexts[CapacityError] and MaxWeight follow.
extern const char* const CapacityEnd;  // ".\n"
// After the quoted text of a cost: + MaxWeight + CostEnd.
extern const char* const CostStart;  // ".\nСтоимость — целое число от 0 до "
extern const char* const CostEnd;    // "; пустая ячейка — стоимость 0."
}  // namespace GridTexts

// The pictures for reports (PNG, SVG and PDF files of the graph and of the matrix) and the
// prints with a choice of printer: the items of the picture menu, whose accessible names also
// caption the export dialogs, and the end of the matrix picture's proposed name.
namespace ExportTexts {
extern const MenuText ExportGraph;  // "Экспорт изображения графа…"
extern const MenuText ExportMatr;   // "Экспорт изображения матрицы…"
extern const MenuText GraphPrinting;  // "Печать графа с выбором принтера", a submenu
extern const MenuText GraphPreview;  // "Предварительный просмотр печати…"
extern const MenuText GraphPrintTo;  // "Печать…"
extern const MenuText MatrPrinting;  // "Печать матрицы с выбором принтера", a submenu
extern const MenuText MatrPreview;  // "Предварительный просмотр печати…"
extern const MenuText MatrPrintTo;       // "Печать…"
extern const char* const MatrixFileEnd;  // "-matrix", after the document's name
extern const char* const UnnamedFile;    // "graph", for a document without a name
}  // namespace ExportTexts

// One of the texts above in the language in use (translations/dugomer_*.ts, context "WorkTexts").
inline QString Text(const char* text) {
  return QCoreApplication::translate("WorkTexts", text);
}
