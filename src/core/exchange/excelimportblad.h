// What the sheet importers of the workbook import share: the state of one import, the
// sheet values with their typed cells, the cell readers, the header scan with its remark
// columns, the message lines and the per-object update bookkeeping (undo snapshot,
// counters, selection).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/editing/undo.h"
#include "platform/stringlist.h"
#include "platform/workbook.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TTekenHaken;
struct TElementPresentatie;
class TSheetTextLayout;

// One import: the network, where messages go and the counters all sheets share.
struct TImportContext {
  TNetwerk& Netwerk;
  const TSheet* Sheet;  // the active sheet; may be nil
  TUndoList& UndoList;  // session 0 is the import's; empty: nothing is recorded
  TStringList& ErrorList;
  TStringList& WarningList;
  TStringList& ChangeList;
  const TTekenHaken& Hooks;
  std::string WorkbookName;  // the workbook's file name without folder
  int32_t SelecteerMode = 0;
  bool SessionWasEmpty = false;  // session 0 held nothing when the import began
  int32_t RecordsProcessed = 0;
  int32_t ObjectsUpdated = 0;
  int32_t ObjectsAdded = 0;
  // Sessions of other kinds than the edit session (objects the import created, load
  // patterns it changed), one per kind, newest first; the driver puts them above the
  // edit session when the sheets are done, so that undoing them all gives the network back.
  TUndoList ExtraSessions;
  // What each sheet showed before the import first added an element to it: new elements are
  // placed clear of that.
  std::vector<std::pair<const TSheet*, std::shared_ptr<const TSheetTextLayout>>> Drawn;
};

// Records an object in the import's session of that kind: before a change of a shared
// object (uaEditPatroon), after the creation of a new one (uaNieuwObject).
void RecordInImportSession(TImportContext& context, TUndoAction action, TUndoRef object);

// The values of one worksheet by row and column, both from 1 (row 1 the header).
class TSheetValues {
 public:
  explicit TSheetValues(const TWorksheet& sheet) : sheet_(sheet) {}
  const std::string& Name() const { return sheet_.Name(); }
  int32_t RowCount() const { return sheet_.LastRow() + 1; }
  int32_t ColCount() const { return sheet_.LastCol() + 1; }
  TCellValue At(int32_t row, int32_t col) const { return sheet_.Cell(col - 1, row - 1); }

 private:
  const TWorksheet& sheet_;
};

// The column letters and row of a cell: row 12, column 28 gives "AB12".
std::string CellReference(int32_t row, int32_t col);
// Empty for exactly "-", else the text.
std::string DashToEmpty(std::string_view text);
// The phase 1..3 that a house number and its addition give; 0 for a number that is no
// positive integer.
int32_t PhaseFromHouseNumber(std::string_view number, std::string_view addition);
int32_t PhaseFromAddress(std::string_view text);

// State of one data row: set when any cell read failed, and the count of filled cells.
struct TRowState {
  bool Error = false;
  int32_t Filled = 0;
};

// Readers of one cell. Each gives the cell's text (empty for an empty cell) and raises the
// filled count for a non-empty one; a failure sets the error flag, writes its line naming
// the sheet and cell into errors (when given), clears the text and takes the count back.
class TCellReader {
 public:
  TCellReader(const TSheetValues& values, TStringList* errors) : values_(values), errors_(errors) {}
  const TSheetValues& Values() const { return values_; }

  // A cell's text; a text that holds a character the code page of the network file lacks (a
  // save would write it as "?") fails, naming the character.
  std::string Text(int32_t row, int32_t col, TRowState& state) const;
  // A caption of the header row, taken as it stands: it only names a column.
  std::string HeaderText(int32_t col, TRowState& state) const;
  // A text the network file writes between apostrophes (a name): one that holds an apostrophe
  // would come back changed after a save, and fails as the name fields refuse it.
  std::string Name(int32_t row, int32_t col, TRowState& state) const;
  double Real(int32_t row, int32_t col, TRowState& state, std::string& text) const;
  int32_t Integer(int32_t row, int32_t col, TRowState& state, std::string& text) const;
  // An integer that a narrower field must hold: outside lo..hi it fails like a bad number.
  int32_t IntegerInRange(int32_t row, int32_t col, TRowState& state, std::string& text, int32_t lo,
                         int32_t hi) const;
  // A real that a field holds only within lo..hi (the range its property dialog accepts):
  // outside it fails like a bad number.
  double RealInRange(int32_t row, int32_t col, TRowState& state, std::string& text, double lo, double hi) const;
  bool Boolean(int32_t row, int32_t col, TRowState& state, std::string& text) const;
  double DateTime(int32_t row, int32_t col, TRowState& state, std::string& text) const;

  // The cell failure line: message, " in ", the cell and the sheet, ".".
  void Fail(int32_t row, int32_t col, const std::string& message) const;

 private:
  std::string RawText(int32_t row, int32_t col, TRowState& state) const;
  const TSheetValues& values_;
  TStringList* errors_;
};

