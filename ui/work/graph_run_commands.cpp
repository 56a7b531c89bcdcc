// The commands of the Algorithms menu that run over the graph's structure: the two traversals,
// the components, the distances between all vertices, the Euler trail and the topological
// order with its critical path. Each writes its result into the status bar and draws it until
// the next repaint, unless the protocol panel replays it; the distances also stand read-only
// in the matrix panel. None of them changes the document.
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "ui/work/graph_run_menu_texts.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/matrix_panel.h"
#include "ui/work/work_form.h"
#include "view/graph_run_texts.h"
#include "view/graph_runs.h"

namespace {

template <typename R>
const MenuText* CommandOf() {
  namespace M = GraphRunMenuTexts;
  if constexpr (std::is_same_v<R, BreadthFirstResult>) {
    return &M::Breadth;
  } else if constexpr (std::is_same_v<R, DepthFirstResult>) {
    return &M::Depth;
  } else if constexpr (std::is_same_v<R, ComponentsResult>) {
    return &M::Components;
  } else if constexpr (std::is_same_v<R, AllDistancesResult>) {
    return &M::Distances;
  } else if constexpr (std::is_same_v<R, EulerTrailResult>) {
    return &M::Euler;
  } else if constexpr (std::is_same_v<R, TopologicalResult>) {
    return &M::Topological;
  } else {
    return nullptr;
  }
}

}  // namespace

std::optional<QString> GraphRunHeading(const AlgorithmRun& run) {
  return std::visit(
      [](const auto& r) -> std::optional<QString> {
        using R = std::decay_t<decltype(r)>;
        const MenuText* command = CommandOf<R>();
        if constexpr (IsGraphRun<R>) {
          const RunStatusText status = RunStatus(r);
          return Text(command->Accessible) + ": " + QString::fromStdString(status.first) +
                 QString::fromStdString(status.second);
        } else {
          return std::nullopt;
        }
      },
      run);
}

void TWorkForm::ShowGraphRun(AlgorithmRun run) {
  const RunStatusText status = std::visit(
      [](const auto& r) -> RunStatusText {
        using R = std::decay_t<decltype(r)>;
        if constexpr (IsGraphRun<R>) {
          return RunStatus(r);
        } else {
          return {};
        }
      },
      run);
  SetStatusText(0, QString::fromStdString(status.first));
  SetStatusText(1, QString::fromStdString(status.second));
  ShowRun(std::move(run));
}

void TWorkForm::mBreadthFirstClick() {
  ShowGraphRun(BreadthFirst(*Graph, RunSource()));
}

void TWorkForm::mDepthFirstClick() {
  ShowGraphRun(DepthFirst(*Graph, RunSource()));
}

void TWorkForm::mComponentsClick() {
  ShowGraphRun(Components(*Graph));
}

namespace {

// The distances after the steps in the grid, a row per vertex, "∞" where no path leads; the
// cells the last of those steps improved in brackets, none once the run is finished.
void FillDistances(MatrixGrid& grid, const AllDistancesResult& r, std::size_t steps) {
  const DistanceMatrix& matrix = r.MatrixAfter(steps);
  std::set<std::pair<int, int>> improved;
  if (steps > 0 && steps < r.Steps.size()) {
    improved.insert(r.Steps[steps - 1].Improved.begin(), r.Steps[steps - 1].Improved.end());
  }
  const int f = grid.FixedCols();
  const int n = static_cast<int>(matrix.size());
  grid.SetColCount(f + n);
  grid.SetRowCount(f + n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const std::int64_t d = matrix[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      const std::string text = d == NoPath ? GraphRunTexts::NoPathCell : std::to_string(d);
      grid.SetCell(f + j, f + i, improved.count({i, j}) != 0 ? "[" + text + "]" : text);
    }
  }
}

}  // namespace

void TWorkForm::mDistancesClick() {
  AllDistancesResult result = AllDistances(*Graph);
  // The matrix, read-only, under its own title.
  FillDistances(MtrPanel->Grid(), result, AllSteps);
  MtrPanel->SetTitle(QString::fromStdString(GraphRunTexts::Word(GraphRunTexts::DistancesTitle)));
  SelectMatrixCell(1, 1);
  MtrPanel->ShowReadOnly();
  UpdateMenus();
  ShowGraphRun(std::move(result));
}

void TWorkForm::ShowDistancesStep() {
  const auto* r = Doc->LastRun() ? std::get_if<AllDistancesResult>(Doc->LastRun().get()) : nullptr;
  if (r == nullptr || !MtrPanel->IsShown() ||
      MtrPanel->Title() !=
          QString::fromStdString(GraphRunTexts::Word(GraphRunTexts::DistancesTitle))) {
    return;
  }
  FillDistances(MtrPanel->Grid(), *r, ShownStep.value_or(AllSteps));
}

void TWorkForm::mEulerClick() {
  ShowGraphRun(EulerTrail(*Graph, RunSource()));
}

void TWorkForm::mTopologicalClick() {
  ShowGraphRun(TopologicalOrder(*Graph, RunSource(), RunSink()));
}
