// The one writer: every file the program writes goes into its folder through that folder's
// descriptor, walked step by step, and is made whole under a temporary name before it takes
// its own.
#include "platform/envfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "platform/envfile_intern.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace envfile_detail {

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

// Whether someone but this user and the system may change what a folder holds.
bool OthersMayWrite(std::uint32_t uid, std::uint32_t mode) {
  return (uid != ::geteuid() && uid != 0) || (mode & (S_IWGRP | S_IWOTH)) != 0;
}

std::string WriteError(const std::string& name, const std::string& cause) {
  return "Fout bij het schrijven van bestand: " + name + " (" + cause + ")";
}

EWriteError WriteFault(TWriteFault fault, const std::string& name, const std::string& cause, int e = 0) {
  return EWriteError(fault, WriteError(name, cause), cause, e);
}

[[noreturn]] void Fail(TWriteFault fault, const std::string& name, const std::string& cause, int e = 0) {
  throw WriteFault(fault, name, cause, e);
}

[[noreturn]] void FailWrite(const std::string& name, int e) {
  throw EWriteError(TWriteFault::System, WriteError(name, ErrnoText(e)), ErrnoText(e), e);
}

[[noreturn]] void FailNotRegular(const std::string& name) {
  throw EWriteError(TWriteFault::NotRegular, "Geen gewoon bestand: " + name, "Geen gewoon bestand");
}

// A link that cannot be followed, and why (the system's error, e).
[[noreturn]] void FailLink(const std::string& name, int e) {
  Fail(TWriteFault::LinkNotFollowed, name, "koppeling niet te volgen: " + ErrnoText(e), e);
}

constexpr const char* OthersLink = "een koppeling van een andere gebruiker in een map die anderen mogen schrijven";
constexpr const char* OthersFile = "een bestand van een andere gebruiker in een map die alleen de eigenaar een bestand laat vervangen";

// How many links one walk follows before it takes them for a loop, as the system does.
constexpr int MaxLinks = 40;

// A step of a walk: the folder reached, held by a descriptor that may only serve as the base
// of further steps, and where it is.
struct TStep {
  Fd dir;
  std::filesystem::path path;
};

TStep Root(const std::string& name) {
  TStep s;
  s.dir.fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (s.dir.fd < 0) FailWrite(name, errno);
  s.path = "/";
  return s;
}

TStep Here(const std::string& name) {
  TStep s;
  s.dir.fd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (s.dir.fd < 0) FailWrite(name, errno);
  std::vector<char> buf(PATH_MAX);
  if (::getcwd(buf.data(), buf.size()) == nullptr) FailWrite(name, errno);
  s.path = buf.data();
  return s;
}

// A link is followed only when the user could have made it: the user's or the system's, or
// standing in a folder no one else may write. Refused otherwise, with the link named when it
// is a folder on the way (at is its path).
void JudgeLink(const Fd& folder, const struct stat& link, const std::string& name, const std::string& at) {
  struct stat dir {};
  if (link.st_uid == ::geteuid() || link.st_uid == 0) return;
  if (::fstat(folder.fd, &dir) == 0 && !OthersMayWrite(dir.st_uid, dir.st_mode)) return;
  Fail(TWriteFault::OthersLink, name, at.empty() ? std::string(OthersLink) : std::string(OthersLink) + ": " + at);
}

// What the link held by fd says.
std::string LinkText(const Fd& link, const std::string& name) {
  std::vector<char> buf(PATH_MAX + 1);
  const ssize_t n = ::readlinkat(link.fd, "", buf.data(), buf.size());
  if (n < 0) FailWrite(name, errno);
  if (static_cast<std::size_t>(n) >= buf.size()) FailWrite(name, ENAMETOOLONG);
  return std::string(buf.data(), static_cast<std::size_t>(n));
}

