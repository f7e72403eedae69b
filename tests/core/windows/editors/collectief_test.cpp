// The collective dialogs' common design, with the object, node and switchgear dialogs: ticked
// properties only, the target rule with "Op alle bladen" and the selection mode, undo records
// of exactly the changed objects, refused objects restored with their message line.
#include <cmath>

#include "core/model/annotaties.h"
#include "core/model/numericedit.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/windows/editors/fmeditbeeld.h"
#include "core/windows/editors/fmeditelement.h"
#include "core/windows/editors/fmeditknooppunt.h"
#include "core/windows/editors/fmeditobject.h"
#include "core/windows/editors/fmeditsecundair.h"
#include "core/windows/editors/fmedittak.h"
#include "editorsopzet.h"
#include "platform/clock.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa::editors_test {
namespace {

using testing::IsEmpty;

// Drives the collective dialogs from selection to result: a test builds or loads a network,
// selects objects, opens a dialog, ticks and fills rows and calls OK, then reads the objects,
// their selection, the undo records and the message lines. Open starts a new undo session and
// hands the dialog that list and meldingen, so it has to run before Snapshots, which counts the
// records of the session at the front. An accepted OK also changes the selection: targets that
// were edited stay selected, the other targets lose it, so a test that goes on with the same
// network may have to select again. A value the dialog refuses makes OK return false; an object
// that fails its own check is restored and reported in meldingen while OK still returns true.
class Collectief : public EditorsTest {
 protected:
  // Setup with a fresh undo session, as the network window opens it, and the dialog shown.
  void Open(TCollectiefDialoog& d, TNetwerk& net, TSheet* sheet, int32_t modus = 0) {
    // Leaves the new session as the one entry, so that front() in Snapshots is the session this
    // dialog writes to and not that of an earlier Open.
    undo.clear();
    // The appearance dialog records presentations, in a session of their own kind.
    const TUndoAction actie = dynamic_cast<TMultipleBeeldEditForm*>(&d) ? uaEditPresentatie : uaEditKardonObject;
    BeginUndoSession(undo, actie, "Bewerken", net, nullptr, nullptr);
    d.Setup(net, sheet, modus, undo, &meldingen);
    d.Toon();
  }
  size_t Snapshots() const { return undo.front()->UndoObjects.size(); }
  TStringList meldingen;
};

TEST_F(Collectief, NothingTickedChangesNothingAndDeselectsTheTargets) {
  for (const char* naam : {"lv-example.wnf", "mv-example.wnf", ""}) {
    SCOPED_TRACE(naam);
    // Declared outside the branch because net may point into this object until the end of the
    // iteration; a local in the else would be destroyed too early.
    std::unique_ptr<fileformat_test::TObjectRoundTripNetwork> rond;
    TNetworkHolder voorbeeld;
    TNetwerk* net = voorbeeld.net;
    if (*naam) {
      OpenVoorbeeld(*net, naam);
    } else {
      rond = std::make_unique<fileformat_test::TObjectRoundTripNetwork>();
      net = &rond->t->net;
      AlsGetekend(*net);
    }
    // The file as saved before any dialog ran. It is compared with a second save at the end, next
    // to the field by field record, so a change has to escape both to go unseen.
    const std::string bestand = Bewaard(*net, "voor.wnf");
    // Recorded once: a field one dialog changed would still differ after the others.
    const auto voor = fileformat_test::RecordNetwork(*net);
    // One set of dialogs per network, set up again for each sheet: anything a dialog carried over
    // from the previous sheet would show as a difference too.
    TMultipleObjectEditForm object;
    TMultipleKnooppuntEditForm knoop;
    TMultipleElementEditForm element;
    TMultipleSecundairEditForm secundair;
    TMultipleTakEditForm tak;
    TMultipleBeeldEditForm beeld;
    for (TSheet* blad : net->SheetLijst)
      for (TCollectiefDialoog* d :
           std::initializer_list<TCollectiefDialoog*>{&object, &knoop, &element, &secundair, &tak, &beeld}) {
        SCOPED_TRACE(d->Caption() + " " + blad->Naam);
        // Repeated for each dialog, since the OK of the previous one has just deselected the sheet
        // and the next would otherwise run without targets.
        SelectAllOnSheet(*net, blad);
        Open(*d, *net, blad);
        ASSERT_TRUE(d->OK());
        EXPECT_EQ(Snapshots(), 0u);
        EXPECT_EQ(meldingen.Count(), 0);
        EXPECT_FALSE(AnySelectedOnSheet(*net, blad));
      }
    EXPECT_THAT(Verschillen(voor, *net), IsEmpty());
    EXPECT_EQ(Bewaard(*net, "na.wnf"), bestand);
  }
}

TEST_F(Collectief, TheTargetsFollowTheSheetTheModeAndOpAlleBladen) {
  struct TGeval {
    int32_t modus;
    bool alleBladen;
    bool bewerkt, geselecteerd;  // the node drawn only on the other sheet, after OK
  };
  // Without "Op alle bladen" the node on the other sheet is not edited in either mode; mode 0
  // leaves its selection alone, mode 1 takes it away. With the option on, it is edited and stays
  // selected in both modes.
  for (const TGeval g : {TGeval{0, false, false, true}, {1, false, false, false}, {0, true, true, true},
                         {1, true, true, true}}) {
    SCOPED_TRACE(std::to_string(g.modus) + " " + std::to_string(g.alleBladen));
    TKleinNet k;
    TKnooppunt* hier = k.Knoop("Hier", 0.4);
    TKnooppunt* daar = k.Knoop("Daar", 0.4);
    TSheet* ander = CreateSheet(&k.net);
    k.net.SheetLijst.push_back(ander);
    // Moves the node's one drawing instead of adding a second, so nothing of it is left on the
    // sheet the dialog is opened for.
    daar->Presentaties.front()->Sheet = ander;
    k.AllesGeselecteerd();
    // Selected by hand, so the case does not depend on whether the helper reaches a node on
    // another sheet.
    daar->Selected = true;
    TMultipleKnooppuntEditForm d;
    Open(d, k.net, k.blad, g.modus);
    // Set after Open, as a user would tick it in the dialog already shown; the targets therefore
    // have to follow the value it has at OK.
    d.AlleBladen = g.alleBladen;
    d.Vink("KnooppuntFaalfrequentie");
    d.ZetGetal("KnooppuntFaalfrequentie", 0.5);
    ASSERT_TRUE(d.OK());
    EXPECT_EQ(hier->Faalfrequentie, 0.5);
    EXPECT_TRUE(hier->Selected);
    EXPECT_EQ(daar->Faalfrequentie, g.bewerkt ? 0.5 : 0.0);
    EXPECT_EQ(daar->Selected, g.geselecteerd);
    // One record per edited node: both with the option on, otherwise just the one on this sheet.
    EXPECT_EQ(Snapshots(), g.bewerkt ? 2u : 1u);
  }
}

TEST_F(Collectief, UntickingGivesTheNeutralValueBackAndOKIgnoresTheRow) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  // Three different values tell the outcomes apart: 0.7 is the node's own, 0.3 the one typed, 1.0
  // the neutral one that unticking puts back. If OK still used the row, the node would end at 0.3
  // or 1.0.
  a->G = 0.7;
  k.AllesGeselecteerd();
  TMultipleKnooppuntEditForm d;
  Open(d, k.net, k.blad);
  d.Vink("KnooppuntG");
  d.ZetGetal("KnooppuntG", 0.3);
  d.Vink("KnooppuntG", false);
  EXPECT_EQ(d.Rij("KnooppuntG").Velden[0].Waarde, 1.0);
  d.Vink("KnooppuntNaam");
  d.ZetTekst("KnooppuntNaam", "Nieuw");
  d.Vink("KnooppuntNaam", false);
  EXPECT_EQ(d.Rij("KnooppuntNaam").Velden[0].Tekst, "");
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(a->G, 0.7);
  EXPECT_EQ(a->Naam, "A");
  // With no row left ticked nothing was edited, so the node loses its selection as any untouched
  // target does.
  EXPECT_FALSE(a->Selected);
}

