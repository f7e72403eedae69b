/*
 * Gathers the rows of a dialog that selects or deselects network objects, and turns the user's
 * choices into changes of their Selected flags. Setup stores the network, the scope and the
 * direction; FormShow then empties the previous showing, decides which large lists must wait for a
 * button, and fills the short lists. The node, branch, element and switchgear lists and the
 * colours are filled when their page is first shown. OkButtonClick reads row indices in the
 * current sort order together with the ticks in Keuzes; the criteria add up, so an object is set
 * when it meets one of them.
 */
#include "core/attributes/objectselectie.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/kleuren.h"
#include "core/editing/selecteren.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/alleobjecten.h"
#include "core/model/gedeeld.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/selectie.h"
#include "core/model/texthelpers.h"
#include "core/engineering/teksthulp.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

// The order is a contract: a caption's index is the part number that AansluitingHeeftDeel tests
// and the index into Keuzes.AansluitingMet. Inserting a caption means renumbering the switch there
// as well. The texts are untranslated.
const std::array<const char*, AansluitingDeelAantal>& AansluitingDeelCaptions() {
  static const std::array<const char*, AansluitingDeelAantal> captions = {
      "Belasting", "Zeduvu-Zedezuzu", "Openbare verlichting", "Laadpunt", "Warmtepomp", "Koken", "Opwekking", "PV",
      "Windmolen", "Accu",          "HEMS",                 "Potentiële PV", "Potentieel laadpunt"};
  return captions;
}

