// The stored calculation cases: one [CASE] section of key lines per case.
#include <algorithm>

#include "core/fileformat/berekeningscodes.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/secties.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace sectie_case_detail {

using TOptions = TCalculationOptions;

// One option a case can store: its key, its flag in Active, and its field.
struct CaseOption {
  // Spelled as WriteOptions puts it in the file. ReadOption compares it through UpperCaseKeyword,
  // so two keys that differ only in case would count as the same key.
  std::string_view Key;
  // An index into the options' Active array, not a truth value. HeldInVersion also recognises the
  // version-bound options by this number, so renumbering an entry changes when it is stored.
  int Active;
  // Each table entry sets exactly one of these five accessors and leaves the others null. The one
  // that is set decides how WriteOptions formats the value and how ReadOption parses it.
  double& (*Real)(TOptions&) = nullptr;
  bool& (*Flag)(TOptions&) = nullptr;
  int32_t& (*Integer)(TOptions&) = nullptr;
  uint8_t& (*Byte)(TOptions&) = nullptr;
  std::string& (*Text)(TOptions&) = nullptr;
};

// The position of the lambda among the initialisers selects the accessor, so the macros follow the
// member order of CaseOption. The lambdas capture nothing and therefore convert to plain function
// pointers; one that lands on the wrong member does not compile, because its return type differs.
#define WEXA_CASE_REAL(key, active, field)                      \
  CaseOption {                                                  \
    key, active, [](TOptions& o) -> double& { return o.field; } \
  }
#define WEXA_CASE_FLAG(key, active, field)                             \
  CaseOption {                                                         \
    key, active, nullptr, [](TOptions& o) -> bool& { return o.field; } \
  }
#define WEXA_CASE_INT(key, active, field)                                          \
  CaseOption {                                                                     \
    key, active, nullptr, nullptr, [](TOptions& o) -> int32_t& { return o.field; } \
  }
#define WEXA_CASE_BYTE(key, active, field)                                                  \
  CaseOption {                                                                              \
    key, active, nullptr, nullptr, nullptr, [](TOptions& o) -> uint8_t& { return o.field; } \
  }
#define WEXA_CASE_TEXT(key, active, field)                                                               \
  CaseOption {                                                                                           \
    key, active, nullptr, nullptr, nullptr, nullptr, [](TOptions& o) -> std::string& { return o.field; } \
  }

