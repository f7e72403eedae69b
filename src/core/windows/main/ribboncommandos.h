// The ribbon as data: the command table that binds every ribbon command ID to a tab or group
// label, an action of the main window or one of the ribbon's own galleries and toggles; the
// layout of tabs, groups and buttons; and the fixed items of the galleries.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/berekening.h"
#include "core/windows/main/actiestaat.h"

namespace wexa {

enum class TRibbonCommandoSoort : uint8_t { Label, Actie, Speciaal };

struct TRibbonCommando {
  int32_t ID;
  TRibbonCommandoSoort Soort;
  std::string_view Doel;     // label and special: the command field; action: the action name
  std::string_view Caption;  // label and special: the Dutch caption; action: empty (the action's)
};

// Every command ID the main window knows, ascending.
std::span<const TRibbonCommando> RibbonCommandoTabel();
// The command of an ID; nullptr for an ID the table does not know (it keeps what the
// layout gives it and does nothing).
const TRibbonCommando* ZoekRibbonCommando(int32_t id);
// The ribbon element a special command stands for; none for the window-arrangement
// buttons (bound to their actions, with captions of their own) and the recent list's peers.
std::optional<TRibbonElement> SpeciaalElement(std::string_view doel);
// The field names of the label commands that are tabs.
bool IsTabLabel(std::string_view doel);

// Layout. A button is large or small; a drop-down button holds further IDs in its menu.
struct TRibbonKnop {
  int32_t ID;
  bool Groot = false;
  std::vector<int32_t> Menu;
};
struct TRibbonGroep {
  int32_t LabelID;
  std::vector<TRibbonKnop> Knoppen;
};
struct TRibbonTab {
  int32_t LabelID;  // 0 for the application menu
  std::optional<TContextTab> Context;  // a contextual tab shows by its availability
  std::vector<TRibbonGroep> Groepen;
  // The groups in the order they fold for want of room, the least used first; the others
  // fold after them, from the right end.
  std::vector<int32_t> Vouwvolgorde;
};
struct TRibbonIndeling {
  std::vector<int32_t> ApplicatieMenu;  // the file menu: commands in order (0 a separator)
  int32_t RecentID = 37;
  std::vector<int32_t> SnelToegang;     // the quick-access bar
  std::vector<TRibbonTab> Tabs;
};
const TRibbonIndeling& RibbonIndeling();
// The application modes in which a tab is shown: mode 0 holds the everyday tabs, 1 the
// editing tools, 2 the calculations, 3 the extras. A tab is shown when any of its modes is on.
std::vector<int32_t> TabModi(int32_t tabLabelID);

// The action whose command the quick run repeats after a calculation of the kind (its caption
// becomes the quick button's); empty for a kind it does not repeat.
std::string_view SnelleBerekeningActie(TBerekening soort);
// Every one of those: the quick button keeps the width of the widest caption among them and
// its own, so the buttons after it stay where they are.
std::span<const std::string_view> SnelleBerekeningActies();

// Whether the ribbon shows the action only as an entry of a drop-down's menu: never as a
// button of its own, nor in the file menu or the quick-access bar.
bool AlleenAlsMenuKeuze(std::string_view actie);

// Gallery items (labels are Dutch).
std::vector<TGalerijItem> OmtrekGalerij();    // colours 0..16 (Soort = $00BBGGRR, -1 "Meer kleuren"), widths 17..21
std::vector<TGalerijItem> GrootteGalerij();   // "1".."5"
std::vector<TGalerijItem> TekstGalerij();     // sizes, bold, italic, underline, visible
std::vector<TGalerijItem> JaarGalerij();      // "0".."30"
// The views a window can show: "Laagspanning", then every user view not deleted, by name.
std::vector<TGalerijItem> ViewGalerij();
// The display galleries: edit and result mode colour, style and symbol.
std::vector<TGalerijItem> DisplayGalerij(TRibbonElement galerij);
// The result-kind gallery item of a calculation kind code (Soort = the code).
struct TResultaatSoort {
  std::string_view Label;
  int32_t Code;
};
std::span<const TResultaatSoort> ResultaatSoorten();
// The code of a result-gallery item: its Soort when set, else by its label; 0 when neither
// names a kind (then the choice does nothing).
int32_t ResultaatCodeVanItem(const TGalerijItem& item);

}  // namespace wexa
