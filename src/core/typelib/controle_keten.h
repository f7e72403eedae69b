// The chain of tests of one data check: each test runs only while every earlier one passed,
// so the first failure is the one the user sees. Used by the check modules alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/typelib/controle.h"
#include "platform/array.h"

namespace wexa {
struct TKardonObject;
struct TTak;
}  // namespace wexa

namespace wexa::controle_keten {

// A caption: prefix (already in its final form) + text (translated when asked) + suffix.
// Built only when a test needs it, so a chain that has failed costs no lookups.
struct TCaption {
  std::string_view Prefix;
  std::string_view Text;
  std::string_view Suffix;
  bool Translate = true;
  std::string Str() const;
};

// A caption that passes through the translation lookup, and one that does not.
inline TCaption Tr(std::string_view text) { return {{}, text, {}, true}; }
inline TCaption Raw(std::string_view text) { return {{}, text, {}, false}; }
inline TCaption Tr(std::string_view prefix, std::string_view text, std::string_view suffix = {}) {
  return {prefix, text, suffix, true};
}
inline TCaption Raw(std::string_view prefix, std::string_view text, std::string_view suffix = {}) {
  return {prefix, text, suffix, false};
}

// caption + "[k]".
std::string IndexedCaption(std::string_view caption, int k);

using TTextValidator = bool (*)(std::string&, std::string_view, std::string&, bool);

class TCheckChain {
 public:
  TCheckChain(std::string& messages, bool repair, std::string& log) : messages_(messages), log_(log), repair_(repair) {}

  bool Ok = true;

  bool Repair() const { return repair_; }
  std::string& Messages() { return messages_; }
  std::string& Log() { return log_; }

  // Report only.
  void IntRange(const TCaption& caption, int32_t value, int32_t lower, int32_t upper);
  void SmallIntRange(const TCaption& caption, int16_t value, int16_t lower, int16_t upper);
  void ShortIntRange(const TCaption& caption, int8_t value, int8_t lower, int8_t upper);
  void RealRange(const TCaption& caption, double value, double lower, double upper);

  // With repair form.
  void Integer(const TCaption& caption, int32_t& field, int32_t lower, int32_t upper);
  void SmallInt(const TCaption& caption, int16_t& field, int16_t lower, int16_t upper);
  void ShortInt(const TCaption& caption, int8_t& field, int8_t lower, int8_t upper);
  void SmallIntSilent(const TCaption& caption, int16_t& field, int16_t lower, int16_t upper);
  void ShortIntSilent(const TCaption& caption, int8_t& field, int8_t lower, int8_t upper);
  void Real(const TCaption& caption, double& field, double lower, double upper);
  void RealSilent(const TCaption& caption, double& field, double lower, double upper);
  void Replace(const TCaption& caption, double& field, double lower, double upper, double replacement);
  void Magnitude(const TCaption& caption, double& field, double lower, double upper);
  void UnlessZero(const TCaption& caption, double& field, double lower, double upper);
  void Text(const TCaption& caption, std::string& field, TTextValidator validator);
  // A text test whose repair is off whatever the chain's mode.
  void TextNoRepair(const TCaption& caption, std::string& field, TTextValidator validator);
  void Name(const TCaption& caption, std::string& field);
  void Pattern(TPatroon*& pattern);
  void Growth(TGroei*& growth);
  void Behaviour(TGedrag*& behaviour);

  // A fault of the check's own: the translated text and "; " (AppendFaultAndFail).
  void Fault(TCheckFault fault);
  // The node and type tests: the translated text and " ".
  void Refuse(TCheckRefusal refusal);
  // Records the outcome of a test run outside the chain's methods.
  void Note(bool passed) {
    if (!passed) Ok = false;
  }

 private:
  std::string& messages_;
  std::string& log_;
  bool repair_;
};

// Step 2 of every check's frame: the message text starts afresh, empty when bare, else
// with the object's description by the flags (first letter upper-cased) and ": ".
void StartMessages(std::string& messages, bool bare, const TKardonObject* object, uint8_t flags);
// The same with a description already made.
void StartMessages(std::string& messages, bool bare, const std::string& description);

// The node tests of every branch: first node, second node, both the same node; each
// refuses with its text and " ".
void RefuseBadBranchEnds(TCheckChain& chain, const TTak& branch);

// A protection stage without value gets no time, one with a value and no time the minimum
// time; a change is recorded under the caption.
void RepairStageTime(double value, double& time, double minimum, std::string_view caption, std::string& log);
// The 16 (I, t) points of a fuse or relay curve: the currents, then the times, each 0..1e30;
// in repair mode (whatever those gave) the zero times of RepairStageTime with the minimum
// 0.001; then every point with just one of I and t zero is reported.
void CheckCurvePointPairs(TCheckChain& chain, Array<double, 1, 16>& currents, Array<double, 1, 16>& times);

// The ceiling of x to a multiple of step, as the short-circuit voltage bounds use it. Kept
// in doubles, so that a bound from absurd data (a power of 0, a loss of 1e30) becomes a
// bound that fails its test instead of an error.
double CeilToStep(double x, double step);

// What two winding connections ask of the clock number between them: even for DD, DZ, ZD,
// YY and ZZ, odd for DY, YD, YZ and ZY (YN counts as Y, ZN as Z), nothing when either is
// unknown.
enum class TClockParity : uint8_t { Any, Even, Odd };
TClockParity RequiredClockParity(uint8_t first, uint8_t second);
// Odd and even by the sign-aware remainder: -3 is odd.
inline bool IsOddClockNumber(int clock) { return clock % 2 != 0; }

}  // namespace wexa::controle_keten
