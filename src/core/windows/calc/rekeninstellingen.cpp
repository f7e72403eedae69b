/*
 * Holds the decisions behind the calculation dialogs as plain functions on control records,
 * options and entry records. Part of them reads a record to choose a layout, an item or a caption,
 * and the Getout functions carry the entered values back into the records. The last part works on
 * the network itself: BuildStandardiseRows lists the selected protections with a proposed type,
 * and StandardiseProtections tries the chosen rows, keeping a change when its check passes and
 * putting the old type back otherwise. The rows hold plain pointers to protections and library
 * types, so both must still exist when the rows are used.
 */
#include "core/windows/calc/rekeninstellingen.h"

#include <algorithm>
#include <cstdlib>

#include "core/calc/kortsluiting.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/controle_secundair.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typezoeken.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace rekeninstellingen_detail {

// Limits before narrowing, so a value out of range ends at the nearest bound: 300 gives 255 and -1
// gives 0, where a bare cast would wrap them to 44 and 255.
uint8_t Byte(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

std::string Number(double x) { return FormatFloatAuto(x); }

}  // namespace rekeninstellingen_detail

bool IsSingleShortCircuitCompact(const TKRTControl& C) {
  return (C.SluitingIndex == 0 || C.SluitingIndex == 1) && C.BoogweerstandIndex == 0;
}

bool IsMultiShortCircuitCompact(const TKRTControl& C) {
  for (int32_t k = 2; k <= 19; ++k)
    if (C.SluitingArray[k]) return false;
  // Resistance 0 must really be ticked. With no resistance chosen at all the result is false as
  // well.
  return C.BoogweerstandArray[0] && !C.BoogweerstandArray[1] && !C.BoogweerstandArray[2] && !C.BoogweerstandArray[3];
}

bool IsMultiShortCircuitComplete(const TKRTControl& C) {
  // The check runs on a copy without a single object, so the caller's record keeps its own
  // SingleNodeKardonObject.
  TKRTControl many = C;
  many.SingleNodeKardonObject = nullptr;
  return ShortCircuitControlIsComplete(many);
}

std::string DistanceLabelText(int32_t Position) { return Vertaal("Afstand") + ": " + std::to_string(Position) + " %"; }

void GetoutSingleShortCircuit(TKRTControl& C, int32_t Kind, int32_t Resistance, int32_t Distance) {
  using rekeninstellingen_detail::Byte;
  C.SluitingIndex = Byte(Kind);
  C.BoogweerstandIndex = Byte(Resistance);
  C.Afstand = Byte(Distance);
}

std::vector<std::string> SetItemCaptions(const std::string* Names, int32_t Count, const char* Fallback) {
  std::vector<std::string> items;
  // Names must point to at least Count texts. The numbers in the captions start at 1, so a blank
  // second name with the fallback "Set" becomes "Set 2".
  for (int32_t i = 0; i < Count; ++i)
    items.push_back(IsBlankText(Names[i]) ? Vertaal(Fallback) + " " + std::to_string(i + 1) : Names[i]);
  return items;
}

namespace rekeninstellingen_detail {
// The option arrays are read from index 1, while SetItemCaptions expects a list from 0: names[1]
// goes to list[0], and names[0] is left out.
template <class A>
std::vector<std::string> Captions(const A& names, int32_t count, const char* fallback) {
  std::vector<std::string> list(static_cast<size_t>(count));
  for (int32_t i = 1; i <= count; ++i) list[static_cast<size_t>(i - 1)] = names[i];
  return SetItemCaptions(list.data(), count, fallback);
}
}  // namespace rekeninstellingen_detail

std::vector<std::string> NodeConfigurationCaptions(const TOptions& O) {
  return rekeninstellingen_detail::Captions(O.Wexa_DefaultKnooppuntSetNaam, 5, "Configuratie");
}
std::vector<std::string> EarthingConfigurationCaptions(const TOptions& O) {
  return rekeninstellingen_detail::Captions(O.Wexa_DefaultAansluitingAardingSetNaam, 3, "Configuratie");
}
std::vector<std::string> ConnectionCableSetCaptions(const TOptions& O) {
  return rekeninstellingen_detail::Captions(O.Wexa_DefaultAansluitingKabelSetNaam, 3, "Set");
}
std::vector<std::string> ConnectionProtectionSetCaptions(const TOptions& O) {
  return rekeninstellingen_detail::Captions(O.Wexa_DefaultAansluitingBeveiligingSetNaam, 3, "Set");
}
std::vector<std::string> StiffnessSetCaptions(const TCalculationOptions& O) {
  return rekeninstellingen_detail::Captions(O.SV_SetNaam, 3, "Set");
}

