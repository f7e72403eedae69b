// Files of W7.13, W7.12, W7.11 and W7.10 written by hand from the record layouts of those
// versions: each delta of a version once, read back into the fields the layout names, and
// where the writer has a form of its own, that form byte for byte.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/fileformat/netwerkschrijver.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/sectiehulp.h"
#include "core/fileformat/typerecords.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "handbestanden.h"
#include "netwerkvergelijk.h"
#include "testnetwerkbouw.h"

namespace wexa {
namespace oudeversies_hand_test {
namespace {

using fileformat_test::FileOf;
using fileformat_test::NodeLine;
using fileformat_test::NodeNr;
using fileformat_test::OnlyElement;
using fileformat_test::Open;
using fileformat_test::TNetworkHolder;
using fileformat_test::TRead;
using fileformat_test::TScratchFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// ---- Nodes ----

struct TNodeCase {
  const char* name;
  int32_t version;
  std::string line;
  int32_t code;
  double failures;  // of the node read, when code is not 1
};

TEST(HandWrittenOlderFiles, NodeLinesOfEachVersion) {
  const TNodeCase cases[] = {
      {"W7.13 24 fields", 13, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 WAAR 0,5 7", 0, 0.5},
      {"W7.13 no integer behind", 13, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0,5", 2, 0},
      {"W7.13 no flag", 13, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 ja 0,5 7", 2, 0},
      {"W7.12 23 fields", 12, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0,5", 0, 0.5},
      {"W7.11 23 fields", 11, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0,5", 0, 0.5},
      // W7.10 may end the line before the failure frequency.
      {"W7.10 23 fields", 10, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0,25", 0, 0.25},
      {"W7.10 22 fields", 10, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0},
      {"W7.10 a word", 10, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 veel", 2, 0},
      {"W7.11 22 fields", 11, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 2, 0},
      // W7.9 and W7.8 hold no failure frequency: a field there is passed over.
      {"W7.9 a field behind", 9, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0,5", 0, 0},
      {"W7.8 22 fields", 8, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0},
      // The same 23 fields in W7.14 take the flag for the failure frequency.
      {"W7.14 reads 22", 14, "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0,5", 0, 0},
  };
  for (const TNodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, FileOf(c.version, "", c.line + "\r\n#9 1 0 0 11 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n"),
         "node");
    EXPECT_EQ(read.code, c.code) << ::testing::PrintToString(read.messages);
    if (c.code == 0) {
      ASSERT_EQ(read.net->KnoopLijst.size(), 1u);
      EXPECT_EQ(read.net->KnoopLijst[0]->Faalfrequentie, c.failures);
    } else {
      EXPECT_THAT(read.messages, ElementsAre(HasSubstr("ongeldige numerieke waarde;")));
    }
  }
}

TEST(HandWrittenOlderFiles, NodesAreWrittenInTheFormOfTheirVersion) {
  TScopedLocaleSettings locale(DefaultLocaleSettings());
  for (const int32_t version : {13, 12, 11}) {
    SCOPED_TRACE(version);
    TRead read;
    Open(read, FileOf(version, ""), "node_form");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    // Colours in capitals only in W7.13 and W7.14.
    std::string expected = NodeLine(version, 1, "0,4");
    if (version != 13) expected.replace(expected.find("$00FF0000"), 9, "$00ff0000");
    expected.insert(expected.find("\r\n#9"), " ");  // every field is followed by a blank
    expected.insert(expected.size() - 2, " ");
    EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, version), HasSubstr(expected));
  }
}

// ---- Sources and special generators ----

TEST(HandWrittenOlderFiles, TheW7_11SourceHoldsItsShortCircuitCurrent) {
  TScopedLocaleSettings locale(DefaultLocaleSettings());
  // 10 kA at 10 kV: S = sqrt(3) U I.
  TRead read;
  Open(read, FileOf(11, "[SOURCE]\r\n#1 2 1 0 'Net' 1 1 1 1 '' 10 10 10 10 0 0,1\r\n#9 1 0 0 $00000000 1 1 0 "
                        "$00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n"),
       "source");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  const auto& source = OnlyElement<TNetvoeding>(*read.net, 2);
  EXPECT_NEAR(source.Sk2nom, 173.205, 5e-4);
  // And 100 MVA at 10 kV is written as its current, with the digits of the number text.
  const_cast<TNetvoeding&>(source).Sk2nom = 100;
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 11), HasSubstr(" 10 10 10 5,77350269 0 0,1 \r\n"));
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 12), HasSubstr(" 10 10 10 100 0 0,1 \r\n"));
  // A source at a node without a voltage holds 0, not a division by 0.
  const_cast<TKnooppunt&>(NodeNr(*read.net, 2)).Unom = 0;
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 11), HasSubstr(" 10 10 10 0 0 0,1 \r\n"));
}

struct TSpecialGeneratorCase {
  const char* name;
  int32_t version;
  std::string record;
  int32_t code;
  std::vector<std::string> messages;
  int16_t subNr;
  double pb, qb;
};

TEST(HandWrittenOlderFiles, ASpecialGeneratorIsALoadOfNegativePower) {
  const std::string second = "#2 0 0 0 0 0,8 0 0\r\n";
  const std::string place = "#9 1 0 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n";
  const TSpecialGeneratorCase cases[] = {
      {"phase b", 13, "#1 1 5 0 'G' 1 1 1 1 '' 2 0,01 0 0 0 0 ''\r\n" + second + place, 0, {}, 105, -0.01, -0.0075},
      {"phase 4 has no power", 12, "#1 1 5 0 'G' 1 1 1 1 '' 4 0,01 0 0 0 0 ''\r\n" + second + place, 0, {}, 105, 0, 0},
      {"cos phi 0", 11, "#1 1 5 0 'G' 1 1 1 1 '' 2 0,01 0 0 0 0 ''\r\n#2 0 0 0 0 0 0 0\r\n" + place, 0, {}, 105,
       -0.01, -1},
      // The number plus 100 is held at the end of the field's range, and the check refuses it.
      {"number past the range",
       13,
       "#1 1 32700 0 'G' 1 1 1 1 '' 2 0,01 0 0 0 0 ''\r\n" + second + place,
       2,
       {"Belasting G [1.32767] aan K1: SubNr te groot: 32767, maximaal 999; "},
       0,
       0,
       0},
      {"cut before its cos phi", 13, "#1 1 5 0 'G' 1 1 1 1 '' 2 0,01 0 0 0 0 ''\r\n#2 0 0 0 0\r\n" + place, 2,
       {"Belasting K1.G [1.105]: ongeldige numerieke waarde;"}, 0, 0, 0},
      {"unknown in W7.14", 14, "#1 1 5 0 'G' 1 1 1 1 '' 2 0,01 0 0 0 0 ''\r\n", 2,
       {"Onbekende gegevens: [SPECIAL GENERATOR]", "Onbekende gegevens: #1"}, 0, 0, 0},
  };
  for (const TSpecialGeneratorCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, FileOf(c.version, "[SPECIAL GENERATOR]\r\n" + c.record + "[]\r\n"), "special");
    EXPECT_EQ(read.code, c.code);
    EXPECT_THAT(read.messages, ::testing::ElementsAreArray(c.messages));
    if (c.code != 0) {
      EXPECT_TRUE(NodeNr(*read.net, 1).ElementLijst.empty());
      continue;
    }
    const auto& load = OnlyElement<TBelasting>(*read.net, 1);
    EXPECT_EQ(load.SubNr, c.subNr);
    EXPECT_DOUBLE_EQ(load.Pb, c.pb);
    EXPECT_NEAR(load.Qb, c.qb, 1e-12);
    EXPECT_EQ(load.Pa, 0);
    EXPECT_EQ(load.Qa, 0);
  }
}

// ---- Transformers ----

std::string TransformerFile(int32_t version, const std::string& control, const std::string& typeTail) {
  return FileOf(version,
                "[TRANSFORMER]\r\n#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' '' 0 '' 0 0 0 0 " + control +
                    "\r\n#2 'T' 0,4 10 0,4 4 5 0,5 0,1 0 0 0 D YN 5 1 0,25 1 3 5 " + typeTail +
                    "\r\n#9 1 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 # 200 0 ## 100 0"
                    "\r\n[]\r\n");
}

struct TTransformerCase {
  const char* name;
  int32_t version;
  std::string control;
  std::string typeTail;
  bool present;
  int8_t status;
  double ki;
  bool regelbaar;
};

TEST(HandWrittenOlderFiles, TheTransformerControlAndTypeOfEachVersion) {
  const TTransformerCase cases[] = {
      {"W7.13 status 1 is present", 13, "1 2 0 0,41 0,2 0 0 0 0 -100 0 100 0", "2 5 1", true, 1, 2, true},
      {"W7.13 status 2 is absent", 13, "2 2 0 0,41 0,2 0 0 0 0 -100 0 100 0", "2 5 1", false, 2, 2, true},
      {"W7.12 without Ki and Tau", 12, "0 0 0 0,41 0,2 0 0 0 0 -100 0 100 0", "1", false, 0, 0, true},
      {"W7.11 without Regelbaar", 11, "0 0 0 0,41 0,2 0 0 0 0 -100 0 100 0", "", false, 0, 0, false},
      {"W7.10 as W7.11", 10, "0 0 0 0,41 0,2 0 0 0 0 -100 0 100 0", "", false, 0, 0, false},
      {"W7.14 with its own flag", 14, "0 1 2 0 0,41 0,2 0 0 0 0 -100 0 100 0", "2 5 1", false, 1, 2, true},
  };
  for (const TTransformerCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, TransformerFile(c.version, c.control, c.typeTail), "transformer");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    ASSERT_EQ(read.net->TakLijst.size(), 1u);
    const auto& t = *static_cast<const TTrafo*>(read.net->TakLijst[0]);
    EXPECT_EQ(t.SpanningsRegeling.EigenAanwezig, c.present);
    EXPECT_EQ(t.SpanningsRegeling.Status, c.status);
    EXPECT_EQ(t.SpanningsRegeling.Uset, 0.41);
    EXPECT_EQ(t.TrafoType->Tapmax, 5);
    EXPECT_EQ(t.TrafoType->Ki, c.ki);
    EXPECT_EQ(t.TrafoType->Regelbaar, c.regelbaar);
  }
}

