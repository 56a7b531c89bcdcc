// The reasons of the steps: one per row of the protocol, each naming what decided the step
// (the least label and its ties, the cycle an edge would close, the colours of the coloured
// neighbours, the step that bounds an augmenting or a cheapest path).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/algorithm_graphs.h"
#include "view/protocol.h"
#include "view/step_reasons.h"

namespace {

struct Case {
  const char* Name;
  AlgorithmRun Run;
  std::vector<std::string> Reasons;
};

TEST(StepReasons, EachStepSaysWhy) {
  // Vertices 2 and 3 both at 2 from vertex 1: 2 goes first, 3 ties with it.
  const PolyGraph tie = MakeGraph(4, false, {{1, 2, 2}, {1, 3, 2}, {2, 4, 1}});
  // Of the two edges of weight 2, 1 - 2 comes first; 1 - 3 would then close the cycle 1 - 2 - 3.
  const PolyGraph cycle =
      MakeGraph(4, true, {{2, 3, 1}, {1, 3, 2}, {1, 2, 2}, {3, 4, 5}});
  // A triangle with a tail: 4 sees only one colour among its neighbours.
  const PolyGraph triangle =
      MakeGraph(4, true, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}, {3, 4, 1}});
  // The capacity of 2 -> 3 bounds the path 1 -> 2 -> 3, the remaining amount the next one.
  const PolyGraph flows = MakeGraph(3, false, {{1, 2, 5, 1}, {2, 3, 2, 1}, {1, 3, 9, 5}});
  const std::vector<Case> cases = {
      {"a tie among the least labels",
       ShortestPath(tie, 0, 3),
       {"Вершина 1 — начало: её метка 0 постоянна с самого начала",
        "Вершина 2 становится постоянной: её метка 2 — наименьшая среди временных (путь через "
        "вершину 1); такая же у вершины 3, берётся меньший номер",
        "Вершина 3 становится постоянной: её метка 2 — наименьшая среди временных (путь через "
        "вершину 1)",
        "Вершина 4 становится постоянной: её метка 3 — наименьшая среди временных (путь через "
        "вершину 2)"}},
      {"an edge that would close a cycle",
       SpanningTree(cycle),
       {"Ребро 2–3 (вес 1) взято: самое лёгкое из оставшихся, соединяет два разных дерева",
        "Ребро 1–2 (вес 2) взято: самое лёгкое из оставшихся, соединяет два разных дерева",
        "Ребро 1–3 (вес 2) отвергнуто: вершины 1 и 3 уже в одном дереве, оно замкнуло бы цикл",
        "Ребро 3–4 (вес 5) взято: самое лёгкое из оставшихся, соединяет два разных дерева"}},
      {"the colours of the coloured neighbours",
       ColourVertices(triangle),
       {"Вершина 1 получает цвет чёрный (0): начинает пару соединённых вершин, чьи окрестности "
        "пересекаются больше всего",
        "Вершина 2 получает цвет красный (1): вторая вершина начальной пары, соседка вершины 1",
        "Вершина 3 получает цвет зелёный (2): у неё больше всего окрашенных соседей (2), и это "
        "наименьший цвет, которого нет ни у одного из них (у них: чёрный (0), красный (1))",
        "Вершина 4 получает цвет чёрный (0): у неё больше всего окрашенных соседей (1), и это "
        "наименьший цвет, которого нет ни у одного из них (у них: зелёный (2))"}},
      {"the bottleneck of each augmenting path",
       MaxFlow(flows, 0, 2),
       {"Путь 1 → 3 — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); узкое "
        "место — шаг 1→3, по пути идёт 9",
        "Путь 1 → 2 → 3 — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); "
        "узкое место — шаг 2→3, по пути идёт 2"}},
      {"what bounds each cheapest path",
       MinCostFlow(flows, 0, 2, 4),
       {"Путь 1 → 2 → 3 — самый дешёвый путь в остаточной сети: стоимость единицы 2 — "
        "наименьшая; по нему идёт 2, столько пропускает шаг 2→3",
        "Путь 1 → 3 — самый дешёвый путь в остаточной сети: стоимость единицы 5 — наименьшая; по "
        "нему идёт 2, столько ещё требуется"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(StepReasons(c.Run), c.Reasons);
    EXPECT_EQ(ProtocolOf(c.Run).Reasons.size(), ProtocolOf(c.Run).Rows.size())
        << "one reason a row";
  }
}

}  // namespace
