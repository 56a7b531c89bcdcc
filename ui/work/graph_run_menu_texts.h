// The menu items of the runs over the graph's structure in the Algorithms menu, after the
// flows: caption, accessible name and hint of each. The captions are the runs' names as their
// protocols and the report call them (view/graph_run_texts.h), spelled here again so that the
// menu translates them with the window's texts. UTF-8.
#pragma once

#include <string_view>

#include "ui/work/texts.h"
#include "view/graph_run_texts.h"

namespace GraphRunMenuTexts {

inline constexpr const char* BreadthName = QT_TRANSLATE_NOOP("WorkTexts", "Обход в ширину");
inline constexpr const char* DepthName = QT_TRANSLATE_NOOP("WorkTexts", "Обход в глубину");
inline constexpr const char* ComponentsName =
    QT_TRANSLATE_NOOP("WorkTexts", "Компоненты связности");
inline constexpr const char* DistancesName =
    QT_TRANSLATE_NOOP("WorkTexts", "Расстояния между всеми вершинами");
inline constexpr const char* EulerName = QT_TRANSLATE_NOOP("WorkTexts", "Эйлеров цикл или путь");
inline constexpr const char* TopologicalName =
    QT_TRANSLATE_NOOP("WorkTexts", "Топологический порядок и критический путь");

namespace G = GraphRunTexts;
static_assert(std::string_view(BreadthName) == G::BreadthName);
static_assert(std::string_view(DepthName) == G::DepthName);
static_assert(std::string_view(ComponentsName) == G::ComponentsName);
static_assert(std::string_view(DistancesName) == G::DistancesName);
static_assert(std::string_view(EulerName) == G::EulerName);
static_assert(std::string_view(TopologicalName) == G::TopologicalName);

inline constexpr MenuText Breadth{BreadthName, BreadthName,
                                  QT_TRANSLATE_NOOP("WorkTexts", "Порядок обхода в ширину")};
inline constexpr MenuText Depth{DepthName, DepthName,
                                QT_TRANSLATE_NOOP("WorkTexts", "Порядок обхода в глубину")};
inline constexpr MenuText Components{ComponentsName, ComponentsName,
                                     QT_TRANSLATE_NOOP("WorkTexts", "Компоненты связности графа")};
inline constexpr MenuText Distances{DistancesName, DistancesName,
                                    QT_TRANSLATE_NOOP("WorkTexts", "Матрица расстояний")};
inline constexpr MenuText Euler{EulerName, EulerName,
                                QT_TRANSLATE_NOOP("WorkTexts", "Путь по всем рёбрам по разу")};
inline constexpr MenuText Topological{
    TopologicalName, TopologicalName,
    QT_TRANSLATE_NOOP("WorkTexts", "Критический путь сетевого графика")};

}  // namespace GraphRunMenuTexts
