/*
 * Checks the values and links that newly created model objects start with: branches, elements,
 * secondary objects, presentations, sheets and an empty network. Most tests create objects outside
 * a network by passing nullptr, read the fields back and hand the object to the Free function for
 * its kind. Several defaults follow the nominal voltage of the nodes passed in, so those tests
 * first make nodes with a chosen Unom. The built-in load behaviour, growth and pattern are shared
 * by pointer, which the tests prove by comparing addresses.
 */
#include "core/model/aanmaken.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"

namespace wexa {
namespace {

// Nodes outside any network, freed at the end of the test.
struct AanmakenNodes {
  // Owns the nodes: the destructor frees each pointer once, so a test must not free one itself.
  std::vector<TKnooppunt*> nodes;
  // The voltage is set before the node is returned, because the factories that receive the node
  // derive their defaults from Unom.
  TKnooppunt* Make(double unom) {
    TKnooppunt* n = CreateNode(nullptr);
    n->Unom = unom;
    nodes.push_back(n);
    return n;
  }
  // Runs at the end of the enclosing scope. The tests free their branches and elements before that
  // point, so nothing is still attached to a node when it goes.
  ~AanmakenNodes() {
    for (TKnooppunt* n : nodes) FreeNode(n);
  }
};

// The expected arrays run parallel to the list, so the order of the built-ins is fixed along with
// their values: entry 2 has number -2 and 50 for both ConstP and ConstQ.
TEST(Aanmaken, BuiltInBehavioursGrowthsAndPattern) {
  const auto& behaviours = BuiltInLoadBehaviours();
  // An assertion rather than an expectation, because the loop below indexes seven entries and must
  // not run on a shorter list.
  ASSERT_EQ(behaviours.size(), 7u);
  const int32_t behaviourNrs[] = {0, -1, -2, -3, -4, -5, -6};
  const int8_t constP[] = {100, 100, 50, 0, 30, 35, 90};
  const int8_t constQ[] = {100, 100, 50, 0, 5, 10, 15};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(behaviours[i]->Nr, behaviourNrs[i]);
    EXPECT_EQ(behaviours[i]->ConstP, constP[i]);
    EXPECT_EQ(behaviours[i]->ConstQ, constQ[i]);
    EXPECT_FALSE(behaviours[i]->Deleted);
  }
  EXPECT_EQ(behaviours[2]->Naam, "~Constante stroom");
  EXPECT_EQ(DefaultLoadBehaviour()->Naam, "Default");

  const auto& growths = BuiltInLoadGrowths();
  ASSERT_EQ(growths.size(), 7u);
  EXPECT_EQ(growths.back()->Nr, -15);
  EXPECT_EQ(growths.back()->Naam, "1,5 % per jaar");
  EXPECT_DOUBLE_EQ(growths.back()->Groei[1], 1.5);
  EXPECT_EQ(DefaultLoadGrowth()->Naam, "Geen");
  for (const TGroei* g : growths) {
    EXPECT_DOUBLE_EQ(g->Schaling[0], 1.0);
    EXPECT_EQ(g->GroeiSoort, bgExponentieel);
  }

  const TPatroon* pattern = DefaultLoadPattern();
  EXPECT_EQ(pattern->Nr, 0);
  EXPECT_EQ(pattern->Naam, "Default");
  // The type is dereferenced from here on, so a null pointer has to end the test now.
  ASSERT_NE(pattern->PatroonType, nullptr);
  EXPECT_EQ(pattern->PatroonType->Soort, 250);
  EXPECT_DOUBLE_EQ(pattern->PatroonType->f[1], 1.0);
  EXPECT_DOUBLE_EQ(pattern->PatroonType->f[3456], 1.0);

