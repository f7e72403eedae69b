/*
 * Collects and edits the particulars of network objects, and converts dates, units, fuse sizes,
 * trip times and voltages between text and numbers. The three collectors pass through
 * ForEachParticularsLine, which hands every split line to a callback that fills the caller's list.
 * Both date sorts run ExchangeSortLines with a comparison built on ParseDateText, and the sort by
 * unit adds ParseValueWithUnit. Units, months and connection sizes are recognised by fixed tables,
 * and a text that fits none gives 0 or an empty string. Nothing is remembered between calls.
 */
#include "core/engineering/teksthulp.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace teksthulp_detail {

bool RemarkLineHasName(std::string_view line, std::string_view name) {
  std::string n, v;
  return SplitRemarkLine(line, n, v) && SameTextIgnoringCase(n, name);
}

// Adds value unless the list holds it (the list's comparison ignores case).
void AddValueOnce(TStringList& values, const std::string& value) {
  if (values.IndexOfText(value) < 0) values.Add(value);
}

// Runs in object order and then line order, which decides the first spelling or value the
// collectors keep. The strings given to fn live for one line, so fn must copy what it keeps.
template <class Fn>
void ForEachParticularsLine(const std::vector<TKardonObject*>& objects, Fn&& fn) {
  for (const TKardonObject* object : objects) {
    const TStringList* particulars = GetObjectParticulars(object);
    if (particulars == nullptr) continue;
    for (int i = 0; i < particulars->Count(); ++i) {
      std::string name, value;
      if (SplitRemarkLine((*particulars)[i], name, value)) fn(name, value);
    }
  }
}

// Exchange sort shared by the two date sorts: before(i, j) tells whether line j must come
// before line i.
template <class Fn>
void ExchangeSortLines(TStringList& lines, Fn&& jBeforeI) {
  // lines[i] is read again after an exchange, so the scan goes on with the line just brought
  // forward. A line for which jBeforeI is false in every pair stays at its index. Equal lines can
  // change order: with dates 2, 2, 1 the first 2 trades places with the 1 and ends behind the
  // second.
  for (int i = 0; i < lines.Count(); ++i)
    for (int j = i + 1; j < lines.Count(); ++j)
      if (jBeforeI(lines[i], lines[j])) lines.Exchange(i, j);
}

// The row index plus 1 is the month, so "mrt" in row 2 gives 3; an unknown word gives 0. Empty
// entries merely pad the shorter rows.
int32_t MonthOfName(std::string_view word) {
  static constexpr std::array<std::array<std::string_view, 3>, 12> names{{
      {"jan", "januari", "january"},
      {"feb", "februari", "february"},
      {"mrt", "maart", "march"},
      {"apr", "april", ""},
      {"mei", "may", ""},
      {"jun", "juni", "june"},
      {"jul", "juli", "july"},
      {"aug", "augustus", "august"},
      {"sep", "sept", "september"},
      {"okt", "oktober", "october"},
      {"nov", "november", ""},
      {"dec", "december", ""},
  }};
  if (word.empty()) return 0;
  for (std::size_t m = 0; m < names.size(); ++m)
    for (std::string_view n : names[m])
      if (!n.empty() && SameTextIgnoringCase(word, n)) return static_cast<int32_t>(m + 1);
  return 0;
}

// "year month [day]" or "x year month": see ParseDateText.
bool ParseYearMonthDay(std::string_view text, double& date) {
  std::array<std::string, 3> words;
  SplitQuotedFields(text, U' ', 0, words);
  std::string year, month, day;
  // This compares characters, not values, and just picks the word that may be the year; "19005"
  // passes here and is refused by the range test after parsing. In "2024 mei 3" the first word is
  // the year, in "x 2024 mei" the second, and then no day is read.
  if (words[0] > "1900" && words[0] < "2100") {
    year = words[0];
    month = words[1];
    day = words[2];
  } else if (words[1] > "1900" && words[1] < "2100") {
    year = words[1];
    month = words[2];
  } else {
    return false;
  }
  bool error = false;
  const int32_t y = ParseIntegerText(year, error);
  if (error || y < 1900 || y > 2100) return false;
  const int32_t m = MonthOfName(month);
  if (m == 0) return false;
  bool dayError = false;
  // A missing, unreadable or non-positive day becomes 15 and one above 31 becomes 31: "2024 mei"
  // is 15 May 2024, "2024 mei 40" is 31 May.
  int32_t d = day.empty() ? 0 : ParseIntegerText(day, dayError);
  if (dayError || d <= 0) d = 15;
  if (d > 31) d = 31;
  // A day the month lacks (31 April) is no date; the caller tries its next form.
  return TryEncodeDate(y, m, d, date);
}

