// The element dispatcher, the parts all element checks share, and the checks of sources
// and machines.
#include "core/typelib/controle_elementen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/engineering/asynmachine.h"
#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_elementketen.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Shared parts ----

namespace controle_keten {

// The caller passes the kind because a null element has none to read. The checks below call this
// before they build their TCheckChain, since the chain binds a reference to the element's Notitie.
bool StartElementCheck(const TElement* element, uint8_t elementKind, std::string& messages, bool bare) {
  if (element == nullptr) {
    SetNotAssignedText(messages, GetElementKindWord(elementKind));
    return false;
  }
  StartMessages(messages, bare, element, 31);
  return true;
}

// Only records the refusal, so the caller has to look at chain.Ok before it reads Knooppunt->Unom.
// The chain skips tests after a failure, but C++ still evaluates the arguments of the skipped
// calls.
void RefuseElementWithoutNode(TCheckChain& chain, const TElement& element) {
  if (element.Knooppunt == nullptr) chain.Refuse("knooppunt niet toegekend;");
}

void CheckElementCommonRows(TCheckChain& chain, TElement& element) {
  chain.SmallIntRange(Tr("SubNr"), element.SubNr, 1, 999);
  chain.Text(Tr("Naam"), element.Naam, ValidateNoQuoteName);
  chain.Text(Tr("Veld"), element.Veld, ValidateNoQuote);
}

// Any earthing value but 2 passes untested, and so does a missing earthing node. The earthing
// argument is the element's own field, passed by reference, so the repair reaches the element.
void CheckStarPointEarthing(TCheckChain& chain, const TElement& element, int32_t& earthing,
                            const TKnooppunt* earthingNode) {
  if (!chain.Ok || earthing != 2 || earthingNode == nullptr || element.Knooppunt == nullptr) return;
  const double own = element.Knooppunt->Unom;
  // The comparison is exact. For an element at 10 kV and an earthing node at 10.5 kV, repair
  // writes 0 to the field, logs it and lets the check go on; without repair the row below fails.
  if (chain.Repair() && earthingNode->Unom != own) {
    SetAndLogInteger(earthing, 0, Vertaal("Sterpuntaarding"), chain.Log());
    return;
  }
  chain.RealRange(Tr("Unom van het externe aardingsknooppunt"), earthingNode->Unom, own, own);
}

void CheckEfficiencyCurve(TCheckChain& chain, TRendementType* curve, std::string_view prefix) {
  if (curve == nullptr) return;
  const std::string p(prefix);
  for (int k = 1; k <= 5; ++k) {
    // A TCaption holds views, not text. The string from IndexedCaption lives until the end of the
    // statement, so the caption has to be made inside the call and not kept in a variable.
    chain.Real(Raw(IndexedCaption(p + "Input", k)), curve->Input[k], 0, 1.1);
    chain.Real(Raw(IndexedCaption(p + "Output", k)), curve->Output[k], 0, 100);
  }
}

void CheckPanelGroups(TCheckChain& chain, Array<TPaneel, 1, 3>& panels, std::string_view prefix) {
  const std::string p(prefix);
  for (int k = 1; k <= 3; ++k) {
    chain.Real(Tr(IndexedCaption(p + "Pnom", k)), panels[k].Pnom, 0, CheckNoLimit);
    chain.Real(Tr(IndexedCaption(p + "Oriëntatie", k)), panels[k].Orientatie, -360, 360);
    chain.Real(Tr(IndexedCaption(p + "Helling", k)), panels[k].Helling, 0, 90);
  }
}

double PanelGroupsPower(const Array<TPaneel, 1, 3>& panels) { return panels[1].Pnom + panels[2].Pnom + panels[3].Pnom; }

}  // namespace controle_keten

