// The overhead-line calculator's file on any bytes: read, written, read and written again
// (fuzzsupport::ReadWrittenTwice), so that a field that moves at a save is a finding; then
// the pre-check and the calculation run on what was read, within their bounds.
#include <cstddef>
#include <cstdint>

#include "core/tools/lijnenbestand.h"
#include "core/tools/lijnimpedantie.h"
#include "fuzzsupport.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const auto lines = fuzzsupport::ReadWrittenTwice<TLijnenBestand>("lines", data, size, ReadLinesFile, WriteLinesFile);
  if (!lines) return 0;
  (void)LijnenVoorcontrole(lines->Circuits, lines->Aarddraden);
  try {
    const TLijnImpedanties r = BerekenLijnImpedanties(lines->Circuits, lines->Aarddraden, lines->Frequentie,
                                                       lines->Grondweerstand);
    (void)LijnenRapport(lines->Circuits, r);
  } catch (const EWexaError&) {
  }
  return 0;
}
