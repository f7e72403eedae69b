/*
 * Checks the macro input dialog's logic without a window. Each test builds a request, lets
 * SetupMacroInput turn it into a state holding label, unit, visible controls and start value, and
 * reads that state back. Where an answer matters, the test edits the state the way a user would
 * and passes it to GetMacroInputOut, which writes it into an answer struct. Typed numbers go
 * through CheckMacroInputValue. The object list needs a small network built by hand.
 */
#include "core/model/macroinput.h"

#include <gtest/gtest.h>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/locale.h"

namespace wexa {
namespace {

// Fills just the prompt and the kind; a test that needs a start value, a network or an object sets
// it on the returned copy.
TMacroInputRequest Request(const char* prompt, TInputSoort kind) {
  TMacroInputRequest r;
  r.Kenmerk = prompt;
  r.InputSoort = kind;
  return r;
}

TEST(MacroInput, PromptUnitAndShownControls) {
  struct Case {
    const char* prompt;
    TInputSoort kind;
    const char* label;
    const char* unit;
    bool edit, value, unitShown, choice, objects, browse;
  };
  // A value prompt is cut at its first semicolon, so "P;kW;x" gives label "P" and unit "kW;x",
  // while a text prompt keeps its semicolon. An empty unit hides the unit. The browse button needs
  // kind miText plus "bestand" in any letter case, which is why the miValue row with that word
  // expects none.
  const Case cases[] = {
      {"Lengte;m", miValue, "Lengte", "m", false, true, true, false, false, false},
      {"Lengte", miValue, "Lengte", "", false, true, false, false, false, false},
      {"Lengte;", miValue, "Lengte", "", false, true, false, false, false, false},
      {"P;kW;x", miValue, "P", "kW;x", false, true, true, false, false, false},
      {"Lengte;m", miText, "Lengte;m", "", true, false, false, false, false, false},
      {"Kies een BESTAND", miText, "Kies een BESTAND", "", true, false, false, false, false, true},
      {"bestandsnaam", miText, "bestandsnaam", "", true, false, false, false, false, true},
      {"bestand", miValue, "bestand", "", false, true, false, false, false, false},
      {"Aan?", miBoolean, "Aan?", "", false, false, false, true, false, false},
      {"Stand", miSwitch, "Stand", "", false, false, false, true, false, false},
      {"Richting", miSupply, "Richting", "", false, false, false, true, false, false},
      {"Welk object?", miObject, "Welk object?", "", false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    const TMacroInputState s = SetupMacroInput(Request(c.prompt, c.kind));
    EXPECT_EQ(s.Kenmerk, c.prompt);
    EXPECT_EQ(s.Label, c.label) << c.prompt;
    EXPECT_EQ(s.Unit, c.unit) << c.prompt;
    EXPECT_EQ(s.ShowsEdit(), c.edit) << c.prompt;
    EXPECT_EQ(s.ShowsValue(), c.value) << c.prompt;
    EXPECT_EQ(s.ShowsUnit(), c.unitShown) << c.prompt;
    EXPECT_EQ(s.ShowsChoice(), c.choice) << c.prompt;
    EXPECT_EQ(s.ShowsObjects(), c.objects) << c.prompt;
    EXPECT_EQ(s.ShowsBrowse(), c.browse) << c.prompt;
  }
}

TEST(MacroInput, ChoicesAndAnswers) {
  EXPECT_EQ(MacroInputChoiceTexts(miSwitch), (std::array<std::string, 2>{"open", "gesloten"}));
  EXPECT_EQ(MacroInputChoiceTexts(miBoolean), (std::array<std::string, 2>{"onwaar", "waar"}));
  EXPECT_EQ(MacroInputChoiceTexts(miSupply), (std::array<std::string, 2>{"opnemen", "leveren"}));
  EXPECT_EQ(MacroInputChoiceTexts(miText), (std::array<std::string, 2>{}));

  TMacroInputRequest r = Request("Stand", miSwitch);
  r.Bool = true;
  r.Txt = "blijft";
  r.Real = 7;
  TMacroInputState s = SetupMacroInput(r);
  // Bool true maps to index 1, the "gesloten" text of miSwitch; index 0 maps back to false.
  EXPECT_EQ(s.Choice, 1);
  s.Choice = 0;  // the user picks "open"
  // One answer is reused for the following kinds, so a write to a field that belongs to another
  // kind would show up in a later check.
  TMacroInputAnswer a{true, 7, "blijft", nullptr};
  GetMacroInputOut(s, a);
  EXPECT_FALSE(a.Bool);
  EXPECT_EQ(a.Txt, "blijft");  // other fields untouched
  EXPECT_EQ(a.Real, 7);

  s = SetupMacroInput(Request("Naam", miText));
  s.Text = "Nieuw";
  GetMacroInputOut(s, a);
  EXPECT_EQ(a.Txt, "Nieuw");
  EXPECT_FALSE(a.Bool);

  r = Request("Lengte;m", miValue);
  r.Real = 2.5;
  s = SetupMacroInput(r);
  EXPECT_EQ(s.Value, 2.5);
  s.Value = 40;
  GetMacroInputOut(s, a);
  EXPECT_EQ(a.Real, 40);
}

TEST(MacroInput, ValueKeepsTheDefaultLimits) {
  // A named local lasts until the end of the test; the row "12,5" needs the comma as decimal
  // separator.
  TScopedLocaleSettings dutch{DefaultLocaleSettings()};
  TMacroInputRequest r = Request("Lengte;m", miValue);
  r.Real = 3;
  const TMacroInputState s = SetupMacroInput(r);
  EXPECT_EQ(MacroInputValueEditState(s).Min, 0);
  EXPECT_EQ(MacroInputValueEditState(s).Max, 1e8);
  struct Case {
    const char* text;
    bool changed;
    bool ok;
    double value;
    const char* message;
  };
  // "3*230" is worked out to 690, and an emptied box counts as 0. The limits tested are 0 and 1e8,
  // so 200000000 is refused. Messages start with the label without its unit.
  const Case cases[] = {
      {"12,5", true, true, 12.5, ""},
      {"3*230", true, true, 690, ""},
      {"", true, true, 0, ""},
      {"iets", false, true, 3, ""},  // unchanged text stands for the stored value
      {"-1", true, false, -1, "Lengte: Waarde te klein. Minimaal 0."},
      {"200000000", true, false, -1, "Lengte: Waarde te groot. Maximaal 100000000."},
      {"abc", true, false, -1, "Lengte: Ongeldige waarde."},
  };
  for (const Case& c : cases) {
    // The presets act as markers: v still -1 after a failure means the output was left alone, and
    // an "x" that turned into "" means success clears the message.
    double v = -1;
    std::string message = "x";
    EXPECT_EQ(CheckMacroInputValue(s, c.text, c.changed, v, message), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST(MacroInput, ObjectListHoldsActiveObjectsInOrder) {
  TNetwerk net;
  TKnooppunt n1, n2, gone;
  TKnooppuntPresentatie p1, p2, pGone;
  pGone.Deleted = true;
  n1.Naam = "A";
  n2.Naam = "B";
  gone.Naam = "Weg";
  n1.Presentaties = {&p1};
  n2.Presentaties = {&p2};
  gone.Presentaties = {&pGone};
  TBelasting load;
  load.Naam = "L";
  load.Knooppunt = &n1;
  load.ForceUndeleted = true;
  TBelasting variantGone;
  variantGone.Knooppunt = &n1;
  variantGone.ForceUndeleted = true;
  // VariantDeleted has to win over ForceUndeleted, since this load must not appear in the list.
  variantGone.VariantDeleted = true;
  n1.ElementLijst = {&load, &variantGone};
  TKabel cable;
  cable.Naam = "K";
  cable.FirstKnoop = &n1;
  cable.SecKnoop = &n2;
  cable.ForceUndeleted = true;
  TLastSchakelaar ls;
  ls.Naam = "S";
  ls.KardonObject = &cable;
  ls.Zijde = 1;
  ls.ForceUndeleted = true;
  // The deleted node comes first on purpose, so that a skipped entry may not shift the order of
  // the rest.
  net.KnoopLijst = {&gone, &n1, &n2};
  net.TakLijst = {&cable};
  net.SecundairLijst = {&ls};

  TMacroInputRequest r = Request("Object", miObject);
  r.Netwerk = &net;
  r.Object = &cable;
  TMacroInputState s = SetupMacroInput(r);
  std::vector<std::string> texts;
  for (const auto& e : s.Objects) texts.push_back(e.Text);
  // Elements follow directly after their own node, then come branches, then secondary objects. The
  // cable is therefore entry 3, counting from 0.
  EXPECT_EQ(texts, (std::vector<std::string>{"knooppunt A", "belasting L aan A", "knooppunt B", "kabel K: A - B",
                                             "lastschakelaar S in kabel K: A - B"}));
  EXPECT_EQ(s.ObjectIndex, 3);
  TMacroInputAnswer a;
  GetMacroInputOut(s, a);
  EXPECT_EQ(a.Object, &cable);

  r.Object = &gone;  // deleted: not offered, nothing selected
  s = SetupMacroInput(r);
  EXPECT_EQ(s.ObjectIndex, -1);
  // Preset to a real object, so the nullptr below proves that index -1 is written through and does
  // not leave the old answer standing.
  a.Object = &cable;
  GetMacroInputOut(s, a);
  EXPECT_EQ(a.Object, nullptr);

  r.Netwerk = nullptr;
  EXPECT_TRUE(SetupMacroInput(r).Objects.empty());
}

}  // namespace
}  // namespace wexa