// WriteOneCase writes this group for each of the five kinds it has a branch for, always ahead of
// the groups that belong to the kind.
const CaseOption CommonOptions[] = {
    WEXA_CASE_REAL("Frequency", 12, Frequentie),
    WEXA_CASE_FLAG("Use ConductorTemperature", 13, GeleiderTemperatuurToepassen),
    WEXA_CASE_INT("ConductorTemperature", 14, GeleiderTemperatuur),
    WEXA_CASE_REAL("Rground", 16, Wexa_WarmteWeerstand),
};
const CaseOption VoltageLimitOptions[] = {
    WEXA_CASE_REAL("Umin", 207, LS_Umin),
    WEXA_CASE_REAL("Umax", 208, LS_Umax),
};
// The table order is the order of the lines in the file, not the order of the Active numbers: 215
// stands between 204 and 205. Reading goes by key and does not depend on it.
const CaseOption NetworkLoadingOptions[] = {
    WEXA_CASE_REAL("Price KWh loss", 202, LS_PrijsKWhVerlies),
    WEXA_CASE_REAL("Price KW loss", 203, LS_PrijsKWVerlies),
    WEXA_CASE_REAL("Time losses", 204, LS_BedrijfstijdBelastingVerlies),
    WEXA_CASE_REAL("Time losses generation", 215, LS_BedrijfstijdOpwekkingVerlies),
    WEXA_CASE_REAL("Interest", 205, LS_NettoRente),
    WEXA_CASE_REAL("Minload", 210, LS_MinimaleBelasting),
    WEXA_CASE_REAL("Mingeneration", 211, LS_MinimaleOpwekking),
};
// Cableresolution stands both here (227) and in ShortCircuitOptions (242). It is the only key
// shared by two groups, and ReadOption handles it before it searches the tables.
const CaseOption TouchVoltageOptions[] = {
    WEXA_CASE_INT("Touch ConductorTemperature", 220, AV_GeleiderTemperatuurDikkekabel),
    WEXA_CASE_BYTE("Faultphase", 221, AV_Foutfase),
    WEXA_CASE_REAL("Faultresistance", 222, AV_Boogweerstand),
    WEXA_CASE_REAL("Shoeresistance", 223, AV_Schoeiselweerstand),
    WEXA_CASE_INT("Touching", 224, AV_Aanraakwijze),
    WEXA_CASE_INT("TB-curve", 225, AV_UaRmCurve),
    WEXA_CASE_TEXT("CTD-curve", 226, AV_ItgCurve),
    WEXA_CASE_INT("Cableresolution", 227, AV_KabelResolutie),
    WEXA_CASE_FLAG("Cut_calculate", 228, AV_Onderbreking_Berekenen),
    WEXA_CASE_FLAG("Cut_Nil_Cable", 229, AV_Onderbreking_NulKabel),
    WEXA_CASE_FLAG("Cut_Earth_Cable", 230, AV_Onderbreking_AardeKabel),
    WEXA_CASE_FLAG("Cut_Nil_Home", 231, AV_Onderbreking_NulAansluitkabel),
    WEXA_CASE_FLAG("Cut_Earth_Home", 232, AV_Onderbreking_AardeAansluitkabel),
    WEXA_CASE_FLAG("Cut_Nil_Earth_Home", 233, AV_Onderbreking_NulAardeAansluiting),
    WEXA_CASE_FLAG("Cut_Earthing_Node", 234, AV_Onderbreking_AardingKnooppunt),
    WEXA_CASE_FLAG("Cut_Nil_Earth_Node", 235, AV_Onderbreking_NulAardeKnooppunt),
    WEXA_CASE_FLAG("Cut_Earthing_Trafo", 236, AV_Onderbreking_AardingTrafo),
    WEXA_CASE_FLAG("Cut_Earthing_Home", 237, AV_Onderbreking_AardingAansluiting),
};
const CaseOption ShortCircuitOptions[] = {
    WEXA_CASE_REAL("MaxFaulttime", 241, Kortsluiting_MaxFoutTijd),
    WEXA_CASE_FLAG("OnlyLV", 243, Kortsluiting_AlleenLSNetveiligheid),
    WEXA_CASE_INT("Cableresolution", 242, Kortsluiting_KabelResolutie),
    WEXA_CASE_INT("SC ConductorTemperature", 244, Kortsluiting_GeleiderTemperatuurDikkekabel),
};
// The accessors bind to element 1 of each SV_ array; this section neither writes nor reads the
// other elements.
const CaseOption VoltageStiffnessOptions[] = {
    WEXA_CASE_BYTE("PhaseAsym", 251, SV_Faseasym[1]),
    WEXA_CASE_REAL("PAsym", 252, SV_Pasym[1]),
    WEXA_CASE_REAL("QAsym", 253, SV_Qasym[1]),
    WEXA_CASE_REAL("MaxDipAsym", 254, SV_MaxDipasym[1]),
    WEXA_CASE_REAL("MaxImpedanceAsym", 255, SV_MaxImpedantieasym[1]),
    WEXA_CASE_REAL("PSym", 256, SV_Psym[1]),
    WEXA_CASE_REAL("QSym", 257, SV_Qsym[1]),
    WEXA_CASE_REAL("MaxDipSym", 258, SV_MaxDipsym[1]),
    WEXA_CASE_REAL("MaxImpedanceSym", 259, SV_MaxImpedantiesym[1]),
};

#undef WEXA_CASE_REAL
#undef WEXA_CASE_FLAG
#undef WEXA_CASE_INT
#undef WEXA_CASE_BYTE
#undef WEXA_CASE_TEXT

