// The texts of what the reader mended in a matrix of a file (model/matrix_mending.h). UTF-8; each
// begins in lower case, as the mendings stand one after another in a sentence.
#pragma once

#include "model/message_words.h"

namespace MendingTexts {

// %1: the count of edges.
inline constexpr MessageText Mirrored{
    "MendingTexts",
    QT_TRANSLATE_NOOP("MendingTexts",
                      "у ребра неориентированного графа число (вес или стоимость) стоит только с "
                      "одной стороны диагонали — взято для обеих (рёбер: %1)")};
// %1: the count of edges; %2: the first one's cell; %3: the number above the diagonal; %4: the one
// below.
inline constexpr MessageText DifferingWeights{
    "MendingTexts",
    QT_TRANSLATE_NOOP("MendingTexts",
                      "у ребра с двух сторон диагонали разные числа — взято число над диагональю "
                      "(рёбер: %1; первое %2: вес %3 и %4, взят %3)")};
inline constexpr MessageText DifferingCosts{
    "MendingTexts",
    QT_TRANSLATE_NOOP("MendingTexts",
                      "у ребра с двух сторон диагонали разные числа — взято число над диагональю "
                      "(рёбер: %1; первое %2: стоимость %3 и %4, взята %3)")};
// %1: the count of loops; %2: the first one's vertex.
inline constexpr MessageText Loops{
    "MendingTexts", QT_TRANSLATE_NOOP("MendingTexts",
                                      "число на диагонали — петля, а петля не дуга: отброшено "
                                      "(петель: %1; первая у вершины %2)")};

}  // namespace MendingTexts
