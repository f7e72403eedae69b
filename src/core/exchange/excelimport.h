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
// otherwise, whatever the sheets held. The changes of drawn objects are recorded in undo
// session 0 of undoList, which the caller opened (nothing is recorded when the list is
// empty). Objects the import creates and load patterns it changes need sessions of their
// own kinds: those go above it, with the same caption, and the caller undoes the import's
// sessions together. An unexpected failure of a sheet takes everything back, leaves the
// caller's session empty and gives false with the reason.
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
void ImporteerVerbindingen(const TWorksheet& sheet, TImportContext& context);
void ImporteerBelastingen(const TWorksheet& sheet, TImportContext& context, uint8_t kind);
void ImporteerProfielen(const TWorksheet& sheet, TImportContext& context);
void ImporteerMachines(const TWorksheet& sheet, TImportContext& context, uint8_t kind);
void ImporteerMotorgroepen(const TWorksheet& sheet, TImportContext& context);
void ImporteerNetvoedingen(const TWorksheet& sheet, TImportContext& context);
void ImporteerPVs(const TWorksheet& sheet, TImportContext& context);
void ImporteerTrafosEnSmoorspoelen(const TWorksheet& sheet, TImportContext& context, uint8_t kind);
void ImporteerKaders(const TWorksheet& sheet, TImportContext& context);
void ImporteerSolarPotential(const TWorksheet& sheet, TImportContext& context);
void ImporteerScenarioItems(const TWorksheet& sheet, TImportContext& context);
void ImporteerMeetvelden(const TWorksheet& sheet, TImportContext& context);
void ImporteerLastschakelaars(const TWorksheet& sheet, TImportContext& context);
void ImporteerSmeltveiligheden(const TWorksheet& sheet, TImportContext& context);
void ImporteerVermogenschakelaars(const TWorksheet& sheet, TImportContext& context);
void ImporteerAansluitingen(const TWorksheet& sheet, TImportContext& context);
void ImporteerSJV(const TWorksheet& sheet, TImportContext& context);
void ImporteerPIR(const TWorksheet& sheet, TImportContext& context);

}  // namespace wexa
