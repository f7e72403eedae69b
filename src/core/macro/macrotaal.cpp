/*
 * Splits macro lines into a command and its parameters, classifies operands and checks the block
 * structure of a whole macro. The constant tables of commands, kinds and functions drive the
 * lookups, and no state is kept between calls. CheckMacroSyntax marks block comments first, parses
 * each remaining line with ParseMacroStatement and then tracks open constructs on a stack. Faults
 * travel as numeric codes and become text only in MacroMessageText, while columns count from 1 in
 * the line as written.
 */
#include "core/macro/macrotaal.h"

#include <charconv>
#include <cmath>

#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Each row gives keyword, code, minimum and maximum number of parameters. Several keywords may
// share a code, as IEC and IEC909 share 56. The order of the rows does not matter, because the
// parser also checks the character after the keyword. Codes are used as bare numbers in
// IsTextMacroCommand and CheckMacroSyntax, so renumbering a row means changing those too.
constexpr TMacroCommand macrotaalCommands[] = {
    {"ADDSHEETS", 31, 1, 2},          {"SETPQS", 0, 1, 1},
    {"SETSELECTION", 1, 2, 2},        {"ADDSELECTION", 2, 2, 2},
    {"MULTIPLYSELECTION", 3, 2, 2},   {"SUBTRACTSELECTION", 4, 2, 2},
    {"DIVIDESELECTION", 5, 2, 2},     {"FORSELECTION", 11, 2, 2},
    {"SET", 6, 2, 2},                 {"ADD", 7, 2, 2},
    {"MULTIPLY", 8, 2, 2},            {"SUBTRACT", 9, 2, 2},
    {"DIVIDE", 10, 2, 2},             {"FOR", 12, 2, 2},
    {"WHILE", 13, 3, 3},              {"IF", 14, 3, 3},
    {"ELSE", 15, 0, 0},               {"REPEAT", 16, 0, 0},
    {"UNTIL", 17, 3, 3},              {"LOOP", 19, 4, 4},
    {"LOADFLOW", 55, 0, 8},           {"IEC", 56, 4, 4},
    {"IEC909", 56, 4, 4},             {"IEC60909", 57, 4, 4},
    {"FAULT", 58, 5, 5},              {"PROTECTION", 60, 5, 5},
    {"RELIABILITY", 59, 3, 3},        {"SIMULATION", 61, 4, 4},
    {"SELECTIVITY", 62, 2, 2},        {"RIPPLE", 63, 0, 0},
    {"FAILUREANALYSIS", 64, 0, 6},    {"NETLOAD", 65, 4, 4},
    {"EARTHING", 66, 2, 2},           {"SHORTCIRCUIT", 67, 3, 3},
    {"VOLTAGEDIP", 68, 2, 2},         {"TRACE", 69, 2, 3},
    {"ROUTE", 70, 2, 2},              {"FEEDING", 71, 1, 1},
    {"DIRECTION", 72, 1, 2},          {"TEXTRESULTCOLOR", 43, 1, 1},
    {"TEXT", 42, 0, 100},             {"DEBUG", 41, 0, 100},
    {"WRITE", 21, 5, 5},              {"READ", 22, 5, 5},
    {"TITLE", 20, 3, 3},              {"BOLD", 23, 6, 6},
    {"FONTCOLOR", 25, 7, 7},          {"BACKCOLOR", 27, 7, 7},
    {"BORDER", 28, 6, 6},             {"MERGE", 29, 6, 6},
    {"ALIGN", 26, 7, 7},              {"FIT", 24, 6, 6},
    {"ADDFORMATCONDITION", 30, 11, 11}, {"COPY", 32, 9, 9},
    {"PUT", 37, 9, 9},                {"GET", 38, 9, 9},
    {"GETTITLE", 33, 3, 3},           {"GETSHEETS", 34, 2, 2},
    {"CLEARSHEET", 35, 2, 2},         {"SETSCREENUPDATING", 36, 1, 1},
    {"END", 18, 0, 0},                {"OPENNETWORK", 51, 1, 1},
    {"SHOWNETWORK", 50, 0, 1},        {"SAVENETWORK", 47, 1, 1},
    {"RESTORENETWORK", 49, 1, 1},     {"STORENETWORK", 48, 1, 1},
    {"EXPORTNETWORK", 52, 1, 1},      {"OPEN", 44, 2, 2},
    {"CLOSE", 45, 1, 1},              {"SAVEAS", 46, 2, 2},
    {"INPUT", 53, 2, 2},              {"STORE", 39, 4, 4},
    {"RESTORE", 40, 4, 4},            {"TFOPENFORREAD", 73, 3, 3},
    {"TFOPENFORWRITE", 74, 3, 3},     {"TFREAD", 75, 0, 100},
    {"TFREADLN", 76, 0, 100},         {"TFWRITE", 77, 0, 100},
    {"TFWRITELN", 78, 0, 100},        {"TFCLOSE", 79, 1, 1},
    {"VIEW", 80, 1, 100},             {"VIEWCOLOR", 81, 2, 2},
    {"PROCEDURE", 82, 1, 1},          {"CALL", 83, 1, 1},
    {"ADDSELECTEDTOSELECTION", 54, 1, 1},
};
// Catches a row lost or added by accident; the number must be changed together with the table.
static_assert(std::size(macrotaalCommands) == 85);