  // Freeing a built-in is refused, so the shared objects outlive every network.
  FreeLoadBehaviour(DefaultLoadBehaviour());
  FreeLoadPattern(DefaultLoadPattern());
  // Reads the behaviour after the attempt to free it; if that call had deleted the object, this
  // would touch freed memory.
  EXPECT_EQ(DefaultLoadBehaviour()->Naam, "Default");
}

TEST(Aanmaken, TransformerWindingsFollowTheNodeVoltages) {
  struct Row {
    double u1, u2;
    bool withNodes;
    TSchakeling s1, s2;
    int8_t klok, n1, n2;
    double uset;
  };
  // In every row N1 and N2 are 1 exactly where that side is sYN, the clock number is 5 where the
  // windings differ and 0 where they match, and the setpoint equals u2. The 30/1.0 row marks the
  // limit: a secondary of 1.0 still gets sD, while 0.4 gets sYN.
  const Row rows[] = {
      {10.0, 0.4, true, sD, sYN, 5, 0, 1, 0.4},
      {150.0, 10.0, true, sYN, sD, 5, 1, 0, 10.0},
      {10.0, 10.0, true, sD, sD, 0, 0, 0, 10.0},
      {30.0, 1.0, true, sD, sD, 0, 0, 0, 1.0},
      {0.0, 0.0, false, sYN, sYN, 0, 1, 1, 0.0},
  };
  for (const Row& r : rows) {
    // Puts the primary voltage in a failure message, since the expectations below are the same
    // lines for each row.
    SCOPED_TRACE(r.u1);
    // A new holder for each row, so its nodes are freed at the end of the pass, after the
    // transformer between them.
    AanmakenNodes nodes;
    // The last row passes no nodes at all, so there is no secondary voltage to copy and the
    // setpoint stays 0.0.
    TKnooppunt* a = r.withNodes ? nodes.Make(r.u1) : nullptr;
    TKnooppunt* b = r.withNodes ? nodes.Make(r.u2) : nullptr;
    TTrafo* t = CreateTransformer(nullptr, a, b);
    EXPECT_EQ(t->TrafoType->Schak1, r.s1);
    EXPECT_EQ(t->TrafoType->Schak2, r.s2);
    EXPECT_EQ(t->TrafoType->Klok, r.klok);
    EXPECT_EQ(t->N1, r.n1);
    EXPECT_EQ(t->N2, r.n2);
    EXPECT_EQ(t->TrafoType->Tapzijde, 1);
    EXPECT_DOUBLE_EQ(t->SpanningsRegeling.Uset, r.uset);
    // Both limits start equal to the setpoint, so the control band has zero width until someone
    // widens it.
    EXPECT_DOUBLE_EQ(t->SpanningsRegeling.Umin, r.uset);
    EXPECT_DOUBLE_EQ(t->SpanningsRegeling.Umax, r.uset);
    EXPECT_EQ(t->SpanningsRegeling.Meetzijde, 2);
    EXPECT_EQ(t->SpanningsRegeling.Pmin, -100);
    // Each switch state is stored twice, with and without a leading underscore, and both copies
    // must start closed.
    EXPECT_TRUE(t->FirstClosed && t->_FirstClosed && t->SecClosed && t->_SecClosed);
    EXPECT_EQ(t->Nr, 0);
    FreeBranch(t);
  }
}

TEST(Aanmaken, ThreeWindingTransformerClocksAndEarthing) {
  AanmakenNodes nodes;
  // The compiler may run the three Make calls in any order. That only changes the order in which
  // the nodes are stored and freed, not which winding gets which voltage.
  TDwTrafo* t = CreateThreeWindingTransformer(nullptr, nodes.Make(150.0), nodes.Make(10.0), nodes.Make(0.4));
  EXPECT_EQ(t->DwTrafotype->schak1, sYN);
  EXPECT_EQ(t->DwTrafotype->schak2, sD);
  EXPECT_EQ(t->DwTrafotype->schak3, sYN);
  // Windings 1 and 2 differ, sYN against sD, and get clock 5; windings 1 and 3 are both sYN and
  // get 0.
  EXPECT_EQ(t->DwTrafotype->Klok12, 5);
  EXPECT_EQ(t->DwTrafotype->Klok13, 0);
  EXPECT_EQ(t->N1, 1);
  EXPECT_EQ(t->N2, 0);
  EXPECT_EQ(t->N3, 1);
  EXPECT_EQ(t->DwTrafotype->tapzijde_u, 1);
  EXPECT_EQ(t->DwTrafotype->tapzijde_i, 2);
  EXPECT_TRUE(t->ThirdClosed && t->_ThirdClosed);
  FreeThreeWindingTransformer(t);
}

TEST(Aanmaken, MachineResistanceAndSourceFollowTheNodeVoltage) {
  AanmakenNodes nodes;
  TKnooppunt* ls = nodes.Make(0.4);
  TKnooppunt* ms = nodes.Make(10.0);
  TSyngen* g1 = CreateSynchronousGenerator(ls);
  TSyngen* g2 = CreateSynchronousGenerator(ms);
  // The resistance depends on the node voltage: 0.03 at 0.4 kV and 0.014 at 10 kV. The small
  // tolerance leaves room for rounding.
  EXPECT_NEAR(g1->SyngenType->Rg, 0.03, 1e-12);
  EXPECT_NEAR(g2->SyngenType->Rg, 0.014, 1e-12);
  EXPECT_DOUBLE_EQ(g2->Uref, 10.0);
  EXPECT_EQ(g2->QgrensTaktiek, 1);

  // Without a node there is no voltage to copy, so Uref is 0 and Sk2nom is 100; on the 10 kV node
  // Sk2nom becomes 1000 and Umin 10.
  TNetvoeding* loose = CreateSource(nullptr);
  TNetvoeding* onMs = CreateSource(ms);
  EXPECT_DOUBLE_EQ(loose->Sk2nom, 100.0);
  EXPECT_DOUBLE_EQ(loose->Uref, 0.0);
  EXPECT_EQ(loose->SubNr, 0);
  EXPECT_EQ(loose->Knooppunt, nullptr);
  EXPECT_FALSE(loose->s_N);
  EXPECT_DOUBLE_EQ(onMs->Sk2nom, 1000.0);
  EXPECT_DOUBLE_EQ(onMs->Umin, 10.0);
  EXPECT_FALSE(onMs->s_N);  // the neutral is connected only below 1 kV
  TBelasting* load = CreateLoad(ls);
  EXPECT_TRUE(load->s_N);
  // Pointer equality shows that the load refers to the shared built-ins and has no copies of its
  // own.
  EXPECT_EQ(load->Gedrag, DefaultLoadBehaviour());
  EXPECT_EQ(load->Groei, DefaultLoadGrowth());
  EXPECT_EQ(load->Patroon, DefaultLoadPattern());
  EXPECT_TRUE(load->Closed && load->_Closed);
  // The pointers have different classes, so the list names the common base type; a plain braced
  // list would not compile. The elements go before the nodes they hang on.
  for (TElement* e : std::initializer_list<TElement*>{g1, g2, loose, onMs, load}) FreeElement(e);
}

TEST(Aanmaken, TransformerLoadPrimaryWinding) {
  struct Row {
    bool withNode;
    double unom;
    TSchakeling s1;
    int8_t klok;
  };
  // Only 10.0 among these voltages gives a delta primary with clock 5; 0.4 below it and 50.0 above
  // it give sYN with clock 0. A missing node gives the same result as 10.0, and the 0.0 in that
  // row is never used.
  const Row rows[] = {{true, 0.4, sYN, 0}, {true, 10.0, sD, 5}, {true, 50.0, sYN, 0}, {false, 0.0, sD, 5}};
  for (const Row& r : rows) {
    AanmakenNodes nodes;
    TTrafoBel* e = CreateTransformerLoad(r.withNode ? nodes.Make(r.unom) : nullptr);
    EXPECT_EQ(e->TrafoType->Schak1, r.s1);
    EXPECT_EQ(e->TrafoType->Schak2, sYN);
    EXPECT_EQ(e->TrafoType->Klok, r.klok);
    EXPECT_EQ(e->Opwekking.Patroon, DefaultLoadPattern());
    FreeElement(e);
  }
}

// Tries the codes next to each valid range: branches run from 1 to 6 and elements from 1 to 15,
// and a code outside gives nullptr. Adding a kind means moving these limits too.
TEST(Aanmaken, InvalidKindCodesCreateNothing) {
  for (uint8_t code : {uint8_t{0}, uint8_t{7}, uint8_t{255}}) EXPECT_EQ(CreateBranch(nullptr, code, nullptr, nullptr), nullptr);
  for (uint8_t code : {uint8_t{0}, uint8_t{16}}) EXPECT_EQ(CreateElement(code, nullptr), nullptr);
  for (uint8_t code : {uint8_t{0}, uint8_t{6}}) EXPECT_EQ(CreateSecondary(nullptr, code, nullptr, 1), nullptr);
  // Each valid code must survive the round trip from code to object and back, which keeps the
  // factory and the lookup function in step.
  for (uint8_t code = 1; code <= 6; ++code) {
    TTak* b = CreateBranch(nullptr, code, nullptr, nullptr);
    EXPECT_EQ(GetBranchKindCode(b), code);
    FreeBranch(b);
  }
  for (uint8_t code = 1; code <= 15; ++code) {
    TElement* e = CreateElement(code, nullptr);
    EXPECT_EQ(GetElementKindCode(e), code);
    FreeElement(e);
  }
}

TEST(Aanmaken, CableConnectsEveryConductorAndOwnsItsProtections) {
  TKabel* c = CreateCable(nullptr, nullptr, nullptr);
  // Conductor arrays are indexed from 1, and conductor k is connected to k at both ends.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(c->First_k[k], k);
    EXPECT_EQ(c->Sec_k[k], k);
  }
  EXPECT_EQ(c->DynModel, 'P');
  EXPECT_DOUBLE_EQ(c->Faalfrequentie, 0.025);
  EXPECT_EQ(c->PVPatroon, DefaultLoadPattern());
  EXPECT_NE(c->First_h_Smeltveiligheidtype, nullptr);
  EXPECT_NE(c->Sec_h_Stroomtype, nullptr);
  EXPECT_TRUE(c->Kabeldelen.empty());
  // The flag picks the end of the list: false appends and true inserts at the front. The part
  // added last therefore ends up at index 0.
  TKabeldeel* second = AddCablePart(c, false);
  TKabeldeel* first = AddCablePart(c, true);
  ASSERT_EQ(c->Kabeldelen.size(), 2u);
  EXPECT_EQ(c->Kabeldelen[0], first);
  EXPECT_EQ(c->Kabeldelen[1], second);
  EXPECT_EQ(first->Parallel, 1);
  EXPECT_DOUBLE_EQ(first->Rf, 1.0);
  EXPECT_DOUBLE_EQ(first->Kabeltype->TR, 20.0);
  EXPECT_DOUBLE_EQ(first->Kabeltype->Nul, 1.0);
  FreeCable(c);
}

