/*
 * Small helpers over plain vectors of integers, doubles, strings and booleans: add, find, sort,
 * join, count and parse. The index functions share one linear search, and the add-unique functions
 * rest on it, so what counts as a duplicate is decided by == alone. Both most-frequent functions
 * share one counting template and differ only in the key they pass. No state is kept between
 * calls; functions that change a vector do so in the caller's object.
 */
#include "core/model/arrays.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "core/model/texthelpers.h"
#include "core/model/tokenizer.h"
#include "platform/utf8.h"

namespace wexa {

namespace arrays_detail {

// Returns the lowest matching index, or -1 when nothing matches or the vector is empty. A NaN
// equals nothing, so it is never found.
template <class T, class V>
int32_t FirstIndex(const std::vector<T>& a, const V& value) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] == value) return static_cast<int32_t>(i);
  return -1;
}

// The first of the most frequent values; keys are compared exactly, so a value
// that equals nothing (not a number) never counts.
template <class T, class Key>
T MostFrequent(const std::vector<T>& a, Key key) {
  std::unordered_map<decltype(key(T{})), std::size_t> counts;
  for (const T& v : a)
    if (v == v) ++counts[key(v)];
  // Stays the result when nothing was counted, so an empty vector gives zero.
  T best{};
  std::size_t bestCount = 0;
  for (const T& v : a) {
    if (!(v == v)) continue;
    const std::size_t c = counts[key(v)];
    // Strictly greater, so on a tie the value that occurs earliest wins: 3, 5, 5, 3 counts two of
    // each and gives 3.
    if (c > bestCount) {
      best = v;
      bestCount = c;
    }
  }
  return best;
}

}  // namespace arrays_detail

void ClearIntegerArray(std::vector<int32_t>& a) { a.clear(); }
void ClearDoubleArray(std::vector<double>& a) { a.clear(); }
void ClearStringArray(std::vector<std::string>& a) { a.clear(); }

void AppendToIntegerArray(std::vector<int32_t>& a, int32_t value) { a.push_back(value); }
void AppendToDoubleArray(std::vector<double>& a, double value) { a.push_back(value); }
void AppendToStringArray(std::vector<std::string>& a, std::string value) { a.push_back(std::move(value)); }

void AddUniqueToIntegerArray(std::vector<int32_t>& a, int32_t value) {
  if (IndexOfInteger(a, value) < 0) a.push_back(value);
}
// Since the search never finds a NaN, each NaN passed in is appended again.
void AddUniqueToDoubleArray(std::vector<double>& a, double value) {
  if (IndexOfDouble(a, value) < 0) a.push_back(value);
}
void AddUniqueToStringArray(std::vector<std::string>& a, std::string value) {
  if (IndexOfString(a, value) < 0) a.push_back(std::move(value));
}

int32_t IndexOfInteger(const std::vector<int32_t>& a, int32_t value) { return arrays_detail::FirstIndex(a, value); }
int32_t IndexOfDouble(const std::vector<double>& a, double value) { return arrays_detail::FirstIndex(a, value); }
int32_t IndexOfString(const std::vector<std::string>& a, std::string_view value) {
  return arrays_detail::FirstIndex(a, value);
}
int32_t IndexOfBoolean(const std::vector<bool>& a, bool value) { return arrays_detail::FirstIndex(a, value); }

int32_t LastIndexOfBoolean(const std::vector<bool>& a, bool value) {
  // The index is unsigned, so it is tested before it is decremented; a test for i >= 0 would never
  // end the loop.
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] == value) return static_cast<int32_t>(i);
  return -1;
}

void CopyIntegerArray(const std::vector<int32_t>& source, std::vector<int32_t>& destination) { destination = source; }
void CopyDoubleArray(const std::vector<double>& source, std::vector<double>& destination) { destination = source; }

void SortIntegerArray(std::vector<int32_t>& a) { std::sort(a.begin(), a.end()); }

std::string JoinStringArray(const std::vector<std::string>& a, char32_t separator) {
  // A space follows the separator: a and b joined with a semicolon give "a; b".
  const std::string between = Utf8FromCodePoint(separator) + " ";
  std::string s;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i > 0) s += between;
    s += a[i];
  }
  return s;
}

double MaxOfDoubleArray(const std::vector<double>& a) {
  if (a.empty()) return 0.0;
  // Starting from the first element rather than 0 keeps all-negative input right: -3, -1 gives -1.
  double m = a[0];
  for (double v : a)
    if (v > m) m = v;
  return m;
}

int32_t MostFrequentInteger(const std::vector<int32_t>& a) {
  return arrays_detail::MostFrequent(a, [](int32_t v) { return v; });
}

double MostFrequentDouble(const std::vector<double>& a) {
  // -0.0 and 0.0 are equal, so they share one count.
  return arrays_detail::MostFrequent(a, [](double v) { return v == 0 ? 0.0 : v; });
}

bool IntegerArraysIntersect(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  const std::unordered_set<int32_t> inA(a.begin(), a.end());
  return std::any_of(b.begin(), b.end(), [&](int32_t v) { return inA.count(v) > 0; });
}

std::string SplitOffCommaField(std::string& text) { return SplitOffField(text, ',', 0); }

// Appends to what the vector already holds; a caller wanting only the parsed values clears it
// first. Fields that do not parse are dropped, so positions in the result can differ from those in
// the text.
void ParseIntegerList(std::vector<int32_t>& a, std::string_view text) {
  std::string rest(text);
  while (!rest.empty()) {
    const std::string field = SplitOffCommaField(rest);
    int32_t v = 0;
    if (TryParseIntegerText(field, v)) a.push_back(v);
  }
}

}  // namespace wexa
