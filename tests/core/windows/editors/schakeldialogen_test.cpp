// The switchgear dialogs' logic: type lists filtered by the place, the standard protection, the
// breaker's own setting and its earth-fault setting, the load switch's rated values, the
// measuring field's measurements and chart; and an untouched OK on every element and switchgear
// object of the examples and the round-trip network.
#include "core/engineering/teksthulp.h"
#include "core/model/typelists.h"
#include "core/windows/editors/faccu.h"
#include "core/windows/editors/fasyngen.h"
#include "core/windows/editors/fasynmot.h"
#include "core/windows/editors/fbelasting.h"
#include "core/windows/editors/fcondensator.h"
#include "core/windows/editors/fnetvoeding.h"
#include "core/windows/editors/fnultrafo.h"
#include "core/windows/editors/fPV.h"
#include "core/windows/editors/fsyngen.h"
#include "core/windows/editors/schakeldialogen.h"
#include "editorsopzet.h"

namespace wexa::editors_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Schakeldialogen : public EditorsTest {
 protected:
  template <class D, class T>
  void Open(D& d, T& s) {
    d.Setup(s, static_cast<TSecundairPresentatie*>(s.Presentaties.front()), net.net, true);
    d.FormShow();
  }
  template <class D>
  bool OK(D& d) {
    TOkGang ok;
    d.OkButtonClick(ok);
    return ok.Ok();
  }
  // A library list holding only the given types for one test.
  template <class T>
  struct TLijst {
    std::vector<T*>& lijst;
    std::vector<T*> oud;
    std::vector<std::unique_ptr<T>> typen;
    explicit TLijst(std::vector<T*>& l) : lijst(l), oud(l) { lijst.clear(); }
    ~TLijst() { lijst = oud; }
    T* Voeg(const std::string& naam, double unom, double inom, bool voorkeur = false) {
      typen.push_back(std::make_unique<T>());
      T* t = typen.back().get();
      t->Naam = naam;
      if constexpr (requires { t->Unom; }) t->Unom = unom;
      if constexpr (requires { t->Inom; }) t->Inom = inom;
      t->Voorkeur = voorkeur;
      lijst.push_back(t);
      return t;
    }
  };
  TKleinNet net;
};

TEST_F(Schakeldialogen, FuseTypesByThePlaceAndItsOwnTypeAppended) {
  TLijst<TSmeltveiligheidType> typen(FuseTypes);
  typen.Voeg("63 A", 0.4, 63);
  typen.Voeg("6 A", 0.4, 6);
  typen.Voeg("250 A", 0.4, 250);
  typen.Voeg("10 kV", 10, 63);
  typen.Voeg("160 A voorkeur", 0.5, 160, true);
  TKnooppunt* a = net.Knoop("A", 0.4);
  TKnooppunt* b = net.Knoop("B", 10);
  auto* kabel = net.Tak<TKabel>(tkKabel, a, b);
  auto* zekering = net.Secundair<TSmeltVeiligheid>(skSmeltVeiligheid, kabel, 1);
  zekering->SmeltveiligheidType->Naam = "Eigen";
  zekering->SmeltveiligheidType->Unom = 0.4;
  TSmeltveiligheidDialoog d;
  d.Setup(*zekering, nullptr, net.net, true);
  d.Inom = 100;  // the cable's nominal current at that end
  d.FormShow();
  EXPECT_THAT(d.Type.Items, ElementsAre("160 A voorkeur", "63 A", "6 A", "Eigen"));
  EXPECT_EQ(d.Type.Index, 3);
  EXPECT_EQ(d.Kop.KnooppuntUnom.Tekst, "231 V");
  EXPECT_FALSE(d.StandaardButton.Actief);  // the cable's type has no protection assigned
  d.Type.Kies(1);
  d.TypeComboBoxClick();
  EXPECT_EQ(d.InomLabel.Tekst, "Inom: 63 A");
  EXPECT_EQ(zekering->SmeltveiligheidType->Naam, "Eigen");  // nothing before OK

  // A fuse without a type name opens with nothing chosen; OK says so and stays open.
  zekering->SmeltveiligheidType->Naam.clear();
  d.Setup(*zekering, nullptr, net.net, true);
  d.FormShow();
  EXPECT_EQ(d.Type.Index, -1);
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(d));
  EXPECT_EQ(ui.Asked.back().Text, "Smeltveiligheidtype niet ingevuld.");
}

