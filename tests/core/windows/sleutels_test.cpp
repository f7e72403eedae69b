// Every name a user gives that a settings file writes as the key of a line: each place that
// takes one holds it to the one rule of what a key can hold, and refuses it there with the
// field and the character; one that reaches the writer still is written so that the file's
// other keys come back as they were, and said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/options.h"
#include "core/tools/lijnenbestand.h"
#include "core/windows/main/definitielijst.h"
#include "core/windows/main/optiesbestand.h"
#include "core/windows/main/optiescatalogus.h"
#include "instellingentest.h"
#include "platform/cp1252.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using KeysTest = instellingen_test::SettingsFolderTest;

struct TKeyCase {
  std::string Name;
  std::string Refusal;   // what follows the field's caption; empty where the name is kept
  std::string Character;  // the character the refusal names
};

const std::vector<TKeyCase>& KeyCases() {
  static const std::vector<TKeyCase> cases = {
      {"[b", "begint met het teken \"[\" (U+005B), dat het bestand daar niet kan bewaren.", "["},
      {"a=b", "bevat het teken \"=\" (U+003D), dat het bestand niet kan bewaren.", "="},
      {";x", "begint met het teken \";\" (U+003B), dat het bestand daar niet kan bewaren.", ";"},
      {"regel\nbreuk", "bevat het teken U+000A, dat het bestand niet kan bewaren.", "\n"},
      {"a[b", "", ""},
      {"a;b", "", ""},
      {"b]", "", ""},
  };
  return cases;
}

// The options dialog's grids, each keyed by its first column, and the report and view names,
// the overhead-line tool's circuit names: one rule, one refusal.
TEST_F(KeysTest, EveryPlaceThatTakesANameForAKeyHoldsItToTheOneRule) {
  const char* grids[] = {"VariabelenStringGrid", "KaartStringGrid", "LS_SAP_AdvStringGrid",
                         "DefaultGroeiAdvStringGrid", "DefaultPatroonAdvStringGrid"};
  for (const TKeyCase& k : KeyCases()) {
    SCOPED_TRACE(k.Name);
    for (const char* grid : grids) {
      const TOptieControle& c = *ZoekOptieControle(grid);
      TOptieWaarde w;
      std::vector<std::string> row(c.Items.size(), "1");
      row[0] = k.Name;
      row[1] = "]";
      w.Rijen = {row, std::vector<std::string>(c.Items.size(), "")};
      w.Rijen[1][0] = "c";
      int32_t rij = -1, kolom = -1;
      const std::string said = ControleerOptieTekst(c, w, &rij, &kolom);
      EXPECT_EQ(said, k.Refusal.empty() ? "" : "Rij 1: " + c.Items[0] + " " + k.Refusal) << grid;
      EXPECT_EQ(rij, k.Refusal.empty() ? -1 : 0) << grid;
      EXPECT_EQ(kolom, k.Refusal.empty() ? -1 : 0) << grid;
    }
    std::string said;
    EXPECT_EQ(IsGeldigeDefinitieNaam(k.Name, {}, said), k.Refusal.empty());
    EXPECT_EQ(said, k.Refusal.empty() ? "" : "Naam " + k.Refusal);
    TLijnenBestand lines;
    lines.Circuits.resize(1);
    lines.Circuits[0].Naam = k.Name;
    said.clear();
    EXPECT_EQ(CheckLinesFileNames(lines, said), k.Refusal.empty());
    EXPECT_EQ(said, k.Refusal.empty() ? "" : "Naam \"" + k.Name + "\" " + k.Refusal);
  }
}

// The writer every settings file goes through: a key it cannot keep as given is written with
// "?" in the place of what it cannot hold, so that neither its line nor the ones after it are
// lost at the next reading, and the result names it.
TEST_F(KeysTest, AKeyTheWriterMeetsUnrefusedLeavesEveryOtherKeyAsItWas) {
  for (const TKeyCase& k : KeyCases()) {
    SCOPED_TRACE(k.Name);
    const std::string file = Path("sleutels.ini");
    {
      TMemIniFile ini(file);
      ini.EraseSection("S");
      ini.WriteString("S", "a", "1");
      ini.WriteString("S", k.Name, "]");
      ini.WriteString("S", "c", "3");
      const TCodePageWrite written = ini.UpdateFile();
      ASSERT_TRUE(written.Written);
      if (k.Refusal.empty()) {
        EXPECT_TRUE(written.Lacking.empty());
      } else {
        ASSERT_EQ(written.Lacking.size(), 1u);
        EXPECT_EQ(written.Lacking[0].Section, "S");
        EXPECT_EQ(written.Lacking[0].Characters, std::vector<std::string>{k.Character});
      }
    }
    const TMemIniFile back(file);
    TStringList keys;
    back.ReadSection("S", keys);
    ASSERT_EQ(keys.Count(), 3);
    EXPECT_EQ(back.ReadString("S", "a", ""), "1");
    EXPECT_EQ(back.ReadString("S", keys[1], ""), "]");
    EXPECT_EQ(back.ReadString("S", "c", ""), "3");
    if (k.Refusal.empty()) EXPECT_EQ(keys[1], k.Name);
  }
}

