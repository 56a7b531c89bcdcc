// Painting a graph's picture with QPainter. Each operation opens its own painter on the image,
// so the window may replace or resize the image between operations. Lines and rectangles are
// drawn without antialiasing so that their pixels follow the integer rules exactly; circles
// and text are smoothed.
#include "ui/work/painter_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Coordinates beyond this are far outside any picture; what lies there is clipped before it
// reaches the painter, whose fixed-point arithmetic does not reach that far.
constexpr double FarAway = 1 << 20;

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Clips the segment to the square of FarAway around the origin (Liang-Barsky); false when
// nothing of it is left.
bool ClipFar(double& x1, double& y1, double& x2, double& y2) {
  double t0 = 0;
  double t1 = 1;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + FarAway, FarAway - x1, y1 + FarAway, FarAway - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) {
        return false;
      }
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) {
    return false;
  }
  const double ox = x1;
  const double oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

// A box given by any two opposite corners, as top left and bottom right.
void OrderCorners(int& x1, int& y1, int& x2, int& y2) {
  if (x2 < x1) {
    std::swap(x1, x2);
  }
  if (y2 < y1) {
    std::swap(y1, y2);
  }
}

bool IsFar(int v) {
  return std::abs(static_cast<double>(v)) > FarAway;
}

int ClampFar(int v) {
  return static_cast<int>(std::clamp<double>(v, -FarAway, FarAway));
}

}  // namespace

QColor ToQColor(TColor colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QFont PainterSurface::ToQFont(const FontSpec& font) {
  QFont result;
  if (font.Face.empty()) {
    result.setFamily(QStringLiteral("Sans Serif"));
    result.setStyleHint(QFont::SansSerif);
  } else {
    result.setFamily(ToQString(font.Face));
  }
  if (font.Size > 0) {
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * 96.0 / 72.0))));
  }
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  return result;
}

PainterSurface::PainterSurface(QImage* image) : Image(image) {}

bool PainterSurface::CanPaint() const {
  return Image != nullptr && !Image->isNull() && !Image->paintingActive();
}

void PainterSurface::ApplyPen(QPainter& painter) const {
  QPen pen(ToQColor(Pen.Color));
  pen.setWidth(std::max(1, Pen.Width));
  pen.setStyle(Pen.DrawsDashed() ? Qt::DashLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);  // the end point of a line stays unpainted
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
}

void PainterSurface::ApplyBrush(QPainter& painter) const {
  if (Brush.Fills()) {
    painter.setBrush(ToQColor(Brush.Color));
  } else {
    painter.setBrush(Qt::NoBrush);
  }
}

void PainterSurface::DoLineTo(int x1, int y1, int x2, int y2) {
  if (!CanPaint()) {
    return;
  }
  QPainter painter(Image);
  ApplyPen(painter);
  if (IsFar(x1) || IsFar(y1) || IsFar(x2) || IsFar(y2)) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!ClipFar(ax, ay, bx, by)) {
      return;
    }
    painter.drawLine(QPointF(ax, ay), QPointF(bx, by));
    return;
  }
  painter.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

void PainterSurface::Rectangle(int x1, int y1, int x2, int y2) {
  if (!CanPaint()) {
    return;
  }
  OrderCorners(x1, y1, x2, y2);
  x1 = ClampFar(x1);
  y1 = ClampFar(y1);
  x2 = ClampFar(x2);
  y2 = ClampFar(y2);
  if (x2 <= x1 || y2 <= y1) {
    return;
  }
  QPainter painter(Image);
  const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));  // columns x1..x2-1, rows y1..y2-1
  if (Brush.Fills()) {
    painter.fillRect(box, ToQColor(Brush.Color));
  }
  ApplyPen(painter);
  painter.setBrush(Qt::NoBrush);
  if (box.width() == 1 || box.height() == 1) {
    painter.drawLine(box.topLeft(), box.bottomRight());
    return;
  }
  // A 1-pixel outline along the box's outermost pixels.
  painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void PainterSurface::Ellipse(int x1, int y1, int x2, int y2) {
  if (!CanPaint()) {
    return;
  }
  OrderCorners(x1, y1, x2, y2);
  if (x2 < -FarAway || y2 < -FarAway || x1 > FarAway || y1 > FarAway || x2 - x1 > FarAway ||
      y2 - y1 > FarAway) {
    return;  // a vertex that far away is not on any picture
  }
  if (x2 <= x1 || y2 <= y1) {
    return;
  }
  QPainter painter(Image);
  painter.setRenderHint(QPainter::Antialiasing);
  ApplyPen(painter);
  ApplyBrush(painter);
  // The outline runs through the centres of the box's outermost pixels.
  painter.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1.0, y2 - y1 - 1.0));
}

void PainterSurface::TextOut(int x, int y, const std::string& text) {
  if (!CanPaint() || text.empty() || IsFar(x) || IsFar(y)) {
    return;
  }
  const QString string = ToQString(text);
  const QFont font = ToQFont(Font);
  const QFontMetrics metrics(font, Image);
  QPainter painter(Image);
  if (Brush.Fills()) {
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                     ToQColor(Brush.Color));
  }
  painter.setFont(font);
  painter.setPen(ToQColor(Font.Color));
  painter.drawText(QPoint(x, y + metrics.ascent()), string);
}

int PainterSurface::TextWidth(const std::string& text) {
  if (text.empty()) {
    return 0;
  }
  const QFont font = ToQFont(Font);
  if (Image != nullptr && !Image->isNull()) {
    return QFontMetrics(font, Image).horizontalAdvance(ToQString(text));
  }
  return QFontMetrics(font).horizontalAdvance(ToQString(text));
}

int PainterSurface::TextHeight(const std::string& /*text*/) {
  const QFont font = ToQFont(Font);
  if (Image != nullptr && !Image->isNull()) {
    return QFontMetrics(font, Image).height();
  }
  return QFontMetrics(font).height();
}