namespace controle_elementen {

using controle_keten::Raw;
using controle_keten::TCheckChain;
using controle_keten::Tr;

constexpr double Sqrt3 = std::numbers::sqrt3;

// Source voltages are compared in volts: line volts from 1 kV (and for a node voltage that
// is not a number), rounded phase volts below.
struct TVoltScale {
  double Unode;
  bool PhaseVolts() const { return Unode < 1; }
  double Value(double u) const { return PhaseVolts() ? std::nearbyint(u * 1000 / Sqrt3) : u * 1000; }
  // The factor is applied before rounding. At a 0.4 kV node factor 1.5 gives 346.4, rounded to
  // 346, and Value turns 0.6 kV into 346 as well, so a voltage exactly on the limit passes.
  double Bound(double factor) const {
    return PhaseVolts() ? std::nearbyint(Unode * 1000 / Sqrt3 * factor) : Unode * 1000 * factor;
  }
};

// The frame up to the type test: false when the check has already ended.
template <class E, class T>
bool StartTyped(TCheckChain& c, E& element, T* type) {
  // The node is tested before the type, and the type only if the node is there, so at most one
  // refusal is given. After true, both Knooppunt and the type may be dereferenced.
  controle_keten::RefuseElementWithoutNode(c, element);
  if (c.Ok && type == nullptr) c.Refuse("type niet toegekend;");
  return c.Ok;
}

// The point comes in by value, so it is reported and not repaired. p is a fraction of rated power;
// a point with p = 0 counts as not filled in, and its cos goes untested.
void CheckCurvePoint(TCheckChain& c, int k, double p, double cos) {
  const std::string n = std::to_string(k);
  c.RealRange(Tr("p" + n), p, 0, 1.5);
  if (p != 0) c.RealRange(Tr("cos" + n), cos, 0.1, 1);
}

void CheckMotorCurvePoint(TCheckChain& c, int k, double p, double cos, double eta) {
  CheckCurvePoint(c, k, p, cos);
  if (p != 0) c.RealRange(Tr("n" + std::to_string(k)), eta, 10, 100);
}

// Starts at point 2: point 1 is the rated point, made up of Cosnom and Rendement, which have rows
// of their own in CheckMotorRatings.
void CheckMotorCurve(TCheckChain& c, const TASynMotType& t) {
  CheckMotorCurvePoint(c, 2, t.p2, t.cos2, t.n2);
  CheckMotorCurvePoint(c, 3, t.p3, t.cos3, t.n3);
  CheckMotorCurvePoint(c, 4, t.p4, t.cos4, t.n4);
  CheckMotorCurvePoint(c, 5, t.p5, t.cos5, t.n5);
}

// The fit of the p-cos curve of an asynchronous machine; no repair form.
void CheckCurveFit(TCheckChain& c, bool generator, double typePower, double voltageRatio,
                   const TAsynLoadPoints& points) {
  // The fit is computed only from data that passed the rows before it, so the call belongs after
  // the rows of the type.
  if (!c.Ok) return;
  double nominalPower = 0;
  double nominalCos = 0;
  double slopeYX = 0;
  double slopeXY = 0;
  double interceptYX = 0;
  double interceptXY = 0;
  double quality = 0;
  uint8_t status = AsynFitAccepted;
  FitAsynchronousMachineLoadPoints(generator, nominalPower, nominalCos, typePower / 10, voltageRatio, points, slopeYX,
                                   slopeXY, interceptYX, interceptXY, quality, status);
  if (status == AsynFitPoor) {
    const std::string q = FormatFloatDecimals(3, false, quality);
    if (generator) {
      AppendFaultAndFail(c.Messages(), checkfaults::CurveFitPoor, {q}, c.Ok);
    } else {
      // On one line: a message is one line of the list it joins, in a dialog as in a file.
      AppendFaultAndFail(c.Messages(), checkfaults::EfficiencyCurveFitPoor, {q}, c.Ok);
    }
  } else if (status == AsynFitTooFewPoints) {
    if (generator)
      c.Fault("p-cos-curve heeft minder dan drie records");
    else
      c.Fault("p-cos-rendement-curve heeft minder dan drie records");
  }
}

// Point 1 is full load, with load factor 1. Points left at p = 0 are copied along as they are.
// Since this copies, it has to be called after the type's rows, or the fit would see values from
// before a repair.
TAsynLoadPoints MotorPoints(const TASynMotType& t) {
  TAsynLoadPoints points;
  points[1] = {1, t.Cosnom, t.Rendement};
  points[2] = {t.p2, t.cos2, t.n2};
  points[3] = {t.p3, t.cos3, t.n3};
  points[4] = {t.p4, t.cos4, t.n4};
  points[5] = {t.p5, t.cos5, t.n5};
  return points;
}

// Rows of the motor type that the motor and the motor group share, from "Ia/Inom" on.
void CheckMotorRatings(TCheckChain& c, TASynMotType& t, bool withSpeedAndTorque) {
  c.Real(Tr("Ia/Inom"), t.IaInom, 1, 100);
  c.ShortInt(Tr("Polen"), t.Polen, 2, 16);
  if (withSpeedAndTorque) {
    c.Real(Tr("Toerental"), t.Toerental, 60, 6000);
    c.Real(Tr("Kippkoppel"), t.KippKoppel, 100, 500);
  }
  c.Real(Tr("Cosnom"), t.Cosnom, 0.5, 1);
  c.Real(Tr("Rendement"), t.Rendement, 50, 100);
  c.Real(Raw("R/X"), t.R_X, 0, 7);
  CheckMotorCurve(c, t);
}

}  // namespace controle_elementen

