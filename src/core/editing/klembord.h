// Copy and paste of network objects through a clipboard of the program's own: a private
// network that a copy fills with the selected objects of one sheet and everything they
// need, and that a paste reads back into any open network, as often as wanted.
//
// The same copy and paste run against a network the caller owns (TClipboard of its own),
// for tools that keep a selection apart from the user's clipboard.
//
// Nothing pasted names the clipboard network afterwards: shared data (behaviours, growths,
// patterns) is matched in the target or copied into it, references between pasted objects
// point at the copies, and references to objects that were not pasted are cleared. So the
// next copy, which empties the clipboard, leaves every pasted object intact.
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"

namespace wexa {

struct TKabel;
struct TKabelOV;

// What the clipboard holds; decides how a paste attaches it.
enum TClipBoardInhoud : uint8_t {
  ciGeen,                    // nothing that can be pasted
  ciDivers,                  // a mixture, placed as a whole at the paste point
  ciParallelDwTrafos,        // only three-winding transformers between the same three nodes
  ciParallelTakken,          // only branches between the same two nodes
  ciEenKnooppuntElementen,   // only elements, all of one node
  ciEenOpenkantTak,          // a mixture with one branch of which one end node is copied
  ciEenLastSchakelaar,       // one load switch
  ciEenSmeltveiligheid,      // one fuse
  ciEenVermogenSchakelaar,   // one circuit breaker
  ciEenVerklikker,           // one fault indicator
  ciEenMeetveld,             // one measuring field
};

// A clipboard: the network it owns, its copy of the sheet that was copied from (nil until
// the first copy) and the content kind.
struct TClipboard {
  TClipboard();
  ~TClipboard();  // empties and frees the network
  TClipboard(const TClipboard&) = delete;
  TClipboard& operator=(const TClipboard&) = delete;

  TNetwerk* Netwerk{};
  TSheet* Sheet{};
  TClipBoardInhoud Inhoud = ciGeen;
};

// The program's clipboard, created on first use and freed when the program ends.
TClipboard& ProgramClipboard();

// Copies the selection of the sheet into the clipboard (emptied first): the selected
// objects drawn on the sheet, the nodes and carriers they need (unselected), and every
// sheet, behaviour, growth, pattern, rail system, stored selection, variant and scenario.
void CopySelectionToClipboard(TNetwerk& network, TSheet& sheet, TClipboard& clipboard);
// The same into the program's clipboard.
void CopySelectionToClipboardNetwork(TNetwerk& network, TSheet& sheet);
// The content kind of what the clipboard holds now.
TClipBoardInhoud DetermineClipboardContent(const TClipboard& clipboard);

// Where a paste goes. Nodes: the selected target nodes (node 1 when exactly one, 1 and 2
// when two, 1 to 3 when three are selected; nil otherwise). Field: the selected field, a
// carrier at a selected node and the side of that node on it (or a selected transformer
// load with side 2); nil and 0 when none.
struct TPasteTarget {
  int32_t X{};  // paste point in sheet coordinates
  int32_t Y{};
  bool AllSelected = false;         // elements onto every selected node, a secondary into every field
  bool NoStoredSelections = false;  // do not carry stored selections over
  TKnooppunt* Node1{};
  TKnooppunt* Node2{};
  TKnooppunt* Node3{};
  TKardonObject* FieldCarrier{};
  int32_t FieldSide{};
};

// Recreates the selected contents of the clipboard in the target network and sheet. Every
// object made is new (fresh number, last change now), selected, and recorded in session 0
// of undoList (the caller begins it, kind uaNieuwObject, caption "Plakken"). An object that
// fails its check is not made; the check's text becomes one line of messages and the paste
// goes on. A missing required target pastes nothing. The clipboard is not changed.
void PasteObjects(TNetwerk& network, TSheet& sheet, const TPasteTarget& target, const TClipboard& clipboard,
                  std::vector<std::string>& messages, TUndoList& undoList, const TTekenHaken& hooks);
// Where what a paste places as a whole at the target point (a mixture, a branch with one
// end copied) will lie on the sheet: the edit-mode extent of the selected clipboard objects,
// their texts at their stored places included, moved as that paste moves them. False for the
// other kinds and an empty clipboard.
bool GetPastedExtent(const TClipboard& clipboard, const TPasteTarget& target, TRect& extent);

// ---- Lighting items copied in the cable editor ----

// Empties the list and fills it with copies of the cable's lighting items.
void CopyLightingItems(const TKabel& cable);
// Appends copies of the copied items to the cable's lighting items.
void PasteLightingItems(TKabel& cable);
const std::vector<TKabelOV*>& CopiedLightingItems();

}  // namespace wexa
