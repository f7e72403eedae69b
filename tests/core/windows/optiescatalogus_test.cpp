/*
 * Checks the options catalogue along the path its data takes: OptieWaarden turns a TOptions into
 * one value per catalogue entry, a test edits a value at its index, and BewaarOptieWaarden writes
 * the whole set back. The fixture gives its tests a working copy of the program options, so their
 * edits stay out of the global set. Around that round trip stand checks of limits, refused texts,
 * change flags, marks, hints and folder titles. The plain tests at the end cover the RTF reader
 * and the choice of file dialogs, which need no options.
 */
#include "core/windows/main/optiescatalogus.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "core/model/options.h"
#include "core/windows/main/optiesbestand.h"
#include "core/windows/main/rtftekst.h"
#include "platform/datetime.h"
#include "platform/locale.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace optiescatalogus_test {
namespace {

// A value does not carry its control's name. Its place in the OptieWaarden vector is the place of
// its control in OptieCatalogus, and the helpers below rest on that equal order.
class OptiesCatalogusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    // AssignOptions copies from its first argument to its second, so the tests change werk_ while
    // *ProgramOptions keeps the values to start again from.
    AssignOptions(*ProgramOptions, werk_);
  }
  void TearDown() override {
    // OptionKeyPresent is global and outlives the fixture. The marks test sets flags at levels 1
    // and 2, in the end all 500 of level 2, and without this reset they would still stand for the
    // next test in the same process.
    for (auto& niveau : {1, 2})
      for (int f = 0; f <= 499; ++f) OptionKeyPresent[niveau][f] = false;
    FreeProgramOptions();
  }
  // An unknown name fails the test but does not stop it: the 0 returned lets the caller go on with
  // the first entry. Later failures in the same test may then concern the wrong control.
  size_t Index(const std::string& naam) const {
    const auto& cat = OptieCatalogus();
    for (size_t i = 0; i < cat.size(); ++i)
      if (cat[i].Naam == naam) return i;
    ADD_FAILURE() << "geen controle " << naam;
    return 0;
  }
  // Shows the options, changes one value by the dialog's rules and reads everything back.
  TOptieWaarde Getoond(const std::string& naam) { return OptieWaarden(werk_)[Index(naam)]; }
  // The whole set is stored, not just the replaced value, so the other options pass through their
  // conversions as well. A Wizard_UnomLS of 230.5, for example, becomes 230 whichever control is
  // edited.
  void Bewaar(const std::string& naam, const TOptieWaarde& w) {
    std::vector<TOptieWaarde> waarden = OptieWaarden(werk_);
    waarden[Index(naam)] = w;
    BewaarOptieWaarden(waarden, werk_);
  }
  TOptions werk_;
};

TEST_F(OptiesCatalogusTest, EveryControlOnceOnAPageThatExists) {
  // The page paths are gathered first because the controls are looked up in them afterwards.
  // insert().second is false for something already present, which exposes a double path or name;
  // with a double control name, Index would find only the first.
  std::set<std::string> paden, namen;
  for (const TOptiePagina& p : OptiePaginas()) EXPECT_TRUE(paden.insert(p.Pad).second) << p.Pad;
  for (const TOptieControle& c : OptieCatalogus()) {
    EXPECT_TRUE(namen.insert(c.Naam).second) << c.Naam;
    EXPECT_TRUE(paden.count(c.Pagina)) << c.Naam << " " << c.Pagina;
    EXPECT_TRUE(c.Toon) << c.Naam;
  }
  // The path holds two slashes. The parent ends at the first, and the one between spaces stays
  // part of the caption. A path without a slash has an empty parent.
  EXPECT_EQ(OuderPagina("Berekening/Loadflow / netbelasting"), "Berekening");
  EXPECT_EQ(PaginaCaption("Berekening/Loadflow / netbelasting"), "Loadflow / netbelasting");
  EXPECT_EQ(OuderPagina("Editor"), "");
}

TEST_F(OptiesCatalogusTest, OkWithoutChangeKeepsOptionsEqualAndFlagsFalse) {
  // The read-only map goes in first so that the reordering can be seen: vast, eigen before the
  // store, eigen, vast after it. The values shown must nevertheless be equal before and after.
  werk_.Kaarten.push_back(new TKaart{true, "vast", "v.bmp", 1, 2, 3, 4});
  werk_.Kaarten.push_back(new TKaart{false, "eigen", "e.bmp", 5, 6, 7, 8});
  werk_.Variabelen.Add("a=1");
  werk_.Default_Groeinamen.Add("g");
  werk_.Default_Groeipercentages.Add("2");
  TOptions voor;
  // The copy has to be taken before the store, because both the Calc comparison and OptieVlaggen
  // need the state from before it.
  AssignOptions(werk_, voor);
  const std::vector<TOptieWaarde> eerst = OptieWaarden(werk_);
  BewaarOptieWaarden(eerst, werk_);
  EXPECT_EQ(OptieWaarden(werk_), eerst);
  EXPECT_TRUE(voor.Calc == werk_.Calc);
  const TOptieVlaggen v = OptieVlaggen(voor, werk_);
  EXPECT_FALSE(v.TypeItemsChanged || v.ResultColorsChanged || v.DefaultObjectsChanged || v.CalcChanged);
  ASSERT_EQ(werk_.Kaarten.size(), 2u);
  EXPECT_EQ(werk_.Kaarten[0]->Naam, "eigen");  // edited maps first, then the read-only ones
  EXPECT_EQ(werk_.Kaarten[1]->Naam, "vast");
}

