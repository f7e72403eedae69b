/*
 * Finds the lowest or highest hourly value in a result object, with the hour it falls in and, for
 * N-1 results, the object whose outage gives it. The public functions at the end pick minimum or
 * maximum and hand over to a scan, which calls a small function per hour; that function filters
 * out hours that do not count and selects the quantity by side, code or mode. The scans write the
 * hour and object only on a hit, so callers reset them first. Hour 0 afterwards means that nothing
 * qualified, and the returned 0 is then no measured value.
 */
#include "core/calc/kq9extremen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/checked.h"

namespace wexa {

namespace kq9extremen_detail {

// Hours count from 1 and index the hourly arrays directly, so these must reach index 24.
constexpr int EersteUur = 1, LaatsteUur = 24;

// One scan with a first-value flag: waarde(h) gives the hour's value when the hour qualifies.
template <class Waarde>
double Zoek(bool maximum, int32_t& hour, const Waarde& waarde) {
  // The flag is needed because 0 is a possible value: starting from 0 without it, a minimum over 5
  // and 3 would stay 0.
  bool eerste = true;
  double extreem = 0;
  for (int h = EersteUur; h <= LaatsteUur; ++h) {
    const std::optional<double> v = waarde(h);
    if (!v) continue;
    // The comparison is strict, so on equal values the earliest hour stays: a minimum over 5, 3, 3
    // in hours 1 to 3 reports hour 2.
    if (eerste || (maximum ? *v > extreem : *v < extreem)) {
      extreem = *v;
      hour = h;
      eerste = false;
    }
  }
  return extreem;
}

// The same over the N-1 items, the object of the item that holds the extreme reported.
template <class Item, class Waarde>
double ZoekItems(bool maximum, const std::vector<Item>& items, int32_t& hour, TKardonObject*& object,
                 const Waarde& waarde) {
  // One flag serves all items together, so the extreme is taken across items; on a tie the item
  // first in the list wins, then its earliest hour.
  bool eerste = true;
  double extreem = 0;
  for (const Item& item : items)
    for (int h = EersteUur; h <= LaatsteUur; ++h) {
      const std::optional<double> v = waarde(item, h);
      if (!v) continue;
      if (eerste || (maximum ? *v > extreem : *v < extreem)) {
        extreem = *v;
        hour = h;
        // Set together with the hour and value, so that the three describe the same item.
        object = item.UitvalObject;
        eerste = false;
      }
    }
  return extreem;
}

// The hour's value of a branch or winding quantity; nothing for a combination that does not exist.
template <class W>
std::optional<double> Tak(const W& w, int32_t side, int32_t code, int h) {
  // Side 0 is the branch as a whole, for which only the loading (code 7) exists: the highest of
  // its ends, so 40, 65 and 50 give 65.
  if (side == 0) {
    if (code != 7) return std::nullopt;
    double b = std::max(w.Belastinggraad1[h], w.Belastinggraad2[h]);
    // Tested at compile time, so types without a third winding compile too; this works only while
    // the function is a template on W.
    if constexpr (requires { w.Belastinggraad3; }) b = std::max(b, w.Belastinggraad3[h]);
    return b;
  }
  const TKQ9Uren *p = nullptr, *q = nullptr, *s = nullptr, *i = nullptr, *b = nullptr;
  switch (side) {
    case 1: p = &w.P1, q = &w.Q1, s = &w.S1, i = &w.I1, b = &w.Belastinggraad1; break;
    case 2: p = &w.P2, q = &w.Q2, s = &w.S2, i = &w.I2, b = &w.Belastinggraad2; break;
    case 3:
      if constexpr (requires { w.P3; }) {
        p = &w.P3, q = &w.Q3, s = &w.S3, i = &w.I3, b = &w.Belastinggraad3;
        break;
      }
      // Side 3 of a two-ended type yields nothing, so the scan ends with hour 0 instead of reading
      // a missing member.
      return std::nullopt;
    default: return std::nullopt;
  }
  switch (code) {
    case 2: return (*p)[h];
    case 3: return (*q)[h];
    case 4: return (*s)[h];
    case 5: return (*i)[h];
    case 7: return (*b)[h];
    default: return std::nullopt;
  }
}

// Serves both the element's own result and its N-1 items, which are passed as the same value type.
// Code 6 exists here but not for branches.
std::optional<double> Element(const TKQ9ElementWaarden& w, int32_t code, int h) {
  switch (code) {
    case 2: return w.P[h];
    case 3: return w.Q[h];
    case 4: return w.S[h];
    case 5: return w.I[h];
    case 6: return w.cos[h];
    case 7: return w.Belastinggraad[h];
    default: return std::nullopt;
  }
}

// A branch or three-winding transformer on its own: side 0 code 8 is its tap position.
template <class R>
double TakExtreem(const R& r, int32_t side, int32_t code, int32_t& hour, bool maximum) {
  hour = 0;
  return Zoek(maximum, hour, [&](int h) -> std::optional<double> {
    if (!r.Berekend[h] || r.BlownUp[h] || r.Open[h]) return std::nullopt;
    // Handled before Tak, which accepts only code 7 for side 0 and would reject the tap position.
    if (side == 0 && code == 8) return static_cast<double>(r.Trapstand[h]);
    return Tak(r, side, code, h);
  });
}

template <class R>
double TakItemExtreem(const R& r, int32_t side, int32_t code, int32_t& hour, TKardonObject*& object, bool maximum) {
  hour = 0;
  object = nullptr;
  // Tak would reject these codes for every item and hour anyway; returning here gives the same
  // outcome without the scan. The tap position is therefore not available per N-1 item.
  if (side == 0 && code != 7) return 0;
  return ZoekItems(maximum, r.Nmin1Items, hour, object, [&](const auto& item, int h) -> std::optional<double> {
    // Whether the hour was calculated is read from the base result, but blown up and open from the
    // item, since these depend on the outage.
    if (!r.Berekend[h] || item.BlownUp[h] || item.Open[h]) return std::nullopt;
    return Tak(item, side, code, h);
  });
}

double ElementExtreem(const TKQ9ElementResult& r, int32_t code, int32_t& hour, bool maximum) {
  hour = 0;
  return Zoek(maximum, hour, [&](int h) -> std::optional<double> {
    if (!r.Berekend[h] || r.BlownUp[h] || r.Open[h]) return std::nullopt;
    return Element(r, code, h);
  });
}

double ElementItemExtreem(const TKQ9ElementResult& r, int32_t code, int32_t& hour, TKardonObject*& object,
                          bool maximum) {
  hour = 0;
  object = nullptr;
  return ZoekItems(maximum, r.Nmin1Items, hour, object, [&](const TKQ9ElementNmin1Item& item, int h) -> std::optional<double> {
    // As for branches, the calculated flag comes from the base result and the other two from the
    // item.
    if (!r.Berekend[h] || item.BlownUp[h] || item.Open[h]) return std::nullopt;
    return Element(item, code, h);
  });
}

// The N-1 node value of an hour: the item's voltage or its deviation from the node's own.
std::optional<double> KnoopItem(const TKQ9KnoopResult& r, const TKQ9KnoopNmin1Item& item, int32_t mode, int h) {
  if (mode == 0) return item.Umod[h];
  // In percent and without sign: 218.5 against 230 gives 5, and so does 241.5. An hour in which
  // the node's own voltage is 0 is skipped, which also avoids dividing by it.
  if (mode == 1 && r.Umod[h] > 0) return std::fabs((item.Umod[h] / r.Umod[h] - 1) * 100);
  return std::nullopt;
}

}  // namespace kq9extremen_detail

double GetKQ9NodeResultMinimum(const TKQ9KnoopResult& r, int32_t mode, int32_t& Hour, int32_t& IslandHours) {
  using namespace kq9extremen_detail;
  Hour = 0;
  IslandHours = 0;
  return Zoek(false, Hour, [&](int h) -> std::optional<double> {
    if (!r.Berekend[h] || r.BlownUp[h]) return std::nullopt;
    // Island hours are counted before the mode is looked at, so the count is right even for a mode
    // that yields no value. The scan must call this exactly once per hour, or the count is off.
    if (r.Eiland[h]) {
      IslandHours = CheckedAdd(IslandHours, 1);
      return std::nullopt;
    }
    if (mode != 0) return std::nullopt;
    return r.Umod[h];
  });
}

double GetKQ9NodeResultMaximum(const TKQ9KnoopResult& r, int32_t mode, int32_t& Hour) {
  using namespace kq9extremen_detail;
  Hour = 0;
  return Zoek(true, Hour, [&](int h) -> std::optional<double> {
    if (!r.Berekend[h] || r.BlownUp[h] || r.Eiland[h] || mode != 0) return std::nullopt;
    return r.Umod[h];
  });
}

// The minimum over the N-1 items; in mode 1 that is the smallest deviation.
double NodeResultExtreme(const TKQ9KnoopResult& r, int32_t mode, int32_t& Hour, TKardonObject*& Object,
                         int32_t& IslandHours) {
  using namespace kq9extremen_detail;
  Hour = 0;
  Object = nullptr;
  IslandHours = 0;
  return ZoekItems(false, r.Nmin1Items, Hour, Object, [&](const TKQ9KnoopNmin1Item& item, int h) -> std::optional<double> {
    if (!r.Berekend[h] || item.BlownUp[h]) return std::nullopt;
    if (item.Eiland[h]) {
      // Counts per item and hour, so the total can exceed 24: three items with 10 island hours
      // each give 30.
      IslandHours = CheckedAdd(IslandHours, 1);
      return std::nullopt;
    }
    return KnoopItem(r, item, mode, h);
  });
}

// The maximum counterpart, in mode 1 the largest deviation up or down; island hours are skipped
// without being counted.
double NodeResultExtremeObject(const TKQ9KnoopResult& r, int32_t mode, int32_t& Hour, TKardonObject*& Object) {
  using namespace kq9extremen_detail;
  Hour = 0;
  Object = nullptr;
  return ZoekItems(true, r.Nmin1Items, Hour, Object, [&](const TKQ9KnoopNmin1Item& item, int h) -> std::optional<double> {
    if (!r.Berekend[h] || item.BlownUp[h] || item.Eiland[h]) return std::nullopt;
    return KnoopItem(r, item, mode, h);
  });
}

double GetKQ9ElementResultMinimum(const TKQ9ElementResult& r, int32_t code, int32_t& Hour) {
  return kq9extremen_detail::ElementExtreem(r, code, Hour, false);
}
double GetKQ9ElementResultMaximum(const TKQ9ElementResult& r, int32_t code, int32_t& Hour) {
  return kq9extremen_detail::ElementExtreem(r, code, Hour, true);
}
// The minimum over the N-1 items; the variant with KQ9 in its name gives the maximum. The branch
// and three-winding pairs below are divided the same way.
double ElementResultExtreme(const TKQ9ElementResult& r, int32_t code, int32_t& Hour, TKardonObject*& Object) {
  return kq9extremen_detail::ElementItemExtreem(r, code, Hour, Object, false);
}
double KQ9ElementResultExtreme(const TKQ9ElementResult& r, int32_t code, int32_t& Hour, TKardonObject*& Object) {
  return kq9extremen_detail::ElementItemExtreem(r, code, Hour, Object, true);
}

double GetKQ9BranchResultMinimum(const TKQ9TakResult& r, int32_t side, int32_t code, int32_t& Hour) {
  return kq9extremen_detail::TakExtreem(r, side, code, Hour, false);
}
double GetKQ9BranchResultMaximum(const TKQ9TakResult& r, int32_t side, int32_t code, int32_t& Hour) {
  return kq9extremen_detail::TakExtreem(r, side, code, Hour, true);
}
double BranchResultExtreme(const TKQ9TakResult& r, int32_t side, int32_t code, int32_t& Hour, TKardonObject*& Object) {
  return kq9extremen_detail::TakItemExtreem(r, side, code, Hour, Object, false);
}
double KQ9BranchResultExtreme(const TKQ9TakResult& r, int32_t side, int32_t code, int32_t& Hour,
                              TKardonObject*& Object) {
  return kq9extremen_detail::TakItemExtreem(r, side, code, Hour, Object, true);
}

double GetKQ9ThreeWindingResultMinimum(const TKQ9DwTrafoResult& r, int32_t side, int32_t code, int32_t& Hour) {
  return kq9extremen_detail::TakExtreem(r, side, code, Hour, false);
}
double GetKQ9ThreeWindingResultMaximum(const TKQ9DwTrafoResult& r, int32_t side, int32_t code, int32_t& Hour) {
  return kq9extremen_detail::TakExtreem(r, side, code, Hour, true);
}
double ThreeWindingResultExtreme(const TKQ9DwTrafoResult& r, int32_t side, int32_t code, int32_t& Hour,
                                 TKardonObject*& Object) {
  return kq9extremen_detail::TakItemExtreem(r, side, code, Hour, Object, false);
}
double KQ9ThreeWindingResultExtreme(const TKQ9DwTrafoResult& r, int32_t side, int32_t code, int32_t& Hour,
                                    TKardonObject*& Object) {
  return kq9extremen_detail::TakItemExtreem(r, side, code, Hour, Object, true);
}

}  // namespace wexa
