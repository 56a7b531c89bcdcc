// A work window on a screen scaled to 200 %: the picture is painted at the screen's device
// pixel ratio, while the mouse, the graph's coordinates, graph.bmp, the clipboard, the print
// and a grab of the window keep the picture's own (logical) pixels, with the pixels of a
// picture painted at a ratio of 1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "model/poly_graph.h"
#include "paint/painter_surface.h"
#include "support/export_fixtures.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/work/picture_widget.h"
#include "ui/work/print_layout.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"
#include "view/graph_drawing.h"

namespace {

class HighDpiTest : public SmallGraphWindowTest {
 protected:
  void SetUp() override {
    SmallGraphWindowTest::SetUp();
    ASSERT_EQ(Form.Picture()->devicePixelRatioF(), 2.0) << "the screen is not scaled";
  }

  const QImage& Scr() const { return Form->OffscreenPicture(); }

  // The window's graph painted afresh on a picture of the given ratio, the picture's size in
  // its own pixels.
  QImage PaintedAt(int ratio) const {
    QImage picture = NewPicture(PictureSize(Scr()), ratio);
    PainterSurface surface(&picture);
    PolyGraph graph;
    const PolyGraph& shown = Form.Graph();
    graph.Undirected = shown.Undirected;
    graph.VertexFont = shown.VertexFont;
    graph.LabelFont = shown.LabelFont;
    for (int v = 0; v < shown.VertexCount; ++v) {
      graph.AddVertex(shown.VertexPoint(v).x, shown.VertexPoint(v).y);
    }
    for (int i = 0; i < shown.VertexCount; ++i) {
      for (int j = 0; j < shown.VertexCount; ++j) {
        if (i != j && shown.IsArc(i, j)) {
          graph.SetEdge(i, j, shown.Weights[i][j], 0);
        }
      }
    }
    graph.SetImageSize(shown.ImageWidth, shown.ImageHeight);
    graph.ComputeExtents();
    DrawGraph(graph, surface);
    return picture;
  }

  // The graph's area of a picture painted at a ratio of 1.
  QImage LogicalGraphPicture() const {
    return PaintedAt(1).copy(0, 0, Form.Graph().PictureWidth, Form.Graph().PictureHeight);
  }

