// Reading xls workbooks (BIFF in a compound document) through FreeXL.
#include <freexl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/envfile.h"
#include "platform/workbook_build.h"

namespace wexa {

namespace workbook_xls {

// FreeXL's handle, closed on every way out (it must be closed even after a
// failed open).
class Handle {
 public:
  const void* h = nullptr;
  Handle() = default;
  ~Handle() {
    if (h) freexl_close(h);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

const char* OpenError(int code) {
  switch (code) {
    case FREEXL_FILE_NOT_FOUND:
      return "het bestand kan niet gelezen worden";
    case FREEXL_INSUFFICIENT_MEMORY:
      return "onvoldoende geheugen om de werkmap te lezen";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
      return "geen werkmap (xlsx of xls)";
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
      return "onleesbare tekens in de werkmap";
    default:
      return "beschadigd xls-bestand";
  }
}

// FreeXL hands dates and times as ISO texts; the program counts days.
bool DateCell(const char* text, double& days) { return text && ParseWorkbookIsoDateTime(text, days); }

// FreeXL lays every sheet out as a dense grid of the size that the sheet's
// dimension record claims, before anything can be asked of it. So the records
// are looked at first: the compound document is followed to the workbook stream
// and the claimed sizes of all sheets are added up; a total beyond the cell
// limit is refused before FreeXL sees the file.
class DimensionScan {
 public:
  explicit DimensionScan(const std::string& bytes) : f_(bytes) {}

  // False when the container cannot be followed; total gets the claimed cells.
  bool Run(std::int64_t& total) {
    if (f_.size() < 512) return false;
    const std::uint32_t shift = U16(30);
    if (shift != 9 && shift != 12) return false;
    sector_ = std::size_t{1} << shift;
    if (U16(32) != 6) return false;
    sectors_ = (f_.size() + sector_ - 1) / sector_;  // an upper bound for every chain
    if (!ReadFat()) return false;
    std::string dir;
    if (!Chain(fat_, U32(48), dir)) return false;
    std::string stream, root;
    bool found = false;
    std::uint64_t size = 0;
    std::uint32_t start = 0;
    for (std::size_t e = 0; e + 128 <= dir.size(); e += 128) {
      const std::string name = EntryName(dir, e);
      const auto type = static_cast<unsigned char>(dir[e + 66]);
      if (e == 0 && type == 5 && !Chain(fat_, Le32(dir, e + 116), root)) return false;
      if (type == 2 && (name == "Workbook" || name == "Book")) {
        start = Le32(dir, e + 116);
        size = Le32(dir, e + 120);
        found = true;
        break;
      }
    }
    if (!found) return false;
    if (size < U32(56)) {
      // A small stream lives in the mini stream, in 64-byte pieces.
      std::string miniFatBytes;
      if (!Chain(fat_, U32(60), miniFatBytes)) return false;
      std::vector<std::uint32_t> miniFat;
      for (std::size_t i = 0; i + 4 <= miniFatBytes.size(); i += 4) miniFat.push_back(Le32(miniFatBytes, i));
      for (std::uint32_t id = start, steps = 0; id != kEnd; id = miniFat[id]) {
        if (id >= miniFat.size() || ++steps > miniFat.size() || (std::size_t{id} + 1) * 64 > root.size()) return false;
        stream.append(root, std::size_t{id} * 64, 64);
      }
    } else if (!Chain(fat_, start, stream)) {
      return false;
    }
    if (stream.size() < size) return false;
    stream.resize(static_cast<std::size_t>(size));
    total = 0;
    for (std::size_t pos = 0; pos + 4 <= stream.size();) {
      const std::uint32_t type = Le16(stream, pos), len = Le16(stream, pos + 2);
      pos += 4;
      if (pos + len > stream.size()) break;
      if ((type == 0x0200 || type == 0x0000) && len >= 10) {
        const bool biff8 = len >= 14;
        const std::int64_t rows = biff8 ? Le32(stream, pos + 4) : Le16(stream, pos + 2);
        const std::int64_t cols = biff8 ? Le16(stream, pos + 10) : Le16(stream, pos + 6);
        total += rows * cols;
      }
      pos += len;
    }
    return true;
  }

 private:
  static constexpr std::uint32_t kEnd = 0xFFFFFFFE;

  static std::uint32_t Le16(const std::string& s, std::size_t i) {
    return static_cast<unsigned char>(s[i]) | static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8;
  }
  static std::uint32_t Le32(const std::string& s, std::size_t i) { return Le16(s, i) | Le16(s, i + 2) << 16; }
  std::uint32_t U16(std::size_t i) const { return Le16(f_, i); }
  std::uint32_t U32(std::size_t i) const { return Le32(f_, i); }

  static std::string EntryName(const std::string& dir, std::size_t e) {
    std::string name;
    const std::size_t bytes = std::min<std::size_t>(Le16(dir, e + 64), 64);
    for (std::size_t i = 0; i + 1 < bytes; i += 2) {
      const std::uint32_t u = Le16(dir, e + i);
      if (u == 0) break;
      name += u < 0x80 ? static_cast<char>(u) : '?';
    }
    return name;
  }

  bool SectorAt(std::uint32_t id, std::size_t& offset) const {
    offset = (std::size_t{id} + 1) * sector_;
    return id < sectors_ && offset + sector_ <= f_.size();
  }

  bool ReadFat() {
    std::vector<std::uint32_t> fatSectors;
    const std::uint32_t count = U32(44);
    if (count > sectors_) return false;
    for (std::size_t i = 0; i < 109 && fatSectors.size() < count; ++i) fatSectors.push_back(U32(76 + 4 * i));
    for (std::uint32_t id = U32(68), steps = 0; fatSectors.size() < count && id != kEnd; ++steps) {
      std::size_t off = 0;
      if (steps > sectors_ || !SectorAt(id, off)) return false;
      for (std::size_t k = 0; k + 4 < sector_ && fatSectors.size() < count; k += 4)
        fatSectors.push_back(Le32(f_, off + k));
      id = Le32(f_, off + sector_ - 4);
    }
    if (fatSectors.size() < count) return false;
    for (std::uint32_t id : fatSectors) {
      std::size_t off = 0;
      if (!SectorAt(id, off)) return false;
      for (std::size_t k = 0; k < sector_; k += 4) fat_.push_back(Le32(f_, off + k));
    }
    return true;
  }

  bool Chain(const std::vector<std::uint32_t>& fat, std::uint32_t start, std::string& out) const {
    for (std::uint32_t id = start, steps = 0; id != kEnd; id = fat[id]) {
      std::size_t off = 0;
      if (id >= fat.size() || ++steps > sectors_ || !SectorAt(id, off)) return false;
      out.append(f_, off, sector_);
    }
    return true;
  }

  const std::string& f_;
  std::size_t sector_ = 512;
  std::size_t sectors_ = 0;
  std::vector<std::uint32_t> fat_;
};

}  // namespace workbook_xls

void ReadXlsWorkbook(const std::string& bytes, TWorkbookBuilder& builder) {
  using namespace workbook_xls;
  const std::string& file = builder.FileName();
  {
    std::int64_t claimed = 0;
    if (!DimensionScan(bytes).Run(claimed))
      builder.Fail("beschadigd xls-bestand");
    if (claimed > TWorkbook::MaxCells) builder.Fail("de werkmap heeft te veel cellen");
  }
  Handle xls;
  const int rc = freexl_open(file.c_str(), &xls.h);
  if (rc != FREEXL_OK) builder.Fail(OpenError(rc), std::to_string(rc));

  unsigned int info = 0;
  if (freexl_get_info(xls.h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
    builder.Fail("de werkmap is met een wachtwoord beveiligd");
  unsigned int sheets = 0;
  if (freexl_get_info(xls.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) builder.Fail("beschadigd xls-bestand");
  if (sheets > 0xFFFF) builder.Fail("beschadigd xls-bestand", "te veel bladen");

  for (unsigned int i = 0; i < sheets; ++i) {
    const auto index = static_cast<unsigned short>(i);
    const char* name = nullptr;
    if (freexl_get_worksheet_name(xls.h, index, &name) != FREEXL_OK || !name)
      builder.Fail("blad ontbreekt", std::to_string(i + 1));
    builder.BeginSheet(name);
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_select_active_worksheet(xls.h, index) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.h, &rows, &cols) != FREEXL_OK)
      builder.FailSheet("blad ontbreekt");
    if (rows > static_cast<unsigned int>(TWorkbookBuilder::MaxRows) ||
        cols > static_cast<unsigned int>(TWorkbookBuilder::MaxCols))
      builder.FailSheet("afmetingen van het blad buiten het raster");
    for (unsigned int r = 0; r < rows; ++r) {
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue cell;
        const auto col = static_cast<std::int32_t>(c);
        const auto row = static_cast<std::int32_t>(r);
        if (freexl_get_cell_value(xls.h, r, c, &cell) != FREEXL_OK) builder.FailCell(col, row, "onleesbare cel");
        double days = 0.0;
        switch (cell.type) {
          case FREEXL_CELL_NULL:
            break;
          case FREEXL_CELL_INT:
            builder.AddNumber(col, row, TCellKind::Number, cell.value.int_value);
            break;
          case FREEXL_CELL_DOUBLE:
            builder.AddNumber(col, row, TCellKind::Number, cell.value.double_value);
            break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
            if (cell.value.text_value) builder.AddText(col, row, TCellKind::Text, cell.value.text_value);
            break;
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME:
            if (!DateCell(cell.value.text_value, days)) builder.FailCell(col, row, "geen geldige datum");
            builder.AddNumber(col, row, TCellKind::Date, days);
            break;
          default:
            builder.FailCell(col, row, "onbekend celtype");
        }
      }
    }
    builder.EndSheet();
  }
}

}  // namespace wexa
