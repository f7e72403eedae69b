// Finding the type files and reading the component type library from them, with the
// defaults of asynchronous machine types and the warning about cable prices that could
// not be converted to the user's currency.
//
// The main window runs, at start-up and after the type-file options changed:
// ZoekTypeBestanden, LeesTypeBestanden, SetAsynchronousMachineTypeDefaults, then shows the
// messages 30 lines at a time (ToonMeldingen), the CurrencyProblemText when it is not
// empty, and a warning when CountTypeLibraryEntries is 0.
#pragma once

#include <filesystem>
#include <string>

namespace wexa {

class TStringList;
struct TTypeLibrary;

// The type files: file1 is the option TypeFile1 trimmed when it is not blank, else the
// first of Types.xlsx and Types.xls that exists in the current folder, then in the
// program's folder; file2 is the option TypeFile2 trimmed, else empty. Empty means none.
void ZoekTypeBestanden(std::string& file1, std::string& file2);
// The same with the options and folders given; an empty folder is not searched.
void ZoekTypeBestandenIn(const std::string& typeFile1, const std::string& typeFile2,
                         const std::filesystem::path& currentFolder, const std::filesystem::path& programFolder,
                         std::string& file1, std::string& file2);

// Reads the two files (an empty name is skipped) into a new library; of two types of one
// kind and name (and matching voltage) the one read first stays. The new library takes
// the place of the one in force when every file given was read. When a file could not be
// read the library in force stays, and messages says so; only when nothing was loaded
// before does what could be read take its place. Appends one line per problem to
// messages and never clears it. Throws EWexaError while the library is frozen for
// calculations. With a cacheFolder (the settings folder) the workbooks are read through their
// caches there (typecache.h).
void LeesTypeBestanden(const std::string& file1, const std::string& file2, TStringList& messages,
                       const std::string& cacheFolder = {});

// Speed and breakdown torque of asynchronous generator and motor types that were not
// given: 2 % above (generator) or below (motor) the synchronous speed at 50 Hz when the
// pole count is known, and 300 %. Entries that have them are left alone.
void SetAsynchronousMachineTypeDefaults();
void SetAsynchronousMachineTypeDefaults(TTypeLibrary& library);

// The warning about cable prices of the type files that could not be converted to the
// option Valuta, ending in CR LF; empty when every price could be handled.
void CurrencyProblemText(std::string& text);

}  // namespace wexa
