// The texts of the teaching aids, spelled out (tests/ui/texts_test.cpp spells them again).
#include "ui/work/teaching_texts.h"

namespace TeachingTexts {

const MenuText Ends{"Начало и конец…", "Начало и конец", "Начало и конец пути и потоков"};
const char* const MakeSource = "Сделать началом";
const char* const MakeSink = "Сделать концом";
const char* const PictureMenu = "Вершина";
const char* const EndsQuestion = "Начало и конец (два номера вершин через пробел):";
const char* const EndsRefused = "Начало и конец — две разные вершины от 1 до %1";
const char* const EndsChosen = "Начало — вершина %1, конец — вершина %2";
const char* const EndsFellBack = "Вершины начала или конца больше нет: начало и конец снова 1 и %1";
const char* const EndsReset = "Другой граф: начало и конец — снова первая и последняя вершины";
const char* const EndsSuffix = " (%1→%2)";

const char* const Play = "Пуск";
const char* const Pause = "Пауза";
const char* const PlayHint = "Показать шаги один за другим (пробел)";
const char* const SpeedName = "Скорость показа";
const char* const SpeedNames[4] = {"0,5 шага/с", "1 шаг/с", "2 шага/с", "4 шага/с"};

}  // namespace TeachingTexts

namespace TeachingTexts {

const char* const Practice = "Тренажёр";
const char* const PracticePath = "Кратчайший путь";
const char* const PracticeTree = "Остов min веса";
const char* const PracticeColours = "Раскраска";
const char* const PracticeFlow = "Максимальный поток";
const char* const PracticeCaption = "Тренажёр";
const char* const AskVertex = "Щёлкните вершину, которая станет постоянной следующей.";
const char* const AskEdge = "Щёлкните два конца ребра, которое войдёт в остов следующим.";
const char* const AskEdgeSecond = "Первый конец — вершина %1; щёлкните второй.";
const char* const AskColour = "Выберите цвет вершины %1 в строке цветов.";
const char* const AskPath =
    "Щёлкайте вершины увеличивающего пути от истока к стоку, затем «Путь готов»: %1";
const char* const AskAmount = "Путь %1: сколько по нему пройдёт? Введите число и «Принять».";
const char* const Right = "Верно.";
const char* const Finished = "Готово! ";
const char* const HintButton = "Подсказка";
const char* const PathDone = "Путь готов";
const char* const AmountAccept = "Принять";
const char* const AmountName = "Количество по пути";
const char* const PaletteName = "Строка цветов";
const char* const StudentSteps = "Шаги ученика";
const char* const StepColumn = "№";
const char* const AnswerColumn = "Ответ";
const char* const VertexAnswer = "вершина %1";
const char* const EdgeAnswer = "ребро %1";
const char* const ColourAnswer = "вершина %1 — %2";
const char* const FlowAnswer = "путь %1, поток %2";
const MenuText ExportSteps{"Экспорт шагов алгоритма…", "Экспорт шагов алгоритма",
                           "Каждый шаг последнего алгоритма картинкой: PDF или PNG и SVG"};
const char* const NoRunToExport = "Сначала запустите алгоритм из меню «Алгоритмы».";

}  // namespace TeachingTexts
