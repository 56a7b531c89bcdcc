// The toolkit fonts that stand for a graph's fonts, each built once with its metrics, and the
// widths of the texts already measured in it. A repaint measures and draws the same few
// numbers in the same two fonts again and again.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/graph_types.h"

class QPaintDevice;

// A font as drawn: the graph's font without its colour.
struct PainterFont {
  QFont Font;
  int Ascent = 0;
  int Height = 0;
  // Width of the text's box, from the text's first measurement.
  int Width(const std::string& text);

 private:
  friend class PainterFonts;
  PainterFont(const FontSpec& graphFont, const QFont& font, const QFontMetrics& metrics);
  struct Measure {
    int Width = 0;
  };
  const Measure& Measured(const std::string& text);

  FontSpec GraphFont;  // the colour is not part of it
  QFontMetrics Metrics;
  std::unordered_map<std::string, Measure> Texts;
};

class PainterFonts {
 public:
  // How a font names its face: as the graph gives it (the default face by its generic name,
  // which the toolkit resolves), or by the face the toolkit chose for it, for files that carry
  // the face's name to other programs (SVG, PDF).
  enum class Faces { AsGiven, Named };
  explicit PainterFonts(Faces faces = Faces::AsGiven) : Naming(faces) {}

  // The font for the graph's font, measured on the device (a null device: the screen's metrics).
  // The reference stays valid until the next call.
  PainterFont& For(const FontSpec& graphFont, const QPaintDevice* device);

  // The toolkit font that stands for a graph's font: an empty face is the default sans-serif
  // face, the size is in points at 96 dots per inch, as on the desktop the program was made for.
  static QFont ToQFont(const FontSpec& font);

 private:
  Faces Naming;
  std::vector<std::unique_ptr<PainterFont>> Fonts;
  int DeviceDpi = -1;
};
