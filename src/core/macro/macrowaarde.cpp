/*
 * Wraps model objects and plain data as macro values and turns such values back into text or a
 * colour. A pointer goes in through a MacroRef overload, which stores it untyped next to a kind;
 * MacroObjectValue puts that reference in a value. On the way out MacroValueText picks the form by
 * ValueType and hands objects to DescribeMacroObject, which casts the pointer back by its kind.
 * Kind and pointer must therefore always be set as a pair.
 */
#include "core/macro/macrowaarde.h"

#include <cmath>

#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "platform/numtext.h"

namespace wexa {

namespace {
// A distinct address for the two pseudo-objects, so that two references to them compare equal.
char macrowaardeOptionsTag;
char macrowaardeSystemTag;
}  // namespace

// The pointer is stored as TKardonObject*, the same type that Drawn and DescribeMacroObject cast
// back to; a void pointer must return to the type it came from. Null gives the None reference, so
// every null compares equal to NIL whatever its static type.
TMacroObjectRef MacroRef(TKardonObject* object) {
  return object ? TMacroObjectRef{TMacroObjectKind::Object, object} : TMacroObjectRef{};
}
TMacroObjectRef MacroRef(TNetwerk* network) {
  return network ? TMacroObjectRef{TMacroObjectKind::Network, network} : TMacroObjectRef{};
}
TMacroObjectRef MacroRef(TSheet* sheet) {
  return sheet ? TMacroObjectRef{TMacroObjectKind::Sheet, sheet} : TMacroObjectRef{};
}
TMacroObjectRef MacroRef(TSelectie* selection) {
  return selection ? TMacroObjectRef{TMacroObjectKind::Selection, selection} : TMacroObjectRef{};
}
TMacroObjectRef MacroRef(TGedrag* behaviour) {
  return behaviour ? TMacroObjectRef{TMacroObjectKind::Behaviour, behaviour} : TMacroObjectRef{};
}
TMacroObjectRef MacroRef(TGroei* growth) {
  return growth ? TMacroObjectRef{TMacroObjectKind::Growth, growth} : TMacroObjectRef{};
}
TMacroObjectRef MacroRef(TVariant* variant) {
  return variant ? TMacroObjectRef{TMacroObjectKind::Variant, variant} : TMacroObjectRef{};
}
TMacroObjectRef MacroRef(TScenario* scenario) {
  return scenario ? TMacroObjectRef{TMacroObjectKind::Scenario, scenario} : TMacroObjectRef{};
}
// The pointer is only an identity for comparison: it addresses a single char and must not be cast
// to a model type.
TMacroObjectRef MacroOptionsRef() { return {TMacroObjectKind::Options, &macrowaardeOptionsTag}; }
TMacroObjectRef MacroSystemRef() { return {TMacroObjectKind::System, &macrowaardeSystemTag}; }

TTypedValue MacroBoolValue(bool b) {
  TTypedValue v;
  v.ValueType = vBoolean;
  v.Bool = b;
  return v;
}
TTypedValue MacroRealValue(double x) {
  TTypedValue v;
  v.ValueType = vReal;
  v.Real = x;
  return v;
}
TTypedValue MacroStringValue(std::string s) {
  TTypedValue v;
  v.ValueType = vString;
  v.Txt = std::move(s);
  return v;
}
// Built as a Boolean and then retagged, so the state sits in Bool and only ValueType tells CLOSED
// from TRUE.
TTypedValue MacroSwitchValue(bool closed) {
  TTypedValue v = MacroBoolValue(closed);
  v.ValueType = vSwitch;
  return v;
}
TTypedValue MacroSupplyValue(bool supply) {
  TTypedValue v = MacroBoolValue(supply);
  v.ValueType = vSupply;
  return v;
}
TTypedValue MacroObjectValue(TMacroObjectRef object) {
  TTypedValue v;
  v.ValueType = vObject;
  v.xObject = object;
  return v;
}

// None, Options and System fall to the default and give an empty text.
std::string DescribeMacroObject(const TMacroObjectRef& object) {
  switch (object.Kind) {
    case TMacroObjectKind::Object:
      return DescribeObject(static_cast<const TKardonObject*>(object.Ptr), 4);
    case TMacroObjectKind::Network:
      return static_cast<const TNetwerk*>(object.Ptr)->FileNaam;
    case TMacroObjectKind::Sheet:
      return DescribeSheet(*static_cast<const TSheet*>(object.Ptr));
    case TMacroObjectKind::Selection:
      return DescribeStoredSelection(static_cast<const TSelectie*>(object.Ptr));
    case TMacroObjectKind::Behaviour:
      return DescribeLoadBehaviour(*static_cast<const TGedrag*>(object.Ptr));
    case TMacroObjectKind::Growth:
      return DescribeLoadGrowth(*static_cast<const TGroei*>(object.Ptr));
    case TMacroObjectKind::Variant:
      return DescribeVariant(static_cast<const TVariant*>(object.Ptr));
    case TMacroObjectKind::Scenario:
      return DescribeScenario(static_cast<const TScenario*>(object.Ptr));
    default:
      return {};
  }
}

std::string MacroValueText(const TTypedValue& value) {
  switch (value.ValueType) {
    case vBoolean:
      return value.Bool ? "TRUE" : "FALSE";
    case vReal:
      return FormatGeneral(value.Real);
    case vString:
      return value.Txt;
    case vSwitch:
      return value.Bool ? "CLOSED" : "OPEN";
    case vSupply:
      return value.Bool ? "SUPPLY" : "ABSORB";
    case vObject:
      return DescribeMacroObject(value.xObject);
  }
  return {};
}

// For example, -16.4 becomes 16, then 1, which is grey; 15 wraps to 0, black.
TColor MacroColour(double number) {
  // $00BBGGRR, in the order black, grey, silver, navy, blue, aqua, purple, fuchsia, green,
  // lime, teal, maroon, red, yellow, white.
  static constexpr TColor table[15] = {0x000000, 0x808080, 0xC0C0C0, 0x800000, 0xFF0000,
                                       0xFFFF00, 0x800080, 0xFF00FF, 0x008000, 0x00FF00,
                                       0x808000, 0x000080, 0x0000FF, 0x00FFFF, 0xFFFFFF};
  // Under the default rounding mode a half goes to the even number: 2.5 gives 2, silver.
  double a = std::nearbyint(std::fabs(number));
  // Infinity or NaN would make fmod return NaN, whose conversion to int is undefined; such numbers
  // give black.
  if (!std::isfinite(a)) a = 0;
  // The remainder is taken while still a double, so a number too large for int still lands in 0 to
  // 14.
  const double index = std::fmod(a, 15.0);
  return table[static_cast<int>(index)];
}

}  // namespace wexa
