// Small operations on the growable arrays that many modules keep: arrays of
// 32-bit integers, reals, texts and Booleans, indexed from 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

void ClearIntegerArray(std::vector<int32_t>& a);
void ClearDoubleArray(std::vector<double>& a);
void ClearStringArray(std::vector<std::string>& a);

void AppendToIntegerArray(std::vector<int32_t>& a, int32_t value);
void AppendToDoubleArray(std::vector<double>& a, double value);
void AppendToStringArray(std::vector<std::string>& a, std::string value);

// Append only when the value is not in the array yet (reals compared exactly,
// texts with case).
void AddUniqueToIntegerArray(std::vector<int32_t>& a, int32_t value);
void AddUniqueToDoubleArray(std::vector<double>& a, double value);
void AddUniqueToStringArray(std::vector<std::string>& a, std::string value);

// Index of the first equal element, -1 when there is none.
int32_t IndexOfInteger(const std::vector<int32_t>& a, int32_t value);
int32_t IndexOfDouble(const std::vector<double>& a, double value);
int32_t IndexOfString(const std::vector<std::string>& a, std::string_view value);
int32_t IndexOfBoolean(const std::vector<bool>& a, bool value);
int32_t LastIndexOfBoolean(const std::vector<bool>& a, bool value);

void CopyIntegerArray(const std::vector<int32_t>& source, std::vector<int32_t>& destination);
void CopyDoubleArray(const std::vector<double>& source, std::vector<double>& destination);

void SortIntegerArray(std::vector<int32_t>& a);  // ascending
// The elements with the separator and one blank between them ("a, b, c").
std::string JoinStringArray(const std::vector<std::string>& a, char32_t separator);
double MaxOfDoubleArray(const std::vector<double>& a);  // 0.0 when empty
// The value that occurs most often; of equally frequent values the one met
// first; 0 when the array is empty.
int32_t MostFrequentInteger(const std::vector<int32_t>& a);
double MostFrequentDouble(const std::vector<double>& a);
bool IntegerArraysIntersect(const std::vector<int32_t>& a, const std::vector<int32_t>& b);

// The text before the first comma, removed with the comma from text; without
// a comma the whole text, and text becomes empty.
std::string SplitOffCommaField(std::string& text);
// Appends every comma-separated field of text that is a whole 32-bit integer.
void ParseIntegerList(std::vector<int32_t>& a, std::string_view text);

}  // namespace wexa
