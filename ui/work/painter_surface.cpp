// (Being written.)
#include "ui/work/painter_surface.h"

PainterSurface::PainterSurface(QImage* image) : Image(image) {}
void PainterSurface::Rectangle(int, int, int, int) {}
void PainterSurface::Ellipse(int, int, int, int) {}
void PainterSurface::TextOut(int, int, const std::string&) {}
int PainterSurface::TextWidth(const std::string&) {
  return 0;
}
int PainterSurface::TextHeight(const std::string&) {
  return 0;
}
void PainterSurface::DoLineTo(int, int, int, int) {}
