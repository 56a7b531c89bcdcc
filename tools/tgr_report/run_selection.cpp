// Reading the list of runs after --algorithms.
#include "tools/tgr_report/run_selection.h"

#include <utility>

namespace {

// Looks for an exact, case-sensitive match and returns the address of that field inside s, valid
// only while s lives; null for an unknown or empty name.
bool* Flag(RunSelection& s, std::string_view name) {
  const std::pair<const char*, bool*> names[] = {
      {"path", &s.Path},
      {"tree", &s.Tree},
      {"colouring", &s.Colouring},
      {"flow", &s.Flow},
      {"costflow", &s.CostFlow},
      {"bfs", &s.Bfs},
      {"dfs", &s.Dfs},
      {"components", &s.Components},
      {"distances", &s.Distances},
      {"euler", &s.Euler},
      {"topological", &s.Topological},
  };
  for (const auto& [known, flag] : names) {
    if (name == known) {
      return flag;
    }
  }
  return nullptr;
}

// Every run on, or every run off.
RunSelection Every(bool on) {
  RunSelection s;
  // Each name here must also stand in Flag's table, since the result is dereferenced unchecked.
  for (const char* name : {"path", "tree", "colouring", "flow", "costflow", "bfs", "dfs",
                           "components", "distances", "euler", "topological"}) {
    *Flag(s, name) = on;
  }
  return s;
}

}  // namespace

bool ParseRunSelection(std::string_view list, RunSelection& selection) {
  // Collected apart with every flag off, so the defaults do not mix in and a failure midway leaves
  // the caller's selection alone.
  RunSelection chosen{false, false, false, false, false, false, false, false, false, false, false};
  if (list.empty()) {
    return false;
  }
  while (true) {
    const std::size_t comma = list.find(',');
    // For "path,bfs" the comma is at 4: this takes "path", then "bfs", where npos makes substr
    // take the rest. A trailing comma leaves an empty name, which is refused.
    const std::string_view name = list.substr(0, comma);
    if (name == "all") {
      chosen = Every(true);
    } else if (bool* flag = Flag(chosen, name)) {
      *flag = true;
    } else {
      return false;
    }
    if (comma == std::string_view::npos) {
      break;
    }
    list.remove_prefix(comma + 1);
  }
  selection = chosen;
  return true;
}
