// The drawing surface of the program: paints on the work window's off-screen image, at the
// image's device pixel ratio; coordinates are the picture's own (logical) pixels.
#pragma once

#include <QFont>
#include <QImage>
#include <memory>
#include <optional>
#include <vector>

#include "paint/call_painter.h"
#include "paint/painter_fonts.h"
#include "view/drawing_surface.h"

class QPainter;

// A white picture of the size in its own (logical) pixels, painted at the device pixel ratio.
QImage NewPicture(QSize size, qreal ratio);
// The size of a picture in its own pixels.
QSize PictureSize(const QImage& picture);

class PainterSurface : public DrawingSurface {
 public:
  // The image may be replaced or resized between operations and between batches; each
  // operation paints on the image as it is at that moment.
  explicit PainterSurface(QImage* image);
  ~PainterSurface() override;

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  // A batch (a repaint) keeps one painter open on the image.
  void BeginBatch() override;
  void EndBatch() override;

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

  QImage* Image;
  PainterFonts Fonts;

  int BatchDepth = 0;
  std::unique_ptr<QPainter> BatchPainter;
  std::unique_ptr<CallPainter> BatchCalls;

  // What was painted since the last clear of the whole picture, kept only while the image's
  // device pixel ratio is not 1; Complete is false when there was too much to keep.
  std::vector<SurfaceCall> SinceClear;
  bool SinceClearComplete = true;
};
