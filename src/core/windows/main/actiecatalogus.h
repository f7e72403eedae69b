// The main window's actions: every command of the ribbon, the menus and the keyboard, each
// described once (name, category, caption, hint, shortcut, tag). The widgets make one action
// per entry; their enabled, visible and checked switches come from the action-state set.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wexa {

enum class TActieCategorie : uint8_t {
  File,
  Nieuw,
  Edit,
  Selecteren,
  Beeld,
  Berekenen,
  Resultaten,
  Extra,
  Dynamischen,
  Dialog,
  Window,
  Dummy,
};

struct TActieBeschrijving {
  std::string_view Naam;  // the action's name, such as "FileSaveActn"
  TActieCategorie Categorie;
  std::string_view Caption;   // Dutch; shown through Vertaal
  std::string_view Hint;      // Dutch; shown through Vertaal
  std::string_view Shortcut;  // portable key text ("Ctrl+S", "F9", "+"); empty for none
  int32_t Tag;
};

// Every action once, grouped by category; the index of an entry is its action index.
std::span<const TActieBeschrijving> ActieCatalogus();
// The index of the action with this name (exact); -1 when there is none.
int ActieIndex(std::string_view naam);
// The index of the action with this name; throws std::out_of_range for an unknown name, so
// that a misspelt name in a table fails at once rather than silently acting on nothing.
int ActieIndexVan(std::string_view naam);
std::string_view CategorieNaam(TActieCategorie categorie);
// The caption of the action in the drawing's popup menu, where it says what the item does at
// the right click ("&Knooppunt..." makes one, "&Knooppunt plaatsen..." places an unplaced
// one); empty for an action the menu shows with its own caption. Dutch; shown through Vertaal.
std::string_view PopupCaption(std::string_view naam);

}  // namespace wexa
