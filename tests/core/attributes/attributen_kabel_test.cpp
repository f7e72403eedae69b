/*
 * Checks how a cable turns its lists of loads, charge points, PV systems and parts into attribute
 * texts. The fixture lays one cable between two 0.4 kV nodes and builds the branch tree; tests
 * push objects into the cable's lists and read rows through GetCableAttributeValue or call the
 * summary functions directly. Data of a single cable part has its own getter, which is given the
 * part. Values follow the power unit at the time of reading, but captions and decimals are fixed
 * when the tree is built, so tests that check those rebuild the tree after a switch.
 */
#include <gtest/gtest.h>

#include "core/attributes/attribuuttest.h"
#include "core/attributes/attributen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/model/gedeeld.h"
#include "core/model/referenties.h"
#include "core/model/testnetwerk.h"
#include "core/model/types.h"

namespace wexa {
namespace {

using namespace attributen_test;

class CableAttributes : public AttribuutTest {
 protected:
  void SetUp() override {
    AttribuutTest::SetUp();
    TKnooppunt* a = net_.Node();
    TKnooppunt* b = net_.Node();
    a->Unom = b->Unom = 0.4;
    cable_ = static_cast<TKabel*>(net_.Branch(tkKabel, a, b));
    BuildBranchAttributeTree(tree_, tkKabel);
  }

  // Powers are in MW and Mvar. Without a growth argument the load keeps the Groei that
  // CreateCableLoad gave it, which the test on shared names relies on. The cable's list takes the
  // pointer, and FreeCableLoadList releases it again.
  TKabelBelasting* AddLoad(int16_t afstand, double p, double q, TGroei* growth = nullptr) {
    TKabelBelasting* load = CreateCableLoad();
    load->Afstand = afstand;
    load->Pa = p;
    load->Qa = q;
    load->G = 1;
    if (growth != nullptr) load->Groei = growth;
    cable_->Belastingen.push_back(load);
    return load;
  }
  TKabelSA* AddSA(int16_t afstand, int16_t aantal, const char* type) {
    TKabelSA* sa = CreateCableSA();
    sa->Afstand = afstand;
    sa->Aantal = aantal;
    // The load type already exists after CreateCableSA; just its name is set here.
    sa->Belastingtype->Naam = type;
    cable_->SAs.push_back(sa);
    return sa;
  }
  attributen_test::TGetter Getter() {
    return [this](const TAttribuutBeschrijving& d, TAttribuutWaarde& v) {
      GetCableAttributeValue(*cable_, d, *net_.net, v);
    };
  }
  std::string At(int32_t number) { return Shown(tree_, number, Getter()); }
  bool AvailableAt(int32_t number) { return ValueOf(tree_, number, Getter()).Available; }
  void ExpectRows(std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(At(r.number), r.shown) << "attribute " << r.number;
  }

