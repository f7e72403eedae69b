/*
 * Turns load data into powers and currents, and type names into the protection, growth and profile
 * names paired with them. The name queries share one lookup in two parallel lists of the global
 * program options; StandardProtectionTypeName first walks from a protection to the object it
 * guards to find the type name to look up. The load currents take one path: a load's star and
 * delta powers are conjugated and handed to PhaseCurrentsFromPowers, which returns signed
 * magnitudes. Results are not cached, and SetLoadPQFromPhaseValues is the one function here that
 * writes to a load.
 */
#include "core/engineering/belastingen.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace belastingen_detail {

// The entry of Paired at the index of the first exact match of Name in Names; empty when there
// is none, or when the paired list is shorter than the list it is paired with.
std::string PairedEntry(const TStringList& Names, const TStringList& Paired, const std::string& Name) {
  const int i = Names.IndexOf(Name);
  if (i < 0 || i >= Paired.Count()) return {};
  return Paired[i];
}

using TOptionsList = TStringList TOptions::*;

// Takes pointers to members instead of the lists themselves, so that the null check on
// ProgramOptions comes before either list is touched.
std::string LookUp(TOptionsList names, TOptionsList paired, const std::string& name) {
  if (!ProgramOptions) return {};
  return PairedEntry(ProgramOptions->*names, ProgramOptions->*paired, name);
}

// The arrays of a load type are indexed with the component number itself, so this check has to run
// before any of them is read.
void CheckComponentIndex(int32_t index) {
  if (index != 1 && index != 2) throw std::out_of_range("belastingtype: component " + std::to_string(index));
}

// Q of a load-type component from its cos φ: only a cos φ strictly between -1 and 1 and not 0
// gives reactive power.
double LoadTypeReactive(double P, double c) {
  // For P = 80 and c = 0.8 this is 0.6 * 80 / 0.8 = 60; c = -0.8 gives -60. At c = 0 the result is
  // 0, unlike CalcReactivePowerFromCosPhi, which gives 100 * P there.
  if (c > -1 && c < 1 && c != 0) return std::sqrt(1 - c * c) * P / c;
  return 0;
}

// A current is the conjugate of S / U, so with P - jQ as input the current formulas need only a
// division by the conjugate voltage.
TComplex Conj(double P, double Q) { return {P, -Q}; }

}  // namespace belastingen_detail

void GetProtectionTypeNameForCableType(const std::string& TypeName, std::string& Text) {
  Text = belastingen_detail::LookUp(&TOptions::LS_KB_Kabeltypen, &TOptions::LS_KB_Beveiligingtypen, TypeName);
}

void GetProtectionTypeNameForSynchronousGeneratorType(const std::string& TypeName, std::string& Text) {
  Text = belastingen_detail::LookUp(&TOptions::LS_SGB_Syngentypen, &TOptions::LS_SGB_Beveiligingtypen, TypeName);
}

void GetProtectionTypeNameForAsynchronousGeneratorType(const std::string& TypeName, std::string& Text) {
  Text = belastingen_detail::LookUp(&TOptions::LS_ASGB_Asyngentypen, &TOptions::LS_ASGB_Beveiligingtypen, TypeName);
}

void GetProtectionTypeNameForAsynchronousMotorType(const std::string& TypeName, std::string& Text) {
  Text = belastingen_detail::LookUp(&TOptions::LS_ASMB_Asynmottypen, &TOptions::LS_ASMB_Beveiligingtypen, TypeName);
}

void GetProtectionTypeNameForTransformerType(const std::string& TypeName, std::string& Text, double Unom) {
  const std::string entry =
      belastingen_detail::LookUp(&TOptions::LS_TB_Trafotypen, &TOptions::LS_TB_Beveiligingtypen, TypeName);
  const std::size_t sep = entry.find(';');
  // With the entry "A;B" a voltage of 10 gives "A" and 0.4 gives "B"; exactly 1 also gives "B".
  // Only the first semicolon splits, so a later one stays in the second part.
  if (sep == std::string::npos) {
    Text = entry;
  } else if (Unom > 1) {
    Text = entry.substr(0, sep);
  } else {
    Text = Utf8Left(entry.substr(sep + 1), 255);
  }
}

