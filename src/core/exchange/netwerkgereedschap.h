// What the network window's commands for the workbook import and the tools between
// networks call: one set of hooks, filled by NetwerkGereedschap() with what this build has.
// The window sets the busy cursor, opens the undo session each hook names (kind, caption),
// empties its redo list, clears the selection where the hook says so, and shows the message
// lists in the text window; the hooks do the work.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/editing/klembord.h"
#include "core/editing/undo.h"
#include "core/exchange/overnemen.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
class TStringList;

struct TNetwerkGereedschap {
  // MToolsImporteerExcel: updates the network from a workbook into undo session 0 (kind
  // uaEditKardonObject); sessions for created objects and changed patterns go directly above
  // it and are undone with it.
  std::function<bool(const std::string& fileNaam, TNetwerk& netwerk, const TSheet* sheet, TUndoList& undoList,
                     TStringList& errorList, TStringList& warningList, TStringList& summaryList,
                     TStringList& changeList)>
      ImporteerExcel;
  // MToolsOvernemenUitNetwerk, after the dialog's OK: session 0 of kind uaNieuwObject,
  // "Overnemen uit netwerk", the target's selection cleared first. Returns how many sessions
  // it put above session 0 (undone together with it); errors go under "Fouten bij
  // overnemen" (when any), results under "Resultaat van overnemen".
  std::function<int32_t(TNetwerk& netwerk, TNetwerk& ander, const TSheet* anderSheet, bool alleObjecten,
                        bool alleBladen, bool bijzonderheden, TStringList& errors, TStringList& results,
                        TUndoList& undoList, const TOvernemenSoorten& soorten)>
      OvernemenUitNetwerk;
  // MToolsToevoegenVanNetwerk: session 0 of kind uaNieuwObject, "Toevoegen van netwerk", the
  // selection cleared first; false with the reason and nothing added when numbers run out.
  std::function<bool(TNetwerk& netwerk, TNetwerk& ander, TUndoList& undoList, std::string& melding)>
      ToevoegenVanNetwerk;
  // MEditStore: the selection of the sheet into the store, then written in the chosen version
  // (0, or -1 to -5 for the older ones); false: "Fout bij het opslaan van" the file.
  std::function<void(TNetwerk& netwerk, TSheet& sheet)> StoreNetworkContent;
  std::function<bool(const std::string& fileNaam, int32_t versie, TStringList* messages)> SaveStoredFragment;
  // What a file of that version cannot hold of the store, as the save's list of lost data gives it.
  std::function<bool(int32_t versie, TStringList& lines)> StoredFragmentDataLost;
  // MEditRestore: true only for a clean read (else its messages under "Fouten bij inlezen van"
  // the file, nothing pasted); then, in session 0 of kind uaNieuwObject "Uit magazijn pakken",
  // the paste at the clicked point, its messages under "Fouten bij pakken uit magazijn".
  std::function<bool(const std::string& fileNaam, TStringList& messages)> RestoreNetworkContent;
  std::function<void(TNetwerk& netwerk, TSheet& sheet, const TPasteTarget& target, std::vector<std::string>& messages,
                     TUndoList& undoList)>
      PasteStoredFragment;
  // MEditRepresenteren: session 0 of kind uaNieuwPresentatie, "Representeren"; messages under
  // "Fouten bij representeren".
  std::function<void(TNetwerk& netwerk, const TSheet& bron, TSheet& actief, TUndoList& undoList, TStringList& messages,
                     int32_t scope, int32_t x, int32_t y)>
      RepresentObjects;
  // MToolsVergelijkNetwerk: the comparison as text lines for the text window.
  std::function<void(const TNetwerk& netwerk, const TNetwerk& ander, const std::string& caption, TStringList& regels,
                     const std::string& anderCaption)>
      VergelijkNetwerk;
};

TNetwerkGereedschap NetwerkGereedschap();

}  // namespace wexa
