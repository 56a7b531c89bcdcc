// The drawing surface of the program: paints on the work window's off-screen image, at the
// image's device pixel ratio; coordinates are the picture's own (logical) pixels.
#pragma once

#include <QFont>
#include <QImage>
#include <memory>
#include <optional>
#include <vector>

#include "paint/call_painter.h"
#include "paint/line_spans.h"
#include "paint/painter_fonts.h"
#include "paint/pixel_target.h"
#include "view/drawing_surface.h"

class QPainter;

// A white picture of the size in its own (logical) pixels, painted at the device pixel ratio.
QImage NewPicture(QSize size, qreal ratio);
// The size of a picture in its own pixels.
QSize PictureSize(const QImage& picture);

class PainterSurface : public DrawingSurface {
 public:
  // Whether the surface keeps what it painted in a repaint to paint it faster in the next
  // (the pixels are the same either way; tests compare the two).
  enum class Keeping { On, Off };

  // The image may be replaced or resized between operations and between batches; each
  // operation paints on the image as it is at that moment.
  explicit PainterSurface(QImage* image, Keeping keeping = Keeping::On);
  ~PainterSurface() override;

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  // A batch keeps one painter open on the image; a piece is put down whole at its end.
  void BeginBatch() override;
  void EndBatch() override;
  void BeginPiece() override;
  void EndPiece() override;

  // The picture in its own pixels, as painted at a device pixel ratio of 1: the image itself
  // when it has that ratio; otherwise what was painted since the whole picture was last
  // cleared, painted once more at that ratio (the same pixels as on a screen of that ratio).
  QImage LogicalPicture();

 protected:
  void DoLineTo(int x1, int y1, int x2, int y2) override;

 private:
  void Draw(const SurfaceCall& call);
  bool CanPaint() const;
  bool Batching() const { return BatchPainter != nullptr; }
  void Remember(const SurfaceCall& call);
  // Puts down the waiting pieces that the bounds overlap; all of them without bounds.
  void PutDownUnder(const std::optional<QRect>& bounds);

  QImage* Image;
  Keeping Keep;
  PainterFonts Fonts;

  int BatchDepth = 0;
  std::unique_ptr<QPainter> BatchPainter;
  std::unique_ptr<CallPainter> BatchCalls;
  PixelTarget Target;
  LineSpans Lines;
  int PieceDepth = 0;
  std::vector<SurfaceCall> Piece;
  // Pieces of the batch not put down yet, none overlapping another: each is put down when
  // something else is to be drawn over its area, or when the batch ends. A piece drawn on the
  // very area of one still waiting (the selected vertex drawn again in the frame colour) joins
  // it, so that the two are kept as one.
  struct PendingPiece {
    QRect Area;
    std::vector<SurfaceCall> Calls;
  };
  std::vector<PendingPiece> Pending;

  // What was painted since the last clear of the whole picture, kept only while the image's
  // device pixel ratio is not 1; Complete is false when there was too much to keep.
  std::vector<SurfaceCall> SinceClear;
  bool SinceClearComplete = true;
};
