// The words of the runs over the graph's structure (traversals, components, distances, Euler
// trails, the topological order): their protocols, the reasons a run finds nothing, and the
// results as the status bar and the console report say them. UTF-8.
#pragma once

#include <string>

#include "algorithms/euler_trail.h"

namespace GraphRunTexts {

// The names of the runs, as the menu and the report call them.
inline constexpr const char* BreadthName = "Обход в ширину";
inline constexpr const char* DepthName = "Обход в глубину";
inline constexpr const char* ComponentsName = "Компоненты связности";
inline constexpr const char* DistancesName = "Расстояния между всеми вершинами";
inline constexpr const char* EulerName = "Эйлеров цикл или путь";
inline constexpr const char* TopologicalName = "Топологический порядок и критический путь";

// What a table of steps lists.
inline constexpr const char* BreadthLegend = "вершина берётся из очереди";
inline constexpr const char* DepthLegend = "вход в вершину и выход из неё";
inline constexpr const char* ComponentsLegend = "компоненты по наименьшей вершине";
inline constexpr const char* StrongLegend = "компоненты сильной связности по наименьшей вершине";
inline constexpr const char* DistancesLegend = "промежуточная вершина; улучшенные клетки";
inline constexpr const char* EulerLegend = "ход по ребру или возврат (вершина ложится в путь)";
inline constexpr const char* TopologicalLegend =
    "вершина без входящих дуг с наименьшим номером; раннее время";

// The columns.
inline constexpr const char* Level = "уровень";
inline constexpr const char* Discovered = "новые вершины";
inline constexpr const char* Queue = "очередь";
inline constexpr const char* Event = "событие";
inline constexpr const char* Time = "время";
inline constexpr const char* Stack = "стек";
inline constexpr const char* Component = "компонента";
inline constexpr const char* Vertices = "вершины";
inline constexpr const char* Intermediate = "через вершину";
inline constexpr const char* Improved = "улучшено";
inline constexpr const char* Move = "ход";
inline constexpr const char* Ready = "готовы";
inline constexpr const char* Earliest = "раннее время";

// The values.
inline constexpr const char* Enter = "вход";
inline constexpr const char* Leave = "выход";
inline constexpr const char* Back = "возврат";
inline constexpr const char* Unreached = "—";

// The notes under a table.
inline constexpr const char* Result = "итог";
inline constexpr const char* Order = "порядок обхода";
inline constexpr const char* FinishOrder = "порядок завершения";
inline constexpr const char* TopologicalOrder = "топологический порядок";
inline constexpr const char* WeakCount = "компонент слабой связности";
inline constexpr const char* Trail = "путь";
inline constexpr const char* Latest = "позднее время";
inline constexpr const char* Slack = "резерв";
inline constexpr const char* CriticalPath = "критический путь";
inline constexpr const char* Length = "длина";

// The results in the status bar's voice.
inline constexpr const char* BreadthStatus = "Порядок обхода: ";
inline constexpr const char* DepthStatus = "Порядок обхода: ";
inline constexpr const char* ComponentsStatus = "Компонент связности = ";
inline constexpr const char* StrongStatus = "Компонент сильной связности = ";
inline constexpr const char* WeakStatus = ", слабой = ";
inline constexpr const char* DistancesStatus = "Пар вершин без пути = ";
inline constexpr const char* FinishStatus = "; завершения: ";
inline constexpr const char* EulerCycleStatus = "Эйлеров цикл: ";
inline constexpr const char* EulerPathStatus = "Эйлеров путь: ";
inline constexpr const char* TopologicalStatus = "Топологический порядок: ";
inline constexpr const char* CriticalStatus = "; критический путь = ";
inline constexpr const char* CycleStatus = "Есть контур: ";
inline constexpr const char* UndirectedRefused = "Топологический порядок есть только у орграфа";
inline constexpr const char* EndUnreachedStatus = "; нет пути из вершины ";
inline constexpr const char* EndUnreachedTo = " в вершину ";
inline constexpr const char* NoGraph = "Нет графа";

// The matrix panel's title over the distances, and "no path" in a cell.
inline constexpr const char* DistancesTitle = "Матрица расстояний";
inline constexpr const char* NoPathCell = "∞";

// Why the graph has no Euler trail: "Эйлерова пути нет: вершин нечётной степени — 4".
inline std::string EulerReasonText(EulerReason reason, int count) {
  const std::string lead = "Эйлерова пути нет: ";
  switch (reason) {
    case EulerReason::Exists:
      return "";
    case EulerReason::NoEdges:
      return lead + "в графе нет рёбер";
    case EulerReason::NotConnected:
      return lead + "рёбра графа не связны";
    case EulerReason::OddVertices:
      return lead + "вершин нечётной степени — " + std::to_string(count);
    case EulerReason::Unbalanced:
      return lead + "вершин с неравными полустепенями захода и исхода — " + std::to_string(count);
  }
  return "";
}

}  // namespace GraphRunTexts
