/*
 * Reads a workbook sheet by sheet into the network and keeps the whole import undoable as one.
 * ImporteerExcel opens the book, and ImporterForSheet picks an importer by sheet name; each
 * importer gets the same TImportContext, which gathers the counts, messages and undo sessions. On
 * success StackExtraSessions puts the extra sessions on the undo list. An exception from any sheet
 * leads to RollBackImport, which undoes the sheets before it as well. The caller is expected to
 * have opened an undo session at the front of the list beforehand.
 */
#include "core/exchange/excelimport.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "core/editing/selecteren.h"
#include "core/editing/tekenhaken.h"
#include "core/engineering/secundairhulp.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/kardonobject.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/workbook.h"

namespace wexa {

namespace {

// The first two scratch marks of every object: the updated and parts-replaced marks.
void ClearImportMarks(TNetwerk& network) { ClearNetworkDevFields(network, 0b11, 0, 0, 0, 0); }

// The whole sheet name has to match, apart from case; a name with something added to it does not.
bool EqualsKindWord(const std::string& sheetName, const std::string& singular, const std::string& plural) {
  return SameTextIgnoringCase(sheetName, singular) || SameTextIgnoringCase(sheetName, plural);
}

// The importer of a sheet name; an empty function when no importer knows the name.
std::function<void(const TWorksheet&, TImportContext&)> ImporterForSheet(const std::string& name) {
  using namespace std::placeholders;
  // The first match wins, so the order of the tests counts. The tests on a whole name come before
  // the two that look for a part of it, which would otherwise claim sheets with a name of their
  // own.
  if (EqualsKindWord(name, GetElementKindWord(ekBelasting), GetElementKindPluralWord(ekBelasting)))
    return [](const TWorksheet& s, TImportContext& c) { ImporteerBelastingen(s, c, ekBelasting); };
  if (EqualsKindWord(name, GetElementKindWord(ekTrafoBel), GetElementKindPluralWord(ekTrafoBel)))
    return [](const TWorksheet& s, TImportContext& c) { ImporteerBelastingen(s, c, ekTrafoBel); };
  // The lambda captures kind by value because it is called after this loop and its variable are
  // gone.
  for (uint8_t kind : {ekSyngen, ekSynMot, ekASynGen, ekASynMot})
    if (EqualsKindWord(name, GetElementKindWord(kind), GetElementKindPluralWord(kind)))
      return [kind](const TWorksheet& s, TImportContext& c) { ImporteerMachines(s, c, kind); };
  if (EqualsKindWord(name, GetElementKindWord(ekASynMotGroep), GetElementKindPluralWord(ekASynMotGroep)))
    return ImporteerMotorgroepen;
  if (EqualsKindWord(name, GetElementKindWord(ekNetvoeding), GetElementKindPluralWord(ekNetvoeding)))
    return ImporteerNetvoedingen;
  if (EqualsKindWord(name, GetElementKindWord(ekPV), GetElementKindPluralWord(ekPV))) return ImporteerPVs;
  if (EqualsKindWord(name, GetNodeWord(), GetNodePluralWord())) return ImporteerKnooppunten;
  if (EqualsKindWord(name, GetBranchKindWord(tkKabel), GetBranchKindPluralWord(tkKabel))) return ImporteerKabels;
  for (uint8_t kind : {tkTrafo, tkSmoorSpoel})
    if (EqualsKindWord(name, GetBranchKindWord(kind), GetBranchKindPluralWord(kind)))
      return [kind](const TWorksheet& s, TImportContext& c) { ImporteerTrafosEnSmoorspoelen(s, c, kind); };
  if (EqualsKindWord(name, GetBranchKindWord(tkVerbinding), GetBranchKindPluralWord(tkVerbinding)))
    return ImporteerVerbindingen;
  if (EqualsKindWord(name, GetSecondaryKindWord(skLastSchakelaar), GetSecondaryKindPluralWord(skLastSchakelaar)))
    return ImporteerLastschakelaars;
  if (EqualsKindWord(name, GetSecondaryKindWord(skSmeltVeiligheid), GetSecondaryKindPluralWord(skSmeltVeiligheid)))
    return ImporteerSmeltveiligheden;
  if (EqualsKindWord(name, GetSecondaryKindWord(skVermogenSchakelaar),
                     GetSecondaryKindPluralWord(skVermogenSchakelaar)))
    return ImporteerVermogenschakelaars;
  if (EqualsKindWord(name, GetElementKindWord(ekAansluiting), GetElementKindPluralWord(ekAansluiting)) ||
      SameTextIgnoringCase(name, "aansluitingen"))
    return ImporteerAansluitingen;
  if (SameTextIgnoringCase(name, "SJV")) return ImporteerSJV;
  if (SameTextIgnoringCase(name, "PIR")) return ImporteerPIR;
  if (EqualsKindWord(name, GetFrameWord(), GetFramePluralWord())) return ImporteerKaders;
  if (SameTextIgnoringCase(name, "PROFILE") || SameTextIgnoringCase(name, "PROFIEL")) return ImporteerProfielen;
  if (EqualsKindWord(name, GetScenarioWord(), GetScenarioPluralWord())) return ImporteerScenarioItems;
  if (ContainsIgnoringCase(name, "Solar Potential")) return ImporteerSolarPotential;
  // "Meetvelden 2020" is a measuring-field sheet as well.
  if (ContainsIgnoringCase(name, GetSecondaryKindWord(skMeetveld))) return ImporteerMeetvelden;
  // The empty function tells ImporteerExcel to warn about the sheet and go on with the next.
  return {};
}

// The sessions of the other kinds go above the edit session; returns how many.
int32_t StackExtraSessions(TImportContext& context) {
  // The count is taken first because the loop empties ExtraSessions. Moving from the back to the
  // front of the undo list keeps their order: extras a, b above session s give a, b, s, and the
  // result is 2, which is also the index where s now stands.
  const auto count = static_cast<int32_t>(context.ExtraSessions.size());
  while (!context.ExtraSessions.empty()) {
    context.UndoList.insert(context.UndoList.begin(), std::move(context.ExtraSessions.back()));
    context.ExtraSessions.pop_back();
  }
  return count;
}

// Takes back what an import changed and added so far.
void RollBackImport(TImportContext& context) {
  TNetwerk& network = context.Netwerk;
  ClearImportMarks(network);
  // Without a session there is no UndoList[0] to read, so only the marks are cleared.
  if (context.UndoList.empty()) return;
  TUndoList redo;
  // Caption and action are read before the extra sessions are stacked; afterwards index 0 may be
  // one of those instead of the edit session.
  const std::string caption = context.UndoList[0]->LaatsteActie;
  const TUndoAction action = context.UndoList[0]->UndoAction;
  const int32_t extra = StackExtraSessions(context);
  UndoLastSession(context.UndoList, extra, network, context.Sheet, context.SelecteerMode, redo);
  // The redo steps are thrown away, so an import that was rolled back cannot be redone.
  ClearUndoList(redo);
  // Undoing uses up the caller's session, so a new one with the same action and caption takes its
  // place.
  BeginUndoSession(context.UndoList, action, caption, network, nullptr, nullptr);
}

}  // namespace

bool ImporteerExcel(const std::string& fileNaam, TNetwerk& netwerk, const TSheet* sheet, TUndoList& undoList,
                    TStringList& errorList, TStringList& warningList, TStringList& summaryList,
                    TStringList& changeList, const TTekenHaken& hooks) {
  std::error_code ec;
  // With the error code the test does not throw: a path that cannot be examined is reported as not
  // existing.
  if (!std::filesystem::exists(std::filesystem::path(fileNaam), ec)) {
    errorList.Add(fileNaam + " " + Vertaal("bestaat niet."));
    return false;
  }
  // The binary workbook format is no format the reader knows; say so rather than let
  // the content test call it damaged.
  const std::string extension = AsciiLowerCase(std::filesystem::path(fileNaam).extension().string());
  // The optional lets the book be opened inside the try block and still be used after it.
  std::optional<TWorkbook> book;
  try {
    // Thrown here so that the catch below reports it in the same form as any other failure to
    // open.
    if (extension == ".xlsb")
      throw EWexaError(Vertaal("het binaire werkmapformaat (.xlsb) wordt niet ondersteund; sla de werkmap op als "
                               ".xlsx"));
    book.emplace(TWorkbook::Open(fileNaam));
  } catch (const std::exception& e) {
    errorList.Add(Vertaal("Fout bij openen") + " " + fileNaam + ": " + e.what() + ".");
    return false;
  }

  TImportContext context{netwerk, sheet, undoList, errorList, warningList, changeList, hooks};
  context.WorkbookName = std::filesystem::path(fileNaam).filename().string();
  // Recorded before any importer runs, so it describes the session as the caller handed it over.
  context.SessionWasEmpty = !undoList.empty() && undoList[0]->UndoObjects.empty();
  // Set before DeselectObjects, which needs it; without program options mode 0 is used.
  context.SelecteerMode = ProgramOptions != nullptr ? ProgramOptions->SelecteerMode : 0;
  DeselectObjects(netwerk, sheet, context.SelecteerMode);
  // Marks left from earlier work would otherwise be taken for objects this import has touched.
  ClearImportMarks(netwerk);

  try {
    // Sheets are taken in workbook order and share one network, so a later sheet works on what an
    // earlier one added or changed.
    for (int32_t i = 0; i < book->SheetCount(); ++i) {
      const TWorksheet& ws = book->Sheet(i);
      const auto importer = ImporterForSheet(ws.Name());
      if (!importer) {
        // An unknown sheet is only a warning; the import still succeeds, even when no sheet is
        // known.
        warningList.Add(Vertaal("Onbekend blad in") + " " + context.WorkbookName + ": " + ws.Name());
        continue;
      }
      importer(ws, context);
    }
  } catch (const std::exception& e) {
    // Half an import is worse than none: what the sheets changed goes back, and the
    // caller finds the empty session it opened, as after a file that could not be read.
    RollBackImport(context);
    errorList.Add(Vertaal("Fout bij importeren van") + " " + fileNaam + ": " + e.what() + ".");
    return false;
  }

  summaryList.Add(std::to_string(context.RecordsProcessed) + " " + Vertaal("records verwerkt") + ".");
  summaryList.Add(std::to_string(context.ObjectsUpdated) + " " + Vertaal("objecten geüpdatet") + ".");
  if (context.ObjectsAdded > 0)
    summaryList.Add(std::to_string(context.ObjectsAdded) + " " + Vertaal("objecten toegevoegd") + ".");
  ClearImportMarks(netwerk);
  // Stacking comes before the trimming, so the extra sessions count towards the limit. The newest
  // sessions are at the front, so the trimming drops the oldest: two extras on a full list cost
  // the two at the back.
  StackExtraSessions(context);
  while (undoList.size() > MaxUndoSessions) undoList.pop_back();
  return true;
}

bool ImporteerExcel(const std::string& fileNaam, TNetwerk& netwerk, const TSheet* sheet, TUndoList& undoList,
                    TStringList& errorList, TStringList& warningList, TStringList& summaryList,
                    TStringList& changeList) {
  // Fetches the drawing hooks of the program and passes them on; the other overload lets a caller
  // supply its own.
  const TTekenHaken hooks = DrawingHooks();
  return ImporteerExcel(fileNaam, netwerk, sheet, undoList, errorList, warningList, summaryList, changeList, hooks);
}

}  // namespace wexa
