// The field tokenizer of the line-based text formats and the typed field
// readers on top of it. A reader takes a line apart field by field; typed
// readers report a bad field through an error flag that they only ever set.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/stringlist.h"

namespace wexa {

// Extra field delimiters. The set holds character codes 0..255 (a character's
// low 8 bits) and starts with the tab; beside it a count starts at 1, is raised
// by every addition and lowered by every removal. While the count is below 2
// only the tab delimits, from 2 on every character of the set does. Blanks
// always separate fields. The set and the count belong to the calling thread,
// so a reader's additions never affect readers in other threads.
void AddFieldDelimiter(char32_t ch);
void RemoveFieldDelimiter(char32_t ch);

// Adds a delimiter for its lifetime and removes it again at the end, also when
// the read is left by an exception. Readers of formats with other separators
// use this instead of pairing AddFieldDelimiter and RemoveFieldDelimiter.
class TFieldDelimiterGuard {
 public:
  explicit TFieldDelimiterGuard(char32_t ch);
  ~TFieldDelimiterGuard();
  TFieldDelimiterGuard(const TFieldDelimiterGuard&) = delete;
  TFieldDelimiterGuard& operator=(const TFieldDelimiterGuard&) = delete;

 private:
  char32_t ch_;
};

// Removes the next field and its separator from the front of line and returns
// the field. A field starting with an apostrophe runs to the next apostrophe
// (both dropped); one starting with "[" to the next "]" and one starting with a
// double quote to the next double quote (both kept). A delimiter at the end of
// the line leaves a single blank, which stands for one more, empty field.
std::string ReadNextField(std::string& line);

// Typed readers: the next field converted; 0, 0.0 or false with error set when
// the field is empty or not a value of the type. error is never cleared.
double ReadFloatField(std::string& line, bool& error);  // "," and "." both decimal
double ReadFloatFieldOrZero(std::string& line);
int32_t ReadIntegerField(std::string& line, bool& error);
int32_t ReadIntegerFieldOrZero(std::string& line);
int16_t ReadSmallIntField(std::string& line, bool& error);  // clamped, clamping is no error
int8_t ReadShortIntField(std::string& line, bool& error);   // clamped, clamping is no error
bool ReadBooleanField(std::string& line, bool& error);

// Reads lines until one is data: not empty after trimming and not starting
// with "*". The line is returned untrimmed, without its line break (LF or
// CR LF). Lines of a CP1252 file are converted to UTF-8. False at the end of
// the input, with line holding the last line read (unchanged when none was).
bool ReadNextDataLine(std::istream& in, std::string& line, TTextEncoding encoding = TTextEncoding::Utf8);

// The text before the first separator outside quotes (quote 0: no quoting),
// with one surrounding pair of quotes removed; that part and the separator
// are deleted from text. Without such a separator the whole text is returned
// and text becomes empty.
std::string SplitOffField(std::string& text, char32_t separator, char32_t quote);

}  // namespace wexa
