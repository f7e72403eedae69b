// Transformer taps and the fixed vocabularies of the electrical data: winding voltages at a tap
// and the tap for a voltage, the short-circuit voltage of a special transformer at its tap,
// phase, conductor and fault texts, winding connections and vector groups, node symbol codes,
// special-transformer kinds, wind-turbine blades and home-energy-management regimes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

struct TTrafo;
struct TTrafotype;
struct TSpecialTrafo;
struct TSpecialTrafotype;
struct TDwTrafo;
struct TTrafoBel;
// Opaque declarations of the model's enumerations (types.h, knooppunt.h, elementen.h).
enum TSchakeling : uint8_t;
enum TSpecialTrafoSoort : uint8_t;
enum TKnooppuntSymbool : uint8_t;
enum THemsRegime : uint8_t;

// ---- Taps ----
// Tap step count of a tap t: t - Tapnom, or Tapnom - t for a range numbered downward
// (Tapmax < Tapmin). A winding named by the tap side gets the steps times the tap size
// added; another tap side leaves every winding at its nominal voltage. An object without a
// type has voltages 0.

void GetTransformerTapVoltages(const TTrafo& Transformer, int32_t Tap, double& U1, double& U2);
void TransformerRatio(const TTrafo& Transformer, double& U1, double& U2);  // at _Trapstand
// "U1 / U2 kV", each rounded to 3 decimals.
void TransformerRatioText(const TTrafo& Transformer, std::string& Text);
void TransformerTapRatioText(const TTrafo& Transformer, int32_t Tap, std::string& Text);
// The voltage of the tapped winding, 0 without a tap side.
double GetTransformerTypeTapVoltage(const TTrafotype& Type, int32_t Tap);
// The (fractional) tap that gives Voltage on the tapped winding; true when it lies within the
// tap range. With a tap size of 0 only the nominal voltage is reachable, at Tapnom.
bool GetTransformerTypeTapForVoltage(const TTrafotype& Type, double& Tap, double Voltage);

// Special transformers: a quadrature kind (stDwars) adds its steps at right angles,
// √(U² + s²); the skew kinds (stScheefRS, stScheefRT) at 30 degrees, √(√3 s U + U² + s²).
void GetSpecialTransformerTapVoltages(const TSpecialTrafo& Transformer, int32_t Tap, double& U1, double& U2);
void SpecialTransformerRatio(const TSpecialTrafo& Transformer, double& U1, double& U2);
void SpecialTransformerRatioText(const TSpecialTrafo& Transformer, std::string& Text);
void SpecialTransformerTapRatioText(const TSpecialTrafo& Transformer, int32_t Tap, std::string& Text);
double GetSpecialTransformerTypeTapVoltage(const TSpecialTrafotype& Type, int32_t Tap);
// As GetTransformerTypeTapForVoltage; for the skew kinds no tap is found and Tap is left as it is.
bool SpecialTransformerTapForVoltage(const TSpecialTrafotype& Type, double& Tap, double Voltage);
// The short-circuit voltage (%) at _Trapstand, interpolated from Uknom at Tapnom toward Ukmin at
// Tapmin or Ukmax at Tapmax, rounded to 3 decimals; Uknom when the tap lies on a side without
// an end of the range.
double GetSpecialTransformerUk(const TSpecialTrafo& Transformer);

void GetThreeWindingTapVoltages(const TDwTrafo& Transformer, int32_t TapU, int32_t TapI, double& U1, double& U2,
                                double& U3);
// "U1 / U2 / U3 kV" at the working taps, at two given taps, or at a given u-tap with the
// working i-tap.
void ThreeWindingTapText(const TDwTrafo& Transformer, std::string& Text);
void ThreeWindingTapsText(const TDwTrafo& Transformer, int32_t TapU, int32_t TapI, std::string& Text);
void ThreeWindingTapUText(const TDwTrafo& Transformer, int32_t TapU, std::string& Text);

void GetTransformerLoadTapVoltages(const TTrafoBel& Load, int32_t Tap, double& U1, double& U2);
void TransformerLoadTapRatioText(const TTrafoBel& Load, int32_t Tap, std::string& Text);
void TransformerLoadTapText(const TTrafoBel& Load, std::string& Text);  // at Trapstand

// 0.4 for 0.379 <= Voltage <= 0.421, else Voltage.
double NormaliseLowVoltage(double Voltage);
bool HasTransformerLoadEarthedSecondary(const TTrafoBel& Load);

// ---- Phases and conductors ----

void GetConnectionPhaseText(int32_t Phase, bool AllPhases, std::string& Text);
void PhaseSetText(int32_t Code, bool BetweenPhases, std::string& Text);
// "a", "b", "c" for the set flags and, when any is set, " open".
void PhaseLettersText(bool A, bool B, bool C, std::string& Text);
// "a", "b", "c" for the non-zero bytes 0, 1 and 2 of Flags.
void PhaseFlagsText(std::string& Text, uint32_t Flags);
// The conductor names of a conductor set joined by commas ("L1".."PE" below 1 kV, "a".."e"
// from 1 kV up, "h1".."h4" always); an empty set gives DefaultText.
void FormatConductorSetText(uint16_t Conductors, std::string_view DefaultText, std::string& Text, double Unom);
void GetConductorFaultTypeText(int32_t Code, std::string& Text);

// ---- Winding connections and vector groups ----

// sGeen "?", sD "D", sY "Y", sYN "YN", sZ "Z", sZN "ZN"; another value leaves Text alone.
void GetWindingConnectionText(TSchakeling Connection, std::string& Text);
TSchakeling ParseWindingConnection(std::string_view Text);
// For example Dyn5.
std::string VectorGroupText(TSchakeling HighVoltage, TSchakeling LowVoltage, int32_t Clock);

// ---- Codes and kinds ----

// Any code not in the table gives ksDichteCirkel; a symbol outside the enumeration gives 0.
TKnooppuntSymbool DecodeNodeSymbolCode(int32_t Code);
int32_t EncodeNodeSymbolCode(TKnooppuntSymbool Symbol);

TSpecialTrafoSoort DecodeSpecialTransformerKindCode(int32_t Code);
int32_t EncodeSpecialTransformerKindCode(TSpecialTrafoSoort Kind);
// A kind outside the enumeration leaves Text alone.
void GetSpecialTransformerKindText(TSpecialTrafoSoort Kind, std::string& Text);
void GetSpecialTransformerKindKeyword(TSpecialTrafoSoort Kind, std::string& Text);
TSpecialTrafoSoort ParseSpecialTransformerKindKeyword(std::string_view Text);

void GetWindBladeText(int32_t Code, std::string& Text);
void GetHemsRegimeText(THemsRegime Regime, std::string& Text);

}  // namespace wexa
