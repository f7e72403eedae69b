// The profile file reader on any bytes: a workbook when the bytes begin as one (xlsx or xls),
// else a text of semicolon fields; the profiles are linked into the low-voltage example and
// let go again, whatever the file held.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/calc/profielbestand.h"
#include "core/model/gedeeld.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return wexa::fuzzsupport::InitializeWithExample(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool book = bytes.starts_with("PK\x03\x04") || bytes.starts_with("\xD0\xCF\x11\xE0");
  const auto file = fuzzsupport::ScratchFolder("profile") / (book ? "profiel.xlsx" : "profiel.csv");
  fuzzsupport::WriteInput(file, data, size);
  TNetwerk& network = fuzzsupport::ExampleNetwork();
  TStringList errors, warnings, meldingen;
  TProfielLijst kept;
  LeesProfielen(network, file.string(), errors, warnings, meldingen, nullptr, kept);
  TDatumTijdArray moments;
  BepaalProfielTijden(network, moments, meldingen, nullptr);
  LaatProfielenLos(network);
  return 0;
}
