/*
 * Turns protection settings into current-time curves for charts and computes how long a protection
 * still needs to trip or melt. The closed formulas come in pairs, one giving time from current and
 * one current from time; builders use the second to find where a curve starts, ends or meets a
 * definite stage, and the first to fill in the points between. Trip-time calls keep no state: the
 * caller passes in the progress of the stages and gets back rates, plus reset times for current
 * protections, to carry into the next call. Table curves are sorted by their type builder before
 * InterpolateCurve reads them. A time or current of 0 means "none", so a finished stage is
 * reported as a small positive time instead.
 */
#include "core/engineering/protcurves.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/model/types.h"

namespace wexa {

namespace protcurves_detail {

// A value that cannot be evaluated counts as "no trip" or "no current".
double TripValueOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

double ClampToLimit(double I, double Is, double Id) { return I > Is * Id ? Is * Id : I; }

// The time of the start of a curve snapped to the round value it was meant to be.
double SnapStartTime(double t, bool alsoTenThousand) {
  if (t >= 1000 && t <= 1001) return 1000;
  if (alsoTenThousand && t >= 10000 && t <= 10010) return 10000;
  return t;
}

// Step k of N on a logarithmic scale from A to B.
double CurveLogStep(double A, double B, double k, double N) {
  // Equal steps in k give equal ratios of current: A = 100, B = 10000, N = 2 puts k = 1 at 1000. k
  // may be fractional, and A and B must be positive for the logarithms to exist.
  const double la = std::log10(A);
  return std::pow(10.0, la + (std::log10(B) - la) * k / N);
}

// Charts draw on logarithmic axes: a point that cannot be evaluated is left out.
void AddCurvePoint(TStroomTijd& points, double I, double T) {
  if (std::isfinite(I) && std::isfinite(T)) points.push_back({I, T});
}

constexpr double kNoStage = -1000.0;
// Lower limit of a reported remaining time. Without it a stage whose progress is complete would
// return 0 or less, and 0 reads as "does not trip".
constexpr double kMinStageTime = 0.001;

// Log-log interpolation on a curve sorted by SortCurrentTimePoints.
double InterpolateCurve(const TStroomTijd& curve, double I, int32_t& count, double& multiple) {
  // The early returns leave count, and for an empty curve also multiple, as they were, so callers
  // set both to 0 first.
  if (curve.empty()) return 0;
  const double Imin = curve.front().I;
  if (Imin > 0) multiple = I / Imin;
  if (I < Imin) return 0;
  const std::size_t n = curve.size();
  // Beyond the last point the time stays flat rather than being extrapolated.
  if (I >= curve.back().I) {
    count = static_cast<int32_t>(n);
    return curve.back().T;
  }
  std::size_t j = 0;
  while (j < n && !(curve[j].I > I)) ++j;
  count = static_cast<int32_t>(j);
  const TStroomTijdPunt& a = curve[j - 1];
  const TStroomTijdPunt& b = curve[j];
  if (a.I == I) return a.T;
  const double x0 = FlooredLn(a.I), x1 = FlooredLn(b.I);
  const double y0 = FlooredLn(a.T), y1 = FlooredLn(b.T);
  const double x = FlooredLn(I);
  double y = y0;
  if (!(x == x0 || y1 == y0 || x1 == x0)) y = y0 + (x - x0) * (y1 - y0) / (x1 - x0);
  return std::exp(y);
}

// The stage-I> characteristic of an inverse kind and its inverse, both with the type's pickup.
struct InverseKind {
  std::function<double(double)> time;
  std::function<double(double)> current;
};

// The lambdas capture s by reference and pickup by value, so kind must not outlive the type it was
// made from. On false both functions stay empty and calling them would throw; the callers ignore
// the result because they only come here for the kinds listed.
bool GetInverseKind(const TStroomType& s, double pickup, InverseKind& kind) {
  double K = 0, alfa = 0;
  switch (s.InstellingSoort) {
    case 11: K = 0.14, alfa = 0.02; break;
    case 12: K = 13.5, alfa = 1; break;
    case 13: K = 80, alfa = 2; break;
    case 14: K = 120, alfa = 1; break;
    case 15:
      kind.time = [&s, pickup](double I) { return RIInverseTime(s.m, pickup, s.Id, I); };
      kind.current = [&s, pickup](double t) { return RIInverseCurrent(s.m, pickup, s.Id, t); };
      return true;
    case 21:
      kind.time = [&s, pickup](double I) { return GeneralInverseTime(s.m, s.Alfa, s.Beta, s.c, s.d, s.e, pickup, s.Id, I); };
      kind.current = [&s, pickup](double t) {
        return GeneralInverseCurrent(s.m, s.Alfa, s.Beta, s.c, s.d, s.e, pickup, s.Id, t);
      };
      return true;
    case 31:
      kind.time = [&s, pickup](double I) { return SingleSlopeFuseTime(s.m, pickup, I); };
      kind.current = [&s, pickup](double t) { return SingleSlopeFuseCurrent(s.m, pickup, t); };
      return true;
    case 32:
      kind.time = [&s, pickup](double I) { return ThreeSlopeFuseTime(s.m, pickup, I); };
      kind.current = [&s, pickup](double t) { return ThreeSlopeFuseCurrent(s.m, pickup, t); };
      return true;
    default:
      return false;
  }
  kind.time = [&s, K, alfa, pickup](double I) { return IECInverseTime(s.m, alfa, K, pickup, s.Id, I); };
  kind.current = [&s, K, alfa, pickup](double t) { return IECInverseCurrent(s.m, alfa, K, pickup, s.Id, t); };
  return true;
}

// Each stage runs flat up to the next setting and then drops to that stage's delay. Settings 100 A
// / 1 s and 500 A / 0.1 s give (100, 1), (500, 1), (500, 0.1). A stage with setting 0 is skipped,
// and the third then connects to the nearest earlier stage that has a delay.
void BuildStaircase(const TStroomType& s, TStroomTijd& points) {
  if (s.Igroot > 0) AddCurvePoint(points, s.Igroot, s.Tgroot);
  if (s.Igroter > 0) {
    if (s.Tgroot > 0) AddCurvePoint(points, s.Igroter, s.Tgroot);
    AddCurvePoint(points, s.Igroter, s.Tgroter);
  }
  if (s.Igrootst > 0) {
    if (s.Tgroter > 0)
      AddCurvePoint(points, s.Igrootst, s.Tgroter);
    else if (s.Tgroot > 0)
      AddCurvePoint(points, s.Igrootst, s.Tgroot);
    AddCurvePoint(points, s.Igrootst, s.Tgrootst);
  }
}

void BuildInverseCurve(const TStroomType& s, const InverseKind& kind, TStroomTijd& points) {
  const double cap = s.Igroot * s.Id;
  double Imin = kind.current(10000);
  // The start must lie above the setting: at the pickup itself the IEC formula has a zero
  // denominator, and the RI formula solved for 10000 s gives about 0.7 times the pickup. For kind
  // 11 with m = 1 and Igroot = 100 the solved 100.07 A becomes 101 A, where the time is about 703
  // s.
  if (Imin < s.Igroot + 1) Imin = s.Igroot + 1;
  // The current at which the inverse curve reaches a definite stage's delay: where that stage cuts it.
  auto crossing = [&](double setting, double delay) {
    if (setting == 0) return 0.0;
    double Ix = kind.current(delay);
    // No current within the limit reaches the delay, so the crossing is put at 100000, which the
    // branches below read as "never".
    if (Ix == 0) Ix = 100000;
    // The inverse curve is already at or below the delay where the stage would pick up, so the
    // stage does not shape the curve; 0 marks that.
    if (setting >= Ix) Ix = 0;
    // The stage covers the start of the inverse part. Clearing the shared Imin drops that part, so
    // both crossing calls must run before Imin is used below.
    if (setting <= Imin) Imin = 0;
    return Ix;
  };
  const double I2 = crossing(s.Igroter, s.Tgroter);
  const double I3 = crossing(s.Igrootst, s.Tgrootst);
  if (Imin > 0) AddCurvePoint(points, Imin, SnapStartTime(kind.time(Imin), true));

  // Appends steps firstStep to N. Callers pass 1 when the point at A is already there and 0 when
  // it has to be added. The end points use A and B themselves instead of the rounded power.
  auto segment = [&](int N, int firstStep, double A, double B) {
    for (int k = firstStep; k <= N; ++k) {
      const double I = k == 0 ? A : (k == N ? B : CurveLogStep(A, B, k, N));
      if (!points.empty()) {
        const double prev = points.back().I;
        // The inverse time is constant above cap, so the curve has a corner there. When a step
        // jumps over it, the corner is added as a point of its own; otherwise the chart would cut
        // it off with a slanted line.
        if (prev > 0 && prev < cap && cap < I) AddCurvePoint(points, cap, kind.time(cap));
      }
      AddCurvePoint(points, I, kind.time(I));
    }
  };

  if (I2 == 0 && I3 == 0) {
    if (Imin > 0) segment(50, 1, Imin, cap);
  } else if (I2 == 0) {
    // Only the third stage counts: inverse part up to its setting, drop to its delay, flat to I3,
    // then the inverse part again from where it becomes the faster one.
    if (Imin > 0) segment(25, 1, Imin, s.Igrootst);
    AddCurvePoint(points, s.Igrootst, s.Tgrootst);
    if (I3 < 100000) {
      AddCurvePoint(points, I3, s.Tgrootst);
      segment(10, 0, I3, cap);
    }
  } else if (I3 == 0) {
    if (Imin > 0) segment(25, 1, Imin, s.Igroter);
    AddCurvePoint(points, s.Igroter, s.Tgroter);
    if (I2 < 100000) {
      AddCurvePoint(points, I2, s.Tgroter);
      segment(10, 0, I2, cap);
    }
  } else {
    if (Imin > 0) segment(25, 1, Imin, s.Igroter);
    AddCurvePoint(points, s.Igroter, s.Tgroter);
    // With the third setting beyond I2, the inverse part is the fastest between I2 and that
    // setting and is drawn there. Otherwise the second stage stays flat until the third takes
    // over.
    if (s.Igrootst > I2) {
      AddCurvePoint(points, I2, s.Tgroter);
      segment(10, 0, I2, s.Igrootst);
    } else {
      AddCurvePoint(points, s.Igrootst, s.Tgroter);
    }
    AddCurvePoint(points, s.Igrootst, s.Tgrootst);
    if (I3 < 100000) {
      AddCurvePoint(points, I3, s.Tgrootst);
      segment(10, 0, I3, cap);
    }
  }
}

void BuildFuseLikeCurve(const TStroomType& s, const InverseKind& kind, TStroomTijd& points) {
  if (!(s.Igroot > 0)) return;
  AddCurvePoint(points, s.Igroot, SnapStartTime(kind.time(s.Igroot), false));
  // The curve ends at the current that melts in 0.0101 s, and 15 logarithmic steps lead there.
  const double Iend = kind.current(0.0101);
  for (int k = 1; k <= 15; ++k) {
    const double I = CurveLogStep(s.Igroot, Iend, k, 15);
    AddCurvePoint(points, I, kind.time(I));
  }
}

void BuildTripUnitCurve(const TStroomType& s, TStroomTijd& points) {
  // Tgroot is the time at Ilt and Alfa the steepness: Ilt = 600, Tgroot = 10 and Alfa = 2 give 2.5
  // s at 1200 A. shortTime does the same with a fixed square and reaches Tgroter at Ist.
  auto longTime = [&s](double I) { return s.Tgroot * std::pow(s.Ilt / I, s.Alfa); };
  auto shortTime = [&s](double I) { return s.Tgroter * (s.Ist / I) * (s.Ist / I); };
  auto shortTimePart = [&] {
    if (s.Ist > 0) {
      AddCurvePoint(points, s.Igroter, shortTime(s.Igroter));
      // If the third stage picks up before the slope has come down to Tgroter at Ist, the slope is
      // cut at Igrootst; otherwise it ends at Ist and the flat part follows.
      if (s.Igrootst > 0 && s.Ist > s.Igrootst)
        AddCurvePoint(points, s.Igrootst, shortTime(s.Igrootst));
      else
        AddCurvePoint(points, s.Ist, s.Tgroter);
    } else {
      AddCurvePoint(points, s.Igroter, s.Tgroter);
    }
    if (s.Igrootst > 0) {
      if (s.Ist < s.Igrootst) AddCurvePoint(points, s.Igrootst, s.Tgroter);
      AddCurvePoint(points, s.Igrootst, s.Tgrootst);
    }
  };
  if (s.Igroot > 0) {
    AddCurvePoint(points, s.Igroot, longTime(s.Igroot));
    if (s.Igroter > 0) {
      AddCurvePoint(points, s.Igroter, longTime(s.Igroter));
      shortTimePart();
    } else if (s.Igrootst > 0) {
      AddCurvePoint(points, s.Igrootst, longTime(s.Igrootst));
      AddCurvePoint(points, s.Igrootst, s.Tgrootst);
    } else if (s.Ilt > 0 && s.Tgroot > 0 && s.Alfa != 0) {
      // With no further stage to end it, the long-time line is drawn down to 0.1 s by solving
      // longTime for the current: the 600 A, 10 s, Alfa 2 example ends at 6000 A.
      AddCurvePoint(points, s.Ilt * std::pow(s.Tgroot / 0.1, 1 / s.Alfa), 0.1);
    }
  } else if (s.Igroter > 0) {
    shortTimePart();
  } else if (s.Igrootst > 0) {
    AddCurvePoint(points, s.Igrootst, s.Tgrootst);
  }
}

// The result of a trip-time evaluation: a later stage takes over on a shorter or equal time.
struct TripResult {
  // 0 until a first offer arrives. Offers are limited to kMinStageTime from below, so a real
  // result cannot be mistaken for this start value. stage refers to the caller's variable and is
  // written along with it.
  double time = 0;
  int32_t& stage;
  void Offer(int32_t stageNo, double remaining) {
    remaining = std::max(remaining, kMinStageTime);
    if (time == 0 || remaining <= time) {
      time = remaining;
      stage = stageNo;
    }
  }
};

// Whether a definite-time stage with setting S and delay T is picked up; a running stage drops
// off only below the drop-off level, and a delay of 0 switches the stage off.
bool IsPickedUp(const TStroomType& s, double setting, double delay, double progress, double I) {
  // With a setting of 100 and Afval 0.95 a stage starts at 100 A, but once it has progress it
  // stays picked up down to 95 A. An Afval of 0 means no such margin.
  const double f = progress > 0 && s.Afval > 0 ? s.Afval : 1.0;
  return setting > 0 && I >= setting * f && delay != 0;
}

// Kind 1 and the definite stages of the inverse kinds. A full stage also clears its reset and
// starts holding when it drops off; the stages beside an inverse stage only run when picked up.
void DefiniteStage(const TStroomType& s, int32_t stageNo, double setting, double delay, double progress, double I,
                   bool full, double& rate, double& reset, TripResult& result) {
  if (IsPickedUp(s, setting, delay, progress, I)) {
    if (full) reset = 0;
    rate = 1;
    result.Offer(stageNo, delay - progress);
  } else if (full && progress > 0 && s.Treset > 0) {
    rate = 0;
    // Set only when it is 0, so repeated calls during the hold do not start the reset time over.
    if (reset == 0) reset = s.Treset;
  }
}

TStroomTijd BuiltCurve(const TStroomType& type) {
  TStroomTijd points;
  BuildCurrentProtectionTypeCurve(type, points);
  return points;
}

TStroomTijd BuiltCurve(const TSmeltveiligheidType& type) {
  TStroomTijd points;
  BuildFuseTypeCurve(type, points);
  return points;
}

double CurveFirstPoint(const TStroomTijd& points, double& T) {
  T = points.empty() ? 0.0 : points.front().T;
  return points.empty() ? 0.0 : points.front().I;
}

}  // namespace protcurves_detail

using namespace protcurves_detail;

void AddCurrentTimePoint(TStroomTijd& points, double I, double T) { points.push_back({I, T}); }

void SortCurrentTimePoints(TStroomTijd& points) {
  std::stable_sort(points.begin(), points.end(), [](const TStroomTijdPunt& a, const TStroomTijdPunt& b) {
    return a.I < b.I || (a.I == b.I && a.T > b.T);
  });
}

// Compares neighbours in list order, so the points must be sorted first. A vertical step does not
// count as a rise, because sorting puts its longer time first.
bool CurveTimeRises(const TStroomTijd& points) {
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i].T > points[i - 1].T) return true;
  return false;
}

