// The texts of why a CSV matrix was not imported (model/csv_format.h). UTF-8; each begins in
// lower case, as it stands after a colon.
#pragma once

#include "model/message_words.h"

namespace CsvTexts {

inline constexpr MessageText Empty{"CsvTexts", QT_TRANSLATE_NOOP("CsvTexts", "файл пуст")};
// %1: the line; %2: the quoted cell.
inline constexpr MessageText NotANumber{"CsvTexts",
                                        QT_TRANSLATE_NOOP("CsvTexts", "в строке %1 %2 не число")};
// %1: the count of rows; %2: the line; %3: the count of its numbers.
inline constexpr MessageText NotSquare{
    "CsvTexts",
    QT_TRANSLATE_NOOP("CsvTexts", "матрица не квадратная: в ней %1 строк, а в строке %2 %3 чисел")};
// %1: the line.
inline constexpr MessageText ThirdBlock{
    "CsvTexts",
    QT_TRANSLATE_NOOP(
        "CsvTexts",
        "в строке %1 начинается третий блок, а в файле бывают только веса и стоимости")};
// %1: the largest count of rows.
inline constexpr MessageText TooManyRows{"CsvTexts",
                                         QT_TRANSLATE_NOOP("CsvTexts", "в нём больше %1 строк")};
inline constexpr MessageText NoWeights{
    "CsvTexts", QT_TRANSLATE_NOOP("CsvTexts", "в нём нет ни одной строки матрицы весов")};
// %1: the rows of the costs; %2: the rows of the weights.
inline constexpr MessageText CostRows{
    "CsvTexts",
    QT_TRANSLATE_NOOP("CsvTexts", "в матрице стоимостей %1 строк, а в матрице весов %2")};

}  // namespace CsvTexts
