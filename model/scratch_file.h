// The scratch copy of a graph that the minimum-cost flow leaves beside the user's files
// ("newgraph.tgr.bak"): written in the graph file format under that very name. Whatever
// stands there is replaced, never written through, so a link of that name cannot send the
// copy into another file.
#pragma once

#include <string>

class PolyGraph;

// False when the copy could not be written; the program goes on without it.
bool SaveScratchFile(const PolyGraph& graph, const std::string& fileName);
