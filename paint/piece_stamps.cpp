/*
 * Paints small groups of drawing calls that come again by copying pixels kept from earlier
 * paintings. Draw looks a group up by a key of its calls; from the second sighting on, Build
 * paints it on a scratch image to learn which pixels it sets outright and which depend on the
 * colour beneath, and PutDown writes both kinds to the target. Groups that do not qualify go to
 * the painter unchanged. The scratch image and the list of missing pixels are reused, so what they
 * hold must be copied or used before the next painting.
 */
#include "paint/piece_stamps.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "paint/painter_fonts.h"

namespace {

// A piece is kept from its second painting on (many are painted once only, like a vertex being
// dragged), for at most this many colours under its mixed pixels, and all pieces together in
// at most this many bytes, the least recently used going first.
constexpr int KeepFromSighting = 2;
constexpr std::size_t MaxShades = 8;
// A putting down paints over at most this many new colours; with more it paints once over
// what lies under the piece.
constexpr std::size_t MaxNewShades = 3;
constexpr std::size_t Budget = 2 << 20;
// Larger pieces are painted as they are.
constexpr int MaxSide = 96;

// The grounds on which Build tells pixels apart; their top byte is 0xFF, as in the pixels of an
// RGB32 image.
constexpr std::uint32_t Black = 0xFF000000;
constexpr std::uint32_t White = 0xFFFFFFFF;
constexpr std::uint32_t Grey = 0xFF808080;

template <typename T>
void Append(std::string& key, T value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything that decides a piece's pixels, with its calls placed relative to the origin.
void KeyOf(const std::vector<SurfaceCall>& calls, QPoint origin, int scale, std::string& key) {
  key.clear();
  Append(key, static_cast<std::uint8_t>(scale));
  for (const SurfaceCall& call : calls) {
    Append(key, static_cast<std::uint8_t>(call.Op));
    // Offsets from the origin let a piece match itself elsewhere: a call at (50, 60) with origin
    // (48, 57) gives 2 and 3, as does one at (12, 13) with origin (10, 10).
    Append(key, call.X1 - origin.x());
    Append(key, call.Y1 - origin.y());
    if (call.Op == SurfaceOp::TextOut) {
      // No colour of three bytes equals 0x01000000, so an unfilled brush never shares a key with a
      // black one.
      Append(key, call.Brush.Fills() ? call.Brush.Color : TColor{0x01000000});
      Append(key, call.Font.Color);
      Append(key, call.Font.Size);
      Append(key, static_cast<std::uint8_t>((call.Font.Bold ? 1 : 0) | (call.Font.Italic ? 2 : 0)));
      // The length goes before the characters, so that the end of the face and the start of the
      // next field cannot be taken for one another.
      Append(key, static_cast<std::uint32_t>(call.Font.Face.size()));
      key += call.Font.Face;
      Append(key, static_cast<std::uint32_t>(call.Text.size()));
      key += call.Text;
      continue;
    }
    Append(key, call.X2 - origin.x());
    Append(key, call.Y2 - origin.y());
    Append(key, call.Pen.Color);
    Append(key, static_cast<std::int16_t>(call.Pen.Width));
    Append(key, static_cast<std::uint8_t>(call.Pen.DrawsDashed()));
    Append(key, call.Brush.Fills() ? call.Brush.Color : TColor{0x01000000});
  }
}

}  // namespace

PieceStamps& PieceStamps::Shared() {
  static PieceStamps stamps;
  return stamps;
}

void PieceStamps::Clear() {
  Stamps.clear();
  Bytes = 0;
}

std::optional<QRect> PieceStamps::AreaOf(const std::vector<SurfaceCall>& calls,
                                         CallPainter& painter) {
  QRect area;
  for (const SurfaceCall& call : calls) {
    const std::optional<QRect> bounds = painter.Bounds(call);
    // One call with unknown bounds leaves the whole piece without an area.
    if (!bounds) {
      return std::nullopt;
    }
    area = area.united(*bounds);
  }
  return area;
}

void PieceStamps::Draw(const std::vector<SurfaceCall>& calls, const QRect& area,
                       CallPainter& painter, const PixelTarget& target, PainterFonts& fonts,
                       const QImage& metricsDevice) {
  // PutDown writes straight into the target's rows without clipping, so the area must lie wholly
  // inside the target. The limit on the sides also keeps the piece within the scratch image.
  if (!target.Usable() || calls.empty() || !target.Area().contains(area) ||
      area.width() > MaxSide || area.height() > MaxSide) {
    painter.PaintAll(calls);
    return;
  }
  const QPoint origin = area.topLeft();
  const int scale = target.Scale;
  KeyOf(calls, origin, scale, Key);
  auto [at, inserted] = Stamps.try_emplace(Key);
  Stamp& stamp = at->second;
  stamp.LastUse = ++Clock;
  if (inserted) {
    stamp.Width = area.width() * scale;
    stamp.Height = area.height() * scale;
    Account(stamp);
  }
  bool done = false;
  // The first sighting is only counted and painted as it is; the second builds the stamp and
  // already uses it.
  if (++stamp.Sightings >= KeepFromSighting) {
    if (!stamp.Built) {
      Build(stamp, calls, origin, scale, fonts, metricsDevice);
    }
    if (stamp.Usable) {
      PutDown(stamp, calls, origin, target, fonts, metricsDevice);
      done = true;
    }
  }
  if (!done) {
    painter.PaintAll(calls);
  }
  // Trimming comes last because it may erase the very stamp that the reference above names.
  Trim();
}

QImage& PieceStamps::ScratchAt(int scale) {
  // Made for the largest piece allowed, 192 x 192 device pixels at scale 2, so only a change of
  // scale needs a new image.
  if (Scratch.isNull() || Scratch.devicePixelRatio() != scale) {
    Scratch = QImage(MaxSide * scale, MaxSide * scale, QImage::Format_RGB32);
    Scratch.setDevicePixelRatio(scale);
  }
  return Scratch;
}

void PieceStamps::PaintOnScratch(const std::vector<SurfaceCall>& calls, QPoint origin, int scale,
                                 PainterFonts& fonts, const QImage& metricsDevice) {
  // The painter ends with this method, so callers can read and write the scratch pixels directly
  // afterwards.
  QPainter painter(&ScratchAt(scale));
  CallPainter(painter, fonts, &metricsDevice).PaintAll(calls, origin);
}

// The result is the shared scratch image itself, overwritten by the next painting. Only the
// stamp's own width and height are filled with the ground; what lies beyond is left over from
// earlier pieces and must not be read.
const QImage& PieceStamps::PaintOver(std::uint32_t under, const Stamp& stamp,
                                     const std::vector<SurfaceCall>& calls, QPoint origin,
                                     int scale, PainterFonts& fonts, const QImage& metricsDevice) {
  QImage& scratch = ScratchAt(scale);
  for (int y = 0; y < stamp.Height; ++y) {
    std::fill_n(reinterpret_cast<std::uint32_t*>(scratch.scanLine(y)), stamp.Width, under);
  }
  PaintOnScratch(calls, origin, scale, fonts, metricsDevice);
  return scratch;
}

void PieceStamps::Build(Stamp& stamp, const std::vector<SurfaceCall>& calls, QPoint origin,
                        int scale, PainterFonts& fonts, const QImage& metricsDevice) {
  stamp.Built = true;
  const QRect area(0, 0, stamp.Width, stamp.Height);
  const QImage overBlack =
      PaintOver(Black, stamp, calls, origin, scale, fonts, metricsDevice).copy(area);
  const QImage overWhite =
      PaintOver(White, stamp, calls, origin, scale, fonts, metricsDevice).copy(area);
  // Used without a copy, since nothing paints on the scratch image again before the pixels are
  // sorted; the two earlier pictures had to be copied.
  const QImage& overGrey = PaintOver(Grey, stamp, calls, origin, scale, fonts, metricsDevice);
  enum Kind { Untouched, Covered, Mixed };
  auto kindAt = [&](int x, int y) {
    const std::uint32_t b = reinterpret_cast<const std::uint32_t*>(overBlack.constScanLine(y))[x];
    const std::uint32_t w = reinterpret_cast<const std::uint32_t*>(overWhite.constScanLine(y))[x];
    const std::uint32_t g = reinterpret_cast<const std::uint32_t*>(overGrey.constScanLine(y))[x];
    // The same result over black and white means that the ground does not show through. A smoothed
    // edge of black text stays black over black but turns grey over white, so it is mixed; a pixel
    // that keeps all three grounds was not touched.
    if (b == w) {
      return Covered;
    }
    return b == Black && w == White && g == Grey ? Untouched : Mixed;
  };
  for (int y = 0; y < stamp.Height; ++y) {
    const auto* covered = reinterpret_cast<const std::uint32_t*>(overBlack.constScanLine(y));
    for (int x = 0; x < stamp.Width;) {
      const Kind kind = kindAt(x, y);
      const int start = x;
      while (x < stamp.Width && kindAt(x, y) == kind) {
        ++x;
      }
      const auto length = static_cast<std::uint16_t>(x - start);
      if (kind == Covered) {
        // The last field is where the run's colours begin in CoveredValues. In a row with two
        // untouched, three covered and one mixed pixel, the covered run has X 2 and length 3, the
        // mixed one X 5 and length 1.
        stamp.Covered.push_back(Run{static_cast<std::uint16_t>(y),
                                    static_cast<std::uint16_t>(start), length,
                                    static_cast<std::uint32_t>(stamp.CoveredValues.size())});
        stamp.CoveredValues.insert(stamp.CoveredValues.end(), covered + start, covered + x);
      } else if (kind == Mixed) {
        stamp.Mixed.push_back(Run{static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(start),
                                  length, static_cast<std::uint32_t>(stamp.MixedCount)});
        stamp.MixedCount += length;
      }
    }
  }
  stamp.Usable = true;
  // The picture over white is at hand, so its mixed pixels become the first shade without another
  // painting.
  AddShade(stamp, White, MixedValues(stamp, overWhite));
}

std::vector<std::uint32_t> PieceStamps::MixedValues(const Stamp& stamp,
                                                    const QImage& painted) const {
  std::vector<std::uint32_t> values;
  values.reserve(stamp.MixedCount);
  // The values follow the order in which Build numbered the mixed pixels, so pixel i of a run is
  // found at run.First + i in each shade.
  for (const Run& run : stamp.Mixed) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(painted.constScanLine(run.Y));
    values.insert(values.end(), row + run.X, row + run.X + run.Length);
  }
  return values;
}

