// The collective element dialog: the kind pages of the selection, the properties of each
// kind and of the house connection written by their rules, and what refuses a target.
#include <cmath>

#include "core/model/gedeeld.h"
#include "core/model/omschrijving.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/windows/editors/fmeditelement.h"
#include "editorsopzet.h"
#include "platform/clock.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa::editors_test {
namespace {

using testing::IsEmpty;

// A test selects objects and calls Open, ticks rows with Vink, fills them with Kies, ZetGetal or
// ZetTekst, and then calls OK. The lines the dialog writes about refused targets end up in
// meldingen.
class ElementCollectief : public EditorsTest {
 protected:
  // Clears the undo list first, so that Snapshots counts only the session of this dialog. The
  // session must be open before Setup, which receives the undo list. The lines in meldingen are
  // not cleared here.
  void Open(TNetwerk& net, TSheet* sheet, int32_t modus = 0) {
    undo.clear();
    BeginUndoSession(undo, uaEditKardonObject, "Bewerken elementen collectief", net, nullptr, nullptr);
    d.Setup(net, sheet, modus, undo, &meldingen);
    d.Toon();
  }
  // A caption that matches no page fails the test, so that a misspelt one can't pass for a hidden
  // page.
  bool PaginaZichtbaar(const char* caption) {
    for (const TPagina& p : d.Paginas())
      if (p.Caption == caption) return p.Zichtbaar;
    ADD_FAILURE() << caption;
    return false;
  }
  // Reads the front session without a check for an empty list, so Open must have been called
  // first.
  size_t Snapshots() const { return undo.front()->UndoObjects.size(); }