// The devices are embedded in the connection and exist from the start; their Aanwezig flags tell
// whether they take part. All those flags start false, although curves and patterns are already
// filled in.
TEST(Aanmaken, HouseConnectionStartsWithNothingSwitchedOn) {
  AanmakenNodes nodes;
  TAansluiting* h = CreateHouseConnection(nodes.Make(0.4));
  EXPECT_EQ(h->k[1], 1);
  EXPECT_EQ(h->k[3], 3);
  EXPECT_TRUE(h->s_PE && h->s_PEh_PEh && h->s_Hh);
  EXPECT_FALSE(h->s_Nh_PEh || h->s_PEh_a);
  EXPECT_FALSE(h->Belasting.Aanwezig || h->SA.Aanwezig || h->OV.Aanwezig || h->Warmtepomp.Aanwezig ||
               h->Laadpunt.Aanwezig || h->Opwekking.Aanwezig || h->PV.Aanwezig || h->Windmolen.Aanwezig ||
               h->Accu.Aanwezig || h->HEMS.Aanwezig || h->Koken.Aanwezig);
  EXPECT_DOUBLE_EQ(h->Stroomtype->Afval, 1.0);
  EXPECT_DOUBLE_EQ(h->Stroomtype->Id, 20.0);
  EXPECT_EQ(h->SA.Patroon[2], DefaultLoadPattern());
  // Each device has an inverter with its own efficiency table, so one point of each is read: 97
  // for PV, 100 for the wind turbine and 10 for discharging the battery.
  EXPECT_DOUBLE_EQ(h->PV.Inverter.RendementType->Output[5], 97.0);
  EXPECT_DOUBLE_EQ(h->PV.Inverter.Pregeling.Curve.Input[1], 1.1);
  EXPECT_DOUBLE_EQ(h->Windmolen.Inverter.RendementType->Output[2], 100.0);
  EXPECT_DOUBLE_EQ(h->Accu.Inverter.OntlaadRendementType->Output[1], 10.0);
  EXPECT_DOUBLE_EQ(h->Koken.P, 0.002);
  EXPECT_DOUBLE_EQ(h->HEMS.Parameter[0], 60.0);
  EXPECT_EQ(h->Profiel, nullptr);
  FreeElement(h);
}