// static_cast does no check at run time, so each case must name the class that belongs to its kind
// code; a wrong pair would read another class's fields.
bool CheckElement(TElement* element, std::string& messages, bool repair, bool bare) {
  switch (GetElementKindCode(element)) {
    case ekNetvoeding: return CheckSource(static_cast<TNetvoeding*>(element), messages, repair, bare);
    case ekSyngen: return CheckSynchronousGenerator(static_cast<TSyngen*>(element), messages, repair, bare);
    case ekSynMot: return CheckSynchronousMotor(static_cast<TSynMot*>(element), messages, repair, bare);
    case ekASynGen: return CheckAsynchronousGenerator(static_cast<TASynGen*>(element), messages, repair, bare);
    case ekASynMot: return CheckAsynchronousMotor(static_cast<TASynMot*>(element), messages, repair, bare);
    case ekASynMotGroep:
      return CheckAsynchronousMotorGroup(static_cast<TASynMotGroep*>(element), messages, repair, bare);
    case ekBelasting: return CheckLoad(static_cast<TBelasting*>(element), messages, repair, bare);
    case ekTrafoBel: return CheckTransformerLoad(static_cast<TTrafoBel*>(element), messages, repair, bare);
    case ekCondensator: return CheckShuntCapacitor(static_cast<TCondensator*>(element), messages, repair, bare);
    case ekSpoel: return CheckShuntCoil(static_cast<TSpoel*>(element), messages, repair, bare);
    case ekNultrafo: return CheckEarthingTransformer(static_cast<TNultrafo*>(element), messages, repair, bare);
    case ekWindturbine: return CheckWindTurbine(static_cast<TWindturbine*>(element), messages, repair, bare);
    case ekAansluiting: return CheckHouseConnection(static_cast<TAansluiting*>(element), messages, repair, bare);
    case ekAccu: return CheckBattery(static_cast<TAccu*>(element), messages, repair, bare);
    case ekPV: return CheckPV(static_cast<TPV*>(element), messages, repair, bare);
    default: return false;
  }
}

bool CheckSource(TNetvoeding* source, std::string& messages, bool repair, bool bare) {
  using namespace controle_elementen;
  if (!controle_keten::StartElementCheck(source, ekNetvoeding, messages, bare)) return false;
  TCheckChain c(messages, repair, source->Notitie);
  controle_keten::RefuseElementWithoutNode(c, *source);
  if (!c.Ok) return false;
  controle_keten::CheckElementCommonRows(c, *source);
  const TVoltScale v{source->Knooppunt->Unom};
  c.RealRange(Tr("Umin"), v.Value(source->Umin), v.Bound(0.5), v.Bound(1.5));
  // Umin is the floor for Umax, which is why Umin goes first. At a 10 kV node with Umin 9.8, Umax
  // must lie between 9800 and 15000 V.
  c.RealRange(Tr("Umax"), v.Value(source->Umax), v.Value(source->Umin), v.Bound(1.5));
  c.RealRange(Tr("Uprofiel"), v.Value(source->Uref), v.Bound(0.5), v.Bound(1.5));
  c.RealRange(Tr("Sk\"nom"), source->Sk2nom, 0, CheckNoLimit);
  return c.Ok;
}