TEST_F(OptiesCatalogusTest, ConversionsShowAndStore) {
  // One conversion: Zet puts a raw value in the options, Item is the index the control must then
  // show, and NaOk judges the option after an unchanged store. An Item of -1 means that no choice
  // fits the value.
  struct TGeval {
    std::function<void(TOptions&)> Zet;
    std::string Controle;
    int32_t Item;
    std::function<bool(const TOptions&)> NaOk;
  };
  // A store writes the chosen item's own value, so near or differently cased input is normalised:
  // 'm' shows item 0 and comes back as 'M', 0.00002 shows item 1 and comes back as 0.00001. With
  // item -1 a fixed fallback is written instead, such as 1 for an AV_Foutfase of 4 or "Lc" for the
  // unknown curve "X".
  const TGeval gevallen[] = {
      {[](TOptions& o) { o.Eenheden = 'm'; }, "EenhedenRadioGroup", 0, [](const TOptions& o) { return o.Eenheden == 'M'; }},
      {[](TOptions& o) { o.Eenheden = 'K'; }, "EenhedenRadioGroup", 1, [](const TOptions& o) { return o.Eenheden == 'k'; }},
      {[](TOptions& o) { o.Taal = 2; }, "TaalRadioGroup", 0, [](const TOptions& o) { return o.Taal == -1; }},
      {[](TOptions& o) { o.Taal = 3; }, "TaalRadioGroup", 1, [](const TOptions& o) { return o.Taal == 0; }},
      {[](TOptions& o) { o.OpenSchakelaarSymbool = 23; }, "OpenSchakelaarSymboolRadioGroup", 2,
       [](const TOptions& o) { return o.OpenSchakelaarSymbool == 23; }},
      {[](TOptions& o) { o.Calc.LF_Nauwkeurigheid = 0.000101; }, "LF_NauwkeurigheidComboBox", 0,
       [](const TOptions& o) { return o.Calc.LF_Nauwkeurigheid == 0.0001; }},
      {[](TOptions& o) { o.Calc.LF_Nauwkeurigheid = 0.00002; }, "LF_NauwkeurigheidComboBox", 1,
       [](const TOptions& o) { return o.Calc.LF_Nauwkeurigheid == 0.00001; }},
      {[](TOptions& o) { o.Calc.AV_Foutfase = 6; }, "AV_FoutfaseComboBox", 3,
       [](const TOptions& o) { return o.Calc.AV_Foutfase == 6; }},
      {[](TOptions& o) { o.Calc.AV_Foutfase = 4; }, "AV_FoutfaseComboBox", -1,
       [](const TOptions& o) { return o.Calc.AV_Foutfase == 1; }},
      {[](TOptions& o) { o.Calc.AV_ItgCurve = "c2"; }, "Wexa_GevarenCurveComboBox", 4,
       [](const TOptions& o) { return o.Calc.AV_ItgCurve == "C2"; }},
      {[](TOptions& o) { o.Calc.AV_ItgCurve = "X"; }, "Wexa_GevarenCurveComboBox", -1,
       [](const TOptions& o) { return o.Calc.AV_ItgCurve == "Lc"; }},
      {[](TOptions& o) { o.Calc.AV_ItgRisicoCurve = "X"; }, "Wexa_GevarenRisicoCurveComboBox", -1,
       [](const TOptions& o) { return o.Calc.AV_ItgRisicoCurve == "25 V, 5 s"; }},
      {[](TOptions& o) { o.Calc.AV_Aanraakwijze = 13; }, "AV_AanraakwijzeRadioGroup", -1,
       [](const TOptions& o) { return o.Calc.AV_Aanraakwijze == 22; }},
      {[](TOptions& o) { o.Wizard_KnooppuntConfiguratie = 3; }, "Wizard_KnooppuntConfiguratieComboBox", 2,
       [](const TOptions& o) { return o.Wizard_KnooppuntConfiguratie == 3; }},
  };
  for (const TGeval& g : gevallen) {
    // Each case starts again from the program options, so that a value normalised by the previous
    // store cannot influence this one.
    AssignOptions(*ProgramOptions, werk_);
    g.Zet(werk_);
    // The item is read before the store, which may rewrite the option: an AV_Foutfase of 4 shows
    // -1 here but is 1 afterwards.
    const TOptieWaarde w = Getoond(g.Controle);
    EXPECT_EQ(w.I, g.Item) << g.Controle;
    BewaarOptieWaarden(OptieWaarden(werk_), werk_);
    EXPECT_TRUE(g.NaOk(werk_)) << g.Controle;
  }
}

