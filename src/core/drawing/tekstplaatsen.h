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
#include <string>
#include <vector>

#include "core/drawing/symboolgeometrie.h"
#include "core/model/kardonobject.h"
#include "platform/stringlist.h"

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
    // Bit b: block b stands near its object where it does not read as its own object's (the
    // nearest symbol of its kind to its box is another's, or its own lies further than ten text
    // sizes), and a short leader ties it to its object.
    uint8_t Tied{};
    // Bit b: block b found no place near its object that reads as its own or is tied to it: it
    // stands at the nearest free place, untied, and opens with its object's name
    // (GetLaidOutLines), which Box[b] holds.
    uint8_t Away{};
    TPoint Default[MaxBlocks]{};
    // The leader of a tied block, in sheet units: from the edge of its box nearest its object, by
    // the bend where it has one (Bend == From where it runs straight), to its object's symbol (a
    // node's bar, an element's symbol, a cable's end or middle). No longer than NearReachSizes
    // text sizes.
    struct TLeader {
      TPoint From, Bend, To;
    };
    TLeader Leader[MaxBlocks]{};
    // What lying where it is costs a block the layout placed, its move aside: what the next
    // layout of the sheet weighs keeping it there against.
    int32_t Lying[MaxBlocks]{};
    // Bit b: block b stands elsewhere than where it stood before an edit made it leave, Home[b]
    // (away from its object there where HomeAway says so), where it cost HomeLying[b]: it goes
    // back once its place there costs no more again.
    uint8_t AwayFromHome{};
    uint8_t HomeAway{};
    TPoint Home[MaxBlocks]{};
    int32_t HomeLying[MaxBlocks]{};
  };
  // How far, in text sizes, a block's leader reaches at most, and a block looks around its object
  // for a place that reads as its own or is tied to it; and within how many text sizes of its own
  // symbol, nearer it than any other object's symbol of its kind, a block reads as its own.
  static constexpr int32_t NearReachSizes = 16;
  static constexpr int32_t OwnSymbolSizes = 10;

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
  // Laid out anew, without looking at what was kept; with before, the blocks where that layout
  // of the sheet had them wherever they still read as their own there and hide nothing, as
  // the layouts after an edit are made.
  static std::shared_ptr<const TSheetTextLayout> Make(const TNetwerk& network, const TSheet* sheet, bool resultMode,
                                                      bool forcedVertical = false,
                                                      std::shared_ptr<const TSheetTextLayout> before = nullptr);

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
  // How many blocks stand away from their objects (TEntry::Away).
  int32_t BlocksAway() const;
  // What the blocks were placed clear of: the symbols, marks and fixed texts, and the lines.
  std::vector<TRect> Obstacles;
  std::vector<TSegment> Lines;

 private:
  const TSheet* sheet_;
  bool resultMode_;
  bool forcedVertical_;
};

// The blocks of the presentation as the layout laid them out for the mode, when it serves it; else
// nil (the drawing then takes the stored offsets).
const TSheetTextLayout::TEntry* GetLaidOutEntry(const TSheetTextLayout* layout,
                                                const TKardonObjectPresentatie& presentation, bool resultMode,
                                                bool verticalTexts);

// The name a block that stands away from its object opens with: the object's name, or where it
// has none, its kind and reference as the program names it in its result workbooks.
std::string GetAwayBlockName(const TKardonObject& object);
// The lines opened with the name (named, filled here), where they do not open with it already.
const TStringList& LinesOpenedWith(const TStringList& lines, const std::string& name, TStringList& named);
// The lines of block b of the entry as the drawing writes them: the object's own, opened with its
// name where the layout has the block away from its object.
const TStringList& GetLaidOutLines(const TSheetTextLayout::TEntry* entry, int32_t block, const TStringList& lines,
                                   const TKardonObject& object, TStringList& named);
// The same of block b of the presentation where the layout serves it (GetLaidOutEntry).
const TStringList& GetLaidOutLines(const TSheetTextLayout* layout, const TKardonObjectPresentatie& presentation,
                                   bool resultMode, bool verticalTexts, int32_t block, const TStringList& lines,
                                   const TKardonObject& object, TStringList& named);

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