const std::uint32_t* PieceStamps::ShadeFor(Stamp& stamp, std::uint32_t under) {
  for (Shade& shade : stamp.Shades) {
    if (shade.Under == under) {
      shade.LastUse = Clock;
      return shade.Values.data();
    }
  }
  // A null result tells PutDown that the piece has not been kept over this colour. A pointer
  // returned earlier holds only until the shades change, which is why PutDown adds new ones after
  // its pass over the mixed runs.
  return nullptr;
}

void PieceStamps::AddShade(Stamp& stamp, std::uint32_t under, std::vector<std::uint32_t> values) {
  if (stamp.Shades.size() >= MaxShades) {
    stamp.Shades.erase(
        std::min_element(stamp.Shades.begin(), stamp.Shades.end(),
                         [](const Shade& a, const Shade& b) { return a.LastUse < b.LastUse; }));
  }
  stamp.Shades.push_back(Shade{under, std::move(values), Clock});
  Account(stamp);
}

void PieceStamps::PutDown(Stamp& stamp, const std::vector<SurfaceCall>& calls, QPoint origin,
                          const PixelTarget& target, PainterFonts& fonts,
                          const QImage& metricsDevice) {
  const int scale = target.Scale;
  const int left = origin.x() * scale;
  const int top = origin.y() * scale;
  for (const Run& run : stamp.Covered) {
    std::memcpy(target.Row(top + run.Y) + left + run.X, stamp.CoveredValues.data() + run.First,
                run.Length * sizeof(std::uint32_t));
  }
  // Each mixed pixel from the piece painted over the colour under it; a colour met for the
  // first time waits until the rest is done.
  Missing.clear();
  std::uint32_t lastUnder = 0;  // no pixel of a 32-bit picture is 0: its alpha is opaque
  const std::uint32_t* values = nullptr;
  for (const Run& run : stamp.Mixed) {
    std::uint32_t* row = target.Row(top + run.Y) + left + run.X;
    for (int i = 0; i < run.Length; ++i) {
      const std::uint32_t under = row[i];
      // The shade is looked up only when the colour beneath changes, so a run over one plain
      // colour costs a single search.
      if (under != lastUnder) {
        lastUnder = under;
        values = ShadeFor(stamp, under);
      }
      const std::uint32_t index = run.First + static_cast<std::uint32_t>(i);
      if (values != nullptr) {
        row[i] = values[index];
      } else {
        // The index finds the pixel in a shade, while X and Y find it in the scratch image when
        // PaintOverTarget supplies it.
        Missing.push_back(
            MissingPixel{row + i, under, index, run.Y, static_cast<std::uint16_t>(run.X + i)});
      }
    }
  }
  if (Missing.empty()) {
    return;
  }
  // A colour or two: the piece is painted over each and kept so. Where many colours lie under
  // it (a piece over the smoothed rim of another), it is painted once over what lies there.
  std::uint32_t colours[MaxNewShades];
  std::size_t count = 0;
  for (const MissingPixel& pixel : Missing) {
    if (std::find(colours, colours + count, pixel.Under) != colours + count) {
      continue;
    }
    // A fourth new colour ends the search: with A, B, A, C, D beneath, D sends all the missing
    // pixels to PaintOverTarget, and no shade is added.
    if (count == MaxNewShades) {
      PaintOverTarget(stamp, calls, origin, target, fonts, metricsDevice);
      return;
    }
    colours[count++] = pixel.Under;
  }
  for (std::size_t c = 0; c < count; ++c) {
    std::vector<std::uint32_t> shade = MixedValues(
        stamp, PaintOver(colours[c], stamp, calls, origin, scale, fonts, metricsDevice));
    // Matched by the colour that lay there: a pixel already put down may have taken the
    // colour of another that is still missing.
    for (const MissingPixel& pixel : Missing) {
      if (pixel.Under == colours[c]) {
        *pixel.Pixel = shade[pixel.Index];
      }
    }
    // The values are moved away here, so the missing pixels must be filled before this.
    AddShade(stamp, colours[c], std::move(shade));
  }
}