TEST_F(Schakeldialogen, BreakerOwnSettingTheListsAndAnUntouchedEarthFaultSetting) {
  TLijst<TStroomType> stroom(CurrentProtectionTypes);
  stroom.Voeg("50 A", 0.4, 50);
  stroom.Voeg("62,5 A", 0.4, 62.5);
  stroom.Voeg("500 A", 0.4, 500);
  stroom.Voeg("600 A", 0.4, 600);
  stroom.Voeg("Zonder Inom", 0.4, 0);
  stroom.Voeg("Lang-kort", 0.4, 100)->InstellingSoort = 41;
  TLijst<TSpanningType> spanning(VoltageProtectionTypes);
  spanning.Voeg("7,9 kV", 7.9, 0);
  spanning.Voeg("8 kV", 8, 0);
  spanning.Voeg("12 kV", 12, 0);
  TKnooppunt* a = net.Knoop("A", 10);
  TKnooppunt* b = net.Knoop("B", 10);
  auto* kabel = net.Tak<TKabel>(tkKabel, a, b);
  auto* schakelaar = net.Secundair<TVermogenSchakelaar>(skVermogenSchakelaar, kabel, 2);
  TStroomType& s = *schakelaar->StroomType1;
  s.Naam = "...";
  s.InstellingSoort = 1;
  s.Igroot = 300;
  s.Tgroot = 0.5;
  schakelaar->Stroom1 = true;
  // An earth-fault setting of two stages, as imported: kept unless the user touches it.
  schakelaar->Aard1 = true;
  TStroomType& aard = *schakelaar->Aardtype1;
  aard.Naam = "Geïmporteerd";
  aard.InstellingSoort = 1;
  aard.Igroot = 40;
  aard.Tgroot = 1;
  aard.Igroter = 200;
  aard.Tgroter = 0.1;
  const TStroomType aardVoor = *schakelaar->Aardtype1;

  TVermogenSchakelaarDialoog d;
  const auto open = [&] {
    d.Setup(*schakelaar, nullptr, net.net, true);
    d.Inom = 250;  // the branch end's nominal current
    d.FormShow();
  };
  open();
  EXPECT_EQ(d.Kop.KnooppuntUnom.Tekst, "10000 V");
  EXPECT_THAT(d.StroomType.Items, ElementsAre("", "...", "62,5 A", "500 A", "Zonder Inom"));
  EXPECT_EQ(d.StroomType.Index, 1);
  EXPECT_TRUE(d.StroombeveiligingTab);
  EXPECT_EQ(d.Trappen[0].Tekst, "300");
  EXPECT_THAT(d.SpanningType.Items, ElementsAre("", "8 kV", "12 kV"));
  EXPECT_EQ(d.UnomLabel.Tekst, "Unom: ");
  ASSERT_TRUE(OK(d));
  EXPECT_EQ(*schakelaar->Aardtype1, aardVoor);
  EXPECT_TRUE(schakelaar->Stroom1);

  // A stage typed into the own setting; then a library type hides the stages' tab.
  open();
  d.Trappen[0].Typ("350");
  d.TrapVerlaten(0);
  EXPECT_EQ(d.W.Edit->StroomType1->Igroot, 350);
  d.StroomType.Kies(3);
  d.StroomTypeComboBoxClick();
  EXPECT_FALSE(d.StroombeveiligingTab);
  EXPECT_TRUE(d.NaarKarakteristiek);
  // Switching the earth-fault protection off stores it off, its setting from the two edits.
  d.AardfoutBeveiliging.Aan = false;
  d.AardfoutBeveiligingCheckBoxClick();
  EXPECT_FALSE(d.AardlekTab);
  ASSERT_TRUE(OK(d));
  EXPECT_EQ(schakelaar->StroomType1->Naam, "500 A");
  EXPECT_FALSE(schakelaar->Aard1);
  EXPECT_EQ(schakelaar->Aardtype1->InstellingSoort, 1);
  EXPECT_EQ(schakelaar->Aardtype1->Igroot, 40);
  EXPECT_EQ(schakelaar->Aardtype1->Igroter, 0);
  EXPECT_TRUE(schakelaar->Aardtype1->Naam.empty());

  // The empty entry stores the protection absent; an untouched list keeps what is stored.
  open();
  d.StroomType.Kies(0);
  d.StroomTypeComboBoxClick();
  ASSERT_TRUE(OK(d));
  EXPECT_FALSE(schakelaar->Stroom1);
  schakelaar->Spanning = false;
  schakelaar->SpanningType->Naam = "8 kV";
  schakelaar->SpanningType->Unom = 8;
  open();
  EXPECT_EQ(d.SpanningType.Index, 1);
  ASSERT_TRUE(OK(d));
  EXPECT_FALSE(schakelaar->Spanning);
}

