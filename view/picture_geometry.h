// The fixed geometry of the picture that drawing and picking share.
#pragma once

// Each barb of an arrowhead stands this many degrees off the shaft.
constexpr int ArrowAngle = 12;
// A point hits an arc when its distance from the arc's segment is at most this many pixels.
constexpr int EdgePickTolerance = 3;
// A segment shorter than this is measured as the single point it starts at.
constexpr double DegenerateLength = 0.0001;
