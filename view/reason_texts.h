// The words of the reasons the protocols give for each step of a run, UTF-8. The reasons are
// sentences put together from these parts and the step's values; each part begins as it
// stands inside the sentence. Each is marked for the translation tools in the context
// "ReasonTexts" and read through Word() below.
#pragma once

#include <string>

#include "view/protocol_texts.h"  // QT_TRANSLATE_NOOP without Qt
#include "view/protocol_words.h"

namespace ReasonTexts {

// A text of this table in the language in use.
inline std::string Word(const char* text) {
  // The leading :: is needed: inside this namespace a plain Word finds this one-argument function,
  // which hides the global ones. The context must equal the one in the marks below, or the lookup
  // goes to another table.
  return ::Word("ReasonTexts", text);
}

// The column of the reasons in a protocol's copy.
inline constexpr const char* Column = QT_TRANSLATE_NOOP("ReasonTexts", "причина");

// The shortest path.
inline constexpr const char* PathStart =
    QT_TRANSLATE_NOOP("ReasonTexts", " — начало: её метка 0 постоянна с самого начала");
// The label's value follows the trailing space, and PathLeast can stand right after that value
// since it brings its own space and dash.
inline constexpr const char* PathPermanent =
    QT_TRANSLATE_NOOP("ReasonTexts", " становится постоянной: её метка ");
inline constexpr const char* PathLeast =
    QT_TRANSLATE_NOOP("ReasonTexts", " — наименьшая среди временных");
// Opens a bracket that none of the path's parts closes, so the closing one has to be added after
// the vertex number.
inline constexpr const char* PathThrough =
    QT_TRANSLATE_NOOP("ReasonTexts", " (путь через вершину ");
// With vertex 4 as the rival, this part and PathTieRule read "; такая же у вершины 4, берётся
// меньший номер".
inline constexpr const char* PathTie = QT_TRANSLATE_NOOP("ReasonTexts", "; такая же у вершины ");
inline constexpr const char* PathTieRule =
    QT_TRANSLATE_NOOP("ReasonTexts", ", берётся меньший номер");

// The spanning tree.
inline constexpr const char* TreeEdge = QT_TRANSLATE_NOOP("ReasonTexts", "Ребро ");
// The bracket opened here is closed by the first character of TreeTaken or TreeRefused: a weight
// of 3 gives "(вес 3) взято" or "(вес 3) отвергнуто". A translation has to keep both halves.
inline constexpr const char* TreeWeight = QT_TRANSLATE_NOOP("ReasonTexts", " (вес ");
inline constexpr const char* TreeTaken = QT_TRANSLATE_NOOP(
    "ReasonTexts", ") взято: самое лёгкое из оставшихся, соединяет два разных дерева");
// The two ends of the edge go between this part and TreeSameTree.
inline constexpr const char* TreeRefused =
    QT_TRANSLATE_NOOP("ReasonTexts", ") отвергнуто: вершины ");
inline constexpr const char* TreeSameTree =
    QT_TRANSLATE_NOOP("ReasonTexts", " уже в одном дереве, оно замкнуло бы цикл");

// The colouring.
inline constexpr const char* ColourGets = QT_TRANSLATE_NOOP("ReasonTexts", " получает цвет ");
// Without a single edge there is no starting pair, so neither ColourFirst nor ColourSecond would
// be true.
inline constexpr const char* ColourNoPairs =
    QT_TRANSLATE_NOOP("ReasonTexts", ": никакие две вершины не соединены");
inline constexpr const char* ColourFirst = QT_TRANSLATE_NOOP(
    "ReasonTexts", ": начинает пару соединённых вершин, чьи окрестности пересекаются больше всего");
inline constexpr const char* ColourSecond =
    QT_TRANSLATE_NOOP("ReasonTexts", ": вторая вершина начальной пары, соседка вершины ");
// Ends in an open bracket for the count of coloured neighbours, which ColourLeast closes: 3 of
// them give "соседей (3), и это наименьший цвет".
inline constexpr const char* ColourMost =
    QT_TRANSLATE_NOOP("ReasonTexts", ": у неё больше всего окрашенных соседей (");
inline constexpr const char* ColourLeast =
    QT_TRANSLATE_NOOP("ReasonTexts", "), и это наименьший цвет, которого нет ни у одного из них");
inline constexpr const char* ColourNeighbours = QT_TRANSLATE_NOOP("ReasonTexts", " (у них: ");

// The flows.
inline constexpr const char* Path = QT_TRANSLATE_NOOP("ReasonTexts", "Путь ");
// The bottleneck goes after the last dash, and Sends can follow it with the amount the path
// carries.
inline constexpr const char* Augmenting = QT_TRANSLATE_NOOP(
    "ReasonTexts",
    " — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); узкое место — ");
// Lower case, as it stands inside a sentence; StepCaption has the capital for the start of a
// caption.
inline constexpr const char* Step = QT_TRANSLATE_NOOP("ReasonTexts", "шаг ");
inline constexpr const char* Sends = QT_TRANSLATE_NOOP("ReasonTexts", ", по пути идёт ");
// The unit cost goes between this part and CheapestLeast, the amount sent after CheapestLeast:
// "стоимость единицы 4 — наименьшая; по нему идёт 3".
inline constexpr const char* Cheapest =
    QT_TRANSLATE_NOOP("ReasonTexts", " — самый дешёвый путь в остаточной сети: стоимость единицы ");
inline constexpr const char* CheapestLeast =
    QT_TRANSLATE_NOOP("ReasonTexts", " — наименьшая; по нему идёт ");
// This ending names a step of the path as the limit on the amount; CheapestRequired instead names
// the flow still required.
inline constexpr const char* CheapestBound =
    QT_TRANSLATE_NOOP("ReasonTexts", ", столько пропускает шаг ");
inline constexpr const char* CheapestRequired =
    QT_TRANSLATE_NOOP("ReasonTexts", ", столько ещё требуется");

// The breadth-first search.
inline constexpr const char* BfsStart =
    QT_TRANSLATE_NOOP("ReasonTexts", " — начало обхода: она одна в очереди");
inline constexpr const char* BfsTaken =
    QT_TRANSLATE_NOOP("ReasonTexts", " берётся из очереди: она стоит в ней первой");
// Noun and verb both change with the number, so the parts go in pairs: this one with BfsJoinsOne,
// BfsNewMany with BfsJoinMany. BfsNoNew stands alone.
inline constexpr const char* BfsNewOne = QT_TRANSLATE_NOOP("ReasonTexts", "; её новый сосед ");
inline constexpr const char* BfsJoinsOne =
    QT_TRANSLATE_NOOP("ReasonTexts", " встаёт в конец очереди");
inline constexpr const char* BfsNewMany = QT_TRANSLATE_NOOP("ReasonTexts", "; её новые соседи ");
// Also states the queue's order: of new neighbours 5 and 3, vertex 3 is queued first.
inline constexpr const char* BfsJoinMany =
    QT_TRANSLATE_NOOP("ReasonTexts", " встают в конец очереди, меньший номер раньше");
inline constexpr const char* BfsNoNew =
    QT_TRANSLATE_NOOP("ReasonTexts", "; новых соседей у неё нет");

// The depth-first search.
inline constexpr const char* DfsEnter = QT_TRANSLATE_NOOP("ReasonTexts", "Входим в вершину ");
inline constexpr const char* DfsStart = QT_TRANSLATE_NOOP("ReasonTexts", " — начало обхода");
// For a vertex entered from another, whose number ends the phrase; DfsStart is for the first
// vertex and takes no number.
inline constexpr const char* DfsLeast =
    QT_TRANSLATE_NOOP("ReasonTexts", " — наименьший непосещённый сосед вершины ");
inline constexpr const char* DfsLeave = QT_TRANSLATE_NOOP("ReasonTexts", "Выходим из вершины ");
inline constexpr const char* DfsNoneLeft =
    QT_TRANSLATE_NOOP("ReasonTexts", ": у неё не осталось непосещённых соседей");
// Needs a vertex to go back to; DfsDone is the ending for when the traversal is over.
inline constexpr const char* Return = QT_TRANSLATE_NOOP("ReasonTexts", "; возвращаемся в вершину ");
inline constexpr const char* DfsDone = QT_TRANSLATE_NOOP("ReasonTexts", "; обход окончен");

// The components.
inline constexpr const char* Component = QT_TRANSLATE_NOOP("ReasonTexts", "Компонента ");
inline constexpr const char* ComponentVertex = QT_TRANSLATE_NOOP("ReasonTexts", ": вершина ");
inline constexpr const char* ComponentLeast =
    QT_TRANSLATE_NOOP("ReasonTexts", " — наименьшая из вершин, не вошедших ни в одну компоненту");
inline constexpr const char* ComponentReached = QT_TRANSLATE_NOOP(
    "ReasonTexts", "; в компоненту с ней входит всё, до чего от неё можно дойти: ");
// Membership here needs paths both ways, in ComponentReached one way is enough. With the single
// arc 1→2, vertex 1 reaches 2, yet the two are in different components by this wording.
inline constexpr const char* ComponentBothWays = QT_TRANSLATE_NOOP(
    "ReasonTexts", "; в компоненту с ней входит всё, с чем у неё есть пути в обе стороны: ");
inline constexpr const char* ComponentAlone =
    QT_TRANSLATE_NOOP("ReasonTexts", "; ни до одной другой вершины от неё не дойти");
// Goes with ComponentBothWays, as ComponentAlone goes with ComponentReached: a lone vertex here
// may still reach others, just not with a way back.
inline constexpr const char* ComponentAloneStrong =
    QT_TRANSLATE_NOOP("ReasonTexts", "; ни с одной другой вершиной у неё нет путей в обе стороны");

// The distances between all pairs.
inline constexpr const char* Intermediate =
    QT_TRANSLATE_NOOP("ReasonTexts", "Промежуточная вершина ");
// For exactly one improved cell; ShorterMany has the plural noun, and NoShorter covers a vertex
// that improves none.
inline constexpr const char* ShorterOne =
    QT_TRANSLATE_NOOP("ReasonTexts", ": путь через неё короче в клетке ");
inline constexpr const char* ShorterMany =
    QT_TRANSLATE_NOOP("ReasonTexts", ": путь через неё короче в клетках ");
// Stands between the new distance and the old one, as in "5 вместо 8".
inline constexpr const char* Instead = QT_TRANSLATE_NOOP("ReasonTexts", " вместо ");
inline constexpr const char* NoShorter = QT_TRANSLATE_NOOP(
    "ReasonTexts", " не улучшает ни одной клетки: путь через неё нигде не короче");

// The Euler trail.
inline constexpr const char* EulerAlong = QT_TRANSLATE_NOOP("ReasonTexts", "Идём по ребру ");
// The vertex number splits one clause between this part and EulerLeastEnd, whose "оно" refers to
// the edge named after EulerAlong.
inline constexpr const char* EulerLeast =
    QT_TRANSLATE_NOOP("ReasonTexts", ": из неиспользованных рёбер вершины ");
inline constexpr const char* EulerLeastEnd =
    QT_TRANSLATE_NOOP("ReasonTexts", " оно ведёт к наименьшему номеру");
// The trail grows from its end: a vertex goes to the front once its edges are used up, so the last
// one laid is where the trail starts.
inline constexpr const char* EulerJoins = QT_TRANSLATE_NOOP(
    "ReasonTexts", " ложится в начало пути: у неё не осталось неиспользованных рёбер");
inline constexpr const char* EulerDone = QT_TRANSLATE_NOOP("ReasonTexts", "; путь готов");

// The topological order and the critical path.
inline constexpr const char* TopoNoArcs =
    QT_TRANSLATE_NOOP("ReasonTexts", ": у неё не осталось входящих дуг");
// Leaves a bracket open for the other ready vertices; with no others, TopoAlone takes its place.
inline constexpr const char* TopoLeast =
    QT_TRANSLATE_NOOP("ReasonTexts", ", и её номер наименьший среди готовых (готовы также ");
inline constexpr const char* TopoAlone = QT_TRANSLATE_NOOP("ReasonTexts", ", и других готовых нет");
// The time is the largest over the incoming arcs: if they give 4 and 7, it is 7, TopoAlong names
// the arc that gave it and TopoLongest says why.
inline constexpr const char* TopoEarliest = QT_TRANSLATE_NOOP("ReasonTexts", "; раннее время ");
inline constexpr const char* TopoAlong = QT_TRANSLATE_NOOP("ReasonTexts", " по дуге ");
inline constexpr const char* TopoLongest =
    QT_TRANSLATE_NOOP("ReasonTexts", ", наибольшее по входящим дугам");
inline constexpr const char* TopoStart =
    QT_TRANSLATE_NOOP("ReasonTexts", "; раннее время 0: с неё начинается путь");
// Kept apart from TopoStart, as having no time differs from the time 0.
inline constexpr const char* TopoUnreached =
    QT_TRANSLATE_NOOP("ReasonTexts", "; раннего времени нет: начало до неё не доходит");

// The caption of a step's picture: "Шаг 2 из 4: …", "Шаг 0 из 4: до первого шага".
inline constexpr const char* StepCaption = QT_TRANSLATE_NOOP("ReasonTexts", "Шаг ");
inline constexpr const char* StepOf = QT_TRANSLATE_NOOP("ReasonTexts", " из ");
// Brings its own colon, so it follows the total directly.
inline constexpr const char* BeforeFirst = QT_TRANSLATE_NOOP("ReasonTexts", ": до первого шага");

inline constexpr const char* Vertex = QT_TRANSLATE_NOOP("ReasonTexts", "Вершина ");
// Holds the spaces on both sides: 2 and 5 join as "2 и 5".
inline constexpr const char* And = QT_TRANSLATE_NOOP("ReasonTexts", " и ");

}  // namespace ReasonTexts
