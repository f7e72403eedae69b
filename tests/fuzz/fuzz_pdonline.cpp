// PD-Online measurement files on any bytes, read into the discharge film of a cable of the
// bundled example: read or refused with a message, never unbounded. What is read is a film
// of day rows in day order within the bound of days, each row of the segment count.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/windows/map/kaartfilm.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return wexa::fuzzsupport::InitializeWithExample(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const auto file = fuzzsupport::ScratchFolder("pdonline") / "metingen.txt";
  fuzzsupport::WriteInput(file, data, size);
  const TKabel* cable = nullptr;
  for (const TTak* t : fuzzsupport::ExampleNetwork().TakLijst)
    if (cable == nullptr && GetBranchKindCode(t) == tkKabel) cable = static_cast<const TKabel*>(t);
  if (cable == nullptr) __builtin_trap();
  TKaartFilm film;
  std::string message;
  const bool read = LoadDischargeFiles(film, *cable, {file.string(), file.string()}, &message);
  // A film and no word, or a refusal that says why.
  if (read != message.empty()) __builtin_trap();
  const std::size_t entries = static_cast<std::size_t>(film.SegmentCount) + 1;
  for (std::size_t i = 0; i < film.OntladingsData.size(); ++i) {
    const TRowOntladingen& r = film.OntladingsData[i];
    if (!r.Ontladingen.empty() && r.Ontladingen.size() != entries) __builtin_trap();
    if (i > 0 && !(film.OntladingsData[i - 1].Dag < r.Dag)) __builtin_trap();
  }
  if (!film.OntladingsData.empty() &&
      film.OntladingsData.back().Dag - film.OntladingsData.front().Dag >= MaxOntladingsDagen)
    __builtin_trap();
  return 0;
}
