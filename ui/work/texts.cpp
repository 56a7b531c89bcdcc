#include "ui/work/texts.h"

const char* const PromptTexts[7] = {
    "",
    "Введите № конечной вершины",
    "Введите количество вершин",
    "Введите требуемый поток",
    "Завершить РАБОТУ всего приложения ?",
    "Введите заголовок документа:",
    "Введите пропускную способность",
};

const char* const ErrorTexts[7] = {
    "Строка должна содержать одно\nцелое положительное число!",
    "Кол-во вершин в графе всего ",
    "Число вершин должно быть от 2 до ",
    "Требуемый поток превышает максимальный = ",
    "Матрица стоимостей не задана!\nНет всех данных для решения задачи.",
    "Ошибка в данных.\nПоток не был досчитан.",
    "Максимальное значение для\nпропускной способности = ",
};

const char* const NumberTooSmallText = "Введите число, больше чем ";

namespace StatusLabels {
const char* const HasCosts = "Матрица стоимостей задана; ";
const char* const NoCosts = "Нет матрицы стоимостей; ";
const char* const UndirectedKind = "Граф";
const char* const DirectedKind = "Орграф";
const char* const VertexCount = "Кол-во вершин = ";
const char* const EdgeCount = "Кол-во ребер = ";
const char* const ArcCount = "Количество дуг = ";
const char* const VertexSelected = "Выделена вершина №";
const char* const EdgeSelected = "Выделено ребро ";
const char* const ArcSelected = "Выделена дуга ";
const char* const Design[6] = {
    "Дугомер", "v. 1.5.", "Команда «Дугомер»", "2005", "Разработчики Дугомера", "",
};
}  // namespace StatusLabels

namespace ResultLabels {
const char* const ShortestPath = "Путь min веса = ";
const char* const SpanningTree = "Остов min веса = ";
const char* const Colours = "Количество цветов = ";
const char* const MaxFlow = "Максимальный поток = ";
const char* const FlowCost = "Стоимость потока = ";
}  // namespace ResultLabels

namespace MatrixTitles {
const char* const Design = "Матрица весов дуг ";
const char* const Capacities = "Матрица пропускных способностей";
const char* const Costs = "Матрица стоимостей дуг";
const char* const Flows = "Матрица потоков по дугам";
}  // namespace MatrixTitles

namespace ControlTexts {
const char* const Welcome = "Добро пожаловать!";
const char* const Accept = "Принять";
const char* const Cancel = "Отмена";
const char* const Apply = "Применить";
const char* const Done = "Готово";
const char* const Back = "Назад";
const char* const Forward = "Вперёд";
const char* const CopyProtocol = "Копировать";
}  // namespace ControlTexts

namespace MenuTexts {
const MenuText File{"&Файл", "Файл", ""};
const MenuText New{"&Новый граф", "Новый граф", ""};
const MenuText Load{"&Загрузить", "Загрузить", ""};
const MenuText Recent{"&Последние файлы", "Последние файлы", ""};
const MenuText Save{"&Сохранить", "Сохранить", ""};
const MenuText SaveAs{"Сохранить &как...", "Сохранить как", ""};
const MenuText Exiter{"Зак&рыть окно", "Закрыть окно", ""};
const MenuText ExitAll{"Выход из программы", "Выход из программы", ""};
const MenuText Edit{"&Правка", "Правка", ""};
const MenuText EditProp{"Изменить пропусные способности", "Изменить пропускные способности", ""};
const MenuText EditPrice{"Изменить матрицу стоимостей", "Изменить матрицу стоимостей", ""};
const MenuText Orient{"Задать ориентацию", "Задать ориентацию", ""};
const MenuText UnOrient{"Убрать ориентацию", "Убрать ориентацию", ""};
const MenuText EditOn{"Начать внешнее редактирование ", "Начать внешнее редактирование", ""};
const MenuText EditOff{"Принять изменения", "Принять изменения", ""};
const MenuText Algor{"&Алгоритмы", "Алгоритмы", ""};
const MenuText Dejkstra{"Дейкстра (путь min веса)", "Дейкстра", "Наименьший путь"};
const MenuText Prim{"Прим-Краскал (остов min веса)", "Прим-Краскал", "Наименьший остов"};
const MenuText Colors{"Минимальная Раскраска", "Минимальная раскраска", ""};
const MenuText FF{"Форд-Фалкерсон (max поток)", "Форд-Фалкерсон", "Max Поток"};
const MenuText MinFlow{"Басакер-Гоуэн (поток min стоимости)", "Басакер-Гоуэн", "Min Поток"};
const MenuText Protocol{"Протокол", "Протокол", "Шаги последнего алгоритма"};
const MenuText Img{"&Изображение", "Изображение", ""};
const MenuText Draw{"Отобразить веь граф", "Отобразить весь граф", ""};
const MenuText Copy{"Скопировать граф в буфер", "Скопировать граф в буфер", ""};
const MenuText CopyMatr{"Скопировать матрицу в буфер", "Скопировать матрицу в буфер", ""};
const MenuText Print{"Печать изображения графа", "Печать изображения графа", ""};
const MenuText MtrPrint{"Печать изображения матрицы", "Печать изображения матрицы", ""};
const MenuText Help{"Справка", "Справка", ""};
const MenuText Undo{"Отменить", "Отменить", ""};
const MenuText Redo{"Повторить", "Повторить", ""};
}  // namespace MenuTexts

