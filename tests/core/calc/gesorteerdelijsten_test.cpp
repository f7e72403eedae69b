// The sorted object lists and the extremes over the transport analysis's hours, on results
// built here.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/calc/gesorteerdelijsten.h"
#include "core/calc/kq9extremen.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// Gives the expected order as a vector that EXPECT_EQ can compare; objects match by address, not
// by content.
std::vector<TKardonObject*> Lijst(std::initializer_list<TKardonObject*> l) { return l; }

// Gives a node load-flow voltages with every entry marked as calculated. Berekend takes its size
// from umod before the move empties it, so these two lines cannot change places.
TLFKnoopResult* LF(TKnooppunt* k, std::vector<float> umod) {
  k->LFResult = new TLFKnoopResult();
  k->LFResult->Berekend.assign(umod.size(), true);
  k->LFResult->Umod = std::move(umod);
  k->Resultaten.Include(bLF);
  return k->LFResult;
}

TEST(GesorteerdeLijsten, NameIdAndNetworkOrder) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  TKnooppunt* d = t.Node();
  a->Naam = "b";
  b->Naam = "B";
  c->Naam = "";
  d->Naam = "a";
  // Each call replaces the global SortedObjectList, so it must be checked before the next fill.
  // The fifth argument picks the order: 1 sorts by name, here "", "B", "a", "b".
  FillSortedNodeList(*t.net, t.sheet, 0, false, 1, bGeen, 1);
  EXPECT_EQ(SortedObjectList, Lijst({c, b, d, a})) << "byte order: empty first, capitals before small letters";
  // Neither 0 nor 7 sorts: the nodes stay in the order in which they were made.
  for (int32_t soort : {0, 7}) {
    FillSortedNodeList(*t.net, t.sheet, 0, false, soort, bGeen, 1);
    EXPECT_EQ(SortedObjectList, Lijst({a, b, c, d})) << soort;
  }
  // Order 2 sorts by ID. Nodes c and d both have a blank one, and c leads because ties keep
  // network order.
  a->ID = "Z1";
  b->ID = "A9";
  FillSortedNodeList(*t.net, t.sheet, 0, false, 2, bGeen, 1);
  EXPECT_EQ(SortedObjectList.front(), c) << "blank IDs first";
  EXPECT_EQ(SortedObjectList.back(), a);
  // The fourth argument limits the list to selected objects.
  b->Selected = true;
  FillSortedNodeList(*t.net, t.sheet, 0, true, 1, bGeen, 1);
  EXPECT_EQ(SortedObjectList, Lijst({b}));

  TTak* kabel = t.Branch(tkKabel, a, b);
  t.Branch(tkTrafo, b, c);
  FillSortedBranchList(*t.net, 4, t.sheet, 0, false, 5, bLF, 1);
  EXPECT_EQ(SortedObjectList, Lijst({kabel})) << "mask 4: cables only";
  TSecundair* s1 = t.Secondary(skSmeltVeiligheid, kabel, 1);
  TSecundair* s2 = t.Secondary(skSmeltVeiligheid, kabel, 2);
  // The names run against the network order, so sorting by name would give s2 first.
  s1->Naam = "z";
  s2->Naam = "y";
  FillSortedSwitchgearList(*t.net, AllSecondaryKinds, t.sheet, 0, false, 4);
  EXPECT_EQ(SortedObjectList, Lijst({s1, s2})) << "switchgear keeps network order under a result sort";
}

