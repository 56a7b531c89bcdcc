// The pixels of the lines of the last repaints. A line drawn without smoothing in a solid
// colour covers the same pixels each time it is drawn with the same ends and pen width on a
// picture of the same size, whatever lay under it; so a line that comes again in the next
// repaint is put down from the pixels it covered before, in its colour of now.
#pragma once

#include <QSize>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "paint/call_painter.h"
#include "paint/pixel_target.h"

class LineSpans {
 public:
  // Draws a line call on the target, which the painter paints on too.
  void Draw(const SurfaceCall& line, CallPainter& painter, const PixelTarget& target);
  // A repaint has ended: lines it did not draw, nor the one before, are forgotten.
  void EndRepaint();
  // Forgets every line.
  void Clear();

 private:
  struct Key {
    int X1, Y1, X2, Y2;
    int Width;
    bool Dashed;
    bool operator==(const Key& other) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  // A run of covered pixels in one row: where it starts, counted in pixels from the image's
  // first, and how long it is.
  struct Run {
    std::uint32_t Start;
    std::uint32_t Length;
  };
  // Seen once; its pixels kept; or drawn as it is every time (its pixels could not be told).
  enum class Kept { Seen, Captured, Drawn };
  struct Line {
    std::vector<Run> Runs;
    std::uint64_t LastRepaint = 0;
    Kept State = Kept::Seen;
  };

  bool Capture(const SurfaceCall& line, CallPainter& painter, const PixelTarget& target,
               std::vector<Run>& runs);

  std::unordered_map<Key, Line, KeyHash> Lines;
  std::uint64_t Repaint = 1;
  QSize TargetSize;
  int TargetScale = 0;
  qsizetype TargetStride = 0;  // pixels from one row to the next
};