// Paints the piece over a copy of what lies under it and takes the missing pixels from there.
void PieceStamps::PaintOverTarget(const Stamp& stamp, const std::vector<SurfaceCall>& calls,
                                  QPoint origin, const PixelTarget& target, PainterFonts& fonts,
                                  const QImage& metricsDevice) {
  const int scale = target.Scale;
  const int left = origin.x() * scale;
  const int top = origin.y() * scale;
  QImage& scratch = ScratchAt(scale);
  for (int y = 0; y < stamp.Height; ++y) {
    // The copy also takes in pixels already put down, which the piece then covers a second time.
    // That does no harm, because only the missing pixels are read back, and those still hold the
    // colour that lay beneath.
    std::memcpy(scratch.scanLine(y), target.Row(top + y) + left,
                static_cast<std::size_t>(stamp.Width) * sizeof(std::uint32_t));
  }
  PaintOnScratch(calls, origin, scale, fonts, metricsDevice);
  for (const MissingPixel& pixel : Missing) {
    *pixel.Pixel = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(pixel.Y))[pixel.X];
  }
}

void PieceStamps::Account(Stamp& stamp) {
  // Capacities are counted rather than sizes, since they are what the vectors occupy. The total
  // changes by the difference from the stamp's last count, so this must run after each change to
  // its vectors; Build is covered by the AddShade at its end.
  std::size_t bytes = sizeof(Stamp) + 64 + stamp.Covered.capacity() * sizeof(Run) +
                      stamp.Mixed.capacity() * sizeof(Run) +
                      stamp.CoveredValues.capacity() * sizeof(std::uint32_t);
  for (const Shade& shade : stamp.Shades) {
    bytes += sizeof(Shade) + shade.Values.capacity() * sizeof(std::uint32_t);
  }
  Bytes = Bytes + bytes - stamp.Bytes;
  stamp.Bytes = bytes;
}

void PieceStamps::Trim() {
  if (Bytes <= Budget) {
    return;
  }
  std::vector<std::pair<std::uint64_t, const std::string*>> byAge;
  byAge.reserve(Stamps.size());
  for (const auto& [key, stamp] : Stamps) {
    byAge.emplace_back(stamp.LastUse, &key);
  }
  // Each Draw gives its stamp a new clock value, so the order runs from the least recently used
  // and the key pointers never decide it.
  std::sort(byAge.begin(), byAge.end());
  for (const auto& [use, key] : byAge) {
    // Going down to three quarters of the budget, 1,572,864 of 2,097,152 bytes, leaves room for
    // new stamps before the next sort.
    if (Bytes <= Budget * 3 / 4) {
      break;
    }
    auto found = Stamps.find(*key);
    // The bytes are taken off while the entry still exists; after the erase its key pointer is
    // dead too and is not used again.
    Bytes -= found->second.Bytes;
    Stamps.erase(found);
  }
}
