/*
 * Holds the state behind the editors' controls and turns what was typed back into values. A
 * numeric field keeps its text next to the last stored value: Schrijf fills both, and Lees judges
 * the text and reports a bad one to the TOkGang of that OK round. The message functions decide
 * whether a text or path can be stored and return an empty string when it can; the checks of
 * TOkGang build on them. TGetalTabel ties fields to getters and setters, with unit conversion on
 * the way to the screen and back.
 */
#include "core/windows/editors/bedieningen.h"

#include <string>

#include "core/engineering/teksthulp.h"
#include "core/model/numhelpers.h"
#include "core/typelib/meldingen.h"
#include "platform/cp1252.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The two outcomes with a usable number; any other status is treated as an error.
bool Goed(TEditStatus s) { return s == TEditStatus::Unchanged || s == TEditStatus::Changed; }

// These overloads let the template below serve both number types: the type of the value or state
// picks the right helper.
std::string Tekst(double v) { return FormatEditDouble(v); }
std::string Tekst(int32_t v) { return std::to_string(v); }
TEditStatus Evalueer(const TDoubleEditState& s, const std::string& t, bool g, double& v) {
  return EvaluateDoubleEditText(s, t, g, v);
}
TEditStatus Evalueer(const TLongIntEditState& s, const std::string& t, bool g, int32_t& v) {
  return EvaluateLongIntEditText(s, t, g, v);
}
std::string FoutTekst(const TDoubleEditState& s, TEditStatus status) {
  return DoubleEditErrorText(Vertaal(s.SpeakingName), status, s);
}
std::string FoutTekst(const TLongIntEditState& s, TEditStatus status) {
  return LongIntEditErrorText(Vertaal(s.SpeakingName), status, s);
}

}  // namespace

template <class T, class S>
void TNumeriekeInvoer<T, S>::Schrijf(T waarde) {
  State.Value = waarde;
  // Qualified because the member Tekst hides the free function of that name.
  Tekst = wexa::Tekst(waarde);
  Gewijzigd = false;
}

template <class T, class S>
TEditStatus TNumeriekeInvoer<T, S>::Status(T& waarde) const {
  // Judges without showing a message or changing the field, so it can be called at any moment.
  return Evalueer(State, Tekst, Gewijzigd, waarde);
}

// Tidies the text into the standard notation once the entry is valid. Gewijzigd stays set, because
// LeesTerug still has to see that the user typed here.
template <class T, class S>
void TNumeriekeInvoer<T, S>::Verlaat() {
  T v{};
  if (Status(v) != TEditStatus::Changed) return;
  State.Value = v;
  Tekst = wexa::Tekst(v);
}

// Returns a number in every case, so callers can go on reading the other fields. After an error
// only ok tells that it should not count: an Invalid text yields the last stored value, another
// error whatever the evaluation left in v, which starts at zero.
template <class T, class S>
T TNumeriekeInvoer<T, S>::Lees(TOkGang& ok) {
  T v{};
  const TEditStatus s = Status(v);
  if (Goed(s)) return v;
  ok.Fout(FoutTekst(State, s), this);
  return s == TEditStatus::Invalid ? State.Value : v;
}

// The template bodies live in this source file, so a further number type needs its own line here
// or it will not link.
template struct TNumeriekeInvoer<double, TDoubleEditState>;
template struct TNumeriekeInvoer<int32_t, TLongIntEditState>;

void TKeuze::Kies(int32_t index) {
  // An index outside the list becomes -1: with four items, 4 gives no choice. A text in an
  // editable list survives that, in a fixed list it is cleared.
  Index = index >= 0 && index < Aantal() ? index : -1;
  if (Index >= 0) Tekst = Items[static_cast<size_t>(Index)];
  else if (!Bewerkbaar) Tekst.clear();
}

std::string TKeuze::Gekozen() const {
  if (Bewerkbaar) return Tekst;
  // The index is tested again, since Items may have changed after the choice.
  return Index >= 0 && Index < Aantal() ? Items[static_cast<size_t>(Index)] : std::string();
}

int32_t TKeuze::IndexVanTekst(const std::string& tekst, bool hoofdletterVrij) const {
  // With equal items the first one wins; -1 means not found.
  for (int32_t i = 0; i < Aantal(); ++i) {
    const std::string& item = Items[static_cast<size_t>(i)];
    if (hoofdletterVrij ? SameTextIgnoringCase(item, tekst) : item == tekst) return i;
  }
  return -1;
}

void TOkGang::Fout(const std::string& tekst, const void* veld) {
  // In silent mode only the message is dropped; the refusal below is recorded all the same.
  if (!Stil) UI().MessageDlg(AsSentence(tekst), TMsgDlgType::mtError, mbCancel);
  Weiger(veld);
}

bool TOkGang::Bewaarbaar(std::string_view tekst, std::string_view caption, const void* veld, TTextPlace plaats) {
  const std::string melding = OnbewaarbaarMelding(tekst, caption, plaats);
  if (melding.empty()) return true;
  Fout(melding, veld);
  return false;
}

bool TOkGang::RegelsBewaarbaar(const TStringList& regels, std::string_view caption, const void* veld) {
  const std::string melding = OnbewaarbareRegelMelding(regels, caption);
  if (melding.empty()) return true;
  Fout(melding, veld);
  return false;
}

bool TOkGang::ZonderQuote(std::string_view tekst, std::string_view caption, const void* veld) {
  const std::string melding = OnbewaarbaarMelding(tekst, caption, TTextPlace::QuotedLines);
  if (melding.empty()) return true;
  Fout(melding, veld);
  return false;
}