// Walks the parts from the step, each relative to the one before, following the links that
// may be followed; at the end the step holds the folder they lead to.
void Walk(TStep& step, const std::filesystem::path& rest, int& links, const std::string& name) {
  std::vector<std::string> todo;
  for (const std::filesystem::path& part : rest) todo.push_back(PathToUtf8(part));
  std::reverse(todo.begin(), todo.end());
  while (!todo.empty()) {
    const std::string part = std::move(todo.back());
    todo.pop_back();
    if (part.empty() || part == "." || part == "/") continue;
    if (part == "..") {
      if (step.path == "/") continue;
      Fd up{::openat(step.dir.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC)};
      if (up.fd < 0) FailWrite(name, errno);
      std::swap(step.dir.fd, up.fd);
      step.path = step.path.parent_path();
      continue;
    }
    Fd next{::openat(step.dir.fd, part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)};
    struct stat st {};
    if (next.fd < 0 || ::fstat(next.fd, &st) != 0) FailWrite(name, errno);
    if (S_ISDIR(st.st_mode)) {
      std::swap(step.dir.fd, next.fd);
      step.path /= PathFromUtf8(part);
      continue;
    }
    if (!S_ISLNK(st.st_mode)) FailWrite(name, ENOTDIR);
    JudgeLink(step.dir, st, name, PathToUtf8(step.path / PathFromUtf8(part)));
    if (++links > MaxLinks) FailWrite(name, ELOOP);
    const std::filesystem::path target = PathFromUtf8(LinkText(next, name));
    if (target.is_absolute()) step = Root(name);
    std::vector<std::string> parts;
    for (const std::filesystem::path& p : target) parts.push_back(PathToUtf8(p));
    for (auto p = parts.rbegin(); p != parts.rend(); ++p) todo.push_back(*p);
  }
}

std::shared_ptr<TWriteFolder> Folder(TStep&& step, const std::string& name) {
  // A descriptor that can list the folder and flush it, where the user may read it.
  const int readable = ::openat(step.dir.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int fd = readable;
  if (fd < 0) {
    fd = step.dir.fd;
    step.dir.fd = -1;
  }
  auto folder = std::make_shared<TWriteFolder>(fd, std::move(step.path));
  if (folder->Fd() < 0) FailWrite(name, EBADF);
  return folder;
}

TStep StepTo(const std::filesystem::path& folder, const std::string& name) {
  TStep step = folder.is_absolute() ? Root(name) : Here(name);
  int links = 0;
  Walk(step, folder, links, name);
  return step;
}

// The name part of a path a file is written to; a path that names a folder names none.
std::string FileNamePart(const std::filesystem::path& path, const std::string& name) {
  const std::string file = PathToUtf8(path.filename());
  if (file.empty() || file == "." || file == "..") FailNotRegular(name);
  return file;
}

// The place of a write: the folder walked to and the name in it, a link under the name
// followed (by the rule of links) to the regular file it leads to.
TWritePlace Place(const std::filesystem::path& path) {
  const std::string name = PathToUtf8(path);
  TWritePlace place;
  place.Given = path;
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  TStep step = StepTo(folder, name);
  std::string file = FileNamePart(path, name);
  int links = 0;
  bool throughLink = false;
  for (;;) {
    Fd at{::openat(step.dir.fd, file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)};
    struct stat st {};
    if (at.fd < 0 || ::fstat(at.fd, &st) != 0) {
      const int e = errno;
      // A link that leads to nothing is never replaced by a file of our own.
      if (throughLink) FailLink(name, e);
      if (e != ENOENT) FailWrite(name, e);
      break;  // a new file
    }
    if (!S_ISLNK(st.st_mode)) {
      if (throughLink && !S_ISREG(st.st_mode)) FailNotRegular(name);
      break;
    }
    JudgeLink(step.dir, st, name, {});
    if (++links > MaxLinks) FailLink(name, ELOOP);
    const std::filesystem::path target = PathFromUtf8(LinkText(at, name));
    if (!throughLink) {
      // The name as given keeps its folder: what belongs beside it goes there.
      place.GivenName = file;
      TStep copy;
      copy.dir.fd = ::openat(step.dir.fd, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
      copy.path = step.path;
      if (copy.dir.fd < 0) FailWrite(name, errno);
      place.GivenFolder = Folder(std::move(copy), name);
      throughLink = true;
    }
    if (target.is_absolute()) step = Root(name);
    try {
      Walk(step, target.parent_path(), links, name);
    } catch (const EWriteError& e) {
      if (e.Fault() == TWriteFault::OthersLink) throw;
      FailLink(name, e.Errno() != 0 ? e.Errno() : ENOENT);
    }
    file = FileNamePart(target, name);
  }
  place.Folder = Folder(std::move(step), name);
  place.Name = file;
  if (!throughLink) {
    place.GivenFolder = place.Folder;
    place.GivenName = place.Name;
  }
  return place;
}

// The places held on this thread from their judgement to their write, the innermost last.
thread_local TWritePlaceHold* HeldPlaces = nullptr;

}  // namespace envfile_detail

TWriteFolder::TWriteFolder(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return;
  }
  dev_ = static_cast<std::uint64_t>(st.st_dev);
  ino_ = static_cast<std::uint64_t>(st.st_ino);
  uid_ = st.st_uid;
  mode_ = st.st_mode;
  readable_ = (::fcntl(fd_, F_GETFL) & O_PATH) == 0;
}

TWriteFolder::~TWriteFolder() {
  if (fd_ >= 0) ::close(fd_);
}

