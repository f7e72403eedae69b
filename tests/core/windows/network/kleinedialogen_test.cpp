// The logic behind the network window's small dialogs: the sheet check on OK, the name=value
// grid of hyperlinks and variables, which hyperlinks may be opened, the history grid, the
// available characteristics, the currency codes and what the display dialog hands back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/windows/network/casustooltip.h"
#include "core/windows/network/kleinedialogen.h"
#include "legevenster.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "testmappen.h"

namespace wexa {
namespace kleinedialogen_test {
namespace {

namespace fs = std::filesystem;

// The dialog works on its own copy, werk, and bewerkt is the sheet being edited. A refusal must
// leave bewerkt wholly untouched; a pass carries name, width and remarks over together.
TEST(KleineDialogen, TheSheetIsWrittenOnlyWhenItPassesTheCheck) {
  TSheet bewerkt;
  bewerkt.Nr = 2;
  bewerkt.Naam = "Blad 2";
  TSheet werk;
  werk.Nr = 2;
  werk.Naam = "Piet's blad";
  werk.KaartBladBreedte = 400;
  std::string melding;
  // The apostrophe is the only character in this name besides letters and a space, and it gets the
  // name refused. The width is valid, so finding it still 0 in bewerkt proves that nothing is
  // copied field by field before the check.
  EXPECT_FALSE(SheetDialoogOk(werk, bewerkt, melding));
  EXPECT_FALSE(melding.empty());
  EXPECT_EQ(bewerkt.Naam, "Blad 2");
  EXPECT_EQ(bewerkt.KaartBladBreedte, 0);
  werk.Naam = "";
  EXPECT_FALSE(SheetDialoogOk(werk, bewerkt, melding));
  werk.Naam = "Een naam van meer dan vijfentwintig tekens";
  werk.Commentaar.Add("eerste regel");
  ASSERT_TRUE(SheetDialoogOk(werk, bewerkt, melding)) << melding;
  // A name that is too long is cut and not refused: the first 25 characters remain, which ends
  // this one in the middle of "vijfentwintig".
  EXPECT_EQ(bewerkt.Naam, "Een naam van meer dan vij");
  EXPECT_EQ(bewerkt.KaartBladBreedte, 400);
  EXPECT_EQ(bewerkt.Commentaar.Count(), 1);
}

TEST(KleineDialogen, NameValueLinesGoThroughTheGridAndBack) {
  struct Geval {
    std::vector<std::string> In;
    std::vector<TNaamWaarde> Bewerkt;  // empty: the grid as filled
    std::vector<std::string> Uit;
  };
  const std::string lang(1500, 'x');
  // A line without "=" is all value, so "zonder" returns as "=zonder". Blanks around name and
  // value are trimmed, and the 1500 characters are cut to 1000. In the edited rows the "=" inside
  // the name x=y becomes a space, because it would move the split at the next reading. Rows that
  // are empty or blank on both sides vanish, while a value without a name is kept.
  const Geval gevallen[] = {
      {{"a=b=c"}, {}, {"a=b=c"}},
      {{"zonder"}, {}, {"=zonder"}},
      {{" a = b "}, {}, {"a=b"}},
      {{lang}, {}, {"=" + std::string(1000, 'x')}},
      {{}, {{"x=y", "v"}, {"", ""}, {"", "alleen"}, {" ", " "}}, {"x y=v", "=alleen"}},
  };
  for (const Geval& g : gevallen) {
    TStringList in(g.In);
    std::vector<TNaamWaarde> rijen = NaamWaardeRijen(in);
    // There is one row more than there are lines: the blank last row in which a new pair can be
    // typed.
    ASSERT_EQ(rijen.size(), g.In.size() + 1);
    EXPECT_TRUE(rijen.back().Naam.empty() && rijen.back().Waarde.empty());
    if (!g.Bewerkt.empty()) rijen = g.Bewerkt;
    TStringList uit;
    // The output list starts with a line of its own, so the comparison also shows that
    // NaamWaardeRegels replaces the contents and does not append to them.
    uit.Add("weg");
    NaamWaardeRegels(rijen, uit);
    // The last case has no input lines, so the label may only read In[0] after the empty check.
    EXPECT_EQ(uit.Lines(), g.Uit) << (g.In.empty() ? "" : g.In[0].substr(0, 10));
  }
  // The first "=" splits: the name a and the value b=c.
  const auto r = NaamWaardeRijen(TStringList({"a=b=c"}));
  EXPECT_EQ(r[0].Naam, "a");
  EXPECT_EQ(r[0].Waarde, "b=c");
}

// A location comes from a network file anyone may have written: only web addresses and
// existing pictures and documents pass, never a program or another scheme.
TEST(KleineDialogen, OnlyWebAddressesAndExistingDocumentsAreOpened) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // directory.
  const fs::path map = test::RunMap() / ("hyperlinks_" + std::to_string(getpid()));
  fs::create_directories(map);
  const auto maak = [&](const char* naam, bool uitvoerbaar) {
    const fs::path p = map / naam;
    std::ofstream(p) << "x";
    // The execute bit is added to the permissions the file already has. It makes vals.pdf differ
    // from the accepted tekening.pdf in that one respect, so the bit alone explains its refusal.
    if (uitvoerbaar) fs::permissions(p, fs::perms::owner_exec, fs::perm_options::add);
    return p.string();
  };
  const std::string pdf = maak("tekening.pdf", false), foto = maak("kast.JPG", false);
  const std::string script = maak("start.sh", false), vals = maak("vals.pdf", true);
  struct Geval {
    std::string Locatie;
    bool Open, Web;
  };
  const Geval gevallen[] = {
      {"https://example.org/kast?id=3", true, true},
      {"HTTP://example.org", true, true},
      {"https://example.org/met spatie", false, false},
      {pdf, true, false},
      {"file://" + foto, true, false},
      {script, false, false},
      {vals, false, false},
      {(map / "weg.pdf").string(), false, false},
      {map.string(), false, false},
      {"ftp://example.org/x.pdf", false, false},
      {"javascript:alert(1)", false, false},
      {"mailto:a@b.nl", false, false},
      {"  ", false, false},
  };
  for (const Geval& g : gevallen) {
    std::string doel, reden;
    // Starting at true makes the check on web meaningful for the refused locations:
    // HyperlinkTeOpenen has to set it to false there too.
    bool web = true;
    EXPECT_EQ(HyperlinkTeOpenen(g.Locatie, doel, web, reden), g.Open) << g.Locatie;
    EXPECT_EQ(web, g.Web) << g.Locatie;
    // A reason is given exactly when the location is refused, so a caller can show reden without a
    // further test.
    EXPECT_EQ(reden.empty(), g.Open) << g.Locatie;
  }
  fs::remove_all(map);
}

// A stored line holds when, who and what, separated by tabs. HistorieRijen splits it into a row
// and HistorieRegels joins it again.
TEST(KleineDialogen, TheHistoryGridKeepsOnlyRowsWithWhoOrWhat) {
  TStringList historie({"1-1-2024\tPiet\tAangelegd", "2-1-2024", "3-1-2024\tJan\tKabel\tweg"});
  std::vector<THistorieRij> rijen = HistorieRijen(historie, "16-12-2026");
  // Three stored lines and one new row, which already carries the date passed in. That date alone
  // does not make it an entry, as the writing back below shows.
  ASSERT_EQ(rijen.size(), 4u);
  EXPECT_EQ(rijen[1].Wanneer, "2-1-2024");
  EXPECT_TRUE(rijen[1].Wie.empty());
  EXPECT_EQ(rijen[2].Wat, "Kabel");  // text after a third tab is not shown
  EXPECT_EQ(rijen[3].Wanneer, "16-12-2026");
  // OK without typing: the untouched new row and the row without who and what are left out.
  TStringList uit;
  HistorieRegels(rijen, uit);
  EXPECT_EQ(uit.Lines(), (std::vector<std::string>{"1-1-2024\tPiet\tAangelegd", "3-1-2024\tJan\tKabel"}));
  // Text in one of the two columns is enough to keep the row. Who stays empty but keeps its place,
  // hence the two tabs in a row.
  rijen[3].Wat = "Alleen wat";
  HistorieRegels(rijen, uit);
  EXPECT_EQ(uit[uit.Count() - 1], "16-12-2026\t\tAlleen wat");
}

// The first 23 items are codes that map to their index and back. Index 23 is the entry for any
// other currency: ValutaKeuze then returns the code it was given, so a network in SEK keeps SEK
// when the choice is not changed.
TEST(KleineDialogen, CurrencyCodesComeFromTheLibraryNotTheCaption) {
  ASSERT_EQ(ValutaItems().size(), 24u);
  for (int32_t i = 0; i < 23; ++i) {
    EXPECT_EQ(ValutaKeuze(i, "SEK"), ValutaItems()[size_t(i)]) << i;
    EXPECT_EQ(ValutaItem(ValutaItems()[size_t(i)]), i);
  }
  EXPECT_EQ(ValutaKeuze(23, "SEK"), "SEK");
  EXPECT_EQ(ValutaItem("SEK"), 23);
}

// The choice is taken from a display mode, changed in one point and written back. Comparing the
// whole mode afterwards catches a setting that gets lost on the way, also one for which the dialog
// has no control.
TEST(KleineDialogen, TheDisplayDialogHandsBackWhatItDoesNotOffer) {
  for (int32_t m = 0; m < 2; ++m) {
    const auto items = BeeldKleurItems(m);
    EXPECT_EQ(items.size(), m == 0 ? 10u : 11u);
    EXPECT_EQ(std::count(items.begin(), items.end(), "Variant"), 0);
  }
  TDisplayModus m;
  // These values differ from a fresh TDisplayModus, so a write back that started from defaults
  // would fail the comparison.
  m.Zichtbaarheid.GeenBelastingen = true;
  m.Zichtbaarheid.AlleVariantObjecten = true;
  m.Zichtbaarheid.DiffLijntjes = true;
  m.ObjectKleur = 4;
  const TDisplayModus voor = m;
  TBeeldKeuze k = BeeldKeuzeVan(m);
  k.GeenNotities = true;
  BeeldKeuzeTerug(k, m);
  TDisplayModus verwacht = voor;
  verwacht.Zichtbaarheid.GeenNotities = true;
  EXPECT_EQ(m, verwacht);
  // A host of blanks counts as not filled in.
  EXPECT_TRUE(FtpBeginBijHost("   "));
  EXPECT_FALSE(FtpBeginBijHost("ftp.example.org"));
}

class Kenmerken : public testing_venster::TLegeVenster {};

// Names from all nodes are merged without regard to case: straat and STRAAT give one entry, in the
// spelling met first. A name with an empty value, such as Aansluiting, still counts, but the names
// of a deleted node do not.
TEST_F(Kenmerken, TheAvailableCharacteristicsAreTheDistinctNamesSorted) {
  TKnooppunt* a = Knoop("A", true, 100, 100);
  TKnooppunt* b = Knoop("B", true, 300, 100);
  TKnooppunt* weg = Knoop("C", false);
  a->Bijzonderheden.Add("straat=Dorpsweg");
  a->Bijzonderheden.Add("Aansluiting=");
  b->Bijzonderheden.Add("STRAAT=Kerkpad");
  b->Bijzonderheden.Add("bouwjaar=1970");
  weg->Bijzonderheden.Add("gesloopt=ja");
  weg->ForceDeleted = true;
  EXPECT_EQ(BeschikbareKenmerken(N()), (std::vector<std::string>{"Aansluiting", "bouwjaar", "straat"}));
}

// The tooltip of a stored case: the control lines of its kind, and an option only when the
// case gives it.
TEST(CasusTooltip, ShowsTheControlLinesAndOnlyTheOptionsTheCaseGives) {
  // The expected texts have a decimal comma, so the locale is fixed for the duration of the test.
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TLFCase lf;
  lf.Berekening = bLF;
  lf.Control.Algemeen.TrafoRegelingen = true;
  lf.Control.Algemeen.OpwekkingSchalingsPercentage = 100;
  lf.Control.Algemeen.BelastingSchalingsPercentage = 80;
  lf.Control.Extra = sbLFn1;
  lf.CalculationOptions.Umin_LS = 0.9;
  lf.CalculationOptions.Umax_LS = 1.1;
  EXPECT_EQ(CasusTooltip(lf, "EUR"),
            "Transformatorregelingen: aan\nShuntregelingen: uit\nOpwekking: 100 %\nBelasting: 80 %\nPV: 0 %\n"
            "Wind: 0 %\nExtra: n-1");
  // Both limits given: their line; one of them only: none.
  lf.CalculationOptions.Active[27] = lf.CalculationOptions.Active[28] = true;
  // This flag has no partner set, so the search for HS below must find nothing.
  lf.CalculationOptions.Active[21] = true;
  EXPECT_NE(CasusTooltip(lf, "EUR").find("\nUmin...Umax,LS: 0,9 ... 1,1 pu"), std::string::npos);
  EXPECT_EQ(CasusTooltip(lf, "EUR").find("HS"), std::string::npos);

  TWexaCase wexa;
  wexa.Berekening = bWexa;
  EXPECT_EQ(CasusTooltip(wexa, "EUR"), "");
  TSVCase sv;
  sv.Berekening = bSV;
  // The kind of case has no control lines, so the text stays empty until an option is given. Setje
  // 2 goes with element 2 of SV_Psym, and the 5 stored there appears once its flag is on. The
  // blank at the end belongs to the text.
  sv.Control.Soort = sbSVas;
  sv.Control.Setje = 2;
  EXPECT_EQ(CasusTooltip(sv, "EUR"), "");
  sv.CalculationOptions.SV_Psym[2] = 5;
  sv.CalculationOptions.Active[256] = true;
  EXPECT_EQ(CasusTooltip(sv, "EUR"), "Drie-fasen-belasting: 5 kW ");

  // No option flag is set in this case; the lines come from Control.
  TLF9Case lf9;
  lf9.Berekening = b9LF;
  lf9.Control.Jaar = 2030;
  lf9.Control.BelastingOpgaveWijze = 2;
  lf9.Control.PatroonItem = 7;
  lf9.Control.Uref = 2;
  lf9.Control.OVstatus = 1;
  lf9.Control.Motorstatus = 1;
  EXPECT_EQ(CasusTooltip(lf9, "EUR"),
            "Jaar: 2030\nProfielitem: 7\nNetvoedingsspanning: \nOpenbare verlichting: aan\n"
            "Te berekenen spanningen: gemiddeld");

  // Costs carry the network's currency; a stand-alone case of another kind shows nothing of them.
  TCalcCase kst;
  kst.Berekening = bKST;
  auto& o = kst.CalculationOptions;
  o.KST_TB_LS = 2000;
  o.KST_kWh_LS = 0.07;
  o.KST_kW_LS = 25;
  // Three values, each with its own flag, end up in one line. The second argument supplies the
  // currency in both prices.
  o.Active[61] = o.Active[64] = o.Active[67] = true;
  EXPECT_EQ(CasusTooltip(kst, "GBP"), "LS: 2000 uur/jaar met 0,07 GBP/kWh en 25 GBP/kW/jaar");

  TBetrouwbaarheidCase b;
  b.Berekening = bB;
  b.Control.Onderhoud = true;
  b.CalculationOptions.B_Lokaliseren = 1;
  b.CalculationOptions.B_Tlokaliseren_kort = 10;
  b.CalculationOptions.B_TlokaliserenSequ_lang = 30;
  b.CalculationOptions.B_TlokaliserenSequStations = 4;
  // Maintenance is on and gets a plain line, while the two controls left off are reported with
  // "Geen". The short time, the long time and the number of stations are joined into a single line
  // on locating the fault.
  for (int n : {84, 86, 87, 88}) b.CalculationOptions.Active[n] = true;
  EXPECT_EQ(CasusTooltip(b, ""),
            "Geen weigerende schakelaars\nGeen common-cause-fouten\nOnderhoud\n"
            "Lokaliseren fout: 10 min. kort of 30 min. lang voor 4 stations sequentieel");
}

}  // namespace
}  // namespace kleinedialogen_test
}  // namespace wexa