// A remark column of the header: its column, its key (named remark columns) and whether
// its line is added rather than set.
struct TRemarkColumn {
  int32_t Col = 0;
  std::string Key;
  bool Append = false;
};

// The header row scanned against an importer's keyword groups.
struct TImportHeader {
  std::vector<int32_t> Cols;        // per keyword group: the rightmost column, 0 when absent
  std::vector<std::vector<int32_t>> AllCols;  // per group: every column, left to right
  std::vector<TRemarkColumn> Remarks;
  std::vector<TRemarkColumn> NamedRemarks;
  bool Failed = false;              // a header cell could not be read
  int32_t Col(int group) const { return Cols[static_cast<std::size_t>(group)]; }
  bool Has(int group) const { return Col(group) > 0; }
};

inline constexpr std::size_t MaxRemarkColumns = 100;

// Scans row 1: groups[i] holds the keywords of group i (upper case). Remark columns are
// taken when remarks is set, named remark columns ("^key") when namedRemarks is set.
TImportHeader ScanImportHeader(const TCellReader& reader, const std::vector<std::vector<std::string>>& groups,
                               bool remarks, bool namedRemarks);

// The cell texts of a row's remark columns (empty when not filled).
struct TRowRemarks {
  std::vector<std::string> Remarks;
  std::vector<std::string> Named;
};
TRowRemarks ReadRowRemarks(const TCellReader& reader, const TImportHeader& header, int32_t row, TRowState& state);
// Applies the filled remark cells to the lines: remark columns first, then named ones.
void ApplyRowRemarks(TStringList& lines, const TImportHeader& header, const TRowRemarks& cells);

// The message lines.
void AddHeaderErrorLines(TStringList& errors, const std::string& plural);
std::string MultiUpdateLine(const TImportContext& context, int32_t count, const std::string& plural, int32_t row,
                            const std::string& sheetName, const std::string& name);
std::string AddedObjectsLine(int32_t count, const std::string& plural, int32_t row);

// Before the first change of an object in this import: its undo snapshot. Returns whether
// the object had been updated before by this import.
bool RecordBeforeChange(TImportContext& context, TKardonObject& object);
// After a change that stands: counted once per import, marked and selected when visible.
void CountUpdated(TImportContext& context, TKardonObject& object);
// After a change that was taken back: the snapshot goes unless an earlier row needed it.
void DropSnapshotUnlessEarlier(TImportContext& context, TKardonObject& object, bool earlier);
// A change of an object under its check (none when check is empty): the snapshot, the kept
// state, the change; when the check fails the kept state comes back, the check's line names
// the row and the snapshot goes unless an earlier row needed it. True when the change
// stands; it is then counted.
bool UpdateUnderCheck(TImportContext& context, TKardonObject& object, int32_t row, const std::function<void()>& change,
                      const std::function<bool(std::string&)>& check, const std::function<void()>& keep,
                      const std::function<void()>& restore);
// An object a row added: marked as updated (a later row needs no snapshot of it), counted
// and selected under the visibility rule.
void CountAdded(TImportContext& context, TKardonObject& object);
// A new element joins the node's list, drawn beside each of the node's live presentations,
// and is recorded as created. prepare, when set, sees each new presentation before it is
// placed.
void AddImportedElement(TImportContext& context, TKnooppunt& node, TElement& element,
                        const std::function<void(TElementPresentatie&)>& prepare = {});
// Selects a new object under the visibility rule.
void SelectIfVisible(TImportContext& context, TKardonObject& object);

// Objects looked up by a text key, each key's objects in the order of the lists they
// come from; a key that changes while the sheet is read is moved.
template <class T>
class TImportIndex {
 public:
  void Add(const std::string& key, T* object, std::size_t position) {
    auto& bucket = map_[key];
    // Objects come mostly in list order: found by halving, the place is nearly always the
    // end, so that a key many objects share does not cost a walk along its bucket per object.
    const auto it = std::lower_bound(bucket.begin(), bucket.end(), position,
                                     [](const auto& e, std::size_t p) { return e.first < p; });
    bucket.insert(it, {position, object});
    position_[object] = position;
  }
  void Remove(const std::string& key, T* object) {
    auto found = map_.find(key);
    if (found == map_.end()) return;
    std::erase_if(found->second, [object](const auto& e) { return e.second == object; });
  }
  void Move(const std::string& oldKey, const std::string& newKey, T* object) {
    if (oldKey == newKey) return;
    Remove(oldKey, object);
    Add(newKey, object, position_[object]);
  }
  std::vector<T*> Find(const std::string& key) const {
    std::vector<T*> result;
    auto found = map_.find(key);
    if (found != map_.end())
      for (const auto& e : found->second) result.push_back(e.second);
    return result;
  }

 private:
  std::unordered_map<std::string, std::vector<std::pair<std::size_t, T*>>> map_;
  std::unordered_map<T*, std::size_t> position_;
};

// Whether text holds part, letters compared without case (sheet names, keywords in cells).
bool ContainsIgnoringCase(const std::string& text, const std::string& part);

}  // namespace wexa
