// Updating a network from a workbook: each worksheet, recognised by its name, updates the
// objects its rows identify; what went wrong, what was counted and what changed goes to
// four message lists for the user.
#pragma once

#include <string>

#include "core/editing/undo.h"
#include "platform/stringlist.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TTekenHaken;
class TWorksheet;
struct TImportContext;

// Reads the workbook whole (xlsx, xlsm, xls) and closes it before anything changes, then
// hands every worksheet to its importer. False, with the reason in errorList and the
// network untouched, when the file is missing or cannot be read as a workbook; true
// otherwise, whatever the sheets held. Every change is recorded in undo session 0 of
// undoList, which the caller opened (nothing is recorded when the list is empty); the
// objects the import adds are recorded there too.
bool ImporteerExcel(const std::string& fileNaam, TNetwerk& netwerk, const TSheet* sheet, TUndoList& undoList,
                    TStringList& errorList, TStringList& warningList, TStringList& summaryList,
                    TStringList& changeList, const TTekenHaken& hooks);
// The same with the drawing's own hooks for placing added elements.
bool ImporteerExcel(const std::string& fileNaam, TNetwerk& netwerk, const TSheet* sheet, TUndoList& undoList,
                    TStringList& errorList, TStringList& warningList, TStringList& summaryList,
                    TStringList& changeList);

// The sheet importers; each reads one worksheet into the context's network.
void ImporteerKnooppunten(const TWorksheet& sheet, TImportContext& context);
void ImporteerKabels(const TWorksheet& sheet, TImportContext& context);
void ImporteerBelastingen(const TWorksheet& sheet, TImportContext& context, uint8_t kind);

}  // namespace wexa