double IECInverseTime(double m, double Alfa, double K, double Is, double Id, double I) {
  if (!(Is > 0)) return 0;
  I = ClampToLimit(I, Is, Id);
  // Tested after the limit, so an Id below 1 also gives no trip. With m = 1, K = 0.14, Alfa = 0.02
  // and Is = 100, a current of 1000 A takes about 2.97 s if Id is at least 10.
  if (Is > I) return 0;
  const double den = std::pow(I / Is, Alfa) - 1;
  if (den == 0) return 0;
  return TripValueOrZero(m * K / den);
}

double IECInverseCurrent(double m, double Alfa, double K, double Is, double Id, double t) {
  if (Alfa == 0 || t == 0) return 0;
  const double I = TripValueOrZero(Is * std::pow(m * K / t + 1, 1 / Alfa));
  // Above Is * Id the time no longer falls, so a shorter time has no current. With K = 13.5, Alfa
  // = 1, m = 1, Is = 100 and t = 1.5 the formula gives 1000 A, which becomes 0 when Id is 5.
  return I > Is * Id ? 0 : I;
}

double RIInverseTime(double m, double Is, double Id, double I) {
  I = ClampToLimit(I, Is, Id);
  if (I == 0 || Is > I) return 0;
  const double den = 0.339 - 0.236 * Is / I;
  if (!(den > 0)) return 0;
  return TripValueOrZero(m / den);
}

