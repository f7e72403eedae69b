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

// A copy of the file under a name that is not there: written whole under a hidden name first,
// so that a program killed in the middle leaves no cut copy under the backup's name. 0, or the
// error (EEXIST: the name was taken meanwhile).
int CopyToNewName(const TWriteFolder& from, const std::string& fromName, const TWriteFolder& to,
                  const std::string& name) {
  TFd in{::openat(from.Fd(), fromName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK)};
  struct stat st {};
  if (in.fd < 0 || ::fstat(in.fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  return CreateNewFileIn(to, name, st.st_mode & 07777, [&](int out) {
    std::vector<char> buffer(std::size_t(1) << 20);
    for (;;) {
      const ssize_t n = ::read(in.fd, buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return 0;
      for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : EIO;
        done += w;
      }
    }
  });
}

// The previous version under a name that is free: a second name of the same file, else a copy.
int PlaceAt(const TWritePlace& place, const TWriteFolder& to, const std::string& name) {
  if (!place.ThroughLink() && place.Folder->SameFolder(to)) {
    if (::linkat(place.Folder->Fd(), place.Name.c_str(), to.Fd(), name.c_str(), 0) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
  }
  return CopyToNewName(*place.Folder, place.Name, to, name);
}

}  // namespace vorigeversie_detail

std::vector<std::filesystem::path> PreviousVersionNames(const std::filesystem::path& backup) {
  using namespace vorigeversie_detail;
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

TVorigeVersie KeepPreviousVersion(const TWritePlace& place, const std::filesystem::path& backup) {
  using namespace vorigeversie_detail;
  TVorigeVersie r;
  std::string waarom;  // why the backup name itself could not be had
  const auto oorzaak = [&](int e) {
    if (waarom.empty()) waarom = std::strerror(e);
  };
  const TWriteFolder& map = *place.GivenFolder;
  // Nothing to keep of a file that is not there yet.
  struct stat bestand {};
  if (::fstatat(place.Folder->Fd(), place.Name.c_str(), &bestand, AT_SYMLINK_NOFOLLOW) != 0) return r;
  // The cause before the path: the status bar cuts a long path, not what became of the copy.
  const auto mislukt = [&](const std::string& cause, const fs::path& naam) {
    r.Melding = Vertaal("De vorige versie kon niet bewaard worden") + " (" + cause + "): " + PathToUtf8(naam);
    return r;
  };
  const std::vector<fs::path> namen = PreviousVersionNames(backup);
  for (std::size_t i = 0; i < namen.size(); ++i) {
    const fs::path& naam = namen[i];
    const std::string entry = PathToUtf8(naam.filename());
    struct stat st {};
    if (::fstatat(map.Fd(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      // The backup name is the network's own, whoever's file stands there: it goes when the
      // folder lets it. A name of this user's own is only ever this user's file.
      if (i > 0 && (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) continue;
      if (::unlinkat(map.Fd(), entry.c_str(), 0) != 0) {
        oorzaak(errno);
        continue;
      }
    } else if (errno != ENOENT) {
      oorzaak(errno);
      continue;
    }
    const int e = PlaceAt(place, map, entry);
    if (e == EEXIST) {
      oorzaak(e);
      continue;  // taken meanwhile: never written onto
    }
    if (e != 0) return mislukt(std::strerror(e), naam);
    r.BewaardAls = PathToUtf8(naam);
    if (i > 0)
      r.Melding = Vertaal("De vorige versie is bewaard als") + " " + entry + " (" + PathToUtf8(backup.filename()) + " " +
                  Vertaal("kon niet vervangen worden") + ": " + waarom + "): " + r.BewaardAls;
    return r;
  }
  return mislukt(waarom, backup);
}

TVorigeVersie KeepPreviousVersion(const std::filesystem::path& path, const std::filesystem::path& backup) {
  TWritePlace place;
  try {
    place = OpenWritePlace(path);
    // The backup beside the name as given, wherever that is.
    if (backup.parent_path() != path.parent_path())
      place.GivenFolder = OpenWriteFolder(backup.parent_path(), PathToUtf8(backup));
  } catch (const std::exception& e) {
    TVorigeVersie r;
    r.Melding = Vertaal("De vorige versie kon niet bewaard worden") + " (" +
                WriteFailureCause(e) + "): " + PathToUtf8(backup);
    return r;
  }
  return KeepPreviousVersion(place, backup);
}

}  // namespace wexa
