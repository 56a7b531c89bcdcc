// The texts of why the graph of the standard input was not read
// (tools/tgr_report/standard_input.h). UTF-8.
#pragma once

#include "model/message_words.h"

namespace StandardInputTexts {

// %1: the reason.
inline constexpr MessageText NotRead{
    "StandardInputTexts",
    QT_TRANSLATE_NOOP("StandardInputTexts", "Стандартный ввод не прочитан: %1.")};
// %1: the limit in KiB.
inline constexpr MessageText TooLong{
    "StandardInputTexts",
    QT_TRANSLATE_NOOP("StandardInputTexts",
                      "Стандартный ввод не прочитан: в нём больше %1 КиБ, это не граф.")};

}  // namespace StandardInputTexts
