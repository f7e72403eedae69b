// Reading xls workbooks: the compound document that holds the workbook stream, and
// the BIFF5 and BIFF8 records of that stream that carry sheets and cell values. Every
// size, count, offset and chain in the file is checked against the bytes there are
// before it is followed, so a damaged file ends in a message, never in a read past the
// data, a loop or an allocation the file's size does not pay for.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1252.h"
#include "platform/utf8.h"
#include "platform/workbook_build.h"

namespace wexa {

namespace workbook_xls {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;

std::uint32_t Le16(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]) | static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8;
}
std::uint32_t Le32(std::string_view s, std::size_t i) { return Le16(s, i) | Le16(s, i + 2) << 16; }

// ---------------------------------------------------------------- compound document

// The streams of a compound document. Sectors are numbered from the end of the header;
// the sector allocation table chains them into streams, and streams below the cutoff
// size live in 64-byte pieces of the mini stream, chained by the mini table.
class TCompoundFile {
 public:
  TCompoundFile(std::string_view bytes, TWorkbookBuilder& builder) : f_(bytes), b_(builder) {}

  // The workbook stream: "Workbook" (BIFF8) or else "Book" (BIFF5).
  std::string WorkbookStream() {
    if (f_.size() < 512 || Le16(f_, 28) != 0xFFFE) Damaged("kop van het bestand");
    const std::uint32_t shift = Le16(f_, 30);
    if (shift != 9 && shift != 12) Damaged("sectorgrootte");
    sector_ = std::size_t{1} << shift;
    if (Le16(f_, 32) != 6) Damaged("grootte van de ministukken");
    if (f_.size() <= sector_) Damaged("geen sectoren");
    sectors_ = (f_.size() - sector_ + sector_ - 1) / sector_;  // the last one may be cut short
    ReadAllocationTable();
    const std::string dir = Chain(fat_, Le32(f_, 48), "map");
    std::size_t found = std::string::npos;
    for (const char* wanted : {"Workbook", "Book"}) {
      for (std::size_t e = 0; e + 128 <= dir.size() && found == std::string::npos; e += 128)
        if (static_cast<unsigned char>(dir[e + 66]) == 2 && SameTextIgnoringCase(EntryName(dir, e), wanted)) found = e;
      if (found != std::string::npos) break;
    }
    if (found == std::string::npos) b_.Fail("geen werkmap (xlsx of xls)", "geen werkmapstroom");
    // Only the low 32 bits of a size count in files of 512-byte sectors.
    const std::uint64_t size = Le32(dir, found + 120);
    if (size > f_.size()) Damaged("grootte van de werkmapstroom");
    const std::uint32_t start = Le32(dir, found + 116);
    std::string stream;
    if (size < Le32(f_, 56)) {
      if (dir.size() < 128 || static_cast<unsigned char>(dir[66]) != 5) Damaged("hoofdmap");
      std::string mini = Chain(fat_, Le32(dir, 116), "ministroom");
      const std::uint64_t miniSize = Le32(dir, 120);
      if (miniSize > mini.size()) Damaged("grootte van de ministroom");
      mini.resize(static_cast<std::size_t>(miniSize));
      const std::string miniTableBytes = Chain(fat_, Le32(f_, 60), "minitabel");
      std::vector<std::uint32_t> miniTable;
      for (std::size_t i = 0; i + 4 <= miniTableBytes.size(); i += 4) miniTable.push_back(Le32(miniTableBytes, i));
      std::vector<bool> seen(miniTable.size());
      for (std::uint32_t id = start; stream.size() < size; id = miniTable[id]) {
        if (id >= miniTable.size() || seen[id] || (std::size_t{id} + 1) * 64 > mini.size()) Damaged("ministukketen");
        seen[id] = true;
        stream.append(mini, std::size_t{id} * 64, 64);
      }
    } else {
      stream = Chain(fat_, start, "werkmapstroom", static_cast<std::size_t>(size));
    }
    if (stream.size() < size) Damaged("werkmapstroom is korter dan opgegeven");
    stream.resize(static_cast<std::size_t>(size));
    return stream;
  }

 private:
  [[noreturn]] void Damaged(const char* where) const { b_.Fail("beschadigd xls-bestand", where); }

