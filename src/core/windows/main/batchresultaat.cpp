#include "core/windows/main/batchresultaat.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/loadflow.h"
#include "core/exchange/netwerkrapport.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/omschrijving.h"
#include "core/model/texthelpers.h"
#include "core/typelib/meldingen.h"
#include "core/windows/main/batch.h"
#include "platform/cp1252.h"

namespace wexa {

namespace batchresultaat_detail {

// A line far longer than the widest table row is no line of a result.
constexpr std::size_t MaxLineBytes = std::size_t(1) << 20;

// The lines of the file as the result writers end them, each by CR LF, read a block at a time.
class TResultLines {
 public:
  explicit TResultLines(int fd) : fd_(fd) {}

  // The next line, without its CR LF, as it stands in the file (its bytes in the code page),
  // valid up to the next call. False at the end, and where the file leaves the form (Bad()
  // then): a line ended otherwise or not at all, a carriage return or a zero byte inside a line,
  // a line beyond all bounds.
  bool Next(std::string_view& line) {
    for (;;) {
      const std::size_t end = buffer_.find('\n', pos_);
      if (end != std::string::npos) {
        if (end == pos_ || buffer_[end - 1] != '\r') return Fail();
        line = std::string_view(buffer_).substr(pos_, end - 1 - pos_);
        pos_ = end + 1;
        if (line.find('\r') != std::string_view::npos || line.find('\0') != std::string_view::npos) return Fail();
        return true;
      }
      if (atEnd_) return pos_ < buffer_.size() ? Fail() : false;
      buffer_.erase(0, pos_);
      pos_ = 0;
      if (buffer_.size() > MaxLineBytes) return Fail();
      const std::size_t had = buffer_.size();
      buffer_.resize(had + BlockBytes);
      ssize_t n;
      do n = ::read(fd_, buffer_.data() + had, BlockBytes);
      while (n < 0 && errno == EINTR);
      buffer_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
      if (n < 0) return Fail();
      if (n == 0) atEnd_ = true;
    }
  }
  bool Bad() const { return bad_; }

 private:
  static constexpr std::size_t BlockBytes = std::size_t(1) << 18;

  bool Fail() {
    bad_ = true;
    return false;
  }

  int fd_;
  std::string buffer_;
  std::size_t pos_ = 0;
  bool atEnd_ = false, bad_ = false;
};

// The forms of the lines a result can hold, the writers' own, gathered once for a file.
struct TResultForms {
  static TMessageForms Of(std::vector<TMessageForm> lines) {
    return TMessageForms(std::move(lines), ObjectDescriptionForms(), CheckFaultForms());
  }
  TMessageForms Messages = Of(BatchMessageForms());
  TMessageForms Report = Of({rapportkop::Report});
  TMessageForms Program = Of({rapportkop::Program});
  TMessageForms Network = Of({rapportkop::Network});
  TMessageForms Date = Of({rapportkop::Date});
  TMessageForms Time = Of({rapportkop::Time});
  TMessageForms LoadFlow = Of({rapportkop::LoadFlow});
  TMessageForms Settings = Of(LoadFlowInfoForms());
  TMessageForms Warnings = Of(LoadFlowWarningForms());
  std::vector<std::string> Titles = NetworkReportTableTitles();
};

bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

bool AllDashes(std::string_view line) {
  return !line.empty() && line.find_first_not_of('-') == std::string_view::npos;
}

// One column of a table, as its dashes and its caption give it: where it stands, how wide it
// is, and which way its caption leans (a text's caption to the left, a number's to the right;
// a caption as wide as its column, or none, says neither).
struct TColumn {
  std::size_t Start = 0, Width = 0;
  bool Text = true, Number = true;
};

// The dashes under the columns: one run of dashes per column, each followed by one blank.
// Empty when the line is none.
std::vector<TColumn> ColumnsOf(std::string_view dashes, std::string_view captions) {
  std::vector<TColumn> columns;
  if (dashes.size() < 2 || dashes.back() != ' ' || captions.size() != dashes.size()) return {};
  for (std::size_t i = 0; i < dashes.size();) {
    const std::size_t blank = dashes.find(' ', i);
    if (blank == i || dashes.find_first_not_of('-', i) != blank) return {};
    TColumn c{i, blank - i};
    const std::string_view caption = captions.substr(i, c.Width);
    if (captions[blank] != ' ') return {};
    if (caption.front() != ' ' && caption.back() == ' ') c.Number = false;
    if (caption.front() == ' ' && caption.back() != ' ') c.Text = false;
    columns.push_back(c);
    i = blank + 1;
  }
  return columns;
}

// A number as the report writes one: digits with a sign, a decimal separator, an exponent or
// the imaginary unit of a complex value, or the text of what is no finite number.
bool IsNumberText(std::string_view s) {
  if (s == "NAN" || s == "INF" || s == "-INF") return true;
  bool digit = false;
  for (const char c : s) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '+' && c != '-' && c != '.' && c != ',' && c != 'E' && c != 'e' && c != 'i' && c != 'j') {
      return false;
    }
  }
  return digit;
}

