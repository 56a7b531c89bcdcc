// The cost of a full repaint: DrawGraph of a complete ten-vertex graph with labels into the
// largest off-screen image a work window has, beside the cost of only clearing that image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <numbers>

#include "model/poly_graph.h"
#include "ui/work/painter_surface.h"

namespace {

constexpr int ImageWidth = 1024;
constexpr int ImageHeight = 768;

// Ten vertices on a circle, every pair joined; a digraph gets one arc per pair.
void LayOutCompleteGraph(PolyGraph& graph, bool undirected) {
  graph.Undirected = undirected;
  graph.VertexFont.Size = 13;
  graph.LabelFont.Size = 13;
  for (int v = 0; v < MaxVertices; ++v) {
    const double angle = 2 * std::numbers::pi * v / MaxVertices;
    graph.AddVertex(static_cast<int>(512 + 330 * std::cos(angle)),
                    static_cast<int>(384 + 330 * std::sin(angle)));
  }
  int weight = 1;
  for (int i = 0; i < MaxVertices; ++i) {
    for (int j = i + 1; j < MaxVertices; ++j) {
      graph.SetEdge(i, j, 100 + weight++, 0);
    }
  }
  graph.SetImageSize(ImageWidth, ImageHeight);
  graph.ComputeExtents();
}

void BM_DrawGraph(benchmark::State& state) {
  QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
  PainterSurface surface(&image);
  PolyGraph graph(&surface);
  LayOutCompleteGraph(graph, state.range(0) != 0);
  for (auto _ : state) {
    graph.DrawGraph();
    benchmark::DoNotOptimize(image.constBits());
  }
}
// 1: undirected, plain lines; 0: digraph, arrows.
BENCHMARK(BM_DrawGraph)->ArgName("undirected")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The floor: the picture cleared to white with its frame, as every repaint starts.
void BM_ClearPicture(benchmark::State& state) {
  QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
  PainterSurface surface(&image);
  PolyGraph graph(&surface);
  LayOutCompleteGraph(graph, true);
  for (auto _ : state) {
    graph.ClearPicture();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ClearPicture)->Unit(benchmark::kMicrosecond);

// The toolkit's own fill of the same image, for comparison.
void BM_FillImage(benchmark::State& state) {
  QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FillImage)->Unit(benchmark::kMicrosecond);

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