  static std::string EntryName(const std::string& dir, std::size_t e) {
    std::string name;
    const std::size_t bytes = std::min<std::size_t>(Le16(dir, e + 64), 64);
    for (std::size_t i = 0; i + 1 < bytes; i += 2) {
      const std::uint32_t u = Le16(dir, e + i);
      if (u == 0) break;
      AppendUtf8(name, static_cast<char32_t>(u));
    }
    return name;
  }

  // A sector's bytes; the part of a last sector that the file cuts off reads as zeros.
  void AppendSector(std::uint32_t id, std::string& out) const {
    const std::size_t offset = (std::size_t{id} + 1) * sector_;
    const std::size_t have = offset < f_.size() ? std::min(sector_, f_.size() - offset) : 0;
    out.append(f_.substr(offset, have));
    out.append(sector_ - have, '\0');
  }

  void ReadAllocationTable() {
    const std::uint32_t count = Le32(f_, 44);
    if (count == 0 || count > sectors_) Damaged("aantal tabelsectoren");
    std::vector<std::uint32_t> tableSectors;
    for (std::size_t i = 0; i < 109 && tableSectors.size() < count; ++i) tableSectors.push_back(Le32(f_, 76 + 4 * i));
    std::vector<bool> seen(sectors_);
    for (std::uint32_t id = Le32(f_, 68); tableSectors.size() < count;) {
      if (id >= sectors_ || seen[id]) Damaged("keten van de tabelsectoren");
      seen[id] = true;
      std::string sector;
      AppendSector(id, sector);
      for (std::size_t k = 0; k + 4 < sector_ && tableSectors.size() < count; k += 4)
        tableSectors.push_back(Le32(sector, k));
      id = Le32(sector, sector_ - 4);
    }
    for (std::uint32_t id : tableSectors) {
      if (id >= sectors_) Damaged("tabelsector buiten het bestand");
      std::string sector;
      AppendSector(id, sector);
      for (std::size_t k = 0; k < sector_ && fat_.size() < sectors_; k += 4) fat_.push_back(Le32(sector, k));
    }
  }

  // The bytes of the chain from start; a chain that leaves the file, meets a sector twice
  // or ends in anything but the end mark is damage. A chain longer than maxBytes needs
  // is not followed further.
  std::string Chain(const std::vector<std::uint32_t>& table, std::uint32_t start, const char* what,
                    std::size_t maxBytes = SIZE_MAX) const {
    std::string out;
    std::vector<bool> seen(table.size());
    for (std::uint32_t id = start; id != kEndOfChain && out.size() < maxBytes; id = table[id]) {
      if (id == kFreeSector && out.empty()) break;  // an absent stream
      if (id >= table.size() || seen[id]) b_.Fail("beschadigd xls-bestand", std::string("keten van ") + what);
      seen[id] = true;
      AppendSector(id, out);
    }
    return out;
  }

  std::string_view f_;
  TWorkbookBuilder& b_;
  std::size_t sector_ = 512;
  std::size_t sectors_ = 0;
  std::vector<std::uint32_t> fat_;
};

// ---------------------------------------------------------------- records

struct TRecord {
  std::uint32_t Type = 0;
  std::size_t Start = 0;  // offset of the record's header in the stream
  std::string_view Data;
};

// The records of the stream from a position on, each with the CONTINUE records that
// follow it as further pieces.
class TRecordReader {
 public:
  TRecordReader(std::string_view stream, std::size_t at) : s_(stream), pos_(at) {}

  bool Next(TRecord& r, std::vector<std::string_view>* continues = nullptr) {
    if (pos_ + 4 > s_.size()) return false;
    r.Type = Le16(s_, pos_);
    r.Start = pos_;
    const std::size_t len = Le16(s_, pos_ + 2);
    if (pos_ + 4 + len > s_.size()) return false;
    r.Data = s_.substr(pos_ + 4, len);
    pos_ += 4 + len;
    if (continues) {
      continues->clear();
      while (pos_ + 4 <= s_.size() && Le16(s_, pos_) == 0x003C) {
        const std::size_t clen = Le16(s_, pos_ + 2);
        if (pos_ + 4 + clen > s_.size()) break;
        continues->push_back(s_.substr(pos_ + 4, clen));
        pos_ += 4 + clen;
      }
    }
    return true;
  }
  std::size_t Position() const { return pos_; }

 private:
  std::string_view s_;
  std::size_t pos_;
};

