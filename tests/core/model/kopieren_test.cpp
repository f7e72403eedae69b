/*
 * Checks that copying a model object takes over exactly the intended fields and leaves source and
 * destination independent of each other. A generic check fills two objects with different values,
 * copies one to the other and compares all their fields by path against a list of exclusions;
 * small wrappers adapt it to each family of objects. The other tests build objects by hand to
 * follow owned lists, shared references, pictures, calculation results, the two copy flags,
 * mismatched kinds and self-copies. Objects from a Create function are released with the matching
 * Free function, which also exercises ownership after the copy.
 */
#include "core/model/kopieren.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "modelfieldwalk.h"

namespace wexa {
namespace {

using namespace model_fieldwalk;

// Fills source and destination with different values, copies, and checks every field of
// the destination: a field the copy takes equals the source's, an excluded one kept the
// destination's value.
template <class T, class Make, class Copy, class Free>
void KopTestEveryField(const std::string& what, Make make, Copy copy, Free freeOne, std::set<std::string> excluded) {
  SCOPED_TRACE(what);
  T* source = make();
  T* destination = make();
  // Different seeds make the check meaningful: if both objects held the same values, a field that
  // the copy forgot would still look copied.
  FieldFiller one{1};
  model_testfields::ForEachField(*source, one);
  FieldFiller two{2};
  model_testfields::ForEachField(*destination, two);
  // Both recordings have to precede the copy. The first is the only trace of what the destination
  // held, and the second shows the source as it was when handed over.
  const auto before = RecordFields(*destination);
  const auto from = RecordFields(*source);
  copy(*source, *destination);
  const auto after = RecordFields(*destination);
  // An empty recording would let the loop below pass without checking a thing.
  ASSERT_GT(after.size(), 0u);
  int copied = 0;
  for (const auto& [path, value] : after) {
    // The exclusion is checked in both directions. An excluded field must still have its old
    // value, so copying too much fails just as copying too little does.
    if (IsExcluded(path, excluded)) {
      EXPECT_EQ(value, before.at(path)) << what << ": " << path << " is not to be copied";
    } else {
      // A path that exists only in the destination, for instance because a list there is longer,
      // is compared with "(absent)" and fails with a readable message where a plain lookup would
      // throw.
      EXPECT_EQ(value, from.count(path) ? from.at(path) : "(absent)") << what << ": " << path << " not copied";
      ++copied;
    }
  }
  // Guards against an exclusion list so wide that it covers every field.
  EXPECT_GT(copied, 0);
  // Releasing both objects separately is part of the check: a copy that handed over a pointer to
  // an owned part would have it released twice here.
  freeOne(source);
  freeOne(destination);
}

// Runs the full field check for an element without a node, with presentations off and the full,
// not the light, copy. Names in extra are added to the exclusions that all elements share.
template <class E>
void KopTestElement(const std::string& what, E* (*create)(TKnooppunt*), std::set<std::string> extra = {}) {
  KopTestEveryField<E>(
      what, [create] { return create(nullptr); },
      [](const E& s, E& d) { CopyElement(s, d, false, false); },
      [](E* e) { FreeElement(e); }, With(kElementNotCopied, extra));
}

// Branches are created without network or end nodes, so the copy is tested on the object alone.
// The exclusions are the same for every branch kind.
template <class B>
void KopTestBranch(const std::string& what, B* (*create)(TNetwerk*, TKnooppunt*, TKnooppunt*)) {
  KopTestEveryField<B>(
      what, [create] { return create(nullptr, nullptr, nullptr); },
      [](const B& s, B& d) { CopyBranch(s, d, false, false); }, [](B* b) { FreeBranch(b); }, kBranchNotCopied);
}

// Same pattern for secondary objects, which also need a side on creation; both objects start on
// side 1 before the fillers give them different values.
template <class S>
void KopTestSecondary(const std::string& what, S* (*create)(TNetwerk*, TKardonObject*, int8_t)) {
  KopTestEveryField<S>(
      what, [create] { return create(nullptr, nullptr, 1); },
      [](const S& s, S& d) { CopySecondary(s, d, false, false); }, [](S* x) { FreeSecondary(x); },
      kSecondaryNotCopied);
}

template <class P>
void KopTestPresentation(const std::string& what, void (*copy)(const P&, P&), std::set<std::string> extra = {}) {
  KopTestEveryField<P>(
      what, [] { return new P(); }, copy,
      [](P* p) {
        // The choice is made at compile time, and branches not taken are not instantiated, so each
        // release function only has to accept its own type. Branch, three-winding and frame
        // presentations have a release function; a new presentation type that needs one must be
        // added here, or it falls through to a plain delete.
        if constexpr (std::is_same_v<P, TTakPresentatie>) FreeBranchPresentation(p);
        else if constexpr (std::is_same_v<P, TDwTrafoPresentatie>) FreeThreeWindingTransformerPresentation(p);
        else if constexpr (std::is_same_v<P, TKaderPresentatie>) FreeFramePresentation(p);
        else delete p;
      },
      With(kPresentationNotCopied, extra));
}

// For types without a Create or Free function in this check: they are made with new and released
// with delete, and their copy function takes no flags.
template <class T, class Copy>
void KopTestPlain(const std::string& what, Copy copy, std::set<std::string> excluded = {}) {
  KopTestEveryField<T>(
      what, [] { return new T(); }, copy, [](T* x) { delete x; }, excluded);
}

// Names every kind once with its own copy function. A new kind of object has to be added here by
// hand, since nothing discovers it.
TEST(CopyObjects, EveryKindCopiesItsOwnFieldsAndNoOthers) {
  KopTestEveryField<TKnooppunt>(
      "node", [] { return CreateNode(nullptr); }, [](const TKnooppunt& s, TKnooppunt& d) { CopyNode(s, d, false, false); },
      &FreeNode,
      kNodeNotCopied);

  KopTestBranch<TVerbinding>("connection", &CreateConnection);
  KopTestBranch<TKabel>("cable", &CreateCable);
  KopTestBranch<TTrafo>("transformer", &CreateTransformer);
  KopTestBranch<TSmoorSpoel>("choke coil", &CreateChokeCoil);
  KopTestBranch<TSpecialTrafo>("special transformer", &CreateSpecialTransformer);
  KopTestBranch<TLink>("link", &CreateLink);
  // The lambdas are needed because the creation and copy functions take more arguments than the
  // generic check passes; they fix the nodes at null and both flags at false.
  KopTestEveryField<TDwTrafo>(
      "three-winding transformer", [] { return CreateThreeWindingTransformer(nullptr, nullptr, nullptr, nullptr); },
      [](const TDwTrafo& s, TDwTrafo& d) { CopyThreeWindingTransformer(s, d, false, false); },
      &FreeThreeWindingTransformer,
      kThreeWindingNotCopied);

  KopTestElement<TNetvoeding>("source", &CreateSource);
  KopTestElement<TSyngen>("synchronous generator", &CreateSynchronousGenerator);
  KopTestElement<TSynMot>("synchronous motor", &CreateSynchronousMotor);
  KopTestElement<TASynGen>("asynchronous generator", &CreateAsynchronousGenerator);
  KopTestElement<TASynMot>("asynchronous motor", &CreateAsynchronousMotor);
  KopTestElement<TASynMotGroep>("motor group", &CreateAsynchronousMotorGroup);
  KopTestElement<TBelasting>("load", &CreateLoad);
  KopTestElement<TTrafoBel>("transformer load", &CreateTransformerLoad);
  KopTestElement<TCondensator>("shunt capacitor", &CreateShuntCapacitor);
  KopTestElement<TSpoel>("shunt coil", &CreateShuntCoil);
  KopTestElement<TNultrafo>("earthing transformer", &CreateEarthingTransformer);
  KopTestElement<TWindturbine>("wind turbine", &CreateWindTurbine);
  // The counts per phase inside the house connection's SA stay with the destination, which
  // HouseConnectionKeepsItsWorkingCountsAndOwnTypes follows with actual numbers.
  KopTestElement<TAansluiting>("house connection", &CreateHouseConnection, {"SA.AantalPerFase"});
  KopTestElement<TAccu>("battery", &CreateBattery);
  KopTestElement<TPV>("PV", &CreatePV);

  KopTestSecondary<TMeetveld>("measuring field", &CreateMeasuringField);
  KopTestSecondary<TLastSchakelaar>("load switch", &CreateLoadSwitch);
  KopTestSecondary<TSmeltVeiligheid>("fuse", &CreateFuse);
  KopTestSecondary<TVermogenSchakelaar>("circuit breaker", &CreateCircuitBreaker);
  KopTestSecondary<TVerklikker>("fault indicator", &CreateFaultIndicator);

  KopTestEveryField<TTekst>(
      "text", [] { return CreateText(nullptr); }, [](const TTekst& s, TTekst& d) { CopyText(s, d, false); }, &FreeText,
      kBaseNotCopied);
  KopTestEveryField<TKader>(
      "frame", [] { return CreateFrame(nullptr); }, [](const TKader& s, TKader& d) { CopyFrame(s, d, false); },
      &FreeFrame, kBaseNotCopied);
  KopTestEveryField<TLegenda>(
      "legend", [] { return CreateLegend(nullptr); }, [](const TLegenda& s, TLegenda& d) { CopyLegend(s, d, false); },
      &FreeLegend, kBaseNotCopied);

  // The sheet's NetwerkSheet keeps the destination's value, so copying a sheet's settings does not
  // change that field.
  KopTestEveryField<TSheet>(
      "sheet", [] { return CreateSheet(nullptr); }, &CopySheet, &FreeSheet, {"NetwerkSheet"});
  KopTestPlain<TGedrag>("behaviour", &CopyLoadBehaviour);
  KopTestPlain<TGroei>("growth", &CopyLoadGrowth);
  KopTestEveryField<TPatroon>(
      "pattern", [] { return CreateLoadPattern(nullptr); }, &CopyLoadPattern, &FreeLoadPattern, {});
  KopTestPlain<TRailSysteem>("rail system", &CopyRailSystem, {"Knooppunten"});
  KopTestPlain<TSelectie>("stored selection", &CopyStoredSelection, {"DevInt", "DevReal"});
  KopTestPlain<TMutueel>("mutual coupling", &CopyMutualCoupling, {"GroepIndex"});
  KopTestPlain<TVariant>("variant", &CopyVariant);
  KopTestPlain<TScenario>("scenario", &CopyScenario);
  KopTestPlain<TDynamischenCasus>("dynamic case", &CopyDynamicCase);
  KopTestPlain<TVerbindingdeel>("connection part", &CopyConnectionPart);
  KopTestEveryField<TKabeldeel>(
      "cable part", [] { return new TKabeldeel(); },
      [](const TKabeldeel& s, TKabeldeel& d) { CopyCablePart(s, d, false); }, &FreeCablePart, {});

  KopTestPresentation<TKnooppuntPresentatie>("node presentation", &CopyNodePresentation);
  KopTestPresentation<TElementPresentatie>("element presentation", &CopyElementPresentation, {"SleepRect", "Boven"});
  KopTestPresentation<TTakPresentatie>("branch presentation", &CopyBranchPresentation);
  KopTestPresentation<TDwTrafoPresentatie>("three-winding presentation", &CopyThreeWindingTransformerPresentation);
  KopTestPresentation<TSecundairPresentatie>("secondary presentation", &CopySecondaryPresentation);
  KopTestPresentation<TTekstPresentatie>("text presentation", &CopyTextPresentation);
  KopTestPresentation<TKaderPresentatie>("frame presentation", &CopyFramePresentation);
  KopTestPresentation<TLegendaPresentatie>("legend presentation", &CopyLegendPresentation);
}

// The items of variants, scenarios and dynamic cases, and the loads along a cable, take
// every field (a cable SA not its working per-phase counts).
template <class T, class CopyList, class Free>
void KopTestListItem(const std::string& what, T* (*create)(), CopyList copyList, Free freeOne,
                     std::set<std::string> excluded = {}) {
  // The list functions work on vectors, so each item is wrapped in a list of length one. With
  // equal lengths the copy has nothing to add or remove and must write into the item already
  // there; the pointer check confirms that. If the item were replaced, d would no longer be the
  // object that the generic check records and releases. The const_cast is needed because the list
  // holds non-const pointers.
  KopTestEveryField<T>(
      what, create,
      [copyList](const T& s, T& d) {
        const std::vector<T*> from{const_cast<T*>(&s)};
        std::vector<T*> to{&d};
        copyList(from, to);
        EXPECT_EQ(to.at(0), &d);
      },
      freeOne, excluded);
}

TEST(CopyObjects, ListItemsTakeEveryField) {
  KopTestListItem<TKabelBelasting>("cable load", &CreateCableLoad, &CopyCableLoadList, &FreeCableLoad);
  // The working counts per phase are left out here, as they are for the SA inside a house
  // connection.
  KopTestListItem<TKabelSA>("cable SA", &CreateCableSA, &CopyCableSAList, &FreeCableSA, {"AantalPerFase"});
  KopTestListItem<TKabelOV>("cable lighting", &CreateCableOV, &CopyCableOVList, &FreeCableOV);
  KopTestListItem<TKabelPV>("cable PV", &CreateCablePV, &CopyCablePVList, &FreeCablePV);
  KopTestListItem<TKabelWarmtepomp>("cable heat pump", &CreateCableHeatPump, &CopyCableHeatPumpList,
                                    &FreeCableHeatPump);
  KopTestListItem<TKabelLaadpunt>("cable charge point", &CreateCableChargePoint, &CopyCableChargePointList,
                                  &FreeCableChargePoint);
  KopTestListItem<TKabelKoken>("cable cooking", &CreateCableCooking, &CopyCableCookingList, &FreeCableCooking);

  // The field check above copies a variant as a whole; this part follows its list. The destination
  // starts empty, so the copy has to create the item itself.
  TVariant* s = CreateVariant();
  s->Items.push_back(new TVariantItem());
  FieldFiller one{1};
  model_testfields::ForEachField(*s->Items[0], one);
  TVariant* d = CreateVariant();
  CopyVariant(*s, *d);
  ASSERT_EQ(d->Items.size(), 1u);
  EXPECT_EQ(RecordFields(*d->Items[0]), RecordFields(*s->Items[0]));
  // Equal contents at a different address: the destination has an item of its own, so each variant
  // can be released without touching the other's.
  EXPECT_NE(d->Items[0], s->Items[0]);
  FreeVariant(s);
  FreeVariant(d);

  // The same check for scenarios, using the same filler object for the item.
  TScenario* a = CreateScenario();
  a->Items.push_back(new TScenarioItem());
  model_testfields::ForEachField(*a->Items[0], one);
  TScenario* b = CreateScenario();
  CopyScenario(*a, *b);
  ASSERT_EQ(b->Items.size(), 1u);
  EXPECT_EQ(RecordFields(*b->Items[0]), RecordFields(*a->Items[0]));
  FreeScenario(a);
  FreeScenario(b);

  // And for dynamic cases, whose list is called Gebeurtenissen.
  TDynamischenCasus* c = CreateDynamicCase();
  c->Gebeurtenissen.push_back(new TDynamischenGebeurtenis());
  model_testfields::ForEachField(*c->Gebeurtenissen[0], one);
  TDynamischenCasus* e = CreateDynamicCase();
  CopyDynamicCase(*c, *e);
  ASSERT_EQ(e->Gebeurtenissen.size(), 1u);
  EXPECT_EQ(RecordFields(*e->Gebeurtenissen[0]), RecordFields(*c->Gebeurtenissen[0]));
  FreeDynamicCase(c);
  FreeDynamicCase(e);
}

// ---- Owned lists are made equal by position ----

struct KopTestCounts {
  // Number of items that each list holds before the copy.
  std::size_t source;
  std::size_t destination;
};

// Runs one test body for several pairs of list lengths, as the copy takes different paths when the
// destination has to grow, shrink or stay as long as it is.
class CopyObjectsListSync : public ::testing::TestWithParam<KopTestCounts> {};

TEST_P(CopyObjectsListSync, DestinationEndsWithTheSourcesCount) {
  const auto [ns, nd] = GetParam();
  TKabel* source = CreateCable(nullptr, nullptr, nullptr);
  TKabel* destination = CreateCable(nullptr, nullptr, nullptr);
  TSheet sheet;
  // Values depend on the position, so an item that ends up in the wrong place is noticed: with
  // three items the lengths are 10, 20 and 30 and the counts 1, 2 and 3.
  for (std::size_t i = 0; i < ns; ++i) {
    AddCablePart(source, false)->Lengte = 10.0 * static_cast<double>(i + 1);
    auto* sa = CreateCableSA();
    sa->Aantal = static_cast<int16_t>(i + 1);
    source->SAs.push_back(sa);
    TTakPresentatie* p = AddBranchPresentation(source, &sheet);
    p->MidStringsX = static_cast<int32_t>(i);
    // The upper bound is inclusive: presentation i gets i + 1 corner points, so the nested lists
    // differ in length as well.
    for (std::size_t h = 0; h <= i; ++h) p->FirstHoeken.push_back(new THoekPunt{static_cast<int32_t>(h), 0, false, {}});
  }
  // The destination's items get contents that the source's items lack: a geo point, a second
  // corner list and no sheet. Overwriting an item must clear the first two and fill in the third.
  for (std::size_t i = 0; i < nd; ++i) {
    AddCablePart(destination, false)->GeoSerie.push_back(new TGeoPunt());
    destination->SAs.push_back(CreateCableSA());
    TTakPresentatie* p = AddBranchPresentation(destination, nullptr);
    p->SecHoeken.push_back(new THoekPunt());
  }
  // Remembers the items that lie within both lists, as only these can survive the copy. For 1
  // against 3 that is one item, and for 3 against 1 also one.
  std::vector<TKabeldeel*> kept(destination->Kabeldelen.begin(),
                                destination->Kabeldelen.begin() + static_cast<std::ptrdiff_t>(std::min(ns, nd)));

  CopyCable(*source, *destination, true, false);

  // The lengths are asserted, not merely expected, because the loop below indexes up to ns.
  ASSERT_EQ(destination->Kabeldelen.size(), ns);
  ASSERT_EQ(destination->SAs.size(), ns);
  ASSERT_EQ(destination->Presentaties.size(), ns);
  for (std::size_t i = 0; i < ns; ++i) {
    EXPECT_EQ(destination->Kabeldelen[i]->Lengte, source->Kabeldelen[i]->Lengte);
    // Each part must keep a type record of its own; a shared one would tie the two cables
    // together.
    EXPECT_NE(destination->Kabeldelen[i]->Kabeltype, source->Kabeldelen[i]->Kabeltype);
    EXPECT_TRUE(destination->Kabeldelen[i]->GeoSerie.empty());
    EXPECT_EQ(destination->SAs[i]->Aantal, static_cast<int16_t>(i + 1));
    EXPECT_NE(destination->SAs[i]->Belastingtype, source->SAs[i]->Belastingtype);
    // The list holds pointers to a base class, so the cast is needed to reach the corner lists. It
    // is valid because these presentations were added with AddBranchPresentation or made by the
    // copy of a cable.
    auto* p = static_cast<TTakPresentatie*>(destination->Presentaties[i]);
    EXPECT_EQ(p->MidStringsX, static_cast<int32_t>(i));
    EXPECT_EQ(p->Sheet, &sheet);
    // Checks that the nested corner lists follow the source too, including the second one, which
    // the source leaves empty.
    EXPECT_EQ(p->FirstHoeken.size(), i + 1);
    EXPECT_TRUE(p->SecHoeken.empty());
  }
  // Items the destination had keep their place and are overwritten, not replaced.
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(destination->Kabeldelen[i], kept[i]);
  FreeCable(source);
  FreeCable(destination);
}

// The pairs cover both empty, clearing, filling from nothing, equal lengths, shrinking and
// growing.
INSTANTIATE_TEST_SUITE_P(Counts, CopyObjectsListSync,
                         ::testing::Values(KopTestCounts{0, 0}, KopTestCounts{0, 3}, KopTestCounts{3, 0},
                                           KopTestCounts{2, 2}, KopTestCounts{1, 3}, KopTestCounts{3, 1}));

// ---- The two flags ----

TEST(CopyObjects, LightCopyKeepsTheDestinationsDescriptiveParts) {
  TKabel* source = CreateCable(nullptr, nullptr, nullptr);
  TKabel* destination = CreateCable(nullptr, nullptr, nullptr);
  source->Bijzonderheden.Add("Ligging=berm");
  // Adds one series that holds one point: the arguments are a count of 1 and the pointer to
  // repeat.
  source->GeoSeriesLijst.emplace_back(1, new TGeoPunt{1, 1, 0, 0, false});
  AddCablePart(source, false)->GeoSerie.push_back(new TGeoPunt{2, 2, 0, 0, false});
  source->Moffen.push_back(new TMof{"A", "2001", 0.1, new TGeoPunt{3, 3, 0, 0, false}});
  source->Naam = "K12";
  destination->Bijzonderheden.Add("Eigen=1");
  // The first part gets a point with X 9 and the source's has 2, so the check afterwards can tell
  // which series survived.
  AddCablePart(destination, false)->GeoSerie.push_back(new TGeoPunt{9, 9, 0, 0, false});
  AddCablePart(destination, false);

  // The third argument asks for presentations, the fourth for the light copy.
  CopyCable(*source, *destination, false, true);

  EXPECT_EQ(destination->Naam, "K12");
  // The light copy neither adds the source's line nor clears the destination's own. Text() ends
  // each line with a line break.
  EXPECT_EQ(destination->Bijzonderheden.Text(), "Eigen=1\n");
  EXPECT_TRUE(destination->GeoSeriesLijst.empty());
  EXPECT_TRUE(destination->Moffen.empty());
  // Even a light copy makes the parts list as long as the source's, so the second part disappears.
  // The part that remains keeps its own geo series, and only its other data is overwritten.
  ASSERT_EQ(destination->Kabeldelen.size(), 1u);
  ASSERT_EQ(destination->Kabeldelen[0]->GeoSerie.size(), 1u);
  EXPECT_EQ(destination->Kabeldelen[0]->GeoSerie[0]->X, 9.0);
  FreeCable(source);
  FreeCable(destination);

  TAansluiting* house = CreateHouseConnection(nullptr);
  TAansluiting* other = CreateHouseConnection(nullptr);
  house->GeoSerie.push_back(new TGeoPunt{4, 5, 0, 0, false});
  house->Bijzonderheden.Add("EAN=1");
  CopyHouseConnection(*house, *other, false, true);
  ASSERT_EQ(other->GeoSerie.size(), 1u);  // a house connection's series comes along
  EXPECT_EQ(other->GeoSerie[0]->Y, 5.0);
  // The point must be a new one, since each connection releases its own series.
  EXPECT_NE(other->GeoSerie[0], house->GeoSerie[0]);
  EXPECT_TRUE(other->Bijzonderheden.Empty());
  FreeHouseConnection(house);
  FreeHouseConnection(other);
}

TEST(CopyObjects, WithoutPresentationsTheDestinationsStayAsTheyAre) {
  TSheet a;
  TSheet b;
  TKnooppunt* source = CreateNode(nullptr);
  TKnooppunt* destination = CreateNode(nullptr);
  AddNodePresentation(source, &a, 1, 1);
  AddNodePresentation(source, &b, 2, 2);
  // The destination starts with a presentation on sheet b, while the source's first one is on
  // sheet a. That difference shows below how the copy pairs them.
  TKnooppuntPresentatie* own = AddNodePresentation(destination, &b, 7, 8);
  CopyNode(*source, *destination, false, false);
  ASSERT_EQ(destination->Presentaties.size(), 1u);
  EXPECT_EQ(destination->Presentaties[0], own);
  EXPECT_EQ(own->X, 7);
  CopyNode(*source, *destination, true, false);
  ASSERT_EQ(destination->Presentaties.size(), 2u);
  // Presentations are paired by position and not by sheet: the destination's only one, which was
  // on sheet b, is overwritten with the source's first and moves to sheet a with X 1. The second
  // is added behind it. Code that holds a pointer to a presentation must therefore expect it to
  // describe another sheet after the copy.
  EXPECT_EQ(destination->Presentaties[0], own);
  EXPECT_EQ(own->X, 1);
  EXPECT_EQ(own->Sheet, &a);
  FreeNode(source);
  FreeNode(destination);
}

// ---- Ownership: own records, shared references ----

TEST(CopyObjects, CableKeepsItsOwnTypesAndSharesItsReferences) {
  // The nodes, the pattern and the growth live on the stack, so FreeCable must not delete them.
  // Being declared before the cables, they also outlive them.
  TKnooppunt n1;
  TKnooppunt n2;
  TPatroon pattern;
  TGroei growth;
  TKabel* source = CreateCable(nullptr, &n1, &n2);
  TKabel* destination = CreateCable(nullptr, nullptr, nullptr);
  AddCablePart(source, false)->Kabeltype->Naam = "3x240Al";
  auto* load = CreateCableLoad();
  load->Groei = &growth;
  load->Patroon = &pattern;
  source->Belastingen.push_back(load);
  source->PVPatroon = &pattern;
  source->First_h_Stroomtype->Naam = "Relais";
  // Both type records are noted before the copy, so the checks can tell overwriting in place from
  // replacing.
  TKabeltype* const own = AddCablePart(destination, false)->Kabeltype;
  TStroomType* const ownRelay = destination->First_h_Stroomtype;

  CopyCable(*source, *destination, true, false);

  EXPECT_EQ(destination->Kabeldelen[0]->Kabeltype, own);
  EXPECT_EQ(own->Naam, "3x240Al");
  // Changing the destination's record afterwards proves that the source has a separate one; equal
  // names alone would not.
  own->Naam = "gewijzigd";
  EXPECT_EQ(source->Kabeldelen[0]->Kabeltype->Naam, "3x240Al");
  EXPECT_EQ(destination->First_h_Stroomtype, ownRelay);
  EXPECT_EQ(ownRelay->Naam, "Relais");
  // Patterns and growths belong to the network and are shared: the copy points to the same
  // objects, while the load that refers to them is a new one.
  EXPECT_EQ(destination->PVPatroon, &pattern);
  EXPECT_EQ(destination->Belastingen.at(0)->Groei, &growth);
  EXPECT_EQ(destination->Belastingen.at(0)->Patroon, &pattern);
  EXPECT_NE(destination->Belastingen.at(0), load);
  // The end nodes come across as bare references. The cable is not entered in the lists of the
  // nodes, so a caller who wants it connected has to do that separately.
  EXPECT_EQ(destination->FirstKnoop, &n1);
  EXPECT_EQ(destination->SecKnoop, &n2);
  EXPECT_TRUE(n1.FirstTakken.empty());  // no node list changes
  FreeCable(source);
  FreeCable(destination);
}

TEST(CopyObjects, ResultsAndNumbersOfTheDestinationAreNotTheSources) {
  TKnooppunt* source = CreateNode(nullptr);
  TKnooppunt* destination = CreateNode(nullptr);
  source->Nr = 12;
  // Source and destination each hold a different kind of result, so one copy shows both that the
  // source's result is not taken and that the destination's is not lost.
  source->LFResult = new TLFKnoopResult();
  source->Resultaten.Include(bLF);
  auto* ownResult = new TLF9KnoopResult();
  destination->LF9Result = ownResult;
  destination->Resultaten.Include(b9LF);
  CopyNode(*source, *destination, true, false);
  // Nr does come across, unlike the results below.
  EXPECT_EQ(destination->Nr, 12);
  EXPECT_EQ(destination->LFResult, nullptr);
  EXPECT_EQ(destination->LF9Result, ownResult);
  // The set has to agree with the pointers: taking bLF over would announce a result that the
  // destination does not have.
  EXPECT_FALSE(destination->Resultaten.Contains(bLF));
  EXPECT_TRUE(destination->Resultaten.Contains(b9LF));
  FreeNode(source);
  FreeNode(destination);
}

TEST(CopyObjects, LegendCellsAreReplacedAlsoAtTheSameSize) {
  TLegenda* source = CreateLegend(nullptr);
  TLegenda* destination = CreateLegend(nullptr);
  AddLegendCell(source)->Tekst.Add("Nieuw");
  source->Cellen[0]->Picture.reset(new TPicture{TPictureFormat::Png, {1, 2}});
  source->Cellen[0]->Rij = 2;
  // This pointer serves only to fill the cell. As the copy replaces cells, it should not be used
  // after CopyLegend.
  TLegendaCel* old = AddLegendCell(destination);
  old->Picture.reset(new TPicture{TPictureFormat::Jpeg, {3}});
  CopyLegend(*source, *destination, false);
  ASSERT_EQ(destination->Cellen.size(), 1u);
  EXPECT_EQ(destination->Cellen[0]->Rij, 2);
  EXPECT_EQ(destination->Cellen[0]->Tekst.Text(), "Nieuw\n");
  ASSERT_NE(destination->Cellen[0]->Picture, nullptr);
  // The first check compares the pointers and the next one the contents: each legend has its own
  // picture with the same format and bytes.
  EXPECT_NE(destination->Cellen[0]->Picture, source->Cellen[0]->Picture);
  EXPECT_EQ(*destination->Cellen[0]->Picture, *source->Cellen[0]->Picture);
  FreeLegend(source);
  FreeLegend(destination);
}

TEST(CopyObjects, FramePictureIsTheDestinationsOwnOrNone) {
  TKader* source = CreateFrame(nullptr);
  TKader* destination = CreateFrame(nullptr);
  destination->Picture.reset(new TPicture{TPictureFormat::Png, {1}});
  CopyFrame(*source, *destination, false);
  // A source without a picture also removes the destination's; the old one does not linger.
  EXPECT_EQ(destination->Picture, nullptr);
  source->Picture.reset(new TPicture{TPictureFormat::Jpeg, {0xFF, 0xD8}});
  CopyFrame(*source, *destination, false);
  ASSERT_NE(destination->Picture, nullptr);
  // In this direction the picture is duplicated, so both frames can be released on their own.
  EXPECT_NE(destination->Picture, source->Picture);
  EXPECT_EQ(destination->Picture->Data, source->Picture->Data);
  FreeFrame(source);
  FreeFrame(destination);
}

// ---- Kinds that do not match ----

TEST(CopyObjects, DifferentKindsCopyNothingOrThrow) {
  TKabel* cable = CreateCable(nullptr, nullptr, nullptr);
  TLink* link = CreateLink(nullptr, nullptr, nullptr);
  cable->Naam = "kabel";
  link->Naam = "link";
  // Branches and elements of different kinds are ignored silently: not even a field that both
  // have, such as the name, is taken over. A caller gets no sign that nothing was copied.
  CopyBranch(*cable, *link, true, false);
  EXPECT_EQ(link->Naam, "link");
  FreeCable(cable);
  FreeLink(link);

  TBelasting* load = CreateLoad(nullptr);
  TPV* pv = CreatePV(nullptr);
  load->Naam = "last";
  CopyElement(*load, *pv, true, false);
  EXPECT_EQ(pv->Naam, "");
  FreeLoad(load);
  FreePV(pv);

  TSmeltVeiligheid* fuse = CreateFuse(nullptr, nullptr, 1);
  TVerklikker* indicator = CreateFaultIndicator(nullptr, nullptr, 2);
  fuse->Naam = "zekering";
  // Secondary objects behave differently: a mismatch throws. The checks after it show that the
  // name and side were still untouched at that moment, so the kind is established before these are
  // written.
  EXPECT_THROW(CopySecondary(*fuse, *indicator, true, false), std::bad_cast);
  EXPECT_EQ(indicator->Naam, "");
  EXPECT_EQ(indicator->Zijde, 2);
  FreeFuse(fuse);
  FreeFaultIndicator(indicator);
}

TEST(CopyObjects, CopyOntoItselfChangesNothing) {
  TKabel* cable = CreateCable(nullptr, nullptr, nullptr);
  AddCablePart(cable, false)->Lengte = 5.0;
  cable->Bijzonderheden.Add("x=1");
  cable->SAs.push_back(CreateCableSA());
  // Source and destination are the same object, so a copy that first cleared its lists would lose
  // the data it still has to read.
  CopyBranch(*cable, *cable, true, false);
  ASSERT_EQ(cable->Kabeldelen.size(), 1u);
  EXPECT_EQ(cable->Kabeldelen[0]->Lengte, 5.0);
  // Appending without clearing would give 2 here, and clearing before reading would give 0.
  EXPECT_EQ(cable->Bijzonderheden.Count(), 1);
  EXPECT_EQ(cable->SAs.size(), 1u);
  FreeCable(cable);
}

TEST(CopyObjects, ConnectionPartDescriptionIsCutToSixtyCharacters) {
  TVerbindingdeel source;
  TVerbindingdeel destination;
  std::string text;
  // The limit counts characters and not bytes: 70 characters take 140 bytes, and cutting to 60
  // leaves 120. A cut at 60 bytes would keep only 30 characters, and an odd byte limit could split
  // one in half.
  for (int i = 0; i < 70; ++i) text += "é";  // two bytes each
  source.Omschrijving = text;
  source.TIk1s = 3.5;
  CopyConnectionPart(source, destination);
  EXPECT_EQ(destination.Omschrijving.size(), 120u);
  EXPECT_EQ(destination.TIk1s, 3.5);
}

TEST(CopyObjects, HouseConnectionKeepsItsWorkingCountsAndOwnTypes) {
  TAansluiting* source = CreateHouseConnection(nullptr);
  TAansluiting* destination = CreateHouseConnection(nullptr);
  source->SA.Aantal = 4;
  // Source and destination use different phases, so both directions are visible: phase 1 must stay
  // 0 although the source has 4 there, and phase 2 must keep its 7. The total in Aantal does come
  // across.
  source->SA.AantalPerFase[1] = 4;
  source->SA.Belastingtype->Naam = "Woning";
  destination->SA.AantalPerFase[2] = 7;
  // The type records are noted by address: after the copy the same records must be in place with
  // the source's contents in them.
  TBelastingType* const own = destination->SA.Belastingtype;
  TRendementType* const ownPv = destination->PV.Inverter.RendementType;
  CopyHouseConnection(*source, *destination, false, false);
  EXPECT_EQ(destination->SA.Aantal, 4);
  EXPECT_EQ(destination->SA.AantalPerFase[1], 0);
  EXPECT_EQ(destination->SA.AantalPerFase[2], 7);
  EXPECT_EQ(destination->SA.Belastingtype, own);
  EXPECT_EQ(own->Naam, "Woning");
  EXPECT_EQ(destination->PV.Inverter.RendementType, ownPv);
  EXPECT_EQ(*ownPv, *source->PV.Inverter.RendementType);
  FreeHouseConnection(source);
  FreeHouseConnection(destination);
}

// ---- Comparing shared objects ----

TEST(CopyObjects, SameLoadPatternComparesNameKindAndEveryValue) {
  TPatroon* a = CreateLoadPattern(nullptr);
  TPatroon* b = CreateLoadPattern(nullptr);
  a->Naam = b->Naam = "Kantoor";
  // Nr, Deleted and Voorkeur are made different on purpose. They do not take part in the
  // comparison, so the two patterns still count as the same.
  a->Nr = 3;
  b->Nr = 9;
  b->Deleted = true;
  b->PatroonType->Voorkeur = true;
  EXPECT_TRUE(SameLoadPattern(*a, *b));
  struct Case {
    const char* what;
    std::function<void(TPatroon&)> change;
  };
  // Each case changes one thing. The name is compared with regard to capitals. The value at
  // PatroonWaardenCount is the last one, as values count from 1, so a loop that stops one short
  // would miss it. A value that is not a number makes patterns differ, because it equals nothing.
  const std::vector<Case> cases = {
      {"name", [](TPatroon& p) { p.Naam = "kantoor"; }},
      {"type name", [](TPatroon& p) { p.PatroonType->Naam = "x"; }},
      {"kind", [](TPatroon& p) { p.PatroonType->Soort = 1; }},
      {"last value", [](TPatroon& p) { p.PatroonType->f[PatroonWaardenCount] = 0.99; }},
      {"not a number", [](TPatroon& p) { p.PatroonType->f[1] = std::numeric_limits<double>::quiet_NaN(); }},
  };
  for (const Case& c : cases) {
    TPatroon* changed = CreateLoadPattern(nullptr);
    // Starts from a copy of b, which was just found equal to a, so the single change is the only
    // possible reason for a difference.
    CopyLoadPattern(*b, *changed);
    c.change(*changed);
    EXPECT_FALSE(SameLoadPattern(*a, *changed)) << c.what;
    FreeLoadPattern(changed);
  }
  FreeLoadPattern(a);
  FreeLoadPattern(b);
}

TEST(CopyObjects, SameBehaviourAndGrowthIgnoreNumberAndDeleted) {
  // The two differ in the deleted mark and the number, which the comparison skips. Changing ConstQ
  // from 20 to 21 is enough to make them unequal.
  TGedrag g1{false, 1, "Winkel", 50, 20};
  TGedrag g2{true, 8, "Winkel", 50, 20};
  EXPECT_TRUE(SameLoadBehaviour(g1, g2));
  g2.ConstQ = 21;
  EXPECT_FALSE(SameLoadBehaviour(g1, g2));
  TGroei r1;
  r1.Naam = "Wijk";
  r1.Groei[1] = 1.5;
  TGroei r2 = r1;
  r2.Nr = 4;
  EXPECT_TRUE(SameLoadGrowth(r1, r2));
  // The kind of growth counts as well, even when name and values are equal.
  r2.GroeiSoort = bgLineair;
  EXPECT_FALSE(SameLoadGrowth(r1, r2));
  r2 = r1;
  r2.Groei[1] = std::nan("");
  // A growth holding a value that is not a number is not even the same as itself. A shortcut that
  // returned true for identical addresses would change this result.
  EXPECT_FALSE(SameLoadGrowth(r2, r2));
}

}  // namespace
}  // namespace wexa
