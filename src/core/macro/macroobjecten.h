// The object model of the macro language: object kinds and how a macro finds an object
// by name, attribute names and their ids (the kind code times 1000 plus the attribute's
// number), and the getter that reads an attribute of an object as a macro value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/macro/macrowaarde.h"
#include "core/model/berekening.h"

namespace wexa {

struct TCalculationOptions;
struct TOptions;

// The unit in which a macro sees powers: 0 mega, 1 kilo (the start of every run), 2 unit.
inline constexpr int32_t MacroUnitMega = 0;
inline constexpr int32_t MacroUnitKilo = 1;
inline constexpr int32_t MacroUnitBase = 2;

// A stored power (MW, Mvar, MVA) in the macro's unit, rounded (3 decimals in mega, whole
// numbers otherwise) when asked.
double ScaleMacroPower(int32_t unit, bool round, double stored);
// A power a macro writes, in the stored unit.
double PowerFromMacroUnit(int32_t unit, double value);
// A type voltage in kV as volts: from 1 kV the line voltage, below it the phase voltage.
double TypeVoltageToVolts(double kV);

// What the getter reads besides the object.
struct TMacroGetContext {
  TNetwerk* Network = nullptr;
  const TCalculationOptions* Options = nullptr;  // the run's calculation options
  const TOptions* ProgramOptions = nullptr;       // folders and type library of the program
  const TSheet* Sheet = nullptr;                  // the run's copy of the current sheet
  TBerekening Kind = bGeen;                       // the calculation kind results are read of
  int32_t PowerUnit = MacroUnitKilo;
};

// Branch and element names: "name", or "name:node-node" / "name:node=node" (either order)
// for branches, "name:node" for elements, "name:a-b-c" / "name:a=b=c" for three-winding
// transformers.
bool MatchBranchName(const TTak& branch, std::string_view name);
bool MatchThreeWindingTransformerName(const TDwTrafo& transformer, std::string_view name);
bool MatchElementName(const TElement& element, std::string_view name);
TTak* FindBranchByKindAndName(const TNetwerk& network, uint8_t branchKind, std::string_view name);
TDwTrafo* FindThreeWindingTransformerByName(const TNetwerk& network, std::string_view name);
TElement* FindElementByKindAndName(const TNetwerk& network, uint8_t elementKind, std::string_view name);
TSecundair* FindSecondaryByKindAndName(const TNetwerk& network, uint8_t secondaryKind, std::string_view name);

// The model kind codes of a macro kind code: branch kind of 21-26, element kind of 31-46,
// secondary kind of 51-56; 0 when the code is of another group.
uint8_t MacroBranchKind(int32_t kindCode);
uint8_t MacroElementKind(int32_t kindCode);
uint8_t MacroSecondaryKind(int32_t kindCode);
// The macro kind code of a drawn object (10 node, 21-26 by branch kind, 29, 31-46, 51-56);
// 0 for texts, frames, legends and nil.
int32_t MacroKindOfObject(const TKardonObject* object);
// Whether a drawn object belongs to a macro kind, the group kinds OBJECT, BRANCH, ELEMENT
// and SECONDARY included.
bool IsObjectOfMacroKind(const TKardonObject* object, int32_t kindCode);

// Finds the object of a kind by its name (exact); error 42 for an unknown kind, 45 when
// nothing is found or the kind has no lookup.
bool FindMacroObject(const TNetwerk& network, std::string_view kind, std::string_view name, TMacroObjectRef& object,
                     int32_t& error);

// The id of "KIND.ATTRIBUTE" (any case); 0 and error 41 when no table holds it.
int32_t GetAttributeId(std::string_view text, int32_t& error);
// The id of an attribute of an object: the prefix of the object's own class before it.
int32_t GetObjectAttributeId(std::string_view attribute, const TMacroObjectRef& object, int32_t& error);

// Reads attribute id of the object (or, without an object, of the object of the id's kind
// named name). Error 81 when there is no such object or the id has no value, 82 when the
// result it reads is not present; the value is untouched on failure.
bool GetAttributeValue(const TMacroGetContext& context, int32_t id, const std::string* name,
                       const TMacroObjectRef& object, TTypedValue& value, int32_t& error);

// The macro result keyword of a calculation kind ("LF", "LS" ...), "NO" when the set does
// not hold it.
std::string GetMacroResultKeyword(TBerekeningSet results, TBerekening kind);

}  // namespace wexa
