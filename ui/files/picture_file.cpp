/*
 * Makes a picture file from a painting callback. The whole file is first built in memory as PNG,
 * SVG or PDF bytes, and an empty array means failure all the way up to WriteBytes, which reports
 * the error or hands the bytes to WriteFileSafely. The callback draws in the same pixel
 * coordinates whatever the format or scale. ChoosePicture settles both beforehand from the file
 * name and the type picked.
 */
#include "ui/files/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <string>

#include "model/safe_file.h"
#include "ui/files/file_names.h"
#include "ui/files/file_texts.h"

namespace {

// The pixels of a picture stand for this many dots per inch, as on the desktop the program was
// made for: a PNG of twice the pixels, an SVG and a PDF have the picture's size on paper.
constexpr int ScreenDpi = 96;
constexpr double InchesPerMetre = 1 / 0.0254;
constexpr int PointsPerInch = 72;

// A PDF page is a whole number of points: the picture's size, rounded up.
QSize PageSizeInPoints(QSize size) {
  // Adding ScreenDpi - 1 before the division rounds up: 100 pixels give exactly 75 points, 101
  // give 75.75 and so 76.
  const auto points = [](int pixels) {
    return (pixels * PointsPerInch + ScreenDpi - 1) / ScreenDpi;
  };
  return QSize(points(size.width()), points(size.height()));
}

const char* FormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return "PNG";
    case PictureFormat::Svg:
      return "SVG";
    case PictureFormat::Pdf:
      return "PDF";
  }
  return "";
}

// A new QImage holds uninitialised pixels, and an SVG or PDF has no background of its own, so the
// white comes first.
void PaintOnWhite(QPainter& painter, QSize size, const PicturePainting& paint) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  paint(painter);
}

QByteArray PngBytes(QSize size, int scale, const QString& title, const PicturePainting& paint) {
  QImage picture(size * scale, QImage::Format_RGB32);
  if (picture.isNull()) {
    return QByteArray();
  }
  // With the ratio set before painting, the callback still draws in units of size: at scale 2 a
  // 100 by 50 picture fills 200 by 100 pixels.
  picture.setDevicePixelRatio(scale);
  // 3780 at scale 1 and 7559 at scale 2, so the doubled picture keeps its printed size.
  const int dotsPerMetre = static_cast<int>(ScreenDpi * scale * InchesPerMetre + 0.5);
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  picture.setText(QStringLiteral("Title"), title);
  {
    QPainter painter(&picture);
    PaintOnWhite(painter, size, paint);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) {
    return QByteArray();
  }
  return bytes;
}

QByteArray SvgBytes(QSize size, const QString& title, const PicturePainting& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(ScreenDpi);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(title);
  generator.setDescription(FileText(FileTexts::ProgramName));
  QPainter painter;
  if (!painter.begin(&generator)) {
    return QByteArray();
  }
  PaintOnWhite(painter, size, paint);
  // The generator completes the document when painting ends, so bytes is whole only after this.
  painter.end();
  return bytes;
}

// A PDF of the given number of pages, each the picture's size, each painted by paint(page).
QByteArray PdfPagesBytes(QSize size, int pages, const QString& title, const PagePaintings& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(ScreenDpi);
    writer.setTitle(title);
    writer.setCreator(FileText(FileTexts::ProgramName));
    // ExactMatch keeps Qt from swapping the size for a standard paper size close to it.
    const QPageSize page(PageSizeInPoints(size), QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (pages < 1 || !painter.begin(&writer)) {
      return QByteArray();
    }
    for (int k = 0; k < pages; ++k) {
      // begin() has already opened the first page; a newPage() for page 0 would leave a blank one
      // in front.
      if (k > 0) {
        writer.newPage();
      }
      PaintOnWhite(painter, size, [&paint, k](QPainter& p) { paint(p, k); });
    }
    painter.end();
  }
  return bytes;
}

QByteArray PdfBytes(QSize size, const QString& title, const PicturePainting& paint) {
  return PdfPagesBytes(size, 1, title, [&paint](QPainter& p, int) { paint(p); });
}

// Puts the bytes made for the picture file into it through the safe writer; no bytes: the
// picture could not be put into its format.
bool WriteBytes(const QString& file, PictureFormat format, const QByteArray& bytes,
                QString* errorText) {
  // Returning here leaves an earlier file of that name untouched when no picture was made; an
  // empty size, or a scale or page count below 1, ends up here as well.
  if (bytes.isEmpty()) {
    if (errorText) {
      *errorText =
          FileText(FileTexts::NoPicture)
              .arg(ShownFileName(AbsoluteFileName(file)), QString::fromLatin1(FormatName(format)));
    }
    return false;
  }
  std::string error;
  if (!WriteFileSafely(EncodeFileName(file).toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       &error)) {
    if (errorText) {
      *errorText = QString::fromStdString(error);
    }
    return false;
  }
  return true;
}

}  // namespace

const std::vector<PictureFileType>& PictureFileTypes() {
  // Types are known by their place in this list. Place 0 is the fallback of ChoosePicture and what
  // the export dialog remembers after a doubled PNG, so the plain PNG has to stay first.
  static const std::vector<PictureFileType> types = {
      {FileTexts::PngFilter, "png", PictureFormat::Png, 1},
      {FileTexts::PngTwiceFilter, "png", PictureFormat::Png, 2},
      {FileTexts::SvgFilter, "svg", PictureFormat::Svg, 1},
      {FileTexts::PdfFilter, "pdf", PictureFormat::Pdf, 1},
  };
  return types;
}

PictureChoice ChoosePicture(const QString& fileName, int type) {
  const std::vector<PictureFileType>& types = PictureFileTypes();
  const PictureFileType& chosen = types[static_cast<std::size_t>(
      type >= 0 && type < static_cast<int>(types.size()) ? type : 0)];
  PictureChoice choice{fileName, chosen.Format, chosen.Scale};
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  // A suffix of another format overrules the chosen type: "mat.svg" with type 1 becomes SVG at
  // scale 1. "mat.png" with type 1 keeps scale 2, since entries of the chosen format are passed
  // over, and an unknown suffix changes nothing.
  for (const PictureFileType& other : types) {
    if (other.Format != chosen.Format && suffix == QLatin1String(other.Suffix)) {
      choice.Format = other.Format;
      choice.Scale = 1;
      break;
    }
  }
  return choice;
}

QByteArray PictureBytes(PictureFormat format, QSize size, int scale, const QString& title,
                        const PicturePainting& paint) {
  if (size.isEmpty() || scale < 1) {
    return QByteArray();
  }
  // The scale matters to PNG alone; the other two hold drawing commands, not a grid of pixels.
  switch (format) {
    case PictureFormat::Png:
      return PngBytes(size, scale, title, paint);
    case PictureFormat::Svg:
      return SvgBytes(size, title, paint);
    case PictureFormat::Pdf:
      return PdfBytes(size, title, paint);
  }
  return QByteArray();
}

bool WritePdfPages(const QString& file, QSize size, int pages, const QString& title,
                   const PagePaintings& paint, QString* errorText) {
  return WriteBytes(file, PictureFormat::Pdf, PdfPagesBytes(size, pages, title, paint), errorText);
}

bool WritePictureFile(const PictureChoice& choice, QSize size, const QString& title,
                      const PicturePainting& paint, QString* errorText) {
  return WriteBytes(choice.File, choice.Format,
                    PictureBytes(choice.Format, size, choice.Scale, title, paint), errorText);
}
