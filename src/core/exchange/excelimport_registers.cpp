// The register sheets of a grid operator, both keyed by a connection's EAN code: the
// connection register ("SJV": capacity code, address and standard annual consumption, which
// sets the small-consumer load) and the production register ("PIR": solar panels, wind
// turbines and combined heat and power behind a connection, whose yield raises its annual
// consumption to the gross figure).
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/engineering/teksthulp.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/zoeken.h"
#include "core/typelib/typezoeken.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// What a register row does to each connection it names.
using TRowChange = std::function<void(TAansluiting&)>;

// A register sheet: the header needs its EAN column; each row with an EAN code is counted and
// its change (none when readRow gives an empty one) goes to every house connection whose
// code it is, node by node and in each node's order. The changes leave the codes as they
// are, so the connections are indexed by code once per sheet.
template <class ReadRow>
void ImportRegister(const TWorksheet& worksheet, TImportContext& context,
                    const std::vector<std::vector<std::string>>& groups, const std::string& sheetWord,
                    const std::string& keywordLine, std::string (*eanOf)(const TAansluiting&), ReadRow&& readRow) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, groups, false, false);
  if (header.Failed) return;
  if (!header.Has(0)) {
    context.ErrorList.Add(Vertaal("Onjuiste header voor") + " " + sheetWord + ".");
    context.ErrorList.Add(Vertaal(keywordLine));
    return;
  }
  const std::string plural = GetElementKindPluralWord(ekAansluiting);
  TImportIndex<TAansluiting> index;
  std::size_t position = 0;
  for (TKnooppunt* node : context.Netwerk.KnoopLijst)
    for (TElement* e : node->ElementLijst) {
      if (e == nullptr || IsElementDeleted(e) || GetElementKindCode(e) != ekAansluiting) continue;
      auto* a = static_cast<TAansluiting*>(e);
      index.Add(eanOf(*a), a, position++);
    }
  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    TRowState id;
    const std::string ean = reader.Text(row, header.Col(0), id);
    if (id.Error || IsBlankText(ean)) continue;
    ++context.RecordsProcessed;
    const TRowChange change = readRow(reader, header.Cols, row);
    if (!change) continue;
    int32_t updated = 0;
    for (TAansluiting* a : index.Find(ean)) {
      RecordBeforeChange(context, *a);
      change(*a);
      CountUpdated(context, *a);
      ++updated;
    }
    if (updated > 1) context.WarningList.Add(MultiUpdateLine(context, updated, plural, row, values.Name(), ean));
  }
}

std::string ConnectionName(const TAansluiting& a) { return a.Naam; }

TBelastingType& OwnLoadType(TAansluiting& a) {
  if (a.SA.Belastingtype == nullptr) a.SA.Belastingtype = new TBelastingType();
  return *a.SA.Belastingtype;
}

// ---- Connection register ----

enum TSjvColumn { sjEan, sjProfiel, sjCapaciteit, sjStraat, sjHuisnummer, sjToevoeging, sjPostcode, sjPlaats,
                  sjGemeente, sjNormaal, sjLaag, sjBag, sjCount };

// The columns whose text a save writes between apostrophes (the pattern's name, the connection
// value, the address): an apostrophe there is refused with its cell, as in a name. The
// municipality and the BAG code go into particulars, which keep it.
bool StoredQuoted(int column) {
  return column == sjProfiel || column == sjCapaciteit || column == sjStraat || column == sjToevoeging ||
         column == sjPostcode || column == sjPlaats;
}

const std::vector<std::vector<std::string>>& SjvKeywords() {
  static const std::vector<std::vector<std::string>> groups = {
      {"EAN", "$EAN", "AANSLUITING_EAN"},
      {"PROFIELCATEGORIE"},
      {"EDSN_CAPACITEITSCODE", "EDSN_CAPACIUTEITSCODE"},
      {"STRAATNAAM"},
      {"HUISNUMMER"},
      {"HUISNR_TOEVOEGING", "HUISNUMMER_TOEVOEGING"},
      {"POSTCODE"},
      {"PLAATS", "WOONPLAATS"},
      {"GEMEENTE"},
      {"SJV_NORMAAL_TARIEF"},
      {"SJV_LAAG_TARIEF"},
      {"BAG_ID"},
  };
  return groups;
}

// The profile category's pattern, made when the network lacks it; a new one is recorded as
// created so that undoing the import removes it again.
void GetOrCreateProfilePattern(TImportContext& context, const std::string& name) {
  if (FindLoadPatternByName(context.Netwerk, name) != nullptr) return;
  TPatroon* pattern = CreateLoadPattern(&context.Netwerk);
  pattern->Naam = TakeLeftChars(name, 25);
  pattern->PatroonType->Naam = TakeLeftChars(name, 30);
  pattern->PatroonType->Soort = 1;
  if (const TPatroonType* type = FindProfileTypeByName(name)) CopyLoadPatternType(*type, *pattern->PatroonType);
  context.Netwerk.PatroonLijst.push_back(pattern);
  RecordInImportSession(context, uaNieuwObject, pattern);
}

