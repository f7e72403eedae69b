/*
 * Checks library types for values out of range, single quotes in names and contradictions between
 * fields, and collects a message for each failed check. Each validator wraps the caller's message
 * string in a TTypeCheck, runs its checks in a fixed order and returns whether all of them passed.
 * A failure does not stop the run, so one pass reports all failures, in the order of the calls.
 * Several bounds come from other fields of the same type, so one wrong field can make its
 * neighbours fail too. The string is only appended to, which keeps the heading that the caller has
 * put in front.
 */
#include "core/typelib/typevalidatie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/calc/patronen.h"
#include "core/engineering/protcurves.h"
#include "core/engineering/trappenfasen.h"
#include "core/typelib/meldingen.h"
#include "platform/vertaal.h"

namespace wexa {

// Only the single quote is refused; a double quote or an empty text passes.
bool CheckTypeTextWithoutQuote(std::string_view text, std::string_view caption, std::string& messages) {
  if (text.find('\'') == std::string_view::npos) return true;
  AppendQuoteText(messages, caption);
  return false;
}

// The argument order differs from CheckTypeIntegerInRange: here caption and messages come before
// the value, there they come after the bounds.
bool CheckTypeRealInRange(std::string_view caption, std::string& messages, double value, double min, double max) {
  return AppendRealRangeTexts(messages, caption, value, min, max);
}

bool CheckTypeIntegerInRange(int64_t value, int64_t min, int64_t max, std::string& messages, std::string_view caption) {
  return AppendIntegerRangeTexts(messages, caption, value, min, max);
}

// The flag is set to false and never back to true, so one flag can serve a whole series of checks.
void AddTypeMessage(std::string& messages, std::string_view text, bool& valid) {
  messages.append(text).append("; ");
  valid = false;
}

namespace typevalidatie_detail {

constexpr double NoLimit = TypeValidationNoLimit;

// Runs the checks of one type in order and remembers whether any failed. Captions are
// translated unless a check says AsIs.
class TTypeCheck {
 public:
  // Keeps a reference to the caller's string, which must therefore outlive this object.
  explicit TTypeCheck(std::string& messages) : m_(messages) {}

  void Quote(std::string_view caption, std::string_view text) {
    Note(CheckTypeTextWithoutQuote(text, Vertaal(caption), m_));
  }
  void QuoteAsIs(std::string_view caption, std::string_view text) {
    Note(CheckTypeTextWithoutQuote(text, caption, m_));
  }
  void Real(std::string_view caption, double value, double min, double max) {
    Note(CheckTypeRealInRange(Vertaal(caption), m_, value, min, max));
  }
  void RealAsIs(std::string_view caption, double value, double min, double max) {
    Note(CheckTypeRealInRange(caption, m_, value, min, max));
  }
  void Int(std::string_view caption, int64_t value, int64_t min, int64_t max) {
    Note(CheckTypeIntegerInRange(value, min, max, m_, Vertaal(caption)));
  }
  // A message of the type's own; text is already in its final (translated) form.
  void Message(std::string_view text) { AddTypeMessage(m_, text, valid_); }
  bool Valid() const { return valid_; }

