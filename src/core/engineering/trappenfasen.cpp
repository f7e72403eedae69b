/*
 * Computes winding voltages from tap positions and the reverse, and translates phase, conductor,
 * winding and kind codes to text and back. Tap calculations start in TapSteps, which gives the
 * signed distance from the nominal tap; the TypeVoltages overloads turn it into two voltages, and
 * the ratio texts format those. Functions that take a transformer read its type through a pointer
 * and give zero voltages when there is none. The code texts come from tables and switches, where
 * the position or a listed code must agree with the enums of the model.
 */
#include "core/engineering/trappenfasen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace trappenfasen_detail {

// Steps from the nominal tap, counted in the direction in which the tap numbers run.
double TapSteps(int32_t tap, int32_t tapmin, int32_t tapnom, int32_t tapmax) {
  // A range may run downwards, with tapmax below tapmin, and the sign then turns so that going
  // toward tapmax is positive: for 1-3-5 tap 5 gives 2, for 5-3-1 tap 1 gives 2. The tap is not
  // held to the range. Subtracting in 64 bits avoids overflow.
  const int64_t n = tapmax < tapmin ? int64_t{tapnom} - tap : int64_t{tap} - tapnom;
  return static_cast<double>(n);
}

void TypeVoltages(const TTrafotype* t, int32_t tap, double& U1, double& U2) {
  U1 = 0;
  U2 = 0;
  if (!t) return;
  // Both windings start at their nominal voltage and the steps change the tapped one. With Unom1
  // 10, Tapgrootte 0.25 and two steps on side 1, U1 is 10.5. Another Tapzijde leaves both nominal.
  U1 = t->Unom1;
  U2 = t->Unom2;
  const double s = TapSteps(tap, t->Tapmin, t->Tapnom, t->Tapmax) * t->Tapgrootte;
  if (t->Tapzijde == 1) U1 += s;
  if (t->Tapzijde == 2) U2 += s;
}

// The voltage of a special transformer's tapped winding of nominal voltage U after s kV of steps.
double SpecialWindingVoltage(TSpecialTrafoSoort kind, double U, double s) {
  // The step is added as a vector. For stDwars it stands at right angles to U, so its sign drops
  // out: U 10 and s 1 give 10.05. For the two stScheef kinds the angle is 30 degrees, whence the
  // term with the square root of 3: U 10 and s 1 give 10.88. That sum of squares does not go
  // negative for a negative s. Other kinds add s directly.
  switch (kind) {
    case stDwars: return std::sqrt(U * U + s * s);
    case stScheefRS:
    case stScheefRT: return std::sqrt(std::numbers::sqrt3 * s * U + U * U + s * s);
    default: return U + s;
  }
}

void TypeVoltages(const TSpecialTrafotype* t, int32_t tap, double& U1, double& U2) {
  U1 = 0;
  U2 = 0;
  if (!t) return;
  U1 = t->Unom1;
  U2 = t->Unom2;
  const double s = TapSteps(tap, t->Tapmin, t->Tapnom, t->Tapmax) * t->Tapgrootte;
  if (t->Tapzijde == 1) U1 = SpecialWindingVoltage(t->Soort, t->Unom1, s);
  if (t->Tapzijde == 2) U2 = SpecialWindingVoltage(t->Soort, t->Unom2, s);
}

double TappedNominal(int8_t side, double unom1, double unom2) {
  if (side == 1) return unom1;
  if (side == 2) return unom2;
  return 0;
}

// The tap that gives V on a winding of nominal voltage U0, stepping size kV per tap.
bool LinearTapForVoltage(double U0, double size, int32_t tapmin, int32_t tapnom, int32_t tapmax, double V,
                         double& tap) {
  // This undoes TapSteps, with the same turn of sign for a downward range: U0 10, size 0.25 and V
  // 10.5 are two steps, so nominal tap 3 gives 5, or 1 when the range runs down. The tap is not
  // rounded, and it is set even when it lies outside the range and the result is false. Size 0
  // would divide by zero, so it is handled first.
  if (size == 0) {
    if (V != U0) return false;
    tap = tapnom;
    return true;
  }
  const double d = (V - U0) / size;
  if (tapmax < tapmin) {
    tap = tapnom - d;
    return tapmax <= tap && tap <= tapmin;
  }
  tap = tapnom + d;
  return tapmin <= tap && tap <= tapmax;
}

