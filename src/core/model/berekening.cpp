/*
 * Turns calculation kinds and sub-kinds into constant texts. Each lookup converts its enumerator
 * to a number and uses it as an index into a constant table, so the rows must stay in the order of
 * the ordinals in the header. The returned views point at string literals and therefore stay valid
 * for the whole run.
 */
#include "core/model/berekening.h"

namespace wexa {

namespace berekening_texts {

struct KindTexts {
  std::string_view DutchName;
  std::string_view FileCode;
};

// The row number is the ordinal: bIEC is 4 and finds the fifth row. Codes repeat, for example LF
// in rows 1 and 28 and FL in rows 30 and 32, so a code alone does not lead back to one kind. A row
// left out would shift the texts of all later kinds.
constexpr KindTexts Kinds[BerekeningCount] = {
    {"geen", "NO"},
    {"loadflow", "LF"},
    {"netbelasting", "NB"},
    {"asymmetrische loadflow", "ALF"},
    {"IEC (60)909", "IEC"},
    {"storing sequentieel", "SEQU"},
    {"kosten", "CST"},
    {"betrouwbaarheid", "REL"},
    {"beveiliging, één fout", "PROTSF"},
    {"beveiliging, simulatie", "PROTSIM"},
    {"beveiliging, selectiviteit", "PROTSEL"},
    {"harmonischenloadflow", "HLF"},
    {"impedantiespectrum", "HSWEEP"},
    {"toonfrequent", "HTF"},
    {"dynamische analyse", "DYN"},
    {"stabiliteitsanalyse", "STAB"},
    {"IEC 61363", "IEC363"},
    {"vlamboog", "ARC"},
    {"spanningsdipanalyse", "VD"},
    {"beveiliging, analyse", "PA"},
    {"beveiliging, Mirvak", "MIRVAK"},
    {"beveiliging, Dralen", "DRALEN"},
    {"storingsanalsye", "FA"},
    {"netopeningoptimalisatie", "NO"},
    {"netbelasting", "NET"},
    {"aanrakingsveiligheid", "WEXA"},
    {"kortsluiting", "SC"},
    {"spanningsvastheid", "VQ"},
    {"loadflow", "LF"},
    {"harmonische loadflow", "HLF"},
    {"flikker", "FL"},
    {"macro", "M"},
    {"foutplaatslokalisatie", "FL"},
    {"pseudomonitor", "PM"},
    {"transportanalyse", "TA"},
    {"grid connect", "GC"},
    {"storingssimulatie", "FS"},
    {"monitoring", "MON"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
};

// Indexed by TSubBerekening: sbLFn1 is 4 and gives "N-1".
constexpr std::string_view SubCodes[SubBerekeningCount] = {
    "",       "",      "RC",    "MS",     "N-1",    "N-2",    "P",     "G",     "PPPMAX", "PEMAX",
    "PPMAX",  "PPEMAX", "PPPMIN", "PEMIN", "PPMIN", "PPEMIN", "A",     "S",     "AS",     "1",
    "2",      "3",     "E",     "ELF",    "EA",     "",       "DUAL",  "PERIOD", "PROFILE",
};

}  // namespace berekening_texts

// Only the upper bound needs a test, because the enumeration is stored as uint8_t and cannot be
// negative.
std::string_view CalculationKindDutchName(TBerekening kind) {
  const int n = static_cast<int>(kind);
  return n < BerekeningCount ? berekening_texts::Kinds[n].DutchName : std::string_view{};
}

std::string_view CalculationKindFileCode(TBerekening kind) {
  const int n = static_cast<int>(kind);
  return n < BerekeningCount ? berekening_texts::Kinds[n].FileCode : std::string_view{};
}

std::string_view SubCalculationKindFileCode(TSubBerekening sub) {
  const int n = static_cast<int>(sub);
  return n < SubBerekeningCount ? berekening_texts::SubCodes[n] : std::string_view{};
}

}  // namespace wexa
