// The pieces of the Russian messages about files: failure reasons, kinds of file, quoted text.
#include "model/file_messages.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "model/utf8.h"

namespace {

// Characters that print as themselves and cannot rearrange or break the message around them.
bool IsPrintable(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
    return false;  // control characters
  }
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
      (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF) {
    return false;  // invisible, line-breaking and direction-changing characters
  }
  if ((c >= 0xFFF9 && c <= 0xFFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) {
    return false;  // specials and noncharacters
  }
  return true;
}

std::string Printable(std::string_view text, std::size_t maxCharacters) {
  static const char hex[] = "0123456789ABCDEF";
  std::string shown;
  std::size_t characters = 0;
  std::size_t i = 0;
  while (i < text.size() && characters < maxCharacters) {
    char32_t c = 0;
    const std::size_t length = Utf8SequenceLength(text.substr(i), &c);
    if (length > 0 && IsPrintable(c)) {
      shown.append(text.substr(i, length));
      i += length;
    } else {
      // A whole unprintable character, or one stray byte, each byte as \xNN.
      const std::size_t bytes = length > 0 ? length : 1;
      for (std::size_t k = 0; k < bytes; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        shown += "\\x";
        shown += hex[b >> 4];
        shown += hex[b & 0x0F];
      }
      i += bytes;
    }
    ++characters;
  }
  if (i < text.size()) {
    shown += "…";
  }
  return shown;
}

}  // namespace

std::string FailureReason(int error) {
  switch (error) {
    case ENOENT:
      return "нет такого файла или папки";
    case EACCES:
    case EPERM:
      return "нет прав доступа";
    case EROFS:
      return "файловая система доступна только для чтения";
    case ENOSPC:
      return "на диске нет места";
#ifdef EDQUOT
    case EDQUOT:
      return "превышена дисковая квота";
#endif
    case EISDIR:
      return "это папка, а не файл";
    case ENOTDIR:
      return "часть пути не является папкой";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case ELOOP:
      return "символические ссылки на пути зациклены или их слишком много";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case EIO:
      return "ошибка ввода-вывода";
    case ENXIO:
    case ENODEV:
      return "нет такого устройства";
    case ETXTBSY:
      return "файл занят: это программа, которая сейчас выполняется";
    case EFBIG:
    case EOVERFLOW:
      return "файл слишком велик";
    case EBUSY:
      return "файл или папка заняты системой";
    case EXDEV:
      return "файл лежит на другой файловой системе";
    case EMLINK:
      return "у файла слишком много ссылок";
    case EEXIST:
      return "файл с таким именем уже есть";
    case ENOTEMPTY:
      return "на этом месте стоит непустая папка";
    case EAGAIN:
      return "файл временно недоступен";
    case EINTR:
      return "операция прервана";
    case ENOMEM:
      return "не хватает памяти";
    case EINVAL:
      return "файловая система не допускает такого имени или такой операции";
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
    case ENOSYS:
      return "файловая система не поддерживает эту операцию";
    case ESTALE:
      return "файл на сетевом диске больше недоступен";
    case ETIMEDOUT:
      return "сетевой диск не отвечает";
    case ENOTCONN:
    case ECONNABORTED:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
      return "нет связи с сетевым диском";
#ifdef EUCLEAN
    case EUCLEAN:
      return "файловая система повреждена, её нужно проверить";
#endif
    default:
      return "системная ошибка " + std::to_string(error);
  }
}

std::string NotARegularFileReason(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "это папка, а не файл";
  }
  if (S_ISFIFO(mode)) {
    return "это канал (FIFO), а не обычный файл";
  }
  if (S_ISSOCK(mode)) {
    return "это сокет, а не обычный файл";
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return "это устройство, а не обычный файл";
  }
  return "это не обычный файл";
}

std::string QuotedText(std::string_view text, std::size_t maxCharacters) {
  return "«" + Printable(text, maxCharacters) + "»";
}

std::string QuotedFileName(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
  if (error || fileName.empty()) {
    return QuotedText(fileName, std::string::npos);
  }
  // "." names the folder it stands in, so it is left out; ".." is the file system's to resolve
  // and stays.
  std::filesystem::path shown;
  for (const std::filesystem::path& part : absolute) {
    if (part != ".") {
      shown /= part;
    }
  }
  std::string text = shown.string();
  if (text.size() > 1 && text.back() == '/') {
    text.pop_back();
  }
  return QuotedText(text, std::string::npos);
}
