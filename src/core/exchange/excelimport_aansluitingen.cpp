// The house-connection sheet: rows update the house connections they identify (phases,
// small-consumer load, load and generation, panels, charge point, cooking, heat pump, colour
// and remarks), each change standing only when the connection still passes its check; a
// charge-point type "woonwijk+" adds a neighbourhood charge point at the main-grid node.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/calc/ingebouwdetypes.h"
#include "core/calc/verbondenobjecten.h"
#include "core/editing/standaarden.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/teksthulp.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/typezoeken.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Updates existing house connections from one worksheet and, for some rows, adds a charge point
// beside them. The header is matched to the column groups below, the connections are indexed by
// node name, node ID or own name, and each row is read completely into a THouseRow before anything
// changes. The matches are then changed one at a time under a check, with a shared scratch
// connection holding the state to return to. The group numbers tie everything together: they
// follow the order of the keyword list, the identifying groups come first, and several runs are
// addressed by offset from their first member.
enum THouseColumn {
  hcIdNaam,
  hcIdKnoop,
  hcIdKnoopID,
  hcNaam,
  hcFasen,
  hcSaType,
  hcSaTypeNaam,
  hcSaJaar1,
  hcSaAlfa1,
  hcSaBeta1,
  hcSaJaar2,
  hcSaAlfa2,
  hcSaBeta2,
  hcLoadP1,
  hcLoadP2,
  hcLoadP3,
  hcLoadCos,
  hcGenP1,
  hcGenP2,
  hcGenP3,
  hcGenCos,
  hcGenProfiel,
  hcPvPlus,
  hcPv1,
  hcPv2,
  hcPv3,
  hcPvPlusSa,
  hcPv1Sa,
  hcPv2Sa,
  hcPv3Sa,
  hcPvProfiel,
  hcPvPotentieel,
  hcLaadpuntP,
  hcLaadpuntType,
  hcLaadpuntProfiel,
  hcLaadpuntPotentieel,
  hcKoken,
  hcWpPnom,
  hcWpAantal,
  hcWpSoort,
  hcWpWoningtype,
  hcWpOppervlakte,
  hcWpProfiel,
  hcKleur,
  hcCount
};

// A group's place in this list is its THouseColumn number, so a new group must go in at the same
// place in both. The spellings within one group are alternatives for the same column.
const std::vector<std::vector<std::string>>& HouseKeywords() {
  static const std::vector<std::vector<std::string>> groups = {
      {"$NAME", "$NAAM"},
      {"$KNOOPPUNT", "$KNOOPPUNTNAAM", "$KNOOPPUNT.NAAM", "$NODE", "$NODE NAME", "$NODE.NAME"},
      {"$KNOOPPUNTID", "$KNOOPPUNT.ID", "$NODE ID", "$NODE.ID"},
      {"NAME", "NAAM"},
      {"FASEN", "PHASES"},
      {"SA.TYPE"},
      {"SA.TYPE.NAAM", "SA.TYPE.NAME"},
      {"SA.TYPE.JAARVERBRUIK1", "SA.TYPE.YEARUSE1"},
      {"SA.TYPE.ALFA1*1000"},
      {"SA.TYPE.BETA1"},
      {"SA.TYPE.JAARVERBRUIK2", "SA.TYPE.YEARUSE2"},
      {"SA.TYPE.ALFA2*1000"},
      {"SA.TYPE.BETA2"},
      {"LOAD.P1", "BELASTING.P1"},
      {"LOAD.P2", "BELASTING.P2"},
      {"LOAD.P3", "BELASTING.P3"},
      {"LOAD.COS", "BELASTING.COS"},
      {"GENERATION.P1", "OPWEKKING.P1"},
      {"GENERATION.P2", "OPWEKKING.P2"},
      {"GENERATION.P3", "OPWEKKING.P3"},
      {"GENERATION.COS", "OPWEKKING.COS"},
      {"GENERATION.PROFILE", "OPWEKKING.PROFIEL"},
      {"PV.PNOM+"},
      {"PV.PNOM1"},
      {"PV.PNOM2"},
      {"PV.PNOM3"},
      {"PV.PNOM+*"},
      {"PV.PNOM1*"},
      {"PV.PNOM2*"},
      {"PV.PNOM3*"},
      {"PV.PROFIEL", "PV.PROFILE"},
      {"PVPOTENTIEEL.PNOM", "PVPOTENTIAL.PNOM"},
      {"LAADPUNT.P"},
      {"LAADPUNT.TYPE"},
      {"LAADPUNT.PROFIEL"},
      {"LAADPUNTPOTENTIEEL.P"},
      {"KOKEN.P"},
      {"WP.PNOM"},
      {"WP.AANTAL"},
      {"WP.SOORT"},
      {"WP.WONINGTYPE"},
      {"WP.OPPERVLAKTE"},
      {"WP.PROFIEL"},
      {"KLEUR", "COLOR"},
  };
  return groups;
}

