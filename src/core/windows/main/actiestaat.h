// The action-state set: the enabled, visible, checked, caption and tag switches of every
// main-window action, with the ribbon's own galleries, toggles, contextual tabs and status
// panels. It is computed by pure functions of the window state and then applied to the
// widgets, so the rules are tested here and not through buttons.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "platform/array.h"

namespace wexa {

struct TActieStaat {
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  std::string Caption;  // Dutch; the widgets translate it
  int32_t Tag = 0;
  friend bool operator==(const TActieStaat&, const TActieStaat&) = default;
};

// The ribbon commands that are not actions.
enum class TRibbonElement : uint8_t {
  Recent,
  Omtrek,
  Grootte,
  Tekst,
  Jaar,
  Variant,
  Scenario,
  VariatieDatum,
  ChildWindows,
  View,
  ViewTijd,
  EditModeKleur,
  EditModeStijl,
  EditModeSymbool,
  ResultModeKleur,
  ResultModeStijl,
  ResultModeSymbool,
  ModeEdit,
  ModeResult,
  ModeResultQAT,
  DefOptiebestandSelecteren,
  DefOptiebestandVerwijderen,
};
inline constexpr size_t RibbonElementAantal = 22;

// A contextual tab is not available (hidden), available (shown, not selected) or active.
enum class TTabBeschikbaarheid : uint8_t { NietBeschikbaar, Beschikbaar, Actief };
enum class TContextTab : uint8_t { VariatieTools, DynamischenTools, StoringsimulatieTools };

struct TGalerijItem {
  std::string Label;         // Dutch; translated when shown
  int32_t Categorie = 0;     // the gallery's category id
  int32_t Soort = 0;         // what the item stands for (a result kind, a colour, ...), gallery's own meaning
  bool Pinned = false;       // recent list
  std::string Beschrijving;  // recent list: the full path
  friend bool operator==(const TGalerijItem&, const TGalerijItem&) = default;
};

struct TRibbonElementStaat {
  bool Enabled = true;
  bool Checked = false;
  std::vector<TGalerijItem> Items;
  int32_t Selected = -1;
  friend bool operator==(const TRibbonElementStaat&, const TRibbonElementStaat&) = default;
};

inline constexpr int StatusPanelAantal = 6;
// The panel of the watch folder; the network windows fill the others.
inline constexpr int WachtmapStatusPanel = 3;
// The panel of the status texts the program shows a user (the selection's lengths of a network
// window stand there too).
inline constexpr int MeldingStatusPanel = 5;

struct TActieStaatSet {
  std::vector<TActieStaat> Acties;  // one per entry of ActieCatalogus, same index
  std::array<TRibbonElementStaat, RibbonElementAantal> Elementen{};
  std::array<TTabBeschikbaarheid, 3> ContextTabs{};
  std::array<std::string, StatusPanelAantal> StatusPanelen{};
  // What the active window says in the panel of the status texts for as long as it holds (how
  // many texts stand away from their objects): shown there while neither the selection's
  // lengths nor a status text stand there.
  std::string BlijvendeMelding;
  std::vector<int32_t> ApplicationModes{0};

  // The state of an action by name; an unknown name throws std::out_of_range.
  TActieStaat& operator[](std::string_view naam);
  const TActieStaat& operator[](std::string_view naam) const;
  TRibbonElementStaat& Element(TRibbonElement e) { return Elementen.at(static_cast<size_t>(e)); }
  const TRibbonElementStaat& Element(TRibbonElement e) const { return Elementen.at(static_cast<size_t>(e)); }
  TTabBeschikbaarheid& Context(TContextTab t) { return ContextTabs.at(static_cast<size_t>(t)); }
  TTabBeschikbaarheid Context(TContextTab t) const { return ContextTabs.at(static_cast<size_t>(t)); }

  friend bool operator==(const TActieStaatSet&, const TActieStaatSet&) = default;
};

// The state as the main window is designed: every action enabled and visible with its
// catalogue caption and tag, the window arrangement disabled (it follows the children),
// the galleries that need a network disabled, the contextual tabs not available.
TActieStaatSet OntwerpStaat();

// The actions this product does not offer, made invisible once at creation.
std::span<const std::string_view> OngebruikteActies();
TActieStaatSet HideUnusedActions(TActieStaatSet staat);

// Every command, gallery and status panel that needs an active network window, disabled or
// cleared; the watch-folder panel and the commands that work without a network stay.
TActieStaatSet DisableNetworkItems(TActieStaatSet staat);

// The parts of the options that reach the actions: the calculator actions by the bits of
// ToolsInWexa and the ribbon's application modes (mode 0, then each mode k of 1..3 that is on).
TActieStaatSet ApplyOptionsStaat(TActieStaatSet staat, int32_t toolsInWexa, const Array<bool, 0, 3>& applicationModes);

// The window list: GoToChildAction1..5 show the first five children (captions in window
// order, actief the index of the active one or -1), the child-windows command is enabled when
// any is, and the window arrangement follows whether there is any child.
TActieStaatSet PopulateChildWindows(TActieStaatSet staat, const std::vector<std::string>& kinderen, int actief);

// The lists of the other open network windows (compare with, take over from, add from): the
// action of Tag k names network window k (captions in window order). It is enabled, visible and
// captioned only when that window exists and is not the calling one (aanroeper, its index);
// otherwise it is hidden with caption " ", so a network is never offered to itself.
TActieStaatSet AbleNetworkListActions(TActieStaatSet staat, const std::vector<std::string>& vensters, int aanroeper);

// The ribbon's drop-down buttons that only open their menu: one whose menu offers no entry
// that is shown and enabled is disabled, so no button opens an empty or dead menu.
TActieStaatSet AbleDropDowns(TActieStaatSet staat);

// The commands whose handler needs a setting: the company information needs its file, the
// online and home pages their address.
TActieStaatSet ApplyAdressen(TActieStaatSet staat, bool companyInfo, bool onlineAdres, bool homeAdres);

}  // namespace wexa