// Values with their unit kind, as ParseValueWithUnit reads them.
struct TUnitEnding {
  std::string_view Ending;
  int32_t Kind;
  double Factor;
};
// Every ending starts with its blank and holds no other, so at most one fits a text and the order
// is free. They must be in capitals, as ParseValueWithUnit compares with upper-cased text. Factor
// brings mega values to kilo.
constexpr std::array<TUnitEnding, 8> UnitEndings{{
    {" KVA", 3, 1},
    {" KVAM", 3, 1},
    {" MVA", 3, 1000},
    {" KVAR", 1, 1},
    {" MVAR", 1, 1000},
    {" KW", 4, 1},
    {" MW", 4, 1000},
    {" A", 2, 1},
}};

}  // namespace teksthulp_detail

// ---- Particulars ----

std::string GetRemarkValuesByEitherName(const TStringList& particulars, std::string_view name1,
                                        std::string_view name2) {
  std::string s = GetRemarkValuesByName(particulars, name1);
  if (s.empty()) s = GetRemarkValuesByName(particulars, name2);
  return s;
}

void SetRemarkLine(TStringList& particulars, std::string_view line) {
  std::string name, value;
  if (!SplitRemarkLine(line, name, value)) {
    AddUniqueString(particulars, line, false);
    return;
  }
  const bool remove = IsBlankText(value);
  bool matched = false;
  // Goes from the end down because Delete(i) moves the later lines up, and a forward loop would
  // miss the line after a deleted one. There is no break, so duplicates of the name are all
  // replaced or deleted.
  for (int i = particulars.Count() - 1; i >= 0; --i) {
    if (!teksthulp_detail::RemarkLineHasName(particulars[i], name)) continue;
    matched = true;
    if (remove)
      particulars.Delete(i);
    else
      particulars[i] = std::string(line);
  }
  if (!matched && !remove) particulars.Add(std::string(line));
}

void AddUniqueString(TStringList& list, std::string_view text, bool always) {
  if (always || list.IndexOfText(text) < 0) list.Add(std::string(text));
}

void CollectRemarkNames(const std::vector<TKardonObject*>& objects, TRemarkNameList& names, bool onlyWithValue,
                        bool addressMode) {
  const auto take = [&](const std::string& name, const std::string& value) {
    if (name.empty() || (onlyWithValue && value.empty())) return;
    if (addressMode) {
      bool address = false;
      for (std::string_view a : {"adres", "huisnummer", "plaats", "postcode", "straat"})
        address = address || SameTextIgnoringCase(name, a);
      if (!address) return;
    }
    // Counted in characters and not in bytes, so an "é" counts as one.
    const auto length = static_cast<int32_t>(Utf8Length(value));
    for (TRemarkName& entry : names) {
      if (SameTextIgnoringCase(entry.Naam, name)) {
        if (length > entry.MaxLengte) entry.MaxLengte = length;
        return;
      }
    }
    names.push_back({name, length});
  };
  if (!addressMode) {
    teksthulp_detail::ForEachParticularsLine(objects, take);
    return;
  }
  // The kind is tested before the cast, since objects of another kind are no TElement. Two
  // elements on one node list it twice, which changes nothing: a name is kept once and its length
  // is a maximum.
  std::vector<TKardonObject*> nodes;
  for (TKardonObject* object : objects) {
    if (GetObjectKindCode(object) != okElement) continue;
    TKnooppunt* node = static_cast<TElement*>(object)->Knooppunt;
    if (node != nullptr) nodes.push_back(node);
  }
  teksthulp_detail::ForEachParticularsLine(nodes, take);
}

