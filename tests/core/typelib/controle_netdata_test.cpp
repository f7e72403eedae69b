// Checks of sheets, load behaviours, growths, patterns, nodes and rail systems.
#include "core/typelib/controle_netdata.h"

#include <gtest/gtest.h>

#include <string>

#include "controle_testhulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/gedeeld.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using controle_test::CheckTest;

// Adds nothing to CheckTest; it gives these tests a suite name of their own.
class NetDataChecks : public CheckTest {};

TEST_F(NetDataChecks, UnassignedObjects) {
  struct Case {
    bool (*check)(std::string&);
    const char* text;
  };
  const Case cases[] = {
      {[](std::string& m) { return CheckSheet(nullptr, m, false, false); }, "Blad niet toegekend; "},
      {[](std::string& m) { return CheckLoadBehaviour(nullptr, m, false, false); },
       "Belastingsgedrag niet toegekend; "},
      {[](std::string& m) { return CheckLoadGrowth(nullptr, m, false, false); }, "Belastinggroei niet toegekend; "},
      {[](std::string& m) { return CheckLoadPattern(nullptr, m, false, false); }, "Profiel niet toegekend; "},
      {[](std::string& m) { return CheckNode(nullptr, m, false, false); }, "Knooppunt niet toegekend; "},
      {[](std::string& m) { return CheckRailSystem(nullptr, m, false, false); }, "Railsysteem niet toegekend; "},
  };
  for (const Case& c : cases) {
    // The old text shows that a check replaces the message instead of appending to it.
    std::string m = "old";
    EXPECT_FALSE(c.check(m));
    EXPECT_EQ(m, c.text);
  }
}

TEST_F(NetDataChecks, SheetNameRepairedOrReported) {
  // The sheet is made without a net, so the test frees it itself at the end.
  TSheet* s = CreateSheet(nullptr);
  s->Nr = 4;
  s->Naam = "";
  EXPECT_FALSE(CheckSheet(s, messages, false, false));
  // The double space is the place of the empty name within the description.
  EXPECT_EQ(messages, "Blad  [4]: Naam is leeg; ");
  EXPECT_TRUE(CheckSheet(s, messages, true, false));
  // Repair makes up a name of six characters; its content is left open here.
  EXPECT_EQ(s->Naam.size(), 6u);
  s->Naam = "Zuid'oost";
  EXPECT_FALSE(CheckSheet(s, messages, false, true));
  EXPECT_EQ(messages, "Naam bevat quote(s); ");
  EXPECT_TRUE(CheckSheet(s, messages, true, true));
  // An apostrophe is replaced by an underscore and the rest of the name is kept.
  EXPECT_EQ(s->Naam, "Zuid_oost");
  FreeSheet(s);
}

TEST_F(NetDataChecks, BehaviourClampsSilently) {
  TGedrag* b = CreateLoadBehaviour(nullptr);
  b->Nr = 1;
  b->Naam = "Mix";
  // Both shares are out of range, but the run without repair names only the first. Repair clamps
  // both, 120 to 100 and -5 to 0, and the text then holds just the description, with no trace of
  // the change.
  b->ConstP = 120;
  b->ConstQ = -5;
  EXPECT_FALSE(CheckLoadBehaviour(b, messages, false, true));
  EXPECT_EQ(messages, "Const.P te groot: 120, maximaal 100; ");
  EXPECT_TRUE(CheckLoadBehaviour(b, messages, true, false));
  EXPECT_EQ(messages, "Belastingsgedrag Mix [1]: ");
  EXPECT_EQ(b->ConstP, 100);
  EXPECT_EQ(b->ConstQ, 0);
  FreeLoadBehaviour(b);
}

// Growth differs from behaviour in that its faults are collected into one text instead of ending
// at the first.
TEST_F(NetDataChecks, GrowthReportsUpToThreeFaults) {
  TGroei* g = CreateLoadGrowth(nullptr);
  g->Naam = "Wijk";
  g->Nr = 0;
  g->Schaling[0] = 12;
  g->Groei[1] = 15;
  EXPECT_FALSE(CheckLoadGrowth(g, messages, false, true));
  EXPECT_EQ(messages,
            "Nr te klein: 0, minimaal 1; Schaling0 te groot: 12, maximaal 10; Groei te groot: 15, maximaal 10; ");
  // Repair clamps the scaling (silently); the number and the growth are still reported.
  EXPECT_FALSE(CheckLoadGrowth(g, messages, true, true));
  EXPECT_EQ(messages, "Nr te klein: 0, minimaal 1; Groei te groot: 15, maximaal 10; ");
  EXPECT_EQ(g->Schaling[0], 10);
  g->Nr = 2;
  g->Groei[1] = 2;
  EXPECT_TRUE(CheckLoadGrowth(g, messages, false, false));
  EXPECT_EQ(messages, "Belastinggroei Wijk [2]: ");
  FreeLoadGrowth(g);
}

