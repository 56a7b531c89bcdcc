// The user's texts of the picture files: the program's name written into them as their
// creator, the export dialog's file types, and a picture that could not be put into a format.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace FileTexts {
extern const char* const ProgramName;  // "Дугомер": the application's name and the files' creator
extern const char* const NoBitmap;        // %1: the bitmap file the picture could not be put into
extern const char* const PngFilter;       // "Рисунок PNG (*.png)"
extern const char* const PngTwiceFilter;  // "Рисунок PNG, 2× (*.png)": twice the pixels each way
extern const char* const SvgFilter;       // "Рисунок SVG (*.svg)"
extern const char* const PdfFilter;       // "Документ PDF (*.pdf)"
extern const char* const NoPicture;       // %1: the file, %2: the format
}  // namespace FileTexts

// One of the texts above in the language in use (context "FileTexts").
inline QString FileText(const char* text) {
  return QCoreApplication::translate("FileTexts", text);
}
