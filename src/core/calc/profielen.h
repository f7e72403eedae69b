// Profiles at a time: the value of a profile at a moment, that value as an active power from
// the profile's unit (falling back on the load pattern), the ordering of a profile's points,
// the release of every profile of a network, and whether a moment lies in the dark. The value
// functions read only their arguments and may run in several threads at once.
#pragma once

#include <functional>

namespace wexa {

struct TNetwerk;
struct TProfiel;
struct TPatroon;

// The value at the moment: the value of a point at exactly that moment, else the linear
// interpolation between two points less than 0.0835 day apart around it. 1 for moment 0; 1
// with missing set before the first point, after the last, in a wider gap and for a profile
// without points.
double ProfielWaardeOpTijd(const TProfiel& profile, bool& missing, double moment);

// The active power in MW that the profile prescribes at the moment, converted from its unit
// (Eenheid: empty for factors of Pref, "MW", "kW", "W", "MVA", "kVA", "VA", "A" and their
// generation forms ending in "-", "%", "procentpunt", "pu"). Without a profile, without a
// value at the moment, or with another unit: Pref times the pattern's factor (1 without
// pattern). Pnom and Snom are the nominal active and apparent power, Unom the nominal voltage
// in kV.
double ProfileValueInUnit(const TProfiel* profile, const TPatroon* pattern, double Pref, double Pnom, double Snom,
                          double Unom, double moment);

// Orders the points by ascending moment, moment and value together; points with equal moments
// keep their order. A profile already in order is left as it is.
void SorteerProfielPunten(TProfiel& profile);

// Every profile slot of the network's elements (house-connection parts and transformer-load
// generation included) and transformers, in network order.
void ForEachProfielSlot(TNetwerk& network, const std::function<void(TProfiel*&)>& slot);

// Clears every profile reference of the network's elements and transformers and frees each
// profile once.
void VerwijderProfielen(TNetwerk& network);

// Whether the quarter-hour that ends at the moment lies in the dark (sunrise and sunset at
// about 52° north, 4 to 5° east, standard time UTC+1). A moment that names no calendar day is
// not dark.
bool IsDonkerOpTijd(double moment);

}  // namespace wexa
