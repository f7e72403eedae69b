// The built-in functions of the macro language, the literal readers and the width and
// decimals format that an operand may carry.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/macro/macrowaarde.h"

namespace wexa {

// Limits that keep a macro from exhausting memory; going past them is a message of the run.
inline constexpr std::size_t MacroMaxTextBytes = 1u << 20;  // one text value
inline constexpr int32_t MacroMaxFormatWidth = 1000;        // width and decimals of a format

// What the functions need of the run they are called in.
struct TMacroFunctionContext {
  // State of text file slot 1-9: false when the slot is not open; else eoln and eof.
  std::function<bool(int32_t slot, bool& eoln, bool& eof)> TextFileState;
  // FILEEXISTS; empty where the function is not allowed (text macros).
  std::function<bool(const std::string& name)> FileExists;
  std::mt19937* Random = nullptr;
};

// Calls a built-in function with its evaluated arguments. Error 103 for a wrong number of
// arguments, 91 for the first argument of a wrong kind, 93 for a zero divisor, 143 for an
// argument outside the function's domain or a result that is no finite number, 31 for a
// function not allowed here.
bool CallBuiltinFunction(std::string_view name, const std::vector<TTypedValue>& args, TTypedValue& result,
                         int32_t& error, const TMacroFunctionContext& context);

// Literal readers: error 51 when the text does not read.
double ReadRealLiteral(std::string_view text, int32_t& error);
bool ReadBooleanLiteral(std::string_view text, int32_t& error);
bool ReadSwitchLiteral(std::string_view text, int32_t& error);
bool ReadSupplyLiteral(std::string_view text, int32_t& error);

// Comparison signs: 0 "=", 1 "<>", 2 "<", 3 ">", 4 "<=", 5 ">="; error 61 otherwise.
int32_t ReadComparisonSign(std::string_view text, int32_t& error);

// The column letters of a 1-based column (27 AA, 702 ZZ, 703 AAA).
std::string MacroColumnLetters(int32_t column);

// Applies a width and decimals suffix (-1 = not given) to an evaluated value.
void ApplyMacroFormat(TTypedValue& value, int32_t width, int32_t decimals);

// Rounds halves to even to a 32-bit integer; false when the value does not fit.
bool RoundMacroInt(double x, int32_t& result);

}  // namespace wexa
