/*
 * Logs each drawing call and answers questions about the log. The drawing overrides all pass
 * through Record, which appends one SurfaceCall in call order; the finders then scan the log from
 * its start. Measuring depends on the text alone, so the recorded boxes are the same on every
 * machine.
 */
#include "view/recording_surface.h"

namespace {

// Counts code points: a continuation byte of UTF-8 starts no character.
int CharacterCount(const std::string& text) {
  // "1→2" is five bytes but three characters, hence 24 pixels wide.
  int count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

}  // namespace

// The surface itself is handed to CallOn, so the entry can carry the pen, brush and font of this
// moment.
void RecordingSurface::Record(SurfaceOp op, int x1, int y1, int x2, int y2,
                              const std::string& text) {
  Log.push_back(CallOn(*this, op, x1, y1, x2, y2, text));
}

void RecordingSurface::Rectangle(int x1, int y1, int x2, int y2) {
  Record(SurfaceOp::Rectangle, x1, y1, x2, y2);
}

void RecordingSurface::Ellipse(int x1, int y1, int x2, int y2) {
  Record(SurfaceOp::Ellipse, x1, y1, x2, y2);
}

// The measured size gives the far corner: "12" at (10, 20) is logged as 10, 20, 26, 36.
void RecordingSurface::TextOut(int x, int y, const std::string& text) {
  Record(SurfaceOp::TextOut, x, y, x + TextWidth(text), y + TextHeight(text), text);
}

int RecordingSurface::TextWidth(const std::string& text) {
  return CharWidth * CharacterCount(text);
}

int RecordingSurface::TextHeight(const std::string& /*text*/) {
  return CharHeight;
}

void RecordingSurface::DoMoveTo(int x, int y) {
  Record(SurfaceOp::MoveTo, x, y, x, y);
}

// Both ends are logged, so a line can be read without looking for the move before it.
void RecordingSurface::DoLineTo(int x1, int y1, int x2, int y2) {
  Record(SurfaceOp::LineTo, x1, y1, x2, y2);
}

std::string RecordingSurface::Dump() const {
  std::string out;
  for (const SurfaceCall& call : Log) {
    out += call.Describe();
    out += '\n';
  }
  return out;
}

std::vector<SurfaceCall> RecordingSurface::Of(SurfaceOp op) const {
  std::vector<SurfaceCall> found;
  for (const SurfaceCall& call : Log) {
    if (call.Op == op) {
      found.push_back(call);
    }
  }
  return found;
}

std::vector<SurfaceCall> RecordingSurface::LinesBetween(Point a, Point b) const {
  std::vector<SurfaceCall> found;
  for (const SurfaceCall& call : Log) {
    if (call.Op == SurfaceOp::LineTo &&
        ((call.From() == a && call.To() == b) || (call.From() == b && call.To() == a))) {
      found.push_back(call);
    }
  }
  return found;
}

// Sums are compared with the doubled centre to avoid rounding: a box from 7 to 12 sums to 19 and
// matches no whole centre, where halving would give 9.
std::vector<SurfaceCall> RecordingSurface::EllipsesCentredAt(Point centre) const {
  std::vector<SurfaceCall> found;
  for (const SurfaceCall& call : Log) {
    if (call.Op == SurfaceOp::Ellipse && call.X1 + call.X2 == 2 * centre.x &&
        call.Y1 + call.Y2 == 2 * centre.y) {
      found.push_back(call);
    }
  }
  return found;
}

std::vector<SurfaceCall> RecordingSurface::TextsOf(const std::string& text) const {
  std::vector<SurfaceCall> found;
  for (const SurfaceCall& call : Log) {
    if (call.Op == SurfaceOp::TextOut && call.Text == text) {
      found.push_back(call);
    }
  }
  return found;
}

// The pointer leads into the log itself, so it is valid only until the next drawing call or
// ClearLog; LinesBetween returns copies that outlast both.
const SurfaceCall* RecordingSurface::FindLine(Point a, Point b) const {
  for (const SurfaceCall& call : Log) {
    if (call.Op == SurfaceOp::LineTo &&
        ((call.From() == a && call.To() == b) || (call.From() == b && call.To() == a))) {
      return &call;
    }
  }
  return nullptr;
}

const SurfaceCall* RecordingSurface::FindText(const std::string& text) const {
  for (const SurfaceCall& call : Log) {
    if (call.Op == SurfaceOp::TextOut && call.Text == text) {
      return &call;
    }
  }
  return nullptr;
}
