// The rule that makes read matrices a graph of this program, and the words that tell what it
// changed.
#include "model/matrix_mending.h"

#include "model/mending_texts.h"
#include "model/poly_graph.h"

namespace {

// One test decides what an arc is for clearing, pairing and counting, so the three agree.
bool HoldsArc(std::int32_t weight) {
  return !PolyGraph::IsMissingWeight(weight, true);
}

// The pair's two values made one; returns whether they were one given on one side only (1),
// two different ones (2), or already one (0).
int MakeOne(std::int32_t& above, std::int32_t& below, bool given(std::int32_t)) {
  if (above == below) {
    return 0;
  }
  const bool aboveGiven = given(above);
  const bool belowGiven = given(below);
  // Weights 7 above and 4 below become 7 on both sides and return 2.
  if (aboveGiven && belowGiven) {
    below = above;
    return 2;
  }
  if (aboveGiven) {
    below = above;
    return 1;
  }
  if (belowGiven) {
    above = below;
    return 1;
  }
  // The two differ but neither is given, such as costs 0 and -1: both stay.
  return 0;
}

std::string Pair(int row, int col) {
  return std::to_string(row + 1) + "–" + std::to_string(col + 1);
}

}  // namespace

MatrixMending MendMatrices(bool undirected, ContMatrix& weights, ContMatrix& costs) {
  MatrixMending mending;
  const int n = weights.Size();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Every row is cleared before pairs are compared, so a pair without an arc holds NoEdge
      // twice and MakeOne returns 0.
      if (!HoldsArc(weights[i][j])) {
        weights[i][j] = NoEdge;
      }
    }
    // Must come before the diagonal is wiped below; a 0 here is already NoEdge and counts as no
    // loop.
    if (HoldsArc(weights[i][i])) {
      if (mending.Loops++ == 0) {
        mending.FirstLoop = i;
      }
    }
    weights[i][i] = NoEdge;
    if (i < costs.Size()) {
      costs[i][i] = 0;
    }
  }
  // Pairing reads both matrices at the same cells; if their sizes differ, the weights stay
  // unpaired too.
  if (!undirected || costs.Size() != n) {
    return mending;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      // Kept because MakeOne may overwrite either side, while the message quotes both.
      const std::int32_t weightAbove = weights[i][j];
      const std::int32_t weightBelow = weights[j][i];
      const int weight = MakeOne(weights[i][j], weights[j][i], HoldsArc);
      int cost = 0;
      std::int32_t costAbove = costs[i][j];
      std::int32_t costBelow = costs[j][i];
      // Weights are already paired, so the cell above the diagonal speaks for both. Without an
      // edge the costs are left alone.
      if (HoldsArc(weights[i][j])) {
        cost = MakeOne(costs[i][j], costs[j][i], [](std::int32_t c) { return c > 0; });
      }
      // An edge counts once, and a difference outranks mirroring: a weight given on one side with
      // costs 5 and 3 counts as differing in cost. When weights and costs both differ, the weights
      // are reported.
      if (weight == 2 || cost == 2) {
        if (mending.Differing++ == 0) {
          mending.DifferRow = i;
          mending.DifferCol = j;
          mending.DifferInCost = weight != 2;
          mending.Above = weight == 2 ? weightAbove : costAbove;
          mending.Below = weight == 2 ? weightBelow : costBelow;
        }
      } else if (weight == 1 || cost == 1) {
        ++mending.Mirrored;
      }
    }
  }
  return mending;
}

int CountArcs(bool undirected, const ContMatrix& weights) {
  int count = 0;
  for (int i = 0; i < weights.Size(); ++i) {
    // Undirected, an arc standing only below the diagonal is missed, so mend the matrices first.
    for (int j = undirected ? i + 1 : 0; j < weights.Size(); ++j) {
      if (i != j && HoldsArc(weights[i][j])) {
        ++count;
      }
    }
  }
  return count;
}

std::string MendingText(const MatrixMending& mending, const std::string& separator) {
  std::string text;
  const auto add = [&text, &separator](const std::string& part) {
    text += text.empty() ? part : separator + part;
  };
  if (mending.Mirrored > 0) {
    add(Said(MendingTexts::Mirrored, {std::to_string(mending.Mirrored)}));
  }
  if (mending.Differing > 0) {
    add(Said(mending.DifferInCost ? MendingTexts::DifferingCosts : MendingTexts::DifferingWeights,
             {std::to_string(mending.Differing), Pair(mending.DifferRow, mending.DifferCol),
              std::to_string(mending.Above), std::to_string(mending.Below)}));
  }
  if (mending.Loops > 0) {
    add(Said(MendingTexts::Loops,
             {std::to_string(mending.Loops), std::to_string(mending.FirstLoop + 1)}));
  }
  return text;
}
