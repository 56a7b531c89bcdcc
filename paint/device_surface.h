// A drawing surface on any paint device: an SVG or PDF generator, a printer, a picture. Every
// operation is painted at once with the painter given, through the same drawing calls as the
// window's picture, and nothing is kept between operations, so a vector device receives the
// graph as lines, circles and text. Texts are measured as on the window's picture, so that
// labels stand where the window puts them.
#pragma once

#include <QImage>
#include <string>

#include "paint/call_painter.h"
#include "paint/painter_fonts.h"
#include "view/drawing_surface.h"

class QPainter;

class DeviceSurface : public DrawingSurface {
 public:
  // The painter is active on its device for the surface's whole life; its coordinates are the
  // picture's own pixels.
  explicit DeviceSurface(QPainter& painter);

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

 protected:
  void DoLineTo(int x1, int y1, int x2, int y2) override;

 private:
  // A picture like the window's, on which texts are measured.
  QImage MetricsPicture;
  PainterFonts Fonts;
  CallPainter Calls;
};
