#include "ui/desktop/desktop_texts.h"

namespace DesktopTexts {
const char* const FileFilter = "Текстовые GRaph файлы|*.tgr|Все файлы|*.*";
const char* const NoPrinter =
    "Принтер не установлен.\nУстановите принтер по умолчанию и повторите печать.";
const char* const JobFailed = "Не удалось начать печать на принтере «%1».";
const char* const JobHeld =
    "Принтер «%1» остановлен: задание ждёт в очереди и будет напечатано, когда принтер снова "
    "включат.";
const char* const JobHeldByScheduler =
    "Задание на принтере «%1» задержано: оно ждёт в очереди и будет напечатано, когда его "
    "отпустят.";
const char* const JobStoppedByScheduler =
    "Задание на принтере «%1» остановлено планировщиком печати и не печатается: его можно "
    "запустить снова или отменить в очереди принтера.";
const char* const RecentGoneStart = "Файла «";
const char* const RecentGoneEnd = "» больше нет. Он убран из списка последних файлов.";
const char* const PrintFileFailed = "Не удалось напечатать в файл «%1».";
const char* const PictureTypeRefused =
    "Рисунок нельзя записать в файл «%1»: тип рисунка задаёт окончание имени, а записать можно "
    "только рисунок PNG (*.png), SVG (*.svg) или PDF (*.pdf).";
const char* const LinkReplaceQuestion =
    "«%1» — ссылка на файл «%2», и рисунок будет записан в него.\nЗаменить файл «%2»?";
const char* const LinkCreateQuestion =
    "«%1» — ссылка на файл «%2», которого ещё нет, и рисунок будет записан в него.\n"
    "Создать файл «%2»?";
}  // namespace DesktopTexts
