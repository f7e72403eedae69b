// The results of the hourly transport analysis per object (one value per calculation hour,
// hours 1 to 24 of 25 slots, with flags per hour and a list of N-1 items: the same hours
// recomputed with one other object failed) and the extremes over those hours that the result
// charts and the diagram texts show: the smallest or largest value with its hour and, for the
// N-1 items, the object whose outage causes it.
//
// Every search takes the first qualifying value and then only a strictly smaller (larger) one,
// so among equal values the earliest hour (of the earliest item) wins. An extreme of 0 with
// hour 0 means that nothing qualified; a code, side or mode the function does not know finds
// nothing. Slot 25 is never read.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/array.h"

namespace wexa {

struct TKardonObject;

using TKQ9Uren = Array<double, 1, 25>;
using TKQ9Vlaggen = Array<bool, 1, 25>;

struct TKQ9KnoopNmin1Item {
  TKQ9Uren Umod{};
  TKQ9Vlaggen Eiland{};
  TKQ9Vlaggen BlownUp{};
  TKardonObject* UitvalObject{};  // reference: the object whose outage the item describes
};

struct TKQ9KnoopResult {
  TKQ9Vlaggen Berekend{};
  TKQ9Uren Umod{};  // kV
  TKQ9Vlaggen Eiland{};
  TKQ9Vlaggen BlownUp{};
  std::vector<TKQ9KnoopNmin1Item> Nmin1Items;
};

// The hourly values of a branch (and of the first two windings of a three-winding transformer).
struct TKQ9TakWaarden {
  TKQ9Uren P1{}, Q1{}, S1{}, I1{}, Belastinggraad1{};
  TKQ9Uren P2{}, Q2{}, S2{}, I2{}, Belastinggraad2{};
};

struct TKQ9TakNmin1Item : TKQ9TakWaarden {
  TKQ9Vlaggen Eiland{}, BlownUp{}, Open{};
  TKardonObject* UitvalObject{};  // reference
};

struct TKQ9TakResult : TKQ9TakWaarden {
  TKQ9Vlaggen Berekend{}, Onderhoud{}, Eiland{}, BlownUp{}, Open{};
  Array<int32_t, 1, 25> Trapstand{};
  std::vector<TKQ9TakNmin1Item> Nmin1Items;
};

struct TKQ9DwTrafoWaarden : TKQ9TakWaarden {
  TKQ9Uren P3{}, Q3{}, S3{}, I3{}, Belastinggraad3{};
};

struct TKQ9DwTrafoNmin1Item : TKQ9DwTrafoWaarden {
  TKQ9Vlaggen Eiland{}, BlownUp{}, Open{};
  TKardonObject* UitvalObject{};  // reference
};

struct TKQ9DwTrafoResult : TKQ9DwTrafoWaarden {
  TKQ9Vlaggen Berekend{}, Onderhoud{}, Eiland{}, BlownUp{}, Open{};
  Array<int32_t, 1, 25> Trapstand{};
  std::vector<TKQ9DwTrafoNmin1Item> Nmin1Items;
};

struct TKQ9ElementWaarden {
  TKQ9Uren P{}, Q{}, S{}, I{}, cos{}, Belastinggraad{};
};

struct TKQ9ElementNmin1Item : TKQ9ElementWaarden {
  TKQ9Vlaggen Eiland{}, BlownUp{}, Open{};
  TKardonObject* UitvalObject{};  // reference
};

struct TKQ9ElementResult : TKQ9ElementWaarden {
  TKQ9Vlaggen Berekend{}, Onderhoud{}, Eiland{}, BlownUp{}, Open{};
  std::vector<TKQ9ElementNmin1Item> Nmin1Items;
};

// Node mode 0: Umod. The minimum skips (and counts in IslandHours) the island hours; the
// maximum passes them by. Any other mode finds nothing (the minimum still counts).
double GetKQ9NodeResultMinimum(const TKQ9KnoopResult& result, int32_t mode, int32_t& Hour, int32_t& IslandHours);
double GetKQ9NodeResultMaximum(const TKQ9KnoopResult& result, int32_t mode, int32_t& Hour);
// N-1: mode 0 the item's Umod; mode 1 its deviation in percent from the node's own Umod of the
// same hour, in hours where that is above 0. The smallest (with island item hours counted) and
// the largest.
double NodeResultExtreme(const TKQ9KnoopResult& result, int32_t mode, int32_t& Hour, TKardonObject*& Object,
                         int32_t& IslandHours);
double NodeResultExtremeObject(const TKQ9KnoopResult& result, int32_t mode, int32_t& Hour, TKardonObject*& Object);

// Element codes: 2 P, 3 Q, 4 S, 5 I, 6 cos, 7 Belastinggraad.
double GetKQ9ElementResultMinimum(const TKQ9ElementResult& result, int32_t code, int32_t& Hour);
double GetKQ9ElementResultMaximum(const TKQ9ElementResult& result, int32_t code, int32_t& Hour);
double ElementResultExtreme(const TKQ9ElementResult& result, int32_t code, int32_t& Hour, TKardonObject*& Object);
double KQ9ElementResultExtreme(const TKQ9ElementResult& result, int32_t code, int32_t& Hour, TKardonObject*& Object);

// Branch side 1 or 2 with code 2 P, 3 Q, 4 S, 5 I, 7 loading of that end; side 0 with code 7
// the larger loading of the two ends in the hour, code 8 the tap position (not for N-1).
double GetKQ9BranchResultMinimum(const TKQ9TakResult& result, int32_t side, int32_t code, int32_t& Hour);
double GetKQ9BranchResultMaximum(const TKQ9TakResult& result, int32_t side, int32_t code, int32_t& Hour);
double BranchResultExtreme(const TKQ9TakResult& result, int32_t side, int32_t code, int32_t& Hour,
                           TKardonObject*& Object);
double KQ9BranchResultExtreme(const TKQ9TakResult& result, int32_t side, int32_t code, int32_t& Hour,
                              TKardonObject*& Object);

// As branches with a third side; side 0 code 7 the largest loading of the three windings.
double GetKQ9ThreeWindingResultMinimum(const TKQ9DwTrafoResult& result, int32_t side, int32_t code, int32_t& Hour);
double GetKQ9ThreeWindingResultMaximum(const TKQ9DwTrafoResult& result, int32_t side, int32_t code, int32_t& Hour);
double ThreeWindingResultExtreme(const TKQ9DwTrafoResult& result, int32_t side, int32_t code, int32_t& Hour,
                                 TKardonObject*& Object);
double KQ9ThreeWindingResultExtreme(const TKQ9DwTrafoResult& result, int32_t side, int32_t code, int32_t& Hour,
                                    TKardonObject*& Object);

}  // namespace wexa