bool CheckSynchronousGenerator(TSyngen* generator, std::string& messages, bool repair, bool bare) {
  using namespace controle_elementen;
  if (!controle_keten::StartElementCheck(generator, ekSyngen, messages, bare)) return false;
  TCheckChain c(messages, repair, generator->Notitie);
  if (!StartTyped(c, *generator, generator->SyngenType)) return false;
  TSyngenType& t = *generator->SyngenType;
  const double unode = generator->Knooppunt->Unom;
  controle_keten::CheckElementCommonRows(c, *generator);
  c.Text(Tr("Generatortype"), t.Naam, ValidateNoQuoteTypeName);
  // The type voltage must fit the node: at a 10 kV node the band is 8 to 12, and the replacement
  // for a type of 6.3 is 10, not the nearest limit.
  c.Replace(Tr("Unom"), t.Unom, 0.8 * unode, 1.2 * unode, unode);
  // The rating is fitted to the power in use before that power is tested against the rating. Pref
  // 6 asks for an Snom of at least 5, and 1.2 * 5 then admits Pref 6 below. The floor of 0.0001
  // keeps Snom above zero when Pref is 0.
  c.Real(Tr("Snom"), t.Snom, std::max(generator->Pref / 1.2, 0.0001), CheckNoLimit);
  c.Real(Tr("Cosnom"), t.Cosnom, 0.5, 1);
  // Snom limits Qmin, and Qmin and Snom limit Qmax, so these rows must keep this order to work
  // with corrected values.
  c.Real(Raw("Qmin"), t.Qmin, -t.Snom, t.Snom);
  c.Real(Raw("Qmax"), t.Qmax, t.Qmin, t.Snom);
  c.Real(Raw("rg"), t.Rg, 0, 1);
  c.Real(Raw("xd\"sat"), t.Xd2sat, 0.01, 5);
  c.Real(Tr("Pref"), generator->Pref, 0, 1.2 * t.Snom);
  // A Pnom_ of 0 means there is no second limit.
  if (generator->Pnom_ != 0) c.Real(Tr("Pref vs. Pnom'"), generator->Pref, 0, generator->Pnom_);
  c.Real(Tr("f/P-statiek"), generator->fPStatiek, 0, 20);
  c.Pattern(generator->Patroon);
  // Only the setpoint of the chosen control mode is tested; the others may hold values outside
  // their ranges.
  switch (generator->Regeling) {
    case sgrCos: c.Real(Tr("Cosref"), generator->Cosref, 0.1, 1); break;
    case sgrU: {
      c.Real(Tr("U/Q-statiek"), generator->UQstatiek, 0, 20);
      const TVoltScale v{unode};
      c.RealRange(Tr("Uref"), v.Value(generator->Uref), v.Bound(0.5), v.Bound(1.5));
      break;
    }
    case sgrQ: c.Real(Tr("Qref"), generator->Qref, 0, t.Snom); break;
    default: break;
  }
  controle_keten::CheckStarPointEarthing(c, *generator, generator->N, generator->AardingsKnooppunt);
  return c.Ok;
}

