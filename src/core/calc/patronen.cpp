/*
 * Turns load patterns into the moments of a calculation and into factors at those moments. The
 * patterns in use are first gathered into one summary of needs, from which both
 * CheckLoadFlowProfiles and BuildPatternTimeBase decide. The moments then go to
 * GetPatternValueAtTime, which indexes a free pattern directly and interpolates a clock-bound one
 * between two slots. The threshold of 1000 ties these steps together: up to it a moment is an
 * index, above it a date-time.
 */
#include "core/calc/patronen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/engineering/objecttests.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/numtext.h"

namespace wexa {

namespace patronen_detail {

// How a time-related kind lays out its values.
struct TKindLayout {
  int16_t Soort;
  int32_t PerHour;  // values per hour
  int32_t DaySpan;  // 1 one day, 3 day types, 7 a week
  bool ByMonth;
  bool ByWeek;
};

// Without ByMonth and ByWeek, |Soort| is 24 × PerHour × DaySpan, so -288 is 24 × 4 × 3. The kinds
// with day types by month repeat that block twelve times: -3456 is 288 × 12. The kinds -180 and
// -220 hold 168 hour values followed by 12 month or 52 week factors. GetPatternValueAtTime indexes
// by these sizes, so a new row needs a matching case there.
constexpr TKindLayout KindLayouts[] = {
    {-24, 1, 1, false, false},   {-48, 2, 1, false, false},   {-96, 4, 1, false, false},
    {-72, 1, 3, false, false},   {-144, 2, 3, false, false},  {-288, 4, 3, false, false},
    {-168, 1, 7, false, false},  {-180, 1, 7, true, false},   {-220, 1, 7, false, true},
    {-864, 1, 3, true, false},   {-1728, 2, 3, true, false},  {-3456, 4, 3, true, false},
};

const TKindLayout* LayoutOf(int16_t soort) {
  for (const TKindLayout& k : KindLayouts)
    if (k.Soort == soort) return &k;
  return nullptr;
}

// |Soort|, never more values than a pattern type holds.
int32_t ValueCount(const TPatroonType& type) {
  return std::min(std::abs(static_cast<int32_t>(type.Soort)), PatroonWaardenCount);
}

}  // namespace patronen_detail

// NaN fails x <= 1000, so the negated form sends it to the date-time side, where
// GetPatternValueAtTime turns it down through IsCalendarMoment.
bool IsAboveThousand(double x) { return !(x <= 1000); }

std::string FormatCalculationMomentText(double moment) {
  // NaN takes the number branch here, although IsAboveThousand counts it as a date-time, so no
  // date is decoded from it.
  if (moment <= 1000 || std::isnan(moment)) return FormatFixed(RoundHalfEvenValue(moment), 0);
  return DateToText(moment) + " " + ShortTimeToText(moment);
}

bool IsConstantPatternType(const TPatroonType& type) {
  // Neighbours are compared exactly, without a tolerance, and a NaN among them makes the pattern
  // varying. For -180 and -220 the month or week factors take part too, so such a pattern is
  // constant only when its factors equal its hour values.
  const int32_t count = patronen_detail::ValueCount(type);
  if (count < 2) return true;
  for (int32_t k = 1; k < count; ++k)
    if (!(type.f[k] == type.f[k + 1])) return false;
  return true;
}

bool IsTimeRelatedPatternType(const TPatroonType& type) { return patronen_detail::LayoutOf(type.Soort) != nullptr; }

namespace patronen_detail {

// What the noted patterns need.
struct TPatternNeeds {
  bool Free = false;
  bool FreeVarying = false;
  bool TimeRelated = false;
  bool TimeRelatedVarying = false;
  // -1 marks that no free pattern has been noted yet. Constant free patterns count for both
  // lengths as well.
  int32_t MinFree = -1;
  int32_t MaxFree = 0;
  int32_t PerHour = 0;
  int32_t DaySpan = 0;
  bool ByMonth = false;
  bool ByWeek = false;