TEST_F(OptiesCatalogusTest, EditsOfComposedValues) {
  // The flag symbol with size 9.
  TOptieWaarde grootte = Getoond("OpenSchakelaarGrootteSpinEdit");
  TOptieWaarde symbool = Getoond("OpenSchakelaarSymboolRadioGroup");
  symbool.I = 2;
  grootte.I = 9;
  // One stored number carries both the symbol and its size, so both edits go into the same set and
  // are stored together. Item 2 with size 9 gives 28; the conversions test shows 23 under the same
  // item 2.
  std::vector<TOptieWaarde> waarden = OptieWaarden(werk_);
  waarden[Index("OpenSchakelaarSymboolRadioGroup")] = symbool;
  waarden[Index("OpenSchakelaarGrootteSpinEdit")] = grootte;
  BewaarOptieWaarden(waarden, werk_);
  EXPECT_EQ(werk_.OpenSchakelaarSymbool, 28);

  werk_.Variabelen.Clear();
  // Reading splits at the first equals sign only, so the value part may contain further ones:
  // "a=b=c" becomes name "a" and value "b=c".
  werk_.Variabelen.Add("a=b=c");
  EXPECT_EQ(Getoond("VariabelenStringGrid").Rijen.front(), (std::vector<std::string>{"a", "b=c"}));
  TOptieWaarde var;
  // An equals sign inside a name would shift that split at the next reading, so the store turns it
  // into a space. " x=y " is also trimmed and becomes "x y", written with an empty value as "x
  // y=". The row with two empty cells is dropped.
  var.Rijen = {{" x=y ", ""}, {"", ""}};
  Bewaar("VariabelenStringGrid", var);
  EXPECT_EQ(werk_.Variabelen.Lines(), (std::vector<std::string>{"x y="}));

  TOptieWaarde kaarten;
  // A row whose name is blank is dropped even though its other cells are filled. In the row that
  // stays, the file name loses its outer spaces and "abc", which is not a number, is stored as 0.
  kaarten.Rijen = {{"   ", "f", "1", "2", "3", "4"}, {"A", " k.bmp ", "abc", "2", "3", "4"}};
  Bewaar("KaartStringGrid", kaarten);
  ASSERT_EQ(werk_.Kaarten.size(), 1u);
  EXPECT_EQ(werk_.Kaarten[0]->FileNaam, "k.bmp");
  EXPECT_EQ(werk_.Kaarten[0]->X1, 0);

  TOptieWaarde groei;
  // A growth row is kept as soon as one of its two cells is filled; only the wholly empty one
  // goes. Names and percentages live in separate lists matched by position, so an empty cell is
  // stored as an empty line to keep both at equal length.
  groei.Rijen = {{"", "2"}, {"a=b", ""}, {"", ""}};
  Bewaar("DefaultGroeiAdvStringGrid", groei);
  EXPECT_EQ(werk_.Default_Groeinamen.Lines(), (std::vector<std::string>{"", "a b"}));
  EXPECT_EQ(werk_.Default_Groeipercentages.Lines(), (std::vector<std::string>{"2", ""}));

  // The boxes are bits of one number, box n standing for bit n-1. 10 is 2 + 8, so boxes 2 and 4
  // are on and box 1 is off.
  werk_.Calc.BA_Rapporteren = 10;
  EXPECT_FALSE(Getoond("BA_Rapporteren1CheckBox").B);
  EXPECT_TRUE(Getoond("BA_Rapporteren2CheckBox").B);
  EXPECT_TRUE(Getoond("BA_Rapporteren4CheckBox").B);

  // The switch is turned off first to show that storing an edited temperature also turns it on.
  werk_.Calc.GeleiderTemperatuurToepassen = false;
  TOptieWaarde temp = Getoond("GeleiderTemperatuurEdit");
  temp.I = 40;
  Bewaar("GeleiderTemperatuurEdit", temp);
  EXPECT_EQ(werk_.Calc.GeleiderTemperatuur, 40);
  EXPECT_TRUE(werk_.Calc.GeleiderTemperatuurToepassen);

  // The spin edit holds whole numbers, so 230.5 is shown as 230. The store writes what was shown,
  // and the half is lost even though nobody edited the value.
  werk_.Wizard_UnomLS = 230.5;
  EXPECT_EQ(Getoond("Wizard_UnomLSSpinEdit").I, 230);
  BewaarOptieWaarden(OptieWaarden(werk_), werk_);
  EXPECT_EQ(werk_.Wizard_UnomLS, 230);
}

// An accepted value gives an empty message; a refused one gives the control's description followed
// by the limit it passed.
TEST_F(OptiesCatalogusTest, ChecksNameTheValueAndItsLimit) {
  struct TGeval {
    const char* Controle;
    double D;
    int32_t I;
    const char* Melding;
  };
  // The Edit controls are judged by D and the footer's text size by I, so the other field of a row
  // stays 0. 9000 lies above the maximum of 8760, 0 below the minimum of 1, and 21 just above 20.
  const TGeval gevallen[] = {
      {"KST_TB_LSEdit", 9000, 0, "Tb LS: Waarde te groot. Maximaal 8760."},
      {"KST_TB_LSEdit", 0, 0, "Tb LS: Waarde te klein. Minimaal 1."},
      {"PlotFooterItemTekstGrootte1", 0, 21, "Tekstgrootte: Waarde te groot. Maximaal 20."},
      {"FrequentieEdit", 50, 0, ""},
  };
  for (const TGeval& g : gevallen) {
    TOptieWaarde w;
    w.D = g.D;
    w.I = g.I;
    EXPECT_EQ(ControleerOptieWaarde(OptieCatalogus()[Index(g.Controle)], w), g.Melding) << g.Controle;
  }
}