TEST_F(Schakeldialogen, LoadSwitchTypesAndTheirRatedValues) {
  TLijst<TLastSchakelaarType> typen(LoadSwitchTypes);
  typen.Voeg("0,29 kV", 0.29, 400);
  TLastSchakelaarType* t = typen.Voeg("0,4 kV", 0.4, 400);
  t->Ikthermisch = 20;
  t->Tthermisch = 1;
  typen.Voeg("1,64 kV", 1.64, 400);
  typen.Voeg("1,7 kV", 1.7, 400);
  TKnooppunt* a = net.Knoop("A", 0.4);
  auto* last = net.Element<TBelasting>(a, ekBelasting);
  auto* schakelaar = net.Secundair<TLastSchakelaar>(skLastSchakelaar, last, 1);
  TLastSchakelaarDialoog d;
  Open(d, *schakelaar);
  EXPECT_THAT(d.Type.Items, ElementsAre("", "0,4 kV", "1,64 kV"));
  EXPECT_EQ(d.Type.Index, 0);
  EXPECT_EQ(d.InomLabel.Tekst, "Inom: ");
  d.Type.Kies(1);
  d.TypeComboBoxClick();
  EXPECT_EQ(d.UnomLabel.Tekst, "Unom: 400 V");
  EXPECT_EQ(d.IkthermischLabel.Tekst, "Ik,thermisch: 20 kA, bij 1 s");
  ASSERT_TRUE(OK(d));
  EXPECT_EQ(schakelaar->LastSchakelaarType->Naam, "0,4 kV");
}

// The bundled library has a load switch for each voltage: at 0,4 kV the low-voltage one alone,
// at 10 kV the ring-main ones; chosen, its ratings are stored with it.
TEST_F(Schakeldialogen, TheBundledLibraryHasALoadSwitchAtLowAndAtMediumVoltage) {
  const struct {
    double unom;
    std::vector<std::string> typen;
  } gevallen[] = {{0.4, {"", "Lastschakelaar 0,4 kV 400 A"}},
                  {10, {"", "Lastschakelaar 630 A 20 kA", "Lastschakelaar 630 A 16 kA"}}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.unom);
    TKnooppunt* k = net.Knoop("K", g.unom);
    auto* last = net.Element<TBelasting>(k, ekBelasting);
    auto* schakelaar = net.Secundair<TLastSchakelaar>(skLastSchakelaar, last, 1);
    TLastSchakelaarDialoog d;
    Open(d, *schakelaar);
    EXPECT_EQ(d.Type.Items, g.typen);
    d.Type.Kies(1);
    d.TypeComboBoxClick();
    ASSERT_TRUE(OK(d));
    EXPECT_EQ(schakelaar->LastSchakelaarType->Naam, g.typen[1]);
    if (g.unom < 1) {
      EXPECT_EQ(schakelaar->LastSchakelaarType->Inom, 400);
      EXPECT_EQ(schakelaar->LastSchakelaarType->Ikmaak, 17);
      EXPECT_EQ(schakelaar->LastSchakelaarType->Ikthermisch, 10);
    }
  }
}

TEST_F(Schakeldialogen, MeasurementsAreReadByTheirUnitAndDerivedAtTheNode) {
  const std::vector<std::array<std::string, 2>> rijen = {
      {"1-1-2020", "100 A"}, {"2-1-2020", "50 kW"}, {"3-1-2020", "40 kVA"}, {"4-1-2020", "125A"},
      {"5-1-2020", "125 A*"}, {"6-1-2020", "1,5 kW"}, {"7-1-2020", "125"}, {"8-1-2020", "0,2 MW"},
      {"9-1-2020", "125 Amp"}, {"", "10 A"}, {"geen datum", "10 A"}};
  const std::vector<TMeting> m = LeesMetingen(rijen, 0.4);
  ASSERT_EQ(m.size(), 6u);
  EXPECT_NEAR(m[0].S, 69.28, 0.01);
  EXPECT_NEAR(m[0].P, 65.82, 0.01);
  EXPECT_NEAR(m[1].S, 52.63, 0.01);
  EXPECT_NEAR(m[1].I, 75.97, 0.01);
  EXPECT_NEAR(m[2].P, 38, 1e-9);
  EXPECT_EQ(m[3].I, 125);
  EXPECT_EQ(m[4].I, 125);
  EXPECT_EQ(m[5].P, 1.5);
  // Without a node only what was measured.
  EXPECT_EQ(LeesMetingen(rijen, 0)[0].S, 0);
}

