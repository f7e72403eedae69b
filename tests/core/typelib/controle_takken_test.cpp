// Checks of transformers, special transformers, connections, links, choke coils, cables and
// three-winding transformers.
#include "core/typelib/controle_takken.h"

#include <gtest/gtest.h>

#include <string>

#include "controle_testhulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/gedeeld.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using controle_test::CheckTest;

// ---- Transformers ----

class TransformerChecks : public CheckTest {
 protected:
  // Both transformers are built to pass, so a test can spoil one value and ascribe the failure to
  // it. Snom 1 with Pk 10 asks for a uk of at least 1, which 4 meets amply, and tap position 3
  // lies within 1 to 5.
  TransformerChecks() {
    hv = Node(10, "A");
    lv = Node(0.4, "B");
    trafo = Attach(CreateTransformer(net, hv, lv));
    trafo->Naam = "T1";
    TTrafotype& t = *trafo->TrafoType;
    t.Snom = 1;
    t.Uk = 4;
    t.Pk = 10;
    t.Tapzijde = 1;
    t.Tapgrootte = 0.25;
    t.Tapmin = 1;
    t.Tapnom = 3;
    t.Tapmax = 5;
    trafo->Trapstand = 3;

    // The booster has the same uk at the nominal tap and at both range ends, and its tap range of
    // -2 to 2 lies around nominal tap 0. Uset equals the voltage of the 0.4 node.
    special = Attach(CreateSpecialTransformer(net, hv, lv));
    TSpecialTrafotype& s = *special->SpecialTrafoType;
    s.Soort = stBooster;
    s.Snom = 1;
    s.Uknom = s.Ukmin = s.Ukmax = 4;
    s.Tapmin = -2;
    s.Tapnom = 0;
    s.Tapmax = 2;
    s.Tapgrootte = 0.1;
    special->SpanningsRegeling.Uset = 0.4;
  }
  TKnooppunt* hv{};
  TKnooppunt* lv{};
  TTrafo* trafo{};
  TSpecialTrafo* special{};
};

// The description names the object, its number and both nodes. On null there is nothing to
// describe, so the text holds only the kind, even though a description was asked for.
TEST_F(TransformerChecks, ValidTransformersPassWithTheirDescription) {
  EXPECT_TRUE(CheckTransformer(trafo, messages, false, false)) << messages;
  EXPECT_EQ(messages, "Transformator T1 [1] van A naar B: ");
  EXPECT_TRUE(CheckSpecialTransformer(special, messages, false, true)) << messages;
  EXPECT_FALSE(CheckTransformer(nullptr, messages, false, false));
  EXPECT_EQ(messages, "Transformator niet toegekend; ");
}

// The copper loss sets the lower bound of uk, as the resistive part cannot exceed the whole: Pk /
// (10 x Snom) in percent, rounded up to three decimals. With Snom 1, 12.3456 gives 1.23456 and so
// 1.235.
TEST_F(TransformerChecks, ShortCircuitVoltageLowerBound) {
  TTrafotype& t = *trafo->TrafoType;
  t.Pk = 12.3456;  // 1.23456 % rounded up to 1.235
  t.Uk = 1.2;
  EXPECT_FALSE(CheckTransformer(trafo, messages, false, true));
  EXPECT_EQ(messages, "uk te klein: 1.2, minimaal 1.235; ");
  t.Pk = 4.321;  // 0.433 %, raised to 1
  t.Uk = 0.9;
  EXPECT_FALSE(CheckTransformer(trafo, messages, false, true));
  EXPECT_EQ(messages, "uk te klein: 0.9, minimaal 1; ");
  // A special transformer has no raise to 1.
  special->SpecialTrafoType->Pknom = 4.321;
  // Pknom 4.321 gives 0.4321, rounded up to 0.433. The value equal to the bound is accepted, and
  // all three uk values are lowered together so that they keep agreeing with each other.
  special->SpecialTrafoType->Uknom = 0.433;
  special->SpecialTrafoType->Ukmin = special->SpecialTrafoType->Ukmax = 0.433;
  EXPECT_TRUE(CheckSpecialTransformer(special, messages, false, true)) << messages;
}

