// What the map window keeps across a closing network, a result's colour range and the end of
// a tile pass: no record outlives its network, the colour scale follows the bars the user
// set, and an error the pass ended on stays in the status bar.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/windows/map/kaartpaneel.h"
#include "core/windows/map/kaarttegelstaat.h"
#include "core/windows/map/scenerecords.h"
#include "kaartnepvenster.h"
#include "kaartscenenet.h"
#include "platform/uifake.h"

namespace wexa {
namespace kaartstaat_test {
namespace {

using test::Kaart;
using test::Net;
using test::TNepKaartVenster;

// The records of every kind that points into a network, by name, with their counts.
std::vector<std::pair<const char*, int32_t>> NetwerkRecords(const TKaartScene& s) {
  return {{"TakLines", s.TakLines.Count},         {"UitklapLijnen", s.UitklapLijnen.Count},
          {"PointedLines", s.PointedLines.Count}, {"KnoopCircles", s.KnoopCircles.Count},
          {"Geopunten", s.Geopunten.Count},       {"Mofpunten", s.Mofpunten.Count},
          {"Aansluitpunten", s.Aansluitpunten.Count}, {"DrieDObjects", s.DrieDObjects.Count},
          {"PQAnimatiePunten", s.PQAnimatiePunten.Count}};
}

// A hidden map window whose network closes keeps no record of it: the bars, joints, PQ
// points and route points pointed into the network as much as the lines and circles did.
TEST(KaartNetwerkSluiten, AHiddenWindowKeepsNoRecordOfTheClosingNetwork) {
  Kaart k;
  auto net = std::make_unique<Net>();
  TKnooppunt* a = net->Knoop(155000, 463000);
  TKnooppunt* b = net->Knoop(155100, 463050);
  TTak* t = net->Tak(2, a, b);
  TAansluiting* huis = CreateHouseConnection(b);
  static_cast<TElementPresentatie*>(AddElementPresentation(huis, net->blad))->KnooppuntPresentatie =
      static_cast<TKnooppuntPresentatie*>(b->Presentaties[0]);
  b->ElementLijst.push_back(huis);
  huis->GX = 155110, huis->GY = 463060;
  net->LF(a, {0.97f}, {true});
  net->LF(b, {0.95f}, {true});
  auto venster = std::make_unique<TNepKaartVenster>(net->n);
  net->InResultaat(*venster, bLF);
  k.vensters = {venster.get()};
  k.Toon();
  k.kaart.BuildScene(false);
  TKaartScene& s = k.kaart.SceneRecords;
  // One of each of the rest, as the bars, the pointing, the fans, the route-point editing and
  // the PQ animation put them there.
  Add3DObject(s, 0xC00000FF, 0xC00000FF, 0, 0, 0, 0.1f, 0.5f, 0, false, a, venster.get());
  AddNetworkLines(s.UitklapLijnen, 0, 0, 1, 1, a, nullptr, nullptr, venster.get(), -1);
  AddNetworkLines(s.PointedLines, 0, 0, 1, 1, t, nullptr, nullptr, venster.get(), -1);
  AddGeopunt(s, t, nullptr, 0, 0, 0.5f, venster.get(), -1);
  AddMofpunt(s, t, nullptr, 0, 0, 1, venster.get(), -1);
  AddPQAnimatiePunt(s, 0, 0, 0, 0, 1, t, u'P', -1);
  for (const auto& [naam, aantal] : NetwerkRecords(s)) ASSERT_GT(aantal, 0) << naam;

  k.kaart.Zichtbaar = false;  // the window was closed, which only hides it
  k.kaart.SpanningsNiveausGezet = true;
  k.kaart.RemoveNetwork(venster.get());
  k.vensters.clear();
  venster.reset();
  net.reset();
  for (const auto& [naam, aantal] : NetwerkRecords(s)) EXPECT_EQ(aantal, 0) << naam;
  EXPECT_TRUE(s.DrieDObjects.Items.empty());  // not even stale entries past the count
  EXPECT_EQ(s.gPQAnimatiePuntenAan, 0);
  EXPECT_FALSE(k.kaart.SpanningsNiveausGezet);
  // Shown again with no network: an empty scene, built without touching what went.
  k.Toon();
  k.kaart.BuildScene(false);
  EXPECT_EQ(s.KnoopCircles.Count, 0);
}

// The voltage colour range of a result bounds the bars; the scale keeps following the
// positions the user gave them, and a position outside the new range moves inside it.
TEST(KaartKleurBereik, TheResultBoundsTheBarsAndTheScaleFollowsThem) {
  Kaart k;
  Net net;
  TKnooppunt* a = net.Knoop(155000, 463000);
  net.LF(a, {0.97f}, {true});
  TNepKaartVenster venster(net.n);
  k.vensters = {&venster};
  k.Toon();
  k.kaart.Acties["ColorRangeUActn"].Checked = true;
  TKaartPaneel& p = k.kaart.Paneel;
  struct Geval {
    TBerekening resultaat;
    int32_t bar6, bar7;           // where the user left the bars under a voltage result
    int32_t min, max;             // the bars' range under the result
    double schaalMin, schaalMax;  // the colour scale
  };
  for (const Geval& g : {Geval{bLF, 95, 105, 80, 120, 0.95, 1.05}, Geval{bLF, 110, 85, 80, 120, 0.85, 1.10},
                         Geval{bLS, 90, 110, 80, 120, 0.90, 1.10}, Geval{bFA, 85, 118, 0, 110, 0.85, 1.10}}) {
    net.InResultaat(venster, bLF);
    k.kaart.UpdateActions();
    TrackBarChange(k.kaart, p, "TrackBar6", g.bar6);
    TrackBarChange(k.kaart, p, "TrackBar7", g.bar7);
    net.InResultaat(venster, g.resultaat);
    k.kaart.UpdateActions();
    EXPECT_EQ(p.SpanningBereikMin, g.min) << static_cast<int>(g.resultaat);
    EXPECT_EQ(p.SpanningBereikMax, g.max) << static_cast<int>(g.resultaat);
    EXPECT_DOUBLE_EQ(k.kaart.SceneStaat.MinPuValue, g.schaalMin) << static_cast<int>(g.resultaat);
    EXPECT_DOUBLE_EQ(k.kaart.SceneStaat.MaxPuValue, g.schaalMax) << static_cast<int>(g.resultaat);
    EXPECT_EQ(p.Label7, BereikTekst(p.MinPuValueU, p.MaxPuValueU));
  }
  // The loading range in force: a voltage result leaves its scale alone.
  k.kaart.Acties["ColorRangeUActn"].Checked = false;
  TrackBarChange(k.kaart, p, "TrackBar8", 20);
  TrackBarChange(k.kaart, p, "TrackBar9", 100);
  k.kaart.UpdateActions();
  EXPECT_DOUBLE_EQ(k.kaart.SceneStaat.MinPuValue, 0.2);
  EXPECT_DOUBLE_EQ(k.kaart.SceneStaat.MaxPuValue, 1.0);
}

// The end of a tile pass clears how far the fetching went, not an error it ended on.
TEST(KaartTegelStatus, TheEndOfAPassKeepsTheErrorItEndedOn) {
  Kaart k;
  k.Toon();
  auto o = std::make_unique<TWMSOverlay>();
  o->Visible = true;
  o->LayerTitle = "Kabels";
  o->Zoomlevel = 20;
  k.kaart.WMSOverlayList.push_back(std::move(o));
  TKaartTegelStaat::BouwWMSOverlays(k.kaart);
  TKaartTegelStaat staat;
  auto overlay = [&](bool gelukt) {
    TTegelResultaat r;
    r.Soort = TTegelSoort::Overlay;
    r.Slot = 0;
    r.Gelukt = gelukt;
    r.Gevraagd = true;
    staat.Verwerk(k.kaart, r);
  };
  EXPECT_FALSE(staat.EindeDoorgang(0, 0).has_value());  // nothing happened: left alone
  overlay(true);
  EXPECT_EQ(staat.EindeDoorgang(5, 0).value_or("?"), "");  // progress only: cleared
  for (int i = 0; i < 6; ++i) overlay(false);
  ASSERT_EQ(staat.StatusTekst(), "Error WMS overlay laden");
  EXPECT_EQ(staat.EindeDoorgang(5, 6).value_or(""), "Error WMS overlay laden");
  // No tile at all says so first.
  EXPECT_EQ(staat.EindeDoorgang(0, 6).value_or(""), "Geen kaarttegels: effen achtergrond");
  // A later image of the overlay: progress again, cleared at the end.
  overlay(true);
  EXPECT_EQ(staat.EindeDoorgang(6, 6).value_or("?"), "");

  // Six failed photos: the photos are given up, said once with the last failure's reason,
  // and that stays after the pass.
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ui.Strict = false;
  k.kaart.FotoTilesAvailable = true;
  k.opties.WMSLayer = "Luchtfoto";
  for (int i = 0; i < 6; ++i) {
    TTegelResultaat r;
    r.Soort = TTegelSoort::Foto;
    r.Gevraagd = true;
    r.Fout = "the server's certificate is not trusted";
    staat.Verwerk(k.kaart, r);
  }
  EXPECT_FALSE(k.kaart.FotoTilesAvailable);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text,
            "Ingestelde WMS foto-ondergrond niet kunnen ophalen: Luchtfoto\nthe server's certificate is not trusted");
  EXPECT_EQ(staat.EindeDoorgang(6, 12).value_or(""), "Ingestelde WMS foto-ondergrond niet kunnen ophalen: Luchtfoto");
}

}  // namespace
}  // namespace kaartstaat_test
}  // namespace wexa
