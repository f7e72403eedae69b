// The network window's tools: comparing with and taking over from another network, running a
// macro file, and writing the feeding directions into the notes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/editing/topologie.h"
#include "core/editing/undo.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "eigenmap.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace netwerktools_test {
namespace {

namespace fs = std::filesystem;

class NetwerkTools : public testing::Test {
 protected:
  static void SetUpTestSuite() { voorbeeld_test::BeginVoorbeeldSuite(); }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    ProgramOptions->NFProtection = false;
    v = Maak("lv-example.wnf");
  }
  void TearDown() override { v.reset(); }
  std::unique_ptr<TNetwerkVenster> Maak(const char* naam) {
    auto w = std::make_unique<TNetwerkVenster>();
    w->Omgeving.Herteken = [this] { ++tekeningen; };
    w->Omgeving.ToonTekst = [this](const std::string& c, const TStringList& l) { tekst[c] = l.Text(); };
    const fs::path kopie = dir_ / (std::to_string(++kopieen) + naam);
    fs::copy_file(voorbeeld_test::VoorbeeldBestand(naam), kopie);
    EXPECT_TRUE(w->MOpenNetwerk(kopie.string(), 0));
    return w;
  }
  std::vector<std::string> Notities() const {
    std::vector<std::string> r;
    for (const TKnooppunt* k : v->Net().KnoopLijst) r.push_back(k->Notitie);
    for (const TTak* t : v->Net().TakLijst) r.push_back(t->Notitie);
    return r;
  }
  std::string Macro(const std::string& regels) {
    const fs::path f = dir_ / "proef.wmc";
    std::ofstream(f) << regels;
    return f.string();
  }
  TActieStaatSet Staat() const {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
  const test::TEigenMap map_{"nt"};
  const fs::path dir_ = map_.Path();
  int kopieen = 0;
  int tekeningen = 0;
  std::map<std::string, std::string> tekst;
};

TEST_F(NetwerkTools, ComparingANetworkWithItsTwinListsNoDifferenceAndChangesNothing) {
  std::unique_ptr<TNetwerkVenster> w = Maak("lv-example.wnf");
  TNetwerkOpdracht o;
  o.Commando = TNetwerkCommando::MToolsVergelijkNetwerk;
  o.Ander = w.get();
  o.AnderCaption = w->Caption();
  v->Commando(o);
  // Only the headers with their dashes and the empty lines between them.
  auto alleenKoppen = [this] {
    TStringList l;
    l.SetText(tekst["Netwerkvergelijking"]);
    for (int i = 0; i < l.Count(); ++i) {
      const std::string& r = l[i];
      if (!r.empty() && r.find_first_not_of('-') != std::string::npos && !r.starts_with("Objecten in ") &&
          r != "Attribuutverschillen")
        return false;
    }
    return l.Count() > 0;
  };
  ASSERT_TRUE(tekst.count("Netwerkvergelijking"));
  EXPECT_TRUE(alleenKoppen()) << tekst["Netwerkvergelijking"];
  // The window against itself too.
  tekst.clear();
  o.Ander = v.get();
  v->Commando(o);
  EXPECT_TRUE(alleenKoppen()) << tekst["Netwerkvergelijking"];
  EXPECT_FALSE(v->Modified);
  EXPECT_FALSE(w->Modified);
  EXPECT_TRUE(v->UndoSessions.empty());
  // Against another network it does list what differs.
  std::unique_ptr<TNetwerkVenster> mv = Maak("mv-example.wnf");
  const std::string zelf = tekst["Netwerkvergelijking"];
  o.Ander = mv.get();
  o.AnderCaption = mv->Caption();
  v->Commando(o);
  EXPECT_GT(tekst["Netwerkvergelijking"].size(), zelf.size());
  EXPECT_FALSE(mv->Modified);
}

TEST_F(NetwerkTools, TruukjeAnsweredNoKeepsTheNotesButRecordsTheSession) {
  const std::vector<std::string> voor = Notities();
  ui.AnswerMessage(mrNo);
  v->Commando({.Commando = TNetwerkCommando::MTruukje});
  EXPECT_EQ(Notities(), voor);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Truukje");
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Type, TMsgDlgType::mtConfirmation);
}

