/*
 * Turns a report that arrives as header lines, tables, rows and cells into a docx document or a
 * workbook. Each entry point builds its output object, passes it to the caller's fill function and
 * then finishes the result: the document is saved and opened, the workbook is let go. Both outputs
 * count cells as they arrive and move to the next row only after a cell was written, so an object
 * row without content leaves no gap between the others. An exception while filling becomes a
 * message and a false result.
 */
#include "core/exchange/rapportbestemmingen.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/attributes/rapportdefinities.h"
#include "core/exchange/bladkopie.h"
#include "core/exchange/excelautomatie.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "platform/docxwriter.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace rapportbestemmingen_detail {

// Kind letters of the columns whose name and unit cells get their own alignment in the workbook.
bool IsReportNumberColumn(char16_t s) { return s == u'D' || s == u'F' || s == u'I' || s == u'X'; }

// The title of a table or sheet with its first letter in upper case.
std::string CapitalisedTitle(std::string title) {
  // Works on the first byte, so only a plain a to z changes; a title that starts with an accented
  // letter in UTF-8 stays as it is.
  if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
  return title;
}

// The text of a cell in a document: integers as decimals, reals as the report shows them,
// everything else as its trimmed text; false when the cell stays empty.
bool ReportCellText(const TAttribuutWaarde& v, std::string& text) {
  // An unavailable value may still carry a replacement text, which is shown as it stands. Only a
  // blank one leaves the cell empty, and false then keeps the caller from counting the row as
  // filled.
  if (!v.Available) {
    if (IsBlankText(v.NotAvailableString)) return false;
    text = v.NotAvailableString;
    return true;
  }
  switch (v.Soort) {
    case asInteger: text = std::to_string(v.IntegerValue); break;
    case asReal: text = FormatFloatAuto(v.FormattedRealValue); break;
    default: text = v.TrimmedString; break;
  }
  return true;
}

// The sheets whose pictures the report holds: every sheet not deleted, or only the given one.
std::vector<const TSheet*> ReportedSheets(const TNetwerk& network, const TSheet* sheet) {
  // The order is that of SheetLijst. A given sheet that is deleted yields an empty list, so no
  // picture at all.
  std::vector<const TSheet*> sheets;
  for (const TSheet* s : network.SheetLijst)
    if (s != nullptr && !s->Deleted && (sheet == nullptr || s == sheet)) sheets.push_back(s);
  return sheets;
}

// Gives an empty string when no picture hook is set; both outputs then leave the picture out
// instead of failing.
std::string SheetPicture(const TNetwerk& network, const TSheet& sheet, bool allObjects, bool resultMode,
                         TWexaView view) {
  if (!SheetPictureHook) return {};
  return SheetPictureHook(network, sheet, 1000, allObjects, resultMode, view);
}

