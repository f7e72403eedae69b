/*
 * Answers questions about a network by scanning its object lists: what switchgear sits at a branch
 * end, in which state, with which currents, and which branches or nodes may be merged. Every
 * question about one end goes through a single search that matches carrier and side in
 * SecundairLijst. The kind code read from an object decides which type it is cast to. No state is
 * kept between calls. The last functions instead write to the network, resetting scratch slots on
 * the objects that one shared visitor reaches.
 */
#include "core/engineering/secundairhulp.h"

#include <cstdint>
#include <utility>

#include "core/engineering/protcurves.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace secundairhulp_detail {

// FineStep divides GridStep, so a coordinate on the coarse grid also lies on the fine one.
constexpr int32_t GridStep = 20;
constexpr int32_t FineStep = 5;

// Calls fn for every non-deleted secondary object at (carrier, side) in list order until fn
// returns true; returns that object or nullptr.
template <class Fn>
TSecundair* FindSecondaryAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side, Fn&& fn) {
  // Without this test a null carrier would match secondary objects whose own KardonObject is null.
  if (carrier == nullptr) return nullptr;
  for (TSecundair* s : network.SecundairLijst) {
    if (s == nullptr || s->KardonObject != carrier || s->Zijde != side || IsSecondaryDeleted(s)) continue;
    if (fn(*s)) return s;
  }
  return nullptr;
}

bool HasKindAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side, uint8_t kind) {
  return FindSecondaryAt(network, carrier, side,
                         [kind](const TSecundair& s) { return GetSecondaryKindCode(&s) == kind; }) != nullptr;
}

// Some protections carry their own Aanwezig flag, the others are tested directly. A protection not
// listed here does not count for HasProtectionAt with relaysOnly.
bool HasAnyProtectionFunction(const TVermogenSchakelaar& b) {
  return b.Stroom1 || b.Stroom2 || b.Aard1 || b.Aard2 || b.Onbalans || b.Thermisch.Aanwezig || b.Spanning ||
         b.Distantie || b.Differentiaal.Aanwezig || b.AardDifferentiaal.Aanwezig;
}

bool IsSwitchKind(uint8_t kind) { return kind == skLastSchakelaar || kind == skVermogenSchakelaar; }

bool IsCableOrLink(const TTak* branch) {
  const uint8_t k = GetBranchKindCode(branch);
  return k == tkKabel || k == tkLink;
}

// The first two non-deleted branches passing test at the node, SecTakken first; the count of
// all that pass.
template <class Fn>
int32_t FindTwoBranchesAtNode(const TKnooppunt& node, TTak*& first, TTak*& second, Fn&& test) {
  // Both outputs are reset first, so with fewer than two matches the unused ones stay nullptr.
  // Counting goes on past two, which lets callers tell exactly two from more.
  first = second = nullptr;
  int32_t count = 0;
  for (const std::vector<TTak*>* list : {&node.SecTakken, &node.FirstTakken}) {
    for (TTak* b : *list) {
      if (b == nullptr || IsBranchDeleted(b) || !test(b)) continue;
      if (count == 0) first = b;
      if (count == 1) second = b;
      ++count;
    }
  }
  return count;
}

// Visits every drawable object of the network whose scratch fields the analyses use.
template <class Fn>
void ForEachScratchObject(TNetwerk& network, Fn&& fn) {
  // Elements are reached only through the ElementLijst of their node. Deleted objects are visited
  // too, since nothing here tests for deletion.
  for (TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr) continue;
    fn(*n);
    for (TElement* e : n->ElementLijst)
      if (e != nullptr) fn(*e);
  }
  for (TTak* b : network.TakLijst)
    if (b != nullptr) fn(*b);
  for (TDwTrafo* d : network.DwTrafoLijst)
    if (d != nullptr) fn(*d);
  for (TSecundair* s : network.SecundairLijst)
    if (s != nullptr) fn(*s);
  for (TTekst* t : network.TekstLijst)
    if (t != nullptr) fn(*t);
  for (TKader* k : network.KaderLijst)
    if (k != nullptr) fn(*k);
  for (TLegenda* l : network.LegendaLijst)
    if (l != nullptr) fn(*l);
}

// Bit slot - 1 of the mask selects a slot: mask 5 (binary 101) resets slots 1 and 3 and leaves
// slot 2 alone. Higher bits have no effect.
template <class T>
void ClearSlots(TScratch3<T>& slots, uint8_t mask, const T& empty) {
  for (int slot = 1; slot <= 3; ++slot)
    if ((mask >> (slot - 1)) & 1u) slots[slot] = empty;
}

