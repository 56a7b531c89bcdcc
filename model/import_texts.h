// The texts of why a graph of another tool's file cannot be held (model/exchange_graph.h). UTF-8;
// each begins in lower case, as it stands after a colon.
#pragma once

#include "model/message_words.h"

namespace ImportTexts {

// Numbers that are not finite.
inline constexpr MessageText NotANumber{"ImportTexts",
                                        QT_TRANSLATE_NOOP("ImportTexts", "не число")};
inline constexpr MessageText Infinity{"ImportTexts",
                                      QT_TRANSLATE_NOOP("ImportTexts", "бесконечность")};
inline constexpr MessageText MinusInfinity{"ImportTexts",
                                           QT_TRANSLATE_NOOP("ImportTexts", "минус бесконечность")};
// An edge or an arc as the problems name it: %1 and %2 its vertices.
inline constexpr MessageText EdgeName{"ImportTexts",
                                      QT_TRANSLATE_NOOP("ImportTexts", "ребра (%1, %2)")};
inline constexpr MessageText ArcName{"ImportTexts",
                                     QT_TRANSLATE_NOOP("ImportTexts", "дуги (%1, %2)")};

// %1: the count of vertices; %2: the largest one.
inline constexpr MessageText TooManyVertices{
    "ImportTexts",
    QT_TRANSLATE_NOOP("ImportTexts", "в нём %1 вершин, а в графе может быть не больше %2")};
inline constexpr MessageText Mixed{
    "ImportTexts", QT_TRANSLATE_NOOP("ImportTexts",
                                     "в нём есть и ориентированные, и неориентированные рёбра, а "
                                     "граф бывает только одного из этих видов")};
inline constexpr MessageText NoVertex{
    "ImportTexts", QT_TRANSLATE_NOOP("ImportTexts", "у одной из дуг нет вершины")};
// %1: the vertex.
inline constexpr MessageText Loop{
    "ImportTexts",
    QT_TRANSLATE_NOOP("ImportTexts",
                      "в нём петля у вершины %1, а дуга должна соединять две разные вершины")};
// %1: the edge or arc; %2: its number; %3: the largest one.
inline constexpr MessageText BadWeight{
    "ImportTexts",
    QT_TRANSLATE_NOOP("ImportTexts", "вес %1 равен %2, а допускается целое число от 1 до %3")};
inline constexpr MessageText BadCost{
    "ImportTexts",
    QT_TRANSLATE_NOOP("ImportTexts",
                      "стоимость %1 равна %2, а допускается целое число от 0 до %3")};
// %1 and %2: the vertices.
inline constexpr MessageText TwoEdges{
    "ImportTexts", QT_TRANSLATE_NOOP("ImportTexts", "между вершинами %1 и %2 больше одного ребра")};
inline constexpr MessageText TwoArcs{
    "ImportTexts",
    QT_TRANSLATE_NOOP("ImportTexts", "из вершины %1 в вершину %2 ведёт больше одной дуги")};
// %1: the vertex; %2 and %3: its point; %4: the largest coordinate.
inline constexpr MessageText OutsidePicture{
    "ImportTexts",
    QT_TRANSLATE_NOOP(
        "ImportTexts",
        "вершина %1 лежит вне рисунка, в точке (%2, %3), а координаты допускаются от 0 до %4")};

}  // namespace ImportTexts
