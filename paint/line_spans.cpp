#include "paint/line_spans.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A line whose pixels were kept is drawn again from them in the next repaint; a line seen in
// neither of the last two repaints is forgotten, and so is everything past this many lines.
constexpr std::size_t MaxLines = 1024;
// Colours that stand in for a line while its pixels are found; any one that the area around the
// line does not hold already will do.
constexpr std::uint32_t MarkColours[] = {0xFF13579B, 0xFF2468AC, 0xFF97531F, 0xFFA8642E};

// The columns [From, To) of one row around a line where its pixels can lie.
struct RowWindow {
  int Y;
  int From;
  int To;
};

// The rows and columns within Margin device pixels of the segment, inside the target.
std::vector<RowWindow> WindowsAround(double x1, double y1, double x2, double y2, double margin,
                                     int width, int height) {
  std::vector<RowWindow> rows;
  const int top = std::max(0, static_cast<int>(std::floor(std::min(y1, y2) - margin)));
  const int bottom = std::min(height - 1, static_cast<int>(std::ceil(std::max(y1, y2) + margin)));
  for (int y = top; y <= bottom; ++y) {
    // The part of the segment within the band of rows y - margin .. y + 1 + margin.
    double t0 = 0;
    double t1 = 1;
    if (y2 != y1) {
      const double a = (y - margin - y1) / (y2 - y1);
      const double b = (y + 1 + margin - y1) / (y2 - y1);
      t0 = std::max(0.0, std::min(a, b));
      t1 = std::min(1.0, std::max(a, b));
      if (t0 > t1) {
        // Beyond an end: the nearer end point.
        t0 = t1 = (std::abs(y - y1) < std::abs(y - y2)) ? 0.0 : 1.0;
      }
    }
    const double xa = x1 + t0 * (x2 - x1);
    const double xb = x1 + t1 * (x2 - x1);
    const int from = std::max(0, static_cast<int>(std::floor(std::min(xa, xb) - margin)));
    const int to = std::min(width, static_cast<int>(std::ceil(std::max(xa, xb) + margin)) + 1);
    if (from < to) {
      rows.push_back(RowWindow{y, from, to});
    }
  }
  return rows;
}

}  // namespace

std::size_t LineSpans::KeyHash::operator()(const Key& key) const {
  std::size_t h = std::hash<int>()(key.X1);
  for (const int v : {key.Y1, key.X2, key.Y2, key.Width * 2 + (key.Dashed ? 1 : 0)}) {
    h = h * 1000003u ^ std::hash<int>()(v);
  }
  return h;
}

void LineSpans::Clear() {
  Lines.clear();
}

void LineSpans::EndRepaint() {
  for (auto it = Lines.begin(); it != Lines.end();) {
    it = it->second.LastRepaint + 1 < Repaint ? Lines.erase(it) : std::next(it);
  }
  ++Repaint;
}

void LineSpans::Draw(const SurfaceCall& line, CallPainter& painter, const PixelTarget& target) {
  const bool drawsSomething = line.X1 != line.X2 || line.Y1 != line.Y2;
  if (!target.Usable() || !drawsSomething || !painter.Bounds(line)) {
    painter.Paint(line);
    return;
  }
  const QSize size(target.Width, target.Height);
  const qsizetype stride = target.BytesPerLine / 4;
  if (size != TargetSize || target.Scale != TargetScale || stride != TargetStride) {
    Lines.clear();
    TargetSize = size;
    TargetScale = target.Scale;
    TargetStride = stride;
  }
  const Key key{
      line.X1, line.Y1, line.X2, line.Y2, std::max(1, line.Pen.Width), line.Pen.DrawsDashed()};
  auto found = Lines.find(key);
  if (found == Lines.end()) {
    // The first time: drawn as it is, and only remembered.
    painter.Paint(line);
    if (Lines.size() < MaxLines) {
      Lines.emplace(key, Line{{}, Repaint, Kept::Seen});
    }
    return;
  }
  Line& kept = found->second;
  kept.LastRepaint = Repaint;
  switch (kept.State) {
    case Kept::Seen:
      kept.State = Capture(line, painter, target, kept.Runs) ? Kept::Captured : Kept::Drawn;
      return;
    case Kept::Drawn:
      painter.Paint(line);
      return;
    case Kept::Captured:
      break;
  }
  const std::uint32_t colour = ToQColor(line.Pen.Color).rgb();
  std::uint32_t* const pixels = target.Row(0);
  for (const Run& run : kept.Runs) {
    std::uint32_t* const at = pixels + run.Start;
    switch (run.Length) {
      case 1:
        at[0] = colour;
        break;
      case 2:
        at[0] = colour;
        at[1] = colour;
        break;
      default:
        std::fill_n(at, run.Length, colour);
        break;
    }
  }
}

// Draws the line in a colour that the area around it does not hold, reads which pixels took
// that colour, and draws the line once more in its own colour over them.
bool LineSpans::Capture(const SurfaceCall& line, CallPainter& painter, const PixelTarget& target,
                        std::vector<Run>& runs) {
  const double s = target.Scale;
  const double margin = s * std::max(1, line.Pen.Width) / 2.0 + 3 + s;
  const std::vector<RowWindow> rows = WindowsAround(
      s * line.X1, s * line.Y1, s * line.X2, s * line.Y2, margin, target.Width, target.Height);
  std::uint32_t mark = 0;
  for (const std::uint32_t candidate : MarkColours) {
    bool present = false;
    for (const RowWindow& row : rows) {
      const std::uint32_t* pixels = target.Row(row.Y);
      present =
          present || std::find(pixels + row.From, pixels + row.To, candidate) != pixels + row.To;
    }
    if (!present) {
      mark = candidate;
      break;
    }
  }
  if (mark == 0) {
    painter.Paint(line);
    return false;
  }
  SurfaceCall marked = line;
  marked.Pen.Color = static_cast<TColor>(qRed(mark) | (qGreen(mark) << 8) | (qBlue(mark) << 16));
  painter.Paint(marked);

  runs.clear();
  bool complete = !rows.empty();
  for (const RowWindow& row : rows) {
    const std::uint32_t* pixels = target.Row(row.Y);
    for (int x = row.From; x < row.To;) {
      if (pixels[x] != mark) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < row.To && pixels[x] == mark) {
        ++x;
      }
      runs.push_back(Run{static_cast<std::uint32_t>(row.Y * (target.BytesPerLine / 4) + start),
                         static_cast<std::uint32_t>(x - start)});
      // A marked pixel on the window's edge means the line may reach beyond it.
      const bool outerRow = (&row == &rows.front() && row.Y > 0) ||
                            (&row == &rows.back() && row.Y + 1 < target.Height);
      if ((start == row.From && row.From > 0) || (x == row.To && row.To < target.Width) ||
          outerRow) {
        complete = false;
      }
    }
  }
  painter.Paint(line);
  if (!complete || runs.empty()) {
    runs.clear();
    return false;
  }
  return true;
}
