// The menu items of the runs over the graph's structure in the Algorithms menu, after the
// flows: caption, accessible name and hint of each. UTF-8.
#pragma once

#include "ui/work/texts.h"

namespace GraphRunMenuTexts {

inline constexpr MenuText Breadth{"Обход в ширину", "Обход в ширину", "Порядок обхода в ширину"};
inline constexpr MenuText Depth{"Обход в глубину", "Обход в глубину", "Порядок обхода в глубину"};
inline constexpr MenuText Components{"Компоненты связности", "Компоненты связности",
                                     "Компоненты связности графа"};
inline constexpr MenuText Distances{"Расстояния между всеми вершинами",
                                    "Расстояния между всеми вершинами", "Матрица расстояний"};
inline constexpr MenuText Euler{"Эйлеров цикл или путь", "Эйлеров цикл или путь",
                                "Путь по всем рёбрам по разу"};
inline constexpr MenuText Topological{"Топологический порядок и критический путь",
                                      "Топологический порядок и критический путь",
                                      "Критический путь сетевого графика"};

}  // namespace GraphRunMenuTexts