double RIInverseCurrent(double m, double Is, double Id, double t) {
  if (t == 0) return 0;
  const double den = 0.339 - m / t;
  // As the current grows the time approaches m / 0.339, about 2.95 s for m = 1. No current reaches
  // a time at or below that.
  if (!(den > 0)) return 0;
  const double I = TripValueOrZero(0.236 * Is / den);
  return I > Is * Id ? 0 : I;
}

double GeneralInverseTime(double m, double Alfa, double Beta, double c, double d, double e, double Is, double Id,
                          double I) {
  if (!(Is > 0)) return 0;
  I = ClampToLimit(I, Is, Id);
  if (Is > I) return 0;
  const double den = c * std::pow(I / Is, Alfa) - d;
  if (den == 0) return 0;
  return TripValueOrZero(m * (Beta / den + e));
}

double GeneralInverseCurrent(double m, double Alfa, double Beta, double c, double d, double e, double Is, double Id,
                             double t) {
  if (Alfa == 0 || c == 0 || m == 0) return 0;
  const double q = t / m - e;
  if (q == 0) return 0;
  // The time formula solved for I, with q standing for Beta / den. A negative base under a
  // fractional power gives NaN, which TripValueOrZero turns into "no such current".
  const double I = TripValueOrZero(Is * std::pow((Beta / q + d) / c, 1 / Alfa));
  return I > Is * Id ? 0 : I;
}

