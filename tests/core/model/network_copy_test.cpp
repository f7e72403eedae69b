// End to end over the model's foundation: a network built through the creation services
// only, copied whole, by subset and for a calculation; every reference of a copy must
// point into that copy (or at a built-in or a shared profile), correspond to the source's,
// and both networks must free cleanly in either order.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "platform/errors.h"
#include "modelfieldwalk.h"
#include "netwerkkopiebouw.h"

namespace wexa {
namespace {

using model_netcopy::NetCopyBouw;


// Takes the pointer by reference and sets it to null, so a test that uses the copy afterwards
// meets null instead of freed memory.
void NetCopyFree(TNetwerk*& n) {
  ClearNetwork(*n);
  FreeNetwork(n);
  n = nullptr;
}

// ---- What a network owns, and every reference it holds ----

std::unordered_set<const void*> NetCopyOwned(const TNetwerk& n) {
  // Collects the addresses that a reference within the network may name: sheets, objects, their
  // presentations and the shared records. Couplings, selections and dynamic cases are left out
  // because the reference walk reports nothing that points at them.
  std::unordered_set<const void*> own;
  auto objectWithPresentations = [&own](const TKardonObject* o) {
    // Stored through the base pointer, while the walk reports derived pointers. Both give the same
    // address only as long as the TKardonObject part sits at the start of each object.
    own.insert(o);
    for (const TKardonObjectPresentatie* p : o->Presentaties) own.insert(p);
  };
  for (const TSheet* s : n.SheetLijst) own.insert(s);
  for (const TKnooppunt* k : n.KnoopLijst) {
    objectWithPresentations(k);
    // Elements are in no list of the network itself and are reached through their node.
    for (const TElement* e : k->ElementLijst) objectWithPresentations(e);
  }
  for (const TTak* t : n.TakLijst) objectWithPresentations(t);
  for (const TDwTrafo* t : n.DwTrafoLijst) objectWithPresentations(t);
  for (const TSecundair* s : n.SecundairLijst) objectWithPresentations(s);
  for (const TTekst* t : n.TekstLijst) objectWithPresentations(t);
  for (const TKader* t : n.KaderLijst) objectWithPresentations(t);
  for (const TLegenda* t : n.LegendaLijst) objectWithPresentations(t);
  for (const auto* x : n.GedragLijst) own.insert(x);
  for (const auto* x : n.GroeiLijst) own.insert(x);
  for (const auto* x : n.PatroonLijst) own.insert(x);
  for (const auto* x : n.RailsysteemLijst) own.insert(x);
  for (const auto* x : n.VariantLijst) own.insert(x);
  for (const auto* x : n.ScenarioLijst) own.insert(x);
  return own;
}

using NetCopyRefFn = std::function<void(const std::string& where, const void* target)>;

// Reports the sheet of each presentation and then the links that its concrete kind adds. A node's
// presentation has just the sheet. The word Presentatie in the labels matters, because
// NetCopyExpectCorresponding uses it to recognise targets that are not network objects.
void NetCopyPresentationRefs(const TKardonObject& o, const std::string& who, const NetCopyRefFn& ref) {
  for (const TKardonObjectPresentatie* p : o.Presentaties) {
    ref(who + ".Sheet", p->Sheet);
    if (auto* ep = dynamic_cast<const TElementPresentatie*>(p)) ref(who + ".KnooppuntPresentatie", ep->KnooppuntPresentatie);
    if (auto* bp = dynamic_cast<const TTakPresentatie*>(p)) {
      ref(who + ".FirstKnooppuntPresentatie", bp->FirstKnooppuntPresentatie);
      ref(who + ".SecKnooppuntPresentatie", bp->SecKnooppuntPresentatie);
    }
    if (auto* dp = dynamic_cast<const TDwTrafoPresentatie*>(p)) {
      ref(who + ".FirstKnooppuntPresentatie", dp->FirstKnooppuntPresentatie);
      ref(who + ".SecKnooppuntPresentatie", dp->SecKnooppuntPresentatie);
      ref(who + ".ThirdKnooppuntPresentatie", dp->ThirdKnooppuntPresentatie);
    }
    if (auto* sp = dynamic_cast<const TSecundairPresentatie*>(p)) ref(who + ".KardonObjectPresentatie", sp->KardonObjectPresentatie);
  }
}

// Reports references even when they are null, so the walks over source and copy yield the same
// sequence and can be compared index by index. A new reference field in an element kind has to be
// added here, or the checks will not see it.
void NetCopyElementRefs(const TElement& e, const std::string& who, const NetCopyRefFn& ref) {
  ref(who + ".Knooppunt", e.Knooppunt);
  ref(who + ".Patroon", e.Patroon);
  ref(who + ".Profiel", e.Profiel);
  if (auto* x = dynamic_cast<const TBelasting*>(&e)) {
    ref(who + ".Gedrag", x->Gedrag);
    ref(who + ".Groei", x->Groei);
    ref(who + ".AardingsKnooppunt", x->AardingsKnooppunt);
  }
  if (auto* x = dynamic_cast<const TSyngen*>(&e)) {
    ref(who + ".RegelKnooppunt", x->RegelKnooppunt);
    ref(who + ".AardingsKnooppunt", x->AardingsKnooppunt);
  }
  if (auto* x = dynamic_cast<const TCondensator*>(&e)) {
    ref(who + ".AardingsKnooppunt", x->AardingsKnooppunt);
    // A measuring field is a secondary, so this reference leads from a node's element into
    // SecundairLijst.
    ref(who + ".ActiefFilter.Meetveld", x->ActiefFilter.Meetveld);
  }
  if (auto* x = dynamic_cast<const TPV*>(&e)) ref(who + ".Pregeling.Meetveld", x->Inverter.Pregeling.Meetveld);
  if (auto* x = dynamic_cast<const TAansluiting*>(&e)) {
    ref(who + ".Belasting.Groei", x->Belasting.Groei);
    ref(who + ".SA.Groei", x->SA.Groei);
    // The pattern slots are reported as 1 and 2, and slot 0 is not looked at.
    ref(who + ".SA.Patroon1", x->SA.Patroon[1]);
    ref(who + ".SA.Patroon2", x->SA.Patroon[2]);
    ref(who + ".Warmtepomp.Patroon", x->Warmtepomp.Patroon);
    ref(who + ".Laadpunt.Patroon", x->Laadpunt.Patroon);
    ref(who + ".LaadpuntPotentieel.Patroon", x->LaadpuntPotentieel.Patroon);
    ref(who + ".Opwekking.Patroon", x->Opwekking.Patroon);
    ref(who + ".PV.Patroon", x->PV.Patroon);
    ref(who + ".Windmolen.Patroon", x->Windmolen.Patroon);
    ref(who + ".Accu.Patroon", x->Accu.Patroon);
  }
}

// Both ends are reported for every branch; cables and transformers add their own references, while
// the other kinds report nothing more.
void NetCopyBranchRefs(const TTak& t, const std::string& who, const NetCopyRefFn& ref) {
  ref(who + ".FirstKnoop", t.FirstKnoop);
  ref(who + ".SecKnoop", t.SecKnoop);
  if (auto* k = dynamic_cast<const TKabel*>(&t)) {
    ref(who + ".PVPatroon", k->PVPatroon);
    // Loads of one cable share the same labels, so only their order in the list tells them apart
    // in the comparison.
    for (const auto* l : k->Belastingen) {
      ref(who + ".Belasting.Groei", l->Groei);
      ref(who + ".Belasting.Patroon", l->Patroon);
    }
    for (const auto* l : k->SAs) {
      ref(who + ".SA.Groei", l->Groei);
      ref(who + ".SA.Patroon1", l->Patroon[1]);
      ref(who + ".SA.Patroon2", l->Patroon[2]);
    }
    for (const auto* l : k->Warmtepompen) ref(who + ".Warmtepomp.Patroon", l->Patroon);
    for (const auto* l : k->Laadpunten) ref(who + ".Laadpunt.Patroon", l->Patroon);
  }
  if (auto* x = dynamic_cast<const TTrafo*>(&t)) {
    ref(who + ".AardingsKnooppunt1", x->AardingsKnooppunt1);
    ref(who + ".AardingsKnooppunt2", x->AardingsKnooppunt2);
    ref(who + ".RegelKnooppunt", x->SpanningsRegeling.RegelKnooppunt);
    ref(who + ".MasterTrafo", x->SpanningsRegeling.MasterTrafo);
    ref(who + ".TrapstandProfiel", x->TrapstandProfiel);
  }
}

// Every reference a network holds, the cross links left out (and the rail systems' when
// asked: a full copy leaves them out on purpose).
void NetCopyForEachRef(const TNetwerk& n, const NetCopyRefFn& ref, bool railSystems = true) {
  // The visiting order follows the lists and nothing else. Because of that, reference i of the
  // source and reference i of the copy belong together when the copy kept the order of the lists.
  for (const TKnooppunt* k : n.KnoopLijst) {
    // The label is made from the object's own name, so a copy that lost or changed a name already
    // differs in the label.
    const std::string who = "knoop " + k->Naam;
    if (railSystems) ref(who + ".Railsysteem", k->Railsysteem);
    // A node's lists are references too: an entry that still named a source branch would be caught
    // here.
    for (const auto* x : k->ElementLijst) ref(who + ".ElementLijst", x);
    for (const auto* x : k->FirstTakken) ref(who + ".FirstTakken", x);
    for (const auto* x : k->SecTakken) ref(who + ".SecTakken", x);
    for (const auto* x : k->FirstDwTrafos) ref(who + ".FirstDwTrafos", x);
    for (const auto* x : k->SecDwTrafos) ref(who + ".SecDwTrafos", x);
    for (const auto* x : k->ThirdDwTrafos) ref(who + ".ThirdDwTrafos", x);
    NetCopyPresentationRefs(*k, who, ref);
    for (const TElement* e : k->ElementLijst) {
      const std::string ew = who + " element " + std::to_string(e->SubNr);
      NetCopyElementRefs(*e, ew, ref);
      NetCopyPresentationRefs(*e, ew, ref);
    }
  }
  for (const TTak* t : n.TakLijst) {
    const std::string who = "tak " + t->Naam + " " + std::to_string(t->Nr);
    NetCopyBranchRefs(*t, who, ref);
    NetCopyPresentationRefs(*t, who, ref);
  }
  for (const TDwTrafo* t : n.DwTrafoLijst) {
    ref("dwtrafo.FirstKnoop", t->FirstKnoop);
    ref("dwtrafo.SecKnoop", t->SecKnoop);
    ref("dwtrafo.ThirdKnoop", t->ThirdKnoop);
    ref("dwtrafo.MasterDwTrafo", t->SpanningsRegeling.MasterDwTrafo);
    NetCopyPresentationRefs(*t, "dwtrafo", ref);
  }
  for (const TSecundair* s : n.SecundairLijst) {
    const std::string who = "secundair " + std::to_string(s->Nr);
    ref(who + ".KardonObject", s->KardonObject);
    NetCopyPresentationRefs(*s, who, ref);
    // Of the secondaries, only circuit breakers are asked for references to other secondaries; the
    // rest report their carrier and presentations.
    if (auto* v = dynamic_cast<const TVermogenSchakelaar*>(s)) {
      for (const auto& b : v->BlokkeerBeveiligingen) ref(who + ".BlokkeerSchakelaar", b.BlokkeerSchakelaar);
      for (const auto* x : v->ReserveSchakelaars) ref(who + ".ReserveSchakelaars", x);
      for (const auto* x : v->MeeneemSchakelaars) ref(who + ".MeeneemSchakelaars", x);
      for (const auto* x : v->Differentiaal.AndereMeetpunten) ref(who + ".AndereMeetpunten", x);
      ref(who + ".AnderMeetpunt", v->AardDifferentiaal.AnderMeetpunt);
    }
  }
  for (const TTekst* t : n.TekstLijst) NetCopyPresentationRefs(*t, "tekst", ref);
  for (const TKader* t : n.KaderLijst) NetCopyPresentationRefs(*t, "kader", ref);
  for (const TLegenda* t : n.LegendaLijst) NetCopyPresentationRefs(*t, "legenda", ref);
  for (const TSelectie* s : n.SelectieLijst)
    for (const auto* x : s->KardonObjecten) ref("selectie", x);
  // Leaves out the other half of the relation: without railSystems neither the node's system nor
  // the system's nodes are reported.
  if (railSystems)
    for (const TRailSysteem* r : n.RailsysteemLijst)
      for (const auto* x : r->Knooppunten) ref("rail", x);
  for (const TMutueel* m : n.MutueelLijst) {
    ref("koppeling.Verbinding1", m->Verbinding1);
    ref("koppeling.Verbinding2", m->Verbinding2);
  }
  // The items name objects anywhere in the network, so they are visited after the objects
  // themselves and with one label for all.
  for (const TVariant* v : n.VariantLijst)
    for (const auto* i : v->Items) ref("variant item", i->KardonObject);
  for (const TScenario* s : n.ScenarioLijst)
    for (const auto* i : s->Items) ref("scenario item", i->KardonObject);
  for (const TDynamischenCasus* c : n.DynamischenLijst)
    for (const auto* g : c->Gebeurtenissen) ref("gebeurtenis", g->KardonObject);
  // These two are reported for any network, even an empty one.
  ref("Instelling.Variant", n.Instelling.Variant);
  ref("Instelling.Scenario", n.Instelling.Scenario);
}

// Compares addresses, not contents: an equal duplicate of a built-in growth does not count as
// shared. The fixture's own profile is on the list because copies keep pointing at it.
bool NetCopyIsShared(const void* p, const NetCopyBouw& b) {
  for (const TGedrag* g : BuiltInLoadBehaviours())
    if (p == g) return true;
  for (const TGroei* g : BuiltInLoadGrowths())
    if (p == g) return true;
  return p == DefaultLoadPattern() || p == &b.profiel;
}

// Every reference of the copy lies in the copy or is shared; none lies in the source.
void NetCopyExpectSelfContained(const TNetwerk& copy, const NetCopyBouw& b) {
  // Both address sets are made before the walk, so a stray pointer can be reported as leading into
  // the source or merely out of the copy.
  const auto inCopy = NetCopyOwned(copy);
  const auto inSource = NetCopyOwned(*b.net);
  int checked = 0;
  NetCopyForEachRef(copy, [&](const std::string& where, const void* target) {
    ++checked;
    // Null passes here, as a subset may lose references on purpose. A reference lost from a whole
    // copy is caught by NetCopyExpectCorresponding.
    if (target == nullptr) return;
    EXPECT_FALSE(inSource.contains(target)) << where << " points into the source";
    EXPECT_TRUE(inCopy.contains(target) || NetCopyIsShared(target, b)) << where << " points outside the copy";
  });
  // Guards against passing on nothing: for an empty copy the walk would report just the two study
  // settings, and neither expectation above would mean much.
  EXPECT_GT(checked, 40);
}

// The same walk over source and copy, reference by reference: where the source names an
// object, the copy names that object's copy (or, for shared ones, the same object).
void NetCopyExpectCorresponding(const TNetwerk& source, const TNetwerk& copy, const NetCopyBouw& b) {
  // Both walks are recorded in full before anything is compared, each reference with its label and
  // target.
  std::vector<std::pair<std::string, const void*>> s;
  std::vector<std::pair<std::string, const void*>> c;
  // Rail systems are left out because a whole copy does not connect them to nodes, so the source
  // would report references that the copy lacks.
  NetCopyForEachRef(source, [&s](const std::string& w, const void* t) { s.emplace_back(w, t); }, false);
  NetCopyForEachRef(copy, [&c](const std::string& w, const void* t) { c.emplace_back(w, t); }, false);
  // The index-by-index comparison below makes sense only when both walks have the same length, so
  // the check stops here otherwise.
  ASSERT_EQ(s.size(), c.size());
  // Presentations and sheets have no cross link: they correspond by position.
  std::unordered_map<const void*, const void*> byPosition;
  for (std::size_t i = 0; i < source.SheetLijst.size(); ++i) byPosition[source.SheetLijst[i]] = copy.SheetLijst[i];
  // Pairs the presentations of one object with those of its copy by index; at() throws when the
  // copy has fewer.
  auto presentationsOf = [&byPosition](const TKardonObject* from, const TKardonObject* to) {
    for (std::size_t i = 0; i < from->Presentaties.size(); ++i) byPosition[from->Presentaties[i]] = to->Presentaties.at(i);
  };
  // Only the presentations of nodes and branches are paired, since those are the ones that other
  // presentations name in the fixture: elements and branches name a node's, secondaries a
  // branch's.
  for (std::size_t i = 0; i < source.KnoopLijst.size(); ++i) presentationsOf(source.KnoopLijst[i], copy.KnoopLijst[i]);
  for (std::size_t i = 0; i < source.TakLijst.size(); ++i) presentationsOf(source.TakLijst[i], copy.TakLijst[i]);
  // Behaviours, growths, patterns, rail systems, variants and scenarios are paired by place as
  // well. This relies on the copy keeping the order of these lists.
  for (std::size_t i = 0; i < source.GedragLijst.size(); ++i) byPosition[source.GedragLijst[i]] = copy.GedragLijst[i];
  for (std::size_t i = 0; i < source.GroeiLijst.size(); ++i) byPosition[source.GroeiLijst[i]] = copy.GroeiLijst[i];
  for (std::size_t i = 0; i < source.PatroonLijst.size(); ++i) byPosition[source.PatroonLijst[i]] = copy.PatroonLijst[i];
  for (std::size_t i = 0; i < source.RailsysteemLijst.size(); ++i)
    byPosition[source.RailsysteemLijst[i]] = copy.RailsysteemLijst[i];
  for (std::size_t i = 0; i < source.VariantLijst.size(); ++i) byPosition[source.VariantLijst[i]] = copy.VariantLijst[i];
  for (std::size_t i = 0; i < source.ScenarioLijst.size(); ++i)
    byPosition[source.ScenarioLijst[i]] = copy.ScenarioLijst[i];
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Stops when the labels differ, because from there on the two walks would be talking about
    // different references.
    ASSERT_EQ(s[i].first, c[i].first);
    const void* target = s[i].second;
    if (target == nullptr || NetCopyIsShared(target, b)) {
      // A null stays null, and a built-in or the shared profile must be the very same address in
      // the copy.
      EXPECT_EQ(c[i].second, target) << s[i].first;
    } else if (auto it = byPosition.find(target); it != byPosition.end()) {
      EXPECT_EQ(c[i].second, it->second) << s[i].first;
    } else if (s[i].first.find("Presentatie") == std::string::npos) {
      // What is left here is a network object, which makes the cast from void valid. For example,
      // the grounding node of wonen is mv, which is not in byPosition, so the copy must name mv's
      // CopyObject.
      const auto* object = static_cast<const TKardonObject*>(target);
      EXPECT_EQ(c[i].second, object->CopyObject) << s[i].first;
    }
  }
}

// ---- Values: a copied object equals its source in every field the copies take ----

template <class T>
void NetCopyExpectSameValues(T& source, T& copy, const std::set<std::string>& notCopied, const std::string& what) {
  // Turns both objects into a map from field path to value, so the comparison needs no list of
  // fields of its own. Only paths of the source are checked; a path that exists in the copy alone
  // is not reported.
  const auto from = model_fieldwalk::RecordFields(source, false);
  const auto to = model_fieldwalk::RecordFields(copy, false);
  for (const auto& [path, value] : from) {
    // Fields that a copy is meant to leave out or to translate are named in notCopied and skipped
    // by path.
    if (model_fieldwalk::IsExcluded(path, notCopied)) continue;
    // The marker text keeps a missing path apart from one that is present with an empty value.
    EXPECT_EQ(to.count(path) ? to.at(path) : "(absent)", value) << what << ": " << path;
  }
}

// Calls f with source and copy as their concrete class.
template <class F>
void NetCopyAsKind(TTak& s, TTak& c, F f) {
  // The kind is taken from the source and both objects are cast to it, so the caller must pass a
  // pair of the same kind. The concrete type lets the field walk see the derived class's own
  // fields and not just those of TTak.
  switch (GetBranchKindCode(&s)) {
    case tkVerbinding: f(static_cast<TVerbinding&>(s), static_cast<TVerbinding&>(c)); break;
    case tkKabel: f(static_cast<TKabel&>(s), static_cast<TKabel&>(c)); break;
    case tkTrafo: f(static_cast<TTrafo&>(s), static_cast<TTrafo&>(c)); break;
    case tkSmoorSpoel: f(static_cast<TSmoorSpoel&>(s), static_cast<TSmoorSpoel&>(c)); break;
    case tkSpecialTrafo: f(static_cast<TSpecialTrafo&>(s), static_cast<TSpecialTrafo&>(c)); break;
    case tkLink: f(static_cast<TLink&>(s), static_cast<TLink&>(c)); break;
    default: FAIL() << "branch of no kind";
  }
}
template <class F>
void NetCopyAsKind(TElement& s, TElement& c, F f) {
  // Holds the six element kinds that NetCopyBouw creates. A fixture with another kind fails in the
  // default branch until a case is added for it.
  switch (GetElementKindCode(&s)) {
    case ekNetvoeding: f(static_cast<TNetvoeding&>(s), static_cast<TNetvoeding&>(c)); break;
    case ekSyngen: f(static_cast<TSyngen&>(s), static_cast<TSyngen&>(c)); break;
    case ekBelasting: f(static_cast<TBelasting&>(s), static_cast<TBelasting&>(c)); break;
    case ekCondensator: f(static_cast<TCondensator&>(s), static_cast<TCondensator&>(c)); break;
    case ekAansluiting: f(static_cast<TAansluiting&>(s), static_cast<TAansluiting&>(c)); break;
    case ekPV: f(static_cast<TPV&>(s), static_cast<TPV&>(c)); break;
    default: FAIL() << "an element kind the test network does not hold";
  }
}
template <class F>
void NetCopyAsKind(TSecundair& s, TSecundair& c, F f) {
  // The overload is chosen by the static base type of the arguments, so the callers for branches,
  // elements and secondaries look alike.
  switch (GetSecondaryKindCode(&s)) {
    case skMeetveld: f(static_cast<TMeetveld&>(s), static_cast<TMeetveld&>(c)); break;
    case skLastSchakelaar: f(static_cast<TLastSchakelaar&>(s), static_cast<TLastSchakelaar&>(c)); break;
    case skSmeltVeiligheid: f(static_cast<TSmeltVeiligheid&>(s), static_cast<TSmeltVeiligheid&>(c)); break;
    case skVermogenSchakelaar: f(static_cast<TVermogenSchakelaar&>(s), static_cast<TVermogenSchakelaar&>(c)); break;
    case skVerklikker: f(static_cast<TVerklikker&>(s), static_cast<TVerklikker&>(c)); break;
    default: FAIL() << "secondary of no kind";
  }
}

// Walks source and copy in parallel and compares each pair by value, with its own list of excluded
// fields for each sort of object. References are left to the correspondence check, which knows how
// they translate.
void NetCopyExpectEqualValues(TNetwerk& source, TNetwerk& copy) {
  using namespace model_fieldwalk;
  // Sizes are asserted before the loops that use plain indexing; lists without such an assertion
  // use at(), which throws when the copy is shorter.
  ASSERT_EQ(copy.KnoopLijst.size(), source.KnoopLijst.size());
  for (std::size_t i = 0; i < source.KnoopLijst.size(); ++i) {
    TKnooppunt& s = *source.KnoopLijst[i];
    TKnooppunt& c = *copy.KnoopLijst[i];
    NetCopyExpectSameValues(s, c, kNodeNotCopied, "node " + s.Naam);
    ASSERT_EQ(c.ElementLijst.size(), s.ElementLijst.size());
    for (std::size_t j = 0; j < s.ElementLijst.size(); ++j)
      NetCopyAsKind(*s.ElementLijst[j], *c.ElementLijst[j], [&](auto& se, auto& ce) {
        // The generic lambda is instantiated for each concrete element type, so se and ce are, for
        // instance, two TBelasting objects here.
        NetCopyExpectSameValues(se, ce, kElementNotCopied, "element at " + s.Naam);
      });
  }
  ASSERT_EQ(copy.TakLijst.size(), source.TakLijst.size());
  for (std::size_t i = 0; i < source.TakLijst.size(); ++i)
    NetCopyAsKind(*source.TakLijst[i], *copy.TakLijst[i],
                  [](auto& s, auto& c) { NetCopyExpectSameValues(s, c, kBranchNotCopied, "branch " + s.Naam); });
  for (std::size_t i = 0; i < source.DwTrafoLijst.size(); ++i)
    NetCopyExpectSameValues(*source.DwTrafoLijst[i], *copy.DwTrafoLijst.at(i), kThreeWindingNotCopied, "dwtrafo");
  ASSERT_EQ(copy.SecundairLijst.size(), source.SecundairLijst.size());
  for (std::size_t i = 0; i < source.SecundairLijst.size(); ++i)
    NetCopyAsKind(*source.SecundairLijst[i], *copy.SecundairLijst[i],
                  [](auto& s, auto& c) { NetCopyExpectSameValues(s, c, kSecondaryNotCopied, "secondary"); });
  for (std::size_t i = 0; i < source.TekstLijst.size(); ++i)
    NetCopyExpectSameValues(*source.TekstLijst[i], *copy.TekstLijst.at(i), kBaseNotCopied, "text");
  for (std::size_t i = 0; i < source.KaderLijst.size(); ++i)
    NetCopyExpectSameValues(*source.KaderLijst[i], *copy.KaderLijst.at(i), kBaseNotCopied, "frame");
  for (std::size_t i = 0; i < source.LegendaLijst.size(); ++i)
    NetCopyExpectSameValues(*source.LegendaLijst[i], *copy.LegendaLijst.at(i), kBaseNotCopied, "legend");
  // NetwerkSheet is the single sheet field that is excluded from the comparison; the others have
  // to match.
  for (std::size_t i = 0; i < source.SheetLijst.size(); ++i)
    NetCopyExpectSameValues(*source.SheetLijst[i], *copy.SheetLijst.at(i), {"NetwerkSheet"}, "sheet");
}

// ---- Whole copy ----

TEST(NetworkCopyEndToEnd, WholeCopyIsSelfContainedAndEqual) {
  // Runs the three general checks first and then looks at single values by hand, so an error in
  // the field or reference walk itself would not go unnoticed.
  NetCopyBouw b;
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(*b.net, *copy, true);

  NetCopyExpectSelfContained(*copy, b);
  NetCopyExpectCorresponding(*b.net, *copy, b);
  NetCopyExpectEqualValues(*b.net, *copy);

  // Same counts and values, own parts.
  ASSERT_EQ(copy->KnoopLijst.size(), b.net->KnoopLijst.size());
  ASSERT_EQ(copy->TakLijst.size(), b.net->TakLijst.size());
  ASSERT_EQ(copy->SecundairLijst.size(), b.net->SecundairLijst.size());
  EXPECT_EQ(copy->SheetLijst.size(), 2u);
  for (std::size_t i = 0; i < copy->KnoopLijst.size(); ++i) {
    const TKnooppunt* s = b.net->KnoopLijst[i];
    const TKnooppunt* c = copy->KnoopLijst[i];
    EXPECT_EQ(c->Nr, s->Nr);
    EXPECT_EQ(c->Naam, s->Naam);
    EXPECT_EQ(c->Bijzonderheden, s->Bijzonderheden);
    EXPECT_EQ(c->Presentaties.size(), s->Presentaties.size());
    EXPECT_EQ(c->ElementLijst.size(), s->ElementLijst.size());
    // The cross link runs both ways after a copy, source to copy and copy to source.
    EXPECT_EQ(s->CopyObject, c);
    EXPECT_EQ(c->CopyObject, s);
    EXPECT_EQ(c->Railsysteem, nullptr);  // a full copy leaves rail systems without nodes
  }
  auto* kabel = static_cast<TKabel*>(b.kabel->CopyObject);
  ASSERT_EQ(kabel->Kabeldelen.size(), 2u);
  // Different addresses with equal contents show a deep copy. Had the copy shared the cable type,
  // clearing both networks would free it twice.
  EXPECT_NE(kabel->Kabeldelen[0]->Kabeltype, b.kabel->Kabeldelen[0]->Kabeltype);
  EXPECT_EQ(*kabel->Kabeldelen[0]->Kabeltype, *b.kabel->Kabeldelen[0]->Kabeltype);
  EXPECT_EQ(kabel->Kabeldelen[1]->Lengte, 80.0);
  EXPECT_EQ(kabel->Kabeldelen[0]->GeoSerie.size(), 1u);
  EXPECT_NE(kabel->Kabeldelen[0]->GeoSerie[0], b.kabel->Kabeldelen[0]->GeoSerie[0]);
  ASSERT_EQ(kabel->Moffen.size(), 1u);
  // The same pattern one level deeper: the joint and the geo point inside it both have to be new
  // objects.
  EXPECT_NE(kabel->Moffen[0]->GeoPunt, b.kabel->Moffen[0]->GeoPunt);
  EXPECT_EQ(kabel->Moffen[0]->GeoPunt->X, 5.0);
  EXPECT_EQ(kabel->SAs.at(0)->Aantal, 12);
  EXPECT_NE(kabel->SAs.at(0)->Belastingtype, b.kabel->SAs.at(0)->Belastingtype);
  auto* frame = copy->KaderLijst.at(0);
  ASSERT_NE(frame->Picture, nullptr);
  // The picture is held by a pointer as well, so the copy needs an own one with the same bytes.
  EXPECT_NE(frame->Picture, b.kader->Picture);
  EXPECT_EQ(*frame->Picture, *b.kader->Picture);
  EXPECT_EQ(copy->LegendaLijst.at(0)->Cellen.size(), 2u);

  // Blocking entries, lists and the study setting.
  auto* s1 = static_cast<TVermogenSchakelaar*>(b.schakelaar1->CopyObject);
  ASSERT_EQ(s1->BlokkeerBeveiligingen.size(), 3u);
  // The first and last entries together show that the breaker is translated while the plain index,
  // here 3, is carried over as it is.
  EXPECT_EQ(s1->BlokkeerBeveiligingen[0].BlokkeerSchakelaar, b.schakelaar2->CopyObject);
  EXPECT_EQ(s1->BlokkeerBeveiligingen[2].BlokkeerSubIndex, 3);
  EXPECT_EQ(copy->Instelling.Variant, copy->VariantLijst.at(0));
  EXPECT_EQ(copy->Instelling.Scenario, copy->ScenarioLijst.at(0));
  EXPECT_EQ(copy->Instelling.Jaar, 2030);
  EXPECT_EQ(copy->DynamischenLijst.at(0)->Gebeurtenissen.at(0)->CloseBreakerSoort, cbAB);
  // The whole copy keeps all five selected objects, because each of them has a partner.
  EXPECT_EQ(copy->SelectieLijst.at(0)->KardonObjecten.size(), 5u);
  EXPECT_EQ(copy->MutueelLijst.size(), 1u);
  EXPECT_EQ(copy->Commentaar, b.net->Commentaar);
  EXPECT_EQ(copy->Eigenschappen.Klant, "Netbeheer");
  EXPECT_EQ(copy->Eigenschappen.Historie, b.net->Eigenschappen.Historie);
  EXPECT_EQ(copy->FileNaam, b.net->FileNaam);
  EXPECT_EQ(copy->Valuta, "EUR");

  // No results.
  EXPECT_TRUE(copy->Resultaten.Empty());
  // The source has a result on mv and a set flag, so these expectations test that something was
  // left behind.
  for (const TKnooppunt* k : copy->KnoopLijst) {
    EXPECT_EQ(k->LFResult, nullptr);
    EXPECT_TRUE(k->Resultaten.Empty());
  }

  NetCopyFree(copy);
}

// The loads' behaviours: a built-in stays the built-in, a network's own one becomes the
// copy's of the same number.
TEST(NetworkCopyEndToEnd, BehavioursAreFoundAgainByNumber) {
  NetCopyBouw b;
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(*b.net, *copy, true);
  auto* wonen = static_cast<TBelasting*>(b.wonen->CopyObject);
  auto* eigen = static_cast<TBelasting*>(b.eigen->CopyObject);
  // The same address is expected and not an equal object, since the built-in belongs to no
  // network.
  EXPECT_EQ(wonen->Gedrag, b.wonen->Gedrag);
  EXPECT_EQ(wonen->Gedrag->Nr, -4);
  EXPECT_EQ(eigen->Gedrag, copy->GedragLijst.at(0));
  EXPECT_EQ(eigen->Gedrag->Nr, b.gedrag->Nr);
  // Equal numbers with different addresses: the number is how the copy's own behaviour is
  // recognised.
  EXPECT_NE(eigen->Gedrag, b.gedrag);
  EXPECT_EQ(eigen->Profiel, &b.profiel);  // profiles stay shared
  EXPECT_EQ(eigen->Groei, copy->GroeiLijst.at(0));
  // The fixture never sets a growth on this load, so the copy is expected to name the built-in
  // default.
  EXPECT_EQ(wonen->Groei, DefaultLoadGrowth());
  NetCopyFree(copy);
}

// ---- Subset ----

TEST(NetworkCopyEndToEnd, SubsetCopyDropsWhatLostItsObject) {
  NetCopyBouw b;
  // The medium-voltage side with the transformer and its breaker; not the cable, its end
  // node, the second line or the breaker on the cable.
  for (TKardonObject* o : std::initializer_list<TKardonObject*>{b.mv, b.mv2, b.ls, b.voeding, b.wonen, b.trafo, b.lijn1,
                                                               b.schakelaar1, b.meetveld, b.tekst, b.pv})
    o->LLBool[2] = true;
  TNetwerk* copy = CreateNetwork();
  // The 2 selects LLBool[2], the mark set in the loop above. The self-containment check that
  // follows must hold for a subset just as for a whole copy.
  CopyNetworkFiltered(*b.net, *copy, true, 2);

  NetCopyExpectSelfContained(*copy, b);
  EXPECT_EQ(copy->KnoopLijst.size(), 3u);
  EXPECT_EQ(copy->TakLijst.size(), 2u);  // transformer and first line
  EXPECT_EQ(copy->SheetLijst.size(), 2u);  // every sheet, whatever the subset
  EXPECT_EQ(copy->KaderLijst.size(), 0u);
  // No mark and therefore no copy, which leaves the source object without a link.
  EXPECT_EQ(b.kabel->CopyObject, nullptr);
  EXPECT_EQ(b.eigen->CopyObject, nullptr);  // at a copied node, but not marked

  auto* s1 = static_cast<TVermogenSchakelaar*>(b.schakelaar1->CopyObject);
  ASSERT_NE(s1, nullptr);
  ASSERT_EQ(s1->BlokkeerBeveiligingen.size(), 1u);  // only the entry naming itself stays
  // Of the entries {1, schakelaar2, 2}, {2, schakelaar1, 1} and {3, schakelaar2, 3}, the first and
  // third name the breaker on the cable, which was left out. A SubIndex of 2 proves that the right
  // one survived.
  EXPECT_EQ(s1->BlokkeerBeveiligingen[0].SubIndex, 2);
  EXPECT_EQ(s1->BlokkeerBeveiligingen[0].BlokkeerSchakelaar, s1);
  EXPECT_TRUE(s1->ReserveSchakelaars.empty());
  // The list held schakelaar2 and the breaker itself, so one of two remains, translated to the
  // copy.
  ASSERT_EQ(s1->MeeneemSchakelaars.size(), 1u);
  EXPECT_EQ(s1->MeeneemSchakelaars[0], s1);
  ASSERT_EQ(s1->Differentiaal.AndereMeetpunten.size(), 1u);
  EXPECT_EQ(s1->Differentiaal.AndereMeetpunten[0], b.meetveld->CopyObject);
  // A list drops an entry that lost its object, whereas a single reference like this one becomes
  // null.
  EXPECT_EQ(s1->AardDifferentiaal.AnderMeetpunt, nullptr);

  EXPECT_TRUE(copy->MutueelLijst.empty());  // one of its two lines is not in the subset
  ASSERT_EQ(copy->VariantLijst.at(0)->Items.size(), 2u);  // the item of the cable is gone
  // The remaining items keep their order: mv2 was second and wonen third, and they are now first
  // and second.
  EXPECT_EQ(copy->VariantLijst.at(0)->Items[0]->KardonObject, b.mv2->CopyObject);
  EXPECT_EQ(copy->VariantLijst.at(0)->Items[1]->KardonObject, b.wonen->CopyObject);
  // The only item named eigen, which is not marked. The scenario itself stays, just without items.
  EXPECT_TRUE(copy->ScenarioLijst.at(0)->Items.empty());
  // The event acts on schakelaar1, which is in the subset, so it is kept.
  ASSERT_EQ(copy->DynamischenLijst.at(0)->Gebeurtenissen.size(), 1u);
  EXPECT_EQ(copy->SelectieLijst.at(0)->KardonObjecten.size(), 2u);  // the node and the text

  auto* pv = static_cast<TPV*>(b.pv->CopyObject);
  // pv is marked, yet its node lsEind is not. An element without its node cannot be placed, so the
  // mark alone is not enough.
  EXPECT_EQ(pv, nullptr);  // its node is not in the subset
  NetCopyFree(copy);
}

// A branch needs both of its end nodes. The cable runs from ls to lsEind and only ls is marked, so
// the call is refused as a whole instead of leaving a branch with an open end.
TEST(NetworkCopyEndToEnd, SubsetThatLeavesOutANodeOfACopiedBranchCopiesNothing) {
  NetCopyBouw b;
  b.kabel->LLBool[1] = true;
  b.ls->LLBool[1] = true;  // but not its second node
  TNetwerk* copy = CreateNetwork();
  EXPECT_THROW(CopyNetworkFiltered(*b.net, *copy, true, 1), EWexaError);
  EXPECT_TRUE(copy->KnoopLijst.empty());
  // Sheets are copied whatever the subset is, so an empty sheet list shows that the check ran
  // before the first thing was copied.
  EXPECT_TRUE(copy->SheetLijst.empty());
  EXPECT_EQ(b.kabel->CopyObject, nullptr);
  NetCopyFree(copy);
}

// ---- For a calculation ----

TEST(NetworkCopyEndToEnd, CalculationCopyIsLightAndKeepsTheDeletedState) {
  NetCopyBouw b;
  // A deleted node takes its elements and branches with it.
  for (TKardonObjectPresentatie* p : b.huis->Presentaties) p->Deleted = true;
  // A recognisable number in a calculation field, read back at the end to show that this copy
  // takes it along.
  b.aansluiting->PBReal[1] = 42.0f;
  TNetwerk* copy = CreateNetwork();
  CopyNetworkForCalculation(*b.net, *copy);

  NetCopyExpectSelfContained(*copy, b);
  EXPECT_TRUE(copy->SheetLijst.empty());
  EXPECT_TRUE(copy->TekstLijst.empty());
  EXPECT_TRUE(copy->SelectieLijst.empty());
  EXPECT_TRUE(copy->Commentaar.Empty());
  EXPECT_EQ(copy->KnoopLijst.size(), b.net->KnoopLijst.size());
  for (std::size_t i = 0; i < copy->KnoopLijst.size(); ++i) {
    const TKnooppunt* s = b.net->KnoopLijst[i];
    const TKnooppunt* c = copy->KnoopLijst[i];
    EXPECT_TRUE(c->Presentaties.empty());
    EXPECT_TRUE(c->Bijzonderheden.Empty());
    // The Deleted marks sit on presentations, and this copy has none. The deleted state therefore
    // has to reach the copy in another way, and the predicate must give the same answer on both
    // sides.
    EXPECT_EQ(IsNodeDeleted(c), IsNodeDeleted(s)) << s->Naam;
  }
  EXPECT_TRUE(IsNodeDeleted(static_cast<TKnooppunt*>(b.huis->CopyObject)));
  EXPECT_FALSE(IsNodeDeleted(static_cast<TKnooppunt*>(b.mv->CopyObject)));
  // The presentation of huiskabel was not marked itself. The cable counts as deleted because its
  // second node, huis, is.
  EXPECT_TRUE(IsBranchDeleted(static_cast<TTak*>(b.huiskabel->CopyObject)));
  EXPECT_FALSE(IsBranchDeleted(static_cast<TTak*>(b.kabel->CopyObject)));
  EXPECT_FALSE(IsSecondaryDeleted(static_cast<TSecundair*>(b.zekering->CopyObject)));
  EXPECT_FALSE(IsElementDeleted(static_cast<TElement*>(b.aansluiting->CopyObject)));

  // Rail systems take their nodes again.
  auto* mv = static_cast<TKnooppunt*>(b.mv->CopyObject);
  ASSERT_NE(mv->Railsysteem, nullptr);
  // Unlike the whole copy, which leaves this null, a calculation copy connects node and rail
  // system on both sides.
  EXPECT_EQ(mv->Railsysteem, copy->RailsysteemLijst.at(0));
  EXPECT_EQ(mv->Railsysteem->Knooppunten, std::vector<TKnooppunt*>{mv});

  // Light: no joints, no geo series, but a house connection's geo series comes along.
  auto* kabel = static_cast<TKabel*>(b.kabel->CopyObject);
  // The source cable has one joint, one geo series and a point in its first part, so each empty
  // list here is something left out.
  EXPECT_TRUE(kabel->Moffen.empty());
  EXPECT_TRUE(kabel->GeoSeriesLijst.empty());
  EXPECT_TRUE(kabel->Kabeldelen.at(0)->GeoSerie.empty());
  auto* aansluiting = static_cast<TAansluiting*>(b.aansluiting->CopyObject);
  EXPECT_EQ(aansluiting->GeoSerie.size(), 1u);
  EXPECT_EQ(aansluiting->PBReal[1], 42.0f);

  // Items whose object has no copy stay, without object; here every object has one.
  EXPECT_EQ(copy->VariantLijst.at(0)->Items.size(), 3u);
  EXPECT_EQ(copy->Instelling.Variant, copy->VariantLijst.at(0));
  NetCopyFree(copy);
}

// ---- Freeing in either order; the cross links never name a freed object ----

TEST(NetworkCopyEndToEnd, FreeingTheSourceFirstClearsTheCopiesLinks) {
  // Allocated on the heap so that the source can be destroyed in the middle of the test, before
  // its copies.
  auto* b = new NetCopyBouw();
  TNetwerk* copy1 = CreateNetwork();
  TNetwerk* copy2 = CreateNetwork();
  CopyNetworkForCalculation(*b->net, *copy1);
  CopyNetworkForCalculation(*b->net, *copy2);
  // Both copies name their source; the source names the newer copy.
  EXPECT_EQ(copy1->KnoopLijst[0]->CopyObject, b->net->KnoopLijst[0]);
  EXPECT_EQ(copy2->KnoopLijst[0]->CopyObject, b->net->KnoopLijst[0]);
  EXPECT_EQ(b->net->KnoopLijst[0]->CopyObject, copy2->KnoopLijst[0]);

  delete b;  // empties and frees the source
  for (TNetwerk* copy : {copy1, copy2}) {
    // The source's single CopyObject led to copy2 only. Clearing the links of copy1 too shows that
    // older copies are reached as well, and not just the one the source names.
    for (const TKnooppunt* k : copy->KnoopLijst) EXPECT_EQ(k->CopyObject, nullptr);
    for (const TTak* t : copy->TakLijst) EXPECT_EQ(t->CopyObject, nullptr);
    for (const TSecundair* s : copy->SecundairLijst) EXPECT_EQ(s->CopyObject, nullptr);
  }
  // Both copies have no partner left at this point, and emptying them must cope with null links.
  NetCopyFree(copy1);
  NetCopyFree(copy2);
}

// Puts the freed network in the middle of a chain: it is a copy of the fixture's network and at
// the same time the source of copyOfCopy, so it has partners on two sides.
TEST(NetworkCopyEndToEnd, FreeingACopyFirstClearsTheSourcesLinks) {
  NetCopyBouw b;
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(*b.net, *copy, true);
  TNetwerk* copyOfCopy = CreateNetwork();
  // After this call the objects in copy name their partners in copyOfCopy, while the fixture's
  // objects still name those in copy. Freeing copy has to clear both sides, although its own links
  // now lead to one of them only.
  CopyNetwork(*copy, *copyOfCopy, false);
  NetCopyFree(copy);
  for (const TKnooppunt* k : b.net->KnoopLijst) {
    EXPECT_EQ(k->CopyObject, nullptr);
    // Elements are checked separately, as they hang under their nodes and are easily missed when
    // only the network's own lists are walked.
    for (const TElement* e : k->ElementLijst) EXPECT_EQ(e->CopyObject, nullptr);
  }
  for (const TTekst* t : b.net->TekstLijst) EXPECT_EQ(t->CopyObject, nullptr);
  for (const TKnooppunt* k : copyOfCopy->KnoopLijst) EXPECT_EQ(k->CopyObject, nullptr);
  // The source can be copied again and both still free cleanly.
  TNetwerk* again = CreateNetwork();
  CopyNetwork(*b.net, *again, true);
  // A new copy takes over the cross link as if the first had never been there.
  EXPECT_EQ(b.net->KnoopLijst[0]->CopyObject, again->KnoopLijst[0]);
  NetCopyFree(again);
  // copyOfCopy lost its source earlier, so it is freed with links that are already null; b goes
  // last, when the test ends.
  NetCopyFree(copyOfCopy);
}

}  // namespace
}  // namespace wexa