  // Adds one pattern to the summary. Nothing is taken back, so the order of the calls does not
  // matter. Kinds -24 and -288 together leave PerHour 4 and DaySpan 3: the finest step and the
  // widest span win.
  void Note(const TPatroon* pattern, bool pvLike) {
    if (pattern == nullptr || pattern->PatroonType == nullptr) return;
    const TPatroonType& type = *pattern->PatroonType;
    const TKindLayout* layout = LayoutOf(type.Soort);
    // Solar generation and charging potential follow the clock even with a constant pattern.
    if (!IsConstantPatternType(type) || (pvLike && layout != nullptr)) {
      if (layout != nullptr)
        TimeRelatedVarying = true;
      else
        FreeVarying = true;
    }
    if (layout != nullptr) {
      TimeRelated = true;
      PerHour = std::max(PerHour, layout->PerHour);
      DaySpan = std::max(DaySpan, layout->DaySpan);
      ByMonth = ByMonth || layout->ByMonth;
      ByWeek = ByWeek || layout->ByWeek;
      return;
    }
    Free = true;
    // A negative kind without a layout lands here too, hence the absolute value.
    const int32_t length = std::abs(static_cast<int32_t>(type.Soort));
    if (MinFree == -1 || MinFree > length) MinFree = length;
    if (length > MaxFree) MaxFree = length;
  }
};

void NoteHouseConnection(const TAansluiting& hc, TPatternNeeds& needs) {
  if (hc.Belasting.Aanwezig) needs.Note(hc.Patroon, false);
  if (hc.SA.Aanwezig) {
    needs.Note(hc.SA.Patroon[1], false);
    needs.Note(hc.SA.Patroon[2], false);
  }
  if (hc.Warmtepomp.Aanwezig) needs.Note(hc.Warmtepomp.Patroon, false);
  if (hc.Opwekking.Aanwezig) needs.Note(hc.Opwekking.Patroon, false);
  if (hc.PV.Aanwezig) needs.Note(hc.PV.Patroon, true);
  if (hc.Laadpunt.Aanwezig) needs.Note(hc.Laadpunt.Patroon, false);
  if (hc.Accu.Aanwezig) needs.Note(hc.Accu.Patroon, false);
  if (hc.Windmolen.Aanwezig) needs.Note(hc.Windmolen.Patroon, false);
  if (hc.LaadpuntPotentieel.Aanwezig) needs.Note(hc.LaadpuntPotentieel.Patroon, true);
}

void NoteElement(const TElement& element, TPatternNeeds& needs) {
  switch (GetElementKindCode(&element)) {
    case ekAansluiting:
      NoteHouseConnection(static_cast<const TAansluiting&>(element), needs);
      break;
    case ekNetvoeding:
    case ekSyngen:
    case ekASynGen:
    case ekASynMot:
    case ekBelasting:
      needs.Note(element.Patroon, false);
      break;
    case ekAccu:
      needs.Note(element.Patroon, false);
      needs.Note(static_cast<const TAccu&>(element).Q_Patroon, false);
      break;
    case ekPV:
      needs.Note(element.Patroon, true);
      break;
    default:
      break;
  }
}

void NoteCable(const TKabel& cable, TPatternNeeds& needs) {
  for (const TKabelBelasting* l : cable.Belastingen)
    if (l != nullptr) needs.Note(l->Patroon, false);
  for (const TKabelSA* sa : cable.SAs) {
    if (sa == nullptr) continue;
    needs.Note(sa->Patroon[1], false);
    needs.Note(sa->Patroon[2], false);
  }
  // The cable holds one pattern for all its PVs, so it is noted once, and only when there is a PV
  // to use it.
  if (!cable.PVs.empty()) needs.Note(cable.PVPatroon, true);
  for (const TKabelWarmtepomp* w : cable.Warmtepompen)
    if (w != nullptr) needs.Note(w->Patroon, false);
  for (const TKabelLaadpunt* l : cable.Laadpunten)
    if (l != nullptr) needs.Note(l->Patroon, false);
}

// The patterns of the elements that takes accepts, and of the active cables that are
// switched in at some end.
template <class ElementTest>
TPatternNeeds NotePatternsInUse(const TNetwerk& network, ElementTest&& takes) {
  TPatternNeeds needs;
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* e : node->ElementLijst)
      if (e != nullptr && IsElementActive(e) && takes(*e)) NoteElement(*e, needs);
  }
  for (const TTak* branch : network.TakLijst) {
    if (branch == nullptr || GetBranchKindCode(branch) != tkKabel || !IsBranchActive(branch)) continue;
    // The takes test does not reach cables: they count by this rule for both callers.
    if (IsBranchSideClosed(*branch, 1) || IsBranchSideClosed(*branch, 2))
      NoteCable(static_cast<const TKabel&>(*branch), needs);
  }
  return needs;
}

}  // namespace patronen_detail

