// The texts of the messages about .tgr files (model/tgr_format.h, model/poly_graph.h): why a file
// was not read or written. UTF-8; a problem begins in lower case as it stands after a colon.
#pragma once

#include "model/message_words.h"

namespace TgrTexts {

// %1: the quoted file name.
inline constexpr MessageText Damaged{
    "TgrTexts", QT_TRANSLATE_NOOP("TgrTexts", "Не удалось записать файл %1: граф повреждён.")};
// %1: the quoted file name; %2: the problem.
inline constexpr MessageText NotRead{"TgrTexts",
                                     QT_TRANSLATE_NOOP("TgrTexts", "Файл %1 не прочитан: %2.")};
// %1: the quoted file name; %2: the limit in KiB.
inline constexpr MessageText TooLong{
    "TgrTexts",
    QT_TRANSLATE_NOOP("TgrTexts", "Файл %1 не прочитан: он длиннее %2 КиБ, это не файл графа.")};

// The problems: %1 the line, %2 the quoted token.
inline constexpr MessageText OutOfRange{
    "TgrTexts", QT_TRANSLATE_NOOP("TgrTexts", "в строке %1 %2 — число вне 32-битного диапазона")};
inline constexpr MessageText NotAnInteger{
    "TgrTexts", QT_TRANSLATE_NOOP("TgrTexts", "в строке %1 %2 не целое число")};
// %1: the line; %2: the coordinate; %3: the largest one.
inline constexpr MessageText CoordinateTooLarge{
    "TgrTexts", QT_TRANSLATE_NOOP("TgrTexts", "в строке %1 координата %2 больше %3")};
inline constexpr MessageText Empty{"TgrTexts", QT_TRANSLATE_NOOP("TgrTexts", "файл пуст")};
// %1: the quoted first line.
inline constexpr MessageText BadFirstLine{
    "TgrTexts",
    QT_TRANSLATE_NOOP("TgrTexts",
                      "первая строка должна содержать TRUE, FALSE или число вершин, а в ней %1")};
// %1: the count; %2: the largest one.
inline constexpr MessageText BadVertexCount{
    "TgrTexts", QT_TRANSLATE_NOOP("TgrTexts", "число вершин %1, а допускается от 0 до %2")};

}  // namespace TgrTexts
