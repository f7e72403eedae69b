// Tidying after a drag: text blocks back at their default places while things move, and corner
// points that a drag left superfluous removed when it ends (two corners on one spot, a bend that
// became straight or turns back, a connection corner made redundant by the next corner on the
// node's connection stretch).
#pragma once

#include <cstdint>
#include <vector>

namespace wexa {

struct TNetwerk;
struct THoekPunt;
struct TTakPresentatie;
struct TDwTrafoPresentatie;
struct TKaderPresentatie;

// Default text places for what is dragged while its node stays: element texts, branch end
// texts at an end whose node stays and its middle and fault texts, three-winding side and
// middle texts, secondary texts. Nodes, texts, frames and legends keep theirs.
void ResetDraggedTextOffsets(TNetwerk& network);
// TidyBranchCorners and TidyThreeWindingCorners of every presentation, or of the dragged ones.
void TidyCornerPoints(TNetwerk& network, bool all);
// After nodes were dragged: a branch one of whose ends moved while the other stayed, whose line
// now runs through or along a symbol, takes a route that keeps off every symbol where one
// exists (RouteBranchAroundSymbols).
void RouteDraggedBranchesAroundSymbols(TNetwerk& network);
void TidyBranchCorners(TTakPresentatie& presentation);
void TidyThreeWindingCorners(TDwTrafoPresentatie& presentation);
// A frame's outline as an open path.
void TidyFrameCorners(TKaderPresentatie& presentation);
// Removes (and frees) a corner on the spot of the one before it, then every inner corner whose
// neighbours make it nearly straight or nearly turning back; the first and last stay.
void SimplifyCornerPoints(std::vector<THoekPunt*>& corners);
// The cosine of the angle at v between a and b from the rounded distances; 1 when a or b lies
// on v.
double GetCornerAngleCosine(const THoekPunt& v, const THoekPunt& a, const THoekPunt& b);

}  // namespace wexa