std::string AsymmetricStiffnessCaption(const TCalculationOptions& O, int32_t s) {
  using rekeninstellingen_detail::Number;
  // A set number outside 1 to 3 is moved to the nearest set, which keeps the array reads below in
  // range.
  s = std::clamp(s, 1, 3);
  return Vertaal("Asymmetrisch") + "  (" + Vertaal("fase") + "=L" + std::to_string(O.SV_Faseasym[s]) +
         ", P=" + Number(O.SV_Pasym[s]) + " kW, Q=" + Number(O.SV_Qasym[s]) + " kvar)";
}

std::string SymmetricStiffnessCaption(const TCalculationOptions& O, int32_t s) {
  using rekeninstellingen_detail::Number;
  s = std::clamp(s, 1, 3);
  return Vertaal("Symmetrisch") + "  (P=" + Number(O.SV_Psym[s]) + " kW, Q=" + Number(O.SV_Qsym[s]) + " kvar)";
}

TSubBerekening StiffnessSoort(bool Asymmetric, bool Symmetric) {
  if (Asymmetric && Symmetric) return sbSVas;
  if (Symmetric) return sbSVs;
  if (Asymmetric) return sbSVa;
  return sbGeen;
}

// The inverse of StiffnessSoort for its four results. Any other sub-kind unticks both boxes.
void StiffnessBoxes(TSubBerekening Soort, bool& Asymmetric, bool& Symmetric) {
  Asymmetric = Soort == sbSVa || Soort == sbSVas;
  Symmetric = Soort == sbSVs || Soort == sbSVas;
}

int32_t UrefItem(int32_t Uref) {
  switch (Uref) {
    case 1: return 0;
    case 0: return 1;
    case -1: return 2;
    default: return -1;
  }
}

// The inverse of UrefItem for items 0 to 2. Any other item, -1 included, also gives 0, so a caller
// that must tell "no choice" apart has to test for it first.
int32_t UrefOfItem(int32_t Item) { return Item == 0 ? 1 : Item == 2 ? -1 : 0; }

TLoadFlowView LoadFlowViewOf(int32_t Opgave) {
  TLoadFlowView v;
  v.Percentages = Opgave == 0;
  v.Moment = Opgave == 1;
  v.Item = Opgave == 2;
  v.MiddleUrefCaption = Vertaal(Opgave == 1 ? "profieltijd" : Opgave == 2 ? "profielitem" : "gemiddeld");
  return v;
}

std::string LoadFlowProfileNotice(int32_t Opgave, bool VrijVarierend, bool TijdVarierend, bool& Warning) {
  Warning = false;
  if (Opgave != 1 && Opgave != 2) return {};
  // The clash of both profile kinds is tested before the missing ones and holds for either profile
  // way. It is the one case that sets Warning; the texts further down are information.
  if (VrijVarierend && TijdVarierend) {
    Warning = true;
    return Vertaal("Tijdgelerateerde profielen en vrije profielen kunnen niet gezamenlijk berekend worden.");
  }
  if (Opgave == 1 && !TijdVarierend) return Vertaal("Geen varierend tijdgerelateerd profiel aanwezig.");
  if (Opgave == 2 && !VrijVarierend) return Vertaal("Geen varierend vrij profiel aanwezig.");
  return {};
}

void GetoutLoadFlow(const TLoadFlowEntries& E, TLF9Control& C) {
  C.Jaar = E.Jaar;
  C.BelastingOpgaveWijze = E.Opgave;
  // Just the values that belong to the chosen way are written. Those of the other ways keep what
  // the record held, so they are still there when the user changes back.
  if (E.Opgave == 0) {
    C.OpwekkingSchalingsPercentage = E.Opwekking;
    C.BelastingSchalingsPercentage = E.Belasting;
    C.PVSchalingsPercentage = E.PV;
  } else if (E.Opgave == 1) {
    C.PatroonTijd = E.PatroonTijd;
  } else if (E.Opgave == 2) {
    C.PatroonItem = E.PatroonItem;
  }
  // Item -1 means that nothing is chosen. UrefOfItem would make that 0, so the assignment is
  // skipped and the record keeps its former value.
  if (E.UrefItem >= 0) C.Uref = UrefOfItem(E.UrefItem);
  if (E.UshowItem >= 0) C.Ushow = UrefOfItem(E.UshowItem);
  C.PVpotentieelSchalingsPercentage = E.PVpotentieel;
  C.LaadpuntpotentieelSchalingsPercentage = E.Laadpuntpotentieel;
  C.OVstatus = E.OVstatus;
  C.OVSchalingsPercentage = E.OV;
  C.Motorstatus = E.Motorstatus;
  C.AlleenDitBlad = E.AlleenDitBlad;
}

