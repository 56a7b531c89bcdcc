// Direct access to the pixels of a 32-bit picture that a painter is drawing on, for putting
// down what was kept from earlier repaints.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

struct PixelTarget {
  std::uint8_t* Bits = nullptr;
  qsizetype BytesPerLine = 0;
  int Width = 0;   // device pixels
  int Height = 0;  // device pixels
  int Scale = 1;   // device pixels per picture pixel

  // The image's pixels, when it is a 32-bit picture at a whole device pixel ratio; a target
  // without Bits otherwise. Takes the pixels as they are: the image must not be shared.
  static PixelTarget Of(QImage& image) {
    PixelTarget target;
    const qreal ratio = image.devicePixelRatio();
    const int scale = qRound(ratio);
    if (image.format() != QImage::Format_RGB32 || scale < 1 || ratio != scale) {
      return target;
    }
    target.Bits = image.bits();
    target.BytesPerLine = image.bytesPerLine();
    target.Width = image.width();
    target.Height = image.height();
    target.Scale = scale;
    return target;
  }

  bool Usable() const { return Bits != nullptr; }
  std::uint32_t* Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(Bits + static_cast<qsizetype>(y) * BytesPerLine);
  }
  // The picture's area in its own (logical) pixels.
  QRect Area() const { return QRect(0, 0, Width / Scale, Height / Scale); }
};
