// The element catalogue builder, the common element getter, the getter of an element's own
// kind, and the touch-voltage rows that house connections share with every touch result.
#include "core/attributes/attributen_elementen.h"

#include <algorithm>
#include <cmath>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_elementen_blokken.h"
#include "core/calc/reducties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Shared conversions of the element getters ----

double ElementNodeUnom(const TElement& element) {
  // An element without a node counts as 0 kV, which the voltage conversion below then treats as
  // low voltage.
  return element.Knooppunt != nullptr ? element.Knooppunt->Unom : 0.0;
}

double ElementVoltageInVolts(const TElement& element, double kV) {
  // The node's nominal voltage decides the conversion, not the value passed in: a node of 10 kV
  // gives a line voltage and one of 0.4 kV a phase voltage. Exactly 1 kV still counts as line
  // voltage.
  return ElementNodeUnom(element) >= 1 ? LineVoltageInVolts(kV) : PhaseVoltageInVolts(kV);
}

std::string EarthingModeText(int32_t mode) {
  // Codes other than 0, 1 and 2 give an empty text, not an error.
  switch (mode) {
    case 0: return Vertaal("geen");
    case 1: return Vertaal("eigen");
    case 2: return Vertaal("extern");
    default: return {};
  }
}

std::string ElementPatternName(const TElement& element) {
  return element.Patroon != nullptr ? element.Patroon->Naam : std::string();
}

// Built from the active power unit in force at the time of the call: kW becomes kWp, and likewise
// kWh in the function below. A tree that holds the text does not follow a later change of unit.
std::string PeakPowerUnitText() { return GetActivePowerUnitText() + "p"; }

std::string EnergyUnitText() { return GetActivePowerUnitText() + "h"; }

// ---- Catalogue ----

