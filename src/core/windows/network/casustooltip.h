// The settings of a stored calculation case as the case list's tooltip shows them: the
// control lines of its kind, then the options the case gives itself (an option whose flag
// is not set is the program's at the next run and is not shown). Lines joined by a line feed.
#pragma once

#include <string>

namespace wexa {

struct TCalcCase;

// valuta: the network's currency, written after the prices.
std::string CasusTooltip(const TCalcCase& casus, const std::string& valuta);

}  // namespace wexa
