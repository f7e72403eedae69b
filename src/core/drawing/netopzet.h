// Set-up helpers around opening and creating a network: the short-circuit currents of the
// feeding points from the text file beside the network file, and the default growths and
// patterns of a new network.
#pragma once

#include <string>

namespace wexa {

class TStringList;
struct TNetwerk;

// The file the network window reads after opening a network: "kortsluitstromen.txt" beside it.
std::string ShortCircuitCurrentFileName(const std::string& networkFileName);
// Reads the file (TAB-separated node name, node ID, Ik" in kA; a BOM marks UTF-8, else CP1252)
// into the sources of the nodes it names: Sk2nom := √3 · Ik" · Unom, and the node's particular
// Ik" records the value as written. Only finite positive powers are applied. messages gets one
// line per source changed, per value passed over, and for a file that cannot be read; a file
// that does not exist changes nothing and says nothing. Returns the number of sources changed.
int LeesKortsluitvermogens(TNetwerk& network, const std::string& fileName, TStringList& messages);
// The growths and patterns that the options name as defaults, each kept only when it passes
// its data check; a pattern whose type is not in the type library is left out. A missing entry
// of a partner list counts as blank.
void CreateDefaultGrowths(TNetwerk& network);
void CreateDefaultPatterns(TNetwerk& network);

}  // namespace wexa
