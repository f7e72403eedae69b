// The network workbook: the bundled example with every option as the macro command sets
// them, read back by an independent reader, and the columns whose values are derived.
#include <gtest/gtest.h>

#include <numbers>

#include "core/calc/lftestnet.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/excelexport.h"
#include "core/exchange/netwerkwerkmap.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "exporttesthulp.h"
#include "platform/uifake.h"
#include "platform/workbook.h"

namespace wexa {
namespace netwerkwerkmap_test {
namespace {

using namespace export_test;

const nlohmann::json& Cell(const nlohmann::json& sheet, const std::string& at) { return sheet.at("cells").at(at); }

// The column of a caption in row 1 ("A", "B", ...); empty when the sheet has none.
std::string ColumnOf(const nlohmann::json& sheet, const std::string& caption) {
  for (const auto& [at, cell] : sheet.at("cells").items()) {
    const auto digits = at.find_first_of("0123456789");
    if (at.substr(digits) == "1" && cell.at("v") == caption) return at.substr(0, digits);
  }
  return {};
}

TEST(NetworkWorkbook, BundledExampleWithEveryOptionReadsBack) {
  const fs::path dir = TestFolder();
  TExample example(false);
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  CurrentExportOptions = TExportOptions{};
  const fs::path file = dir / "netwerk.xlsx";
  ASSERT_TRUE(ExportNetworkForMacro(*example.Net, file.string())) << (ui.Asked.empty() ? "" : ui.Asked.back().Text);
  EXPECT_EQ(CurrentExportOptions, TExportOptions{});  // the macro's options were only for its export
  EXPECT_EQ(CurrentExcelWorkbook(), nullptr);        // closed and let go
  EXPECT_TRUE(ui.Asked.empty());

  const auto book = ReadBackWorkbook(file);
  EXPECT_EQ(book.at("title"), "Wexa");
  EXPECT_EQ(book.at("formulas"), 0);
  const auto names = SheetNames(book);
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "Knooppunten");
  EXPECT_EQ(names[1], "Hoofdkabels");
  EXPECT_EQ(names[2], "Kabels");
  // Sheets come in the workbook's order; each named one appears at most once, after those before it.
  const std::vector<std::string> order = {"Knooppunten", "Hoofdkabels", "Kabels", "Verbindingen", "Links",
                                          "Smoorspoelen", "Transformatoren", "Speciale transformatoren",
                                          "Driewikkelingstransformatoren", "Netvoedingen", "Belastingen",
                                          "Aansluitingen", "Smeltveiligheden", "Vermogenschakelaars", "Profielen",
                                          "Bijzonderheden"};
  std::size_t last = 0;
  for (const std::string& n : names) {
    const auto at = std::find(order.begin(), order.end(), n);
    if (at == order.end()) continue;
    const std::size_t pos = static_cast<std::size_t>(at - order.begin());
    EXPECT_GE(pos, last) << n << " out of order";
    last = pos;
  }

  const auto& nodes = SheetNamed(book, "Knooppunten");
  EXPECT_EQ(nodes.at("freeze"), "F3");
  EXPECT_EQ(Cell(nodes, "A1").at("v"), "Nummer");
  EXPECT_TRUE(Cell(nodes, "A1").at("b"));
  EXPECT_EQ(Cell(nodes, "A1").at("h"), "right");
  EXPECT_EQ(Cell(nodes, "E2").at("v"), "V");
  EXPECT_TRUE(Cell(nodes, "E2").at("i"));
  EXPECT_EQ(Cell(nodes, "A3").at("t"), "n");
  EXPECT_EQ(Cell(nodes, "B3").at("t"), "s");
  EXPECT_EQ(Cell(nodes, "O1").at("v"), "GX");
  EXPECT_EQ(Cell(nodes, "O1").at("h"), "right");
  EXPECT_EQ(nodes.at("max_row"), example.Net->KnoopLijst.size() + 2);

  const auto& cables = SheetNamed(book, "Kabels");
  EXPECT_EQ(cables.at("freeze"), "D3");
  EXPECT_EQ(Cell(cables, "N1").at("v"), "Lengte");
  EXPECT_EQ(Cell(cables, "N2").at("v"), "m");
  EXPECT_TRUE(Cell(cables, "N2").at("i"));
  EXPECT_EQ(Cell(cables, "H3").at("t"), "s");  // the switch state as a word
  EXPECT_EQ(SheetNamed(book, "Hoofdkabels").at("freeze"), "A3");

