// What the branch, element and secondary sections of a network file share: the carrier's
// presentation on a sheet, type names with their library lookup, references to patterns and
// growths, ordinals of enumerations, and the optional fields that follow the fixed fields of
// a record (older files end their records before them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fileformat/loadutils.h"
#include "platform/utf8.h"

namespace wexa {

class TNetwerkSchrijver;
struct TKardonObject;
struct TKnooppunt;
struct TKardonObjectPresentatie;
struct TSheet;
struct TPatroon;
struct TGroei;
struct THarmonischenType;
struct TRendementType;
struct TKabeltype;
struct TPCurve;
struct TQregeling;

// The object's presentation on the sheet: the first one visible there, else the first one
// present there, else any one on that sheet; nil without a sheet and when none lies there.
TKardonObjectPresentatie* FindPresentationOnSheetForRead(const TKardonObject* object, const TSheet* sheet);

// An empty name and a name of exactly two double quotes stand for no type: they look
// nothing up in the library.
bool IsNoTypeName(std::string_view name);

// A type name with its library lookup: the field, cut to maxChars characters, becomes the
// type's name; unless it stands for no type, the library type that find(name) gives is
// copied whole over the type. True when the library held it.
template <class T, class Find, class Copy>
bool LookUpTypeName(T& type, std::string_view field, std::size_t maxChars, Find&& find, Copy copy) {
  type.Naam = Utf8Left(field, maxChars);
  if (IsNoTypeName(type.Naam)) return false;
  const auto* library = find(std::string_view(type.Naam));
  if (library == nullptr) return false;
  copy(*library, type);
  return true;
}

// The same for a lookup at a node voltage, find(name, Unom): without a node nothing is
// looked up.
template <class T, class Node, class Find, class Copy>
bool LookUpTypeNameAtNode(T& type, std::string_view field, std::size_t maxChars, const Node* node, Find&& find,
                          Copy copy) {
  return LookUpTypeName(
      type, field, maxChars,
      [&](std::string_view name) { return node != nullptr ? find(name, node->Unom) : nullptr; }, copy);
}

// A pattern or growth written as its number; none is written as 0, the built-in default
// pattern and growth, which is what the data checks give a missing reference.
void WritePatternReference(TNetwerkSchrijver& out, const TPatroon* pattern);
void WriteGrowthReference(TNetwerkSchrijver& out, const TGroei* growth);

// An ordinal of an enumeration of count values. A value outside 0..count-1 is no value the
// program writes: it sets invalid (the object is refused) and gives 0.
uint8_t ReadOrdinal(TVeldLezer& fields, uint8_t count, bool& invalid);

// Fields that follow the fixed fields of a record. A record that ends before such a field
// (every file of an older writer does) leaves the value as it is; a field that is there
// but does not convert sets invalid as a fixed field does.
bool HasFurtherFields(const TVeldLezer& fields);
// The number of fields left on the line, the reader's place unchanged.
int32_t CountFurtherFields(const TVeldLezer& fields);
void ReadFurtherFlag(TVeldLezer& fields, bool& value, bool& invalid);
void ReadFurtherSmallInt(TVeldLezer& fields, int16_t& value, bool& invalid);
void ReadFurtherReal(TVeldLezer& fields, double& value, bool& invalid);

// The values of a cable type that its type record leaves to the library of the type's name
// (R, X, TanDelta, R0, X0, Loopsnelheid). They follow the record that names the type, and
// they are taken only when the library did not know the name, so that a cable of a type
// the library lacks keeps its impedance.
void WriteCableTypeLibraryValues(TNetwerkSchrijver& out, const TKabeltype& type);
// (Read only in the versions that hold them.)
void ReadCableTypeLibraryValues(int32_t version, TVeldLezer& fields, TKabeltype& type, bool foundInLibrary,
                                bool& invalid);

// The look of a presentation that branch, element and secondary presentations share, in
// their file order: colour, size, width, style, text colour, text size, font, text style,
// no text, text upside down. The style is read back, so that what the user chose stays.
// Branch and secondary presentations write two blanks behind the style.
void ReadPresentationLook(int32_t version, TVeldLezer& fields, TKardonObjectPresentatie& presentation,
                          bool& invalid);
// The parts of it as the version holds them: the line style (an integer of no meaning in
// W7.3 and W7.4); the text size alone in W7.0 and the font before it in W7.1 (with the
// text colour first where earlyTextColour), colour, size, font and style from W7.2 on; the
// hidden flag and, from W7.1 on, the upside-down flag; the note's place from W7.2 on.
void ReadLineStyleOfVersion(int32_t version, TVeldLezer& fields, TKardonObjectPresentatie& presentation,
                            bool& invalid);
void ReadTextStyleOfVersion(int32_t version, TVeldLezer& fields, TKardonObjectPresentatie& presentation,
                            bool& invalid, bool earlyTextColour = false);
void ReadTextFlags(int32_t version, TVeldLezer& fields, TKardonObjectPresentatie& presentation, bool& invalid);
void ReadNoteOffsets(int32_t version, TVeldLezer& fields, int32_t& x, int32_t& y, bool& invalid);
void WritePresentationLook(TNetwerkSchrijver& out, const TKardonObjectPresentatie& presentation,
                           bool twoBlanksAfterStyle);

// Inverter controls: the active-power control (tactic and five points of input and output)
// and the reactive-power control (tactic, power factor, no-P-no-Q and five points).
void ReadActivePowerControl(TVeldLezer& fields, int8_t& tactic, TPCurve& curve, bool& invalid);
void WriteActivePowerControl(TNetwerkSchrijver& out, int8_t tactic, const TPCurve& curve);
// A battery's capacity and C-rate; W7.5 holds a real of no meaning before the capacity and
// no C-rate, which then keeps its value.
void ReadCapacityAndCRate(int32_t version, TVeldLezer& fields, double& capacity, double& cRate, bool& invalid);
// The curve's outputs are held in per unit of the inverter's Pnom; the versions before the
// current one hold them in MW (times pnom), and read back with a Pnom of 0 they are 0.
// Before W7.7 only the tactic and Cosref.
void ReadReactivePowerControl(TVeldLezer& fields, TQregeling& control, bool& invalid, double pnom, int32_t version);
void WriteReactivePowerControl(TNetwerkSchrijver& out, const TQregeling& control, double pnom);

// The harmonic spectrum record: the percentages of the orders 2 to the version's highest
// (HighestHarmonicOrder), then their angles; the orders above keep what they held.
void ReadHarmonicSpectrumRecord(TVeldLezer& fields, THarmonischenType& type, bool& invalid, int32_t version);
void WriteHarmonicSpectrumRecord(TNetwerkSchrijver& out, const THarmonischenType& type);
// The spectrum as the record "#3" of an element, written only when one of its values is not 0.
void WriteHarmonicSpectrumLine(TNetwerkSchrijver& out, const THarmonischenType& type);
// The efficiency curve record: the five points as pairs of input and output.
void ReadEfficiencyCurveRecord(TVeldLezer& fields, TRendementType& type, bool& invalid);
void WriteEfficiencyCurveRecord(TNetwerkSchrijver& out, const TRendementType& type);

// Before the short-circuit power, a source's record held its short-circuit current in kA:
// S = sqrt(3) U I, with U the nominal voltage of the source's node. Both work in extended
// precision and round once, as those files were written; without a node or a voltage the
// current is 0 rather than a division by 0.
double ShortCircuitPowerFromCurrent(double currentKA, const TKnooppunt* node);
double ShortCircuitCurrentFromPower(double powerMVA, const TKnooppunt* node);

// The set point and band of a voltage control held as its lower and upper regulation
// voltages: the set point midway, the band their difference.
void RegulationFromVoltages(double lower, double upper, double& uset, double& uband);

}  // namespace wexa
