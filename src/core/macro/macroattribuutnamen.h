// The attribute-name tables of the macro object model: for every prefix ("NODE.",
// "CABLE.", "OPTIONS." ...) the names it holds and the attribute number each maps to.
#pragma once

#include <cstdint>
#include <string_view>

namespace wexa {

// The id of a full upper-case attribute text "KIND.NAME", or 0 when no table holds it.
int32_t LookUpMacroAttributeId(std::string_view upperText);

// Calls visit(name, number) for every exact name of a kind's table in table order; used by
// the editor's completion list. Kind codes as GetMacroObjectKind gives them.
void ForEachMacroAttributeName(int32_t kindCode, void (*visit)(void* context, std::string_view name, int32_t number),
                               void* context);

// Pseudo-kind codes of the three tables without objects.
inline constexpr int32_t MacroKindSystem = 1001;
inline constexpr int32_t MacroKindOptions = 1002;
inline constexpr int32_t MacroKindNetwork = 1003;

}  // namespace wexa
