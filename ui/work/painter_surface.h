// The drawing surface of the program: paints on the work window's off-screen image.
#pragma once

#include <QImage>

#include "view/drawing_surface.h"

class PainterSurface : public DrawingSurface {
 public:
  // The image may be replaced or resized between operations; each operation paints on the
  // image as it is at that moment.
  explicit PainterSurface(QImage* image);

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

 protected:
  void DoLineTo(int x1, int y1, int x2, int y2) override;

 private:
  QImage* Image;
};