bool CheckLoadFlowProfiles(const TNetwerk& network, bool& VrijAanwezig, bool& VrijVarierendAanwezig,
                           bool& TijdGerelateerdAanwezig, bool& TijdgerelateerdVarierendAanwezig,
                           int32_t& MinVrijeItems, int32_t& MaxVrijeItems) {
  const patronen_detail::TPatternNeeds needs =
      patronen_detail::NotePatternsInUse(network, [](const TElement& e) { return IsElementClosed(e); });
  // The outputs are filled also when the result is false. Without a free pattern MinVrijeItems is
  // -1 and MaxVrijeItems 0.
  VrijAanwezig = needs.Free;
  VrijVarierendAanwezig = needs.FreeVarying;
  TijdGerelateerdAanwezig = needs.TimeRelated;
  TijdgerelateerdVarierendAanwezig = needs.TimeRelatedVarying;
  MinVrijeItems = needs.MinFree;
  MaxVrijeItems = needs.MaxFree;
  return !(needs.FreeVarying && needs.TimeRelatedVarying);
}

namespace patronen_detail {

// The Monday of ISO week `week` of the year; EWexaError when the year has no such week.
double MondayOfIsoWeek(int32_t year, int32_t week) {
  // 4 January lies in ISO week 1 by definition, so the count starts from its Monday. When it is a
  // Sunday, week 1 starts on 29 December and week 2 on 5 January.
  const double jan4 = EncodeDate(year, 1, 4);
  const double monday = jan4 - (IsoDayOfWeek(jan4) - 1) + 7.0 * (week - 1);
  int isoYear = 0;
  // Week 53 of a year with 52 weeks comes out as week 1 of the next year, so the Monday is
  // converted back and must give the same week and year.
  if (week < 1 || week > 53 || IsoWeekOfYear(monday, isoYear) != week || isoYear != year)
    throw EWexaError("Week " + std::to_string(week) + " bestaat niet in het jaar " + std::to_string(year));
  return monday;
}

double MondayOf(double t) { return DateOf(t) - (IsoDayOfWeek(t) - 1); }

}  // namespace patronen_detail

