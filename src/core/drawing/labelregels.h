// Pieces of label lines that the edit and the result builders share: a cable part, the loads
// along a cable, the consumer counts of a load and the type line of a house connection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

class TStringList;
struct TKabel;
struct TKabeldeel;
struct TAansluiting;
struct TTak;
struct TSecundair;
struct TDwTrafo;
struct TNetwerk;

// The translated Dutch text.
std::string LabelWord(std::string_view dutch);
// Adds the line unless it is blank.
void AddLabelLine(TStringList& lines, const std::string& line);
// FormatFloatAuto of the power (MVA, MW, Mvar) in the display unit.
std::string LabelPower(double x);
// "<n> keer " for a part of n parallel cables, empty for one.
std::string CableParallelText(const TKabeldeel& part);
// One cable part: the length with " m " when asked, then the type name and short name as the
// two switches ask (both: "name (short)"), each preceded by the parallel count; with neither
// type switch only the trimmed length remains.
std::string CablePartLine(const TKabeldeel& part, bool length, bool type, bool shortType);
// The loads along a cable, one line per entry: per-phase currents of the loads at the first
// node's voltage, then the counted load types, heat pumps, lighting, charging points, cooking
// and PV (each when its count is above 0).
void AddCableLoadLines(const TKabel& cable, TStringList& lines);
// One line per consumer count above 0 ("2 grootverbruikers").
void AddConsumerLines(int32_t large, int32_t generous, int32_t small, TStringList& lines);
// "; 2 gv; 3 kv" for the counts above 0 (empty when there is none).
std::string ConsumerSummaryText(int32_t large, int32_t generous, int32_t small);
// "<length> m <cable type>", the short type name when asked for and not blank.
std::string HouseConnectionTypeLine(const TAansluiting& connection, bool shortType);

// The type name and short name of a transformer, choke coil or special transformer (empty for
// other kinds and without a type).
void BranchTypeNames(const TTak& branch, std::string& name, std::string& shortName);
// The type name, short name and nominal current of a load switch, fuse or circuit breaker (empty
// and 0 for the other kinds and without a type).
void SecondaryTypeNames(const TSecundair& secondary, std::string& name, std::string& shortName, double& inom);

// Which of the lines that a three-winding transformer shows in both modes are asked for.
struct TThreeWindingSwitches {
  bool Fields{}, Name{}, Particulars{}, Type{}, Taps{}, Ratio{};
};
// Clears the four lists and adds the field names to the ends, then name, particulars, type, the
// working taps and the ratio to the middle.
void AddThreeWindingCommonLines(const TDwTrafo& transformer, const TNetwerk& network, const TThreeWindingSwitches& on,
                                TStringList& first, TStringList& sec, TStringList& third, TStringList& mid);

}  // namespace wexa
