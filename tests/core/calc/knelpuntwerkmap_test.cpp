// The values of one station in the bottleneck workbook and rows, from results set by hand: a
// drop of -3.46 % shown as 3.5, a touch voltage without tripping protection as "»" in the
// workbook and 999.999 in the rows, the largest phase impedance, NULL for what an object does
// not carry, a 10 kV node drawn as a busbar left out, a measuring field named by its "TMA"
// current transformer, and a public-lighting connection given the station of its own
// "VerbindingID".
#include "core/calc/knelpuntwerkmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/knelpuntinvoer.h"
#include "core/calc/knelpuntrijen.h"
#include "core/exchange/exporttesthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "lftestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace knelpuntwerkmap_test {
namespace {

// The extremes sit at different places: the smallest Umin second, the largest Umax first, the
// smallest dVmin first, the largest dVmax second. Code that reads a fixed entry instead of
// comparing both can get a wrong value, such as 232.4 for a minimum of 230.4. The caller takes
// over the heap object.
TLSKnoopResult* Voltages(float umin, float umax, float dvmin, float dvmax) {
  auto* r = new TLSKnoopResult;
  r->Umin = {umin + 2, umin};
  r->Umax = {umax, umax - 2};
  r->dVmin = {dvmin, dvmin + 1};
  r->dVmax = {dvmax - 1, dvmax};
  r->dUmin = r->dUmax = r->Uhmin = r->Uhmax = {0, 0};
  return r;
}

// A result with one situation. A null protection stands for a touch voltage that nothing switches
// off, in which case the 0 passed as tuit must not appear as a time.
TWexaKnoopResult* Touch(double ufout, TKardonObject* protection, float tuit) {
  auto* r = new TWexaKnoopResult;
  auto* s = new TWexaSituatie;
  s->Ufout = ufout;
  s->BevObject = protection;
  s->BevTuit = tuit;
  r->Situaties.push_back(s);
  return r;
}

const TDbValue& Column(const TDbRow& row, const std::string& name) {
  for (const auto& [column, value] : row.Columns)
    if (column == name) return value;
  static const TDbValue missing{TDbValue::TKind::Text, 0, 0, "<no such column>"};
  return missing;
}

TEST(BottleneckWorkbook, OneStationFromResultsSetByHand) {
  lf_test::TLFNet t;
  TKnooppunt* mv = t.Node(10);
  TKnooppunt* bus = t.Node(0.4);
  TKnooppunt* far = t.Node(0.4);
  // With another symbol far is not drawn as a busbar, so that of the two 0.4 kV nodes only bus is
  // expected under Busbars.
  lf_test::TLFNet::NodePresentation(far)->Symbool = ksDichteCirkel;  // mv stays drawn as a busbar
  TTrafo* trafo = t.Transformer(mv, bus);
  TKabel* cable = t.Cable(bus, far, 100);
  cable->Bijzonderheden.Add("VerbindingID=4711");
  // The number 1 matches the last argument of StationObjects below and the place of bus in points,
  // whose slot 0 is null. The lamp, made later, is not numbered here and must still be found.
  for (TKardonObject* o : std::initializer_list<TKardonObject*>{mv, bus, far, trafo, cable}) o->DevInt[1] = 1;
  bus->Bijzonderheden.Add("ID=801");
  bus->Bijzonderheden.Add("StationID=701");
  const std::vector<TKnooppunt*> points{nullptr, bus};

  // Each kind named here gets its result object below; the lamp names only two, which is why its
  // fault and stiffness values must be absent.
  bus->Resultaten = {bLS, bWexa, bKRT, bSV};
  bus->Storingen[bKRT] = 1;
  // Shown as 230 and 242 V, and as drops of 3.5 and 1.0: the sign goes and the values are rounded.
  bus->LSResult = Voltages(230.4f, 241.6f, -3.46f, 1.04f);
  bus->KortsluitResult = new TKortsluitFaultsResult;
  bus->KortsluitResult->Tk = 0.12345;
  bus->WexaResult = Touch(87.6, nullptr, 0);
  bus->SpanningsVastheidResult = new TSpanningsVastheidKnoopResult;
  // The magnitudes are 0.5, 0.1 and 0.5, so the largest phase impedance is 0.5; the circuit's is
  // 1.0.
  bus->SpanningsVastheidResult->ZL1 = {0.3, 0.4};
  bus->SpanningsVastheidResult->ZL2 = {0.1, 0};
  bus->SpanningsVastheidResult->ZL3 = {0.4, 0.3};
  bus->SpanningsVastheidResult->Zcircuit = {0.6, 0.8};

  TAansluiting* lamp = t.Add(CreateHouseConnection(far), far);
  lamp->Soort = asOV;
  lamp->Naam = "lantaarn";
  // The same VerbindingID as the cable's links the lamp to it; the lamp is given no StationID of
  // its own, so the expected 701 has to come by way of the cable.
  lamp->Bijzonderheden.Add("VerbindingID=4711");
  lamp->Resultaten = {bLS, bWexa};
  lamp->LSResult = new TLSElementResult;
  lamp->LSResult->Uachter = Voltages(228, 236, -1.06f, 0.2f);
  // With a protection given, its time counts: 0.0404 s is shown as 0.04, unlike the null
  // protection of bus.
  lamp->WexaVoorResult = Touch(50.4, trafo, 0.0404f);

  auto* field = new TMeetveld;
  field->Naam = "MV-3";
  field->KardonObject = trafo;
  // Slot 2 is filled and not the first, so the search for "TMA" has to look at later slots, and
  // the text only begins with it.
  field->StroomMeetTrafo[2].Aanwezig = true;
  field->StroomMeetTrafo[2].Functie = "TMA fase";
  t.net->SecundairLijst.push_back(field);

  TStationObjects objects = StationObjects(*t.net, {}, 1);
  EXPECT_EQ(objects.Busbars, (std::vector<TKnooppunt*>{bus}));  // not the 10 kV node
  EXPECT_EQ(objects.Transformers, (std::vector<TTak*>{trafo}));
  EXPECT_EQ(objects.Lighting, (std::vector<TAansluiting*>{lamp}));
  EXPECT_TRUE(objects.Connections.empty());

  TCalculationOptions options;
  FillDefaultCalculationOptions(options);
  TBottleneckWorkbook book(*t.net, options);
  book.AppendStation(objects, *t.net, points);
  book.Finish();
  const auto folder = export_test::TestFolder();
  book.Save(folder / "station.xlsx");
  // The checks read the saved file, not the book in memory, so Save is covered as well.
  const nlohmann::json read = export_test::ReadBackWorkbook(folder / "station.xlsx");

  const auto& rails = export_test::SheetNamed(read, "Rails");
  EXPECT_EQ(rails.at("max_row"), 2);
  const auto& r = rails.at("cells");
  const struct {
    const char* cell;
    nlohmann::json value;
  } railCells[] = {{"A2", "801"}, {"D2", "701"}, {"E2", "701"}, {"G2", 230}, {"H2", 242}, {"I2", 3.5},
                   {"J2", 1.0},   {"K2", 0.123}, {"L2", 88},    {"M2", "\xC2\xBB"}, {"N2", 0.5}, {"O2", 1.0}};
  for (const auto& c : railCells) EXPECT_EQ(r.at(c.cell).at("v"), c.value) << c.cell;
  const auto& ov = export_test::SheetNamed(read, "OV's").at("cells");
  EXPECT_EQ(ov.at("B2").at("v"), "lantaarn");
  EXPECT_EQ(ov.at("E2").at("v"), "4711");
  EXPECT_EQ(ov.at("F2").at("v"), "701");  // the station of the cable with its VerbindingID
  EXPECT_EQ(ov.at("J2").at("v"), 1.1);
  EXPECT_EQ(ov.at("N2").at("v"), 0.04);
  // An absent value leaves the cell out altogether rather than writing 0.
  EXPECT_FALSE(ov.contains("O2"));  // no stiffness result
  EXPECT_FALSE(ov.contains("L2"));  // no fault there
  const auto& tr = export_test::SheetNamed(read, "Transformatoren").at("cells");
  EXPECT_EQ(tr.at("E2").at("v"), "MV-3");
  EXPECT_FALSE(tr.contains("G2"));  // no network-loading result on the transformer itself
  EXPECT_EQ(tr.at("I1").at("h"), "right");
  EXPECT_EQ(tr.at("J1").at("h"), nullptr);

  const TDbRow rail = BuildBusbarRow(*bus, points, nullptr);
  EXPECT_EQ(Column(rail, "SPANNINGSVAL"), DbNumber(3.5, 1));
  // The column is numeric, so 999.999 takes the place of the workbook's "»".
  EXPECT_EQ(Column(rail, "UITSCHAKELTIJD"), DbNumber(999.999, 3));
  EXPECT_EQ(Column(rail, "FOUTSPANNING"), DbNumber(88, 0));
  EXPECT_EQ(Column(rail, "FASEIMPEDANTIE"), DbNumber(0.5, 3));
  EXPECT_EQ(Column(rail, "VOEDEND_STATION_ID").Integer, 701);
  const TDbRow light = BuildConnectionRow(*lamp, true, points, *t.net, nullptr);
  EXPECT_EQ(light.Table, "REK_LS_OV");
  EXPECT_EQ(Column(light, "STATION_ID").Integer, 701);
  EXPECT_EQ(Column(light, "UITSCHAKELTIJD"), DbNumber(0.04, 3));
  EXPECT_EQ(Column(light, "KORTSLUITTIJD"), DbNull());
  EXPECT_EQ(Column(light, "CIRCUITIMPEDANTIE"), DbNull());
  const TDbRow tf = BuildTransformerRow(*trafo, *t.net, nullptr);
  EXPECT_EQ(Column(tf, "MEETPUNT_ID_EXTERN"), DbText("MV-3"));
  EXPECT_EQ(Column(tf, "BELASTING"), DbNull());
  EXPECT_EQ(Column(tf, "MINIMALE_SPANNING"), DbNumber(230, 0));  // its second node's
  EXPECT_EQ(Column(tf, "KORTSLUITVAST"), DbNull());
}

TEST(BottleneckWorkbook, TheFileBesideTheNetwork) {
  TNetwerk n;
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"/data/wijk.wnf", "/data/wijk.xlsx"}, {"/data/wijk", "/data/wijk.xlsx"}, {"", ""}, {"  ", ""}};
  // An extension is replaced, a missing one is added, and a name that is empty or only spaces
  // gives an empty path instead of a file called ".xlsx".
  for (const auto& c : cases) {
    n.FileNaam = c.name;
    EXPECT_EQ(BottleneckWorkbookFile(n).string(), c.file) << c.name;
  }
}

}  // namespace
}  // namespace knelpuntwerkmap_test
}  // namespace wexa
