// The drawing surface of the program: paints on the work window's off-screen image.
#pragma once

#include <QFont>
#include <QImage>

#include "view/drawing_surface.h"

class QPainter;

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

  // The toolkit font that stands for a graph's font: an empty face is the default sans-serif
  // face, the size is in points at 96 dots per inch, as on the desktop the program was made for.
  static QFont ToQFont(const FontSpec& font);

 protected:
  void DoLineTo(int x1, int y1, int x2, int y2) override;

 private:
  bool CanPaint() const;
  void ApplyPen(QPainter& painter) const;
  void ApplyBrush(QPainter& painter) const;

  QImage* Image;
};

// A colour written $BBGGRR as the toolkit's colour.
QColor ToQColor(TColor colour);
