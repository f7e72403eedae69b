// A word-processing document built in memory and saved as a docx file (WordprocessingML in
// a zip container) that replaces its target only when complete: paragraphs of text runs
// with bold, italic and underline, manual line breaks, tables with heading rows that repeat
// on every page, borders and fitted columns, inline PNG pictures and the page orientation.
// Everything is added at the end of the document, where a typist's cursor would be.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

// Emphasis of a run of text: bit 0 bold, bit 1 italic, bit 2 underline.
inline constexpr uint8_t DocxBold = 1;
inline constexpr uint8_t DocxItalic = 2;
inline constexpr uint8_t DocxUnderline = 4;

enum class TDocxOrientation : uint8_t { Default, Portrait, Landscape };

class TDocxDocument {
 public:
  TDocxDocument();
  ~TDocxDocument();
  TDocxDocument(const TDocxDocument&) = delete;
  TDocxDocument& operator=(const TDocxDocument&) = delete;

  // Text at the end of the current paragraph. A character 11 (vertical tab) in the text is a
  // manual line break; other control characters, which the file cannot hold, become blanks.
  void TypeText(std::string_view text, uint8_t flags = 0);
  // The text followed by a manual line break, so that consecutive lines stay one paragraph.
  void TypeLine(std::string_view text, uint8_t flags = 0);
  // Ends the current paragraph; what follows starts a new one.
  void StartParagraph();

  // A table of rows by columns at the end of the document; it is the current table and
  // a new paragraph follows it. Throws EWexaError for fewer than one row or column.
  void AddTable(int32_t rows, int32_t columns);
  // The first count rows of the current table repeat at the top of every page it spans.
  void SetTableHeadingRows(int32_t count);
  void ShowTableBorders();
  void AutoFitTable();
  // The text of a cell of the current table, rows and columns from 1; throws EWexaError
  // outside the table or without one.
  void SetCellText(int32_t row, int32_t column, std::string_view text, uint8_t flags = 0);
  int32_t TableCount() const;

  // A PNG picture in a paragraph of its own, shown at its size in pixels of 96 dots per
  // inch, shrunk to the width between the margins when it is wider. Throws EWexaError when
  // the bytes are no PNG picture.
  void InsertPng(std::string png);

  void SetPageOrientation(TDocxOrientation orientation);
  TDocxOrientation PageOrientation() const;

  // The document's title in its properties.
  void SetTitle(std::string_view title);

  // Writes the file beside the target under a temporary name and renames it over the target
  // when complete. Throws EWexaError naming the file and the reason; an existing file then
  // stays as it was.
  void Save(const std::filesystem::path& file) const;

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

}  // namespace wexa