namespace attributen_elementen_detail {

// The element kinds that carry the non-delivered-energy result: all kinds with a loading
// percentage and the load.
bool HasNonDeliveredEnergyKind(uint8_t kind) { return IsLoadingElementKindCode(kind) || kind == ekBelasting; }

// Adds the rows of one kind to the tree under construction. Fifteen kinds are covered while
// BuildAttributeCatalogue passes only ten, so a case here does not by itself make a kind appear in
// the catalogue. An unknown kind adds nothing and keeps just the common rows.
void AddKindAttributes(TCatalogusBouwer& b, uint8_t kind) {
  switch (kind) {
    case ekNetvoeding: AddSourceAttributes(b); break;
    case ekSyngen: AddSynchronousGeneratorAttributes(b); break;
    case ekSynMot: AddSynchronousMotorAttributes(b); break;
    case ekASynGen: AddAsynchronousGeneratorAttributes(b); break;
    case ekASynMot: AddAsynchronousMotorAttributes(b); break;
    case ekASynMotGroep: AddMotorGroupAttributes(b); break;
    case ekBelasting: AddLoadAttributes(b); break;
    case ekTrafoBel: AddTransformerLoadAttributes(b); break;
    case ekCondensator: AddCapacitorAttributes(b); break;
    case ekSpoel: AddShuntCoilAttributes(b); break;
    case ekNultrafo: AddEarthingTransformerAttributes(b); break;
    case ekWindturbine: AddWindTurbineAttributes(b); break;
    case ekAansluiting: AddHouseConnectionAttributes(b); break;
    case ekAccu: AddBatteryAttributes(b); break;
    case ekPV: AddPVAttributes(b); break;
    default: break;
  }
}

// The item numbers are the link to NetworkLoadingValue, which switches on the same values. Rows
// may be listed out of numerical order, as 215 is after 209, but a changed number has to change in
// both places.
void AddNetworkLoadingGroup(TCatalogusBouwer& b, bool loading, bool house) {
  b.Groep(Vertaal("Netbelasting"), bLS);
  b.Item(201, Vertaal("I,avond"), AttrVast, 5, 0, "A", SubLS);
  b.Item(202, Vertaal("I,middag"), AttrVast, 5, 0, "A", SubLS);
  if (loading) {
    b.Item(203, Vertaal("Belastinggraad,avond"), AttrVast, 5, 0, "%", SubLS);
    b.Item(204, Vertaal("Belastinggraad,middag"), AttrVast, 5, 0, "%", SubLS);
  }
  // The rows from here on describe house currents and voltages and are listed for house
  // connections only. The getter does not repeat this test: it answers the voltage rows for an
  // element whose result has a voltage part.
  if (!house) return;
  b.Item(205, Vertaal("Ih,avond"), AttrVast, 5, 0, "A", SubLS);
  b.Item(206, Vertaal("Ih,middag"), AttrVast, 5, 0, "A", SubLS);
  b.Item(207, Vertaal("U,avond"), AttrVast, 5, 0, "V", SubLS);
  b.Item(208, Vertaal("dU,avond"), AttrVast, 6, 1, "%", SubLS);
  // Shares its caption with 208 and differs in unit: 208 is a percentage read from the result,
  // while 209 is in volts and is worked out by the getter. Rows 211 and 212 form the same pair for
  // the afternoon.
  b.Item(209, Vertaal("dU,avond"), AttrVast, 5, 0, "V", SubLS);
  b.Item(215, Vertaal("dV,avond"), AttrVast, 6, 1, "%", SubLS);
  b.Item(210, Vertaal("U,middag"), AttrVast, 5, 0, "V", SubLS);
  b.Item(211, Vertaal("dU,middag"), AttrVast, 6, 1, "%", SubLS);
  b.Item(212, Vertaal("dU,middag"), AttrVast, 5, 0, "V", SubLS);
  b.Item(216, Vertaal("dV,middag"), AttrVast, 6, 1, "%", SubLS);
  b.Item(213, Vertaal("Uh,avond"), AttrVast, 5, 0, "V", SubLS);
  b.Item(214, Vertaal("Uh,middag"), AttrVast, 5, 0, "V", SubLS);
  b.Item(219, "Umin", AttrVast, 5, 0, "V", SubLSx);
  b.Item(220, "Umax", AttrVast, 5, 0, "V", SubLSx);
  b.Item(217, Vertaal("Onderspanningsspanne"), AttrVast, 5, 1, "%", SubLSp);
  b.Item(218, Vertaal("Overspanningsspanne"), AttrVast, 5, 1, "%", SubLSp);
}

// The numbers match the cases of LoadFlowValue. The voltages 234 to 238 must stay consecutive,
// because the getter uses them as an index.
void AddLoadFlowGroup(TCatalogusBouwer& b, bool loading, bool house) {
  b.Groep(Vertaal("Loadflow"), b9LF);
  b.Item(221, "IL1", AttrVast, 6, 0, "A");
  b.Item(222, "IL2", AttrVast, 6, 0, "A");
  b.Item(223, "IL3", AttrVast, 6, 0, "A");
  b.Item(224, "IN", AttrVast, 6, 0, "A");
  if (house) {
    b.Item(225, "IPE", AttrVast, 6, 0, "A");
    b.Item(226, "Ie", AttrVast, 6, 0, "A");
    b.Item(227, "Ih1", AttrVast, 6, 0, "A");
    b.Item(228, "Ih2", AttrVast, 6, 0, "A");
    b.Item(229, "Ih3", AttrVast, 6, 0, "A");
    b.Item(230, "Ih4", AttrVast, 6, 0, "A");
    b.Item(231, Vertaal("Pkabelverlies"), AttrVast, 6, 0, "W");
    b.Item(233, Vertaal("Paccuinverterverlies"), AttrVast, 6, 0, "W");
    b.Item(234, "UL1N", AttrVast, 5, 0, "V");
    b.Item(235, "UL2N", AttrVast, 5, 0, "V");
    b.Item(236, "UL3N", AttrVast, 5, 0, "V");
    b.Item(237, "UN", AttrVast, 5, 0, "V");
    b.Item(238, "UPE", AttrVast, 5, 0, "V");
  }
  // Decimals and unit text are taken from the display options now, whereas the getter converts the
  // value when it is read. After a change of power unit the two agree again only once the tree has
  // been rebuilt.
  b.Item(239, "S", AttrVast, 6, GetPowerDisplayDecimals() + 1, GetApparentPowerUnitText());
  if (loading) b.Item(232, Vertaal("Belastinggraad"), AttrVast, 5, 0, "%");
}

// The rows 286 to 288 must stay consecutive and in phase order, since HarmonicsValue derives an
// array index from them.
void AddHarmonicsGroup(TCatalogusBouwer& b, bool house) {
  b.Groep(Vertaal("Harmonischen"), b9H);
  b.Item(281, "Irms,L1", AttrVast, 6, 0, "A");
  b.Item(282, "Irms,L2", AttrVast, 6, 0, "A");
  b.Item(283, "Irms,L3", AttrVast, 6, 0, "A");
  b.Item(284, "Irms,N", AttrVast, 6, 0, "A");
  if (house) b.Item(285, "Irms,PE", AttrVast, 6, 0, "A");
  b.Item(286, "THD,L1", AttrVast, 6, 2, "%");
  b.Item(287, "THD,L2", AttrVast, 6, 2, "%");
  b.Item(288, "THD,L3", AttrVast, 6, 2, "%");
  b.Item(289, "THD", AttrVast, 6, 2, "%");
}

}  // namespace attributen_elementen_detail

