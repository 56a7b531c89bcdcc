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