// A text is refused when the options file would keep it otherwise than typed: a character its
// code page lacks, named, in any text, folder, file or grid cell; an apostrophe in a name the
// network file keeps between apostrophes (the earthing configurations of nodes and connections,
// the growths and profiles of a new network), and nowhere else.
TEST_F(OptiesCatalogusTest, TextsTheFilesCannotKeepAreRefusedAtEntry) {
  // Rij and Kolom are the cell the check must point at, counted from 0. They stay -1 when the text
  // is accepted or the control is not a grid.
  struct TGeval {
    const char* Controle;
    std::string S;
    std::vector<std::vector<std::string>> Rijen;
    std::string Melding;
    int32_t Rij = -1, Kolom = -1;
  };
  // The message names a single character, here the first of "Łódź", with its code point.
  const std::string lodz = "Naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren.";
  // Rows in a message count from 1 while the returned indexes count from 0, so "Rij 2" goes with
  // row index 1. In that case "Kraków" passes with its ó, and the sign after it is the one named.
  // The cable set and the profile column accept the apostrophe that the earthing set and the
  // growth name refuse.
  const TGeval gevallen[] = {
      {"KnooppuntSetNaam1Edit", "Mof 't Hof", {}, "Naam bevat quote(s)."},
      {"KnooppuntSetNaam2Edit", "Kast Łódź", {}, lodz},
      {"AansluitingAardingSetNaam3Edit", "TT 't Veld", {}, "Naam bevat quote(s)."},
      {"AansluitingKabelSetNaam1Edit", "Set 't Veld", {}, ""},
      {"KnooppuntSetNaam1Edit", "Mof Hof", {}, ""},
      {"NWFDirEdit", "/home/łukasz/netten", {},
       "Netwerkbestanden bevat het teken \"ł\" (U+0142), dat het bestand niet kan bewaren."},
      {"DefaultGroeiAdvStringGrid", "", {{"Groei 't Hof", "2"}, {"", ""}}, "Rij 1: Naam bevat quote(s).", 0, 0},
      {"DefaultPatroonAdvStringGrid", "", {{"Woning", "Profiel 't Hof"}}, ""},
      {"VariabelenStringGrid", "", {{"Aannemer", "'t Bouwbedrijf"}, {"Plaats", "Kraków ≈"}},
       "Rij 2: Waarde bevat het teken \"≈\" (U+2248), dat het bestand niet kan bewaren.", 1, 1},
  };
  for (const TGeval& g : gevallen) {
    // The inner parentheses matter: they make a std::string of the space and S first. Without them
    // the pointer Controle and the literal would be added to each other, which does not compile.
    SCOPED_TRACE(g.Controle + (" " + g.S));
    TOptieWaarde w;
    w.S = g.S;
    w.Rijen = g.Rijen;
    int32_t rij = -1, kolom = -1;
    EXPECT_EQ(ControleerOptieTekst(OptieCatalogus()[Index(g.Controle)], w, &rij, &kolom), g.Melding);
    EXPECT_EQ(rij, g.Rij);
    EXPECT_EQ(kolom, g.Kolom);
  }
}

TEST_F(OptiesCatalogusTest, FlagsFollowWhatChanged) {
  // One change to the options and the four flags expected from it, in the order types, colours,
  // objects, calculation.
  struct TGeval {
    std::function<void(TOptions&)> Wijzig;
    bool Type, Kleur, Objecten, Calc;
  };
  // Not every option raises a flag: the transformer's Ra and the node configuration change here
  // without setting one, although the neighbouring defaults do set the objects flag. The
  // exclusive-or with 1 gives a different colour whatever the starting value was.
  const TGeval gevallen[] = {
      {[](TOptions& o) { o.TypeFile1 = "/t/Types.xlsx"; }, true, false, false, false},
      {[](TOptions& o) { o.HoogKleur ^= 1; }, false, true, false, false},
      {[](TOptions& o) { o.Wexa_DefaultAansluitingAardingRa[2] += 1; }, false, false, true, false},
      {[](TOptions& o) { o.Wexa_DefaultKnooppuntSetNaam[4] = "nieuw"; }, false, false, true, false},
      {[](TOptions& o) { o.Wexa_DefaultTrafoRa += 1; }, false, false, false, false},
      {[](TOptions& o) { o.Wexa_DefaultKnooppuntConfiguratie = "x"; }, false, false, false, false},
      {[](TOptions& o) { o.Calc.LS_Umin += 1; }, false, false, false, true},
  };
  for (const TGeval& g : gevallen) {
    TOptions na;
    // A fresh copy per case keeps to a single difference from werk_, so a flag can be traced to
    // that one change.
    AssignOptions(werk_, na);
    g.Wijzig(na);
    const TOptieVlaggen v = OptieVlaggen(werk_, na);
    EXPECT_EQ(v.TypeItemsChanged, g.Type);
    EXPECT_EQ(v.ResultColorsChanged, g.Kleur);
    EXPECT_EQ(v.DefaultObjectsChanged, g.Objecten);
    EXPECT_EQ(v.CalcChanged, g.Calc);
  }
  TOptions na;
  AssignOptions(werk_, na);
  // Both sides are set here, so that the two file names differ in the case of one letter and in
  // nothing else.
  werk_.TypeFile1 = "types.xlsx";
  na.TypeFile1 = "Types.xlsx";  // letter case alone counts
  EXPECT_TRUE(OptieVlaggen(werk_, na).TypeItemsChanged);
}

