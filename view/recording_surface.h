// A drawing surface that paints nothing and keeps a log of every drawing call with its
// arguments and the pen, brush and font in force, so that tests can read what was drawn.
// Text metrics are fixed: every character (UTF-8 code point) is 8 pixels wide, every text
// 16 pixels high.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/graph_types.h"
#include "view/drawing_surface.h"
#include "view/surface_call.h"

class RecordingSurface : public DrawingSurface {
 public:
  static constexpr int CharWidth = 8;
  static constexpr int CharHeight = 16;

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  // The log in call order. Measuring text is not logged.
  const std::vector<SurfaceCall>& Calls() const { return Log; }
  // Forgets the log; pen, brush, font and position stay.
  void ClearLog() { Log.clear(); }
  // The whole log, one call a line, for test messages.
  std::string Dump() const;

  // ---- Finding calls (copies, in call order) ----
  std::vector<SurfaceCall> Of(SurfaceOp op) const;
  std::vector<SurfaceCall> Lines() const { return Of(SurfaceOp::LineTo); }
  std::vector<SurfaceCall> Rectangles() const { return Of(SurfaceOp::Rectangle); }
  std::vector<SurfaceCall> Ellipses() const { return Of(SurfaceOp::Ellipse); }
  std::vector<SurfaceCall> Texts() const { return Of(SurfaceOp::TextOut); }
  // Lines between the two points, drawn in either direction.
  std::vector<SurfaceCall> LinesBetween(Point a, Point b) const;
  // Ellipses whose box is centred on the point (a vertex circle is centred on the vertex).
  std::vector<SurfaceCall> EllipsesCentredAt(Point centre) const;
  // Text calls with exactly this text.
  std::vector<SurfaceCall> TextsOf(const std::string& text) const;
  // The first matching call, or nullptr.
  const SurfaceCall* FindLine(Point a, Point b) const;
  const SurfaceCall* FindText(const std::string& text) const;

 protected:
  void DoMoveTo(int x, int y) override;
  void DoLineTo(int x1, int y1, int x2, int y2) override;

 private:
  void Record(SurfaceOp op, int x1, int y1, int x2, int y2, const std::string& text = {});

  std::vector<SurfaceCall> Log;
};