 private:
  // The check has already run when its result arrives here as an argument, so an earlier failure
  // does not suppress a later message.
  void Note(bool ok) { valid_ = valid_ && ok; }
  std::string& m_;
  bool valid_ = true;
};

// The rated power a short-circuit voltage lower bound is divided by: never below 1 kVA.
double AtLeastOneKva(double s) { return s >= 0.001 ? s : 0.001; }

// A tap position between the two range ends, whichever way round they are given.
void TapNominal(TTypeCheck& check, std::string_view caption, int16_t nominal, int16_t min, int16_t max) {
  // A type with min 5 and max 1 gets the range 1 to 5. Without the swap that range would be empty
  // and no nominal position could pass.
  check.Int(caption, nominal, std::min(min, max), std::max(min, max));
}

// The question mark remains if the lookup leaves the text alone. It occurs in none of the pairs of
// ClockCheck, so such a connection gets no clock check.
char ConnectionLetter(TSchakeling connection) {
  std::string text = "?";
  GetWindingConnectionText(connection, text);
  return text[0];
}

// Tests whether the clock number is odd or even against the letters of the two windings. The first
// list of pairs needs an even number, the second an odd one: YY with 6 and YD with 5 pass, YD with
// 6 adds evenText and the number. D with Z belongs to the even list although the letters differ. A
// pair in neither list passes with any clock number.
void ClockCheck(TTypeCheck& check, TSchakeling a, TSchakeling b, int8_t clock, std::string_view oddText,
                std::string_view evenText) {
  // The braces make a string of these two characters; parentheses would select the constructor
  // that takes a count and a character.
  const std::string pair{ConnectionLetter(a), ConnectionLetter(b)};
  // The comparison with 0 also catches negative odd numbers, since -1 % 2 is -1 in C++.
  const bool odd = clock % 2 != 0;
  const bool sameKind = pair == "DD" || pair == "DZ" || pair == "ZD" || pair == "YY" || pair == "ZZ";
  const bool otherKind = pair == "DY" || pair == "YD" || pair == "YZ" || pair == "ZY";
  if (sameKind && odd) check.Message(Vertaal(oddText) + " " + std::to_string(clock));
  if (otherKind && !odd) check.Message(Vertaal(evenText) + " " + std::to_string(clock));
}

}  // namespace typevalidatie_detail

using typevalidatie_detail::NoLimit;
using typevalidatie_detail::TTypeCheck;

// Zero passes each of the ranges here, so a field left at zero gives no message by itself; only
// the two conductor groups at the end demand values.
bool ValidateCableType(const TKabeltype& t, std::string& messages) {
  TTypeCheck c(messages);
  c.Quote("Kabeltype", t.Naam);
  c.Quote("Korte typenaam", t.ShortNaam);
  c.Real("Unom", t.Unom, 0, NoLimit);
  c.RealAsIs("TR", t.TR, 0, 100);
  c.RealAsIs("C", t.C, 0, NoLimit);
  c.RealAsIs("C0", t.C0, 0, NoLimit);
  c.Real("G1", t.G1, 0, NoLimit);
  c.Real("G2", t.G2, 0, NoLimit);
  c.Real("G3", t.G3, 0, NoLimit);
  c.Real("TInom", t.TInom, 0, 100);
  c.RealAsIs("Ik(1s)", t.Ik1s, 0, NoLimit);
  c.RealAsIs("TIk(1s)", t.TIk1s, 0, 1000);
  c.Real("Frequentie", t.Frequentie, 0, 100);
  c.Real("Loopsnelheid", t.Loopsnelheid, 0, NoLimit);
  // An earth or auxiliary conductor that is given at all must be given whole.
  if (t.r_a != 0 || t.x_a != 0) {
    // Resistance and reactance decide whether the conductor counts as given. With r_a 0.2 and the
    // other three at zero, messages for Xa, Inoma and Ik(1s)a follow; with r_a and x_a both zero
    // the two currents are not looked at.
    if (t.r_a == 0) c.Message(Vertaal("Ra niet ingevuld"));
    if (t.x_a == 0) c.Message(Vertaal("Xa niet ingevuld"));
    if (t.Inom_a == 0) c.Message(Vertaal("Inoma niet ingevuld"));
    if (t.Ik1s_a == 0) c.Message(Vertaal("Ik(1s)a niet ingevuld"));
  }
  // The second group is tested apart from the first, so one conductor may be given without the
  // other.
  if (t.r_h != 0 || t.x_h != 0) {
    if (t.r_h == 0) c.Message(Vertaal("Rh niet ingevuld"));
    if (t.x_h == 0) c.Message(Vertaal("Xh niet ingevuld"));
    if (t.Inom_h == 0) c.Message(Vertaal("Inomh niet ingevuld"));
    if (t.Ik1s_h == 0) c.Message(Vertaal("Ik(1s)h niet ingevuld"));
  }
  return c.Valid();
}

bool ValidateTransformerType(const TTrafotype& t, std::string& messages) {
  TTypeCheck c(messages);
  // With Snom at zero the divisor becomes 0.001, so the uk bound stays finite while Snom fails its
  // own check.
  const double s = typevalidatie_detail::AtLeastOneKva(t.Snom);
  // The voltage of the winding that carries the taps. Any side other than 1 or 2 gives 0, which
  // leaves 0 as the only tap size within the bounds further down.
  const double ut = t.Tapzijde == 1 ? t.Unom1 : t.Tapzijde == 2 ? t.Unom2 : 0.0;
  c.Quote("Transformatortype", t.Naam);
  c.Quote("Korte typenaam", t.ShortNaam);
  c.Real("Snom", t.Snom, 0.001, NoLimit);
  // The short-circuit voltage cannot be smaller than its resistive part, which follows from the
  // loss Pk. With Snom 0.4 and Pk 4 the lower bound is 4 / (10 x 0.4) = 1 percent.
  c.RealAsIs("uk", t.Uk, t.Pk / (10 * s), 100);
  c.Real("Pk", t.Pk, 0, NoLimit);
  c.Real("Pnul", t.Pnul, 0, NoLimit);
  c.Real("R0", t.R0, 0, NoLimit);
  // An impedance is never smaller than the resistance it contains, so R0 is the lower bound.
  c.Real("Z0", t.Z0, t.R0, NoLimit);
  c.Real("Inul", t.Inul, 0, NoLimit);
  c.Real("Ik(2s)", t.Ik2s, 0, NoLimit);
  c.Int("Trapzijde", t.Tapzijde, 0, 2);
  c.Int("Trapmin", t.Tapmin, -99, 99);
  c.Int("Trapmax", t.Tapmax, -99, 99);
  typevalidatie_detail::TapNominal(c, "Trapnom", t.Tapnom, t.Tapmin, t.Tapmax);
  // A step may be at most a tenth of the tapped winding's voltage: with side 1 and Unom1 10.5 the
  // limit is 1.05.
  c.Real("Trapgrootte", t.Tapgrootte, 0, 0.1 * ut);
  return c.Valid();
}

// Follows ValidateTransformerType, but has short-circuit values for three tap positions. Each uk
// gets its lower bound from the Pk of its own position, all with the same Snom.
bool ValidateSpecialTransformerType(const TSpecialTrafotype& t, std::string& messages) {
  TTypeCheck c(messages);
  const double s = typevalidatie_detail::AtLeastOneKva(t.Snom);
  const double ut = t.Tapzijde == 1 ? t.Unom1 : t.Tapzijde == 2 ? t.Unom2 : 0.0;
  c.Quote("Transformatortype", t.Naam);
  c.Quote("Korte typenaam", t.ShortNaam);
  c.Real("Snom", t.Snom, 0.001, NoLimit);
  c.Real("uknom", t.Uknom, t.Pknom / (10 * s), 100);
  c.Real("Pknom", t.Pknom, 0, NoLimit);
  c.Real("ukmin", t.Ukmin, t.Pkmin / (10 * s), 100);
  c.Real("Pkmin", t.Pkmin, 0, NoLimit);
  c.Real("ukmax", t.Ukmax, t.Pkmax / (10 * s), 100);
  c.Real("Pkmax", t.Pkmax, 0, NoLimit);
  c.Real("Pnul", t.Pnul, 0, NoLimit);
  c.Real("Inul", t.Inul, 0, NoLimit);
  c.Real("R0", t.R0, 0, NoLimit);
  c.Real("Z0", t.Z0, t.R0, NoLimit);
  c.Real("Ik(2s)", t.Ik2s, 0, NoLimit);
  c.Int("Trapzijde", t.Tapzijde, 0, 2);
  c.Int("Trapmin", t.Tapmin, -99, 99);
  c.Int("Trapmax", t.Tapmax, -99, 99);
  typevalidatie_detail::TapNominal(c, "Trapnom", t.Tapnom, t.Tapmin, t.Tapmax);
  c.Real("Trapgrootte", t.Tapgrootte, 0, 0.1 * ut);
  // At an end of the tap range that is also the nominal position, the end values must be
  // the nominal ones.
  if (t.Tapmin == t.Tapnom) {
    // Equal lower and upper bounds turn the range check into a test for the nominal value: with
    // Tapmin and Tapnom both 1, a Ukmin of 5 fails against a Uknom of 6.
    c.RealAsIs("ukmin", t.Ukmin, t.Uknom, t.Uknom);
    c.RealAsIs("Pkmin", t.Pkmin, t.Pknom, t.Pknom);
  }
  // Both blocks run when the tap range is a single position; all three sets of values must then
  // agree.
  if (t.Tapmax == t.Tapnom) {
    c.RealAsIs("ukmax", t.Ukmax, t.Uknom, t.Uknom);
    c.RealAsIs("Pkmax", t.Pkmax, t.Pknom, t.Pknom);
  }
  if (t.Soort == stGeen) c.Message(Vertaal("geen soort"));
  return c.Valid();
}

// Reactances may be negative, hence their mirrored bounds; resistances may not. Inom starts at 1,
// so it cannot be left at zero.
bool ValidateChokeCoilType(const TSmoorSpoelType& t, std::string& messages) {
  TTypeCheck c(messages);
  c.Quote("Smoorspoeltype", t.Naam);
  c.Quote("Korte typenaam", t.ShortNaam);
  c.RealAsIs("R", t.R, 0, NoLimit);
  c.RealAsIs("X", t.X, -NoLimit, NoLimit);
  c.RealAsIs("R0", t.R0, 0, NoLimit);
  c.RealAsIs("X0", t.X0, -NoLimit, NoLimit);
  c.RealAsIs("R2", t.R2, 0, NoLimit);
  c.RealAsIs("X2", t.X2, -NoLimit, NoLimit);
  c.Real("Inom", t.Inom, 1, NoLimit);
  c.RealAsIs("Ik(2s)", t.Ik2s, 0, NoLimit);
  return c.Valid();
}

namespace typevalidatie_detail {

// Checks one of the two tap sets of a three-winding transformer. The suffix is joined to the
// caption before the translation lookup, which therefore sees Trapzijde_u as one caption.
void TapWinding(TTypeCheck& c, const TDwTrafoType& t, std::string_view suffix, int8_t side, double size, int16_t min,
                int16_t nom, int16_t max) {
  const std::string s(suffix);
  // A side outside 1 to 3 gives voltage 0, so the tap size must then be 0 as well.
  const double unom = side == 1 ? t.Unom1 : side == 2 ? t.Unom2 : side == 3 ? t.Unom3 : 0.0;
  c.Int("Trapzijde" + s, side, 0, 3);
  c.Int("Trapmin" + s, min, -99, 99);
  c.Int("Trapmax" + s, max, -99, 99);
  TapNominal(c, "Trapnom" + s, nom, min, max);
  c.Real("Trapgrootte" + s, size, 0, 0.1 * unom);
}

}  // namespace typevalidatie_detail

bool ValidateThreeWindingTransformerType(const TDwTrafoType& t, std::string& messages) {
  using typevalidatie_detail::AtLeastOneKva;
  TTypeCheck c(messages);
  // The smaller rating of a winding pair is the base for its short-circuit values. With Snom1 40,
  // Snom2 10 and Pk12 50 the base is 10, so uk12 must be at least 50 / (10 x 10) = 0.5.
  const double s12 = AtLeastOneKva(std::min(t.Snom1, t.Snom2));
  const double s13 = AtLeastOneKva(std::min(t.Snom1, t.Snom3));
  const double s23 = AtLeastOneKva(std::min(t.Snom2, t.Snom3));
  c.Quote("Transformatortype", t.Naam);
  c.Real("Snom1", t.Snom1, 0.001, NoLimit);
  c.Real("Snom2", t.Snom2, 0.001, NoLimit);
  c.Real("Snom3", t.Snom3, 0.001, NoLimit);
  c.RealAsIs("uk12", t.Uk12, t.Pk12 / (10 * s12), 100);
  c.RealAsIs("uk13", t.Uk13, t.Pk13 / (10 * s13), 100);
  c.RealAsIs("uk23", t.Uk23, t.Pk23 / (10 * s23), 100);
  c.Real("Pk12", t.Pk12, 0, NoLimit);
  c.Real("Pk13", t.Pk13, 0, NoLimit);
  c.Real("Pk23", t.Pk23, 0, NoLimit);
  c.Real("Pnul", t.Pnul, 0, NoLimit);
  c.Real("R0 12", t.R012, 0, NoLimit);
  c.Real("Z0 12", t.Z012, t.R012, NoLimit);
  c.Real("R0 13", t.R013, 0, NoLimit);
  c.Real("Z0 13", t.Z013, t.R013, NoLimit);
  c.Real("R0 23", t.R023, 0, NoLimit);
  c.Real("Z0 23", t.Z023, t.R023, NoLimit);
  c.Real("Inul", t.Inul, 0, NoLimit);
  c.Real("Ik(2s)1", t.Ik2s1, 0, NoLimit);
  c.Real("Ik(2s)2", t.Ik2s2, 0, NoLimit);
  c.Real("Ik(2s)3", t.Ik2s3, 0, NoLimit);
  typevalidatie_detail::TapWinding(c, t, "_u", t.tapzijde_u, t.tapgrootte_u, t.tapmin_u, t.tapnom_u, t.tapmax_u);
  typevalidatie_detail::TapWinding(c, t, "_i", t.tapzijde_i, t.tapgrootte_i, t.tapmin_i, t.tapnom_i, t.tapmax_i);
  // The two tap sets may not share a winding. Both sides at 0 is accepted, hence the first
  // condition.
  if (t.tapzijde_u > 0 && t.tapzijde_u == t.tapzijde_i) c.Message(Vertaal("trapzijde_u = trapzijde_i"));
  // Klok12 and Klok13 both relate to winding 1, so schak1 is half of each pair.
  typevalidatie_detail::ClockCheck(c, t.schak1, t.schak2, t.Klok12, "oneven klokgetal w1-w2:", "even klokgetal w1-w2:");
  typevalidatie_detail::ClockCheck(c, t.schak1, t.schak3, t.Klok13, "oneven klokgetal w1-w3:", "even klokgetal w1-w3:");
  return c.Valid();
}

bool ValidateSynchronousGeneratorType(const TSyngenType& t, std::string& messages) {
  TTypeCheck c(messages);
  // The sine of a power factor outside -1..1 has no real value; such a Cosnom fails its own
  // check below, and the Qmax bound is then taken as 0 rather than not a number.
  const double sine2 = 1.0 - t.Cosnom * t.Cosnom;
  // With Cosnom 0.8 the sine is 0.6, so for Snom 10 the Qmax must lie between 6 and 10. A Cosnom
  // that is not a number also gives 0, because the comparison is then false.
  const double sine = sine2 > 0 ? std::sqrt(sine2) : 0.0;
  c.Quote("Generatortype", t.Naam);
  c.Real("Snom", t.Snom, 0.0001, NoLimit);
  c.Real("Cosnom", t.Cosnom, 0.5, 1);
  c.Real("Qmin", t.Qmin, -t.Snom, 0);
  c.Real("Qmax", t.Qmax, t.Snom * sine, t.Snom);
  c.RealAsIs("rg", t.Rg, 0, 1);
  c.RealAsIs("xd\"sat", t.Xd2sat, 0.01, 5);
  return c.Valid();
}

bool ValidateSynchronousMotorType(const TSynMotType& t, std::string& messages) {
  TTypeCheck c(messages);
  c.Quote("Motortype", t.Naam);
  c.Real("Snom", t.Snom, 0.0001, NoLimit);
  c.Real("Cosnom", t.Cosnom, 0.5, 1);
  c.RealAsIs("rg", t.Rg, 0, 1);
  c.RealAsIs("xd\"sat", t.Xd2sat, 0.01, 5);
  c.Real("Ia/Inom", t.IaInom, 1, 100);
  c.RealAsIs("R/Xa", t.R_Xa, 0, 7);
  return c.Valid();
}

namespace typevalidatie_detail {

// A part-load point: its power always, its power factor (and efficiency) only when the
// point is given.
void PartLoadPoint(TTypeCheck& c, int k, double p, double cos, const double* efficiency) {
  const std::string n = std::to_string(k);
  c.Real("p" + n, p, 0, 1.5);
  if (p == 0) return;
  c.Real("cos" + n, cos, 0.1, 1);
  // The generator validator passes null and so skips this check; the motor validator passes the
  // addresses of n2 to n5.
  if (efficiency != nullptr) c.Real("n" + n, *efficiency, 10, 100);
}

}  // namespace typevalidatie_detail

bool ValidateAsynchronousGeneratorType(const TASyngenType& t, std::string& messages) {
  TTypeCheck c(messages);
  c.QuoteAsIs("Generatortype", t.Naam);
  c.Real("Pnom", t.Pnom, 0.0001, NoLimit);
  c.Real("Ia/Inom", t.IaInom, 1, 100);
  c.Int("Polen", t.Polen, 2, 16);
  c.Real("Toerental", t.Toerental, 60, 6000);
  c.Real("Kippkoppel", t.KippKoppel, 100, 500);
  c.Real("Cosnom", t.Cosnom, 0.5, 1);
  c.RealAsIs("R/X", t.R_X, 0, 7);
  typevalidatie_detail::PartLoadPoint(c, 2, t.p2, t.cos2, nullptr);
  typevalidatie_detail::PartLoadPoint(c, 3, t.p3, t.cos3, nullptr);
  typevalidatie_detail::PartLoadPoint(c, 4, t.p4, t.cos4, nullptr);
  typevalidatie_detail::PartLoadPoint(c, 5, t.p5, t.cos5, nullptr);
  return c.Valid();
}

bool ValidateAsynchronousMotorType(const TASynMotType& t, std::string& messages) {
  TTypeCheck c(messages);
  c.QuoteAsIs("Motortype", t.Naam);
  c.Real("Pas,nom", t.Pmnom, 0.0001, NoLimit);
  c.Real("Ia/Inom", t.IaInom, 1, 100);
  c.Int("Polen", t.Polen, 2, 16);
  c.Real("Toerental", t.Toerental, 60, 6000);
  c.Real("Kippkoppel", t.KippKoppel, 100, 500);
  c.Real("Cosnom", t.Cosnom, 0.5, 1);
  c.Real("Rendement", t.Rendement, 50, 100);
  c.RealAsIs("R/X", t.R_X, 0, 7);
  typevalidatie_detail::PartLoadPoint(c, 2, t.p2, t.cos2, &t.n2);
  typevalidatie_detail::PartLoadPoint(c, 3, t.p3, t.cos3, &t.n3);
  typevalidatie_detail::PartLoadPoint(c, 4, t.p4, t.cos4, &t.n4);
  typevalidatie_detail::PartLoadPoint(c, 5, t.p5, t.cos5, &t.n5);
  return c.Valid();
}

bool ValidateWindTurbineType(const TWindturbineType& t, std::string& messages) {
  TTypeCheck c(messages);
  c.Quote("Windturbinetype", t.Naam);
  c.Real("Snom", t.Snom, 0.0001, NoLimit);
  c.RealAsIs("R/X", t.R_X, 0, 1);
  c.RealAsIs("Ik/Inom", t.IkInom, 0, 10);
  // The wind speeds must not fall from cut-in through nominal and cutting-out to cutted-out, and
  // none may exceed 35. Each inner bound is the neighbour's entered value: with WindNom 12, cut-in
  // may be 0 to 12 and cutting-out 12 to 35.
  c.Real("Nominale windsnelheid", t.WindNom, 0, 35);
  c.Real("Cut-in windsnelheid", t.WindCutIn, 0, t.WindNom);
  c.Real("Cutting-out windsnelheid", t.WindCuttingOut, t.WindNom, 35);
  c.Real("Cutted-out windsnelheid", t.WindCuttedOut, t.WindCuttingOut, 35);
  return c.Valid();
}

bool ValidateLoadSwitchType(const TLastSchakelaarType& t, std::string& messages) {
  TTypeCheck c(messages);
  c.Quote("Lastschakelaartype", t.Naam);
  c.Quote("Korte typenaam", t.ShortNaam);
  c.Real("Unom", t.Unom, 0, NoLimit);
  c.Real("Inom", t.Inom, 0, NoLimit);
  c.Real("Ik,maak", t.Ikmaak, 0, NoLimit);
  c.Real("Ik,dynamisch", t.Ikdynamisch, 0, NoLimit);
  c.Real("Ik,thermisch", t.Ikthermisch, 0, NoLimit);
  c.Real("t,thermisch", t.Tthermisch, 0, NoLimit);
  return c.Valid();
}

bool ValidateCircuitBreakerType(const TVermogenSchakelaarType& t, std::string& messages) {
  TTypeCheck c(messages);
  c.Quote("Vermogenschakelaartype", t.Naam);
  c.Quote("Korte typenaam", t.ShortNaam);
  c.Real("Unom", t.Unom, 0, NoLimit);
  c.Real("Inom", t.Inom, 0, NoLimit);
  c.Real("Schakeltijd", t.Schakeltijd, 0, NoLimit);
  c.Real("Ik,maak", t.Ikmaak, 0, NoLimit);
  c.Real("Ik,breek", t.Ikbreek, 0, NoLimit);
  c.Real("Ik,dynamisch", t.Ikdynamisch, 0, NoLimit);
  c.Real("Ik,thermisch", t.Ikthermisch, 0, NoLimit);
  c.Real("t,thermisch", t.Tthermisch, 0, NoLimit);
  return c.Valid();
}

bool ValidateFuseType(const TSmeltveiligheidType& t, std::string& messages) {
  TTypeCheck c(messages);
  c.Quote("Naam", t.Naam);
  c.Quote("Korte typenaam", t.ShortNaam);
  c.Real("Unom", t.Unom, 0, NoLimit);
  c.Real("Inom", t.Inom, 0, NoLimit);
  // Curve points count from 1. Separate loops put all messages on currents before those on times.
  for (int k = 1; k <= 16; ++k) c.RealAsIs("I[" + std::to_string(k) + "]", t.I[k], 0, NoLimit);
  for (int k = 1; k <= 16; ++k) c.RealAsIs("t[" + std::to_string(k) + "]", t.t[k], 0, NoLimit);
  // A point with both values zero is unused and passes; a point with just one zero is half filled
  // in and is reported by number.
  for (int k = 1; k <= 16; ++k)
    if ((t.I[k] == 0) != (t.t[k] == 0))
      c.Message(Vertaal("punt") + " " + std::to_string(k) + " " + Vertaal("in curve heeft I of t nul"));
  if (FuseTypeCurveRises(t)) c.Message(Vertaal("curve stijgend"));
  return c.Valid();
}

bool ValidateProfileType(const TPatroonType& t, std::string& messages) {
  static constexpr std::array<int, 12> kinds = {-24, -48, -72, -96, -144, -168, -180, -220, -288, -864, -1728, -3456};
  TTypeCheck c(messages);
  c.Int("Soort", t.Soort, -3456, 250);
  c.Quote("Profieltype", t.Naam);
  // Only negative kinds must be in the list. A Soort of -25 lies within the range above but is
  // reported here, and -5000 fails both checks.
  if (t.Soort < 0 && std::find(kinds.begin(), kinds.end(), t.Soort) == kinds.end())
    c.Message(Vertaal("Onbekend soort"));
  // PatternValueRange delivers its results through these two variables; the starting value 0 lies
  // within the accepted range.
  double smallest = 0;
  double largest = 0;
  PatternValueRange(t, smallest, largest);
  c.Real("Kleinste patroonwaarde", smallest, -10, 10);
  c.Real("Grootste patroonwaarde", largest, -10, 10);
  return c.Valid();
}

}  // namespace wexa