TEST_F(OptiesCatalogusTest, MarksFollowTheSettingsSetKeys) {
  const int backup = OptionKeyFlag("Editor", "Backupinterval");
  // The result serves as an array index in the next lines, so a negative one must end the test
  // before it is used.
  ASSERT_GE(backup, 0);
  OptionKeyPresent[1][backup] = true;  // the user's own file does not mark
  EXPECT_FALSE(IsOptieGemarkeerd(OptieCatalogus()[Index("BackupIntervalSpinEdit")], werk_));
  // The same key now counts because it is present at level 2. The check on NFProtectionCheckBox
  // shows that the mark belongs to the control's own key and does not spread to other controls.
  OptionKeyPresent[2][backup] = true;
  EXPECT_TRUE(IsOptieGemarkeerd(OptieCatalogus()[Index("BackupIntervalSpinEdit")], werk_));
  EXPECT_FALSE(IsOptieGemarkeerd(OptieCatalogus()[Index("NFProtectionCheckBox")], werk_));
  // With every flag of level 2 raised, MuisModeRadioGroup still shows no mark while
  // NetvoedingUmin3Edit does. A control can thus stay out of the marking altogether, whatever keys
  // the set contains.
  for (int f = 0; f <= 499; ++f) OptionKeyPresent[2][f] = true;
  EXPECT_FALSE(IsOptieGemarkeerd(OptieCatalogus()[Index("MuisModeRadioGroup")], werk_));
  EXPECT_TRUE(IsOptieGemarkeerd(OptieCatalogus()[Index("NetvoedingUmin3Edit")], werk_));
}

// The hints and captions the pages show beside their controls, as the catalogue gives them.
TEST_F(OptiesCatalogusTest, ThePagesCarryTheirHintsAndCaptions) {
  // The written return type makes the lambda hand out the catalogue entry itself. Without it the
  // type would be deduced as a plain value and each call would copy the entry.
  const auto& c = [this](const char* naam) -> const TOptieControle& { return OptieCatalogus()[Index(naam)]; };
  const struct {
    const char* Controle;
    std::string Hint;
  } hints[] = {
      {"AV_KabelResolutieSpinEdit", "Wandelende aansluiting stopt om de zoveel meter"},
      {"SA_NegeerOverbelastingCheckBox", "Belastinggraad boven grenzen toestaan"},
      {"SA_NegeerOnderspanningCheckBox", "Spanning onder grenzen toestaan"},
      {"SA_NegeerNetdeelgrensSchakelenCheckBox", "Netdeelgrens schakelen is geen probleem"},
      {"SA_GeenEilandKnooppuntenCheckBox", "Netdeelgrens schakelen is geen probleem"},
      {"Wexa_GevarenCurveComboBox",
       "B, C1, C2, C3: IEC 60479\n Lc: Netbeheer\n t < 0,4 s, t < 0,2 s: NEN 1010\n Overige: alternatief of "
       "experimenteel or ACM"},
      {"V_FoutweerstandenRadioGroup",
       "10 kV:\n100 Ohm is maximaal 3 MVA\n10 Ohm is maximaal 30 MVA\n1 Ohm is maximaal 300 MVA\n"
       "0,1 Ohm is maximaal 3000 MVA\n\n0,4 kV:\n10 Ohm is maximaal 50 kVA\n1 Ohm is maximaal 500 kVA\n"
       "0,1 Ohm is maximaal 5000 kVA"},
  };
  for (const auto& h : hints) {
    // Hint is something to call and may be unset, so its presence is asserted before the call on
    // the next line.
    ASSERT_TRUE(c(h.Controle).Hint) << h.Controle;
    EXPECT_EQ(c(h.Controle).Hint(), h.Hint) << h.Controle;
  }
  // Both curve controls share one explanation, so a change to the text has to reach the two of
  // them.
  EXPECT_EQ(c("Wexa_GevarenRisicoCurveComboBox").Hint(), c("Wexa_GevarenCurveComboBox").Hint());
  {
    // Made at each showing: in the number format then in force.
    TScopedLocaleSettings punt(WithDecimalSeparator(CurrentLocale(), '.'));
    // The table above expects "0,4 kV" with a comma; with a point as separator the same line reads
    // "0.4 kV". A hint kept from an earlier call would fail here. The braces confine the changed
    // locale to this check.
    EXPECT_NE(FoutweerstandenHint().find("\n0.4 kV:\n"), std::string::npos);
  }
  EXPECT_EQ(c("LS_MinimaleBelastingEdit").GroepHint,
            "Avondsituatie: minimale opwekking en 100 % belasting; Middagsituatie: minimale belasting en 100 % opwekking");
  EXPECT_EQ(c("LS_MinimaleBelastingEdit").SubGroep, "Extreme situaties");
  EXPECT_EQ(c("LS_MinimaleOpwekkingEdit").Groep, "Netbelasting");
  // Captions: of the columns, groups, sub-groups and the texts beside a control.
  const struct {
    const char* Controle;
    // A pointer to member lets one table check different text fields: each row names the field,
    // and the loop reads it with the .* operator.
    std::string TOptieControle::*Veld;
    std::string Tekst;
  } captions[] = {
      {"KST_TB_LSEdit", &TOptieControle::Kolom, "Bedrijfstijd belasting (Tb)"},
      {"KST_TB_MSLSEdit", &TOptieControle::Caption, "MS/LS"},
      {"KST_kWh_HSEdit", &TOptieControle::Kolom, "Prijs energie"},
      {"KST_kW_MSEdit", &TOptieControle::Kolom, "Prijs vermogen"},
      {"KST_VerliesFactorEdit", &TOptieControle::Eenheid, "Tv = lf ·Tb + (1-lf)·Tb²/8760"},
      {"LF_MaxNRiterSpinEdit", &TOptieControle::Groep, "Geavanceerde opties (alleen tijdens deze sessie)"},
      {"LF_ElimineerLinksCheckBox", &TOptieControle::Groep, "Geavanceerde opties (alleen tijdens deze sessie)"},
      {"SV_Pasym2Edit", &TOptieControle::SubGroep, "1-fase-belasting"},
      {"SV_Faseasym3ComboBox", &TOptieControle::SubGroep, "1-fase-belasting"},
      {"SV_Qsym1Edit", &TOptieControle::SubGroep, "3-fasen-belasting (totaal)"},
      {"SV_MaxDipsym1Edit", &TOptieControle::SubGroep, ""},
      {"NetvoedingFasespanningLabel", &TOptieControle::Caption, "Fasespanning indien < 1000 V"},
      {"NetvoedingGekoppeldeSpanningLabel", &TOptieControle::Caption, "Gekoppelde spanning indien >= 1000 V"},
      {"V_KabeliteratiesSpinEdit", &TOptieControle::Groep, "Simulatie en selectiviteit"},
      {"V_KabeliteratiesSpinEdit", &TOptieControle::SubGroep, "Kabel-/verbindingsstappen"},
      {"Umax_TSEdit", &TOptieControle::SubGroep, "Spanning"},
      {"Bmaxmax_TrafosEdit", &TOptieControle::Caption, "Transformator"},
      {"AV_GeleiderTemperatuurDunnekabelEdit", &TOptieControle::Eenheid, "° C, voor dikke kabel resp. dunne kabel"},
  };
  for (const auto& k : captions) EXPECT_EQ(c(k.Controle).*k.Veld, k.Tekst) << k.Controle;
  EXPECT_EQ(c("NetvoedingFasespanningLabel").Soort, TOptieSoort::Opschrift);
  EXPECT_TRUE(c("AV_GeleiderTemperatuurDunnekabelEdit").NaastVorige);
  // The prices in the options' currency.
  werk_.Valuta = "€";
  // Price units are built from the currency in the options passed in, followed by the catalogue's
  // own part. A unit that is not a price, such as "uur/jaar", stays as it is, and a control
  // without a unit gives an empty text.
  EXPECT_EQ(OptieEenheid(c("KST_kWh_MSLSEdit"), werk_), "€/kWh");
  EXPECT_EQ(OptieEenheid(c("KST_kW_LSEdit"), werk_), "€/kW/jaar");
  EXPECT_EQ(OptieEenheid(c("LS_PrijsKWhVerliesEdit"), werk_), "€/kWh");
  EXPECT_EQ(OptieEenheid(c("LS_PrijsKWVerliesEdit"), werk_), "€/kW/jaar");
  EXPECT_EQ(OptieEenheid(c("KST_TB_LSEdit"), werk_), "uur/jaar");
  EXPECT_EQ(OptieEenheid(c("NFProtectionCheckBox"), werk_), "");
}

