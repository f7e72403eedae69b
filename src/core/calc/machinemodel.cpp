#include "core/calc/machinemodel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/calc/model9.h"
#include "core/calc/modelfout.h"
#include "core/calc/profielen.h"
#include "core/engineering/asynmachine.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/types.h"

namespace wexa {

namespace machinemodel {

void Clear(RMachine& m) { m.CY44 = TCY44{}; }

// y from each phase to the star point.
void Star(RMachine& m, TComplex y) {
  Clear(m);
  for (int i = 1; i <= 3; ++i) {
    m.CY44[i][i] = y;
    m.CY44[i][4] = m.CY44[4][i] = -y;
  }
  m.CY44[4][4] = 3.0 * y;
}

// y between phase F and the star point only.
void SingleBranch(RMachine& m, int F, TComplex y) {
  Clear(m);
  if (F < 1 || F > 3) return;
  m.CY44[F][F] = y;
  m.CY44[F][4] = m.CY44[4][F] = -y;
  m.CY44[4][4] = y;
}

// Draws current only for a voltage common to the three phases.
void ZeroSequenceShunt(RMachine& m, TComplex y) {
  Clear(m);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) m.CY44[i][j] = y / 3.0;
    m.CY44[i][4] = m.CY44[4][i] = -y;
  }
  m.CY44[4][4] = 3.0 * y;
}

double NodeUnom(const TElement& e) {
  if (e.Knooppunt == nullptr) ThrowModelDataError(&e, "het element hangt aan geen knooppunt");
  const double u = e.Knooppunt->Unom;
  if (!(u > 0.0) || !std::isfinite(u)) ThrowModelDataError(&e, "de nominale spanning van het knooppunt is 0");
  return u;
}

template <class T>
const T& TypeOf(const TElement& e, const T* type) {
  if (type == nullptr) ThrowModelDataError(&e, "het element heeft geen type");
  return *type;
}

// The impedance model: z = R sqrt(h) + j X h per unit, in ohm at the base of U, stamped as a star
// or on one phase.
void ImpedanceBlock(const TElement& e, RMachine& m, double R, double X, int32_t h, double U, int phase = 0) {
  const TComplex Z = TComplex{R * std::sqrt(static_cast<double>(h)), X * h} * BaseImpedance(U);
  if (Z.re == 0.0 && Z.im == 0.0) ThrowModelDataError(&e, "de impedantie van de machine is 0");
  const TComplex y = 1.0 / Z;
  if (phase == 0)
    Star(m, y);
  else
    SingleBranch(m, phase, y);
  CheckBlockFinite(m.CY44, &e);
}

// Nominal balanced phase voltages of U kV between phases, L1 at 0 degrees.
void NominalVoltages(double U, TComplex& Va, TComplex& Vb, TComplex& Vc) {
  const double v = U * 1000.0 / std::numbers::sqrt3;
  Va = TComplex{v, 0.0};
  Vb = ComputeComplexExp({0.0, -2.0943951}) * v;
  Vc = ComputeComplexExp({0.0, -4.1887902}) * v;
}

// The share of an induction machine at IEC 60909-0's minimum time delays, and the heat
// (integral of its square over time) between them and after the last.
constexpr double Delays[4] = {0.02, 0.05, 0.10, 0.25};
struct TShareCurve {
  double At[5] = {1.0, 0.0, 0.0, 0.0, 0.0};  // at the start and at the delays
  double Heat[4] = {};                       // from the delay before (the start) to each delay
  double Tail = 0.0;                         // after the last delay
};