struct TMacroKindName {
  const char* Name;
  int32_t Code;
};
// The codes are unique, which lets MacroObjectKindName turn a code back into one name. The
// completion rules test ranges of these numbers, so a new kind must get a code in the range of its
// group.
constexpr TMacroKindName macrotaalKinds[] = {
    {"OBJECT", 1},           {"NODE", 10},          {"BRANCH", 20},        {"LINK", 21},
    {"LINE", 22},            {"REACTANCECOIL", 23}, {"TRANSFORMER", 24},   {"SPECIALTRANSFORMER", 25},
    {"CABLE", 26},           {"3WTRANSFORMER", 29}, {"ELEMENT", 30},       {"SOURCE", 31},
    {"SYNGEN", 32},          {"SYNMOT", 33},        {"ASYNGEN", 34},       {"ASYNMOT", 35},
    {"ASYNMOTGROUP", 36},    {"LOAD", 37},          {"TRANSFORMERLOAD", 38}, {"CAPACITOR", 39},
    {"COIL", 40},            {"ZIGZAGCOIL", 41},    {"WINDTURBINE", 42},   {"HOME", 44},
    {"ACCU", 45},            {"PV", 46},            {"SECONDARY", 50},     {"SWITCH", 51},
    {"FUSE", 52},            {"BREAKER", 53},       {"INDICATOR", 54},     {"MEASUREFIELD", 56},
    {"LOADBEHAVIOUR", 60},   {"LOADGROWTH", 61},    {"SELECTION", 62},     {"SHEET", 63},
    {"VARIANT", 64},         {"SCENARIO", 65},
};
static_assert(std::size(macrotaalKinds) == 38);

