/*
 * Searches the texts of a network's objects for a pattern and selects the objects that match.
 * ZoekEnSelecteer clears the old selection, builds one TZoekPatroon and gives every object in
 * scope a fresh TTeksten, which the group functions NaamEnID, TypeNamen and Overig feed with texts
 * until one matches. Matches from stored selections are added after that, and both routes end in
 * the same counting step. The two other functions serve the dialog before a search: one keeps its
 * options consistent, the other words a question about outer spaces.
 */
#include "core/attributes/zoekselectie.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/editing/selecteren.h"
#include "core/engineering/teksthulp.h"
#include "core/model/alleobjecten.h"
#include "core/model/gedeeld.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace zoekselectie_detail {

// Hands each text to test in turn; true as soon as test answers true.
class TTeksten {
 public:
  // Keeps a reference to the pattern, which must therefore outlive this object.
  explicit TTeksten(const TZoekPatroon& p) : p_(p) {}
  bool operator()(std::string_view s) {
    // The answer sticks: after one match every later call gives true without testing its text. An
    // instance therefore serves one object only; reusing it would make the next object match as
    // well.
    gevonden_ = gevonden_ || p_.MatchSearchText(s);
    return gevonden_;
  }
  template <class T>
  bool Type(const T* type) {
    // An object without a type has a null pointer here and simply does not match.
    return type && (*this)(type->Naam);
  }
  bool Regels(const TStringList& regels) {
    for (const std::string& r : regels.Lines())
      if ((*this)(r)) return true;
    return false;
  }
  // Characteristic lines: the name without its marker, or the value.
  bool Bijzonderheden(const TKardonObject* o) {
    const TStringList* lijst = GetObjectParticulars(o);
    if (!lijst) return false;
    // MatchCharacteristicLine goes straight to the pattern and not through operator(), so the
    // result has to be stored in gevonden_ by hand.
    for (const std::string& r : lijst->Lines())
      if (MatchCharacteristicLine(p_, r, true, true)) return gevonden_ = true;
    return false;
  }
  bool Gevonden() const { return gevonden_; }

 private:
  const TZoekPatroon& p_;
  bool gevonden_ = false;
};

