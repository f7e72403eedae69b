// The measuring field's profile chart and its pattern-type workbook: file names through the
// variables, names that are no file reported by what they resolved to, and the "Profile" sheet
// read back by the type library's own reader.
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "core/exchange/excelautomatie.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/types.h"
#include "core/typelib/typeblad.h"
#include "core/typelib/typewerkmap.h"
#include "core/windows/editors/frbijzonderheden.h"
#include "core/windows/editors/meetveldprofiel.h"
#include "editorsopzet.h"
#include "platform/workbook.h"

namespace wexa::editors_test {
namespace {

using MeetveldProfiel = EditorsTest;

// A name found in several places takes the first hit in this order: network list, program list,
// environment. A name found nowhere becomes empty text.
TEST_F(MeetveldProfiel, AFileNameTakesTheNetworksVariableBeforeTheProgramsAndTheEnvironment) {
  setenv("WEXA_METINGEN_MAP", "/omgeving", 1);
  TStringList netwerk, programma;
  netwerk.Add("DATA=/net");
  programma.Add("data=/programma");
  programma.Add("ALLEEN=/prog");
  struct TGeval {
    const char* naam;
    const char* wordt;
  };
  // DATA stands in both lists and yields the network's "/net", while "Alleen" finds "ALLEEN", so
  // case does not matter. The unknown name vanishes and leaves "/m.xlsx".
  for (const TGeval& g : {TGeval{"%DATA%/meting.xlsx", "/net/meting.xlsx"},
                          {"%Alleen%/m.xlsx", "/prog/m.xlsx"},
                          {"%WEXA_METINGEN_MAP%/m.xlsx", "/omgeving/m.xlsx"},
                          {"%ONBEKEND%/m.xlsx", "/m.xlsx"}})
    EXPECT_EQ(VervangVariabelen(g.naam, &netwerk, &programma), g.wordt) << g.naam;
  // The environment belongs to the whole process, so the variable would otherwise still be set for
  // later tests.
  unsetenv("WEXA_METINGEN_MAP");
}

TEST_F(MeetveldProfiel, NamesThatAreNoReadableFileAreReportedByWhatTheyResolvedTo) {
  TNetworkHolder holder;
  holder->Variabelen.Add("MAP=" + map_.string());
  // A folder with a workbook's name: the path exists, so it must get another message than a
  // missing file.
  std::filesystem::create_directories(map_ / "map.xlsx");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // chart is made.
  std::ofstream(map_ / "kapot.xlsx") << "geen werkboek";
  TMeetveld veld;
  veld.Naam = "Veld 7";
  TMeetveldGrafiek g;
  MaakMeetveldGrafiek(*holder, veld,
                      {{"%MAP%/map.xlsx", "B"}, {"%MAP%/weg.xlsx", "B"}, {"%MAP%/kapot.xlsx", "B"},
                       {"%MAP%/zonderkolom.xlsx", ""}},
                      true, g);
  EXPECT_EQ(g.Titel, "Metingen bij Veld 7");
  EXPECT_TRUE(g.Profielen.empty());
  EXPECT_TRUE(g.Patroontypen.empty());
  const std::string m = g.Meldingen.Text();
  EXPECT_THAT(m, testing::HasSubstr((map_ / "map.xlsx").string() + ": geen bestand"));
  EXPECT_THAT(m, testing::HasSubstr((map_ / "weg.xlsx").string() + ": bestand niet gevonden"));
  // Only the path is checked here; the wording of the reason is left open.
  EXPECT_THAT(m, testing::HasSubstr((map_ / "kapot.xlsx").string()));
  // A row without columns is not a request at all.
  EXPECT_THAT(m, testing::Not(testing::HasSubstr("zonderkolom")));
}

TEST_F(MeetveldProfiel, TheProfileSheetOfTwoSeriesReadsBackAsFourteenPatternTypes) {
  // Two weeks of quarter hours in 2024, one series rising through each day.
  std::vector<std::unique_ptr<TPatroonType>> typen;
  // The leading "=" is there for the check further down that the name is stored as text and not as
  // a formula.
  for (const char* naam : {"=Meting L1", "Meting L2"}) {
    TProfiel p;
    p.Naam = naam;
    p.Grootheid = "I";
    p.Eenheid = "A";
    const double begin = 45292;  // 2024-01-01, a Monday
    // Counting from 1 stamps the first sample 00:15. At i = 96, midnight, i % 96 is 0 and the
    // value drops back to 33.33. The thirds give long fractions, so rounding on export shows.
    for (int i = 1; i <= 14 * 96; ++i) {
      p.t.push_back(begin + i / 96.0);
      p.f.push_back(100.0 / 3.0 + (i % 96));
    }
    MakePatroontypen(p, typen);
  }
  ASSERT_EQ(typen.size(), 14u);
  const std::string bestand = (map_ / "Profile.xlsx").string();
  std::string aangeboden;
  OpenDocumentHook = [&aangeboden](const std::string& f) {
    aangeboden = f;
    return true;
  };
  ui.AnswerMessage(mrYes);
  ExportPatroontypen(typen, bestand);
  // The hook holds a reference to a local string, so it must not outlive this test.
  OpenDocumentHook = nullptr;
  EXPECT_EQ(aangeboden, bestand);
  // Written whole under its own name: nothing else left beside it.
  for (const auto& e : std::filesystem::directory_iterator(map_)) EXPECT_EQ(e.path().filename(), "Profile.xlsx");

  const TWorkbook boek = TWorkbook::Open(bestand);
  ASSERT_EQ(boek.SheetCount(), 1);
  const TWorksheet& blad = boek.Sheet(0);
  EXPECT_EQ(blad.Name(), "Profile");
  // Row 0 holds the headings, so the last row equals the number of types. Cells are addressed by
  // column first, then row.
  EXPECT_EQ(blad.LastRow(), 14);
  EXPECT_EQ(blad.LastCol(), 289);
  EXPECT_EQ(blad.CellText(0, 0), "Name");
  EXPECT_EQ(blad.CellText(289, 0), "f288");
  // A name that looks like a formula stays text.
  EXPECT_EQ(blad.Cell(0, 1).Kind, TCellKind::Text);

  TTypeLibrary bibliotheek;
  std::vector<TComponentType*> items;
  TStringList meldingen;
  TTypeSheetContext context{bibliotheek, items, &meldingen, ""};
  ReadProfileSheet(blad, context);
  EXPECT_EQ(meldingen.Count(), 0) << meldingen.Text();
  // The loop below indexes the library's list by the exported count, so a shorter list must stop
  // the test here.
  ASSERT_EQ(bibliotheek.ProfileTypes.size(), 14u);
  for (size_t i = 0; i < typen.size(); ++i) {
    const TPatroonType& terug = *bibliotheek.ProfileTypes[i];
    EXPECT_EQ(terug.Soort, typen[i]->Soort);
    EXPECT_EQ(terug.Naam, typen[i]->Naam);
    // The size of Soort gives the number of values. It is negative here, so without abs the loop
    // would compare nothing. The sheet keeps three significant digits, hence the rounded
    // expectation.
    for (int k = 1; k <= std::abs(terug.Soort); ++k)
      ASSERT_DOUBLE_EQ(terug.f[k], RoundToSignificantDigits(3, typen[i]->f[k])) << terug.Naam << " " << k;
  }
  EXPECT_EQ(bibliotheek.ProfileTypes[0]->Soort, -24);
  // Guards against a flat profile, which could match itself after reading back although the rise
  // through the day was lost.
  EXPECT_NE(bibliotheek.ProfileTypes[0]->f[2], bibliotheek.ProfileTypes[0]->f[1]);
}

}  // namespace
}  // namespace wexa::editors_test