// From the data of the machine's type: its equivalent circuit, its rated power (MW), poles,
// rated speed and the ratio of its locked-rotor to its rated current.
template <class Type>
TShareCurve ShareCurve(const Type& t, double ratedMW, double startingRatio, double frequency) {
  TShareCurve c;
  // A single cage: the share dies down with the short-circuit time constant of the rotor, its
  // leakage with the magnetising and stator leakage reactances in parallel over its resistance.
  if (t.EigenParam && !t.DubbeleKooi && t.Rr > 0.0 && t.Xm > 0.0 && t.Xsl >= 0.0 && t.Xrl >= 0.0 &&
      frequency > 0.0) {
    const double shortCircuited = t.Xrl + t.Xm * t.Xsl / (t.Xm + t.Xsl);
    const double T = shortCircuited / (2.0 * std::numbers::pi * frequency * t.Rr);
    if (std::isfinite(T) && T > 0.0) {
      // The square of an exponential integrates to half its time constant times its square.
      for (int k = 0; k < 4; ++k) {
        c.At[k + 1] = std::exp(-Delays[k] / T);
        c.Heat[k] = (c.At[k] * c.At[k] - c.At[k + 1] * c.At[k + 1]) * T / 2.0;
      }
      c.Tail = c.At[4] * c.At[4] * T / 2.0;
      return c;
    }
  }
  // IEC 60909-0: the breaking current of an asynchronous machine is mu q times its initial
  // current, mu by the ratio of its initial to its rated current, q by its rated power per pair
  // of poles m (MW), at the minimum time delays; its steady-state current is none.
  double pairs = t.Polen >= 2 ? t.Polen / 2.0 : 0.0;
  if (!(pairs >= 1.0) && t.Toerental > 0.0 && frequency > 0.0)
    pairs = std::max(1.0, std::round(60.0 * frequency / t.Toerental));
  if (!(pairs >= 1.0)) pairs = 1.0;
  const double lnm = std::log(ratedMW / pairs);
  const double x = startingRatio;
  const double q[4] = {1.03 + 0.12 * lnm, 0.79 + 0.12 * lnm, 0.57 + 0.12 * lnm, 0.26 + 0.10 * lnm};
  const double mu[4] = {0.84 + 0.26 * std::exp(-0.26 * x), 0.71 + 0.51 * std::exp(-0.30 * x),
                        0.62 + 0.72 * std::exp(-0.32 * x), 0.56 + 0.94 * std::exp(-0.38 * x)};
  const auto unit = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; };
  for (int k = 0; k < 4; ++k) c.At[k + 1] = (x <= 2.0 ? 1.0 : unit(mu[k])) * unit(q[k]);
  // The square of the share by trapezoids between the delays; beyond the last it goes on dying
  // down as it did between the last two.
  double from = 0.0;
  for (int k = 0; k < 4; ++k) {
    c.Heat[k] = (Delays[k] - from) * (c.At[k] * c.At[k] + c.At[k + 1] * c.At[k + 1]) / 2.0;
    from = Delays[k];
  }
  if (c.At[3] > c.At[4] && c.At[4] > 0.0)
    c.Tail = c.At[4] * c.At[4] * (Delays[3] - Delays[2]) / std::log(c.At[3] / c.At[4]) / 2.0;
  return c;
}

// The staircase of a share curve: between two delays the value of the first holds until the
// moment from which the second's, held to its delay, gives the rest of the heat between them
// (halfway, where the square goes linearly between them); the last value as long as it gives
// the tail's heat.
TInductionShare Staircase(const TShareCurve& c) {
  TInductionShare s;
  const auto add = [&s](double until, double level) {
    if (s.Count > 0 && s.Steps[s.Count - 1].Level == level) {
      s.Steps[s.Count - 1].Until = std::max(s.Steps[s.Count - 1].Until, until);
      return;
    }
    if (s.Count > 0 && !(until > s.Steps[s.Count - 1].Until)) return;
    s.Steps[s.Count++] = {until, level};
  };
  double from = 0.0;
  for (int k = 0; k < 4; ++k) {
    const double a = c.At[k] * c.At[k], b = c.At[k + 1] * c.At[k + 1], span = Delays[k] - from;
    const double split = a != b ? std::clamp((c.Heat[k] - b * span) / (a - b), 0.0, span) : span;
    add(from + split, c.At[k]);
    add(Delays[k], c.At[k + 1]);
    from = Delays[k];
  }
  if (c.Tail > 0.0 && c.At[4] > 0.0) add(Delays[3] + c.Tail / (c.At[4] * c.At[4]), c.At[4]);
  // No share after its last value above 0.
  while (s.Count > 0 && s.Steps[s.Count - 1].Level == 0.0) --s.Count;
  for (int k = 0; k < 5; ++k) s.Values[k] = c.At[k];
  return s;
}

