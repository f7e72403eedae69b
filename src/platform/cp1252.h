// Conversion between UTF-8 and the Windows code page 1252, the encoding of the
// files that older versions of the program wrote as "ANSI".
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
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
// its code point, such as "\"Ω\" (U+03A9)"; a control character, which shows as nothing or
// breaks the line, by its code point alone ("U+000A").
std::string ShownCharacter(std::string_view character);

// Where a file holds a text, and so what it cannot keep of it as given. No place keeps a
// character the code page lacks: the writer writes "?" there.
enum class TTextPlace : std::uint8_t {
  Lines,         // a text whose lines the file keeps apart (a note, a description): nothing more
  Line,          // one line (a value of a settings file, a line of a list): a line break, which
                 // would end it early, is written as "?" too
  Apostrophes,   // one line between apostrophes, which has no escape for one inside: an
                 // apostrophe too, written as "_"
  DoubleQuotes,  // one line between double quotes, likewise: a double quote, written as "_"
  QuotedLines,   // lines the file keeps apart, each between apostrophes (the network file's
                 // names and lists): an apostrophe, written as "_"
  Key,           // a name that keys a line of a settings file: a line break, an "=" (which ends
                 // the name), a "[" or ";" at its start (the reader takes the line for a
                 // section's head or a comment), a blank or control character at either end
                 // (the reader trims it)
};

// The characters of the text that the place does not keep as given, each once in the order
// met, as UTF-8 (a damaged byte as U+FFFD). Every dialog that takes a text for a file, and
// every writer that meets one there, judges it by this one rule.
std::vector<std::string> CharactersNotKept(std::string_view text, TTextPlace place);
// The first of them; empty when the place keeps the text as given.
std::string FirstCharacterNotKept(std::string_view text, TTextPlace place);
// The quote mark of a quoting place ("'" or "\""), which its writer writes as "_"; 0 for another.
char QuoteMarkOf(TTextPlace place);
// Where the place refuses the character that FirstCharacterNotKept found in the text: at the
// text's start or end only (a key's "[", ";" and its blanks), or wherever it stands.
enum class TWhereNotKept : std::uint8_t { Anywhere, AtStart, AtEnd };
TWhereNotKept WhereNotKept(std::string_view text, std::string_view character, TTextPlace place);
// The text as a place keeps it, each character it does not keep written as "?" (the writer's
// way with a key that reached it unrefused), and those characters noted in found.
std::string KeptAs(std::string_view text, TTextPlace place, std::vector<std::string>* found = nullptr);

// A text that a file holds otherwise than it was given: where it stands (its line, from 1; in a
// settings file also its section and key), the characters its writer could not keep there, each
// once in the order met, and what it wrote in their place ("?" for what the code page lacks
// and a line break, "_" for a quote mark inside quotes).
struct TLackingText {
  int32_t Line = 0;
  std::string Section;
  std::string Key;
  std::vector<std::string> Characters;
  std::string WrittenAs = "?";
};

// What writing a file in the code page came to: whether the file was written (and why not, when
// the writer knows), and the texts it holds otherwise than given: "?" where a character stood
// that the code page lacks or a line break inside a line, "_" for a quote mark inside quotes.
// The dialog that takes what a person types refuses such a character at entry; every writer
// tells the user what Lacking holds. The compiler has every caller take the result.
struct [[nodiscard]] TCodePageWrite {
  // The texts kept in Lacking; beyond them More is set.
  static constexpr std::size_t LackingKept = 10;

  bool Written = false;
  std::string Error;
  // The failure itself where the writer caught one, for a caller that words the cause itself.
  std::exception_ptr Failure;
  std::vector<TLackingText> Lacking;
  bool More = false;

  // Notes the characters of one line's text that the code page lacks, and a line break in it;
  // nothing when it keeps them all.
  void NoteLacking(std::string_view text, int32_t line);
  // Notes the quote mark of the place that a text written there between such marks holds, as
  // its writer writes it ("_"), under the section and key; nothing when it holds none.
  void NoteQuoteMark(std::string_view text, TTextPlace place, std::string_view section, std::string_view key);
  // Adds what another part of the same write held otherwise than given.
  void Add(const TCodePageWrite& other);
  // Every character of Lacking once, in the order met.
  std::vector<std::string> Characters() const;

 private:
  void Note(TLackingText text);
};

// What a writer held otherwise than given, as the user is told it: "<file> kan deze tekens niet
// bewaren; het bevat ze als vraagteken: <text> "Ł" (U+0141), "ź" (U+017A); <text> ...", and for
// a quote mark written as "_" "...; en als "_": <text> "'" (U+0027)" (only that part where no
// "?" was written). A text is named by name when it gives a name for it, else by its section
// and key ("[FTP] Username"), or in a file without sections by its line ("regel 12"). Empty when
// nothing was held otherwise than given.
std::string LackingCharactersText(std::string_view file, const TCodePageWrite& write,
                                  const std::function<std::string(const TLackingText&)>& name = {});

// A write that failed, as the user is told it: "<lead> <file>: <cause>" (lead translated by the
// caller), "<lead> <file>" when the writer gave no cause, and the cause alone when it names the
// file itself: the file is named once. No full stop at the end.
std::string WriteFailureText(std::string_view lead, std::string_view file, std::string_view cause);

// Appends one line of a file, converted to the code page, to out: a character the code page
// lacks and a line break inside the line (which would end it early at the next reading) become
// "?", noted in write under the line's number. Every writer of lines in the code page goes
// through here.
void AppendLineAsCp1252(std::string& out, std::string_view line, int32_t number, TCodePageWrite& write);

}  // namespace wexa