TEST_F(NetDataChecks, PatternKinds) {
  struct Case {
    int16_t kind;
    const char* text;  // bare message text
  };
  // A kind may lie within -3456 to 250 and still be unknown, as -100 shows. Below the range both
  // messages appear, above it only the limit. Repair is on in this loop, yet no kind is altered.
  const Case cases[] = {
      {-180, ""},
      {0, ""},
      {250, ""},
      {-100, "Onbekend soort; "},
      {-3457, "Soort te klein: -3457, minimaal -3456; Onbekend soort; "},
      {251, "Soort te groot: 251, maximaal 250; "},
  };
  for (const Case& c : cases) {
    TPatroon* p = CreateLoadPattern(nullptr);
    p->Nr = 5;
    p->Naam = "Huis";
    p->PatroonType->Soort = c.kind;
    // A case passes exactly when its expected text is empty.
    EXPECT_EQ(CheckLoadPattern(p, messages, true, true), std::string(c.text).empty()) << c.kind;
    EXPECT_EQ(messages, c.text) << c.kind;
    FreeLoadPattern(p);
  }
}

TEST_F(NetDataChecks, PatternValuesWithinTen) {
  TPatroon* p = CreateLoadPattern(nullptr);
  p->Nr = 5;
  p->Naam = "Huis";
  p->PatroonType->Soort = 0;  // a pattern of kind 0 gives factor 1 everywhere
  EXPECT_TRUE(CheckLoadPattern(p, messages, false, true));
  // Kind 250 makes the check look at the stored values. The smallest and the largest are tested
  // separately, so -11 and 12 are both reported, the smallest first.
  p->PatroonType->Soort = 250;
  p->PatroonType->f[1] = 12;
  p->PatroonType->f[2] = -11;
  EXPECT_FALSE(CheckLoadPattern(p, messages, false, true));
  EXPECT_EQ(messages,
            "Kleinste profielwaarde te klein: -11, minimaal -10; Grootste profielwaarde te groot: 12, maximaal 10; ");
  FreeLoadPattern(p);
}

TEST_F(NetDataChecks, NodeVoltageWindowFromConnectedObjects) {
  // An excess of 0.000001 above the limit of 1000 falls within the tolerance; 1001 does not and is
  // not repaired either.
  TKnooppunt* lone = Node(1000.000001, "N1");
  EXPECT_TRUE(CheckNode(lone, messages, false, false));
  lone->Unom = 1001;
  EXPECT_FALSE(CheckNode(lone, messages, true, true));
  EXPECT_EQ(messages, "Unom te groot: 1001, maximaal 1000; ");

  // A node at the first side of a transformer of 10 kV: 10 / 1.2 to 12.5.
  TKnooppunt* hv = Node(10);
  TKnooppunt* lv = Node(0.4);
  Attach(CreateTransformer(net, hv, lv));
  struct Case {
    double unom;
    bool ok;
  };
  // Only the node voltage changes; the transformer type keeps the 10 kV it got when it was made,
  // so the window stays put. The lower limit, 10 / 1.2 = 8.333, lies between the first two cases,
  // and 12.5 itself is still allowed.
  for (const Case& c : {Case{8.34, true}, Case{8.33, false}, Case{12.5, true}, Case{12.6, false}}) {
    hv->Unom = c.unom;
    EXPECT_EQ(CheckNode(hv, messages, false, true), c.ok) << c.unom << " " << messages;
  }
}

TEST_F(NetDataChecks, NodeJoinedByCableTakesTheOtherVoltage) {
  TKnooppunt* a = Node(0.4);
  TKnooppunt* b = Node(0.4);
  TKabel* cable = Attach(CreateCable(net, a, b));
  // A difference of 1e-10 counts as equal. At 0.41 the node fails, since the cable demands the 0.4
  // of the node at its other end.
  a->Unom = 0.4000000001;
  EXPECT_TRUE(CheckNode(a, messages, false, true));
  a->Unom = 0.41;
  EXPECT_FALSE(CheckNode(a, messages, false, true));
  EXPECT_EQ(messages, "Unom te groot: 0.41, maximaal 0.4; ");
  // A deleted cable narrows nothing.
  cable->ForceDeleted = true;
  EXPECT_TRUE(CheckNode(a, messages, false, true));
}

