// The user's texts of the desktop seam: the file dialogs' filter and what the printer says.
#pragma once

namespace DesktopTexts {
extern const char* const ProgramName;  // "Дугомер": the application's name and the job's creator
extern const char* const FileFilter;  // "Текстовые GRaph файлы|*.tgr|Все файлы|*.*"
extern const char* const NoPrinter;  // no default printer is installed
extern const char* const JobFailed;  // %1: the printer that could not start the job
}  // namespace DesktopTexts