  // The platform reader agrees on the sheets and a value.
  const TWorkbook ours = TWorkbook::Open(file);
  ASSERT_EQ(ours.SheetCount(), static_cast<int32_t>(names.size()));
  EXPECT_EQ(ours.Sheet(0).Name(), "Knooppunten");
  EXPECT_EQ(ours.Sheet(0).CellText(1, 2), example.Net->KnoopLijst.front()->Naam);
}

// A network built for the derived values.
struct TValueNet {
  lf_test::TLFNet n;
  TKnooppunt* mv;
  TKnooppunt* lv;
  TKnooppunt* a;
  TKnooppunt* b;
  TValueNet() {
    mv = n.Node(10.0);
    mv->Naam = "MS";
    lv = n.Node(0.4);
    lv->Naam = "LS";
    lv->k_H2 = 3;
    a = n.Node(0.4);
    a->Naam = "A";
    b = n.Node(0.4);
    b->Naam = "B";
    n.Transformer(mv, lv);
    TKabel* c1 = n.Cable(lv, a, 12.5);
    c1->Naam = "H1";
    TKabel* c2 = n.Cable(a, b, 1.0);
    c2->Naam = "h1";  // the same main cable in other case: 13.5 m
    TKabel* c3 = n.Cable(lv, b, 12.5);
    c3->Naam = "H2";
    TCondensator* cap = n.Add(CreateShuntCapacitor(lv), lv);
    cap->Naam = "C1";
    cap->Q = 0.1;
    cap->_Q = 0.05;
    cap->Unom = 0.4;
    lv->Bijzonderheden.Add("kleur=rood");
    a->Bijzonderheden.Add("Kleur=blauw");
    b->Bijzonderheden.Add("kleur=Rood");
    b->Bijzonderheden.Add("//bouwjaar=1975");
  }
};

TEST(NetworkWorkbook, DerivedValuesOfNodesMainCablesCapacitorsAndRemarks) {
  const fs::path dir = TestFolder();
  TValueNet v;
  CreateProgramOptions();
  ProgramOptions->Calc.Frequentie = 50;
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  CurrentExportOptions = TExportOptions{};
  CurrentExportOptions.Bijzonderheden = true;
  CurrentExportOptions.SaveAsFileNaam = (dir / "waarden.xlsx").string();
  CurrentExportOptions.Close = true;
  ASSERT_TRUE(ExportNetworkToExcel(*v.n.net, nullptr));
  const auto book = ReadBackWorkbook(dir / "waarden.xlsx");

  const auto& nodes = SheetNamed(book, "Knooppunten");
  const std::pair<const char*, double> unom[] = {{"E3", 10000}, {"E4", 231}};
  for (const auto& [at, volts] : unom) EXPECT_EQ(Cell(nodes, at).at("v"), volts) << at;
  EXPECT_EQ(Cell(nodes, "K4").at("v"), "L3");  // h2 of LS
  EXPECT_FALSE(nodes.at("cells").contains("K3"));
  const std::string kleur = ColumnOf(nodes, "kleur");
  ASSERT_FALSE(kleur.empty());
  EXPECT_EQ(Cell(nodes, kleur + "5").at("v"), "blauw");  // the remark column matches names without case

  const auto& mains = SheetNamed(book, "Hoofdkabels");
  EXPECT_EQ(Cell(mains, "A3").at("v"), "H1");
  EXPECT_EQ(Cell(mains, "D3").at("v"), 14);  // 12.5 + 1 m: 13.5, halves to even
  EXPECT_EQ(Cell(mains, "A4").at("v"), "H2");
  EXPECT_EQ(Cell(mains, "D4").at("v"), 12);  // 12.5 m

  const auto& caps = SheetNamed(book, "Condensatoren");
  const std::string q = ColumnOf(caps, "Q"), c = ColumnOf(caps, "C");
  EXPECT_EQ(Cell(caps, q + "2").at("v"), "kvar");
  EXPECT_EQ(Cell(caps, q + "3").at("v"), 50);
  EXPECT_EQ(Cell(caps, c + "3").at("v"), 1989.437);  // from the entered 0.1 Mvar at 0.4 kV, 50 Hz
  EXPECT_EQ(Cell(caps, ColumnOf(caps, "Passief filter") + "3").at("t"), "b");

  // The index of remarks gathers every spelling of a name under its first spelling.
  const auto& remarks = SheetNamed(book, "Bijzonderheden");
  EXPECT_EQ(remarks.at("freeze"), "A2");
  EXPECT_EQ(Cell(remarks, "A1").at("v"), "kleur");
  EXPECT_EQ(Cell(remarks, "A2").at("v"), "blauw");
  EXPECT_EQ(Cell(remarks, "A3").at("v"), "rood");
  EXPECT_FALSE(remarks.at("cells").contains("A4"));
  EXPECT_EQ(Cell(remarks, "B1").at("v"), "bouwjaar");
  EXPECT_EQ(Cell(remarks, "B2").at("v"), "1975");
  EXPECT_EQ(Cell(remarks, "B2").at("t"), "s");
  FreeProgramOptions();
}

// The PV sheet: the efficiency type's name has no unit, and the inverter's cos phi stands only
// for a fixed cos phi, not under Q(U).
TEST(NetworkWorkbook, ThePVInvertersCosPhiOnlyForAFixedCosPhi) {
  const fs::path dir = TestFolder();
  TValueNet v;
  TPV* qu = v.n.Add(CreatePV(v.lv), v.lv);
  qu->Naam = "PV Q(U)";
  qu->Inverter.Qregeling.Taktiek = 1;
  qu->Inverter.Qregeling.Cosref = 0.9;
  TPV* vast = v.n.Add(CreatePV(v.lv), v.lv);
  vast->Naam = "PV vast";
  vast->Inverter.Qregeling.Cosref = 0.95;
  CreateProgramOptions();
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  CurrentExportOptions = TExportOptions{};
  CurrentExportOptions.SaveAsFileNaam = (dir / "pv.xlsx").string();
  CurrentExportOptions.Close = true;
  ASSERT_TRUE(ExportNetworkToExcel(*v.n.net, nullptr));
  const auto book = ReadBackWorkbook(dir / "pv.xlsx");
  const auto& pv = SheetNamed(book, "Pv's");
  const std::string cos = ColumnOf(pv, "Inverter.cos phi"), rendement = ColumnOf(pv, "Inverter.Rendementtype");
  const std::string naam = ColumnOf(pv, "Naam");
  ASSERT_FALSE(cos.empty() || rendement.empty() || naam.empty());
  const auto leeg = [&](const std::string& at) {
    return !pv.at("cells").contains(at) || Cell(pv, at).at("v").is_null();
  };
  EXPECT_TRUE(leeg(rendement + "2"));  // no unit
  EXPECT_EQ(Cell(pv, rendement + "3").at("v"), "0,1 pu: 93 %; 1 pu: 97 %");
  EXPECT_EQ(Cell(pv, naam + "3").at("v"), "PV Q(U)");
  EXPECT_TRUE(leeg(cos + "3"));
  EXPECT_EQ(Cell(pv, naam + "4").at("v"), "PV vast");
  EXPECT_EQ(Cell(pv, cos + "4").at("v"), 0.95);
  FreeProgramOptions();
}

TEST(NetworkWorkbook, ManyRemarkNamesAndSkippedKinds) {
  const fs::path dir = TestFolder();
  TValueNet v;
  for (int i = 0; i < 250; ++i) v.a->Bijzonderheden.Add("naam" + std::to_string(i) + "=" + std::to_string(i));
  CreateProgramOptions();
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  CurrentExportOptions = TExportOptions{};
  CurrentExportOptions.Bijzonderheden = true;
  CurrentExportOptions.AllObjects = false;  // only selected objects: the selected node
  v.a->Selected = true;
  CurrentExportOptions.SaveAsFileNaam = (dir / "veel.xlsx").string();
  CurrentExportOptions.Close = true;
  ASSERT_TRUE(ExportNetworkToExcel(*v.n.net, nullptr));
  const TWorkbook book = TWorkbook::Open(dir / "veel.xlsx");
  ASSERT_EQ(book.Sheet(0).Name(), "Knooppunten");
  EXPECT_EQ(book.Sheet(0).LastRow(), 2);       // the one selected node
  EXPECT_EQ(book.Sheet(0).LastCol(), 16 + 200 - 1);  // 16 fixed and the first 200 names
  // The index has every name, in a later sheet.
  const TWorksheet& index = book.Sheet(book.SheetCount() - 1);
  EXPECT_EQ(index.Name(), "Bijzonderheden");
  EXPECT_EQ(index.LastCol(), 251 - 1);  // its "Kleur" and the 250 others
  FreeProgramOptions();
}

}  // namespace
}  // namespace netwerkwerkmap_test
}  // namespace wexa
