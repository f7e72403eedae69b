// Where the text blocks of a node, branch or element are drawn. Each block is drawn at its
// stored offset, with one exception: a block still at its default place that would lie on an
// earlier block of the same object (a branch shorter than its texts, a node whose branches and
// elements put their texts beside its own) is drawn clear of it, moved away from its line. A
// block the user has moved is never moved. Nothing is written: the drawing, the sheet extent
// and hit testing all take the places from here.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

struct TBranchTextPlaces {
  TPoint First, Sec, Mid, Fault;  // offsets of the end, middle and fault blocks
};
struct TElementTextPlaces {
  TPoint First, Sym;  // offsets of the line texts and the texts beyond the symbol
};
struct TNodeTextPlaces {
  TPoint Up, Fault;  // offsets of the node's texts and its fault texts
};

// The lists of the mode are measured (result lists in result mode); verticalTexts is the
// drawers' forced vertical flag.
void GetBranchTextPlaces(const TTak& branch, const TTakPresentatie& presentation, bool resultMode,
                         bool verticalTexts, TBranchTextPlaces& places);
void GetElementTextPlaces(const TElement& element, const TElementPresentatie& presentation, bool resultMode,
                          bool verticalTexts, TElementTextPlaces& places);
void GetNodeTextPlaces(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, bool resultMode,
                       bool verticalTexts, TNodeTextPlaces& places);

// The secondary objects drawn at branch ends, by the node presentation of that end, in the
// order of the network's list. Made once for a drawing or a search and read while the
// network stays as it is.
class TSecondariesAtNodes {
 public:
  struct TEntry {
    const TKnooppuntPresentatie* Node;
    const TSecundair* Secondary;
    const TSecundairPresentatie* Presentation;
  };
  explicit TSecondariesAtNodes(const std::vector<TSecundair*>& secondaries);
  // Those at the node presentation, in list order; empty when none.
  std::span<const TEntry> At(const TKnooppuntPresentatie* node) const;

 private:
  std::vector<TEntry> entries_;  // by node presentation, each node's in list order
};

// The offset of a switch's or protection's texts at a branch end: a default place taken by
// the branch's blocks, the node's symbol or texts, or the texts of a secondary object before
// it at the same node gives way to the other side of the line or else is moved along it.
// Without the network's secondary objects by node (one object on its own) the others are not
// looked at: the drawing, the sheet extent and the hit test pass them. False when the texts
// are not drawn.
bool GetSecondaryTextPlace(const TSecundair& secondary, const TSecundairPresentatie& presentation, bool resultMode,
                           bool verticalTexts, TPoint& place, const TSecondariesAtNodes* atNodes = nullptr);

// The boxes (sheet units, the drawing's own estimate of each line) of the blocks at those
// places that hold text: branch ends and middle, fault texts in result mode; element line
// and symbol texts; node texts and fault texts in result mode.
void GetBranchTextBoxes(const TTak& branch, const TTakPresentatie& presentation, bool resultMode,
                        bool verticalTexts, std::vector<TRect>& boxes);
void GetElementTextBoxes(const TElement& element, const TElementPresentatie& presentation, bool resultMode,
                         bool verticalTexts, std::vector<TRect>& boxes);
void GetNodeTextBoxes(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, bool resultMode,
                      bool verticalTexts, std::vector<TRect>& boxes);

// Whether some text block of the object may lie on the rectangle (sheet units) wherever the
// placement puts it, told without placing anything, so that the drawing and the hit test
// pass over what lies far away. A block still at its default is only ever moved away in one
// direction or to one of a few mirrored places, so this never says no to a block drawn there.
bool MayBranchTextsMeetRect(const TTak& branch, const TTakPresentatie& presentation, bool resultMode,
                            const TRect& rect);
bool MayElementTextsMeetRect(const TElement& element, const TElementPresentatie& presentation, bool resultMode,
                             const TRect& rect);
bool MayNodeTextsMeetRect(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, bool resultMode,
                          const TRect& rect);
bool MaySecondaryTextsMeetRect(const TSecundair& secondary, const TSecundairPresentatie& presentation,
                               bool resultMode, const TRect& rect);

// Whether the drawers write the block of the lines vertically: forced, or with the option
// VerticaleTeksten on beside a line running straight up or down with small offsets (the
// middle block looks at its horizontal offset only).
bool IsTextBlockVertical(bool forced, bool straightUpDown, int32_t dx, int32_t dy, bool middle);

}  // namespace wexa
