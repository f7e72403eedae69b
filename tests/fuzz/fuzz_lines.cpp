// The overhead-line calculator's file on any bytes: read, written into a file of its own,
// read and written again. What it wrote it must read, and the two writes must be equal, so
// a field that moves at a save is a finding; then the pre-check and the calculation run on
// what was read, within their bounds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/tools/lijnenbestand.h"
#include "core/tools/lijnimpedantie.h"
#include "fuzzsupport.h"
#include "platform/envfile.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::filesystem::path& dir = fuzzsupport::ScratchFolder("lines");
  const auto file = dir / "lijnen.txt", first = dir / "eerste.txt", second = dir / "tweede.txt";
  fuzzsupport::WriteInput(file, data, size);
  TLijnenBestand read;
  std::string message;
  if (!ReadLinesFile(file.string(), read, message)) {
    if (message.empty()) __builtin_trap();  // a refusal says why
    return 0;
  }
  std::error_code ec;
  std::filesystem::remove(first, ec);
  std::filesystem::remove(second, ec);
  if (!WriteLinesFile(first.string(), read, message)) {
    if (message.empty()) __builtin_trap();
    return 0;
  }
  TLijnenBestand again;
  if (!ReadLinesFile(first.string(), again, message)) __builtin_trap();
  if (!WriteLinesFile(second.string(), again, message)) __builtin_trap();
  if (ReadFileBytes(first) != ReadFileBytes(second)) __builtin_trap();
  (void)LijnenVoorcontrole(again.Circuits, again.Aarddraden);
  try {
    const TLijnImpedanties r = BerekenLijnImpedanties(again.Circuits, again.Aarddraden, again.Frequentie, again.Grondweerstand);
    (void)LijnenRapport(again.Circuits, r);
  } catch (const EWexaError&) {
  }
  return 0;
}
