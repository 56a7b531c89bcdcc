// The painter surface: colours, fonts, rectangles, lines, pens and text boxes as they land in
// the picture's pixels, and a small graph drawn on it.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include "model/poly_graph.h"
#include "paint/painter_fonts.h"
#include "paint/painter_surface.h"
#include "support/gui_test_main.h"
#include "view/graph_drawing.h"

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Navy = qRgb(0, 0, 128);

QImage Blank(int width, int height, QRgb colour = White) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

int CountOf(const QImage& image, QRgb colour, QRect area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      count += image.pixel(x, y) == colour ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

TEST(PainterSurface, ColoursAreBlueGreenRedFromTheHighByte) {
  EXPECT_EQ(ToQColor(0x800000), QColor(0, 0, 128));
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
}

// The graph's fonts start with an empty face: the default sans-serif face, which must carry
// Cyrillic, at 13 points of 96 dots per inch.
TEST(PainterSurface, FontIsASansSerifFaceWithCyrillicAtThirteenPoints) {
  const QFont font = PainterFonts::ToQFont(FontSpec{"", 13, true, true, clBlue});
  EXPECT_EQ(font.pixelSize(), 17);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x041F))) << QFontInfo(font).family().toStdString();
  EXPECT_EQ(QFontInfo(PainterFonts::ToQFont(FontSpec{})).styleHint(), QFont::SansSerif);
}

TEST(PainterSurface, RectangleCoversUpToButNotIncludingTheSecondCorner) {
  QImage image = Blank(30, 30);
  PainterSurface surface(&image);
  surface.SetPenColor(clBlack);
  surface.SetBrushColor(0x0000FF);  // red
  surface.Rectangle(2, 3, 10, 8);
  EXPECT_EQ(image.pixel(2, 3), Black);
  EXPECT_EQ(image.pixel(9, 7), Black);
  EXPECT_EQ(image.pixel(9, 3), Black);
  EXPECT_EQ(image.pixel(2, 7), Black);
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(10, 7), White);
  EXPECT_EQ(image.pixel(9, 8), White);
  EXPECT_EQ(image.pixel(1, 3), White);

  surface.SetBrushStyle(BrushStyle::bsClear);  // the outline alone
  surface.Rectangle(12, 12, 20, 20);
  EXPECT_EQ(image.pixel(12, 12), Black);
  EXPECT_EQ(image.pixel(19, 19), Black);
  EXPECT_EQ(image.pixel(15, 15), White);
  EXPECT_EQ(image.pixel(20, 19), White);
}

TEST(PainterSurface, LineLeavesItsEndPointUnpainted) {
  QImage image = Blank(40, 40);
  PainterSurface surface(&image);
  surface.SetPenColor(clBlack);
  surface.MoveTo(2, 5);
  surface.LineTo(12, 5);
  EXPECT_EQ(image.pixel(2, 5), Black);
  EXPECT_EQ(image.pixel(11, 5), Black);
  EXPECT_EQ(image.pixel(12, 5), White);
  surface.LineTo(12, 15);  // on from the position the last line ended at
  EXPECT_EQ(image.pixel(12, 5), Black);
  EXPECT_EQ(image.pixel(12, 14), Black);
  EXPECT_EQ(image.pixel(12, 15), White);
}

// A dashed pen leaves gaps; one wider than 1 pixel draws solid.
TEST(PainterSurface, DashedPenWiderThanOnePixelDrawsSolid) {
  QImage image = Blank(60, 20);
  PainterSurface surface(&image);
  surface.SetPenColor(clBlack);
  surface.SetPenStyle(PenStyle::psDash);
  surface.MoveTo(0, 5);
  surface.LineTo(50, 5);
  const int dashed = CountOf(image, Black, QRect(0, 5, 50, 1));
  EXPECT_GT(dashed, 10);
  EXPECT_LT(dashed, 45);
  surface.SetPenWidth(2);
  surface.MoveTo(0, 15);
  surface.LineTo(50, 15);
  EXPECT_EQ(CountOf(image, Black, QRect(0, 15, 50, 1)), 50);
}

TEST(PainterSurface, SolidBrushFillsTheTextBoxAndAClearOneLeavesIt) {
  QImage image = Blank(200, 60);
  PainterSurface surface(&image);
  surface.SetFont(FontSpec{"", 13, true, false, clNavy});
  const std::string text = "Пример";
  const int width = surface.TextWidth(text);
  const int height = surface.TextHeight(text);
  EXPECT_GT(width, 30);
  EXPECT_GE(height, 17);

  surface.SetBrushColor(0x00FFFF);  // yellow
  surface.TextOut(10, 5, text);
  const QRgb yellow = qRgb(255, 255, 0);
  EXPECT_EQ(image.pixel(10, 5), yellow);
  EXPECT_EQ(image.pixel(10 + width - 1, 5 + height - 1), yellow);
  EXPECT_EQ(image.pixel(10 + width, 5), White);
  EXPECT_GT(CountOf(image, Navy, QRect(10, 5, width, height)), 20);

  surface.SetBrushStyle(BrushStyle::bsClear);
  surface.TextOut(100, 5, text);
  EXPECT_EQ(image.pixel(100, 5), White);
  EXPECT_EQ(CountOf(image, yellow, QRect(100, 5, width, height)), 0);
}

// Two vertices joined by an edge, drawn into an image that starts black: the image becomes
// white, the blue frame runs along the picture's extents, the blue edge runs between the
// vertices, and each vertex is a white disc over the edge with a navy outline.
TEST(PainterSurface, SmallGraphShowsFrameEdgeAndVertices) {
  QImage image = Blank(300, 200, Black);
  PainterSurface surface(&image);
  PolyGraph graph;
  graph.Undirected = true;
  graph.VertexFont.Size = 13;
  graph.LabelFont.Size = 13;
  graph.AddVertex(40, 50);
  graph.AddVertex(100, 50);
  graph.SetEdge(0, 1, 5, 0);
  graph.SetImageSize(image.width(), image.height());
  graph.ComputeExtents();
  DrawGraph(graph, surface);

  // The frame: columns 0..130 and rows 0..80 (100 + 13 + 18 = 131 by 50 + 31 = 81).
  EXPECT_EQ(image.pixel(0, 0), Blue);
  EXPECT_EQ(image.pixel(130, 20), Blue);
  EXPECT_EQ(image.pixel(60, 80), Blue);
  EXPECT_EQ(image.pixel(0, 70), Blue);
  EXPECT_EQ(image.pixel(131, 20), White);
  EXPECT_EQ(image.pixel(60, 81), White);
  EXPECT_EQ(image.pixel(299, 199), White);

  // The edge between the label and vertex 2, 2 pixels wide.
  EXPECT_EQ(image.pixel(80, 50), Blue);

  // Vertex 1's outline at its box's outermost pixels (box 27..52 by 37..62), a white disc
  // inside where the edge ran, and white just outside.
  EXPECT_EQ(image.pixel(27, 50), Navy);
  EXPECT_EQ(image.pixel(52, 50), Navy);
  EXPECT_EQ(image.pixel(40, 37), Navy);
  EXPECT_EQ(image.pixel(40, 62), Navy);
  EXPECT_EQ(image.pixel(49, 50), White);
  EXPECT_EQ(image.pixel(25, 50), White);
  EXPECT_GT(CountOf(image, Navy, QRect(34, 42, 12, 16)), 10);  // the number
}

DUGOMER_GUI_TEST_MAIN()
