// The user's texts of the desktop seam and what it keeps: the file dialogs' filter, the
// printer and the list of recent files (the picture files' texts are in ui/files/file_texts.h).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace DesktopTexts {
extern const char* const FileFilter;  // "Текстовые GRaph файлы|*.tgr|Все файлы|*.*"
extern const char* const NoPrinter;  // no default printer is installed
extern const char* const JobFailed;  // %1: the printer that could not start the job
extern const char* const JobHeld;    // %1: the stopped printer, whose queue holds the job
// %1: a printer that runs, while the scheduler holds the job, or has stopped it.
extern const char* const JobHeldByScheduler;
extern const char* const JobStoppedByScheduler;
extern const char* const RecentGoneStart;  // "Файла «" + the file + end: gone from the disk
extern const char* const RecentGoneEnd;
extern const char* const PrintFileFailed;  // %1: the PDF file the print dialog could not write
// %1: the print's temporary file (quoted), %2: why it is not a whole PDF
extern const char* const TemporaryPrintFailed;
// The export dialog: %1 the name typed, with a suffix of no type the dialog offers.
extern const char* const PictureTypeRefused;
// %1 the name typed, a symbolic link; %2 the file it leads to, which the export writes.
extern const char* const LinkReplaceQuestion;  // that file exists
extern const char* const LinkCreateQuestion;   // it does not exist yet
}  // namespace DesktopTexts

// One of the texts above in the language in use (context "DesktopTexts").
inline QString DesktopText(const char* text) {
  return QCoreApplication::translate("DesktopTexts", text);
}
