/*
 * Checks what a node shows for its own data and for the calculations it can hold results of. The
 * fixture makes a 0.4 kV and a 10 kV node, since the voltage level decides both the reference
 * voltage and which rows apply. A test attaches a result to a node, adds the calculation to
 * Resultaten and reads rows by number through the tree; some rows also need a mark in Storingen.
 * Many expectations come in pairs, one before and one after a field or the viewed step changes.
 */
#include <gtest/gtest.h>

#include "core/attributes/attribuuttest.h"
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/model/resultaten.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace {

using namespace attributen_test;

class NodeAttributes : public AttribuutTest {
 protected:
  void SetUp() override {
    AttribuutTest::SetUp();
    BuildNodeAttributeTree(tree_);
    lv_ = net_.Node();
    mv_ = net_.Node();
    lv_->Unom = 0.4;
    mv_->Unom = 10;
    // The getter takes the viewed step from the first object and the shown voltage case from the
    // second, so both must exist before result rows are read.
    net_.net->LSResult = new TLSNetwerkResult();
    net_.net->LF9Result = new TLF9NetwerkResult();
  }

  attributen_test::TGetter Getter(const TKnooppunt* node) {
    return [this, node](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
      KnooppuntAttribuutWaarde(*node, d, *net_.net, v);
    };
  }
  std::string At(const TKnooppunt* node, int32_t number) { return Shown(tree_, number, Getter(node)); }
  bool AvailableAt(const TKnooppunt* node, int32_t number) { return ValueOf(tree_, number, Getter(node)).Available; }
  void ExpectRows(const TKnooppunt* node, std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(At(node, r.number), r.shown) << "attribute " << r.number;
  }

  model_testnet::TestNetwerk net_;
  TAttribuutBoom tree_;
  TKnooppunt* lv_{};
  TKnooppunt* mv_{};
};

TEST_F(NodeAttributes, ObjectData) {
  lv_->Nr = 7;
  lv_->Naam = "K1";
  lv_->ShortNaam = "k1";
  lv_->ID = "ID-1";
  lv_->Bijzonderheden.Add("Kleur=rood");
  lv_->Notitie = "a\r\nb";
  lv_->_G = 0.8;
  lv_->Aardingsconfiguratie = "TN-S";
  lv_->s_N_PE = true;
  lv_->Ra = 2.5;
  // A connection number becomes a phase name, 2 giving "L2"; the next auxiliary conductor has no
  // connection set and shows an empty text.
  lv_->k_H1 = 2;
  // Closed auxiliary switches are listed by name and joined with a dash; the open ones are left
  // out.
  lv_->s_H2 = true;
  lv_->s_H4 = true;
  lv_->GX = 155000.5;
  lv_->GY = 463000.25;
  lv_->Revision = 45000;
  // Row 111 gives the phase voltage at this level: 400 / 1.732 = 230.94, shown as 231. The 10 kV
  // node shows its full line voltage of 10000.
  ExpectRows(lv_, {{101, "7"},
                   {102, "K1"},
                   {103, "k1"},
                   {104, "ID-1"},
                   {105, "Kleur: rood"},
                   {106, ""},
                   {107, "a b"},
                   {108, ""},
                   {111, "231"},
                   {112, "0,8"},
                   {120, "TN-S"},
                   {121, "in"},
                   {122, "uit"},
                   {123, "2,5"},
                   {124, "L2"},
                   {125, ""},
                   {128, "h2-h4"},
                   {114, "155000,5"},
                   {115, "463000,25"}});
  EXPECT_EQ(At(mv_, 111), "10000");
  TAttribuutBeschrijving remark = Description(RemarkAttributeNumber, AttrTekst);
  remark.Naam = "kleur";
  EXPECT_EQ(ValueFor(remark, Getter(lv_)).TrimmedString, "rood");
  // Number 131 has no row in the node tree, so the description is made by hand; the getter answers
  // it all the same.
  EXPECT_EQ(ValueFor(Description(131, AttrDatum), Getter(lv_)).TrimmedString, "15-3-2023");
}

// The reset value depends on the requested type: empty for text, 0 for a whole number, and "0,0"
// for a fixed number with one decimal. It still counts as available.
TEST_F(NodeAttributes, UnknownNumbersStayAsReset) {
  const TAttribuutWaarde text = ValueFor(Description(999, AttrTekst), Getter(lv_));
  EXPECT_TRUE(text.Available);
  EXPECT_EQ(text.TrimmedString, "");
  EXPECT_EQ(ValueFor(Description(999, AttrGeheel), Getter(lv_)).TrimmedString, "0");
  EXPECT_EQ(ValueFor(Description(0, AttrVast, 5, 1), Getter(lv_)).TrimmedString, "0,0");
}

TEST_F(NodeAttributes, NetworkLoadingFollowsTheViewedStepExceptTheExtremes) {
  auto* r = new TLSKnoopResult();
  r->Umin = {220, 225};
  r->dUmin = {-4.5, -2.25};
  r->dVmin = {1.5, 0.5};
  r->Uhmin = {0, 0};
  r->Umax = {235, 238};
  r->dUmax = {2, 3};
  r->dVmax = {0.25, 0.75};
  r->Uhmax = {0, 0};
  lv_->LSResult = r;
  lv_->Resultaten.Include(bLS);
  // Row 203 is 220 - 230.94 = -10.94, shown as -11. Each extreme is sought in its own series: 211
  // takes 220 from step 0, while 212 takes 0.5 from step 1.
  ExpectRows(lv_, {{201, "220"}, {202, "-4,5"}, {203, "-11"}, {209, "1,5"}, {204, "235"}, {206, "4"},
                   {211, "220"}, {212, "0,5"}, {213, "238"}, {214, "0,8"}});
  net_.net->LSResult->ViewIndex = 1;
  ExpectRows(lv_, {{201, "225"}, {203, "-6"}, {211, "220"}, {213, "238"}});
  // The vectors hold two steps, so index 2 lies past their end and has to give an unavailable
  // value. The extremes need no index and remain.
  net_.net->LSResult->ViewIndex = 2;
  EXPECT_FALSE(AvailableAt(lv_, 201)) << "a step the result does not hold";
  EXPECT_TRUE(AvailableAt(lv_, 211));
}

TEST_F(NodeAttributes, LoadFlowVoltagesAtTheShownSituation) {
  auto* r = new TLF9KnoopResult();
  r->Ua.Set(0, {230.04, 0});
  r->Ua.Set(1, {233.5, 0});
  r->Ua.Set(-1, {226, 0});
  // Purely imaginary, so showing the real part instead of the magnitude would give 0.
  r->Uab.Set(0, {0, 398.4});
  r->Uh3n.Set(0, {1, 0});
  // One value without cases: 5, the magnitude of 3 + 4i, whatever Ushow holds.
  r->Ie = {3, 4};
  lv_->LF9Result = r;
  lv_->Resultaten.Include(b9LF);
  ExpectRows(lv_, {{221, "230,0"}, {229, "398,4"}, {235, "1,0"}, {232, "5"}});
  net_.net->LF9Result->Control.Ushow = 1;
  ExpectRows(lv_, {{221, "233,5"}, {232, "5"}});
  net_.net->LF9Result->Control.Ushow = -1;
  EXPECT_EQ(At(lv_, 221), "226,0");
  // Ushow can hold a value for which there are no voltages; those rows then become unavailable,
  // not taken from a neighbouring case.
  net_.net->LF9Result->Control.Ushow = 2;
  EXPECT_FALSE(AvailableAt(lv_, 221)) << "entry 2 is no voltage situation";
  EXPECT_TRUE(AvailableAt(lv_, 232));
}

TEST_F(NodeAttributes, ResultsOfACalculationThatDidNotRunAreNotAvailableAndSortFirst) {
  auto* r = new TLF9KnoopResult();
  // Rounds to 0,0 on display but is a real result, so it must still sort after a node that has
  // none.
  r->Ua.Set(0, {0.001, 0});
  lv_->LF9Result = r;
  lv_->Resultaten.Include(b9LF);
  for (int32_t n : {201, 221, 241, 261, 271, 311, 331, 341}) {
    const TAttribuutWaarde v = ValueOf(tree_, n, Getter(mv_));
    EXPECT_FALSE(v.Available) << n;
    EXPECT_EQ(v.TrimmedString, "") << n;
  }
  EXPECT_EQ(VergelijkAttribuutWaarden(ValueOf(tree_, 221, Getter(mv_)), ValueOf(tree_, 221, Getter(lv_))), -1);
}

TEST_F(NodeAttributes, TouchVoltageRowsNeedTheFaultMarkWhereTheyDescribeTheFault) {
  auto* r = new TWexaKnoopResult();
  auto* s = new TWexaSituatie();
  s->Ifout = 1200;
  s->Ufout = 55.4;
  s->Umens = 40.4;
  s->Imens = 20.2;
  // Above 10 the row shows "> 10" instead of the time; exactly 10 still counts as a time and is
  // shown as 10,000.
  s->PureTmax = 12;
  // Stays hidden behind the » sign until the situation has a BevObject; then the time 0,123 is
  // shown.
  s->BevTuit = 0.123f;
  r->Situaties.push_back(s);
  r->Veilig = true;
  // Shown as safe over total, so 2 of 3 gives "2/3". With a total of 0 the row is empty.
  r->NOnderbreking = 3;
  r->NOnderbreekVeilig = 2;
  lv_->WexaResult = r;
  lv_->Resultaten.Include(bWexa);
  ExpectRows(lv_, {{241, ""}, {242, "55"}, {243, "40"}, {244, "20"}, {245, "> 10"}, {246, "\u00BB"}, {247, "ja"},
                   {248, ""}, {249, "2/3"}});
  EXPECT_FALSE(AvailableAt(lv_, 241));
  // The mark says the fault is at this node itself, which makes the fault current in 241 available
  // and turns 248 from empty into ».
  lv_->Storingen[bWexa] = 1;
  s->PureTmax = 10;
  s->BevObject = lv_;
  ExpectRows(lv_, {{241, "1200"}, {245, "10,000"}, {246, "0,123"}, {248, "\u00BB"}});
  r->Tvrij = 0.5f;
  r->NOnderbreking = 0;
  ExpectRows(lv_, {{248, "0,500"}, {249, ""}});
  // A result without situations shows nothing in the situation rows.
  for (TWexaSituatie* situation : r->Situaties) delete situation;
  // The situations have just been deleted, so the list must be emptied before the next read or the
  // getter would follow dangling pointers. Row 247 survives because Veilig belongs to the result
  // as a whole.
  r->Situaties.clear();
  EXPECT_FALSE(AvailableAt(lv_, 242));
  EXPECT_EQ(At(lv_, 247), "ja");
}

TEST_F(NodeAttributes, ShortCircuitAndStiffness) {
  auto* k = new TKortsluitFaultsResult();
  k->Tk = 0.25;
  lv_->KortsluitResult = k;
  lv_->Resultaten.Include(bKRT);
  ExpectRows(lv_, {{261, "0,250"}, {262, "nee"}});

  // Both nodes get the same figures, so the differences below come from the voltage level and from
  // the mark that lv_ alone receives.
  for (TKnooppunt* node : {lv_, mv_}) {
    auto* sv = new TSpanningsVastheidKnoopResult();
    sv->dUL1Nmax = 11.547;
    sv->UNmax = 3;
    sv->dUL1L2max = 20;
    sv->Zcircuit = {0.3, 0.4};
    sv->dUL1N = 23.094;
    sv->dUL1L2 = 100;
    node->SpanningsVastheidResult = sv;
    node->Resultaten.Include(bSV);
  }
  lv_->Storingen[bSV] = 1;
  // Percentages use the voltage that fits the quantity: 11.547 / 230.94 is 5,00 phase to neutral,
  // and 100 / 400 is 25,00 between phases. Row 284 is the magnitude of 0.3 + 0.4i.
  ExpectRows(lv_, {{271, "11,5"}, {274, "5,00"}, {277, "3,0"}, {278, "20,0"}, {281, "5,00"}, {284, "0,500"},
                   {289, "23,1"}, {292, "10,00"}, {296, "100,0"}, {299, "25,00"}});
  // A medium-voltage node has no phase-to-neutral values; without the connection mark only the
  // values that every node has remain.
  for (int32_t n : {271, 274, 277, 278, 284, 289, 292, 295}) EXPECT_FALSE(AvailableAt(mv_, n)) << n;
  // The same 100 V is 1,00 percent of 10000 V.
  ExpectRows(mv_, {{296, "100,0"}, {299, "1,00"}});
}

TEST_F(NodeAttributes, HarmonicsByVoltageLevelAndFundamental) {
  auto* h = new TH9KnoopResult();
  h->Uan_rms_Kwadraat = 52900;
  // The root of 5.29 is 2.3 V, which over the 230 V fundamental gives 1,00 percent.
  h->Uan_h_Kwadraat = 5.29f;
  h->Uan_lf = {230, 0};
  // A fundamental this small would blow the percentage up, so row 315 is refused although a
  // harmonic part is present.
  h->Ubn_lf = {0.5, 0};
  h->Ubn_h_Kwadraat = 1;
  h->THD = 1.5;
  lv_->H9Result = h;
  lv_->Resultaten.Include(b9H);
  ExpectRows(lv_, {{311, "230,0"}, {314, "1,00"}, {315, ""}, {312, "0,0"}, {323, "1,50"}});
  EXPECT_FALSE(AvailableAt(lv_, 315)) << "a fundamental of 1 V or less";
  EXPECT_FALSE(AvailableAt(lv_, 317)) << "phase-to-phase values belong to other levels";

  auto* f = new TFlikkerKnoopResult();
  // Stored as a third power; the row shows its cube root, 0,500.
  f->Plt3 = 0.125;
  lv_->FlikkerResult = f;
  lv_->Resultaten.Include(bFl);
  auto* b = new TBetrouwbaarheidResult();
  b->F = 0.0123;
  b->D = 60;
  b->Pmj = 0.25;
  b->P = 0.0001;
  lv_->BetrouwbaarheidResult = b;
  lv_->Resultaten.Include(bB);
  ExpectRows(lv_, {{331, "0,500"}, {341, "0,0123"}, {342, "60"}, {343, "0"}, {344, "0,0001"}});
}

TEST_F(NodeAttributes, CatalogueRowsCarryTheirCalculation) {
  const TAttribuutBeschrijving& u = FindTreeNodeByCode(tree_, 211)->Beschrijving;
  EXPECT_EQ(u.Berekening, bLS);
  EXPECT_EQ(u.SubBerekeningen, SubLSx);
  EXPECT_EQ(FindTreeNodeByCode(tree_, 111)->Tekst, "Unom [V]");
  EXPECT_EQ(FindTreeNodeByCode(tree_, 249)->Tekst, "Onderbreking [veilig]");
  EXPECT_EQ(FindTreeNodeByCode(tree_, 341)->Ouder->Beschrijving.Naam, "Betrouwbaarheid");
  // The revision date can be requested from the getter but is not offered as a row.
  EXPECT_EQ(FindTreeNodeByCode(tree_, 131), nullptr);
  EXPECT_EQ(FindTreeNodeByCode(tree_, 108)->Beschrijving.Soort, AttrKenmerken);
}

}  // namespace
}  // namespace wexa
