// The net-location file (".nlf") on any bytes: its stations read, written into a file of
// their own, read and written again. What it wrote it must read with every station, and the
// two writes must be equal, so a field that moves or a station lost at a save is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/windows/map/netlocaties.h"
#include "fuzzsupport.h"
#include "platform/envfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::filesystem::path& dir = fuzzsupport::ScratchFolder("netlocations");
  const auto file = dir / "netten.nlf", first = dir / "eerste.nlf", second = dir / "tweede.nlf";
  fuzzsupport::WriteInput(file, data, size);
  TNetlocaties read;
  if (ReadNetlocaties(read, file.string(), nullptr) < 0) return 0;
  for (const auto& s : read.Stations) {
    if (ParseStationLine(FormatStationLine(s.get())) == nullptr) __builtin_trap();
  }
  (void)read.Getoond();
  std::error_code ec;
  std::filesystem::remove(first, ec);
  std::filesystem::remove(second, ec);
  if (!WriteNetlocaties(read, first.string()).Written) __builtin_trap();
  TNetlocaties again;
  if (ReadNetlocaties(again, first.string(), nullptr) < 0 || again.Stations.size() != read.Stations.size())
    __builtin_trap();
  if (!WriteNetlocaties(again, second.string()).Written) __builtin_trap();
  if (ReadFileBytes(first) != ReadFileBytes(second)) __builtin_trap();
  return 0;
}