  TMultipleElementEditForm d;
  TStringList meldingen;
};

// The house connections of the low-voltage example, on the sheet that draws them.
class AansluitingCollectief : public ElementCollectief {
 protected:
  void SetUp() override {
    ElementCollectief::SetUp();
    OpenVoorbeeld(*net, "lv-example.wnf");
    for (TKnooppunt* k : net->KnoopLijst)
      for (TElement* e : k->ElementLijst)
        if (GetElementKindCode(e) == ekAansluiting) aansluitingen.push_back(static_cast<TAansluiting*>(e));
    // The tests address connections 0 and 1 directly, so a smaller example has to stop here.
    ASSERT_GE(aansluitingen.size(), 3u);
    blad = aansluitingen.front()->Presentaties.front()->Sheet;
  }
  // The first n connections drawn on the sheet selected, nothing else.
  void Selecteer(size_t n) {
    // Starts from an empty selection each time, because an earlier OK changes which objects are
    // selected. The dialog is opened after that, since Setup builds its pages from the selection.
    // The value of n is not checked against the number of connections.
    DeselectAllObjects(*net);
    for (size_t i = 0; i < n; ++i) aansluitingen[i]->Selected = true;
    Open(*net, blad);
  }
  TNetworkHolder net;
  TSheet* blad = nullptr;
  std::vector<TAansluiting*> aansluitingen;
};

TEST_F(ElementCollectief, AGeneratorTypeIsCopiedBeforeItsPercentageIsApplied) {
  fileformat_test::TObjectRoundTripNetwork rond;
  TNetwerk& net = rond.t->net;
  TSyngen* g = rond.objects.generator;
  // A library type like the generator's own, of 500 kVA at cos phi 0.8.
  auto* type = new TSyngenType(*g->SyngenType);
  type->Naam = "Test 500 kVA";
  type->Unom = 0.4;
  type->Snom = 0.5;
  type->Cosnom = 0.8;
  type->Xd2sat = 0.2;
  // Goes to the end of the list, so that size() - 1 is its index in the dialog's choices.
  SynchronousGeneratorTypes.push_back(type);
  AlsGetekend(net);
  TSheet* blad = g->Presentaties.front()->Sheet;
  SelectAllOnSheet(net, blad);
  Open(net, blad);
  EXPECT_TRUE(PaginaZichtbaar("Synchrone generator"));
  d.Vink("SyngenType");
  d.Kies("SyngenType", static_cast<int32_t>(SynchronousGeneratorTypes.size()) - 1);
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  // Compared by name, because the generator gets a copy of the library type and not the entry
  // itself.
  EXPECT_EQ(g->SyngenType->Naam, "Test 500 kVA");
  // The new type sets the power by itself: 0.5 MVA x 0.8 = 0.4 MW.
  EXPECT_DOUBLE_EQ(g->Pref, 0.4);
  EXPECT_EQ(meldingen.Count(), 0) << meldingen.Text();

  SelectAllOnSheet(net, blad);
  Open(net, blad);
  d.Vink("SyngenType");
  d.Kies("SyngenType", static_cast<int32_t>(SynchronousGeneratorTypes.size()) - 1);
  d.Vink("SyngenPref");
  // The percentage is taken of the type's apparent power: 50 % of 0.5 MVA gives 0.25, while half
  // of the 0.4 MW set before would give 0.2.
  d.ZetGetal("SyngenPref", 50);
  d.Vink("SyngenUref");
  // Phase-to-neutral volts on a low-voltage generator: 230 x 1.732 / 1000 = 0.398 kV after
  // rounding.
  d.ZetGetal("SyngenUref", 230);
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  EXPECT_DOUBLE_EQ(g->Pref, 0.25);
  EXPECT_EQ(g->Uref, 0.398);
  EXPECT_EQ(g->_Pref, rond.objects.generator->_Pref);  // the study year's value stays

  // A number out of its range: refused, nothing changed.
  SelectAllOnSheet(net, blad);
  Open(net, blad);
  d.Vink("SyngenPref");
  // Outside the accepted range, so OK returns false, FoutRij names this row, and the power stays
  // at the earlier 0.25.
  d.ZetGetal("SyngenPref", 130);
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(d.OK());
  EXPECT_EQ(d.FoutRij, d.Index("SyngenPref"));
  EXPECT_DOUBLE_EQ(g->Pref, 0.25);
  // The list of types is shared by the whole program, so the test's own entry leaves it before it
  // is deleted. It was added last, so pop_back removes the right one.
  SynchronousGeneratorTypes.pop_back();
  delete type;
}

TEST_F(ElementCollectief, LoadsAreScaledPerPhaseAndABoxWithoutChoiceChangesNothing) {
  TNetworkHolder net;
  OpenVoorbeeld(*net, "mv-example.wnf");
  TSheet* blad = EersteBlad(*net);
  std::vector<TBelasting*> lasten;
  for (TKnooppunt* k : net->KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) == ekBelasting) lasten.push_back(static_cast<TBelasting*>(e));
  ASSERT_FALSE(lasten.empty());
  DeselectAllObjects(*net);
  for (TBelasting* b : lasten) b->Selected = true;
  Open(*net, blad);
  EXPECT_TRUE(PaginaZichtbaar("Belasting"));
  EXPECT_FALSE(PaginaZichtbaar("Synchrone generator"));
  EXPECT_FALSE(PaginaZichtbaar("Aansluiting"));
  d.Vink("BelastingGedragSoort");  // ticked, nothing chosen
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(Snapshots(), 0u);
  // A target that didn't change is deselected, which is why the loads have to be selected again
  // below.
  for (TBelasting* b : lasten) EXPECT_FALSE(b->Selected);

  for (TBelasting* b : lasten) b->Selected = true;
  // Copied before OK, because the expected values are 1.2 times what the loads hold now.
  const double pa = lasten.front()->Pa, qbc = lasten.front()->Qbc, p = lasten.front()->P;
  Open(*net, blad);
  d.Vink("BelastingSchalen");
  d.ZetGetal("BelastingSchalen", 1.2);
  ASSERT_TRUE(d.OK());
  EXPECT_DOUBLE_EQ(lasten.front()->Pa, 1.2 * pa);
  EXPECT_DOUBLE_EQ(lasten.front()->Qbc, 1.2 * qbc);
  // The scaling acts on the values per phase; P must stay exactly as it was.
  EXPECT_EQ(lasten.front()->P, p);
  EXPECT_EQ(Snapshots(), lasten.size());
}

