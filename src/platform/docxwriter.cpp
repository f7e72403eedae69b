/*
 * Builds a Word document in memory and saves it as a zip package of XML parts. The typing methods
 * add to the last block, the table methods work on the table added last, and pictures are kept in
 * a list of their own that runs refer to by index. Save changes none of this: it turns the blocks
 * into XML with pugixml, packs the parts with libzip into a memory buffer and writes that buffer
 * to the file. Part names, relationship ids and content types are spread over several functions
 * and must agree.
 */
#include "platform/docxwriter.h"

#include <zip.h>

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <variant>

#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"

namespace wexa {

namespace docxwriter_detail {

// One stretch of text with the same formatting. When Picture is 0 or higher, AddParagraph writes
// the picture and ignores the text, flags and break.
struct TDocxRun {
  std::string Text;
  uint8_t Flags = 0;
  bool Break = false;    // a manual line break after the text
  int32_t Picture = -1;  // index of a picture instead of text
};

struct TDocxParagraph {
  std::vector<TDocxRun> Runs;
};

struct TDocxCell {
  std::string Text;
  uint8_t Flags = 0;
};

// Cells holds Rows * Columns entries from AddTable on. With 3 columns, the cell in row 2, column
// 1, counted from 1, is entry 3.
struct TDocxTable {
  int32_t Rows = 0;
  int32_t Columns = 0;
  int32_t HeadingRows = 0;
  bool Borders = false;
  bool AutoFit = false;
  std::vector<TDocxCell> Cells;  // row by row
};

struct TDocxPicture {
  std::string Png;
  int64_t Width = 0;  // EMU
  int64_t Height = 0;
};

using TDocxBlock = std::variant<TDocxParagraph, TDocxTable>;

// An inch is 914400 EMU, and 914400 / 96 = 9525.
constexpr int64_t EmuPerPixel = 9525;  // at 96 dots per inch
// A4 in twentieths of a point, with margins of 2.5 cm.
constexpr int32_t PageShort = 11906, PageLong = 16838, Margin = 1417;

// Repairs the UTF-8 and turns control characters into blanks, since XML 1.0 does not allow most of
// them. Line feeds and carriage returns become blanks too. The vertical tab stays because TypeText
// takes it as the mark for a line break.
std::string CleanText(std::string_view text) {
  std::string out = RepairUtf8(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\v') c = ' ';
  return out;
}

}  // namespace docxwriter_detail

using namespace docxwriter_detail;

// Blocks holds the content in document order. CurrentTable is an index and not a pointer because
// Blocks moves its elements when it grows.
struct TDocxDocument::TState {
  std::vector<TDocxBlock> Blocks;
  std::vector<TDocxPicture> Pictures;
  int32_t CurrentTable = -1;  // index into Blocks
  TDocxOrientation Orientation = TDocxOrientation::Default;
  std::string Title;

