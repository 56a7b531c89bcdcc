// The runs over the graph's structure beside the five of the menu's first group: traversals,
// components, all-pairs distances, Euler trails, the topological order. How many steps each
// took, how its picture is drawn after some of them, and its protocol.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "algorithms/all_distances.h"
#include "algorithms/breadth_first.h"
#include "algorithms/components.h"
#include "algorithms/critical_path.h"
#include "algorithms/depth_first.h"
#include "algorithms/euler_trail.h"

class DrawingSurface;
class PolyGraph;
struct ProtocolTable;

// True for the results of these runs.
template <typename R>
inline constexpr bool IsGraphRun =
    std::is_same_v<R, BreadthFirstResult> || std::is_same_v<R, DepthFirstResult> ||
    std::is_same_v<R, ComponentsResult> || std::is_same_v<R, AllDistancesResult> ||
    std::is_same_v<R, EulerTrailResult> || std::is_same_v<R, TopologicalResult>;

std::size_t RunSteps(const BreadthFirstResult& r);
std::size_t RunSteps(const DepthFirstResult& r);
std::size_t RunSteps(const ComponentsResult& r);
std::size_t RunSteps(const AllDistancesResult& r);
std::size_t RunSteps(const EulerTrailResult& r);
std::size_t RunSteps(const TopologicalResult& r);

// Each draws the whole picture on the surface, reading the graph only: the state after the
// first `steps` steps, or the finished run from the number of steps up.
// The tree arcs to the vertices seen so far; beside each visited vertex its visit number; the
// vertices visited navy, those waiting in the queue blue, the others gray.
void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const BreadthFirstResult& r,
             std::size_t steps);
// The tree arcs; beside each vertex "d/f"; the vertices on the recursion blue, finished navy.
void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const DepthFirstResult& r,
             std::size_t steps);
// Each component found so far in its own colour, its edges in that colour too.
void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const ComponentsResult& r,
             std::size_t steps);
// The graph with its capacities; while stepping, the intermediate vertex of the step red.
void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const AllDistancesResult& r,
             std::size_t steps);
// The edges walked so far, each numbered in walking order; finished, numbered along the trail.
void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const EulerTrailResult& r,
             std::size_t steps);
// The vertices taken so far numbered in order; finished, the critical path red with the
// earliest and latest times beside the vertices, or the cycle red.
void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const TopologicalResult& r,
             std::size_t steps);

ProtocolTable RunProtocol(const BreadthFirstResult& r);
ProtocolTable RunProtocol(const DepthFirstResult& r);
ProtocolTable RunProtocol(const ComponentsResult& r);
ProtocolTable RunProtocol(const AllDistancesResult& r);
ProtocolTable RunProtocol(const EulerTrailResult& r);
ProtocolTable RunProtocol(const TopologicalResult& r);

// The result as the status bar says it: its label and its value ("Порядок обхода: ",
// "1, 2, 4, 3"); a run that finds nothing says why in the label, with an empty value.
using RunStatusText = std::pair<std::string, std::string>;
RunStatusText RunStatus(const BreadthFirstResult& r);
RunStatusText RunStatus(const DepthFirstResult& r);
RunStatusText RunStatus(const ComponentsResult& r);
RunStatusText RunStatus(const AllDistancesResult& r);
RunStatusText RunStatus(const EulerTrailResult& r);
RunStatusText RunStatus(const TopologicalResult& r);