// The interval of the share that holds t (0 from the start to the first delay, 4 after the last).
int32_t Interval(double t) {
  int32_t k = 0;
  while (k < 4 && !(t < Delays[k])) ++k;
  return k;
}

double Heat(const TInductionShare& s) {
  double heat = 0.0, from = 0.0;
  for (int32_t k = 0; k < s.Count; ++k) {
    heat += s.Steps[k].Level * s.Steps[k].Level * (s.Steps[k].Until - from);
    from = s.Steps[k].Until;
  }
  return heat;
}

}  // namespace machinemodel

double TInductionShare::At(double t) const {
  for (int32_t k = 0; k < Count; ++k)
    if (t < Steps[k].Until) return Steps[k].Level;
  return 0.0;
}

double TInductionShare::Dying(double t, bool After) const {
  using namespace machinemodel;
  if (Count == 0 || t > Ends() || (After && !(t < Ends()))) return 0.0;
  const int32_t k = std::min(Interval(t), 3);
  const double from = k == 0 ? 0.0 : Delays[k - 1], span = Delays[k] - from;
  // After the last delay it goes on as between the last two.
  const double a = k == 3 && t >= Delays[3] ? Values[4] : Values[k], b = k == 3 && t >= Delays[3] ? 0.0 : Values[k + 1];
  if (k == 3 && t >= Delays[3]) {
    const double rate = Rate(t);
    return std::isfinite(rate) ? a * std::exp(-rate * (t - Delays[3])) : 0.0;
  }
  if (!(a > 0.0)) return 0.0;
  if (!(b > 0.0)) return a * std::max(0.0, 1.0 - (t - from) / span);
  return a * std::pow(b / a, (t - from) / span);
}

double TInductionShare::Rate(double t) const {
  using namespace machinemodel;
  const int32_t k = Interval(t);
  // After the last delay: as between the last two.
  const int32_t i = std::min(k, 3);
  const double from = i == 0 ? 0.0 : Delays[i - 1], span = Delays[i] - from;
  const double a = Values[i], b = Values[i + 1];
  if (!(a > 0.0)) return 0.0;
  if (b > 0.0) return std::max(0.0, std::log(a / b) / span);
  if (k == 4) return std::numeric_limits<double>::infinity();
  // Straight down to nothing at the delay.
  return 1.0 / std::max(Delays[i] - t, 1e-12);
}

double TInductionShare::Next(double t) const {
  using namespace machinemodel;
  const int32_t k = Interval(t);
  return std::min(k < 4 ? Delays[k] : std::numeric_limits<double>::infinity(), Ends());
}

TInductionShare InductionMachineShare(const TASynMot& Motor, double Frequency) {
  const TASynMotType& t = machinemodel::TypeOf(Motor, Motor.AsynMotType);
  return machinemodel::Staircase(
      machinemodel::ShareCurve(t, t.Pmnom, Motor.Aansluitwijze == 2 ? Motor.IaInom : t.IaInom, Frequency));
}

TInductionShare InductionMachineShare(const TASynGen& Generator, double Frequency) {
  const TASyngenType& t = machinemodel::TypeOf(Generator, Generator.AsynGenType);
  return machinemodel::Staircase(machinemodel::ShareCurve(t, t.Pnom, t.IaInom, Frequency));
}

double InductionMachineShareDuration(const TASynMot& Motor, double Frequency) {
  return machinemodel::Heat(InductionMachineShare(Motor, Frequency));
}

