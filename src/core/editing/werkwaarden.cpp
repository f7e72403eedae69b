/*
 * Derives the state a network is calculated with from what was entered, the chosen variant and
 * scenario, and the date and year in its settings. ApplyNetworkSetting first decides which objects
 * are present and then fills the working fields, whose names start with an underscore. Those are
 * copied from the entered fields, with load growth, before scenario items change them in date
 * order, so the entered values survive and a new run starts afresh. The remaining functions look
 * up variants and scenarios, collect their dates, and add or copy items.
 */
#include "core/editing/werkwaarden.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/editing/eilanden.h"
#include "core/engineering/belastingen.h"
#include "core/model/annotaties.h"
#include "core/model/arrays.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/checked.h"

namespace wexa {

namespace werkwaarden_detail {

// The exchange sort the stored item order depends on: for one object the item that the sort
// leaves last among equal dates decides.
template <class Item>
void ExchangeSortByDate(std::vector<Item*>& items) {
  // Equal dates can change places, so a stable sort would not give the same result. Items 5a, 5b,
  // 3 become 3, 5b, 5a: the swap of 5a with 3 carries it behind 5b, and 5a is then applied last.
  // Writing the bound as i + 1 also keeps an empty list from wrapping around.
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (items[j]->Datum < items[i]->Datum) std::swap(items[i], items[j]);
}

// Sets the presence that holds without any item: an object that belongs to variants starts absent,
// and an ordinary object starts present.
template <class T>
void PresenceFromFlag(const std::vector<T*>& list) {
  for (T* object : list)
    if (object != nullptr) object->VariantDeleted = object->Variant;
}

}  // namespace werkwaarden_detail

void SortVariantItemsByDate(TVariant& variant) { werkwaarden_detail::ExchangeSortByDate(variant.Items); }
void SortScenarioItemsByDate(TScenario& scenario) { werkwaarden_detail::ExchangeSortByDate(scenario.Items); }

// Recomputes VariantDeleted for the whole network. Everything is first put back to its starting
// presence, so nothing remains of a variant chosen earlier, and without a variant that is the end
// result.
void ApplyVariantPresence(TNetwerk& network) {
  using werkwaarden_detail::PresenceFromFlag;
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    node->VariantDeleted = node->Variant;
    PresenceFromFlag(node->ElementLijst);
  }
  PresenceFromFlag(network.TakLijst);
  PresenceFromFlag(network.DwTrafoLijst);
  PresenceFromFlag(network.SecundairLijst);
  PresenceFromFlag(network.TekstLijst);
  PresenceFromFlag(network.KaderLijst);
  PresenceFromFlag(network.LegendaLijst);
  TVariant* variant = network.Instelling.Variant;
  if (variant == nullptr) return;
  SortVariantItemsByDate(*variant);
  // Items are applied in date order up to and including the set date, so the last one that counts
  // decides. If an object is made present at 10 and absent at 20, it is present at 15 and absent
  // at 25.
  for (const TVariantItem* item : variant->Items)
    if (item != nullptr && item->KardonObject != nullptr && item->Datum <= network.Instelling.VariatieDatum)
      item->KardonObject->VariantDeleted = !item->Aanwezig;
}

