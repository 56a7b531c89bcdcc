// A new copy of a file is first written to a temporary file in the same folder: an unnamed one
// (O_TMPFILE) where the file system has them, which a killed save leaves nowhere; it gets a
// name only for the short moment before it is renamed over the old file. A save killed in
// that moment (or, without O_TMPFILE, at any time before the rename) leaves the named copy
// beside the file, and the next save of the same file removes it. A file written in place is
// overwritten by a child process that outlives a kill of the program, so that it ends up whole.
#include "model/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <acl/libacl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

#include "model/file_message_texts.h"
#include "model/file_messages.h"

namespace {

// Symbolic links followed one after another before the chain counts as a loop, as the kernel
// counts them.
constexpr int MaxLinkHops = 40;
// Temporary names tried in one folder before giving up.
constexpr int MaxTemporaryNames = 100;

// A descriptor closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : Fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(); }
  int Get() const { return Fd; }
  bool Valid() const { return Fd >= 0; }
  // Closes it; false with errno when the close reports an error.
  bool Reset() {
    if (Fd < 0) {
      return true;
    }
    const int fd = Fd;
    Fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int Fd;
};

// Why a write failed: errno, or a reason of its own; and whether the old file was changed.
struct Failure {
  int Error = 0;
  std::string Reason;
  bool Touched = false;
};

bool Fail(Failure& failure, int error) {
  failure.Error = error;
  return false;
}

void SetError(std::string* errorText, std::string text) {
  if (errorText) {
    *errorText = std::move(text);
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  return true;
}

// How long a read of a file that has nothing to give yet is waited for, in all: a file of the
// system may say it is regular and wait for what it will hold (the kernel's message log).
constexpr int ReadWaitMs = 1000;

// Reads the descriptor (opened without blocking) to its end. False with errno on failure; a
// read still waiting after ReadWaitMs fails with ETIME.
bool ReadAll(int fd, std::size_t limit, std::string& bytes, bool& tooLong) {
  tooLong = false;
  char buffer[65536];
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReadWaitMs);
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
          errno = ETIME;
          return false;
        }
        pollfd ready{fd, POLLIN, 0};
        ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
        continue;
      }
      return false;
    }
    if (got == 0) {
      return true;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > limit) {
      tooLong = true;
      return true;
    }
  }
}

// Follows symbolic links at the end of path to the name they finally lead to; a name that
// does not exist (a new file, or what a dangling link names) ends the walk.
bool FollowLinks(std::string& path, int& error) {
  namespace fs = std::filesystem;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) {
        return true;
      }
      error = errno;
      return false;
    }
    if (!S_ISLNK(info.st_mode)) {
      return true;
    }
    if (hops == MaxLinkHops) {
      error = ELOOP;
      return false;
    }
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) {
      error = errno;
      return false;
    }
    target.resize(static_cast<std::size_t>(length));
    const fs::path link(path);
    path = fs::path(target).is_absolute() ? target : (link.parent_path() / target).string();
  }
}

std::string TemporaryName(const std::string& name, int attempt) {
  return name + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

// The process that left "<name>.tmp<PID>-<N>", when the entry is such a name.
bool LeftoverOwner(const std::string& entry, const std::string& name, pid_t& pid) {
  const std::string prefix = name + ".tmp";
  if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  std::size_t i = prefix.size();
  long long value = 0;
  const std::size_t digits = i;
  while (i < entry.size() && entry[i] >= '0' && entry[i] <= '9' && i - digits < 10) {
    value = value * 10 + (entry[i] - '0');
    ++i;
  }
  if (i == digits || i >= entry.size() || entry[i] != '-' || i + 1 == entry.size()) {
    return false;
  }
  for (++i; i < entry.size(); ++i) {
    if (entry[i] < '0' || entry[i] > '9') {
      return false;
    }
  }
  pid = static_cast<pid_t>(value);
  return value > 0;
}

// Removes the temporary files that earlier saves of this name, killed before they finished,
// left in the folder: regular files of this user whose process is gone.
void RemoveLeftovers(int folder, const std::string& name) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) {
    return;
  }
  DIR* entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    pid_t pid = 0;
    if (!LeftoverOwner(entry->d_name, name, pid)) {
      continue;
    }
    const bool gone = pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
    struct stat info {};
    if (gone && ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
  ::closedir(entries);
}

bool CanLinkUnnamedFiles() {
  static const bool available = ::access("/proc/self/fd", X_OK) == 0;
  return available;
}

