/*
 * Checks how overlay and map tile images are asked for and accepted, from the request address to
 * the decoded picture. BuildWMSOverlays gives visible overlays a slot and sizes the units' update
 * flags, so it runs before OverlayOpdrachten, which turns slots and flags into jobs;
 * TegelOpdrachten does the same for the map and the photos, and VoerTegelUit carries one job out.
 * The capabilities tests feed LeesWMSCapabilities directly, and the dialog tests reach it through
 * a local server. Network answers come from a TLusServer inside the test, and messages go to a
 * scripted user interface.
 */
#include "core/windows/map/wmsoverlays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>

#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/layereditdialoog.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/tegels.h"
#include "platform/beeldcodec.h"
#include "platform/http.h"
#include "platform/uifake.h"
#include "lusserver.h"
#include "testmappen.h"

namespace wexa {
namespace kaartoverlays_test {
namespace {

namespace fs = std::filesystem;
using test::TLusServer;
constexpr auto Http = TLusServer::Http;

// A real, decodable PNG in one half-transparent colour, so that a test that sends one of the wrong
// size is refused for its size and not for its coding. The casts come before the multiplication,
// which is then done in std::size_t and not in int32_t.
std::string Png(int32_t w, int32_t h) {
  TBeeldPixels p;
  p.Breedte = w;
  p.Hoogte = h;
  p.Argb.assign(std::size_t(w) * std::size_t(h), 0x8000FF00u);
  return CodeerPng(p);
}

// Map units of the national grid at zoom level 3, all over the same square.
std::vector<TMapUnit> RDEenheden(std::size_t n) {
  std::vector<TMapUnit> units(n);
  for (TMapUnit& u : units) {
    u.Zoomlevel = 3;
    // The scale fits the square below: 800 map units at 1.6 units per pixel make the 500 pixels
    // that the provider is asked for.
    u.Scale = 1.6;
    u.Xmin = 155200, u.Ymin = 463200, u.Xmax = 156000, u.Ymax = 464000;
  }
  return units;
}

// The name serves as title too, and it appears in the address as LAYERS=name, which is what the
// test server picks its answer by.
std::unique_ptr<TWMSOverlay> Overlay(const std::string& url, const std::string& naam, bool zichtbaar = true) {
  auto o = std::make_unique<TWMSOverlay>();
  o->ServerURL = url;
  o->LayerName = naam;
  o->LayerTitle = naam;
  o->Visible = zichtbaar;
  return o;
}

TEST(WMSOverlays, GetMapAddressesPerSystemAndReference) {
  TKaartBeeld rd;
  ZetTegelSchema(rd, 0);
  TMapUnit u;
  // The fractions show the rounding to whole metres in the national grid: 155000.4 becomes 155000
  // and 155800.6 becomes 155801.
  u.Xmin = 155000.4, u.Ymin = 463000, u.Xmax = 155800.6, u.Ymax = 463800;
  TWMSOverlay o;
  // The outer blanks are dropped and the question mark already present is kept, with the
  // parameters following after an ampersand. The address without one, further on, gets it added,
  // so both forms give "geo?&SERVICE".
  o.ServerURL = "  https://wms.example/geo?  ";
  // A blank, an ampersand and an equals sign inside the name must be escaped (%20, %26, %3D), or
  // the server would read "x=1" as a parameter of its own.
  o.LayerName = "lucht foto&x=1";
  o.Transparant = false;
  EXPECT_EQ(WMSOverlayUrl(o, rd, u),
            "https://wms.example/geo?&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetMap&SRS=EPSG:28992"
            "&BBOX=155000,463000,155801,463800&FORMAT=image/png&STYLES=&LAYERS=lucht%20foto%26x%3D1"
            "&WIDTH=500&HEIGHT=500&TRANSPARENT=false");
  o.ServerURL = "https://wms.example/geo";
  // The second reference: the same square is now converted to degrees before it goes into the
  // address. TRANSPARENT=true is still sent although the format becomes jpeg.
  o.CoordType = 1;
  o.ImageType = 1;
  o.Transparant = true;
  const std::string w = WMSOverlayUrl(o, rd, u);
  EXPECT_NE(w.find("geo?&SERVICE=WMS"), std::string::npos) << w;
  EXPECT_NE(w.find("SRS=EPSG:4326&BBOX=5.38"), std::string::npos) << w;  // lon first, six decimals
  EXPECT_NE(w.find("&FORMAT=image/jpeg"), std::string::npos);
  EXPECT_NE(w.find("&TRANSPARENT=true"), std::string::npos);
  // Web tiles: the tile's degrees, or those in the national grid with one decimal.
  TKaartBeeld web;
  ZetTegelSchema(web, 1);
  TMapUnit t;
  // At web zoom 14 there are 16384 columns, so column 8437 starts at 8437 / 16384 * 360 - 180 =
  // 5.383301 degrees and the next one at 5.405273. Zoomlevel is the map's own index and not the
  // web zoom, so the loop below looks up the level that maps to 14.
  t.XTile = 8437, t.YTile = 5400, t.Zoomlevel = 0;
  while (GetTMSZoom(t.Zoomlevel) != 14) ++t.Zoomlevel;
  const std::string g = WMSOverlayUrl(o, web, t);
  EXPECT_NE(g.find("&BBOX=5.383301,52.146973,5.405273,52.160455&"), std::string::npos) << g;
  EXPECT_NE(g.find("&WIDTH=256&HEIGHT=256"), std::string::npos);
  o.CoordType = 0;
  const std::string n = WMSOverlayUrl(o, web, t);
  EXPECT_NE(n.find("SRS=EPSG:28992&BBOX=15"), std::string::npos) << n;
  // The exact grid values depend on the conversion, so just the form is checked: x, y, x, y, each
  // with six digits before the point and one decimal.
  EXPECT_TRUE(std::regex_search(n, std::regex("&BBOX=1[0-9]{5}\\.[0-9],4[0-9]{5}\\.[0-9],1[0-9]{5}\\.[0-9],4[0-9]{5}\\.[0-9]&")))
      << n;
}

TEST(WMSOverlays, SlotsForVisibleOverlaysAndTheNearerHalfOfTheUnits) {
  TWMSOverlayList lijst;
  lijst.push_back(Overlay("http://a", "a"));
  lijst.push_back(Overlay("http://b", "b", false));
  lijst.push_back(Overlay("http://c", "c"));
  // A recognisable old value: it shows that a hidden overlay is passed over and not renumbered.
  lijst[1]->Index = 7;
  std::vector<TMapUnit> units(6);
  // Slots count the visible overlays in list order, so a gets 0 and c gets 1 with the hidden b
  // between them. Each unit gets one flag per slot, all set, since no image has been fetched yet.
  BuildWMSOverlays(lijst, units);
  EXPECT_EQ(lijst[0]->Index, 0);
  EXPECT_EQ(lijst[1]->Index, 7);  // hidden: no slot, the old index kept
  EXPECT_EQ(lijst[2]->Index, 1);
  for (const TMapUnit& u : units) EXPECT_EQ(u.OverlayNeedUpdate, std::vector<bool>({true, true}));

  TKaartBeeld b;
  ZetTegelSchema(b, 0);
  b.zl = 5;
  std::vector<TMapUnitIndex> volgorde;
  // The nearest unit comes first: unit 5 at distance 0, unit 4 at 1, down to unit 0 at 5. The jobs
  // must follow this order and not that of the units.
  for (int32_t i = 5; i >= 0; --i) volgorde.push_back({i, double(5 - i)});
  // Zoomlevel is the highest level at which an overlay is fetched. With c out, the three jobs
  // below are all for a, on units 5, 4 and 3.
  lijst[2]->Zoomlevel = 4;  // not fetched at level 5
  auto jobs = OverlayOpdrachten(b, units, volgorde, lijst, 1);
  ASSERT_EQ(jobs.size(), 3u);  // positions 0..2 of six
  EXPECT_EQ(jobs[0].Eenheid, 5);
  EXPECT_EQ(jobs[0].Soort, TTegelSoort::Overlay);
  EXPECT_EQ(jobs[0].Slot, 0);
  // An empty path means that the image is not kept on disk.
  EXPECT_TRUE(jobs[0].Pad.empty());
  lijst[0]->NrNotSuccess = 6;  // given up for this pass
  EXPECT_TRUE(OverlayOpdrachten(b, units, volgorde, lijst, 1).empty());
  lijst[0]->NrNotSuccess = 0;
  // The half is taken by position before the flags are looked at: unit 5 drops out and leaves
  // units 4 and 3, and unit 2 does not move up to fill the place.
  units[5].OverlayNeedUpdate[0] = false;  // already has its image
  EXPECT_EQ(OverlayOpdrachten(b, units, volgorde, lijst, 1).size(), 2u);

  // With no overlay visible there are no slots, and a rebuild must also take away the flags of the
  // earlier one.
  for (auto& o : lijst) o->Visible = false;
  BuildWMSOverlays(lijst, units);
  EXPECT_FALSE(WMSOverlaysZichtbaar(lijst));
  for (const TMapUnit& u : units) EXPECT_TRUE(u.OverlayNeedUpdate.empty());
}

// The cases in this answer: a root layer without a name, a layer nested in another that is itself
// listed, a layer with a national grid box under a parent without one, a title with blanks around
// it and one with an escaped ampersand. The document type names an outside file.
const char* kCapabilities = R"(<?xml version="1.0"?>
<!DOCTYPE WMT_MS_Capabilities SYSTEM "http://schemas.opengis.net/wms/1.1.1/WMS_MS_Capabilities.dtd">
<WMT_MS_Capabilities version="1.1.1"><Capability><Layer><Title>Alles</Title>
  <BoundingBox SRS="EPSG:28992" minx="0" miny="0" maxx="1" maxy="1"/>
  <Layer><Name>kadaster</Name><Title> Kadastrale kaart </Title>
    <BoundingBox SRS="EPSG:4326" minx="0" miny="0" maxx="1" maxy="1"/>
    <BoundingBox SRS="EPSG:28992" minx="0" miny="0" maxx="1" maxy="1"/>
    <Layer><Name>percelen</Name><Title>Percelen</Title><BoundingBox SRS="EPSG:28992"/></Layer>
  </Layer>
  <Layer><Name>wereld</Name><Title>Wereld</Title><BoundingBox SRS="EPSG:4326"/>
    <Layer><Name>diep</Name><Title>Diep &amp; genest</Title><BoundingBox SRS="EPSG:28992"/></Layer>
  </Layer>
</Layer></Capability></WMT_MS_Capabilities>)";

TEST(WMSCapabilities, LayersAtAnyDepthWithABoxInTheChosenReference) {
  // Layers come out flat, in document order, each judged by its own box: "diep" is found although
  // its parent "wereld" lacks this reference. The root has the box but no name to ask for, so it
  // is not listed.
  const TWMSLagen rd = LeesWMSCapabilities(kCapabilities, "EPSG:28992");
  ASSERT_TRUE(rd.Gelukt) << rd.Fout;
  EXPECT_EQ(rd.Lagen, (std::vector<TWMSLaag>{{"Kadastrale kaart", "kadaster"}, {"Percelen", "percelen"},
                                             {"Diep & genest", "diep"}}));
  // A box is not inherited either: "percelen" stays out here although its parent "kadaster"
  // declares EPSG:4326.
  const TWMSLagen wgs = LeesWMSCapabilities(kCapabilities, "EPSG:4326");
  EXPECT_EQ(wgs.Lagen, (std::vector<TWMSLaag>{{"Kadastrale kaart", "kadaster"}, {"Wereld", "wereld"}}));
  // Only 4326 declared: nothing for the national grid.
  const TWMSLagen alleen = LeesWMSCapabilities(
      "<W><Capability><Layer><Layer><Name>a</Name><Title>A</Title><BoundingBox SRS=\"EPSG:4326\"/></Layer>"
      "</Layer></Capability></W>",
      "EPSG:28992");
  // An answer that reads well but has no fitting layer is a success with an empty list, which
  // differs from an answer that cannot be read.
  EXPECT_TRUE(alleen.Gelukt);
  EXPECT_TRUE(alleen.Lagen.empty());
}

TEST(WMSCapabilities, HostileAndBrokenAnswersNeverExpandLoadOrCrash) {
  // An entity bomb and an external entity: neither is expanded, nothing is read from disk.
  std::string bom = "<?xml version=\"1.0\"?><!DOCTYPE W [<!ENTITY a \"aaaaaaaaaa\">";
  for (int i = 1; i < 10; ++i)
    bom += "<!ENTITY " + std::string(1, char('a' + i)) + " \"" + std::string(10, '&') + "\">";
  bom += "<!ENTITY geheim SYSTEM \"file:///etc/passwd\">]><W><Capability><Layer><Layer><Name>&j;&geheim;</Name>"
         "<Title>T</Title><BoundingBox SRS=\"EPSG:28992\"/></Layer></Layer></Capability></W>";
  const TWMSLagen b = LeesWMSCapabilities(bom, "EPSG:28992");
  if (b.Gelukt) {
    ASSERT_EQ(b.Lagen.size(), 1u);
    EXPECT_LT(b.Lagen[0].Naam.size(), 40u);
    EXPECT_EQ(b.Lagen[0].Naam.find("root:"), std::string::npos);
  }
  // Nesting far deeper than any server's: bounded, no stack overflow.
  std::string diep = "<W><Capability><Layer>";
  for (int i = 0; i < 5000; ++i) diep += "<Layer><Name>n</Name><BoundingBox SRS=\"EPSG:28992\"/>";
  for (int i = 0; i < 5000; ++i) diep += "</Layer>";
  diep += "</Layer></Capability></W>";
  const TWMSLagen d = LeesWMSCapabilities(diep, "EPSG:28992");
  EXPECT_TRUE(d.Gelukt);
  // Of the 5000 nested layers the first 64 are kept. Reaching the bound does not turn the answer
  // into a failure; what lies deeper is left out.
  EXPECT_EQ(d.Lagen.size(), 64u);
  // The last case is well-formed XML, but its Capability holds no Layer at all, which counts as a
  // failure with a reason and not as an empty list.
  for (const char* slecht : {"", "<W><Capability><Layer>", "niet eens xml", "<W><Capability/></W>"}) {
    const TWMSLagen s = LeesWMSCapabilities(slecht, "EPSG:28992");
    EXPECT_FALSE(s.Gelukt) << slecht;
    EXPECT_FALSE(s.Fout.empty());
  }
  EXPECT_FALSE(LeesWMSCapabilities(std::string(MaxCapabilitiesBytes + 1, ' '), "EPSG:28992").Gelukt);
}

// Members are destroyed in reverse order, so the scope ends before the interface it refers to. A
// test queues the answer to a message before the call that shows it, and reads the text back from
// Asked.
struct LayerEditor : ::testing::Test {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
};

TEST_F(LayerEditor, CapabilitiesFromAServerFillTheListAndFailuresAreSaid) {
  TLusServer server([](const std::string& v) -> std::string {
    // The blank after GETCAPABILITIES belongs to the match: the address must end there, with
    // nothing added behind it.
    if (v.find("GET /goed?&SERVICE=WMS&VERSION=1.1.1&REQUEST=GETCAPABILITIES ") != std::string::npos)
      return Http(200, "application/vnd.ogc.wms_xml", kCapabilities);
    if (v.find("/groot") != std::string::npos)
      return Http(200, "text/xml", std::string(MaxCapabilitiesBytes + 10, ' '));
    if (v.find("/kapot") != std::string::npos) return Http(200, "text/xml", "<W><Capability><Lay");
    return Http(404, "text/html", "<html/>");
  });
  TWMSOverlay o;
  o.LayerTitle = "oud";
  o.LayerName = "oud_naam";
  TLayerEditDialoog d;
  d.SetUp(nullptr, &o, 10, 500);
  EXPECT_EQ(d.GroepCaption, "WMS layer");
  EXPECT_EQ(d.LayerTitels, std::vector<std::string>{"oud"});
  d.ServerUrl = server.Adres + "/goed";
  // Setting the field does not by itself tell the dialog, so the test makes the call that goes
  // with a change. It clears the layer text, because the old layer belonged to the old address.
  d.ServerUrlGewijzigd();
  EXPECT_TRUE(d.LayerTekst.empty());
  ASSERT_TRUE(d.HaalLagen());
  EXPECT_EQ(d.LayerTitels.size(), 3u);
  EXPECT_EQ(d.LayerTekst, "Kadastrale kaart");
  // Indexes count from 0, so 1 is "Percelen". The choice and the text are set separately, and OK
  // then stores the name "percelen" next to the title.
  d.LayerGekozen(1);
  d.LayerTekst = d.LayerTitels[1];
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(o.LayerName, "percelen");
  EXPECT_EQ(o.LayerTitle, "Percelen");
  // Too large, cut off and not found all end in the same message, and the layers of the earlier
  // good answer are cleared so that they cannot be chosen for this address.
  for (const char* pad : {"/groot", "/kapot", "/nergens"}) {
    d.ServerUrl = server.Adres + pad;
    ui.AnswerMessage(mrCancel);
    EXPECT_FALSE(d.HaalLagen()) << pad;
    EXPECT_TRUE(d.LayerTitels.empty()) << pad;
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_EQ(ui.Asked.back().Text, "Geen response van WMS dienst ontvangen");
  }
  d.ServerUrl = "http://127.0.0.1:1/";
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(d.HaalLagen());  // no server at all: said at once
}

TEST_F(LayerEditor, ChecksKeepsTheNameAndBuildsTheTestRequest) {
  TWMSOverlay o;
  o.ServerURL = "https://wms.example/geo?";
  o.LayerTitle = "Luchtfoto";
  o.LayerName = "lufo_2020";
  TLayerEditDialoog d;
  d.SetUp(nullptr, &o, 10, 500);
  // Only the text changes, without a fetched list to look it up in. OK takes it as the new title
  // and leaves the name, which the requests use, alone.
  d.LayerTekst = "iets anders getypt";
  d.ImageType = 1;
  d.Transparant = true;
  EXPECT_FALSE(d.TransparantEnabled());
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(o.LayerName, "lufo_2020");  // the list was never fetched: the name stays
  EXPECT_EQ(o.LayerTitle, "iets anders getypt");
  EXPECT_TRUE(o.Transparant);  // jpeg disables the box and keeps its state
  std::string titel;
  std::vector<std::string> regels;
  ASSERT_TRUE(d.Test(titel, regels));
  // The fourth line is the address the test request would use, with a fixed square of one
  // kilometre in place of a unit of the map.
  ASSERT_EQ(regels.size(), 6u);
  EXPECT_EQ(regels[3],
            "https://wms.example/geo?&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetMap&SRS=EPSG:28992"
            "&BBOX=155000,463000,156000,464000&FORMAT=image/jpeg&STYLES=&LAYERS=lufo_2020&WIDTH=500&HEIGHT=500"
            "&TRANSPARENT=true");
  d.SRS = 1;
  EXPECT_NE(d.TestUrl().find("SRS=EPSG:4326&BBOX=5.38"), std::string::npos) << d.TestUrl();

  // A new overlay with its layer typed by hand is asked for by that name; loaded at the start,
  // the settings file keeps it.
  TWMSOverlay nieuw;
  nieuw.LayerTitle.clear();
  d.SetUp(nullptr, &nieuw, 10, 500);
  // Loading at the start switches on the check for characters the settings file cannot hold, which
  // the case with the omega in the layer needs.
  d.WMSLoadOnInit = true;
  const struct {
    std::string url, laag, veld, melding;
  } fouten[] = {{"", "x", "ServerUrl", "Geen server URL ingevuld"},
                {"https://w.example", " ", "Layer", "Geen layer ingevuld of gekozen"},
                {"https://w.example/≥", "x", "ServerUrl",
                 "Server URL bevat het teken \"≥\" (U+2265), dat het bestand niet kan bewaren."},
                {"https://w.example", "Lufo Ω", "Layer", "Layer bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren."}};
  // Each case spoils one field and keeps the other valid, so the message and FoutVeld can come
  // from that field alone. A layer of just a blank counts as not filled in.
  for (const auto& f : fouten) {
    d.ServerUrl = f.url;
    d.LayerTekst = f.laag;
    ui.AnswerMessage(mrOk);
    EXPECT_FALSE(d.OK());
    EXPECT_EQ(d.FoutVeld, f.veld);
    EXPECT_EQ(ui.Asked.back().Text, f.melding);
  }
  EXPECT_TRUE(nieuw.ServerURL.empty());  // untouched by a failed check
  d.ServerUrl = "https://w.example";
  d.LayerTekst = "top10nl";
  ASSERT_TRUE(d.OK());
  EXPECT_EQ(nieuw.LayerName, "top10nl");

  // KML: an existing overlay keeps its file; a missing file is said.
  TKMLOverlay k;
  // A filled-in file name locks the field, but OK still checks that the file exists.
  k.FileName = "/nergens/bestaat.kml";
  d.SetUp(&k, nullptr, 10, 500);
  EXPECT_EQ(d.GroepCaption, "KML import");
  EXPECT_FALSE(d.KMLFileEnabled);
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(d.OK());
  EXPECT_EQ(ui.Asked.back().Text, "Bestand bestaat niet");
}

// What the map's settings file cannot keep of an overlay (an apostrophe, which it writes as
// "_", a character its code page lacks) is refused only where the file keeps the overlay, when
// it is loaded at the start; an overlay of this session takes a layer title as the server gives
// it, and a KML file by its name, as they are.
TEST_F(LayerEditor, WhatTheSettingsCannotKeepIsRefusedOnlyWhereTheOverlayIsKept) {
  const fs::path dir = test::RunMap() / "layereditor_bewaard";
  fs::create_directories(dir);
  const fs::path kml = dir / "Kabels 't Hof.kml";
  // The file has to exist, or OK would stop at the missing file and never reach the apostrophe.
  // The temporary stream closes at the end of this statement.
  std::ofstream(kml) << "<kml/>";
  const struct {
    bool Kml;
    std::string Tekst, Melding;
  } gevallen[] = {
      {false, "Kaart 't Gooi", "Layer bevat quote(s)."},
      {false, "Lufo \u03a9", "Layer bevat het teken \"\u03a9\" (U+03A9), dat het bestand niet kan bewaren."},
      {true, kml.string(),
       "Bestand bevat quote(s); het instellingenbestand van de kaart bewaart een apostrof in een bestandsnaam als "
       "\"_\", zodat het bestand bij het volgende openen niet gevonden wordt. Kies een bestand waarvan de naam en de "
       "map geen apostrof bevatten."},
  };
  for (const auto& g : gevallen) {
    // Each text is tried both ways with the same input, so the difference in outcome comes from
    // the load-at-start setting alone.
    for (const bool bewaard : {false, true}) {
      SCOPED_TRACE(g.Tekst + (bewaard ? " (loaded at the start)" : ""));
      TKMLOverlay k;
      TWMSOverlay w;
      TLayerEditDialoog d;
      if (g.Kml) {
        d.SetUp(&k, nullptr, 10, 500);
        d.KMLFile = g.Tekst;
        d.KMLLoadOnInit = bewaard;
      } else {
        d.SetUp(nullptr, &w, 10, 500);
        d.ServerUrl = "https://w.example";
        d.LayerTekst = g.Tekst;  // as the server gave it
        d.WMSLoadOnInit = bewaard;
      }
      if (bewaard) ui.AnswerMessage(mrOk);
      // Counted just before OK, so the comparison below proves exactly one message on a refusal
      // and none on acceptance.
      const std::size_t gevraagd = ui.Asked.size();
      EXPECT_EQ(d.OK(), !bewaard);
      EXPECT_EQ(ui.Asked.size(), gevraagd + (bewaard ? 1 : 0));
      if (bewaard) EXPECT_EQ(ui.Asked.back().Text, g.Melding);
      // A refusal writes nothing back: the overlay still has the empty text it began with.
      EXPECT_EQ(g.Kml ? k.FileName : w.LayerTitle, bewaard ? std::string() : g.Tekst);
    }
  }
  fs::remove_all(dir);
}

TEST(WMSOverlays, OverlayImagesFromAServerAreCheckedAndNeverCached) {
  TLusServer server([](const std::string& v) -> std::string {
    if (v.find("LAYERS=goed") != std::string::npos) return Http(200, "image/png", Png(500, 500));
    if (v.find("LAYERS=html") != std::string::npos) return Http(200, "text/html", "<html>fout</html>");
    // A valid image of the wrong size: the job asked for 500 by 500, so 1 by 1 is refused although
    // it decodes.
    if (v.find("LAYERS=klein") != std::string::npos) return Http(200, "image/png", Png(1, 1));
    return Http(500, "text/plain", "kapot");
  });
  TKaartBeeld b;
  ZetTegelSchema(b, 0);
  std::vector<TMapUnit> units(1);
  units[0].Xmin = 155000, units[0].Xmax = 155800, units[0].Ymin = 463000, units[0].Ymax = 463800;
  for (const char* laag : {"goed", "html", "klein", "fout"}) {
    TWMSOverlayList lijst;
    lijst.push_back(Overlay(server.Adres + "/wms", laag));
    lijst[0]->Zoomlevel = 10;
    BuildWMSOverlays(lijst, units);
    // With a single unit the nearer half still includes it, so one job comes out.
    const auto jobs = OverlayOpdrachten(b, units, {{0, 0}}, lijst, 1);
    ASSERT_EQ(jobs.size(), 1u);
    const TTegelResultaat r = VoerTegelUit(jobs[0], 1 << 20, nullptr, 5000);
    EXPECT_EQ(r.Gelukt, std::string(laag) == "goed") << laag << ": " << r.Fout;
    // Gevraagd says that a request went out, also when the answer was refused; Gelukt alone tells
    // whether there is an image.
    EXPECT_TRUE(r.Gevraagd);
    EXPECT_EQ(r.Slot, 0);
    if (r.Gelukt) EXPECT_EQ(r.Beeld.Argb.size(), 500u * 500u);
  }
}

TEST(KaartTegels, AUnitWithoutAPlaceAsksForNoTile) {
  TRZOptions o;
  o.MapTileCache = (test::RunMap() / "kaartoverlays_zonderplaats").string();
  TKaartBeeld b;
  ZetTegelSchema(b, 0);
  std::vector<TMapUnit> units = RDEenheden(4);
  // NaN compares false with every number, so a plain range check would let it through. Position
  // and scale are each tried, the scale on a photo unit, and the one usable unit left is number 0.
  units[1].Xmin = std::numeric_limits<double>::quiet_NaN();
  units[2].Scale = std::numeric_limits<double>::quiet_NaN();
  units[2].Foto = true;
  units[3] = TMapUnit{};  // a unit before the view is laid out: no scale
  const auto jobs = TegelOpdrachten(b, units, {0, 1, 2, 3}, o, 1);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Eenheid, 0);
}

TEST(KaartTegels, ProviderMapsAndAerialPhotosGoThroughTheSameChecks) {
  const fs::path cache = test::RunMap() / "kaartoverlays_provider";
  // Images left by an earlier run would be served from the cache, and the count of requests below
  // would come out too low.
  fs::remove_all(cache);
  TRZOptions o;
  o.MapTileCache = (cache / "kaart").string();
  o.FotoDataMap = (cache / "foto").string();
  TKaartBeeld b;
  ZetTegelSchema(b, 0);
  std::vector<TMapUnit> units = RDEenheden(2);
  // A different left edge lets the source tell the two requests apart and gives the second its own
  // cache path.
  units[1].Xmin = 156000;
  int vragen = 0;
  // The source is set for the whole program and refers to locals of this test, so it is taken away
  // again below before they go out of scope.
  ZetProviderKaartBron([&](const TProviderKaartVraag& v, const std::atomic<bool>*) -> std::optional<std::string> {
    ++vragen;
    EXPECT_EQ(v.ScaleIndex, 3);
    EXPECT_EQ(v.Breedte, 500);
    if (v.X == 155200) return Png(500, 500);
    return std::string("x");  // a one-byte image
  });
  auto jobs = TegelOpdrachten(b, units, {0, 1}, o, 1);
  ASSERT_EQ(jobs.size(), 2u);
  const TTegelResultaat goed = VoerTegelUit(jobs[0], 1 << 20, nullptr, 1000);
  const TTegelResultaat slecht = VoerTegelUit(jobs[1], 1 << 20, nullptr, 1000);
  EXPECT_TRUE(goed.Gelukt) << goed.Fout;
  EXPECT_FALSE(slecht.Gelukt);
  EXPECT_TRUE(slecht.Gevraagd);
  EXPECT_TRUE(fs::exists(cache / "kaart" / ProviderTegelPad(3, 155200, 463200, 500, 1.6)));
  // A refused image must not reach the cache, or later runs would read the bad file instead of
  // asking again.
  EXPECT_FALSE(fs::exists(jobs[1].Pad));
  // From the cache without asking again.
  EXPECT_TRUE(VoerTegelUit(jobs[0], 1 << 20, nullptr, 1000).Gelukt);
  // Two requests for three runs: one for each job, and the repeat of the first was answered from
  // disk.
  EXPECT_EQ(vragen, 2);
  ZetProviderKaartBron({});

  // Photos: the address, and the login never sent over plain http.
  TLusServer server([](const std::string&) { return Http(200, "image/jpeg", "x"); });
  o.CycloMediaServerURL = server.Adres;
  o.CycloMediaUserName = "gebruiker";
  o.CycloMediaPassword = "geheim";
  o.WMSServerPart = "/wms?";
  o.WMSLayer = "NL 10cm";
  // The server part brings its own question mark, the layer's blank is escaped, and 155050.4 is
  // rounded to 155050.
  EXPECT_EQ(FotoTegelUrl(o, 155000, 463000, 155050.4, 463050),
            server.Adres +
                "/wms?service=WMS&version=1.1.1&REQUEST=GetMap&SRS=EPSG:28992&BBOX=155000,463000,155050,463050"
                "&FORMAT=image/jpeg&LAYERS=NL%2010cm&WIDTH=500&HEIGHT=500&TILED=false&TRANSPARENT=false");
  for (TMapUnit& u : units) u.Foto = true, u.Scale = 0.5;
  jobs = TegelOpdrachten(b, units, {0}, o, 1);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Soort, TTegelSoort::Foto);
  EXPECT_EQ(jobs[0].Breedte, 500);
  // Photo paths are named by the top left corner, here Ymax 464000, while the provider path above
  // uses the bottom left, Ymin 463200. Mixing the two would miss files already in the cache.
  EXPECT_EQ(jobs[0].Pad, cache / "foto" / FotoTegelPad(155200, 464000, 500, 0.5));
  const TTegelResultaat f = VoerTegelUit(jobs[0], 1 << 20, nullptr, 1000);
  EXPECT_FALSE(f.Gelukt);
  // The failure must come before any connection is made: the server would have answered, so its
  // empty list of requests shows that nothing was sent.
  EXPECT_TRUE(server.Verzoeken().empty()) << "the login went over plain http";
  // Caching off: photos neither read from nor written to the caches.
  o.TileCaching = false;
  // Without caching the job is still made and keeps its address; the empty path is what tells that
  // there is no file to read or write.
  jobs = TegelOpdrachten(b, units, {0}, o, 1);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs[0].Pad.empty());
  EXPECT_FALSE(jobs[0].Url.empty());
}

}  // namespace
}  // namespace kaartoverlays_test
}  // namespace wexa
