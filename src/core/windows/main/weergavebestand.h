// The views files: one line of display switches per user view, read into the user's view
// list at start-up and written back into the file each view came from; the same lines stand
// in the "Views" section of the options files.
#pragma once

#include <string>
#include <string_view>

namespace wexa {

class TMemIniFile;
class TStringList;
struct TView;

// Appends the views of section "Views" of the file to UserViews, read-only when the file is;
// a missing file adds nothing, an unreadable one adds nothing and a line to SettingsMessages.
void ReadViewsFile(const std::string& fileName);
// Appends the views of the "Views" section of an open ini file, tied to fileName: one view per
// distinct non-empty key, all of them or (when one cannot be made) none. A key that occurs
// twice gives one view of the line that counts (the later one) and a message; a number out of
// range gives a message and the default. Messages go to SettingsMessages.
void ReadViewsSection(const TMemIniFile& ini, const std::string& fileName, bool readOnly);

// Sets every switch and number of the view that the line holds; positions and fields missing
// at the end are off. A number beyond its range is set to 0, and when problems is given a
// line naming its field, position and value is added there.
void ParseViewLine(TView& view, std::string_view line, TStringList* problems = nullptr);
// The view's line: all thirteen fields, separated by single blanks.
std::string FormatViewLine(const TView& view);

// Writes every view of UserViews that is not read-only into its file (a blank file name
// becomes StartFolder + "WexaViews.ini"), removing the keys of the deleted ones; each file is
// read once and saved once, whole or not at all. False, with the path of every file that
// could not be saved added to errors, when one failed; the others are still saved. What a
// saved file holds with "?" for a character its code page lacks is said in lacking.
bool WriteViewsFiles(TStringList& errors, TStringList& lacking);

}  // namespace wexa
