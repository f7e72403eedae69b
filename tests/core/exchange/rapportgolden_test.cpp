// Reports and load-flow results that faster code must leave exactly as they were: the
// batch report of the bundled examples and of a generated area with main cables whose names
// differ only in case and whose cables share ends, and every node voltage and branch and
// element current to the last bit, against files written by the code as it stood.
// WEXA_WRITE_GOLDEN=1 writes the files instead of comparing.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/attributes/rapportdefinities.h"
#include "core/calc/batchnet.h"
#include "core/calc/loadflow.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/windows/main/batchrapport.h"
#include "platform/clock.h"
#include "eigenmap.h"
#include "goldenbestand.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa {
namespace rapportgolden_test {
namespace {

namespace fs = std::filesystem;

void Bits(std::string& out, const TComplex& z) {
  uint64_t re = 0, im = 0;
  std::memcpy(&re, &z.re, sizeof re);
  std::memcpy(&im, &z.im, sizeof im);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, " %016" PRIx64 ":%016" PRIx64, re, im);
  out += buffer;
}

void Entries(std::string& out, const TLF9Waarde& w) {
  for (int i = -1; i <= 2; ++i) Bits(out, w[i]);
}

// Every load-flow quantity that the results keep per conductor, in list order.
std::string ResultBits(const TNetwerk& net) {
  std::string out;
  for (const TKnooppunt* n : net.KnoopLijst) {
    out += "K" + std::to_string(n->Nr);
    if (const TLF9KnoopResult* r = n->LF9Result)
      for (const TLF9Waarde* w : {&r->Ua, &r->Ub, &r->Uc, &r->Un, &r->Upe}) Entries(out, *w);
    out += "\n";
    for (const TElement* e : n->ElementLijst) {
      out += " E" + std::to_string(e->SubNr);
      if (const TLF9ElementResult* r = e->LF9Result)
        for (const TLF9Waarde* w : {&r->Ia, &r->Ib, &r->Ic, &r->Inul, &r->Ipe}) Entries(out, *w);
      out += "\n";
    }
  }
  for (const TTak* b : net.TakLijst) {
    out += "T" + std::to_string(b->Nr);
    if (const TLF9TakResult* r = b->LF9Result) {
      for (const TLF9Waarde* w : {&r->I1a, &r->I1b, &r->I1c, &r->I1n, &r->I1pe, &r->I2a, &r->I2b, &r->I2c, &r->I2n,
                                  &r->I2pe})
        Entries(out, *w);
      for (const TLF9KnoopResult* u : {r->U1, r->U2})
        if (u != nullptr) Entries(out, u->Ua);
    }
    out += "\n";
  }
  return out;
}

// FNV-1a of a text, for what is too large to keep whole.
std::string Hash(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%016" PRIx64, h);
  return buffer;
}

// The report's main-cable table, kept whole beside the hashes of a large network.
std::string MainCableTable(const std::string& report) {
  const size_t from = report.find("HOOFDKABELS");
  if (from == std::string::npos) return {};
  const size_t to = report.find("\r\n\r\n", from);
  return report.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

class ReportGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
    InitializeReportDefinitions();
    SetFixedClock(45000.5);
  }
  void TearDown() override {
    ReleaseClock();
    FreeReportDefinitions();
    ReleaseCalcRunSettings();
    FreeProgramOptions();
  }

  // The batch run's load flow and report on the network, then the comparison with its file.
  void Check(TNetwerk& net, const std::string& name, bool large = false) {
    ApplyNetworkSetting(net);
    TStringList errors, warnings;
    ASSERT_TRUE(BerekenLF9(net, nullptr, LF9ControlDefaults, ProgramOptions->Calc, &errors, &warnings))
        << errors.Text();
    net.Resultaten.Include(b9LF);
    const fs::path report = dir_ / (name + ".txt");
    ASSERT_TRUE(WriteBatchReport(net, "", report.string(), warnings).Written);
    const std::string whole = golden::ReadAll(report);
    const std::string bits = ResultBits(net);
    const std::string text = large ? MainCableTable(whole) + "\n[REPORT] " + Hash(whole) + "\n[BITS] " + Hash(bits) + "\n"
                                   : whole + "\n[BITS]\n" + bits;
    const fs::path file = golden::File(name + ".txt");
    if (golden::WrittenOnRequest(file, text)) return;
    const std::string expected = golden::ReadAll(file);
    ASSERT_FALSE(expected.empty()) << file;
    if (text == expected) return;
    // The first differing line, to see what moved.
    size_t at = 0;
    while (at < text.size() && at < expected.size() && text[at] == expected[at]) ++at;
    const size_t from = expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
    ADD_FAILURE() << name << " differs at byte " << at << ":\n  expected: "
                  << expected.substr(from, expected.find('\n', at) - from) << "\n  actual:   "
                  << text.substr(from, text.find('\n', at) - from);
  }

  const test::TEigenMap map_{"golden"};
  const fs::path dir_ = map_.Path();
};

TEST_F(ReportGolden, BundledExamplesReportAndCalculateAsBefore) {
  for (const char* example : {"lv-example", "mv-example", "lv-geo-example"}) {
    TNetwerk* net = CreateNetwork();
    TStringList messages;
    ASSERT_EQ(OpenNetworkFile(*net, std::string(testpaths::SourceDir()) + "/examples/" + example + ".wnf", messages),
              OpenNetworkFileRead)
        << messages.Text();
    Check(*net, example);
    ClearNetwork(*net);
    FreeNetwork(net);
  }
}

// Copies of the examples as they stood when these files were written, which later changes to
// the bundled examples leave alone.
TEST_F(ReportGolden, CopiesOfTheExamplesReportAndCalculateAsBefore) {
  for (const char* copy : {"laagspanning", "middenspanning"}) {
    TNetwerk* net = CreateNetwork();
    TStringList messages;
    ASSERT_EQ(OpenNetworkFile(*net, std::string(testpaths::FixturesDir()) + "/vast/" + copy + ".wnf", messages),
              OpenNetworkFileRead)
        << messages.Text();
    Check(*net, std::string("vast-") + copy);
    ClearNetwork(*net);
    FreeNetwork(net);
  }
}

TEST_F(ReportGolden, MainCablesOfOneNameInAnyCaseAndWithSharedEnds) {
  bench::TBatchNet g(2500);
  TNetwerk& net = *g.t.net;
  net.FileNaam = "gegenereerd.wnf";
  // Feeder names in three casings, a name that stands apart in two stations (no shared end
  // between its parts), and one cable of a feeder renamed to a side branch's name.
  int32_t i = 0;
  for (TTak* b : net.TakLijst) {
    if (GetBranchKindCode(b) != tkKabel) continue;
    std::string& name = static_cast<TKabel*>(b)->Naam;
    ++i;
    if (name.rfind("Streng", 0) == 0) {
      if (i % 3 == 1) name = "STRENG" + name.substr(6);
      if (i % 3 == 2) name = "streng" + name.substr(6);
      if (name.substr(6) == " 1.8" || name.substr(6) == " 2.8") name = "Verre streng";
    }
    if (i % 97 == 0) name = "aftak " + std::to_string(i - 2);
  }
  Check(net, "gegenereerd", true);
}

}  // namespace
}  // namespace rapportgolden_test
}  // namespace wexa