TEST_F(TransformerChecks, RepairReplacesTypeVoltageByNodeVoltage) {
  // The upper bound is 1.2 times the node voltage: 1.2 x 0.4 = 0.48.
  trafo->TrafoType->Unom2 = 10;
  EXPECT_FALSE(CheckTransformer(trafo, messages, false, true));
  EXPECT_EQ(messages, "Unom2 te groot: 10, maximaal 0.48; ");
  EXPECT_TRUE(CheckTransformer(trafo, messages, true, true));
  // Repair does not cut the value to the bound of 0.48 but takes over the voltage of the node
  // itself.
  EXPECT_EQ(trafo->TrafoType->Unom2, 0.4);
  EXPECT_EQ(trafo->Notitie, "Aanpassing van Unom2: 10 --> 0.4");
}

TEST_F(TransformerChecks, TapRangeFromTheSmallerAndLargerBound) {
  TTrafotype& t = *trafo->TrafoType;
  // The ends are entered in reverse, 5 as minimum and -5 as maximum, which is allowed. The tap
  // position is tested against -5 to 5 whichever end is the larger, so 5 passes and 6 does not.
  t.Tapmin = 5;
  t.Tapmax = -5;
  t.Tapnom = -5;
  trafo->Trapstand = 5;
  EXPECT_TRUE(CheckTransformer(trafo, messages, false, true)) << messages;
  trafo->Trapstand = 6;
  EXPECT_FALSE(CheckTransformer(trafo, messages, false, true));
  EXPECT_EQ(messages, "Trapstand te groot: 6, maximaal 5; ");
  EXPECT_TRUE(CheckTransformer(trafo, messages, true, true));
  EXPECT_EQ(trafo->Trapstand, 5);
}

// Without a tap side the largest step allowed drops to 0, so even 0.01 is too much.
TEST_F(TransformerChecks, NoTapSideAllowsNoTapStep) {
  trafo->TrafoType->Tapzijde = 0;
  trafo->TrafoType->Tapgrootte = 0.01;
  EXPECT_FALSE(CheckTransformer(trafo, messages, false, true));
  EXPECT_EQ(messages, "Trapgrootte te groot: 0.01, maximaal 0; ");
}

// The measuring side decides which node Uset is compared with. Side 1 is the 10 node, where at
// least 0.7 x 10 = 7 is needed; on side 2 the setting of 0.4 fits the node of 0.4.
TEST_F(TransformerChecks, VoltageControlByMeasuringSide) {
  TTrafoSpanningsRegeling& r = trafo->SpanningsRegeling;
  r.EigenAanwezig = true;
  r.Uset = 0.4;
  struct Case {
    int8_t side;
    bool ok;
    const char* text;
  };
  const Case cases[] = {
      {2, true, ""},
      {1, false, "Uset te klein: 0.4, minimaal 7; "},
      {0, false, "Meetzijde te klein: 0, minimaal 1; "},
      {3, true, ""},
      {-1, true, ""},  // no regulated node: no test
  };
  for (const Case& c : cases) {
    r.Meetzijde = c.side;
    // The side is an int8_t, which a stream would print as a character; the cast makes the failure
    // output show a number.
    EXPECT_EQ(CheckTransformer(trafo, messages, false, true), c.ok) << int(c.side);
    EXPECT_EQ(messages, c.text);
  }
  // Measuring side 0 fails also in repair mode.
  r.Meetzijde = 0;
  // The message names a minimum of 1, but repair does not raise the side to it, since that would
  // choose a regulated node by itself.
  EXPECT_FALSE(CheckTransformer(trafo, messages, true, true));
  r.Meetzijde = -1;
  // Side -1 refers to a separately assigned node. Once that is filled with the 10 node, the
  // setting is tested again and the bound of 7 returns.
  r.RegelKnooppunt = hv;
  EXPECT_FALSE(CheckTransformer(trafo, messages, false, true));
  EXPECT_EQ(messages, "Uset te klein: 0.4, minimaal 7; ");
}

// Two values are wrong at once. The report stops at the first, Pmin, whereas the repair run
// carries on and also raises Umin from 0.3 to 0.32.
TEST_F(TransformerChecks, ControlLimitsOfLoadDependentControl) {
  TTrafoSpanningsRegeling& r = trafo->SpanningsRegeling;
  r.EigenAanwezig = true;
  r.Meetzijde = 2;
  r.Uset = 0.4;
  r.Soort = 1;
  r.Pmin = 5;
  r.Umin = 0.3;
  r.Umax = 0.42;
  EXPECT_FALSE(CheckTransformer(trafo, messages, false, true));
  EXPECT_EQ(messages, "Pmin te groot: 5, maximaal 0; ");
  EXPECT_TRUE(CheckTransformer(trafo, messages, true, true));
  EXPECT_EQ(r.Pmin, 0);
  // The bound is a computed product, 0.8 x 0.4, which may differ from the literal 0.32 in the last
  // bits, so an exact comparison would be too strict.
  EXPECT_DOUBLE_EQ(r.Umin, 0.32);
}

