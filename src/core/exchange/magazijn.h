// The store of reusable network parts: the selection of a sheet written as a fragment file
// (an ordinary network file with one sheet "Store", a hyperlink line that tells the content
// kind, and a hidden "Selected" line on what was not selected), read back later and pasted
// into any network as a paste does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/editing/klembord.h"
#include "core/editing/undo.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
class TStringList;

// The program-wide store: its network, the sheet of the content and the content kind; kept
// until the next store or restore.
TClipboard& StoredContent();

// The content kind as the fragment file numbers it, and back; any other number is ciGeen.
int32_t ContentKindToStoreCode(TClipBoardInhoud kind);
TClipBoardInhoud StoreCodeToContentKind(int32_t code);

// Fills the store with the selected objects of the sheet and prepares it as a fragment.
void StoreNetworkContent(TNetwerk& network, TSheet& sheet);
// Writes the store in the version of the code (0 the current one, -1 to -5 the older ones);
// false, with the reason in messages when given, when the file was not written.
bool SaveStoredContent(const std::string& fileName, int32_t versionCode, TStringList* messages = nullptr);
// Reads a fragment file; true only for a clean read, which then replaces the store's
// content. A read with messages or a failed read leaves the store as it was; the opener's
// messages go into messages.
bool RestoreNetworkContent(const std::string& fileName, TStringList& messages);
// Pastes the store into the network as PasteObjects does (the caller opened undo session 0,
// kind uaNieuwObject).
void PasteStoredContent(TNetwerk& network, TSheet& sheet, const TPasteTarget& target,
                        std::vector<std::string>& messages, TUndoList& undoList, const TTekenHaken& hooks);

}  // namespace wexa
