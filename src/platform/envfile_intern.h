// What the files of the platform's file services share: the environment and file metadata
// (envfile.cpp), reading (envread.cpp), the one writer (envwrite.cpp) and the private folders
// for temporary files (envprivate.cpp).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>

namespace wexa::envfile_detail {

// Closes a file descriptor at the end of a scope.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(Fd&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd, other.fd);
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string ErrnoText(int e);

// A folder that only this user (and those with rights over every file) can write into.
bool IsOwnFolder(const struct stat& st);

// The temporary files of earlier writes of one file: base (the dot, the file's name, a dot)
// and six letters or digits, perhaps followed by a dot and six more (a library's own
// temporary beside ours).
bool IsTemporaryOf(std::string_view entry, std::string_view base);

}  // namespace wexa::envfile_detail
