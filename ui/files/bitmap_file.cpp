#include "ui/files/bitmap_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "model/safe_file.h"
#include "ui/files/file_texts.h"

bool WriteBitmapFile(const QImage& image, const QString& fileName, QString* errorText) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // An RGB32 image is written with 24 bits per pixel; fewer colours would make it indexed.
  if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) {
    if (errorText) {
      *errorText = FileText(FileTexts::NoBitmap).arg(QFileInfo(fileName).absoluteFilePath());
    }
    return false;
  }
  std::string error;
  if (!WriteFileSafely(QFile::encodeName(fileName).toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       &error)) {
    if (errorText) {
      *errorText = QString::fromStdString(error);
    }
    return false;
  }
  return true;
}