void CollectRemarkValuesByName(const std::vector<TKardonObject*>& objects, std::string_view name,
                               TStringList& values) {
  teksthulp_detail::ForEachParticularsLine(objects, [&](const std::string& n, const std::string& v) {
    // Exact comparison, case included, unlike RemarkLineHasName: "ean" does not collect the values
    // of "EAN".
    if (n == name) teksthulp_detail::AddValueOnce(values, v);
  });
}

void CollectAllRemarkValues(const std::vector<TKardonObject*>& objects, TStringList& values) {
  teksthulp_detail::ForEachParticularsLine(
      objects, [&](const std::string&, const std::string& v) { teksthulp_detail::AddValueOnce(values, v); });
}

bool IsMarkedVisible(const TKardonObject* object) {
  const TStringList* particulars = GetObjectParticulars(object);
  return particulars != nullptr && GetRemarkValuesByName(*particulars, "zichtbaar") == "1";
}

std::string GetFPRemarkText(const TKardonObject* object) {
  const TStringList* particulars = GetObjectParticulars(object);
  return particulars == nullptr ? std::string() : GetRemarkValuesByEitherName(*particulars, "FP", "FPLabel");
}

bool IsEANCode(std::string_view text) {
  return text.size() == 18 && text.starts_with("87") && IsIntegerText(text);
}

std::string HouseConnectionEAN(const TAansluiting& connection) {
  if (IsEANCode(connection.Naam)) return connection.Naam;
  return GetRemarkValuesByName(connection.Bijzonderheden, "EAN");
}

// ---- Lines and notes ----

void TruncateLinesWithEllipsis(TStringList& lines, int32_t maxLines, bool keepLast) {
  // The ellipsis takes one of the maxLines itself, and a surviving last line takes another. With a
  // smaller maxLines the loops below would go on deleting when no line is left to delete.
  if (maxLines < (keepLast ? 2 : 1) || lines.Count() <= maxLines) return;
  // With 8 lines and maxLines 5 the second-last line is deleted until 4 remain, and "......" goes
  // in at index 3: three first lines, the ellipsis, the last line.
  if (keepLast) {
    while (lines.Count() > maxLines - 1) lines.Delete(lines.Count() - 2);
    lines.Insert(lines.Count() - 1, "......");
  } else {
    while (lines.Count() > maxLines - 1) lines.Delete(lines.Count() - 1);
    lines.Add("......");
  }
}

void AppendTextLine(std::string& text, std::string_view line) {
  if (!text.empty() && !text.ends_with("\r\n")) text += "\r\n";
  text += line;
}

std::string GetMarkedPartOfText(std::string_view text, int32_t part) {
  if (part < 0 || part > 9) throw std::out_of_range("GetMarkedPartOfText: part " + std::to_string(part));
  // A marker switches the part that receives the bytes after it, and a digit that returns adds to
  // its earlier text: in "a@1:b@2:c@1:d" part 1 is "bd".
  std::array<std::string, 10> parts;
  int32_t current = 0;
  for (std::size_t i = 0; i < text.size();) {
    // A loose "@" or "@12:" is no marker and stays in the text. Markers are ASCII, which does not
    // occur inside a multi-byte UTF-8 character, so stepping by bytes splits none.
    if (text[i] == '@' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == ':') {
      current = text[i + 1] - '0';
      i += 3;
    } else {
      parts[static_cast<std::size_t>(current)] += text[i];
      ++i;
    }
  }
  return parts[static_cast<std::size_t>(part)];
}

// ---- Node names and fields ----

std::string NodeNameOrNumberText(const TKnooppunt& node) {
  std::string s = NodeNameText(node);
  return s.empty() ? "[" + std::to_string(node.Nr) + "]" : s;
}

int32_t IndexOfNodeField(const TKnooppunt& node, std::string_view text) {
  for (std::size_t i = 0; i < node.Velden.size(); ++i)
    if (node.Velden[i].Naam == text) return static_cast<int32_t>(i);
  return -1;
}

