// Comparing two component types of one kind: whether they are equal, and if not, the
// difference text that lists every field in which they differ.
//
// A difference text is emptied by the comparison and gets one entry per differing field,
// in the order of the comparison's fields: caption ":" first value "->" second value
// "; " (no blanks around ":" and "->", every entry ending in "; "). Captions pass through
// the translation lookup; reals are written with FormatFloatAuto, booleans as "-1" and
// "0". The preference flag Voorkeur is never compared. Callers that compare an object's
// type with the library's pass the object's type first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/types.h"

namespace wexa {

// True when both are 0, when they are equal, or when |a - b| / max(|a|, |b|) < 0.001;
// a value that is not a number equals anything.
bool RealsNearlyEqual(double a, double b);

// The field comparers: each returns true when the values are equal and appends one entry
// otherwise. The caption is translated here.
bool AppendTextDifference(std::string_view first, std::string_view second, std::string_view caption,
                          std::string& difference);
bool AppendBooleanDifference(bool first, bool second, std::string_view caption, std::string& difference);
bool AppendIntegerDifference(int64_t first, int64_t second, std::string_view caption, std::string& difference);
bool AppendRealDifference(std::string_view caption, std::string& difference, double first, double second);
bool AppendWindingConnectionDifference(TSchakeling first, TSchakeling second, std::string_view caption,
                                       std::string& difference);
bool AppendSpecialTransformerKindDifference(TSpecialTrafoSoort first, TSpecialTrafoSoort second,
                                            std::string_view caption, std::string& difference);

// Branch types: every field of the kind's table (a cable's TInom, a transformer's Ki, Tau
// and control defaults are not compared).
bool CompareCableTypes(const TKabeltype& first, const TKabeltype& second, std::string& difference);
bool CompareTransformerTypes(const TTrafotype& first, const TTrafotype& second, std::string& difference);
bool CompareSpecialTransformerTypes(const TSpecialTrafotype& first, const TSpecialTrafotype& second,
                                    std::string& difference);
bool CompareChokeCoilTypes(const TSmoorSpoelType& first, const TSmoorSpoelType& second, std::string& difference);
bool CompareThreeWindingTransformerTypes(const TDwTrafoType& first, const TDwTrafoType& second,
                                         std::string& difference);

// Machine, element and spectrum types. A profile comparison compares as many values as
// the first type's Soort says (its absolute value, at most 3456).
bool CompareSynchronousGeneratorTypes(const TSyngenType& first, const TSyngenType& second, std::string& difference);
bool CompareSynchronousMotorTypes(const TSynMotType& first, const TSynMotType& second, std::string& difference);
bool CompareAsynchronousGeneratorTypes(const TASyngenType& first, const TASyngenType& second, std::string& difference);
bool CompareAsynchronousMotorTypes(const TASynMotType& first, const TASynMotType& second, std::string& difference);
bool CompareEarthingTransformerTypes(const TNulTrafoType& first, const TNulTrafoType& second, std::string& difference);
bool CompareWindTurbineTypes(const TWindturbineType& first, const TWindturbineType& second, std::string& difference);
bool CompareLoadTypes(const TBelastingType& first, const TBelastingType& second, std::string& difference);
bool ComparePublicLightingTypes(const TOVType& first, const TOVType& second, std::string& difference);
bool CompareProfileTypes(const TPatroonType& first, const TPatroonType& second, std::string& difference);
bool CompareHarmonicsTypes(const THarmonischenType& first, const THarmonischenType& second, std::string& difference);
bool CompareHarmonicsNormTypes(const THarmonischenNormType& first, const THarmonischenNormType& second,
                               std::string& difference);
bool CompareEfficiencyTypes(const TRendementType& first, const TRendementType& second, std::string& difference);
bool CompareLineConductorTypes(const TLijnGeleiderType& first, const TLijnGeleiderType& second,
                               std::string& difference);

// Switchgear and protections. A current protection compares its settings only when the
// common fields and the setting kind are equal, and only those of its kind; a kind of -1
// on either side stops after the common fields. A voltage protection stops after the
// names when they differ or when either Unom is exactly 0.
bool CompareFuseTypes(const TSmeltveiligheidType& first, const TSmeltveiligheidType& second, std::string& difference);
bool CompareLoadSwitchTypes(const TLastSchakelaarType& first, const TLastSchakelaarType& second,
                            std::string& difference);
bool CompareCircuitBreakerTypes(const TVermogenSchakelaarType& first, const TVermogenSchakelaarType& second,
                                std::string& difference);
bool CompareCurrentProtectionTypes(const TStroomType& first, const TStroomType& second, std::string& difference);
bool CompareVoltageProtectionTypes(const TSpanningType& first, const TSpanningType& second, std::string& difference);
bool CompareDistanceProtectionTypes(const TDistantieType& first, const TDistantieType& second, std::string& difference);
bool CompareVoltageTransformerTypes(const TSpanningMeetTrafoType& first, const TSpanningMeetTrafoType& second,
                                    std::string& difference);
bool CompareCurrentTransformerTypes(const TStroomMeetTrafoType& first, const TStroomMeetTrafoType& second,
                                    std::string& difference);

}  // namespace wexa