TEST_F(ElementCollectief, NamesAreGivenToAllButOnlyChangedNamesAreStamped) {
  SetFixedClock(45000);
  TNetworkHolder net;
  OpenVoorbeeld(*net, "mv-example.wnf");
  TSheet* blad = EersteBlad(*net);
  std::vector<TElement*> elementen;
  for (TKnooppunt* k : net->KnoopLijst)
    for (TElement* e : k->ElementLijst) elementen.push_back(e);
  ASSERT_GE(elementen.size(), 2u);
  // This element already has the name that is about to be given to all, so it is the one that must
  // not be stamped.
  elementen[0]->Naam = "Gelijk";
  SelectAllOnSheet(*net, blad);
  Open(*net, blad);
  d.Vink("ElementNaam");
  d.ZetTekst("ElementNaam", "Gelijk");
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  for (TElement* e : elementen) EXPECT_EQ(e->Naam, "Gelijk");
  // Its name was the same before and after, so its Revision is left alone, while the next element
  // was renamed and gets the fixed date 45000.
  EXPECT_NE(elementen[0]->Revision, 45000);
  EXPECT_EQ(elementen[1]->Revision, 45000);

  // A name the element check refuses: restored, one line per element.
  SelectAllOnSheet(*net, blad);
  Open(*net, blad);
  d.Vink("ElementNaam");
  d.ZetTekst("ElementNaam", "Met 'quote'");
  // OK still returns true: a name refused for an element is reported in meldingen and doesn't keep
  // the dialog open, unlike a number out of range.
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(elementen[1]->Naam, "Gelijk");
  EXPECT_EQ(meldingen.Count(), static_cast<int>(elementen.size()));
  EXPECT_THAT(meldingen[0], testing::HasSubstr(Vertaal("bevat quote(s);")));
  // Every element got its old name back, so none of them counts as changed and no snapshot may
  // remain.
  EXPECT_EQ(Snapshots(), 0u);
  ReleaseClock();
}

TEST_F(AansluitingCollectief, LoadsAndGenerationAreSplitByTheConnectionsPhases) {
  // The first connection gets three phases and the second a single one, so that one entry has to
  // be divided in two ways.
  aansluitingen[0]->Fasen = 4;
  aansluitingen[1]->Fasen = 1;
  Selecteer(2);
  EXPECT_TRUE(PaginaZichtbaar("Aansluiting"));
  d.Vink("AansluitingBelastingFaseNul");
  // Field 0 is the active and field 1 the reactive power, typed in thousandths of the stored unit.
  d.ZetGetal("AansluitingBelastingFaseNul", 9, 0);
  d.ZetGetal("AansluitingBelastingFaseNul", 3, 1);
  d.Vink("AansluitingOpwekkingFaseFase");
  d.ZetGetal("AansluitingOpwekkingFaseFase", 6, 0);
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  const TAansluitingBelasting& drie = aansluitingen[0]->Belasting;
  // Three phases share the entry: 9 / 3 / 1000 = 0.003 for each phase, and for the reactive part 3
  // / 3 / 1000 = 0.001.
  EXPECT_DOUBLE_EQ(drie.Pa, 0.003);
  EXPECT_DOUBLE_EQ(drie.Qc, 0.001);
  const TAansluitingBelasting& een = aansluitingen[1]->Belasting;
  // With one phase nothing is divided, and the full 9 and 3 go to P1 and Q1.
  EXPECT_DOUBLE_EQ(een.P1, 0.009);
  EXPECT_DOUBLE_EQ(een.Q1, 0.003);
  // Phase-to-phase generation is divided by three for both connections, also for the single-phase
  // one: 6 / 3 / 1000 = 0.002.
  EXPECT_DOUBLE_EQ(aansluitingen[1]->Opwekking.Pab, 0.002);
  EXPECT_DOUBLE_EQ(aansluitingen[0]->Opwekking.Pbc, 0.002);

  // "driefasen" in the same OK: every target takes the three-phase split.
  Selecteer(2);
  d.Vink("AansluitingFasen");
  d.Kies("AansluitingFasen", 4);
  d.Vink("AansluitingBelastingFaseNul");
  d.ZetGetal("AansluitingBelastingFaseNul", 9, 0);
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  // This connection had one phase until now. The phases chosen in the same OK already count for
  // the split, so Pb gets 9 / 3 / 1000.
  EXPECT_DOUBLE_EQ(aansluitingen[1]->Belasting.Pb, 0.003);
}

