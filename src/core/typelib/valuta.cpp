/*
 * Gives currencies a number through one fixed table and converts amounts by way of the euro,
 * dividing by the source's rate and multiplying by the target's. A text is first turned into its
 * number, and 0 and 1 are kept apart there as "no currency" and "not known", so the table's rows
 * start at 2. The cable prices of a network are converted in place on top of this, with one
 * problem flag gathered over all prices, and the network's own currency text is adjusted last.
 */
#include "core/typelib/valuta.h"

#include <array>

#include "core/model/kardonobject.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/checked.h"
#include "platform/utf8.h"

namespace wexa {

namespace valuta_detail {

struct TValuta {
  std::string_view Code;
  std::string_view Other1;
  std::string_view Other2;
  double PerEuro;
};

// Numbers 2 to 26. The rates of 3 to 14 are the fixed rates of the former euro-area
// currencies; the others are the program's own fixed values.
constexpr std::array<TValuta, 25> Currencies = {{
    {"EUR", "EURO", "\u20AC", 1.0}, {"BEF", "BF", "BFR", 40.3399}, {"GRD", "", "", 340.75},  {"FRF", "FF", "", 6.55957},
    {"ITL", "IL", "LIRE", 1936.27}, {"NLG", "FL", "", 2.20371},    {"PTE", "", "", 200.482}, {"DEM", "DM", "", 1.95583},
    {"ESP", "", "", 166.386},       {"IEP", "", "", 0.787564},     {"LUF", "", "", 40.3399}, {"ATS", "", "", 13.7603},
    {"FIM", "", "", 5.94573},       {"AUD", "", "", 1.75},         {"CHF", "", "", 1.47},    {"CAD", "", "", 1.4},
    {"DKK", "", "", 7.5},           {"GBP", "\u00A3", "", 0.6},    {"HKD", "", "", 7.0},     {"JPY", "", "", 110.0},
    {"NOK", "", "", 8.0},           {"NZD", "", "", 2.2},          {"USD", "$", "", 1.4},    {"SEK", "", "", 9.2},
    {"PLN", "Z\u0142", "", 4.4},
}};

// A number is the row's index plus this offset, so the order of the rows is part of the numbering:
// "GBP" at index 17 has number 19. A row put in between would shift the numbers after it.
constexpr int32_t FirstNumber = 2;

// Numbers 0 and 1 have no row, and at() throws for them, so callers must have dealt with both
// first.
double PerEuro(int32_t number) { return Currencies.at(static_cast<std::size_t>(number - FirstNumber)).PerEuro; }

}  // namespace valuta_detail

void ValutaCode(int32_t number, std::string& text) {
  if (number == 0) {
    text.clear();
  } else if (number == 1) {
    text = "?";
  } else if (number >= valuta_detail::FirstNumber &&
             number < valuta_detail::FirstNumber + static_cast<int32_t>(valuta_detail::Currencies.size())) {
    text = valuta_detail::Currencies[static_cast<std::size_t>(number - valuta_detail::FirstNumber)].Code;
  }
}

int32_t ValutaSoort(std::string_view text) {
  if (text.empty()) return 0;
  const std::string upper = AsciiUpperCase(text);
  for (std::size_t i = 0; i < valuta_detail::Currencies.size(); ++i) {
    const auto& c = valuta_detail::Currencies[i];
    if (upper == c.Code || (!c.Other1.empty() && upper == c.Other1) || (!c.Other2.empty() && upper == c.Other2))
      return valuta_detail::FirstNumber + static_cast<int32_t>(i);
  }
  return 1;
}

double ConverteerValuta(std::string_view from, std::string_view to, bool& problem, double amount, bool& converted) {
  converted = false;
  // These cases leave before the texts are looked up, so a zero amount in an unknown currency
  // raises no problem.
  if (amount == 0 || from == to) return amount;
  const int32_t c = ValutaSoort(from);
  const int32_t d = ValutaSoort(to);
  if (c == 0) return amount;
  if (c == 1) {
    if (d != 0) problem = true;
    return amount;
  }
  if (d == 0) return amount;
  if (d == 1) {
    problem = true;
    return amount;
  }
  // Different texts can name one currency, such as "EUR" and "EURO". Leaving here keeps converted
  // false, so the amount isn't rounded either.
  if (d == c) return amount;
  // For example 100 from "NLG" to "DEM": 100 / 2.20371 = 45.378 euro, times 1.95583 = 88.75.
  const double euro = amount / valuta_detail::PerEuro(c);
  converted = true;
  return euro * valuta_detail::PerEuro(d);
}

double ConverteerValutaAfgerond(std::string_view from, std::string_view to, bool& problem, double amount) {
  bool converted = false;
  const double result = ConverteerValuta(from, to, problem, amount, converted);
  // An amount that was not converted keeps its decimals: 12.5 within one currency stays 12.5.
  return converted ? RoundHalfEvenValue(result) : result;
}

bool NetworkHasCablePrices(const TNetwerk& network) {
  for (const TTak* branch : network.TakLijst) {
    if (GetBranchKindCode(branch) != tkKabel) continue;
    for (const TKabeldeel* part : static_cast<const TKabel*>(branch)->Kabeldelen)
      if (part != nullptr && part->Kabeltype != nullptr && part->Kabeltype->Prijs != 0) return true;
  }
  return false;
}

bool ConvertNetworkCablePrices(TNetwerk& network, std::string& oldCurrency) {
  const std::string target = ProgramOptions != nullptr ? ProgramOptions->Valuta : std::string();
  bool problem = false;
  for (TTak* branch : network.TakLijst) {
    if (GetBranchKindCode(branch) != tkKabel) continue;
    for (TKabeldeel* part : static_cast<TKabel*>(branch)->Kabeldelen) {
      if (part == nullptr || part->Kabeltype == nullptr) continue;
      double& price = part->Kabeltype->Prijs;
      price = ConverteerValutaAfgerond(network.Valuta, target, problem, price);
    }
  }
  // Must come before the network's text is replaced below, or the former currency would be lost.
  if (problem) oldCurrency = network.Valuta;
  // A text that names the user's currency already ("EUR" where the option holds the symbol)
  // stays as the file wrote it: nothing was converted, and the file is written back as read.
  const int32_t soort = ValutaSoort(network.Valuta);
  if (soort < 2 || soort != ValutaSoort(target)) network.Valuta = target;
  return !problem;
}

}  // namespace wexa
