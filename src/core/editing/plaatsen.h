// Objects without a usable place in the diagram, and giving them one: the test, the counts
// the window's commands are enabled by, placing one node with what hangs on it, placing
// nodes by their geographic coordinates, placing followers of placed nodes, unplacing what
// sits at the origin, and putting text offsets and detached branch courses in order after a
// network is opened. Nothing here records undo or asks anyone anything; the window's
// commands do that around these calls.
#pragma once

#include <cstdint>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;
struct TKardonObjectPresentatie;
struct TKnooppunt;
struct TKnooppuntPresentatie;
struct TTakPresentatie;
struct TDwTrafoPresentatie;

// No presentation at all, or every one of them unplaced (deleted or not).
bool IsUnplaced(const TKardonObject& object);
// The first unplaced presentation on the sheet, else the first unplaced one anywhere.
TKardonObjectPresentatie* FindReusablePresentation(const TKardonObject& object, const TSheet* sheet);
// Whether each end's first corner lies in its node symbol's box; with clamp a corner
// outside is moved onto the box and the end counts as touching. An end without corners or
// without a node presentation never touches.
bool BranchEndsTouchNodes(TTakPresentatie& presentation, bool clamp);
bool ThreeWindingEndsTouchNodes(const TDwTrafoPresentatie& presentation);
// The node's presentation on the sheet that is neither deleted nor unplaced, nearest to the
// point; nil when it has none there.
TKnooppuntPresentatie* FindPlacedNodePresentationOnSheet(const TKnooppunt& node, const TSheet* sheet, int32_t x,
                                                         int32_t y);

bool HasUnplacedNode(const TNetwerk& network);
bool HasUnplacedText(const TNetwerk& network);
bool HasUnplacedFrame(const TNetwerk& network);
bool HasUnplacedLegend(const TNetwerk& network);
// Unplaced nodes, elements, branches, three-winding transformers, secondary objects, texts,
// frames and legends.
int32_t CountUnplacedObjects(const TNetwerk& network);
// Unplaced elements, branches, three-winding transformers and secondary objects.
int32_t CountUnplacedFollowers(const TNetwerk& network);
// The unplaced nodes the node reaches over an unplaced branch or three-winding transformer,
// each once, into the list (cleared first) when one is given.
bool CollectUnplacedNeighbours(const TKnooppunt& node, std::vector<TKnooppunt*>* neighbours);

// Places the node at (x, y) on the sheet with its unplaced elements, the unplaced branches
// and three-winding transformers whose other nodes are drawn there, and the unplaced
// secondary objects of everything in the list; everything placed is selected and appended.
void PlaceNodeAt(TNetwerk& network, TKnooppunt& node, TSheet& sheet, int32_t x, int32_t y,
                 std::vector<TKardonObject*>& placed);
// Every unplaced node by its geographic coordinates, 20 sheet units a metre, north up, the
// westernmost at X 0 and the northernmost at Y 0; a node without both coordinates at the
// origin. A coordinate beyond the sheet's range throws ERangeError before anything moves.
void PlaceUnplacedNodes(TNetwerk& network, TSheet& sheet, std::vector<TKardonObject*>& placed);
// Unplaced branches, three-winding transformers, elements and secondary objects whose nodes
// or carrier are placed, on every sheet those are drawn on; appended once, not selected.
void PlaceUnplacedFollowers(TNetwerk& network, std::vector<TKardonObject*>& placed);
// Presentations at the origin, and those hanging on unplaced presentations, become unplaced.
// One the user deleted stays deleted: an unplaced presentation is kept by a save.
void UnplaceObjectsAtOrigin(TNetwerk& network);
// Fills text offsets never set and re-routes branches whose ends left their nodes.
void InitTextOffsets(TNetwerk& network);

}  // namespace wexa
