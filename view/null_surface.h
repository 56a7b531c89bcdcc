// A drawing surface that paints nothing, for measuring what drawing costs beside what it paints
// (the algorithm benchmarks). Its text metrics are fixed: 8 pixels a character, 16 high.
#pragma once

#include <string>

#include "view/drawing_surface.h"

class NullSurface : public DrawingSurface {
 public:
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  int TextWidth(const std::string& text) override { return 8 * static_cast<int>(text.size()); }
  int TextHeight(const std::string&) override { return 16; }

 protected:
  void DoLineTo(int, int, int, int) override {}
};
