// A list of text lines with name=value access, the form in which particulars,
// comments, settings sections and file contents are handled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp1252.h"

namespace wexa {

// Encoding of a text file. Auto reads a file with a UTF-8 byte order mark or
// of valid UTF-8 as UTF-8 and any other as CP1252; it writes UTF-8.
enum class TTextEncoding : uint8_t { Utf8, Cp1252, Auto };
enum class TLineBreak : uint8_t { Lf, CrLf };

class TStringList {
 public:
  TStringList() = default;
  explicit TStringList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }
  // Checked: throws std::out_of_range for an index outside 0..Count()-1.
  const std::string& operator[](int i) const { return lines_.at(Index(i)); }
  std::string& operator[](int i) { return lines_.at(Index(i)); }

  int Add(std::string line);
  void Insert(int i, std::string line);
  void Delete(int i);
  void Clear() { lines_.clear(); }
  // Exact comparison.
  int IndexOf(std::string_view line) const;
  // Comparison ignoring case (the list comparison of the program's own lists).
  int IndexOfText(std::string_view line) const;
  void AddStrings(const TStringList& other);
  // Swaps two lines; checked like Delete.
  void Exchange(int i, int j);
  // Sorts the lines ascending, ignoring case unless caseSensitive; lines equal
  // under the comparison keep their order.
  void Sort(bool caseSensitive = false);

  // Name=value lines: the name is the part before the first "=", the value the
  // part after it, neither trimmed. A line without "=" has an empty name and value.
  std::string Names(int i) const;
  std::string ValueFromIndex(int i) const;
  // The first line whose name equals name ignoring case; -1 when none does.
  int IndexOfName(std::string_view name) const;
  // The value of the first line named name (ignoring case); empty when none is.
  std::string Values(std::string_view name) const;
  // Sets the first line named name to name=value, or adds it at the end; an
  // empty value deletes that line instead.
  void SetValues(std::string_view name, std::string_view value);

  // The lines joined with a line feed after every line (empty for no lines).
  std::string Text() const;
  // Replaces the lines by the text split at CR LF, LF or CR; a last line without
  // a line break counts, a final line break adds no empty line.
  void SetText(std::string_view text);

  // Reads the lines of a text file (fileName in UTF-8); replaces the content
  // only when the whole file was read. Throws EWexaError naming the file when
  // it cannot be read.
  void LoadFromFile(const std::string& fileName, TTextEncoding encoding = TTextEncoding::Auto);
  // Writes every line followed by a line break. The file is replaced only when
  // the new one is complete; throws EWexaError on failure, leaving the old file.
  // In CP1252 a character the code page lacks is written as "?", and so is a line
  // break inside a line (the reader would take it for the line's end); the result
  // names the lines (by number, from 1) where that happened.
  TCodePageWrite SaveToFile(const std::string& fileName, TTextEncoding encoding = TTextEncoding::Utf8,
                            TLineBreak lineBreak = TLineBreak::Lf) const;

  const std::vector<std::string>& Lines() const { return lines_; }
  friend bool operator==(const TStringList&, const TStringList&) = default;

 private:
  std::size_t Index(int i) const;
  std::vector<std::string> lines_;
};

}  // namespace wexa
