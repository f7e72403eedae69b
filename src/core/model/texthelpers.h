// Small stateless text functions used throughout the program: building and
// padding, cutting and splitting, name=value lines, the boolean words of the
// text formats, number texts under the program's decimal separator, dates for
// spreadsheets, environment references, addresses and file comparison.
// Positions count characters from 1 (0 means absent); counts are characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include <string_view>

namespace wexa {

// Building, padding and case. A count of zero or less gives an empty text.
std::string MakeSpaces(int32_t n);
std::string MakeDashes(int32_t n);
std::string MakeRepeatedChar(char32_t ch, int32_t n);
std::string PadWithLeadingSpaces(std::string_view text, int32_t width);
std::string PadWithTrailingSpaces(std::string_view text, int32_t width);
std::string TakeLeftChars(std::string_view text, int32_t n);
std::string FitTextToWidth(std::string_view text, int32_t width);
std::string CapitalizeFirstLetter(std::string_view text);
std::string LowerCaseCapitalizeFirstLetter(std::string_view text);
std::string UpperCaseText(std::string_view text);
std::string FormatIntRightAligned(int64_t value, int32_t width);
std::string FormatIntZeroPadded(int64_t value, int32_t width);
std::string FormatIntOrIntPair(int64_t a, int64_t b);
char BooleanToDigitChar(bool flag);

// Tests and searches.
bool IsBlankText(std::string_view text);  // empty or spaces only (a tab is not blank)
bool HasTextPrefix(std::string_view text, std::string_view prefix);
bool HasTextSuffix(std::string_view text, std::string_view suffix);
int32_t FindLastSubstring(std::string_view sub, std::string_view text);
int32_t CountCharacter(char32_t ch, std::string_view text);
char32_t GetFirstCharacter(std::string_view text);

// Cutting and changing.
std::string DeleteFirstChars(std::string_view text, int32_t n);
std::string DeleteLastChars(std::string_view text, int32_t n);
std::string RemovePrefixIfPresent(std::string_view text, std::string_view prefix);
std::string RemoveSuffixIfPresent(std::string_view text, std::string_view suffix);
std::string GetTextBeforeCharacter(std::string_view text, char32_t ch);
std::string GetTextAfterLastCharacter(std::string_view text, char32_t ch);
std::string GetTextAfterEquals(std::string_view text);
// The text before the first CR LF; text keeps what follows it (or becomes empty).
std::string SplitOffFirstLine(std::string& text);
// The fields of a line between its tab characters (one field for a line without a tab).
std::vector<std::string> SplitTabFields(const std::string& line);
std::string ReplaceCharacter(std::string_view text, char32_t oldChar, char32_t newChar);
std::string DeleteCharacter(std::string_view text, char32_t ch);
std::string ReplaceApostrophesWithUnderscores(std::string_view text);
std::string ReplaceDigitsWithNines(std::string_view text);
// path + "/" unless path is empty or already ends with "/".
std::string AppendFolderSeparator(std::string_view path);
std::string AppendUnlessBlank(std::string_view text, std::string_view suffix);
std::string GetFirstNonEmptyString3(std::string_view a, std::string_view b, std::string_view c);
std::string JoinTwoTexts(std::string_view a, std::string_view b, std::string_view separator, std::string_view prefix,
                         std::string_view suffix);
// Part 0..9 of a text cut at the markers "@d:" (an at sign, one digit, a colon): part 0 is
// what stands before the first marker; a part whose marker is missing is empty.
std::string GetLanguagePartOfText(std::string_view text, int32_t part);

// Quoting.
std::string QuoteWithApostrophes(std::string_view text, bool replaceInner);
std::string QuoteWithDoubleQuotes(std::string_view text);
std::string StripDoubleQuotes(std::string_view text);
std::string StripQuoteCharacter(std::string_view text, char32_t quote);  // quote 0: unchanged

// Name=value and splitting. A quote of 0 means no quoting.
bool SplitNameValue(std::string_view text, std::string& name, std::string& value);
// Byte offset of the first separator outside quotes (npos when there is none);
// after gets the offset just behind it. A quote of 0 means no quoting.
std::size_t FindSeparatorOutsideQuotes(std::string_view text, char32_t separator, char32_t quote, std::size_t& after);
bool SplitAtFirstSeparator(std::string_view text, char32_t separator, char32_t quote, std::string& left,
                           std::string& right);
// Fills every entry of fields (index 0 up to the last); see the definitions.
void SplitQuotedFields(std::string_view text, char32_t separator, char32_t quote, std::span<std::string> fields);
void SplitByString(std::string_view text, std::string_view separator, std::span<std::string> fields);

// Booleans and numbers from texts. An error flag is only ever set, never
// cleared: clear it before a series of conversions and test it after them.
// The boolean words: "1", "TRUE", "WAAR", "WAHR" and "0", "FALSE", "ONWAAR",
// "UNWAHR" (compared in ASCII upper case); true when word is one, with value set.
bool LookUpBooleanWord(std::string_view word, bool& value);
bool ParseBooleanWord(std::string_view text, bool& error);
bool TryParseBooleanWord(std::string_view text, bool& value);
int32_t ParseIntegerText(std::string_view text, bool& error);
int32_t ParseIntegerOrZero(std::string_view text);
bool TryParseIntegerText(std::string_view text, int32_t& value);  // value 0 when false
bool IsIntegerText(std::string_view text);
std::string NormalizeDecimalSeparator(std::string_view text);
double ParseFloatText(std::string_view text, bool& error);
double ParseFloatOrZero(std::string_view text);
bool TryParseFloatText(std::string_view text, double& value);  // value 0 when false
bool IsFloatText(std::string_view text);
bool IsParenthesizedNumber(std::string_view text);

// Number texts, with the program's decimal separator.
std::string FormatFloatAuto(double x);
std::string FormatFloatAutoToWidth(int32_t width, double x);
std::string FormatFloatToWidth(int32_t width, int32_t decimals, double x);
std::string FormatFloatDecimals(int32_t decimals, bool keepSignificant, double x);
std::string FormatFloatThreeSignificant(int32_t maxDecimals, double x);
std::string FormatFloatCoarse(double x);
std::string StripTrailingFractionZeros(std::string_view text);
int32_t GetDisplayDecimalsForMagnitude(double x);
std::string FormatHoursMinutes(double hours);
std::string FormatCurrencyWhole(double x);
std::string FormatComplexText(int32_t reDecimals, int32_t imDecimals, double re, double im);
std::string SwapDayAndMonthInDateText(std::string_view text);

// Environment, addresses and files.
std::string ReplaceEnvironmentReferences(std::string_view text);
void SplitStreetHouseNumber(std::string_view address, std::string& street, int32_t& number, std::string& addition);
bool ArePostcodesEqual(std::string_view a, std::string_view b);
int64_t GetFileSizeBytes(std::string_view fileName);
bool IsSameFile(std::string_view name1, std::string_view name2);

}  // namespace wexa
