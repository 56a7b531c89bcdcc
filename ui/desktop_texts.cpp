/*
 * Holds the Russian wording as byte strings that the callers decode with QString::fromUtf8. Where
 * a text has %1 or %2, arg fills it in, so rewording must keep these markers.
 */
#include "ui/desktop_texts.h"

namespace DesktopTexts {
const char* const ProgramName = "Дугомер";
// Name and pattern alternate between the bars, and QtFilter reads them in pairs; a name left
// without a pattern would be dropped.
const char* const FileFilter = "Текстовые GRaph файлы|*.tgr|Все файлы|*.*";
const char* const NoPrinter =
    "Принтер не установлен.\nУстановите принтер по умолчанию и повторите печать.";
const char* const JobFailed = "Не удалось начать печать на принтере «%1».";
const char* const JobHeld =
    "Принтер «%1» остановлен: задание ждёт в очереди и будет напечатано, когда принтер снова "
    "включат.";
const char* const NoBitmap =
    "Не удалось записать файл «%1»: картинку не удалось представить в формате BMP.";
const char* const RecentGoneStart = "Файла «";
const char* const RecentGoneEnd = "» больше нет. Он убран из списка последних файлов.";
const char* const PngFilter = "Рисунок PNG (*.png)";
// PictureFileName finds the chosen type by its filter text, so this must differ from PngFilter.
const char* const PngTwiceFilter = "Рисунок PNG, 2× (*.png)";
const char* const SvgFilter = "Рисунок SVG (*.svg)";
const char* const PdfFilter = "Документ PDF (*.pdf)";
const char* const NoPicture =
    "Не удалось записать файл «%1»: картинку не удалось представить в формате %2.";
const char* const PrintFileFailed = "Не удалось напечатать в файл «%1».";
}  // namespace DesktopTexts
