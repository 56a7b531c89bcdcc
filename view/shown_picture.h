// What a work window's picture shows, as one value: the graph in its view, or what a run of
// one of the algorithms found, after some of its steps. One function draws it on any surface,
// for the window's repaint as for every copy of the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>

#include "algorithms/colouring.h"
#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "model/graph_types.h"
#include "model/poly_graph.h"
#include "view/graph_drawing.h"
#include "view/graph_runs.h"

class DrawingSurface;

// One run of an algorithm: its result with its steps.
// The runs over the graph's structure follow the five of the menu's first group.
using AlgorithmRun =
    std::variant<ShortestPathResult, SpanningTreeResult, ColouringResult, MaxFlowResult,
                 MinCostFlowResult, BreadthFirstResult, DepthFirstResult, ComponentsResult,
                 AllDistancesResult, EulerTrailResult, TopologicalResult>;

// How many steps the run took; its picture after that many is the one its command draws.
std::size_t StepCount(const AlgorithmRun& run);
// The view whose end ends the run's picture when no replay holds it: the flow view of a flow,
// 0 for a path, a tree or a colouring, which last only until the next repaint.
std::uint8_t ViewOf(const AlgorithmRun& run);

struct ShownPicture {
  std::uint8_t View = WeightsView;  // the display mode the graph is drawn in
  // The run whose result is shown, or none: the graph alone.
  std::shared_ptr<const AlgorithmRun> Run;
  // The steps of the run shown: from 0 (none yet) up; StepCount or more (AllSteps) is the
  // finished run as its command draws it, the maximum flow with its minimum cut marked.
  std::size_t Step = AllSteps;
  // The ends of the runs the user chose, marked on the picture; -1 where none was chosen.
  int SourceMark = -1;
  int SinkMark = -1;
  // The whole graph drawn faintly beneath the run (PictureStyle::Underlay).
  bool Underlay = false;
};

// Draws the whole picture on the surface in the style given, in the picture's view: the
// window's repaint on its own surface, a copy of the picture on its own.
void DrawShownPicture(const PolyGraph& graph, const ShownPicture& shown, DrawingSurface& surface,
                      const PictureStyle& style);
// The same in the graph's own style.
void DrawShownPicture(const PolyGraph& graph, const ShownPicture& shown, DrawingSurface& surface);
