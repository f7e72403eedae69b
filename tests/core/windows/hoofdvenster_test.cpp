#include "core/windows/main/hoofdvenster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/model/options.h"
#include "core/windows/main/wachtmap.h"
#include "nepvenster.h"
#include "platform/envfile.h"
#include "platform/uifake.h"
#include "platform/vertaal.h"
#include "testmappen.h"

namespace wexa {
namespace hoofdvenster_test {
namespace {

namespace fs = std::filesystem;
using nepvenster::TNepVensters;

// Works in a folder named after the running test, so tests cannot see each other's files. The
// folder is emptied before a test and not after it, which leaves the files of a failed test to
// look at.
class HoofdvensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = test::RunMap() / "hoofdvenster_test" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files of an earlier run would change the directory listings and the checks that a file does
    // not exist.
    fs::remove_all(map_);
    fs::create_directories(map_);
  }
  // Makes the folders above the file first, because an ofstream does not create them. The stream
  // is a temporary that closes at the end of its statement, so the content is on disk before the
  // path is returned.
  std::string Maak(const std::string& relatief, const std::string& inhoud = "W7.15\n") {
    const fs::path p = map_ / relatief;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << inhoud;
    return p.string();
  }
  // Only builds the path and creates nothing, so it also serves to name files that must be
  // missing. Without an argument the result already ends in a separator, since appending an empty
  // path adds one; the "/" some tests add after it is then a harmless second one.
  std::string Map(const std::string& relatief = "") { return (map_ / relatief).string(); }
  fs::path map_;
};

TEST_F(HoofdvensterTest, TheFirstArgumentNamesTheNetworksToOpen) {
  const std::string a = Maak("a.wnf"), b = Maak("b.wnf");
  // Of what is put in this folder only x.wnf and y.wnf may be opened: the others have another
  // extension, are hidden, or are a folder whose name ends in .wnf.
  Maak("net/x.wnf");
  Maak("net/y.wnf");
  Maak("net/notes.txt");
  Maak("net/.verborgen.wnf");
  fs::create_directories(map_ / "net" / "map.wnf");
  Maak("leeg/.keep");
  const std::string netten = Map("netten");
  const std::string alleenHier = Maak("netten/alleen.wnf");
  // References count from one: "#3" is the third entry, b. With five entries "#6" is just past the
  // end.
  const std::vector<TRecentNetwork> recent = {{a, false}, {Map("weg.wnf"), false}, {b, true}, {a, false}, {b, false}};
  struct TGeval {
    std::vector<std::string> Args;
    std::vector<std::string> Bestanden;
  };
  // The file that "../a.wnf" leads to does exist, one level above the networks folder, so the
  // empty result shows that the name is refused and not merely that nothing was found.
  const TGeval gevallen[] = {
      {{}, {}},
      {{a}, {a}},
      {{a, b}, {a}},  // only the first argument counts
      {{"#3"}, {b}},
      {{"#2"}, {}},   // that recent file is gone
      {{"#6"}, {}},   // fewer recent entries
      {{"#10"}, {}},  // not a recent reference, and no such file
      {{"alleen.wnf"}, {alleenHier}},
      {{"../a.wnf"}, {}},  // a name in the networks folder stays in it
      {{Map("net")}, {Map("net/x.wnf"), Map("net/y.wnf")}},
      {{Map("leeg")}, {}},
  };
  // The case without arguments has no Args[0] to print, hence the test for empty in the message.
  for (const TGeval& g : gevallen)
    EXPECT_EQ(StartBestanden(g.Args, recent, netten), g.Bestanden) << (g.Args.empty() ? "" : g.Args[0]);
  const std::vector<TRecentNetwork> twee = {{a, false}, {b, false}};
  EXPECT_TRUE(StartBestanden({"#3"}, twee, netten).empty());
}

// The number is the lowest one free, not the highest plus one: with 1 and 3 taken it is 2. Upper
// and lower case count as the same, and a window titled with a file path takes no number.
TEST_F(HoofdvensterTest, NewWindowsTakeTheFirstFreeNumber) {
  EXPECT_EQ(NextNetwerkNumber({}), 1);
  EXPECT_EQ(NextNetwerkNumber({"Netwerk 1", "netwerk 3"}), 2);
  EXPECT_EQ(NextNetwerkNumber({"Netwerk 1", "Netwerk 2", "netwerk 3", "/x/a.wnf"}), 4);

  TNepVensters w;
  w.alles = false;
  const std::string goed = Maak("goed.wnf");
  // With alles off, only the files listed here open. The window made for slecht.wnf is therefore
  // closed again and the call returns null, leaving no empty window behind.
  w.openbaar = {goed};
  const TVensterHaken h = w.Haken();
  EXPECT_EQ(OpenInNieuwVenster(h, Map("slecht.wnf"), 1), nullptr);
  EXPECT_EQ(w.gesloten, (std::vector<std::string>{"Netwerk 1"}));
  EXPECT_TRUE(w.vensters.empty());
  ASSERT_NE(OpenInNieuwVenster(h, goed, 1), nullptr);
  EXPECT_EQ(w.vensters.at(0)->geopend, (std::vector<std::string>{goed + "#1"}));
}

TEST_F(HoofdvensterTest, RecentListMovesAnOpenedNetworkToTheFrontWithItsPin) {
  const std::string a = Maak("a.wnf"), b = Maak("b.wnf");
  std::vector<TRecentNetwork> recent = {{a, false}, {b, true}};
  UpdateRecentNetwerken(recent, b);
  EXPECT_EQ(recent, (std::vector<TRecentNetwork>{{b, true}, {a, false}}));
  // The folder sub is never made, yet the path must match the entry for a.wnf. The size stays 2
  // and the entry takes over the new spelling.
  UpdateRecentNetwerken(recent, Map("sub/../a.wnf"));  // the same file spelt otherwise
  EXPECT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent.front().FileNaam, Map("sub/../a.wnf"));
  // An empty name, as of a network not yet saved, adds no entry.
  UpdateRecentNetwerken(recent, "");
  EXPECT_EQ(recent.size(), 2u);
  // Names that differ only in case are two files, as the file system has them: each keeps its
  // own entry, whether it is there or not.
  const std::string hoofd = Maak("A.wnf");
  UpdateRecentNetwerken(recent, hoofd);
  EXPECT_EQ(recent.size(), 3u);
  UpdateRecentNetwerken(recent, Map("B.wnf"));
  EXPECT_EQ(recent.size(), 4u);
  EXPECT_EQ(recent.at(0).FileNaam, Map("B.wnf"));
  // The list is now B.wnf, A.wnf, a.wnf, b.wnf. Dropping the first two leaves the entries whose
  // label, full path and pin are checked below.
  recent.erase(recent.begin(), recent.begin() + 2);
  const auto items = RecentItems(recent);
  EXPECT_EQ(items.at(0).Label, "a.wnf");
  EXPECT_EQ(items.at(1).Beschrijving, b);
  EXPECT_TRUE(items.at(1).Pinned);
}