TEST_F(Collectief, TheNodeVoltageIsOfferedWithinWhatTheSurroundingsAllow) {
  struct TGeval {
    const char* wat;
    double min, max;  // V; max < min: the voltage cannot be set
  };
  const double wortel3 = std::sqrt(3.0);
  // Bounds are in volts, nodes in kV. A 0.4 kV neighbour gives 400/√3, about 230.94 V, for both
  // bounds; a 10 kV one gives 10000 for both. At the 10 kV side of a transformer the range runs
  // from 10000/1.2, about 8333.3, to 12500. Neighbours that disagree leave a minimum above the
  // maximum.
  for (const TGeval& g : {TGeval{"10 kV buur", 10000, 10000}, {"0,4 kV buur", 400 / wortel3, 400 / wortel3},
                          {"beide buren", 1, 0}, {"trafo", 10000 / 1.2, 12500}, {"alleen lasten", 1 / wortel3, 1e6}}) {
    SCOPED_TRACE(g.wat);
    TKleinNet k;
    TKnooppunt* a = k.Knoop("A", 0.4);
    TKnooppunt* b = k.Knoop("B", 0.4);
    const std::string wat = g.wat;
    if (wat == "trafo") {
      TKnooppunt* ls = k.Knoop("LS", 0.4);
      auto* t = k.Tak<TTrafo>(tkTrafo, a, ls);
      t->TrafoType->Unom1 = 10;
      t->TrafoType->Unom2 = 0.4;
      k.AllesGeselecteerd();
      // Leaves A as the one target, so that the transformer's type voltage sets the range and not
      // the present voltage of LS.
      b->Selected = ls->Selected = false;
    } else if (wat == "alleen lasten") {
      k.Element<TBelasting>(a, ekBelasting);
      k.AllesGeselecteerd();
      b->Selected = false;
    } else {
      k.Tak<TKabel>(tkKabel, a, b);
      TKnooppunt* buur = k.Knoop("Buur", wat == "0,4 kV buur" ? 0.4 : 10);
      k.Tak<TKabel>(tkKabel, buur, b);
      // A second neighbour of 0.4 kV at A against the one of 10 kV at B: no single voltage suits
      // both targets.
      if (wat == "beide buren") k.Tak<TKabel>(tkKabel, a, k.Knoop("Buur2", 0.4));
      k.AllesGeselecteerd();
      // The neighbours must stay out of the selection: a selected one would be a target itself and
      // no longer fix the voltage of A and B.
      for (TKnooppunt* n : k.net.KnoopLijst) n->Selected = n == a || n == b;
    }
    TMultipleKnooppuntEditForm d;
    Open(d, k.net, k.blad);
    if (g.max < g.min) {
      EXPECT_GT(d.Unommin, d.Unommax);
      // The tick does not hold when the range is empty, so there is no value to enter and the
      // remaining steps are skipped.
      d.Vink("KnooppuntUnom");
      EXPECT_FALSE(d.Rij("KnooppuntUnom").Aangevinkt);
      continue;
    }
    d.Vink("KnooppuntUnom");
    const TInvoer& u = d.Rij("KnooppuntUnom").Velden[0];
    // The bounds as the edit's message shows them.
    EXPECT_NEAR(u.Min, g.min, 1e-8 * g.min);
    EXPECT_NEAR(u.Max, g.max, 1e-8 * g.max);
    // The number that message names is accepted.
    for (const double grens : {u.Min, u.Max}) {
      // Formats the bound as the message does and reads it back as if typed. A bound such as
      // 8333.33... is cut to a finite number of digits, and the cut number must still lie within
      // the range.
      double getoond = 0;
      ASSERT_EQ(ParseEditDouble(NormalizeDecimalSeparator(FormatEditDouble(grens)), getoond), 0);
      EXPECT_TRUE(getoond >= u.Min && getoond <= u.Max) << FormatEditDouble(grens);
    }
    // Ticked without a value inside the range: refused with the edit's message.
    ui.AnswerMessage(mrCancel);
    EXPECT_FALSE(d.OK());
    // The dialog points at the row at fault, and stays usable: the next lines correct the value
    // and press OK again.
    EXPECT_EQ(d.FoutRij, d.Index("KnooppuntUnom"));
    d.ZetGetal("KnooppuntUnom", u.Max);
    ASSERT_TRUE(d.OK());
    // The node stores kV between phases. The 230.94 V of the low-voltage case is multiplied by √3
    // and becomes 0.4, while the higher entries are just divided by 1000: 12500 gives 12.5 and 1e6
    // gives 1000.
    EXPECT_NEAR(a->Unom, wat == "0,4 kV buur" ? 0.4 : (wat == "alleen lasten" ? 1000 : g.max / 1000), 1e-9);
  }
}