// The folder browsers carry their own titles; the outside programs' buttons read "Bladeren...",
// and the hidden page's folders have none.
TEST_F(OptiesCatalogusTest, FolderBrowsersCarryTheirTitles) {
  const struct {
    const char* Controle;
    const char* Titel;
    const char* Knop;
  } gevallen[] = {
      {"NWFDirEdit", "Selecteer netwerkbestanden-map", "Wijzigen..."},
      {"MagazijnDirEdit", "Selecteer magazijnbestanden-map", "Wijzigen..."},
      {"MacroDirEdit", "Selecteer macrobestanden-map", "Wijzigen..."},
      {"TempDirEdit", "Selecteer tijdelijke-bestanden-map", "Wijzigen..."},
      {"BackupDirEdit", "Selecteer backup-bestanden-map", "Wijzigen..."},
      {"KnooppuntAfbeeldingDirEdit", "Selecteer stationsafbeeldingsbestanden-map", "Wijzigen..."},
      {"MeetveldAfbeeldingDirEdit", "Selecteer meetveldenafbeeldingsbestanden-map", "Wijzigen..."},
      {"TypeAfbeeldingDirEdit", "Selecteer type-afbeeldingsbestanden-map", "Wijzigen..."},
      {"KR5_WachtMapEdit", "Selecteer wachtmap", "Bladeren..."},
      {"KQ9_ProgrammaMapEdit", "Selecteer T-programmamap", "Bladeren..."},
      {"KQ9_OnderhoudMapEdit", "Selecteer onderhoudmap", "Bladeren..."},
      {"KQ9_UurNetwerkenMapEdit", "Selecteer uurnetwerkenmap", "Bladeren..."},
      {"EenTiendeHertzDirEdit", "", ""},
      {"WexaDirEdit", "", ""},
  };
  int mappen = 0;
  for (const TOptieControle& c : OptieCatalogus()) mappen += c.Soort == TOptieSoort::Map;
  // The table has 14 rows as well, so the count guards its completeness: a folder control added to
  // the catalogue fails here until it gets a row with its title and button.
  EXPECT_EQ(mappen, 14);
  for (const auto& g : gevallen) {
    const TOptieControle& c = OptieCatalogus()[Index(g.Controle)];
    EXPECT_EQ(c.Soort, TOptieSoort::Map) << g.Controle;
    EXPECT_EQ(c.BladerCaption, g.Titel) << g.Controle;
    EXPECT_EQ(c.Knop, g.Knop) << g.Controle;
  }
  // The note's path is a file, not a folder, and therefore stays outside the count of 14.
  EXPECT_EQ(OptieCatalogus()[Index("NotitieFileEdit")].Soort, TOptieSoort::Bestand);
}