bool BuildPatternTimeBase(const TNetwerk& network, int32_t Jaar, int32_t PatroonWeek, int32_t PatroonDag,
                          int32_t Uur, int32_t PatroonMaxPerUur, std::vector<double>& ProfielTijden,
                          bool& Datumtijden) {
  using namespace patronen_detail;
  const TPatternNeeds needs = NotePatternsInUse(network, [](const TElement& e) { return e._Closed; });
  // Both ways to fail, this return and the exception from MondayOfIsoWeek, come before the outputs
  // are touched.
  if (needs.FreeVarying && needs.TimeRelatedVarying) return false;
  if (needs.FreeVarying) {
    ProfielTijden.clear();
    // The shortest free pattern limits the run: lengths 24 and 10 give moments 1 to 10, so no free
    // pattern is asked for a value beyond its end.
    for (int32_t k = 1; k <= needs.MinFree; ++k) ProfielTijden.push_back(k);
    Datumtijden = false;
    return true;
  }
  if (!needs.TimeRelatedVarying) {
    // At moment 1 a constant pattern gives its factor whether it is free or clock-bound, so one
    // calculation is enough.
    ProfielTijden.assign(1, 1.0);
    Datumtijden = false;
    return true;
  }

  // The clock is read once, so that year, week and day below come from the same instant.
  const double c = Now() + Jaar * 365.25;
  int year = 0, month = 0, day = 0;
  DecodeDate(c, year, month, day);
  double start = 0;
  int32_t days = 0;
  if (needs.ByMonth || needs.ByWeek) {
    // Factors by month or week change through the year, so without a chosen week the whole year is
    // run and PatroonDag has no effect.
    if (PatroonWeek == 0) {
      start = EncodeDate(year, 1, 1);
      days = IsLeapYear(year) ? 366 : 365;
    } else {
      start = MondayOfIsoWeek(year, PatroonWeek);
      days = 7;
      if (PatroonDag != 0) {
        start += PatroonDag - 1;
        days = 1;
      }
    }
  } else if (needs.DaySpan == 3 || needs.DaySpan == 7) {
    // Three day types need a full week just as seven days do, because working days, Saturday and
    // Sunday all have to occur.
    start = PatroonWeek != 0 ? MondayOfIsoWeek(year, PatroonWeek) : MondayOf(c);
    days = 7;
    if (PatroonDag > 0) {
      start += PatroonDag - 1;
      days = 1;
    }
  } else if (needs.DaySpan == 1) {
    days = 1;
    // Whatever is not chosen comes from c: with only week 10 given and c on a Wednesday, the run
    // is the Wednesday of week 10.
    if (PatroonWeek != 0 && PatroonDag != 0)
      start = MondayOfIsoWeek(year, PatroonWeek) + (PatroonDag - 1);
    else if (PatroonWeek != 0)
      start = MondayOfIsoWeek(year, PatroonWeek) + (IsoDayOfWeek(c) - 1);
    else if (PatroonDag != 0)
      start = MondayOf(c) + (PatroonDag - 1);
    else
      start = DateOf(c);
  }

  int32_t perHour = needs.PerHour;
  // The limit only lowers the number: 2 turns four values per hour into two and leaves one as it
  // is.
  if (PatroonMaxPerUur == 1) perHour = std::min(perHour, 1);
  if (PatroonMaxPerUur == 2) perHour = std::min(perHour, 2);
  const int32_t firstHour = Uur == 0 ? 0 : Uur;
  const int32_t lastHour = Uur == 0 ? 23 : Uur;

  std::vector<double> moments;
  moments.reserve(static_cast<std::size_t>(days) * static_cast<std::size_t>(lastHour - firstHour + 1) *
                  static_cast<std::size_t>(std::max(perHour, 0)));
  // Each moment is computed from start and not by adding steps, so rounding does not build up.
  // Hour 13 with j = 1 at four per hour gives 13/24 + 1/96, which is 13:15.
  for (int32_t k = 0; k < days; ++k)
    for (int32_t h = firstHour; h <= lastHour; ++h)
      for (int32_t j = 0; j < perHour; ++j) moments.push_back(start + k + h / 24.0 + j / (24.0 * perHour));
  ProfielTijden = std::move(moments);
  Datumtijden = true;
  return true;
}

namespace patronen_detail {

constexpr double OneHour = 1.0 / 24;

bool IsUsableDuration(double d) { return d > 0 && d <= OneHour; }

double DateTimeDifference(double later, double earlier) {
  return IsAboveThousand(later) && IsAboveThousand(earlier) ? later - earlier : 0.0;
}

}  // namespace patronen_detail

double GetEdgeStepDuration(double later, double earlier) {
  const double d = patronen_detail::DateTimeDifference(later, earlier);
  return d > patronen_detail::OneHour ? patronen_detail::OneHour : d;
}

double GetStepDuration(double previous, double current, double next) {
  using namespace patronen_detail;
  const double back = DateTimeDifference(current, previous);
  const double forward = DateTimeDifference(next, current);
  double d;
  // A moment stands for half the way to each neighbour: 15 minutes after one and 30 before the
  // next it weighs 22.5 minutes. A gap over an hour is left out when the other side is usable, so
  // the first moment after a missing day takes only its forward step.
  if (IsUsableDuration(back))
    d = IsUsableDuration(forward) ? (back + forward) / 2 : back;
  else
    d = IsUsableDuration(forward) ? forward : GetSmallestPositive(back, forward);
  return d > OneHour ? OneHour : d;
}