// Family starts at 1, since MacroFunctionFamily returns 0 for a name that is not in the table.
struct TMacroFunctionName {
  const char* Name;
  int8_t Family;
};
constexpr TMacroFunctionName macrotaalFunctions[] = {
    {"ABS", 1},       {"ARCCOS", 1},    {"ARCSIN", 1},     {"ARCTAN", 1},   {"CEIL", 1},     {"COS", 1},
    {"EXP", 1},       {"RAD", 1},       {"GRAD", 1},       {"FLOOR", 1},    {"FRAC", 1},     {"LN", 1},
    {"LOG10", 1},     {"LOG2", 1},      {"PIF", 1},        {"ROUND", 1},    {"SIGN", 1},     {"SIN", 1},
    {"SQR", 1},       {"SQRT", 1},      {"TRUNC", 1},      {"TAN", 1},      {"NEG", 1},      {"RANDOM", 1},
    {"CHR", 2},       {"REALTOSTR", 2}, {"TFEOLN", 3},     {"TFEOF", 3},    {"MAX", 4},      {"MIN", 4},
    {"MID", 4},       {"DIF", 4},       {"POWER", 4},      {"DIV", 4},      {"MOD", 4},      {"SUM", 4},
    {"DIFFERENCE", 4}, {"PRODUCT", 4},  {"QUOTIENT", 4},   {"CELL", 5},     {"GT", 6},       {"GE", 6},
    {"LT", 6},        {"LE", 6},        {"EQ", 6},         {"NE", 6},       {"RANGE", 7},    {"UPPERCASE", 8},
    {"LOWERCASE", 8}, {"TRIM", 8},      {"LEFTSTR", 9},    {"RIGHTSTR", 9}, {"MIDSTR", 10},  {"LENGTH", 11},
    {"ASC", 11},      {"FILEEXISTS", 12}, {"ISREAL", 12},  {"POS", 13},     {"REPLACESTR", 14}, {"NOT", 15},
    {"AND", 16},      {"OR", 16},       {"XOR", 16},
};

// A tab is deliberately not a space here, so a tab between keyword and bracket is reported as
// stray text.
bool MacroIsSpace(char c) { return c == ' '; }

// The 1-based column of the first character that is not a space or control character.
int32_t FirstTextColumn(std::string_view line) {
  // The cast keeps bytes of 128 and higher, as in UTF-8 text, from counting as negative and being
  // skipped on platforms where char is signed. Two spaces before SET give 3, an empty line gives
  // 1, and a line of blanks gives its length plus 1.
  std::size_t i = 0;
  while (i < line.size() && static_cast<unsigned char>(line[i]) <= 32) ++i;
  return static_cast<int32_t>(i) + 1;
}

// Where brackets first go wrong (0-based), or npos when they balance.
std::size_t BracketFaultPosition(std::string_view text) {
  // Brackets between quotes are ignored. A doubled quote inside a text flips the flag twice and so
  // leaves it as it was.
  bool inText = false;
  int depth = 0;
  std::size_t firstOpen = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') {
      inText = !inText;
    } else if (!inText && c == '(') {
      // Remembers the opening bracket of the outermost group that is open now. In "(a)(b" the
      // first group closes, so the reported position is 3 and not 0.
      if (depth == 0) firstOpen = i;
      ++depth;
    } else if (!inText && c == ')') {
      // A closing bracket too many is the fault itself and ends the search, so depth is never
      // negative when the loop goes on.
      if (--depth < 0) return i;
    }
  }
  return depth == 0 ? std::string_view::npos : firstOpen;
}

}  // namespace