namespace werkwaarden_detail {

// A load without growth keeps its entered power.
double GrowthFactor(const TGroei* growth, int32_t years) {
  return growth == nullptr ? 1.0 : GetLoadGrowthFactor(*growth, years);
}

// Resets the working fields of an element to the entered ones. Kinds without a case of their own
// have just their switch state copied.
void CopyElementValues(TElement& element, int32_t years) {
  element._Closed = element.Closed;
  switch (GetElementKindCode(&element)) {
    case ekSyngen: {
      auto& e = static_cast<TSyngen&>(element);
      e._Pref = e.Pref;
      e._Regeling = e.Regeling;
      e._IsochroneRegeling = e.IsochroneRegeling;
      break;
    }
    case ekSynMot: {
      auto& e = static_cast<TSynMot&>(element);
      e._Pref = e.Pref;
      break;
    }
    case ekASynGen: {
      auto& e = static_cast<TASynGen&>(element);
      e._Pref = e.Pref;
      break;
    }
    case ekASynMot: {
      auto& e = static_cast<TASynMot&>(element);
      e._Pmech = e.Pmech;
      break;
    }
    case ekASynMotGroep: {
      auto& e = static_cast<TASynMotGroep&>(element);
      e._AantalIn = e.AantalIn;
      e._Bref = e.Bref;
      break;
    }
    case ekBelasting: {
      auto& e = static_cast<TBelasting&>(element);
      // Growth scales P and Q by the same factor, so the power factor stays the same: P = 100 and
      // Q = 50 with factor 1.2 give 120 and 60.
      const double g = GrowthFactor(e.Groei, years);
      e._P = e.P * g;
      e._Q = e.Q * g;
      break;
    }
    case ekTrafoBel: {
      auto& e = static_cast<TTrafoBel&>(element);
      const double g = GrowthFactor(e.Groei, years);
      e.Belasting._P = e.Belasting.P * g;
      e.Belasting._Q = e.Belasting.Q * g;
      // Growth applies to the load part only; the generation is taken as entered.
      e.Opwekking._P = e.Opwekking.P;
      e.Opwekking._Q = e.Opwekking.Q;
      e._Trapstand = e.Trapstand;
      break;
    }
    case ekCondensator: {
      auto& e = static_cast<TCondensator&>(element);
      e._Q = e.Q;
      break;
    }
    case ekSpoel: {
      auto& e = static_cast<TSpoel&>(element);
      e._Q = e.Q;
      break;
    }
    case ekWindturbine: {
      auto& e = static_cast<TWindturbine&>(element);
      e._Windsnelheid = e.Windsnelheid;
      e._Pref = e.Pref;
      break;
    }
    case ekAccu: {
      auto& e = static_cast<TAccu&>(element);
      e._Pref = e.Pref;
      e._Qref = e.Qref;
      e._SoC = e.SoC;
      break;
    }
    case ekPV: {
      auto& e = static_cast<TPV&>(element);
      e._Schaling = e.Schaling;
      break;
    }
    default:
      break;
  }
}

// Resets the switch states of a branch and, for the two transformer kinds, the tap positions. The
// b and c taps of a special transformer can be entered separately, so each is copied from its own
// field.
void CopyBranchValues(TTak& branch) {
  branch._FirstClosed = branch.FirstClosed;
  branch._SecClosed = branch.SecClosed;
  if (GetBranchKindCode(&branch) == tkTrafo) {
    auto& t = static_cast<TTrafo&>(branch);
    t._Trapstand = t.Trapstand;
  } else if (GetBranchKindCode(&branch) == tkSpecialTrafo) {
    auto& t = static_cast<TSpecialTrafo&>(branch);
    t._Trapstand = t.Trapstand;
    t._Trapstand_b = t.Trapstand_b;
    t._Trapstand_c = t.Trapstand_c;
  }
}

void CopyThreeWindingValues(TDwTrafo& t) {
  t._FirstClosed = t.FirstClosed;
  t._SecClosed = t.SecClosed;
  t._ThirdClosed = t.ThirdClosed;
  t._Trapstand_u = t.Trapstand_u;
  t._Trapstand_i = t.Trapstand_i;
}

// ---- Scenario items ----

// A switch item opens on exactly 0 and closes on exactly 1; any other value leaves the switch.
void ApplySwitch(bool& state, double v) {
  if (v == 0) state = false;
  if (v == 1) state = true;
}

// Used for machine power and for the reactive power of capacitors and coils. Loads and batteries
// do not pass through here and may become negative.
void NotBelowZero(double& x) {
  if (x < 0) x = 0;
}

template <class Int>
void SetTap(Int& tap, double v, Int a, Int b) {
  // Rounding comes before limiting, so the result is a whole step within the range. The limits may
  // be given in either order, while std::clamp needs the lower one first: v = 7.4 with limits 5
  // and -5 rounds to 7 and ends at 5.
  tap = RoundHalfEven<Int>(v);
  tap = std::clamp(tap, std::min(a, b), std::max(a, b));
}

// The power factor of a pair (P, Q), taken before an item changes it.
struct TPowerFactor {
  double cos;
  double sin;
};
// With P and Q both 0 there is no angle to keep, so the power counts as purely active and 0 / 0 is
// avoided. The signs of P and Q are carried in cos and sin.
TPowerFactor PowerFactorOf(double p, double q) {
  const double s = std::sqrt(p * p + q * q);
  return {p != 0 || q != 0 ? p / s : 1.0, q != 0 ? q / s : 0.0};
}
// Sets the apparent power to v while the ratio of P to Q stays: 3 and 4 with v = 10 become 6 and
// 8. Both factors must be taken before p is overwritten, since p and q refer to the working fields
// themselves.
void SetApparent(double& p, double& q, double v) {
  const TPowerFactor pf = PowerFactorOf(p, q);
  p = v * pf.cos;
  q = v * pf.sin;
}

// A node knows a single attribute, code 11, which sets _G and limits it to 0 through 10.
void ApplyNodeItem(TKnooppunt& node, int32_t code, double v) {
  if (code != 11) return;
  node._G = v;
  ClampDoubleInPlace(node._G, 0, 10);
}

// Codes 1 and 2 work the switches of any branch, and code 11 sets the tap of a transformer.
// Without a type there are no tap limits, so the working tap then keeps its value.
void ApplyBranchItem(TTak& branch, int32_t code, double v) {
  if (code == 1) ApplySwitch(branch._FirstClosed, v);
  if (code == 2) ApplySwitch(branch._SecClosed, v);
  if (code != 11) return;
  if (GetBranchKindCode(&branch) == tkTrafo) {
    auto& t = static_cast<TTrafo&>(branch);
    if (t.TrafoType != nullptr) SetTap(t._Trapstand, v, t.TrafoType->Tapmin, t.TrafoType->Tapmax);
  } else if (GetBranchKindCode(&branch) == tkSpecialTrafo) {
    auto& t = static_cast<TSpecialTrafo&>(branch);
    if (t.SpecialTrafoType == nullptr) return;
    SetTap(t._Trapstand, v, t.SpecialTrafoType->Tapmin, t.SpecialTrafoType->Tapmax);
    // The item carries one value, so the b and c taps follow the limited main tap, even if they
    // were entered differently.
    t._Trapstand_b = t._Trapstand;
    t._Trapstand_c = t._Trapstand;
  }
}

void ApplyThreeWindingItem(TDwTrafo& t, int32_t code, double v) {
  switch (code) {
    case 1:
      ApplySwitch(t._FirstClosed, v);
      break;
    case 2:
      ApplySwitch(t._SecClosed, v);
      break;
    case 3:
      ApplySwitch(t._ThirdClosed, v);
      break;
    case 11:
      // The two taps have limits of their own in the type, and neither changes when the type is
      // missing.
      if (t.DwTrafotype != nullptr)
        SetTap<int32_t>(t._Trapstand_u, v, t.DwTrafotype->tapmin_u, t.DwTrafotype->tapmax_u);
      break;
    case 12:
      if (t.DwTrafotype != nullptr)
        SetTap<int32_t>(t._Trapstand_i, v, t.DwTrafotype->tapmin_i, t.DwTrafotype->tapmax_i);
      break;
    default:
      break;
  }
}

// Machines whose working active power a scenario sets, scales or derives from the rating;
// nullptr for other kinds. rating is 0 when the type is missing.
double* MachinePower(TElement& element, double& rating) {
  rating = 0;
  switch (GetElementKindCode(&element)) {
    case ekSyngen: {
      auto& e = static_cast<TSyngen&>(element);
      if (e.SyngenType != nullptr) rating = e.SyngenType->Snom;
      return &e._Pref;
    }
    case ekSynMot: {
      auto& e = static_cast<TSynMot&>(element);
      if (e.SynMotType != nullptr) rating = e.SynMotType->Snom;
      return &e._Pref;
    }
    case ekASynGen: {
      auto& e = static_cast<TASynGen&>(element);
      if (e.AsynGenType != nullptr) rating = e.AsynGenType->Pnom;
      return &e._Pref;
    }
    case ekASynMot: {
      auto& e = static_cast<TASynMot&>(element);
      if (e.AsynMotType != nullptr) rating = e.AsynMotType->Pmnom;
      return &e._Pmech;
    }
    default:
      return nullptr;
  }
}

// Code 11 sets the power, 14 takes a fraction of the rating and 16 scales the current value. With
// a rating of 500, code 14 and v = 0.8 give 400.
void ApplyMachineItem(double& power, double rating, bool hasType, int32_t code, double v) {
  switch (code) {
    case 11:
      power = v;
      break;
    case 14:
      // Without a type the rating is 0, and going on would set the power to 0 instead of leaving
      // it.
      if (!hasType) return;
      power = v * rating;
      break;
    case 16:
      power *= v;
      break;
    default:
      // Returning here skips the limit below, so a code that is not about power does not alter a
      // negative entered value.
      return;
  }
  NotBelowZero(power);
}

// Tells a missing type apart from a type whose rating is 0, which the rating from MachinePower
// cannot do. The kinds here must match those in MachinePower.
bool MachineHasType(const TElement& element) {
  switch (GetElementKindCode(&element)) {
    case ekSyngen:
      return static_cast<const TSyngen&>(element).SyngenType != nullptr;
    case ekSynMot:
      return static_cast<const TSynMot&>(element).SynMotType != nullptr;
    case ekASynGen:
      return static_cast<const TASynGen&>(element).AsynGenType != nullptr;
    case ekASynMot:
      return static_cast<const TASynMot&>(element).AsynMotType != nullptr;
    default:
      return false;
  }
}

// Codes 11 and 12 set P and Q separately, 16 scales both and 17 sets the apparent power at the
// present power factor. No limit follows, so a negative load stays negative.
void ApplyLoadItem(TBelasting& e, int32_t code, double v) {
  switch (code) {
    case 11: e._P = v; break;
    case 12: e._Q = v; break;
    case 16: e._P *= v; e._Q *= v; break;
    case 17: SetApparent(e._P, e._Q, v); break;
    default: break;
  }
}

// Codes 11 through 14, 16 and 17 act on the load, 18 and 19 scale or set the generation, and 15
// moves the tap.
void ApplyTransformerLoadItem(TTrafoBel& e, int32_t code, double v) {
  TTrafoBelBelasting& load = e.Belasting;
  switch (code) {
    case 11: load._P = v; break;
    case 12: load._Q = v; break;
    case 14:
      // The value is a fraction of the rated apparent power: with Snom = 400, v = 0.5 gives 200,
      // divided over P and Q in their present ratio.
      if (e.TrafoType != nullptr) SetApparent(load._P, load._Q, v * e.TrafoType->Snom);
      break;
    case 15:
      if (e.TrafoType != nullptr)
        SetTap<int32_t>(e._Trapstand, v, e.TrafoType->Tapmin, e.TrafoType->Tapmax);
      break;
    case 16: load._P *= v; load._Q *= v; break;
    case 17: SetApparent(load._P, load._Q, v); break;
    case 18: e.Opwekking._P *= v; e.Opwekking._Q *= v; break;
    case 19: SetApparent(e.Opwekking._P, e.Opwekking._Q, v); break;
    default: break;
  }
}

// Code 11 sets the power reference and returns at once, as the limit at the end concerns the wind
// speed. The other codes set that speed directly, as a multiple of the nominal speed, or by
// scaling.
void ApplyWindItem(TWindturbine& e, int32_t code, double v) {
  switch (code) {
    case 11:
      e._Pref = v;
      return;
    case 13:
      e._Windsnelheid = v;
      break;
    case 14:
      if (e.WindturbineType == nullptr) return;
      e._Windsnelheid = v * e.WindturbineType->WindNom;
      break;
    case 16:
      e._Windsnelheid *= v;
      break;
    default:
      return;
  }
  // With WindNom = 14, code 14 and v = 1.5 give 21, while v = 3 gives 42 and is limited to 35.
  ClampDoubleInPlace(e._Windsnelheid, 0, 35);
}

void ApplyBatteryItem(TAccu& e, int32_t code, double v) {
  switch (code) {
    case 11: e._Pref = v; break;
    case 12: e._Qref = v; break;
    // The value is a fraction of Capaciteit times Crate, and the sign of the present power is
    // kept. With 200, 0.5 and v = 0.5 the apparent power is 50, so _Pref = -40 with _Qref = 0
    // becomes -50.
    case 14: SetApparent(e._Pref, e._Qref, v * e.Capaciteit * e.Crate); break;
    case 16: e._Pref *= v; e._Qref *= v; break;
    case 17: SetApparent(e._Pref, e._Qref, v); break;
    default: break;
  }
}

// Code 1 is the switch for every kind of element and is dealt with first. Machines follow through
// their shared power field, and what is left is handled by kind.
void ApplyElementItem(TElement& element, int32_t code, double v) {
  if (code == 1) {
    ApplySwitch(element._Closed, v);
    return;
  }
  double rating = 0;
  if (double* power = MachinePower(element, rating)) {
    ApplyMachineItem(*power, rating, MachineHasType(element), code, v);
    return;
  }
  switch (GetElementKindCode(&element)) {
    case ekASynMotGroep: {
      auto& e = static_cast<TASynMotGroep&>(element);
      if (code == 13) {
        // The number of motors in operation is limited to 0 through Aantal. Raising a negative
        // Aantal to 0 makes the range collapse to 0 instead of letting negative numbers in.
        SetTap<int32_t>(e._AantalIn, v, 0, std::max(e.Aantal, 0));
      } else if (code == 14 || code == 16) {
        // _Bref is held as a percentage, while code 14 brings a fraction: 0.75 becomes 75. Code 16
        // scales the percentage that is already there.
        e._Bref = code == 14 ? v * 100 : e._Bref * v;
        ClampDoubleInPlace(e._Bref, 0, 100);
      }
      break;
    }
    case ekBelasting:
      ApplyLoadItem(static_cast<TBelasting&>(element), code, v);
      break;
    case ekTrafoBel:
      ApplyTransformerLoadItem(static_cast<TTrafoBel&>(element), code, v);
      break;
    case ekCondensator:
    case ekSpoel: {
      // Capacitors and coils follow the same rules, so a reference to the right _Q field lets one
      // piece of code serve both.
      double& q = GetElementKindCode(&element) == ekCondensator ? static_cast<TCondensator&>(element)._Q
                                                                 : static_cast<TSpoel&>(element)._Q;
      if (code != 12 && code != 16) break;
      q = code == 12 ? v : q * v;
      NotBelowZero(q);
      break;
    }
    case ekWindturbine:
      ApplyWindItem(static_cast<TWindturbine&>(element), code, v);
      break;
    case ekAccu:
      ApplyBatteryItem(static_cast<TAccu&>(element), code, v);
      break;
    case ekPV: {
      auto& e = static_cast<TPV&>(element);
      if (code != 13 && code != 16) break;
      // Code 13 replaces the scaling and code 16 multiplies it; both results are held within 0
      // through 1500.
      e._Schaling = code == 13 ? v : e._Schaling * v;
      ClampDoubleInPlace(e._Schaling, 0, 1500);
      break;
    }
    default:
      break;
  }
}

// Changes the control mode of a synchronous generator, with code 21 for the kind of control and 22
// for isochronous control. A value other than those listed leaves the mode as it was.
void ApplyGeneratorControlItem(TElement& element, int32_t code, double v) {
  if (GetElementKindCode(&element) != ekSyngen) return;
  auto& e = static_cast<TSyngen&>(element);
  if (code == 21) {
    if (v == 0) e._Regeling = sgrCos;
    if (v == 1) e._Regeling = sgrQ;
    if (v == 2) e._Regeling = sgrU;
  } else if (code == 22) {
    if (v == 0) e._IsochroneRegeling = false;
    if (v == 1) e._IsochroneRegeling = true;
  }
}

// Passes one item to the handler for its kind of object. The meaning of a code depends on that
// kind: 11 is _G for a node, a tap for a transformer and a power for most elements that accept it.
void ApplyScenarioItem(const TScenarioItem& item) {
  TKardonObject* object = item.KardonObject;
  const int32_t code = item.Attribuut;
  const double v = item.Waarde;
  switch (GetObjectKindCode(object)) {
    case okKnooppunt:
      ApplyNodeItem(*static_cast<TKnooppunt*>(object), code, v);
      break;
    case okTak:
      ApplyBranchItem(*static_cast<TTak*>(object), code, v);
      break;
    case okDwTrafo:
      ApplyThreeWindingItem(*static_cast<TDwTrafo*>(object), code, v);
      break;
    case okElement:
      ApplyElementItem(*static_cast<TElement*>(object), code, v);
      // This call is separate because ApplyElementItem returns early for machines. The codes do
      // not overlap, so at most one of the two calls changes something.
      ApplyGeneratorControlItem(*static_cast<TElement*>(object), code, v);
      break;
    default:
      break;  // secondary objects, texts, frames and legends have no working values
  }
}

}  // namespace werkwaarden_detail