// Keeps references to the document, options and network, so these must outlive it; WriteWordReport
// holds all of them for the whole fill. Table rows and columns count from 1.
class TWordReportOutput final : public TReportOutput {
 public:
  TWordReportOutput(TDocxDocument& doc, const TReportOptions& options, const TNetwerk& network, const TSheet* sheet,
                    bool resultMode, TWexaView view)
      : doc_(doc), options_(options), network_(network), sheet_(sheet), resultMode_(resultMode), view_(view) {}
  bool Compact() const override { return true; }
  void WriteHeader(const TStringList& lines) override {
    for (int i = 0; i < lines.Count(); ++i) doc_.TypeLine(lines[i]);
    doc_.StartParagraph();
    if (!options_.Graphics) return;
    for (const TSheet* s : ReportedSheets(network_, sheet_)) {
      std::string png = SheetPicture(network_, *s, options_.AllObjects, resultMode_, view_);
      if (png.empty()) continue;
      doc_.InsertPng(std::move(png));
      doc_.StartParagraph();
    }
  }
  void BeginTable(const std::string& title, const std::vector<TAttribuutBeschrijving>& columns, int32_t rows) override {
    doc_.TypeText(CapitalisedTitle(title));
    doc_.StartParagraph();
    // The units row exists only when some column has a unit. Ten object rows with units give a
    // table of 12 rows with data from row 3; without units it has 11 rows and data starts at row
    // 2.
    const bool units = std::any_of(columns.begin(), columns.end(),
                                   [](const TAttribuutBeschrijving& c) { return !c.Eenheid.empty(); });
    const int32_t headerRows = units ? 2 : 1;
    doc_.AddTable(std::max(rows, 0) + headerRows, static_cast<int32_t>(columns.size()));
    if (options_.Word.Tabellijnen) doc_.ShowTableBorders();
    doc_.SetTableHeadingRows(headerRows);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const auto col = static_cast<int32_t>(c + 1);
      doc_.SetCellText(1, col, columns[c].Naam, DocxBold);
      if (units) doc_.SetCellText(2, col, columns[c].Eenheid, DocxItalic);
    }
    // The table size is fixed here by the announced number of rows, so this is the last row Cell
    // may write to.
    rowCount_ = std::max(rows, 0) + headerRows;
    row_ = headerRows + 1;
  }
  void BeginRow() override {
    column_ = 0;
    filled_ = false;
  }
  void Cell(const TAttribuutWaarde& value) override {
    // Counted before the value is looked at, so an empty cell still takes its column and the next
    // values stay under their own captions.
    ++column_;
    std::string text;
    // Cells of rows beyond the announced number are dropped, as the table has no place for them.
    if (!ReportCellText(value, text) || row_ > rowCount_) return;
    doc_.SetCellText(row_, column_, text);
    filled_ = true;
  }
  void EndRow() override {
    // A row without any text is not passed over: the next object row writes into the same table
    // row.
    if (filled_) ++row_;
  }
  void EndTable() override {
    doc_.AutoFitTable();
    doc_.StartParagraph();
  }

 private:
  TDocxDocument& doc_;
  const TReportOptions& options_;
  const TNetwerk& network_;
  const TSheet* sheet_;
  bool resultMode_;
  TWexaView view_;
  int32_t row_ = 0;
  int32_t rowCount_ = 0;
  int32_t column_ = 0;
  bool filled_ = false;
};

