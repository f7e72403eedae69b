// The KML file of a small geographic network byte for byte against its golden file, read
// back by an XML parser; the escaping, colours, pins and file names it relies on.
#include "core/exchange/kmlexport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>

#include "core/calc/lftestnet.h"
#include "core/model/annotaties.h"
#include "core/model/options.h"
#include "exporttesthulp.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/locale.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace kmlexport_test {
namespace {

using namespace export_test;

// Two nodes in the Dutch grid with a cable open at its second end, a house connection along
// a series of points, a joint, a filled red frame and texts that need escaping.
struct TGeoNet {
  lf_test::TLFNet Net;
  TGeoNet() {
    TKnooppunt* a = Net.Node(0.4);
    a->Naam = "Kast A&B <1>";
    a->GX = 155000;
    a->GY = 463000;
    a->EditUpStrings.Add("Regel een");
    a->EditUpStrings.Add("Regel \u20AC twee");
    TKnooppunt* b = Net.Node(0.4);
    b->Naam = "Kast C";
    b->GX = 155100;
    b->GY = 463050;
    TKnooppunt* none = Net.Node(0.4);  // no position: left out
    none->Naam = "Zonder plaats";
    TKabel* cable = Net.Cable(a, b, 120);
    cable->Naam = std::string(28, 'k');
    cable->FirstClosed = true;
    cable->SecClosed = false;
    auto* joint = new TMof();
    joint->Type_ = "Giet & krimp";
    joint->GeoPunt = new TGeoPunt{155050, 463025};
    cable->Moffen.push_back(joint);
    TAansluiting* h = Net.Add(CreateHouseConnection(a), a);
    h->Naam = "Woning 1";
    h->GX = 155010;
    h->GY = 463020;
    h->GeoSerie = {new TGeoPunt{155000, 463000}, new TGeoPunt{155005, 463010}, new TGeoPunt{155010, 463020}};
    TKader* frame = CreateFrame(Net.net);
    Net.net->KaderLijst.push_back(frame);
    frame->Naam = "Wijk";
    frame->Strings.Add("Noord");
    frame->GeoSeriesLijst.push_back({new TGeoPunt{154900, 462900}, new TGeoPunt{155200, 462900},
                                     new TGeoPunt{155200, 463100}});
    TKaderPresentatie* fp = AddFramePresentation(frame, Net.sheet);
    fp->Opvulling = true;
    fp->Opvulkleur = 0x0000FF;
  }
};

TEST(KmlExport, SmallNetworkMatchesItsGoldenFileAndParses) {
  CreateProgramOptions();
  ProgramOptions->Geo_TussenpuntenWeergave = true;
  ProgramOptions->Geo_MoffenWeergave = true;
  ProgramOptions->GoogleKnooppuntIcoon = "https://example.org/icon?a=1&b=2";
  const TLocaleSettings old = CurrentLocale();
  SetLocaleSettings(WithDecimalSeparator(old, ','));  // the file keeps its points
  TGeoNet geo;
  const fs::path dir = TestFolder();
  const fs::path file = dir / "klein.kml";
  const bool ok = SchrijfKML(*geo.Net.net, geo.Net.sheet, false, file.string());
  SetLocaleSettings(old);
  FreeProgramOptions();
  ASSERT_TRUE(ok);
  const std::string bytes = ReadFileText(file);
  const fs::path golden = fs::path(testpaths::SourceDir()) / "tests" / "fixtures" / "golden" / "exports" / "klein.kml";
  EXPECT_EQ(bytes, ReadFileText(golden)) << "written: " << file;

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto));
  const auto folders = doc.select_nodes("/kml/Document/Folder");
  ASSERT_EQ(folders.size(), 6u);
  const pugi::xml_node node = doc.select_node("/kml/Document/Folder[1]/Placemark").node();
  EXPECT_STREQ(node.child_value("name"), "Kast AenB _1>");
  // The two lines of the text block with the separator between them, on one line of the file.
  const pugi::xml_node description = node.child("description");
  EXPECT_STREQ(description.first_child().value(), "Regel een");
  EXPECT_TRUE(description.child("br"));
  EXPECT_STREQ(description.last_child().value(), "Regel \u20AC twee");
  EXPECT_NE(bytes.find("<description>Regel een<br />Regel &#8364; twee</description><Snippet></Snippet>\r\n"),
            std::string::npos);
  EXPECT_STREQ(node.select_node("Style/IconStyle/Icon/href").node().child_value(), "https://example.org/icon?a=1&b=2");
  EXPECT_STREQ(doc.select_node("//Folder[5]//PolyStyle/color").node().child_value(), "7f0000FF");
  const std::string pin = doc.select_node("//Folder[6]/Placemark/name").node().child_value();
  EXPECT_EQ(pin, std::string(28, 'k') + ": o");
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
}

TEST(KmlExport, WithoutPositionsOnlyTheFrameOfTheFile) {
  CreateProgramOptions();
  lf_test::TLFNet net;
  net.Node(0.4)->Naam = "K";
  TStringList lines;
  BuildKml(*net.net, net.sheet, false, lines);
  FreeProgramOptions();
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
                                                     "<kml xmlns=\"http://earth.google.com/kml/2.1\">", "</kml>"}));
}

TEST(KmlExport, TextsColoursAndNames) {
  EXPECT_EQ(KmlEscapeText("a&b<c>\td"), "aenb_c>_d");
  EXPECT_EQ(KmlColour(0x0000FF, false), "ff0000FF");
  EXPECT_EQ(KmlColour(0x12AB34, true), "7f12AB34");
  EXPECT_EQ(Utf8ToLatin1WithReferences("caf\u00E9 \u20AC"), "caf\xE9 &#8364;");
  CreateProgramOptions();
  const std::string own = (test::RunMap() / "kml-temp").string();
  std::filesystem::create_directories(own);
  std::filesystem::permissions(own, std::filesystem::perms::owner_all);
  ProgramOptions->Dir_Temp = own;
  // A caption is a bare file name: no folder of its own, no way out of the temporary folder.
  EXPECT_EQ(GeoExportFileName("../../etc/net: [1]", ".kml"), own + "/.._.._etc_net_ [1].kml");
  EXPECT_EQ(GeoExportFileName("..", ".kml"), own + "/Wexa.kml");
  // No temporary folder to be had: no name in some other place.
  ProgramOptions->Dir_Temp = own + "/missing";
  EXPECT_THROW(GeoExportFileName("net", ".kml"), EWexaError);
  FreeProgramOptions();
}

}  // namespace
}  // namespace kmlexport_test
}  // namespace wexa