TEST_F(NetwerkTools, TruukjeAnsweredYesWritesTheDirectionsAndUndoBringsTheNotesBack) {
  v->Netwerk()->KnoopLijst.front()->Notitie = "eigen notitie";
  const std::vector<std::string> voor = Notities();
  ui.AnswerMessage(mrYes);
  v->MTruukje();
  // The window marks its analyses stale after the change; the same directions come again.
  DetermineFlowDirections(*v->Netwerk(), true);
  bool nietNul = false;
  for (const TKnooppunt* k : v->Net().KnoopLijst) {
    EXPECT_EQ(k->Notitie, std::to_string(k->RichtingInt));
    nietNul = nietNul || k->RichtingInt != 0;
  }
  for (const TTak* t : v->Net().TakLijst) EXPECT_EQ(t->Notitie, std::to_string(t->RichtingInt));
  EXPECT_TRUE(nietNul);  // the example is fed, so directions were found
  EXPECT_TRUE(v->Modified);
  v->MEditUndo(0);
  EXPECT_EQ(Notities(), voor);
}

TEST_F(NetwerkTools, AMacroRunShowsItsResultsAndIsRepeatedByTheRepeatAction) {
  // Started in result mode the window redraws once before the macro runs.
  ui.Strict = false;
  v->MLF9Berekening(true);
  ASSERT_EQ(v->NetwerkMode, nmResult);
  int voorDeRun = -1;
  bool ingedrukt = false;
  v->Omgeving.Verwerk = [&] {
    voorDeRun = tekeningen;
    ingedrukt = Staat()["SnelleBerekeningAction"].Checked;  // pressed while the macro runs
  };
  tekeningen = 0;
  const std::string f = Macro("TEXT('hallo')\n");
  v->Commando({.Commando = TNetwerkCommando::MMacro, .Bestanden = {f}});
  EXPECT_EQ(voorDeRun, 1);
  EXPECT_TRUE(ingedrukt);
  EXPECT_EQ(v->ActiveBerekening, bMacro);
  EXPECT_EQ(v->NetwerkMode, nmResult);
  EXPECT_EQ(v->LastMacroFileName, f);
  ASSERT_TRUE(tekst.count("Macroresultaat proef.wmc"));
  EXPECT_NE(tekst["Macroresultaat proef.wmc"].find("hallo"), std::string::npos);
  const TActieStaatSet s = Staat();
  EXPECT_TRUE(s["SnelleBerekeningAction"].Enabled);
  EXPECT_EQ(s["SnelleBerekeningAction"].Caption, s["BerekenenMacroAction"].Caption);
  EXPECT_FALSE(s["SnelleBerekeningAction"].Checked);
  // The repeat runs the same file again.
  tekst.clear();
  v->Commando({.Commando = TNetwerkCommando::MLastBerekening});
  EXPECT_TRUE(tekst.count("Macroresultaat proef.wmc"));
}

TEST_F(NetwerkTools, AMacroInEditModeDrawsNothingBeforeItsRun) {
  ASSERT_EQ(v->NetwerkMode, nmEdit);
  int voorDeRun = -1;
  v->Omgeving.Verwerk = [&] { voorDeRun = tekeningen; };
  tekeningen = 0;
  v->MMacro(Macro("TEXT('x')\n"));
  EXPECT_EQ(voorDeRun, 0);
  EXPECT_EQ(v->NetwerkMode, nmResult);
}

TEST_F(NetwerkTools, AMacroThatCannotBeReadOrRunSaysSoInAnErrorBox) {
  struct TGeval {
    const char* Naam;
    std::string Bestand;
  };
  const TGeval gevallen[] = {
      {"missing file", (dir_ / "weg.wmc").string()},
      {"syntax fault", Macro("DITBESTAATNIET(1, 2\n")},
  };
  for (const TGeval& g : gevallen) {
    ui.Asked.clear();
    ui.AnswerMessage(mrCancel);
    v->MMacro(g.Bestand);
    ASSERT_EQ(ui.Asked.size(), 1u) << g.Naam;
    EXPECT_EQ(ui.Asked[0].Type, TMsgDlgType::mtError) << g.Naam;
    EXPECT_NE(v->NetwerkMode, nmResult) << g.Naam;
    EXPECT_EQ(v->LastMacroFileName, g.Bestand) << g.Naam;
    EXPECT_FALSE(v->Rekent());
  }
}

