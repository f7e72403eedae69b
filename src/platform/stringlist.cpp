#include "platform/stringlist.h"

#include <stdexcept>

namespace wexa {

std::size_t TStringList::Index(int i) const {
  if (i < 0) throw std::out_of_range("string list index " + std::to_string(i));
  return static_cast<std::size_t>(i);
}

int TStringList::Add(std::string line) {
  lines_.push_back(std::move(line));
  return Count() - 1;
}

void TStringList::Insert(int i, std::string line) {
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

std::string TStringList::Text() const {
  std::string s;
  for (const auto& l : lines_) {
    s += l;
    s += '\n';
  }
  return s;
}

void TStringList::SetText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  const std::size_t n = text.size();
  while (start < n) {
    std::size_t i = start;
    while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
    lines_.emplace_back(text.substr(start, i - start));
    if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
}

}  // namespace wexa
