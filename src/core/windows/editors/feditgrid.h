// The edit grid's logic: the selected objects drawn on the active sheet as one table per
// object kind (columns from the attribute catalogue, one row per object), the spreadsheet
// operations on the tables (copy, paste, sort, replace) as pure functions, and OK, which
// checks every editable cell before anything is written and then writes the cells the user
// changed back into the objects under undo session 0. The widgets only show these tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/editing/undo.h"

namespace wexa {

struct TAttribuutCatalogus;
struct TAttribuutBeschrijving;

inline constexpr int EditGridTabCount = 28;

// One tab: its caption, the objects it lists and its columns.
struct TEditGridSoort {
  const char* Caption;  // Dutch, translated when shown
  uint8_t ObjectSoort;  // okKnooppunt, okTak, okDwTrafo, okElement or okSecundair
  uint8_t Soort;        // the branch, element or secondary kind; 0 for nodes and 3w transformers
  int32_t Vast;         // leading columns that are only shown
  const char* Kolommen; // attribute numbers separated by commas; empty: the kind has no columns
};
const std::array<TEditGridSoort, EditGridTabCount>& EditGridSoorten();

struct TEditGridRij {
  TKardonObject* Object = nullptr;
  std::vector<std::string> Cellen;
  // What the fill wrote: a cell still holding it was not edited and is never written back.
  std::vector<std::string> Vulling;
  // Cells whose value the object could not give: nothing to check while they hold the fill.
  std::vector<bool> NietBeschikbaar;
  bool Gewijzigd = false;  // the modified mark the grid shows
};

struct TEditGridBlad {
  int32_t Vast = 0;
  // One per column; nullptr is a column that only names the object (kinds without columns).
  std::vector<const TAttribuutBeschrijving*> Kolommen;
  std::vector<std::string> Koppen;
  std::vector<TEditGridRij> Rijen;
};

struct TEditGridGegevens {
  std::array<TEditGridBlad, EditGridTabCount> Bladen;
};

// Columns and rows of every tab: the selected objects with a presentation visible on the
// sheet, in list order; editable cells show the entered values (never the study year's).
void VulEditGrid(const TAttribuutCatalogus& catalogue, const TNetwerk& network, const TSheet* sheet,
                 TEditGridGegevens& grid);
// The caption of a column: the description's name, with " [unit]" when it has one.
std::string EditGridKop(const TAttribuutBeschrijving& description);

// A rectangle of cells: columns Links..Rechts, data rows Boven..Onder (0 the first object).
struct TCelBereik {
  int32_t Links = 0, Boven = 0, Rechts = -1, Onder = -1;
};

// Tab-separated text as rows of cells: split at line breaks (CR LF, LF or CR), a last empty
// line dropped (one only), each line split at its tabs.
std::vector<std::vector<std::string>> KlembordCellen(std::string_view tekst);

// Cells separated by tabs, rows by line breaks: the selection, or with nullptr the whole
// table with its header row.
std::string KopieerCellen(const TEditGridBlad& blad, const TCelBereik* bereik);
// Pastes tab-separated text into the selection: one value fills every selected cell, a block
// must fit the selection exactly. A refused paste says why (UI) and changes nothing; false
// then, and false for an empty clipboard. Written rows get the modified mark.
bool PlakCellen(TEditGridBlad& blad, const TCelBereik& selectie, std::string_view klembord);
// Sorting needs a selection of one column and more than one row.
bool KanSorteren(const TCelBereik& selectie);
// Orders the selected rows, and only those, by their cell in the selected column: numbers
// first by value (a comma or a point as decimal sign), then texts by character code.
void SorteerRijen(TEditGridBlad& blad, const TCelBereik& selectie);
// Replaces every occurrence (case-sensitive) in the selected cells; true when a cell changed.
bool VervangInCellen(TEditGridBlad& blad, const TCelBereik& selectie, std::string_view zoek, std::string_view door);

// Whether a cell text fits its value kind (length, no quote and no character the code page lacks
// in a text, a real, an integer, one of the translated choice words).
bool ControleerCelTekst(const TAttribuutBeschrijving& description, std::string_view tekst);

struct TCelPlaats {
  int32_t Blad = -1, Rij = -1, Kolom = -1;
};

// OK: every editable cell checked, in tab, row and column order; at the first refused one
// nothing is written, fout names it and the result is false (a text refused for its
// apostrophe, which a save would give back as "_", also says so: "<column> bevat quote(s); ";
// so does one refused for a character the code page lacks, which a save would write as "?").
// Otherwise every edited cell is written where it differs from the object, each object recorded
// in undo session 0 before its first change; exactly the changed objects end selected. A long
// walk shows progress; its Cancel restores everything and also answers false (fout then names
// no cell).
bool EditGridOK(TEditGridGegevens& grid, TNetwerk& network, const TSheet* sheet, TUndoList& undo, TCelPlaats& fout);

}  // namespace wexa