double SingleSlopeFuseTime(double m, double In, double I) {
  if (!(In > 0) || In > I) return 0;
  // A straight line on log-log axes: doubling the current shortens the time to about 7 percent.
  // With m = 0.1 the time at I = In is about 321 s.
  return TripValueOrZero((m / 0.1) * std::pow(10.0, 3.66 - 3.832 * std::log10(2 * I / In)));
}

double SingleSlopeFuseCurrent(double m, double In, double t) {
  if (t == 0 || m == 0) return 0;
  return TripValueOrZero((In / 2) * std::pow(10.0, (std::log10(0.1 * t / m) - 3.66) / -3.832));
}

double ThreeSlopeFuseTime(double m, double In, double I) {
  if (!(In > 0) || In > I) return 0;
  const double x = I / In;
  const double lx = std::log10(x);
  double E;
  if (x <= 2)
    E = 3 - 7.16 * lx;
  else if (x <= 2.66)
    E = 2.47 - 5.4 * lx;
  else
    E = 1.98 - 4.24 * lx;
  return TripValueOrZero((m / 0.1) * std::pow(10.0, E));
}

double ThreeSlopeFuseCurrent(double m, double In, double t) {
  if (t == 0 || In == 0 || m == 0) return 0;
  const double lt = std::log10(0.1 * t / m);
  if (!std::isfinite(lt)) return 0;
  // Solves one slope for the current. Which slope applies depends on the current still being
  // sought, so each is solved in turn and accepted only if its result lies in its own range of I /
  // In. For m = 0.1 and t = 1 the first two give 2.62 and 2.87 and are rejected; the third gives
  // 2.93 In.
  auto candidate = [&](double A, double B) { return In * std::pow(10.0, (lt - A) / B); };
  const double I1 = candidate(3, -7.16);
  if (I1 / In <= 2) return TripValueOrZero(I1);
  const double I2 = candidate(2.47, -5.4);
  if (I2 / In >= 2 && I2 / In <= 2.66) return TripValueOrZero(I2);
  const double I3 = candidate(1.98, -4.24);
  if (I3 / In > 2.66) return TripValueOrZero(I3);
  return 0;
}

