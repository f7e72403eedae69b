// The results workbooks' shared parts, the choice of writer by result kind, and the
// workbook of the network loading over time.
#include "core/exchange/resultatenwerkmap.h"

#include <span>
#include <algorithm>
#include <numbers>

#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/exchange/resultatenwerkmap_intern.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace resultatenwerkmap_detail {

// Fills the workbook of network loading results: nodes, branches, elements, a flat branch list and
// main cables, each on its own worksheet. The export function checks the network's result, gathers
// what the sheet writers share in one run record and calls them inside the export callback. A
// single moment gives one row per object; a series study gives one block of columns per object and
// one row per moment. Values go out in blocks, while cell colours are collected along the way and
// applied last. A separate function picks the workbook writer by result kind.
void TCellColours::Apply() const {
  for (const TItem& i : Items) SetExcelCellFontColor(i.Row, i.Col, i.Colour);
}

// Collects by the filter's sheet, predicate and selection, then drops the objects whose Resultaten
// lacks this kind. A caller asks for one sort of object by leaving the other selectors false or
// zero. The writers still test each object's LSResult pointer themselves, because this filter
// looks only at Resultaten.
std::vector<TKardonObject*> CollectWithResults(const TNetwerk& network, const TExportFilter& filter, TBerekening kind,
                                               bool nodes, uint16_t elementKinds, uint8_t branchKinds) {
  std::vector<TKardonObject*> list;
  CollectObjectsByPredicate(network, filter.Sheet, filter.Predicate, filter.OnlySelected, nodes, elementKinds,
                            branchKinds, false, 0, false, false, false, list);
  std::erase_if(list, [kind](const TKardonObject* o) { return !o->Resultaten.Contains(kind); });
  return list;
}

// A low voltage node is shown with its phase to neutral voltage: Unom 0.4 becomes 400 / sqrt(3) =
// 230.9 and is written as 231. Other nodes keep the full value, so Unom 10 gives 10000.
TExcelValue NodeNominalVolts(const TKnooppunt& node) {
  if (IsLowVoltageNode(&node)) return RoundWhole(1000 * node.Unom / std::numbers::sqrt3);
  return TExcelValue::Num(1000 * node.Unom);
}

// An object that is neither node, branch nor element, or whose name is empty, falls back on its
// reference code, so that a message can still point at it. The kind word goes in front unless it
// is empty.
std::string ObjectDisplayName(const TKardonObject* object) {
  const std::string kind = GetObjectKindWordOf(object);
  std::string name;
  if (const auto* n = dynamic_cast<const TKnooppunt*>(object)) name = n->Naam;
  if (const auto* b = dynamic_cast<const TTak*>(object)) name = b->Naam;
  if (const auto* e = dynamic_cast<const TElement*>(object)) name = e->Naam;
  if (name.empty()) name = GetObjectReferenceCode(object);
  return kind.empty() ? name : kind + " " + name;
}

// Reserves two rows above the objects, for captions and units. Block cells count from 1, so
// columns[c] lands in column c + 1. An empty caption or unit leaves its cell unset.
TResultTable::TResultTable(int32_t objects, const std::vector<std::pair<std::string, std::string>>& columns)
    : Block(objects + 2), Columns(static_cast<int32_t>(columns.size())) {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (!columns[c].first.empty()) Block.SetText(1, static_cast<int32_t>(c) + 1, columns[c].first);
    if (!columns[c].second.empty()) Block.SetText(2, static_cast<int32_t>(c) + 1, columns[c].second);
  }
}

// Writes the values first and formats afterwards. The writers raise t.Row only for objects they
// really fill in, so rows reserved for skipped objects stay outside the written range and the
// fitting. An alignTo of 0 means up to the last column, and fitTo is the last column whose width
// is adjusted.
void FinishResultTable(TResultTable& t, int32_t italicFrom, int32_t alignFrom, int32_t alignTo, int32_t fitTo,
                       int32_t freezeRow, int32_t freezeCol) {
  const int32_t last = t.Columns;
  WriteExportBlock(t.Block, t.Row, last);
  BoldCells(1, 1, 1, last);
  ItalicCells(2, italicFrom, 2, last);
  RightAlignCells(1, alignFrom, 2, alignTo == 0 ? last : alignTo);
  AutoFitCells(1, 1, t.Row, fitTo);
  FreezeAt(freezeRow, freezeCol);
}

}  // namespace resultatenwerkmap_detail

namespace {

using namespace resultatenwerkmap_detail;

// ---- Network loading over time ----

// One run of the network-loading workbook.
struct TLoadRun {
  TNetwerk& Net;
  TExportFilter Filter;
  const TLSNetwerkResult& Res;
  TSubBerekening Sub;
  bool Series;
  bool Profile;
  // The number of entries in Res.Berekend, whether computed or not; it fixes the height of every
  // series block.
  int32_t Moments;
  // Index from 0 of the one moment that the row layout shows; the series layout does not use it.
  int32_t View;
  uint32_t Low;
  uint32_t High;

