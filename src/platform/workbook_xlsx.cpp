// Reading xlsx workbooks: the zip container through libzip, the XML parts through
// pugixml (shared strings, styles for date cells, and each worksheet's cells).
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf8.h"
#include "platform/workbook_build.h"

namespace wexa {

namespace workbook_xlsx {

// ---------------------------------------------------------------- text helpers

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A text of the workbook writes characters that XML cannot carry (control
// characters) as _xHHHH_, a UTF-16 code unit in hexadecimal.
bool EscapeAt(const std::string& s, std::size_t i, std::uint32_t& unit) {
  if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_') return false;
  unit = 0;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const int h = HexValue(s[k]);
    if (h < 0) return false;
    unit = unit * 16 + static_cast<std::uint32_t>(h);
  }
  return true;
}

std::string DecodeEscapes(const std::string& s) {
  if (s.find("_x") == std::string::npos) return s;
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    std::uint32_t unit = 0;
    if (!EscapeAt(s, i, unit)) {
      out += s[i++];
      continue;
    }
    i += 7;
    std::uint32_t low = 0;
    if (unit >= 0xD800 && unit <= 0xDBFF && EscapeAt(s, i, low) && low >= 0xDC00 && low <= 0xDFFF) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      i += 7;
    }
    AppendUtf8(out, static_cast<char32_t>(unit));  // a lone surrogate becomes U+FFFD
  }
  return out;
}

// ---------------------------------------------------------------- XML helpers

// Parts may put their elements under any namespace prefix ("x:c"); only the
// local name counts.
const char* LocalName(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? colon + 1 : name;
}

bool Named(const pugi::xml_node& n, const char* local) {
  return n.type() == pugi::node_element && std::strcmp(LocalName(n.name()), local) == 0;
}

pugi::xml_node Child(const pugi::xml_node& n, const char* local) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
    if (Named(c, local)) return c;
  return {};
}

// An attribute by local name; a prefixed one only when asked for with prefix
// wanted (the relationship id "r:id"), so that plain and prefixed names with the
// same local part are not confused.
const char* Attr(const pugi::xml_node& n, const char* local, bool prefixed = false) {
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
    const char* name = a.name();
    const bool hasPrefix = std::strchr(name, ':') != nullptr;
    if (hasPrefix == prefixed && std::strcmp(LocalName(name), local) == 0) return a.value();
  }
  return nullptr;
}

// Text of a string item (<si> or <is>): its plain text or its rich-text runs;
// phonetic runs are not part of the value.
std::string ItemText(const pugi::xml_node& item) {
  std::string s;
  for (pugi::xml_node c = item.first_child(); c; c = c.next_sibling()) {
    if (Named(c, "t")) {
      s += c.child_value();
    } else if (Named(c, "r")) {
      if (pugi::xml_node t = Child(c, "t")) s += t.child_value();
    }
  }
  return DecodeEscapes(s);
}

