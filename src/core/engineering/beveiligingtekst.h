// The texts in which the settings of protections are shown beside fuses, circuit breakers,
// measuring fields and fault indicators, in the detail window, the report settings sheet and
// the map export: short, one-line and multi-line texts per protection function, the type names
// per function, the display lines of a secondary object, and the small vocabularies of
// directions, setting kinds and fault-resistance steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

class TStringList;
struct TSecundair;
struct TVermogenSchakelaar;
struct TStroomType;

// Protection functions of a circuit breaker: 1 Stroom1, 2 Stroom2, 3 Aard1, 4 Aard2,
// 5 Spanning, 6 Distantie, 7 Onbalans, 8 Thermisch, 9 Differentiaal. A fuse, measuring field
// or fault indicator has function 1 only. A function that is not switched on has empty texts.

// The number of protection flags set, the earth-fault differential protection included (0..10).
int32_t CountProtectionFunctions(const TVermogenSchakelaar& breaker);
// The Naam of the function's type (9: of the differential type; 8 and others: empty).
std::string GetProtectionFunctionTypeName(const TVermogenSchakelaar& breaker, int32_t function);
// The ShortNaam of the type of functions 1..7; empty otherwise.
std::string GetProtectionFunctionShortTypeName(const TVermogenSchakelaar& breaker, int32_t function);

// Texts of a current type; empty for nil. direction (1 forward, -1 backward, 0 none) prefixes
// the lines of the multi-line text. Lines are separated by a line feed.
std::string CurrentProtectionSettingText(const TStroomType* type);
std::string CurrentProtectionShortText(const TStroomType* type);
std::string CurrentProtectionLinesText(const TStroomType* type, int32_t direction);

std::string GetSecondaryProtectionSettingText(const TSecundair* secondary, int32_t function);
std::string GetSecondaryProtectionShortText(const TSecundair* secondary, int32_t function);
std::string GetSecondaryProtectionLinesText(const TSecundair* secondary, int32_t function);

// text + separator + part, or part alone when text is empty; nothing for a blank part.
void AppendTextPart(std::string& text, std::string_view separator, std::string_view part);
// Adds the display lines of the secondary object's functions (order 1, 2, 3, 4, 5, 9, 6, 7, 8).
// mode 1 the short texts, 2 the one-line texts, 3 a name line followed by the multi-line text
// (at most nine lines), any other mode the name lines only. Blank lines are not added.
void SecondaryDisplayLines(const TSecundair* secondary, bool showTypeName, bool showShortTypeName, int32_t mode,
                           TStringList& lines);

// "voorwaarts" for 1, "achterwaarts" for -1, else empty; translated.
std::string GetDirectionText(int32_t direction);
// The name of a current-protection setting kind (InstellingSoort); empty for unknown kinds.
std::string BreakerCurveKindText(int32_t settingKind);
// Fault resistance of a step in Ohm: 1 0.01, 2 0.1, 3 1, else 0.
double GetArcResistanceOfIndex(int32_t index);

}  // namespace wexa
