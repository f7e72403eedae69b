#include "core/calc/belastingupdate.h"

#include <cmath>
#include <numbers>

#include "core/calc/belastingmodel.h"

namespace wexa {

namespace belastingupdate_detail {

// A constant-power admittance that takes S0 at the voltage modulus dv, renewed only above the
// threshold: near zero voltage the previous value stays rather than grow without bound.
void RenewConstantPower(TComplex& act, TComplex S0, double dv, double threshold) {
  if (dv > threshold && dv > 0) act = S0 / (dv * dv);
}

}  // namespace belastingupdate_detail

void UpdateLoadAdmittances(RLoad& Record, const TComplex& V1, const TComplex& V2, double Un, const TComplex& V3,
                           const TComplex& V4, const TComplex& V6, const TComplex& V7, const TComplex& V8,
                           const TComplex& V9) {
  using belastingupdate_detail::RenewConstantPower;
  Array<TComplex, 1, 9> V{};
  V[1] = V1;
  V[2] = V2;
  V[3] = V3;
  V[4] = V4;
  V[6] = V6;
  V[7] = V7;
  V[8] = V8;
  V[9] = V9;
  const double m = 1000.0 * Un;
  const double phaseNominal = m / std::numbers::sqrt3;

  // Each connection's constant-current admittance is scaled by its own nominal and present
  // currents only, so it is renewed as soon as they are known. A connection without one (the
  // usual case) keeps it: its nominal current is zero whenever the voltage is a number.
  const bool finite = std::isfinite(m);
  for (int32_t i = 0; i < 10; ++i) {
    const TLoadConnection& c = LoadConnections[i];
    const TComplex Y = (Record.*c.Y)[bgI];
    if (finite && Y.re == 0.0 && Y.im == 0.0) continue;
    const double I0 = GetComplexModulus(Y * (c.BetweenPhases ? m : phaseNominal));
    if (I0 == 0) continue;
    TComplex& act = (Record.*c.Act)[bgI];
    const double present = GetComplexModulus(act * (V[c.P] - V[c.Q]));
    act *= 1.0 + (I0 - present) / I0;
  }
  for (int32_t i = 0; i < 10; ++i) {
    const TLoadConnection& c = LoadConnections[i];
    // The auxiliary conductors keep the constant-power admittance of the build.
    if (c.P >= gcH1) continue;
    const TComplex S0 = (Record.*c.Y)[bgS] * (c.BetweenPhases ? m * m : m * m / 3.0);
    RenewConstantPower((Record.*c.Act)[bgS], S0, GetComplexModulus(V[c.P] - V[c.Q]),
                       (c.BetweenPhases ? 500.0 : 288.0) * Un);
  }
}

void UpdateInverterAdmittances(RPVW& Record, const TComplex& V1, const TComplex& V2, double Un, const TComplex& V3,
                               const TComplex& V4, bool OverspanningsControle) {
  const double t = 288.0 * Un;
  const double m = 1000.0 * Un;
  const TComplex* Y[3] = {&Record.Ya, &Record.Yb, &Record.Yc};
  TComplex* act[3] = {&Record.Ya_act, &Record.Yb_act, &Record.Yc_act};
  const double dv[3] = {GetComplexModulus(V1 - V4), GetComplexModulus(V2 - V4), GetComplexModulus(V3 - V4)};

  if (Record.aan)
    for (int32_t k = 0; k < 3; ++k)
      if (GetComplexModulus(*Y[k]) > 0 && !(dv[k] >= t)) Record.aan = false;
  if (OverspanningsControle && Record.aan && Record.Uuit > 0) {
    const double limit = Record.Uuit * 1000.0 / std::numbers::sqrt3;
    for (int32_t k = 0; k < 3; ++k)
      if (GetComplexModulus(*Y[k]) > 0 && dv[k] > limit) Record.aan = false;
  }
  for (int32_t k = 0; k < 3; ++k) {
    if (Record.aan)
      belastingupdate_detail::RenewConstantPower(*act[k], *Y[k] * (m * m / 3.0), dv[k], t);
    else
      *act[k] = ComplexZero;
  }
}

void UpdateBatteryAdmittances(RAccu& Record, const TComplex& V1, const TComplex& V2, double Un, const TComplex& V3,
                              const TComplex& V4) {
  const double t = 288.0 * Un;
  const double m = 1000.0 * Un;
  belastingupdate_detail::RenewConstantPower(Record.Ya_act, Record.Ya * (m * m / 3.0), GetComplexModulus(V1 - V4), t);
  belastingupdate_detail::RenewConstantPower(Record.Yb_act, Record.Yb * (m * m / 3.0), GetComplexModulus(V2 - V4), t);
  belastingupdate_detail::RenewConstantPower(Record.Yc_act, Record.Yc * (m * m / 3.0), GetComplexModulus(V3 - V4), t);
}

}  // namespace wexa