// Rectangles are left, top, width and height. A window at 2000 lies beyond the right edge of a
// screen 1920 wide, so it is restored only when the second screen, which starts at 1920, is there.
TEST(Hoofdvenster, PlacementRestoresOnlyOntoAScreenThatExists) {
  const std::vector<TRechthoek> een = {{0, 0, 1920, 1080}};
  const std::vector<TRechthoek> twee = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  EXPECT_EQ(HerstelPlaatsing({10, 20, 800, 600, false, false}, een), (TRechthoek{10, 20, 800, 600}));
  EXPECT_EQ(HerstelPlaatsing({2000, 20, 800, 600, false, false}, een), std::nullopt);
  EXPECT_EQ(HerstelPlaatsing({2000, 20, 800, 600, false, false}, twee), (TRechthoek{2000, 20, 800, 600}));
  // The right edge is at -900 + 800 = -100 and the bottom at -700 + 600 = -100, so no part of the
  // window is on the screen.
  EXPECT_EQ(HerstelPlaatsing({-900, -700, 800, 600, false, false}, een), std::nullopt);
  EXPECT_EQ(HerstelPlaatsing({0, 0, 0, 600, false, false}, een), std::nullopt);
  // With the fifth value true the stored size is not used as it is: the result is inset by 100 on
  // every side, 1920 - 200 = 1720 by 1080 - 200 = 880.
  EXPECT_EQ(HerstelPlaatsing({0, 0, 1920, 1080, true, false}, een), (TRechthoek{100, 100, 1720, 880}));
}