// Each static_cast below relies on the kind code tested just before it, so a new case must pair
// its code with the matching class. A missing type, node or cable part leaves the name empty.
std::string StandardProtectionTypeName(const TSecundair& Protection) {
  std::string name;
  const TKardonObject* carrier = Protection.KardonObject;
  switch (GetObjectKindCode(carrier)) {
    case okTak: {
      const auto* b = static_cast<const TTak*>(carrier);
      if (GetBranchKindCode(b) == tkKabel) {
        const auto* c = static_cast<const TKabel*>(b);
        if (!c->Kabeldelen.empty() && c->Kabeldelen.front() != nullptr && c->Kabeldelen.front()->Kabeltype != nullptr)
          GetProtectionTypeNameForCableType(c->Kabeldelen.front()->Kabeltype->Naam, name);
      } else if (GetBranchKindCode(b) == tkTrafo) {
        const auto* t = static_cast<const TTrafo*>(b);
        // The voltage of the node on the protection's own side picks the part of the entry, so the
        // two sides of one transformer can get different names. Any Zijde other than 2 counts as
        // the first side.
        const TKnooppunt* node = Protection.Zijde == 2 ? b->SecKnoop : b->FirstKnoop;
        if (t->TrafoType != nullptr && node != nullptr)
          GetProtectionTypeNameForTransformerType(t->TrafoType->Naam, name, node->Unom);
      }
      break;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(carrier);
      switch (GetElementKindCode(e)) {
        case ekSyngen:
          if (const auto* t = static_cast<const TSyngen*>(e)->SyngenType)
            GetProtectionTypeNameForSynchronousGeneratorType(t->Naam, name);
          break;
        case ekASynGen:
          if (const auto* t = static_cast<const TASynGen*>(e)->AsynGenType)
            GetProtectionTypeNameForAsynchronousGeneratorType(t->Naam, name);
          break;
        case ekASynMot:
          if (const auto* t = static_cast<const TASynMot*>(e)->AsynMotType)
            GetProtectionTypeNameForAsynchronousMotorType(t->Naam, name);
          break;
        default:
          break;
      }
      break;
    }
    default:
      break;
  }
  return name;
}

void GetSAPGrowth(const std::string& LoadTypeName, std::string& Text) {
  Text = belastingen_detail::LookUp(&TOptions::LS_SAP_Belastingtypen, &TOptions::LS_SAP_Groeien, LoadTypeName);
}

void GetProfileNameForLoadType(const std::string& LoadTypeName, int32_t Which, std::string& Text) {
  using belastingen_detail::LookUp;
  // Both profile lists and the growth list of GetSAPGrowth are paired with the same
  // LS_SAP_Belastingtypen, so an entry inserted in one list shifts the pairing unless all four
  // move together.
  if (Which == 1) {
    Text = LookUp(&TOptions::LS_SAP_Belastingtypen, &TOptions::LS_SAP_Profielen1, LoadTypeName);
  } else if (Which == 2) {
    Text = LookUp(&TOptions::LS_SAP_Belastingtypen, &TOptions::LS_SAP_Profielen2, LoadTypeName);
  } else {
    Text.clear();
  }
}

void CalcLoadTypePowerKW(const TBelastingType* Type, int32_t Index, int32_t Count, double& P, double& Q) {
  // A bad index throws before P and Q are written, even when Type is null.
  belastingen_detail::CheckComponentIndex(Index);
  P = 0;
  Q = 0;
  if (!Type || Count <= 0) return;
  const double W = Type->JaarVerbruik[Index];
  const double n = Count;
  // The first term grows with the root of the count, the second with the count itself. With W =
  // 3600, n = 4, Beta = 0.05 and Alfa = 0.25 they are 120 * 0.05 = 6 and 4 * 0.25 * 3.6 = 3.6, so
  // P = 9.6 kW.
  P = std::sqrt(std::fabs(W) * n) * Type->Beta[Index] + n * Type->Alfa[Index] * 0.001 * std::fabs(W);
  // The sign comes back only after the root, which needs a non-negative argument, and before Q,
  // which takes its sign from P.
  if (W < 0) P = -P;
  Q = belastingen_detail::LoadTypeReactive(P, Type->Cosinus[Index]);
}

