/*
 * Records field values of network objects as tagged items and writes them back later. The Snapshot
 * functions walk the network and append items through the AddSnap helpers, which share Push;
 * SnapHerstel hands the items one by one to Restore. Restore picks the target field from the
 * item's state kind together with the object's run-time kind, so one state kind can serve several
 * classes. Items hold plain object pointers, so the network may not drop an object between
 * recording and restoring. State kinds with an underscore after the prefix go to the fields whose
 * names start with an underscore, the working copies.
 */
#include "core/calc/snapshotlijst.h"

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace snapshotlijst_detail {

// Packs three conductor switches into one integer, first conductor in the lowest bit: closed,
// open, closed gives 1 + 0 + 4 = 5. RestoreSwitches takes the same bits apart, so both must keep
// this order.
int32_t Bits3(bool a, bool b, bool c) { return (a ? 1 : 0) + (b ? 2 : 0) + (c ? 4 : 0); }

// The three value fields are always set together; the AddSnap callers pass false or 0 for the two
// that their state does not use.
void Push(TSnapshotList& list, TSnapItemSoort soort, TKardonObject* object, bool b, int32_t i, double r) {
  TSnapItem item;
  item.Soort = soort;
  item.KardonObject = object;
  item.BoolValue = b;
  item.IntValue = i;
  item.RealValue = r;
  list.push_back(item);
}

// Taps of two-winding and special transformers are stored in 16 bits, while an item carries 32;
// the three-winding tap is assigned without this step.
int16_t Tap16(int32_t v) { return NarrowCast<int16_t>(v); }

// One routine serves ssTap and ss_Tap; working chooses between the tap field and its underscore
// twin. The kind codes must be tested before the casts, because static_cast does not check what
// the object really is.
void RestoreTap(const TSnapItem& s, bool working) {
  TKardonObject* o = s.KardonObject;
  switch (GetObjectKindCode(o)) {
    case 2: {
      auto* branch = static_cast<TTak*>(o);
      if (GetBranchKindCode(branch) == tkTrafo) {
        auto* t = static_cast<TTrafo*>(branch);
        (working ? t->_Trapstand : t->Trapstand) = Tap16(s.IntValue);
      } else if (GetBranchKindCode(branch) == tkSpecialTrafo) {
        auto* t = static_cast<TSpecialTrafo*>(branch);
        int32_t a = 0, b = 0, c = 0;
        // For a special transformer the integer holds three phase taps, so it must have been made
        // by PackSpecialTaps; a bare tap number would unpack into three wrong positions.
        UnpackSpecialTaps(s.IntValue, a, b, c);
        (working ? t->_Trapstand : t->Trapstand) = Tap16(a);
        (working ? t->_Trapstand_b : t->Trapstand_b) = Tap16(b);
        (working ? t->_Trapstand_c : t->Trapstand_c) = Tap16(c);
      }
      break;
    }
    case 3: {
      auto* t = static_cast<TDwTrafo*>(o);
      (working ? t->_Trapstand_u : t->Trapstand_u) = s.IntValue;
      break;
    }
    default: break;
  }
}

// The real states of elements: which field of which kind a state writes.
double* RealField(TElement* e, TSnapItemSoort soort) {
  // True for the real-valued working states. The element cases below accept a plain state and its
  // working twin in one condition and let w choose the field; Uref and Cosref have no working
  // twin.
  const bool w = soort == ss_P || soort == ss_Q || soort == ss_P2 || soort == ss_Q2 || soort == ss_v ||
                 soort == ss_z || soort == ss_B || soort == ss_SOC;
  switch (GetElementKindCode(e)) {
    case ekNetvoeding:
      return soort == ssUref ? &static_cast<TNetvoeding*>(e)->Uref : nullptr;
    case ekSyngen: {
      auto* g = static_cast<TSyngen*>(e);
      if (soort == ssUref) return &g->Uref;
      if (soort == ssCosref) return &g->Cosref;
      if (soort == ssP || soort == ss_P) return w ? &g->_Pref : &g->Pref;
      return nullptr;
    }
    case ekSynMot: {
      auto* m = static_cast<TSynMot*>(e);
      if (soort == ssCosref) return &m->Cosref;
      if (soort == ssP || soort == ss_P) return w ? &m->_Pref : &m->Pref;
      return nullptr;
    }
    case ekASynGen: {
      auto* g = static_cast<TASynGen*>(e);
      return soort == ssP || soort == ss_P ? (w ? &g->_Pref : &g->Pref) : nullptr;
    }
    // Here the power state maps to the mechanical power, not to a Pref field as with the
    // generators and the synchronous motor.
    case ekASynMot: {
      auto* m = static_cast<TASynMot*>(e);
      return soort == ssP || soort == ss_P ? (w ? &m->_Pmech : &m->Pmech) : nullptr;
    }
    case ekASynMotGroep: {
      auto* m = static_cast<TASynMotGroep*>(e);
      return soort == ssB || soort == ss_B ? (w ? &m->_Bref : &m->Bref) : nullptr;
    }
    case ekBelasting: {
      auto* l = static_cast<TBelasting*>(e);
      if (soort == ssP || soort == ss_P) return w ? &l->_P : &l->P;
      if (soort == ssQ || soort == ss_Q) return w ? &l->_Q : &l->Q;
      return nullptr;
    }
    // A transformer load contains two parts: P and Q address the load part, P2 and Q2 the
    // generation part. No other element kind here answers to P2 or Q2.
    case ekTrafoBel: {
      auto* l = static_cast<TTrafoBel*>(e);
      if (soort == ssP || soort == ss_P) return w ? &l->Belasting._P : &l->Belasting.P;
      if (soort == ssQ || soort == ss_Q) return w ? &l->Belasting._Q : &l->Belasting.Q;
      if (soort == ssP2 || soort == ss_P2) return w ? &l->Opwekking._P : &l->Opwekking.P;
      if (soort == ssQ2 || soort == ss_Q2) return w ? &l->Opwekking._Q : &l->Opwekking.Q;
      return nullptr;
    }
    case ekCondensator: {
      auto* c = static_cast<TCondensator*>(e);
      return soort == ssQ || soort == ss_Q ? (w ? &c->_Q : &c->Q) : nullptr;
    }
    case ekSpoel: {
      auto* c = static_cast<TSpoel*>(e);
      return soort == ssQ || soort == ss_Q ? (w ? &c->_Q : &c->Q) : nullptr;
    }
    case ekWindturbine: {
      auto* t = static_cast<TWindturbine*>(e);
      if (soort == ssCosref) return &t->Inverter.Qregeling.Cosref;
      if (soort == ssP || soort == ss_P) return w ? &t->_Pref : &t->Pref;
      if (soort == ssv || soort == ss_v) return w ? &t->_Windsnelheid : &t->Windsnelheid;
      return nullptr;
    }
    case ekAccu: {
      auto* a = static_cast<TAccu*>(e);
      if (soort == ssP || soort == ss_P) return w ? &a->_Pref : &a->Pref;
      if (soort == ssQ || soort == ss_Q) return w ? &a->_Qref : &a->Qref;
      if (soort == ssSOC || soort == ss_SOC) return w ? &a->_SoC : &a->SoC;
      return nullptr;
    }
    case ekPV: {
      auto* p = static_cast<TPV*>(e);
      return soort == ssz || soort == ss_z ? (w ? &p->_Schaling : &p->Schaling) : nullptr;
    }
    // A null pointer means that this element kind has no field for the state; Restore then writes
    // nothing.
    default: return nullptr;
  }
}

// Writes back switch states. Elements and branch ends have a switch per conductor and read
// IntValue, while three-winding transformers and the working states have one flag per side and
// read BoolValue. An item recorded with the wrong AddSnap function would therefore restore as
// open.
void RestoreSwitches(const TSnapItem& s) {
  TKardonObject* o = s.KardonObject;
  const int32_t kind = GetObjectKindCode(o);
  // Undoes Bits3: for 5 this yields b0 true, b1 false and b2 true, so conductors 1 and 3 close and
  // conductor 2 opens.
  const bool b0 = (s.IntValue & 1) != 0, b1 = (s.IntValue & 2) != 0, b2 = (s.IntValue & 4) != 0;
  switch (s.Soort) {
    case ssClosed:
      if (kind == 4) {
        auto* e = static_cast<TElement*>(o);
        e->s_L1 = b0;
        e->s_L2 = b1;
        e->s_L3 = b2;
      }
      break;
    case ssFirstClosed:
      if (kind == 2) {
        auto* t = static_cast<TTak*>(o);
        t->First_s_L1 = b0;
        t->First_s_L2 = b1;
        t->First_s_L3 = b2;
      } else if (kind == 3) {
        static_cast<TDwTrafo*>(o)->FirstClosed = s.BoolValue;
      }
      break;
    case ssSecClosed:
      if (kind == 2) {
        auto* t = static_cast<TTak*>(o);
        t->Sec_s_L1 = b0;
        t->Sec_s_L2 = b1;
        t->Sec_s_L3 = b2;
      } else if (kind == 3) {
        static_cast<TDwTrafo*>(o)->SecClosed = s.BoolValue;
      }
      break;
    case ssThirdClosed:
      if (kind == 3) static_cast<TDwTrafo*>(o)->ThirdClosed = s.BoolValue;
      break;
    case ss_Closed:
      if (kind == 4) static_cast<TElement*>(o)->_Closed = s.BoolValue;
      break;
    case ss_FirstClosed:
      if (kind == 2) static_cast<TTak*>(o)->_FirstClosed = s.BoolValue;
      if (kind == 3) static_cast<TDwTrafo*>(o)->_FirstClosed = s.BoolValue;
      break;
    case ss_SecClosed:
      if (kind == 2) static_cast<TTak*>(o)->_SecClosed = s.BoolValue;
      if (kind == 3) static_cast<TDwTrafo*>(o)->_SecClosed = s.BoolValue;
      break;
    case ss_ThirdClosed:
      if (kind == 3) static_cast<TDwTrafo*>(o)->_ThirdClosed = s.BoolValue;
      break;
    default: break;
  }
}

// Dispatches one item by its state kind. Items without an object are skipped, and a state that
// does not fit its object falls through without a write.
void Restore(const TSnapItem& s) {
  TKardonObject* o = s.KardonObject;
  if (o == nullptr) return;
  switch (s.Soort) {
    case ssTap: RestoreTap(s, false); return;
    case ss_Tap: RestoreTap(s, true); return;
    case ssClosed:
    case ssFirstClosed:
    case ssSecClosed:
    case ssThirdClosed:
    case ss_Closed:
    case ss_FirstClosed:
    case ss_SecClosed:
    case ss_ThirdClosed: RestoreSwitches(s); return;
    case ssAantal:
    case ss_Aantal:
      if (GetObjectKindCode(o) == 4 && GetElementKindCode(static_cast<TElement*>(o)) == ekASynMotGroep) {
        auto* m = static_cast<TASynMotGroep*>(o);
        (s.Soort == ssAantal ? m->AantalIn : m->_AantalIn) = s.IntValue;
      }
      return;
    case ss_RegelingSoort:
      // The control mode travels as an integer; only its low byte is kept before the cast back to
      // the enumeration.
      if (GetObjectKindCode(o) == 4 && GetElementKindCode(static_cast<TElement*>(o)) == ekSyngen)
        static_cast<TSyngen*>(o)->_Regeling = static_cast<TSynGenRegeling>(s.IntValue & 0xFF);
      return;
    case ss_Isochroon:
      if (GetObjectKindCode(o) == 4 && GetElementKindCode(static_cast<TElement*>(o)) == ekSyngen)
        static_cast<TSyngen*>(o)->_IsochroneRegeling = s.BoolValue;
      return;
    // This flag and the selection flag are members of the common base class, so no cast is needed;
    // an object with kind code 0 is left alone.
    case ssForceDeleted:
      if (GetObjectKindCode(o) != 0) o->ForceDeleted = s.BoolValue;
      return;
    case ssSelected:
      if (GetObjectKindCode(o) != 0) o->Selected = s.BoolValue;
      return;
    // What remains are the real-valued states, which exist for elements only. A new state kind
    // that is not real-valued needs its own case above, or it would end up here.
    default:
      if (GetObjectKindCode(o) == 4)
        if (double* field = RealField(static_cast<TElement*>(o), s.Soort)) *field = s.RealValue;
      return;
  }
}

}  // namespace snapshotlijst_detail