TEST(Aanmaken, InverterCurvesAndFilterOrders) {
  TWindturbine* w = CreateWindTurbine(nullptr);
  EXPECT_DOUBLE_EQ(w->Windsnelheid, 14.0);
  EXPECT_DOUBLE_EQ(w->Inverter.Pregeling.Curve.Input[4], 1.057);
  EXPECT_DOUBLE_EQ(w->Inverter.Pregeling.Curve.Output[4], 0.0);
  EXPECT_DOUBLE_EQ(w->Inverter.Qregeling.Curve.Output_pu[3], -0.5);
  EXPECT_EQ(w->Inverter.Pregeling.Taktiek, 0);
  EXPECT_TRUE(w->Inverter.Qregeling.GeenPgeenQ);
  TCondensator* c = CreateShuntCapacitor(nullptr);
  // Samples both ends of the range: orders 2 and 100 are 0, while 3 and 99 are 100.
  EXPECT_DOUBLE_EQ(c->ActiefFilter.Percentages[2], 0.0);
  EXPECT_DOUBLE_EQ(c->ActiefFilter.Percentages[3], 100.0);
  EXPECT_DOUBLE_EQ(c->ActiefFilter.Percentages[99], 100.0);
  EXPECT_DOUBLE_EQ(c->ActiefFilter.Percentages[100], 0.0);
  // The array checks its index, so 101, one past the last order, throws instead of reading beyond
  // the end. The cast marks the value as deliberately unused.
  EXPECT_THROW((void)c->ActiefFilter.Percentages[101], std::out_of_range);
  TAccu* a = CreateBattery(nullptr);
  EXPECT_DOUBLE_EQ(a->SoC, 50.0);
  EXPECT_DOUBLE_EQ(a->_SoC, 50.0);
  EXPECT_EQ(a->Q_Patroon, DefaultLoadPattern());
  FreeElement(w);
  FreeElement(c);
  FreeElement(a);
}