// Decides how ReadHouseRow reads a column: these groups as text, the others as numbers. A new text
// group missing here would be read as a number and its words would fail the row.
bool IsTextColumn(int g) {
  switch (g) {
    case hcNaam:
    case hcSaType:
    case hcSaTypeNaam:
    case hcGenProfiel:
    case hcPvProfiel:
    case hcLaadpuntType:
    case hcLaadpuntProfiel:
    case hcWpSoort:
    case hcWpWoningtype:
    case hcWpProfiel:
      return true;
    default:
      return false;
  }
}

// The annual use of a charge-point type by the first word it holds, else the number written
// before its last four characters ("3000 kWh"); nothing for a text that gives neither or a
// negative number.
std::optional<int32_t> ChargePointAnnualUse(const std::string& text) {
  // The words are tried in this order and the first one contained wins. "woonwijk+" contains
  // "woonwijk" and so gives 5000, which lets a row that adds a charge point pass the same test as
  // the others.
  static const std::pair<const char*, int32_t> words[] = {
      {"appartement", 280},  {"tussen", 770},      {"hoek", 854},         {"twee-onder-een-kap", 1246},
      {"2-onder-1-kap", 1246}, {"vrijstaand", 1260}, {"woonwijk", 5000}};
  for (const auto& [word, use] : words)
    if (ContainsIgnoringCase(text, word)) return use;
  // The length test comes first because size() is unsigned: for a shorter text the subtraction
  // would wrap round and substr would return the whole text. "3000 kWh" has eight characters, so
  // "3000" is parsed.
  int32_t value = 0;
  if (text.size() <= 4 || !TryParseIntegerText(Trim(text.substr(0, text.size() - 4)), value) || value < 0)
    return std::nullopt;
  return value;
}

// The rounding comes before the division by 1000. For 5000 the sum is 23.03 + 2.04 = 25.07,
// rounded to 25.1 and returned as 0.0251; for 0 the result is 0, which the caller takes as no
// charge point.
double ChargePointPower(int32_t annualUse) {
  const double v = annualUse;
  return RoundToDecimalPlaces(1, 0.3257 * std::sqrt(v) + 0.0004083 * v) / 1000;
}

// ApplyColour takes the cell's number modulo 15 as index here, so the length of the table and that
// divisor must change together.
const TColor ColourTable[15] = {
    0x000000, 0x808080, 0xC0C0C0, 0x800000, 0xFF0000, 0xFFFF00, 0x800080, 0xFF00FF,
    0x008000, 0x00FF00, 0x808000, 0x000080, 0x0000FF, 0x00FFFF, 0xFFFFFF,
};  // $BBGGRR: black, grey, silver, navy, blue, aqua, purple, fuchsia, green, lime, teal,
    // maroon, red, yellow, white

// One row's cells: texts and values by column group.
struct THouseRow {
  // An empty text marks a cell that is absent or blank, also for the numeric groups, whose value
  // is then left at 0.
  std::string T[hcCount];
  double V[hcCount] = {};
  int32_t ChargeUse = 0;  // the annual use LAADPUNT.TYPE gives
  // Set when LAADPUNT.TYPE contains "woonwijk+"; the charge-point cells and the colour then go to
  // the new charge point and not to the matched connection.
  bool AddsChargePoint = false;
  TRowRemarks Remarks;
  // Looks at the text and not at the value, so a cell holding 0 counts as filled and can switch a
  // part off.
  bool Filled(int g) const { return !T[g].empty(); }
};

