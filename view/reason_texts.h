// The words of the reasons the protocols give for each step of a run, UTF-8. The reasons are
// sentences put together from these parts and the step's values; each part begins as it
// stands inside the sentence.
#pragma once

namespace ReasonTexts {

// The column of the reasons in a protocol's copy.
inline constexpr const char* Column = "причина";

// The shortest path.
inline constexpr const char* PathStart = " — начало: её метка 0 постоянна с самого начала";
inline constexpr const char* PathPermanent = " становится постоянной: её метка ";
inline constexpr const char* PathLeast = " — наименьшая среди временных";
inline constexpr const char* PathThrough = " (путь через вершину ";
inline constexpr const char* PathTie = "; такая же у вершины ";
inline constexpr const char* PathTieRule = ", берётся меньший номер";

// The spanning tree.
inline constexpr const char* TreeEdge = "Ребро ";
inline constexpr const char* TreeWeight = " (вес ";
inline constexpr const char* TreeTaken =
    ") взято: самое лёгкое из оставшихся, соединяет два разных дерева";
inline constexpr const char* TreeRefused = ") отвергнуто: вершины ";
inline constexpr const char* TreeSameTree = " уже в одном дереве, оно замкнуло бы цикл";

// The colouring.
inline constexpr const char* ColourGets = " получает цвет ";
inline constexpr const char* ColourNoPairs = ": никакие две вершины не соединены";
inline constexpr const char* ColourFirst =
    ": начинает пару соединённых вершин, чьи окрестности пересекаются больше всего";
inline constexpr const char* ColourSecond = ": вторая вершина начальной пары, соседка вершины ";
inline constexpr const char* ColourMost = ": у неё больше всего окрашенных соседей (";
inline constexpr const char* ColourLeast =
    "), и это наименьший цвет, которого нет ни у одного из них";
inline constexpr const char* ColourNeighbours = " (у них: ";

// The flows.
inline constexpr const char* Path = "Путь ";
inline constexpr const char* Augmenting =
    " — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); узкое место — ";
inline constexpr const char* Step = "шаг ";
inline constexpr const char* Sends = ", по пути идёт ";
inline constexpr const char* Cheapest =
    " — самый дешёвый путь в остаточной сети: стоимость единицы ";
inline constexpr const char* CheapestLeast = " — наименьшая; по нему идёт ";
inline constexpr const char* CheapestBound = ", столько пропускает шаг ";
inline constexpr const char* CheapestRequired = ", столько ещё требуется";

// The caption of a step's picture: "Шаг 2 из 4: …", "Шаг 0 из 4: до первого шага".
inline constexpr const char* StepCaption = "Шаг ";
inline constexpr const char* StepOf = " из ";
inline constexpr const char* BeforeFirst = ": до первого шага";

inline constexpr const char* Vertex = "Вершина ";
inline constexpr const char* And = " и ";

}  // namespace ReasonTexts