std::string VoltageText(double U) { return FormatFloatAuto(RoundToDecimalPlaces(3, U)); }

std::string RatioText(double U1, double U2) { return VoltageText(U1) + " / " + VoltageText(U2) + " kV"; }

// The voltage of the tapped winding of a two-winding or special type, 0 without a tap side.
template <class Type>
double TappedWindingVoltage(const Type& t, int32_t tap) {
  // Both TypeVoltages overloads must be declared above this template: they sit in the detail
  // namespace, where lookup by argument type at instantiation would not find them.
  if (t.Tapzijde != 1 && t.Tapzijde != 2) return 0;
  double U1 = 0;
  double U2 = 0;
  TypeVoltages(&t, tap, U1, U2);
  return t.Tapzijde == 1 ? U1 : U2;
}

template <class Type>
std::string TapRatioText(const Type* t, int32_t tap) {
  double U1 = 0;
  double U2 = 0;
  TypeVoltages(t, tap, U1, U2);
  return RatioText(U1, U2);
}

std::string RatioText(double U1, double U2, double U3) {
  return VoltageText(U1) + " / " + VoltageText(U2) + " / " + VoltageText(U3) + " kV";
}

// One row serves every translation of a kind: to and from Code, to Text and to and from Keyword.
// Keyword must be in capitals because the parser upper-cases its input. Text goes through Vertaal
// when Translated is set and is used as it stands otherwise.
struct TSpecialKindEntry {
  TSpecialTrafoSoort Kind;
  int32_t Code;
  std::string_view Text;
  bool Translated;
  std::string_view Keyword;
};

constexpr std::array<TSpecialKindEntry, 11> SpecialKinds{{
    {stGeen, 0, "Geen", true, ""},
    {stSpaarYd11, 1, "Spaar YD11", true, "SPAARYD11"},
    {stSpaarY0, 2, "Spaar Y0", true, "SPAARY0"},
    {stSpaarYN0, 3, "Spaar YN0", true, "SPAARYN0"},
    {stSpaarYN0asym, 4, "Spaar YN0, asymmetrisch", true, "SPAARYN0ASYM"},
    {stBooster, 11, "Booster", true, "BOOSTER"},
    {stAxa, 21, "Axa", false, "AXA"},
    {stRelo, 31, "Relo", false, "RELO"},
    {stDwars, 12, "Dwars", true, "DWARS"},
    {stScheefRS, 13, "Scheef R-S", true, "SCHEEFRS"},
    {stScheefRT, 14, "Scheef R-T", true, "SCHEEFRT"},
}};

const TSpecialKindEntry* FindSpecialKind(TSpecialTrafoSoort kind) {
  for (const auto& e : SpecialKinds)
    if (e.Kind == kind) return &e;
  return nullptr;
}

// The position in this array is the numeric value of TKnooppuntSymbool, so its order must follow
// that enum; code 11 at index 2 belongs to the symbol with value 2.
constexpr std::array<int32_t, 15> NodeSymbolCodes{1, 2, 11, 12, 13, 21, 22, 23, 31, 32, 41, 42, 51, 52, 53};

template <std::size_t N>
void TextFromTable(const std::array<std::string_view, N>& table, int32_t code, bool translate, std::string& text) {
  if (code < 0 || static_cast<std::size_t>(code) >= N) {
    text.clear();
    return;
  }
  const std::string_view entry = table[static_cast<std::size_t>(code)];
  text = translate ? Vertaal(entry) : std::string(entry);
}

}  // namespace trappenfasen_detail

// ---- Taps ----

void GetTransformerTapVoltages(const TTrafo& Transformer, int32_t Tap, double& U1, double& U2) {
  trappenfasen_detail::TypeVoltages(Transformer.TrafoType, Tap, U1, U2);
}

void TransformerRatio(const TTrafo& Transformer, double& U1, double& U2) {
  GetTransformerTapVoltages(Transformer, Transformer._Trapstand, U1, U2);
}

void TransformerRatioText(const TTrafo& Transformer, std::string& Text) {
  TransformerTapRatioText(Transformer, Transformer._Trapstand, Text);
}

void TransformerTapRatioText(const TTrafo& Transformer, int32_t Tap, std::string& Text) {
  Text = trappenfasen_detail::TapRatioText(Transformer.TrafoType, Tap);
}