// Each tap must lie in -50..49 so that it fills exactly two decimal digits. Taps 3, -2 and 0 give
// 53 + 4800 + 500000 = 504853. A first tap of 50 would carry into the second: 50, 0, 0 reads back
// as -50, 1, 0.
int32_t PackSpecialTaps(int32_t a, int32_t b, int32_t c) { return (a + 50) + 100 * (b + 50) + 10000 * (c + 50); }

// Peels off two digits at a time and removes the offset: 504853 gives 53 - 50 = 3, 48 - 50 = -2
// and 50 - 50 = 0.
void UnpackSpecialTaps(int32_t v, int32_t& a, int32_t& b, int32_t& c) {
  a = v % 100 - 50;
  b = (v % 10000) / 100 - 50;
  c = v / 10000 - 50;
}

std::unique_ptr<TSnapshotList> NewSnapshotList() { return std::make_unique<TSnapshotList>(); }

// The caller must choose the function whose value type Restore reads for that state kind. Nothing
// checks this; a tap added as a real would come back from an IntValue of 0.
void AddSnapBool(TSnapshotList& List, TSnapItemSoort Soort, TKardonObject* Object, bool Value) {
  snapshotlijst_detail::Push(List, Soort, Object, Value, 0, 0);
}
void AddSnapInt(TSnapshotList& List, TSnapItemSoort Soort, TKardonObject* Object, int32_t Value) {
  snapshotlijst_detail::Push(List, Soort, Object, false, Value, 0);
}
void AddSnapReal(TSnapshotList& List, TSnapItemSoort Soort, TKardonObject* Object, double Value) {
  snapshotlijst_detail::Push(List, Soort, Object, false, 0, Value);
}

