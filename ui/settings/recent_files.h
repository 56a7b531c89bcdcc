// The graphs the user opened or saved last, newest first, at most eight, kept between runs
// with the program's settings. Every call reads and writes the settings, so all windows (and
// a program started meanwhile) share one list. Each file added also goes into the desktop's
// list of recent files (desktop_recent_files.h).
#pragma once

#include <QString>
#include <QStringList>

class RecentFiles {
 public:
  static constexpr int MaxFiles = 8;

  QStringList Files() const;
  // Puts the file (made absolute) first; an earlier entry of the same file goes, and the
  // oldest beyond eight drops off.
  void Add(const QString& file);
  void Remove(const QString& file);
  // True while the file is still there. One that has gone is removed from the list; its user
  // then shows GoneText.
  bool StillThere(const QString& file);
  static QString GoneText(const QString& file);
};