// Rows are added in the order common, own kind, results, all through one builder, so each helper
// continues where the previous one stopped.
void BuildElementAttributeTree(TAttribuutBoom& tree, uint8_t elementKind) {
  using namespace attributen_elementen_detail;
  TCatalogusBouwer b(tree);
  b.Item(101, Vertaal("Knooppunt.nummer"), AttrGeheel, 5);
  b.Item(102, Vertaal("Knooppunt.naam"), AttrTekst, 25);
  b.Item(103, Vertaal("Knooppunt.ID"), AttrTekst, 25);
  b.Item(112, Vertaal("Veld"), AttrTekst, 15);
  b.Item(105, Vertaal("Subnummer"), AttrGeheel, 5);
  b.Item(106, Vertaal("Naam"), AttrTekst, 25);
  b.Item(107, "s", AttrSchakelaars, 3);
  b.Item(108, Vertaal("Bijzonderheden"), AttrTekst, 60);
  b.Item(111, Vertaal("Bijzonderheden per kenmerk"), AttrKenmerken, 60);
  b.Item(110, Vertaal("Notitie"), AttrTekst, 60);
  b.Item(109, Vertaal("Selectie(s)"), AttrTekst, 60);
  b.Item(131, Vertaal("Revisie"), AttrDatum, 10);
  b.Item(132, Vertaal("Groep"), AttrGeheel, 3);

  // Runs after the identity rows and before the result groups, so a kind's own rows stand between
  // them.
  AddKindAttributes(b, elementKind);

  const bool house = elementKind == ekAansluiting;
  const bool loading = IsLoadingElementKindCode(elementKind);
  AddNetworkLoadingGroup(b, loading, house);
  AddLoadFlowGroup(b, loading, house);
  if (house) AddHouseConnectionResultGroups(b);
  AddHarmonicsGroup(b, house);
  // Only asynchronous motors and loads list the flicker row. The getter has no such test and
  // depends on the flicker result being available.
  if (elementKind == ekASynMot || elementKind == ekBelasting) {
    b.Groep(Vertaal("Flikker"), bFl);
    b.Item(291, "Delta Pst", AttrVast, 5, 3);
  }
  AddReliabilityAttributes(b);
  // Opens no group of its own and so must directly follow the reliability rows it belongs with.
  if (HasNonDeliveredEnergyKind(elementKind)) b.Item(345, "NGE", AttrVast, 7, 0, Vertaal("kWh/j"));
}

// ---- The common getter ----

