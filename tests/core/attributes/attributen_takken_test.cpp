/*
 * Checks the attribute values and attribute trees of network branches: cables, links, connections,
 * choke coils and transformers. Each test makes a branch between fixture nodes, sets input fields
 * or attaches a calculation result, and compares the shown text of numbered rows. Rows of
 * calculation results need the result record on the branch and the matching flag in Resultaten,
 * and some also depend on network-wide state such as the viewed step. Other tests look at the
 * trees themselves, since the groups and even the meaning of a number differ per branch kind.
 * Several values also follow ProgramOptions or the chosen power unit, which the tests change along
 * the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/attributes/attribuuttest.h"
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/gedeeld.h"
#include "core/model/omschrijving.h"
#include "core/model/resultaten.h"
#include "core/model/testnetwerk.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using namespace attributen_test;

// Node n1_ is at 10 kV and the other two at 0.4 kV, so a test picks its nodes by the voltage
// levels it needs. The network gets its own load and load-flow results because they hold the
// viewed step and the shown voltage situation.
class BranchAttributes : public AttribuutTest {
 protected:
  void SetUp() override {
    AttribuutTest::SetUp();
    n1_ = net_.Node();
    n2_ = net_.Node();
    n3_ = net_.Node();
    n1_->Unom = 10;
    n2_->Unom = 0.4;
    n3_->Unom = 0.4;
    n1_->Naam = "Station";
    n1_->ID = "S1";
    n2_->Naam = "Kast";
    n2_->ID = "K1";
    net_.net->LSResult = new TLSNetwerkResult();
    net_.net->LF9Result = new TLF9NetwerkResult();
  }

  template <class T>
  T* Make(uint8_t kind, TKnooppunt* a, TKnooppunt* b) {
    // As the cast is unchecked, the kind code and T must be given as a matching pair.
    return static_cast<T*>(net_.Branch(kind, a, b));
  }
  attributen_test::TGetter Getter(const TTak* branch) {
    return [this, branch](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
      GetBranchKindAttributeValue(*branch, d, *net_.net, v);
    };
  }
  // Rebuilding on each call matters: labels in the tree contain the power unit, so a tree built
  // before SetPowerUnit would still show the old one. Each kind has its own slot, which lets
  // references to the trees of different kinds be used side by side.
  const TAttribuutBoom& TreeOf(uint8_t kind) {
    BuildBranchAttributeTree(trees_[kind], kind);
    return trees_[kind];
  }
  std::string At(const TTak* branch, int32_t number) {
    return Shown(TreeOf(GetBranchKindCode(branch)), number, Getter(branch));
  }
  bool AvailableAt(const TTak* branch, int32_t number) {
    return ValueOf(TreeOf(GetBranchKindCode(branch)), number, Getter(branch)).Available;
  }
  void ExpectRows(const TTak* branch, std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(At(branch, r.number), r.shown) << "attribute " << r.number;
  }
  // Looks only at top-level groups and their direct children. A group that does not exist and one
  // without children both give an empty list, so use HasGroup to tell them apart.
  static std::vector<int32_t> GroupNumbers(const TAttribuutBoom& tree, const char* group) {
    std::vector<int32_t> numbers;
    for (const auto& top : tree.TopNodes())
      if (top->Beschrijving.Soort == AttrGroep && top->Beschrijving.Naam == group)
        for (const auto& child : top->Kinderen) numbers.push_back(child->Beschrijving.Roepnummer);
    return numbers;
  }
  static bool HasGroup(const TAttribuutBoom& tree, const char* group) {
    for (const auto& top : tree.TopNodes())
      if (top->Beschrijving.Soort == AttrGroep && top->Beschrijving.Naam == group) return true;
    return false;
  }

  model_testnet::TestNetwerk net_;
  TAttribuutBoom trees_[7];
  TKnooppunt* n1_{};
  TKnooppunt* n2_{};
  TKnooppunt* n3_{};
};

TEST_F(BranchAttributes, CommonHead) {
  auto* cable = Make<TKabel>(tkKabel, n2_, n3_);
  cable->Nr = 12;
  cable->Naam = "Kabel A";
  // With the phases of one end switched differently, row 106 shows i/u; once L3 is closed as well
  // it shows in.
  cable->First_s_L1 = cable->First_s_L2 = true;
  cable->First_s_L3 = false;
  cable->Sec_s_L1 = cable->Sec_s_L2 = cable->Sec_s_L3 = true;
  cable->FirstVeld = "V3";
  // The stored form is key=value, and row 113 shows it as key, colon and value.
  cable->Bijzonderheden.Add("Eigenaar=net");
  n3_->Nr = 4;
  ExpectRows(cable, {{101, "12"},
                     {102, "Kabel A"},
                     {104, "Kast"},
                     {105, "K1"},
                     {118, "V3"},
                     {106, "i/u"},
                     {108, "4"},
                     {111, "in"},
                     {113, "Eigenaar: net"},
                     {117, ""},
                     {116, ""}});
  // The blank in row 117 is a real empty value, not a missing one.
  EXPECT_TRUE(AvailableAt(cable, 117));
  cable->First_s_L3 = true;
  EXPECT_EQ(At(cable, 106), "in");
  cable->Grens = true;
  EXPECT_EQ(ValueFor(Description(115, AttrJaNee), Getter(cable)).TrimmedString, "ja");
}

TEST_F(BranchAttributes, RailSystemNameOnlyOfALiveRailSystem) {
  auto* cable = Make<TKabel>(tkKabel, n2_, n3_);
  TRailSysteem* rail = CreateRailSystem(net_.net);
  // The rail system must be in the network's list as well as on the node, so that it counts as a
  // live one.
  net_.net->RailsysteemLijst.push_back(rail);
  rail->Naam = "Rail 1";
  n2_->Railsysteem = rail;
  EXPECT_EQ(ValueFor(Description(107, AttrTekst), Getter(cable)).TrimmedString, "Rail 1");
  EXPECT_FALSE(ValueFor(Description(112, AttrTekst), Getter(cable)).Available) << "the second node has none";
  // The node still points to the rail system, so it is the Deleted flag that makes the name
  // disappear.
  rail->Deleted = true;
  EXPECT_FALSE(ValueFor(Description(107, AttrTekst), Getter(cable)).Available);
}

TEST_F(BranchAttributes, NetworkLoadingFollowsTheViewedStepExceptTotals) {
  auto* cable = Make<TKabel>(tkKabel, n2_, n3_);
  auto* r = new TLSTakResult();
  // The vectors hold one entry per step, while the cost fields are single totals. With ViewIndex
  // going from 0 to 1, row 202 changes from 100 to 120 but row 209 stays 1500.
  r->I1max = {100, 120};
  r->I2max = {99, 118};
  r->BelastinggraadMax = {50, 60};
  r->I1hmin = {1, 2};
  r->Kinvestering = 1500;
  r->Kverlies = 12.4;
  cable->LSResult = r;
  cable->Resultaten.Include(bLS);
  ExpectRows(cable, {{202, "100"}, {203, "99"}, {204, "50"}, {209, "1500"}, {210, "12"}, {213, "1"}});
  net_.net->LSResult->ViewIndex = 1;
  ExpectRows(cable, {{202, "120"}, {204, "60"}, {209, "1500"}, {210, "12"}, {213, "2"}});
  // The vector behind row 206 was left empty, so index 1 falls outside it and the value must be
  // missing.
  EXPECT_FALSE(AvailableAt(cable, 206)) << "an array without the viewed step";

  auto* transformer = Make<TTrafo>(tkTrafo, n1_, n2_);
  auto* t = new TLSTakResult();
  t->Smax = {400, 410};
  // ViewIndex is still 1, so the entries of the second step count: row 201 shows 410. Of the two
  // new tap positions given for that step, row 209 shows the 4.
  t->NieuweTrapstanden.resize(2);
  t->NieuweTrapstanden[1][1] = 2;
  t->NieuweTrapstanden[1][2] = 4;
  transformer->LSResult = t;
  transformer->Resultaten.Include(bLS);
  ExpectRows(transformer, {{201, "410"}, {209, "4"}});
}

TEST_F(BranchAttributes, LoadFlowCurrentsAtTheUpperBound) {
  auto* cable = Make<TKabel>(tkKabel, n2_, n3_);
  auto* r = new TLF9TakResult();
  // The current at index 0 is a decoy: row 221 has to show the 12 stored at index 1.
  r->I1a.Set(0, {10, 0});
  r->I1a.Set(1, {12, 0});
  // The current is complex and its magnitude is shown, so 0 + 3j gives 3.
  r->I2pe.Set(1, {0, 3});
  r->I1h2.Set(1, {4, 0});
  r->Pverlies = 123.4;
  // Loading is stored for indices -1, 0 and 1, and row 243 takes the one at index 1, which is 60.
  r->Belastinggraad[-1] = 40;
  r->Belastinggraad[0] = 50;
  r->Belastinggraad[1] = 60;
  cable->LF9Result = r;
  cable->Resultaten.Include(b9LF);
  ExpectRows(cable, {{221, "12"}, {230, "3"}, {233, "4"}, {240, "123"}, {243, "60"}});
  net_.net->LF9Result->Control.Ushow = -1;
  EXPECT_EQ(At(cable, 221), "12") << "currents do not follow the shown voltage situation";
}

TEST_F(BranchAttributes, ShortCircuitRows) {
  auto* cable = Make<TKabel>(tkKabel, n2_, n3_);
  auto* faults = new TKortsluitFaultsResult();
  faults->Tk = 0.1;
  faults->Netveilig = true;
  cable->KortsluitFaultsResult = faults;
  auto* r = new TKortsluitTakResult();
  // No limit is set for this current yet, so its percentage at 255 is missing. The other pair does
  // have one: 1 against 4 gives the 25 in row 260.
  r->IkIkT = 2.5f;
  r->IaIaT = 1;
  r->IaIaTmax = 4;
  r->KortsluitVast = true;
  cable->KortsluitResult = r;
  cable->Resultaten.Include(bKRT);
  ExpectRows(cable, {{251, ""}, {252, ""}, {253, ""}, {254, "2,50"}, {255, ""}, {256, ""}, {257, "ja"}, {258, "4,00"},
                     {259, "1,00"}, {260, "25"}});
  EXPECT_FALSE(AvailableAt(cable, 251)) << "no fault was placed on the cable";
  EXPECT_FALSE(AvailableAt(cable, 255)) << "no limit";
  // From here on a fault counts as placed on the cable, which makes the clearing time and the
  // safety verdict visible. With a limit of 5, the current of 2.5 gives 50 percent in row 255.
  cable->Storingen[bKRT] = 1;
  r->IkIkTmax = 5;
  r->FoutObject = n3_;
  // The temporary string from DescribeObject lives until the whole call has ended, so the pointer
  // stays valid during the comparison.
  ExpectRows(cable, {{251, "0,100"}, {252, "ja"}, {253, "5,00"}, {255, "50"}, {256, DescribeObject(n3_, 3).c_str()}});
}

TEST_F(BranchAttributes, HarmonicsNeedConductorDataAndAFundamental) {
  auto* cable = Make<TKabel>(tkKabel, n2_, n3_);
  TKabeldeel* part = AddCablePart(cable, false);
  // Phase and neutral harmonics are shown only when the cable part has phase-conductor data, so
  // the type needs a resistance first.
  part->Kabeltype->r_g = 0.2;
  part->Kabeltype->r_a = 0.3;
  auto* h = new TH9TakResult();
  // Currents are stored as squares and shown as roots: 10000 becomes 100, 16 becomes 4 and 9
  // becomes 3.
  h->I1a_rms_Kwadraat = 10000;
  h->I1n_rms_Kwadraat = 16;
  h->I2pe_rms_Kwadraat = 9;
  // Row 281 is the harmonic share of the fundamental in percent: the root of 25 is 5, and 5 of 100
  // A is 5,00. Phase b has a fundamental of only 1 A, so its share is missing.
  h->I1a_h_Kwadraat = 25;
  h->I1a_lf = {100, 0};
  h->I1b_lf = {1, 0};
  h->THD = 2.25;
  cable->H9Result = h;
  cable->Resultaten.Include(b9H);
  ExpectRows(cable, {{271, "100"}, {274, "4"}, {280, "3"}, {281, "5,00"}, {282, ""}, {289, "2,25"}});
  EXPECT_FALSE(AvailableAt(cable, 282)) << "a fundamental of 1 A or less";
  part->Kabeltype->r_g = 0;
  EXPECT_FALSE(AvailableAt(cable, 271)) << "a cable without phase-conductor data";
  EXPECT_FALSE(AvailableAt(cable, 274));
  // The protective-earth current does not depend on the phase-conductor data and remains
  // available.
  EXPECT_TRUE(AvailableAt(cable, 280));
}

TEST_F(BranchAttributes, TouchSafetyAndReliability) {
  auto* cable = Make<TKabel>(tkKabel, n2_, n3_);
  auto* w = new TWexaTakResult();
  // Row 241 asks whether the branch is safe, so one unsafe case gives nee and zero gives ja.
  w->NOnveilig = 1;
  cable->WexaResult = w;
  auto* b = new TBetrouwbaarheidResult();
  b->F = 0.5;
  cable->BetrouwbaarheidResult = b;
  cable->Resultaten.Include(bWexa);
  cable->Resultaten.Include(bB);
  ExpectRows(cable, {{241, "nee"}, {341, "0,5000"}});
  w->NOnveilig = 0;
  EXPECT_EQ(At(cable, 241), "ja");
}

TEST_F(BranchAttributes, CatalogueGroupsPerKind) {
  const TAttribuutBoom& link = TreeOf(tkLink);
  EXPECT_FALSE(HasGroup(link, "Kortsluiting"));
  EXPECT_FALSE(HasGroup(link, "Harmonischen"));
  EXPECT_FALSE(HasGroup(link, "Aanrakingsveiligheid"));
  EXPECT_EQ(GroupNumbers(link, "Netbelasting"), (std::vector<int32_t>{202, 203, 206, 207, 211, 212, 213, 214}));
  EXPECT_EQ(GroupNumbers(link, "Loadflow"),
            (std::vector<int32_t>{221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 232, 233, 234, 235, 236, 237, 238,
                                  239}));
  const TAttribuutBoom& connection = TreeOf(tkVerbinding);
  EXPECT_TRUE(HasGroup(connection, "Netbelasting"));
  // The group node exists for a connection but has no children, which is why its presence is
  // checked separately.
  EXPECT_TRUE(GroupNumbers(connection, "Netbelasting").empty());
  const TAttribuutBoom& transformer = TreeOf(tkTrafo);
  EXPECT_EQ(GroupNumbers(transformer, "Netbelasting"),
            (std::vector<int32_t>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210}));
  // Number 209 has two meanings: a whole-number tap position for a transformer and an investment
  // in the chosen currency for a cable. Code that looks it up must know the branch kind.
  EXPECT_EQ(FindTreeNodeByCode(transformer, 209)->Beschrijving.Soort, AttrGeheel);
  const TAttribuutBoom& cable = TreeOf(tkKabel);
  EXPECT_EQ(FindTreeNodeByCode(cable, 209)->Beschrijving.Naam, "Investering");
  EXPECT_EQ(FindTreeNodeByCode(cable, 209)->Beschrijving.Eenheid, ProgramOptions->Valuta);
  EXPECT_EQ(GroupNumbers(cable, "Kortsluiting").front(), 251);
  EXPECT_EQ(GroupNumbers(TreeOf(tkSmoorSpoel), "Loadflow").back(), 243);
  // Unknown branch kinds still get the head and the groups every kind has.
  TAttribuutBoom other;
  BuildBranchAttributeTree(other, 0);
  EXPECT_NE(FindTreeNodeByCode(other, 102), nullptr);
  EXPECT_NE(FindTreeNodeByCode(other, 221), nullptr);
  EXPECT_EQ(FindTreeNodeByCode(other, 240), nullptr);
}

TEST_F(BranchAttributes, ConnectionTotalsAndParts) {
  auto* connection = Make<TVerbinding>(tkVerbinding, n1_, n2_);
  // Without parts the sums are 0, while the rated and short-circuit currents show 10000 and 1000;
  // as soon as there are parts, the smallest part value takes their place.
  ExpectRows(connection, {{141, "0"}, {146, "0"}, {147, "10000"}, {148, "1000"}});
  ProgramOptions->Calc.VerbindingInom = 4;
  EXPECT_EQ(At(connection, 147), "0");
  ProgramOptions->Calc.VerbindingInom = 2;
  // Temperature correction is switched off so that the resistance is the plain sum of the parts,
  // 0.1 + 0.2 = 0.3.
  ProgramOptions->Calc.GeleiderTemperatuurToepassen = false;
  TVerbindingdeel* p1 = AddConnectionPart(connection);
  TVerbindingdeel* p2 = AddConnectionPart(connection);
  p1->R = 0.1;
  p1->TR = 20;
  // Option 2 selects Inom2 of the parts, and the weakest part decides: the lower of 300 and 250
  // gives 250, and of 12 and 16 gives 12.
  p1->Inom2 = 300;
  p1->Ik1s = 12;
  p2->R = 0.2;
  p2->TR = 20;
  p2->Inom2 = 250;
  p2->Ik1s = 16;
  p1->Omschrijving = "Deel 1";
  ExpectRows(connection, {{141, "0,3"}, {147, "250"}, {148, "12"}});
  ProgramOptions->Calc.GeleiderTemperatuurToepassen = true;
  // The parts give their resistance at 20 degrees, so a conductor temperature of 80 must change
  // the total.
  ProgramOptions->Calc.GeleiderTemperatuur = 80;
  EXPECT_NE(At(connection, 141), "0,3") << "R follows the conductor temperature";
  const TAttribuutBoom& tree = TreeOf(tkVerbinding);
  // Reads from p1 through the part function, using descriptions from the tree of the connection.
  // The part rows are in that tree, but the branch getter leaves them empty.
  const auto part = [&](int32_t number) {
    TAttribuutWaarde v;
    GetConnectionPartAttributeValue(*p1, FindTreeNodeByCode(tree, number)->Beschrijving, *net_.net, v);
    return v.TrimmedString;
  };
  EXPECT_EQ(part(161), "Deel 1");
  EXPECT_EQ(part(163), "0,1") << "a part shows its stored resistance";
  EXPECT_EQ(part(170), "300");
  EXPECT_EQ(ValueFor(Description(161, AttrTekst), Getter(connection)).TrimmedString, "")
      << "a connection listed as one row has no part values";
}

TEST_F(BranchAttributes, LinksAndChokeCoils) {
  auto* link = Make<TLink>(tkLink, n2_, n3_);
  link->First_s_N = true;
  link->First_s_PE = false;
  // Four closed auxiliary contacts on the first end give in at 145; one open contact on the second
  // end gives i/u at 146.
  link->First_s_H1 = link->First_s_H2 = link->First_s_H3 = link->First_s_H4 = true;
  link->Sec_s_H1 = link->Sec_s_H2 = link->Sec_s_H3 = true;
  link->Sec_s_H4 = false;
  ExpectRows(link, {{141, "in"}, {142, "uit"}, {145, "in"}, {146, "i/u"}});

  auto* coil = Make<TSmoorSpoel>(tkSmoorSpoel, n1_, n2_);
  coil->SmoorSpoelType->Naam = "Spoel 10 kV";
  coil->SmoorSpoelType->Unom = 10;
  coil->SmoorSpoelType->Inom = 400;
  coil->SmoorSpoelType->Ik2s = 16;
  coil->Sec_s_PE = true;
  ExpectRows(coil, {{144, "in"}, {151, "Spoel 10 kV"}, {153, "10"}, {154, "400"}});
  EXPECT_EQ(ValueFor(Description(161, AttrAuto), Getter(coil)).TrimmedString, "16");
}

// Adds nothing to the fixture; it only gives the transformer tests a suite name of their own.
class TransformerAttributes : public BranchAttributes {};

TEST_F(TransformerAttributes, TapControlAndTypeInKiloAndMegaMode) {
  auto* transformer = Make<TTrafo>(tkTrafo, n1_, n2_);
  TTrafotype* type = transformer->TrafoType;
  type->Naam = "400 kVA";
  type->Snom = 0.4;
  type->Unom1 = 10;
  type->Unom2 = 0.42;
  // The tap voltage at 140 is Unom1 plus the steps away from the nominal tap: 10 + (4 - 3) * 0.25
  // = 10.25. With a tap side of 0 the row shows 0.
  type->Tapzijde = 1;
  type->Tapgrootte = 0.25;
  type->Tapmin = 1;
  type->Tapnom = 3;
  type->Tapmax = 5;
  // The vector group joins the first winding, the second winding in lower case and the clock
  // number, giving Dyn5 here.
  type->Schak1 = sD;
  type->Schak2 = sYN;
  type->Klok = 5;
  transformer->Trapstand = 4;
  transformer->SpanningsRegeling.Status = 1;
  // On the 0.4 kV node the setpoint is shown in volts from phase to neutral: 0.42 kV divided by
  // the root of 3 is about 242 V. The band of 0.01 kV gives 6 V in the same way.
  transformer->SpanningsRegeling.Uset = 0.42;
  transformer->SpanningsRegeling.Uband = 0.01;
  transformer->s_N_PE = true;
  SetPowerUnit('k');
  ExpectRows(transformer, {{141, "4"}, {140, "10,25"}, {145, "in"}, {152, "ja"}, {153, "242"}, {154, "6"},
                           {161, "400 kVA"}, {163, "10"}, {165, "400"}});
  EXPECT_EQ(FindTreeNodeByCode(TreeOf(tkTrafo), 165)->Tekst, "Snom [kVA]");
  EXPECT_EQ(ValueFor(Description(173, AttrTekst), Getter(transformer)).TrimmedString, "Dyn5");
  type->Schak2 = sY;
  type->Klok = 11;
  EXPECT_EQ(ValueFor(Description(173, AttrTekst), Getter(transformer)).TrimmedString, "Dy11");
  // Snom is stored in MVA, so 0.4 is shown as it is here, whereas kilo mode multiplied it to 400.
  SetPowerUnit('M');
  EXPECT_EQ(At(transformer, 165), "0,4");
  EXPECT_EQ(FindTreeNodeByCode(TreeOf(tkTrafo), 165)->Tekst, "Snom [MVA]");
  type->Tapzijde = 0;
  EXPECT_EQ(At(transformer, 140), "0");
  // A control band below 0.1 kV at a level below 0.1 kV keeps one decimal.
  n2_->Unom = 0.05;
  transformer->SpanningsRegeling.Uband = 0.005;
  EXPECT_EQ(At(transformer, 154), "2,9");
  // At 10 kV the root of 3 is no longer applied, so 10.5 kV is shown as 10500 V.
  n2_->Unom = 10;
  transformer->SpanningsRegeling.Uset = 10.5;
  EXPECT_EQ(At(transformer, 153), "10500");
}

TEST_F(TransformerAttributes, SpecialTransformerNumbering) {
  auto* transformer = Make<TSpecialTrafo>(tkSpecialTrafo, n1_, n2_);
  TSpecialTrafotype* type = transformer->SpecialTrafoType;
  type->Naam = "Booster";
  type->Soort = stBooster;
  type->Snom = 2;
  type->Unom1 = 10;
  type->Tapzijde = 1;
  type->Tapgrootte = 0.1;
  type->Tapnom = 0;
  type->Tapmax = 10;
  type->Ukmax = 6.5;
  // Two steps above nominal tap 0 give 10 + 2 * 0.1 = 10.2 in row 140.
  transformer->Trapstand = 2;
  // For this kind the setpoint is at row 150, in volts and without division by the root of 3.
  transformer->SpanningsRegeling.Uset = 10.2;
  std::string kind;
  // The expected kind name comes from the same helper library, so the test does not fix its
  // wording.
  GetSpecialTransformerKindText(stBooster, kind);
  SetPowerUnit('k');
  ExpectRows(transformer, {{140, "10,2"}, {150, "10200"}, {161, "Booster"}, {162, kind.c_str()}, {166, "2000"}});
  EXPECT_EQ(ValueFor(Description(169, AttrAuto), Getter(transformer)).TrimmedString, "6,5");
  const TAttribuutWaarde vectorGroup = ValueFor(Description(178, AttrTekst), Getter(transformer));
  // The vector group is available but blank for this booster, so it must not be treated as
  // missing.
  EXPECT_TRUE(vectorGroup.Available);
  EXPECT_EQ(vectorGroup.TrimmedString, "");
  // The numbering differs from the ordinary transformer: 152 is named Rc here, while there it
  // tells whether voltage control is on.
  EXPECT_EQ(FindTreeNodeByCode(TreeOf(tkSpecialTrafo), 152)->Beschrijving.Naam, "Rc");
}

}  // namespace
}  // namespace wexa