// Several codes can share one text. The Dutch text is the key that is passed to Vertaal, so
// changing its wording also changes what is looked up there.
std::string MacroMessageText(int32_t code) {
  const char* text = nullptr;
  switch (code) {
    // Returns before the translation, because text is still null here.
    case 0: return {};
    case 10: text = "onbekend commando"; break;
    case 11: text = "fout met haakjes"; break;
    case 12: text = "onjuist aantal parameters"; break;
    case 13: text = "vreemde tekst"; break;
    case 21: text = "geen conditie of procedure bij end"; break;
    case 22: text = "onjuiste afsluiting"; break;
    case 23: text = "conditie of procedure niet afgesloten"; break;
    case 24: text = "geen if bij else"; break;
    case 25: text = "tweede else"; break;
    case 27: text = "proceduredefinitie in loop of genest"; break;
    case 31: text = "onbekende parametersoort"; break;
    case 41: text = "onbekend attribuut"; break;
    case 42: text = "onbekend objectsoort"; break;
    case 45: case 81: text = "object niet gevonden"; break;
    case 51: text = "onjuiste tekst-naar-waarde-conversie"; break;
    case 61: text = "onjuist vergelijkingsteken"; break;
    case 71: text = "onbekende variabele"; break;
    case 82: text = "attribuutwaarde niet beschikbaar"; break;
    case 91: text = "onjuiste waardesoort"; break;
    case 92: text = "ongeschikte operatie voor variabele"; break;
    case 93: text = "delen door nul"; break;
    case 94: text = "ongeschikte operatie voor attribuut"; break;
    case 95: text = "objecttype onbekend"; break;
    case 96: text = "onjuist kabeldeel"; break;
    case 97: text = "onjuiste kabelbelasting"; break;
    case 98: text = "onbekende waarde"; break;
    case 101: text = "fout met attribuuthaakjes"; break;
    case 102: text = "onjuiste naamsoort"; break;
    case 103: text = "onjuist aantal parameters in functie"; break;
    case 111: text = "attribuutwaarde buiten bereik"; break;
    case 121: text = "onjuiste eerste parametersoort"; break;
    case 122: text = "attribuut ongeschikt voor operatie"; break;
    case 131: text = "onjuiste parametersoort"; break;
    case 141: text = "fout in loadflow"; break;
    case 142: text = "onjuiste specifieke parameter"; break;
    case 143: text = "waarde buiten bereik"; break;
    case 144: text = "fout in IEC-berekening"; break;
    case 145: text = "fout in aanrakingsveiligheidberekening"; break;
    case 146: text = "fout in spanningsvastheidberekening"; break;
    case 147: text = "fout in kortsluitberekening"; break;
    case 148: case 155: text = "fout in storingsanalyse"; break;
    case 149: text = "juiste berekening niet eerst uitgevoerd"; break;
    case 150: text = "fout in betrouwbaarheidsberekening"; break;
    case 151: text = "maximaal aantal iteraties (optie)"; break;
    case 152: case 154: text = "fout in beveiligingsberekening"; break;
    case 153: text = "fout in toonfrequentberekening"; break;
    case 161: text = "fout bij opslaan netwerk"; break;
    case 162: text = "fout bij openen netwerk"; break;
    case 171: text = "nummer buiten bereik"; break;
    case 181: text = "geen stored netwerk"; break;
    case 190: text = "fout bij openen van bestand"; break;
    case 191: text = "bestand bestaat niet"; break;
    case 192: text = "fout bij openen van Excel-bestand"; break;
    case 193: text = "index bezet"; break;
    case 194: text = "bestand niet geopend"; break;
    case 195: text = "onjuist werkblad"; break;
    case 196: text = "fout bij opslaan van Excel-bestand"; break;
    case 200: text = "onjuiste waarde"; break;
    case 201: text = "ongeldig format"; break;
    case 210: text = "procedure bestaat niet"; break;
    case 220: text = "fout bij opstarten van Excel"; break;
    // Gives every unlisted code a text, so Vertaal is not called with a null pointer.
    default: text = "onbekende fout"; break;
  }
  return Vertaal(text);
}

// The span points into a constant table with static lifetime, so callers may keep it.
std::span<const TMacroCommand> MacroCommandTable() { return macrotaalCommands; }

// The ranges cover SETPQS (0), SET up to LOOP (6 to 19), DEBUG, TEXT and TEXTRESULTCOLOR (41 to
// 43), PROCEDURE (82) and CALL (83). The selection commands 1 to 5 fall outside, as does -1 for an
// unknown command. CheckMacroSyntax sets its disallowed flag for a recognised command that is not
// in this set.
bool IsTextMacroCommand(int32_t code) {
  return code == 0 || (code >= 6 && code <= 19) || (code >= 41 && code <= 43) || code == 82 || code == 83;
}

// Blank lines count as comment too, so callers can skip both with one test. A comment that follows
// a command does not count; StripLineComment handles that one.
bool IsMacroCommentLine(std::string_view line) {
  const std::string t = Trim(line);
  return t.empty() || t.starts_with("//");
}