TEST_F(AansluitingCollectief, TheEarthingConfigurationAndTheProtectionTypes) {
  // Slot 2 of the options is filled with values that differ from each other, so that a link that
  // takes the wrong switch shows up. The choice with index 2 below refers to this slot.
  ProgramOptions->Wexa_DefaultAansluitingAardingSetNaam[2] = "TT-woning";
  ProgramOptions->Wexa_DefaultAansluitingAardingS_na[2] = true;
  ProgramOptions->Wexa_DefaultAansluitingAardingS_ma[2] = false;
  ProgramOptions->Wexa_DefaultAansluitingAardingS_aa[2] = true;
  ProgramOptions->Wexa_DefaultAansluitingAardingRa[2] = 30;
  Selecteer(2);
  // Chosen without ticking the row: picking a configuration is enough to have it applied.
  d.Kies("AansluitingConfiguratie", 2);
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(aansluitingen[i]->s_Nh_PEh);
    EXPECT_FALSE(aansluitingen[i]->s_PEh_PEh);
    EXPECT_TRUE(aansluitingen[i]->s_PEh_a);
    EXPECT_EQ(aansluitingen[i]->Ra, 30);
    EXPECT_EQ(aansluitingen[i]->Aardingsconfiguratie, "TT-woning");
  }
  // Under "Eigen" a link by hand empties the name; the PE switch alone keeps it.
  Selecteer(1);
  d.Vink("AansluitingS_a");
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(aansluitingen[0]->Aardingsconfiguratie, "TT-woning");
  Selecteer(1);
  d.Vink("AansluitingS_na");
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(aansluitingen[0]->Aardingsconfiguratie, "");

  // A current protection leaves an empty fuse type, and the other way round.
  Selecteer(1);
  // A reference into the dialog's own row, still used after OK to compare the name. It would not
  // be sure to hold if the dialog were opened again in between.
  const std::vector<TKeuzeItem>& items = d.Rij("AansluitingBeveiligingType").Velden[0].Items;
  int32_t stroom = -1, smelt = -1;
  // Remembers the last item of each kind: Soort 2 is a current protection, and the others are
  // taken as fuses.
  for (size_t i = 0; i < items.size(); ++i) (items[i].Soort == 2 ? stroom : smelt) = static_cast<int32_t>(i);
  ASSERT_GE(smelt, 0);
  d.Vink("AansluitingBeveiligingType");
  d.Kies("AansluitingBeveiligingType", smelt);
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  EXPECT_EQ(aansluitingen[0]->Smeltveiligheidtype->Naam, items[static_cast<size_t>(smelt)].Tekst);
  EXPECT_EQ(aansluitingen[0]->Stroomtype->Naam, "");
}

