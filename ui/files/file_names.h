// File names as the system takes them. A relative name is made absolute against a folder
// without simplifying it as text: "..", which after a linked folder leads to the parent of the
// folder the link names, is resolved by the file system, never by removing a name before it.
#pragma once

#include <QDir>
#include <QString>

// The name made absolute against folder, "." and repeated slashes left out. The part up to the
// last ".." is resolved by the file system; where it cannot be (a file before "..", a missing
// folder) the name keeps its ".." for the load to meet what the kernel says.
QString AbsoluteFileName(const QString& name, const QDir& folder = QDir::current());