TEST(HandWrittenOlderFiles, AnAbsentControlWithStatusOneIsWrittenSoThatItStaysAbsent) {
  TScopedLocaleSettings locale(DefaultLocaleSettings());
  TRead read;
  Open(read, TransformerFile(14, "0 1 2 0 0,41 0,2 0 0 0 0 -100 0 100 0", "2 5 1"), "absent");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  // Status 0 and the measuring side as held: read back as absent, not as a present control.
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 13), HasSubstr(" '' 0 0 0 1 0 2  0 0,41 "));
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 14), HasSubstr(" '' 0 0 0 1 0 1 2  0 0,41 "));
}

TEST(HandWrittenOlderFiles, AnOlderSpecialTransformerControlIsPresentAndOn) {
  TRead read;
  Open(read,
       FileOf(13,
              "[SPECIAL TRANSFORMER]\r\n#1 1 0 2 1 'S' 1 1 1 1 1 1 1 1 1 1 '' '' 0 '' 0 0 0 3 0,41 0,3 0,01 0,02\r\n"
              "#2 1 'S' 1 10 0,4 4 4 4 5 5 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0,25 1 3 5\r\n"
              "#9 1 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 # 200 0 ## 100 0\r\n[]\r\n"),
       "special_transformer");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  const auto& t = *static_cast<const TSpecialTrafo*>(read.net->TakLijst.at(0));
  EXPECT_TRUE(t.SpanningsRegeling.Aanwezig);
  EXPECT_TRUE(t.SpanningsRegeling.Aan);
  EXPECT_EQ(t.SpanningsRegeling.Meetzijde, 2);
  EXPECT_EQ(t.SpanningsRegeling.Uset, 0.41);
  EXPECT_EQ(t.SpanningsRegeling.Xc, 0.02);
  EXPECT_EQ(t.Trapstand, 3);
}

// ---- Objects along cables ----

