// The parts of the network workbook's writer that its three source files share: the state
// of one run, the column tables of a sheet and the sheet procedure that writes them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/exchange/excelexport.h"
#include "core/model/kardonobject.h"

namespace wexa {

namespace netwerkwerkmap_detail {

// Right alignment of a column's header: none, the name cell, or name and unit cell.
enum TAlign : uint8_t { alNone, alName, alBoth };

// One state per run: the filter, the options, the sheets written and the shared objects
// that the exported rows name.
struct TNetworkExportRun {
  TNetwerk& Network;
  const TExportOptions& Options;
  TExportFilter Filter;
  int32_t Written = 0;
  std::vector<TPatroon*> UsedPatterns;
  std::vector<TGroei*> UsedGrowths;
  std::vector<TGedrag*> UsedBehaviours;

  // The objects of the asked kinds that pass the run's filter, in the network's order.
  std::vector<TKardonObject*> Collect(bool nodes, uint16_t elementKinds, uint8_t branchKinds, bool threeWinding,
                                      uint8_t secondaryKinds, bool texts = false, bool frames = false,
                                      bool legends = false) const;
  TExcelValue Pattern(const TPatroon* p);
  TExcelValue Growth(const TGroei* g);
  TExcelValue Behaviour(const TGedrag* b);
};

template <class T>
struct TColumn {
  std::string Name;
  std::string Unit;
  TAlign Align = alNone;
  std::function<TExcelValue(T&)> Value;
};

template <class T>
using TColumns = std::vector<TColumn<T>>;

// Cell values.
inline TExcelValue Num(double x) { return TExcelValue::Num(x); }
inline TExcelValue Int(int64_t x) { return TExcelValue::Num(static_cast<double>(x)); }
inline TExcelValue Txt(std::string s) { return TExcelValue::Str(std::move(s)); }
inline TExcelValue Bool(bool b) { return TExcelValue::Bool(b); }
TExcelValue InUit(bool on);
TExcelValue Power(double mega);  // in the display unit of powers
// Texts empty or names of nil objects give an empty cell.
TExcelValue TextOrEmpty(const std::string& s);
template <class P>
TExcelValue NameOf(const P* object) {
  return object != nullptr ? TextOrEmpty(object->Naam) : TExcelValue();
}
std::string Unit(const char* unit);  // "/jaar" with the word translated, else as given
std::string PUnit();
std::string QUnit();
std::string SUnit();
std::string YearUnit();

// The remark value of an object for a name.
TExcelValue RemarkValueOf(TKardonObject& object, const std::string& name);

// A value of an object's private type copy; empty without a type.
template <class T, class Type, class F>
std::function<TExcelValue(T&)> OfType(Type* T::*type, F value) {
  return [type, value](T& o) { return o.*type != nullptr ? value(*(o.*type)) : TExcelValue(); };
}

// Layout of a sheet that the procedure needs beyond its columns.
struct TSheetLayout {
  int32_t ItalicFrom = 1;  // first column of the italic unit row
  int32_t FreezeRow = 3;
  int32_t FreezeCol = 1;
  std::vector<int32_t> NameAligned;  // columns whose name cell is right-aligned in any case
  bool Remarks = false;              // remark columns when the options ask for them
  bool AddressRemarks = false;       // and the address lines of the elements' nodes
};

// The sheet procedure: skipped without objects; the next worksheet, named; the columns,
// the remark columns, one row per object; the block written and formatted.
template <class T>
void WriteObjectSheet(TNetworkExportRun& run, const std::string& sheetName, const std::vector<T*>& objects,
                      const TColumns<T>& columns, const TSheetLayout& layout,
                      const std::function<TExcelValue(T&, const std::string&)>& remarkValue = {});

template <class T>
void WriteObjectSheet(TNetworkExportRun& run, const std::string& sheetName, const std::vector<T*>& objects,
                      const TColumns<T>& columns, const TSheetLayout& layout,
                      const std::function<TExcelValue(T&, const std::string&)>& remarkValue) {
  if (objects.empty()) return;
  BeginExportWorksheet(run.Written, sheetName);
  std::vector<std::string> remarks;
  if constexpr (std::is_base_of_v<TKardonObject, T>) {
    if (layout.Remarks && run.Options.Bijzonderheden)
      remarks = ExportRemarkNames(std::vector<TKardonObject*>(objects.begin(), objects.end()), layout.AddressRemarks, 200);
  }
  TExportSheet sheet(static_cast<int32_t>(objects.size()) + 2);
  for (const TColumn<T>& c : columns) sheet.AddColumn(c.Name, c.Unit);
  for (const std::string& r : remarks) sheet.AddColumn(r);
  const int32_t fixed = static_cast<int32_t>(columns.size());
  for (T* object : objects) {
    const int32_t row = sheet.NextRow();
    for (int32_t c = 0; c < fixed; ++c) {
      TExcelValue v = columns[static_cast<std::size_t>(c)].Value(*object);
      if (!v.IsEmpty()) sheet.Block().Set(row, c + 1, std::move(v));
    }
    if constexpr (std::is_base_of_v<TKardonObject, T>) {
      for (std::size_t r = 0; r < remarks.size(); ++r) {
        TExcelValue v = remarkValue ? remarkValue(*object, remarks[r]) : RemarkValueOf(*object, remarks[r]);
        if (!v.IsEmpty()) sheet.Block().Set(row, fixed + static_cast<int32_t>(r) + 1, std::move(v));
      }
    }
  }
  const int32_t last = sheet.ColumnCount(), lastRow = sheet.LastRow();
  WriteExportBlock(sheet.Block(), lastRow, last);
  BoldCells(1, 1, 1, last);
  if (layout.ItalicFrom <= last) ItalicCells(2, layout.ItalicFrom, 2, last);
  for (int32_t c : layout.NameAligned)
    if (c <= last) RightAlignCells(1, c, 1, c);
  for (int32_t c = 0; c < fixed; ++c) {
    const TAlign a = columns[static_cast<std::size_t>(c)].Align;
    if (a != alNone) RightAlignCells(1, c + 1, a == alBoth ? 2 : 1, c + 1);
  }
  AutoFitCells(1, 1, lastRow, last);
  FreezeAt(layout.FreezeRow, layout.FreezeCol);
}


// The sheets of the other two files, in workbook order.
void WriteElementSheets(TNetworkExportRun& run);
void WriteSecondarySheets(TNetworkExportRun& run);
void WriteCableObjectSheets(TNetworkExportRun& run);
void WriteSharedObjectSheets(TNetworkExportRun& run);
void WriteRemarksSheet(TNetworkExportRun& run);

// The objects of a collected list that are of class T.
template <class T>
std::vector<T*> OfClass(const std::vector<TKardonObject*>& list) {
  std::vector<T*> out;
  out.reserve(list.size());
  for (TKardonObject* o : list)
    if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
  return out;
}

}  // namespace netwerkwerkmap_detail

}  // namespace wexa