TWriteFolder::TWriteFolder(TWriteFolder&& other) noexcept { *this = std::move(other); }

TWriteFolder& TWriteFolder::operator=(TWriteFolder&& other) noexcept {
  if (this == &other) return *this;
  if (fd_ >= 0) ::close(fd_);
  fd_ = std::exchange(other.fd_, -1);
  path_ = std::move(other.path_);
  dev_ = other.dev_;
  ino_ = other.ino_;
  uid_ = other.uid_;
  mode_ = other.mode_;
  readable_ = other.readable_;
  return *this;
}

bool TWriteFolder::OthersMayWrite() const { return envfile_detail::OthersMayWrite(uid_, mode_); }

bool TWriteFolder::SameFolder(const TWriteFolder& other) const { return dev_ == other.dev_ && ino_ == other.ino_; }

bool TWriteFolder::KeepsFileOf(std::uint32_t uid) const {
  const std::uint32_t me = ::geteuid();
  return (mode_ & S_ISVTX) != 0 && me != 0 && uid != me && uid_ != me;
}

std::shared_ptr<TWriteFolder> OpenWriteFolder(const std::filesystem::path& folder, const std::string& name) {
  using namespace envfile_detail;
  return Folder(StepTo(folder.empty() ? std::filesystem::path(".") : folder, name), name);
}

TWritePlace OpenWritePlace(const std::filesystem::path& path) { return envfile_detail::Place(path); }

TWritePlaceHold::TWritePlaceHold(TWritePlace place)
    : place_(std::move(place)), previous_(envfile_detail::HeldPlaces) {
  envfile_detail::HeldPlaces = this;
}