double ThermalTripTime(int32_t region, double Ipre, double Fa, double Igroot, double Taugroot, double Istart,
                       double Taustart, double I) {
  // Heating from the level Ipre squared towards Fa * x * x, with the trip at Igroot squared. With
  // tau = 600, Fa = 1, Ipre = 0, Igroot = 100 and x = 200 this is 600 * ln(40000 / 30000), about
  // 173 s. A current too small to reach the trip level gives a non-finite logarithm and so 0.
  auto L = [&](double tau, double x) {
    const double fx2 = Fa * x * x;
    return TripValueOrZero(tau * std::log((fx2 - Ipre * Ipre) / (fx2 - Igroot * Igroot)));
  };
  if (Istart > 0 && (region == 2 || (region == 0 && Istart * Istart < Fa * I * I)))
    return Taustart == 0 ? L(Taugroot, Istart) : L(Taustart, I);
  if (Igroot > 0 && (region == 1 || (region == 0 && Igroot * Igroot < Fa * I * I))) return L(Taugroot, I);
  return 0;
}

double ThermalTripCurrent(double Ipre, double Fa, double Igroot, double Taugroot, double t) {
  if (Taugroot == 0 || Fa == 0) return 0;
  const double E = std::exp(t / Taugroot);
  // The logarithm in ThermalTripTime solved for the current; 172.6 s in the example there leads
  // back to 200 A. At t = 0 the denominator is 0 and the result becomes 0.
  return TripValueOrZero(std::sqrt((Ipre * Ipre - Igroot * Igroot * E) / ((1 - E) * Fa)));
}