  void Press(QPoint at) { QTest::mousePress(Form.Picture(), Qt::LeftButton, {}, at); }
  void Move(QPoint at) {
    QMouseEvent event(QEvent::MouseMove, at, Form.Picture()->mapToGlobal(at), Qt::NoButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(Form.Picture(), &event);
  }
  void Release(QPoint at) { QTest::mouseRelease(Form.Picture(), Qt::LeftButton, {}, at); }
};

}  // namespace

TEST_F(HighDpiTest, PictureIsPaintedAtTheScreensRatio) {
  EXPECT_EQ(Scr().devicePixelRatio(), 2.0);
  EXPECT_EQ(Scr().size(), Form.Picture()->size() * 2);
  EXPECT_EQ(PictureSize(Scr()), Form.Picture()->size());
  EXPECT_EQ(Form.Graph().ImageWidth, Form.Picture()->width());
  EXPECT_EQ(Form.Graph().ImageHeight, Form.Picture()->height());
  // The 1-pixel frame covers the picture's outermost pixels as at a ratio of 1: two device
  // pixels on every side.
  const QRgb blue = qRgb(0, 0, 255);
  const QRgb white = qRgb(255, 255, 255);
  const int right = 2 * Form.Graph().PictureWidth;  // the first device column past the frame
  const int bottom = 2 * Form.Graph().PictureHeight;
  for (const int x : {0, 1, right - 2, right - 1}) {
    EXPECT_EQ(Scr().pixel(x, 100), blue) << x;
  }
  for (const int y : {0, 1, bottom - 2, bottom - 1}) {
    EXPECT_EQ(Scr().pixel(100, y), blue) << y;
  }
  EXPECT_EQ(Scr().pixel(2, 100), white);
  EXPECT_EQ(Scr().pixel(right, 100), white);
  EXPECT_EQ(Scr().pixel(100, 2), white);
  EXPECT_EQ(Scr().pixel(100, bottom), white);

  // Painted at the ratio, not a small picture blown up: circles, slanted lines and numbers
  // have detail finer than a picture pixel, so some 2 x 2 blocks are not of one colour.
  EXPECT_EQ(Scr(), PaintedAt(2));
  int mixedBlocks = 0;
  for (int y = 0; y + 1 < Scr().height(); y += 2) {
    for (int x = 0; x + 1 < Scr().width(); x += 2) {
      const QRgb c = Scr().pixel(x, y);
      mixedBlocks +=
          c != Scr().pixel(x + 1, y) || c != Scr().pixel(x, y + 1) || c != Scr().pixel(x + 1, y + 1)
              ? 1
              : 0;
    }
  }
  EXPECT_GT(mixedBlocks, 200);
}

TEST_F(HighDpiTest, MousePicksAndDragsInTheGraphsPixels) {
  Form.Trigger("mEditOn");
  ASSERT_TRUE(Form.Graph().Editing);
  // Vertex 3 sits at (160, 200) of the graph; the press 12 pixels off its centre hits it.
  Press(QPoint(172, 200));
  EXPECT_EQ(Form.Status(0), Text(StatusLabels::VertexSelected));
  EXPECT_EQ(Form.Status(1), QString("3"));
  Move(QPoint(180, 210));
  Move(QPoint(230, 240));
  Release(QPoint(230, 240));
  EXPECT_EQ(Form.Graph().VertexPoint(2), (Point{230, 240}));
  EXPECT_EQ(Form.Graph().SelFirst, -1);

  // The edge between vertices 1 and 2 runs from (40, 50) to (300, 20), through (170, 35);
  // (170, 37) lies (13 * 260 - 130 * 30) / 261.7 = -1.99 pixels from it and picks it, (170, 39)
  // lies 3.97 away and does not.
  Press(QPoint(170, 37));
  EXPECT_EQ(Form.Graph().SelFirst, 1);
  EXPECT_EQ(Form.Graph().SelSecond, 0);
  EXPECT_EQ(Form.Status(0), Text(StatusLabels::EdgeSelected));
  EXPECT_EQ(Form.Status(1), QString("(1, 2)"));
  Release(QPoint(170, 37));
  Press(QPoint(170, 39));
  EXPECT_EQ(Form.Graph().SelSecond, -1);
  Release(QPoint(170, 39));
}

TEST_F(HighDpiTest, BitmapClipboardAndPrintKeepTheGraphsPixels) {
  const QImage expected = LogicalGraphPicture();
  Form.Trigger("mCopy");
  const QImage written = QImage(Folder + "/graph.bmp").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(written.size(), QSize(Form.Graph().PictureWidth, Form.Graph().PictureHeight));
  EXPECT_EQ(written, expected);
  EXPECT_EQ(Desk.Clipboard.convertToFormat(QImage::Format_RGB32), expected);

  // The print lays the picture out at the graph's size and stretches it over its place.
  Form.Trigger("mPrint");
  ASSERT_TRUE(Form.Asking());
  const QString header = Form.Otvet()->text();
  QTest::mouseClick(Form.Go(), Qt::LeftButton);
  ASSERT_EQ(Desk.Pages.size(), 1u);
  const QImage page = Desk.Pages[0].convertToFormat(QImage::Format_RGB32);
  QFont font(QStringLiteral("Courier New"));
  font.setPointSize(14);
  const QFontMetrics metrics(font, &page);
  const PageLayout layout =
      LayOutPage(expected.width(), expected.height(), page.width(), page.height(),
                 metrics.horizontalAdvance(header), metrics.height());
  const QRect target(layout.Picture.X, layout.Picture.Y, layout.Picture.Width,
                     layout.Picture.Height);
  for (int y = 0; y < expected.height(); y += 3) {
    for (int x = 0; x < expected.width(); x += 3) {
      const int pageX = target.x() + (2 * x + 1) * target.width() / (2 * expected.width());
      const int pageY = target.y() + (2 * y + 1) * target.height() / (2 * expected.height());
      ASSERT_EQ(page.pixel(pageX, pageY), expected.pixel(x, y)) << "source " << x << ", " << y;
    }
  }
}

// A grab of the picture area, the prompt panel over it included, comes out in the graph's
// pixels with the picture painted at a ratio of 1 where no panel covers it.
TEST_F(HighDpiTest, GrabOfThePictureAreaKeepsTheGraphsPixels) {
  const QImage expected = LogicalGraphPicture();
  QWidget* prompt = Form.Prompt();
  prompt->show();
  prompt->raise();
  QApplication::processEvents();
  auto* picture = qobject_cast<PictureWidget*>(Form.Picture());
  ASSERT_NE(picture, nullptr);
  const QImage grab = picture->Grab(expected.rect());
  ASSERT_EQ(grab.size(), expected.size());
  EXPECT_EQ(grab.devicePixelRatio(), 1.0);
  const QRect panel = prompt->geometry();
  ASSERT_TRUE(panel.intersects(grab.rect())) << "the panel does not lie over the picture";
  int panelPixels = 0;
  for (int y = 0; y < grab.height(); ++y) {
    for (int x = 0; x < grab.width(); ++x) {
      if (panel.contains(x, y)) {
        panelPixels += grab.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
      } else {
        ASSERT_EQ(grab.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(panelPixels, 1000);  // the panel shows in the grab
}

int main(int argc, char** argv) {
  // The whole program on a screen scaled to 200 %.
  qputenv("QT_SCALE_FACTOR", QByteArray("2"));
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  }
  QApplication app(argc, argv);
  SetUpApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