TEST_F(NetwerkTools, TakeOverWaitsForItsDialogAndRecordsOneSessionOnOk) {
  std::unique_ptr<TNetwerkVenster> w = Maak("mv-example.wnf");
  TNetwerkOpdracht o{.Commando = TNetwerkCommando::MToolsOvernemenUitNetwerk, .Ander = w.get(), .AnderCaption = "B"};
  // Without the dialog nothing happens.
  v->Commando(o);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_TRUE(tekst.empty());
  // Cancelled: nothing changes.
  bool ok = false;
  const TSheet* bronSheet = nullptr;
  int runs = 0;
  v->Tools.OvernemenDialoog = [&](TNetwerk&, TNetwerk&, const std::string& bron, const std::string& doel,
                                        TOvernemenKeuze&) {
    EXPECT_EQ(bron, "B");
    EXPECT_EQ(doel, v->Caption());
    return ok;
  };
  v->Tools.Overnemen = [&](TNetwerk&, TNetwerk&, const TSheet* b, const TOvernemenKeuze& k, TStringList&,
                                 TStringList&, TUndoList& undo) {
    ++runs;
    bronSheet = b;
    EXPECT_FALSE(k.Soorten.Knooppunt);
    EXPECT_EQ(undo.front()->LaatsteActie, "Overnemen uit netwerk");
    return 0;
  };
  v->Commando(o);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(v->UndoSessions.empty());
  // Every box cleared: still a session and an empty result.
  ok = true;
  v->Commando(o);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(bronSheet, w->ActiveSheet);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Overnemen uit netwerk");
  ASSERT_TRUE(tekst.count("Resultaat van overnemen"));
  EXPECT_EQ(tekst["Resultaat van overnemen"], "");
  EXPECT_FALSE(tekst.count("Fouten bij overnemen"));
  // The program's own take-over runs behind the dialog: it reports, and its session is
  // undone as one.
  v->Tools.Overnemen = nullptr;
  v->Tools.OvernemenDialoog = [](TNetwerk&, TNetwerk&, const std::string&, const std::string&, TOvernemenKeuze& k) {
    k.Soorten.Knooppunt = true;
    k.AlleObjecten = true;
    k.AlleBladen = true;
    return true;
  };
  const size_t voor = v->Net().KnoopLijst.size();
  tekst.clear();
  v->Commando(o);
  EXPECT_TRUE(tekst.count("Resultaat van overnemen"));
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Overnemen uit netwerk");
  v->MEditUndo(0);
  EXPECT_EQ(v->Net().KnoopLijst.size(), voor);
}

TEST_F(NetwerkTools, AddingAnotherNetworkRecordsItsSessionOrSaysWhyNothingWasAdded) {
  std::unique_ptr<TNetwerkVenster> w = Maak("mv-example.wnf");
  TNetwerkOpdracht o{.Commando = TNetwerkCommando::MToolsToevoegenVanNetwerk, .Ander = w.get(), .AnderCaption = "B"};
  // Refused (no free numbers): the reason, and no empty entry on the undo list.
  bool gelukt = false;
  TNetwerk* bron = nullptr;
  v->Tools.Toevoegen = [&](TNetwerk&, TNetwerk& b, TUndoList& undo, std::string& melding) {
    bron = &b;
    EXPECT_EQ(undo.front()->LaatsteActie, "Toevoegen van netwerk");
    if (!gelukt) melding = "Geen vrij knooppuntnummer meer!";
    return gelukt;
  };
  ui.AnswerMessage(mrCancel);
  v->Commando(o);
  EXPECT_TRUE(v->UndoSessions.empty());
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "Geen vrij knooppuntnummer meer!");
  gelukt = true;
  v->Commando(o);
  EXPECT_EQ(bron, w->Netwerk());
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_TRUE(v->RedoSessions.empty());
  // A network is never added to itself.
  o.Ander = v.get();
  v->Commando(o);
  EXPECT_EQ(v->UndoSessions.size(), 1u);
}

}  // namespace
}  // namespace netwerktools_test
}  // namespace wexa
