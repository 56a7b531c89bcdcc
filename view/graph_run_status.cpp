// The results of the runs over the graph's structure as the status bar says them.
#include <string>

#include "view/graph_run_texts.h"
#include "view/graph_runs.h"
#include "view/protocol.h"

namespace G = GraphRunTexts;

RunStatusText RunStatus(const BreadthFirstResult& r) {
  if (r.Start < 0) {
    return {G::NoGraph, ""};
  }
  return {G::BreadthStatus, VertexList(r.Order, ", ")};
}

RunStatusText RunStatus(const DepthFirstResult& r) {
  if (r.Start < 0) {
    return {G::NoGraph, ""};
  }
  return {G::DepthStatus, VertexList(r.Order, ", ") + G::FinishStatus + VertexList(r.Finish, ", ")};
}

RunStatusText RunStatus(const ComponentsResult& r) {
  if (r.Strong) {
    return {G::StrongStatus, std::to_string(r.Count) + G::WeakStatus + std::to_string(r.WeakCount)};
  }
  return {G::ComponentsStatus, std::to_string(r.Count)};
}

RunStatusText RunStatus(const AllDistancesResult& r) {
  int apart = 0;
  for (const auto& row : r.Matrix) {
    for (const std::int64_t d : row) {
      apart += d == NoPath ? 1 : 0;
    }
  }
  return {G::DistancesStatus, std::to_string(apart)};
}

RunStatusText RunStatus(const EulerTrailResult& r) {
  switch (r.Kind) {
    case EulerKind::Cycle:
      return {G::EulerCycleStatus, VertexList(r.Trail, " → ")};
    case EulerKind::Path:
      return {G::EulerPathStatus, VertexList(r.Trail, " → ")};
    case EulerKind::None:
      break;
  }
  return {G::EulerReasonText(r.Reason, r.Count), ""};
}

RunStatusText RunStatus(const TopologicalResult& r) {
  if (r.Refused) {
    return {G::UndirectedRefused, ""};
  }
  if (!r.Acyclic) {
    return {G::CycleStatus, VertexList(r.Cycle, " → ")};
  }
  std::string value = VertexList(r.Order, ", ");
  if (r.Critical) {
    value += G::CriticalStatus + std::to_string(r.Critical->Length) + " (" +
             VertexList(r.Critical->Path, " → ") + ")";
  } else if (r.EndUnreached) {
    value +=
        G::EndUnreachedStatus + VertexNumber(r.Start) + G::EndUnreachedTo + VertexNumber(r.End);
  }
  return {G::TopologicalStatus, value};
}
