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

// The highest harmonic order that the spectrum records of a version hold.
inline constexpr int32_t HighestHarmonicOrder(int32_t version) { return version >= 15 ? 100 : 50; }

// ---- Value forms ----

// Colours in upper-case hexadecimal digits ("$00FF0000") rather than lower-case.
inline constexpr bool WritesUpperCaseColours(int32_t version) { return version == 13 || version == 14; }

// ---- The frame of a version ----

struct TFormatVersion {
  int32_t Version;                         // minor number
  std::string_view Tag;                    // the first line a writer writes
  std::span<const std::string_view> TagWords;  // upper-cased first fields the reader passes over
};

// The version of a minor number the program reads; nullptr for another.
const TFormatVersion* FindFormatVersion(int32_t version);

}  // namespace wexa