TEST_F(Collectief, TheNodeDialogWritesNamesVoltageAndEarthingByItsRules) {
  // A fixed time makes the revision stamp predictable; ReleaseClock gives the clock back at the
  // end.
  SetFixedClock(45000);
  // Fills slot 2 of the default earthing sets with values that can be recognised on the node after
  // configuration 2 is chosen below.
  ProgramOptions->Wexa_DefaultKnooppuntSetNaam[2] = "TN-S";
  ProgramOptions->Wexa_DefaultKnooppuntS_na[2] = true;
  ProgramOptions->Wexa_DefaultKnooppuntS_aa[2] = false;
  ProgramOptions->Wexa_DefaultKnooppuntRa[2] = 2.5;
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  TKnooppunt* b = k.Knoop("B", 0.4);
  b->Naam = "Zelfde";
  k.AllesGeselecteerd();
  TMultipleKnooppuntEditForm d;
  Open(d, k.net, k.blad);
  d.Vink("KnooppuntUnom");
  d.ZetGetal("KnooppuntUnom", 230);
  d.Vink("KnooppuntNaam");
  d.ZetTekst("KnooppuntNaam", "Zelfde");
  d.Kies("Configuratie", 2);
  // Choosing a configuration ticks the rows it fills and locks their ticks, so its parts cannot be
  // left out one by one.
  EXPECT_TRUE(d.Rij("Knooppunts_na").Aangevinkt && d.Rij("Knooppunts_na").VinkjeVergrendeld);
  ASSERT_TRUE(d.OK());
  // 230 V times √3 is 398.37 V, stored as 0.398 kV, rounded to whole volts.
  EXPECT_EQ(a->Unom, 0.398);
  EXPECT_EQ(a->Revision, 45000);
  EXPECT_EQ(b->Revision, 0);  // the same name again: no stamp
  EXPECT_TRUE(a->s_N_PE);
  EXPECT_FALSE(a->s_PE_a);
  EXPECT_EQ(a->Ra, 2.5);
  EXPECT_EQ(a->Aardingsconfiguratie, "TN-S");

  // "Eigen" with only the resistance ticked empties the configuration's name.
  Open(d, k.net, k.blad);
  SelectAllOnSheet(k.net, k.blad);
  // Opening again frees the rows: the lock belonged to the configuration chosen in the previous
  // round.
  EXPECT_FALSE(d.Rij("Knooppunts_na").VinkjeVergrendeld);
  d.Vink("KnooppuntRa");
  d.ZetGetal("KnooppuntRa", 7);
  d.Vink("KnooppuntUnom");
  d.ZetGetal("KnooppuntUnom", 10000);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(a->Ra, 7);
  // Still true from the first round: losing the configuration's name does not reset the earthing
  // properties that were not ticked.
  EXPECT_TRUE(a->s_N_PE);
  EXPECT_EQ(a->Aardingsconfiguratie, "");
  // 10000 V becomes 10 kV without the factor √3 that applied to the 230 V above.
  EXPECT_EQ(a->Unom, 10);

  // A quote in the name: refused, nothing changed.
  Open(d, k.net, k.blad);
  SelectAllOnSheet(k.net, k.blad);
  d.Vink("KnooppuntNaam");
  d.ZetTekst("KnooppuntNaam", "Kast 'A'");
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(d.OK());
  EXPECT_EQ(ui.Asked.back().Text, "Naam bevat quote(s).");
  EXPECT_EQ(a->Naam, "Zelfde");
  // So is a character the file's code page lacks, named.
  d.ZetTekst("KnooppuntNaam", "Kast Ω");
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(d.OK());
  EXPECT_EQ(ui.Asked.back().Text, "Naam bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren.");
  EXPECT_EQ(a->Naam, "Zelfde");
  ReleaseClock();
}

