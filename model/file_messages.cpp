// The pieces of the messages about files: failure reasons, kinds of file, quoted text.
#include "model/file_messages.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "model/file_message_texts.h"
#include "model/utf8.h"

namespace {

// Characters that print as themselves and cannot rearrange or break the message around them.
bool IsPrintable(char32_t c) {
  // Tab and line feed fall here too, which keeps a name from splitting the message into lines.
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
    return false;  // control characters
  }
  // U+202E, for example, would make the text after it display from right to left, so a name could
  // appear with a different ending than it has.
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
      (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF) {
    return false;  // invisible, line-breaking and direction-changing characters
  }
  // The last test ignores the lowest bit and so matches the final two code points of each plane:
  // both 0x1FFFE and 0x1FFFF give 0xFFFE.
  if ((c >= 0xFFF9 && c <= 0xFFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) {
    return false;  // specials and noncharacters
  }
  return true;
}

}  // namespace

// The error is passed in as a number and errno is not read here, so the caller must save it before
// another call can overwrite it.
std::string FailureReason(int error) {
  switch (error) {
    case ENOENT:
      return Said(FileMessageTexts::NoSuchFile);
    case EACCES:
    case EPERM:
      return Said(FileMessageTexts::NoAccess);
    case EROFS:
      return Said(FileMessageTexts::ReadOnlyFileSystem);
    case ENOSPC:
      return Said(FileMessageTexts::NoSpace);
#ifdef EDQUOT
    case EDQUOT:
      return Said(FileMessageTexts::QuotaExceeded);
#endif
    case EISDIR:
      return Said(FileMessageTexts::IsAFolder);
    case ENOTDIR:
      return Said(FileMessageTexts::NotAFolder);
    case ENAMETOOLONG:
      return Said(FileMessageTexts::NameTooLong);
    case ELOOP:
      return Said(FileMessageTexts::LinkLoop);
    case EMFILE:
    case ENFILE:
      return Said(FileMessageTexts::TooManyOpen);
    case EIO:
      return Said(FileMessageTexts::InputOutput);
    case ENXIO:
    case ENODEV:
      return Said(FileMessageTexts::NoDevice);
    case ETXTBSY:
      return Said(FileMessageTexts::ProgramRunning);
    case EFBIG:
    case EOVERFLOW:
      return Said(FileMessageTexts::TooLarge);
    case EBUSY:
      return Said(FileMessageTexts::Busy);
    case EXDEV:
      return Said(FileMessageTexts::OtherFileSystem);
    case EMLINK:
      return Said(FileMessageTexts::TooManyLinks);
    case EEXIST:
      return Said(FileMessageTexts::Exists);
    case ENOTEMPTY:
      return Said(FileMessageTexts::FolderNotEmpty);
    case EAGAIN:
      return Said(FileMessageTexts::Unavailable);
    case EINTR:
      return Said(FileMessageTexts::Interrupted);
    case ENOMEM:
      return Said(FileMessageTexts::NoMemory);
    case EINVAL:
      return Said(FileMessageTexts::NotAllowedHere);
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    // Where both names have one value, as on Linux, a second case label with it would not compile.
    case ENOTSUP:
#endif
    case ENOSYS:
      return Said(FileMessageTexts::NotSupported);
    case ESTALE:
      return Said(FileMessageTexts::Stale);
    case ETIMEDOUT:
      return Said(FileMessageTexts::TimedOut);
    case ENOTCONN:
    case ECONNABORTED:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
      return Said(FileMessageTexts::NoConnection);
#ifdef EUCLEAN
    case EUCLEAN:
      return Said(FileMessageTexts::Damaged);
#endif
    // The number is kept in the text, so that an error without wording of its own can still be
    // looked up.
    default:
      return Said(FileMessageTexts::SystemError, {std::to_string(error)});
  }
}

// Expects the mode of something already found not to be a regular file; a regular file's mode
// would fall through to the last text.
std::string NotARegularFileReason(mode_t mode) {
  if (S_ISDIR(mode)) {
    return Said(FileMessageTexts::IsAFolder);
  }
  if (S_ISFIFO(mode)) {
    return Said(FileMessageTexts::Fifo);
  }
  if (S_ISSOCK(mode)) {
    return Said(FileMessageTexts::Socket);
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return Said(FileMessageTexts::Device);
  }
  return Said(FileMessageTexts::NotRegular);
}

// maxCharacters counts characters of the input, not of the output: an escaped line feed shows as
// four characters, \x0A, but counts as one. std::string::npos means no limit in practice.
std::string PrintableText(std::string_view text, std::size_t maxCharacters) {
  static const char hex[] = "0123456789ABCDEF";
  std::string shown;
  std::size_t characters = 0;
  std::size_t i = 0;
  while (i < text.size() && characters < maxCharacters) {
    char32_t c = 0;
    const std::size_t length = Utf8SequenceLength(text.substr(i), &c);
    if (length > 0 && IsPrintable(c)) {
      shown.append(text.substr(i, length));
      // Both branches advance by at least one byte, so the loop ends on malformed input too.
      i += length;
    } else {
      // A whole unprintable character, or one stray byte, each byte as \xNN.
      const std::size_t bytes = length > 0 ? length : 1;
      for (std::size_t k = 0; k < bytes; ++k) {
        // char may be signed; without the cast a byte such as 0xE2 could be negative and the shift
        // would give an index outside hex.
        const auto b = static_cast<unsigned char>(text[i + k]);
        shown += "\\x";
        shown += hex[b >> 4];
        shown += hex[b & 0x0F];
      }
      i += bytes;
    }
    ++characters;
  }
  // Bytes are left only when the limit stopped the loop, so a text of exactly maxCharacters
  // characters gets no ellipsis.
  if (i < text.size()) {
    shown += "…";
  }
  return shown;
}

std::string QuotedText(std::string_view text, std::size_t maxCharacters) {
  return Said(FileMessageTexts::Quoted, {PrintableText(text, maxCharacters)});
}

std::string QuotedFileName(const std::string& fileName) {
  std::error_code error;
  // The overload with an error code does not report a failed lookup, such as of a deleted current
  // folder, by an exception; the name is then shown as it was given.
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
  if (error || fileName.empty()) {
    return QuotedText(fileName, std::string::npos);
  }
  // "." names the folder it stands in, so it is left out; ".." is the file system's to resolve
  // and stays.
  std::filesystem::path shown;
  // "/home/./a.tgr" becomes "/home/a.tgr". The parts are only joined again, so links are not
  // followed.
  for (const std::filesystem::path& part : absolute) {
    if (part != ".") {
      shown /= part;
    }
  }
  std::string text = shown.string();
  // A trailing slash comes back as an empty last part and is removed here; the size test keeps the
  // root "/" whole.
  if (text.size() > 1 && text.back() == '/') {
    text.pop_back();
  }
  return QuotedText(text, std::string::npos);
}
