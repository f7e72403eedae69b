// The full results of a per-conductor load flow, copied from the quick ones, and the colouring
// and counting of the objects whose results break the limits.
#include <cmath>

#include "core/calc/lfresultaten.h"
#include "core/editing/geleidereilanden.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace lfkleuring_detail {

// Null stays null, so an absent voltage remains absent in the copy. The caller owns the new
// record.
TLF9KnoopResult* CopyOf(const TLF9KnoopResult* source) {
  if (source == nullptr) return nullptr;
  auto* r = new TLF9KnoopResult();
  CopyLF9NodeResult(*r, *source);
  return r;
}

// The full record of a branch end copied from its quick one: an end that holds its node's quick
// record holds the node's full copy just made, any other end a copy of its own.
TLF9KnoopResult* CopyOfEnd(const TLF9KnoopResult* quick, const TKnooppunt* node) {
  // An end without a quick record gets a blank one, so that a full branch result has both U1 and
  // U2.
  if (quick == nullptr) return new TLF9KnoopResult();
  // The bQ9LF test ensures that the node's full record was renewed in this run; without it the end
  // could share one left from an earlier calculation.
  if (IsNodeRecord(quick, node) && node->Resultaten.Contains(bQ9LF) &&
      node->LF9Result != nullptr)
    return ShareLF9NodeResult(node->LF9Result);
  return CopyOf(quick);
}

bool HasFull(const TKardonObject& o) { return o.Resultaten.Contains(b9LF); }

// A value that is not a number exceeds every limit.
bool Exceeds(double value, double limit) { return !(value <= limit); }
// A rating of zero or less means there is nothing to check. One that is not a number does count,
// and Exceeds then reports every current as above it.
bool RatingCounts(double rating) { return !(rating <= 0.0); }

struct TColours {
  TColor Laag{}, Hoog{}, Hoger{}, Alert{};
};
TColours ColoursFromOptions() {
  TColours c;
  // Without program options the colours keep their default values and the counting still works.
  if (ProgramOptions != nullptr) {
    c.Laag = ProgramOptions->LaagKleur;
    c.Hoog = ProgramOptions->HoogKleur;
    c.Hoger = ProgramOptions->HogerKleur;
    c.Alert = ProgramOptions->AlertKleur;
  }
  return c;
}

// An object has a single colour for this result, so a later check overwrites an earlier one. The
// order of the checks therefore sets which violation is seen.
void SetColour(TKardonObject& o, TColor c) { o.ResultKleuren[b9LF] = c; }

// The phase-to-neutral voltages (and those of the auxiliary conductors) against the limits:
// the colours and counts of one node or one house connection's back node.
void VoltageChecks(TKardonObject& o, const TLF9KnoopResult& U, int32_t k, double Umin, double Umax,
                   const TColours& colours, TLF9NetwerkResult& R) {
  const TLF9Waarde* quantities[] = {&U.Uan, &U.Ubn, &U.Ucn, &U.Uh1n, &U.Uh2n, &U.Uh3n, &U.Uh4n};
  bool under = false, over = false;
  for (const TLF9Waarde* q : quantities) {
    const double m = GetComplexModulus((*q)[k]);
    // A voltage that is not a number is both too low and too high: the object then goes into both
    // counts and ends in the Hoog colour. However many conductors are out of range, each count
    // rises by at most one per object.
    under = under || std::isnan(m) || IsUnderVoltage(m, Umin);
    over = over || std::isnan(m) || IsOverVoltage(m, Umax);
  }
  if (under) {
    SetColour(o, colours.Laag);
    ++R.NOnderspanning;
  }
  if (over) {
    SetColour(o, colours.Hoog);
    ++R.NOverspanning;
  }
}

void LoadingCheck(TKardonObject& o, double loading, const TColours& colours, TLF9NetwerkResult& R) {
  // The half percent above full load is a tolerance: 100.4 passes, 100.6 is coloured and counted.
  if (Exceeds(loading, 100.5)) {
    SetColour(o, colours.Hoog);
    ++R.NOverbelastingObject;
  }
}

// The three phase currents (upper bound) of a secondary object's place; false when its carrier
// has no full result there.
bool SecondaryCurrents(const TSecundair& s, double (&I)[3]) {
  TKardonObject* carrier = s.KardonObject;
  if (carrier == nullptr || !HasFull(*carrier)) return false;
  switch (GetObjectKindCode(carrier)) {
    case okTak: {
      const TLF9TakResult* r = static_cast<TTak*>(carrier)->LF9Result;
      // Zijde picks the branch end whose currents apply; any other value gives no currents, and
      // the caller skips the object.
      if (r == nullptr || (s.Zijde != 1 && s.Zijde != 2)) return false;
      const bool first = s.Zijde == 1;
      I[0] = GetComplexModulus((first ? r->I1a : r->I2a)[1]);
      I[1] = GetComplexModulus((first ? r->I1b : r->I2b)[1]);
      I[2] = GetComplexModulus((first ? r->I1c : r->I2c)[1]);
      return true;
    }
    case okElement: {
      const TLF9ElementResult* r = static_cast<TElement*>(carrier)->LF9Result;
      if (r == nullptr || s.Zijde != 1) return false;
      I[0] = GetComplexModulus(r->Ia[1]);
      I[1] = GetComplexModulus(r->Ib[1]);
      I[2] = GetComplexModulus(r->Ic[1]);
      return true;
    }
    default:
      return false;
  }
}

