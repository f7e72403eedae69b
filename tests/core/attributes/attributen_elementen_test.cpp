/*
 * Checks the attribute rows of network elements in two halves: the catalogue tests build trees
 * from an element kind and compare the numbers, units, decimals and calculations they hold, and
 * the value tests compare the texts a getter produces. A value test puts an element on the
 * fixture's low- or medium-voltage node, attaches a result object, adds its calculation to
 * Resultaten and then reads rows by number. The viewed time step and the shown load-flow case sit
 * in the network's own result objects, and the power unit is set for the whole program. A test
 * that changes one of these halfway therefore changes what its later reads return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/attributes/attributen_catalogus.h"
#include "core/attributes/attributen_elementen.h"
#include "core/attributes/elementattribuuttest.h"
#include "core/model/resultaten.h"

namespace wexa {
namespace {

using namespace attributen_test;

// These tests build trees from a kind number alone, so no network or element is needed.
class ElementCatalogue : public AttribuutTest {};

// The whole list is compared in tree order, so moving a row fails just as dropping one does. The
// order is not numeric: 112 comes before 105, and 111 before 110 and 109. Each 0 is the header
// that opens a calculation group.
TEST_F(ElementCatalogue, AKindWithoutBlockGetsTheHeadAndTheResultsEveryKindHas) {
  for (uint8_t kind : {uint8_t{0}, uint8_t{16}}) {
    TAttribuutBoom tree;
    BuildElementAttributeTree(tree, kind);
    const std::vector<int32_t> expected = {101, 102, 103, 112, 105, 106, 107, 108, 111, 110, 109, 131, 132,
                                           0,   201, 202,                                       // Netbelasting
                                           0,   221, 222, 223, 224, 239,                        // Loadflow
                                           0,   281, 282, 283, 284, 286, 287, 288, 289,         // Harmonischen
                                           0,   341, 342, 343, 344};                            // Betrouwbaarheid
    EXPECT_EQ(NumbersInOrder(tree), expected) << int(kind);
  }
}

// Absent rows are listed next to present ones, so a row that leaks into the wrong kind is caught
// too. Number 345, for instance, belongs to ekBelasting and ekSyngen but not to ekCondensator or
// ekNetvoeding.
TEST_F(ElementCatalogue, KindSetsDecideTheResultEntries) {
  struct Case {
    uint8_t kind;
    int32_t number;
    bool present;
  };
  const Case cases[] = {
      {ekBelasting, 345, true},    {ekBelasting, 203, false},  {ekBelasting, 232, false}, {ekBelasting, 291, true},
      {ekCondensator, 345, false}, {ekCondensator, 232, false}, {ekCondensator, 291, false},
      {ekSyngen, 203, true},       {ekSyngen, 232, true},       {ekSyngen, 345, true},      {ekSyngen, 291, false},
      {ekASynMot, 291, true},      {ekNetvoeding, 345, false},  {ekPV, 204, true},          {ekPV, 225, false},
      {ekAansluiting, 225, true},  {ekAansluiting, 218, true},  {ekAansluiting, 285, true}, {ekAansluiting, 317, true},
      {ekAccu, 241, false},        {ekAccu, 219, false},
  };
  for (const Case& c : cases) {
    TAttribuutBoom tree;
    BuildElementAttributeTree(tree, c.kind);
    EXPECT_EQ(FindTreeNodeByCode(tree, c.number) != nullptr, c.present) << int(c.kind) << " " << c.number;
  }
}

TEST_F(ElementCatalogue, HouseConnectionGroupsComeInOrderWithTheirCalculations) {
  TAttribuutBoom tree;
  BuildElementAttributeTree(tree, ekAansluiting);
  std::vector<std::string> headers;
  std::vector<TBerekening> calculations;
  for (const auto& top : tree.TopNodes()) {
    // Leaves out loose rows at the top and groups without a calculation, so that the two lists
    // below hold the calculation groups alone, in tree order.
    if (top->Beschrijving.Soort != AttrGroep || top->Beschrijving.Berekening == bGeen) continue;
    headers.push_back(top->Beschrijving.Naam);
    calculations.push_back(top->Beschrijving.Berekening);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"Netbelasting", "Loadflow", "Aanrakingsveiligheid", "Kortsluiting",
                                                "Spanningsvastheid", "Harmonischen", "Betrouwbaarheid"}));
  EXPECT_EQ(calculations, (std::vector<TBerekening>{bLS, b9LF, bWexa, bKRT, bSV, b9H, bB}));
  // Children carry their group's calculation and the sub-calculations of their row.
  const struct {
    int32_t number;
    TBerekening calculation;
    TSubBerekeningSet subs;
  } rows[] = {{201, bLS, SubLS}, {219, bLS, SubLSx}, {217, bLS, SubLSp}, {239, b9LF, {}},
              {241, bWexa, {}},  {301, bSV, SubSVa}, {311, bSV, SubSVs}, {140, bGeen, {}}, {161, bGeen, {}}};
  // Rows 201, 217 and 219 all carry bLS yet expect three different sub-sets, so taking the set
  // from the group would fail here. The assertion ends the test when a row is missing, before the
  // node is dereferenced.
  for (const auto& r : rows) {
    const TAttribuutKnoop* node = FindTreeNodeByCode(tree, r.number);
    ASSERT_NE(node, nullptr) << r.number;
    EXPECT_EQ(node->Beschrijving.Berekening, r.calculation) << r.number;
    EXPECT_EQ(node->Beschrijving.SubBerekeningen, r.subs) << r.number;
  }
  // The connection cable's type name sits under the group "Kabeltype".
  const TAttribuutKnoop* typeName = FindTreeNodeByCode(tree, 161);
  ASSERT_NE(typeName->Ouder, nullptr);
  EXPECT_EQ(typeName->Ouder->Beschrijving.Naam, "Kabeltype");
}

// Which rows follow the power unit differs per row: 239 goes from kVA with one decimal to MVA with
// four, 141 changes its unit but keeps 0 decimals, and 149 and 166 stay in MVA and kW in both
// modes.
TEST_F(ElementCatalogue, PowerUnitsAndDecimalsAreFixedWhenTheTreeIsBuilt) {
  struct Case {
    char unit;
    uint8_t kind;
    int32_t number;
    const char* text;
    int32_t decimals;
  };
  const Case cases[] = {
      {'k', ekNetvoeding, 239, "S [kVA]", 1},         {'M', ekNetvoeding, 239, "S [MVA]", 4},
      {'k', ekBelasting, 153, "S [kVA]", 0},          {'M', ekBelasting, 153, "S [MVA]", 3},
      {'k', ekSyngen, 141, "Pref [kW]", 0},           {'M', ekSyngen, 141, "Pref [MW]", 0},
      {'k', ekAccu, 162, "Capaciteit [kWh]", 0},      {'M', ekPV, 146, "Pnom [MWp]", 0},
      {'M', ekNetvoeding, 149, "Sk\"nom [MVA]", 3},   {'k', ekNetvoeding, 149, "Sk\"nom [MVA]", 3},
      {'k', ekTrafoBel, 166, "Pk [kW]", 0},           {'M', ekTrafoBel, 166, "Pk [kW]", 0},
      {'k', ekBelasting, 345, "NGE [kWh/j]", 0},      {'k', ekNetvoeding, 107, "s", 0},
  };
  for (const Case& c : cases) {
    // The unit has to be set before the build, because caption and decimals are composed then and
    // a later switch does not reach a finished tree.
    SetPowerUnit(c.unit);
    TAttribuutBoom tree;
    BuildElementAttributeTree(tree, c.kind);
    const TAttribuutKnoop* node = FindTreeNodeByCode(tree, c.number);
    ASSERT_NE(node, nullptr) << c.number;
    EXPECT_EQ(node->Tekst, c.text) << c.unit << " " << c.number;
    EXPECT_EQ(node->Beschrijving.Decimalen, c.decimals) << c.unit << " " << c.number;
  }
}

// The second list holds kinds whose tree stays empty. aoTrafoBel is among them although
// BuildElementAttributeTree does give ekTrafoBel rows such as 166, so being buildable does not put
// a kind in the catalogue.
TEST_F(ElementCatalogue, TheCatalogueSetHoldsTheElementKindsTheEditorFills) {
  TAttribuutCatalogus catalogue;
  BuildAttributeCatalogue(catalogue);
  for (TAttribuutObject kind : {aoNetvoeding, aoSyngen, aoAsyngen, aoAsynmot, aoBelasting, aoCondensator, aoNulTrafo,
                                aoAansluiting, aoAccu, aoPV})
    EXPECT_NE(FindAttributeDescription(catalogue, kind, 101), nullptr) << int(kind);
  for (TAttribuutObject kind : {aoSynMot, aoAsynmotGroep, aoTrafoBel, aoSpoel, aoWindturbine})
    EXPECT_TRUE(catalogue.Boom(kind).Empty()) << int(kind);
  EXPECT_EQ(FindAttributeDescription(catalogue, aoAansluiting, 171)->Naam, "Typenaam");
}

// ---- The common getter ----

class CommonElementAttributes : public ElementAttribuutTest {};

// Fills the fields behind the head rows and reads them all in one go, then closes the last phase
// and asks for a single remark by name.
TEST_F(CommonElementAttributes, HeadEntries) {
  auto* e = Add<TCondensator>(ekCondensator, lv_);
  lv_->Nr = 12;
  lv_->Naam = "Kast 4";
  lv_->ID = "K-4";
  e->Veld = "V2";
  e->SubNr = 3;
  e->Naam = "C1";
  e->s_L1 = true;
  // One open phase between two closed ones gives the mixed text "i/u"; the row reads "in" once L2
  // is closed as well.
  e->s_L2 = false;
  e->s_L3 = true;
  // Remarks are stored as key=value and shown as "key: value", joined with "; ". A leading "!" on
  // the key is dropped from the shown text.
  e->Bijzonderheden.Add("Eigenaar=net");
  e->Bijzonderheden.Add("!Verborgen=zichtbaar");
  // The line break must come out as one space, since a row has room for a single line.
  e->Notitie = "eerste\r\ntweede";
  // The revision is held as a day number; row 131 turns it into day-month-year text without
  // leading zeros.
  e->Revision = 45000;
  e->GroepInt = 7;
  TSelectie* selection = new TSelectie();
  selection->Naam = "Wijk";
  // Row 109 is found from this side: the selection lists the element, and the test sets nothing on
  // the element that points back to it.
  selection->KardonObjecten.push_back(e);
  net_.net->SelectieLijst.push_back(selection);
  ExpectRows(*e, {{101, "12"},
                  {102, "Kast 4"},
                  {103, "K-4"},
                  {112, "V2"},
                  {105, "3"},
                  {106, "C1"},
                  {107, "i/u"},
                  {108, "Eigenaar: net; Verborgen: zichtbaar"},
                  {111, ""},
                  {110, "eerste tweede"},
                  {109, "Wijk"},
                  {131, "15-3-2023"},
                  {132, "7"}});
  e->s_L2 = true;
  EXPECT_EQ(At(*e, 107), "in");
  // One remark is requested with this special number plus its key in Naam. Lower-case "eigenaar"
  // finds "Eigenaar", so case does not matter, and the answer is the part after the equals sign.
  TAttribuutBeschrijving remark = Description(RemarkAttributeNumber, AttrTekst);
  remark.Naam = "eigenaar";
  EXPECT_EQ(ValueFor(remark, Getter(*e)).TrimmedString, "net");
}

TEST_F(CommonElementAttributes, RailSystemAndReliabilityData) {
  auto* e = Add<TBelasting>(ekBelasting, lv_);
  EXPECT_FALSE(Plain(*e, 104, AttrTekst).Available) << "no rail system";
  auto* rail = new TRailSysteem();
  rail->Naam = "Rail A";
  net_.net->RailsysteemLijst.push_back(rail);
  lv_->Railsysteem = rail;
  EXPECT_EQ(PlainText(*e, 104, AttrTekst), "Rail A");
  // The node still points at the rail system after it is marked, so the getter has to look at the
  // Deleted mark as well as at a null pointer.
  rail->Deleted = true;
  EXPECT_FALSE(Plain(*e, 104, AttrTekst).Available) << "a deleted rail system";

  e->Faalfrequentie = 0.05;
  e->Reparatieduur = 120;
  e->Onderhoudsfrequentie = 1;
  e->Onderhoudsduur = 240;
  e->Onderhoudsafbreekduur = 30;
  // With AttrAuto a number gets just the decimals it needs: 0.05 becomes "0,05" while 120 stays
  // "120".
  const Row rows[] = {{121, "0,05"}, {122, "120"}, {123, "1"}, {124, "240"}, {125, "30"}};
  for (const Row& r : rows) EXPECT_EQ(PlainText(*e, r.number, AttrAuto), r.shown) << r.number;
}

// A number the getter does not serve keeps the value it was reset to for the requested type:
// available and 0 for a whole number. That differs from a calculation that did not run, which
// gives an unavailable, empty value.
TEST_F(CommonElementAttributes, UnservedNumbersStayAsReset) {
  auto* e = Add<TCondensator>(ekCondensator, lv_);
  for (int32_t n : {98, 100, 113, 126, 133, 240, 290, 292, 346}) {
    const TAttribuutWaarde v = Plain(*e, n, AttrGeheel);
    EXPECT_TRUE(v.Available) << n;
    EXPECT_EQ(v.TrimmedString, "0") << n;
  }
  // 111 stands for the characteristic columns and has no value of its own.
  EXPECT_EQ(Value(*e, 111).TrimmedString, "");
}

// The index in each vector is a time step. Most rows read the step in ViewIndex, while 219 and 220
// take the lowest and highest voltage of the whole series and 217 and 218 are shares of all steps.
TEST_F(CommonElementAttributes, NetworkLoadingFollowsTheViewedStepExceptTheExtremes) {
  auto* house = Add<TAansluiting>(ekAansluiting, lv_);
  auto* r = new TLSElementResult();
  r->Imax = {40, 45};
  r->Imin = {5, 6};
  r->BelastinggraadMax = {80, 90};
  r->BelastinggraadMin = {10, 12};
  r->Ihmax = {1, 2};
  r->Ihmin = {0, 0};
  r->Uachter = new TLSKnoopResult();
  r->Uachter->Umin = {225, 228};
  r->Uachter->dUmin = {-2.5, -1.25};
  r->Uachter->dVmin = {1.5, 0.5};
  r->Uachter->Umax = {236, 240};
  r->Uachter->dUmax = {2, 4};
  r->Uachter->dVmax = {0.75, 0.5};
  r->Uachter->Uhmin = {0, 0};
  r->Uachter->Uhmax = {0, 0};
  // Counts of steps, shown as a percentage of the two steps in the series: 1 of 2 gives 50,0 and 2
  // of 2 gives 100,0.
  r->Uachter->OnderspanningsAantal = 1;
  r->Uachter->OverspanningsAantal = 2;
  house->LSResult = r;
  house->Resultaten.Include(bLS);
  // dU in volts against the phase voltage of the 0.4 kV node: 225 - 230.94 = -5.94.
  ExpectRows(*house, {{201, "40"}, {202, "5"}, {203, "80"}, {204, "10"}, {205, "1"}, {207, "225"}, {208, "-2,5"},
                      {209, "-6"}, {215, "1,5"}, {210, "236"}, {211, "2,0"}, {212, "5"}, {216, "0,8"},
                      {219, "225"}, {220, "240"}, {217, "50,0"}, {218, "100,0"}});
  net_.net->LSResult->ViewIndex = 1;
  // At step 1 row 209 becomes 228 - 230.94 = -2.94, shown as -3. Rows 219, 220 and 217 must keep
  // their values, as they do not depend on the viewed step.
  ExpectRows(*house, {{201, "45"}, {207, "228"}, {209, "-3"}, {219, "225"}, {220, "240"}, {217, "50,0"}});

  // On a 10 kV node the reference is the line voltage (still at the viewed step 1).
  auto* mvHouse = Add<TAansluiting>(ekAansluiting, mv_);
  auto* m = new TLSElementResult();
  m->Uachter = new TLSKnoopResult();
  m->Uachter->Umin = {9800, 9900};
  m->Uachter->Umax = {10100, 10200};
  mvHouse->LSResult = m;
  mvHouse->Resultaten.Include(bLS);
  // Measured against 10000 V, the step 1 values 9900 and 10200 give -100 and 200.
  ExpectRows(*mvHouse, {{209, "-100"}, {212, "200"}, {217, "0,0"}});
  // A series of no time steps gives a share of 0, not a division by zero.
  m->Uachter->Umin.clear();
  m->Uachter->OnderspanningsAantal = 0;
  EXPECT_EQ(At(*mvHouse, 217), "0,0");
}

// Load-flow values are complex and stored per case, -1, 0 or 1. The currents here show the
// magnitude of entry 1 whatever case is viewed, and the voltages follow Control.Ushow.
TEST_F(CommonElementAttributes, LoadFlowCurrentsAtTheUpperBoundAndVoltagesAtTheShownCase) {
  auto* house = Add<TAansluiting>(ekAansluiting, lv_);
  auto* r = new TLF9ElementResult();
  r->Ia.Set(0, {10, 0});
  // The magnitude of 30 + 40i is 50. Entry 0 holds 10, so reading the wrong case would show at
  // once.
  r->Ia.Set(1, {30, 40});
  r->Ib.Set(1, {12, 0});
  r->Ic.Set(1, {0, -13});
  r->Inul.Set(1, {2, 0});
  r->Ipe.Set(1, {0.4, 0});
  // This current is one value without cases, so there is no entry to choose: its magnitude 3 is
  // shown directly.
  r->Ie = {0, 3};
  r->Ih2.Set(1, {7, 0});
  r->Pkabelverlies = 123.4;
  r->Paccuinverterverlies[1] = 17;
  // The magnitude of 150000 and 200000 is 250000 VA, which row 239 shows as 250,0 in kVA and as
  // 0,2500 in MVA.
  r->S[1] = {150000, 200000};
  r->Belastinggraad[1] = 64.6;
  r->Uachter = new TLF9KnoopResult();
  // Three distinct voltages, so that the shown text tells which case was read: 220 for -1, 229.6
  // rounded to 230 for 0, and 238 for 1.
  r->Uachter->Uan.Set(-1, {220, 0});
  r->Uachter->Uan.Set(0, {229.6, 0});
  r->Uachter->Uan.Set(1, {238, 0});
  r->Uachter->Un.Set(0, {0, 2});
  r->Uachter->Upe.Set(0, {1, 0});
  house->LF9Result = r;
  house->Resultaten.Include(b9LF);
  ExpectRows(*house, {{221, "50"}, {222, "12"}, {223, "13"}, {224, "2"}, {225, "0"}, {226, "3"}, {228, "7"},
                      {231, "123"}, {233, "17"}, {234, "230"}, {237, "2"}, {238, "1"}, {239, "250,0"}, {232, "65"}});
  // Only the shown case moves here; the voltage goes to 238 and the phase current in 221 has to
  // stay at 50.
  net_.net->LF9Result->Control.Ushow = 1;
  ExpectRows(*house, {{234, "238"}, {221, "50"}});
  net_.net->LF9Result->Control.Ushow = -1;
  EXPECT_EQ(At(*house, 234), "220");
  SetPowerUnit('M');
  EXPECT_EQ(At(*house, 239), "0,2500");

  // Other kinds have no voltages behind them.
  auto* load = Add<TBelasting>(ekBelasting, lv_);
  load->LF9Result = new TLF9ElementResult();
  load->Resultaten.Include(b9LF);
  EXPECT_FALSE(Plain(*load, 234, AttrVast, 0, b9LF).Available);
  EXPECT_TRUE(AvailableAt(*load, 221));
}

TEST_F(CommonElementAttributes, HarmonicDistortionNeedsAFundamentalAboveOneAmpere) {
  auto* motor = Add<TASynMot>(ekASynMot, lv_);
  auto* r = new TH9ElementResult();
  // The result stores squares, so the root is taken for display: 100 gives 10 in row 281, and 9
  // gives 3 in row 284.
  r->Ia_rms_Kwadraat = 100;
  r->Ia_h_Kwadraat = 4;
  // Exactly 1 A is not above the limit, so row 286 is unavailable and empty although a harmonic
  // part is present.
  r->Ia_lf = {1, 0};
  r->Ib_h_Kwadraat = 4;
  // Harmonics over fundamental: the root of 4 is 2 A, and 2 / 40 gives 5,00 percent in row 287.
  r->Ib_lf = {0, 40};
  r->In_rms_Kwadraat = 9;
  r->THD = 3.14159;
  motor->H9Result = r;
  motor->Resultaten.Include(b9H);
  ExpectRows(*motor, {{281, "10"}, {284, "3"}, {286, ""}, {287, "5,00"}, {289, "3,14"}});
  EXPECT_FALSE(AvailableAt(*motor, 286));
  EXPECT_TRUE(AvailableAt(*motor, 281));
}

TEST_F(CommonElementAttributes, FlickerAndReliability) {
  auto* load = Add<TBelasting>(ekBelasting, lv_);
  auto* cap = Add<TCondensator>(ekCondensator, lv_);
  // Both kinds get identical results, so any difference in the answers below comes from the kind
  // alone.
  for (TElement* e : std::initializer_list<TElement*>{load, cap}) {
    auto* b = new TBetrouwbaarheidResult();
    b->F = 0.12346;
    b->D = 61;
    b->Pmj = 7.6;
    b->P = 0.00146;
    b->NGE = 512.4;
    e->BetrouwbaarheidResult = b;
    e->Resultaten.Include(bB);
    auto* f = new TFlikkerElementResult();
    // Holds a third power, so the row shows the cube root: 0.125 becomes 0,500.
    f->Pst3 = 0.125;
    e->FlikkerResult = f;
    e->Resultaten.Include(bFl);
  }
  ExpectRows(*load, {{291, "0,500"}, {341, "0,1235"}, {342, "61"}, {343, "8"}, {344, "0,0015"}, {345, "512"}});
  // A capacitor has no such entries; asked anyway, flicker is answered and NGE is not available.
  EXPECT_EQ(Plain(*cap, 291, AttrVast, 3, bFl).TrimmedString, "0,500");
  // The getter itself refuses NGE for a capacitor, even with 512.4 in the result. Flicker has no
  // such test on the kind; there, leaving row 291 out of the capacitor's tree is what keeps it
  // from view.
  EXPECT_FALSE(Plain(*cap, 345, AttrVast, 0, bB).Available);
}

TEST_F(CommonElementAttributes, ResultsOfACalculationThatDidNotRunAreNotAvailableAndSortFirst) {
  auto* with = Add<TAansluiting>(ekAansluiting, lv_);
  auto* without = Add<TAansluiting>(ekAansluiting, lv_);
  // Left at its initial values on purpose: the comparison at the end then turns on availability
  // and not on the size of a number.
  with->LF9Result = new TLF9ElementResult();
  with->Resultaten.Include(b9LF);
  for (int32_t n : {201, 207, 221, 234, 241, 261, 301, 281, 341}) {
    const TAttribuutWaarde v = Value(*without, n);
    EXPECT_FALSE(v.Available) << n;
    EXPECT_EQ(v.TrimmedString, "") << n;
  }
  // A result of -1 places the first argument before the second, so elements without results come
  // first in an ascending list.
  EXPECT_EQ(VergelijkAttribuutWaarden(Value(*without, 221), Value(*with, 221)), -1);
}

}  // namespace
}  // namespace wexa