void CalcSAPower(const TBelastingType* Type, int32_t Index, int32_t Count, double& P, double& Q) {
  CalcLoadTypePowerKW(Type, Index, Count, P, Q);
  P /= 1000;
  Q /= 1000;
}

double GetLoadTypeActivePowerKW(const TBelastingType* Type, int32_t Index, int32_t Count) {
  double P = 0;
  double Q = 0;
  CalcLoadTypePowerKW(Type, Index, Count, P, Q);
  return P;
}

void CalcLoadTypeProportionalPower(const TBelastingType* Type, int32_t Index, int32_t Count, double& P, double& Q) {
  belastingen_detail::CheckComponentIndex(Index);
  P = 0;
  Q = 0;
  if (!Type || Count <= 0) return;
  const double W = Type->JaarVerbruik[Index];
  // Without the root term the result is additive: the powers for 4 and for 6 connections add up to
  // the power for 10.
  P = Type->Alfa[Index] * 0.001 * std::fabs(W) * Count;
  if (W < 0) P = -P;
  Q = belastingen_detail::LoadTypeReactive(P, Type->Cosinus[Index]);
}

void PhaseCurrentsFromPowers(TComplex sa, TComplex sb, TComplex sc, TComplex sab, TComplex sac, TComplex sbc,
                             double Unom, double& I1, double& I2, double& I3, double& IN) {
  I1 = 0;
  I2 = 0;
  I3 = 0;
  IN = 0;
  if (Unom == 0) return;
  constexpr TComplex a{-0.5, std::numbers::sqrt3 / 2};
  constexpr TComplex a2{-0.5, -std::numbers::sqrt3 / 2};
  // This is three times the phase voltage, in units that turn MW into A. A star power of 1 MW at
  // 10 kV gives 3 / 0.01732 = 173.2 A.
  const double D = std::numbers::sqrt3 * Unom / 1000;
  // A delta power must be divided by a conjugate line voltage, which is the phase voltage times 1
  // - a for L1-L2. Since 1 / (1 - a) equals (1 - a2) / 3, this becomes a multiplication, and the
  // star power gets the factor 3 to match the common divisor.
  const TComplex c1 = (3.0 * sa + sab * (1.0 - a2) + sac * (1.0 - a)) / D;
  const TComplex c2 = (3.0 * sb + sab * (1.0 - a) + sbc * (1.0 - a2)) / D;
  const TComplex c3 = (3.0 * sc + sac * (1.0 - a2) + sbc * (1.0 - a)) / D;
  // c2 and c3 are relative to their own phase, so the star powers are turned back by a2 and a
  // before they are added. Three equal star powers then cancel to 0. Delta powers return through
  // the other phases and do not appear here.
  const TComplex cn = -3.0 * (sa + a2 * sb + a * sc) / D;
  I1 = GetComplexModulus(c1);
  I2 = GetComplexModulus(c2);
  I3 = GetComplexModulus(c3);
  IN = GetComplexModulus(cn);
  // A purely reactive set of powers has no direction of flow to sign.
  if (sa.re == 0 && sb.re == 0 && sc.re == 0 && sab.re == 0 && sac.re == 0 && sbc.re == 0) return;
  if (c1.re < 0) I1 = -I1;
  if (c2.re < 0) I2 = -I2;
  if (c3.re < 0) I3 = -I3;
  if (sa.re + sb.re + sc.re > 0) IN = -IN;
}

void LoadPhaseValues(const TBelasting& Load, double& I1, double& I2, double& I3, double& IN) {
  using belastingen_detail::Conj;
  if (!Load.Knooppunt) throw EWexaError(Vertaal("Belasting zonder knooppunt"));
  PhaseCurrentsFromPowers(Conj(Load.Pa, Load.Qa), Conj(Load.Pb, Load.Qb), Conj(Load.Pc, Load.Qc),
                          Conj(Load.Pab, Load.Qab), Conj(Load.Pac, Load.Qac), Conj(Load.Pbc, Load.Qbc),
                          Load.Knooppunt->Unom, I1, I2, I3, IN);
}

