// The desktop's own list of recent files (~/.local/share/recently-used.xbel, the freedesktop
// bookmark format that GTK and KDE programs write and file managers show): each graph opened
// or saved goes in beside the program's own list, so that the desktop shows it as recent.
#pragma once

#include <QString>

// Where the list lies: $XDG_DATA_HOME/recently-used.xbel (~/.local/share by default).
QString DesktopRecentFilesPath();

// Puts the file (absolute) into the list, or marks it used again: its dates, its MIME type and
// this program among its applications, with the times used. Every other entry, and every other
// program's part of this one, stays as it was. The list is replaced whole (written beside it,
// then renamed); a list that cannot be read as XML is left alone. False when nothing was
// written.
bool AddToDesktopRecentFiles(const QString& file);
