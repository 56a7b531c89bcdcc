#include "view/shown_picture.h"

#include <utility>

#include "view/drawing_surface.h"
#include "view/run_ends.h"

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

std::size_t StepCount(const AlgorithmRun& run) {
  return std::visit(Overloaded{
                        [](const ShortestPathResult& r) { return r.Steps.size(); },
                        [](const SpanningTreeResult& r) { return r.Steps.size(); },
                        [](const ColouringResult& r) { return r.Steps.size(); },
                        [](const MaxFlowResult& r) { return r.Paths.size(); },
                        [](const MinCostFlowResult& r) { return r.Paths.size(); },
                        [](const auto& r) { return RunSteps(r); },
                    },
                    run);
}

std::uint8_t ViewOf(const AlgorithmRun& run) {
  if (std::holds_alternative<MaxFlowResult>(run)) {
    return FlowView;
  }
  if (std::holds_alternative<MinCostFlowResult>(run)) {
    return CostFlowView;
  }
  return 0;
}

void DrawShownPicture(PolyGraph& graph, const ShownPicture& shown, DrawingSurface& surface) {
  // One batch for the whole picture: the surface may keep its painting state open throughout.
  const DrawingBatch batch(&surface);
  DrawingSurface* const ownSurface = std::exchange(graph.Canvas, &surface);
  const std::uint8_t ownView = std::exchange(graph.DisplayMode, shown.View);
  const std::size_t step = shown.Step;
  if (!shown.Run) {
    graph.DrawGraph();
  } else {
    std::visit(Overloaded{
                   [&](const ShortestPathResult& r) { graph.DrawPath(r, step); },
                   [&](const SpanningTreeResult& r) { graph.DrawSpanningTree(r, step); },
                   [&](const ColouringResult& r) { graph.DrawColouring(r, step); },
                   [&](const MaxFlowResult& r) {
                     if (step >= r.Paths.size()) {
                       graph.DrawMinimumCut(r);
                     } else {
                       graph.DrawMaxFlow(r, step);
                     }
                   },
                   [&](const MinCostFlowResult& r) { graph.DrawMinCostFlow(r, step); },
                   [&](const auto& r) { DrawRun(graph, surface, r, step); },
               },
               *shown.Run);
  }
  DrawRunEnds(graph, shown.SourceMark, shown.SinkMark, surface);
  graph.DisplayMode = ownView;
  graph.Canvas = ownSurface;
}
