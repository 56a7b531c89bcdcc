// Work done by an ordinary user, so that file permissions apply even where the tests run as
// root: a child process drops to the unprivileged user, runs the work and hands back its
// result as text. A test is skipped (with the reason) only where no such user can be had.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Who the work runs as. As root: "nobody" with its own group and, where the system has it, the
// group "users" as well. Otherwise the user who runs the tests.
struct TestUser {
  uid_t Uid = 0;
  gid_t Gid = 0;
  std::vector<gid_t> Groups;         // supplementary groups
  std::optional<gid_t> SharedGroup;  // a group the user is in besides its own ("users")
};

inline const TestUser& UnprivilegedUser() {
  static const TestUser user = [] {
    TestUser u;
    if (::geteuid() != 0) {
      u.Uid = ::geteuid();
      u.Gid = ::getegid();
      return u;
    }
    const passwd* nobody = ::getpwnam("nobody");
    u.Uid = nobody ? nobody->pw_uid : 65534;
    u.Gid = nobody ? nobody->pw_gid : 65534;
    if (const group* users = ::getgrnam("users"); users && users->gr_gid != u.Gid) {
      u.Groups.push_back(users->gr_gid);
      u.SharedGroup = users->gr_gid;
    }
    return u;
  }();
  return user;
}

// What came back from the child.
struct ChildResult {
  bool Ran = false;     // false: the work did not run to its end (Why says why)
  bool NoUser = false;  // the child could not become the user: skip, do not fail
  std::string Why;
  std::string Output;  // what the work returned
};

namespace unprivileged_detail {

inline void WriteAllTo(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      return;
    }
    done += static_cast<std::size_t>(n);
  }
}

// Becomes the user for good; the reason when that fails.
inline std::string DropTo(const TestUser& user) {
  if (::geteuid() != 0) {
    return {};
  }
  if (::setgroups(user.Groups.size(), user.Groups.data()) != 0) {
    return std::string("setgroups: ") + std::strerror(errno);
  }
  if (::setgid(user.Gid) != 0) {
    return std::string("setgid: ") + std::strerror(errno);
  }
  if (::setuid(user.Uid) != 0) {
    return std::string("setuid: ") + std::strerror(errno);
  }
  if (::geteuid() == 0 || ::setuid(0) == 0) {
    return "the child is still root";
  }
  return {};
}

}  // namespace unprivileged_detail

// Runs work in a child process as UnprivilegedUser() and returns what it returned. The work
// must not use GoogleTest assertions (they would stay in the child): it reports in its text.
inline ChildResult RunUnprivileged(const std::function<std::string()>& work) {
  using namespace unprivileged_detail;
  ChildResult result;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    result.Why = std::string("pipe: ") + std::strerror(errno);
    return result;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    result.Why = std::string("fork: ") + std::strerror(errno);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return result;
  }
  if (child == 0) {
    ::close(pipeFds[0]);
    const std::string why = DropTo(UnprivilegedUser());
    WriteAllTo(pipeFds[1], why.empty() ? "+" + work() : "-" + why);
    ::close(pipeFds[1]);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
    result.Why = "the child did not finish its work";
    return result;
  }
  if (text[0] == '-') {
    result.NoUser = true;
    result.Why = "cannot become an unprivileged user: " + text.substr(1);
    return result;
  }
  result.Ran = true;
  result.Output = text.substr(1);
  return result;
}
