// Workbook sheets and cells, the choice between the xlsx and xls readers, and
// the texts of cells.
#include "platform/workbook.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/workbook_build.h"

namespace wexa {

// ---------------------------------------------------------------- texts

std::string KolomLetters(std::int32_t n) {
  // 18278 is 26 + 676 + 17576, the last column with three letters, "ZZZ". Letters have no zero
  // digit, hence the n - 1 and the extra - 1 for the higher places: 28 gives "AB", 703 gives
  // "AAA".
  if (n < 1 || n > 18278) return {};
  std::string s;
  if (n <= 26) {
    s += static_cast<char>('A' + n - 1);
  } else if (n <= 702) {
    s += static_cast<char>('A' + ((n - 1) / 26 - 1) % 26);
    s += static_cast<char>('A' + (n - 1) % 26);
  } else {
    s += static_cast<char>('A' + (n - 27) / 676 - 1);
    s += static_cast<char>('A' + ((n - 1) / 26 - 1) % 26);
    s += static_cast<char>('A' + (n - 1) % 26);
  }
  return s;
}

// Takes positions from 0: column 27, row 0 is "AB1". The row is widened before adding 1, so the
// largest 32-bit row does not overflow. A negative column leaves the row number alone.
std::string WorkbookCellName(std::int32_t col, std::int32_t row) {
  return KolomLetters(col + 1) + std::to_string(static_cast<std::int64_t>(row) + 1);
}

std::string WorkbookNumberText(double value) {
  // Also turns negative zero into "0" instead of "-0".
  if (value == 0.0 || !std::isfinite(value)) return "0";
  // 64 characters hold the longest shortest-form text in either notation, so the error code of
  // to_chars is not looked at.
  std::array<char, 64> buf{};
  const double mag = std::fabs(value);
  // Plain notation where a reader of the sheet would expect it, the exponent
  // only for very small and very large magnitudes; both round-trip exactly.
  const auto fmt = (mag >= 1e-5 && mag < 1e15) ? std::chars_format::fixed : std::chars_format::scientific;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, fmt);
  return std::string(buf.data(), res.ptr);
}

// ---------------------------------------------------------------- days

namespace {

// Wants exactly count digits. pos and out change only on success, so a failed attempt leaves the
// caller's position where it was.
bool WorkbookReadDigits(std::string_view s, std::size_t& pos, std::size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += count;
  out = v;
  return true;
}

// Moves pos only on a match, which lets callers try optional separators one after another.
bool WorkbookReadChar(std::string_view s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// HH:MM[:SS[.fff]] at pos.
bool WorkbookReadTime(std::string_view s, std::size_t& pos, double& time) {
  int h = 0, m = 0, sec = 0, msec = 0;
  if (!WorkbookReadDigits(s, pos, 2, h) || !WorkbookReadChar(s, pos, ':') || !WorkbookReadDigits(s, pos, 2, m))
    return false;
  if (WorkbookReadChar(s, pos, ':')) {
    if (!WorkbookReadDigits(s, pos, 2, sec)) return false;
    if (WorkbookReadChar(s, pos, '.')) {
      const std::size_t start = pos;
      double scale = 100.0, ms = 0.0;
      // The first digit is worth 100 ms and each next one a tenth of that: ".25" gives 200 + 50 =
      // 250. Digits past the third only affect rounding; ".9996" rounds to 1000 and is held at
      // 999, as there is no carry into the seconds.
      for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos, scale /= 10.0) ms += (s[pos] - '0') * scale;
      if (pos == start) return false;
      msec = std::min(999, static_cast<int>(std::lround(ms)));
    }
  }
  return TryEncodeTime(h, m, sec, msec, time);
}

}  // namespace

