// The cost of repainting the picture: DrawGraph of a complete ten-vertex graph with labels into
// the largest off-screen image a work window has, beside the cost of only clearing that image;
// each at a device pixel ratio of 1 and of 2 (a screen scaled to 200 %). The drag benchmark is
// one pointer movement's repaint while a vertex is dragged: its nine edges highlighted, the
// other 36 dashed, the vertex somewhere new each time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <numbers>

#include "model/poly_graph.h"
#include "paint/painter_surface.h"
#include "view/graph_drawing.h"

namespace {

constexpr int ImageWidth = 1024;
constexpr int ImageHeight = 768;

// An off-screen picture as a work window holds it, with a complete ten-vertex graph on a
// circle, every pair joined; a digraph gets one arc per pair.
struct Picture {
  QImage Image;
  PainterSurface Surface{&Image};
  PolyGraph Graph;

  Picture(bool undirected, int ratio)
      : Image(ImageWidth * ratio, ImageHeight * ratio, QImage::Format_RGB32) {
    Image.setDevicePixelRatio(ratio);
    Image.fill(Qt::white);
    Graph.Undirected = undirected;
    Graph.VertexFont.Size = 13;
    Graph.LabelFont.Size = 13;
    for (int v = 0; v < MaxVertices; ++v) {
      Graph.AddVertex(Circle(v, 0).x, Circle(v, 0).y);
    }
    int weight = 1;
    for (int i = 0; i < MaxVertices; ++i) {
      for (int j = i + 1; j < MaxVertices; ++j) {
        Graph.SetEdge(i, j, 100 + weight++, 0);
      }
    }
    Graph.SetImageSize(ImageWidth, ImageHeight);
    Graph.ComputeExtents();
  }

  // Vertex v's place on the circle, moved by step along a small circle of its own: about a
  // pixel and a half a step, as the pointer moves between two of its events.
  static Point Circle(int v, int step) {
    const double angle = 2 * std::numbers::pi * v / MaxVertices;
    const double wobble = 2 * std::numbers::pi * step / 180;
    return Point{static_cast<int>(512 + 330 * std::cos(angle) + 40 * (std::cos(wobble) - 1)),
                 static_cast<int>(384 + 330 * std::sin(angle) + 40 * std::sin(wobble))};
  }
};

// Arguments: undirected (1: plain lines, 0: a digraph with arrowheads), the device pixel ratio.
void BM_DrawGraph(benchmark::State& state) {
  Picture picture(state.range(0) != 0, static_cast<int>(state.range(1)));
  for (auto _ : state) {
    DrawGraph(picture.Graph, picture.Surface);
    benchmark::DoNotOptimize(picture.Image.constBits());
  }
}
BENCHMARK(BM_DrawGraph)
    ->ArgNames({"undirected", "ratio"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 2})
    ->Args({0, 2})
    ->Unit(benchmark::kMicrosecond);

// One movement of a vertex being dragged, as the pointer handler repaints it: the picture is
// drawn with the vertex where the last movement left it, then the vertex takes the pointer's
// new place. The place differs every time, so nothing of the vertex's edges is drawn twice.
void BM_DragVertex(benchmark::State& state) {
  Picture picture(state.range(0) != 0, static_cast<int>(state.range(1)));
  picture.Graph.Editing = true;
  picture.Graph.SelFirst = 3;
  int step = 0;
  for (auto _ : state) {
    DrawGraph(picture.Graph, picture.Surface);
    const Point next = Picture::Circle(3, ++step);
    picture.Graph.MoveVertex(next.x, next.y, 3);
    benchmark::DoNotOptimize(picture.Image.constBits());
  }
}
BENCHMARK(BM_DragVertex)
    ->ArgNames({"undirected", "ratio"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 2})
    ->Args({0, 2})
    ->Unit(benchmark::kMicrosecond);

// The floor: the picture cleared to white with its frame, as every repaint starts.
void BM_ClearPicture(benchmark::State& state) {
  Picture picture(true, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ClearPicture(picture.Graph, picture.Surface);
    benchmark::DoNotOptimize(picture.Image.constBits());
  }
}
BENCHMARK(BM_ClearPicture)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The toolkit's own fill of the same image, for comparison.
void BM_FillImage(benchmark::State& state) {
  const int ratio = static_cast<int>(state.range(0));
  QImage image(ImageWidth * ratio, ImageHeight * ratio, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FillImage)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Text needs the toolkit's fonts, and so an application; no display is needed.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  }
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
