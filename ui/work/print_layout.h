// Where the header line and the picture go on a printed page.
#pragma once

struct PrintRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

struct PageLayout {
  int HeaderX = 0;  // left end of the header line; negative when the header is wider than the page
  int HeaderY = 0;  // top of the header line
  PrintRect Picture;
};

// Lays out one page: the picture of pictureWidth x pictureHeight pixels is scaled to at most
// half the printable page (pageWidth x pageHeight) in both directions keeping its proportions,
// centred horizontally below the header line, which is centred on the page at y 12. The
// header's width and height are measured in the printer's font. A picture without pixels
// prints as an empty rectangle.
PageLayout LayOutPage(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight,
                      int headerWidth, int headerHeight);
