// The reliability, network-test and harmonics reports: the literal lines of their blocks and
// headings, the column positions of the reliability table, averages against totals, and which
// objects the network test lists and how.
#include "core/exchange/rekenrapporten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/exchange/netwerkrapport.h"
#include "core/exchange/rapporttestnet.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "core/windows/main/tabel.h"
#include "platform/stringlist.h"

namespace wexa {
namespace rekenrapporten_test {
namespace {

// The header block is five lines; the report's own lines follow.
constexpr int HeaderLines = 5;

int Find(const TStringList& lines, const std::string& text, int from = 0) {
  return rapport_test::FindLine(lines, text, from);
}

// Attaches a result through slot, a reference to the object's own result pointer, so the new
// result takes the place of what the pointer held. The derived values follow from F with a fixed D
// of 100: F = 0.2 gives Pmj = 20 and P = 20 / 525960 * 100, about 0.0038.
void GiveReliability(TKardonObject& o, TBetrouwbaarheidResult*& slot, double F, double NGE, double KVm = 0) {
  o.Resultaten.Include(bB);
  slot = new TBetrouwbaarheidResult();
  slot->F = F;
  slot->D = 100;
  slot->Pmj = F * 100;
  slot->P = F * 100 / 525960 * 100;
  slot->NGE = NGE;
  slot->KVm = KVm;
}

// Four loads on one node carry F 0.1, 0.2, 0.3 and 0.6 and NGE 10 to 40; the first three are
// selected. The F columns are averages, 0.6 / 3 = 0.2 for the selection and 1.2 / 4 = 0.3 for all,
// while the NGE columns are sums, 60 and 100. The uneven F values keep the two averages apart, so
// a mix-up of the groups shows.
TEST(ReliabilityReport, AveragesSelectedAndAllAndSumsTheTotals) {
  lf_test::TLFNet n;
  TKnooppunt* node = n.Node(0.4);
  const double F[] = {0.1, 0.2, 0.3, 0.6};
  for (int i = 0; i < 4; ++i) {
    TBelasting* load = n.Load(node, bgS, 0.001, 0, 0, 0);
    GiveReliability(*load, load->BetrouwbaarheidResult, F[i], 10.0 * (i + 1));
    load->Selected = i < 3;
  }
  TStringList lines;
  BuildReliabilityReport(*n.net, lines);
  ASSERT_GT(lines.Count(), HeaderLines + 4);
  EXPECT_EQ(lines[HeaderLines], "");
  EXPECT_EQ(lines[HeaderLines + 1], "Berekening  : betrouwbaarheid");
  const std::string title = lines[HeaderLines + 3];
  // The group heading is as wide as a full row: 34 + 13 + 12 + 14 = 73 columns up to the end of
  // the selected group, then 4 + 16 + 5 + 18 = 43 for the other, 116 together.
  EXPECT_EQ(title, std::string(34, ' ') + "-------------Geselecteerd" + std::string(14, '-') +
                       "    ----------------Alles" + std::string(18, '-'));
  EXPECT_EQ(lines[HeaderLines + 4].size(), 116u);
  EXPECT_EQ(lines[HeaderLines + 4].substr(36, 4), "Fgem");
  EXPECT_EQ(lines[HeaderLines + 4].substr(110), "NGEtot");

  std::string row;
  for (int i = 0; i < lines.Count(); ++i)
    if (lines[i].starts_with("belastingen")) row = lines[i];
  // Without this stop a missing row would make the substr calls below throw std::out_of_range
  // instead of showing the report text.
  ASSERT_FALSE(row.empty()) << lines.Text();
  // Cells are read by position: the selected group has F at 33 and NGE at 66, and the group of all
  // objects has them 43 columns further, at 76 and 109. The last cell ends at 109 + 7 = 116, the
  // length of the row.
  EXPECT_EQ(row.substr(33, 7), FormatFloatToWidth(7, 4, 0.2));  // selected F average
  EXPECT_EQ(row.substr(66, 7), FormatFloatToWidth(7, 0, 60));   // selected NGE summed
  EXPECT_EQ(row.substr(76, 7), FormatFloatToWidth(7, 4, 0.3));  // F average of all
  EXPECT_EQ(row.substr(109, 7), FormatFloatToWidth(7, 0, 100));
  EXPECT_EQ(row.size(), 116u);
}

TEST(ReliabilityReport, EveryRowWithZerosWithoutResults) {
  lf_test::TLFNet n;
  n.Node(0.4);
  TStringList lines;
  BuildReliabilityReport(*n.net, lines);
  // Title, two heading lines, a gap, the node row, a gap, ten element rows, a gap, three branch rows.
  ASSERT_EQ(lines.Count(), HeaderLines + 3 + 3 + 1 + 1 + 1 + 10 + 1 + 3);
  // Cells of 7, 5, 5 and 6 columns with single spaces make 26, so the first block fills columns 33
  // to 58. The 17 spaces up to column 76 stand where other rows have KVm (5) and NGE (7) with
  // their separators (1 + 1 + 3); the node row has neither.
  const std::string zeroBlock = FormatFloatToWidth(7, 4, 0) + " " + FormatFloatToWidth(5, 0, 0) + " " +
                                FormatFloatToWidth(5, 0, 0) + " " + FormatFloatToWidth(6, 4, 0);
  const std::string& nodeRow = lines[HeaderLines + 7];
  EXPECT_EQ(nodeRow, PadWithTrailingSpaces("knooppunten", 33) + zeroBlock + std::string(17, ' ') + zeroBlock);
  // The three branch rows close the report, with the cables first. The cable row stops after KVm,
  // 8 columns short of the 116 of the load row, because it has no NGE cell.
  const std::string& cableRow = lines[lines.Count() - 3];
  EXPECT_TRUE(cableRow.starts_with("kabels")) << cableRow;
  EXPECT_EQ(cableRow.size(), 108u);  // the KVm of all ends at column 107
}

TEST(ReliabilityReport, HouseConnectionsShowCustomerMinutesAndTransformersShareARow) {
  lf_test::TLFNet n;
  TKnooppunt* mv = n.Node(10);
  TKnooppunt* lv = n.Node(0.4);
  TTrafo* t = n.Transformer(mv, lv);
  GiveReliability(*t, t->BetrouwbaarheidResult, 0.02, 0);
  TAansluiting* h = n.Add(CreateHouseConnection(lv), lv);
  GiveReliability(*h, h->BetrouwbaarheidResult, 0.5, 7, 42);
  TStringList lines;
  BuildReliabilityReport(*n.net, lines);
  for (int i = 0; i < lines.Count(); ++i) {
    // Both prefixes are needed, since a line that starts with huisaansluitingen does not start
    // with aansluitingen. The positions are those of the group of all objects: KVm of 42 at column
    // 103 and NGE of 7 at 109.
    if (lines[i].starts_with("huisaansluitingen") || lines[i].starts_with("aansluitingen")) {
      EXPECT_EQ(lines[i].substr(103, 5), FormatFloatToWidth(5, 0, 42)) << lines[i];
      EXPECT_EQ(lines[i].substr(109, 7), FormatFloatToWidth(7, 0, 7)) << lines[i];
    }
    if (lines[i].starts_with("transformatoren")) {
      EXPECT_EQ(lines[i].substr(76, 7), FormatFloatToWidth(7, 4, 0.02));
    }
  }
}

// The report holds the rows of its table and nothing after them, also where connections
// have customers.
TEST(ReliabilityReport, EndsWithTheTransformerRowAlsoWithCustomers) {
  // Reports on one network twice, before and after its house connection gets 20 customers, and
  // compares the line counts. The check on the end of the report thus does not depend on a fixed
  // number of rows.
  lf_test::TLFNet n;
  TKnooppunt* lv = n.Node(0.4);
  TAansluiting* h = n.Add(CreateHouseConnection(lv), lv);
  GiveReliability(*h, h->BetrouwbaarheidResult, 0.5, 7, 42);
  TStringList without;
  BuildReliabilityReport(*n.net, without);
  h->SA.Aanwezig = true;
  h->SA.Aantal = 20;
  TStringList lines;
  BuildReliabilityReport(*n.net, lines);
  ASSERT_EQ(lines.Count(), without.Count());
  EXPECT_TRUE(lines[lines.Count() - 1].starts_with("transformatoren")) << lines.Text();
}

// A network test result as the test leaves it.
struct TTestedNet {
  // Members are initialised in the order of declaration: the cable is built in n, end is read from
  // the cable, and the fuse needs both the net and the cable. Another order would use members that
  // have no value yet.
  lf_test::TLFNet n;
  TKabel* cable = rapport_test::BuildStationNetwork(n, "Eind", "Kabel met een heel lange naam", 100);
  TKnooppunt* end = cable->SecKnoop;
  TSmeltVeiligheid* fuse = CreateFuse(n.net, cable, 1);
  TTestedNet() {
    n.net->SecundairLijst.push_back(fuse);
    fuse->Naam = "Z1";
    n.net->NettoetsResult = new TNettoetsNetwerkResult{"871687400000000001", "3 x 50 A", false, {}};
    n.net->Resultaten.Include(bNT);
    cable->Resultaten.Include(bNT);
    // In the report the cable gives 90 and 130 for its maximum problem, the node 228 and 200 for
    // its minimum problem, and the fuse 60 and 120 for the minimum and 80 and 130 for the maximum.
    // The numbers within one result all differ, so a cell taken from the wrong field shows. The
    // problem flags start false, which keeps the objects out of the tables until a test sets one.
    cable->NettoetsResult = new TNettoetsTakResult{90, 40, 130, 45, false, false};
    end->Resultaten.Include(bNT);
    end->NettoetsResult = new TNettoetsKnoopResult{228, 236, 200, 234, false, false};
    fuse->Resultaten.Include(bNT);
    fuse->NettoetsResult = new TNettoetsSecundairResult{80, 60, 130, 120, false, false};
  }
  TStringList Report() {
    TStringList lines;
    BuildNetworkTestReport(*n.net, lines);
    return lines;
  }
};

// The expected text covers the eight lines of the block, the branch table, two empty lines and the
// node table, 18 lines together. The other three tables are held by the line count, 5 + 8 + 20 + 8
// = 41, and one title.
TEST(NetworkTestReport, BlockAndEmptyTables) {
  TTestedNet t;
  const TStringList lines = t.Report();
  const std::string expected[] = {"",
                                  "Berekening  : nettoets",
                                  "",
                                  "Naam/EAN      : 871687400000000001",
                                  "Aansluitwaarde: 3 x 50 A",
                                  "Toepassing    : belasting",
                                  "",
                                  "",
                                  "TAKKEN",
                                  "naam                 van                  naar                 soort         "
                                  "belastinggraad,voor belastinggraad,na",
                                  std::string(95, ' ') + "%                 %",
                                  "-------------------- -------------------- -------------------- ------------- "
                                  "------------------- -----------------",
                                  "",
                                  "",
                                  "KNOOPPUNTEN",
                                  "naam                 U,voor   U,na",
                                  std::string(26, ' ') + "V      V",
                                  "-------------------- ------ ------"};
  // Stops the test on a report that is too short, so that the loop does not index past its end.
  ASSERT_GE(lines.Count(), HeaderLines + static_cast<int>(std::size(expected)));
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(lines[HeaderLines + static_cast<int>(i)], expected[i]) << i;
  // Five tables of four lines each, two empty lines between them, no rows.
  EXPECT_EQ(lines.Count(), HeaderLines + 8 + 5 * 4 + 4 * 2);
  EXPECT_NE(Find(lines, "SMELTVEILIGHEDEN"), -1) << lines.Text();
}

// Each flag set here brings its object into its table, and the fuse, with two flags, gets a row
// for each. Rows start four lines below a title, after the column names, the units and the dashes.
TEST(NetworkTestReport, RowsOfTheObjectsWithAProblem) {
  TTestedNet t;
  t.cable->NettoetsResult->BelastinggraadProbleemMax = true;
  t.end->NettoetsResult->SpanningsProbleemMin = true;
  t.fuse->NettoetsResult->OverstroomProbleemMin = true;
  t.fuse->NettoetsResult->OverstroomProbleemMax = true;
  t.n.net->NettoetsResult->Opwekking = true;
  const TStringList lines = t.Report();
  EXPECT_NE(Find(lines, "Toepassing    : opwekking"), -1);
  const int branches = Find(lines, "TAKKEN");
  ASSERT_NE(branches, -1);
  // Names are cut to 20 characters, which leaves "Kabel met een heel l" of the cable's name; a
  // longer text would push the later columns out of place.
  EXPECT_EQ(lines[branches + 4], "Kabel met een heel l LS-rail              Eind                 " +
                                     FitTextToWidth(GetBranchKindWordOf(t.cable), 13) + " " +
                                     FormatFloatToWidth(19, 0, 90) + " " + FormatFloatToWidth(17, 0, 130));
  const int nodes = Find(lines, "KNOOPPUNTEN");
  EXPECT_EQ(lines[nodes + 4], "Eind                    228    200");
  const int fuses = Find(lines, "SMELTVEILIGHEDEN");
  // The fuse table is the last one: its four heading lines and two rows end the report at title +
  // 6.
  ASSERT_EQ(lines.Count(), fuses + 6);
  EXPECT_EQ(lines[fuses + 4], "Z1                       60    120");  // the minimum row first
  EXPECT_EQ(lines[fuses + 5], "Z1                       80    130");

  // A medium-voltage node is never listed.
  t.end->Unom = 10;
  // The problem flag of the node is still set, so the one line less comes from the nominal voltage
  // alone.
  EXPECT_EQ(t.Report().Count(), lines.Count() - 1);
}

// With settings and no object results the report is the header and ten lines, without a table. The
// PV and wind percentages are not set here and still have their lines, at 0 %.
TEST(HarmonicsReport, TheSettingsBlock) {
  lf_test::TLFNet n;
  n.net->HarmLFResult = new THarmLFNetwerkResult();
  n.net->HarmLFResult->Control.Norm = "EN 50160";
  n.net->HarmLFResult->Control.Algemeen.OpwekkingSchalingsPercentage = 100;
  n.net->HarmLFResult->Control.Algemeen.BelastingSchalingsPercentage = 80;
  TStringList lines;
  BuildHarmonicsReport(*n.net, lines);
  const std::string expected[] = {"",
                                  "Berekening  : harmonische loadflow",
                                  "",
                                  "Norm        : EN 50160",
                                  "",
                                  "Opwekking   : 100 %",
                                  "Belasting   : 80 %",
                                  "PV          : 0 %",
                                  "Wind        : 0 %",
                                  ""};
  ASSERT_EQ(lines.Count(), HeaderLines + static_cast<int>(std::size(expected)));
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(lines[HeaderLines + static_cast<int>(i)], expected[i]) << i;
}

TEST(CalculationReports, ReachTheTextWindowUnderTheirCaptions) {
  std::string caption;
  const auto previous = ShowReportText;
  // ShowReportText is a replaceable function, so the caption can be caught without a window. The
  // replacement refers to the local caption and must be gone before the test returns. The checks
  // in between are EXPECTs, which carry on after a failure and so still reach the line that puts
  // the previous function back.
  ShowReportText = [&](const std::string& c, TStringList&) { caption = c; };
  TTestedNet t;
  ReportNetworkTestInfo(*t.n.net);
  EXPECT_EQ(caption, "Info nettoets");
  ReportReliabilityInfo(*t.n.net);
  EXPECT_EQ(caption, "Info betrouwbaarheid");
  ReportHarmonicsResultsInfo(*t.n.net);
  EXPECT_EQ(caption, "Info harmonischen");
  ShowReportText = previous;
}

// The decimal separator of the program's number texts.
std::string Sep() { return FormatFloatDecimals(1, false, 0.5).substr(1, 1); }

// Two nodes with equal stiffness results, one at 0.4 and one at 10, so that a difference between
// their rows comes from the voltage or the flags and not from the values. With single the
// low-voltage node becomes the one object of the run.
struct TStiffnessNet {
  lf_test::TLFNet n;
  TKnooppunt* lv = n.Node(0.4);
  TKnooppunt* mv = n.Node(10);
  TStiffnessNet(TSubBerekening soort, bool single) {
    n.net->SVSubResultaat = soort;
    n.net->SVResult = new TSVNetwerkResult();
    TSVNetwerkResult& r = *n.net->SVResult;
    r.Control.Soort = soort;
    // Set 2 is the chosen one, so its name, phase and powers go at index 2 of their lists. P = -3
    // and Q = 4 give an S of 5, which the report prints with the sign of P, and a cos phi of 3 / 5
    // = 0.600.
    r.Control.Setje = 2;
    r.Control.SingleNodeKardonObject = single ? lv : nullptr;
    r.CalculationOptions.SV_SetNaam[2] = "  ";
    r.CalculationOptions.SV_Faseasym[2] = 1;
    r.CalculationOptions.SV_Pasym[2] = -3;
    r.CalculationOptions.SV_Qasym[2] = 4;
    for (TKnooppunt* k : {lv, mv}) {
      k->Naam = k == lv ? "LS" : "MS";
      k->Resultaten.Include(bSV);
      k->SpanningsVastheidResult = new TSpanningsVastheidKnoopResult();
      k->SpanningsVastheidResult->dUL1Nmax = 11.5;
      k->SpanningsVastheidResult->UNmax = 2.25;
      k->SpanningsVastheidResult->Zcircuit = {0.3, 0.4};
      k->SpanningsVastheidResult->dUL1N = 4.6;
    }
  }
  TStringList Report() {
    TStringList lines;
    BuildStiffnessReport(*n.net, lines);
    return lines;
  }
};

// A set name of blanks counts as no name: the third line of the block is then empty. Once the set
// has a real name, its Set line stands in that place.
TEST(StiffnessReport, TheBlockOfTheTestLoad) {
  TStiffnessNet t(sbSVa, false);
  TStringList lines = t.Report();
  const std::string expected[] = {"",
                                  "Berekening  : spanningsvastheid",
                                  "",
                                  "Eén-fase-belasting:",
                                  "Fase        : L1",
                                  "P           : -3 kW",
                                  "Q           : 4 kvar",
                                  "S           : -5" + Sep() + "0 kVA",
                                  "cos phi     : 0" + Sep() + "600"};
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(lines[HeaderLines + static_cast<int>(i)], expected[i]) << i;
  // No power at all: S of 0 and no power factor; a named set has its line.
  t.n.net->SVResult->CalculationOptions.SV_Pasym[2] = 0;
  t.n.net->SVResult->CalculationOptions.SV_Qasym[2] = 0;
  t.n.net->SVResult->CalculationOptions.SV_SetNaam[2] = "Kookplaat";
  lines = t.Report();
  EXPECT_EQ(lines[HeaderLines + 2], "Set         : Kookplaat");
  EXPECT_NE(Find(lines, "S           : 0" + Sep() + "0 kVA"), -1);
  // With P and Q both 0 the power factor would be 0 / 0, so its line has to be absent, while S is
  // still printed as 0.
  for (int i = 0; i < lines.Count(); ++i) EXPECT_FALSE(lines[i].starts_with("cos phi")) << lines[i];
}

TEST(StiffnessReport, RowsOfTestLocationsAndOfASingleObjectRun) {
  const std::string name = PadWithTrailingSpaces("LS", 20) + " ";
  {
    TStiffnessNet t(sbSVa, false);
    const TStringList lines = t.Report();
    const int title = Find(lines, "KNOOPPUNTEN");
    ASSERT_NE(title, -1);
    EXPECT_EQ(lines[title + 1], "naam                 dULN,max dULN,max UN,max Zcircuit");
    // The 33 blanks are the four value cells of 8, 8, 6 and 8 columns with three spaces between
    // them. The node does have a result; without the mark in Storingen it keeps its row but shows
    // no values.
    EXPECT_EQ(lines[title + 4], name + std::string(33, ' '));  // not a test location
    t.lv->Storingen[bSV] = true;
    const TStringList located = t.Report();
    // The second column is the first as a percentage of the phase voltage: 400 / sqrt(3) is 230.94
    // V, so 11.5 V becomes 4.98 %. The impedance is shown as its magnitude, and 0.3 and 0.4 give
    // 0.5.
    EXPECT_EQ(located[title + 4], name + FormatFloatToWidth(8, 1, 11.5) + " " +
                                      FormatFloatToWidth(8, 2, 11.5 / (400 / std::sqrt(3.0)) * 100) + " " +
                                      FormatFloatToWidth(6, 1, 2.25) + " " + FormatFloatToWidth(8, 3, 0.5));
  }
  // No node is marked as a test location in this run, so the first four cells stay blank and the
  // three added columns stand alone: 4.6 V is 1.99 % of 230.94 V, and UN is 0 because nothing sets
  // it.
  TStiffnessNet t(sbSVa, true);
  const TStringList lines = t.Report();
  EXPECT_NE(Find(lines, "Object      : " + DescribeObject(t.lv, 5)), -1);
  const int title = Find(lines, "KNOOPPUNTEN");
  EXPECT_EQ(lines[title + 1], "naam                 dULN,max dULN,max UN,max Zcircuit     dULN     dULN     UN");
  // The low-voltage node shows what the single load causes there, the medium-voltage one not.
  EXPECT_EQ(lines[title + 4], name + std::string(33, ' ') + " " + FormatFloatToWidth(8, 1, 4.6) + " " +
                                  FormatFloatToWidth(8, 2, 4.6 / (400 / std::sqrt(3.0)) * 100) + " " +
                                  FormatFloatToWidth(6, 1, 0));
  EXPECT_EQ(lines[title + 5], PadWithTrailingSpaces("MS", 20) + " " + std::string(33, ' '));
}

// The station network puts three nodes, a source, a cable and a transformer on Blad 1. The fourth
// node is placed on the deleted sheet alone: that sheet gets no column, yet the node counts in the
// total, so the node row reads 3 and 4.
TEST(NetworkInfo, CountsPerKindAndSheet) {
  lf_test::TLFNet n;
  n.sheet->Naam = "Blad 1";
  TSheet* gone = CreateSheet(n.net);
  gone->Naam = "Weg";
  gone->Deleted = true;
  n.net->SheetLijst.push_back(gone);
  rapport_test::BuildStationNetwork(n, "Eind", "K1", 100);
  TKnooppunt* elsewhere = CreateNode(n.net);  // only on the deleted sheet
  n.net->KnoopLijst.push_back(elsewhere);
  AddNodePresentation(elsewhere, gone, 0, 0);
  for (TKnooppunt* k : n.net->KnoopLijst)
    for (TKardonObjectPresentatie* p : k->Presentaties) p->Present = true;
  for (TTak* b : n.net->TakLijst)
    for (TKardonObjectPresentatie* p : b->Presentaties) p->Present = true;
  // Elements are reached through their node, which is why they need a pass of their own after the
  // nodes and the branches.
  for (TKnooppunt* k : n.net->KnoopLijst)
    for (TElement* e : k->ElementLijst)
      for (TKardonObjectPresentatie* p : e->Presentaties) p->Present = true;
  TTabel table;
  BuildNetworkInfoTable(*n.net, table);
  EXPECT_EQ(table.Titel, "Info netwerk");
  EXPECT_EQ(table.VasteKolommen, 1);
  EXPECT_TRUE(table.Beschrijving.Count() >= 4 && table.Beschrijving[0].starts_with("Programma   :"));
  ASSERT_EQ(table.Kolommen.size(), 3u);  // kind, the sheet that is not deleted, total
  EXPECT_EQ(table.Kolommen[0].Naam, "Soort        \\        Blad");
  EXPECT_EQ(table.Kolommen[1].Naam, "Blad 1");
  EXPECT_EQ(table.Kolommen[2].Naam, "Totaal");
  // A row past the end of a column reads as empty, so a gap compares equal whether the table
  // stores an empty cell or leaves it out.
  const auto cell = [&](size_t column, size_t row) {
    return row < table.Cellen[column].size() ? table.Cellen[column][row] : std::string();
  };
  // Nodes; a gap; sources; a gap; cables and transformers.
  EXPECT_EQ(cell(0, 0), "Knooppunten");
  EXPECT_EQ(cell(1, 0), "3");
  EXPECT_EQ(cell(2, 0), "4");
  EXPECT_EQ(cell(0, 1), "");
  EXPECT_EQ(cell(0, 2), "Netvoedingen");
  EXPECT_EQ(cell(0, 3), "");
  EXPECT_EQ(cell(0, 4), "Kabels");
  EXPECT_EQ(cell(0, 5), "Transformatoren");
  EXPECT_EQ(cell(2, 5), "1");

  // A network without objects must give empty cells, not counts of 0 and not the names of the
  // kinds.
  TTabel empty;
  lf_test::TLFNet none;
  BuildNetworkInfoTable(*none.net, empty);
  for (const auto& column : empty.Cellen)
    for (const std::string& c : column) EXPECT_EQ(c, "");
}

// One low-voltage node with the run settings of year 5, to which each test adds its own cables
// before it calls Report.
struct TLoadedNet {
  lf_test::TLFNet n;
  TKnooppunt* lv = n.Node(0.4);
  TLoadedNet() {
    n.net->Valuta = "EUR";
    n.net->LSResult = new TLSNetwerkResult();
    n.net->LSResult->Control.Soort = sbLS;
    n.net->LSResult->Control.Jaar = 5;
    n.net->LSResult->CalculationOptions.LS_Umax = 253;
    n.net->LSResult->CalculationOptions.LS_Umin = 207;
  }
  // Gives the cable a far node of its own and puts the type name on its first cable part.
  // Investment and loss are amounts for the whole cable: the report adds them up without
  // multiplying by the length.
  TKabel* Cable(const char* type, double length, bool isNew, double investment, double loss) {
    TKabel* c = n.Cable(lv, n.Node(0.4), length);
    c->Kabeldelen.front()->Kabeltype->Naam = type;
    c->Nieuw = isNew;
    c->Resultaten.Include(bLS);
    c->LSResult = new TLSTakResult();
    c->LSResult->Kinvestering = investment;
    c->LSResult->Kverlies = loss;
    return c;
  }
  TStringList Report() {
    TStringList lines;
    BuildNetworkLoadReport(*n.net, lines);
    return lines;
  }
};

// All three cables count in the costs: 1000 + 500 + 300 = 1800 and 10 + 5 + 3 = 18, together 1818.
// The list of new cables joins those of the same type into one row, 100 + 50 = 150 m and 1000 +
// 500 = 1500 EUR.
TEST(NetworkLoadReport, BlockCostsAndNewCables) {
  TLoadedNet t;
  t.Cable("4x150 Al", 100, true, 1000, 10);
  t.Cable("4x150 Al", 50, true, 500, 5);
  t.Cable("4x95 Al", 30, false, 300, 3);  // not new: in the costs only
  const TStringList lines = t.Report();
  const std::string expected[] = {"",
                                  "Berekening  : netbelasting",
                                  "",
                                  "Eén jaar           : jaar 5",
                                  "Trapstanden        : niet aanpassen",
                                  "OV ontsteken       : nee",
                                  "Motoren starten    : nee",
                                  "",
                                  "Umax               : 253 V",
                                  "Umin               : 207 V"};
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(lines[HeaderLines + static_cast<int>(i)], expected[i]) << i;
  EXPECT_EQ(Find(lines, "WAARSCHUWINGEN"), -1);
  const int costs = Find(lines, "KOSTEN");
  ASSERT_NE(costs, -1);
  EXPECT_EQ(lines[costs + 2], "Totale kabelinvestering: " + FormatFloatToWidth(8, 0, 1800) + " EUR");
  EXPECT_EQ(lines[costs + 3], "Totale takverliezen    : " + FormatFloatToWidth(8, 0, 18) + " EUR");
  // The label in front of the amounts is 25 characters and the amounts are 8 wide, so the dashes
  // stand right above the total.
  EXPECT_EQ(lines[costs + 4], std::string(25, ' ') + "--------");
  EXPECT_EQ(lines[costs + 5], "Totaal                 : " + FormatFloatToWidth(8, 0, 1818) + " EUR");
  const int added = Find(lines, "NIEUWE KABELS");
  ASSERT_NE(added, -1);
  ASSERT_EQ(lines.Count(), added + 3);
  EXPECT_EQ(lines[added + 2], "150 m 4x150 Al ter waarde van 1500 EUR");
}

TEST(NetworkLoadReport, WarningsAndManyCableTypes) {
  TLoadedNet t;
  t.n.net->LSResult->Warnings.Add("let op");
  // More different types than a fixed table of 101 would hold: every one is listed.
  for (int i = 0; i < 103; ++i) t.Cable(("type " + std::to_string(i)).c_str(), 10, true, 1, 0);
  const TStringList lines = t.Report();
  const int warnings = Find(lines, "WAARSCHUWINGEN");
  ASSERT_NE(warnings, -1);
  EXPECT_EQ(lines[warnings + 1], "let op");
  const int added = Find(lines, "NIEUWE KABELS");
  ASSERT_NE(added, -1);
  // The title and one more line precede the rows, so 103 types end the report at added + 2 + 103.
  // The last row is the type added last, with the length and amount of its single cable.
  EXPECT_EQ(lines.Count(), added + 2 + 103);
  EXPECT_EQ(lines[lines.Count() - 1], "10 m type 102 ter waarde van 1 EUR");
}

}  // namespace
}  // namespace rekenrapporten_test
}  // namespace wexa