// Only the returned current is used; t merely satisfies the call. A missing type gives 0.
double CurrentTypeFirstCurrent(const TStroomType* type) {
  double t = 0;
  return type == nullptr ? 0.0 : GetCurrentTypeFirstPoint(*type, t);
}

double FuseTypeFirstCurrent(const TSmeltveiligheidType* type) {
  double t = 0;
  return type == nullptr ? 0.0 : GetFuseTypeFirstPoint(*type, t);
}

}  // namespace secundairhulp_detail

// ---- Switchgear at a branch end ----

bool HasProtectionAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side, bool relaysOnly) {
  return secundairhulp_detail::FindSecondaryAt(network, carrier, side, [relaysOnly](const TSecundair& s) {
           switch (GetSecondaryKindCode(&s)) {
             case skSmeltVeiligheid:
               // A fuse protects by itself, so relaysOnly makes no difference to it.
               return true;
             case skVermogenSchakelaar:
               // When this gives false the search goes on, so a later object at the same place can
               // still make the answer true.
               return !relaysOnly ||
                      secundairhulp_detail::HasAnyProtectionFunction(static_cast<const TVermogenSchakelaar&>(s));
             default:
               return false;
           }
         }) != nullptr;
}

TSecundair* FindSwitchAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side) {
  return secundairhulp_detail::FindSecondaryAt(network, carrier, side, [](const TSecundair& s) {
    return secundairhulp_detail::IsSwitchKind(GetSecondaryKindCode(&s));
  });
}

bool HasSwitchAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side) {
  return FindSwitchAt(network, carrier, side) != nullptr;
}

bool HasFaultIndicatorAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side) {
  return secundairhulp_detail::HasKindAt(network, carrier, side, skVerklikker);
}

bool HasMeasuringFieldAt(const TNetwerk& network, const TKardonObject* carrier, int32_t side) {
  return secundairhulp_detail::HasKindAt(network, carrier, side, skMeetveld);
}

// A null carrier matches no object, so each kind handled here is then allowed.
bool CanPlaceSecondary(uint8_t secondaryKind, const TKardonObject* carrier, int32_t side, const TNetwerk& network) {
  switch (secondaryKind) {
    case skMeetveld:
      return !HasMeasuringFieldAt(network, carrier, side);
    case skSmeltVeiligheid:
      // With relaysOnly false, a breaker without any protection function also blocks a fuse. A
      // load switch does not, which allows the pair of fuse and load switch.
      return !HasProtectionAt(network, carrier, side, false);
    case skVermogenSchakelaar:
      // A breaker is both protection and switch, so it needs both places free: the first test
      // refuses it beside a fuse, the second beside a load switch.
      return !HasProtectionAt(network, carrier, side, false) && !HasSwitchAt(network, carrier, side);
    case skLastSchakelaar:
      return !HasSwitchAt(network, carrier, side);
    case skVerklikker:
      return !HasFaultIndicatorAt(network, carrier, side);
    default:
      return false;
  }
}

// ---- Switch states ----

int32_t MergeThreePhaseStates(bool l1, bool l2, bool l3) {
  // Closed, open, closed fails both tests and gives 2.
  if (!l1 && !l2 && !l3) return 0;
  if (l1 && l2 && l3) return 1;
  return 2;
}

int32_t GetSidePhaseSwitchState(const TKardonObject* object, int32_t side) {
  switch (GetObjectKindCode(object)) {
    case okTak: {
      const auto* b = static_cast<const TTak*>(object);
      if (side == 1) return MergeThreePhaseStates(b->First_s_L1, b->First_s_L2, b->First_s_L3);
      if (side == 2) return MergeThreePhaseStates(b->Sec_s_L1, b->Sec_s_L2, b->Sec_s_L3);
      return -1;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(object);
      // An element has a single set of phase switches, which counts as side 1.
      return side == 1 ? MergeThreePhaseStates(e->s_L1, e->s_L2, e->s_L3) : -1;
    }
    default:
      return -1;
  }
}

int32_t GetSwitchPhaseState(const TSecundair* secondary) {
  if (!secundairhulp_detail::IsSwitchKind(GetSecondaryKindCode(secondary))) return -1;
  // The phase states are read from the carrier, not from the switch object, so two switches at the
  // same carrier and side report the same state.
  return GetSidePhaseSwitchState(secondary->KardonObject, secondary->Zijde);
}

