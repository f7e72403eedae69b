// Tap regulation of transformers and special transformers between the load-flow passes.
#include "core/calc/lfregeling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/calc/lfstromen.h"
#include "core/calc/bijzonderetrafomodel.h"
#include "core/calc/trafomodel.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace lfregeling_detail {

constexpr double kV = 1000.0 / std::numbers::sqrt3;  // kV between phases to V phase to neutral

TComplex At(const TNodeComplexArray& U, int32_t k) { return U.at(static_cast<size_t>(k)); }

// The settings both transformer kinds share.
struct TRegeling {
  int8_t Soort;
  double Uset, Uband, Rc, Xc;
  bool Terugc;
  int32_t Pmin, Pmax;
  double Umin, Umax;
};

// The tap data of a type.
struct TTapData {
  double Snom, Unom1, Unom2, Tapgrootte;
  int8_t Tapzijde;
  int16_t Tapmin, Tapmax;

  // The change of the measured phase voltage per step; 0 when the tap side is unknown or the
  // data give no finite step.
  double Step() const {
    double d = 0.0;
    if (Tapzijde == 1) d = Unom2 / Unom1 * Tapgrootte * kV;
    if (Tapzijde == 2) d = Tapgrootte * kV;
    return std::isfinite(d) ? d : 0.0;
  }
  // +1 when the positions count up, -1 down, 0 when there is only one.
  int32_t Direction() const { return Tapmax > Tapmin ? 1 : (Tapmax < Tapmin ? -1 : 0); }
  // The change of position that raises the measured voltage by n steps.
  int32_t Raise(int32_t n) const { return (Tapzijde == 1 ? -Direction() : Direction()) * n; }
  int16_t Lo() const { return std::min(Tapmin, Tapmax); }
  int16_t Hi() const { return std::max(Tapmin, Tapmax); }
  int16_t Clamp(int32_t tap) const { return static_cast<int16_t>(std::clamp<int32_t>(tap, Lo(), Hi())); }
};

// r = min(P% / limit, 1); a limit of 0 means the set-point has moved fully at any loading.
double ShiftFraction(double Pperc, int32_t limit) { return limit == 0 ? 1.0 : std::min(Pperc / limit, 1.0); }

// The measured voltage of one phase or the mean of three, by the kind of regulation; false for
// a kind that does not regulate.
bool MeasuredVoltage(const TRegeling& r, const TComplex* Up, const TComplex* I2, int32_t count, double Pperc,
                     double& Um) {
  double sum = 0;
  if (r.Soort == 0) {
    const TComplex Zc{r.Rc, r.Xc};
    const bool compound = Pperc > 0 || r.Terugc;
    for (int32_t p = 0; p < count; ++p) sum += GetComplexModulus(compound ? Up[p] + Zc * I2[p] : Up[p]);
    Um = sum / count;
    return true;
  }
  if (r.Soort == 1) {
    for (int32_t p = 0; p < count; ++p) sum += GetComplexModulus(Up[p]);
    Um = sum / count;
    if (Pperc > 0) Um -= ShiftFraction(Pperc, r.Pmax) * (r.Umax - r.Uset) * kV;
    if (Pperc < 0) Um += ShiftFraction(Pperc, r.Pmin) * (r.Uset - r.Umin) * kV;
    return true;
  }
  return false;
}

// Steps for a distance d beyond the band: the distance in whole steps, at least one.
int32_t StepsFor(double d, double step) {
  const double n = std::trunc(d / step);
  return n >= 1 ? static_cast<int32_t>(std::min(n, 65535.0)) : 1;
}

void ReplaceBranchBlocks(TWexa9Branch& B, TSparseComplexArray& Values, double sign, TIntegerVector* written) {
  const int32_t n = std::min({std::clamp(B.CYdimensie, 0, 9), B._22CY99.Dimension(), B.M22.Dimension()});
  for (int32_t a = 1; a <= 2; ++a)
    for (int32_t b = 1; b <= 2; ++b)
      for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) {
          TComplex& y = B._22CY99(a, b, i, j);
          if (y.re == 0.0 && y.im == 0.0) continue;
          const int32_t m = B.M22(a, b, i, j);
          if (m <= 0) {
            y = ComplexZero;  // no entry: the matrix never held it, and neither does the model
            continue;
          }
          Values.at(static_cast<size_t>(m)) += y * sign;
          if (written != nullptr) written->push_back(m);
        }
}

