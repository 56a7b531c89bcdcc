// Walking a recorded path back along a table of predecessors.
#pragma once

#include <vector>

// The path that ends at v, in the order of travel: walking pred back from v to the vertex
// whose predecessor is -1, then reversed. The walk stops at an index outside the table and
// takes at most as many steps as the table has entries, so stale or cyclic entries never hang
// it. Empty when v itself lies outside the table.
std::vector<int> PathTo(const std::vector<int>& pred, int v);