// A missing node, equal nodes and a missing type fail in repair mode too, because nothing tells
// which node or type was meant. The description must cope with the null node and prints a question
// mark for it.
TEST_F(TransformerChecks, NodeTests) {
  trafo->FirstKnoop = nullptr;
  EXPECT_FALSE(CheckTransformer(trafo, messages, true, false));
  EXPECT_EQ(messages, "Transformator T1 [1] van ? naar B: eerste knooppunt niet toegekend; ");
  trafo->FirstKnoop = lv;
  EXPECT_FALSE(CheckTransformer(trafo, messages, true, true));
  EXPECT_EQ(messages, "van- en naar-knooppunt gelijk; ");
  trafo->FirstKnoop = hv;
  // Keeps hold of the type while the transformer lacks it. The last line puts it back, as
  // otherwise nothing would refer to it any more.
  TTrafotype* type = trafo->TrafoType;
  trafo->TrafoType = nullptr;
  EXPECT_FALSE(CheckTransformer(trafo, messages, true, true));
  EXPECT_EQ(messages, "type niet toegekend; ");
  trafo->TrafoType = type;
}

TEST_F(TransformerChecks, SpecialTransformerNominalTapEnds) {
  TSpecialTrafotype& s = *special->SpecialTrafoType;
  // The lower end now coincides with the nominal tap, so the uk at that end has to equal the
  // nominal uk of 4. The 5 set below is therefore too large, and repair brings it back to 4.
  s.Tapmin = 0;  // the range ends at the nominal tap
  s.Ukmin = 5;
  EXPECT_FALSE(CheckSpecialTransformer(special, messages, false, true));
  EXPECT_EQ(messages, "ukmin te groot: 5, maximaal 4; ");
  EXPECT_TRUE(CheckSpecialTransformer(special, messages, true, true));
  EXPECT_EQ(s.Ukmin, 4);
}

// The kind determines which further tests apply, and repair cannot make one up, so both modes end
// with the same text.
TEST_F(TransformerChecks, SpecialTransformerOfNoKindFailsInBothModes) {
  special->SpecialTrafoType->Soort = stGeen;
  for (bool repair : {false, true}) {
    EXPECT_FALSE(CheckSpecialTransformer(special, messages, repair, true));
    EXPECT_EQ(messages, "geen soort; ");
  }
}

TEST_F(TransformerChecks, SpecialTransformerAsymmetricTaps) {
  // Position 7 lies outside the range of -2 to 2, but a booster does not use the separate b
  // position and still passes. The asymmetric kind below does use it.
  special->Trapstand_b = 7;
  EXPECT_TRUE(CheckSpecialTransformer(special, messages, false, true));
  special->SpecialTrafoType->Soort = stSpaarYN0asym;
  EXPECT_FALSE(CheckSpecialTransformer(special, messages, false, true));
  EXPECT_EQ(messages, "Trapstand b te groot: 7, maximaal 2; ");
}

// ---- Connections, links, choke coils and cables ----

class LineChecks : public CheckTest {
 protected:
  // An attached cable counts as a line in the link groups of its nodes, as
  // GroupWithLinesIsNotAligned shows. Leaving this one out of the nodes keeps their groups free,
  // so the voltage repair can be tried.
  TKabel* NewCable(TKnooppunt* a, TKnooppunt* b) {
    TKabel* cable = CreateCable(net, a, b);
    net->TakLijst.push_back(cable);  // listed in the network but not yet at its nodes
    AddBranchPresentation(cable, sheet);
    AddCablePart(cable, false)->Lengte = 100;
    cable->Naam = "K";
    return cable;
  }
};