namespace objectselectie_detail {

// Used twice per large list: for the length of the list tested and for the number of listable
// objects.
constexpr int32_t GrootLijst = 10000;

// An object without text gives an empty cell instead of reading a line that does not exist.
std::string EersteRegel(const TStringList& tekst) { return tekst.Count() > 0 ? tekst[0] : std::string(); }

// Part numbers follow AansluitingDeelCaptions, so 3 is the charging point and 12 the potential
// one. A number outside 0 to 12 counts as absent.
bool AansluitingHeeftDeel(const TAansluiting& a, int deel) {
  switch (deel) {
    case 0: return a.Belasting.Aanwezig;
    case 1: return a.SA.Aanwezig;
    case 2: return a.OV.Aanwezig;
    case 3: return a.Laadpunt.Aanwezig;
    case 4: return a.Warmtepomp.Aanwezig;
    case 5: return a.Koken.Aanwezig;
    case 6: return a.Opwekking.Aanwezig;
    case 7: return a.PV.Aanwezig;
    case 8: return a.Windmolen.Aanwezig;
    case 9: return a.Accu.Aanwezig;
    case 10: return a.HEMS.Aanwezig;
    case 11: return a.PVpotentieel.Aanwezig;
    case 12: return a.LaadpuntPotentieel.Aanwezig;
    default: return false;
  }
}

// The number f is the index into Keuzes.VermogenschakelaarMet. Functions 0 and 1 have two flags
// each, and either one is enough; a number above 10 matches nothing.
bool SchakelaarHeeftFunctie(const TVermogenSchakelaar& v, int f) {
  switch (f) {
    case 0: return v.Stroom1 || v.Stroom2;
    case 1: return v.Aard1 || v.Aard2;
    case 2: return v.Spanning;
    case 3: return v.Differentiaal.Aanwezig;
    case 4: return v.Distantie;
    case 5: return v.Onbalans;
    case 6: return v.Thermisch.Aanwezig;
    case 7: return v.AardDifferentiaal.Aanwezig;
    case 8: return v.Meeneem;
    case 9: return v.Reserve;
    case 10: return v.Blokkeer;
    default: return false;
  }
}

// Whether an element uses a pattern: its own, or one of a house connection's present parts.
bool GebruiktPatroon(const TElement* e, const TPatroon* p) {
  // A house connection is settled here and never reaches the general tests below. Its parts can
  // hold a pattern while they are absent, so each pattern counts only together with the Aanwezig
  // flag of its part; a.Patroon belongs to the Belasting part.
  if (GetElementKindCode(e) == ekAansluiting) {
    const auto& a = *static_cast<const TAansluiting*>(e);
    return (a.Belasting.Aanwezig && a.Patroon == p) || (a.Opwekking.Aanwezig && a.Opwekking.Patroon == p) ||
           (a.SA.Aanwezig && (a.SA.Patroon[1] == p || a.SA.Patroon[2] == p)) ||
           (a.Warmtepomp.Aanwezig && a.Warmtepomp.Patroon == p) || (a.Laadpunt.Aanwezig && a.Laadpunt.Patroon == p) ||
           (a.PV.Aanwezig && a.PV.Patroon == p) || (a.Windmolen.Aanwezig && a.Windmolen.Patroon == p) ||
           (a.Accu.Aanwezig && a.Accu.Patroon == p);
  }
  if (e->Patroon == p) return true;
  // The kind test comes first because the cast is valid only for that kind; the same holds for the
  // battery's second pattern, Q_Patroon, below.
  if (GetElementKindCode(e) == ekTrafoBel && static_cast<const TTrafoBel*>(e)->Opwekking.Patroon == p) return true;
  return GetElementKindCode(e) == ekAccu && static_cast<const TAccu*>(e)->Q_Patroon == p;
}

// One match anywhere is enough: the cable's own PV pattern is tried first, then its loads, SAs
// (two patterns each, at index 1 and 2), heat pumps and charging points.
bool KabelGebruiktPatroon(const TKabel& k, const TPatroon* p) {
  if (k.PVPatroon == p) return true;
  for (const TKabelBelasting* l : k.Belastingen)
    if (l->Patroon == p) return true;
  for (const TKabelSA* s : k.SAs)
    if (s->Patroon[1] == p || s->Patroon[2] == p) return true;
  for (const TKabelWarmtepomp* w : k.Warmtepompen)
    if (w->Patroon == p) return true;
  for (const TKabelLaadpunt* l : k.Laadpunten)
    if (l->Patroon == p) return true;
  return false;
}

// Kinds outside these three have no growth to compare and give false. In a house connection an
// absent part's growth is ignored, as with its patterns.
bool GebruiktGroei(const TElement* e, const TGroei* g) {
  switch (GetElementKindCode(e)) {
    case ekBelasting: return static_cast<const TBelasting*>(e)->Groei == g;
    case ekTrafoBel: return static_cast<const TTrafoBel*>(e)->Groei == g;
    case ekAansluiting: {
      const auto& a = *static_cast<const TAansluiting*>(e);
      return (a.Belasting.Aanwezig && a.Belasting.Groei == g) || (a.SA.Aanwezig && a.SA.Groei == g);
    }
    default: return false;
  }
}

// Null stands for a kind without a behaviour. The caller compares the result with the behaviour of
// a list row, which is not null, so such elements never match.
const TGedrag* GedragVan(const TElement* e) {
  switch (GetElementKindCode(e)) {
    case ekBelasting: return static_cast<const TBelasting*>(e)->Gedrag;
    case ekTrafoBel: return static_cast<const TTrafoBel*>(e)->Gedrag;
    default: return nullptr;
  }
}

}  // namespace objectselectie_detail

