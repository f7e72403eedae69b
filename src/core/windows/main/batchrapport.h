// The report of a batch run: the report definition named in the control file (else the
// built-in one) written as text into the result file.
#pragma once

#include <string>

namespace wexa {

struct TNetwerk;

// Reports every object of every sheet in result mode for the load flow, into resultFile;
// false when the file could not be written.
bool WriteBatchReport(TNetwerk& network, const std::string& reportName, const std::string& resultFile);

}  // namespace wexa