// ---- Currents of protective devices ----

double GetSecondaryInomAndTypeName(const TSecundair* secondary, std::string& typeName) {
  // Cleared first, so that the paths without a type leave an empty name instead of the caller's
  // old text.
  typeName.clear();
  // Generic because the type classes differ and only share Naam and Inom. Both returns must have
  // the same type, double, or the return type cannot be deduced.
  const auto take = [&typeName](const auto* type) {
    if (type == nullptr) return 0.0;
    typeName = type->Naam;
    return type->Inom;
  };
  switch (GetSecondaryKindCode(secondary)) {
    case skLastSchakelaar:
      return take(static_cast<const TLastSchakelaar*>(secondary)->LastSchakelaarType);
    case skSmeltVeiligheid:
      return take(static_cast<const TSmeltVeiligheid*>(secondary)->SmeltveiligheidType);
    case skVermogenSchakelaar:
      return take(static_cast<const TVermogenSchakelaar*>(secondary)->VermogenSchakelaarType);
    case skMeetveld: {
      const auto* m = static_cast<const TMeetveld*>(secondary);
      // A current transformer counts only when it is present and has a type; otherwise it enters
      // the comparison as 0.
      const auto inom = [](const TStroomMeetTrafo& ct) {
        return ct.Aanwezig && ct.StroomMeetTrafoType != nullptr ? ct.StroomMeetTrafoType->Inom : 0.0;
      };
      const double result = GetSmallestPositive(inom(m->StroomMeetTrafo[1]), inom(m->StroomMeetTrafo[2]));
      // Finds the name that belongs to the chosen current. With 100 A and 400 A the result is 100
      // and the first transformer's type is named. With equal currents the second name remains,
      // because the loop does not stop at a match.
      for (int k = 1; k <= 2; ++k) {
        const TStroomMeetTrafo& ct = m->StroomMeetTrafo[k];
        if (ct.Aanwezig && ct.StroomMeetTrafoType != nullptr && ct.StroomMeetTrafoType->Inom == result)
          typeName = ct.StroomMeetTrafoType->Naam;
      }
      return result;
    }
    default:
      return 0.0;
  }
}

double GetSecondaryInom(const TSecundair* secondary) {
  std::string name;
  return GetSecondaryInomAndTypeName(secondary, name);
}

void GetSecondaryMinTripCurrents(const TSecundair* secondary, double& nonDirectional, double& forward,
                                 double& backward) {
  // Reset first, because other kinds and missing types return without setting anything.
  nonDirectional = forward = backward = 0;
  switch (GetSecondaryKindCode(secondary)) {
    case skSmeltVeiligheid: {
      // A fuse has no direction, so only nonDirectional is filled. For an Inom of 100 the
      // candidate 160 competes with the first point of the curve; if that point lies at 190, the
      // result is 160.
      const TSmeltveiligheidType* type = static_cast<const TSmeltVeiligheid*>(secondary)->SmeltveiligheidType;
      if (type != nullptr)
        nonDirectional =
            GetSmallestPositive(1.6 * type->Inom, secundairhulp_detail::FuseTypeFirstCurrent(type));
      return;
    }
    case skVermogenSchakelaar: {
      const auto* b = static_cast<const TVermogenSchakelaar*>(secondary);
      // Per direction (-1, 0, 1) the first-point currents of the two current protections.
      double values[3][2] = {};
      // The range check keeps the index direction + 1 within 0..2; a protection with another
      // direction is left out. The separate slots stop two protections with the same direction
      // from overwriting each other. If Stroom1 has direction 1, its current lands in values[2][0]
      // and counts for forward.
      const auto count = [&values](int slot, bool present, const TStroomType* type, int32_t direction) {
        if (present && direction >= -1 && direction <= 1)
          values[direction + 1][slot] = secundairhulp_detail::CurrentTypeFirstCurrent(type);
      };
      count(0, b->Stroom1, b->StroomType1, b->StroomRichting1);
      count(1, b->Stroom2, b->StroomType2, b->StroomRichting2);
      backward = GetSmallestPositive(values[0][0], values[0][1]);
      nonDirectional = GetSmallestPositive(values[1][0], values[1][1]);
      forward = GetSmallestPositive(values[2][0], values[2][1]);
      return;
    }
    default:
      return;
  }
}