// Reading across a record and its CONTINUE pieces. A text that runs on into the next
// piece starts that piece with a fresh option byte.
class TPieceCursor {
 public:
  explicit TPieceCursor(std::vector<std::string_view> pieces) : pieces_(std::move(pieces)) {}

  bool Byte(std::uint32_t& v) {
    if (!Settle()) return false;
    v = static_cast<unsigned char>(pieces_[piece_][pos_++]);
    return true;
  }
  bool U16(std::uint32_t& v) {
    std::uint32_t lo = 0, hi = 0;
    if (!Byte(lo) || !Byte(hi)) return false;
    v = lo | hi << 8;
    return true;
  }
  bool U32(std::uint32_t& v) {
    std::uint32_t lo = 0, hi = 0;
    if (!U16(lo) || !U16(hi)) return false;
    v = lo | hi << 16;
    return true;
  }
  bool Skip(std::uint64_t n) {
    while (n > 0) {
      if (!Settle()) return false;
      const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(n, pieces_[piece_].size() - pos_));
      pos_ += step;
      n -= step;
    }
    return true;
  }
  // count characters of an XLUnicodeString's body, 8-bit (Latin-1) or 16-bit after the
  // option byte already read; each new piece brings its own option byte.
  bool Characters(std::uint32_t count, bool wide, std::string& out) {
    std::uint32_t pendingHigh = 0;
    bool havePending = false;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (pos_ >= pieces_[piece_].size()) {
        if (piece_ + 1 >= pieces_.size()) return false;
        ++piece_;
        pos_ = 0;
        std::uint32_t options = 0;
        if (!Byte(options)) return false;
        wide = (options & 1) != 0;
      }
      std::uint32_t unit = 0;
      if (wide) {
        if (!U16(unit)) return false;
      } else {
        unit = static_cast<unsigned char>(pieces_[piece_][pos_++]);
      }
      if (havePending) {
        havePending = false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
          AppendUtf8(out, static_cast<char32_t>(0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00)));
          continue;
        }
        AppendUtf8(out, 0xFFFD);
      }
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        pendingHigh = unit;
        havePending = true;
      } else {
        AppendUtf8(out, static_cast<char32_t>(unit));  // a lone low surrogate becomes U+FFFD
      }
    }
    if (havePending) AppendUtf8(out, 0xFFFD);
    return true;
  }

 private:
  // Moves past ended pieces; false at the end of the data.
  bool Settle() {
    while (pos_ >= pieces_[piece_].size()) {
      if (piece_ + 1 >= pieces_.size()) return false;
      ++piece_;
      pos_ = 0;
    }
    return true;
  }

  std::vector<std::string_view> pieces_;
  std::size_t piece_ = 0;
  std::size_t pos_ = 0;
};

// A BIFF8 text: a length of 8 or 16 bits, an option byte, the characters, then the
// formatting runs and the phonetic block, which are no part of the value.
bool UnicodeText(TPieceCursor& c, bool shortLength, std::string& out) {
  std::uint32_t count = 0, options = 0, runs = 0, extra = 0;
  if (!(shortLength ? c.Byte(count) : c.U16(count)) || !c.Byte(options)) return false;
  if ((options & 0x08) && !c.U16(runs)) return false;
  if ((options & 0x04) && !c.U32(extra)) return false;
  return c.Characters(count, (options & 1) != 0, out) && c.Skip(std::uint64_t{runs} * 4) && c.Skip(extra);
}

const char* ErrorText(std::uint32_t code) {
  switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return "#N/A";
  }
}

double RkValue(std::uint32_t rk) {
  double v = 0.0;
  if (rk & 2) {
    v = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32;
    std::memcpy(&v, &bits, sizeof v);
  }
  return (rk & 1) ? v / 100.0 : v;
}

