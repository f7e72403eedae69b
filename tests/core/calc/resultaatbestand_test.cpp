#include "core/calc/resultaatbestand.h"

#include <span>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "core/calc/netbelasting.h"
#include "core/calc/kortsluittestnet.h"
#include "core/calc/netbelastingtestnet.h"
#include "core/model/netwerk.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "eigenmap.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "testpaths.h"

namespace wexa {
namespace resultaatbestand_test {
namespace {

using ls_test::TLSNet;

std::filesystem::path TempFile(const std::string& name) {
  static const test::TEigenMap map("wrf");
  return map.Path() / name;
}

void Near(std::span<const float> a, std::span<const float> b, double tol, const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  // Half a unit of the last decimal written, and the float the value was kept in.
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol + 1e-6 * std::fabs(b[i])) << what << " " << i;
}

struct TSaved {
  TLSNet net;
  std::filesystem::path file = TempFile("run.wrf");
  TStringList errors, warnings, meldingen;
  TSaved() {
    const std::string csv = ls_test::WriteProfileCsv("wrf", 12, {"K*.H1"});
    EXPECT_TRUE(BerekenNetbelasting(*net.t.net, net.t.sheet, ls_test::ProfileControl(csv, false),
                                    lf_test::TestOptions(), errors, warnings, meldingen))
        << errors.Text();
    std::filesystem::remove(csv);
    EXPECT_TRUE(SaveResultFile(*net.t.net, file.string()));
  }
  ~TSaved() { std::filesystem::remove(file); }
};

TEST(ResultaatBestand, SavedResultsReadBackWithinTheDecimalsOfEachKey) {
  TSaved s;
  TNetwerk& net = *s.net.t.net;
  // Keep what the run gave, then clear the network and read the file.
  const TLSKnoopResult node = *net.KnoopLijst.back()->LSResult;
  // The copies share the owned voltage results; those are copied on their own.
  const TLSTakResult cable = *net.TakLijst.back()->LSResult;
  const TLSKnoopResult cableEnd = *cable.U2;
  const TLSElementResult house = *s.net.houses.back()->LSResult;
  const TLSKnoopResult behind = *house.Uachter;
  const TLSControl control = net.LSResult->Control;
  const std::string summary = net.LSResult->Warnings.Text();
  FreeAllResults(net, {bLS});
  TStringList errors, messages;
  ASSERT_EQ(ReadResultFile(net, s.net.t.sheet, s.file.string(), errors, messages), bLS) << errors.Text();
  EXPECT_TRUE(errors.Empty()) << errors.Text();
  EXPECT_EQ(messages.Text(), summary);
  EXPECT_EQ(net.LSSubResultaat, sbLSprofiel);
  EXPECT_EQ(net.LSResult->ViewIndex, -1);
  ASSERT_EQ(net.LSResult->Control.ProfielTijden.size(), control.ProfielTijden.size());
  for (std::size_t i = 0; i < control.ProfielTijden.size(); ++i)
    EXPECT_NEAR(net.LSResult->Control.ProfielTijden[i], control.ProfielTijden[i], 0.51e-4);
  const TLSKnoopResult& n2 = *net.KnoopLijst.back()->LSResult;
  Near(n2.Umin, node.Umin, 0.005, "Umin");
  Near(n2.dVmax, node.dVmax, 0.05, "dVmax");
  EXPECT_EQ(n2.OverspanningsAantal, node.OverspanningsAantal);
  const TLSTakResult& c2 = *net.TakLijst.back()->LSResult;
  Near(c2.I1max, cable.I1max, 0.05, "I1max");
  Near(c2.Pverlies, cable.Pverlies, 0.5, "Pverlies");
  Near(c2.U2->Umax, cableEnd.Umax, 0.005, "U2.Umax");
  EXPECT_NEAR(c2.Everlies, cable.Everlies, 1e-6 * std::fabs(cable.Everlies) + 1e-9);
  const TLSElementResult& h2 = *s.net.houses.back()->LSResult;
  Near(h2.Imax, house.Imax, 0.05, "Imax");
  Near(h2.Uachter->Umin, behind.Umin, 0.005, "Uachter.Umin");
  EXPECT_NEAR(h2.Ekabelverlies, house.Ekabelverlies, 1e-6 * std::fabs(house.Ekabelverlies) + 1e-9);
  const TLSTakResult& t2 = *s.net.trafo->LSResult;
  ASSERT_EQ(t2.NieuweTrapstanden.size(), 12u);
  EXPECT_EQ(t2.NieuweTrapstanden[3][2], s.net.trafo->Trapstand);
}

TEST(ResultaatBestand, ARenamedNodeLosesItsBlockAndObjectsTheFileOmitsLoseOldResults) {
  TSaved s;
  TNetwerk& net = *s.net.t.net;
  TKnooppunt* renamed = net.KnoopLijst.back();
  renamed->Naam = "K99";
  TStringList errors, messages;
  ASSERT_EQ(ReadResultFile(net, s.net.t.sheet, s.file.string(), errors, messages), bLS);
  EXPECT_EQ(renamed->LSResult, nullptr);
  EXPECT_FALSE(renamed->Resultaten.Contains(bLS));
  EXPECT_NE(net.KnoopLijst[2]->LSResult, nullptr);
  // The dropped block is named in the errors by its reference code.
  EXPECT_NE(errors.Text().find(GetObjectReferenceCode(renamed) + " "), std::string::npos) << errors.Text();
}

TEST(ResultaatBestand, ListsOfAnotherLengthAndATruncatedFileAreRefusedPerBlock) {
  TSaved s;
  TNetwerk& net = *s.net.t.net;
  // A truncated file: the last block stops in the middle of a list.
  std::string text = ReadFileBytes(s.file);
  const std::size_t cut = text.rfind("Pverlies=");
  ASSERT_NE(cut, std::string::npos);
  std::ofstream(s.file, std::ios::binary | std::ios::trunc) << text.substr(0, cut + 20);
  TStringList errors, messages;
  ASSERT_EQ(ReadResultFile(net, s.net.t.sheet, s.file.string(), errors, messages), bLS);
  EXPECT_FALSE(errors.Empty());
  EXPECT_EQ(net.TakLijst.back()->LSResult, nullptr);
  EXPECT_NE(net.KnoopLijst.back()->LSResult, nullptr);
  for (const TTak* b : net.TakLijst) {
    if (b->LSResult != nullptr) {
      EXPECT_EQ(b->LSResult->Pverlies.size(), net.LSResult->Berekend.size());
    }
  }
}

// The bundled low-voltage example along the bundled profile file, on workers: saved and read
// back it gives the same summary and, within the decimals of each key, the same arrays.
TEST(ResultaatBestand, TheBundledExampleAlongTheBundledProfileSavesAndReadsBack) {
  const kortsluit_test::TBundledExample example;
  TNetwerk& net = *example.net;
  const std::string profile = (std::filesystem::path(testpaths::SourceDir()) / "examples" / "lv-profile.csv").string();
  TStringList errors, warnings, meldingen;
  const TNetbelastingTuning tuning{3};
  ASSERT_TRUE(BerekenNetbelasting(net, nullptr, ls_test::ProfileControl(profile, true), lf_test::TestOptions(), errors,
                                  warnings, meldingen, &tuning))
      << errors.Text();
  ASSERT_EQ(net.LSResult->Berekend.size(), 96u);
  EXPECT_NE(warnings.Text().find(" keer gekoppeld."), std::string::npos) << warnings.Text();
  const std::filesystem::path file = TempFile("example.wrf");
  ASSERT_TRUE(SaveResultFile(net, file.string()));
  std::vector<std::vector<float>> umin;
  std::vector<std::vector<float>> imax;
  for (const TKnooppunt* n : net.KnoopLijst) umin.push_back(n->LSResult != nullptr ? std::vector<float>(n->LSResult->Umin.begin(), n->LSResult->Umin.end()) : std::vector<float>{});
  for (const TTak* b : net.TakLijst) imax.push_back(b->LSResult != nullptr ? std::vector<float>(b->LSResult->I1max.begin(), b->LSResult->I1max.end()) : std::vector<float>{});
  const std::string summary = net.LSResult->Warnings.Text();
  FreeAllResults(net, {bLS});
  TStringList readErrors, messages;
  EXPECT_EQ(ReadResultFile(net, nullptr, file.string(), readErrors, messages), bLS);
  std::filesystem::remove(file);
  EXPECT_TRUE(readErrors.Empty()) << readErrors.Text();
  EXPECT_EQ(messages.Text(), summary);
  for (std::size_t i = 0; i < net.KnoopLijst.size(); ++i) {
    const TLSKnoopResult* r = net.KnoopLijst[i]->LSResult;
    ASSERT_EQ(r == nullptr, umin[i].empty()) << i;
    if (r != nullptr) Near(r->Umin, umin[i], 0.005, net.KnoopLijst[i]->Naam);
  }
  for (std::size_t i = 0; i < net.TakLijst.size(); ++i) {
    const TLSTakResult* r = net.TakLijst[i]->LSResult;
    ASSERT_EQ(r == nullptr, imax[i].empty()) << i;
    if (r != nullptr) Near(r->I1max, imax[i], 0.05, net.TakLijst[i]->Naam);
  }
}

TEST(ResultaatBestand, HeaderAndCodesReadAsTheWriterMeantThem) {
  const std::filesystem::path file = TempFile("codes.wrf");
  std::ofstream(file, std::ios::binary) << "W7.14\r\nRESULT\r\nNET\r\n\r\n[CONTROL]\r\nSubberekening=\r\nJaar=4\r\n"
                                           "JAAR =9\r\n[]\r\n[BRANCHES]\r\nShortcut=Z1\r\n[]\r\n";
  TLSNet net;
  TStringList errors, messages;
  EXPECT_EQ(ReadResultFile(*net.t.net, net.t.sheet, file.string(), errors, messages), bLS);
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_EQ(errors[0], "Onbekende gegevens: W7.14");
  EXPECT_EQ(net.t.net->LSResult->Control.Soort, sbLS);
  EXPECT_EQ(net.t.net->LSResult->Control.Jaar, 4);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "W7.15\r\nRESULT\r\n[NODES]\r\nShortcut=K1\r\nUmin=[]\r\n[]\r\n";
  errors.Clear();
  EXPECT_EQ(ReadResultFile(*net.t.net, net.t.sheet, file.string(), errors, messages), bGeen);
  for (const TKnooppunt* n : net.t.net->KnoopLijst) EXPECT_EQ(n->LSResult, nullptr);
  std::filesystem::remove(file);
  errors.Clear();
  EXPECT_EQ(ReadResultFile(*net.t.net, net.t.sheet, file.string(), errors, messages), bGeen);
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_FALSE(SaveResultFile(*TLSNet().t.net, file.string()));
}


// A value that is no number would read back as 0: the save is refused before anything is
// written, naming the object and the key, and the file already there stays as it was.
TEST(ResultaatBestand, AValueThatIsNoNumberIsRefusedAndTheFileStays) {
  TSaved s;
  TNetwerk& net = *s.net.t.net;
  const std::string before = ReadFileBytes(s.file);
  const struct {
    const char* key;
    std::function<float&()> value;
  } cases[] = {
      {"Umax", [&]() -> float& { return net.KnoopLijst.back()->LSResult->Umax.at(3); }},
      {"I2max", [&]() -> float& { return net.TakLijst.back()->LSResult->I2max.at(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const float kept = c.value();
    c.value() = std::numeric_limits<float>::quiet_NaN();
    std::string melding;
    EXPECT_FALSE(SaveResultFile(net, s.file.string(), &melding));
    EXPECT_EQ(melding.rfind("De resultaten zijn niet opgeslagen: een waarde is geen getal: ", 0), 0u) << melding;
    EXPECT_NE(melding.find(std::string(", ") + c.key), std::string::npos) << melding;
    EXPECT_EQ(ReadFileBytes(s.file), before);
    c.value() = kept;
  }
  EXPECT_TRUE(SaveResultFile(net, s.file.string()));
  EXPECT_EQ(ReadFileBytes(s.file), before);
}

// A file cut at any boundary between blocks or sections reads with a message: what it lacks
// is never passed off as a run without those results.
TEST(ResultaatBestand, AFileCutAtAnyBlockBoundarySaysSo) {
  TSaved s;
  TNetwerk& net = *s.net.t.net;
  const std::string text = ReadFileBytes(s.file);
  std::vector<std::size_t> cuts;
  for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    const std::string_view line = std::string_view(text).substr(at);
    if (line.starts_with("Shortcut=") || line.starts_with("[") || line.starts_with("\r\n")) cuts.push_back(at);
    if (text.find('\n', at) == std::string::npos) break;
  }
  ASSERT_GT(cuts.size(), 20u);
  for (const std::size_t cut : cuts) {
    std::ofstream(s.file, std::ios::binary | std::ios::trunc) << text.substr(0, cut);
    TStringList errors, messages;
    ReadResultFile(net, s.net.t.sheet, s.file.string(), errors, messages);
    EXPECT_FALSE(errors.Empty()) << "cut at " << cut << ": " << text.substr(cut, 20);
  }
  // The whole file reads without one.
  std::ofstream(s.file, std::ios::binary | std::ios::trunc) << text;
  TStringList errors, messages;
  EXPECT_EQ(ReadResultFile(net, s.net.t.sheet, s.file.string(), errors, messages), bLS);
  EXPECT_TRUE(errors.Empty()) << errors.Text();
}

// 45,000 moments over blocks the file has no room for: each block is refused before it is
// made, by its reference code, and nothing of it stays.
TEST(ResultaatBestand, CountsTheRestOfTheFileCannotHoldAreRefused) {
  const kortsluit_test::TBundledExample example;
  TNetwerk& net = *example.net;
  TStringList errors, messages;
  const std::filesystem::path file = std::filesystem::path(testpaths::FixturesDir()) / "hostile" / "result-1.wrf";
  EXPECT_EQ(ReadResultFile(net, nullptr, file.string(), errors, messages), bLS);
  ASSERT_FALSE(errors.Empty());
  EXPECT_NE(errors[0].find("overgeslagen: de rest van het bestand kan geen 45000 berekende momenten bevatten."),
            std::string::npos)
      << errors[0];
  for (const TKnooppunt* n : net.KnoopLijst) EXPECT_EQ(n->LSResult, nullptr) << n->Naam;
  for (const TTak* b : net.TakLijst) EXPECT_EQ(b->LSResult, nullptr) << b->Naam;
}

// A value that the single-precision lists cannot hold (1e39 as the first Umin of the example's
// first node) is refused with its block, named by its key, as a list of the wrong length is:
// nothing of it stands as infinity, and what was read saves.
TEST(ResultaatBestand, AValueBeyondTheRangeOfTheListsIsRefusedWithItsBlock) {
  const kortsluit_test::TBundledExample example;
  TNetwerk& net = *example.net;
  TStringList errors, messages;
  const std::filesystem::path file =
      std::filesystem::path(testpaths::FixturesDir()) / "hostile" / "result-beyond-float.wrf";
  EXPECT_EQ(ReadResultFile(net, nullptr, file.string(), errors, messages), bLS);
  EXPECT_EQ(errors.Lines(), std::vector<std::string>{"Resultaten van N1 overgeslagen: een lijst heeft een waarde buiten "
                                                     "het bereik van een resultaat: Umin"});
  EXPECT_EQ(net.KnoopLijst.front()->LSResult, nullptr);
  EXPECT_NE(net.KnoopLijst.back()->LSResult, nullptr);
  const std::filesystem::path saved = TempFile("beyond.wrf");
  std::string why;
  EXPECT_TRUE(SaveResultFile(net, saved.string(), &why)) << why;
  std::filesystem::remove(saved);
  FreeAllResults(net, {bLS});
}

// The network's calculated moments given again after the nodes' results: with another count
// they are refused, as the nodes hold one entry per moment counted before, and with the same
// count taken. Either way what was read saves, reads back without an error and saves again
// to the same bytes.
TEST(ResultaatBestand, CalculatedMomentsGivenAgainAfterTheObjectsKeepTheirCount) {
  const std::string seed =
      ReadFileBytes(std::filesystem::path(testpaths::SourceDir()) / "tests/fuzz/seeds/result/lv-example.wrf");
  const std::size_t at = seed.find("\r\nBerekend=");
  ASSERT_NE(at, std::string::npos);
  const std::string sameCount = seed.substr(at + 2, seed.find("\r\n", at + 2) - at - 2);
  const struct {
    std::string berekend;
    std::vector<std::string> errors;
  } cases[] = {{"Berekend=[T]",
                {"Berekend overgeslagen: de resultaten van de objecten ervoor hebben een ander aantal berekende momenten."}},
               {sameCount, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.berekend.substr(0, 20));
    const kortsluit_test::TBundledExample example;
    TNetwerk& net = *example.net;
    std::string text = seed;
    const std::size_t elements = text.find("[ELEMENTS]");
    ASSERT_NE(elements, std::string::npos);
    text.insert(elements, "[RESULT]\r\n" + c.berekend + "\r\n[]\r\n\r\n");
    const std::filesystem::path file = TempFile("again.wrf"), first = TempFile("first.wrf"),
                                second = TempFile("second.wrf");
    std::ofstream(file, std::ios::binary) << text;
    TStringList errors, messages;
    EXPECT_EQ(ReadResultFile(net, nullptr, file.string(), errors, messages), bLS);
    EXPECT_EQ(errors.Lines(), c.errors);
    for (const TKnooppunt* n : net.KnoopLijst) EXPECT_NE(n->LSResult, nullptr) << n->Naam;
    std::string why;
    ASSERT_TRUE(SaveResultFile(net, first.string(), &why)) << why;
    TStringList again;
    EXPECT_EQ(ReadResultFile(net, nullptr, first.string(), again, messages), bLS);
    EXPECT_TRUE(again.Empty()) << again.Text();
    ASSERT_TRUE(SaveResultFile(net, second.string(), &why)) << why;
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
    for (const auto& f : {file, first, second}) std::filesystem::remove(f);
    FreeAllResults(net, {bLS});
  }
}

}  // namespace
}  // namespace resultaatbestand_test
}  // namespace wexa