  // The entry of a result array at a moment; a missing one ends the export with a message
  // that names the object, before anything is saved.
  float At(std::span<const float> a, int32_t j, const TKardonObject* o) const {
    // j counts from 0 but the message counts from 1: j = 3 on an array of three values reports
    // moment 4.
    if (j < 0 || j >= static_cast<int32_t>(a.size()))
      throw EWexaError(Vertaal("De resultaten van") + " " + ObjectDisplayName(o) + " " +
                       Vertaal("hebben geen waarde voor tijdstip") + " " + std::to_string(j + 1) + ".");
    return a[static_cast<std::size_t>(j)];
  }
  // A moment past the end of the array counts as not computed. Callers must pass 0 or more, as
  // their loops do, because a negative j is not tested.
  bool Computed(int32_t j) const { return j < static_cast<int32_t>(Res.Berekend.size()) && Res.Berekend[static_cast<std::size_t>(j)]; }
  std::string LabelCaption() const { return Vertaal(Profile ? "Datum & tijd" : "Jaar"); }
  // Both lookups use at(), which throws on a missing entry; the export function has already
  // compared the list length with the number of moments, so a short list is refused before a
  // workbook is opened.
  TExcelValue Label(int32_t j) const {
    if (Profile) {
      const double t = Res.Control.ProfielTijden.at(static_cast<std::size_t>(j));
      // Profile times up to and including 1000 are written as plain whole numbers and larger ones
      // as a date with time: 24 stays 24, while 45000.5 becomes a date-time cell.
      return t <= 1000 ? RoundWhole(t) : TExcelValue::DateTime(t);
    }
    return TExcelValue::Num(Res.Control.Jaren.at(static_cast<std::size_t>(j)));
  }
  // The caption of a quantity under the evening or midday heading, or in a profile study the
  // untranslated one that replaces it.
  std::string Caption(const std::string& heading, const char* profile) const {
    // A null profile caption means that the quantity has no separate profile name; the translated
    // heading is then used in a profile study too.
    return Profile && profile != nullptr ? std::string(profile) : Vertaal(heading);
  }
  // The limits are read from the calculation options held in the result itself, so the colours
  // belong to the same calculation as the values.
  bool VoltageLow(double u) const { return IsUnderVoltage(u, Res.CalculationOptions.LS_Umin); }
  bool VoltageHigh(double u) const { return IsOverVoltage(u, Res.CalculationOptions.LS_Umax); }
};

// The moment labels of a series layout, in column A from row first.
void WriteMomentLabels(const TLoadRun& run, int32_t first) {
  // Without moments the range below would end above its own first row, so nothing is written.
  // Otherwise every moment gets its label, also one that was not computed; its row then stays
  // empty to the right.
  if (run.Moments <= 0) return;
  TExcelBlock labels(run.Moments, 1);
  for (int32_t j = 0; j < run.Moments; ++j) labels.Set(j + 1, 1, run.Label(j));
  SetExcelRangeValue(labels, GetExcelCellName(first, 1), GetExcelCellName(first + run.Moments - 1, 1));
}

// The row layout takes the values at run.View. The series layout gives each node two columns,
// lowest voltage and highest voltage, under a merged name. Nodes without a result take neither a
// row nor columns.
void WriteNodesLS(const TLoadRun& run) {
  ActivateExcelWorksheet(1);
  SetExcelWorksheetName(LowerCaseCapitalizeFirstLetter(GetNodePluralWord()));
  const auto list = CollectWithResults(run.Net, run.Filter, bLS, true, 0, 0);
  TCellColours colours;
  if (!run.Series) {
    TResultTable t(static_cast<int32_t>(list.size()),
                   {{Vertaal("Naam"), ""}, {Vertaal("Unom"), "V"}, {Vertaal("U,avond"), "V"}, {Vertaal("dU,avond"), "V"},
                    {Vertaal("dU,avond"), "%"}, {Vertaal("dV,avond"), "%"}, {Vertaal("Uh,avond"), "V"},
                    {Vertaal("U,middag"), "V"}, {Vertaal("dU,middag"), "V"}, {Vertaal("dU,middag"), "%"},
                    {Vertaal("dV,middag"), "%"}, {Vertaal("Uh,middag"), "V"}});
    const int32_t i = run.View;
    for (TKardonObject* o : list) {
      auto& n = static_cast<TKnooppunt&>(*o);
      const TLSKnoopResult* r = n.LSResult;
      if (r == nullptr) continue;
      // Results of low voltage nodes are compared with the phase to neutral value, hence the
      // division by sqrt(3). This nominal stays unrounded, unlike column 2: with Unom 0.4 and a
      // Umin of 225.5 the difference is 225.5 - 230.94 = -5.44, although the sheet shows 231 as
      // nominal.
      const double k = IsLowVoltageNode(&n) ? std::numbers::sqrt3 : 1.0;
      const double nominal = 1000 * n.Unom / k;
      const int32_t row = ++t.Row;
      TExcelBlock& b = t.Block;
      b.Set(row, 1, TextValue(n.Naam));
      b.Set(row, 2, NodeNominalVolts(n));
      const double umin = run.At(r->Umin, i, o), umax = run.At(r->Umax, i, o);
      b.Set(row, 3, R(2, umin));
      b.Set(row, 4, R(2, umin - nominal));
      b.Set(row, 5, R(1, run.At(r->dUmin, i, o)));
      b.Set(row, 6, R(1, run.At(r->dVmin, i, o)));
      // A Uh of zero leaves the cell empty instead of printing 0; the same holds for the midday
      // value in column 12.
      if (const double uh = run.At(r->Uhmin, i, o); uh > 0) b.Set(row, 7, R(2, uh));
      b.Set(row, 8, R(2, umax));
      b.Set(row, 9, R(2, umax - nominal));
      b.Set(row, 10, R(1, run.At(r->dUmax, i, o)));
      b.Set(row, 11, R(1, run.At(r->dVmax, i, o)));
      if (const double uh = run.At(r->Uhmax, i, o); uh > 0) b.Set(row, 12, R(2, uh));
      // Plain house connection nodes get their values but no warning colour, in both layouts.
      if (!IsPlainHouseConnectionNode(n)) {
        if (run.VoltageLow(umin)) colours.Add(row, 3, run.Low);
        if (run.VoltageHigh(umax)) colours.Add(row, 8, run.High);
      }
    }
    FinishResultTable(t, 2, 2, 12, 1, 3, 3);
    colours.Apply();
    return;
  }
  SetExcelCellValue(1, 1, TExcelValue::Str(Vertaal("Naam")));
  SetExcelCellValue(2, 1, TExcelValue::Str(run.LabelCaption()));
  // Rows 1 to 3 hold the name, the caption and the unit, so the first moment is on row 4. The
  // colour rows 4 + j and the data range further on rest on the same offset.
  WriteMomentLabels(run, 4);
  // c is the first free column. It advances only for nodes that have a result, so the third such
  // node stands in columns 6 and 7.
  int32_t c = 2;
  for (TKardonObject* o : list) {
    auto& n = static_cast<TKnooppunt&>(*o);
    const TLSKnoopResult* r = n.LSResult;
    if (r == nullptr) continue;
    SetExcelCellValue(1, c, TextValue(n.Naam));
    MergeExcelCells(1, c, 2, 1);
    SetExcelCellValue(2, c, TExcelValue::Str(run.Caption("U,avond", "Umin")));
    SetExcelCellValue(2, c + 1, TExcelValue::Str(run.Caption("U,middag", "Umax")));
    SetExcelCellValue(3, c, TExcelValue::Str("V"));
    SetExcelCellValue(3, c + 1, TExcelValue::Str("V"));
    if (run.Moments > 0) {
      TExcelBlock data(run.Moments, 2);
      const bool plain = IsPlainHouseConnectionNode(n);
      for (int32_t j = 0; j < run.Moments; ++j) {
        // Skipping here leaves the row blank and also avoids At, which would end the whole export
        // if the arrays have no value for this moment.
        if (!run.Computed(j)) continue;
        const double umin = run.At(r->Umin, j, o), umax = run.At(r->Umax, j, o);
        data.Set(j + 1, 1, R(2, umin));
        data.Set(j + 1, 2, R(2, umax));
        if (!plain && run.VoltageLow(umin)) colours.Add(4 + j, c, run.Low);
        if (!plain && run.VoltageHigh(umax)) colours.Add(4 + j, c + 1, run.High);
      }
      SetExcelRangeValue(data, GetExcelCellName(4, c), GetExcelCellName(run.Moments + 3, c + 1));
    }
    c += 2;
  }
  // c is one past the last block, so c - 1 is the last column in use; with no nodes that is column
  // 1, the labels.
  const int32_t q = std::max(c - 1, 1);
  BoldCells(1, 1, 1, 1);
  BoldCells(2, 1, 2, q);
  ItalicCells(3, 2, 3, q);
  SetExcelCellAlignment("A1", 3);
  RightAlignCells(2, 2, 3, q);
  AutoFitCells(1, 1, run.Moments + 3, 1);
  FreezeAt(4, 2);
  colours.Apply();
}

// Does the bounds check of TLoadRun::At once more, because At takes float arrays while this result
// holds a group of tap positions per moment. The third entry of the group is the one shown.
int TapOf(const TLSTakResult& r, int32_t j, const TKardonObject* o) {
  if (j < 0 || j >= static_cast<int32_t>(r.NieuweTrapstanden.size()))
    throw EWexaError(Vertaal("De resultaten van") + " " + ObjectDisplayName(o) + " " +
                     Vertaal("hebben geen waarde voor tijdstip") + " " + std::to_string(j + 1) + ".");
  return r.NieuweTrapstanden[static_cast<std::size_t>(j)][2];
}

// The columns of a branch's block in the series layout, in order.
struct TBranchBlockColumn {
  const char* Caption;
  const char* ProfileCaption;  // nil: translated as the loading captions are
  const char* Unit;
  const TLSReeks TLSTakResult::*Values;
  int Decimals;
  bool Loading;
};

// The evening columns, filled from the max arrays, come before the midday ones, filled from the
// min arrays. A branch has 4 columns, plus 4 with extra conductor data and plus 2 with a loading,
// so 4, 6, 8 or 10. The width of the branch's block follows from this count.
std::vector<TBranchBlockColumn> BranchBlockColumns(const TTak& b) {
  const bool extra = HasBranchExtraConductorData(b), loading = HasBranchLoading(b);
  std::vector<TBranchBlockColumn> c;
  c.push_back({"I_van,avond", "I_van,max", "A", &TLSTakResult::I1max, 1, false});
  c.push_back({"I_naar,avond", "I_naar,max", "A", &TLSTakResult::I2max, 1, false});
  if (extra) {
    c.push_back({"Ih_van,avond", "Ih_van,max", "A", &TLSTakResult::I1hmax, 1, false});
    c.push_back({"Ih_naar,avond", "Ih_naar,max", "A", &TLSTakResult::I2hmax, 1, false});
  }
  if (loading) c.push_back({"Belastinggraad,avond", nullptr, "%", &TLSTakResult::BelastinggraadMax, 0, true});
  c.push_back({"I_van,middag", "I_van,min", "A", &TLSTakResult::I1min, 1, false});
  c.push_back({"I_naar,middag", "I_naar,min", "A", &TLSTakResult::I2min, 1, false});
  if (extra) {
    c.push_back({"Ih_van,middag", "Ih_van,min", "A", &TLSTakResult::I1hmin, 1, false});
    c.push_back({"Ih_naar,middag", "Ih_naar,min", "A", &TLSTakResult::I2hmin, 1, false});
  }
  if (loading) c.push_back({"Belastinggraad,middag", nullptr, "%", &TLSTakResult::BelastinggraadMin, 0, true});
  return c;
}

// In a profile study the heading becomes the max or min caption, decided by whether the text
// contains "avond". Headings passed in must therefore keep that word for the evening value;
// without it the min caption is chosen. Unlike the other profile captions, these are translated.
std::string LoadingCaption(const TLoadRun& run, const char* heading) {
  if (!run.Profile) return Vertaal(heading);
  return Vertaal(std::string(heading).find("avond") != std::string::npos ? "Belastinggraad,max" : "Belastinggraad,min");
}

// The row layout has a fixed set of 17 columns and leaves cells empty where a quantity does not
// apply. The series layout gives each branch only the columns it needs, so blocks differ in width.
void WriteBranchesLS(const TLoadRun& run) {
  ActivateExcelWorksheet(2);
  SetExcelWorksheetName(Vertaal("Takken"));
  const auto list = CollectWithResults(run.Net, run.Filter, bLS, false, 0, AllBranchKinds);
  TCellColours colours;
  if (!run.Series) {
    const std::string currency = run.Net.Valuta;
    TResultTable t(static_cast<int32_t>(list.size()),
                   {{Vertaal("Naam"), ""},
                    {Vertaal("Van"), ""},
                    {Vertaal("Naar"), ""},
                    {Vertaal("Soort"), ""},
                    {Vertaal("Investering"), currency},
                    {Vertaal("Verlies"), currency},
                    {Vertaal("I1,avond"), "A"},
                    {Vertaal("I2,avond"), "A"},
                    {Vertaal("Ih1,avond"), "A"},
                    {Vertaal("Ih2,avond"), "A"},
                    {Vertaal("Belastinggraad,avond"), "%"},
                    {Vertaal("I1,middag"), "A"},
                    {Vertaal("I2,middag"), "A"},
                    {Vertaal("Ih1,middag"), "A"},
                    {Vertaal("Ih2,middag"), "A"},
                    {Vertaal("Belastinggraad,middag"), "%"},
                    {Vertaal("Trapstand"), ""}});
    const int32_t i = run.View;
    for (TKardonObject* o : list) {
      auto& br = static_cast<TTak&>(*o);
      const TLSTakResult* r = br.LSResult;
      if (r == nullptr) continue;
      const uint8_t kind = GetBranchKindCode(&br);
      // The row is claimed only after the null check, so skipped branches leave no gaps in the
      // table.
      const int32_t row = ++t.Row;
      TExcelBlock& b = t.Block;
      b.Set(row, 1, TextValue(br.Naam));
      if (br.FirstKnoop) b.Set(row, 2, TextValue(br.FirstKnoop->Naam));
      if (br.SecKnoop) b.Set(row, 3, TextValue(br.SecKnoop->Naam));
      b.Set(row, 4, TextValue(GetBranchKindWordOf(&br)));
      // An investment is written for cables only, and losses for every kind except links.
      if (kind == tkKabel) b.Set(row, 5, R(0, r->Kinvestering));
      if (kind != tkLink) b.Set(row, 6, R(0, r->Kverlies));
      b.Set(row, 7, R(1, run.At(r->I1max, i, o)));
      b.Set(row, 8, R(1, run.At(r->I2max, i, o)));
      b.Set(row, 12, R(1, run.At(r->I1min, i, o)));
      b.Set(row, 13, R(1, run.At(r->I2min, i, o)));
      // Reading these arrays only under the test matters: At throws on a missing value, so a
      // branch without such data would otherwise stop the export.
      if (HasBranchExtraConductorData(br)) {
        b.Set(row, 9, R(1, run.At(r->I1hmax, i, o)));
        b.Set(row, 10, R(1, run.At(r->I2hmax, i, o)));
        b.Set(row, 14, R(1, run.At(r->I1hmin, i, o)));
        b.Set(row, 15, R(1, run.At(r->I2hmin, i, o)));
      }
      if (HasBranchLoading(br)) {
        const double max = run.At(r->BelastinggraadMax, i, o), min = run.At(r->BelastinggraadMin, i, o);
        b.Set(row, 11, R(0, max));
        b.Set(row, 16, R(0, min));
        // The limit of 100.5 matches the whole percentages shown: 100.4 appears as 100 and stays
        // uncoloured, 100.6 appears as 101 and gets the high colour.
        if (max > 100.5) colours.Add(row, 11, run.High);
        if (min > 100.5) colours.Add(row, 16, run.High);
      }
      if (kind == tkTrafo) b.Set(row, 17, TExcelValue::Num(TapOf(*r, i, o)));
    }
    FinishResultTable(t, 5, 5, 17, 4, 3, 5);
    colours.Apply();
    return;
  }
  const char* heads[] = {"Naam", "Van", "Naar", "Soort"};
  for (int k = 0; k < 4; ++k) SetExcelCellValue(k + 1, 1, TExcelValue::Str(Vertaal(heads[k])));
  SetExcelCellValue(5, 1, TExcelValue::Str(run.LabelCaption()));
  // Four name rows, the caption on row 5 and the unit on row 6 put the first moment on row 7.
  WriteMomentLabels(run, 7);
  int32_t c = 2;
  for (TKardonObject* o : list) {
    auto& br = static_cast<TTak&>(*o);
    const TLSTakResult* r = br.LSResult;
    if (r == nullptr) continue;
    const auto cols = BranchBlockColumns(br);
    const bool tap = GetBranchKindCode(&br) == tkTrafo;
    // A transformer gets one more column, the last of its block, for the tap position. With a
    // loading but no extra conductor data its width is 6 + 1 = 7.
    const int32_t width = static_cast<int32_t>(cols.size()) + (tap ? 1 : 0);
    const std::string names[] = {br.Naam, br.FirstKnoop ? br.FirstKnoop->Naam : "", br.SecKnoop ? br.SecKnoop->Naam : "",
                                 GetBranchKindWordOf(&br)};
    for (int k = 0; k < 4; ++k) {
      if (!names[k].empty()) SetExcelCellValue(k + 1, c, TExcelValue::Str(names[k]));
      // The merge spans the whole block, so it must use the same width as the data range and the
      // step to the next branch.
      MergeExcelCells(k + 1, c, width, 1);
    }
    for (std::size_t k = 0; k < cols.size(); ++k) {
      const TBranchBlockColumn& col = cols[k];
      const std::string caption = col.Loading ? LoadingCaption(run, col.Caption) : run.Caption(col.Caption, col.ProfileCaption);
      SetExcelCellValue(5, c + static_cast<int32_t>(k), TExcelValue::Str(caption));
      SetExcelCellValue(6, c + static_cast<int32_t>(k), TExcelValue::Str(col.Unit));
    }
    // The tap position has no unit, so row 6 stays empty in this column.
    if (tap) SetExcelCellValue(5, c + width - 1, TExcelValue::Str(Vertaal("Trapstand")));
    if (run.Moments > 0) {
      TExcelBlock data(run.Moments, width);
      for (int32_t j = 0; j < run.Moments; ++j) {
        if (!run.Computed(j)) continue;
        for (std::size_t k = 0; k < cols.size(); ++k) {
          const double v = run.At((*r).*(cols[k].Values), j, o);
          data.Set(j + 1, static_cast<int32_t>(k) + 1, R(cols[k].Decimals, v));
          if (cols[k].Loading && v > 100.5) colours.Add(7 + j, c + static_cast<int32_t>(k), run.High);
        }
        if (tap) data.Set(j + 1, width, TExcelValue::Num(TapOf(*r, j, o)));
      }
      SetExcelRangeValue(data, GetExcelCellName(7, c), GetExcelCellName(run.Moments + 6, c + width - 1));
    }
    c += width;
  }
  const int32_t q = std::max(c - 1, 1);
  BoldCells(1, 1, 5, 1);
  RightAlignCells(1, 1, 4, 1);
  BoldCells(5, 1, 5, q);
  ItalicCells(6, 2, 6, q);
  RightAlignCells(5, 2, 6, q);
  AutoFitCells(1, 1, run.Moments + 6, 1);
  FreezeAt(7, 2);
  colours.Apply();
}

// Writes one line per branch and computed moment, with the label and names repeated on every line,
// so that the sheet can be filtered and sorted as a plain table. It is written for series studies
// only.
void WriteFlatBranchesLS(const TLoadRun& run) {
  ActivateExcelWorksheet(4);
  SetExcelWorksheetName(Vertaal("Takken (flat)"));
  const auto list = CollectWithResults(run.Net, run.Filter, bLS, false, 0, AllBranchKinds);
  // These captions and the member pointers in values below must keep the same order, since both
  // are indexed with the same column offset. The four Ih quantities come last, so a branch without
  // extra conductor data just leaves columns J to M empty.
  const std::pair<const char*, const char*> captions[] = {
      {"I_van,avond", "I_van,max"},     {"I_naar,avond", "I_naar,max"},   {"I_van,middag", "I_van,min"},
      {"I_naar,middag", "I_naar,min"},  {"Ih_van,avond", "Ih_van,max"},   {"Ih_naar,avond", "Ih_naar,max"},
      {"Ih_van,middag", "Ih_van,min"},  {"Ih_naar,middag", "Ih_naar,min"}};
  TExcelBlock head(1, 13);
  head.SetText(1, 1, run.LabelCaption());
  const char* fixed[] = {"Naam", "Van", "Naar", "Soort"};
  for (int k = 0; k < 4; ++k) head.SetText(1, k + 2, Vertaal(fixed[k]));
  for (int k = 0; k < 8; ++k) head.SetText(1, k + 6, run.Caption(captions[k].first, captions[k].second));
  SetExcelRangeValue(head, "A1", "M1");
  const TLSReeks TLSTakResult::*values[] = {&TLSTakResult::I1max,  &TLSTakResult::I2max,  &TLSTakResult::I1min,
                                                      &TLSTakResult::I2min,  &TLSTakResult::I1hmax, &TLSTakResult::I2hmax,
                                                      &TLSTakResult::I1hmin, &TLSTakResult::I2hmin};
  int32_t r0 = 2;
  for (TKardonObject* o : list) {
    auto& br = static_cast<TTak&>(*o);
    const TLSTakResult* res = br.LSResult;
    if (res == nullptr) continue;
    int32_t k = 0;
    // Counts the computed moments first, because the block and its range need their exact height
    // and uncomputed moments get no line here.
    for (int32_t j = 0; j < run.Moments; ++j) k += run.Computed(j) ? 1 : 0;
    if (k == 0) continue;
    TExcelBlock rows(k, 13);
    const bool extra = HasBranchExtraConductorData(br);
    int32_t row = 0;
    for (int32_t j = 0; j < run.Moments; ++j) {
      if (!run.Computed(j)) continue;
      ++row;
      rows.Set(row, 1, run.Label(j));
      rows.Set(row, 2, TextValue(br.Naam));
      if (br.FirstKnoop) rows.Set(row, 3, TextValue(br.FirstKnoop->Naam));
      if (br.SecKnoop) rows.Set(row, 4, TextValue(br.SecKnoop->Naam));
      rows.Set(row, 5, TextValue(GetBranchKindWordOf(&br)));
      for (int v = 0; v < (extra ? 8 : 4); ++v) rows.Set(row, 6 + v, R(1, run.At((*res).*values[v], j, o)));
    }
    SetExcelRangeValue(rows, GetExcelCellName(r0, 1), GetExcelCellName(r0 + k - 1, 13));
    // r0 is the next free row. With 24 computed moments the blocks of the first three branches
    // start on rows 2, 26 and 50.
    r0 += k;
  }
  BoldCells(1, 1, 1, 13);
  RightAlignCells(1, 6, 1, 13);
  AutoFitCells(1, 1, r0, 13);
  FreezeAt(2, 1);
}

// The columns of an element's block in the series layout.
struct TElementBlockColumn {
  const char* Caption;
  const char* ProfileCaption;
  const char* Unit;
  std::function<float(const TLSElementResult&, int32_t)> Value;
  int Decimals;
  bool Loading;
  int Voltage;  // 1 the low voltage behind the connection, 2 the high one
};

// The row layout has 11 fixed columns. In the series layout each element's block is put together
// from its kind, its loading and, for a connection, its battery, so the column list is built anew
// for each element.
void WriteElementsLS(const TLoadRun& run) {
  ActivateExcelWorksheet(3);
  SetExcelWorksheetName(Vertaal("Elementen"));
  const auto list = CollectWithResults(run.Net, run.Filter, bLS, false, AllElementKinds, 0);
  TCellColours colours;
  // A connection's voltages are in a separate node result that can be absent. That ends the export
  // with a message naming the object instead of following a null pointer.
  const auto behind = [](const TLSElementResult& r, const TKardonObject* o) -> const TLSKnoopResult& {
    if (r.Uachter == nullptr)
      throw EWexaError(Vertaal("De resultaten van") + " " + ObjectDisplayName(o) + " " + Vertaal("zijn onvolledig."));
    return *r.Uachter;
  };
  if (!run.Series) {
    TResultTable t(static_cast<int32_t>(list.size()),
                   {{Vertaal("Naam"), ""},
                    {Vertaal("Aan"), ""},
                    {Vertaal("Soort"), ""},
                    {Vertaal("I,avond"), "A"},
                    {Vertaal("Ih,avond"), "A"},
                    {Vertaal("Belastinggraad,avond"), "%"},
                    {Vertaal("U,avond"), "V"},
                    {Vertaal("I,middag"), "A"},
                    {Vertaal("Ih,middag"), "A"},
                    {Vertaal("Belastinggraad,middag"), "%"},
                    {Vertaal("U,middag"), "V"}});
    const int32_t i = run.View;
    for (TKardonObject* o : list) {
      auto& e = static_cast<TElement&>(*o);
      const TLSElementResult* r = e.LSResult;
      if (r == nullptr) continue;
      const auto* connection = dynamic_cast<const TAansluiting*>(&e);
      const int32_t row = ++t.Row;
      TExcelBlock& b = t.Block;
      b.Set(row, 1, TextValue(e.Naam));
      if (e.Knooppunt) b.Set(row, 2, TextValue(e.Knooppunt->Naam));
      b.Set(row, 3, TextValue(GetElementKindWordOf(&e)));
      b.Set(row, 4, R(1, run.At(r->Imax, i, o)));
      b.Set(row, 8, R(1, run.At(r->Imin, i, o)));
      if (connection != nullptr && HasHouseConnectionExtraConductorData(*connection)) {
        b.Set(row, 5, R(1, run.At(r->Ihmax, i, o)));
        b.Set(row, 9, R(1, run.At(r->Ihmin, i, o)));
      }
      // A loading of zero or less leaves the cell empty.
      if (const double v = run.At(r->BelastinggraadMax, i, o); v > 0) b.Set(row, 6, R(0, v));
      if (const double v = run.At(r->BelastinggraadMin, i, o); v > 0) b.Set(row, 10, R(0, v));
      if (connection != nullptr) {
        const TLSKnoopResult& u = behind(*r, o);
        const double low = run.At(u.Umin, i, o), high = run.At(u.Umax, i, o);
        b.Set(row, 7, R(2, low));
        b.Set(row, 11, R(2, high));
        if (run.VoltageLow(low)) colours.Add(row, 7, run.Low);
        if (run.VoltageHigh(high)) colours.Add(row, 11, run.High);
      }
    }
    FinishResultTable(t, 4, 4, 11, 3, 3, 4);
    colours.Apply();
    return;
  }
  const char* heads[] = {"Naam", "Aan", "Soort", "Ekabelverlies (kWh)", "Einverterverlies (kWh)"};
  for (int k = 0; k < 5; ++k) SetExcelCellValue(k + 1, 1, TExcelValue::Str(Vertaal(heads[k])));
  SetExcelCellValue(6, 1, TExcelValue::Str(run.LabelCaption()));
  // Five heading rows, the caption on row 6 and the unit on row 7 put the first moment on row 8,
  // one lower than on the branches sheet.
  WriteMomentLabels(run, 8);
  int32_t c = 2;
  for (TKardonObject* o : list) {
    auto& e = static_cast<TElement&>(*o);
    const TLSElementResult* r = e.LSResult;
    if (r == nullptr) continue;
    const uint8_t kind = GetElementKindCode(&e);
    const auto* connection = dynamic_cast<const TAansluiting*>(&e);
    const bool loading = HasElementKindLoading(e);
    // Turns a result array into a column function with the bounds check of At. The object and the
    // member pointer are captured by value, so the returned function does not depend on arr; run
    // is held by reference and outlives the column list.
    const auto arr = [&run, o](const TLSReeks TLSElementResult::*f) {
      return [&run, o, f](const TLSElementResult& res, int32_t j) { return run.At(res.*f, j, o); };
    };
    std::vector<TElementBlockColumn> cols;
    // The two currents are present for every element. A loading adds 2 columns, a connection 3 and
    // its battery 2 more, so a connection with all of these has 9.
    cols.push_back({"I,avond", "Imax", "A", arr(&TLSElementResult::Imax), 1, false, 0});
    if (loading) cols.push_back({"Belastinggraad,avond", nullptr, "%", arr(&TLSElementResult::BelastinggraadMax), 0, true, 0});
    cols.push_back({"I,middag", "Imin", "A", arr(&TLSElementResult::Imin), 1, false, 0});
    if (loading) cols.push_back({"Belastinggraad,middag", nullptr, "%", arr(&TLSElementResult::BelastinggraadMin), 0, true, 0});
    if (connection != nullptr) {
      cols.push_back({"Pkabelverlies", nullptr, "W", arr(&TLSElementResult::Pkabelverlies), 0, false, 0});
      cols.push_back({"U,avond", "Umin", "V", [&, o](const TLSElementResult& res, int32_t j) { return run.At(behind(res, o).Umin, j, o); }, 2, false, 1});
      cols.push_back({"U,middag", "Umax", "V", [&, o](const TLSElementResult& res, int32_t j) { return run.At(behind(res, o).Umax, j, o); }, 2, false, 2});
      if (connection->Accu.Aanwezig) {
        cols.push_back({"Paccuinverterverlies", nullptr, "W", arr(&TLSElementResult::Paccuinverterverlies), 0, false, 0});
        cols.push_back({"SoC", "SoC", "%", arr(&TLSElementResult::SoC), 0, false, 0});
      }
    }
    // An element that is itself a battery uses the same two result arrays as a battery within a
    // connection, with a different caption for the inverter loss.
    if (kind == ekAccu) {
      cols.push_back({"Pinverterverlies", nullptr, "W", arr(&TLSElementResult::Paccuinverterverlies), 0, false, 0});
      cols.push_back({"SoC", "SoC", "%", arr(&TLSElementResult::SoC), 0, false, 0});
    }
    const int32_t width = static_cast<int32_t>(cols.size());
    SetExcelCellValue(1, c, TextValue(e.Naam));
    if (e.Knooppunt) SetExcelCellValue(2, c, TextValue(e.Knooppunt->Naam));
    SetExcelCellValue(3, c, TextValue(GetElementKindWordOf(&e)));
    // Energy losses are single totals for the element, not values per moment, so they stand in the
    // heading rows; zero is left out.
    if (r->Ekabelverlies > 0) SetExcelCellValue(4, c, R(0, r->Ekabelverlies));
    if (r->Eaccuinverterverlies > 0) SetExcelCellValue(5, c, R(0, r->Eaccuinverterverlies));
    for (int k = 1; k <= 5; ++k) MergeExcelCells(k, c, std::max(width, 2), 1);
    for (int32_t k = 0; k < width; ++k) {
      const TElementBlockColumn& col = cols[static_cast<std::size_t>(k)];
      std::string caption;
      // Loading captions change with the kind of study, and SoC is written as it is, without
      // translation. Everything else follows the usual choice between heading and profile caption.
      if (col.Loading)
        caption = LoadingCaption(run, col.Caption);
      else if (std::string(col.Caption) == "SoC")
        caption = "SoC";
      else
        caption = run.Caption(col.Caption, col.ProfileCaption);
      SetExcelCellValue(6, c + k, TExcelValue::Str(caption));
      SetExcelCellValue(7, c + k, TExcelValue::Str(col.Unit));
    }
    if (run.Moments > 0) {
      TExcelBlock data(run.Moments, width);
      for (int32_t j = 0; j < run.Moments; ++j) {
        if (!run.Computed(j)) continue;
        for (int32_t k = 0; k < width; ++k) {
          const TElementBlockColumn& col = cols[static_cast<std::size_t>(k)];
          const double v = col.Value(*r, j);
          data.Set(j + 1, k + 1, R(col.Decimals, v));
          if (col.Loading && v > 100.5) colours.Add(8 + j, c + k, run.High);
          // The evening voltage is tested only against the lower limit and the midday voltage only
          // against the upper one, as on the nodes sheet.
          if (col.Voltage == 1 && run.VoltageLow(v)) colours.Add(8 + j, c + k, run.Low);
          if (col.Voltage == 2 && run.VoltageHigh(v)) colours.Add(8 + j, c + k, run.High);
        }
      }
      SetExcelRangeValue(data, GetExcelCellName(8, c), GetExcelCellName(run.Moments + 7, c + width - 1));
    }
    c += std::max(width, 2);
  }
  const int32_t q = std::max(c - 1, 1);
  BoldCells(1, 1, 5, 1);
  RightAlignCells(1, 1, 5, 1);
  BoldCells(6, 1, 6, q);
  ItalicCells(7, 2, 7, q);
  RightAlignCells(6, 2, 7, q);
  AutoFitCells(1, 1, run.Moments + 7, 1);
  FreezeAt(8, 2);
  colours.Apply();
}

// Main cables are put together from separate cable branches for this sheet only. Their results
// must be updated before either layout reads them, and the list must be freed afterwards.
void WriteMainCablesLS(const TLoadRun& run) {
  ActivateExcelWorksheet(5);
  SetExcelWorksheetName(Vertaal("Hoofdkabels"));
  std::vector<TKardonObject*> all;
  // Gathers the cables of the whole network, regardless of sheet or selection, next to the
  // exported ones; building the main cables takes both lists.
  CollectObjectsByPredicate(run.Net, nullptr, 1, false, false, 0, 1u << tkKabel, false, 0, false, false, false, all);
  const auto exported = CollectWithResults(run.Net, run.Filter, bLS, false, 0, 1u << tkKabel);
  TMainCableList mains;
  BuildMainCableList(exported, all, mains);
  // Frees the main cables on every way out, including the early return of the row layout and the
  // exception thrown for a missing value. It is declared after mains, so it runs while the list
  // still exists.
  struct TFree {
    TMainCableList& L;
    ~TFree() { FreeMainCableList(L); }
  } release{mains};
  for (THoofdkabel* m : mains) UpdateMainCableResults(*m);
  TCellColours colours;
  // The counterpart of TLoadRun::At for main cables, with the cable's own name in the message.
  const auto entry = [](std::span<const float> a, int32_t j, const THoofdkabel& m) {
    if (j < 0 || j >= static_cast<int32_t>(a.size()))
      throw EWexaError(Vertaal("De resultaten van hoofdkabel") + " " + m.Naam + " " +
                       Vertaal("hebben geen waarde voor tijdstip") + " " + std::to_string(j + 1) + ".");
    return static_cast<double>(a[static_cast<std::size_t>(j)]);
  };
  if (!run.Series) {
    TResultTable t(static_cast<int32_t>(mains.size()),
                   {{Vertaal("Naam"), ""},
                    {Vertaal("Van"), ""},
                    {Vertaal("Naar"), ""},
                    {Vertaal("Lengte"), "m"},
                    {Vertaal("Belastinggraad,avond"), "%"},
                    {Vertaal("Belastinggraad,middag"), "%"}});
    for (THoofdkabel* m : mains) {
      const int32_t row = ++t.Row;
      t.Block.Set(row, 1, TextValue(m->Naam));
      if (m->FirstKnoop) t.Block.Set(row, 2, TextValue(m->FirstKnoop->Naam));
      if (m->SecKnoop) t.Block.Set(row, 3, TextValue(m->SecKnoop->Naam));
      t.Block.Set(row, 4, RoundWhole(m->Lengte));
      const double max = entry(m->BelastinggraadMax, run.View, *m), min = entry(m->BelastinggraadMin, run.View, *m);
      t.Block.Set(row, 5, R(0, max));
      t.Block.Set(row, 6, R(0, min));
      if (max > 100.5) colours.Add(row, 5, run.High);
      if (min > 100.5) colours.Add(row, 6, run.High);
    }
    FinishResultTable(t, 4, 4, 6, 6, 3, 1);
    colours.Apply();
    return;
  }
  const char* heads[] = {"Naam", "Van", "Naar", "Lengte"};
  for (int k = 0; k < 4; ++k) SetExcelCellValue(k + 1, 1, TExcelValue::Str(Vertaal(heads[k])));
  SetExcelCellValue(5, 1, TExcelValue::Str(run.LabelCaption()));
  WriteMomentLabels(run, 7);
  int32_t c = 2;
  for (THoofdkabel* m : mains) {
    SetExcelCellValue(1, c, TextValue(m->Naam));
    if (m->FirstKnoop) SetExcelCellValue(2, c, TextValue(m->FirstKnoop->Naam));
    if (m->SecKnoop) SetExcelCellValue(3, c, TextValue(m->SecKnoop->Naam));
    SetExcelCellValue(4, c, RoundWhole(m->Lengte));
    // Each main cable takes two columns, evening and midday loading, so the four heading rows are
    // merged over two.
    for (int k = 1; k <= 4; ++k) MergeExcelCells(k, c, 2, 1);
    SetExcelCellValue(5, c, TExcelValue::Str(LoadingCaption(run, "Belastinggraad,avond")));
    SetExcelCellValue(5, c + 1, TExcelValue::Str(LoadingCaption(run, "Belastinggraad,middag")));
    SetExcelCellValue(6, c, TExcelValue::Str("%"));
    SetExcelCellValue(6, c + 1, TExcelValue::Str("%"));
    if (run.Moments > 0) {
      TExcelBlock data(run.Moments, 2);
      for (int32_t j = 0; j < run.Moments; ++j) {
        if (!run.Computed(j)) continue;
        const double max = entry(m->BelastinggraadMax, j, *m), min = entry(m->BelastinggraadMin, j, *m);
        data.Set(j + 1, 1, R(0, max));
        data.Set(j + 1, 2, R(0, min));
        if (max > 100.5) colours.Add(7 + j, c, run.High);
        if (min > 100.5) colours.Add(7 + j, c + 1, run.High);
      }
      SetExcelRangeValue(data, GetExcelCellName(7, c), GetExcelCellName(run.Moments + 6, c + 1));
    }
    c += 2;
  }
  const int32_t q = std::max(c - 1, 1);
  BoldCells(1, 1, 5, 1);
  RightAlignCells(1, 1, 4, 1);
  BoldCells(5, 1, 5, q);
  ItalicCells(6, 2, 6, q);
  RightAlignCells(5, 2, 6, q);
  AutoFitCells(1, 1, run.Moments + 6, 1);
  FreezeAt(7, 2);
  colours.Apply();
}

// Returns false so that a check can show its message and leave the export in one statement.
bool NoResultsMessage(const std::string& text) {
  UI().MessageDlg(text, TMsgDlgType::mtError, mbCancel);
  return false;
}

}  // namespace