struct TCapacityRule {
  std::vector<std::string> Codes;
  bool PhaseFromAddress;
  double Alfa, Beta;
};

const std::vector<TCapacityRule>& CapacityRules() {
  static const std::vector<TCapacityRule> rules = {
      {{"16", "125", "135", "140", "150", "163"}, true, 0.268, 0.0239},
      {{"325"}, false, 0.305, 0.0159},
      {{"335", "340"}, false, 0.2319, 0.035},
      {{"350", "363", "380"}, false, 0.1524, 0.0533},
  };
  return rules;
}

// One row's cells; Has tells which columns the sheet has.
struct TSjvRow {
  std::string T[sjCount];
  int32_t Normaal = 0, Laag = 0;
  bool Has[sjCount] = {};
};

void ApplySjvRow(TImportContext& context, TAansluiting& a, const TSjvRow& r) {
  // An absent column leaves its field and lines alone; an empty cell of a present one acts.
  if (r.Has[sjCapaciteit]) a.Aansluitwaarde = r.T[sjCapaciteit];
  const std::string& number = r.T[sjHuisnummer];
  const std::string& addition = r.T[sjToevoeging];
  if (!r.T[sjStraat].empty() || !number.empty() || !addition.empty())
    a.Adres = JoinTwoTexts(r.T[sjStraat], JoinTwoTexts(number, addition, " ", "", ""), " ", "", "");
  if (!r.T[sjPostcode].empty()) a.Postcode = r.T[sjPostcode];
  if (!r.T[sjPlaats].empty()) a.Woonplaats = r.T[sjPlaats];
  if (!r.T[sjGemeente].empty()) SetRemarkLine(a.Bijzonderheden, "Gemeente=" + r.T[sjGemeente]);
  if (!r.T[sjBag].empty()) SetRemarkLine(a.Bijzonderheden, "Bag=" + r.T[sjBag]);
  if (r.Has[sjNormaal]) SetRemarkLine(a.Bijzonderheden, "SJVnormaal=" + r.T[sjNormaal]);
  if (r.Has[sjLaag]) SetRemarkLine(a.Bijzonderheden, "SJVlaag=" + r.T[sjLaag]);
  if (r.T[sjNormaal].empty()) return;
  TBelastingType& type = OwnLoadType(a);
  a.SA.Aanwezig = true;
  a.SA.Aantal = 1;
  a.Fasen = 4;
  type.Alfa[1] = 0.305;
  type.Beta[1] = 0.0159;
  for (const TCapacityRule& rule : CapacityRules()) {
    bool listed = false;
    for (const std::string& code : rule.Codes) listed = listed || code == r.T[sjCapaciteit];
    if (!listed) continue;
    a.Fasen = static_cast<int8_t>(rule.PhaseFromAddress ? PhaseFromHouseNumber(number, addition) : 4);
    type.Alfa[1] = rule.Alfa;
    type.Beta[1] = rule.Beta;
  }
  const double sum = static_cast<double>(static_cast<int64_t>(r.Normaal) + r.Laag);
  type.JaarVerbruik[1] = sum;
  type.Naam = TakeLeftChars(FormatFloatAuto(sum) + " kWh per jaar", 30);
  type.Cosinus[1] = 0.95;
  if (TPatroon* pattern = FindLoadPatternByName(context.Netwerk, TakeLeftChars(r.T[sjProfiel], 255)))
    a.SA.Patroon[1] = pattern;
}

// ---- Production register ----

enum TPirColumn { piEan, piStatus, piProdukt, piInstallatie, piVermogen, piEenheid, piCount };

const std::vector<std::vector<std::string>>& PirKeywords() {
  static const std::vector<std::vector<std::string>> groups = {
      {"AANSLUITING", "$EAN"}, {"STATUS"},   {"PRODUKT TYPE", "PRODUKTTYPE"},
      {"TYPE INSTALLATIE"},    {"VERMOGEN"}, {"VERMOGENSTYPE"},
  };
  return groups;
}

// The connection's fixed phase when its small-consumer load has one, else 0.
int32_t FixedPhase(const TAansluiting& a) { return a.SA.Aanwezig && a.Fasen >= 1 && a.Fasen <= 3 ? a.Fasen : 0; }

int32_t PhaseOfHouseNumberRemark(const TAansluiting& a) {
  return PhaseFromAddress(GetRemarkValuesByName(a.Bijzonderheden, "huisnummer"));
}

int8_t InstallationPhase(const TAansluiting& a, double p) {
  if (const int32_t fixed = FixedPhase(a)) return static_cast<int8_t>(fixed);
  if (p > 0.003001) return 4;
  return static_cast<int8_t>(PhaseOfHouseNumberRemark(a));
}

void AddYieldToAnnualUse(TAansluiting& a, double e) {
  double x = 0;
  if (TryParseFloatText(GetRemarkValuesByName(a.Bijzonderheden, "SJVhoog"), x))
    SetRemarkLine(a.Bijzonderheden, "SJVhoog=" + FormatFloatAuto(x + e));
  TBelastingType& type = OwnLoadType(a);
  type.JaarVerbruik[1] += e;
  if (type.Naam.ends_with("kWh per jaar"))
    type.Naam = TakeLeftChars(FormatFloatAuto(type.JaarVerbruik[1]) + " kWh per jaar", 30);
}

