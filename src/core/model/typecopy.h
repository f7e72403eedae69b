// Copying one component type record onto another of its class: used when an object is
// copied with its private types and when a chosen library type is applied to an object
// (the object keeps its own record and takes the values).
#pragma once

namespace wexa {

struct TKabeltype;
struct TTrafotype;
struct TSpecialTrafotype;
struct TSmoorSpoelType;
struct TDwTrafoType;
struct TSyngenType;
struct TSynMotType;
struct TASyngenType;
struct TASynMotType;
struct TNulTrafoType;
struct TWindturbineType;
struct TLastSchakelaarType;
struct TSmeltveiligheidType;
struct TVermogenSchakelaarType;
struct TSpanningMeetTrafoType;
struct TStroomMeetTrafoType;
struct TStroomType;
struct TSpanningType;
struct TDistantieType;
struct TBelastingType;
struct TOVType;
struct TPatroonType;
struct THarmonischenType;
struct TRendementType;

// Each overwrites every field of the destination with the source's unless noted; the
// source is only read and may be the destination itself. Name fields are cut to their
// longest length.
void CopyCableType(const TKabeltype& source, TKabeltype& destination);
void CopyTransformerType(const TTrafotype& source, TTrafotype& destination);
void CopySpecialTransformerType(const TSpecialTrafotype& source, TSpecialTrafotype& destination);
void CopyChokeCoilType(const TSmoorSpoelType& source, TSmoorSpoelType& destination);
void CopyThreeWindingTransformerType(const TDwTrafoType& source, TDwTrafoType& destination);
// Leaves the working values _Qmin and _Qmax of the destination alone.
void CopySynchronousGeneratorType(const TSyngenType& source, TSyngenType& destination);
void CopySynchronousMotorType(const TSynMotType& source, TSynMotType& destination);
// The two enable flags are always copied; a characteristic table only when the source
// enables it (otherwise the destination keeps its table).
void CopyAsynchronousGeneratorType(const TASyngenType& source, TASyngenType& destination);
void CopyAsynchronousMotorType(const TASynMotType& source, TASynMotType& destination);
void CopyEarthingTransformerType(const TNulTrafoType& source, TNulTrafoType& destination);
void CopyWindTurbineType(const TWindturbineType& source, TWindturbineType& destination);
void CopyLoadSwitchType(const TLastSchakelaarType& source, TLastSchakelaarType& destination);
void CopyFuseType(const TSmeltveiligheidType& source, TSmeltveiligheidType& destination);
void CopyCircuitBreakerType(const TVermogenSchakelaarType& source, TVermogenSchakelaarType& destination);
// Both leave the destination's Voorkeur alone.
void CopyVoltageMeasuringTransformerType(const TSpanningMeetTrafoType& source, TSpanningMeetTrafoType& destination);
void CopyCurrentMeasuringTransformerType(const TStroomMeetTrafoType& source, TStroomMeetTrafoType& destination);
// Naam, ShortNaam, Inom and Voorkeur always; the settings only when the source's
// InstellingSoort is 0 or more (a negative kind carries no settings of its own).
void CopyCurrentProtectionType(const TStroomType& source, TStroomType& destination);
// Naam, ShortNaam and Voorkeur always; Unom and the stage settings only when the
// source's Unom is not below 0 (a value that is not a number counts as not below 0).
void CopyVoltageProtectionType(const TSpanningType& source, TSpanningType& destination);
void CopyDistanceProtectionType(const TDistantieType& source, TDistantieType& destination);
void CopyLoadType(const TBelastingType& source, TBelastingType& destination);
void CopyOVType(const TOVType& source, TOVType& destination);
void CopyLoadPatternType(const TPatroonType& source, TPatroonType& destination);
void CopyHarmonicsType(const THarmonischenType& source, THarmonischenType& destination);
void CopyEfficiencyType(const TRendementType& source, TRendementType& destination);

}  // namespace wexa
