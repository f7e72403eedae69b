/*
 * Tests properties of network objects and types against ranges, text rules and references, and
 * repairs them on request. The Validate functions share one pattern: without repair they test, and
 * on a fault add a text to messages and return false; with repair they correct the field and, in
 * the logged variants, add a line to log. TCheckChain strings these calls together: a step runs
 * while Ok holds, so the first failure silences the rest. StartMessages has to come before the
 * steps, since it clears the text they append to.
 */
#include "core/typelib/controle.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/engineering/trappenfasen.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/numhelpers.h"
#include "core/model/omschrijving.h"
#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/typelib/controle_keten.h"
#include "core/typelib/meldingen.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace controle_detail {

// A relative slack of 1e-8 around a bound, so a value that differs from it by rounding alone is
// not repaired: an upper bound of 10 lets 10.00000005 stay. A bound of 0 gets no slack.
constexpr double LowerTolerance = 0.99999999;
constexpr double UpperTolerance = 1.00000001;

// Gives, before translation, a line such as "Aanpassing van Unom: 5 --> 10" without a line end;
// AppendLogLine adds the separators.
std::string CorrectionLine(std::string_view caption, std::string_view oldValue, std::string_view newValue) {
  std::string line = Vertaal("Aanpassing van");
  line.append(" ").append(caption).append(": ").append(oldValue).append(" --> ").append(newValue);
  return line;
}

template <class T>
void SetAndLogWhole(T& field, T value, std::string_view caption, std::string& log) {
  if (field != value) AppendLogLine(log, CorrectionLine(caption, std::to_string(field), std::to_string(value)));
  field = value;
}

template <class T>
bool CheckWholeRange(T value, T lower, T upper, std::string_view caption, std::string& messages) {
  return AppendIntegerRangeTexts(messages, caption, value, lower, upper);
}

// An integer moved into its range: first up to the lower bound, then down to the upper one.
template <class T>
T ClampedWhole(T value, T lower, T upper) {
  if (value < lower) value = lower;
  if (value > upper) value = upper;
  return value;
}

// The setter decides how a repair is stored, logged or silently. Without repair the field is not
// touched; with repair the result is true whatever the value was, as the clamping has dealt with
// it.
template <class T, class Setter>
bool ValidateWhole(T& field, T lower, T upper, std::string_view caption, std::string& messages, bool repair,
                   Setter set) {
  if (!repair) return CheckWholeRange(field, lower, upper, caption, messages);
  const T clamped = ClampedWhole(field, lower, upper);
  if (clamped != field) set(clamped);
  return true;
}

// The real a repair moves a value to: the lower bound when it is not at least lower within
// the tolerance (not a number included), else the upper bound when it lies above it.
bool RealNeedsLower(double value, double lower) { return !(value >= lower * LowerTolerance); }
// The isnan term is needed because NaN compares false with everything and would otherwise pass as
// not too large.
bool RealNeedsUpper(double value, double upper) { return value > upper * UpperTolerance || std::isnan(value); }

std::string ReplaceQuotes(std::string_view text) { return ReplaceApostrophesWithUnderscores(text); }

// limit is a length in characters and 0 means no limit. A text that is too long is cut by a repair
// but not reported by a check.
bool ValidateNoQuoteLimited(std::string& text, std::string_view caption, std::string& messages, bool repair,
                            std::size_t limit) {
  if (repair) {
    // As a save gives it back: an apostrophe as "_", a character the code page lacks as "?".
    text = ReplaceQuotes(text);
    // The round trip through the code page runs just when a character does not fit, and comes
    // before the cut, so the length is measured on the final characters.
    if (!FirstCharacterNotInCp1252(text).empty()) text = Cp1252ToUtf8(Utf8ToCp1252(text));
    if (limit > 0 && Utf8Length(text) > limit) text = Utf8Left(text, limit);
  }
  // Tested after the repair, on the text as it will be kept. Both tests run, so a text can get two
  // messages.
  bool ok = true;
  if (text.find('\'') != std::string::npos) {
    AppendQuoteText(messages, caption);
    ok = false;
  }
  if (const std::string teken = FirstCharacterNotInCp1252(text); !teken.empty()) {
    AppendCodePageText(messages, caption, teken);
    ok = false;
  }
  return ok;
}