double IeeeValue(std::string_view data, std::size_t at) {
  const std::uint64_t bits = Le32(data, at) | static_cast<std::uint64_t>(Le32(data, at + 4)) << 32;
  double v = 0.0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// ---------------------------------------------------------------- workbook

struct TSheetEntry {
  std::string Name;
  std::size_t Offset = 0;
  bool HasCells = false;  // a worksheet or macro sheet; charts and modules keep their place empty
};

class TBiffReader {
 public:
  TBiffReader(std::string_view stream, TWorkbookBuilder& builder) : s_(stream), b_(builder) {}

  void Run() {
    ReadGlobals();
    std::set<std::size_t> offsets;
    std::uint64_t scanned = 0;
    for (const TSheetEntry& sheet : sheets_) {
      b_.BeginSheet(sheet.Name);
      if (sheet.HasCells) {
        // One part of the stream for one sheet: named twice, its cells would count again.
        if (!offsets.insert(sheet.Offset).second) b_.FailSheet("bladgegevens worden door meer bladen genoemd");
        scanned += ReadSheet(sheet.Offset);
        if (scanned > s_.size()) b_.FailSheet("bladgegevens overlappen elkaar");
      }
      b_.EndSheet();
    }
  }

 private:
  [[noreturn]] void Damaged(const std::string& detail) const { b_.Fail("beschadigd xls-bestand", detail); }
  [[noreturn]] void SheetDamaged(const std::string& detail) const { b_.FailSheet("beschadigd xls-bestand", detail); }

  // A BIFF5 text: a length of 8 or 16 bits and bytes in the workbook's code page.
  std::string ByteText(std::string_view bytes) const {
    if (codePage_ == 1252 || codePage_ == 367 || codePage_ == 0) return Cp1252ToUtf8(bytes);
    b_.Fail("onleesbare tekens in de werkmap", "codetabel " + std::to_string(codePage_));
  }

  // A cell's text: BIFF8 in Unicode with a 16-bit length, BIFF5 in the code page.
  bool CellString(std::string_view data, std::size_t at, std::string& out) const {
    if (at > data.size()) return false;
    if (biff8_) {
      TPieceCursor c({data.substr(at)});
      return UnicodeText(c, false, out);
    }
    if (at + 2 > data.size()) return false;
    const std::size_t n = Le16(data, at);
    if (at + 2 + n > data.size()) return false;
    out = ByteText(data.substr(at + 2, n));
    return true;
  }

  void ReadGlobals() {
    TRecordReader r(s_, 0);
    TRecord rec;
    std::vector<std::string_view> continues;
    if (!r.Next(rec) || (rec.Type & 0xFF) != 0x09 || rec.Data.size() < 4) Damaged("geen begin van de werkmap");
    if (rec.Type != 0x0809) b_.Fail("xls-versie wordt niet ondersteund", "BIFF2 tot BIFF4");
    const std::uint32_t version = Le16(rec.Data, 0);
    if (version != 0x0600 && version != 0x0500) b_.Fail("xls-versie wordt niet ondersteund", std::to_string(version));
    biff8_ = version == 0x0600;
    bool ended = false;
    while (!ended && r.Next(rec, &continues)) {
      const std::string_view d = rec.Data;
      switch (rec.Type) {
        case 0x000A:  // end of the globals
          ended = true;
          break;
        case 0x002F:  // the workbook is encrypted
          b_.Fail("de werkmap is met een wachtwoord beveiligd");
        case 0x0042:  // code page of BIFF5 texts
          if (d.size() >= 2) codePage_ = Le16(d, 0);
          break;
        case 0x0022:  // 1904 date system
          if (d.size() >= 2) date1904_ = Le16(d, 0) == 1;
          break;
        case 0x041E:  // a number format
          ReadFormat(d);
          break;
        case 0x00E0:  // a cell format; its number format tells whether it shows dates
          if (d.size() >= 4) xfFormats_.push_back(Le16(d, 2));
          break;
        case 0x0085:  // a sheet
          ReadSheetEntry(d);
          break;
        case 0x00FC: {  // the shared texts
          std::vector<std::string_view> pieces{d};
          pieces.insert(pieces.end(), continues.begin(), continues.end());
          ReadSharedTexts(pieces);
          break;
        }
        default:
          break;
      }
    }
    if (!ended) Damaged("werkmap zonder einde van de algemene gegevens");
  }

  void ReadFormat(std::string_view d) {
    if (d.size() < 2) Damaged("getalnotatie");
    const std::uint32_t index = Le16(d, 0);
    std::string code;
    if (biff8_) {
      TPieceCursor c({d.substr(2)});
      if (!UnicodeText(c, false, code)) Damaged("getalnotatie");
    } else {
      if (d.size() < 3 || 3 + static_cast<std::size_t>(static_cast<unsigned char>(d[2])) > d.size())
        Damaged("getalnotatie");
      code = ByteText(d.substr(3, static_cast<unsigned char>(d[2])));
    }
    dateFormats_[index] = DateFormatCode(code);
  }

  void ReadSheetEntry(std::string_view d) {
    if (d.size() < 7) Damaged("bladvermelding");
    TSheetEntry e;
    e.Offset = Le32(d, 0);
    const std::uint32_t kind = static_cast<unsigned char>(d[5]);
    e.HasCells = kind == 0 || kind == 1;
    if (biff8_) {
      TPieceCursor c({d.substr(6)});
      if (!UnicodeText(c, true, e.Name)) Damaged("bladnaam");
    } else {
      const std::size_t n = static_cast<unsigned char>(d[6]);
      if (7 + n > d.size()) Damaged("bladnaam");
      e.Name = ByteText(d.substr(7, n));
    }
    if (e.HasCells && e.Offset >= s_.size()) Damaged("blad buiten de werkmapstroom: " + e.Name);
    sheets_.push_back(std::move(e));
  }

  void ReadSharedTexts(const std::vector<std::string_view>& pieces) {
    TPieceCursor c(pieces);
    std::uint32_t total = 0, unique = 0;
    if (!c.U32(total) || !c.U32(unique)) Damaged("tabel van gedeelde teksten");
    // Every text takes at least three bytes, so the claim is checked against the bytes first.
    std::uint64_t bytes = 0;
    for (std::string_view p : pieces) bytes += p.size();
    if (std::uint64_t{unique} * 3 > bytes) Damaged("tabel van gedeelde teksten: meer teksten dan gegevens");
    b_.ExpectMore(unique);
    for (std::uint32_t i = 0; i < unique; ++i) {
      std::string text;
      if (!UnicodeText(c, false, text)) Damaged("gedeelde tekst " + std::to_string(i + 1));
      b_.AddSharedText(std::move(text));
    }
    sharedCount_ = unique;
  }

  bool IsDateStyle(std::uint32_t xf) const {
    if (xf >= xfFormats_.size()) return false;
    const std::uint32_t format = xfFormats_[xf];
    const auto it = dateFormats_.find(format);
    return it != dateFormats_.end() ? it->second : BuiltInDateFormat(format);
  }

  void Number(std::int32_t col, std::int32_t row, std::uint32_t xf, double value) {
    if (IsDateStyle(xf))
      b_.AddNumber(col, row, TCellKind::Date, SerialToDays(value, date1904_));
    else
      b_.AddNumber(col, row, TCellKind::Number, value);
  }

  // The cells of one sheet; the bytes its records took.
  std::uint64_t ReadSheet(std::size_t offset) {
    TRecordReader r(s_, offset);
    TRecord rec;
    if (!r.Next(rec) || rec.Type != 0x0809) SheetDamaged("geen begin van het blad");
    bool ended = false, stringPending = false;
    std::int32_t pendingCol = 0, pendingRow = 0;
    while (!ended && r.Next(rec)) {
      const std::string_view d = rec.Data;
      const auto cellAt = [&](std::size_t minSize, std::int32_t& col, std::int32_t& row) {
        if (d.size() < minSize) SheetDamaged("te korte cel");
        row = static_cast<std::int32_t>(Le16(d, 0));
        col = static_cast<std::int32_t>(Le16(d, 2));
      };
      std::int32_t col = 0, row = 0;
      if (rec.Type != 0x0207) stringPending = stringPending && (rec.Type == 0x04BC || rec.Type == 0x0221 || rec.Type == 0x0236);
      switch (rec.Type) {
        case 0x000A:
          ended = true;
          break;
        case 0x0809:  // a sheet within a sheet: the substream of an embedded chart
          SkipSubstream(r);
          break;
        case 0x0200: {  // the sheet's claimed size
          std::int64_t rows = 0, cols = 0;
          if (biff8_ && d.size() >= 12) {
            rows = std::int64_t{Le32(d, 4)} - Le32(d, 0);
            cols = std::int64_t{Le16(d, 10)} - Le16(d, 8);
          } else if (!biff8_ && d.size() >= 8) {
            rows = std::int64_t{Le16(d, 2)} - Le16(d, 0);
            cols = std::int64_t{Le16(d, 6)} - Le16(d, 4);
          }
          claimed_ += std::max<std::int64_t>(rows, 0) * std::max<std::int64_t>(cols, 0);
          if (claimed_ > TWorkbook::MaxCells) b_.Fail("de werkmap heeft te veel cellen");
          break;
        }
        case 0x0203:  // NUMBER
          cellAt(14, col, row);
          Number(col, row, Le16(d, 4), IeeeValue(d, 6));
          break;
        case 0x027E:  // RK
          cellAt(10, col, row);
          Number(col, row, Le16(d, 4), RkValue(Le32(d, 6)));
          break;
        case 0x00BD: {  // MULRK: several RK values in one row
          cellAt(6, col, row);
          const std::size_t n = (d.size() - 6) / 6;
          if (n == 0) SheetDamaged("lege reeks getallen");
          for (std::size_t k = 0; k < n; ++k)
            Number(col + static_cast<std::int32_t>(k), row, Le16(d, 4 + 6 * k), RkValue(Le32(d, 6 + 6 * k)));
          break;
        }
        case 0x00FD: {  // LABELSST
          cellAt(10, col, row);
          const std::uint32_t index = Le32(d, 6);
          if (index >= sharedCount_)
            b_.FailCell(col, row, "verwijzing naar een tekst die niet bestaat", std::to_string(index));
          b_.AddPooled(col, row, TCellKind::Text, index);
          break;
        }
        case 0x0204:    // LABEL
        case 0x00D6: {  // RSTRING
          cellAt(8, col, row);
          std::string text;
          if (!CellString(d, 6, text)) b_.FailCell(col, row, "beschadigde tekst");
          b_.AddText(col, row, TCellKind::Text, std::move(text));
          break;
        }
        case 0x0205:  // BOOLERR
          cellAt(8, col, row);
          if (d[7] != 0)
            b_.AddText(col, row, TCellKind::Error, ErrorText(static_cast<unsigned char>(d[6])));
          else
            b_.AddNumber(col, row, TCellKind::Boolean, d[6] != 0 ? 1.0 : 0.0);
          break;
        case 0x0006:  // FORMULA: the value the workbook keeps for it
          cellAt(20, col, row);
          if (Le16(d, 12) != 0xFFFF) {
            Number(col, row, Le16(d, 4), IeeeValue(d, 6));
          } else {
            switch (static_cast<unsigned char>(d[6])) {
              case 0:  // a text, in the STRING record that follows
                stringPending = true;
                pendingCol = col;
                pendingRow = row;
                break;
              case 1:
                b_.AddNumber(col, row, TCellKind::Boolean, d[8] != 0 ? 1.0 : 0.0);
                break;
              case 2:
                b_.AddText(col, row, TCellKind::Error, ErrorText(static_cast<unsigned char>(d[8])));
                break;
              default:  // an empty text
                break;
            }
          }
          break;
        case 0x0207: {  // STRING: the text of the formula before
          if (!stringPending) break;
          stringPending = false;
          std::string text;
          if (!CellString(d, 0, text)) b_.FailCell(pendingCol, pendingRow, "beschadigde tekst");
          b_.AddText(pendingCol, pendingRow, TCellKind::Text, std::move(text));
          break;
        }
        default:
          break;
      }
    }
    if (!ended) SheetDamaged("blad zonder einde");
    return r.Position() - offset;
  }

  // Skips an embedded substream (a chart on the sheet) up to its own end.
  void SkipSubstream(TRecordReader& r) const {
    TRecord rec;
    for (int depth = 1; depth > 0;) {
      if (!r.Next(rec)) SheetDamaged("ingebed deel zonder einde");
      if (rec.Type == 0x0809) ++depth;
      if (rec.Type == 0x000A) --depth;
    }
  }

  std::string_view s_;
  TWorkbookBuilder& b_;
  bool biff8_ = true;
  bool date1904_ = false;
  std::uint32_t codePage_ = 0;
  std::uint32_t sharedCount_ = 0;
  std::int64_t claimed_ = 0;
  std::vector<std::uint32_t> xfFormats_;
  std::map<std::uint32_t, bool> dateFormats_;
  std::vector<TSheetEntry> sheets_;
};

}  // namespace workbook_xls

void ReadXlsWorkbook(const std::string& bytes, TWorkbookBuilder& builder) {
  using namespace workbook_xls;
  const std::string stream = TCompoundFile(bytes, builder).WorkbookStream();
  TBiffReader(stream, builder).Run();
}

}  // namespace wexa