double FlooredLn(double x) { return x <= 2e-22 ? -50.0 : std::log(x); }

bool BuildCurrentProtectionTypeCurve(const TStroomType& type, TStroomTijd& points) {
  points.clear();
  switch (type.InstellingSoort) {
    case 0:
      // The table is read from index 1 to 16; a pair with a zero current or time is an unused
      // slot.
      for (int k = 1; k <= 16; ++k)
        if (type.I[k] != 0 && type.t[k] != 0) AddCurrentTimePoint(points, type.I[k], type.t[k]);
      SortCurrentTimePoints(points);
      break;
    case 1:
      BuildStaircase(type, points);
      break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 21:
    case 31:
    case 32: {
      InverseKind kind;
      GetInverseKind(type, type.Igroot, kind);
      if (type.InstellingSoort >= 31)
        BuildFuseLikeCurve(type, kind, points);
      else
        BuildInverseCurve(type, kind, points);
      break;
    }
    case 41:
      BuildTripUnitCurve(type, points);
      break;
    default:
      break;
  }
  return !points.empty();
}

// Keeps the points in table order; BuildFuseTypeCurve adds the sorting that interpolation needs.
void FillFuseTypeCurvePoints(const TSmeltveiligheidType& type, TStroomTijd& points) {
  points.clear();
  for (int k = 1; k <= 16; ++k)
    if (type.I[k] != 0 && type.t[k] != 0) AddCurrentTimePoint(points, type.I[k], type.t[k]);
}

bool BuildFuseTypeCurve(const TSmeltveiligheidType& type, TStroomTijd& points) {
  FillFuseTypeCurvePoints(type, points);
  SortCurrentTimePoints(points);
  return !points.empty();
}

bool BuildThermalProtectionCurve(TStroomTijd& points, double Ipre, double Fa, double Igroot, double Taugroot,
                                 double Istart, double Taustart, double Igroter, double Tgroter) {
  points.clear();
  double I0 = ThermalTripCurrent(Ipre, Fa, Igroot, Taugroot, 10000);
  // Without an overload current for 10000 s there is no starting point, so the list stays empty.
  if (!(I0 > 0)) return false;
  if (I0 < Igroot + 1) I0 = Igroot + 1;
  auto overload = [&](double I) { return ThermalTripTime(1, Ipre, Fa, Igroot, Taugroot, Istart, Taustart, I); };
  auto start = [&](double I) { return ThermalTripTime(2, Ipre, Fa, Igroot, Taugroot, Istart, Taustart, I); };
  // Steps 0.5, 1, 2, ..., last of N from A to B.
  auto steps = [&](double A, double B, int N, int last, bool fromHalf, auto time) {
    // The overload curve is steepest near its start, so half a step is added there. last is below
    // N where the caller adds the end point itself, often twice to draw a vertical step.
    if (fromHalf) {
      const double I = CurveLogStep(A, B, 0.5, N);
      AddCurvePoint(points, I, time(I));
    }
    for (int k = 1; k <= last; ++k) {
      const double I = CurveLogStep(A, B, k, N);
      AddCurvePoint(points, I, time(I));
    }
  };
  AddCurvePoint(points, I0, SnapStartTime(overload(I0), true));
  const double S = Istart / std::sqrt(Fa);
  if (Igroter == 0 && Istart == 0) {
    steps(I0, 100000, 14, 14, true, overload);
  } else if (Igroter == 0) {
    steps(I0, S, 7, 6, true, overload);
    AddCurvePoint(points, S, overload(S));
    AddCurvePoint(points, S, start(S));
    steps(S, 100000, 6, 6, false, start);
  } else if (Istart == 0) {
    steps(I0, Igroter - 1, 12, 11, true, overload);
    AddCurvePoint(points, Igroter, overload(Igroter));
    AddCurvePoint(points, Igroter, Tgroter);
  } else {
    steps(I0, S, 6, 5, true, overload);
    AddCurvePoint(points, S, overload(S));
    AddCurvePoint(points, S, start(S));
    steps(S, Igroter - 1, 5, 4, false, start);
    AddCurvePoint(points, Igroter, start(Igroter));
    AddCurvePoint(points, Igroter, Tgroter);
  }
  return !points.empty();
}

