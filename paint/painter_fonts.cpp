// The toolkit fonts for a graph's fonts, each built once, and the widths of the texts measured.
#include "paint/painter_fonts.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QString>
#include <algorithm>
#include <cmath>

namespace {

// A repaint measures a few dozen texts; a font that has measured this many forgets them.
constexpr std::size_t MaxTextsPerFont = 1024;

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Colour is left out, so the same font in two colours shares one entry and its measured widths.
bool SameFace(const FontSpec& a, const FontSpec& b) {
  return a.Face == b.Face && a.Size == b.Size && a.Bold == b.Bold && a.Italic == b.Italic;
}

}  // namespace

PainterFont::PainterFont(const FontSpec& graphFont, const QFont& font, const QFontMetrics& metrics)
    : Font(font),
      Ascent(metrics.ascent()),
      Height(metrics.height()),
      GraphFont(graphFont),
      Metrics(metrics) {
  GraphFont.Color = 0;
}

// The reference points into Texts and lasts only until a later call empties the map, so Width
// copies the number out at once.
const PainterFont::Measure& PainterFont::Measured(const std::string& text) {
  if (auto found = Texts.find(text); found != Texts.end()) {
    return found->second;
  }
  if (Texts.size() >= MaxTextsPerFont) {
    Texts.clear();
  }
  const QString string = ToQString(text);
  Measure measure;
  measure.Width = Metrics.horizontalAdvance(string);
  return Texts.emplace(text, measure).first->second;
}

int PainterFont::Width(const std::string& text) {
  return text.empty() ? 0 : Measured(text).Width;
}

QFont PainterFonts::ToQFont(const FontSpec& font) {
  QFont result;
  if (font.Face.empty()) {
    result.setFamily(QStringLiteral("Sans Serif"));
    result.setStyleHint(QFont::SansSerif);
  } else {
    result.setFamily(ToQString(font.Face));
  }
  if (font.Size > 0) {
    // Points become pixels at 96 dots per inch whatever the device: 13 points give 17.33, rounded
    // to 17. A size of zero or less leaves the toolkit's default size.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * 96.0 / 72.0))));
  }
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  return result;
}

PainterFont& PainterFonts::For(const FontSpec& graphFont, const QPaintDevice* device) {
  // A null device counts as 0 dots per inch, so changing between it and a real device drops the
  // fonts, whose metrics and widths hold for one density only.
  const int dpi = device != nullptr ? device->logicalDpiY() : 0;
  if (dpi != DeviceDpi) {
    Fonts.clear();
    DeviceDpi = dpi;
  }
  for (std::size_t i = 0; i < Fonts.size(); ++i) {
    if (SameFace(Fonts[i]->GraphFont, graphFont)) {
      if (i > 0) {
        // The fonts stand in order of last use: finding the third of A, B, C makes the order C, A,
        // B.
        std::rotate(Fonts.begin(), Fonts.begin() + static_cast<std::ptrdiff_t>(i),
                    Fonts.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      }
      return *Fonts.front();
    }
  }
  QFont font = ToQFont(graphFont);
  if (Naming == Faces::Named) {
    font.setFamily(QFontInfo(font).family());
  }
  const QFontMetrics metrics = device != nullptr ? QFontMetrics(font, device) : QFontMetrics(font);
  Fonts.insert(Fonts.begin(),
               std::unique_ptr<PainterFont>(new PainterFont(graphFont, font, metrics)));
  constexpr std::size_t MaxFonts = 8;
  if (Fonts.size() > MaxFonts) {
    // The ninth font pushes out the one unused for longest; the new one is at the front, so the
    // reference returned still holds.
    Fonts.pop_back();
  }
  return *Fonts.front();
}
