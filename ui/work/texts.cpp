/*
 * Holds the work window's source strings as constant pointers to Russian UTF-8 literals, which
 * callers turn into the language in use by passing them to Text(). QT_TRANSLATE_NOOP leaves a
 * literal unchanged and only marks it for extraction under the context "WorkTexts", the same
 * context Text() looks in. The literal itself is the key, so changing one letter, space or line
 * break loses its translation until the translation files follow. Many strings are fragments that
 * callers join with numbers and names, so spaces at their ends matter. The header must be included
 * here: without its extern declarations these const objects would be local to this file and other
 * files would not link.
 */
#include "ui/work/texts.h"

// Indexed by PromptIndex, so order and size must follow that enum. VertexCountPrompt = 2 gives
// "Введите количество вершин", and its error is ErrorTexts[2], "Число вершин должно быть от 2 до
// ". Entries 4 and 5 have no such partner: the errors at those indices belong to the minimum-cost
// flow. A missing entry would still compile and leave a null pointer at the end.
const char* const PromptTexts[7] = {
    "",
    QT_TRANSLATE_NOOP("WorkTexts", "Введите № конечной вершины"),
    QT_TRANSLATE_NOOP("WorkTexts", "Введите количество вершин"),
    QT_TRANSLATE_NOOP("WorkTexts", "Введите требуемый поток"),
    QT_TRANSLATE_NOOP("WorkTexts", "Завершить РАБОТУ всего приложения ?"),
    QT_TRANSLATE_NOOP("WorkTexts", "Введите заголовок документа:"),
    QT_TRANSLATE_NOOP("WorkTexts", "Введите пропускную способность"),
};

// Indexed by ErrorIndex. Entries that end in a space are completed by a number the caller appends:
// a maximum flow of 12 gives "Требуемый поток превышает максимальный = 12". The others are whole
// messages. The '\n' inside a text is part of its translation key.
const char* const ErrorTexts[7] = {
    QT_TRANSLATE_NOOP("WorkTexts", "Строка должна содержать одно\nцелое положительное число!"),
    QT_TRANSLATE_NOOP("WorkTexts", "Кол-во вершин в графе всего "),
    QT_TRANSLATE_NOOP("WorkTexts", "Число вершин должно быть от 2 до "),
    QT_TRANSLATE_NOOP("WorkTexts", "Требуемый поток превышает максимальный = "),
    QT_TRANSLATE_NOOP("WorkTexts",
                      "Матрица стоимостей не задана!\nНет всех данных для решения задачи."),
    QT_TRANSLATE_NOOP("WorkTexts", "Ошибка в данных.\nПоток не был досчитан."),
    QT_TRANSLATE_NOOP("WorkTexts", "Максимальное значение для\nпропускной способности = "),
};

// The wording makes the bound exclusive: with 1 appended it reads "больше чем 1", so 2 is the
// first whole number it admits.
const char* const NumberTooSmallText = QT_TRANSLATE_NOOP("WorkTexts", "Введите число, больше чем ");

namespace StatusLabels {
// This label and NoCosts end in "; " so that another status text can follow without a separator of
// its own.
const char* const HasCosts = QT_TRANSLATE_NOOP("WorkTexts", "Матрица стоимостей задана; ");
const char* const NoCosts = QT_TRANSLATE_NOOP("WorkTexts", "Нет матрицы стоимостей; ");
const char* const UndirectedKind = QT_TRANSLATE_NOOP("WorkTexts", "Граф");
const char* const DirectedKind = QT_TRANSLATE_NOOP("WorkTexts", "Орграф");
const char* const VertexCount = QT_TRANSLATE_NOOP("WorkTexts", "Кол-во вершин = ");
// Edges and arcs have separate labels here and in the selection texts below, because the noun
// changes with the kind of graph; pick the one that matches UndirectedKind or DirectedKind.
const char* const EdgeCount = QT_TRANSLATE_NOOP("WorkTexts", "Кол-во ребер = ");
const char* const ArcCount = QT_TRANSLATE_NOOP("WorkTexts", "Количество дуг = ");
// There is no space after "№", so vertex 3 reads "Выделена вершина №3"; the edge and arc labels do
// end in a space.
const char* const VertexSelected = QT_TRANSLATE_NOOP("WorkTexts", "Выделена вершина №");
const char* const EdgeSelected = QT_TRANSLATE_NOOP("WorkTexts", "Выделено ребро ");
const char* const ArcSelected = QT_TRANSLATE_NOOP("WorkTexts", "Выделена дуга ");
// One entry for each status panel, in panel order, so removing one would shift those after it and
// leave the last pointer null. The version and the year are not marked for translation and read
// the same in every language.
const char* const Design[6] = {
    QT_TRANSLATE_NOOP("WorkTexts", "Дугомер"),
    "v. 1.5.",
    QT_TRANSLATE_NOOP("WorkTexts", "Команда «Дугомер»"),
    "2005",
    QT_TRANSLATE_NOOP("WorkTexts", "Разработчики Дугомера"),
    "",
};
}  // namespace StatusLabels