bool CheckSynchronousMotor(TSynMot* motor, std::string& messages, bool repair, bool bare) {
  using namespace controle_elementen;
  if (!controle_keten::StartElementCheck(motor, ekSynMot, messages, bare)) return false;
  TCheckChain c(messages, repair, motor->Notitie);
  if (!StartTyped(c, *motor, motor->SynMotType)) return false;
  TSynMotType& t = *motor->SynMotType;
  const double unode = motor->Knooppunt->Unom;
  controle_keten::CheckElementCommonRows(c, *motor);
  c.Text(Tr("Motortype"), t.Naam, ValidateNoQuoteTypeName);
  c.Replace(Tr("Unom"), t.Unom, 0.8 * unode, 1.2 * unode, unode);
  c.Real(Tr("Snom"), t.Snom, std::max(motor->Pref / 1.2, 0.0001), CheckNoLimit);
  c.Real(Tr("Cosnom"), t.Cosnom, 0.5, 1);
  c.Real(Raw("rg"), t.Rg, 0, 1);
  c.Real(Raw("xd\"sat"), t.Xd2sat, 0.01, 5);
  c.Real(Tr("Ia/Inom"), t.IaInom, 1, 100);
  c.Real(Raw("R/Xa"), t.R_Xa, 0, 7);
  c.Real(Tr("Pref"), motor->Pref, 0, 1.2 * t.Snom);
  c.Real(Tr("Cosref"), motor->Cosref, 0.1, 1);
  // Read after its own row so that a repaired Cosref is used. That row asks for at least 0.1, so a
  // zero divisor occurs below only in a chain that has already failed, where the result is not
  // tested.
  const double cos = motor->Cosref;
  // The value follows from Pref and Cosref: 8 at cos 0.8 gives 8 * 0.6 / 0.8 = 6, which Snom must
  // cover. With no field to write back to, it can only be reported.
  c.RealRange(Tr("Qref"), motor->Pref * std::sqrt(1 - cos * cos) / cos, 0, t.Snom);
  c.Pattern(motor->Patroon);
  controle_keten::CheckStarPointEarthing(c, *motor, motor->N, motor->AardingsKnooppunt);
  return c.Ok;
}

bool CheckAsynchronousGenerator(TASynGen* generator, std::string& messages, bool repair, bool bare) {
  using namespace controle_elementen;
  if (!controle_keten::StartElementCheck(generator, ekASynGen, messages, bare)) return false;
  TCheckChain c(messages, repair, generator->Notitie);
  if (!StartTyped(c, *generator, generator->AsynGenType)) return false;
  TASyngenType& t = *generator->AsynGenType;
  const double unode = generator->Knooppunt->Unom;
  controle_keten::CheckElementCommonRows(c, *generator);
  c.Text(Raw("Generatortype"), t.Naam, ValidateNoQuoteTypeName);
  c.Replace(Tr("Unom"), t.Unom, 0.8 * unode, 1.2 * unode, unode);
  // The margin is 1.5 here, against 1.2 for synchronous machines, the same top as p has in the
  // curve points. Pref 3 asks for a Pnom of at least 2.
  c.Real(Tr("Pnom"), t.Pnom, std::max(generator->Pref / 1.5, 0.0001), CheckNoLimit);
  c.Real(Tr("Ia/Inom"), t.IaInom, 1, 100);
  c.ShortInt(Tr("Polen"), t.Polen, 2, 16);
  c.Real(Tr("Toerental"), t.Toerental, 60, 6000);
  c.Real(Tr("Kippkoppel"), t.KippKoppel, 100, 500);
  c.Real(Tr("Cosnom"), t.Cosnom, 0.5, 1);
  c.Real(Raw("R/X"), t.R_X, 0, 7);
  CheckCurvePoint(c, 2, t.p2, t.cos2);
  CheckCurvePoint(c, 3, t.p3, t.cos3);
  CheckCurvePoint(c, 4, t.p4, t.cos4);
  CheckCurvePoint(c, 5, t.p5, t.cos5);
  c.Real(Tr("Pref"), generator->Pref, 0, 1.5 * t.Pnom);
  c.Pattern(generator->Patroon);
  // A generator type has no efficiencies: the fit uses none.
  TAsynLoadPoints points;
  points[1] = {1, t.Cosnom, 95};
  points[2] = {t.p2, t.cos2, 95};
  points[3] = {t.p3, t.cos3, 95};
  points[4] = {t.p4, t.cos4, 95};
  points[5] = {t.p5, t.cos5, 95};
  // The voltage ratio is taken after the Unom row and so lies between 0.8 and 1.2 when the fit
  // runs.
  CheckCurveFit(c, true, t.Pnom, t.Unom / unode, points);
  return c.Ok;
}

