#include "platform/envfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace envfile_detail {

// Closes a file descriptor at the end of a scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string ErrnoText(int e) { return std::strerror(e); }

// The process's file creation mask, read without changing it (umask() would
// change it for every thread for a moment).
mode_t CurrentUmask() {
  const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 022;
  char buf[4096];
  const ssize_t n = ::read(fd, buf, sizeof buf - 1);
  ::close(fd);
  if (n <= 0) return 022;
  buf[n] = '\0';
  const char* p = std::strstr(buf, "Umask:");
  if (!p) return 022;
  return static_cast<mode_t>(std::strtoul(p + 6, nullptr, 8));
}

}  // namespace envfile_detail

std::string EnvironmentVariable(std::string_view name) {
  const std::string n(name);
  if (n.empty() || n.find('=') != std::string::npos) return {};
  const char* v = std::getenv(n.c_str());
  return v ? std::string(v) : std::string();
}

std::string EnvironmentVariableIgnoringCase(std::string_view name) {
  const std::string n(name);
  if (n.empty() || n.find('=') != std::string::npos) return {};
  if (const char* v = std::getenv(n.c_str())) return v;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    const std::size_t eq = entry.find('=');
    if (eq != std::string_view::npos && SameTextIgnoringCase(entry.substr(0, eq), name))
      return std::string(entry.substr(eq + 1));
  }
  return {};
}

std::string LoginName() {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_name)
    return result->pw_name;
  std::string name = EnvironmentVariable("LOGNAME");
  if (name.empty()) name = EnvironmentVariable("USER");
  return name;
}

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::optional<std::uintmax_t> FileSizeBytes(const std::filesystem::path& path) {
  envfile_detail::Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (f.fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(st.st_size);
}

std::optional<double> FileLastWriteDayNumber(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  using namespace std::chrono;
  const auto t = system_clock::time_point(duration_cast<system_clock::duration>(
      seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec)));
  return SystemTimeToDayNumber(t);
}

namespace envfile_detail {

// A regular file opened for reading, with its size from its status.
std::uintmax_t OpenRegularFile(const std::filesystem::path& path, const std::string& name, Fd& f) {
  // O_NONBLOCK keeps a named pipe from blocking the open; it is no regular file anyway.
  f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (f.fd < 0) throw EWexaError("Kan bestand niet openen: " + name + " (" + ErrnoText(errno) + ")");
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) throw EWexaError("Geen gewoon bestand: " + name);
  return static_cast<std::uintmax_t>(st.st_size);
}

// Up to count bytes from the start of the file.
std::string ReadUpTo(const Fd& f, std::size_t count, const std::string& name) {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(f.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EWexaError("Fout bij het lezen van bestand: " + name + " (" + ErrnoText(errno) + ")");
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace envfile_detail

std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  const std::string name = PathToUtf8(path);
  envfile_detail::Fd f;
  const std::uintmax_t size = envfile_detail::OpenRegularFile(path, name, f);
  if (size > maxBytes) throw EWexaError("Bestand is te groot: " + name);
  // At most one byte more than the status gives: a file whose content runs on past its
  // size (as those of the kernel's own file systems do) is refused at once, not read to
  // the bound.
  std::string bytes = envfile_detail::ReadUpTo(f, static_cast<std::size_t>(size) + 1, name);
  if (bytes.size() > size) throw EWexaError("Bestand is langer dan zijn opgegeven grootte: " + name);
  return bytes;
}

std::string ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes) {
  const std::string name = PathToUtf8(path);
  envfile_detail::Fd f;
  envfile_detail::OpenRegularFile(path, name, f);
  return envfile_detail::ReadUpTo(f, maxBytes, name);
}