// The branch's blocks built afresh by build(Y, dim). The entry indices stay those of the
// assembly: the blocks keep the dimension they were stamped at, and a conductor a rebuild
// would add beyond it has no entry to go to.
template <class Build>
void RebuildBranchBlocks(TWexa9Branch& B, Build build) {
  T22CY99 Y{};
  int32_t dim = B.CYdimensie;
  build(Y, dim);
  B.CYdimensie = std::min(std::clamp(dim, 0, 9), B.M22.Dimension());
  AssignBranchBlocks(B._22CY99, Y, B.CYdimensie);
}

void SubtractBranchBlocks(TWexa9Branch& B, TSparseComplexArray& Values, TIntegerVector* written) {
  ReplaceBranchBlocks(B, Values, -1.0, written);
}
void AddBranchBlocks(TWexa9Branch& B, TSparseComplexArray& Values, TIntegerVector* written) {
  ReplaceBranchBlocks(B, Values, 1.0, written);
}

// The measured phases, their currents and the loading of a transformer's second node.
struct TMeasurement {
  TComplex Up[3];
  TComplex I2[3];
  TComplex Sphase[3];  // per phase at the second node, VA, flowing into the transformer
  double Pperc;        // loading in percent of Snom, positive forward
};

TMeasurement Measure(const TWexa9Branch& B, const T9Integer& Km, const TNodeComplexArray& U, double Snom) {
  TMeasurement m{};
  T9Complex I1{}, I2{};
  double loss = 0;
  ComputeBranchCurrents(B, U, I1, I2, loss);
  TComplex S = ComplexZero;
  for (int32_t p = 1; p <= 3; ++p) {
    m.Up[p - 1] = At(U, Km[p]) - At(U, Km[4]);
    m.I2[p - 1] = I2[p];
    m.Sphase[p - 1] = (At(U, B.NaarK[p]) - At(U, B.NaarK[4])) * ConjugateComplex(I2[p]);
    S += m.Sphase[p - 1];
  }
  m.Pperc = (-S.re / 1000.0) / (Snom * 1000.0) * 100.0;
  return m;
}

TRegeling RegelingOf(const TTrafoSpanningsRegeling& s) {
  return {s.Soort, s.Uset, s.Uband, s.Rc, s.Xc, s.Terugc, s.Pmin, s.Pmax, s.Umin, s.Umax};
}
TRegeling RegelingOf(const TSpecialTrafoSpanningsRegeling& s) {
  return {s.Soort, s.Uset, s.Uband, s.Rc, s.Xc, s.Terugc, s.Pmin, s.Pmax, s.Umin, s.Umax};
}
template <class Type>
TTapData TapDataOf(const Type& t) {
  return {t.Snom, t.Unom1, t.Unom2, t.Tapgrootte, t.Tapzijde, t.Tapmin, t.Tapmax};
}

void RegulateTrafo(TTrafo& T, TWexa9Branch& B, int32_t Uref, const TNodeComplexArray& U, double Moment,
                   TSparseComplexArray& Values, TIntegerVector* written) {
  const TTrafoSpanningsRegeling& s = T.SpanningsRegeling;
  if (T.TrafoType == nullptr || !s.EigenAanwezig || s.Status != 1) return;
  const T9Integer* Km = nullptr;
  if (s.Meetzijde == 2) {
    Km = &B.NaarK;
  } else if (s.Meetzijde == -1 && s.RegelKnooppunt != nullptr) {
    if (const TWexa9Node* node = NodeModel(s.RegelKnooppunt)) Km = &node->K;
  }
  if (Km == nullptr || (s.Soort != 0 && s.Soort != 1)) return;
  const TTapData tap = TapDataOf(*T.TrafoType);
  const double D = tap.Step();
  if (D == 0.0 || tap.Direction() == 0) return;
  const TRegeling r = RegelingOf(s);
  const TMeasurement m = Measure(B, *Km, U, tap.Snom);
  double Um = 0;
  if (!MeasuredVoltage(r, m.Up, m.I2, 3, m.Pperc, Um)) return;
  const double dlow = (r.Uset - r.Uband / 2) * kV - Um;
  const double dhigh = Um - (r.Uset + r.Uband / 2) * kV;
  const int16_t old = T.Trapstand;
  int32_t t = old;
  // Both rules read the same distances; the second one is not told about the first one's move.
  if (dlow > 0 && dlow > dhigh + D)
    t += tap.Raise(dlow > 2 * D ? 2 : 1);
  else if (dlow <= 0 && Moment == 0.0 && Uref == -1 && D < -dlow)
    t -= tap.Raise(-dlow > 2 * D ? 2 : 1);
  if (dhigh > 0 && dhigh > dlow + D)
    t -= tap.Raise(dhigh > 2 * D ? 2 : 1);
  else if (dhigh <= 0 && Moment == 0.0 && Uref == 1 && D < -dhigh)
    t += tap.Raise(-dhigh > 2 * D ? 2 : 1);
  T.Trapstand = tap.Clamp(t);
  if (T.Trapstand == old) return;
  SubtractBranchBlocks(B, Values, written);
  RebuildBranchBlocks(B, [&](T22CY99& Y, int32_t& dim) { BuildTransformerModel(T, 1, Y, Moment, dim); });
  AddBranchBlocks(B, Values, written);
}

