// RecentFilesMenu (mRecent): the File menu's "Последние файлы", the graphs opened or saved last
// in any window, newest first. The list lives in the program's settings (ui/settings/recent_files.h),
// which every window and a program started meanwhile share, so the menu reads it anew each
// time it opens. A chosen file is said by a signal; loading it is the window's business.
#pragma once

#include <QMenu>
#include <QString>

class RecentFilesMenu : public QMenu {
  Q_OBJECT

 public:
  RecentFilesMenu(const QString& title, QWidget* parent);

  // Reads the list again: one item per file, and the menu is off while the list is empty.
  void Refresh();

 signals:
  void FileChosen(const QString& file);
};