// Each cast rests on the kind code tested just before it, so a new case needs the class that
// belongs to its code. Kinds without type names, such as nodes and frames, end in default and give
// false.
bool TypeNamen(const TKardonObject* o, TTeksten& t) {
  switch (GetObjectKindCode(o)) {
    case okTak: {
      const auto* tak = static_cast<const TTak*>(o);
      switch (GetBranchKindCode(tak)) {
        case tkVerbinding:
          for (const TMof* m : static_cast<const TVerbinding*>(tak)->Moffen)
            if (t(m->Type_)) return true;
          return false;
        case tkKabel: {
          const auto* k = static_cast<const TKabel*>(tak);
          // A cable can carry many types: those of its parts, joints, loads and OVs are tried in
          // that order, and the first match ends the search.
          for (const TKabeldeel* d : k->Kabeldelen)
            if (t.Type(d->Kabeltype)) return true;
          for (const TMof* m : k->Moffen)
            if (t(m->Type_)) return true;
          for (const TKabelSA* s : k->SAs)
            if (t.Type(s->Belastingtype)) return true;
          for (const TKabelOV* v : k->OVs)
            if (t.Type(v->OVType)) return true;
          return false;
        }
        case tkTrafo: return t.Type(static_cast<const TTrafo*>(tak)->TrafoType);
        case tkSmoorSpoel: return t.Type(static_cast<const TSmoorSpoel*>(tak)->SmoorSpoelType);
        case tkSpecialTrafo: return t.Type(static_cast<const TSpecialTrafo*>(tak)->SpecialTrafoType);
        default: return false;
      }
    }
    case okDwTrafo: return t.Type(static_cast<const TDwTrafo*>(o)->DwTrafotype);
    case okElement: {
      const auto* e = static_cast<const TElement*>(o);
      switch (GetElementKindCode(e)) {
        case ekSyngen: return t.Type(static_cast<const TSyngen*>(e)->SyngenType);
        case ekSynMot: return t.Type(static_cast<const TSynMot*>(e)->SynMotType);
        case ekASynGen: return t.Type(static_cast<const TASynGen*>(e)->AsynGenType);
        case ekASynMot: return t.Type(static_cast<const TASynMot*>(e)->AsynMotType);
        case ekASynMotGroep: return t.Type(static_cast<const TASynMotGroep*>(e)->AsynMotType);
        case ekTrafoBel: return t.Type(static_cast<const TTrafoBel*>(e)->TrafoType);
        case ekNultrafo: return t.Type(static_cast<const TNultrafo*>(e)->NulTrafoType);
        case ekWindturbine: return t.Type(static_cast<const TWindturbine*>(e)->WindturbineType);
        case ekAansluiting: {
          const auto* a = static_cast<const TAansluiting*>(e);
          // The SA and OV types count only while their part is marked present, so a type left
          // behind in a part that is switched off is not found.
          return t.Type(a->Kabeltype) || t.Type(a->Smeltveiligheidtype) || t.Type(a->Stroomtype) ||
                 (a->SA.Aanwezig && t.Type(a->SA.Belastingtype)) || (a->OV.Aanwezig && t.Type(a->OV.OVtype));
        }
        default: return false;
      }
    }
    case okSecundair: {
      const auto* s = static_cast<const TSecundair*>(o);
      switch (GetSecondaryKindCode(s)) {
        case skMeetveld: {
          const auto* m = static_cast<const TMeetveld*>(s);
          if (m->SpanningMeetTrafo.Aanwezig && t.Type(m->SpanningMeetTrafo.SpanningMeetTrafoType)) return true;
          // The current transformers are numbered from 1, so index 0 is not read.
          for (int i = 1; i <= 2; ++i)
            if (m->StroomMeetTrafo[i].Aanwezig && t.Type(m->StroomMeetTrafo[i].StroomMeetTrafoType)) return true;
          return false;
        }
        case skLastSchakelaar: return t.Type(static_cast<const TLastSchakelaar*>(s)->LastSchakelaarType);
        case skSmeltVeiligheid: return t.Type(static_cast<const TSmeltVeiligheid*>(s)->SmeltveiligheidType);
        case skVermogenSchakelaar: {
          const auto* v = static_cast<const TVermogenSchakelaar*>(s);
          // The breaker's own type is always tried, each protection type only when its flag is on.
          // The differential type is held by value and not by pointer, which is why its name goes
          // to t directly.
          return t.Type(v->VermogenSchakelaarType) || (v->Stroom1 && t.Type(v->StroomType1)) ||
                 (v->Stroom2 && t.Type(v->StroomType2)) || (v->Aard1 && t.Type(v->Aardtype1)) ||
                 (v->Aard2 && t.Type(v->Aardtype2)) || (v->Onbalans && t.Type(v->OnbalansType)) ||
                 (v->Spanning && t.Type(v->SpanningType)) ||
                 (v->Differentiaal.Aanwezig && t(v->Differentiaal.Type_.Naam)) ||
                 (v->Distantie && t.Type(v->DistantieType));
        }
        default: return false;
      }
    }
    default: return false;
  }
}

// A node gives its ID from its own field, the other kinds through GetObjectIDText. Text blocks and
// legends have neither name nor ID here and are found only through Overig.
bool NaamEnID(const TKardonObject* o, TTeksten& t) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: {
      const auto* k = static_cast<const TKnooppunt*>(o);
      return t(k->Naam) || t(k->ShortNaam) || t(k->ID);
    }
    case okElement: return t(static_cast<const TElement*>(o)->Naam) || t(GetObjectIDText(o));
    case okTak: return t(static_cast<const TTak*>(o)->Naam) || t(GetObjectIDText(o));
    case okDwTrafo: return t(static_cast<const TDwTrafo*>(o)->Naam) || t(GetObjectIDText(o));
    case okSecundair: return t(static_cast<const TSecundair*>(o)->Naam) || t(GetObjectIDText(o));
    case okKader: return t(static_cast<const TKader*>(o)->Naam) || t(GetObjectIDText(o));
    default: return false;
  }
}

// Takes the texts that belong to neither of the other groups: field names of nodes, addresses of
// connections, descriptions of connection parts, functions of measuring transformers, and the
// lines of texts, frames and legends.
bool Overig(const TKardonObject* o, TTeksten& t) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt:
      for (const TVeld& v : static_cast<const TKnooppunt*>(o)->Velden)
        if (t(v.Naam)) return true;
      return false;
    case okElement:
      if (GetElementKindCode(static_cast<const TElement*>(o)) == ekAansluiting) {
        const auto* a = static_cast<const TAansluiting*>(o);
        return t(a->Adres) || t(a->Postcode) || t(a->Woonplaats);
      }
      return false;
    case okTak:
      if (GetBranchKindCode(static_cast<const TTak*>(o)) == tkVerbinding)
        for (const TVerbindingdeel* d : static_cast<const TVerbinding*>(o)->Verbindingdelen)
          if (t(d->Omschrijving)) return true;
      return false;
    case okSecundair:
      if (GetSecondaryKindCode(static_cast<const TSecundair*>(o)) == skMeetveld) {
        const auto* m = static_cast<const TMeetveld*>(o);
        for (int i = 1; i <= 2; ++i)
          if (m->StroomMeetTrafo[i].Aanwezig && t(m->StroomMeetTrafo[i].Functie)) return true;
        return m->SpanningMeetTrafo.Aanwezig && t(m->SpanningMeetTrafo.Functie);
      }
      return false;
    case okTekst: return t.Regels(static_cast<const TTekst*>(o)->Tekst);
    case okKader: return t.Regels(static_cast<const TKader*>(o)->Tekst);
    case okLegenda:
      // A legend can have empty places in its cell list, hence the null test.
      for (const TLegendaCel* c : static_cast<const TLegenda*>(o)->Cellen)
        if (c && t.Regels(c->Tekst)) return true;
      return false;
    default: return false;
  }
}

}  // namespace zoekselectie_detail