// Sets up headers and widths once, as they do not depend on the network. The number and order of
// the columns must match the cells that VulLijsten and VulGroteLijst put in each row.
TSelecteerKardon::TSelecteerKardon() {
  using L = TSelecteerLijst;
  // Headers are translated at construction, so a later change of language does not reach an
  // existing object.
  auto kolommen = [this](L l, std::vector<std::string> namen, std::vector<int32_t> breedtes) {
    for (std::string& n : namen) n = Vertaal(n);
    lijsten_[l].Kolommen = std::move(namen);
    lijsten_[l].Breedtes = std::move(breedtes);
  };
  kolommen(slKnooppunt, {"Naam", "ID", "Korte naam", "Unom [V]", "Blad"}, {190, 150, 100, 80, 200});
  // Marks the voltage column as numeric; as text, 10000 would come before 400. VulGroteLijst
  // stores the voltage as a number next to the cells of each node row for this.
  lijsten_[slKnooppunt].GetalKolom = 3;
  kolommen(slTak, {"Naam", "Knooppunt 1", "Knooppunt 2", "Knooppunt 3", "Soort", "Blad"}, {120, 120, 120, 30, 120, 200});
  kolommen(slElement, {"Naam", "Knooppunt", "Soort", "Blad"}, {170, 170, 170, 200});
  kolommen(slSecundair, {"Naam", "In component", "Nabij knooppunt", "Soort", "Blad"}, {130, 130, 130, 130, 200});
  kolommen(slTekst, {"Tekst", "Blad"}, {490, 200});
  kolommen(slKader, {"Naam", "Tekst", "Blad"}, {200, 490, 200});
  for (L l : {slGedrag, slGroei, slPatroon, slSelectie}) kolommen(l, {"Naam"}, {200});
  for (L l : {slVariant, slScenario}) kolommen(l, {"Naam", "Omschrijving"}, {200, 530});
}

// Only stores the arguments; the lists keep their old content until FormShow. The network and
// sheet are plain pointers and must outlive their use here.
void TSelecteerKardon::Setup(TNetwerk* aNetwerk, TSheet* aSheet, bool aSelecteren, int32_t aSelecteerMode) {
  netwerk_ = aNetwerk;
  sheet_ = aSheet;
  selecteren_ = aSelecteren;
  mode_ = aSelecteerMode;
}

// The pointer arrives as void*, so the cast holds only while TKardonObject lies at the very start
// of the object. A class with another base in front of it would break this.
bool TSelecteerKardon::In(const void* o) const {
  return TestObjectVisibility(static_cast<const TKardonObject*>(o), sheet_, mode_);
}

// When selecting, everything in scope is listed; when deselecting, only what is selected now,
// since the rest has nothing to clear.
bool TSelecteerKardon::Gelijst(const void* o) const {
  return In(o) && (selecteren_ || static_cast<const TKardonObject*>(o)->Selected);
}

// Voltages are stored in kV. From 1 kV the line voltage is shown, so 10 gives 10000 V; below that
// the phase voltage, so 0.4 gives 400 / √3, about 231 V.
std::string TSelecteerKardon::UnomCaption(int32_t k) const {
  const double u = Unom(k);
  if (u >= 1) return FormatFloatAuto(u * 1000) + " V";
  return FormatFloatDecimals(0, false, u * 1000 / std::sqrt(3.0)) + " V";
}

// Drops the rows but keeps columns, widths and the sort of each list, so a chosen sort still
// applies at the next showing. Clearing kleurenGevuld_ makes the colour page collect its colours
// again.
void TSelecteerKardon::LeegLijsten() {
  for (TSelectieTabel& t : lijsten_) t.Rijen.clear();
  kleuren_.clear();
  kleurNamen_.clear();
  kleurenGevuld_ = false;
}

// The old rows and choices go before the network is tested, so without a network the dialog is
// empty and holds no pointers from an earlier showing. The counts must precede VulLijsten only in
// that both need emptied lists.
void TSelecteerKardon::FormShow() {
  TBusyScope bezig;
  Keuzes = {};
  dubbelGeklikt_ = false;
  LeegLijsten();
  teGroot_ = {};
  if (!netwerk_) return;
  const TNetwerk& n = *netwerk_;
  // A large list counts as too large above 10000 listable objects.
  auto teGroot = [](size_t lijst, int64_t gelijst) {
    // For 12000 nodes, 10000 listable ones are still filled at once, while 10001 make the list
    // wait for the button.
    return lijst >= objectselectie_detail::GrootLijst && gelijst > objectselectie_detail::GrootLijst;
  };
  int64_t knopen = 0, takken = 0, elementen = 0, secundair = 0;
  for (const TKnooppunt* k : n.KnoopLijst) {
    knopen += Gelijst(k) ? 1 : 0;
    for (const TElement* e : k->ElementLijst) elementen += Gelijst(e) ? 1 : 0;
  }
  // The branch list's count leaves its three-winding transformers out.
  for (const TTak* t : n.TakLijst) takken += Gelijst(t) ? 1 : 0;
  for (const TSecundair* s : n.SecundairLijst) secundair += Gelijst(s) ? 1 : 0;
  teGroot_[slKnooppunt] = teGroot(n.KnoopLijst.size(), knopen);
  teGroot_[slTak] = teGroot(n.TakLijst.size(), takken);
  teGroot_[slElement] = teGroot(n.KnoopLijst.size(), elementen);
  teGroot_[slSecundair] = teGroot(n.SecundairLijst.size(), secundair);
  VulLijsten();
}

