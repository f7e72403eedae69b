// Where the text blocks of the nodes, branches, elements and switches of a sheet are drawn.
// A block the user has moved is drawn at its stored offset. The others are laid out together by
// one search over the sheet: every block starts at its default place and takes, of the places it
// may take within reach of its default (along its own line, on its other side, around its node,
// further out a step at a time), the one that costs the sheet least with the others where they
// are; then blocks already placed move again, alone, with the blocks in their way moved, their
// neighbourhood annealed or the blocks around them put back anew, while that lowers the cost. A
// place costs its move, and more where the block lies on another block, a symbol or a mark, has a
// line drawn through it, touches another block, or stands where a reader takes it for another
// object's or alone far from its own. The blocks fall into independent groups, those whose
// places may meet, each solved on its own within a fixed amount of work that grows with its
// blocks; last, blocks still lying on one another move off where a place on no other is to be
// had. The blocks are taken in the order a saved network holds its objects and every step rests
// only on what lies near it, so the same sheet gives the same layout in every process and after
// every edit, as when laid out anew. Nothing is written to the network: the drawing, the sheet
// extent, printing and the hit test all take the places of one layout made for the sheet, which
// a network window makes beside its own thread (tekstwerker.h).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/drawing/symboolgeometrie.h"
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

// The places of every text block on one sheet in one mode (the result lists in result mode,
// the edit lists otherwise). Made once and kept: asking again while the sheet, its objects and
// their label lists are as they were gives the same layout without placing anything anew.
class TSheetTextLayout {
 public:
  static constexpr int32_t MaxBlocks = 4;
  struct TEntry {
    TPoint Offset[MaxBlocks]{};
    TRect Box[MaxBlocks]{};
    uint8_t WithBox{};  // bit b: block b holds text and Box[b] is where it lies
    uint8_t Laid{};     // bit b: block b was at its default place, Default[b], which the layout may leave
    TPoint Default[MaxBlocks]{};
  };

  // The layout of the sheet as it is now, finished (where a window lays the network's texts out
  // beside its thread, waited for); forced makes every block vertical, as a drawer's forced
  // vertical flag does.
  static std::shared_ptr<const TSheetTextLayout> For(const TNetwerk& network, const TSheet* sheet, bool resultMode,
                                                     bool forcedVertical = false);
  // The layout a screen shows of the sheet now: where a window lays the network's texts out
  // beside its thread, the finished one once it is there and meanwhile the last one carried
  // along to the sheet as it is (TTextLayouts); else the finished one. finished, when given,
  // tells which (true too where nothing better will come).
  static std::shared_ptr<const TSheetTextLayout> Shown(const TNetwerk& network, const TSheet* sheet, bool resultMode,
                                                       bool* finished = nullptr);
  // Laid out anew, without looking at what was kept.
  static std::shared_ptr<const TSheetTextLayout> Make(const TNetwerk& network, const TSheet* sheet, bool resultMode,
                                                      bool forcedVertical = false);

  bool ResultMode() const { return resultMode_; }
  bool ForcedVertical() const { return forcedVertical_; }
  const TSheet* Sheet() const { return sheet_; }
  // The blocks of a presentation (node: up, fault; branch: first, second, middle, fault;
  // element: line texts, symbol texts; secondary: its texts); nil when it is not laid out here.
  const TEntry* Find(const TKardonObjectPresentatie* presentation) const;
  // Whether this layout serves a drawer asking for the mode.
  bool Serves(const TKardonObjectPresentatie& presentation, bool resultMode, bool forcedVertical) const {
    return presentation.Sheet == sheet_ && resultMode == resultMode_ && forcedVertical == forcedVertical_;
  }

  TSheetTextLayout(const TSheet* sheet, bool resultMode, bool forcedVertical)
      : sheet_(sheet), resultMode_(resultMode), forcedVertical_(forcedVertical) {}
  std::vector<std::pair<const TKardonObjectPresentatie*, TEntry>> Entries;  // by presentation, sorted
  // What the blocks were placed clear of: the symbols, marks and fixed texts, and the lines.
  std::vector<TRect> Obstacles;
  std::vector<TSegment> Lines;

 private:
  const TSheet* sheet_;
  bool resultMode_;
  bool forcedVertical_;
};

// The places of one presentation's blocks: from the layout of its sheet when one is given for
// the mode, else at the stored offsets (an object drawn on its own).
void GetBranchTextPlaces(const TTak& branch, const TTakPresentatie& presentation, bool resultMode,
                         bool verticalTexts, TBranchTextPlaces& places, const TSheetTextLayout* layout);
void GetElementTextPlaces(const TElement& element, const TElementPresentatie& presentation, bool resultMode,
                          bool verticalTexts, TElementTextPlaces& places, const TSheetTextLayout* layout);
void GetNodeTextPlaces(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, bool resultMode,
                       bool verticalTexts, TNodeTextPlaces& places, const TSheetTextLayout* layout);
// False when the texts are not drawn.
bool GetSecondaryTextPlace(const TSecundair& secondary, const TSecundairPresentatie& presentation, bool resultMode,
                           bool verticalTexts, TPoint& place, const TSheetTextLayout* layout);

// The boxes (sheet units, the drawing's own estimate of each line) of the blocks at those
// places that hold text: branch ends and middle, fault texts in result mode; element line
// and symbol texts; node texts and fault texts in result mode.
void GetBranchTextBoxes(const TTak& branch, const TTakPresentatie& presentation, bool resultMode,
                        bool verticalTexts, std::vector<TRect>& boxes, const TSheetTextLayout* layout);
