/*
 * Reads worksheet cells as typed values and carries the changes that come from them into the
 * network, with undo snapshots and counters. Every read starts in RawText and, apart from
 * captions, passes through Text; the typed readers then fetch the cell again to judge its kind.
 * TRowState travels along the row: its error flag is never reset here, and a refused cell is taken
 * out of the filled count again. On the network side DevBool[1] is the shared mark of an object
 * that this import has already updated or added. A snapshot therefore has to be taken before the
 * change, and the mark set after it.
 */
#include "core/exchange/excelimportblad.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "core/drawing/nieuweplaatsen.h"
#include "core/drawing/routering.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/editing/tekenhaken.h"
#include "core/engineering/teksthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/kardonobject.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/texthelpers.h"
#include "core/typelib/meldingen.h"
#include "platform/cp1252.h"
#include "platform/datetime.h"
#include "platform/locale.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A number as the program writes it: the shortest exact text, with the program's separator.
std::string ImportNumberText(double value) {
  std::string text = WorkbookNumberText(value);
  const char separator = CurrentLocale().DecimalSeparator;
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The refusal of a cell whose text holds a character the code page lacks, before " in <cell>".
std::string CellCodePageRefusal(const std::string& text, const std::string& character) {
  std::string refusal;
  AppendCodePageText(refusal, Quoted(text), character);
  // Fail puts " in " and the cell behind this text, so closing blanks and one closing semicolon
  // are dropped to let the sentence run on.
  refusal = Trim(refusal);
  if (refusal.ends_with(';')) refusal.pop_back();
  return refusal;
}

}  // namespace

std::string CellReference(int32_t row, int32_t col) { return KolomLetters(col) + std::to_string(row); }

std::string DashToEmpty(std::string_view text) { return text == "-" ? std::string() : std::string(text); }

int32_t PhaseFromHouseNumber(std::string_view number, std::string_view addition) {
  int32_t n = 0;
  // A negative number is no house number: its phase would fall outside 1..3.
  if (!TryParseIntegerText(number, n) || n <= 0) return 0;
  int32_t letter = 0;
  // Only the first character of the addition counts, in either case: "b" and "B2" both give 2,
  // while a digit or another sign leaves 0.
  if (!addition.empty()) {
    char c = addition.front();
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') letter = c - 'A' + 1;
  }
  // House number 12 without addition gives 12 % 3 + 1 = 1; with "b" it gives (12 + 2) % 3 + 1 = 3.
  // The sum is taken in 64 bits because a number near the int32_t maximum plus a letter would
  // overflow.
  return static_cast<int32_t>((static_cast<int64_t>(n) + letter) % 3) + 1;
}

// Splits at the first blank and takes only the next word as the addition, so "12 b achter" is read
// as 12 with "b". Two blanks in a row make that word empty, and the number then counts alone.
int32_t PhaseFromAddress(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return PhaseFromHouseNumber(text, {});
  std::string_view rest = text.substr(blank + 1);
  const std::size_t second = rest.find(' ');
  if (second != std::string_view::npos) rest = rest.substr(0, second);
  return PhaseFromHouseNumber(text.substr(0, blank), rest);
}

// ---- Cell readers ----

void TCellReader::Fail(int32_t row, int32_t col, const std::string& message) const {
  // Without an error list only the line is lost: the readers set the row's error flag themselves,
  // apart from this call.
  if (errors_ == nullptr) return;
  errors_->Add(message + " " + Vertaal("in") + " " + CellReference(row, col) + " " + Vertaal("van blad") + " " +
               values_.Name() + ".");
}

std::string TCellReader::Text(int32_t row, int32_t col, TRowState& state) const {
  std::string text = RawText(row, col, state);
  if (const std::string character = FirstCharacterNotInCp1252(text); !character.empty()) {
    Fail(row, col, CellCodePageRefusal(text, character));
    state.Error = true;
    // RawText has already counted this cell as filled, so a refusal has to take that back.
    --state.Filled;
    return {};
  }
  return text;
}

std::string TCellReader::HeaderText(int32_t col, TRowState& state) const { return RawText(1, col, state); }