namespace attributen_elementen_detail {

// Rows 201..220: the network loading at the viewed time step, and its extremes over all steps.
void NetworkLoadingValue(const TElement& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                         TAttribuutWaarde& v) {
  // Returns null when there is no result to show; v must then be left as it is, which is why the
  // rest is skipped.
  const TLSElementResult* r = AvailableResult(e, e.LSResult, d, v);
  if (r == nullptr) return;
  const int32_t n = d.Roepnummer;
  // These rows come from the element's own result and return at once, so they still work when the
  // voltage part is missing. Evening rows read the maximum currents and afternoon rows the minimum
  // ones; for the voltages further down it is the reverse, with evening reading Umin and afternoon
  // Umax.
  switch (n) {
    case 201: ReadLSViewValue(r->Imax, network, v); return;
    case 202: ReadLSViewValue(r->Imin, network, v); return;
    case 203: ReadLSViewValue(r->BelastinggraadMax, network, v); return;
    case 204: ReadLSViewValue(r->BelastinggraadMin, network, v); return;
    case 205: ReadLSViewValue(r->Ihmax, network, v); return;
    case 206: ReadLSViewValue(r->Ihmin, network, v); return;
    default: break;
  }
  // The voltages behind the element.
  if (!SetAttributeAvailable(r->Uachter != nullptr, v)) return;
  const TLSKnoopResult& u = *r->Uachter;
  const double unom = ElementNodeUnom(e);
  // The reference for the deviations in volts, rows 209 and 212. It has to be the same kind of
  // voltage as the stored one, hence phase voltage at a low-voltage node and line voltage
  // elsewhere.
  const double reference = IsLowVoltageNode(e.Knooppunt) ? PhaseVoltageInVolts(unom) : LineVoltageInVolts(unom);
  // A series of no time steps counts as one, so the share is 0 and never a division by zero.
  const auto share = [](int32_t count, std::size_t steps) {
    // Both operands are converted before dividing, as integer division would drop the fraction: 3
    // steps out of 96 gives 3.125 percent.
    return static_cast<double>(count) / static_cast<double>(std::max<std::size_t>(steps, 1)) * 100;
  };
  switch (n) {
    case 207: ReadLSViewValue(u.Umin, network, v); break;
    case 208: ReadLSViewValue(u.dUmin, network, v); break;
    case 209:
      // Subtracts only when a value was really read, so an unavailable row is not turned into
      // minus the reference. A reading of 225 against a reference of 230 gives -5.
      if (ReadLSViewValue(u.Umin, network, v)) v.RealValue -= reference;
      break;
    case 215: ReadLSViewValue(u.dVmin, network, v); break;
    case 210: ReadLSViewValue(u.Umax, network, v); break;
    case 211: ReadLSViewValue(u.dUmax, network, v); break;
    case 212:
      if (ReadLSViewValue(u.Umax, network, v)) v.RealValue -= reference;
      break;
    case 216: ReadLSViewValue(u.dVmax, network, v); break;
    case 213: ReadLSViewValue(u.Uhmin, network, v); break;
    case 214: ReadLSViewValue(u.Uhmax, network, v); break;
    // The count is divided by the length of the series it belongs to, Umin for undervoltage and
    // Umax for overvoltage.
    case 217: v.RealValue = share(u.OnderspanningsAantal, u.Umin.size()); break;
    case 218: v.RealValue = share(u.OverspanningsAantal, u.Umax.size()); break;
    // Does not take the network, so unlike the neighbouring rows the viewed time step plays no
    // part here.
    case 219: v.RealValue = GetLSElementResultMinimum(*r, 0, false); break;
    case 220: v.RealValue = GetLSElementResultMaximum(*r, 1, false); break;
    default: break;
  }
}

// Rows 221..239: currents, powers and loading at the upper bound, voltages at the shown case.
void LoadFlowValue(const TElement& e, const TAttribuutBeschrijving& d, const TNetwerk& network, TAttribuutWaarde& v) {
  const TLF9ElementResult* r = AvailableResult(e, e.LF9Result, d, v);
  if (r == nullptr) return;
  const int32_t n = d.Roepnummer;
  // Handled apart because the voltages sit in a separate result that may be absent. In that case
  // only these rows become unavailable and the currents and powers can still be shown.
  if (n >= 234 && n <= 238) {
    if (!SetAttributeAvailable(r->Uachter != nullptr, v)) return;
    const TLF9KnoopResult& u = *r->Uachter;
    // In the order of the rows 234 to 238: 236 gives index 2, Ucn. The range test above keeps the
    // index within the five entries.
    const TLF9Waarde* voltages[] = {&u.Uan, &u.Ubn, &u.Ucn, &u.Un, &u.Upe};
    ReadLF9ShownModulus(*voltages[n - 234], network, v);
    return;
  }
  switch (n) {
    case 221: v.RealValue = LF9UpperModulus(r->Ia); break;
    case 222: v.RealValue = LF9UpperModulus(r->Ib); break;
    case 223: v.RealValue = LF9UpperModulus(r->Ic); break;
    case 224: v.RealValue = LF9UpperModulus(r->Inul); break;
    case 225: v.RealValue = LF9UpperModulus(r->Ipe); break;
    // Ie is one complex value without bounds, so its modulus is taken directly, unlike the other
    // currents.
    case 226: v.RealValue = GetComplexModulus(r->Ie); break;
    case 227: v.RealValue = LF9UpperModulus(r->Ih1); break;
    case 228: v.RealValue = LF9UpperModulus(r->Ih2); break;
    case 229: v.RealValue = LF9UpperModulus(r->Ih3); break;
    case 230: v.RealValue = LF9UpperModulus(r->Ih4); break;
    case 231: v.RealValue = r->Pkabelverlies; break;
    case 232: v.RealValue = r->Belastinggraad[1]; break;
    case 233: v.RealValue = r->Paccuinverterverlies[1]; break;
    // The division by 1e6 comes first because the display conversion starts from mega units: a
    // modulus of 250000 enters it as 0.25. Index 1 is the upper bound, as in the loading and
    // inverter loss rows.
    case 239: v.RealValue = ConvertPowerToDisplayUnit(GetComplexModulus(r->S[1]) / 1e6); break;
    default: break;
  }
}

// Rows 281..289: RMS currents and distortion; a distortion needs a fundamental above 1 A.
void HarmonicsValue(const TElement& e, const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  const TH9ElementResult* r = AvailableResult(e, e.H9Result, d, v);
  if (r == nullptr) return;
  const int32_t n = d.Roepnummer;
  switch (n) {
    // The result keeps the sums as squares, so the root is needed to get back to amperes.
    case 281: v.RealValue = std::sqrt(r->Ia_rms_Kwadraat); return;
    case 282: v.RealValue = std::sqrt(r->Ib_rms_Kwadraat); return;
    case 283: v.RealValue = std::sqrt(r->Ic_rms_Kwadraat); return;
    case 284: v.RealValue = std::sqrt(r->In_rms_Kwadraat); return;
    case 285: v.RealValue = std::sqrt(r->Ipe_rms_Kwadraat); return;
    case 289: v.RealValue = r->THD; return;
    default: break;
  }
  // Guards the arrays below, which are indexed with n - 286 and have three entries each.
  if (n < 286 || n > 288) return;
  const TComplex fundamentals[] = {r->Ia_lf, r->Ib_lf, r->Ic_lf};
  const float harmonics[] = {r->Ia_h_Kwadraat, r->Ib_h_Kwadraat, r->Ic_h_Kwadraat};
  const double fundamental = GetComplexModulus(fundamentals[n - 286]);
  // The harmonic part is also stored squared: a square of 9 is 3 A, which on a fundamental of 60 A
  // gives 5 percent. The limit avoids a division by zero and the huge percentages that a nearly
  // currentless phase would give; exactly 1 A is still refused.
  if (SetAttributeAvailable(fundamental > 1, v)) v.RealValue = std::sqrt(harmonics[n - 286]) * 100 / fundamental;
}

}  // namespace attributen_elementen_detail