// Directional protections are left out: a breaker with only forward or backward protection gives 0
// here.
double GetSecondaryMinTripCurrent(const TSecundair* secondary) {
  double nonDirectional = 0, forward = 0, backward = 0;
  GetSecondaryMinTripCurrents(secondary, nonDirectional, forward, backward);
  return nonDirectional;
}

// The fuse counts by its first curve point alone, without the 1.6 times Inom candidate used in
// GetSecondaryMinTripCurrents.
double HouseConnectionProtectionCurrent(const TAansluiting& connection) {
  return GetSmallestPositive(secundairhulp_detail::CurrentTypeFirstCurrent(connection.Stroomtype),
                             secundairhulp_detail::FuseTypeFirstCurrent(connection.Smeltveiligheidtype));
}

// ---- Merging ----

bool FindTwoCablesAtNode(const TKnooppunt& node, TTak*& first, TTak*& second) {
  // Other kinds of branch at the node are not counted and do not affect the answer. The outputs
  // may be filled even when the result is false.
  return secundairhulp_detail::FindTwoBranchesAtNode(
             node, first, second, [](const TTak* b) { return GetBranchKindCode(b) == tkKabel; }) == 2;
}

bool CanMergeBranchesAtNode(const TNetwerk& network, const TKnooppunt& node, TTak*& first, TTak*& second) {
  if (secundairhulp_detail::FindTwoBranchesAtNode(node, first, second, secundairhulp_detail::IsCableOrLink) != 2)
    return false;
  // Merging two parallel branches would leave one branch with both ends at the same node. The test
  // also holds when first and second are the same branch, listed at both of its ends.
  const bool sameEnds = (first->FirstKnoop == second->FirstKnoop && first->SecKnoop == second->SecKnoop) ||
                        (first->FirstKnoop == second->SecKnoop && first->SecKnoop == second->FirstKnoop);
  if (sameEnds) return false;
  // Counts everything attached, of whatever kind. The two branches already account for 2, so any
  // other total means something else hangs on the node: two cables and one load give 3.
  int32_t connections = 0;
  for (const std::vector<TTak*>* list : {&node.FirstTakken, &node.SecTakken})
    for (const TTak* b : *list)
      if (b != nullptr && !IsBranchDeleted(b)) ++connections;
  for (const std::vector<TDwTrafo*>* list : {&node.FirstDwTrafos, &node.SecDwTrafos, &node.ThirdDwTrafos})
    for (const TDwTrafo* d : *list)
      if (d != nullptr && !IsThreeWindingTransformerDeleted(d)) ++connections;
  for (const TElement* e : node.ElementLijst)
    if (e != nullptr && !IsElementDeleted(e)) ++connections;
  if (connections != 2) return false;
  // Any secondary object at the node blocks the merge, including a measuring field or fault
  // indicator.
  for (const TSecundair* s : network.SecundairLijst)
    if (s != nullptr && !IsSecondaryDeleted(s) && GetSecondaryNode(s) == &node) return false;
  return true;
}

bool IsNodeWithoutSource(const TKnooppunt& node) {
  // One matching source is enough for false; a node without elements gives true.
  for (const TElement* e : node.ElementLijst)
    if (GetElementKindCode(e) == ekNetvoeding && TestElementPredicateNoSheet(e, 1)) return false;
  return true;
}

bool CanMergeNodes(const TNetwerk& network, const TKnooppunt& node, const TKnooppunt& other) {
  const auto joins = [&](const TKnooppunt* a, const TKnooppunt* b) {
    return (a == &node && b == &other) || (a == &other && b == &node);
  };
  for (const TTak* b : network.TakLijst)
    if (b != nullptr && !IsBranchDeleted(b) && joins(b->FirstKnoop, b->SecKnoop)) return false;
  for (const TDwTrafo* d : network.DwTrafoLijst) {
    if (d == nullptr || IsThreeWindingTransformerDeleted(d)) continue;
    // Any two of the three windings may join the nodes, so each node is looked up among all three
    // ends.
    const auto has = [d](const TKnooppunt* n) { return d->FirstKnoop == n || d->SecKnoop == n || d->ThirdKnoop == n; };
    if (has(&node) && has(&other)) return false;
  }
  // Refused only when both nodes have a source.
  return IsNodeWithoutSource(node) || IsNodeWithoutSource(other);
}

bool HasNoMutualCoupling(const TNetwerk& network, const TTak* branch, const TTak* other) {
  for (const TMutueel* m : network.MutueelLijst) {
    if (m == nullptr || IsMutualCouplingDeleted(m)) continue;
    const TTak* v1 = m->Verbinding1;
    const TTak* v2 = m->Verbinding2;
    // Either order counts, because a coupling does not fix which branch is Verbinding1.
    if ((v1 == branch && v2 == other) || (v1 == other && v2 == branch)) return false;
  }
  return true;
}

