#include "core/calc/profielbestand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/calc/netbelastingtestnet.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"
#include "platform/workbookwriter.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace profielbestand_test {
namespace {

// The test network with a second house connection H2 at K2 and node K3 renamed "K.1".
struct TLinkNet {
  ls_test::TLSNet net;
  TAansluiting* h2 = nullptr;
  TLinkNet() {
    TKnooppunt* k2 = net.t.net->KnoopLijst[3];
    EXPECT_EQ(k2->Naam, "K2");
    h2 = net.t.Add(CreateHouseConnection(k2), k2);
    h2->Naam = "H2";
    net.t.net->KnoopLijst[4]->Naam = "K.1";
  }
};

TEST(ProfileLinking, NamesFindTheirSlotsByNodeElementAndSlotWord) {
  struct TCase {
    const char* name;
    int32_t count;
  };
  const TCase cases[] = {{"K2.H*.PV", 2},       {"K2.H1", 1},         {"K2.H1.Belasting", 1}, {"K2.H1.belasting", 1},
                         {"K*.H1", 6},          {"k2.H1", 0},         {"T1", 1},              {"T*", 0},
                         {"t1", 0},             {"\"K.1\".H1", 1},    {"K.1.H1", 0},          {".H1", 0},
                         {"", 0},               {"K2.H1.Generation", 0}, {"K2.H1.Accu", 1},   {"K2.H1.SA[2]", 1},
                         {"K2.H1.Onbekend", 0}};
  for (const TCase& c : cases) {
    TLinkNet n;
    TProfiel p;
    p.Naam = c.name;
    EXPECT_EQ(KoppelProfielen(*n.net.t.net, p), c.count) << c.name;
  }
  TLinkNet n;
  TProfiel pv, load, tap;
  pv.Naam = "K2.H*.PV";
  load.Naam = "K2.H1.belasting";
  tap.Naam = "T1";
  KoppelProfielen(*n.net.t.net, pv);
  KoppelProfielen(*n.net.t.net, load);
  KoppelProfielen(*n.net.t.net, tap);
  EXPECT_EQ(n.h2->PV.Profiel, &pv);
  EXPECT_EQ(n.net.houses[1]->PV.Profiel, &pv);
  EXPECT_EQ(n.net.houses[1]->Profiel, &load);
  EXPECT_EQ(n.h2->Profiel, nullptr);
  EXPECT_EQ(n.net.trafo->TrapstandProfiel, &tap);
  LaatProfielenLos(*n.net.t.net);
  EXPECT_EQ(n.h2->PV.Profiel, nullptr);
  EXPECT_EQ(n.net.trafo->TrapstandProfiel, nullptr);
}

TProfiel Series(const std::string& name, int32_t count, int32_t perDay) {
  TProfiel p;
  p.Naam = name;
  // Stored in reverse: the time base puts every profile in order.
  for (int32_t i = count; i >= 1; --i) {
    p.t.push_back(EncodeDate(2021, 3, 1) + static_cast<double>(i) / perDay);
    p.f.push_back(1);
  }
  return p;
}

TEST(ProfileTimeBase, TheShortestProfileGivesTheMomentsTheOthersShare) {
  ls_test::TLSNet net;
  TProfiel quarter = Series("K1.H1", 96, 96);
  TProfiel hours = Series("K2.H1", 24, 24);
  net.houses[0]->Profiel = &quarter;
  net.houses[1]->Profiel = &hours;
  TDatumTijdArray base;
  TStringList meldingen;
  EXPECT_TRUE(BepaalProfielTijden(*net.t.net, base, meldingen, nullptr));
  ASSERT_EQ(base.size(), 24u);
  for (std::size_t i = 0; i < base.size(); ++i) EXPECT_EQ(base[i], hours.t[i]) << i;
  EXPECT_LT(quarter.t.front(), quarter.t.back());
  ASSERT_EQ(meldingen.Count(), 1) << meldingen.Text();
  EXPECT_EQ(meldingen[0], "Profiel K1.H1 niet synchroon met basistijden, want 96 i.p.v. 24.");

  // Two of equal length whose third moments differ: the moment either lacks goes.
  TProfiel a = Series("K1.H1", 24, 24);
  TProfiel b = Series("K2.H1", 24, 24);
  std::reverse(b.t.begin(), b.t.end());
  b.t[2] += 0.01;
  net.houses[0]->Profiel = &a;
  net.houses[1]->Profiel = &b;
  meldingen.Clear();
  EXPECT_TRUE(BepaalProfielTijden(*net.t.net, base, meldingen, nullptr));
  EXPECT_EQ(base.size(), 23u);
  ASSERT_EQ(meldingen.Count(), 1) << meldingen.Text();
  EXPECT_NE(meldingen[0].find("op index 2: "), std::string::npos) << meldingen[0];
  LaatProfielenLos(*net.t.net);
}


struct TRead {
  bool Result = false;
  TStringList Errors, Warnings, Meldingen;
  TProfielLijst Kept;
  TRead(TNetwerk& net, const std::filesystem::path& file) {
    Result = LeesProfielen(net, file.string(), Errors, Warnings, Meldingen, nullptr, Kept);
  }
};

std::filesystem::path ScratchFile(const std::string& name) {
  const std::filesystem::path dir = test::RunMap() / "profile-files";
  std::filesystem::create_directories(dir);
  return dir / name;
}

// A sheet is read by the cells it holds: separate date and time columns, the unit row, rows
// without a moment or with a blank cell, and a value in a column far to the right.
TEST(ProfileFile, AWorkbookGivesThePointsOfItsFilledRows) {
  ls_test::TLSNet net;
  const std::filesystem::path file = ScratchFile("blad.xlsx");
  {
    TWritableWorkbook book;
    TWritableSheet& sheet = book.AddSheet("Profielen");
    sheet.SetText(0, 0, "TIJD");
    sheet.SetText(1, 0, "K1.H1");
    sheet.SetText(3, 0, "DATUM");
    sheet.SetText(40, 0, "K2.H1");
    sheet.SetText(1, 1, "kW");
    sheet.SetText(40, 1, "kW");
    const double day = EncodeDate(2021, 3, 1);
    for (int32_t r = 2; r <= 5; ++r) {
      sheet.SetNumber(0, r, (r - 1) / 96.0);
      if (r != 4) sheet.SetNumber(3, r, day);  // row 5 lacks its date
      sheet.SetNumber(1, r, r * 1.5);
      if (r != 3) sheet.SetText(40, r, std::to_string(r));
    }
    sheet.SetNumber(1, 200, 9);  // a value without a moment
    book.Save(file);
  }
  TRead read(*net.t.net, file);
  ASSERT_TRUE(read.Result) << read.Errors.Text();
  EXPECT_TRUE(read.Errors.Empty());
  ASSERT_EQ(read.Kept.size(), 2u);
  const TProfiel& a = *read.Kept[0];
  EXPECT_EQ(a.Naam, "K1.H1");
  EXPECT_EQ(a.Eenheid, "kW");
  EXPECT_EQ(a.f, (std::vector<double>{3, 4.5, 7.5}));
  ASSERT_EQ(a.t.size(), 3u);
  EXPECT_DOUBLE_EQ(a.t[2], EncodeDate(2021, 3, 1) + 4 / 96.0);
  EXPECT_EQ(read.Kept[1]->f, (std::vector<double>{2, 5}));
  LaatProfielenLos(*net.t.net);
}

// Hostile files end in their size: a data line of 450,000 fields under three headers, and a
// sheet of 16,382 value headers with one cell in its last row.
TEST(ProfileFile, HostileFilesReadInTheTimeOfWhatTheyHold) {
  ls_test::TLSNet net;
  const std::filesystem::path csv = ScratchFile("profile-1.csv");
  std::ofstream(csv, std::ios::binary) << "DATUM;TIJD;*.*\r\n1-3-2021;0:15;1,5" << std::string(450000, ';') << "\r\n";
  TRead text(*net.t.net, csv);
  EXPECT_TRUE(text.Result);
  EXPECT_TRUE(text.Errors.Empty()) << text.Errors.Text();
  ASSERT_EQ(text.Kept.size(), 1u);
  EXPECT_EQ(text.Kept[0]->f, std::vector<double>{1.5});
  LaatProfielenLos(*net.t.net);

  TRead sheet(*net.t.net, std::filesystem::path(testpaths::FixturesDir()) / "hostile" / "profile-2.xlsx");
  EXPECT_TRUE(sheet.Result);
  EXPECT_TRUE(sheet.Errors.Empty()) << sheet.Errors.Text();
  EXPECT_TRUE(sheet.Kept.empty());
  EXPECT_EQ(sheet.Warnings.Count(), 16382);  // every header said once: empty, or linked to nothing
  EXPECT_EQ(sheet.Warnings[0], "Profiel x is niet gekoppeld.");
  EXPECT_EQ(sheet.Warnings[1], "Profiel x is leeg en daarom genegeerd.");
}

}  // namespace
}  // namespace profielbestand_test
}  // namespace wexa
