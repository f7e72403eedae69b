// Where a new object goes on a sheet: a node beside a selected node, a pasted piece whose place
// is taken, an element from the ribbon. Each is judged by what the sheet draws whatever the text
// layout has got to: the symbols, marks, lines and texts that keep their places, which rest on
// the sheet alone, and the texts the layout places where they start from, their stored places.
// So a new object lands alike however fast the user works, and no placement waits for the
// layout's search.
#pragma once

#include <cstdint>

#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstplaatsen.h"

namespace wexa {

// The node beside which a new node is drawn, and how a cable drawn between them would look.
struct TNodeBeside {
  const TKnooppunt* Node = nullptr;
  const TKnooppuntPresentatie* Presentation = nullptr;  // on the layout's sheet
  int32_t BranchTextSize = 10;
  int32_t BranchThickness = 1;
};

// In each of these, `shown` is a layout of the sheet as it is now in the mode the window shows
// (TSheetTextLayout::Shown): of it only what its blocks were placed clear of is read (its symbols,
// marks, texts that keep their places and lines), never where it put its blocks. The texts the
// layout places are taken at their stored places, of the network's objects on the sheet.

// Where a new node symbol goes near the point (x, y) asked for: there when the symbol, with a
// grid step of room around it, lies clear of every symbol, mark, line and text of the sheet.
// Else, with a node to go beside, the nearest grid point round that node, from as near as the two
// symbols and a cable between them allow out to twenty grid steps further, where the symbol with a
// grid step of room lies clear of every symbol, mark, line and text that keeps its place (the texts
// the layout places move off it) and a cable from that node, routed as a new cable is, runs along
// the axes toward it without turning back and through or along none of those past the symbol it
// leaves: so never across another cable while a nearer place is free. Of the places so clear within
// two grid steps of the nearest, and further out, up to a cable's middle text, those past no other
// node (with no other node's symbol between them and the node): one past no other node before one
// past one, so never past another row while another place is free; then one with two grid steps of
// room before one with one, one straight out where no line leaves the node before the others, then
// the one where the fewest of the texts a calculation gives the new node and its cable (as large as
// results make them) find no place on nothing drawn and no other text near their default place and
// where the new symbol and cable lie on the fewest texts, then the nearest.
// Where no such place has a clear route, the nearest where the symbol lies clear. Else the nearest
// grid point within ten grid steps of (x, y) where the symbol lies clear of everything; else (x, y)
// after all. The presentation gives the symbol's shape (its own place is not looked at).
TPoint FindFreeNodePlace(const TNetwerk& network, const TSheetTextLayout& shown,
                         const TKnooppuntPresentatie& presentation, int32_t x, int32_t y,
                         const TNodeBeside* beside = nullptr);

// Where what covers the box when it is put at (x, y) goes instead: (x, y) when the box, with a
// grid step of room, lies clear of everything the sheet draws, texts included; else the nearest
// point whole grid steps away where it does, searched outward as far as the sheet's drawing
// reaches (beyond it every place is clear).
TPoint FindFreeRectPlace(const TNetwerk& network, const TSheetTextLayout& shown, const TRect& box, int32_t x,
                         int32_t y);

// Whether an element at its presentation's place lies clear of the layout's sheet: its symbol
// on no symbol, mark, text that keeps its place, or line, and no line along its edge; its line
// through none of those boxes but the one at its node's connection point (the node's own
// symbol), along none of their edges, and lying on or crossing no other line. Texts that may
// move are left to the layout. The element itself is not in the layout.
bool IsElementPlaceClear(const TSheetTextLayout& layout, const TElement& element,
                         const TElementPresentatie& presentation);

// Where an element from the ribbon goes beside its node: of the places PlaceElementPresentation
// tries in turn with a judge (beside a rail its free points nearest the middle, its own side
// first, then the points lines leave from, then beyond its ends; around a point node its
// directions), the first that costs nothing, else the one that costs least, the first of equal
// cost. A place costs, above all, each symbol, mark, fixed text or line its symbol or line lies on
// or runs through (symbols that overlap count, not those that only touch); then each it runs
// along or crosses, as IsElementPlaceClear counts them, every other element whose symbol it points
// at within its line's length or that points so at it, and every other node's symbol its line or
// symbol comes within a grid step of; least, its texts, as large as results make them, where they
// find no place on nothing drawn and no other text near their default place. The element's result
// texts stand in for a calculation's while it is judged and are put back; its presentation's text
// offsets are kept.
void PlaceNewElementPresentation(const TSheetTextLayout& shown, const TNetwerk& network, TElement& element,
                                 TElementPresentatie& presentation);

}  // namespace wexa