bool EndsWith(const std::string& s, const char* suffix) {
  const std::size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

std::string TrimAscii(const char* text) {
  std::string s = text ? text : "";
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

bool ParseUnsigned(const std::string& s, std::uint64_t& out) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseDouble(const std::string& text, double& out) {
  std::string s = text;
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '.')) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// "B7" into column 1, row 6; false for anything else or outside the grid.
bool ParseCellRef(const char* ref, std::int32_t& col, std::int32_t& row) {
  std::int64_t c = 0, r = 0;
  const char* p = ref;
  int letters = 0, digits = 0;
  while (*p >= 'A' && *p <= 'Z' && letters < 4) {
    c = c * 26 + (*p - 'A' + 1);
    ++p;
    ++letters;
  }
  while (*p >= '0' && *p <= '9' && digits < 8) {
    r = r * 10 + (*p - '0');
    ++p;
    ++digits;
  }
  if (*p != '\0' || letters == 0 || digits == 0 || c > TWorkbookBuilder::MaxCols || r < 1 ||
      r > TWorkbookBuilder::MaxRows)
    return false;
  col = static_cast<std::int32_t>(c - 1);
  row = static_cast<std::int32_t>(r - 1);
  return true;
}

// ---------------------------------------------------------------- zip parts

class Archive {
 public:
  Archive(const std::string& bytes, TWorkbookBuilder& builder) : builder_(builder) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source) {
      zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
      if (!zip_) zip_source_free(source);
    }
    zip_error_fini(&error);
    if (!zip_) builder_.Fail("beschadigd of onvolledig zip-bestand");
  }
  ~Archive() {
    if (zip_) zip_discard(zip_);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool Has(const std::string& part) const { return zip_name_locate(zip_, part.c_str(), ZIP_FL_NOCASE) >= 0; }

  // The size the archive's directory gives for a part; the part limit when it gives none.
  std::int64_t Claimed(const std::string& part) const {
    const zip_int64_t index = zip_name_locate(zip_, part.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return 0;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
      return st.size > static_cast<zip_uint64_t>(TWorkbook::MaxUnpackedBytes) ? TWorkbook::MaxUnpackedBytes + 1
                                                                               : static_cast<std::int64_t>(st.size);
    return TWorkbook::MaxPartBytes;
  }

  // Refuses parts that, unpacked, would take the workbook beyond its bound; called
  // before they are unpacked.
  void Reserve(std::int64_t bytes) const {
    if (unpacked_ + bytes > TWorkbook::MaxUnpackedBytes) builder_.Fail("de werkmap is uitgepakt te groot");
  }

  // The unpacked part. Its size is checked against the part limit and the workbook's
  // bound before it is unpacked, and no more than the directory claims is taken from it.
  std::string Read(const std::string& part) const {
    const zip_int64_t index = zip_name_locate(zip_, part.c_str(), ZIP_FL_NOCASE);
    if (index < 0) builder_.Fail("onderdeel ontbreekt", part);
    const std::int64_t claimed = Claimed(part);
    if (claimed > TWorkbook::MaxPartBytes) builder_.Fail("onderdeel is te groot", part);
    Reserve(claimed);
    zip_file_t* f = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!f) builder_.Fail("onderdeel kan niet uitgepakt worden", part);
    std::string data;
    std::vector<char> chunk(64 * 1024);
    bool failed = false, tooBig = false;
    for (;;) {
      const zip_int64_t n = zip_fread(f, chunk.data(), chunk.size());
      if (n < 0) {
        failed = true;
        break;
      }
      if (n == 0) break;
      if (static_cast<std::int64_t>(data.size()) + n > claimed) {
        tooBig = true;
        break;
      }
      data.append(chunk.data(), static_cast<std::size_t>(n));
    }
    if (zip_fclose(f) != 0 && !tooBig) failed = true;
    if (tooBig) builder_.Fail("onderdeel is groter dan het zip-bestand opgeeft", part);
    if (failed) builder_.Fail("onderdeel is beschadigd", part);
    unpacked_ += static_cast<std::int64_t>(data.size());
    return data;
  }

 private:
  zip_t* zip_ = nullptr;
  TWorkbookBuilder& builder_;
  mutable std::int64_t unpacked_ = 0;
};

struct Part {
  std::string data;
  pugi::xml_document doc;
};

// The elements of the local name in a part, counted in its bytes before it is parsed,
// so that a part cannot make more of them than the limits allow.
std::int64_t CountElements(std::string_view xml, std::string_view local) {
  std::int64_t count = 0;
  for (std::size_t i = xml.find('<'); i != std::string_view::npos; i = xml.find('<', i + 1)) {
    std::size_t end = i + 1;
    while (end < xml.size() && std::strchr(" \t\r\n/>", xml[end]) == nullptr) ++end;
    std::string_view name = xml.substr(i + 1, end - i - 1);
    const std::size_t colon = name.rfind(':');
    if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
    if (name == local) ++count;
  }
  return count;
}