TEST_F(Collectief, TheObjectDialogSetsParticularsWhereAKindHasThem) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  a->Notitie = "weg";
  TTekst* tekst = CreateText(&k.net);
  k.net.TekstLijst.push_back(tekst);
  AddTextPresentation(tekst, k.blad, 10, 10);
  TKader* kader = CreateFrame(&k.net);
  k.net.KaderLijst.push_back(kader);
  AddFramePresentation(kader, k.blad);
  k.AllesGeselecteerd();
  TMultipleObjectEditForm d;
  Open(d, k.net, k.blad);
  d.Vink("NotitieVerwijderen");
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(a->Notitie, "");
  EXPECT_TRUE(a->Selected);
  EXPECT_FALSE(kader->Selected || tekst->Selected);  // a note they have not
  EXPECT_EQ(Snapshots(), 1u);

  // The previous OK deselected the frame and the text, so they have to be selected again to be
  // targets here.
  SelectAllOnSheet(k.net, k.blad);
  Open(d, k.net, k.blad);
  d.Vink("Bijzonderheid");
  // Field 0 of this row takes the particular's name, field 1 its value.
  d.ZetTekst("Bijzonderheid", "Gebied", 0);
  d.ZetTekst("Bijzonderheid", "Noord ≈ 5 km", 1);
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(d.OK());
  EXPECT_EQ(ui.Asked.back().Text, "Waarde bevat het teken \"≈\" (U+2248), dat het bestand niet kan bewaren.");
  // The refusal comes before anything is written: the node has not even received the name "Gebied"
  // without its value.
  EXPECT_EQ(a->Bijzonderheden.Count(), 0);
  // The dialog is still open with its row ticked and the name filled in, so correcting the value
  // is enough for the next OK.
  d.ZetTekst("Bijzonderheid", "Noord", 1);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(kader->Bijzonderheden.Values("Gebied"), "Noord");
  EXPECT_TRUE(kader->Selected);
  EXPECT_FALSE(tekst->Selected);
  EXPECT_EQ(a->Bijzonderheden.Values("Gebied"), "Noord");
  TUndoList redo;
  // Node and frame were recorded in one session, so a single undo empties the particulars of both.
  UndoLastSession(undo, 0, k.net, k.blad, 0, redo);
  EXPECT_EQ(kader->Bijzonderheden.Count(), 0);
  EXPECT_EQ(a->Bijzonderheden.Count(), 0);
}