int32_t TimeItemOf(const TLSControl& C) {
  switch (C.Soort) {
    case sbLS: return 0;
    case sbLSdual: return 1;
    case sbLSperiode: return 2;
    // Items 3 and 4 share one sub-kind, and the file name tells them apart. GetoutNetworkLoading
    // therefore empties the name for every item but 4.
    case sbLSprofiel: return IsBlankText(C.ProfielBestand) ? 3 : 4;
    default: return -1;
  }
}

TYearGroup YearGroupOf(int32_t TimeItem, int32_t PlanPeriode) {
  TYearGroup g;
  const std::string plan = FormatFloatAuto(PlanPeriode);
  if (TimeItem == 2) {
    g.Caption = Vertaal("Periode");
    // The third item stands for a freely entered year, taken from SpinYear on writing back. The
    // blanks move its word to the right.
    g.Items = {"0 " + Vertaal("jaar"), plan + " " + Vertaal("jaar"), std::string(18, ' ') + Vertaal("jaar")};
  } else {
    g.Caption = Vertaal(TimeItem == 1 ? "Eindjaar" : "Jaar");
    g.Items = {"0", plan, ""};
  }
  // The external profile, item 4, hides the group, in line with GetoutNetworkLoading, which sets
  // the year to 0 for it.
  g.Visible = TimeItem >= 0 && TimeItem <= 3;
  return g;
}

// Zero is tested first, so a plan period of 0 still gives item 0.
int32_t YearItemOf(int32_t Jaar, int32_t PlanPeriode) { return Jaar == 0 ? 0 : Jaar == PlanPeriode ? 1 : 2; }

void GetoutNetworkLoading(const TNetworkLoadingEntries& E, TLSControl& C) {
  // The way back from YearItemOf. With a plan period of 10, item 1 gives 10, and item 2 gives the
  // year in SpinYear, such as 7.
  C.Jaar = E.YearItem == 0 ? 0 : E.YearItem == 1 ? E.PlanPeriode : E.SpinYear;
  switch (E.TimeItem) {
    case 0: C.Soort = sbLS; break;
    case 1: C.Soort = sbLSdual; break;
    case 2: C.Soort = sbLSperiode; break;
    case 3: C.Soort = sbLSprofiel; break;
    case 4:
      C.Soort = sbLSprofiel;
      // Overrides the year set above the switch, so that assignment has to stay before it.
      C.Jaar = 0;
      break;
    // An unknown time item leaves the sub-kind of the record as it was.
    default: break;
  }
  const bool profile = E.TimeItem == 3;
  // The pattern fields are zeroed for the other time items, so no choice of an earlier profile
  // calculation stays behind in the record.
  C.PatroonWeek = profile ? E.Week : 0;
  C.PatroonDag = profile ? E.Dag : 0;
  C.PatroonMaxPerUur = profile ? E.MaxPerUur : 0;
  C.ProfielBestand = E.TimeItem == 4 ? E.ProfielBestand : std::string();
  // Adjusting the taps rules out parallel processing: with both ticked, just the tap adjustment is
  // written.
  C.Parallelprocessing = E.Parallel && !E.Trapstanden;
  C.TrapstandenAanpassen = E.Trapstanden;
  C.AlleenDitBlad = E.AlleenDitBlad;
  C.PVpotentieelSchalingsPercentage = E.PVpotentieel;
  C.LaadpuntpotentieelSchalingsPercentage = E.Laadpuntpotentieel;
  C.OVonsteken = E.OVonsteken;
  C.MotorenStarten = E.Motorstart;
}

// Aanrakingsveiligheid has no source in these three records and keeps its default of true.
TCombiEntries CombiEntriesOf(const TLSControl& LS, const TKRTControl& KRT, const TSVControl& SV) {
  TCombiEntries e;
  e.Periode = LS.Soort == sbLSperiode;
  e.Jaar = LS.Jaar;
  e.Trapstanden = LS.TrapstandenAanpassen;
  e.Kind0 = KRT.SluitingArray[0];
  e.Kind1 = KRT.SluitingArray[1];
  StiffnessBoxes(SV.Soort, e.Asymmetric, e.Symmetric);
  return e;
}