// A new empty temporary file in the folder: unnamed where the file system allows (named then
// stays empty), else under a temporary name beside name.
Descriptor OpenTemporary(int folder, const std::string& name, mode_t mode, std::string& named) {
  named.clear();
  if (CanLinkUnnamedFiles()) {
    const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) {
      return Descriptor(fd);
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
      return Descriptor();
    }
  }
  for (int attempt = 0; attempt < MaxTemporaryNames; ++attempt) {
    const std::string candidate = TemporaryName(name, attempt);
    const int fd = ::openat(folder, candidate.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      named = candidate;
      return Descriptor(fd);
    }
    if (errno != EEXIST) {
      return Descriptor();
    }
  }
  errno = EEXIST;
  return Descriptor();
}

// Gives the unnamed file a temporary name in the folder.
bool NameTemporary(int fd, int folder, const std::string& name, std::string& named) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < MaxTemporaryNames; ++attempt) {
    const std::string candidate = TemporaryName(name, attempt);
    if (::linkat(AT_FDCWD, self.c_str(), folder, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      named = candidate;
      return true;
    }
    if (errno != EEXIST) {
      return false;
    }
  }
  errno = EEXIST;
  return false;
}

// The access list of a file, freed with its owner.
class AccessList {
 public:
  explicit AccessList(acl_t list = nullptr) : List(list) {}
  AccessList(const AccessList&) = delete;
  AccessList& operator=(const AccessList&) = delete;
  ~AccessList() {
    if (List) {
      ::acl_free(List);
    }
  }
  acl_t Get() const { return List; }

 private:
  acl_t List;
};

bool IsAccessListAttribute(const char* name) {
  return std::strcmp(name, "system.posix_acl_access") == 0 ||
         std::strcmp(name, "system.posix_acl_default") == 0;
}

// The value of an extended attribute of the file at path; false when it has none (or it
// cannot be read).
bool AttributeValue(const std::string& path, const char* name, std::vector<char>& value) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const ssize_t size = ::lgetxattr(path.c_str(), name, nullptr, 0);
    if (size < 0) {
      return false;
    }
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::lgetxattr(path.c_str(), name, value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) {
      return false;
    }
  }
  return false;
}

// Gives the new file the old one's access list and extended attributes. False when one of
// them cannot be given (the user may not set it, or the file system keeps none), so that the
// old file is written in place instead and keeps them.
bool CopyAttributes(const std::string& oldPath, int fd) {
  // The access list first: its mask is what the mode's group bits show.
  const AccessList list(::acl_get_file(oldPath.c_str(), ACL_TYPE_ACCESS));
  if (list.Get()) {
    if (::acl_set_fd(fd, list.Get()) != 0) {
      // Where lists are unknown, a file's bare mode is all there is to keep.
      if (!((errno == EOPNOTSUPP || errno == ENOTSUP) &&
            ::acl_equiv_mode(list.Get(), nullptr) == 0)) {
        return false;
      }
    }
  } else if (errno != EOPNOTSUPP && errno != ENOTSUP) {
    return false;
  }
  const ssize_t size = ::llistxattr(oldPath.c_str(), nullptr, 0);
  if (size < 0) {
    return errno == EOPNOTSUPP || errno == ENOTSUP;
  }
  std::vector<char> names(static_cast<std::size_t>(size) + 1, '\0');
  const ssize_t listed = ::llistxattr(oldPath.c_str(), names.data(), names.size() - 1);
  if (listed < 0) {
    return false;
  }
  std::vector<char> value;
  std::vector<char> own;
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed);
       at += std::strlen(&names[at]) + 1) {
    const char* name = &names[at];
    if (*name == '\0' || IsAccessListAttribute(name)) {
      continue;
    }
    if (!AttributeValue(oldPath, name, value)) {
      if (errno == ENODATA) {
        continue;  // removed meanwhile
      }
      return false;
    }
    if (::fsetxattr(fd, name, value.data(), value.size(), 0) == 0) {
      continue;
    }
    // A label the system gives every new file may already be the same.
    const ssize_t length = ::fgetxattr(fd, name, nullptr, 0);
    if (length < 0 || static_cast<std::size_t>(length) != value.size()) {
      return false;
    }
    own.resize(value.size());
    if (::fgetxattr(fd, name, own.data(), own.size()) != length || own != value) {
      return false;
    }
  }
  return true;
}

// OwnerNotKept: the new copy cannot have the old file's owner, group, access list or
// attributes.
enum class CopyResult { Done, Failed, FolderRefuses, OwnerNotKept };

