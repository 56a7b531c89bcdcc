#include "ui/files/bitmap_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "model/safe_file.h"
#include "ui/files/file_names.h"
#include "ui/files/file_texts.h"

bool WriteBitmapFile(const QImage& image, const QString& fileName, QString* errorText) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // An RGB32 image is written with 24 bits per pixel; fewer colours would make it indexed.
  if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) {
    if (errorText) {
      *errorText =
          FileText(FileTexts::NoBitmap).arg(ShownFileName(AbsoluteFileName(fileName)));
    }
    return false;
  }
  std::string error;
  // The program picks the bitmap's name itself: whatever stands there, a link another user
  // planted included, is replaced, never written through.
  if (!ReplaceNameWithFile(
          EncodeFileName(fileName).toStdString(),
          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &error)) {
    if (errorText) {
      *errorText = QString::fromStdString(error);
    }
    return false;
  }
  return true;
}