// Tells whether the page should offer its button instead of rows. The comparison relies on the
// four large lists coming first in the enumeration, with slSecundair as the last of them.
bool TSelecteerKardon::TeGroot(TSelecteerLijst lijst) const {
  return lijst <= slSecundair && teGroot_[lijst] && lijsten_[lijst].Rijen.empty();
}

// Needs a network and emptied lists, because rows are appended. The four large lists are left to
// VulGroteLijst.
void TSelecteerKardon::VulLijsten() {
  using namespace objectselectie_detail;
  const TNetwerk& n = *netwerk_;
  // Up to 20 distinct voltages in network order, ascending.
  nUnom_ = 0;
  // The test is In, not Gelijst, so voltages are offered for unselected nodes too when
  // deselecting. Storage starts at index 1: nodes of 10, 0.4 and 10 kV give nUnom_ = 2 and, once
  // sorted, unom_[1] = 0.4 and unom_[2] = 10.
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (!In(k) || nUnom_ >= 20) continue;
    bool bekend = false;
    for (int32_t i = 1; i <= nUnom_; ++i) bekend = bekend || unom_[static_cast<size_t>(i)] == k->Unom;
    if (!bekend) unom_[static_cast<size_t>(++nUnom_)] = k->Unom;
  }
  // The range starts at slot 1 because slot 0 is unused; sorting it along would shift the voltages
  // against the ticks in Keuzes.Unom.
  std::sort(unom_.begin() + 1, unom_.begin() + 1 + nUnom_);
  auto rij = [](void* o, std::vector<std::string> cellen, std::vector<std::string> sleutels = {}) {
    TSelectieRij r;
    r.Object = o;
    r.Cellen = std::move(cellen);
    r.Sleutels = std::move(sleutels);
    return r;
  };
  auto& tekst = lijsten_[slTekst].Rijen;
  for (TTekst* t : n.TekstLijst)
    if (Gelijst(t)) tekst.push_back(rij(t, {EersteRegel(t->Tekst), BladenTekst(t)}));
  auto& kader = lijsten_[slKader].Rijen;
  for (TKader* k : n.KaderLijst)
    if (Gelijst(k)) kader.push_back(rij(k, {k->Naam, EersteRegel(k->Tekst), BladenTekst(k)}));
  for (TSelectie* s : n.SelectieLijst)
    if (!s->Deleted) lijsten_[slSelectie].Rijen.push_back(rij(s, {s->Naam}));
  // The built-in behaviours and growths show their translated names and sort by the stored ones.
  auto& gedrag = lijsten_[slGedrag].Rijen;
  const std::vector<TGedrag*>& gedragingen = BuiltInLoadBehaviours();
  // The numbers fix the order in which the built-in behaviours are added, whatever order they are
  // supplied in; one with another number is left out. Number 0 keeps its stored name,
  // untranslated.
  for (int32_t nr : {-6, -5, -4, -3, -2, -1, 0})
    for (TGedrag* g : gedragingen)
      if (g->Nr == nr) gedrag.push_back(rij(g, {nr == 0 ? g->Naam : Vertaal(g->Naam)}, {g->Naam}));
  for (TGedrag* g : n.GedragLijst)
    if (!g->Deleted) gedrag.push_back(rij(g, {g->Naam}));
  auto& groei = lijsten_[slGroei].Rijen;
  // The same scheme for growths, with -15 deliberately placed between -2 and -1.
  for (int32_t nr : {-5, -4, -3, -2, -15, -1, 0})
    for (TGroei* g : BuiltInLoadGrowths())
      if (g->Nr == nr) groei.push_back(rij(g, {Vertaal(g->Naam)}, {g->Naam}));
  for (TGroei* g : n.GroeiLijst)
    if (!g->Deleted) groei.push_back(rij(g, {g->Naam}));
  auto& patroon = lijsten_[slPatroon].Rijen;
  // The default pattern is added apart from the network's own patterns, so this list has at least
  // one row.
  patroon.push_back(rij(DefaultLoadPattern(), {DefaultLoadPattern()->Naam}));
  for (TPatroon* p : n.PatroonLijst)
    if (!p->Deleted) patroon.push_back(rij(p, {p->Naam}));
  for (TVariant* v : n.VariantLijst)
    if (!v->Deleted) lijsten_[slVariant].Rijen.push_back(rij(v, {v->Naam, v->Omschrijving}));
  for (TScenario* s : n.ScenarioLijst)
    if (!s->Deleted) lijsten_[slScenario].Rijen.push_back(rij(s, {s->Naam, s->Omschrijving}));
  // The large lists take part too, but are still empty here; VulGroteLijst sorts them after
  // filling.
  for (TSelectieTabel& t : lijsten_) SorteerTabel(t);
}