// The program line of the Info page: its file and when that was made, in UTC.
TEST_F(OptiesCatalogusTest, TheInfoPageSaysWhenTheProgramWasMade) {
  const std::string bestand = (test::RunMap() / "optiescatalogus_programma").string();
  // The unnamed stream closes at the end of this statement. That must happen before the time is
  // set, because a later flush would move the modification time to now.
  std::ofstream(bestand) << "x";
  // The first entry is the access time, the second the modification time. The seconds are midnight
  // of that day, 1577923200, plus 11045, which is 3 x 3600 + 4 x 60 + 5.
  const struct timespec tijden[2] = {{1577934245, 0}, {1577934245, 0}};  // 2 January 2020, 03:04:05 UTC
  ASSERT_EQ(::utimensat(AT_FDCWD, bestand.c_str(), tijden, 0), 0);
  EXPECT_EQ(ApplicatieInfo(bestand),
            bestand + " van " + DateTimeToText(EncodeDate(2020, 1, 2) + EncodeTime(3, 4, 5)) + " UTC");
  // A file that does not exist has no time to show, so only its path is returned.
  EXPECT_EQ(ApplicatieInfo(bestand + ".weg"), bestand + ".weg");
  std::remove(bestand.c_str());
}

TEST_F(OptiesCatalogusTest, CaptionNamesASetThatIsNotBlank) {
  EXPECT_EQ(OptiesCaption("Net"), "Opties [Net]");
  // A name of spaces alone counts as blank and leaves out the brackets as well.
  EXPECT_EQ(OptiesCaption("   "), "Opties");
}

// ZetPaar keeps two lists in step: the type name in one and its pair of protections, split by a
// semicolon, at the same index in the other.
TEST_F(OptiesCatalogusTest, TypeProtectionPairs) {
  TStringList typen, bev;
  ZetPaar(typen, bev, "T1", ";LS-zek");
  EXPECT_EQ(bev.Lines(), (std::vector<std::string>{";LS-zek"}));
  // A known type has its pair replaced in place, so the count stays 1.
  ZetPaar(typen, bev, "T1", "MS;LS-zek");
  EXPECT_EQ(typen.Count(), 1);
  EXPECT_EQ(bev[0], "MS;LS-zek");
  // A lone semicolon means that both halves are empty, which removes the type from both lists.
  ZetPaar(typen, bev, "T1", ";");
  EXPECT_TRUE(typen.Empty());
  EXPECT_TRUE(bev.Empty());
}

TEST(RtfTekst, KeepsWordsAndParagraphsOnly) {
  std::string t;
  ASSERT_TRUE(RtfNaarTekst(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0;}\f0 Hallo\par W\'e9reld \u8364?{\*\gen x} en \{\}})",
                          t));
  EXPECT_EQ(t, "Hallo\nW\xC3\xA9reld \xE2\x82\xAC en {}");
  EXPECT_FALSE(RtfNaarTekst("platte tekst", t));
  // Missing closing braces are not the reason for this refusal, as the next case shows; 200 nested
  // groups are more than the reader accepts.
  EXPECT_FALSE(RtfNaarTekst("{\\rtf1" + std::string(200, '{'), t));
  EXPECT_TRUE(RtfNaarTekst("{\\rtf1 onaf", t));  // an unclosed file still gives its text
  EXPECT_EQ(t, "onaf");
}