bool CurrentTypeCurveRises(const TStroomType& type) { return CurveTimeRises(BuiltCurve(type)); }
bool CurrentTypeHasNoCurve(const TStroomType& type) { return BuiltCurve(type).empty(); }
bool FuseTypeCurveRises(const TSmeltveiligheidType& type) { return CurveTimeRises(BuiltCurve(type)); }
bool FuseTypeHasNoCurve(const TSmeltveiligheidType& type) { return BuiltCurve(type).empty(); }
double GetCurrentTypeFirstPoint(const TStroomType& type, double& T) { return CurveFirstPoint(BuiltCurve(type), T); }
double GetFuseTypeFirstPoint(const TSmeltveiligheidType& type, double& T) { return CurveFirstPoint(BuiltCurve(type), T); }

double CurrentProtectionTripTime(const TStroomType& type, double I, double u, double p1, double p2, double p3,
                                 double& rate1, double& rate2, double& rate3, int32_t& stage, double& multiple,
                                 double& reset1, double& reset2, double& reset3) {
  stage = 0;
  multiple = 0;
  // Stages that are not evaluated below keep this value, so the caller can tell them from a stage
  // that holds at 0.
  rate1 = rate2 = rate3 = kNoStage;
  TripResult result{0, stage};
  const TStroomType& s = type;
  switch (s.InstellingSoort) {
    case 0: {
      TStroomTijd curve;
      if (!BuildCurrentProtectionTypeCurve(s, curve)) return 0;
      int32_t count = 0;
      const double t = InterpolateCurve(curve, I, count, multiple);
      // A table has one stage; stage tells how many of its points lie at or below I.
      stage = count;
      if (t > 0) {
        rate1 = 1 / t;
        // p1 is the fraction already done: with t = 4 and p1 = 0.25, 3 s remain.
        return std::max((1 - p1) * t, kMinStageTime);
      } else {
        const double Imin = curve.front().I;
        // Below the first point the square makes the rate negative, and it is faster the lower the
        // current: at half of Imin with Treset = 10 it is -0.075 per second, and at zero current
        // -1 / Treset.
        if (Imin > 0 && s.Treset > 0) rate1 = ((I / Imin) * (I / Imin) - 1) / s.Treset;
      }
      return result.time;
    }
    case 1:
      if (s.Igroot > 0) multiple = I / s.Igroot;
      // The stages are offered in ascending order because Offer lets a later one win equal times.
      DefiniteStage(s, 1, s.Igroot, s.Tgroot, p1, I, true, rate1, reset1, result);
      DefiniteStage(s, 2, s.Igroter, s.Tgroter, p2, I, true, rate2, reset2, result);
      DefiniteStage(s, 3, s.Igrootst, s.Tgrootst, p3, I, true, rate3, reset3, result);
      return result.time;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 21:
    case 31:
    case 32: {
      if (s.Igroot > 0) multiple = I / s.Igroot;
      double pickup = s.Igroot;
      // The pickup falls with the voltage ratio, but not below a quarter: for a setting of 400, u
      // = 0.5 gives 200 and u = 0.1 gives 100. multiple still refers to the full setting.
      if (s.InstellingSoort <= 15 && s.Uproportioneel) pickup = s.Igroot * std::clamp(u, 0.25, 1.0);
      InverseKind kind;
      GetInverseKind(s, pickup, kind);
      const double tc = kind.time(I);
      if (tc > 0) {
        reset1 = 0;
        rate1 = 1 / tc;
        result.Offer(1, (1 - p1) * tc);
      } else if (s.Igroot > 0 && p1 > 0 && s.Treset > 0) {
        if (s.Resetmethode == 0) {
          // Uses the lowered pickup, since that is the level the current fell below; with Igroot
          // the rate would be too negative at low voltage.
          rate1 = ((I / pickup) * (I / pickup) - 1) / s.Treset;
        } else if (s.Resetmethode == 1) {
          rate1 = 0;
          if (reset1 == 0) reset1 = s.Treset;
        }
      }
      DefiniteStage(s, 2, s.Igroter, s.Tgroter, p2, I, false, rate2, reset2, result);
      DefiniteStage(s, 3, s.Igrootst, s.Tgrootst, p3, I, false, rate3, reset3, result);
      return result.time;
    }
    case 41: {
      if (s.Igroot > 0) multiple = I / s.Igroot;
      if (IsPickedUp(s, s.Igroot, s.Tgroot, p1, I)) {
        double t1 = s.Tgroot * std::pow(s.Ilt / I, s.Alfa);
        // The long-time stage is never faster than the delays of the other two stages or 0.1 s,
        // which also covers a power that could not be evaluated.
        t1 = std::max({TripValueOrZero(t1), s.Tgroter, s.Tgrootst, 0.1});
        reset1 = 0;
        rate1 = 1 / t1;
        result.Offer(1, (1 - p1) * t1);
      } else {
        rate1 = 0;
      }
      if (IsPickedUp(s, s.Igroter, s.Tgroter, p2, I)) {
        const double t2 = s.Ist == 0 ? s.Tgroter : std::max(TripValueOrZero(s.Tgroter * (s.Ist / I) * (s.Ist / I)), s.Tgroter);
        reset2 = 0;
        // With Ist at 0 the stage has a fixed delay and p2 is in seconds; otherwise p2 is a
        // fraction. Rate and remaining time must follow the same unit. Tgroter = 0.2 and Ist =
        // 3000 give 0.8 s at 1500 A, so p2 = 0.5 leaves 0.4 s.
        if (s.Ist == 0) {
          rate2 = 1;
          result.Offer(2, t2 - p2);
        } else {
          rate2 = 1 / t2;
          result.Offer(2, (1 - p2) * t2);
        }
      } else if (s.Ist > 0) {
        rate2 = 0;
      }
      if (IsPickedUp(s, s.Igrootst, s.Tgrootst, p3, I)) {
        reset3 = 0;
        rate3 = 1;
        result.Offer(3, s.Tgrootst - p3);
      }
      return result.time;
    }
    default:
      return 0;
  }
}

