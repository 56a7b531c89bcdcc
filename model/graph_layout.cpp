// The circle and the force-directed layout. Both compute in doubles and round once at the end,
// halves to even; nothing random enters, so a graph always gets the same picture.
#include "model/graph_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/poly_graph.h"

namespace {

struct Spot {
  double X = 0;
  double Y = 0;
};

// Rounds and keeps the points between the margins of the picture.
std::vector<Point> Rounded(const std::vector<Spot>& spots) {
  std::vector<Point> points;
  points.reserve(spots.size());
  for (const Spot& s : spots) {
    points.push_back(
        Point{static_cast<int>(std::nearbyint(s.X)), static_cast<int>(std::nearbyint(s.Y))});
  }
  return points;
}

std::vector<Spot> Circle(int n, double width, double height, double margin) {
  std::vector<Spot> spots;
  const double cx = width / 2;
  const double cy = height / 2;
  const double radius = std::max(0.0, std::min(cx, cy) - margin);
  for (int k = 0; k < n; ++k) {
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * k / n;
    spots.push_back(n == 1 ? Spot{cx, cy}
                           : Spot{cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return spots;
}

}  // namespace

int LayoutMargin(int vertexRadius) {
  // As much as the picture's extents keep beyond the farthest vertex, so that a layout never
  // makes the picture larger than the window that shows it.
  return vertexRadius + 18;
}

std::vector<Point> CircleLayout(int n, int width, int height, int vertexRadius) {
  return Rounded(Circle(n, width, height, LayoutMargin(vertexRadius)));
}

std::vector<Point> ForceLayout(const PolyGraph& graph, int width, int height) {
  const int n = graph.VertexCount;
  const double margin = LayoutMargin(graph.VertexRadius);
  const double left = margin;
  const double top = margin;
  const double right = std::max(left, width - margin);
  const double bottom = std::max(top, height - margin);
  const auto keepInside = [&](Spot& s) {
    s.X = std::clamp(s.X, left, right);
    s.Y = std::clamp(s.Y, top, bottom);
  };
  std::vector<Spot> spots = Circle(n, width, height, margin);
  if (n < 2) {
    return Rounded(spots);
  }
  const auto joined = [&graph](int i, int j) {
    return !PolyGraph::IsMissingWeight(graph.Weights[i][j], true) ||
           !PolyGraph::IsMissingWeight(graph.Weights[j][i], true);
  };
  // Two points at one place part along a direction fixed by their numbers.
  const auto apart = [](int i, int j, double& dx, double& dy) {
    const double angle = 2.3999632297 * (i * 11 + j);  // the golden angle
    dx = std::cos(angle) * 0.01;
    dy = std::sin(angle) * 0.01;
  };

  const double area = (right - left) * (bottom - top);
  const double k = 0.75 * std::sqrt(std::max(area, 1.0) / n);
  constexpr int Rounds = 300;
  const double startHeat = std::max(right - left, bottom - top) / 10;
  for (int round = 0; round < Rounds; ++round) {
    const double heat = startHeat * (1.0 - static_cast<double>(round) / Rounds);
    std::vector<Spot> push(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        double dx = spots[i].X - spots[j].X;
        double dy = spots[i].Y - spots[j].Y;
        if (dx == 0 && dy == 0) {
          apart(i, j, dx, dy);
        }
        const double d = std::max(std::hypot(dx, dy), 0.01);
        double force = k * k / d;
        if (joined(i, j)) {
          force -= d * d / k;
        }
        push[i].X += dx / d * force;
        push[i].Y += dy / d * force;
        push[j].X -= dx / d * force;
        push[j].Y -= dy / d * force;
      }
    }
    for (int i = 0; i < n; ++i) {
      const double length = std::hypot(push[i].X, push[i].Y);
      if (length > 0) {
        const double step = std::min(length, heat);
        spots[i].X += push[i].X / length * step;
        spots[i].Y += push[i].Y / length * step;
      }
      keepInside(spots[i]);
    }
  }

  // No two vertices nearer than two diameters, where the picture has room for that.
  const double least = 4.0 * graph.VertexRadius + 2;
  for (int round = 0; round < 200; ++round) {
    bool moved = false;
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        double dx = spots[j].X - spots[i].X;
        double dy = spots[j].Y - spots[i].Y;
        if (dx == 0 && dy == 0) {
          apart(i, j, dx, dy);
        }
        const double d = std::hypot(dx, dy);
        if (d >= least) {
          continue;
        }
        const double shift = (least - d) / 2 + 0.5;
        spots[i].X -= dx / d * shift;
        spots[i].Y -= dy / d * shift;
        spots[j].X += dx / d * shift;
        spots[j].Y += dy / d * shift;
        keepInside(spots[i]);
        keepInside(spots[j]);
        moved = true;
      }
    }
    if (!moved) {
      break;
    }
  }
  return Rounded(spots);
}

void ApplyLayout(PolyGraph& graph, const std::vector<Point>& positions) {
  for (int v = 0; v < graph.VertexCount && v < static_cast<int>(positions.size()); ++v) {
    graph.Vertices[v].X = positions[static_cast<std::size_t>(v)].x;
    graph.Vertices[v].Y = positions[static_cast<std::size_t>(v)].y;
  }
  graph.ComputeExtents();
}