  model_testnet::TestNetwerk net_;
  TAttribuutBoom tree_;
  TKabel* cable_{};
};

TEST_F(CableAttributes, MeanDistanceOfSpreadLoads) {
  AddLoad(20, 0.006, 0.008);   // 10 kVA
  AddLoad(80, 0.018, 0.024);   // 30 kVA
  // Distances are weighted by apparent power: (10 * 20 + 30 * 80) / 40 = 65.
  EXPECT_EQ(SummariseCableLoads(*cable_).Afstand, 65);
  // Frees the loads and leaves the list empty, so the next summary starts from nothing.
  FreeCableLoadList(cable_->Belastingen);
  AddLoad(20, 0, 0);
  AddLoad(80, 0, 0);
  // Without any power there is no weight to divide by, and the plain mean (20 + 80) / 2 is used
  // instead.
  EXPECT_EQ(SummariseCableLoads(*cable_).Afstand, 50);
  FreeCableLoadList(cable_->Belastingen);
  EXPECT_EQ(SummariseCableLoads(*cable_).Afstand, 0);
}

TEST_F(CableAttributes, MeanDistanceOfCountedLoadsRoundsHalfToEven) {
  AddSA(10, 3, "Woning");
  AddSA(60, 1, "Woning");
  const TCableSASummary s = SummariseCableSALoads(*cable_);
  // Weighted by count: (3 * 10 + 1 * 60) / 4 = 22.5. A tie goes to the even neighbour, so 22 and
  // not 23.
  EXPECT_EQ(s.Afstand, 22);
  EXPECT_EQ(s.Aantal, 4);
  EXPECT_EQ(s.Type, "Woning");
  // A count of 0 adds no weight to the mean, yet its different name is enough to make the type
  // "divers".
  AddSA(0, 0, "Winkel");
  EXPECT_EQ(SummariseCableSALoads(*cable_).Type, "divers");
}

TEST_F(CableAttributes, NamesAreSharedOrDivers) {
  TGroei* growth = CreateLoadGrowth(net_.net);
  growth->Naam = "Wijk";
  net_.net->GroeiLijst.push_back(growth);
  AddLoad(10, 0.01, 0, growth)->GedragSoort = bgS;
  AddLoad(30, 0.01, 0, growth)->GedragSoort = bgS;
  TCableLoadSummary s = SummariseCableLoads(*cable_);
  EXPECT_EQ(s.Groei, "Wijk");
  EXPECT_EQ(s.Gedrag, GetLoadModelWord(bgS));
  // This load keeps its default growth and gets another behaviour, so both names stop being
  // shared.
  AddLoad(50, 0.01, 0)->GedragSoort = bgI;
  s = SummariseCableLoads(*cable_);
  EXPECT_EQ(s.Groei, "divers");
  EXPECT_EQ(s.Gedrag, "divers");
  EXPECT_EQ(At(190), "divers");
}

TEST_F(CableAttributes, LoadRowsInKiloAndMegaMode) {
  AddLoad(20, 0.01, 0.002);
  AddLoad(60, 0.02, 0.004);
  SetPowerUnit('k');
  BuildBranchAttributeTree(tree_, tkKabel);
  // The powers add up to 0.03 MW and 0.006 Mvar. The second load is twice the first, so the
  // distance is (20 + 2 * 60) / 3 = 46.67, shown as 47.
  ExpectRows({{192, "30,0"}, {193, "6,0"}, {191, "47"}});
  EXPECT_EQ(FindTreeNodeByCode(tree_, 192)->Tekst, "P [kW]");
  SetPowerUnit('M');
  BuildBranchAttributeTree(tree_, tkKabel);
  ExpectRows({{192, "0,0300"}, {193, "0,0060"}});
  EXPECT_EQ(FindTreeNodeByCode(tree_, 193)->Tekst, "Q [Mvar]");
}

TEST_F(CableAttributes, EmptyLoadListsAndSums) {
  // A summary over an empty list has no meaningful value and is unavailable, whereas the sums and
  // counts checked next simply show 0.
  for (int32_t n : {158, 189, 190, 191, 192, 193, 155, 156, 157, 188, 194, 195, 196, 197, 198, 199})
    EXPECT_FALSE(AvailableAt(n)) << n;
  ExpectRows({{185, "0"}, {186, "0"}, {187, "0"}, {184, "0"}, {141, ""}, {142, "0"}});
  TKabelLaadpunt* point = CreateCableChargePoint();
  point->Aantal = 2;
  point->P = 0.011;
  cable_->Laadpunten.push_back(point);
  TKabelPV* pv = CreateCablePV();
  pv->Aantal = 3;
  pv->Pnom = 0.004;
  cable_->PVs.push_back(pv);
  SetPowerUnit('k');
  // Count times power per unit: 2 * 0.011 MW is 22 kW, and 3 * 0.004 MW is 12 kWp.
  ExpectRows({{185, "22"}, {184, "12"}});
  BuildBranchAttributeTree(tree_, tkKabel);
  EXPECT_EQ(FindTreeNodeByCode(tree_, 184)->Beschrijving.Eenheid, "kWp");
  SetPowerUnit('M');
  // The tree was not rebuilt after this switch, yet the value is already in MW, because scaling
  // happens when the value is read.
  ExpectRows({{185, "0,022"}});
}

TEST_F(CableAttributes, SwitchesProtectionNamesAndConnections) {
  cable_->First_s_N = false;
  // One open switch among those behind row 148 makes it read "i/u" instead of "uit".
  cable_->Sec_s_H3 = false;
  cable_->First_h_Smeltveiligheidtype->Naam = "gG 63";
  ExpectRows({{143, "uit"}, {147, "in"}, {148, "i/u"}, {149, "gG 63"}, {151, ""}});
  cable_->First_h_Stroomtype->Naam = "Relais";
  // When both names are filled they are joined without a separator.
  EXPECT_EQ(At(149), "gG 63Relais");
  // Index is the conductor and value the phase it is connected to. The third conductor, left as
  // created, is not listed.
  cable_->Sec_k[1] = 2;
  cable_->Sec_k[2] = 1;
  EXPECT_EQ(At(152), "f1-L2; f2-L1");
  // A cable may lack a pattern; the row must then be an empty text and not follow the null
  // pointer.
  cable_->PVPatroon = nullptr;
  EXPECT_EQ(At(182), "");
}

TEST_F(CableAttributes, PartsAreListedPartByPartNeverSummed) {
  TKabeldeel* first = AddCablePart(cable_, false);
  TKabeldeel* second = AddCablePart(cable_, false);
  first->Lengte = 100;
  second->Lengte = 150;
  first->Kabeltype->Naam = "4x150Al";
  second->Kabeltype->Naam = "4x95Al";
  // Asked of the cable as a whole, part rows keep their reset values: no total of 250 for the
  // length and no type name.
  ExpectRows({{161, "0"}, {171, ""}});
  const auto part = [&](const TKabeldeel& p, int32_t number) {
    TAttribuutWaarde v;
    GetCablePartAttributeValue(p, FindTreeNodeByCode(tree_, number)->Beschrijving, v);
    return v.TrimmedString;
  };
  EXPECT_EQ(part(*first, 161), "100");
  EXPECT_EQ(part(*second, 161), "150");
  EXPECT_EQ(part(*second, 171), "4x95Al");

  // Gselect picks which set of type data counts. With 0 the nominal current is Inom0 = 200, row
  // 164 is 0.9 * 200 = 180, and there is no G value for row 180. With 1, G1 and Inom1 are used.
  first->Gselect = 0;
  first->Rf = 0.9;
  first->Kabeltype->Inom0 = 200;
  first->Kabeltype->Inom1 = 250;
  first->Kabeltype->G1 = 1.2;
  const auto partValue = [&](int32_t number) {
    TAttribuutWaarde v;
    GetCablePartAttributeValue(*first, Description(number, AttrAuto), v);
    return v;
  };
  EXPECT_EQ(partValue(181).TrimmedString, "200");
  EXPECT_EQ(partValue(164).TrimmedString, "180");
  EXPECT_FALSE(partValue(162).Available);
  EXPECT_FALSE(partValue(180).Available);
  first->Gselect = 1;
  EXPECT_EQ(partValue(180).TrimmedString, "1,2");
  EXPECT_EQ(partValue(181).TrimmedString, "250");
  EXPECT_EQ(partValue(999).TrimmedString, "0");
}

}  // namespace
}  // namespace wexa
