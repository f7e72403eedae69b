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