// Fills all working fields anew, first from the entered values and then from the scenario. Because
// of that copy, running it twice does not apply a scaling item twice.
void ApplyWorkingValues(TNetwerk& network) {
  using namespace werkwaarden_detail;
  const int32_t years = network.Instelling.Jaar;
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    node->_G = node->G;
    for (TElement* e : node->ElementLijst)
      if (e != nullptr) CopyElementValues(*e, years);
  }
  for (TTak* branch : network.TakLijst)
    if (branch != nullptr) CopyBranchValues(*branch);
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr) CopyThreeWindingValues(*t);
  // The islands follow the working switch states, which change here.
  ResetIslands(network);
  TScenario* scenario = network.Instelling.Scenario;
  if (scenario == nullptr) return;
  // The order matters because scaling items build on what earlier ones left. With P = 100, a
  // factor 1.5 at 5 and a factor 2 at 10, the result is 150 for a set date of 7 and 300 for 10.
  SortScenarioItemsByDate(*scenario);
  for (const TScenarioItem* item : scenario->Items)
    if (item != nullptr && item->Datum <= network.Instelling.VariatieDatum) ApplyScenarioItem(*item);
}

void ApplyNetworkSetting(TNetwerk& network) {
  ApplyVariantPresence(network);
  ApplyWorkingValues(network);
}

