// The checks of wind turbines, batteries and PV installations.
#include <cmath>
#include <string>

#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/knooppunt.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_elementketen.h"

namespace wexa {

namespace controle_opwekking {

using controle_keten::Raw;
using controle_keten::TCheckChain;
using controle_keten::Tr;

// The P(U) curve, tested only while a P control tactic is chosen: inputs 0..1.2, then
// outputs 0..1.
void CheckPCurve(TCheckChain& c, int8_t tactic, TPCurve& curve) {
  if (tactic == 0) return;
  for (int k = 1; k <= 5; ++k)
    c.Real(Raw(controle_keten::IndexedCaption("P-curve.Input", k)), curve.Input[k - 1], 0, 1.2);
  for (int k = 1; k <= 5; ++k)
    c.Real(Raw(controle_keten::IndexedCaption("P-curve.Output", k)), curve.Output[k - 1], 0, 1);
}

// The Q control: a fixed power factor without tactic, else the Q curve with inputs 0..1.1
// and outputs of at most 0.75 either way.
void CheckQControl(TCheckChain& c, TQregeling& control) {
  c.ShortInt(Tr("Q-regelingtaktiek"), control.Taktiek, 0, 2);
  // The power factor and the curve exclude each other: with tactic 0 the curve is never read, and
  // with a curve in use Cosref goes untested whatever it holds.
  if (control.Taktiek == 0) {
    c.Magnitude(Tr("cos phi"), control.Cosref, 0.1, 1);
    return;
  }
  for (int k = 1; k <= 5; ++k)
    c.Real(Raw(controle_keten::IndexedCaption("Q-curve.Input", k)), control.Curve.Input[k - 1], 0, 1.1);
  for (int k = 1; k <= 5; ++k) {
    c.Magnitude(Raw(controle_keten::IndexedCaption("Q-curve.Output", k)), control.Curve.Output_pu[k - 1], 0, 0.75);
  }
}

}  // namespace controle_opwekking

// Refusals come first, because later rows take their limits from the node and the type copy. Then
// the type is measured against the node, the working point against the type, and the inverter
// controls come last.
bool CheckWindTurbine(TWindturbine* turbine, std::string& messages, bool repair, bool bare) {
  using namespace controle_opwekking;
  if (!controle_keten::StartElementCheck(turbine, ekWindturbine, messages, bare)) return false;
  TCheckChain c(messages, repair, turbine->Notitie);
  controle_keten::RefuseElementWithoutNode(c, *turbine);
  // Every turbine owns its type copy; one without cannot be calculated.
  if (c.Ok && turbine->WindturbineType == nullptr) c.Refuse("type niet toegekend;");
  // The type copy and the node are both dereferenced right below, so this return has to stay
  // between the refusals and their first use.
  if (!c.Ok) return false;
  TWindturbineType& t = *turbine->WindturbineType;
  const double unode = turbine->Knooppunt->Unom;
  controle_keten::CheckElementCommonRows(c, *turbine);
  c.Text(Tr("Windturbinetype"), t.Naam, ValidateNoQuoteTypeName);
  // The window follows the node: at a node voltage of 10 the type may have 8 to 12, and the node
  // voltage itself goes along as the last argument.
  c.Replace(Tr("Unom"), t.Unom, 0.8 * unode, 1.2 * unode, unode);
  c.Real(Tr("Snom"), t.Snom, 0.0001, CheckNoLimit);
  c.Real(Raw("Ik/Inom"), t.IkInom, 0, 10);
  c.Real(Raw("R/X"), t.R_X, 0, 1);
  c.Real(Tr("Windsnelheid"), turbine->Windsnelheid, 0, 35);
  c.Real(Tr("Pref"), turbine->Pref, 0, 1.2 * t.Snom);
  c.Pattern(turbine->Patroon);
  c.Real(Tr("Nominale windsnelheid"), t.WindNom, 0, 35);
  // Each wind speed is a limit for the next, which keeps cut-in <= nominal <= cutting-out <=
  // cutted-out <= 35. With 4, 14, 25 and 28 all rows fit; a cutting-out speed of 12 would fall
  // below the nominal 14.
  c.Real(Tr("Cut-in windsnelheid"), t.WindCutIn, 0, t.WindNom);
  c.Real(Tr("Cutting-out windsnelheid"), t.WindCuttingOut, t.WindNom, 35);
  c.Real(Tr("Cutted-out windsnelheid"), t.WindCuttedOut, t.WindCuttingOut, 35);
  TPregeling& p = turbine->Inverter.Pregeling;
  c.ShortInt(Tr("P-regelingtaktiek"), p.Taktiek, 0, 1);
  CheckPCurve(c, p.Taktiek, p.Curve);
  CheckQControl(c, turbine->Inverter.Qregeling);
  return c.Ok;
}

// Half the power that capacity and C-rate give: 100 at a C-rate of 0.5 is 50, so the inverter
// needs at least 25.
double BatteryInverterMinimum(const TAccu& battery) { return 0.5 * battery.Capaciteit * battery.Crate; }

bool CheckBattery(TAccu* battery, std::string& messages, bool repair, bool bare) {
  using namespace controle_opwekking;
  if (!controle_keten::StartElementCheck(battery, ekAccu, messages, bare)) return false;
  TCheckChain c(messages, repair, battery->Notitie);
  controle_keten::RefuseElementWithoutNode(c, *battery);
  if (!c.Ok) return false;
  controle_keten::CheckElementCommonRows(c, *battery);
  // The phase matters only for a single-phase battery; otherwise the stored value is not looked
  // at.
  if (battery->Eenfasig) c.ShortIntRange(Tr("Fase"), battery->Fase, 1, 3);
  c.Real(Tr("Capaciteit"), battery->Capaciteit, 0, CheckNoLimit);
  c.Real(Tr("C-rate"), battery->Crate, 0.1, 1);
  c.ShortInt(Tr("Soort"), battery->Soort, 0, 2);
  const double power = battery->Capaciteit * battery->Crate;
  // The limit is on the apparent power, not on P and Q apart. A capacity of 100 at C-rate 0.5
  // allows 100, so Pref 60 with Qref 70 fits (about 92) while 80 with 70 (about 106) does not.
  c.RealRange(Raw("S"), std::hypot(battery->Pref, battery->Qref), -2 * power, 2 * power);
  c.Real(Tr("SoC"), battery->SoC, 0, 100);
  c.Pattern(battery->Patroon);
  c.Pattern(battery->Q_Patroon);
  c.Real(Tr("Inverter.Pnom"), battery->Inverter.Pnom, BatteryInverterMinimum(*battery), CheckNoLimit);
  controle_keten::CheckEfficiencyCurve(c, battery->Inverter.OplaadRendementType, "");
  controle_keten::CheckEfficiencyCurve(c, battery->Inverter.OntlaadRendementType, "");
  return c.Ok;
}

bool CheckPV(TPV* pv, std::string& messages, bool repair, bool bare) {
  using namespace controle_opwekking;
  if (!controle_keten::StartElementCheck(pv, ekPV, messages, bare)) return false;
  TCheckChain c(messages, repair, pv->Notitie);
  controle_keten::RefuseElementWithoutNode(c, *pv);
  if (!c.Ok) return false;
  controle_keten::CheckElementCommonRows(c, *pv);
  c.Real(Tr("Breedtegraad"), pv->Breedtegraad, -90, 90);
  c.Real(Tr("Lengtegraad"), pv->Lengtegraad, -360, 360);
  c.Real(Tr("Schaling"), pv->Schaling, 0, 1500);
  c.Pattern(pv->Patroon);
  controle_keten::CheckPanelGroups(c, pv->Paneel, "");
  // The panel groups are tested first, since their summed power sets this floor: groups worth 8
  // together ask for an inverter of at least 4.
  c.Real(Tr("Inverter.Pnom"), pv->Inverter.Pnom, 0.5 * controle_keten::PanelGroupsPower(pv->Paneel), CheckNoLimit);
  controle_keten::CheckEfficiencyCurve(c, pv->Inverter.RendementType, "");
  TPVPregeling& p = pv->Inverter.Pregeling;
  // PV knows tactics 0 to 2, one more than a wind turbine; both nonzero ones use the same curve
  // test.
  c.ShortInt(Tr("P-regelingtaktiek"), p.Taktiek, 0, 2);
  CheckPCurve(c, p.Taktiek, p.Curve);
  CheckQControl(c, pv->Inverter.Qregeling);
  return c.Ok;
}

}  // namespace wexa