bool CheckAsynchronousMotor(TASynMot* motor, std::string& messages, bool repair, bool bare) {
  using namespace controle_elementen;
  if (!controle_keten::StartElementCheck(motor, ekASynMot, messages, bare)) return false;
  TCheckChain c(messages, repair, motor->Notitie);
  if (!StartTyped(c, *motor, motor->AsynMotType)) return false;
  TASynMotType& t = *motor->AsynMotType;
  const double unode = motor->Knooppunt->Unom;
  controle_keten::CheckElementCommonRows(c, *motor);
  c.Text(Raw("Motortype"), t.Naam, ValidateNoQuoteTypeName);
  // A single-phase motor sits on one phase, so it needs a valid Fase, and its Unom is compared
  // with the phase voltage. At a 0.4 kV node the rounded limits are 0.185 and 0.277, so a 0.23 kV
  // type passes.
  if (t.Eenfasig) {
    c.ShortIntRange(Tr("Fase"), motor->Fase, 1, 3);
    c.RealRange(Tr("Unom"), t.Unom, RoundToDecimalPlaces(3, 0.8 * unode / Sqrt3),
                RoundToDecimalPlaces(3, 1.2 * unode / Sqrt3));
  } else {
    c.RealRange(Tr("Unom"), t.Unom, 0.8 * unode, 1.2 * unode);
  }
  c.Real(Tr("Pas,nom"), t.Pmnom, std::max(motor->Pmech / 1.5, 0.0001), CheckNoLimit);
  CheckMotorRatings(c, t, true);
  c.Real(Tr("Pas"), motor->Pmech, 0, 1.5 * t.Pmnom);
  c.Real(Tr("Ia/Inom"), motor->IaInom, 1, 100);
  c.Real(Tr("ta"), motor->ta, 0, CheckNoLimit);
  c.Pattern(motor->Patroon);
  CheckCurveFit(c, false, t.Pmnom, t.Unom / unode, MotorPoints(t));
  // The uk row divides by Pmnom; the guard makes sure that Pmnom has passed its own test of at
  // least 0.0001.
  if (c.Ok && motor->Aansluitwijze == 3) {
    // Started through an autotransformer.
    TAutoTrafo& a = motor->AutoTrafo;
    c.Replace(Tr("Autotransformator.Unom1"), a.Unom1, 0.8 * unode, 1.2 * unode, unode);
    c.Real(Tr("Autotransformator.Unom2"), a.Unom2, 0.5 * unode, a.Unom1);
    c.Real(Tr("Autotransformator.Pk"), a.Pk, 0, 100 * t.Pmnom);
    // The lower limit follows from Pk: with Pk 5 and Pmnom 0.3 it is 5 / 3 = 1.6667, rounded up to
    // 1.667, so a value on the limit is not below the exact ratio. As Pk is at most 100 * Pmnom,
    // the limit stays at about 10 or less.
    c.Real(Raw("Autotransformator.uk"), a.Uk, controle_keten::CeilToStep(a.Pk / (10 * t.Pmnom), 0.001), 100);
  }
  return c.Ok;
}

bool CheckAsynchronousMotorGroup(TASynMotGroep* group, std::string& messages, bool repair, bool bare) {
  using namespace controle_elementen;
  if (!controle_keten::StartElementCheck(group, ekASynMotGroep, messages, bare)) return false;
  TCheckChain c(messages, repair, group->Notitie);
  if (!StartTyped(c, *group, group->AsynMotType)) return false;
  TASynMotType& t = *group->AsynMotType;
  const double unode = group->Knooppunt->Unom;
  controle_keten::CheckElementCommonRows(c, *group);
  c.Text(Raw("Motortype"), t.Naam, ValidateNoQuoteTypeName);
  c.Replace(Tr("Unom"), t.Unom, 0.8 * unode, 1.2 * unode, unode);
  c.Real(Tr("Pas,nom"), t.Pmnom, 0.0001, CheckNoLimit);
  CheckMotorRatings(c, t, false);
  // With 12 motors and 15 running this row fails first, and it only reports. Once it passes,
  // Aantal is at least AantalIn, so the next row can fail only on a negative AantalIn.
  c.IntRange(Tr("Aantal"), group->Aantal, group->AantalIn, 9999);
  c.Integer(Tr("Aantal in bedrijf"), group->AantalIn, 0, group->Aantal);
  c.Real(Tr("Belastinggraad"), group->Bref, 0, 120);
  c.Pattern(group->Patroon);
  CheckCurveFit(c, false, t.Pmnom, t.Unom / unode, MotorPoints(t));
  return c.Ok;
}

}  // namespace wexa
