// Removing a vertex from a graph: the vertices after it move down by one and every arc that
// does not touch it keeps its capacity and its cost.
#pragma once

class PolyGraph;

// False and nothing changed when v is not a vertex of the graph.
bool RemoveVertex(PolyGraph& graph, int v);
