/*
 * Decides whether a candidate text matches a search text under the chosen options. TZoekPatroon
 * folds the search text and cuts it at the asterisks once, when it is built, so that
 * MatchSearchText can be called for many candidates, folding each in the same way. The free
 * functions split words, patterns and characteristic lines.
 */
#include "core/attributes/zoektekst.h"

#include "core/engineering/teksthulp.h"
#include "core/model/texthelpers.h"
#include "platform/utf8.h"

namespace wexa {

namespace zoektekst_detail {

// The first position (from 0) where the pattern stands in the text, "?" standing for any one
// character when joker; npos when it stands nowhere.
size_t FindPatternPos(std::u32string_view tekst, std::u32string_view patroon, bool joker) {
  if (!joker) return tekst.find(patroon);
  if (patroon.size() > tekst.size()) return std::u32string_view::npos;
  // Works on whole code points, so "?" also covers one accented letter. "c?d" in "abcxd" gives 2;
  // an empty pattern gives 0.
  for (size_t start = 0; start + patroon.size() <= tekst.size(); ++start) {
    bool gelijk = true;
    for (size_t i = 0; i < patroon.size() && gelijk; ++i)
      gelijk = patroon[i] == U'?' || patroon[i] == tekst[start + i];
    if (gelijk) return start;
  }
  return std::u32string_view::npos;
}

}  // namespace zoektekst_detail

// Hyphen and underscore are not among them, so "net-1" is a single word.
bool IsSearchSeparator(char32_t c) {
  switch (c) {
    case U' ': case U'!': case U'#': case U'(': case U')': case U'*':
    case U',': case U'.': case U'/': case U':': case U';': case U'?': return true;
    default: return false;
  }
}

bool IsSingleWord(std::string_view text) {
  // Every separator is ASCII, so the bytes can be tested one by one.
  for (char c : text)
    if (IsSearchSeparator(static_cast<unsigned char>(c))) return false;
  return true;
}

std::vector<std::string> SplitSearchWords(std::string_view text) {
  std::vector<std::string> woorden;
  const std::string t = Trim(text);
  std::string woord;
  for (char c : t) {
    if (IsSearchSeparator(static_cast<unsigned char>(c))) {
      if (!woord.empty()) woorden.push_back(std::move(woord));
      // A moved-from string has no fixed content, so it must be cleared before the next word.
      // Separators in a row yield no empty words.
      woord.clear();
    } else {
      woord += c;
    }
  }
  if (!woord.empty()) woorden.push_back(std::move(woord));
  return woorden;
}

std::vector<std::string> SplitSearchPattern(std::string_view text, bool wildcards) {
  // Starts with one empty part, so back() is valid from the first character on.
  std::vector<std::string> delen(1);
  for (char c : text) {
    if (wildcards && c == '*') delen.emplace_back();
    else delen.back() += c;
  }
  return delen;
}

// The options must be in place before Vouw runs, since it reads them.
TZoekPatroon::TZoekPatroon(std::string_view tekst, const TZoekOpties& opties) : opties_(opties) {
  tekst_ = Vouw(tekst);
  for (const std::string& d : SplitSearchPattern(tekst_, opties_.Jokers)) delen_.push_back(Utf8ToUtf32(d));
}

std::string TZoekPatroon::Vouw(std::string_view s) const {
  return opties_.Hoofdletters ? std::string(s) : AsciiUpperCase(s);
}

bool TZoekPatroon::MatchSearchText(std::string_view candidate) const {
  using namespace zoektekst_detail;
  const std::string kandidaat = Vouw(candidate);
  // Here and for whole words "*" and "?" are ordinary characters. An empty search text matches
  // only an empty candidate here, no word at all below, and every candidate in the part search.
  if (opties_.Identiek) return kandidaat == tekst_;
  if (opties_.HeelWoord) {
    for (const std::string& w : SplitSearchWords(kandidaat))
      if (w == tekst_) return true;
    return false;
  }
  const bool joker = opties_.Jokers && opties_.VraagtekenIsJoker;
  if (delen_.size() == 1) {
    if (!joker) return kandidaat.find(tekst_) != std::string::npos;
    return FindPatternPos(Utf8ToUtf32(kandidaat), delen_[0], true) != std::u32string::npos;
  }
  // The parts in turn, each after where the one before it ended.
  const std::u32string k = Utf8ToUtf32(kandidaat);
  std::u32string_view rest(k);
  // Taking the first place for each part leaves the most text for the rest, so no match is missed.
  // For "ab*c?d" in "xabzzcqd", "ab" is found at 1 and "c?d" at 2 in the remaining "zzcqd". Parts
  // cannot overlap: "ab*b" does not match "ab".
  for (const std::u32string& deel : delen_) {
    if (deel.empty()) continue;
    const size_t p = FindPatternPos(rest, deel, joker);
    if (p == std::u32string_view::npos) return false;
    rest.remove_prefix(p + deel.size());
  }
  return true;
}

void SplitCharacteristicLine(std::string_view regel, std::string& naam, std::string& waarde) {
  SplitNameValue(regel, naam, waarde);
  naam = StripRemarkMarker(naam);
}

bool MatchCharacteristicLine(const TZoekPatroon& patroon, std::string_view regel, bool kenmerk, bool waarde) {
  std::string naam, w;
  // Name and value are tested apart, so searching for "kleur=rood" does not find the line
  // "kleur=rood".
  SplitCharacteristicLine(regel, naam, w);
  return (kenmerk && patroon.MatchSearchText(naam)) || (waarde && patroon.MatchSearchText(w));
}

}  // namespace wexa
