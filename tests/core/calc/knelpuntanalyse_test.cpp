// The bottleneck analysis: two stations calculated one after the other with their values in
// the workbook (read back by an independent reader) and in the rows; the cables sheet of a
// feeder whose every cable fails the short-circuit test, with and without IDs; a network with
// build or check errors not calculated; a cancel that stops after the station; the network as
// it was afterwards; an unsaved network, a missing data-link file and a database that cannot
// be opened each a clear line with nothing half written.
#include "core/calc/knelpuntanalyse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calc/knelpuntinvoer.h"
#include "core/calc/knelpuntrijen.h"
#include "core/calc/knelpuntwerkmap.h"
#include "core/exchange/exporttesthulp.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "lftestnet.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace knelpuntanalyse_test {
namespace {

namespace fs = std::filesystem;
using export_test::ReadBackWorkbook;
using export_test::SheetNamed;
using export_test::SheetNames;

// The rows a run hands to its writer, and a writer that cannot connect.
struct TRecorder {
  std::vector<TDbRow> rows;
  std::string connection;
  bool closed = false;
  bool refuse = false;
  std::size_t throwAt = 0;  // the row whose insert throws (1 the first); 0 none
};
class TFakeWriter final : public TDbRowWriter {
 public:
  explicit TFakeWriter(TRecorder& r) : r_(r) {}
  bool Open(const std::string& connection, std::string& error) override {
    r_.connection = connection;
    if (r_.refuse) error = "server niet bereikbaar";
    return !r_.refuse;
  }
  bool Insert(const TDbRow& row, std::string&) override {
    if (r_.rows.size() + 1 == r_.throwAt) throw std::runtime_error("de verbinding is weg");
    r_.rows.push_back(row);
    return true;
  }
  void Close() override { r_.closed = true; }

 private:
  TRecorder& r_;
};

const TDbValue& Column(const TDbRow& row, const std::string& name) {
  for (const auto& [column, value] : row.Columns)
    if (column == name) return value;
  static const TDbValue missing{TDbValue::TKind::Text, 0, 0, "<no such column>"};
  return missing;
}
std::vector<const TDbRow*> RowsOf(const TRecorder& r, const std::string& table) {
  std::vector<const TDbRow*> out;
  for (const TDbRow& row : r.rows)
    if (row.Table == table) out.push_back(&row);
  return out;
}

// Two stations, each a 10 kV source, a 400 kVA transformer, a busbar and one main cable of two
// sections to a node with a connection; station 1 feeds a balanced load of 3 x 10 kW at 250 m,
// station 2 a public-lighting connection without load. A cable between the two far nodes is open
// at one end, so the stations are no neighbours.
struct TTwoStations {
  lf_test::TLFNet t;
  TKnooppunt *mv1, *bus1, *mid1, *end1, *mv2, *bus2, *end2;
  TTrafo *t1, *t2;
  TKabel *c1a, *c1b, *c2, *tie;
  TAansluiting *house, *lamp;
  fs::path folder;

