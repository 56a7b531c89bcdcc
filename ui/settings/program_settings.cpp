/*
 * Keeps the user's choices between runs: the dialog folder, the picture type, the playing speed
 * and the language. Each function opens the settings anew, and a stored value is checked when
 * read, since the file can be edited by hand or hold an index that no longer fits.
 */
#include "ui/settings/program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const char* const DialogFolderKey = "dialogs/folder";
const char* const PictureTypeKey = "dialogs/pictureType";
const char* const PlaySpeedKey = "protocol/playSpeed";
const char* const LanguageKey = "language";

}  // namespace

// Both names are given outright because main asks for the language before any application object
// exists.
std::unique_ptr<QSettings> ProgramSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("dugomer"), QStringLiteral("dugomer"));
}

QString DialogFolder() {
  const QString folder = ProgramSettings()->value(QString::fromLatin1(DialogFolderKey)).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    return folder;
  }
  return QDir::currentPath();
}

void RememberDialogFolder(const QString& chosenFile) {
  ProgramSettings()->setValue(QString::fromLatin1(DialogFolderKey),
                              QFileInfo(chosenFile).absolutePath());
}

int PictureFileTypeUsed(int count) {
  bool read = false;
  const int type = ProgramSettings()->value(QString::fromLatin1(PictureTypeKey)).toInt(&read);
  // Missing, not a number or out of range gives the first type: with 4 types a stored 7 becomes 0.
  return read && type >= 0 && type < count ? type : 0;
}

void RememberPictureFileType(int type) {
  ProgramSettings()->setValue(QString::fromLatin1(PictureTypeKey), type);
}

int PlaySpeedUsed(int count) {
  bool read = false;
  const int speed = ProgramSettings()->value(QString::fromLatin1(PlaySpeedKey)).toInt(&read);
  // The fallback is the second speed, or the first when there is just one; count must be at least
  // 1.
  return read && speed >= 0 && speed < count ? speed : std::min(1, count - 1);
}

void RememberPlaySpeed(int speed) {
  ProgramSettings()->setValue(QString::fromLatin1(PlaySpeedKey), speed);
}

// A missing or unknown code gives no value, which lets ProgramLanguage turn to the desktop.
std::optional<Language> ChosenLanguage() {
  return LanguageOfCode(ProgramSettings()->value(QString::fromLatin1(LanguageKey)).toString());
}

void RememberLanguage(Language language) {
  ProgramSettings()->setValue(QString::fromLatin1(LanguageKey), LanguageCode(language));
}

Language ProgramLanguage() {
  return ChosenLanguage().value_or(DesktopLanguage());
}