TEST(GesorteerdeLijsten, ResultOrdersTakeOneKeyPerObjectAndTieStably) {
  TestNetwerk t;
  TKnooppunt* laag = t.Node();
  TKnooppunt* geen = t.Node();
  TKnooppunt* hoog = t.Node();
  TKnooppunt* gelijk1 = t.Node();
  TKnooppunt* gelijk2 = t.Node();
  for (TKnooppunt* k : {laag, geen, hoog, gelijk1, gelijk2}) k->Unom = 0.4;
  LF(laag, {0.37f, 0.39f});
  LF(hoog, {0.41f, 0.42f});
  LF(gelijk1, {0.40f, 0.40f});
  // Floats near 0.4 lie about 3e-8 apart, so this literal rounds to the same value as 0.40f and
  // the two nodes tie.
  LF(gelijk2, {0.40f, 0.40f})->Umod[0] = 0.40000001f;  // differs beyond single precision
  t.net->LFSubResultaat = sbLFp;
  // Order 4 puts the lowest minimum first: 0.37, 0.40, 0.40, 0.41. Order 5 below puts the highest
  // maximum first: 0.42, 0.40, 0.40, 0.39. Order 6 goes by spread, 0.02 for laag against 0.01 for
  // hoog.
  FillSortedNodeList(*t.net, t.sheet, 0, false, 4, bLF, 1);
  EXPECT_EQ(SortedObjectList, Lijst({laag, gelijk1, gelijk2, hoog, geen})) << "minimum, per unit, no result last";
  FillSortedNodeList(*t.net, t.sheet, 0, false, 5, bLF, 1);
  EXPECT_EQ(SortedObjectList, Lijst({hoog, gelijk1, gelijk2, laag, geen}));
  EXPECT_EQ(SortExtremeKey, 2);
  FillSortedNodeList(*t.net, t.sheet, 0, false, 6, bLF, 1);
  EXPECT_EQ(SortedObjectList.front(), laag) << "the largest spread";

  // Voltage stiffness: the largest deviation first; of +5 and -5 the negative; a deviation
  // that is not a number after every number.
  t.net->SVSubResultaat = sbSVa;
  // A node with its deviations for the three phases.
  struct Geval {
    TKnooppunt* k;
    double a, b, c;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Geval& g : {Geval{laag, 5, 1, 0}, Geval{geen, nan, 0, 0}, Geval{hoog, -5, 4, 0}, Geval{gelijk1, 4, 0, 0},
                         Geval{gelijk2, 0, -5, 5}}) {
    g.k->Resultaten.Include(bSV);
    g.k->SpanningsVastheidResult = new TSpanningsVastheidKnoopResult();
    g.k->SpanningsVastheidResult->dUL1N = g.a;
    g.k->SpanningsVastheidResult->dUL2N = g.b;
    g.k->SpanningsVastheidResult->dUL3N = g.c;
  }
  // The keys are -5 for hoog and gelijk2, 5 for laag, 4 for gelijk1 and NaN for geen. In gelijk2
  // the -5 has to win from its own +5; otherwise it would tie with laag and come after it.
  FillSortedNodeList(*t.net, t.sheet, 0, false, 5, bSV, 1);
  EXPECT_EQ(SortedObjectList, Lijst({hoog, gelijk2, laag, gelijk1, geen}));
}

TEST(GesorteerdeLijsten, NetworkLoadingStepsAndFaultLocations) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  t.net->LSResult = new TLSNetwerkResult();
  t.net->LSResult->ViewIndex = 2;
  for (TKnooppunt* k : {a, b}) {
    k->Resultaten.Include(bLS);
    k->LSResult = new TLSKnoopResult();
  }
  // ViewIndex 2 reads the third entry, and a has only two. Its low 0.38 must therefore not bring
  // it to the front.
  a->LSResult->Umin = {0.38f, 0.39f};  // no step 2
  a->LSResult->Umax = {0.40f, 0.41f};
  b->LSResult->Umin = {0.39f, 0.39f, 0.395f};
  b->LSResult->Umax = {0.40f, 0.40f, 0.40f};
  FillSortedNodeList(*t.net, t.sheet, 0, false, 4, bLS, 1);
  EXPECT_EQ(SortViewIndex, 2);
  EXPECT_EQ(SortedObjectList, Lijst({b, a})) << "a step beyond the arrays is no result";
  // Index -1 names no single step, so a has a result again and leads with its 0.38 against 0.39
  // for b.
  t.net->LSResult->ViewIndex = -1;
  FillSortedNodeList(*t.net, t.sheet, 0, false, 4, bLS, 1);
  EXPECT_EQ(SortedObjectList, Lijst({a, b}));

  TElement* last = t.Element(ekBelasting, a);
  auto* huis = static_cast<TAansluiting*>(t.Element(ekAansluiting, b));
  auto* huis2 = static_cast<TAansluiting*>(t.Element(ekAansluiting, b));
  // The casts give the braced list one element type; with mixed pointer types it could not be
  // deduced.
  for (TElement* e : {last, static_cast<TElement*>(huis), static_cast<TElement*>(huis2)}) e->Resultaten.Include(bKRT);
  // Only huis2 gets a fault and fault results. It is last in network order, so its first place can
  // come only from the sort; the other two keep their order behind it.
  huis2->Storingen[bKRT] = 1;
  huis2->KortsluitFaultsResult = new TKortsluitFaultsResult();
  huis2->KortsluitFaultsResult->Tk = 0.2;
  FillSortedElementList(*t.net, AllElementKinds, t.sheet, 0, false, 5, bKRT, 1);
  EXPECT_EQ(SortedObjectList, Lijst({huis2, last, huis})) << "the fault location first";
}

TEST(GesorteerdeLijsten, SupplyOrderPutsUnreachedObjectsLast) {
  TestNetwerk t;
  // The unsupplied node is made first, so plain network order would fail the test. bron has the
  // supply and verder is reached from it through the link.
  TKnooppunt* los = t.Node();
  TKnooppunt* bron = t.Node();
  TKnooppunt* verder = t.Node();
  t.Element(ekNetvoeding, bron);
  t.Branch(tkLink, bron, verder);
  FillSortedNodeList(*t.net, t.sheet, 0, false, 3, bGeen, 1);
  EXPECT_EQ(SortedObjectList, Lijst({bron, verder, los}));
}

// ---- Extremes over the transport analysis's hours ----

