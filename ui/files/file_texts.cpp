#include "ui/files/file_texts.h"

namespace FileTexts {
const char* const ProgramName = "Дугомер";
const char* const NoBitmap =
    "Не удалось записать файл «%1»: картинку не удалось представить в формате BMP.";
const char* const PngFilter = "Рисунок PNG (*.png)";
const char* const PngTwiceFilter = "Рисунок PNG, 2× (*.png)";
const char* const SvgFilter = "Рисунок SVG (*.svg)";
const char* const PdfFilter = "Документ PDF (*.pdf)";
const char* const NoPicture =
    "Не удалось записать файл «%1»: картинку не удалось представить в формате %2.";
}  // namespace FileTexts