std::unique_ptr<Part> LoadXml(const Archive& zip, const std::string& name, TWorkbookBuilder& builder,
                              bool inSheet = false, const char* countedElement = nullptr) {
  auto p = std::make_unique<Part>();
  p->data = zip.Read(name);
  if (countedElement) builder.ExpectMore(CountElements(p->data, countedElement));
  const pugi::xml_parse_result res =
      p->doc.load_buffer_inplace(p->data.data(), p->data.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!res) {
    const std::string where = name + ", byte " + std::to_string(res.offset);
    if (inSheet) builder.FailSheet("onderdeel is geen geldige XML", where);
    builder.Fail("onderdeel is geen geldige XML", where);
  }
  return p;
}

std::string Folder(const std::string& part) {
  const auto slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship target relative to the folder of the part that names it, or
// absolute from the package root; "." and ".." segments resolved, never above
// the root.
std::string ResolveTarget(const std::string& folder, const std::string& target) {
  std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string seg = path.substr(start, end - start);
    if (seg == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!seg.empty() && seg != ".") {
      segments.push_back(seg);
    }
    start = end + 1;
  }
  std::string out;
  for (const auto& s : segments) out += (out.empty() ? "" : "/") + s;
  return out;
}

struct Relation {
  std::string type;
  std::string target;  // resolved part name; empty for an external target
};

// The relationships of a part, by id; none when the part has no relationship part.
std::map<std::string, Relation> ReadRelations(const Archive& zip, const std::string& part, TWorkbookBuilder& builder) {
  std::map<std::string, Relation> rels;
  const std::string folder = Folder(part);
  const std::string relsName = folder + "_rels/" + part.substr(folder.size()) + ".rels";
  if (!zip.Has(relsName)) return rels;
  const auto xml = LoadXml(zip, relsName, builder);
  const pugi::xml_node root = xml->doc.document_element();
  for (pugi::xml_node r = root.first_child(); r; r = r.next_sibling()) {
    if (!Named(r, "Relationship")) continue;
    const char* id = Attr(r, "Id");
    const char* type = Attr(r, "Type");
    const char* target = Attr(r, "Target");
    const char* mode = Attr(r, "TargetMode");
    if (!id || !target) continue;
    Relation rel;
    rel.type = type ? type : "";
    if (!(mode && std::strcmp(mode, "External") == 0)) rel.target = ResolveTarget(folder, target);
    rels[id] = rel;
  }
  return rels;
}

std::string FindRelation(const std::map<std::string, Relation>& rels, const char* typeSuffix) {
  for (const auto& [id, rel] : rels)
    if (EndsWith(rel.type, typeSuffix) && !rel.target.empty()) return rel.target;
  return {};
}

// ---------------------------------------------------------------- styles

// For every cell style index: whether it shows its number as a date.
std::vector<bool> ReadDateStyles(const Archive& zip, const std::string& part, TWorkbookBuilder& builder) {
  std::vector<bool> dateStyles;
  if (part.empty() || !zip.Has(part)) return dateStyles;
  const auto xml = LoadXml(zip, part, builder);
  const pugi::xml_node root = xml->doc.document_element();
  std::map<std::uint64_t, std::string> custom;
  for (pugi::xml_node f = Child(Child(root, "numFmts"), "numFmt"); f; f = f.next_sibling()) {
    std::uint64_t id = 0;
    const char* code = Attr(f, "formatCode");
    if (Named(f, "numFmt") && ParseUnsigned(TrimAscii(Attr(f, "numFmtId")), id) && code) custom[id] = code;
  }
  for (pugi::xml_node xf = Child(root, "cellXfs").first_child(); xf; xf = xf.next_sibling()) {
    if (!Named(xf, "xf")) continue;
    std::uint64_t id = 0;
    ParseUnsigned(TrimAscii(Attr(xf, "numFmtId")), id);
    const auto it = custom.find(id);
    dateStyles.push_back(it != custom.end() ? DateFormatCode(it->second) : BuiltInDateFormat(id));
  }
  return dateStyles;
}

