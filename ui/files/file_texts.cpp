/*
 * Holds the source strings of the picture file texts. QT_TRANSLATE_NOOP only marks them for
 * translation; FileText looks them up at run time by context and exact wording, so a reworded
 * string no longer finds its old translation.
 */
#include "ui/files/file_texts.h"

#include <QtGlobal>

namespace FileTexts {
const char* const ProgramName = QT_TRANSLATE_NOOP("FileTexts", "Дугомер");
const char* const NoBitmap = QT_TRANSLATE_NOOP(
    "FileTexts", "Не удалось записать файл «%1»: картинку не удалось представить в формате BMP.");
const char* const PngFilter = QT_TRANSLATE_NOOP("FileTexts", "Рисунок PNG (*.png)");
const char* const PngTwiceFilter = QT_TRANSLATE_NOOP("FileTexts", "Рисунок PNG, 2× (*.png)");
const char* const SvgFilter = QT_TRANSLATE_NOOP("FileTexts", "Рисунок SVG (*.svg)");
const char* const PdfFilter = QT_TRANSLATE_NOOP("FileTexts", "Документ PDF (*.pdf)");
const char* const NoPicture = QT_TRANSLATE_NOOP(
    "FileTexts", "Не удалось записать файл «%1»: картинку не удалось представить в формате %2.");
}  // namespace FileTexts