// Nodes of 10 and 10.4 are near enough to be made equal. The voltage of b follows a, and c has to
// follow too, because the link would otherwise join two nodes of different voltage.
TEST_F(LineChecks, RepairAlignsAFreeLinkGroup) {
  TKnooppunt* a = Node(10, "A");
  TKnooppunt* b = Node(10.4, "B");
  TKnooppunt* c = Node(10.4, "C");
  Attach(CreateLink(net, b, c));
  TKabel* cable = NewCable(a, b);
  EXPECT_TRUE(CheckCable(cable, messages, true, true)) << messages;
  EXPECT_EQ(b->Unom, 10);
  EXPECT_EQ(c->Unom, 10);
  EXPECT_EQ(b->Notitie, "Aanpassing van Unom: 10.4 --> 10");
  EXPECT_EQ(c->Notitie, "Aanpassing van Unom: 10.4 --> 10");
  EXPECT_EQ(a->Notitie, "");
  // The alignment solved the difference, so the cable stays closed and has no note; the notes are
  // with the nodes that changed.
  EXPECT_TRUE(cable->First_s_L1);
  EXPECT_EQ(cable->Notitie, "");
}

// A difference of 10 against 11 is too large to align, where 10.4 was not. Repair then keeps both
// voltages and opens the cable, which takes away the conflict, so the check passes.
TEST_F(LineChecks, RepairOpensWhenTheVoltagesDifferTooMuch) {
  TKnooppunt* a = Node(10);
  TKnooppunt* b = Node(11);
  TKabel* cable = NewCable(a, b);
  EXPECT_FALSE(CheckCable(cable, messages, false, true));
  EXPECT_EQ(messages, "knooppuntspanningen ongelijk; ");
  EXPECT_EQ(b->Unom, 11);

  EXPECT_TRUE(CheckCable(cable, messages, true, true)) << messages;
  EXPECT_EQ(b->Unom, 11);
  EXPECT_FALSE(cable->First_s_L1 || cable->First_s_L2 || cable->First_s_L3 || cable->Sec_s_L1 || cable->Sec_s_L2 ||
               cable->Sec_s_L3);
  EXPECT_FALSE(cable->First_s_H1 || cable->First_s_H4 || cable->Sec_s_H2 || cable->Sec_s_H3);
  // Neutral and protective earth stay closed; only the phase and auxiliary contacts are opened.
  EXPECT_TRUE(cable->First_s_N && cable->First_s_PE && cable->Sec_s_N && cable->Sec_s_PE);
  // The same note appears twice, in keeping with the two cable ends that are opened.
  EXPECT_EQ(cable->Notitie,
            "Aanpassing van schakelstand wegens ongelijke knooppuntspanningen: True --> False\r\n"
            "Aanpassing van schakelstand wegens ongelijke knooppuntspanningen: True --> False");
}

TEST_F(LineChecks, GroupWithLinesIsNotAligned) {
  TKnooppunt* a = Node(10);
  TKnooppunt* b = Node(10.4);
  TKnooppunt* c = Node(10.4);
  TKnooppunt* d = Node(10);
  Attach(CreateCable(net, b, c));  // b's group has a line,
  Attach(CreateCable(net, a, d));  // and so has a's
  AddCablePart(static_cast<TKabel*>(net->TakLijst.back()), false);
  std::vector<TKnooppunt*> group;
  CollectLinkGroup(group, b);
  // Only links extend a group, so the cable to c does not bring c in and b stands alone.
  EXPECT_EQ(group.size(), 1u);
  EXPECT_FALSE(IsLinkGroupWithoutLines(group));
  // The difference of 0.4 was aligned in the earlier test. Here the attached cables hold both
  // nodes to their voltage, so neither may change.
  AlignLinkedNodeVoltages(a, b);
  EXPECT_EQ(b->Unom, 10.4);
  EXPECT_EQ(a->Unom, 10);
}

// A cable has exactly one part. With two, repair would have to choose which to drop, and with none
// it has nothing to restore, so both cases fail in repair mode.
TEST_F(LineChecks, CablePartCount) {
  TKnooppunt* a = Node(0.4);
  TKnooppunt* b = Node(0.4);
  TKabel* cable = NewCable(a, b);
  AddCablePart(cable, false);
  for (bool repair : {false, true}) {
    EXPECT_FALSE(CheckCable(cable, messages, repair, true));
    EXPECT_EQ(messages, "meerdere kabeldelen; ");
  }
  TKabel* empty = Attach(CreateCable(net, a, b));
  EXPECT_FALSE(CheckCable(empty, messages, true, true));
  EXPECT_EQ(messages, "geen kabeldelen; ");
}