namespace patronen_detail {

constexpr int64_t MsPerDay = 86400000;
// Day numbers beyond 31 December 9999 name no calendar day.
constexpr double LastCalendarDay = 2958465;

// A date-time as its day and its time of day in whole milliseconds, so that a moment on a
// whole period falls exactly on it.
struct TMomentParts {
  double Day;
  int64_t Ms;
};

TMomentParts PartsOf(double t) {
  TMomentParts p{std::floor(t), 0};
  p.Ms = std::llround((t - p.Day) * MsPerDay);
  // Rounding can lift the last half millisecond of a day to 86400000. The carry keeps Ms below
  // MsPerDay, on which the slot numbers rely.
  if (p.Ms >= MsPerDay) {
    p.Day += 1;
    p.Ms -= MsPerDay;
  }
  return p;
}

TMomentParts Later(TMomentParts p, int64_t ms) {
  p.Ms += ms;
  while (p.Ms >= MsPerDay) {
    p.Day += 1;
    p.Ms -= MsPerDay;
  }
  return p;
}

// The whole part of n × the time-of-day fraction, and the fraction that remains.
int32_t PeriodOf(const TMomentParts& p, int32_t n) { return static_cast<int32_t>(p.Ms * n / MsPerDay); }
// 13:20 is 48000000 ms. With n = 96 the remainder is 28800000 of 86400000, a third of the way from
// slot 53 to slot 54. The products exceed 32 bits, so Ms has to stay 64 bits wide.
double WeightOf(const TMomentParts& p, int32_t n) {
  return static_cast<double>(p.Ms * n % MsPerDay) / static_cast<double>(MsPerDay);
}

int32_t DayTypeSlot(int32_t n, const TMomentParts& p) {
  // v is 0 in the first period of a day. With n = 24, half past midnight gives 72 on Monday (the
  // end of Sunday), 24 on Tuesday and Saturday (the end of a working day) and 48 on Sunday. For
  // Saturday and Sunday the plain sum already yields this.
  const int32_t v = PeriodOf(p, n);
  switch (IsoDayOfWeek(p.Day)) {
    case 1:
      return v == 0 ? 3 * n : v;
    case 6:
      return n + v;
    case 7:
      return 2 * n + v;
    default:
      return v == 0 ? n : v;
  }
}

int32_t WeekHourSlot(const TMomentParts& p) {
  // Tuesday 00:30 gives 24, the last slot of Monday. Monday 00:30 gives 0 and wraps to 168, the
  // last slot of Sunday.
  const int32_t slot = (IsoDayOfWeek(p.Day) - 1) * 24 + PeriodOf(p, 24);
  return slot == 0 ? 168 : slot;
}

bool IsCalendarMoment(double t) { return std::isfinite(t) && t > 0 && t <= LastCalendarDay; }

double Interpolate(const TPatroonType& type, int32_t i, int32_t j, double w) {
  return (1 - w) * type.f[i] + w * type.f[j];
}

}  // namespace patronen_detail

int32_t PatternDayTypeSlot(int32_t n, double t) {
  // 0 lies outside 1 .. 3n, so a caller can tell that there is no slot.
  if (n < 1 || !patronen_detail::IsCalendarMoment(t)) return 0;
  return patronen_detail::DayTypeSlot(n, patronen_detail::PartsOf(t));
}

int32_t PatternWeekHourSlot(double t) {
  if (!patronen_detail::IsCalendarMoment(t)) return 0;
  return patronen_detail::WeekHourSlot(patronen_detail::PartsOf(t));
}