// P1 by the phases, P2 and P3 always, then the reactive powers from cos phi.
template <class R>
void ApplyPowers(R& record, int8_t fasen, const THouseRow& r, int p1) {
  // The first power column has two targets: Pa when fasen is 4, P1 when it is 0 to 3. Any other
  // number of phases can still arrive here, as the reader admits -128 to 127, and then leaves both
  // alone. A cell of 1500 is stored as 1.5.
  if (r.Filled(p1) && fasen >= 0 && fasen <= 4) {
    (fasen == 4 ? record.Pa : record.P1) = r.V[p1] / 1000;
    record.Aanwezig = true;
  }
  if (r.Filled(p1 + 1)) {
    record.Pb = r.V[p1 + 1] / 1000;
    record.Aanwezig = true;
  }
  if (r.Filled(p1 + 2)) {
    record.Pc = r.V[p1 + 2] / 1000;
    record.Aanwezig = true;
  }
  // Comes after the powers so that the new ones are used. A row with just a cos phi cell
  // recalculates the reactive powers from the active powers already in the record.
  if (r.Filled(p1 + 3)) {
    const double cosphi = r.V[p1 + 3];
    record.Q1 = CalcReactivePowerFromCosPhi(record.P1, cosphi);
    record.Qa = CalcReactivePowerFromCosPhi(record.Pa, cosphi);
    record.Qb = CalcReactivePowerFromCosPhi(record.Pb, cosphi);
    record.Qc = CalcReactivePowerFromCosPhi(record.Pc, cosphi);
  }
  // Has the last word over the flags set above. With 0 to 3 phases P1 and Q1 alone decide, so a
  // filled P2 cell does not keep the record present while both are zero; with 4 phases all six
  // values must be zero to clear it.
  if ((fasen >= 0 && fasen <= 3 && record.P1 == 0 && record.Q1 == 0) ||
      (fasen == 4 && record.Pa == 0 && record.Pb == 0 && record.Pc == 0 && record.Qa == 0 && record.Qb == 0 &&
       record.Qc == 0))
    record.Aanwezig = false;
}

// Adds an annual amount to the small-consumer load, shared over its number of consumers: 2700 over
// an Aantal of 2 adds 1350 to JaarVerbruik[1]. Without a present load, a positive count and a type
// there is nothing to raise, and the count test also prevents a division by zero.
void RaiseSAAnnualUse(TAansluiting& a, double amount) {
  if (!a.SA.Aanwezig || a.SA.Aantal <= 0 || a.SA.Belastingtype == nullptr) return;
  TBelastingType& type = *a.SA.Belastingtype;
  // Taken before the raise, because the type's name may contain the old figure and is searched for
  // it below.
  const std::string old = FormatFloatDecimals(0, false, type.JaarVerbruik[1]);
  type.JaarVerbruik[1] += std::nearbyint(amount / a.SA.Aantal);
  const std::string now = FormatFloatDecimals(0, false, type.JaarVerbruik[1]);
  // The name follows the raise when the old figure stands in it as a separate word: at the start,
  // at the end, between spaces or as the whole name. With 3000 raised by 2700, "Huis 3000" becomes
  // "Huis 5700", while "Huis3000" stays as it is.
  const std::string& name = type.Naam;
  const bool named = name == old || name.starts_with(old + " ") || name.ends_with(" " + old) ||
                     name.find(" " + old + " ") != std::string::npos;
  // An empty search text would be found at every position without moving on, so the loop below
  // would not end.
  if (!named || old.empty()) return;
  std::string renamed;
  for (std::size_t at = 0;;) {
    const std::size_t found = name.find(old, at);
    if (found == std::string::npos) {
      renamed += name.substr(at);
      break;
    }
    renamed += name.substr(at, found - at) + now;
    // Continues behind the replaced figure in the old name, so the inserted figure is not searched
    // again.
    at = found + old.size();
  }
  // The new figure can be longer than the old one, hence the cut to 30 characters, the same limit
  // as for a name taken from the sheet.
  type.Naam = TakeLeftChars(renamed, 30);
}

