/*
 * Remembers the folder of a chosen file in the user's settings and gives it back as a dialog's
 * starting folder.
 */
#include "ui/program_settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char* const DialogFolderKey = "dialogs/folder";

}  // namespace

std::unique_ptr<QSettings> ProgramSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("dugomer"), QStringLiteral("dugomer"));
}

QString DialogFolder() {
  const QString folder = ProgramSettings()->value(QString::fromLatin1(DialogFolderKey)).toString();
  // The folder may have been deleted or unmounted since it was stored; the current directory
  // serves then.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    return folder;
  }
  return QDir::currentPath();
}

void RememberDialogFolder(const QString& chosenFile) {
  ProgramSettings()->setValue(QString::fromLatin1(DialogFolderKey),
                              QFileInfo(chosenFile).absolutePath());
}
