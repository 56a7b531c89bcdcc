// The words of the runs over the graph's structure (traversals, components, distances, Euler
// trails, the topological order): their protocols, the reasons a run finds nothing, and the
// results as the status bar and the console report say them. UTF-8, each marked for the
// translation tools in the context "GraphRunTexts" and read through Word() below.
#pragma once

#include <string>

#include "algorithms/euler_trail.h"
#include "view/protocol_texts.h"  // QT_TRANSLATE_NOOP without Qt
#include "view/protocol_words.h"

namespace GraphRunTexts {

// A text of this table in the language in use.
inline std::string Word(const char* text) {
  // The leading :: is needed: inside this namespace a plain Word would find this one-argument
  // function, which hides the global one taking a context. The context string must equal the one
  // in the QT_TRANSLATE_NOOP marks, because Qt finds a translation by context and source text
  // together.
  return ::Word("GraphRunTexts", text);
}

// The names of the runs, as the menu and the report call them.
inline constexpr const char* BreadthName = QT_TRANSLATE_NOOP("GraphRunTexts", "Обход в ширину");
inline constexpr const char* DepthName = QT_TRANSLATE_NOOP("GraphRunTexts", "Обход в глубину");
// The source text is the lookup key as well as the Russian wording, so rewording it here leaves
// existing translations of the old text unmatched.
inline constexpr const char* ComponentsName =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Компоненты связности");
inline constexpr const char* DistancesName =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Расстояния между всеми вершинами");
inline constexpr const char* EulerName =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Эйлеров цикл или путь");
inline constexpr const char* TopologicalName =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Топологический порядок и критический путь");

// What a table of steps lists.
inline constexpr const char* BreadthLegend =
    QT_TRANSLATE_NOOP("GraphRunTexts", "вершина берётся из очереди");
inline constexpr const char* DepthLegend =
    QT_TRANSLATE_NOOP("GraphRunTexts", "вход в вершину и выход из неё");
// The components are listed by their lowest vertex: {2, 5} comes before {3, 4}.
inline constexpr const char* ComponentsLegend =
    QT_TRANSLATE_NOOP("GraphRunTexts", "компоненты по наименьшей вершине");
// A strong run needs its own legend because its components follow arc directions: with the single
// arc 1→2, vertices 1 and 2 are two strong components but one weak component.
inline constexpr const char* StrongLegend =
    QT_TRANSLATE_NOOP("GraphRunTexts", "компоненты сильной связности по наименьшей вершине");
// Two things share the legend, parted by a semicolon: the vertex that paths may newly pass
// through, and the cells of the matrix that became shorter by it.
inline constexpr const char* DistancesLegend =
    QT_TRANSLATE_NOOP("GraphRunTexts", "промежуточная вершина; улучшенные клетки");
// The trail grows on the retreats, not on the moves along edges: a vertex is laid into it when the
// walk backs out.
inline constexpr const char* EulerLegend =
    QT_TRANSLATE_NOOP("GraphRunTexts", "ход по ребру или возврат (вершина ложится в путь)");
// Taking the lowest number among the vertices without incoming arcs fixes one order where several
// are valid: arcs 1→3 and 2→3 give 1, 2, 3 and not 2, 1, 3.
inline constexpr const char* TopologicalLegend = QT_TRANSLATE_NOOP(
    "GraphRunTexts", "вершина без входящих дуг с наименьшим номером; раннее время");

// The columns.
inline constexpr const char* Level = QT_TRANSLATE_NOOP("GraphRunTexts", "уровень");
inline constexpr const char* Discovered = QT_TRANSLATE_NOOP("GraphRunTexts", "новые вершины");
inline constexpr const char* Queue = QT_TRANSLATE_NOOP("GraphRunTexts", "очередь");
inline constexpr const char* Event = QT_TRANSLATE_NOOP("GraphRunTexts", "событие");
inline constexpr const char* Time = QT_TRANSLATE_NOOP("GraphRunTexts", "время");
inline constexpr const char* Stack = QT_TRANSLATE_NOOP("GraphRunTexts", "стек");
inline constexpr const char* Component = QT_TRANSLATE_NOOP("GraphRunTexts", "компонента");
inline constexpr const char* Vertices = QT_TRANSLATE_NOOP("GraphRunTexts", "вершины");
inline constexpr const char* Intermediate = QT_TRANSLATE_NOOP("GraphRunTexts", "через вершину");
inline constexpr const char* Improved = QT_TRANSLATE_NOOP("GraphRunTexts", "улучшено");
inline constexpr const char* Move = QT_TRANSLATE_NOOP("GraphRunTexts", "ход");
inline constexpr const char* Ready = QT_TRANSLATE_NOOP("GraphRunTexts", "готовы");
inline constexpr const char* Earliest = QT_TRANSLATE_NOOP("GraphRunTexts", "раннее время");

// The values.
inline constexpr const char* Enter = QT_TRANSLATE_NOOP("GraphRunTexts", "вход");
inline constexpr const char* Leave = QT_TRANSLATE_NOOP("GraphRunTexts", "выход");
inline constexpr const char* Back = QT_TRANSLATE_NOOP("GraphRunTexts", "возврат");
inline constexpr const char* Unreached = "—";

// The notes under a table.
inline constexpr const char* Result = QT_TRANSLATE_NOOP("GraphRunTexts", "итог");
inline constexpr const char* Order = QT_TRANSLATE_NOOP("GraphRunTexts", "порядок обхода");
// Kept apart from the visiting order because the two differ: the chain 1→2→3 is entered as 1, 2, 3
// and finished as 3, 2, 1.
inline constexpr const char* FinishOrder = QT_TRANSLATE_NOOP("GraphRunTexts", "порядок завершения");
inline constexpr const char* TopologicalOrder =
    QT_TRANSLATE_NOOP("GraphRunTexts", "топологический порядок");
inline constexpr const char* WeakCount =
    QT_TRANSLATE_NOOP("GraphRunTexts", "компонент слабой связности");
inline constexpr const char* Trail = QT_TRANSLATE_NOOP("GraphRunTexts", "путь");
inline constexpr const char* Latest = QT_TRANSLATE_NOOP("GraphRunTexts", "позднее время");
// In the critical path method the slack is the latest time minus the earliest, and it is 0 along
// the critical path: earliest 3 and latest 5 leave 2.
inline constexpr const char* Slack = QT_TRANSLATE_NOOP("GraphRunTexts", "резерв");
inline constexpr const char* CriticalPath = QT_TRANSLATE_NOOP("GraphRunTexts", "критический путь");
inline constexpr const char* Length = QT_TRANSLATE_NOOP("GraphRunTexts", "длина");

// The results in the status bar's voice.
inline constexpr const char* BreadthStatus = QT_TRANSLATE_NOOP("GraphRunTexts", "Порядок обхода: ");
// The same text as BreadthStatus in the same context, so the two share one translation. To word
// them differently in another language, the source texts must differ first.
inline constexpr const char* DepthStatus = QT_TRANSLATE_NOOP("GraphRunTexts", "Порядок обхода: ");
// The "= number" form spares the noun from agreeing with the count, so one text serves 1, 2 and 5
// alike. The trailing space is part of the text and keeps the label apart from the value.
inline constexpr const char* ComponentsStatus =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Компонент связности = ");
inline constexpr const char* StrongStatus =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Компонент сильной связности = ");
// Stands between two numbers within the value, hence the leading comma: "3, слабой = 1". A
// translation has to keep the punctuation and spaces, since RunStatus adds none.
inline constexpr const char* WeakStatus = QT_TRANSLATE_NOOP("GraphRunTexts", ", слабой = ");
// The number after it counts cells of the distance matrix, so the pairs are ordered ones: from 1
// to 2 and from 2 to 1 are separate.
inline constexpr const char* DistancesStatus =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Пар вершин без пути = ");
// Opens with "; " because it follows the list of visited vertices directly in the same string.
inline constexpr const char* FinishStatus = QT_TRANSLATE_NOOP("GraphRunTexts", "; завершения: ");
inline constexpr const char* EulerCycleStatus =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Эйлеров цикл: ");
inline constexpr const char* EulerPathStatus = QT_TRANSLATE_NOOP("GraphRunTexts", "Эйлеров путь: ");
inline constexpr const char* TopologicalStatus =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Топологический порядок: ");
// Appended to the finished order, with the length and then the path in brackets placed after it by
// RunStatus.
inline constexpr const char* CriticalStatus =
    QT_TRANSLATE_NOOP("GraphRunTexts", "; критический путь = ");
// Used as the label in place of TopologicalStatus, with the vertices of the cycle as the value.
inline constexpr const char* CycleStatus = QT_TRANSLATE_NOOP("GraphRunTexts", "Есть контур: ");
// A whole message shown with an empty value, so it ends without a colon or a trailing space.
inline constexpr const char* UndirectedRefused =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Топологический порядок есть только у орграфа");
// The first half of a phrase that EndUnreachedTo completes, with a vertex number after each half:
// Start 0 and End 3 read "; нет пути из вершины 1 в вершину 4". A translation must suit that fixed
// order of the two numbers.
inline constexpr const char* EndUnreachedStatus =
    QT_TRANSLATE_NOOP("GraphRunTexts", "; нет пути из вершины ");
inline constexpr const char* EndUnreachedTo = QT_TRANSLATE_NOOP("GraphRunTexts", " в вершину ");
// The label for both traversals when their Start is negative.
inline constexpr const char* NoGraph = QT_TRANSLATE_NOOP("GraphRunTexts", "Нет графа");

// The matrix panel's title over the distances, and "no path" in a cell.
inline constexpr const char* DistancesTitle =
    QT_TRANSLATE_NOOP("GraphRunTexts", "Матрица расстояний");
// A plain literal without a translation mark, as the sign is the same in any language.
inline constexpr const char* NoPathCell = "∞";

// Why the graph has no Euler trail: "Эйлерова пути нет: вершин нечётной степени — 4", in the
// language in use.
inline std::string EulerReasonText(EulerReason reason, int count) {
  // The literals are marked where they are used, and Word() gets the very text that was marked.
  // The lead and the reason are translated separately and then joined, so each translation must
  // read well after the lead.
  const std::string lead = Word(QT_TRANSLATE_NOOP("GraphRunTexts", "Эйлерова пути нет: "));
  switch (reason) {
    case EulerReason::Exists:
      // With a trail there is nothing to explain, so the lead is dropped and the text is empty.
      return "";
    case EulerReason::NoEdges:
      // The count plays no part in this reason or the next; only the two reasons about degrees
      // print it.
      return lead + Word(QT_TRANSLATE_NOOP("GraphRunTexts", "в графе нет рёбер"));
    case EulerReason::NotConnected:
      return lead + Word(QT_TRANSLATE_NOOP("GraphRunTexts", "рёбра графа не связны"));
    case EulerReason::OddVertices:
      return lead + Word(QT_TRANSLATE_NOOP("GraphRunTexts", "вершин нечётной степени — ")) +
             std::to_string(count);
    case EulerReason::Unbalanced:
      // The directed counterpart of odd degrees: vertices whose in-degree and out-degree differ.
      // The count follows the dash, so 3 such vertices end the text with "— 3".
      return lead +
             Word(QT_TRANSLATE_NOOP("GraphRunTexts",
                                    "вершин с неравными полустепенями захода и исхода — ")) +
             std::to_string(count);
  }
  // The switch has no default, which lets a compiler warn when a new reason is left out. This
  // return covers a value outside the enumeration.
  return "";
}

}  // namespace GraphRunTexts