bool AnyExceeds(const double (&I)[3], double limit) {
  return Exceeds(I[0], limit) || Exceeds(I[1], limit) || Exceeds(I[2], limit);
}

}  // namespace lfkleuring_detail

void CopyLF9NodeResult(TLF9KnoopResult& Destination, const TLF9KnoopResult& Source) { Destination = Source; }

// Copies quick results into full ones and leaves the quick ones in place. Nodes must come before
// branches, because CopyOfEnd lets a branch end share the full record its node has just received.
void CopyQuickLF9Results(TNetwerk& Netwerk) {
  using namespace lfkleuring_detail;
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (node->Resultaten.Contains(bQ9LF) && node->QuickLF9Result != nullptr) {
      node->Resultaten.Include(b9LF);
      // The old record is released, not deleted outright, since branch ends may still share it.
      ReleaseLF9NodeResult(node->LF9Result);
      node->LF9Result = CopyOf(node->QuickLF9Result);
    }
    for (TElement* element : node->ElementLijst) {
      if (element == nullptr || !element->Resultaten.Contains(bQ9LF) || element->QuickLF9Result == nullptr) continue;
      const TLF9ElementResult& q = *element->QuickLF9Result;
      element->Resultaten.Include(b9LF);
      FreeLF9ElementResult(element->LF9Result);
      // The record is copied as a whole first; the voltage pointers are then replaced one by one,
      // so that the quick and the full result each have voltage records of their own. A missing U
      // becomes a blank record, while the other three may stay null.
      auto* r = new TLF9ElementResult(q);
      r->U = q.U != nullptr ? CopyOf(q.U) : new TLF9KnoopResult();
      r->Uachter = CopyOf(q.Uachter);
      r->Upv = CopyOf(q.Upv);
      r->Uwind = CopyOf(q.Uwind);
      element->LF9Result = r;
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    if (branch == nullptr || !branch->Resultaten.Contains(bQ9LF) || branch->QuickLF9Result == nullptr) continue;
    const TLF9TakResult& q = *branch->QuickLF9Result;
    branch->Resultaten.Include(b9LF);
    FreeLF9BranchResult(branch->LF9Result);
    auto* r = new TLF9TakResult(q);
    r->U1 = CopyOfEnd(q.U1, branch->FirstKnoop);
    r->U2 = CopyOfEnd(q.U2, branch->SecKnoop);
    branch->LF9Result = r;
  }
}

// Hands the quick records over as the full ones without copying. Afterwards the quick pointers are
// null and their flags cleared, so a second call finds nothing to move.
void MoveQuickLF9Results(TNetwerk& Netwerk) {
  using namespace lfkleuring_detail;
  const auto move = [](TKardonObject& o, auto*& quick, auto*& full, auto free) {
    if (!o.Resultaten.Contains(bQ9LF) || quick == nullptr) return false;
    // The old full result has to go before its pointer is overwritten, and quick is set to null so
    // that the record keeps one holder.
    free(full);
    full = quick;
    quick = nullptr;
    o.Resultaten.Include(b9LF);
    o.Resultaten.Exclude(bQ9LF);
    return true;
  };
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    move(*node, node->QuickLF9Result, node->LF9Result, ReleaseLF9NodeResult);
    for (TElement* element : node->ElementLijst) {
      if (element == nullptr) continue;
      // A moved result gets the same guarantee as a copied one: U is present, blank if need be.
      if (move(*element, element->QuickLF9Result, element->LF9Result, FreeLF9ElementResult) &&
          element->LF9Result->U == nullptr)
        element->LF9Result->U = new TLF9KnoopResult();
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    if (branch == nullptr || !move(*branch, branch->QuickLF9Result, branch->LF9Result, FreeLF9BranchResult)) continue;
    TLF9TakResult& r = *branch->LF9Result;
    if (r.U1 == nullptr) r.U1 = new TLF9KnoopResult();
    if (r.U2 == nullptr) r.U2 = new TLF9KnoopResult();
  }
}

