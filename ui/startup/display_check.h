// Whether the windowing system can be reached, asked before the application object is made:
// without a display Qt would abort with advice to reinstall it, where one line of the program's
// own is due.
#pragma once

#include <QStringList>

// arguments as main received them: "-platform NAME" counts as QT_QPA_PLATFORM does. A platform
// that needs no display (offscreen, vnc, ...) is always reachable; X11 is tried by opening the
// connection, Wayland by its socket's name in the environment.
bool DisplayReachable(const QStringList& arguments);
