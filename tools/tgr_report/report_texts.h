// The report's Russian texts. The result captions are those of the window's status bar; the
// protocols (--steps) and the values inside them are written in their words
// (view/protocol_texts.h).
#pragma once

#include "view/protocol_texts.h"  // QT_TRANSLATE_NOOP without Qt

namespace ReportTexts {

// The macro only marks a text for the translators under the context "ReportTexts" and leaves it
// unchanged. ReportText looks it up by that context and the text itself, so the Russian wording is
// both the key and the fallback: after any edit, even of a space, the old translation is no longer
// found and the Russian is printed.
inline constexpr const char* UndirectedKind = QT_TRANSLATE_NOOP("ReportTexts", "Граф");
inline constexpr const char* DirectedKind = QT_TRANSLATE_NOOP("ReportTexts", "Орграф");
inline constexpr const char* VertexCount = QT_TRANSLATE_NOOP("ReportTexts", "Кол-во вершин = ");
// Stands before the count for an undirected graph, ArcCount for a directed one; the number comes
// from the same field.
inline constexpr const char* EdgeCount = QT_TRANSLATE_NOOP("ReportTexts", "Кол-во ребер = ");
inline constexpr const char* ArcCount = QT_TRANSLATE_NOOP("ReportTexts", "Количество дуг = ");
inline constexpr const char* HasCosts =
    QT_TRANSLATE_NOOP("ReportTexts", "Матрица стоимостей задана");
inline constexpr const char* NoCosts = QT_TRANSLATE_NOOP("ReportTexts", "Нет матрицы стоимостей");

// These five captions end in " = " because the number is joined straight on. They also head the
// step pictures, so a change shows there too: a length of 7 gives "Путь min веса = 7" in both
// places.
inline constexpr const char* ShortestPath = QT_TRANSLATE_NOOP("ReportTexts", "Путь min веса = ");
inline constexpr const char* SpanningTree = QT_TRANSLATE_NOOP("ReportTexts", "Остов min веса = ");
inline constexpr const char* Colours = QT_TRANSLATE_NOOP("ReportTexts", "Количество цветов = ");
inline constexpr const char* MaxFlow = QT_TRANSLATE_NOOP("ReportTexts", "Максимальный поток = ");
inline constexpr const char* FlowCost = QT_TRANSLATE_NOOP("ReportTexts", "Стоимость потока = ");

inline constexpr const char* File = QT_TRANSLATE_NOOP("ReportTexts", "Файл: ");
// The two leading spaces set the detail lines under their result's caption, and a translation
// should keep them.
inline constexpr const char* Path = QT_TRANSLATE_NOOP("ReportTexts", "  путь: ");
// Used when no ends were given; EndNotReached takes its place when they were.
inline constexpr const char* NotReached =
    QT_TRANSLATE_NOOP("ReportTexts", "последняя вершина не достижима из первой");
// Takes the place of the path, before the question whether the last vertex was reached is asked.
inline constexpr const char* TooFewVertices =
    QT_TRANSLATE_NOOP("ReportTexts", "в графе меньше двух вершин");
inline constexpr const char* ReachedVertices =
    QT_TRANSLATE_NOOP("ReportTexts", "  достижимые вершины: ");
inline constexpr const char* TreeEdges = QT_TRANSLATE_NOOP("ReportTexts", "  рёбра остова: ");
inline constexpr const char* VertexColours = QT_TRANSLATE_NOOP("ReportTexts", "  цвета вершин: ");
inline constexpr const char* ArcFlows = QT_TRANSLATE_NOOP("ReportTexts", "  потоки по дугам: ");
// The number follows, then FlowComplete or FlowIncomplete on the same line, which is why those two
// begin with a comma: "требуемый поток = 4, поток досчитан".
inline constexpr const char* RequiredFlow =
    QT_TRANSLATE_NOOP("ReportTexts", "  требуемый поток = ");
inline constexpr const char* FlowComplete = QT_TRANSLATE_NOOP("ReportTexts", ", поток досчитан");
inline constexpr const char* FlowIncomplete =
    QT_TRANSLATE_NOOP("ReportTexts", ", поток не был досчитан");
// This and the next text are whole lines that replace the result of the min-cost flow, so they
// repeat its caption and end without " = ".
inline constexpr const char* NoCostFlowCosts = QT_TRANSLATE_NOOP(
    "ReportTexts", "Стоимость потока: не считается, матрица стоимостей не задана");
inline constexpr const char* NoCostFlowAmount =
    QT_TRANSLATE_NOOP("ReportTexts", "Стоимость потока: не считается, требуемый поток равен 0");

// One text for the translators, so any change to it asks for a new translation of the whole. The
// pieces join without a break, and each line needs its own \n. The formats and algorithm names are
// repeated in BadTo and BadAlgorithms and have to be changed together with them. The names in step
// pictures come from WriteStepPictureFiles and differ in one place: the pictures say "colours"
// where --algorithms takes "colouring".
inline constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "ReportTexts",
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
    "  -v, --version  показать версию и выйти\n"
    "Код завершения: 0, если прочитаны все файлы; 1, если какой-то файл не прочитан,\n"
    "его картинка или файл --to не записаны или не удалось записать сам отчёт;\n"
    "2 при ошибке в командной строке или в начале и конце для какого-то файла.\n");
