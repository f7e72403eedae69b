// The cells of a legend: which are shown (merged ranges hide all but their first cell),
// the rectangle each fills, and which pieces of the inner grid lines are drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

// A merged range "B2:D4": columns B to D of rows 2 to 4 (a lower-case letter counts as
// its upper case). False for a line of another length or without ":" in the middle.
bool ParseLegendMergedRange(const std::string& line, int32_t& c1, int32_t& r1, int32_t& c2, int32_t& r2);

bool IsLegendCellShown(const TLegenda& legend, const TLegendaCel& cell);
bool GetLegendCellRect(const TLegenda& legend, const TLegendaCel& cell, const TLegendaPresentatie& presentation,
                       TRect& rect);

// Horizontal(r, c): the line below row r is drawn over column c; Vertical(c, r): the line
// right of column c is drawn beside row r. The tables hold every row and column of the
// legend, however many there are; outside them both answer false.
class TLegendInnerLines {
 public:
  TLegendInnerLines(int32_t rows, int32_t columns);
  bool Horizontal(int32_t r, int32_t c) const;
  bool Vertical(int32_t c, int32_t r) const;
  void ClearHorizontal(int32_t r, int32_t c);
  void ClearVertical(int32_t c, int32_t r);

 private:
  bool Inside(int32_t r, int32_t c) const;
  bool Stored(int32_t r, int32_t c) const;
  size_t Slot(int32_t r, int32_t c) const;
  int32_t rows_, columns_, storedRows_, storedColumns_;
  std::vector<bool> horizontal_, vertical_;
};

TLegendInnerLines GetLegendInnerLines(const TLegenda& legend);

}  // namespace wexa
