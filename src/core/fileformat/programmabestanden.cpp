#include "core/fileformat/programmabestanden.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "core/fileformat/openen.h"
#include "platform/envfile.h"
#include "platform/utf8.h"

namespace wexa {

namespace programmabestanden_detail {

// A file there that the network reader would take for a network by its version tag, whatever
// its size or name.
bool LooksLikeNetworkFile(const TWritePlace& place) {
  const TFd f{::openat(place.Folder->Fd(), place.Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (f.fd < 0) return false;
  // One byte past the head tells whether the file goes on after it.
  std::string head(NetworkTagHeadBytes + 1, '\0');
  std::size_t got = 0;
  bool failed = false;  // after some of it: the rest is not known
  while (got < head.size()) {
    const ssize_t n = ::pread(f.fd, head.data() + got, head.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    failed = n < 0;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got == 0) return false;
  const bool more = failed || got > NetworkTagHeadBytes;
  return MayBeNetworkFile(std::string_view(head).substr(0, std::min(got, NetworkTagHeadBytes)), more);
}

}  // namespace programmabestanden_detail

TProgramFileKind ProgramFileKindOfName(const std::filesystem::path& name) {
  const std::string ext = AsciiUpperCase(PathToUtf8(name.extension()));
  struct TOwn {
    const char* Extension;
    TProgramFileKind Kind;
  };
  static constexpr TOwn own[] = {
      {".WNF", TProgramFileKind::Network},       {".~WNF", TProgramFileKind::PreviousNetwork},
      {".LOCK", TProgramFileKind::Lock},         {".NLF", TProgramFileKind::NetLocations},
      {".XLSX", TProgramFileKind::Workbook},     {".XLS", TProgramFileKind::Workbook},
      {".XLSM", TProgramFileKind::Workbook},     {".CTL", TProgramFileKind::Other},
      {".WRF", TProgramFileKind::Other},         {".WMC", TProgramFileKind::Other},
      {".DSK", TProgramFileKind::Other},         {".SET", TProgramFileKind::Other},
      {".CFG", TProgramFileKind::Other},         {".INI", TProgramFileKind::Other},
      {".KEY", TProgramFileKind::Other},
  };
  for (const TOwn& o : own)
    if (ext == o.Extension) return o.Kind;
  return TProgramFileKind::None;
}

TProgramFileKind ProgramFileKindAt(const std::filesystem::path& given, const TWritePlace& place) {
  const TProgramFileKind named = ProgramFileKindOfName(place.Path());
  // A previous version holds a network too, and is told as what it is.
  if (named == TProgramFileKind::PreviousNetwork) return named;
  if (programmabestanden_detail::LooksLikeNetworkFile(place)) return TProgramFileKind::Network;
  if (named != TProgramFileKind::None) return named;
  return ProgramFileKindOfName(given);
}

}  // namespace wexa
