// The reports files: one line of attribute numbers per report definition, read into the
// user's report list at start-up and written back into the file each definition came from;
// the same lines stand in the "Reports" section of the options files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wexa {

class TStringList;
class TMemIniFile;
struct TReport;

// Appends the definitions of section "Reports" of the file to UserReports, read-only when the
// file is; a missing file adds nothing.
void ReadReportsFile(const std::string& fileName);
// Appends the definitions of the "Reports" section of an open ini file, tied to fileName.
void ReadReportsSection(const TMemIniFile& ini, const std::string& fileName, bool readOnly);

// Appends the numbers of a report line to the definition's lists (never clears them). Fields
// are "CODE:n,n,..." with a two-letter code, or the older one-letter form of one character
// per attribute; what matches neither is passed over.
void ParseReportLine(TReport& report, std::string_view line);
// The definition as a line of two-letter fields, each followed by one blank; empty lists and
// the main-cable list give no field.
std::string FormatReportLine(const TReport& report);
// The numbers joined by ",".
std::string JoinIntegers(std::span<const int32_t> numbers);

// Writes every definition of UserReports that is not read-only into its file (a blank file
// name becomes StartFolder + "WexaReports.ini"), removing the deleted ones; each file is saved
// once. False, with the path of every file that failed added to errors, when one could not be
// saved; what a saved file holds with "?" for a character its code page lacks is said in lacking.
bool WriteReportsFiles(TStringList& errors, TStringList& lacking);

}  // namespace wexa
