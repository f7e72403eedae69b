// The PD-Online command: the pick of a cable with a "PD-OL" remark, its measurement files, the
// walls along the cable copy, the end of the film, and every way it is cancelled or fails.
#include "core/windows/map/pdonline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/aanmaken.h"
#include "core/windows/map/kaartfilm.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "kaartnepvenster.h"
#include "kaartscenenet.h"
#include "platform/datetime.h"
#include "platform/uifake.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace pdonline_test {
namespace {

namespace fs = std::filesystem;

// A scene that draws in 3D, as the view with a renderer does.
class TRuimteScene : public TOpnameScene {
 public:
  bool Ruimtelijk() const override { return true; }
};

struct PDNet {
  test::Net net;
  TKnooppunt* a = net.Knoop(155000, 463000);
  TKnooppunt* b = net.Knoop(155100, 463000);
  TKnooppunt* c = net.Knoop(155100, 463100);
  TKabel* gemeten = Kabel(a, b, "K1");
  TKabel* andere = Kabel(b, c, "K2");
  test::TNepKaartVenster voor{net.n};
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TRuimteScene scene;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  fs::path map = test::RunMap() / "pdonline_test";
  std::vector<bool> timer;

  TKabel* Kabel(TKnooppunt* x, TKnooppunt* y, const char* naam) {
    auto* k = dynamic_cast<TKabel*>(net.Tak(2, x, y));
    if (k->Kabeldelen.empty()) AddCablePart(k, false);
    k->Kabeldelen[0]->Lengte = 100;
    k->Naam = naam;
    return k;
  }
  PDNet() {
    a->Naam = "A", b->Naam = "B";
    fs::create_directories(map);
    gemeten->Bijzonderheden.Add("PD-OL=" + map.string());
    voor.Blad = net.blad;
    opties.CoordSysteem = 0;
    opties.OntladingModeEnabled = true;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.Scene = &scene;
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{&voor}; };
    kaart.Film.ZetTimer = [this](bool ontladingen, bool aan, int32_t) {
      if (ontladingen) timer.push_back(aan);
    };
    kaart.FormShow(1000, 600);
    kaart.UpdateActions();
  }
  std::string Bestand(const char* naam, const char* inhoud) {
    std::ofstream(map / naam) << inhoud;
    return (map / naam).string();
  }
};

