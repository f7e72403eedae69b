// The data checks of the fifteen element kinds and the dispatcher that picks the check of
// an element's kind.
//
// Every check: (element, in-out message text, repair, bare) -> true when every test passed,
// with the conventions of the data checks (core/typelib/controle.h): the first failing test
// ends the check, and in repair mode a value with a repair form is corrected, the change
// recorded in the element's Notitie. Repairs change the element's own type copies, never
// the type library.
#pragma once

#include <string>

namespace wexa {

struct TElement;
struct TNetvoeding;
struct TSyngen;
struct TSynMot;
struct TASynGen;
struct TASynMot;
struct TASynMotGroep;
struct TBelasting;
struct TTrafoBel;
struct TCondensator;
struct TSpoel;
struct TNultrafo;
struct TWindturbine;
struct TAansluiting;
struct TAccu;
struct TPV;

// The check of the element's kind; false with the message text untouched for anything else.
bool CheckElement(TElement* element, std::string& messages, bool repair, bool bare);

// Sources and machines. Voltages of a source are compared in volts (phase volts, rounded,
// below 1 kV); asynchronous machines end with the fit of their p-cos curve.
bool CheckSource(TNetvoeding* source, std::string& messages, bool repair, bool bare);
bool CheckSynchronousGenerator(TSyngen* generator, std::string& messages, bool repair, bool bare);
bool CheckSynchronousMotor(TSynMot* motor, std::string& messages, bool repair, bool bare);
bool CheckAsynchronousGenerator(TASynGen* generator, std::string& messages, bool repair, bool bare);
bool CheckAsynchronousMotor(TASynMot* motor, std::string& messages, bool repair, bool bare);
bool CheckAsynchronousMotorGroup(TASynMotGroep* group, std::string& messages, bool repair, bool bare);

// Loads and shunts.
bool CheckLoad(TBelasting* load, std::string& messages, bool repair, bool bare);
bool CheckTransformerLoad(TTrafoBel* load, std::string& messages, bool repair, bool bare);
bool CheckShuntCapacitor(TCondensator* capacitor, std::string& messages, bool repair, bool bare);
bool CheckShuntCoil(TSpoel* coil, std::string& messages, bool repair, bool bare);
bool CheckEarthingTransformer(TNultrafo* transformer, std::string& messages, bool repair, bool bare);

// A house connection hangs at a low-voltage node; its optional parts are tested only when
// present, and it may not be protected by both a fuse and a current protection.
bool CheckHouseConnection(TAansluiting* connection, std::string& messages, bool repair, bool bare);

// Generation and storage. A wind turbine without its type copy fails with "type niet
// toegekend; "; a missing efficiency curve of an inverter has nothing to test.
bool CheckWindTurbine(TWindturbine* turbine, std::string& messages, bool repair, bool bare);
bool CheckBattery(TAccu* battery, std::string& messages, bool repair, bool bare);
// The least rated power (MW) a battery's inverter must have: half the battery's own power.
double BatteryInverterMinimum(const TAccu& battery);
bool CheckPV(TPV* pv, std::string& messages, bool repair, bool bare);

}  // namespace wexa