// Accepts a date, a date with a time, or a time alone, and sets days only when the whole text
// fits.
bool ParseWorkbookIsoDateTime(std::string_view text, double& days) {
  std::string_view s = text;
  // The zone mark is dropped without any conversion; the clock time is taken as written.
  if (!s.empty() && (s.back() == 'Z' || s.back() == 'z')) s.remove_suffix(1);
  std::size_t pos = 0;
  double result = 0.0;
  // A colon as third character tells a bare time, "12:30", from a date, "2024-05-01".
  if (s.size() >= 3 && s[2] == ':') {
    if (!WorkbookReadTime(s, pos, result)) return false;
  } else {
    int y = 0, mo = 0, d = 0;
    if (!WorkbookReadDigits(s, pos, 4, y) || !WorkbookReadChar(s, pos, '-') || !WorkbookReadDigits(s, pos, 2, mo) ||
        !WorkbookReadChar(s, pos, '-') || !WorkbookReadDigits(s, pos, 2, d) || !TryEncodeDate(y, mo, d, result))
      return false;
    if (WorkbookReadChar(s, pos, 'T') || WorkbookReadChar(s, pos, ' ')) {
      double time = 0.0;
      if (!WorkbookReadTime(s, pos, time)) return false;
      result = ComposeDateTime(result, time);
    }
  }
  // Anything left over, such as an offset "+02:00", makes the text invalid.
  if (pos != s.size()) return false;
  days = result;
  return true;
}

// ---------------------------------------------------------------- date formats

