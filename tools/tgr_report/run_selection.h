// Which runs the report gives: the five of the menu's first groups unless --algorithms names
// others, and the runs over the graph's structure only where it names them.
#pragma once

#include <string_view>

struct RunSelection {
  bool Path = true;
  bool Tree = true;
  bool Colouring = true;
  bool Flow = true;
  bool CostFlow = true;
  bool Bfs = false;
  bool Dfs = false;
  bool Components = false;
  bool Distances = false;
  bool Euler = false;
  bool Topological = false;
};

// "path,tree,colouring,flow,costflow,bfs,dfs,components,distances,euler,topological" or any of
// them, and "all" for every one: the runs named and no others. False, and the selection as it
// was, for an empty list or an unknown name.
bool ParseRunSelection(std::string_view list, RunSelection& selection);