// ReportVersion puts the version number in place of %1, so the mark has to survive in each
// translation. The text is several lines long and brings its own last newline.
inline constexpr const char* Version =
    QT_TRANSLATE_NOOP("ReportTexts",
                      "tgr-report (Дугомер) %1\n"
                      "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней "
                      "<https://gnu.org/licenses/gpl.html>.\n"
                      "Это свободная программа: её можно изменять и распространять.\n"
                      "Никаких гарантий в пределах, допускаемых законом.\n");
// Ends its own line, unlike the error texts below, which have no newline.
inline constexpr const char* HelpHint =
    QT_TRANSLATE_NOOP("ReportTexts", "Подробнее: tgr-report --help\n");
// Not marked for translation: the program's name reads the same in every language.
inline constexpr const char* Program = "tgr-report: ";
// States the same lower bound as Usage does for --flow, in words, so the two change together.
inline constexpr const char* BadFlow =
    QT_TRANSLATE_NOOP("ReportTexts", "после --flow нужно целое число не меньше 1");
// The space at the end lets the option be joined straight on.
inline constexpr const char* UnknownOption = QT_TRANSLATE_NOOP("ReportTexts", "неизвестный ключ ");
inline constexpr const char* NoFiles =
    QT_TRANSLATE_NOOP("ReportTexts", "не указано ни одного файла");
inline constexpr const char* CannotRead =
    QT_TRANSLATE_NOOP("ReportTexts", "не удалось прочитать файл");
// Names the four formats that Usage lists for --to; a new format needs both texts.
inline constexpr const char* BadTo = QT_TRANSLATE_NOOP("ReportTexts", "после --to нужны формат (graphml, gv, csv или tex) и папка");
// Names the same eleven algorithms as Usage, and "all". The two pieces join into one sentence, the
// first ending in the comma and space that part "costflow" from "bfs".
inline constexpr const char* BadAlgorithms =
    QT_TRANSLATE_NOOP("ReportTexts", "после --algorithms нужен список через запятую из path, tree, colouring, flow, costflow, "
    "bfs, dfs, components, distances, euler, topological или all");
// The warning for a graph the reader mended: start + (file + its quoted name, or standard
// input) + end + what was changed.
inline constexpr const char* MendedStart = QT_TRANSLATE_NOOP("ReportTexts", "предупреждение: ");
// Ends in a space for the name to follow, while MendedEnd begins with one, so it fits after a name
// and after StandardInput alike: "предупреждение: файл «x.tgr» прочитан с поправками: " and then
// the changes.
inline constexpr const char* MendedFile = QT_TRANSLATE_NOOP("ReportTexts", "файл ");
inline constexpr const char* StandardInput = QT_TRANSLATE_NOOP("ReportTexts", "стандартный ввод");
inline constexpr const char* MendedEnd = QT_TRANSLATE_NOOP("ReportTexts", " прочитан с поправками: ");
// "не удалось записать отчёт: на диске нет места"
inline constexpr const char* CannotWriteReport = QT_TRANSLATE_NOOP("ReportTexts", "не удалось записать отчёт: ");
inline constexpr const char* OutputClosed = QT_TRANSLATE_NOOP("ReportTexts", "стандартный вывод закрыт");

