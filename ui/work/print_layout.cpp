/*
 * Works out in whole pixels where a page's header line and scaled picture go.
 */
#include "ui/work/print_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int HeaderTop = 12;
constexpr int PictureGap = 25;

// The nearest integer; an exact half goes to the even neighbour (the default rounding mode).
int RoundToPixels(long double value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

PageLayout LayOutPage(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight,
                      int headerWidth, int headerHeight) {
  PageLayout layout;
  layout.HeaderX = (pageWidth - headerWidth) / 2;
  layout.HeaderY = HeaderTop;
  int width = 0;
  int height = 0;
  // Skipping empty pictures avoids a division by zero; their width and height stay 0.
  if (pictureWidth > 0 && pictureHeight > 0) {
    // The tighter direction decides: a 400 x 200 picture on a 1000 x 800 page gets min(1.25, 2) =
    // 1.25, so it becomes 500 x 250 at X 250.
    const long double scale =
        std::min(static_cast<long double>(pageWidth) / (2.0L * pictureWidth),
                 static_cast<long double>(pageHeight) / (2.0L * pictureHeight));
    width = RoundToPixels(pictureWidth * scale);
    height = RoundToPixels(pictureHeight * scale);
  }
  layout.Picture = PrintRect{(pageWidth - width) / 2, headerHeight + PictureGap, width, height};
  return layout;
}