// Works on whole lines: a block opens only at the start of a trimmed line and closes only at the
// end of one. A "(*" further on in a line therefore opens nothing. A block that is never closed
// marks all lines down to the last.
std::vector<bool> MarkMacroBlockComments(const TStringList& lines) {
  std::vector<bool> marks(static_cast<std::size_t>(lines.Count()), false);
  bool inBlock = false;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string t = Trim(lines[i]);
    // The order of these three steps matters. Opening before marking and closing after it means
    // that the lines with the delimiters are marked as well, also when both stand on one line.
    if (t.starts_with("(*")) inBlock = true;
    if (inBlock) marks[static_cast<std::size_t>(i)] = true;
    if (t.size() >= 2 && t.ends_with("*)")) inBlock = false;
  }
  return marks;
}

// Cuts the line at the first double slash outside quotes, so "END // klaar" becomes "END " and
// TEXT('a//b') stays whole. Only the tail is removed, which keeps columns in the rest of the line
// valid.
void StripLineComment(std::string& line) {
  if (line.size() < 2) return;
  bool inText = false;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\'') {
      inText = !inText;
    } else if (!inText && c == '/' && line[i - 1] == '/') {
      // i is at the second slash, so the cut starts one position earlier.
      line.erase(i - 1);
      return;
    }
  }
}

// Looks at round brackets only; square brackets and an unclosed quote do not make the result false
// by themselves.
bool HasBalancedBrackets(std::string_view text) { return BracketFaultPosition(text) == std::string_view::npos; }

// Splits at commas that stand outside quotes and both sorts of brackets. "'a,b', MAX(1,2), c"
// gives three parameters: 'a,b' with its quotes, MAX(1,2) and c.
std::vector<std::string> SplitMacroParameters(std::string_view inside) {
  std::vector<std::string> params;
  // Nothing between the brackets means no parameters, while a single space gives one empty
  // parameter. "END()" therefore passes with its maximum of 0 and "END( )" does not.
  if (inside.empty()) return params;
  bool inText = false;
  int round = 0;
  int square = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const char c = inside[i];
    if (c == '\'') {
      inText = !inText;
    } else if (!inText) {
      if (c == '(') ++round;
      else if (c == ')') --round;
      else if (c == '[') ++square;
      else if (c == ']') --square;
      else if (c == ',' && round == 0 && square == 0) {
        // Empty pieces are kept, so "a,,b" counts as three parameters and positions do not shift.
        params.push_back(Trim(inside.substr(start, i - start)));
        start = i + 1;
      }
    }
  }
  // The last piece is dropped while a quote or bracket is still open. "SET(a, b[1)" thus yields
  // one parameter, and the parser reports a wrong count because SET needs two.
  if (!inText && round == 0 && square == 0) params.push_back(Trim(inside.substr(start)));
  return params;
}

