// The texts of why a DOT file was not imported (exchange/dot_format.h). UTF-8; each begins in
// lower case, as it stands after a colon.
#pragma once

#include "model/message_words.h"

namespace DotTexts {

inline constexpr MessageText TextAfterGraph{
    "DotTexts",
    QT_TRANSLATE_NOOP("DotTexts",
                      "в нём после графа есть ещё текст, а граф в файле должен быть один")};
inline constexpr MessageText NoGraph{"DotTexts",
                                     QT_TRANSLATE_NOOP("DotTexts", "в нём нет графа DOT")};
// %1: the quoted messages of the DOT reader.
inline constexpr MessageText NotDot{"DotTexts",
                                    QT_TRANSLATE_NOOP("DotTexts", "это не граф DOT: %1")};
// %1: the vertex; %2: the quoted position.
inline constexpr MessageText BadPosition{
    "DotTexts", QT_TRANSLATE_NOOP("DotTexts", "у вершины %1 положение %2 не пара чисел")};
// %1: the edge; %2: the quoted value.
inline constexpr MessageText BadWeight{"DotTexts",
                                       QT_TRANSLATE_NOOP("DotTexts", "вес ребра %1 %2 не число")};
inline constexpr MessageText BadCost{
    "DotTexts", QT_TRANSLATE_NOOP("DotTexts", "стоимость ребра %1 %2 не число")};

}  // namespace DotTexts
