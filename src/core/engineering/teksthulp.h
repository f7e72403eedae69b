// Text and list helpers of the electrical data: the particulars (free name=value lines) of
// network objects, node names and fields, numbered parts of notes, dated measurement lines
// with units, connection sizes of house connections and a few display texts and voltage
// conversions. All are stateless; nothing here fails on ordinary text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/bijzonderheden.h"
#include "core/model/objectgegevens.h"

namespace wexa {

class TStringList;
struct TKardonObject;
struct TKnooppunt;
struct TAansluiting;
enum TAansluitingSoort : uint8_t;

// ---- Particulars ----
// Names are compared with one leading comment marker ("//", "/", "!!" or "!", tested in this
// order) removed and blanks trimmed, ignoring case unless a function says otherwise. Only lines
// that hold "=" have a name. Reading an object's list and the values under one name is the
// model's (core/model/bijzonderheden.h); what is here builds on it.

// The values of name1, or of name2 when name1 gives none.
std::string GetRemarkValuesByEitherName(const TStringList& particulars, std::string_view name1,
                                        std::string_view name2);
// A line without "=" is added unless the list holds it (ignoring case). A line name=value
// takes the place of every line of that name, or is added at the end when none has it; with a
// blank value every line of that name is deleted.
void SetRemarkLine(TStringList& particulars, std::string_view line);
// Adds text unless the list already holds it (ignoring case), or always when always is set.
void AddUniqueString(TStringList& list, std::string_view text, bool always);

// A particulars name with the length in characters of the longest value seen for it.
struct TRemarkName {
  std::string Naam;
  int32_t MaxLengte{};
  friend bool operator==(const TRemarkName&, const TRemarkName&) = default;
};
using TRemarkNameList = std::vector<TRemarkName>;

// Collects the particulars names (marker removed, trimmed; once each ignoring case, the
// first spelling met) of every object of a kind with particulars, each with its longest
// value. With addressMode only elements are taken, the particulars of their node are read and
// only the names "adres", "huisnummer", "plaats", "postcode" and "straat" count. Lines with
// an empty name are skipped, and with onlyWithValue those with an empty value too. Entries
// already in names are kept and their lengths raised when a longer value is met.
void CollectRemarkNames(const std::vector<TKardonObject*>& objects, TRemarkNameList& names, bool onlyWithValue,
                        bool addressMode);
// Adds to values (unless it holds it already, ignoring case) the value of every particulars
// line of the objects whose name equals name exactly.
void CollectRemarkValuesByName(const std::vector<TKardonObject*>& objects, std::string_view name,
                               TStringList& values);
// The same for every name=value line, whatever its name.
void CollectAllRemarkValues(const std::vector<TKardonObject*>& objects, TStringList& values);

// True when the "zichtbaar" values are exactly "1"; false for kinds without particulars.
bool IsMarkedVisible(const TKardonObject* object);
// The "FP" values, or the "FPLabel" values; empty for kinds without particulars.
std::string GetFPRemarkText(const TKardonObject* object);
// 18 digits starting with "87".
bool IsEANCode(std::string_view text);
// The connection's name when it is an EAN code, else its "EAN" particular values.
std::string HouseConnectionEAN(const TAansluiting& connection);

// ---- Lines and notes ----

// Cuts a list longer than maxLines to maxLines - 1 lines and the line "......"; with keepLast
// the last line survives behind "......". maxLines below 1 (below 2 with keepLast) leaves the
// list as it is.
void TruncateLinesWithEllipsis(TStringList& lines, int32_t maxLines, bool keepLast);
// Appends line to text, with a CR LF between them unless text is empty or ends with one.
void AppendTextLine(std::string& text, std::string_view line);
// Part 0..9 of a text cut by the markers "@d:" (d a digit); the text before the first marker
// is part 0. Throws std::out_of_range for a part outside 0..9.
std::string GetMarkedPartOfText(std::string_view text, int32_t part);

// ---- Node names and fields ----

// As NodeNameText, but "[" + Nr + "]" instead of empty.
std::string NodeNameOrNumberText(const TKnooppunt& node);
// Index from 0 of the first field named text exactly; -1 when none is.
int32_t IndexOfNodeField(const TKnooppunt& node, std::string_view text);
std::string JoinNodeFields(const TKnooppunt& node, std::string_view separator);

// ---- Dates and measured values ----

// A date in the locale's short date format, in one of the first five words, as "year month
// [day]" with a Dutch or English month name (day 15 when missing), or a bare year 2000..2030
// (31 December). False when none applies; date is then left as it was.
bool ParseDateText(std::string_view text, double& date);
// A value with one of the endings " kVA", " kVAm", " MVA", " kvar", " Mvar", " kW", " MW", " A"
// (any case). unitKind: 1 kvar, 2 A, 3 kVA, 4 kW (mega values are given in kilo); 0 and 0 when
// no ending matches.
void ParseValueWithUnit(std::string_view text, double& value, int32_t& unitKind);
// Sorts name=value lines by the date of their name (lines whose name is no date stay put);
// with byUnit lines of equal dates go by unit kind, then value.
void SortDatedValueLines(TStringList& lines, bool byUnit);
// Sorts lines that are dates.
void SortDateLines(TStringList& lines);

// ---- Units ----

bool IsKnownUnitText(std::string_view text);
// "I", "U", "S", "P", "E", "Qt", "Q" or "v" for the units of those quantities; empty otherwise.
std::string GetQuantitySymbolOfUnit(std::string_view unit);
// The unit named between brackets or parentheses in a column name; empty when none is.
std::string FindUnitInName(std::string_view name);

// ---- Connection sizes ----

// 1 single-phase, 3 three-phase, 0 not recognised.
int32_t ConnectionSizeKind(std::string_view text);
// The fuse rating in A named in a connection size; 0 when not recognised.
int32_t ConnectionFuseRating(std::string_view text);

// ---- Display texts and conversions ----

// The time window of a protection stage, times in s ("op", "vanaf" or "van ... tot").
std::string TripTimeText(bool showDuration, double start, double duration);
std::string GetHouseConnectionKindText(TAansluitingSoort kind);
// The charging-point classes by their yearly consumption in kWh, in the order the lists offer
// them, and the name of a yearly consumption (empty for 0, the number and " kWh" for one that
// is no class): the one name every list and text gives a class.
inline constexpr std::array<int32_t, 6> DwellingLoadClasses{280, 770, 854, 1246, 1260, 5000};
std::string DwellingLoadClassText(int32_t V);
// A nominal voltage in kV as shown: from 1 kV the line voltage in V, below it the phase
// voltage in whole volts (from 0.1 kV) or tenths of a volt.
double ConvertKVToDisplayVolts(double U);
// The same with the case chosen by level (kV).
double ConvertKVToDisplayVoltsAtLevel(double U, double level);
// The reverse: a shown voltage in V at level (kV) back to kV.
double ConvertDisplayVoltsToKV(double V, double level);
// 1, 2, 3, 1, 2, 3 ... for 1, 2, 3, 4, 5, 6 ...; 0 for 0.
int32_t PhaseOfIndex(uint8_t index);
// The phase 1..3 proposed for a single-phase inverter at a house number and addition.
int32_t PhaseFromHouseNumber(int32_t number, std::string_view addition);

}  // namespace wexa