// ReadOption searches the groups in this order and stops at the first match. A new group has to be
// added here as well as in WriteOneCase, or its lines are written but not recognised on reading.
// The search does not look at the kind of the case: a Umin line in a short-circuit case is
// accepted too.
const std::span<const CaseOption> AllOptionGroups[] = {CommonOptions,         VoltageLimitOptions,
                                                       NetworkLoadingOptions, TouchVoltageOptions,
                                                       ShortCircuitOptions,   VoltageStiffnessOptions};

// The wide parameter makes a uint8_t option print as a number: a byte of 3 becomes the text "3"
// and not a control character.
std::string IntegerText(int64_t v) { return std::to_string(v); }
std::string FlagText(bool v) { return std::string(1, FileBooleanChar(v)); }

// Writes two characters per flag, the flag and a space, so flags 0 to 2 give six characters with a
// space at the end. Only the position identifies a flag; inserting one in the middle would shift
// the meaning of stored lists.
template <int Hi>
std::string FormatBooleanList(const Array<bool, 0, Hi>& flags) {
  std::string s;
  for (int i = 0; i <= Hi; ++i) {
    s += FileBooleanChar(flags[i]);
    s += ' ';
  }
  return s;
}

// Fills the flags by position and changes only those the text gives as "1" or "0". With Hi = 2 the
// value "0 1 x 1" clears flag 0, sets flag 1, leaves flag 2 as it was and passes over the fourth
// field. A shorter list leaves the remaining flags at the defaults of CreateReadCase.
template <int Hi>
void ReadBooleanList(Array<bool, 0, Hi>& flags, std::string_view value) {
  TVeldLezer fields(value);
  for (int i = 0; !fields.IsBlank(); ++i) {
    const std::string_view f = fields.NextField();
    if (i > Hi) continue;
    if (f == "1")
      flags[i] = true;
    else if (f == "0")
      flags[i] = false;
  }
}

// The generation's loss time came to the file with W7.12, the conductor temperatures of
// thick cables in the touch-voltage and short-circuit settings with W7.1.
constexpr int GenerationLossTimeActive = 215;
constexpr int TouchThickCableTemperatureActive = 220;
constexpr int ShortCircuitThickCableTemperatureActive = 244;
// Writer and reader share this test, so both agree on which options a version has. For a version
// before the limit the option is not written, and on reading its key counts as unknown.
bool HeldInVersion(const CaseOption& option, int32_t version) {
  if (option.Active == GenerationLossTimeActive) return version >= CaseGenerationLossTimeSince;
  if (option.Active == TouchThickCableTemperatureActive || option.Active == ShortCircuitThickCableTemperatureActive)
    return version >= CaseThickCableTemperaturesSince;
  return true;
}

// An option is stored only when the case gives it (its Active flag): reading sets the flag
// of every option it finds, so an option written without its flag would come back as one
// that the case overrides with whatever the record happened to hold.
void WriteOptions(TNetwerkSchrijver& out, const TCalcCase& calcCase, std::span<const CaseOption> options) {
  auto& o = const_cast<TOptions&>(calcCase.CalculationOptions);  // the accessors are only read here
  for (const CaseOption& option : options) {
    // The version tested is the one being written. An option that version does not hold is left
    // out without a message, even when the case gives it.
    if (!o.Active[option.Active] || !HeldInVersion(option, out.Version())) continue;
    if (option.Real)
      WriteRealKeyLine(out, option.Key, option.Real(o));
    else if (option.Flag)
      WriteKeyLine(out, option.Key, FlagText(option.Flag(o)));
    else if (option.Integer)
      WriteKeyLine(out, option.Key, IntegerText(option.Integer(o)));
    else if (option.Byte)
      WriteKeyLine(out, option.Key, IntegerText(option.Byte(o)));
    else if (option.Text)
      WriteKeyLine(out, option.Key, option.Text(o));
  }
}

