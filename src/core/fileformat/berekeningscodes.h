// The display names and file codes of the calculation kinds and sub-kinds, and the
// parsers of the codes as the network file and the result files store them.
#pragma once

#include <string>
#include <string_view>

#include "core/model/berekening.h"

namespace wexa {

// The display name, translated except the two standard names; for the kinds without a
// name (bNT and later) text is left as it is.
void GetCalculationKindText(TBerekening kind, std::string& text);
// The file code; for the kinds without one code is left as it is.
void GetCalculationKindFileCode(TBerekening kind, std::string& code);
// The kind of a code (compared in upper case, not trimmed); bGeen for an unknown code.
// A code shared by two kinds gives the later one, except "FL", which gives bFl.
TBerekening ParseCalculationKindFileCode(std::string_view code);
// The code of a sub-kind; empty for sbGeen, sbLF and sbLS.
void GetSubCalculationFileCode(TSubBerekening sub, std::string& code);
// The sub-kind of a code; sbGeen for the empty code and any unknown one.
TSubBerekening ParseSubCalculationFileCode(std::string_view code);

}  // namespace wexa
