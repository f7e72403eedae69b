/*
 * Works out the grid of a legend from its row and column counts and its list of merged ranges.
 * ParseLegendMergedRange reads one entry of that list, and the other functions skip entries it
 * rejects. GetLegendCellRect first asks IsLegendCellShown and then stretches the cell over a range
 * that starts there. GetLegendInnerLines starts with every inner line drawn and clears the pieces
 * that fall within a merge. Rows and columns count from 1.
 */
#include "core/drawing/legendageometrie.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/model/annotaties.h"
#include "platform/checked.h"

namespace wexa {

// Just the length and the colon are checked, so other characters in the letter and digit places
// give numbers outside the legend, and callers must allow for those. "B2:D4" gives c1 = 2, r1 = 2,
// c2 = 4, r2 = 4. On false the four outputs are not set.
bool ParseLegendMergedRange(const std::string& line, int32_t& c1, int32_t& r1, int32_t& c2, int32_t& r2) {
  if (line.size() != 5 || line[2] != ':') return false;
  auto column = [](char ch) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return static_cast<int32_t>(static_cast<unsigned char>(ch)) - 'A' + 1;
  };
  auto row = [](char ch) { return static_cast<int32_t>(static_cast<unsigned char>(ch)) - '0'; };
  c1 = column(line[0]);
  r1 = row(line[1]);
  c2 = column(line[3]);
  r2 = row(line[4]);
  return true;
}

bool IsLegendCellShown(const TLegenda& legend, const TLegendaCel& cell) {
  if (cell.Rij < 1 || cell.Rij > legend.Rijen || cell.Kolom < 1 || cell.Kolom > legend.Kolommen) return false;
  for (int i = 0; i < legend.Samenvoegingen.Count(); ++i) {
    int32_t c1, r1, c2, r2;
    if (!ParseLegendMergedRange(legend.Samenvoegingen[i], c1, r1, c2, r2)) continue;
    // Together with the range test below, this spares just the top-left cell: in B2:D4 cell B2
    // stays shown, while C2 is hidden because its column 3 lies right of 2.
    const bool first = cell.Rij <= r1 && cell.Kolom <= c1;
    if (!first && r1 <= cell.Rij && cell.Rij <= r2 && c1 <= cell.Kolom && cell.Kolom <= c2) return false;
  }
  return true;
}

bool GetLegendCellRect(const TLegenda& legend, const TLegendaCel& cell, const TLegendaPresentatie& presentation,
                       TRect& rect) {
  // This test also guards the divisions below: a shown cell implies at least one row and one
  // column.
  if (!IsLegendCellShown(legend, cell)) return false;
  // The corners of the presentation may come in either order, hence the minimum and the absolute
  // differences.
  const int32_t minX = std::min(presentation.X1, presentation.X2), minY = std::min(presentation.Y1, presentation.Y2);
  const double cw = std::abs(double(presentation.X2) - presentation.X1) / legend.Kolommen;
  const double rh = std::abs(double(presentation.Y2) - presentation.Y1) / legend.Rijen;
  // Edges are rounded from the legend's origin, not added up cell by cell, so neighbours share the
  // same edge and rounding does not accumulate: 100 wide in 3 columns gives edges at 0, 33, 67 and
  // 100.
  auto X = [&](double columns) { return CheckedAdd(minX, RoundHalfEven<int32_t>(columns * cw)); };
  auto Y = [&](double rows) { return CheckedAdd(minY, RoundHalfEven<int32_t>(rows * rh)); };
  rect = {X(cell.Kolom - 1), Y(cell.Rij - 1), X(cell.Kolom), Y(cell.Rij)};
  for (int i = 0; i < legend.Samenvoegingen.Count(); ++i) {
    int32_t c1, r1, c2, r2;
    if (!ParseLegendMergedRange(legend.Samenvoegingen[i], c1, r1, c2, r2)) continue;
    if (c1 != cell.Kolom || r1 != cell.Rij) continue;
    if (c2 > cell.Kolom) rect.Right = X(c2);
    if (r2 > cell.Rij) rect.Bottom = Y(r2);
  }
  return true;
}