TEST_F(AansluitingCollectief, TheAppliancesFollowTheirDerivedRules) {
  TAansluiting& c = *aansluitingen[0];
  // Panels 1 and 3 have known powers, so that the total for the inverter can be worked out once
  // panel 2 is set.
  c.PV.Paneel[1].Pnom = 0.003;
  c.PV.Paneel[3].Pnom = 0;
  c.Accu.Crate = 0.5;
  c.Adres = "Akkerweg 12";
  Selecteer(1);
  // The choice counts from 0 and the panels from 1, so index 1 edits Paneel[2].
  d.Kies("AansluitingPVPaneelkeuze", 1);
  d.Vink("AansluitingPVPnom");
  d.ZetGetal("AansluitingPVPnom", 4);
  d.Vink("AansluitingPVInverterFasen");
  d.Kies("AansluitingPVInverterFasen", 5);  // fasulator
  d.Vink("AansluitingLaadpuntType");
  d.Kies("AansluitingLaadpuntType", 1);  // EV tussenwoning
  d.Vink("AansluitingAccuCapaciteit");
  d.ZetGetal("AansluitingAccuCapaciteit", 10);
  d.Vink("AansluitingPotentielePVPnom");
  d.ZetGetal("AansluitingPotentielePVPnom", 5);
  d.Vink("AansluitingPVInverterUuit");
  d.ZetGetal("AansluitingPVInverterUuit", 253);
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  EXPECT_DOUBLE_EQ(c.PV.Paneel[2].Pnom, 0.004);
  // The inverter follows the sum of the panels: 0.003 + 0.004 + 0 = 0.007.
  EXPECT_DOUBLE_EQ(c.PV.Inverter.Pnom, 0.007);
  EXPECT_EQ(c.PV.Inverter.Fasen, 3);
  EXPECT_EQ(c.Laadpunt.V, 770);
  EXPECT_DOUBLE_EQ(c.Laadpunt.P, 0.0094);
  EXPECT_DOUBLE_EQ(c.Accu.Capaciteit, 0.01);
  // The battery's inverter follows from capacity and C-rate: 0.01 x 0.5 = 0.005.
  EXPECT_DOUBLE_EQ(c.Accu.Inverter.Pnom, 0.005);
  // A power above zero marks the potential installation as present; the loop below enters 0 and it
  // becomes absent again.
  EXPECT_TRUE(c.PVpotentieel.Aanwezig);
  EXPECT_DOUBLE_EQ(c.PVpotentieel.Paneel.Pnom, 0.005);
  // Volts typed phase to neutral: 253 x 1.732 / 1000 = 0.4382, stored as 0.438 kV.
  EXPECT_EQ(c.PV.Inverter.Uuit, 0.438);

  struct TFasulator {
    const char* adres;
    int8_t fase;
  };
  // The phase is derived from the address. The plain number 12 gave phase 3 above, while these two
  // numbers with a letter, small or capital, both give phase 1.
  for (const TFasulator f : {TFasulator{"Akkerweg 12a", 1}, {"Akkerweg 14B", 1}}) {
    c.Adres = f.adres;
    Selecteer(1);
    d.Vink("AansluitingPVInverterFasen");
    d.Kies("AansluitingPVInverterFasen", 5);
    d.Vink("AansluitingPVInverterPnomfactor");
    d.ZetGetal("AansluitingPVInverterPnomfactor", 0.8);
    d.Vink("AansluitingLaadpuntP");
    d.ZetGetal("AansluitingLaadpuntP", 11);
    d.Vink("AansluitingPotentielePVPnom");
    d.ZetGetal("AansluitingPotentielePVPnom", 0);
    ASSERT_TRUE(d.OK()) << meldingen.Text();
    EXPECT_EQ(c.PV.Inverter.Fasen, f.fase) << f.adres;
    // The panels still add up to 0.007 from the first OK, and the factor takes 0.8 of that:
    // 0.0056.
    EXPECT_DOUBLE_EQ(c.PV.Inverter.Pnom, 0.0056);
    EXPECT_DOUBLE_EQ(c.Laadpunt.P, 0.011);
    // Typing a power by hand replaces the one from the chosen charger type, so the 770 that came
    // with it is reset to 0.
    EXPECT_EQ(c.Laadpunt.V, 0);
    EXPECT_FALSE(c.PVpotentieel.Aanwezig);
  }
}

TEST_F(AansluitingCollectief, PresentBoxesCountByTheirPart) {
  const auto voor = fileformat_test::RecordNetwork(*net);
  Selecteer(1);
  d.Vink("AansluitingSA");  // no answer: the SA part counts no change
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(Snapshots(), 0u);
  Selecteer(1);
  d.Vink("AansluitingBelasting");  // no answer, but the load counts as changed
  ASSERT_TRUE(d.OK());
  // Ticking this box is enough to keep a snapshot and the selection, although the last check shows
  // that no value in the network differs.
  EXPECT_EQ(Snapshots(), 1u);
  EXPECT_TRUE(aansluitingen[0]->Selected);
  EXPECT_THAT(Verschillen(voor, *net), IsEmpty());
}