TEST_F(Schakeldialogen, MeasuringFieldShowsItsLinesByDateAndCancelLeavesThemAsStored) {
  TKnooppunt* a = net.Knoop("A", 0.4);
  auto* veld = net.Secundair<TMeetveld>(skMeetveld, a, 0);
  veld->StroomMeetTrafo[1].Aanwezig = true;
  for (int maand = 30; maand >= 1; --maand)  // stored latest first
    veld->Metingen.Add("1-" + std::to_string((maand - 1) % 12 + 1) + "-" + std::to_string(2020 + (maand - 1) / 12) +
                       "=" + std::to_string(maand) + " A");
  const std::string voor = veld->Metingen.Text();
  TMeetveldDialoog d;
  Open(d, *veld);
  ASSERT_EQ(d.Metingen.size(), 31u);
  EXPECT_EQ(d.Metingen.front()[0], "1-1-2020");
  EXPECT_TRUE(d.Metingen.back()[0].empty());
  EXPECT_EQ(veld->Metingen.Text(), voor);  // Cancel: the field as it was
  // Those within two years of the latest.
  EXPECT_EQ(d.Staven.size(), 24u);
  EXPECT_EQ(d.Staven.back().Waarde, 30);
  EXPECT_EQ(d.GrafiekAs, "I (A)");
  d.GrafiekGrootheidClick();
  EXPECT_EQ(d.GrafiekAs, "P (kW)");
  EXPECT_NEAR(d.Staven.back().Waarde, 0.95 * std::sqrt(3.0) * 0.4 * 30, 1e-9);

  // An untouched OK stores the lines in date order, as stored otherwise.
  ASSERT_TRUE(OK(d));
  EXPECT_EQ(veld->Metingen[0], "1-1-2020=1 A");
  EXPECT_EQ(veld->Metingen.Count(), 30);

  // Ten years of measurements: the 11 latest. A row with only a date is kept, an empty one dropped.
  veld->Metingen.Clear();
  for (int jaar = 2000; jaar < 2015; ++jaar) veld->Metingen.Add("1-6-" + std::to_string(jaar) + "=10 A");
  Open(d, *veld);
  EXPECT_EQ(d.Staven.size(), 11u);
  d.Verwijderen(0, 13);
  d.Metingen[0][0] = "1-1-2020";
  ASSERT_TRUE(OK(d));
  EXPECT_THAT(veld->Metingen.Lines(), ElementsAre("1-1-2020=", "1-6-2014=10 A"));
  EXPECT_EQ(d.KopieerTekst().substr(0, 14), "Datum\tWaarde\r\n");

  // No measuring transformer: the check refuses and nothing is written.
  Open(d, *veld);
  d.Trafo[1].Aan = false;
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(d));
  EXPECT_TRUE(veld->StroomMeetTrafo[1].Aanwezig);

  // A measurement file in a folder whose name holds an apostrophe, which a save would give
  // back with "_", is refused with the reason; one without is taken.
  Open(d, *veld);
  d.Bestanden.front() = {"/data/Meting 't Hof/veld.xlsx", "A"};
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(OK(d));
  EXPECT_EQ(ui.Asked.back().Text.rfind("Bestandsnaam bevat quote(s); het netwerkbestand bewaart", 0), 0u)
      << ui.Asked.back().Text;
  EXPECT_TRUE(veld->Metingenbestanden.empty());
  Open(d, *veld);
  d.Bestanden.front() = {"/data/Meting Hof/veld.xlsx", "A"};
  ASSERT_TRUE(OK(d));
  ASSERT_EQ(veld->Metingenbestanden.size(), 1u);
  EXPECT_EQ(veld->Metingenbestanden[0].FileNaam, "/data/Meting Hof/veld.xlsx");
}

// ---- An untouched OK everywhere ----

template <class D, class O, class P>
int OkOnaangeroerd(TNetwerk& net, O& o) {
  D d;
  P* p = o.Presentaties.empty() ? nullptr : static_cast<P*>(o.Presentaties.front());
  d.Setup(o, p, net, true);
  d.FormShow();
  TOkGang ok;
  d.OkButtonClick(ok);
  return ok.Ok() ? 1 : 0;
}