// An assigned reference passes untouched. A missing one adds its message in both modes; a repair
// then installs fallback and reports success, so text in messages does not imply a false result.
template <class T>
bool ValidateReference(T*& reference, T* fallback, TCheckFault fault, std::string& messages, bool repair) {
  if (reference != nullptr) return true;
  bool ignored = true;
  AppendFaultAndFail(messages, fault, ignored);
  if (!repair) return false;
  reference = fallback;
  return true;
}

}  // namespace controle_detail

// ---- Log text and fault texts ----

void AppendLogLine(std::string& log, std::string_view line) {
  if (!log.empty()) log += "\r\n";
  log += line;
}

// result is lowered on a fault and not raised here, so several faults can share one flag.
void AppendFaultAndFail(std::string& messages, TCheckFault fault, bool& result) {
  messages += SayForm(checkfaults::Fault, {fault.Dutch});
  result = false;
}

void AppendFaultAndFail(std::string& messages, TMessageForm form, std::initializer_list<std::string_view> told,
                        bool& result) {
  messages += SayForm(form, told);
  result = false;
}

// Takes no flag, unlike the fault functions: the caller has to record the failure itself, as
// TCheckChain::Refuse does.
void AppendRefusal(std::string& messages, TCheckRefusal refusal) {
  messages += SayForm(checkfaults::Refusal, {refusal.Dutch});
}

// Assigns instead of appending, so an earlier text, the description from StartMessages included,
// is lost.
void SetNotAssignedText(std::string& messages, std::string_view word) {
  messages = SayForm(checkfaults::NotAssigned, {CapitalizeFirstLetter(word)});
}

// ---- Logged setters ----

void SetAndLogInteger(int32_t& field, int32_t value, std::string_view caption, std::string& log) {
  controle_detail::SetAndLogWhole(field, value, caption, log);
}
void SetAndLogSmallInt(int16_t& field, int16_t value, std::string_view caption, std::string& log) {
  controle_detail::SetAndLogWhole(field, value, caption, log);
}
void SetAndLogShortInt(int8_t& field, int8_t value, std::string_view caption, std::string& log) {
  controle_detail::SetAndLogWhole(field, value, caption, log);
}
void SetAndLogDouble(double& field, double value, std::string_view caption, std::string& log) {
  if (!IsRelativelyEqual(field, value, 0.0001)) {
    AppendLogLine(log, controle_detail::CorrectionLine(caption, FormatFloatAuto(field), FormatFloatAuto(value)));
  }
  field = value;
}
void SetAndLogBoolean(bool& field, bool value, std::string_view caption, std::string& log) {
  if (field != value) {
    AppendLogLine(log, controle_detail::CorrectionLine(caption, field ? "True" : "False", value ? "True" : "False"));
  }
  field = value;
}

// ---- Range tests ----

bool CheckIntegerRange(int32_t value, int32_t lower, int32_t upper, std::string_view caption, std::string& messages) {
  return controle_detail::CheckWholeRange(value, lower, upper, caption, messages);
}
bool CheckSmallIntRange(int16_t value, int16_t lower, int16_t upper, std::string_view caption, std::string& messages) {
  return controle_detail::CheckWholeRange(value, lower, upper, caption, messages);
}
bool CheckShortIntRange(int8_t value, int8_t lower, int8_t upper, std::string_view caption, std::string& messages) {
  return controle_detail::CheckWholeRange(value, lower, upper, caption, messages);
}
// A check leaves the judgement to AppendRealRangeTexts, while a repair uses RealNeedsLower and
// RealNeedsUpper, so a change to the tolerance has to consider both.
bool CheckRealRange(std::string_view caption, std::string& messages, double value, double lower, double upper) {
  return AppendRealRangeTexts(messages, caption, value, lower, upper);
}

// ---- Range validators ----

