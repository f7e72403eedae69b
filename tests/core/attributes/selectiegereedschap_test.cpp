// The selection tools without their windows: the text matching, find, select by type, the
// fixed rules, the object select dialog's lists and OK, the lists' sort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/attributes/bijzonderheidselectie.h"
#include "core/attributes/objectselectie.h"
#include "core/attributes/selectietabel.h"
#include "core/attributes/vasteregelselectie.h"
#include "core/attributes/typeselectie.h"
#include "core/attributes/zoekselectie.h"
#include "core/attributes/zoektekst.h"
#include "core/model/options.h"
#include "core/editing/selecteren.h"
#include "core/model/selectie.h"
#include "core/model/testnetwerk.h"
#include "eigenmap.h"
#include "platform/uifake.h"

namespace wexa {
namespace selectiegereedschap_test {
namespace {

TEST(SearchText, MatchesByTheOptions) {
  struct Case {
    const char* tekst;
    TZoekOpties opties;
    const char* kandidaat;
    bool match;
  };
  // The first keeps the defaults, a search for the text anywhere that ignores the case of a to z.
  // The others each switch on one flag, so a case shows the effect of that flag alone.
  TZoekOpties gewoon, jokers, woord, identiek, hoofd;
  jokers.Jokers = true;
  woord.HeelWoord = true;
  identiek.Identiek = true;
  hoofd.Hoofdletters = true;
  // Wildcard patterns may match anywhere inside the candidate: "a?c" is found in "zzabcz". A "?"
  // stands for exactly one character, so "r?l" fails on "Rail", which has two between r and l. A
  // "*" may stand for nothing, but the parts around it must come in order, so "r*12" fails on "12
  // rail". Identiek compares the whole text, still ignoring case.
  const Case cases[] = {
      {"kabel", gewoon, "KABEL 3", true},
      {"kabel", hoofd, "KABEL 3", false},
      {"é", gewoon, "É", false},  // only a to z fold
      {"AB", identiek, "ab", true},
      {"AB", identiek, "ab1", false},
      {"12", woord, "Rail 12/3", true},
      {"12", woord, "Rail 123", false},
      {"r*12", jokers, "Trafo rail 12", true},
      {"r*12", jokers, "12 rail", false},
      {"ra?l", jokers, "Rail", true},
      {"r?l", jokers, "Rail", false},
      {"a?c", jokers, "zzabcz", true},
      {"ab*cd", jokers, "xxabyycdzz", true},
      {"a*b", gewoon, "axxb", false},  // literal without wildcards
      {"a*b", gewoon, "xa*bx", true},
      {"*", jokers, "", true},
      // More stars than a fixed table of parts would hold.
      {"********************", jokers, "x", true},
      {"a*b*c*d*e*f*g*h*i*j*k*l*m*n*o*p*q*r*s*t*u", jokers, "abcdefghijklmnopqrstu", true},
      {"a*b*c*d*e*f*g*h*i*j*k*l*m*n*o*p*q*r*s*t*u", jokers, "abcdefghijklmnopqrst", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tekst) + " in " + c.kandidaat);
    EXPECT_EQ(TZoekPatroon(c.tekst, c.opties).MatchSearchText(c.kandidaat), c.match);
  }
  // The characteristics dialog takes "?" literally.
  TZoekOpties kenmerk = jokers;
  // Only the question mark loses its meaning. In the second check below the star must still act as
  // a wildcard, since "xra?lx" contains no star.
  kenmerk.VraagtekenIsJoker = false;
  EXPECT_FALSE(TZoekPatroon("ra?l", kenmerk).MatchSearchText("Rail"));
  EXPECT_TRUE(TZoekPatroon("ra?l*", kenmerk).MatchSearchText("xra?lx"));
}

TEST(SearchText, OptionBoxesAndTheBlankQuestion) {
  TZoekOpties o;
  o.Jokers = o.Identiek = o.HeelWoord = true;
  // The call does two things: it clears options in o that do not go with the others, and returns
  // which boxes may be used. Wildcards rule out both Identiek and HeelWoord.
  TZoekOptieStaat s = WerkZoekOptiesBij("abc", o);
  EXPECT_FALSE(s.IdentiekAan);
  EXPECT_FALSE(s.HeelWoordAan);
  EXPECT_FALSE(o.Identiek || o.HeelWoord);
  o = {};
  o.HeelWoord = true;
  // A text with a space in it is more than one word, so whole-word search is switched off and its
  // box with it.
  EXPECT_FALSE(WerkZoekOptiesBij("a b", o).HeelWoordAan);
  EXPECT_FALSE(o.HeelWoord);
  // HeelWoord was cleared by the call before, yet the result is true: it tells whether the box is
  // available, not whether it is ticked.
  EXPECT_TRUE(WerkZoekOptiesBij("ab", o).HeelWoordAan);
  EXPECT_EQ(SpatieVraag(" kabel "), "Voorloop- en achterloopspatie(s) verwijderen?");
  EXPECT_EQ(SpatieVraag(" kabel"), "Voorloopspatie(s) verwijderen?");
  // A text of spaces alone gives no question, although it both starts and ends with one.
  EXPECT_EQ(SpatieVraag("   "), "");
  // The slash separates words just as a space does, and the outer spaces yield no empty words.
  EXPECT_EQ(SplitSearchWords(" Rail 12/3 "), (std::vector<std::string>{"Rail", "12", "3"}));
  std::string naam, waarde;
  // The leading "//" and the spaces around name and value are dropped.
  SplitCharacteristicLine(" //ID = K12 ", naam, waarde);
  EXPECT_EQ(naam, "ID");
  EXPECT_EQ(waarde, "K12");
}

// Two sheets: a visible on the first, b hidden there, c on the second only, d on both, a
// load on a and a cable a-c, a legend on the first sheet.
struct Bladen : model_testnet::TestNetwerk {
  // Members are initialised in declaration order, before the constructor body runs. The nodes must
  // therefore stay above the load and cable that are built on them.
  TKnooppunt* a = Node();
  TKnooppunt* b = Node();
  TKnooppunt* c = Node();
  TKnooppunt* d = Node();
  TElement* last = Element(ekBelasting, a);
  TTak* kabel = Branch(tkKabel, a, c);
  TLegenda* legenda = Legend();
  TSheet* ander = AddSheet();
  Bladen() {
    // Everything is first made visible on the first sheet; the lines after it then make the
    // exceptions for b, c and d.
    for (TKardonObject* o : std::initializer_list<TKardonObject*>{a, b, c, d, last, kabel, legenda})
      o->Presentaties[0]->Visible = o->Presentaties[0]->Present = true;
    b->Presentaties[0]->Visible = false;
    c->Presentaties[0]->Sheet = ander;
    TKardonObjectPresentatie* tweede = AddNodePresentation(d, ander, 0, 0);
    tweede->Visible = tweede->Present = true;
    // The names of a, b and c contain "rail 12" in some casing, while d has it only in its short
    // name. A search for it thus tells apart hidden, off the sheet and matched by short name.
    a->Naam = "Rail 12/3";
    b->Naam = "Rail 12 verborgen";
    c->Naam = "rail 12 ander";
    d->Naam = "Station";
    d->ShortNaam = "rail 12";
    last->Naam = "Last";
    last->Bijzonderheden.Add("ID=K12");
    kabel->Naam = "Kabel";
    sheet->Naam = "Een";
    ander->Naam = "Twee";
  }
  // The order of these flags is the order of every expected list below: index 2 is c, index 6 the
  // legend.
  std::vector<bool> Gekozen() const {
    return {a->Selected, b->Selected, c->Selected, d->Selected, last->Selected, kabel->Selected, legenda->Selected};
  }
};

TEST(Find, SelectsInScopeAndCountsSheets) {
  struct Case {
    const char* what;
    const char* tekst;
    int32_t mode;
    std::vector<bool> gekozen;
    int32_t objecten, bladen;
    bool opDezeSheet;
  };
  // In the first case a and d are found on the first sheet, but d is shown on both, so two objects
  // count two sheets. In the "ander" case only c matches, on the second sheet alone, hence one
  // sheet and false for this one.
  const Case cases[] = {
      {"sheet: a and d (short name)", "rail 12", 0, {1, 0, 0, 1, 0, 0, 0}, 2, 2, true},
      {"network: c too, b hidden", "rail 12", 1, {1, 0, 1, 1, 0, 0, 0}, 3, 2, true},
      {"ID of a characteristic", "K12", 0, {0, 0, 0, 0, 1, 0, 0}, 1, 1, true},
      {"only on the other sheet", "ander", 1, {0, 0, 1, 0, 0, 0, 0}, 1, 1, false},
      {"nothing", "zzz", 1, {0, 0, 0, 0, 0, 0, 0}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bladen n;
    n.c->Selected = true;  // out of scope in mode 0: stays
    TZoekInstellingen z;
    z.Tekst = c.tekst;
    // Mode 0 searches the given sheet, mode 1 the whole network.
    const TZoekResultaat r = ZoekEnSelecteer(*n.net, n.sheet, c.mode, z);
    std::vector<bool> verwacht = c.gekozen;
    // A search clears the selection only within its scope, so c keeps its mark in mode 0. In mode
    // 1 it is cleared unless it matches, as the "nothing" case shows.
    if (c.mode == 0) verwacht[2] = true;
    EXPECT_EQ(n.Gekozen(), verwacht);
    EXPECT_EQ(r.NObjecten, c.objecten);
    EXPECT_EQ(r.NSheets, c.bladen);
    EXPECT_EQ(r.OpDezeSheet, c.opDezeSheet);
  }
}

TEST(Find, LegendCellsAndStoredSelectionsCountOnce) {
  Bladen n;
  // Both cells match, but they belong to one legend, which must count once.
  for (const char* tekst : {"rail 12 links", "rail 12 rechts"}) {
    auto* cel = new TLegendaCel();
    cel->Tekst.Add(tekst);
    n.legenda->Cellen.push_back(cel);
  }
  auto* s = new TSelectie();
  s->Naam = "rail 12";
  s->KardonObjecten = {n.a, n.c};
  n.net->SelectieLijst.push_back(s);
  auto* weg = new TSelectie();
  weg->Naam = "rail 12 weg";
  weg->Deleted = true;
  // The cable is visible on the searched sheet, so it would be selected if the deleted mark were
  // ignored.
  weg->KardonObjecten = {n.kabel};
  n.net->SelectieLijst.push_back(weg);
  TZoekInstellingen z;
  z.Tekst = "rail 12";
  // With names and IDs left out, a can only be reached through the stored selection, and d, whose
  // short name matches, stays unselected.
  z.NaamEnID = false;
  z.Overig = z.Selectie = true;
  const TZoekResultaat r = ZoekEnSelecteer(*n.net, n.sheet, 0, z);
  // The legend once; a from the stored selection, c outside the sheet not; the deleted one never.
  EXPECT_EQ(n.Gekozen(), (std::vector<bool>{1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(r.NObjecten, 2);
}

TEST(SelectByType, ListsTheNamesInScopeAndSelectsTheirUsers) {
  Bladen n;
  auto* kabel = static_cast<TKabel*>(n.kabel);
  AddCablePart(kabel, false)->Kabeltype->Naam = "GPLK 4x95";
  AddCablePart(kabel, false)->Kabeltype->Naam = "gplk 4X95";  // same but for case
  TTak* ander = n.Branch(tkKabel, n.c, n.d);
  ander->Presentaties[0]->Sheet = n.ander;
  ander->Presentaties[0]->Visible = true;
  AddCablePart(static_cast<TKabel*>(ander), false)->Kabeltype->Naam = "XLPE";
  TSelecteerType t;
  t.Setup(n.net, n.sheet, 0);
  t.ComponentRadioGroupClick(0);
  ASSERT_EQ(t.Namen().size(), 1u);
  // The two names that differ only in case give one entry, spelled as the first one found. The
  // suffix is taken from the dialog itself.
  EXPECT_EQ(t.Namen()[0], "GPLK 4x95" + t.OnbekendString());
  t.Setup(n.net, n.sheet, 1);
  t.ComponentRadioGroupClick(0);
  ASSERT_EQ(t.Namen().size(), 2u);
  n.a->Selected = true;
  // The index refers to the list just built for the whole network: 0 is the GPLK entry, 1 is
  // "XLPE", which only the second cable uses.
  t.OKButtonClick({1});
  EXPECT_TRUE(ander->Selected);
  EXPECT_FALSE(n.kabel->Selected);
  EXPECT_FALSE(n.a->Selected);  // the selection in scope cleared first
}

TEST(SelectSpecial, RulesOnlyAddInScope) {
  struct Case {
    const char* what;
    int32_t code, mode;
    // A plain function pointer is enough because the lambdas capture nothing; each changes the
    // fresh network it is given.
    void (*maak)(Bladen&);
    std::vector<bool> gekozen;
  };
  // One open phase is enough for code 1, at a load or at either end of a cable. For code 5 the ID
  // comparison heeds case, so "x1" is no twin of "X1", and b is left out because it is hidden. A
  // twin off the sheet still makes a's ID shared, but is not selected itself. Code 17 looks for a
  // negative Pa.
  const Case cases[] = {
      {"open switch, sheet", 1, 0, [](Bladen& n) { n.last->s_L2 = false; n.kabel->Sec_s_L1 = false; },
       {0, 0, 0, 0, 1, 1, 0}},
      {"shared ID, both in network", 5, 1, [](Bladen& n) { n.b->ID = "X1"; n.c->ID = "X1"; n.d->ID = "x1"; },
       {0, 0, 1, 0, 0, 0, 0}},
      {"shared ID, twin off the sheet", 5, 0, [](Bladen& n) { n.a->ID = "X1"; n.c->ID = "X1"; },
       {1, 0, 0, 0, 0, 0, 0}},
      {"delivering load", 17, 0, [](Bladen& n) { static_cast<TBelasting*>(n.last)->Pa = -2; },
       {0, 0, 0, 0, 1, 0, 0}},
      {"unknown code", 99, 1, [](Bladen& n) { n.last->s_L2 = false; }, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bladen n;
    c.maak(n);
    n.legenda->Selected = true;  // kept: the rules only add
    SelectSpecial(*n.net, n.sheet, c.mode, c.code);
    std::vector<bool> verwacht = c.gekozen;
    // Index 6 is the legend selected above, which no rule may clear.
    verwacht[6] = true;
    EXPECT_EQ(n.Gekozen(), verwacht);
  }
}

TEST(SelectSpecial, RevisionDaysAreAllOffered) {
  Bladen n;
  n.a->Revision = 39000.5;
  n.d->Revision = 46000;  // after 15 March 2023
  n.last->Revision = 46000.25;
  TScriptedUserInterface ui;
  // The rule asks its question through the current user interface, so the scripted one has to be
  // in place before the call.
  TUserInterfaceScope scope(ui);
  // Row 0 is "Geen" and row 2 the later day. The values 46000 and 46000.25 differ only in time of
  // day, so they share that row, and picking it selects both d and the load.
  ui.AnswerPick(true, {2});
  SelectSpecial(*n.net, n.sheet, 0, 4);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Items.size(), 3u);  // "Geen" and the two days
  EXPECT_EQ(n.Gekozen(), (std::vector<bool>{0, 0, 0, 1, 1, 0, 0}));
}

TEST(SelectSpecial, PicturesStayInsideTheirFolder) {
  namespace fs = std::filesystem;
  const test::TEigenMap eigen("afbeeldingen");
  const fs::path map = eigen.Path() / "afbeeldingen";
  fs::create_directories(map / "Noord");
  // This folder lies beside the picture folder and its name begins with the same text, so
  // comparing paths as plain strings would take it for a part of that folder.
  fs::create_directories(eigen.Path() / "afbeeldingen_buiten");
  // Has to be found for the ID "n1": case does not matter, and text may follow the ID after an
  // underscore.
  std::ofstream(map / "Noord" / "N1_voor.JPG").put('x');
  std::ofstream(eigen.Path() / "afbeeldingen_buiten" / "N2.jpg").put('x');
  std::ofstream(map / ".N3.jpg").put('x');
  CreateProgramOptions();
  ProgramOptions->Dir_KnooppuntPictureFiles = map.string();
  struct Case {
    const char* regio;
    std::vector<bool> gekozen;
  };
  // The second region would lead out of the picture folder to a file that does match d. The third
  // is empty, and the file for c, whose name starts with a dot, is not picked up.
  for (const Case& c : {Case{"Noord", {1, 0, 0, 0, 0, 0, 0}}, Case{"../afbeeldingen_buiten", {0, 0, 0, 0, 0, 0, 0}},
                        Case{"", {0, 0, 0, 0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.regio);
    Bladen n;
    n.a->ID = "n1";
    n.d->ID = "N2";
    n.c->ID = "N3";
    n.net->Eigenschappen.Regio = c.regio;
    SelectSpecial(*n.net, n.sheet, 1, 7);
    EXPECT_EQ(n.Gekozen(), c.gekozen);
  }
  FreeProgramOptions();
  std::vector<std::string> bestanden, namen;
  ListFolderEntries(map.string(), bestanden, namen);
  EXPECT_TRUE(bestanden.empty());
  EXPECT_EQ(namen, std::vector<std::string>{"Noord"});
  // A folder that does not exist adds no names, and the entry from the previous call stays.
  ListFolderEntries((map / "ontbreekt").string(), bestanden, namen);
  EXPECT_EQ(namen.size(), 1u);
}

TEST(ObjectSelect, ListsInScopeAndOkSelectsOrDeselects) {
  Bladen n;
  TSelecteerKardon f;
  f.Setup(n.net, n.sheet, true, 0);
  f.FormShow();
  EXPECT_TRUE(f.Lijst(slKnooppunt).Rijen.empty());  // fills when its page shows
  f.PaginaGetoond(slKnooppunt);
  ASSERT_EQ(f.Lijst(slKnooppunt).Rijen.size(), 2u);  // a and d
  // The first click sorts ascending, putting "Rail 12/3" before "Station"; a second click on the
  // same column reverses the order.
  f.ColumnClick(slKnooppunt, 0);
  EXPECT_EQ(f.Lijst(slKnooppunt).Rijen[0].Object, n.a);
  f.ColumnClick(slKnooppunt, 0);
  EXPECT_EQ(f.Lijst(slKnooppunt).Rijen[0].Object, n.d);
  EXPECT_EQ(f.Lijst(slKnooppunt).Rijen[0].Cellen[4], "2: Een, Twee");  // both sheets, unnamed
  n.c->Selected = true;  // outside the scope: kept
  n.legenda->Selected = true;
  std::array<std::vector<int32_t>, SelecteerLijstAantal> gekozen;
  // Row numbers refer to the list as it is sorted now, so 0 is d and not a.
  gekozen[slKnooppunt] = {0};
  f.Keuzes.ElementSoort[ekBelasting] = true;
  f.Keuzes.ElementMetKnooppunt = true;
  f.OkButtonClick(gekozen, false);
  // d comes from the chosen row, the load from its kind, and a because the node of a selected
  // element is taken along. The legend was in scope and not chosen, so it is cleared, while c on
  // the other sheet keeps its mark.
  EXPECT_EQ(n.Gekozen(), (std::vector<bool>{1, 0, 1, 1, 1, 0, 0}));
  // Deselecting lists only the selected ones.
  TSelecteerKardon weg;
  weg.Setup(n.net, n.sheet, false, 1);
  weg.FormShow();
  weg.PaginaGetoond(slKnooppunt);
  // The whole network is in scope now, so the nodes selected above are a, c and d. Rows 0 and 1
  // turn out to be a and c; the load stays selected because no choice names it.
  ASSERT_EQ(weg.Lijst(slKnooppunt).Rijen.size(), 3u);
  gekozen = {};
  gekozen[slKnooppunt] = {0, 1};
  weg.OkButtonClick(gekozen, true);
  EXPECT_TRUE(weg.GetOut());
  EXPECT_EQ(n.Gekozen(), (std::vector<bool>{0, 0, 0, 1, 1, 0, 0}));
}

TEST(SelectByNote, RowsInScopeOnOneLine) {
  Bladen n;
  n.a->Notitie = "eerste\r\ntweede";
  n.last->Notitie = "last";  // its node a has one too, c has none
  n.c->Notitie = "ander blad";
  n.kabel->Notitie = "kabel";
  TSelectieTabel t = NotitieTabel(*n.net, n.sheet, 0);
  // The rows run from nodes to elements to branches: a, the load, the cable. Rows 1 and 2 chosen
  // further down are therefore the load and the cable.
  ASSERT_EQ(t.Rijen.size(), 3u);
  EXPECT_EQ(t.Rijen[0].Cellen[0], "eerste tweede");
  EXPECT_EQ(t.Rijen[1].Object, n.last);
  EXPECT_EQ(NotitieTabel(*n.net, n.sheet, 1).Rijen.size(), 4u);
  n.d->Selected = true;
  SelecteerNotities(*n.net, n.sheet, 0, t, {});  // nothing chosen: the scope cleared
  EXPECT_FALSE(n.d->Selected);
  SelecteerNotities(*n.net, n.sheet, 0, t, {1, 2});
  EXPECT_EQ(n.Gekozen(), (std::vector<bool>{0, 0, 0, 0, 1, 1, 0}));
}

// The branch list of the object select dialog: three-winding transformers first, with their
// third node; an ordinary branch's "Knooppunt 3" cell stays empty.
TEST(ObjectSelect, BranchRowsShowAThirdNodeOnlyForThreeWindingTransformers) {
  Bladen n;
  // Created after the cable, so its place in the first row comes from the list's own order and not
  // from that of creation.
  TDwTrafo* drie = n.ThreeWinding(n.a, n.c, n.d);
  drie->Naam = "Drie";
  // The fixture's constructor makes only its own objects visible, so this one has to be shown by
  // hand.
  drie->Presentaties[0]->Visible = drie->Presentaties[0]->Present = true;
  TSelecteerKardon s;
  s.Setup(n.net, n.sheet, true, 1);
  s.FormShow();
  s.PaginaGetoond(slTak, true);
  const TSelectieTabel& t = s.Lijst(slTak);
  EXPECT_EQ(t.Kolommen.at(3), "Knooppunt 3");
  ASSERT_EQ(t.Rijen.size(), 2u);
  EXPECT_EQ(t.Rijen[0].Object, drie);
  EXPECT_EQ(t.Rijen[0].Cellen.at(3), "Station");
  EXPECT_EQ(t.Rijen[1].Object, n.kabel);
  EXPECT_EQ(t.Rijen[1].Cellen.at(1), "Rail 12/3");
  EXPECT_EQ(t.Rijen[1].Cellen.at(3), "");
}

TEST(Characteristics, NamesValuesAndTextSelect) {
  Bladen n;
  n.a->Bijzonderheden.Add("Eigenaar=Gemeente");
  // The "!" is not part of the name: this line falls under "Eigenaar" in the lists below.
  n.d->Bijzonderheden.Add("!Eigenaar=gemeente");
  n.last->Bijzonderheden.Add("eigenaar=Gemeente");
  n.kabel->Bijzonderheden.Add("losse regel e?g");
  TSelecteerBijzonderheden b;
  b.Setup(n.net, n.sheet, TSelecteerBijzonderheden::ModusSelecteren, 0, nullptr);
  b.FormShow();
  // Names that differ only in case are listed once, and so are values.
  EXPECT_EQ(b.Kenmerken(), (std::vector<std::string>{"Eigenaar", "ID"}));
  EXPECT_EQ(b.KenmerkWaarden("Eigenaar"), std::vector<std::string>{"Gemeente"});
  EXPECT_EQ(b.Waarden(), (std::vector<std::string>{"Gemeente", "K12"}));
  // A line without "=" is a row of the list only, with the whole line as its value.
  const TSelectieTabel& lijst = b.Lijst();
  auto rij = std::find_if(lijst.Rijen.begin(), lijst.Rijen.end(), [&](const TSelectieRij& r) { return r.Object == n.kabel; });
  ASSERT_NE(rij, lijst.Rijen.end());
  EXPECT_EQ(rij->Cellen[0], "");
  EXPECT_EQ(rij->Cellen[1], "losse regel e?g");
  struct Case {
    const char* what;
    TBijzonderheidKeuze keuze;
    std::vector<bool> gekozen;
  };
  TBijzonderheidKeuze naam, naamWaarde, tekst, vraag, samen;
  naam.Kenmerken = {"eigenaar"};
  // This name must match exactly, case included, so the load's "eigenaar" is left out, while its
  // value ignores case. The names in Kenmerken ignore case too.
  naamWaarde.Kenmerk = "Eigenaar";
  naamWaarde.KenmerkWaarden = {"GEMEENTE"};
  tekst.Tekst = "eig";
  vraag.Tekst = "e?g";
  // The search looks in the values alone, which is where a line without a name keeps its text.
  vraag.InKenmerk = false;
  vraag.InWaarde = true;
  // Criteria add up instead of narrowing each other: the text finds the cable and the value "k12"
  // finds the load.
  samen = vraag;
  samen.Waarden = {"k12"};
  const Case cases[] = {
      {"name, any case", naam, {1, 0, 0, 1, 1, 0, 0}},
      {"name exactly with a value", naamWaarde, {1, 0, 0, 1, 0, 0, 0}},
      {"text in the names", tekst, {1, 0, 0, 1, 1, 0, 0}},
      {"a literal question mark", vraag, {0, 0, 0, 0, 0, 1, 0}},
      {"criteria together", samen, {0, 0, 0, 0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each OK replaces the selection of the one before, so the cases can share one dialog without
    // a reset.
    b.Ok(c.keuze);
    EXPECT_EQ(n.Gekozen(), c.gekozen);
  }
}

TEST(Characteristics, DeleteTakesTheRowsOwnLinesUnderOneUndoEntry) {
  Bladen n;
  n.a->Bijzonderheden.SetText("A=1\na=1\nB=2");
  n.c->Bijzonderheden.Add("B=2");
  n.a->Selected = n.c->Selected = true;
  TUndoList undo, redo;
  // Nine entries fill the undo list: the deletion below adds one, yet the count stays nine. New
  // entries go to the front, so back() is the oldest and the first to be lost.
  for (int i = 0; i < 9; ++i) BeginUndoSession(undo, uaEditKardonObject, "eerder", *n.net, nullptr, nullptr);
  const TUndoSession* oudste = undo.back().get();
  TSelecteerBijzonderheden b;
  b.Setup(n.net, n.sheet, TSelecteerBijzonderheden::ModusVerwijderen, 1, &undo);
  b.FormShow();
  // An OK that meets nothing: no entry, none pushed out.
  TBijzonderheidKeuze niets;
  niets.Tekst = "zzz";
  EXPECT_FALSE(b.Ok(niets));
  EXPECT_EQ(undo.size(), 9u);
  EXPECT_EQ(undo.back().get(), oudste);
  // The rows come from selected objects, so both are marked again before FormShow builds the list
  // anew.
  n.a->Selected = n.c->Selected = true;
  b.FormShow();
  const TSelectieTabel& lijst = b.Lijst();
  // The load is on this sheet and has a line as well, but it is not selected.
  ASSERT_EQ(lijst.Rijen.size(), 3u);  // a's lines only: c is not on this sheet
  TBijzonderheidKeuze k;
  k.LijstRijen = {1};                 // "a=1", not the "A=1" before it
  // Combined with the row above, this removes "a=1" by its row and "B=2" by its value, leaving
  // "A=1".
  k.Waarden = {"2"};
  EXPECT_TRUE(b.Ok(k));
  ASSERT_EQ(n.a->Bijzonderheden.Count(), 1);
  EXPECT_EQ(n.a->Bijzonderheden[0], "A=1");
  EXPECT_EQ(n.c->Bijzonderheden.Count(), 1);
  EXPECT_TRUE(n.a->Selected);
  EXPECT_TRUE(n.c->Selected);  // off the sheet: untouched
  ASSERT_EQ(undo.size(), 9u);
  EXPECT_EQ(undo.front()->LaatsteActie, "Verwijderen bijzonderheid");
  DeselectAllObjects(*n.net);
  // Undoing one entry must bring back both removed lines, each in its old place.
  UndoLastSession(undo, 0, *n.net, n.sheet, 0, redo);
  EXPECT_EQ(n.a->Bijzonderheden.Count(), 3);
  EXPECT_EQ(n.a->Bijzonderheden[1], "a=1");
}

TEST(SelectionTable, SortIsStableAndCopiesTabLines) {
  TSelectieTabel t;
  t.Kolommen = {"Naam", "U"};
  // This column is ordered by the rows' Getal and not by the text in their cells.
  t.GetalKolom = 1;
  for (auto [naam, u] : {std::pair{"b", 2.0}, {"a", 1.0}, {"b", 1.0}, {"a", 2.0}}) {
    TSelectieRij r;
    r.Cellen = {naam, std::to_string(u)};
    r.Getal = u;
    t.Rijen.push_back(r);
  }
  t.Sort = KolomKlik(0, 1);
  SorteerTabel(t);
  t.Sort = KolomKlik(t.Sort, 0);  // now by name; ties keep the order by U
  SorteerTabel(t);
  // Sorting by U and then by name gives a 1, a 2, b 1, b 2. Rows 0, 1 and 3 of that are copied,
  // and index 7, past the end, is skipped. The six decimals come from std::to_string.
  EXPECT_EQ(RijenAlsTabTekst(t, {0, 1, 3, 7}), "a\t1.000000\na\t2.000000\nb\t2.000000\n");
  t.Sort = KolomKlik(t.Sort, 0);
  // Clicking the same column again turns the order round, which is why a row named "b" comes first
  // after the next sort.
  EXPECT_EQ(t.Sort, 2);
  SorteerTabel(t);
  EXPECT_EQ(t.Rijen[0].Cellen[0], "b");
}

}  // namespace
}  // namespace selectiegereedschap_test
}  // namespace wexa