namespace ResultLabels {
// The labels of this group end in "= " and take the value directly. TeachingTexts::EndsSuffix can
// come after the value: weight 14 between ends 2 and 5 gives "Путь min веса = 14 (2→5)".
const char* const ShortestPath = QT_TRANSLATE_NOOP("WorkTexts", "Путь min веса = ");
const char* const SpanningTree = QT_TRANSLATE_NOOP("WorkTexts", "Остов min веса = ");
const char* const Colours = QT_TRANSLATE_NOOP("WorkTexts", "Количество цветов = ");
const char* const MaxFlow = QT_TRANSLATE_NOOP("WorkTexts", "Максимальный поток = ");
const char* const FlowCost = QT_TRANSLATE_NOOP("WorkTexts", "Стоимость потока = ");
}  // namespace ResultLabels

namespace MatrixTitles {
// Unlike the other titles this one ends in a space, which is part of its translation key.
const char* const Design = QT_TRANSLATE_NOOP("WorkTexts", "Матрица весов дуг ");
const char* const Capacities = QT_TRANSLATE_NOOP("WorkTexts", "Матрица пропускных способностей");
const char* const Costs = QT_TRANSLATE_NOOP("WorkTexts", "Матрица стоимостей дуг");
const char* const Flows = QT_TRANSLATE_NOOP("WorkTexts", "Матрица потоков по дугам");
}  // namespace MatrixTitles

namespace ControlTexts {
const char* const Welcome = QT_TRANSLATE_NOOP("WorkTexts", "Добро пожаловать!");
// TeachingTexts::AmountAccept has the same source text, so both buttons share one translation; a
// language that needs two different words would need a disambiguation in Text() as well.
const char* const Accept = QT_TRANSLATE_NOOP("WorkTexts", "Принять");
const char* const Cancel = QT_TRANSLATE_NOOP("WorkTexts", "Отмена");
const char* const Apply = QT_TRANSLATE_NOOP("WorkTexts", "Применить");
const char* const Done = QT_TRANSLATE_NOOP("WorkTexts", "Готово");
const char* const Back = QT_TRANSLATE_NOOP("WorkTexts", "Назад");
const char* const Forward = QT_TRANSLATE_NOOP("WorkTexts", "Вперёд");
const char* const CopyProtocol = QT_TRANSLATE_NOOP("WorkTexts", "Копировать");
}  // namespace ControlTexts

