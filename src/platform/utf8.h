// UTF-8 text helpers: lengths, cuts and positions count characters, not bytes;
// case mapping, trimming, and the check and repair of damaged UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wexa {

// A byte sequence that is not valid UTF-8 counts as one character per bad byte
// everywhere below, so counting, cutting and decoding always agree.

// Number of characters (code points) in a UTF-8 text.
std::size_t Utf8Length(std::string_view s);
// The first n characters of s (all of s when it is shorter).
std::string Utf8Left(std::string_view s, std::size_t n);
// The last n characters of s (all of s when it is shorter).
std::string Utf8Right(std::string_view s, std::size_t n);
// Byte offset at which character number n (from 0) starts; s.size() when s has
// n characters or fewer.
std::size_t Utf8ByteOffset(std::string_view s, std::size_t n);
// Byte position just after the character that starts at byte i (i < s.size()).
std::size_t Utf8NextBoundary(std::string_view s, std::size_t i);

// Positions below count characters from 1, as the program's texts do.
// The count characters from position index on; index below 1 counts as 1,
// a negative count as 0; an index beyond the end gives an empty text.
std::string Utf8Copy(std::string_view s, std::ptrdiff_t index, std::ptrdiff_t count);
// Position of the first occurrence of sub in s at or after position from;
// 0 when absent or when sub is empty. Linear in the lengths of both.
std::size_t Utf8Pos(std::string_view sub, std::string_view s, std::size_t from = 1);
// The byte offset of the first occurrence of sub in s at or after byte from, npos when
// there is none; an empty sub is found at from. Linear in the lengths of both, whatever
// the texts hold (a search that compares sub at every offset is quadratic on texts such
// as "aaa...ab" in "aaa...a").
std::size_t FindBytes(std::string_view s, std::string_view sub, std::size_t from = 0);
// Removes count characters from position index on (same limits as Utf8Copy).
void Utf8Delete(std::string& s, std::ptrdiff_t index, std::ptrdiff_t count);

// Decoding and encoding of single characters. Utf8DecodeAt reads the character
// at byte i, advances i past it and gives U+FFFD for a bad byte.
char32_t Utf8DecodeAt(std::string_view s, std::size_t& i);
void AppendUtf8(std::string& out, char32_t c);
std::string Utf8FromCodePoint(char32_t c);
std::u32string Utf8ToUtf32(std::string_view s);
std::string Utf32ToUtf8(std::u32string_view s);

// True when s is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view s);
// s with every byte that does not belong to a well-formed character replaced by U+FFFD.
std::string RepairUtf8(std::string_view s);

// Case mapping of the Latin letters (ASCII, Latin-1, Latin Extended-A), Greek and
// Cyrillic; other characters are left as they are.
char32_t UpperCaseChar(char32_t c);
char32_t LowerCaseChar(char32_t c);
std::string Utf8UpperCase(std::string_view s);
std::string Utf8LowerCase(std::string_view s);
// Only a-z and A-Z change.
std::string AsciiUpperCase(std::string_view s);
std::string AsciiLowerCase(std::string_view s);
// Comparison ignoring case by the mapping above: negative, zero or positive.
int CompareTextIgnoringCase(std::string_view a, std::string_view b);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
// A key that two texts share exactly when SameTextIgnoringCase holds for them, for
// looking texts up ignoring case through a hash instead of comparing with each.
std::string TextKeyIgnoringCase(std::string_view s);

// Trimming removes spaces and control characters (codes 0..32) at the ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

}  // namespace wexa
