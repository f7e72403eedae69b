// The conventions every data check of a network object follows: its message text, the
// correction lines it writes in the object's note in repair mode, and the field validators
// out of which the checks are built (range tests, clamps, apostrophe and name tests, the
// tests that a load pattern, growth or behaviour is assigned, and the side of a secondary
// object).
//
// A message text is overwritten at the start of a check and then only appended to: the
// object's description, ": ", and one fault text per problem ("Nr te klein: 0, minimaal 1; ").
// Captions are appended as given: the caller decides whether they are translated.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "core/typelib/meldingen.h"

namespace wexa {

struct TPatroon;
struct TGroei;
struct TGedrag;
struct TSecundair;

// The bound that stands for no upper limit.
inline constexpr double CheckNoLimit = 1e30;

// ---- Log text and fault texts ----

// Appends the line to the log text, after a CR LF when the log text is not empty.
void AppendLogLine(std::string& log, std::string_view line);
// Appends the fault, translated, and "; " and sets the result to false.
void AppendFaultAndFail(std::string& messages, TCheckFault fault, bool& result);
// Appends the line of a fault form (checkfaults) with what it tells and sets the result to false.
void AppendFaultAndFail(std::string& messages, TMessageForm form, std::initializer_list<std::string_view> told,
                        bool& result);
// Appends the refusal, translated, and " ".
void AppendRefusal(std::string& messages, TCheckRefusal refusal);
// "<word with its first letter upper-cased> niet toegekend; ": the whole message text of a
// check that was handed no object.
void SetNotAssignedText(std::string& messages, std::string_view word);

// ---- Logged setters ----
// Each writes the correction line "Aanpassing van <caption>: <old> --> <new>" to the log
// when the new value differs from the field, then sets the field (also when it did not).
// Doubles differ when they are not equal within 0.0001 relative.

void SetAndLogInteger(int32_t& field, int32_t value, std::string_view caption, std::string& log);
void SetAndLogSmallInt(int16_t& field, int16_t value, std::string_view caption, std::string& log);
void SetAndLogShortInt(int8_t& field, int8_t value, std::string_view caption, std::string& log);
void SetAndLogDouble(double& field, double value, std::string_view caption, std::string& log);
void SetAndLogBoolean(bool& field, bool value, std::string_view caption, std::string& log);

// ---- Range tests that only report ----
// True when lower <= value <= upper; otherwise the too-small and/or too-large texts are
// appended (both tests always run). Reals pass within 1e-8 relative of a positive lower or
// upper bound; a value that is not a number fails both.

bool CheckIntegerRange(int32_t value, int32_t lower, int32_t upper, std::string_view caption, std::string& messages);
bool CheckSmallIntRange(int16_t value, int16_t lower, int16_t upper, std::string_view caption, std::string& messages);
bool CheckShortIntRange(int8_t value, int8_t lower, int8_t upper, std::string_view caption, std::string& messages);
bool CheckRealRange(std::string_view caption, std::string& messages, double value, double lower, double upper);

// ---- Range validators with a repair form ----
// Without repair each is the range test of its kind on the field. With repair a value
// outside the range is moved into it (to the bound it passed; a real that is not a number
// to the lower bound), no fault text is appended and the result is true. The logged forms
// record the change in the log text, the silent ones do not.

bool ValidateInteger(int32_t& field, int32_t lower, int32_t upper, std::string_view caption, std::string& messages,
                     bool repair, std::string& log);
bool ValidateSmallInt(int16_t& field, int16_t lower, int16_t upper, std::string_view caption, std::string& messages,
                      bool repair, std::string& log);
bool ValidateShortInt(int8_t& field, int8_t lower, int8_t upper, std::string_view caption, std::string& messages,
                      bool repair, std::string& log);
bool ValidateSmallIntSilent(int16_t& field, int16_t lower, int16_t upper, std::string_view caption,
                            std::string& messages, bool repair);
bool ValidateShortIntSilent(int8_t& field, int8_t lower, int8_t upper, std::string_view caption, std::string& messages,
                            bool repair);
bool ValidateReal(double& field, double lower, double upper, std::string_view caption, std::string& messages,
                  bool repair, std::string& log);
bool ValidateRealSilent(double& field, double lower, double upper, std::string_view caption, std::string& messages,
                        bool repair);
// Repair sets a value outside the range to the replacement.
bool ValidateRealOrReplace(double& field, double lower, double upper, double replacement, std::string_view caption,
                           std::string& messages, bool repair, std::string& log);
// Tests the absolute value; repair sets the bound it passed with the value's own sign
// (plus for 0 and above). Without repair the fault text shows the absolute value.
bool ValidateRealMagnitude(double& field, double lower, double upper, std::string_view caption, std::string& messages,
                           bool repair, std::string& log);
// As ValidateReal, but exactly 0 always passes.
bool ValidateRealUnlessZero(double& field, double lower, double upper, std::string_view caption, std::string& messages,
                            bool repair, std::string& log);

// ---- Text validators ----
// True when the text holds no apostrophe and no character that the code page lacks; otherwise
// "<caption> bevat quote(s); " or "<caption> bevat het teken ... dat het bestand niet kan
// bewaren; " is appended. With repair every apostrophe first becomes "_" and such a character
// "?", as a save gives them back, and a text of a limited kind is stored back within its limit
// (characters, not bytes).

bool ValidateNoQuote(std::string& text, std::string_view caption, std::string& messages, bool repair);
bool ValidateNoQuoteName(std::string& text, std::string_view caption, std::string& messages, bool repair);  // 25
bool ValidateNoQuoteShortName(std::string& text, std::string_view caption, std::string& messages,
                              bool repair);  // 15
bool ValidateNoQuoteExtendedShortName(std::string& text, std::string_view caption, std::string& messages,
                                      bool repair);  // 20
bool ValidateNoQuoteTypeName(std::string& text, std::string_view caption, std::string& messages,
                             bool repair);  // 30
bool ValidateNoQuoteLongTypeName(std::string& text, std::string_view caption, std::string& messages,
                                 bool repair);  // 45
bool ValidateNoQuoteTextString(std::string& text, std::string_view caption, std::string& messages,
                               bool repair);  // 60

// ---- Names ----
// A name that is empty or blanks only gets, with repair, the decimal text of a random whole
// number from 100000 to 999999; an empty name appends "<caption> is leeg; " and fails.
//
// The random numbers come from a generator of the calling thread (checks run in several
// threads on network copies), seeded from the system at its first use. Tests seed it, or
// hand a generator of their own, to get repeatable names.
using TCheckRandomGenerator = std::mt19937;
TCheckRandomGenerator& CheckRandomGenerator();
void SeedCheckRandomGenerator(uint32_t seed);
bool ValidateNameNotEmpty(std::string& name, std::string_view caption, std::string& messages, bool repair);
bool ValidateNameNotEmpty(std::string& name, std::string_view caption, std::string& messages, bool repair,
                          TCheckRandomGenerator& random);

// ---- References ----
// An unassigned reference appends its fault text ("profiel niet toegekend; ", "groei niet
// toegekend; ", "gedrag niet toegekend; ") in both modes; with repair it then gets the
// built-in default (pattern Nr 0, growth Nr 0, behaviour Nr 0) and the result is true.

bool ValidatePatternAssigned(TPatroon*& pattern, std::string& messages, bool repair);
bool ValidateGrowthAssigned(TGroei*& growth, std::string& messages, bool repair);
bool ValidateBehaviourAssigned(TGedrag*& behaviour, std::string& messages, bool repair);

// The side (Zijde) of a secondary object against its carrier: 0 on a node, 1-2 on a
// branch, 1-3 on a three-winding transformer, 1 on an element (1-2 on a transformer load).
// False without a fault text for any other carrier or none.
bool CheckSecondarySide(const TSecundair* secondary, std::string& messages);

}  // namespace wexa