// Only the two pointers change places; the branch lists kept by the nodes are not updated.
void SwapNodeReferences(TKnooppunt*& a, TKnooppunt*& b) { std::swap(a, b); }

void SwapIntegers(int32_t& a, int32_t& b) { SwapInts(a, b); }

// ---- Drawing grid ----

int32_t SnapToGridStep(int32_t x, int32_t step) {
  // Also keeps the division below from dividing by zero.
  if (step <= 0) return x;
  // 64-bit so that x + step / 2 cannot overflow. At the ends of the 32-bit range the nearest
  // multiple may lie outside it; the multiple one step nearer zero is taken then.
  const int64_t half = step / 2;
  // Division truncates towards zero, so half a step is added away from zero first. With step 20,
  // 30 becomes 40 / 20 = 2 and gives 40, -30 gives -40, and 29 becomes 39 / 20 = 1 and gives 20.
  int64_t v = x >= 0 ? (static_cast<int64_t>(x) + half) / step : (static_cast<int64_t>(x) - half) / step;
  // One correction is enough, since rounding moves at most half a step. For x = 2147483647 and
  // step 10 the multiple 2147483650 does not fit, so 2147483640 is returned.
  if (v * step > INT32_MAX) --v;
  if (v * step < INT32_MIN) ++v;
  return static_cast<int32_t>(v * step);
}

int32_t SnapToDrawingGrid(int32_t x) { return SnapToGridStep(x, secundairhulp_detail::GridStep); }

int32_t SnapToFineGrid(int32_t x) { return SnapToGridStep(x, secundairhulp_detail::FineStep); }

bool IsDrawnAsBranch(const TTak* branch) {
  return !(GetBranchKindCode(branch) == tkLink && static_cast<const TLink*>(branch)->RailVastheid > 0);
}

// Requires exactly 2, whereas IsDrawnAsBranch rejects every value above 0. A link with
// RailVastheid 1 is therefore false for both.
bool IsRailLink(const TTak* branch) {
  return GetBranchKindCode(branch) == tkLink && static_cast<const TLink*>(branch)->RailVastheid == 2;
}

// ---- Voltage classes ----

bool IsLowVoltageNode(const TKnooppunt* node) { return node != nullptr && node->Unom < 1; }

// Lower bounds are inclusive and upper bounds exclusive, so 35 belongs to the high class only.
// From 100 upwards none of the three classes applies.
bool IsMediumVoltageNode(const TKnooppunt* node) { return node != nullptr && node->Unom >= 1 && node->Unom < 35; }

bool IsHighVoltageNode(const TKnooppunt* node) { return node != nullptr && node->Unom >= 35 && node->Unom < 100; }

// ---- Scratch fields ----

void ClearSwitchingGroups(TNetwerk& network, uint8_t mask) {
  // LLBool is separate from the Dev slots: ClearNetworkDevFields does not touch it.
  secundairhulp_detail::ForEachScratchObject(
      network, [mask](TKardonObject& o) { secundairhulp_detail::ClearSlots(o.LLBool, mask, false); });
}

void ClearNetworkDevFields(TNetwerk& network, uint8_t boolMask, uint8_t intMask, uint8_t realMask,
                           uint8_t stringMask, uint8_t objectMask) {
  using secundairhulp_detail::ClearSlots;
  secundairhulp_detail::ForEachScratchObject(network, [&](TKardonObject& o) {
    ClearSlots(o.DevBool, boolMask, false);
    ClearSlots(o.DevInt, intMask, int32_t{0});
    ClearSlots(o.DevReal, realMask, 0.0);
    // ClearSlots deduces T from both the slots and the empty value, so the two types must agree
    // exactly; a bare string literal or nullptr would not compile.
    ClearSlots(o.DevString, stringMask, std::string());
    ClearSlots(o.DevObject, objectMask, static_cast<void*>(nullptr));
  });
  // Selections are not reached by the visitor and need their own loop. Only their integer and real
  // slots are reset, so the other three masks have no effect on them.
  for (TSelectie* s : network.SelectieLijst) {
    if (s == nullptr) continue;
    ClearSlots(s->DevInt, intMask, int32_t{0});
    ClearSlots(s->DevReal, realMask, 0.0);
  }
}

}  // namespace wexa
