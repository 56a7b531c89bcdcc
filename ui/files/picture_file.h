// Pictures for reports: a picture painted with QPainter as a PNG, SVG or PDF file. PNG holds
// the picture's pixels (or twice as many each way); SVG and PDF hold what was painted as lines,
// shapes and text, sharp at any size. A file is written the way graph files are: a failed
// write leaves the earlier file of that name whole.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

enum class PictureFormat { Png, Svg, Pdf };

// What the export dialog gave: the file, its format and, for PNG, how many pixels of the file
// stand for a pixel of the picture each way (1 or 2).
struct PictureChoice {
  QString File;
  PictureFormat Format = PictureFormat::Png;
  int Scale = 1;
  bool operator==(const PictureChoice& other) const = default;
};

// The export dialog's file types, in its order.
struct PictureFileType {
  const char* Filter;  // "Рисунок PNG (*.png)", as the dialog lists it
  const char* Suffix;  // "png", added to a name without one
  PictureFormat Format;
  int Scale;
};
const std::vector<PictureFileType>& PictureFileTypes();

// The choice for a name taken under the dialog's type (an index of PictureFileTypes): a name
// ending in the suffix of another format is written in that format (PNG at its own size), any
// other name in the type's.
PictureChoice ChoosePicture(const QString& fileName, int type);

// Paints the picture; the painter's coordinates are the picture's own pixels, on white.
using PicturePainting = std::function<void(QPainter&)>;

// The picture of size pixels as the bytes of a file of the format: PNG of size x scale pixels,
// SVG of that view box, PDF of one page; all of them as large on paper as the picture at 96
// dots per inch (the PDF page rounded up to whole points). The title goes into the file. Empty
// when the picture could not be made (too large for the memory).
QByteArray PictureBytes(PictureFormat format, QSize size, int scale, const QString& title,
                        const PicturePainting& paint);

// Writes the picture as the choice says. On failure returns false and puts into errorText a
// Russian message with the full path and the cause; the earlier file stays as it was.
bool WritePictureFile(const PictureChoice& choice, QSize size, const QString& title,
                      const PicturePainting& paint, QString* errorText);

// Writes a PDF of so many pages of the picture's size, each painted by paint with its number
// from 0, each page as the one-page PDF of WritePictureFile; failure as there.
using PagePaintings = std::function<void(QPainter&, int page)>;
bool WritePdfPages(const QString& file, QSize size, int pages, const QString& title,
                   const PagePaintings& paint, QString* errorText);
