#include "ui/work/recent_files_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QStringList>

#include "ui/settings/recent_files.h"

namespace {

// A caption shows an ampersand as it is, not as the mark of a key.
QString Literal(QString text) {
  return text.replace(QChar('&'), QStringLiteral("&&"));
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
  setObjectName("mRecent");
  menuAction()->setObjectName("mRecentItem");
  setToolTipsVisible(true);
  // Read when the menu opens, not before: a new window reads no settings.
  connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::Refresh);
}

void RecentFilesMenu::Refresh() {
  clear();
  const QStringList files = RecentFiles().Files();
  QStringList names;
  for (const QString& file : files) {
    names << QFileInfo(file).fileName();
  }
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    // The file's name, keyed 1 to 8; the whole path where two files share a name.
    const QString shown = names.count(names[i]) > 1 ? file : names[i];
    auto* action = addAction(QStringLiteral("&%1 ").arg(i + 1) + Literal(shown));
    action->setObjectName(QStringLiteral("mRecent%1").arg(i + 1));
    action->setToolTip(file);
    action->setProperty("accessibleName", QStringLiteral("%1 ").arg(i + 1) + shown);
    // Said once the menu has closed, so that what the choice asks comes after it.
    connect(action, &QAction::triggered, this, [this, file] {
      QMetaObject::invokeMethod(
          this, [this, file] { emit FileChosen(file); }, Qt::QueuedConnection);
    });
  }
  // Off while empty; the File menu refreshes it each time it opens.
  menuAction()->setEnabled(!files.isEmpty());
}
