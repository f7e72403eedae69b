// Currencies of costs: the currency numbers with their codes and accepted texts, the
// fixed conversion through the euro, and the conversion of a network's cable prices to
// the user's currency.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

struct TNetwerk;

// The code of a currency number: 0 the empty text, 1 "?", 2 to 26 "EUR" to "PLN". Any
// other number leaves text unchanged.
void ValutaCode(int32_t number, std::string& text);

// The number of the currency a text names: 0 for the empty text, 1 for a text that names
// no known currency. The text is upper-cased in a..z only and not trimmed ("eur", "Euro"
// and "€" all give 2).
int32_t ValutaSoort(std::string_view text);

// The amount converted from one currency to another through the euro. converted tells
// whether a conversion took place; problem is set (never cleared) when a conversion was
// needed but one side names no known currency. A zero amount, equal texts or an empty
// currency on either side leave the amount as it is without a problem.
double ConverteerValuta(std::string_view from, std::string_view to, bool& problem, double amount, bool& converted);
// The same, rounded to a whole number (halves to even) when a conversion took place.
double ConverteerValutaAfgerond(std::string_view from, std::string_view to, bool& problem, double amount);

// True when a cable part of the network has a cable type with a price other than 0.
bool NetworkHasCablePrices(const TNetwerk& network);
// Converts every cable price from the network's currency to the user's (the option
// Valuta; none when there are no options), rounding converted prices to whole numbers,
// and makes that the network's currency, unless the network's text names that currency
// already. False when some price could not be converted; oldCurrency then holds the
// network's former currency.
bool ConvertNetworkCablePrices(TNetwerk& network, std::string& oldCurrency);

}  // namespace wexa
