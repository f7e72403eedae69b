#include "core/fileformat/afbeeldingen.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/fileformat/leesmeldingen.h"
#include "core/model/options.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

std::uintmax_t NetworkPicturesBoundBytes() {
  int32_t megabytes = DefaultNetworkPicturesMegabytes;
  if (ProgramOptions != nullptr && ProgramOptions->AfbeeldingenLimiet > 0) megabytes = ProgramOptions->AfbeeldingenLimiet;
  return static_cast<std::uintmax_t>(megabytes) << 20;
}

TNetworkPictures::TNetworkPictures(std::string_view networkFolder, std::uintmax_t boundBytes)
    : folder_(networkFolder), bound_(boundBytes) {}

std::shared_ptr<const TPicture> TNetworkPictures::Load(std::string_view name, TStringList& messages,
                                                       bool& errorFlag) {
  const std::string trimmed = Trim(name);
  if (trimmed.empty()) return nullptr;
  std::string portable = trimmed;
  std::replace(portable.begin(), portable.end(), '\\', '/');
  std::filesystem::path path = PathFromUtf8(portable);
  // A picture the drawing will lack is said once per file; the name stays in the object, so a
  // later read finds it once the file is there.
  const auto leftOut = [&](const char* why) {
    messages.Add(SayForm(leesmeldingen::PictureLeftOut, {trimmed, why}));
    return nullptr;
  };
  if (path.is_relative()) {
    if (folder_.empty()) {
      if (!byPath_.try_emplace("\n" + trimmed).second) return nullptr;
      return leftOut("een naam zonder map kan zonder netwerkbestand niet worden gevonden");
    }
    path = PathFromUtf8(folder_) / path;
  }
  // One file under several names (links, "./", "a/../") is still one picture.
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::canonical(path, error);
  const std::string key = PathToUtf8(error ? path.lexically_normal() : canonical);
  const auto known = byPath_.find(key);
  if (known != byPath_.end()) return known->second;
  std::shared_ptr<const TPicture>& entry = byPath_[key];
  const std::optional<std::uintmax_t> size = FileSizeBytes(path);
  if (!size) return leftOut("bestand niet gevonden");
  if (*size > MaxPictureFileBytes) return leftOut("het bestand is groter dan 64 MB");
  if (*size > bound_ - held_) {
    messages.Add(SayForm(leesmeldingen::PicturesTooLarge, {trimmed, std::to_string(bound_ >> 20)}));
    errorFlag = true;
    return nullptr;
  }
  try {
    // No more than the status said is read: a file whose content runs past it (as those
    // under /proc do) is refused at its first read, and the bound holds.
    entry = std::make_shared<const TPicture>(LoadPictureFile(path, *size));
    held_ += entry->Data.size();
  } catch (const std::exception&) {
    entry = nullptr;
    return leftOut("geen leesbare afbeelding");
  }
  return entry;
}

}  // namespace wexa