int OkOpAlles(TNetwerk& net) {
  int oks = 0;
  for (TKnooppunt* k : net.KnoopLijst)
    for (TElement* e : k->ElementLijst) {
      using P = TElementPresentatie;
      switch (GetElementKindCode(e)) {
        case ekNetvoeding: oks += OkOnaangeroerd<TNetvoedingDialoog, TNetvoeding, P>(net, *static_cast<TNetvoeding*>(e)); break;
        case ekSyngen: oks += OkOnaangeroerd<TSynGenDialoog, TSyngen, P>(net, *static_cast<TSyngen*>(e)); break;
        case ekASynGen: oks += OkOnaangeroerd<TASynGenDialoog, TASynGen, P>(net, *static_cast<TASynGen*>(e)); break;
        case ekASynMot: oks += OkOnaangeroerd<TASynMotDialoog, TASynMot, P>(net, *static_cast<TASynMot*>(e)); break;
        case ekBelasting: oks += OkOnaangeroerd<TBelastingDialoog, TBelasting, P>(net, *static_cast<TBelasting*>(e)); break;
        case ekCondensator:
          oks += OkOnaangeroerd<TCondensatorDialoog, TCondensator, P>(net, *static_cast<TCondensator*>(e));
          break;
        case ekNultrafo: oks += OkOnaangeroerd<TNultrafoDialoog, TNultrafo, P>(net, *static_cast<TNultrafo*>(e)); break;
        case ekAccu: oks += OkOnaangeroerd<TAccuDialoog, TAccu, P>(net, *static_cast<TAccu*>(e)); break;
        case ekPV: oks += OkOnaangeroerd<TPVDialoog, TPV, P>(net, *static_cast<TPV*>(e)); break;
        default: break;
      }
    }
  for (TSecundair* s : net.SecundairLijst) {
    using P = TSecundairPresentatie;
    switch (GetSecondaryKindCode(s)) {
      case skMeetveld: oks += OkOnaangeroerd<TMeetveldDialoog, TMeetveld, P>(net, *static_cast<TMeetveld*>(s)); break;
      case skLastSchakelaar:
        oks += OkOnaangeroerd<TLastSchakelaarDialoog, TLastSchakelaar, P>(net, *static_cast<TLastSchakelaar*>(s));
        break;
      case skSmeltVeiligheid:
        oks += OkOnaangeroerd<TSmeltveiligheidDialoog, TSmeltVeiligheid, P>(net, *static_cast<TSmeltVeiligheid*>(s));
        break;
      case skVermogenSchakelaar:
        oks += OkOnaangeroerd<TVermogenSchakelaarDialoog, TVermogenSchakelaar, P>(
            net, *static_cast<TVermogenSchakelaar*>(s));
        break;
      default: break;
    }
  }
  return oks;
}

// What the dialogs store on any OK: a measuring field's lines in date order, and the line style
// 0 of the presentations of elements and switchgear (their dialogs offer no style).
void AlsDeDialogenBewaren(TNetwerk& net) {
  for (TSecundair* s : net.SecundairLijst) {
    if (GetSecondaryKindCode(s) == skMeetveld) SortDatedValueLines(static_cast<TMeetveld*>(s)->Metingen, false);
    for (TKardonObjectPresentatie* p : s->Presentaties) p->Stijl = 0;
  }
  for (TKnooppunt* k : net.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) != ekAansluiting)
        for (TKardonObjectPresentatie* p : e->Presentaties) p->Stijl = 0;
}

TEST_F(Schakeldialogen, AnUntouchedOKOnEveryElementAndSwitchChangesNothing) {
  ui.Strict = false;  // the warnings some objects raise are answered as nobody would
  const auto controleer = [this](TNetwerk& n, int minimaal) {
    AlsDeDialogenBewaren(n);
    const auto voor = fileformat_test::RecordNetwork(n);
    const std::string bestand = Bewaard(n, "voor.wnf");
    EXPECT_GE(OkOpAlles(n), minimaal);
    EXPECT_THAT(Verschillen(voor, n), IsEmpty());
    EXPECT_EQ(Bewaard(n, "na.wnf"), bestand);
  };
  for (const char* naam : {"lv-example.wnf", "mv-example.wnf"}) {
    SCOPED_TRACE(naam);
    TNetworkHolder n;
    OpenVoorbeeld(*n, naam);
    controleer(*n, 2);
  }
  fileformat_test::TObjectRoundTripNetwork rond;
  AlsGetekend(rond.t->net);
  controleer(rond.t->net, 1);
}

}  // namespace
}  // namespace wexa::editors_test
