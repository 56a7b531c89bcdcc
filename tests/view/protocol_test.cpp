// The protocols of the worked examples as the panel shows them and its copy writes them: the
// columns and every row, numbered from 1 like the vertices, in the report's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/algorithm_graphs.h"
#include "view/protocol.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Compares the protocol tables of several algorithm runs with tables written out by hand, then
// checks their plain-text copy and the helper that capitalises a word. Each Expected row holds a
// finished run beside the legend, columns, steps and notes it should give, and one loop passes the
// run through ProtocolOf and compares them part by part. The text test feeds the same kind of
// table to ProtocolText. Vertices are numbered from 1 in the edges and expected cells, but from 0
// in the algorithm arguments.
struct Expected {
  const char* Name;
  AlgorithmRun Run;
  std::string Legend;
  std::vector<std::string> Columns;
  Rows Steps;
  std::vector<std::string> Notes;  // under "Минимальный разрез" when not empty
};

// The example of the report: 1 -> 2 (5, cost 2), 1 -> 3 (3, cost 4), 2 -> 3 (7, cost 1).
PolyGraph Example() {
  // The third number serves as length, weight or capacity, depending on the algorithm; the fourth
  // matters only to the minimum-cost flow.
  return MakeGraph(3, false, {{1, 2, 5, 2}, {1, 3, 3, 4}, {2, 3, 7, 1}});
}

TEST(Protocol, TheWorkedExamplesStepByStep) {
  const PolyGraph example = Example();
  // Vertex 3 cannot be reached: its label stays unknown.
  const PolyGraph cutOff = MakeGraph(3, false, {{1, 2, 2}});
  // Of the two edges of weight 2, 1 - 2 comes first; 1 - 3 would then close the cycle 1 - 2 - 3.
  const PolyGraph cycle = MakeGraph(4, true, {{2, 3, 1}, {1, 3, 2}, {1, 2, 2}, {3, 4, 5}});
  // The last three columns hold one label per vertex, so this list fits only graphs of three
  // vertices.
  const std::vector<std::string> pathColumns = {"№", "Вершина", "Расстояние", "Предшественник",
                                                "1", "2",       "3"};
  const std::string pathLegend =
      "Шаги: вершина становится постоянной; метки: расстояние (предшественник), * — постоянная";
  const std::vector<std::string> treeColumns = {"№", "Ребро", "Вес", "Решение", "Вес остова"};
  // Shortest path: 3 is settled before 2 because 3 < 5. Spanning tree: two edges already join
  // three vertices, so 2–3 of weight 7 gets no row, whereas a refused edge does. Maximum flow: 1 →
  // 3 carries 3, then 1 → 2 → 3 carries min(5, 7) = 5, and the cut 5 + 3 = 8 equals the total.
  // Minimum cost takes the paths the other way round: 5 units at 2 + 1 = 3 cost 15, then 3 units
  // at 4 add 12, making 27.
  const Expected cases[] = {
      {"shortest path",
       ShortestPath(example, 0, 2),
       pathLegend,
       pathColumns,
       {{"1", "1", "0", "—", "0*", "5 (1)", "3 (1)"},
        {"2", "3", "3", "1", "0*", "5 (1)", "3 (1)*"},
        {"3", "2", "5", "1", "0*", "5 (1)*", "3 (1)*"}},
       {}},
      {"unreachable vertex",
       ShortestPath(cutOff, 0, 2),
       pathLegend,
       pathColumns,
       {{"1", "1", "0", "—", "0*", "2 (1)", "∞"}, {"2", "2", "2", "1", "0*", "2 (1)*", "∞"}},
       {}},
      {"spanning tree",
       SpanningTree(example),
       "Шаги: рёбра по возрастанию веса",
       treeColumns,
       {{"1", "1–3", "3", "взято", "3"}, {"2", "1–2", "5", "взято", "8"}},
       {}},
      {"edge refused",
       SpanningTree(cycle),
       "Шаги: рёбра по возрастанию веса",
       treeColumns,
       {{"1", "2–3", "1", "взято", "1"},
        {"2", "1–2", "2", "взято", "3"},
        {"3", "1–3", "2", "отвергнуто (замкнуло бы цикл)", "3"},
        {"4", "3–4", "5", "взято", "8"}},
       {}},
      {"colouring",
       ColourVertices(example),
       "Шаги: порядок раскраски",
       {"№", "Вершина", "Цвет"},
       {{"1", "1", "чёрный (0)"}, {"2", "2", "красный (1)"}, {"3", "3", "зелёный (2)"}},
       {}},
      {"maximum flow",
       MaxFlow(example, 0, 2),
       "Шаги: увеличивающие пути",
       {"№", "Путь", "Поток", "Всего"},
       {{"1", "1 → 3", "3", "3"}, {"2", "1 → 2 → 3", "5", "8"}},
       {"сторона истока: 1", "дуги разреза: 1→2 = 5, 1→3 = 3",
        "пропускная способность разреза = 8"}},
      {"no flow at all",
       MaxFlow(cutOff, 0, 2),
       "Шаги: увеличивающие пути",
       {"№", "Путь", "Поток", "Всего"},
       {},
       {"сторона истока: 1, 2", "дуги разреза: нет", "пропускная способность разреза = 0"}},
      {"minimum-cost flow",
       MinCostFlow(example, 0, 2, 8),
       "Шаги: пути наименьшей стоимости",
       {"№", "Путь", "Стоимость единицы", "Поток", "Всего", "Стоимость"},
       {{"1", "1 → 2 → 3", "3", "5", "5", "15"}, {"2", "1 → 3", "4", "3", "8", "27"}},
       {}},
  };
  for (const Expected& c : cases) {
    // All cases share the assertions below, so the name is what tells which one failed.
    SCOPED_TRACE(c.Name);
    const ProtocolTable table = ProtocolOf(c.Run);
    EXPECT_EQ(table.Legend, c.Legend);
    EXPECT_EQ(table.Columns, c.Columns);
    EXPECT_EQ(table.Rows, c.Steps);
    EXPECT_EQ(table.Rows.size(), StepCount(c.Run)) << "one row a step";
    EXPECT_EQ(table.Notes, c.Notes);
    // Only the maximum-flow cases have notes here, and the title must be empty when there are
    // none.
    EXPECT_EQ(table.NotesTitle, c.Notes.empty() ? "" : "Минимальный разрез");
    // A row of a different length would shift its cells under the wrong headings.
    for (const std::vector<std::string>& row : table.Rows) {
      EXPECT_EQ(row.size(), table.Columns.size());
    }
  }
}

