/*
 * Each change reads the stored list through Files, edits that copy and writes the whole of it back
 * with Store, matching files by the cleaned absolute path that Absolute makes.
 */
#include "ui/settings/recent_files.h"

#include <QDir>
#include <QFileInfo>

#include "ui/desktop/desktop_texts.h"
#include "ui/settings/desktop_recent_files.h"
#include "ui/settings/program_settings.h"

namespace {

const char* const RecentFilesKey = "recentFiles";

// From /home/a, "../b//g.txt" becomes "/home/b/g.txt"; symbolic links are not resolved.
QString Absolute(const QString& file) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(file));
}

void Store(const QStringList& files) {
  ProgramSettings()->setValue(QString::fromLatin1(RecentFilesKey), files);
}

}  // namespace

QStringList RecentFiles::Files() const {
  QStringList files = ProgramSettings()->value(QString::fromLatin1(RecentFilesKey)).toStringList();
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, MaxFiles);
}

void RecentFiles::Add(const QString& file) {
  const QString name = Absolute(file);
  QStringList files = Files();
  // Taking the name out first moves a known file up: [a, b, c] with c added gives [c, a, b].
  files.removeAll(name);
  files.prepend(name);
  Store(files.mid(0, MaxFiles));
  AddToDesktopRecentFiles(name);
}

void RecentFiles::Remove(const QString& file) {
  QStringList files = Files();
  if (files.removeAll(Absolute(file)) > 0) {
    Store(files);
  }
}

bool RecentFiles::StillThere(const QString& file) {
  if (QFileInfo(file).isFile()) {
    return true;
  }
  Remove(file);
  return false;
}

QString RecentFiles::GoneText(const QString& file) {
  return DesktopText(DesktopTexts::RecentGoneStart) + file +
         DesktopText(DesktopTexts::RecentGoneEnd);
}