TEST(KQ9Extremen, NodeHoursIslandsAndItems) {
  TKQ9KnoopResult r;
  int32_t uur = -1, eiland = -1;
  // A non-null marker that is never dereferenced, so that the later reset to nullptr can be seen.
  // The -1 values serve the same end for the hour and the island count.
  TKardonObject* object = reinterpret_cast<TKardonObject*>(1);
  r.Berekend[3] = r.Berekend[9] = true;
  r.Umod[3] = r.Umod[9] = 10.2;
  r.Umod[25] = -1000;  // never read
  EXPECT_EQ(GetKQ9NodeResultMinimum(r, 0, uur, eiland), 10.2);
  EXPECT_EQ(uur, 3);
  EXPECT_EQ(GetKQ9NodeResultMaximum(r, 0, uur), 10.2);
  EXPECT_EQ(uur, 3) << "the earliest of equal hours";
  // Hour 3 is now an island and hour 9 has also blown up, so no candidate is left: value and hour
  // become 0, and only hour 3 counts as an island hour.
  r.Eiland[3] = r.Eiland[9] = true;
  r.BlownUp[9] = true;  // neither candidate nor island hour
  EXPECT_EQ(GetKQ9NodeResultMinimum(r, 0, uur, eiland), 0);
  EXPECT_EQ(uur, 0);
  EXPECT_EQ(eiland, 1);
  EXPECT_EQ(GetKQ9NodeResultMaximum(r, 0, uur), 0);
  EXPECT_EQ(uur, 0);
  EXPECT_EQ(NodeResultExtreme(r, 0, uur, object, eiland), 0);
  EXPECT_EQ(object, nullptr) << "no items";

  TKQ9KnoopResult n;
  // Only the addresses of these nodes matter, to tell which outage is reported.
  TKnooppunt oorzaak1, oorzaak2;
  n.Berekend[1] = n.Berekend[2] = true;
  n.Umod[1] = 10;  // hour 2: the node itself is dead
  n.Nmin1Items.resize(2);
  n.Nmin1Items[0].UitvalObject = &oorzaak1;
  n.Nmin1Items[0].Umod[1] = 9;
  n.Nmin1Items[0].Umod[2] = 3;
  n.Nmin1Items[1].UitvalObject = &oorzaak2;
  n.Nmin1Items[1].Umod[1] = 9;
  // Hour 2 has no voltage of its own, so it gives the extreme 0 although the first outage still
  // shows 3 there.
  EXPECT_EQ(NodeResultExtreme(n, 0, uur, object, eiland), 0);
  EXPECT_EQ(uur, 2);
  // Both outages give 9 against 10 at hour 1, a tie that goes to the first. Hour 2 is not chosen,
  // although its 3 is lower.
  EXPECT_DOUBLE_EQ(NodeResultExtremeObject(n, 1, uur, object), 10);
  EXPECT_EQ(uur, 1);
  EXPECT_EQ(object, &oorzaak1) << "of equal deviations the earlier item";
}

TEST(KQ9Extremen, BranchLoadingOverBothEnds) {
  TKQ9TakResult r;
  int32_t uur = 0;
  r.Berekend[5] = true;
  r.Belastinggraad1[5] = 40;
  r.Belastinggraad2[5] = 55;
  r.Trapstand[5] = 3;
  // Side 0 takes the higher loading of both ends within an hour before comparing hours; that is
  // why even the minimum is 55 and not 40.
  EXPECT_EQ(GetKQ9BranchResultMinimum(r, 0, 7, uur), 55);
  EXPECT_EQ(GetKQ9BranchResultMaximum(r, 0, 7, uur), 55);
  EXPECT_EQ(GetKQ9BranchResultMaximum(r, 0, 8, uur), 3);
  EXPECT_EQ(GetKQ9BranchResultMaximum(r, 1, 6, uur), 0) << "code 6 does not exist for branches";
  EXPECT_EQ(uur, 0);
  // An open branch hour no longer counts, so side 1 yields 0 instead of its loading of 40.
  r.Open[5] = true;
  EXPECT_EQ(GetKQ9BranchResultMaximum(r, 1, 7, uur), 0);
  TKardonObject* o = nullptr;
  EXPECT_EQ(KQ9BranchResultExtreme(r, 0, 8, uur, o), 0) << "N-1 takes side 0 only with code 7";
  TKQ9DwTrafoResult d;
  d.Berekend[1] = true;
  d.Belastinggraad3[1] = 70;
  // Side 0 includes the third winding too: its 70 is found both there and when side 3 is asked
  // for.
  EXPECT_EQ(GetKQ9ThreeWindingResultMaximum(d, 0, 7, uur), 70);
  EXPECT_EQ(GetKQ9ThreeWindingResultMaximum(d, 3, 7, uur), 70);
  TKQ9ElementResult e;
  e.Berekend[2] = true;
  e.cos[2] = 0.9;
  // Code 6, which branches lack, reads the cos values for elements.
  EXPECT_DOUBLE_EQ(GetKQ9ElementResultMinimum(e, 6, uur), 0.9);
  EXPECT_EQ(uur, 2);
}

}  // namespace
}  // namespace wexa
