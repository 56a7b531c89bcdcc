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

// The breadth-first search.
inline constexpr const char* BfsStart = " — начало обхода: она одна в очереди";
inline constexpr const char* BfsTaken = " берётся из очереди: она стоит в ней первой";
inline constexpr const char* BfsNewOne = "; её новый сосед ";
inline constexpr const char* BfsJoinsOne = " встаёт в конец очереди";
inline constexpr const char* BfsNewMany = "; её новые соседи ";
inline constexpr const char* BfsJoinMany = " встают в конец очереди, меньший номер раньше";
inline constexpr const char* BfsNoNew = "; новых соседей у неё нет";

// The depth-first search.
inline constexpr const char* DfsEnter = "Входим в вершину ";
inline constexpr const char* DfsStart = " — начало обхода";
inline constexpr const char* DfsLeast = " — наименьший непосещённый сосед вершины ";
inline constexpr const char* DfsLeave = "Выходим из вершины ";
inline constexpr const char* DfsNoneLeft = ": у неё не осталось непосещённых соседей";
inline constexpr const char* Return = "; возвращаемся в вершину ";
inline constexpr const char* DfsDone = "; обход окончен";

// The components.
inline constexpr const char* Component = "Компонента ";
inline constexpr const char* ComponentVertex = ": вершина ";
inline constexpr const char* ComponentLeast =
    " — наименьшая из вершин, не вошедших ни в одну компоненту";
inline constexpr const char* ComponentReached =
    "; в компоненту с ней входит всё, до чего от неё можно дойти: ";
inline constexpr const char* ComponentBothWays =
    "; в компоненту с ней входит всё, с чем у неё есть пути в обе стороны: ";
inline constexpr const char* ComponentAlone = "; ни до одной другой вершины от неё не дойти";
inline constexpr const char* ComponentAloneStrong =
    "; ни с одной другой вершиной у неё нет путей в обе стороны";

// The distances between all pairs.
inline constexpr const char* Intermediate = "Промежуточная вершина ";
inline constexpr const char* ShorterOne = ": путь через неё короче в клетке ";
inline constexpr const char* ShorterMany = ": путь через неё короче в клетках ";
inline constexpr const char* Instead = " вместо ";
inline constexpr const char* NoShorter =
    " не улучшает ни одной клетки: путь через неё нигде не короче";

// The Euler trail.
inline constexpr const char* EulerAlong = "Идём по ребру ";
inline constexpr const char* EulerLeast = ": из неиспользованных рёбер вершины ";
inline constexpr const char* EulerLeastEnd = " оно ведёт к наименьшему номеру";
inline constexpr const char* EulerJoins =
    " ложится в начало пути: у неё не осталось неиспользованных рёбер";
inline constexpr const char* EulerDone = "; путь готов";

// The topological order and the critical path.
inline constexpr const char* TopoNoArcs = ": у неё не осталось входящих дуг";
inline constexpr const char* TopoLeast = ", и её номер наименьший среди готовых (готовы также ";
inline constexpr const char* TopoAlone = ", и других готовых нет";
inline constexpr const char* TopoEarliest = "; раннее время ";
inline constexpr const char* TopoAlong = " по дуге ";
inline constexpr const char* TopoLongest = ", наибольшее по входящим дугам";
inline constexpr const char* TopoStart = "; раннее время 0: с неё начинается путь";
inline constexpr const char* TopoUnreached = "; раннего времени нет: начало до неё не доходит";

// The caption of a step's picture: "Шаг 2 из 4: …", "Шаг 0 из 4: до первого шага".
inline constexpr const char* StepCaption = "Шаг ";
inline constexpr const char* StepOf = " из ";
inline constexpr const char* BeforeFirst = ": до первого шага";

inline constexpr const char* Vertex = "Вершина ";
inline constexpr const char* And = " и ";

}  // namespace ReasonTexts