// The copy pastes as a table: the cells of a row apart by tabs, every line ended.
TEST(Protocol, TheTextPastesAsATable) {
  // The text carries a last column, "Причина", which the four Columns of a maximum flow do not
  // include; it gives the reason for each step. The bottleneck of the second path is 1→2, since 5
  // < 7. The notes follow the rows under their title, and the last line ends with a newline too.
  const PolyGraph example = Example();
  EXPECT_EQ(
      ProtocolText("Форд-Фалкерсон: Максимальный поток = 8", ProtocolOf(MaxFlow(example, 0, 2))),
      "Форд-Фалкерсон: Максимальный поток = 8\n"
      "Шаги: увеличивающие пути\n"
      "№\tПуть\tПоток\tВсего\tПричина\n"
      "1\t1 → 3\t3\t3\tПуть 1 → 3 — кратчайший увеличивающий путь в остаточной сети (поиск в "
      "ширину); узкое место — шаг 1→3, по пути идёт 3\n"
      "2\t1 → 2 → 3\t5\t8\tПуть 1 → 2 → 3 — кратчайший увеличивающий путь в остаточной сети (поиск "
      "в ширину); узкое место — шаг 1→2, по пути идёт 5\n"
      "Минимальный разрез\n"
      "сторона истока: 1\n"
      "дуги разреза: 1→2 = 5, 1→3 = 3\n"
      "пропускная способность разреза = 8\n");
  // A default result has no steps, yet the legend and the headings are still written. No reason
  // column appears, and without notes there is no title line either.
  EXPECT_EQ(ProtocolText("Прим-Краскал: Остов min веса = 0", ProtocolOf(SpanningTreeResult{})),
            "Прим-Краскал: Остов min веса = 0\n"
            "Шаги: рёбра по возрастанию веса\n"
            "№\tРебро\tВес\tРешение\tВес остова\n");
}

// In UTF-8 a Cyrillic letter takes two bytes, and the lower-case ones are split between two lead
// bytes: "п" is D0 BF but "р" is D1 80, while both capitals begin with D0. "я" ends the regular
// range and "ё" lies outside it, so each has a case of its own. Text starting with a capital,
// digit or sign comes back unchanged, as does an empty string.
TEST(Protocol, CapitalisedTakesTheFirstLetterOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"вершина", "Вершина"},
      {"путь", "Путь"},
      {"расстояние", "Расстояние"},
      {"я", "Я"},
      {"ёж", "Ёж"},
      {"шаги: мало", "Шаги: мало"},
      {"abc", "Abc"},
      {"Уже", "Уже"},
      {"№", "№"},
      {"", ""},
      {"5 (1)", "5 (1)"},
      {"∞", "∞"},
  };
  for (const auto& [text, capitalised] : cases) {
    EXPECT_EQ(Capitalised(text), capitalised) << text;
  }
}

}  // namespace