std::string JoinNodeFields(const TKnooppunt& node, std::string_view separator) {
  std::string s;
  for (std::size_t i = 0; i < node.Velden.size(); ++i) {
    if (i > 0) s += separator;
    s += node.Velden[i].Naam;
  }
  return s;
}

// ---- Dates and measured values ----

bool ParseDateText(std::string_view text, double& date) {
  // The first form that succeeds wins, so the text as a whole goes before its separate words. Each
  // attempt writes to d, which keeps date untouched when it fails.
  double d = 0;
  if (TryTextToDate(text, d)) {
    date = d;
    return true;
  }
  std::array<std::string, 5> words;
  SplitQuotedFields(text, U' ', 0, words);
  for (const std::string& w : words) {
    if (!w.empty() && TryTextToDate(w, d)) {
      date = d;
      return true;
    }
  }
  if (teksthulp_detail::ParseYearMonthDay(text, d)) {
    date = d;
    return true;
  }
  // ParseYearMonthDay refuses a bare "2024" because no month name follows, so a year alone is
  // handled here. The length test keeps out "02024".
  int32_t year = 0;
  if (text.size() == 4 && TryParseIntegerText(text, year) && year >= 2000 && year <= 2030) {
    date = EncodeDate(year, 12, 31);
    return true;
  }
  return false;
}

void ParseValueWithUnit(std::string_view text, double& value, int32_t& unitKind) {
  value = 0;
  unitKind = 0;
  const std::string upper = AsciiUpperCase(text);
  for (const auto& e : teksthulp_detail::UnitEndings) {
    if (!upper.ends_with(e.Ending)) continue;
    // The kind is set before the number is read, so it stands even when the number comes out as 0.
    // "12 MVA" gives kind 3 and 12 * 1000 = 12000.
    unitKind = e.Kind;
    value = ParseFloatOrZero(Trim(text.substr(0, text.size() - e.Ending.size()))) * e.Factor;
    return;
  }
}

void SortDatedValueLines(TStringList& lines, bool byUnit) {
  teksthulp_detail::ExchangeSortLines(lines, [byUnit](const std::string& a, const std::string& b) {
    std::string nameA, valueA, nameB, valueB;
    SplitNameValue(a, nameA, valueA);
    SplitNameValue(b, nameB, valueB);
    double dateA = 0, dateB = 0;
    // A pair in which either name is no date counts as being in order, so such a line keeps its
    // place while the dated lines are sorted around it.
    if (!ParseDateText(nameA, dateA) || !ParseDateText(nameB, dateB)) return false;
    if (dateB < dateA) return true;
    if (dateB > dateA || !byUnit) return false;
    double xA = 0, xB = 0;
    int32_t kindA = 0, kindB = 0;
    ParseValueWithUnit(valueA, xA, kindA);
    ParseValueWithUnit(valueB, xB, kindB);
    // Values of different units cannot be compared, so the kind goes first: on one date 30 kvar
    // (kind 1) comes before 5 kVA (kind 3). Within a kind 900 kW comes before 2 MW, which counts
    // as 2000.
    return kindB < kindA || (kindB == kindA && xB < xA);
  });
}

void SortDateLines(TStringList& lines) {
  teksthulp_detail::ExchangeSortLines(lines, [](const std::string& a, const std::string& b) {
    double dateA = 0, dateB = 0;
    return ParseDateText(a, dateA) && ParseDateText(b, dateB) && dateB < dateA;
  });
}

// ---- Units ----

bool IsKnownUnitText(std::string_view text) {
  for (std::string_view u :
       {"A", "V", "kV", "pu", "VA", "kVA", "MVA", "W", "kW", "MW", "var", "kvar", "Mvar", "m/s", "%", "\u2030"})
    if (text == u) return true;
  return false;
}