// Answers the rows that elements of different kinds have in common. It resets v first and formats
// it last, so a caller gets a finished value and must not rely on anything v held before.
void GetElementAttributeValue(const TElement& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                              TAttribuutWaarde& v) {
  using namespace attributen_elementen_detail;
  ResetAttributeValue(v);
  // May be null for an element without a node; rows 101 to 104 test it before reading and are
  // otherwise marked as not available.
  const TKnooppunt* node = e.Knooppunt;
  const int32_t n = d.Roepnummer;
  switch (n) {
    case RemarkAttributeNumber: SetRemarkValue(e.Bijzonderheden, d, v); break;
    case 101:
      if (SetAttributeAvailable(node != nullptr, v)) v.IntegerValue = node->Nr;
      break;
    case 102:
      if (SetAttributeAvailable(node != nullptr, v)) v.StringValue = node->Naam;
      break;
    case 103:
      if (SetAttributeAvailable(node != nullptr, v)) v.StringValue = node->ID;
      break;
    case 104:
      // The order of the tests matters, as each pointer is checked before it is followed. A busbar
      // system marked as deleted counts as none.
      if (SetAttributeAvailable(node != nullptr && node->Railsysteem != nullptr && !node->Railsysteem->Deleted, v))
        v.StringValue = node->Railsysteem->Naam;
      break;
    case 105: v.IntegerValue = e.SubNr; break;
    case 106: v.StringValue = e.Naam; break;
    // The three phases keep separate switch states; this row merges them into one number for the
    // switch format.
    case 107: v.IntegerValue = MergeThreePhaseStates(e.s_L1, e.s_L2, e.s_L3); break;
    case 108: v.StringValue = ParticularsText(e.Bijzonderheden, network.Eigenschappen); break;
    case 109: v.StringValue = SelectionNamesText(&e, network); break;
    case 110: v.StringValue = NoteText(e.Notitie); break;
    case 112: v.StringValue = e.Veld; break;
    case 121: v.RealValue = e.Faalfrequentie; break;
    case 122: v.RealValue = e.Reparatieduur; break;
    case 123: v.RealValue = e.Onderhoudsfrequentie; break;
    case 124: v.RealValue = e.Onderhoudsduur; break;
    case 125: v.RealValue = e.Onderhoudsafbreekduur; break;
    case 131: v.RealValue = e.Revision; break;
    case 132: v.IntegerValue = e.GroepInt; break;
    case 291:
      // The result holds the third power of Pst, so the cube root restores it: 0.064 becomes 0.4.
      if (const TFlikkerElementResult* r = AvailableResult(e, e.FlikkerResult, d, v)) v.RealValue = std::cbrt(r->Pst3);
      break;
    case 345:
      // Two conditions apply: the reliability result must be available and the kind must carry
      // this figure. The second uses the same test as the tree builder, so rows and values stay in
      // step.
      if (const TBetrouwbaarheidResult* r = AvailableResult(e, e.BetrouwbaarheidResult, d, v))
        if (SetAttributeAvailable(HasNonDeliveredEnergyKind(GetElementKindCode(&e)), v)) v.RealValue = r->NGE;
      break;
    default:
      // The ranges do not overlap, and 291 and 345 were dealt with above. A number outside all of
      // them keeps the reset value, which is then formatted.
      if (n >= 201 && n <= 220)
        NetworkLoadingValue(e, d, network, v);
      else if (n >= 221 && n <= 239)
        LoadFlowValue(e, d, network, v);
      else if (n >= 281 && n <= 289)
        HarmonicsValue(e, d, v);
      else if (n >= 341 && n <= 344)
        ReliabilityValue(e, e.BetrouwbaarheidResult, d, v);
      break;
  }
  FormatAttributeValue(v, d);
}

