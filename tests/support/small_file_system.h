// A small tmpfs over a fresh scratch folder, for saves that meet a full or read-only file
// system. The mounts live in a mount namespace of the test process alone, so they vanish with
// it even when a test dies half way.
#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/test_paths.h"

// Empty when the process may make mounts of its own; otherwise why not.
inline std::string PrivateMountsProblem() {
  static const std::string problem = []() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0) {
      return std::string("cannot make a private mount namespace: ") + std::strerror(errno);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("cannot make mounts private: ") + std::strerror(errno);
    }
    return {};
  }();
  return problem;
}

// Mounted over ScratchFolder(name) until the end of the test; Problem says why when not.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::string& name, const std::string& size = "64k")
      : Folder(ScratchFolder(name)), Size(size) {
    Problem = PrivateMountsProblem();
    const std::string options = "size=" + Size;
    if (Problem.empty() && ::mount("tmpfs", Folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      Problem = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    Mounted = Problem.empty();
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem() {
    if (Mounted) {
      ::umount2(Folder.c_str(), MNT_DETACH);
    }
  }
  bool MakeReadOnly() {
    const std::string options = "size=" + Size;
    return ::mount(nullptr, Folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, options.c_str()) == 0;
  }

  std::string Folder;
  std::string Size;
  std::string Problem;
  bool Mounted = false;
};