TEST(Aanmaken, PresentationsAreAppendedWithTheirDefaults) {
  // Presentations only point to the sheet, so it must outlive them; their owners are all freed
  // before it leaves scope.
  TSheet sheet;
  TKnooppunt* n = CreateNode(nullptr);
  TKnooppuntPresentatie* p = AddNodePresentation(n, &sheet, 12, 34);
  ASSERT_EQ(n->Presentaties.size(), 1u);
  EXPECT_EQ(n->Presentaties[0], p);
  EXPECT_TRUE(p->Visible);
  EXPECT_FALSE(p->Deleted);
  EXPECT_EQ(p->Sheet, &sheet);
  EXPECT_EQ(p->TekstGrootte, 10);
  EXPECT_EQ(p->Lettertype, "Arial");
  EXPECT_EQ(p->X, 12);
  EXPECT_EQ(p->Grootte, 1);
  EXPECT_EQ(p->Symbool, ksVerticaal);
  FreeNode(n);

  TKader* f = CreateFrame(nullptr);
  TKaderPresentatie* fp = AddFramePresentation(f, &sheet);
  EXPECT_EQ(fp->Soort, ksRechtHoek);
  EXPECT_EQ(fp->AfbeeldingGrootte, 100);
  EXPECT_TRUE(f->Container);
  FreeFrame(f);

  TLegenda* l = CreateLegend(nullptr);
  EXPECT_EQ(l->Rijen, 5);
  TLegendaPresentatie* lp = AddLegendPresentation(l, &sheet, 1, 2, 3, 4);
  EXPECT_EQ(lp->Y2, 4);
  TLegendaCel* cel = AddLegendCell(l);
  ASSERT_EQ(l->Cellen.size(), 1u);
  EXPECT_EQ(l->Cellen[0], cel);
  FreeLegend(l);
}