TEST_F(LineChecks, CableLengthRepair) {
  TKnooppunt* a = Node(0.4);
  TKnooppunt* b = Node(0.4);
  TKabel* cable = NewCable(a, b);
  struct Case {
    double length, repaired;
  };
  // A length of 0 or less becomes 9999, while a positive one below the minimum is raised to 1. The
  // last case falls short of 1 by only 1e-10 and is kept, so the comparison has a small tolerance.
  for (const Case& c : {Case{0, 9999}, Case{-3, 9999}, Case{0.5, 1}, Case{0.9999999999, 0.9999999999}}) {
    cable->Kabeldelen[0]->Lengte = c.length;
    EXPECT_TRUE(CheckCable(cable, messages, true, true)) << c.length;
    EXPECT_EQ(cable->Kabeldelen[0]->Lengte, c.repaired) << c.length;
  }
  cable->Kabeldelen[0]->Lengte = 0.5;
  EXPECT_FALSE(CheckCable(cable, messages, false, true));
  EXPECT_EQ(messages, "kabeldeel 1: lengte te klein: 0.5, minimaal 1; ");
}

TEST_F(LineChecks, CablePartRatingAndType) {
  TKnooppunt* a = Node(0.4, "A");
  TKnooppunt* b = Node(0.4, "B");
  TKabel* cable = NewCable(a, b);
  TKabeldeel* part = cable->Kabeldelen[0];
  // Gselect chooses which of the rated currents of the cable type is tested; with 2 that is Inom2,
  // and 0.5 is below its minimum of 1.
  part->Gselect = 2;
  part->Kabeltype->Inom2 = 0.5;
  EXPECT_FALSE(CheckCable(cable, messages, false, true));
  EXPECT_EQ(messages, "kabeldeel 1: Inom2 te klein: 0.5, minimaal 1; ");
  // The text stays empty although the check fails, so the return value is the only sign of
  // failure.
  part->Gselect = 5;  // no such rating: fails without a text
  EXPECT_FALSE(CheckCable(cable, messages, true, true));
  EXPECT_EQ(messages, "");
  // Back to a selection that exists, so that the missing type is what the next check reports.
  part->Gselect = 0;
  TKabeltype* type = part->Kabeltype;
  part->Kabeltype = nullptr;
  EXPECT_FALSE(CheckCable(cable, messages, true, false));
  EXPECT_EQ(messages, "Kabel K [1] van A naar B: kabeldeel 1: type niet toegekend");
  part->Kabeltype = type;
}

// The slope of 95 is out of range as well, but the report names only the missing growth.
TEST_F(LineChecks, CableLoads) {
  TKnooppunt* a = Node(0.4);
  TKnooppunt* b = Node(0.4);
  TKabel* cable = NewCable(a, b);
  TKabelPV* pv = CreateCablePV();
  pv->Helling = 95;
  cable->PVs.push_back(pv);
  TKabelBelasting* load = CreateCableLoad();
  load->Groei = nullptr;
  cable->Belastingen.push_back(load);
  EXPECT_FALSE(CheckCable(cable, messages, false, true));
  EXPECT_EQ(messages, "groei niet toegekend; ");
  // The check passes with a text that is not empty. Success must be read from the return value,
  // not from an empty text.
  EXPECT_TRUE(CheckCable(cable, messages, true, true));
  EXPECT_EQ(messages, "groei niet toegekend; ");  // the repaired reference is still named
  // The load gets the shared default growth itself, as the pointers are compared, and not a copy.
  EXPECT_EQ(load->Groei, DefaultLoadGrowth());
  EXPECT_EQ(pv->Helling, 90);
  EXPECT_EQ(cable->Notitie, "Aanpassing van Helling: 95 --> 90");
}

// The reactance is judged over the whole connection: three parts with X 0 add up to 0. Repair
// corrects the total by giving the first part 1e-7. The ratings of 100 keep the current tests of
// the parts satisfied.
TEST_F(LineChecks, ConnectionTotalReactance) {
  TKnooppunt* a = Node(10);
  TKnooppunt* b = Node(10);
  TVerbinding* connection = Attach(CreateConnection(net, a, b));
  for (int i = 0; i < 3; ++i) {
    TVerbindingdeel* part = AddConnectionPart(connection);
    part->Inom1 = part->Inom2 = part->Inom3 = 100;
  }
  EXPECT_FALSE(CheckConnection(connection, messages, false, true));
  // Tests only that the text starts with this prefix; the exact way the tiny minimum is printed is
  // left open.
  EXPECT_EQ(messages.rfind("Totale X te klein: 0, minimaal ", 0), 0u) << messages;
  EXPECT_TRUE(CheckConnection(connection, messages, true, true)) << messages;
  EXPECT_EQ(connection->Verbindingdelen[0]->X, 1e-7);

  connection->Nr = 0;  // tested at every part, reported once
  EXPECT_FALSE(CheckConnection(connection, messages, true, true));
  EXPECT_EQ(messages, "Nr te klein: 0, minimaal 1; ");
  connection->Nr = 1;
  connection->Naam = "V'1";  // reported also in repair mode
  EXPECT_FALSE(CheckConnection(connection, messages, true, true));
  EXPECT_EQ(messages, "Naam bevat quote(s); ");
  connection->Naam = "V1";
  // The limit is the rated current of 100 given to the part above. The text counts parts from 1,
  // so index 1 is reported as part 2.
  connection->Verbindingdelen[1]->TInom = 101;
  EXPECT_FALSE(CheckConnection(connection, messages, false, true));
  EXPECT_EQ(messages, "verbindingdeel 2: TInom te groot: 101, maximaal 100; ");
}

