// Laying a graph out on its picture: the vertices evenly on a circle, and a force-directed
// layout that spreads them while arcs pull their ends together. Both are plain functions of
// the graph and the picture's size, the same for the same graph every time.
#pragma once

#include <vector>

#include "model/graph_types.h"

class PolyGraph;

// The room kept between a vertex's centre and the picture's edge, so that the vertex and its
// number stay inside: the radius and the margin the picture's extents add.
int LayoutMargin(int vertexRadius);

// n points evenly on a circle about the centre of a width by height picture, the first at the
// top and the others clockwise in number order, on the largest circle that keeps every vertex
// of the radius inside.
std::vector<Point> CircleLayout(int n, int width, int height, int vertexRadius);

// A force-directed layout (Fruchterman and Reingold's): every pair of vertices repels, every
// arc attracts its ends, the moves cool down over a fixed number of rounds, starting from the
// circle. Then vertices nearer each other than two diameters are pushed apart while there is
// room. Every vertex stays inside the picture.
std::vector<Point> ForceLayout(const PolyGraph& graph, int width, int height);

// Puts the positions into the graph's vertex table and recomputes its extents.
void ApplyLayout(PolyGraph& graph, const std::vector<Point>& positions);
