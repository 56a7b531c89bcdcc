// The user's texts of the work window, one table each.
#pragma once

#include <QString>

// The prompt panel's questions, indexed 1..6 (entry 0 is empty).
extern const char* const PromptTexts[7];
// The prompt's messages, indexed 0..6 ('\n' breaks a line).
extern const char* const ErrorTexts[7];
// "Введите число, больше чем " + the lower bound.
extern const char* const NumberTooSmallText;

namespace StatusLabels {
extern const char* const HasCosts;        // "Матрица стоимостей задана; "
extern const char* const NoCosts;         // "Нет матрицы стоимостей; "
extern const char* const UndirectedKind;  // "Граф"
extern const char* const DirectedKind;    // "Орграф"
extern const char* const VertexCount;     // "Кол-во вершин = "
extern const char* const EdgeCount;       // "Кол-во ребер = "
extern const char* const ArcCount;        // "Количество дуг = "
extern const char* const VertexSelected;  // "Выделена вершина №"
extern const char* const EdgeSelected;    // "Выделено ребро "
extern const char* const ArcSelected;     // "Выделена дуга "
}  // namespace StatusLabels

namespace ResultLabels {
extern const char* const ShortestPath;  // "Путь min веса = "
extern const char* const SpanningTree;  // "Остов min веса = "
extern const char* const Colours;       // "Количество цветов = "
extern const char* const MaxFlow;       // "Максимальный поток = "
extern const char* const FlowCost;      // "Стоимость потока = "
}  // namespace ResultLabels

namespace MatrixTitles {
extern const char* const Design;      // "Матрица весов дуг "
extern const char* const Capacities;  // "Матрица пропускных способностей"
extern const char* const Costs;       // "Матрица стоимостей дуг"
extern const char* const Flows;       // "Матрица потоков по дугам"
}  // namespace MatrixTitles

namespace WindowTexts {
extern const char* const DesignCaption;   // "Дугомер. Рабочее окно"
extern const char* const Caption;         // "Дугомер. Окно №"
extern const char* const OrientQuestion;  // "Граф не ориентирован. Задать ориентацию по умолчанию?"
extern const char* const NewFileName;     // "new.tgr"
extern const char* const ScratchFileName;  // "newgraph.tgr.bak"
extern const char* const FileFilter;  // "Текстовые GRaph файлы|*.tgr|Все файлы|*.*"
}  // namespace WindowTexts

// Converts one of the texts above into a QString.
inline QString Text(const char* text) {
  return QString::fromUtf8(text);
}