double GetTransformerTypeTapVoltage(const TTrafotype& Type, int32_t Tap) {
  return trappenfasen_detail::TappedWindingVoltage(Type, Tap);
}

bool GetTransformerTypeTapForVoltage(const TTrafotype& Type, double& Tap, double Voltage) {
  const double U0 = trappenfasen_detail::TappedNominal(Type.Tapzijde, Type.Unom1, Type.Unom2);
  return trappenfasen_detail::LinearTapForVoltage(U0, Type.Tapgrootte, Type.Tapmin, Type.Tapnom, Type.Tapmax,
                                                  Voltage, Tap);
}

void GetSpecialTransformerTapVoltages(const TSpecialTrafo& Transformer, int32_t Tap, double& U1, double& U2) {
  trappenfasen_detail::TypeVoltages(Transformer.SpecialTrafoType, Tap, U1, U2);
}

void SpecialTransformerRatio(const TSpecialTrafo& Transformer, double& U1, double& U2) {
  GetSpecialTransformerTapVoltages(Transformer, Transformer._Trapstand, U1, U2);
}

void SpecialTransformerRatioText(const TSpecialTrafo& Transformer, std::string& Text) {
  SpecialTransformerTapRatioText(Transformer, Transformer._Trapstand, Text);
}

void SpecialTransformerTapRatioText(const TSpecialTrafo& Transformer, int32_t Tap, std::string& Text) {
  Text = trappenfasen_detail::TapRatioText(Transformer.SpecialTrafoType, Tap);
}

double GetSpecialTransformerTypeTapVoltage(const TSpecialTrafotype& Type, int32_t Tap) {
  return trappenfasen_detail::TappedWindingVoltage(Type, Tap);
}

bool SpecialTransformerTapForVoltage(const TSpecialTrafotype& Type, double& Tap, double Voltage) {
  using namespace trappenfasen_detail;
  const double U0 = TappedNominal(Type.Tapzijde, Type.Unom1, Type.Unom2);
  switch (Type.Soort) {
    // The skewed kinds have no reverse calculation here; Tap is left as it was.
    case stScheefRS:
    case stScheefRT:
      return false;
    case stDwars: {
      // A step at right angles can only raise the voltage, so nothing below nominal is reachable.
      // The test also keeps the square root below from getting a negative argument.
      if (U0 > Voltage) {
        Tap = Type.Tapnom;
        return false;
      }
      // Without a tap size only the nominal voltage is reachable, as for the other kinds.
      if (Type.Tapgrootte == 0) {
        return LinearTapForVoltage(U0, 0, Type.Tapmin, Type.Tapnom, Type.Tapmax, Voltage, Tap);
      }
      // Solves V² = U0² + s² for the number of steps and takes the positive root: with U0 10, size
      // 0.5 and V 10.05 the tap lies about 2 above Tapnom. The sign of the steps does not affect
      // the voltage, so this holds for a downward range too, and the limits are put in order
      // before the test.
      Tap = Type.Tapnom + std::sqrt((Voltage * Voltage - U0 * U0) / (Type.Tapgrootte * Type.Tapgrootte));
      const double lo = std::min(Type.Tapmin, Type.Tapmax);
      const double hi = std::max(Type.Tapmin, Type.Tapmax);
      return lo <= Tap && Tap <= hi;
    }
    default:
      return LinearTapForVoltage(U0, Type.Tapgrootte, Type.Tapmin, Type.Tapnom, Type.Tapmax, Voltage, Tap);
  }
}

