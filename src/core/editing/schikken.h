// Layout commands on the selection of a sheet: align ("Uitlijnen"), reposition ("Herplaatsen")
// and scale ("Schalen"). Only presentations visible on the sheet take part. The caller begins
// an undo session of kind uaEditPresentatie before calling; each routine records every
// presentation into that session (position 0 of undo) before it changes it, so that one undo
// restores the whole command.
#pragma once

#include <cstdint>

#include "core/editing/undo.h"

namespace wexa {

struct TNetwerk;
struct TSheet;

// Direction 1 puts the selected nodes on one horizontal line (equal Y) at their mean, snapped
// to the drawing grid, 2 on one vertical line (equal X); the selected texts the same to their
// own mean, not snapped. Elements move along with their node; the first corner of every line
// at a moved node is kept on its connection stretch. At least two of a kind are needed; any
// other direction moves nothing.
void AlignSelection(TNetwerk& network, const TSheet* sheet, int32_t direction, TUndoList& undo);

// Text blocks of the selection back at their default places; with all, also branches and
// three-winding transformers routed afresh, elements placed afresh and frames without width or
// height opened to 100 units on each side.
void ResetSelectedLayout(TNetwerk& network, const TSheet* sheet, bool all, TUndoList& undo);

// The factors of the scale dialog.
struct TSchaalFactoren {
  double SchaalX = 1;                 // positions, horizontally
  double SchaalY = 1;                 // positions, vertically
  double SchaalTakGrootte = 1;        // sizes of branches and three-winding transformers
  double SchaalElementGrootte = 1;    // sizes of elements
  double SchaalSecundairGrootte = 1;  // sizes of secondary objects
  double SchaalTekstGrootte = 1;      // every text size
};

// Positions of the selection scaled about (mx, my), onto the drawing grid; sizes by their own
// factors within their bounds (symbols 1 to 5, texts 1 to 200, nodes at least 1). Lines with
// one end left behind are routed afresh. False, with nothing changed or recorded, when nothing
// selected is drawn on the sheet. A factor that is not a finite number, or one that would carry
// the selection beyond the sheet's coordinate range, throws ERangeError before anything changes.
bool ScaleSelection(TNetwerk& network, const TSheet* sheet, int32_t mx, int32_t my, const TSchaalFactoren& factors,
                    TUndoList& undo);

// The smallest even whole number not below x, with a tolerance of 0.002.
int32_t RoundUpToEven(double x);

}  // namespace wexa