namespace envfile_detail {

// A folder that only this user (and those with rights over every file) can write into.
bool IsOwnFolder(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace envfile_detail

std::filesystem::path PrivateFolderIn(const std::filesystem::path& base) {
  const std::string name = PathToUtf8(base);
  struct stat st {};
  if (::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw EWexaError("Geen map voor tijdelijke bestanden: " + name);
  if (envfile_detail::IsOwnFolder(st)) return base;
  const std::filesystem::path own = base / ("wexa-" + std::to_string(::geteuid()));
  if (::mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) {
    // Whoever made it: only a folder of this user that no one else may write serves.
    if (::lstat(own.c_str(), &st) == 0 && envfile_detail::IsOwnFolder(st)) return own;
  }
  // Taken by someone else: a folder of this run alone.
  static std::mutex slot;
  static std::vector<std::pair<std::filesystem::path, std::filesystem::path>> made;
  const std::lock_guard<std::mutex> lock(slot);
  for (const auto& [from, folder] : made)
    if (from == base && ::lstat(folder.c_str(), &st) == 0 && envfile_detail::IsOwnFolder(st)) return folder;
  std::string tmpl = PathToUtf8(base / "wexa-XXXXXX");
  if (::mkdtemp(tmpl.data()) == nullptr)
    throw EWexaError("Geen map voor tijdelijke bestanden in " + name + " (" + envfile_detail::ErrnoText(errno) + ")");
  made.emplace_back(base, std::filesystem::path(tmpl));
  return made.back().second;
}

std::filesystem::path ExistingPrivateFolderIn(const std::filesystem::path& base) {
  struct stat st {};
  if (::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  if (envfile_detail::IsOwnFolder(st)) return base;
  const std::filesystem::path own = base / ("wexa-" + std::to_string(::geteuid()));
  if (::lstat(own.c_str(), &st) == 0 && envfile_detail::IsOwnFolder(st)) return own;
  return {};
}

std::string FileNameBeside(std::string_view prefix, std::string_view name, std::string_view suffix) {
  constexpr std::size_t MaxName = NAME_MAX;
  if (prefix.size() + name.size() + suffix.size() <= MaxName)
    return std::string(prefix) + std::string(name) + std::string(suffix);
  uint32_t h = 2166136261u;  // FNV-1a: the same short name in every run
  for (const unsigned char c : name) h = (h ^ c) * 16777619u;
  char hex[10];
  std::snprintf(hex, sizeof hex, "~%08x", h);
  std::size_t keep = MaxName - prefix.size() - suffix.size() - 9;
  // Never in the middle of a character.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return std::string(prefix) + std::string(name.substr(0, keep)) + hex + std::string(suffix);
}

std::filesystem::path ResolveWriteTarget(const std::filesystem::path& path) {
  const std::string name = PathToUtf8(path);
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  // A link that another user made where others may write is no link of the user's choice.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  struct stat dir {};
  if (link.st_uid != ::geteuid() && link.st_uid != 0 &&
      (::stat(folder.c_str(), &dir) != 0 || (dir.st_mode & (S_IWGRP | S_IWOTH)) != 0))
    throw EWexaError("Fout bij het schrijven van bestand: " + name +
                     " (een koppeling van een andere gebruiker in een map die anderen mogen schrijven)");
  // A link is followed to the file it names; a link that leads nowhere, or round in a loop, is
  // never replaced by a file of our own.
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr)
    throw EWexaError("Fout bij het schrijven van bestand: " + name + " (koppeling niet te volgen: " +
                     envfile_detail::ErrnoText(errno) + ")");
  const std::filesystem::path resolved(real);
  std::free(real);
  struct stat again {};
  if (::lstat(path.c_str(), &again) != 0 || again.st_ino != link.st_ino || again.st_dev != link.st_dev)
    throw EWexaError("Fout bij het schrijven van bestand: " + name + " (de koppeling veranderde tijdens het schrijven)");
  struct stat st {};
  if (::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) throw EWexaError("Geen gewoon bestand: " + name);
  return resolved;
}

namespace envfile_detail {

// A file that is there and that the user may not write is not replaced either, though the
// folder would let a new file take its name: no write permission at all (which rights that
// ignore permissions would pass over), or none for this user.
void RefuseProtectedFile(const std::filesystem::path& path, const std::string& name) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const bool noneMayWrite = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (noneMayWrite || (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES))
    throw EWexaError(name + " " + Vertaal("is beschermd tegen overschrijven."));
}

// The temporary files of earlier writes of one file: base (the dot, the file's name, a dot)
// and six letters or digits, perhaps followed by a dot and six more (a library's own
// temporary beside ours).
bool IsTemporaryOf(std::string_view entry, std::string_view base) {
  if (!entry.starts_with(base)) return false;
  const std::string_view rest = entry.substr(base.size());
  const auto six = [](std::string_view t) {
    return t.size() == 6 && std::all_of(t.begin(), t.end(), [](char c) {
             return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
  };
  return six(rest) || (rest.size() == 13 && rest[6] == '.' && six(rest.substr(0, 6)) && six(rest.substr(7)));
}

// Removes what earlier writes of the same file left when their program ended before the
// rename. A temporary file is left alone while its writer holds its lock, when another user
// made it, and in its first minute (its writer may not have locked it yet).
void RemoveLeftTemporaries(const std::filesystem::path& dir, std::string_view base) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  const time_t oldEnough = ::time(nullptr) - 60;
  while (const dirent* e = ::readdir(d)) {
    if (!IsTemporaryOf(e->d_name, base)) continue;
    Fd f{::openat(::dirfd(d), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_mtime > oldEnough || ::flock(f.fd, LOCK_EX | LOCK_NB) != 0)
      continue;
    struct stat now {};
    if (::fstatat(::dirfd(d), e->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino &&
        now.st_dev == st.st_dev)
      ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

}  // namespace envfile_detail

bool WriteInProgress(const std::filesystem::path& path) {
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  const std::string own = FileNameBeside(".", PathToUtf8(path.filename()), ".XXXXXX");
  const std::string_view base = std::string_view(own).substr(0, own.size() - 6);
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return false;
  bool busy = false;
  while (const dirent* e = busy ? nullptr : ::readdir(d)) {
    if (!envfile_detail::IsTemporaryOf(e->d_name, base)) continue;
    envfile_detail::Fd f{::openat(::dirfd(d), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    busy = f.fd >= 0 && ::flock(f.fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  }
  ::closedir(d);
  return busy;
}

void ReplaceFileWith(const std::filesystem::path& target,
                     const std::function<void(int fd, const std::filesystem::path& temporary)>& write) {
  const std::string name = PathToUtf8(target);
  const std::filesystem::path path = ResolveWriteTarget(target);
  const auto fail = [&](int e) {
    throw EWexaError("Fout bij het schrijven van bestand: " + name + " (" + envfile_detail::ErrnoText(e) + ")");
  };
  envfile_detail::RefuseProtectedFile(path, name);
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  const std::string own = FileNameBeside(".", PathToUtf8(path.filename()), ".XXXXXX");
  envfile_detail::RemoveLeftTemporaries(dir, std::string_view(own).substr(0, own.size() - 6));
  std::string tmpl = PathToUtf8(dir / own);
  std::vector<char> tmpName(tmpl.begin(), tmpl.end());
  tmpName.push_back('\0');
  envfile_detail::Fd f{::mkostemp(tmpName.data(), O_CLOEXEC)};
  if (f.fd < 0) fail(errno);
  // Held until the descriptor closes: while it is, no other write of the file takes this one
  // for a leftover.
  ::flock(f.fd, LOCK_EX);
  const std::filesystem::path temporary(tmpName.data());
  const auto removeTemp = [&] { ::unlink(tmpName.data()); };
  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~envfile_detail::CurrentUmask());
  try {
    write(f.fd, temporary);
  } catch (...) {
    removeTemp();
    throw;
  }
  // fsync flushes the file whichever descriptor wrote it.
  if (::fchmod(f.fd, mode) != 0 || ::fsync(f.fd) != 0) {
    const int e = errno;
    removeTemp();
    fail(e);
  }
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0) {
    const int e = errno;
    removeTemp();
    fail(e);
  }
  if (::rename(tmpName.data(), path.c_str()) != 0) {
    const int e = errno;
    removeTemp();
    fail(e);
  }
  // Make the rename itself durable.
  envfile_detail::Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
}

std::string WriteFailureCause(const std::string& message, const std::string& name) {
  const std::size_t p = message.find(name + " (");
  if (name.empty() || p == std::string::npos || message.back() != ')') return message;
  const std::size_t begin = p + name.size() + 2;
  return message.substr(begin, message.size() - begin - 1);
}

void WriteAllBytes(int fd, std::string_view bytes, const std::string& name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing would repeat for ever; it is a failure of the device.
    if (n <= 0)
      throw EWexaError("Fout bij het schrijven van bestand: " + name + " (" +
                       envfile_detail::ErrnoText(n < 0 ? errno : EIO) + ")");
    done += static_cast<std::size_t>(n);
  }
}

void MakeFilePrivate(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  if (errno != EEXIST || ::chmod(path.c_str(), 0600) != 0)
    throw EWexaError("Fout bij het schrijven van bestand: " + PathToUtf8(path) + " (" + envfile_detail::ErrnoText(errno) + ")");
}

void WriteCacheFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::string name = PathToUtf8(path);
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::string tmpl = PathToUtf8(dir / FileNameBeside(".", PathToUtf8(path.filename()), ".XXXXXX"));
  envfile_detail::Fd f{::mkostemp(tmpl.data(), O_CLOEXEC)};
  const auto fail = [&](int e) {
    if (f.fd >= 0) ::unlink(tmpl.c_str());
    throw EWexaError("Fout bij het schrijven van bestand: " + name + " (" + envfile_detail::ErrnoText(e) + ")");
  };
  if (f.fd < 0) fail(errno);
  try {
    WriteAllBytes(f.fd, bytes, name);
  } catch (...) {
    ::unlink(tmpl.c_str());
    throw;
  }
  // A shared cache serves every user of it.
  if (::fchmod(f.fd, 0666 & ~envfile_detail::CurrentUmask()) != 0) fail(errno);
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0 || ::rename(tmpl.c_str(), path.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmpl.c_str());
    throw EWexaError("Fout bij het schrijven van bestand: " + name + " (" + envfile_detail::ErrnoText(e) + ")");
  }
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const std::function<void()>& beforeReplace) {
  const std::string name = PathToUtf8(target);
  ReplaceFileWith(target, [&](int fd, const std::filesystem::path&) {
    WriteAllBytes(fd, bytes, name);
    if (!beforeReplace) return;
    // Only a request to start writing; the fsync that follows makes the bytes durable.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    beforeReplace();
  });
}

}  // namespace wexa