void GetoutCombi(const TCombiEntries& E, TLSControl& LS, bool& WexaBerekenen, TWexaControl& Wexa, TKRTControl& KRT,
                 TSVControl& SV) {
  // The combined calculation knows two forms here. A record that held another sub-kind, such as
  // sbLSdual, comes back from CombiEntriesOf with Periode false and is written as sbLS.
  LS.Soort = E.Periode ? sbLSperiode : sbLS;
  LS.Jaar = std::clamp(E.Jaar, 0, 99);
  LS.TrapstandenAanpassen = E.Trapstanden;
  LS.OVonsteken = false;
  LS.MotorenStarten = false;
  WexaBerekenen = E.Aanrakingsveiligheid;
  // Each of the three calculations may still point to a single object from an earlier run. The
  // pointers are cleared, here and below, so that none of the records keeps one.
  Wexa.SingleNodeKardonObject = nullptr;
  KRT.SingleNodeKardonObject = nullptr;
  KRT.SluitingArray[0] = E.Kind0;
  KRT.SluitingArray[1] = E.Kind1;
  // Turns off the kinds that the entries don't carry and leaves 0 ohm as the one resistance. The
  // record then meets IsMultiShortCircuitCompact.
  for (int32_t k = 2; k <= 19; ++k) KRT.SluitingArray[k] = false;
  KRT.BoogweerstandArray[0] = true;
  KRT.BoogweerstandArray[1] = KRT.BoogweerstandArray[2] = KRT.BoogweerstandArray[3] = false;
  SV.SingleNodeKardonObject = nullptr;
  SV.Soort = StiffnessSoort(E.Asymmetric, E.Symmetric);
}

std::string CurrentConnectionSizeText(const std::vector<TAansluiting*>& Found) {
  if (Found.empty()) return {};
  if (Found.size() == 1)
    return IsBlankText(Found[0]->Aansluitwaarde) ? Vertaal("onbekend") : Found[0]->Aansluitwaarde;
  return std::to_string(Found.size()) + " " + GetElementKindPluralWord(ekAansluiting) + " " + Vertaal("met deze naam");
}