// Keeps the inverter power equal to the sum of the three panels and the presence flag in step with
// it, so it must run after each change of a panel's power.
void SetPanelPowers(TAansluiting& a) {
  a.PV.Inverter.Pnom = a.PV.Paneel[1].Pnom + a.PV.Paneel[2].Pnom + a.PV.Paneel[3].Pnom;
  a.PV.Aanwezig = a.PV.Inverter.Pnom != 0;
}

// Puts the power in the first panel that has none. When panels 1 and 2 are both in use it goes to
// panel 3, on top of what is there: 2, 1, 0 plus 3 gives 2, 1, 3, and another 3 gives 2, 1, 6.
void AddPanel(TAansluiting& a, double p) {
  int i = 1;
  while (i < 3 && a.PV.Paneel[i].Pnom != 0) ++i;
  a.PV.Paneel[i].Pnom += p;
  SetPanelPowers(a);
}

// A name that is not found leaves the present pattern in place and gives no message.
void ApplyPattern(const TNetwerk& network, TPatroon*& target, const std::string& name) {
  if (TPatroon* pattern = FindLoadPatternByName(network, name)) target = pattern;
}

void ApplyColour(TAansluiting& a, const THouseRow& r) {
  if (!r.Filled(hcKleur)) return;
  // Numbers from 15 up start again at the beginning, so 16 gives the same colour as 1. The reader
  // has refused negative numbers, which would give a negative index here.
  const TColor colour = ColourTable[static_cast<int64_t>(r.V[hcKleur]) % 15];
  for (TKardonObjectPresentatie* p : a.Presentaties)
    if (p != nullptr) p->Kleur = colour;
}

// LAADPUNT.P, LAADPUNT.TYPE (when withType), LAADPUNT.PROFIEL and KLEUR.
void ApplyChargePointGroup(const TNetwerk& network, TAansluiting& a, const THouseRow& r, bool withType) {
  // A filled cell of 0 stores 0 and marks the charge point as absent.
  if (r.Filled(hcLaadpuntP)) {
    a.Laadpunt.P = r.V[hcLaadpuntP] / 1000;
    a.Laadpunt.Aanwezig = a.Laadpunt.P != 0;
  }
  // Comes after LAADPUNT.P, so the type's power wins when a row fills both. For an added charge
  // point withType is false: it already has its annual use, and a power in LAADPUNT.P then stands.
  if (withType && r.Filled(hcLaadpuntType)) {
    a.Laadpunt.V = r.ChargeUse;
    a.Laadpunt.P = ChargePointPower(r.ChargeUse);
    a.Laadpunt.Aanwezig = a.Laadpunt.P != 0;
  }
  if (r.Filled(hcLaadpuntProfiel)) ApplyPattern(network, a.Laadpunt.Patroon, r.T[hcLaadpuntProfiel]);
  ApplyColour(a, r);
}

void ApplyHeatPump(const TNetwerk& network, TAansluiting& a, const THouseRow& r) {
  TAansluitingWarmtepomp& wp = a.Warmtepomp;
  // The nominal power is stored as a number of 1 kW units: a cell of 6 gives an Aantal of 6 with
  // kind wps1kW. The count and kind cells come later and override this when they are filled too.
  if (r.Filled(hcWpPnom)) {
    wp.Aantal = r.V[hcWpPnom];
    wp.Soort = wps1kW;
    wp.Aanwezig = wp.Aantal > 0;
  }
  if (r.Filled(hcWpAantal)) {
    wp.Aantal = r.V[hcWpAantal];
    wp.Aanwezig = wp.Aantal > 0;
  }
  if (r.Filled(hcWpSoort)) {
    // Taking the first character needs a text that is not empty, which the Filled test ensures.
    // Case does not matter, and a text starting with another character leaves the kind unchanged.
    const char c = UpperCaseText(r.T[hcWpSoort]).front();
    if (c == '1') wp.Soort = wps1kW;
    if (c == 'G') wp.Soort = wpsGrond;
    if (c == 'L') wp.Soort = wpsLucht;
  }
  if (r.Filled(hcWpWoningtype)) {
    static const std::pair<const char*, TWoningtype> words[] = {
        {"onbekend", wtOnbekend},        {"tussen", wtTussenWoning},
        {"hoek", wtHoekWoning},          {"twee-onder-een-kap", wtTweeOnderEenKapWoning},
        {"2-onder-1-kap", wtTweeOnderEenKapWoning}, {"vrijstaand", wtVrijstaandeWoning},
        {"appartement", wtAppartement}};
    // Stops at the first word the text contains; a text with none of them leaves the dwelling type
    // as it was.
    for (const auto& [word, kind] : words) {
      if (!ContainsIgnoringCase(r.T[hcWpWoningtype], word)) continue;
      wp.Woningtype = kind;
      break;
    }
  }
  if (r.Filled(hcWpOppervlakte)) wp.Woonoppervlakte = r.V[hcWpOppervlakte];
  if (r.Filled(hcWpProfiel)) ApplyPattern(network, wp.Patroon, r.T[hcWpProfiel]);
}

