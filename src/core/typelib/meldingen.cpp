/*
 * Turns the outcome of checks into message text and shows collected lines in dialogs. The append
 * functions add a filled-in form to the caller's text, so several faults can gather in one string.
 * The range functions compare first and append only on a fault, returning whether the value
 * passed. A refusal for a single input is built from the same forms and then closed as a sentence.
 * Showing goes through a dialog function passed in by the caller, in blocks when there are many
 * lines.
 */
#include "core/typelib/meldingen.h"

#include <cmath>

#include "core/model/texthelpers.h"
#include "platform/utf8.h"
#include "platform/cp1252.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace meldingen_detail {


constexpr int BlockLines = 30;

}  // namespace meldingen_detail

std::vector<TMessageForm> CheckFaultForms() {
  using namespace checkfaults;
  return {Fault,        Refusal,          TooSmall,         TooLarge,     HoldsQuote,
          HoldsCharacter, IsEmpty,        PartWithoutType,  CurvePointHalfZero, WrongClockNumber,
          CurveFitPoor, EfficiencyCurveFitPoor};
}

std::vector<TMessageForm> CheckMessageForms() { return {checkfaults::NotAssigned, checkfaults::NoCarrier}; }

void AppendTooSmallText(std::string& messages, std::string_view caption, std::string_view value,
                        std::string_view bound) {
  messages += SayForm(checkfaults::TooSmall, {caption, value, bound});
}

void AppendTooLargeText(std::string& messages, std::string_view caption, std::string_view value,
                        std::string_view bound) {
  messages += SayForm(checkfaults::TooLarge, {caption, value, bound});
}

void AppendQuoteText(std::string& messages, std::string_view caption) {
  messages += SayForm(checkfaults::HoldsQuote, {caption});
}

void AppendCodePageText(std::string& messages, std::string_view caption, std::string_view character) {
  messages += SayForm(checkfaults::HoldsCharacter, {caption, ShownCharacter(character)});
}

std::string AsSentence(std::string_view messages) {
  // The trim comes first because a form may end in a space after its semicolon, which would hide
  // the semicolon from the test. Empty text stays empty.
  std::string sentence = Trim(messages);
  if (sentence.ends_with(';')) sentence.back() = '.';
  return sentence;
}

std::string UnkeptCharacterRefusal(std::string_view caption, std::string_view text, TTextPlace place) {
  std::string refusal;
  // The network dialogs' words for an apostrophe, whatever else the text holds.
  if (QuoteMarkOf(place) == '\'' && text.find('\'') != std::string_view::npos) {
    AppendQuoteText(refusal, caption);
    return AsSentence(refusal);
  }
  // An empty result means that the place can keep the whole text, and the empty string returned
  // then stands for no refusal.
  const std::string character = FirstCharacterNotKept(text, place);
  if (character.empty()) return {};
  switch (WhereNotKept(text, character, place)) {
    case TWhereNotKept::AtStart:
      refusal = SayForm(checkfaults::StartsWithCharacter, {caption, ShownCharacter(character)});
      break;
    case TWhereNotKept::AtEnd:
      refusal = SayForm(checkfaults::EndsWithCharacter, {caption, ShownCharacter(character)});
      break;
    case TWhereNotKept::Anywhere: AppendCodePageText(refusal, caption, character); break;
  }
  return AsSentence(refusal);
}

bool IsRealBelowBound(double value, double lower) {
  if (std::isnan(value)) return true;
  // For a positive bound the second test gives a small margin: with bound 1, 0.999999995 passes.
  // For a negative bound the scaled value lies above the bound, so the first test is needed to
  // keep the bound itself acceptable.
  return value < lower && value < lower * 0.99999999;
}

bool IsRealAboveBound(double value, double upper) {
  if (std::isnan(value)) return true;
  return value > upper && value > upper * 1.00000001;
}

// The two tests are independent: NaN fails both and gets both texts, as does a value between
// bounds that are reversed.
bool AppendRealRangeTexts(std::string& messages, std::string_view caption, double value, double lower, double upper) {
  bool ok = true;
  if (IsRealBelowBound(value, lower)) {
    AppendTooSmallText(messages, caption, FormatFloatAuto(value), FormatFloatAuto(lower));
    ok = false;
  }
  if (IsRealAboveBound(value, upper)) {
    AppendTooLargeText(messages, caption, FormatFloatAuto(value), FormatFloatAuto(upper));
    ok = false;
  }
  return ok;
}

bool AppendIntegerRangeTexts(std::string& messages, std::string_view caption, int64_t value, int64_t lower,
                             int64_t upper) {
  bool ok = true;
  if (value < lower) {
    AppendTooSmallText(messages, caption, std::to_string(value), std::to_string(lower));
    ok = false;
  }
  if (value > upper) {
    AppendTooLargeText(messages, caption, std::to_string(value), std::to_string(upper));
    ok = false;
  }
  return ok;
}

int32_t ToonMeldingen(const TMessageDialog& dialog, const TStringList& lines, TDialogKind kind, TDialogButtons buttons,
                      int32_t helpContext) {
  if (lines.Empty()) return 0;
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    // The test on empty text keeps the first line from opening an empty block. Exactly 30 lines
    // give one dialog; with 31, the block is closed when the last line is reached.
    if (i % meldingen_detail::BlockLines == 0 && !text.empty()) {
      text += "...\r\n";
      // When the caller already offers dbAll, only the first block is shown, ending in dots.
      // Otherwise dbAll is added to the buttons, and any other answer ends the display and is
      // returned.
      if ((buttons & dbAll) != 0) break;
      const int32_t result = dialog(text, kind, buttons | dbAll, helpContext);
      if (result != static_cast<int32_t>(dbAll)) return result;
      text.clear();
    }
    text += lines[i];
    text += "\r\n";
  }
  return dialog(text, kind, buttons, helpContext);
}

int32_t ShowMessagesInDialogs(const TMessageDialog& dialog, const TStringList& lines, TDialogKind kind,
                              TDialogButtons buttons) {
  return ToonMeldingen(dialog, lines, kind, buttons, 0);
}

}  // namespace wexa