double InductionMachineShareDuration(const TASynGen& Generator, double Frequency) {
  return machinemodel::Heat(InductionMachineShare(Generator, Frequency));
}

void MachineImpedanceOnSystemBase(double& R, double& X, double Un, double Ur, double Snom, double r, double x) {
  const double zr = Ur * Ur / Snom;
  X = x * zr / BaseImpedance(Un);
  R = r * zr / BaseImpedance(Un);
}

void NetworkSourceImpedance(const TNetvoeding& Source, double& R, double& X) {
  const double Un = machinemodel::NodeUnom(Source);
  const double z = BasePower / (Source.Sk2nom == 0.0 ? 0.001 : Source.Sk2nom);
  if (Un > 35.001) {
    R = 0.0;
    X = z;
  } else {
    X = 0.995 * z;
    R = std::sqrt(z * z - X * X);
  }
}

void SyngenImpedance(const TSyngen& Generator, double& R, double& X) {
  const TSyngenType& t = machinemodel::TypeOf(Generator, Generator.SyngenType);
  MachineImpedanceOnSystemBase(R, X, machinemodel::NodeUnom(Generator), t.Unom, t.Snom, t.Rg, t.Xd2sat);
}

void AsyngenImpedance(const TASynGen& Generator, double& R, double& X) {
  const TASyngenType& t = machinemodel::TypeOf(Generator, Generator.AsynGenType);
  const double Z = (t.Unom * t.Unom / (t.IaInom * t.Pnom / t.Cosnom)) / BaseImpedance(machinemodel::NodeUnom(Generator));
  X = Z / std::sqrt(t.R_X * t.R_X + 1.0);
  R = X * t.R_X;
}

void AsynmotImpedance(const TASynMot& Motor, double& R, double& X) {
  const TASynMotType& t = machinemodel::TypeOf(Motor, Motor.AsynMotType);
  const double S = t.Pmnom / (t.Rendement / 100.0);
  const double ratio = Motor.Aansluitwijze == 2 ? Motor.IaInom : t.IaInom;
  const double Un = machinemodel::NodeUnom(Motor);
  const double U = t.Eenfasig ? Un / std::numbers::sqrt3 : Un;
  const double Z = t.Cosnom / (ratio * S) * t.Unom * t.Unom / BaseImpedance(U);
  X = Z / std::sqrt(t.R_X * t.R_X + 1.0);
  R = X * t.R_X;
}

void BuildStiffSourceModel(int32_t h, RMachine& Machine, double Unom, const TKardonObject* Eigenaar) {
  if (!(Unom > 0.0) || !std::isfinite(Unom))
    ThrowModelDataError(Eigenaar, "de nominale spanning van het knooppunt is 0");
  const double b = BasePower / 1000.0;
  const double X = 0.995 * b;
  const double R = std::sqrt(b * b - X * X);
  machinemodel::Star(Machine, 1.0 / (TComplex{R, X * h} * BaseImpedance(Unom)));
  CheckBlockFinite(Machine.CY44, Eigenaar);
}

void BuildNetworkSourceModel(const TNetvoeding& Source, int32_t h, RMachine& Machine) {
  double R = 0.0, X = 0.0;
  NetworkSourceImpedance(Source, R, X);
  const TComplex Z = TComplex{R, X * h} * BaseImpedance(machinemodel::NodeUnom(Source));
  if (Z.re == 0.0 && Z.im == 0.0) ThrowModelDataError(&Source, "de impedantie van de netvoeding is 0");
  machinemodel::Star(Machine, 1.0 / Z);
  CheckBlockFinite(Machine.CY44, &Source);
}

void BuildSyngenFaultModel(const TSyngen& Generator, int32_t h, RMachine& Machine) {
  double R = 0.0, X = 0.0;
  SyngenImpedance(Generator, R, X);
  machinemodel::ImpedanceBlock(Generator, Machine, R, X, h, machinemodel::NodeUnom(Generator));
}