void GetElementKindAttributeValue(const TElement& e, const TAttribuutBeschrijving& d, const TNetwerk& network,
                                  TAttribuutWaarde& v) {
  // The kind code alone justifies the casts below, since static_cast checks nothing at run time: a
  // code that does not match the object's real class gives undefined behaviour. A new kind needs a
  // case both here and in AddKindAttributes.
  switch (GetElementKindCode(&e)) {
    case ekNetvoeding: GetSourceAttributeValue(static_cast<const TNetvoeding&>(e), d, network, v); break;
    case ekSyngen: GetSynchronousGeneratorAttributeValue(static_cast<const TSyngen&>(e), d, network, v); break;
    case ekSynMot: GetSynchronousMotorAttributeValue(static_cast<const TSynMot&>(e), d, network, v); break;
    case ekASynGen: GetAsynchronousGeneratorAttributeValue(static_cast<const TASynGen&>(e), d, network, v); break;
    case ekASynMot: GetAsynchronousMotorAttributeValue(static_cast<const TASynMot&>(e), d, network, v); break;
    case ekASynMotGroep: GetMotorGroupAttributeValue(static_cast<const TASynMotGroep&>(e), d, network, v); break;
    case ekBelasting: GetLoadAttributeValue(static_cast<const TBelasting&>(e), d, network, v); break;
    case ekTrafoBel: GetTransformerLoadAttributeValue(static_cast<const TTrafoBel&>(e), d, network, v); break;
    case ekCondensator: GetCapacitorAttributeValue(static_cast<const TCondensator&>(e), d, network, v); break;
    case ekSpoel: GetShuntCoilAttributeValue(static_cast<const TSpoel&>(e), d, network, v); break;
    case ekNultrafo: GetEarthingTransformerAttributeValue(static_cast<const TNultrafo&>(e), d, network, v); break;
    case ekWindturbine: GetWindTurbineAttributeValue(static_cast<const TWindturbine&>(e), d, network, v); break;
    case ekAansluiting: GetHouseConnectionAttributeValue(static_cast<const TAansluiting&>(e), d, network, v); break;
    case ekAccu: GetBatteryAttributeValue(static_cast<const TAccu&>(e), d, network, v); break;
    case ekPV: GetPVAttributeValue(static_cast<const TPV&>(e), d, network, v); break;
    // A kind without a getter of its own still answers the common rows.
    default: GetElementAttributeValue(e, d, network, v); break;
  }
}

