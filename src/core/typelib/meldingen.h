// Message texts shared by the type validation and the data checks of network objects:
// the fault texts of ranges and apostrophes with their tolerances, and the showing of a
// long message list in dialogs of at most 30 lines each; and the words of the code page of
// the files the program writes: the refusal of a text it cannot hold, and what a writer
// holds as "?".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/meldingvormen.h"

#include "platform/cp1252.h"

namespace wexa {

class TStringList;

// ---- The forms of the fault texts ----
// A data check's message is the object's description, ": " and what it found wrong, in these
// forms one after the other; the batch run tells the readers' messages of a refused object by
// them.

namespace checkfaults {
using namespace messageparts;

// The faults a check finds of its own, each said with "; " after it.
inline constexpr std::string_view Faults[] = {
    "Geen meettransformator(en)",
    "I> of t> is nul",
    "I>> is kleiner dan I>",
    "I>> of t>> is nul",
    "I>>> is kleiner dan I>>",
    "I>>> of t>>> is nul",
    "Twee aansluitbeveiligingen: smeltveiligheid en stroombeveiliging",
    "U< is groter dan Unom",
    "U< is kleiner dan U<<",
    "U< of t< is nul",
    "U<< is groter dan Unom",
    "U<< of t<< is nul",
    "U> is groter dan U>>",
    "U> is kleiner dan Unom",
    "U> of t> is nul",
    "U>> is kleiner dan Unom",
    "U>> of t>> is nul",
    "curve stijgend",
    "dI> of t> is nul",
    "dI>> is kleiner dan dI>",
    "dI>> of t>> is nul",
    "geen soort",
    "karakteristiek is stijgend",
    "onjuiste instellingsoort voor stroombeveiliging",
    "sterpuntsaarding onterecht aangesloten",
    "t,gericht is te klein",
    "t2 is kleiner dan t1",
    "t3 is kleiner dan t2",
    "t1 is nul",
    "t2 is nul",
    "t3 is nul",
    "t,achterwaarts is nul",
    "trapzijde_u = trapzijde_i",
    "p-cos-curve heeft minder dan drie records",
    "p-cos-rendement-curve heeft minder dan drie records",
    "onbekend object in reservevermogenschakelaarlijst",
    "onjuiste objectsoort in reservevermogenschakelaarlijst",
    "onbekend object in meeneemvermogenschakelaarlijst",
    "onjuiste objectsoort in meeneemvermogenschakelaarlijst",
    "onbekende vermogenschakelaar in blokkeerbeveiligingenlijst",
    "profiel niet toegekend",
    "groei niet toegekend",
    "gedrag niet toegekend",
    "Onbekend soort",
};
// What makes a check refuse an object outright, each ending in ";" and said with " " after it.
inline constexpr std::string_view Refusals[] = {
    "derde knooppunt niet toegekend;",
    "eerste knooppunt niet toegekend;",
    "tweede knooppunt niet toegekend;",
    "knooppunt niet toegekend;",
    "object niet toegekend;",
    "type niet toegekend;",
    "geen kabeldelen;",
    "meerdere kabeldelen;",
    "geen verbindingdelen;",
    "in foutief objectsoort;",
    "knooppunten gelijk;",
    "van- en naar-knooppunt gelijk;",
    "knooppunten hebben ongelijke spanning;",
    "knooppuntspanningen ongelijk;",
    "niet aan LS-knooppunt;",
    "niet nabij een knooppunt;",
    "reeds meetveld in veld;",
    "reeds schakelaar in veld;",
    "reeds beveiliging in veld;",
    "reeds kortsluitverklikker in veld;",
    "reeds spanningsregelende element(en) aan knooppunt;",
    "Tekst leeg;",
};

inline constexpr TMessagePart Fault[] = {AnyWords(Faults), "; "};
inline constexpr TMessagePart Refusal[] = {AnyWords(Refusals), " "};
// caption " te klein: " value ", minimaal " bound "; ", and the same above the range.
inline constexpr TMessagePart TooSmall[] = {TextOrNone, " ", Words("te klein:"), " ", Value, ", ",
                                            Words("minimaal"), " ", Value, "; "};
inline constexpr TMessagePart TooLarge[] = {TextOrNone, " ", Words("te groot:"), " ", Value, ", ",
                                            Words("maximaal"), " ", Value, "; "};
inline constexpr TMessagePart HoldsQuote[] = {TextOrNone, " ", Words("bevat quote(s);"), " "};
inline constexpr TMessagePart HoldsCharacter[] = {TextOrNone, " ", Words("bevat het teken"), " ", Text, ", ",
                                                  Words("dat het bestand niet kan bewaren;"), " "};
// The same for a character its place refuses only at the text's start or end (a key's "[",
// ";" and blanks): caption " begint met het teken "[" (U+005B), dat het bestand daar niet kan
// bewaren; ", and "eindigt op" for the end. No data check says them.
inline constexpr TMessagePart StartsWithCharacter[] = {TextOrNone, " ", Words("begint met het teken"), " ", Text, ", ",
                                                       Words("dat het bestand daar niet kan bewaren;"), " "};
inline constexpr TMessagePart EndsWithCharacter[] = {TextOrNone, " ", Words("eindigt op het teken"), " ", Text, ", ",
                                                     Words("dat het bestand daar niet kan bewaren;"), " "};
inline constexpr TMessagePart IsEmpty[] = {TextOrNone, " ", Words("is leeg;"), " "};
// "kabeldeel 1: type niet toegekend"
inline constexpr TMessagePart PartWithoutType[] = {Words("kabeldeel"), " ", Whole, ": ", Words("type niet toegekend")};
inline constexpr TMessagePart CurvePointHalfZero[] = {Words("punt"), " ", Whole, " ",
                                                      Words("in curve heeft I of t nul"), "; "};
inline constexpr std::string_view ClockNumberFaults[] = {"oneven klokgetal:",       "even klokgetal:",
                                                         "oneven klokgetal w1-w2:", "even klokgetal w1-w2:",
                                                         "oneven klokgetal w1-w3:", "even klokgetal w1-w3:"};
inline constexpr TMessagePart WrongClockNumber[] = {AnyWords(ClockNumberFaults), " ", Whole, "; "};
inline constexpr TMessagePart CurveFitPoor[] = {Words("p-cos-curve fit niet"), ". Parameter: ", Value, "; "};
inline constexpr TMessagePart EfficiencyCurveFitPoor[] = {Words("p-cos-rendement-curve fit niet."), " ",
                                                          Words("Kwaliteitsfactor fitting: "), Value,
                                                          Words(" (factor >= 0,98)"), "; "};

// The whole message of a check handed no object.
inline constexpr TMessagePart NotAssigned[] = {KindWord, " ", Words("niet toegekend;"), " "};
inline constexpr std::string_view NoCarrierFaults[] = {"Element niet toegekend;", "Schakelaar niet toegekend;"};
inline constexpr TMessagePart NoCarrier[] = {AnyWords(NoCarrierFaults), " "};

consteval bool IsOneOf(std::span<const std::string_view> list, std::string_view text) {
  for (std::string_view t : list)
    if (t == text) return true;
  return false;
}

}  // namespace checkfaults

// A fault of a check's own: only a text of checkfaults::Faults, so that the list holds every
// fault a check can say (a text not in it does not compile).
struct TCheckFault {
  std::string_view Dutch;
  consteval TCheckFault(const char* dutch) : Dutch(dutch) {
    if (!checkfaults::IsOneOf(checkfaults::Faults, Dutch)) throw "a check fault that checkfaults::Faults lacks";
  }
};
// A refusal of a check's own: only a text of checkfaults::Refusals.
struct TCheckRefusal {
  std::string_view Dutch;
  consteval TCheckRefusal(const char* dutch) : Dutch(dutch) {
    if (!checkfaults::IsOneOf(checkfaults::Refusals, Dutch)) throw "a check refusal that checkfaults::Refusals lacks";
  }
};

// The forms a check's findings after an object's description are made of.
std::vector<TMessageForm> CheckFaultForms();
// The forms of a check's whole message where it was handed no object.
std::vector<TMessageForm> CheckMessageForms();

// ---- Fault texts ----
// Each appends to a message text; the Dutch words pass through the translation lookup,
// the caption is appended as given (the caller decides whether it is translated).

// caption " te klein: " value ", minimaal " bound "; "
void AppendTooSmallText(std::string& messages, std::string_view caption, std::string_view value,
                        std::string_view bound);
// caption " te groot: " value ", maximaal " bound "; "
void AppendTooLargeText(std::string& messages, std::string_view caption, std::string_view value,
                        std::string_view bound);
// caption " bevat quote(s); "
void AppendQuoteText(std::string& messages, std::string_view caption);
// caption " bevat het teken "Ω" (U+03A9), dat het bestand niet kan bewaren; ": a character that
// the code page of the network and settings files lacks (a save would write it as "?").
void AppendCodePageText(std::string& messages, std::string_view caption, std::string_view character);

// The fault texts appended above, which each end in "; " to stand in a list, as one message
// on its own: the last ";" becomes a full stop ("Naam bevat quote(s)." for one fault, "Naam
// bevat quote(s); Nr te klein: 0, minimaal 1." for two).
std::string AsSentence(std::string_view messages);
// The refusal of a text that its place in a file does not keep as given, as a sentence, the
// caption as given: "Naam bevat quote(s)." for an apostrophe between apostrophes, else "Naam
// bevat het teken "Ł" (U+0141), dat het bestand niet kan bewaren." for the first such character
// (a character the code page lacks, a line break in one line, a double quote between double
// quotes, an "=" in a key), or "Naam begint met het teken "[" (U+005B), dat het bestand daar
// niet kan bewaren." (or "eindigt op") for one a key cannot hold there; empty when the place
// keeps the text.
std::string UnkeptCharacterRefusal(std::string_view caption, std::string_view text, TTextPlace place);

// The tolerances of the real range tests: a bound is missed only by more than 1e-8
// relative (for a positive bound; a bound of 0 or on the other side has no tolerance).
// A value that is not a number misses both bounds.
bool IsRealBelowBound(double value, double lower);
bool IsRealAboveBound(double value, double upper);

// The range fault texts of a real (written with FormatFloatAuto) or integer value; true
// when no text was appended. Both bounds are always tested.
bool AppendRealRangeTexts(std::string& messages, std::string_view caption, double value, double lower, double upper);
bool AppendIntegerRangeTexts(std::string& messages, std::string_view caption, int64_t value, int64_t lower,
                             int64_t upper);

// ---- Message dialogs ----

enum class TDialogKind : uint8_t { Warning, Error, Information, Confirmation };

// Dialog buttons as bits of a set; a dialog returns the bit of the button pressed.
enum TDialogButton : uint32_t {
  dbOk = 1u << 0,
  dbCancel = 1u << 1,
  dbYes = 1u << 2,
  dbNo = 1u << 3,
  dbAbort = 1u << 4,
  dbRetry = 1u << 5,
  dbIgnore = 1u << 6,
  dbAll = 1u << 7,
};
using TDialogButtons = uint32_t;

// Shows one modal message dialog (text, kind, buttons, help context) and returns the code
// of the button pressed. The windows layer supplies it; tests supply a script.
using TMessageDialog =
    std::function<int32_t(const std::string& text, TDialogKind kind, TDialogButtons buttons, int32_t helpContext)>;

// Shows the lines 30 at a time. Every full block but the last ends in "..." and offers
// an extra All button that moves on to the next block; any other button ends the showing
// with its code. A caller whose buttons already hold All sees only the first block. Lines
// end in CR LF in the dialog text. Returns the code of the last dialog shown, 0 for an
// empty list (nothing is shown then).
int32_t ToonMeldingen(const TMessageDialog& dialog, const TStringList& lines, TDialogKind kind, TDialogButtons buttons,
                      int32_t helpContext);
int32_t ShowMessagesInDialogs(const TMessageDialog& dialog, const TStringList& lines, TDialogKind kind,
                              TDialogButtons buttons);

}  // namespace wexa
