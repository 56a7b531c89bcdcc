// The report's Russian texts. The result captions are those of the window's status bar; the
// protocols (--steps) and the values inside them are written in their words
// (view/protocol_texts.h).
#pragma once

#include "view/protocol_texts.h"  // QT_TRANSLATE_NOOP without Qt

namespace ReportTexts {

inline constexpr const char* UndirectedKind = QT_TRANSLATE_NOOP("ReportTexts", "Граф");
inline constexpr const char* DirectedKind = QT_TRANSLATE_NOOP("ReportTexts", "Орграф");
inline constexpr const char* VertexCount = QT_TRANSLATE_NOOP("ReportTexts", "Кол-во вершин = ");
inline constexpr const char* EdgeCount = QT_TRANSLATE_NOOP("ReportTexts", "Кол-во ребер = ");
inline constexpr const char* ArcCount = QT_TRANSLATE_NOOP("ReportTexts", "Количество дуг = ");
inline constexpr const char* HasCosts =
    QT_TRANSLATE_NOOP("ReportTexts", "Матрица стоимостей задана");
inline constexpr const char* NoCosts = QT_TRANSLATE_NOOP("ReportTexts", "Нет матрицы стоимостей");

inline constexpr const char* ShortestPath = QT_TRANSLATE_NOOP("ReportTexts", "Путь min веса = ");
inline constexpr const char* SpanningTree = QT_TRANSLATE_NOOP("ReportTexts", "Остов min веса = ");
inline constexpr const char* Colours = QT_TRANSLATE_NOOP("ReportTexts", "Количество цветов = ");
inline constexpr const char* MaxFlow = QT_TRANSLATE_NOOP("ReportTexts", "Максимальный поток = ");
inline constexpr const char* FlowCost = QT_TRANSLATE_NOOP("ReportTexts", "Стоимость потока = ");

inline constexpr const char* File = QT_TRANSLATE_NOOP("ReportTexts", "Файл: ");
inline constexpr const char* Path = QT_TRANSLATE_NOOP("ReportTexts", "  путь: ");
inline constexpr const char* NotReached =
    QT_TRANSLATE_NOOP("ReportTexts", "последняя вершина не достижима из первой");
inline constexpr const char* TooFewVertices =
    QT_TRANSLATE_NOOP("ReportTexts", "в графе меньше двух вершин");
inline constexpr const char* ReachedVertices =
    QT_TRANSLATE_NOOP("ReportTexts", "  достижимые вершины: ");
inline constexpr const char* TreeEdges = QT_TRANSLATE_NOOP("ReportTexts", "  рёбра остова: ");
inline constexpr const char* VertexColours = QT_TRANSLATE_NOOP("ReportTexts", "  цвета вершин: ");
inline constexpr const char* ArcFlows = QT_TRANSLATE_NOOP("ReportTexts", "  потоки по дугам: ");
inline constexpr const char* RequiredFlow =
    QT_TRANSLATE_NOOP("ReportTexts", "  требуемый поток = ");
inline constexpr const char* FlowComplete = QT_TRANSLATE_NOOP("ReportTexts", ", поток досчитан");
inline constexpr const char* FlowIncomplete =
    QT_TRANSLATE_NOOP("ReportTexts", ", поток не был досчитан");
inline constexpr const char* NoCostFlowCosts = QT_TRANSLATE_NOOP(
    "ReportTexts", "Стоимость потока: не считается, матрица стоимостей не задана");
inline constexpr const char* NoCostFlowAmount =
    QT_TRANSLATE_NOOP("ReportTexts", "Стоимость потока: не считается, требуемый поток равен 0");

inline constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "ReportTexts",
    "Использование: tgr-report [--json] [--flow N] [--orient] [--steps] [--picture ПАПКА]\n"
    "                          ФАЙЛ...\n"
    "Печатает для каждого файла графа (.tgr), что дают пять алгоритмов Дугомера.\n"
    "Файл «-» — стандартный ввод.\n"
    "  --json      по одному объекту JSON на файл, каждый в своей строке\n"
    "  --flow N    требуемый поток для потока min стоимости (N >= 1);\n"
    "              без него требуется максимальный поток\n"
    "  --orient    неориентированный граф перед расчётом потоков делается\n"
    "              ориентированным (ответ «Да» на вопрос об ориентации)\n"
    "  --steps     с шагами каждого алгоритма: порядок постоянных вершин, рёбра\n"
    "              остова, порядок раскраски, увеличивающие пути и минимальный\n"
    "              разрез, пути наименьшей стоимости\n"
    "  --picture ПАПКА\n"
    "              для каждого прочитанного файла ещё и картинка графа (вид весов),\n"
    "              как её рисует окно: ПАПКА/ИМЯ.png и ПАПКА/ИМЯ.svg, где ИМЯ — имя\n"
    "              файла без «.tgr» (для стандартного ввода — stdin); папка\n"
    "              создаётся, если её нет; дисплей не нужен\n"
    "  -h, --help  показать эту справку и выйти\n"
    "  -v, --version  показать версию и выйти\n"
    "Код завершения: 0, если прочитаны все файлы; 1, если какой-то файл не прочитан\n"
    "или его картинка не записана;\n"
    "2 при ошибке в командной строке.\n");
inline constexpr const char* Version =
    QT_TRANSLATE_NOOP("ReportTexts",
                      "tgr-report (Дугомер) %1\n"
                      "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней "
                      "<https://gnu.org/licenses/gpl.html>.\n"
                      "Это свободная программа: её можно изменять и распространять.\n"
                      "Никаких гарантий в пределах, допускаемых законом.\n");
inline constexpr const char* HelpHint =
    QT_TRANSLATE_NOOP("ReportTexts", "Подробнее: tgr-report --help\n");
inline constexpr const char* Program = "tgr-report: ";
inline constexpr const char* BadFlow =
    QT_TRANSLATE_NOOP("ReportTexts", "после --flow нужно целое число не меньше 1");
inline constexpr const char* UnknownOption = QT_TRANSLATE_NOOP("ReportTexts", "неизвестный ключ ");
inline constexpr const char* NoFiles =
    QT_TRANSLATE_NOOP("ReportTexts", "не указано ни одного файла");
inline constexpr const char* CannotRead =
    QT_TRANSLATE_NOOP("ReportTexts", "не удалось прочитать файл");

// The pictures (--picture).
inline constexpr const char* BadPicture =
    QT_TRANSLATE_NOOP("ReportTexts", "после --picture нужна папка");
inline constexpr const char* NoPictureFolder =
    QT_TRANSLATE_NOOP("ReportTexts", "не удалось создать папку для картинок ");
inline constexpr const char* NotAFolder = QT_TRANSLATE_NOOP("ReportTexts", "это не папка");
inline constexpr const char* StandardInputPicture = "stdin";
// "картинки файла «b/x.tgr» не записаны: «DIR/x.png» уже записан для файла «a/x.tgr»"
inline constexpr const char* SameNameStart = QT_TRANSLATE_NOOP("ReportTexts", "картинки файла ");
inline constexpr const char* SameNameMiddle = QT_TRANSLATE_NOOP("ReportTexts", " не записаны: ");
inline constexpr const char* SameNameEnd =
    QT_TRANSLATE_NOOP("ReportTexts", " уже записан для файла ");

}  // namespace ReportTexts
