// The words of the protocols of the algorithms, for the protocol panel and its copy as for the
// console report, which lays them out in sentences. UTF-8; each begins in lower case as it
// stands inside a sentence, and a table's heading begins with a capital.
#pragma once

namespace ProtocolTexts {

// What a table of steps lists.
inline constexpr const char* Steps = "шаги";
inline constexpr const char* PathLegend =
    "вершина становится постоянной; метки: расстояние (предшественник), * — постоянная";
inline constexpr const char* TreeLegend = "рёбра по возрастанию веса";
inline constexpr const char* ColouringLegend = "порядок раскраски";
inline constexpr const char* AugmentingLegend = "увеличивающие пути";
inline constexpr const char* CheapestLegend = "пути наименьшей стоимости";

// The columns, and the words of the report's sentences.
inline constexpr const char* StepNumber = "№";
inline constexpr const char* Vertex = "вершина";
inline constexpr const char* Distance = "расстояние";
inline constexpr const char* Pred = "предшественник";
inline constexpr const char* Labels = "метки";
inline constexpr const char* Edge = "ребро";
inline constexpr const char* Weight = "вес";
inline constexpr const char* Decision = "решение";
inline constexpr const char* TreeWeight = "вес остова";
inline constexpr const char* Colour = "цвет";
inline constexpr const char* Path = "путь";
inline constexpr const char* Flow = "поток";
inline constexpr const char* Total = "всего";
inline constexpr const char* UnitCost = "стоимость единицы";
inline constexpr const char* Cost = "стоимость";

// The values.
inline constexpr const char* NoDistance = "∞";
inline constexpr const char* NoPred = "—";
inline constexpr const char* Taken = "взято";
inline constexpr const char* Refused = "отвергнуто (замкнуло бы цикл)";
inline constexpr const char* None = "нет";

// The minimum cut after the augmenting paths.
inline constexpr const char* MinCut = "минимальный разрез";
inline constexpr const char* CutSourceSide = "сторона истока";
inline constexpr const char* CutArcs = "дуги разреза";
inline constexpr const char* CutCapacity = "пропускная способность разреза";

// Names of the colours of the vertex palette, by colour number.
inline constexpr const char* ColourNames[] = {
    "чёрный",        "красный", "зелёный",        "синий",          "фуксия",
    "морская волна", "голубой", "светло-зелёный", "серо-бирюзовый", "жёлтый",
};

}  // namespace ProtocolTexts
