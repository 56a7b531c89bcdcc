// The texts of the teaching aids, spelled out (tests/ui/texts_test.cpp spells them again).
#include "ui/work/teaching_texts.h"

namespace TeachingTexts {

// A MenuText is filled by position: caption, accessible name, hint. Only the caption ends in "…",
// so the first two are separate translation keys.
const MenuText Ends{QT_TRANSLATE_NOOP("WorkTexts", "Начало и конец…"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Начало и конец"),
                    QT_TRANSLATE_NOOP("WorkTexts", "Начало и конец пути и потоков")};
const char* const MakeSource = QT_TRANSLATE_NOOP("WorkTexts", "Сделать началом");
const char* const MakeSink = QT_TRANSLATE_NOOP("WorkTexts", "Сделать концом");
const char* const PictureMenu = QT_TRANSLATE_NOOP("WorkTexts", "Вершина");
const char* const EndsQuestion =
    QT_TRANSLATE_NOOP("WorkTexts", "Начало и конец (два номера вершин через пробел):");
// %1 is the number of vertices and so also the last valid number: with 6 vertices the range reads
// "от 1 до 6".
const char* const EndsRefused =
    QT_TRANSLATE_NOOP("WorkTexts", "Начало и конец — две разные вершины от 1 до %1");
const char* const EndsChosen =
    QT_TRANSLATE_NOOP("WorkTexts", "Начало — вершина %1, конец — вершина %2");
// The start is spelled out as 1 and only the last vertex is filled in: with 6 vertices left the
// message ends in "снова 1 и 6".
const char* const EndsFellBack = QT_TRANSLATE_NOOP(
    "WorkTexts", "Вершины начала или конца больше нет: начало и конец снова 1 и %1");
const char* const EndsReset = QT_TRANSLATE_NOOP(
    "WorkTexts", "Другой граф: начало и конец — снова первая и последняя вершины");
// Not marked for translation, as it holds only signs and numbers. The leading space parts it from
// the result before it: ends 2 and 5 give " (2→5)".
const char* const EndsSuffix = " (%1→%2)";

const char* const Play = QT_TRANSLATE_NOOP("WorkTexts", "Пуск");
const char* const Pause = QT_TRANSLATE_NOOP("WorkTexts", "Пауза");
const char* const PlayHint =
    QT_TRANSLATE_NOOP("WorkTexts", "Показать шаги один за другим (пробел)");
const char* const SpeedName = QT_TRANSLATE_NOOP("WorkTexts", "Скорость показа");
// Position is meaning here: the entries follow the order of ProtocolPlayer::Speeds, so both must
// be reordered or extended together. Each speed doubles the one before, from a step in two seconds
// to four steps a second.
const char* const SpeedNames[4] = {
    QT_TRANSLATE_NOOP("WorkTexts", "0,5 шага/с"), QT_TRANSLATE_NOOP("WorkTexts", "1 шаг/с"),
    QT_TRANSLATE_NOOP("WorkTexts", "2 шага/с"), QT_TRANSLATE_NOOP("WorkTexts", "4 шага/с")};

}  // namespace TeachingTexts

namespace TeachingTexts {

const char* const Practice = QT_TRANSLATE_NOOP("WorkTexts", "Тренажёр");
const char* const PracticePath = QT_TRANSLATE_NOOP("WorkTexts", "Кратчайший путь");
const char* const PracticeTree = QT_TRANSLATE_NOOP("WorkTexts", "Остов min веса");
const char* const PracticeColours = QT_TRANSLATE_NOOP("WorkTexts", "Раскраска");
const char* const PracticeFlow = QT_TRANSLATE_NOOP("WorkTexts", "Максимальный поток");
// Same source text as Practice, and Text() passes no disambiguation, so the submenu and the
// panel's title share one translation.
const char* const PracticeCaption = QT_TRANSLATE_NOOP("WorkTexts", "Тренажёр");
const char* const AskVertex =
    QT_TRANSLATE_NOOP("WorkTexts", "Щёлкните вершину, которая станет постоянной следующей.");
const char* const AskEdge =
    QT_TRANSLATE_NOOP("WorkTexts", "Щёлкните два конца ребра, которое войдёт в остов следующим.");
const char* const AskEdgeSecond =
    QT_TRANSLATE_NOOP("WorkTexts", "Первый конец — вершина %1; щёлкните второй.");
const char* const AskColour =
    QT_TRANSLATE_NOOP("WorkTexts", "Выберите цвет вершины %1 в строке цветов.");
// Quotes the caption in PathDone; if that caption or its translation changes, this sentence must
// follow. AskAmount is tied to AmountAccept in the same way.
const char* const AskPath = QT_TRANSLATE_NOOP(
    "WorkTexts", "Щёлкайте вершины увеличивающего пути от истока к стоку, затем «Путь готов»: %1");
const char* const AskAmount =
    QT_TRANSLATE_NOOP("WorkTexts", "Путь %1: сколько по нему пройдёт? Введите число и «Принять».");
const char* const Right = QT_TRANSLATE_NOOP("WorkTexts", "Верно.");
// The trailing space belongs to the translation key, so it must stay the same here and in the
// translation files.
const char* const Finished = QT_TRANSLATE_NOOP("WorkTexts", "Готово! ");
const char* const HintButton = QT_TRANSLATE_NOOP("WorkTexts", "Подсказка");
const char* const PathDone = QT_TRANSLATE_NOOP("WorkTexts", "Путь готов");
const char* const AmountAccept = QT_TRANSLATE_NOOP("WorkTexts", "Принять");
const char* const AmountName = QT_TRANSLATE_NOOP("WorkTexts", "Количество по пути");
const char* const PaletteName = QT_TRANSLATE_NOOP("WorkTexts", "Строка цветов");
const char* const StudentSteps = QT_TRANSLATE_NOOP("WorkTexts", "Шаги ученика");
const char* const StepColumn = "№";
const char* const AnswerColumn = QT_TRANSLATE_NOOP("WorkTexts", "Ответ");
const char* const VertexAnswer = QT_TRANSLATE_NOOP("WorkTexts", "вершина %1");
const char* const EdgeAnswer = QT_TRANSLATE_NOOP("WorkTexts", "ребро %1");
const char* const ColourAnswer = QT_TRANSLATE_NOOP("WorkTexts", "вершина %1 — %2");
const char* const FlowAnswer = QT_TRANSLATE_NOOP("WorkTexts", "путь %1, поток %2");
// BuildStepExportItem uses the hint as both tool tip and status tip; mExportStepsClick also hands
// the accessible name to the file dialog, so rewording it changes more than what a screen reader
// says.
const MenuText ExportSteps{
    QT_TRANSLATE_NOOP("WorkTexts", "Экспорт шагов алгоритма…"),
    QT_TRANSLATE_NOOP("WorkTexts", "Экспорт шагов алгоритма"),
    QT_TRANSLATE_NOOP("WorkTexts", "Каждый шаг последнего алгоритма картинкой: PDF или PNG и SVG")};
// Shown by mExportStepsClick when the document holds no last run, before a file name is asked for.
const char* const NoRunToExport =
    QT_TRANSLATE_NOOP("WorkTexts", "Сначала запустите алгоритм из меню «Алгоритмы».");

}  // namespace TeachingTexts
