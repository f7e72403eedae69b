/*
 * Checks what the colouring pass writes into the drawing fields of presentations, how supply areas
 * are numbered, and how selection walks pick objects. Most tests set object state and a display
 * option, call Colour and read the TekenKleur, TekenStijl, TekenSpecial or Visible fields back.
 * The pass derives these afresh from the objects' own fields, so one test can change a setting and
 * colour again. Area tests first install their own functions in the global analysis hooks, because
 * the numbering gets its traces from there.
 */
#include "core/drawing/presentatiekleuren.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "core/drawing/gebieden.h"
#include "core/drawing/selectievragen.h"
#include "core/drawing/weergaveanalyses.h"
#include "core/editing/variantstatus.h"
#include "core/engineering/objecttests.h"
#include "core/model/predicaten.h"
#include "core/model/types.h"
#include "core/typelib/typetesten.h"
#include "core/windows/main/bureaubladbestand.h"
#include "labeltesthulp.h"

namespace wexa {
namespace presentatiekleuren_test {
namespace {

using labeltest::LabelTest;
using labeltest::Lines;
using model_testnet::TestNetwerk;

// Edit-mode colour modes by their number in the edit list.
constexpr int Eigen = 0, Zwart = 1, Spanning = 2, OpenSchakelaar = 3, Gebied = 8, Variant = 10;

class ColouringTest : public labeltest::NetLabelTest {
 protected:
  // The hooks are global and the tests' lambdas refer to local variables, so a hook left in place
  // would reach into a finished test. Resetting them also gives the test without trace analyses
  // its empty start.
  void TearDown() override {
    DisplayAnalysisHooks() = TDisplayAnalysisHooks{};
    NetLabelTest::TearDown();
  }
  // Gives the first presentation, the one on the first sheet; at() throws when an object has none.
  static TKardonObjectPresentatie& P(TKardonObject* o) { return *o->Presentaties.at(0); }
  // The defaults stand for edit mode, no calculation and view L, so a test names only what
  // differs.
  void Colour(bool resultMode = false, TWexaView view = gvL) { KleurPresentaties(*t.net, resultMode, bGeen, view, display); }
};

// Closes the phases and the neutral of an element, which has a single set of switch states.
void CloseAll(TElement* e) { e->s_L1 = e->s_L2 = e->s_L3 = e->s_N = true; }
// A branch has a set of phase states at each end, and both must be closed for it to count as
// closed at both sides.
void CloseAll(TTak* b) {
  b->First_s_L1 = b->First_s_L2 = b->First_s_L3 = b->Sec_s_L1 = b->Sec_s_L2 = b->Sec_s_L3 = true;
}

TEST_F(ColouringTest, ColourModesAndTheOpenSwitchOverrule) {
  TKnooppunt* other = t.Node();
  TTak* cable = t.Branch(tkKabel, node, other);
  CloseAll(cable);
  TElement* load = t.Element(ekBelasting, node);
  CloseAll(load);
  for (TKardonObject* o : {static_cast<TKardonObject*>(node), static_cast<TKardonObject*>(cable),
                           static_cast<TKardonObject*>(load)}) {
    // Line and text colour differ from each other and from black, so a result shows which field it
    // was taken from.
    P(o).Kleur = 0x123456;
    P(o).TekstKleur = 0x654321;
  }
  const TColor open = ProgramOptions->SpecialViewOpenKleur;
  // A row gives the mode, the overrule and the load's switch state, followed by the colours
  // expected from them. The text colour turns black in the black mode only; the open-switch mode
  // leaves it at 0x654321.
  struct Case {
    int mode, overrule;
    bool loadOpen;
    TColor node1, load1, load2, cable1, cable2, text;
  } cases[] = {
      {Eigen, 0, false, 0x123456, 0x123456, 0x123456, 0x123456, 0x123456, 0x654321},
      {Zwart, 0, false, 0, 0, 0, 0, 0, 0},
      // In the open-switch mode a node stays black, an open element takes the colour on both sides.
      {OpenSchakelaar, 0, true, 0, open, open, 0, 0, 0x654321},
      // The overrule changes only the first colour of an element.
      {Eigen, 1, true, 0x123456, open, 0x123456, 0x123456, 0x123456, 0x654321},
  };
  for (const Case& c : cases) {
    display.Edit.ObjectKleur = c.mode;
    display.Edit.ObjectOverruleKleur = c.overrule;
    // Opening one phase is enough for the load to count as open.
    load->s_L2 = !c.loadOpen;
    Colour();
    EXPECT_EQ(P(node).TekenKleur1, c.node1) << c.mode << "/" << c.overrule;
    EXPECT_EQ(P(load).TekenKleur1, c.load1) << c.mode << "/" << c.overrule;
    EXPECT_EQ(P(load).TekenKleur2, c.load2) << c.mode << "/" << c.overrule;
    EXPECT_EQ(P(cable).TekenKleur1, c.cable1) << c.mode << "/" << c.overrule;
    EXPECT_EQ(P(cable).TekenKleur2, c.cable2) << c.mode << "/" << c.overrule;
    EXPECT_EQ(P(node).TekenTekstKleur, c.text) << c.mode << "/" << c.overrule;
  }
  // Voltage levels: the second side of a branch takes its second node's level.
  other->Unom = 10;
  // The cable now runs from the fixture's low-voltage node to one at 10 kV, so its two drawing
  // colours must differ.
  display.Edit.ObjectKleur = Spanning;
  display.Edit.ObjectOverruleKleur = 0;
  Colour();
  EXPECT_EQ(P(cable).TekenKleur1, ProgramOptions->SpecialViewLSKleur);
  EXPECT_EQ(P(cable).TekenKleur2, VoltageColour(10));
  // NaN compares false with any limit, so its outcome is fixed here: the low-voltage colour.
  EXPECT_EQ(VoltageColour(std::nan("")), ProgramOptions->SpecialViewLSKleur);
}

// Which objects follow their result colour differs by kind. The node takes 77 and the frame 88,
// while the legend keeps its own 7 although its result colour is 99.
TEST_F(ColouringTest, ResultColoursOfObjectsTextsFramesAndLegends) {
  node->ResultKleur = 77;
  TTekst* text = t.Text();
  P(text).TekstKleur = 5;
  // The value -1 stands for no result colour, so the text falls back on its own colour 5.
  text->ResultKleur = static_cast<TColor>(-1);
  TKader* frame = t.Frame();
  P(frame).Kleur = 6;
  frame->ResultKleur = 88;
  // The fill colour is a field of the frame's presentation and comes out as the second drawing
  // colour.
  static_cast<TKaderPresentatie&>(P(frame)).Opvulkleur = 9;
  TLegenda* legend = t.Legend();
  P(legend).Kleur = 7;
  legend->ResultKleur = 99;
  display.Result.ObjectKleur = 0;
  Colour(true);
  EXPECT_EQ(P(node).TekenKleur1, 77u);
  EXPECT_EQ(P(text).TekenTekstKleur, 5u);
  EXPECT_EQ(P(frame).TekenKleur1, 88u);
  EXPECT_EQ(P(frame).TekenKleur2, 9u);
  EXPECT_EQ(P(legend).TekenKleur1, 7u);
  // Black has number 2 in the result list, where the edit list has it at 1, so the Zwart constant
  // above cannot be used here.
  display.Result.ObjectKleur = 2;  // "Zwart"
  Colour(true);
  EXPECT_EQ(P(text).TekenTekstKleur, 0u);
}

TEST_F(ColouringTest, AreasTakeAutomaticColoursThatAvoidTheSheetBackgrounds) {
  t.sheet->Kleur = 0xFFFFFF;
  std::vector<TColor> avoided;
  DisplayAnalysisHooks().GetAutoColour = [&avoided](int32_t n, const std::vector<TColor>& avoid) {
    avoided = avoid;
    return static_cast<TColor>(1000 + n);
  };
  TKnooppunt* other = t.Node();
  other->GebiedInt = 3;
  t.net->GebiedStatusGezet = true;  // numbered already: the colouring keeps the numbers
  display.Edit.ObjectKleur = Gebied;
  Colour();
  EXPECT_EQ(P(node).TekenKleur1, 0u);  // in no area
  EXPECT_EQ(P(other).TekenKleur1, 1003u);
  // The list holds the background of the one sheet and nothing else.
  EXPECT_EQ(avoided, (std::vector<TColor>{0xFFFFFF}));
}

// The status depends on the object's own Variant flag and on whether a live variant lists it. Both
// objects are listed, but only the second has the flag set.
TEST_F(ColouringTest, VariantStatusColours) {
  TKnooppunt* other = t.Node();
  auto* variant = new TVariant();
  variant->Items.push_back(new TVariantItem{0, node, false, ""});
  other->Variant = true;
  variant->Items.push_back(new TVariantItem{0, other, true, ""});
  t.net->VariantLijst.push_back(variant);
  EXPECT_EQ(GetVariantStatus(*node, *t.net), -1);
  EXPECT_EQ(GetVariantStatus(*other, *t.net), 2);
  // A deleted variant no longer counts, so what is left is the plain flag: 0 for the node without
  // it and 1 for the other.
  variant->Deleted = true;
  EXPECT_EQ(GetVariantStatus(*node, *t.net), 0);
  EXPECT_EQ(GetVariantStatus(*other, *t.net), 1);
  variant->Deleted = false;
  display.Edit.ObjectKleur = Variant;
  Colour();
  // Status -1 is drawn in 255 and status 2 in 32768.
  EXPECT_EQ(P(node).TekenKleur1, 255u);
  EXPECT_EQ(P(other).TekenKleur1, 32768u);
}

// Colour and style judge openness differently. With one of three windings open the transformer
// keeps its normal colour but already gets the open style; the open colour needs fewer than two
// closed windings.
TEST_F(ColouringTest, ThreeWindingOpenStateAndOpenStyle) {
  TDwTrafo* three = t.ThreeWinding(node, t.Node(), t.Node());
  three->_FirstClosed = three->_SecClosed = true;
  three->_ThirdClosed = false;
  display.Edit.ObjectKleur = OpenSchakelaar;
  display.Edit.ObjectStijl = 1;
  Colour();
  EXPECT_EQ(P(three).TekenKleur1, 0u);  // two closed windings: not open
  EXPECT_EQ(P(three).TekenStijl, ProgramOptions->SpecialViewOpenStijl);
  // Only the first winding is still closed now, so the third side must take the open colour.
  three->_SecClosed = false;
  three->_ThirdClosed = false;
  Colour();
  EXPECT_EQ(P(three).TekenKleur3, ProgramOptions->SpecialViewOpenKleur);
  three->_FirstClosed = three->_SecClosed = three->_ThirdClosed = true;
  Colour();
  // With all windings closed the style has to go back to 0, so the pass must overwrite what an
  // earlier round left there.
  EXPECT_EQ(P(three).TekenStijl, 0);
}

// The scale follows the square root of the power, relative to the largest: 0.01 against 0.04 gives
// 20 * sqrt(0.25) = 10. Loads come out negative, as generation is the positive direction.
TEST_F(ColouringTest, SymbolScalesFollowPowerWithTheSignOfGeneration) {
  node->G = 1;
  auto* big = static_cast<TBelasting*>(t.Element(ekBelasting, node));
  big->Pa = big->Pb = big->Pc = 0.04 / 3;
  auto* small = static_cast<TBelasting*>(t.Element(ekBelasting, node));
  small->Pa = small->Pb = small->Pc = 0.01 / 3;
  TElement* idle = t.Element(ekSyngen, node);
  TElement* source = t.Element(ekNetvoeding, node);
  // With the elements closed the scales depend on power alone.
  for (TElement* e : node->ElementLijst) CloseAll(e);
  ProgramOptions->SpecialViewGrootte = 20;
  display.Edit.ObjectSymbool = 1;
  Colour();
  EXPECT_NEAR(P(big).TekenSpecial, -20, 1e-4);
  EXPECT_NEAR(P(small).TekenSpecial, -10, 1e-4);
  // A generator without power gets a tiny scale instead of zero, while the network source gets
  // exactly zero.
  EXPECT_FLOAT_EQ(P(idle).TekenSpecial, 0.01f);
  EXPECT_FLOAT_EQ(P(source).TekenSpecial, 0.0f);
  double I = 0, S = 0, Q = 0, Pw = 0;
  ElementResultValues(*big, *t.net, bGeen, I, S, Q, Pw);
  // The total of 0.04 MVA is 40 kVA; divided by sqrt(3) * 0.4 kV that is about 57.7 A, negative
  // because the load consumes.
  EXPECT_NEAR(I, -0.04 * 1000 / (std::sqrt(3.0) * 0.4), 1e-9);
  node->Unom = 0;  // no voltage: no current, and no Inf
  ElementResultValues(*big, *t.net, bGeen, I, S, Q, Pw);
  EXPECT_EQ(I, 0);
}

// Three rules together: a switch hides loads unless one is marked, a secondary object disappears
// with the branch that carries it, and the view decides which secondaries are dotted.
TEST_F(ColouringTest, VisibilityOfHiddenLoadsSecondariesOnHiddenCarriersAndConductorViews) {
  TKnooppunt* other = t.Node();
  TTak* cable = t.Branch(tkKabel, node, other);
  TElement* load = t.Element(ekBelasting, node);
  TElement* marked = t.Element(ekBelasting, node);
  // This entry in the object's own remarks overrules the switch that hides loads.
  marked->Bijzonderheden.Add("zichtbaar=1");
  TSecundair* fuse = t.Secondary(skSmeltVeiligheid, cable, 1);
  TSecundair* field = t.Secondary(skMeetveld, cable, 2);
  display.Edit.Zichtbaarheid.GeenBelastingen = true;
  Colour();
  EXPECT_FALSE(P(load).Visible);
  EXPECT_TRUE(P(marked).Visible);
  EXPECT_TRUE(P(fuse).Visible);
  // Only the cable's presentation is deleted. The fuse's own one stays, so its disappearance can
  // come only from its carrier.
  cable->Presentaties[0]->Deleted = true;
  Colour();
  EXPECT_FALSE(P(cable).Visible);
  EXPECT_FALSE(P(fuse).Visible);
  cable->Presentaties[0]->Deleted = false;
  // View L dots only fuses without a type; view N every secondary object.
  Colour(false, gvL);
  // The test does not set a type on the fuse, so the expected style is worked out from what the
  // fuse happens to have: 2 without a usable type, 0 with one.
  const auto* fuseType = static_cast<TSmeltVeiligheid*>(fuse)->SmeltveiligheidType;
  EXPECT_EQ(P(fuse).TekenStijl, fuseType == nullptr || IsFuseTypeEmpty(*fuseType) ? 2 : 0);
  EXPECT_EQ(P(field).TekenStijl, 0);
  Colour(false, gvN);
  EXPECT_EQ(P(fuse).TekenStijl, 2);
  EXPECT_EQ(P(field).TekenStijl, 2);
}

// ---- Supply areas with a trace of the test's own ----

// Marks the nodes a walk reaches from start over branches closed at both ends, never to a
// higher voltage, leaving start only across `only` (when given).
void TestTrace(TNetwerk& n, TKnooppunt& start, const TTak* only) {
  // Marks of an earlier trace must go first, since they would pass for nodes already visited.
  for (TKnooppunt* k : n.KnoopLijst) k->TraceBool = false;
  start.TraceBool = true;
  std::deque<TKnooppunt*> queue{&start};
  while (!queue.empty()) {
    TKnooppunt* x = queue.front();
    queue.pop_front();
    for (TTak* b : n.TakLijst) {
      if (!IsBranchActive(b) || !IsBranchSideClosed(*b, 1) || !IsBranchSideClosed(*b, 2)) continue;
      // The limit holds for the first step alone. Further on the walk may use other branches, and
      // it does not leave start a second time because start is marked from the outset.
      if (x == &start && only != nullptr && b != only) continue;
      // Gives the node at the far end, or null when the branch does not touch x.
      TKnooppunt* y = b->FirstKnoop == x ? b->SecKnoop : b->SecKnoop == x ? b->FirstKnoop : nullptr;
      // The mark also serves as the visited test, which makes the walk end in a meshed network. A
      // step from 10 to 0.4 kV is allowed, the way back is not.
      if (y == nullptr || y->TraceBool || y->Unom > x->Unom) continue;
      y->TraceBool = true;
      queue.push_back(y);
    }
  }
}

// Areas are numbered by size, smallest first, and an object keeps the first area that reaches it.
// That is why the meshed low-voltage part gets 2 although the source's larger area reaches it too.
TEST_F(ColouringTest, SupplyAreasAreNumberedInTheOrderOfTheExchangeSort) {
  TDisplayAnalysisHooks& hooks = DisplayAnalysisHooks();
  // Counts the traces so that the end of the test can tell a skipped determination from a repeated
  // one with the same outcome.
  int traces = 0;
  // Starts at the given node but leaves it only over this branch, which confines the trace to what
  // lies behind one transformer.
  hooks.TraceAcrossBranch = [&](TNetwerk& n, TKnooppunt& s, TTak& b, bool, bool) { ++traces, TestTrace(n, s, &b); };
  hooks.TraceFromElement = [&](TNetwerk& n, TElement& e, bool, bool) { ++traces, TestTrace(n, *e.Knooppunt, nullptr); };
  // Does nothing, as this network has no three-winding transformer.
  hooks.TraceAcrossThreeWindingTransformer = [](TNetwerk&, TKnooppunt&, TDwTrafo&, bool, bool, int32_t) {};

  TKnooppunt* mv = node;
  mv->Unom = 10;
  TElement* source = t.Element(ekNetvoeding, mv);
  CloseAll(source);
  TKnooppunt* l[4];
  for (auto*& k : l) {
    k = t.Node();
    k->Unom = 0.4;
  }
  TTak* t1 = t.Branch(tkTrafo, mv, l[0]);
  TTak* t2 = t.Branch(tkTrafo, mv, l[1]);
  TTak* t3 = t.Branch(tkTrafo, mv, l[3]);
  // The three cables close a ring, so the traces through t1 and t2 reach the same three
  // low-voltage nodes and tie in size.
  TTak* mesh[3] = {t.Branch(tkKabel, l[0], l[1]), t.Branch(tkKabel, l[0], l[2]), t.Branch(tkKabel, l[1], l[2])};
  for (TTak* b : {t1, t2, t3, mesh[0], mesh[1], mesh[2]}) CloseAll(b);
  t3->Sec_s_L1 = t3->Sec_s_L2 = t3->Sec_s_L3 = false;  // its low-voltage side is open
  TSecundair* fuse = t.Secondary(skSmeltVeiligheid, t1, 1);
  // Without a carrier there is no area to take over, so its number stays 0.
  TSecundair* loose = t.Secondary(skSmeltVeiligheid, nullptr, 1);

  int32_t count = -1;
  BepaalGebieden(*t.net, false, count);
  // Traces: t1 and t2 (8 objects each), t3 (nothing: sorts first), the source (11 objects).
  EXPECT_EQ(count, 4);
  for (TKnooppunt* k : {l[0], l[1], l[2]}) EXPECT_EQ(k->GebiedInt, 2);
  for (TTak* b : {t1, t2, mesh[0], mesh[1], mesh[2]}) EXPECT_EQ(b->GebiedInt, 2);
  EXPECT_EQ(mv->GebiedInt, 4);
  EXPECT_EQ(source->GebiedInt, 4);
  EXPECT_EQ(t3->GebiedInt, 4);  // open at its far end: the area that reaches its closed end
  EXPECT_EQ(l[3]->GebiedInt, 0);
  EXPECT_EQ(fuse->GebiedInt, t1->GebiedInt);
  EXPECT_EQ(loose->GebiedInt, 0);
  EXPECT_TRUE(t.net->GebiedStatusGezet);

  // Once determined nothing is traced again until forced or reset.
  const int before = traces;
  // A value no determination here would give, so that it shows whether the call left the count
  // alone.
  count = 99;
  BepaalGebieden(*t.net, false, count);
  EXPECT_EQ(count, 99);
  EXPECT_EQ(traces, before);
  // Clears both the numbers and the flag, so that a following call determines the areas anew.
  ResetGebieden(*t.net);
  EXPECT_EQ(l[0]->GebiedInt, 0);
  EXPECT_FALSE(t.net->GebiedStatusGezet);
}

// Without hooks the count is set to 0 and the flag stays false, so the areas are not taken for
// determined and can still be worked out once the analyses are there.
TEST_F(ColouringTest, AreasStayUndeterminedWithoutTheTraceAnalyses) {
  TElement* source = t.Element(ekNetvoeding, node);
  CloseAll(source);
  int32_t count = -1;
  BepaalGebieden(*t.net, false, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(node->GebiedInt, 0);
  EXPECT_FALSE(t.net->GebiedStatusGezet);
}

// ---- Selection walks ----

TEST_F(ColouringTest, PresentationSettingsReachOnlySelectedPresentationsOnTheSheet) {
  static_cast<TKnooppuntPresentatie&>(P(node)).Symbool = ksDichteCirkel;
  TKnooppunt* bar = t.Node();
  static_cast<TKnooppuntPresentatie&>(P(bar)).Symbool = ksVerticaal;
  TElement* element = t.Element(ekBelasting, bar);
  // The node gets a second presentation on another sheet, which has to stay untouched although the
  // node itself is selected.
  TSheet* second = t.AddSheet();
  AddNodePresentation(node, second, 0, 0);
  for (TKardonObject* o : {static_cast<TKardonObject*>(node), static_cast<TKardonObject*>(bar),
                           static_cast<TKardonObject*>(element)})
    for (TKardonObjectPresentatie* p : o->Presentaties) {
      p->Visible = true;
      // Size 1 and text style 1 are the common start. The style is a sum of bits in which 1 is
      // bold and 2 italic, so adding italic gives 3.
      p->Grootte = 1;
      p->TekstStijl = 1;
    }
  node->Selected = true;
  element->Selected = true;
  // The -1 arguments stand for settings not being changed. This call asks for size 3, bold, italic
  // and hidden text.
  ApplyPresentationSettings(*t.net, t.sheet, -1, 3, -1, -1, -1, -1, 1, 1, -1, 1);
  EXPECT_EQ(P(node).Grootte, 3);
  EXPECT_EQ(node->Presentaties[1]->Grootte, 1);  // other sheet
  EXPECT_EQ(P(bar).Grootte, 1);                   // not selected
  EXPECT_EQ(P(element).Grootte, 3);               // selected element of an unselected node
  EXPECT_EQ(P(node).TekstStijl, 3);               // bold already set, italic added
  EXPECT_TRUE(P(node).GeenTekst);
  bar->Selected = true;
  element->Selected = false;
  // A 0 for bold takes the bit away, which brings the bar's style from 1 to 0, while the requested
  // size 5 does not reach it.
  ApplyPresentationSettings(*t.net, t.sheet, -1, 5, -1, -1, -1, -1, 0, -1, -1, -1);
  EXPECT_EQ(P(bar).Grootte, 1);  // bar symbols keep their size
  EXPECT_EQ(P(bar).TekstStijl, 0);

  EXPECT_EQ(GetSingleSelectedObject(*t.net, t.sheet), nullptr);  // two selected
  bar->Selected = false;
  TTekst* text = t.Text();
  P(text).Visible = true;
  text->Selected = true;
  // The selected text counts as well: with it the node is no longer the only selection.
  EXPECT_EQ(GetSingleSelectedObject(*t.net, t.sheet), nullptr);
  // The fault lookup demands a fault result on the object, so it finds the node in spite of the
  // selected text.
  node->Resultaten.Include(bFA);
  EXPECT_EQ(GetSingleSelectedFaultObject(*t.net, t.sheet), node);
  TStringList lines;
  ListSelectedForDeletion(*t.net, t.sheet, lines);
  ASSERT_EQ(lines.Count(), 1);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(lines[0].rfind("- ", 0), 0u);
}

}  // namespace
}  // namespace presentatiekleuren_test
}  // namespace wexa