TEST(PDOnline, ThePickedCableGetsItsWallsAndTheFilmPlays) {
  PDNet t;
  ASSERT_TRUE(t.kaart.Acties["OntladingsViewActn"].Enabled);
  const std::string dag1 = t.Bestand("dag1.txt", "DATE-TIME\n01-03-2025 10:00 500 4 0\n");
  const std::string dag3 = t.Bestand("dag3.txt", "DATE-TIME\n03-03-2025 10:00 100 16 0\n");
  t.ui.AnswerPick(true, {0});
  t.ui.AnswerOpenFile(true, {dag1, dag3});
  ASSERT_TRUE(t.kaart.Uitvoeren("OntladingsViewActn"));
  // Only the cable with the remark is offered, with its nodes; the files from its folder.
  ASSERT_EQ(t.ui.Asked.size(), 2u);
  EXPECT_EQ(t.ui.Asked[0].Text, "Selecteer kabel");
  EXPECT_EQ(t.ui.Asked[0].Items, std::vector<std::string>{"K1 | A | B"});
  EXPECT_EQ(t.ui.Asked[1].Choice.InitialDir, t.map.string());
  EXPECT_EQ(t.ui.Asked[1].Choice.DefaultExt, "txt");
  EXPECT_TRUE(t.ui.Asked[1].Choice.AllowMultiple);
  TKaartFilm& f = t.kaart.Film;
  ASSERT_TRUE(f.bOntladingen);
  EXPECT_TRUE(t.kaart.Acties["OntladingsViewActn"].Checked);
  EXPECT_EQ(f.OntladingsData.size(), 3u);  // two days read, the one between without data
  EXPECT_EQ(f.MaxOntladingenValue, 16);
  EXPECT_TRUE(f.TimerOntladingen);
  EXPECT_TRUE(t.gemeten->Selected);
  EXPECT_FALSE(t.kaart.Acties["EditModeActn"].Enabled);
  EXPECT_DOUBLE_EQ(t.kaart.angle_y, 0.4);
  // The cable is drawn straight between its nodes: its copy gets that route, cut in 50 pieces.
  const TKaartScene& s = t.kaart.SceneRecords;
  EXPECT_EQ(s.Ontladingen.Count, 3 * 50);
  t.kaart.Render();
  EXPECT_TRUE(std::any_of(s.Frame.Oproepen.begin(), s.Frame.Oproepen.end(),
                          [](const TTekenOproep& o) { return o.Buffer == TSceneBuffer::Ontladingen; }));
  // A tick shows the next day's walls.
  const uint32_t versie = s.Buffers.Versie[static_cast<std::size_t>(TSceneBuffer::Ontladingen)];
  TimerOntladingenTimer(t.kaart);
  EXPECT_EQ(f.FilmVolgNr, 1);
  EXPECT_NE(s.Buffers.Versie[static_cast<std::size_t>(TSceneBuffer::Ontladingen)], versie);
  // Off again: the data freed, the timer stopped, editing back.
  ASSERT_TRUE(t.kaart.Uitvoeren("OntladingsViewActn"));
  EXPECT_FALSE(f.bOntladingen);
  EXPECT_EQ(f.SelectedOntladingenTak, nullptr);
  EXPECT_TRUE(f.OntladingsData.empty());
  EXPECT_FALSE(f.TimerOntladingen);
  EXPECT_TRUE(t.kaart.Acties["EditModeActn"].Enabled);
  t.kaart.Render();
  EXPECT_TRUE(std::none_of(s.Frame.Oproepen.begin(), s.Frame.Oproepen.end(),
                           [](const TTekenOproep& o) { return o.Buffer == TSceneBuffer::Ontladingen; }));
}

TEST(PDOnline, CancelledOrUnreadableLeavesTheCommandOff) {
  struct Geval {
    const char* naam;
    bool pickOk, bestandOk;
    bool slecht;
  } gevallen[] = {
      {"pick cancelled", false, false, false},
      {"files cancelled", true, false, false},
      {"bad file", true, true, true},
  };
  for (const Geval& g : gevallen) {
    PDNet t;
    const std::string bestand = t.Bestand("x.txt", g.slecht ? "DATE-TIME\n32-13-2025 1:00 100 2 0\n" : "");
    t.ui.AnswerPick(g.pickOk, {0});
    if (g.pickOk) t.ui.AnswerOpenFile(g.bestandOk, {bestand});
    if (g.slecht) t.ui.AnswerMessage(mrOk);
    ASSERT_TRUE(t.kaart.Uitvoeren("OntladingsViewActn")) << g.naam;
    EXPECT_EQ(t.ui.Pending(), 0u) << g.naam;
    EXPECT_FALSE(t.kaart.Film.bOntladingen) << g.naam;
    EXPECT_FALSE(t.kaart.Acties["OntladingsViewActn"].Checked) << g.naam;
    EXPECT_EQ(t.kaart.Film.SelectedOntladingenTak, nullptr) << g.naam;
    EXPECT_TRUE(t.kaart.Film.OntladingsData.empty()) << g.naam;
    if (g.slecht) EXPECT_EQ(t.ui.Asked.back().Type, TMsgDlgType::mtError);
  }
  // No cable with the remark: an empty list to pick from.
  PDNet t;
  t.gemeten->Bijzonderheden.Clear();
  t.ui.AnswerPick(false);
  t.kaart.Uitvoeren("OntladingsViewActn");
  EXPECT_TRUE(t.ui.Asked.front().Items.empty());
}