bool ExportNetworkLoadResultsToExcel(TNetwerk& network, const TSheet* sheet) {
  const TExportOptions options = CurrentExportOptions;
  if (network.LSResult == nullptr) return NoResultsMessage(Vertaal("Er zijn geen resultaten van de netbelasting."));
  const TLSNetwerkResult& res = *network.LSResult;
  const TSubBerekening sub = network.LSSubResultaat;
  // These three studies give a row per moment; sbLS shows only the chosen moment.
  const bool series = sub == sbLSdual || sub == sbLSperiode || sub == sbLSprofiel;
  const int32_t moments = static_cast<int32_t>(res.Berekend.size());
  // What every sheet reads of the network's result is checked before a workbook exists.
  if (sub == sbLS && (res.ViewIndex < 0 || res.ViewIndex >= moments))
    return NoResultsMessage(Vertaal("Kies eerst het tijdstip van de netbelasting dat geëxporteerd moet worden."));
  // Each moment needs a label: a profile time in a profile study, a year otherwise. Five moments
  // with only four years are refused here.
  if (series && (sub == sbLSprofiel ? res.Control.ProfielTijden.size() : res.Control.Jaren.size()) <
                    static_cast<std::size_t>(moments))
    return NoResultsMessage(Vertaal("De resultaten van de netbelasting zijn onvolledig."));
  // Fixed colours are used when there are no program options.
  const TLoadRun run{network, MakeExportFilter(sheet, options), res, sub, series, sub == sbLSprofiel, moments,
                     res.ViewIndex, ProgramOptions ? ProgramOptions->LaagKleur : 0xFF0000u,
                     ProgramOptions ? ProgramOptions->HoogKleur : 0x0000FFu};
  const std::string name = network.FileNaam.empty() ? std::string() : ResultWorkbookName(network.FileNaam, bLS, Now());
  // The callback refers to run and the other locals by reference, so it may only be called before
  // this function returns. A workbook that cannot be opened makes it return false before any sheet
  // is touched.
  return RunExcelExport(network, options, name, [&]() {
    if (!OpenExcelWorkbook(std::string(ProductName), 5)) return false;
    if (sub == sbLS || series) {
      WriteNodesLS(run);
      WriteBranchesLS(run);
      WriteElementsLS(run);
      // Sheets are addressed by number, so leaving this one out does not shift the main cables
      // from sheet 5.
      if (series) WriteFlatBranchesLS(run);
      WriteMainCablesLS(run);
    } else {
      // Another study kind has no layout: the sheets only get their names.
      const char* names[] = {nullptr, "Takken", "Elementen", "Takken (flat)", "Hoofdkabels"};
      for (int32_t s = 1; s <= 5; ++s) {
        ActivateExcelWorksheet(s);
        // The first entry of names is null and never read, because sheet 1 takes the network's
        // word for nodes.
        SetExcelWorksheetName(s == 1 ? LowerCaseCapitalizeFirstLetter(GetNodePluralWord()) : Vertaal(names[s - 1]));
      }
    }
    // Leaves the nodes sheet in front, whichever sheet was written last.
    ActivateExcelWorksheet(1);
    return true;
  });
}

// Must name the same kinds as the switch in ExportResultsToExcel; a kind added to only one of them
// is either not announced or announced without a writer.
bool HasResultsWorkbook(TBerekening kind) {
  return kind == bLS || kind == bWexa || kind == bSV || kind == b9LF || kind == b9H;
}

// Passes on the writer's own result. A kind without a workbook gives false with no message from
// here, so HasResultsWorkbook is the way to ask beforehand.
bool ExportResultsToExcel(TNetwerk& network, const TSheet* sheet, TBerekening kind) {
  switch (kind) {
    case bLS: return ExportNetworkLoadResultsToExcel(network, sheet);
    case bWexa: return ExportTouchVoltageResultsToExcel(network, sheet);
    case bSV: return ExportStiffnessResultsToExcel(network, sheet);
    case b9LF: return ExportLF9ResultsToExcel(network, sheet);
    case b9H: return ExportHarmonicResultsToExcel(network, sheet);
    default: return false;
  }
}

}  // namespace wexa
