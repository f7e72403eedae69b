// Macro values: the six kinds a macro operand can have, the reference an object value
// holds, their text forms and the fifteen colours that a colour number picks.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/kardonobject.h"

namespace wexa {

struct TOptions;

enum TValueType : uint8_t { vBoolean, vReal, vString, vSwitch, vSupply, vObject };

// What an object value refers to. The value never owns it.
enum class TMacroObjectKind : uint8_t {
  None,       // NIL
  Object,     // a drawn network object (TKardonObject)
  Network,    // TNetwerk
  Sheet,      // TSheet
  Selection,  // TSelectie
  Behaviour,  // TGedrag
  Growth,     // TGroei
  Variant,    // TVariant
  Scenario,   // TScenario
  Options,    // the program options (the run's calculation options serve its attributes)
  System,     // the program environment
};

struct TMacroObjectRef {
  TMacroObjectKind Kind = TMacroObjectKind::None;
  void* Ptr = nullptr;

  bool IsNone() const { return Kind == TMacroObjectKind::None; }
  TKardonObject* Drawn() const {
    return Kind == TMacroObjectKind::Object ? static_cast<TKardonObject*>(Ptr) : nullptr;
  }
  friend bool operator==(const TMacroObjectRef&, const TMacroObjectRef&) = default;
};

TMacroObjectRef MacroRef(TKardonObject* object);
TMacroObjectRef MacroRef(TNetwerk* network);
TMacroObjectRef MacroRef(TSheet* sheet);
TMacroObjectRef MacroRef(TSelectie* selection);
TMacroObjectRef MacroRef(TGedrag* behaviour);
TMacroObjectRef MacroRef(TGroei* growth);
TMacroObjectRef MacroRef(TVariant* variant);
TMacroObjectRef MacroRef(TScenario* scenario);
TMacroObjectRef MacroOptionsRef();
TMacroObjectRef MacroSystemRef();

// One macro value, copied by value. Bool carries vBoolean, vSwitch (true closed) and
// vSupply (true supply).
struct TTypedValue {
  TValueType ValueType = vReal;
  bool Bool = false;
  double Real = 0.0;
  std::string Txt;
  TMacroObjectRef xObject;
};

TTypedValue MacroBoolValue(bool b);
TTypedValue MacroRealValue(double x);
TTypedValue MacroStringValue(std::string s);
TTypedValue MacroSwitchValue(bool closed);
TTypedValue MacroSupplyValue(bool supply);
TTypedValue MacroObjectValue(TMacroObjectRef object);

// The text of an object value: a drawn object its kind word and name with a capital first
// letter, the shared objects their descriptions, a network its file name; empty otherwise.
std::string DescribeMacroObject(const TMacroObjectRef& object);
// The text form of a value: TRUE/FALSE, the general number text in the locale's format,
// the text itself, CLOSED/OPEN, SUPPLY/ABSORB, the object's description.
std::string MacroValueText(const TTypedValue& value);

// The colour of a colour number: its absolute value, rounded, modulo 15.
TColor MacroColour(double number);

}  // namespace wexa
