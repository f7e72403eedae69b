// The loads and generation along a low-voltage cable in its dialog: the ordinary loads in their
// four display forms (what is shown, what a typed value becomes, what an untouched one leaves),
// the list and its selection on adding and deleting, and the six item pages (their rows, the
// values a page shows without an item, what a change stores, the lighting's phase groups and
// clipboard, the charge classes).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/editing/klembord.h"
#include "core/model/options.h"
#include "core/model/types.h"
#include "core/windows/editors/kabeldialoog.h"
#include "editortest.h"

namespace wexa {
namespace kabelbelasting_test {
namespace {

using editortest::TEditorTest;

class KabelPaginas : public TEditorTest {
 protected:
  void SetUp() override {
    TEditorTest::SetUp();
    standaardCos_ = ProgramOptions->Wexa_DefaultBelastingCos;
    ProgramOptions->Wexa_DefaultBelastingCos = 0.95;
  }
  void TearDown() override {
    d.reset();
    ProgramOptions->Wexa_DefaultBelastingCos = standaardCos_;
    TEditorTest::TearDown();
  }
  TKabelDialoog& Open() {
    d = std::make_unique<TKabelDialoog>();
    d->Setup(*kabel, static_cast<TTakPresentatie*>(kabel->Presentaties.at(0)), *n, true);
    d->FormShow();
    return *d;
  }
  // What a person types into an edit and leaves.
  static void Typ(TGetalInvoer& e, const std::string& tekst) { e.Typ(tekst); }

