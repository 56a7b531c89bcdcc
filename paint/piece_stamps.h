// What the pieces of a picture paint (a vertex with its number, a label), kept between
// repaints and shared by every picture.
//
// A piece paints each of its pixels from what lay at that very pixel before, and paints the
// same wherever it stands on the picture. So once a piece has been painted over black and
// over white, each pixel of its area is known to be one of three kinds: covered (it comes out
// the same whatever lay under it), untouched, or mixed with what lies under it (the smoothed
// rims and the ink of transparent text). Putting the piece down copies the covered pixels,
// leaves the untouched ones, and takes each mixed pixel from the piece painted over a plain
// area of the colour found under that pixel; such paintings are made as colours turn up.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "paint/call_painter.h"
#include "paint/pixel_target.h"

class PainterFonts;

class PieceStamps {
 public:
  // The kept pieces of the whole program.
  static PieceStamps& Shared();

  // The pixels a piece's calls can touch; nothing when a call reaches too far out.
  static std::optional<QRect> AreaOf(const std::vector<SurfaceCall>& calls, CallPainter& painter);

  // Puts the piece's calls down on the target, which the painter paints on too: from what
  // was kept, or by painting the calls one by one. The area is the piece's AreaOf.
  void Draw(const std::vector<SurfaceCall>& calls, const QRect& area, CallPainter& painter,
            const PixelTarget& target, PainterFonts& fonts, const QImage& metricsDevice);

  // Forgets everything (for tests).
  void Clear();
  std::size_t KeptBytes() const { return Bytes; }

 private:
  // A run of pixels of one row of the piece's area, and where its values start.
  struct Run {
    std::uint16_t Y;
    std::uint16_t X;
    std::uint16_t Length;
    std::uint32_t First;
  };
  struct Shade {
    std::uint32_t Under;                // the colour under the mixed pixels
    std::vector<std::uint32_t> Values;  // each mixed pixel painted over it
    std::uint64_t LastUse = 0;
  };
  struct Stamp {
    int Sightings = 0;
    bool Built = false;
    bool Usable = false;
    int Width = 0;   // device pixels
    int Height = 0;  // device pixels
    std::vector<Run> Covered;
    std::vector<std::uint32_t> CoveredValues;
    std::vector<Run> Mixed;
    std::size_t MixedCount = 0;
    std::vector<Shade> Shades;
    std::uint64_t LastUse = 0;
    std::size_t Bytes = 0;
  };

  void Build(Stamp& stamp, const std::vector<SurfaceCall>& calls, QPoint origin, int scale,
             PainterFonts& fonts, const QImage& metricsDevice);
  // The picture pieces are painted on, at the scale; kept, so that its painter is set up once.
  // A piece takes its top-left corner, as large as the piece's area.
  QImage& ScratchAt(int scale);
  // Paints the piece on the scratch picture as it stands.
  void PaintOnScratch(const std::vector<SurfaceCall>& calls, QPoint origin, int scale,
                      PainterFonts& fonts, const QImage& metricsDevice);
  // The piece painted over a plain area of one colour.
  const QImage& PaintOver(std::uint32_t under, const Stamp& stamp,
                          const std::vector<SurfaceCall>& calls, QPoint origin, int scale,
                          PainterFonts& fonts, const QImage& metricsDevice);
  std::vector<std::uint32_t> MixedValues(const Stamp& stamp, const QImage& painted) const;
  void PutDown(Stamp& stamp, const std::vector<SurfaceCall>& calls, QPoint origin,
               const PixelTarget& target, PainterFonts& fonts, const QImage& metricsDevice);
  // The values of the mixed pixels over a colour, or null when not painted yet.
  const std::uint32_t* ShadeFor(Stamp& stamp, std::uint32_t under);
  void AddShade(Stamp& stamp, std::uint32_t under, std::vector<std::uint32_t> values);
  void PaintOverTarget(const Stamp& stamp, const std::vector<SurfaceCall>& calls, QPoint origin,
                       const PixelTarget& target, PainterFonts& fonts, const QImage& metricsDevice);
  void Account(Stamp& stamp);
  void Trim();

  // A mixed pixel whose colour no shade is painted over yet: on the target, the colour that
  // lay there, its index among the mixed pixels, and its place in the piece.
  struct MissingPixel {
    std::uint32_t* Pixel;
    std::uint32_t Under;
    std::uint32_t Index;
    std::uint16_t Y;
    std::uint16_t X;
  };

  std::unordered_map<std::string, Stamp> Stamps;
  QImage Scratch;
  std::vector<MissingPixel> Missing;
  std::string Key;  // the key of the piece being drawn, kept for its room
  std::size_t Bytes = 0;
  std::uint64_t Clock = 0;
};
