/*
 * Holds the run settings, gives them their start values and removes pointers to model objects that
 * are about to be freed. InitializeCalcRunSettings records the owning thread, empties all records
 * and then fills in the values that differ from zero. ForgetCalcReferences for an object checks
 * that thread and hands each record with object pointers to its own overload. Stored cases go
 * through the same overloads, without the thread check.
 */
#include "core/model/calccontrol.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/model/knooppunt.h"
#include "platform/clock.h"

namespace wexa {

TLFControl LFControlDefaults;
TMLFControl MLFControlDefaults;
TDynControl DynControlDefaults;
TIECControl IECControlDefaults;
TBetrouwbaarheidControl BetrouwbaarheidControlDefaults;
TBeveiligingSingleFaultControl BeveiligingSingleFaultControlDefaults;
TBeveiligingSimulatieControl BeveiligingSimulatieControlDefaults;
TBeveiligingSelectiviteitControl BeveiligingSelectiviteitControlDefaults;
THarmLFControl HarmLFControlDefaults;
THarmSweepControl HarmSweepControlDefaults;
THarmTFControl HarmTFControlDefaults;
TLF9Control LF9ControlDefaults;
TLSControl LSControlDefaults;
TWexaControl WexaControlDefaults;
TKRTControl KRTControlDefaults;
TSVControl SVControlDefaults;
TKR5Control KR5ControlDefaults;
TKS5Control KS5ControlDefaults;
TKQ9Control KQ9ControlDefaults;
TBeveiligingCompanyControl BeveiligingCompanyControlDefaults;
TAlgemeenControl AlgemeenControlDefaults;

namespace calccontrol_detail {

// The thread that owns the run settings; no thread before they are initialized.
std::atomic<std::thread::id>& OwnerThread() {
  // Being local to the function, the value is set up on first use and does not depend on the
  // initialization order of other globals. It is atomic because workers may read it while another
  // thread stores it.
  static std::atomic<std::thread::id> owner{};
  return owner;
}

bool OnOwnerThread() {
  const std::thread::id owner = OwnerThread().load();
  // An owner that is not set yet counts as a match, so calls made before initialization still
  // clear references.
  return owner == std::thread::id{} || owner == std::this_thread::get_id();
}

// A plain TAlgemeenControl has percentages of 0, whereas 100 means unchanged; records that embed
// this part therefore start from here. ZonneTijd stays 0.
TAlgemeenControl UnscaledAlgemeen(bool controls) {
  TAlgemeenControl a;
  a.TrafoRegelingen = controls;
  a.ShuntRegelingen = controls;
  a.OpwekkingSchalingsPercentage = 100;
  a.BelastingSchalingsPercentage = 100;
  a.PVSchalingsPercentage = 100;
  a.WindSchalingsPercentage = 100;
  return a;
}

// Assigning an empty record also empties its strings and lists. A run setting added above needs a
// line here too, otherwise it keeps its old contents on initialization and release. The owner
// thread is left as it is.
void ClearRunSettings() {
  LFControlDefaults = {};
  MLFControlDefaults = {};
  DynControlDefaults = {};
  IECControlDefaults = {};
  BetrouwbaarheidControlDefaults = {};
  BeveiligingSingleFaultControlDefaults = {};
  BeveiligingSimulatieControlDefaults = {};
  BeveiligingSelectiviteitControlDefaults = {};
  HarmLFControlDefaults = {};
  HarmSweepControlDefaults = {};
  HarmTFControlDefaults = {};
  LF9ControlDefaults = {};
  LSControlDefaults = {};
  WexaControlDefaults = {};
  KRTControlDefaults = {};
  SVControlDefaults = {};
  KR5ControlDefaults = {};
  KS5ControlDefaults = {};
  KQ9ControlDefaults = {};
  BeveiligingCompanyControlDefaults = {};
  AlgemeenControlDefaults = {};
}

template <class T>
void ForgetSingle(T*& reference, const TKardonObject* object) {
  // The pointer is taken by reference, so the field in the caller's record itself becomes null.
  if (reference != nullptr && reference == object) reference = nullptr;
}

void ForgetInList(std::vector<TKardonObject*>& list, const TKardonObject* object) {
  // Removes every occurrence, so an object listed twice leaves no pointer behind; the others keep
  // their order.
  std::erase(list, object);
}

}  // namespace calccontrol_detail

void InitializeCalcRunSettings() {
  using calccontrol_detail::UnscaledAlgemeen;
  calccontrol_detail::OwnerThread().store(std::this_thread::get_id());
  // Must come before the assignments below, which set only the fields whose start value is not
  // zero, false or empty.
  calccontrol_detail::ClearRunSettings();

  LFControlDefaults.Algemeen = UnscaledAlgemeen(true);
  LFControlDefaults.Extra = sbLF;
  LFControlDefaults.Cosphi = 0.95;
  LFControlDefaults.Startende = 1;
  LFControlDefaults.Uitvallende = 1;

  BetrouwbaarheidControlDefaults.Algemeen = UnscaledAlgemeen(false);

  HarmLFControlDefaults.BelastingImpedantieMeenemen = true;
  HarmLFControlDefaults.Algemeen = UnscaledAlgemeen(false);

  LSControlDefaults.Jaar = 20;
  LSControlDefaults.Soort = sbLS;
  LSControlDefaults.TrapstandenAanpassen = true;

  WexaControlDefaults.WandelendeKnooppuntConfiguratie = 1;
  WexaControlDefaults.WandelendeAansluitingAardingConfiguratie = 1;
  WexaControlDefaults.WandelendeAansluitingKabelSet = 1;
  WexaControlDefaults.WandelendeAansluitingBeveiligingSet = 1;

  // By KRTSluitingCaptions, entries 0 and 1 are "L1/L2/L3-N" and "L1-N"; entry 0 of the arc
  // resistances is 0 Ohm.
  KRTControlDefaults.Afstand = 50;
  KRTControlDefaults.SluitingArray[0] = true;
  KRTControlDefaults.SluitingArray[1] = true;
  KRTControlDefaults.BoogweerstandArray[0] = true;

  SVControlDefaults.Soort = sbSVas;
  // The sets are numbered from 1, so the zero left by clearing would name none.
  SVControlDefaults.Setje = 1;

  // This record has no Algemeen part, so its percentages are set one by one. The two for PV and
  // charging-point potential stay 0.
  LF9ControlDefaults.OpwekkingSchalingsPercentage = 100;
  LF9ControlDefaults.BelastingSchalingsPercentage = 100;
  LF9ControlDefaults.PVSchalingsPercentage = 100;
  LF9ControlDefaults.OVSchalingsPercentage = 100;
  LF9ControlDefaults.PatroonTijd = Now();
  LF9ControlDefaults.PatroonItem = 1;
  LF9ControlDefaults.OVstatus = 1;
  LF9ControlDefaults.Motorstatus = 1;
}

// The owner thread stays recorded, so calls from other threads are still turned away after the
// release.
void ReleaseCalcRunSettings() { calccontrol_detail::ClearRunSettings(); }

// The virtual destructor of TCalcCase lets this delete destroy the derived case with its control
// record.
void FreeCalculationCase(TCalcCase* calcCase) { delete calcCase; }

// An object can be in both lists, so both are searched. Only the pointers go; the selection texts
// and other fields stay.
void ForgetCalcReferences(TLFControl& control, const TKardonObject* object) {
  if (object == nullptr) return;
  calccontrol_detail::ForgetInList(control.StartendeMotoren, object);
  calccontrol_detail::ForgetInList(control.UitvallendeObjecten, object);
}

void ForgetCalcReferences(TIECControl& control, const TKardonObject* object) {
  if (object == nullptr || control.SingleNodeKnooppunt == nullptr) return;
  // Converting to the base class needs the full definition of TKnooppunt, which calccontrol.h only
  // declares; hence the include of knooppunt.h.
  if (static_cast<const TKardonObject*>(control.SingleNodeKnooppunt) == object) control.SingleNodeKnooppunt = nullptr;
}

void ForgetCalcReferences(TWexaControl& control, const TKardonObject* object) {
  calccontrol_detail::ForgetSingle(control.SingleNodeKardonObject, object);
}

void ForgetCalcReferences(TKRTControl& control, const TKardonObject* object) {
  calccontrol_detail::ForgetSingle(control.SingleNodeKardonObject, object);
}

void ForgetCalcReferences(TSVControl& control, const TKardonObject* object) {
  calccontrol_detail::ForgetSingle(control.SingleNodeKardonObject, object);
}

// The class of the case decides, not its Berekening field. The case classes are siblings, so at
// most one cast succeeds, and the control records of the remaining classes hold no object
// pointers. A control record that gains such a pointer needs a branch here and, if it is also a
// run setting, a call in the function below.
void ForgetCalcReferences(TCalcCase& calcCase, const TKardonObject* object) {
  if (object == nullptr) return;
  if (auto* c = dynamic_cast<TLFCase*>(&calcCase)) ForgetCalcReferences(c->Control, object);
  else if (auto* c = dynamic_cast<TIECCase*>(&calcCase)) ForgetCalcReferences(c->Control, object);
  else if (auto* c = dynamic_cast<TWexaCase*>(&calcCase)) ForgetCalcReferences(c->Control, object);
  else if (auto* c = dynamic_cast<TKRTCase*>(&calcCase)) ForgetCalcReferences(c->Control, object);
  else if (auto* c = dynamic_cast<TSVCase*>(&calcCase)) ForgetCalcReferences(c->Control, object);
}

void ForgetCalcReferences(const TKardonObject* object) {
  // The thread test comes before any record is touched, so a worker freeing its network copy
  // neither reads nor writes the settings.
  if (object == nullptr || !calccontrol_detail::OnOwnerThread()) return;
  ForgetCalcReferences(LFControlDefaults, object);
  ForgetCalcReferences(IECControlDefaults, object);
  ForgetCalcReferences(WexaControlDefaults, object);
  ForgetCalcReferences(KRTControlDefaults, object);
  ForgetCalcReferences(SVControlDefaults, object);
}

}  // namespace wexa