std::string TCellReader::RawText(int32_t row, int32_t col, TRowState& state) const {
  const TCellValue v = values_.At(row, col);
  switch (v.Kind) {
    case TCellKind::Empty:
      // An empty cell is neither counted nor an error, so callers tell "not filled" from a real
      // zero by the empty text.
      return {};
    case TCellKind::Text:
      if (!v.Text.empty()) ++state.Filled;
      return v.Text;
    case TCellKind::Boolean:
      ++state.Filled;
      return v.Number != 0 ? "TRUE" : "FALSE";
    case TCellKind::Number:
    case TCellKind::Date:
      ++state.Filled;
      // A date cell comes out as its day number, not as a formatted date; DateTime uses the cell's
      // value and not this text.
      return ImportNumberText(v.Number);
    case TCellKind::Error:
      break;
  }
  // An error cell was never counted, so unlike the refusals in the other readers this one leaves
  // Filled alone.
  state.Error = true;
  Fail(row, col, Vertaal("Foutwaarde") + " " + v.Text);
  return {};
}

std::string TCellReader::Name(int32_t row, int32_t col, TRowState& state) const {
  std::string text = Text(row, col, state);
  // A cell that Text refused arrives here as an empty text, holds no apostrophe and so does not
  // get a second message.
  if (text.find('\'') == std::string::npos) return text;
  std::string refusal = Vertaal("bevat quote(s);");
  if (refusal.ends_with(';')) refusal.pop_back();
  Fail(row, col, Quoted(text) + " " + refusal);
  state.Error = true;
  --state.Filled;
  return {};
}

double TCellReader::Real(int32_t row, int32_t col, TRowState& state, std::string& text) const {
  // The error flag may still be set by an earlier cell of the row, so only a change from false to
  // true shows that this read failed. When it was set already, a failed read is caught by the
  // empty text below.
  const bool before = state.Error;
  text = Text(row, col, state);
  if (state.Error && !before) return 0;
  if (text.empty()) return 0;
  // The value comes from the cell itself, since the text of a numeric cell carries the program's
  // decimal separator. Boolean cells have a text too, but are refused as numbers.
  const TCellValue v = values_.At(row, col);
  double value = 0;
  if (v.Kind == TCellKind::Number || v.Kind == TCellKind::Date) {
    value = v.Number;
  } else if (v.Kind != TCellKind::Text || !TryParseFloatText(Trim(text), value) || !std::isfinite(value)) {
    Fail(row, col, Quoted(text) + " " + Vertaal("is geen geldig getal"));
    // An empty text is the sign for "no value" that the range reader and the callers go by, so
    // every refusal clears it.
    text.clear();
    state.Error = true;
    --state.Filled;
    return 0;
  }
  return value;
}

int32_t TCellReader::Integer(int32_t row, int32_t col, TRowState& state, std::string& text) const {
  const bool before = state.Error;
  text = Text(row, col, state);
  if (state.Error && !before) return 0;
  if (text.empty()) return 0;
  const TCellValue v = values_.At(row, col);
  int32_t value = 0;
  bool ok = false;
  if (v.Kind == TCellKind::Number) {
    // A whole value such as 3.0 passes and 3.5 does not. The limits are tested before the cast,
    // because converting a double outside int32_t is undefined; a NaN already fails the first
    // comparison.
    ok = std::nearbyint(v.Number) == v.Number && v.Number >= std::numeric_limits<int32_t>::min() &&
         v.Number <= std::numeric_limits<int32_t>::max();
    if (ok) value = static_cast<int32_t>(v.Number);
  } else if (v.Kind == TCellKind::Text) {
    ok = TryParseIntegerText(Trim(text), value);
  }
  // Date and boolean cells end here as well, as neither branch above sets ok for them.
  if (!ok) {
    Fail(row, col, Quoted(text) + " " + Vertaal("is geen geldig geheel getal"));
    text.clear();
    state.Error = true;
    --state.Filled;
    return 0;
  }
  return value;
}

int32_t TCellReader::IntegerInRange(int32_t row, int32_t col, TRowState& state, std::string& text, int32_t lo,
                                    int32_t hi) const {
  const int32_t value = Integer(row, col, state, text);
  // An empty text means that the cell was empty or that Integer has already reported it; its 0
  // must not be held against lo and hi, or a blank cell would fail a range such as 1 to 5.
  if (text.empty() || (value >= lo && value <= hi)) return value;
  Fail(row, col, Quoted(text) + " " + Vertaal("ligt buiten het bereik") + " " + std::to_string(lo) + " " +
                     Vertaal("tot") + " " + std::to_string(hi));
  text.clear();
  state.Error = true;
  --state.Filled;
  return 0;
}

