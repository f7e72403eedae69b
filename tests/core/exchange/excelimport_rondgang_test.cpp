// The network workbook of the bundled example, with its number columns marked as
// identifying, imported into a copy whose names and places were changed: the copy then
// saves to the same file as the original.
#include <gtest/gtest.h>

#include "core/editing/tekenhaken.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/netwerkwerkmap.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "exporttesthulp.h"
#include "platform/uifake.h"
#include "platform/workbook.h"
#include "platform/workbookwriter.h"

namespace wexa {
namespace excelimport_rondgang_test {
namespace {

using namespace export_test;

std::string SavedWithoutSelection(TNetwerk& net, const fs::path& file) {
  for (TKnooppunt* n : net.KnoopLijst) n->Selected = false;
  for (TTak* t : net.TakLijst) t->Selected = false;
  EXPECT_TRUE(SaveNetworkFile(net, file.string(), 0, false));
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ImportRoundTrip, ExportedWorkbookRestoresTheChangedFields) {
  const fs::path dir = TestFolder();
  TScriptedUserInterface ui;
  ui.Strict = false;
  TUserInterfaceScope scope(ui);
  const fs::path exported = dir / "netwerk.xlsx";
  std::string original;
  {
    TExample example(false);
    CurrentExportOptions = TExportOptions{};
    ASSERT_TRUE(ExportNetworkForMacro(*example.Net, exported.string()));
    original = SavedWithoutSelection(*example.Net, dir / "origineel.wnf");
  }

  // The node and cable sheets, their number column identifying the rows, and the house
  // connections by name (the other sheets have importers of their own, which would ask for
  // identifying columns too).
  const TWorkbook written = TWorkbook::Open(exported);
  TWritableWorkbook book;
  int32_t marked = 0;
  for (int32_t i = 0; i < written.SheetCount(); ++i) {
    const TWorksheet& from = written.Sheet(i);
    if (from.Name() != "Knooppunten" && from.Name() != "Kabels" && from.Name() != "Aansluitingen") continue;
    TWritableSheet& sheet = book.AddSheet(from.Name());
    from.ForEachCell([&sheet](int32_t col, int32_t row, const TCellValue& v) {
      if (v.Kind == TCellKind::Number) sheet.SetNumber(col, row, v.Number);
      if (v.Kind == TCellKind::Text) sheet.SetText(col, row, v.Text);
      if (v.Kind == TCellKind::Boolean) sheet.SetBoolean(col, row, v.Number != 0);
      if (v.Kind == TCellKind::Date) sheet.SetDate(col, row, v.Number);
    });
    if (from.Name() == "Aansluitingen") {
      sheet.SetText(1, 0, "$NAAM");
      // The sheet writes the phases as words; the import reads the number of the model.
      for (int32_t col = 0; col <= from.LastCol(); ++col)
        if (from.Cell(col, 0).Text == "Fasen") sheet.SetText(col, 0, "Fasen als tekst");
    } else {
      sheet.SetText(0, 0, "$NUMMER");
    }
    ++marked;
  }
  ASSERT_EQ(marked, 3);
  const fs::path import = dir / "import.xlsx";
  book.Save(import);

  TExample copy(false);
  ASSERT_FALSE(copy.Net->KnoopLijst.empty());
  for (TKnooppunt* n : copy.Net->KnoopLijst) {
    n->Naam = "x" + n->Naam;
    n->GX += 5;
    n->GY = 0.5;
  }
  int32_t cables = 0;
  for (TTak* t : copy.Net->TakLijst) {
    if (GetBranchKindCode(t) != tkKabel) continue;
    t->Naam = "kabel?";
    ++cables;
  }
  ASSERT_GT(cables, 0);
  int32_t houses = 0;
  for (TKnooppunt* n : copy.Net->KnoopLijst)
    for (TElement* e : n->ElementLijst) {
      if (GetElementKindCode(e) != ekAansluiting) continue;
      auto* a = static_cast<TAansluiting*>(e);
      a->Koken.P += 0.001;
      ++houses;
    }
  ASSERT_GT(houses, 0);
  ASSERT_NE(SavedWithoutSelection(*copy.Net, dir / "gewijzigd.wnf"), original);

  TUndoList undo;
  TStringList errors, warnings, summary, changes;
  const TTekenHaken hooks;
  ASSERT_TRUE(ImporteerExcel(import.string(), *copy.Net, nullptr, undo, errors, warnings, summary, changes, hooks));
  EXPECT_EQ(errors.Count(), 0) << errors.Text();
  EXPECT_EQ(SavedWithoutSelection(*copy.Net, dir / "hersteld.wnf"), original);
}

}  // namespace
}  // namespace excelimport_rondgang_test
}  // namespace wexa
