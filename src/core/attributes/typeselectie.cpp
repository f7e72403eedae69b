/*
 * Lists the type names in use for one component kind and selects the objects that carry a chosen
 * name. Both halves run the same walk, TypeNamen, which takes a scope test and a callback: for the
 * list the callback gathers distinct names into namen_, for OK it marks the object. Setup must
 * come first, since without a network nothing is listed or selected. The indices given to
 * OKButtonClick count in namen_ as the last fill left it, so the list must not be refilled or
 * cleared in between.
 */
#include "core/attributes/typeselectie.h"

#include <algorithm>
#include <functional>

#include "core/editing/selecteren.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/typezoeken.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace typeselectie_detail {

// The values are the radio indices, so their order must match the captions in Componenten:
// Beveiliging is 11 here and the twelfth caption there. Aantal is not a kind but the upper bound
// that the range checks use.
enum TItem : int32_t {
  Kabel, Smoorspoel, Trafo, SpecialTrafo, Syngen, Asyngen, Asynmot, NulTrafo, LastSchakelaar, Smeltveiligheid,
  Vermogenschakelaar, Beveiliging, SA, OV, Harmonischen, Rendement, Aantal
};

using TGeef = std::function<void(TKardonObject*, const std::string&)>;

// Reports the name of one type copy. A null type is passed over, but an empty name is reported
// like any other unless nietLeeg is set.
template <class T>
void Naam(TKardonObject* o, const T* type, const TGeef& geef, bool nietLeeg = false) {
  if (type && !(nietLeeg && type->Naam.empty())) geef(o, type->Naam);
}

// The type names of the kind of every object in scope: branches or secondary objects first,
// then the elements node by node.
void TypeNamen(int32_t item, const TNetwerk& n, const std::function<bool(const TKardonObject*)>& in,
               const TGeef& geef) {
  // One object can be reported several times: a cable of three parts calls geef three times, even
  // when two parts share a type. The callbacks must therefore cope with repeats.
  for (TTak* t : n.TakLijst) {
    if (!in(t)) continue;
    switch (GetBranchKindCode(t)) {
      case tkKabel: {
        auto* k = static_cast<TKabel*>(t);
        if (item == Kabel)
          for (const TKabeldeel* d : k->Kabeldelen) Naam(t, d->Kabeltype, geef);
        if (item == SA)
          for (const TKabelSA* s : k->SAs) Naam(t, s->Belastingtype, geef);
        if (item == OV)
          for (const TKabelOV* o : k->OVs) Naam(t, o->OVType, geef);
        break;
      }
      case tkSmoorSpoel:
        if (item == Smoorspoel) Naam(t, static_cast<TSmoorSpoel*>(t)->SmoorSpoelType, geef);
        break;
      case tkTrafo:
        if (item == Trafo) Naam(t, static_cast<TTrafo*>(t)->TrafoType, geef);
        break;
      case tkSpecialTrafo:
        if (item == SpecialTrafo) Naam(t, static_cast<TSpecialTrafo*>(t)->SpecialTrafoType, geef);
        break;
      default: break;
    }
  }
  for (TSecundair* s : n.SecundairLijst) {
    if (!in(s)) continue;
    const uint8_t soort = GetSecondaryKindCode(s);
    if (item == LastSchakelaar && soort == skLastSchakelaar)
      Naam(s, static_cast<TLastSchakelaar*>(s)->LastSchakelaarType, geef);
    if (item == Smeltveiligheid && soort == skSmeltVeiligheid)
      Naam(s, static_cast<TSmeltVeiligheid*>(s)->SmeltveiligheidType, geef);
    if (soort != skVermogenSchakelaar) continue;
    auto* v = static_cast<TVermogenSchakelaar*>(s);
    if (item == Vermogenschakelaar) Naam(s, v->VermogenSchakelaarType, geef);
    if (item == Beveiliging) {
      // A protection function counts only while its flag is set; a type attached to a function
      // that is off is not reported.
      if (v->Stroom1) Naam(s, v->StroomType1, geef);
      if (v->Stroom2) Naam(s, v->StroomType2, geef);
      if (v->Aard1) Naam(s, v->Aardtype1, geef);
      if (v->Aard2) Naam(s, v->Aardtype2, geef);
      if (v->Onbalans) Naam(s, v->OnbalansType, geef);
      if (v->Spanning) Naam(s, v->SpanningType, geef);
      if (v->Distantie) Naam(s, v->DistantieType, geef);
      // This type is held by value, so there is no pointer to test and its name goes straight to
      // geef, even when empty.
      if (v->Differentiaal.Aanwezig) geef(s, v->Differentiaal.Type_.Naam);
    }
  }
  for (TKnooppunt* knoop : n.KnoopLijst)
    for (TElement* e : knoop->ElementLijst) {
      if (!in(e)) continue;
      switch (GetElementKindCode(e)) {
        case ekSyngen:
          if (item == Syngen) Naam(e, static_cast<TSyngen*>(e)->SyngenType, geef);
          break;
        case ekASynGen:
          if (item == Asyngen) Naam(e, static_cast<TASynGen*>(e)->AsynGenType, geef);
          break;
        case ekASynMot:
          if (item == Asynmot) Naam(e, static_cast<TASynMot*>(e)->AsynMotType, geef);
          if (item == Harmonischen) Naam(e, static_cast<TASynMot*>(e)->HarmonischenType, geef);
          break;
        case ekASynMotGroep:
          if (item == Asynmot) Naam(e, static_cast<TASynMotGroep*>(e)->AsynMotType, geef);
          break;
        case ekBelasting:
          if (item == Harmonischen) {
            Naam(e, static_cast<TBelasting*>(e)->VariabelHarmonischenType, geef);
            Naam(e, static_cast<TBelasting*>(e)->VastHarmonischenType, geef);
          }
          break;
        case ekTrafoBel:
          // Trafo is fed from two places, the branches above and these elements, so one chosen
          // name can select objects of both sorts.
          if (item == Trafo) Naam(e, static_cast<TTrafoBel*>(e)->TrafoType, geef);
          if (item == Harmonischen) {
            Naam(e, static_cast<TTrafoBel*>(e)->VariabelHarmonischenType, geef);
            Naam(e, static_cast<TTrafoBel*>(e)->VastHarmonischenType, geef);
          }
          break;
        case ekNultrafo:
          if (item == NulTrafo) Naam(e, static_cast<TNultrafo*>(e)->NulTrafoType, geef);
          break;
        case ekAccu: {
          auto* a = static_cast<TAccu*>(e);
          if (item == Harmonischen) Naam(e, a->HarmonischenType, geef);
          if (item == Rendement) {
            // Charging and discharging have separate types, so a battery is found under either
            // name.
            Naam(e, a->Inverter.OplaadRendementType, geef);
            Naam(e, a->Inverter.OntlaadRendementType, geef);
          }
          break;
        }
        case ekPV: {
          auto* p = static_cast<TPV*>(e);
          if (item == Harmonischen) Naam(e, p->HarmonischenType, geef);
          if (item == Rendement) Naam(e, p->Inverter.RendementType, geef);
          break;
        }
        case ekAansluiting: {
          auto* a = static_cast<TAansluiting*>(e);
          if (item == Kabel) Naam(e, a->Kabeltype, geef);
          // A connection without a fuse or protection name is left out here, so that it adds no
          // blank entry to the list.
          if (item == Smeltveiligheid) Naam(e, a->Smeltveiligheidtype, geef, true);
          if (item == Beveiliging) Naam(e, a->Stroomtype, geef, true);
          if (item == SA && a->SA.Aanwezig) Naam(e, a->SA.Belastingtype, geef);
          if (item == OV && a->OV.Aanwezig) Naam(e, a->OV.OVtype, geef);
          if (item == Rendement) {
            // For the parts of a connection the Aanwezig flag decides, as with the protection
            // functions: types of absent parts are not reported.
            if (a->PV.Aanwezig) Naam(e, a->PV.Inverter.RendementType, geef);
            if (a->Windmolen.Aanwezig) Naam(e, a->Windmolen.Inverter.RendementType, geef);
            if (a->Accu.Aanwezig) {
              Naam(e, a->Accu.Inverter.OplaadRendementType, geef);
              Naam(e, a->Accu.Inverter.OntlaadRendementType, geef);
            }
          }
          break;
        }
        default: break;
      }
    }
}

