// The text matching of the find and characteristics dialogs: case folding of a to z only,
// "Precies identiek" (the whole text), "Heel woord" (one word between the twelve separators)
// and wildcards ("*" any run of characters, "?" any one character), never anchored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wexa {

struct TZoekOpties {
  bool Hoofdletters = false;  // "Identieke hoofdletters/kleine letters": no folding
  bool HeelWoord = false;
  bool Identiek = false;
  bool Jokers = false;
  // The characteristics dialog takes "?" as an ordinary character even with wildcards on.
  bool VraagtekenIsJoker = true;
};

// Space ! # ( ) * , . / : ; ?
bool IsSearchSeparator(char32_t c);
// No separator in the text (an empty text counts as one word).
bool IsSingleWord(std::string_view text);
// The words of a text between separators, after trimming it.
std::vector<std::string> SplitSearchWords(std::string_view text);
// The parts of a pattern cut at every "*" with wildcards on ('ab*c?d': 'ab', 'c?d'; '*x*': '',
// 'x', ''); one part, the whole text, without. Any number of parts.
std::vector<std::string> SplitSearchPattern(std::string_view text, bool wildcards);

// One search: the text folded as the options say and cut into its parts once.
class TZoekPatroon {
 public:
  TZoekPatroon(std::string_view tekst, const TZoekOpties& opties);
  bool MatchSearchText(std::string_view candidate) const;
  const TZoekOpties& Opties() const { return opties_; }
  bool Leeg() const { return tekst_.empty(); }

 private:
  std::string Vouw(std::string_view s) const;
  TZoekOpties opties_;
  std::string tekst_;
  std::vector<std::u32string> delen_;
};

// A characteristic line (name=value, the name without its marker) matches by its name when
// kenmerk is set or by its value when waarde is set; a line without "=" has only a value.
bool MatchCharacteristicLine(const TZoekPatroon& patroon, std::string_view regel, bool kenmerk, bool waarde);
// The trimmed name without its leading marker ("//", "/", "!!", "!") and the trimmed value
// of a characteristic line; a line without "=" gives an empty name and the whole line as value.
void SplitCharacteristicLine(std::string_view regel, std::string& naam, std::string& waarde);

}  // namespace wexa
