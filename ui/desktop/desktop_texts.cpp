/*
 * Holds the Russian source texts of the desktop's messages, with numbered places for names and
 * reasons. QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it
 * is; the lookup happens later, in DesktopText. The context and the literal together are the key
 * of that lookup, so a reworded text shows untranslated until its translation is renewed.
 */
#include "ui/desktop/desktop_texts.h"

#include <QtGlobal>

namespace DesktopTexts {
// Labels and patterns alternate between the bars. QFileDialog expects another form, with the
// patterns in parentheses, so the text cannot go to it unchanged.
const char* const FileFilter =
    QT_TRANSLATE_NOOP("DesktopTexts", "Текстовые GRaph файлы|*.tgr|Все файлы|*.*");
const char* const NoPrinter = QT_TRANSLATE_NOOP(
    "DesktopTexts", "Принтер не установлен.\nУстановите принтер по умолчанию и повторите печать.");
const char* const JobFailed =
    QT_TRANSLATE_NOOP("DesktopTexts", "Не удалось начать печать на принтере «%1».");
const char* const JobHeld = QT_TRANSLATE_NOOP(
    "DesktopTexts",
    "Принтер «%1» остановлен: задание ждёт в очереди и будет напечатано, когда принтер снова "
    "включат.");
// The file's name goes between this half and the next, which begins with the closing quotation
// mark; translations must keep the two fitting together.
const char* const RecentGoneStart = QT_TRANSLATE_NOOP("DesktopTexts", "Файла «");
const char* const RecentGoneEnd =
    QT_TRANSLATE_NOOP("DesktopTexts", "» больше нет. Он убран из списка последних файлов.");
const char* const PrintFileFailed =
    QT_TRANSLATE_NOOP("DesktopTexts", "Не удалось напечатать в файл «%1».");
const char* const TemporaryPrintFailed =
    QT_TRANSLATE_NOOP("DesktopTexts", "Не удалось записать временный файл %1: %2.");
const char* const JobHeldByScheduler = QT_TRANSLATE_NOOP(
    "DesktopTexts",
    "Задание на принтере «%1» задержано: оно ждёт в очереди и будет напечатано, когда его "
    "отпустят.");
const char* const JobStoppedByScheduler = QT_TRANSLATE_NOOP(
    "DesktopTexts",
    "Задание на принтере «%1» остановлено планировщиком печати и не печатается: его можно "
    "запустить снова или отменить в очереди принтера.");
const char* const PictureTypeRefused = QT_TRANSLATE_NOOP(
    "DesktopTexts",
    "Рисунок нельзя записать в файл «%1»: тип рисунка задаёт окончание имени, а записать можно "
    "только рисунок PNG (*.png), SVG (*.svg) или PDF (*.pdf).");
// %2 stands twice, and QString::arg fills every occurrence of a marker, so the file is given once.
const char* const LinkReplaceQuestion = QT_TRANSLATE_NOOP(
    "DesktopTexts",
    "«%1» — ссылка на файл «%2», и рисунок будет записан в него.\nЗаменить файл «%2»?");
const char* const LinkCreateQuestion = QT_TRANSLATE_NOOP(
    "DesktopTexts",
    "«%1» — ссылка на файл «%2», которого ещё нет, и рисунок будет записан в него.\n"
    "Создать файл «%2»?");
}  // namespace DesktopTexts