std::string CableFile(int32_t version, const std::string& sections) {
  return FileOf(version,
                "[CABLE]\r\n#1 7 0 1 2 'C' 1 1 1 1 1 1 1 1 1 1 '' '' 0 0 0 0 1 0 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 "
                "1 1 1 1 1 1 1 1 '' '' '' ''\r\n#2 100 'onbekend'\r\n"
                "#9 1 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 # 200 0 ## 100 0\r\n"
                "[]\r\n\r\n" +
                    sections,
                NodeLine(version, 1, "0,4") + NodeLine(version, 2, "0,4"));
}

TEST(HandWrittenOlderFiles, ObjectsAlongACableInSectionsOfTheirOwn) {
  TRead read;
  Open(read,
       CableFile(13, "[CABLE LOAD]\r\n#1 7 50 1 0,001 0 0 0 0 0 0 0 0 0 0 0 1 0 0\r\n"
                     "#1 8 50 1 0,001 0 0 0 0 0 0 0 0 0 0 0 1 0 0\r\n[]\r\n"
                     "[CABLE PV]\r\n#1 7 20 x 0,003 180 30 1 4\r\n#1 7 20 2 0,003 180 30 1 4\r\n[]\r\n"
                     "[CABLE HEATPUMP]\r\n#1 7 30 3 0 2 120 0,9 0\r\n[]\r\n"),
       "cable13");
  EXPECT_EQ(read.code, 2);
  EXPECT_THAT(read.messages,
              ElementsAre("kabelbelasting: kabel onbekend", "kabel-PV: ongeldige numerieke waarde;"));
  ASSERT_EQ(read.net->TakLijst.size(), 1u);
  const auto& cable = *static_cast<const TKabel*>(read.net->TakLijst[0]);
  ASSERT_EQ(cable.Belastingen.size(), 1u);
  EXPECT_EQ(cable.Belastingen[0]->Pa, 0.001);
  ASSERT_EQ(cable.PVs.size(), 1u);
  EXPECT_EQ(cable.PVs[0]->Aantal, 2);
  ASSERT_EQ(cable.Warmtepompen.size(), 1u);
  EXPECT_EQ(cable.Warmtepompen[0]->Woningtype, wtHoekWoning);

  // W7.12 has no heat-pump section: its lines are unknown data.
  TRead older;
  Open(older, CableFile(12, "[CABLE HEATPUMP]\r\n#1 7 30 3 0 2 120 0,9 0\r\n[]\r\n"), "cable12");
  EXPECT_THAT(older.messages, ElementsAre("Onbekende gegevens: [CABLE HEATPUMP]", "Onbekende gegevens: #1"));
}

TEST(HandWrittenOlderFiles, CableHeatPumpsAreWrittenAsLoadsBeforeW7_13) {
  TScopedLocaleSettings locale(DefaultLocaleSettings());
  TRead read;
  Open(read, CableFile(13, "[CABLE HEATPUMP]\r\n#1 7 50 3 0 0 0 0,8 0\r\n[]\r\n"), "heatpumps");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  // Three heat pumps of one kW at cos phi 0.8: a third of 3 kW and of 2.25 kvar per pair.
  const std::string loads =
      "[CABLE LOAD]\r\n#1 7 50 1 0 0 0 0 0 0 0,001 0,00075 0,001 0,00075 0,001 0,00075 1 0 0 \r\n[]\r\n";
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 12), HasSubstr(loads));
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 13), HasSubstr("[CABLE HEATPUMP]\r\n#1 7 50 3 0 0 0 0,8 0 \r\n"));
  // A cos phi of 0 takes the load formula's reactive power: no infinity in the file.
  auto& pump = *static_cast<TKabel*>(read.net->TakLijst[0])->Warmtepompen[0];
  pump.Cosnom = 0;
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 12), HasSubstr(" 0,001 0,1 0,001 0,1 0,001 0,1 1 0 0 \r\n"));
}

// ---- House connections ----

std::string HomeFile(int32_t version, const std::string& lines) {
  const std::string risk = version >= 12 ? "0 " : "";
  return FileOf(version, "[HOME]\r\n#1 1 1 0 'H' 1 1 1 1 '' 1 1 2 3 10 '' '' 1 1 1 0 1 '' '' 2 0 '' 0,03 " + risk +
                             "0 0 '' '' ''\r\n" + lines +
                             "#9 1 0 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n");
}

struct THeatPumpCase {
  const char* name;
  int32_t version;
  std::string line;
  double count;
  TWarmtepompsoort kind;
};

TEST(HandWrittenOlderFiles, AHeatPumpOfAnOlderFileIsItsPowerInHeatPumpsOfOneKW) {
  const THeatPumpCase cases[] = {
      {"W7.12 3.4 kW", 12, "#16 0,0034 0\r\n", 3, wps1kW},
      {"W7.12 3.6 kW", 12, "#16 0,0036 0 1 0\r\n", 4, wps1kW},
      {"W7.11 half to even", 11, "#16 0,0025 0\r\n", 2, wps1kW},
      {"W7.13 by its kind", 13, "#16 2 1 3 140 0,95 0 1 0\r\n", 2, wpsGrond},
  };
  for (const THeatPumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, HomeFile(c.version, c.line), "heatpump");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& home = OnlyElement<TAansluiting>(*read.net, 1);
    EXPECT_TRUE(home.Warmtepomp.Aanwezig);
    EXPECT_EQ(home.Warmtepomp.Aantal, c.count);
    EXPECT_EQ(home.Warmtepomp.Soort, c.kind);
  }
}

TEST(HandWrittenOlderFiles, TheHouseConnectionLinesOfW7_11) {
  TScopedLocaleSettings locale(DefaultLocaleSettings());
  TRead read;
  // No risk flag, a load line without its flag, generation without it, and cooking unknown.
  Open(read,
       HomeFile(11, "#11 0,002 0,001 0 0 0 0,5\r\n#28 0,003\r\n#17 -0,001 0 0 0 0,5\r\n"
                    "#18 1000 0 0,003 180 30 0 180 30 0 180 30 0,004 '' 1 0,2 1 1 1 1 0,002 1 0 1 0 1 0 1 0 6 10\r\n"),
       "home11");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  const auto& home = OnlyElement<TAansluiting>(*read.net, 1);
  EXPECT_EQ(home.Iaardlek, 0.03);
  EXPECT_FALSE(home.Risico);
  EXPECT_EQ(home.Belasting.InschakelFrequentie, 0.5);
  EXPECT_FALSE(home.Koken.Aanwezig);
  EXPECT_EQ(home.Opwekking.InschakelFrequentie, 0.5);
  // The curve's output of 2 kvar at an inverter of 4 kW is a half in per unit.
  EXPECT_EQ(home.PV.Inverter.Qregeling.Curve.Output_pu[0], 0.5);
  EXPECT_EQ(home.PV.Kabel.Lengte, 10);
  // Written again in W7.11 as it was read.
  EXPECT_THAT(BuildNetworkTextOfVersion(*read.net, 11),
              HasSubstr("#18 1000 0 0,003 180 30 0 180 30 0 180 30 0,004 '' 1 0,2 1 1 1 1 0,002 1 0 1 0 1 0 1 0 6 10 "
                        "\r\n"));
}

