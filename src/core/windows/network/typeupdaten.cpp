/*
 * Compares the types that network objects carry with the library types of the same name, and
 * overwrites them on request. EachTypedObject builds a short-lived list of slots for every
 * element, branch and secondary object; a slot ties an own type to its library counterpart, with
 * functions to compare, copy and check. CountTypeDifferences only compares through these slots,
 * while UpdateTypes copies, checks the object and puts the old type back if the check fails. Load
 * patterns have no slots and are handled apart in both functions.
 */
#include "core/windows/network/typeupdaten.h"

#include <cmath>
#include <functional>
#include <memory>

#include "core/engineering/secundairhulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/editing/selecteren.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/controle_secundair.h"
#include "core/typelib/controle_takken.h"
#include "core/typelib/typetesten.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typezoeken.h"
#include "platform/stringlist.h"

namespace wexa {

// The array has a fixed size, so a row added to the count without a text here would compile and
// leave a null pointer at the end.
const std::array<const char*, TypeUpdateRijCount>& TypeUpdateRijTeksten() {
  static const std::array<const char*, TypeUpdateRijCount> teksten = {
      "Kabels",          "Smoorspoelen",          "Transformatoren",     "Speciale transformatoren",
      "Synchrone generatoren", "Asynchrone generatoren", "Asynchrone motoren", "Nulpuntstransformatoren",
      "Aansluitkabels",  "Lastschakelaars",       "Smeltveiligheden",    "Vermogenschakelaars",
      "Beveiligingen",   "Zeduvu-Zedezuzu-belastingen", "Openbare verlichtingen", "Harmonischen",
      "Profielen",       "Rendementen"};
  return teksten;
}

namespace {

using TControle = std::function<bool(std::string&)>;

// One type an object holds, with the library's type of its name when there is one.
struct TSlot {
  // Index of the row in the counts of CountTypeDifferences and in the row switches of UpdateTypes.
  int Rij = 0;
  int Groep = 0;  // the slots of one group are copied together and checked once
  // False when the library has no type of this name. Gelijk and Kopieer are then empty and calling
  // them would throw, so callers test this first.
  bool Bekend = false;
  std::function<bool(std::string&)> Gelijk;      // own against library; true when equal
  std::function<std::function<void()>()> Kopieer;  // library into own; gives the way back
  TControle Controle;                            // none: copied without a check
};

// Collects the slots of one object. Add returns a reference into the vector, which the next Add
// may invalidate, so it has to be used at once.
class TSlots {
 public:
  template <class T, class Copy>
  TSlot& Add(int rij, T* eigen, T* bieb, bool (*vergelijk)(const T&, const T&, std::string&), Copy copy,
             TControle controle, int groep = -1) {
    TSlot s;
    s.Rij = rij;
    // Without a group the slot gets a number of its own. NieuweGroep draws from the same counter,
    // so the two cannot collide.
    s.Groep = groep >= 0 ? groep : next_++;
    s.Bekend = bieb != nullptr;
    if (bieb) {
      s.Gelijk = [eigen, bieb, vergelijk](std::string& d) { return vergelijk(*eigen, *bieb, d); };
      s.Kopieer = [eigen, bieb, copy] {
        // The old content is saved before the library overwrites it. It sits in a shared pointer
        // because std::function copies its closure, and every copy must reach the same saved type.
        auto oud = std::make_shared<T>();
        copy(*eigen, *oud);
        // The content is copied into the object's existing type; the object keeps its own pointer
        // and does not come to share the library's type.
        copy(*bieb, *eigen);
        return std::function<void()>([eigen, oud, copy] { copy(*oud, *eigen); });
      };
    }
    s.Controle = std::move(controle);
    lijst.push_back(std::move(s));
    return lijst.back();
  }
  int NieuweGroep() { return next_++; }

  std::vector<TSlot> lijst;

