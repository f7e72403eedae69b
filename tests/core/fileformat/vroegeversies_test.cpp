// Files of W7.7 down to W7.0 written by hand from the record layouts of those versions:
// every line that differs from the next version once, read into the fields the layout
// names, with the conversions and the defaults of fields a version lacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/gedeeld.h"
#include "core/model/berekening.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "handbestanden.h"
#include "netwerkvergelijk.h"

namespace wexa {
namespace vroegeversies_test {
namespace {

using fileformat_test::FileOf;
using fileformat_test::NodeLine;
using fileformat_test::NodeNr;
using fileformat_test::OnlyElement;
using fileformat_test::Open;
using fileformat_test::TRead;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The presentation of an element: W7.5 holds no first text place (18 fields), W7.6 and
// W7.7 hold it (20 fields).
std::string ElementPlace(int32_t version) {
  return version >= 6 ? "#9 1 0 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 21 22 11 12 13 14 0\r\n"
                      : "#9 1 0 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 11 12 13 14 0\r\n";
}

const std::string BranchPlace =
    "#9 1 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 # 200 0 ## 100 0\r\n";

const TTak& OnlyBranch(const TNetwerk& net) {
  if (net.TakLijst.size() != 1) throw std::runtime_error("not one branch");
  return *net.TakLijst[0];
}

// ---- Branches ----

struct TCableCase {
  const char* name;
  int32_t version;
  std::string line;
  bool nieuw;
  std::string firstBay;
  double ra;
  std::size_t geoPoints;
};

TEST(HandWrittenEarlyFiles, TheCableLineOfEachVersion) {
  const std::string tail = " 1000 0 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 1 1 1 1 1 1 1 1 '' '' '' ''";
  const TCableCase cases[] = {
      // The bays and no failure frequency.
      {"W7.7", 7, "#1 7 0 1 2 'C' 1 1 1 1 1 1 1 1 1 1 'V1' 'V2' 1 0 0,5" + tail, true, "V1", 0.5, 1},
      {"W7.6 without bays", 6, "#1 7 0 1 2 'C' 1 1 1 1 1 1 1 1 1 1 1 0 0,5" + tail, true, "", 0.5, 1},
      // W7.5: the flag stands inverted, an integer and a flag of no meaning behind it, and a
      // cable part holds no geo points.
      {"W7.5 new inverted", 5, "#1 7 0 1 2 'C' 1 1 1 1 1 1 1 1 1 1 1 5 0 0 0.25" + tail, false, "", 0.25, 0},
      {"W7.5 old", 5, "#1 7 0 1 2 'C' 1 1 1 1 1 1 1 1 1 1 0 5 WAAR 0 0,5" + tail, true, "", 0.5, 0},
  };
  for (const TCableCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read,
         FileOf(c.version, "[CABLE]\r\n" + c.line + "\r\n#2 100 'onbekend'\r\n#6 1000,5 2000,5\r\n" + BranchPlace +
                               "[]\r\n",
                NodeLine(c.version, 1, "0,4") + NodeLine(c.version, 2, "0,4")),
         "cable");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& cable = static_cast<const TKabel&>(OnlyBranch(*read.net));
    EXPECT_EQ(cable.Nieuw, c.nieuw);
    EXPECT_EQ(cable.FirstVeld, c.firstBay);
    EXPECT_EQ(cable.WoningRa, c.ra);
    EXPECT_EQ(cable.PVSchaling, 1000);
    EXPECT_EQ(cable.Sec_k[9], 9);
    EXPECT_TRUE(cable.Sec_s_H4);
    // The failure frequency of a new cable.
    EXPECT_EQ(cable.Faalfrequentie, 0.025);
    ASSERT_EQ(cable.Kabeldelen.size(), 1u);
    EXPECT_EQ(cable.Kabeldelen[0]->Lengte, 100);
    EXPECT_EQ(cable.Kabeldelen[0]->GeoSerie.size(), c.geoPoints);
  }
}

std::string TransformerFile(int32_t version, const std::string& line, const std::string& after = "") {
  return FileOf(version, "[TRANSFORMER]\r\n" + line +
                             "\r\n#2 'T' 0,4 10 0,4 4 5 0,5 0,1 0 0 0 D YN 5 1 0,25 1 3 5\r\n" + BranchPlace +
                             "[]\r\n" + after);
}

struct TTransformerCase {
  const char* name;
  int32_t version;
  std::string line;
  int32_t code;
  int8_t measuringSide;
  double uset, uband;
  bool regulatedNode;
};

TEST(HandWrittenEarlyFiles, TheTransformerLineOfEachVersion) {
  const TTransformerCase cases[] = {
      {"W7.7", 7, "#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 'A' 'B' '' 0 0 0 0 1 2 3 0,38 0,42 0,01 0,02", 0, 2, 0.4, 0.04,
       true},
      {"W7.6", 6, "#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' 0 0 0 0 1 2 3 0,38 0,42 0,01 0,02", 0, 2, 0.4, 0.04, true},
      // W7.6 keeps a measuring side 0, which the check refuses for a control that is there.
      {"W7.6 side 0", 6, "#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' 0 0 0 0 1 0 3 0,38 0,42 0,01 0,02", 2, 0, 0, 0,
       false},
      // W7.5: two reals after s_N_PE, no regulated node; a side 0 is the second side, and a
      // regulation voltage 0 the second node's 0.4 kV.
      {"W7.5", 5, "#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' 0 7 8 0 0 0 1 2 0,38 0,42 0,01 0,02", 0, 2, 0.4, 0.04, false},
      {"W7.5 zeros", 5, "#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' 0 7 8 0 0 0 1 0 0 0 0,01 0,02", 0, 2, 0.4, 0, false},
      {"W7.5 one zero", 5, "#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' 0 7 8 0 0 0 1 0 0,38 0 0,01 0,02", 0, 2, 0.39, 0.02,
       false},
      {"W7.5 a word for a real", 5, "#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' 0 x 8 0 0 0 1 0 0,38 0,42 0,01 0,02", 2, 0,
       0, 0, false},
  };
  for (const TTransformerCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    // The regulated node 3 comes after the transformer.
    Open(read, TransformerFile(c.version, c.line, "[NODE]\r\n" + NodeLine(c.version, 3, "0,4") + "[]\r\n"),
         "transformer");
    EXPECT_EQ(read.code, c.code) << ::testing::PrintToString(read.messages);
    if (c.code != 0) {
      EXPECT_TRUE(read.net->TakLijst.empty());
      continue;
    }
    const auto& t = static_cast<const TTrafo&>(OnlyBranch(*read.net));
    const TTrafoSpanningsRegeling& r = t.SpanningsRegeling;
    EXPECT_TRUE(r.EigenAanwezig);
    EXPECT_EQ(r.Meetzijde, c.measuringSide);
    EXPECT_NEAR(r.Uset, c.uset, 1e-12);
    EXPECT_NEAR(r.Uband, c.uband, 1e-12);
    EXPECT_EQ(r.Xc, 0.02);
    EXPECT_EQ(r.RegelKnooppunt, c.regulatedNode ? &NodeNr(*read.net, 3) : nullptr);
    EXPECT_EQ(t.DevInt[1], 0);
    EXPECT_EQ(t.FirstVeld, c.version == 7 ? "A" : "");
    EXPECT_EQ(t.TrafoType->Tapmax, 5);
  }
}

TEST(HandWrittenEarlyFiles, TheSpecialTransformerAndCoilOfW7_5) {
  TRead read;
  Open(read,
       FileOf(5, "[SPECIAL TRANSFORMER]\r\n#1 1 0 2 1 'S' 1 1 1 1 1 1 1 1 1 1 '' 0 7 8 0 0 3 0,38 0,42\r\n"
                 "#2 1 'S' 1 10 0,4 4 4 4 5 5 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0,25 1 3 5\r\n" +
                     BranchPlace + "[]\r\n"),
       "special5");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  const auto& t = static_cast<const TSpecialTrafo&>(OnlyBranch(*read.net));
  EXPECT_TRUE(t.SpanningsRegeling.Aanwezig);
  EXPECT_EQ(t.SpanningsRegeling.Meetzijde, 2);
  EXPECT_NEAR(t.SpanningsRegeling.Uset, 0.4, 1e-12);
  EXPECT_EQ(t.Trapstand, 3);
  EXPECT_EQ(t.Trapstand_c, 3);
}

// ---- Nodes, frames and sections ----

TEST(HandWrittenEarlyFiles, FieldListsAndFrameParticularsCameWithW7_6) {
  for (const int32_t version : {5, 6}) {
    SCOPED_TRACE(version);
    TRead read;
    Open(read,
         FileOf(version, "[FRAME]\r\n#1 1 0 'F1' 0 ''\r\n#8 bijzonder\r\n[]\r\n",
                "#1 1 0 'K1' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n#3 'a b' c\r\n"),
         "fields");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const TKnooppunt& node = NodeNr(*read.net, 1);
    ASSERT_EQ(read.net->KaderLijst.size(), 1u);
    if (version == 5) {
      EXPECT_TRUE(node.Velden.empty());
      EXPECT_TRUE(read.net->KaderLijst[0]->Bijzonderheden.Empty());
      continue;
    }
    ASSERT_EQ(node.Velden.size(), 2u);
    EXPECT_EQ(node.Velden[0].Naam, "a b");
    EXPECT_EQ(read.net->KaderLijst[0]->Bijzonderheden.Lines(), std::vector<std::string>{"bijzonder"});
  }
}

TEST(HandWrittenEarlyFiles, MeasuringFieldsAreNoSectionOfW7_7) {
  TRead read;
  Open(read, FileOf(7, "[MEASURE FIELD]\r\n#1 1 0 'M' K1 0 0 WAAR 'U' 0 '' 0 ''\r\n[]\r\n"), "measure7");
  EXPECT_EQ(read.code, 2);
  EXPECT_THAT(read.messages, ElementsAre("Onbekende gegevens: [MEASURE FIELD]", "Onbekende gegevens: #1"));
  EXPECT_TRUE(read.net->SecundairLijst.empty());
}

// A W7.7 read and then a W7.8 read: each has its own read index, and the second sees none
// of the first network, which is freed before it (the sanitizers see any touch).
TEST(HandWrittenEarlyFiles, AW7_7ReadAndAW7_8ReadShareNothing) {
  auto first = std::make_unique<TRead>();
  Open(*first, TransformerFile(7, "#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' '' '' 0 0 0 0 1 2 1 0,38 0,42 0,01 0,02"),
       "first7");
  ASSERT_EQ(first->code, 0) << ::testing::PrintToString(first->messages);
  first.reset();
  TRead second;
  Open(second, FileOf(8, "[FUSE]\r\n#1 1 0 'Z' T1 2 0 ''\r\n[]\r\n"), "second8");
  EXPECT_EQ(second.code, 2);
  EXPECT_TRUE(second.net->SecundairLijst.empty());
  EXPECT_TRUE(second.net->TakLijst.empty());
}

// ---- Elements ----

TEST(HandWrittenEarlyFiles, TheElementHeadAndPresentationOfEachVersion) {
  for (const int32_t version : {5, 6, 7}) {
    SCOPED_TRACE(version);
    const std::string bay = version >= 7 ? "'Veld' " : "";
    TRead read;
    // 10 kA at 10 kV: the source's power is sqrt(3) U I.
    Open(read, FileOf(version, "[SOURCE]\r\n#1 2 1 0 'Net' 1 1 1 1 " + bay + "9,5 10,5 10 10 0\r\n" +
                                   ElementPlace(version) + "[]\r\n"),
         "source");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& source = OnlyElement<TNetvoeding>(*read.net, 2);
    EXPECT_EQ(source.Veld, version >= 7 ? "Veld" : "");
    EXPECT_EQ(source.Umax, 10.5);
    EXPECT_NEAR(source.Sk2nom, 173.205, 5e-4);
    ASSERT_EQ(source.Presentaties.size(), 1u);
    const auto& p = *static_cast<const TElementPresentatie*>(source.Presentaties[0]);
    EXPECT_EQ(p.FirstStringsX, version >= 6 ? 21 : 0);
    EXPECT_EQ(p.SymStringsX, 11);
    EXPECT_EQ(p.NotitieY, 14);
  }
}

TQregeling QControl(bool noPNoQ, double lastOutput) {
  TQregeling q;
  q.GeenPgeenQ = noPNoQ;
  q.Curve.Output_pu[4] = lastOutput;
  return q;
}

TEST(HandWrittenEarlyFiles, PVAndBatteryLinesOfEachVersion) {
  const struct {
    int32_t version;
    std::string batteryTail;  // from Q_Patroon on
    std::string inverter;
    double capacity, cRate;
    TQregeling control;
  } cases[] = {
      {7, "0 0,01 0,5 0 ''", "#2 5 '' 0,9 1 0,95 WAAR 0 0 1 2,5 2 2,5 3 2,5 4 2,5\r\n", 0.01, 0.5, QControl(true, 0.5)},
      {6, "0 0,01 0,5 0 ''", "#2 5 '' 0,9 1 0,95\r\n", 0.01, 0.5, {}},
      // W7.5 holds a real of no meaning before the capacity, and no C-rate.
      {5, "0 9 0,01 0 ''", "#2 5 '' 0,9 1 0,95\r\n", 0.01, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const std::string bay = c.version >= 7 ? "'' " : "";
    TRead read;
    Open(read,
         FileOf(c.version, "[ACCU]\r\n#1 1 1 0 'A' 1 1 1 1 " + bay + "ONWAAR 0 0,005 0 50 0 " + c.batteryTail + "\r\n" +
                               ElementPlace(c.version) + "[]\r\n[PV]\r\n#1 2 1 0 'PV' 1 1 1 1 " + bay +
                               "ONWAAR 0 1000 0 52 5 0,004 180 30 0 0 0 0 0 0 ''\r\n" + c.inverter +
                               ElementPlace(c.version) + "[]\r\n"),
         "pv");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& battery = OnlyElement<TAccu>(*read.net, 1);
    EXPECT_EQ(battery.Capaciteit, c.capacity);
    if (c.cRate >= 0) EXPECT_EQ(battery.Crate, c.cRate);
    const auto& pv = OnlyElement<TPV>(*read.net, 2);
    EXPECT_EQ(pv.Inverter.Pnom, 5);
    EXPECT_EQ(pv.Inverter.Qregeling.Cosref, 0.95);
    EXPECT_EQ(pv.Inverter.Qregeling.Taktiek, 1);
    // The curve's output in MW at the inverter's Pnom, in per unit; before W7.7 the curve
    // and the flag of a new PV installation.
    const std::unique_ptr<TPV, void (*)(TPV*)> created(CreatePV(nullptr), &FreePV);
    const TQregeling& expected = c.version >= 7 ? c.control : created->Inverter.Qregeling;
    EXPECT_EQ(pv.Inverter.Qregeling.GeenPgeenQ, expected.GeenPgeenQ);
    EXPECT_EQ(pv.Inverter.Qregeling.Curve.Output_pu[4], expected.Curve.Output_pu[4]);
    // The curve's name the file holds, an empty one too, not that of a new installation.
    EXPECT_EQ(pv.Inverter.RendementType->Naam, "");
  }
}

// A battery of W7.5 keeps the C-rate of a new battery.
TEST(HandWrittenEarlyFiles, AW7_5BatteryKeepsTheCRateOfANewOne) {
  TRead read;
  Open(read, FileOf(5, "[ACCU]\r\n#1 1 1 0 'A' 1 1 1 1 ONWAAR 0 0,005 0 50 0 0 9 0,01 0 ''\r\n" + ElementPlace(5) + "[]\r\n"),
       "battery5");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  const std::unique_ptr<TAccu, void (*)(TAccu*)> created(CreateBattery(nullptr), &FreeBattery);
  EXPECT_EQ(OnlyElement<TAccu>(*read.net, 1).Crate, created->Crate);
}

// ---- House connections ----

std::string HomeFile(int32_t version, const std::string& lines) {
  std::string main = "#1 1 1 0 'H' 1 1 1 1 ";
  if (version >= 7) main += "'Veld' ";
  main += "1 1 2 3 10 '' 1 1 1 1 1 'TN-S' 1 1 1 0 1 '' '' ";
  if (version >= 6) main += "0,03 ";
  main += "5 6";
  if (version >= 7) main += " 'Straat 1' '1234AB' 'Stad'";
  return FileOf(version, "[HOME]\r\n" + main + "\r\n" + lines + ElementPlace(version) + "[]\r\n");
}

TEST(HandWrittenEarlyFiles, TheHouseConnectionMainLineOfEachVersion) {
  const std::unique_ptr<TAansluiting, void (*)(TAansluiting*)> created(CreateHouseConnection(nullptr),
                                                                     &FreeHouseConnection);
  for (const int32_t version : {5, 6, 7}) {
    SCOPED_TRACE(version);
    TRead read;
    Open(read, HomeFile(version, ""), "home");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& home = OnlyElement<TAansluiting>(*read.net, 1);
    EXPECT_EQ(home.Veld, version >= 7 ? "Veld" : "");
    EXPECT_EQ(home.Iaardlek, version >= 6 ? 0.03 : created->Iaardlek);
    EXPECT_EQ(home.Aardingsconfiguratie, "TN-S");
    EXPECT_EQ(home.GX, 5);
    EXPECT_EQ(home.GY, 6);
    EXPECT_EQ(home.Woonplaats, version >= 7 ? "Stad" : "");
    EXPECT_EQ(home.k[3], 3);
    EXPECT_TRUE(home.s_PE);
  }
}

TEST(HandWrittenEarlyFiles, TheHouseConnectionPartsOfEachVersion) {
  const struct {
    int32_t version;
    std::string lines;
  } cases[] = {
      {7, "#18 1000 0 0,003 180 30 0,001 90 20 0 180 30 0,004 '' 1 0,2 1 0,95 WAAR 0 0 1 0,002 2 0,002 3 0,002 4 "
          "0,002 6 10\r\n#20 5 0 0,01 1 0,008 '' 1 0,2 1 0,9 ONWAAR 0 0 0 0 0 0 0 0 0 0 6 10\r\n"
          "#22 0,0025 50 0 0,01 0,5 2 0,005 '' '' 0,98 3\r\n#25 2 1 2 3\r\n"},
      {6, "#18 1000 0 0,003 180 30 0,001 90 20 0 180 30 0,004 '' 0,95 1 0,2 6 10\r\n"
          "#20 5 0 0,01 1 0,008 '' 0,9 1 0,2 6 10\r\n#22 0,0025 50 0 0,01 0,5 2 0,005 '' '' 0,98 3\r\n#25 2 1 2 3\r\n"},
      {5, "#18 1000 0 0,003 180 30 0,004 '' 0,95 1 0,2 6 10\r\n#20 5 0 0,01 1 0,008 '' 0,9 1\r\n"
          "#22 0,0025 50 0 7 0,01 2 0,005 '' '' 0,98 3\r\n#25 2\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    TRead read;
    Open(read, HomeFile(c.version, c.lines), "parts");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& home = OnlyElement<TAansluiting>(*read.net, 1);
    const TAansluitingPV& pv = home.PV;
    EXPECT_EQ(pv.Paneel[1].Helling, 30);
    EXPECT_EQ(pv.Paneel[2].Pnom, c.version >= 6 ? 0.001 : 0);
    EXPECT_EQ(pv.Inverter.Pnom, 0.004);
    EXPECT_EQ(pv.Inverter.Qregeling.Cosref, 0.95);
    EXPECT_EQ(pv.Inverter.Fasen, 1);
    EXPECT_EQ(pv.Inverter.Uuit, 0.2);
    EXPECT_EQ(pv.Kabel.Lengte, 10);
    EXPECT_EQ(pv.Inverter.Qregeling.Curve.Output_pu[1], c.version >= 7 ? 0.5 : 0);
    const TAansluitingWindmolen& wind = home.Windmolen;
    EXPECT_EQ(wind.Inverter.Pnom, 0.008);
    EXPECT_EQ(wind.Inverter.Qregeling.Cosref, 0.9);
    EXPECT_EQ(wind.Inverter.Fasen, 1);
    EXPECT_EQ(wind.Kabel.Lengte, c.version >= 6 ? 10 : 0);
    EXPECT_EQ(home.Accu.Capaciteit, 0.01);
    EXPECT_EQ(home.Accu.Soort, 2);
    EXPECT_EQ(home.Accu.Inverter.Cosref, 0.98);
    EXPECT_EQ(home.HEMS.Regime, 2);
    EXPECT_EQ(home.HEMS.Parameter[2], c.version >= 6 ? 3 : 0);
  }
}


// ---- W7.4 to W7.0 ----

// The node line of the version: W7.4 holds the earthing configuration in its place, W7.3
// and W7.2 may end the line with it, W7.1 and W7.0 hold none; no flag behind the position.
std::string EarlyNodeLine(int32_t version, int nr, const std::string& unom, const std::string& end = "") {
  std::string line = "#1 " + std::to_string(nr) + " 0 'K" + std::to_string(nr) + "' '' '' " + unom + " 1 ";
  if (version >= 4) line += "'TN-S' ";
  line += "0 0 0 0 0 0 0 0 0 0 0 5 6" + end + "\r\n";
  // The presentation: W7.0 the text size alone, W7.1 the font before it, from W7.2 on the
  // text colour, size, font and style and the note's place.
  const std::string x = std::to_string(nr * 100);
  if (version == 0) return line + "#9 1 " + x + " 0 11 $00FF0000 4 4 0 12 0 0 1 2 3 4\r\n";
  if (version == 1) return line + "#9 1 " + x + " 0 11 $00FF0000 4 4 0 'Courier' 12 0 1 0 1 2 3 4\r\n";
  return line + "#9 1 " + x + " 0 11 $00FF0000 4 4 0 $00000000 12 'Courier' 0 0 1 0 1 2 3 4 7 8\r\n";
}

std::string EarlyElementPlace(int32_t version) {
  if (version == 0) return "#9 1 0 0 $00000000 1 1 0 10 0 11 12 0\r\n";
  if (version == 1) return "#9 1 0 0 $00000000 1 1 0 'Arial' 10 0 0 11 12 0\r\n";
  return ElementPlace(5);
}

std::string EarlyBranchPlace(int32_t version) {
  if (version == 0) return "#9 1 $00000000 1 1 0 10 0 0 0 0 0 0 0 0 0 0 0 # 200 0 ## 300 0\r\n";
  if (version == 1) return "#9 1 $00000000 1 1 0 'Arial' 10 0 0 0 0 0 0 0 0 0 0 0 0 # 200 0 ## 300 0\r\n";
  return "#9 1 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 # 200 0 ## 300 0\r\n";
}

std::string EarlyFile(int32_t version, const std::string& sections, const std::string& header = "") {
  return "W7." + std::to_string(version) + "\r\nNETWORK\r\n" + header +
         "\r\n[SHEET]\r\n#1 1 'Blad' $00FFFFFF 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n\r\n[NODE]\r\n" +
         EarlyNodeLine(version, 1, "0,4") + EarlyNodeLine(version, 2, "10") + EarlyNodeLine(version, 3, "10") +
         "[]\r\n\r\n" + sections;
}

TEST(HandWrittenEarlyFiles, TheNodeOfEachOldestVersion) {
  const struct {
    const char* name;
    int32_t version;
    std::string end;
    std::string configuration;
    std::string font;
    int16_t textSize;
    bool upsideDown;
    int32_t noteX;
  } cases[] = {
      {"W7.0 no configuration", 0, "", "?", "Arial", 12, false, 0},
      {"W7.1 the font before the size", 1, "", "?", "Courier", 12, true, 0},
      {"W7.2 ends after the position", 2, "", "?", "Courier", 12, true, 7},
      {"W7.2 with the configuration at the end", 2, " 'TT'", "TT", "Courier", 12, true, 7},
      {"W7.3 likewise", 3, " 'IT'", "IT", "Courier", 12, true, 7},
      {"W7.4 in its place", 4, "", "TN-S", "Courier", 12, true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read,
         "W7." + std::to_string(c.version) + "\r\nNETWORK\r\n[NODE]\r\n" + EarlyNodeLine(c.version, 1, "0,4", c.end) +
             "[]\r\n",
         "node");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const TKnooppunt& node = NodeNr(*read.net, 1);
    EXPECT_EQ(node.Aardingsconfiguratie, c.configuration);
    EXPECT_EQ(node.GX, 5);
    EXPECT_EQ(node.GY, 6);
    ASSERT_EQ(node.Presentaties.size(), 1u);
    const auto& p = *static_cast<const TKnooppuntPresentatie*>(node.Presentaties[0]);
    EXPECT_EQ(p.Lettertype, c.font);
    EXPECT_EQ(p.TekstGrootte, c.textSize);
    EXPECT_EQ(p.TekstOpDeKop, c.upsideDown);
    EXPECT_EQ(p.StoringStringsY, 4);
    EXPECT_EQ(p.NotitieX, c.noteX);
  }
}

// A rail (a vertical or horizontal line) is drawn with an even size: an odd one is rounded up,
// towards zero for a negative one; other symbols keep theirs.
TEST(HandWrittenEarlyFiles, ARailOfAnOddSizeIsRoundedUpToEven) {
  const struct {
    int symbol;
    int size;
    int16_t read;
  } cases[] = {{1, 3, 4}, {2, -3, -2}, {1, 32765, 32766}, {12, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.symbol) + " " + std::to_string(c.size));
    TRead read;
    Open(read,
         "W7.2\r\nNETWORK\r\n[NODE]\r\n#1 4 0 'K4' '' '' 10 1 0 0 0 0 0 0 0 0 0 0 0 5 6\r\n#9 1 400 0 " +
             std::to_string(c.symbol) + " $00FF0000 " + std::to_string(c.size) +
             " 4 0 $00000000 12 'Courier' 0 0 1 0 1 2 3 4 7 8\r\n[]\r\n",
         "rail");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    EXPECT_EQ(NodeNr(*read.net, 4).Presentaties.at(0)->Grootte, c.read);
  }
}

// The coil of W7.0 and W7.1 by its rated power, voltage, short-circuit voltage and losses:
// R = Pk/1000 U^2/S^2, Z = uk/100 U^2/S, X = sqrt(Z^2 - R^2), Inom = S/(sqrt 3 U).
TEST(HandWrittenEarlyFiles, TheCoilOfW7_0AndW7_1ByItsRatedPower) {
  const struct {
    int32_t version;
    std::string type;
    double r, x, inom, unom;
  } cases[] = {
      {0, "2 10 6 10", 0.25, 2.9896, 115, 10},
      {1, "0,5 10 4 1", 0.4, 7.99, 29, 10},
      // From W7.2 on the line holds the values themselves.
      {2, "10 115 0,25 2,9896", 0.25, 2.9896, 115, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    TRead read;
    Open(read,
         EarlyFile(c.version, "[COIL]\r\n#1 1 0 2 3 'L' 1 1 1 1 1 1 1 1 1 1 ''\r\n#2 'L' " + c.type +
                                  " 0 0 0 0 0\r\n" + EarlyBranchPlace(c.version) + "[]\r\n"),
         "coil");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& coil = static_cast<const TSmoorSpoel&>(OnlyBranch(*read.net));
    EXPECT_EQ(coil.SmoorSpoelType->R, c.r);
    EXPECT_EQ(coil.SmoorSpoelType->X, c.x);
    EXPECT_EQ(coil.SmoorSpoelType->Inom, c.inom);
    EXPECT_EQ(coil.SmoorSpoelType->Unom, c.unom);
  }
}

// W7.0 to W7.4 clamp nothing: a value too wide for its field ends the read with one error
// naming the line and the field, and nothing of the file is kept, not even what was read
// before that line.
TEST(HandWrittenEarlyFiles, AValueTooWideForItsFieldEndsTheOldestReads) {
  const struct {
    const char* name;
    int32_t version;
    std::string text;
    int32_t code;
    std::string message;
  } cases[] = {
      {"W7.2 size of a node", 2,
       EarlyFile(2, "[NODE]\r\n#1 4 0 'K4' '' '' 10 1 0 0 0 0 0 0 0 0 0 0 0 5 6\r\n"
                    "#9 1 400 0 11 $00FF0000 40000 4 0 $00000000 12 'Courier' 0 0 1 0 1 2 3 4 7 8\r\n[]\r\n"),
       1, "regel 19, veld 6: 40000 ligt buiten het bereik -32768 tot 32767"},
      // A rail's size is rounded up to even, and the rounded size must fit as well.
      {"W7.2 rail of the largest odd size", 2,
       EarlyFile(2, "[NODE]\r\n#1 4 0 'K4' '' '' 10 1 0 0 0 0 0 0 0 0 0 0 0 5 6\r\n"
                    "#9 1 400 0 1 $00FF0000 32767 4 0 $00000000 12 'Courier' 0 0 1 0 1 2 3 4 7 8\r\n[]\r\n"),
       1, "regel 19, veld 6: 32768 ligt buiten het bereik -32768 tot 32767"},
      {"W7.0 conductor code of a node", 0,
       "W7.0\r\nNETWORK\r\n[NODE]\r\n#1 4 0 'K4' '' '' 10 1 0 0 0 300 0 0 0 0 0 0 0 5 6\r\n[]\r\n", 1,
       "regel 4, veld 11: 300 ligt buiten het bereik -128 tot 127"},
      {"W7.4 sub number of a source", 4,
       EarlyFile(4, "[SOURCE]\r\n#1 2 70000 0 'Net' 1 1 1 1 10 10 10 10 0\r\n[]\r\n"), 1,
       "regel 18, veld 2: 70000 ligt buiten het bereik -32768 tot 32767"},
      {"W7.4 special generator past the range", 4,
       EarlyFile(4, "[SPECIAL GENERATOR]\r\n#1 1 32700 0 'G' 1 1 1 1 2 0,01 0 0 0 0 ''\r\n[]\r\n"), 1,
       "regel 18, veld 2: 32800 ligt buiten het bereik -32768 tot 32767"},
      // The line style of W7.3 and W7.4 means nothing: no range.
      {"W7.3 line style", 3,
       EarlyFile(3, "[SOURCE]\r\n#1 2 1 0 'Net' 1 1 1 1 10 10 10 10 0\r\n"
                    "#9 1 0 0 $00000000 1 1 500 $00000000 10 'Arial' 0 0 0 11 12 13 14 0\r\n[]\r\n"),
       0, ""},
      // From W7.5 on the value is clamped.
      {"W7.5 clamps", 5,
       FileOf(5, "", "#1 4 0 'K4' '' '' 10 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
                     "#9 1 400 0 11 $00FF0000 40000 4 0 $00000000 12 'Courier' 0 0 1 0 1 2 3 4 7 8\r\n"),
       0, ""},
      {"W7.5 holds the rail at the largest even size", 5,
       FileOf(5, "", "#1 4 0 'K4' '' '' 10 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
                     "#9 1 400 0 1 $00FF0000 32767 4 0 $00000000 12 'Courier' 0 0 1 0 1 2 3 4 7 8\r\n"),
       0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, c.text, "range");
    EXPECT_EQ(read.code, c.code) << ::testing::PrintToString(read.messages);
    if (c.code == 0) {
      EXPECT_THAT(read.messages, IsEmpty());
      continue;
    }
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_THAT(read.messages[0], HasSubstr(c.message));
    EXPECT_TRUE(read.net->KnoopLijst.empty());
    EXPECT_TRUE(read.net->SheetLijst.empty());
    EXPECT_TRUE(read.net->FileNaam.empty());
  }
}

TEST(HandWrittenEarlyFiles, AHistoryWordThatIsNoTruthValue) {
  const struct {
    int32_t version;
    std::string value;
    int32_t code;
    bool ask;
  } cases[] = {
      {0, "1", 0, true}, {0, "TRUE", 0, true}, {0, "False", 0, false}, {0, "0", 0, false},
      // The oldest versions end the read there; from W7.5 on the word is passed over.
      {0, "yes", 1, false}, {4, "", 1, false}, {5, "yes", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.value);
    TRead read;
    const std::string properties = "[PROPERTIES]\r\nCustomer=Klant\r\nASKHISTORY=" + c.value + "\r\n[]\r\n";
    Open(read, c.version >= 5 ? FileOf(c.version, properties) : EarlyFile(c.version, properties), "history");
    EXPECT_EQ(read.code, c.code) << ::testing::PrintToString(read.messages);
    if (c.code == 1) {
      EXPECT_THAT(read.messages, ElementsAre(HasSubstr("regel 19, veld ASKHISTORY: geen waarheidswaarde")));
      EXPECT_TRUE(read.net->KnoopLijst.empty());
      continue;
    }
    EXPECT_EQ(read.net->Eigenschappen.Klant, "Klant");
    EXPECT_EQ(read.net->Eigenschappen.HistorieVragen, c.ask);
  }
}

TEST(HandWrittenEarlyFiles, PVSectionsCameWithW7_3) {
  const std::string pv = "[PV]\r\n#1 2 1 0 'PV' 1 1 1 1 ONWAAR 0 1000 9 0 9 52 0,004 180 30 0 0 0 0 0 0 ''\r\n"
                         "#2 0,004 0 0 0,25 90 0,5 95 0,75 96 1 96 1 0,95\r\n" +
                         ElementPlace(5) + "[]\r\n";
  TRead older;
  Open(older, EarlyFile(2, pv), "pv2");
  EXPECT_EQ(older.code, 2);
  EXPECT_THAT(older.messages, ElementsAre("Onbekende gegevens: [PV]", "Onbekende gegevens: #1",
                                          "Onbekende gegevens: #2", "Onbekende gegevens: #9"));
  TRead read;
  Open(read, EarlyFile(3, pv), "pv3");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  EXPECT_EQ(OnlyElement<TPV>(*read.net, 2).Inverter.Qregeling.Cosref, 0.95);
}

// Without repair (W7.0, W7.1) a value outside its bounds drops the object; from W7.2 on the
// check puts it at its bound and notes the change.
TEST(HandWrittenEarlyFiles, TheChecksRepairFromW7_2On) {
  for (const int32_t version : {1, 2}) {
    SCOPED_TRACE(version);
    TRead read;
    Open(read, EarlyFile(version, "[NODE]\r\n#1 4 0 'K4' '' '' 10 12 0 0 0 0 0 0 0 0 0 0 0 5 6\r\n[]\r\n"), "repair");
    if (version == 1) {
      EXPECT_EQ(read.code, 2);
      ASSERT_EQ(read.messages.size(), 1u);
      EXPECT_THAT(read.messages[0], HasSubstr("K4"));
      EXPECT_EQ(read.net->KnoopLijst.size(), 3u);
      continue;
    }
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    EXPECT_EQ(NodeNr(*read.net, 4).G, 10);
    EXPECT_THAT(NodeNr(*read.net, 4).Notitie, HasSubstr("Aanpassing van"));
  }
}

TEST(HandWrittenEarlyFiles, TheMotorsSwitchingFrequency) {
  const std::string type = "#2 ONWAAR 10 0,022 0,42 6,5 4 1450 250 0,85 90 0,5 0,85 90 0,75 0,85 90 1 0,85 90 1,25 "
                           "0,85 90\r\n";
  const struct {
    const char* name;
    int32_t version;
    std::string end;
    int32_t code;
    double frequency;
  } cases[] = {
      {"W7.0 holds none", 0, " 3", 0, 0},
      {"W7.1 may end before it", 1, "", 0, 0},
      {"W7.1 with it", 1, " 3", 0, 3},
      {"W7.2 requires it", 2, "", 2, 0},
      {"W7.2 with it", 2, " 3", 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, EarlyFile(c.version, "[ASYNCHRONOUS MOTOR]\r\n#1 2 1 0 'M' 1 1 1 1 0 0,02 5 2 0 '' ''" + c.end +
                                        "\r\n" + type + EarlyElementPlace(c.version) + "[]\r\n"),
         "motor");
    EXPECT_EQ(read.code, c.code) << ::testing::PrintToString(read.messages);
    if (c.code != 0) {
      EXPECT_THAT(read.messages, ElementsAre(HasSubstr("ongeldige numerieke waarde;")));
      continue;
    }
    const auto& motor = OnlyElement<TASynMot>(*read.net, 2);
    EXPECT_EQ(motor.InschakelFrequentie, c.frequency);
    EXPECT_EQ(motor.AsynMotType->Pmnom, 0.022);
    ASSERT_EQ(motor.Presentaties.size(), 1u);
    EXPECT_EQ(static_cast<const TElementPresentatie*>(motor.Presentaties[0])->SymStringsY, 12);
  }
}

TEST(HandWrittenEarlyFiles, TheCablesPVFields) {
  const std::string head = "#1 7 0 1 2 'C' 1 1 1 1 1 1 1 1 1 1 1 5 0 0 0,5";
  const std::string tail = " 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 1 1 1 1 1 1 1 1 '' '' '' ''";
  const struct {
    const char* name;
    int32_t version;
    std::string line;
    double scaling;
  } cases[] = {
      {"W7.2 none", 2, head + tail, 1000},
      {"W7.3 at the end", 3, head + tail + " 800 0 0", 800},
      {"W7.3 ended before them", 3, head + tail, 1000},
      {"W7.4 in their place", 4, head + " 800 9 0" + tail, 800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read,
         EarlyFile(c.version, "[CABLE]\r\n" + c.line + "\r\n#2 100 'onbekend'\r\n" + EarlyBranchPlace(c.version) +
                                  "[]\r\n"),
         "cablepv");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& cable = static_cast<const TKabel&>(OnlyBranch(*read.net));
    EXPECT_EQ(cable.PVSchaling, c.scaling);
    EXPECT_FALSE(cable.Nieuw);
    EXPECT_EQ(cable.Sec_k[9], 9);
    EXPECT_EQ(cable.WoningRa, 0.5);
  }
}

// A W7.3 read and then a W7.4 read share nothing.
TEST(HandWrittenEarlyFiles, AW7_3ReadAndAW7_4ReadShareNothing) {
  auto first = std::make_unique<TRead>();
  Open(*first, EarlyFile(3, "[COIL]\r\n#1 1 0 2 3 'L' 1 1 1 1 1 1 1 1 1 1 ''\r\n#2 'L' 10 115 0,25 2,9896 0 0 0 0 0\r\n" +
                                EarlyBranchPlace(3) + "[]\r\n"),
       "first3");
  ASSERT_EQ(first->code, 0) << ::testing::PrintToString(first->messages);
  first.reset();
  TRead second;
  Open(second, "W7.4\r\nNETWORK\r\n[FUSE]\r\n#1 1 0 'Z' S1 2 0 ''\r\n[]\r\n", "second4");
  EXPECT_EQ(second.code, 2);
  EXPECT_TRUE(second.net->SecundairLijst.empty());
}

TEST(HandWrittenEarlyFiles, TheTransformersOfW7_4AndBefore) {
  TRead read;
  Open(read, EarlyFile(4, "[TRANSFORMER]\r\n#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' 3 1 7 8 0 0,5\r\n"
                          "#2 'T' 0,4 10 0,4 4 5 0,5 0,1 0 0 0 D YN 5 1 0,25 1 3 5\r\n" +
                              EarlyBranchPlace(4) +
                              "[]\r\n[SPECIAL TRANSFORMER]\r\n#1 2 0 2 1 'S' 1 1 1 1 1 1 1 1 1 1 '' 3 0,38 0,42 0 7 8 0 "
                              "0\r\n#2 1 'S' 1 10 0,4 4 4 4 5 5 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0,25 1 "
                              "3 5\r\n" +
                              EarlyBranchPlace(4) + "[]\r\n"),
       "transformer4");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  ASSERT_EQ(read.net->TakLijst.size(), 2u);
  const auto& t = *static_cast<const TTrafo*>(read.net->TakLijst[0]);
  EXPECT_EQ(t.Trapstand, 3);
  EXPECT_TRUE(t.s_N_PE);
  EXPECT_EQ(t.Ra, 0.5);
  EXPECT_FALSE(t.SpanningsRegeling.EigenAanwezig);
  const auto& s = *static_cast<const TSpecialTrafo*>(read.net->TakLijst[1]);
  EXPECT_EQ(s.Trapstand_b, 3);
  EXPECT_TRUE(s.SpanningsRegeling.Aanwezig);
  EXPECT_NEAR(s.SpanningsRegeling.Uset, 0.4, 1e-12);
  EXPECT_NEAR(s.SpanningsRegeling.Uband, 0.04, 1e-12);
}

TEST(HandWrittenEarlyFiles, TheBatteryOfW7_2AndW7_3) {
  const struct {
    int32_t version;
    std::string line;
    double inverter;
  } cases[] = {
      // W7.0 to W7.2 the capacity and the curves' second points before the power, W7.2 rating
      // its inverter at the capacity; W7.3 after the power.
      {1, "ONWAAR 0 9 0,01 0,9 0,5 0,95 0,6 0,005 0 50 0 0 ''", -1},
      {2, "ONWAAR 0 9 0,01 0,9 0,5 0,95 0,6 0,005 0 50 0 0 ''", 0.01},
      {3, "ONWAAR 0 0,005 0 50 0 0 9 0,01 0,9 0,5 0,95 0,6 ''", 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    TRead read;
    Open(read, EarlyFile(c.version, "[ACCU]\r\n#1 1 1 0 'A' 1 1 1 1 " + c.line + "\r\n" + EarlyElementPlace(c.version) +
                                        "[]\r\n"),
         "battery");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& battery = OnlyElement<TAccu>(*read.net, 1);
    EXPECT_EQ(battery.Capaciteit, 0.01);
    EXPECT_EQ(battery.Pref, 0.005);
    EXPECT_EQ(battery.SoC, 50);
    EXPECT_EQ(battery.Inverter.OplaadRendementType->Output[2], 0.9);
    EXPECT_EQ(battery.Inverter.OntlaadRendementType->Input[2], 0.6);
    // These files name no curve: both keep the name of a new battery's.
    EXPECT_EQ(battery.Inverter.OplaadRendementType->Naam, "0,1..1 pu: 95 %");
    EXPECT_EQ(battery.Inverter.OntlaadRendementType->Naam, "0,1..1 pu: 95 %");
    if (c.inverter > 0) EXPECT_EQ(battery.Inverter.Pnom, c.inverter);
  }
}

TEST(HandWrittenEarlyFiles, ThePVOfW7_3AndW7_4) {
  const std::string curve = "0 0 0,25 90 0,5 95 0,75 96 1 96";
  for (const int32_t version : {3, 4}) {
    SCOPED_TRACE(version);
    const std::string inverter =
        "#2 0,004 " + curve + (version >= 4 ? " 0,2" : "") + " 1 0,95\r\n";
    TRead read;
    Open(read, EarlyFile(version, "[PV]\r\n#1 2 1 0 'PV' 1 1 1 1 ONWAAR 0 1000 9 0 9 52 0,004 180 30 0 0 0 0 0 0 ''\r\n" +
                                      inverter + EarlyElementPlace(version) + "[]\r\n"),
         "pv");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& pv = OnlyElement<TPV>(*read.net, 2);
    EXPECT_EQ(pv.Breedtegraad, 52);
    EXPECT_EQ(pv.Paneel[1].Pnom, 0.004);
    EXPECT_EQ(pv.Inverter.RendementType->Output[3], 95);
    EXPECT_EQ(pv.Inverter.RendementType->Naam, "0,1 pu: 93 %; 1 pu: 97 %");  // the file names none
    EXPECT_EQ(pv.Inverter.Uuit, version >= 4 ? 0.2 : 0);
    EXPECT_EQ(pv.Inverter.Qregeling.Taktiek, 1);
    EXPECT_EQ(pv.Inverter.Qregeling.Cosref, 0.95);
  }
}

std::string EarlyHomeFile(int32_t version, const std::string& lines) {
  std::string main = "#1 1 1 0 'H' 1 1 1 1 1 1 2 3 10 '' 1 1 1 1 1 ";
  if (version >= 4) main += "'TN-S' ";
  main += "1 1 1 0 1 '' ''";
  if (version >= 2) main += " 5 6";
  return EarlyFile(version, "[HOME]\r\n" + main + "\r\n" + lines + EarlyElementPlace(version) + "[]\r\n");
}

TEST(HandWrittenEarlyFiles, TheHouseConnectionOfEachOldestVersion) {
  const struct {
    const char* name;
    int32_t version;
    std::string lines;
    std::string configuration;
    int8_t phases;
    double switching;
    bool pv;
    double inverter;
  } cases[] = {
      {"W7.0", 0, "#11 0 0 0,002 0,001 0 0 0 0 0 0 0 0 1 0 0\r\n#16 1 2 0,003\r\n#7 1 2\r\n", "?", 0, 0, false, 0},
      // Up to W7.2 a flag clears the heat pump's phase: it is then three-phase.
      {"W7.2 heat pump cleared", 2, "#16 0 2 0,003\r\n#7 1 2\r\n", "?", 4, 0, false, 0},
      // The heat pump's own phase chooses nothing.
      {"W7.2 heat pump on phase 2", 2, "#16 1 2 0,003\r\n", "?", 0, 0, false, 0},
      {"W7.3 PV with its inverter", 3, "#18 1000 0 0 0,003 180 30 0,004 0,95 1\r\n", "?", 1, 0, true, 0.004},
      {"W7.4 PV at its panel", 4,
       "#11 0 0 0,002 0,001 0 0 0 0 0 0 0 0 1 0 0 0,5\r\n#18 1000 0 0 0,003 180 30 0,95 1 0,2 6 10\r\n", "TN-S", 1,
       0.5, true, 0.003},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, EarlyHomeFile(c.version, c.lines), "home");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& home = OnlyElement<TAansluiting>(*read.net, 1);
    EXPECT_EQ(home.Aardingsconfiguratie, c.configuration);
    EXPECT_EQ(home.Fasen, c.phases);
    EXPECT_EQ(home.Belasting.InschakelFrequentie, c.switching);
    EXPECT_EQ(home.PV.Aanwezig, c.pv);
    EXPECT_EQ(home.GeoSerie.size(), c.version >= 2 && c.lines.find("#7") != std::string::npos ? 1u : 0u);
    EXPECT_EQ(home.k[3], 3);
    if (c.pv) {
      EXPECT_EQ(home.PV.Inverter.Pnom, c.inverter);
      EXPECT_EQ(home.PV.Inverter.Qregeling.Cosref, 0.95);
    }
  }
}

// One broken record per kind: the line ends before its last number. Its object is dropped
// with exactly that message and the rest of the file stays.
TEST(HandWrittenEarlyFiles, ABrokenRecordDropsOnlyItsObject) {
  const struct {
    const char* name;
    int32_t version;
    std::string section;
  } cases[] = {
      {"W7.0 coil type", 0, "[COIL]\r\n#1 1 0 2 3 'L' 1 1 1 1 1 1 1 1 1 1 ''\r\n#2 'L' 2 10 6 10 0 0 0 0\r\n[]\r\n"},
      {"W7.0 transformer", 0, "[TRANSFORMER]\r\n#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' 3 1 7 8 0\r\n[]\r\n"},
      {"W7.1 motor", 1, "[ASYNCHRONOUS MOTOR]\r\n#1 2 1 0 'M' 1 1 1 1 0 0,02 5 2\r\n[]\r\n"},
      {"W7.2 battery", 2, "[ACCU]\r\n#1 1 1 0 'A' 1 1 1 1 ONWAAR 0 9 0,01 0,9 0,5 0,95 0,6 0,005 0 50 0\r\n[]\r\n"},
      {"W7.3 PV inverter", 3,
       "[PV]\r\n#1 2 1 0 'PV' 1 1 1 1 ONWAAR 0 1000 9 0 9 52 0,004 180 30 0 0 0 0 0 0 ''\r\n"
       "#2 0,004 0 0 0,25 90 0,5 95 0,75 96 1 96 1\r\n[]\r\n"},
      {"W7.4 house connection load", 4,
       "[HOME]\r\n#1 1 1 0 'H' 1 1 1 1 1 1 2 3 10 '' 1 1 1 1 1 'TN-S' 1 1 1 0 1 '' '' 5 6\r\n"
       "#11 0 0 0,002 0,001 0 0 0 0 0 0 0 0 1 0\r\n[]\r\n"},
      {"W7.4 source", 4, "[SOURCE]\r\n#1 2 1 0 'Net' 1 1 1 1 10 10 10 10\r\n[]\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, EarlyFile(c.version, c.section), "broken");
    EXPECT_EQ(read.code, 2);
    EXPECT_THAT(read.messages, ElementsAre(::testing::EndsWith("ongeldige numerieke waarde;")));
    EXPECT_EQ(read.net->KnoopLijst.size(), 3u);
    EXPECT_TRUE(read.net->TakLijst.empty());
    for (const TKnooppunt* node : read.net->KnoopLijst) EXPECT_TRUE(node->ElementLijst.empty());
  }
}

// A profile of an older version may end after its thousandth value: the rest keeps 1.
TEST(HandWrittenEarlyFiles, AnOlderProfileMayEndAfterAThousandValues) {
  for (const int32_t version : {0, 5}) {
    SCOPED_TRACE(version);
    std::string values;
    for (int k = 1; k <= 1000; ++k) values += k == 1000 ? " 0,5" : " 0,25";
    TRead read;
    const std::string profile = "[PROFILE]\r\n#1 1 'P' ''\r\n#2 -1728" + values + "\r\n[]\r\n";
    Open(read, version >= 5 ? FileOf(version, profile) : EarlyFile(version, profile), "profile");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    ASSERT_EQ(read.net->PatroonLijst.size(), 1u);
    const TPatroonType& type = *read.net->PatroonLijst[0]->PatroonType;
    EXPECT_EQ(type.f[1000], 0.5);
    EXPECT_EQ(type.f[1001], 1);
    EXPECT_EQ(type.f[1728], 1);
  }
}

// W7.0 shows the voltages at the reference and knows neither "Ushow" nor the conductor
// temperatures of thick cables.
TEST(HandWrittenEarlyFiles, TheCaseKeysOfW7_0) {
  const std::string code(CalculationKindFileCode(b9LF));
  for (const int32_t version : {0, 1}) {
    SCOPED_TRACE(version);
    TRead read;
    Open(read,
         EarlyFile(version, "[CASE]\r\nCalculation=" + code +
                                "\r\nUref=1\r\nUshow=-1\r\nTouch ConductorTemperature=70\r\n[]\r\n[CASE]\r\n"
                                "Calculation=" + code + "\r\nUshow=-1\r\nUref=1\r\n[]\r\n"),
         "case");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    ASSERT_EQ(read.net->Cases.size(), 2u);
    const auto& first = static_cast<const TLF9Case&>(*read.net->Cases[0]);
    const auto& second = static_cast<const TLF9Case&>(*read.net->Cases[1]);
    EXPECT_EQ(first.Control.Uref, 1);
    EXPECT_EQ(first.Control.Ushow, version == 0 ? 1 : -1);
    EXPECT_EQ(second.Control.Ushow, version == 0 ? 1 : -1);
    EXPECT_EQ(first.CalculationOptions.Active[220], version >= 1);
  }
}

// A group along a cable: one pattern for both in W7.0; a flag between the halves of its
// load type gives it the built-in growth.
TEST(HandWrittenEarlyFiles, TheGroupsAlongACableOfW7_0AndW7_1) {
  const std::string cable = "[CABLE]\r\n#1 7 0 2 3 'C' 1 1 1 1 1 1 1 1 1 1 1 5 0 0 0,5 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 "
                            "1 1 1 1 1 1 1 1 '' '' '' ''\r\n#2 100 'onbekend'\r\n";
  const struct {
    int32_t version;
    std::string group;
    bool builtInGrowth;
  } cases[] = {
      {0, "#1 7 50 3 1 1 0 'Woning'\r\n#2 0,95 1000 0 0 WAAR 0,95 1000 0 0\r\n", true},
      {1, "#1 7 50 3 1 1 0 0 'Woning'\r\n#2 0,95 1000 0 0 ONWAAR 0,95 1000 0 0\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    TRead read;
    Open(read,
         EarlyFile(c.version, cable + EarlyBranchPlace(c.version) + "[]\r\n[LOADGROWTH]\r\n#1 1 'G' 2 E\r\n[]\r\n"
                                      "[CABLE SA]\r\n" + c.group + "[]\r\n"),
         "group");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& line = static_cast<const TKabel&>(OnlyBranch(*read.net));
    ASSERT_EQ(line.SAs.size(), 1u);
    const TKabelSA& group = *line.SAs[0];
    EXPECT_EQ(group.Aantal, 3);
    EXPECT_EQ(group.Patroon[2], group.Patroon[1]);
    EXPECT_EQ(group.Belastingtype->JaarVerbruik[2], 1000);
    ASSERT_NE(group.Groei, nullptr);
    EXPECT_EQ(group.Groei->Nr == 0, c.builtInGrowth);
  }
}

// The oldest files are CP1252 text with CR LF, and reals with a comma or a point.
TEST(HandWrittenEarlyFiles, AW7_0NameInCp1252AndRealsOfBothForms) {
  TRead read;
  Open(read, "W7.0\r\nNETWORK\r\n[NODE]\r\n#1 1 0 'Caf\xE9' '' '' 0.4 1 0 0 2,5 0 0 0 0 0 0 0 0 5 6\r\n[]\r\n", "cp1252");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  const TKnooppunt& node = NodeNr(*read.net, 1);
  EXPECT_EQ(node.Naam, "Caf\xC3\xA9");
  EXPECT_EQ(node.Unom, 0.4);
  EXPECT_EQ(node.Ra, 2.5);
}

// The drawing and network-wide objects of W7.0 to W7.7, every field a value of its
// own, each line written from the layout of its version: a field read one place too early
// or too late shows as a wrong value.
struct TEarlyObjectsCase {
  int32_t version;
  std::string textPlace;
  std::string framePlace;
  std::string legendPlace;
};

std::string EarlyObjectsFile(const TEarlyObjectsCase& c) {
  const int32_t v = c.version;
  const std::string nodes = v >= 5 ? NodeLine(v, 1, "0,4") + NodeLine(v, 2, "10") + NodeLine(v, 3, "10")
                                   : EarlyNodeLine(v, 1, "0,4") + EarlyNodeLine(v, 2, "10") + EarlyNodeLine(v, 3, "10");
  // W7.7 holds the bays: a link's two behind its conductor switches, an element's one.
  const std::string linkBays = v >= 7 ? "'V1' 'V2' " : "";
  const std::string elementBay = v >= 7 ? " 'VC'" : "";
  return "W7." + std::to_string(c.version) +
         "\r\nNETWORK\r\n\r\n[SHEET]\r\n#1 3 'Kaartblad' $00102030 11 12 13 14 15 16 17 18 2 19\r\n"
         "#2  met een spatie\r\n[]\r\n\r\n[NODE]\r\n" + nodes + "[]\r\n\r\n[LOADGROWTH]\r\n#1 4 'Groei\xE9' 2,5 L\r\n#1 5 'Tweede' 0.75 E\r\n[]\r\n\r\n"
         "[PROFILE]\r\n#1 5 'Profiel' ''\r\n#2 3 0.25 0,5 0.75\r\n[]\r\n\r\n"
         "[TEXT]\r\n#1 6 45000,5\r\n#2 Tekstregel\r\n" + c.textPlace + "[]\r\n\r\n"
         "[FRAME]\r\n#1 7 45001,25 'Kader' ONWAAR ''\r\n#2 Kadertekst\r\n" + c.framePlace + "[]\r\n\r\n"
         "[LEGEND]\r\n#1 8 45002.5 3 4\r\n#2  A1:B2 \r\n#3 2 3 9\r\n#4 Celtekst\r\n" + c.legendPlace + "[]\r\n\r\n"
         "[LINK]\r\n#1 9 45003 2 3 'Verbinding' 1 0 1 0 1 0 1 0 1 0 " + linkBays + "1 1 0 0 0 0 1 1\r\n" +
         (v >= 5 ? BranchPlace : EarlyBranchPlace(v)) +
         "[]\r\n\r\n[SHUNTCAPACITOR]\r\n#1 2 3 45004 'Condensator' 1 0 1 1" + elementBay +
         " 0,15 250 12,5\r\n[]\r\n\r\n[ZIGZAGCOIL]\r\n#1 3 4 45005 'Nulpunt' 0 1 1 1" + elementBay +
         " 'geen bibliotheektype'\r\n#2 1,5 4.5\r\n[]\r\n\r\n"
         "[FUSE]\r\n#1 10 45006 'Zekering' I9 2 WAAR 'geen bibliotheektype'\r\n[]\r\n\r\n"
         "[CIRCUIT BREAKER]\r\n#1 11 45007 'Schakelaar' R2.3 1 ONWAAR ONWAAR '' WAAR 'geen type'\r\n"
         "#6 'Ukort' 10 9 1,5 8 0,5 11 2,5 12 0,25\r\n[]\r\n\r\n"
         "[SELECTION]\r\n#1 'Keuze'\r\n#2 N1 I9 N7\r\n#2 R2.3\r\n#1 ''\r\n[]\r\n";
}

// The look of a frame or legend presentation in these files: its line colour, width and
// style, then the text fields (a text colour and style from W7.2 on, the font "Courier"
// and the upside-down flag from W7.1 on), the name hidden.
struct TEarlyLook {
  TColor colour;
  int8_t width;
  int8_t style;
  TColor textColour;
  int16_t textSize;
  int8_t textStyle;
};

void ExpectEarlyLook(const TKardonObjectPresentatie& p, int32_t version, const TEarlyLook& look) {
  const bool font = version >= 1;
  const bool textStyle = version >= 2;
  EXPECT_EQ(p.Kleur, look.colour);
  EXPECT_EQ(p.Dikte, look.width);
  EXPECT_EQ(p.Stijl, look.style);
  EXPECT_EQ(p.TekstKleur, textStyle ? look.textColour : TColor{});
  EXPECT_EQ(p.TekstGrootte, look.textSize);
  EXPECT_EQ(p.Lettertype, font ? "Courier" : "Arial");
  EXPECT_EQ(p.TekstStijl, textStyle ? look.textStyle : 0);
  EXPECT_TRUE(p.GeenTekst);
  EXPECT_EQ(p.TekstOpDeKop, font);
}

TEST(HandWrittenEarlyFiles, TheDrawingAndNetworkWideObjectsOfEachEarlyVersion) {
  // Text: sheet, X, Y, colour, then W7.0 the size; W7.1 font, size, upside down; from W7.2
  // on size, font, style, upside down. Frames and legends hold the same text fields after
  // their line style, W7.0 to W7.1 without a text colour, and the name-hidden flag before
  // the upside-down flag.
  const TEarlyObjectsCase cases[] = {
      {0, "#9 3 240 360 $00405060 14\r\n",
       "#9 3 1 21 22 WAAR $00708090 150 $00A0B0C0 3 2 16 WAAR 23 24 # 0 0 200 0 200 200\r\n",
       "#9 3 20 40 400 600 $00112233 2 1 11 WAAR\r\n"},
      {1, "#9 3 240 360 $00405060 'Courier' 14 WAAR\r\n",
       "#9 3 1 21 22 WAAR $00708090 150 $00A0B0C0 3 2 'Courier' 16 WAAR WAAR 23 24 # 0 0 200 0 200 200\r\n",
       "#9 3 20 40 400 600 $00112233 2 1 'Courier' 11 WAAR WAAR\r\n"},
      {4, "#9 3 240 360 $00405060 14 'Courier' 5 WAAR\r\n",
       "#9 3 1 21 22 WAAR $00708090 150 $00A0B0C0 3 2 $00C0D0E0 16 'Courier' 6 WAAR WAAR 23 24 "
       "# 0 0 200 0 200 200\r\n",
       "#9 3 20 40 400 600 $00112233 2 1 $00445566 11 'Courier' 7 WAAR WAAR\r\n"},
      {7, "#9 3 240 360 $00405060 14 'Courier' 5 WAAR\r\n",
       "#9 3 1 21 22 WAAR $00708090 150 $00A0B0C0 3 2 $00C0D0E0 16 'Courier' 6 WAAR WAAR 23 24 "
       "# 0 0 200 0 200 200\r\n",
       "#9 3 20 40 400 600 $00112233 2 1 $00445566 11 'Courier' 7 WAAR WAAR\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const bool font = c.version >= 1;
    const bool textStyle = c.version >= 2;
    TRead read;
    Open(read, EarlyObjectsFile(c), "objects");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    EXPECT_THAT(read.messages, IsEmpty());
    const TNetwerk& net = *read.net;

    ASSERT_EQ(net.SheetLijst.size(), 2u);  // the nodes' sheet 1 is made on the spot
    const TSheet& sheet = *net.SheetLijst[0];
    EXPECT_EQ(sheet.Nr, 3);
    EXPECT_EQ(sheet.Naam, "Kaartblad");
    EXPECT_EQ(sheet.Kleur, 0x00102030u);
    EXPECT_EQ(sheet.GrofRasterBreedte, 11);
    EXPECT_EQ(sheet.GrofRasterHoogte, 12);
    EXPECT_EQ(sheet.KaartBladBreedte, 13);
    EXPECT_EQ(sheet.KaartBladHoogte, 14);
    EXPECT_EQ(sheet.KaartBladRasterBreedte, 15);
    EXPECT_EQ(sheet.KaartBladRasterHoogte, 16);
    EXPECT_EQ(sheet.KaartBladRasterLinks, 17);
    EXPECT_EQ(sheet.KaartBladRasterBoven, 18);
    EXPECT_EQ(sheet.KaartBladNummering, 2);
    EXPECT_EQ(sheet.KaartBladNummerOffset, 19);
    EXPECT_THAT(sheet.Commentaar.Lines(), ElementsAre(" met een spatie"));

    ASSERT_EQ(net.GroeiLijst.size(), 2u);
    EXPECT_EQ(net.GroeiLijst[0]->Nr, 4);
    EXPECT_EQ(net.GroeiLijst[0]->Naam, "Groei\xC3\xA9");
    EXPECT_EQ(net.GroeiLijst[0]->Groei[1], 2.5);
    EXPECT_EQ(net.GroeiLijst[0]->GroeiSoort, bgLineair);
    EXPECT_EQ(net.GroeiLijst[1]->Groei[1], 0.75);
    EXPECT_EQ(net.GroeiLijst[1]->GroeiSoort, bgExponentieel);

    ASSERT_EQ(net.PatroonLijst.size(), 1u);
    const TPatroonType& profile = *net.PatroonLijst[0]->PatroonType;
    EXPECT_EQ(net.PatroonLijst[0]->Nr, 5);
    EXPECT_EQ(net.PatroonLijst[0]->Naam, "Profiel");
    EXPECT_EQ(profile.Soort, 3);
    EXPECT_EQ(profile.f[1], 0.25);
    EXPECT_EQ(profile.f[2], 0.5);
    EXPECT_EQ(profile.f[3], 0.75);
    EXPECT_EQ(profile.f[4], 1);

    ASSERT_EQ(net.TekstLijst.size(), 1u);
    const TTekst& text = *net.TekstLijst[0];
    EXPECT_EQ(text.Nr, 6);
    EXPECT_EQ(text.Revision, 45000.5);
    EXPECT_THAT(text.Tekst.Lines(), ElementsAre("Tekstregel"));
    ASSERT_EQ(text.Presentaties.size(), 1u);
    const auto& tp = *static_cast<const TTekstPresentatie*>(text.Presentaties[0]);
    EXPECT_EQ(tp.Sheet, &sheet);
    EXPECT_EQ(tp.X, 240);
    EXPECT_EQ(tp.Y, 360);
    EXPECT_EQ(tp.TekstKleur, 0x00405060u);
    EXPECT_EQ(tp.TekstGrootte, 14);
    EXPECT_EQ(tp.Lettertype, font ? "Courier" : "Arial");
    EXPECT_EQ(tp.TekstStijl, textStyle ? 5 : 0);
    EXPECT_EQ(tp.TekstOpDeKop, font);

    ASSERT_EQ(net.KaderLijst.size(), 1u);
    const TKader& frame = *net.KaderLijst[0];
    EXPECT_EQ(frame.Nr, 7);
    EXPECT_EQ(frame.Revision, 45001.25);
    EXPECT_EQ(frame.Naam, "Kader");
    EXPECT_FALSE(frame.Container);
    EXPECT_EQ(frame.Picture, nullptr);
    EXPECT_THAT(frame.Tekst.Lines(), ElementsAre("Kadertekst"));
    ASSERT_EQ(frame.Presentaties.size(), 1u);
    const auto& fp = *static_cast<const TKaderPresentatie*>(frame.Presentaties[0]);
    EXPECT_EQ(fp.Sheet, &sheet);
    EXPECT_EQ(fp.Soort, ksEllips);
    EXPECT_EQ(fp.NaamX, 21);
    EXPECT_EQ(fp.NaamY, 22);
    EXPECT_TRUE(fp.Opvulling);
    EXPECT_EQ(fp.Opvulkleur, 0x00708090u);
    EXPECT_EQ(fp.AfbeeldingGrootte, 150);
    ExpectEarlyLook(fp, c.version, {0x00A0B0C0u, 3, 2, 0x00C0D0E0u, 16, 6});
    EXPECT_EQ(fp.StringsX, 23);
    EXPECT_EQ(fp.StringsY, 24);
    ASSERT_EQ(fp.Hoeken.size(), 3u);
    EXPECT_EQ(fp.Hoeken[2]->X, 200);
    EXPECT_EQ(fp.Hoeken[2]->Y, 200);

    ASSERT_EQ(net.LegendaLijst.size(), 1u);
    const TLegenda& legend = *net.LegendaLijst[0];
    EXPECT_EQ(legend.Nr, 8);
    EXPECT_EQ(legend.Revision, 45002.5);
    EXPECT_EQ(legend.Rijen, 3);
    EXPECT_EQ(legend.Kolommen, 4);
    EXPECT_THAT(legend.Samenvoegingen.Lines(), ElementsAre("A1:B2"));
    ASSERT_EQ(legend.Cellen.size(), 1u);
    EXPECT_EQ(legend.Cellen[0]->Rij, 2);
    EXPECT_EQ(legend.Cellen[0]->Kolom, 3);
    EXPECT_EQ(legend.Cellen[0]->TekstGrootte, 9);
    EXPECT_THAT(legend.Cellen[0]->Tekst.Lines(), ElementsAre("Celtekst"));
    ASSERT_EQ(legend.Presentaties.size(), 1u);
    const auto& lp = *static_cast<const TLegendaPresentatie*>(legend.Presentaties[0]);
    EXPECT_EQ(lp.Sheet, &sheet);
    EXPECT_EQ(lp.X1, 20);
    EXPECT_EQ(lp.Y1, 40);
    EXPECT_EQ(lp.X2, 400);
    EXPECT_EQ(lp.Y2, 600);
    ExpectEarlyLook(lp, c.version, {0x00112233u, 2, 1, 0x00445566u, 11, 7});

    const auto& link = static_cast<const TLink&>(OnlyBranch(net));
    EXPECT_EQ(GetBranchKindCode(&link), tkLink);
    EXPECT_EQ(link.Nr, 9);
    EXPECT_EQ(link.Revision, 45003);
    EXPECT_EQ(link.FirstKnoop, &NodeNr(net, 2));
    EXPECT_EQ(link.SecKnoop, &NodeNr(net, 3));
    EXPECT_EQ(link.Naam, "Verbinding");
    EXPECT_EQ(link.FirstVeld, c.version >= 7 ? "V1" : "");
    EXPECT_EQ(link.SecVeld, c.version >= 7 ? "V2" : "");
    EXPECT_THAT((std::vector<bool>{link.First_s_L1, link.First_s_L2, link.First_s_L3, link.First_s_N, link.First_s_PE}),
                ElementsAre(true, false, true, false, true));
    EXPECT_THAT((std::vector<bool>{link.Sec_s_L1, link.Sec_s_L2, link.Sec_s_L3, link.Sec_s_N, link.Sec_s_PE}),
                ElementsAre(false, true, false, true, false));
    EXPECT_THAT((std::vector<bool>{link.First_s_H1, link.First_s_H2, link.First_s_H3, link.First_s_H4}),
                ElementsAre(true, true, false, false));
    EXPECT_THAT((std::vector<bool>{link.Sec_s_H1, link.Sec_s_H2, link.Sec_s_H3, link.Sec_s_H4}),
                ElementsAre(false, false, true, true));
    EXPECT_EQ(link.Inom, 10000);
    EXPECT_EQ(link.Ik1s, 1000);
    EXPECT_TRUE(link.FirstClosed);
    EXPECT_TRUE(link.SecClosed);

    const auto& capacitor = OnlyElement<TCondensator>(net, 2);
    EXPECT_EQ(capacitor.SubNr, 3);
    EXPECT_EQ(capacitor.Revision, 45004);
    EXPECT_EQ(capacitor.Naam, "Condensator");
    EXPECT_THAT((std::vector<bool>{capacitor.s_L1, capacitor.s_L2, capacitor.s_L3, capacitor.s_N}),
                ElementsAre(true, false, true, true));
    EXPECT_EQ(capacitor.Veld, c.version >= 7 ? "VC" : "");
    EXPECT_EQ(capacitor.Q, 0.15);
    EXPECT_EQ(capacitor.PassiefFilter.Frequentie, 250);
    EXPECT_EQ(capacitor.PassiefFilter.Kwaliteit, 12.5);

    const auto& coil = OnlyElement<TNultrafo>(net, 3);
    EXPECT_EQ(coil.SubNr, 4);
    EXPECT_EQ(coil.Revision, 45005);
    EXPECT_EQ(coil.Naam, "Nulpunt");
    EXPECT_THAT((std::vector<bool>{coil.s_L1, coil.s_L2, coil.s_L3, coil.s_N}), ElementsAre(false, true, true, true));
    EXPECT_EQ(coil.Veld, c.version >= 7 ? "VC" : "");
    EXPECT_EQ(coil.NulTrafoType->Naam, "geen bibliotheektype");
    EXPECT_EQ(coil.NulTrafoType->R0, 1.5);
    EXPECT_EQ(coil.NulTrafoType->X0, 4.5);

    ASSERT_EQ(net.SecundairLijst.size(), 2u);
    const auto& fuse = static_cast<const TSmeltVeiligheid&>(*net.SecundairLijst[0]);
    EXPECT_EQ(fuse.Nr, 10);
    EXPECT_EQ(fuse.Revision, 45006);
    EXPECT_EQ(fuse.Naam, "Zekering");
    EXPECT_EQ(fuse.KardonObject, &link);
    EXPECT_EQ(fuse.Zijde, 2);
    EXPECT_TRUE(fuse.Standaardiseerbaar);
    EXPECT_EQ(fuse.SmeltveiligheidType->Naam, "geen bibliotheektype");
    const auto& breaker = static_cast<const TVermogenSchakelaar&>(*net.SecundairLijst[1]);
    EXPECT_EQ(breaker.Nr, 11);
    EXPECT_EQ(breaker.Revision, 45007);
    EXPECT_EQ(breaker.Naam, "Schakelaar");
    EXPECT_EQ(breaker.KardonObject, &capacitor);
    EXPECT_EQ(breaker.Zijde, 1);
    EXPECT_FALSE(breaker.Standaardiseerbaar);
    EXPECT_FALSE(breaker.Stroom1);
    EXPECT_TRUE(breaker.Spanning);
    const TSpanningType& voltage = *breaker.SpanningType;
    EXPECT_EQ(voltage.Naam, "geen type");
    EXPECT_EQ(voltage.ShortNaam, "Ukort");
    EXPECT_THAT((std::vector<double>{voltage.Unom, voltage.Uklein, voltage.Tklein, voltage.Ukleiner, voltage.Tkleiner,
                                     voltage.Ugroot, voltage.Tgroot, voltage.Ugroter, voltage.Tgroter}),
                ElementsAre(10, 9, 1.5, 8, 0.5, 11, 2.5, 12, 0.25));

    ASSERT_EQ(net.SelectieLijst.size(), 2u);
    EXPECT_EQ(net.SelectieLijst[0]->Naam, "Keuze");
    EXPECT_THAT(net.SelectieLijst[0]->KardonObjecten,
                ElementsAre(&NodeNr(net, 1), &link, &capacitor));  // N7 names nothing
    EXPECT_EQ(net.SelectieLijst[1]->Naam, "Selectie 1");
  }
}

// A load's behaviour of W7.0 to W7.4 is stored without a test in those versions: one
// outside its three values drops the load with its numeric message; the sound load beside
// it keeps every field in its place.
TEST(HandWrittenEarlyFiles, ALoadBehaviourOutsideItsValuesDropsTheLoad) {
  for (const int32_t version : {0, 4}) {
    SCOPED_TRACE(version);
    TRead read;
    Open(read,
         EarlyFile(version,
                   "[LOADGROWTH]\r\n#1 4 'G' 2 E\r\n[]\r\n[LOAD]\r\n"
                   "#1 1 1 0 'Vreemd' 1 1 1 1 0,01 0 0 0 0 0 0 0 0 0 0 0 5 0 0 '' 0\r\n"
                   "#1 2 2 45000 'Last' 1 0 1 1 0,01 0,002 0,003 0.001 4 5 6 7 8 9 10 11 1 4 0 '' 0,5\r\n[]\r\n"),
         "behaviour");
    EXPECT_EQ(read.code, 2);
    EXPECT_THAT(read.messages, ElementsAre(::testing::EndsWith("ongeldige numerieke waarde;")));
    EXPECT_TRUE(NodeNr(*read.net, 1).ElementLijst.empty());
    const auto& load = OnlyElement<TBelasting>(*read.net, 2);
    EXPECT_EQ(load.SubNr, 2);
    EXPECT_EQ(load.Naam, "Last");
    EXPECT_THAT((std::vector<bool>{load.s_L1, load.s_L2, load.s_L3, load.s_N}), ElementsAre(true, false, true, true));
    EXPECT_THAT((std::vector<double>{load.Pa, load.Qa, load.Pb, load.Qb, load.Pc, load.Qc, load.Pab, load.Qab, load.Pac,
                                     load.Qac, load.Pbc, load.Qbc}),
                ElementsAre(0.01, 0.002, 0.003, 0.001, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(load.GedragSoort, bgS);
    ASSERT_NE(load.Groei, nullptr);
    EXPECT_EQ(load.Groei->Nr, 4);
    EXPECT_EQ(load.InschakelFrequentie, 0.5);
  }
}

// ---- Fields behind a version's layout ----

// The main lines of W7.0 to W7.9 of the kinds whose later versions hold more behind them:
// the switch states of elements and branches, a link's rating, the phase taps of a special
// transformer, a cable's Itoe and its part details, a generator's Q control, a house
// connection's position and address. Each line ends where its version's layout ends.
std::string ElementHead(int32_t version, int sub, const std::string& rest) {
  return "#1 1 " + std::to_string(sub) + " 0 'E' 1 1 1 1 " + std::string(version >= 7 ? "'V' " : "") + rest;
}
std::string BranchHead(int32_t version, const std::string& ends, const std::string& rest) {
  return "#1 1 0 " + ends + " 'T' 1 1 1 1 1 1 1 1 1 1 " + std::string(version >= 7 ? "'A' 'B' " : "") +
         (version >= 8 ? "0,02 " : "") + rest;
}
std::string LoadLine(int32_t v) { return ElementHead(v, 1, "0,01 0,002 0 0 0 0 0 0 0 0 0 0 1 0 0 '' 0"); }
std::string CapacitorLine(int32_t v) { return ElementHead(v, 2, "0,1 250 12,5"); }
std::string GeneratorLine(int32_t v) { return ElementHead(v, 3, "0,1 C 0,9 0,4 0 ''"); }
std::string HomeLine(int32_t v) {
  std::string line = ElementHead(v, 4, "1 1 2 3 10 ''");
  if (v < 9) line += " 1 1 1 1 1";
  if (v >= 4) line += " 'TN-S'";
  line += " 1 1 1 0 1 '' ''";
  if (v >= 9) line += " 4";
  if (v >= 6) line += " 0,03";
  if (v >= 2) line += " 5 6";
  if (v >= 7) line += " 'Straat 1' '1234AB' 'Stad'";
  return line;
}
std::string LinkLine(int32_t v) { return BranchHead(v, "2 3", "1 1 1 1 1 1 1 1"); }
std::string CableLine(int32_t v) {
  std::string rest = v <= 5 ? "0 5 0 0 0,5 " : "1 0 0,5 ";
  if (v >= 4) rest += v == 4 ? "1000 0 0 " : "1000 0 ";
  rest += "1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 1 1 1 1 1 1 1 1 '' '' '' ''";
  if (v == 3) rest += " 1000 0 0";
  return BranchHead(v, "2 3", rest);
}
std::string TransformerLine(int32_t v) {
  if (v <= 4) return BranchHead(v, "2 1", "'' 3 1 7 8 0 0,5");
  return BranchHead(v, "2 1", std::string("'' 0 ") + (v <= 5 ? "7 8 " : "") + "0 0 0 1 2 " + (v >= 6 ? "1 " : "") +
                                  "0,38 0,42 0,01 0,02");
}
std::string SpecialTransformerLine(int32_t v) {
  if (v <= 4) return BranchHead(v, "2 1", "'' 3 0,38 0,42 0 7 8 0 0");
  return BranchHead(v, "2 1", std::string("'' 0 ") + (v <= 5 ? "7 8 " : "") + "0 0 3 0,38 0,42");
}

// A section of one object: its main line, with the extra fields, and its further records
// (the first of them, a cable's part line, also with them).
struct TOlderLineKind {
  const char* section;
  std::string (*line)(int32_t version);
  bool branch;
  const char* records;
  bool recordExtended;
};

const TOlderLineKind kOlderLineKinds[] = {
    {"[LOAD]", &LoadLine, false, "", false},
    {"[SHUNTCAPACITOR]", &CapacitorLine, false, "", false},
    {"[SYNCHRONOUS GENERATOR]", &GeneratorLine, false, "#2 0,4 1 0,8 -0,5 0,5 0,01 0,2", false},
    {"[HOME]", &HomeLine, false, "", false},
    {"[LINK]", &LinkLine, true, "", false},
    {"[CABLE]", &CableLine, true, "#2 100 'onbekend'", true},
    {"[TRANSFORMER]", &TransformerLine, true, "#2 'T' 0,4 10 0,4 4 5 0,5 0,1 0 0 0 D YN 5 1 0,25 1 3 5", false},
    {"[SPECIAL TRANSFORMER]", &SpecialTransformerLine, true,
     "#2 1 'S' 1 10 0,4 4 4 4 5 5 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0,25 1 3 5", false},
};

// A file of the version with one object of every kind above, the extra fields behind their
// lines.
std::string OlderLinesFile(int32_t version, const std::string& extra) {
  std::string sections;
  for (const TOlderLineKind& kind : kOlderLineKinds) {
    std::string records = std::string(kind.records);
    if (!records.empty()) records += (kind.recordExtended ? extra : "") + "\r\n";
    const std::string place = kind.branch ? (version <= 4 ? EarlyBranchPlace(version) : BranchPlace)
                                          : (version <= 4 ? EarlyElementPlace(version) : ElementPlace(version));
    sections += std::string(kind.section) + "\r\n" + kind.line(version) + extra + "\r\n" + records + place + "[]\r\n";
  }
  if (version <= 4) return EarlyFile(version, sections);
  return FileOf(version, sections,
                NodeLine(version, 1, "0,4") + NodeLine(version, 2, "10") + NodeLine(version, 3, "10"));
}

TEST(HandWrittenEarlyFiles, FieldsBehindAVersionsLayoutAreIgnored) {
  for (int32_t version = 0; version <= 9; ++version) {
    SCOPED_TRACE("W7." + std::to_string(version));
    TRead plain;
    Open(plain, OlderLinesFile(version, ""), "plain");
    ASSERT_EQ(plain.code, 0) << ::testing::PrintToString(plain.messages);
    ASSERT_EQ(plain.net->TakLijst.size(), 4u);
    ASSERT_EQ(NodeNr(*plain.net, 1).ElementLijst.size(), 4u);
    const fileformat_test::TFieldRecord expected = fileformat_test::RecordNetwork(*plain.net);
    // "0" would switch an element or branch end off, "7" and "x" are no flags at all.
    for (const char* extra : {" 0", " 7", " x", " 0 7 x"}) {
      SCOPED_TRACE(extra);
      TRead read;
      Open(read, OlderLinesFile(version, extra), "extra");
      EXPECT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
      EXPECT_THAT(fileformat_test::RecordDifferences(expected, fileformat_test::RecordNetwork(*read.net)), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace vroegeversies_test
}  // namespace wexa
