#include "core/windows/map/routaraopties.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/windows/map/geheimopslag.h"
#include "platform/locale.h"
#include "testmappen.h"

namespace wexa {
namespace routaraopties_test {
namespace {

namespace fs = std::filesystem;

struct RoutaraOpties : ::testing::Test {
  fs::path map;
  void SetUp() override {
    map = test::RunMap() / "routaraopties_test" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(map);
    for (const char* d : {"werk", "set", "prog", "bedrijf", "typen"}) fs::create_directories(map / d);
  }
  TRZOptieMappen Mappen() const {
    TRZOptieMappen m;
    m.Werkmap = (map / "werk").string() + "/";
    m.SetMap = (map / "set").string() + "/";
    m.ProgrammaMap = (map / "prog").string() + "/";
    m.BedrijfsInfoBestand = (map / "bedrijf" / "info.txt").string();
    m.TypeBestand = (map / "typen" / "Types.xlsx").string();
    return m;
  }
  void Schrijf(const fs::path& f, const std::string& tekst) const { std::ofstream(f, std::ios::binary) << tekst; }
  std::string Lees(const fs::path& f) const {
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(RoutaraOpties, TheSetFileOverridesTheUserFileFromTheFirstFolderThatHasOne) {
  Schrijf(map / "werk" / "Routara.ini", "[Weergave]\r\nBolletjesGrootte=11\r\nMofGrootte=12\r\nLaagKleur=$FF\r\n");
  Schrijf(map / "prog" / "Routara.set", "[Weergave]\r\nBolletjesGrootte=33\r\n");
  Schrijf(map / "typen" / "Routara.set", "[Weergave]\r\nBolletjesGrootte=55\r\nMofGrootte=56\r\n");
  TRZOptions o;
  LoadRZOptions(o, Mappen(), nullptr);
  EXPECT_EQ(o.BolletjesGrootte, 33);  // beside the program, before the type library's folder
  EXPECT_EQ(o.MofGrootte, 12);        // one set file only
  EXPECT_EQ(o.LaagKleur, 0xFFu);
  EXPECT_EQ(o.HeatMapSize, 80);  // missing keys keep their values
  Schrijf(map / "set" / "Routara.set", "[Weergave]\r\nBolletjesGrootte=44\r\n");
  LoadRZOptions(o, Mappen(), nullptr);
  EXPECT_EQ(o.BolletjesGrootte, 44);
  // NoSet in the user file: no set file at all.
  Schrijf(map / "werk" / "Routara.ini", "[Weergave]\r\nBolletjesGrootte=11\r\nNoSet=1\r\n");
  TRZOptions p;
  LoadRZOptions(p, Mappen(), nullptr);
  EXPECT_EQ(p.BolletjesGrootte, 11);
  // Neither a set folder nor one beside the program: the company information's, then the
  // type library's folder.
  TRZOptieMappen m = Mappen();
  m.SetMap.clear();
  m.ProgrammaMap.clear();
  Schrijf(map / "werk" / "Routara.ini", "");
  TRZOptions q;
  LoadRZOptions(q, m, nullptr);
  EXPECT_EQ(q.BolletjesGrootte, 55);
  Schrijf(map / "bedrijf" / "Routara.set", "[Weergave]\r\nBolletjesGrootte=66\r\n");
  LoadRZOptions(q, m, nullptr);
  EXPECT_EQ(q.BolletjesGrootte, 66);
}

TEST_F(RoutaraOpties, ASaveWritesWhatIsReadBackAndKeepsReadOnlyKeys) {
  const fs::path ini = map / "werk" / "Routara.ini";
  Schrijf(ini,
          "[Recent Files]\r\nFile1=a.nlf\r\nFile2=b.txt\r\nFile3= \r\nFile4=c.NLF\r\n"
          "[Overig]\r\nTileCaching=0\r\n[Weergave]\r\nHoofdkabelPointed=1\r\nNoSet=1\r\n");
  TRZOptions o;
  LoadRZOptions(o, Mappen(), nullptr);
  ASSERT_EQ(o.LastBestanden.Count(), 2);
  EXPECT_EQ(o.LastBestanden[1], "c.NLF");
  EXPECT_FALSE(o.TileCaching);
  EXPECT_TRUE(o.HoofdkabelPointed);
  for (int i = 0; i < 10; ++i) o.LastBestanden.Add("r" + std::to_string(i) + ".nlf");  // twelve now
  o.MouseOverMargeTak = 2.5;
  o.CoordSysteem = 0;
  o.TileCaching = true;  // read only: never written back
  TKMLOverlayList kml;
  for (const char* naam : {"een.kml", "twee.kml", "it's.kml"}) {
    kml.push_back(std::make_unique<TKMLOverlay>());
    kml.back()->FileName = naam;
    kml.back()->LoadOnInit = std::string(naam) != "twee.kml";
    kml.back()->Color = 0x123456;
  }
  TWMSOverlayList wms;
  wms.push_back(std::make_unique<TWMSOverlay>());
  wms.back()->ServerURL = "https://wms.example/x?";
  wms.back()->LayerTitle = "Kaart 't Gooi";  // as a server's capabilities may name a layer
  wms.back()->LayerName = "perceel";
  wms.back()->LoadOnInit = true;
  wms.back()->Alpha = 99;
  {
    // Whatever the program's separator, the file holds a point.
    TLocaleSettings komma = DefaultLocaleSettings();
    komma.DecimalSeparator = ',';
    komma.ThousandSeparator = '.';
    TScopedLocaleSettings scoped(komma);
    const TCodePageWrite geschreven = SaveRZOptions(o, Mappen().Werkmap, kml, wms, nullptr);
    ASSERT_TRUE(geschreven.Written);
    // An apostrophe the entry writes as "_" is said, under the entry's key.
    EXPECT_EQ(LackingCharactersText("Routara.ini", geschreven),
              "Routara.ini kan deze tekens niet bewaren; het bevat ze als \"_\": [KML Overlays Loaded] Overlay2 "
              "\"'\" (U+0027); [WMS Overlays Loaded] Overlay1 \"'\" (U+0027).");
  }
  const std::string tekst = Lees(ini);
  EXPECT_NE(tekst.find("MouseOverMargeTak=2.5\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("TileCaching=0"), std::string::npos);
  EXPECT_NE(tekst.find("HoofdkabelPointed=1"), std::string::npos);
  EXPECT_EQ(tekst.find("File11"), std::string::npos);
  EXPECT_NE(tekst.find("File1=r0.nlf"), std::string::npos);  // the last ten, in order
  EXPECT_NE(tekst.find("Overlay2='it_s.kml' 1 1193046 0 20 20 0 128 10"), std::string::npos);
  EXPECT_EQ(tekst.find("Overlay3"), std::string::npos);

  TRZOptions t;
  LoadRZOptions(t, Mappen(), nullptr);
  EXPECT_EQ(t.CoordSysteem, 0);
  EXPECT_DOUBLE_EQ(t.MouseOverMargeTak, 2.5);
  EXPECT_EQ(t.LastBestanden.Count(), 10);
  ASSERT_EQ(t.LastKMLOverlayList.size(), 2u);
  EXPECT_EQ(t.LastKMLOverlayList[1]->FileName, "it_s.kml");
  EXPECT_EQ(t.LastKMLOverlayList[1]->Color, 0x123456u);
  EXPECT_TRUE(t.LastKMLOverlayList[1]->LoadOnInit);
  ASSERT_EQ(t.LastWMSOverlayList.size(), 1u);
  EXPECT_EQ(t.LastWMSOverlayList[0]->LayerName, "perceel");
  EXPECT_EQ(t.LastWMSOverlayList[0]->Alpha, 99);
  EXPECT_EQ(ParseKMLOverlay("  "), nullptr);
  // A Boolean is true only for 1, a bad number reads as 0.
  auto w = ParseWMSOverlay("'u' 't' 'n' 2 1 x 1 1 7");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Visible);
  EXPECT_TRUE(w->Transparant);
  EXPECT_EQ(w->Alpha, 0);
  EXPECT_EQ(w->Zoomlevel, 7);
}

TEST_F(RoutaraOpties, ThePasswordLivesInTheStoreAndNeverInAFile) {
  const fs::path ini = map / "werk" / "Routara.ini";
  // An older file with the password in it: read, and moved into the store at the next save.
  Schrijf(ini, "[Overig]\r\nCycloMediaPassword=geheim1\r\nCycloMediaUserName=piet\r\n[Weergave]\r\nNoSet=1\r\n");
  TGeheugenGeheimOpslag opslag;
  TRZOptions o;
  LoadRZOptions(o, Mappen(), &opslag);
  EXPECT_EQ(o.CycloMediaPassword, "geheim1");
  ASSERT_TRUE(SaveRZOptions(o, Mappen().Werkmap, {}, {}, &opslag).Written);
  EXPECT_EQ(Lees(ini).find("geheim1"), std::string::npos);
  EXPECT_EQ(Lees(ini).find("CycloMediaPassword"), std::string::npos);
  EXPECT_EQ(opslag.Waarden[RZWachtwoordNaam], "geheim1");
  TRZOptions p;
  LoadRZOptions(p, Mappen(), &opslag);
  EXPECT_EQ(p.CycloMediaPassword, "geheim1");
  EXPECT_EQ(p.CycloMediaUserName, "piet");
  // A store that refuses, or none at all: the password stays in memory for the session only.
  opslag.Weigert = true;
  p.CycloMediaPassword = "geheim2";
  ASSERT_TRUE(SaveRZOptions(p, Mappen().Werkmap, {}, {}, &opslag).Written);
  ASSERT_TRUE(SaveRZOptions(p, Mappen().Werkmap, {}, {}, nullptr).Written);
  EXPECT_EQ(Lees(ini).find("geheim2"), std::string::npos);
  EXPECT_EQ(p.CycloMediaPassword, "geheim2");
  // Copying the dialog's fields takes the password and leaves the others.
  TRZOptions kopie;
  kopie.BolletjesGrootte = 1;
  p.BolletjesGrootte = 2;
  CopyRZOptions(p, kopie);
  EXPECT_EQ(kopie.CycloMediaPassword, "geheim2");
  EXPECT_EQ(kopie.BolletjesGrootte, 1);
  EXPECT_EQ(RZVersionText, "3.5.3");
}

TEST_F(RoutaraOpties, AnUnwritableFileIsReported) {
  fs::create_directories(map / "werk" / "Routara.ini");  // a folder where the file should be
  TRZOptions o;
  EXPECT_FALSE(SaveRZOptions(o, Mappen().Werkmap, {}, {}, nullptr).Written);
}

}  // namespace
}  // namespace routaraopties_test
}  // namespace wexa

namespace wexa {
namespace routaraopties_sleutelbos_test {
namespace {

// The keyring becomes the store only where it answers; otherwise the program says so once and
// keeps the secret in memory.
TEST(GeheimOpslagKeuze, TheKeyringOrOneMessageAndNoStore) {
  TGeheimOpslag* voor = GeheimOpslag();
  std::string melding;
  const bool ja = KiesGeheimOpslag(melding);
  if (ja) {
    EXPECT_NE(GeheimOpslag(), nullptr);
    EXPECT_TRUE(melding.empty());
  } else {
    EXPECT_EQ(GeheimOpslag(), voor);
    EXPECT_NE(melding.find("sleutelbos"), std::string::npos) << melding;
    // Said in the language of the texts, the cause too, where it is the program's own.
    if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"); bus == nullptr || *bus == 0)
      EXPECT_EQ(melding, "Geen sleutelbos beschikbaar: het wachtwoord van de luchtfoto's wordt alleen tijdens deze "
                         "sessie onthouden (geen sessiebus)");
    std::string tweede;
    EXPECT_FALSE(KiesGeheimOpslag(tweede));
    EXPECT_TRUE(tweede.empty()) << "said once only";
  }
  SetGeheimOpslag(voor);
}

}  // namespace
}  // namespace routaraopties_sleutelbos_test
}  // namespace wexa
