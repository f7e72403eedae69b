/*
 * Fills a workbook with the positions stored in the network, one kind of object per sheet. For
 * each sheet the code first collects or counts its rows, because the cell block gets a fixed
 * number of rows, then fills the block and writes it in one go. The writing goes through the
 * workbook functions, which act on one shared current workbook, so that must be open before the
 * filling starts. An exception anywhere in the filling drops the whole workbook.
 */
#include "core/exchange/coordinatenwerkmap.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/engineering/teksthulp.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/kmlexport.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// One sheet: a caption row and one row per item; point pairs from a first column up to a
// limit; the written width grows with the points.
class TCoordinateSheet {
 public:
  // rows counts the items without the caption row, which is added here. The pair captions do not
  // raise widest_, so pairs that no row reaches are cut off when the sheet is written up to its
  // widest column.
  TCoordinateSheet(int32_t rows, int32_t fixed, int32_t firstPoint, int32_t pointLimit, int32_t captionedPairs)
      : block_(rows + 1), fixed_(fixed), first_(firstPoint), limit_(pointLimit), widest_(fixed) {
    for (int32_t k = 0; k < captionedPairs; ++k) {
      block_.SetText(1, first_ + 2 * k, "gx");
      block_.SetText(1, first_ + 2 * k + 1, "gy");
    }
  }
  void Caption(int32_t col, const std::string& text) { block_.SetText(1, col, text); }
  // Row 1 holds the captions, so the first call gives 2. Asking for more rows than were given to
  // the constructor leads outside the block, which throws when a cell is set.
  int32_t NextRow() { return ++row_; }
  TExcelBlock& Block() { return block_; }
  // Missing points are skipped without leaving a gap and do not count towards the limit. With the
  // first point in column 7, three points fill columns 7 to 12 and widest_ becomes 12.
  void Points(int32_t row, const TGeoSerie& series) {
    int32_t k = 0;
    for (const TGeoPunt* p : series) {
      if (p == nullptr) continue;
      if (k >= limit_) break;
      block_.SetNumber(row, first_ + 2 * k, p->X);
      block_.SetNumber(row, first_ + 2 * k + 1, p->Y);
      widest_ = std::max(widest_, first_ + 2 * k + 1);
      ++k;
    }
  }
  // Writes the sheet: its name, the block up to the widest column (or the fixed width),
  // the caption row bold, the fixed columns fitted, the panes frozen.
  void Write(int32_t index, const std::string& name, int32_t fitTo, const std::string& freeze, bool fixedWidth) {
    // Must come first: the calls below all work on the sheet that is current.
    ActivateExcelWorksheet(index);
    SetExcelWorksheetNameDirect(name);
    const int32_t width = fixedWidth ? fixed_ : widest_;
    // row_ is the last row handed out, so without items only the caption row is written.
    SetExcelRangeValue(block_, "A1", GetExcelCellName(row_, width));
    SetExcelRangeBold("A1", GetExcelCellName(1, width));
    AutoFitExcelColumns("A1", GetExcelCellName(row_, fitTo));
    // The cell named is the first one that scrolls: C2 keeps columns A and B and the caption row
    // in view.
    FreezeExcelPanes(freeze);
  }

 private:
  TExcelBlock block_;
  int32_t fixed_, first_, limit_, widest_;
  int32_t row_ = 1;
};

// A zero in either coordinate counts as no position.
bool CoordinatePresent(double x, double y) { return x != 0 && y != 0; }

int32_t PointCount(const TGeoSerie& s) {
  return static_cast<int32_t>(std::count_if(s.begin(), s.end(), [](const TGeoPunt* p) { return p != nullptr; }));
}

