// Conversion between UTF-8 and the Windows code page 1252, the encoding of the
// files that older versions of the program wrote as "ANSI".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

// Every byte maps to one character; the five bytes the code page leaves
// undefined map to the control characters of the same code, so that a file
// read and written back keeps every byte.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters the code page cannot hold become "?"; their number is added to
// *replaced when it is given. Damaged UTF-8 bytes count as such characters.
std::string Utf8ToCp1252(std::string_view text, std::size_t* replaced = nullptr);
// The same, appended to out.
void AppendUtf8AsCp1252(std::string& out, std::string_view text, std::size_t* replaced = nullptr);

// The code page byte of a character, or -1 when the code page has none.
int Cp1252ByteOf(char32_t c);

// The first character of the text that the code page cannot hold (a damaged UTF-8 byte as
// U+FFFD), as UTF-8; empty when it holds them all.
std::string FirstCharacterNotInCp1252(std::string_view text);
// Every such character of the text once, in the order met, as UTF-8.
std::vector<std::string> CharactersNotInCp1252(std::string_view text);
// That character as a person can find it in the text: the character between double quotes and
// its code point, such as "\"Ω\" (U+03A9)".
std::string ShownCharacter(std::string_view character);

// A text that a file in the code page holds otherwise than it was given: where it stands (its
// line, from 1; in a settings file also its section and key) and the characters written there
// as "?", each once in the order met.
struct TLackingText {
  int32_t Line = 0;
  std::string Section;
  std::string Key;
  std::vector<std::string> Characters;
};

// What writing a file in the code page came to: whether the file was written (and why not, when
// the writer knows), and the texts it holds with "?" where a character stood that the code page
// lacks. The writer that takes what a person types refuses such a character at entry; every
// other writer tells the user what Lacking holds. The compiler has every caller take the result.
struct [[nodiscard]] TCodePageWrite {
  // The texts kept in Lacking; beyond them More is set.
  static constexpr std::size_t LackingKept = 10;

  bool Written = false;
  std::string Error;
  std::vector<TLackingText> Lacking;
  bool More = false;

  // Notes the characters of the line's text that the code page lacks; nothing when it holds them all.
  void NoteLacking(std::string_view text, int32_t line);
  // Every character of Lacking once, in the order met.
  std::vector<std::string> Characters() const;
};

}  // namespace wexa