// Every filled cell of the row in its order; the charge-point group goes to the added charge
// point instead when the row adds one.
void ApplyHouseRow(TImportContext& context, TAansluiting& a, const THouseRow& r, const TImportHeader& header) {
  const TNetwerk& network = context.Netwerk;
  // The new name can change the key under which the connection is indexed, which is why the caller
  // moves it in the index afterwards.
  if (r.Filled(hcNaam)) a.Naam = TakeLeftChars(DashToEmpty(r.T[hcNaam]), 25);
  // Must come before the powers, since ApplyPowers chooses its target field by the new number of
  // phases. The cast loses nothing, as the reader has limited the value to -128 to 127.
  if (r.Filled(hcFasen)) a.Fasen = static_cast<int8_t>(r.V[hcFasen]);
  // The steps below write through this pointer and take addresses inside the type, so it has to
  // exist even when the row has no SA cell. Creating it does not mark the small-consumer load as
  // present.
  if (a.SA.Belastingtype == nullptr) a.SA.Belastingtype = new TBelastingType();
  TBelastingType& saType = *a.SA.Belastingtype;
  // The order runs from general to specific: a type found by name fills all fields, then the name
  // cell and the six figure cells override single ones. An unknown type name changes nothing by
  // itself.
  if (r.Filled(hcSaType)) {
    if (const TBelastingType* found = FindLoadTypeByName(r.T[hcSaType])) {
      CopyLoadType(*found, saType);
      a.SA.Aanwezig = true;
    }
  }
  if (r.Filled(hcSaTypeNaam)) {
    saType.Naam = TakeLeftChars(r.T[hcSaTypeNaam], 30);
    a.SA.Aanwezig = true;
  }
  // The order of these addresses must match the six consecutive groups from hcSaJaar1 to
  // hcSaBeta2, because the loop pairs them by offset.
  double* saFields[6] = {&saType.JaarVerbruik[1], &saType.Alfa[1], &saType.Beta[1],
                         &saType.JaarVerbruik[2], &saType.Alfa[2], &saType.Beta[2]};
  for (int i = 0; i < 6; ++i) {
    if (!r.Filled(hcSaJaar1 + i)) continue;
    *saFields[i] = r.V[hcSaJaar1 + i];
    a.SA.Aanwezig = true;
  }
  ApplyPowers(a.Belasting, a.Fasen, r, hcLoadP1);
  ApplyPowers(a.Opwekking, a.Fasen, r, hcGenP1);
  if (r.Filled(hcGenProfiel)) ApplyPattern(network, a.Opwekking.Patroon, r.T[hcGenProfiel]);
  // Two passes over the panel columns: first the plain ones, then those marked with an asterisk,
  // which also raise the small consumer's annual use. This comes after the SA cells, so the raise
  // is added to the figures this row has just set.
  for (bool raise : {false, true}) {
    const int base = raise ? hcPvPlusSa : hcPvPlus;
    if (r.Filled(base)) {
      AddPanel(a, r.V[base] / 1000);
      // The raise is 900 per unit of the cell before its division by 1000: a cell of 4 adds 3600,
      // shared over the consumers.
      if (raise) RaiseSAAnnualUse(a, 900 * r.V[base]);
    }
    // Unlike the plus column, these set the power of a given panel. They come after it and so
    // replace what AddPanel may have put in the same panel.
    for (int i = 1; i <= 3; ++i) {
      if (!r.Filled(base + i)) continue;
      a.PV.Paneel[i].Pnom = r.V[base + i] / 1000;
      SetPanelPowers(a);
      if (raise) RaiseSAAnnualUse(a, 900 * r.V[base + i]);
    }
  }
  if (r.Filled(hcPvProfiel)) ApplyPattern(network, a.PV.Patroon, r.T[hcPvProfiel]);
  if (r.Filled(hcPvPotentieel)) {
    a.PVpotentieel.Paneel.Pnom = r.V[hcPvPotentieel] / 1000;
    a.PVpotentieel.Aanwezig = a.PVpotentieel.Paneel.Pnom != 0;
  }
  // When the row adds a charge point, the matched connection keeps its own charge-point data and
  // also its colour, since KLEUR belongs to the same group.
  if (!r.AddsChargePoint) ApplyChargePointGroup(network, a, r, true);
  if (r.Filled(hcLaadpuntPotentieel)) {
    a.LaadpuntPotentieel.P = r.V[hcLaadpuntPotentieel] / 1000;
    a.LaadpuntPotentieel.Aanwezig = a.LaadpuntPotentieel.P != 0;
  }
  if (r.Filled(hcKoken)) {
    a.Koken.P = r.V[hcKoken] / 1000;
    a.Koken.Aanwezig = a.Koken.P != 0;
  }
  ApplyHeatPump(network, a, r);
  ApplyRowRemarks(a.Bijzonderheden, header, r.Remarks);
}

