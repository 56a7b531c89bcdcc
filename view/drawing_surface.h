// The drawing surface a graph draws itself on. Pen, brush and font are state of the surface:
// they keep whatever the last operation set, and each drawing operation uses them as they are.
// The program's implementation paints on the work window's off-screen image; tests use a
// recording one.
#pragma once

#include <string>

#include "model/graph_types.h"

enum class PenStyle { psSolid, psDash };
enum class BrushStyle { bsSolid, bsClear };

struct PenState {
  TColor Color = clBlack;
  int Width = 1;
  PenStyle Style = PenStyle::psSolid;
  // A dashed pen wider than 1 pixel draws solid.
  bool DrawsDashed() const { return Style == PenStyle::psDash && Width <= 1; }
  bool operator==(const PenState& other) const = default;
};

struct BrushState {
  TColor Color = clWhite;
  BrushStyle Style = BrushStyle::bsSolid;
  bool Fills() const { return Style == BrushStyle::bsSolid; }
  bool operator==(const BrushState& other) const = default;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // ---- State ----
  void SetPenColor(TColor colour) { Pen.Color = colour; }
  void SetPenWidth(int width) { Pen.Width = width; }
  void SetPenStyle(PenStyle style) { Pen.Style = style; }
  // Setting the brush colour makes a clear brush solid.
  void SetBrushColor(TColor colour) {
    Brush.Color = colour;
    Brush.Style = BrushStyle::bsSolid;
  }
  void SetBrushStyle(BrushStyle style) { Brush.Style = style; }
  // Copies a font whole (face, size, style, colour) into the surface's font.
  void SetFont(const FontSpec& font) { Font = font; }
  // The text colour of the surface's font; the font that was copied in does not change.
  void SetFontColor(TColor colour) { Font.Color = colour; }

  const PenState& CurrentPen() const { return Pen; }
  const BrushState& CurrentBrush() const { return Brush; }
  const FontSpec& CurrentFont() const { return Font; }

  // ---- Drawing ----
  void MoveTo(int x, int y) {
    PosX = x;
    PosY = y;
    DoMoveTo(x, y);
  }
  // A line from the current position to (x, y) in the pen; the end point is not painted.
  void LineTo(int x, int y) {
    DoLineTo(PosX, PosY, x, y);
    PosX = x;
    PosY = y;
  }
  // Outline in the pen, interior in the brush unless clear; covers x1..x2-1, y1..y2-1.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // The ellipse inscribed in the box, outline in the pen, filled unless the brush is clear.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Text (UTF-8) with its top-left corner at (x, y) in the font and its colour; a solid brush
  // fills the text's box (TextWidth by TextHeight) first, a clear one leaves it as it was.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Width and height in pixels of the text in the surface's font.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  // ---- Grouping (hints; a surface may ignore them) ----
  // A batch is a run of operations that nothing else interleaves with, such as a full repaint:
  // the surface may keep its painting state open from the first to the last. Batches nest.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}

 protected:
  virtual void DoMoveTo(int /*x*/, int /*y*/) {}
  virtual void DoLineTo(int x1, int y1, int x2, int y2) = 0;

  PenState Pen;
  BrushState Brush;
  FontSpec Font;
  int PosX = 0;
  int PosY = 0;
};

// Keeps a batch open on a surface for the lifetime of the object; a null surface is allowed.
class DrawingBatch {
 public:
  explicit DrawingBatch(DrawingSurface* surface) : Surface(surface) {
    if (Surface != nullptr) {
      Surface->BeginBatch();
    }
  }
  ~DrawingBatch() {
    if (Surface != nullptr) {
      Surface->EndBatch();
    }
  }
  DrawingBatch(const DrawingBatch&) = delete;
  DrawingBatch& operator=(const DrawingBatch&) = delete;

 private:
  DrawingSurface* Surface;
};