// Writes the general lines, then the control values of the kind, then its option groups. The casts
// below rely on Berekening matching the real class of the case; CreateReadCase sets up that
// pairing for cases that come from a file.
void WriteOneCase(TNetwerkSchrijver& out, const TCalcCase& calcCase) {
  out.BeginSection("[CASE]");
  out.SetObjectText(Vertaal("Berekeningsgeval") + " " + calcCase.Naam);
  std::string code;
  GetCalculationKindFileCode(calcCase.Berekening, code);
  // This line has to come first: ReadCaseSection creates the case when it meets this key and
  // ignores the lines before it.
  WriteKeyLine(out, "Calculation", code);
  WriteKeyLine(out, "Name", calcCase.Naam);
  WriteRealKeyLine(out, "Date", calcCase.Datum);
  switch (calcCase.Berekening) {
    case bLS: {
      const TLSControl& c = static_cast<const TLSCase&>(calcCase).Control;
      WriteRealKeyLine(out, "Year", c.Jaar);
      WriteKeyLine(out, "Taps", FlagText(c.TrapstandenAanpassen));
      WriteKeyLine(out, "PL", FlagText(c.OVonsteken));
      WriteKeyLine(out, "Motors", FlagText(c.MotorenStarten));
      WriteOptions(out, calcCase, CommonOptions);
      WriteOptions(out, calcCase, VoltageLimitOptions);
      WriteOptions(out, calcCase, NetworkLoadingOptions);
      break;
    }
    // No control values are stored for this kind, only options. After reading, its Control holds
    // what CreateReadCase gave it.
    case bWexa:
      WriteOptions(out, calcCase, CommonOptions);
      WriteOptions(out, calcCase, TouchVoltageOptions);
      break;
    case bKRT: {
      const TKRTControl& c = static_cast<const TKRTCase&>(calcCase).Control;
      WriteKeyLine(out, "Faults", FormatBooleanList(c.SluitingArray));
      WriteKeyLine(out, "Resistances", FormatBooleanList(c.BoogweerstandArray));
      WriteOptions(out, calcCase, CommonOptions);
      WriteOptions(out, calcCase, ShortCircuitOptions);
      break;
    }
    case bSV: {
      const TSVControl& c = static_cast<const TSVCase&>(calcCase).Control;
      WriteKeyLine(out, "Sort", IntegerText(c.Soort));
      WriteOptions(out, calcCase, CommonOptions);
      WriteOptions(out, calcCase, VoltageStiffnessOptions);
      break;
    }
    // PL and Motors are integers here, while the bLS branch writes flags under the same keys.
    // ReadControlKey therefore has to know the kind before it can parse them.
    case b9LF: {
      const TLF9Control& c = static_cast<const TLF9Case&>(calcCase).Control;
      WriteRealKeyLine(out, "Year", c.Jaar);
      WriteKeyLine(out, "Uref", IntegerText(c.Uref));
      WriteKeyLine(out, "LoadSetting", IntegerText(c.BelastingOpgaveWijze));
      WriteKeyLine(out, "Generation", IntegerText(c.OpwekkingSchalingsPercentage));
      WriteKeyLine(out, "Load", IntegerText(c.BelastingSchalingsPercentage));
      WriteRealKeyLine(out, "ProfileTime", c.PatroonTijd);
      WriteKeyLine(out, "ProfileItem", IntegerText(c.PatroonItem));
      WriteKeyLine(out, "PL", IntegerText(c.OVstatus));
      WriteKeyLine(out, "Motors", IntegerText(c.Motorstatus));
      WriteKeyLine(out, "Ushow", IntegerText(c.Ushow));
      WriteOptions(out, calcCase, CommonOptions);
      WriteOptions(out, calcCase, VoltageLimitOptions);
      break;
    }
    // Any other kind gets a section with just Calculation, Name and Date. CreateReadCase has no
    // branch for such a kind either.
    default:
      break;
  }
  out.EndSection();
}