// Records the plain tap fields, not the working ones. Branches of other kinds have no tap and add
// no item.
void SnapMaak(const TNetwerk& Netwerk, TSnapshotList& List) {
  for (TTak* branch : Netwerk.TakLijst) {
    if (GetBranchKindCode(branch) == tkTrafo) {
      AddSnapInt(List, ssTap, branch, static_cast<TTrafo*>(branch)->Trapstand);
    } else if (GetBranchKindCode(branch) == tkSpecialTrafo) {
      const auto* t = static_cast<TSpecialTrafo*>(branch);
      AddSnapInt(List, ssTap, branch, PackSpecialTaps(t->Trapstand, t->Trapstand_b, t->Trapstand_c));
    }
  }
  for (TDwTrafo* t : Netwerk.DwTrafoLijst)
    if (t != nullptr) AddSnapInt(List, ssTap, t, t->Trapstand_u);
}

// Elements are reached through the node that lists them. The item types differ on purpose: packed
// integers for elements and branch ends, booleans for three-winding transformers, matching what
// RestoreSwitches reads.
void SnapshotSwitchStates(const TNetwerk& Netwerk, TSnapshotList& List) {
  using snapshotlijst_detail::Bits3;
  for (TKnooppunt* node : Netwerk.KnoopLijst)
    for (TElement* e : node->ElementLijst) AddSnapInt(List, ssClosed, e, Bits3(e->s_L1, e->s_L2, e->s_L3));
  for (TTak* t : Netwerk.TakLijst) {
    AddSnapInt(List, ssFirstClosed, t, Bits3(t->First_s_L1, t->First_s_L2, t->First_s_L3));
    AddSnapInt(List, ssSecClosed, t, Bits3(t->Sec_s_L1, t->Sec_s_L2, t->Sec_s_L3));
  }
  for (TDwTrafo* t : Netwerk.DwTrafoLijst) {
    AddSnapBool(List, ssFirstClosed, t, t->FirstClosed);
    AddSnapBool(List, ssSecClosed, t, t->SecClosed);
    AddSnapBool(List, ssThirdClosed, t, t->ThirdClosed);
  }
}

