// The window's file menu as a user goes through it: what opening tells and asks (the comment,
// objects on no sheet, the currency of the prices), the history questions before saving, the
// print preview and print of the window's view, and the network report to every destination.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/attributes/rapportdefinities.h"
#include "core/exchange/bladkopie.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/exporttesthulp.h"
#include "core/exchange/netwerkrapport.h"
#include "core/exchange/rekenrapporten.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/windows/main/bureaubladbestand.h"
#include "platform/testpng.h"
#include "vensteropzet.h"

namespace wexa {
namespace bestandsmenu_test {
namespace {

namespace fs = std::filesystem;
using vensteropzet::Venster;

class Bestandsmenu : public Venster {
 protected:
  // The example written anew with a comment, one element on no sheet and its cable prices in
  // the currency given (empty: none named), then opened with the questions after opening.
  void OpenAangepast(const std::string& valuta) {
    OpenVoorbeeld();
    TNetwerk& n = *v->Netwerk();
    n.Commentaar.Add("Tweede uitbreiding 2024");
    // An element drawn on another sheet than its node: the reader leaves it on no sheet.
    for (TKnooppunt* k : n.KnoopLijst)
      if (!k->ElementLijst.empty() && !k->ElementLijst[0]->Presentaties.empty()) {
        k->ElementLijst[0]->Presentaties[0]->Sheet = n.SheetLijst.at(1);
        break;
      }
    for (TTak* t : n.TakLijst)
      if (GetBranchKindCode(t) == tkKabel)
        for (TKabeldeel* d : static_cast<TKabel*>(t)->Kabeldelen) d->Kabeltype->Prijs = 100;
    n.Valuta = valuta;
    const std::string bestand = (dir_ / "aangepast.wnf").string();
    TStringList m;
    ASSERT_TRUE(SaveNetworkFile(n, bestand, FormatVersionCurrent, false, &m));
    v = std::make_unique<TNetwerkVenster>();
    v->SetDrawingSize(800, 600);
    v->Omgeving.BewerkTekst = [this](const std::string& caption, TStringList& lines, const std::string&) {
      bewerkt.push_back(caption + ":" + (lines.Count() > 0 ? lines[0] : std::string()));
      return true;
    };
    ui.Strict = false;
    ProgramOptions->ToonCommentaar = true;
    ProgramOptions->Valuta = "EUR";
    ASSERT_TRUE(v->MOpenNetwerk(bestand, 1));
  }
  bool Gevraagd(const std::string& deel) const {
    for (const auto& a : ui.Asked)
      if (a.Text.find(deel) != std::string::npos) return true;
    return false;
  }
  double EenPrijs() const {
    for (TTak* t : v->Net().TakLijst)
      if (GetBranchKindCode(t) == tkKabel) return static_cast<TKabel*>(t)->Kabeldelen.at(0)->Kabeltype->Prijs;
    return -1;
  }
  std::vector<std::string> bewerkt;
};

TEST_F(Bestandsmenu, OpeningShowsTheCommentWarnsOfUnplacedObjectsAndAsksTheCurrency) {
  ui.AnswerPick(true, {5});  // the sixth currency offered: NLG
  ASSERT_NO_FATAL_FAILURE(OpenAangepast(""));
  ASSERT_FALSE(bewerkt.empty());
  EXPECT_EQ(bewerkt[0].rfind("Commentaar:", 0), 0u);
  EXPECT_TRUE(Gevraagd("aangepast.wnf bevat 1 ongeplaatste objecten.\nDoe Start | Bewerken | Grafisch | Plaatsen"));
  bool valuta = false;
  for (const auto& a : ui.Asked) valuta = valuta || (a.Kind == TScriptedUserInterface::TAskKind::Pick && a.Text == "Valuta");
  EXPECT_TRUE(valuta);
  // The guilders are converted to the program's euros.
  EXPECT_EQ(v->Net().Valuta, "EUR");
  EXPECT_DOUBLE_EQ(EenPrijs(), 45);
  // Reading the comment and confirming it changes nothing.
  EXPECT_FALSE(v->Modified);
  EXPECT_TRUE(v->UndoSessions.empty());
}

TEST_F(Bestandsmenu, PricesInAnUnknownCurrencyAreKeptWithAWarning) {
  ASSERT_NO_FATAL_FAILURE(OpenAangepast("XYZ"));
  EXPECT_TRUE(Gevraagd("De prijzen in het netwerk konden niet automatisch geconverteerd worden van XYZ naar EUR."));
  EXPECT_DOUBLE_EQ(EenPrijs(), 100);
}

TEST_F(Bestandsmenu, TheHistoryQuestionsComeBeforeEverySaveAndDoNotStopIt) {
  OpenVoorbeeld();
  v->Netwerk()->Eigenschappen.HistorieVragen = true;
  std::vector<int32_t> modi;
  v->NetwerkDialogen.Eigenschappen = [&](TNetwerk&, int32_t mode) {
    modi.push_back(mode);
    return false;
  };
  const fs::path bestand = dir_ / "lv-example.wnf";
  fs::remove(bestand);
  v->MBewaarNetwerk();
  EXPECT_TRUE(v->NetwerkBewaard);
  EXPECT_TRUE(fs::exists(bestand));
  const fs::path ander = dir_ / "ander.wnf";
  ui.AnswerSaveFileFilter(true, ander.string(), 1);
  v->MBewaarAlsNetwerk();
  EXPECT_TRUE(fs::exists(ander));
  EXPECT_EQ(modi, (std::vector<int32_t>{1, 1}));
}

// The preview gets the active sheet, whole or its selection, after the footer's extra comment;
// print screen gets the part of the sheet the window shows. Both through the window's commands.
TEST_F(Bestandsmenu, PrintPreviewAndPrintScreenReachTheirDevicesOrSayWhy) {
  OpenVoorbeeld();
  int printer = 0;
  std::vector<TAfdrukPagina> voorbeeld;
  TRect deel{};
  bool heel = true;
  auto opdracht = [&](TNetwerkCommando c, bool hele) {
    TNetwerkOpdracht o;
    o.Commando = c;
    o.Printer = &printer;
    o.Vlag = hele;
    v->Commando(o);
  };
  // Unwired: a message, not silence.
  ui.AnswerMessage(mrCancel);
  opdracht(TNetwerkCommando::MPlotPreview, true);
  ui.AnswerMessage(mrCancel);
  opdracht(TNetwerkCommando::MPrintScreen, true);
  EXPECT_EQ(ui.Pending(), 0u);
  v->Omgeving.Afdrukvoorbeeld = [&](void* p, const std::vector<TAfdrukPagina>& paginas, std::string&) {
    EXPECT_EQ(p, &printer);
    voorbeeld = paginas;
    return true;
  };
  v->Omgeving.PrintScherm = [&](void* p, const TRect& r, bool hele, std::string& melding) {
    EXPECT_EQ(p, &printer);
    deel = r;
    heel = hele;
    melding = "papier op";
    return false;
  };
  opdracht(TNetwerkCommando::MPlotPreview, false);
  EXPECT_EQ(voorbeeld, (std::vector<TAfdrukPagina>{{v->ActiveSheet, bGeen, false}}));
  // The window's view, and a failure with its reason.
  ui.AnswerMessage(mrCancel);
  opdracht(TNetwerkCommando::MPrintScreen, false);
  EXPECT_FALSE(heel);
  EXPECT_EQ(deel.Left, v->WorldPoint(0, 0).X);
  EXPECT_EQ(deel.Bottom, v->WorldPoint(800, 600).Y);
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_NE(ui.Asked.back().Text.find("papier op"), std::string::npos);
  // A footer that shows the extra comment asks it first; cancelling previews nothing.
  ProgramOptions->Plot_Footer = true;
  ProgramOptions->Plot_Footer_Item_Breedte[2] = 30;
  ProgramOptions->Plot_Footer_Item_Inhoud[2] = 9;
  std::vector<std::string> gevraagd;
  v->Omgeving.BewerkTekst = [&](const std::string& c, TStringList& l, const std::string&) {
    gevraagd.push_back(c);
    l.Add("Getekend door JdV");
    return false;
  };
  voorbeeld.clear();
  opdracht(TNetwerkCommando::MPlotPreview, true);
  EXPECT_EQ(gevraagd, (std::vector<std::string>{"Extra commentaar"}));
  EXPECT_TRUE(voorbeeld.empty());
  EXPECT_EQ(v->Net().ExtraCommentaar.Count(), 0);
  ProgramOptions->Plot_Footer = false;
}

// The report from the window: the definition picked, the options dialog, then the report to
// a text file, a document and a workbook, each read back; F3 reports without asking.
TEST_F(Bestandsmenu, TheReportReachesEveryDestination) {
  InitializeReportDefinitions();
  OpenVoorbeeld();
  ProgramOptions->Dir_Temp = dir_.string();
  std::string geopend;
  OpenDocumentHook = [&](const std::string& f) {
    geopend = f;
    return true;
  };
  SheetPictureHook = [](const TNetwerk&, const TSheet&, int32_t, bool, bool, TWexaView) { return testpng::Png(40, 20); };
  std::vector<bool> bladKeuze;
  v->NetwerkDialogen.RapportOpties = [&](bool blad) {
    bladKeuze.push_back(blad);
    return true;
  };
  auto rapporteer = [&](bool snel) {
    TNetwerkOpdracht o;
    o.Commando = TNetwerkCommando::MRapporteerNetwerk;
    o.QuickStart = snel;
    v->Commando(o);
  };
  // Text: to the file of the options.
  ReportOutputOptions.Doel = 0;
  ReportOutputOptions.AllObjects = true;
  ReportOutputOptions.TxtFileNaam = (dir_ / "rapport.txt").string();
  ui.AnswerPick(true, {0});
  rapporteer(false);
  EXPECT_EQ(bladKeuze, (std::vector<bool>{true}));  // two sheets: the sheet choice is offered
  const std::string tekst = export_test::ReadFileText(ReportOutputOptions.TxtFileNaam);
  EXPECT_NE(tekst.find("Netwerk     : lv-example.wnf"), std::string::npos) << tekst.substr(0, 300);
  EXPECT_NE(tekst.find("Akkerweg mof 1"), std::string::npos);
  // The network file's name reaches the heading by no dialog of the network's: a character
  // of it the code page lacks is written as "?" and said; a file that cannot be written is
  // said with the write's cause.
  const std::string naam = v->Netwerk()->FileNaam;
  v->Netwerk()->FileNaam = (dir_ / "\xC5\x81\xC3\xB3" "d\xC5\xBA.wnf").string();  // Łódź.wnf
  ui.AnswerPick(true, {0});
  ui.AnswerMessage(mrOk);
  rapporteer(false);
  v->Netwerk()->FileNaam = naam;
  EXPECT_EQ(ui.Asked.back().Text.rfind(ReportOutputOptions.TxtFileNaam +
                                           " kan deze tekens niet bewaren; het bevat ze als vraagteken: regel ",
                                       0),
            0u)
      << ui.Asked.back().Text;
  EXPECT_NE(ui.Asked.back().Text.find("\"\xC5\x81\" (U+0141), \"\xC5\xBA\" (U+017A)."), std::string::npos);
  EXPECT_NE(export_test::ReadFileText(ReportOutputOptions.TxtFileNaam).find("?\xF3" "d?.wnf"), std::string::npos);
  const std::string tekstbestand = ReportOutputOptions.TxtFileNaam;
  ReportOutputOptions.TxtFileNaam = (dir_ / "weg" / "rapport.txt").string();
  ui.AnswerPick(true, {0});
  ui.AnswerMessage(mrCancel);
  rapporteer(false);
  EXPECT_EQ(ui.Asked.back().Text.rfind("Fout bij het schrijven van bestand: " + ReportOutputOptions.TxtFileNaam + " (", 0),
            0u)
      << ui.Asked.back().Text;
  ReportOutputOptions.TxtFileNaam = tekstbestand;
  // Cancelling the pick or the options writes nothing.
  fs::remove(ReportOutputOptions.TxtFileNaam);
  ui.AnswerPick(false);
  rapporteer(false);
  v->NetwerkDialogen.RapportOpties = [](bool) { return false; };
  ui.AnswerPick(true, {0});
  rapporteer(false);
  EXPECT_FALSE(fs::exists(ReportOutputOptions.TxtFileNaam));
  // Only the selected objects with nothing selected: said, and no report of a header alone,
  // on the active sheet as on all sheets.
  v->NetwerkDialogen.RapportOpties = [](bool) { return true; };
  ReportOutputOptions.AllObjects = false;
  for (const bool alleBladen : {false, true}) {
    ReportOutputOptions.AllSheets = alleBladen;
    ui.Asked.clear();
    ui.AnswerPick(true, {0});
    ui.AnswerMessage(mrOk);
    rapporteer(false);
    EXPECT_FALSE(fs::exists(ReportOutputOptions.TxtFileNaam));
    ASSERT_EQ(ui.Asked.size(), 2u);
    EXPECT_NE(ui.Asked[1].Text.find("geen objecten geselecteerd"), std::string::npos) << ui.Asked[1].Text;
  }
  ReportOutputOptions.AllObjects = true;
  ReportOutputOptions.AllSheets = false;
  // F3: the last report without a question; without a file, to the text window, and with
  // neither a file nor a window an error rather than nothing.
  ReportOutputOptions.TxtFileNaam.clear();
  std::string venster;
  ShowReportText = [&](const std::string& caption, TStringList& lines) { venster = caption + ":" + lines[0]; };
  rapporteer(true);
  EXPECT_EQ(venster.rfind("Netwerk rapporteren:Rapport", 0), 0u) << venster;
  ShowReportText = nullptr;
  ui.AnswerMessage(mrCancel);
  rapporteer(true);
  EXPECT_EQ(ui.Pending(), 0u);
  // A document and a workbook in the temporary folder.
  ReportOutputOptions.Doel = 1;
  rapporteer(true);
  ASSERT_EQ(fs::path(geopend).extension(), ".docx");
  const std::string script = (fs::path(testpaths::SourceDir()) / "tests" / "platform" / "leesdocument.py").string();
  const auto doc = nlohmann::json::parse(export_test::RunCommand(export_test::Python() + " " + script + " '" + geopend + "'"));
  EXPECT_NE(doc.at("paragraphs").at(0).at("text").get<std::string>().find("Netwerk: lv-example.wnf"), std::string::npos);
  ReportOutputOptions.Doel = 2;
  ui.AnswerMessage(mrNo);  // the offer to open the workbook
  rapporteer(true);
  fs::path boek;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path().extension() == ".xlsx") boek = e.path();
  ASSERT_FALSE(boek.empty());
  const auto book = export_test::ReadBackWorkbook(boek, 4);
  EXPECT_EQ(book.at("sheets").at(0).at("cells").at("A1").at("v"), "Rapport: Wexa");
  OpenDocumentHook = nullptr;
  SheetPictureHook = nullptr;
  FreeReportDefinitions();
}

// A field holds one protection: neither the ribbon nor the command places a second, so the
// network saved afterwards opens again in the window and in batch mode.
TEST_F(Bestandsmenu, ASecondProtectionInAFieldIsRefusedAndTheSavedFileReadsBack) {
  OpenVoorbeeld();
  TNetwerk& n = *v->Netwerk();
  TSecundair* zekering = nullptr;
  for (TSecundair* s : n.SecundairLijst)
    if (!zekering && GetSecondaryKindCode(s) == skSmeltVeiligheid && GetObjectKindCode(s->KardonObject) == okTak &&
        HasObjectPresentationVisibleOnSheet(s->KardonObject, v->ActiveSheet))
      zekering = s;
  ASSERT_NE(zekering, nullptr);
  auto* tak = static_cast<TTak*>(zekering->KardonObject);
  TKnooppunt* knoop = zekering->Zijde == 1 ? tak->FirstKnoop : tak->SecKnoop;
  knoop->Selected = tak->Selected = true;
  TActieStaatSet s = Staat();
  EXPECT_FALSE(s["NieuwSmeltveiligheidAction"].Enabled);
  EXPECT_FALSE(s["NieuwVermogenschakelaarAction"].Enabled);
  EXPECT_TRUE(s["NieuwLastschakelaarAction"].Enabled);
  const size_t voor = n.SecundairLijst.size();
  for (const TNetwerkCommando c : {TNetwerkCommando::MNieuwSmeltveiligheid, TNetwerkCommando::MNieuwVermogenSchakelaar}) {
    TNetwerkOpdracht o;
    o.Commando = c;
    v->Commando(o);
  }
  EXPECT_EQ(n.SecundairLijst.size(), voor);
  // A load switch still fits beside the fuse; then a switch is there too.
  v->MNieuwSecundair(skLastSchakelaar);
  ASSERT_EQ(n.SecundairLijst.size(), voor + 1);
  knoop->Selected = tak->Selected = true;
  EXPECT_FALSE(Staat()["NieuwLastschakelaarAction"].Enabled);
  v->MNieuwSecundair(skLastSchakelaar);
  EXPECT_EQ(n.SecundairLijst.size(), voor + 1);
  v->MBewaarNetwerk();
  ASSERT_TRUE(v->NetwerkBewaard);
  const std::string bestand = v->Net().FileNaam;
  v = std::make_unique<TNetwerkVenster>();
  EXPECT_TRUE(v->MOpenNetwerk(bestand, 0));
  EXPECT_EQ(v->Net().SecundairLijst.size(), voor + 1);
  EXPECT_TRUE(tekstvenster.empty());
  v.reset();  // its lock goes
  // Batch mode reads it and writes its report.
  {
    std::ofstream ctl(dir_ / "run.ctl", std::ios::binary);
    ctl << "[FILES]\r\nnetwork=lv-example.wnf\r\nresult=uit.txt\r\n[OPTIONS]\r\ncalculation=LF\r\n";
  }
  const std::string d = dir_.string();
  const std::string programma = std::string(testpaths::BinaryDir()) + "/src/app/wexa";
  const int status = std::system(("cd '" + d + "' && env HOME='" + d + "' XDG_CONFIG_HOME='" + d +
                                  "/config' XDG_DATA_HOME='" + d + "/data' '" + programma + "' run.ctl >'" + d +
                                  "/out.txt' 2>'" + d + "/err.txt'")
                                     .c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << export_test::ReadFileText(dir_ / "err.txt");
  EXPECT_GT(fs::file_size(dir_ / "uit.txt"), 1000u);
}

}  // namespace
}  // namespace bestandsmenu_test
}  // namespace wexa
