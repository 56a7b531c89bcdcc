// The words of the protocols of the algorithms, for the protocol panel and its copy as for the
// console report, which lays them out in sentences. UTF-8; each begins in lower case as it
// stands inside a sentence, and a table's heading begins with a capital.
#pragma once

// QT_TRANSLATE_NOOP marks the words for Qt's translation tools; the ui layer and the report
// translate them where they read them (view/protocol_words.h).
#include "model/message_words.h"

namespace ProtocolTexts {

// What a table of steps lists.
inline constexpr const char* Steps = QT_TRANSLATE_NOOP("ProtocolTexts", "шаги");
inline constexpr const char* PathLegend = QT_TRANSLATE_NOOP(
    "ProtocolTexts",
    "вершина становится постоянной; метки: расстояние (предшественник), * — постоянная");
inline constexpr const char* TreeLegend =
    QT_TRANSLATE_NOOP("ProtocolTexts", "рёбра по возрастанию веса");
inline constexpr const char* ColouringLegend =
    QT_TRANSLATE_NOOP("ProtocolTexts", "порядок раскраски");
inline constexpr const char* AugmentingLegend =
    QT_TRANSLATE_NOOP("ProtocolTexts", "увеличивающие пути");
inline constexpr const char* CheapestLegend =
    QT_TRANSLATE_NOOP("ProtocolTexts", "пути наименьшей стоимости");

// The columns, and the words of the report's sentences.
inline constexpr const char* StepNumber = QT_TRANSLATE_NOOP("ProtocolTexts", "№");
inline constexpr const char* Vertex = QT_TRANSLATE_NOOP("ProtocolTexts", "вершина");
inline constexpr const char* Distance = QT_TRANSLATE_NOOP("ProtocolTexts", "расстояние");
inline constexpr const char* Pred = QT_TRANSLATE_NOOP("ProtocolTexts", "предшественник");
inline constexpr const char* Labels = QT_TRANSLATE_NOOP("ProtocolTexts", "метки");
inline constexpr const char* Edge = QT_TRANSLATE_NOOP("ProtocolTexts", "ребро");
inline constexpr const char* Weight = QT_TRANSLATE_NOOP("ProtocolTexts", "вес");
inline constexpr const char* Decision = QT_TRANSLATE_NOOP("ProtocolTexts", "решение");
inline constexpr const char* TreeWeight = QT_TRANSLATE_NOOP("ProtocolTexts", "вес остова");
inline constexpr const char* Colour = QT_TRANSLATE_NOOP("ProtocolTexts", "цвет");
inline constexpr const char* Path = QT_TRANSLATE_NOOP("ProtocolTexts", "путь");
inline constexpr const char* Flow = QT_TRANSLATE_NOOP("ProtocolTexts", "поток");
inline constexpr const char* Total = QT_TRANSLATE_NOOP("ProtocolTexts", "всего");
inline constexpr const char* UnitCost = QT_TRANSLATE_NOOP("ProtocolTexts", "стоимость единицы");
inline constexpr const char* Cost = QT_TRANSLATE_NOOP("ProtocolTexts", "стоимость");

// The values.
inline constexpr const char* NoDistance = "∞";
inline constexpr const char* NoPred = "—";
inline constexpr const char* Taken = QT_TRANSLATE_NOOP("ProtocolTexts", "взято");
inline constexpr const char* Refused =
    QT_TRANSLATE_NOOP("ProtocolTexts", "отвергнуто (замкнуло бы цикл)");
inline constexpr const char* None = QT_TRANSLATE_NOOP("ProtocolTexts", "нет");

// The minimum cut after the augmenting paths.
inline constexpr const char* MinCut = QT_TRANSLATE_NOOP("ProtocolTexts", "минимальный разрез");
inline constexpr const char* CutSourceSide = QT_TRANSLATE_NOOP("ProtocolTexts", "сторона истока");
inline constexpr const char* CutArcs = QT_TRANSLATE_NOOP("ProtocolTexts", "дуги разреза");
inline constexpr const char* CutCapacity =
    QT_TRANSLATE_NOOP("ProtocolTexts", "пропускная способность разреза");

// Names of the colours of the vertex palette, by colour number.
inline constexpr const char* ColourNames[] = {
    QT_TRANSLATE_NOOP("ProtocolTexts", "чёрный"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "красный"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "зелёный"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "синий"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "фуксия"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "морская волна"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "голубой"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "светло-зелёный"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "серо-бирюзовый"),
    QT_TRANSLATE_NOOP("ProtocolTexts", "жёлтый"),
};

// The letters beside the chosen start and end of the runs on the picture.
inline constexpr const char* SourceMark = QT_TRANSLATE_NOOP("ProtocolTexts", "Н");
inline constexpr const char* SinkMark = QT_TRANSLATE_NOOP("ProtocolTexts", "К");
}  // namespace ProtocolTexts