void GetElementTextBoxes(const TElement& element, const TElementPresentatie& presentation, bool resultMode,
                         bool verticalTexts, std::vector<TRect>& boxes, const TSheetTextLayout* layout);
void GetNodeTextBoxes(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, bool resultMode,
                      bool verticalTexts, std::vector<TRect>& boxes, const TSheetTextLayout* layout);

// Whether some text block of the object may lie on the rectangle (sheet units), so that the
// drawing and the hit test pass over what lies far away: with a layout, where its blocks lie;
// without one, anywhere a layout could move them from their stored offsets.
bool MayBranchTextsMeetRect(const TTak& branch, const TTakPresentatie& presentation, bool resultMode,
                            const TRect& rect, const TSheetTextLayout* layout);
bool MayElementTextsMeetRect(const TElement& element, const TElementPresentatie& presentation, bool resultMode,
                             const TRect& rect, const TSheetTextLayout* layout);
bool MayNodeTextsMeetRect(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, bool resultMode,
                          const TRect& rect, const TSheetTextLayout* layout);
bool MaySecondaryTextsMeetRect(const TSecundair& secondary, const TSecundairPresentatie& presentation,
                               bool resultMode, const TRect& rect, const TSheetTextLayout* layout);

// The node beside which a new node is drawn, and how a cable drawn between them would look.
struct TNodeBeside {
  const TNetwerk* Network = nullptr;
  const TKnooppunt* Node = nullptr;
  const TKnooppuntPresentatie* Presentation = nullptr;  // on the layout's sheet
  int32_t BranchTextSize = 10;
  int32_t BranchThickness = 1;
};

// Where a new node symbol goes near the point (x, y) asked for: there when the symbol, with a
// grid step of room around it, lies clear of every symbol, mark, line and text of the layout's
// sheet. Else, with a node to go beside, straight out from that node where no line leaves it
// (in the order elements are placed around a node), at least a cable's middle text away: the
// nearest grid point where a cable straight to it would run through nothing drawn and its end
// and middle texts and the node's own texts, as large as results make them, would each find a
// free place, as would the texts of the node beside it and of its lines there, which may move;
// the symbol then lies more than a grid step from every line and symbol. Failing that, the same
// in any of those directions or the four between them, the nearest first (of equal distance,
// the one least crowded), with the cable routed as a new cable is. Failing that, any grid
// point around the node, from as near as the two symbols and a cable between them allow out to
// the furthest straight place, where the symbol lies that clear (only where none does, a grid
// step clear), with the cable routed as a new cable is and heading there without turning back:
// of the nearest few, where the layout search leaves the least cost to those texts and to the
// blocks of the nodes around as large as results make them, the one least crowded. Else on the
// nearest grid point within ten grid steps where the symbol lies clear; else at (x, y) after all. The presentation gives the symbol's
// shape (its own place is not looked at).
TPoint FindFreeNodePlace(const TSheetTextLayout& layout, const TKnooppuntPresentatie& presentation, int32_t x,
                         int32_t y, const TNodeBeside* beside = nullptr);
// Where what covers the box when it is put at (x, y) goes instead: (x, y) when the box, with a
// grid step of room, lies clear of everything the layout's sheet shows; else the nearest point
// whole grid steps away, within ten each way, where it does; else (x, y) after all.
TPoint FindFreeRectPlace(const TSheetTextLayout& layout, const TRect& box, int32_t x, int32_t y);

// Whether an element at its presentation's place lies clear of the layout's sheet: its symbol
// on no symbol, mark, text that keeps its place, or line, and no line along its edge; its line
// through none of those boxes but the one at its node's connection point (the node's own
// symbol), along none of their edges, and lying on or crossing no other line. Texts that may
// move are left to the layout. The element itself is not in the layout.
bool IsElementPlaceClear(const TSheetTextLayout& layout, const TElement& element,
                         const TElementPresentatie& presentation);

// Where an element from the ribbon goes beside its node on the layout's sheet: of the places
// PlaceElementPresentation tries in turn (beside a rail its free points nearest the middle,
// its own side first; around a point node its directions), the one that reads best, the first
// of equal cost. A place costs what its symbol and line lie on or cross of what is drawn, a
// line along its symbol's edge, every other element whose symbol it points at within its line's
// length or that points so at it, every other node's symbol its line or symbol comes within a
// grid step of, and what the layout search leaves of the cost of its texts, as large as results
// make them, and of the blocks of the nodes around it after a calculation. The element's result
// texts stand in for a calculation's while it is judged and are put back; its presentation's
// text offsets are kept.
void PlaceNewElementPresentation(const TSheetTextLayout& layout, const TNetwerk& network, TElement& element,
                                 TElementPresentatie& presentation);

// How far from the origin of a block of the span (GetTextBlockSpan) at the offset a layout may
// put it (sheet units): the drawing and the hit test pass over what lies further away.
int64_t GetTextMoveReach(const TPoint& offset, int32_t size, int64_t span);

// Whether the drawers write the block of the lines vertically: forced, or with the option
// VerticaleTeksten on beside a line running straight up or down with small offsets (the
// middle block looks at its horizontal offset only).
bool IsTextBlockVertical(bool forced, bool straightUpDown, int32_t dx, int32_t dy, bool middle);
// The same with the option as given.
bool IsTextBlockVertical(bool forced, bool verticalTexts, bool straightUpDown, int32_t dx, int32_t dy, bool middle);

}  // namespace wexa