// Needs a network, which PaginaGetoond checks. Rows already present are kept with their order, so
// returning to a page costs nothing; a list that came out empty is simply tried again.
void TSelecteerKardon::VulGroteLijst(TSelecteerLijst l) {
  const TNetwerk& n = *netwerk_;
  std::vector<TSelectieRij>& rijen = lijsten_[l].Rijen;
  if (!rijen.empty()) return;
  TBusyScope bezig;
  // A branch end or switchgear without a node gives an empty cell.
  auto naam = [](const TKnooppunt* k) { return k ? k->Naam : std::string(); };
  switch (l) {
    case slKnooppunt:
      for (TKnooppunt* k : n.KnoopLijst) {
        if (!Gelijst(k)) continue;
        // A low-voltage node shows its phase voltage, like UnomCaption, but the choice follows
        // IsLowVoltageNode rather than the 1 kV limit. The row's number stays the stored voltage
        // in kV, so sorting is not affected by the conversion.
        const double v = IsLowVoltageNode(k) ? k->Unom * 1000 / std::sqrt(3.0) : k->Unom * 1000;
        TSelectieRij r{k, -1, {k->Naam, k->ID, k->ShortNaam, FormatFloatDecimals(0, false, v), BladenTekst(k)}, {}, k->Unom};
        rijen.push_back(std::move(r));
      }
      break;
    case slTak:
      // Three-winding transformers share the branch list but come from a list of their own.
      // Ordinary branches fill the third node cell with an empty text to keep the columns aligned.
      for (TDwTrafo* d : n.DwTrafoLijst)
        if (Gelijst(d))
          rijen.push_back({d, -1, {d->Naam, naam(d->FirstKnoop), naam(d->SecKnoop), naam(d->ThirdKnoop),
                                   GetThreeWindingTransformerWord(), BladenTekst(d)}});
      for (TTak* t : n.TakLijst)
        if (Gelijst(t))
          rijen.push_back({t, -1, {t->Naam, naam(t->FirstKnoop), naam(t->SecKnoop), "", GetBranchKindWordOf(t), BladenTekst(t)}});
      break;
    case slElement:
      for (TKnooppunt* k : n.KnoopLijst)
        for (TElement* e : k->ElementLijst)
          if (Gelijst(e)) rijen.push_back({e, -1, {e->Naam, k->Naam, GetElementKindWordOf(e), BladenTekst(e)}});
      break;
    case slSecundair:
      for (TSecundair* s : n.SecundairLijst)
        if (Gelijst(s))
          rijen.push_back({s, -1, {s->Naam, DescribeObject(s->KardonObject, 1), naam(GetSecondaryNode(s)),
                                   GetSecondaryKindWordOf(s), BladenTekst(s)}});
      break;
    default: return;
  }
  SorteerTabel(lijsten_[l]);
}

