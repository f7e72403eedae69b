// The report of a batch run: the report definition named in the control file (else the
// built-in one) written as text into the result file.
#pragma once

#include <string>

#include "platform/cp1252.h"

namespace wexa {

struct TNetwerk;
class TStringList;

// Reports every object of every sheet in result mode for the load flow, into resultFile, with
// the load flow's warnings (when there are any) after its information in the header; not
// Written when the file could not be written, why then in Error. Lacking names the lines held
// with "?" (a network file's name with a character the code page lacks, say).
TCodePageWrite WriteBatchReport(TNetwerk& network, const std::string& reportName, const std::string& resultFile,
                                const TStringList& warnings);

// Writes lines into a result file as the report is written (CP1252, CR LF, whole or not at
// all); not Written when it could not, the cause then in Error. The result names the lines
// that the file holds with "?" for a character its code page lacks.
TCodePageWrite WriteResultLines(const TStringList& lines, const std::string& resultFile);

}  // namespace wexa