  // Gives the paragraph being typed, and starts one when the document is empty or ends in a table.
  // The reference is valid only until the next block is added.
  TDocxParagraph& Paragraph() {
    if (Blocks.empty() || !std::holds_alternative<TDocxParagraph>(Blocks.back())) Blocks.emplace_back(TDocxParagraph{});
    return std::get<TDocxParagraph>(Blocks.back());
  }
  TDocxTable& Table() {
    if (CurrentTable < 0) throw EWexaError("Document: er is geen tabel");
    // The index stays good once set: blocks are added at the end, and the only one ever removed is
    // an empty paragraph at the end.
    return std::get<TDocxTable>(Blocks.at(static_cast<std::size_t>(CurrentTable)));
  }
};

TDocxDocument::TDocxDocument() : state_(std::make_unique<TState>()) {}
TDocxDocument::~TDocxDocument() = default;

// Cuts the text at each vertical tab into runs. "a\vb" gives a run "a" with a break and a run "b"
// without one; "a\v" gives just the first, as an empty rest is dropped.
void TDocxDocument::TypeText(std::string_view text, uint8_t flags) {
  TDocxParagraph& p = state_->Paragraph();
  const std::string clean = CleanText(text);
  std::size_t start = 0;
  for (;;) {
    const std::size_t vt = clean.find('\v', start);
    TDocxRun run;
    run.Text = clean.substr(start, vt == std::string::npos ? std::string::npos : vt - start);
    run.Flags = flags;
    run.Break = vt != std::string::npos;
    if (!run.Text.empty() || run.Break) p.Runs.push_back(std::move(run));
    if (vt == std::string::npos) break;
    start = vt + 1;
  }
}

// Ends the line with a break inside the same paragraph; StartParagraph is what begins a new one.
void TDocxDocument::TypeLine(std::string_view text, uint8_t flags) { TypeText(std::string(text) + '\v', flags); }

void TDocxDocument::StartParagraph() {
  state_->Paragraph();  // the paragraph being ended exists even when it is empty
  state_->Blocks.emplace_back(TDocxParagraph{});
}

// Adds an empty table and makes it the current one for the other table methods. An empty paragraph
// at the end is dropped first, and a new one follows the table so that later typing lands below
// it.
void TDocxDocument::AddTable(int32_t rows, int32_t columns) {
  // The product is taken in 64 bits, because two large 32-bit counts would overflow before the
  // limit is tested.
  if (rows < 1 || columns < 1 || static_cast<int64_t>(rows) * columns > 50'000'000)
    throw EWexaError("Document: ongeldige tabelgrootte " + std::to_string(rows) + " x " + std::to_string(columns));
  // A table stands between paragraphs: the one being typed ends before it.
  if (!state_->Blocks.empty() && std::holds_alternative<TDocxParagraph>(state_->Blocks.back()) &&
      std::get<TDocxParagraph>(state_->Blocks.back()).Runs.empty())
    state_->Blocks.pop_back();
  TDocxTable t;
  t.Rows = rows;
  t.Columns = columns;
  t.Cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  state_->Blocks.emplace_back(std::move(t));
  // Must be set before the closing paragraph is added, while the table is still the last block;
  // otherwise the index would point at that paragraph and Table() would throw.
  state_->CurrentTable = static_cast<int32_t>(state_->Blocks.size()) - 1;
  state_->Blocks.emplace_back(TDocxParagraph{});
}

void TDocxDocument::SetTableHeadingRows(int32_t count) {
  TDocxTable& t = state_->Table();
  // A count above the number of rows makes every row a heading row, and a negative count makes
  // none.
  t.HeadingRows = std::clamp(count, 0, t.Rows);
}

void TDocxDocument::ShowTableBorders() { state_->Table().Borders = true; }
void TDocxDocument::AutoFitTable() { state_->Table().AutoFit = true; }

// Rows and columns count from 1. A second call for the same cell replaces its text and flags.
void TDocxDocument::SetCellText(int32_t row, int32_t column, std::string_view text, uint8_t flags) {
  TDocxTable& t = state_->Table();
  if (row < 1 || row > t.Rows || column < 1 || column > t.Columns)
    throw EWexaError("Document: cel " + std::to_string(row) + "," + std::to_string(column) + " ligt buiten de tabel");
  TDocxCell& c = t.Cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(t.Columns) + static_cast<std::size_t>(column - 1)];
  c.Text = CleanText(text);
  c.Flags = flags;
}

int32_t TDocxDocument::TableCount() const {
  return static_cast<int32_t>(std::count_if(state_->Blocks.begin(), state_->Blocks.end(),
                                            [](const TDocxBlock& b) { return std::holds_alternative<TDocxTable>(b); }));
}

// Takes the size from the image header, stores the bytes and puts the picture at the end of the
// current paragraph, then starts a new one. The image data itself is not decoded.
void TDocxDocument::InsertPng(std::string png) {
  static constexpr char signature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes cover all that is read here: the signature of 8, the chunk length of 4, the name IHDR
  // of 4, and width and height of 4 each.
  if (png.size() < 24 || png.compare(0, 8, signature, 8) != 0 || png.compare(12, 4, "IHDR") != 0)
    throw EWexaError("Document: de afbeelding is geen PNG-afbeelding");
  // Reads a big-endian number. The step through unsigned char matters: where char is signed, a
  // byte of 0x80 or more would otherwise fill the upper bits with ones.
  const auto u32 = [&png](std::size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(png[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(png[at + 3]));
  };
  const uint32_t w = u32(16), h = u32(20);
  if (w == 0 || h == 0 || w > 100000 || h > 100000) throw EWexaError("Document: ongeldige afmetingen van de afbeelding");
  TDocxPicture p;
  // The bytes are moved away here, so width and height have to be read before this line.
  p.Png = std::move(png);
  p.Width = static_cast<int64_t>(w) * EmuPerPixel;
  p.Height = static_cast<int64_t>(h) * EmuPerPixel;
  state_->Pictures.push_back(std::move(p));
  // This reference is used up before StartParagraph adds a block, which may move the paragraph.
  TDocxParagraph& para = state_->Paragraph();
  TDocxRun run;
  run.Picture = static_cast<int32_t>(state_->Pictures.size()) - 1;
  para.Runs.push_back(run);
  StartParagraph();
}

void TDocxDocument::SetPageOrientation(TDocxOrientation orientation) { state_->Orientation = orientation; }
TDocxOrientation TDocxDocument::PageOrientation() const { return state_->Orientation; }
void TDocxDocument::SetTitle(std::string_view title) { state_->Title = CleanText(title); }

namespace {

constexpr const char* W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Writes without indentation or added line breaks. The callers add their own declaration node, so
// pugixml does not put a default one in front.
std::string Xml(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

// Has to be called before text is added, because w:rPr must be the first child of its run. Bold,
// italic and underline are added in the order the schema sets.
void AddRunProperties(pugi::xml_node run, uint8_t flags) {
  if (flags == 0) return;
  pugi::xml_node pr = run.append_child("w:rPr");
  if (flags & DocxBold) pr.append_child("w:b");
  if (flags & DocxItalic) pr.append_child("w:i");
  if (flags & DocxUnderline) pr.append_child("w:u").append_attribute("w:val") = "single";
}

void AddText(pugi::xml_node run, const std::string& text) {
  pugi::xml_node t = run.append_child("w:t");
  // Without this attribute Word drops blanks at the start and end of a run, and words in
  // neighbouring runs would join.
  t.append_attribute("xml:space") = "preserve";
  t.text() = text.c_str();
}

// Writes the picture as an inline drawing, scaled down to maxWidth when it is wider. Only the
// width is limited; the height follows in proportion.
void AddPicture(pugi::xml_node run, const TDocxPicture& p, int32_t index, int64_t maxWidth) {
  int64_t w = p.Width, h = p.Height;
  if (w > maxWidth) {
    // Uses the old width, so it comes before w changes, and multiplies first to keep precision. A
    // picture of 1000 x 500 pixels on a portrait page goes from 9525000 x 4762500 to 5760720 x
    // 2880360 EMU. The sizes accepted by InsertPng keep the product far within 64 bits.
    h = h * maxWidth / w;
    w = maxWidth;
  }
  // Numbers start at 1 here, in DocumentRelsXml and in the media names in Save; all three must
  // count alike or a picture shows the wrong image or none.
  const std::string id = std::to_string(index + 1);
  pugi::xml_node inline_ = run.append_child("w:drawing").append_child("wp:inline");
  for (const char* a : {"distT", "distB", "distL", "distR"}) inline_.append_attribute(a) = "0";
  pugi::xml_node extent = inline_.append_child("wp:extent");
  extent.append_attribute("cx") = std::to_string(w).c_str();
  extent.append_attribute("cy") = std::to_string(h).c_str();
  pugi::xml_node docPr = inline_.append_child("wp:docPr");
  docPr.append_attribute("id") = id.c_str();
  docPr.append_attribute("name") = ("Afbeelding " + id).c_str();
  pugi::xml_node data = inline_.append_child("a:graphic");
  // The prefixes a and pic are declared on the spot, while w, wp and r come from the root element
  // that DocumentXml writes.
  data.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
  data = data.append_child("a:graphicData");
  data.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
  pugi::xml_node pic = data.append_child("pic:pic");
  pic.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
  pugi::xml_node nv = pic.append_child("pic:nvPicPr");
  pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
  cNvPr.append_attribute("id") = id.c_str();
  cNvPr.append_attribute("name") = ("image" + id + ".png").c_str();
  nv.append_child("pic:cNvPicPr");
  pugi::xml_node fill = pic.append_child("pic:blipFill");
  fill.append_child("a:blip").append_attribute("r:embed") = ("rIdImage" + id).c_str();
  fill.append_child("a:stretch").append_child("a:fillRect");
  pugi::xml_node sp = pic.append_child("pic:spPr");
  pugi::xml_node xfrm = sp.append_child("a:xfrm");
  pugi::xml_node off = xfrm.append_child("a:off");
  off.append_attribute("x") = "0";
  off.append_attribute("y") = "0";
  pugi::xml_node ext = xfrm.append_child("a:ext");
  // The same size as in wp:extent above, so that the drawing and its frame agree.
  ext.append_attribute("cx") = std::to_string(w).c_str();
  ext.append_attribute("cy") = std::to_string(h).c_str();
  pugi::xml_node geom = sp.append_child("a:prstGeom");
  geom.append_attribute("prst") = "rect";
  geom.append_child("a:avLst");
}

// Writes one w:p with a w:r for each run. A paragraph without runs still gives an empty w:p, which
// shows as a blank line.
void AddParagraph(pugi::xml_node body, const TDocxParagraph& p, const std::vector<TDocxPicture>& pictures, int64_t maxWidth) {
  pugi::xml_node para = body.append_child("w:p");
  for (const TDocxRun& r : p.Runs) {
    pugi::xml_node run = para.append_child("w:r");
    if (r.Picture >= 0) {
      AddPicture(run, pictures.at(static_cast<std::size_t>(r.Picture)), r.Picture, maxWidth);
      continue;
    }
    AddRunProperties(run, r.Flags);
    if (!r.Text.empty()) AddText(run, r.Text);
    // The break comes after the text in the same run, as TypeText recorded it.
    if (r.Break) run.append_child("w:br");
  }
}

// Writes the properties, then the column grid, then the rows, which is the order the format
// requires. The children of w:tblPr have a fixed order as well: width, borders, layout.
void AddTable(pugi::xml_node body, const TDocxTable& t) {
  pugi::xml_node tbl = body.append_child("w:tbl");
  pugi::xml_node pr = tbl.append_child("w:tblPr");
  pugi::xml_node width = pr.append_child("w:tblW");
  width.append_attribute("w:w") = "0";
  width.append_attribute("w:type") = "auto";
  if (t.Borders) {
    pugi::xml_node borders = pr.append_child("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
      pugi::xml_node b = borders.append_child(side);
      b.append_attribute("w:val") = "single";
      // In eighths of a point, so 4 is a line of half a point.
      b.append_attribute("w:sz") = "4";
      b.append_attribute("w:space") = "0";
      b.append_attribute("w:color") = "auto";
    }
  }
  pr.append_child("w:tblLayout").append_attribute("w:type") = t.AutoFit ? "autofit" : "fixed";
  pugi::xml_node grid = tbl.append_child("w:tblGrid");
  // Fixed columns share the width between the margins; fitted ones follow their contents.
  const int32_t columnWidth = std::max<int32_t>(1, (PageShort - 2 * Margin) / t.Columns);
  for (int32_t c = 0; c < t.Columns; ++c) grid.append_child("w:gridCol").append_attribute("w:w") = columnWidth;
  for (int32_t r = 0; r < t.Rows; ++r) {
    pugi::xml_node tr = tbl.append_child("w:tr");
    // Word repeats these rows at the top of each page the table runs on to. They are the first
    // HeadingRows rows.
    if (r < t.HeadingRows) tr.append_child("w:trPr").append_child("w:tblHeader");
    for (int32_t c = 0; c < t.Columns; ++c) {
      const TDocxCell& cell = t.Cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(t.Columns) + static_cast<std::size_t>(c)];
      pugi::xml_node tc = tr.append_child("w:tc");
      pugi::xml_node tcw = tc.append_child("w:tcPr").append_child("w:tcW");
      // A fitted table gives width 0 with type auto, which leaves the width to Word; a fixed one
      // repeats the width from the grid.
      tcw.append_attribute("w:w") = t.AutoFit ? 0 : columnWidth;
      tcw.append_attribute("w:type") = t.AutoFit ? "auto" : "dxa";
      pugi::xml_node para = tc.append_child("w:p");  // every cell needs a paragraph
      if (!cell.Text.empty()) {
        pugi::xml_node run = para.append_child("w:r");
        AddRunProperties(run, cell.Flags);
        AddText(run, cell.Text);
      }
    }
  }
}

// Builds word/document.xml: the blocks in order, then the section properties with page size and
// margins, which must be the last child of the body.
std::string DocumentXml(const std::vector<TDocxBlock>& blocks, const std::vector<TDocxPicture>& pictures,
                        TDocxOrientation orientation) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  decl.append_attribute("standalone") = "yes";
  pugi::xml_node root = doc.append_child("w:document");
  root.append_attribute("xmlns:w") = W;
  root.append_attribute("xmlns:r") = R;
  root.append_attribute("xmlns:wp") = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
  pugi::xml_node body = root.append_child("w:body");
  const bool landscape = orientation == TDocxOrientation::Landscape;
  const int64_t pageWidth = landscape ? PageLong : PageShort;
  // A twentieth of a point is 914400 / 1440 = 635 EMU. The limit follows the orientation, so
  // pictures may be wider on a landscape page.
  const int64_t maxWidth = (pageWidth - 2 * Margin) * 635;  // twips to EMU
  for (const TDocxBlock& b : blocks) {
    if (const auto* p = std::get_if<TDocxParagraph>(&b))
      AddParagraph(body, *p, pictures, maxWidth);
    else
      AddTable(body, std::get<TDocxTable>(b));
  }
  // A body needs a paragraph after a last table. AddTable already leaves one there, so in practice
  // this line serves a document without any blocks.
  if (blocks.empty() || !std::holds_alternative<TDocxParagraph>(blocks.back())) body.append_child("w:p");
  pugi::xml_node sect = body.append_child("w:sectPr");
  pugi::xml_node size = sect.append_child("w:pgSz");
  // Landscape needs swapped measures as well as the attribute, since w:orient does not turn the
  // page by itself.
  size.append_attribute("w:w") = landscape ? PageLong : PageShort;
  size.append_attribute("w:h") = landscape ? PageShort : PageLong;
  if (landscape) size.append_attribute("w:orient") = "landscape";
  // Default gives the same upright page as Portrait, only without naming the orientation.
  if (orientation == TDocxOrientation::Portrait) size.append_attribute("w:orient") = "portrait";
  pugi::xml_node margins = sect.append_child("w:pgMar");
  for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"}) margins.append_attribute(side) = Margin;
  for (const char* side : {"w:header", "w:footer"}) margins.append_attribute(side) = 708;
  margins.append_attribute("w:gutter") = 0;
  return Xml(doc);
}

// Tells readers the type of each part, by extension or by full name. A new kind of part in Save
// needs an entry here, and the names start with a slash that the archive names lack. The PNG entry
// is left out when there are no pictures.
std::string ContentTypesXml(bool pictures) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
  if (pictures) s += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
  s += "<Override PartName=\"/word/document.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
       "<Override PartName=\"/word/styles.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
       "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
       "</Types>";
  return s;
}

// The entry point of the package: it leads to the main document and the title. The targets must
// match the names used in Save.
constexpr const char* PackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
    "Target=\"docProps/core.xml\"/>"
    "</Relationships>";

// Sets the look of text without formatting of its own: Arial at size 20 in half points, so 10
// points. The paragraphs and tables written above name no style and therefore get the two default
// styles.
constexpr const char* StylesXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/>"
    "<w:sz w:val=\"20\"/></w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
    "<w:tblPr><w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar>"
    "</w:tblPr></w:style></w:styles>";

// Links the ids used in document.xml to their parts, with targets relative to the word folder. Two
// pictures give rIdImage1 for media/image1.png and rIdImage2 for media/image2.png.
std::string DocumentRelsXml(std::size_t pictures) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rIdStyles\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
      "Target=\"styles.xml\"/>";
  for (std::size_t i = 1; i <= pictures; ++i)
    s += "<Relationship Id=\"rIdImage" + std::to_string(i) +
         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/image" +
         std::to_string(i) + ".png\"/>";
  return s + "</Relationships>";
}

