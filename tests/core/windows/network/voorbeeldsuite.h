// What a test suite on the bundled examples sets up once: the model's globals, the
// calculation settings, the program options and the examples' type library; and what it
// releases after its last test.
#pragma once

#include <string>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa::voorbeeld_test {

inline std::string VoorbeeldBestand(const std::string& naam) {
  return std::string(testpaths::SourceDir()) + "/examples/" + naam;
}

// The network loading of the examples along the bundled profile, every potential at full
// scale.
inline TLSControl ProfielNetbelasting() {
  TLSControl c;
  c.Soort = sbLSprofiel;
  c.ProfielBestand = VoorbeeldBestand("lv-profile.csv");
  c.PVpotentieelSchalingsPercentage = 100;
  c.LaadpuntpotentieelSchalingsPercentage = 100;
  return c;
}

inline void BeginVoorbeeldSuite() {
  InitializeModelGlobals();
  InitializeCalcRunSettings();
  CreateProgramOptions();
  TStringList m;
  LeesTypeBestanden(VoorbeeldBestand("Types.xlsx"), "", m);
}

inline void EindVoorbeeldSuite() {
  ClearTypeLibrary();
  FreeProgramOptions();
}

}  // namespace wexa::voorbeeld_test