// ---- Touch-voltage rows ----

void AddTouchSafetyAttributes(TCatalogusBouwer& builder) {
  builder.Groep(Vertaal("Aanrakingsveiligheid"), bWexa);
  builder.Item(241, Vertaal("Ifout"), AttrVast, 5, 0, "A");
  builder.Item(242, Vertaal("Ufout"), AttrVast, 5, 0, "V");
  builder.Item(243, Vertaal("Umens"), AttrVast, 5, 0, "V");
  builder.Item(244, Vertaal("Imens"), AttrVast, 5, 0, "mA");
  builder.Item(245, Vertaal("tmax"), AttrVast, 6, 3, "s");
  builder.Item(246, Vertaal("tuit"), AttrVast, 7, 3, "s");
  builder.Item(247, Vertaal("Aanrakingsveilig"), AttrJaNee, 4);
  builder.Item(248, Vertaal("tvrij"), AttrVast, 6, 3, "s");
  // The word stands in the place of the unit, because the value is a pair of counts such as 2/3
  // and the word tells what is being counted.
  builder.Item(249, Vertaal("Onderbreking"), AttrTekst, 7, 0, Vertaal("veilig"));
}

// Neither resets nor formats v, unlike the element getter above, so the caller has to do both
// around this call.
void TouchSafetyResultValue(const TKardonObject& object, const TWexaKnoopResult* result,
                            const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
  const TWexaKnoopResult* r = AvailableResult(object, result, d, v);
  if (r == nullptr) return;
  // The fault current and tvrij are shown only for an object marked as a fault location; for
  // another object these rows are not available.
  const bool faultLocation = object.Storingen[bWexa] != 0;
  const int32_t n = d.Roepnummer;
  if (n >= 241 && n <= 246) {
    // A result without situations has nothing to show in these rows.
    if (!SetAttributeAvailable(!r->Situaties.empty() && r->Situaties.front() != nullptr, v)) return;
    // Only the first situation is shown, however many the result holds.
    const TWexaSituatie& s = *r->Situaties.front();
    switch (n) {
      case 241:
        if (SetAttributeAvailable(faultLocation, v)) v.RealValue = s.Ifout;
        break;
      case 242: v.RealValue = s.Ufout; break;
      case 243: v.RealValue = s.Umens; break;
      case 244: v.RealValue = s.Imens; break;
      case 245:
        // Longer times are replaced by a text. Since that text is used for values that are not
        // available, Available is cleared along with it: 12.5 shows as "> 10", while exactly 10 is
        // still shown as a number.
        if (s.PureTmax > 10) {
          v.NotAvailableString = "> 10";
          v.Available = false;
        } else {
          v.RealValue = s.PureTmax;
        }
        break;
      case 246:
        // Without a protecting object there is no switch-off time to read, so a sign takes the
        // place of the number.
        if (s.BevObject == nullptr) {
          v.NotAvailableString = "\u00BB";
          v.Available = false;
        } else {
          v.RealValue = s.BevTuit;
        }
        break;
      default: break;
    }
    return;
  }
  // These rows describe the result as a whole, so they are answered even when it holds no
  // situations.
  switch (n) {
    case 247: v.BoolValue = r->Veilig; break;
    case 248:
      if (!SetAttributeAvailable(faultLocation, v)) break;
      // Zero or less is not shown as a time but as the same sign that row 246 uses.
      if (r->Tvrij > 0) {
        v.RealValue = r->Tvrij;
      } else {
        v.NotAvailableString = "\u00BB";
        v.Available = false;
      }
      break;
    case 249:
      // With no interruptions counted the row is not available, which avoids showing "0/0". Two
      // safe ones out of three read "2/3".
      if (SetAttributeAvailable(r->NOnderbreking > 0, v))
        v.StringValue = std::to_string(r->NOnderbreekVeilig) + "/" + std::to_string(r->NOnderbreking);
      break;
    default: break;
  }
}

}  // namespace wexa
