// A picture painted with what the surface keeps between repaints is the picture painted
// plainly, pixel for pixel: over repaints of the same graph, while a vertex is dragged, with
// labels over vertices and lines, at the picture's edges, at device pixel ratios 1 and 2.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "model/poly_graph.h"
#include "paint/painter_surface.h"
#include "paint/piece_stamps.h"
#include "support/gui_test_main.h"
#include "view/graph_drawing.h"

namespace {

constexpr int Width = 400;
constexpr int Height = 300;

// The same graph twice: once on a surface that keeps what it paints, once on one that paints
// every operation afresh.
struct TwinPictures {
  QImage Kept;
  QImage Plain;
  PainterSurface KeptSurface{&Kept};
  PainterSurface PlainSurface{&Plain, PainterSurface::Keeping::Off};
  PolyGraph KeptGraph;
  PolyGraph PlainGraph;

  explicit TwinPictures(int ratio)
      : Kept(Width * ratio, Height * ratio, QImage::Format_RGB32),
        Plain(Width * ratio, Height * ratio, QImage::Format_RGB32) {
    for (QImage* image : {&Kept, &Plain}) {
      image->setDevicePixelRatio(ratio);
      image->fill(Qt::white);
    }
    Both([](PolyGraph& g, DrawingSurface&) {
      g.VertexFont.Size = 13;  // as the work window sets them
      g.LabelFont.Size = 13;
      g.SetImageSize(Width, Height);
    });
  }

  void Both(const std::function<void(PolyGraph&, DrawingSurface&)>& change) {
    change(KeptGraph, KeptSurface);
    change(PlainGraph, PlainSurface);
  }

  // The number of pixels that differ, and where the first one is.
  ::testing::AssertionResult Same() const {
    int differing = 0;
    QPoint first;
    for (int y = 0; y < Kept.height(); ++y) {
      for (int x = 0; x < Kept.width(); ++x) {
        if (Kept.pixel(x, y) != Plain.pixel(x, y)) {
          first = differing == 0 ? QPoint(x, y) : first;
          ++differing;
        }
      }
    }
    if (differing == 0) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
           << "): " << QString::number(Kept.pixel(first), 16).toStdString() << " kept, "
           << QString::number(Plain.pixel(first), 16).toStdString() << " plain";
  }
};

// A small deterministic sequence for the crowded layouts.
struct Numbers {
  std::uint32_t State;
  int Below(int bound) {
    State = State * 1664525u + 1013904223u;
    return static_cast<int>((State >> 8) % static_cast<std::uint32_t>(bound));
  }
};

struct Scene {
  const char* Name;
  bool Undirected;
  std::uint8_t Mode;
  std::function<std::vector<Point>()> Layout;
  // Which ordered pairs (i, j) get an arc.
  std::function<bool(int, int)> Joined;
};

std::vector<Point> OnACircle(int count, Point centre, int radius) {
  std::vector<Point> points;
  for (int v = 0; v < count; ++v) {
    const double angle = 2 * std::numbers::pi * v / count;
    points.push_back(Point{static_cast<int>(centre.x + radius * std::cos(angle)),
                           static_cast<int>(centre.y + radius * std::sin(angle))});
  }
  return points;
}

const Scene Scenes[] = {
    {"complete graph", true, WeightsView,
     [] {
       return OnACircle(10, {200, 150}, 130);
     },
     [](int i, int j) { return i < j; }},
    {"complete digraph with costs", false, CostView,
     [] {
       return OnACircle(10, {200, 150}, 130);
     },
     [](int i, int j) { return (i + j) % 2 == 0 || i < j; }},
    {"crowded, labels over vertices", true, WeightsView,
     [] {
       Numbers n{7};
       std::vector<Point> points;
       for (int v = 0; v < 9; ++v) {
         points.push_back(Point{20 + n.Below(110), 20 + n.Below(90)});
       }
       return points;
     },
     [](int i, int j) { return i < j; }},
    {"at and past the picture's edges", false, WeightsView,
     [] {
       return std::vector<Point>{{0, 0},     {399, 10}, {5, 299},  {392, 296},
                                 {200, 150}, {-20, 90}, {450, 120}};
     },
     [](int i, int j) { return i != j && (i + 2 * j) % 3 == 0; }},
    {"flow view", true, FlowView,
     [] {
       return OnACircle(6, {200, 150}, 110);
     },
     [](int i, int j) { return i < j; }},
    {"a vertex far away", true, WeightsView,
     [] {
       return std::vector<Point>{{50, 50}, {300, 200}, {5000, 4000}, {120, 250}};
     },
     [](int i, int j) { return i < j; }},
};

void LayOut(TwinPictures& p, const Scene& scene) {
  const std::vector<Point> points = scene.Layout();
  const int count = static_cast<int>(points.size());
  p.Both([&](PolyGraph& g, DrawingSurface&) {
    g.Undirected = scene.Undirected;
    for (const Point& q : points) {
      g.AddVertex(q.x, q.y);
    }
    int weight = 1;
    for (int i = 0; i < count; ++i) {
      for (int j = 0; j < count; ++j) {
        if (i != j && scene.Joined(i, j)) {
          g.SetEdge(i, j, weight * 37 % 1000 + 1, weight % 9);
          ++weight;
        }
      }
    }
    g.DisplayMode = scene.Mode;
    if (scene.Mode == FlowView) {
      for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
          g.Flows[i][j] = (i + j) % 3 == 0 && i < j ? i + j : 0;
        }
      }
    }
    g.ComputeExtents();
  });
}

}  // namespace