// Needs an open workbook and program options, which it uses without a check; the caller sees to
// both. The sheet numbers are fixed, so a part switched off in the options does not move the parts
// after it.
void FillCoordinateSheets(const TNetwerk& net, const TSheet* sheet) {
  const TOptions& o = *ProgramOptions;
  // 1 nodes
  {
    std::vector<const TKnooppunt*> nodes;
    for (const TKnooppunt* n : net.KnoopLijst)
      if (GeoObjectFilter(n, sheet) && CoordinatePresent(n->GX, n->GY)) nodes.push_back(n);
    // The positions are in the fixed columns 3 and 4 here, so there are no point pairs.
    TCoordinateSheet s(static_cast<int32_t>(nodes.size()), 4, 5, 0, 0);
    s.Caption(1, Vertaal("Naam"));
    s.Caption(2, "ID");
    s.Caption(3, "GX");
    s.Caption(4, "GY");
    for (const TKnooppunt* n : nodes) {
      const int32_t r = s.NextRow();
      s.Block().SetText(r, 1, n->Naam);
      s.Block().SetText(r, 2, n->ID);
      s.Block().SetNumber(r, 3, n->GX);
      s.Block().SetNumber(r, 4, n->GY);
    }
    s.Write(1, LowerCaseCapitalizeFirstLetter(GetNodePluralWord()), 4, "C2", true);
  }
  // 2 the series of branches and cable parts
  if (o.Geo_TussenpuntenWeergave) {
    int32_t rows = 0;
    for (const TTak* b : net.TakLijst) {
      if (!GeoObjectFilter(b, sheet)) continue;
      rows += static_cast<int32_t>(b->GeoSeriesLijst.size());
      // This count must keep the same conditions as the filling below. A cable with 2 series and 3
      // parts, of which one has points, takes 3 rows. A series of the branch itself counts even
      // when it is empty.
      if (GetBranchKindCode(b) == 2)
        for (const TKabeldeel* p : static_cast<const TKabel*>(b)->Kabeldelen) rows += p != nullptr && PointCount(p->GeoSerie) > 0;
    }
    TCoordinateSheet s(rows, 6, 7, 500, 500);
    const char* captions[] = {"Naam", "Knooppunt1.Naam", "Knooppunt1.ID", "Knooppunt2.Naam", "Knooppunt2.ID", "Serie"};
    for (int32_t c = 0; c < 6; ++c) s.Caption(c + 1, Vertaal(captions[c]));
    for (const TTak* b : net.TakLijst) {
      if (!GeoObjectFilter(b, sheet)) continue;
      // Repeats the branch and its end nodes on every row, so that each row can be read or
      // filtered by itself; the cells of a missing end node stay empty.
      auto branchColumns = [&](int32_t r) {
        s.Block().SetText(r, 1, b->Naam);
        if (b->FirstKnoop != nullptr) {
          s.Block().SetText(r, 2, b->FirstKnoop->Naam);
          s.Block().SetText(r, 3, b->FirstKnoop->ID);
        }
        if (b->SecKnoop != nullptr) {
          s.Block().SetText(r, 4, b->SecKnoop->Naam);
          s.Block().SetText(r, 5, b->SecKnoop->ID);
        }
      };
      for (std::size_t j = 0; j < b->GeoSeriesLijst.size(); ++j) {
        const int32_t r = s.NextRow();
        branchColumns(r);
        s.Block().SetText(r, 6, Vertaal("Algemeen") + " " + std::to_string(j + 1));
        s.Points(r, b->GeoSeriesLijst[j]);
      }
      if (GetBranchKindCode(b) != 2) continue;
      const auto& parts = static_cast<const TKabel*>(b)->Kabeldelen;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == nullptr || PointCount(parts[i]->GeoSerie) == 0) continue;
        const int32_t r = s.NextRow();
        branchColumns(r);
        // The number is the place of the part in the cable, not a count of the rows: when part 2
        // has no points, the rows are numbered 1 and 3.
        s.Block().SetText(r, 6, Vertaal("Kabeldeel") + " " + std::to_string(i + 1));
        s.Points(r, parts[i]->GeoSerie);
      }
    }
    s.Write(2, LowerCaseCapitalizeFirstLetter(GetBranchKindPluralWord(2)), 6, "G2", false);
  }
  // 3 joints
  if (o.Geo_MoffenWeergave) {
    std::vector<std::pair<const TTak*, const TMof*>> joints;
    for (const TTak* b : net.TakLijst) {
      // The kind decides the cast below: 2 is a TKabel, 1 a TVerbinding. Other kinds must be left
      // out before it.
      const uint8_t kind = b != nullptr ? GetBranchKindCode(b) : 0;
      if ((kind != 1 && kind != 2) || !GeoObjectFilter(b, sheet)) continue;
      for (const TMof* m : kind == 2 ? static_cast<const TKabel*>(b)->Moffen : static_cast<const TVerbinding*>(b)->Moffen)
        if (m != nullptr) joints.emplace_back(b, m);
    }
    TCoordinateSheet s(static_cast<int32_t>(joints.size()), 8, 9, 0, 0);
    const char* captions[] = {"Kabel.Naam", "Knooppunt1.Naam", "Knooppunt2.Naam", "GX", "GY", "Type", "Jaar", "Faalfrequentie"};
    // GX and GY, at index 3 and 4, are the same in every language and are not translated.
    for (int32_t c = 0; c < 8; ++c) s.Caption(c + 1, c == 3 || c == 4 ? std::string(captions[c]) : Vertaal(captions[c]));
    for (const auto& [b, m] : joints) {
      const int32_t r = s.NextRow();
      s.Block().SetText(r, 1, b->Naam);
      if (b->FirstKnoop != nullptr) s.Block().SetText(r, 2, b->FirstKnoop->Naam);
      if (b->SecKnoop != nullptr) s.Block().SetText(r, 3, b->SecKnoop->Naam);
      // A joint without a point keeps its row, with both coordinate cells empty.
      if (m->GeoPunt != nullptr) {
        s.Block().SetNumber(r, 4, m->GeoPunt->X);
        s.Block().SetNumber(r, 5, m->GeoPunt->Y);
      }
      s.Block().SetText(r, 6, m->Type_);
      s.Block().SetText(r, 7, m->Jaar);
      s.Block().SetNumber(r, 8, m->Faalfrequentie);
    }
    s.Write(3, Vertaal("Moffen"), 8, "D2", true);
  }
  // 4 house connections
  {
    std::vector<const TAansluiting*> connections;
    for (const TKnooppunt* n : net.KnoopLijst) {
      if (n == nullptr) continue;
      for (const TElement* e : n->ElementLijst) {
        // The kind code must be tested before the cast to TAansluiting, which does no check of its
        // own.
        if (e == nullptr || GetElementKindCode(e) != 13 || !GeoObjectFilter(e, sheet)) continue;
        const auto* a = static_cast<const TAansluiting*>(e);
        // One of the two is enough, so a connection listed for its series alone shows its stored
        // GX and GY as they are, zeros included.
        if (CoordinatePresent(a->GX, a->GY) || PointCount(a->GeoSerie) > 0) connections.push_back(a);
      }
    }
    TCoordinateSheet s(static_cast<int32_t>(connections.size()), 5, 6, 124, 10);
    s.Caption(1, Vertaal("Naam"));
    s.Caption(2, Vertaal("Knooppunt.Naam"));
    s.Caption(3, "ID");
    s.Caption(4, "GX");
    s.Caption(5, "GY");
    for (const TAansluiting* a : connections) {
      const int32_t r = s.NextRow();
      // Texts go in as they are: a digit name stays text, never a number or a formula.
      s.Block().SetText(r, 1, a->Naam);
      if (a->Knooppunt != nullptr) s.Block().SetText(r, 2, a->Knooppunt->Naam);
      s.Block().SetText(r, 3, GetObjectIDText(a));
      s.Block().SetNumber(r, 4, a->GX);
      s.Block().SetNumber(r, 5, a->GY);
      s.Points(r, a->GeoSerie);
    }
    s.Write(4, LowerCaseCapitalizeFirstLetter(GetElementKindPluralWord(13)), 4, "C2", false);
  }
  // 5 frames
  {
    int32_t rows = 0;
    // A frame without series gets no row; a series without points does get one, with only its name
    // and number.
    for (const TKader* f : net.KaderLijst)
      if (GeoObjectFilter(f, sheet)) rows += static_cast<int32_t>(f->GeoSeriesLijst.size());
    TCoordinateSheet s(rows, 2, 3, 126, 126);
    s.Caption(1, Vertaal("Naam"));
    s.Caption(2, Vertaal("Serie"));
    for (const TKader* f : net.KaderLijst) {
      if (!GeoObjectFilter(f, sheet)) continue;
      for (std::size_t j = 0; j < f->GeoSeriesLijst.size(); ++j) {
        const int32_t r = s.NextRow();
        s.Block().SetText(r, 1, f->Naam);
        s.Block().SetText(r, 2, std::to_string(j + 1));
        s.Points(r, f->GeoSeriesLijst[j]);
      }
    }
    s.Write(5, LowerCaseCapitalizeFirstLetter(GetFramePluralWord()), 2, "C2", false);
  }
}

}  // namespace

bool ExportCoordinatesToExcel(const TNetwerk& network, const TSheet* sheet) {
  TBusyScope busy;
  // The options are tested first, so that without them no workbook is opened that would have to be
  // dropped again.
  if (ProgramOptions == nullptr || !OpenExcelWorkbook("Geografie", 5)) return false;
  try {
    FillCoordinateSheets(network, sheet);
  } catch (const std::exception& e) {
    // Dropped before the message, so that a half-filled workbook is never saved or offered.
    DiscardExcelWorkbook();
    UI().MessageDlg(Vertaal("De export is niet gelukt:") + "\n" + e.what(), TMsgDlgType::mtError, mbCancel);
    return false;
  }
  // Saves and offers the workbook and reports its own errors, so the result true only says that
  // the sheets were filled.
  DisconnectExcel();
  return true;
}

}  // namespace wexa