// Fills a large list on first view. A list marked too large waits until knop is true, which clears
// the mark for the rest of this showing; the short lists are ignored because FormShow has filled
// them.
void TSelecteerKardon::PaginaGetoond(TSelecteerLijst l, bool knop) {
  if (!netwerk_ || l > slSecundair) return;
  if (knop) teGroot_[l] = false;
  if (!teGroot_[l]) VulGroteLijst(l);
}

// Runs once per showing. Colours come from presentations in scope, each listed once in the order
// met; kleuren_ and kleurNamen_ grow together, so one index serves both.
void TSelecteerKardon::KleurPaginaGetoond() {
  if (!netwerk_ || kleurenGevuld_) return;
  kleurenGevuld_ = true;
  std::vector<uint32_t> gezien;
  VoorElkObject(*netwerk_, [&](TKardonObject* o) {
    for (const TKardonObjectPresentatie* p : o->Presentaties)
      if (TestPresentationVisibility(p, sheet_, mode_) &&
          std::find(gezien.begin(), gezien.end(), p->Kleur) == gezien.end())
        gezien.push_back(p->Kleur);
  });
  for (uint32_t k : gezien) {
    // The top bit marks a system colour, which has no fixed RGB value to offer.
    if (k & 0x80000000u) continue;  // a system colour
    kleuren_.push_back(k);
    std::string naam;
    WebColourName(k, naam);
    kleurNamen_.push_back(naam);
  }
}

// Sorting moves the rows, so row indices taken before the click no longer point to the same
// objects.
void TSelecteerKardon::ColumnClick(TSelecteerLijst l, int32_t kolom) {
  TSelectieTabel& t = lijsten_[l];
  t.Sort = KolomKlik(t.Sort, kolom);
  SorteerTabel(t);
}

