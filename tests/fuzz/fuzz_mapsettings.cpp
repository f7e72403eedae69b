// The map's settings file (Routara.ini) on any bytes: read as the user's file, with its
// recent files and overlays, written into a folder of its own, read and written again. The
// two writes must be equal, so a setting that moves or changes at a save is a finding; a
// file read as a set file must read as well.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/windows/map/routaraopties.h"
#include "fuzzsupport.h"
#include "platform/envfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  namespace fs = std::filesystem;
  const fs::path& dir = fuzzsupport::ScratchFolder("mapsettings");
  const fs::path file = dir / "Routara.ini", first = dir / "eerste", second = dir / "tweede";
  fuzzsupport::WriteInput(file, data, size);
  TRZOptions set;
  ReadRZOptionsFile(set, file.string(), 2);
  TRZOptions read;
  ReadRZOptionsFile(read, file.string(), 1);
  std::error_code ec;
  for (const fs::path& d : {first, second}) {
    fs::remove_all(d, ec);
    fs::create_directories(d, ec);
  }
  if (!SaveRZOptions(read, first.string() + "/", read.LastKMLOverlayList, read.LastWMSOverlayList, nullptr).Written)
    __builtin_trap();
  TRZOptions again;
  ReadRZOptionsFile(again, (first / "Routara.ini").string(), 1);
  if (!SaveRZOptions(again, second.string() + "/", again.LastKMLOverlayList, again.LastWMSOverlayList, nullptr).Written)
    __builtin_trap();
  if (ReadFileBytes(first / "Routara.ini") != ReadFileBytes(second / "Routara.ini")) __builtin_trap();
  return 0;
}
