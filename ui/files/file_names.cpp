#include "ui/files/file_names.h"

#include <QFileInfo>
#include <QStringList>

QString AbsoluteFileName(const QString& name, const QDir& folder) {
  const QString absolute =
      QDir::isAbsolutePath(name) ? name : folder.absolutePath() + QChar('/') + name;
  QStringList parts;
  qsizetype lastParent = -1;
  for (const QString& part : absolute.split(QChar('/'), Qt::SkipEmptyParts)) {
    if (part == QStringLiteral(".")) {
      continue;
    }
    if (part == QStringLiteral("..")) {
      lastParent = parts.size();
    }
    parts << part;
  }
  const QString given = QChar('/') + parts.join(QChar('/'));
  if (lastParent < 0) {
    return given;
  }
  // The folder the kernel reaches through the ".." (symbolic links on the way followed first).
  const QString resolved =
      QFileInfo(QChar('/') + parts.mid(0, lastParent + 1).join(QChar('/'))).canonicalFilePath();
  if (resolved.isEmpty() || !QFileInfo(resolved).isDir()) {
    return given;
  }
  const QStringList rest = parts.mid(lastParent + 1);
  if (rest.isEmpty()) {
    return resolved;
  }
  return (resolved == QStringLiteral("/") ? QString() : resolved) + QChar('/') +
         rest.join(QChar('/'));
}
