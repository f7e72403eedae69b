// The results workbooks: the load flow of the bundled example read back by an independent
// reader, and the network loading, touch voltage and harmonics on results filled by hand.
#include <gtest/gtest.h>

#include "core/calc/lftestnet.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/excelexport.h"
#include "core/exchange/resultatenwerkmap.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "exporttesthulp.h"
#include "platform/uifake.h"
#include "platform/workbook.h"

namespace wexa {
namespace resultatenwerkmap_test {
namespace {

using namespace export_test;

// Throws when the cell is absent, which fails the test at once. A cell that should be missing is
// therefore checked with contains on the cells, not through this helper.
const nlohmann::json& Cell(const nlohmann::json& sheet, const std::string& at) { return sheet.at("cells").at(at); }

// Starts from fresh options, since CurrentExportOptions is global and would otherwise carry
// settings over from an earlier export. Call it before each ExportResultsToExcel, which takes its
// target file from here.
void SaveOnlyTo(const fs::path& file) {
  CurrentExportOptions = TExportOptions{};
  CurrentExportOptions.SaveAsFileNaam = file.string();
  CurrentExportOptions.Close = true;
}

TEST(ResultsWorkbook, LoadFlowOfTheBundledExampleReadsBack) {
  const fs::path dir = TestFolder();
  TExample example(true);
  TScriptedUserInterface ui;
  ui.Strict = false;
  // Declared after ui, so it ends first and the scripted interface outlives its use. When an
  // export fails, the last text put to the user is printed with the failure.
  TUserInterfaceScope scope(ui);
  const fs::path file = dir / "loadflow.xlsx";
  SaveOnlyTo(file);
  ASSERT_TRUE(ExportResultsToExcel(*example.Net, nullptr, b9LF)) << (ui.Asked.empty() ? "" : ui.Asked.back().Text);
  const auto book = ReadBackWorkbook(file);
  EXPECT_EQ(SheetNames(book), (std::vector<std::string>{"Knooppunten", "Takken", "Elementen", "Hoofdkabels", "Blad5"}));
  // Each address is the first cell that still scrolls: C3 keeps two rows and two columns in place,
  // A3 only the two heading rows.
  const std::pair<const char*, const char*> frozen[] = {
      {"Knooppunten", "C3"}, {"Takken", "E3"}, {"Elementen", "D3"}, {"Hoofdkabels", "A3"}};
  for (const auto& [name, at] : frozen) EXPECT_EQ(SheetNamed(book, name).at("freeze"), at) << name;
  const auto& nodes = SheetNamed(book, "Knooppunten");
  EXPECT_EQ(Cell(nodes, "C1").at("v"), "UL1");
  EXPECT_TRUE(Cell(nodes, "C1").at("b"));
  EXPECT_EQ(Cell(nodes, "C1").at("h"), "right");
  EXPECT_EQ(Cell(nodes, "C2").at("v"), "V");
  EXPECT_TRUE(Cell(nodes, "C2").at("i"));
  // Only nodes that carry a load flow result get a row, below two heading rows: ten such nodes
  // would make row 12 the last.
  int32_t withResults = 0;
  for (const TKnooppunt* n : example.Net->KnoopLijst) withResults += n->Resultaten.Contains(b9LF) ? 1 : 0;
  ASSERT_GT(withResults, 0);
  EXPECT_EQ(nodes.at("max_row"), withResults + 2);
  EXPECT_EQ(Cell(nodes, "H3").at("t"), "n");
  // The bounds are wide so as not to pin the outcome of the calculation, yet a voltage written in
  // kV, such as 10, would fall below them.
  const double u = Cell(nodes, "H3").at("v");
  EXPECT_GT(u, 100.0);
  EXPECT_LT(u, 20000.0);
  const auto& branches = SheetNamed(book, "Takken");
  EXPECT_EQ(Cell(branches, "P1").at("v"), "Belastinggraad");
  EXPECT_EQ(Cell(branches, "O1").at("v"), "S");
  EXPECT_EQ(book.at("formulas"), 0);
}

// A network loading result filled by hand: one node, one cable, one transformer, one load.
struct TLoadNet {
  // Must stay the first member: the nodes, branches and load below are made through it, and
  // members are initialised in the order of declaration.
  lf_test::TLFNet n;
  TKnooppunt* mv = n.Node(10.0);
  TKnooppunt* lv = n.Node(0.4);
  TKnooppunt* end = n.Node(0.4);
  TTrafo* trafo = n.Transformer(mv, lv);
  TKabel* cable = n.Cable(lv, end, 100);
  TBelasting* load = n.Load(end, bgS, 0.001, 0, 0, 0);