bool ValidateInteger(int32_t& field, int32_t lower, int32_t upper, std::string_view caption, std::string& messages,
                     bool repair, std::string& log) {
  return controle_detail::ValidateWhole(field, lower, upper, caption, messages, repair,
                                        [&](int32_t v) { SetAndLogInteger(field, v, caption, log); });
}
bool ValidateSmallInt(int16_t& field, int16_t lower, int16_t upper, std::string_view caption, std::string& messages,
                      bool repair, std::string& log) {
  return controle_detail::ValidateWhole(field, lower, upper, caption, messages, repair,
                                        [&](int16_t v) { SetAndLogSmallInt(field, v, caption, log); });
}
bool ValidateShortInt(int8_t& field, int8_t lower, int8_t upper, std::string_view caption, std::string& messages,
                      bool repair, std::string& log) {
  return controle_detail::ValidateWhole(field, lower, upper, caption, messages, repair,
                                        [&](int8_t v) { SetAndLogShortInt(field, v, caption, log); });
}
// Same clamping as the logged form, but without a log parameter: a repair leaves no trace in
// either text.
bool ValidateSmallIntSilent(int16_t& field, int16_t lower, int16_t upper, std::string_view caption,
                            std::string& messages, bool repair) {
  return controle_detail::ValidateWhole(field, lower, upper, caption, messages, repair, [&](int16_t v) { field = v; });
}
bool ValidateShortIntSilent(int8_t& field, int8_t lower, int8_t upper, std::string_view caption, std::string& messages,
                            bool repair) {
  return controle_detail::ValidateWhole(field, lower, upper, caption, messages, repair, [&](int8_t v) { field = v; });
}

bool ValidateReal(double& field, double lower, double upper, std::string_view caption, std::string& messages,
                  bool repair, std::string& log) {
  if (!repair) return CheckRealRange(caption, messages, field, lower, upper);
  // Two separate tests, the second on the field as the first left it: NaN becomes lower here and
  // then passes. With bounds 0.1 and 10, 12 becomes 10 and 0.05 becomes 0.1.
  if (controle_detail::RealNeedsLower(field, lower)) SetAndLogDouble(field, lower, caption, log);
  if (controle_detail::RealNeedsUpper(field, upper)) SetAndLogDouble(field, upper, caption, log);
  return true;
}

bool ValidateRealSilent(double& field, double lower, double upper, std::string_view caption, std::string& messages,
                        bool repair) {
  if (!repair) return CheckRealRange(caption, messages, field, lower, upper);
  if (controle_detail::RealNeedsLower(field, lower)) field = lower;
  if (controle_detail::RealNeedsUpper(field, upper)) field = upper;
  return true;
}

// A value out of range on either side, or NaN, becomes replacement instead of the nearest bound.
// The replacement itself is not tested, so it may lie outside lower..upper.
bool ValidateRealOrReplace(double& field, double lower, double upper, double replacement, std::string_view caption,
                           std::string& messages, bool repair, std::string& log) {
  if (!repair) return CheckRealRange(caption, messages, field, lower, upper);
  if (controle_detail::RealNeedsLower(field, lower) || controle_detail::RealNeedsUpper(field, upper)) {
    SetAndLogDouble(field, replacement, caption, log);
  }
  return true;
}

// The bounds apply to the size of the value and the sign is kept: with lower 1, -0.5 becomes -1.
// Zero and NaN count as positive and become +1 there.
bool ValidateRealMagnitude(double& field, double lower, double upper, std::string_view caption, std::string& messages,
                           bool repair, std::string& log) {
  const double magnitude = std::abs(field);
  if (!repair) return CheckRealRange(caption, messages, magnitude, lower, upper);
  const double sign = field < 0 ? -1.0 : 1.0;
  // An else-if follows because magnitude keeps the old value: a NaN just set to lower would
  // otherwise go on to upper.
  if (controle_detail::RealNeedsLower(magnitude, lower)) {
    SetAndLogDouble(field, sign * lower, caption, log);
  } else if (controle_detail::RealNeedsUpper(magnitude, upper)) {
    SetAndLogDouble(field, sign * upper, caption, log);
  }
  return true;
}

bool ValidateRealUnlessZero(double& field, double lower, double upper, std::string_view caption, std::string& messages,
                            bool repair, std::string& log) {
  // Zero passes unrepaired even when lower is above 0; other values, NaN included, go through
  // ValidateReal.
  if (field == 0) return true;
  return ValidateReal(field, lower, upper, caption, messages, repair, log);
}

