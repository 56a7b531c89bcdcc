// Drawing what the picture shows: the graph alone or a run after some of its steps.
#include "view/shown_picture.h"

#include <utility>

#include "view/drawing_surface.h"
#include "view/run_ends.h"

namespace {

// Asks a finished algorithm run three things: how many steps it has, which view it belongs to, and
// how it looks after a given step. Overloaded merges a set of lambdas into one visitor, so
// std::visit picks the lambda for the result type the run holds. Drawing takes its view, underlay,
// step and end marks from the ShownPicture and the rest of its look from the style passed in.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

std::size_t StepCount(const AlgorithmRun& run) {
  // An exact lambda beats the generic one in overload resolution, so RunSteps is asked only about
  // results without a lambda of their own. std::visit needs one return type from every branch.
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

void DrawShownPicture(const PolyGraph& graph, const ShownPicture& shown, DrawingSurface& surface,
                      const PictureStyle& style) {
  // One batch for the whole picture: the surface may keep its painting state open throughout.
  const DrawingBatch batch(&surface);
  // The caller's style is const, so a copy takes the picture's own view and underlay, whatever the
  // style held for them.
  PictureStyle inView = style;
  inView.View = shown.View;
  inView.Underlay = shown.Underlay;
  const std::size_t step = shown.Step;
  if (!shown.Run) {
    DrawGraph(graph, surface, inView);
  } else {
    std::visit(
        Overloaded{
            [&](const ShortestPathResult& r) { DrawPath(graph, surface, inView, r, step); },
            [&](const SpanningTreeResult& r) { DrawSpanningTree(graph, surface, inView, r, step); },
            [&](const ColouringResult& r) { DrawColouring(graph, surface, inView, r, step); },
            [&](const MaxFlowResult& r) {
              // With three paths, steps 0 to 2 show the flow and 3 or more, AllSteps included, the
              // cut. A flow without paths shows its cut from step 0.
              if (step >= r.Paths.size()) {
                DrawMinimumCut(graph, surface, inView, r);
              } else {
                DrawMaxFlow(graph, surface, inView, r, step);
              }
            },
            [&](const MinCostFlowResult& r) { DrawMinCostFlow(graph, surface, inView, r, step); },
            [&](const auto& r) { DrawRun(graph, surface, r, step); },
        },
        *shown.Run);
  }
  // Drawn last, so that the rings and letters lie over the graph or the run.
  DrawRunEnds(graph, shown.SourceMark, shown.SinkMark, surface);
}

void DrawShownPicture(const PolyGraph& graph, const ShownPicture& shown, DrawingSurface& surface) {
  DrawShownPicture(graph, shown, surface, StyleOf(graph));
}
