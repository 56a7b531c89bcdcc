/*
 * Turns each drawing request into a SurfaceCall through CallOn and hands it to one CallPainter.
 * Measuring and painting share the same fonts and the same 1 by 1 picture, so a measured width
 * matches the background painted behind the text.
 */
#include "paint/device_surface.h"

#include <QPainter>

// Calls keeps a reference to Fonts and a pointer to MetricsPicture, so both must outlive it.
DeviceSurface::DeviceSurface(QPainter& painter)
    : MetricsPicture(1, 1, QImage::Format_RGB32),
      Fonts(PainterFonts::Faces::Named),
      Calls(painter, Fonts, &MetricsPicture) {}

void DeviceSurface::DoLineTo(int x1, int y1, int x2, int y2) {
  Calls.Paint(CallOn(*this, SurfaceOp::LineTo, x1, y1, x2, y2));
}

void DeviceSurface::Rectangle(int x1, int y1, int x2, int y2) {
  Calls.Paint(CallOn(*this, SurfaceOp::Rectangle, x1, y1, x2, y2));
}

void DeviceSurface::Ellipse(int x1, int y1, int x2, int y2) {
  Calls.Paint(CallOn(*this, SurfaceOp::Ellipse, x1, y1, x2, y2));
}

void DeviceSurface::TextOut(int x, int y, const std::string& text) {
  if (!text.empty()) {
    Calls.Paint(CallOn(*this, SurfaceOp::TextOut, x, y, x, y, text));
  }
}

int DeviceSurface::TextWidth(const std::string& text) {
  return text.empty() ? 0 : Fonts.For(Font, &MetricsPicture).Width(text);
}

// Height depends on the font alone: empty text has width 0 but full height.
int DeviceSurface::TextHeight(const std::string& /*text*/) {
  return Fonts.For(Font, &MetricsPicture).Height;
}
