/*
 * Works out what a network would lose when saved in a given format and lists it for the user. One
 * pass over the network sets a flag per sort of loss, whatever the target version; the listing
 * then picks the flags that matter for the chosen version, so the version thresholds stand
 * together there. Nodes, elements, branches and secondary objects are looked at only when a save
 * writes them, since the format cannot lose what is left out anyway. Last, a trial write finds the
 * characters that the ANSI code page lacks.
 */
#include "core/fileformat/gegevensverlies.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/engineering/teksthulp.h"
#include "core/fileformat/bewaardeobjecten.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/sectiehulp.h"
#include "core/fileformat/secties.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typezoeken.h"
#include "platform/cp1252.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace gegevensverlies_detail {

// What the network holds that some format cannot: one flag per line of the list.
struct Found {
  // The first ten flags do not share one threshold: the two switch types are listed for W7.10
  // alone, Risk and HouseConnectionCooking up to W7.11, CableChargePointType for W7.14 alone, and
  // the rest up to W7.13.
  bool CableChargePoint = false;
  bool CableChargePointType = false;
  bool CableCooking = false;
  bool LoadDependentControl = false;
  bool HouseConnectionPControl = false;
  bool PotentialChargePoint = false;
  bool Risk = false;
  bool HouseConnectionCooking = false;
  bool LoadSwitchType = false;
  bool CircuitBreakerType = false;
  // What W7.13 and older cannot hold.
  bool ChargingPointType = false;
  bool SpecialTransformerControl = false;
  bool TransformerControlStatus = false;
  // What W7.12 and older cannot hold.
  bool Variables = false;
  bool NodeFunction = false;
  bool TransformerTimeConstants = false;
  bool CurrentProtectionDetails = false;
  bool HouseConnectionHeatPumpKind = false;
  bool CableHeatPumps = false;
  // What W7.11 and older cannot hold.
  bool TransformerRegelbaar = false;
  bool GenerationLossTime = false;
  bool PVPControl = false;
  bool SourcePowerAsCurrent = false;
  bool GenerationPeaksReversed = false;
  // What W7.10 cannot hold (beside the switch types).
  bool LoadPeaksReversed = false;
  // What W7.14 and older cannot hold.
  bool QCurveWithoutPnom = false;
  // What only the current version holds.
  bool OpenSwitches = false;
  bool HighHarmonics = false;
  bool CableThroughFault = false;
  bool CablePartDetails = false;
  bool CableTypeValues = false;
  bool LinkRating = false;
  bool PhaseTapPositions = false;
  bool GeneratorQControl = false;
  bool EarthFaultTypeName = false;
  // Kinds and data that no format the program writes holds.
  bool BranchKinds[BranchKindCount + 1] = {};
  // Indexed by kind code from 1 up to the count, hence the extra place; slot 0 is not listed.
  bool ElementKinds[ElementKindCount + 1] = {};
  bool SecondaryKinds[SecondaryKindCount + 1] = {};
  bool ThreeWindingTransformers = false;
  bool RailSystems = false;
  bool MutualCouplings = false;
  bool Variants = false;
  bool Scenarios = false;
  bool DynamicCases = false;
  bool HvdcConnections = false;
  bool OwnCharacteristics = false;
  bool ExtraComment = false;
  bool LoadBehaviours = false;
  bool Region = false;
  bool HistoryAlways = false;
  bool UnstoredCases = false;
};

// The kinds that a network file holds; the others are listed.
constexpr uint8_t StoredBranchKinds[] = {tkKabel, tkTrafo, tkSmoorSpoel, tkSpecialTrafo, tkLink};
constexpr uint8_t StoredElementKinds[] = {ekNetvoeding,  ekSyngen,   ekASynGen,     ekASynMot, ekBelasting,
                                          ekCondensator, ekNultrafo, ekAansluiting, ekAccu,    ekPV};
constexpr uint8_t StoredSecondaryKinds[] = {skMeetveld, skLastSchakelaar, skSmeltVeiligheid, skVermogenSchakelaar};
constexpr TBerekening StoredCaseKinds[] = {bLS, bWexa, bKRT, bSV, b9LF};

