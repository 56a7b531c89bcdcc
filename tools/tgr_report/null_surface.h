// A drawing surface that paints nothing: the report runs the graph's own operations, some of
// which draw their result as they compute it.
#pragma once

#include <string>

#include "view/drawing_surface.h"

class NullSurface : public DrawingSurface {
 public:
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  int TextWidth(const std::string&) override { return 0; }
  int TextHeight(const std::string&) override { return 0; }

 protected:
  void DoLineTo(int, int, int, int) override {}
};
