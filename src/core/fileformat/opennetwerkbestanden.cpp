/*
 * Keeps one mutex-guarded list for the whole process, pairing each owner with a callback that
 * gives its current file name. Opening and closing change the list; the refusals for writers and
 * for dialogs both rest on one comparison, by device and inode rather than by path. The callbacks
 * run while the mutex is held, so one that calls back into these functions would deadlock.
 */
#include "core/fileformat/opennetwerkbestanden.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

struct TOpenFile {
  const void* Owner;
  std::function<std::string()> FileName;
};

struct TOpenFiles {
  std::mutex Slot;
  std::vector<TOpenFile> Files;
};

TOpenFiles& Open() {
  static TOpenFiles open;
  return open;
}

}  // namespace

void NetworkFileOpened(const void* owner, std::function<std::string()> fileName) {
  TOpenFiles& open = Open();
  const std::lock_guard<std::mutex> lock(open.Slot);
  // Dropping the earlier entry first keeps at most one per owner.
  std::erase_if(open.Files, [&](const TOpenFile& f) { return f.Owner == owner; });
  open.Files.push_back({owner, std::move(fileName)});
}

void NetworkFileClosed(const void* owner) {
  TOpenFiles& open = Open();
  const std::lock_guard<std::mutex> lock(open.Slot);
  std::erase_if(open.Files, [&](const TOpenFile& f) { return f.Owner == owner; });
}

bool IsOpenNetworkFile(const TWritePlace& place) {
  struct stat at {};
  // Nothing there, or a symbolic link itself, counts as not open.
  if (::fstatat(place.Folder->Fd(), place.Name.c_str(), &at, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(at.st_mode))
    return false;
  TOpenFiles& open = Open();
  const std::lock_guard<std::mutex> lock(open.Slot);
  return std::any_of(open.Files.begin(), open.Files.end(), [&](const TOpenFile& f) {
    // Calling an empty std::function would throw, so it counts as no name.
    const std::string name = f.FileName ? f.FileName() : std::string();
    struct stat st {};
    // Unlike the lookup above, stat follows links; a hard link matches by its inode.
    return !name.empty() && ::stat(PathFromUtf8(name).c_str(), &st) == 0 && st.st_dev == at.st_dev &&
           st.st_ino == at.st_ino;
  });
}

void RefuseOpenNetworkFile(const TWritePlace& place) {
  if (IsOpenNetworkFile(place)) throw EWexaError(Vertaal("het netwerkbestand van een geopend netwerk"));
}

std::string OpenNetworkFileRefusal(const std::string& path) {
  TWritePlace place;
  try {
    place = OpenWritePlace(PathFromUtf8(path));
  } catch (const std::exception&) {
    return {};
  }
  return IsOpenNetworkFile(place) ? path + " " + Vertaal("is het netwerkbestand van een geopend netwerk.") : std::string();
}

}  // namespace wexa
