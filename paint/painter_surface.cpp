// Painting a graph's picture with QPainter. Outside a batch each operation opens its own
// painter on the image, so the window may replace or resize the image between operations. In
// a batch (a full repaint) one painter stays open, a line that was drawn in the last repaint
// is put down from the pixels it covered then, and a piece that was painted before is put
// down from what it painted; the pixels are the same as those of plain painting.
#include "paint/painter_surface.h"

#include <QPainter>

#include "paint/piece_stamps.h"

namespace {

// A picture painted over and over without ever being cleared keeps no more than this many
// operations for painting it again.
constexpr std::size_t MaxRememberedCalls = 100000;
// Pieces waiting to be put down; beyond this many the oldest goes down at once.
constexpr std::size_t MaxPendingPieces = 32;

}  // namespace

QImage NewPicture(QSize size, qreal ratio) {
  QImage picture(size * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::white);
  return picture;
}

QSize PictureSize(const QImage& picture) {
  return picture.deviceIndependentSize().toSize();
}

PainterSurface::PainterSurface(QImage* image, Keeping keeping) : Image(image), Keep(keeping) {}

PainterSurface::~PainterSurface() = default;

bool PainterSurface::CanPaint() const {
  return Image != nullptr && !Image->isNull() && !Image->paintingActive();
}

void PainterSurface::Draw(const SurfaceCall& call) {
  if (Batching()) {
    Remember(call);
    if (PieceDepth > 0) {
      Piece.push_back(call);
      return;
    }
    if (!Pending.empty()) {
      PutDownUnder(BatchCalls->Bounds(call));
    }
    if (call.Op == SurfaceOp::LineTo) {
      Lines.Draw(call, *BatchCalls, Target);
    } else {
      BatchCalls->Paint(call);
    }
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
  if (Keep == Keeping::Off || BatchDepth++ > 0 || !CanPaint()) {
    return;
  }
  BatchPainter = std::make_unique<QPainter>(Image);
  BatchCalls = std::make_unique<CallPainter>(*BatchPainter, Fonts, Image);
  // The painter holds the image's pixels unshared from here on.
  Target = PixelTarget::Of(*Image);
}

void PainterSurface::EndBatch() {
  if (Keep == Keeping::Off || BatchDepth == 0 || --BatchDepth > 0) {
    return;
  }
  if (Batching()) {
    PutDownUnder(std::nullopt);
    BatchCalls.reset();
    BatchPainter->end();
    BatchPainter.reset();
    Target = PixelTarget();
    Lines.EndRepaint();
  }
}

void PainterSurface::BeginPiece() {
  if (Batching() && PieceDepth++ == 0) {
    Piece.clear();
  }
}

void PainterSurface::EndPiece() {
  if (!Batching() || PieceDepth == 0 || --PieceDepth > 0) {
    return;
  }
  const std::optional<QRect> area = PieceStamps::AreaOf(Piece, *BatchCalls);
  if (!area) {
    PutDownUnder(std::nullopt);
    BatchCalls->PaintAll(Piece);
    Piece.clear();
    return;
  }
  for (PendingPiece& waiting : Pending) {
    if (waiting.Area == *area) {
      waiting.Calls.insert(waiting.Calls.end(), Piece.begin(), Piece.end());
      Piece.clear();
      return;
    }
  }
  PutDownUnder(area);
  if (Pending.size() >= MaxPendingPieces) {
    PutDownUnder(Pending.front().Area);
  }
  Pending.push_back(PendingPiece{*area, std::move(Piece)});
  Piece.clear();
}

void PainterSurface::PutDownUnder(const std::optional<QRect>& bounds) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < Pending.size(); ++i) {
    PendingPiece& piece = Pending[i];
    if (!bounds || piece.Area.intersects(*bounds)) {
      PieceStamps::Shared().Draw(piece.Calls, piece.Area, *BatchCalls, Target, Fonts, *Image);
    } else {
      if (kept != i) {
        Pending[kept] = std::move(piece);
      }
      ++kept;
    }
  }
  Pending.resize(kept);
}

void PainterSurface::Remember(const SurfaceCall& call) {
  if (Image->devicePixelRatio() == 1.0) {
    return;
  }
  const QRect whole(QPoint(0, 0), PictureSize(*Image));
  if (call.Op == SurfaceOp::Rectangle && call.Brush.Fills() &&
      QRect(QPoint(call.X1, call.Y1), QPoint(call.X2 - 1, call.Y2 - 1)).contains(whole)) {
    SinceClear.clear();
    SinceClearComplete = true;
  }
  if (!SinceClearComplete) {
    return;
  }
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