// Each list in gekozen holds indices into its rows as they are sorted now. Every step below only
// writes the same value v, so objects that meet several criteria do no harm and the order of the
// steps does not matter after the initial clearing.
void TSelecteerKardon::OkButtonClick(const std::array<std::vector<int32_t>, SelecteerLijstAantal>& gekozen,
                                     bool dubbelGeklikt) {
  using namespace objectselectie_detail;
  dubbelGeklikt_ = dubbelGeklikt;
  if (!netwerk_) return;
  TBusyScope bezig;
  TNetwerk& n = *netwerk_;
  const bool v = selecteren_;
  const TSelecteerKardonKeuzes& k = Keuzes;
  // When selecting, the new choice replaces the old one within the scope, so this must come before
  // the first object is set. When deselecting, the unchosen objects keep their flag.
  if (v) DeselectObjects(n, sheet_, mode_);
  // Accepts null, so a branch or element without a node at some end needs no test by the caller.
  auto zet = [v](TKardonObject* o) {
    if (o) o->Selected = v;
  };
  auto element = [&](TElement* e, bool knoop) {
    zet(e);
    if (knoop) zet(e->Knooppunt);
  };
  // The branch list mixes two classes, so the kind code decides which cast is valid and whether
  // there are two or three nodes to take along.
  auto tak = [&](TKardonObject* o, bool knopen) {
    zet(o);
    if (!knopen) return;
    if (GetObjectKindCode(o) == okDwTrafo) {
      auto* d = static_cast<TDwTrafo*>(o);
      zet(d->FirstKnoop), zet(d->SecKnoop), zet(d->ThirdKnoop);
    } else {
      auto* t = static_cast<TTak*>(o);
      zet(t->FirstKnoop), zet(t->SecKnoop);
    }
  };
  // Indices outside the list are skipped. A large list that was never filled has no rows, so
  // nothing from it is set.
  auto rijen = [&](TSelecteerLijst l, auto doe) {
    for (int32_t i : gekozen[l])
      if (i >= 0 && static_cast<size_t>(i) < lijsten_[l].Rijen.size()) doe(lijsten_[l].Rijen[static_cast<size_t>(i)].Object);
  };
  // Nodes: rows, voltages and symbol.
  rijen(slKnooppunt, [&](void* o) { zet(static_cast<TKnooppunt*>(o)); });
  // The ticks use the same 1-based index as unom_. The voltages there are copies of the nodes' own
  // values, so exact comparison works: with 0.4 and 10 kV found, a tick at 2 sets the 10 kV nodes.
  for (TKnooppunt* knoop : n.KnoopLijst) {
    if (In(knoop))
      for (int32_t i = 1; i <= std::min(nUnom_, 15); ++i)
        if (k.Unom[static_cast<size_t>(i)] && knoop->Unom == unom_[static_cast<size_t>(i)]) zet(knoop);
    // A negative value means no symbol was chosen. The symbol belongs to a presentation, so the
    // scope is tested per presentation: one drawn this way on another sheet does not count when
    // only the current sheet is in scope.
    if (k.Symbool >= 0)
      for (const TKardonObjectPresentatie* p : knoop->Presentaties)
        if (TestPresentationVisibility(p, sheet_, mode_) &&
            static_cast<const TKnooppuntPresentatie*>(p)->Symbool == k.Symbool)
          zet(knoop);
  }
  // Elements: rows, kinds, house-connection parts, open switches.
  rijen(slElement, [&](void* o) { element(static_cast<TElement*>(o), k.ElementMetKnooppunt); });
  for (TKnooppunt* knoop : n.KnoopLijst)
    for (TElement* e : knoop->ElementLijst) {
      if (!In(e)) continue;
      const uint8_t soort = GetElementKindCode(e);
      if (k.ElementSoort[soort]) element(e, k.ElementMetKnooppunt);
      if (soort == ekAansluiting)
        for (int d = 0; d < AansluitingDeelAantal; ++d)
          if (k.AansluitingMet[static_cast<size_t>(d)] && AansluitingHeeftDeel(*static_cast<TAansluiting*>(e), d))
            element(e, k.ElementMetKnooppunt);
      // One open phase is enough; the element need not be disconnected entirely.
      if (k.ElementOpenSchakelaar && (!e->s_L1 || !e->s_L2 || !e->s_L3)) element(e, k.ElementMetKnooppunt);
    }
  // Branches and three-winding transformers.
  rijen(slTak, [&](void* o) { tak(static_cast<TKardonObject*>(o), k.TakMetKnooppunten); });
  for (TTak* t : n.TakLijst) {
    if (!In(t)) continue;
    if (k.TakSoort[GetBranchKindCode(t)]) tak(t, k.TakMetKnooppunten);
    // Any open phase at either end counts. Three-winding transformers, below, have one closed flag
    // per winding instead.
    if (k.TakOpenSchakelaars &&
        (!t->First_s_L1 || !t->First_s_L2 || !t->First_s_L3 || !t->Sec_s_L1 || !t->Sec_s_L2 || !t->Sec_s_L3))
      tak(t, k.TakMetKnooppunten);
  }
  for (TDwTrafo* d : n.DwTrafoLijst) {
    if (!In(d)) continue;
    if (k.DwTrafo) tak(d, k.TakMetKnooppunten);
    if (k.TakOpenSchakelaars && (!d->_FirstClosed || !d->_SecClosed || !d->_ThirdClosed)) tak(d, k.TakMetKnooppunten);
  }
  // Switchgear.
  rijen(slSecundair, [&](void* o) { zet(static_cast<TSecundair*>(o)); });
  for (TSecundair* s : n.SecundairLijst) {
    if (!In(s)) continue;
    const uint8_t soort = GetSecondaryKindCode(s);
    if (k.SecundairSoort[soort]) zet(s);
    // Only circuit breakers have protection functions, and the kind test also makes the cast
    // valid.
    if (soort == skVermogenSchakelaar)
      for (int f = 0; f < VermogenschakelaarFunctieAantal; ++f)
        if (k.VermogenschakelaarMet[static_cast<size_t>(f)] &&
            SchakelaarHeeftFunctie(*static_cast<TVermogenSchakelaar*>(s), f))
          zet(s);
  }
  rijen(slTekst, [&](void* o) { zet(static_cast<TKardonObject*>(o)); });
  rijen(slKader, [&](void* o) { zet(static_cast<TKardonObject*>(o)); });
  // A stored selection can hold objects outside the scope, so its members are tested one by one;
  // text and frame rows passed that test when they were listed.
  rijen(slSelectie, [&](void* o) {
    for (TKardonObject* lid : static_cast<TSelectie*>(o)->KardonObjecten)
      if (In(lid)) zet(lid);
  });
  // The shared objects choose the objects that use them.
  auto elementenMet = [&](auto gebruikt, bool knoop) {
    // The test for use is passed in, as is the option to take the node along, because behaviour,
    // growth and pattern each have an option of their own.
    for (TKnooppunt* kn : n.KnoopLijst)
      for (TElement* e : kn->ElementLijst)
        if (In(e) && gebruikt(e)) element(e, knoop);
  };
  auto kabelsMet = [&](auto gebruikt, bool knopen) {
    // The kind test must stay in front: it keeps other branches from being cast to TKabel.
    for (TTak* t : n.TakLijst)
      if (GetBranchKindCode(t) == tkKabel && In(t) && gebruikt(*static_cast<TKabel*>(t))) tak(t, knopen);
  };
  rijen(slGedrag, [&](void* o) {
    const auto* g = static_cast<const TGedrag*>(o);
    elementenMet([g](const TElement* e) { return GedragVan(e) == g; }, k.GedragMetKnooppunt);
  });
  rijen(slGroei, [&](void* o) {
    const auto* g = static_cast<const TGroei*>(o);
    elementenMet([g](const TElement* e) { return GebruiktGroei(e, g); }, k.GroeiMetKnooppunt);
    // Cables have growths in their loads and SAs. Behaviours, above, are sought only in elements.
    kabelsMet(
        [g](const TKabel& c) {
          return std::any_of(c.Belastingen.begin(), c.Belastingen.end(), [g](const TKabelBelasting* l) { return l->Groei == g; }) ||
                 std::any_of(c.SAs.begin(), c.SAs.end(), [g](const TKabelSA* s) { return s->Groei == g; });
        },
        k.GroeiMetKnooppunt);
  });
  rijen(slPatroon, [&](void* o) {
    const auto* p = static_cast<const TPatroon*>(o);
    elementenMet([p](const TElement* e) { return GebruiktPatroon(e, p); }, k.PatroonMetKnooppunt);
    kabelsMet([p](const TKabel& c) { return KabelGebruiktPatroon(c, p); }, k.PatroonMetKnooppunt);
  });
  rijen(slVariant, [&](void* o) {
    // An object that occurs in several items is just set again with the same value.
    for (const TVariantItem* item : static_cast<TVariant*>(o)->Items)
      if (In(item->KardonObject)) zet(item->KardonObject);
  });
  // Independent of the rows above: this takes the objects marked with Variant, whichever variant
  // they belong to.
  if (k.VariantObjecten)
    VoorElkObject(n, [&](TKardonObject* o) {
      if (!IsObjectDeleted(o) && In(o) && o->Variant) zet(o);
    });
  rijen(slScenario, [&](void* o) {
    for (const TScenarioItem* item : static_cast<TScenario*>(o)->Items)
      if (In(item->KardonObject)) zet(item->KardonObject);
  });
  // Colour: any presentation in scope drawn in it.
  if (k.Kleur >= 0 && static_cast<size_t>(k.Kleur) < kleuren_.size()) {
    const uint32_t kleur = kleuren_[static_cast<size_t>(k.Kleur)];
    VoorElkObject(n, [&](TKardonObject* o) {
      for (const TKardonObjectPresentatie* p : o->Presentaties)
        if (TestPresentationVisibility(p, sheet_, mode_) && p->Kleur == kleur) {
          zet(o);
          // One matching presentation settles the object, so the rest need no look.
          break;
        }
    });
  }
}

}  // namespace wexa
