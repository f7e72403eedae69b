// The options files: the user's options file and the company-wide settings set file, read
// over the program options and written back from them, with the table of which keys each
// level held; the choice of the files at start-up and the conversion of the cost settings to
// the program's currency.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/array.h"
#include "platform/cp1252.h"

namespace wexa {

class TStringList;

// Per level (1 the user's options file, 2 the settings set file) and flag number, whether
// the last file of that level held the key of that number. The options dialog underlines
// the options whose level-2 flag is set.
extern Array<Array<bool, 0, 499>, 1, 2> OptionKeyPresent;

// The flag number of a key of the options file; -1 for a key without one. The options
// dialog looks the numbers up by key rather than by a table of its own.
int OptionKeyFlag(std::string_view section, std::string_view key);
// The flag number of the key that stores this field of options (an address inside it); -1
// when no key stores it.
int OptionKeyFlagOfField(struct TOptions& options, const void* field);

// Lays the file over ProgramOptions, read as a settings file (ReadSettingsFile: a missing file,
// or another user's where the settings fell back to, reads as empty). Values that cannot be
// read as their kind, or that lie outside the range of their field, keep the current value
// and add a message (naming the file, section and key) to messages when given; a file that
// cannot be read at all adds one message and leaves the options as they were. Whether there
// was a file to read.
bool ReadOptionsFile(const std::string& fileName, int level, TStringList* messages = nullptr);
// Writes ProgramOptions into its OptieFileNaam, keeping every section and key it does not
// write; not Written when the file could not be saved (the old file then stays as it was).
// The result names the texts the file holds with "?" for a character its code page lacks.
TCodePageWrite WriteOptionsFile();

// The flag texts of Menu (201 characters) and ApplicationModes (4), and their readers: a
// position holding "1" sets its flag, any other character clears it; flags beyond the end of
// the text keep their values and characters beyond the last flag are ignored.
std::string MenuFlagsText();
std::string ApplicationModesText();
void ApplyMenuFlagsText(std::string_view text);
void ApplyApplicationModesText(std::string_view text);

// A map line: file name and four corner values separated by ";" (point or comma decimals; a
// missing or invalid value gives 0). The corners of a line of all five are its last four
// fields, so a file name may hold a ";".
void ParseMapLine(std::string_view text, std::string& fileName, double& x1, double& y1, double& x2, double& y2);

// The currency in which the program shows costs: the currency of the program's number
// settings, or the euro when those name none that the currency conversion knows.
std::string ProgramCurrency();

// Reads the user's options file (named from StartFolder and the options set name) and then
// the first settings set file found, unless the user's file says NoSet; then converts the
// cost settings. The caller creates ProgramOptions afresh and sets Naam before. Messages of
// files that could not be read whole go to SettingsMessages.
void LoadProgramOptions();
// The ten cost settings from the options' currency into the program's; UnconvertedCostsCurrency
// names the options' currency when some could not be converted.
void ConvertOptionCosts();

}  // namespace wexa