std::string GetQuantitySymbolOfUnit(std::string_view unit) {
  struct Entry {
    std::string_view Unit;
    std::string_view Symbol;
  };
  static constexpr std::array<Entry, 23> table{{
      {"A", "I"},      {"kA", "I"},     {"V", "U"},      {"kV", "U"},      {"VA", "S"},     {"kVA", "S"},
      {"MVA", "S"},    {"W", "P"},      {"kW", "P"},     {"MW", "P"},      {"Wh", "E"},     {"kWh", "E"},
      {"MWh", "E"},    {"varh", "Qt"},  {"kvarh", "Qt"}, {"Mvarh", "Qt"},  {"var", "Q"},    {"kvar", "Q"},
      {"Mvar", "Q"},   {"VAr", "Q"},    {"kVAr", "Q"},   {"MVAr", "Q"},    {"m/s", "v"},
  }};
  for (const Entry& e : table)
    if (e.Unit == unit) return std::string(e.Symbol);
  return {};
}

std::string FindUnitInName(std::string_view name) {
  struct Entry {
    std::string_view Pattern;
    std::string_view Unit;
  };
  static constexpr std::array<Entry, 25> table{{
      {"kvar", "kvar"}, {"kVAr", "kvar"}, {"Mvar", "Mvar"}, {"MVAr", "Mvar"}, {"var", "var"},
      {"VAr", "var"},   {"MVA", "MVA"},   {"kVA", "kVA"},   {"VA", "VA"},     {"MW", "MW"},
      {"kW", "kW"},     {"W", "W"},       {"m/s", "m/s"},   {"%", "%"},       {"\u2030", "\u2030"},
      {"pu", "pu"},     {"kV", "kV"},     {"kA", "kA"},     {"V", "V"},       {"A", "A"},
      {"kWh", "kWh"},   {"MWh", "MWh"},   {"AMPERE", "A"},  {"WATTHOUR", "Wh"}, {"VAR_HOUR", "varh"},
  }};
  // The brackets are part of the search, so "(kWh)" is not taken for "kW". When a name holds two
  // units the table order decides, not the place in the name: "U (V) P (kW)" gives "kW".
  for (const Entry& e : table) {
    const std::string p(e.Pattern);
    if (name.find("(" + p + ")") != std::string_view::npos || name.find("[" + p + "]") != std::string_view::npos)
      return std::string(e.Unit);
  }
  return {};
}

// ---- Connection sizes ----

int32_t ConnectionSizeKind(std::string_view text) {
  // The first digit of a code is the number of phases and the rest the rating: "125" is 1 x 25,
  // "325" is 3 x 25. ConnectionFuseRating lists the same codes, so a code added here needs its row
  // there.
  for (std::string_view code : {"16", "110", "116", "125", "135", "140", "150", "163"})
    if (text == code) return 1;
  for (std::string_view code : {"325", "335", "340", "350", "363", "380"})
    if (text == code) return 3;
  for (std::string_view prefix : {"3 x", "3 *", "3x", "3*", "groot"})
    if (text.starts_with(prefix)) return 3;
  for (std::string_view prefix : {"1 x", "1 *", "1x", "1*"})
    if (text.starts_with(prefix)) return 1;
  return 0;
}

int32_t ConnectionFuseRating(std::string_view text) {
  static constexpr std::array<int32_t, 18> ratings{6,   10,  16,  25,  35,  40,  50,   63,   80,
                                                   200, 250, 400, 480, 500, 750, 1200, 1500, 1600};
  // The sign before the number forces a match on the whole number: "3x250" ends with "x250" and
  // not with "x50". Blanks and the "A" are optional, so "3x25", "3 x 25A" and "3 * 25 A" all give
  // 25.
  for (int32_t rating : ratings) {
    const std::string r = std::to_string(rating);
    for (std::string_view sign : {"x", "*"})
      for (std::string_view gap : {" ", ""})
        for (std::string_view unit : {" A", "A", ""})
          if (text.ends_with(std::string(sign) + std::string(gap) + r + std::string(unit))) return rating;
  }
  struct Code {
    std::string_view Text;
    int32_t Rating;
  };
  static constexpr std::array<Code, 14> codes{{{"16", 6},
                                               {"110", 10},
                                               {"116", 16},
                                               {"125", 25},
                                               {"325", 25},
                                               {"135", 35},
                                               {"335", 35},
                                               {"140", 40},
                                               {"340", 40},
                                               {"150", 50},
                                               {"350", 50},
                                               {"163", 63},
                                               {"363", 63},
                                               {"380", 80}}};
  for (const Code& c : codes)
    if (text == c.Text) return c.Rating;
  return 0;
}

