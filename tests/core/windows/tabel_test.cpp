/*
 * Checks a table of text cells from its filling to its outputs. VulRaster turns a filled TTabel
 * into a grid with the header rows on top, and sorting, removal, the text view, the saved text and
 * the workbook export all start from that grid. The table itself is only read for its description
 * lines and title once the grid exists. The tests that write share one folder under RunMap, so
 * each makes it before use.
 */
#include "core/windows/main/tabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/workbook.h"
#include "testmappen.h"

namespace wexa {
namespace tabel_test {
namespace {

namespace fs = std::filesystem;

// Starts at KopRijen, so the lists it is compared with hold data rows only. The column c is not
// checked and must exist in each row.
std::vector<std::string> Kolom(const TTabelRaster& r, int32_t c) {
  std::vector<std::string> v;
  for (int32_t i = r.KopRijen; i < static_cast<int32_t>(r.Rijen.size()); ++i) v.push_back(r.Rijen[i][c]);
  return v;
}

// Cellen is indexed by column, then row. AddNextCell goes one column to the right in the row last
// written, AddNextRow to column 0 of the row below. The cell at (3, 4) therefore makes four
// columns, although two were declared, and gives the last one five rows.
TEST(Tabel, CellsGrowTheTableAndNextCellsFollowTheLastWritten) {
  TTabel t;
  t.AddKolom("Naam", "", 'C', 10, 0);
  t.AddKolom("U", "V", 'R', 10, 2);
  t.AddCell(0, 0, "a");
  t.AddNextCell("230");
  t.AddNextRow("b");
  t.AddNextCell("231");
  t.AddCell(3, 4, "ver");
  EXPECT_EQ(t.Cellen.size(), 4u);
  EXPECT_EQ(t.Cellen[1], (std::vector<std::string>{"230", "231"}));
  EXPECT_EQ(t.Cellen[3].size(), 5u);
  EXPECT_THROW(t.AddCell(-1, 0, "x"), std::out_of_range);
  t.Clear();
  // Clear also puts the last row back to -1, without which the next AddNextRow would not land in
  // row 0.
  EXPECT_EQ(t.LaatsteRij(), -1);
  t.AddNextRow("eerste");
  EXPECT_EQ(t.Cellen.at(0).at(0), "eerste");
}

TEST(Tabel, HeaderRowsFollowGroupsAndUnits) {
  struct TGeval {
    bool Groep, Eenheid;
    int32_t KopRijen;
  };
  // The name row is there for each declared column; a group or a unit adds one row each. A group
  // of one blank counts as none.
  for (const TGeval g : {TGeval{false, false, 1}, TGeval{true, false, 2}, TGeval{false, true, 2}, TGeval{true, true, 3}}) {
    TTabel t;
    t.AddKolom(g.Groep ? "A" : " ", "x", g.Eenheid ? "V" : "", 'C', 0, 0);
    EXPECT_EQ(VulRaster(t).KopRijen, g.KopRijen);
  }
  // Without columns the grid still has one column and one data row, but no header row.
  TTabel leeg;
  const TTabelRaster r = VulRaster(leeg);
  EXPECT_EQ(r.KopRijen, 0);
  EXPECT_EQ(r.Kolommen(), 1);
  EXPECT_EQ(r.DataRijen(), 1);
}

TEST(Tabel, AdjacentEqualGroupsMerge) {
  TTabel t;
  t.AddKolom("A", "1", "", 'I', 0, 0);
  t.AddKolom("A", "2", "", 'R', 0, 0);
  t.AddKolom("B", "3", "", 'C', 0, 0);
  const TTabelRaster r = VulRaster(t);
  // Only a group over more than one column gets a merged cell: "A" spans columns 0 and 1, while
  // "B" stands alone and gives none.
  ASSERT_EQ(r.GroepCellen.size(), 1u);
  EXPECT_EQ(r.GroepCellen[0].Kolom, 0);
  EXPECT_EQ(r.GroepCellen[0].Breedte, 2);
  EXPECT_EQ(r.Uitlijning, (std::vector<TUitlijning>{TUitlijning::Rechts, TUitlijning::Rechts, TUitlijning::Links}));
}

TEST(Tabel, SortPutsNumbersFirstThenTextsEmptyFirst) {
  TTabel t;
  t.AddKolom("x", "", 'C', 0, 0);
  int objecten[5];
  const char* cellen[] = {"10", "9", "abc", "", "2,5"};
  for (int i = 0; i < 5; ++i) {
    t.AddCell(0, i, cellen[i]);
    // The addresses only serve as marks to tell the rows apart; the test never reads through the
    // cast pointers.
    t.AddObject(i, reinterpret_cast<TKardonObject*>(&objecten[i]));
  }
  TTabelRaster r = VulRaster(t);
  SorteerRijen(r, 0, 0, 100);
  // Numbers compare by value with a decimal comma, so 2,5 < 9 < 10, where a comparison as text
  // would put "10" before "9". The empty cell counts as a text. "2,5" came from row 4, so the
  // object of that row must now be first.
  EXPECT_EQ(Kolom(r, 0), (std::vector<std::string>{"2,5", "9", "10", "", "abc"}));
  // Objects move with their rows.
  EXPECT_EQ(r.RijObjecten[r.KopRijen], reinterpret_cast<TKardonObject*>(&objecten[4]));
  EXPECT_TRUE(TabelCelVoor("B", "a"));  // upper case before lower case
  // Equal cells do not precede each other, as an ordering used for sorting requires.
  EXPECT_FALSE(TabelCelVoor("9", "9"));
}

TEST(Tabel, RemovingRowsAndColumnsChangesOnlyTheGrid) {
  TTabel t;
  t.AddKolom("a", "", 'C', 0, 0);
  t.AddKolom("b", "", 'C', 0, 0);
  for (int i = 0; i < 4; ++i) t.AddCell(0, i, std::to_string(i));
  TTabelRaster r = VulRaster(t);
  // The bounds are grid rows and both count: 0 is the header and stays, 1 and 2 hold "0" and "1"
  // and go.
  VerwijderRijen(r, 0, 2);  // the header row is never removed
  EXPECT_EQ(Kolom(r, 0), (std::vector<std::string>{"2", "3"}));
  VerwijderKolommen(r, 0, 0);
  EXPECT_EQ(r.Kolommen(), 1);
  EXPECT_EQ(r.Rijen[0][0], "b");
  EXPECT_EQ(t.Cellen[0].size(), 4u);
}

TEST(Tabel, TextViewFitsCellsAndUnderlinesTheHeader) {
  TTabel t;
  t.AddBeschrijving("Kop");
  t.AddKolom("Naam", "", 'C', 0, 0);
  t.AddKolom("U", "", 'R', 0, 1);
  t.AddCell(0, 0, "knooppunt lang");
  t.AddCell(1, 0, "230");
  TStringList regels;
  RasterAlsTekst(VulRaster(t), t.Beschrijving, {40, 35}, regels);  // 6 and 5 characters
  // Two blanks separate the columns. "knooppunt lang" is cut to its 6 characters, and "230" is set
  // to the right within 5, which makes four blanks between them.
  EXPECT_EQ(regels.Lines(), (std::vector<std::string>{"Kop", "", "Naam        U", "------  -----", "knoopp    230"}));
}

TEST(Tabel, SavedTextIsCp1252WithCrLf) {
  const fs::path map = test::RunMap() / "tabel_test";
  fs::remove_all(map);
  fs::create_directories(map);
  TTabel t;
  t.AddBeschrijving("Overzicht");
  t.AddKolom("Naam", "", 'C', 0, 0);
  t.AddKolom("Stroom", "A", 'R', 0, 0);
  t.AddCell(0, 0, "Knooppunt µ");
  t.AddCell(1, 0, "1,5");
  const std::string bestand = (map / "t.txt").string();
  const TCodePageWrite geschreven = BewaarRasterAlsTekst(VulRaster(t), t.Beschrijving, bestand);
  ASSERT_TRUE(geschreven.Written) << geschreven.Error;
  EXPECT_TRUE(geschreven.Lacking.empty());
  // Read as binary, so that the line ends and the single byte B5 for the µ are compared as they
  // stand in the file. The unit line starts with a tab because the first column has no unit.
  std::ifstream in(bestand, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "Overzicht\r\n\r\nNaam\tStroom\r\n\tA\r\nKnooppunt \xB5\t1,5\r\n");

  // A folder that does not exist: a message, and nothing written.
  const TCodePageWrite niet = BewaarRasterAlsTekst(VulRaster(t), t.Beschrijving, (map / "geen" / "t.txt").string());
  EXPECT_FALSE(niet.Written);
  EXPECT_FALSE(niet.Error.empty());
  EXPECT_FALSE(fs::exists(map / "geen"));
}

TEST(Tabel, WorkbookCellsKeepCodesAsText) {
  struct TGeval {
    const char* Tekst;
    TExportSoort Soort;
    double Waarde;
  };
  // A leading zero is part of a code, so "0123" stays text, while "0" and "0,5" are numbers.
  const TGeval gevallen[] = {{"0123", TExportSoort::Tekst, 0}, {"1 A", TExportSoort::Tekst, 0},
                             {"12 A", TExportSoort::Tekst, 0}, {"13 A", TExportSoort::Tekst, 0},
                             {"0,5", TExportSoort::Getal, 0.5}, {"0", TExportSoort::Getal, 0},
                             {"230", TExportSoort::Getal, 230}, {"", TExportSoort::Leeg, 0},
                             {"kabel", TExportSoort::Tekst, 0}};
  for (const TGeval& g : gevallen) {
    const TExportCel c = ExportCel(g.Tekst);
    EXPECT_EQ(c.Soort, g.Soort) << g.Tekst;
    EXPECT_DOUBLE_EQ(c.Waarde, g.Waarde) << g.Tekst;
  }
  TTabel t;
  t.Titel = "KNOOPPUNTEN overzicht";
  t.AddBeschrijving("regel");
  t.VasteKolommen = 1;
  t.AddKolom("G", "Naam", "", 'C', 0, 0);
  t.AddKolom("G", "U", "V", 'R', 0, 0);
  t.AddCell(0, 0, "k1");
  const TTabelExport e = MaakTabelExport(VulRaster(t), t.Beschrijving, t.Titel);
  EXPECT_EQ(e.BladNaam, "Knooppunten overzicht");
  // Rows count from 0. The one description line puts the table at row 2; without a description it
  // starts at row 0, as the next test shows.
  EXPECT_EQ(e.EersteTabelRij, 2);
  EXPECT_EQ(e.GroepRij, 2);
  EXPECT_EQ(e.NaamRij, 3);
  EXPECT_EQ(e.EenheidRij, 4);
  EXPECT_EQ(e.KopRechts, (std::vector<bool>{false, true}));
  EXPECT_EQ(CelNaam(0, 0), "A1");
  EXPECT_EQ(CelNaam(25, 9), "Z10");
  EXPECT_EQ(CelNaam(26, 0), "AA1");
  // One letter covers 26 columns and two letters 26 * 26 = 676, so 701 is the last with two and
  // 702 the first with three.
  EXPECT_EQ(CelNaam(701, 0), "ZZ1");
  EXPECT_EQ(CelNaam(702, 0), "AAA1");
}

TEST(Tabel, TheWorkbookReadsBackCodesAsTextAndNumbersAsNumbers) {
  const fs::path map = test::RunMap() / "tabel_test";
  fs::create_directories(map);
  TTabel t;
  t.Titel = "Zekeringen";
  t.AddKolom("Code", "", 'C', 0, 0);
  t.AddKolom("Inom", "A", 'R', 0, 0);
  t.AddCell(0, 0, "0123");
  t.AddCell(1, 0, "0,5");
  t.AddCell(0, 1, "1 A");
  t.AddCell(1, 1, "16");
  const std::string bestand = (map / "t.xlsx").string();
  std::string fout;
  ASSERT_TRUE(SchrijfTabelExport(MaakTabelExport(VulRaster(t), t.Beschrijving, t.Titel), bestand, fout)) << fout;
  const TWorkbook boek = TWorkbook::Open(bestand);
  const TWorksheet& blad = boek.Sheet(0);
  EXPECT_EQ(blad.Name(), "Zekeringen");
  EXPECT_EQ(blad.Cell(0, 0).Text, "Code");  // the name row
  // Cell takes the column first, then the row. Row 0 has the names and row 1 the units, so the
  // data starts at row 2.
  EXPECT_EQ(blad.Cell(0, 2).Kind, TCellKind::Text);
  EXPECT_EQ(blad.Cell(0, 2).Text, "0123");
  EXPECT_EQ(blad.Cell(1, 2).Kind, TCellKind::Number);
  EXPECT_DOUBLE_EQ(blad.Cell(1, 2).Number, 0.5);
  EXPECT_EQ(blad.Cell(0, 3).Text, "1 A");
  // A folder that does not exist: a message and no file.
  EXPECT_FALSE(SchrijfTabelExport(MaakTabelExport(VulRaster(t), t.Beschrijving, t.Titel),
                                  (map / "geen" / "t.xlsx").string(), fout));
  EXPECT_FALSE(fout.empty());
}

}  // namespace
}  // namespace tabel_test
}  // namespace wexa
