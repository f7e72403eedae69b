// The macro language as text: the command table, comments, splitting a statement into its
// keyword and parameters, the form of an operand, the check of a whole macro with its
// blocks, and the error codes with their messages.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

class TStringList;

// Error codes of the macro language; 0 is no error.
namespace macroerr {
inline constexpr int32_t OnbekendCommando = 10, Haakjes = 11, AantalParameters = 12, VreemdeTekst = 13;
inline constexpr int32_t GeenConditieBijEnd = 21, OnjuisteAfsluiting = 22, NietAfgesloten = 23, GeenIfBijElse = 24,
                         TweedeElse = 25, ProcedureGenest = 27;
inline constexpr int32_t OnbekendeParametersoort = 31, OnbekendAttribuut = 41, OnbekendObjectsoort = 42,
                         ObjectNietGevonden = 45, TekstNaarWaarde = 51, Vergelijkingsteken = 61,
                         OnbekendeVariabele = 71, GetterObjectNietGevonden = 81, NietBeschikbaar = 82,
                         Waardesoort = 91, OperatieVariabele = 92, DelenDoorNul = 93, OperatieAttribuut = 94,
                         ObjecttypeOnbekend = 95, Kabeldeel = 96, Kabelbelasting = 97, OnbekendeWaarde = 98,
                         AttribuutHaakjes = 101, Naamsoort = 102, AantalFunctieParameters = 103,
                         BuitenBereik = 111, EersteParametersoort = 121, AttribuutOngeschikt = 122,
                         Parametersoort = 131;
inline constexpr int32_t Loadflow = 141, WaardeBuitenBereik = 143, Aanraking = 145, Spanningsvastheid = 146,
                         Kortsluiting = 147, MaxIteraties = 151;
inline constexpr int32_t OpslaanNetwerk = 161, OpenenNetwerk = 162, NummerBuitenBereik = 171, GeenStored = 181,
                         OpenenBestand = 190, BestandBestaatNiet = 191, OpenenExcel = 192, IndexBezet = 193,
                         NietGeopend = 194, Werkblad = 195, OpslaanExcel = 196, OnjuisteWaarde = 200,
                         OngeldigFormat = 201, ProcedureBestaatNiet = 210, OpstartenExcel = 220;
}  // namespace macroerr

// The Dutch text of an error code, translated; empty for 0, "onbekende fout" for a code
// the table lacks.
std::string MacroMessageText(int32_t code);

// One row of the command table. Several keywords may share a code.
struct TMacroCommand {
  const char* Keyword;
  int16_t Code;
  int8_t Min;
  int8_t Max;
};
// The rows in the order in which a line is matched against them.
std::span<const TMacroCommand> MacroCommandTable();

// Commands a text macro may use: SETPQS, SET to DIVIDE, the blocks, DEBUG, TEXT,
// TEXTRESULTCOLOR, PROCEDURE and CALL.
bool IsTextMacroCommand(int32_t code);
// Commands that calculate (their run frees every result first).
inline bool IsMacroCalculationCommand(int32_t code) { return code >= 55 && code <= 68; }

// A blank line or a line whose trimmed text begins with "//".
bool IsMacroCommentLine(std::string_view line);
// One flag per line: the lines from one beginning with "(*" through the first ending with "*)".
std::vector<bool> MarkMacroBlockComments(const TStringList& lines);
// Cuts the line before a "//" that stands outside apostrophes.
void StripLineComment(std::string& line);
// Round brackets outside apostrophes balance and never close before they open.
bool HasBalancedBrackets(std::string_view text);

// A parsed statement: its code, trimmed parameter texts, error (0, 10, 11, 12 or 13) and the
// 1-based column of the line where the fault lies (or where the statement starts).
struct TMacroStatement {
  int32_t Code = -1;
  std::vector<std::string> Params;
  int32_t Error = 0;
  int32_t Column = 1;
};
TMacroStatement ParseMacroStatement(std::string_view line);

// Splits a parameter text at the commas outside apostrophes, round and square brackets;
// every part trimmed. When apostrophes or brackets are still open at the end, the last
// part is dropped. An empty text gives no parts.
std::vector<std::string> SplitMacroParameters(std::string_view inside);

// The form of an operand.
enum TOperandKind : uint8_t {
  opSwitch = 0,
  opSupply = 1,
  opBoolean = 2,
  opReal = 3,
  opString = 4,
  opObjectAttribute = 5,
  opObject = 6,
  opVariableAttribute = 7,
  opVariable = 8,
  opFunction = 9,
  opNil = 10,
};
TOperandKind ClassifyMacroOperand(std::string_view operand, int32_t& error);

// A number as the standard decimal reading takes it: point as separator, optional sign and
// exponent, nothing else; no infinities.
bool ReadMacroNumber(std::string_view text, double& value);

// Whether a name (trimmed, any case) is a built-in function; the family number 1-16 or 0.
int32_t MacroFunctionFamily(std::string_view name);
inline bool IsMacroFunctionName(std::string_view name) { return MacroFunctionFamily(name) != 0; }

// Object kind names and codes: 1 OBJECT, 10 NODE, 20-29 branches, 30-46 elements,
// 50-56 secondaries, 60-65 the shared kinds. 0 when the name is unknown.
int32_t GetMacroObjectKind(std::string_view name);
inline bool IsObjectKindName(std::string_view name) { return GetMacroObjectKind(name) != 0; }
// The kind name of a code, empty when none.
const char* MacroObjectKindName(int32_t code);

// One block of a macro text, as the check records it. Lines count from 0; 0 marks a
// missing ELSE or END (an opening line always comes first).
enum TCondition : uint8_t { condIf, condWhile, condRepeat, condFor, condLoop, condProcedure };
struct TConditional {
  TCondition Condition = condIf;
  std::string Naam;
  int32_t Beginregel = 0;
  int32_t Midregel = 0;
  int32_t Eindregel = 0;
};

// Where a message of a check or a run points: 1-based line and column.
struct TMacroFault {
  int32_t Line = 0;
  int32_t Column = 1;
};

// The check of a whole macro before it runs: statement form, parameter counts and blocks.
// Adds one message per fault to messages (and its place to faults when given) and the
// blocks it opens to constructs; disallowed tells whether a known command outside the
// text-macro set occurs. True when no message was added.
bool CheckMacroSyntax(const TStringList& lines, bool& disallowed, TStringList& messages,
                      std::vector<TConditional>& constructs, std::vector<TMacroFault>* faults = nullptr);

// The message forms: "<text> in regel <n>: <line>", "<text> van regel <n>: <line>" and
// "<text> in uitvoering van regel <n>: <line>" (n counts from 1).
std::string MacroLineMessage(int32_t code, const char* where, int32_t lineIndex, std::string_view line);

}  // namespace wexa
