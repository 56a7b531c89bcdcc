// The menu items of the runs over the graph's structure in the Algorithms menu, after the
// flows: caption, accessible name and hint of each. UTF-8.
#pragma once

#include "ui/work/texts.h"
#include "view/graph_run_texts.h"

namespace GraphRunMenuTexts {

namespace G = GraphRunTexts;
inline constexpr MenuText Breadth{G::BreadthName, G::BreadthName, "Порядок обхода в ширину"};
inline constexpr MenuText Depth{G::DepthName, G::DepthName, "Порядок обхода в глубину"};
inline constexpr MenuText Components{G::ComponentsName, G::ComponentsName,
                                     "Компоненты связности графа"};
inline constexpr MenuText Distances{G::DistancesName, G::DistancesName, "Матрица расстояний"};
inline constexpr MenuText Euler{G::EulerName, G::EulerName, "Путь по всем рёбрам по разу"};
inline constexpr MenuText Topological{G::TopologicalName, G::TopologicalName,
                                      "Критический путь сетевого графика"};

}  // namespace GraphRunMenuTexts
