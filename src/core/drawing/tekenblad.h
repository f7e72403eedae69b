// Drawing a whole sheet: background, grids, then every object in its layer, each kind's
// unselected objects before its selected ones so that a selection lies on top. The network
// window, the zoom view, printing and the exports draw through this one routine on their
// own canvas; the drawing attributes and label lists must have been set beforehand (the
// colouring of presentations and the display texts).
#pragma once

#include <cstdint>
#include <memory>

#include "core/drawing/canvasprim.h"

namespace wexa {

struct TSheetDrawing {
  const TNetwerk* Network = nullptr;
  const TSheet* Sheet = nullptr;
  // The part of the sheet to draw, sheet units; objects outside it are skipped.
  TRect ViewBox{};
  uint8_t Mode = 0;  // 0 screen, 1 printed in black, 2 printed in colour and exports
  double Zoom = 1;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  bool ResultMode = false;
  TWexaView View = gvL;
  // The background and the grids; a caller that fills its own background turns them off.
  bool Background = true;
  bool Grids = true;
  // Where given, told the layout the texts were drawn from and whether it is the finished one.
  std::shared_ptr<const TSheetTextLayout>* Texts = nullptr;
  bool* TextsFinished = nullptr;
};

// The order: background in the sheet's colour; pen mode copy, pen style solid, brush
// clear; fine, coarse and map-sheet grids; frames, legends and texts; unselected branches,
// unselected three-winding transformers, selected branches, selected three-winding
// transformers; per node its unselected elements, its selected elements and the node
// itself when unselected; the selected nodes; the secondary objects.
void DrawSheet(TCanvas& canvas, const TSheetDrawing& drawing);

}  // namespace wexa
