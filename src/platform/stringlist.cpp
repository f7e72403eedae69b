/*
 * Implements a list of lines on one vector of strings, with name=value lookup and conversion to
 * and from files. Nothing is indexed or cached: each lookup scans from the front, so with
 * duplicates the first match counts, and names are split off anew at each call. Loading decodes
 * the bytes to UTF-8 and passes them to SetText, which splits them into lines; saving joins the
 * lines in one buffer and hands that to an atomic file write.
 */
#include "platform/stringlist.h"

#include <algorithm>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/utf8.h"

namespace wexa {

// Checks only the lower bound; the at() in operator[] checks the upper one. Without this test -1
// would turn into a huge unsigned index and the exception would not name the index asked for.
std::size_t TStringList::Index(int i) const {
  if (i < 0) throw std::out_of_range("string list index " + std::to_string(i));
  return static_cast<std::size_t>(i);
}

int TStringList::Add(std::string line) {
  lines_.push_back(std::move(line));
  return Count() - 1;
}

void TStringList::Insert(int i, std::string line) {
  // i equal to Count() is allowed and appends.
  if (i < 0 || i > Count()) throw std::out_of_range("string list insert at " + std::to_string(i));
  lines_.insert(lines_.begin() + i, std::move(line));
}

void TStringList::Delete(int i) {
  if (i < 0 || i >= Count()) throw std::out_of_range("string list delete at " + std::to_string(i));
  lines_.erase(lines_.begin() + i);
}

int TStringList::IndexOf(std::string_view line) const {
  for (int i = 0; i < Count(); ++i)
    if (lines_[static_cast<std::size_t>(i)] == line) return i;
  return -1;
}

int TStringList::IndexOfText(std::string_view line) const {
  for (int i = 0; i < Count(); ++i)
    if (SameTextIgnoringCase(lines_[static_cast<std::size_t>(i)], line)) return i;
  return -1;
}

void TStringList::AddStrings(const TStringList& other) {
  if (&other == this) {
    // A vector may not insert a range of its own elements, since growing invalidates the iterators
    // being read; hence the copy.
    const std::vector<std::string> copy = lines_;
    lines_.insert(lines_.end(), copy.begin(), copy.end());
  } else {
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
  }
}

void TStringList::Exchange(int i, int j) {
  if (i < 0 || i >= Count() || j < 0 || j >= Count())
    throw std::out_of_range("string list exchange " + std::to_string(i) + ", " + std::to_string(j));
  std::swap(lines_[static_cast<std::size_t>(i)], lines_[static_cast<std::size_t>(j)]);
}

void TStringList::Sort(bool caseSensitive) {
  if (caseSensitive)
    std::stable_sort(lines_.begin(), lines_.end());
  else
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const std::string& a, const std::string& b) { return CompareTextIgnoringCase(a, b) < 0; });
}

std::string TStringList::Names(int i) const {
  const std::string& l = (*this)[i];
  // Only the first "=" splits: "a=b=c" has the name "a" and the value "b=c".
  const std::size_t eq = l.find('=');
  return eq == std::string::npos ? std::string() : l.substr(0, eq);
}

std::string TStringList::ValueFromIndex(int i) const {
  const std::string& l = (*this)[i];
  const std::size_t eq = l.find('=');
  return eq == std::string::npos ? std::string() : l.substr(eq + 1);
}

int TStringList::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& l = lines_[static_cast<std::size_t>(i)];
    const std::size_t eq = l.find('=');
    // A line without "=" is skipped, so an empty name finds "=x" but not "x" or an empty line.
    if (eq != std::string::npos && SameTextIgnoringCase(std::string_view(l).substr(0, eq), name)) return i;
  }
  return -1;
}

std::string TStringList::Values(std::string_view name) const {
  const int i = IndexOfName(name);
  // An absent name and a line "name=" both give an empty string; IndexOfName tells them apart.
  return i < 0 ? std::string() : ValueFromIndex(i);
}

// Touches only the first match. After "a=1", "A=2", setting a to empty deletes "a=1", and
// Values("a") then gives "2". A replaced line takes the spelling of name as passed in.
void TStringList::SetValues(std::string_view name, std::string_view value) {
  const int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line(name);
  line += '=';
  line += value;
  if (i >= 0)
    lines_[static_cast<std::size_t>(i)] = std::move(line);
  else
    lines_.push_back(std::move(line));
}

void TStringList::LoadFromFile(const std::string& fileName, TTextEncoding encoding) {
  // Read in full before the list is touched, so a throw here leaves the old lines in place.
  std::string bytes = ReadFileBytes(PathFromUtf8(fileName));
  const bool bom = bytes.rfind("\xEF\xBB\xBF", 0) == 0;
  if (encoding == TTextEncoding::Auto)
    encoding = bom || IsValidUtf8(bytes) ? TTextEncoding::Utf8 : TTextEncoding::Cp1252;
  if (encoding == TTextEncoding::Utf8) {
    // The mark goes before the split, or it would become part of the first line and spoil a name
    // there.
    if (bom) bytes.erase(0, 3);
    SetText(RepairUtf8(bytes));
  } else {
    SetText(Cp1252ToUtf8(bytes));
  }
}

TCodePageWrite TStringList::SaveToFile(const std::string& fileName, TTextEncoding encoding,
                                       TLineBreak lineBreak) const {
  const bool crlf = lineBreak == TLineBreak::CrLf;
  // One buffer of the final size (the code page never takes more bytes than UTF-8): a large
  // text is not copied again while it grows or while it is converted.
  std::size_t size = 0;
  // With CR LF the lines "ab" and "c" reserve 2+2+1+2 = 7 bytes.
  for (const auto& l : lines_) size += l.size() + (crlf ? 2 : 1);
  std::string text;
  text.reserve(size);
  TCodePageWrite result;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string& l = lines_[i];
    // Auto takes the other branch and so writes the UTF-8 bytes as they are.
    if (encoding == TTextEncoding::Cp1252) {
      AppendLineAsCp1252(text, l, static_cast<int32_t>(i + 1), result);
    } else {
      text += l;
    }
    if (crlf) text += '\r';
    text += '\n';
  }
  WriteFileAtomically(PathFromUtf8(fileName), text);
  // Reached only when the write did not throw.
  result.Written = true;
  return result;
}

std::string TStringList::Text() const {
  std::string s;
  for (const auto& l : lines_) {
    s += l;
    s += '\n';
  }
  return s;
}

// text may not view this list's own lines, as those are cleared before it is read.
void TStringList::SetText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  const std::size_t n = text.size();
  while (start < n) {
    std::size_t i = start;
    while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
    lines_.emplace_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, so that it does not start an empty line. In "a\r\nb" the
    // CR is at 1, i moves to 2 and the next line starts at 3; "a\n\nb" does give an empty middle
    // line.
    if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
}

}  // namespace wexa