// A connection has main switches at both ends. Repair opens those and leaves the phase contacts
// closed, whereas for a cable it opens the phase contacts themselves.
TEST_F(LineChecks, ConnectionOpensAtTheMainSwitches) {
  TKnooppunt* a = Node(10);
  TKnooppunt* b = Node(20);
  TVerbinding* connection = Attach(CreateConnection(net, a, b));
  AddConnectionPart(connection);
  // The return value is not examined, as only the resulting switch positions matter here.
  CheckConnection(connection, messages, true, true);
  EXPECT_FALSE(connection->FirstClosed);
  EXPECT_FALSE(connection->SecClosed);
  EXPECT_TRUE(connection->First_s_L1);
}

TEST_F(LineChecks, LinkRating) {
  TKnooppunt* a = Node(0.4);
  TKnooppunt* b = Node(0.4);
  TLink* link = Attach(CreateLink(net, a, b));
  link->Inom = 0.5;
  EXPECT_TRUE(CheckLink(link, messages, false, true));  // not limited: no test
  // The rating counts only while the link is limited; with the flag set, the same 0.5 falls below
  // the minimum of 1.
  link->Beperkt = true;
  EXPECT_FALSE(CheckLink(link, messages, false, true));
  EXPECT_EQ(messages, "Inom te klein: 0.5, minimaal 1; ");
}

TEST_F(LineChecks, ChokeCoil) {
  TKnooppunt* a = Node(10);
  TKnooppunt* b = Node(10);
  TSmoorSpoel* coil = Attach(CreateChokeCoil(net, a, b));
  TSmoorSpoelType& t = *coil->SmoorSpoelType;
  // The size of X is tested without its sign, so the text shows 0.0001. Repair puts the sign back
  // and gives -0.001, not 0.001.
  t.X = -0.0001;
  t.Inom = 100;
  EXPECT_FALSE(CheckChokeCoil(coil, messages, false, true));
  EXPECT_EQ(messages, "X te klein: 0.0001, minimaal 0.001; ");
  EXPECT_TRUE(CheckChokeCoil(coil, messages, true, true));
  EXPECT_EQ(t.X, -0.001);
  // A missing type voltage is filled from the node, here 10.
  t.Unom = 0;
  EXPECT_TRUE(CheckChokeCoil(coil, messages, true, true));
  EXPECT_EQ(t.Unom, 10);
}

TEST_F(LineChecks, ChokeCoilWithoutTypeIsReportedNotCrashed) {
  TKnooppunt* a = Node(10);
  TKnooppunt* b = Node(10);
  TSmoorSpoel* coil = Attach(CreateChokeCoil(net, a, b));
  // The type is deleted because the coil is about to lose its only pointer to it. The pointer must
  // then be set to null, or the check would read freed memory.
  delete coil->SmoorSpoelType;
  coil->SmoorSpoelType = nullptr;
  for (bool repair : {false, true}) {
    EXPECT_FALSE(CheckChokeCoil(coil, messages, repair, true));
    EXPECT_EQ(messages, "type niet toegekend; ");
  }
}

// ---- Three-winding transformers ----

