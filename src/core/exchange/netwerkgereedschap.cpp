/*
 * Fills the set of hooks with thin lambdas that pass their arguments on to the import, transfer,
 * store, representation and comparison functions. The lambdas capture nothing, so the set may be
 * copied and kept freely. The store hooks are tied together by the shared StoredContent(): what
 * one call puts there, the next one saves, checks or pastes.
 */
#include "core/exchange/netwerkgereedschap.h"

#include "core/editing/tekenhaken.h"
#include "core/exchange/excelimport.h"
#include "core/exchange/magazijn.h"
#include "core/fileformat/gegevensverlies.h"
#include "core/exchange/netwerktoevoegen.h"
#include "core/exchange/netwerkvergelijking.h"
#include "core/exchange/representeren.h"

namespace wexa {

TNetwerkGereedschap NetwerkGereedschap() {
  TNetwerkGereedschap tools;
  tools.ImporteerExcel = [](const std::string& fileNaam, TNetwerk& netwerk, const TSheet* sheet, TUndoList& undoList,
                            TStringList& errorList, TStringList& warningList, TStringList& summaryList,
                            TStringList& changeList) {
    return wexa::ImporteerExcel(fileNaam, netwerk, sheet, undoList, errorList, warningList, summaryList, changeList);
  };
  tools.OvernemenUitNetwerk = [](TNetwerk& netwerk, TNetwerk& ander, const TSheet* anderSheet, bool alleObjecten,
                                 bool alleBladen, bool bijzonderheden, TStringList& errors, TStringList& results,
                                 TUndoList& undoList, const TOvernemenSoorten& soorten) {
    return wexa::OvernemenUitNetwerk(netwerk, ander, anderSheet, alleObjecten, alleBladen, bijzonderheden, errors,
                                     results, undoList, soorten);
  };
  tools.ToevoegenVanNetwerk = [](TNetwerk& netwerk, TNetwerk& ander, TUndoList& undoList, std::string& melding) {
    return AddFromNetwork(netwerk, ander, undoList, melding);
  };
  tools.StoreNetworkContent = [](TNetwerk& netwerk, TSheet& sheet) { wexa::StoreNetworkContent(netwerk, sheet); };
  // Takes no network: it writes what StoreNetworkContent or RestoreNetworkContent last left in the
  // store, so one of those goes first.
  tools.SaveStoredFragment = [](const std::string& fileNaam, int32_t versie, TStringList* messages) {
    return SaveStoredContent(fileNaam, versie, messages);
  };
  tools.StoredFragmentDataLost = [](int32_t versie, TStringList& lines) {
    // Looks at the store as it is at the time of the call, so it tells about the same content that
    // SaveStoredFragment would write.
    return ListDataLostInOldFormat(*StoredContent().Netwerk, versie, lines);
  };
  tools.RestoreNetworkContent = [](const std::string& fileNaam, TStringList& messages) {
    return wexa::RestoreNetworkContent(fileNaam, messages);
  };
  tools.PasteStoredFragment = [](TNetwerk& netwerk, TSheet& sheet, const TPasteTarget& target,
                                 std::vector<std::string>& messages, TUndoList& undoList) {
    // DrawingHooks() is called at each paste, not once when the set is filled.
    PasteStoredContent(netwerk, sheet, target, messages, undoList, DrawingHooks());
  };
  tools.RepresentObjects = [](TNetwerk& netwerk, const TSheet& bron, TSheet& actief, TUndoList& undoList,
                              TStringList& messages, int32_t scope, int32_t x, int32_t y) {
    // The order differs from the hook's: there scope comes before x and y, here after them. The
    // three are of the same type, so a mix-up would compile without a warning.
    wexa::RepresentObjects(netwerk, bron, actief, x, y, scope, messages, undoList);
  };
  tools.VergelijkNetwerk = [](const TNetwerk& netwerk, const TNetwerk& ander, const std::string& caption,
                              TStringList& regels, const std::string& anderCaption) {
    wexa::VergelijkNetwerk(netwerk, ander, caption, regels, anderCaption);
  };
  return tools;
}

}  // namespace wexa