TEST_F(Collectief, TheSwitchgearDialogChangesItsKindsAndRestoresWhatFailsItsCheck) {
  TKleinNet k;
  TKnooppunt* a = k.Knoop("A", 0.4);
  TKnooppunt* b = k.Knoop("B", 0.4);
  auto* kabel = k.Tak<TKabel>(tkKabel, a, b);
  auto* zekering = k.Secundair<TSmeltVeiligheid>(skSmeltVeiligheid, kabel, 1);
  auto* schakelaar = k.Secundair<TVermogenSchakelaar>(skVermogenSchakelaar, kabel, 2);
  // The breaker starts with a current protection switched on and named, so that the second round
  // has something to take away.
  schakelaar->Stroom1 = true;
  schakelaar->StroomType1->Naam = "Oud";
  k.AllesGeselecteerd();
  TMultipleSecundairEditForm d;
  Open(d, k.net, k.blad);
  EXPECT_TRUE(d.Paginas()[0].Zichtbaar);
  EXPECT_TRUE(d.Paginas()[1].Zichtbaar);
  // The list is read at its front below, which needs at least one loaded fuse type.
  ASSERT_FALSE(FuseTypes.empty());
  d.Vink("SmeltveiligheidType");
  // Entry 1 is the first type of the list, as the name check after OK shows.
  d.Kies("SmeltveiligheidType", 1);
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(zekering->SmeltveiligheidType->Naam, FuseTypes.front()->Naam);
  EXPECT_TRUE(zekering->Selected);
  EXPECT_FALSE(schakelaar->Selected);
  EXPECT_EQ(schakelaar->StroomType1->Naam, "Oud");

  // Entry 0 of the current protection list is no protection at all.
  SelectAllOnSheet(k.net, k.blad);
  Open(d, k.net, k.blad);
  d.Vink("Stroomtype");
  d.Kies("Stroomtype", 0);
  ASSERT_TRUE(d.OK());
  EXPECT_FALSE(schakelaar->Stroom1);
  EXPECT_EQ(schakelaar->StroomType1->Naam, "");

  // A name the check refuses: every object restored, one line each, none selected.
  SelectAllOnSheet(k.net, k.blad);
  Open(d, k.net, k.blad);
  d.Vink("Naam");
  d.ZetTekst("Naam", "Veld 'A'");
  // True although both objects fail: the name is tested per object by its own check here, not by
  // the dialog beforehand, so the failures show in the messages and not in the result.
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(zekering->Naam, "");
  EXPECT_EQ(meldingen.Count(), 2);
  EXPECT_THAT(meldingen.Text(), testing::HasSubstr(Vertaal("bevat quote(s);")));
  EXPECT_FALSE(zekering->Selected || schakelaar->Selected);
  // The records of restored objects are dropped as well, otherwise undo would hold steps that
  // change nothing.
  EXPECT_EQ(Snapshots(), 0u);

  // Only fuses selected: no breaker page.
  DeselectAllObjects(k.net);
  zekering->Selected = true;
  Open(d, k.net, k.blad);
  EXPECT_TRUE(d.Paginas()[0].Zichtbaar);
  EXPECT_FALSE(d.Paginas()[1].Zichtbaar);
}

}  // namespace
}  // namespace wexa::editors_test