// A new case of the kind with the reader's defaults; nil for a kind the file does not store.
TCalcCase* CreateReadCase(TBerekening kind) {
  // The caller becomes the owner of the new case. The defaults set below count wherever the
  // section lacks the key, because the readers touch only what a line gives.
  TCalcCase* created = nullptr;
  switch (kind) {
    case bLS: {
      auto* c = new TLSCase();
      c->Control.TrapstandenAanpassen = true;
      created = c;
      break;
    }
    case bWexa: {
      auto* c = new TWexaCase();
      // No key of the section sets these four values, so every case of this kind that is read
      // starts with 1 in each of them.
      c->Control.WandelendeKnooppuntConfiguratie = 1;
      c->Control.WandelendeAansluitingAardingConfiguratie = 1;
      c->Control.WandelendeAansluitingKabelSet = 1;
      c->Control.WandelendeAansluitingBeveiligingSet = 1;
      created = c;
      break;
    }
    case bKRT: {
      auto* c = new TKRTCase();
      // Without a Faults or Resistances line the first entry stays on. A list that begins with "0"
      // switches it off again, so the default does not add to what the file gives.
      c->Control.SluitingArray[0] = true;
      c->Control.BoogweerstandArray[0] = true;
      created = c;
      break;
    }
    case bSV: {
      auto* c = new TSVCase();
      // Also stays in force when the Sort line holds a number outside the known range.
      c->Control.Soort = sbSVas;
      created = c;
      break;
    }
    case b9LF: {
      auto* c = new TLF9Case();
      // A missing percentage means 100, so that generation and load are not scaled down to zero.
      c->Control.OpwekkingSchalingsPercentage = 100;
      c->Control.BelastingSchalingsPercentage = 100;
      c->Control.OVstatus = 1;
      c->Control.Motorstatus = 1;
      created = c;
      break;
    }
    default:
      return nullptr;
  }
  // Set for every created kind in one place. ReadControlKey chooses its static_cast by this value,
  // so it has to agree with the class made above.
  created->Berekening = kind;
  return created;
}

// Takes the first field of the value; anything behind it is ignored. FirstReal and FirstFlag work
// the same way.
int32_t FirstInteger(std::string_view value) {
  TVeldLezer fields(value);
  return fields.IntegerOrZero();
}
double FirstReal(std::string_view value) {
  TVeldLezer fields(value);
  return fields.RealOrZero();
}
bool FirstFlag(std::string_view value) {
  TVeldLezer fields(value);
  // The validity result of the flag is dropped here, so a malformed flag does not make the case
  // invalid.
  bool ignored = false;
  return fields.Flag(ignored);
}

// Sets the option of the key, with its flag; false when the key is no option key.
bool ReadOption(TOptions& o, const std::string& key, std::string_view value, int32_t version) {
  // Both groups use this key, and the search below would stop at the touch-voltage entry and never
  // reach 242. One line therefore fills both: a value of 50 sets both resolutions to 50 and both
  // flags. On writing, each kind stores only the resolution of its own group.
  if (key == "CABLERESOLUTION") {
    o.AV_KabelResolutie = o.Kortsluiting_KabelResolutie = FirstInteger(value);
    o.Active[227] = o.Active[242] = true;
    return true;
  }
  for (const std::span<const CaseOption> group : AllOptionGroups) {
    for (const CaseOption& option : group) {
      // The incoming key is expected in upper case, so the table key is converted before the
      // comparison. A key the version does not hold matches nothing, and the function returns
      // false.
      if (UpperCaseKeyword(option.Key) != key || !HeldInVersion(option, version)) continue;
      // A byte is clamped before the cast: 300 becomes 255 and -5 becomes 0, where a bare cast
      // would turn 300 into 44.
      if (option.Real)
        option.Real(o) = FirstReal(value);
      else if (option.Flag)
        option.Flag(o) = FirstFlag(value);
      else if (option.Integer)
        option.Integer(o) = FirstInteger(value);
      else if (option.Byte)
        option.Byte(o) = static_cast<uint8_t>(std::clamp(FirstInteger(value), 0, 255));
      else if (option.Text)
        option.Text(o) = Trim(value);
      o.Active[option.Active] = true;
      return true;
    }
  }
  return false;
}