double TCellReader::RealInRange(int32_t row, int32_t col, TRowState& state, std::string& text, double lo,
                                double hi) const {
  const double value = Real(row, col, state, text);
  // As with integers, an empty text skips the range test. A NaN satisfies neither comparison and
  // is therefore refused.
  if (text.empty() || (value >= lo && value <= hi)) return value;
  Fail(row, col, Quoted(text) + " " + Vertaal("ligt buiten het bereik") + " " + FormatFloatAuto(lo) + " " +
                     Vertaal("tot") + " " + FormatFloatAuto(hi));
  text.clear();
  state.Error = true;
  --state.Filled;
  return 0;
}

bool TCellReader::Boolean(int32_t row, int32_t col, TRowState& state, std::string& text) const {
  const bool before = state.Error;
  text = Text(row, col, state);
  if (state.Error && !before) return false;
  if (text.empty()) return false;
  const TCellValue v = values_.At(row, col);
  if (v.Kind == TCellKind::Boolean) return v.Number != 0;
  bool value = false;
  // Of the numbers only 0 and 1 stand for a boolean; a 2 falls through to the refusal.
  if (v.Kind == TCellKind::Number && (v.Number == 0 || v.Number == 1)) return v.Number != 0;
  if (v.Kind == TCellKind::Text && LookUpBooleanWord(UpperCaseText(Trim(text)), value)) return value;
  // The line is built here and not by Fail, because its opening words already contain the "in"
  // that Fail would add.
  if (errors_ != nullptr)
    errors_->Add(Vertaal("Geen boolean in") + " " + CellReference(row, col) + " " + Vertaal("van blad") + " " +
                 values_.Name() + ".");
  text.clear();
  state.Error = true;
  --state.Filled;
  return false;
}

double TCellReader::DateTime(int32_t row, int32_t col, TRowState& state, std::string& text) const {
  const bool before = state.Error;
  text = Text(row, col, state);
  if (state.Error && !before) return 0;
  if (text.empty()) return 0;
  const TCellValue v = values_.At(row, col);
  // A day number beyond the calendar is no date: the day it would be taken to cannot be held.
  if ((v.Kind == TCellKind::Number || v.Kind == TCellKind::Date) && IsDayNumberInRange(v.Number)) return v.Number;
  double value = 0;
  // A text is tried as a plain number before it is tried as a date, so digits alone are taken as a
  // day number. The calendar limit holds for both forms.
  if (v.Kind == TCellKind::Text && (TryParseFloatText(Trim(text), value) || ParseDateText(Trim(text), value)) &&
      IsDayNumberInRange(value))
    return value;
  Fail(row, col, Quoted(text) + " " + Vertaal("is geen geldige datum"));
  text.clear();
  state.Error = true;
  --state.Filled;
  return 0;
}

// ---- Header ----

TImportHeader ScanImportHeader(const TCellReader& reader, const std::vector<std::vector<std::string>>& groups,
                               bool remarks, bool namedRemarks) {
  TImportHeader header;
  // Columns count from 1, which leaves 0 free to mean that a group has no column.
  header.Cols.assign(groups.size(), 0);
  header.AllCols.resize(groups.size());
  const int32_t cols = reader.Values().ColCount();
  for (int32_t col = 1; col <= cols; ++col) {
    // Each caption gets its own state, so one unreadable cell does not make the captions after it
    // look failed. The scan goes on after a failure so that every bad caption gets its line.
    TRowState state;
    const std::string text = reader.HeaderText(col, state);
    if (state.Error) {
      header.Failed = true;
      continue;
    }
    if (namedRemarks && !text.empty() && text.front() == '^') {
      // The key becomes the particular's name, which the network file keeps as it stands.
      if (const std::string character = FirstCharacterNotInCp1252(text); !character.empty()) {
        // A refused key costs only its own column: it is reported and left out, and Failed is not
        // set for it.
        reader.Fail(1, col, CellCodePageRefusal(text, character));
        continue;
      }
      // Columns beyond the maximum are passed over without a message.
      if (header.NamedRemarks.size() < MaxRemarkColumns) {
        TRemarkColumn named;
        named.Col = col;
        named.Append = text.size() > 1 && text.back() == '+';
        // "^Kleur+" has 7 characters, so the key takes 7 - 1 - 1 = 5 from position 1: "Kleur". A
        // lone "^" or "^+" gives an empty key.
        named.Key = text.substr(1, text.size() - 1 - (named.Append ? 1 : 0));
        header.NamedRemarks.push_back(named);
      }
      continue;
    }
    const std::string upper = UpperCaseText(text);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      for (const std::string& keyword : groups[g]) {
        if (upper == keyword) {
          // A later match overwrites an earlier one, which makes the rightmost column win; AllCols
          // keeps them all. There is no early exit, so a caption listed in several groups counts
          // for each.
          header.Cols[g] = col;
          header.AllCols[g].push_back(col);
        }
      }
    }
    if (remarks && (upper == "BIJZONDERHEID" || upper == "SPECIFIC" || upper == "BIJZONDERHEID+" ||
                    upper == "SPECIFIC+")) {
      if (header.Remarks.size() < MaxRemarkColumns) header.Remarks.push_back({col, {}, upper.back() == '+'});
    }
  }
  return header;
}