namespace werkwaarden_detail {

// Counts from 1 and passes over null and deleted entries, so n is a position among the remaining
// ones: in a list of A, a deleted B and C, n = 2 gives C. Zero, a negative n or one beyond the end
// gives null.
template <class T>
T* NthNotDeleted(const std::vector<T*>& list, int32_t n) {
  if (n <= 0) return nullptr;
  for (T* x : list) {
    if (x == nullptr || x->Deleted) continue;
    if (--n == 0) return x;
  }
  return nullptr;
}

}  // namespace werkwaarden_detail

TVariant* GetVariantByIndex(const TNetwerk& network, int32_t n) {
  return werkwaarden_detail::NthNotDeleted(network.VariantLijst, n);
}

TScenario* GetScenarioByIndex(const TNetwerk& network, int32_t n) {
  return werkwaarden_detail::NthNotDeleted(network.ScenarioLijst, n);
}

void CollectVariantDates(const TVariant& variant, std::vector<int32_t>& dates) {
  for (const TVariantItem* item : variant.Items)
    if (item != nullptr) AddUniqueToIntegerArray(dates, item->Datum);
}

// Unlike the variant dates above, dates of 0 or lower are left out here. Dates are added to what
// the caller's list already holds.
void CollectScenarioDates(const TScenario& scenario, std::vector<int32_t>& dates) {
  for (const TScenarioItem* item : scenario.Items)
    if (item != nullptr && item->Datum > 0) AddUniqueToIntegerArray(dates, item->Datum);
}