double VoltageProtectionTripTime(const TSpanningType& type, double& rate1, double& rate2, int32_t& stage, double U,
                                 double q1, double q2) {
  stage = 0;
  rate1 = rate2 = kNoStage;
  TripResult result{0, stage};
  double t1 = U > type.Ugroot ? type.Tgroot : 0.0;
  double t2 = U > type.Ugroter ? type.Tgroter : 0.0;
  // Each slot serves both an upper and a lower limit, and the lower one overrides when it applies.
  // A voltage of exactly 0 does not count as undervoltage.
  if (U != 0) {
    if (U < type.Uklein) t1 = type.Tklein;
    if (U < type.Ukleiner) t2 = type.Tkleiner;
  }
  if (t1 > 0) {
    rate1 = 1;
    result.Offer(1, t1 - q1);
  }
  if (t2 > 0) {
    rate2 = 1;
    result.Offer(2, t2 - q2);
  }
  return result.time;
}

double FuseTypeMeltingTime(const TSmeltveiligheidType& type, int32_t& count, double& multiple, double I) {
  count = 0;
  multiple = 0;
  TStroomTijd curve;
  if (!BuildFuseTypeCurve(type, curve)) return 0;
  return InterpolateCurve(curve, I, count, multiple);
}

double FuseTypeRemainingMeltingTime(const TSmeltveiligheidType& type, double& factor, int32_t& count,
                                    double& multiple, double I, double A) {
  factor = 0;
  const double t0 = FuseTypeMeltingTime(type, count, multiple, I);
  if (!(t0 > 0)) return t0;
  // A positive t0 proves the curve is not empty, so back() is valid.
  const TStroomTijdPunt last = BuiltCurve(type).back();
  const double K = last.I * last.I * last.T;
  // Scales I2t so that melting takes the same total K at every current, which lets the caller add
  // up heating from different currents. With a last point of 1000 A and 0.01 s, K is 10000; at 100
  // A and t0 = 10 the factor is 0.1, and A = 4000 leaves 6 s.
  factor = K / (I * I * t0);
  if (A > 0) return std::max((K - A) / (I * I * factor), kMinStageTime);
  return t0;
}

}  // namespace wexa
