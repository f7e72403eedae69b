// The window's import of a workbook on the bundled example: the changes and the objects the
// import adds are one undo step that gives back the saved text exactly, and a workbook that
// cannot be read changes nothing and says why.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/exchange/excelexport.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/options.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/workbook.h"
#include "platform/workbookwriter.h"
#include "vensteropzet.h"

namespace wexa {
namespace importeren_test {
namespace {

using vensteropzet::Venster;

class ImporterenOpVoorbeeld : public Venster {
 protected:
  void SetUp() override {
    Venster::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
    voor = BuildNetworkTextW7_15(v->Net());
  }
  // A low-voltage node of the example that carries elements, to rename and to load.
  TKnooppunt* Laagspanningsknoop() const {
    for (TKnooppunt* k : v->Net().KnoopLijst)
      if (k->Unom < 1 && !k->Naam.empty()) return k;
    return nullptr;
  }
  std::string Werkmap(const std::string& oud, const std::string& nieuw) const {
    TWritableWorkbook book;
    TWritableSheet& knopen = book.AddSheet("Knooppunten");
    knopen.SetText(0, 0, "$NAAM");
    knopen.SetText(1, 0, "NAAM");
    knopen.SetText(0, 1, oud);
    knopen.SetText(1, 1, nieuw);
    TWritableSheet& lasten = book.AddSheet("Belastingen");
    lasten.SetText(0, 0, "$NAAM+");
    lasten.SetText(1, 0, "$KNOOPPUNT");
    lasten.SetText(2, 0, "P");
    lasten.SetText(3, 0, "COS");
    lasten.SetText(0, 1, "Geimporteerd");
    lasten.SetText(1, 1, nieuw);
    lasten.SetNumber(2, 1, 0.005);
    lasten.SetNumber(3, 1, 0.95);
    const std::string file = (dir_ / "import.xlsx").string();
    book.Save(file);
    return file;
  }
  std::string voor;
};

TEST_F(ImporterenOpVoorbeeld, ChangesAndAddedObjectsAreOneUndoStep) {
  TKnooppunt* k = Laagspanningsknoop();
  ASSERT_NE(k, nullptr);
  const std::string oud = k->Naam;
  const std::size_t elementen = k->ElementLijst.size();
  const std::string file = Werkmap(oud, "Hernoemd");
  ui.Strict = false;  // the summary boxes are answered OK
  TNetwerkOpdracht o{.Commando = TNetwerkCommando::MImporteer, .Bestanden = {file}};
  v->Commando(o);
  EXPECT_EQ(k->Naam, "Hernoemd");
  ASSERT_EQ(k->ElementLijst.size(), elementen + 1);
  EXPECT_EQ(k->ElementLijst.back()->Naam, "Geimporteerd");
  EXPECT_TRUE(v->Modified);
  ASSERT_GE(v->UndoSessions.size(), 2u);  // the edits and the created load
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Importeren");
  bool samenvatting = false;
  for (const auto& a : ui.Asked) samenvatting = samenvatting || a.Text.find("records verwerkt") != std::string::npos;
  EXPECT_TRUE(samenvatting);
  const std::string na = BuildNetworkTextW7_15(v->Net());

  v->MEditUndo(0);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), voor);
  v->MEditRedo(0);
  EXPECT_TRUE(v->RedoSessions.empty());
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), na);
}

TEST_F(ImporterenOpVoorbeeld, AWorkbookThatCannotBeReadChangesNothing) {
  const std::string kapot = (dir_ / "kapot.xlsx").string();
  for (const std::string& file : {(dir_ / "weg.xlsx").string(), kapot}) {
    if (file == kapot) {
      std::FILE* f = std::fopen(file.c_str(), "wb");
      std::fputs("geen werkmap", f);
      std::fclose(f);
    }
    ui.AnswerMessage(mrCancel);
    TNetwerkOpdracht o{.Commando = TNetwerkCommando::MImporteer, .Bestanden = {file}};
    v->Commando(o);
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError) << file;
    EXPECT_EQ(ui.Pending(), 0u);
    EXPECT_TRUE(v->UndoSessions.empty());
    EXPECT_FALSE(v->Modified);
    EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), voor);
  }
}

// The export writes the workbook only after OK of the options with the network-data group, and
// leaves the network as it was; without the options dialog the command is off.
TEST_F(ImporterenOpVoorbeeld, TheExportWritesTheNetworkAfterTheOptions) {
  EXPECT_FALSE(Staat()["FileExporterenAction"].Enabled);
  const std::string file = (dir_ / "netwerk.xlsx").string();
  bool ok = false;
  int gevraagd = 0;
  v->ResultaatDiensten.ExportOpties = [&](bool gegevens) {
    EXPECT_TRUE(gegevens);
    ++gevraagd;
    CurrentExportOptions = TExportOptions{};
    CurrentExportOptions.AllSheets = CurrentExportOptions.AllObjects = true;
    CurrentExportOptions.SaveAsFileNaam = file;
    CurrentExportOptions.Close = true;
    return ok;
  };
  EXPECT_TRUE(Staat()["FileExporterenAction"].Enabled);
  ui.Strict = false;
  v->Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MExporteerNetwerk});
  EXPECT_EQ(gevraagd, 1);
  EXPECT_FALSE(std::filesystem::exists(file));  // cancelled: nothing written
  ok = true;
  v->Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MExporteerNetwerk});
  ASSERT_TRUE(std::filesystem::exists(file));
  const TWorkbook book = TWorkbook::Open(file);
  bool knopen = false;
  for (int32_t i = 0; i < book.SheetCount(); ++i) knopen = knopen || book.Sheet(i).Name() == "Knooppunten";
  EXPECT_TRUE(knopen);
  EXPECT_EQ(BuildNetworkTextW7_15(v->Net()), voor);
  EXPECT_FALSE(v->Modified);
  CurrentExportOptions = TExportOptions{};
}

// After the new-network wizard the window builds what it described, with the options'
// currency; a wizard that builds nothing still leaves a sheet to draw on.
TEST_F(ImporterenOpVoorbeeld, TheWizardBuildsTheNewNetwork) {
  ProgramOptions->Valuta = "EUR";
  for (bool bouwt : {true, false}) {
    TNetwerkVenster w;
    w.SetDrawingSize(800, 600);
    w.Tools.WizardUit = [&](TNetwerk& n) {
      if (!bouwt) return false;
      TSheet* blad = CreateSheet(&n);
      blad->Naam = "Wizard";
      n.SheetLijst.push_back(blad);
      return true;
    };
    w.Commando(TNetwerkOpdracht{.Commando = TNetwerkCommando::MImporteer});
    EXPECT_EQ(w.Net().Valuta, "EUR");
    ASSERT_EQ(w.Net().SheetLijst.size(), 1u) << bouwt;
    EXPECT_EQ(w.ActiveSheet, w.Net().SheetLijst.front());
    EXPECT_EQ(w.Net().SheetLijst.front()->Naam, bouwt ? "Wizard" : w.Net().SheetLijst.front()->Naam);
  }
  ProgramOptions->Valuta.clear();
}

}  // namespace
}  // namespace importeren_test
}  // namespace wexa