// Whether the type library holds a type of the kind by that name (without aliases).
bool Bekend(int32_t item, const std::string& naam) {
  switch (item) {
    case Kabel: return FindCableTypeByName(naam) != nullptr;
    case Smoorspoel: return FindChokeCoilTypeByName(naam) != nullptr;
    case Trafo: return FindTransformerTypeByName(naam) != nullptr;
    case SpecialTrafo: return FindSpecialTransformerTypeByName(naam) != nullptr;
    case Syngen: return FindSynchronousGeneratorTypeByName(naam) != nullptr;
    case Asyngen: return FindAsynchronousGeneratorTypeByName(naam) != nullptr;
    case Asynmot: return FindAsynchronousMotorTypeByName(naam) != nullptr;
    case NulTrafo: return FindEarthingTransformerTypeByName(naam) != nullptr;
    case LastSchakelaar: return FindLoadSwitchTypeByName(naam) != nullptr;
    case Smeltveiligheid: return FindFuseTypeByName(naam) != nullptr;
    case Vermogenschakelaar: return FindCircuitBreakerTypeByName(naam) != nullptr;
    case Beveiliging:
      // The item gathers names from several sorts of protection, so a hit in any of these three
      // library lists makes the name known.
      return FindCurrentProtectionTypeByName(naam) || FindVoltageProtectionTypeByName(naam) ||
             FindDistanceProtectionTypeByName(naam);
    case SA: return FindLoadTypeByName(naam) != nullptr;
    case OV: return FindPublicLightingTypeByName(naam) != nullptr;
    case Harmonischen: return FindHarmonicsTypeByName(naam) != nullptr;
    case Rendement: return FindEfficiencyTypeByName(naam) != nullptr;
    default: return false;
  }
}

}  // namespace typeselectie_detail