// The first node of the connection's cable-connected part, reached through closed sides,
// whose remark "Subnettype" is "Hoofdnet".
TKnooppunt* FindMainGridNode(const TNetwerk& network, const TAansluiting& a) {
  std::vector<TKardonObject*> reached;
  CollectConnectedObjects(network, a.Knooppunt, 1u << tkKabel, 1, reached, false);
  for (TKardonObject* o : reached) {
    // The collection can hold objects of several kinds, so the kind is tested before the cast.
    if (GetObjectKindCode(o) != okKnooppunt) continue;
    auto* node = static_cast<TKnooppunt*>(o);
    if (GetRemarkValuesByName(node->Bijzonderheden, "Subnettype") == "Hoofdnet") return node;
  }
  return nullptr;
}

// Builds the neighbourhood charge point that goes with one updated connection. It starts from
// fixed properties, after which the row's power, profile and colour cells are laid over them.
TAansluiting* AddChargePoint(TImportContext& context, const TAansluiting& match, const THouseRow& r) {
  TKnooppunt* node = FindMainGridNode(context.Netwerk, match);
  // Without a main-grid node the charge point is placed at the matched connection's own node.
  if (node == nullptr) node = match.Knooppunt;
  TAansluiting* a = CreateHouseConnection(node);
  AddImportedElement(context, *node, *a, [](TElementPresentatie& p) {
    ApplyElementPresentationDefaults(p);
    // Set after the defaults, which could otherwise overwrite the size.
    p.Grootte = 2;
  });
  a->Naam = "Laadpaal Woonwijk";
  // Both type objects are filled through their pointers, so CreateHouseConnection must already
  // have supplied them.
  CopyCableType(BuiltinCable6Cu(), *a->Kabeltype);
  CopyCurrentProtectionType(BuiltinCurrentProtectionC80(), *a->Stroomtype);
  a->Lengte = 25;
  a->Fasen = 4;
  a->Soort = asLP;
  a->Aansluitwaarde = "3 x 40 A";
  a->s_Nh_PEh = true;
  a->Laadpunt.Aanwezig = true;
  // The same annual use that the word "woonwijk" gives in ChargePointAnnualUse; the power follows
  // from it as 0.0251. Change the two figures together.
  a->Laadpunt.V = 5000;
  a->Laadpunt.P = ChargePointPower(5000);
  CountAdded(context, *a);
  ApplyChargePointGroup(context.Netwerk, *a, r, false);
  return a;
}

// The colours of a connection's presentations, to be given back with its data.
std::vector<TColor> PresentationColours(const TAansluiting& a) {
  std::vector<TColor> colours;
  // A null presentation still gets an entry, so that the positions keep matching those in the
  // connection's list.
  for (const TKardonObjectPresentatie* p : a.Presentaties) colours.push_back(p != nullptr ? p->Kleur : 0);
  return colours;
}