TEST(Hoofdvenster, LanguageFollowsTheOptionOrTheLocale) {
  // Taal -1 follows the locale; 0, 1 and 2 choose Dutch, English and German whatever the locale
  // says. The two results differ only for German, where KiesTaal gives English and WeergaveTaal
  // gives German.
  struct TGeval {
    int32_t Taal;
    const char* Locale;
    TTaal Verwacht, Weergave;
  };
  // The language part of the locale must match as a whole: "nds_DE" is not German, though its
  // region is DE.
  const TGeval gevallen[] = {
      {-1, "nl_NL.UTF-8", TTaal::Nederlands, TTaal::Nederlands}, {-1, "en_GB.UTF-8", TTaal::Engels, TTaal::Engels},
      {-1, "de_DE.UTF-8", TTaal::Engels, TTaal::Duits},          {-1, "", TTaal::Engels, TTaal::Engels},
      {-1, "nds_DE", TTaal::Engels, TTaal::Engels},              {0, "en_US", TTaal::Nederlands, TTaal::Nederlands},
      {1, "nl_BE", TTaal::Engels, TTaal::Engels},                {2, "nl_NL", TTaal::Engels, TTaal::Duits},
  };
  for (const TGeval& g : gevallen) {
    EXPECT_EQ(KiesTaal(g.Taal, g.Locale, TTaal::Nederlands), g.Verwacht) << g.Taal << g.Locale;
    EXPECT_EQ(WeergaveTaal(g.Taal, g.Locale), g.Weergave) << g.Taal << g.Locale;
  }
  EXPECT_EQ(KiesTaal(7, "en_US", TTaal::Nederlands), TTaal::Nederlands);  // left as it was
  EXPECT_EQ(IntroVersieTekst(TTaal::Duits).rfind("Version ", 0), 0u);
  EXPECT_EQ(IntroStatusTekst(TTaal::Duits, 1), "Typen einlesen...");
  EXPECT_EQ(IntroStatusTekst(TTaal::Nederlands, 0), "");
}

// Only https passes, and a space inside the address refuses it, while spaces around it are
// trimmed. A refused or absent address gives an empty string, and no page address is built on an
// empty base.
TEST(Hoofdvenster, PagesOpenOnlyOnAConfiguredHttpsAddress) {
  EXPECT_EQ(VeiligWebAdres(""), "");
  EXPECT_EQ(VeiligWebAdres("http://voorbeeld.nl"), "");
  EXPECT_EQ(VeiligWebAdres("file:///etc/passwd"), "");
  EXPECT_EQ(VeiligWebAdres("https://voor beeld.nl"), "");
  EXPECT_EQ(VeiligWebAdres(" https://voorbeeld.nl/x "), "https://voorbeeld.nl/x");
  EXPECT_EQ(OnlinePaginaAdres("", TTaal::Engels), "");
  EXPECT_EQ(OnlinePaginaAdres("https://w.nl", TTaal::Nederlands), "https://w.nl/online/Wexa_7.15.2_NL.html");
}

