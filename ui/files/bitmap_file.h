// Bitmap files under the names the program picks itself (graph.bmp, matrix.bmp): the whole
// picture goes into a temporary file beside the name and replaces whatever stands there (a
// link included, which is never written through) only when complete, so a failed write leaves
// the earlier bitmap whole and no temporary file behind.
#pragma once

#include <QImage>
#include <QString>

// Writes the image as a 24-bit uncompressed BMP. On failure returns false and puts into
// errorText a Russian message with the full path and the cause.
bool WriteBitmapFile(const QImage& image, const QString& fileName, QString* errorText);
