// Every result of the network loading over time, to the last bit, against files written by the
// code as it stood before the time steps were made faster: every per-moment array and total of
// every node, branch and element result, the computed flags and the summary messages. Copies of
// the examples as they were then (tests/fixtures/vast, so that later changes to the bundled
// examples leave these files alone) along a copy of the bundled profile, and generated
// networks; profile runs with 1, 3 and 8 workers against one file, the year modes, and the
// tap searches over a profile and over years.
// Each object is one line holding a hash of all its bits, so a difference names the object.
// WEXA_WRITE_GOLDEN=1 writes the files instead of comparing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/calc/kortsluittestnet.h"
#include "core/calc/lsopslag.h"
#include "core/calc/lsresultvelden.h"
#include "core/calc/netbelasting.h"
#include "core/calc/netbelastingtestnet.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "eigenmap.h"
#include "goldenbestand.h"
#include "platform/stringlist.h"
#include "rekenomgeving.h"
#include "testpaths.h"

namespace wexa {
namespace netbelastinguitkomsten_test {
namespace {

namespace fs = std::filesystem;

fs::path VastFolder() { return fs::path(testpaths::FixturesDir()) / "vast"; }
std::string Vast(const std::string& name) { return (VastFolder() / name).string(); }

// The bits of the values of one object, hashed as they come.
struct TBits : golden::THash {
  void Series(const TLSReeks& a) {
    Int(static_cast<int64_t>(a.size()));
    for (float f : a) Bytes(&f, sizeof f);
  }
  void Flags(const std::vector<bool>& a) {
    Int(static_cast<int64_t>(a.size()));
    for (bool b : a) Int(b ? 1 : 0);
  }
  void Flag(bool b) { Int(b); }
  template <class A>
  void Taps(const A& a) {
    Int(static_cast<int64_t>(a.size()));
    for (const TTrapstandPaar& p : a) {
      Int(p[1]);
      Int(p[2]);
    }
  }
  void Count(int64_t n) { Int(n); }
  void Voltages(const TLSKnoopResult* r) {
    Int(r != nullptr);
    if (r != nullptr) lsresultvelden::Block(*r, *this);
  }
};

std::string BranchLine(const TTak& t) {
  TBits b;
  const TLSTakResult* r = t.LSResult;
  b.Int(t.Resultaten.Contains(bLS));
  b.Int(r != nullptr);
  if (r != nullptr) lsresultvelden::Branch(*r, b);
  b.Int(t.QuickLF9Result != nullptr);
  return b.Text();
}

std::string ElementLine(const TElement& e) {
  TBits b;
  const TLSElementResult* r = e.LSResult;
  b.Int(e.Resultaten.Contains(bLS));
  b.Int(r != nullptr);
  if (r != nullptr) lsresultvelden::Element(*r, b);
  b.Int(e.QuickLF9Result != nullptr);
  return b.Text();
}

// The run's outcome and messages, then one line per node, element and branch in list order.
std::string ResultLines(const TNetwerk& net, bool ok, const TStringList& errors, const TStringList& warnings,
                        const TStringList& meldingen) {
  std::ostringstream out;
  out << "ok " << ok << "\n";
  for (const auto& [name, list] : {std::pair{"errors", &errors}, {"warnings", &warnings}, {"meldingen", &meldingen}})
    for (int i = 0; i < list->Count(); ++i) out << name << ": " << (*list)[i] << '\n';
  out << "LS " << net.Resultaten.Contains(bLS) << ' ' << (net.LSResult != nullptr) << '\n';
  if (const TLSNetwerkResult* r = net.LSResult) {
    out << "Berekend ";
    for (bool b : r->Berekend) out << (b ? '1' : '0');
    out << "\nViewIndex " << r->ViewIndex << '\n';
    for (int i = 0; i < r->Warnings.Count(); ++i) out << "summary: " << r->Warnings[i] << '\n';
  }
  for (const TKnooppunt* k : net.KnoopLijst) {
    TBits b;
    b.Int(k->Resultaten.Contains(bLS));
    b.Voltages(k->LSResult);
    b.Int(k->QuickLF9Result != nullptr);
    out << 'K' << k->Nr << ' ' << b.Text() << '\n';
    int index = 0;
    for (const TElement* e : k->ElementLijst) out << " E" << ++index << ' ' << ElementLine(*e) << '\n';
  }
  for (const TTak* t : net.TakLijst) {
    TBits b;
    if (GetBranchKindCode(t) == tkTrafo) b.Int(static_cast<const TTrafo*>(t)->Trapstand);
    out << 'T' << t->Nr << ' ' << BranchLine(*t) << ' ' << b.Text() << '\n';
  }
  return out.str();
}

class NetbelastingResults : public calc_test::TRekenOmgeving {
 protected:

  // The run through its entry, then the comparison with the file (which the first of several
  // runs against one file writes on request).
  // share: of the machine's memory above which the results go to a scratch file (0: the
  // setting); a tiny one sends them there whatever their size. The message that says so is
  // not one of the results.
  static void Check(TNetwerk& net, const TLSControl& control, const TCalculationOptions& options, int32_t workers,
                    const std::string& name, bool first = true, double share = 0) {
    TStringList errors, warnings, meldingen;
    const TNetbelastingTuning tuning{workers, share};
    const bool ok = BerekenNetbelasting(net, nullptr, control, options, errors, warnings, meldingen, &tuning);
    if (share > 0) {
      EXPECT_TRUE(net.LSResult != nullptr && net.LSResult->Opslag != nullptr && net.LSResult->Opslag->InBestand());
      ASSERT_GE(meldingen.Count(), 1);
      meldingen.Delete(0);
    }
    const std::string text = ResultLines(net, ok, errors, warnings, meldingen);
    const fs::path file = golden::File("ls-" + name + ".txt");
    if (first && golden::WrittenOnRequest(file, text)) return;
    const std::string expected = golden::ReadAll(file);
    ASSERT_FALSE(expected.empty()) << file;
    const std::string difference = golden::FirstDifference(text, expected);
    if (!difference.empty()) ADD_FAILURE() << name << " with " << workers << " workers: " << difference;
  }
};

using NetbelastingParallelAsBefore = NetbelastingResults;
using NetbelastingAsBefore = NetbelastingResults;

// A generated feeder of house connections along a profile of its own, with a tap column: one
// file for every number of workers (1 runs one sequence). Small enough for the thread checker.
TEST_F(NetbelastingParallelAsBefore, GeneratedFeederWithOneThreeAndEightWorkers) {
  const std::string file = ls_test::WriteProfileCsv("uitkomsten", 97, {"K*.H1", "T1"});
  for (const int32_t workers : {1, 3, 8}) {
    ls_test::TLSNet generated(12);
    Check(*generated.t.net, ls_test::ProfileControl(file, true), lf_test::TestOptions(), workers, "gegenereerd-profiel",
          workers == 1);
  }
  std::filesystem::remove(file);
}

// The same feeder with ends whose voltage is not their node's: one phase opened at the far end
// of a cable in the run, and a side cable to a node of its own opened entirely at its far end.
// Each also with its results in a scratch file.
TEST_F(NetbelastingParallelAsBefore, FeederWithOpenedEndsWithOneThreeAndEightWorkers) {
  const std::string file = ls_test::WriteProfileCsv("uitkomsten-open", 97, {"K*.H1"});
  for (const auto& [workers, share] : {std::pair{1, 0.0}, {3, 0.0}, {8, 0.0}, {1, 1e-9}, {3, 1e-9}, {8, 1e-9}}) {
    ls_test::TLSNet generated(9);
    TTak* middle = generated.t.net->TakLijst.at(4);
    middle->Sec_s_L2 = false;
    TKnooppunt* side = generated.t.Node(0.4);
    side->Naam = "ZIJ";
    TKabel* spur = generated.t.Cable(generated.houses.at(2)->Knooppunt, side, 40);
    spur->Sec_s_L1 = spur->Sec_s_L2 = spur->Sec_s_L3 = spur->Sec_s_N = false;
    Check(*generated.t.net, ls_test::ProfileControl(file, true), lf_test::TestOptions(), workers, "open-einden",
          workers == 1 && share == 0, share);
    // A connected end shows its node's arrays; the opened ones keep their own.
    const auto shows = [](const TLSKnoopResult* end, const TKnooppunt* node) {
      return end != nullptr && node->LSResult != nullptr && end->Umin.data() == node->LSResult->Umin.data();
    };
    const TTak* joined = generated.t.net->TakLijst.at(3);
    ASSERT_NE(joined->LSResult, nullptr);
    EXPECT_TRUE(shows(joined->LSResult->U1, joined->FirstKnoop) && shows(joined->LSResult->U2, joined->SecKnoop));
    ASSERT_TRUE(middle->LSResult != nullptr && spur->LSResult != nullptr);
    EXPECT_FALSE(shows(middle->LSResult->U2, middle->SecKnoop));
    EXPECT_FALSE(shows(spur->LSResult->U2, side));
  }
  std::filesystem::remove(file);
}

// The low-voltage example along its profile, with the spread of its load types.
TEST_F(NetbelastingAsBefore, ExampleAlongItsProfileWithOneThreeAndEightWorkers) {
  for (const auto& [workers, share] : {std::pair{1, 0.0}, {3, 0.0}, {8, 0.0}, {3, 1e-9}}) {
    const kortsluit_test::TBundledExample lv("laagspanning", VastFolder());
    Check(*lv.net, ls_test::ProfileControl(Vast("laagspanning-profiel.csv"), true), ProgramOptions->Calc, workers,
          "laagspanning-profiel", workers == 1 && share == 0, share);
  }
}

// A run whose results should go to a scratch file in a folder that is not there says so and
// leaves the results of the run before it as they were.
TEST_F(NetbelastingAsBefore, ARunWithoutSpaceForItsResultsChangesNothing) {
  const std::string file = ls_test::WriteProfileCsv("uitkomsten-ruimte", 97, {"K*.H1"});
  ls_test::TLSNet generated(9);
  TNetwerk& net = *generated.t.net;
  TStringList errors, warnings, meldingen;
  ASSERT_TRUE(BerekenNetbelasting(net, nullptr, ls_test::ProfileControl(file, false), lf_test::TestOptions(), errors,
                                  warnings, meldingen));
  const std::string before = ResultLines(net, true, {}, {}, {});
  const std::string folder = ProgramOptions->Dir_Temp;
  const test::TEigenMap eigen("uitkomsten");
  const std::string missing = (eigen.Path() / "geen-map" / "niet-daar").string();
  ProgramOptions->Dir_Temp = missing;
  const TNetbelastingTuning tuning{1, 1e-9};
  TStringList errors2, warnings2, meldingen2;
  const bool ok = BerekenNetbelasting(net, nullptr, ls_test::ProfileControl(file, false), lf_test::TestOptions(),
                                      errors2, warnings2, meldingen2, &tuning);
  ProgramOptions->Dir_Temp = folder;
  EXPECT_FALSE(ok);
  ASSERT_EQ(errors2.Count(), 1);
  EXPECT_NE(errors2[0].find(missing), std::string::npos) << errors2[0];
  EXPECT_EQ(ResultLines(net, true, {}, {}, {}), before);
  std::filesystem::remove(file);
}

// The year modes (with the tap search of every year of the medium-voltage example) and the
// tap search over a profile, with a battery that carries its charge from moment to moment.
TEST_F(NetbelastingAsBefore, YearModesAndTapSearches) {
  {
    const kortsluit_test::TBundledExample lv("laagspanning", VastFolder());
    Check(*lv.net, ls_test::YearControl(sbLSperiode, 2, false), ProgramOptions->Calc, 1, "laagspanning-periode");
  }
  {
    const kortsluit_test::TBundledExample mv("middenspanning", VastFolder());
    Check(*mv.net, ls_test::YearControl(sbLSdual, 4, true), ProgramOptions->Calc, 1, "middenspanning-trapstanden");
  }
  const std::string file = ls_test::WriteProfileCsv("uitkomsten-taps", 41, {"K*.H1"});
  ls_test::TLSNet generated(6);
  ls_test::AddBattery(generated, 40.5);
  TLSControl c = ls_test::ProfileControl(file, true);
  c.TrapstandenAanpassen = true;
  Check(*generated.t.net, c, lf_test::TestOptions(), 4, "gegenereerd-trapstanden");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace netbelastinguitkomsten_test
}  // namespace wexa