std::vector<TStandardiseRow> BuildStandardiseRows(TNetwerk& Netwerk, const TSheet* Sheet) {
  std::vector<TStandardiseRow> rows;
  for (TSecundair* s : Netwerk.SecundairLijst) {
    // The rows depend on the present selection. StandardiseProtections clears that selection, so
    // the rows must be built before it runs.
    if (s == nullptr || !s->Selected || !s->Standaardiseerbaar || !HasObjectPresentationOnSheet(s, Sheet)) continue;
    const uint8_t kind = GetSecondaryKindCode(s);
    if (kind != skSmeltVeiligheid && kind != skVermogenSchakelaar) continue;
    TStandardiseRow r;
    r.Protection = s;
    r.Kind = GetSecondaryKindWord(kind);
    r.Name = s->Naam;
    // A carrier that is neither a branch nor an element leaves both carrier texts empty; the row
    // is added all the same.
    const uint8_t carrierKind = GetObjectKindCode(s->KardonObject);
    if (carrierKind == okTak) {
      r.CarrierKind = GetBranchKindWord(GetBranchKindCode(static_cast<const TTak*>(s->KardonObject)));
      r.CarrierName = static_cast<const TTak*>(s->KardonObject)->Naam;
    } else if (carrierKind == okElement) {
      r.CarrierKind = GetElementKindWord(GetElementKindCode(static_cast<const TElement*>(s->KardonObject)));
      r.CarrierName = static_cast<const TElement*>(s->KardonObject)->Naam;
    }
    const TKnooppunt* node = GetSecondaryNode(s);
    r.NodeName = node != nullptr ? node->Naam : std::string();
    r.ProposedName = StandardProtectionTypeName(*s);
    std::string difference;
    if (kind == skSmeltVeiligheid) {
      const TSmeltveiligheidType* own = static_cast<TSmeltVeiligheid*>(s)->SmeltveiligheidType;
      r.CurrentType = own != nullptr ? own->Naam : std::string();
      if (!r.ProposedName.empty()) {
        // The name alone doesn't settle the fuse type: the node's rated voltage goes into the
        // search, with 0 when there is no node.
        TSmeltveiligheidType* found = FindFuseTypeByNameAndUnom(r.ProposedName, node != nullptr ? node->Unom : 0.0, true);
        r.Proposed = found;
        // Preselected when a type was found and the protection has none or a different one. The
        // text in difference is required by the comparison but not used.
        r.Preselected = found != nullptr && (own == nullptr || !CompareFuseTypes(*found, *own, difference));
      }
    } else {
      // For a circuit breaker just its first current protection takes part, here as well as in
      // StandardiseProtections.
      const TStroomType* own = static_cast<TVermogenSchakelaar*>(s)->StroomType1;
      r.CurrentType = own != nullptr ? own->Naam : std::string();
      if (!r.ProposedName.empty()) {
        TStroomType* found = FindCurrentProtectionTypeByName(r.ProposedName);
        r.Proposed = found;
        r.Preselected = found != nullptr && (own == nullptr || !CompareCurrentProtectionTypes(*found, *own, difference));
      }
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

void StandardiseProtections(TNetwerk& Netwerk, const TSheet* Sheet, const std::vector<TStandardiseRow>& Chosen,
                            TStringList& Errors, const TUndoHooks& Undo) {
  // Clears the selection of secondary objects, nodes and branches on this sheet, so that of these
  // just the protections that pass remain selected there. Objects without a presentation on the
  // sheet are left alone.
  for (TSecundair* s : Netwerk.SecundairLijst)
    if (s != nullptr && HasObjectPresentationOnSheet(s, Sheet)) s->Selected = false;
  for (TKnooppunt* node : Netwerk.KnoopLijst)
    if (node != nullptr && HasObjectPresentationOnSheet(node, Sheet)) node->Selected = false;
  for (TTak* b : Netwerk.TakLijst)
    if (b != nullptr && HasObjectPresentationOnSheet(b, Sheet)) b->Selected = false;
  for (const TStandardiseRow& row : Chosen) {
    TSecundair* s = row.Protection;
    if (s == nullptr) continue;
    const bool fuse = GetSecondaryKindCode(s) == skSmeltVeiligheid;
    // Nothing has been changed at this point, so the row needs a message but no undo entry.
    if (row.Proposed == nullptr) {
      Errors.Add(Vertaal(fuse ? "Geen nieuw passend smeltveiligheidtype voor" : "Geen nieuw passend stroombeveiligingstype voor") +
                 " " + DescribeObject(s, 5) + ".");
      continue;
    }
    // Called before the type is overwritten, while the protection still has its old values.
    if (Undo.Add) Undo.Add(s);
    std::string message;
    bool passed = false;
    if (fuse) {
      auto& f = static_cast<TSmeltVeiligheid&>(*s);
      if (f.SmeltveiligheidType == nullptr) continue;
      // A full copy by value, since the new type is written into the protection's own type object
      // instead of replacing the pointer. A failed check can then restore every field with one
      // assignment.
      const TSmeltveiligheidType old = *f.SmeltveiligheidType;
      CopyFuseType(*static_cast<const TSmeltveiligheidType*>(row.Proposed), *f.SmeltveiligheidType);
      passed = CheckFuse(&f, message, false, false);
      if (!passed) *f.SmeltveiligheidType = old;
    } else {
      auto& v = static_cast<TVermogenSchakelaar&>(*s);
      if (v.StroomType1 == nullptr) continue;
      const TStroomType old = *v.StroomType1;
      // Same order as for the fuse: keep the old values, overwrite, check, and restore on failure.
      // The check needs the new values in place, so it can't be done beforehand.
      CopyCurrentProtectionType(*static_cast<const TStroomType*>(row.Proposed), *v.StroomType1);
      passed = CheckCircuitBreaker(&v, message, false, false);
      if (!passed) *v.StroomType1 = old;
    }
    if (passed) {
      s->Selected = true;
    } else {
      size_t start = 0;
      // Splits at line feeds and drops a carriage return before them as well as empty lines:
      // "a\r\n\r\nb" adds "a" and "b". The final line needs no line feed, and an empty message
      // adds nothing.
      while (start < message.size()) {  // the check's lines, one by one
        size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        std::string line = message.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) Errors.Add(line);
        start = end + 1;
      }
      // The old type is back in place, so the undo entry made above is withdrawn.
      if (Undo.Remove) Undo.Remove(s);
    }
  }
}

}  // namespace wexa
