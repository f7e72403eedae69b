// The text of a rich-text (.rtf) file for the company information window: a small reader of
// our own that keeps the words and paragraphs and leaves out formatting, pictures and the
// tables of fonts and colours. It reads at most MaxRtfBytes and nests at most MaxRtfDiepte
// groups, so a damaged or hostile file cannot make it run away.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wexa {

inline constexpr size_t MaxRtfBytes = size_t(8) << 20;
inline constexpr int MaxRtfDiepte = 100;

// The plain text (UTF-8, lines separated by "\n") of RTF content; false when it is not RTF
// (no "{\rtf" at the start), too long or nested too deeply.
bool RtfNaarTekst(std::string_view rtf, std::string& tekst);
// The text of a company information file: ".rtf" through the reader, anything else (".txt",
// ".html") as it stands. False with a message when it cannot be read.
bool LeesBedrijfsinfo(const std::string& bestand, std::string& tekst, bool& isHtml, std::string& fout);

}  // namespace wexa