TEST(Aanmaken, SecondaryObjectsKnowTheirCarrierAndSide) {
  TKabel* cable = CreateCable(nullptr, nullptr, nullptr);
  TDwTrafo* dw = CreateThreeWindingTransformer(nullptr, nullptr, nullptr, nullptr);
  TSecundair* atCable = CreateFuse(nullptr, cable, 2);
  // Side 3 needs a carrier with a third winding, hence the extra transformer next to the cable.
  TSecundair* atThird = CreateMeasuringField(nullptr, dw, 3);
  EXPECT_EQ(atCable->KardonObject, cable);
  EXPECT_EQ(atCable->Zijde, 2);
  EXPECT_TRUE(atCable->Standaardiseerbaar);
  EXPECT_EQ(atThird->Zijde, 3);
  auto* breaker = CreateCircuitBreaker(nullptr, cable, 1);
  EXPECT_DOUBLE_EQ(breaker->StroomType1->Afval, 0.95);
  EXPECT_DOUBLE_EQ(breaker->OnbalansType->Id, 20.0);
  EXPECT_DOUBLE_EQ(breaker->StroomRCA2, 45.0);
  EXPECT_DOUBLE_EQ(breaker->Thermisch.q, 3.0);
  EXPECT_EQ(breaker->Differentiaal.Type_.InstellingSoort, 1);
  EXPECT_NE(breaker->DistantieType, nullptr);
  // Secondary objects still point to their carrier through KardonObject, so they are freed before
  // the cable and the transformer.
  for (TSecundair* s : std::initializer_list<TSecundair*>{atCable, atThird, breaker}) FreeSecondary(s);
  FreeCable(cable);
  FreeThreeWindingTransformer(dw);
}

TEST(Aanmaken, NewNetworkIsEmpty) {
  TNetwerk* net = CreateNetwork();
  EXPECT_TRUE(net->SheetLijst.empty() && net->KnoopLijst.empty() && net->Cases.empty() && net->HVDCLijst.empty());
  EXPECT_EQ(net->KS5InputLijst, nullptr);
  EXPECT_EQ(net->SavedVersie, 0);
  EXPECT_TRUE(net->Resultaten.Empty());
  EXPECT_EQ(net->LFResult, nullptr);
  EXPECT_EQ(net->Instelling.Variant, nullptr);
  TSheet* s1 = CreateSheet(net);
  // The test lists the sheet itself before creating the next one: with one sheet in the list, the
  // next number is 2.
  net->SheetLijst.push_back(s1);
  TSheet* s2 = CreateSheet(net);
  EXPECT_EQ(s1->Nr, 1);
  EXPECT_EQ(s2->Nr, 2);
  FreeSheet(s1);
  FreeSheet(s2);
  // The list still holds the freed s1; clearing it keeps FreeNetwork from meeting a dangling
  // pointer.
  net->SheetLijst.clear();
  FreeNetwork(net);
}

}  // namespace
}  // namespace wexa