// Collects the cells of a table in a memory block and writes them to the worksheet in one go in
// EndTable. The block exists only between BeginTable and EndTable, so Cell may be called only
// there. The workbook must already be open.
class TExcelReportOutput final : public TReportOutput {
 public:
  TExcelReportOutput(const TReportOptions& options, const TNetwerk& network, const TSheet* sheet, bool resultMode,
                     TWexaView view)
      : options_(options), network_(network), sheet_(sheet), resultMode_(resultMode), view_(view) {}
  bool Compact() const override { return true; }
  void WriteHeader(const TStringList& lines) override {
    NextWorksheet("_" + Vertaal("Netwerk"));
    for (int i = 0; i < lines.Count(); ++i) SetExcelCellValue(i + 1, 1, TExcelValue::Str(lines[i]));
    // The lower bound of 1 keeps the range valid when there are no header lines: A1 instead of A0.
    AutoFitExcelColumns("A1", "A" + std::to_string(std::max(1, lines.Count())));
    SetExcelPageOrientation(options_.Excel.PageOrientation);
    if (options_.Excel.FitPageWidth) SetExcelFitToPages(1, 2);
    if (!options_.Graphics) return;
    for (const TSheet* s : ReportedSheets(network_, sheet_)) {
      // The worksheet is made before the picture is known, so a sheet without a picture still gets
      // its own, blank worksheet.
      NextWorksheet(s->Naam);
      std::string png = SheetPicture(network_, *s, options_.AllObjects, resultMode_, view_);
      if (!png.empty()) InsertExcelPicture(1, 1, std::move(png));
      SetExcelPageOrientation(options_.Excel.PageOrientation);
      if (options_.Excel.FitPageWidth) SetExcelFitToPages(1, 1);
    }
  }
  void BeginTable(const std::string& title, const std::vector<TAttribuutBeschrijving>& columns, int32_t rows) override {
    NextWorksheet(CapitalisedTitle(title));
    // Copied because EndTable needs the column kinds again, after the caller's list may be gone.
    columns_ = columns;
    const auto cols = static_cast<int32_t>(columns.size());
    for (int32_t c = 1; c <= cols; ++c) {
      const TAttribuutBeschrijving& d = columns[static_cast<std::size_t>(c - 1)];
      SetExcelCellValue(1, c, TExcelValue::Str(d.Naam));
      // Row 2 is kept for the units even when no column has one, so the data starts at row 3 in
      // every table, unlike in the document.
      if (!d.Eenheid.empty()) SetExcelCellValue(2, c, TExcelValue::Str(d.Eenheid));
      if (IsReportNumberColumn(d.Soort))
        SetExcelRangeAlignment(GetExcelCellName(1, c), GetExcelCellName(2, c), 3);
    }
    SetExcelRangeBold("A1", GetExcelCellName(1, cols));
    SetExcelRangeItalic("A2", GetExcelCellName(2, cols));
    FreezeExcelPanes("A3");
    // At least one row, also for a table announced with none. Here row_ counts within the block:
    // block row 1 lands on worksheet row 3.
    block_ = std::make_unique<TExcelBlock>(std::max(rows, 1), cols);
    row_ = 1;
  }
  void BeginRow() override {
    column_ = 0;
    filled_ = false;
  }
  void Cell(const TAttribuutWaarde& value) override {
    ++column_;
    if (row_ > block_->Rows()) return;
    // Makes the same choice as ReportCellText, but numbers stay numbers instead of becoming text.
    // A change to one belongs in the other too.
    if (!value.Available) {
      if (IsBlankText(value.NotAvailableString)) return;
      block_->SetText(row_, column_, value.NotAvailableString);
    } else if (value.Soort == asInteger) {
      block_->SetNumber(row_, column_, value.IntegerValue);
    } else if (value.Soort == asReal) {
      block_->SetNumber(row_, column_, value.FormattedRealValue);
    } else {
      block_->SetText(row_, column_, value.TrimmedString);
    }
    filled_ = true;
  }
  void EndRow() override {
    if (filled_) ++row_;
  }
  void EndTable() override {
    const auto cols = static_cast<int32_t>(columns_.size());
    // After five filled rows row_ is 6, so lastRow is 7 and the data covers rows 3 to 7. With no
    // filled row it is 2, the units row.
    const int32_t lastRow = row_ + 1;  // the filled rows start at row 3
    // The text format goes on before the values, because a spreadsheet reads an entered text by
    // the format its cell has at that moment; 007 could otherwise become 7.
    for (int32_t c = 1; c <= cols; ++c)
      if (columns_[static_cast<std::size_t>(c - 1)].Soort == AttrTekst)
        SetExcelRangeNumberFormat(GetExcelCellName(1, c), GetExcelCellName(lastRow, c), "@");
    // The range ends at the last filled row, although the block may hold more. Without filled rows
    // it would run backwards from row 3 to row 2, so nothing is written.
    if (row_ > 1) SetExcelRangeValue(*block_, "A3", GetExcelCellName(lastRow, cols));
    AutoFitExcelColumns("A1", GetExcelCellName(std::max(lastRow, 2), cols));
    SetExcelPageOrientation(options_.Excel.PageOrientation);
    // The second argument grows by one for every 20 filled rows: 19 rows give 1, 20 give 2 and 45
    // give 3.
    if (options_.Excel.FitPageWidth) SetExcelFitToPages(1, (row_ - 1) / 20 + 1);
    if (options_.Excel.Rasterlijnen) SetExcelPrintGridlines();
    block_.reset();
  }