// The main window's colour: the ribbon's background with its luminance (0..240) lowered.
TEST(Hoofdvenster, LoweredLuminanceKeepsHueAndSaturation) {
  // Colours hold red in the lowest byte and blue in the third. For pure red the luminance drops
  // from 120 to 95; at full saturation the red part is then 2 * 95 / 240 of 255, which is 201.9
  // and rounds to 0xCA.
  struct Geval {
    uint32_t kleur;
    int32_t delta;
    uint32_t verwacht;
  };
  const Geval gevallen[] = {
      {0x00FFFFFF, 25, 0x00E4E4E4},  // white: 240 - 25 = 215, 215 / 240 of 255 is 228.4
      {0x00000000, 25, 0x00000000},  // black stays black: never below 0
      {0x000000FF, 25, 0x000000CA},  // pure red: luminance 120 to 95, still saturated
      {0x00FF0000, 0, 0x00FF0000},   // nothing lowered, nothing changed
      {0x00808080, 240, 0x00000000},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(KleurMetLagereLuminantie(g.kleur, g.delta), g.verwacht) << std::hex << g.kleur << " " << g.delta;
  // A tint keeps its hue: the ribbon's light blue-grey becomes a darker blue-grey.
  const uint32_t k = KleurMetLagereLuminantie(0x00F8F5F3, HoofdvensterLuminantieVerlaging);
  // The starting colour has r < g < b (F3, F5, F8). Only that order and a darker red are checked,
  // so the test holds for other values of the lowering constant too, as long as rounding keeps the
  // three apart.
  const int r = k & 0xFF, g = (k >> 8) & 0xFF, b = (k >> 16) & 0xFF;
  EXPECT_LT(r, 0xF3);
  EXPECT_LT(r, g);
  EXPECT_LT(g, b);
}

TEST_F(HoofdvensterTest, HelpOpensTheContextPageOrTheIndex) {
  Maak("help/nl/index.html");
  Maak("help/nl/context-700.html");
  Maak("help/en/index.html");
  const std::string prog = Map() + "/";
  EXPECT_EQ(fs::path(HelpPagina(TTaal::Nederlands, prog, 700)).filename(), "context-700.html");
  EXPECT_EQ(fs::path(HelpPagina(TTaal::Nederlands, prog, 701)).filename(), "index.html");
  // English has no page for context 700 here, so its own index is expected and not the Dutch
  // context page.
  EXPECT_NE(HelpPagina(TTaal::Engels, prog, 700).find("/en/"), std::string::npos);
  EXPECT_EQ(HelpPagina(TTaal::Engels, Map("geen") + "/", 0), "");
  // An English locale without the English dictionary shows Dutch texts, and so the Dutch help.
  ClearTranslationDictionary();
  EXPECT_EQ(TekstTaal(TTaal::Engels), TTaal::Nederlands);
  EXPECT_EQ(TekstTaal(TTaal::Nederlands), TTaal::Nederlands);
  SetTranslationDictionary({{"Naam", "Name"}});
  EXPECT_EQ(TekstTaal(TTaal::Engels), TTaal::Engels);
  // The dictionary is global; left filled, it would change the texts that later tests expect.
  ClearTranslationDictionary();
}

TEST_F(HoofdvensterTest, OptionSetsListAtMostNineAndTheCurrentIsSelected) {
  // Eleven sets, set10 to set20, go over the limit of nine. The first name must be set10, so
  // neither the file with the upper-case extension nor the one with the lower-case prefix may come
  // before it.
  for (int i = 0; i < 11; ++i) Maak("Wexa_set" + std::to_string(10 + i) + ".ini", "");
  Maak("Wexa_GROOT.INI", "");
  Maak("wexa_klein.ini", "");
  Maak("Wexa.ini", "");
  const std::string start = Map() + "/";
  const auto namen = OptieSetNamen(start);
  EXPECT_EQ(namen.size(), 9u);
  EXPECT_EQ(namen.front(), "set10");
  const TRibbonElementStaat keuze = OptieSetKeuzeGalerij(start, "set12");
  EXPECT_EQ(keuze.Items.front().Label, "Standaard");
  // "Standaard" takes index 0, which puts set10 at 1, set11 at 2 and set12 at 3. An empty current
  // set selects index 0.
  EXPECT_EQ(keuze.Selected, 3);
  EXPECT_EQ(OptieSetKeuzeGalerij(start, "").Selected, 0);
  const TRibbonElementStaat weg = OptieSetVerwijderGalerij(start, "set12");
  // The nine listed names less the current set, which cannot be chosen for deletion.
  EXPECT_EQ(weg.Items.size(), 8u);
  EXPECT_TRUE(weg.Enabled);
  EXPECT_FALSE(OptieSetVerwijderGalerij(Map("niets") + "/", "").Enabled);
}

TEST_F(HoofdvensterTest, DeletingAnOptionSetAsksFirst) {
  const std::string start = Map() + "/";
  Maak("Wexa_oud.ini", "");
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  // Answers are queued before the call that asks for them.
  ui.AnswerMessage(mrNo);
  EXPECT_FALSE(VerwijderOptieSet(start, "oud"));
  EXPECT_TRUE(fs::exists(map_ / "Wexa_oud.ini"));
  ui.AnswerMessage(mrYes);
  EXPECT_TRUE(VerwijderOptieSet(start, "oud"));
  EXPECT_FALSE(fs::exists(map_ / "Wexa_oud.ini"));
  // Two answers are needed: Yes to the question, then one to close the error message that follows
  // because the file is already gone.
  ui.AnswerMessage(mrYes);
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(VerwijderOptieSet(start, "oud"));  // gone already: an error
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
}

TEST(Hoofdvenster, OptionSetNamesAllowAPlainSet) {
  struct TGeval {
    const char* Naam;
    const char* Fout;
  };
  // The message is singular for one wrong character and plural for more. "é" takes two bytes in
  // UTF-8 but counts as one character. Spaces around a name are no fault, but a name of spaces
  // alone counts as empty.
  const TGeval gevallen[] = {{"Net (2024)_a-b 3", ""},
                             {" rand ", ""},
                             {"", "Naam niet ingevuld!"},
                             {"   ", "Naam niet ingevuld!"},
                             {"a/b", "Onjuist karakter in naam!"},
                             {"a/b*", "Onjuiste karakters in naam!"},
                             {"é", "Onjuist karakter in naam!"},
                             {"..", "Onjuiste karakters in naam!"}};
  for (const TGeval& g : gevallen) EXPECT_EQ(OptieSetNaamFout(g.Naam), g.Fout) << g.Naam;
}

TEST_F(HoofdvensterTest, ConfigurationFileIsWrittenOnlyWhenThereIsSomethingToKeep) {
  const std::string cfg = Map("Wexa.cfg");
  // Written is true although no file is made: it means that nothing failed, not that a file
  // exists.
  ASSERT_TRUE(SchrijfConfiguratie(cfg, "  ", "").Written);
  EXPECT_FALSE(fs::exists(cfg));
  // Values are trimmed, and %HOME% is stored and read back as typed, without being expanded.
  ASSERT_TRUE(SchrijfConfiguratie(cfg, " %HOME%/w ", "/s").Written);
  std::string start, set;
  LeesConfiguratie(cfg, start, set);
  EXPECT_EQ(start, "%HOME%/w");
  EXPECT_EQ(set, "/s");
  // Once the file exists, empty values must be written as well, or the old folders would come back
  // at the next start.
  ASSERT_TRUE(SchrijfConfiguratie(cfg, "", "").Written);
  LeesConfiguratie(cfg, start, set);
  EXPECT_EQ(start + set, "");
  EXPECT_TRUE(fs::exists(cfg));
  EXPECT_FALSE(SchrijfConfiguratie(Map("geen/map/Wexa.cfg"), "a", "").Written);
  EXPECT_EQ(MapBestaatNietWaarschuwing(" "), "");
  EXPECT_EQ(MapBestaatNietWaarschuwing(Map()), "");
  EXPECT_EQ(MapBestaatNietWaarschuwing(" /geen/map "), "/geen/map bestaat niet.");
  // "~/" as the settings read it: the home folder.
  fs::create_directories(PathFromUtf8(Map("Łódź")));
  const std::string thuis = EnvironmentVariable("HOME");
  // HOME points to the test folder so that "~/" can be followed to a folder made here. The checks
  // up to the restore are EXPECTs, which do not leave the test early with HOME still changed.
  setenv("HOME", Map().c_str(), 1);
  EXPECT_EQ(MapBestaatNietWaarschuwing("~/Łódź"), "");
  EXPECT_EQ(MapBestaatNietWaarschuwing("~/Łódź/set"), "~/Łódź/set bestaat niet.");
  if (thuis.empty()) unsetenv("HOME");  // as it was for a run without a home folder
  else setenv("HOME", thuis.c_str(), 1);
}

TEST_F(HoofdvensterTest, OptionsChangeReachesEveryWindowAndIsWritten) {
  CreateProgramOptions();
  ProgramOptions->OptieFileNaam = Map("Wexa.ini");
  TNepVensters w;
  const TVensterHaken h = w.Haken();
  h.Maak();
  h.Maak();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  // Taken before the change, because NaOptiesDialoog is handed the earlier folders along with what
  // was changed.
  const TOptieMappen voor = HuidigeOptieMappen();
  // With nothing marked as changed the windows still get the small update, and the options are
  // written without a message.
  EXPECT_TRUE(NaOptiesDialoog(h, voor, TOptieWijziging{}));
  EXPECT_EQ(w.vensters[0]->little + w.vensters[1]->little, 2);
  EXPECT_EQ(w.vensters[1]->activate, 1);
  EXPECT_TRUE(fs::exists(map_ / "Wexa.ini"));
  EXPECT_TRUE(ui.Asked.empty());

  TOptieWijziging groot;
  groot.ResultColorsChanged = true;
  // The folder geen does not exist, so writing fails. The windows must be updated all the same,
  // since the options stay in force for this session.
  ProgramOptions->OptieFileNaam = Map("geen/Wexa.ini");
  ui.AnswerMessage(mrOk);
  NaOptiesDialoog(h, voor, groot);
  EXPECT_EQ(w.vensters[0]->big, 1);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text.rfind("Fout bij schrijven naar " + Map("geen/Wexa.ini") + ": ", 0), 0u) << ui.Asked[0].Text;
  EXPECT_NE(ui.Asked[0].Text.find(".\nDe optiewijzigingen zijn echter wel van toepassing gedurende deze sessie."),
            std::string::npos);

  // An option that holds what the file's code page lacks (a settings file in UTF-8 gave it):
  // written as "?", and said with its key and the characters.
  ProgramOptions->OptieFileNaam = Map("Wexa.ini");
  // The "ó" in this name is not in the message, because the file can hold it; only "Ł" and "ź" are
  // reported. The option in memory keeps its full text.
  ProgramOptions->Wexa_DefaultKnooppuntSetNaam[2] = "Kast Łódź";
  ui.AnswerMessage(mrOk);
  NaOptiesDialoog(h, voor, TOptieWijziging{});
  ASSERT_EQ(ui.Asked.size(), 2u);
  EXPECT_EQ(ui.Asked[1].Text, Map("Wexa.ini") +
                                  " kan deze tekens niet bewaren; het bevat ze als vraagteken: [Wexa] Node_Name2 "
                                  "\"Ł\" (U+0141), \"ź\" (U+017A).\nIn deze sessie gelden de opties zoals ze getypt zijn.");
  EXPECT_EQ(ProgramOptions->Wexa_DefaultKnooppuntSetNaam[2], "Kast Łódź");
  FreeProgramOptions();
}

