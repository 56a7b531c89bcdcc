// Reading and writing .tgr files. A load reads and parses the whole file before it touches
// the graph; a save writes a temporary file beside the target and renames it over the target
// only when everything has reached the disk, so a failure never destroys the previous file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/poly_graph.h"
#include "model/tgr_format.h"

namespace {

// Why a file operation failed, as the user reads it.
std::string Reason(int error) {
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
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case EIO:
      return "ошибка ввода-вывода";
    default:
      return "системная ошибка " + std::to_string(error);
  }
}

void SetError(std::string* errorText, std::string text) {
  if (errorText) {
    *errorText = std::move(text);
  }
}

std::string Shown(const std::string& fileName) {
  return "«" + fileName + "»";
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads the whole file, refusing one longer than a graph file can sensibly be.
bool ReadAll(int fd, std::string& bytes, bool& tooLong) {
  tooLong = false;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (got == 0) {
      return true;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > MaxTgrFileSize) {
      tooLong = true;
      return true;
    }
  }
}

// The name that is replaced: a symbolic link keeps pointing at the file it names.
std::string ReplacedName(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_symlink(fs::path(fileName), error)) {
    const fs::path target = fs::weakly_canonical(fs::path(fileName), error);
    if (!error) {
      return target.string();
    }
  }
  return fileName;
}

// Creates a temporary file beside target with the permissions a new file would get (or the
// target's own, when it exists). Returns its descriptor, or -1 with errno set.
int CreateTemporary(const std::string& target, std::string& temporary) {
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (exists) {
        ::fchmod(fd, existing.st_mode & 07777);
      }
      return fd;
    }
    if (errno != EEXIST) {
      return -1;
    }
  }
  return -1;
}

}  // namespace

bool PolyGraph::SaveToFile(const std::string& fileName, std::string* errorText) {
  const std::string failed = "Не удалось записать файл " + Shown(fileName) + ": ";
  if (VertexCount < 0 || VertexCount > MaxVertices || Weights.Size() != VertexCount ||
      Costs.Size() != VertexCount) {
    SetError(errorText, failed + "граф повреждён.");
    return false;
  }
  const std::string bytes = FormatTgr(*this);
  const std::string target = ReplacedName(fileName);

  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) {
    SetError(errorText, failed + Reason(errno) + ".");
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    SetError(errorText, failed + Reason(error) + ". Прежний файл не изменён.");
    return false;
  }
  // The new name itself reaches the disk with the folder.
  const std::string folder = std::filesystem::path(target).parent_path().string();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool PolyGraph::LoadFromFile(const std::string& fileName, std::string* errorText) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(errorText, "Не удалось открыть файл " + Shown(fileName) + ": " + Reason(errno) + ".");
    return false;
  }
  struct stat info {};
  std::string bytes;
  bool tooLong = false;
  bool ok = ::fstat(fd, &info) == 0;
  int error = errno;
  if (ok && S_ISDIR(info.st_mode)) {
    ok = false;
    error = EISDIR;
  }
  if (ok && !ReadAll(fd, bytes, tooLong)) {
    ok = false;
    error = errno;
  }
  ::close(fd);
  if (!ok) {
    SetError(errorText,
             "Не удалось прочитать файл " + Shown(fileName) + ": " + Reason(error) + ".");
    return false;
  }
  const std::string refused = "Файл " + Shown(fileName) + " не прочитан: ";
  if (tooLong) {
    SetError(errorText, refused + "он длиннее " + std::to_string(MaxTgrFileSize / 1024) +
                            " КиБ, это не файл графа.");
    return false;
  }
  std::string problem;
  const std::optional<TgrContents> contents = ParseTgr(bytes, problem);
  if (!contents) {
    SetError(errorText, refused + problem + ".");
    return false;
  }
  ApplyTgr(*contents, *this);
  return true;
}