bool BuiltInDateFormat(std::uint64_t id) {
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// Looks for a date or time letter outside literal parts. "[h]:mm" is a date format; "[Red]0.00" is
// not, because the bracketed part is skipped, though its d alone would count. An unclosed quote or
// bracket gives false.
bool DateFormatCode(std::string_view code) {
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      const auto close = code.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (c == '\\' || c == '_' || c == '*') {
      // The character after these signs is literal or padding, so the d in "0\d" does not count.
      ++i;
    } else if (c == '[') {
      const auto close = code.find(']', i + 1);
      if (close == std::string_view::npos) return false;
      const std::string_view tag = code.substr(i + 1, close - i - 1);
      // Brackets holding only h, m or s mean elapsed time, such as "[h]"; other brackets hold
      // colours, conditions or locales.
      if (!tag.empty() && tag.find_first_not_of("hHmMsS") == std::string_view::npos) return true;
      i = close;
    } else if (std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The result counts days from 30 December 1899 as 0. The 1900 system includes a 29 February 1900
// that never existed, serial 60, so earlier serials lag a day: serial 1, 1 January 1900, becomes
// 2, while 61 stays 61. Below 1 there is only a time, which stays too. In the 1904 system serial 0
// is 1 January 1904, day 1462.
double SerialToDays(double serial, bool date1904) {
  if (date1904) return serial + 1462.0;
  if (serial >= 1.0 && serial < 60.0) return serial + 1.0;
  return serial;
}

// ---------------------------------------------------------------- sheet

const TWorksheet::Stored* TWorksheet::Find(std::int32_t col, std::int32_t row) const {
  // Negative positions are turned away before the casts to unsigned. An empty sheet has -1 as its
  // last row and column, so every position fails here.
  if (col < 0 || row < 0 || col > lastCol_ || row > lastRow_) return nullptr;
  const auto key = std::make_pair(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(col));
  // The binary search relies on cells_ being ordered by row, then column, with one cell per place,
  // as EndSheet leaves them.
  const auto it = std::lower_bound(cells_.begin(), cells_.end(), key, [](const Stored& c, const auto& k) {
    return std::make_pair(c.Row, static_cast<std::uint32_t>(c.Col)) < k;
  });
  // lower_bound gives the first cell not before the key, which may be a cell at another place.
  if (it == cells_.end() || it->Row != key.first || it->Col != key.second) return nullptr;
  return &*it;
}

// Text and error cells store an index into the text pool shared by the sheets; the other kinds
// carry their value in Number.
TCellValue TWorksheet::ValueOf(const Stored& c) const {
  TCellValue v;
  v.Kind = c.Kind;
  if (c.Kind == TCellKind::Text || c.Kind == TCellKind::Error)
    v.Text = texts_->at(c.Str);
  else
    v.Number = c.Number;
  return v;
}

TCellValue TWorksheet::Cell(std::int32_t col, std::int32_t row) const {
  const Stored* c = Find(col, row);
  return c ? ValueOf(*c) : TCellValue();
}

std::string TWorksheet::CellText(std::int32_t col, std::int32_t row) const {
  const Stored* c = Find(col, row);
  if (!c) return {};
  // Takes the text straight from the pool, with the same result as WorkbookCellText but without
  // building a TCellValue first.
  if (c->Kind == TCellKind::Text || c->Kind == TCellKind::Error) return texts_->at(c->Str);
  return WorkbookCellText(ValueOf(*c));
}

// A date comes out as its day number, not as a calendar date: 45292.5 gives "45292.5".
std::string WorkbookCellText(const TCellValue& value) {
  switch (value.Kind) {
    case TCellKind::Text:
    case TCellKind::Error:
      return value.Text;
    case TCellKind::Boolean:
      return value.Number != 0.0 ? "TRUE" : "FALSE";
    case TCellKind::Number:
    case TCellKind::Date:
      return WorkbookNumberText(value.Number);
    case TCellKind::Empty:
      break;
  }
  return {};
}

// Visits stored cells only, by row and then column. The value passed to visit is a temporary that
// ends with the call, so a visitor copies what it wants to keep.
void TWorksheet::ForEachCell(
    const std::function<void(std::int32_t col, std::int32_t row, const TCellValue& value)>& visit) const {
  for (const Stored& c : cells_) visit(static_cast<std::int32_t>(c.Col), static_cast<std::int32_t>(c.Row), ValueOf(c));
}

// ---------------------------------------------------------------- builder

TWorkbookBuilder::TWorkbookBuilder(std::string file)
    : file_(std::move(file)), texts_(std::make_shared<std::vector<std::string>>()) {}

// Returns the text's index in the pool. Texts added first to a new builder get 0, 1, 2 and so on,
// which WorkbookFromCellBytes relies on for the indexes in its cells.
std::uint32_t TWorkbookBuilder::AddSharedText(std::string text) {
  // A shared text costs memory as a cell does, whether or not a cell uses it.
  if (++cellCount_ > TWorkbook::MaxCells) Fail("de werkmap heeft te veel cellen");
  return AddPooledText(std::move(text));
}

// Refuses an announced count before any of it is read. Nothing is added to cellCount_ here; the
// Add calls that follow do that, so items are not counted twice.
void TWorkbookBuilder::ExpectMore(std::int64_t count) {
  if (count < 0 || cellCount_ + count > TWorkbook::MaxCells) Fail("de werkmap heeft te veel cellen");
}

// Does not touch cellCount_, so the limit is the caller's to apply.
std::uint32_t TWorkbookBuilder::AddPooledText(std::string text) {
  texts_->push_back(RepairUtf8(text));
  return static_cast<std::uint32_t>(texts_->size() - 1);
}

// All sheets share one text pool, so an index holds across the workbook. A sheet still open is
// discarded here, hence EndSheet has to come before the next BeginSheet.
void TWorkbookBuilder::BeginSheet(std::string name) {
  sheet_ = TWorksheet();
  sheet_.name_ = RepairUtf8(name);
  sheet_.texts_ = texts_;
  inSheet_ = true;
}

// The limit covers the whole workbook, and cells that EndSheet later drops as duplicates count as
// well.
void TWorkbookBuilder::Add(TWorksheet::Stored cell) {
  if (++cellCount_ > TWorkbook::MaxCells) Fail("de werkmap heeft te veel cellen");
  sheet_.cells_.push_back(cell);
}

void TWorkbookBuilder::AddNumber(std::int32_t col, std::int32_t row, TCellKind kind, double value) {
  // Checked before the casts below, which would otherwise wrap a negative row or cut a column down
  // to 16 bits.
  if (col < 0 || col >= MaxCols || row < 0 || row >= MaxRows) FailSheet("cel buiten het blad");
  if (!std::isfinite(value)) FailCell(col, row, "geen geldig getal");
  Add({static_cast<std::uint32_t>(row), static_cast<std::uint16_t>(col), kind, value, 0});
}

void TWorkbookBuilder::AddPooled(std::int32_t col, std::int32_t row, TCellKind kind, std::uint32_t textIndex) {
  if (col < 0 || col >= MaxCols || row < 0 || row >= MaxRows) FailSheet("cel buiten het blad");
  // Comes before the pool is indexed. The pool only grows, so an index accepted here stays valid
  // for ValueOf.
  if (textIndex >= texts_->size()) FailCell(col, row, "verwijzing naar een tekst die niet bestaat");
  // An empty text is no value: the cell reads as empty and does not extend the sheet.
  if ((*texts_)[textIndex].empty()) return;
  Add({static_cast<std::uint32_t>(row), static_cast<std::uint16_t>(col), kind, 0.0, textIndex});
}

void TWorkbookBuilder::EndSheet() {
  auto& cells = sheet_.cells_;
  // The sort has to be stable: cells at one place keep the order they were added in, so if B2 is
  // added as 1 and later as 5, the 5 comes last and replaces the 1.
  std::stable_sort(cells.begin(), cells.end(), [](const TWorksheet::Stored& a, const TWorksheet::Stored& b) {
    return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
  });
  // Of two cells at one place the later one counts.
  std::vector<TWorksheet::Stored> unique;
  unique.reserve(cells.size());
  for (const auto& c : cells) {
    if (!unique.empty() && unique.back().Row == c.Row && unique.back().Col == c.Col)
      unique.back() = c;
    else
      unique.push_back(c);
  }
  cells.swap(unique);
  cells.shrink_to_fit();
  // Ordering by row puts the last row at the end, but the widest column can be in any row and
  // needs the loop.
  sheet_.lastRow_ = cells.empty() ? -1 : static_cast<std::int32_t>(cells.back().Row);
  sheet_.lastCol_ = -1;
  for (const auto& c : cells) sheet_.lastCol_ = std::max<std::int32_t>(sheet_.lastCol_, c.Col);
  book_.sheets_.push_back(std::move(sheet_));
  sheet_ = TWorksheet();
  inSheet_ = false;
}

// Closes a sheet left open, then moves the workbook out, so the builder is used up after this
// call.
TWorkbook TWorkbookBuilder::Finish() {
  if (inSheet_) EndSheet();
  return std::move(book_);
}

namespace {

// The reason is the Dutch key for Vertaal, so rewording it at a call also changes what the
// dictionary must contain. The detail is added untranslated.
std::string WorkbookReason(const char* reason, const std::string& detail) {
  std::string s = Vertaal(reason);
  if (!detail.empty()) s += " (" + detail + ")";
  return s;
}

}  // namespace

// Always throws; callers count on that and have no path for going on after a failure.
void TWorkbookBuilder::Fail(const char* reason, const std::string& detail) const {
  throw EWexaError(Vertaal("Werkmap") + " " + file_ + ": " + WorkbookReason(reason, detail));
}

void TWorkbookBuilder::FailSheet(const char* reason, const std::string& detail) const {
  throw EWexaError(Vertaal("Werkmap") + " " + file_ + ", " + Vertaal("blad") + " \"" + sheet_.name_ +
                   "\": " + WorkbookReason(reason, detail));
}

void TWorkbookBuilder::FailCell(std::int32_t col, std::int32_t row, const char* reason,
                                const std::string& detail) const {
  throw EWexaError(Vertaal("Werkmap") + " " + file_ + ", " + Vertaal("blad") + " \"" + sheet_.name_ + "\", " +
                   Vertaal("cel") + " " + WorkbookCellName(col, row) + ": " + WorkbookReason(reason, detail));
}

// ---------------------------------------------------------------- open

TWorkbook TWorkbook::Open(const std::filesystem::path& file) {
  const std::string name = file.string();
  // This builder only words the failures below; FromBytes makes its own for the reading.
  TWorkbookBuilder builder(name);
  std::error_code ec;
  // With ec these calls do not throw: a failed check reads as false and becomes one of the
  // builder's messages.
  if (!std::filesystem::exists(file, ec)) builder.Fail("het bestand bestaat niet");
  if (!std::filesystem::is_regular_file(file, ec)) builder.Fail("geen gewoon bestand");
  const std::optional<std::uintmax_t> size = FileSizeBytes(file);
  // An unknown size passes; the limit given to ReadFileBytes then applies.
  if (size && *size > static_cast<std::uintmax_t>(MaxFileBytes)) builder.Fail("het bestand is te groot");
  // The file is read once, within its bound; both readers work on these bytes.
  std::string bytes;
  try {
    bytes = ReadFileBytes(file, static_cast<std::uintmax_t>(MaxFileBytes));
  } catch (const EWexaError& e) {
    builder.Fail("het bestand kan niet gelezen worden", e.what());
  }
  return FromBytes(file, bytes);
}

// The first bytes choose the reader, not the file's extension. The size is tested here too,
// because this function can be called without Open.
TWorkbook TWorkbook::FromBytes(const std::filesystem::path& file, const std::string& bytes) {
  TWorkbookBuilder builder(file.string());
  if (bytes.size() > static_cast<std::uintmax_t>(MaxFileBytes)) builder.Fail("het bestand is te groot");
  static constexpr std::string_view kZip("PK\x03\x04", 4);
  static constexpr std::string_view kOle("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  // compare accepts a text shorter than the signature and simply finds it unequal, so an empty or
  // tiny file ends at the last branch.
  if (bytes.compare(0, kZip.size(), kZip) == 0)
    ReadXlsxWorkbook(bytes, builder);
  else if (bytes.compare(0, kOle.size(), kOle) == 0)
    ReadXlsWorkbook(bytes, builder);
  else
    builder.Fail("geen werkmap (xlsx of xls)");
  return builder.Finish();
}

// ---------------------------------------------------------------- cells as bytes

// The compact form of a workbook's cells (see WorkbookCellBytes). Little-endian throughout:
//   texts:  count (u32), then each text as its length (u32) and its bytes
//   sheets: count (u32), then each sheet as its name (a text), its cell count (u32) and its
//           cells by row and column: row (u32), column (u16), kind (u8), then the number's
//           bits (u64) or, for a text or error cell, the index of its text (u32).
namespace workbook_cells {

// Writes the lowest byte first, whatever the machine's own order: 0x0102 in two bytes is 02 01.
// Higher bits that do not fit are dropped.
void PutUnsigned(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, const std::string& text) {
  PutUnsigned(out, text.size(), 4);
  out += text;
}

// These kinds are written with a 4-byte text index, the others with 8 bytes. The switch in
// WorkbookFromCellBytes has to make the same division, or all later fields shift.
bool HoldsText(TCellKind kind) { return kind == TCellKind::Text || kind == TCellKind::Error; }

// Reads the form from the front; every shortfall or impossible value fails through the builder,
// so that the message names the file.
class TCellBytesReader {
 public:
  // Keeps a view and a reference, so the bytes and the builder must outlive the reader.
  TCellBytesReader(std::string_view bytes, const TWorkbookBuilder& builder) : rest_(bytes), builder_(builder) {}

  std::uint64_t Unsigned(int bytes) {
    Need(static_cast<std::size_t>(bytes));
    std::uint64_t value = 0;
    // The cast to unsigned char comes first; a byte of 0x80 or more would otherwise be
    // sign-extended where char is signed and set all higher bits.
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
    rest_.remove_prefix(static_cast<std::size_t>(bytes));
    return value;
  }
  // A count of items of at least itemBytes each: never more than the bytes left can hold.
  std::uint32_t Count(std::size_t itemBytes) {
    const auto count = static_cast<std::uint32_t>(Unsigned(4));
    // Dividing avoids a product that could overflow. With 20 bytes left and 11 per item, a count
    // of 2 is already refused, before a loop starts on it.
    if (count > rest_.size() / itemBytes) Damaged();
    return count;
  }
  std::string Text() {
    // Count(1) ensures that the announced length is really there, so substr returns the full text.
    const std::uint32_t length = Count(1);
    std::string text(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return text;
  }
  bool AtEnd() const { return rest_.empty(); }
  [[noreturn]] void Damaged() const { builder_.Fail("de opgeslagen cellen zijn beschadigd"); }

 private:
  void Need(std::size_t bytes) const {
    if (rest_.size() < bytes) Damaged();
  }
  std::string_view rest_;
  const TWorkbookBuilder& builder_;
};

// A number cell takes 15 bytes, a text cell 11. The bound must use the smaller size, or a sheet
// full of text cells would be refused.
constexpr std::size_t CellBytesMin = 4 + 2 + 1 + 4;  // a text cell, the smallest

}  // namespace workbook_cells

std::string WorkbookCellBytes(const TWorkbook& workbook) {
  using namespace workbook_cells;
  // The texts of the cells, each once.
  std::vector<const std::string*> texts;
  std::unordered_map<std::string, std::uint32_t> indexOf;
  // The sheets are built apart because the text list stands in front of them and is complete only
  // after the last cell.
  std::string sheets;
  PutUnsigned(sheets, static_cast<std::uint64_t>(workbook.SheetCount()), 4);
  for (std::int32_t i = 0; i < workbook.SheetCount(); ++i) {
    const TWorksheet& sheet = workbook.Sheet(i);
    PutText(sheets, sheet.Name());
    // Gathered separately since the count is written before the cells and is known only after the
    // visit.
    std::string cells;
    std::uint64_t count = 0;
    sheet.ForEachCell([&](std::int32_t col, std::int32_t row, const TCellValue& value) {
      PutUnsigned(cells, static_cast<std::uint32_t>(row), 4);
      PutUnsigned(cells, static_cast<std::uint16_t>(col), 2);
      // The kind's numeric value becomes part of the stored form, so reordering TCellKind would
      // change how saved cells read back.
      PutUnsigned(cells, static_cast<std::uint8_t>(value.Kind), 1);
      if (HoldsText(value.Kind)) {
        // A new text gets the next free index, a known one keeps its own: "ja", "nee", "ja" are
        // written as 0, 1, 0.
        const auto [at, added] = indexOf.try_emplace(value.Text, static_cast<std::uint32_t>(texts.size()));
        // Points at the map's own key; an unordered_map keeps its elements in place when it grows,
        // so the pointer stays valid until the texts are written.
        if (added) texts.push_back(&at->first);
        PutUnsigned(cells, at->second, 4);
      } else {
        // Storing the bits brings back exactly the same number, with no rounding through text.
        PutUnsigned(cells, std::bit_cast<std::uint64_t>(value.Number), 8);
      }
      ++count;
    });
    PutUnsigned(sheets, count, 4);
    sheets += cells;
  }
  std::string out;
  PutUnsigned(out, texts.size(), 4);
  for (const std::string* text : texts) PutText(out, *text);
  return out + sheets;
}

// Reads the fields in the order WorkbookCellBytes writes them and feeds them to the builder, so
// stored cells meet the same limits as those added by other readers.
TWorkbook WorkbookFromCellBytes(const std::filesystem::path& file, std::string_view bytes) {
  using namespace workbook_cells;
  TWorkbookBuilder builder(file.string());
  TCellBytesReader reader(bytes, builder);
  // Even an empty text takes the 4 bytes of its length.
  const std::uint32_t texts = reader.Count(4);
  builder.ExpectMore(texts);
  for (std::uint32_t i = 0; i < texts; ++i) builder.AddSharedText(reader.Text());
  // A sheet takes at least 8 bytes: the length of its name and its cell count.
  const std::uint32_t sheets = reader.Count(8);
  for (std::uint32_t s = 0; s < sheets; ++s) {
    builder.BeginSheet(reader.Text());
    const std::uint32_t cells = reader.Count(CellBytesMin);
    builder.ExpectMore(cells);
    for (std::uint32_t c = 0; c < cells; ++c) {
      const auto row = static_cast<std::uint32_t>(reader.Unsigned(4));
      const auto col = static_cast<std::int32_t>(reader.Unsigned(2));
      const auto kind = static_cast<TCellKind>(reader.Unsigned(1));
      // A row beyond the grid fails in the builder as any cell outside the sheet does.
      const std::int32_t at = row > static_cast<std::uint32_t>(TWorkbookBuilder::MaxRows) ? -1
                                                                                           : static_cast<std::int32_t>(row);
      switch (kind) {
        case TCellKind::Number:
        case TCellKind::Boolean:
        case TCellKind::Date:
          builder.AddNumber(col, at, kind, std::bit_cast<double>(reader.Unsigned(8)));
          break;
        case TCellKind::Text:
        case TCellKind::Error:
          builder.AddPooled(col, at, kind, static_cast<std::uint32_t>(reader.Unsigned(4)));
          break;
        // A kind without a case, Empty included, cannot be skipped, as the number of bytes that
        // follow it is unknown.
        default:
          reader.Damaged();
      }
    }
    builder.EndSheet();
  }
  // Bytes after the last sheet mean that the counts do not match the contents.
  if (!reader.AtEnd()) reader.Damaged();
  return builder.Finish();
}

}  // namespace wexa