// Plain 8-bit bytes are characters of the file's code page, as escaped ones are: the one the
// document names (1252 when it names none, or one this system cannot read); control bytes are
// no text.
TEST(RtfTekst, PlainBytesAreReadInTheCodePage) {
  // Some literals are split, as in "a\xaa" "b", because a \x escape takes every hex digit that
  // follows and would swallow the b. The expected texts are UTF-8: byte E9 is é under 1252 but й
  // under 1251, and under 932 the two bytes 82 A0 form one character.
  const struct {
    std::string rtf, tekst;
  } gevallen[] = {
      {"{\\rtf1\\ansi\\ansicpg1252 Caf\xe9 De Kroon}", "Caf\xC3\xA9 De Kroon"},
      {"{\\rtf1\\ansi\\ansicpg1251 \xe9\xf2}", "\xD0\xB9\xD1\x82"},
      {"{\\rtf1\\ansi\\ansicpg1250 \\'b9}", "\xC4\x85"},
      {"{\\rtf1\\mac \x8e}", "\xC3\xA9"},
      {"{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}", "\xE3\x81\x82"},
      {"{\\rtf1\\ansi\\ansicpg1253 a\xaa" "b}", "a\xEF\xBF\xBD" "b"},  // a byte the code page lacks
      {"{\\rtf1\\ansi\\ansicpg99999 \xe9}", "\xC3\xA9"},
      {"{\\rtf1 \x80\\'e9\xe9}", "\xE2\x82\xAC\xC3\xA9\xC3\xA9"},
      {"{\\rtf1 a\x01\tb\x7f\x1b" "c}", "abc"},
      {"{\\rtf1\\uc1\\u8364\xe9x}", "\xE2\x82\xAC" "x"},  // the byte is the \u's stand-in
  };
  std::string t;
  // The same string receives each result, so the reader must replace its contents and not append
  // to them.
  for (const auto& g : gevallen) {
    ASSERT_TRUE(RtfNaarTekst(g.rtf, t)) << g.rtf;
    EXPECT_EQ(t, g.tekst) << g.rtf;
  }
  // Starts as true so that the false expected below has to come from the call.
  bool isHtml = true;
  std::string fout;
  ASSERT_TRUE(LeesBedrijfsinfo(std::string(testpaths::FixturesDir()) + "/hostile/company-cp1252.rtf", t, isHtml, fout))
      << fout;
  EXPECT_FALSE(isHtml);
  EXPECT_EQ(t, "Caf\xC3\xA9 De Kroon");
}

// A press in footer file edit k opens the dialog its item's content asks for, started at the
// edit's file.
TEST(OptieBestandDialogen, FooterFileEditsPickByTheirItemsContent) {
  using D = TOptieBestandDialoog;
  struct Geval {
    int32_t tag, inhoud;
    bool links;
    D verwacht;
  };
  // A dialog opens only for tags 1 to 5, with the links flag set and content 2 for a picture or 3
  // for a text. The other rows break one of these conditions at a time: tags 0 and 6 just outside
  // the range, the flag off, or content 0, 1 or 9.
  const Geval gevallen[] = {
      {1, 2, true, D::Afbeelding}, {5, 3, true, D::Tekst}, {3, 2, false, D::Geen}, {0, 2, true, D::Geen},
      {6, 3, true, D::Geen},       {2, 0, true, D::Geen},  {2, 9, true, D::Geen},  {4, 1, true, D::Geen},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(VoettekstBestandDialoog(g.tag, g.inhoud, g.links), g.verwacht) << g.tag << " " << g.inhoud;

  // The path is split at its last slash into folder and file name, and the apostrophe in the
  // folder must survive that.
  const TFileChoice a = OptieBestandKeuze(D::Afbeelding, "/data/logo's/bedrijf.bmp");
  EXPECT_EQ(a.Title, "Selecteer afbeelding");
  EXPECT_EQ(a.InitialDir, "/data/logo's");
  EXPECT_EQ(a.FileName, "bedrijf.bmp");
  EXPECT_EQ(a.DefaultExt, "");
  EXPECT_NE(a.Filter.find("*.jpg;*.jpeg"), std::string::npos);
  // A blank path gives neither folder nor file name, so the two spaces do not end up in the
  // dialog.
  const TFileChoice t = OptieBestandKeuze(D::Tekst, "  ");
  EXPECT_EQ(t.Title, "Selecteer tekstbestand");
  EXPECT_EQ(t.DefaultExt, "txt");
  EXPECT_EQ(t.Filter, "Tekstbestanden (*.txt)|*.txt");
  EXPECT_EQ(t.InitialDir, "");
  EXPECT_EQ(t.FileName, "");
}

TEST(OptieBestandDialogen, BrowseButtonsTakeTheDialogOfTheirFile) {
  EXPECT_EQ(OptieBestandDialoogVan("TypeFileEdit1"), TOptieBestandDialoog::Excel);
  EXPECT_EQ(OptieBestandDialoogVan("TypeFileEdit2"), TOptieBestandDialoog::Excel);
  EXPECT_EQ(OptieBestandDialoogVan("CompanyInfoFileEdit"), TOptieBestandDialoog::Rtf);
  // The note's file has no dialog of this kind, so a name outside the known ones gives Geen.
  EXPECT_EQ(OptieBestandDialoogVan("NotitieFileEdit"), TOptieBestandDialoog::Geen);
  const TFileChoice x = OptieBestandKeuze(TOptieBestandDialoog::Excel, "typen.xlsx");
  EXPECT_EQ(x.Title, "Selecteer Excel-bestand");
  EXPECT_EQ(x.DefaultExt, "xlsx");
  EXPECT_EQ(x.Filter, "Excel-bestanden (*.xlsx,*.xls,*.xlsm)|*.xlsx;*.xls;*.xlsm");
  EXPECT_EQ(x.FileName, "typen.xlsx");
  // The company window also shows HTML and text files; the dialog offers them.
  const TFileChoice r = OptieBestandKeuze(TOptieBestandDialoog::Rtf, "");
  EXPECT_EQ(r.Title, "Selecteer RTF-bestand");
  // rfind with position 0 tests for a prefix: the RTF filter must come first, with the others
  // after it.
  EXPECT_EQ(r.Filter.rfind("RTF-bestanden (*.rtf)|*.rtf|", 0), 0u);
  EXPECT_NE(r.Filter.find("*.html"), std::string::npos);
}

}  // namespace
}  // namespace optiescatalogus_test
}  // namespace wexa