// ---------------------------------------------------------------- cells

struct SheetContext {
  TWorkbookBuilder& builder;
  std::size_t sharedCount;
  const std::vector<bool>& dateStyles;
  bool date1904;
};

void ReadCell(const pugi::xml_node& c, std::int32_t col, std::int32_t row, const SheetContext& ctx) {
  TWorkbookBuilder& b = ctx.builder;
  const char* typeAttr = Attr(c, "t");
  const std::string type = typeAttr ? typeAttr : "n";
  const pugi::xml_node v = Child(c, "v");
  if (type == "inlineStr") {
    if (pugi::xml_node is = Child(c, "is")) b.AddText(col, row, TCellKind::Text, ItemText(is));
    return;
  }
  if (!v) return;  // only formatting, or a formula without a cached value
  if (type == "str") {
    b.AddText(col, row, TCellKind::Text, DecodeEscapes(v.child_value()));
    return;
  }
  const std::string value = TrimAscii(v.child_value());
  if (value.empty()) return;
  if (type == "s") {
    std::uint64_t index = 0;
    if (!ParseUnsigned(value, index) || index >= ctx.sharedCount)
      b.FailCell(col, row, "verwijzing naar een tekst die niet bestaat", value);
    b.AddPooled(col, row, TCellKind::Text, static_cast<std::uint32_t>(index));
  } else if (type == "b") {
    if (value == "1" || value == "true")
      b.AddNumber(col, row, TCellKind::Boolean, 1.0);
    else if (value == "0" || value == "false")
      b.AddNumber(col, row, TCellKind::Boolean, 0.0);
    else
      b.FailCell(col, row, "geen geldige waarheidswaarde", value);
  } else if (type == "e") {
    b.AddText(col, row, TCellKind::Error, value);
  } else if (type == "d") {
    double days = 0.0;
    if (!ParseWorkbookIsoDateTime(value, days)) b.FailCell(col, row, "geen geldige datum", value);
    b.AddNumber(col, row, TCellKind::Date, days);
  } else if (type == "n") {
    double number = 0.0;
    if (!ParseDouble(value, number)) b.FailCell(col, row, "geen geldig getal", value);
    std::uint64_t style = 0;
    const char* s = Attr(c, "s");
    if (s && ParseUnsigned(TrimAscii(s), style) && style < ctx.dateStyles.size() && ctx.dateStyles[style])
      b.AddNumber(col, row, TCellKind::Date, SerialToDays(number, ctx.date1904));
    else
      b.AddNumber(col, row, TCellKind::Number, number);
  } else {
    b.FailCell(col, row, "onbekend celtype", type);
  }
}

void ReadSheetCells(const pugi::xml_node& worksheet, const SheetContext& ctx) {
  TWorkbookBuilder& b = ctx.builder;
  const pugi::xml_node data = Child(worksheet, "sheetData");
  std::int64_t rowIndex = -1;
  for (pugi::xml_node r = data.first_child(); r; r = r.next_sibling()) {
    if (!Named(r, "row")) continue;
    // Rows and cells may leave out their position; they then follow the one before.
    if (const char* rAttr = Attr(r, "r")) {
      std::uint64_t n = 0;
      if (!ParseUnsigned(TrimAscii(rAttr), n) || n < 1 || n > static_cast<std::uint64_t>(TWorkbookBuilder::MaxRows))
        b.FailSheet("ongeldig rijnummer", rAttr);
      rowIndex = static_cast<std::int64_t>(n) - 1;
    } else {
      ++rowIndex;
    }
    if (rowIndex >= TWorkbookBuilder::MaxRows) b.FailSheet("te veel rijen");
    std::int32_t col = -1;
    for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
      if (!Named(c, "c")) continue;
      std::int32_t row = static_cast<std::int32_t>(rowIndex);
      if (const char* ref = Attr(c, "r")) {
        if (!ParseCellRef(ref, col, row)) b.FailSheet("ongeldige celverwijzing", ref);
      } else {
        ++col;
        if (col >= TWorkbookBuilder::MaxCols) b.FailSheet("te veel kolommen");
      }
      ReadCell(c, col, row, ctx);
    }
  }
}

}  // namespace workbook_xlsx

