// Painting a graph's picture with QPainter. Outside a batch each operation opens its own
// painter on the image, so the window may replace or resize the image between operations; in
// a batch (a full repaint) one painter stays open from the first operation to the last.
#include "paint/painter_surface.h"

#include <QPainter>

namespace {

// A picture painted over and over without ever being cleared keeps no more than this many
// operations for painting it again.
constexpr std::size_t MaxRememberedCalls = 100000;

}  // namespace

QImage NewPicture(QSize size, qreal ratio) {
  // A size of 300 x 200 at ratio 2 makes an image of 600 x 400 device pixels, on which painters
  // still use 300 x 200 coordinates.
  QImage picture(size * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::white);
  return picture;
}

QSize PictureSize(const QImage& picture) {
  return picture.deviceIndependentSize().toSize();
}

PainterSurface::PainterSurface(QImage* image) : Image(image) {}

PainterSurface::~PainterSurface() = default;

// The toolkit allows one painter at a time on an image, so one already being painted on is
// refused, as a missing or null one is.
bool PainterSurface::CanPaint() const {
  return Image != nullptr && !Image->isNull() && !Image->paintingActive();
}

void PainterSurface::Draw(const SurfaceCall& call) {
  // The batch is asked first, because its own open painter makes CanPaint false.
  if (Batching()) {
    Remember(call);
    BatchCalls->Paint(call);
    return;
  }
  if (!CanPaint()) {
    return;
  }
  Remember(call);
  QPainter painter(Image);
  CallPainter(painter, Fonts, Image).Paint(call);
}

void PainterSurface::DoLineTo(int x1, int y1, int x2, int y2) {
  Draw(CallOn(*this, SurfaceOp::LineTo, x1, y1, x2, y2));
}

void PainterSurface::Rectangle(int x1, int y1, int x2, int y2) {
  Draw(CallOn(*this, SurfaceOp::Rectangle, x1, y1, x2, y2));
}

void PainterSurface::Ellipse(int x1, int y1, int x2, int y2) {
  Draw(CallOn(*this, SurfaceOp::Ellipse, x1, y1, x2, y2));
}

void PainterSurface::TextOut(int x, int y, const std::string& text) {
  if (text.empty()) {
    return;
  }
  Draw(CallOn(*this, SurfaceOp::TextOut, x, y, x, y, text));
}

int PainterSurface::TextWidth(const std::string& text) {
  if (text.empty()) {
    return 0;
  }
  const bool device = Image != nullptr && !Image->isNull();
  return Fonts.For(Font, device ? Image : nullptr).Width(text);
}

int PainterSurface::TextHeight(const std::string& /*text*/) {
  const bool device = Image != nullptr && !Image->isNull();
  return Fonts.For(Font, device ? Image : nullptr).Height;
}

void PainterSurface::BeginBatch() {
  // The depth is counted even when no painter can be opened, so that each EndBatch still matches
  // its BeginBatch; the operations then go through Draw one by one. Only the outermost batch opens
  // a painter.
  if (BatchDepth++ > 0 || !CanPaint()) {
    return;
  }
  BatchPainter = std::make_unique<QPainter>(Image);
  BatchCalls = std::make_unique<CallPainter>(*BatchPainter, Fonts, Image);
}

void PainterSurface::EndBatch() {
  if (BatchDepth == 0 || --BatchDepth > 0) {
    return;
  }
  if (Batching()) {
    // BatchCalls was built on BatchPainter, so it goes before the painter does.
    BatchCalls.reset();
    BatchPainter->end();
    BatchPainter.reset();
  }
}

void PainterSurface::Remember(const SurfaceCall& call) {
  if (Image->devicePixelRatio() == 1.0) {
    return;
  }
  const QRect whole(QPoint(0, 0), PictureSize(*Image));
  // A filled rectangle over the whole picture counts as a clear, and the record starts again with
  // it. The far corner is exclusive in the call but inclusive in QRect: on a picture of 300 x 200,
  // X2 = 300 and Y2 = 200 become 299 and 199, just enough to contain the whole.
  if (call.Op == SurfaceOp::Rectangle && call.Brush.Fills() &&
      QRect(QPoint(call.X1, call.Y1), QPoint(call.X2 - 1, call.Y2 - 1)).contains(whole)) {
    SinceClear.clear();
    SinceClearComplete = true;
  }
  if (!SinceClearComplete) {
    return;
  }
  // With too many calls the record is given up until the next full clear. Part of a record could
  // not rebuild the picture, so LogicalPicture then scales the image down instead.
  if (SinceClear.size() >= MaxRememberedCalls) {
    SinceClear.clear();
    SinceClearComplete = false;
    return;
  }
  SinceClear.push_back(call);
}

QImage PainterSurface::LogicalPicture() {
  if (Image == nullptr || Image->isNull()) {
    return QImage();
  }
  if (Image->devicePixelRatio() == 1.0) {
    return *Image;
  }
  const QSize size = PictureSize(*Image);
  if (!SinceClearComplete) {
    QImage scaled = Image->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    return scaled;
  }
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  PainterFonts fonts;
  CallPainter calls(painter, fonts, &picture);
  for (const SurfaceCall& call : SinceClear) {
    calls.Paint(call);
  }
  return picture;
}