double GetSpecialTransformerUk(const TSpecialTrafo& Transformer) {
  const TSpecialTrafotype* type = Transformer.SpecialTrafoType;
  if (!type) return 0;
  const TSpecialTrafotype& t = *type;
  const int32_t tap = Transformer._Trapstand;
  // The tabled values are returned unrounded, and the nominal one goes first, so it wins when
  // Tapnom is also an end of the range.
  if (tap == t.Tapnom) return t.Uknom;
  if (tap == t.Tapmin) return t.Ukmin;
  if (tap == t.Tapmax) return t.Ukmax;
  // Tells whether an end lies on the same side of the nominal tap as the current tap, whichever
  // way the range runs. It also guarantees that tapEnd differs from Tapnom, so the division below
  // is not by zero.
  const auto sameSide = [&](int32_t end) {
    return (tap > t.Tapnom && end > t.Tapnom) || (tap < t.Tapnom && end < t.Tapnom);
  };
  double ukEnd = 0;
  int32_t tapEnd = 0;
  if (sameSide(t.Tapmax)) {
    ukEnd = t.Ukmax;
    tapEnd = t.Tapmax;
  } else if (sameSide(t.Tapmin)) {
    ukEnd = t.Ukmin;
    tapEnd = t.Tapmin;
  } else {
    // No end of the range on this side of the nominal tap: nothing to interpolate toward.
    return t.Uknom;
  }
  // Linear between the nominal tap and the chosen end: Uknom 10 at tap 3 and Ukmax 12 at tap 5
  // give 11 at tap 4. A tap beyond the end is extrapolated along the same line.
  const double uk = t.Uknom + (ukEnd - t.Uknom) * (tap - t.Tapnom) / static_cast<double>(tapEnd - t.Tapnom);
  return RoundToDecimalPlaces(3, uk);
}

void GetThreeWindingTapVoltages(const TDwTrafo& Transformer, int32_t TapU, int32_t TapI, double& U1, double& U2,
                                double& U3) {
  using trappenfasen_detail::TapSteps;
  U1 = 0;
  U2 = 0;
  U3 = 0;
  const TDwTrafoType* t = Transformer.DwTrafotype;
  if (!t) return;
  U1 = t->Unom1;
  U2 = t->Unom2;
  U3 = t->Unom3;
  // The two tap settings are applied one after the other, so when both name the same winding their
  // steps add up. A side outside 1..3 changes nothing.
  const auto add = [&](int8_t side, double s) {
    if (side == 1) U1 += s;
    if (side == 2) U2 += s;
    if (side == 3) U3 += s;
  };
  add(t->tapzijde_u, TapSteps(TapU, t->tapmin_u, t->tapnom_u, t->tapmax_u) * t->tapgrootte_u);
  add(t->tapzijde_i, TapSteps(TapI, t->tapmin_i, t->tapnom_i, t->tapmax_i) * t->tapgrootte_i);
}

void ThreeWindingTapsText(const TDwTrafo& Transformer, int32_t TapU, int32_t TapI, std::string& Text) {
  double U1 = 0;
  double U2 = 0;
  double U3 = 0;
  GetThreeWindingTapVoltages(Transformer, TapU, TapI, U1, U2, U3);
  Text = trappenfasen_detail::RatioText(U1, U2, U3);
}

void ThreeWindingTapText(const TDwTrafo& Transformer, std::string& Text) {
  ThreeWindingTapsText(Transformer, Transformer._Trapstand_u, Transformer._Trapstand_i, Text);
}

void ThreeWindingTapUText(const TDwTrafo& Transformer, int32_t TapU, std::string& Text) {
  ThreeWindingTapsText(Transformer, TapU, Transformer._Trapstand_i, Text);
}

void GetTransformerLoadTapVoltages(const TTrafoBel& Load, int32_t Tap, double& U1, double& U2) {
  trappenfasen_detail::TypeVoltages(Load.TrafoType, Tap, U1, U2);
}

void TransformerLoadTapRatioText(const TTrafoBel& Load, int32_t Tap, std::string& Text) {
  Text = trappenfasen_detail::TapRatioText(Load.TrafoType, Tap);
}

void TransformerLoadTapText(const TTrafoBel& Load, std::string& Text) {
  TransformerLoadTapRatioText(Load, Load.Trapstand, Text);
}

// Brings the usual low voltages to one value: 0.38, 0.4 and 0.42 all become 0.4, while 0.43 stays.
// The limits lie just outside 0.38 and 0.42, so small rounding errors do not push those out.
double NormaliseLowVoltage(double Voltage) { return Voltage >= 0.379 && Voltage <= 0.421 ? 0.4 : Voltage; }

bool HasTransformerLoadEarthedSecondary(const TTrafoBel& Load) {
  return Load.TrafoType && (Load.TrafoType->Schak2 == sYN || Load.TrafoType->Schak2 == sZN);
}

// ---- Phases and conductors ----