// ---- Current-protection types and cases ----

TEST(HandWrittenOlderFiles, CurrentProtectionRecordsOfEachVersion) {
  TScopedLocaleSettings locale(DefaultLocaleSettings());
  TStroomType type;
  type.ShortNaam = "S";
  type.Inom = 100;
  type.InstellingSoort = 21;
  for (double* v : {&type.Igroot, &type.Igroter, &type.Tgroter, &type.Igrootst, &type.Tgrootst}) *v = 1;
  type.m = 2;
  type.e = 0.5;
  type.Id = 3;
  const auto written = [&](int32_t version) {
    TNetwerkSchrijver out(version);
    WriteCurrentProtectionTypeRecord(type, out);
    return out.Bytes();
  };
  EXPECT_EQ(written(13), "'S' 100 21 1 1 1 1 1 2 0 0 0 0 0,5 3 \r\n");
  EXPECT_EQ(written(11), "'S' 100 21 1 1 1 1 1 2 0 0 0 0 0,5 \r\n");
  EXPECT_EQ(written(10), "'S' 100 21 1 1 1 1 1 2 0 0 0 0 1 \r\n");  // e times m
  type.InstellingSoort = 41;
  EXPECT_EQ(written(12), "'S' 100 41 \r\n");
  // Read in W7.12 form, the seventh value of kind 11 stays on the line.
  TStroomType read;
  bool invalid = false;
  TVeldLezer fields("'S' 100 11 1 2 3 4 5 6 7");
  ReadCurrentProtectionTypeRecord(fields, read, invalid, 12);
  EXPECT_FALSE(invalid);
  EXPECT_EQ(read.m, 6);
  EXPECT_EQ(read.Id, 0);
  EXPECT_EQ(fields.NextField(), "7");
}

