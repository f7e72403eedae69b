#include "core/fileformat/vorigeversie.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/envfile.h"
#include "platform/vertaal.h"

namespace wexa {

namespace vorigeversie_detail {

namespace fs = std::filesystem;

// How many names of its own beside the backup name a user may take.
constexpr int EigenNamen = 9;

struct TFd {
  int fd = -1;
  ~TFd() {
    if (fd >= 0) ::close(fd);
  }
};

// A copy of the file under a name that is not there: created exclusively, never through a
// link. 0, or the error (EEXIST: the name was taken meanwhile).
int CopyToNewName(const fs::path& from, const fs::path& to) {
  TFd in{::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat st {};
  if (in.fd < 0 || ::fstat(in.fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  TFd out{::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0666)};
  if (out.fd < 0) return errno;
  std::vector<char> buffer(std::size_t(1) << 20);
  int e = 0;
  for (;;) {
    const ssize_t n = ::read(in.fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      e = errno;
      break;
    }
    if (n == 0) break;
    for (ssize_t done = 0; done < n && e == 0;) {
      const ssize_t w = ::write(out.fd, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) e = w < 0 ? errno : EIO;
      else done += w;
    }
    if (e != 0) break;
  }
  if (e == 0 && ::fchmod(out.fd, st.st_mode & 07777) != 0) e = errno;
  const int fd = out.fd;
  out.fd = -1;
  if (::close(fd) != 0 && e == 0) e = errno;
  if (e != 0) ::unlink(to.c_str());
  return e;
}

// The previous version under a name that is free: a second name of the same file, else a copy.
int PlaceAt(const fs::path& path, const fs::path& name) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    if (::link(path.c_str(), name.c_str()) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
  }
  return CopyToNewName(path, name);
}

std::vector<fs::path> Candidates(const fs::path& backup) {
  std::string user = LoginName();
  if (user.empty() || user.find('/') != std::string::npos) user = std::to_string(::geteuid());
  const std::string stem = PathToUtf8(backup.stem());
  const std::string ext = PathToUtf8(backup.extension());
  std::vector<fs::path> names{backup};
  for (int i = 1; i <= EigenNamen; ++i) {
    const std::string own = " (" + user + (i == 1 ? std::string() : " " + std::to_string(i)) + ")" + ext;
    names.push_back(backup.parent_path() / PathFromUtf8(FileNameBeside("", stem, own)));
  }
  return names;
}

}  // namespace vorigeversie_detail

TVorigeVersie KeepPreviousVersion(const std::filesystem::path& path, const std::filesystem::path& backup) {
  using namespace vorigeversie_detail;
  TVorigeVersie r;
  std::string waarom;  // why the backup name itself could not be had
  const auto oorzaak = [&](int e) {
    if (waarom.empty()) waarom = std::strerror(e);
  };
  const std::vector<fs::path> namen = Candidates(backup);
  for (std::size_t i = 0; i < namen.size(); ++i) {
    const fs::path& naam = namen[i];
    struct stat st {};
    if (::lstat(naam.c_str(), &st) == 0) {
      // The backup name is the network's own, whoever's file stands there: it goes when the
      // folder lets it. A name of this user's own is only ever this user's file.
      if (i > 0 && (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) continue;
      if (::unlink(naam.c_str()) != 0) {
        oorzaak(errno);
        continue;
      }
    } else if (errno != ENOENT) {
      oorzaak(errno);
      continue;
    }
    const int e = PlaceAt(path, naam);
    if (e == EEXIST) {
      oorzaak(e);
      continue;  // taken meanwhile: never written onto
    }
    if (e != 0) {
      r.Melding = Vertaal("De vorige versie kon niet bewaard worden") + ": " + PathToUtf8(naam) + " (" +
                  std::strerror(e) + ").";
      return r;
    }
    r.BewaardAls = PathToUtf8(naam);
    if (i > 0)
      r.Melding = Vertaal("De vorige versie is bewaard als") + " " + r.BewaardAls + ": " + PathToUtf8(backup) + " " +
                  Vertaal("kon niet vervangen worden") + " (" + waarom + ").";
    return r;
  }
  r.Melding = Vertaal("De vorige versie kon niet bewaard worden") + ": " + PathToUtf8(backup) + " (" + waarom + ").";
  return r;
}

}  // namespace wexa
