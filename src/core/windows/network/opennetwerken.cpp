#include "core/windows/network/opennetwerken.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

struct TOpenWindows {
  std::mutex Slot;
  std::vector<TNetwerkVenster*> Windows;
};

TOpenWindows& Open() {
  static TOpenWindows open;
  return open;
}

}  // namespace

void NetworkWindowOpened(TNetwerkVenster* window) {
  TOpenWindows& open = Open();
  const std::lock_guard<std::mutex> lock(open.Slot);
  open.Windows.push_back(window);
}

void NetworkWindowClosed(TNetwerkVenster* window) {
  TOpenWindows& open = Open();
  const std::lock_guard<std::mutex> lock(open.Slot);
  std::erase(open.Windows, window);
}

bool IsOpenNetworkFile(const TWritePlace& place) {
  struct stat at {};
  if (::fstatat(place.Folder->Fd(), place.Name.c_str(), &at, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(at.st_mode))
    return false;
  TOpenWindows& open = Open();
  const std::lock_guard<std::mutex> lock(open.Slot);
  return std::any_of(open.Windows.begin(), open.Windows.end(), [&](TNetwerkVenster* w) {
    const TNetwerk* n = w->Netwerk();
    struct stat st {};
    return n != nullptr && !n->FileNaam.empty() && ::stat(PathFromUtf8(n->FileNaam).c_str(), &st) == 0 &&
           st.st_dev == at.st_dev && st.st_ino == at.st_ino;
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