// ---- Display texts and conversions ----

std::string TripTimeText(bool showDuration, double start, double duration) {
  const auto number = [](double x) { return FormatFloatDecimals(2, false, x); };
  std::string s;
  // A duration of practically zero is shown as one moment, and one close to 999.999 as a window
  // without an end. Otherwise the end is start + duration: 0.3 and 0.2 give 0.3 to 0.5.
  if (duration < 0.0005)
    s = Vertaal("op") + " " + number(start) + " s";
  else if (IsRelativelyEqual(duration, 999.999, 0.0001))
    s = Vertaal("vanaf") + " " + number(start) + " s";
  else
    s = Vertaal("van") + " " + number(start) + " " + Vertaal("tot") + " " + number(start + duration) + " s";
  if (showDuration) s += " (" + number(duration) + " s)";
  return s;
}

std::string GetHouseConnectionKindText(TAansluitingSoort kind) {
  switch (kind) {
    case asCombi:
      return Vertaal("combi");
    case asGebouw:
      return Vertaal("gebouw");
    case asOV:
      return Vertaal("lichtmast");
    case asLP:
      return Vertaal("laadpunt");
  }
  return {};
}

std::string DwellingLoadClassText(int32_t V) {
  // The cases must cover DwellingLoadClasses in the header; a class added there without a case
  // here would be shown as a plain consumption, the way 900 becomes "900 kWh".
  switch (V) {
    case 0:
      return {};
    case 280:
      return Vertaal("EV appartement");
    case 770:
      return Vertaal("EV tussenwoning");
    case 854:
      return Vertaal("EV hoekwoning");
    case 1246:
      return Vertaal("EV 2-onder-1-kap woning");
    case 1260:
      return Vertaal("EV vrijstaande woning");
    case 5000:
      return Vertaal("Laadpaal woonwijk");
    default:
      return std::to_string(V) + " kWh";
  }
}

double ConvertKVToDisplayVoltsAtLevel(double U, double level) {
  // Level picks the form and U is what gets converted. At level 0.4 a U of 0.4 gives 400 / 1.732 =
  // 230.9 and so 231; at level 0.05 a U of 0.05 gives 28.87 and so 28.9.
  if (level >= 1) return U * 1000;
  if (level >= 0.1) return std::nearbyint(U * 1000 / std::sqrt(3.0));
  return std::nearbyint(U * 10000 / std::sqrt(3.0)) / 10;
}

double ConvertKVToDisplayVolts(double U) { return ConvertKVToDisplayVoltsAtLevel(U, U); }

double ConvertDisplayVoltsToKV(double V, double level) {
  const double kV = V / 1000;
  if (level >= 1) return kV;
  // Rounding takes away what the rounding for display added: 231 V at level 0.4 gives 0.4001 and
  // so 0.4. The number of decimals follows the phase voltage itself, not level.
  return RoundToDecimalPlaces(kV >= 0.1 ? 3 : 4, kV * std::sqrt(3.0));
}

int32_t PhaseOfIndex(uint8_t index) { return index == 0 ? 0 : ((index - 1) % 3) + 1; }

int32_t PhaseFromHouseNumber(int32_t number, std::string_view addition) {
  // The letter's place in the alphabet is added to the number: 12 gives phase 3, 12A phase 1 and
  // 12B phase 2. Later characters do not count, and a first one that is no letter adds 0. The
  // 64-bit sum cannot overflow.
  int64_t letter = 0;
  if (!addition.empty()) {
    const char c = addition[0];
    if (c >= 'A' && c <= 'Z') letter = c - 'A' + 1;
    if (c >= 'a' && c <= 'z') letter = c - 'a' + 1;
  }
  // A negative house number has no phase of its own; the remainder is kept in 0..2 so that
  // the result is always a phase.
  const int64_t r = ((static_cast<int64_t>(number) + letter) % 3 + 3) % 3;
  return r == 0 ? 3 : static_cast<int32_t>(r);
}

}  // namespace wexa
