// A list of text lines with name=value access, the form in which particulars,
// comments, settings sections and file contents are handled.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

class TStringList {
 public:
  TStringList() = default;

  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }
  // Checked: throws std::out_of_range for an index outside 0..Count()-1.
  const std::string& operator[](int i) const { return lines_.at(Index(i)); }
  std::string& operator[](int i) { return lines_.at(Index(i)); }

  int Add(std::string line);
  void Insert(int i, std::string line);
  void Delete(int i);
  void Clear() { lines_.clear(); }
  int IndexOf(std::string_view line) const;

  // The lines joined with a line feed after every line (empty for no lines).
  std::string Text() const;
  // Replaces the lines by the text split at CR LF, LF or CR; a last line without
  // a line break counts, a final line break adds no empty line.
  void SetText(std::string_view text);

  const std::vector<std::string>& Lines() const { return lines_; }
  friend bool operator==(const TStringList&, const TStringList&) = default;

 private:
  std::size_t Index(int i) const;
  std::vector<std::string> lines_;
};

}  // namespace wexa