TEST(RepaintKeeping, GivesThePixelsOfPlainPainting) {
  for (const int ratio : {1, 2}) {
    for (const Scene& scene : Scenes) {
      SCOPED_TRACE(std::string(scene.Name) + ", ratio " + std::to_string(ratio));
      TwinPictures p(ratio);
      LayOut(p, scene);
      for (int repaint = 0; repaint < 3; ++repaint) {
        p.Both([](PolyGraph& g, DrawingSurface& surface) { DrawGraph(g, surface); });
        ASSERT_TRUE(p.Same()) << "repaint " << repaint;
      }
      // Editing on, nothing selected: every edge dimmed.
      p.Both([](PolyGraph& g, DrawingSurface&) { g.Editing = true; });
      for (int repaint = 0; repaint < 2; ++repaint) {
        p.Both([](PolyGraph& g, DrawingSurface& surface) { DrawGraph(g, surface); });
        ASSERT_TRUE(p.Same()) << "dimmed repaint " << repaint;
      }
      // Vertex 1 dragged as the pointer handler does it, the selection drawn on top at times.
      const Point start = p.KeptGraph.VertexPoint(1);
      p.Both([](PolyGraph& g, DrawingSurface&) { g.SelFirst = 1; });
      for (int move = 0; move < 24; ++move) {
        const int x = start.x + static_cast<int>(30 * std::cos(move * 0.4)) + move;
        const int y = start.y + static_cast<int>(30 * std::sin(move * 0.4));
        p.Both([&](PolyGraph& g, DrawingSurface& surface) {
          DrawGraph(g, surface);
          g.MoveVertex(x, y, 1);
        });
        ASSERT_TRUE(p.Same()) << "movement " << move;
        if (move % 6 == 5) {
          p.Both([](PolyGraph& g, DrawingSurface& surface) {
            DrawVertex(g, surface, 1, clBlue);
            DrawEdge(g, surface, true, 1, 0);
          });
          ASSERT_TRUE(p.Same()) << "drawn on top after movement " << move;
        }
      }
    }
  }
  // The surface did keep pieces: the comparison above was not plain against plain.
  EXPECT_GT(PieceStamps::Shared().KeptBytes(), 0u);
}

// A label put down over two colours it has not met before, where the label drawn over the one
// gives the other at some pixel: each pixel is taken from the colour that lay under it.
TEST(RepaintKeeping, PixelsMixedWithNewColoursEachTakeTheirOwn) {
  const FontSpec font{"", 13, true, true, clGray};
  const std::string text = "4711";
  const QPoint at(20, 10);
  // The label as a repaint draws it: alone in a piece, in a batch.
  auto label = [&](PainterSurface& surface) {
    surface.BeginBatch();
    surface.BeginPiece();
    surface.SetBrushStyle(BrushStyle::bsClear);
    surface.SetFont(font);
    surface.TextOut(at.x(), at.y(), text);
    surface.EndPiece();
    surface.EndBatch();
  };
  const QRgb grey = qRgb(0xC0, 0xC0, 0xC0);
  QImage overGrey(120, 50, QImage::Format_RGB32);
  overGrey.fill(grey);
  PainterSurface plain(&overGrey, PainterSurface::Keeping::Off);
  label(plain);
  // The first pixel in reading order that the label turns into a colour of neither kind, and
  // that colour.
  QPoint mixed(-1, -1);
  for (int y = 0; y < overGrey.height() && mixed.x() < 0; ++y) {
    for (int x = 0; x < overGrey.width() && mixed.x() < 0; ++x) {
      const QRgb c = overGrey.pixel(x, y);
      if (c != grey && c != qRgb(128, 128, 128)) {
        mixed = QPoint(x, y);
      }
    }
  }
  ASSERT_GE(mixed.x(), 0);
  const QRgb shade = overGrey.pixel(mixed);
  // Under the label: grey, and that colour on every pixel after the mixed one in its row.
  auto background = [&](QImage& image) {
    image.fill(grey);
    for (int x = mixed.x() + 1; x < image.width(); ++x) {
      image.setPixel(x, mixed.y(), shade);
    }
  };

  QImage kept(120, 50, QImage::Format_RGB32);
  PainterSurface keeping(&kept);
  for (int sighting = 0; sighting < 2; ++sighting) {  // kept from the second painting on
    kept.fill(Qt::white);
    label(keeping);
  }
  background(kept);
  label(keeping);
  QImage expected(120, 50, QImage::Format_RGB32);
  background(expected);
  PainterSurface expectedSurface(&expected, PainterSurface::Keeping::Off);
  label(expectedSurface);
  for (int y = 0; y < kept.height(); ++y) {
    for (int x = 0; x < kept.width(); ++x) {
      ASSERT_EQ(kept.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
    }
  }
}

DUGOMER_GUI_TEST_MAIN()