void SnapshotSelection(const TNetwerk& Netwerk, TSnapshotList& List) {
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    AddSnapBool(List, ssSelected, node, node->Selected);
    for (TElement* e : node->ElementLijst) AddSnapBool(List, ssSelected, e, e->Selected);
  }
  for (TTak* t : Netwerk.TakLijst) AddSnapBool(List, ssSelected, t, t->Selected);
  for (TDwTrafo* t : Netwerk.DwTrafoLijst) AddSnapBool(List, ssSelected, t, t->Selected);
  for (TSecundair* s : Netwerk.SecundairLijst) AddSnapBool(List, ssSelected, s, s->Selected);
  for (TTekst* t : Netwerk.TekstLijst) AddSnapBool(List, ssSelected, t, t->Selected);
  for (TKader* k : Netwerk.KaderLijst) AddSnapBool(List, ssSelected, k, k->Selected);
  for (TLegenda* l : Netwerk.LegendaLijst) AddSnapBool(List, ssSelected, l, l->Selected);
}

// Leaves the list as it is, so the same snapshot can be restored again until it is cleared.
void SnapHerstel(const TSnapshotList& List) {
  for (const TSnapItem& s : List) snapshotlijst_detail::Restore(s);
}

void ClearSnapshotList(TSnapshotList& List) { List.clear(); }

// Accepts an empty pointer and leaves the caller's pointer null. Only the items go; the recorded
// objects are not owned and stay.
void FreeSnapshotList(std::unique_ptr<TSnapshotList>& List) {
  if (List) ClearSnapshotList(*List);
  List.reset();
}

}  // namespace wexa