TEST_F(AansluitingCollectief, TheSADefaultTakesTheGrowthTheOptionsPairWithItsLoadType) {
  TAansluiting& c = *aansluitingen[0];
  c.SA.Belastingtype->Naam = "Woning gemiddeld";
  ProgramOptions->LS_SAP_Belastingtypen.Clear();
  // The two option lists are paired by position: the growth at index 0 belongs to the load type at
  // index 0.
  ProgramOptions->LS_SAP_Belastingtypen.Add("Woning gemiddeld");
  ProgramOptions->LS_SAP_Groeien.Clear();
  ProgramOptions->LS_SAP_Groeien.Add("2 % per jaar");
  c.SA.Groei = DefaultLoadGrowth();
  Selecteer(2);
  const std::vector<TKeuzeItem>& items = d.Rij("AansluitingSAGroei").Velden[0].Items;
  int32_t standaard = -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Tekst == "<Default>") standaard = static_cast<int32_t>(i);
  ASSERT_EQ(standaard, 7);
  // Kept as a pointer, because the check below is that the target still has the very same growth
  // object.
  TGroei* voor = aansluitingen[1]->SA.Groei;
  d.Vink("AansluitingSAGroei");
  d.Kies("AansluitingSAGroei", standaard);
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  ASSERT_NE(c.SA.Groei, nullptr);
  EXPECT_EQ(c.SA.Groei->Nr, -2);
  // Only a target whose load type is in the options gets a new growth. The example may give the
  // second connection the same type, so the check is made only when the types differ.
  if (aansluitingen[1]->SA.Belastingtype->Naam != "Woning gemiddeld") {
    EXPECT_EQ(aansluitingen[1]->SA.Groei, voor);
  }
  // The options are shared with other tests, so both lists are emptied again, and together,
  // because they are paired.
  ProgramOptions->LS_SAP_Belastingtypen.Clear();
  ProgramOptions->LS_SAP_Groeien.Clear();
}

TEST_F(AansluitingCollectief, TheLampPhasesAreDecidedPerTargetByItsOwnLamp) {
  auto* hoog = new TOVType;
  hoog->Naam = "Lamp 400 V";
  hoog->Unom = 0.4;
  PublicLightingTypes.push_back(hoog);
  // The second connection's lamp is a phase-to-neutral one, the first gets the 400 V lamp.
  aansluitingen[1]->OV.OVtype->Unom = 0.23;
  Selecteer(1);
  d.Vink("OV_Type");
  d.Kies("OV_Type", static_cast<int32_t>(PublicLightingTypes.size()) - 1);
  // The row has two lists for the phases: field 0 with phase-to-neutral choices and field 1 with
  // phase-to-phase ones. The chosen 400 V lamp shows the second and hides the first.
  EXPECT_FALSE(d.Rij("OV_Fasen").Velden[0].Zichtbaar);
  EXPECT_TRUE(d.Rij("OV_Fasen").Velden[1].Zichtbaar);
  d.Vink("OV_Fasen");
  d.Kies("OV_Fasen", 2, 1);  // "L1-L3"
  ASSERT_TRUE(d.OK()) << meldingen.Text();
  EXPECT_EQ(aansluitingen[0]->OV.Fasen, 2);

  // No type chosen: the phase-to-neutral list; a target with a phase-to-phase lamp is refused.
  aansluitingen[1]->Selected = true;
  aansluitingen[0]->Selected = true;
  const int8_t oud = aansluitingen[0]->OV.Fasen;
  Open(*net, blad);
  d.Vink("OV_Fasen");
  d.Kies("OV_Fasen", 5, 0);  // "h1-N"
  // One unsuitable target doesn't fail the whole OK: connection 1 gets its phase, while connection
  // 0 keeps its old one and adds a line to meldingen.
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(aansluitingen[1]->OV.Fasen, 5);
  EXPECT_EQ(aansluitingen[0]->OV.Fasen, oud);
  EXPECT_EQ(meldingen.Count(), 1);
  EXPECT_THAT(meldingen.Text(), testing::HasSubstr(Vertaal("de gekozen fase(n) passen niet bij het lamptype")));
  // A refused target is deselected, just like one that didn't change.
  EXPECT_FALSE(aansluitingen[0]->Selected);
  PublicLightingTypes.pop_back();
  delete hoog;
}

}  // namespace
}  // namespace wexa::editors_test