 private:
  // The next worksheet of the workbook, added when needed, named; a name another sheet of
  // the report already has (a drawing sheet named like an object kind) gets a number.
  void NextWorksheet(const std::string& name) {
    // Counts worksheets in use from 1. Those the workbook already has are used first; one is added
    // only when they run out.
    ++sheets_;
    if (GetExcelWorksheetCount() < sheets_) AddExcelWorksheets(1);
    ActivateExcelWorksheet(sheets_);
    for (int n = 1;; ++n) {
      std::string candidate = name;
      if (n > 1) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // Excel allows 31 characters in a worksheet name, so the name is cut to make room for the
        // suffix: 27 remain before " (2)" and 26 before " (10)".
        candidate = Utf8Left(name, 31 - suffix.size()) + suffix;
      }
      try {
        SetExcelWorksheetName(candidate);
        return;
      } catch (const EWexaError&) {
        // Every refusal is taken as a name in use. After 99 attempts the error goes on and ends
        // the report in WriteExcelReport.
        if (n >= 99) throw;
      }
    }
  }

  const TReportOptions& options_;
  const TNetwerk& network_;
  const TSheet* sheet_;
  bool resultMode_;
  TWexaView view_;
  std::vector<TAttribuutBeschrijving> columns_;
  std::unique_ptr<TExcelBlock> block_;
  int32_t sheets_ = 0;
  int32_t row_ = 1;
  int32_t column_ = 0;
  bool filled_ = false;
};

void ShowReportError(const std::string& text) { UI().MessageDlg(text, TMsgDlgType::mtError, mbCancel); }

}  // namespace rapportbestemmingen_detail

bool WriteWordReport(const TNetwerk& network, const TSheet* sheet, const std::string& title, bool resultMode,
                     TWexaView view, const TReportOptions& options, const TReportFill& fill, std::string& fileName) {
  using namespace rapportbestemmingen_detail;
  TBusyScope busy;
  fileName.clear();
  std::string file;
  try {
    TDocxDocument doc;
    // Any other value leaves the orientation of the new document as it is.
    if (options.Word.PageOrientation == 1) doc.SetPageOrientation(TDocxOrientation::Portrait);
    if (options.Word.PageOrientation == 2) doc.SetPageOrientation(TDocxOrientation::Landscape);
    doc.SetTitle(title);
    TWordReportOutput output(doc, options, network, sheet, resultMode, view);
    fill(output);
    // A network file wijk.abc gives the base text "wijk rapport", with the last word translated; a
    // network without a file name uses the product name.
    const std::string stem = PathToUtf8(PathFromUtf8(network.FileNaam).stem());
    file = MakeUniqueFileName(ExportTemporaryFolder() +
                              ExportFileBase((stem.empty() ? std::string(ProductName) : stem) + " " +
                                             Vertaal("rapport")) +
                              ".docx");
    doc.Save(PathFromUtf8(file));
  } catch (const std::exception& e) {
    ShowReportError(Vertaal("Het rapport is niet geschreven:") + "\n" + e.what());
    return false;
  }
  // Set only after the save succeeded, so the caller sees an empty name on failure.
  fileName = file;
  // The file exists by now, so failing to open it gives a message but still counts as success.
  if (OpenDocumentHook && !OpenDocumentHook(file))
    ShowReportError(Vertaal("Het bestand kon niet worden geopend:") + " " + file);
  return true;
}

bool WriteExcelReport(const TNetwerk& network, const TSheet* sheet, bool resultMode, TWexaView view,
                      const TReportOptions& options, const TReportFill& fill) {
  using namespace rapportbestemmingen_detail;
  TBusyScope busy;
  // Stands before the try, so the discard below only concerns a workbook that was really opened.
  if (!OpenExcelWorkbook(std::string(ProductName), 0)) return false;
  try {
    TExcelReportOutput output(options, network, sheet, resultMode, view);
    fill(output);
    // Filling leaves the last table active; this brings the header sheet to the front.
    ActivateExcelWorksheet(1);
  } catch (const std::exception& e) {
    // Dropped before the message, so no half-built workbook remains while the dialog waits.
    DiscardExcelWorkbook();
    ShowReportError(Vertaal("Het rapport is niet geschreven:") + "\n" + e.what());
    return false;
  }
  DisconnectExcel();
  return true;
}

}  // namespace wexa