// Receives only the keys that ReadOption did not take, so a control key must not equal an option
// key or it would never arrive here. Keys the kind does not know are ignored.
void ReadControlKey(TCalcCase& calcCase, const std::string& key, std::string_view value, int32_t version) {
  switch (calcCase.Berekening) {
    case bLS: {
      TLSControl& c = static_cast<TLSCase&>(calcCase).Control;
      if (key == "YEAR")
        c.Jaar = FirstInteger(value);
      else if (key == "TAPS")
        c.TrapstandenAanpassen = FirstFlag(value);
      else if (key == "PL")
        c.OVonsteken = FirstFlag(value);
      else if (key == "MOTORS")
        c.MotorenStarten = FirstFlag(value);
      break;
    }
    case bKRT: {
      TKRTControl& c = static_cast<TKRTCase&>(calcCase).Control;
      if (key == "FAULTS")
        ReadBooleanList(c.SluitingArray, value);
      else if (key == "RESISTANCES")
        ReadBooleanList(c.BoogweerstandArray, value);
      break;
    }
    case bSV: {
      TSVControl& c = static_cast<TSVCase&>(calcCase).Control;
      if (key == "SORT") {
        const int32_t sort = FirstInteger(value);
        // The number is cast to the enumeration only when it lies within 0 to SubBerekeningCount -
        // 1; otherwise the sort keeps its default.
        if (sort >= 0 && sort < SubBerekeningCount) c.Soort = static_cast<TSubBerekening>(sort);
      }
      break;
    }
    case b9LF: {
      TLF9Control& c = static_cast<TLF9Case&>(calcCase).Control;
      if (key == "YEAR")
        c.Jaar = FirstInteger(value);
      else if (key == "UREF") {
        // Before CaseShownVoltageSince a USHOW line is ignored, so the value copied here stands
        // whatever the order of the lines.
        c.Uref = FirstInteger(value);
        // W7.0 shows the voltages at the reference.
        if (version < CaseShownVoltageSince) c.Ushow = c.Uref;
      }
      else if (key == "LOADSETTING")
        c.BelastingOpgaveWijze = FirstInteger(value);
      else if (key == "GENERATION")
        c.OpwekkingSchalingsPercentage = FirstInteger(value);
      else if (key == "LOAD")
        c.BelastingSchalingsPercentage = FirstInteger(value);
      else if (key == "PROFILETIME")
        c.PatroonTijd = FirstReal(value);
      else if (key == "PROFILEITEM")
        c.PatroonItem = FirstInteger(value);
      else if (key == "PL")
        c.OVstatus = FirstInteger(value);
      else if (key == "MOTORS")
        c.Motorstatus = FirstInteger(value);
      else if (key == "USHOW" && version >= CaseShownVoltageSince)
        c.Ushow = FirstInteger(value);
      break;
    }
    default:
      break;
  }
}

}  // namespace sectie_case_detail

void WriteCaseSection(const TNetwerk& network, TNetwerkSchrijver& out) {
  for (const TCalcCase* calcCase : network.Cases) sectie_case_detail::WriteOneCase(out, *calcCase);
}

void ReadCaseSection(TSectieLeesContext& context) {
  using namespace sectie_case_detail;
  // Lives across the key lines of one call: each line applies to the case of the latest
  // Calculation line. It is nil until the first one.
  TCalcCase* current = nullptr;
  ReadKeyLines(context, [&](const std::string& key, std::string_view value) {
    if (key == "CALCULATION") {
      // An unknown kind makes this nil, so the lines that follow are dropped instead of
      // overwriting the previous case. A known kind joins the network at once, before its name and
      // values are read, and a second Calculation line simply starts another case.
      current = CreateReadCase(ParseCalculationKindFileCode(value));
      if (current != nullptr) context.Network.Cases.push_back(current);
      return;
    }
    if (current == nullptr) return;
    if (key == "NAME")
      current->Naam = std::string(value);
    else if (key == "DATE")
      current->Datum = FirstReal(value);
    else if (!ReadOption(current->CalculationOptions, key, value, context.Version))
      ReadControlKey(*current, key, value, context.Version);
  });
}

}  // namespace wexa
