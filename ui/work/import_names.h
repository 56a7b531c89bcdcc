// Whether a file named in the window is one of another tool that is imported rather than loaded
// (by its suffix: .graphml, .gv, .dot, .csv); defined in exchange_commands.cpp.
#pragma once

#include <QString>

bool IsImportableName(const QString& name);
