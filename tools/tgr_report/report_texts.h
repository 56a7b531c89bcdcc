// The report's Russian texts. The result captions are those of the window's status bar; the
// protocols (--steps) and the values inside them are written in their words
// (view/protocol_texts.h).
#pragma once

namespace ReportTexts {

inline constexpr const char* UndirectedKind = "Граф";
inline constexpr const char* DirectedKind = "Орграф";
inline constexpr const char* VertexCount = "Кол-во вершин = ";
inline constexpr const char* EdgeCount = "Кол-во ребер = ";
inline constexpr const char* ArcCount = "Количество дуг = ";
inline constexpr const char* HasCosts = "Матрица стоимостей задана";
inline constexpr const char* NoCosts = "Нет матрицы стоимостей";

inline constexpr const char* ShortestPath = "Путь min веса = ";
inline constexpr const char* SpanningTree = "Остов min веса = ";
inline constexpr const char* Colours = "Количество цветов = ";
inline constexpr const char* MaxFlow = "Максимальный поток = ";
inline constexpr const char* FlowCost = "Стоимость потока = ";

inline constexpr const char* File = "Файл: ";
inline constexpr const char* Path = "  путь: ";
inline constexpr const char* NotReached = "последняя вершина не достижима из первой";
inline constexpr const char* TooFewVertices = "в графе меньше двух вершин";
inline constexpr const char* ReachedVertices = "  достижимые вершины: ";
inline constexpr const char* TreeEdges = "  рёбра остова: ";
inline constexpr const char* VertexColours = "  цвета вершин: ";
inline constexpr const char* ArcFlows = "  потоки по дугам: ";
inline constexpr const char* RequiredFlow = "  требуемый поток = ";
inline constexpr const char* FlowComplete = ", поток досчитан";
inline constexpr const char* FlowIncomplete = ", поток не был досчитан";
inline constexpr const char* NoCostFlowCosts =
    "Стоимость потока: не считается, матрица стоимостей не задана";
inline constexpr const char* NoCostFlowAmount =
    "Стоимость потока: не считается, требуемый поток равен 0";

inline constexpr const char* Usage =
    "Использование: tgr-report [--json] [--flow N] [--orient] [--steps] [--picture ПАПКА]\n"
    "                          [--source S] [--sink T] [--to ФОРМАТ ПАПКА] ФАЙЛ...\n"
    "Печатает для каждого файла графа (.tgr), что дают пять алгоритмов Дугомера.\n"
    "Читает и графы других программ: GraphML (.graphml), DOT (.gv, .dot), CSV (.csv).\n"
    "Файл «-» — стандартный ввод.\n"
    "  --json      по одному объекту JSON на файл, каждый в своей строке\n"
    "  --flow N    требуемый поток для потока min стоимости (N >= 1);\n"
    "              без него требуется максимальный поток\n"
    "  --orient    неориентированный граф перед расчётом потоков делается\n"
    "              ориентированным (ответ «Да» на вопрос об ориентации)\n"
    "  --steps     с шагами каждого алгоритма: порядок постоянных вершин, рёбра\n"
    "              остова, порядок раскраски, увеличивающие пути и минимальный\n"
    "              разрез, пути наименьшей стоимости, с причиной каждого шага;\n"
    "              с --picture ещё и картинки шагов каждого алгоритма:\n"
    "              ПАПКА/ИМЯ-path-step-00.png, … (path, tree, colours, flow, costflow)\n"
    "  --source S, --sink T\n"
    "              начало и конец пути и потоков (номера вершин); без них —\n"
    "              первая и последняя вершины; файл, где их нет или где они\n"
    "              совпадают, не считается (код 2)\n"
    "  --algorithms СПИСОК\n"
    "              только названные алгоритмы, через запятую: path, tree, colouring,\n"
    "              flow, costflow (пять алгоритмов меню), bfs, dfs, components,\n"
    "              distances, euler, topological (обходы в ширину и глубину,\n"
    "              компоненты, расстояния между всеми вершинами, эйлеров цикл или\n"
    "              путь, топологический порядок и критический путь) или all — все\n"
    "  --picture ПАПКА\n"
    "              для каждого прочитанного файла ещё и картинка графа (вид весов),\n"
    "              как её рисует окно: ПАПКА/ИМЯ.png и ПАПКА/ИМЯ.svg, где ИМЯ — имя\n"
    "              файла без «.tgr» (для стандартного ввода — stdin); папка\n"
    "              создаётся, если её нет; дисплей не нужен\n"
    "  --to ФОРМАТ ПАПКА\n"
    "              каждый прочитанный файл ещё и записать в ПАПКА/ИМЯ.ФОРМАТ, где\n"
    "              ФОРМАТ — graphml, gv, csv или tex (рисунок TikZ), а ИМЯ — имя\n"
    "              файла без расширения; папка создаётся, если её нет\n"
    "  -h, --help  показать эту справку и выйти\n"
    "  --version   показать версию и выйти\n"
    "Код завершения: 0, если прочитаны все файлы; 1, если какой-то файл не прочитан,\n"
    "его картинка или файл --to не записаны или не удалось записать сам отчёт;\n"
    "2 при ошибке в командной строке или в начале и конце для какого-то файла.\n";
inline constexpr const char* Version = "tgr-report (Дугомер) " DUGOMER_VERSION "\n";
inline constexpr const char* HelpHint = "Подробнее: tgr-report --help\n";
inline constexpr const char* Program = "tgr-report: ";
inline constexpr const char* BadTo = "после --to нужны формат (graphml, gv, csv или tex) и папка";
inline constexpr const char* BadFlow = "после --flow нужно целое число не меньше 1";
inline constexpr const char* BadAlgorithms =
    "после --algorithms нужен список через запятую из path, tree, colouring, flow, costflow, "
    "bfs, dfs, components, distances, euler, topological или all";
inline constexpr const char* UnknownOption = "неизвестный ключ ";
inline constexpr const char* NoFiles = "не указано ни одного файла";
inline constexpr const char* CannotRead = "не удалось прочитать файл";
// The warning for a graph the reader mended: start + (file + its quoted name, or standard
// input) + end + what was changed.
inline constexpr const char* MendedStart = "предупреждение: ";
inline constexpr const char* MendedFile = "файл ";
inline constexpr const char* StandardInput = "стандартный ввод";
inline constexpr const char* MendedEnd = " прочитан с поправками: ";
// "не удалось записать отчёт: на диске нет места"
inline constexpr const char* CannotWriteReport = "не удалось записать отчёт: ";
inline constexpr const char* OutputClosed = "стандартный вывод закрыт";

// The ends (--source, --sink).
inline constexpr const char* BadSource = "после --source нужен номер вершины от 1 до 10";
inline constexpr const char* BadSink = "после --sink нужен номер вершины от 1 до 10";
inline constexpr const char* SameEnds = "начало и конец должны быть разными вершинами";
inline constexpr const char* Ends = "Начало — вершина ";
inline constexpr const char* EndsSink = ", конец — вершина ";
inline constexpr const char* EndNotReached = "конец не достижим из начала";
// "x.tgr: в графе 3 вершины, начало и конец — 2 и 5: не считается"
inline constexpr const char* EndsOutside = ": в графе вершин ";
inline constexpr const char* EndsOutsideMiddle = ", а начало и конец — ";
inline constexpr const char* EndsOutsideAnd = " и ";
inline constexpr const char* EndsOutsideEnd = ": файл не считается";

// The pictures (--picture).
inline constexpr const char* BadPicture = "после --picture нужна папка";
inline constexpr const char* NoPictureFolder = "не удалось создать папку для картинок ";
inline constexpr const char* NotAFolder = "это не папка";
inline constexpr const char* StandardInputPicture = "stdin";
// "картинки файла «b/x.tgr» не записаны: «DIR/x.png» уже записан для файла «a/x.tgr»"
inline constexpr const char* SameNameStart = "картинки файла ";
inline constexpr const char* SameNameMiddle = " не записаны: ";
inline constexpr const char* SameNameEnd = " уже записан для файла ";

}  // namespace ReportTexts