TRowRemarks ReadRowRemarks(const TCellReader& reader, const TImportHeader& header, int32_t row, TRowState& state) {
  TRowRemarks cells;
  // One text is stored per column, also for an empty or refused cell, because ApplyRowRemarks
  // pairs cells and header columns by index.
  for (const auto& r : header.Remarks) cells.Remarks.push_back(reader.Text(row, r.Col, state));
  for (const auto& r : header.NamedRemarks) cells.Named.push_back(reader.Text(row, r.Col, state));
  return cells;
}

void ApplyRowRemarks(TStringList& lines, const TImportHeader& header, const TRowRemarks& cells) {
  for (std::size_t i = 0; i < header.Remarks.size() && i < cells.Remarks.size(); ++i) {
    // An empty cell leaves the lines as they are, so a blank in the sheet does not clear an
    // existing remark.
    if (cells.Remarks[i].empty()) continue;
    if (header.Remarks[i].Append) {
      AddUniqueString(lines, cells.Remarks[i], true);
    } else {
      SetRemarkLine(lines, cells.Remarks[i]);
    }
  }
  for (std::size_t i = 0; i < header.NamedRemarks.size() && i < cells.Named.size(); ++i) {
    if (cells.Named[i].empty()) continue;
    const std::string line = header.NamedRemarks[i].Key + "=" + cells.Named[i];
    if (header.NamedRemarks[i].Append) {
      AddUniqueString(lines, line, true);
    } else {
      SetRemarkLine(lines, line);
    }
  }
}

// ---- Messages ----

void AddHeaderErrorLines(TStringList& errors, const std::string& plural) {
  errors.Add(Vertaal("Onjuiste header voor") + " " + plural + ".");
  errors.Add(Vertaal("De identificerende kolom(men) in de header moeten beginnen met een $"));
}

std::string MultiUpdateLine(const TImportContext& context, int32_t count, const std::string& plural, int32_t row,
                            const std::string& sheetName, const std::string& name) {
  const std::string networkFile = std::filesystem::path(context.Netwerk.FileNaam).filename().string();
  return std::to_string(count) + " " + plural + " " + Vertaal("geüpdatet in") + " " + networkFile + " " +
         Vertaal("volgens rij") + " " + std::to_string(row) + " " + Vertaal("van") + " " + context.WorkbookName +
         " " + Vertaal("blad") + " " + sheetName + " " + Vertaal("betreffende") + " " + plural + " " +
         Vertaal("genaamd") + " " + name + ".";
}

std::string AddedObjectsLine(int32_t count, const std::string& plural, int32_t row) {
  return std::to_string(count) + " " + plural + " " + Vertaal("toegevoegd volgens rij") + " " +
         std::to_string(row) + ".";
}

// ---- Updates ----

bool RecordBeforeChange(TImportContext& context, TKardonObject& object) {
  // The mark is set only after a change stands. Until then a following row would record the object
  // again, which is why a change that is taken back must also lose its snapshot.
  if (object.DevBool[1]) return true;
  if (context.UndoList.empty()) return false;
  // The updated mark already tells that the session lacks the object, unless the session
  // held entries before the import; the session's own search would cost a pass per object.
  if (context.SessionWasEmpty) {
    RecordUndoObjects(*context.UndoList[0], context.Netwerk, &object, nullptr);
  } else {
    AddObjectToUndoSession(context.UndoList, 0, context.Netwerk, &object, nullptr);
  }
  return false;
}

void CountUpdated(TImportContext& context, TKardonObject& object) {
  // Several rows that change the same object count once. An object that the import itself added
  // already carries the mark and so never counts as updated.
  if (!object.DevBool[1]) ++context.ObjectsUpdated;
  object.DevBool[1] = true;
  SelectIfVisible(context, object);
}

