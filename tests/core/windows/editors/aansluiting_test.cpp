// The house-connection dialog's logic: the confirmations of OK over a table of connections,
// the figures its pages show (group power, charging power, currents, the PV cable's voltage
// drop, the battery's DC power), a node of 0 kV, the conductor mapping, and an untouched OK on
// every house connection of the round-trip network and both examples.
#include "core/engineering/impedanties.h"
#include "core/engineering/teksthulp.h"
#include "core/model/options.h"
#include "core/model/typecopy.h"
#include "core/model/typelists.h"
#include "core/windows/editors/faansluiting.h"
#include "editorsopzet.h"

namespace wexa::editors_test {
namespace {

class AansluitingDialoog : public EditorsTest {
 protected:
  TAansluiting* Aansluiting(double unom = 0.4) {
    TKnooppunt* k = net.Knoop("K", unom);
    auto* a = net.Element<TAansluiting>(k, ekAansluiting);
    a->Kabeltype->Naam = "4x10Cu";
    a->Kabeltype->r_g = 1.83;
    a->Kabeltype->Unom = 0.4;
    a->Lengte = 15;
    return a;
  }
  void Open(TAansluiting& a) {
    d.Setup(a, static_cast<TElementPresentatie*>(a.Presentaties.front()), net.net, true, false);
    d.FormShow();
  }
  // The texts of the boxes one OK shows, every box answered OK.
  std::vector<std::string> Meldingen(bool& geslaagd) {
    ui.Strict = false;
    ui.Asked.clear();
    TOkGang ok;
    d.OkButtonClick(ok);
    geslaagd = ok.Ok();
    std::vector<std::string> teksten;
    for (const auto& a : ui.Asked) teksten.push_back(a.Text);
    return teksten;
  }
  TKleinNet net;
  TAansluitingDialoog d;
};

TEST_F(AansluitingDialoog, OkConfirmsWhatTheConnectionValueContradicts) {
  const std::string fase = "De aansluitwaarde correspondeert niet met de fasekeuze.";
  const std::string fasen = "De aansluitwaarde correspondeert niet met de fasenkeuze.";
  const std::string beveiliging = "De beveiligingswaarde correspondeert niet met de aansluitwaarde.";
  const std::string last = "De belastingstroom is groter dan de aansluitwaarde.";
  const std::string opwek = "De opwekkingstroom is groter dan de aansluitwaarde.";
  struct TGeval {
    const char* naam;
    int8_t fasen;
    const char* waarde;
    double zekering;  // A
    double lastKW, opwekKW, accuKW;  // per phase
    std::vector<std::string> verwacht;
  };
  const std::vector<TGeval> gevallen = {
      {"groot on one phase", 1, "groot", 0, 100, 100, 0, {fase}},
      {"three-phase value on L1", 1, "3 x 25 A", 0, 0, 0, 0, {fase}},
      {"one-phase value on three", 4, "1 x 35 A", 0, 0, 0, 0, {fasen}},
      {"63 A fuse on 3 x 25 A", 4, "3 x 25 A", 63, 0, 0, 0, {beveiliging}},
      {"40 A fuse on 3 x 25 A", 4, "3 x 25 A", 40, 0, 0, 0, {}},
      {"load and generation above the rating", 4, "3 x 25 A", 0, 30, 30, 0, {last, opwek}},
      {"a battery alone", 4, "3 x 25 A", 0, 0, 0, 100, {}},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TAansluiting* a = Aansluiting();
    a->Fasen = g.fasen;
    a->Aansluitwaarde = g.waarde;
    a->Smeltveiligheidtype->Naam = g.zekering > 0 ? "Zekering" : "";
    a->Smeltveiligheidtype->Inom = g.zekering;
    a->Belasting.Aanwezig = g.lastKW > 0;
    a->Belasting.Pa = a->Belasting.Pb = a->Belasting.Pc = g.lastKW / 1000;
    a->Opwekking.Aanwezig = g.opwekKW > 0;
    a->Opwekking.Pa = a->Opwekking.Pb = a->Opwekking.Pc = g.opwekKW / 1000;
    a->Accu.Aanwezig = g.accuKW > 0;
    a->Accu.Pref = g.accuKW / 1000;
    a->Accu.Inverter.Pnom = g.accuKW / 1000;
    a->Accu.Capaciteit = g.accuKW / 1000;
    a->Accu.Crate = 1;
    Open(*a);
    bool geslaagd = false;
    EXPECT_EQ(Meldingen(geslaagd), g.verwacht);
  }
}

// Address, place, postcode and connection value are stored between apostrophes, every
// apostrophe in them written as "_": a text typed with one is refused as a name with one is,
// the others are taken, and nothing reaches the connection until it is gone.
TEST_F(AansluitingDialoog, ATextWithAnApostropheIsRefusedAsANameIs) {
  struct TGeval {
    const char* veld;
    std::string TAansluiting::*waarde;
    const char* tekst;
  };
  const TGeval gevallen[] = {
      {"Adres", &TAansluiting::Adres, "'t Hofje 3"},
      {"Woonplaats", &TAansluiting::Woonplaats, "'s-Hertogenbosch"},
      {"Postcode", &TAansluiting::Postcode, "52'11 AB"},
      {"Aansluitwaarde", &TAansluiting::Aansluitwaarde, "3'x25A"},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.veld);
    TAansluiting* a = Aansluiting();
    a->Aansluitwaarde = "3 x 25 A";
    a->Fasen = 4;
    Open(*a);
    const auto typ = [&](const char* veld, const std::string& tekst) {
      if (std::string(veld) == "Adres") d.Adres.Tekst = tekst;
      if (std::string(veld) == "Woonplaats") d.Woonplaats.Tekst = tekst;
      if (std::string(veld) == "Postcode") d.Postcode.Tekst = tekst;
      if (std::string(veld) == "Aansluitwaarde") d.Aansluitwaarde.Tekst = tekst;
    };
    typ(g.veld, g.tekst);
    const std::string voor = (*a).*g.waarde;
    bool geslaagd = true;
    EXPECT_EQ(Meldingen(geslaagd), std::vector<std::string>{std::string(g.veld) + " bevat quote(s)."});
    EXPECT_FALSE(geslaagd);
    EXPECT_EQ((*a).*g.waarde, voor);
    std::string zonder = g.tekst;
    zonder.erase(zonder.find('\''), 1);
    typ(g.veld, zonder);
    EXPECT_THAT(Meldingen(geslaagd), testing::Not(testing::Contains(testing::HasSubstr("quote"))));
    EXPECT_TRUE(geslaagd);
    EXPECT_EQ((*a).*g.waarde, zonder);
  }
}

TEST_F(AansluitingDialoog, MissingTypesAreBothReportedAndNothingIsCopiedBack) {
  TAansluiting* a = Aansluiting();
  a->Aansluitwaarde = "1 x 35 A";
  a->Kabeltype->Naam.clear();
  a->SA.Aanwezig = true;
  a->SA.Belastingtype->Naam.clear();
  const double lengte = a->Lengte;
  Open(*a);
  d.Lengte.Typ("20");
  bool geslaagd = true;
  const std::vector<std::string> meldingen = Meldingen(geslaagd);
  ASSERT_EQ(meldingen.size(), 2u);
  EXPECT_EQ(meldingen[0].rfind("Kabeltype niet ingevuld.", 0), 0u) << meldingen[0];
  EXPECT_EQ(meldingen[1], "Belastingtype niet ingevuld.");
  EXPECT_FALSE(geslaagd);
  EXPECT_EQ(a->Lengte, lengte);
  EXPECT_EQ(d.W.Edit->Lengte, 20);  // the working copy holds what was read
}

// A connection refused for want of a cable type is told where a new one takes its cable from
// when the options' first cable set gives none: empty, or naming a type the library lacks for
// the node's voltage; a set the library answers adds nothing.
TEST_F(AansluitingDialoog, WithoutACableTypeTheRefusalNamesTheEmptyFirstSetAndWhereToFillIt) {
  const std::string plaats = "Opties | Netwerk | Objectconfiguraties | Aansluiting | Kabel";
  const std::string bewaard = ProgramOptions->Wexa_DefaultAansluitingKabeltypeNaam[1];
  CableTypes.push_back(new TKabeltype());
  CableTypes.back()->Naam = "4x16 Cu";
  CableTypes.back()->Unom = 0.4;
  struct TGeval {
    const char* set;
    const char* reden;  // empty: no note
  };
  for (const TGeval& g : {TGeval{"", "Kabeltype van betreffende standaardaansluiting niet ingevuld!"},
                          TGeval{"onbekend", "Kabeltype van betreffende standaardaansluiting onbekend!"},
                          TGeval{"4x16 Cu", ""}}) {
    SCOPED_TRACE(g.set);
    ProgramOptions->Wexa_DefaultAansluitingKabeltypeNaam[1] = g.set;
    TAansluiting* a = Aansluiting();
    a->Kabeltype->Naam.clear();
    Open(*a);
    bool geslaagd = true;
    const std::vector<std::string> meldingen = Meldingen(geslaagd);
    EXPECT_FALSE(geslaagd);
    ASSERT_FALSE(meldingen.empty());
    const std::string& m = meldingen.front();
    if (*g.reden == 0) {
      EXPECT_EQ(m, "Kabeltype niet ingevuld.");
    } else {
      EXPECT_NE(m.find(g.reden), std::string::npos) << m;
      EXPECT_NE(m.find(plaats), std::string::npos) << m;
    }
  }
  ProgramOptions->Wexa_DefaultAansluitingKabeltypeNaam[1] = bewaard;
  delete CableTypes.back();
  CableTypes.pop_back();
}

TEST_F(AansluitingDialoog, PagesShowTheirFigures) {
  EXPECT_NEAR(LaadpuntVermogen(LaadpuntJaarverbruik(0)), 5.6, 1e-9);
  EXPECT_NEAR(LaadpuntVermogen(LaadpuntJaarverbruik(5)), 25.1, 1e-9);
  EXPECT_NEAR(LaadpuntVermogen(3000), 19.1, 1e-9);
  TBelastingType sa;
  sa.JaarVerbruik[1] = 3500;
  sa.Alfa[1] = 0.2;
  sa.Beta[1] = 2;
  EXPECT_NEAR(LoadTypeMaxPower(&sa, 1, 1), 119.02, 0.005);
  EXPECT_NEAR(LoadTypeMaxPower(&sa, 1, 10), 381.2, 0.05);
  sa.JaarVerbruik[1] = -3500;
  EXPECT_NEAR(LoadTypeMaxPower(&sa, 1, 1), -119.02, 0.005);

  TAansluiting* a = Aansluiting();
  a->Fasen = 4;
  a->Laadpunt.P = 0.011;
  a->Koken.P = 0.002;
  a->PV.Inverter.Pnom = 0.012;
  a->PV.Kabel.Doorsnede = 6;
  a->PV.Kabel.Lengte = 10;
  a->PV.Inverter.Qregeling.Taktiek = 2;
  for (TRendementType* t : {a->Accu.Inverter.OplaadRendementType, a->Accu.Inverter.OntlaadRendementType})
    for (int i = 0; i < 5; ++i) t->Input[i + 1] = 0.2 * (i + 1), t->Output[i + 1] = 95;
  a->Accu.Inverter.Pnom = 0.005;
  a->Accu.Pref = 0.005;
  *a->SA.Belastingtype = TBelastingType();
  a->SA.Belastingtype->Naam = "Woning";
  a->SA.Belastingtype->JaarVerbruik[1] = 3500;
  a->SA.Belastingtype->Alfa[1] = 0.2;
  a->SA.Belastingtype->Beta[1] = 2;
  a->SA.Aantal = 10;
  Open(*a);
  // A charging-point class has the one name every list and text gives it.
  ASSERT_GE(d.LaadpuntType.Items.size(), DwellingLoadClasses.size());
  EXPECT_EQ(d.LaadpuntType.Items[3], "EV 2-onder-1-kap woning");
  for (size_t i = 0; i < DwellingLoadClasses.size(); ++i)
    EXPECT_EQ(d.LaadpuntType.Items[i], DwellingLoadClassText(DwellingLoadClasses[i]));
  EXPECT_EQ(d.LaadpuntI.Tekst, "(I: 3 * 16 A)");
  EXPECT_EQ(d.PVdU.Tekst, "dU: 1 V bij 4,0 kW per fase");
  EXPECT_FALSE(d.PVFasenLijst.Zichtbaar);  // 12 kW hangs on all three phases
  EXPECT_EQ(d.PVDefaultFasen.Tekst, "driefasen");
  EXPECT_EQ(d.PVQInLabel.Tekst, "P [pu]");
  EXPECT_TRUE(d.PVQCurve.Zichtbaar);
  EXPECT_EQ(d.AccuPdc.Tekst, "(Pdc: 4,75 kW)");
  EXPECT_EQ(d.SAPmax1.Tekst, "Pmax,1: 119,02 kW");
  EXPECT_EQ(d.SAPmaxn.Tekst, "Pmax,10: 381,2 kW");
  EXPECT_EQ(d.SAPatroonLabel1.Tekst, "Belastingprofiel");
  EXPECT_EQ(d.SAPatroonLabel2.Tekst, "Profiel 2 (n.v.t.)");
  d.AccuPref.Typ("-5");
  d.AccuRendementItemChange();
  EXPECT_EQ(d.AccuPdc.Tekst, "(Pdc: -5,26 kW)");

  // One phase: the full current on it, and 4 kW through 20 m of 2,5 mm² drops 5 V.
  d.Fasen.Kies(1);
  d.PVInverterPnom.Typ("4");
  d.PVDoorsnede.Kies(1);
  d.PVKabelLengte.Typ("20");
  d.FasenRadioGroupClick();
  EXPECT_EQ(d.LaadpuntI.Tekst, "(I: 1 * 48 A)");
  EXPECT_EQ(d.KokenIaccent.Tekst, "(I': 1 * 1,7 A)");
  EXPECT_EQ(d.PVdU.Tekst, "dU: 5 V bij 4,0 kW");
  // A three-phase connection with a small inverter offers its phase, by house number too.
  d.Fasen.Kies(4);
  d.FasenRadioGroupClick();
  EXPECT_TRUE(d.PVFasenLijst.Zichtbaar);
  d.Adres.Tekst = "Dorpsstraat 12b";
  d.PVFasulatorSpeedButtonClick();
  EXPECT_EQ(d.PVFasenLijst.Index, 2);
  d.Adres.Tekst = "Dorpsstraat";
  ui.AnswerMessage(mrCancel);
  d.PVFasulatorSpeedButtonClick();
  EXPECT_EQ(ui.Asked.back().Text, "Huisnummer onbekend.");
}

TEST_F(AansluitingDialoog, ANodeWithoutVoltageShowsNoCurrentsAndStoresNoneOfThem) {
  TAansluiting* a = Aansluiting(0);
  a->Laadpunt.P = 0.011;
  a->Koken.P = 0.002;
  a->PV.Inverter.Pnom = 0.004;
  a->PV.Kabel.Doorsnede = 2.5;
  a->PV.Kabel.Lengte = 20;
  a->PV.Inverter.Uuit = 0.438;
  Open(*a);
  EXPECT_FALSE(d.LaadpuntI.Zichtbaar);
  EXPECT_FALSE(d.KokenI.Zichtbaar);
  EXPECT_FALSE(d.PVdU.Zichtbaar);
  for (const std::string* t : {&d.WarmtepompInomn.Tekst, &d.BelastingFrame.Rijen[0].Edit1.Tekst})
    EXPECT_EQ(t->find("inf"), std::string::npos) << *t;
  bool geslaagd = false;
  Meldingen(geslaagd);
  EXPECT_EQ(a->PV.Inverter.Uuit, 0.438);
}

TEST_F(AansluitingDialoog, ConductorMappingEarthingSetsAndSwitchOffVoltage) {
  ProgramOptions->Wexa_DefaultAansluitingAardingSetNaam[2] = "TN-C-S";
  ProgramOptions->Wexa_DefaultAansluitingAardingS_na[2] = true;
  ProgramOptions->Wexa_DefaultAansluitingAardingS_ma[2] = true;
  ProgramOptions->Wexa_DefaultAansluitingAardingS_aa[2] = false;
  ProgramOptions->Wexa_DefaultAansluitingAardingRa[2] = 5;
  TAansluiting* a = Aansluiting();
  a->Aardingsconfiguratie = "Oude set";
  a->PV.Inverter.Uuit = 0.438;
  Open(*a);
  // A name the options no longer have stands after theirs, chosen, the boxes editable.
  EXPECT_EQ(d.Configuratie.Items, (std::vector<std::string>{"Eigen", "TN-C-S", "Oude set"}));
  EXPECT_EQ(d.Configuratie.Index, 2);
  EXPECT_TRUE(d.Ra.Actief);
  EXPECT_EQ(d.PVUuit.Tekst, "253");
  d.Configuratie.Kies(1);
  d.ConfiguratieRadioGroupClick();
  EXPECT_TRUE(d.s_Nh_PEh.Aan);
  EXPECT_FALSE(d.Ra.Actief);
  // L2 of the cable on the node's h2: the auxiliary bars show, and that is all that changed.
  ProgramOptions->HulpsysteemInFormulieren = 1;
  d.ShowKabelGeleiders();
  EXPECT_FALSE(d.HulpBalken.Zichtbaar);
  d.KiesGeleider(2, 7);
  EXPECT_TRUE(d.HulpBalken.Zichtbaar);
  d.KiesGeleider(2, 4);  // N is not offered
  bool geslaagd = false;
  Meldingen(geslaagd);
  ASSERT_TRUE(geslaagd);
  EXPECT_EQ(a->k[2], 7);
  EXPECT_EQ(a->k[1], 1);
  EXPECT_EQ(a->Ra, 5);
  EXPECT_EQ(a->Aardingsconfiguratie, "TN-C-S");
  EXPECT_EQ(a->PV.Inverter.Uuit, 0.438);  // shown as 253 V, not typed
}

TEST_F(AansluitingDialoog, UntouchedOkOnEveryHouseConnectionChangesNothing) {
  const auto elk = [this](TNetwerk& n) {
    // The line style of a presentation is 0 after every element dialog: done beforehand here.
    for (TKnooppunt* k : n.KnoopLijst)
      for (TElement* e : k->ElementLijst)
        if (GetElementKindCode(e) == ekAansluiting)
          for (TKardonObjectPresentatie* p : e->Presentaties) static_cast<TElementPresentatie*>(p)->Stijl = 0;
    const fileformat_test::TFieldRecord voor = fileformat_test::RecordNetwork(n);
    const std::string bestand = Bewaard(n, "voor.wnf");
    int32_t aantal = 0;
    for (TKnooppunt* k : n.KnoopLijst)
      for (TElement* e : k->ElementLijst)
        if (GetElementKindCode(e) == ekAansluiting) {
          auto* a = static_cast<TAansluiting*>(e);
          SCOPED_TRACE(a->Naam);
          TAansluitingDialoog dialoog;
          dialoog.Setup(*a, a->Presentaties.empty() ? nullptr : static_cast<TElementPresentatie*>(a->Presentaties[0]),
                        n, true, true);
          dialoog.FormShow();
          ui.Strict = false;
          TOkGang ok;
          dialoog.OkButtonClick(ok);
          ++aantal;
        }
    EXPECT_THAT(fileformat_test::RecordDifferences(voor, fileformat_test::RecordNetwork(n), {}), testing::IsEmpty());
    EXPECT_EQ(Bewaard(n, "na.wnf"), bestand);
    return aantal;
  };
  {
    SCOPED_TRACE("round trip");
    fileformat_test::TObjectRoundTripNetwork rond;
    EXPECT_EQ(elk(rond.t->net), 2);
  }
  for (const char* voorbeeld : {"lv-example.wnf", "mv-example.wnf"}) {
    SCOPED_TRACE(voorbeeld);
    TNetworkHolder net;
    OpenVoorbeeld(*net, voorbeeld);
    const int32_t aantal = elk(*net);
    if (std::string(voorbeeld) == "lv-example.wnf") EXPECT_GT(aantal, 0);
  }
}

}  // namespace
}  // namespace wexa::editors_test
