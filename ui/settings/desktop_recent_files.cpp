/*
 * Records a graph file in the XML list of recent files that desktop programs share.
 * AddToDesktopRecentFiles reads the whole list or starts an empty one, finds or makes each level
 * of the file's entry (bookmark, info, metadata, application), updates it in memory and writes
 * everything back. Nothing is written until the last step, so an early return leaves the list
 * untouched. Whatever it does not recognise stays in the document and is written out again.
 */
#include "ui/settings/desktop_recent_files.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "model/safe_file.h"

namespace {

const char* const BookmarkNamespace = "http://www.freedesktop.org/standards/desktop-bookmarks";
const char* const MimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";
const char* const GraphMimeType = "application/x-dugomer-graph";
const char* const ApplicationName = "dugomer";
// The desktop puts the file's address in place of %u when it starts the program from the list.
const char* const ApplicationExec = "'dugomer %u'";
// A list far larger than any desktop keeps is not read.
constexpr qint64 MaxListSize = 16 * 1024 * 1024;

// The root declares both prefixes at once, because the entries are made with plain prefixed names
// such as "mime:mime-type".
QDomDocument EmptyList() {
  QDomDocument list;
  list.appendChild(list.createProcessingInstruction(
      "xml", QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
  QDomElement xbel = list.createElement(QStringLiteral("xbel"));
  xbel.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  xbel.setAttribute(QStringLiteral("xmlns:bookmark"), QString::fromLatin1(BookmarkNamespace));
  xbel.setAttribute(QStringLiteral("xmlns:mime"), QString::fromLatin1(MimeNamespace));
  list.appendChild(xbel);
  return list;
}

// The child element of the name, made when there is none.
QDomElement Child(QDomDocument& list, QDomElement parent, const QString& name) {
  // QDomElement is a handle to a shared node, so a child appended through this copy of the parent
  // lands in the list itself.
  QDomElement child = parent.firstChildElement(name);
  if (child.isNull()) {
    child = list.createElement(name);
    parent.appendChild(child);
  }
  return child;
}

}  // namespace

// The generic data folder, not the application's own one: other programs look for the list there.
QString DesktopRecentFilesPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("recently-used.xbel"));
}

bool AddToDesktopRecentFiles(const QString& file) {
  const QString path = DesktopRecentFilesPath();
  QDomDocument list;
  QFile existing(path);
  if (existing.exists()) {
    // The order matters: the size is checked before anything is read, and the root's name only
    // after the XML has parsed.
    if (existing.size() > MaxListSize || !existing.open(QIODevice::ReadOnly) ||
        !list.setContent(&existing) || list.documentElement().tagName() != QLatin1String("xbel")) {
      return false;  // another program's list, which this one cannot read: left alone
    }
    existing.close();
  } else {
    list = EmptyList();
  }
  QDomElement xbel = list.documentElement();
  // The prefixes the entries below use, where the list declares none yet.
  if (!xbel.hasAttribute(QStringLiteral("xmlns:bookmark"))) {
    xbel.setAttribute(QStringLiteral("xmlns:bookmark"), QString::fromLatin1(BookmarkNamespace));
  }
  if (!xbel.hasAttribute(QStringLiteral("xmlns:mime"))) {
    xbel.setAttribute(QStringLiteral("xmlns:mime"), QString::fromLatin1(MimeNamespace));
  }

  const QString href =
      QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded());
  // Taken once, so that all the dates written by one call agree.
  const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
  QDomElement bookmark;
  for (QDomElement b = xbel.firstChildElement(QStringLiteral("bookmark")); !b.isNull();
       b = b.nextSiblingElement(QStringLiteral("bookmark"))) {
    if (b.attribute(QStringLiteral("href")) == href) {
      bookmark = b;
      break;
    }
  }
  // Only a new entry gets "added"; a file used again keeps the date it first came in.
  if (bookmark.isNull()) {
    bookmark = list.createElement(QStringLiteral("bookmark"));
    bookmark.setAttribute(QStringLiteral("href"), href);
    bookmark.setAttribute(QStringLiteral("added"), now);
    xbel.appendChild(bookmark);
  }
  bookmark.setAttribute(QStringLiteral("modified"), now);
  bookmark.setAttribute(QStringLiteral("visited"), now);

  QDomElement info = Child(list, bookmark, QStringLiteral("info"));
  QDomElement metadata;
  for (QDomElement m = info.firstChildElement(QStringLiteral("metadata")); !m.isNull();
       m = m.nextSiblingElement(QStringLiteral("metadata"))) {
    // Metadata can have several owners; only the block of this owner is used, and the others are
    // left as they are.
    if (m.attribute(QStringLiteral("owner")) == QLatin1String("http://freedesktop.org")) {
      metadata = m;
      break;
    }
  }
  if (metadata.isNull()) {
    metadata = list.createElement(QStringLiteral("metadata"));
    metadata.setAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    info.appendChild(metadata);
  }
  QDomElement mime = Child(list, metadata, QStringLiteral("mime:mime-type"));
  // A type already there is kept, as another program may have set it.
  if (!mime.hasAttribute(QStringLiteral("type"))) {
    mime.setAttribute(QStringLiteral("type"), QString::fromLatin1(GraphMimeType));
  }
  QDomElement applications = Child(list, metadata, QStringLiteral("bookmark:applications"));
  QDomElement application;
  for (QDomElement a = applications.firstChildElement(QStringLiteral("bookmark:application"));
       !a.isNull(); a = a.nextSiblingElement(QStringLiteral("bookmark:application"))) {
    // Each program has its own element with its own count; only the one of this name is changed.
    if (a.attribute(QStringLiteral("name")) == QLatin1String(ApplicationName)) {
      application = a;
      break;
    }
  }
  if (application.isNull()) {
    application = list.createElement(QStringLiteral("bookmark:application"));
    application.setAttribute(QStringLiteral("name"), QString::fromLatin1(ApplicationName));
    application.setAttribute(QStringLiteral("exec"), QString::fromLatin1(ApplicationExec));
    // Starts at 0 because the shared step below adds 1: a new entry ends with 1, one that held 4
    // ends with 5.
    application.setAttribute(QStringLiteral("count"), 0);
    applications.appendChild(application);
  }
  application.setAttribute(QStringLiteral("modified"), now);
  application.setAttribute(QStringLiteral("count"),
                           application.attribute(QStringLiteral("count")).toInt() + 1);

  // On a fresh account the data folder may not exist yet, and the write needs it.
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray bytes = list.toByteArray(2);
  // The name goes over as the bytes the file system uses, and the contents with their length.
  return WriteFileSafely(
      QFile::encodeName(path).toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nullptr);
}
