// The one rule by which every reader (a graph file, standard input, the matrix grid) makes the
// matrices it read a graph of this program: no loops, no weight above the largest, and in an
// undirected graph one weight and one cost for each edge.
#pragma once

#include <cstdint>
#include <string>

#include "model/graph_types.h"

// What the rule changed, for the message that says so.
struct MatrixMending {
  // Weights on the diagonal dropped: a loop is no arc. The first one's vertex, 0-based.
  int Loops = 0;
  int FirstLoop = -1;
  // Undirected graph: edges whose weight or cost was given on one side of the diagonal only,
  // now on both sides.
  int Mirrored = 0;
  // Undirected graph: edges with two different weights or costs, now the one above the
  // diagonal (row < column) on both sides. The first one, 0-based, and its two values.
  int Differing = 0;
  int DifferRow = -1;
  int DifferCol = -1;
  bool DifferInCost = false;
  std::int32_t Above = 0;
  std::int32_t Below = 0;

  bool Any() const { return Loops > 0 || Mirrored > 0 || Differing > 0; }
  bool operator==(const MatrixMending& other) const = default;
};

// Applies the rule to n by n matrices:
// - every diagonal cell becomes NoEdge (its cost 0), counted when it held a weight 1..MaxWeight;
// - a weight that is no arc (0, negative, above MaxWeight) becomes NoEdge, without a word (it
//   was never drawn, counted, used or saved);
// - undirected: for each pair i < j, a weight given on one side only is taken for both; where
//   both sides give different weights, the one above the diagonal (row i, column j) holds. The
//   costs of an edge follow the same rule, 0 counting as not given.
MatrixMending MendMatrices(bool undirected, ContMatrix& weights, ContMatrix& costs);

// The arcs of the matrix: weights 1..MaxWeight off the diagonal, above it only when undirected.
int CountArcs(bool undirected, const ContMatrix& weights);

// What was changed, in Russian, the parts joined by separator (no line end at the end);
// vertices are numbered from 1.
std::string MendingText(const MatrixMending& mending, const std::string& separator);