void BuildSyngenLoadModel(const TSyngen& Generator, RMachine& Machine, double GenFactor, double Moment) {
  const TSyngenType& t = machinemodel::TypeOf(Generator, Generator.SyngenType);
  const double Un = machinemodel::NodeUnom(Generator);
  const double P =
      ProfileValueInUnit(Generator.Profiel, Generator.Patroon, Generator.Pref, t.Snom * t.Cosnom, t.Snom, Un, Moment);
  // A generator is a negative load.
  const double p = -P * GenFactor / 3.0;
  double q = 0.0;
  if (Generator.Regeling == sgrQ) {
    q = -Generator.Qref * GenFactor / 3.0;
  } else {
    const double c = Generator.Regeling == sgrCos ? Generator.Cosref : t.Cosnom;
    if (c == 0.0 || !(std::fabs(c) <= 1.0)) ThrowModelDataError(&Generator, "de arbeidsfactor is 0 of ongeldig");
    q = p * std::sqrt(1.0 - c * c) / c;
  }
  machinemodel::Star(Machine, TComplex{p, -q} / (Un * Un / 3.0));
  CheckBlockFinite(Machine.CY44, &Generator);
}

void BuildAsyngenFaultModel(const TASynGen& Generator, int32_t h, RMachine& Machine) {
  double R = 0.0, X = 0.0;
  AsyngenImpedance(Generator, R, X);
  machinemodel::ImpedanceBlock(Generator, Machine, R, X, h, machinemodel::NodeUnom(Generator));
}

void AsyncGeneratorOperatingBlock(const TASynGen& Generator, TComplex Va, TComplex Vb, double GenFactor,
                                  double Moment, TComplex Vc, RMachine& Machine, double& Slip, double& PCuRotor,
                                  double Frequency) {
  machinemodel::Clear(Machine);
  const TASyngenType& t = machinemodel::TypeOf(Generator, Generator.AsynGenType);
  const double Un = machinemodel::NodeUnom(Generator);
  const double P = ProfileValueInUnit(Generator.Profiel, Generator.Patroon, Generator.Pref, t.Pnom,
                                      t.Pnom / t.Cosnom, Un, Moment) *
                   GenFactor;
  Slip = 0.0;
  PCuRotor = 0.0;
  if (P == 0.0) return;
  double r = 0.0, x = 0.0;
  if (!AsynchronousMachineImpedances(false, true, r, t.Pnom, t.Unom, 95.0, t.Cosnom, t.Toerental, t.KippKoppel, x,
                                     Frequency) ||
      !BuildAsynchronousMachineAdmittance(false, 0, true, P, t.Pnom, t.Unom, 95.0, t.Cosnom, t.Toerental,
                                          t.KippKoppel, r, x, Va, Vb, Vc, ComplexZero, Machine.CY44, Slip,
                                          PCuRotor, Frequency))
    ThrowModelDataError(&Generator, "de gegevens van het type beschrijven geen asynchrone machine");
  CheckBlockFinite(Machine.CY44, &Generator);
}

void BuildAsyngenLoadModel(const TASynGen& Generator, RMachine& Machine, double GenFactor, double Moment,
                           double Frequency) {
  const TASyngenType& t = machinemodel::TypeOf(Generator, Generator.AsynGenType);
  TComplex Va, Vb, Vc;
  machinemodel::NominalVoltages(t.Unom, Va, Vb, Vc);
  double slip = 0.0, loss = 0.0;
  AsyncGeneratorOperatingBlock(Generator, Va, Vb, GenFactor, Moment, Vc, Machine, slip, loss, Frequency);
}

void BuildAsynmotFaultModel(const TASynMot& Motor, int32_t h, RMachine& Machine) {
  const TASynMotType& t = machinemodel::TypeOf(Motor, Motor.AsynMotType);
  double R = 0.0, X = 0.0;
  AsynmotImpedance(Motor, R, X);
  const double Un = machinemodel::NodeUnom(Motor);
  if (t.Eenfasig) {
    machinemodel::Clear(Machine);
    if (Motor.Fase < 1 || Motor.Fase > 3) return;
    machinemodel::ImpedanceBlock(Motor, Machine, R, X, h, Un / std::numbers::sqrt3, Motor.Fase);
  } else {
    machinemodel::ImpedanceBlock(Motor, Machine, R, X, h, Un);
  }
}