void ApplyPirRow(TAansluiting& a, const std::string& installation, const std::string& unit, double v) {
  if (installation == "Zonnepanelen" && unit == "kWp") {
    a.PV.Aanwezig = true;
    int i = 1;
    while (i < 3 && a.PV.Paneel[i].Pnom != 0) ++i;
    a.PV.Paneel[i].Pnom += v / 1000;
    a.PV.Inverter.Pnom = a.PV.Paneel[1].Pnom + a.PV.Paneel[2].Pnom + a.PV.Paneel[3].Pnom;
    a.PV.Inverter.Fasen = InstallationPhase(a, a.PV.Inverter.Pnom);
    AddYieldToAnnualUse(a, std::nearbyint(v * 900));
  }
  if (installation == "Wind" && unit == "kW") {
    a.Windmolen.Aanwezig = true;
    a.Windmolen.Snom += v / 1000;
    a.Windmolen.Inverter.Pnom = a.Windmolen.Snom;
    a.Windmolen.Inverter.Fasen = InstallationPhase(a, a.Windmolen.Snom);
    AddYieldToAnnualUse(a, std::nearbyint(v * 1900));
  }
  const std::string lower = Utf8LowerCase(installation);
  if ((lower.find("terugwin") != std::string::npos || lower.find("warmtekracht") != std::string::npos) &&
      unit == "kW") {
    TAansluitingOpwekking& g = a.Opwekking;
    g.Aanwezig = true;
    double* phases[3] = {&g.Pa, &g.Pb, &g.Pc};
    int32_t phase = FixedPhase(a);
    if (phase == 0 && v / 1000 + g.Pa + g.Pb + g.Pc <= 0.003) phase = PhaseOfHouseNumberRemark(a);
    if (phase >= 1 && phase <= 3) {
      *phases[phase - 1] += v / 1000;
    } else {
      for (double* p : phases) *p += v / 3 / 1000;
    }
    AddYieldToAnnualUse(a, std::nearbyint(v * 1000));
  }
}

}  // namespace

void ImporteerSJV(const TWorksheet& worksheet, TImportContext& context) {
  // The categories' patterns come first, also for a sheet that holds nothing.
  for (const char* name : {"E1A", "E1B", "E1C", "E2A", "E2B", "E3A", "E3B", "E3C", "E3D", "E4A"})
    GetOrCreateProfilePattern(context, name);
  ImportRegister(worksheet, context, SjvKeywords(), "Pelmor", "De identificerende kolom in de header moet EAN of $EAN zijn",
                 ConnectionName, [&context](const TCellReader& reader, const std::vector<int32_t>& cols, int32_t row) {
                   TSjvRow r;
                   TRowState state;
                   for (int g = sjProfiel; g < sjCount; ++g) {
                     const int32_t col = cols[static_cast<std::size_t>(g)];
                     r.Has[g] = col > 0;
                     if (col == 0) continue;
                     if (g == sjHuisnummer) {
                       // A negative number is no house number: it would give no phase.
                       reader.IntegerInRange(row, col, state, r.T[g], 0, std::numeric_limits<int32_t>::max());
                     } else if (g == sjNormaal) {
                       r.Normaal = reader.Integer(row, col, state, r.T[g]);
                     } else if (g == sjLaag) {
                       r.Laag = reader.Integer(row, col, state, r.T[g]);
                     } else if (StoredQuoted(g)) {
                       r.T[g] = reader.Name(row, col, state);
                     } else {
                       r.T[g] = reader.Text(row, col, state);
                     }
                   }
                   if (state.Error || state.Filled == 0) return TRowChange();
                   return TRowChange([&context, r](TAansluiting& a) { ApplySjvRow(context, a, r); });
                 });
}

void ImporteerPIR(const TWorksheet& worksheet, TImportContext& context) {
  ImportRegister(worksheet, context, PirKeywords(), "PIR",
                 "De identificerende kolom in de header moet AANSLUITING of $EAN zijn", HouseConnectionEAN,
                 [](const TCellReader& reader, const std::vector<int32_t>& cols, int32_t row) {
                   std::vector<std::string> t(piCount);
                   TRowState state;
                   for (int g = piStatus; g < piCount; ++g)
                     if (cols[static_cast<std::size_t>(g)] > 0)
                       t[g] = reader.Text(row, cols[static_cast<std::size_t>(g)], state);
                   if (state.Error || state.Filled == 0 || t[piStatus] != "Aangemeld") return TRowChange();
                   if (t[piProdukt] != "Elektriciteit" && t[piProdukt] != "Electriciteit") return TRowChange();
                   const double v = ParseFloatOrZero(t[piVermogen]);
                   return TRowChange([t, v](TAansluiting& a) { ApplyPirRow(a, t[piInstallatie], t[piEenheid], v); });
                 });
}

}  // namespace wexa