void GetConnectionPhaseText(int32_t Phase, bool AllPhases, std::string& Text) {
  switch (Phase) {
    // AllPhases matters for code 0 alone, which otherwise stands for one phase that is not named.
    case 0: Text = AllPhases ? std::string("L1/L2/L3") : Vertaal("éénfase"); break;
    case 1: Text = "L1"; break;
    case 2: Text = "L2"; break;
    case 3: Text = "L3"; break;
    case 4: Text = Vertaal("driefasen"); break;
    default: Text.clear(); break;
  }
}

void PhaseSetText(int32_t Code, bool BetweenPhases, std::string& Text) {
  static constexpr std::array<std::string_view, 4> between{"L1-L2-L3", "L1-L2", "L1-L3", "L2-L3"};
  static constexpr std::array<std::string_view, 8> toNeutral{"L1/L2/L3-N", "L1-N", "L2-N", "L3-N",
                                                             "h1-N",       "h2-N", "h3-N", "h4-N"};
  // The two tables differ in length: codes 4..7 name the auxiliary conductors h1..h4 to neutral,
  // but give an empty text between phases.
  if (BetweenPhases) {
    trappenfasen_detail::TextFromTable(between, Code, false, Text);
  } else {
    trappenfasen_detail::TextFromTable(toNeutral, Code, false, Text);
  }
}

void PhaseLettersText(bool A, bool B, bool C, std::string& Text) {
  Text.clear();
  if (A) Text += "a";
  if (B) Text += "b";
  if (C) Text += "c";
  // The word is added when at least one letter is there, so three times false gives an empty text.
  if (!Text.empty()) Text += " " + Vertaal("open");
}

void PhaseFlagsText(std::string& Text, uint32_t Flags) {
  Text.clear();
  // Each phase has its own byte, the lowest for a, and one set bit anywhere in it counts: 0x010002
  // gives "ac". The highest byte is ignored.
  if (Flags & 0xFFu) Text += "a";
  if (Flags & 0xFF00u) Text += "b";
  if (Flags & 0xFF0000u) Text += "c";
}

void FormatConductorSetText(uint16_t Conductors, std::string_view DefaultText, std::string& Text, double Unom) {
  static constexpr std::array<std::string_view, 9> lowVoltage{"L1", "L2", "L3", "N", "PE", "h1", "h2", "h3", "h4"};
  static constexpr std::array<std::string_view, 9> highVoltage{"a", "b", "c", "n", "e", "h1", "h2", "h3", "h4"};
  // Bit 0 is the first name and bit 8 the last; the names follow the voltage level. Each name is
  // added with a comma in front and the first comma is cut off at the end, so 0x0009 gives "L1,N"
  // below 1 kV and "a,n" from there. Higher bits are ignored, and if no named bit is set
  // DefaultText is used.
  const auto& names = Unom < 1 ? lowVoltage : highVoltage;
  std::string text;
  for (std::size_t bit = 0; bit < names.size(); ++bit) {
    if (Conductors & (1u << bit)) {
      text += ",";
      text += names[bit];
    }
  }
  Text = text.empty() ? std::string(DefaultText) : text.substr(1);
}

void GetConductorFaultTypeText(int32_t Code, std::string& Text) {
  // The position is the fault code: 4 is "L1/L2/L3-PE" and 19 is "L1-L2-L3". The numbering differs
  // from PhaseSetText beyond code 3, so codes cannot be exchanged between the two.
  static constexpr std::array<std::string_view, 20> faults{
      "L1/L2/L3-N", "L1-N",  "L2-N",  "L3-N",  "L1/L2/L3-PE", "L1-PE", "L2-PE", "L3-PE", "h1-N",  "h2-N",
      "h3-N",       "h4-N",  "h1-PE", "h2-PE", "h3-PE",       "h4-PE", "L1-L2", "L1-L3", "L2-L3", "L1-L2-L3"};
  trappenfasen_detail::TextFromTable(faults, Code, false, Text);
}

// ---- Winding connections and vector groups ----

void GetWindingConnectionText(TSchakeling Connection, std::string& Text) {
  switch (Connection) {
    case sGeen: Text = "?"; break;
    case sD: Text = "D"; break;
    case sY: Text = "Y"; break;
    case sYN: Text = "YN"; break;
    case sZ: Text = "Z"; break;
    case sZN: Text = "ZN"; break;
    // A value outside the enum leaves Text as the caller had it; VectorGroupText therefore starts
    // from empty strings.
    default: break;
  }
}