// Dates beyond the years of the settings (a two-digit year beside a four-digit one once made
// 730,486 day rows; the years 1 and 9999 ran out of memory) and days spanning more than a film
// are read errors that name the file and the line; nothing of the film is made.
TEST(PDOnline, DatesOutsideTheYearsAreReadErrorsNamingTheLine) {
  const auto fixture = [](const char* naam) { return std::string(testpaths::FixturesDir()) + "/hostile/" + naam; };
  PDNet t;
  const struct {
    std::string bestand;
    const char* melding;
  } gevallen[] = {
      {fixture("pdonline-two-digit-year.txt"), "Jaar buiten 1990 - 2100: pdonline-two-digit-year.txt, regel 2: 01-03-25;"},
      {fixture("pdonline-years-1-and-9999.txt"), "Jaar buiten 1990 - 2100: pdonline-years-1-and-9999.txt, regel 2: 01-01-0001;"},
      {t.Bestand("lang.txt", "DATE-TIME\n01-01-2000 1:00 100 2 0\n01-01-2015 1:00 100 2 0\n"),
       "De metingen beslaan meer dagen dan een film toont (3660): lang.txt, regel 3: 01-01-2015"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    t.ui.AnswerPick(true, {0});
    t.ui.AnswerOpenFile(true, {g.bestand});
    t.ui.AnswerMessage(mrOk);
    ASSERT_TRUE(t.kaart.Uitvoeren("OntladingsViewActn"));
    EXPECT_FALSE(t.kaart.Film.bOntladingen);
    EXPECT_TRUE(t.kaart.Film.OntladingsData.empty());
    EXPECT_NE(t.ui.Asked.back().Text.find(g.melding), std::string::npos) << t.ui.Asked.back().Text;
  }
  // The years are a setting; days in any order become rows in day order, the days between
  // them rows without data.
  t.opties.PDOnlineEersteJaar = 2026;
  TKaartFilm f;
  std::string melding;
  EXPECT_FALSE(LoadDischargeFiles(f, *t.gemeten, {t.Bestand("oud.txt", "DATE-TIME\n01-03-2025 1:00 100 2 0\n")}, &melding,
                                  PDOnlineJaren(t.opties.PDOnlineEersteJaar, t.opties.PDOnlineLaatsteJaar)));
  EXPECT_NE(melding.find("Jaar buiten 2026 - 2100"), std::string::npos) << melding;
  ASSERT_TRUE(LoadDischargeFiles(f, *t.gemeten,
                                 {t.Bestand("omgekeerd.txt", "DATE-TIME\n05-03-2025 1:00 100 5 0\n03-03-2025 1:00 100 3 0\n"
                                                               "01-03-2025 1:00 100 2 0\n03-03-2025 1:00 100 4 0\n")},
                                 &melding));
  ASSERT_EQ(f.OntladingsData.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(f.OntladingsData[i].Dag, EncodeDate(2025, 3, 1) + static_cast<double>(i));
  EXPECT_FLOAT_EQ(f.OntladingsData[2].Ontladingen[6], 7.0f);  // 100 of 1000 on 50 segments: segment 6
  EXPECT_EQ(f.OntladingsData[2].Ontladingen[1], 0.0f);  // a segment without a value that day
  EXPECT_TRUE(f.OntladingsData[3].Ontladingen.empty());
}

TEST(PDOnline, TheProfileFilmStopsTheDischargeFilm) {
  PDNet t;
  t.ui.AnswerPick(true, {0});
  t.ui.AnswerOpenFile(true, {t.Bestand("d.txt", "DATE-TIME\n01-03-2025 10:00 500 4 0\n")});
  ASSERT_TRUE(t.kaart.Uitvoeren("OntladingsViewActn"));
  ASSERT_TRUE(t.kaart.Film.bOntladingen);
  t.kaart.Acties["PatroonViewActn"].Enabled = true;
  ASSERT_TRUE(t.kaart.Uitvoeren("PatroonViewActn"));
  EXPECT_FALSE(t.kaart.Acties["OntladingsViewActn"].Checked);
  EXPECT_FALSE(t.kaart.Film.bOntladingen);
  EXPECT_TRUE(t.kaart.Film.OntladingsData.empty());
}

}  // namespace
}  // namespace pdonline_test
}  // namespace wexa