TEST_F(HoofdvensterTest, WatchFolderOpensBareNamesInTheNetworksFolderOnce) {
  const std::string netten = Map("netten");
  const std::string wacht = Map("wacht");
  const std::string goed = Maak("netten/goed.wnf");
  const std::string knf = Maak("netten/oud.knf");
  Maak("netten/oud.wnf");
  // This network exists just outside the networks folder, so the requests that point to it fail
  // because they are refused, not because the file is missing.
  Maak("geheim.wnf");
  // Puts a request file in the watch folder that names a network, and returns its path for the
  // later checks on whether it was removed.
  auto verzoek = [&](const std::string& naam, const std::string& netwerk) {
    return Maak("wacht/" + naam, "[Files]\nNetwork=" + netwerk + "\n");
  };
  const std::string r1 = verzoek("1.ffn", "goed");
  const std::string r2 = verzoek("2.ffn", "../geheim");
  const std::string r3 = verzoek("3.ffn", Map("geheim"));
  const std::string r4 = verzoek("4.ffn", "weg");
  const std::string r5 = verzoek("5.ffn", "oud");
  std::string reden;
  // The networks folder holds both oud.knf and oud.wnf; for a name without extension the .knf file
  // is preferred.
  EXPECT_EQ(VerzoekNetwerkBestand("oud", netten, reden), knf);
  EXPECT_EQ(VerzoekNetwerkBestand("..", netten, reden), "");
  EXPECT_FALSE(reden.empty());
  EXPECT_EQ(VerzoekNetwerkBestand("goed", "", reden), "");

  TNepVensters w;
  const TVensterHaken h = w.Haken();
  TWachtmap wm;
  std::vector<std::string> statussen;
  wm.StatusMelder = [&](const std::string& s) { statussen.push_back(s); };
  wm.SetWatching(true);
  // One tick handles all five waiting requests: "goed" and "oud" each get a window, the other
  // three open nothing.
  wm.Tick(wacht, netten, h);
  EXPECT_NE(std::find(statussen.begin(), statussen.end(), "Signaled (5)"), statussen.end());
  ASSERT_EQ(w.vensters.size(), 2u);
  EXPECT_EQ(w.vensters[0]->geopend, (std::vector<std::string>{goed + "#0"}));
  EXPECT_EQ(w.vensters[1]->geopend, (std::vector<std::string>{knf + "#0"}));
  ASSERT_EQ(w.vensters[0]->opdrachten.size(), 1u);
  EXPECT_EQ(w.vensters[0]->opdrachten[0].Commando, TNetwerkCommando::MFoutplaatsLokalisatie);
  // The request file travels with the command, which still has to read it; that is why it may not
  // be deleted at this point.
  EXPECT_EQ(w.vensters[0]->opdrachten[0].Bestanden, (std::vector<std::string>{r1}));
  // Refused and missing networks: their requests go; handed-over ones stay for the command.
  EXPECT_TRUE(fs::exists(r1));
  EXPECT_FALSE(fs::exists(r2));
  EXPECT_FALSE(fs::exists(r3));
  EXPECT_FALSE(fs::exists(r4));
  EXPECT_TRUE(fs::exists(r5));
  EXPECT_TRUE(wm.Actief());
  EXPECT_EQ(wm.Signaling(), 0);
  // The next tick hands nothing over again.
  wm.Tick(wacht, netten, h);
  // The files of requests 1 and 5 are still in the folder, so the watcher has to remember what it
  // has handed over instead of going by what it finds.
  EXPECT_EQ(w.vensters.size(), 2u);
  EXPECT_EQ(wm.StatusTekst(), "Wachten.");
  // The status stands at one dot; four more ticks make five, which wraps to none.
  for (int i = 0; i < 4; ++i) wm.Tick(wacht, netten, h);
  EXPECT_EQ(wm.StatusTekst(), "Wachten");  // five ticks: zero dots again
}

}  // namespace
}  // namespace hoofdvenster_test
}  // namespace wexa