template <class Range, class T>
bool Holds(const Range& range, T value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// The values of a cable type that only the current version writes with the part: the
// older versions leave them to the library, so they are lost for a type it lacks.
bool HasValuesTheLibraryLacks(const TKabeltype& type) {
  // With all six at zero the type has no values of its own to lose, so the library is not
  // consulted.
  if (type.R == 0 && type.X == 0 && type.TanDelta == 0 && type.R0 == 0 && type.X0 == 0 && type.Loopsnelheid == 0)
    return false;
  // A type without a usable name cannot be found again by name, so its values count as lost too.
  return IsNoTypeName(type.Naam) || FindCableTypeByName(type.Naam) == nullptr;
}

// A current-protection type whose differential current or setting kind 41 the versions
// before W7.13 do not hold (a type that is not written is not looked at).
bool HasIdOrKind41Values(const TStroomType* type) {
  if (type == nullptr || IsCurrentProtectionTypeEmpty(*type)) return false;
  const int8_t kind = type->InstellingSoort;
  // Id matters for these kinds alone: a type of kind 12 with an Id of 5 is flagged, while the same
  // Id on kind 10 is ignored.
  if (((kind >= 11 && kind <= 15) || kind == 21) && type->Id != 0) return true;
  if (kind != 41) return false;
  for (const double v : {type->Igroot, type->Tgroot, type->Igroter, type->Tgroter, type->Igrootst, type->Tgrootst,
                         type->Ilt, type->Ist, type->Alfa})
    if (v != 0) return true;
  return false;
}

// A reactive-power curve that the versions in MW cannot hold: its inverter has no Pnom.
bool CurveNeedsPnom(const TQregeling& q, double pnom) {
  // The older files hold the curve in MW, the model in per unit of Pnom. A point of 0.5 with a
  // Pnom of 2 is 1 MW and can be turned back, but with a Pnom of 0 each point becomes 0 MW and the
  // curve is gone.
  if (pnom != 0) return false;
  for (int k = 0; k <= 4; ++k)
    if (q.Curve.Output_pu[k] != 0) return true;
  return false;
}

// The heat pump of a house connection that the versions before its kind read back as the
// same number of heat pumps of one kW with the values of a new connection.
bool HeatPumpNeedsKind(const TAansluitingWarmtepomp& w) {
  // A freshly made connection supplies the defaults, so this test follows CreateHouseConnection
  // when they change. The pointer frees it through FreeHouseConnection on return.
  const std::unique_ptr<TAansluiting, void (*)(TAansluiting*)> fresh(CreateHouseConnection(nullptr),
                                                                      &FreeHouseConnection);
  const TAansluitingWarmtepomp& d = fresh->Warmtepomp;
  // Three pumps of kind wps1kW come back as three. An Aantal of 2.5 is flagged because it differs
  // from its rounded value, and so is a dwelling type, area or cos phi other than the default.
  return w.Soort != wps1kW || w.Aantal != std::nearbyint(w.Aantal) || w.Woningtype != d.Woningtype ||
         w.Woonoppervlakte != d.Woonoppervlakte || w.Cosnom != d.Cosnom;
}

// Orders above 50, which the spectrum records before the current version do not hold.
bool HasHighHarmonics(const THarmonischenType* type) {
  if (type == nullptr) return false;
  // With the current version at 15, the bound of version 14 is 50, so the loop covers orders 51 to
  // 100. An angle without a percentage also counts.
  for (int h = HighestHarmonicOrder(CurrentFormatVersion - 1) + 1; h <= 100; ++h)
    if (type->Percentages[h] != 0 || type->Hoeken[h] != 0) return true;
  return false;
}

// Sets the flags for one element that will be written. The switch deals with the losses of single
// kinds, and the house connection with its many parts follows at the end. Flags are raised but not
// cleared here, so the order in which elements are visited does not matter.
void LookAtElement(const TElement* element, Found& f) {
  const uint8_t kind = GetElementKindCode(element);
  if (!element->Closed) f.OpenSwitches = true;
  switch (kind) {
    case ekNetvoeding: {
      // Written as a current with the digits of the number text, read back times U and sqrt(3).
      const auto* source = static_cast<const TNetvoeding*>(element);
      double current = 0;
      // Formats the current as text and parses it back, as a save and reopen would, so that lost
      // digits show up.
      TryParseFloatText(FormatFloatAuto(ShortCircuitCurrentFromPower(source->Sk2nom, source->Knooppunt)), current);
      // The comparison has no tolerance: a difference in the last digits already means that
      // another power comes back.
      if (ShortCircuitPowerFromCurrent(current, source->Knooppunt) != source->Sk2nom) f.SourcePowerAsCurrent = true;
      break;
    }
    case ekBelasting:
      f.HighHarmonics |= HasHighHarmonics(static_cast<const TBelasting*>(element)->VariabelHarmonischenType);
      break;
    case ekASynMot: f.HighHarmonics |= HasHighHarmonics(static_cast<const TASynMot*>(element)->HarmonischenType); break;
    case ekAccu: f.HighHarmonics |= HasHighHarmonics(static_cast<const TAccu*>(element)->HarmonischenType); break;
    case ekPV: {
      const auto* pv = static_cast<const TPV*>(element);
      f.HighHarmonics |= HasHighHarmonics(pv->HarmonischenType);
      f.PVPControl |= pv->Inverter.Pregeling.Taktiek != 0;
      f.QCurveWithoutPnom |= CurveNeedsPnom(pv->Inverter.Qregeling, pv->Inverter.Pnom);
      break;
    }
    case ekSyngen: {
      const auto* g = static_cast<const TSyngen*>(element);
      if (g->Qref != 0 || g->IsochroneRegeling) f.GeneratorQControl = true;
      break;
    }
    default: break;
  }
  // Stands outside the switch so that it also covers kinds the switch has no case for.
  if (!Holds(StoredElementKinds, kind)) f.ElementKinds[kind] = true;
  if (kind == ekBelasting && static_cast<const TBelasting*>(element)->PiektOmgekeerd) f.LoadPeaksReversed = true;
  if (kind != ekAansluiting) return;
  const auto* c = static_cast<const TAansluiting*>(element);
  // Values left in a charging point that is not present raise no flag; the heat pump, PV and wind
  // turbine below are tested the same way.
  if (c->Laadpunt.Aanwezig && c->Laadpunt.V != 0) f.ChargingPointType = true;
  if (HasIdOrKind41Values(c->Stroomtype)) f.CurrentProtectionDetails = true;
  if (c->Warmtepomp.Aanwezig && HeatPumpNeedsKind(c->Warmtepomp)) f.HouseConnectionHeatPumpKind = true;
  if (c->PV.Aanwezig && CurveNeedsPnom(c->PV.Inverter.Qregeling, c->PV.Inverter.Pnom)) f.QCurveWithoutPnom = true;
  if (c->Windmolen.Aanwezig && CurveNeedsPnom(c->Windmolen.Inverter.Qregeling, c->Windmolen.Inverter.Pnom))
    f.QCurveWithoutPnom = true;
  if (c->Kabeltype != nullptr && HasValuesTheLibraryLacks(*c->Kabeltype)) f.CableTypeValues = true;
  if (c->PV.Aanwezig && c->PV.Inverter.Pregeling.Taktiek > 0) f.HouseConnectionPControl = true;
  if (c->LaadpuntPotentieel.Aanwezig) f.PotentialChargePoint = true;
  if (c->Risico) f.Risk = true;
  if (c->Koken.Aanwezig) f.HouseConnectionCooking = true;
  if (c->Belasting.Aanwezig && c->Belasting.PiektOmgekeerd) f.LoadPeaksReversed = true;
  if (c->Opwekking.Aanwezig && c->Opwekking.PiektOmgekeerd) f.GenerationPeaksReversed = true;
}

// Sets the flags for one branch that will be written. The kind and switch tests apply to each
// branch; after them one arm per kind casts to that kind's own type. A kind without an arm, such
// as tkSmoorSpoel, gets the general tests alone.
void LookAtBranch(const TTak* branch, Found& f) {
  const uint8_t kind = GetBranchKindCode(branch);
  if (!Holds(StoredBranchKinds, kind)) f.BranchKinds[kind] = true;
  if (!branch->FirstClosed || !branch->SecClosed) f.OpenSwitches = true;
  if (kind == tkKabel) {
    const auto* cable = static_cast<const TKabel*>(branch);
    if (!cable->Laadpunten.empty()) f.CableChargePoint = true;
    for (const TKabelLaadpunt* l : cable->Laadpunten)
      if (l->V != 0) f.CableChargePointType = true;
    if (!cable->Kokens.empty()) f.CableCooking = true;
    if (!cable->Warmtepompen.empty()) f.CableHeatPumps = true;
    f.CurrentProtectionDetails |= HasIdOrKind41Values(cable->First_h_Stroomtype);
    f.CurrentProtectionDetails |= HasIdOrKind41Values(cable->Sec_h_Stroomtype);
    if (cable->Itoe != 0) f.CableThroughFault = true;
    for (const TKabeldeel* part : cable->Kabeldelen) {
      // A part with 1, 1, 0 and an empty year has nothing to lose here; one with two parallel
      // cables is flagged.
      if (part->Parallel != 1 || part->Rf != 1 || part->Gselect != 0 || !part->Jaar.empty())
        f.CablePartDetails = true;
      if (part->Kabeltype != nullptr && HasValuesTheLibraryLacks(*part->Kabeltype)) f.CableTypeValues = true;
    }
  } else if (kind == tkTrafo) {
    const auto* t = static_cast<const TTrafo*>(branch);
    // Two mismatches are caught below: an own control whose status is, say, 0, which would read
    // back as absent, and a status of 1 without an own control, which would read back as present.
    const TTrafoSpanningsRegeling& r = t->SpanningsRegeling;
    // Those versions take a control as present exactly when its status is 1.
    if (r.EigenAanwezig != (r.Status == 1)) f.TransformerControlStatus = true;
    if (t->TrafoType->Ki != 0 || t->TrafoType->Tau != 0) f.TransformerTimeConstants = true;
    if (t->TrafoType->Regelbaar) f.TransformerRegelbaar = true;
  } else if (kind == tkSpecialTrafo) {
    const auto* t = static_cast<const TSpecialTrafo*>(branch);
    const TSpecialTrafoSpanningsRegeling& r = t->SpanningsRegeling;
    // Kind 1 has a flag and a line of its own, which is why the broader test below lets it pass.
    if (r.Soort == 1) f.LoadDependentControl = true;
    // Read back as present and on, with the rest of a new special transformer's control.
    const std::unique_ptr<TSpecialTrafo, void (*)(TSpecialTrafo*)> fresh(
        CreateSpecialTransformer(nullptr, nullptr, nullptr), &FreeSpecialTransformer);
    const TSpecialTrafoSpanningsRegeling& d = fresh->SpanningsRegeling;
    if (!r.Aanwezig || !r.Aan || r.Meetzijde != d.Meetzijde || (r.Soort != d.Soort && r.Soort != 1) ||
        r.Terugc != d.Terugc || r.Pmin != d.Pmin || r.Umin != d.Umin || r.Pmax != d.Pmax || r.Umax != d.Umax)
      f.SpecialTransformerControl = true;
    // The older files hold one position for the three phases, so taps 3, 3, 3 survive and taps 3,
    // 4, 3 do not.
    if (t->Trapstand_b != t->Trapstand || t->Trapstand_c != t->Trapstand) f.PhaseTapPositions = true;
  } else if (kind == tkLink) {
    const auto* l = static_cast<const TLink*>(branch);
    // The values a link read from an older file gets.
    if (l->Beperkt || l->Inom != 10000.0 || l->Ik1s != 1000.0) f.LinkRating = true;
  }
}

void LookAtSecondary(const TSecundair* secondary, Found& f) {
  const uint8_t kind = GetSecondaryKindCode(secondary);
  if (!Holds(StoredSecondaryKinds, kind)) f.SecondaryKinds[kind] = true;
  if (kind == skLastSchakelaar) {
    const TLastSchakelaarType* type = static_cast<const TLastSchakelaar*>(secondary)->LastSchakelaarType;
    // A type object without a name counts as no type and is not reported.
    if (type != nullptr && !type->Naam.empty()) f.LoadSwitchType = true;
  } else if (kind == skVermogenSchakelaar) {
    const auto* breaker = static_cast<const TVermogenSchakelaar*>(secondary);
    const TVermogenSchakelaarType* type = breaker->VermogenSchakelaarType;
    if (type != nullptr && !type->Naam.empty()) f.CircuitBreakerType = true;
    if (breaker->Aardtype1 != nullptr && !breaker->Aardtype1->Naam.empty()) f.EarthFaultTypeName = true;
    // The settings of a stage that is switched off are ignored. Both stages raise the same flag,
    // which leads to one line in the list.
    if (breaker->Stroom1) f.CurrentProtectionDetails |= HasIdOrKind41Values(breaker->StroomType1);
    if (breaker->Aard1) f.CurrentProtectionDetails |= HasIdOrKind41Values(breaker->Aardtype1);
  }
}

// For lists whose items carry a plain Deleted flag; three-winding transformers, rail systems and
// mutual couplings have deletion tests of their own.
template <class T>
bool AnyNotDeletedFlag(const std::vector<T*>& list) {
  return std::any_of(list.begin(), list.end(), [](const T* x) { return !x->Deleted; });
}

// Visits the whole network once and returns the flags. Elements are reached through their node, so
// those at a node that is left out are not looked at.
Found LookAtNetwork(const TNetwerk& network) {
  Found f;
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (!IsNodeWritten(node)) continue;
    // From W7.13 on the function travels as a particulars line "Functie=". When the particulars
    // already hold a value under that name, the function is taken as kept and nothing is flagged.
    if (!node->Functie.empty() && GetRemarkValuesByName(node->Bijzonderheden, "Functie").empty())
      f.NodeFunction = true;
    for (const TElement* element : node->ElementLijst)
      if (IsElementWritten(element)) LookAtElement(element, f);
  }
  for (const TTak* branch : network.TakLijst)
    if (IsBranchWritten(branch)) LookAtBranch(branch, f);
  for (const TSecundair* secondary : network.SecundairLijst)
    if (IsSecondaryWritten(secondary)) LookAtSecondary(secondary, f);
  const auto& tw = network.DwTrafoLijst;
  f.ThreeWindingTransformers =
      std::any_of(tw.begin(), tw.end(), [](const TDwTrafo* t) { return !IsThreeWindingTransformerDeleted(t); });
  const auto& rails = network.RailsysteemLijst;
  f.RailSystems =
      std::any_of(rails.begin(), rails.end(), [](const TRailSysteem* r) { return !IsRailSystemDeleted(r); });
  const auto& mutual = network.MutueelLijst;
  f.MutualCouplings =
      std::any_of(mutual.begin(), mutual.end(), [](const TMutueel* m) { return !IsMutualCouplingDeleted(m); });
  f.Variants = AnyNotDeletedFlag(network.VariantLijst);
  f.Scenarios = AnyNotDeletedFlag(network.ScenarioLijst);
  f.DynamicCases = AnyNotDeletedFlag(network.DynamischenLijst);
  f.LoadBehaviours = AnyNotDeletedFlag(network.GedragLijst);
  // This list and the next have no deletion test: a single entry raises the flag.
  f.HvdcConnections = !network.HVDCLijst.empty();
  f.OwnCharacteristics = !network.EigenKarakteristiekLijst.empty();
  f.ExtraComment = !network.ExtraCommentaar.Empty();
  f.Variables = !network.Variabelen.Empty();
  // Entry 215 of the options counts in cases of calculation bLS alone; in a case of another
  // calculation it is ignored.
  f.GenerationLossTime = std::any_of(network.Cases.begin(), network.Cases.end(), [](const TCalcCase* c) {
    return c->Berekening == bLS && c->CalculationOptions.Active[215];
  });
  f.Region = !network.Eigenschappen.Regio.empty();
  f.HistoryAlways = network.Eigenschappen.HistorieAltijd;
  f.UnstoredCases = std::any_of(network.Cases.begin(), network.Cases.end(),
                                [](const TCalcCase* c) { return !Holds(StoredCaseKinds, c->Berekening); });
  return f;
}

