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

// ---- The end of a file ----

// The format has no end mark, so a file cut off between two sections would read as a
// smaller whole. Every file the program writes, in every version, says near its top that
// it ends with a line of its own, and ends with that line. Both are comment lines ("*"),
// which every reader of the format passes over, so that other readers see the file as they
// always did. A file that makes the promise and lacks the end was cut off; a file without
// the promise (older programs, other programs) is read as it always was.
inline constexpr std::string_view FileEndPromiseLine = "*ENDS WITH *END";
inline constexpr std::string_view FileEndLine = "*END";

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
// The charging-point type (V) of a house connection's charging point ("#27") and of the
// charging points along a cable ("#28").
inline constexpr int32_t ChargingPointTypeSince = 15;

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
// (W7.0 to W7.3 leave it as read.)
inline constexpr int32_t CableLoadGroupTypeFillSince = 4;
inline constexpr bool FillsCableLoadGroupTypeFromLibrary(int32_t version) {
  return version < CableSubObjectsInCableSince && version >= CableLoadGroupTypeFillSince;
}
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
// A house connection's potential charging point ("#29") and the active-power control of its
// PV inverter.
inline constexpr int32_t HouseConnectionChargingDetailsSince = 14;
inline constexpr int32_t HouseConnectionPVPowerControlSince = 14;
// A house connection's heat pump by kind, dwelling, area and cos phi; before, by its power.
inline constexpr int32_t HouseConnectionHeatPumpKindSince = 13;
// A house connection's risk flag, its cooking, and the peaks-reversed flag of its generation.
inline constexpr int32_t HouseConnectionRiskAndCookingSince = 12;
// A PV element inverter's active-power control.
inline constexpr int32_t PVPowerControlSince = 12;
// The case keys "Ushow" (in W7.0 the shown voltage is the reference's), "Touch
// ConductorTemperature" and "SC ConductorTemperature".
inline constexpr int32_t CaseShownVoltageSince = 1;
inline constexpr int32_t CaseThickCableTemperaturesSince = 1;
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
// W7.10 files may end a node's and a source's main line before the failure frequency, and a
// circuit breaker's before its earth-fault flag; what is left out keeps the value of a new
// object.
inline constexpr int32_t OptionalLineEndsUntil = 10;
// W7.9 and W7.10 hold a house connection's load ("#11") and generation ("#17") as P1, Q1 and
// the twelve per-phase powers; from W7.11 on the connection's phases choose two or twelve.
// The program's own W7.10 writer writes the later form, so W7.10 is read in either, by the
// count of the line's fields.
inline constexpr int32_t HouseConnectionPowersByPhasesSince = 11;
inline constexpr int32_t HouseConnectionPowersEitherFormIn = 10;

// ---- Differences of the versions before W7.10 ----

// The [LOAD SWITCH] section, and the [MEASURE FIELD] section.
inline constexpr int32_t LoadSwitchSectionSince = 10;
inline constexpr int32_t MeasuringFieldSectionSince = 8;
// The failure frequency of a node and of a source; before, a line holds none (and a field
// there is passed over).
inline constexpr int32_t FailureFrequencySince = 10;
// A transformer's and a special transformer's control by its set point and band, and the
// transformer's control kind, compounding limits and back compensation; before, by the lower
// and upper regulation voltages (and the special transformer without Rc and Xc).
inline constexpr int32_t RegulationSetPointSince = 10;
// A circuit breaker's earth-fault stage ("#1" flag and "#5" type record).
inline constexpr int32_t BreakerEarthFaultSince = 10;
// A measuring field's measurement files ("#6").
inline constexpr int32_t MeasurementFilesSince = 10;
// A secondary presentation line holds an unused integer after the distance up to W7.9.
inline constexpr int32_t SecondaryPresentationSpacerUntil = 9;
// A house connection's kind and connection value on its "#1" line; before, the kind is
// derived from its parts at its finish.
inline constexpr int32_t HouseConnectionKindSince = 10;
// A house connection's charging point ("#27") and its heat pump's pattern ("#16").
inline constexpr int32_t HouseConnectionChargingPointSince = 10;
// A house connection's phase setting on its "#1" line, and its load and generation with P1
// and Q1. Before, the "#1" line holds a second flag of each conductor switch (both must be
// "1"), the load and generation hold the twelve per-phase powers only, the Zeduvu-Zedezuzu
// connections, the heat pump and the battery a phase number each, and the phase setting is
// derived from these at the finish.
inline constexpr int32_t HouseConnectionPhasesSince = 9;
// ---- Differences of the versions before W7.8 ----