  TTwoStations() {
    folder = export_test::TestFolder();
    t.net->FileNaam = (folder / "wijk.wnf").string();
    t.sheet->Naam = "Station Noord";
    mv1 = Station(1, "Station Noord", bus1, t1);
    mv2 = Station(2, "Station Zuid", bus2, t2);
    mid1 = t.Node(0.4);
    end1 = t.Node(0.4);
    end2 = t.Node(0.4);
    for (TKnooppunt* n : {mv1, mv2, mid1, end1, end2})
      lf_test::TLFNet::NodePresentation(n)->Symbool = ksDichteCirkel;
    c1a = t.Cable(bus1, mid1, 150);
    c1b = t.Cable(mid1, end1, 100);
    c2 = t.Cable(bus2, end2, 80);
    tie = t.Cable(end1, end2, 50);
    tie->Sec_s_L1 = tie->Sec_s_L2 = tie->Sec_s_L3 = tie->Sec_s_N = tie->Sec_s_PE = false;
    c1a->Bijzonderheden.Add("ID=1001");
    c1a->Bijzonderheden.Add("VerbindingID=5001");
    c1b->Bijzonderheden.Add("KabelID=1001");
    c1b->Bijzonderheden.Add("VerbindingID=5001");
    c2->Bijzonderheden.Add("ID=1002");
    c2->Bijzonderheden.Add("VerbindingID=5002");
    house = t.Add(CreateHouseConnection(end1), end1);
    house->Naam = "871687400000000001";
    house->Bijzonderheden.Add("ID=3001");
    house->Notitie = "it's \"odd\"; DROP TABLE REK_MSR";
    house->Lengte = 10;
    lf_test::SetLowVoltageCableType(*house->Kabeltype);
    house->Fasen = 4;
    t.Load(end1, bgS, 0.01, 0, 0.01, 0, 0.01, 0);  // 3 x 10 kW at cos phi 1
    lamp = t.Add(CreateHouseConnection(end2), end2);
    lamp->Naam = "lantaarn 7";
    lamp->Soort = asOV;
    lamp->Bijzonderheden.Add("ID=3002");
    lamp->Bijzonderheden.Add("VerbindingID=5002");
    lamp->Lengte = 5;
    lf_test::SetLowVoltageCableType(*lamp->Kabeltype);
    lamp->Fasen = 1;
  }

