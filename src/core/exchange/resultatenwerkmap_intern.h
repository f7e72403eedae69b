// What the results workbooks share: rounding into cells, colours of single cells, the
// objects of the filter that carry a kind's results, and messages about missing values.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/exchange/excelexport.h"
#include "core/model/kardonobject.h"
#include "core/model/numhelpers.h"

namespace wexa {

namespace resultatenwerkmap_detail {

// R(k, x): rounded to k decimals (halves to even), as a number.
inline TExcelValue R(int k, double x) { return TExcelValue::Num(RoundToDecimalPlaces(static_cast<uint8_t>(k), x)); }
// Round(x): the nearest whole number, halves to even.
inline TExcelValue RoundWhole(double x) { return TExcelValue::Num(std::nearbyint(x)); }
inline TExcelValue TextValue(std::string s) { return s.empty() ? TExcelValue() : TExcelValue::Str(std::move(s)); }

// The colours to give single cells once the block is written.
struct TCellColours {
  struct TItem {
    int32_t Row;
    int32_t Col;
    uint32_t Colour;
  };
  std::vector<TItem> Items;
  void Add(int32_t row, int32_t col, uint32_t colour) { Items.push_back({row, col, colour}); }
  void Apply() const;
};

// The objects of the asked kinds that pass the filter and carry results of the kind.
std::vector<TKardonObject*> CollectWithResults(const TNetwerk& network, const TExportFilter& filter, TBerekening kind,
                                               bool nodes, uint16_t elementKinds, uint8_t branchKinds);
// Nominal voltage of a node for display: Round(1000·Unom/√3) below 1 kV, else 1000·Unom.
TExcelValue NodeNominalVolts(const TKnooppunt& node);
// The name an object is known by in messages.
std::string ObjectDisplayName(const TKardonObject* object);
// A table with captions in row 1, units in row 2 and one row per object from row 3.
struct TResultTable {
  explicit TResultTable(int32_t objects, const std::vector<std::pair<std::string, std::string>>& columns);
  TExcelBlock Block;
  int32_t Row = 2;
  int32_t Columns;
};
// Writes the table from A1 to its last column and row, then bold row 1, italic row 2 from
// italicFrom, right-aligned rows 1 and 2 from alignFrom to alignTo (the last column when 0),
// auto-fit of columns 1..fitTo, frozen at (freezeRow, freezeCol).
void FinishResultTable(TResultTable& table, int32_t italicFrom, int32_t alignFrom, int32_t alignTo, int32_t fitTo,
                       int32_t freezeRow, int32_t freezeCol);

}  // namespace resultatenwerkmap_detail

}  // namespace wexa
