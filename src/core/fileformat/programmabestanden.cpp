#include "core/fileformat/programmabestanden.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "core/fileformat/openen.h"
#include "platform/envfile.h"
#include "platform/utf8.h"

namespace wexa {

namespace programmabestanden_detail {

// A file there whose first line is a network file's version tag, whatever its size.
bool LooksLikeNetworkFile(const TWritePlace& place) {
  const TFd f{::openat(place.Folder->Fd(), place.Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  char bytes[64];
  const ssize_t n = f.fd < 0 ? -1 : ::pread(f.fd, bytes, sizeof bytes, 0);
  if (n <= 0) return false;
  const std::string head(bytes, static_cast<std::size_t>(n));
  return GetNetworkFileVersionCode(Trim(head.substr(0, head.find_first_of("\r\n")))) > 0;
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