bool HasLetter(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// A cell of a number's column as wide as its column: blank, a number to the right, or what
// stands for a value there is none of ("> 10"), written from the left and no word.
bool IsNumberCell(std::string_view cell) {
  // From the right: the number, then blanks alone.
  std::size_t from = cell.size();
  while (from > 0 && cell[from - 1] != ' ') --from;
  std::size_t blanks = from;
  while (blanks > 0 && cell[blanks - 1] == ' ') --blanks;
  if (blanks == 0 && (from == cell.size() || IsNumberText(cell.substr(from)))) return true;
  return cell.front() != ' ' && !HasLetter(cell);
}

// A row under the columns as the writer makes it: every cell as wide as its column and followed
// by one blank, a number's cell a number (or blank); a value wider than its column (a number
// that does not fit, a short column's word) runs on to its blank and pushes the cells after it.
bool FitsColumns(std::string_view row, const std::vector<TColumn>& columns) {
  if (IsBlank(row)) return false;  // the writer leaves a blank row out
  std::size_t at = 0;
  for (const TColumn& c : columns) {
    if (at + c.Width < row.size() && row[at + c.Width] == ' ') {
      if (c.Text || IsNumberCell(row.substr(at, c.Width))) {
        at += c.Width + 1;
        continue;
      }
      return false;
    }
    const std::size_t blank = row.find(' ', at);
    if (blank == std::string_view::npos || blank <= at + c.Width) return false;
    if (!c.Text && !IsNumberText(row.substr(at, blank - at))) return false;
    at = blank + 1;
  }
  return at == row.size();
}

bool IsReport(TResultLines& lines, std::string_view first, const TResultForms& f) {
  std::string_view raw = first;
  std::string line;
  const auto next = [&] {
    if (!lines.Next(raw)) return false;
    line = Cp1252ToUtf8(raw);
    return true;
  };
  line = Cp1252ToUtf8(raw);
  // The heading: the report, the program, the network and when.
  if (!f.Report.IsLine(line)) return false;
  if (!next() || !f.Program.IsLine(line)) return false;
  if (!next() || !line.empty()) return false;
  for (const TMessageForms* form : {&f.Network, &f.Date, &f.Time})
    if (!next() || !form->IsLine(line)) return false;
  if (!next() || !line.empty()) return false;
  // The load flow's settings and warnings, up to the first table.
  bool calculation = false, blank = true;
  const auto isTitle = [&] {
    const std::string title = Cp1252ToUtf8(raw);
    return std::find(f.Titles.begin(), f.Titles.end(), title) != f.Titles.end();
  };
  for (;;) {
    if (!next()) return !lines.Bad() && calculation && blank;
    if (isTitle()) break;
    if (!line.empty() && !f.Settings.IsLine(line) && !f.Warnings.IsLine(line)) return false;
    calculation = calculation || f.LoadFlow.IsLine(line);
    blank = line.empty();
  }
  if (!calculation || !blank) return false;
  // Tables, and nothing else, to the end. A table's rows are read as they stand in the file.
  std::string separator, captions;
  for (;;) {
    if (!lines.Next(raw) || !AllDashes(raw)) return false;
    separator = raw;
    if (!lines.Next(raw)) return false;
    captions = raw;
    if (!lines.Next(raw) || raw.size() != captions.size()) return false;
    if (!lines.Next(raw) || raw.size() != separator.size() + 1) return false;
    const std::vector<TColumn> columns = ColumnsOf(raw, captions);
    if (columns.empty()) return false;
    for (;;) {
      if (!lines.Next(raw)) return false;
      if (raw == separator) break;
      if (!FitsColumns(raw, columns)) return false;
    }
    if (!lines.Next(raw) || !raw.empty()) return false;
    if (!lines.Next(raw)) return !lines.Bad();
    if (!isTitle()) return false;
  }
}

}  // namespace batchresultaat_detail

bool IsBatchResult(int fd) {
  using namespace batchresultaat_detail;
  TResultLines lines(fd);
  std::string_view first;
  if (!lines.Next(first)) return !lines.Bad();  // nothing at all
  const TResultForms forms;
  std::string line = Cp1252ToUtf8(first);
  if (forms.Report.IsLine(line)) return IsReport(lines, first, forms);
  if (!forms.Messages.IsLine(line)) return false;
  for (std::string_view raw; lines.Next(raw);)
    if (!forms.Messages.IsLine(Cp1252ToUtf8(raw))) return false;
  return !lines.Bad();
}

}  // namespace wexa