  std::unique_ptr<TKabelDialoog> d;
  double standaardCos_ = 1;
};

TEST_F(KabelPaginas, ALoadInItsFourFormsTakesWhatIsTypedAndKeepsWhatIsOnlyShown) {
  TKabelDialoog& l = Open();
  l.NieuwBelastingSpeedButtonClick();
  ASSERT_EQ(l.W.Edit->Belastingen.size(), 1u);
  TKabelBelasting& b = *l.W.Edit->Belastingen[0];
  // A new load: 50 %, nothing in its six cells, G 1; shown as I and cos phi (the form a dialog
  // starts with), the cos phi of a phase without power being the option's.
  EXPECT_EQ(l.Belastingen.Rijen[0], (std::vector<std::string>{"50 %", "", "", "", "", "", "", "1", b.Groei->Naam,
                                                               b.Patroon->Naam}));
  EXPECT_EQ(l.FaseValueLabel1.Tekst, "I (A)");
  EXPECT_EQ(l.FaseValueLabel2.Tekst, "cos phi");
  EXPECT_EQ(l.BelastingWaarde[0][1].Tekst, "0,95");
  ASSERT_TRUE(l.FaseSymmetrisch.Aan);

  // 10 A on L1-N of a 0.4 kV cable, symmetric: 10 x 0.4 / sqrt 3 = 2.309 kVA on every phase.
  Typ(l.BelastingWaarde[0][0], "10");
  l.EersteRijGewijzigd(false);
  l.ValueEditExit();
  const double s = 10 * 0.4 / std::sqrt(3.0) / 1000;
  for (const auto& [p, q] : {std::pair{b.Pa, b.Qa}, {b.Pb, b.Qb}, {b.Pc, b.Qc}}) {
    EXPECT_NEAR(p, s * 0.95, 1e-12);
    EXPECT_NEAR(q, s * std::sqrt(1 - 0.95 * 0.95), 1e-12);
  }
  EXPECT_EQ(b.Pab, 0);
  EXPECT_EQ(l.Belastingen.Rijen[0][1], "2");  // 2.194 kW
  EXPECT_EQ(l.Belastingen.Rijen[0][4], "");

  // On to P and Q: shown rounded, an untouched exit keeps the exact values.
  l.FaseWeergaveButtonClick();
  EXPECT_EQ(l.FaseBelastingFormNr, 0);
  EXPECT_EQ(l.FaseValueLabel1.Tekst, "P (kW)");
  EXPECT_EQ(l.BelastingWaarde[0][0].Tekst, "2,19");
  const double pa = b.Pa, qa = b.Qa;
  l.ValueEditExit();
  l.BelastingListViewChanging();
  EXPECT_EQ(b.Pa, pa);
  EXPECT_EQ(b.Qa, qa);

  // A purely reactive phase cannot be P with a cos phi: form 1 shows it as S and cos phi.
  b.Pa = b.Pb = b.Pc = 0;
  b.Qa = b.Qb = b.Qc = 0.005;
  l.FaseWeergaveButtonClick();
  EXPECT_EQ(l.FaseBelastingFormNr, 2);
  EXPECT_EQ(l.FaseValueLabel1.Tekst, "S (kVA)");
  EXPECT_EQ(l.BelastingWaarde[0][0].Tekst, "5");
  EXPECT_EQ(l.BelastingWaarde[0][1].Tekst, "0");
  l.BelastingListViewChanging();
  EXPECT_EQ(l.Belastingen.Rijen[0][1], "0");  // the cell shows P: none, but the phase is not empty

  // Generation in S and cos phi: -3 kVA at cos phi 1; cos phi 0.9 gives -2.7 kW and a negative Q.
  b.Pa = b.Pb = b.Pc = -0.003;
  b.Qa = b.Qb = b.Qc = 0;
  l.BelastingListViewSelectItem(0);
  EXPECT_EQ(l.BelastingWaarde[0][0].Tekst, "-3");
  EXPECT_EQ(l.BelastingWaarde[0][1].Tekst, "1");
  Typ(l.BelastingWaarde[0][1], "0,9");
  l.EersteRijGewijzigd(false);
  l.ValueEditExit();
  EXPECT_NEAR(b.Pc, -0.0027, 1e-12);
  EXPECT_NEAR(b.Qc, -0.003 * std::sqrt(1 - 0.81), 1e-12);

  // In P and cos phi, a new P keeps the cos phi shown: Q follows P.
  l.FaseWeergaveButtonClick();
  l.FaseWeergaveButtonClick();
  l.FaseWeergaveButtonClick();
  ASSERT_EQ(l.FaseBelastingFormNr, 1);
  Typ(l.BelastingWaarde[0][0], "-5,4");
  l.EersteRijGewijzigd(false);
  l.ValueEditExit();
  EXPECT_NEAR(b.Pa, -0.0054, 1e-12);
  EXPECT_NEAR(b.Qa, -0.0054 * std::sqrt(1 - 0.81) / 0.9, 1e-9);
}

TEST_F(KabelPaginas, DeletingALoadSelectsItsNeighbourAndTheLastOneLeavesTheEmptyControls) {
  TKabelDialoog& l = Open();
  for (int i = 0; i < 3; ++i) l.NieuwBelastingSpeedButtonClick();
  auto& lasten = l.W.Edit->Belastingen;
  lasten[0]->Afstand = 10;
  lasten[1]->Afstand = 20;
  l.FillBelastingListView();
  l.BelastingListViewSelectItem(2);
  l.VerwijderBelastingSpeedButtonClick();  // the last: the new last
  EXPECT_EQ(l.Belastingen.Geselecteerd, 1);
  EXPECT_EQ(l.BelastingAfstand.Tekst, "20");
  l.BelastingListViewSelectItem(0);
  l.VerwijderBelastingSpeedButtonClick();  // the first: the one that moved up
  EXPECT_EQ(l.Belastingen.Geselecteerd, 0);
  EXPECT_EQ(l.BelastingAfstand.Tekst, "20");
  l.VerwijderBelastingSpeedButtonClick();
  EXPECT_TRUE(lasten.empty());
  EXPECT_EQ(l.Belastingen.Geselecteerd, -1);
  EXPECT_FALSE(l.BelastingAfstand.Actief || l.BelastingWaarde[0][0].Actief || l.Gedrag.Actief);
  EXPECT_EQ(l.BelastingAfstand.Tekst, "50");
  EXPECT_EQ(l.BelastingG.Tekst, "1");
  EXPECT_EQ(l.Gedrag.Index, 0);
  EXPECT_EQ(l.Groei.Object(), DefaultLoadGrowth());
  EXPECT_EQ(l.Patroon.Object(), DefaultLoadPattern());
  EXPECT_EQ(l.BelastingWaarde[3][0].Tekst, "0");
}

TEST_F(KabelPaginas, TheZeduvuZedezuzuPageNamesItsProfilesByTheConsumptionsOfTheType) {
  TPatroon* eigen = CreateLoadPattern(n);
  eigen->Naam = "Eigen";
  n->PatroonLijst.push_back(eigen);
  TKabelDialoog& l = Open();
  l.SA.Nieuw();
  TKabelSA& sa = *l.W.Edit->SAs.at(0);
  // Without a load type the labels are the plain ones and the profile cell stays empty.
  EXPECT_EQ(l.SAGroeiLabel.Tekst, "Groei (n.v.t.)");
  EXPECT_EQ(l.SA.Lijst.Rijen[0][5], "");
  const std::string standaard = DefaultLoadPattern()->Naam;
  const struct {
    double j1, j2;
    TPatroon* tweede;
    const char *groei, *label1, *label2;
    std::string cel;
  } gevallen[] = {
      {0, 1500, nullptr, "Groei (n.v.t.)", "Profiel 1 (n.v.t.)", "Belastingprofiel", standaard},
      {2500, -800, eigen, "Belastinggroei", "Belastingprofiel", "Opwekprofiel", standaard + "/Eigen"},
      {2500, 1500, nullptr, "Belastinggroei", "Belastingprofiel 1", "Belastingprofiel 2", standaard},
      {-900, 0, eigen, "Opwekgroei", "Opwekprofiel", "Profiel 2 (n.v.t.)", standaard},
  };
  for (const auto& g : gevallen) {
    sa.Belastingtype->JaarVerbruik[1] = g.j1;
    sa.Belastingtype->JaarVerbruik[2] = g.j2;
    sa.Patroon[2] = g.tweede ? g.tweede : DefaultLoadPattern();
    l.SA.Vul();
    EXPECT_EQ(l.SAGroeiLabel.Tekst, g.groei) << g.j1 << " " << g.j2;
    EXPECT_EQ(l.SAPatroonLabel1.Tekst, g.label1) << g.j1 << " " << g.j2;
    EXPECT_EQ(l.SAPatroonLabel2.Tekst, g.label2) << g.j1 << " " << g.j2;
    EXPECT_EQ(l.SA.Lijst.Rijen[0][5], g.cel) << g.j1 << " " << g.j2;
  }
  // A change of the distance goes into the item and its row.
  l.SAAfstand.Typ("30");
  l.Wijzig(TKabelDialoog::TVeld::SAAfstand);
  EXPECT_EQ(sa.Afstand, 30);
  EXPECT_EQ(l.SA.Lijst.Rijen[0][0], "30 %");
}

TEST_F(KabelPaginas, LightingHangsOnTheAuxiliaryWhereItIsDrawnFollowsItsLampsClassAndPastesAgain) {
  TKabelDialoog& l = Open();
  l.OV.Nieuw();
  EXPECT_EQ(l.OV.Lijst.Rijen[0][3], "L1/L2/L3-N");
  // A cable whose type has an auxiliary conductor draws h1: a new lamp hangs there.
  l.OnlyKabeldeel->Kabeltype->r_h = 0.5;
  l.OV.Nieuw();
  EXPECT_EQ(l.OV.Lijst.Rijen[1][3], "h1-N");
  TKabelOV& ov = *l.W.Edit->OVs.at(1);
  ov.Fasen = 5;  // h2-N
  // A lamp of 0.4 kV on a 0.4 kV cable hangs between phases: the other group shows, and h2-N,
  // which that group does not have, becomes its first entry.
  TOVType fase, tussenFasen;
  fase.Naam = "Lamp 230 V";
  fase.Unom = 0.23;
  tussenFasen.Naam = "Lamp 400 V";
  tussenFasen.Unom = 0.4;
  l.OVType.Voeg(fase.Naam, &fase);
  l.OVType.Voeg(tussenFasen.Naam, &tussenFasen);
  l.OV.Selecteer(1);
  EXPECT_TRUE(l.OVFase.Zichtbaar);
  l.OVType.Kies(l.OVType.Aantal() - 1);
  l.OVTypeComboBoxClick();
  EXPECT_FALSE(l.OVFase.Zichtbaar);
  EXPECT_TRUE(l.OVFasen.Zichtbaar);
  EXPECT_EQ(ov.Fasen, 0);
  EXPECT_EQ(l.OV.Lijst.Rijen[1], (std::vector<std::string>{"50 %", "0", "Lamp 400 V", "L1-L2-L3"}));
  // Copied once, pasted twice: every lamp twice more, each with its own type.
  l.KopieerOVSpeedButtonClick();
  EXPECT_TRUE(l.OVPlakken.Actief);
  l.PlakOVSpeedButtonClick();
  l.PlakOVSpeedButtonClick();
  ASSERT_EQ(l.W.Edit->OVs.size(), 6u);
  EXPECT_EQ(l.OV.Lijst.Geselecteerd, 5);
  EXPECT_EQ(l.W.Edit->OVs[5]->OVType->Naam, "Lamp 400 V");
  EXPECT_NE(l.W.Edit->OVs[5]->OVType, l.W.Edit->OVs[3]->OVType);
  EXPECT_EQ(l.OV.Lijst.Rijen[4][3], "L1/L2/L3-N");
}

TEST_F(KabelPaginas, ChargePointsHeatPumpsPanelsAndCookingStoreTheirValuesInTheirUnits) {
  TKabelDialoog& l = Open();
  // A charge class of its own is named by its kWh and joins the list once; a class-based point
  // has no power.
  l.Laadpunt.Nieuw();
  l.Laadpunt.Nieuw();
  TKabelLaadpunt& eigen = *l.W.Edit->Laadpunten[0];
  TKabelLaadpunt& tussen = *l.W.Edit->Laadpunten[1];
  eigen.V = 1500;
  tussen.V = 770;
  tussen.P = 0.011;
  l.Laadpunt.Vul();
  l.Laadpunt.Selecteer(0);
  l.Laadpunt.Selecteer(1);
  l.Laadpunt.Selecteer(0);
  EXPECT_EQ(l.Laadpunt.Lijst.Rijen[0][2], "1500 kWh");
  EXPECT_EQ(l.LaadpuntType.Gekozen(), "1500 kWh");
  EXPECT_EQ(std::count(l.LaadpuntType.Items.begin(), l.LaadpuntType.Items.end(), "1500 kWh"), 1);
  EXPECT_EQ(tussen.P, 0);
  EXPECT_EQ(l.Laadpunt.Lijst.Rijen[1][2], "EV tussenwoning");
  // Back to a power: 11 kW typed in the display unit.
  l.Laadpunt.Selecteer(1);
  l.LaadpuntModus.Kies(0);
  l.LaadpuntModusClick();
  l.LaadpuntP.Typ("11");
  l.Wijzig(TKabelDialoog::TVeld::LPP);
  EXPECT_EQ(tussen.V, 0);
  EXPECT_DOUBLE_EQ(tussen.P, 0.011);

  // A heat pump: the defaults of a new one, its kind from the list's text, its cos phi.
  l.Warmtepomp.Nieuw();
  TKabelWarmtepomp& wp = *l.W.Edit->Warmtepompen.at(0);
  EXPECT_EQ(wp.Soort, wpsGrond);
  EXPECT_EQ(wp.Woonoppervlakte, 125);
  EXPECT_EQ(l.Warmtepomp.Lijst.Rijen[0][2], "grond");
  l.WarmtepompSoort.Kies(2);
  l.Wijzig(TKabelDialoog::TVeld::WPSoort);
  EXPECT_EQ(wp.Soort, wpsLucht);
  l.WarmtepompCosinus.Typ("0,95");
  l.Wijzig(TKabelDialoog::TVeld::WPCosinus);
  EXPECT_EQ(wp.Cosnom, 0.95);
  // A value outside its edit's limits leaves the item as it was.
  l.WarmtepompCosinus.Typ("0,3");
  l.Wijzig(TKabelDialoog::TVeld::WPCosinus);
  EXPECT_EQ(wp.Cosnom, 0.95);

  // Panels in kWp, stored in MWp; a duplicate takes what the page shows.
  l.PV.Nieuw();
  EXPECT_EQ(l.PV.Lijst.Rijen[0], (std::vector<std::string>{"50 %", "0", "0", "180", "30", "1", "L1/L2/L3"}));
  l.PVPnom.Typ("4,5");
  l.Wijzig(TKabelDialoog::TVeld::PVPnom);
  l.PVTilt.Typ("40");
  l.Wijzig(TKabelDialoog::TVeld::PVTilt);
  l.PV.Dupliceer();
  ASSERT_EQ(l.W.Edit->PVs.size(), 2u);
  EXPECT_DOUBLE_EQ(l.W.Edit->PVs[1]->Pnom, 0.0045);
  EXPECT_EQ(l.W.Edit->PVs[1]->Helling, 40);
  EXPECT_EQ(l.PV.Lijst.Rijen[1][2], "4,5");

  // Cooking in the display unit; deleting rows selects as the ordinary loads do.
  for (int i = 0; i < 3; ++i) l.Koken.Nieuw();
  l.KokenP.Typ("3");
  l.Wijzig(TKabelDialoog::TVeld::KokenP);
  EXPECT_DOUBLE_EQ(l.W.Edit->Kokens[2]->P, 0.003);
  l.Koken.Verwijder();
  EXPECT_EQ(l.Koken.Lijst.Geselecteerd, 1);
  l.Koken.Selecteer(0);
  l.Koken.Verwijder();
  l.Koken.Verwijder();
  EXPECT_EQ(l.Koken.Lijst.Geselecteerd, -1);
  EXPECT_FALSE(l.KokenP.Actief);
  EXPECT_EQ(l.KokenAfstand.Tekst, "50");
  EXPECT_EQ(l.KokenP.Tekst, "0");
}

}  // namespace
}  // namespace kabelbelasting_test
}  // namespace wexa
