// The words of the practice of a run, UTF-8: why an answer is not a right next step, and the
// counts at the end. The explanations are sentences put together from these parts.
#pragma once

namespace PracticeTexts {

inline constexpr const char* Vertex = "Вершина ";
inline constexpr const char* NotFit = " не годится: ";
// The shortest path.
inline constexpr const char* AlreadyPermanent = "её метка уже постоянна";
inline constexpr const char* NoLabel = "до неё ещё нет пути, её метка ∞";
inline constexpr const char* ItsLabel = "её метка ";
inline constexpr const char* LargerThanLabel = " больше, чем метка ";
inline constexpr const char* OfVertex = " вершины ";
inline constexpr const char* Outside = "такой вершины в графе нет";
// The spanning tree.
inline constexpr const char* Edge = "Ребро ";
inline constexpr const char* NoEdgeBetween = "Между вершинами ";
inline constexpr const char* NoEdgeEnd = " нет ребра";
inline constexpr const char* And = " и ";
inline constexpr const char* InTree = "оно уже в остове";
inline constexpr const char* ClosesCycle = "его концы уже в одном дереве, оно замкнуло бы цикл";
inline constexpr const char* ItsWeight = "его вес ";
inline constexpr const char* LargerThanWeight = " больше, чем вес ";
inline constexpr const char* OfEdge = " ребра ";
// The colouring.
inline constexpr const char* Colour = "Цвет ";
inline constexpr const char* NeighbourHas = "он уже у соседки — вершины ";
inline constexpr const char* LessFree = "свободен меньший цвет ";
inline constexpr const char* ForVertex = " для вершины ";
// The maximum flow.
inline constexpr const char* Path = "Путь ";
inline constexpr const char* NotFromSource = "он должен идти от истока ";
inline constexpr const char* ToSink = " к стоку ";
inline constexpr const char* Repeats = "вершина в нём повторяется";
inline constexpr const char* NoResidual = "по шагу ";
inline constexpr const char* NoResidualEnd = " в остаточной сети ничего не пройдёт";
inline constexpr const char* Longer = "в нём дуг: ";
inline constexpr const char* ShorterExists = ", а есть увеличивающий путь из ";
inline constexpr const char* Amount = "Количество ";
inline constexpr const char* AboveBottleneck = "больше узкого места пути: ";
inline constexpr const char* BelowBottleneck = "по пути можно послать больше: ";

// The end: "Шагов: 9, ошибок: 2, подсказок: 1".
inline constexpr const char* StepsCount = "Шагов: ";
inline constexpr const char* MistakesCount = ", ошибок: ";
inline constexpr const char* HintsCount = ", подсказок: ";

}  // namespace PracticeTexts