  // Gives the network, its nodes, both branches and the load a result with arrays of one shared
  // length, so index j means the same moment everywhere. A test then overwrites just the values it
  // looks at; the rest stay zero.
  explicit TLoadNet(TSubBerekening sub, int32_t moments) {
    trafo->Naam = "T1";
    cable->Naam = "K1";
    n.net->LSSubResultaat = sub;
    n.net->Resultaten.Include(bLS);
    auto* r = new TLSNetwerkResult();
    r->Berekend.assign(static_cast<std::size_t>(moments), true);
    // Three moments become the years 2020, 2021 and 2022, which the series sheets show in their
    // first column.
    for (int32_t j = 0; j < moments; ++j) r->Control.Jaren.push_back(2020 + j);
    // The voltage limits that decide the colouring: the 200 set later for one node lies below 207,
    // while its 240 lies inside the range.
    r->CalculationOptions.LS_Umin = 207;
    r->CalculationOptions.LS_Umax = 253;
    n.net->LSResult = r;
    for (TKnooppunt* k : {mv, lv, end}) {
      k->Resultaten.Include(bLS);
      k->LSResult = new TLSKnoopResult();
      // Every array is sized, also those no test reads back, because an array too short for the
      // moment shown makes the export refuse, as the case with I2max further down demonstrates.
      for (auto* a : {&k->LSResult->Umin, &k->LSResult->dUmin, &k->LSResult->dVmin, &k->LSResult->Uhmin,
                      &k->LSResult->Umax, &k->LSResult->dUmax, &k->LSResult->dVmax, &k->LSResult->Uhmax})
        a->assign(static_cast<std::size_t>(moments), 0.0f);
    }
    for (TTak* b : std::initializer_list<TTak*>{trafo, cable}) {
      b->Resultaten.Include(bLS);
      b->LSResult = new TLSTakResult();
      TLSTakResult& t = *b->LSResult;
      for (auto* a : {&t.I1max, &t.I2max, &t.I1hmax, &t.I2hmax, &t.BelastinggraadMax, &t.I1min, &t.I2min, &t.I1hmin,
                      &t.I2hmin, &t.BelastinggraadMin})
        a->assign(static_cast<std::size_t>(moments), 0.0f);
      t.NieuweTrapstanden.assign(static_cast<std::size_t>(moments), TTrapstandPaar{});
    }
    load->Resultaten.Include(bLS);
    load->LSResult = new TLSElementResult();
    for (auto* a : {&load->LSResult->Imax, &load->LSResult->Imin, &load->LSResult->BelastinggraadMax,
                    &load->LSResult->BelastinggraadMin, &load->LSResult->Ihmax, &load->LSResult->Ihmin})
      a->assign(static_cast<std::size_t>(moments), 0.0f);
  }
};

TEST(ResultsWorkbook, NetworkLoadingOneMomentRoundsHalvesToEvenAndColoursAboveLimits) {
  const fs::path dir = TestFolder();
  CreateProgramOptions();
  // These colours keep red in the lowest byte, while the workbook is read back with red in front.
  // The blue 0xFF0000 therefore returns as 0000FF and the red 0x0000FF as FF0000.
  ProgramOptions->HoogKleur = 0x0000FF;  // red
  ProgramOptions->LaagKleur = 0xFF0000;  // blue
  TLoadNet v(sbLS, 3);
  // Counts from zero, so the second of the three moments is exported; the values below are set at
  // index 1 for that reason.
  v.n.net->LSResult->ViewIndex = 1;
  // A pair on either side of the rounding step: 100.5 is a tie and goes to the even 100, and 100.6
  // goes to 101. Only the second may be coloured, although both lie above 100 before rounding.
  v.cable->LSResult->BelastinggraadMax[1] = 100.5f;
  v.cable->LSResult->BelastinggraadMin[1] = 100.6f;
  // 12.25 is held exactly by a float, so it is a true tie at one decimal. Its neighbours 1 and 3
  // would reveal a wrong moment.
  v.cable->LSResult->I1max = {1.0f, 12.25f, 3.0f};
  v.end->LSResult->Umin[1] = 200.0f;  // under the lower limit
  v.end->LSResult->Umax[1] = 240.0f;
  // The two entries differ on purpose: the sheet must show the 6 at index 2, not the 4 at index 1.
  v.trafo->LSResult->NieuweTrapstanden[1][1] = 4;
  v.trafo->LSResult->NieuweTrapstanden[1][2] = 6;
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  const fs::path file = dir / "netbelasting.xlsx";
  SaveOnlyTo(file);
  ASSERT_TRUE(ExportResultsToExcel(*v.n.net, nullptr, bLS)) << (ui.Asked.empty() ? "" : ui.Asked.back().Text);
  const auto book = ReadBackWorkbook(file);
  EXPECT_EQ(SheetNames(book), (std::vector<std::string>{"Knooppunten", "Takken", "Elementen", "Blad4", "Hoofdkabels", "Blad6"}));
  const auto& nodes = SheetNamed(book, "Knooppunten");
  // Node rows start at 3, in the order the nodes were made: mv, lv, end. The 10 kV node is given
  // in volts and undivided, whereas the 0.4 kV node in row 5 shows 400/sqrt(3) = 230.94, rounded
  // to 231.
  EXPECT_EQ(Cell(nodes, "B3").at("v"), 10000);
  EXPECT_EQ(Cell(nodes, "B5").at("v"), 231);
  EXPECT_EQ(Cell(nodes, "C5").at("v"), 200);
  // The deviation is taken from the unrounded reference, 200 - 230.94 = -30.94; from the 231 shown
  // beside it, it would be -31.
  EXPECT_EQ(Cell(nodes, "D5").at("v"), -30.94);  // relative to 400/sqrt(3) V
  EXPECT_EQ(Cell(nodes, "C5").at("colour"), "0000FF");
  EXPECT_FALSE(nodes.at("cells").contains("G5"));  // no extra-conductor voltage
  const auto& branches = SheetNamed(book, "Takken");
  // Row 3 the transformer, row 4 the cable.
  EXPECT_EQ(Cell(branches, "Q3").at("v"), 6);
  EXPECT_EQ(Cell(branches, "G4").at("v"), 12.2);  // 12.25 to one decimal, halves to even
  EXPECT_EQ(Cell(branches, "K4").at("v"), 100);
  EXPECT_EQ(Cell(branches, "K4").at("colour"), nullptr);
  EXPECT_EQ(Cell(branches, "P4").at("v"), 101);
  EXPECT_EQ(Cell(branches, "P4").at("colour"), "FF0000");
  // A cable has no tap position, so its cell is left out altogether instead of holding a zero.
  EXPECT_FALSE(branches.at("cells").contains("Q4"));
  FreeProgramOptions();
}

// Each case spoils a good network in one way and expects the export to fail with a fitting
// message, leaving neither a file nor an open workbook behind.
TEST(ResultsWorkbook, NetworkLoadingWithoutItsMomentGivesAMessageAndNoWorkbook) {
  const fs::path dir = TestFolder();
  CreateProgramOptions();
  struct TCase {
    // What names the case and its file, Break does the damage, and Message is a part of the text
    // the user must see, not the whole of it.
    const char* What;
    std::function<void(TLoadNet&)> Break;
    const char* Message;
  };
  const TCase cases[] = {
      {"whole range shown", [](TLoadNet& v) { v.n.net->LSResult->ViewIndex = -1; }, "tijdstip"},
      {"moment beyond the results", [](TLoadNet& v) { v.n.net->LSResult->ViewIndex = 3; }, "tijdstip"},
      {"short array of one cable",
       [](TLoadNet& v) {
         // Index 2 is a valid moment for the network, but the cable's I2max keeps only one value.
         // The message counts from one and so speaks of moment 3.
         v.n.net->LSResult->ViewIndex = 2;
         v.cable->LSResult->I2max.resize(1);
       },
       "geen waarde voor tijdstip 3"},
  };
  for (const TCase& c : cases) {
    // Built anew for each case, so that the damage of one does not reach the next.
    TLoadNet v(sbLS, 3);
    c.Break(v);
    TScriptedUserInterface ui;
    ui.Strict = false;
    TUserInterfaceScope scope(ui);
    const fs::path file = dir / (std::string(c.What) + ".xlsx");
    SaveOnlyTo(file);
    EXPECT_FALSE(ExportResultsToExcel(*v.n.net, nullptr, bLS)) << c.What;
    EXPECT_FALSE(fs::exists(file)) << c.What;
    // The current workbook is global; one left behind by a failed export would still be there for
    // the next case.
    EXPECT_EQ(CurrentExcelWorkbook(), nullptr);
    // Exactly one message, and an ASSERT because the next line reads the first entry.
    ASSERT_EQ(ui.Asked.size(), 1u) << c.What;
    EXPECT_NE(ui.Asked[0].Text.find(c.Message), std::string::npos) << ui.Asked[0].Text;
  }
  FreeProgramOptions();
}

TEST(ResultsWorkbook, NetworkLoadingSeriesHasBlocksPerObjectAndAFlatTable) {
  const fs::path dir = TestFolder();
  CreateProgramOptions();
  TLoadNet v(sbLSperiode, 3);
  // Leaves out the middle year, to show that the blocks keep a place for it while the flat table
  // skips it.
  v.n.net->LSResult->Berekend[1] = false;
  v.cable->LSResult->I1max = {1.0f, 2.0f, 3.0f};
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  const fs::path file = dir / "reeks.xlsx";
  SaveOnlyTo(file);
  ASSERT_TRUE(ExportResultsToExcel(*v.n.net, nullptr, bLS)) << (ui.Asked.empty() ? "" : ui.Asked.back().Text);
  const auto book = ReadBackWorkbook(file);
  const auto& nodes = SheetNamed(book, "Knooppunten");
  // Three heading rows and the column with the years stay in view, so the first year stands in row
  // 4.
  EXPECT_EQ(nodes.at("freeze"), "B4");
  EXPECT_EQ(Cell(nodes, "A2").at("v"), "Jaar");
  EXPECT_EQ(Cell(nodes, "A4").at("v"), 2020);
  // 2022 is in the third row although 2021 was not computed: the years keep their rows.
  EXPECT_EQ(Cell(nodes, "A6").at("v"), 2022);
  // One merged heading per node over its two columns, so three nodes fill B to G.
  EXPECT_EQ(nodes.at("merges"), (nlohmann::json{"B1:C1", "D1:E1", "F1:G1"}));
  EXPECT_EQ(Cell(nodes, "B2").at("v"), "U,avond");
  const auto& branches = SheetNamed(book, "Takken");
  // The transformer's block: I_van, I_naar, loading, I_van, I_naar, loading, tap: B..H; then the cable's.
  EXPECT_EQ(Cell(branches, "H5").at("v"), "Trapstand");
  EXPECT_EQ(Cell(branches, "I5").at("v"), "I_van,avond");
  // The branch blocks have more heading rows than the node blocks: their moments run from row 7 to
  // 9, with the year that was not computed in row 8.
  EXPECT_EQ(Cell(branches, "I7").at("v"), 1);
  EXPECT_FALSE(branches.at("cells").contains("I8"));  // the moment that was not computed
  EXPECT_EQ(Cell(branches, "I9").at("v"), 3);
  const auto& flat = SheetNamed(book, "Takken (flat)");
  EXPECT_EQ(flat.at("max_row"), 1 + 2 * 2);  // two branches, two computed moments
  // The transformer takes rows 2 and 3 and the cable rows 4 and 5. Row 3 already holds 2022, as
  // 2021 has no row here, and F4 is the cable's current in its first year.
  EXPECT_EQ(Cell(flat, "B2").at("v"), "T1");
  EXPECT_EQ(Cell(flat, "A3").at("v"), 2022);
  EXPECT_EQ(Cell(flat, "F4").at("v"), 1);
  FreeProgramOptions();
}

TEST(ResultsWorkbook, TouchVoltageAndHarmonicRows) {
  const fs::path dir = TestFolder();
  CreateProgramOptions();
  lf_test::TLFNet n;
  TKnooppunt* a = n.Node(0.4);
  a->Naam = "A";
  TKnooppunt* b = n.Node(0.4);
  b->Naam = "B";
  // Both nodes get one fault situation each, so they differ only in the duration and the verdict
  // set below.
  for (TKnooppunt* k : {a, b}) {
    k->Resultaten.Include(bWexa);
    k->Storingen[bWexa] = 1;
    k->WexaResult = new TWexaKnoopResult();
    auto* s = new TWexaSituatie();
    k->WexaResult->Situaties.push_back(s);
  }
  // The two sides of the limit: exactly 10 is written as a number, and anything above it, here
  // 10.5, as the text "> 10".
  a->WexaResult->Situaties[0]->PureTmax = 10.0f;
  b->WexaResult->Situaties[0]->PureTmax = 10.5f;
  a->WexaResult->Veilig = true;
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  SaveOnlyTo(dir / "aanraking.xlsx");
  ASSERT_TRUE(ExportResultsToExcel(*n.net, nullptr, bWexa));
  const auto touch = ReadBackWorkbook(dir / "aanraking.xlsx");
  const auto& nodes = SheetNamed(touch, "Knooppunten");
  EXPECT_EQ(Cell(nodes, "G3").at("v"), 10);
  EXPECT_EQ(Cell(nodes, "G4").at("v"), "> 10");
  EXPECT_EQ(Cell(nodes, "I3").at("v"), "ja");
  EXPECT_FALSE(nodes.at("cells").contains("H3"));  // no protection trips
  EXPECT_TRUE(Cell(nodes, "K1").at("v").is_null());  // interruptions were not assessed

  // Thirty active orders of one node all get their row.
  a->Resultaten.Include(b9H);
  a->H9Result = new TH9KnoopResult();
  // The index is the harmonic order itself, so this fills orders 3 up to and including 32. The
  // voltage 3 + 4i has magnitude 5, which makes the value to be read back a whole number.
  for (int h = 3; h < 33; ++h) {
    a->H9Result->Active[h] = true;
    a->H9Result->Uab[h] = TComplex{3.0, 4.0};
  }
  SaveOnlyTo(dir / "harmonischen.xlsx");
  ASSERT_TRUE(ExportResultsToExcel(*n.net, nullptr, b9H));
  // Read back with the program's own workbook class this time. Its Cell takes the column first and
  // then the row, the reverse of an address such as C3 read as row and column.
  const TWorkbook harmonics = TWorkbook::Open(dir / "harmonischen.xlsx");
  const TWorksheet& hn = harmonics.Sheet(0);
  EXPECT_EQ(hn.LastRow(), 31);  // the header rows and 30 orders
  // Order h stands in row h - 1: the first, 3, in row 2 and the last, 32, in row 31. Node b adds
  // no rows, as it has no harmonic result.
  EXPECT_EQ(hn.Cell(2, 2).Number, 3);
  EXPECT_EQ(hn.Cell(2, 31).Number, 32);
  EXPECT_EQ(hn.Cell(3, 2).Number, 5);
  EXPECT_EQ(hn.Cell(1, 2).Number, 0.4);  // kV here
  FreeProgramOptions();
}

}  // namespace
}  // namespace resultatenwerkmap_test
}  // namespace wexa