// The ends (--source, --sink).
inline constexpr const char* BadSource = QT_TRANSLATE_NOOP("ReportTexts", "после --source нужен номер вершины от 1 до 10");
// The range from 1 to 10 is part of the wording here and in BadSource, so another limit on
// vertices means new texts and new translations for both.
inline constexpr const char* BadSink = QT_TRANSLATE_NOOP("ReportTexts", "после --sink нужен номер вершины от 1 до 10");
// Equal ends are an error of their own, apart from a number out of range; Usage gives it code 2.
inline constexpr const char* SameEnds = QT_TRANSLATE_NOOP("ReportTexts", "начало и конец должны быть разными вершинами");
// Joined in WriteText with EndsSink on one line. The ends are held from 0 and shown from 1: a
// Source of 1 and a Sink of 4 give "Начало — вершина 2, конец — вершина 5".
inline constexpr const char* Ends = QT_TRANSLATE_NOOP("ReportTexts", "Начало — вершина ");
inline constexpr const char* EndsSink = QT_TRANSLATE_NOOP("ReportTexts", ", конец — вершина ");
// The counterpart of NotReached for ends that were given, when the path between them is empty.
inline constexpr const char* EndNotReached = QT_TRANSLATE_NOOP("ReportTexts", "конец не достижим из начала");
// "x.tgr: в графе 3 вершины, начало и конец — 2 и 5: не считается"
inline constexpr const char* EndsOutside = QT_TRANSLATE_NOOP("ReportTexts", ": в графе вершин ");
// The pieces take three numbers in turn: ": в графе вершин 3, а начало и конец — 2 и 5: файл не
// считается". The count stands after the noun, so the Russian word keeps one form for any number.
inline constexpr const char* EndsOutsideMiddle = QT_TRANSLATE_NOOP("ReportTexts", ", а начало и конец — ");
inline constexpr const char* EndsOutsideAnd = QT_TRANSLATE_NOOP("ReportTexts", " и ");
inline constexpr const char* EndsOutsideEnd = QT_TRANSLATE_NOOP("ReportTexts", ": файл не считается");

// The pictures (--picture).
inline constexpr const char* BadPicture =
    QT_TRANSLATE_NOOP("ReportTexts", "после --picture нужна папка");
// MakeFolder joins the quoted folder name, a colon and the cause to this, hence the space at the
// end.
inline constexpr const char* NoPictureFolder =
    QT_TRANSLATE_NOOP("ReportTexts", "не удалось создать папку для картинок ");
// The cause MakeFolder gives when something other than a folder already stands at the path;
// otherwise the system's own reason is shown.
inline constexpr const char* NotAFolder = QT_TRANSLATE_NOOP("ReportTexts", "это не папка");
// A file name and not a message, so it is neither marked nor translated: PictureName and
// ExchangeName both return it, and the files are called the same in every language.
inline constexpr const char* StandardInputPicture = "stdin";
// "картинки файла «b/x.tgr» не записаны: «DIR/x.png» уже записан для файла «a/x.tgr»"
inline constexpr const char* SameNameStart = QT_TRANSLATE_NOOP("ReportTexts", "картинки файла ");
// Files from different folders can ask for the same picture: "a/x.tgr" and "b/x.tgr" both give the
// name "x". The message takes three names, and the spaces around its pieces are part of the texts.
inline constexpr const char* SameNameMiddle = QT_TRANSLATE_NOOP("ReportTexts", " не записаны: ");
inline constexpr const char* SameNameEnd =
    QT_TRANSLATE_NOOP("ReportTexts", " уже записан для файла ");

}  // namespace ReportTexts