// Pairs colours and presentations by position, so the list must not have been reordered since they
// were saved. The double bound stops at the shorter of the two.
void RestoreColours(TAansluiting& a, const std::vector<TColor>& colours) {
  for (std::size_t i = 0; i < a.Presentaties.size() && i < colours.size(); ++i)
    if (a.Presentaties[i] != nullptr) a.Presentaties[i]->Kleur = colours[i];
}

// Reads a row's attribute cells into r; a cell that fails writes its line and flags state.
void ReadHouseRow(const TCellReader& reader, const TImportHeader& header, int32_t row, THouseRow& r,
                  TRowState& state) {
  // Starts after the identifying groups, which the caller has already read with a state of their
  // own. Groups without a column keep an empty text and so count as not filled.
  for (int g = hcNaam; g < hcCount; ++g) {
    if (!header.Has(g)) continue;
    const int32_t col = header.Col(g);
    if (IsTextColumn(g)) {
      r.T[g] = reader.Text(row, col, state);
    } else if (g == hcFasen) {
      // The range is that of the int8_t field the number is later stored in.
      r.V[g] = reader.IntegerInRange(row, col, state, r.T[g], -128, 127);
    } else if (g == hcKleur) {
      // A negative colour has no entry in the table.
      r.V[g] = reader.IntegerInRange(row, col, state, r.T[g], 0, std::numeric_limits<int32_t>::max());
    } else {
      r.V[g] = reader.Real(row, col, state, r.T[g]);
    }
  }
  if (r.Filled(hcLaadpuntType)) {
    // Only the flag is set here; the text must still pass the annual-use test below.
    r.AddsChargePoint = ContainsIgnoringCase(r.T[hcLaadpuntType], "woonwijk+");
    if (const std::optional<int32_t> use = ChargePointAnnualUse(r.T[hcLaadpuntType])) {
      r.ChargeUse = *use;
    } else {
      reader.Fail(row, header.Col(hcLaadpuntType),
                  "\"" + r.T[hcLaadpuntType] + "\" " + Vertaal("is geen geldig laadpunttype"));
      // Takes back the cell that was read successfully as text but has no usable meaning: the text
      // is cleared and the count lowered, while the error flag makes the caller skip the whole
      // row.
      r.T[hcLaadpuntType].clear();
      state.Error = true;
      --state.Filled;
    }
  }
  r.Remarks = ReadRowRemarks(reader, header, row, state);
}

// The visiting order of a connection: its node's place in the node list, then its own.
std::size_t VisitPosition(std::size_t node, std::size_t element) { return (node << 32) | element; }

}  // namespace