TWritePlaceHold::~TWritePlaceHold() {
  // Wherever it stands in the chain: a hold may end before one that was made after it.
  TWritePlaceHold** link = &envfile_detail::HeldPlaces;
  while (*link != nullptr && *link != this) link = &(*link)->previous_;
  if (*link == this) *link = previous_;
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

namespace envfile_detail {

// What stands under the name is replaced only when it is a regular file: never a named pipe,
// a folder or a device someone put there. A file that is there and that the user may not write
// is not replaced either, though the folder would let a new file take its name: no write
// permission at all (which rights that ignore permissions would pass over), or none for this
// user, or another user's in a folder whose sticky bit keeps it.
void RefuseProtectedFile(const TWritePlace& place, const std::string& name) {
  struct stat st {};
  const int dir = place.Folder->Fd();
  if (::fstatat(dir, place.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISREG(st.st_mode)) FailNotRegular(name);
  // The system would refuse the rename over it ("Operation not permitted"): said for what it is.
  if (place.Folder->KeepsFileOf(st.st_uid)) Fail(TWriteFault::Protected, name, Vertaal(OthersFile), EPERM);
  const bool noneMayWrite = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (noneMayWrite || (::faccessat(dir, place.Name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES))
    throw EWriteError(TWriteFault::Protected, name + " " + Vertaal("is beschermd tegen overschrijven."), {}, EACCES);
}

std::string RandomLetters(int count) {
  static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mutex slot;
  static std::mt19937_64 random{std::random_device{}()};
  const std::lock_guard<std::mutex> lock(slot);
  std::string text;
  for (int i = 0; i < count; ++i) text += letters[random() % (sizeof letters - 1)];
  return text;
}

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

// The base of the temporary names of a file: the dot, its name (shortened as FileNameBeside
// does) and a dot.
std::string TemporaryBase(const std::string& file) {
  const std::string own = FileNameBeside(".", file, ".XXXXXX");
  return own.substr(0, own.size() - 6);
}

// Removes what earlier writes of the same file left when their program ended before the
// rename. A temporary file is left alone while its writer holds its lock, when another user
// made it, and in its first minute (its writer may not have locked it yet).
void RemoveLeftTemporaries(const TWriteFolder& folder, std::string_view base) {
  if (!folder.Readable()) return;
  const int listing = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* d = ::fdopendir(listing);
  if (d == nullptr) {
    ::close(listing);
    return;
  }
  const time_t oldEnough = ::time(nullptr) - 60;
  while (const dirent* e = ::readdir(d)) {
    if (!IsTemporaryOf(e->d_name, base)) continue;
    Fd f{::openat(folder.Fd(), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_mtime > oldEnough || ::flock(f.fd, LOCK_EX | LOCK_NB) != 0)
      continue;
    struct stat now {};
    if (::fstatat(folder.Fd(), e->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino &&
        now.st_dev == st.st_dev)
      ::unlinkat(folder.Fd(), e->d_name, 0);
  }
  ::closedir(d);
}

// A new temporary file in the folder, made exclusively under base and six letters or digits,
// locked by its writer until it closes, so that no other write takes it for a leftover. Its
// name in entry.
int NewTemporary(const TWriteFolder& folder, const std::string& base, std::string& entry) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    entry = base + RandomLetters(6);
    const int fd = ::openat(folder.Fd(), entry.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}


// Whether a held place is still where it was judged to be: its folder's path leads to that
// very folder, and its name is no link now. Throws the cause otherwise.
void CheckHeldPlace(const TWritePlace& place, const std::string& name) {
  const std::shared_ptr<TWriteFolder> now = OpenWriteFolder(place.Folder->Path(), name);
  if (!now->SameFolder(*place.Folder))
    Fail(TWriteFault::Replaced, name, "de map " + PathToUtf8(place.Folder->Path()) + " is vervangen sinds hij werd beoordeeld");
  struct stat st {};
  if (::fstatat(place.Folder->Fd(), place.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    Fail(TWriteFault::Replaced, name, "het bestand is sinds het werd beoordeeld vervangen door een koppeling");
}

std::filesystem::path FolderPart(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Whether a write of path is one of the held place, however the path is spelt: the path itself,
// or a path whose folder leads, now, to the very folder the held path's own folder leads to, and
// the same name in it. A held folder swapped meanwhile is then found by both, and refused.
bool IsWriteOf(const TWritePlace& place, const std::filesystem::path& path, const std::string& name) {
  if (place.Given == path) return true;
  if (PathToUtf8(path.filename()) != PathToUtf8(place.Given.filename())) return false;
  try {
    return OpenWriteFolder(FolderPart(path), name)->SameFolder(*OpenWriteFolder(FolderPart(place.Given), name));
  } catch (const EWriteError&) {
    return false;  // one of them leads nowhere a write may go: that write is refused by its own walk
  }
}

const TWritePlaceHold* HeldPlaceOf(const std::filesystem::path& path, const std::string& name) {
  for (const TWritePlaceHold* h = HeldPlaces; h != nullptr; h = h->Previous())
    if (IsWriteOf(h->Place(), path, name)) return h;
  return nullptr;
}

}  // namespace envfile_detail

mode_t NewFileMode() { return 0666 & ~envfile_detail::CurrentUmask(); }

namespace envfile_detail {

// Where the system keeps a file's access list.
constexpr const char* AccessListName = "system.posix_acl_access";

// The access list of the file fd leads to (a descriptor that only locates it too), in the
// system's form, into list: empty where the file has none or its file system keeps none. False
// where it cannot be read.
bool ReadAccessList(int fd, std::string& list) {
  const std::string byName = DescriptorPath(fd).string();
  // A descriptor that only locates the file reads it through its name in /proc.
  const auto read = [&](void* into, std::size_t size) {
    const ssize_t n = ::fgetxattr(fd, AccessListName, into, size);
    return n < 0 && errno == EBADF ? ::getxattr(byName.c_str(), AccessListName, into, size) : n;
  };
  for (int attempt = 0; attempt < 8; ++attempt) {
    list.clear();
    ssize_t n = read(nullptr, 0);
    if (n > 0) {
      list.resize(static_cast<std::size_t>(n));
      n = read(list.data(), list.size());
    }
    if (n >= 0) {
      list.resize(static_cast<std::size_t>(n));
      return true;
    }
    list.clear();
    if (errno == ENODATA || errno == ENOTSUP || errno == ENOSYS) return true;
    if (errno != ERANGE) return false;  // ERANGE: the list grew between the two reads
  }
  return false;
}

}  // namespace envfile_detail

std::optional<TAccessList> ParseAccessList(std::string_view bytes) {
  // A version, then entries of a tag, permissions and an id, every number little-endian.
  constexpr std::uint32_t Version = 2;
  enum : std::uint16_t { Owner = 0x01, User = 0x02, OwningGroup = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };
  const auto number = [&](std::size_t at, int size) {
    std::uint32_t n = 0;
    for (int i = size - 1; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return n;
  };
  if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0 || number(0, 4) != Version) return std::nullopt;
  TAccessList list;
  int owners = 0, owningGroups = 0, others = 0, masks = 0;
  for (std::size_t at = 4; at < bytes.size(); at += 8) {
    const std::uint32_t tag = number(at, 2), perm = number(at + 2, 2), id = number(at + 4, 4);
    if (perm > 07) return std::nullopt;
    switch (tag) {
      case Owner: ++owners; break;
      case OwningGroup: ++owningGroups; list.Group = static_cast<mode_t>(perm); break;
      case Other: ++others; break;
      case Mask: ++masks; list.Extended = true; break;
      case User:
        list.Extended = true;
        list.Users.push_back({static_cast<uid_t>(id), static_cast<mode_t>(perm)});
        break;
      case Group:
        list.Extended = true;
        list.Groups.push_back({static_cast<gid_t>(id), static_cast<mode_t>(perm)});
        break;
      default: return std::nullopt;
    }
  }
  if (owners != 1 || owningGroups != 1 || others != 1 || masks > 1) return std::nullopt;
  return list;
}

namespace envfile_detail {

// The files this thread's writes gave fewer rights than the files they stand in place of, for
// every gathering that lives on it.
thread_local TNarrowedFiles* Gatherings = nullptr;

void NoteNarrowed(const std::string& name) {
  for (TNarrowedFiles* g = Gatherings; g != nullptr; g = g->Previous()) g->Add(name);
}

}  // namespace envfile_detail

TNarrowedFiles::TNarrowedFiles() : previous_(envfile_detail::Gatherings) { envfile_detail::Gatherings = this; }

TNarrowedFiles::~TNarrowedFiles() { envfile_detail::Gatherings = previous_; }

std::string NarrowedFileText(const std::string& name) {
  return Vertaal("Minder gebruikers mogen") + " " + name + " " +
         Vertaal("lezen of schrijven dan het oorspronkelijke bestand: de eigenaar, de groep of de toegangslijst kon "
                 "niet mee.");
}

std::string NarrowedFileShortText(const std::string& name) {
  return name + ": " + Vertaal("minder toegang, de rechten konden niet mee");
}

void TNarrowedFiles::Add(const std::string& name) {
  if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
}

TClassBounds BoundsInPlaceOf(const struct stat& old, const std::optional<TAccessList>& access, uid_t owner,
                             gid_t group) {
  if (!access) return {};
  const mode_t ownerMay = (old.st_mode >> 6) & 07, otherMay = old.st_mode & 07;
  // Beside a list that names users or groups the mode's group bits are its mask, the most any of
  // them may do; the file's group may do what its own entry says within it.
  const mode_t mask = access->Extended ? (old.st_mode >> 3) & 07 : 07;
  const mode_t groupMay = access->Group & mask;
  // Whoever the new file's group or all others may take in, being no longer its owner or no
  // longer singled out: the old owner and every user named (but the new owner).
  mode_t persons = old.st_uid != owner ? ownerMay : 07;
  for (const auto& [uid, may] : access->Users)
    if (uid != owner) persons &= may & mask;
  mode_t namedGroups = 07;
  for (const auto& [gid, may] : access->Groups) namedGroups &= may & mask;
  // In the old group, the group's members stay together and take in no one of all others; in
  // another group, its members and all others may be of any of the old classes.
  const bool sameGroup = group == old.st_gid;
  return {mode_t(persons & groupMay & (sameGroup ? 07 : namedGroups & otherMay)),
          mode_t(persons & otherMay & namedGroups & (sameGroup ? 07 : groupMay))};
}

int GiveAccessInPlaceOf(int fd, int oldFile, bool* narrowed) {
  using namespace envfile_detail;
  if (narrowed != nullptr) *narrowed = false;
  struct stat old {}, made {};
  if (::fstat(oldFile, &old) != 0 || ::fstat(fd, &made) != 0) return errno;
  std::string list;
  // What the old file let in, read once; nothing where its list cannot be read or understood.
  std::optional<TAccessList> access;
  if (ReadAccessList(oldFile, list))
    access = list.empty() ? std::optional(TAccessList{false, mode_t((old.st_mode >> 3) & 07), {}, {}})
                          : ParseAccessList(list);
  const bool extended = !access || access->Extended;
  const uid_t me = ::geteuid();
  mode_t mode = old.st_mode & 01777;
  if (me != 0 && old.st_uid != me) mode &= NewFileMode();
  // Only the administrator may give a file away; a user gives it a group of the user's own.
  const uid_t owner = me == 0 ? old.st_uid : static_cast<uid_t>(-1);
  bool group = made.st_gid == old.st_gid && (me != 0 || made.st_uid == old.st_uid);
  if (!group) group = ::fchown(fd, owner, old.st_gid) == 0;
  if (!group && me == 0) group = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  // A list the folder gives every new file is not the replaced file's: it goes.
  std::string given;
  if (!ReadAccessList(fd, given)) return errno != 0 ? errno : EIO;
  if (!given.empty() && ::fremovexattr(fd, AccessListName) != 0) return errno;
  struct stat now {};
  if (::fstat(fd, &now) != 0) return errno;
  // The mode as though the old file's list did not come along: the new file's group and all
  // others get no more than everyone they now take in had.
  const TClassBounds bounds = BoundsInPlaceOf(old, access, now.st_uid, now.st_gid);
  mode = (mode & ~mode_t(077)) | ((bounds.Group & (mode >> 3) & 07) << 3) | (bounds.Other & mode & 07);
  if (::fchmod(fd, mode) != 0) return errno;
  // The replaced file's list, where the new file is the same owner's and of the same group: the
  // same users and groups get in, and no others. Where it cannot be set the mode above stands.
  const bool sameOwners = now.st_uid == old.st_uid && now.st_gid == old.st_gid;
  if (access && access->Extended && sameOwners &&
      ::fsetxattr(fd, AccessListName, list.data(), list.size(), 0) == 0)
    return 0;
  if (narrowed != nullptr) {
    // Fewer users let in than before, the new owner aside: all others, the group, or someone the
    // list named.
    const mode_t mask = extended ? (old.st_mode >> 3) & 07 : 07;
    bool named = !access;
    if (access) {
      for (const auto& [uid, may] : access->Users) named = named || (uid != now.st_uid && (may & mask) != 0);
      for (const auto& [gid, may] : access->Groups) named = named || (may & mask) != 0;
    }
    const mode_t groupHad = access ? access->Group & mask : (old.st_mode >> 3) & 07;
    const mode_t groupHas = now.st_gid == old.st_gid ? (mode >> 3) & 07 : 0;
    *narrowed = named || (old.st_mode & 07 & ~mode) != 0 || (groupHad & ~groupHas) != 0;
  }
  return 0;
}

EWriteError NameFailure(const TWriteFolder& folder, const std::string& entry, int e, const std::string& name) {
  using namespace envfile_detail;
  struct stat st {};
  // Only a no-replacing take fails so: the name was free when it was looked at.
  if (e == EEXIST)
    return WriteFault(TWriteFault::Replaced, name, Vertaal("de naam werd genomen nadat hij vrij werd bevonden"), e);
  if (e == EPERM && ::fstatat(folder.Fd(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && folder.KeepsFileOf(st.st_uid))
    return S_ISLNK(st.st_mode) ? WriteFault(TWriteFault::OthersLink, name, OthersLink, e)
                               : WriteFault(TWriteFault::Protected, name, Vertaal(OthersFile), e);
  return WriteFault(TWriteFault::System, name, ErrnoText(e), e);
}

bool WriteInProgress(const std::filesystem::path& path) {
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  const std::string base = envfile_detail::TemporaryBase(PathToUtf8(path.filename()));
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

void ReplaceFileThrough(const std::filesystem::path& target, const std::function<void(const TTemporaryFile&)>& write,
                        const std::function<void(const TWritePlace&)>& beforeReplace) {
  using namespace envfile_detail;
  const std::string name = PathToUtf8(target);
  const TWritePlaceHold* held = HeldPlaceOf(target, name);
  if (held != nullptr) CheckHeldPlace(held->Place(), name);
  const TWritePlace place = held != nullptr ? held->Place() : OpenWritePlace(target);
  const TWriteFolder& folder = *place.Folder;
  RefuseProtectedFile(place, name);
  const std::string base = TemporaryBase(place.Name);
  RemoveLeftTemporaries(folder, base);
  std::string entry;
  Fd f{NewTemporary(folder, base, entry)};
  if (f.fd < 0) FailWrite(name, errno);
  const auto removeTemp = [&] { ::unlinkat(folder.Fd(), entry.c_str(), 0); };
  // The file replaced, held so that what it let others do is read of the very file.
  Fd old{::openat(folder.Fd(), place.Name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)};
  struct stat st {};
  const bool replaces = old.fd >= 0 && ::fstat(old.fd, &st) == 0 && S_ISREG(st.st_mode);
  try {
    write(TTemporaryFile{f.fd, DescriptorPath(f.fd), DescriptorPath(folder.Fd())});
    if (beforeReplace) beforeReplace(place);
  } catch (...) {
    removeTemp();
    throw;
  }
  // Who may read it is settled on the descriptor before it takes the name: no one the old file
  // kept out ever reads it. fsync flushes the file whichever descriptor wrote it.
  bool narrowed = false;
  int e = replaces ? GiveAccessInPlaceOf(f.fd, old.fd, &narrowed) : (::fchmod(f.fd, NewFileMode()) == 0 ? 0 : errno);
  if (e == 0 && ::fsync(f.fd) != 0) e = errno;
  if (e != 0) {
    removeTemp();
    FailWrite(name, e);
  }
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0) {
    e = errno;
    removeTemp();
    FailWrite(name, e);
  }
  if (::renameat(folder.Fd(), entry.c_str(), folder.Fd(), place.Name.c_str()) != 0) {
    e = errno;
    removeTemp();
    throw NameFailure(folder, place.Name, e, name);
  }
  // Make the rename itself durable.
  if (folder.Readable()) ::fsync(folder.Fd());
  if (narrowed) NoteNarrowed(name);
}

void ReplaceFileWith(const std::filesystem::path& target,
                     const std::function<void(int fd, const std::filesystem::path& temporary)>& write) {
  ReplaceFileThrough(target, [&](const TTemporaryFile& t) { write(t.Fd, t.Name); });
}

namespace envfile_detail {

// Whether a second name failed because the file system has none.
bool NoSecondNames(int e) { return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == EMLINK || e == ENOSYS; }

}  // namespace envfile_detail

TFileInMaking::TFileInMaking(const TWriteFolder& folder, const std::string& name) : folder_(folder) {
  using namespace envfile_detail;
  const std::string base = TemporaryBase(name);
  RemoveLeftTemporaries(folder, base);
  file_.fd = NewTemporary(folder, base, entry_);
  if (file_.fd < 0) {
    error_ = errno;
    entry_.clear();
  }
}

TFileInMaking::TFileInMaking(const TWriteFolder& folder, const std::string& name, const TWriteFolder& from,
                             const std::string& fromName)
    : folder_(folder), secondName_(true) {
  using namespace envfile_detail;
  const std::string base = TemporaryBase(name);
  RemoveLeftTemporaries(folder, base);
  error_ = EEXIST;
  for (int attempt = 0; attempt < 100 && error_ == EEXIST; ++attempt) {
    const std::string entry = base + RandomLetters(6);
    error_ = ::linkat(from.Fd(), fromName.c_str(), folder.Fd(), entry.c_str(), 0) == 0 ? 0 : errno;
    if (error_ == 0) entry_ = entry;
  }
  if (error_ != 0) {
    if (NoSecondNames(error_) || error_ == EXDEV) error_ = ENOTSUP;
    return;
  }
  // Held like every temporary, so that no other write takes it for a leftover.
  file_.fd = ::openat(folder.Fd(), entry_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file_.fd >= 0) ::flock(file_.fd, LOCK_EX);
}

TFileInMaking::~TFileInMaking() {
  if (!entry_.empty()) ::unlinkat(folder_.Fd(), entry_.c_str(), 0);
}

namespace envfile_detail {

// A file in the making on the disk: fsync flushes the file whichever descriptor wrote it.
int Flush(int fd) { return fd >= 0 && ::fsync(fd) != 0 ? errno : 0; }

}  // namespace envfile_detail

int TFileInMaking::Finish(mode_t mode) {
  if (entry_.empty()) return error_ != 0 ? error_ : EBADF;
  if (!secondName_ && ::fchmod(file_.fd, mode & 01777) != 0) return errno;
  return envfile_detail::Flush(file_.fd);
}

int TFileInMaking::FinishCopyOf(int original) {
  if (entry_.empty()) return error_ != 0 ? error_ : EBADF;
  if (!secondName_) {
    if (const int e = GiveAccessInPlaceOf(file_.fd, original, &narrowed_); e != 0) return e;
  }
  return envfile_detail::Flush(file_.fd);
}

int TFileInMaking::TakeName(const std::string& name, bool replace) {
  if (entry_.empty()) return error_ != 0 ? error_ : EBADF;
  int e = 0;
  if (replace) {
    e = ::renameat(folder_.Fd(), entry_.c_str(), folder_.Fd(), name.c_str()) == 0 ? 0 : errno;
  } else if (::linkat(folder_.Fd(), entry_.c_str(), folder_.Fd(), name.c_str(), 0) == 0) {
    // A second name fails when the name is taken; the temporary name goes after it.
    ::unlinkat(folder_.Fd(), entry_.c_str(), 0);
  } else {
    e = errno;
    // No second names here: a rename that refuses a name that is there.
    if (envfile_detail::NoSecondNames(e))
      e = ::renameat2(folder_.Fd(), entry_.c_str(), folder_.Fd(), name.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
  }
  if (e != 0) return e;
  // A rename onto a second name of the same file leaves both names: the temporary one goes.
  struct stat made {}, left {};
  if (replace && file_.fd >= 0 && ::fstat(file_.fd, &made) == 0 &&
      ::fstatat(folder_.Fd(), entry_.c_str(), &left, AT_SYMLINK_NOFOLLOW) == 0 && left.st_ino == made.st_ino &&
      left.st_dev == made.st_dev)
    ::unlinkat(folder_.Fd(), entry_.c_str(), 0);
  entry_.clear();
  // The name itself on the disk.
  if (folder_.Readable()) ::fsync(folder_.Fd());
  if (narrowed_) envfile_detail::NoteNarrowed(PathToUtf8(folder_.Path() / PathFromUtf8(name)));
  return 0;
}

int CreateNewFileIn(const TWriteFolder& folder, const std::string& name, mode_t mode,
                    const std::function<int(int fd)>& fill) {
  using namespace envfile_detail;
  int e = 0;
  {
    // On the disk before it has a name: after a power cut the name holds all of it or is not there.
    TFileInMaking made(folder, name);
    if (made.Error() != 0) return made.Error();
    e = fill(made.Fd());
    if (e == 0) e = made.Finish(mode);
    if (e != 0) return e;
    e = made.TakeName(name, false);
    if (e != EINVAL && e != ENOSYS && e != ENOTSUP && e != EOPNOTSUPP) return e;
  }
  // Nor that: made under its name at once and written there, held while it is written.
  Fd direct{::openat(folder.Fd(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
  if (direct.fd < 0) return errno;
  ::flock(direct.fd, LOCK_EX);
  e = fill(direct.fd);
  if (e == 0 && ::fchmod(direct.fd, mode & 01777) != 0) e = errno;
  if (e == 0 && ::fsync(direct.fd) != 0) e = errno;
  if (e != 0) {
    ::unlinkat(folder.Fd(), name.c_str(), 0);
    return e;
  }
  if (folder.Readable()) ::fsync(folder.Fd());
  return 0;
}

void CopyAllBytes(int from, int to, const std::string& name) {
  std::vector<char> buffer(std::size_t(1) << 20);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) envfile_detail::FailWrite(name, errno);
    if (n == 0) return;
    WriteAllBytes(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)), name);
  }
}

std::string WriteFailureCause(const std::exception& e) {
  const auto* write = dynamic_cast<const EWriteError*>(&e);
  return write != nullptr && !write->Cause().empty() ? write->Cause() : std::string(e.what());
}

void WriteAllBytes(int fd, std::string_view bytes, const std::string& name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing would repeat for ever; it is a failure of the device.
    if (n <= 0) envfile_detail::FailWrite(name, n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
}

void MakeFilePrivate(const std::filesystem::path& path) {
  const std::string name = PathToUtf8(path);
  const TWritePlace place = OpenWritePlace(path);
  const int dir = place.Folder->Fd();
  envfile_detail::Fd f{::openat(dir, place.Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
  if (f.fd >= 0) return;
  if (errno != EEXIST) envfile_detail::FailWrite(name, errno);
  // The file the writes replace: never a link's own mode, nor what another user swapped in.
  f.fd = ::openat(dir, place.Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (f.fd < 0 || ::fstat(f.fd, &st) != 0) envfile_detail::FailWrite(name, errno);
  if (!S_ISREG(st.st_mode)) envfile_detail::FailNotRegular(name);
  if (::fchmod(f.fd, 0600) != 0) envfile_detail::FailWrite(name, errno);
}

void WriteCacheFile(const std::filesystem::path& path, std::string_view bytes) {
  using namespace envfile_detail;
  const std::string name = PathToUtf8(path);
  const std::shared_ptr<TWriteFolder> folder = OpenWriteFolder(path.parent_path(), name);
  const std::string file = FileNamePart(path, name);
  std::string entry;
  Fd f{NewTemporary(*folder, TemporaryBase(file), entry)};
  if (f.fd < 0) FailWrite(name, errno);
  const auto fail = [&](int e) {
    ::unlinkat(folder->Fd(), entry.c_str(), 0);
    FailWrite(name, e);
  };
  try {
    WriteAllBytes(f.fd, bytes, name);
  } catch (...) {
    ::unlinkat(folder->Fd(), entry.c_str(), 0);
    throw;
  }
  // A shared cache serves every user of it.
  if (::fchmod(f.fd, NewFileMode()) != 0) fail(errno);
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0 || ::renameat(folder->Fd(), entry.c_str(), folder->Fd(), file.c_str()) != 0) fail(errno);
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const std::function<void(const TWritePlace& place)>& beforeReplace) {
  const std::string name = PathToUtf8(target);
  ReplaceFileThrough(
      target,
      [&](const TTemporaryFile& t) {
        WriteAllBytes(t.Fd, bytes, name);
        // Only a request to start writing; the fsync that follows makes the bytes durable.
        if (beforeReplace) ::sync_file_range(t.Fd, 0, 0, SYNC_FILE_RANGE_WRITE);
      },
      beforeReplace);
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const std::function<void()>& beforeReplace) {
  std::function<void(const TWritePlace&)> withPlace;
  if (beforeReplace) withPlace = [&](const TWritePlace&) { beforeReplace(); };
  WriteFileAtomically(target, bytes, withPlace);
}

}  // namespace wexa
