// The network window's runners of the network loading, harmonics, flicker, reliability and the
// network test: each shows its kind's results afterwards and repeats, with its own message
// rules; the network test records what it changes for undo; nothing else runs meanwhile. The
// engines are faked where the rule is the window's, and run for real on the bundled example.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "core/calc/netbelasting.h"
#include "core/editing/undo.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "eigenmap.h"

namespace wexa {
namespace rekenen_verder_test {
namespace {

namespace fs = std::filesystem;

class Runners : public testing::Test {
 protected:
  static void SetUpTestSuite() { voorbeeld_test::BeginVoorbeeldSuite(); }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    ProgramOptions->NFProtection = true;
    v = std::make_unique<TNetwerkVenster>();
    v->Omgeving.ToonTekst = [this](const std::string& c, const TStringList& l) {
      tekstvenster.push_back(c + ":" + std::to_string(l.Count()));
    };
    v->SetDrawingSize(800, 600);
    const std::string kopie = (dir_ / "lv-example.wnf").string();
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie);
    ASSERT_TRUE(v->MOpenNetwerk(kopie, 0));
    ASSERT_NE(v->ActiveSheet, nullptr);
  }
  void TearDown() override { v.reset(); }
  TActieStaatSet Staat() const {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }
  // Engines that count their runs and add the given lines; the network test's dialog answers.
  void Nep(bool gelukt, int fouten = 0, int waarschuwingen = 0, int informatie = 0) {
    auto vul = [=](TStringList& e, TStringList& w, TStringList* i) {
      for (int k = 0; k < fouten; ++k) e.Add("fout " + std::to_string(k));
      for (int k = 0; k < waarschuwingen; ++k) w.Add("waarschuwing " + std::to_string(k));
      for (int k = 0; i && k < informatie; ++k) i->Add("informatie " + std::to_string(k));
    };
    v->Rekenen.Netbelasting = [=, this](TNetwerk&, const TSheet*, const TLSControl&, const TCalculationOptions&,
                                        TStringList& e, TStringList& w, TStringList& i) {
      return ++runs[bLS], vul(e, w, &i), gelukt;
    };
    v->Rekenen.Harmonischen = [=, this](TNetwerk&, const THarmLFControl&, const TCalculationOptions&,
                                        TStringList* e, TStringList* w) { return ++runs[b9H], vul(*e, *w, nullptr), gelukt; };
    v->Rekenen.Flikker = [=, this](TNetwerk&, const TCalculationOptions&, TStringList* e, TStringList* w) {
      return ++runs[bFl], vul(*e, *w, nullptr), gelukt;
    };
    v->Rekenen.Betrouwbaarheid = [=, this](TNetwerk&, TStringList* w) {
      TStringList leeg;
      return ++runs[bB], vul(leeg, *w, nullptr), gelukt;
    };
    v->Rekenen.NettoetsDialoog = [this](TNetwerk&, const TSheet*, std::string& ean, std::string& waarde, bool& opw) {
      ++nettoetsDialogen;
      ean = "871694000001001000";  // Akkerweg 1
      waarde = "3x35";
      opw = false;
      return true;
    };
    v->Rekenen.Nettoets = [=, this](TNetwerk& n, const std::string&, const std::string&, bool,
                                    const TCalculationOptions&, std::vector<std::unique_ptr<TUndoSession>>& undo,
                                    TStringList& e, TStringList& w) {
      ++runs[bNT];
      // The test changes a connection under the session the window opened.
      if (gelukt && !undo.empty()) AddObjectToUndoSession(undo, 0, n, n.KnoopLijst.front(), nullptr);
      vul(e, w, nullptr);
      return gelukt;
    };
  }
  void Start(TBerekening soort, bool quick = true) {
    switch (soort) {
      case bLS: v->MNetbelastingsBerekening(quick); break;
      case b9H: v->MHarmonischen9Berekening(quick); break;
      case bFl: v->MFlikkerBerekening(); break;
      case bB: v->MBetrouwbaarheidsBerekening(quick); break;
      case bNT: v->MNettoets(); break;
      default: FAIL();
    }
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
  const test::TEigenMap map_{"runs"};
  const fs::path dir_ = map_.Path();
  std::map<TBerekening, int> runs;
  int nettoetsDialogen = 0;
  std::vector<std::string> tekstvenster;
};

struct TSoortRij {
  TBerekening Soort;
  const char* Actie;  // the ribbon action whose caption the repeat action takes
};
constexpr TSoortRij Soorten[] = {{bLS, "BerekenenNetbelastingAction"},
                                 {b9H, "BerekenenWexaHarmonischenAction"},
                                 {bFl, "BerekenenFlikkerAction"},
                                 {bB, "BerekenenBetrouwbaarheidAction"},
                                 {bNT, "BerekenenNettoetsAction"}};

TEST_F(Runners, EachKindShowsItsResultsAndTheRepeatRunsItAgain) {
  Nep(true);
  // The harmonics run its quick load flow first: the example has a source, so it succeeds.
  for (const TSoortRij& r : Soorten) {
    SCOPED_TRACE(r.Actie);
    EXPECT_TRUE(Staat()[r.Actie].Enabled);
    v->MEditMode();
    Start(r.Soort);
    EXPECT_EQ(runs[r.Soort], 1);
    EXPECT_EQ(v->ActiveBerekening, r.Soort);
    EXPECT_EQ(v->ActiveResultaat, r.Soort);
    EXPECT_EQ(v->NetwerkMode, nmResult);
    const TActieStaatSet s = Staat();
    EXPECT_TRUE(s["SnelleBerekeningAction"].Enabled);
    EXPECT_EQ(s["SnelleBerekeningAction"].Caption, s[r.Actie].Caption);
    v->MLastBerekening();
    EXPECT_EQ(runs[r.Soort], 2);
    EXPECT_EQ(v->ActiveResultaat, r.Soort);
  }
  EXPECT_EQ(nettoetsDialogen, 2);  // the repeat of a network test asks again
  EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(Runners, NetworkLoadingShowsInformationOnSuccessAndOnlyErrorsOnFailure) {
  // 30 warnings in a box, then 31 information lines in their text window.
  Nep(true, 0, 30, 31);
  ui.AnswerMessage(mrOk);
  v->MNetbelastingsBerekening(true);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(tekstvenster, std::vector<std::string>{"Informatie:31"});
  // A few information lines come in an information box.
  Nep(true, 0, 0, 2);
  ui.AnswerMessage(mrOk);
  v->MNetbelastingsBerekening(true);
  ASSERT_EQ(ui.Asked.size(), 2u);
  EXPECT_EQ(ui.Asked[1].Type, TMsgDlgType::mtInformation);
  EXPECT_NE(ui.Asked[1].Text.find("informatie 1"), std::string::npos);
  // A failure shows its errors alone and leaves edit mode without results.
  Nep(false, 1, 5, 5);
  ui.AnswerMessage(mrCancel);
  v->MNetbelastingsBerekening(true);
  ASSERT_EQ(ui.Asked.size(), 3u);
  EXPECT_EQ(ui.Asked[2].Type, TMsgDlgType::mtError);
  EXPECT_EQ(ui.Asked[2].Text.rfind("fout 0", 0), 0u);
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  EXPECT_EQ(v->ActiveResultaat, bGeen);
  EXPECT_EQ(tekstvenster.size(), 1u);
  EXPECT_FALSE(v->CombiBerekend);
}

TEST_F(Runners, NetworkLoadingDialogGetsThePlanPeriodAndCancelRunsNothing) {
  ProgramOptions->Calc.LS_DefaultPlanperiode = 7;
  Nep(true);
  int32_t plan = -1, jaar = -1;
  v->Rekenen.NetbelastingDialoog = [&](TLSControl& c, const TNetwerk&, int32_t p) {
    plan = p;
    c.Jaar = 3;  // what the user chose
    return true;
  };
  v->MNetbelastingsBerekening(false);
  EXPECT_EQ(plan, 7);
  EXPECT_EQ(runs[bLS], 1);
  // The next dialog starts with what the last one wrote; Cancel runs nothing.
  v->Rekenen.NetbelastingDialoog = [&](TLSControl& c, const TNetwerk&, int32_t) { return jaar = c.Jaar, false; };
  v->MNetbelastingsBerekening(false);
  EXPECT_EQ(jaar, 3);
  EXPECT_EQ(runs[bLS], 1);
  EXPECT_EQ(v->ActiveResultaat, bLS);
}

TEST_F(Runners, AFailedReliabilityRunShowsItsLinesAsTheFailureAndThenAsWarnings) {
  Nep(false, 0, 2);
  ui.AnswerMessage(mrCancel);
  ui.AnswerMessage(mrOk);
  v->MBetrouwbaarheidsBerekening(false);
  ASSERT_EQ(ui.Asked.size(), 2u);
  EXPECT_EQ(ui.Asked[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(ui.Asked[0].Buttons, mbCancel);
  EXPECT_EQ(ui.Asked[1].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(ui.Asked[1].Buttons, mbOK);
  EXPECT_EQ(ui.Asked[0].Text, ui.Asked[1].Text);
  EXPECT_EQ(v->ActiveResultaat, bGeen);
}

TEST_F(Runners, TheNetworkTestRecordsItsChangeForUndoAndAFailureLeavesNoSession) {
  Nep(true);
  ClearUndoList(v->UndoSessions);
  v->RedoSessions.push_back(std::make_unique<TUndoSession>());
  v->MNettoets();
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Nettoets");
  EXPECT_TRUE(v->RedoSessions.empty());
  EXPECT_TRUE(v->Modified);
  EXPECT_EQ(v->ActiveResultaat, bNT);
  // A failed test that changed nothing leaves no undo entry and says why.
  Nep(false, 1);
  v->Modified = false;
  ui.AnswerMessage(mrCancel);
  v->MNettoets();
  EXPECT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_FALSE(v->Modified);
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
  // A test that broke off after changing a connection keeps its session: the change can be undone.
  v->Rekenen.Nettoets = [](TNetwerk& n, const std::string&, const std::string&, bool, const TCalculationOptions&,
                           std::vector<std::unique_ptr<TUndoSession>>& undo, TStringList&, TStringList&) -> bool {
    AddObjectToUndoSession(undo, 0, n, n.KnoopLijst.front(), nullptr);
    throw std::runtime_error("schijf vol");
  };
  ui.AnswerMessage(mrCancel);
  v->MNettoets();
  EXPECT_EQ(v->UndoSessions.size(), 2u);
  EXPECT_TRUE(v->Modified);
  EXPECT_EQ(ui.Asked.back().Text.rfind("schijf vol", 0), 0u);
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  // Without its dialog the network test is not offered.
  v->Rekenen.NettoetsDialoog = nullptr;
  EXPECT_FALSE(Staat()["BerekenenNettoetsAction"].Enabled);
}

// A test that cannot start (no connection of that name, a size it cannot read) says why and
// leaves the window as it was: the earlier results, the result mode, no undo session.
TEST_F(Runners, ARefusedNetworkTestLeavesTheResultsAsTheyWere) {
  ui.Strict = false;  // whatever the flicker run warns about
  const struct {
    const char* ean;
    const char* waarde;
    const char* melding;
  } cases[] = {{"bestaat niet", "3x35", "Er zijn geen aansluitingen te toetsen."},
               {"871694000001001000", "veel", "De nieuwe aansluitwaarde heeft een onbekend formaat."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.melding);
    Start(bFl);  // the program's own flicker run: results to keep
    ASSERT_EQ(v->NetwerkMode, nmResult);
    v->Rekenen.NettoetsDialoog = [&c](TNetwerk&, const TSheet*, std::string& ean, std::string& waarde, bool& opw) {
      ean = c.ean;
      waarde = c.waarde;
      opw = false;
      return true;
    };
    const std::size_t sessies = v->UndoSessions.size();
    v->Modified = false;
    ui.AnswerMessage(mrCancel);
    v->MNettoets();
    EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
    EXPECT_EQ(ui.Asked.back().Text, std::string(c.melding) + "\r\n");
    EXPECT_EQ(v->NetwerkMode, nmResult);
    EXPECT_EQ(v->ActiveResultaat, bFl);
    EXPECT_EQ(v->ActiveBerekening, bFl);
    EXPECT_TRUE(v->Net().Resultaten.Contains(bFl));
    EXPECT_EQ(v->UndoSessions.size(), sessies);
    EXPECT_FALSE(v->Modified);
  }
}

TEST_F(Runners, NothingElseRunsWhileOneLasts) {
  Nep(true);
  int binnen = 0;
  v->Rekenen.Flikker = [&](TNetwerk&, const TCalculationOptions&, TStringList*, TStringList*) {
    for (const TSoortRij& r : Soorten) Start(r.Soort);
    EXPECT_FALSE(Staat()["BerekenenNetbelastingAction"].Enabled);
    ++binnen;
    return true;
  };
  v->MFlikkerBerekening();
  EXPECT_EQ(binnen, 1);
  for (const TSoortRij& r : Soorten) EXPECT_EQ(runs[r.Soort], 0);
  EXPECT_EQ(nettoetsDialogen, 0);
  EXPECT_FALSE(v->Rekent());
}

// The program's own engines on the bundled example, through the window.
TEST_F(Runners, TheRealEnginesRunOnTheExample) {
  ui.Strict = false;  // whatever the engines warn about
  for (TBerekening soort : {bLS, b9H, bFl, bB}) {
    SCOPED_TRACE(static_cast<int>(soort));
    Start(soort);
    EXPECT_EQ(v->ActiveResultaat, soort);
    EXPECT_TRUE(v->Net().Resultaten.Contains(soort));
  }
  EXPECT_FALSE(v->Modified);
}

}  // namespace
}  // namespace rekenen_verder_test
}  // namespace wexa
