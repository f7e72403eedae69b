// The text form of workbook sheets that the import's fuzz target and its damaged-file
// fixtures use: a line "@name" begins a sheet, every other line is a row of cells separated
// by tabs (at most 64 of them), and a cell that reads as a number is a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/texthelpers.h"
#include "platform/workbookwriter.h"

namespace wexa::fuzzsupport {

inline void SheetsFromText(std::string_view text, TWritableWorkbook& book) {
  TWritableSheet* sheet = nullptr;
  int32_t row = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("@")) {
      sheet = &book.AddSheet(std::string(line.substr(1)));
      row = 0;
      continue;
    }
    if (sheet == nullptr) continue;
    int32_t col = 0;
    for (std::size_t from = 0; from <= line.size() && col < 64;) {
      std::size_t tab = line.find('\t', from);
      if (tab == std::string_view::npos) tab = line.size();
      const std::string cell(line.substr(from, tab - from));
      double x = 0;
      if (TryParseFloatText(cell, x)) sheet->SetNumber(col, row, x);
      else if (!cell.empty()) sheet->SetText(col, row, cell);
      ++col;
      from = tab + 1;
    }
    ++row;
  }
}

}  // namespace wexa::fuzzsupport
