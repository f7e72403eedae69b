// Demonstration load-flow results from the remarks of a network marked "Halvor=Promotion":
// node lines P_case1..P_case9 give the loads' active powers, branch lines Pflow_case1..9 the
// flows, written as the results of a load flow over a profile of nine steps.
#pragma once

#include <string>

namespace wexa {

class TKaartNetwerkVenster;
struct TNetwerk;

enum class TDemoUitkomst { GeenDemo, Geschreven, Fout };

bool IsDemoNetwerk(const TNetwerk& netwerk);
// The results of the front window's network. A value that is not an integer writes nothing
// (Fout, with the line in fout).
TDemoUitkomst MaakDemoResultaten(TKaartNetwerkVenster& venster, std::string& fout);

}  // namespace wexa
