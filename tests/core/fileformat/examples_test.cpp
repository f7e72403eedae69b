// The example networks bundled with the program (examples/*.wnf): each opens with the
// bundled type library without a single message, holds what it is meant to hold, saves
// back to the very same bytes, and calculates without error or warning at plausible
// voltages.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "core/calc/loadflow.h"
#include "core/engineering/impedanties.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "testnetwerkbouw.h"
#include "testpaths.h"

namespace wexa::fileformat_test {
namespace {

// What each example holds, by kind.
struct TExample {
  const char* file;
  int sheets;
  int nodes;
  int cables;
  int transformers;
  int sources;
  int houseConnections;
  int withPV;
  int singlePhase;
  int loads;
  int motors;
  int fuses;
  int breakers;
  int loadSwitches;
  int openEnds;  // branch ends that are switched open
};

const TExample kExamples[] = {
    {"lv-example.wnf", 2, 29, 27, 1, 1, 52, 7, 2, 1, 0, 5, 0, 0, 0},
    {"mv-example.wnf", 1, 9, 6, 3, 1, 0, 0, 0, 4, 1, 0, 2, 8, 1},
    {"lv-geo-example.wnf", 1, 17, 15, 1, 1, 30, 6, 2, 0, 0, 3, 0, 0, 0},
};

void PrintTo(const TExample& e, std::ostream* os) { *os << e.file; }

std::string ExampleFile(const TExample& e) { return std::string(testpaths::SourceDir()) + "/examples/" + e.file; }

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExampleNetwork : public testing::TestWithParam<TExample> {
 protected:
  // The program's start: shared objects, run settings, options and the bundled library.
  static void SetUpTestSuite() { ASSERT_EQ(StartWithBundledLibrary(), 0); }
  static void TearDownTestSuite() { TearDownBundledLibrary(); }

  // The examples are written with the program's default regional settings.
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TNetworkHolder net;

  void Open() {
    TStringList messages;
    ASSERT_EQ(OpenNetworkFile(*net, ExampleFile(GetParam()), messages), OpenNetworkFileRead);
    for (int i = 0; i < messages.Count(); ++i) ADD_FAILURE() << messages[i];
  }
};

TEST_P(ExampleNetwork, OpensWithoutAMessageAndHoldsWhatItShould) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const TExample& e = GetParam();
  TExample found{e.file, static_cast<int>(net->SheetLijst.size()), static_cast<int>(net->KnoopLijst.size())};
  for (const TTak* b : net->TakLijst) {
    found.cables += GetBranchKindCode(b) == tkKabel;
    found.transformers += GetBranchKindCode(b) == tkTrafo;
    found.openEnds += !b->FirstClosed + !b->SecClosed;
  }
  for (const TKnooppunt* n : net->KnoopLijst)
    for (const TElement* el : n->ElementLijst) {
      found.sources += GetElementKindCode(el) == ekNetvoeding;
      found.loads += GetElementKindCode(el) == ekBelasting;
      found.motors += GetElementKindCode(el) == ekASynMot;
      if (GetElementKindCode(el) == ekAansluiting) {
        const auto* c = static_cast<const TAansluiting*>(el);
        ++found.houseConnections;
        found.withPV += c->PV.Aanwezig;
        found.singlePhase += c->Fasen != 4;
      }
    }
  for (const TSecundair* s : net->SecundairLijst) {
    found.fuses += GetSecondaryKindCode(s) == skSmeltVeiligheid;
    found.breakers += GetSecondaryKindCode(s) == skVermogenSchakelaar;
    found.loadSwitches += GetSecondaryKindCode(s) == skLastSchakelaar;
  }
  EXPECT_EQ(found.sheets, e.sheets);
  EXPECT_EQ(found.nodes, e.nodes);
  EXPECT_EQ(found.cables, e.cables);
  EXPECT_EQ(found.transformers, e.transformers);
  EXPECT_EQ(static_cast<int>(net->TakLijst.size()), e.cables + e.transformers);
  EXPECT_EQ(found.sources, e.sources);
  EXPECT_EQ(found.houseConnections, e.houseConnections);
  EXPECT_EQ(found.withPV, e.withPV);
  EXPECT_EQ(found.singlePhase, e.singlePhase);
  EXPECT_EQ(found.loads, e.loads);
  EXPECT_EQ(found.motors, e.motors);
  EXPECT_EQ(found.fuses, e.fuses);
  EXPECT_EQ(found.breakers, e.breakers);
  EXPECT_EQ(found.loadSwitches, e.loadSwitches);
  EXPECT_EQ(found.openEnds, e.openEnds);
  // Every object is drawn somewhere: one without a presentation would count as deleted.
  for (const TKnooppunt* n : net->KnoopLijst) {
    EXPECT_FALSE(n->Presentaties.empty()) << n->Naam;
    for (const TElement* el : n->ElementLijst) EXPECT_FALSE(el->Presentaties.empty()) << el->Naam;
  }
  for (const TTak* b : net->TakLijst) EXPECT_FALSE(b->Presentaties.empty()) << b->Naam;
  for (const TSecundair* s : net->SecundairLijst) EXPECT_FALSE(s->Presentaties.empty()) << s->Naam;
}

TEST_P(ExampleNetwork, SavesBackToTheSameBytes) {
  ASSERT_NO_FATAL_FAILURE(Open());
  TScratchFolder scratch(testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::string copy = scratch.File(GetParam().file);
  TStringList messages;
  ASSERT_TRUE(SaveNetworkW7_15(*net, copy, true, &messages));
  const std::string original = FileBytes(ExampleFile(GetParam()));
  ASSERT_FALSE(original.empty());
  EXPECT_TRUE(FileBytes(copy) == original) << "examples/" << GetParam().file
                                           << " is not what the writer writes: regenerate it (target examples)";
}

// The magnitude of the load-flow value (0) or of its lower (-1) or upper (1) bound.
double Magnitude(const TLF9Waarde& v, int entry) { return std::hypot(v[entry].re, v[entry].im); }

TEST_P(ExampleNetwork, CalculatesWithoutErrorOrWarningAtPlausibleVoltages) {
  ASSERT_NO_FATAL_FAILURE(Open());
  TLF9Control control = LF9ControlDefaults;
  control.PatroonTijd = 45306.5;  // a fixed moment, so that the run never depends on the clock
  TStringList errors;
  TStringList warnings;
  TLF9RunStatus status;
  EXPECT_TRUE(BerekenLF9(*net, net->SheetLijst.front(), control, ProgramOptions->Calc, &errors, &warnings, &status));
  for (int i = 0; i < errors.Count(); ++i) ADD_FAILURE() << "error: " << errors[i];
  for (int i = 0; i < warnings.Count(); ++i) ADD_FAILURE() << "warning: " << warnings[i];
  EXPECT_TRUE(status.Converged);
  // Every phase conductor is fed (conductors the objects lack, such as a PE the cables do
  // not carry or the neutral of the 10 kV side, count as fed by nothing).
  constexpr uint16_t phases = 1 | 2 | 4;
  for (const auto& [node, set] : status.UnfedNodes) EXPECT_EQ(set & phases, 0) << node->Naam;
  for (const auto& [element, set] : status.UnfedElements) EXPECT_EQ(set & phases, 0) << element->Naam;
  for (const auto& [branch, set] : status.UnfedBranches) EXPECT_EQ(set & phases, 0) << branch->Naam;

  int lvRails = 0;
  for (const TKnooppunt* n : net->KnoopLijst) {
    ASSERT_NE(n->LF9Result, nullptr) << n->Naam;
    // Phase to neutral on low voltage, phase to earth on medium voltage, in volts.
    const TLF9KnoopResult& r = *n->LF9Result;
    const bool low = n->Unom < 1.0;
    bool stationRail = false;
    for (const TTak* b : n->SecTakken) stationRail = stationRail || GetBranchKindCode(b) == tkTrafo;
    lvRails += low && stationRail;
    const double nominal = n->Unom * 1000.0 / std::sqrt(3.0);
    for (int entry = -1; entry <= 1; ++entry) {
      for (const TLF9Waarde* phase : {low ? &r.Uan : &r.Ua, low ? &r.Ubn : &r.Ub, low ? &r.Ucn : &r.Uc}) {
        EXPECT_GE(Magnitude(*phase, entry), 0.9 * nominal) << n->Naam << " [" << entry << "]";
        EXPECT_LE(Magnitude(*phase, entry), 1.1 * nominal) << n->Naam << " [" << entry << "]";
      }
      // The LV rails of the stations: line voltages of 380 to 420 V.
      if (low && stationRail)
        for (const TLF9Waarde* line : {&r.Uab, &r.Ubc, &r.Uac}) {
          EXPECT_GE(Magnitude(*line, entry), 380.0) << n->Naam << " [" << entry << "]";
          EXPECT_LE(Magnitude(*line, entry), 420.0) << n->Naam << " [" << entry << "]";
        }
    }
  }
  EXPECT_EQ(lvRails, GetParam().transformers);
}

INSTANTIATE_TEST_SUITE_P(Bundled, ExampleNetwork, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<TExample>& info) {
                           const std::string file = info.param.file;
                           if (file == "lv-geo-example.wnf") return std::string("Geographic");
                           return std::string(file[0] == 'l' ? "LowVoltage" : "MediumVoltage");
                         });

// The geographic example lies in the national grid as a network in the streets would: every
// node and house connection placed, every cable routed from its first node to its second,
// never shorter than its route, and every house beside the joint that serves it.
TEST(GeographicExample, EveryObjectLiesInTheNationalGridAlongItsStreet) {
  ASSERT_EQ(StartWithBundledLibrary(), 0);
  {
    TScopedLocaleSettings locale{DefaultLocaleSettings()};
    TNetworkHolder net;
    TStringList messages;
    ASSERT_EQ(OpenNetworkFile(*net, std::string(testpaths::SourceDir()) + "/examples/lv-geo-example.wnf", messages),
              OpenNetworkFileRead);
    auto inGrid = [](double x, double y) { return x >= 10000 && x <= 300000 && y >= 300000 && y <= 630000; };
    for (const TKnooppunt* n : net->KnoopLijst) {
      EXPECT_TRUE(inGrid(n->GX, n->GY)) << n->Naam;
      for (const TElement* el : n->ElementLijst) {
        const auto* c = dynamic_cast<const TAansluiting*>(el);
        if (!c) continue;
        EXPECT_TRUE(inGrid(c->GX, c->GY)) << c->Naam;
        const double d = std::hypot(c->GX - n->GX, c->GY - n->GY);
        EXPECT_GT(d, 5.0) << c->Naam;
        EXPECT_LT(d, 30.0) << c->Naam;
        EXPECT_GE(c->Lengte, d) << c->Naam;
      }
    }
    int routed = 0;
    for (const TTak* b : net->TakLijst) {
      if (GetBranchKindCode(b) != tkKabel) continue;
      ASSERT_EQ(b->GeoSeriesLijst.size(), 1u) << b->Naam;
      const TGeoSerie& route = b->GeoSeriesLijst.front();
      ASSERT_GE(route.size(), 2u) << b->Naam;
      EXPECT_EQ(route.front()->X, b->FirstKnoop->GX) << b->Naam;
      EXPECT_EQ(route.front()->Y, b->FirstKnoop->GY) << b->Naam;
      EXPECT_EQ(route.back()->X, b->SecKnoop->GX) << b->Naam;
      EXPECT_EQ(route.back()->Y, b->SecKnoop->GY) << b->Naam;
      double length = 0;
      for (std::size_t i = 1; i < route.size(); ++i)
        length += std::hypot(route[i]->X - route[i - 1]->X, route[i]->Y - route[i - 1]->Y);
      EXPECT_GE(GetCableLength(*static_cast<const TKabel*>(b)), length) << b->Naam;
      EXPECT_LE(GetCableLength(*static_cast<const TKabel*>(b)), length + 5) << b->Naam;
      routed += route.size() > 2;
    }
    EXPECT_GE(routed, 6);  // the heads round the corner and the streets bend
  }
  TearDownBundledLibrary();
}

}  // namespace
}  // namespace wexa::fileformat_test
