#include "core/macro/macrowerkmap.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "core/macro/macrorun_intern.h"
#include "core/model/texthelpers.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

#if __has_include("platform/workbookwriter.h")
#include "platform/workbook.h"
#include "platform/workbook_build.h"
#include "platform/workbookwriter.h"
#define WEXA_MACRO_WORKBOOKS 1
#endif

namespace wexa {

namespace fs = std::filesystem;

#ifdef WEXA_MACRO_WORKBOOKS

struct TMacroWorkbooks::TBook {
  TWritableWorkbook Book;
  std::string File;    // the file it was opened from or saved to; empty for a new book 0
  bool Changed = false;
  bool Lossy = false;  // the file holds what the book cannot keep
  std::uintmax_t Bytes = 0;  // what its cells hold, as counted by the writes
};

TMacroWorkbooks::TMacroWorkbooks() = default;
TMacroWorkbooks::~TMacroWorkbooks() = default;

std::uintmax_t TMacroWorkbooks::HeldBytes() const {
  std::uintmax_t held = 0;
  for (const auto& b : Books)
    if (b) held += b->Bytes;
  return held;
}

namespace {

using TBook = TMacroWorkbooks::TBook;

// The room of a cell beside its text.
constexpr std::uintmax_t macrowerkmapCellBytes = 64;

// What a write into a cell adds to what the book holds: the text beyond the text it
// replaces, and the room of a cell that is new.
void CountWrite(TBook& book, const TWritableSheet& sheet, int32_t col, int32_t row, std::size_t textBytes) {
  const TCellValue old = sheet.Cell(col, row);
  book.Bytes += textBytes + (old.Kind == TCellKind::Empty ? macrowerkmapCellBytes : 0);
  book.Bytes -= std::min<std::uintmax_t>(book.Bytes, old.Text.size());
}

// Writes a table text into a cell as PUT reads it: a Boolean word, a number (not an EAN
// code), else the text.
void PutTableText(TBook& book, TWritableSheet& sheet, int32_t col, int32_t row, const std::string& text) {
  CountWrite(book, sheet, col, row, text.size());
  bool b = false;
  double x = 0;
  if (TryParseBooleanWord(text, b)) sheet.SetBoolean(col, row, b);
  else if (!(text.size() == 18 && text.starts_with("87")) && TryParseFloatText(text, x)) sheet.SetNumber(col, row, x);
  else sheet.SetText(col, row, text);
}

// A number counted from 1 counted from 0; the smallest number stays (it is outside every grid).
int32_t FromZero(int32_t n) { return n > INT32_MIN ? n - 1 : n; }

// A cell position of a block moved by an offset, when the grid of a sheet can hold it.
bool GridPosition(int64_t col, int64_t row, int32_t& c, int32_t& r) {
  if (col < 0 || row < 0 || col >= TWorkbookBuilder::MaxCols || row >= TWorkbookBuilder::MaxRows) return false;
  c = static_cast<int32_t>(col);
  r = static_cast<int32_t>(row);
  return true;
}

// Parameter values of a workbook command, evaluated and rounded in order.
bool Ints(TMacroRun& run, const std::vector<std::string>& p, std::size_t count, int32_t* out, int32_t& error) {
  for (std::size_t i = 0; i < count; ++i)
    if (!run.EvaluateInt(p[i], out[i], error)) return false;
  return true;
}

TBook* NewBookZero() {
  auto* b = new TBook;
  for (int i = 0; i < 3; ++i) b->Book.AddSheet();
  return b;
}

double CellNumber(void* context, int32_t col, int32_t row) {
  const TCellValue v = static_cast<TWritableSheet*>(context)->Cell(col, row);
  return v.Kind == TCellKind::Number || v.Kind == TCellKind::Date || v.Kind == TCellKind::Boolean ? v.Number : 0.0;
}

bool SaveBook(TMacroRun& run, TBook& book, const std::string& name) {
  if (AsciiLowerCase(fs::path(name).extension().string()) == ".xls") return false;
  const std::shared_ptr<const TWritePlace> place = run.ResolveWritePlace(name, TMacroWrite::Workbook);
  if (!place) return false;
  const std::string path = place->Given.string();
  std::error_code ec;
  // Never over a file whose charts, pictures or macros the book would drop.
  if (fs::exists(path, ec)) {
    try {
      if (WorkbookFileWouldLoseContent(ReadFileBytes(path))) return false;
    } catch (const std::exception&) {
      return false;
    }
  }
  try {
    const TWritePlaceHold hold(*place);
    book.Book.Save(place->Given);
  } catch (const std::exception& e) {
    run.LineNotes.push_back(e.what());  // the cause: a full disk, a folder that went read-only
    return false;
  }
  book.File = path;
  book.Changed = false;
  book.Lossy = false;
  return true;
}

}  // namespace

void TMacroRun::Workbook(int32_t code, const std::vector<std::string>& p, int32_t& error) {
  if (!Workbooks) Workbooks = std::make_unique<TMacroWorkbooks>();
  auto& books = Workbooks->Books;
  // OPEN, CLOSE and SAVEAS name their file; the rest work on a sheet of a book.
  if (code == 44) {
    int32_t index = 0;
    if (!EvaluateInt(p[0], index, error)) return;
    if (index < 1 || index > 9) {
      error = macroerr::NummerBuitenBereik;
      return;
    }
    if (books[static_cast<std::size_t>(index)]) {
      error = macroerr::IndexBezet;
      return;
    }
    TTypedValue name;
    if (!EvaluateKind(p[1], vString, name, error)) return;
    const std::string path = ResolveReadPath(name.Txt);
    if (path.empty()) {
      error = macroerr::BestandBestaatNiet;
      return;
    }
    try {
      auto book = std::make_unique<TBook>();
      book->Lossy = WorkbookFileWouldLoseContent(ReadFileBytes(path, TWorkbook::MaxPartBytes * 4));
      const TWorkbook read = TWorkbook::Open(path);
      for (int32_t i = 0; i < read.SheetCount(); ++i)
        read.Sheet(i).ForEachCell([&](int32_t, int32_t, const TCellValue& v) {
          book->Bytes += macrowerkmapCellBytes + v.Text.size();
        });
      // The book a macro works on is one it can save: what it could not hold (a sheet name or
      // a text a workbook may not have, a date beyond its calendar) is said here, at the
      // opening, and not first when the macro saves.
      try {
        book->Book = TWritableWorkbook::FromWorkbook(read);
      } catch (const std::exception& e) {
        throw EWexaError(Vertaal("Werkmap") + " " + path + ": " + e.what());
      }
      book->File = path;
      books[static_cast<std::size_t>(index)] = std::move(book);
    } catch (const std::exception& e) {
      LineNotes.push_back(e.what());  // why: a damaged file, or what the book cannot hold
      error = macroerr::OpenenExcel;
    }
    return;
  }
  if (code == 45) {
    int32_t index = 0;
    if (!EvaluateInt(p[0], index, error)) return;
    if (index < 1 || index > 9) {
      error = macroerr::NummerBuitenBereik;
      return;
    }
    std::unique_ptr<TBook> book = std::move(books[static_cast<std::size_t>(index)]);
    if (book && book->Changed && (book->Lossy || !SaveBook(*this, *book, book->File))) error = macroerr::OpslaanExcel;
    return;
  }
  if (code == 46) {
    int32_t index = 0;
    if (!EvaluateInt(p[0], index, error)) return;
    if (index < 0 || index > 9) {
      error = macroerr::NummerBuitenBereik;
      return;
    }
    TTypedValue name;
    if (!EvaluateKind(p[1], vString, name, error)) return;
    if (index == 0 && !books[0]) books[0].reset(NewBookZero());
    TBook* book = books[static_cast<std::size_t>(index)].get();
    if (book == nullptr) {
      error = macroerr::NietGeopend;
      return;
    }
    if (!SaveBook(*this, *book, name.Txt)) error = macroerr::OpslaanExcel;
    return;
  }
  if (code == 36) {
    TTypedValue v;
    EvaluateKind(p[0], vBoolean, v, error);  // the run's own book has no screen to update
    return;
  }
  if (code == 37) {  // PUT(array, r1, c1, r2, c2, book, sheet, row, col)
    int32_t v[9];
    if (!Ints(*this, p, 9, v, error)) return;
    if (v[0] < 1 || v[0] > 9 || v[5] < 0 || v[5] > 9) {
      error = macroerr::NummerBuitenBereik;
      return;
    }
    if (v[5] == 0 && !books[0]) books[0].reset(NewBookZero());
    TBook* book = books[static_cast<std::size_t>(v[5])].get();
    if (book == nullptr) {
      error = macroerr::NietGeopend;
      return;
    }
    const TMacroTable& t = Tables[static_cast<std::size_t>(v[0])];
    try {
      TWritableSheet& sheet = book->Book.Sheet(FromZero(v[6]));
      // Only the cells the table holds within the block are written: the block is walked
      // through the table, never through its own rows and columns, which may be any numbers.
      const int64_t lastRow = std::min<int64_t>(v[3], static_cast<int64_t>(t.size()) - 1);
      for (int64_t r = std::max<int64_t>(v[1], 0); r <= lastRow; ++r) {
        const std::vector<std::string>& line = t[static_cast<std::size_t>(r)];
        const int64_t lastCol = std::min<int64_t>(v[4], static_cast<int64_t>(line.size()) - 1);
        for (int64_t c = std::max<int64_t>(v[2], 0); c <= lastCol; ++c) {
          Pace();
          int32_t col = 0;
          int32_t row = 0;
          if (!GridPosition(int64_t{v[8]} + c - v[2] - 1, int64_t{v[7]} + r - v[1] - 1, col, row)) {
            error = macroerr::Werkblad;
            return;
          }
          PutTableText(*book, sheet, col, row, line[static_cast<std::size_t>(c)]);
          book->Changed = true;
        }
      }
    } catch (const std::exception&) {
      error = macroerr::Werkblad;
    }
    return;
  }
  // Commands on a sheet: the book index (ADDSHEETS with one parameter: book 0).
  int32_t index = 0;
  std::size_t first = 0;
  if (!(code == 31 && p.size() == 1)) {
    if (!EvaluateInt(p[0], index, error)) return;
    first = 1;
  }
  if (index < 0 || index > 9) {
    error = macroerr::NummerBuitenBereik;
    return;
  }
  if (index == 0 && !books[0]) books[0].reset(NewBookZero());
  TBook* book = books[static_cast<std::size_t>(index)].get();
  if (book == nullptr) {
    error = macroerr::NietGeopend;
    return;
  }
  try {
    switch (code) {
      case 31: {
        int32_t n = 0;
        if (!EvaluateInt(p[first], n, error)) return;
        if (n < 0 || n > 255) {
          error = macroerr::NummerBuitenBereik;
          return;
        }
        for (int32_t i = 0; i < n; ++i) book->Book.AddSheet();
        return;
      }
      case 34:
        AssignLiteralText(p[1], std::to_string(book->Book.SheetCount()), error);
        return;
      default: break;
    }
    int32_t sheetNr = 0;
    if (!EvaluateInt(p[1], sheetNr, error)) return;
    TWritableSheet& sheet = book->Book.Sheet(FromZero(sheetNr));
    switch (code) {
      case 20: {
        TTypedValue title;
        if (!EvaluateKind(p[2], vString, title, error)) return;
        book->Book.RenameSheet(FromZero(sheetNr), Utf8Left(title.Txt, 31));
        book->Changed = true;
        return;
      }
      case 33:
        AssignLiteralText(p[2], "'" + sheet.Name() + "'", error);
        return;
      case 35:
        sheet.Clear();
        return;
      case 21: case 22: {
        int32_t rc[2];
        if (!EvaluateInt(p[2], rc[0], error) || !EvaluateInt(p[3], rc[1], error)) return;
        const int32_t row = FromZero(rc[0]);
        const int32_t col = FromZero(rc[1]);
        if (code == 22) {
          if (row < 0 || col < 0) {
            error = macroerr::Werkblad;
            return;
          }
          AssignLiteralText(p[4], sheet.CellText(col, row), error);
          return;
        }
        TTypedValue v;
        if (!Evaluate(p[4], v, error)) return;
        CountWrite(*book, sheet, col, row, v.ValueType == vString ? v.Txt.size() : 16);
        switch (v.ValueType) {
          case vBoolean: sheet.SetBoolean(col, row, v.Bool); break;
          case vReal: sheet.SetNumber(col, row, v.Real); break;
          case vString:
            if (v.Txt.starts_with("=")) {
              // A formula is computed here and its value written, never the formula itself.
              double x = 0;
              if (!EvaluateMacroCellFormula(v.Txt, &CellNumber, &sheet, x)) {
                error = macroerr::Werkblad;
                return;
              }
              sheet.SetNumber(col, row, x);
            } else {
              sheet.SetText(col, row, v.Txt);
            }
            break;
          default: sheet.SetText(col, row, MacroValueText(v)); break;
        }
        book->Changed = true;
        return;
      }
      case 38: {  // GET(book, sheet, r1, c1, r2, c2, array, row, col)
        int32_t v[7];
        if (!Ints(*this, std::vector<std::string>(p.begin() + 2, p.end()), 7, v, error)) return;
        if (v[4] < 1 || v[4] > 9) {
          error = macroerr::NummerBuitenBereik;
          return;
        }
        if (v[2] < v[0] || v[3] < v[1] || v[0] < 1 || v[1] < 1) {
          error = macroerr::Werkblad;
          return;
        }
        const int64_t lastRow = static_cast<int64_t>(v[5]) + v[2] - v[0];
        const int64_t lastCol = static_cast<int64_t>(v[6]) + v[3] - v[1];
        if (v[5] < 0 || v[6] < 0 || lastRow > MacroMaxTableRow || lastCol > MacroMaxTableColumn) {
          error = macroerr::NummerBuitenBereik;
          return;
        }
        TMacroTable& t = Tables[static_cast<std::size_t>(v[4])];
        std::size_t extra = 0;
        for (int64_t r = v[5]; r <= lastRow; ++r) {
          const std::size_t have = static_cast<std::size_t>(r) < t.size() ? t[static_cast<std::size_t>(r)].size() : 0;
          if (static_cast<std::size_t>(lastCol + 1) > have) extra += static_cast<std::size_t>(lastCol + 1) - have;
        }
        if (TableCells + extra > MacroMaxTableCells) {
          error = macroerr::NummerBuitenBereik;
          return;
        }
        TableCells += extra;
        // The cells are counted before they are made: a block past the run's bound stops here.
        CheckLimits();
        if (t.size() < static_cast<std::size_t>(lastRow + 1)) t.resize(static_cast<std::size_t>(lastRow + 1));
        for (int64_t r = v[5]; r <= lastRow; ++r) {
          auto& line = t[static_cast<std::size_t>(r)];
          if (line.size() < static_cast<std::size_t>(lastCol + 1)) line.resize(static_cast<std::size_t>(lastCol + 1));
        }
        for (int32_t r = v[0]; r <= v[2]; ++r)
          for (int32_t c = v[1]; c <= v[3]; ++c) {
            Pace();
            std::string& cell = t[static_cast<std::size_t>(v[5] + r - v[0])][static_cast<std::size_t>(v[6] + c - v[1])];
            std::string text = sheet.CellText(c - 1, r - 1);
            TableBytes += text.size();
            TableBytes -= std::min<std::uintmax_t>(TableBytes, cell.size());
            cell = std::move(text);
          }
        return;
      }
      default: break;
    }
    // The formatting commands and COPY: a range of the sheet.
    int32_t box[4];
    for (int i = 0; i < 4; ++i)
      if (!EvaluateInt(p[static_cast<std::size_t>(2 + i)], box[i], error)) return;
    const TCellRange range{FromZero(box[1]), FromZero(box[0]), FromZero(box[3]), FromZero(box[2])};
    switch (code) {
      case 23: sheet.FormatRange(range, [](TCellStyle& s) { s.Bold = true; }); break;
      case 24: sheet.AutoFitColumns(range); break;
      case 28: if (index == 0) sheet.SetBorderAround(range); break;
      case 29: sheet.Merge(range); break;
      case 25: case 27: {
        TTypedValue colour;
        if (!EvaluateKind(p[6], vReal, colour, error)) return;
        const TColor c = MacroColour(colour.Real);
        if (code == 25) sheet.FormatRange(range, [c](TCellStyle& s) { s.FontColour = c; });
        else sheet.FormatRange(range, [c](TCellStyle& s) { s.FillColour = c; });
        break;
      }
      case 26: {
        TTypedValue a;
        if (!EvaluateKind(p[6], vReal, a, error)) return;
        int32_t code26 = 0;
        RoundMacroInt(std::fabs(a.Real), code26);
        const int32_t v = code26 / 10;
        const int32_t h = code26 % 10;
        if (code26 > 33 || v > 3 || h > 3) break;
        sheet.FormatRange(range, [v, h](TCellStyle& s) {
          if (v == 1) s.Vertical = TVerticalAlignment::Top;
          if (v == 2) s.Vertical = TVerticalAlignment::Centre;
          if (v == 3) s.Vertical = TVerticalAlignment::Bottom;
          if (h == 1) s.Horizontal = THorizontalAlignment::Left;
          if (h == 2) s.Horizontal = THorizontalAlignment::Centre;
          if (h == 3) s.Horizontal = THorizontalAlignment::Right;
        });
        break;
      }
      case 30: {
        if (index != 0) break;
        int32_t kind = 0, op = 0, font = 0, fill = 0;
        TTypedValue formula;
        if (!EvaluateInt(p[6], kind, error) || !EvaluateInt(p[7], op, error) ||
            !EvaluateKind(p[8], vString, formula, error) || !EvaluateInt(p[9], font, error) ||
            !EvaluateInt(p[10], fill, error))
          return;
        TConditionalFormat f;
        f.Range = range;
        kind = std::abs(kind);
        op = std::abs(op);
        if (kind != 1 && kind != 2) {
          error = macroerr::WaardeBuitenBereik;
          return;
        }
        f.Kind = kind == 2 ? TConditionKind::Expression : TConditionKind::CellValue;
        if (kind == 1) {
          if (op < 1 || op > 8) {
            error = macroerr::WaardeBuitenBereik;
            return;
          }
          static constexpr TConditionOperator ops[8] = {
              TConditionOperator::Between, TConditionOperator::NotBetween, TConditionOperator::Equal,
              TConditionOperator::NotEqual, TConditionOperator::Greater, TConditionOperator::Less,
              TConditionOperator::GreaterOrEqual, TConditionOperator::LessOrEqual};
          f.Operator = ops[op - 1];
        }
        f.Formula1 = formula.Txt;
        if (MacroColour(font) != 0) f.FontColour = MacroColour(font);
        if (MacroColour(fill) != 0) f.FillColour = MacroColour(fill);
        sheet.AddConditionalFormat(f);
        break;
      }
      case 32: {  // COPY into book 0 at sheet NaarBlad, row, column
        int32_t to[3];
        for (int i = 0; i < 3; ++i)
          if (!EvaluateInt(p[static_cast<std::size_t>(6 + i)], to[i], error)) return;
        if (!books[0]) books[0].reset(NewBookZero());
        TBook& targetBook = *books[0];
        TWritableSheet& target = targetBook.Book.Sheet(FromZero(to[0]));
        if (range.FirstRow > range.LastRow || range.FirstCol > range.LastCol) return;
        // The block lands whole on the target sheet or not at all.
        int32_t firstCol = 0, firstRow = 0, lastCol = 0, lastRow = 0;
        if (!GridPosition(int64_t{to[2]} - 1, int64_t{to[1]} - 1, firstCol, firstRow) ||
            !GridPosition(int64_t{firstCol} + range.LastCol - range.FirstCol,
                          int64_t{firstRow} + range.LastRow - range.FirstRow, lastCol, lastRow)) {
          error = macroerr::Werkblad;
          return;
        }
        // The block is walked by the cells the two sheets hold, however large it is: the
        // source's values are taken first (the target may be the same sheet), the target's
        // values where the source has none are emptied, and the values are written.
        struct TValueAt {
          int32_t Col, Row;
          TCellValue Value;
        };
        std::vector<TValueAt> values;
        sheet.ForEachValueIn(range, [&](int32_t c, int32_t r, const TCellValue& v) {
          Pace();
          values.push_back({c - range.FirstCol + firstCol, r - range.FirstRow + firstRow, v});
        });
        std::vector<std::pair<int32_t, int32_t>> emptied;
        target.ForEachValueIn({firstCol, firstRow, lastCol, lastRow}, [&](int32_t c, int32_t r, const TCellValue&) {
          Pace();
          emptied.emplace_back(c, r);
        });
        for (const auto& [c, r] : emptied) {
          CountWrite(targetBook, target, c, r, 0);
          target.SetEmpty(c, r);
        }
        for (const TValueAt& x : values) {
          Pace();
          CountWrite(targetBook, target, x.Col, x.Row, x.Value.Text.size());
          switch (x.Value.Kind) {
            case TCellKind::Number: target.SetNumber(x.Col, x.Row, x.Value.Number); break;
            case TCellKind::Date: target.SetDate(x.Col, x.Row, x.Value.Number); break;
            case TCellKind::Boolean: target.SetBoolean(x.Col, x.Row, x.Value.Number != 0); break;
            case TCellKind::Text: case TCellKind::Error: target.SetText(x.Col, x.Row, x.Value.Text); break;
            case TCellKind::Empty: break;
          }
        }
        targetBook.Changed = true;
        return;
      }
      default: return;
    }
    book->Changed = true;
  } catch (const std::exception&) {
    error = macroerr::Werkblad;
  }
}

void TMacroRun::FinishWorkbooks() {
  if (!Workbooks || !Workbooks->Books[0] || !Workbooks->Books[0]->Changed) return;
  TBook& book = *Workbooks->Books[0];
  // The run's own book would be lost unsaved: the user may keep it.
  TFileChoice choice;
  choice.Title = Vertaal("Opslaan als");
  choice.Filter = Vertaal("Excel-werkmap (*.xlsx)") + "|*.xlsx";
  choice.DefaultExt = "xlsx";
  choice.InitialDir = Folder;
  choice.MustExist = false;
  std::string path;
  if (!UI().ChooseSaveFile(choice, path) || path.empty()) return;
  try {
    book.Book.Save(path);
  } catch (const std::exception& e) {
    UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
    return;
  }
  book.Changed = false;
  if (Hooks.OpenDocument) Hooks.OpenDocument(path);
}

#else

// This build has no workbook writer: the workbook commands cannot run.
struct TMacroWorkbooks::TBook {};

TMacroWorkbooks::TMacroWorkbooks() = default;
TMacroWorkbooks::~TMacroWorkbooks() = default;
std::uintmax_t TMacroWorkbooks::HeldBytes() const { return 0; }

void TMacroRun::Workbook(int32_t code, const std::vector<std::string>& p, int32_t& error) {
  (void)code;
  (void)p;
  // Said once a run, as a book that cannot be started is.
  if (Workbooks) return;
  Workbooks = std::make_unique<TMacroWorkbooks>();
  error = macroerr::OpstartenExcel;
}

void TMacroRun::FinishWorkbooks() {}

#endif

}  // namespace wexa