// A branch's failure frequency behind its bays; before, a cable keeps the value of a new
// cable. (From W7.8 on every branch kind holds the field.)
inline constexpr int32_t BranchFailureFrequencySince = 8;
// A house connection's PV potential ("#26").
inline constexpr int32_t HouseConnectionPVPotentialSince = 8;
// The bays: a branch's two on its main line, an element's and a house connection's one in
// its record head; before, the kind's own fields follow the conductor switches.
inline constexpr int32_t BaysSince = 7;
// An inverter's reactive-power control with its tactic, no-P-no-Q flag and curve; before,
// a PV element's "#2" line ends after the tactic and Cosref, and a house connection's PV
// and wind turbine hold Cosref alone, before their phases.
inline constexpr int32_t ReactivePowerCurveSince = 7;
// W7.6 added: a node's field list ("#3"), a frame's particulars ("#8"), a cable part's geo
// points ("#6"), a transformer's regulated node, the first text place of an element
// presentation, a battery's C-rate (W7.5 holds a real of no meaning before its capacity),
// the second and third panel groups of a house connection's PV, the cut-off voltage and
// cable of its wind turbine, the parameters of its energy management, its earth-leakage
// current, and the alias and library fill of its fuse type.
inline constexpr int32_t NodeFieldListSince = 6;
inline constexpr int32_t FrameParticularsSince = 6;
inline constexpr int32_t CablePartGeoPointsSince = 6;
inline constexpr int32_t RegulatedNodeSince = 6;
inline constexpr int32_t ElementFirstTextPlaceSince = 6;
inline constexpr int32_t BatteryCRateSince = 6;
inline constexpr int32_t HouseConnectionPanelGroupsSince = 6;
inline constexpr int32_t HouseConnectionWindCableSince = 6;
inline constexpr int32_t HemsParametersSince = 6;
inline constexpr int32_t HouseConnectionEarthLeakageSince = 6;
inline constexpr int32_t HouseConnectionFuseTypeFixSince = 6;
// W7.5: a cable's "new" flag stands inverted and is followed by an integer and a flag of no
// meaning; a transformer and a special transformer hold two reals of no meaning after
// s_N_PE; a transformer's measuring side 0 stands for 2 and a regulation voltage 0 for the
// nominal voltage of its second node.
inline constexpr int32_t CableNewFlagInvertedUntil = 5;
inline constexpr int32_t TransformerFormerRealsUntil = 5;
inline constexpr int32_t RegulationZeroReplacementsUntil = 5;

// ---- Differences of the versions before W7.5 ----