TEST(HandWrittenOlderFiles, W7_10HoldsEOfKind21TimesM) {
  const struct {
    const char* line;
    double e;
  } cases[] = {
      {"'S' 100 21 1 1 1 1 1 2 0 0 0 0 1", 0.5},
      // m not above 0 counts as 1.
      {"'S' 100 21 1 1 1 1 1 0 0 0 0 0 1,5", 1.5},
      {"'S' 100 21 1 1 1 1 1 -2 0 0 0 0 1,5", 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TStroomType read;
    bool invalid = false;
    TVeldLezer fields(c.line);
    ReadCurrentProtectionTypeRecord(fields, read, invalid, 10);
    EXPECT_FALSE(invalid);
    EXPECT_EQ(read.e, c.e);
    EXPECT_TRUE(fields.IsBlank());
  }
}

// ---- W7.10 ----

TEST(HandWrittenOlderFiles, AW7_10SourceMayEndBeforeItsFailureFrequency) {
  const std::string place = "#9 1 0 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n";
  const struct {
    const char* name;
    int32_t version;
    std::string tail;
    int32_t code;
    double failures;
  } cases[] = {
      {"with it", 10, " 0,2", 0, 0.2},
      {"without it", 10, "", 0, 0},
      {"a word", 10, " vaak", 2, 0},
      {"W7.11 needs it", 11, "", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, FileOf(c.version, "[SOURCE]\r\n#1 2 1 0 'Net' 1 1 1 1 '' 10 10 10 10 0" + c.tail + "\r\n" + place + "[]\r\n"),
         "w710_source");
    EXPECT_EQ(read.code, c.code) << ::testing::PrintToString(read.messages);
    if (c.code != 0) {
      EXPECT_THAT(read.messages, ElementsAre(HasSubstr("ongeldige numerieke waarde;")));
      EXPECT_TRUE(NodeNr(*read.net, 2).ElementLijst.empty());
      continue;
    }
    EXPECT_EQ(OnlyElement<TNetvoeding>(*read.net, 2).Faalfrequentie, c.failures);
  }
}

// A circuit breaker at side 1 of transformer 1 (node 2) and a load switch at its side 2
// (node 1), in the W7.10 layouts: no type names, the breaker's earth-fault flag optional.
TEST(HandWrittenOlderFiles, W7_10SwitchgearWithoutTypes) {
  const struct {
    const char* name;
    std::string breaker;
    int32_t code;
    bool earthFault;
  } cases[] = {
      {"ten fields", "#1 1 0 'VS' T1 1 0 WAAR 'Fase' 0 ''", 0, false},
      {"with its earth-fault flag", "#1 1 0 'VS' T1 1 0 WAAR 'Fase' 0 '' WAAR", 0, true},
      {"a word for the flag", "#1 1 0 'VS' T1 1 0 WAAR 'Fase' 0 '' vaak", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    const std::string transformer = TransformerFile(10, "0 0 0 0,41 0,2 0 0 0 0 -100 0 100 0", "");
    Open(read,
         transformer + "[CIRCUIT BREAKER]\r\n" + c.breaker + "\r\n#2 'X' 1 2 3 4\r\n[]\r\n" +
             "[LOAD SWITCH]\r\n#1 2 0 'LS' T1 2 0\r\n[]\r\n",
         "w710_switchgear");
    EXPECT_EQ(read.code, c.code) << ::testing::PrintToString(read.messages);
    if (c.code == 0) EXPECT_THAT(read.messages, IsEmpty());
    else EXPECT_THAT(read.messages, ElementsAre(HasSubstr("ongeldige numerieke waarde;")));
    const TVermogenSchakelaar* breaker = nullptr;
    const TLastSchakelaar* loadSwitch = nullptr;
    for (const TSecundair* s : read.net->SecundairLijst) {
      if (const auto* b = dynamic_cast<const TVermogenSchakelaar*>(s)) breaker = b;
      if (const auto* l = dynamic_cast<const TLastSchakelaar*>(s)) loadSwitch = l;
    }
    ASSERT_NE(loadSwitch, nullptr);
    EXPECT_EQ(loadSwitch->Naam, "LS");
    EXPECT_EQ(loadSwitch->Zijde, 2);
    EXPECT_EQ(loadSwitch->LastSchakelaarType->Naam, "");
    if (c.code != 0) {
      EXPECT_EQ(breaker, nullptr);
      continue;
    }
    ASSERT_NE(breaker, nullptr);
    EXPECT_TRUE(breaker->Stroom1);
    EXPECT_EQ(breaker->StroomType1->Naam, "Fase");
    EXPECT_EQ(breaker->Aard1, c.earthFault);
    // W7.10 has no type of its own for the breaker: a "#2" line is passed over.
    EXPECT_EQ(breaker->VermogenSchakelaarType->Naam, "");
    EXPECT_EQ(breaker->VermogenSchakelaarType->Unom, 0);
  }
}

// W7.10 files hold the house connection's load as P1, Q1 and the twelve per-phase powers;
// the program's own W7.10 writer wrote them by the connection's phases, as W7.11 does. Both
// read back.
TEST(HandWrittenOlderFiles, W7_10HouseConnectionLinesInEitherForm) {
  const struct {
    const char* name;
    std::string lines;
    double p1, pa, heatPumps;
  } cases[] = {
      {"P1, Q1 and twelve", "#11 0,002 0,001 0,003 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0,5\r\n#16 0,002 1 0 0\r\n", 0.002,
       0.003, 2},
      {"by the phases", "#11 0,002 0,001 1 0 0 0,5\r\n#16 0,002 1 0\r\n", 0.002, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, HomeFile(10, c.lines), "home10");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    const auto& home = OnlyElement<TAansluiting>(*read.net, 1);
    EXPECT_EQ(home.Belasting.P1, c.p1);
    EXPECT_EQ(home.Belasting.Q1, 0.001);
    EXPECT_EQ(home.Belasting.Pa, c.pa);
    EXPECT_EQ(home.Belasting.GedragSoort, 1);
    EXPECT_EQ(home.Belasting.InschakelFrequentie, 0.5);
    EXPECT_EQ(home.Warmtepomp.Aantal, c.heatPumps);
    // Without its fourth field the heat pump keeps the pattern of a new connection.
    ASSERT_NE(home.Warmtepomp.Patroon, nullptr);
    EXPECT_EQ(home.Warmtepomp.Patroon->Nr, 0);
    // The kind as the line gives it, not derived from the parts.
    EXPECT_EQ(static_cast<int>(home.Soort), 0);
  }
}

// ---- W7.9 ----

// A W7.9 file from its layouts: nodes of 22 fields, the transformers' regulation by their
// lower and upper voltages, a source without its failure frequency, a breaker of ten fields
// with an earth-fault record it does not read, a measuring field with a measurement file it
// does not read, secondary presentations with the unused integer after the distance, no load
// switches, and a house connection without its kind, whose load holds P1, Q1 and the twelve
// per-phase powers and whose heat pump only its power.
std::string W7_9File() {
  const std::string place = "#9 1 0 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n";
  const std::string branchPlace =
      "#9 1 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 # 200 0 ## 100 0\r\n";
  const std::string secondaryPlace = "#9 1 5 77 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0\r\n";
  return "W7.9a\r\nNETWORK\r\n\r\n[SHEET]\r\n#1 1 'Blad' $00FFFFFF 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n\r\n[NODE]\r\n"
         "#1 1 0 'K1' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0,5\r\n"
         "#5 7\r\n"
         "#9 1 100 0 11 $00FF0000 4 4 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n"
         "#1 2 0 'K2' '' '' 10 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
         "#9 1 200 0 11 $00FF0000 4 4 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n"
         "#1 3 0 'K3' '' '' 10 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
         "#9 1 300 0 11 $00FF0000 4 4 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n\r\n"
         "[TRANSFORMER]\r\n#1 1 0 2 1 'T' 1 1 1 1 1 1 1 1 1 1 '' '' 0,02 '' 0 0 0 0 1 2 1 0,38 0,42 0,01 0,02\r\n"
         "#2 'T' 0,4 10 0,4 4 5 0,5 0,1 0 0 0 D YN 5 1 0,25 1 3 5\r\n" +
         branchPlace +
         "[]\r\n\r\n[SPECIAL TRANSFORMER]\r\n#1 2 0 2 3 'S' 1 1 1 1 1 1 1 1 1 1 '' '' 0 '' 0 0 0 3 9,5 10,5\r\n"
         "#2 1 'S' 1 10 10 4 4 4 5 5 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0,25 1 3 5\r\n" +
         branchPlace +
         "[]\r\n\r\n[SOURCE]\r\n#1 3 1 0 'Net' 1 1 1 1 '' 10 10 10 10 0 0,3\r\n" + place +
         "[]\r\n\r\n[HOME]\r\n"
         "#1 1 1 0 'H' 1 1 1 1 '' 1 1 2 3 10 '' '' 1 1 1 0 1 '' '' 2 0,03 0 0 '' '' ''\r\n"
         "#11 0,002 0,001 0,003 0,0015 0 0 0 0 0 0 0 0 0 0 1 0 0 0,5\r\n"
         "#16 0,0625\r\n"
         "#27 0,011 0\r\n" +
         place +
         "[]\r\n\r\n[MEASURE FIELD]\r\n#1 1 0 'M' T1 1 0 WAAR 'U' 0 '' 0 ''\r\n#6 'meting.csv' 'A'\r\n" +
         secondaryPlace +
         "[]\r\n\r\n[CIRCUIT BREAKER]\r\n#1 1 0 'VS' T1 2 0 WAAR 'Fase' 0 '' WAAR\r\n"
         "#5 'A' 100 1 1 1 2 1 3 1\r\n" +
         secondaryPlace + "[]\r\n\r\n[LOAD SWITCH]\r\n#1 2 0 'LS' T1 1 0\r\n[]\r\n";
}

TEST(HandWrittenOlderFiles, AW7_9FileInItsOwnLayouts) {
  TRead read;
  Open(read, W7_9File(), "w79");
  // The load switches are no section of W7.9.
  EXPECT_EQ(read.code, 2);
  EXPECT_THAT(read.messages, ElementsAre("Knooppunt K1 () [1]: regel 10 overgeslagen: #5 7",
                                         "Onbekende gegevens: [LOAD SWITCH]", "Onbekende gegevens: #1"));

  // A field behind the 22 of a node line is passed over.
  EXPECT_EQ(NodeNr(*read.net, 1).Faalfrequentie, 0);
  ASSERT_EQ(read.net->TakLijst.size(), 2u);
  const auto& t = *static_cast<const TTrafo*>(read.net->TakLijst[0]);
  EXPECT_TRUE(t.SpanningsRegeling.EigenAanwezig);
  EXPECT_EQ(t.SpanningsRegeling.Meetzijde, 2);
  EXPECT_EQ(t.SpanningsRegeling.RegelKnooppunt, &NodeNr(*read.net, 1));
  EXPECT_NEAR(t.SpanningsRegeling.Uset, 0.4, 1e-12);
  EXPECT_NEAR(t.SpanningsRegeling.Uband, 0.04, 1e-12);
  EXPECT_EQ(t.SpanningsRegeling.Rc, 0.01);
  EXPECT_EQ(t.SpanningsRegeling.Xc, 0.02);
  EXPECT_EQ(t.Faalfrequentie, 0.02);
  // What W7.9 does not hold keeps the values of a new transformer.
  EXPECT_EQ(t.SpanningsRegeling.Pmin, -100);
  EXPECT_EQ(t.SpanningsRegeling.Pmax, 100);
  const auto& s = *static_cast<const TSpecialTrafo*>(read.net->TakLijst[1]);
  EXPECT_TRUE(s.SpanningsRegeling.Aanwezig);
  EXPECT_TRUE(s.SpanningsRegeling.Aan);
  EXPECT_EQ(s.SpanningsRegeling.Uset, 10);
  EXPECT_EQ(s.SpanningsRegeling.Uband, 1);
  EXPECT_EQ(s.SpanningsRegeling.Rc, 0);
  EXPECT_EQ(s.Trapstand_c, 3);

  // The field behind the pattern is no failure frequency in W7.9.
  EXPECT_EQ(OnlyElement<TNetvoeding>(*read.net, 3).Faalfrequentie, 0);

  const auto& home = OnlyElement<TAansluiting>(*read.net, 1);
  EXPECT_EQ(home.Fasen, 2);
  EXPECT_EQ(home.Iaardlek, 0.03);
  EXPECT_EQ(home.Belasting.P1, 0.002);
  EXPECT_EQ(home.Belasting.Q1, 0.001);
  EXPECT_EQ(home.Belasting.Pa, 0.003);
  EXPECT_EQ(home.Belasting.Qa, 0.0015);
  EXPECT_EQ(home.Belasting.GedragSoort, 1);
  EXPECT_EQ(home.Belasting.InschakelFrequentie, 0.5);
  EXPECT_TRUE(home.Warmtepomp.Aanwezig);
  EXPECT_EQ(home.Warmtepomp.Aantal, 62);
  EXPECT_EQ(home.Warmtepomp.Soort, wps1kW);
  // No charging point in W7.9, so the kind follows from the load and the heat pump.
  EXPECT_FALSE(home.Laadpunt.Aanwezig);
  EXPECT_EQ(home.Soort, asGebouw);

  const TMeetveld* field = nullptr;
  const TVermogenSchakelaar* breaker = nullptr;
  for (const TSecundair* sec : read.net->SecundairLijst) {
    if (const auto* m = dynamic_cast<const TMeetveld*>(sec)) field = m;
    if (const auto* b = dynamic_cast<const TVermogenSchakelaar*>(sec)) breaker = b;
  }
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->Metingenbestanden.empty());
  ASSERT_EQ(field->Presentaties.size(), 1u);
  const auto* p = static_cast<const TSecundairPresentatie*>(field->Presentaties[0]);
  EXPECT_EQ(p->Afstand, 5);
  EXPECT_FALSE(p->Overzijde);
  ASSERT_NE(breaker, nullptr);
  EXPECT_FALSE(breaker->Aard1);
  EXPECT_EQ(breaker->Aardtype1->Inom, 0);
}

TEST(HandWrittenOlderFiles, TheRegulationBandFromTwoVoltages) {
  const struct {
    double lower, upper, uset, uband;
  } cases[] = {
      {0.38, 0.42, 0.4, 0.04},
      // Stored as read in W7.10 and later, the same two values read in W7.9 give these.
      {10.5, 0.25, 5.375, -10.25},
  };
  for (const auto& c : cases) {
    double uset = 0;
    double uband = 0;
    RegulationFromVoltages(c.lower, c.upper, uset, uband);
    EXPECT_NEAR(uset, c.uset, 1e-12);
    EXPECT_NEAR(uband, c.uband, 1e-12);
  }
}

// ---- W7.8 ----

// A W7.8 house connection: each conductor switch with a second flag that clears it, no
// phase setting, the load as twelve per-phase powers, and phase numbers on the lines of the
// Zeduvu-Zedezuzu connections, the heat pump and the battery, from which the finish derives
// the phase setting.
std::string W7_8HomeFile(const std::string& clearing, const std::string& lines) {
  return FileOf(8, "[HOME]\r\n#1 1 1 0 'H' 1 1 1 1 '' 1 1 2 3 10 '' " + clearing +
                       " '' 1 1 1 0 1 '' '' 0,03 0 0 '' '' ''\r\n" + lines +
                       "#9 1 0 0 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n");
}

TEST(HandWrittenOlderFiles, AW7_8HouseConnectionDerivesItsPhases) {
  const std::string loadOnB = "#11 0 0 0,002 0,001 0 0 0 0 0 0 0 0 1 0 0 0,5\r\n";
  const struct {
    const char* name;
    std::string clearing;
    std::string lines;
    int32_t code;
    int8_t phases;
    double p1, pb;
    bool l2;
  } cases[] = {
      {"load on b", "1 1 1 1 1", loadOnB, 0, 0, 0.002, 0, true},
      {"Zeduvu-Zedezuzu on phase 2", "1 1 1 1 1", loadOnB + "#12 3 2 0 0 0 'Woning'\r\n", 0, 2, 0.002, 0, true},
      {"a heat pump of phase 0 is three-phase", "1 1 1 1 1", loadOnB + "#16 0 0,0625\r\n", 0, 4, 0, 0.002, true},
      {"a battery of phase 3", "1 0 1 1 1",
       "#22 0,0025 50 0 0,01 0,5 2 0,005 '' '' 0,98 3\r\n", 0, 3, 0, 0, false},
      {"a PV potential of three numbers", "1 1 1 1 1", "#26 0,004 180 30\r\n", 2, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRead read;
    Open(read, W7_8HomeFile(c.clearing, c.lines), "home8");
    EXPECT_EQ(read.code, c.code) << ::testing::PrintToString(read.messages);
    if (c.code != 0) {
      EXPECT_THAT(read.messages, ElementsAre(HasSubstr("ongeldige numerieke waarde;")));
      EXPECT_TRUE(NodeNr(*read.net, 1).ElementLijst.empty());
      continue;
    }
    const auto& home = OnlyElement<TAansluiting>(*read.net, 1);
    EXPECT_EQ(home.Fasen, c.phases);
    EXPECT_EQ(home.Belasting.P1, c.p1);
    EXPECT_EQ(home.Belasting.Pb, c.pb);
    EXPECT_EQ(home.s_L2, c.l2);
    EXPECT_TRUE(home.s_L1);
    EXPECT_EQ(home.Iaardlek, 0.03);
    EXPECT_EQ(home.Soort, asGebouw);
    EXPECT_EQ(home.DevInt[1], 0);  // the scratch that held the phase numbers is clear again
  }
}

// Each read has a read index of its own: a second read, after the first network is gone,
// finds none of the first file's objects (the sanitizers see any touch of freed memory).
TEST(HandWrittenOlderFiles, TwoReadsInARowShareNothing) {
  auto first = std::make_unique<TRead>();
  Open(*first, W7_9File(), "first");
  ASSERT_EQ(first->net->TakLijst.size(), 2u);
  first.reset();
  TRead second;
  // Transformer 1 of the first file is no host here: the breaker names nothing.
  Open(second,
       W7_8HomeFile("1 1 1 1 1", "") + "[CIRCUIT BREAKER]\r\n#1 1 0 'VS' T1 2 0 WAAR 'Fase' 0 ''\r\n[]\r\n",
       "second");
  EXPECT_EQ(second.code, 2);
  EXPECT_THAT(second.messages, ElementsAre(HasSubstr("object niet toegekend;")));
  EXPECT_TRUE(second.net->TakLijst.empty());
  EXPECT_TRUE(second.net->SecundairLijst.empty());
}

TEST(HandWrittenOlderFiles, SectionsAndKeysThatW7_11Lacks) {
  TRead read;
  Open(read,
       FileOf(11, "[VARIABLES]\r\nx=1\r\n[]\r\n[CASE]\r\nCalculation=NET\r\nTime losses=100\r\n"
                  "Time losses generation=200\r\n[]\r\n"),
       "w711");
  EXPECT_EQ(read.code, 2);
  EXPECT_THAT(read.messages, ElementsAre("Onbekende gegevens: [VARIABLES]", "Onbekende gegevens: X=1"));
  EXPECT_TRUE(read.net->Variabelen.Empty());
  ASSERT_EQ(read.net->Cases.size(), 1u);
  const TCalculationOptions& o = read.net->Cases[0]->CalculationOptions;
  EXPECT_EQ(o.LS_BedrijfstijdBelastingVerlies, 100);
  EXPECT_EQ(o.LS_BedrijfstijdOpwekkingVerlies, 0);
  EXPECT_FALSE(o.Active[215]);
}

TEST(HandWrittenOlderFiles, AProfileOfMoreThanAThousandValuesIsReadWhole) {
  std::string values;
  for (int k = 1; k <= 1728; ++k) values += k == 1728 ? " 0,5" : " 1";
  TRead read;
  Open(read, FileOf(13, "[PROFILE]\r\n#1 1 'P' ''\r\n#2 -1728" + values + "\r\n[]\r\n"), "profile");
  ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
  ASSERT_EQ(read.net->PatroonLijst.size(), 1u);
  EXPECT_EQ(read.net->PatroonLijst[0]->PatroonType->f[1728], 0.5);
}

// From W7.8 on a value too wide for its field is held at the end of the field's range and
// the object's check decides; a line symbol's size, made even, stays within the field. An
// enumeration outside its values drops the object; the sound one beside it stays.
TEST(HandWrittenOlderFiles, TooWideValuesAreHeldAndForeignEnumerationsRefused) {
  for (const int32_t version : {14, 11, 8}) {
    SCOPED_TRACE(version);
    auto withLook = [&](int nr, const std::string& look) {
      std::string line = NodeLine(version, nr, "0,4");
      const std::string sound = " 11 $00FF0000 4 4 ";
      line.replace(line.find(sound), sound.size(), look);
      return line;
    };
    // Sub number, name, switches, bay, twelve powers, then the behaviour, growth, pattern,
    // harmonics type, switching frequency and (from W7.11 on) the peaks-reversed flag.
    auto load = [&](int node, int behaviour) {
      return "#1 " + std::to_string(node) + " 1 0 'L" + std::to_string(node) +
             "' 1 1 1 1 '' 0,01 0,002 0 0 0 0 0 0 0 0 0 0 " + std::to_string(behaviour) + " 0 0 '' 0" +
             (version >= 11 ? " ONWAAR" : "") + "\r\n";
    };
    TRead read;
    Open(read,
         FileOf(version,
                "[LEGEND]\r\n#1 1 0 3 4\r\n#3 40000 -40000 70000\r\n[]\r\n\r\n[LOAD]\r\n" + load(1, 7) + load(2, 2) +
                    "[]\r\n",
                withLook(1, " 11 $00FF0000 40000 300 ") + withLook(2, " 1 $00FF0000 40001 -300 ")),
         "overflow");
    EXPECT_EQ(read.code, 2);
    EXPECT_THAT(read.messages, ElementsAre(::testing::EndsWith("ongeldige numerieke waarde;")));
    const auto& circle = *NodeNr(*read.net, 1).Presentaties[0];
    EXPECT_EQ(circle.Grootte, 32767);
    EXPECT_EQ(circle.Dikte, 127);
    const auto& bar = *NodeNr(*read.net, 2).Presentaties[0];
    EXPECT_EQ(bar.Grootte, 32766);
    EXPECT_EQ(bar.Dikte, -128);
    ASSERT_EQ(read.net->LegendaLijst.size(), 1u);
    ASSERT_EQ(read.net->LegendaLijst[0]->Cellen.size(), 1u);
    const TLegendaCel& cell = *read.net->LegendaLijst[0]->Cellen[0];
    EXPECT_EQ(cell.Rij, 32767);
    EXPECT_EQ(cell.Kolom, -32768);
    EXPECT_EQ(cell.TekstGrootte, 32767);
    EXPECT_TRUE(NodeNr(*read.net, 1).ElementLijst.empty());
    EXPECT_EQ(OnlyElement<TBelasting>(*read.net, 2).GedragSoort, 2);
  }
}

// A W7.14 PV whose active-power tactic lies past its 8-bit field: held at the field's
// end, then the check brings it to its nearer bound (-200 wrapped would come out 2).
TEST(HandWrittenOlderFiles, APVTacticPastItsFieldIsHeldThenChecked) {
  const struct {
    const char* tactic;
    int8_t read;
  } cases[] = {{"300", 2}, {"-200", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tactic);
    TRead read;
    Open(read,
         FileOf(14, std::string("[PV]\r\n#1 1 3 0 'PV' 1 1 1 1 '' ONWAAR 0 1000 0 52 5 10 180 30 0 180 30 0 180 30 ''\r\n"
                                "#2 0,01 '' 0 ") +
                        c.tactic + " 0,95 1 1 1 1 1 1,037 1 1,057 0 0 1 WAAR 0,95 0,5 1 0 1 0 1,03 -0,5 1,05 -0,5\r\n[]\r\n"),
         "tactic");
    ASSERT_EQ(read.code, 0) << ::testing::PrintToString(read.messages);
    EXPECT_EQ(OnlyElement<TPV>(*read.net, 1).Inverter.Pregeling.Taktiek, c.read);
  }
}

// A file of W7.14 to W7.11 written by hand and its W7.15 twin, also by hand: the same
// objects in the layout of each version (the W7.15 PV's Q curve in per unit of its
// inverter's 10 kW, the older one in MW; W7.11 holds no active-power control, so its twin
// has that of a new PV; the switch states that W7.15 holds are left out, as its lines
// allow), so both read into the same network.
std::string TwinFile(int32_t version, const std::string& pControl, const std::string& qCurve) {
  return FileOf(version,
                "[LOADGROWTH]\r\n#1 4 'Groei\xE9' 2,5 L\r\n[]\r\n\r\n"
                "[PROFILE]\r\n#1 5 'Profiel' ''\r\n#2 3 0.25 0,5 0.75\r\n[]\r\n\r\n"
                "[TEXT]\r\n#1 6 45000,5\r\n#2 Tekstregel\r\n#9 1 240 360 $00405060 14 'Courier' 5 WAAR\r\n[]\r\n\r\n"
                "[FRAME]\r\n#1 7 45001,25 'Kader' ONWAAR ''\r\n#2 Kadertekst\r\n"
                "#9 1 1 21 22 WAAR $00708090 150 $00A0B0C0 3 2 $00C0D0E0 16 'Courier' 6 WAAR WAAR 23 24 "
                "# 0 0 200 0 200 200\r\n[]\r\n\r\n"
                "[LEGEND]\r\n#1 8 45002.5 3 4\r\n#2 A1:B2\r\n#3 2 3 9\r\n#4 Celtekst\r\n"
                "#9 1 20 40 400 600 $00112233 2 1 $00445566 11 'Courier' 7 WAAR WAAR\r\n[]\r\n\r\n"
                "[LOAD]\r\n#1 1 1 45003 'Last' 1 0 1 1 'V1' 0,01 0,002 0,003 0.001 0 0 0 0 0 0 0 0 2 4 5 '' 0,5 WAAR\r\n"
                "[]\r\n\r\n"
                "[PV]\r\n#1 2 3 45004 'PV' 1 1 1 1 'V2' ONWAAR 0 1000 5 52 5 10 180 30 0 180 30 0 180 30 ''\r\n"
                "#2 0,01 '' 0 " + pControl + "2 0,9 WAAR " + qCurve + "\r\n[]\r\n");
}

TEST(HandWrittenOlderFiles, AnOlderFileReadsAsItsW7_15Twin) {
  const std::string qOlder = "0,95 0,005 1 0 1 0 1,03 -0,005 1,05 -0,0025";
  const std::string qTwin = "0,95 0,5 1 0 1 0 1,03 -0,5 1,05 -0,25";
  const std::string pControl = "1 0,95 1 1 1 1 1 1,037 1 1,057 0 ";
  const std::string newPControl = "0 0,95 1 1 1 1 1 1,037 1 1,057 0 ";
  for (const int32_t version : {14, 13, 12, 11}) {
    SCOPED_TRACE(version);
    TRead older;
    Open(older, TwinFile(version, version >= 12 ? pControl : "", qOlder), "older");
    ASSERT_EQ(older.code, 0) << ::testing::PrintToString(older.messages);
    TRead twin;
    Open(twin, TwinFile(15, version >= 12 ? pControl : newPControl, qTwin), "twin");
    ASSERT_EQ(twin.code, 0) << ::testing::PrintToString(twin.messages);
    EXPECT_THAT(fileformat_test::RecordDifferences(fileformat_test::RecordNetwork(*older.net),
                                                   fileformat_test::RecordNetwork(*twin.net)),
                IsEmpty());
    const TPV& pv = OnlyElement<TPV>(*older.net, 2);
    EXPECT_EQ(pv.Inverter.Qregeling.Curve.Output_pu[0], 0.5);
    EXPECT_EQ(pv.Inverter.Pregeling.Taktiek, version >= 12 ? 1 : 0);
    EXPECT_EQ(OnlyElement<TBelasting>(*older.net, 1).GedragSoort, 2);
    EXPECT_EQ(older.net->LegendaLijst.size(), 1u);
  }
}

}  // namespace
}  // namespace oudeversies_hand_test
}  // namespace wexa
