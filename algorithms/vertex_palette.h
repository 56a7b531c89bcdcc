// The colour drawn for each colour number of a vertex colouring.
#pragma once

#include <array>

#include "model/graph_types.h"

// A vertex has at most nine neighbours, so every colour number has an entry here.
inline constexpr std::array<TColor, MaxVertices> VertexPalette = {
    0x000000,  // black
    0x0000FF,  // red
    0x30FF00,  // green
    0xFF0000,  // blue
    0xFF00FF,  // fuchsia
    0xFFFF00,  // aqua
    0xFF8080,  // light blue
    0x30FF90,  // light green
    0xA0A080,  // grey-teal
    0x00FFFF,  // yellow
};