void RegulateSpecialTrafo(TSpecialTrafo& T, TWexa9Branch& B, const TNodeComplexArray& U,
                          TSparseComplexArray& Values, TIntegerVector* written) {
  const TSpecialTrafoSpanningsRegeling& s = T.SpanningsRegeling;
  if (T.SpecialTrafoType == nullptr || !s.Aanwezig || !s.Aan || s.Meetzijde != 2) return;
  const TTapData tap = TapDataOf(*T.SpecialTrafoType);
  const double D = tap.Step();
  if (D == 0.0 || tap.Direction() == 0) return;
  const TRegeling r = RegelingOf(s);
  const TMeasurement m = Measure(B, B.NaarK, U, tap.Snom);
  const auto distances = [&r](double Um, double& dlow, double& dhigh) {
    dlow = (r.Uset - r.Uband / 2) * kV - Um;
    dhigh = Um - (r.Uset + r.Uband / 2) * kV;
  };
  const auto move = [&](int32_t t, double dlow, double dhigh) {
    if (dlow > 0 && dlow > dhigh + D) t += tap.Raise(StepsFor(dlow, D));
    if (dhigh > 0 && dhigh > dlow + D) t -= tap.Raise(StepsFor(dhigh, D));
    return tap.Clamp(t);
  };
  bool changed = false;
  if (T.SpecialTrafoType->Soort == stSpaarYN0asym) {
    // Each phase its own tap, measured and loaded on its own.
    int16_t* taps[3] = {&T.Trapstand, &T.Trapstand_b, &T.Trapstand_c};
    for (int32_t p = 0; p < 3; ++p) {
      const double Pp = (-m.Sphase[p].re / 1000.0) / (tap.Snom * 1000.0) * 100.0;
      double Um = 0, dlow = 0, dhigh = 0;
      if (!MeasuredVoltage(r, &m.Up[p], &m.I2[p], 1, Pp, Um)) continue;
      distances(Um, dlow, dhigh);
      const int16_t t = move(*taps[p], dlow, dhigh);
      changed = changed || t != *taps[p];
      *taps[p] = t;
    }
  } else {
    if (s.Soort != 0 && s.Soort != 1) return;
    double Um = 0, dlow = 0, dhigh = 0;
    if (!MeasuredVoltage(r, m.Up, m.I2, 3, m.Pperc, Um)) return;
    distances(Um, dlow, dhigh);
    const int16_t t = move(T.Trapstand, dlow, dhigh);
    changed = t != T.Trapstand;
    T.Trapstand = t;
  }
  if (!changed) return;
  SubtractBranchBlocks(B, Values, written);
  RebuildBranchBlocks(B, [&](T22CY99& Y, int32_t& dim) { BuildSpecialTransformerModel(T, 1, Y, dim); });
  AddBranchBlocks(B, Values, written);
}

}  // namespace lfregeling_detail

void RegulateTransformerTaps(TNetwerk& Netwerk, int32_t Uref, const TNodeComplexArray& U, double Moment,
                             TSparseComplexArray& Values, TIntegerVector* Written) {
  using namespace lfregeling_detail;
  for (TTak* branch : Netwerk.TakLijst) {
    TWexa9Branch* B = BranchModel(branch);
    if (B == nullptr) continue;
    switch (GetBranchKindCode(branch)) {
      case tkTrafo:
        RegulateTrafo(static_cast<TTrafo&>(*branch), *B, Uref, U, Moment, Values, Written);
        break;
      case tkSpecialTrafo:
        RegulateSpecialTrafo(static_cast<TSpecialTrafo&>(*branch), *B, U, Values, Written);
        break;
      default:
        break;
    }
  }
}

double SyngenVoltageControlStep(double Qprev, double Umean, double Uset, int32_t Pass, double Qmin, double Qmax) {
  const double steps = static_cast<double>(Pass - 1);
  const double dQ = (Qmax - Qmin) / (steps * steps);
  double Q = Umean >= Uset ? Qprev - dQ : Qprev + dQ;
  ClampDoubleInPlace(Q, Qmin, Qmax);
  return Q;
}

}  // namespace wexa