// Writes bytes into a new file beside name and puts it in the place of name. With old (the file
// at oldPath), the new file gets old's owner, group, mode, access list and extended attributes.
CopyResult ReplaceWithCopy(int folder, const std::string& name, std::string_view bytes,
                           const struct stat* old, const std::string& oldPath, Failure& failure) {
  std::string named;
  Descriptor file = OpenTemporary(folder, name, old ? 0600 : 0666, named);
  if (!file.Valid()) {
    failure.Error = errno;
    return errno == EACCES || errno == EPERM ? CopyResult::FolderRefuses : CopyResult::Failed;
  }
  const auto discard = [&](int error) {
    file.Reset();
    if (!named.empty()) {
      ::unlinkat(folder, named.c_str(), 0);
    }
    failure.Error = error;
  };
  if (old) {
    struct stat own {};
    if (::fstat(file.Get(), &own) != 0) {
      discard(errno);
      return CopyResult::Failed;
    }
    if ((own.st_uid != old->st_uid || own.st_gid != old->st_gid) &&
        ::fchown(file.Get(), old->st_uid, old->st_gid) != 0) {
      const int error = errno;
      discard(error);
      return error == EPERM ? CopyResult::OwnerNotKept : CopyResult::Failed;
    }
    // After the owner: a change of owner clears the set-user and set-group bits.
    if (::fchmod(file.Get(), old->st_mode & 07777) != 0) {
      discard(errno);
      return CopyResult::Failed;
    }
    if (!CopyAttributes(oldPath, file.Get())) {
      discard(errno);
      return CopyResult::OwnerNotKept;
    }
  }
  if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) {
    discard(errno);
    return CopyResult::Failed;
  }
  if (named.empty()) {
    // A new file takes its name at once; a name that has turned up meanwhile is replaced.
    const std::string self = "/proc/self/fd/" + std::to_string(file.Get());
    if (!old && ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.Reset();
      return CopyResult::Done;
    }
    if ((old || errno == EEXIST) && NameTemporary(file.Get(), folder, name, named)) {
      // named now holds the new content under a temporary name
    } else {
      discard(errno);
      return CopyResult::Failed;
    }
  }
  if (!file.Reset()) {
    discard(errno);
    return CopyResult::Failed;
  }
  if (::renameat(folder, named.c_str(), folder, name.c_str()) != 0) {
    discard(errno);
    return CopyResult::Failed;
  }
  return CopyResult::Done;
}

// Writes bytes over the open file and cuts it to their length; errno when that fails. Only
// calls a forked child may make.
int OverwriteFile(int fd, std::string_view bytes) {
  if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
      ::fsync(fd) != 0) {
    return errno != 0 ? errno : EIO;
  }
  return 0;
}

// Overwrites the file in a child process of its own, which the end of this one does not stop:
// a kill of the program while the content changes leaves the child to finish it, so the file
// holds the old bytes or the new ones, never the new followed by the old file's tail. The child
// leaves the program's process group and blocks every signal it can, so that a terminal's or
// a session's signals to the program do not stop it either. Where no child can be made the
// program writes the file itself.
int OverwriteFileToTheEnd(int fd, std::string_view bytes) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    return OverwriteFile(fd, bytes);
  }
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return OverwriteFile(fd, bytes);
  }
  if (child == 0) {
    sigset_t all;
    ::sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, nullptr);
    ::setsid();
    const int error = OverwriteFile(fd, bytes);
    [[maybe_unused]] const ssize_t sent = ::write(report[1], &error, sizeof error);
    ::_exit(0);
  }
  ::close(report[1]);
  int error = EIO;
  ssize_t got = 0;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof error)) {
    error = EIO;
  }
  ::close(report[0]);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return error;
}

// Writes bytes over the file itself, which keeps its owner, group, mode and links. The room
// the new content needs is claimed before the first byte changes, so a full disk leaves the
// old content whole; a kill of the program once the content changes leaves it to be finished.
bool WriteInPlace(int folder, const std::string& name, std::string_view bytes, Failure& failure) {
  Descriptor file(
      ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid()) {
    return Fail(failure, errno);
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) {
    return Fail(failure, errno);
  }
  if (!S_ISREG(info.st_mode)) {
    failure.Reason = NotARegularFileReason(info.st_mode);
    return false;
  }
  const auto size = static_cast<off_t>(bytes.size());
  if (size > 0 && ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
    return Fail(failure, errno);
  }
  failure.Touched = true;
  if (const int error = OverwriteFileToTheEnd(file.Get(), bytes); error != 0) {
    return Fail(failure, error);
  }
  if (!file.Reset()) {
    return Fail(failure, errno);
  }
  failure.Touched = false;
  return true;
}

// The new name itself reaches the disk with the folder.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

enum class LinkPolicy { FollowLinks, ReplaceTheName };

