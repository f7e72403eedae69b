/*
 * Tests the settings of protection relays and, in repair mode, corrects what can be corrected.
 * Each public function wraps the caller's message text, repair flag and log in a TCheckChain,
 * whose Ok flag collects the outcome. The ranges of the separate values come first, and the rules
 * that relate stages to each other are tested only while Ok still holds. The current, distance and
 * differential checks also repair stage times between those two steps, so that the relations are
 * judged on the repaired values. A stage whose value and time are both 0 counts as not in use.
 */
#include "core/typelib/controle_beveiliging.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/engineering/protcurves.h"
#include "core/model/secundair.h"
#include "core/model/types.h"
#include "core/typelib/controle.h"
#include "core/typelib/controle_keten.h"
#include "platform/vertaal.h"

namespace wexa {

namespace controle_beveiliging {

using controle_keten::Raw;
using controle_keten::TCheckChain;
using controle_keten::Tr;

// Given by repair to a current stage or curve point that has a current but no time. Distance and
// differential protection use LongStageTime instead.
constexpr double MinimumStageTime = 0.001;
// The time a stage in use but without time gets: long enough never to trip before another.
constexpr double LongStageTime = 9999;

// Both names are passed by reference to the chain. The caption differs for each kind of relay, the
// one for the short name is shared.
void CheckTypeNames(TCheckChain& c, std::string& name, std::string& shortName, std::string_view caption) {
  c.Text(Tr(caption), name, ValidateNoQuoteTypeName);
  c.Text(Tr("Korte typenaam"), shortName, ValidateNoQuoteShortName);
}

using controle_keten::RepairStageTime;

// True when exactly one of the two is 0. The pairs (0, 0) and (300, 0.5) pass; (300, 0) and (0,
// 0.5) are half filled in.
bool IsHalfZero(double value, double time) { return (value == 0) != (time == 0); }

// Appends the text as a fault when the condition holds; every rule is tested.
void FaultWhen(TCheckChain& c, bool condition, TCheckFault fault) {
  if (condition) AppendFaultAndFail(c.Messages(), fault, c.Ok);
}

// A higher current stage set below the lower one: the currents are exchanged; when the
// times already fall the other way round that is noted, else the times follow.
void OrderCurrentStages(double& iLow, double& tLow, double& iHigh, double& tHigh, std::string_view line,
                        std::string& log) {
  // A higher stage of 0 is not in use and stays where it is. Take I> = 800 and I>> = 300. With
  // times 0.2 and 1.0 both currents and times are exchanged; with times 1.0 and 0.2 only the
  // currents are. Either way 300 ends up with 1.0 and 800 with 0.2.
  if (!(iHigh > 0 && iHigh < iLow)) return;
  std::swap(iLow, iHigh);
  if (tLow > tHigh) {
    AppendLogLine(log, Vertaal(line));
  } else {
    std::swap(tLow, tHigh);
  }
}

// The higher stage must not be slower than the lower one: times 0.3 and 0.6 become 0.6 and 0.3. A
// higher stage without time is never exchanged, because its 0 cannot exceed a positive tLow.
void OrderStageTimes(double& tLow, double& tHigh, std::string_view line, std::string& log) {
  if (!(tLow > 0 && tLow < tHigh)) return;
  std::swap(tLow, tHigh);
  AppendLogLine(log, Vertaal(line));
}

// Each stage is compared with the one directly below it. The test on above 0 lets an unused higher
// stage pass; equal currents pass too.
void CheckStageComparisons(TCheckChain& c, const TStroomType& t) {
  FaultWhen(c, t.Igroter > 0 && t.Igroter < t.Igroot, "I>> is kleiner dan I>");
  FaultWhen(c, t.Igrootst > 0 && t.Igrootst < t.Igroter, "I>>> is kleiner dan I>>");
}

void CheckDefiniteTime(TCheckChain& c, TStroomType& t) {
  c.Real(Raw("I>"), t.Igroot, 0, CheckNoLimit);
  c.Real(Raw("t>"), t.Tgroot, 0, CheckNoLimit);
  c.Real(Raw("I>>"), t.Igroter, 0, CheckNoLimit);
  c.Real(Raw("t>>"), t.Tgroter, 0, CheckNoLimit);
  c.Real(Raw("I>>>"), t.Igrootst, 0, CheckNoLimit);
  c.Real(Raw("t>>>"), t.Tgrootst, 0, CheckNoLimit);
  c.Real(Tr("Afval-aanspreekverhouding"), t.Afval, 0.5, 1);
  c.Real(Raw("t,reset"), t.Treset, 0, CheckNoLimit);
  if (t.InstellingSoort == 41) {
    // Long time and short time.
    c.Real(Raw("t>>>"), t.Tgrootst, 0, 2);
    // The lower limits build on one another, so the order matters: I> has been tested before it
    // serves as the limit here, and I>> before it limits Ist.
    c.Real(Raw("@I"), t.Ilt, t.Igroot, CheckNoLimit);
    // With I> = 400 the second stage must be at least 500 and the third, two lines down, at least
    // 600. The tests on 0 keep these limits from rejecting a stage that is not in use.
    if (t.Igroter != 0) c.Real(Raw("I>>"), t.Igroter, 1.25 * t.Igroot, CheckNoLimit);
    if (t.Ist != 0) c.Real(Raw("@I"), t.Ist, t.Igroter, CheckNoLimit);
    if (t.Igrootst != 0) c.Real(Raw("I>>>"), t.Igrootst, 1.5 * t.Igroot, CheckNoLimit);
    c.Real(Raw("Alfa"), t.Alfa, 2, 4);
    // The short-time product may not exceed the long-time one. Ist 1000 with t>> 0.1 gives 100000;
    // Ilt 500, Alfa 2 and t> 10 allow 2500000, so this passes. The tested value is a computed
    // product, so there is no field here that a repair could write to.
    c.RealRange(Raw("@I²t"), t.Ist * t.Ist * t.Tgroter, 0, std::pow(t.Ilt, t.Alfa) * t.Tgroot);
  }
  // Times are filled in or cleared first, so that the exchanges below work on complete pairs. The
  // pairs are then put in order once, from the lowest stage upward, and CheckStageComparisons
  // tests the result.
  if (c.Repair()) {
    std::string& log = c.Log();
    RepairStageTime(t.Igroot, t.Tgroot, MinimumStageTime, "t>", log);
    RepairStageTime(t.Igroter, t.Tgroter, MinimumStageTime, "t>>", log);
    RepairStageTime(t.Igrootst, t.Tgrootst, MinimumStageTime, "t>>>", log);
    OrderCurrentStages(t.Igroot, t.Tgroot, t.Igroter, t.Tgroter, "I> en I>> omgedraaid", log);
    OrderStageTimes(t.Tgroot, t.Tgroter, "t> en t>> omgedraaid", log);
    OrderCurrentStages(t.Igroter, t.Tgroter, t.Igrootst, t.Tgrootst, "I>> en I>>> omgedraaid", log);
    OrderStageTimes(t.Tgroter, t.Tgrootst, "t>> en t>>> omgedraaid", log);
  }
  // With a value out of range the relations between stages say little, so they are left untested.
  if (!c.Ok) return;
  FaultWhen(c, IsHalfZero(t.Igroot, t.Tgroot), "I> of t> is nul");
  FaultWhen(c, IsHalfZero(t.Igroter, t.Tgroter), "I>> of t>> is nul");
  FaultWhen(c, IsHalfZero(t.Igrootst, t.Tgrootst), "I>>> of t>>> is nul");
  CheckStageComparisons(c, t);
}

void CheckInverseTime(TCheckChain& c, TStroomType& t) {
  // The limit of 1, where CheckDefiniteTime has 0, means that the first stage of an inverse curve
  // cannot be switched off.
  c.Real(Raw("I>"), t.Igroot, 1, CheckNoLimit);
  c.Real(Raw("I>>"), t.Igroter, 0, CheckNoLimit);
  c.Real(Raw("t>>"), t.Tgroter, 0, CheckNoLimit);
  c.Real(Raw("I>>>"), t.Igrootst, 0, CheckNoLimit);
  c.Real(Raw("t>>>"), t.Tgrootst, 0, CheckNoLimit);
  c.Real(Tr("Afval-aanspreekverhouding"), t.Afval, 0.5, 1);
  c.Real(Raw("m"), t.m, 0.001, 100);
  c.Real(Raw("Id"), t.Id, 2, 50);
  // Only this kind has the five formula values tested; for the other inverse kinds they are left
  // as they are.
  if (t.InstellingSoort == 21) {
    // The general formula curve.
    c.Real(Raw("Alfa"), t.Alfa, -10, 10);
    c.Real(Raw("Beta"), t.Beta, 0.01, 1000);
    c.Real(Raw("c"), t.c, -10, 10);
    c.Real(Raw("d"), t.d, -10, 10);
    c.Real(Raw("e"), t.e, 0, 10);
  }
  if (c.Repair()) {
    // The first stage of an inverse curve has no time of its own.
    std::string& log = c.Log();
    RepairStageTime(t.Igroter, t.Tgroter, MinimumStageTime, "t>>", log);
    RepairStageTime(t.Igrootst, t.Tgrootst, MinimumStageTime, "t>>>", log);
    OrderCurrentStages(t.Igroot, t.Tgroot, t.Igroter, t.Tgroter, "I> en I>> omgedraaid", log);
    OrderCurrentStages(t.Igroter, t.Tgroter, t.Igrootst, t.Tgrootst, "I>> en I>>> omgedraaid", log);
  }
  if (!c.Ok) return;
  FaultWhen(c, IsHalfZero(t.Igroter, t.Tgroter), "I>> of t>> is nul");
  FaultWhen(c, IsHalfZero(t.Igrootst, t.Tgrootst), "I>>> of t>>> is nul");
  CheckStageComparisons(c, t);
}

}  // namespace controle_beveiliging

namespace controle_keten {

// The value decides and only the time is changed. Value 0 with time 0.5 gets time 0, and value 300
// with time 0 gets the minimum. For values and times that are not negative the pair then passes
// IsHalfZero.
void RepairStageTime(double value, double& time, double minimum, std::string_view caption, std::string& log) {
  if (value == 0 && time > 0) {
    SetAndLogDouble(time, 0, caption, log);
  } else if (value > 0 && time == 0) {
    SetAndLogDouble(time, minimum, caption, log);
  }
}

// Points run from 1 to 16, the bounds of the arrays, and a current and a time belong together by
// index. All currents are tested before all times, which also sets the order of the messages.
void CheckCurvePointPairs(TCheckChain& c, Array<double, 1, 16>& currents, Array<double, 1, 16>& times) {
  for (int k = 1; k <= 16; ++k) c.Real(Raw(controle_keten::IndexedCaption("I", k)), currents[k], 0, CheckNoLimit);
  for (int k = 1; k <= 16; ++k) c.Real(Raw(controle_keten::IndexedCaption("t", k)), times[k], 0, CheckNoLimit);
  if (c.Repair()) {
    for (int k = 1; k <= 16; ++k) {
      RepairStageTime(currents[k], times[k], controle_beveiliging::MinimumStageTime,
                      controle_keten::IndexedCaption("t", k), c.Log());
    }
  }
  if (!c.Ok) return;
  for (int k = 1; k <= 16; ++k) {
    if (controle_beveiliging::IsHalfZero(currents[k], times[k])) {
      // The point number goes into the message, so each incomplete point is reported separately.
      // Point 3 with current 200 and time 0 is reported here, but in repair mode has already been
      // given MinimumStageTime.
      AppendFaultAndFail(c.Messages(), checkfaults::CurvePointHalfZero, {std::to_string(k)}, c.Ok);
    }
  }
}

}  // namespace controle_keten

bool CheckCurrentProtectionSettings(TStroomType& type, std::string& messages, bool repair, std::string& log) {
  using namespace controle_beveiliging;
  TCheckChain c(messages, repair, log);
  CheckTypeNames(c, type.Naam, type.ShortNaam, "Stroombeveiligingstype");
  // A name that fails ends the check here, before the settings themselves are looked at.
  if (!c.Ok) return false;
  // The setting kind selects which fields count. Kind 41 shares the definite-time check, which
  // adds its own limits for it.
  switch (type.InstellingSoort) {
    case 0: controle_keten::CheckCurvePointPairs(c, type.I, type.t); break;
    case 1:
    case 41: CheckDefiniteTime(c, type); break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 21: CheckInverseTime(c, type); break;
    case 31:
    case 32:
      c.Real(Raw("I>"), type.Igroot, 1, CheckNoLimit);
      c.Real(Raw("m"), type.m, 0.001, 100);
      break;
    // This kind has no stage settings to test, but the output time after the switch is still
    // checked.
    case -1: break;
    default: c.Fault("onjuiste instellingsoort voor stroombeveiliging"); break;
  }
  c.Real(Raw("t,output"), type.Toutput, 0, CheckNoLimit);
  // Only a curve given by points is tested for rising, and only when all earlier tests passed, so
  // that the curve function gets complete point pairs.
  if (c.Ok && type.InstellingSoort == 0 && CurrentTypeCurveRises(type)) c.Fault("karakteristiek is stijgend");
  return c.Ok;
}

// Stage times are not filled in here as they are for the other relays: a half-filled stage is
// reported in repair mode too.
bool CheckVoltageProtectionSettings(TSpanningType& type, std::string& messages, bool repair, std::string& log,
                                    double unom) {
  using namespace controle_beveiliging;
  TCheckChain c(messages, repair, log);
  CheckTypeNames(c, type.Naam, type.ShortNaam, "Spaningsbeveiligingstype");
  c.Real(Raw("U<"), type.Uklein, 0, CheckNoLimit);
  c.Real(Raw("t<"), type.Tklein, 0, CheckNoLimit);
  c.Real(Raw("U<<"), type.Ukleiner, 0, CheckNoLimit);
  c.Real(Raw("t<<"), type.Tkleiner, 0, CheckNoLimit);
  c.Real(Raw("U>"), type.Ugroot, 0, CheckNoLimit);
  c.Real(Raw("t>"), type.Tgroot, 0, CheckNoLimit);
  c.Real(Raw("U>>"), type.Ugroter, 0, CheckNoLimit);
  c.Real(Raw("t>>"), type.Tgroter, 0, CheckNoLimit);
  if (!c.Ok) return false;
  FaultWhen(c, IsHalfZero(type.Uklein, type.Tklein), "U< of t< is nul");
  FaultWhen(c, IsHalfZero(type.Ukleiner, type.Tkleiner), "U<< of t<< is nul");
  FaultWhen(c, IsHalfZero(type.Ugroot, type.Tgroot), "U> of t> is nul");
  FaultWhen(c, IsHalfZero(type.Ugroter, type.Tgroter), "U>> of t>> is nul");
  // No test on 0 is needed: an unused U<< is never above U<. A U<< of 60 with U< at 0 does fail,
  // so the second undervoltage stage cannot be used without the first.
  FaultWhen(c, type.Ukleiner > type.Uklein, "U< is kleiner dan U<<");
  FaultWhen(c, type.Ugroter > 0 && type.Ugroter < type.Ugroot, "U> is groter dan U>>");
  // Undervoltage stages may not lie above the nominal voltage, nor overvoltage stages below it, or
  // they would respond in normal operation. With unom 10, U< = 8 and U> = 11 pass; a stage of
  // exactly 10 passes as well.
  if (c.Ok && unom > 0) {
    FaultWhen(c, type.Uklein > 0 && type.Uklein > unom, "U< is groter dan Unom");
    FaultWhen(c, type.Ukleiner > 0 && type.Ukleiner > unom, "U<< is groter dan Unom");
    FaultWhen(c, type.Ugroot > 0 && type.Ugroot < unom, "U> is kleiner dan Unom");
    FaultWhen(c, type.Ugroter > 0 && type.Ugroter < unom, "U>> is kleiner dan Unom");
  }
  return c.Ok;
}

bool CheckDistanceProtectionSettings(TDistantieType& type, std::string& messages, bool repair, std::string& log) {
  using namespace controle_beveiliging;
  TCheckChain c(messages, repair, log);
  CheckTypeNames(c, type.Naam, type.ShortNaam, "Distantiebeveiligingstype");
  c.Real(Raw("Ie>"), type.Iegroot, 0, CheckNoLimit);
  c.Real(Raw("I>"), type.Igroot, 0, CheckNoLimit);
  c.Real(Raw("Kn"), type.Kn, 0, 10);
  c.Real(Tr("hoek van Kn"), type.Knhoek, -360, 360);
  // Times: 1 backward, 2 non-directional, 3..5 zones 1..3, 6 directional.
  c.Real(Raw("t1"), type.t[3], 0, CheckNoLimit);
  c.Real(Raw("t2"), type.t[4], 0, CheckNoLimit);
  c.Real(Raw("t3"), type.t[5], 0, CheckNoLimit);
  c.Real(Tr("t,achterwaarts"), type.t[1], 0, CheckNoLimit);
  c.Real(Tr("t,gericht"), type.t[6], 0, CheckNoLimit);
  c.Real(Tr("t,ongericht"), type.t[2], 0, CheckNoLimit);
  // A zone in use needs a time; each zone's time is at the same index as the zone.
  struct TZoneTime {
    // Used for both the Zone and the t array, which share their numbering.
    int Index;
    std::string Caption;
    TCheckFault Fault;
  };
  const TZoneTime zones[] = {{3, "t1", "t1 is nul"},
                             {4, "t2", "t2 is nul"},
                             {5, "t3", "t3 is nul"},
                             {1, Vertaal("t,achterwaarts"), "t,achterwaarts is nul"}};
  if (repair) {
    for (const TZoneTime& z : zones) {
      // Only a zone that is present gets the long time; the times of absent zones stay as they
      // are. Indexes 2 and 6 are not in the table, so those times may be 0.
      if (type.Zone[z.Index].Aanwezig && type.t[z.Index] == 0)
        SetAndLogDouble(type.t[z.Index], LongStageTime, z.Caption, log);
    }
  }
  if (!c.Ok) return false;
  for (const TZoneTime& z : zones) FaultWhen(c, type.Zone[z.Index].Aanwezig && type.t[z.Index] == 0, z.Fault);
  // A second stop, because a missing time would enter the comparisons below as 0.
  if (!c.Ok) return false;
  const double t1 = type.t[3];
  const double t2 = type.t[4];
  const double t3 = type.t[5];
  FaultWhen(c, t2 > 0 && t2 < t1, "t2 is kleiner dan t1");
  FaultWhen(c, t3 > 0 && t3 < t2, "t3 is kleiner dan t2");
  // The directional time may not be shorter than the slowest zone: with zone times 0.1, 0.4 and
  // 0.8 a value of 0.6 fails and 0.8 passes. A value of 0 is not compared.
  FaultWhen(c, type.t[6] > 0 && type.t[6] < std::max({t1, t2, t3}), "t,gericht is te klein");
  return c.Ok;
}

bool CheckDifferentialProtectionSettings(RDifferentiaalType& settings, std::string& messages, bool repair,
                                         std::string& log) {
  using namespace controle_beveiliging;
  TCheckChain c(messages, repair, log);
  c.Text(Tr("Differentiaalbeveiligingstype"), settings.Naam, ValidateNoQuote);
  c.Real(Raw("dI>"), settings.dIgroot, 0, CheckNoLimit);
  c.Real(Raw("t>"), settings.Tgroot, 0, CheckNoLimit);
  c.Real(Raw("dI>>"), settings.dIgroter, 0, CheckNoLimit);
  c.Real(Raw("t>>"), settings.Tgroter, 0, CheckNoLimit);
  c.Real(Raw("m"), settings.m, 0.001, 100);
  c.Real(Raw("dId"), settings.dId, 2, 50);
  // Only this setting kind has the pair of dI> and its time repaired and tested; the second stage
  // is handled for every kind.
  const bool firstStage = settings.InstellingSoort == 1;
  if (repair) {
    if (firstStage) RepairStageTime(settings.dIgroot, settings.Tgroot, LongStageTime, "t>", log);
    RepairStageTime(settings.dIgroter, settings.Tgroter, LongStageTime, "t>>", log);
  }
  if (!c.Ok) return false;
  if (firstStage) FaultWhen(c, IsHalfZero(settings.dIgroot, settings.Tgroot), "dI> of t> is nul");
  FaultWhen(c, IsHalfZero(settings.dIgroter, settings.Tgroter), "dI>> of t>> is nul");
  FaultWhen(c, settings.dIgroter > 0 && settings.dIgroter < settings.dIgroot, "dI>> is kleiner dan dI>");
  return c.Ok;
}

}  // namespace wexa