// ---- Text validators ----

bool ValidateNoQuote(std::string& text, std::string_view caption, std::string& messages, bool repair) {
  return controle_detail::ValidateNoQuoteLimited(text, caption, messages, repair, 0);
}
// This and the variants below differ in the length a repair cuts to, here 25 characters;
// ValidateNoQuote passes 0 and does not cut.
bool ValidateNoQuoteName(std::string& text, std::string_view caption, std::string& messages, bool repair) {
  return controle_detail::ValidateNoQuoteLimited(text, caption, messages, repair, 25);
}
bool ValidateNoQuoteShortName(std::string& text, std::string_view caption, std::string& messages, bool repair) {
  return controle_detail::ValidateNoQuoteLimited(text, caption, messages, repair, TypeShortNaamMax);
}
bool ValidateNoQuoteExtendedShortName(std::string& text, std::string_view caption, std::string& messages, bool repair) {
  return controle_detail::ValidateNoQuoteLimited(text, caption, messages, repair, KabeltypeShortNaamMax);
}
bool ValidateNoQuoteTypeName(std::string& text, std::string_view caption, std::string& messages, bool repair) {
  return controle_detail::ValidateNoQuoteLimited(text, caption, messages, repair, TypeNaamMax);
}
bool ValidateNoQuoteLongTypeName(std::string& text, std::string_view caption, std::string& messages, bool repair) {
  return controle_detail::ValidateNoQuoteLimited(text, caption, messages, repair, KabeltypeNaamMax);
}
bool ValidateNoQuoteTextString(std::string& text, std::string_view caption, std::string& messages, bool repair) {
  return controle_detail::ValidateNoQuoteLimited(text, caption, messages, repair, 60);
}

// ---- Names ----

TCheckRandomGenerator& CheckRandomGenerator() {
  // One generator per thread, seeded at its first use, so threads share no state and need no lock.
  // SeedCheckRandomGenerator therefore affects the calling thread alone.
  thread_local TCheckRandomGenerator generator{std::random_device{}()};
  return generator;
}

void SeedCheckRandomGenerator(uint32_t seed) { CheckRandomGenerator().seed(seed); }

bool ValidateNameNotEmpty(std::string& name, std::string_view caption, std::string& messages, bool repair) {
  return ValidateNameNotEmpty(name, caption, messages, repair, CheckRandomGenerator());
}

bool ValidateNameNotEmpty(std::string& name, std::string_view caption, std::string& messages, bool repair,
                          TCheckRandomGenerator& random) {
  // The repair gives a blank name six digits without a leading zero, from 100000 to 999999, so the
  // test after it finds a filled name.
  if (repair && IsBlankText(name)) {
    std::uniform_int_distribution<int32_t> digits(100000, 999999);
    name = std::to_string(digits(random));
  }
  if (!IsBlankText(name)) return true;
  messages += SayForm(checkfaults::IsEmpty, {caption});
  return false;
}

// ---- References ----

bool ValidatePatternAssigned(TPatroon*& pattern, std::string& messages, bool repair) {
  // The default is looked up before the test, so DefaultLoadPattern runs even when a pattern is
  // assigned.
  return controle_detail::ValidateReference(pattern, DefaultLoadPattern(), "profiel niet toegekend", messages, repair);
}
bool ValidateGrowthAssigned(TGroei*& growth, std::string& messages, bool repair) {
  return controle_detail::ValidateReference(growth, DefaultLoadGrowth(), "groei niet toegekend", messages, repair);
}
bool ValidateBehaviourAssigned(TGedrag*& behaviour, std::string& messages, bool repair) {
  return controle_detail::ValidateReference(behaviour, DefaultLoadBehaviour(), "gedrag niet toegekend", messages,
                                            repair);
}