// Wildcards go before exact match, and exact match before whole word. With wildcards on, both
// other options are cleared in o itself; with only exact match on, just whole word is.
TZoekOptieStaat WerkZoekOptiesBij(const std::string& tekst, TZoekOpties& o) {
  TZoekOptieStaat s;
  s.IdentiekAan = !o.Jokers;
  if (!s.IdentiekAan) o.Identiek = false;
  // A text such as "net 10" holds a separator and could never equal a single word, so the option
  // is withdrawn for it.
  s.HeelWoordAan = !o.Jokers && !o.Identiek && IsSingleWord(tekst);
  if (!s.HeelWoordAan) o.HeelWoord = false;
  return s;
}

std::string SpatieVraag(const std::string& tekst) {
  // Has to come first, because front and back need at least one character.
  if (IsBlankText(tekst)) return {};
  // Only the space character counts; a tab at either end raises no question.
  const bool voor = tekst.front() == ' ';
  const bool achter = tekst.back() == ' ';
  if (!voor && !achter) return {};
  const char* wat = voor && achter ? "Voorloop- en achterloopspatie(s)" : voor ? "Voorloopspatie(s)" : "Achterloopspatie(s)";
  return Vertaal(wat) + " " + Vertaal("verwijderen") + "?";
}

TZoekResultaat ZoekEnSelecteer(TNetwerk& n, const TSheet* sheet, int32_t mode, const TZoekInstellingen& z) {
  using namespace zoekselectie_detail;
  TBusyScope bezig;
  // Only the scope is cleared, so in sheet mode a selection elsewhere can remain. It must happen
  // before the search, or it would wipe out the new matches.
  DeselectObjects(n, sheet, mode);
  const TZoekPatroon patroon(z.Tekst, z.Opties);
  TZoekResultaat r;
  // An object can be reached by its own text and again through one or more stored selections; this
  // set makes it count once.
  std::unordered_set<const TKardonObject*> geteld;
  std::vector<const TSheet*> bladen;
  auto selecteer = [&](TKardonObject* o) {
    o->Selected = true;
    if (!geteld.insert(o).second) return;
    ++r.NObjecten;
    // Every sheet on which the object shows is counted, also outside the scope. An object on
    // sheets A and B that is found while searching A alone gives NObjecten 1, NSheets 2 and
    // OpDezeSheet true.
    for (const TKardonObjectPresentatie* p : o->Presentaties) {
      if (!IsPresentationVisibleOnSheet(p, p->Sheet)) continue;
      if (p->Sheet == sheet) r.OpDezeSheet = true;
      if (std::find(bladen.begin(), bladen.end(), p->Sheet) == bladen.end()) bladen.push_back(p->Sheet);
    }
  };
  VoorElkObject(n, [&](TKardonObject* o) {
    if (!TestObjectVisibility(o, sheet, mode)) return;
    TTeksten t(patroon);
    // The groups stop at the first match, so the order affects only the work done and not the
    // outcome.
    if ((z.NaamEnID && NaamEnID(o, t)) || (z.Type && TypeNamen(o, t)) || (z.Bijzonderheden && t.Bijzonderheden(o)) ||
        (z.Overig && Overig(o, t)))
      selecteer(o);
  });
  if (z.Selectie)
    for (TSelectie* s : n.SelectieLijst) {
      // The name of the stored selection decides; its members are taken whether or not their own
      // texts match, as long as they are in scope.
      if (s->Deleted || !patroon.MatchSearchText(s->Naam)) continue;
      for (TKardonObject* o : s->KardonObjecten)
        if (TestObjectVisibility(o, sheet, mode)) selecteer(o);
    }
  r.NSheets = static_cast<int32_t>(bladen.size());
  return r;
}

}  // namespace wexa