TSchakeling ParseWindingConnection(std::string_view Text) {
  const std::string s = Utf8UpperCase(Text);
  if (s == "D") return sD;
  if (s == "Y") return sY;
  if (s == "YN") return sYN;
  if (s == "Z") return sZ;
  if (s == "ZN") return sZN;
  return sGeen;
}

std::string VectorGroupText(TSchakeling HighVoltage, TSchakeling LowVoltage, int32_t Clock) {
  std::string high;
  std::string low;
  GetWindingConnectionText(HighVoltage, high);
  GetWindingConnectionText(LowVoltage, low);
  // Low voltage goes in small letters: sD, sYN and 5 give "Dyn5".
  return high + AsciiLowerCase(low) + std::to_string(Clock);
}

// ---- Codes and kinds ----

TKnooppuntSymbool DecodeNodeSymbolCode(int32_t Code) {
  const auto& codes = trappenfasen_detail::NodeSymbolCodes;
  // The index found is cast straight to the enum. A code that is not in the table becomes
  // ksDichteCirkel instead of an error.
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == Code) return static_cast<TKnooppuntSymbool>(i);
  return ksDichteCirkel;
}

int32_t EncodeNodeSymbolCode(TKnooppuntSymbool Symbol) {
  const auto i = static_cast<std::size_t>(Symbol);
  const auto& codes = trappenfasen_detail::NodeSymbolCodes;
  // The 0 for a symbol outside the table is no listed code, so decoding it gives ksDichteCirkel.
  return i < codes.size() ? codes[i] : 0;
}

TSpecialTrafoSoort DecodeSpecialTransformerKindCode(int32_t Code) {
  for (const auto& e : trappenfasen_detail::SpecialKinds)
    if (e.Code == Code) return e.Kind;
  return stGeen;
}

int32_t EncodeSpecialTransformerKindCode(TSpecialTrafoSoort Kind) {
  const auto* e = trappenfasen_detail::FindSpecialKind(Kind);
  return e ? e->Code : 0;
}

void GetSpecialTransformerKindText(TSpecialTrafoSoort Kind, std::string& Text) {
  // A kind without a row leaves Text unchanged, and so does the keyword function below; a caller
  // that reuses a string keeps its old contents then.
  if (const auto* e = trappenfasen_detail::FindSpecialKind(Kind))
    Text = e->Translated ? Vertaal(e->Text) : std::string(e->Text);
}

void GetSpecialTransformerKindKeyword(TSpecialTrafoSoort Kind, std::string& Text) {
  if (const auto* e = trappenfasen_detail::FindSpecialKind(Kind)) Text = e->Keyword;
}

TSpecialTrafoSoort ParseSpecialTransformerKindKeyword(std::string_view Text) {
  // Upper-casing makes the search independent of case, so "Booster" finds stBooster. An unknown
  // keyword gives stGeen, the same as no kind at all.
  const std::string s = Utf8UpperCase(Text);
  if (s.empty()) return stGeen;
  for (const auto& e : trappenfasen_detail::SpecialKinds)
    if (e.Keyword == s) return e.Kind;
  return stGeen;
}

void GetWindBladeText(int32_t Code, std::string& Text) {
  static constexpr std::array<std::string_view, 4> blades{"5 bladen à 1,8 m", "3 bladen à 1,8 m",
                                                          "5 bladen à 1,2 m", "3 bladen à 1,2 m"};
  trappenfasen_detail::TextFromTable(blades, Code, true, Text);
}

void GetHemsRegimeText(THemsRegime Regime, std::string& Text) {
  // The order must follow the numeric values of THemsRegime, since the enum value is the index.
  // The letters x, y and z are part of the text and are not filled in here.
  static constexpr std::array<std::string_view, 7> regimes{
      "Eigen stroom eerst",
      "Eerst x % terugleveren",
      "Later x % terugleveren; boven SoC y %",
      "'s Morgens leeg",
      "'s Nachts opladen met snelheid z",
      "Velmar winter; 's nachts opladen met snelheid z",
      "Velmar zomer; later x % terugleveren; boven SoC y %"};
  trappenfasen_detail::TextFromTable(regimes, static_cast<int32_t>(Regime), true, Text);
}

}  // namespace wexa
