/*
 * Turns columns of measuring workbooks into profiles of moments and values.
 * ReadMeasuringFieldSeries opens the files one by one, ReadEntries resolves a file's column list
 * to sheets and columns, and ReadColumn builds one profile, keeping the rows for which both
 * RowMoment and RowValue succeed. A moment is a day number with the time of day as its fraction,
 * so a date and a time are simply added. The text parsers report failure through their result and
 * the readers skip what cannot be read; only exceptions become error lines.
 */
#include "core/calc/meetreeksen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "core/engineering/teksthulp.h"
#include "core/model/gedeeld.h"
#include "core/model/texthelpers.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/workbook.h"

namespace wexa {

namespace meetreeksen_detail {

// Counts positions in the list, blank ones included; entries past the hundredth are ignored.
constexpr std::size_t MaxSpecificatieItems = 100;

// False for an empty text, a sign or a blank. Together with the callers' length limits this keeps
// std::stoi from throwing.
bool AllDigitText(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty parts are kept, so n separators give n + 1 parts: "a;;b" gives "a", "" and "b". The
// callers' tests on the number of parts rely on this.
std::vector<std::string> SplitAt(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// "yyyy-mm-dd", the date of the third convention.
bool TryIsoDate(const std::string& text, double& date) {
  const std::vector<std::string> p = SplitAt(Trim(text), '-');
  // Requiring a four-digit year first refuses a text such as "05-01-2024".
  if (p.size() != 3 || p[0].size() != 4) return false;
  for (const std::string& s : p)
    if (!AllDigitText(s) || s.size() > 4) return false;
  return TryEncodeDate(std::stoi(p[0]), std::stoi(p[1]), std::stoi(p[2]), date);
}

bool TryIsoDateTime(const std::string& text, double& moment) {
  const std::string s = Trim(text);
  const std::size_t blank = s.find(' ');
  double date = 0, time = 0;
  // Without a blank, substr(0, npos) is the whole text and the time stays 0.
  if (!TryIsoDate(s.substr(0, blank), date)) return false;
  if (blank != std::string::npos && !TryTextToTime(s.substr(blank + 1), time)) return false;
  moment = date + time;
  return true;
}

bool TryUsDate(const std::string& text, double& date) {
  const std::vector<std::string> p = SplitAt(Trim(text), '/');
  if (p.size() != 3) return false;
  for (const std::string& s : p)
    if (!AllDigitText(s) || s.size() > 4) return false;
  int year = std::stoi(p[2]);
  // A year of one or two digits falls in 2000..2099: "3/4/24" is 4 March 2024, as the month comes
  // first.
  if (p[2].size() <= 2) year += 2000;
  return TryEncodeDate(year, std::stoi(p[0]), std::stoi(p[1]), date);
}

// "h:mm[:ss]" with an optional AM or PM after a blank.
bool TryUsTime(const std::string& text, double& time) {
  std::string s = Trim(text);
  int shift = -1;  // -1 a 24-hour clock, 0 AM, 12 PM
  const std::string upper = AsciiUpperCase(s);
  // The suffix may also touch the time, as in "1:30PM".
  if (upper.size() > 2 && (upper.ends_with("AM") || upper.ends_with("PM"))) {
    shift = upper.ends_with("PM") ? 12 : 0;
    s = Trim(s.substr(0, s.size() - 2));
  }
  const std::vector<std::string> p = SplitAt(s, ':');
  if (p.size() < 2 || p.size() > 3) return false;
  // Seconds that are left out stay 0.
  int v[3] = {0, 0, 0};
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (!AllDigitText(p[k]) || p[k].size() > 2) return false;
    v[k] = std::stoi(p[k]);
  }
  if (shift >= 0) {
    if (v[0] < 1 || v[0] > 12) return false;
    // The remainder turns hour 12 into 0 before the shift: 12 AM gives 0, 12 PM gives 12 and 1 PM
    // gives 13.
    v[0] = v[0] % 12 + shift;
  }
  return TryEncodeTime(v[0], v[1], v[2], 0, time);
}

// A date text in the user's settings, else the American form, else year-month-day.
bool TryDateText(const std::string& text, double& date) {
  // The order decides an ambiguous text: "3/4/2024" is month first only when the user's settings
  // refuse it.
  return TryTextToDate(text, date) || TryUsDate(text, date) || TryIsoDate(text, date);
}

bool TryMomentText(const std::string& text, double& moment) {
  // Date and time are tried together per convention, each attempt starting again from the whole
  // text.
  return TryTextToDateTime(text, moment) || TryUsDateTimeText(text, moment) || TryIsoDateTime(text, moment);
}

// A date cell carries its day number in Number, so it serves as a moment or a value without
// parsing.
bool IsNumberCell(const TCellValue& v) { return v.Kind == TCellKind::Number || v.Kind == TCellKind::Date; }

std::string CellString(const TWorksheet& sheet, int32_t col, int32_t row) {
  const TCellValue v = sheet.Cell(col, row);
  return v.Kind == TCellKind::Text ? v.Text : WorkbookCellText(v);
}

// Case-sensitive: the text must be in upper case already, and so must a and b.
bool Contains(const std::string& upperText, const char* a, const char* b) {
  return upperText.find(a) != std::string::npos || upperText.find(b) != std::string::npos;
}

// The used range: its first and last row and column (zero-based).
struct TBereik {
  int32_t Row1 = -1, Col1 = -1, Row2 = -1, Col2 = -1;
  // The first row and first column are separate minimums and may come from different cells. On a
  // sheet without cells both stay -1.
  explicit TBereik(const TWorksheet& sheet) {
    Row2 = sheet.LastRow();
    Col2 = sheet.LastCol();
    sheet.ForEachCell([this](int32_t col, int32_t row, const TCellValue&) {
      if (Row1 < 0 || row < Row1) Row1 = row;
      if (Col1 < 0 || col < Col1) Col1 = col;
    });
  }
  // At least two rows and two columns, so that ReadColumn may look at the row below the first and
  // a time column can stand beside a value column.
  bool Groot() const { return Row1 >= 0 && Row2 - Row1 + 1 >= 2 && Col2 - Col1 + 1 >= 2; }
};

// The date-time columns: one (Tijd < 0) or a date and a time-of-day column.
struct TTijdKolom {
  int32_t Datum = -1, Tijd = -1;
};

// Looks in the first two used rows, from the most specific header to the least: one cell with both
// words ("Datum/tijd"), a date with a time directly to its right, a time alone ("Timestamp"), a
// date alone. Without any of these the first used column is taken. Headers "Date", "Time", "kW" in
// columns 0, 1, 2 give {0, 1}.
TTijdKolom FindTimeColumns(const TWorksheet& sheet, const TBereik& b) {
  const int32_t lastRow = std::min(b.Row1 + 1, b.Row2);
  const auto upper = [&sheet](int32_t col, int32_t row) { return Utf8UpperCase(CellString(sheet, col, row)); };
  const auto search = [&](auto&& test, int32_t lastCol) -> int32_t {
    for (int32_t r = b.Row1; r <= lastRow; ++r)
      for (int32_t c = b.Col1; c <= lastCol; ++c)
        if (test(c, r)) return c;
    return -1;
  };
  const auto date = [&](int32_t c, int32_t r) { return Contains(upper(c, r), "DATUM", "DATE"); };
  const auto time = [&](int32_t c, int32_t r) { return Contains(upper(c, r), "TIJD", "TIME"); };
  if (const int32_t c = search([&](int32_t c, int32_t r) { return date(c, r) && time(c, r); }, b.Col2); c >= 0)
    return {c, -1};
  // The search stops one column early so that c + 1 stays within the used range.
  if (const int32_t c = search([&](int32_t c, int32_t r) { return date(c, r) && time(c + 1, r); }, b.Col2 - 1); c >= 0)
    return {c, c + 1};
  if (const int32_t c = search(time, b.Col2); c >= 0) return {c, -1};
  if (const int32_t c = search(date, b.Col2); c >= 0) return {c, -1};
  return {b.Col1, -1};
}

// The value column of an entry: by letters, else by its header in the first used row; -1 when
// neither finds one.
int32_t FindValueColumn(const TWorksheet& sheet, const TBereik& b, const std::string& column) {
  // Letters win over headers: "kW" means column 11 * 26 + 23 = 309, index 308. This index is not
  // compared with the used range.
  if (const int32_t n = KolomLetterNaarNummer(column); n > 0) return n - 1;
  const std::string wanted = Utf8UpperCase(column);
  for (int32_t c = b.Col1; c <= b.Col2; ++c)
    if (Utf8UpperCase(Trim(CellString(sheet, c, b.Row1))) == wanted) return c;
  return -1;
}

// The moment of a row; false when it has none.
bool RowMoment(const TWorksheet& sheet, const TTijdKolom& k, int32_t row, double& moment) {
  const TCellValue d = sheet.Cell(k.Datum, row);
  if (d.Kind == TCellKind::Empty || (d.Kind == TCellKind::Text && Trim(d.Text).empty())) return false;
  if (k.Tijd < 0) {
    if (IsNumberCell(d)) moment = d.Number;
    else if (!TryMomentText(CellString(sheet, k.Datum, row), moment)) return false;
    // A small number, such as a bare time of day (0.5) or a row counter, is not taken for a
    // moment.
    return moment > 1000;
  }
  double date = 0, time = 0;
  if (IsNumberCell(d)) date = d.Number;
  else if (!TryDateText(CellString(sheet, k.Datum, row), date)) return false;
  const TCellValue t = sheet.Cell(k.Tijd, row);
  if (IsNumberCell(t)) time = t.Number;
  else if (!TryTextToTime(CellString(sheet, k.Tijd, row), time)) return false;
  // Only whole days count from the date cell and only the fraction from the time cell: 45000.75
  // and 1.5 give 45000.5.
  moment = std::trunc(date) + (time - std::floor(time));
  return moment > 1000;
}

// Takes number and date cells directly and parses text; an empty cell or one of another kind has
// no value, which drops the row.
bool RowValue(const TWorksheet& sheet, int32_t col, int32_t row, double& value) {
  const TCellValue v = sheet.Cell(col, row);
  if (IsNumberCell(v)) {
    value = v.Number;
    return true;
  }
  if (v.Kind != TCellKind::Text || Trim(v.Text).empty()) return false;
  bool error = false;
  value = ParseFloatText(Trim(v.Text), error);
  return !error;
}

std::unique_ptr<TProfiel> ReadColumn(const TWorksheet& sheet, const TBereik& b, int32_t col) {
  auto p = std::make_unique<TProfiel>();
  const std::string head = Trim(CellString(sheet, col, b.Row1));
  if (!head.empty() && !IsKnownUnitText(head) && !IsFloatText(head)) p->Naam = head;
  // Later sources override earlier ones: the unit within the name, then a header that is itself a
  // unit, then a unit in the second row. The quantity follows from the final unit, so it must be
  // set after them.
  p->Eenheid = FindUnitInName(p->Naam);
  if (IsKnownUnitText(head)) p->Eenheid = head;
  const std::string second = Trim(CellString(sheet, col, b.Row1 + 1));
  if (IsKnownUnitText(second)) p->Eenheid = second;
  p->Grootheid = GetQuantitySymbolOfUnit(p->Eenheid);
  const TTijdKolom k = FindTimeColumns(sheet, b);
  p->t.reserve(static_cast<std::size_t>(b.Row2 - b.Row1 + 1));
  p->f.reserve(p->t.capacity());
  // Starts at the first used row because headers may be absent; a header row drops out by itself
  // when it yields no moment or no value. Both are pushed together, so t and f stay equally long.
  for (int32_t r = b.Row1; r <= b.Row2; ++r) {
    double moment = 0, value = 0;
    if (!RowMoment(sheet, k, r, moment) || !RowValue(sheet, col, r, value)) continue;
    p->t.push_back(moment);
    p->f.push_back(value);
  }
  p->t.shrink_to_fit();
  p->f.shrink_to_fit();
  return p;
}

// An entry without a sheet name is tried on every sheet and can give several profiles; "Sheet1!B"
// is limited to sheets of that name, in any case. Sheets that are too small or lack the column are
// passed over without a message.
void ReadEntries(const TWorkbook& book, const std::string& columnList, std::vector<std::unique_ptr<TProfiel>>& out) {
  const std::vector<std::string> entries = SplitAt(columnList, ';');
  for (std::size_t e = 0; e < entries.size() && e < MaxSpecificatieItems; ++e) {
    const std::string entry = Trim(entries[e]);
    if (entry.empty()) continue;
    const std::size_t bang = entry.find('!');
    const bool oneSheet = bang != std::string::npos;
    const std::string sheetName = oneSheet ? Utf8UpperCase(entry.substr(0, bang)) : std::string();
    const std::string column = oneSheet ? entry.substr(bang + 1) : entry;
    for (int32_t s = 0; s < book.SheetCount(); ++s) {
      const TWorksheet& sheet = book.Sheet(s);
      if (oneSheet && Utf8UpperCase(sheet.Name()) != sheetName) continue;
      const TBereik b(sheet);
      if (!b.Groot()) continue;
      const int32_t col = FindValueColumn(sheet, b, column);
      if (col < 0) continue;
      out.push_back(ReadColumn(sheet, b, col));
    }
  }
}

}  // namespace meetreeksen_detail

// Base 26 without a zero digit: "AB" is 1 * 26 + 2 = 28 and "ZZ" is 26 * 26 + 26 = 702. Both
// characters must be letters, so "A1" gives 0.
int32_t KolomLetterNaarNummer(const std::string& Tekst) {
  const auto letter = [](char c) -> int32_t {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    return 0;
  };
  if (Tekst.size() == 1) return letter(Tekst[0]);
  if (Tekst.size() == 2 && letter(Tekst[0]) > 0 && letter(Tekst[1]) > 0)
    return letter(Tekst[0]) * 26 + letter(Tekst[1]);
  return 0;
}

bool TryUsDateTimeText(const std::string& Tekst, double& Moment) {
  using namespace meetreeksen_detail;
  const std::string s = Trim(Tekst);
  const std::size_t blank = s.find(' ');
  double date = 0, time = 0;
  if (!TryUsDate(s.substr(0, blank), date)) return false;
  // Splitting at the first blank leaves "1:30 PM" whole for TryUsTime: "3/4/2024 1:30 PM" is 4
  // March 2024 plus 0.5625. Moment is written only on success.
  if (blank != std::string::npos && !TryUsTime(s.substr(blank + 1), time)) return false;
  Moment = date + time;
  return true;
}

void ReadMeasuringFieldSeries(const std::vector<std::string>& Bestanden, const std::vector<std::string>& Specificaties,
                              std::vector<std::unique_ptr<TProfiel>>& Profielen, TStringList& Errors,
                              TStringList& Meldingen) {
  using namespace meetreeksen_detail;
  if (std::none_of(Bestanden.begin(), Bestanden.end(), [](const std::string& f) { return FileExists(PathFromUtf8(f)); }))
    return;
  for (std::size_t i = 0; i < Bestanden.size(); ++i) {
    const std::string& file = Bestanden[i];
    if (!FileExists(PathFromUtf8(file))) {
      Meldingen.Add(file + " " + Vertaal("bestaat niet") + ".");
      continue;
    }
    // Caught per file, so that one unreadable workbook does not stop those after it.
    try {
      const TWorkbook book = TWorkbook::Open(PathFromUtf8(file));
      // Collected apart and moved over only after the whole file is read; an exception halfway
      // thus leaves none of its profiles in Profielen.
      std::vector<std::unique_ptr<TProfiel>> read;
      // A file beyond the end of Specificaties is still opened, so a failure to open is reported,
      // but it yields no profiles.
      ReadEntries(book, i < Specificaties.size() ? Specificaties[i] : std::string(), read);
      for (auto& p : read) Profielen.push_back(std::move(p));
    } catch (const std::exception& e) {
      Errors.Add(Vertaal("Fout") + " " + e.what() + " " + Vertaal("bij het openen van") + " " + file + ".");
    }
  }
}

}  // namespace wexa