void ReadXlsxWorkbook(const std::string& bytes, TWorkbookBuilder& builder) {
  using namespace workbook_xlsx;
  const Archive zip(bytes, builder);

  std::string bookPart = FindRelation(ReadRelations(zip, "", builder), "/officeDocument");
  if (bookPart.empty()) bookPart = "xl/workbook.xml";
  if (!zip.Has(bookPart)) builder.Fail("onderdeel ontbreekt", bookPart);
  const auto book = LoadXml(zip, bookPart, builder);
  const pugi::xml_node root = book->doc.document_element();
  if (!Named(root, "workbook")) builder.Fail("onderdeel is beschadigd", bookPart);
  const auto rels = ReadRelations(zip, bookPart, builder);

  bool date1904 = false;
  if (const char* d = Attr(Child(root, "workbookPr"), "date1904"))
    date1904 = !std::strcmp(d, "1") || !std::strcmp(d, "true");

  // The sheets and the parts they hold their cells in, looked at before anything more is
  // unpacked: a part named by two sheets is refused (its cells would count twice), and
  // the parts together must fit the workbook's bound.
  struct SheetEntry {
    std::string name;
    std::string part;  // empty for a chart or dialog sheet, which keeps its place without cells
  };
  std::vector<SheetEntry> sheets;
  std::set<std::string> parts;
  const std::string sharedPart = FindRelation(rels, "/sharedStrings");
  const std::string stylesPart = FindRelation(rels, "/styles");
  std::int64_t planned = zip.Claimed(sharedPart) + zip.Claimed(stylesPart);
  for (pugi::xml_node s = Child(Child(root, "sheets"), "sheet"); s; s = s.next_sibling()) {
    if (!Named(s, "sheet")) continue;
    const char* name = Attr(s, "name");
    SheetEntry entry{name ? name : "", ""};
    const char* id = Attr(s, "id", true);
    const auto rel = id ? rels.find(id) : rels.end();
    if (rel == rels.end() || rel->second.target.empty()) {
      builder.BeginSheet(entry.name);
      builder.FailSheet("blad ontbreekt");
    }
    const Relation& r = rel->second;
    if (EndsWith(r.type, "/worksheet") || EndsWith(r.type, "/xlMacrosheet")) {
      entry.part = r.target;
      if (!parts.insert(AsciiLowerCase(r.target)).second) {
        builder.BeginSheet(entry.name);
        builder.FailSheet("bladgegevens worden door meer bladen genoemd", r.target);
      }
      planned += zip.Claimed(r.target);
    }
    sheets.push_back(std::move(entry));
  }
  zip.Reserve(planned);

  if (!sharedPart.empty() && zip.Has(sharedPart)) {
    const auto sst = LoadXml(zip, sharedPart, builder, false, "si");
    for (pugi::xml_node si = sst->doc.document_element().first_child(); si; si = si.next_sibling())
      if (Named(si, "si")) builder.AddSharedText(ItemText(si));
  }
  const std::size_t sharedCount = builder.PooledTextCount();
  const std::vector<bool> dateStyles = ReadDateStyles(zip, stylesPart, builder);
  const SheetContext ctx{builder, sharedCount, dateStyles, date1904};

  for (const SheetEntry& entry : sheets) {
    builder.BeginSheet(entry.name);
    if (!entry.part.empty()) {
      if (!zip.Has(entry.part)) builder.FailSheet("blad ontbreekt", entry.part);
      const auto sheet = LoadXml(zip, entry.part, builder, true, "c");
      ReadSheetCells(sheet->doc.document_element(), ctx);
    }
    builder.EndSheet();
  }
}

}  // namespace wexa
