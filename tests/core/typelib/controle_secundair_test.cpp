// Checks of protection settings, secondary objects, their placement, and of texts, frames
// and legends.
#include "core/typelib/controle_secundair.h"

#include <gtest/gtest.h>

#include <string>

#include "controle_testhulp.h"
#include "core/model/annotaties.h"
#include "core/model/types.h"
#include "core/typelib/controle_annotaties.h"
#include "core/typelib/controle_beveiliging.h"

namespace wexa {
namespace {

using controle_test::CheckTest;

// ---- Protection settings ----

class ProtectionSettings : public CheckTest {
 protected:
  // gtest builds a new fixture object for each test, so every test starts from default settings
  // and names only the values that matter to it.
  TStroomType current;
  TSpanningType voltage;
  TDistantieType distance;
  // Receives the notes of repairs and is kept apart from messages, which holds the failures. A
  // repair that succeeds can therefore leave messages empty and still be traceable here.
  std::string log;
};

// The stages are entered the wrong way round: I> 100 with 0.5 and I>> 50 with 0.1. The higher
// stage must have the higher current and the shorter time.
TEST_F(ProtectionSettings, DefiniteTimeStagesOutOfOrder) {
  current.InstellingSoort = 1;
  current.Afval = 1;
  current.Igroot = 100;
  current.Tgroot = 0.5;
  current.Igroter = 50;
  current.Tgroter = 0.1;
  // Repair writes into the settings it is given. The report-only run gets its own copy, so the
  // repair run below starts from the values as entered.
  TStroomType copy = current;
  messages = "B: ";  // appended to, never started afresh
  EXPECT_FALSE(CheckCurrentProtectionSettings(copy, messages, false, log));
  EXPECT_EQ(messages, "B: I>> is kleiner dan I>; ");

  // The settings checks append, so the text has to be emptied by hand before the next exact
  // comparison.
  messages.clear();
  EXPECT_TRUE(CheckCurrentProtectionSettings(current, messages, true, log));
  EXPECT_EQ(messages, "");
  // Only the currents change places, from 100/50 to 50/100. Swapping the times along with them
  // would give the higher stage the longer time.
  EXPECT_EQ(current.Igroot, 50);
  EXPECT_EQ(current.Igroter, 100);
  EXPECT_EQ(current.Tgroot, 0.5);  // t> > t>> already: only noted
  EXPECT_EQ(current.Tgroter, 0.1);
  EXPECT_EQ(log, "I> en I>> omgedraaid");
}

// A stage with a current of 200 but a time of 0 is half filled. Repair keeps the current and
// supplies the time 0.001, so the stage stays in use.
TEST_F(ProtectionSettings, StageWithoutTime) {
  current.InstellingSoort = 1;
  current.Afval = 1;
  current.Igroot = 200;
  TStroomType copy = current;
  EXPECT_FALSE(CheckCurrentProtectionSettings(copy, messages, false, log));
  EXPECT_EQ(messages, "I> of t> is nul; ");
  messages.clear();
  EXPECT_TRUE(CheckCurrentProtectionSettings(current, messages, true, log));
  EXPECT_EQ(current.Tgroot, 0.001);
  EXPECT_EQ(log, "Aanpassing van t>: 0 --> 0.001");
}

// Setting kind 0 has the I/t points tested instead of the stages. Point 5 has a time of 2 but its
// current is still 0, and a point must have both values or neither.
TEST_F(ProtectionSettings, CurvePoints) {
  current.InstellingSoort = 0;
  current.I[1] = 100;
  current.t[1] = 10;
  current.t[5] = 2;
  TStroomType copy = current;
  EXPECT_FALSE(CheckCurrentProtectionSettings(copy, messages, false, log));
  EXPECT_EQ(messages, "punt 5 in curve heeft I of t nul; ");
  messages.clear();
  EXPECT_TRUE(CheckCurrentProtectionSettings(current, messages, true, log));
  // Repair completes nothing here: it clears the lone time, which makes point 5 an unused point.
  EXPECT_EQ(current.t[5], 0);
  // A curve whose time rises fails, also in repair mode.
  current.I[2] = 200;
  // The time goes from 10 at current 100 to 20 at current 200, while a higher current must not
  // trip later. Neither point is evidently the wrong one, and repair leaves both as they are.
  current.t[2] = 20;
  EXPECT_FALSE(CheckCurrentProtectionSettings(current, messages, true, log));
  EXPECT_EQ(messages, "karakteristiek is stijgend; ");
}

TEST_F(ProtectionSettings, SettingKinds) {
  // An unknown kind gives no hint of which settings were meant, so repair mode fails on it as
  // well.
  current.InstellingSoort = 7;
  EXPECT_FALSE(CheckCurrentProtectionSettings(current, messages, true, log));
  EXPECT_EQ(messages, "onjuiste instellingsoort voor stroombeveiliging; ");
  messages.clear();
  // Kind -1 is accepted: the only complaint that follows is about the output time, which may not
  // go below 0.
  current.InstellingSoort = -1;
  current.Toutput = -1;
  EXPECT_FALSE(CheckCurrentProtectionSettings(current, messages, false, log));
  EXPECT_EQ(messages, "t,output te klein: -1, minimaal 0; ");
  messages.clear();
  // Toutput is still -1 here, yet only the quote is reported. The name is tested first and its
  // failure ends the check.
  current.Naam = "I'>";
  EXPECT_FALSE(CheckCurrentProtectionSettings(current, messages, false, log));
  EXPECT_EQ(messages, "Stroombeveiligingstype bevat quote(s); ");
}

// For undervoltage the order is reversed compared with the current stages: U<< must lie below U<,
// so 0.95 against 0.9 fails and 0.8 passes.
TEST_F(ProtectionSettings, VoltageStages) {
  voltage.Uklein = 0.9;
  voltage.Tklein = 1;
  voltage.Ukleiner = 0.95;
  voltage.Tkleiner = 0.5;
  EXPECT_FALSE(CheckVoltageProtectionSettings(voltage, messages, false, log, 0));
  EXPECT_EQ(messages, "U< is kleiner dan U<<; ");
  messages.clear();
  voltage.Ukleiner = 0.8;
  voltage.Ugroot = 8;
  voltage.Tgroot = 1;
  EXPECT_TRUE(CheckVoltageProtectionSettings(voltage, messages, false, log, 0));  // no Unom: not compared
  // The last argument is the nominal voltage. With 10 the U> setting of 8 is too low, whereas the
  // same settings passed with 0 just before.
  EXPECT_FALSE(CheckVoltageProtectionSettings(voltage, messages, false, log, 10));
  EXPECT_EQ(messages, "U> is kleiner dan Unom; ");
}

// The arrays are offset from the zone names in the texts: t[3] is reported as t1 and t[4] as t2.
// An index changed without this offset would test another zone.
TEST_F(ProtectionSettings, DistanceTimes) {
  distance.Zone[4].Aanwezig = true;  // zone 2
  distance.t[3] = 0.4;
  TDistantieType copy = distance;
  EXPECT_FALSE(CheckDistanceProtectionSettings(copy, messages, false, log));
  EXPECT_EQ(messages, "t2 is nul; ");
  messages.clear();
  EXPECT_TRUE(CheckDistanceProtectionSettings(distance, messages, true, log));
  // The missing time becomes 9999, which is later than the 0.4 of t1, so the repair does not break
  // the rule that times rise with the zone.
  EXPECT_EQ(distance.t[4], 9999);
  EXPECT_EQ(messages, "");  // now the times are in order
  distance.t[4] = 0.3;
  messages.clear();
  EXPECT_FALSE(CheckDistanceProtectionSettings(distance, messages, false, log));
  EXPECT_EQ(messages, "t2 is kleiner dan t1; ");
}

TEST_F(ProtectionSettings, DifferentialStage) {
  RDifferentiaalType d;
  d.m = 1;
  d.dId = 5;
  d.dIgroter = 0.5;
  EXPECT_FALSE(CheckDifferentialProtectionSettings(d, messages, false, log));
  EXPECT_EQ(messages, "dI>> of t>> is nul; ");
  messages.clear();
  EXPECT_TRUE(CheckDifferentialProtectionSettings(d, messages, true, log));
  // The stage has a current of 0.5 and no time. It gets 9999 here, unlike the t> of the current
  // protection, which gets 0.001.
  EXPECT_EQ(d.Tgroter, 9999);
}

// ---- Secondary objects ----

class SecondaryChecks : public CheckTest {
 protected:
  // Two nodes with a cable between them carry the secondary objects. The side argument of the
  // Create functions is 1 for the cable end at A, 2 for the end at B, and 0 for an object on a
  // node.
  SecondaryChecks() {
    a = Node(0.4, "A");
    b = Node(0.4, "B");
    cable = Attach(CreateCable(net, a, b));
    cable->Naam = "K";
  }
  TKnooppunt* a{};
  TKnooppunt* b{};
  TKabel* cable{};
};

// Which carrier is allowed depends on the kind of object: a fuse on a node is refused even in
// repair mode, while a measuring field may stand there.
TEST_F(SecondaryChecks, CarrierAndNumber) {
  TSmeltVeiligheid* onNode = PlaceSecondary(CreateFuse(net, a, 0));
  EXPECT_FALSE(CheckFuse(onNode, messages, true, true));
  EXPECT_EQ(messages, "in foutief objectsoort; ");
  TMeetveld* field = PlaceSecondary(CreateMeasuringField(net, a, 0));
  field->SpanningMeetTrafo.Aanwezig = true;
  EXPECT_TRUE(CheckMeasuringField(field, messages, true, true)) << messages;

  TSmeltVeiligheid* fuse = PlaceSecondary(CreateFuse(net, cable, 1));
  fuse->Naam = "F";
  // The two flags are repair and leaving out the description. With the second one false the
  // description is written even when the check passes, so a non-empty text does not mean failure.
  EXPECT_TRUE(CheckFuse(fuse, messages, false, false)) << messages;
  EXPECT_EQ(messages, "Smeltveiligheid F [2] in kabel K aan A: ");
  fuse->Nr = 150000;
  EXPECT_FALSE(CheckFuse(fuse, messages, true, true));
  EXPECT_EQ(messages, "Nr te groot: 150000, maximaal 99999; ");
  TLastSchakelaar* loadSwitch = PlaceSecondary(CreateLoadSwitch(net, cable, 2));
  // The same number that fails for the fuse passes here, as the upper limit of 99999 is not
  // applied to a load switch.
  loadSwitch->Nr = 150000;
  EXPECT_TRUE(CheckLoadSwitch(loadSwitch, messages, false, true)) << messages;

  fuse->KardonObject = nullptr;
  EXPECT_FALSE(CheckFuse(fuse, messages, true, true));
  EXPECT_EQ(messages, "object niet toegekend; ");
  EXPECT_FALSE(CheckFuse(nullptr, messages, true, true));
  EXPECT_EQ(messages, "Smeltveiligheid niet toegekend; ");
  messages = "unchanged";
  // CheckFuse replaces the text by one that names its own kind. This general check leaves the text
  // alone on null, so a caller must go by the return value.
  EXPECT_FALSE(CheckSecondary(nullptr, messages, false, false));
  EXPECT_EQ(messages, "unchanged");
}

TEST_F(SecondaryChecks, FuseCurve) {
  TSmeltVeiligheid* fuse = PlaceSecondary(CreateFuse(net, cable, 1));
  // A reference to the type owned by the fuse, so each change below is seen by the next check.
  TSmeltveiligheidType& t = *fuse->SmeltveiligheidType;
  t.I[1] = 10;
  t.t[1] = 100;
  t.t[3] = 5;
  EXPECT_FALSE(CheckFuse(fuse, messages, false, true));
  EXPECT_EQ(messages, "punt 3 in curve heeft I of t nul; ");
  EXPECT_TRUE(CheckFuse(fuse, messages, true, true));
  EXPECT_EQ(t.t[3], 0);
  // For an object the repair note goes into its own Notitie, not into a log string passed by the
  // caller.
  EXPECT_EQ(fuse->Notitie, "Aanpassing van t[3]: 5 --> 0");
  t.I[2] = 20;
  t.t[2] = 200;  // the melting time rises with the current
  EXPECT_FALSE(CheckFuse(fuse, messages, true, true));
  EXPECT_EQ(messages, "curve stijgend; ");
  // The curve still rises, but the quote in the type name is found first and is the only thing
  // reported.
  t.Naam = "gG'16";
  EXPECT_FALSE(CheckFuse(fuse, messages, false, true));
  EXPECT_EQ(messages, "Smeltveiligheidtype bevat quote(s); ");
}

TEST_F(SecondaryChecks, MeasuringFieldNeedsATransformer) {
  TMeetveld* field = PlaceSecondary(CreateMeasuringField(net, cable, 1));
  EXPECT_FALSE(CheckMeasuringField(field, messages, true, true));
  EXPECT_EQ(messages, "Geen meettransformator(en); ");
  // One present transformer is enough to pass the presence test. Its type is then examined, which
  // brings out the negative Inom.
  field->StroomMeetTrafo[2].Aanwezig = true;
  field->StroomMeetTrafo[2].StroomMeetTrafoType->Inom = -1;
  EXPECT_FALSE(CheckMeasuringField(field, messages, false, true));
  EXPECT_EQ(messages, "Inom te klein: -1, minimaal 0; ");
}

TEST_F(SecondaryChecks, CircuitBreakerRows) {
  TVermogenSchakelaar* breaker = PlaceSecondary(CreateCircuitBreaker(net, cable, 1));
  // The untouched breaker has to pass first; otherwise the failures below could not be ascribed to
  // the one field that was changed.
  ASSERT_TRUE(CheckCircuitBreaker(breaker, messages, false, true)) << messages;
  breaker->StroomRCA1 = 120;
  // This angle is not limited by repair, so both modes must give the same failure. The earth angle
  // below is treated differently: 200 is brought back to 180.
  for (bool repair : {false, true}) {
    EXPECT_FALSE(CheckCircuitBreaker(breaker, messages, repair, true));
    EXPECT_EQ(messages, "RCA eerste stroombeveiliging te groot: 120, maximaal 90; ");
  }
  breaker->StroomRCA1 = 0;
  breaker->AardRCA1 = 200;
  EXPECT_TRUE(CheckCircuitBreaker(breaker, messages, true, true));
  EXPECT_EQ(breaker->AardRCA1, 180);

  TBelasting* load = Place(CreateLoad(a));
  // A load has a node at one end only, so a breaker on side 2 has no node next to it.
  TVermogenSchakelaar* away = PlaceSecondary(CreateCircuitBreaker(net, load, 2));
  EXPECT_FALSE(CheckCircuitBreaker(away, messages, true, true));
  EXPECT_EQ(messages, "niet nabij een knooppunt; ");
}

TEST_F(SecondaryChecks, CircuitBreakerRelays) {
  TVermogenSchakelaar* breaker = PlaceSecondary(CreateCircuitBreaker(net, cable, 1));
  breaker->Stroom1 = true;
  breaker->StroomType1->InstellingSoort = 7;
  EXPECT_FALSE(CheckCircuitBreaker(breaker, messages, false, true));
  EXPECT_EQ(messages, "onjuiste instellingsoort voor stroombeveiliging; ");
  // The wrong kind 7 stays in StroomType1. That the next text mentions only the thermal protection
  // shows that a protection switched off is not tested.
  breaker->Stroom1 = false;

  TThermischeBeveiliging& th = breaker->Thermisch;
  th.Aanwezig = true;
  // With Ipre 10 and Fa 1 the lower bound of I> is 10, so a setting of 5 is reported and repair
  // raises it to 10.
  th.Ipre = 10;
  th.Fa = 1;
  th.Igroot = 5;
  th.Afval = 1;
  EXPECT_FALSE(CheckCircuitBreaker(breaker, messages, false, true));
  EXPECT_EQ(messages, "I> te klein: 5, minimaal 10; ");
  EXPECT_TRUE(CheckCircuitBreaker(breaker, messages, true, true)) << messages;
  EXPECT_EQ(th.Igroot, 10);
  th.Istart = 5;  // neither 0 nor at least I>
  EXPECT_FALSE(CheckCircuitBreaker(breaker, messages, false, true));
  EXPECT_EQ(messages, "Istart te klein: 5, minimaal 10; ");
}

TEST_F(SecondaryChecks, CircuitBreakerLists) {
  TVermogenSchakelaar* breaker = PlaceSecondary(CreateCircuitBreaker(net, cable, 1));
  TVermogenSchakelaar* other = PlaceSecondary(CreateCircuitBreaker(net, cable, 2));
  // Each null entry gives its own message and its own note, hence the doubled texts below. The
  // blocking list is tested before the reserve list.
  breaker->ReserveSchakelaars = {nullptr, other, nullptr};
  breaker->MeeneemSchakelaars = {other};
  breaker->BlokkeerBeveiligingen = {TBlokkeerBeveiliging{1, nullptr, 0}, TBlokkeerBeveiliging{2, other, 1}};
  EXPECT_FALSE(CheckCircuitBreaker(breaker, messages, false, true));
  EXPECT_EQ(messages,
            "onbekende vermogenschakelaar in blokkeerbeveiligingenlijst; onbekend object in "
            "reservevermogenschakelaarlijst; onbekend object in reservevermogenschakelaarlijst; ");
  EXPECT_TRUE(CheckCircuitBreaker(breaker, messages, true, true));
  EXPECT_EQ(breaker->ReserveSchakelaars, (std::vector<TVermogenSchakelaar*>{other}));
  // An ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(breaker->BlokkeerBeveiligingen.size(), 1u);
  EXPECT_EQ(breaker->BlokkeerBeveiligingen[0].SubIndex, 2);
  EXPECT_EQ(breaker->Notitie,
            "Onbekende vermogenschakelaar uit blokkeerbeveiligingenlijst verwijderd\r\n"
            "Onbekend object uit reservevermogenschakelaarlijst verwijderd\r\n"
            "Onbekend object uit reservevermogenschakelaarlijst verwijderd");
}

TEST_F(SecondaryChecks, ElementPlacement) {
  TNetvoeding* first = Place(CreateSource(a));
  EXPECT_TRUE(CheckElementPlacement(Place(CreateLoad(a)), messages));
  // Created but not placed: the check is meant to run before an element joins its node, and it
  // must find the other source there, not this one.
  TNetvoeding* second = CreateSource(a);
  EXPECT_FALSE(CheckElementPlacement(second, messages));
  EXPECT_EQ(messages, "Netvoeding [1.3] aan A: reeds spanningsregelende element(en) aan knooppunt; ");
  first->ForceDeleted = true;  // a deleted source does not count
  EXPECT_TRUE(CheckElementPlacement(second, messages));
  // The second source was never placed, so the test itself has to free it.
  FreeSource(second);
  EXPECT_FALSE(CheckElementPlacement(nullptr, messages));
  EXPECT_EQ(messages, "Element niet toegekend; ");
}

TEST_F(SecondaryChecks, SecondaryPlacement) {
  PlaceSecondary(CreateCircuitBreaker(net, cable, 1));
  TSmeltVeiligheid* fuse = CreateFuse(net, cable, 1);
  EXPECT_FALSE(CheckSecondaryPlacement(fuse, *net, messages));
  // The description comes first in the text, so only the last 27 characters, the length of this
  // message, are compared.
  EXPECT_EQ(messages.substr(messages.size() - 27), "reeds beveiliging in veld; ");
  // The side is read at the time of the call, so moving the same fuse to the free end at B is
  // enough to make it fit.
  fuse->Zijde = 2;
  EXPECT_TRUE(CheckSecondaryPlacement(fuse, *net, messages));
  FreeFuse(fuse);
  // A fault indicator is not a protection, so it may share the end that already holds the breaker.
  TVerklikker* indicator = CreateFaultIndicator(net, cable, 1);
  EXPECT_TRUE(CheckSecondaryPlacement(indicator, *net, messages));
  FreeFaultIndicator(indicator);

  PlaceSecondary(CreateMeasuringField(net, a, 0));
  PlaceSecondary(CreateMeasuringField(net, cable, 2));
  TMeetveld* onNode = CreateMeasuringField(net, a, 0);
  // A cable end holds one measuring field at most, unlike a node, so this second one on side 2 is
  // refused.
  TMeetveld* onBranch = CreateMeasuringField(net, cable, 2);
  EXPECT_TRUE(CheckSecondaryPlacement(onNode, *net, messages));  // a node takes any number
  EXPECT_FALSE(CheckSecondaryPlacement(onBranch, *net, messages));
  EXPECT_EQ(messages.substr(messages.size() - 24), "reeds meetveld in veld; ");
  FreeMeasuringField(onNode);
  FreeMeasuringField(onBranch);
}

// ---- Texts, frames and legends ----

class AnnotationChecks : public CheckTest {};

TEST_F(AnnotationChecks, Texts) {
  TTekst* text = CreateText(nullptr);
  text->Nr = 10000;
  // A line of blanks counts as empty. The line added later makes the text valid although the blank
  // one stays.
  text->Tekst.Add("   ");
  EXPECT_FALSE(CheckText(text, messages, true));
  EXPECT_EQ(messages, "Tekst leeg; ");  // the number is not tested then
  text->Tekst.Add("Station");
  // Texts have no repair flag; the single flag only leaves out the description.
  EXPECT_FALSE(CheckText(text, messages, false));
  EXPECT_EQ(messages, "Tekst [10000]: Nr te groot: 10000, maximaal 9999; ");
  FreeText(text);
  EXPECT_FALSE(CheckFrame(nullptr, messages, false));
  EXPECT_EQ(messages, "Kader niet toegekend; ");
}

TEST_F(AnnotationChecks, LegendSize) {
  TLegenda* legend = CreateLegend(nullptr);
  // Gives the legend a valid number, so that the column count is the only value out of range.
  legend->Nr = 1;
  legend->Kolommen = 12;
  EXPECT_FALSE(CheckLegend(legend, messages, false, true));
  EXPECT_EQ(messages, "Aantal kolommen te groot: 12, maximaal 9; ");
  EXPECT_TRUE(CheckLegend(legend, messages, true, true));
  EXPECT_EQ(legend->Kolommen, 9);
  FreeLegend(legend);
}

}  // namespace
}  // namespace wexa
