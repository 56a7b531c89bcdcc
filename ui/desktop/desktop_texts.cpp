#include "ui/desktop/desktop_texts.h"

#include <QtGlobal>

namespace DesktopTexts {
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
const char* const RecentGoneStart = QT_TRANSLATE_NOOP("DesktopTexts", "Файла «");
const char* const RecentGoneEnd =
    QT_TRANSLATE_NOOP("DesktopTexts", "» больше нет. Он убран из списка последних файлов.");
const char* const PrintFileFailed =
    QT_TRANSLATE_NOOP("DesktopTexts", "Не удалось напечатать в файл «%1».");
}  // namespace DesktopTexts