TEST_F(NetDataChecks, TwoTransformersCanLeaveNoWindow) {
  TKnooppunt* node = Node(15);
  TKnooppunt* other1 = Node(0.4);
  TKnooppunt* other2 = Node(0.4);
  TTrafo* t10 = Attach(CreateTransformer(net, node, other1));
  TTrafo* t20 = Attach(CreateTransformer(net, node, other2));
  // The first transformer allows 8.33 to 12.5, the second 16.67 to 25. The highest minimum and the
  // lowest maximum are kept, so the window is empty and 15 breaks both limits at once.
  t10->TrafoType->Unom1 = 10;
  t20->TrafoType->Unom1 = 20;
  EXPECT_FALSE(CheckNode(node, messages, false, true));
  EXPECT_EQ(messages, "Unom te klein: 15, minimaal 16.6666667; Unom te groot: 15, maximaal 12.5; ");
}

TEST_F(NetDataChecks, ConnectedObjectWithoutTypeNarrowsNothing) {
  // These must not crash: the objects' own checks report the missing types.
  TKnooppunt* node = Node(0.4);
  TKnooppunt* other = Node(10);
  TTrafo* t = Attach(CreateTransformer(net, other, node));
  delete t->TrafoType;
  t->TrafoType = nullptr;
  TSyngen* g = Place(CreateSynchronousGenerator(node));
  delete g->SyngenType;
  g->SyngenType = nullptr;
  TDwTrafo* d = CreateThreeWindingTransformer(net, node, other, Node(20));
  // This transformer is entered by hand in the net and in the list of its first node, the node
  // under test; without the latter the node check would not meet it.
  net->DwTrafoLijst.push_back(d);
  node->FirstDwTrafos.push_back(d);
  AddThreeWindingTransformerPresentation(d, sheet);
  delete d->DwTrafotype;
  d->DwTrafotype = nullptr;
  // Far outside what any of the three objects would allow, but below the general limit of 1000, so
  // it passes only if none of them narrows the window.
  node->Unom = 500;
  EXPECT_TRUE(CheckNode(node, messages, false, true));
}

TEST_F(NetDataChecks, NodeMachineVoltages) {
  TKnooppunt* node = Node(0.4);
  TASynMot* motor = Place(CreateAsynchronousMotor(node));
  motor->AsynMotType->Unom = 0.23;
  motor->AsynMotType->Eenfasig = true;  // 0.23 x sqrt 3 = 0.398
  EXPECT_TRUE(CheckNode(node, messages, false, true)) << messages;
  motor->AsynMotType->Eenfasig = false;  // 0.23 allows at most 0.2875
  EXPECT_FALSE(CheckNode(node, messages, false, true));
}

// Without repair the name is reported and the value of 12 is not. Repair corrects both, but the
// note mentions only the second: the renaming leaves no line there.
TEST_F(NetDataChecks, NodeSimultaneityRepairedAndNoted) {
  TKnooppunt* node = Node(0.4, "Kast'1");
  node->G = 12;
  EXPECT_FALSE(CheckNode(node, messages, false, false));
  EXPECT_EQ(messages, "Knooppunt Kast'1 [1]: Naam bevat quote(s); ");
  EXPECT_TRUE(CheckNode(node, messages, true, false));
  EXPECT_EQ(node->Naam, "Kast_1");
  EXPECT_EQ(node->G, 10);
  EXPECT_EQ(node->Notitie, "Aanpassing van Gelijktijdigheid: 12 --> 10");
  // The description takes the ID in round brackets and the short name in braces, and leaves them
  // out when they are empty, as in the text above.
  node->ShortNaam = "K1";
  node->ID = "X7";
  EXPECT_TRUE(CheckNode(node, messages, false, false));
  EXPECT_EQ(messages, "Knooppunt Kast_1 (X7) {K1} [1]: ");
}

TEST_F(NetDataChecks, RailSystemNeedsEqualVoltages) {
  TRailSysteem* rail = CreateRailSystem(nullptr);
  rail->Nr = 1;
  rail->Naam = "Rail";
  EXPECT_TRUE(CheckRailSystem(rail, messages, false, false));  // an empty list passes
  rail->Knooppunten = {Node(10), Node(10)};
  EXPECT_TRUE(CheckRailSystem(rail, messages, false, false));
  // A difference of 1e-7 already counts as unequal here.
  rail->Knooppunten.push_back(Node(10.0000001));
  EXPECT_FALSE(CheckRailSystem(rail, messages, false, false));
  EXPECT_EQ(messages, "Railsysteem Rail [1]: knooppunten hebben ongelijke spanning; ");
  FreeRailSystem(rail);
}

TEST_F(NetDataChecks, BranchDispatcher) {
  TKnooppunt* a = Node(0.4);
  TKnooppunt* b = Node(0.4);
  TLink* link = Attach(CreateLink(net, a, b));
  EXPECT_TRUE(CheckBranch(link, messages, false, true)) << messages;
  // As with the element dispatcher, null gives false and leaves the text as it was.
  messages = "unchanged";
  EXPECT_FALSE(CheckBranch(nullptr, messages, false, false));
  EXPECT_EQ(messages, "unchanged");
}

}  // namespace
}  // namespace wexa
