// The words of the practice of a run, UTF-8: why an answer is not a right next step, and the
// counts at the end. The explanations are sentences put together from these parts. Each is
// marked for the translation tools in the context "PracticeTexts" and read through Word() below.
#pragma once

#include <string>

#include "view/protocol_texts.h"  // QT_TRANSLATE_NOOP without Qt
#include "view/protocol_words.h"

namespace PracticeTexts {

// A text of this table in the language in use.
inline std::string Word(const char* text) {
  return ::Word("PracticeTexts", text);
}

inline constexpr const char* Vertex = QT_TRANSLATE_NOOP("PracticeTexts", "Вершина ");
inline constexpr const char* NotFit = QT_TRANSLATE_NOOP("PracticeTexts", " не годится: ");
// The shortest path.
inline constexpr const char* AlreadyPermanent =
    QT_TRANSLATE_NOOP("PracticeTexts", "её метка уже постоянна");
inline constexpr const char* NoLabel =
    QT_TRANSLATE_NOOP("PracticeTexts", "до неё ещё нет пути, её метка ∞");
inline constexpr const char* ItsLabel = QT_TRANSLATE_NOOP("PracticeTexts", "её метка ");
inline constexpr const char* LargerThanLabel =
    QT_TRANSLATE_NOOP("PracticeTexts", " больше, чем метка ");
inline constexpr const char* OfVertex = QT_TRANSLATE_NOOP("PracticeTexts", " вершины ");
inline constexpr const char* Outside =
    QT_TRANSLATE_NOOP("PracticeTexts", "такой вершины в графе нет");
// The spanning tree.
inline constexpr const char* Edge = QT_TRANSLATE_NOOP("PracticeTexts", "Ребро ");
inline constexpr const char* NoEdgeBetween = QT_TRANSLATE_NOOP("PracticeTexts", "Между вершинами ");
inline constexpr const char* NoEdgeEnd = QT_TRANSLATE_NOOP("PracticeTexts", " нет ребра");
inline constexpr const char* And = QT_TRANSLATE_NOOP("PracticeTexts", " и ");
inline constexpr const char* InTree = QT_TRANSLATE_NOOP("PracticeTexts", "оно уже в остове");
inline constexpr const char* ClosesCycle =
    QT_TRANSLATE_NOOP("PracticeTexts", "его концы уже в одном дереве, оно замкнуло бы цикл");
inline constexpr const char* ItsWeight = QT_TRANSLATE_NOOP("PracticeTexts", "его вес ");
inline constexpr const char* LargerThanWeight =
    QT_TRANSLATE_NOOP("PracticeTexts", " больше, чем вес ");
inline constexpr const char* OfEdge = QT_TRANSLATE_NOOP("PracticeTexts", " ребра ");
// The colouring.
inline constexpr const char* Colour = QT_TRANSLATE_NOOP("PracticeTexts", "Цвет ");
inline constexpr const char* NeighbourHas =
    QT_TRANSLATE_NOOP("PracticeTexts", "он уже у соседки — вершины ");
inline constexpr const char* LessFree =
    QT_TRANSLATE_NOOP("PracticeTexts", "свободен меньший цвет ");
inline constexpr const char* ForVertex = QT_TRANSLATE_NOOP("PracticeTexts", " для вершины ");
// The maximum flow.
inline constexpr const char* Path = QT_TRANSLATE_NOOP("PracticeTexts", "Путь ");
inline constexpr const char* NotFromSource =
    QT_TRANSLATE_NOOP("PracticeTexts", "он должен идти от истока ");
inline constexpr const char* ToSink = QT_TRANSLATE_NOOP("PracticeTexts", " к стоку ");
inline constexpr const char* Repeats =
    QT_TRANSLATE_NOOP("PracticeTexts", "вершина в нём повторяется");
inline constexpr const char* NoResidual = QT_TRANSLATE_NOOP("PracticeTexts", "по шагу ");
inline constexpr const char* NoResidualEnd =
    QT_TRANSLATE_NOOP("PracticeTexts", " в остаточной сети ничего не пройдёт");
inline constexpr const char* Longer = QT_TRANSLATE_NOOP("PracticeTexts", "в нём дуг: ");
inline constexpr const char* ShorterExists =
    QT_TRANSLATE_NOOP("PracticeTexts", ", а есть увеличивающий путь из ");
inline constexpr const char* Amount = QT_TRANSLATE_NOOP("PracticeTexts", "Количество ");
inline constexpr const char* AboveBottleneck =
    QT_TRANSLATE_NOOP("PracticeTexts", "больше узкого места пути: ");
inline constexpr const char* BelowBottleneck =
    QT_TRANSLATE_NOOP("PracticeTexts", "по пути можно послать больше: ");

// The end: "Шагов: 9, ошибок: 2, подсказок: 1".
inline constexpr const char* StepsCount = QT_TRANSLATE_NOOP("PracticeTexts", "Шагов: ");
inline constexpr const char* MistakesCount = QT_TRANSLATE_NOOP("PracticeTexts", ", ошибок: ");
inline constexpr const char* HintsCount = QT_TRANSLATE_NOOP("PracticeTexts", ", подсказок: ");

}  // namespace PracticeTexts
