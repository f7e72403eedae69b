// The geographic positions the network stores, as they are stored (grid coordinates, no
// conversion, no correction), in a workbook of five sheets: nodes, the series of branches
// and cable parts, cable and connection joints, house connections with their series, and
// the series of frames.
#pragma once

namespace wexa {

struct TNetwerk;
struct TSheet;

// False when no workbook could be opened or filling it failed (the user has been told);
// true when every sheet was written. The workbook is offered when let go.
bool ExportCoordinatesToExcel(const TNetwerk& network, const TSheet* sheet);

}  // namespace wexa
