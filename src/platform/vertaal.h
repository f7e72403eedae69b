// The translation lookup: every text the user sees is looked up by its Dutch
// text. Without a dictionary the Dutch text itself is shown.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

// The translation of a Dutch text, or the text itself when the dictionary has
// none. Safe to call from any thread.
std::string Vertaal(std::string_view dutch);

// Loads a dictionary file and makes it the one in force. The file is UTF-8 text
// (a byte order mark is allowed), one entry per line: the Dutch text, a tab, the
// translation. Empty lines and lines starting with "#" are skipped; in both
// texts "\t", "\n" and "\\" stand for a tab, a line break and a backslash. A
// line without a tab, with an empty Dutch text, or repeating a Dutch text
// already read is skipped and named in messages. When the file cannot be read,
// messages names it, false is returned and the dictionary in force stays.
bool LoadTranslationDictionary(const std::filesystem::path& file, std::vector<std::string>& messages);

// Makes the given pairs (Dutch, translation) the dictionary in force.
void SetTranslationDictionary(const std::vector<std::pair<std::string, std::string>>& entries);
// Back to no dictionary: every text is shown in Dutch.
void ClearTranslationDictionary();
// Whether a dictionary is in force; without one the program speaks Dutch.
bool TranslationDictionaryInForce();

}  // namespace wexa
