// The sheet's background aids, drawn over the sheet colour before the objects: the fine
// grid of dots at every grid step, the coarse grid of small rings, the lines between map
// sheets, and the crosshair through the mouse. Each has its own switch in the options.
#pragma once

#include <cstdint>

#include "core/drawing/canvasprim.h"

namespace wexa {

inline constexpr int32_t MapGridLimitX = 160000;
inline constexpr int32_t MapGridLimitY = 100000;

// The view box is dc.Clip: the part of the sheet the window shows.
void DrawFineGrid(const TDrawContext& dc);
void DrawCoarseGrid(const TDrawContext& dc, int32_t width, int32_t height);
void DrawMapSheetGrid(const TDrawContext& dc, int32_t width, int32_t height, int32_t columns, int32_t rows,
                      int32_t firstColumn, int32_t firstRow, int32_t numbering);
void DrawCrosshair(TCanvas& canvas, int32_t x, int32_t y);

}  // namespace wexa
