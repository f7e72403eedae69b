// Rails and rail systems: the pieces in which a rail is drawn (interrupted where lines
// attach), the pieces of a line across the other rails of a system, a rail kept long
// enough for what hangs on it, the repair around a node whose symbol changed between rail
// and non-rail, and the tests of the command that makes a rail system of selected nodes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

// One straight piece to draw, sheet units.
struct TLijnstuk {
  TPoint Van;
  TPoint Naar;
  friend bool operator==(const TLijnstuk&, const TLijnstuk&) = default;
};

void GetNodeRailSegments(const TKnooppunt& node, const TKnooppuntPresentatie& presentation,
                         std::vector<TLijnstuk>& pieces);
void BuildRailSpanPieces(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, int32_t x, int32_t y,
                         std::vector<TLijnstuk>& pieces);
void BuildRailBranchPieces(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, const TTak& branch,
                           const TTakPresentatie& branchPresentation, int32_t end, int32_t x, int32_t y,
                           std::vector<TLijnstuk>& pieces);
bool IsBranchWithinOneRailSystem(const TTak& branch);
// Lengthens a rail so that everything attached to it lies within it (even Grootte).
void FitRailSizeToConnections(const TKnooppunt& node, TKnooppuntPresentatie& presentation);
// Repairs elements, lines and label places after Symbool changed from previous.
void ApplyNodeSymbolChange(TKnooppunt& node, TKnooppuntPresentatie& presentation, uint8_t previous,
                           TNetwerk& network);
bool CanFormRailSystem(const TNetwerk& network, const TSheet* sheet);
bool GetCommonUnomOfSelectedNodes(const TNetwerk& network, const TSheet* sheet, double& unom);
bool AnySelectedRailSystemNodeOnSheet(const TNetwerk& network, const TSheet* sheet);

}  // namespace wexa
