// The fixed geometry of the picture that drawing and picking share.
#pragma once

#include <optional>

#include "model/graph_types.h"

// Each barb of an arrowhead stands this many degrees off the shaft.
constexpr int ArrowAngle = 12;
// A point hits an arc when its distance from the arc's segment is at most this many pixels.
constexpr int EdgePickTolerance = 3;
// A segment shorter than this is measured as the single point it starts at.
constexpr double DegenerateLength = 0.0001;

// The head of an arrow drawn from (x1, y1) to (x2, y2): the tip on the head vertex's circle
// (whose radius is the barb length) and the outer ends of the two barbs, which lie on the tail
// side of the tip, angle degrees either side of the shaft. None when the two circles overlap
// or touch.
struct ArrowHead {
  Point Tip;
  Point Barb1;  // angle degrees on the one side of the shaft
  Point Barb2;  // and on the other
};
std::optional<ArrowHead> ArrowHeadOf(int x1, int y1, int x2, int y2, int barbLength, int angle);
