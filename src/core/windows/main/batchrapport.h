// The report of a batch run: the report definition named in the control file (else the
// built-in one) written as text into the result file.
#pragma once

#include <string>

namespace wexa {

struct TNetwerk;
class TStringList;

// Reports every object of every sheet in result mode for the load flow, into resultFile, with
// the load flow's warnings (when there are any) after its information in the header; false
// when the file could not be written.
bool WriteBatchReport(TNetwerk& network, const std::string& reportName, const std::string& resultFile,
                      const TStringList& warnings);

}  // namespace wexa
