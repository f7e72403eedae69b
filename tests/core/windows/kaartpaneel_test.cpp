// The map window's side panel and its window commands as data: the bands and their labels,
// what a slider or swatch changes, default settings, and the ribbon's command table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/demoresultaten.h"
#include "core/windows/map/kaartacties.h"
#include "core/windows/map/kaartpaneel.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/routaraoptiesdialoog.h"
#include "core/windows/map/scenepoort.h"
#include "platform/uifake.h"
#include "kaartnepvenster.h"
#include "lusserver.h"
#include "testpaths.h"

namespace wexa {
namespace kaartpaneel_test {
namespace {

TEST(KaartPaneel, BandsAndTheirLabels) {
  struct Geval {
    bool knoop;
    int32_t a, b;
    TBand band;
    const char* label;
  };
  for (const Geval& g : {
           Geval{false, 0, 70, {0, 70}, "0 - 70 %"},
           Geval{false, 90, 20, {20, 90}, "20 - 90 %"},
           Geval{false, 40, 40, {40, 40}, "40 - 40 %"},  // one value
           Geval{false, 30, 150, {30, kOpenBovengrens}, ">= 30 %"},
           Geval{true, 100, 100, {100, 100}, "100 - 100 %"},
           Geval{true, 130, 130, {130, kOpenBovengrens}, ">= 130 %"},
           Geval{true, 70, 70, {0, kOpenBovengrens}, ">= 0 %"},
           Geval{true, 70, 130, {0, 130}, "<= 130 %"},
           Geval{true, 130, 95, {95, kOpenBovengrens}, ">= 95 %"},
           Geval{true, 70, 105, {0, 105}, "<= 105 %"},
       }) {
    const TBand b = g.knoop ? KnoopBand(g.a, g.b) : TakBand(g.a, g.b);
    EXPECT_EQ(b, g.band) << g.a << " " << g.b;
    EXPECT_EQ(g.knoop ? KnoopBandTekst(b) : TakBandTekst(b), g.label) << g.a << " " << g.b;
  }
}

struct Kaart {
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  Kaart() {
    ZetTegelSchema(kaart.Beeld, 0);
    opties.CoordSysteem = 0;
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.Scene = &scene;
    kaart.FormShow(1000, 600);
    InitPanelControls(kaart, kaart.Paneel);
    scene.Oproepen.clear();
  }
  TPaneelWerk Schuif(const char* naam, int32_t positie) {
    return TrackBarChange(kaart, kaart.Paneel, naam, positie);
  }
};

TEST(KaartPaneel, SlidersStoreTheirSettingAndRebuildOnlyWhatHangsOnThem) {
  Kaart k;
  TKaartPaneel& p = k.kaart.Paneel;
  // The line width: crossing 0 rebuilds the scene, a step beside it only the buffers.
  EXPECT_EQ(k.Schuif("TrackBarLijndikte", 1), TPaneelWerk::Scene);
  EXPECT_EQ(k.Schuif("TrackBarLijndikte", 2), TPaneelWerk::Buffers);
  EXPECT_EQ(k.Schuif("TrackBarLijndikte", 0), TPaneelWerk::Scene);
  EXPECT_EQ(k.opties.Lijndikte, 0);
  // A full veil hides the map; the tile grid comes back once, on the way down.
  EXPECT_EQ(k.Schuif("TrackBarSluier", 255), TPaneelWerk::Tekenen);
  EXPECT_EQ(k.Schuif("TrackBarSluier", 200), TPaneelWerk::Raster);
  EXPECT_EQ(k.Schuif("TrackBarSluier", 150), TPaneelWerk::Tekenen);
  EXPECT_EQ(k.opties.Transparantie, 150);
  EXPECT_EQ(k.kaart.SceneStaat.TrackBarSluier, 150);
  // The lock moves the height bar with the width bar; both settings are stored.
  p.Vergrendel = true;
  k.Schuif("TrackBarStaafBreedte", 140);
  EXPECT_EQ(p.TrackBarStaafHoogte, 140);
  EXPECT_EQ(k.opties.StaafjesBreedte, 140);
  EXPECT_EQ(k.opties.StaafjesHoogte, 140);
  p.Vergrendel = false;
  k.Schuif("TrackBarStaafHoogte", 60);
  EXPECT_EQ(k.opties.StaafjesBreedte, 140);
  EXPECT_EQ(k.opties.StaafjesHoogte, 60);
  // The load-flow filter bands reach the scene and their labels.
  k.Schuif("TrackBar2", 150);
  EXPECT_EQ(p.Label11, ">= 0 %");
  EXPECT_EQ(k.kaart.SceneStaat.TakFilterBovengrens, kOpenBovengrens);
  k.Schuif("TrackBar3", 130);
  k.Schuif("TrackBar4", 70);
  EXPECT_EQ(p.Label13, "<= 130 %");
  EXPECT_EQ(k.kaart.SceneStaat.KnoopFilterOndergrens, 0);
  // The colour range of the loading: the scene's scale follows.
  k.Schuif("TrackBar9", 100);
  k.Schuif("TrackBar8", 20);
  EXPECT_EQ(p.Label9, "20 - 100 %");
  EXPECT_DOUBLE_EQ(k.kaart.SceneStaat.MinPuValue, 0.2);
  EXPECT_DOUBLE_EQ(k.kaart.SceneStaat.MaxPuValue, 1.0);
  // Every change is drawn; an unknown bar and the show's own positions do nothing.
  EXPECT_GT(k.scene.Aantal("Render"), 8);
  const size_t voor = k.scene.Oproepen.size();
  EXPECT_EQ(k.Schuif("TrackBarOnbekend", 3), TPaneelWerk::Niets);
  p.bFormShowing = true;
  EXPECT_EQ(k.Schuif("TrackBarTekst", 300), TPaneelWerk::Niets);
  EXPECT_EQ(k.scene.Oproepen.size(), voor);
  EXPECT_NE(k.opties.Tekstgrootte, 300);
}

TEST(KaartPaneel, SwatchesStoreTheirColour) {
  Kaart k;
  EXPECT_EQ(KleurPanelClick(k.kaart, k.kaart.Paneel, "KleurPanelSluier", 0x123456), TPaneelWerk::Tekenen);
  EXPECT_EQ(k.opties.LaagKleur, 0x123456u);
  EXPECT_EQ(k.kaart.SceneStaat.SluierKleur, 0x123456u);
  EXPECT_EQ(KleurPanelClick(k.kaart, k.kaart.Paneel, "KleurPanelKnoopFilterNIET", 0xFF), TPaneelWerk::Scene);
  EXPECT_EQ(k.opties.KnoopFilterKleurNiet, 0xFFu);
  EXPECT_EQ(KleurPanelClick(k.kaart, k.kaart.Paneel, "KleurPanelAnders", 1), TPaneelWerk::Niets);
}

TEST(KaartCommandos, DefaultSettingsSwitchTheViewsOffAndPutThePanelBack) {
  Kaart k;
  TKaartVenster& v = k.kaart;
  for (const char* n : {"SelectionOnlyActn", "FotosActn", "PatroonViewActn", "KnptRouteActn", "EditModeActn"})
    v.Acties[n].Checked = true;
  k.Schuif("TrackBar2", 120);
  k.Schuif("TrackBarBolletjes", 150);
  k.opties.Transparantie = 20;
  EXPECT_TRUE(v.Uitvoeren("DefaultActn"));
  for (const char* n : {"SelectionOnlyActn", "FotosActn", "PatroonViewActn", "KnptRouteActn", "EditModeActn"})
    EXPECT_FALSE(v.Acties[n].Checked) << n;
  EXPECT_EQ(k.opties.Transparantie, 130);
  EXPECT_EQ(k.opties.BolletjesGrootte, 60);
  EXPECT_EQ(v.TrackBarBolletjes, 60);
  EXPECT_EQ(k.opties.TekstKleur, 0xFFFFFFu);
  EXPECT_EQ(v.Paneel.TrackBar1, 0);
  EXPECT_EQ(v.Paneel.TrackBar2, 70);
  EXPECT_EQ(v.SceneStaat.TakFilterBovengrens, 70);
  EXPECT_EQ(v.Paneel.Label7, "80 - 120 %");
  // Without a network window: the outermost view, no scene built, drawn.
  EXPECT_EQ(v.Beeld.zl, v.Beeld.MaxZoomlevel);
  EXPECT_GT(k.scene.Aantal("Render"), 0);
}

// After the options dialog each change takes its effect: another cache or coordinate system
// asks for a new start and closes the window; multisampling or fog make the view anew; another
// photo service may be asked for photos again; a colour of the search texts only draws.
TEST(KaartCommandos, TheOptionsTakeEffectAsTheyChanged) {
  struct Geval {
    const char* naam;
    std::function<void(TRZOptions&)> wijzig;
    bool opnieuwStarten, beeld, fotos, scene, raster;
  };
  const Geval gevallen[] = {
      {"coordinates", [](TRZOptions& o) { o.CoordSysteem = 1; }, true, false, false, false, false},
      {"cache", [](TRZOptions& o) { o.MapTileCache = "/elders"; }, true, false, false, false, false},
      {"multisampling", [](TRZOptions& o) { o.AntiAliasingLevel = 4; }, false, true, false, false, true},
      {"fog", [](TRZOptions& o) { o.Fog = !o.Fog; }, false, true, false, false, true},
      {"inactive colour", [](TRZOptions& o) { o.InactiefNetKleur = 0x123456; }, false, false, false, true, false},
      {"map style", [](TRZOptions& o) { o.WGS84MapStyle = 1; }, false, false, false, false, true},
      {"photo layer", [](TRZOptions& o) { o.WMSLayer = "ander"; }, false, false, true, false, true},
      {"search colour", [](TRZOptions& o) { o.ZoekTekstKleur = 0x0000FF; }, false, false, false, false, false},
  };
  for (const Geval& g : gevallen) {
    Kaart k;
    TKaartVenster& v = k.kaart;
    TScriptedUserInterface ui;
    TUserInterfaceScope scope{ui};
    int sluit = 0, beeld = 0, fotos = 0;
    v.Sluiten = [&] { ++sluit; };
    v.HerstelBeeld = [&] { ++beeld; };
    v.FotosOpnieuw = [&] { ++fotos; };
    v.FotoTilesAvailable = false;  // the photo service failed before
    v.ToonOpties = [&] { return g.wijzig(k.opties), true; };
    int tegels = 0;
    v.TegelsNodig = [&] { ++tegels; };
    k.scene.Oproepen.clear();
    if (g.opnieuwStarten) ui.AnswerMessage(mrOk);
    EXPECT_TRUE(v.Uitvoeren("RZOptiesActn")) << g.naam;
    EXPECT_EQ(sluit, g.opnieuwStarten ? 1 : 0) << g.naam;
    if (g.opnieuwStarten) {
      ASSERT_FALSE(ui.Asked.empty()) << g.naam;
      EXPECT_EQ(ui.Asked.back().Text, "Routara dient opnieuw te worden gestart.") << g.naam;
    }
    EXPECT_EQ(beeld, g.beeld ? 1 : 0) << g.naam;
    EXPECT_EQ(fotos, g.fotos ? 1 : 0) << g.naam;
    EXPECT_EQ(v.FotoTilesAvailable, g.fotos) << g.naam;
    EXPECT_EQ(k.scene.Aantal("BuildScene") > 0, g.scene || g.raster) << g.naam;
    EXPECT_EQ(tegels > 0, g.raster) << g.naam;
    EXPECT_EQ(k.scene.Aantal("Render") > 0, !g.opnieuwStarten) << g.naam;
  }
}

TEST(KaartCommandos, HelpExitAndOptionsGoThroughTheWindowAndTheRadioPairStaysOne) {
  Kaart k;
  TKaartVenster& v = k.kaart;
  int help = 0, sluit = 0, opties = 0;
  v.ToonHelp = [&] { ++help; };
  v.Sluiten = [&] { ++sluit; };
  v.ToonOpties = [&] { return ++opties, false; };
  EXPECT_TRUE(v.Uitvoeren("HelpActn"));
  EXPECT_TRUE(v.Uitvoeren("RZExitActn"));
  // "Schema editor" goes back to the main window.
  int hoofd = 0;
  v.ToonHoofdvenster = [&] { ++hoofd; };
  EXPECT_TRUE(v.Uitvoeren("ReturnKardonActn"));
  EXPECT_EQ(hoofd, 1);
  k.scene.Oproepen.clear();
  EXPECT_TRUE(v.Uitvoeren("RZOptiesActn"));
  EXPECT_EQ(k.scene.Aantal("BuildScene"), 0);  // cancelled: nothing rebuilt
  EXPECT_EQ(help + sluit + opties, 3);
  // The search runs what the location search gives the window.
  int zoek = 0;
  v.ToonZoeken = [&] { ++zoek; };
  v.Acties["ZoekenActn"].Enabled = true;
  EXPECT_TRUE(v.Uitvoeren("ZoekenActn"));
  EXPECT_EQ(zoek, 1);
  // The colour range shows one quantity: choosing one twice keeps it on, the other off.
  v.Acties["ColorRangeUActn"].Enabled = v.Acties["ColorRangeLoadActn"].Enabled = true;
  v.Uitvoeren("ColorRangeLoadActn");
  v.Acties["ColorRangeUActn"].Enabled = v.Acties["ColorRangeLoadActn"].Enabled = true;
  v.Uitvoeren("ColorRangeLoadActn");
  EXPECT_TRUE(v.Acties["ColorRangeLoadActn"].Checked);
  EXPECT_FALSE(v.Acties["ColorRangeUActn"].Checked);
}

TEST(KaartRibbon, EveryButtonOfTheLayoutIsBoundToAnActionWithItsCaption) {
  const TRibbonIndeling& r = KaartRibbonIndeling();
  std::set<std::string_view> namen(KaartActieNamen().begin(), KaartActieNamen().end());
  auto knop = [&](int32_t id) {
    const TRibbonCommando* c = ZoekKaartRibbonKnop(id);
    ASSERT_NE(c, nullptr) << id;
    ASSERT_EQ(c->Soort, TRibbonCommandoSoort::Actie) << id;
    EXPECT_TRUE(namen.count(c->Doel)) << c->Doel;
  };
  for (int32_t id : r.SnelToegang) knop(id);
  for (int32_t id : r.ApplicatieMenu)
    if (id) knop(id);
  for (const TRibbonTab& t : r.Tabs) {
    EXPECT_EQ(ZoekKaartRibbonKnop(t.LabelID)->Soort, TRibbonCommandoSoort::Label);
    for (const TRibbonGroep& g : t.Groepen)
      for (const TRibbonKnop& k : g.Knoppen) {
        knop(k.ID);
        for (int32_t m : k.Menu)
          if (m) knop(m);
      }
  }
  EXPECT_EQ(ZoekKaartRibbonKnop(1006)->Caption, "Zoomen");   // the window's caption
  EXPECT_EQ(ZoekKaartRibbonKnop(1008)->Caption, "Objecten");  // keeps its default label
  EXPECT_EQ(ZoekKaartRibbonKnop(1002), nullptr);
  // What cannot run yet is not offered as working.
  EXPECT_TRUE(IsKaartActieGebouwd("ZoomInActn"));
  EXPECT_FALSE(IsKaartActieGebouwd("DoraZiradezActn"));
  EXPECT_TRUE(IsKaartActieGebouwd("KnptRouteActn"));
  EXPECT_TRUE(IsKaartActieGebouwd("ZoekenActn"));
  EXPECT_TRUE(IsKaartActieGebouwd("OntladingsViewActn"));
}

TEST(KaartOpties, TheDialogShowsTheWorkingCopyAndWritesBackOnOK) {
  TRZOptions inForce;
  inForce.AntiAliasingLevel = 260;
  inForce.KnptTekstView = 2;
  inForce.CoordSysteem = 0;
  TRoutaraOptiesDialoog d;
  d.ZetKwaliteiten({2, 4, 8});
  d.SetUp(inForce);
  EXPECT_EQ(d.Kwaliteiten, (std::vector<std::string>{"0", "2", "4", "8"}));
  EXPECT_EQ(d.KwaliteitIndex, 2);  // 260 mod 256: "4"
  EXPECT_FALSE(d.ViewKardon);
  EXPECT_FALSE(d.ViewNaam);
  EXPECT_TRUE(d.ViewID);
  EXPECT_TRUE(d.ExtraTab);
  EXPECT_TRUE(d.ProxyEnabled());
  // Without 2-sample support only "0", and the box is off; a level it lacks picks "0".
  TRoutaraOptiesDialoog zonder;
  zonder.ZetKwaliteiten({4});
  zonder.SetUp(inForce);
  EXPECT_EQ(zonder.Kwaliteiten, std::vector<std::string>{"0"});
  EXPECT_FALSE(zonder.KwaliteitEnabled());
  EXPECT_EQ(zonder.KwaliteitIndex, 0);
  // OK: switching to WGS84 with neither name box keeps the label view; the rest is written.
  d.RD = false;
  d.ViewID = false;
  d.WGS84MapStyle = 2;
  d.MapTileCache = "/tmp/kaart";
  d.KwaliteitIndex = 3;
  d.OK(inForce);
  EXPECT_EQ(inForce.CoordSysteem, 1);
  EXPECT_EQ(inForce.KnptTekstView, 2);
  EXPECT_EQ(inForce.WGS84MapStyle, 2);
  EXPECT_EQ(inForce.AntiAliasingLevel, 8);
  EXPECT_EQ(inForce.MapTileCache, "/tmp/kaart");
  EXPECT_FALSE(d.KaartStijlEnabled() == d.ProxyEnabled());
  // A folder that is not there is named; blank or existing is fine.
  EXPECT_EQ(MapBestaatNietTekst("/bestaat/niet"), "Map /bestaat/niet bestaat niet.");
  EXPECT_EQ(MapBestaatNietTekst("  "), "");
  EXPECT_EQ(MapBestaatNietTekst(testpaths::BinaryDir()), "");
}

TEST(KaartOpties, TheConnectionTestAsksOnlyWhatIsSetAndNeverHangs) {
  // Nothing set: nothing asked, the address unknown and both services off.
  EXPECT_EQ(VerbindingsTestTekst({}),
            "Extern IP: onbekend\r\nToegang mapping service: Nee\r\nToegang geocoding service: Nee");
  test::TLusServer server([](const std::string& v) {
    if (v.find("GET /ip?format=json") != std::string::npos)
      return test::TLusServer::Http(200, "application/json", "{\"ip\":\"192.0.2.7\"}");
    if (v.find("mapping.asmx") != std::string::npos) return test::TLusServer::Http(200, "text/xml", "<ok/>");
    return test::TLusServer::Http(500, "text/plain", "fout");
  });
  TVerbindingsTest t;
  t.IPDienst = server.Adres + "/ip";
  t.DienstBasis = server.Adres;
  EXPECT_EQ(VerbindingsTestTekst(t), "Extern IP: {\"ip\":\"192.0.2.7\"}\r\nToegang mapping service: Ja\r\n"
                                     "Toegang geocoding service: Nee");
  // A port where nothing listens: refused within the time-out.
  t.IPDienst = "http://127.0.0.1:1/ip";
  t.DienstBasis = "http://127.0.0.1:1";
  t.TijdMs = 2000;
  EXPECT_NE(VerbindingsTestTekst(t).find("Extern IP: onbekend"), std::string::npos);
}

// A marked network: two loads on one node, a branch with its flows in remarks.
struct DemoNet {
  TNetwerk* n = CreateNetwork();
  TKnooppunt *a = CreateNode(n), *b = CreateNode(n);
  TBelasting *l1 = CreateLoad(b), *l2 = CreateLoad(b);
  TTak* t = CreateBranch(n, 2, a, b);
  DemoNet() {
    n->KnoopLijst = {a, b};
    n->TakLijst = {t};
    // Objects without presentations count as deleted unless forced.
    a->ForceUndeleted = b->ForceUndeleted = t->ForceUndeleted = true;
    for (TBelasting* l : {l1, l2}) {
      l->_Closed = true;
      l->ForceUndeleted = true;
      if (std::find(b->ElementLijst.begin(), b->ElementLijst.end(), l) == b->ElementLijst.end())
        b->ElementLijst.push_back(l);
    }
    a->Unom = b->Unom = 0.4;
    n->Commentaar.Add("halvor=Promotion");
    for (int i = 1; i <= 9; ++i) {
      b->Bijzonderheden.Add("P_case" + std::to_string(i) + "=" + std::to_string(100 * i));
      t->Bijzonderheden.Add("Pflow_case" + std::to_string(i) + "=" + (i == 3 ? "-50" : std::to_string(10 * i)));
    }
  }
  ~DemoNet() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

TEST(KaartDemo, RemarksBecomeALoadFlowOverNineStepsAllOrNothing) {
  {
    DemoNet d;
    test::TNepKaartVenster v(d.n);
    std::string fout;
    ASSERT_EQ(MaakDemoResultaten(v, fout), TDemoUitkomst::Geschreven);
    EXPECT_TRUE(v.ResultMode);
    EXPECT_EQ(v.Resultaat, bLF);
    EXPECT_EQ(d.n->LFSubResultaat, sbLFp);
    ASSERT_NE(d.n->LFResult, nullptr);
    EXPECT_EQ(d.n->LFResult->ViewIndex, 1);
    for (TBelasting* l : {d.l1, d.l2}) {  // both loads of the node take its powers
      ASSERT_NE(l->LFResult, nullptr);
      EXPECT_FLOAT_EQ(l->LFResult->P[1], 100);
      EXPECT_FLOAT_EQ(l->LFResult->P[9], 900);
      EXPECT_FLOAT_EQ(l->LFResult->P[0], 0);  // entry 0 stays empty
    }
    ASSERT_NE(d.t->LFResult, nullptr);
    EXPECT_FLOAT_EQ(d.t->LFResult->P1[3], 50);
    EXPECT_FLOAT_EQ(d.t->LFResult->P2[3], -50);
    EXPECT_FLOAT_EQ(d.b->LFResult->Umod[4], 0.4f);
    EXPECT_TRUE(d.t->LFResult->Berekend[9]);
  }
  {
    // A bad value in a later step: nothing is written, and the line is named.
    DemoNet d;
    d.t->Bijzonderheden.Clear();
    for (int i = 1; i <= 9; ++i) d.t->Bijzonderheden.Add("Pflow_case" + std::to_string(i) + "=" + (i == 5 ? "veel" : "1"));
    test::TNepKaartVenster v(d.n);
    std::string fout;
    EXPECT_EQ(MaakDemoResultaten(v, fout), TDemoUitkomst::Fout);
    EXPECT_EQ(fout, "Pflow_case5=veel");
    EXPECT_EQ(d.n->LFResult, nullptr);
    EXPECT_EQ(d.l1->LFResult, nullptr);
    EXPECT_FALSE(v.ResultMode);
  }
  {
    // Not marked (the value is compared as stored): untouched.
    DemoNet d;
    d.n->Commentaar.Clear();
    d.n->Commentaar.Add("Halvor=promotion");
    test::TNepKaartVenster v(d.n);
    std::string fout;
    EXPECT_EQ(MaakDemoResultaten(v, fout), TDemoUitkomst::GeenDemo);
    EXPECT_EQ(d.n->LFResult, nullptr);
  }
}

}  // namespace
}  // namespace kaartpaneel_test
}  // namespace wexa
