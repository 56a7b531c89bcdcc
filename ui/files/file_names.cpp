/*
 * Converts file names between forms: relative to absolute, file system bytes to text and back, and
 * text to what the user is shown. Utf8Character decides which bytes DecodeFileName can read as
 * characters; the others become lone surrogates, which EncodeFileName turns back into the same
 * bytes. ShownFileName returns to those bytes before making them printable.
 */
#include "ui/files/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <string>

#include "model/file_messages.h"

QString AbsoluteFileName(const QString& name, const QDir& folder) {
  const QString absolute =
      QDir::isAbsolutePath(name) ? name : folder.absolutePath() + QChar('/') + name;
  QStringList parts;
  qsizetype lastParent = -1;
  for (const QString& part : absolute.split(QChar('/'), Qt::SkipEmptyParts)) {
    if (part == QStringLiteral(".")) {
      continue;
    }
    // Only the last ".." counts: "/a/link/../b" gives a, link, "..", b and lastParent 2, so
    // "/a/link/.." goes to the file system and b is appended to its answer.
    if (part == QStringLiteral("..")) {
      lastParent = parts.size();
    }
    parts << part;
  }
  const QString given = QChar('/') + parts.join(QChar('/'));
  if (lastParent < 0) {
    return given;
  }
  // The folder the kernel reaches through the ".." (symbolic links on the way followed first).
  const QString resolved =
      QFileInfo(QChar('/') + parts.mid(0, lastParent + 1).join(QChar('/'))).canonicalFilePath();
  if (resolved.isEmpty() || !QFileInfo(resolved).isDir()) {
    return given;
  }
  const QStringList rest = parts.mid(lastParent + 1);
  if (rest.isEmpty()) {
    return resolved;
  }
  // The root already is the slash added here; kept as it is, it would give "//b".
  return (resolved == QStringLiteral("/") ? QString() : resolved) + QChar('/') +
         rest.join(QChar('/'));
}

namespace {

constexpr char16_t EscapedByteBase = 0xDC00;

// The length of the UTF-8 character at bytes[at] and its code point; 0 when the bytes there
// are no whole, shortest, valid character.
int Utf8Character(const QByteArray& bytes, qsizetype at, char32_t& c) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) {
    return 0;
  }
  for (int k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) {
      return 0;
    }
    c = (c << 6) | (byte(at + k) & 0x3F);
  }
  // Leads C0 and C1 are refused above, so two bytes are always shortest; E0 80 AF would give 0x2F,
  // below 0x800, and is refused. Encoded surrogates are refused too, so that their bytes are
  // escaped singly and come back unchanged.
  const bool shortest = (length == 3 && c >= 0x800) || (length == 4 && c >= 0x10000) || length == 2;
  if (!shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    return 0;
  }
  return length;
}

}  // namespace

QString DecodeFileName(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    char32_t c = 0;
    const int length = Utf8Character(bytes, at, c);
    if (length == 0) {
      name += QChar(static_cast<char16_t>(EscapedByteBase + static_cast<unsigned char>(bytes[at])));
      // Only one byte is passed over, so a valid character right after a bad byte is still read.
      ++at;
      continue;
    }
    name += QString::fromUcs4(&c, 1);
    at += length;
  }
  return name;
}

QByteArray EncodeFileName(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype plain = 0;  // where the run of text not yet encoded starts
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t u = name[i].unicode();
    // A low surrogate after a high one belongs to a real character: U+1F480 is D83D DC80, and its
    // second half must not become the byte 0x80.
    const bool paired = i > 0 && name[i - 1].isHighSurrogate();
    if (u >= EscapedByteBase + 0x80 && u <= EscapedByteBase + 0xFF && !paired) {
      bytes += name.mid(plain, i - plain).toUtf8();
      bytes += static_cast<char>(u - EscapedByteBase);
      plain = i + 1;
    }
  }
  bytes += name.mid(plain).toUtf8();
  return bytes;
}

std::string LocalFileName(const QString& name) {
  return EncodeFileName(name).toStdString();
}

QString ShownFileName(const QString& name) {
  const QByteArray bytes = EncodeFileName(name);
  return QString::fromStdString(
      PrintableText(std::string_view(bytes.constData(), bytes.size()), std::string::npos));
}