void AsyncMotorOperatingBlock(const TASynMot& Motor, TComplex Va, TComplex Vb, double LoadFactor, double Moment,
                              TComplex Vc, TComplex Vn, RMachine& Machine, double& Slip, double& PCuRotor,
                              double Frequency) {
  machinemodel::Clear(Machine);
  const TASynMotType& t = machinemodel::TypeOf(Motor, Motor.AsynMotType);
  const double Un = machinemodel::NodeUnom(Motor);
  const double P =
      ProfileValueInUnit(Motor.Profiel, Motor.Patroon, Motor.Pmech, t.Pmnom, t.Pmnom / t.Cosnom, Un, Moment) *
      LoadFactor;
  Slip = 0.0;
  PCuRotor = 0.0;
  if (P == 0.0) return;
  double r = 0.0, x = 0.0;
  if (!AsynchronousMachineImpedances(t.Eenfasig, false, r, t.Pmnom, t.Unom, t.Rendement, t.Cosnom, t.Toerental,
                                     t.KippKoppel, x, Frequency) ||
      !BuildAsynchronousMachineAdmittance(t.Eenfasig, Motor.Fase, false, P, t.Pmnom, t.Unom, t.Rendement, t.Cosnom,
                                          t.Toerental, t.KippKoppel, r, x, Va, Vb, Vc, Vn, Machine.CY44, Slip,
                                          PCuRotor, Frequency))
    ThrowModelDataError(&Motor, "de gegevens van het type beschrijven geen asynchrone machine");
  CheckBlockFinite(Machine.CY44, &Motor);
}

void BuildAsynmotLoadModel(const TASynMot& Motor, RMachine& Machine, double LoadFactor, double Moment,
                           double Frequency) {
  TComplex Va, Vb, Vc;
  machinemodel::NominalVoltages(machinemodel::NodeUnom(Motor), Va, Vb, Vc);
  double slip = 0.0, loss = 0.0;
  AsyncMotorOperatingBlock(Motor, Va, Vb, LoadFactor, Moment, Vc, ComplexZero, Machine, slip, loss, Frequency);
}

void BuildCapacitorModel(const TCondensator& Capacitor, int32_t h, RMachine& Machine, double Frequency) {
  const double Un = machinemodel::NodeUnom(Capacitor);
  const double base = Capacitor.Q / (Un * Un);
  const TPassiefFilter& f = Capacitor.PassiefFilter;
  TComplex y{0.0, h * base};
  if (Frequency < f.Frequentie && f.Kwaliteit > 0.0) {
    if (!(Frequency > 0.0)) ThrowModelDataError(&Capacitor, "de netfrequentie is 0");
    // A filter tuned to n times the network frequency.
    const double n = f.Frequentie / Frequency;
    y = TComplex{n * n - 1.0, 0.0} / TComplex{n / f.Kwaliteit, h - n * n / h} * base;
  }
  machinemodel::Star(Machine, y);
  CheckBlockFinite(Machine.CY44, &Capacitor);
}

void BuildEarthingTransformerModel(const TNultrafo& Transformer, int32_t h, RMachine& Machine) {
  const TNulTrafoType& t = machinemodel::TypeOf(Transformer, Transformer.NulTrafoType);
  const TComplex z{std::sqrt(static_cast<double>(h)) * t.R0, h * t.X0};
  const TComplex y = z.re == 0.0 && z.im == 0.0 ? TComplex{Ymax, Ymax} : 1.0 / z;
  machinemodel::ZeroSequenceShunt(Machine, y);
  CheckBlockFinite(Machine.CY44, &Transformer);
}

}  // namespace wexa
