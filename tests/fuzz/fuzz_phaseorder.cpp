// The phase-order tool's file on any bytes: read, written into a file of its own, read and
// written again. What it wrote it must read, and the two writes must be equal, so a key that
// moves or changes at a save is a finding; then the tool's figures of what was read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/tools/fasevolgorde.h"
#include "fuzzsupport.h"
#include "platform/envfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::filesystem::path& dir = fuzzsupport::ScratchFolder("phaseorder");
  const auto file = dir / "fasen.txt", first = dir / "eerste.txt", second = dir / "tweede.txt";
  fuzzsupport::WriteInput(file, data, size);
  TFaseVolgorde read;
  std::string message;
  if (!ReadConfigFile(file.string(), read, message)) {
    if (message.empty()) __builtin_trap();  // a refusal says why
    return 0;
  }
  std::error_code ec;
  std::filesystem::remove(first, ec);
  std::filesystem::remove(second, ec);
  if (!WriteConfigFile(first.string(), read, message)) {
    if (message.empty()) __builtin_trap();
    return 0;
  }
  TFaseVolgorde again;
  if (!ReadConfigFile(first.string(), again, message)) __builtin_trap();
  if (!WriteConfigFile(second.string(), again, message)) __builtin_trap();
  if (ReadFileBytes(first) != ReadFileBytes(second)) __builtin_trap();
  for (const TFaseTrafo& t : again.Trafo) {
    const TFaseUitkomst u = BerekenFasen(t);
    for (const int32_t k : u.HSKlok) (void)ClockText(k);
  }
  return 0;
}