class ThreeWindingChecks : public CheckTest {
 protected:
  // Builds a valid 150/50/10 transformer. It is added to its own list by hand, not through Attach
  // as the branches with two nodes are.
  ThreeWindingChecks() {
    n1 = Node(150, "H");
    n2 = Node(50, "M");
    n3 = Node(10, "L");
    d = CreateThreeWindingTransformer(net, n1, n2, n3);
    net->DwTrafoLijst.push_back(d);
    TDwTrafoType& t = *d->DwTrafotype;
    t.Snom1 = t.Snom2 = 40;
    t.Snom3 = 10;
    t.Uk12 = t.Uk13 = t.Uk23 = 10;
    // YN with YN takes an even clock number and YN with D an odd one, which the 0 and 1 below
    // satisfy.
    t.schak1 = sYN;
    t.schak2 = sYN;
    t.schak3 = sD;
    t.Klok12 = 0;
    t.Klok13 = 1;
    // The two tap sides must differ, unless one is 0 for not used.
    t.tapzijde_u = 1;
    t.tapzijde_i = 0;
    // Windings 1 and 2 have a star point and may be earthed. Winding 3 is connected in D and has
    // none, so its flag has to stay 0.
    d->N1 = 1;
    d->N2 = 1;
    d->N3 = 0;
  }
  TKnooppunt* n1{};
  TKnooppunt* n2{};
  TKnooppunt* n3{};
  TDwTrafo* d{};
};

TEST_F(ThreeWindingChecks, ValidPasses) {
  // No name was given, so the description goes straight from the kind to the number.
  EXPECT_TRUE(CheckThreeWindingTransformer(d, messages, false, false)) << messages;
  EXPECT_EQ(messages, "Driewikkelingstransformator [1] van H naar M en L: ");
}

TEST_F(ThreeWindingChecks, NodesAndType) {
  // Each winding needs a node of its own; a third node equal to the first is refused even though
  // the first two differ.
  d->ThirdKnoop = n1;
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, true, true));
  EXPECT_EQ(messages, "knooppunten gelijk; ");
  d->ThirdKnoop = nullptr;
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, true, true));
  EXPECT_EQ(messages, "derde knooppunt niet toegekend; ");
  EXPECT_FALSE(CheckThreeWindingTransformer(nullptr, messages, true, false));
  EXPECT_EQ(messages, "Driewikkelingstransformator niet toegekend; ");
}

TEST_F(ThreeWindingChecks, BoundsFromTheRatings) {
  TDwTrafoType& t = *d->DwTrafotype;
  // A pair of windings is limited by the smaller rating. Windings 1 and 3 have 40 and 10, so the
  // 10 counts.
  t.Pk13 = 1001;  // at most 100 x 10
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, false, true));
  EXPECT_EQ(messages, "Pk13 te groot: 1001, maximaal 1000; ");
  t.Pk13 = 0;
  t.Pnul = 4001;  // at most 100 x 40
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, false, true));
  EXPECT_EQ(messages, "Pnul te groot: 4001, maximaal 4000; ");
  t.Pnul = 0;
  // Lowering winding 1 to 10 makes that the smaller rating of the pair w1-w2, where winding 2
  // keeps 40. The bound then is 123.456 / (10 x 10) = 1.23456, and 1.2 lies under it.
  t.Snom1 = 10;
  t.Pk12 = 123.456;  // 1.23456 % rounded up, no raise to 1
  t.Uk12 = 1.2;
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, false, true));
  EXPECT_EQ(messages, "uk12 te klein: 1.2, minimaal 1.235; ");
  t.Uk12 = 10;
  d->FaseDraaiing12 = 20;
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, false, true));
  EXPECT_EQ(messages, "Fasedraaiingw1-w2 te groot: 20, maximaal 15; ");
}

// Y is one group, D and Z the other. Two windings of the same group need an even clock number, as
// Z with D shows, and windings of different groups an odd one. Negative numbers follow the same
// rule, and a winding without a connection is not tested.
TEST_F(ThreeWindingChecks, ClockNumbers) {
  TDwTrafoType& t = *d->DwTrafotype;
  struct Case {
    TSchakeling a, b;
    int8_t clock;
    bool ok;
    const char* text;
  };
  const Case cases[] = {
      {sD, sYN, 6, false, "even klokgetal w1-w2: 6; "},    {sD, sYN, 5, true, ""},
      {sY, sY, 5, false, "oneven klokgetal w1-w2: 5; "},   {sY, sZN, -2, false, "even klokgetal w1-w2: -2; "},
      {sZ, sD, -3, false, "oneven klokgetal w1-w2: -3; "}, {sGeen, sY, 5, true, ""},
  };
  for (const Case& c : cases) {
    t.schak1 = c.a;
    t.schak2 = c.b;
    t.schak3 = c.a;  // the pair w1-w3 of equal letters passes with clock 0
    t.Klok13 = 0;
    // The connections vary per case, so the earthings of the fixture are removed; left on a
    // winding without a star point they would cause a failure of their own.
    d->N1 = d->N2 = d->N3 = 0;
    t.Klok12 = c.clock;
    EXPECT_EQ(CheckThreeWindingTransformer(d, messages, false, true), c.ok) << int(c.clock);
    EXPECT_EQ(messages, c.text) << int(c.clock);
  }
}

