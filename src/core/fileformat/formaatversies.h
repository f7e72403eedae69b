// What sets the versions of the network-file format apart, each difference as one row in
// one place. The one reader and the one writer of every version ask these rows; a version
// is its minor number (14 for "W7.14"), and a row names the first version that has what it
// says, so that "since 15" reads "W7.15 and later".
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wexa {

inline constexpr int32_t CurrentFormatVersion = 15;

// ---- Field groups that a later version added to a record ----

// The switch state of an element and the two end switches of a branch, behind the kind's
// own fields.
inline constexpr int32_t SwitchStatesSince = 15;
// A cable's through-fault current (Itoe) behind its "#1" fields; a cable part's number of
// parallel cables, reduction factor, rating choice and year behind its length and type name.
inline constexpr int32_t CablePartDetailsSince = 15;
// The values of a cable type that its type record leaves to the library (R, X, TanDelta,
// R0, X0, Loopsnelheid), behind a cable part's line and a house connection's "#1" fields.
inline constexpr int32_t CableTypeLibraryValuesSince = 15;
// A link's limited rating (Beperkt, Inom, Ik1s).
inline constexpr int32_t LinkRatingSince = 15;
// The tap positions of a special transformer's phases b and c; before, the one position
// of phase a stands for all three.
inline constexpr int32_t PhaseTapPositionsSince = 15;
// A synchronous generator's Q set point and isochronous control.
inline constexpr int32_t GeneratorQControlSince = 15;
// The type name of a circuit breaker's earth-fault stage.
inline constexpr int32_t EarthFaultTypeNameSince = 15;

// ---- Differences of the versions before W7.14 ----

// The [VARIABLES] section: read since W7.12, written since W7.13.
inline constexpr int32_t VariablesSectionReadSince = 12;
inline constexpr int32_t VariablesSectionWrittenSince = 13;
// The loads, load groups, lighting, PV and heat pumps along a cable as lines of the cable's
// own record; before, they stand in sections of their own after [LEGEND], each naming its
// cable by number, and charging points and cooking are not held at all.
inline constexpr int32_t CableSubObjectsInCableSince = 14;
// The [CABLE HEATPUMP] section of those versions; before, heat pumps are written as cable
// loads of their power.
inline constexpr int32_t CableHeatPumpSectionSince = 13;
// A load group whose type holds only its name takes the library's values at its finish in
// the versions with separate sections.
inline constexpr bool FillsCableLoadGroupTypeFromLibrary(int32_t version) { return version < CableSubObjectsInCableSince; }
// A pattern whose values are still those of creation takes the library's profile of its
// type name at its finish.
inline constexpr int32_t LoadPatternFillSince = 14;
// The [SPECIAL GENERATOR] section (a single-phase generator, read as a load) up to W7.13.
inline constexpr int32_t SpecialGeneratorSectionUntil = 13;
// The fields a node's main line held between its position and its failure frequency (and
// behind it), read and discarded: W7.13 a flag and an integer, W7.11 and W7.12 a flag.
inline constexpr int32_t NodeFormerFieldsUntil = 13;
inline constexpr int32_t NodeFormerTrailingIntegerIn = 13;
// A node's function as a particulars line "Functie=" (when no such line holds it yet).
inline constexpr int32_t NodeFunctionLineSince = 13;
// A transformer's own voltage control as a flag of its own; before, the control is present
// exactly when its status is 1.
inline constexpr int32_t TransformerControlFlagSince = 14;
// The time constants Ki and Tau, and the flag Regelbaar, of a transformer type.
inline constexpr int32_t TransformerTypeTimeConstantsSince = 13;
inline constexpr int32_t TransformerTypeRegelbaarSince = 12;
// A special transformer's whole voltage control; before, only Uset, Uband, Rc and Xc.
inline constexpr int32_t SpecialTransformerControlSince = 14;
// The differential current Id of the inverse-time setting kinds (11 to 15, 21) and the
// values of setting kind 41 in a current-protection type record.
inline constexpr int32_t CurrentProtectionIdSince = 13;
// A source's short-circuit power; before, its short-circuit current in kA.
inline constexpr int32_t SourceShortCircuitPowerSince = 12;
// A house connection's potential charging point ("#29"), its charging-point type (V of
// "#27") and the active-power control of its PV inverter.
inline constexpr int32_t HouseConnectionChargingDetailsSince = 14;
inline constexpr int32_t HouseConnectionPVPowerControlSince = 14;
// A house connection's heat pump by kind, dwelling, area and cos phi; before, by its power.
inline constexpr int32_t HouseConnectionHeatPumpKindSince = 13;
// A house connection's risk flag, its cooking, and the peaks-reversed flag of its generation.
inline constexpr int32_t HouseConnectionRiskAndCookingSince = 12;
// A PV element inverter's active-power control.
inline constexpr int32_t PVPowerControlSince = 12;
// The case key "Time losses generation".
inline constexpr int32_t CaseGenerationLossTimeSince = 12;
// Differences of W7.10 from W7.11: the last value of setting kind 21 of a current-protection
// type holds e times m; a geo series without points still gets its line; load switches and
// circuit breakers carry no type; loads and house-connection loads no peaks-reversed flag;
// and a house connection's heat-pump line has its pattern last.
inline constexpr int32_t CurrentProtectionPlainESince = 11;
inline constexpr int32_t EmptyGeoSeriesLeftOutSince = 11;
inline constexpr int32_t SwitchTypesSince = 11;
inline constexpr int32_t LoadPeaksReversedSince = 11;
inline constexpr int32_t HeatPumpPatternSecondSince = 11;
// The reactive-power curve of an inverter in per unit of its Pnom; before, in MW.
inline constexpr int32_t QCurveInPerUnitSince = 15;

// The highest harmonic order that the spectrum records of a version hold.
inline constexpr int32_t HighestHarmonicOrder(int32_t version) { return version >= 15 ? 100 : 50; }

// ---- Value forms ----

// Colours in upper-case hexadecimal digits ("$00FF0000") rather than lower-case.
inline constexpr bool WritesUpperCaseColours(int32_t version) { return version == 13 || version == 14; }

// The oldest version the program writes.
inline constexpr int32_t OldestWrittenFormatVersion = 10;

// ---- The frame of a version ----

struct TFormatVersion {
  int32_t Version;                         // minor number
  std::string_view Tag;                    // the first line a writer writes
  std::span<const std::string_view> TagWords;  // upper-cased first fields the reader passes over
};

// The version of a minor number the program reads; nullptr for another.
const TFormatVersion* FindFormatVersion(int32_t version);

}  // namespace wexa