// Runs the checks from supply through voltage, inverter and loading to protection. The counts
// include each violation found, but the colour shows the last one, so a tripping protection
// prevails over an overload.
void ColourLF9Results(TNetwerk& Netwerk, int32_t Ushow) {
  using namespace lfkleuring_detail;
  TLF9NetwerkResult* R = Netwerk.LF9Result;
  if (R == nullptr) return;
  // k selects which of the stored values at -1, 0 and 1 the voltage checks read; any other
  // request, such as 3, falls back to 0.
  const int32_t k = (Ushow >= -1 && Ushow <= 1) ? Ushow : 0;
  const double Umin = R->CalculationOptions.LS_Umin;
  const double Umax = R->CalculationOptions.LS_Umax;
  const TColours colours = ColoursFromOptions();
  // Zeroing the counts lets the function run again, say for another Ushow, without adding to the
  // previous totals. Colours are not reset here: an object that breaks no limit keeps the one it
  // had.
  R->NOndervoed = R->NOvervoed = R->NOnderspanning = R->NOverspanning = 0;
  R->NOverbelastingObject = R->NUitschakelingBeveiliging = 0;

  // Supply flags; an undersupplied object in an island keeps the island colour.
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      if (element == nullptr || !HasFull(*element) || element->LF9Result == nullptr) continue;
      if (element->LF9Result->Ondervoed) {
        // The island test only guards the colour; the object is counted as undersupplied either
        // way.
        if (!IsElementInConductorIsland(*element, false)) SetColour(*element, colours.Laag);
        ++R->NOndervoed;
      }
      if (element->LF9Result->Overvoed) {
        SetColour(*element, colours.Hoog);
        ++R->NOvervoed;
      }
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    if (branch == nullptr || !HasFull(*branch) || branch->LF9Result == nullptr) continue;
    if (branch->LF9Result->Ondervoed) {
      if (!IsBranchInConductorIsland(*branch, false)) SetColour(*branch, colours.Laag);
      ++R->NOndervoed;
    }
    if (branch->LF9Result->Overvoed) {
      SetColour(*branch, colours.Hoog);
      ++R->NOvervoed;
    }
  }

  // Voltages, inverters and loading of nodes and elements, then of branches.
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (HasFull(*node) && node->LF9Result != nullptr && !IsPlainHouseConnectionNode(*node))
      VoltageChecks(*node, *node->LF9Result, k, Umin, Umax, colours, *R);
    for (TElement* element : node->ElementLijst) {
      if (element == nullptr || !HasFull(*element) || element->LF9Result == nullptr) continue;
      const TLF9ElementResult& r = *element->LF9Result;
      // A house connection is judged by the voltage at its back node, with the same limits and
      // counts as a node.
      if (GetElementKindCode(element) == ekAansluiting && r.Uachter != nullptr)
        VoltageChecks(*element, *r.Uachter, k, Umin, Umax, colours, *R);
      // This comes after the voltage colours and before the loading check, so a switched-off
      // inverter hides a voltage violation but an overload hides the inverter.
      if (r.InverterUit) SetColour(*element, colours.Alert);
      // Loading is read at index 1 whatever k is, so the choice of Ushow affects the voltage
      // checks alone.
      LoadingCheck(*element, r.Belastinggraad[1], colours, *R);
    }
  }
  for (TTak* branch : Netwerk.TakLijst)
    if (branch != nullptr && HasFull(*branch) && branch->LF9Result != nullptr)
      LoadingCheck(*branch, branch->LF9Result->Belastinggraad[1], colours, *R);

  // Protections against the currents at their place.
  for (TSecundair* s : Netwerk.SecundairLijst) {
    double I[3]{};
    if (s == nullptr || !SecondaryCurrents(*s, I)) continue;
    const double Inom = GetSecondaryInom(s);
    const double Itrip = GetSecondaryMinTripCurrent(s);
    // The two limits are tested separately: with Inom 25 A and Itrip 40 A, a current of 30 A
    // counts as an overload, while 45 A raises both counts and leaves the Hoger colour.
    if (RatingCounts(Inom) && AnyExceeds(I, Inom)) {
      SetColour(*s, colours.Hoog);
      ++R->NOverbelastingObject;
    }
    if (RatingCounts(Itrip) && AnyExceeds(I, Itrip)) {
      SetColour(*s, colours.Hoger);
      ++R->NUitschakelingBeveiliging;
    }
  }
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst) {
      if (GetElementKindCode(element) != ekAansluiting || !HasFull(*element) || element->LF9Result == nullptr)
        continue;
      const TLF9ElementResult& r = *element->LF9Result;
      // The protection of a house connection is tested on the element's own currents, after its
      // loading check. One element can therefore appear in both the overload and the tripping
      // count, with Hoger as its final colour.
      const double Iprot = HouseConnectionProtectionCurrent(static_cast<const TAansluiting&>(*element));
      const double I[3] = {GetComplexModulus(r.Ia[1]), GetComplexModulus(r.Ib[1]), GetComplexModulus(r.Ic[1])};
      if (RatingCounts(Iprot) && AnyExceeds(I, Iprot)) {
        SetColour(*element, colours.Hoger);
        ++R->NUitschakelingBeveiliging;
      }
    }
  }
}

}  // namespace wexa