TEST_F(ThreeWindingChecks, ClockRepairAndTheLastEightBitValue) {
  TDwTrafoType& t = *d->DwTrafotype;
  t.schak1 = sD;
  t.schak2 = sYN;
  // Windings 1 and 3 are now both D and need an even number. The 1 from the fixture would be
  // repaired as well and add a second note.
  t.Klok13 = 0;
  d->N1 = 0;
  t.Klok12 = 6;
  EXPECT_TRUE(CheckThreeWindingTransformer(d, messages, true, true)) << messages;
  // A number of the wrong parity is raised by one, here from 6 to 7 for D with YN.
  EXPECT_EQ(t.Klok12, 7);
  EXPECT_EQ(d->Notitie, "Aanpassing van klokgetal w1-w2: 6 --> 7");

  // 127 has no room to be raised in its 8-bit field: it becomes 126, as even.
  t.schak2 = sD;
  // Winding 2 has become D and can no longer be earthed.
  d->N2 = 0;
  t.Klok12 = 127;
  t.schak3 = sD;
  t.Klok13 = 0;
  // Repairs add to the note, so it is emptied to compare the next one alone.
  d->Notitie.clear();
  EXPECT_TRUE(CheckThreeWindingTransformer(d, messages, true, true)) << messages;
  EXPECT_EQ(t.Klok12, 126);
  EXPECT_EQ(d->Notitie, "Aanpassing van klokgetal w1-w2: 127 --> 126");
  // Odd is needed for -128: raised to -127.
  t.schak2 = sY;
  t.Klok12 = -128;
  EXPECT_TRUE(CheckThreeWindingTransformer(d, messages, true, true)) << messages;
  EXPECT_EQ(t.Klok12, -127);
}

TEST_F(ThreeWindingChecks, StarPointEarthing) {
  d->N3 = 1;  // winding 3 is connected D
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, false, true));
  EXPECT_EQ(messages, "sterpuntsaarding onterecht aangesloten; ");
  // In repair mode the earthing is removed even when an earlier test fails.
  d->Nr = 0;
  // The text names only the number, which repair cannot mend. A result of false does not mean the
  // object is unchanged, as the removed earthing shows.
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, true, true));
  EXPECT_EQ(messages, "Nr te klein: 0, minimaal 1; ");
  EXPECT_EQ(d->N3, 0);
  EXPECT_EQ(d->Notitie, "Aanpassing van Sterpuntaarding3: 1 --> 0");
}

TEST_F(ThreeWindingChecks, TapSidesAndControlBand) {
  TDwTrafoType& t = *d->DwTrafotype;
  t.tapzijde_u = 2;
  // Both tap changers on winding 2 conflict, and repair does not decide which of them should move.
  t.tapzijde_i = 2;
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, true, true));
  EXPECT_EQ(messages, "trapzijde_u = trapzijde_i; ");
  t.tapzijde_i = 0;
  // The step of 0.25 belongs to winding 2 at 50, while the control measures at winding 1 at 150.
  // Converted to that side it is three times as large, 0.75, and a band narrower than one step is
  // refused.
  t.tapgrootte_u = 0.25;
  TDwTrafoSpanningsRegeling& r = d->SpanningsRegeling;
  r.EigenAanwezig = true;
  r.Meetzijde = 1;
  r.Uset = 150;
  r.Uband = 0.5;  // at least 0.25 x 150 / 50
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, false, true));
  EXPECT_EQ(messages, "Uband te klein: 0.5, minimaal 0.75; ");
  EXPECT_TRUE(CheckThreeWindingTransformer(d, messages, true, true)) << messages;
  EXPECT_EQ(r.Uband, 0.75);
  // Unlike the band, a measuring side beyond 3 is not brought back to the limit, so repair mode
  // fails too.
  r.Meetzijde = 4;
  EXPECT_FALSE(CheckThreeWindingTransformer(d, messages, true, true));
  EXPECT_EQ(messages, "Meetzijde te groot: 4, maximaal 3; ");
}

}  // namespace
}  // namespace wexa
