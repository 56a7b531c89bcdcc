#include "ui/desktop_texts.h"

namespace DesktopTexts {
const char* const ProgramName = "Дугомер";
const char* const FileFilter = "Текстовые GRaph файлы|*.tgr|Все файлы|*.*";
const char* const NoPrinter =
    "Принтер не установлен.\nУстановите принтер по умолчанию и повторите печать.";
const char* const JobFailed = "Не удалось начать печать на принтере «%1».";
}  // namespace DesktopTexts