double GetPatternValueAtTime(const TPatroonType& type, bool& NotAvailable, double moment) {
  using namespace patronen_detail;
  NotAvailable = false;
  if (moment == 0 || type.Soort == 0) return 1;
  if (type.Soort > 0) {
    // The range test runs on the double, before the cast, so a date-time or NaN never becomes an
    // index. Halves go to the even number: 2.5 reads f[2] and 3.5 reads f[4].
    const double k = RoundHalfEvenValue(moment);
    if (k >= 1 && k <= ValueCount(type)) return type.f[static_cast<int32_t>(k)];
    if (IsConstantPatternType(type)) return type.f[1];
    NotAvailable = true;
    return 1;
  }
  if (!IsAboveThousand(moment)) {
    // In a constant -180 or -220 pattern the month or week factors equal the hour values, so the
    // product is a square: all values 0.5 give 0.25.
    if (IsConstantPatternType(type))
      return type.Soort == -180 || type.Soort == -220 ? type.f[1] * type.f[1] : type.f[1];
    NotAvailable = true;
    return 1;
  }
  const TKindLayout* layout = LayoutOf(type.Soort);
  if (layout == nullptr) return 1;  // a negative kind that does not follow the clock
  if (!IsCalendarMoment(moment)) {
    NotAvailable = true;
    return 1;
  }
  const TMomentParts p = PartsOf(moment);
  const int32_t n = 24 * layout->PerHour;
  // The far end of the interpolation is the moment moved one period on, so it crosses into the
  // next day by the same slot rules. Friday 23:30 with kind -72 lies halfway between slot 23 and
  // slot 24, where Saturday 00:30 lands.
  const TMomentParts next = Later(p, MsPerDay / n);
  const double w = WeightOf(p, n);
  int year = 0, month = 0, day = 0;
  DecodeDate(p.Day, year, month, day);
  switch (type.Soort) {
    case -24:
    case -48:
    case -96: {
      int32_t i = PeriodOf(p, n);
      // Slot n holds midnight and the day is a ring, so with n = 24 the moment 00:30 lies between
      // f[24] and f[1].
      if (i == 0) i = n;
      return Interpolate(type, i, i == n ? 1 : i + 1, w);
    }
    case -72:
    case -144:
    case -288:
      return Interpolate(type, DayTypeSlot(n, p), DayTypeSlot(n, next), w);
    case -168:
    case -180:
    case -220: {
      const double hours = Interpolate(type, WeekHourSlot(p), WeekHourSlot(next), w);
      if (type.Soort == -180) return hours * type.f[168 + month];
      if (type.Soort == -220) {
        int isoYear = 0;
        // There are 52 week factors, so week 53 uses the last one.
        const int32_t week = std::clamp(IsoWeekOfYear(p.Day, isoYear), 1, 52);
        return hours * type.f[168 + week];
      }
      return hours;
    }
    default: {
      // -864, -1728, -3456: a block of three day types per month, both slots in the moment's
      // own month.
      const int32_t block = (month - 1) * 3 * n;
      // Kind -864 has 72 values a month: Saturday 12:00 in March reads f[2 × 72 + 24 + 12], which
      // is f[180].
      return Interpolate(type, block + DayTypeSlot(n, p), block + DayTypeSlot(n, next), w);
    }
  }
}

void PatternValueRange(const TPatroonType& type, double& minimum, double& maximum) {
  if (type.Soort == 0) {
    minimum = maximum = 1.0;
    return;
  }
  const int32_t count = patronen_detail::ValueCount(type);
  const bool weekFactors = type.Soort == -180 || type.Soort == -220;
  const int32_t hours = weekFactors ? std::min(168, count) : count;
  // Interpolation stays between its two slots, so the slot values alone bound the factor.
  minimum = maximum = type.f[1];
  for (int32_t k = 1; k <= hours; ++k) {
    minimum = std::min(minimum, type.f[k]);
    maximum = std::max(maximum, type.f[k]);
  }
  if (!weekFactors) return;
  // The month or week factors scale the hour values; the hour range itself stays a candidate.
  const double h1 = minimum;
  const double h2 = maximum;
  // Hour values 0.2 to 1.0 with factors 0.5 to 1.5 give a range of 0.1 to 1.5.
  for (int32_t k = 169; k <= count; ++k) {
    minimum = std::min(minimum, h1 * type.f[k]);
    maximum = std::max(maximum, h2 * type.f[k]);
  }
}

}  // namespace wexa
