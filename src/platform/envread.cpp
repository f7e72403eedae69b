// Reading whole files, and their first bytes, with a bound.
#include "platform/envfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/envfile_intern.h"
#include "platform/errors.h"

namespace wexa {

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

// The whole of an open regular file of size bytes, within the bound.
std::string ReadWhole(const Fd& f, std::uintmax_t size, std::uintmax_t maxBytes, const std::string& name) {
  if (size > maxBytes) throw EWexaError("Bestand is te groot: " + name);
  // At most one byte more than the status gives: a file whose content runs on past its
  // size (as those of the kernel's own file systems do) is refused at once, not read to
  // the bound.
  std::string bytes = ReadUpTo(f, static_cast<std::size_t>(size) + 1, name);
  if (bytes.size() > size) throw EWexaError("Bestand is langer dan zijn opgegeven grootte: " + name);
  return bytes;
}

}  // namespace envfile_detail

std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  const std::string name = PathToUtf8(path);
  envfile_detail::Fd f;
  const std::uintmax_t size = envfile_detail::OpenRegularFile(path, name, f);
  return envfile_detail::ReadWhole(f, size, maxBytes, name);
}

TOwnFile ReadOwnFileBytes(const std::filesystem::path& path, std::string& bytes, std::uintmax_t maxBytes) {
  const std::string name = PathToUtf8(path);
  bytes.clear();
  // What stands under the name is opened as it is: a link is not followed, and a named pipe
  // does not hold the open up. It is judged on that descriptor, and read from it.
  envfile_detail::Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY)};
  struct stat st {};
  // What stands there, by its kind first: the user's own link is a link, not another user's.
  const auto found = [&] {
    if (S_ISLNK(st.st_mode)) return TOwnFile::Link;
    if (!S_ISREG(st.st_mode)) return TOwnFile::NotRegular;
    return st.st_uid != ::geteuid() ? TOwnFile::Other : TOwnFile::Read;
  };
  if (f.fd < 0) {
    const int e = errno;
    if (e == ENOENT || e == ENOTDIR) return TOwnFile::Missing;
    // Another user's file, closed to this user, is no file of the user's own either.
    if (::lstat(path.c_str(), &st) != 0) return e == ELOOP ? TOwnFile::Link : TOwnFile::Other;
    if (found() != TOwnFile::Read) return found();
    throw EWexaError("Kan bestand niet openen: " + name + " (" + envfile_detail::ErrnoText(e) + ")");
  }
  if (::fstat(f.fd, &st) != 0) throw EWexaError("Kan bestand niet openen: " + name + " (" + envfile_detail::ErrnoText(errno) + ")");
  if (found() != TOwnFile::Read) return found();
  bytes = envfile_detail::ReadWhole(f, static_cast<std::uintmax_t>(st.st_size), maxBytes, name);
  return TOwnFile::Read;
}

std::string ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes) {
  const std::string name = PathToUtf8(path);
  envfile_detail::Fd f;
  envfile_detail::OpenRegularFile(path, name, f);
  return envfile_detail::ReadUpTo(f, maxBytes, name);
}

}  // namespace wexa