// Checks in a fixed order and stops at the first fault: brackets, number of parameters, text
// before the opening bracket, text after the closing one. Code is set as soon as the keyword is
// recognised, so a statement with a fault can still take part in the block check. Params may be
// incomplete when Error is set.
TMacroStatement ParseMacroStatement(std::string_view rawLine) {
  TMacroStatement st;
  std::string stripped(rawLine);
  StripLineComment(stripped);
  // Number of characters before the text, added to positions in the trimmed line to get columns in
  // the raw line. This relies on Trim removing the same leading characters as FirstTextColumn
  // skips.
  const int32_t offset = FirstTextColumn(stripped) - 1;
  const std::string line = Trim(stripped);
  st.Column = offset + 1;
  const std::string upper = AsciiUpperCase(line);
  for (const TMacroCommand& row : macrotaalCommands) {
    const std::string_view kw = row.Keyword;
    if (!std::string_view(upper).starts_with(kw)) continue;
    // A carriage return marks the end of the line here. The delimiter test below keeps SET from
    // matching the start of SETSELECTION, where the next character is an S.
    const char next = upper.size() == kw.size() ? '\r' : upper[kw.size()];
    // A tab after the keyword still names the command, so that the line is reported as
    // holding stray text rather than as an unknown command.
    if (next != '\r' && next != ' ' && next != '\t' && next != '(' && next != '/' && next != ';') continue;
    st.Code = row.Code;
    // The whole line must balance.
    const std::size_t fault = BracketFaultPosition(line);
    if (fault != std::string_view::npos) {
      st.Error = macroerr::Haakjes;
      // With two spaces before "SET(a" the offset is 2 and the fault is at 3 in the trimmed text,
      // which gives column 6.
      st.Column = offset + static_cast<int32_t>(fault) + 1;
      return st;
    }
    const std::string_view rest = std::string_view(line).substr(kw.size());
    // b becomes the first opening bracket and e the last closing one, both outside quotes. What
    // lies between them is the full parameter text, nested brackets included: "FOR(NODE(x), n)"
    // gives "NODE(x), n".
    std::size_t b = std::string_view::npos;
    std::size_t e = std::string_view::npos;
    bool inText = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const char c = rest[i];
      if (c == '\'') inText = !inText;
      else if (!inText && c == '(' && b == std::string_view::npos) b = i;
      else if (!inText && c == ')') e = i;
    }
    // Without an opening bracket, before stays empty and the whole rest is examined as after.
    // "ELSE x" is thus reported as stray text at column 6.
    const std::string_view before = b == std::string_view::npos ? std::string_view() : rest.substr(0, b);
    const std::size_t afterStart = e == std::string_view::npos ? 0 : e + 1;
    const std::string_view after = rest.substr(afterStart);
    std::string_view inside;
    if (b != std::string_view::npos && e != std::string_view::npos && b < e) inside = rest.substr(b + 1, e - b - 1);
    st.Params = SplitMacroParameters(inside);
    // Column of the first character after the keyword, counted from 1. Positions in rest are added
    // to it without a further correction.
    const int32_t restColumn = offset + static_cast<int32_t>(kw.size()) + 1;
    const int count = static_cast<int>(st.Params.size());
    // Commands without brackets reach this point with a count of 0, so "ELSE" passes and a bare
    // "SET" is reported here, at the column just after the keyword.
    if (count < row.Min || count > row.Max) {
      st.Error = macroerr::AantalParameters;
      st.Column = b == std::string_view::npos ? restColumn : restColumn + static_cast<int32_t>(b);
      return st;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
      if (!MacroIsSpace(before[i])) {
        st.Error = macroerr::VreemdeTekst;
        st.Column = restColumn + static_cast<int32_t>(i);
        return st;
      }
    // Semicolons and spaces may follow in any number, so "END;" is accepted.
    for (std::size_t i = 0; i < after.size(); ++i)
      if (!MacroIsSpace(after[i]) && after[i] != ';') {
        st.Error = macroerr::VreemdeTekst;
        st.Column = restColumn + static_cast<int32_t>(afterStart + i);
        return st;
      }
    return st;
  }
  // No keyword fitted. Code must not stay at 0 or higher, because 0 is a real command; Column
  // still points at the first text on the line.
  st.Code = -1;
  st.Error = macroerr::OnbekendCommando;
  return st;
}

// Accepts the text only when all of it is one finite number, and leaves value untouched otherwise.
// The sign is handled here because std::from_chars does not accept a leading plus. The decimal
// sign is a point whatever the locale, so "1,5" is refused.
bool ReadMacroNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    i = 1;
  }
  if (i >= text.size()) return false;
  const char first = text[i];
  // Stops a second sign, as in "+-5", and the words inf and nan, which std::from_chars would
  // accept.
  if (!(first >= '0' && first <= '9') && first != '.') return false;
  double v = 0;
  const char* begin = text.data() + i;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::general);
  // The pointer test refuses trailing text such as "12abc"; the error code covers values out of
  // range such as "1e999".
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

// Trims the name before the lookup, which GetMacroObjectKind does not do, so callers of that one
// must pass the bare word.
int32_t MacroFunctionFamily(std::string_view name) {
  const std::string upper = AsciiUpperCase(Trim(name));
  for (const TMacroFunctionName& f : macrotaalFunctions)
    if (upper == f.Name) return f.Family;
  return 0;
}