// The object that carries the secondary part decides the sides allowed: 0 at okKnooppunt, 1 to 2
// at okTak, 1 to 3 at okDwTrafo. Without a secondary, or with a kind not listed, the result is
// false and no message is added. There is no repair.
bool CheckSecondarySide(const TSecundair* secondary, std::string& messages) {
  if (secondary == nullptr) return false;
  const std::string caption = Vertaal("Zijde");
  const TKardonObject* carrier = secondary->KardonObject;
  switch (GetObjectKindCode(carrier)) {
    case okKnooppunt: return CheckShortIntRange(secondary->Zijde, 0, 0, caption, messages);
    case okTak: return CheckShortIntRange(secondary->Zijde, 1, 2, caption, messages);
    case okDwTrafo: return CheckShortIntRange(secondary->Zijde, 1, 3, caption, messages);
    case okElement: {
      // The cast rests on the kind code just tested; ekTrafoBel may use side 2, other elements are
      // held to side 1.
      const bool transformerLoad = GetElementKindCode(static_cast<const TElement*>(carrier)) == ekTrafoBel;
      return CheckIntegerRange(secondary->Zijde, 1, transformerLoad ? 2 : 1, caption, messages);
    }
    default: return false;
  }
}

// ---- The chain ----

namespace controle_keten {

std::string TCaption::Str() const {
  std::string s(Prefix);
  if (Translate) {
    s += Vertaal(Text);
  } else {
    s += Text;
  }
  s += Suffix;
  return s;
}

// The pattern of the steps: once Ok is false nothing runs, the caption is not even built and the
// field stays as it was. The order of the calls therefore decides which fault is told.
void TCheckChain::IntRange(const TCaption& caption, int32_t value, int32_t lower, int32_t upper) {
  if (Ok) Ok = CheckIntegerRange(value, lower, upper, caption.Str(), messages_);
}
void TCheckChain::SmallIntRange(const TCaption& caption, int16_t value, int16_t lower, int16_t upper) {
  if (Ok) Ok = CheckSmallIntRange(value, lower, upper, caption.Str(), messages_);
}
void TCheckChain::ShortIntRange(const TCaption& caption, int8_t value, int8_t lower, int8_t upper) {
  if (Ok) Ok = CheckShortIntRange(value, lower, upper, caption.Str(), messages_);
}
void TCheckChain::RealRange(const TCaption& caption, double value, double lower, double upper) {
  if (Ok) Ok = CheckRealRange(caption.Str(), messages_, value, lower, upper);
}
// In repair mode this step leaves Ok true, so the chain goes on and corrects the later fields too;
// in check mode it stops at the first one out of range.
void TCheckChain::Integer(const TCaption& caption, int32_t& field, int32_t lower, int32_t upper) {
  if (Ok) Ok = ValidateInteger(field, lower, upper, caption.Str(), messages_, repair_, log_);
}
void TCheckChain::SmallInt(const TCaption& caption, int16_t& field, int16_t lower, int16_t upper) {
  if (Ok) Ok = ValidateSmallInt(field, lower, upper, caption.Str(), messages_, repair_, log_);
}
void TCheckChain::ShortInt(const TCaption& caption, int8_t& field, int8_t lower, int8_t upper) {
  if (Ok) Ok = ValidateShortInt(field, lower, upper, caption.Str(), messages_, repair_, log_);
}
void TCheckChain::SmallIntSilent(const TCaption& caption, int16_t& field, int16_t lower, int16_t upper) {
  if (Ok) Ok = ValidateSmallIntSilent(field, lower, upper, caption.Str(), messages_, repair_);
}
void TCheckChain::ShortIntSilent(const TCaption& caption, int8_t& field, int8_t lower, int8_t upper) {
  if (Ok) Ok = ValidateShortIntSilent(field, lower, upper, caption.Str(), messages_, repair_);
}
void TCheckChain::Real(const TCaption& caption, double& field, double lower, double upper) {
  if (Ok) Ok = ValidateReal(field, lower, upper, caption.Str(), messages_, repair_, log_);
}
void TCheckChain::RealSilent(const TCaption& caption, double& field, double lower, double upper) {
  if (Ok) Ok = ValidateRealSilent(field, lower, upper, caption.Str(), messages_, repair_);
}
void TCheckChain::Replace(const TCaption& caption, double& field, double lower, double upper, double replacement) {
  if (Ok) Ok = ValidateRealOrReplace(field, lower, upper, replacement, caption.Str(), messages_, repair_, log_);
}
void TCheckChain::Magnitude(const TCaption& caption, double& field, double lower, double upper) {
  if (Ok) Ok = ValidateRealMagnitude(field, lower, upper, caption.Str(), messages_, repair_, log_);
}
void TCheckChain::UnlessZero(const TCaption& caption, double& field, double lower, double upper) {
  if (Ok) Ok = ValidateRealUnlessZero(field, lower, upper, caption.Str(), messages_, repair_, log_);
}
void TCheckChain::Text(const TCaption& caption, std::string& field, TTextValidator validator) {
  if (Ok) Ok = validator(field, caption.Str(), messages_, repair_);
}
// Passes false for repair, so the field stays as typed in repair mode too and a bad text ends the
// chain.
void TCheckChain::TextNoRepair(const TCaption& caption, std::string& field, TTextValidator validator) {
  if (Ok) Ok = validator(field, caption.Str(), messages_, false);
}
void TCheckChain::Name(const TCaption& caption, std::string& field) {
  if (Ok) Ok = ValidateNameNotEmpty(field, caption.Str(), messages_, repair_);
}
// A repair can add a message here while Ok stays true, since ValidateReference reports the missing
// reference in both modes.
void TCheckChain::Pattern(TPatroon*& pattern) {
  if (Ok) Ok = ValidatePatternAssigned(pattern, messages_, repair_);
}
void TCheckChain::Growth(TGroei*& growth) {
  if (Ok) Ok = ValidateGrowthAssigned(growth, messages_, repair_);
}
void TCheckChain::Behaviour(TGedrag*& behaviour) {
  if (Ok) Ok = ValidateBehaviourAssigned(behaviour, messages_, repair_);
}
// Ignores the repair mode: the caller has found the fault and it ends the chain either way.
// AppendFaultAndFail clears Ok itself.
void TCheckChain::Fault(TCheckFault fault) {
  if (Ok) AppendFaultAndFail(messages_, fault, Ok);
}
void TCheckChain::Refuse(TCheckRefusal refusal) {
  if (!Ok) return;
  AppendRefusal(messages_, refusal);
  Ok = false;
}

std::string IndexedCaption(std::string_view caption, int k) {
  return std::string(caption) + "[" + std::to_string(k) + "]";
}

// Clears the text in both cases. Unless bare, it then starts with the description and ": ", so it
// is not empty even when no fault follows; success has to be read from the result.
void StartMessages(std::string& messages, bool bare, const TKardonObject* object, uint8_t flags) {
  messages.clear();
  if (!bare) messages = DescribeObjectByFlags(object, flags, true) + ": ";
}

void StartMessages(std::string& messages, bool bare, const std::string& description) {
  messages.clear();
  if (!bare) messages = description + ": ";
}

// Rounds up to a whole multiple of step: 7 with step 2.5 gives 2.5 * 3 = 7.5. Negative values move
// towards zero, -7 to -5. step must not be 0.
double CeilToStep(double x, double step) { return step * std::ceil(x / step); }

// Derives the parity of a transformer's clock number from the first letters of both winding
// connections: a delta with a star shifts by odd multiples of 30 degrees, two equal connections by
// even ones.
TClockParity RequiredClockParity(uint8_t first, uint8_t second) {
  auto letter = [](uint8_t connection) {
    // Starts as "?" and stays so if the lookup stores nothing; an empty text gives the same mark,
    // which matches no pair below and leads to Any.
    std::string text = "?";
    GetWindingConnectionText(static_cast<TSchakeling>(connection), text);
    return text.empty() ? '?' : text[0];
  };
  // The braces make a two-character string of both letters; parentheses would read them as a count
  // and a fill character.
  const std::string code{letter(first), letter(second)};
  if (code == "DD" || code == "DZ" || code == "ZD" || code == "YY" || code == "ZZ") return TClockParity::Even;
  if (code == "DY" || code == "YD" || code == "YZ" || code == "ZY") return TClockParity::Odd;
  return TClockParity::Any;
}

}  // namespace controle_keten

}  // namespace wexa