std::string Capitalized(const std::string& word) { return LowerCaseCapitalizeFirstLetter(word); }

}  // namespace gegevensverlies_detail

// Fills lines with the losses and returns whether there are any. The version code counts down from
// the current format: 0 is the current one, -1 is W7.14 and -5 is W7.10. Code 0 can still report
// losses, namely the kinds, data and characters that no written format holds. A code outside -5 to
// 0 gives false and the heading alone.
bool ListDataLostInOldFormat(const TNetwerk& network, int32_t versionCode, TStringList& lines) {
  using namespace gegevensverlies_detail;
  const Found f = LookAtNetwork(network);
  // The heading is added before any loss is known, so the list holds this line even when the
  // result is false; the caller has to go by the result.
  lines.Add(Vertaal("De volgende gegevens zullen verloren gaan als u het netwerk in dit formaat opslaat:"));
  bool lost = false;
  // Each loss passes through here, which keeps the returned value and the list in step. The text
  // is built before the call, even when the condition is false.
  const auto add = [&](bool condition, const std::string& text) {
    if (!condition) return;
    lines.Add("- " + text);
    lost = true;
  };
  // Each name covers that version and the older ones down to W7.10. With code -3, for W7.12, the
  // first three are true and the last two false; with code 0 all five are false.
  const bool upTo14 = versionCode <= -1 && versionCode >= -5;
  const bool upTo13 = versionCode <= -2 && versionCode >= -5;
  const bool upTo12 = versionCode <= -3 && versionCode >= -5;
  const bool upTo11 = versionCode <= -4 && versionCode >= -5;
  const bool only10 = versionCode == -5;
  add(upTo13 && f.CableChargePoint, Vertaal("Laadpunt in de") + " " + GetBranchKindWord(tkKabel));
  add(upTo13 && f.CableCooking, Vertaal("Koken in de") + " " + GetBranchKindWord(tkKabel));
  add(upTo13 && f.LoadDependentControl,
      Vertaal("Belastingafhankelijke spanningsregeling van de") + " " + GetBranchKindWord(tkSpecialTrafo));
  add(upTo13 && f.HouseConnectionPControl, Vertaal("P-regeling van de aansluiting-PV"));
  add(upTo13 && f.PotentialChargePoint, Vertaal("Potentieel laadpunt in de") + " " + GetElementKindWord(ekAansluiting));
  add(upTo14 && f.ChargingPointType, Vertaal("Laadpunttype van de") + " " + GetElementKindWord(ekAansluiting));
  // Before W7.14 the cable's charging points are lost whole (above).
  add(versionCode == -1 && f.CableChargePointType, Vertaal("Laadpunttype in de") + " " + GetBranchKindWord(tkKabel));
  add(upTo13 && f.SpecialTransformerControl,
      Vertaal("Aanwezig, aan, meetzijde, terugcompensatie en grenzen van de spanningsregeling van de") + " " +
          GetBranchKindWord(tkSpecialTrafo));
  add(upTo13 && f.TransformerControlStatus,
      Vertaal("Eigen spanningsregeling van de") + " " + GetBranchKindWord(tkTrafo) + " " +
          Vertaal("die niet samengaat met status 1"));
  add(upTo12 && f.Variables, Vertaal("Variabelen van het netwerk"));
  add(upTo12 && f.NodeFunction, Vertaal("Functie van het") + " " + GetNodeWord());
  add(upTo12 && f.TransformerTimeConstants, Vertaal("Ki en Tau van het transformatortype"));
  add(upTo12 && f.CurrentProtectionDetails, Vertaal("Id en de instellingen van soort 41 van stroombeveiligingstypen"));
  add(upTo12 && f.HouseConnectionHeatPumpKind,
      Vertaal("Soort, woningtype, woonoppervlakte en cos phi van de warmtepomp van de") + " " +
          GetElementKindWord(ekAansluiting) + " " + Vertaal("(zij wordt een vermogen)"));
  add(upTo12 && f.CableHeatPumps,
      Vertaal("Warmtepompen in de") + " " + GetBranchKindWord(tkKabel) + " " + Vertaal("(zij worden belastingen)"));
  add(upTo11 && f.Risk, Vertaal("Risico van de") + " " + GetElementKindWord(ekAansluiting));
  add(upTo11 && f.HouseConnectionCooking, Vertaal("Koken van de") + " " + GetElementKindWord(ekAansluiting));
  // One line serves two losses with different thresholds: the generation's flag is lost up to
  // W7.11, the load's in W7.10 alone. At code -4 a network with just the load's flag gets no line.
  add((upTo11 && f.GenerationPeaksReversed) || (only10 && f.LoadPeaksReversed),
      Vertaal("'Piekt omgekeerd' van de") + " " + GetElementKindWord(ekAansluiting) + " " + Vertaal("en/of") + " " +
          GetElementKindWord(ekBelasting));
  add(upTo11 && f.TransformerRegelbaar, Vertaal("Regelbaar van het transformatortype"));
  add(upTo11 && f.GenerationLossTime, Vertaal("Bedrijfstijd van de verliezen van de opwekking van berekeningsgevallen"));
  add(upTo11 && f.PVPControl, Vertaal("P-regeling van de") + " " + GetElementKindWord(ekPV));
  add(upTo11 && f.SourcePowerAsCurrent, Vertaal("Kortsluitvermogen van de") + " " + GetElementKindWord(ekNetvoeding) +
                                            " " + Vertaal("dat als stroom niet precies terugkomt"));
  add(upTo14 && f.Region, Vertaal("Regio van het netwerk"));
  add(upTo14 && f.OpenSwitches, Vertaal("Schakelstanden van elementen en takken (zij worden gesloten)"));
  add(upTo14 && f.HighHarmonics, Vertaal("Harmonischen van orde 51 tot en met 100"));
  add(upTo14 && f.CableThroughFault, Vertaal("Doorgaande foutstroom (Itoe) van de") + " " + GetBranchKindWord(tkKabel));
  add(upTo14 && f.CablePartDetails, Vertaal("Parallel, reductiefactor, belastbaarheidskeuze en jaar van de kabeldelen"));
  add(upTo14 && f.CableTypeValues, Vertaal("R, X, tan delta, R0, X0 en loopsnelheid van kabeltypen die de typebibliotheek niet kent"));
  add(upTo14 && f.LinkRating, Vertaal("Begrensde belastbaarheid (Inom, Ik(1s)) van de") + " " + GetBranchKindWord(tkLink));
  add(upTo14 && f.PhaseTapPositions,
      Vertaal("Trapstanden van fase b en c van de") + " " + GetBranchKindWord(tkSpecialTrafo));
  add(upTo14 && f.GeneratorQControl,
      Vertaal("Qref en isochrone regeling van de") + " " + GetElementKindWord(ekSyngen));
  add(upTo14 && f.QCurveWithoutPnom, Vertaal("Q-regelcurve van een omvormer zonder Pnom"));
  add(upTo14 && f.EarthFaultTypeName,
      Vertaal("Typenaam van de aardfoutbeveiliging van de") + " " + GetSecondaryKindWord(skVermogenSchakelaar));
  add(only10 && f.LoadSwitchType, Capitalized(GetSecondaryKindWord(skLastSchakelaar)) + "type");
  add(only10 && f.CircuitBreakerType, Capitalized(GetSecondaryKindWord(skVermogenSchakelaar)) + "type");

  // What no format the program writes can hold: before, these went without a word.
  if (versionCode > 0 || versionCode < -5) return lost;
  // From here on the version no longer matters, so code 0 gets these lines too. A kind gets one
  // line, however many objects of it the network holds.
  for (int k = 1; k <= BranchKindCount; ++k) add(f.BranchKinds[k], Capitalized(GetBranchKindWord(k)));
  for (int k = 1; k <= ElementKindCount; ++k) add(f.ElementKinds[k], Capitalized(GetElementKindWord(k)));
  for (int k = 1; k <= SecondaryKindCount; ++k) add(f.SecondaryKinds[k], Capitalized(GetSecondaryKindWord(k)));
  add(f.ThreeWindingTransformers, Capitalized(GetThreeWindingTransformerWord()));
  add(f.RailSystems, Capitalized(GetRailSystemWord()));
  add(f.MutualCouplings, Capitalized(GetMutualCouplingWord()));
  add(f.Variants, Capitalized(GetVariantWord()));
  add(f.Scenarios, Capitalized(GetScenarioWord()));
  add(f.DynamicCases, Capitalized(GetDynamicCaseWord()));
  add(f.HvdcConnections, Vertaal("HVDC-verbinding"));
  add(f.OwnCharacteristics, Vertaal("Eigen beveiligingskarakteristiek"));
  add(f.LoadBehaviours, Capitalized(GetLoadBehaviourWord()));
  add(f.ExtraComment, Vertaal("Extra commentaar van het netwerk"));
  add(f.HistoryAlways, Vertaal("'Altijd historie vragen' van het netwerk"));
  add(f.UnstoredCases, Vertaal("Berekeningsgeval van een berekening die het bestand niet bewaart"));
  // The file holds its texts in the ANSI code page: a character it lacks would come back as "?",
  // and two names that differ only in such characters as one. Named, with where each stands.
  TNetwerkSchrijver out;
  // A full write whose output is not used here: what counts is the writer's record of the
  // characters it had to replace and where they stood. Going through the real write avoids a
  // second list of text fields that would have to be kept up to date.
  WriteAllSections(network, out);
  if (out.ReplacedCharacters() > 0) {
    // The characters of one object together, the objects in the order the file meets them.
    std::vector<std::pair<std::string, std::string>> perPlek;
    for (const TNetwerkSchrijver::TLackingCharacter& c : out.LackingCharacters()) {
      // The linear search in a vector keeps the places in the order they were first met; a map
      // would sort them by name.
      auto plek = std::find_if(perPlek.begin(), perPlek.end(), [&c](const auto& p) { return p.first == c.Where; });
      // An insert can move the vector's storage, so plek takes the iterator it returns; the old
      // one may no longer be valid.
      if (plek == perPlek.end()) plek = perPlek.insert(perPlek.end(), {c.Where, std::string()});
      plek->second += (plek->second.empty() ? "" : ", ") + ShownCharacter(c.Character);
    }
    std::string tekens;
    // Two places give ": x, y in A; z in B"; characters without a known place are listed without
    // the "in".
    for (const auto& [plek, lijst] : perPlek)
      tekens += (tekens.empty() ? ": " : "; ") + lijst + (plek.empty() ? "" : " " + Vertaal("in") + " " + plek);
    // A list that has reached its limit may have left characters out, hence the dots; they also
    // appear when the count is exactly the limit.
    if (out.LackingCharacters().size() == TNetwerkSchrijver::LackingCharactersKept) tekens += "; ...";
    // The count was tested above, so the condition is simply true, and the result becomes true
    // even when nothing else is lost.
    add(true, Vertaal("Tekens die de ANSI-codetabel niet kent (zij worden een vraagteken)") + tekens);
  }
  return lost;
}

}  // namespace wexa