void CableLoadPhaseCurrents(const TKabelBelasting& Load, double& I1, double& I2, double Unom, double& I3,
                            double& IN) {
  using belastingen_detail::Conj;
  PhaseCurrentsFromPowers(Conj(Load.Pa, Load.Qa), Conj(Load.Pb, Load.Qb), Conj(Load.Pc, Load.Qc),
                          Conj(Load.Pab, Load.Qab), Conj(Load.Pac, Load.Qac), Conj(Load.Pbc, Load.Qbc), Unom, I1,
                          I2, I3, IN);
}

double LoadAverageCurrent(const TBelasting& Load) {
  double I1 = 0;
  double I2 = 0;
  double I3 = 0;
  double IN = 0;
  LoadPhaseValues(Load, I1, I2, I3, IN);
  // The mean is taken over signed currents, so a phase that feeds back lowers it: 10, 10 and -5 A
  // give 5 A.
  return (I1 + I2 + I3) / 3;
}

double GetLoadPhaseSumP(const TBelasting& Load) {
  return Load.Pa + Load.Pb + Load.Pc + Load.Pab + Load.Pac + Load.Pbc;
}

double GetLoadPhaseSumQ(const TBelasting& Load) {
  return Load.Qa + Load.Qb + Load.Qc + Load.Qab + Load.Qac + Load.Qbc;
}

double LoadApparentPower(const TBelasting& Load) {
  const double P = GetLoadPhaseSumP(Load);
  const double S = std::hypot(P, GetLoadPhaseSumQ(Load));
  return P < 0 ? -S : S;
}

bool IsLoadBalanced(const TBelasting& Load) {
  constexpr double tol = 0.01;
  return AreThreeRelativelyEqual(Load.Pa, Load.Pb, Load.Pc, tol) &&
         AreThreeRelativelyEqual(Load.Qa, Load.Qb, Load.Qc, tol) &&
         AreThreeRelativelyEqual(Load.Pab, Load.Pac, Load.Pbc, tol) &&
         AreThreeRelativelyEqual(Load.Qab, Load.Qac, Load.Qbc, tol);
}

void SetLoadPQFromPhaseValues(TBelasting& Load) {
  Load.P = GetLoadPhaseSumP(Load);
  Load._P = Load.P;
  Load.Q = GetLoadPhaseSumQ(Load);
  Load._Q = Load.Q;
}

double CalcReactivePowerFromCosPhi(double P, double CosPhi) {
  // The quotient has no finite value at 0, so a large multiple of P takes its place.
  if (CosPhi == 0) return 100 * P;
  if (std::fabs(CosPhi) <= 1) return std::sqrt(1 - CosPhi * CosPhi) * P / CosPhi;
  return 0;
}

double SinPhiFromCosPhi(double CosPhi) {
  return std::fabs(CosPhi) <= 1 ? std::sqrt(1 - CosPhi * CosPhi) : 0.0;
}

double GetLoadGrowthFactor(const TGroei& Growth, int32_t Years) {
  const double scaling = Growth.Schaling[0];
  if (Years <= 0) return scaling;
  // One rate, in percent, applies to each year. At 2 over 3 years the exponential kind gives 1.02³
  // = 1.061208 and any other kind 1 + 3 * 0.02 = 1.06, before scaling.
  const double g = Growth.Groei[1] / 100;
  double f = 1;
  for (int32_t i = 0; i < Years; ++i) {
    if (Growth.GroeiSoort == bgExponentieel) {
      f *= 1 + g;
    } else {
      f += g;
    }
  }
  const double result = f * scaling;
  // Linear decline can pass zero: -30 % over 4 years gives 1 - 1.2 = -0.2, which becomes 0 under a
  // positive scaling.
  return result < 0 ? 0 : result;
}

}  // namespace wexa