// Sums up what the variants do with an object, whatever the date: 2 if it belongs to variants and
// one makes it present, -1 if it is an ordinary object that one removes, and otherwise 1 or 0 for
// the two sorts. The first item that fits decides, and deleted variants do not count.
int32_t GetObjectVariantState(const TKardonObject* object, const TNetwerk& network) {
  if (object == nullptr) return 0;
  for (const TVariant* variant : network.VariantLijst) {
    if (variant == nullptr || variant->Deleted) continue;
    for (const TVariantItem* item : variant->Items) {
      if (item == nullptr || item->KardonObject != object) continue;
      if (object->Variant && item->Aanwezig) return 2;
      if (!object->Variant && !item->Aanwezig) return -1;
    }
  }
  return object->Variant ? 1 : 0;
}

// Date, object and attribute together identify an item. If one matches, its value is replaced, so
// repeated calls do not pile up items for the same moment.
void AddOrUpdateScenarioItem(TScenario& scenario, int32_t date, TKardonObject* object, int32_t attribute,
                             double value, const std::string& remark) {
  for (TScenarioItem* item : scenario.Items) {
    if (item != nullptr && item->Datum == date && item->KardonObject == object && item->Attribuut == attribute) {
      item->Waarde = value;
      return;
    }
  }
  // The unique_ptr frees the item if push_back throws. It lets go only once the list holds the
  // pointer, so there is one owner at each moment.
  auto item = std::make_unique<TScenarioItem>(TScenarioItem{date, object, attribute, value, remark});
  scenario.Items.push_back(item.get());
  item.release();
}