namespace MenuTexts {
// In a caption "&" marks the letter that picks the item from the keyboard; the accessible name
// leaves it out so that it is not spoken. The letters should differ within one menu: the file
// items here use Н, З, П, С, К and Р.
const MenuText File{QT_TRANSLATE_NOOP("WorkTexts", "&Файл"), QT_TRANSLATE_NOOP("WorkTexts", "Файл"),
                    ""};
const MenuText New{QT_TRANSLATE_NOOP("WorkTexts", "&Новый граф"),
                   QT_TRANSLATE_NOOP("WorkTexts", "Новый граф"), ""};
const MenuText Load{QT_TRANSLATE_NOOP("WorkTexts", "&Загрузить"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Загрузить"), ""};
const MenuText Recent{QT_TRANSLATE_NOOP("WorkTexts", "&Последние файлы"),
                      QT_TRANSLATE_NOOP("WorkTexts", "Последние файлы"), ""};
const MenuText Save{QT_TRANSLATE_NOOP("WorkTexts", "&Сохранить"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Сохранить"), ""};
// The mark stands on the second word because С already belongs to Save.
const MenuText SaveAs{QT_TRANSLATE_NOOP("WorkTexts", "Сохранить &как..."),
                      QT_TRANSLATE_NOOP("WorkTexts", "Сохранить как"), ""};
// The mark stands inside the word because З already belongs to Load.
const MenuText Exiter{QT_TRANSLATE_NOOP("WorkTexts", "Зак&рыть окно"),
                      QT_TRANSLATE_NOOP("WorkTexts", "Закрыть окно"), ""};
const MenuText ExitAll{QT_TRANSLATE_NOOP("WorkTexts", "Выход из программы"),
                       QT_TRANSLATE_NOOP("WorkTexts", "Выход из программы"), ""};
const MenuText Edit{QT_TRANSLATE_NOOP("WorkTexts", "&Правка"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Правка"), ""};
const MenuText EditProp{QT_TRANSLATE_NOOP("WorkTexts", "Изменить пропусные способности"),
                        QT_TRANSLATE_NOOP("WorkTexts", "Изменить пропускные способности"), ""};
const MenuText EditPrice{QT_TRANSLATE_NOOP("WorkTexts", "Изменить матрицу стоимостей"),
                         QT_TRANSLATE_NOOP("WorkTexts", "Изменить матрицу стоимостей"), ""};
// The undo history names its step after this item, as it does for UnOrient, so the wording must
// also read well in quotes: "Отменить «Задать ориентацию»".
const MenuText Orient{QT_TRANSLATE_NOOP("WorkTexts", "Задать ориентацию"),
                      QT_TRANSLATE_NOOP("WorkTexts", "Задать ориентацию"), ""};
const MenuText UnOrient{QT_TRANSLATE_NOOP("WorkTexts", "Убрать ориентацию"),
                        QT_TRANSLATE_NOOP("WorkTexts", "Убрать ориентацию"), ""};
const MenuText EditOn{QT_TRANSLATE_NOOP("WorkTexts", "Начать внешнее редактирование "),
                      QT_TRANSLATE_NOOP("WorkTexts", "Начать внешнее редактирование"), ""};
const MenuText EditOff{QT_TRANSLATE_NOOP("WorkTexts", "Принять изменения"),
                       QT_TRANSLATE_NOOP("WorkTexts", "Принять изменения"), ""};
// TeachingTexts::NoRunToExport and ProtocolPanelTexts::NoRun send the user to this menu by name,
// so a new name or translation must be carried into both sentences.
const MenuText Algor{QT_TRANSLATE_NOOP("WorkTexts", "&Алгоритмы"),
                     QT_TRANSLATE_NOOP("WorkTexts", "Алгоритмы"), ""};
// The caption adds in brackets what the algorithm finds, the accessible name keeps only the
// algorithm's name, and the hint describes the result; the three are translated separately.
const MenuText Dejkstra{QT_TRANSLATE_NOOP("WorkTexts", "Дейкстра (путь min веса)"),
                        QT_TRANSLATE_NOOP("WorkTexts", "Дейкстра"),
                        QT_TRANSLATE_NOOP("WorkTexts", "Наименьший путь")};
const MenuText Prim{QT_TRANSLATE_NOOP("WorkTexts", "Прим-Краскал (остов min веса)"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Прим-Краскал"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Наименьший остов")};
const MenuText Colors{QT_TRANSLATE_NOOP("WorkTexts", "Минимальная Раскраска"),
                      QT_TRANSLATE_NOOP("WorkTexts", "Минимальная раскраска"), ""};
const MenuText FF{QT_TRANSLATE_NOOP("WorkTexts", "Форд-Фалкерсон (max поток)"),
                  QT_TRANSLATE_NOOP("WorkTexts", "Форд-Фалкерсон"),
                  QT_TRANSLATE_NOOP("WorkTexts", "Max Поток")};
// This command relies on the tables above: RequiredFlowPrompt asks for the amount, and
// NoCostsError, RequiredFlowError and FlowNotFinishedError report why it could not be done.
const MenuText MinFlow{QT_TRANSLATE_NOOP("WorkTexts", "Басакер-Гоуэн (поток min стоимости)"),
                       QT_TRANSLATE_NOOP("WorkTexts", "Басакер-Гоуэн"),
                       QT_TRANSLATE_NOOP("WorkTexts", "Min Поток")};
// Caption, accessible name and ProtocolPanelTexts::Caption are the same source text and so share
// one translation.
const MenuText Protocol{QT_TRANSLATE_NOOP("WorkTexts", "Протокол"),
                        QT_TRANSLATE_NOOP("WorkTexts", "Протокол"),
                        QT_TRANSLATE_NOOP("WorkTexts", "Шаги последнего алгоритма")};
const MenuText Img{QT_TRANSLATE_NOOP("WorkTexts", "&Изображение"),
                   QT_TRANSLATE_NOOP("WorkTexts", "Изображение"), ""};
const MenuText Draw{QT_TRANSLATE_NOOP("WorkTexts", "Отобразить веь граф"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Отобразить весь граф"), ""};
const MenuText Copy{QT_TRANSLATE_NOOP("WorkTexts", "Скопировать граф в буфер"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Скопировать граф в буфер"), ""};
const MenuText CopyMatr{QT_TRANSLATE_NOOP("WorkTexts", "Скопировать матрицу в буфер"),
                        QT_TRANSLATE_NOOP("WorkTexts", "Скопировать матрицу в буфер"), ""};
const MenuText Print{QT_TRANSLATE_NOOP("WorkTexts", "Печать изображения графа"),
                     QT_TRANSLATE_NOOP("WorkTexts", "Печать изображения графа"), ""};
const MenuText MtrPrint{QT_TRANSLATE_NOOP("WorkTexts", "Печать изображения матрицы"),
                        QT_TRANSLATE_NOOP("WorkTexts", "Печать изображения матрицы"), ""};
const MenuText Help{QT_TRANSLATE_NOOP("WorkTexts", "Справка"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Справка"), ""};
// Has no trailing space, since StepNames::QuoteStart brings its own when a step's name is added.
const MenuText Undo{QT_TRANSLATE_NOOP("WorkTexts", "Отменить"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Отменить"), ""};
const MenuText Redo{QT_TRANSLATE_NOOP("WorkTexts", "Повторить"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Повторить"), ""};
}  // namespace MenuTexts

namespace StepNames {
// The leading space parts the quote from the verb: "Повторить" + " «" + "Разворот дуги" + "»"
// gives "Повторить «Разворот дуги»". Both quotes are marked, so a translation can use its own
// quotation marks.
const char* const QuoteStart = QT_TRANSLATE_NOOP("WorkTexts", " «");
const char* const QuoteEnd = QT_TRANSLATE_NOOP("WorkTexts", "»");
const char* const MoveVertex = QT_TRANSLATE_NOOP("WorkTexts", "Перемещение вершины");
const char* const NewArc = QT_TRANSLATE_NOOP("WorkTexts", "Новая дуга");
const char* const NewEdge = QT_TRANSLATE_NOOP("WorkTexts", "Новое ребро");
const char* const ReverseArc = QT_TRANSLATE_NOOP("WorkTexts", "Разворот дуги");
const char* const DeleteArc = QT_TRANSLATE_NOOP("WorkTexts", "Удаление дуги");
const char* const DeleteEdge = QT_TRANSLATE_NOOP("WorkTexts", "Удаление ребра");
const char* const Capacities = QT_TRANSLATE_NOOP("WorkTexts", "Изменение пропускных способностей");
const char* const Costs = QT_TRANSLATE_NOOP("WorkTexts", "Изменение стоимостей дуг");
// Worded differently from the menu's "Задать ориентацию", so the undo caption shows whether the
// orientation came from the menu or from the question a flow asked.
const char* const DefaultOrientation = QT_TRANSLATE_NOOP("WorkTexts", "Ориентация по умолчанию");
}  // namespace StepNames

namespace AccessibleNames {
const char* const Window = QT_TRANSLATE_NOOP("WorkTexts", "Рабочее окно");
const char* const Picture = QT_TRANSLATE_NOOP("WorkTexts", "Изображение графа");
const char* const MainMenu = QT_TRANSLATE_NOOP("WorkTexts", "Главное меню");
const char* const StatusBar = QT_TRANSLATE_NOOP("WorkTexts", "Строка состояния");
const char* const EmptyPanel = QT_TRANSLATE_NOOP("WorkTexts", "Пустая панель");
const char* const PromptPanel = QT_TRANSLATE_NOOP("WorkTexts", "Панель вопроса");
const char* const Answer = QT_TRANSLATE_NOOP("WorkTexts", "Ответ");
const char* const MatrixPanel = QT_TRANSLATE_NOOP("WorkTexts", "Панель матрицы");
const char* const Grid = QT_TRANSLATE_NOOP("WorkTexts", "Матрица");
const char* const CellEditor = QT_TRANSLATE_NOOP("WorkTexts", "Значение ячейки матрицы");
// Takes the headers, not bare numbers: "X1" and "X3" give "Строка X1, столбец X3". Numbered places
// let a translation put the column first.
const char* const CellPlace = QT_TRANSLATE_NOOP("WorkTexts", "Строка %1, столбец %2");
const char* const ProtocolSteps = QT_TRANSLATE_NOOP("WorkTexts", "Шаги алгоритма");
}  // namespace AccessibleNames

namespace ProtocolPanelTexts {
const char* const Caption = QT_TRANSLATE_NOOP("WorkTexts", "Протокол");
// The two adjacent literals join into one string and one translation key; the space that ends the
// first keeps "графа" and "протокол" apart.
const char* const NoRun = QT_TRANSLATE_NOOP(
    "WorkTexts",
    "Здесь появятся шаги алгоритма, запущенного из меню «Алгоритмы». После изменения графа "
    "протокол начинается заново.");
// %1 is the current step and %2 the total: "Шаг 3 из 8".
const char* const Position = QT_TRANSLATE_NOOP("WorkTexts", "Шаг %1 из %2");
const char* const CopyHint = QT_TRANSLATE_NOOP("WorkTexts", "Скопировать протокол в буфер обмена");
}  // namespace ProtocolPanelTexts

namespace WindowTexts {
const char* const DesignCaption = QT_TRANSLATE_NOOP("WorkTexts", "Дугомер. Рабочее окно");
// The window's number follows "№" directly: window 2 reads "Дугомер. Окно №2".
const char* const Caption = QT_TRANSLATE_NOOP("WorkTexts", "Дугомер. Окно №");
const char* const OrientQuestion =
    QT_TRANSLATE_NOOP("WorkTexts", "Граф не ориентирован. Задать ориентацию по умолчанию?");
// The '\n' puts the file name on a line of its own, and SaveQuestionEnd closes the question after
// it. The two halves are translated separately, so each must still fit around a name.
const char* const SaveQuestionStart =
    QT_TRANSLATE_NOOP("WorkTexts", "Сохранить изменения в файле \n");
const char* const SaveQuestionEnd = QT_TRANSLATE_NOOP("WorkTexts", " ?");
// The space at the end here and the one that starts ReplaceQuestionEnd set off the name: "Файл
// net.tgr уже существует. Заменить его?"
const char* const ReplaceQuestionStart = QT_TRANSLATE_NOOP("WorkTexts", "Файл ");
const char* const ReplaceQuestionEnd =
    QT_TRANSLATE_NOOP("WorkTexts", " уже существует. Заменить его?");
// The four file names are left unmarked, so extraction does not offer them to translators and they
// stay the same in every language.
const char* const NewFileName = "new.tgr";
const char* const ScratchFileName = "newgraph.tgr.bak";
const char* const GraphBitmapName = "graph.bmp";
const char* const MatrixBitmapName = "matrix.bmp";
// TWorkForm::mExportStepsClick builds its title from this pair as well: for net.tgr it is "Дугомер
// (net.tgr)". JobTitleEnd is not marked, yet goes through Text() there, which returns the source
// text when it finds no translation.
const char* const JobTitleStart = QT_TRANSLATE_NOOP("WorkTexts", "Дугомер (");
const char* const JobTitleEnd = ")";
const char* const PrintAborted = QT_TRANSLATE_NOOP("WorkTexts", "Печать была прервана!");
// Opens a quotation mark that MendedEnd closes, so both must use the same style of quotes.
// MendedEnd ends in '\n' so that the list of changes starts on a new line.
const char* const MendedStart = QT_TRANSLATE_NOOP("WorkTexts", "Файл «");
const char* const MendedEnd = QT_TRANSLATE_NOOP("WorkTexts", "» прочитан с поправками:\n");
}  // namespace WindowTexts

namespace GridTexts {
// The refusal is joined from these parts: "Стоимость" + " в строке " + "X1" + ", столбце " + "X3"
// + " не принята: " + the rejected text, and then the ending for its kind.
const char* const CapacityKind = QT_TRANSLATE_NOOP("WorkTexts", "Пропускная способность");
const char* const CostKind = QT_TRANSLATE_NOOP("WorkTexts", "Стоимость");
const char* const Row = QT_TRANSLATE_NOOP("WorkTexts", " в строке ");
const char* const Column = QT_TRANSLATE_NOOP("WorkTexts", ", столбце ");
// The feminine form agrees with both CapacityKind and CostKind; a translation of this one string
// must likewise fit either noun.
const char* const NotTaken = QT_TRANSLATE_NOOP("WorkTexts", " не принята: ");
const char* const CapacityEnd = ".\n";
// Begins with the full stop that ends the line with the rejected text; the largest value goes
// between this and CostEnd.
const char* const CostStart = QT_TRANSLATE_NOOP("WorkTexts", ".\nСтоимость — целое число от 0 до ");
const char* const CostEnd = QT_TRANSLATE_NOOP("WorkTexts", "; пустая ячейка — стоимость 0.");
}  // namespace GridTexts

namespace ExportTexts {
const MenuText ExportGraph{QT_TRANSLATE_NOOP("WorkTexts", "Экспорт изображения графа…"),
                           QT_TRANSLATE_NOOP("WorkTexts", "Экспорт изображения графа"), ""};
const MenuText ExportMatr{QT_TRANSLATE_NOOP("WorkTexts", "Экспорт изображения матрицы…"),
                          QT_TRANSLATE_NOOP("WorkTexts", "Экспорт изображения матрицы"), ""};
const MenuText GraphPrinting{QT_TRANSLATE_NOOP("WorkTexts", "Печать графа с выбором принтера"),
                             QT_TRANSLATE_NOOP("WorkTexts", "Печать графа с выбором принтера"), ""};
// MatrPreview has the same caption and so the same translation; only the accessible names tell the
// graph's item from the matrix's. The same holds for GraphPrintTo and MatrPrintTo.
const MenuText GraphPreview{QT_TRANSLATE_NOOP("WorkTexts", "Предварительный просмотр печати…"),
                            QT_TRANSLATE_NOOP("WorkTexts", "Предварительный просмотр печати графа"),
                            ""};
const MenuText GraphPrintTo{QT_TRANSLATE_NOOP("WorkTexts", "Печать…"),
                            QT_TRANSLATE_NOOP("WorkTexts", "Печать графа на выбранном принтере"),
                            ""};
const MenuText MatrPrinting{QT_TRANSLATE_NOOP("WorkTexts", "Печать матрицы с выбором принтера"),
                            QT_TRANSLATE_NOOP("WorkTexts", "Печать матрицы с выбором принтера"),
                            ""};
const MenuText MatrPreview{
    QT_TRANSLATE_NOOP("WorkTexts", "Предварительный просмотр печати…"),
    QT_TRANSLATE_NOOP("WorkTexts", "Предварительный просмотр печати матрицы"), ""};
const MenuText MatrPrintTo{QT_TRANSLATE_NOOP("WorkTexts", "Печать…"),
                           QT_TRANSLATE_NOOP("WorkTexts", "Печать матрицы на выбранном принтере"),
                           ""};
// Goes after the document's name, so net becomes net-matrix and the proposed matrix picture does
// not take the graph picture's name.
const char* const MatrixFileEnd = "-matrix";
// ProposedName in step_export.cpp falls back to this when nothing stands before the last dot:
// "net.v2.tgr" proposes "net.v2", while an empty name or ".tgr" proposes "graph".
const char* const UnnamedFile = "graph";
}  // namespace ExportTexts
