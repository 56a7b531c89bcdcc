// The user's texts of the desktop seam and what it keeps: the file dialogs' filter, the
// printer, the bitmap files, the list of recent files and the picture files.
#pragma once

namespace DesktopTexts {
extern const char* const ProgramName;  // "Дугомер": the application's name and the job's creator
extern const char* const FileFilter;  // "Текстовые GRaph файлы|*.tgr|Все файлы|*.*"
extern const char* const NoPrinter;        // no default printer is installed
extern const char* const JobFailed;        // %1: the printer that could not start the job
extern const char* const JobHeld;          // %1: the stopped printer, whose queue holds the job
extern const char* const NoBitmap;         // %1: the bitmap file the picture could not be put into
extern const char* const RecentGoneStart;  // "Файла «" + the file + end: gone from the disk
extern const char* const RecentGoneEnd;
// The export dialog's file types, and a picture that could not be made in a format.
extern const char* const PngFilter;       // "Рисунок PNG (*.png)"
extern const char* const PngTwiceFilter;  // "Рисунок PNG, 2× (*.png)": twice the pixels each way
extern const char* const SvgFilter;       // "Рисунок SVG (*.svg)"
extern const char* const PdfFilter;       // "Документ PDF (*.pdf)"
extern const char* const NoPicture;       // %1: the file, %2: the format
extern const char* const PrintFileFailed;  // %1: the PDF file the print dialog could not write
}  // namespace DesktopTexts