int32_t GetMacroObjectKind(std::string_view name) {
  const std::string upper = AsciiUpperCase(name);
  for (const TMacroKindName& k : macrotaalKinds)
    if (upper == k.Name) return k.Code;
  return 0;
}

// Returns an empty string and not null for an unknown code. The pointer refers to static text and
// must not be freed.
const char* MacroObjectKindName(int32_t code) {
  for (const TMacroKindName& k : macrotaalKinds)
    if (k.Code == code) return k.Name;
  return "";
}

// The tests run from specific to general and their order decides the outcome. A kind is returned
// even when error is set, usually opVariable, so callers must look at error before they use the
// result.
TOperandKind ClassifyMacroOperand(std::string_view operand, int32_t& error) {
  error = 0;
  const std::string upper = AsciiUpperCase(operand);
  // Reserved words come first, in any case, so none of them can serve as a variable name.
  if (upper == "TRUE" || upper == "FALSE") return opBoolean;
  if (upper == "OPEN" || upper == "CLOSED") return opSwitch;
  if (upper == "SUPPLY" || upper == "ABSORB") return opSupply;
  if (upper == "NIL") return opNil;
  // Must come before the number test. A double holds about 15 to 17 significant digits, so a code
  // of 18 digits read as a number could lose its last ones.
  if (operand.size() == 18 && operand.starts_with("87") && IsIntegerText(operand)) return opString;
  double number = 0;
  if (!operand.empty() && operand[0] != 'E' && operand[0] != 'e' && ReadMacroNumber(operand, number)) return opReal;
  // The length test keeps a single quote character from counting as both the opening and the
  // closing quote.
  if (operand.size() >= 2 && operand.front() == '\'' && operand.back() == '\'') return opString;
  const std::size_t open = operand.find('(');
  if (open == std::string_view::npos) {
    // Numbers such as 1.5 have been recognised by now, so a point here separates a variable from
    // its attribute.
    if (operand.find('.') != std::string_view::npos) return opVariableAttribute;
    if (operand.empty()) {
      error = macroerr::OnbekendeParametersoort;
      return opVariable;
    }
    // What remains must be a plain name of letters, digits and underscores; upper has been
    // converted, so testing A to Z is enough.
    for (const char c : upper)
      if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) {
        error = macroerr::OnbekendeParametersoort;
        break;
      }
    return opVariable;
  }
  const std::string head = Trim(operand.substr(0, open));
  if (IsObjectKindName(head)) {
    // The last ")." decides, so a point inside the brackets does not make this an attribute.
    // NODE(x).U becomes opObjectAttribute, NODE(x) becomes opObject, and "NODE(x" becomes opObject
    // with an error.
    const std::size_t lastAttr = operand.rfind(").");
    if (lastAttr != std::string_view::npos && lastAttr > open) return opObjectAttribute;
    const std::size_t lastClose = operand.rfind(')');
    if (lastClose == std::string_view::npos || lastClose < open) error = macroerr::OnbekendeParametersoort;
    return opObject;
  }
  if (IsMacroFunctionName(head)) return opFunction;
  error = macroerr::OnbekendeParametersoort;
  return opVariable;
}

// lineIndex counts from 0 and is shown from 1, so index 4 appears as 5. The line is appended as
// written, indentation and comment included.
std::string MacroLineMessage(int32_t code, const char* where, int32_t lineIndex, std::string_view line) {
  return CapitalizeFirstLetter(MacroMessageText(code)) + " " + Vertaal(where) + " " + std::to_string(lineIndex + 1) +
         ": " + std::string(line);
}