void DropSnapshotUnlessEarlier(TImportContext& context, TKardonObject& object, bool earlier) {
  // When an earlier row's change still stands, the snapshot holds the state from before that row
  // and has to stay for undo.
  if (!earlier && !context.UndoList.empty()) RemoveObjectFromUndoSession(context.UndoList, 0, &object);
}

void RecordInImportSession(TImportContext& context, TUndoAction action, TUndoRef object) {
  // Besides meaning that nothing is recorded, this guards the use of session 0 further on.
  if (context.UndoList.empty()) return;
  std::size_t index = 0;
  while (index < context.ExtraSessions.size() && context.ExtraSessions[index]->UndoAction != action) ++index;
  if (index == context.ExtraSessions.size()) {
    // The first object is the session's focus, recorded as the session begins.
    BeginUndoSession(context.ExtraSessions, action, context.UndoList[0]->LaatsteActie, context.Netwerk, object,
                     nullptr);
    return;
  }
  AddObjectToUndoSession(context.ExtraSessions, index, context.Netwerk, object, nullptr);
}

// The check runs after the change and so judges the object in its new state. Both keep and restore
// are called only when there is a check, and may be empty without one.
bool UpdateUnderCheck(TImportContext& context, TKardonObject& object, int32_t row, const std::function<void()>& change,
                      const std::function<bool(std::string&)>& check, const std::function<void()>& keep,
                      const std::function<void()>& restore) {
  const bool earlier = RecordBeforeChange(context, object);
  if (check) keep();
  change();
  std::string message;
  if (check && !check(message)) {
    restore();
    // No blank is put between the two parts, so the check's message has to end in its own.
    context.ErrorList.Add(message + Vertaal("volgens rij") + " " + std::to_string(row) + ".");
    DropSnapshotUnlessEarlier(context, object, earlier);
    return false;
  }
  CountUpdated(context, object);
  return true;
}

// Counts without looking at the mark, so it must be called once per new object.
void CountAdded(TImportContext& context, TKardonObject& object) {
  object.DevBool[1] = true;
  ++context.ObjectsAdded;
  SelectIfVisible(context, object);
}

namespace {
// The layout of a sheet is made at the first request and reused afterwards, so elements added
// later do not appear in it. The reference points into the shared layout and not into the vector,
// and so stays valid when Drawn grows.
const TSheetTextLayout& DrawnBefore(TImportContext& context, const TSheet* sheet) {
  for (const auto& [s, layout] : context.Drawn)
    if (s == sheet) return *layout;
  context.Drawn.push_back({sheet, TSheetTextLayout::Make(context.Netwerk, sheet, false)});
  return *context.Drawn.back().second;
}
}  // namespace

void AddImportedElement(TImportContext& context, TKnooppunt& node, TElement& element,
                        const std::function<void(TElementPresentatie&)>& prepare) {
  // The layouts of all the node's sheets are made before the element joins the network; made
  // later, they could include the new element itself as something to keep clear of.
  if (context.Hooks.PlaceElementPresentation)
    for (const TKardonObjectPresentatie* np : node.Presentaties)
      if (np != nullptr && !np->Deleted) DrawnBefore(context, np->Sheet);
  node.ElementLijst.push_back(&element);
  for (TKardonObjectPresentatie* np : node.Presentaties) {
    if (np == nullptr || np->Deleted) continue;
    TElementPresentatie* ep = AddElementPresentation(&element, np->Sheet);
    // The link to the node's presentation is laid before prepare and the placing, so both see a
    // presentation that is tied to its node. The cast relies on a node holding only presentations
    // of this type.
    ep->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(np);
    if (prepare) prepare(*ep);
    if (context.Hooks.PlaceElementPresentation) {
      // Beside its node where that lies on nothing the sheet showed, else where it always went.
      const TSheetTextLayout& drawn = DrawnBefore(context, np->Sheet);
      PlaceElementPresentation(element, *ep, 0, 0,
                               [&](const TElementPresentatie& q) { return IsElementPlaceClear(drawn, element, q); });
    }
    if (context.Hooks.SetDefaultElementTextOffsets) context.Hooks.SetDefaultElementTextOffsets(element, *ep);
  }
  RecordInImportSession(context, uaNieuwObject, &element);
}

void SelectIfVisible(TImportContext& context, TKardonObject& object) {
  // Only ever sets the selection: an object that is not visible keeps the state it had.
  if (TestObjectVisibility(&object, context.Sheet, context.SelecteerMode)) object.Selected = true;
}

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
  // An empty part is found in every text.
  return Utf8LowerCase(text).find(Utf8LowerCase(part)) != std::string::npos;
}

}  // namespace wexa