// Goes through pugixml and not through joined strings because the title is free text and needs
// escaping.
std::string CoreXml(const std::string& title) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  decl.append_attribute("standalone") = "yes";
  pugi::xml_node root = doc.append_child("cp:coreProperties");
  root.append_attribute("xmlns:cp") = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
  root.append_attribute("xmlns:dc") = "http://purl.org/dc/elements/1.1/";
  root.append_child("dc:title").text() = title.c_str();
  return Xml(doc);
}

// The zip archive being written; closing it writes the file.
struct TArchive {
  zip_t* Zip = nullptr;
  std::vector<std::string> Parts;  // kept alive until the archive is closed
  std::string Name;
  // Covers the way out through an exception: the unfinished archive is dropped. The body runs
  // before Parts is destroyed, so the sources never outlive their bytes.
  ~TArchive() {
    if (Zip != nullptr) zip_discard(Zip);
  }
  void Add(const char* path, std::string bytes) {
    Parts.push_back(std::move(bytes));
    const std::string& b = Parts.back();
    // The last argument 0 leaves the bytes with the caller; libzip keeps just the pointer and
    // reads the data when the archive is closed.
    zip_source_t* source = zip_source_buffer(Zip, b.data(), b.size(), 0);
    if (source == nullptr || zip_file_add(Zip, path, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // A successful zip_file_add takes over the source; after a failure it still belongs to this
      // code and must be freed here.
      if (source != nullptr) zip_source_free(source);
      throw EWexaError("Fout bij het schrijven van bestand: " + Name + " (" + zip_strerror(Zip) + ")");
    }
  }
};

}  // namespace

