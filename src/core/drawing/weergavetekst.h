// The shared helpers of the label texts: result numbers and powers under a view's decimal
// reduction and unit switch, the display lines of an object's particulars, the sheet lines of
// a node, the first sheet that shows an object, and the comparison of two line lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

struct TView;
struct TKardonObject;
struct TKnooppunt;
struct TNetwerkEigenschappen;
struct TSheet;
class TStringList;

// x with the requested decimals; at the view's reduction level r of 1..3 they drop to aim
// at about five significant digits less r (never more than requested, never below 0). A
// value without a logarithm (infinite or not a number) keeps the requested decimals.
std::string FormatResultValue(int32_t decimals, const TView& view, double x);
// A power held in MVA, MW or Mvar in the display unit: at level 0 as FormatPowerForDisplay;
// at levels 1..3 with 5 - trunc(log10 |x|) - r decimals in MVA (3 - r below 0.0001 MVA or
// for a value that is not a number); kVA keep 0 decimals.
std::string FormatResultPower(const TView& view, double x);
// The unit text, or empty when the view shows powers without their unit.
std::string ResultPowerUnit(std::string_view unit, const TView& view);

// The display lines of an object's particulars: hidden names (OnzichtbareKenmerken) and "//"
// lines are left out, "!" shows the value alone, "!!" forces "name: value".
void AddParticularsLines(const TStringList& particulars, const TNetwerkEigenschappen& properties,
                         TStringList& target);
// One line "Blad <name>" per visible presentation, when the node is visible on more than one.
void AddSheetNameLines(const TKnooppunt& node, TStringList& target);
// The sheet of the object's first visible presentation, or nil.
TSheet* FirstVisibleSheet(const TKardonObject& object);
// Same count and equal lines in order (each "-" removed first when ignoreDashes).
bool SameTextLists(const TStringList& a, const TStringList& b, bool ignoreDashes);

}  // namespace wexa