namespace StepNames {
const char* const QuoteStart = " «";
const char* const QuoteEnd = "»";
const char* const MoveVertex = "Перемещение вершины";
const char* const NewArc = "Новая дуга";
const char* const NewEdge = "Новое ребро";
const char* const ReverseArc = "Разворот дуги";
const char* const DeleteArc = "Удаление дуги";
const char* const DeleteEdge = "Удаление ребра";
const char* const Capacities = "Изменение пропускных способностей";
const char* const Costs = "Изменение стоимостей дуг";
const char* const DefaultOrientation = "Ориентация по умолчанию";
}  // namespace StepNames

namespace AccessibleNames {
const char* const Window = "Рабочее окно";
const char* const Picture = "Изображение графа";
const char* const MainMenu = "Главное меню";
const char* const StatusBar = "Строка состояния";
const char* const EmptyPanel = "Пустая панель";
const char* const PromptPanel = "Панель вопроса";
const char* const Answer = "Ответ";
const char* const MatrixPanel = "Панель матрицы";
const char* const Grid = "Матрица";
const char* const CellEditor = "Значение ячейки матрицы";
const char* const CellPlace = "Строка %1, столбец %2";
const char* const ProtocolSteps = "Шаги алгоритма";
}  // namespace AccessibleNames

namespace ProtocolPanelTexts {
const char* const Caption = "Протокол";
const char* const NoRun =
    "Здесь появятся шаги алгоритма, запущенного из меню «Алгоритмы». После изменения графа "
    "протокол начинается заново.";
const char* const Position = "Шаг %1 из %2";
const char* const CopyHint = "Скопировать протокол в буфер обмена";
}  // namespace ProtocolPanelTexts

namespace WindowTexts {
const char* const DesignCaption = "Дугомер. Рабочее окно";
const char* const Caption = "Дугомер. Окно №";
const char* const OrientQuestion = "Граф не ориентирован. Задать ориентацию по умолчанию?";
const char* const SaveQuestionStart = "Сохранить изменения в файле \n";
const char* const SaveQuestionEnd = " ?";
const char* const ReplaceQuestionStart = "Файл ";
const char* const ReplaceQuestionEnd = " уже существует. Заменить его?";
const char* const NewFileName = "new.tgr";
const char* const ScratchFileName = "newgraph.tgr.bak";
const char* const GraphBitmapName = "graph.bmp";
const char* const MatrixBitmapName = "matrix.bmp";
const char* const JobTitleStart = "Дугомер (";
const char* const JobTitleEnd = ")";
const char* const PrintAborted = "Печать была прервана!";
const char* const MendedStart = "Файл «";
const char* const MendedEnd = "» прочитан с поправками:\n";
}  // namespace WindowTexts

namespace GridTexts {
const char* const CapacityKind = "Пропускная способность";
const char* const CostKind = "Стоимость";
const char* const Row = " в строке ";
const char* const Column = ", столбце ";
const char* const NotTaken = " не принята: ";
const char* const CapacityEnd = ".\n";
const char* const CostStart = ".\nСтоимость — целое число от 0 до ";
const char* const CostEnd = "; пустая ячейка — стоимость 0.";
}  // namespace GridTexts

namespace ExportTexts {
const MenuText ExportGraph{"Экспорт изображения графа…", "Экспорт изображения графа", ""};
const MenuText ExportMatr{"Экспорт изображения матрицы…", "Экспорт изображения матрицы", ""};
const MenuText GraphPrinting{"Печать графа с выбором принтера", "Печать графа с выбором принтера",
                             ""};
const MenuText GraphPreview{"Предварительный просмотр печати…",
                            "Предварительный просмотр печати графа", ""};
const MenuText GraphPrintTo{"Печать…", "Печать графа на выбранном принтере", ""};
const MenuText MatrPrinting{"Печать матрицы с выбором принтера",
                            "Печать матрицы с выбором принтера", ""};
const MenuText MatrPreview{"Предварительный просмотр печати…",
                           "Предварительный просмотр печати матрицы", ""};
const MenuText MatrPrintTo{"Печать…", "Печать матрицы на выбранном принтере", ""};
const char* const MatrixFileEnd = "-matrix";
const char* const UnnamedFile = "graph";
}  // namespace ExportTexts
