#include "core/fileformat/vorigeversie.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "platform/envfile.h"
#include "platform/vertaal.h"

namespace wexa {

namespace vorigeversie_detail {

namespace fs = std::filesystem;

// How many names of its own beside the backup name a user may take.
constexpr int EigenNamen = 9;

// The previous version made whole under a hidden name beside the backup's: a second name of the
// file where the file system allows it, else a copy (a file reached through a link is copied,
// since a second name would name the link). 0, or the error.
int MakePrevious(const TWritePlace& place, const TWriteFolder& map, const std::string& backup,
                 std::optional<TFileInMaking>& previous) {
  if (!place.ThroughLink() && place.Folder->SameFolder(map)) {
    previous.emplace(map, backup, *place.Folder, place.Name);
    if (previous->Error() == 0) return previous->Finish(0);
    if (previous->Error() != ENOTSUP) return previous->Error();
  }
  TFd in{::openat(place.Folder->Fd(), place.Name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK)};
  struct stat st {};
  if (in.fd < 0 || ::fstat(in.fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  previous.emplace(map, backup);
  if (previous->Error() != 0) return previous->Error();
  try {
    CopyAllBytes(in.fd, previous->Fd(), backup);
  } catch (const EWriteError& e) {
    return e.Errno() != 0 ? e.Errno() : EIO;
  }
  // A copy of what stood there: read by no one the original kept out.
  return previous->FinishCopyOf(in.fd);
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

TVorigeVersie KeepPreviousVersion(const TWritePlace& place, const std::filesystem::path& backup,
                                  const TMayReplace& mayReplace) {
  using namespace vorigeversie_detail;
  TVorigeVersie r;
  std::string waarom;  // why the backup name itself could not be had, for the message
  const TWriteFolder& map = *place.GivenFolder;
  // Nothing to keep of a file that is not there yet.
  struct stat bestand {};
  if (::fstatat(place.Folder->Fd(), place.Name.c_str(), &bestand, AT_SYMLINK_NOFOLLOW) != 0) return r;
  // The cause before the path: the status bar cuts a long path, not what became of the copy.
  const auto mislukt = [&](const std::string& cause, const fs::path& naam) {
    r.Melding = Vertaal("De vorige versie kon niet bewaard worden") + " (" + cause + "): " + PathToUtf8(naam);
    return r;
  };
  // Whole before it takes a name: the older previous version stays under its name until then,
  // whatever stops the copy (a kill, a full disk).
  std::optional<TFileInMaking> vorige;
  if (const int e = MakePrevious(place, map, PathToUtf8(backup.filename()), vorige); e != 0) {
    r.NietGemaakt = e;
    return mislukt(std::strerror(e), backup);
  }
  const std::vector<fs::path> namen = PreviousVersionNames(backup);
  for (std::size_t i = 0; i < namen.size(); ++i) {
    const fs::path& naam = namen[i];
    const std::string entry = PathToUtf8(naam.filename());
    struct stat st {};
    int e = 0;
    if (::fstatat(map.Fd(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      // The backup name is the network's own, whoever's file stands there: it is replaced when
      // the folder lets it. A name of this user's own is only ever this user's file.
      if (i > 0 && (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) continue;
      // What the caller keeps stops the keeping under whichever name it stands: the next name
      // would only hide that it is there.
      if (mayReplace) {
        if (std::string weigering = mayReplace(map, entry); !weigering.empty()) {
          r.Melding = weigering;
          r.Weigering = std::move(weigering);
          return r;
        }
      }
      e = vorige->TakeName(entry, true);
    } else if (errno == ENOENT) {
      e = vorige->TakeName(entry, false);  // taken meanwhile: never written onto
    } else {
      e = errno;
    }
    if (e != 0) {
      if (!r.NietVervangen) {
        r.NietVervangen = NameFailure(map, entry, e, PathToUtf8(naam));
        waarom = r.NietVervangen->Cause();
      }
      continue;
    }
    r.BewaardAls = PathToUtf8(naam);
    if (i > 0)
      r.Melding = Vertaal("De vorige versie is bewaard als") + " " + entry + " (" + PathToUtf8(backup.filename()) + " " +
                  Vertaal("kon niet vervangen worden") + ": " + waarom + "): " + r.BewaardAls;
    return r;
  }
  return mislukt(waarom, backup);
}

TVorigeVersie KeepPreviousVersion(const std::filesystem::path& path, const std::filesystem::path& backup,
                                  const TMayReplace& mayReplace) {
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
  return KeepPreviousVersion(place, backup, mayReplace);
}

}  // namespace wexa