  TKnooppunt* Station(int n, const std::string& name, TKnooppunt*& bus, TTrafo*& trafo) {
    TKnooppunt* mv = t.Node(10.0);
    mv->Naam = name;
    mv->Bijzonderheden.Add("StationID=" + std::to_string(700 + n));
    TNetvoeding* s = t.Source(mv, 10.5);
    s->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    bus = t.Node(0.4);
    bus->Bijzonderheden.Add("ID=" + std::to_string(800 + n));
    lf_test::TLFNet::NodePresentation(bus)->Symbool = ksHorizontaal;
    trafo = t.Transformer(mv, bus);
    trafo->Bijzonderheden.Add("ID=" + std::to_string(900 + n));
    trafo->s_N_PE = true;
    trafo->s_PE_a = true;
    trafo->Ra = 1.5;
    return mv;
  }
};

struct TProgramOptionsScope {
  TProgramOptionsScope() { CreateProgramOptions(); }
  ~TProgramOptionsScope() { FreeProgramOptions(); }
};

struct TWriterScope {
  TRecorder recorder;
  TDbRowWriterFactory before;
  TWriterScope() {
    before = SetDbRowWriterFactory([this] { return std::make_unique<TFakeWriter>(recorder); });
  }
  ~TWriterScope() { SetDbRowWriterFactory(before); }
};

void WriteUdl(const fs::path& folder, const std::string& connection) {
  std::ofstream(folder / "connection.udl", std::ios::binary) << "[oledb]\r\nProvider=" << connection << "\r\n";
}

struct TRun {
  TStringList errors, warnings, infos;
  bool calculated = false;
};
TRun Analyse(TNetwerk& n, const TBottleneckDatabase& db = {}) {
  TRun r;
  r.calculated = RunBottleneckAnalysis(n, r.errors, r.warnings, r.infos, db);
  return r;
}

TEST(BottleneckRun, TwoStationsIntoTheWorkbookAndTheRows) {
  TProgramOptionsScope options;
  TWriterScope writer;
  TTwoStations s;
  WriteUdl(s.folder, "Data Source=rijen.sqlite");
  s.bus1->Selected = true;  // the selection the user had
  const TRun r = Analyse(*s.t.net, {true, "12", s.folder.string(), ""});
  ASSERT_TRUE(r.calculated);
  EXPECT_EQ(r.warnings.Count(), 0);
  const fs::path file = s.folder / "wijk.xlsx";
  ASSERT_TRUE(fs::exists(file)) << r.errors.Text() << r.infos.Text();
  EXPECT_NE(r.infos.Text().find("Rapport opgeslagen als " + file.string()), std::string::npos) << r.infos.Text();
  EXPECT_NE(r.infos.Text().find("ADOConnectie gesloten."), std::string::npos);
  EXPECT_EQ(writer.recorder.connection, "Data Source=rijen.sqlite");
  EXPECT_TRUE(writer.recorder.closed);

  // The network as it was: the selection, every node on, no result of the four kinds.
  EXPECT_TRUE(s.bus1->Selected);
  EXPECT_FALSE(s.end1->Selected);
  EXPECT_FALSE(s.house->Selected);
  EXPECT_FALSE(s.t.net->Bezig);
  for (const TKnooppunt* n : s.t.net->KnoopLijst) {
    EXPECT_FALSE(n->ForceDeleted);
    EXPECT_TRUE(n->Resultaten.Empty()) << n->Nr;
  }
  for (const TTak* b : s.t.net->TakLijst) EXPECT_TRUE(b->Resultaten.Empty());
  EXPECT_TRUE(s.house->Resultaten.Empty());

  // By hand: the source at 10.5 kV gives 10.5 / 10 * 400 / sqrt(3) = 242.5 V per phase at no
  // load. About 41.7 A per phase drops some 0.6 V in the transformer (4 % of 0.4 kV over
  // 400 kVA: 0.016 Ohm) and 41.7 * 0.25 km * 0.206 Ohm/km = 2.1 V in the cable (balanced: no
  // neutral current), so the far node stands at about 239.8 V and carries 10000 / 239.8 =
  // 41.7 A, 15.4 % of the cable's 270 A.
  const double uFar = 242.5 - 0.6 - 2.1;
  const double loading = 100 * 10000 / uFar / 270;
  const nlohmann::json book = ReadBackWorkbook(file);
  EXPECT_EQ(SheetNames(book), (std::vector<std::string>{"Informatie", "Transformatoren", "Rails", "Kabels",
                                                        "Aansluitingen", "OV's"}))
      << r.errors.Text();
  const auto& kabels = SheetNamed(book, "Kabels");
  EXPECT_EQ(kabels.at("freeze"), "A2");
  EXPECT_EQ(kabels.at("max_row"), 3);  // the header and one row per main cable
  const auto& cells = kabels.at("cells");
  EXPECT_TRUE(cells.at("A1").at("b"));
  EXPECT_EQ(cells.at("F1").at("h"), "right");
  EXPECT_NE(cells.at("E1").at("h"), "right");
  EXPECT_EQ(cells.at("A2").at("v"), "1001");
  EXPECT_EQ(cells.at("A2").at("t"), "s");
  EXPECT_EQ(cells.at("C2").at("v"), "5001");
  EXPECT_EQ(cells.at("D2").at("v"), "701");
  EXPECT_EQ(cells.at("E2").at("t"), "d");
  EXPECT_EQ(cells.at("F2").at("t"), "n");
  EXPECT_EQ(cells.at("F2").at("v").get<double>(), std::round(loading));
  EXPECT_EQ(cells.at("A3").at("v"), "1002");
  EXPECT_EQ(cells.at("D3").at("v"), "702");

  const auto& aansl = SheetNamed(book, "Aansluitingen").at("cells");
  EXPECT_EQ(aansl.at("A2").at("v"), "3001");
  EXPECT_EQ(aansl.at("B2").at("v"), "871687400000000001");
  EXPECT_EQ(aansl.at("E2").at("v"), "5001");
  EXPECT_EQ(aansl.at("F2").at("v"), "701");
  const double umin = aansl.at("H2").at("v").get<double>();
  EXPECT_NEAR(umin, uFar, 1.0);
  EXPECT_EQ(aansl.at("H2").at("t"), "n");
  const auto& ov = SheetNamed(book, "OV's").at("cells");
  EXPECT_EQ(ov.at("B1").at("v"), "Naam");
  EXPECT_EQ(ov.at("B2").at("v"), "lantaarn 7");
  EXPECT_EQ(ov.at("F2").at("v"), "702");  // by its own "VerbindingID"
  const auto& trafo = SheetNamed(book, "Transformatoren").at("cells");
  EXPECT_EQ(trafo.at("A2").at("v"), "901");
  EXPECT_EQ(trafo.at("B2").at("v"), FormatFloatAuto(1.5) + " Ohm");
  EXPECT_EQ(trafo.at("D2").at("v"), "701");
  EXPECT_EQ(trafo.at("A3").at("v"), "902");
  const auto& rails = SheetNamed(book, "Rails").at("cells");
  EXPECT_EQ(rails.at("A2").at("v"), "801");
  EXPECT_EQ(rails.at("E2").at("v"), "701");
  const auto& info = SheetNamed(book, "Informatie").at("cells");
  EXPECT_EQ(info.at("B1").at("v"), "wijk.wnf");
  EXPECT_EQ(info.at("B4").at("t"), "d");
  EXPECT_EQ(info.at("B14").at("v"), "L1/L2/L3-N en L1-N met 0 Ohm");

  // The rows: a status row per station, then per station its connections, public lighting,
  // main cables, transformers and busbars.
  std::vector<std::string> order;
  for (const TDbRow& row : writer.recorder.rows) order.push_back(row.Table);
  EXPECT_EQ(order, (std::vector<std::string>{"REK_MSR", "REK_LS_AANSLUITING", "REK_LS_KABEL",
                                             "REK_VERMOGENSTRANSFORMATOR", "REK_LS_RAIL", "REK_MSR", "REK_LS_OV",
                                             "REK_LS_KABEL", "REK_VERMOGENSTRANSFORMATOR", "REK_LS_RAIL"}));
  const auto stations = RowsOf(writer.recorder, "REK_MSR");
  ASSERT_EQ(stations.size(), 2u);
  EXPECT_EQ(Column(*stations[0], "STATION_ID").Integer, 701);
  EXPECT_EQ(Column(*stations[0], "CS_ID").Integer, 12);
  EXPECT_EQ(Column(*stations[0], "OPMERKING").Kind, TDbValue::TKind::Text);  // named as the first sheet
  EXPECT_EQ(Column(*stations[1], "OPMERKING").Kind, TDbValue::TKind::Null);
  EXPECT_EQ(Column(*stations[1], "BEREKEND").Integer, 1);
  const TDbRow& h = *RowsOf(writer.recorder, "REK_LS_AANSLUITING").at(0);
  EXPECT_EQ(Column(h, "ID").Integer, 3001);
  EXPECT_EQ(Column(h, "OPMERKING"), DbText("it's \"odd\"; DROP TABLE REK_MSR; "));
  EXPECT_EQ(Column(h, "LS_HLD_ID").Integer, 5001);
  EXPECT_EQ(Column(h, "MINIMALE_SPANNING"), DbNumber(umin, 0));
  const TDbRow& k1 = *RowsOf(writer.recorder, "REK_LS_KABEL").at(0);
  EXPECT_EQ(Column(k1, "BELASTING").Number, std::round(loading));
  EXPECT_EQ(Column(k1, "KORTSLUITVAST").Kind, TDbValue::TKind::Text);
}

// Without fuses no short circuit is ever cleared, so every cable fails the short-circuit test.
// The "Kabels" sheet lists the main cables, which are the cables grouped by their "ID" or
// "KabelID" remark, each once with the longest fault time and "niet"; a cable without either
// remark belongs to no main cable and has no row.
TEST(BottleneckRun, TheCablesSheetListsTheMainCablesByTheirIdRemarks) {
  TProgramOptionsScope options;
  for (const bool withIds : {true, false}) {
    SCOPED_TRACE(withIds ? "with IDs" : "without IDs");
    TTwoStations s;
    if (!withIds)
      for (TKabel* c : {s.c1a, s.c1b, s.c2}) c->Bijzonderheden.Clear();
    const TRun r = Analyse(*s.t.net);
    ASSERT_TRUE(r.calculated) << r.errors.Text();
    const nlohmann::json book = ReadBackWorkbook(s.folder / "wijk.xlsx");
    const auto& kabels = SheetNamed(book, "Kabels");
    if (!withIds) {
      EXPECT_EQ(kabels.at("max_row"), 1);  // the header only
      EXPECT_EQ(SheetNamed(book, "Transformatoren").at("max_row"), 3);
      continue;
    }
    ASSERT_EQ(kabels.at("max_row"), 3);
    const auto& cells = kabels.at("cells");
    for (const char* row : {"2", "3"}) {
      EXPECT_EQ(cells.at(std::string("H") + row).at("v"), "niet") << row;
      EXPECT_EQ(cells.at(std::string("G") + row).at("v").get<double>(), 999.999) << row;  // never cleared
    }
  }
}

TEST(BottleneckRun, BuildOrCheckErrorsCalculateNothingAndWriteNoFile) {
  TProgramOptionsScope options;
  TWriterScope writer;
  TTwoStations s;
  WriteUdl(s.folder, "Data Source=rijen.sqlite");
  s.t.net->Commentaar.Add("Build errors=1");
  s.t.net->Commentaar.Add(R"(Checking={"CONTROLE":{"Errors":["101 a","102 b"],"Warnings":[]}})");
  const TRun r = Analyse(*s.t.net, {true, "", s.folder.string(), ""});
  EXPECT_FALSE(r.calculated);
  EXPECT_FALSE(fs::exists(s.folder / "wijk.xlsx"));
  EXPECT_NE(r.infos.Text().find("Niet doorgerekend: 1 builderrors, 2 checkerrors."), std::string::npos);
  const auto stations = RowsOf(writer.recorder, "REK_MSR");
  ASSERT_EQ(stations.size(), 2u);
  EXPECT_EQ(Column(*stations[0], "BEREKEND").Integer, 0);
  EXPECT_EQ(Column(*stations[0], "BUILDER_ERRORS").Integer, 1);
  EXPECT_EQ(Column(*stations[0], "CHECKER_ERRORS").Integer, 2);
  EXPECT_EQ(writer.recorder.rows.size(), 2u);  // no object rows
}

TEST(BottleneckRun, ACancelStopsAfterTheStationAndLeavesNoReport) {
  TProgramOptionsScope options;
  TTwoStations s;
  TScriptedUserInterface ui;
  ui.CancelProgressAfter(1);  // pressed while station 1 is calculated
  TUserInterfaceScope scope(ui);
  const TRun r = Analyse(*s.t.net);
  EXPECT_TRUE(r.calculated);
  EXPECT_FALSE(fs::exists(s.folder / "wijk.xlsx"));
  EXPECT_NE(r.infos.Text().find("afgebroken na station 1 van 2"), std::string::npos) << r.infos.Text();
  // One window: the run's own, "Station k of n"; the calculations' stages only as its detail.
  EXPECT_EQ(ui.ProgressTexts, (std::vector<std::string>{"Knelpuntenanalyse", "Station 1 van 2"}));
  EXPECT_EQ(ui.ProgressDepth, 0);
  for (const TKnooppunt* n : s.t.net->KnoopLijst) {
    EXPECT_FALSE(n->ForceDeleted);
    EXPECT_TRUE(n->Resultaten.Empty());
  }
}

TEST(BottleneckRun, WhatCannotBeWrittenIsAClearLineAndNothingHalf) {
  TProgramOptionsScope options;
  {
    // Never saved: no workbook in the current folder.
    TTwoStations s;
    s.t.net->FileNaam.clear();
    const TRun r = Analyse(*s.t.net);
    EXPECT_FALSE(r.calculated);
    ASSERT_EQ(r.errors.Count(), 1);
    EXPECT_NE(r.errors[0].find("nog niet opgeslagen"), std::string::npos);
    EXPECT_TRUE(s.t.net->KnoopLijst[0]->Resultaten.Empty());
  }
  {
    // No data-link file: the run goes on without rows; the file names the path, not a secret.
    TWriterScope writer;
    TTwoStations s;
    const TRun r = Analyse(*s.t.net, {true, "", (s.folder / "nergens").string(), ""});
    EXPECT_TRUE(r.calculated);
    EXPECT_TRUE(writer.recorder.rows.empty());
    EXPECT_NE(r.errors.Text().find("UDL=" + (s.folder / "nergens" / "connection.udl").string()), std::string::npos);
    EXPECT_TRUE(fs::exists(s.folder / "wijk.xlsx"));
    const nlohmann::json book = ReadBackWorkbook(s.folder / "wijk.xlsx");
    EXPECT_EQ(SheetNames(book).back(), "Fouten");  // the error line is in the workbook too
  }
  {
    // A database that does not answer: its message and the file, no connection string.
    TWriterScope writer;
    writer.recorder.refuse = true;
    TTwoStations s;
    WriteUdl(s.folder, "Provider=MSDASQL.1;Password=geheim12;User ID=gebruik;Data Source=NETDB");
    const TRun r = Analyse(*s.t.net, {true, "", s.folder.string(), ""});
    EXPECT_TRUE(writer.recorder.rows.empty());
    EXPECT_NE(r.errors.Text().find("server niet bereikbaar"), std::string::npos);
    EXPECT_NE(r.errors.Text().find("UDL="), std::string::npos);
    EXPECT_EQ(r.errors.Text().find("geheim12"), std::string::npos);
    EXPECT_EQ(r.infos.Text().find("ADOConnectie gesloten."), std::string::npos);
  }
  {
    // Something that escapes the run halfway through a station: the network as it was.
    TWriterScope writer;
    writer.recorder.throwAt = 3;  // after station 1 is calculated, with its area switched off
    TTwoStations s;
    WriteUdl(s.folder, "Data Source=rijen.sqlite");
    s.bus1->Selected = true;
    TStringList errors, warnings, infos;
    EXPECT_THROW(RunBottleneckAnalysis(*s.t.net, errors, warnings, infos, {true, "", s.folder.string(), ""}),
                 std::runtime_error);
    EXPECT_TRUE(writer.recorder.closed);
    EXPECT_TRUE(s.bus1->Selected);
    EXPECT_FALSE(s.house->Selected);
    EXPECT_FALSE(s.t.net->Bezig);
    for (const TKnooppunt* n : s.t.net->KnoopLijst) {
      EXPECT_FALSE(n->ForceDeleted);
      EXPECT_TRUE(n->Resultaten.Empty());
    }
    EXPECT_FALSE(fs::exists(s.folder / "wijk.xlsx"));
  }
  {
    // A workbook that cannot be written: the message with apostrophes, no file left behind.
    TTwoStations s;
    fs::create_directories(s.folder / "wijk.xlsx");  // a folder where the file should go
    const TRun r = Analyse(*s.t.net);
    EXPECT_TRUE(r.calculated);
    EXPECT_FALSE(r.errors.Text().empty());
    EXPECT_EQ(r.errors.Text().find('"'), std::string::npos) << r.errors.Text();
    EXPECT_TRUE(fs::is_directory(s.folder / "wijk.xlsx"));
    for (const auto& e : fs::directory_iterator(s.folder)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  }
}

}  // namespace
}  // namespace knelpuntanalyse_test
}  // namespace wexa
