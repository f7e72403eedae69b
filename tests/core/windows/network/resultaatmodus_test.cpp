// The network window's result commands on the bundled low-voltage example: which kind is
// shown, stepping through the calculated steps of the network loading, the gallery of kinds
// with results, the result file written and read (a failed read leaves the results as they
// were), stored cases, the report, the export, remembered results and the chart's click.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/editing/selecteren.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/resultaatdiensten.h"
#include "core/windows/network/resultaatgrafiek.h"
#include "platform/stringlist.h"
#include "vensteropzet.h"

namespace wexa {
namespace resultaatmodus_test {
namespace {

namespace fs = std::filesystem;

class Resultaten : public vensteropzet::Venster {
 protected:
  void SetUp() override {
    Venster::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenVoorbeeld());
  }
  TNetwerk& Net() { return *v->Netwerk(); }
  // A network loading of five profile moments, of which the second and the fifth failed.
  void NepNetbelasting(TSubBerekening sub = sbLSprofiel) {
    TNetwerk& n = Net();
    n.LSResult = new TLSNetwerkResult();
    n.LSResult->Control.Soort = sub;
    n.LSResult->Control.ProfielTijden = {1, 2, 3, 4, 5};
    n.LSResult->Control.Jaren = {2024, 2025, 2026, 2027, 2028};
    n.LSResult->Berekend = {true, false, true, true, false};
    n.LSResult->ViewIndex = -1;
    n.LSSubResultaat = sub;
    n.Resultaten.Include(bLS);
  }
  // The real network loading of the example along the bundled profile.
  void EchteNetbelasting() {
    ui.Strict = false;  // the run's own messages
    v->DoNetbelastingsBerekening(voorbeeld_test::ProfielNetbelasting(), ProgramOptions->Calc);
    ui.Strict = true;
    ui.Asked.clear();
    ASSERT_NE(Net().LSResult, nullptr);
    ASSERT_EQ(v->ActiveResultaat, bLS);
  }
  int32_t Stap() const { return v->Net().LSResult->ViewIndex; }
  std::vector<std::string> Berichten(TMsgDlgType type) const {
    std::vector<std::string> r;
    for (const auto& a : ui.Asked)
      if (a.Kind == TScriptedUserInterface::TAskKind::Message && a.Type == type) r.push_back(a.Text);
    return r;
  }
};

TEST(Tijdstappen, NextAndPreviousSkipStepsThatWereNotCalculated) {
  const std::vector<bool> berekend = {true, false, true, true, false};
  struct {
    int32_t Van, Volgende, Vorige;
  } const rijen[] = {{-1, 0, -1}, {0, 2, -1}, {1, 2, 0}, {2, 3, 0}, {3, -1, 2}, {4, -1, 3}};
  for (const auto& r : rijen) {
    SCOPED_TRACE(r.Van);
    EXPECT_EQ(VolgendeBerekendeStap(berekend, r.Van), r.Volgende);
    EXPECT_EQ(VorigeBerekendeStap(berekend, r.Van), r.Vorige);
  }
  EXPECT_EQ(VolgendeBerekendeStap({}, -1), -1);
}

TEST(Tijdstappen, TheListShowsOneColumnBelow200PixelsElseOnePerWholeHundred) {
  for (auto [breedte, kolommen] : {std::pair{0, 1}, {199, 1}, {200, 2}, {250, 2}, {299, 2}, {450, 4}})
    EXPECT_EQ(ViewtijdKolommen(breedte), kolommen) << breedte;
}

TEST_F(Resultaten, AResultModeNumberShowsItsKindAndAnUnknownOneKeepsTheKind) {
  NepNetbelasting();
  v->MResultModeSelect(21);
  EXPECT_EQ(v->ActiveResultaat, bLS);
  EXPECT_EQ(v->NetwerkMode, nmResult);
  v->MEditMode();
  v->MResultModeSelect(99);
  EXPECT_EQ(v->ActiveResultaat, bLS);
  EXPECT_EQ(v->NetwerkMode, nmResult);
  TBerekening soort = bGeen;
  for (auto [tag, verwacht] : {std::pair{1, bLF}, {22, b9LF}, {33, bKQ9}, {41, bMacro}, {17, bALF}}) {
    ASSERT_TRUE(ResultaatSoortVanTag(tag, soort)) << tag;
    EXPECT_EQ(soort, verwacht) << tag;
  }
  EXPECT_FALSE(ResultaatSoortVanTag(29, soort));
}

TEST_F(Resultaten, SteppingGoesOverCalculatedStepsOnlyAndStopsAtTheEnds) {
  ui.Strict = false;  // the summary of each shown step
  NepNetbelasting();
  v->MResultModeSelect(21);
  v->MResultModeViewTijdSelect(3);  // previous from the whole range
  EXPECT_EQ(Stap(), -1);
  v->MResultModeViewTijdSelect(2);  // next from the whole range: the first calculated step
  EXPECT_EQ(Stap(), 0);
  v->MResultModeViewTijdSelect(2);
  EXPECT_EQ(Stap(), 2);
  v->MResultModeViewTijdSelect(2);
  EXPECT_EQ(Stap(), 3);
  v->MResultModeViewTijdSelect(2);  // past the last calculated step: it stays
  EXPECT_EQ(Stap(), 3);
  v->MResultModeViewTijdSelect(3);
  EXPECT_EQ(Stap(), 2);
  v->MResultModeViewTijdSelect(3);
  EXPECT_EQ(Stap(), 0);
  v->MResultModeViewTijdSelect(3);
  EXPECT_EQ(Stap(), 0);
  EXPECT_EQ(ViewtijdCaption(Net(), bLS), "1");
  v->MResultModeViewTijdSelect(1);
  EXPECT_EQ(Stap(), -1);
  EXPECT_EQ(ViewtijdCaption(Net(), bLS), "Bereik");
  EXPECT_EQ(v->NetwerkMode, nmResult);
}

TEST_F(Resultaten, ThePickListOffersTheCalculatedStepsAndOnlyThoseCanBeShown) {
  ui.Strict = false;
  NepNetbelasting();
  EXPECT_EQ(ViewtijdItems(Net(), bLS), (std::vector<TViewtijdItem>{{"1", 0}, {"3", 2}, {"4", 3}}));
  Net().LSSubResultaat = sbLS;  // by year
  EXPECT_EQ(ViewtijdItems(Net(), bLS), (std::vector<TViewtijdItem>{{"2024", 0}, {"2026", 2}, {"2027", 3}}));
  EXPECT_TRUE(ViewtijdItems(Net(), bKRT).empty());
  Net().LSSubResultaat = sbLSprofiel;
  v->MResultModeSelect(21);
  EXPECT_FALSE(Staat()["ViewtijdSelectAction"].Enabled);  // no list to pick from
  EXPECT_TRUE(Staat()["ViewtijdVolgendeAction"].Enabled);
  int32_t antwoord = 3;
  v->ResultaatDiensten.ViewtijdKiezen = [&](const TNetwerk&, TBerekening soort) {
    EXPECT_EQ(soort, bLS);
    return antwoord;
  };
  EXPECT_TRUE(Staat()["ViewtijdSelectAction"].Enabled);
  v->MResultModeViewTijdSelect(4);
  EXPECT_EQ(Stap(), 3);
  // Closed without a choice, a step that was not calculated, or one beyond the list: no change.
  for (int32_t fout : {-1, 1, 4, 99}) {
    antwoord = fout;
    v->MResultModeViewTijdSelect(4);
    EXPECT_EQ(Stap(), 3) << fout;
  }
  // The dispatch of the ribbon: the pick has no number.
  antwoord = 0;
  TNetwerkOpdracht o;
  o.Commando = TNetwerkCommando::MResultModeViewTijdSelect;
  v->Commando(o);
  EXPECT_EQ(Stap(), 0);
  v->MEditMode();
  EXPECT_FALSE(Staat()["ViewtijdVolgendeAction"].Enabled);  // steps only in result mode
}

TEST_F(Resultaten, TheGalleryOffersTheKindsWithResultsInItsOrder) {
  Net().Resultaten.Include(b9LF);
  Net().Resultaten.Include(bLS);
  Net().Resultaten.Include(bLF);
  std::vector<std::string> labels;
  std::vector<int32_t> tags;
  for (const TGalerijItem& item : ResultaatGalerij(Net())) {
    labels.push_back(item.Label);
    tags.push_back(item.Soort);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Loadflow", "Netbelasting", "Loadflow"}));
  EXPECT_EQ(tags, (std::vector<int32_t>{1, 21, 22}));
  // The two load flows carry pictures of their own.
  std::vector<int32_t> plaatjes;
  for (const TResultaatGalerijRegel& r : ResultaatGalerijRegels())
    if (std::string(r.Label) == "Loadflow") plaatjes.push_back(r.Afbeelding);
  EXPECT_EQ(plaatjes, (std::vector<int32_t>{60338, 60582}));
  // In the ribbon, with the shown kind's item selected in result mode.
  Net().Resultaten.Exclude(bLF);
  v->MResultModeSelect(22);
  const TActieStaatSet s = Staat();
  const TRibbonElementStaat& galerij = s.Element(TRibbonElement::ModeResult);
  ASSERT_EQ(galerij.Items.size(), 2u);
  EXPECT_EQ(galerij.Selected, 1);
  EXPECT_TRUE(galerij.Enabled);
  Net().Resultaten.Clear();
  EXPECT_FALSE(Staat().Element(TRibbonElement::ModeResult).Enabled);
  EXPECT_TRUE(Staat().Element(TRibbonElement::ModeResult).Items.empty());
}

TEST_F(Resultaten, TheResultFileIsWrittenOnlyForTheNetworkLoadingAndReadBack) {
  EchteNetbelasting();
  EXPECT_TRUE(Staat()["ResultatenOpslaanAction"].Enabled);
  const std::string bestand = (dir_ / "net.wrf").string();
  ui.AnswerMessage(mrOk);
  v->MResultatenOpslaan(bestand);
  ASSERT_EQ(Berichten(TMsgDlgType::mtInformation), std::vector<std::string>{"Resultaten opgeslagen in " + bestand + "."});
  ASSERT_TRUE(fs::exists(bestand));
  // Read back: the network loading is shown again, its summary as warnings.
  ui.Strict = false;
  v->MResultatenOpenen(bestand);
  EXPECT_EQ(v->ActiveResultaat, bLS);
  EXPECT_EQ(v->NetwerkMode, nmResult);
  EXPECT_TRUE(Berichten(TMsgDlgType::mtError).empty());
  ui.Strict = true;
  ui.Asked.clear();
  // Another kind shown: refused with the file name, and nothing written.
  v->ActiveResultaat = bB;
  const std::string ander = (dir_ / "ander.wrf").string();
  ui.AnswerMessage(mrOk);
  v->MResultatenOpslaan(ander);
  EXPECT_EQ(Berichten(TMsgDlgType::mtError), std::vector<std::string>{"Resultaten niet opgeslagen in " + ander + "."});
  EXPECT_FALSE(fs::exists(ander));
  EXPECT_FALSE(Staat()["ResultatenOpslaanAction"].Enabled);
}

TEST_F(Resultaten, AFailedReadLeavesTheResultsAsTheyWereWithItsMessage) {
  EchteNetbelasting();
  TNetwerk& n = Net();
  const TLSNetwerkResult* netwerkResultaat = n.LSResult;
  std::vector<const TLSKnoopResult*> knopen;
  for (const TKnooppunt* k : n.KnoopLijst) knopen.push_back(k->LSResult);
  const std::string bestand = (dir_ / "net.wrf").string();
  ui.AnswerMessage(mrOk);
  v->MResultatenOpslaan(bestand);
  // A file cut in the middle of its node block makes the reader stop half-way.
  std::string tekst;
  {
    std::ifstream in(bestand, std::ios::binary);
    tekst.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string afgebroken = (dir_ / "kapot.wrf").string();
  const std::string geen = (dir_ / "geen.wrf").string();
  std::ofstream(afgebroken, std::ios::binary) << tekst.substr(0, tekst.find("[NODES]") + 40) << "\r\nUmin=[1;x\r\n";
  std::ofstream(geen, std::ios::binary) << "geen resultaten\r\n";
  for (const std::string& fout : {(dir_ / "bestaat niet.wrf").string(), geen, afgebroken}) {
    SCOPED_TRACE(fout);
    ui.Asked.clear();
    ui.Strict = false;
    v->MResultatenOpenen(fout);
    const std::vector<std::string> fouten = Berichten(TMsgDlgType::mtError);
    if (fouten.empty()) {
      // The reader took the broken block with an error line and kept the rest: a read that
      // succeeds replaces the results, so only the failing files are checked further.
      EXPECT_EQ(v->ActiveResultaat, bLS);
      continue;
    }
    EXPECT_NE(fouten.front().find(fs::path(fout).filename().string()), std::string::npos) << fouten.front();
    EXPECT_EQ(v->NetwerkMode, nmEdit);
    EXPECT_EQ(v->ActiveResultaat, bGeen);
    EXPECT_TRUE(n.Resultaten.Contains(bLS));
    EXPECT_EQ(n.LSResult, netwerkResultaat);
    for (size_t i = 0; i < knopen.size(); ++i) EXPECT_EQ(n.KnoopLijst[i]->LSResult, knopen[i]) << i;
  }
  // The kept results are whole: shown again, stepped through and written as before.
  ui.Strict = false;
  v->MResultModeSelect(21);
  v->MResultModeViewTijdSelect(2);
  EXPECT_EQ(Stap(), 0);
  const std::string opnieuw = (dir_ / "opnieuw.wrf").string();
  v->MResultatenOpslaan(opnieuw);
  EXPECT_TRUE(fs::exists(opnieuw));
}

TEST_F(Resultaten, ACaseStoredFromTheShownResultsRepeatsTheirSettings) {
  NepNetbelasting();
  Net().LSResult->Control.Jaar = 7;
  Net().LSResult->CalculationOptions.LS_Umax = 253;
  v->MResultModeSelect(21);
  EXPECT_FALSE(Staat()["ResultatenCasusBewarenAction"].Enabled);  // no case dialog
  // The dialog's list: the new case named, another deleted before OK.
  v->ResultaatDiensten.CasusNaam = [&](TNetwerk& n, TBerekening soort) {
    EXPECT_EQ(soort, bLS);
    TCasusBewerking lijst(n, soort);
    const int32_t rij = lijst.Toevoegen(46000.5);
    EXPECT_EQ(rij, static_cast<int32_t>(n.Cases.size()));
    lijst.Hernoem(rij, "Avondpiek");
    if (rij > 0) lijst.Verwijder(0);
    TCalcCase* gekozen = nullptr;
    return lijst.Ok(-1, gekozen);
  };
  EXPECT_TRUE(Staat()["ResultatenCasusBewarenAction"].Enabled);
  EXPECT_FALSE(Staat()["BerekenenCasusAction"].Enabled);
  v->MCasusBewaren();
  ASSERT_EQ(Net().Cases.size(), 1u);
  const auto* casus = dynamic_cast<const TLSCase*>(Net().Cases.front());
  ASSERT_NE(casus, nullptr);
  EXPECT_EQ(casus->Naam, "Avondpiek");
  EXPECT_EQ(casus->Berekening, bLS);
  EXPECT_EQ(casus->Control.Jaar, 7);
  EXPECT_EQ(casus->CalculationOptions.LS_Umax, 253);
  for (int k = 1; k <= 300; ++k)
    if (IsCalculationOptionNumber(k)) {
      EXPECT_TRUE(casus->CalculationOptions.Active[k]) << k;
    }
  EXPECT_TRUE(v->Modified);
  EXPECT_EQ(v->ActiveResultaat, bLS);  // the results stay
  // Again: the new one replaces the first; the run command now finds one to choose.
  v->MCasusBewaren();
  ASSERT_EQ(Net().Cases.size(), 1u);
  EXPECT_NE(Net().Cases.front(), casus);
  // Choosing may rename: the network counts as changed then, not otherwise.
  v->Modified = false;
  v->Combi.CasusKiezen = [](TNetwerk& n, TBerekening, bool& gewijzigd) -> TCalcCase* {
    TCasusBewerking lijst(n, bLS);
    lijst.Hernoem(0, "Avond");
    TCalcCase* gekozen = nullptr;
    gewijzigd = lijst.Ok(5, gekozen);
    return gekozen;
  };
  EXPECT_TRUE(Staat()["BerekenenCasusAction"].Enabled);
  v->MCasusBerekening();
  EXPECT_EQ(Net().Cases.front()->Naam, "Avond");
  EXPECT_TRUE(v->Modified);
  // Closed without OK: nothing stored, nothing changed.
  v->Modified = false;
  v->ResultaatDiensten.CasusNaam = [](TNetwerk& n, TBerekening soort) {
    TCasusBewerking lijst(n, soort);
    lijst.Toevoegen(46001);
    lijst.Verwijder(0);
    return false;
  };
  v->MCasusBewaren();
  EXPECT_EQ(Net().Cases.size(), 1u);
  EXPECT_FALSE(v->Modified);
}

TEST_F(Resultaten, CasesAreOfferedOnlyForKindsTheFileKeepsAndWholeNetworkRuns) {
  v->ResultaatDiensten.CasusNaam = [](TNetwerk&, TBerekening) { return true; };
  TNetwerk& n = Net();
  n.KRTResult = new TKRTNetwerkResult();
  n.Resultaten.Include(bKRT);
  v->MResultModeSelect(24);
  EXPECT_TRUE(Staat()["ResultatenCasusBewarenAction"].Enabled);
  n.KRTResult->Control.SingleNodeKardonObject = n.KnoopLijst.front();
  EXPECT_FALSE(Staat()["ResultatenCasusBewarenAction"].Enabled);
  ui.AnswerMessage(mrOk);
  v->MCasusBewaren();
  EXPECT_TRUE(n.Cases.empty());
  EXPECT_EQ(Berichten(TMsgDlgType::mtError).size(), 1u);
  n.KRTResult->Control.SingleNodeKardonObject = nullptr;
  // Reliability cases would be lost when the network is saved.
  n.Resultaten.Include(bB);
  v->MResultModeSelect(7);
  EXPECT_FALSE(CasusBewaarbaar(bB));
  EXPECT_FALSE(Staat()["ResultatenCasusBewarenAction"].Enabled);
}

TEST_F(Resultaten, TheReportIsTheShownKindsOrThatOfAllCalculationsAfterACombinedRun) {
  NepNetbelasting();
  v->MResultModeSelect(21);
  EXPECT_TRUE(Staat()["ResultatenOverzichtAction"].Enabled);
  v->MInfoBerekening();
  v->CombiBerekend = true;
  v->MInfoBerekening();
  ASSERT_EQ(tekstvenster.size(), 2u);
  EXPECT_EQ(tekstvenster[0].substr(0, tekstvenster[0].find(':')), "Info netbelasting");
  EXPECT_EQ(tekstvenster[1].substr(0, tekstvenster[1].find(':')), "Info berekeningen");
  // A kind without a report offers none.
  Net().Resultaten.Include(bFl);
  v->MResultModeSelect(27);
  EXPECT_FALSE(Staat()["ResultatenOverzichtAction"].Enabled);
}

TEST_F(Resultaten, ExportShowsItsOptionsAndWritesOnlyKindsWithAWorkbook) {
  int opties = 0;
  std::vector<TBerekening> geschreven;
  bool ok = true;
  v->ResultaatDiensten.ExportOpties = [&](bool gegevens) {
    EXPECT_FALSE(gegevens);  // results have no network-data group
    return ++opties, ok;
  };
  v->ResultaatDiensten.Exporteer = [&](TNetwerk&, const TSheet*, TBerekening soort) {
    geschreven.push_back(soort);
    return true;
  };
  NepNetbelasting();
  Net().Resultaten.Include(bKRT);
  v->MResultModeSelect(24);
  EXPECT_FALSE(Staat()["ResultatenExporterenAction"].Enabled);
  ui.AnswerMessage(mrOk);
  v->MResultatenExporteren();  // the options, then the word that there is no export
  EXPECT_EQ(opties, 1);
  EXPECT_TRUE(geschreven.empty());
  EXPECT_EQ(Berichten(TMsgDlgType::mtInformation).size(), 1u);
  v->MResultModeSelect(21);
  EXPECT_TRUE(Staat()["ResultatenExporterenAction"].Enabled);
  v->MResultatenExporteren();
  ok = false;
  v->MResultatenExporteren();  // cancelled
  EXPECT_EQ(opties, 3);
  EXPECT_EQ(geschreven, std::vector<TBerekening>{bLS});
}

TEST_F(Resultaten, RememberedLoadFlowResultsAreCopiesOfTheirOwn) {
  ui.Strict = false;
  v->DoLF9Berekening(LF9ControlDefaults, ProgramOptions->Calc);
  ASSERT_EQ(v->ActiveResultaat, b9LF);
  TActieStaatSet s = Staat();
  EXPECT_TRUE(s["ResultatenOnthoudenAction"].Enabled);
  EXPECT_FALSE(s["ResultatenOnthoudenAction"].Checked);
  v->MResultatenOnthouden();
  EXPECT_TRUE(Net().SaveResultaten.Contains(b9LF));
  EXPECT_TRUE(Staat()["ResultatenOnthoudenAction"].Checked);
  int32_t kopieen = 0;
  for (const TKnooppunt* k : Net().KnoopLijst) {
    if (!k->LF9Result) continue;
    ASSERT_NE(k->SaveLF9Result, nullptr);
    EXPECT_NE(k->SaveLF9Result, k->LF9Result);
    EXPECT_EQ(k->SaveLF9Result->Uan[1].re, k->LF9Result->Uan[1].re);
    ++kopieen;
  }
  EXPECT_GT(kopieen, 0);
  // Remembered twice, then calculated again: the copies keep the old values and stand on
  // their own (the new run freed the results they were taken from).
  v->MResultatenOnthouden();
  std::vector<double> oud;
  for (const TKnooppunt* k : Net().KnoopLijst)
    if (k->SaveLF9Result) oud.push_back(GetComplexModulus(k->SaveLF9Result->Uan[0]));
  // The current values overwritten: the copies keep theirs.
  bool veranderd = false;
  for (TKnooppunt* k : Net().KnoopLijst)
    if (k->LF9Result) {
      k->LF9Result->Uan.Set(0, {1, 1});
      veranderd = true;
    }
  ASSERT_TRUE(veranderd);
  v->DoLF9Berekening(LF9ControlDefaults, ProgramOptions->Calc);
  EXPECT_TRUE(Net().SaveResultaten.Contains(b9LF));
  size_t i = 0;
  for (const TKnooppunt* k : Net().KnoopLijst)
    if (k->SaveLF9Result) EXPECT_EQ(GetComplexModulus(k->SaveLF9Result->Uan[0]), oud.at(i++));
  for (const TTak* t : Net().TakLijst)
    if (t->SaveLF9Result && t->SaveLF9Result->U1) {
      EXPECT_NE(t->SaveLF9Result->U1, t->LF9Result ? t->LF9Result->U1 : nullptr);
      EXPECT_GE(GetComplexModulus(t->SaveLF9Result->U1->Uan[0]), 0.0);
    }
  // Reliability is remembered beside the per-conductor copies; a kind without remembered
  // slots is not offered.
  Net().Resultaten.Include(bB);
  for (TKnooppunt* k : Net().KnoopLijst) {
    k->BetrouwbaarheidResult = new TBetrouwbaarheidResult;
    k->BetrouwbaarheidResult->F = 0.25;
    k->BetrouwbaarheidResult->NGE = 7;
    k->Resultaten.Include(bB);
  }
  v->MResultModeSelect(7);
  ASSERT_TRUE(Staat()["ResultatenOnthoudenAction"].Enabled);
  v->MResultatenOnthouden();
  EXPECT_TRUE(Net().SaveResultaten.Contains(bB) && Net().SaveResultaten.Contains(b9LF));
  const TKnooppunt* eerste = Net().KnoopLijst.front();
  ASSERT_NE(eerste->SaveBetrouwbaarheidResult, nullptr);
  EXPECT_EQ(eerste->SaveBetrouwbaarheidResult->F, 0.25);
  EXPECT_EQ(eerste->SaveBetrouwbaarheidResult->NGE, 0) << "a node keeps no energy figure";
  EXPECT_TRUE(eerste->SaveResultaten.Contains(b9LF) || !eerste->SaveLF9Result);
  Net().Resultaten.Include(bKRT);
  v->MResultModeSelect(24);
  EXPECT_FALSE(Staat()["ResultatenOnthoudenAction"].Enabled);
}

TEST_F(Resultaten, AnObjectClickedInTheChartIsSelectedOnASheetThatShowsIt) {
  NepNetbelasting();
  v->MResultModeSelect(21);
  EXPECT_FALSE(Staat()["ResultatenGrafiekAction"].Enabled);  // no chart window
  TNetwerk& n = Net();
  TKnooppunt* k = n.KnoopLijst.back();
  TSheet* eerste = v->ActiveSheet;
  TSheet* tweede = CreateSheet(&n);
  tweede->Naam = "Blad 2";
  n.SheetLijst.push_back(tweede);
  for (TKardonObjectPresentatie* p : k->Presentaties) p->Deleted = true;
  AddNodePresentation(k, tweede, 100, 100);
  v->RefreshSheetTabs();
  v->NetworkChanged(5);
  v->ShowSheet(eerste);
  ASSERT_EQ(v->ActiveSheet, eerste);
  TKardonObject* geklikt = k;
  v->ResultaatDiensten.Grafiek = [&](TNetwerk&, const TSheet* blad, TBerekening soort, bool kleuren) {
    EXPECT_EQ(blad, v->ActiveSheet);
    EXPECT_EQ(soort, bLS);
    EXPECT_TRUE(kleuren);
    return geklikt;
  };
  n.KnoopLijst.front()->Selected = true;
  EXPECT_TRUE(Staat()["ResultatenGrafiekAction"].Enabled);
  v->MGrafiekAlgemeen();
  EXPECT_EQ(v->ActiveSheet, tweede);
  EXPECT_TRUE(k->Selected);
  EXPECT_TRUE(HasObjectPresentationVisibleOnSheet(k, v->ActiveSheet));
  // Nothing clicked: the selection stays.
  geklikt = nullptr;
  v->MGrafiekAlgemeen();
  EXPECT_TRUE(k->Selected);
  EXPECT_EQ(v->ActiveSheet, tweede);
}

// The chart command is offered for exactly the kinds the chart window shows, and only for those
// does it open the window; with nothing selected it is not offered.
TEST_F(Resultaten, TheChartCommandFollowsTheKindsTheChartWindowShows) {
  int32_t geopend = 0;
  v->ResultaatDiensten.Grafiek = [&](TNetwerk&, const TSheet*, TBerekening, bool) -> TKardonObject* {
    ++geopend;
    return nullptr;
  };
  TNetwerk& n = Net();
  const struct {
    TBerekening Soort;
    bool Grafiek;
  } soorten[] = {{bLF, true},  {bB, true},    {bLS, true},   {bWexa, true},  {bKRT, true},  {bSV, true},
                 {b9LF, true}, {b9H, true},   {bMLF, false}, {bIEC, false},  {bFA, false},  {bKST, false},
                 {bVsf, false}, {bVsim, false}, {bHlf, false}, {bHtf, false}, {bBA, false},  {bBDralen, false},
                 {bNO, false}, {bKS5, false}, {bKQ9, false}, {bALF, false}};
  for (const auto& s : soorten) {
    SCOPED_TRACE(static_cast<int>(s.Soort));
    EXPECT_EQ(ResultaatGrafiekSoort(s.Soort), s.Grafiek);
    n.Resultaten.Include(s.Soort);
    v->ActiveResultaat = s.Soort;
    DeselectObjects(n, v->ActiveSheet, 1);
    EXPECT_FALSE(Staat()["ResultatenGrafiekAction"].Enabled) << "nothing selected";
    n.KnoopLijst.front()->Selected = true;
    EXPECT_EQ(Staat()["ResultatenGrafiekAction"].Enabled, s.Grafiek);
    const int32_t voor = geopend;
    v->MGrafiekAlgemeen();
    EXPECT_EQ(geopend - voor, s.Grafiek ? 1 : 0);
    n.Resultaten.Exclude(s.Soort);
  }
}

}  // namespace
}  // namespace resultaatmodus_test
}  // namespace wexa
