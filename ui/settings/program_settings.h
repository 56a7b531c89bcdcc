// What the program remembers between runs, kept with QSettings in the user's configuration
// folder (~/.config/dugomer/dugomer.conf): the folder the file dialogs used last, the
// recent graphs (recent_files.h), the file type of the last picture exported and the language
// the user chose.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

#include "ui/language/language.h"

std::unique_ptr<QSettings> ProgramSettings();

// The folder the open and save dialogs start in: the one used last while it is still there,
// else the current directory.
QString DialogFolder();
// Remembers the folder of a file chosen in a dialog.
void RememberDialogFolder(const QString& chosenFile);

// The file type the picture export dialog used last, as an index below count (0 at first).
int PictureFileTypeUsed(int count);
void RememberPictureFileType(int type);

// The speed the protocol panel plays a run at, as an index below count (1 at first: the
// second of the speeds).
int PlaySpeedUsed(int count);
void RememberPlaySpeed(int speed);
// The language chosen by --lang or the tray menu, none until the user chose one.
std::optional<Language> ChosenLanguage();
void RememberLanguage(Language language);
// The language to start in: the one chosen, else the desktop's.
Language ProgramLanguage();