// One pass checks each line and pairs the blocks, then a second loop reports blocks left open.
// Only disallowed is reset: messages, constructs and faults are added to. Pass constructs in
// empty, because the last loop goes through all of it and would report old entries too. The result
// depends on faults alone, so a macro with disallowed commands can still return true.
bool CheckMacroSyntax(const TStringList& lines, bool& disallowed, TStringList& messages,
                      std::vector<TConditional>& constructs, std::vector<TMacroFault>* faults) {
  disallowed = false;
  bool ok = true;
  const std::vector<bool> blocks = MarkMacroBlockComments(lines);
  // The innermost open construct is on top. Indexes are used because constructs may move its
  // elements when it grows, which would invalidate pointers.
  std::vector<std::size_t> stack;  // indexes into constructs
  const auto report = [&](int32_t code, int32_t index, int32_t column) {
    messages.Add(MacroLineMessage(code, "in regel", index, lines[index]));
    // faults is optional and may be null. Its line numbers count from 1, unlike those in
    // constructs.
    if (faults) faults->push_back({index + 1, column});
    ok = false;
  };
  for (int i = 0; i < lines.Count(); ++i) {
    if (blocks[static_cast<std::size_t>(i)] || IsMacroCommentLine(lines[i])) continue;
    const TMacroStatement st = ParseMacroStatement(lines[i]);
    if (st.Error > 0) report(st.Error, i, st.Column);
    // An unknown command cannot open or close a block. Lines with other faults go on, so that an
    // IF with a wrong number of parameters still opens its block and its END is not reported as
    // surplus.
    if (st.Error == macroerr::OnbekendCommando) continue;
    if (!IsTextMacroCommand(st.Code)) disallowed = true;
    const int32_t column = FirstTextColumn(lines[i]);
    int32_t blockError = 0;
    const auto open = [&](TCondition kind, std::string name) {
      // A procedure may start only when nothing is open, which rules out one inside a loop or
      // another procedure. The error is kept in blockError and reported after the switch.
      if (kind == condProcedure && !stack.empty()) {
        blockError = macroerr::ProcedureGenest;
        return;
      }
      TConditional c;
      c.Condition = kind;
      c.Naam = std::move(name);
      c.Beginregel = i;
      constructs.push_back(c);
      stack.push_back(constructs.size() - 1);
    };
    switch (st.Code) {
      case 11: case 12: open(condFor, {}); break;
      case 13: open(condWhile, {}); break;
      case 14: open(condIf, {}); break;
      case 16: open(condRepeat, {}); break;
      case 19: open(condLoop, {}); break;
      // The parameter can be missing when the line already had a count error, so the list is
      // tested before the name is taken.
      case 82: open(condProcedure, st.Params.empty() ? std::string() : st.Params[0]); break;
      case 15:
        // An ELSE belongs to the innermost construct only. Midregel 0 means that no ELSE has been
        // seen; this works because an ELSE always follows its IF and so has an index of at least
        // 1.
        if (stack.empty() || constructs[stack.back()].Condition != condIf) blockError = macroerr::GeenIfBijElse;
        else if (constructs[stack.back()].Midregel != 0) blockError = macroerr::TweedeElse;
        else constructs[stack.back()].Midregel = i;
        break;
      case 17: case 18: {
        if (stack.empty()) {
          blockError = macroerr::GeenConditieBijEnd;
          break;
        }
        const TCondition top = constructs[stack.back()].Condition;
        // UNTIL (17) closes only a REPEAT, and END (18) closes everything else, procedures
        // included.
        const bool fits = st.Code == 17 ? top == condRepeat : top != condRepeat;
        // On a mismatch the construct stays on the stack, so a later line of the right sort can
        // still close it.
        if (!fits) {
          blockError = macroerr::OnjuisteAfsluiting;
          break;
        }
        constructs[stack.back()].Eindregel = i;
        stack.pop_back();
        break;
      }
      default: break;
    }
    if (blockError) report(blockError, i, column);
  }
  // Eindregel 0 means still open, since a closing line comes after its opening line and cannot
  // have index 0. These messages follow all others, in the order in which the blocks were opened.
  for (const TConditional& c : constructs)
    if (c.Eindregel == 0) {
      messages.Add(MacroLineMessage(macroerr::NietAfgesloten, "van regel", c.Beginregel, lines[c.Beginregel]));
      if (faults) faults->push_back({c.Beginregel + 1, FirstTextColumn(lines[c.Beginregel])});
      ok = false;
    }
  return ok;
}

}  // namespace wexa
