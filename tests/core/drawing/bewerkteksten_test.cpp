/*
 * Checks the text lines that objects of the network show in the edit view. Each test fills in an
 * object, sets switches in view or display, calls the builder for that kind of object and compares
 * the string lists the builder leaves on the object itself. Building again replaces the earlier
 * lines, so one object can go through several switch settings. Switches stay set until the test
 * changes them, so later steps in a test build on the earlier ones.
 */
#include "core/drawing/bewerkteksten.h"

#include <gtest/gtest.h>

#include "core/model/types.h"
#include "core/windows/main/bureaubladbestand.h"
#include "labeltesthulp.h"

namespace wexa {
namespace bewerkteksten_test {
namespace {

using labeltest::LabelTest;
using labeltest::Lines;
using model_testnet::TestNetwerk;

// Adds nothing of its own; the network t, the node, view and display are inherited.
class EditLabelTest : public labeltest::NetLabelTest {
 protected:
};

// The Ref switch shows the actual power and the Nom switch the rating, converted from MW and MVA
// to kW and kVA. With both on they are joined by "van"; the motor then names its unit once, since
// both figures are in kW, while the generator needs both units. With both off there is no line at
// all, not an empty one.
TEST_F(EditLabelTest, ElementPowerLinesFollowTheTwoPowerSwitches) {
  auto* g = static_cast<TSyngen*>(t.Element(ekSyngen, node));
  g->_Pref = 0.1;
  if (g->SyngenType == nullptr) g->SyngenType = new TSyngenType();
  g->SyngenType->Snom = 0.2;
  auto* m = static_cast<TASynMot*>(t.Element(ekASynMot, node));
  m->_Pmech = 0.015;
  if (m->AsynMotType == nullptr) m->AsynMotType = new TASynMotType();
  m->AsynMotType->Pmnom = 0.022;
  struct Case {
    bool nom, ref;
    Lines generator, motor;
  } cases[] = {
      {true, true, {"100 kW van 200 kVA"}, {"15 van 22 kW"}},
      {true, false, {"200 kVA"}, {"22 kW"}},
      {false, true, {"100 kW"}, {"15 kW"}},
      {false, false, {}, {}},
  };
  for (const Case& c : cases) {
    view.EditElementNom = c.nom;
    view.EditElementRef = c.ref;
    BuildElementEditTexts(*g, *t.net, view, display);
    BuildElementEditTexts(*m, *t.net, view, display);
    EXPECT_EQ(g->EditSymStrings.Lines(), c.generator) << c.nom << c.ref;
    EXPECT_EQ(m->EditSymStrings.Lines(), c.motor) << c.nom << c.ref;
  }
}

TEST_F(EditLabelTest, ATransformerLoadJoinsLoadGenerationAndPv) {
  auto* load = static_cast<TTrafoBel*>(t.Element(ekTrafoBel, node));
  if (load->TrafoType == nullptr) load->TrafoType = new TTrafotype();
  // The load is shown as apparent power: the root of 0.3 squared plus 0.4 squared is 0.5 MVA, so
  // 500 kVA. A positive PV power counts as generation and is written behind a minus; a negative
  // one turns that into a plus.
  load->Belasting._P = 0.3;
  load->Belasting._Q = 0.4;
  load->PV.Pnom = 0.05;
  view.EditElementRef = true;
  BuildElementEditTexts(*load, *t.net, view, display);
  EXPECT_EQ(load->EditSymStrings.Lines(), (Lines{"500-50 kVA"}));
  load->PV.Pnom = -0.05;
  BuildElementEditTexts(*load, *t.net, view, display);
  EXPECT_EQ(load->EditSymStrings.Lines(), (Lines{"500+50 kVA"}));
}

TEST_F(EditLabelTest, AHiddenLoadSumsItsLinesUpOnItsNode) {
  auto* load = static_cast<TBelasting*>(t.Element(ekBelasting, node));
  load->Naam = "B1";
  load->Grootverbruikers = 2;
  auto* shown = static_cast<TBelasting*>(t.Element(ekBelasting, node));
  shown->Naam = "B2";
  // This entry keeps the second load visible although loads are hidden below, so it must not add a
  // line to the node.
  shown->Bijzonderheden.Add("zichtbaar=1");
  node->Naam = "K1";
  view.EditKnooppuntNaam = view.EditElementNaam = view.EditElementVerbruikers = true;
  display.Edit.Zichtbaarheid.GeenBelastingen = true;
  // The node goes first: building it starts its list afresh, and the hidden load then appends its
  // summary. In the other order the summary would be lost. The node's builder does not receive
  // display, so it cannot know that loads are hidden.
  BuildNodeEditTexts(*node, *t.net, view);
  for (TElement* e : node->ElementLijst) BuildElementEditTexts(*e, *t.net, view, display);
  EXPECT_EQ(node->EditUpStrings.Lines(), (Lines{"K1", "B1; 2 gv"}));
  // The hidden load still gets its own full lines; only the summary on the node uses the short
  // "gv" and joins the parts with semicolons.
  EXPECT_EQ(load->EditSymStrings.Lines(), (Lines{"B1", "2 grootverbruikers"}));
}

TEST_F(EditLabelTest, AHouseConnectionShowsItsCountedLoadTypeAndCable) {
  auto* c = static_cast<TAansluiting*>(t.Element(ekAansluiting, node));
  c->Lengte = 25;
  if (c->Kabeltype == nullptr) c->Kabeltype = new TKabeltype();
  c->Kabeltype->Naam = "4x16Cu";
  c->Kabeltype->ShortNaam = "16Cu";
  c->SA.Aanwezig = true;
  if (c->SA.Belastingtype == nullptr) c->SA.Belastingtype = new TBelastingType();
  c->SA.Belastingtype->Naam = "2x10A";
  c->SA.Aantal = 3;
  // Only the house number at the end of the address is shown, including its letter.
  c->Adres = "Dorpsstraat 12a";
  view.EditElementType = view.EditElementRef = view.EditElementHuisnummer = true;
  BuildElementEditTexts(*c, *t.net, view, display);
  EXPECT_EQ(c->EditSymStrings.Lines(), (Lines{"12a", "25 m 4x16Cu", "3 keer 2x10A"}));
  // A count of one is left out of the text. The short type switch is named for branches but also
  // selects the short cable name here.
  c->SA.Aantal = 1;
  view.EditTakShortType = true;
  BuildElementEditTexts(*c, *t.net, view, display);
  EXPECT_EQ(c->EditSymStrings.Lines(), (Lines{"12a", "25 m 16Cu", "2x10A"}));
}

TEST_F(EditLabelTest, ANodeShowsItsVoltageAndFiveConductorLinesWithoutAuxiliaries) {
  view.EditKnooppuntUnom = view.EditKnooppuntFasen = true;
  node->_Fasen[1] = 1;
  BuildNodeEditTexts(*node, *t.net, view);
  // One voltage line and five conductor lines. At 0.4 kV the voltage is given from phase to
  // neutral, 400 / 1.732 = 231 V; at 10 kV it is given between phases.
  ASSERT_EQ(node->EditUpStrings.Count(), 6);
  EXPECT_EQ(node->EditUpStrings[0], "Ufn: 231 V");
  EXPECT_EQ(node->EditUpStrings[2], "-");
  node->Unom = 10;
  // Using one auxiliary conductor brings in the lines of all four: one voltage line plus nine
  // conductors makes ten.
  node->_Fasen[7] = 2;
  BuildNodeEditTexts(*node, *t.net, view);
  EXPECT_EQ(node->EditUpStrings[0], "Uff: 10000 V");
  EXPECT_EQ(node->EditUpStrings.Count(), 10);
}

TEST_F(EditLabelTest, ACablePartShowsLengthCountTypeAndShortTypeAsTheSwitchesAsk) {
  TKnooppunt* other = t.Node();
  auto* cable = static_cast<TKabel*>(t.Branch(tkKabel, node, other));
  auto* part = new TKabeldeel();
  if (part->Kabeltype == nullptr) part->Kabeltype = new TKabeltype();
  part->Kabeltype->Naam = "4x150Al";
  part->Kabeltype->ShortNaam = "150";
  part->Lengte = 120;
  part->Parallel = 2;
  cable->Kabeldelen.push_back(part);
  struct Case {
    bool length, type, shortType;
    Lines mid;
  } cases[] = {
      {true, true, true, {"120 m 2 keer 4x150Al (2 keer 150)"}},
      {false, true, false, {"2 keer 4x150Al"}},
      {false, false, true, {"2 keer 150"}},
      {true, false, false, {"120 m"}},
      {false, false, false, {}},
  };
  for (const Case& c : cases) {
    view.EditTakKabelLengte = c.length;
    view.EditTakType = c.type;
    view.EditTakShortType = c.shortType;
    BuildBranchEditTexts(*cable, *t.net, view);
    EXPECT_EQ(cable->EditMidStrings.Lines(), c.mid) << c.length << c.type << c.shortType;
  }
  // A single cable has no count, and an empty short name must not leave empty brackets behind.
  part->Parallel = 1;
  part->Kabeltype->ShortNaam.clear();
  view.EditTakKabelLengte = false;
  view.EditTakType = view.EditTakShortType = true;
  BuildBranchEditTexts(*cable, *t.net, view);
  EXPECT_EQ(cable->EditMidStrings.Lines(), (Lines{"4x150Al"}));
}

TEST_F(EditLabelTest, ALinkShowsEqualFieldNamesOnceAndASpecialBoosterNoVectorGroup) {
  TKnooppunt* other = t.Node();
  TTak* link = t.Branch(tkLink, node, other);
  link->FirstVeld = link->SecVeld = "V1";
  view.EditTakVelden = true;
  // Equal names at both ends are written at the first side only; as soon as they differ, each side
  // shows its own.
  BuildBranchEditTexts(*link, *t.net, view);
  EXPECT_EQ(link->EditFirstStrings.Lines(), (Lines{"V1"}));
  EXPECT_EQ(link->EditSecStrings.Count(), 0);
  link->SecVeld = "V2";
  BuildBranchEditTexts(*link, *t.net, view);
  EXPECT_EQ(link->EditSecStrings.Lines(), (Lines{"V2"}));

  auto* special = static_cast<TSpecialTrafo*>(t.Branch(tkSpecialTrafo, node, other));
  if (special->SpecialTrafoType == nullptr) special->SpecialTrafoType = new TSpecialTrafotype();
  view.EditTakTrafoSchakeling = true;
  // The empty text marks a kind that has no vector group. The test on group[0] below turns it into
  // an empty list, because a list with one empty line would not match.
  for (auto [kind, group] : {std::pair{stSpaarYd11, "YD11"}, std::pair{stBooster, ""}, std::pair{stSpaarYN0asym, "YN0"}}) {
    special->SpecialTrafoType->Soort = kind;
    BuildBranchEditTexts(*special, *t.net, view);
    EXPECT_EQ(special->EditMidStrings.Lines(), group[0] ? Lines{group} : Lines{}) << group;
  }
}

TEST_F(EditLabelTest, TapLinesUseTheEnteredTransformerTapAndTheWorkingThreeWindingTaps) {
  TKnooppunt* other = t.Node();
  auto* trafo = static_cast<TTrafo*>(t.Branch(tkTrafo, node, other));
  // The two tap fields get different values so the text reveals which was read: Trapstand for a
  // transformer, but the fields with the underscore for a three-winding one.
  trafo->Trapstand = 3;
  trafo->_Trapstand = 5;
  TDwTrafo* three = t.ThreeWinding(node, other, t.Node());
  three->Trapstand_u = 1;
  three->_Trapstand_u = 2;
  three->_Trapstand_i = 4;
  view.EditTakTrafoTapstand = true;
  BuildBranchEditTexts(*trafo, *t.net, view);
  BuildThreeWindingEditTexts(*three, *t.net, view);
  EXPECT_EQ(trafo->EditMidStrings.Lines(), (Lines{"trap: 3"}));
  EXPECT_EQ(three->EditMidStrings.Lines(), (Lines{"traps: 2/4"}));
}

TEST_F(EditLabelTest, AMeasuringFieldShowsItsLastFourMeasurements) {
  TKnooppunt* other = t.Node();
  TTak* cable = t.Branch(tkKabel, node, other);
  auto* field = static_cast<TMeetveld*>(t.Secondary(skMeetveld, cable, 1));
  // Six entries of the form name=value, M1=10 to M6=60. The first two drop out, and the remaining
  // four keep their order and are written with a colon.
  for (int i = 1; i <= 6; ++i) field->Metingen.Add("M" + std::to_string(i) + "=" + std::to_string(10 * i));
  view.EditSecundairMetingen = true;
  BuildSecondaryEditTexts(*field, *t.net, view);
  EXPECT_EQ(field->EditStrings.Lines(), (Lines{"M3: 30", "M4: 40", "M5: 50", "M6: 60"}));
}

}  // namespace
}  // namespace bewerkteksten_test
}  // namespace wexa