// The position of a caption is the item number that ComponentRadioGroupClick expects, so a new
// kind needs the same place here and in TItem.
std::vector<std::string> TSelecteerType::Componenten() {
  auto w = [](std::string s) { return s; };
  return {w(GetBranchKindWord(tkKabel)),
          w(GetBranchKindWord(tkSmoorSpoel)),
          w(GetBranchKindWord(tkTrafo)),
          w(GetBranchKindWord(tkSpecialTrafo)),
          w(GetElementKindWord(ekSyngen)),
          w(GetElementKindWord(ekASynGen)),
          w(GetElementKindWord(ekASynMot)),
          w(GetElementKindWord(ekNultrafo)),
          w(GetSecondaryKindWord(skLastSchakelaar)),
          w(GetSecondaryKindWord(skSmeltVeiligheid)),
          w(GetSecondaryKindWord(skVermogenSchakelaar)),
          GetProtectionWord(),
          Vertaal("Zeduvu-Zedezuzu-belasting"),
          Vertaal("openbare verlichting"),
          Vertaal("harmonischen"),
          Vertaal("rendement")};
}

// Only stores the scope. An existing list is not refilled, so it still shows the old scope until
// FormShow or a radio click.
void TSelecteerType::Setup(TNetwerk* aNetwerk, TSheet* aSheet, int32_t aSelecteerMode) {
  netwerk_ = aNetwerk;
  sheet_ = aSheet;
  mode_ = aSelecteerMode;
}

// OKButtonClick recognises a marked entry by this exact ending, so the text must be the same at
// filling and at OK. The wide gap also keeps the mark apart from the type name.
std::string TSelecteerType::OnbekendString() const { return "          (" + Vertaal("onbekend") + ")"; }

// FormHide empties the names but keeps item_, so each showing has to walk the network again.
void TSelecteerType::FormShow() { ComponentRadioGroupClick(item_); }

void TSelecteerType::ComponentRadioGroupClick(int32_t item) {
  using namespace typeselectie_detail;
  item_ = item;
  namen_.clear();
  // The list is already empty at this point, so an item outside the range, such as the initial -1,
  // shows nothing.
  if (!netwerk_ || item < 0 || item >= Aantal) return;
  TBusyScope bezig;
  const TSheet* sheet = sheet_;
  const int32_t mode = mode_;
  TypeNamen(item, *netwerk_,
            [sheet, mode](const TKardonObject* o) {
              // Mode 1 accepts an object visible on any sheet; every other mode looks at the given
              // sheet alone. OKButtonClick uses the same test, so it reaches the same objects as
              // the list.
              return mode == 1 ? IsObjectVisible(o) : HasObjectPresentationVisibleOnSheet(o, sheet);
            },
            [this](TKardonObject*, const std::string& naam) {
              // Of names that differ only in case the one met first stays.
              for (const std::string& n : namen_)
                if (SameTextIgnoringCase(n, naam)) return;
              namen_.push_back(naam);
            });
  const std::string onbekend = OnbekendString();
  // The marks are added only after the gathering, because both the comparison of names and the
  // library lookup need the bare name.
  for (std::string& n : namen_)
    if (!Bekend(item, n)) n += onbekend;
  // This order is final: the indices passed to OKButtonClick refer to it.
  std::stable_sort(namen_.begin(), namen_.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextIgnoringCase(a, b) < 0; });
}

void TSelecteerType::OKButtonClick(const std::vector<int32_t>& gekozen) {
  using namespace typeselectie_detail;
  if (!netwerk_) return;
  TBusyScope bezig;
  const std::string onbekend = OnbekendString();
  std::vector<std::string> namen;
  for (int32_t i : gekozen) {
    // Indices outside the list are skipped.
    if (i < 0 || static_cast<size_t>(i) >= namen_.size()) continue;
    std::string n = namen_[static_cast<size_t>(i)];
    // Turns a marked entry back into the bare name. With the mark untranslated the ending is 20
    // bytes, so an entry of 23 bytes is cut to its first 3. The size test comes first because the
    // subtraction would wrap around for a shorter name.
    if (n.size() >= onbekend.size() && n.compare(n.size() - onbekend.size(), onbekend.size(), onbekend) == 0)
      n.resize(n.size() - onbekend.size());
    namen.push_back(std::move(n));
  }
  // Must come before the walk, or it would undo the new selection. It also runs when nothing was
  // chosen, so OK without a choice clears the selection in scope.
  DeselectObjects(*netwerk_, sheet_, mode_);
  if (item_ < 0 || item_ >= Aantal) return;
  const TSheet* sheet = sheet_;
  const int32_t mode = mode_;
  TypeNamen(item_, *netwerk_,
            [sheet, mode](const TKardonObject* o) {
              return mode == 1 ? IsObjectVisible(o) : HasObjectPresentationVisibleOnSheet(o, sheet);
            },
            [&namen](TKardonObject* o, const std::string& naam) {
              // One matching name is enough, and further names of the same object never take the
              // selection away again. The comparison is by exact bytes, unlike the one used when
              // the list was gathered.
              if (std::find(namen.begin(), namen.end(), naam) != namen.end()) o->Selected = true;
            });
}

}  // namespace wexa
