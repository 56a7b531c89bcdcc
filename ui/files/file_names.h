// File names as the system takes them. A relative name is made absolute against a folder
// without simplifying it as text: "..", which after a linked folder leads to the parent of the
// folder the link names, is resolved by the file system, never by removing a name before it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <string>

// The name made absolute against folder, "." and repeated slashes left out. The part up to the
// last ".." is resolved by the file system; where it cannot be (a file before "..", a missing
// folder) the name keeps its ".." for the load to meet what the kernel says.
QString AbsoluteFileName(const QString& name, const QDir& folder = QDir::current());

// A name of the file system as text, and back, byte for byte: a name need not be UTF-8, and
// each byte that is no part of a UTF-8 character is kept as the lone surrogate U+DC80..U+DCFF
// (so EncodeFileName(DecodeFileName(bytes)) == bytes for any bytes).
QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);
// The same bytes as the layers without Qt take a name.
std::string LocalFileName(const QString& name);

// The name as the user is shown it: a byte that is no part of a UTF-8 character, and a
// character that cannot be seen, as \xNN, as the messages of the file layer write them.
QString ShownFileName(const QString& name);