std::string QuoteMelding(std::string_view caption) {
  std::string melding;
  AppendQuoteText(melding, Vertaal(caption));
  return AsSentence(melding);
}

std::string CodetabelMelding(std::string_view caption, std::string_view teken) {
  std::string melding;
  AppendCodePageText(melding, Vertaal(caption), teken);
  return AsSentence(melding);
}

// An empty result means that the text can be kept. The callers rely on this and show any other
// result as the message.
std::string OnbewaarbaarMelding(std::string_view tekst, std::string_view caption, TTextPlace plaats) {
  return UnkeptCharacterRefusal(Vertaal(caption), tekst, plaats);
}

std::string OnbewaarbareRegelMelding(const TStringList& regels, std::string_view caption) {
  // Stops at the first line that cannot be kept, so the user gets one message and not one per
  // line.
  for (int i = 0; i < regels.Count(); ++i)
    if (std::string melding = OnbewaarbaarMelding(regels[i], caption, TTextPlace::Lines); !melding.empty())
      return melding;
  return {};
}

std::string QuoteInBestandsnaamMelding(std::string_view caption, std::string_view bestand) {
  std::string melding;
  AppendQuoteText(melding, Vertaal(caption));
  return melding + Vertaal(bestand) + " " +
         Vertaal("bewaart een apostrof in een bestandsnaam als \"_\", zodat het bestand bij het volgende openen "
                 "niet gevonden wordt. Kies een bestand waarvan de naam en de map geen apostrof bevatten.");
}

std::string OnbewaarbareBestandsnaamMelding(std::string_view pad, std::string_view caption, TTextPlace plaats,
                                            std::string_view bestand) {
  // The apostrophe is tested first because it has a more specific message, and only where the
  // place of storage uses it as quote mark. Other paths get the general test.
  if (QuoteMarkOf(plaats) == '\'' && pad.find('\'') != std::string_view::npos)
    return QuoteInBestandsnaamMelding(caption, bestand);
  return OnbewaarbaarMelding(pad, caption, plaats);
}

bool GekozenPadBewaarbaar(std::string_view pad, std::string_view caption, TTextPlace plaats,
                          std::string_view bestand) {
  const std::string melding = OnbewaarbareBestandsnaamMelding(pad, caption, plaats, bestand);
  if (melding.empty()) return true;
  // Shown at once, without a TOkGang, so Stil has no influence here; BestandZonderQuote is the
  // counterpart within an OK round.
  UI().MessageDlg(melding, TMsgDlgType::mtError, mbOK);
  return false;
}

bool TOkGang::BestandZonderQuote(std::string_view pad, std::string_view caption, const void* veld) {
  const std::string melding = OnbewaarbareBestandsnaamMelding(pad, caption);
  if (melding.empty()) return true;
  Fout(melding, veld);
  return false;
}

bool TOkGang::Waarschuw(const std::string& tekst) {
  // A silent round cannot ask, so it counts as a refusal, just like Cancel.
  if (!Stil && UI().MessageDlg(tekst, TMsgDlgType::mtWarning, mbOK | mbCancel) == mrOk) return true;
  Resultaat = mrNone;
  return false;
}

// For information only: the result of the round is not touched.
void TOkGang::Meld(const std::string& tekst) {
  if (!Stil) UI().MessageDlg(tekst, TMsgDlgType::mtWarning, mbOK);
}

// VanScherm is the way back and must be given the same unit and level. With Kilo, 1.5 is shown as
// 1500; a unit without its own case passes unchanged.
double NaarScherm(TEenheid eenheid, double waarde, double niveau) {
  switch (eenheid) {
    case TEenheid::Kilo: return waarde * 1000.0;
    case TEenheid::Volt: return ConvertKVToDisplayVoltsAtLevel(waarde, niveau);
    default: return waarde;
  }
}

double VanScherm(TEenheid eenheid, double waarde, double niveau) {
  switch (eenheid) {
    case TEenheid::Kilo: return waarde / 1000.0;
    case TEenheid::Volt: return ConvertDisplayVoltsToKV(waarde, niveau);
    default: return waarde;
  }
}

void TGetalTabel::Toon() const {
  for (const TGetalRegel& r : Getallen) {
    // Name and limits are set before the value. A row without a level function passes 0.0 to the
    // conversion.
    r.Invoer->Zet(r.Naam, r.Min, r.Max);
    r.Invoer->Schrijf(NaarScherm(r.Eenheid, r.Lees(), r.Niveau ? r.Niveau() : 0.0));
  }
  for (const TGeheelRegel& r : Gehelen) {
    r.Invoer->Zet(r.Naam, r.Min, r.Max);
    r.Invoer->Schrijf(r.Lees());
  }
}

void TGetalTabel::LeesTerug(TOkGang& ok) const {
  for (const TGetalRegel& r : Getallen) {
    // A refused field does not stop the loop, so the remaining fields are read and checked too.
    const double v = r.Invoer->Lees(ok);
    // A value shown as stored comes back exactly; a converted one only when typed.
    if (r.Invoer->Gewijzigd || r.Eenheid == TEenheid::Gelijk) r.Schrijf(VanScherm(r.Eenheid, v, r.Niveau ? r.Niveau() : 0.0));
  }
  for (const TGeheelRegel& r : Gehelen) {
    // Whole numbers have no conversion and are therefore written back whether typed or not.
    r.Schrijf(r.Invoer->Lees(ok));
  }
}

bool TabZichtbaar(uint8_t optie, bool heeftInhoud) {
  // Whether there is content affects just one of the four values passed; the other three are fixed
  // at 0, 1 and 0.
  return ChooseByteByCode4(optie + 1, 0, heeftInhoud ? 1 : 0, 1, 0) != 0;
}

}  // namespace wexa
