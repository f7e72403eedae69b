/*
 * Runs table-driven checks over the windows' action tables and over functions that take a whole
 * action state and return a changed one. Each state test builds a set with OntwerpStaat, often
 * narrows it with HideUnusedActions, applies one function and reads the result back by action
 * name, so a failure points at a single step. Further tests tie the ribbon's numeric ids and the
 * forwarding table to names in the same action catalogue. The last test replaces the user
 * interface with scripted answers, which have to be queued before the code under test asks its
 * questions.
 */
#include "core/windows/main/actiestaat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/windows/main/actiecatalogus.h"
#include "core/windows/main/doorsturing.h"
#include "core/windows/main/ribboncommandos.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/uifake.h"

namespace wexa {
namespace actiestaat_test {
namespace {

TEST(ActieCatalogus, EveryActionOnceAndFoundByName) {
  // The set holds views into the catalogue's own names, so the catalogue has to outlive it.
  std::set<std::string_view> namen;
  for (const TActieBeschrijving& a : ActieCatalogus()) {
    EXPECT_TRUE(namen.insert(a.Naam).second) << a.Naam;
    // Addresses are compared, not contents: the catalogue must hand out the same storage on each
    // call, and an action's index must be its position there. Other tests rely on this when they
    // use the index as a subscript.
    EXPECT_EQ(&ActieCatalogus()[static_cast<size_t>(ActieIndex(a.Naam))], &a);
  }
  // The two lookups differ on an unknown name: ActieIndex returns -1, which the caller has to test
  // before using it as a subscript, while ActieIndexVan throws.
  EXPECT_EQ(ActieIndex("GeenActie"), -1);
  EXPECT_THROW(ActieIndexVan("GeenActie"), std::out_of_range);
}

TEST(ActieCatalogus, ShortcutsAndTagsAsTheKeyboardKnowsThem) {
  struct TGeval {
    std::string_view Actie, Toets;
    int32_t Tag;
  };
  // The tag is not simply the number at the end of the name: GoToChildAction3 has tag 3, but
  // NetwerkToevoegenAction5 has 4 and OptiesBestandSelecterenAction0 has 1. Code that needs the
  // tag has to read it from the catalogue instead of parsing the name.
  const TGeval gevallen[] = {{"FileSaveActn", "Ctrl+S", 0},       {"SnelleBerekeningAction", "F9", 0},
                             {"EditDelete", "Del", 0},            {"InzoomenAction", "+", 0},
                             {"ZoomNetwerkAction", "0", 0},       {"OptiesAction", "F11", 0},
                             {"GoToChildAction3", "", 3},         {"NetwerkVergelijkenAction1", "", 0},
                             {"NetwerkToevoegenAction5", "", 4},  {"UndoAction8", "", 8},
                             {"OptiesBestandSelecterenAction0", "", 1}};
  for (const TGeval& g : gevallen) {
    // The throwing lookup is used here so that a misspelt name in the table ends the test instead
    // of turning -1 into a huge subscript.
    const TActieBeschrijving& a = ActieCatalogus()[static_cast<size_t>(ActieIndexVan(g.Actie))];
    EXPECT_EQ(a.Shortcut, g.Toets) << g.Actie;
    EXPECT_EQ(a.Tag, g.Tag) << g.Actie;
  }
  // Two actions never share a key.
  std::set<std::string_view> toetsen;
  // Actions without a shortcut hold an empty text and are passed over, since they would otherwise
  // count as sharing a key.
  for (const TActieBeschrijving& a : ActieCatalogus())
    if (!a.Shortcut.empty()) {
      EXPECT_TRUE(toetsen.insert(a.Shortcut).second) << a.Shortcut;
    }
}

// The drawing's popup menu names its items as its own: every action it may offer has a menu
// caption (the sheet representations take theirs from the state), no two read alike, and the
// ribbon keeps the short caption of the same action.
TEST(ActieCatalogus, ThePopupMenuCaptionsSayWhatEachItemDoes) {
  TActieStaatSet alles = OntwerpStaat();  // every action offered
  std::set<std::string> captions;
  for (const std::string& naam : DrawingMenuActions(alles)) {
    // An empty name in the menu's list stands for no action, so it has no caption to look up.
    if (naam.empty() || naam.starts_with("RepresenteerAction")) continue;
    const std::string_view c = PopupCaption(naam);
    EXPECT_FALSE(c.empty()) << naam;
    EXPECT_TRUE(captions.insert(std::string(c)).second) << naam << ": " << c;
  }
  // Each row pins both captions of one action. NieuwKnooppuntAction and PlaatsKnooppuntAction both
  // read "Knooppunt" on the ribbon, so the menu captions are what tells them apart. The ampersand
  // marks the access key and is part of the expected text, as in "K&nippen" against "Knippen".
  const struct {
    std::string_view Actie, Menu, Lint;
  } gevallen[] = {
      {"NieuwKnooppuntAction", "&Knooppunt...", "Knooppunt"},
      {"PlaatsKnooppuntAction", "&Knooppunt plaatsen...", "Knooppunt"},
      {"NieuwSelectieAction", "&Selectie...", "Selectie"},
      {"PlaatsNevenKnooppuntAction", "&Nevenknooppunt plaatsen...", "Nevenknooppunt kiezen"},
      {"PlaatsEenNevenKnooppuntAction", "&Een nevenknooppunt plaatsen...", "Eén nevenknooppunt"},
      {"PlaatsAlleNevenKnooppuntenAction", "&Alle nevenknooppunten plaatsen", "Alle nevenknooppunten"},
      {"PlaatsTekstAction", "&Tekst plaatsen...", "Tekst"},
      {"NieuwVerklikkerAction", "&Kortsluitverklikker...", "Verklikker"},
      {"NieuwDwTrafoAction", "&3w-transformator...", "Driewikkelingstransformator"},
      {"EditCut", "K&nippen", "Knippen"},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(PopupCaption(g.Actie), g.Menu) << g.Actie;
    EXPECT_EQ(ActieCatalogus()[static_cast<size_t>(ActieIndexVan(g.Actie))].Caption, g.Lint) << g.Actie;
  }
  // An action without a menu caption gives an empty text; the lookup does not fall back on the
  // ribbon's caption.
  EXPECT_EQ(PopupCaption("FileSaveActn"), "");
}

TEST(ActieStaat, HideUnusedActionsHidesOnlyItsList) {
  const TActieStaatSet ontwerp = OntwerpStaat();
  const TActieStaatSet staat = HideUnusedActions(ontwerp);
  // The begin and end iterators come from two separate calls, so OngebruikteActies has to refer to
  // the same storage each time.
  std::set<std::string_view> verborgen(OngebruikteActies().begin(), OngebruikteActies().end());
  // Equal sizes prove that the list names no action twice, as the set would have dropped the
  // repeat.
  EXPECT_EQ(verborgen.size(), OngebruikteActies().size());
  for (const TActieBeschrijving& a : ActieCatalogus()) {
    // An action outside the list must be visible afterwards, so this also requires that the design
    // state hides none of them itself.
    EXPECT_EQ(staat[a.Naam].Visible, !verborgen.count(a.Naam)) << a.Naam;
    // Hiding leaves Enabled as it was: a hidden action can still be enabled, and code that decides
    // whether an action is usable has to look at both flags.
    EXPECT_EQ(staat[a.Naam].Enabled, ontwerp[a.Naam].Enabled) << a.Naam;
  }
}

TEST(ActieStaat, DisableNetworkItemsLeavesWhatWorksWithoutANetwork) {
  TActieStaatSet voor = HideUnusedActions(OntwerpStaat());
  // Everything starts enabled and checked, so each false found after the call was put there by
  // DisableNetworkItems and not by the design state.
  for (TActieStaat& a : voor.Acties) {
    a.Enabled = true;
    a.Checked = true;
  }
  // Each panel gets a text with its own number, which shows afterwards exactly which panels were
  // blanked.
  for (size_t p = 0; p < voor.StatusPanelen.size(); ++p) voor.StatusPanelen[p] = "paneel " + std::to_string(p);
  voor.Element(TRibbonElement::Variant).Items = {TGalerijItem{"Basis"}};
  voor.Element(TRibbonElement::ModeEdit) = {true, true, {}, -1};
  // The two context tabs start in different states: the available one has to become unavailable,
  // while the active DynamischenTools tab has to stay active without a network.
  voor.Context(TContextTab::VariatieTools) = TTabBeschikbaarheid::Beschikbaar;
  voor.Context(TContextTab::DynamischenTools) = TTabBeschikbaarheid::Actief;
  const TActieStaatSet staat = DisableNetworkItems(voor);

  struct TGeval {
    std::string_view Actie;
    bool Enabled, Visible, Checked;
  };
  // The three flags change independently. EditDelete is disabled but keeps its check mark,
  // ZoomVensterAction loses both, and UndoAction0 is disabled and hidden while its check mark
  // stays.
  const TGeval gevallen[] = {
      // without a network
      {"FileNewActn", true, true, true},
      {"FileOpen", true, true, true},
      {"OptiesAction", true, true, true},
      {"TypeViewerAction", true, true, true},
      {"KaartAction", true, true, true},
      {"GoToChildAction1", true, true, true},
      {"NieuwDynamischenCasusAction", true, true, true},
      // needing one
      {"FileSaveActn", false, true, true},
      {"EditDelete", false, true, true},
      {"SnelleBerekeningAction", false, true, true},
      {"DeleteActn", false, true, true},
      {"PrepareActn", false, true, true},
      {"WindowCascade", false, true, true},
      {"ZoomVensterAction", false, true, false},
      {"LViewAction", false, true, false},
      {"BerekenenMonitoringDemoAction", false, false, false},  // hidden as well
      {"RepresenteerAction4", false, false, true},
      {"UndoAction0", false, false, true},
      {"RedoAction8", false, false, true},
  };
  for (const TGeval& g : gevallen) {
    EXPECT_EQ(staat[g.Actie].Enabled, g.Enabled) << g.Actie;
    EXPECT_EQ(staat[g.Actie].Visible, g.Visible) << g.Actie;
    EXPECT_EQ(staat[g.Actie].Checked, g.Checked) << g.Actie;
  }
  // Panels 0, 1, 2 and 5 are cleared; 3 and 4 keep their text.
  EXPECT_EQ(staat.StatusPanelen, (std::array<std::string, 6>{"", "", "", "paneel 3", "paneel 4", ""}));
  EXPECT_TRUE(staat.Element(TRibbonElement::Variant).Items.empty());
  EXPECT_FALSE(staat.Element(TRibbonElement::ModeEdit).Enabled);
  EXPECT_FALSE(staat.Element(TRibbonElement::ModeEdit).Checked);
  EXPECT_FALSE(staat.Element(TRibbonElement::View).Enabled);
  EXPECT_EQ(staat.Context(TContextTab::VariatieTools), TTabBeschikbaarheid::NietBeschikbaar);
  EXPECT_EQ(staat.Context(TContextTab::DynamischenTools), TTabBeschikbaarheid::Actief);
  // The hidden stay hidden.
  EXPECT_FALSE(staat["BerekenenLoadflowAction"].Visible);
  // Applying it twice changes nothing more.
  EXPECT_EQ(DisableNetworkItems(staat), staat);
}

// A drop-down button that only opens its menu is usable only when its menu offers a shown,
// enabled entry: the harmonics and protection menus, whose entries this product hides, never.
TEST(ActieStaat, ADropDownWithNothingUsableInItsMenuIsDisabled) {
  TActieStaatSet s = HideUnusedActions(OntwerpStaat());
  // The five edit actions leave one menu without an enabled entry, whereas
  // NetwerkVergelijkenAction1 is just one of its list, so that drop-down has to stay usable.
  for (std::string_view n : {"EditOverplaatsenAction", "EditSplitsenAction", "EditVerschuivenAction",
                             "EditUitvoegenAction", "EditSamenvoegenAction", "NetwerkVergelijkenAction1"})
    s[n].Enabled = false;
  // These entries are hidden without touching Enabled, which shows that an enabled entry does not
  // keep its drop-down usable when it is not visible.
  for (int i = 1; i <= 5; ++i) s["NetwerkOvernemenAction" + std::to_string(i)].Visible = false;
  // The button itself is switched off here, to prove that AbleDropDowns can take a button's use
  // away but does not give it back.
  s["CollectiefActn"].Enabled = false;
  const TActieStaatSet na = AbleDropDowns(s);
  struct TGeval {
    std::string_view Actie;
    bool Enabled;
  };
  const TGeval gevallen[] = {
      {"HarmonischenActn", false},  // every entry hidden
      {"BeveiligingActn", false},
      {"TopologischActn", false},   // every entry disabled
      {"NetwerkOvernemenActn", false},
      {"NetwerkVergelijkenActn", true},  // the others of its list still there
      {"GrafischActn", true},
      {"CollectiefActn", false},    // off stays off
  };
  for (const TGeval& g : gevallen) EXPECT_EQ(na[g.Actie].Enabled, g.Enabled) << g.Actie;
  // Nothing else changes.
  for (const TActieBeschrijving& a : ActieCatalogus())
    if (a.Categorie != TActieCategorie::Dummy) {
      // The whole state is compared, not just Enabled. Actions in the Dummy category are left out
      // because that is where the function may make changes.
      EXPECT_EQ(na[a.Naam], s[a.Naam]) << a.Naam;
    }
}

TEST(ActieStaat, ApplyOptionsSetsCalculatorsAndApplicationModes) {
  struct TGeval {
    int32_t Tools;
    std::array<bool, 4> Modi;
    std::set<std::string_view> Aan;
    std::vector<int32_t> Modes;
  };
  // Tools is a set of bits, one per calculator: 5 is 1 + 4 and enables FaseVolgordeAction and
  // VlamboogAction, 16 enables ZonnepaneelAction, and 31 enables all five. Mode 0 is in the result
  // whatever its flag says: four false flags still give {0}, and false, true, false, true gives
  // {0, 1, 3}.
  const TGeval gevallen[] = {
      {5, {false, false, false, false}, {"FaseVolgordeAction", "VlamboogAction"}, {0}},
      {0, {false, true, false, true}, {}, {0, 1, 3}},
      {31,
       {true, true, true, true},
       {"FaseVolgordeAction", "KabelBelastbaarheidAction", "VlamboogAction", "BovengrondseLijnenAction",
        "ZonnepaneelAction"},
       {0, 1, 2, 3}},
      {16, {true, false, false, false}, {"ZonnepaneelAction"}, {0}},
  };
  for (const TGeval& g : gevallen) {
    Array<bool, 0, 3> modi{};
    // This Array has inclusive bounds 0 to 3, so the loop runs up to and including 3.
    for (int k = 0; k <= 3; ++k) modi[k] = g.Modi[static_cast<size_t>(k)];
    const TActieStaatSet staat = ApplyOptionsStaat(OntwerpStaat(), g.Tools, modi);
    for (std::string_view n : {"FaseVolgordeAction", "KabelBelastbaarheidAction", "VlamboogAction",
                               "BovengrondseLijnenAction", "ZonnepaneelAction"})
      EXPECT_EQ(staat[n].Enabled, g.Aan.count(n) == 1) << g.Tools << " " << n;
    EXPECT_EQ(staat.ApplicationModes, g.Modes) << g.Tools;
  }
}

TEST(ActieStaat, WindowListShowsTheFirstFiveChildren) {
  const std::vector<std::string> zes = {"A", "B", "C", "D", "E", "F"};
  // The active window is given as an index from 0 while the actions count from 1, so index 1
  // checks GoToChildAction2. The sixth window, "F", gets no action.
  TActieStaatSet staat = PopulateChildWindows(OntwerpStaat(), zes, 1);
  for (int tag = 1; tag <= 5; ++tag) {
    const TActieStaat& a = staat["GoToChildAction" + std::to_string(tag)];
    EXPECT_TRUE(a.Enabled && a.Visible);
    EXPECT_EQ(a.Caption, zes[static_cast<size_t>(tag - 1)]);
    EXPECT_EQ(a.Checked, tag == 2);
  }
  EXPECT_TRUE(staat.Element(TRibbonElement::ChildWindows).Enabled);
  EXPECT_TRUE(staat["WindowTileVertical"].Enabled);

  // The previous result goes in again, so entries of the longer list have to be cleared: slot 2
  // changes from "B" to "C", and slot 3 is hidden with a single space as its caption, not an empty
  // text.
  staat = PopulateChildWindows(staat, {"A", "C"}, 0);
  EXPECT_EQ(staat["GoToChildAction2"].Caption, "C");
  EXPECT_FALSE(staat["GoToChildAction3"].Visible);
  EXPECT_EQ(staat["GoToChildAction3"].Caption, " ");

  // With no windows there is no active one, hence -1. The window list and the arranging action
  // then have to be disabled as well.
  staat = PopulateChildWindows(staat, {}, -1);
  EXPECT_FALSE(staat.Element(TRibbonElement::ChildWindows).Enabled);
  EXPECT_FALSE(staat["WindowCascade"].Enabled);
}

TEST(ActieStaat, OtherNetworkListsOfferEveryOtherWindowButNeverTheCallingOne) {
  // Three windows, the second one asks: the compare, take-over and add lists offer the first
  // and the third by their captions; the calling window and the slots beyond stay hidden.
  TActieStaatSet staat = AbleNetworkListActions(OntwerpStaat(), {"net1.wnf", "net2.wnf", "net3.wnf"}, 1);
  for (std::string lijst : {"NetwerkVergelijkenAction", "NetwerkOvernemenAction", "NetwerkToevoegenAction"}) {
    for (int nummer = 1; nummer <= 5; ++nummer) {
      const TActieStaat& a = staat[lijst + std::to_string(nummer)];
      // A window keeps the slot of its own position, index plus one. The calling window at index 1
      // leaves slot 2 unused, and net3.wnf stays in slot 3 instead of moving up.
      const bool aangeboden = nummer == 1 || nummer == 3;
      EXPECT_EQ(a.Enabled, aangeboden) << lijst << nummer;
      EXPECT_EQ(a.Visible, aangeboden) << lijst << nummer;
      EXPECT_EQ(a.Caption, aangeboden ? "net" + std::to_string(nummer) + ".wnf" : " ") << lijst << nummer;
    }
  }
  // One window alone has nothing to compare with.
  staat = AbleNetworkListActions(staat, {"net1.wnf"}, 0);
  // Slot 1 was offered in the state passed in, so this also shows that an earlier offer is
  // withdrawn. The one window is the calling window itself.
  EXPECT_FALSE(staat["NetwerkOvernemenAction1"].Enabled);
  EXPECT_EQ(staat["NetwerkOvernemenAction1"].Caption, " ");
}

TEST(RibbonCommandos, EveryIdNamesAnExistingActionOrField) {
  std::set<int32_t> ids;
  for (const TRibbonCommando& c : RibbonCommandoTabel()) {
    EXPECT_TRUE(ids.insert(c.ID).second) << c.ID;
    EXPECT_GE(c.ID, 2);
    EXPECT_LE(c.ID, 443);
    // The kind decides what the target has to be: the name of an action, a label starting with
    // "FCmd" that brings its own caption, or a special target, which may be a ribbon element, an
    // action or the one tab named here.
    switch (c.Soort) {
      case TRibbonCommandoSoort::Actie:
        EXPECT_GE(ActieIndex(c.Doel), 0) << c.ID << " " << c.Doel;
        break;
      case TRibbonCommandoSoort::Label:
        EXPECT_TRUE(c.Doel.starts_with("FCmd")) << c.ID;
        EXPECT_FALSE(c.Caption.empty()) << c.ID;
        break;
      case TRibbonCommandoSoort::Speciaal:
        EXPECT_TRUE(SpeciaalElement(c.Doel) || ActieIndex(c.Doel) >= 0 || c.Doel == "FCmdVariatieTools") << c.ID;
        break;
    }
    // The lookup has to return a pointer into the table itself, not to a copy.
    EXPECT_EQ(ZoekRibbonCommando(c.ID), &c);
  }
  // The ids 2 to 443 span 442 numbers and 400 are used, so 42 are gaps. A gap such as 118 has to
  // give nullptr just like an id outside the range, and callers have to test for it.
  EXPECT_EQ(ids.size(), 400u);
  EXPECT_EQ(ZoekRibbonCommando(1), nullptr);
  EXPECT_EQ(ZoekRibbonCommando(444), nullptr);
  EXPECT_EQ(ZoekRibbonCommando(118), nullptr);
}

TEST(RibbonCommandos, TheLayoutShowsKnownCommandsOnce) {
  std::set<int32_t> gezien;
  // One set serves the whole layout, so an id placed in both the application menu and a tab, or in
  // two groups, fails here.
  auto tel = [&](int32_t id) {
    EXPECT_NE(ZoekRibbonCommando(id), nullptr) << id;
    EXPECT_TRUE(gezien.insert(id).second) << id;
  };
  const TRibbonIndeling& r = RibbonIndeling();
  // A zero in the application menu is no command; it may occur more than once and is not looked
  // up.
  for (int32_t id : r.ApplicatieMenu)
    if (id) tel(id);
  // Tabs and groups are counted through their label ids, which come from the same table as the
  // buttons and their menu entries, so a label may not reuse a button's id.
  for (const TRibbonTab& t : r.Tabs) {
    tel(t.LabelID);
    for (const TRibbonGroep& g : t.Groepen) {
      tel(g.LabelID);
      for (const TRibbonKnop& k : g.Knoppen) {
        tel(k.ID);
        for (int32_t m : k.Menu) tel(m);
      }
    }
  }
}

// An action offered only as an entry of a drop-down's menu is known as such; one with a button
// of its own, a place in the file menu or on the quick-access bar, or no place at all is not.
TEST(RibbonCommandos, AnActionOnlyInADropDownsMenuIsKnownAsSuch) {
  struct TGeval {
    std::string_view Actie;
    bool AlleenMenu;
  };
  const TGeval gevallen[] = {
      {"SelecteerAangrenzendKnooppuntAction1", true},  // under "Aangrenzend"
      {"UndoAction0", true},                           // the undo list
      {"AangrenzendActn", false},                      // the drop-down's own button
      {"BerekenenLoadflowAction", false},              // a button
      {"FileSaveActn", false},                         // the file menu and the quick-access bar
      {"FileExit", false},                             // the file menu
      {"NieuwDynamischenCasusAction", false},          // nowhere on the ribbon
  };
  for (const TGeval& g : gevallen) EXPECT_EQ(AlleenAlsMenuKeuze(g.Actie), g.AlleenMenu) << g.Actie;
}

TEST(RibbonCommandos, ResultItemsCarryTheirKind) {
  // The per-conductor load flow and the plain one share the label "Loadflow": the item's
  // kind decides, the label only when an item carries none.
  TGalerijItem lf9{"Loadflow", 0, 21};
  TGalerijItem lf{"Loadflow", 0, 0};
  // Both items read "Loadflow". The first carries 21 and gives 21; the second carries 0, which
  // counts as no kind, so its label is looked up and gives 1. An unknown label without a kind
  // gives 0.
  EXPECT_EQ(ResultaatCodeVanItem(lf9), 21);
  EXPECT_EQ(ResultaatCodeVanItem(lf), 1);
  EXPECT_EQ(ResultaatCodeVanItem(TGalerijItem{"Onbekend"}), 0);
  // These lines pin positions in the galleries, so inserting or reordering an item breaks them.
  // The at() calls throw when a gallery has become too short.
  EXPECT_EQ(OmtrekGalerij().at(9).Soort, 0x0000FF);
  EXPECT_EQ(OmtrekGalerij().at(16).Soort, -1);
  EXPECT_EQ(OmtrekGalerij().at(21).Label, "5");
  EXPECT_EQ(TekstGalerij().size(), 22u);
  EXPECT_EQ(DisplayGalerij(TRibbonElement::ResultModeKleur).front().Label, "Resultaat");
  EXPECT_EQ(DisplayGalerij(TRibbonElement::ResultModeKleur).size(), 11u);
}

TEST(Doorsturing, EveryForwardingActionExistsWithItsArguments) {
  for (const TDoorsturing& d : DoorsturingTabel()) {
    EXPECT_GE(ActieIndex(d.Actie), 0) << d.Actie;
    EXPECT_NO_THROW(DoorstuurOpdracht(d.Actie, 0)) << d.Actie;
  }
  struct TGeval {
    std::string_view Actie;
    int32_t Tag;
    TNetwerkCommando Commando;
    bool Knop;
    std::vector<int32_t> Getallen;
    // An optional keeps "not given" apart from false: BerekenenWexaLoadflowAction passes false for
    // QuickStart, while EditDelete passes nothing.
    std::optional<bool> Quick, Vlag;
  };
  using C = TNetwerkCommando;
  // Some numbers are fixed per action and others come from the tag: EditDelete gives 1 with tag 0,
  // while RepresenteerAction2 with tag 5 gives 5, so the digit in the name plays no part.
  const TGeval gevallen[] = {
      {"EditDelete", 0, C::MEditVerwijderGeselecteerd, false, {1}, {}, {}},
      {"UndoAction3", 3, C::MEditUndo, false, {3}, {}, {}},
      {"EditUndo", 0, C::MEditUndo, false, {0}, {}, {}},
      {"RepresenteerAction2", 5, C::MEditRepresenteren, true, {5}, {}, {}},
      {"NieuwKnooppuntAction", 0, C::MNieuwKnooppunt, true, {}, {}, {}},
      {"PlaatsNevenKnooppuntAction", 0, C::MImexPlaatsNevenKnooppunt, true, {1}, {}, {}},
      {"FileSnelRapporterenAction", 0, C::MRapporteerNetwerk, false, {}, true, {}},
      {"BerekenenWexaLoadflowAction", 0, C::MLF9Berekening, false, {}, false, {}},
      {"SelecteerTraceLimitedAction", 0, C::MSelecteerTrace, false, {}, {}, true},
      {"SelecteerSpeciaalNegatieveBelastingAction", 0, C::MSelecteerSpeciaal, false, {17}, {}, {}},
      {"BerekenenDoraZiradezAction", 0, C::MDoraZiradez, false, {}, {}, false},
      {"BerekenenPseudomonitorFase3Action", 0, C::MPseudoMonitor, false, {3}, false, {}},
      {"ViewtijdVorigeAction", 0, C::MResultModeViewTijdSelect, false, {3}, {}, {}},
      {"FileEigenschappenAction", 0, C::MEditEigenschappen, false, {0}, {}, {}},
  };
  for (const TGeval& g : gevallen) {
    const auto o = DoorstuurOpdracht(g.Actie, g.Tag);
    // This has to be an ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(o) << g.Actie;
    EXPECT_EQ(o->Commando, g.Commando) << g.Actie;
    EXPECT_EQ(o->LinkerKnop, g.Knop) << g.Actie;
    EXPECT_EQ(o->Getallen, g.Getallen) << g.Actie;
    EXPECT_EQ(o->QuickStart, g.Quick) << g.Actie;
    EXPECT_EQ(o->Vlag, g.Vlag) << g.Actie;
  }
  // Actions with a dialog first, or that work without a network, do not simply forward.
  for (std::string_view n : {"FileOpen", "PrintDlg", "OptiesAction", "FileCloseActn", "EditRestore"})
    EXPECT_FALSE(DoorstuurOpdracht(n, 0)) << n;
  EXPECT_EQ(CommandoNaam(C::MZoomIn), "MZoomIn");
}

// The pseudo-monitor asks for its measurement files, then whether profile files are wanted
// too; it forwards its first phase with what was chosen, and nothing when the user stopped.
TEST(Doorsturing, ThePseudoMonitorAsksForItsFilesBeforeItForwards) {
  struct TGeval {
    const char* Naam;
    bool Meet;                    // measurement files chosen
    TModalResult Profielvraag;    // the answer to the profile question (mrNone: not asked)
    bool Forwarded;
    std::vector<std::string> Profielen;
  };
  const TGeval gevallen[] = {
      {"meetbestanden geannuleerd", false, mrNone, false, {}},
      {"zonder profielen", true, mrNo, true, {}},
      {"met profielen", true, mrYes, true, {"p.csv"}},
      {"vraag geannuleerd", true, mrCancel, false, {}},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.Naam);
    // Each case gets a fresh script, so unused answers and recorded questions cannot leak into the
    // next. BestandenOpdracht receives no interface as an argument, so the scope has to be alive
    // while it runs.
    TScriptedUserInterface ui;
    TUserInterfaceScope scope(ui);
    ui.AnswerOpenFile(g.Meet, {"a.xlsx", "b.csv"});
    // Answers are queued in the order of the questions and just for those expected: one when the
    // first dialog is cancelled, two for No or Cancel, three for Yes.
    if (g.Profielvraag != mrNone) ui.AnswerMessage(g.Profielvraag);
    if (g.Profielvraag == mrYes) ui.AnswerOpenFile(true, g.Profielen);
    const auto o = BestandenOpdracht("BerekenenPseudomonitorAction");
    // Nothing may be left in the queue; a remaining answer means that an expected question was not
    // asked.
    EXPECT_EQ(ui.Pending(), 0u);
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_EQ(ui.Asked[0].Kind, TScriptedUserInterface::TAskKind::OpenFile);
    EXPECT_EQ(ui.Asked[0].Choice.Title, "Selecteer meetbestanden");
    EXPECT_TRUE(ui.Asked[0].Choice.AllowMultiple);
    if (g.Profielvraag != mrNone) {
      ASSERT_GE(ui.Asked.size(), 2u);
      EXPECT_EQ(ui.Asked[1].Text, "Wilt u ook profielbestanden inlezen?");
      EXPECT_EQ(ui.Asked[1].Buttons, mbYesNoCancel);
    }
    // Cancelling either the first file dialog or the profile question gives no command at all,
    // while No still forwards, with the measurement files alone. The cases without a command end
    // at the next line, before the result is dereferenced.
    ASSERT_EQ(o.has_value(), g.Forwarded);
    if (!o) continue;
    EXPECT_EQ(o->Commando, TNetwerkCommando::MPseudoMonitor);
    EXPECT_EQ(o->QuickStart, false);
    EXPECT_EQ(o->Getallen, std::vector<int32_t>{1});
    EXPECT_EQ(o->Bestanden, (std::vector<std::string>{"a.xlsx", "b.csv"}));
    // Profile files travel in a list of their own, which is empty after No. The status text below
    // counts both lists: one profile file reads "1 profielbestand", none reads "0
    // profielbestanden".
    EXPECT_EQ(o->Bestanden2, g.Profielen);
    // What was handed on is said when the window takes it.
    EXPECT_EQ(PseudomonitorStatus(*o), "Pseudomonitor: 2 meetbestanden en " +
                                           std::to_string(g.Profielen.size()) +
                                           (g.Profielen.size() == 1 ? " profielbestand" : " profielbestanden") +
                                           " doorgegeven; de pseudomonitor berekent in deze versie niets.");
  }
  // An action that asks for nothing asks nothing.
  TScriptedUserInterface ui;
  // No answers are queued here; any question would be recorded in Asked and fail the last check.
  TUserInterfaceScope scope(ui);
  EXPECT_FALSE(BestandenOpdracht("BerekenenLoadflowAction"));
  EXPECT_TRUE(ui.Asked.empty());
}

}  // namespace
}  // namespace actiestaat_test
}  // namespace wexa
