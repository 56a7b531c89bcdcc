// The results of the runs over the graph's structure as the status bar says them, in the
// language in use.
#include <string>

#include "view/graph_run_texts.h"
#include "view/graph_runs.h"
#include "view/protocol.h"

namespace G = GraphRunTexts;

// A negative Start marks a result with no run behind it, so it is tested before Order is read.
// Order holds vertices from 0 and VertexList adds 1: {0, 1, 3, 2} reads "1, 2, 4, 3".
RunStatusText RunStatus(const BreadthFirstResult& r) {
  if (r.Start < 0) {
    return {G::Word(G::NoGraph), ""};
  }
  return {G::Word(G::BreadthStatus), VertexList(r.Order, ", ")};
}

RunStatusText RunStatus(const DepthFirstResult& r) {
  if (r.Start < 0) {
    return {G::Word(G::NoGraph), ""};
  }
  // Both lists go into the one value, with FinishStatus as the joint. On a chain of three
  // vertices, Order {0, 1, 2} and Finish {2, 1, 0} give "1, 2, 3; завершения: 3, 2, 1".
  return {G::Word(G::DepthStatus),
          VertexList(r.Order, ", ") + G::Word(G::FinishStatus) + VertexList(r.Finish, ", ")};
}

RunStatusText RunStatus(const ComponentsResult& r) {
  // Only a strong run shows two counts: Count 3 and WeakCount 1 give the value "3, слабой = 1".
  if (r.Strong) {
    return {G::Word(G::StrongStatus),
            std::to_string(r.Count) + G::Word(G::WeakStatus) + std::to_string(r.WeakCount)};
  }
  return {G::Word(G::ComponentsStatus), std::to_string(r.Count)};
}

RunStatusText RunStatus(const AllDistancesResult& r) {
  int apart = 0;
  for (const auto& row : r.Matrix) {
    for (const std::int64_t d : row) {
      // Cells are counted, not unordered pairs, so (u, v) and (v, u) count apart: two vertices
      // with no path either way add 2.
      apart += d == NoPath ? 1 : 0;
    }
  }
  return {G::Word(G::DistancesStatus), std::to_string(apart)};
}

RunStatusText RunStatus(const EulerTrailResult& r) {
  switch (r.Kind) {
    case EulerKind::Cycle:
      return {G::Word(G::EulerCycleStatus), VertexList(r.Trail, " → ")};
    case EulerKind::Path:
      return {G::Word(G::EulerPathStatus), VertexList(r.Trail, " → ")};
    case EulerKind::None:
      break;
  }
  // Reached only for None, since the other kinds return inside the switch. The reason becomes the
  // label.
  return {G::EulerReasonText(r.Reason, r.Count), ""};
}

RunStatusText RunStatus(const TopologicalResult& r) {
  if (r.Refused) {
    return {G::Word(G::UndirectedRefused), ""};
  }
  // Without an acyclic graph there is no order to show, so the cycle takes its place and the
  // critical path is not looked at.
  if (!r.Acyclic) {
    return {G::Word(G::CycleStatus), VertexList(r.Cycle, " → ")};
  }
  std::string value = VertexList(r.Order, ", ");
  if (r.Critical) {
    // Critical is tested before it is dereferenced, and it rules out the unreached-end text.
    // Length 7 over {0, 2, 3} appends "; критический путь = 7 (1 → 3 → 4)".
    value += G::Word(G::CriticalStatus) + std::to_string(r.Critical->Length) + " (" +
             VertexList(r.Critical->Path, " → ") + ")";
  } else if (r.EndUnreached) {
    value += G::Word(G::EndUnreachedStatus) + VertexNumber(r.Start) + G::Word(G::EndUnreachedTo) +
             VertexNumber(r.End);
  }
  return {G::Word(G::TopologicalStatus), value};
}