// Merged ranges name rows by one digit and columns by one character, so only that corner of
// a legend can hold cleared pieces; the rest of a larger legend draws every inner line.
constexpr int32_t StoredRowLimit = 9;
constexpr int32_t StoredColumnLimit = 255;

// The tables include index 0, hence the + 1, and start with all lines drawn. Members initialise in
// declaration order, so the four sizes must stay declared before the two vectors that use them.
TLegendInnerLines::TLegendInnerLines(int32_t rows, int32_t columns)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      storedRows_(std::min(rows_, StoredRowLimit)),
      storedColumns_(std::min(columns_, StoredColumnLimit)),
      horizontal_(size_t(storedRows_ + 1) * size_t(storedColumns_ + 1), true),
      vertical_(size_t(storedRows_ + 1) * size_t(storedColumns_ + 1), true) {}

bool TLegendInnerLines::Inside(int32_t r, int32_t c) const { return r >= 0 && r <= rows_ && c >= 0 && c <= columns_; }
bool TLegendInnerLines::Stored(int32_t r, int32_t c) const {
  return r >= 0 && r <= storedRows_ && c >= 0 && c <= storedColumns_;
}
// Row by row: with 4 stored columns, row 2 and column 3 give 2 * 5 + 3 = 13. Valid just for
// positions that Stored accepts.
size_t TLegendInnerLines::Slot(int32_t r, int32_t c) const {
  return size_t(r) * size_t(storedColumns_ + 1) + size_t(c);
}

// Inside the legend but beyond the stored corner nothing can be cleared, so the line is drawn.
bool TLegendInnerLines::Horizontal(int32_t r, int32_t c) const {
  if (!Inside(r, c)) return false;
  return !Stored(r, c) || horizontal_[Slot(r, c)];
}
// Column comes first here, but the table is indexed by row and column like the horizontal one.
bool TLegendInnerLines::Vertical(int32_t c, int32_t r) const {
  if (!Inside(r, c)) return false;
  return !Stored(r, c) || vertical_[Slot(r, c)];
}
void TLegendInnerLines::ClearHorizontal(int32_t r, int32_t c) {
  if (Stored(r, c) && Inside(r, c)) horizontal_[Slot(r, c)] = false;
}
void TLegendInnerLines::ClearVertical(int32_t c, int32_t r) {
  if (Stored(r, c) && Inside(r, c)) vertical_[Slot(r, c)] = false;
}

TLegendInnerLines GetLegendInnerLines(const TLegenda& legend) {
  TLegendInnerLines lines(legend.Rijen, legend.Kolommen);
  for (int i = 0; i < legend.Samenvoegingen.Count(); ++i) {
    int32_t c1, r1, c2, r2;
    if (!ParseLegendMergedRange(legend.Samenvoegingen[i], c1, r1, c2, r2)) continue;
    // Ranges reaching past the legend only clear what lies inside it.
    const int32_t rowLimit = std::max<int32_t>(legend.Rijen, 0), columnLimit = std::max<int32_t>(legend.Kolommen, 0);
    c1 = std::clamp(c1, 0, columnLimit);
    c2 = std::clamp(c2, 0, columnLimit);
    r1 = std::clamp(r1, 0, rowLimit);
    r2 = std::clamp(r2, 0, rowLimit);
    // The last row is left out, since the line below it is the merge's own border. B2:D4 clears
    // the lines below rows 2 and 3 over columns 2 to 4.
    for (int32_t r = r1; r <= r2 - 1; ++r)
      for (int32_t c = c1; c <= c2; ++c) lines.ClearHorizontal(r, c);
    // The same for the columns: B2:D4 clears the lines right of columns 2 and 3 beside rows 2 to
    // 4.
    for (int32_t c = c1; c <= c2 - 1; ++c)
      for (int32_t r = r1; r <= r2; ++r) lines.ClearVertical(c, r);
  }
  return lines;
}

}  // namespace wexa