bool Write(const std::string& fileName, std::string_view bytes, LinkPolicy policy,
           std::string* errorText) {
  namespace fs = std::filesystem;
  Failure failure;
  bool existed = false;  // a regular file stood at the name
  const auto fail = [&]() {
    std::string reason = failure.Reason.empty() ? FailureReason(failure.Error) : failure.Reason;
    const MessageText& text = failure.Touched ? FileMessageTexts::WriteFailedPartly
                              : existed       ? FileMessageTexts::WriteFailedKept
                                              : FileMessageTexts::WriteFailed;
    SetError(errorText, Said(text, {QuotedFileName(fileName), reason}));
    return false;
  };

  std::string target = fileName;
  if (policy == LinkPolicy::FollowLinks && !FollowLinks(target, failure.Error)) {
    return fail();
  }
  const fs::path path(target);
  const std::string name = path.filename().string();
  const std::string folderName = path.has_parent_path() ? path.parent_path().string() : ".";
  if (name.empty() || name == "." || name == "..") {
    failure.Error = EISDIR;
    return fail();
  }
  Descriptor folder(::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Valid()) {
    failure.Error = errno;
    return fail();
  }
  RemoveLeftovers(folder.Get(), name);

  struct stat old {};
  bool present = false;
  if (::fstatat(folder.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
    present = true;
    existed = S_ISREG(old.st_mode);
  } else if (errno != ENOENT) {
    failure.Error = errno;
    return fail();
  }
  const bool keepFile = policy == LinkPolicy::FollowLinks && present;
  if (keepFile) {
    if (!existed) {
      failure.Reason = NotARegularFileReason(old.st_mode);
      return fail();
    }
    // A file its user may not write stays as it is, though the folder would let a new copy in.
    if (::faccessat(folder.Get(), name.c_str(), W_OK, AT_EACCESS) != 0) {
      failure.Error = errno;
      return fail();
    }
  }

  bool written = false;
  if (keepFile && old.st_nlink > 1) {
    written = WriteInPlace(folder.Get(), name, bytes, failure);
  } else {
    switch (ReplaceWithCopy(folder.Get(), name, bytes, keepFile ? &old : nullptr,
                            folderName + "/" + name, failure)) {
      case CopyResult::Done:
        written = true;
        break;
      case CopyResult::Failed:
        break;
      case CopyResult::OwnerNotKept:
        written = WriteInPlace(folder.Get(), name, bytes, failure);
        break;
      case CopyResult::FolderRefuses:
        if (keepFile) {
          // The folder's rule, not the file's, stops the new copy.
          written = WriteInPlace(folder.Get(), name, bytes, failure);
        } else {
          failure.Reason = Said(FileMessageTexts::FolderRefuses,
                                {FailureReason(failure.Error), QuotedFileName(folderName)});
        }
        break;
    }
  }
  if (!written) {
    return fail();
  }
  SyncFolder(folderName);
  return true;
}

}  // namespace

ReadResult ReadRegularFile(const std::string& fileName, std::size_t limit, std::string& bytes,
                           std::string* errorText) {
  const auto refuse = [&](const MessageText& what, const std::string& reason) {
    SetError(errorText, Said(what, {QuotedFileName(fileName), reason}));
    return ReadResult::Failed;
  };
  // Only a regular file is opened: a FIFO would wait for a writer, a device might do anything.
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) {
    return refuse(FileMessageTexts::OpenFailed, FailureReason(errno));
  }
  if (!S_ISREG(info.st_mode)) {
    return refuse(FileMessageTexts::OpenFailed, NotARegularFileReason(info.st_mode));
  }
  Descriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid()) {
    return refuse(FileMessageTexts::OpenFailed, FailureReason(errno));
  }
  // What was opened may differ from what was looked at, when the name was changed between.
  if (::fstat(file.Get(), &info) != 0) {
    return refuse(FileMessageTexts::ReadFailed, FailureReason(errno));
  }
  if (!S_ISREG(info.st_mode)) {
    return refuse(FileMessageTexts::OpenFailed, NotARegularFileReason(info.st_mode));
  }
  // The descriptor stays non-blocking (which a regular file of a disk ignores): a read that
  // would wait is waited for a short time only.
  bool tooLong = false;
  bytes.clear();
  if (!ReadAll(file.Get(), limit, bytes, tooLong)) {
    return refuse(FileMessageTexts::ReadFailed,
                  errno == ETIME ? Said(FileMessageTexts::NoData) : FailureReason(errno));
  }
  return tooLong ? ReadResult::TooLong : ReadResult::Read;
}

bool WriteFileSafely(const std::string& fileName, std::string_view bytes, std::string* errorText) {
  return Write(fileName, bytes, LinkPolicy::FollowLinks, errorText);
}

bool ReplaceNameWithFile(const std::string& fileName, std::string_view bytes,
                         std::string* errorText) {
  return Write(fileName, bytes, LinkPolicy::ReplaceTheName, errorText);
}
