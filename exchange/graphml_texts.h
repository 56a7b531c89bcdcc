// The texts of why a GraphML file was not imported (exchange/graphml_format.h). UTF-8; each
// begins in lower case, as it stands after a colon.
#pragma once

#include "model/message_words.h"

namespace GraphmlTexts {

inline constexpr MessageText GraphInGraph{
    "GraphmlTexts",
    QT_TRANSLATE_NOOP("GraphmlTexts",
                      "в нём граф внутри вершины или графа, а граф бывает только один")};
inline constexpr MessageText TwoGraphs{
    "GraphmlTexts", QT_TRANSLATE_NOOP("GraphmlTexts", "в нём больше одного графа")};
inline constexpr MessageText NoEdgeDefault{
    "GraphmlTexts",
    QT_TRANSLATE_NOOP("GraphmlTexts", "у графа не сказано, ориентирован ли он (edgedefault)")};
// %1: the quoted value.
inline constexpr MessageText BadEdgeDefault{
    "GraphmlTexts",
    QT_TRANSLATE_NOOP("GraphmlTexts", "у графа edgedefault %1, а бывает directed или undirected")};
// %1: the quoted id.
inline constexpr MessageText TwiceDescribed{
    "GraphmlTexts", QT_TRANSLATE_NOOP("GraphmlTexts", "вершина %1 описана дважды")};
inline constexpr MessageText TooManyEdges{
    "GraphmlTexts", QT_TRANSLATE_NOOP("GraphmlTexts", "в нём слишком много рёбер")};
inline constexpr MessageText Hyperedge{
    "GraphmlTexts",
    QT_TRANSLATE_NOOP("GraphmlTexts", "в нём гиперребро, а ребро соединяет две вершины")};
// %1: the line; %2: the quoted error of the XML reader.
inline constexpr MessageText NotXml{"GraphmlTexts",
                                    QT_TRANSLATE_NOOP("GraphmlTexts", "это не XML: строка %1, %2")};
inline constexpr MessageText NoGraph{"GraphmlTexts",
                                     QT_TRANSLATE_NOOP("GraphmlTexts", "в нём нет графа GraphML")};
// %1: the vertex; %2 and %3: the quoted coordinates.
inline constexpr MessageText BadCoordinates{
    "GraphmlTexts", QT_TRANSLATE_NOOP("GraphmlTexts", "у вершины %1 координаты %2 и %3 не числа")};
// %1: the quoted id.
inline constexpr MessageText NoSuchVertex{
    "GraphmlTexts",
    QT_TRANSLATE_NOOP("GraphmlTexts", "ребро ведёт к вершине %1, которой в нём нет")};
// %1: the edge; %2: the quoted value.
inline constexpr MessageText BadWeight{
    "GraphmlTexts", QT_TRANSLATE_NOOP("GraphmlTexts", "вес ребра %1 %2 не число")};
inline constexpr MessageText BadCost{
    "GraphmlTexts", QT_TRANSLATE_NOOP("GraphmlTexts", "стоимость ребра %1 %2 не число")};

}  // namespace GraphmlTexts