// W7.0 to W7.4 have no clamped fields: a value too wide for its field, or a property word
// that is no truth value, ends the read with one error naming the line and the field, and
// nothing of the file is kept.
inline constexpr int32_t OutOfRangeEndsReadUntil = 4;
// The checks repair what they can from W7.2 on; before, a failed test drops the object.
inline constexpr int32_t RepairingChecksSince = 2;
inline constexpr bool RepairsChecks(int32_t version) { return version >= RepairingChecksSince; }
// The [PV] and [CABLE PV] sections, and a cable's PV scaling and pattern (in W7.3 optional
// at the end of its main line, from W7.4 on behind WoningRa with a real of no meaning
// between them).
inline constexpr int32_t PVSectionsSince = 3;
inline constexpr int32_t CablePVFieldsSince = 3;
inline constexpr int32_t CablePVFieldsInPlaceSince = 4;
inline constexpr int32_t CablePVFieldsSpacerUntil = 4;
// A transformer's and a special transformer's main line in the form of W7.0 to W7.4: the
// tap position right after the type name, then s_N_PE, two reals of no meaning, s_PE_a and
// Ra; a transformer holds no voltage control, a special transformer its band between the
// tap position and s_N_PE.
inline constexpr int32_t TransformerLineWithControlSince = 5;
// A battery and a PV element in the form of W7.0 to W7.4: the battery's capacity with the
// second point of both efficiency curves on its main line (W7.0 to W7.2 before its power,
// W7.3 and W7.4 after it) and no inverter line, its inverter rated at its capacity from
// W7.2 on; a PV element's main line with two reals of no meaning and no longitude, its
// inverter line with its efficiency curve and, from W7.4 on, its cut-off voltage.
inline constexpr int32_t ElementStorageLinesSince = 5;
inline constexpr int32_t BatteryPowerFirstSince = 3;
inline constexpr int32_t BatteryInverterAtCapacitySince = 2;
inline constexpr int32_t EarlyPVCutOffVoltageSince = 4;
// A house connection of W7.0 to W7.4: no earthing configuration before W7.4 ("?"), no geo
// points before W7.2; a load without its switching frequency (optional in W7.4), a group
// with one pattern in W7.0, a group load type with a flag between its two halves that
// gives the group the built-in growth, a heat pump with a flag that clears its phase up to
// W7.2; generation and PV from W7.3 on, the PV in a line of its own; nothing more.
inline constexpr int32_t HouseConnectionEarthingSince = 4;
inline constexpr int32_t HouseConnectionGeoPointsSince = 2;
// The position at the end of a house connection's main line (W7.2 on), and the address
// behind it (W7.7 on); a line may end before either.
inline constexpr int32_t HouseConnectionPositionSince = 2;
inline constexpr int32_t HouseConnectionAddressSince = 7;
// (The group load along a cable likewise.)
inline constexpr int32_t HouseConnectionSecondGroupPatternSince = 1;
inline constexpr int32_t HouseConnectionHeatPumpFlagUntil = 2;
inline constexpr int32_t HouseConnectionGenerationSince = 3;
inline constexpr int32_t HouseConnectionLoadTypeFillSince = 4;
// The boolean word of no meaning behind a node's position.
inline constexpr int32_t NodeFormerFlagSince = 5;
// A node's earthing configuration: in its place from W7.4 on, optional at the end of the
// line in W7.2 and W7.3, absent before ("?", resolved by the node dialog).
inline constexpr int32_t NodeEarthingInPlaceSince = 4;
inline constexpr int32_t NodeEarthingAtEndSince = 2;
inline constexpr std::string_view UnknownEarthingConfiguration = "?";
// The text fields of presentations: W7.0 holds the text size alone, W7.1 the font before
// the size and the upside-down flag, W7.2 on the text colour, size, font and style and the
// note's place.
inline constexpr int32_t PresentationFontSince = 1;
inline constexpr int32_t PresentationTextStyleSince = 2;
// W7.3 and W7.4 hold the line style as an integer of no meaning.
inline constexpr bool LineStyleIgnoredIn(int32_t version) { return version == 3 || version == 4; }
// A choke coil's type by its resistance, reactance and rated current; before, by its
// rated power, short-circuit voltage and losses (ConvertOldImpedanceData).
inline constexpr int32_t ChokeCoilImpedanceSince = 2;
// An asynchronous motor's switching frequency: optional at the end in W7.1, required
// from W7.2 on.
inline constexpr int32_t MotorSwitchingFrequencySince = 1;
inline constexpr int32_t MotorSwitchingFrequencyRequiredSince = 2;

// The reactive-power curve of an inverter in per unit of its Pnom; before, in MW.
inline constexpr int32_t QCurveInPerUnitSince = 15;

// The values of a profile that a file before W7.15 must hold; a line may end after them.
inline constexpr int32_t OlderProfileValuesRequired = 1000;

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