// Builds the whole archive in memory and hands it to the file in one go at the end, so a failure
// while packing happens before anything is written to the descriptor. The state is only read, so a
// document can be saved again or extended afterwards.
void TDocxDocument::Save(const std::filesystem::path& file) const {
  const std::string name = PathToUtf8(file);
  // Throws in every case, so the code after a call to it can count on the tested step having
  // succeeded.
  const auto fail = [&](const std::string& reason) {
    throw EWexaError("Fout bij het schrijven van bestand: " + name + (reason.empty() ? std::string() : " (" + reason + ")"));
  };
  ReplaceFileWith(file, [&](int fd, const std::filesystem::path&) {
    // The archive is made in memory and written through the descriptor: the library writes a
    // file by name through a temporary file of its own beside it.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (memory == nullptr) fail(zip_error_strerror(&error));
    TArchive archive;
    archive.Name = name;
    archive.Zip = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    if (archive.Zip == nullptr) {
      // On success the archive owns the source; when opening fails, the ownership stays here.
      zip_source_free(memory);
      fail(zip_error_strerror(&error));
    }
    // Kept past the archive's close, which writes into it.
    zip_source_keep(memory);
    // Gives back the extra reference on every way out, including exceptions from Add and fail.
    struct TKeep {
      zip_source_t* Source;
      ~TKeep() { zip_source_free(Source); }
    } keep{memory};
    // The parts stay in memory until the archive is written: reserve so that none moves.
    archive.Parts.reserve(6 + state_->Pictures.size());
    archive.Add("[Content_Types].xml", ContentTypesXml(!state_->Pictures.empty()));
    archive.Add("_rels/.rels", PackageRels);
    archive.Add("docProps/core.xml", CoreXml(state_->Title));
    archive.Add("word/document.xml", DocumentXml(state_->Blocks, state_->Pictures, state_->Orientation));
    archive.Add("word/styles.xml", StylesXml);
    archive.Add("word/_rels/document.xml.rels", DocumentRelsXml(state_->Pictures.size()));
    // Each image is copied into the archive's parts, so the document keeps its own.
    for (std::size_t i = 0; i < state_->Pictures.size(); ++i)
      archive.Add(("word/media/image" + std::to_string(i + 1) + ".png").c_str(), state_->Pictures[i].Png);
    zip_t* z = archive.Zip;
    // Cleared before closing, because a successful zip_close frees the archive and the destructor
    // would otherwise discard it a second time.
    archive.Zip = nullptr;
    if (zip_close(z) != 0) {
      // A failed close leaves the archive allocated. The message belongs to it, so it is copied
      // before the discard.
      const std::string reason = zip_strerror(z);
      zip_discard(z);
      fail(reason);
    }
    std::string bytes;
    // Reads the finished archive back from the kept source: to the end for the size, then to the
    // start for the bytes. A failed seek or a short read leaves bytes empty, and that is the one
    // sign of failure tested below.
    if (zip_source_open(memory) != 0) fail(zip_error_strerror(zip_source_error(memory)));
    if (zip_source_seek(memory, 0, SEEK_END) == 0) {
      const zip_int64_t size = zip_source_tell(memory);
      if (size > 0 && zip_source_seek(memory, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<std::size_t>(size));
        if (zip_source_read(memory, bytes.data(), static_cast<zip_uint64_t>(size)) != size) bytes.clear();
      }
    }
    zip_source_close(memory);
    if (bytes.empty()) fail(zip_error_strerror(zip_source_error(memory)));
    WriteAllBytes(fd, bytes, name);
  });
}

}  // namespace wexa