 private:
  int next_ = 0;
};

// An object without a node counts as 0 V, so the voltage-dependent lookups can still be made.
double NodeUnom(const TKnooppunt* node) { return node ? node->Unom : 0; }

// Around a transformer's type change, the tap keeps the voltage of its winding where the new
// type has its taps on the same side and reaches that voltage within its range.
template <class Tr, class Ty, class VoltageAt, class TapFor>
void KeepTapVoltage(TSlot& slot, Tr* tr, Ty* oldType, const Ty* newType, VoltageAt voltageAt, TapFor tapFor,
                    bool special) {
  // The original copy function is kept aside and wrapped; calling slot.Kopieer from inside its
  // replacement would recurse without end.
  auto kopieer = slot.Kopieer;
  slot.Kopieer = [=] {
    const int16_t a = tr->Trapstand;
    int16_t b = 0, c = 0;
    // Lets one template serve transformers with and without separate b and c taps: where the
    // members are missing, this block is not compiled.
    if constexpr (requires { tr->Trapstand_b; }) {
      b = tr->Trapstand_b;
      c = tr->Trapstand_c;
    }
    int16_t nieuw = a;
    bool verzet = false;
    // A tap number has no comparable meaning on another side, so then the old number simply stays.
    if (oldType->Tapzijde == newType->Tapzijde) {
      const double u = voltageAt(*oldType, a);
      double tap = 0;
      // Tapmin may be the larger of the two, so the range is put in order first.
      const int lo = std::min(newType->Tapmin, newType->Tapmax), hi = std::max(newType->Tapmin, newType->Tapmax);
      if (tapFor(*newType, tap, u) && tap >= lo && tap <= hi) {
        // If the new type needs tap 4.6 for the old voltage and has taps from -5 to 5, the tap
        // becomes 5. The bounds are whole numbers, so rounding cannot leave the range.
        nieuw = static_cast<int16_t>(std::nearbyint(tap));  // a half to the even neighbour
        verzet = true;
      }
    }
    // The copy overwrites the content behind oldType, so the old voltage must have been read
    // before this call.
    std::function<void()> terug = kopieer();
    if (verzet) {
      tr->Trapstand = nieuw;
      if constexpr (requires { tr->Trapstand_b; }) {
        // For a special transformer the three taps move together to the new number, even if b and
        // c differed before; the way back restores them separately.
        if (special) {
          tr->Trapstand_b = nieuw;
          tr->Trapstand_c = nieuw;
        }
      }
    }
    // Restores the type as well as the taps, whether or not the tap was moved.
    return std::function<void()>([=] {
      terug();
      tr->Trapstand = a;
      if constexpr (requires { tr->Trapstand_b; }) {
        tr->Trapstand_b = b;
        tr->Trapstand_c = c;
      }
    });
  };
}

// An absent or empty harmonics type gives no slot and so is not counted. The slot has no check,
// which means that a copied library type is accepted as it is.
void HarmonicsSlot(TSlots& s, THarmonischenType* h) {
  if (h && !IsHarmonicTypeEmpty(*h))
    s.Add(turHarmonischen, h, FindHarmonicsTypeByName(h->Naam), CompareHarmonicsTypes, CopyHarmonicsType, {});
}

void EfficiencySlot(TSlots& s, TRendementType* r) {
  if (r) s.Add(turRendementen, r, FindEfficiencyTypeByName(r->Naam), CompareEfficiencyTypes, CopyEfficiencyType, {});
}

void ElementSlots(TElement* e, TSlots& s) {
  // Where the lookup takes a voltage, the name alone is not enough: the same name at another node
  // voltage can be another library type.
  const double u = NodeUnom(e->Knooppunt);
  switch (GetElementKindCode(e)) {
    case ekSyngen: {
      auto* g = static_cast<TSyngen*>(e);
      // Without a type there is no slot, so the generator is left out of the counts and cannot be
      // updated. The other kinds follow the same rule.
      if (g->SyngenType)
        s.Add(turSyngens, g->SyngenType, FindSynchronousGeneratorTypeByNameAndUnom(g->SyngenType->Naam, u),
              CompareSynchronousGeneratorTypes, CopySynchronousGeneratorType,
              [g](std::string& m) { return CheckSynchronousGenerator(g, m, false, false); });
      break;
    }
    case ekASynGen: {
      auto* g = static_cast<TASynGen*>(e);
      if (g->AsynGenType)
        s.Add(turAsyngens, g->AsynGenType, FindAsynchronousGeneratorTypeByNameAndUnom(g->AsynGenType->Naam, u),
              CompareAsynchronousGeneratorTypes, CopyAsynchronousGeneratorType,
              [g](std::string& m) { return CheckAsynchronousGenerator(g, m, false, false); });
      break;
    }
    case ekASynMot: {
      auto* m = static_cast<TASynMot*>(e);
      if (m->AsynMotType)
        s.Add(turAsynmotoren, m->AsynMotType, FindAsynchronousMotorTypeByNameAndUnom(m->AsynMotType->Naam, u),
              CompareAsynchronousMotorTypes, CopyAsynchronousMotorType,
              [m](std::string& t) { return CheckAsynchronousMotor(m, t, false, false); });
      // A motor can yield two slots in separate groups: a rejected motor type is put back without
      // undoing the harmonics.
      HarmonicsSlot(s, m->HarmonischenType);
      break;
    }
    case ekBelasting:
      HarmonicsSlot(s, static_cast<TBelasting*>(e)->VariabelHarmonischenType);
      break;
    case ekNultrafo: {
      auto* n = static_cast<TNultrafo*>(e);
      if (n->NulTrafoType)
        s.Add(turNulTrafos, n->NulTrafoType, FindEarthingTransformerTypeByName(n->NulTrafoType->Naam),
              CompareEarthingTransformerTypes, CopyEarthingTransformerType,
              [n](std::string& m) { return CheckEarthingTransformer(n, m, false, false); });
      break;
    }
    case ekAansluiting: {
      auto* a = static_cast<TAansluiting*>(e);
      const TControle check = [a](std::string& m) { return CheckHouseConnection(a, m, false, false); };
      if (a->Kabeltype)
        s.Add(turAansluitKabels, a->Kabeltype, FindCableTypeByNameAndUnom(a->Kabeltype->Naam, u, false),
              CompareCableTypes, CopyCableType, check);
      // Fuse and current protection may exist with a blank name, which stands for no choice here
      // and is not looked up.
      if (a->Smeltveiligheidtype && !IsBlankText(a->Smeltveiligheidtype->Naam))
        s.Add(turSmeltveiligheden, a->Smeltveiligheidtype,
              FindFuseTypeByNameAndUnom(a->Smeltveiligheidtype->Naam, u, false), CompareFuseTypes, CopyFuseType,
              check);
      if (a->Stroomtype && !IsBlankText(a->Stroomtype->Naam))
        s.Add(turBeveiligingen, a->Stroomtype, FindCurrentProtectionTypeByName(a->Stroomtype->Naam),
              CompareCurrentProtectionTypes, CopyCurrentProtectionType, check);
      // Types of parts that are not present are skipped, even if the connection still holds them.
      if (a->SA.Aanwezig && a->SA.Belastingtype)
        s.Add(turBelastingen, a->SA.Belastingtype, FindLoadTypeByName(a->SA.Belastingtype->Naam), CompareLoadTypes,
              CopyLoadType, {});
      if (a->OV.Aanwezig && a->OV.OVtype)
        s.Add(turOV, a->OV.OVtype, FindPublicLightingTypeByName(a->OV.OVtype->Naam), ComparePublicLightingTypes,
              CopyOVType, {});
      if (a->PV.Aanwezig) EfficiencySlot(s, a->PV.Inverter.RendementType);
      if (a->Windmolen.Aanwezig) EfficiencySlot(s, a->Windmolen.Inverter.RendementType);
      if (a->Accu.Aanwezig) {
        // Charging and discharging each have their own efficiency type, so one battery can count
        // twice in that row.
        EfficiencySlot(s, a->Accu.Inverter.OplaadRendementType);
        EfficiencySlot(s, a->Accu.Inverter.OntlaadRendementType);
      }
      break;
    }
    case ekAccu: {
      auto* a = static_cast<TAccu*>(e);
      HarmonicsSlot(s, a->HarmonischenType);
      EfficiencySlot(s, a->Inverter.OplaadRendementType);
      EfficiencySlot(s, a->Inverter.OntlaadRendementType);
      break;
    }
    case ekPV:
      EfficiencySlot(s, static_cast<TPV*>(e)->Inverter.RendementType);
      break;
    default:
      break;
  }
}

void BranchSlots(TTak* t, TSlots& s) {
  // Cables and choke coils are looked up by the voltage of the first node; transformers need the
  // voltages of both.
  const double u1 = NodeUnom(t->FirstKnoop), u2 = NodeUnom(t->SecKnoop);
  switch (GetBranchKindCode(t)) {
    case tkKabel: {
      auto* k = static_cast<TKabel*>(t);
      // Each part on its own, followed by a check of the whole cable.
      const TControle check = [k](std::string& m) { return CheckCable(k, m, false, false); };
      // Each part has its own group, so the check sees the cable after each single change. If the
      // second of three parts is rejected, only that part goes back and the first keeps its new
      // type.
      for (TKabeldeel* d : k->Kabeldelen)
        if (d && d->Kabeltype)
          s.Add(turKabels, d->Kabeltype, FindCableTypeByNameAndUnom(d->Kabeltype->Naam, u1, false), CompareCableTypes,
                CopyCableType, check);
      // The loads and lightings along the cable take part too, but are copied without a check of
      // the cable.
      for (TKabelSA* sa : k->SAs)
        if (sa && sa->Belastingtype)
          s.Add(turBelastingen, sa->Belastingtype, FindLoadTypeByName(sa->Belastingtype->Naam), CompareLoadTypes,
                CopyLoadType, {});
      for (TKabelOV* ov : k->OVs)
        if (ov && ov->OVType)
          s.Add(turOV, ov->OVType, FindPublicLightingTypeByName(ov->OVType->Naam), ComparePublicLightingTypes,
                CopyOVType, {});
      break;
    }
    case tkSmoorSpoel: {
      auto* c = static_cast<TSmoorSpoel*>(t);
      if (c->SmoorSpoelType)
        s.Add(turSmoorspoelen, c->SmoorSpoelType, FindChokeCoilTypeByNameAndUnom(c->SmoorSpoelType->Naam, u1, false),
              CompareChokeCoilTypes, CopyChokeCoilType,
              [c](std::string& m) { return CheckChokeCoil(c, m, false, false); });
      break;
    }
    case tkTrafo: {
      auto* tr = static_cast<TTrafo*>(t);
      if (!tr->TrafoType) break;
      TTrafotype* bieb = FindTransformerTypeByNameAndUnoms(tr->TrafoType->Naam, u1, u2, false);
      TSlot& slot = s.Add(turTrafos, tr->TrafoType, bieb, CompareTransformerTypes, CopyTransformerType,
                          [tr](std::string& m) { return CheckTransformer(tr, m, false, false); });
      // Only with a library type is there a copy function to wrap and a new type to read the taps
      // from.
      if (bieb)
        KeepTapVoltage(slot, tr, tr->TrafoType, bieb, GetTransformerTypeTapVoltage, GetTransformerTypeTapForVoltage,
                       false);
      break;
    }
    case tkSpecialTrafo: {
      auto* tr = static_cast<TSpecialTrafo*>(t);
      if (!tr->SpecialTrafoType) break;
      TSpecialTrafotype* bieb = FindSpecialTransformerTypeByNameAndUnoms(tr->SpecialTrafoType->Naam, u1, u2);
      TSlot& slot = s.Add(turSpecialTrafos, tr->SpecialTrafoType, bieb, CompareSpecialTransformerTypes,
                          CopySpecialTransformerType,
                          [tr](std::string& m) { return CheckSpecialTransformer(tr, m, false, false); });
      if (bieb)
        KeepTapVoltage(slot, tr, tr->SpecialTrafoType, bieb, GetSpecialTransformerTypeTapVoltage,
                       SpecialTransformerTapForVoltage, true);
      break;
    }
    default:
      break;
  }
}

void SecondarySlots(TSecundair* sec, TSlots& s) {
  // A secondary object has no voltage of its own; the node it belongs to supplies the one for the
  // lookups.
  const double u = NodeUnom(GetSecondaryNode(sec));
  switch (GetSecondaryKindCode(sec)) {
    case skLastSchakelaar: {
      auto* l = static_cast<TLastSchakelaar*>(sec);
      if (l->LastSchakelaarType)
        s.Add(turLastschakelaars, l->LastSchakelaarType, FindLoadSwitchTypeByNameAndUnom(l->LastSchakelaarType->Naam, u),
              CompareLoadSwitchTypes, CopyLoadSwitchType,
              [l](std::string& m) { return CheckLoadSwitch(l, m, false, false); });
      break;
    }
    case skSmeltVeiligheid: {
      auto* f = static_cast<TSmeltVeiligheid*>(sec);
      if (f->SmeltveiligheidType)
        s.Add(turSmeltveiligheden, f->SmeltveiligheidType,
              FindFuseTypeByNameAndUnom(f->SmeltveiligheidType->Naam, u, false), CompareFuseTypes, CopyFuseType,
              [f](std::string& m) { return CheckFuse(f, m, false, false); });
      break;
    }
    case skVermogenSchakelaar: {
      auto* v = static_cast<TVermogenSchakelaar*>(sec);
      const TControle check = [v](std::string& m) { return CheckCircuitBreaker(v, m, false, false); };
      // The breaker type forms its own group: it is copied and checked before the protections, and
      // stays if these are rejected afterwards.
      if (v->VermogenSchakelaarType)
        s.Add(turVermogenschakelaars, v->VermogenSchakelaarType,
              FindCircuitBreakerTypeByNameAndUnom(v->VermogenSchakelaarType->Naam, u), CompareCircuitBreakerTypes,
              CopyCircuitBreakerType, check);
      // The two protections are copied together and checked once: only those switched on.
      const int groep = s.NieuweGroep();
      if (v->Stroom1 && v->StroomType1)
        s.Add(turBeveiligingen, v->StroomType1, FindCurrentProtectionTypeByName(v->StroomType1->Naam),
              CompareCurrentProtectionTypes, CopyCurrentProtectionType, check, groep);
      // Has to follow the current protection directly. UpdateTypes recognises a group by
      // neighbouring slots, so a slot of another group in between would cause two separate checks.
      if (v->Spanning && v->SpanningType)
        s.Add(turBeveiligingen, v->SpanningType, FindVoltageProtectionTypeByNameAndUnom(v->SpanningType->Naam, u),
              CompareVoltageProtectionTypes, CopyVoltageProtectionType, check, groep);
      break;
    }
    default:
      break;
  }
}

// The objects that hold types, in the order of the count and the update.
template <class F>
void EachTypedObject(TNetwerk& network, F&& f) {
  for (TKnooppunt* n : network.KnoopLijst)
    for (TElement* e : n->ElementLijst) {
      // A fresh list per object, valid only during the call of f. Objects without types are passed
      // on as well, with an empty list, and UpdateTypes relies on that to clear their selection.
      TSlots s;
      ElementSlots(e, s);
      f(static_cast<TKardonObject*>(e), s.lijst);
    }
  for (TTak* t : network.TakLijst) {
    TSlots s;
    BranchSlots(t, s);
    f(static_cast<TKardonObject*>(t), s.lijst);
  }
  for (TSecundair* sec : network.SecundairLijst) {
    TSlots s;
    SecondarySlots(sec, s);
    f(static_cast<TKardonObject*>(sec), s.lijst);
  }
}

// A result other than null also guarantees that the pattern and its own type exist, which
// UpdateTypes uses without testing again.
TPatroonType* LibraryPatternType(const TPatroon* p) {
  return p && !p->Deleted && p->PatroonType ? FindProfileTypeByName(p->PatroonType->Naam) : nullptr;
}

}  // namespace

TTypeUpdateTelling CountTypeDifferences(TNetwerk& network, const TSheet* sheet, bool alleBladen) {
  TTypeUpdateTelling t;
  EachTypedObject(network, [&](TKardonObject* o, std::vector<TSlot>& slots) {
    if (slots.empty() || !TestObjectVisibility(o, sheet, alleBladen ? 1 : 0)) return;
    for (TSlot& s : slots) {
      // Four counters per row: all types, those known in the library, those that differ, and those
      // that differ on a selected object. Ten cables of which eight are known, three differ and
      // one of these is selected give 10, 8, 3, 1.
      auto& a = t.Aantallen[static_cast<std::size_t>(s.Rij)];
      std::string d;
      ++a[0];
      if (s.Rij == turRendementen) {
        // Of efficiencies only the selected objects are looked up.
        if (!o->Selected) continue;
        // For efficiencies the selection comes earlier: all types, on selected objects, known in
        // the library, different.
        ++a[1];
        if (!s.Bekend) continue;
        ++a[2];
        if (s.Gelijk(d)) continue;
        ++a[3];
      } else {
        if (!s.Bekend) continue;
        ++a[1];
        if (s.Gelijk(d)) continue;
        ++a[2];
        if (!o->Selected) continue;
        ++a[3];
      }
      // Both branches arrive here only for a selected object whose type differs, so the texts
      // number as many as the last counters together. The comparison has filled d with the
      // differences.
      t.Verschillen.push_back(DescribeObject(o, 6) + ": " + d);
    }
  });
  auto& p = t.Aantallen[turProfielen];
  for (TPatroon* pattern : network.PatroonLijst) {
    if (!pattern || pattern->Deleted || !pattern->PatroonType) continue;
    ++p[0];
    // A pattern is not tested for selection or sheet, so the second counter simply follows the
    // first.
    ++p[1];
    const TPatroonType* bieb = LibraryPatternType(pattern);
    if (!bieb) continue;
    ++p[2];
    std::string d;
    if (CompareProfileTypes(*pattern->PatroonType, *bieb, d)) continue;
    ++p[3];
    t.Verschillen.push_back(DescribeLoadPattern(*pattern) + ": " + d);
  }
  return t;
}

int32_t UpdateTypes(TNetwerk& network, const TSheet* sheet, int32_t selecteerMode, bool alleBladen,
                    const std::array<bool, TypeUpdateRijCount>& rijen, TUndoList& undo, TStringList& fouten) {
  // An empty undo list means that no session was opened by the caller, and then nothing is
  // recorded.
  const bool opnemen = !undo.empty();
  int32_t gewijzigd = 0;
  // Nodes have no slots and so cannot be updated; they are deselected here because the selection
  // is to show the updated objects afterwards.
  for (TKnooppunt* n : network.KnoopLijst)
    if (HasNodePresentationVisibleOnSheet(n, sheet)) n->Selected = false;

  EachTypedObject(network, [&](TKardonObject* o, std::vector<TSlot>& slots) {
    const bool inScope = TestObjectVisibility(o, sheet, alleBladen ? 1 : 0);
    if (!inScope) {
      // With the network as selection scope, objects outside the update's scope lose their
      // selection too; otherwise it is left alone there.
      if (selecteerMode == 1) o->Selected = false;
      return;
    }
    bool bijgewerkt = false;
    if (o->Selected && !slots.empty()) {
      // Recorded before the first copy, while the old types are still in place; if nothing gets
      // updated the object is taken out again below.
      if (opnemen) AddObjectToUndoSession(undo, 0, network, o, nullptr);
      for (std::size_t i = 0; i < slots.size();) {
        // The slots of one group stand together.
        std::size_t j = i;
        while (j < slots.size() && slots[j].Groep == slots[i].Groep) ++j;
        std::vector<std::function<void()>> terug;
        TControle controle;
        for (std::size_t k = i; k < j; ++k) {
          TSlot& s = slots[k];
          std::string d;
          // Skips rows switched off, types unknown to the library and types that are already
          // equal. Bekend must come before Gelijk, which is empty for an unknown type.
          if (!rijen[static_cast<std::size_t>(s.Rij)] || !s.Bekend || s.Gelijk(d)) continue;
          terug.push_back(s.Kopieer());
          // The last copied slot supplies the check, which is enough because the slots of a group
          // share the same one.
          if (s.Controle) controle = s.Controle;
        }
        i = j;
        // Without a copy there is no check either, so an existing error in an untouched object is
        // not reported.
        if (terug.empty()) continue;
        std::string m;
        if (controle && !controle(m)) {
          // Undone in reverse order of copying, so that each step finds the state it left behind.
          for (auto it = terug.rbegin(); it != terug.rend(); ++it) (*it)();
          fouten.Add(m);
          continue;
        }
        // One accepted group is enough. A cable with two accepted parts and one rejected counts as
        // one changed object and adds one error text.
        bijgewerkt = true;
      }
      if (bijgewerkt)
        ++gewijzigd;
      else if (opnemen)
        RemoveObjectFromUndoSession(undo, 0, o);
    }
    // The selection becomes the result: updated objects stay selected, the others are cleared. The
    // scope here is that of the selection mode, which can differ from alleBladen.
    if (TestObjectVisibility(o, sheet, selecteerMode)) o->Selected = bijgewerkt;
  });

  if (rijen[turProfielen])
    for (TPatroon* p : network.PatroonLijst) {
      TPatroonType* bieb = LibraryPatternType(p);
      // Equal patterns are passed over before anything is recorded, so they take no place in the
      // undo session.
      if (!bieb || PatternTypesEqual(*p->PatroonType, *bieb)) continue;
      if (opnemen) AddObjectToUndoSession(undo, 0, network, p, nullptr);
      // A plain local copy will do, since a rejected pattern is put back within the same round of
      // the loop.
      TPatroonType oud;
      CopyLoadPatternType(*p->PatroonType, oud);
      CopyLoadPatternType(*bieb, *p->PatroonType);
      std::string m;
      if (CheckLoadPattern(p, m, false, false)) {
        ++gewijzigd;
        continue;
      }
      CopyLoadPatternType(oud, *p->PatroonType);
      if (opnemen) RemoveObjectFromUndoSession(undo, 0, p);
      fouten.Add(m);
    }

  // Texts, frames and legends hold no types, so they are deselected as well; otherwise they would
  // stand among the updated objects as if they had been changed.
  for (uint8_t kind : {okTekst, okKader, okLegenda}) {
    if (selecteerMode == 1)
      DeselectAllObjectsOfKind(kind, network);
    else
      DeselectObjectsOfKindOnSheet(kind, network, sheet);
  }
  // Counts objects and patterns, not types: a connection with three new types adds 1.
  return gewijzigd;
}

}  // namespace wexa