// A variable named "[b" with the value "]" would be read as a section's head and take every
// variable after it along: OK refuses it on its cell, and the options file, written with every
// other variable, reads them all back.
TEST_F(KeysTest, AVariableNamedLikeASectionIsRefusedAndTheFileReadsBackEveryOther) {
  const TOptieControle& grid = *ZoekOptieControle("VariabelenStringGrid");
  TOptieWaarde w;
  w.Rijen = {{"a", "1"}, {"[b", "]"}, {"c", "3"}, {"", ""}};
  int32_t rij = -1, kolom = -1;
  EXPECT_EQ(ControleerOptieTekst(grid, w, &rij, &kolom),
            "Rij 2: Naam begint met het teken \"[\" (U+005B), dat het bestand daar niet kan bewaren.");
  EXPECT_EQ(rij, 1);
  EXPECT_EQ(kolom, 0);
  // The same name twice (a key is one line, whatever its case), and a name taken again.
  w.Rijen[1] = {"A", "2"};
  EXPECT_EQ(ControleerOptieTekst(grid, w, &rij, &kolom),
            "Rij 2: Naam \"A\" staat al in rij 1; het bestand bewaart elke naam maar één keer.");
  EXPECT_EQ(rij, 1);
  w.Rijen[1] = {"b", "]"};
  EXPECT_EQ(ControleerOptieTekst(grid, w), "");

  // Should such a name reach the options file still, it stands there changed and said, and
  // the variables after it are all there at the next start.
  ProgramOptions->OptieFileNaam = Path("Wexa.ini");
  for (const char* line : {"a=1", "[b=]", "c=3", "d=x 'y' ;z"}) ProgramOptions->Variabelen.Add(line);
  const TCodePageWrite written = WriteOptionsFile();
  ASSERT_TRUE(written.Written);
  EXPECT_EQ(LackingCharactersText("Wexa.ini", written),
            "Wexa.ini kan deze tekens niet bewaren; het bevat ze als vraagteken: [Variables] ?b \"[\" (U+005B).");
  FreshOptions();
  ReadOptionsFile(Path("Wexa.ini"), 1, nullptr);
  EXPECT_EQ(ProgramOptions->Variabelen.Lines(), (std::vector<std::string>{"a=1", "?b=]", "c=3", "d=x 'y' ;z"}));
}

// A grid whose rows the file keeps only under their name (the growths, the maps) refuses a row
// with something in it and no name (blanks or control characters alone are none), on its cell
// and naming its row; the variables keep one such row, under the empty key, and refuse a second,
// which would take its place; rows with nothing in them are no rows.
TEST_F(KeysTest, ARowTheFileWouldDropForWantOfANameIsRefused) {
  using TRows = std::vector<std::vector<std::string>>;
  struct TCase {
    const char* Grid;
    TRows Rows;
    std::string Refusal;
    int32_t Row = -1;
  };
  const auto secondNameless = [](int row) {
    return "Rij " + std::to_string(row) + ": Naam is leeg, net als in rij 1; het bestand bewaart maar één rij zonder naam.";
  };
  const auto nameless = [](int row) {
    return "Rij " + std::to_string(row) + ": Naam is leeg; het bestand bewaart een rij alleen onder een naam.";
  };
  const TCase cases[] = {
      {"DefaultGroeiAdvStringGrid", {{"Snel", "4"}, {" ", "2"}}, nameless(2), 1},
      {"VariabelenStringGrid", {{"Snel", "4"}, {" ", "2"}}, ""},
      {"VariabelenStringGrid", {{"", "x"}, {"a", "1"}, {" ", "y"}}, secondNameless(3), 2},
      {"VariabelenStringGrid", {{"", "x"}, {"\x04", "y"}}, secondNameless(2), 1},
      {"VariabelenStringGrid", {{"", "x"}, {"", "  "}, {"", ""}}, ""},
      {"KaartStringGrid", {{"", "kaart.png", "1", "2", "3", "4"}, {"b", "b.png", "1", "2", "3", "4"}}, nameless(1), 0},
      {"KaartStringGrid", {{"b", "b.png", "", "", "", ""}, {"\x04", "", "1", "", "", ""}}, nameless(2), 1},
      {"KaartStringGrid", {{"  ", "", "", "", "", ""}, {"", "", "", "", "", ""}}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Grid + (" row " + std::to_string(c.Row)));
    TOptieWaarde w;
    w.Rijen = c.Rows;
    int32_t rij = -1, kolom = -1;
    EXPECT_EQ(ControleerOptieTekst(*ZoekOptieControle(c.Grid), w, &rij, &kolom), c.Refusal);
    EXPECT_EQ(rij, c.Row);
    EXPECT_EQ(kolom, c.Row < 0 ? -1 : 0);
  }
}

}  // namespace
}  // namespace wexa