void CopyVariantItemsToObject(const TKardonObject* oldObject, TKardonObject* newObject, TVariant& variant) {
  // The count is fixed beforehand because the copies go onto the end of the same list. With the
  // old and new object equal, a loop up to the growing size would keep finding its own copies and
  // never end.
  const std::size_t count = variant.Items.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TVariantItem* item = variant.Items[i];
    if (item == nullptr || item->KardonObject != oldObject) continue;
    auto copy = std::make_unique<TVariantItem>(TVariantItem{item->Datum, newObject, item->Aanwezig, item->Opmerking});
    variant.Items.push_back(copy.get());
    copy.release();
  }
}

// Works like CopyVariantItemsToObject, and each copy also takes over the attribute and value.
// Growing the list may move its pointers but not the items they point at, so item stays valid
// during the push.
void CopyScenarioItemsToObject(const TKardonObject* oldObject, TKardonObject* newObject, TScenario& scenario) {
  const std::size_t count = scenario.Items.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TScenarioItem* item = scenario.Items[i];
    if (item == nullptr || item->KardonObject != oldObject) continue;
    auto copy = std::make_unique<TScenarioItem>(
        TScenarioItem{item->Datum, newObject, item->Attribuut, item->Waarde, item->Opmerking});
    scenario.Items.push_back(copy.get());
    copy.release();
  }
}

}  // namespace wexa
