// Where the network report goes: the output the report builder fills, and the document and
// the workbook as two such outputs. Each holds the header lines as text, a picture of every
// reported sheet when asked, and one table per object kind with its captions in bold and its
// units in italic. The document is written to the temporary folder and shown; the workbook is
// left to the workbook service, which offers it when the report lets go.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

class TStringList;
struct TNetwerk;
struct TSheet;
struct TReportOptions;
struct TAttribuutBeschrijving;
struct TAttribuutWaarde;

// Where the report goes: the text lines, a document or a workbook. The header comes first as
// complete lines, then the tables one by one; a table is ended only after it was begun.
class TReportOutput {
 public:
  virtual ~TReportOutput() = default;
  // Short labels in the header ("Rapport:" rather than "Rapport     :").
  virtual bool Compact() const { return false; }
  virtual void WriteHeader(const TStringList& lines) = 0;
  // rows: the number of object rows that follow.
  virtual void BeginTable(const std::string& title, const std::vector<TAttribuutBeschrijving>& columns,
                          int32_t rows) = 0;
  virtual void BeginRow() = 0;
  virtual void Cell(const TAttribuutWaarde& value) = 0;
  virtual void EndRow() = 0;
  virtual void EndTable() = 0;
};

// Fills an output with the whole report: the header, then the tables.
using TReportFill = std::function<void(TReportOutput& output)>;

// Writes the report that fill gives as a docx file titled title in the temporary folder and
// hands it to OpenDocumentHook when set; fileName receives the file. False, after a message
// naming the file and the reason, when it could not be written.
bool WriteWordReport(const TNetwerk& network, const TSheet* sheet, const std::string& title, bool resultMode,
                     TWexaView view, const TReportOptions& options, const TReportFill& fill, std::string& fileName);

// Writes the report that fill gives into a new workbook: the header on the sheet "_Netwerk",
// a sheet per sheet picture, a sheet per object kind; let go with DisconnectExcel. False,
// after a message, when it failed (the half-built workbook is then dropped).
bool WriteExcelReport(const TNetwerk& network, const TSheet* sheet, bool resultMode, TWexaView view,
                      const TReportOptions& options, const TReportFill& fill);

}  // namespace wexa
