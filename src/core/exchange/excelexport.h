// What the workbook exports of the network and of the calculation results share: the
// export options, the object filter of a run, the sheet under construction (a name row, a
// unit row, one row per object), the small conversions of switch states, conductor data
// and remark values into cells, and the end of a run (saving, closing, letting go).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/excelautomatie.h"
#include "core/model/berekening.h"

namespace wexa {

class TStringList;
struct TNetwerk;
struct TSheet;
struct TKardonObject;

struct TExportOptions {
  bool AllSheets = true;    // objects of every sheet, else only those present on the active sheet
  bool AllObjects = true;   // every such object, else only the selected ones
  bool Typegegevens = false;
  bool Bijzonderheden = false;
  bool Betrouwbaarheidsgegevens = false;
  bool Save = false;        // save under a name made from the network's file name
  std::string SaveAsFileNaam;  // when not empty, (also) save under exactly this name
  bool Close = false;
  friend bool operator==(const TExportOptions&, const TExportOptions&) = default;
};

// What the user chose for the last export is the proposal for the next; never stored.
extern TExportOptions CurrentExportOptions;

// ---- Conversions ----

// Column letters of a column from 1; columns above 16000 count as 16000.
std::string ExcelColumnLetters(int32_t n);
// The switch-state words, conductor texts and combined states of the cells come from the
// attribute texts (attributen.h): InUitText, SwitchStateText, CombinedSwitchState,
// AuxiliaryConductorFlagsText and ConductorMappingText.
// The text without one of the unit endings " MVA" .. " A" when what is left is a number.
std::string StripUnitSuffix(std::string_view text);
// The distinct measurement names of the measuring fields among the objects, sorted as
// dates (oldest first, names that are no dates keep their places), the 140 newest.
void CollectMeasurementNames(const std::vector<TKardonObject*>& objects, TStringList& names);
// The remark value of an object for a remark name: its values joined by ";", a day-first
// date turned month-first, a unit ending removed; empty when it has none.
TExcelValue ExportRemarkValue(const TKardonObject* object, const std::string& name);
// The names with a value among the objects' remarks, in order of first occurrence, at
// most limit of them.
std::vector<std::string> ExportRemarkNames(const std::vector<TKardonObject*>& objects, bool addressLines,
                                           std::size_t limit);

// ---- The sheet under construction ----

// Row 1 the column names, row 2 the units, objects from row 3.
class TExportSheet {
 public:
  explicit TExportSheet(int32_t rows) : block_(rows) {}
  // The next column, with its name in row 1 and (when not empty) its unit in row 2.
  int32_t AddColumn(const std::string& name, const std::string& unit = {});
  int32_t ColumnCount() const { return columns_; }
  TExcelBlock& Block() { return block_; }
  // The row of the next object; the first call gives 3.
  int32_t NextRow() { return ++row_; }
  int32_t LastRow() const { return row_; }

 private:
  TExcelBlock block_;
  int32_t columns_ = 0;
  int32_t row_ = 2;
};

// ---- The run ----

// The object filter of a run from the options: predicate 1 (not deleted) with AllSheets,
// else 6 (present on the sheet); only the selected objects without AllObjects.
struct TExportFilter {
  const TSheet* Sheet = nullptr;
  int32_t Predicate = 1;
  bool OnlySelected = false;
};
TExportFilter MakeExportFilter(const TSheet* sheet, const TExportOptions& options);

// The next sheet of the workbook: written + 1, added when the workbook has fewer; it is
// activated and named; written is counted up.
void BeginExportWorksheet(int32_t& written, const std::string& name);
// Writes the whole block from A1 to its last column and row.
void WriteExportBlock(TExcelBlock& block, int32_t lastRow, int32_t lastCol);
// "A1".."B2" style ranges by row and column numbers from 1.
void BoldCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
void ItalicCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
void RightAlignCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
void AutoFitCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
void FreezeAt(int32_t row, int32_t col);

// The name a results workbook is saved under: the network's file name with its
// extension replaced by ", " + the calculation's word + " " + d + "_" + s + ".xlsx", d the
// days from 1 January 2000 to now and s the whole seconds since midnight.
std::string ResultWorkbookName(const std::string& networkFile, TBerekening kind, double now);

// Runs one export: the busy cursor, the body (which opens the workbook and fills it),
// then the end of the run: with Save and a network file name the workbook is saved under
// derivedName made unique, then under SaveAsFileNaam (never over the network's own file),
// then closed with Close, and let go. A failure while filling shows its message and
// discards the half-built workbook; a failing save shows its message and still offers the
// workbook. False when anything failed or no workbook was opened.
bool RunExcelExport(const TNetwerk& network, const TExportOptions& options, const std::string& derivedName,
                    const std::function<bool()>& body);

}  // namespace wexa
