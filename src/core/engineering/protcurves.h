// Time-current characteristics of protections: the curves of fuses, overcurrent relays and the
// thermal protection of circuit breakers as point lists for the charts, and the trip and melting
// times the short-circuit protection sequence asks for. Currents in A, times in s.
#pragma once

#include <cstdint>
#include <vector>

namespace wexa {

struct TStroomType;
struct TSmeltveiligheidType;
struct TSpanningType;

struct TStroomTijdPunt {
  double I{};  // A
  double T{};  // s
  friend bool operator==(const TStroomTijdPunt&, const TStroomTijdPunt&) = default;
};
// A current-time curve; the caller owns it and every builder empties it first.
using TStroomTijd = std::vector<TStroomTijdPunt>;

void AddCurrentTimePoint(TStroomTijd& points, double I, double T);
// Ascending current; points of equal current by descending time (a step keeps its upper point first).
void SortCurrentTimePoints(TStroomTijd& points);
// True when some point has a greater time than the point before it.
bool CurveTimeRises(const TStroomTijd& points);

// The characteristic functions; 0 stands for "does not trip" (times) or "no such current".
// Inverse-time stages keep beyond Is * Id the time they have at Is * Id.
double IECInverseTime(double m, double Alfa, double K, double Is, double Id, double I);
double IECInverseCurrent(double m, double Alfa, double K, double Is, double Id, double t);
double RIInverseTime(double m, double Is, double Id, double I);
double RIInverseCurrent(double m, double Is, double Id, double t);
double GeneralInverseTime(double m, double Alfa, double Beta, double c, double d, double e, double Is, double Id,
                          double I);
double GeneralInverseCurrent(double m, double Alfa, double Beta, double c, double d, double e, double Is, double Id,
                             double t);
double SingleSlopeFuseTime(double m, double In, double I);
double SingleSlopeFuseCurrent(double m, double In, double t);
double ThreeSlopeFuseTime(double m, double In, double I);
double ThreeSlopeFuseCurrent(double m, double In, double t);
// region 0 chooses by the current, 1 is the overload region, 2 the start region.
double ThermalTripTime(int32_t region, double Ipre, double Fa, double Igroot, double Taugroot, double Istart,
                       double Taustart, double I);
// The overload-region current that trips after t.
double ThermalTripCurrent(double Ipre, double Fa, double Igroot, double Taugroot, double t);
// ln x, or -50 for x <= 2e-22, so that a curve point with time 0 still interpolates.
double FlooredLn(double x);

// Builders; true when the list holds at least one point.
bool BuildCurrentProtectionTypeCurve(const TStroomType& type, TStroomTijd& points);
void FillFuseTypeCurvePoints(const TSmeltveiligheidType& type, TStroomTijd& points);
bool BuildFuseTypeCurve(const TSmeltveiligheidType& type, TStroomTijd& points);
bool BuildThermalProtectionCurve(TStroomTijd& points, double Ipre, double Fa, double Igroot, double Taugroot,
                                 double Istart, double Taustart, double Igroter, double Tgroter);

// For the data checks.
bool CurrentTypeCurveRises(const TStroomType& type);
bool CurrentTypeHasNoCurve(const TStroomType& type);
bool FuseTypeCurveRises(const TSmeltveiligheidType& type);
bool FuseTypeHasNoCurve(const TSmeltveiligheidType& type);
// The current of the curve's first point and its time in T; both 0 for an empty curve.
double GetCurrentTypeFirstPoint(const TStroomType& type, double& T);
double GetFuseTypeFirstPoint(const TSmeltveiligheidType& type, double& T);

// The time still needed until the first stage of an overcurrent protection trips (0: none trips)
// at current I. u is the voltage ratio of voltage-dependent pickups; p1..p3 the progress of the
// stages I>, I>>, I>>> (fraction of the trip for inverse-time stages, seconds run for definite-time
// stages). Per stage a rate tells how the caller advances its progress: 1/t for an inverse stage, 1
// for a definite stage, 0 when it holds, below 0 when it resets, -1000 when not evaluated. stage
// names the stage that trips first (the higher one on equal times); multiple is I over the setting.
double CurrentProtectionTripTime(const TStroomType& type, double I, double u, double p1, double p2, double p3,
                                 double& rate1, double& rate2, double& rate3, int32_t& stage, double& multiple,
                                 double& reset1, double& reset2, double& reset3);
// The same for a voltage protection at voltage U with the time already run by its two slots.
double VoltageProtectionTripTime(const TSpanningType& type, double& rate1, double& rate2, int32_t& stage, double U,
                                 double q1, double q2);
// Melting time at current I by log-log interpolation of the fuse's curve; count is the number of
// curve points at or below I, multiple is I over the curve's first current.
double FuseTypeMeltingTime(const TSmeltveiligheidType& type, int32_t& count, double& multiple, double I);
// The melting time left after an accumulated, scaled I2t of A.
double FuseTypeRemainingMeltingTime(const TSmeltveiligheidType& type, double& factor, int32_t& count,
                                    double& multiple, double I, double A);

}  // namespace wexa