// Runs the sheet: check the header, index the connections, then match and update row by row. Rows
// work on the network as earlier rows left it, so a renamed connection or an added charge point
// can be found by a later row.
void ImporteerAansluitingen(const TWorksheet& worksheet, TImportContext& context) {
  const TSheetValues values(worksheet);
  // A sheet of at most one cell is treated as empty and passed over without a message.
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, HouseKeywords(), true, true);
  if (header.Failed) return;
  const std::string plural = GetElementKindPluralWord(ekAansluiting);
  // At least one identifying column is required; otherwise no row could point to a connection.
  if (!header.Has(hcIdNaam) && !header.Has(hcIdKnoop) && !header.Has(hcIdKnoopID)) {
    AddHeaderErrorLines(context.ErrorList, plural);
    return;
  }
  TNetwerk& network = context.Netwerk;
  // The index key uses one identifying column, in the order node name, node ID, own name. The row
  // key below must keep the same order, or the lookups would compare different things.
  auto key = [&](const TAansluiting& a) {
    if (header.Has(hcIdKnoop)) return a.Knooppunt != nullptr ? a.Knooppunt->Naam : std::string();
    if (header.Has(hcIdKnoopID)) return a.Knooppunt != nullptr ? GetObjectIDText(a.Knooppunt) : std::string();
    return a.Naam;
  };
  TImportIndex<TAansluiting> index;
  std::unordered_map<const TKnooppunt*, std::size_t> nodePlace;
  for (std::size_t n = 0; n < network.KnoopLijst.size(); ++n) {
    TKnooppunt* node = network.KnoopLijst[n];
    nodePlace[node] = n;
    for (std::size_t i = 0; i < node->ElementLijst.size(); ++i) {
      TElement* e = node->ElementLijst[i];
      if (e == nullptr || IsElementDeleted(e) || GetElementKindCode(e) != ekAansluiting) continue;
      auto* a = static_cast<TAansluiting*>(e);
      // The node's place fills the bits from 32 up and the element's place those below, so element
      // 5 of node 2 comes after all elements of node 1.
      index.Add(key(*a), a, VisitPosition(n, i));
    }
  }

  // One connection without a node serves all rows as storage for the state before a change; the
  // smart pointer frees it on each way out.
  TAansluiting* scratch = CreateHouseConnection(nullptr);
  const std::unique_ptr<TAansluiting, void (*)(TAansluiting*)> freeScratch(scratch, FreeHouseConnection);
  // Row 1 holds the header.
  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    TRowState id;
    std::string idT[hcNaam];
    bool allBlank = true;
    for (int g = hcIdNaam; g < hcNaam; ++g) {
      if (!header.Has(g)) continue;
      idT[g] = reader.Text(row, header.Col(g), id);
      allBlank = allBlank && IsBlankText(idT[g]);
    }
    // Rows that are blank or unreadable in their identifying cells are not counted as processed;
    // rows skipped further down are.
    if (id.Error || allBlank) continue;
    ++context.RecordsProcessed;

    THouseRow r;
    TRowState state;
    ReadHouseRow(reader, header, row, r, state);
    // One failed cell rejects the row as a whole, so no connection gets part of a row.
    if (state.Error || state.Filled == 0) continue;

    const std::string rowKey = header.Has(hcIdKnoop) ? idT[hcIdKnoop] : header.Has(hcIdKnoopID) ? idT[hcIdKnoopID]
                                                                                               : idT[hcIdNaam];
    // The matches as the row found them: charge points it adds are not visited by it.
    std::vector<TAansluiting*> matches;
    // The index narrows the search by one column; the tests below then require each other
    // identifying column present to match as well.
    for (TAansluiting* a : index.Find(rowKey)) {
      if (header.Has(hcIdNaam) && a->Naam != idT[hcIdNaam]) continue;
      const TKnooppunt* node = a->Knooppunt;
      if (header.Has(hcIdKnoop) && (node == nullptr ? std::string() : node->Naam) != idT[hcIdKnoop]) continue;
      if (header.Has(hcIdKnoopID) && (node == nullptr ? std::string() : GetObjectIDText(node)) != idT[hcIdKnoopID])
        continue;
      matches.push_back(a);
    }
    int32_t updated = 0;
    for (TAansluiting* a : matches) {
      // Must be taken before the update, because the row may change the name that serves as key.
      const std::string oldKey = key(*a);
      std::vector<TColor> colours;
      // A row that fails the check leaves the connection as it was, colours included, and
      // adds no charge point for it.
      if (!UpdateUnderCheck(
              context, *a, row, [&] { ApplyHouseRow(context, *a, r, header); },
              [&](std::string& message) { return CheckHouseConnection(a, message, false, false); },
              [&] {
                // Colours are saved beside the data because they sit in the connection's
                // presentations, which the scratch connection does not share.
                CopyHouseConnection(*a, *scratch, false, false);
                colours = PresentationColours(*a);
              },
              [&] {
                CopyHouseConnection(*scratch, *a, false, false);
                RestoreColours(*a, colours);
              }))
        continue;
      // Keeps the index right for the following rows when the connection is now called something
      // else.
      index.Move(oldKey, key(*a), a);
      ++updated;
      if (!r.AddsChargePoint) continue;
      TAansluiting* charge = AddChargePoint(context, *a, r);
      TKnooppunt* node = charge->Knooppunt;
      // The position assumes that the new charge point is the last element in its node's list.
      index.Add(key(*charge), charge, VisitPosition(nodePlace[node], node->ElementLijst.size() - 1));
    }
    // One row changing several connections is allowed but reported, as the identification may have
    // been meant for a single one.
    if (updated > 1) context.WarningList.Add(MultiUpdateLine(context, updated, plural, row, values.Name(), idT[hcIdNaam]));
  }
}

}  // namespace wexa
